/*
 * Converts a camera's zone bytes to the motion and activity cell arrays and back, four cells of
 * each grid to a byte. Both directions take the bit from zoneBitOfCell, which keeps them inverse.
 */
#include "image/ZoneCells.h"

#include "image/CameraLayout.h"

namespace qorzul {

std::uint8_t PackZoneByte(const ZoneArray& motion, const ZoneArray& activity, int j) {
    int byte = 0;
    for (int i = 0; i < 4; ++i) {
        const int cell = 4 * j + i;
        // Whatever is not kZoneMarked packs as clear. With j = 1 and i = 1 the cell is 5: clear in
        // motion sets bit 2, clear in activity bit 3.
        if (motion[cell] != kZoneMarked)
            byte |= 1 << zoneBitOfCell(ZoneGrid::Motion, cell);
        if (activity[cell] != kZoneMarked)
            byte |= 1 << zoneBitOfCell(ZoneGrid::Activity, cell);
    }
    return static_cast<std::uint8_t>(byte);
}

void unpackZoneByte(std::uint8_t byte, int j, ZoneArray& motion, ZoneArray& activity) {
    for (int i = 0; i < 4; ++i) {
        const int cell = 4 * j + i;
        const auto state = [&](ZoneGrid grid) {
            return (byte >> zoneBitOfCell(grid, cell)) & 1 ? kZoneClear : kZoneMarked;
        };
        motion[cell] = state(ZoneGrid::Motion);
        activity[cell] = state(ZoneGrid::Activity);
    }
}

void unpackZones(const CameraRecord& record, ZoneArray& motion, ZoneArray& activity) {
    for (int j = 0; j < kZoneBytes; ++j)
        unpackZoneByte(record[static_cast<std::size_t>(cam::kZones + j)], j, motion, activity);
}

} // namespace qorzul
