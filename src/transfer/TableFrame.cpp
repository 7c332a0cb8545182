/*
 * Turns an image into the numbered table frames of a write, and turns a frame number back into a
 * readable name or into the image byte behind a data position. All three functions depend on the
 * same numbering: a number below the first display number is itself the SeqTable index, and a
 * display number minus that first number is the DispTable index.
 */
#include "transfer/TableFrame.h"

#include "transfer/CommandSet.h"

namespace qorzul {

namespace {

constexpr int kDispTable5 = 4; // index of DispTable5 in ConfigImage::DispTable
constexpr int kDispTable7 = 6;

Bytes bytesOf(const Table& table) {
    return Bytes(table.begin(), table.end());
}

} // namespace

std::vector<TableFrame> tableFrames(const ConfigImage& image) {
    std::vector<TableFrame> frames;
    for (int t = 0; t < kSeqTableCount; ++t)
        frames.push_back({kSeqTableNumbers[t], bytesOf(image.SeqTable[t])});
    for (int t = 0; t < kDispTable5; ++t)
        frames.push_back({kDispTableNumbers[t], bytesOf(image.DispTable[t])});
    TableFrame both{kDoubleTableNumber, bytesOf(image.DispTable[kDispTable5])};
    const Table& six = image.DispTable[kDispTable5 + 1];
    // DispTable6 must follow DispTable5 here, since tableFrameByte takes positions past the first
    // table as DispTable6.
    both.data.insert(both.data.end(), six.begin(), six.end());
    frames.push_back(both);
    frames.push_back({kDispTableNumbers[kDispTable7], bytesOf(image.DispTable[kDispTable7])});
    return frames;
}

Message tableFrameName(std::uint8_t number) {
    if (number < kDispTableNumbers.front())
        return Message(QORZUL_TEXT("TableFrame", "sequence %1"), {std::to_string(number + 1)});
    // Tested before the general case, which would name only one of the two tables.
    if (number == kDoubleTableNumber)
        return QORZUL_TEXT("TableFrame", "display tables 5 and 6");
    return Message(QORZUL_TEXT("TableFrame", "display table %1"),
                   {std::to_string(number - kDispTableNumbers.front() + 1)});
}

Byte& tableFrameByte(ConfigImage& image, std::uint8_t number, int position) {
    // The double frame runs on from DispTable5 into DispTable6.
    const int table = position / kTableSize;
    // In the double frame, position kTableSize gives table 1, entry 0: the first byte of
    // DispTable6.
    const int entry = position % kTableSize;
    if (number < kDispTableNumbers.front())
        return image.SeqTable[number + table][entry];
    return image.DispTable[number - kDispTableNumbers.front() + table][entry];
}

} // namespace qorzul
