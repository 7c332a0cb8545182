/*
 * Works through a list of unit addresses on one link and turns the result of each transfer into an
 * outcome with a text for the user. The read and the write take no address: they go to
 * mode.UnitId, which eachUnit sets before it calls the job. Each transfer is announced to the
 * progress object before it runs and reported to it afterwards, failed or not. A write may be
 * followed by a read-back, and its outcome is then ok only if no setting differs.
 */
#include "transfer/SiteTransfers.h"

#include "image/NamedSettings.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/TransferDuration.h"
#include "transfer/WriteConfiguration.h"

#include <cctype>
#include <cstdio>

namespace qorzul {

// Gives one result per address in list order, those passed over after a stop included, so result i
// belongs to address i. An address listed twice is run twice.
std::vector<SiteTransfers::UnitResult>
SiteTransfers::eachUnit(ModeSettings& mode, const Clock& clock,
                        const std::vector<UnitAddress>& addresses, const Job& job,
                        const std::function<bool()>& stopRequested,
                        const std::function<void(const UnitResult&)>& done) {
    const UnitAddress kept = mode.UnitId;
    std::vector<UnitResult> results;
    bool stopped = false;
    for (const UnitAddress& address : addresses) {
        UnitResult result{address, false, {}, {}};
        // Before the first unit results is empty, so the first job runs without the question being
        // asked. Once true, stopped stays true and stopRequested is not called again: a stop seen
        // after unit 2 of 5 leaves units 3 to 5 with done false.
        stopped = stopped || (!results.empty() && stopRequested && stopRequested());
        if (!stopped) {
            mode.UnitId = address;
            const Clock::TimePoint started = clock.now();
            result.outcome = job(address);
            result.took = clock.now() - started;
            result.done = true;
        }
        results.push_back(result);
        if (done)
            done(result);
    }
    mode.UnitId = kept;
    return results;
}

SiteOutcome SiteTransfers::read(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                                ReplyWait wait, SiteProgress& progress) {
    const TransferResult result = readConfiguration(
        link, mode, image, {},
        progress.starting(SiteProgress::Step::Read, TransferDuration::read()), wait);
    progress.ended(result);
    if (!result.ok)
        return {false, Message(QORZUL_TEXT("SiteTransfers", "not read: %1"), {result.message}),
                false, result};
    //: A unit's outcome in the list of units: it was read.
    return {true, QORZUL_TEXT("SiteTransfers", "read")};
}

SiteOutcome SiteTransfers::write(SerialLink& link, ModeSettings& mode, const ConfigImage& image,
                                 const ChangePlan& plan, bool verify, ReplyWait wait,
                                 SiteProgress& progress, const Message& source, ConfigImage* held) {
    const TransferResult written =
        writeFrames(link, mode, image, plan.frames, {},
                    progress.starting(SiteProgress::Step::Write, plan.duration()));
    progress.ended(written);
    if (!written.ok)
        return {false, Message(QORZUL_TEXT("SiteTransfers", "not written: %1"), {written.message}),
                false, written};
    if (!verify)
        //: A unit's outcome in the list of units: it was written.
        return {true, QORZUL_TEXT("SiteTransfers", "written")};
    // Read back over a copy of what was written, so that only what the unit holds can differ.
    ConfigImage readBack = image;
    // The blocks that are not read stay equal to image in readBack, so they add no difference to
    // the count below.
    const UnitBlocks blocks = plan.blocks();
    const TransferResult read =
        readBlocks(link, mode, readBack, {},
                   progress.starting(SiteProgress::Step::Verify, TransferDuration::read(blocks)),
                   blocks, wait);
    progress.ended(read);
    if (!read.ok)
        return {
            false,
            Message(QORZUL_TEXT("SiteTransfers", "written, but not read back: %1"), {read.message}),
            false, read};
    // Filled before the comparison, so the caller gets what the unit holds even when the outcome
    // is a mismatch.
    if (held)
        *held = readBack;
    // Both transfers went through here, so failure keeps its default and only ok and the text tell
    // of the mismatch.
    if (const auto differ = NamedSettings::differences(image, readBack).size(); differ > 0)
        return {false, Message(differ == 1
                                   ? QORZUL_TEXT("SiteTransfers",
                                                 "written, but it holds %1 setting other than %2")
                                   : QORZUL_TEXT("SiteTransfers",
                                                 "written, but it holds %1 settings other than %2"),
                               {std::to_string(differ), source})};
    return {true, QORZUL_TEXT("SiteTransfers", "written and verified")};
}

Clock::Duration SiteTransfers::writeDuration(const ChangePlan& plan, bool verify) {
    return plan.duration() + (verify ? TransferDuration::read(plan.blocks()) : Clock::Duration{});
}

std::string SiteTransfers::unitFileName(const UnitAddress& address) {
    std::string name = "unit-";
    for (std::uint8_t c : address) {
        if (std::isalnum(c)) {
            name += char(c);
        } else {
            // Room for "_", two hexadecimal digits and the closing null; a byte never needs more.
            // "0/1" becomes "unit-0_2F1.txt". A "_" in an address is escaped too, as "_5F", so it
            // can't be mistaken for the start of a code.
            char code[4];
            std::snprintf(code, sizeof code, "_%02X", c);
            name += code;
        }
    }
    return name + ".txt";
}

std::string SiteTransfers::addressText(const UnitAddress& address) {
    return std::string(address.begin(), address.end());
}

} // namespace qorzul
