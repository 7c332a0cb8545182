/*
 * Turns the bytes of an image into named, readable lines and compares two images through them.
 * forEachSetting walks the catalog and repeats the entries of cameras and timers, Builder makes
 * one or more lines of each call, and valueText decodes the entries that take a single line.
 * differences runs this walk on both images and pairs the lines by index alone. The number, order
 * and names of the lines must therefore depend on the catalog and never on a value in the image.
 */
#include "image/NamedSettings.h"

#include "image/CameraTitle.h"
#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/LayoutGrid.h"
#include "image/ZoneCells.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace qorzul {

namespace {

// Pads only 0..9: 7 gives "07", while 123 and negative numbers are printed at their own length.
std::string twoDigits(int v) {
    std::string text(v >= 0 && v < 10 ? 1 : 0, '0');
    return text.append(std::to_string(v));
}

std::string clockTime(int hour, int minute) {
    return twoDigits(hour) + ":" + twoDigits(minute);
}

std::string minutesSeconds(int minutes, int seconds) {
    return twoDigits(minutes) + " min " + twoDigits(seconds) + " s";
}

std::string position(int horizontal, int vertical) {
    return "horizontal " + twoDigits(horizontal) + ", vertical " + twoDigits(vertical);
}

std::string notAnItem(int value) {
    return std::to_string(value) + " (not an item of the list)";
}

// A code that DayCode does not list is printed as its number with a remark, so it cannot be taken
// for a listed choice.
std::string daysOf(int code) {
    if (auto index = DayCode::indexOf(code))
        return std::string(DayCode::items()[static_cast<std::size_t>(*index)]);
    return notAnItem(code);
}

// Camera numbers of table entries [from, to), w to a row; 0 (no camera) shows as "--".
std::string cameraNumbers(const Table& table, int from, int to, int width) {
    std::string text;
    for (int e = from; e < to; ++e) {
        // Rows are counted from `from`, not from the start of the table. With width 2, cameras 1
        // to 4 give "01 02 / 03 04".
        if (e > from)
            text += (e - from) % width == 0 ? " / " : " ";
        const int camera = table[static_cast<std::size_t>(e)];
        text += camera == 0 ? "--" : twoDigits(camera);
    }
    return text;
}

// A title as one line: printable characters of the single-byte set as they are (in UTF-8), every
// other byte as \xNN, so that two titles that differ never print alike.
std::string titleText(const TitleBytes& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (Byte b : bytes) {
        // The backslash is escaped so that a title holding the four characters \x0A differs from
        // one holding the single byte 0x0A, which is printed that way below.
        if (b == '\\' || b == '"') {
            text += '\\';
            text += static_cast<char>(b);
        } else if (b >= 32 && b < 127) {
            text += static_cast<char>(b);
        } else if (b >= 160) {
            // Bytes 160..255 are taken as the code points of the same number, which need two bytes
            // in UTF-8: 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        } else {
            // Control bytes and 127..159 land here, always with two hex digits, so the end of the
            // escape is unambiguous.
            text += "\\x";
            text += kHex[b >> 4];
            text += kHex[b & 0xF];
        }
    }
    return text;
}

std::string twoDigitRun(const Byte* bytes, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += twoDigits(bytes[i]);
    }
    return text;
}

// The stored value counts from listOffset: with offset 1, value 1 is the first item, while value 0
// gives index -1 and is printed as the number with the entry's own remark.
std::string itemOf(const CatalogEntry& entry, int value) {
    const int index = value - entry.listOffset;
    if (index >= 0 && index < static_cast<int>(entry.items.size()))
        return std::string(entry.items[static_cast<std::size_t>(index)]);
    return std::to_string(value) + " " + std::string(entry.notAnItem);
}

// Reads six bytes in the order minute, hour, day of week, day, month, year, so the time takes b[1]
// before b[0]. A weekday outside the list keeps its number in the text, so two unknown values
// still differ.
std::string clockText(const CatalogEntry& entry, const Byte* b) {
    const int dayOfWeek = b[2];
    const int index = dayOfWeek - entry.listOffset;
    const std::string weekday = index >= 0 && index < static_cast<int>(entry.items.size())
                                    ? std::string(entry.items[static_cast<std::size_t>(index)])
                                    : "day of week " + std::to_string(dayOfWeek) + " (unknown)";
    return clockTime(b[1], b[0]) + " " + weekday + ", day " + twoDigits(b[3]) + ", month " +
           twoDigits(b[4]) + ", year " + twoDigits(b[5]);
}

