#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/SerialLink.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitBlocks.h"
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
// reported. Without an open port it stops at once. It also stops, the same way, where the unit
// shows that it sends characters late: characters that come after a reply was taken and before
// the next request is sent, or a reply holding another number of characters past its last
// position than the first reply of the read.
//
// With ReplyWait::Quick the first request waits the full time, and each later one only until its
// reply holds as many characters past its last position as the first reply did; the bytes taken
// into the image are the same, or the read stops as above.
TransferResult readConfiguration(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                                 const UnitAddressSource& shown, TransferObserver& observer,
                                 ReplyWait wait = ReplyWait::Standard);

// Reads only the chosen blocks into the image, cameras first, then the tables, then the system
// block, with the same copies and checks as the whole read, for checking what a write stored.
// Progress runs from 10 to 100 in equal steps, one a block; no refresh points are reported.
TransferResult readBlocks(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                          const UnitAddressSource& shown, TransferObserver& observer,
                          const UnitBlocks& blocks, ReplyWait wait = ReplyWait::Standard);

} // namespace qorzul
