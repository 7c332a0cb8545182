/*
 * Composes the configuration of a new unit in memory. factoryBytes fills a region from the
 * settings catalog and lays the bytes no setting covers on top; the record and system builders
 * then write the titles, the clock and the model over that result, so their writes must come after
 * it. factoryDefaultsImage joins these pieces with the sequence and display tables. The clock
 * comes in as a parameter and only clockFieldsNow reads the computer's time, so equal arguments
 * give equal images.
 */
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

// What a new unit holds in the bytes no setting covers, in position order.
constexpr auto kSysDataUncovered = std::to_array<UncoveredByte>({
    {4, 0},
    {5, 0},
    {6, 0},
    {7, 0},
    {19, 0},
    {20, 11},
    {21, 55},
    {26, 0},
    {84, 0},
    {85, 15},
    {86, 128},
});
constexpr auto kCameraRecordUncovered = std::to_array<UncoveredByte>({
    {cam::kFirstFixedPair, cam::kFixedPairValue[0]},
    {cam::kFirstFixedPair + 1, cam::kFixedPairValue[1]},
    {33, 0},
    {34, 0},
    {38, 0},
    {39, 0},
    {56, 59},
    {57, 0},
    {58, 5},
    {cam::kSecondFixedPair, cam::kFixedPairValue[0]},
    {cam::kSecondFixedPair + 1, cam::kFixedPairValue[1]},
    {cam::kLastByte, 0},
});

// Puts what a new unit holds into the bytes of each setting of SysData (Region::System) or of a
// camera's record (Region::Camera), every copy of a repeated region, then into the bytes no
// setting covers.
template <std::size_t N> std::array<Byte, N> factoryBytes(Region table, bool isNtsc) {
    // Starts from zero because the loop below merges bits into what each byte already holds.
    std::array<Byte, N> bytes{};
    SettingsCatalog::forEachByteIn(
        table, [&bytes, isNtsc](const CatalogEntry& entry, const Instance& at, int index, int k) {
            Byte& byte = bytes[std::size_t(index)];
            // Settings may share a byte, so only the bits of this entry's mask are replaced: with
            // mask 0x0F, a byte of 0x30 and a factory value of 0x05 give 0x35.
            byte = Byte(byte & ~SettingsCatalog::maskOf(entry, at)) |
                   SettingsCatalog::factoryByteOf(entry, k, at, isNtsc);
        });
    // These are whole-byte writes, so an index listed here must belong to no setting, or that
    // setting's bits would be lost.
    for (const UncoveredByte& uncovered : uncoveredDefaults(table))
        bytes[std::size_t(uncovered.index)] = uncovered.value;
    return bytes;
}

} // namespace

ClockFields clockFieldsFrom(int year, int month, int day, int hour, int minute) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    ClockFields clock;
    clock.minute = minute;
    clock.hour = hour;
    // A date that does not exist, such as 31 April, has no weekday and gives -1; otherwise Sunday
    // is 0.
    clock.dayOfWeekIndex = date.ok() ? int(weekday{sys_days{date}}.c_encoding()) : -1;
    clock.day = day;
    clock.month = month;
    // Adding 100 before the second remainder keeps the result in 0..99 for negative years too:
    // 2024 gives 24, and -1 gives 99.
    clock.year = ((year % 100) + 100) % 100;
    return clock;
}

ClockFields clockFieldsNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // This variant takes the result first and the time second, the reverse of localtime_r.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // std::tm counts years from 1900 and months from 0.
    return clockFieldsFrom(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min);
}

// Every region other than System gets the camera list; there is no empty result.
std::span<const UncoveredByte> uncoveredDefaults(Region table) {
    if (table == Region::System)
        return kSysDataUncovered;
    return kCameraRecordUncovered;
}

CameraRecord defaultCameraRecord(int camera) {
    // The camera's settings do not depend on the video standard.
    CameraRecord record = factoryBytes<kCameraRecordSize>(Region::Camera, true);
    const std::string title =
        "CAMERA-" + std::to_string((camera + 1) / 10 % 10) + std::to_string((camera + 1) % 10);
    // The blanks go in first, so that the field behind the nine characters of the title holds
    // spaces and not factory bytes.
    std::fill_n(record.begin() + catalog::kTitle.offset, catalog::kTitle.length, Byte(' '));
    std::copy(title.begin(), title.end(), record.begin() + catalog::kTitle.offset);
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
    // Zeroed, because the quad and nine-view loops leave the entries behind their last cell
    // untouched, and 0 stands for no camera.
    std::array<Table, kDispTableCount> tables{};
    // Quad views 1..4 show cameras 1-4, 5-8, 9-12, 13-16.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 4; ++i)
            tables[t][i] = Byte(4 * t + i + 1);
    // Nine-view pages: 1..9, then 10..16 followed by 1..9; the sixteen view 1..16.
    for (int i = 0; i < 9; ++i)
        tables[4][i] = Byte(i + 1);
    for (int i = 0; i < kTableSize; ++i) {
        // Wraps after camera 16: i = 0 gives 10, i = 6 gives 16 and i = 7 gives 1.
        tables[5][i] = Byte((9 + i) % 16 + 1);
        tables[6][i] = Byte(i + 1);
    }
    return tables;
}

std::array<Byte, kSysDataSize> defaultSysData(const std::string& modelCode, bool isNtsc,
                                              const ClockFields& clock) {
    using namespace catalog;
    std::array<Byte, kSysDataSize> sys = factoryBytes<kSysDataSize>(Region::System, isNtsc);
    // The clock's bytes: minute, hour, day of week (Sunday 1 .. Saturday 7, 0 when none), day,
    // month, year.
    const std::array<int, 6> now{
        clock.minute, clock.hour,  clock.dayOfWeekIndex + kClock.listOffset,
        clock.day,    clock.month, clock.year};
    // Replaces the clock bytes that factoryBytes wrote; the order of `now` must stay the byte
    // order in SysData.
    for (std::size_t i = 0; i < now.size(); ++i)
        sys[kClock.offset + i] = Byte(now[i]);
    sys[kModel.offset] =
        modelCode == kSixteenCameraModel ? sys::kModelSixteenCamera : sys::kModelNineCamera;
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
