#pragma once

#include "image/ConfigImage.h"
#include "image/SettingsCatalog.h"
#include "text/Message.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qorzul {

// Where an edited byte lives, for showing it again: the page, and the camera, sequence, display
// table or timer it belongs to.
struct EditPlace {
    using Page = tab::Page;
    using enum tab::Page;
    Page page = System;
    int camera = -1;                   // 0-based, or -1
    int sequence = 0;                  // 1..4, or 0
    int dispTable = -1;                // 0..6, or -1
    Region timerKind = Region::System; // SequenceTimer, FrameSwitcherTimer or AlarmTimer
    int timer = 0;                     // 1-based, or 0
};

// The undo history of one image, kept as bytes: each step is the bytes that differ between the
// image before and after one edit. Restoring them gives back the image byte for byte, whatever
// the pages did on the way.
class EditHistory {
public:
    // At least this many steps are kept; the oldest go first.
    static constexpr std::size_t kMaxSteps = 1000;

    struct ByteChange {
        int position = 0; // in image order: SysData, the camera records, SeqTable, DispTable
        Byte before = 0;
        Byte after = 0;
    };
    struct Step {
        Message name; // "Camera 3 Title"
        EditPlace place;
        std::vector<ByteChange> changes;
    };

    // A new history from the image as it stands; `saved` tells whether it equals the saved
    // configuration.
    void reset(const ConfigImage& image, bool saved);

    // Records what changed since the last step as one step and returns true, or returns false
    // when nothing did. `name` replaces the name found from the first changed setting. With
    // `merge`, the changes join the last step instead (typing on in one text box).
    bool record(const ConfigImage& image, const Message& name = {}, bool merge = false);
    // Takes the image's changes as the new starting point without a step (the clock copied).
    void absorb(const ConfigImage& image);

    // Put back the bytes of the step before / after the present one; return its place, or
    // nothing when there is no such step. bDataChanged follows the saved point.
    const Step* undo(ConfigImage& image);
    const Step* redo(ConfigImage& image);

    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position < m_steps.size(); }
    Message undoName() const { return canUndo() ? m_steps[m_position - 1].name : Message(); }
    // The step undo would take back, or nothing.
    const Step* lastDone() const { return canUndo() ? &m_steps[m_position - 1] : nullptr; }
    Message redoName() const { return canRedo() ? m_steps[m_position].name : Message(); }
    std::size_t size() const { return m_steps.size(); }

    // Puts the bytes of the present state back into the image, and bDataChanged as it follows
    // the saved point.
    void restore(ConfigImage& image) const;

    // The image as it stands is the saved configuration.
    void markSaved();

    // The byte at a position in image order, and how many there are.
    static Byte& byteAt(ConfigImage& image, int position);
    static Byte byteAt(const ConfigImage& image, int position);
    static constexpr int kImageBytes = kSysDataSize + kCameraCount * kCameraRecordSize +
                                       (kSeqTableCount + kDispTableCount) * kTableSize;
    // The setting a position belongs to, as a step is named, and where it is shown.
    static Message nameOf(int position, Byte changedBits = 0xFF);
    static EditPlace placeOf(int position, Byte changedBits = 0xFF);

private:
    static constexpr std::size_t kNotReachable = std::size_t(-1);
    const Step* move(ConfigImage& image, const Step& step, bool back);

    ConfigImage m_base; // the image as the present step left it
    std::vector<Step> m_steps;
    std::size_t m_position = 0; // steps before it are done
    std::size_t m_saved = 0;    // the position of the saved state, or kNotReachable
};

} // namespace qorzul
