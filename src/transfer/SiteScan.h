#pragma once

#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "text/Message.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitCommand.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// What one address of a scan showed: one unit, or what the line did instead.
struct ScanFinding {
    enum class Kind {
        Unit, // one unit answered: model, video standard and answer start as its system block says
        Shared, // the answers hold what only two units or more answering at once send
        Short,  // an answer too short to hold every position its request reads
        Noise,  // characters no unit at 1200 baud sends: a unit at another line speed, or noise
        Flood,  // something keeps sending on the line and no unit can be heard; the scan ends
        Late,   // characters that came after their wait, from no address that answers in time
    };
    UnitAddress address{};
    Kind kind = Kind::Unit;
    std::string model; // "9VK" or "16VK" (Unit only)
    bool isNtsc = false;
    Clock::Duration answerStart{}; // from the end of the request to the first character
    // Unit only: the characters its system reply held past the last position read.
    std::size_t extraCharacters = 0;
    // Unit only: its answer did not start within the presence wait; it was found when asked again
    // with the whole reply wait.
    bool answersLate = false;
    // What a user is told about this address, as a line of the scan: "005  QOR-16VK  NTSC
    // answered after 120 ms", "the answer from 005 was too short: ...".
    Message text;
    // A fault told as a sentence of its own: "The answer from 005 was too short: ...".
    Message sentence;

    bool isFault() const { return kind != Kind::Unit; }
    std::string addressText() const { return std::string(address.begin(), address.end()); }
};

struct ScanResult {
    std::vector<ScanFinding> findings; // in the order they were made
    int asked = 0;                     // addresses of the list asked before the scan ended
    bool stopped = false;              // stopped when asked to, before the last address
    bool flooded = false;              // ended at a line that never stops sending
    TransferResult result;             // a failure of the port ends the scan

    int units() const;
    // The findings that are no unit: a fault of the line or of a unit.
    int faults() const;
};

// Finds the units on the line. Each address is asked for its system block, the smallest request;
// an address is empty when no character comes within the presence wait. An address that answers
// is given the whole reply wait, so its reply is taken whole before anything else is asked, and
// is then asked for camera 1's block, again with the whole wait.
//
// What a reply holds before its data (positions 1 to 8) is not relied on: units differ there. One
// unit is told by what holds for every unit: its answers start within the wait, its system reply
// holds every position the request reads and names a model, and every reply holds the same count
// of characters past the last position read, so the camera reply is exactly 32 characters longer
// than the system reply. Two units answering at once send both their replies, mixed: the camera
// reply is then 64 characters longer. Anything else is named as what it is: a short reply,
// characters no unit sends, a line that never stops sending.
//
// Characters that come after their wait (an answer too late for the presence wait, found waiting
// before the next request or in the next address's wait) are placed: the line is let go quiet,
// and each address that was asked within the reply wait before they came and showed nothing is
// asked again with the whole reply wait (after the last address the scan waits for that too). One
// that answers is a unit that answers late; where none does, the characters are named as a late
// answer from one of them. Where a reply starts with the request's header, that names the address
// and only it is asked again.
class SiteScan {
public:
    // A unit answers its system request after its answer delay, and the line brings the first
    // character 8.3 ms later; units on the line answer within about 200 ms. 350 ms leaves room for
    // an adapter's latency and keeps a scan of 100 addresses to about a minute (each address
    // takes 210 ms of request and the wait). --wait makes it up to the whole reply wait for units
    // that answer late.
    static constexpr std::chrono::milliseconds kPresenceWait{350};

    // The addresses made of digits from..to (0..999), in order: "000", "001", ...
    static std::vector<UnitAddress> numericRange(int from, int to);
    // Three characters of the address lists; none otherwise.
    static std::optional<UnitAddress> parseAddress(const std::string& text);
    // About how long a scan of this many addresses takes when none answers: each its request and
    // the presence wait, and after the last the rest of the reply wait, for a late answer.
    static Clock::Duration duration(std::size_t addresses, Clock::Duration presenceWait);
    // How long an address where one unit answers takes: its two requests, each with the whole
    // reply wait; and how much longer that is than an empty address.
    static Clock::Duration unitDuration();
    static Clock::Duration unitExtra(Clock::Duration presenceWait);

    // Asks each address in turn; progress runs 0..100 as addresses are done; found is told each
    // finding as it is made. stopRequested is asked between two addresses; an address asked is
    // always taken to its end. A line that never stops sending ends the scan. The mode's UnitId
    // is left as it was.
    static ScanResult scan(SerialLink& link, ModeSettings& mode,
                           const std::vector<UnitAddress>& addresses, Clock::Duration presenceWait,
                           TransferObserver& observer,
                           const std::function<void(const ScanFinding&)>& found = {},
                           const std::function<bool()>& stopRequested = {});
};

} // namespace qorzul
