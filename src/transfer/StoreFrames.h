#pragma once

#include "image/ConfigImage.h"
#include "link/SerialPort.h"
#include "text/Message.h"
#include "transfer/UnitBlocks.h"
#include "transfer/UnitCommand.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qorzul {

// One store frame of a write: what it stores, its command, parameters and data, and how its
// data carry a 13.
struct StoreFrame {
    enum class Kind { Camera, Table, System };
    Kind kind = Kind::System;
    // The camera index, the table frame's number (12: DispTable5 and DispTable6), 0 for the
    // system block.
    int index = 0;
    std::string_view code;
    std::array<std::uint8_t, 2> parameters{};
    Bytes data;
    Escape escape = Escape::ExplicitPair;

    // The block a read brings back to check this frame.
    UnitBlocks block() const;
    // "camera 3", "sequence 2", "display table 1", "display tables 5 and 6", "system block".
    Message name() const;
};

// The camera indices written for a firmware revision: "337" cannot take the block of camera
// index 13 and skips it; every other revision takes all sixteen.
std::vector<int> camerasWritten(const std::string& firmwareRevision);

// Every frame of a whole write, in the order sent: the cameras of the revision, the ten table
// frames, the system frame.
std::vector<StoreFrame> storeFrames(const ConfigImage& image, const std::string& firmwareRevision);

// The frames of a whole write of `image` whose data differ from the same frame of `base`, each
// exactly as the whole write sends it, in the same order.
std::vector<StoreFrame> changedStoreFrames(const ConfigImage& base, const ConfigImage& image,
                                           const std::string& firmwareRevision);

// Camera indices whose blocks differ but that the revision never writes (camera index 13 on
// "337").
std::vector<int> changedCamerasNotWritten(const ConfigImage& base, const ConfigImage& image,
                                          const std::string& firmwareRevision);

// The blocks a list of frames stores.
UnitBlocks blocksOf(const std::vector<StoreFrame>& frames);

// Sends one frame: resync, the address from `shown`, code, parameters as explicit pairs,
// afterParameters (when given), the data with the frame's escape, the terminator.
void sendStoreFrame(UnitCommand& command, const StoreFrame& frame, const UnitAddressSource& shown,
                    const std::function<void()>& afterParameters = {});

} // namespace qorzul
