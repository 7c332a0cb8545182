#pragma once

#include "image/ByteEdit.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "text/Message.h"

#include <string>
#include <vector>

namespace qorzul {

// One setting that differs between the configuration being edited and another one, in words,
// with the other side's bytes for it.
struct CompareRow {
    std::string group; // the page it is on: "System", "Sequence 2", "Camera 3 zones"
    // As the page names it, with the box it stands in where the caption says little alone:
    // "Title", "Record Rates Normal", "Day Motion Settings Sensitivity".
    std::string caption;
    // The caption with the camera, sequence or display page it belongs to, as an undo step names
    // it: "Camera 3 Title", "Sequence 2 Cameras", "Record Rates Normal".
    std::string fullName;
    std::string name; // as `show` names it: "camera03.title"
    // The values in words; in a sequence or a display page the steps that differ are in
    // brackets: "01 [05] 03 --".
    std::string ours;
    std::string theirs;
    bool stepsMarked = false;   // a sequence or a display page, its differing steps in brackets
    std::vector<ByteEdit> take; // storing these gives the setting the other side's value
    // The same words for the program to show in its language; the texts above are their English,
    // for `site check`'s lines and its JSON.
    struct Words {
        Message group;
        Message caption;
        Message fullName;
        Message ours;
        Message theirs;
    } words{};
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
    static Message modelOf(const ModeSettings& mode);
    // "a QOR-9VK configuration in PAL" when the image is for another model or video standard
    // than the mode's; empty when it is for the same.
    static Message otherModel(const ConfigImage& image, const ModeSettings& mode);
};

} // namespace qorzul
