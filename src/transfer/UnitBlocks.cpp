#include "transfer/UnitBlocks.h"

#include "transfer/TransferMessages.h"

#include <vector>

namespace qorzul {

UnitBlocks UnitBlocks::all() {
    UnitBlocks all;
    all.cameras.fill(true);
    all.tables = all.system = true;
    return all;
}

UnitBlocks UnitBlocks::differing(const ConfigImage& a, const ConfigImage& b) {
    UnitBlocks blocks;
    for (int c = 0; c < kCameraCount; ++c)
        blocks.cameras[c] = a.CamData[c] != b.CamData[c];
    blocks.tables = a.SeqTable != b.SeqTable || a.DispTable != b.DispTable;
    blocks.system = a.SysData != b.SysData;
    return blocks;
}

int UnitBlocks::count() const {
    int count = (tables ? 1 : 0) + (system ? 1 : 0);
    for (bool camera : cameras)
        count += camera ? 1 : 0;
    return count;
}

UnitBlocks& UnitBlocks::operator|=(const UnitBlocks& other) {
    for (int c = 0; c < kCameraCount; ++c)
        cameras[c] = cameras[c] || other.cameras[c];
    tables = tables || other.tables;
    system = system || other.system;
    return *this;
}

std::string UnitBlocks::text() const {
    std::vector<std::string> numbers;
    for (int c = 0; c < kCameraCount; ++c)
        if (cameras[c])
            numbers.push_back(std::to_string(c + 1));
    std::vector<std::string> parts;
    if (!numbers.empty())
        parts.push_back((numbers.size() == 1 ? "Camera " : "Cameras ") + listed(numbers));
    if (tables)
        parts.push_back(parts.empty() ? "The tables" : "the tables");
    if (system)
        parts.push_back(parts.empty() ? "The system block" : "the system block");
    return listed(parts);
}

} // namespace qorzul
