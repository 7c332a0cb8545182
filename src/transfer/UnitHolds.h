#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "transfer/UnitBlocks.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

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

// What the unit holds, as far as this run knows: the image after the last read or write of it
// that ended well. A failed or partial transfer, or any change of the key, forgets it: the unit
// may then hold anything.
class UnitHolds {
public:
    void set(const UnitKey& key, const ConfigImage& image);
    // After a write of `image` that ended well: a camera block it did not send keeps what the
    // unit was known to hold, or the image's own when nothing was known.
    void setWritten(const UnitKey& key, const ConfigImage& image, const UnitBlocks& sent);
    void forget() { m_known.reset(); }
    // Forgets unless the unit known is the one of key.
    void forgetUnless(const UnitKey& key);

    // The image the unit of key holds; nullptr when it is not known.
    const ConfigImage* image(const UnitKey& key) const;
    bool known() const { return m_known.has_value(); }

private:
    struct Entry {
        UnitKey key;
        ConfigImage image;
    };
    std::optional<Entry> m_known;
};

} // namespace qorzul
