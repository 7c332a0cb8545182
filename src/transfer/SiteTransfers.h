#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "text/Message.h"
#include "transfer/ChangePlan.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitCommand.h"

#include <functional>
#include <string>
#include <vector>

namespace qorzul {

// How one unit of a site job went.
struct SiteOutcome {
    bool ok = false;
    Message text;             // "written and verified", "not read: No reply from the unit..."
    bool heldAlready = false; // a write found nothing to send: the unit held it already
    TransferResult failure{}; // the transfer that failed, as it ended; ok where none did
};

// What a unit's job shows while it runs: each of its transfers (the read, the write, the
// read-back of the write) asks for its observer as it starts and tells how it ended.
class SiteProgress {
public:
    enum class Step { Read, Write, Verify };
    virtual ~SiteProgress() = default;
    // `length`: the step's time at the line's pace.
    virtual TransferObserver& starting(Step step, Clock::Duration length) = 0;
    virtual void ended(const TransferResult& result) { (void)result; }
};

// A job done to each unit of a site in turn, one unit after the other on the one line: the loop,
// and the read and the write of one unit. qorzul-cli's site commands and the program's "Units on
// the Line" window both run here, so the two do a unit's job alike.
class SiteTransfers {
public:
    struct UnitResult {
        UnitAddress address{};
        bool done = false; // false: the job stopped before this unit
        SiteOutcome outcome;
        Clock::Duration took{};
    };
    using Job = std::function<SiteOutcome(const UnitAddress& address)>;

    // Runs job for each address in turn, the mode's UnitId set to it (and set back after the
    // last). stopRequested is asked between two units only, so that a unit's own transfer is
    // never cut short; the units after a stop come back not done. done is told each unit's result
    // as soon as it is known. Times are taken on `clock`, the link's.
    static std::vector<UnitResult>
    eachUnit(ModeSettings& mode, const Clock& clock, const std::vector<UnitAddress>& addresses,
             const Job& job, const std::function<bool()>& stopRequested = {},
             const std::function<void(const UnitResult&)>& done = {});

    // Reads the whole unit at the mode's UnitId over `image`, which starts as a new unit's
    // settings (the bytes no reply carries keep those).
    static SiteOutcome read(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                            ReplyWait wait, SiteProgress& progress);
    // Writes the plan's frames of `image` to the unit at the mode's UnitId; with `verify` reads
    // back the blocks they store and compares them (`source` names the configuration in the
    // outcome: "the configuration"). `held`, when given, becomes what the unit was read back to
    // hold (left alone without verify or when the read-back failed).
    static SiteOutcome write(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                             const ChangePlan& plan, bool verify, ReplyWait wait,
                             SiteProgress& progress, const Message& source,
                             ConfigImage* held = nullptr);

    // The time a write of the plan takes on the line, with its read-back when verified.
    static Clock::Duration writeDuration(const ChangePlan& plan, bool verify);

    // Each unit's file in the folder of a read of each: "unit-001.txt". A character of the
    // address lists that is no letter or digit ("/", ",", " "...) stands as "_" and its
    // hexadecimal code, so that every address has a name of its own.
    static std::string unitFileName(const UnitAddress& address);
    // "001".
    static std::string addressText(const UnitAddress& address);
};

} // namespace qorzul