// The value of a setting that takes one line, from its first byte `b`.
std::string valueText(const CatalogEntry& entry, const Byte* b, Byte mask) {
    // `b` must have as many readable bytes behind it as the encoding takes: one for a flag, two
    // for a time, six for the clock, entry.length for digits. Nothing here checks this.
    switch (entry.encoding) {
    case Encoding::Number:
        // The mask applies to one-byte numbers only; a word uses both of its bytes whole.
        return std::to_string(entry.width == Width::Word ? wordOf(b[0], b[1]) : b[0] & mask);
    case Encoding::ListIndex:
        // The byte is not masked, so a stray high bit moves the index past the list and shows up
        // as a value that is no item.
        return itemOf(entry, b[0]);
    case Encoding::DayCode:
        return daysOf(b[0] & mask);
    case Encoding::Flag: {
        const bool set = (b[0] & mask) != 0;
        // setItem is the item shown when the bit is set, and the other of the two is shown when it
        // is clear: with setItem 0, a clear bit gives items[1].
        return std::string(entry.items[std::size_t(set ? entry.setItem : 1 - entry.setItem)]);
    }
    case Encoding::Text: {
        TitleBytes title{};
        std::copy_n(b, title.size(), title.begin());
        return titleText(title);
    }
    case Encoding::Time:
        // The lower byte position holds the minute, and in the next case the seconds, hence the
        // swapped arguments.
        return clockTime(b[1], b[0]);
    case Encoding::MinutesSeconds:
        return minutesSeconds(b[1], b[0]);
    case Encoding::Position:
        return position(b[0], b[1]);
    case Encoding::Digits:
        return twoDigitRun(b, entry.length);
    case Encoding::Clock:
        return clockText(entry, b);
    // These take several lines or a table of their own, and Builder::add sends them elsewhere;
    // here they would give an empty value.
    case Encoding::Cameras:
    case Encoding::Layouts:
    case Encoding::Zones:
    case Encoding::Uncovered:
        break;
    }
    return {};
}

// Tables, zone grids and list items all count as Word; an uncovered byte is a Number because it is
// printed as a plain decimal.
Setting::Kind kindOf(const CatalogEntry& entry) {
    if (entry.encoding == Encoding::Number || entry.encoding == Encoding::Uncovered)
        return Setting::Kind::Number;
    return entry.encoding == Encoding::Text ? Setting::Kind::Text : Setting::Kind::Word;
}

// Alarm timers lie inside their camera's record, so both regions need a valid 0-based at.camera,
// which is not checked. Every other region reads from SysData, including the sequence and frame
// switcher timers.
const Byte* tableOf(const ConfigImage& image, Region region, const Instance& at) {
    return region == Region::Camera || region == Region::AlarmTimer
               ? image.CamData[static_cast<std::size_t>(at.camera)].data()
               : image.SysData.data();
}

// Collects the lines of one image in the order add is called. It holds the image by reference, so
// the image must outlive it, and take moves the list out, so it belongs at the very end.
class Builder {
public:
    explicit Builder(const ConfigImage& image)
        : m_image(image) {}

    // An entry that is not a table, a grid or uncovered bytes gives exactly one line; the others
    // give a number of lines that is the same for every image.
    void add(const CatalogEntry& entry, const Instance& at) {
        switch (entry.encoding) {
        case Encoding::Cameras:
            return addSequences(entry);
        case Encoding::Layouts:
            return addLayouts(entry);
        case Encoding::Zones:
            return addZones(entry, at);
        case Encoding::Uncovered:
            return addUncovered(entry, at);
        default:
            m_settings.push_back(NamedSettings::settingOf(m_image, entry, at));
        }
    }
    std::vector<Setting> take() { return std::move(m_settings); }

private:
    struct Place {
        int table = 0;
        int from = 0;
        int to = 0;
    };
    void push(const CatalogEntry& entry, const Instance& at, std::string name, std::string value,
              const Place& place) {
        // The values are matched to the fields of Setting by position, so a change of field order
        // there must be followed here. The address of `entry` is kept, so it must be the catalog's
        // own row and not a temporary copy.
        m_settings.push_back({std::move(name), std::move(value), kindOf(entry), &entry, at,
                              place.table, place.from, place.to});
    }

