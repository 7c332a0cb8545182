/*
 * Sends a configuration image to the unit as a run of store frames and reports how far it has got.
 * Both public functions go through sendFrames, which settles the refusals first, then sends frame
 * by frame and stops at the first line error. They differ in where the frames come from and in the
 * callbacks that turn a frame's position into progress. A line failure midway can leave the unit
 * with old and new blocks mixed, so the result, not the last progress figure, tells whether the
 * write is done.
 */
#include "transfer/WriteConfiguration.h"

#include "transfer/EscapePairs.h"
#include "transfer/TransferDuration.h"
#include "transfer/TransferMessages.h"

#include <algorithm>
#include <functional>
#include <span>

namespace qorzul {

namespace {

// Goes with line failures during the frames and after the last one. The refusals before the first
// frame do without it, since the unit is then untouched.
constexpr TextPattern kWriteAgainAdvice =
    QORZUL_TEXT("WriteConfiguration", "The unit holds only part of the configuration: check the "
                                      "cable and the adapter, then write again.");

EscapePair::Block pairBlockOf(StoreFrame::Kind kind) {
    switch (kind) {
    case StoreFrame::Kind::Camera:
        return EscapePair::Block::Camera;
    case StoreFrame::Kind::Table:
        return EscapePair::Block::Table;
    case StoreFrame::Kind::System:
        break;
    }
    return EscapePair::Block::System;
}

// The pairs inside the frames this write sends: a frame not sent does not count.
std::vector<EscapePair> pairsSent(const ConfigImage& image, const std::vector<StoreFrame>& frames) {
    std::vector<EscapePair> pairs = findEscapePairs(image);
    // Block and index must both match, as an index alone does not tell a camera from a table. An
    // empty frame list drops every pair.
    std::erase_if(pairs, [&frames](const EscapePair& pair) {
        return std::none_of(frames.begin(), frames.end(), [&pair](const StoreFrame& frame) {
            return pairBlockOf(frame.kind) == pair.block && frame.index == pair.index;
        });
    });
    return pairs;
}

// Sends the frames in order. afterParameters and afterFrame are told the frame's position.
TransferResult sendFrames(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                          const std::vector<StoreFrame>& frames, const UnitAddressSource& shown,
                          TransferObserver& observer,
                          const std::function<void(std::size_t)>& afterParameters,
                          const std::function<void(std::size_t)>& afterFrame) {
    // Checked before the port: the image cannot be written as it stands, whatever the link.
    if (const std::vector<EscapePair> pairs = pairsSent(image, frames); !pairs.empty())
        return TransferResult::failure(escapePairsMessage(image, pairs));
    if (!mode.LinkOpen)
        return TransferResult::failure(
            noPortOpenMessage(QORZUL_TEXT("WriteConfiguration", "nothing was sent to the unit")));
    if (const auto lost = link.startTransfer(); !lost.empty())
        return TransferResult::failure(lost);
    UnitCommand command(link, mode);
    observer.progress(10);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        observer.blockStarts(frames[i].kind == StoreFrame::Kind::System
                                 ? Message(QORZUL_TEXT("WriteConfiguration", "the system block"))
                                 : frames[i].name());
        bool failedEarly = false;
        sendStoreFrame(command, frames[i], shown, [&] {
            // Asked between the parameters and the data, so a line that has already failed does
            // not move progress on. The value is kept because returning from this lambda does not
            // leave sendFrames; the test after the call does that.
            failedEarly = link.hasWriteError();
            if (!failedEarly)
                afterParameters(i);
        });
        if (failedEarly || link.hasWriteError())
            return TransferResult::failure(lineFailedMessage(link, kWriteAgainAdvice));
        afterFrame(i);
    }
    // The last frame's echo is checked before the write counts as done.
    link.awaitEcho();
    // The observer may already have been told 100 here, since afterFrame ran for the last frame
    // before this check.
    if (link.hasWriteError())
        return TransferResult::failure(lineFailedMessage(link, kWriteAgainAdvice));
    return TransferResult::success();
}

} // namespace

TransferResult writeConfiguration(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                                  const UnitAddressSource& shown, TransferObserver& observer) {
    const std::vector<StoreFrame> frames = storeFrames(image, mode.FirmwareRevision);
    const auto kindOf = [&frames](std::size_t i) { return frames[i].kind; };
    // 30 after the last camera frame, 70 after the last table frame, 80 and 100 on the system
    // frame.
    const auto lastOfKind = [&](std::size_t i) {
        return i + 1 == frames.size() || kindOf(i + 1) != kindOf(i);
    };
    return sendFrames(
        link, mode, image, frames, shown, observer,
        [&](std::size_t i) {
            if (kindOf(i) == StoreFrame::Kind::System)
                observer.progress(80);
        },
        [&](std::size_t i) {
            if (!lastOfKind(i))
                return;
            switch (kindOf(i)) {
            case StoreFrame::Kind::Camera:
                observer.progress(30);
                break;
            case StoreFrame::Kind::Table:
                observer.progress(70);
                break;
            case StoreFrame::Kind::System:
                observer.progress(100);
                break;
            }
        });
}

TransferResult writeFrames(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                           const std::vector<StoreFrame>& frames, const UnitAddressSource& shown,
                           TransferObserver& observer) {
    const Clock::Duration total = TransferDuration::frames(frames);
    Clock::Duration sent{};
    return sendFrames(
        link, mode, image, frames, shown, observer, [](std::size_t) {},
        [&](std::size_t i) {
            sent += TransferDuration::frames(std::span(&frames[i], 1));
            // Two frames of equal time give 55, then 100. The product is taken before the
            // division, as sent / total in whole numbers would stay 0 until the last frame. With
            // no frames this never runs, so an empty list does not divide by zero.
            observer.progress(10 + static_cast<int>(90 * sent / total));
        });
}

} // namespace qorzul
