#pragma once

#include "image/ByteEdit.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <string>
#include <vector>

namespace qorzul {

// One setting that differs between the configuration being edited and another one, in words,
// with the other side's bytes for it.
struct CompareRow {
    std::string group;   // the page it is on: "System", "Sequence 2", "Camera 3 zones"
    std::string caption; // as the page names it: "Title"
    std::string name;    // as `show` names it: "camera03.title"
    std::string ours;
    std::string theirs;
    std::vector<ByteEdit> take; // storing these gives the setting the other side's value
};

// The settings that differ between two images, one row each, grouped in the order of the pages:
// System, each sequence, each display page, Timers, then each camera's setup and zones. A zone
// grid is one row however many of its cells differ.
class CompareRows {
public:
    static std::vector<CompareRow> between(const ConfigImage& ours, const ConfigImage& theirs);
    // Every row's bytes, in the rows' order.
    static std::vector<ByteEdit> takeAll(const std::vector<CompareRow>& rows);
    // "the QOR-16VK in NTSC": the model and video standard the window is laid out for.
    static std::string modelOf(const ModeSettings& mode);
    // "a QOR-9VK configuration in PAL" when the image is for another model or video standard
    // than the mode's; empty when it is for the same.
    static std::string otherModel(const ConfigImage& image, const ModeSettings& mode);
};

} // namespace qorzul
