#include "image/FactoryDefaults.h"

#include "image/CameraLayout.h"
#include "image/Conversions.h"
#include "image/ModeSettings.h"
#include "image/SettingsCatalog.h"
#include "image/SystemLayout.h"

#include <chrono>
#include <ctime>
#include <string_view>

namespace qorzul {

namespace {

// Camera record bytes up to the zones; the title digits are filled per camera.
constexpr std::array<Byte, cam::kZones> kCameraHead{
    11,  8,   11,  9,                                      // title and time positions
    'C', 'A', 'M', 'E', 'R', 'A', '-', '0', '0',           // title "CAMERA-nn"
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', // title padding to 20
    254, 2,                                                // fixed pair
    247, 255, 2,   0,                                      // flags, day/night, activity, input
    50,  244, 1,   0,   0,                                 // day motion: trigger level 500
    50,  244, 1,   0,   0,                                 // night motion: trigger level 500
    0,   0,   59,  23,  127,                               // alarm timer 1: 00:00-23:59 "D"
    0,   0,   59,  23,  0,                                 // alarm timer 2
    0,   0,   59,  23,  0,                                 // alarm timer 3
    50,  59,  0,   5,                                      // activity sensitivity, 56..58
    4,   0,                                                // dwell time
    4,   0,                                                // alarm duration
};
// "CAMERA-" takes the title's first seven bytes, the two digits follow.
constexpr int kTitleTensByte = cam::kTitle + 7;
constexpr int kTitleUnitsByte = kTitleTensByte + 1;

// What a new unit holds in the system bytes no page edits, in the order of sys::kNotEdited.
constexpr std::array<Byte, sys::kNotEdited.size()> kNotEditedDefaults{0,  0, 0, 0,  0,  11,
                                                                      55, 0, 0, 15, 128};

} // namespace

ClockFields clockFieldsFrom(int year, int month, int day, int hour, int minute) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    ClockFields clock;
    clock.minute = minute;
    clock.hour = hour;
    clock.dayOfWeekIndex = date.ok() ? int(weekday{sys_days{date}}.c_encoding()) : -1;
    clock.day = day;
    clock.month = month;
    clock.year = ((year % 100) + 100) % 100;
    return clock;
}

ClockFields clockFieldsNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return clockFieldsFrom(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min);
}

CameraRecord defaultCameraRecord(int camera) {
    CameraRecord record{};
    std::copy(kCameraHead.begin(), kCameraHead.end(), record.begin());
    const int number = camera + 1;
    record[kTitleTensByte] = Byte('0' + number / 10 % 10);
    record[kTitleUnitsByte] = Byte('0' + number % 10);
    for (int j = 0; j < cam::kZoneByteCount; ++j)
        record[cam::kZones + j] = 255; // every zone cell clear
    for (int pair : cam::kFixedPairs)
        std::copy(cam::kFixedPairValue.begin(), cam::kFixedPairValue.end(), record.begin() + pair);
    return record;
}

std::array<Table, kSeqTableCount> defaultSeqTables() {
    Table steps{};
    for (int i = 0; i < kTableSize; ++i)
        steps[i] = Byte(i + 1);
    std::array<Table, kSeqTableCount> tables;
    tables.fill(steps);
    return tables;
}

std::array<Table, kDispTableCount> defaultDispTables() {
    std::array<Table, kDispTableCount> tables{};
    // Quad views 1..4 show cameras 1-4, 5-8, 9-12, 13-16.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 4; ++i)
            tables[t][i] = Byte(4 * t + i + 1);
    // Nine-view pages: 1..9, then 10..16 followed by 1..9; the sixteen view 1..16.
    for (int i = 0; i < 9; ++i)
        tables[4][i] = Byte(i + 1);
    for (int i = 0; i < kTableSize; ++i) {
        tables[5][i] = Byte((9 + i) % 16 + 1);
        tables[6][i] = Byte(i + 1);
    }
    return tables;
}

std::array<Byte, kSysDataSize> defaultSysData(const std::string& modelCode, bool isNtsc,
                                              const ClockFields& clock) {
    using namespace catalog;
    std::array<Byte, kSysDataSize> sys{};
    const Byte rate = isNtsc ? 11 : 7; // fields per second of the video standard's record rate
    const auto put = [&sys](const CatalogEntry& entry, int value, const Instance& at = {}) {
        sys[SettingsCatalog::byteIndexOf(entry, at)] = Byte(value);
    };
    const auto putWord = [&sys](const CatalogEntry& entry, int value, const Instance& at = {}) {
        const int index = SettingsCatalog::byteIndexOf(entry, at);
        sys[index] = LowByteOf(value);
        sys[index + 1] = HighByteOf(value);
    };

    std::copy(kDefaultAccessCode.begin(), kDefaultAccessCode.end(),
              sys.begin() + kAccessCode.offset);
    // The clock's bytes: minute, hour, day of week (Sunday 1 .. Saturday 7, 0 when none), day,
    // month, year.
    const std::array<int, 6> now{
        clock.minute, clock.hour,  clock.dayOfWeekIndex + kClock.listOffset,
        clock.day,    clock.month, clock.year};
    for (std::size_t i = 0; i < now.size(); ++i)
        sys[kClock.offset + i] = Byte(now[i]);
    sys[kDisplayDwellTime.offset] = 5; // seconds
    // "HOUR", annotate alarm, alarm display (+ "NTSC")
    put(kVideoMode, kRecordType.mask | kAnnotateAlarm.mask | kAlarmDisplay.mask |
                        (isNtsc ? kVideoMode.mask : 0));
    put(kClearAlarm, kClearAlarm.mask); // "Manual"
    put(kAlarmPics, 1);                 // "4"
    for (int n = 1; n <= sys::kTimerCount; ++n) {
        put(kSeqTimerMonitor, sys::kMonitorA, {.timer = n});
        put(kSeqTimerSequence, 1, {.timer = n});
        put(kFstRate, rate, {.timer = n});
    }
    put(kModel,
        modelCode == kSixteenCameraModel ? sys::kModelSixteenCamera : sys::kModelNineCamera);
    for (std::size_t i = 0; i < sys::kNotEdited.size(); ++i)
        sys[sys::kNotEdited[i]] = kNotEditedDefaults[i];
    putWord(kContrast, 216);
    putWord(kSaturation, 320);
    putWord(kBrightness, 128);
    putWord(kHue, 128);
    putWord(kRecRateNormal, rate); // the alarm record rate stays 0
    put(kAlarmPosition, 7);        // horizontal
    return sys;
}

ConfigImage factoryDefaultsImage(const std::string& modelCode, bool isNtsc,
                                 const ClockFields& clock) {
    ConfigImage image;
    for (int c = 0; c < kCameraCount; ++c)
        image.CamData[c] = defaultCameraRecord(c);
    image.SeqTable = defaultSeqTables();
    image.DispTable = defaultDispTables();
    image.SysData = defaultSysData(modelCode, isNtsc, clock);
    return image;
}

} // namespace qorzul
