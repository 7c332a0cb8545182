/*
 * Keeps a selection of blocks as flags, builds it whole or from the differences of two images,
 * merges selections and puts them into words. The tables share a single flag, so a change in one
 * sequence or display table selects them all. Camera flags are indexed from 0, while the text
 * numbers cameras from 1.
 */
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

// The tables add one however many of them differ, so all() counts 16 cameras + 1 + 1 = 18.
int UnitBlocks::count() const {
    int count = (tables ? 1 : 0) + (system ? 1 : 0);
    for (bool camera : cameras)
        count += camera ? 1 : 0;
    return count;
}

// Only adds blocks: a flag already set here stays set whatever the other selection holds.
UnitBlocks& UnitBlocks::operator|=(const UnitBlocks& other) {
    for (int c = 0; c < kCameraCount; ++c)
        cameras[c] = cameras[c] || other.cameras[c];
    tables = tables || other.tables;
    system = system || other.system;
    return *this;
}

Message UnitBlocks::text(TextPlace place) const {
    std::vector<Message> numbers;
    for (int c = 0; c < kCameraCount; ++c)
        if (cameras[c])
            numbers.push_back(std::to_string(c + 1));
    // Only the first part starts the sentence.
    std::vector<Message> parts;
    // Looks at parts at the moment of each call, so it turns false once a part has been added.
    const auto starts = [&] { return parts.empty() && place == TextPlace::Start; };
    if (numbers.size() == 1)
        parts.push_back(starts() ? Message(QORZUL_TEXT("UnitBlocks", "Camera %1"), numbers)
                                 : Message(QORZUL_TEXT("UnitBlocks", "camera %1"), numbers));
    else if (!numbers.empty())
        parts.push_back(starts()
                            ? Message(QORZUL_TEXT("UnitBlocks", "Cameras %1"), {listed(numbers)})
                            : Message(QORZUL_TEXT("UnitBlocks", "cameras %1"), {listed(numbers)}));
    if (tables)
        parts.push_back(starts() ? QORZUL_TEXT("UnitBlocks", "The tables")
                                 : QORZUL_TEXT("UnitBlocks", "the tables"));
    if (system)
        parts.push_back(starts() ? QORZUL_TEXT("UnitBlocks", "The system block")
                                 : QORZUL_TEXT("UnitBlocks", "the system block"));
    // Cameras 0 and 2 with the tables, at the start, give "Cameras 1 and 3 and the tables"; an
    // empty selection gives an empty message.
    return listed(parts);
}

} // namespace qorzul
