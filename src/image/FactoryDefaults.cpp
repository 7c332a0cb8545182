#include "image/FactoryDefaults.h"

#include "image/Conversions.h"

#include <chrono>
#include <ctime>
#include <string_view>

namespace qorzul {

namespace {

// Camera record bytes 0..62; the title digits (11, 12) are filled per camera.
constexpr std::array<Byte, 63> kCameraHead{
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
constexpr int kTitleTensByte = 11;
constexpr int kTitleUnitsByte = 12;
constexpr int kZoneFirstByte = 63;
constexpr int kZoneLastByte = 134;

// Sequence timers start at 27, frame switcher timers at 55, seven bytes each.
constexpr int kSeqTimerFirst = 27;
constexpr int kFstTimerFirst = 55;
constexpr int kTimerSize = 7;
constexpr int kTimerCount = 4;
constexpr Byte kMonitorA = 2;

constexpr int kModelByte = 83;
constexpr std::string_view kSixteenCameraModel = "16VK";

void putWord(std::array<Byte, kSysDataSize>& sys, int index, int value) {
    sys[index] = LowByteOf(value);
    sys[index + 1] = HighByteOf(value);
}

} // namespace

ClockFields ClockFieldsFrom(int year, int month, int day, int hour, int minute) {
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

ClockFields ClockFieldsNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return ClockFieldsFrom(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min);
}

CameraRecord DefaultCameraRecord(int camera) {
    CameraRecord record{};
    std::copy(kCameraHead.begin(), kCameraHead.end(), record.begin());
    const int number = camera + 1;
    record[kTitleTensByte] = Byte('0' + number / 10 % 10);
    record[kTitleUnitsByte] = Byte('0' + number % 10);
    for (int k = kZoneFirstByte; k <= kZoneLastByte; ++k)
        record[k] = 255; // every zone cell clear
    record[135] = 254;   // fixed pair
    record[136] = 2;
    return record;
}

std::array<Table, kSeqTableCount> DefaultSeqTables() {
    Table steps{};
    for (int i = 0; i < kTableSize; ++i)
        steps[i] = Byte(i + 1);
    std::array<Table, kSeqTableCount> tables;
    tables.fill(steps);
    return tables;
}

std::array<Table, kDispTableCount> DefaultDispTables() {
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

std::array<Byte, kSysDataSize> DefaultSysData(const std::string& modelCode, bool isNtsc,
                                              const ClockFields& clock) {
    std::array<Byte, kSysDataSize> sys{};
    const Byte rate = isNtsc ? 11 : 7; // fields per second of the video standard's record rate

    for (int i = 0; i < 4; ++i)
        sys[i] = kDefaultAccessCode[i];
    sys[8] = Byte(clock.minute);
    sys[9] = Byte(clock.hour);
    sys[10] = Byte(clock.dayOfWeekIndex + 1); // Sunday 1 .. Saturday 7, 0 when none
    sys[11] = Byte(clock.day);
    sys[12] = Byte(clock.month);
    sys[13] = Byte(clock.year);
    sys[14] = 5;                // digital dwell seconds
    sys[16] = isNtsc ? 51 : 19; // flags A: "HOUR", annotate alarm, alarm display (+ "NTSC")
    sys[18] = 8;                // flags B: clear alarm "Manual"
    sys[20] = 11;               // not edited
    sys[21] = 55;               // not edited
    sys[22] = 1;                // alarm pictures "4"
    for (int t = 0; t < kTimerCount; ++t) {
        const int seq = kSeqTimerFirst + kTimerSize * t;
        sys[seq + 5] = kMonitorA;
        sys[seq + 6] = 1; // sequence 1
        sys[kFstTimerFirst + kTimerSize * t + 5] = rate;
    }
    sys[kModelByte] = modelCode == kSixteenCameraModel ? 2 : 1;
    sys[85] = 15;           // not edited
    sys[86] = 128;          // not edited
    putWord(sys, 87, 216);  // contrast
    putWord(sys, 89, 320);  // saturation
    putWord(sys, 91, 128);  // brightness
    putWord(sys, 93, 128);  // hue
    putWord(sys, 95, rate); // normal record rate; the alarm record rate stays 0
    sys[99] = 7;            // alarm position, horizontal
    return sys;
}

ConfigImage FactoryDefaultsImage(const std::string& modelCode, bool isNtsc,
                                 const ClockFields& clock) {
    ConfigImage image;
    for (int c = 0; c < kCameraCount; ++c)
        image.CamData[c] = DefaultCameraRecord(c);
    image.SeqTable = DefaultSeqTables();
    image.DispTable = DefaultDispTables();
    image.SysData = DefaultSysData(modelCode, isNtsc, clock);
    return image;
}

} // namespace qorzul
