#pragma once

#include "image/ConfigImage.h"
#include "text/Message.h"

#include <vector>

namespace qorzul {

// A byte 254 followed by a byte 2 inside the data of one store frame. On the line that pair is
// how a 13 travels, and the unit turns every such pair it receives into one 13: the rest of the
// frame would land one byte early and the unit's settings would be corrupted. The camera record's
// fixed pairs (cam::kFixedPairs) are meant to arrive as that 13 and are not listed; a
// 254 that ends one frame and a 2 that starts the next are apart on the line.
struct EscapePair {
    enum class Block { Camera, Table, System };
    Block block = Block::System;
    // The camera index 0..15, or the table frame's number (12 is DispTable5 and DispTable6 in one
    // frame); 0 for the system block.
    int index = 0;
    // Position of the 254 in the frame's data; the 2 is at the next one.
    int position = 0;

    bool operator==(const EscapePair&) const = default;
};

// Every such pair of the image, cameras first, then the table frames in the order they are sent,
// then the system block.
std::vector<EscapePair> findEscapePairs(const ConfigImage& image);

// "Camera 3 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766)": the frame, the
// positions and the settings those bytes belong to.
Message escapePairText(const ConfigImage& image, const EscapePair& pair);

// The message a write is refused with: the pairs (the first few when there are many), what the
// unit would make of them and what to do.
Message escapePairsMessage(const ConfigImage& image, const std::vector<EscapePair>& pairs);

} // namespace qorzul
