#pragma once

#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitCommand.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// What one address of a scan showed.
struct ScanFinding {
    enum class Kind {
        Unit, // one unit answered: model, video standard and answer start as its system block says
        Shared, // an answer came that no single unit sends: two units may share the address
        Late,   // characters came only after the presence wait: a unit that answers late
    };
    UnitAddress address{};
    Kind kind = Kind::Unit;
    std::string model; // "9VK" or "16VK" (Unit only)
    bool isNtsc = false;
    Clock::Duration answerStart{}; // from the end of the request to the first character
    std::string text;              // what a user is told about this address

    std::string addressText() const { return std::string(address.begin(), address.end()); }
};

struct ScanResult {
    std::vector<ScanFinding> findings; // in the order the addresses were asked
    int asked = 0;                     // addresses asked before the scan ended
    bool stopped = false;              // stopped when asked to, before the last address
    TransferResult result;             // a failure of the port ends the scan
};

// Finds the units on the line: asks each address for its system block, the smallest request,
// and lists who answers. An address is taken as empty when no character comes within the
// presence wait; an address that answers is given the whole reply wait, so its reply is taken
// whole before the next address is asked and no two answers overlap.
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
    // About how long a scan of this many addresses takes when none answers.
    static Clock::Duration duration(std::size_t addresses, Clock::Duration presenceWait);

    // Asks each address in turn; progress runs 0..100 as addresses are done; found is told each
    // finding as it is made. stopRequested is asked between two addresses; an address asked is
    // always taken to its end. The mode's UnitId is left as it was.
    static ScanResult scan(SerialLink& link, ModeSettings& mode,
                           const std::vector<UnitAddress>& addresses, Clock::Duration presenceWait,
                           TransferObserver& observer,
                           const std::function<void(const ScanFinding&)>& found = {},
                           const std::function<bool()>& stopRequested = {});
};

} // namespace qorzul
