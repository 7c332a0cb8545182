#pragma once

#include "image/ConfigImage.h"
#include "image/SettingsCatalog.h"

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
    const CatalogEntry* entry = nullptr; // the catalog's row, at the copy `at` of its region
    Instance at;
    // Where a line of a table, a grid or the uncovered bytes lies: the sequence or display table
    // with its entries [from, to); the grid row in `from`; the uncovered byte's index in `from`.
    int table = 0;
    int from = 0;
    int to = 0;
};

// A setting whose value differs between two images.
struct SettingChange {
    std::string name;
    std::string before;
    std::string after;
    Setting::Kind kind = Setting::Kind::Word;
    const CatalogEntry* entry = nullptr;
    Instance at;
};

// Every setting of an image by name, in the catalog's order: the system settings, the timers,
// the sequences, the display page and then each camera. Every byte of the image belongs to at least
// one setting (the bytes no page edits appear as "byteNN"), so two images whose bytes differ
// always differ in a named setting. A value the pages cannot show (a list index past the list,
// spare flag bits) is given as it is, never mapped to a neighbouring item.
class NamedSettings {
public:
    static std::vector<Setting> of(const ConfigImage& image);
    // One setting that takes one line (not a table, a zone grid or the uncovered bytes).
    static Setting settingOf(const ConfigImage& image, const CatalogEntry& entry,
                             const Instance& at = {});
    // "camera03.alarm-timer2.days" for the alarm timers' days at camera 2 (0-based), timer 2.
    static std::string nameOf(const CatalogEntry& entry, const Instance& at = {});
    // The settings that differ, in the order of() lists them.
    static std::vector<SettingChange> differences(const ConfigImage& before,
                                                  const ConfigImage& after);
};

} // namespace qorzul
