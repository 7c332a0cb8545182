/*
 * Turns a ConfigImage into an ordered list of named settings with readable values, and compares
 * two images through their lists. SettingsReport::of runs the add functions in a fixed order; each
 * decodes its part of the image, formats it with the small text helpers and appends to one shared
 * Builder, whose list is handed out at the end. A value outside its list does not stop the report
 * but shows as its number with a note. SettingsReport::differences pairs two lists by index, so
 * names and their order must never depend on the values in an image.
 */
#include "image/SettingsReport.h"

#include "image/CameraFlags.h"
#include "image/CameraLayout.h"
#include "image/CameraTitle.h"
#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/LayoutGrid.h"
#include "image/PageTexts.h"
#include "image/SystemFlags.h"
#include "image/SystemLayout.h"
#include "image/ZoneCells.h"

#include <array>
#include <cctype>
#include <string_view>

namespace qorzul {

namespace {

// Items of the lists whose index is stored as it is: the pages' own lists.
using texts::kActivityDet;
using texts::kAlarmInputs;
using texts::kAlarmPics;
using texts::kLanguages;
using texts::kPrintTypes;
using texts::kWeekdays;

// Pads 0 to 9 with one leading zero: 7 gives "07", 42 stays "42". Nothing is cut off or rejected,
// so an out-of-range byte such as 200 still shows in full as "200".
std::string twoDigits(int v) {
    std::string text(v >= 0 && v < 10 ? 1 : 0, '0');
    return text.append(std::to_string(v));
}

// Does no range check: an hour byte of 99 prints as "99:00", so a bad stored time stays visible in
// the report.
std::string clockTime(int hour, int minute) {
    return twoDigits(hour) + ":" + twoDigits(minute);
}

std::string minutesSeconds(int minutes, int seconds) {
    return twoDigits(minutes) + " min " + twoDigits(seconds) + " s";
}

std::string position(int horizontal, int vertical) {
    return "horizontal " + twoDigits(horizontal) + ", vertical " + twoDigits(vertical);
}

std::string onOff(bool on) {
    return on ? "on" : "off";
}

// Keeps the raw number in the text, so two different values outside a list still give different
// texts and show up as a change.
std::string notAnItem(int value) {
    return std::to_string(value) + " (not an item of the list)";
}

// The array size N is deduced from the list passed in, so the bound check follows the list when
// items are added or removed.
template <std::size_t N>
std::string itemOf(const std::array<std::string_view, N>& items, int index) {
    // Both ends are checked before the cast, because a negative index cast to size_t would become
    // a huge one.
    if (index >= 0 && index < static_cast<int>(N))
        return std::string(items[static_cast<std::size_t>(index)]);
    return notAnItem(index);
}

// For values stored as a day code instead of a list index: DayCode translates the code first.
// Callers must strip any flag bit beforehand, since the code is looked up as it is given.
std::string daysOf(int code) {
    // The condition tests whether an index was found, not its value, so index 0, the first item,
    // counts as found.
    if (auto index = DayCode::indexOf(code))
        return std::string(DayCode::items()[static_cast<std::size_t>(*index)]);
    return notAnItem(code);
}

// Camera numbers of table entries [from, to), w to a row; 0 (no camera) shows as "--".
std::string cameraNumbers(const Table& table, int from, int to, int width) {
    std::string text;
    for (int e = from; e < to; ++e) {
        // The separator goes before each entry but the first, and rows are counted from the start
        // of the range, not from entry 0. With width 2, entries 1, 2, 3, 0 give "01 02 / 03 --".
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
        // Must come before the printable range, which contains both characters. Without the
        // escaping, a title holding the four characters \x0A would print the same as one holding
        // the single byte 0x0A.
        if (b == '\\' || b == '"') {
            text += '\\';
            text += static_cast<char>(b);
        } else if (b >= 32 && b < 127) {
            // Byte 127 is a control character and is left out here, so it ends up as \x7F below.
            text += static_cast<char>(b);
        } else if (b >= 160) {
            // Codes 160 to 255 take two bytes in UTF-8: the top two bits go into the lead byte and
            // the low six into the second. 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        } else {
            // Reached by bytes below 32 and by 127 to 159. There are always two hex digits, so a
            // following character cannot be read as part of the number.
            text += "\\x";
            text += kHex[b >> 4];
            text += kHex[b & 0xF];
        }
    }
    return text;
}

// Collects settings in the order they are added, which is also the order of the finished report.
// The method called decides the kind stored with the value: number for plain integers, word for
// formatted values, text for camera titles.
class Builder {
public:
    void number(const std::string& name, int value) {
        m_settings.push_back({name, std::to_string(value), Setting::Kind::Number});
    }
    void word(const std::string& name, std::string value) {
        m_settings.push_back({name, std::move(value), Setting::Kind::Word});
    }
    void text(const std::string& name, std::string value) {
        m_settings.push_back({name, std::move(value), Setting::Kind::Text});
    }
    // Moves the list out instead of copying it, so it should be the last call on a Builder.
    std::vector<Setting> take() { return std::move(m_settings); }

private:
    std::vector<Setting> m_settings;
};

void addSystem(Builder& out, const std::array<Byte, kSysDataSize>& data) {
    const int model = data[sys::kModel];
    // An unknown model keeps its number in the text, so a change between two unknown models is
    // still seen.
    out.word("system.model", model == sys::kModelNineCamera ? std::string(texts::kModelNames[0])
                             : model == sys::kModelSixteenCamera
                                 ? std::string(texts::kModelNames[1])
                                 : std::to_string(model) + " (unknown)");

    const Byte flagsAByte = data[sys::kFlagsA];
    const SystemFlagsA flagsA = decodeSystemFlagsA(flagsAByte);
    // Which state of a flag picks item 0 differs from list to list: ntsc, recordHour and
    // clearManual pick it when set, europe, military and svhs when clear. Check the order of the
    // texts before changing an index.
    out.word("system.video-mode", std::string(texts::kVideoModes[flagsA.ntsc ? 0 : 1]));
    out.word("system.language", itemOf(kLanguages, data[sys::kLanguage]));
    out.word("system.access-code", twoDigits(data[sys::kAccessCode]) + " " +
                                       twoDigits(data[sys::kAccessCode + 1]) + " " +
                                       twoDigits(data[sys::kAccessCode + 2]) + " " +
                                       twoDigits(data[sys::kAccessCode + 3]));

    // The stored day of week counts from 1, so 1 picks item 0 of kWeekdays. A stored 0 fails the
    // check and is printed as unknown instead of indexing at -1.
    const int dayOfWeek = data[sys::kDayOfWeek];
    const std::string weekday =
        dayOfWeek >= 1 && dayOfWeek <= static_cast<int>(kWeekdays.size())
            ? std::string(kWeekdays[static_cast<std::size_t>(dayOfWeek - 1)])
            : "day of week " + std::to_string(dayOfWeek) + " (unknown)";
    out.word("system.clock", clockTime(data[sys::kTimeHour], data[sys::kTimeMinute]) + " " +
                                 weekday + ", day " + twoDigits(data[sys::kDay]) + ", month " +
                                 twoDigits(data[sys::kMonth]) + ", year " +
                                 twoDigits(data[sys::kYear]));

    out.word("system.date-format", std::string(texts::kDateFormats[flagsA.europe ? 1 : 0]));
    out.word("system.time-format", std::string(texts::kTimeFormats[flagsA.military ? 1 : 0]));
    out.word("system.record-type", std::string(texts::kRecordTypes[flagsA.recordHour ? 0 : 1]));
    out.word("system.vcr-type", std::string(texts::kVcrTypes[flagsA.svhs ? 1 : 0]));
    out.word("system.alarm-display", onOff(flagsA.alarmDisplay));
    out.word("system.annotate-alarm", onOff(flagsA.annotateAlarm));
    // The bits no control represents: what is left when the represented ones are packed again.
    out.number("system.flags-a-spare-bits", flagsAByte & ~encodeSystemFlagsA(flagsA) & 0xFF);

    const Byte flagsBByte = data[sys::kFlagsB];
    const SystemFlagsB flagsB = decodeSystemFlagsB(flagsBByte);
    out.word("system.clear-alarm", std::string(texts::kClearAlarm[flagsB.clearManual ? 0 : 1]));
    out.word("system.print-log-every-24-hour", onOff(flagsB.printLog));
    out.word("system.print-picture", onOff(flagsB.printPicture));
    out.number("system.flags-b-spare-bits", flagsBByte & ~encodeSystemFlagsB(flagsB) & 0xFF);

    out.word("system.alarm-pics", itemOf(kAlarmPics, data[sys::kAlarmPics]));
    out.word("system.print-time", clockTime(data[sys::kPrnHour], data[sys::kPrnMinute]));
    out.word("system.print-type", itemOf(kPrintTypes, data[sys::kPrnType]));
    out.word("system.alarm-position",
             position(data[sys::kHAlarmPosition], data[sys::kVAlarmPosition]));
    // Two neighbouring bytes make one number, the one at the lower index passed first. The timer
    // rate below passes its low byte first in the same way.
    out.number("system.record-rate-normal",
               wordOf(data[sys::kRecRateNormal], data[sys::kRecRateNormal + 1]));
    out.number("system.record-rate-alarm",
               wordOf(data[sys::kRecRateAlarm], data[sys::kRecRateAlarm + 1]));
    // These bytes are reported raw, with their index in the name, so that a difference in one of
    // them is still listed.
    for (int index : sys::kNotEdited)
        out.number("system.byte" + std::to_string(index), data[static_cast<std::size_t>(index)]);
}

// The four start/stop bytes and the day byte (with its "on" flag) shared by both timer kinds.
void addTimerTimes(Builder& out, const std::string& prefix, const Byte* timer) {
    // One byte carries both the day code and the on flag. They are reported as two settings, and
    // the flag is masked off before the lookup so that a timer has the same days text whether on
    // or off.
    const Byte days = timer[sys::kTimerDays];
    out.word(prefix + ".on", onOff(days & DayCode::kOnFlag));
    out.word(prefix + ".days", daysOf(days & ~DayCode::kOnFlag & 0xFF));
    out.word(prefix + ".start",
             clockTime(timer[sys::kTimerStartHour], timer[sys::kTimerStartMinute]));
    out.word(prefix + ".stop", clockTime(timer[sys::kTimerStopHour], timer[sys::kTimerStopMinute]));
}

void addTimers(Builder& out, const std::array<Byte, kSysDataSize>& data) {
    for (int n = 1; n <= sys::kTimerCount; ++n) {
        // Points at the first byte of timer n, counted from 1. The kTimer offsets used below are
        // relative to it, which lets addTimerTimes serve both timer kinds.
        const Byte* timer =
            &data[static_cast<std::size_t>(sys::timerBase(sys::kSequenceTimers, n))];
        const std::string prefix = "sequence-timer" + std::to_string(n);
        addTimerTimes(out, prefix, timer);
        const Byte monitor = timer[sys::kTimerMonitor];
        out.word(prefix + ".monitor", monitor == sys::kMonitorA   ? std::string(texts::kMonitors[0])
                                      : monitor == sys::kMonitorB ? std::string(texts::kMonitors[1])
                                                                  : notAnItem(monitor));
        out.number(prefix + ".sequence", timer[sys::kTimerSequence]);
    }
    for (int n = 1; n <= sys::kTimerCount; ++n) {
        const Byte* timer =
            &data[static_cast<std::size_t>(sys::timerBase(sys::kFrameSwitcherTimers, n))];
        const std::string prefix = "frame-switcher-timer" + std::to_string(n);
        addTimerTimes(out, prefix, timer);
        out.number(prefix + ".rate", wordOf(timer[sys::kTimerRateLow], timer[sys::kTimerRateHigh]));
    }
}

void addSequences(Builder& out, const ConfigImage& image) {
    // Passing the table size as the row width also means no " / " ever appears: a sequence is one
    // run of numbers.
    for (int t = 0; t < kSeqTableCount; ++t)
        out.word(
            "sequence" + std::to_string(t + 1),
            cameraNumbers(image.SeqTable[static_cast<std::size_t>(t)], 0, kTableSize, kTableSize));
}

void addDisplay(Builder& out, const ConfigImage& image) {
    const auto& data = image.SysData;
    out.word("display.dwell-time",
             minutesSeconds(data[sys::kDWellDigiMinute], data[sys::kDWellDigiSecond]));
    out.number("display.contrast", wordOf(data[sys::kContrast], data[sys::kContrast + 1]));
    out.number("display.saturation", wordOf(data[sys::kSaturation], data[sys::kSaturation + 1]));
    out.number("display.brightness", wordOf(data[sys::kBrightness], data[sys::kBrightness + 1]));
    out.number("display.hue", wordOf(data[sys::kHue], data[sys::kHue + 1]));

    // Entries a page does not show are still carried by the image and named as "unused".
    for (const DisplayLayout& layout : kDisplayLayouts) {
        std::string name = "display.";
        // The cast to unsigned char is needed because tolower has undefined behaviour for negative
        // char values other than EOF.
        for (char c : texts::kDisplayModes[static_cast<std::size_t>(layout.mode)])
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The page number keeps names apart when one mode is spread over several pages.
        if (modeHasPages(layout))
            name += "-page" + std::to_string(layout.page);
        const Table& table = image.DispTable[static_cast<std::size_t>(layout.table)];
        // The layout is a square, so a width of 3 shows 9 entries in three rows. The rest of the
        // table follows under the ".unused" name, which is left out when the square fills the
        // table. This depends on the layout alone, so it is the same for every image.
        const int shown = layout.width * layout.width;
        out.word(name, cameraNumbers(table, 0, shown, layout.width));
        if (shown < kTableSize)
            out.word(name + ".unused", cameraNumbers(table, shown, kTableSize, kTableSize));
    }
}

void addZones(Builder& out, const std::string& prefix, const CameraRecord& record) {
    ZoneArray motion{};
    ZoneArray activity{};
    // Fills both arrays from the packed record, so this must run before any row is drawn.
    unpackZones(record, motion, activity);
    // Cells are stored row after row, so row r starts at kZoneColumns * r. One setting per row
    // keeps a change in the report limited to the rows it touches.
    auto rowOf = [](const ZoneArray& cells, int row) {
        std::string text;
        for (int column = 0; column < kZoneColumns; ++column)
            text += cells[static_cast<std::size_t>(kZoneColumns * row + column)] == kZoneMarked
                        ? '#'
                        : '.';
        return text;
    };
    for (int row = 0; row < kZoneRows; ++row)
        out.word(prefix + ".motion-zone.row" + twoDigits(row + 1), rowOf(motion, row));
    for (int row = 0; row < kZoneRows; ++row)
        out.word(prefix + ".activity-zone.row" + twoDigits(row + 1), rowOf(activity, row));
}

// The camera index counts from 0 but names count from 1: index 0 is reported as "camera01".
void addCamera(Builder& out, int camera, const CameraRecord& r) {
    const std::string p = "camera" + twoDigits(camera + 1);
    auto at = [&r](int k) -> int { return r[static_cast<std::size_t>(k)]; };

    out.text(p + ".title", titleText(titleOf(r)));
    out.word(p + ".title-position", position(at(cam::kHTitlePosition), at(cam::kVTitlePosition)));
    out.word(p + ".time-position", position(at(cam::kHTimePosition), at(cam::kVTimePosition)));

    const CameraFlags flags = unpackCameraFlags(r[cam::kFlags]);
    out.word(p + ".video-present", onOff(flags.videoPresent));
    out.word(p + ".display-time", onOff(flags.displayTime));
    out.word(p + ".display-title", onOff(flags.displayTitle));
    out.word(p + ".outline-text", onOff(flags.outline));
    out.word(p + ".buzzer-on", onOff(flags.buzzer));
    out.word(p + ".alarm-type", std::string(texts::kAlarmTypes[flags.alarmTypeNO ? 0 : 1]));
    // The mask keeps bits 4 and 5 in place without shifting them down, so the value is 0, 16, 32
    // or 48.
    out.number(p + ".flags-spare-bits", at(cam::kFlags) & 0x30);

    out.word(p + ".alarm-input", itemOf(kAlarmInputs, at(cam::kAlarmInput)));
    out.word(p + ".alarm-duration",
             minutesSeconds(at(cam::kAlarmDurMinute), at(cam::kAlarmDurSecond)));
    out.word(p + ".dwell-time", minutesSeconds(at(cam::kDWellMinute), at(cam::kDWellSecond)));
    out.word(p + ".activity-det", itemOf(kActivityDet, at(cam::kActivityDetection)));
    out.number(p + ".activity-sensitive", at(cam::kActSens));
    out.number(p + ".day-motion-sensitivity", at(cam::kDayMotionSens));
    out.number(p + ".day-motion-trigger-level",
               wordOf(r[cam::kDayMotionTrigger], r[cam::kDayMotionTrigger + 1]));
    out.number(p + ".night-motion-sensitivity", at(cam::kNightMotionSens));
    out.number(p + ".night-motion-trigger-level",
               wordOf(r[cam::kNightMotionTrigger], r[cam::kNightMotionTrigger + 1]));

    // One byte holds the day or night choice for all alarm timers of the camera, so it is read
    // once here and passed with the timer number.
    const Byte dayNight = r[cam::kAlarmTimerDayNight];
    for (int n = 1; n <= cam::kAlarmTimerCount; ++n) {
        const int base = cam::alarmTimerBase(n);
        const std::string t = p + ".alarm-timer" + std::to_string(n);
        // Unlike in addTimerTimes, the day byte is looked up whole, with no on flag split off.
        out.word(t + ".days", daysOf(at(base + cam::kTimerDays)));
        out.word(t + ".use-settings",
                 std::string(texts::kUseSettings[alarmTimerUsesDay(dayNight, n) ? 0 : 1]));
        out.word(t + ".start",
                 clockTime(at(base + cam::kTimerStartHour), at(base + cam::kTimerStartMinute)));
        out.word(t + ".stop",
                 clockTime(at(base + cam::kTimerStopHour), at(base + cam::kTimerStopMinute)));
    }
    // Bits 0, 1, 5, 6 and 7 of the day/night byte belong to no timer.
    out.number(p + ".alarm-timer-spare-bits", dayNight & 0xE3);

    // Offsets here are within the camera record, so the same byte number appears under each
    // camera.
    for (int k : cam::kNotEdited)
        out.number(p + ".byte" + std::to_string(k), at(k));
    addZones(out, p, r);
}

} // namespace

// The order of these calls is the order of the report. A new setting must be added for every
// image, whatever its values, or the pairing by index in differences breaks.
std::vector<Setting> SettingsReport::of(const ConfigImage& image) {
    Builder out;
    addSystem(out, image.SysData);
    addTimers(out, image.SysData);
    addSequences(out, image);
    addDisplay(out, image);
    for (int c = 0; c < kCameraCount; ++c)
        addCamera(out, c, image.CamData[static_cast<std::size_t>(c)]);
    return out.take();
}

std::vector<SettingChange> SettingsReport::differences(const ConfigImage& before,
                                                       const ConfigImage& after) {
    // Both reports list the same names in the same order: the names depend on no value.
    const std::vector<Setting> a = of(before);
    // Shares its length with a, which is why the loop can index both lists with one bound.
    const std::vector<Setting> b = of(after);
    // Stays empty when no reported value differs. Values are compared as formatted text, and name
    // and kind can be taken from the first list because each name is always added with the same
    // kind.
    std::vector<SettingChange> changes;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value)
            changes.push_back({a[i].name, a[i].value, b[i].value, a[i].kind});
    return changes;
}

} // namespace qorzul
