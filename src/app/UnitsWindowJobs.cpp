#include "app/UnitsWindowJobs.h"

#include "app/EditorPages.h"
#include "app/FilePath.h"
#include "app/Prompts.h"
#include "app/UnitTransfers.h"
#include "backups/Backups.h"
#include "files/SettingsFile.h"
#include "image/SystemLayout.h"
#include "link/SerialLink.h"
#include "text/qt/TranslatedText.h"
#include "transfer/TransferDuration.h"

#include <QDir>

#include <algorithm>
#include <numeric>

namespace qorzul {

namespace {

// The outcome's text and a clause for each camera the firmware does not take: "holds it already;
// nothing was sent; camera 14 differs, but a unit with firmware 337 does not take its block".
Message withNotWritten(const Message& text, const ChangePlan& plan, const std::string& revision) {
    std::vector<Message> parts{text};
    for (Message& clause : plan.notWrittenTexts(revision, TextPlace::Inside))
        parts.push_back(std::move(clause));
    return Message::joined(std::move(parts), "; ");
}

// The scan's progress: it tells 0 as it starts and once more after each address it asked.
class ScanProgress : public TransferObserver {
public:
    ScanProgress(SiteView& view, std::size_t addresses, Clock::Duration wait)
        : m_view(view)
        , m_addresses(addresses)
        , m_wait(wait) {}
    void progress(int value) override {
        m_asked += m_started ? 1 : 0;
        m_started = true;
        m_view.progress(value,
                        SiteScan::duration(m_addresses - std::min(m_asked, m_addresses), m_wait));
    }

private:
    SiteView& m_view;
    std::size_t m_addresses = 0;
    Clock::Duration m_wait{};
    std::size_t m_asked = 0;
    bool m_started = false;
};

} // namespace

// The bar of a job on each unit: each unit's share is its planned time on the line, and each of
// its transfers moves the bar through its own part of that share.
class UnitsWindowJobs::Progress : public SiteProgress, public TransferObserver {
public:
    Progress(SiteView& view, Clock::Duration total)
        : m_view(view)
        , m_total(total) {}

    TransferObserver& starting(Step, Clock::Duration length) override {
        m_step = length;
        return *this;
    }
    void ended(const TransferResult&) override {
        m_before += m_step;
        m_step = {};
    }
    void progress(int value) override { show(m_before + m_step * value / 100); }
    // A unit's job ended: the bar stands where its planned time ends, whatever it took.
    void unitEnded(Clock::Duration plannedEnd) {
        m_before = plannedEnd;
        m_step = {};
        show(m_before);
    }

private:
    void show(Clock::Duration at) {
        at = std::min(at, m_total);
        const int value = m_total.count() > 0 ? int(100 * at / m_total) : 100;
        m_view.progress(value, m_total - at);
    }

