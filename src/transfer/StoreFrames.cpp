/*
 * Turns a configuration image into the list of frames that store it in a unit, and sends such a
 * frame. storeFrames builds the full list, and changedStoreFrames builds it for two images and
 * keeps the frames whose data differ. The firmware revision decides which cameras get a frame, so
 * one revision must be used throughout a comparison. blocksOf sums up what a list of frames
 * touches.
 */
#include "transfer/StoreFrames.h"

#include "transfer/CommandSet.h"
#include "transfer/TableFrame.h"

#include <algorithm>

namespace qorzul {

// A camera frame marks its own camera, while a table frame with any number marks the tables as a
// whole.
UnitBlocks StoreFrame::block() const {
    UnitBlocks block;
    switch (kind) {
    case Kind::Camera:
        block.cameras[index] = true;
        break;
    case Kind::Table:
        block.tables = true;
        break;
    case Kind::System:
        block.system = true;
        break;
    }
    return block;
}

// index counts from 0 but the user's cameras from 1: index 13 is shown as "camera 14".
Message StoreFrame::name() const {
    switch (kind) {
    case Kind::Camera:
        return Message(QORZUL_TEXT("StoreFrames", "camera %1"), {std::to_string(index + 1)});
    case Kind::Table:
        return tableFrameName(static_cast<std::uint8_t>(index));
    case Kind::System:
        break;
    }
    return QORZUL_TEXT("StoreFrames", "system block");
}

// Gives camera indexes, not camera numbers: for revision "337" index 13, shown to users as camera
// 14, is left out. The revision must match exactly; any other text gives every camera.
std::vector<int> camerasWritten(const std::string& firmwareRevision) {
    constexpr int kCameraSkippedBy337 = 13;
    std::vector<int> cameras;
    for (int c = 0; c < kCameraCount; ++c) {
        if (firmwareRevision != "337" || c != kCameraSkippedBy337)
            cameras.push_back(c);
    }
    return cameras;
}

// The order is fixed: cameras by rising index, then the tables, then the system block.
// changedStoreFrames pairs frames by position and depends on it. Camera data carry a different
// escape from table and system data.
std::vector<StoreFrame> storeFrames(const ConfigImage& image, const std::string& firmwareRevision) {
    std::vector<StoreFrame> frames;
    for (int c : camerasWritten(firmwareRevision)) {
        const CameraRecord& record = image.CamData[c];
        frames.push_back({StoreFrame::Kind::Camera,
                          c,
                          kStoreCameraCode,
                          {kStoreCameraParameter, static_cast<std::uint8_t>(c)},
                          Bytes(record.begin(), record.end()),
                          Escape::SendByte});
    }
    for (TableFrame& table : tableFrames(image)) {
        frames.push_back(
            {StoreFrame::Kind::Table,
             table.number,
             table.number == kDoubleTableNumber ? kStoreDoubleTableCode : kStoreTableCode,
             {kStoreTableParameter, table.number},
             std::move(table.data),
             Escape::ExplicitPair});
    }
    frames.push_back({StoreFrame::Kind::System, 0, kStoreSystemCode, kStoreSystemParameters,
                      Bytes(image.SysData.begin(), image.SysData.end()), Escape::ExplicitPair});
    return frames;
}

std::vector<StoreFrame> changedStoreFrames(const ConfigImage& base, const ConfigImage& image,
                                           const std::string& firmwareRevision) {
    // Both lists come from the same revision, so frame i of one is frame i of the other.
    const std::vector<StoreFrame> before = storeFrames(base, firmwareRevision);
    // Not const, unlike before, so that the changed frames can be moved out instead of copied.
    std::vector<StoreFrame> all = storeFrames(image, firmwareRevision);
    std::vector<StoreFrame> frames;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].data != before[i].data)
            frames.push_back(std::move(all[i]));
    return frames;
}

// Names the changes that changedStoreFrames leaves out because their camera has no frame. With
// revision "337", a change to index 13 alone gives {13} here and no frame there.
std::vector<int> changedCamerasNotWritten(const ConfigImage& base, const ConfigImage& image,
                                          const std::string& firmwareRevision) {
    const std::vector<int> written = camerasWritten(firmwareRevision);
    std::vector<int> cameras;
    for (int c = 0; c < kCameraCount; ++c)
        if (base.CamData[c] != image.CamData[c] &&
            std::find(written.begin(), written.end(), c) == written.end())
            cameras.push_back(c);
    return cameras;
}

// Frames that share a block, such as two tables, count once; an empty list leaves the blocks as
// they start.
UnitBlocks blocksOf(const std::vector<StoreFrame>& frames) {
    UnitBlocks blocks;
    for (const StoreFrame& frame : frames)
        blocks |= frame.block();
    return blocks;
}

// The parameters go out as explicit pairs for every kind of frame; only the data follow the
// frame's own escape. afterParameters may be empty; when given, it runs after the parameters are
// handed to command and before the data.
void sendStoreFrame(UnitCommand& command, const StoreFrame& frame, const UnitAddressSource& shown,
                    const std::function<void()>& afterParameters) {
    command.start(frame.code, shown);
    command.sendBytes(frame.parameters, Escape::ExplicitPair);
    if (afterParameters)
        afterParameters();
    command.sendBytes(frame.data, frame.escape);
    command.SendTerminator();
}

} // namespace qorzul
