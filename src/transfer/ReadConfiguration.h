#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/SerialLink.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitCommand.h"

namespace qorzul {

// Reads the unit's whole configuration into the image: the sixteen camera blocks (whatever the
// model), the sequence and display tables and the system block, eighteen requests of about
// 2.7 s each. Each request's address is taken from `shown` at that moment.
//
// Progress: 10, 20, 30, 40, 50 (after each four cameras), refresh Cameras, 70, refresh Tables,
// 80, refresh System, 100.
//
// A block lands in the image only when its whole reply arrived; then it is copied straight into
// the tables (no setters, bDataChanged untouched). The read stops at the first block whose reply
// is missing or too short, or when the port fails, with a message naming the block; blocks
// copied before stay, and when some cameras were copied the Cameras refresh point is still
// reported. Without an open port it stops at once.
TransferResult ReadConfiguration(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                                 const UnitAddressSource& shown, TransferObserver& observer);

} // namespace qorzul
