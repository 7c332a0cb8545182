#pragma once

#include "cli/CliArguments.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/LineRecorder.h"
#include "link/SteadyClock.h"
#include "transfer/SiteTransfers.h"
#include "transfer/TransferResult.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qorzul {

// The commands that talk to the unit: read, write, key and verify. Each returns the exit status.
// A file or a key that cannot be used is refused before the port is opened, so nothing is sent.
class UnitCommands {
public:
    UnitCommands(const CliArguments& arguments, std::ostream& out, std::ostream& err);
    ~UnitCommands();

    // The message for the first key that is not on the remote keyboard; empty when all are.
    std::string checkKeys() const;

    int read();
    int write();
    int key();
    int verify();
    // The commands for a site of units (--units, --from and --to).
    int scan();
    int readEach();
    int writeEach();
    // Asks the unit at the address once and says what the line showed, and on Linux what on the
    // computer takes a serial adapter away. 0 when a unit answered.
    int testLine();

    // With --trace-file: writes what went over the line in this run, with the facts about the
    // port, to the file. Returns the exit status: the command's, or 1 when the file could not be
    // written (the message says why).
    int keepTrace(int status, const std::string& program);

    // For the site commands: opens the line --port names (false: the message was written), and
    // runs job for each address on it with the command line's progress display. The mode's
    // UnitId is the address while its job runs.
    bool openLine() { return open(); }
    SerialLink& link();
    ModeSettings& mode() { return m_mode; }
    const std::string& device() const;
    std::vector<SiteTransfers::UnitResult>
    siteJob(const std::vector<UnitAddress>& addresses,
            const std::function<SiteOutcome(SiteProgress& progress)>& job);

private:
    class Session;

    bool open();
    // Ends the progress display; on failure writes the message.
    bool failed(const TransferResult& result);
    bool readUnit(ConfigImage& image);
    int writeChanges(const std::string& file, const ConfigImage& image);
    int printDifferences(const std::string& file, const ConfigImage& expected,
                         const ConfigImage& held, int blocksChecked);

    // Runs job for each unit of the site in turn, the mode's address set to it, then prints one
    // line a unit with its outcome and time; the exit status, 0 when every unit succeeded.
    class SiteSteps;
    int eachUnit(const std::function<SiteOutcome(SiteProgress& progress)>& job);

    const CliArguments& m_arguments;
    std::ostream& m_out;
    std::ostream& m_err;
    ModeSettings m_mode;
    // --trace-file: the clock the recorder times the bytes by, and the recorder.
    std::unique_ptr<SteadyClock> m_traceClock;
    std::unique_ptr<LineRecorder> m_recorder;
    std::unique_ptr<Session> m_session;
};

} // namespace qorzul