    // Names count the tables from 1, while Setting::table keeps the index from 0.
    void addSequences(const CatalogEntry& entry) {
        for (int t = 0; t < kSeqTableCount; ++t)
            push(entry, {}, std::string(entry.name) + std::to_string(t + 1),
                 cameraNumbers(m_image.SeqTable[static_cast<std::size_t>(t)], 0, kTableSize,
                               kTableSize),
                 {t, 0, kTableSize});
    }

    // Entries a page does not show are still carried by the image and named as "unused".
    void addLayouts(const CatalogEntry& entry) {
        // All layouts are listed without regard to nineCamera, since the image carries every table
        // for either model and a difference in any of them must be found.
        for (const DisplayLayout& layout : kDisplayLayouts) {
            std::string name = std::string(entry.name) + ".";
            for (char c : texts::kDisplayModes[static_cast<std::size_t>(layout.mode)])
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A page number is added only where it is needed to tell names apart: mode text "4X"
            // with page 2 gives ".4x-page2", while "16X" has a single page and gives ".16x".
            if (modeHasPages(layout))
                name += "-page" + std::to_string(layout.page);
            const Table& table = m_image.DispTable[static_cast<std::size_t>(layout.table)];
            const int shown = layout.width * layout.width;
            push(entry, {}, name, cameraNumbers(table, 0, shown, layout.width),
                 {layout.table, 0, shown});
            // A quad page shows entries 0..3 and leaves 4..15 to this line; the sixteen view shows
            // its whole table and gets no such line.
            if (shown < kTableSize)
                push(entry, {}, name + ".unused",
                     cameraNumbers(table, shown, kTableSize, kTableSize),
                     {layout.table, shown, kTableSize});
        }
    }

    void addZones(const CatalogEntry& entry, const Instance& at) {
        ZoneArray motion{};
        ZoneArray activity{};
        unpackZones(m_image.CamData[static_cast<std::size_t>(at.camera)], motion, activity);
        // The grid is chosen by the address of the entry, so a copy of kMotionZone would yield the
        // activity cells.
        const ZoneArray& cells = &entry == &catalog::kMotionZone ? motion : activity;
        const std::string prefix = NamedSettings::nameOf(entry, at) + ".row";
        for (int row = 0; row < kZoneRows; ++row) {
            std::string text;
            // Cells are stored row by row, and only kZoneMarked prints as '#'. The row index kept
            // in `from` counts from 0, the one in the name from 1.
            for (int column = 0; column < kZoneColumns; ++column)
                text += cells[static_cast<std::size_t>(kZoneColumns * row + column)] == kZoneMarked
                            ? '#'
                            : '.';
            push(entry, at, prefix + twoDigits(row + 1), text, {.from = row});
        }
    }

    void addUncovered(const CatalogEntry& entry, const Instance& at) {
        const Byte* table = tableOf(m_image, entry.region, at);
        // The byte is printed whole, and its index in the region goes both into the name and into
        // `from`, so a reader of the line can find it again without parsing the name.
        for (int index : SettingsCatalog::uncoveredBytes(entry.region))
            push(entry, at, NamedSettings::nameOf(entry, at) + std::to_string(index),
                 std::to_string(table[index]), {.from = index});
    }

    const ConfigImage& m_image;
    std::vector<Setting> m_settings;
};

