#pragma once

#include "image/ConfigImage.h"
#include "text/Message.h"
#include "transfer/TextPlace.h"

#include <array>

namespace qorzul {

// A choice of the blocks the unit reads and stores: camera blocks, the tables (the sequence and
// display tables, one request) and the system block.
struct UnitBlocks {
    std::array<bool, kCameraCount> cameras{};
    bool tables = false;
    bool system = false;

    static UnitBlocks all();
    // The blocks whose bytes differ between two images.
    static UnitBlocks differing(const ConfigImage& a, const ConfigImage& b);

    // Requests a read of these blocks makes.
    int count() const;
    bool empty() const { return count() == 0; }
    UnitBlocks& operator|=(const UnitBlocks& other);
    bool operator==(const UnitBlocks&) const = default;

    // "Camera 3", "Cameras 3 and 5", "Cameras 1, 2 and 4, the tables and the system block"; inside
    // a sentence "camera 3", "the tables and the system block".
    Message text(TextPlace place) const;
};

} // namespace qorzul
