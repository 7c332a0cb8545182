#pragma once

#include "app/UnitTransfers.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "transfer/SiteApply.h"
#include "transfer/SiteCheck.h"
#include "transfer/SiteScan.h"
#include "transfer/SiteTransfers.h"
#include "transfer/UnitCommand.h"
#include "transfer/UnitHolds.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qorzul {

class EditorPages;

// A unit the scan found, as a job on each unit is given it.
struct LineUnit {
    UnitAddress address{};
    std::string model; // "9VK" or "16VK", as its system block says
    bool isNtsc = false;
};

// What a site job shows while it runs.
class SiteView {
public:
    virtual ~SiteView() = default;
    // 0..100 of the whole job, and about how long the rest takes at the line's pace.
    virtual void progress(int value, Clock::Duration left) = 0;
    // The scan found this at an address.
    virtual void found(const ScanFinding& finding) = 0;
    virtual void unitStarting(const UnitAddress& address) = 0;
    virtual void unitEnded(const SiteTransfers::UnitResult& result) = 0;
};

// The program's jobs on the units of the line: the scan, the read of each unit into a folder and
// the write of the configuration being edited to each unit, over the main window's port. A job
// runs inside its button's command as the main window's transfers do: the windows paint, the
// System page's clock holds still and no input is taken but the job's stop button, which stops
// it between two units. What each unit holds is kept in the store the main window's transfers
// use, so that a unit read or written in either sends only what differs at the next write.
class UnitsWindowJobs {
    Q_DECLARE_TR_FUNCTIONS(UnitsWindowJobs)

public:
    struct Services {
        UnitTransfers& mainTransfers; // its port, mode, dialogs, clock and backups are the jobs'
        EditorPages& pages;
        const ConfigImage& image; // the configuration being edited
        // Opens a unit's settings file as the configuration being edited, makes the unit the one
        // every command goes to and compares the two in the compare window, the unit read first
        // when this run does not know what it holds.
        std::function<void(const QString& file, const UnitAddress& address)> compareUnit;
    };

    UnitsWindowJobs(Services services, QWidget& window, QWidget& stopButton);

    ScanResult scan(const std::vector<UnitAddress>& addresses, Clock::Duration presenceWait,
                    SiteView& view);
    // Each unit into `folder`, one settings file each (SiteTransfers::unitFileName), written whole
    // or not at all, and to the automatic backups.
    std::vector<SiteTransfers::UnitResult> readEach(const std::vector<LineUnit>& units,
                                                    const QString& folder, ReplyWait wait,
                                                    SiteView& view);
    // The configuration to each unit: what differs from what the unit is known to hold, else the
    // whole write; read back when `verify`. A unit of the other model than the configuration's
    // is refused and sent nothing.
    std::vector<SiteTransfers::UnitResult> writeEach(const std::vector<LineUnit>& units,
                                                     bool verify, ReplyWait wait, SiteView& view);

    // Each unit read (quick read) and compared with `expected`, its settings file, one of each
    // unit: `checks` gets each unit's check, in the units' order. What a unit read holds is known
    // afterwards; a unit found changed goes to the automatic backups.
    std::vector<SiteTransfers::UnitResult> checkEach(const std::vector<LineUnit>& units,
                                                     const std::vector<ConfigImage>& expected,
                                                     std::vector<UnitCheck>& checks,
                                                     SiteView& view);

    // Each unit its plan's target (`plans`, one of each unit), read back to prove it: a unit
    // refused is sent nothing. `verified` is told the index of each unit read back to hold its
    // target and says what went wrong keeping it, or nothing.
    std::vector<SiteTransfers::UnitResult>
    applyEach(const std::vector<LineUnit>& units, const std::vector<UnitApply>& plans,
              const std::string& source, const std::function<Message(std::size_t)>& verified,
              SiteView& view);

    // Asked by the stop button: the job ends after the unit (or address) it is at.
    void requestStop() { m_stopRequested = true; }
    bool running() const { return m_services.mainTransfers.running(); }

    // The configuration's own model, "9VK" or "16VK", as its system block says.
    static std::string modelOf(const ConfigImage& image);

private:
    class Progress;
    template <typename Run> auto run(Run job);
    // The unit at `address` may hold anything now.
    void forget(const UnitAddress& address);
    void backUp(const ConfigImage& image, bool upload, const UnitAddress& address);
    std::vector<SiteTransfers::UnitResult>
    eachUnit(const std::vector<LineUnit>& units, const std::vector<Clock::Duration>& lengths,
             SiteView& view, const std::function<SiteOutcome(const LineUnit&, SiteProgress&)>& job);

    Services m_services;
    // The main window's port, mode, dialogs, clock, backups and what each unit holds.
    UnitTransfers::Services m_line;
    QWidget& m_window;
    QWidget& m_stopButton;
    bool m_stopRequested = false;
    QString m_backupFailure; // told once the job has ended
};

} // namespace qorzul
