#pragma once

#include "image/ConfigImage.h"

#include <array>
#include <cstdint>

namespace qorzul {

// The two zone grids of a camera: 24 columns x 12 rows, cell = 24 x row + column. Zone byte j
// (camera byte cam::kZones + j) covers cells 4j..4j + 3 of both grids; cell 4j + i is bit 2i of the
// motion grid and bit 2i + 1 of the activity grid. A set bit means the cell is clear.
inline constexpr int kZoneColumns = 24;
inline constexpr int kZoneRows = 12;
inline constexpr int kZoneCells = kZoneCellCount;
static_assert(kZoneColumns * kZoneRows == kZoneCells, "one cell for each column of each row");
inline constexpr int kZoneBytes = kZoneCells / 4;

// Cell values of the working copies: a marked cell holds -1, a clear one 0.
inline constexpr int kZoneMarked = -1;
inline constexpr int kZoneClear = 0;

using ZoneArray = std::array<int, kZoneCells>;

enum class ZoneGrid { Motion, Activity };

constexpr int zoneByteOfCell(int cell) {
    return cell / 4;
}
constexpr int zoneBitOfCell(ZoneGrid grid, int cell) {
    return 2 * (cell % 4) + (grid == ZoneGrid::Activity ? 1 : 0);
}

// Zone byte j built from the current state of its eight cells.
std::uint8_t PackZoneByte(const ZoneArray& motion, const ZoneArray& activity, int j);
// Sets the eight cells of zone byte j from its value.
void unpackZoneByte(std::uint8_t byte, int j, ZoneArray& motion, ZoneArray& activity);
// Sets every cell of both grids from the zone bytes of a camera record.
void unpackZones(const CameraRecord& record, ZoneArray& motion, ZoneArray& activity);

} // namespace qorzul
