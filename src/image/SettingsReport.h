#pragma once

#include "image/ConfigImage.h"

#include <string>
#include <vector>

namespace qorzul {

// One setting of the image by name, with its value decoded as the pages show it.
struct Setting {
    enum class Kind {
        Number, // a plain decimal number
        Word,   // a list item, a time, a grid row, or a number with a remark
        Text,   // a camera title: characters the line cannot print appear as \xNN
    };

    std::string name;
    std::string value;
    Kind kind = Kind::Word;
};

// A setting whose value differs between two images.
struct SettingChange {
    std::string name;
    std::string before;
    std::string after;
    Setting::Kind kind = Setting::Kind::Word;
};

// Every setting of an image by name, in a fixed order: the system settings, the timers, the
// sequences, the display page and then each camera. Every byte of the image belongs to at least
// one setting (the bytes no page edits appear as "byteNN"), so two images whose bytes differ
// always differ in a named setting. A value the pages cannot show (a list index past the list,
// spare flag bits) is given as it is, never mapped to a neighbouring item.
class SettingsReport {
public:
    static std::vector<Setting> of(const ConfigImage& image);
    // The settings that differ, in the order of() lists them.
    static std::vector<SettingChange> differences(const ConfigImage& before,
                                                  const ConfigImage& after);
};

} // namespace qorzul