// Runs `each` over the catalog in its order, every copy of a repeated region in turn: the four
// timers of each set, and each camera with its three alarm timers where they stand in its list.
template <class Each> void forEachSetting(Each each) {
    const std::span<const CatalogEntry* const> all = SettingsCatalog::entries();
    // Gives the index of the first entry at or after `from` whose region fails the test, or the
    // catalog's size when none does.
    const auto runEnd = [&](std::size_t from, auto inRun) {
        while (from < all.size() && inRun(all[from]->region))
            ++from;
        return from;
    };
    for (std::size_t i = 0; i < all.size();) {
        const Region region = all[i]->region;
        if (region == Region::SequenceTimer || region == Region::FrameSwitcherTimer) {
            const std::size_t end = runEnd(i, [region](Region r) { return r == region; });
            // The copies form the outer loop, so all settings of timer 1 come before those of
            // timer 2. The run takes in a single region, which keeps the two kinds of timer apart
            // when they stand side by side.
            for (int t = 1; t <= SettingsCatalog::copiesOf(region); ++t)
                for (std::size_t k = i; k < end; ++k)
                    each(*all[k], Instance{.timer = t});
            i = end;
        } else if (region == Region::Camera || region == Region::AlarmTimer) {
            // Camera and alarm timer entries are taken as one run, so that everything about one
            // camera is listed before the next camera starts.
            const std::size_t end =
                runEnd(i, [](Region r) { return r == Region::Camera || r == Region::AlarmTimer; });
            for (int c = 0; c < kCameraCount; ++c) {
                for (std::size_t k = i; k < end;) {
                    if (all[k]->region != Region::AlarmTimer) {
                        each(*all[k], Instance{.camera = c});
                        ++k;
                        continue;
                    }
                    // Alarm timer entries in a row are repeated as a block. For a camera list of
                    // title, start, stop, level, where start and stop belong to the timers, the
                    // order is title, start and stop of timer 1, of timer 2, of timer 3, then
                    // level. The block cannot reach past `end`, because the outer run accepts
                    // alarm timers too.
                    const std::size_t timersEnd =
                        runEnd(k, [](Region r) { return r == Region::AlarmTimer; });
                    for (int t = 1; t <= cam::kAlarmTimerCount; ++t)
                        for (std::size_t m = k; m < timersEnd; ++m)
                            each(*all[m], Instance{.camera = c, .timer = t});
                    k = timersEnd;
                }
            }
            i = end;
        } else {
            // System and table entries exist once, so they get a default Instance.
            each(*all[i], Instance{});
            ++i;
        }
    }
}

} // namespace

// Cameras are 0-based in Instance and 1-based in names, while timers already count from 1 and are
// used as they are.
std::string NamedSettings::nameOf(const CatalogEntry& entry, const Instance& at) {
    const std::string name(entry.name);
    switch (entry.region) {
    case Region::Camera:
        return "camera" + twoDigits(at.camera + 1) + "." + name;
    case Region::AlarmTimer:
        return "camera" + twoDigits(at.camera + 1) + ".alarm-timer" + std::to_string(at.timer) +
               "." + name;
    case Region::SequenceTimer:
        return "sequence-timer" + std::to_string(at.timer) + "." + name;
    case Region::FrameSwitcherTimer:
        return "frame-switcher-timer" + std::to_string(at.timer) + "." + name;
    case Region::System:
    case Region::Tables:
        break;
    }
    return name;
}

Setting NamedSettings::settingOf(const ConfigImage& image, const CatalogEntry& entry,
                                 const Instance& at) {
    // tableOf picks the record and byteIndexOf the place of this copy within it, so the same entry
    // reads different bytes for timer 1 and timer 2.
    const Byte* first = tableOf(image, entry.region, at) + SettingsCatalog::byteIndexOf(entry, at);
    return {nameOf(entry, at), valueText(entry, first, SettingsCatalog::maskOf(entry, at)),
            kindOf(entry), &entry, at};
}

std::vector<Setting> NamedSettings::of(const ConfigImage& image) {
    Builder out(image);
    forEachSetting([&out](const CatalogEntry& entry, const Instance& at) { out.add(entry, at); });
    return out.take();
}

std::vector<SettingChange> NamedSettings::differences(const ConfigImage& before,
                                                      const ConfigImage& after) {
    // Both reports list the same names in the same order: the names depend on no value.
    const std::vector<Setting> a = of(before);
    const std::vector<Setting> b = of(after);
    std::vector<SettingChange> changes;
    // Compares the decoded text, not the bytes, so a change is reported only if valueText or
    // Builder prints it differently. A decoder that gave two values the same text would hide the
    // change here.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value)
            changes.push_back({a[i].name, a[i].value, b[i].value, a[i].kind, a[i].entry, a[i].at});
    return changes;
}

} // namespace qorzul
