#pragma once

#include "image/ConfigImage.h"
#include "image/NamedSettings.h"
#include "text/Message.h"

#include <string>
#include <vector>

namespace qorzul {

// What reading back the blocks a write sent found: the settings where the unit differs from
// what was written.
struct VerifyOutcome {
    int blocksChecked = 0;
    std::vector<SettingChange> differences; // before: written, after: what the unit holds

    // `held` is `written` with the blocks read back copied over it.
    static VerifyOutcome compare(const ConfigImage& written, const ConfigImage& held,
                                 int blocksChecked);
    bool holds() const { return differences.empty(); }

    // "The unit holds what was written (3 blocks checked)." or one line a difference:
    // "Camera 3 title: written DOOR, unit holds CAMERA-03".
    Message text() const;
    // "Camera 3 title" for "camera03.title": the name `show` prints, read as words.
    static std::string settingCaption(const std::string& name);
};

} // namespace qorzul
