#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "transfer/UnitBlocks.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace qorzul {

// Which unit a transfer talked to: the port, the unit address, the model, video standard and
// firmware revision of the mode.
struct UnitKey {
    std::string port;
    std::array<std::uint8_t, 3> address{};
    std::string model;
    bool isNtsc = false;
    std::string firmwareRevision;

    static UnitKey of(const ModeSettings& mode, std::string port);
    bool operator==(const UnitKey&) const = default;
};

// What each unit holds, as far as this run knows: the image after the last read or write of it
// that ended well, kept per unit (port and address) with the model, video standard and firmware
// it was known as. What is known of one unit is never applied to another port, another address
// or the same unit taken for another model, standard or firmware. A failed or partial transfer
// forgets that unit: it may then hold anything.
class UnitHolds {
public:
    void set(const UnitKey& key, const ConfigImage& image);
    // After a write of `image` that ended well: a camera block it did not send keeps what the
    // unit was known to hold, or the image's own when nothing was known.
    void setWritten(const UnitKey& key, const ConfigImage& image, const UnitBlocks& sent);
    // Forgets the unit at the key's port and address, whatever it was known as.
    void forget(const UnitKey& key);

    // The image the unit of key holds; nullptr when it is not known.
    const ConfigImage* image(const UnitKey& key) const;
    bool known(const UnitKey& key) const { return image(key) != nullptr; }

private:
    struct Entry {
        UnitKey key;
        ConfigImage image;
    };
    using Place = std::pair<std::string, std::array<std::uint8_t, 3>>;
    static Place placeOf(const UnitKey& key) { return {key.port, key.address}; }
    std::map<Place, Entry> m_known;
};

} // namespace qorzul
