#include "image/SettingsReport.h"

#include "image/CameraFlags.h"
#include "image/CameraLayout.h"
#include "image/CameraTitle.h"
#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/ZoneCells.h"

#include <array>
#include <string_view>

namespace qorzul {

namespace {

// Items of the lists whose index is stored as it is.
constexpr std::array<std::string_view, 3> kLanguages{"English", "French", "German"};
constexpr std::array<std::string_view, 4> kAlarmPics{"1", "4", "9", "16"};
constexpr std::array<std::string_view, 4> kPrintTypes{"Text", "PC", "PCL5", "PCL5A"};
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 5> kAlarmInputs{"OFF", "MD", "HC", "BOTH", "OR"};
constexpr std::array<std::string_view, 4> kActivityDet{"REC OFF", "OFF", "ON", "ONLY"};

// SysData positions.
constexpr int kClockMinute = 8;
constexpr int kClockHour = 9;
constexpr int kClockDayOfWeek = 10;
constexpr int kClockDay = 11;
constexpr int kClockMonth = 12;
constexpr int kClockYear = 13;
constexpr int kDWellSecond = 14;
constexpr int kDWellMinute = 15;
constexpr int kFlagsA = 16;
constexpr int kLanguage = 17;
constexpr int kFlagsB = 18;
constexpr int kAlarmPicsIndex = 22;
constexpr int kPrintMinute = 23;
constexpr int kPrintHour = 24;
constexpr int kPrintType = 25;
constexpr int kSequenceTimers = 27;
constexpr int kFrameSwitcherTimers = 55;
constexpr int kTimerSize = 7;
constexpr int kTimerCount = 4;
constexpr int kModel = 83;
constexpr int kContrast = 87;
constexpr int kSaturation = 89;
constexpr int kBrightness = 91;
constexpr int kHue = 93;
constexpr int kRecRateNormal = 95;
constexpr int kRecRateAlarm = 97;
constexpr int kHAlarmPosition = 99;
constexpr int kVAlarmPosition = 100;
constexpr std::array kSysNotEdited{4, 5, 6, 7, 19, 20, 21, 26, 84, 85, 86};
constexpr std::array kCamNotEdited{24, 25, 33, 34, 38, 39, 56, 57, 58, 135, 136, 137};

std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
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

std::string onOff(bool on) {
    return on ? "on" : "off";
}

std::string notAnItem(int value) {
    return std::to_string(value) + " (not an item of the list)";
}

template <std::size_t N>
std::string itemOf(const std::array<std::string_view, N>& items, int index) {
    if (index >= 0 && index < static_cast<int>(N))
        return std::string(items[static_cast<std::size_t>(index)]);
    return notAnItem(index);
}

std::string daysOf(int code) {
    if (auto index = DayCode::indexOf(code))
        return std::string(DayCode::items()[static_cast<std::size_t>(*index)]);
    return notAnItem(code);
}

// Camera numbers of table entries [from, to), w to a row; 0 (no camera) shows as "--".
std::string cameraNumbers(const Table& table, int from, int to, int width) {
    std::string text;
    for (int e = from; e < to; ++e) {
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
        if (b == '\\' || b == '"') {
            text += '\\';
            text += static_cast<char>(b);
        } else if (b >= 32 && b < 127) {
            text += static_cast<char>(b);
        } else if (b >= 160) {
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        } else {
            text += "\\x";
            text += kHex[b >> 4];
            text += kHex[b & 0xF];
        }
    }
    return text;
}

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
    std::vector<Setting> take() { return std::move(m_settings); }

private:
    std::vector<Setting> m_settings;
};

void addSystem(Builder& out, const std::array<Byte, kSysDataSize>& sys) {
    const int model = sys[kModel];
    out.word("system.model", model == 1   ? "QOR-9VK"
                             : model == 2 ? "QOR-16VK"
                                          : std::to_string(model) + " (unknown)");

    const int flagsA = sys[kFlagsA];
    out.word("system.video-mode", flagsA & 32 ? "NTSC" : "PAL");
    out.word("system.language", itemOf(kLanguages, sys[kLanguage]));
    out.word("system.access-code", twoDigits(sys[0]) + " " + twoDigits(sys[1]) + " " +
                                       twoDigits(sys[2]) + " " + twoDigits(sys[3]));

    const int dayOfWeek = sys[kClockDayOfWeek];
    const std::string weekday =
        dayOfWeek >= 1 && dayOfWeek <= 7
            ? std::string(kWeekdays[static_cast<std::size_t>(dayOfWeek - 1)])
            : "day of week " + std::to_string(dayOfWeek) + " (unknown)";
    out.word("system.clock", clockTime(sys[kClockHour], sys[kClockMinute]) + " " + weekday +
                                 ", day " + twoDigits(sys[kClockDay]) + ", month " +
                                 twoDigits(sys[kClockMonth]) + ", year " +
                                 twoDigits(sys[kClockYear]));

    out.word("system.date-format", flagsA & 8 ? "Europe" : "USA");
    out.word("system.time-format", flagsA & 4 ? "Military" : "Normal");
    out.word("system.record-type", flagsA & 1 ? "HOUR" : "FIELD");
    out.word("system.vcr-type", flagsA & 64 ? "SVHS" : "COMP");
    out.word("system.alarm-display", onOff(flagsA & 16));
    out.word("system.annotate-alarm", onOff(flagsA & 2));
    out.number("system.flags-a-spare-bits", flagsA & 128);

    const int flagsB = sys[kFlagsB];
    out.word("system.clear-alarm", flagsB & 8 ? "Manual" : "Auto");
    out.word("system.print-log-every-24-hour", onOff(flagsB & 2));
    out.word("system.print-picture", onOff(flagsB & 4));
    out.number("system.flags-b-spare-bits", flagsB & 0xF1);

    out.word("system.alarm-pics", itemOf(kAlarmPics, sys[kAlarmPicsIndex]));
    out.word("system.print-time", clockTime(sys[kPrintHour], sys[kPrintMinute]));
    out.word("system.print-type", itemOf(kPrintTypes, sys[kPrintType]));
    out.word("system.alarm-position", position(sys[kHAlarmPosition], sys[kVAlarmPosition]));
    out.number("system.record-rate-normal", WordOf(sys[kRecRateNormal], sys[kRecRateNormal + 1]));
    out.number("system.record-rate-alarm", WordOf(sys[kRecRateAlarm], sys[kRecRateAlarm + 1]));
    for (int index : kSysNotEdited)
        out.number("system.byte" + std::to_string(index), sys[static_cast<std::size_t>(index)]);
}

// The four start/stop bytes and the day byte (with its "on" flag) shared by both timer kinds.
void addTimerTimes(Builder& out, const std::string& prefix, const Byte* timer) {
    out.word(prefix + ".on", onOff(timer[4] & DayCode::kOnFlag));
    out.word(prefix + ".days", daysOf(timer[4] & ~DayCode::kOnFlag & 0xFF));
    out.word(prefix + ".start", clockTime(timer[1], timer[0]));
    out.word(prefix + ".stop", clockTime(timer[3], timer[2]));
}

void addTimers(Builder& out, const std::array<Byte, kSysDataSize>& sys) {
    for (int n = 1; n <= kTimerCount; ++n) {
        const Byte* timer = &sys[static_cast<std::size_t>(kSequenceTimers + kTimerSize * (n - 1))];
        const std::string prefix = "sequence-timer" + std::to_string(n);
        addTimerTimes(out, prefix, timer);
        out.word(prefix + ".monitor", timer[5] == 2   ? "A"
                                      : timer[5] == 3 ? "B"
                                                      : notAnItem(timer[5]));
        out.number(prefix + ".sequence", timer[6]);
    }
    for (int n = 1; n <= kTimerCount; ++n) {
        const Byte* timer =
            &sys[static_cast<std::size_t>(kFrameSwitcherTimers + kTimerSize * (n - 1))];
        const std::string prefix = "frame-switcher-timer" + std::to_string(n);
        addTimerTimes(out, prefix, timer);
        out.number(prefix + ".rate", WordOf(timer[5], timer[6]));
    }
}

void addSequences(Builder& out, const ConfigImage& image) {
    for (int t = 0; t < kSeqTableCount; ++t)
        out.word(
            "sequence" + std::to_string(t + 1),
            cameraNumbers(image.SeqTable[static_cast<std::size_t>(t)], 0, kTableSize, kTableSize));
}

void addDisplay(Builder& out, const ConfigImage& image) {
    const auto& sys = image.SysData;
    out.word("display.dwell-time", minutesSeconds(sys[kDWellMinute], sys[kDWellSecond]));
    out.number("display.contrast", WordOf(sys[kContrast], sys[kContrast + 1]));
    out.number("display.saturation", WordOf(sys[kSaturation], sys[kSaturation + 1]));
    out.number("display.brightness", WordOf(sys[kBrightness], sys[kBrightness + 1]));
    out.number("display.hue", WordOf(sys[kHue], sys[kHue + 1]));

    // The pages of each mode: tables 1..4 are 4X pages 1..4, 5 and 6 the 9X pages, 7 the 16X page.
    // Entries a page does not show are still carried by the image and named as "unused".
    struct Layout {
        std::string name;
        int table;
        int width;
    };
    const std::array<Layout, kDispTableCount> layouts{{{"display.4x-page1", 0, 2},
                                                       {"display.4x-page2", 1, 2},
                                                       {"display.4x-page3", 2, 2},
                                                       {"display.4x-page4", 3, 2},
                                                       {"display.9x-page1", 4, 3},
                                                       {"display.9x-page2", 5, 3},
                                                       {"display.16x", 6, 4}}};
    for (const Layout& layout : layouts) {
        const Table& table = image.DispTable[static_cast<std::size_t>(layout.table)];
        const int shown = layout.width * layout.width;
        out.word(layout.name, cameraNumbers(table, 0, shown, layout.width));
        if (shown < kTableSize)
            out.word(layout.name + ".unused", cameraNumbers(table, shown, kTableSize, kTableSize));
    }
}

void addZones(Builder& out, const std::string& prefix, const CameraRecord& record) {
    ZoneArray motion{};
    ZoneArray activity{};
    for (int j = 0; j < kZoneBytes; ++j)
        UnpackZoneByte(record[static_cast<std::size_t>(cam::kZones + j)], j, motion, activity);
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

void addCamera(Builder& out, int camera, const CameraRecord& r) {
    const std::string p = "camera" + twoDigits(camera + 1);
    auto at = [&r](int k) -> int { return r[static_cast<std::size_t>(k)]; };

    out.text(p + ".title", titleText(TitleOf(r)));
    out.word(p + ".title-position", position(at(cam::kHTitlePosition), at(cam::kVTitlePosition)));
    out.word(p + ".time-position", position(at(cam::kHTimePosition), at(cam::kVTimePosition)));

    const CameraFlags flags = UnpackCameraFlags(r[cam::kFlags]);
    out.word(p + ".video-present", onOff(flags.videoPresent));
    out.word(p + ".display-time", onOff(flags.displayTime));
    out.word(p + ".display-title", onOff(flags.displayTitle));
    out.word(p + ".outline-text", onOff(flags.outline));
    out.word(p + ".buzzer-on", onOff(flags.buzzer));
    out.word(p + ".alarm-type", flags.alarmTypeNO ? "N/O" : "N/C");
    out.number(p + ".flags-spare-bits", at(cam::kFlags) & 0x30);

    out.word(p + ".alarm-input", itemOf(kAlarmInputs, at(cam::kAlarmInput)));
    out.word(p + ".alarm-duration",
             minutesSeconds(at(cam::kAlarmDurMinute), at(cam::kAlarmDurSecond)));
    out.word(p + ".dwell-time", minutesSeconds(at(cam::kDWellMinute), at(cam::kDWellSecond)));
    out.word(p + ".activity-det", itemOf(kActivityDet, at(cam::kActivityDetection)));
    out.number(p + ".activity-sensitive", at(cam::kActSens));
    out.number(p + ".day-motion-sensitivity", at(cam::kDayMotionSens));
    out.number(p + ".day-motion-trigger-level",
               WordOf(r[cam::kDayMotionTrigger], r[cam::kDayMotionTrigger + 1]));
    out.number(p + ".night-motion-sensitivity", at(cam::kNightMotionSens));
    out.number(p + ".night-motion-trigger-level",
               WordOf(r[cam::kNightMotionTrigger], r[cam::kNightMotionTrigger + 1]));

    const Byte dayNight = r[cam::kAlarmTimerDayNight];
    for (int n = 1; n <= cam::kAlarmTimerCount; ++n) {
        const int base = cam::alarmTimerBase(n);
        const std::string t = p + ".alarm-timer" + std::to_string(n);
        out.word(t + ".days", daysOf(at(base + cam::kTimerDays)));
        out.word(t + ".use-settings", AlarmTimerUsesDay(dayNight, n) ? "DAY" : "NIGHT");
        out.word(t + ".start",
                 clockTime(at(base + cam::kTimerStartHour), at(base + cam::kTimerStartMinute)));
        out.word(t + ".stop",
                 clockTime(at(base + cam::kTimerStopHour), at(base + cam::kTimerStopMinute)));
    }
    // Bits 0, 1, 5, 6 and 7 of the day/night byte belong to no timer.
    out.number(p + ".alarm-timer-spare-bits", dayNight & 0xE3);

    for (int k : kCamNotEdited)
        out.number(p + ".byte" + std::to_string(k), at(k));
    addZones(out, p, r);
}

} // namespace

std::vector<Setting> SettingsReport::Of(const ConfigImage& image) {
    Builder out;
    addSystem(out, image.SysData);
    addTimers(out, image.SysData);
    addSequences(out, image);
    addDisplay(out, image);
    for (int c = 0; c < kCameraCount; ++c)
        addCamera(out, c, image.CamData[static_cast<std::size_t>(c)]);
    return out.take();
}

std::vector<SettingChange> SettingsReport::Differences(const ConfigImage& before,
                                                       const ConfigImage& after) {
    // Both reports list the same names in the same order: the names depend on no value.
    const std::vector<Setting> a = Of(before);
    const std::vector<Setting> b = Of(after);
    std::vector<SettingChange> changes;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value)
            changes.push_back({a[i].name, a[i].value, b[i].value, a[i].kind});
    return changes;
}

} // namespace qorzul
