#pragma once

#include "image/CompareRows.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/SerialLink.h"
#include "text/Message.h"
#include "transfer/SiteTransfers.h"

#include <string>
#include <string_view>
#include <vector>

namespace qorzul {

// What a check of one unit of a site found: whether it still holds what its settings file says.
struct UnitCheck {
    enum class Outcome {
        Holds,         // every setting as its file has it
        Differs,       // read, and some settings differ: rows says which
        OtherModel,    // read, but the unit is another model or video standard than its file
        NoReply,       // nothing answered at the address
        SharedAddress, // two units or more answer at the address
        NotRead,       // the read failed otherwise (the port, the line): message says how
    };
    Outcome outcome = Outcome::NotRead;
    std::vector<CompareRow> rows; // Differs: the settings, ours the file's, theirs the unit's
    Message message;              // NotRead: why; OtherModel: what the unit is

    // Whether the unit was read: the outcome says what it holds, not what the line did.
    bool reachable() const {
        return outcome == Outcome::Holds || outcome == Outcome::Differs ||
               outcome == Outcome::OtherModel;
    }
    // "holds", "differs", "no-reply", "other-model", "shared-address", "not-read".
    std::string_view outcomeName() const;
    // The line a user reads: "holds its configuration", "differs in 2 settings: Camera 3 Title:
    // GATE / DOOR, ...", "no reply".
    Message text() const;
};

// The check of a site: each unit read (quick read) and compared with its settings file through
// the compare rows the program's compare window shows. The unit's clock runs, so it is never a
// difference. The command line and the program both check here.
class SiteCheck {
public:
    // What `held`, read from the unit, shows against `expected`, its settings file.
    static UnitCheck compare(const ConfigImage& expected, const ConfigImage& held);
    // Reads the unit at the mode's UnitId and compares it with `expected`. `held` becomes what
    // it was read to hold (over a copy of expected, so that the bytes no reply carries compare
    // equal). A read that fails otherwise than by silence is told apart by asking the address as
    // a scan does, which names two units answering at once.
    static UnitCheck check(SerialLink& link, ModeSettings& mode, const ConfigImage& expected,
                           SiteProgress& progress, ConfigImage& held);
    // The exit status of a check of these units: 0 all hold their configuration, 1 some differ
    // and all were read, 3 some could not be read.
    static int exitStatus(const std::vector<UnitCheck>& checks);

    // Copies the unit's running clock (time and date) from `from` into `image`.
    static void takeClock(const ConfigImage& from, ConfigImage& image);
    // "16VK" or "9VK", and whether NTSC, as the image's system block says.
    static std::string modelOf(const ConfigImage& image);
    static bool isNtsc(const ConfigImage& image);
};

} // namespace qorzul
