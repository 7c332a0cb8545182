#include "transfer/WriteConfiguration.h"

#include "transfer/CommandSet.h"
#include "transfer/EscapePairs.h"
#include "transfer/TableFrame.h"
#include "transfer/TransferMessages.h"

#include <algorithm>
#include <array>

namespace qorzul {

namespace {

const std::string kWriteAgainAdvice =
    "The unit holds only part of the configuration: check the cable and the adapter, then "
    "write again.";

// The pairs of the frames this write sends: a camera the revision skips does not count.
std::vector<EscapePair> pairsSent(const ConfigImage& image, const std::vector<int>& cameras) {
    std::vector<EscapePair> pairs = FindEscapePairs(image);
    std::erase_if(pairs, [&cameras](const EscapePair& pair) {
        return pair.block == EscapePair::Block::Camera &&
               std::find(cameras.begin(), cameras.end(), pair.index) == cameras.end();
    });
    return pairs;
}

} // namespace

std::vector<int> CamerasWritten(const std::string& firmwareRevision) {
    constexpr int kCameraSkippedBy337 = 13;
    std::vector<int> cameras;
    for (int c = 0; c < kCameraCount; ++c) {
        if (firmwareRevision != "337" || c != kCameraSkippedBy337)
            cameras.push_back(c);
    }
    return cameras;
}

TransferResult WriteConfiguration(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                                  const UnitAddressSource& shown, TransferObserver& observer) {
    const std::vector<int> cameras = CamerasWritten(mode.FirmwareRevision);
    // Checked before the port: the image cannot be written as it stands, whatever the link.
    if (const std::vector<EscapePair> pairs = pairsSent(image, cameras); !pairs.empty())
        return TransferResult::Failure(EscapePairsMessage(image, pairs));
    if (!mode.LinkOpen)
        return TransferResult::Failure(NoPortOpenMessage("nothing was sent to the unit"));
    if (const std::string lost = link.BeginTransfer(); !lost.empty())
        return TransferResult::Failure(lost);
    UnitCommand command(link, mode);
    const auto portFailed = [&link] {
        return TransferResult::Failure(
            PortWriteFailedMessage(link.WriteError(), kWriteAgainAdvice));
    };
    observer.progress(10);

    for (int c : cameras) {
        const std::array<std::uint8_t, 2> parameters{kStoreCameraParameter,
                                                     static_cast<std::uint8_t>(c)};
        command.Store(kStoreCameraCode, parameters, image.CamData[c], Escape::SendByte, shown);
        if (link.HasWriteError())
            return portFailed();
    }
    observer.progress(30);

    for (const TableFrame& frame : TableFrames(image)) {
        const std::array<std::uint8_t, 2> parameters{kStoreTableParameter, frame.number};
        command.Store(frame.number == kDoubleTableNumber ? kStoreDoubleTableCode : kStoreTableCode,
                      parameters, frame.data, Escape::ExplicitPair, shown);
        if (link.HasWriteError())
            return portFailed();
    }
    observer.progress(70);

    command.Start(kStoreSystemCode, shown);
    command.SendBytes(kStoreSystemParameters, Escape::ExplicitPair);
    if (link.HasWriteError())
        return portFailed();
    observer.progress(80);
    command.SendBytes(image.SysData, Escape::ExplicitPair);
    command.SendTerminator();
    if (link.HasWriteError())
        return portFailed();
    observer.progress(100);
    return TransferResult::Success();
}

} // namespace qorzul
