/*
 * Finds the places where a store frame's data would be read wrongly by the unit, and words them
 * for the user. findEscapePairs() scans the cameras, tables and system block and records a block,
 * an index and a position; the text functions take those back to the same image to name the
 * settings involved. The pairs must therefore be worded with the image they were found in, as
 * another image may hold other values at those positions.
 */
#include "transfer/EscapePairs.h"

#include "image/CameraLayout.h"
#include "image/NamedSettings.h"
#include "link/SerialLink.h"
#include "transfer/CommandSet.h"
#include "transfer/TableFrame.h"

#include <algorithm>
#include <span>

namespace qorzul {

namespace {

// Messages list this many pairs and count the rest.
constexpr std::size_t kPairsListed = 5;

// Appends to pairs, so the order of the calls is the order of the list. Data of fewer than two
// bytes adds nothing: the test is i + 1 < size, as size - 1 would wrap round for empty data.
void addPairs(std::span<const Byte> data, EscapePair::Block block, int index,
              std::vector<EscapePair>& pairs) {
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] != SerialLink::kEscapeLead || data[i + 1] != SerialLink::kEscapedTerminator)
            continue;
        const int position = static_cast<int>(i);
        // The fixed positions belong to the camera record, so the same position in a table or the
        // system block is still listed.
        if (block == EscapePair::Block::Camera &&
            std::find(cam::kFixedPairs.begin(), cam::kFixedPairs.end(), position) !=
                cam::kFixedPairs.end())
            continue;
        pairs.push_back({block, index, position});
    }
}

// Returns a reference into the image given, so a write through it changes that image. For a table,
// pair.index is the frame's number and the position counts within the frame's data.
Byte& byteOf(ConfigImage& image, const EscapePair& pair, int position) {
    switch (pair.block) {
    case EscapePair::Block::Camera:
        return image.CamData[pair.index][position];
    case EscapePair::Block::Table:
        return tableFrameByte(image, static_cast<std::uint8_t>(pair.index), position);
    case EscapePair::Block::System:
        break;
    }
    return image.SysData[position];
}

// "camera03.day-motion-trigger-level" -> "day motion trigger level": the block is named already.
std::string plainName(std::string name) {
    // Removes everything up to and including the first dot. Without a dot, npos + 1 wraps to 0 and
    // nothing is removed.
    if (name.starts_with("camera") || name.starts_with("system."))
        name.erase(0, name.find('.') + 1);
    for (char& c : name)
        if (c == '.' || c == '-')
            c = ' ';
    return name;
}

// The settings the pair's two bytes belong to: those that change when the two bytes do. Numbers
// come with their value, the other settings by name alone.
std::string settingsOf(const ConfigImage& image, const EscapePair& pair) {
    // The changes are made in a copy; the caller's image stays as it is and serves as the "before"
    // side of the comparison.
    ConfigImage changed = image;
    // Flipping every bit makes sure each byte differs: 254 becomes 1 and 2 becomes 253. A setting
    // that spans both bytes is then found by the comparison, such as a level of 766, which is 254
    // + 2 * 256.
    for (int position : {pair.position, pair.position + 1})
        byteOf(changed, pair, position) ^= 0xFF;
    std::string text;
    for (const SettingChange& change : NamedSettings::differences(image, changed)) {
        if (!text.empty())
            text += ", ";
        text += plainName(change.name);
        if (change.kind == Setting::Kind::Number)
            text += " " + change.before;
    }
    return text;
}

} // namespace

std::vector<EscapePair> findEscapePairs(const ConfigImage& image) {
    std::vector<EscapePair> pairs;
    for (int c = 0; c < kCameraCount; ++c)
        addPairs(image.CamData[c], EscapePair::Block::Camera, c, pairs);
    // frame.number is kept rather than the place in the list, because byteOf() and
    // escapePairText() find the table by its number.
    for (const TableFrame& frame : tableFrames(image))
        addPairs(frame.data, EscapePair::Block::Table, frame.number, pairs);
    addPairs(image.SysData, EscapePair::Block::System, 0, pairs);
    return pairs;
}

Message escapePairText(const ConfigImage& image, const EscapePair& pair) {
    const std::string first = std::to_string(pair.position);
    const std::string second = std::to_string(pair.position + 1);
    const std::string settings = settingsOf(image, pair);
    switch (pair.block) {
    case EscapePair::Block::Camera:
        return Message(
            QORZUL_TEXT("EscapePairs", "Camera %1 holds 254 and 2 at bytes %2 and %3 (%4)"),
            {std::to_string(pair.index + 1), first, second, settings});
    case EscapePair::Block::Table:
        // Table numbers 0 to 3 are sequences 1 to 4; the display tables start at 8.
        if (pair.index < kDispTableNumbers.front())
            return Message(
                QORZUL_TEXT("EscapePairs", "Sequence %1 holds 254 and 2 at bytes %2 and %3 (%4)"),
                {std::to_string(pair.index + 1), first, second, settings});
        // Number 12 has to be caught before the general case, which would call this frame display
        // table 5 alone.
        if (pair.index == kDoubleTableNumber)
            return Message(QORZUL_TEXT("EscapePairs", "Display tables 5 and 6 (sent together) "
                                                      "hold 254 and 2 at bytes %1 and %2 (%3)"),
                           {first, second, settings});
        // Counted from the first display number: 8 gives 1 and 14 gives 14 - 8 + 1 = 7.
        return Message(
            QORZUL_TEXT("EscapePairs", "Display table %1 holds 254 and 2 at bytes %2 and %3 (%4)"),
            {std::to_string(pair.index - kDispTableNumbers.front() + 1), first, second, settings});
    case EscapePair::Block::System:
        break;
    }
    return Message(
        QORZUL_TEXT("EscapePairs", "The system settings hold 254 and 2 at bytes %1 and %2 (%3)"),
        {first, second, settings});
}

// A single pair becomes the start of one sentence; otherwise each listed pair gets a line and the
// advice comes last. An empty list gives the advice line alone.
Message escapePairsMessage(const ConfigImage& image, const std::vector<EscapePair>& pairs) {
    if (pairs.size() == 1)
        return Message(QORZUL_TEXT("EscapePairs",
                                   "%1; the unit would read them as one byte. Nothing was sent to "
                                   "the unit: change that setting and write again."),
                       {escapePairText(image, pairs.front())});
    // One line a pair, each a sentence of its own.
    std::vector<Message> lines;
    // escapePairText() ends without a full stop so that it can also stand inside the sentence
    // above; here the stop is joined on. It is a std::string because Message refuses a bare
    // literal.
    for (std::size_t i = 0; i < pairs.size() && i < kPairsListed; ++i)
        lines.push_back(Message::joined({escapePairText(image, pairs[i]), std::string(".")}, ""));
    // Seven pairs give five lines and "And 2 more places like these."
    if (pairs.size() > kPairsListed)
        lines.push_back(Message(QORZUL_TEXT("EscapePairs", "And %1 more places like these."),
                                {std::to_string(pairs.size() - kPairsListed)}));
    lines.push_back(QORZUL_TEXT("EscapePairs",
                                "The unit would read each 254 and 2 as one byte. Nothing was sent "
                                "to the unit: change those settings and write again."));
    return Message::joined(std::move(lines), "\n");
}

} // namespace qorzul
