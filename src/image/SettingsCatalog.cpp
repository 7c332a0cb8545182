/*
 * Works out where each catalog setting's bytes lie, which of their bits it owns and what a new
 * unit holds there. It reads the constant entry table, and an Instance picks the copy of a
 * repeated region. byteIndexOf, byteCountOf and maskOf together give an entry's footprint;
 * factoryByteOf cuts the value from factoryValueOf down to those bits, and forEachByteIn walks the
 * footprints so that the bytes no entry claims can be listed. Those two lists are the only state
 * kept between calls.
 */
#include "image/SettingsCatalog.h"

#include "image/Conversions.h"

namespace qorzul {

// An entry listed twice would be shown, compared and printed twice. Entries are told apart by
// region and name (their addresses cannot be compared here in every build).
static_assert(
    [] {
        const auto& list = catalog::kEntries;
        // The name alone would not do: "on", "days", "start" and "stop" each occur in more than
        // one timer region.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                if (list[i]->region == list[j]->region && list[i]->name == list[j]->name)
                    return false;
        return true;
    }(),
    "every catalog entry is listed once");

std::span<const CatalogEntry* const> SettingsCatalog::entries() {
    return catalog::kEntries;
}

// For AlarmTimer this counts the timers inside one camera's record, not those of all cameras.
int SettingsCatalog::copiesOf(Region region) {
    switch (region) {
    case Region::Camera:
        return kCameraCount;
    case Region::AlarmTimer:
        return cam::kAlarmTimerCount;
    case Region::SequenceTimer:
    case Region::FrameSwitcherTimer:
        return sys::kTimerCount;
    case Region::System:
    case Region::Tables:
        break;
    }
    return 1;
}

// at.camera plays no part, since the index is relative to one camera's record; the caller chooses
// the record.
int SettingsCatalog::byteIndexOf(const CatalogEntry& entry, const Instance& at) {
    switch (entry.region) {
    case Region::SequenceTimer:
        return sys::timerBase(sys::kSequenceTimers, at.timer) + entry.offset;
    case Region::FrameSwitcherTimer:
        return sys::timerBase(sys::kFrameSwitcherTimers, at.timer) + entry.offset;
    case Region::AlarmTimer:
        // A bit shared by the three timers lives outside them, at its place in the record.
        return entry.width == Width::TimerBit ? entry.offset
                                              : cam::alarmTimerBase(at.timer) + entry.offset;
    case Region::System:
    case Region::Camera:
    case Region::Tables:
        break;
    }
    return entry.offset;
}

Byte SettingsCatalog::maskOf(const CatalogEntry& entry, const Instance& at) {
    // Timer 1 keeps the mask as it stands and timer 3 moves it up two bits, so at.timer must start
    // from 1.
    if (entry.width == Width::TimerBit)
        return Byte(entry.mask << (at.timer - 1));
    return entry.width == Width::Bits || entry.encoding == Encoding::Zones ? entry.mask
                                                                           : Byte(0xFF);
}

int SettingsCatalog::byteCountOf(const CatalogEntry& entry) {
    // An Uncovered entry has the default width of one byte; without this test it would claim the
    // byte at its offset and hide it from findUncoveredBytes.
    if (entry.region == Region::Tables || entry.encoding == Encoding::Uncovered)
        return 0;
    switch (entry.width) {
    case Width::Word:
        return 2;
    case Width::Run:
        return entry.length;
    case Width::Byte:
    case Width::Bits:
    case Width::TimerBit:
        break;
    }
    return 1;
}

int SettingsCatalog::factoryValueOf(const CatalogEntry& entry, int part, const Instance& at,
                                    bool ntsc) {
    const Factory& factory = entry.factory;
    // A run's own bytes win over the first copy's value, and that wins over the PAL value. A part
    // beyond byteCount but inside the array reads as 0.
    if (entry.width == Width::Run && factory.byteCount > 0)
        return factory.bytes[std::size_t(part)];
    if (at.timer == 1 && factory.firstCopy != Factory::kSame)
        return factory.firstCopy;
    return ntsc || factory.pal == Factory::kSame ? factory.value : factory.pal;
}

Byte SettingsCatalog::factoryByteOf(const CatalogEntry& entry, int k, const Instance& at,
                                    bool ntsc) {
    switch (entry.width) {
    case Width::Word: {
        const int value = factoryValueOf(entry, 0, at, ntsc);
        // A trigger level of 500 is 0x01F4: byte 0 holds 0xF4 and byte 1 holds 0x01.
        return k == 0 ? LowByteOf(value) : HighByteOf(value);
    }
    case Width::TimerBit:
        return Byte(factoryValueOf(entry, 0, at, ntsc) << (at.timer - 1)) & maskOf(entry, at);
    case Width::Byte:
    case Width::Bits:
    case Width::Run:
        break;
    }
    // The mask lets settings that share a byte be combined with OR: the zone grids' 0xFF becomes
    // 0x55 for motion and 0xAA for activity.
    return Byte(factoryValueOf(entry, k, at, ntsc)) & maskOf(entry, at);
}

Range SettingsCatalog::rangeOf(const CatalogEntry& entry, int part) {
    return entry.parts.empty() ? entry.range : entry.parts[std::size_t(part)];
}

Region SettingsCatalog::tableOf(Region region) {
    switch (region) {
    case Region::System:
    case Region::SequenceTimer:
    case Region::FrameSwitcherTimer:
        return Region::System;
    case Region::Camera:
    case Region::AlarmTimer:
        return Region::Camera;
    case Region::Tables:
        break;
    }
    return Region::Tables;
}

// One named bit is enough to count its whole byte as covered.
std::vector<int> SettingsCatalog::findUncoveredBytes(Region region) {
    std::vector<bool> covered(
        std::size_t(region == Region::System ? kSysDataSize : kCameraRecordSize), false);
    forEachByteIn(region, [&covered](const CatalogEntry&, const Instance&, int index, int) {
        covered[std::size_t(index)] = true;
    });
    std::vector<int> bytes;
    for (std::size_t i = 0; i < covered.size(); ++i)
        if (!covered[i])
            bytes.push_back(int(i));
    return bytes;
}

const std::vector<int>& SettingsCatalog::uncoveredBytes(Region region) {
    // The catalog is fixed: each list is found once.
    static const std::vector<int> system = findUncoveredBytes(Region::System);
    static const std::vector<int> record = findUncoveredBytes(Region::Camera);
    // Any region other than System gets the camera record's list.
    return region == Region::System ? system : record;
}

} // namespace qorzul