    SiteView& m_view;
    Clock::Duration m_total{};
    Clock::Duration m_before{};
    Clock::Duration m_step{};
};

UnitsWindowJobs::UnitsWindowJobs(Services services, QWidget& window, QWidget& stopButton)
    : m_services(services)
    , m_line(services.mainTransfers.services())
    , m_window(window)
    , m_stopButton(stopButton) {}

template <typename Run> auto UnitsWindowJobs::run(Run job) {
    m_backupFailure.clear();
    auto result = [&] {
        // As the main window's transfers, in their scope; only the stop button still takes a
        // click.
        const UnitTransfers::Scope scope(m_services.mainTransfers, &m_stopButton);
        m_stopRequested = false;
        return job();
    }();
    // A box shown while input is blocked could not be answered: it comes after the job.
    if (!m_backupFailure.isEmpty())
        m_line.prompts.warning(&m_window, m_backupFailure);
    return result;
}

ScanResult UnitsWindowJobs::scan(const std::vector<UnitAddress>& addresses,
                                 Clock::Duration presenceWait, SiteView& view) {
    return run([&] {
        ScanProgress observer(view, addresses.size(), presenceWait);
        return SiteScan::scan(
            m_line.link, m_line.mode, addresses, presenceWait, observer,
            [&view](const ScanFinding& finding) { view.found(finding); },
            [this] { return m_stopRequested; });
    });
}

std::vector<SiteTransfers::UnitResult> UnitsWindowJobs::readEach(const std::vector<LineUnit>& units,
                                                                 const QString& folder,
                                                                 ReplyWait wait, SiteView& view) {
    const std::vector<Clock::Duration> lengths(units.size(), TransferDuration::read());
    return run([&] {
        return eachUnit(units, lengths, view, [&](const LineUnit& unit, SiteProgress& progress) {
            // The bytes no reply carries keep a new unit's settings of its model.
            ConfigImage image = m_services.pages.factorySettings(unit.model, unit.isNtsc);
            const SiteOutcome read =
                SiteTransfers::read(m_line.link, m_line.mode, image, wait, progress);
            if (!read.ok) {
                forget(unit.address);
                return read;
            }
            m_line.unitHolds.set(m_services.mainTransfers.unitAt(unit.address), image);
            m_services.mainTransfers.checkUnitKnown();
            backUp(image, true, unit.address);
            const QString backup = m_line.backups.lastSaved();
            const std::string name = SiteTransfers::unitFileName(unit.address);
            // The settings file is written whole or not at all, and not through a link that
            // leads out of the folder.
            const FileResult written = writeSettingsFileInFolder(toPath(folder), name, image);
            //: %1 says why the file was not written, %2 where the read is kept.
            if (!written.ok)
                return SiteOutcome{false,
                                   Message(QORZUL_TEXT("UnitsWindowJobs", "read, but %1. %2"),
                                           {written.message, Backups::keptNote(backup)})};
            return SiteOutcome{true,
                               Message(QORZUL_TEXT("UnitsWindowJobs", "read into %1"), {name})};
        });
    });
}

std::vector<SiteTransfers::UnitResult>
UnitsWindowJobs::writeEach(const std::vector<LineUnit>& units, bool verify, ReplyWait wait,
                           SiteView& view) {
    const ConfigImage& image = m_services.image;
    const std::string model = modelOf(image);
    const std::string& revision = m_line.mode.FirmwareRevision;
    // Each unit's plan, made before the first frame: the configuration does not change meanwhile.
    std::vector<ChangePlan> plans;
    std::vector<Clock::Duration> lengths;
    for (const LineUnit& unit : units) {
        const ConfigImage* held =
            m_line.unitHolds.image(m_services.mainTransfers.unitAt(unit.address));
        plans.push_back(unit.model != model ? ChangePlan{}
                        : held              ? ChangePlan::between(*held, image, revision)
                                            : ChangePlan::whole(image, revision));
        lengths.push_back(SiteTransfers::writeDuration(plans.back(), verify));
    }
    return run([&] {
        return eachUnit(units, lengths, view, [&](const LineUnit& unit, SiteProgress& progress) {
            //: %1 and %2 are models: "9VK", "16VK".
            if (unit.model != model)
                return SiteOutcome{false,
                                   Message(QORZUL_TEXT("UnitsWindowJobs",
                                                       "refused: this is the QOR-%1 and the "
                                                       "configuration is for the QOR-%2; nothing "
                                                       "was sent"),
                                           {unit.model, model})};
            const ChangePlan& plan = plans[std::size_t(&unit - units.data())];
            if (plan.empty()) {
                // A camera the firmware does not take may still differ: the unit does not hold
                // the configuration then, and the line says which camera.
                const Message sent =
                    plan.camerasNotWritten.empty()
                        ? QORZUL_TEXT("UnitsWindowJobs",
                                      "holds the configuration already; nothing was sent")
                        : QORZUL_TEXT("UnitsWindowJobs", "nothing was sent");
                return SiteOutcome{true, withNotWritten(sent, plan, revision), true};
            }
            backUp(image, false, unit.address);
            SiteOutcome outcome =
                SiteTransfers::write(m_line.link, m_line.mode, image, plan, verify, wait, progress,
                                     QORZUL_TEXT("UnitsWindowJobs", "the configuration"));
            if (!outcome.ok) {
                // The write or its read-back went wrong: the unit may hold anything now.
                forget(unit.address);
                return outcome;
            }
            // The unit holds what was sent; a block not sent keeps what it held.
            m_line.unitHolds.setWritten(m_services.mainTransfers.unitAt(unit.address), image,
                                        plan.blocks());
            m_services.mainTransfers.checkUnitKnown();
            outcome.text = withNotWritten(outcome.text, plan, revision);
            return outcome;
        });
    });
}

std::vector<SiteTransfers::UnitResult>
UnitsWindowJobs::checkEach(const std::vector<LineUnit>& units,
                           const std::vector<ConfigImage>& expected, std::vector<UnitCheck>& checks,
                           SiteView& view) {
    checks.clear();
    const std::vector<Clock::Duration> lengths(units.size(), TransferDuration::read());
    return run([&] {
        return eachUnit(units, lengths, view, [&](const LineUnit& unit, SiteProgress& progress) {
            ConfigImage held;
            const UnitCheck check =
                SiteCheck::check(m_line.link, m_line.mode,
                                 expected[std::size_t(&unit - units.data())], progress, held);
            if (check.outcome == UnitCheck::Outcome::Holds ||
                check.outcome == UnitCheck::Outcome::Differs) {
                m_line.unitHolds.set(m_services.mainTransfers.unitAt(unit.address), held);
                m_services.mainTransfers.checkUnitKnown();
            }
            // What a changed unit holds is kept, so the change can be looked at and undone.
            if (check.outcome == UnitCheck::Outcome::Differs ||
                check.outcome == UnitCheck::Outcome::OtherModel)
                backUp(held, true, unit.address);
            checks.push_back(check);
            return SiteOutcome{check.outcome == UnitCheck::Outcome::Holds, check.text()};
        });
    });
}

std::vector<SiteTransfers::UnitResult>
UnitsWindowJobs::applyEach(const std::vector<LineUnit>& units, const std::vector<UnitApply>& plans,
                           const std::string& source,
                           const std::function<Message(std::size_t)>& verified, SiteView& view) {
    std::vector<Clock::Duration> lengths;
    for (const UnitApply& apply : plans)
        lengths.push_back(apply.refused ? Clock::Duration{}
                                        : SiteTransfers::writeDuration(apply.plan, true));
    const std::string& revision = m_line.mode.FirmwareRevision;
    return run([&] {
        return eachUnit(units, lengths, view, [&](const LineUnit& unit, SiteProgress& progress) {
            const std::size_t index = std::size_t(&unit - units.data());
            const UnitApply& apply = plans[index];
            //: %1 says why the unit was refused.
            if (apply.refused)
                return SiteOutcome{
                    false,
                    Message(QORZUL_TEXT("UnitsWindowJobs", "refused: %1; nothing was sent to it"),
                            {apply.refusal})};
            if (apply.plan.empty())
                return SiteOutcome{true,
                                   withNotWritten(QORZUL_TEXT("UnitsWindowJobs",
                                                              "holds it already; nothing was sent"),
                                                  apply.plan, revision),
                                   true};
            backUp(apply.target, false, unit.address);
            SiteOutcome outcome =
                SiteTransfers::write(m_line.link, m_line.mode, apply.target, apply.plan, true,
                                     ReplyWait::Quick, progress, source);
            if (!outcome.ok) {
                forget(unit.address);
                return outcome;
            }
            m_line.unitHolds.setWritten(m_services.mainTransfers.unitAt(unit.address), apply.target,
                                        apply.plan.blocks());
            m_services.mainTransfers.checkUnitKnown();
            //: A unit's outcome and the blocks sent: "written and verified (camera 3 and system
            //: block)".
            outcome.text = withNotWritten(Message(QORZUL_TEXT("UnitsWindowJobs", "%1 (%2)"),
                                                  {outcome.text, apply.framesText()}),
                                          apply.plan, revision);
            // Only a unit read back to hold its target has its file updated.
            if (const Message failed = verified(index); !failed.empty())
                return SiteOutcome{
                    false,
                    Message(QORZUL_TEXT("UnitsWindowJobs", "%1, but its file was not updated: %2"),
                            {outcome.text, failed})};
            return outcome;
        });
    });
}

std::vector<SiteTransfers::UnitResult>
UnitsWindowJobs::eachUnit(const std::vector<LineUnit>& units,
                          const std::vector<Clock::Duration>& lengths, SiteView& view,
                          const std::function<SiteOutcome(const LineUnit&, SiteProgress&)>& job) {
    Progress progress(view, std::accumulate(lengths.begin(), lengths.end(), Clock::Duration{}));
    progress.unitEnded({});
    std::vector<UnitAddress> addresses;
    for (const LineUnit& unit : units)
        addresses.push_back(unit.address);
    // The results come in the order of the units, each after its job.
    std::size_t next = 0;
    Clock::Duration plannedEnd{};
    return SiteTransfers::eachUnit(
        m_line.mode, m_line.link.clock(), addresses,
        [&](const UnitAddress& address) {
            view.unitStarting(address);
            return job(units[next], progress);
        },
        [this] { return m_stopRequested; },
        [&](const SiteTransfers::UnitResult& result) {
            plannedEnd += lengths[next++];
            progress.unitEnded(plannedEnd);
            view.unitEnded(result);
        });
}

void UnitsWindowJobs::forget(const UnitAddress& address) {
    m_line.unitHolds.forget(m_services.mainTransfers.unitAt(address));
    m_services.mainTransfers.checkUnitKnown();
}

void UnitsWindowJobs::backUp(const ConfigImage& image, bool upload, const UnitAddress& address) {
    const QString failed = translated(m_line.backups.saveForTransfer(
        image, upload ? Backups::Direction::Upload : Backups::Direction::Download,
        QString::fromStdString(SiteTransfers::addressText(address))));
    if (!failed.isEmpty())
        m_backupFailure = failed;
}

std::string UnitsWindowJobs::modelOf(const ConfigImage& image) {
    return std::string(modelCode(image.SysData[sys::kModel] == sys::kModelNineCamera));
}

} // namespace qorzul
