#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/SerialLink.h"
#include "transfer/StoreFrames.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitCommand.h"

#include <vector>

namespace qorzul {

// Stores the whole image in the unit: the camera blocks (camerasWritten), the ten table frames
// (tables 12 and 13 in one), and the system block, about 31 s at the line's pace. Each frame's
// address is taken from `shown` at that moment. Nothing is read back and the image is not
// changed.
//
// Progress: 10, 30 after the cameras, 70 after the tables, 80 between the system frame's
// parameters and its data, 100.
//
// An image holding a 254 followed by a 2 inside a frame it would send (findEscapePairs) is
// refused before anything is sent, with escapePairsMessage. Without an open port it stops at once;
// when the port stops taking bytes it stops with the port's reason.
TransferResult writeConfiguration(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                                  const UnitAddressSource& shown, TransferObserver& observer);

// Stores only the given frames (changedStoreFrames), each sent exactly as the whole write sends
// it, with the same refusal and failures; the 254-2 check looks at these frames alone.
// Progress: 10, then after each frame the share of the frames' time sent, up to 100.
TransferResult writeFrames(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                           const std::vector<StoreFrame>& frames, const UnitAddressSource& shown,
                           TransferObserver& observer);

} // namespace qorzul
