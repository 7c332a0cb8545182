#include "transfer/EscapePairs.h"

#include "image/CameraLayout.h"
#include "image/NamedSettings.h"
#include "link/SerialLink.h"
#include "transfer/CommandSet.h"
#include "transfer/TableFrame.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace qorzul {

namespace {

// Messages list this many pairs and count the rest.
constexpr std::size_t kPairsListed = 5;

void addPairs(std::span<const Byte> data, EscapePair::Block block, int index,
              std::vector<EscapePair>& pairs) {
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] != SerialLink::kEscapeLead || data[i + 1] != SerialLink::kEscapedTerminator)
            continue;
        const int position = static_cast<int>(i);
        if (block == EscapePair::Block::Camera &&
            std::find(cam::kFixedPairs.begin(), cam::kFixedPairs.end(), position) !=
                cam::kFixedPairs.end())
            continue;
        pairs.push_back({block, index, position});
    }
}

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

std::string blockName(const EscapePair& pair) {
    switch (pair.block) {
    case EscapePair::Block::Camera:
        return "Camera " + std::to_string(pair.index + 1) + " holds";
    case EscapePair::Block::Table: {
        std::string name = tableFrameName(static_cast<std::uint8_t>(pair.index));
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return pair.index == kDoubleTableNumber ? name + " (sent together) hold" : name + " holds";
    }
    case EscapePair::Block::System:
        break;
    }
    return "The system settings hold";
}

// "camera03.day-motion-trigger-level" -> "day motion trigger level": the block is named already.
std::string plainName(std::string name) {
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
    ConfigImage changed = image;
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
    for (const TableFrame& frame : tableFrames(image))
        addPairs(frame.data, EscapePair::Block::Table, frame.number, pairs);
    addPairs(image.SysData, EscapePair::Block::System, 0, pairs);
    return pairs;
}

std::string escapePairText(const ConfigImage& image, const EscapePair& pair) {
    return blockName(pair) + " 254 and 2 at bytes " + std::to_string(pair.position) + " and " +
           std::to_string(pair.position + 1) + " (" + settingsOf(image, pair) + ")";
}

std::string escapePairsMessage(const ConfigImage& image, const std::vector<EscapePair>& pairs) {
    if (pairs.size() == 1)
        return escapePairText(image, pairs.front()) +
               "; the unit would read them as one byte. Nothing was sent to the unit: change "
               "that setting and write again.";
    std::string text;
    for (std::size_t i = 0; i < pairs.size() && i < kPairsListed; ++i)
        text += escapePairText(image, pairs[i]) + ".\n";
    if (pairs.size() > kPairsListed)
        text += "And " + std::to_string(pairs.size() - kPairsListed) + " more places like these.\n";
    return text + "The unit would read each 254 and 2 as one byte. Nothing was sent to the unit: "
                  "change those settings and write again.";
}

} // namespace qorzul
