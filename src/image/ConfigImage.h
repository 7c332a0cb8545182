#pragma once

#include <array>
#include <cstdint>

namespace qorzul {

inline constexpr int kSysDataSize = 101;
inline constexpr int kCameraCount = 16;
inline constexpr int kNineCameraCount = 9; // the QOR-9VK uses cameras 1..9 of the image

// The cameras the model has.
constexpr int cameraCountOf(bool nineCamera) {
    return nineCamera ? kNineCameraCount : kCameraCount;
}
inline constexpr int kCameraRecordSize = 138;
inline constexpr int kTableSize = 16;
inline constexpr int kSeqTableCount = 4;
inline constexpr int kDispTableCount = 7;
inline constexpr int kZoneCellCount = 288;

using Byte = std::uint8_t;
using Table = std::array<Byte, kTableSize>;
using CameraRecord = std::array<Byte, kCameraRecordSize>;

// Called when a setter is handed a position outside its table. Callers use constant positions or
// selectors whose lists never exceed the table, so this is a programming error: the default
// handler asserts in debug builds and does nothing otherwise. The store is skipped either way.
using BoundsHandler = void (*)(const char* setter, int index);
BoundsHandler setBoundsHandler(BoundsHandler handler);

// The in-memory copy of every setting of one unit. Pages read the tables directly and write
// through the setters; whole-image replacements (defaults, a read, an opened file) store straight
// into the tables and leave bDataChanged as it is.
struct ConfigImage {
    std::array<Byte, kSysDataSize> SysData{};
    std::array<CameraRecord, kCameraCount> CamData{};
    // SeqTable[0] is SeqTable1 .. SeqTable[3] is SeqTable4.
    std::array<Table, kSeqTableCount> SeqTable{};
    // DispTable[0] is DispTable1 .. DispTable[6] is DispTable7.
    std::array<Table, kDispTableCount> DispTable{};

    bool bDataChanged = false;
    bool bRefreshing = false;

    // Working copies of the zone grids of the camera shown: -1 marked, 0 clear. Never saved or
    // transferred themselves.
    std::array<int, kZoneCellCount> ZoneMotion{};
    std::array<int, kZoneCellCount> ZoneActivity{};

    // Setters: value first, then position. A different value sets bDataChanged; the value is
    // stored in every case. A setter never clears bDataChanged.
    void SetSysData(Byte value, int index);
    void SetCamData(Byte value, int camera, int k);
    void SetSeqTable(int table, Byte value, int index);  // table 0..3
    void SetDispTable(int table, Byte value, int index); // table 0..6

    void SetSeqTable1(Byte value, int index) { SetSeqTable(0, value, index); }
    void SetSeqTable2(Byte value, int index) { SetSeqTable(1, value, index); }
    void SetSeqTable3(Byte value, int index) { SetSeqTable(2, value, index); }
    void SetSeqTable4(Byte value, int index) { SetSeqTable(3, value, index); }
    void SetDispTable1(Byte value, int index) { SetDispTable(0, value, index); }
    void SetDispTable2(Byte value, int index) { SetDispTable(1, value, index); }
    void SetDispTable3(Byte value, int index) { SetDispTable(2, value, index); }
    void SetDispTable4(Byte value, int index) { SetDispTable(3, value, index); }
    void SetDispTable5(Byte value, int index) { SetDispTable(4, value, index); }
    void SetDispTable6(Byte value, int index) { SetDispTable(5, value, index); }
    void SetDispTable7(Byte value, int index) { SetDispTable(6, value, index); }

    // True when every stored byte of the tables is equal (flags and zone copies not compared).
    bool sameTables(const ConfigImage& other) const;
};

} // namespace qorzul
