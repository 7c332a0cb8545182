#include "transfer/WriteConfiguration.h"

#include "transfer/CommandSet.h"
#include "transfer/TransferMessages.h"

#include <array>

namespace qorzul {

namespace {

const std::string kWriteAgainAdvice =
    "The unit holds only part of the configuration: check the cable and the adapter, then "
    "write again.";

constexpr int kDispTable5 = 4; // index of DispTable5 in ConfigImage::DispTable
constexpr int kDispTable7 = 6;

// The table frames in the order they are sent: table number and the tables' bytes.
struct TableFrame {
    std::uint8_t number;
    Bytes data;
};

std::vector<TableFrame> tableFrames(const ConfigImage& image) {
    std::vector<TableFrame> frames;
    for (int t = 0; t < kSeqTableCount; ++t)
        frames.push_back(
            {kSeqTableNumbers[t], Bytes(image.SeqTable[t].begin(), image.SeqTable[t].end())});
    for (int t = 0; t < kDispTable5; ++t)
        frames.push_back(
            {kDispTableNumbers[t], Bytes(image.DispTable[t].begin(), image.DispTable[t].end())});
    TableFrame both{kDoubleTableNumber, {}};
    for (int t : {kDispTable5, kDispTable5 + 1})
        both.data.insert(both.data.end(), image.DispTable[t].begin(), image.DispTable[t].end());
    frames.push_back(both);
    frames.push_back({kDispTableNumbers[kDispTable7], Bytes(image.DispTable[kDispTable7].begin(),
                                                            image.DispTable[kDispTable7].end())});
    return frames;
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
    if (!mode.LinkOpen)
        return TransferResult::Failure(NoPortOpenMessage("nothing was sent to the unit"));
    link.ClearWriteError();
    UnitCommand command(link, mode);
    const auto portFailed = [&link] {
        return TransferResult::Failure(
            PortWriteFailedMessage(link.WriteError(), kWriteAgainAdvice));
    };
    observer.progress(10);

    for (int c : CamerasWritten(mode.FirmwareRevision)) {
        const std::array<std::uint8_t, 2> parameters{kStoreCameraParameter,
                                                     static_cast<std::uint8_t>(c)};
        command.Store(kStoreCameraCode, parameters, image.CamData[c], Escape::SendByte, shown);
        if (link.HasWriteError())
            return portFailed();
    }
    observer.progress(30);

    for (const TableFrame& frame : tableFrames(image)) {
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
