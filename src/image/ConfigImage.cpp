/*
 * Checked writes and comparison for the in-memory configuration tables. The setters test the
 * position first, then pass the byte through store, which also keeps bDataChanged. A position out
 * of range goes to one handler shared by all images, and the tables stay untouched.
 */
#include "image/ConfigImage.h"

#include <cassert>

namespace qorzul {

namespace {

void defaultBoundsHandler([[maybe_unused]] const char* setter, [[maybe_unused]] int index) {
    // A string literal is never null, so its negation is always false and the text appears in the
    // failed assertion.
    assert(!"configuration image index out of bounds");
}

// Never null, since setBoundsHandler puts the default in place of null; the setters call it
// unchecked.
BoundsHandler gBoundsHandler = &defaultBoundsHandler;

bool inRange(int index, int size) {
    return index >= 0 && index < size;
}

void store(bool& changed, Byte& element, Byte value) {
    // Must come before the write, which destroys the old value.
    if (element != value)
        changed = true;
    element = value;
}

} // namespace

BoundsHandler setBoundsHandler(BoundsHandler handler) {
    BoundsHandler previous = gBoundsHandler;
    gBoundsHandler = handler ? handler : &defaultBoundsHandler;
    // Lets a caller put the earlier handler back.
    return previous;
}

void ConfigImage::SetSysData(Byte value, int index) {
    if (!inRange(index, kSysDataSize))
        return gBoundsHandler("SetSysData", index);
    store(bDataChanged, SysData[index], value);
}

void ConfigImage::SetCamData(Byte value, int camera, int k) {
    if (!inRange(camera, kCameraCount))
        return gBoundsHandler("SetCamData", camera);
    if (!inRange(k, kCameraRecordSize))
        return gBoundsHandler("SetCamData", k);
    store(bDataChanged, CamData[camera][k], value);
}

void ConfigImage::SetSeqTable(int table, Byte value, int index) {
    if (!inRange(table, kSeqTableCount) || !inRange(index, kTableSize))
        return gBoundsHandler("SetSeqTable", index);
    store(bDataChanged, SeqTable[table][index], value);
}

void ConfigImage::SetDispTable(int table, Byte value, int index) {
    if (!inRange(table, kDispTableCount) || !inRange(index, kTableSize))
        return gBoundsHandler("SetDispTable", index);
    store(bDataChanged, DispTable[table][index], value);
}

bool ConfigImage::sameTables(const ConfigImage& other) const {
    return SysData == other.SysData && CamData == other.CamData && SeqTable == other.SeqTable &&
           DispTable == other.DispTable;
}

} // namespace qorzul
