#pragma once

#include "image/ConfigImage.h"
#include "link/SerialPort.h"
#include "text/Message.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qorzul {

// One table store frame: its table number and the tables' bytes.
struct TableFrame {
    std::uint8_t number;
    Bytes data;
};

// The ten table frames in the order they are sent: SeqTable1..4, DispTable1..4, DispTable5 and
// DispTable6 together in one frame (number 12), DispTable7.
std::vector<TableFrame> tableFrames(const ConfigImage& image);

// The tables a frame number stores: "sequence 2", "display table 1", "display tables 5 and 6".
Message tableFrameName(std::uint8_t number);

// The byte of the image that travels at position `position` of the data of table frame `number`.
Byte& tableFrameByte(ConfigImage& image, std::uint8_t number, int position);

} // namespace qorzul
