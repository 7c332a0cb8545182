#include "image/FactoryDefaults.h"

#include "image/CameraLayout.h"
#include "image/Conversions.h"
#include "image/ModeSettings.h"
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

void putWord(std::array<Byte, kSysDataSize>& sys, int index, int value) {
    sys[index] = LowByteOf(value);
    sys[index + 1] = HighByteOf(value);
}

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
    std::array<Byte, kSysDataSize> sys{};
    const Byte rate = isNtsc ? 11 : 7; // fields per second of the video standard's record rate

    std::copy(kDefaultAccessCode.begin(), kDefaultAccessCode.end(), sys.begin() + sys::kAccessCode);
    sys[sys::kTimeMinute] = Byte(clock.minute);
    sys[sys::kTimeHour] = Byte(clock.hour);
    sys[sys::kDayOfWeek] = Byte(clock.dayOfWeekIndex + 1); // Sunday 1 .. Saturday 7, 0 when none
    sys[sys::kDay] = Byte(clock.day);
    sys[sys::kMonth] = Byte(clock.month);
    sys[sys::kYear] = Byte(clock.year);
    sys[sys::kDWellDigiSecond] = 5;
    sys[sys::kFlagsA] = isNtsc ? 51 : 19; // "HOUR", annotate alarm, alarm display (+ "NTSC")
    sys[sys::kFlagsB] = 8;                // clear alarm "Manual"
    sys[sys::kAlarmPics] = 1;             // "4"
    for (int n = 1; n <= sys::kTimerCount; ++n) {
        const int seq = sys::timerBase(sys::kSequenceTimers, n);
        sys[seq + sys::kTimerMonitor] = sys::kMonitorA;
        sys[seq + sys::kTimerSequence] = 1;
        sys[sys::timerBase(sys::kFrameSwitcherTimers, n) + sys::kTimerRateLow] = rate;
    }
    sys[sys::kModel] =
        modelCode == kSixteenCameraModel ? sys::kModelSixteenCamera : sys::kModelNineCamera;
    for (std::size_t i = 0; i < sys::kNotEdited.size(); ++i)
        sys[sys::kNotEdited[i]] = kNotEditedDefaults[i];
    putWord(sys, sys::kContrast, 216);
    putWord(sys, sys::kSaturation, 320);
    putWord(sys, sys::kBrightness, 128);
    putWord(sys, sys::kHue, 128);
    putWord(sys, sys::kRecRateNormal, rate); // the alarm record rate stays 0
    sys[sys::kHAlarmPosition] = 7;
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
