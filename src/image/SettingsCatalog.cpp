#include "image/SettingsCatalog.h"

namespace qorzul {

std::span<const CatalogEntry* const> SettingsCatalog::entries() {
    return catalog::kEntries;
}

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
    if (entry.width == Width::TimerBit)
        return Byte(entry.mask << (at.timer - 1));
    return entry.width == Width::Bits || entry.encoding == Encoding::Zones ? entry.mask
                                                                           : Byte(0xFF);
}

int SettingsCatalog::byteCountOf(const CatalogEntry& entry) {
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

std::vector<int> SettingsCatalog::findUncoveredBytes(Region region) {
    const bool system = region == Region::System;
    std::vector<bool> covered(std::size_t(system ? kSysDataSize : kCameraRecordSize), false);
    for (const CatalogEntry* entry : entries()) {
        const bool inSysData = entry->region == Region::System ||
                               entry->region == Region::SequenceTimer ||
                               entry->region == Region::FrameSwitcherTimer;
        const bool inRecord =
            entry->region == Region::Camera || entry->region == Region::AlarmTimer;
        if (system ? !inSysData : !inRecord)
            continue;
        const int copies = entry->region == Region::System || entry->region == Region::Camera
                               ? 1
                               : copiesOf(entry->region);
        for (int n = 1; n <= copies; ++n) {
            const int first = byteIndexOf(*entry, {.timer = n});
            for (int k = 0; k < byteCountOf(*entry); ++k)
                covered[std::size_t(first + k)] = true;
        }
    }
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
    return region == Region::System ? system : record;
}

} // namespace qorzul
