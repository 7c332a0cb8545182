#include "app/UnitTransfers.h"

#include "app/Prompts.h"
#include "app/TransferDisplay.h"
#include "link/PortNames.h"
#include "link/SerialLink.h"
#include "pages/PcClock.h"
#include "text/qt/TranslatedText.h"
#include "transfer/ChangePlan.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/TransferDuration.h"
#include "transfer/VerifyOutcome.h"
#include "transfer/WriteConfiguration.h"

#include <QCoreApplication>

namespace qorzul {

namespace {

const char* const kUnitUnknown = QT_TRANSLATE_NOOP(
    "UnitTransfers", "What this unit holds is not known: read it (Upload) or write it (Download) "
                     "first, here or in Units on the Line, on this port and in this mode; a failed "
                     "transfer forgets it.");

QString addressText(const UnitAddress& id) {
    return QString::fromLatin1(reinterpret_cast<const char*>(id.data()), int(id.size()));
}

} // namespace

QString UnitTransfers::durationText(std::chrono::milliseconds took) {
    using namespace std::chrono;
    if (took >= seconds(10))
        //: A duration in seconds, as "49 s".
        return tr("%1 s").arg(duration_cast<seconds>(took + milliseconds(500)).count());
    //: A duration in seconds with one decimal, as "1.6 s".
    return tr("%1 s").arg(duration<double>(took).count(), 0, 'f', 1);
}

const QString UnitTransfers::kUnitUnknownTip = QString::fromUtf8(kUnitUnknown);

QString UnitTransfers::unitUnknownTip() {
    return QCoreApplication::translate("UnitTransfers", kUnitUnknown);
}

UnitTransfers::UnitTransfers(Services services, ConfigImage& image, UnitAddressSource shownAddress,
                             TransferDisplay& display, QWidget& window)
    : m_services(services)
    , m_image(image)
    , m_shownAddress(std::move(shownAddress))
    , m_display(display)
    , m_window(window) {}

UnitTransfers::Scope::Scope(UnitTransfers& transfers, QWidget* stillTakesInput)
    : m_blocker(stillTakesInput)
    , m_painting(transfers.m_services.link.clock())
    , m_transfers(transfers) {
    m_transfers.m_running = true;
    m_transfers.m_display.holdPages(true);
}

UnitTransfers::Scope::~Scope() {
    m_transfers.m_display.holdPages(false);
    m_transfers.m_running = false;
}

template <typename Run>
TransferResult UnitTransfers::run(Run transfer, const Plan& plan, Pages pages) {
    // The transfer runs inside its menu command: the window paints and the bar moves, but no
    // input is taken and the System page's clock does not write the image meanwhile.
    const Scope scope(*this);
    m_display.transferStarting(plan.doing, plan.length, m_services.link.clock(),
                               pages == Pages::Refresh);
    const TransferResult result = transfer(static_cast<TransferObserver&>(m_display));
    m_display.transferEnded();
    return result;
}

void UnitTransfers::backUp(Backups::Direction direction) {
    const QString failed = translated(m_services.backups.saveForTransfer(
        m_image, direction, addressText(m_services.mode.UnitId)));
    if (!failed.isEmpty())
        m_services.prompts.warning(&m_window, failed);
}

UnitTransfers::ReadOutcome UnitTransfers::read(ReplyWait wait) {
    const ConfigImage before = m_image;
    const Start started = start();
    const TransferResult result = run(
        [this, wait](TransferObserver& observer) {
            return readConfiguration(m_services.link, m_services.mode, m_image, m_shownAddress,
                                     observer, wait);
        },
        //: %1 is the block going over the line, as "camera 6" or "the system block".
        {tr("Reading %1"), TransferDuration::read()});
    // The image no longer comes from the file it was opened from.
    ReadOutcome outcome;
    if (result.ok || !m_image.sameTables(before))
        outcome = {true, result.ok ? started.at : QDateTime()};
    if (!result.ok) {
        failed(tr("Read from %1 failed").arg(unitAndPort()), started, result);
        return outcome;
    }
    m_services.unitHolds.set(currentUnit(), m_image);
    checkUnitKnown();
    //: %1 is the unit and its port, as "unit 000 over Com1".
    showLine(tr("Read %1").arg(unitAndPort()), started);
    backUp(Backups::Direction::Upload);
    return outcome;
}

const ConfigImage* UnitTransfers::heldImage() {
    checkUnitKnown();
    return m_services.unitHolds.image(currentUnit());
}

const ConfigImage* UnitTransfers::readHeld(ReplyWait wait) {
    ConfigImage held = m_image;
    const Start started = start();
    const TransferResult result = run(
        [&](TransferObserver& observer) {
            return readConfiguration(m_services.link, m_services.mode, held, m_shownAddress,
                                     observer, wait);
        },
        {tr("Reading %1"), TransferDuration::read()}, Pages::Keep);
    if (!result.ok) {
        failed(tr("Read from %1 failed").arg(unitAndPort()), started, result);
        return nullptr;
    }
    m_services.unitHolds.set(currentUnit(), held);
    checkUnitKnown();
    showLine(tr("Read %1 to compare").arg(unitAndPort()), started);
    return heldImage();
}

bool UnitTransfers::write() {
    backUp(Backups::Direction::Download);
    checkUnitKnown();
    const Start started = start();
    const TransferResult result = run(
        [this](TransferObserver& observer) {
            return writeConfiguration(m_services.link, m_services.mode, m_image, m_shownAddress,
                                      observer);
        },
        {tr("Writing %1"), TransferDuration::write(m_image, m_services.mode.FirmwareRevision)});
    if (!result.ok) {
        failed(tr("Write to %1 failed").arg(unitAndPort()), started, result);
        return false;
    }
    rememberWrite(ChangePlan::whole(m_image, m_services.mode.FirmwareRevision).blocks());
    showLine(tr("Wrote the whole configuration to %1").arg(unitAndPort()), started);
    return true;
}

bool UnitTransfers::writeChanges() {
    checkUnitKnown();
    const ConfigImage* held = m_services.unitHolds.image(currentUnit());
    if (!held) {
        m_services.prompts.warning(&m_window, unitUnknownTip());
        return false;
    }
    const std::string& revision = m_services.mode.FirmwareRevision;
    const ChangePlan plan = ChangePlan::between(*held, m_image, revision);
    QString notWritten;
    for (const Message& text : plan.notWrittenTexts(revision, TextPlace::Start))
        //: %1 is a camera the unit's firmware does not take, as "Camera 14 differs, but a unit
        //: with firmware 337 does not take its block".
        notWritten += QLatin1Char('\n') + tr("%1: it was not written.").arg(translated(text));
    if (plan.empty()) {
        //: %1 is the unit and its port, %2 the time of day.
        m_display.showStatus(tr("Nothing differs from what %1 holds; nothing was sent (%2)")
                                 .arg(unitAndPort(), start().at.toString(QStringLiteral("HH:mm"))));
        m_services.prompts.ask(&m_window, tr("Download Changes"),
                               tr("Nothing differs from what the unit holds; nothing was sent.") +
                                   notWritten,
                               Prompts::Buttons::Ok);
        return false;
    }
    backUp(Backups::Direction::Download);
    const Start started = start();
    const TransferResult result = run(
        [this, &plan](TransferObserver& observer) {
            return writeFrames(m_services.link, m_services.mode, m_image, plan.frames,
                               m_shownAddress, observer);
        },
        {tr("Writing %1"), plan.duration()});
    if (!result.ok) {
        failed(tr("Write to %1 failed").arg(unitAndPort()), started, result);
        return false;
    }
    const UnitBlocks blocks = plan.blocks();
    const QString what = translated(blocks.text(TextPlace::Start));
    rememberWrite(blocks);
    //: %1 is what was written, as "cameras 3 and 5 and the tables"; %2 the unit and its port.
    showLine(tr("Wrote %1 to %2").arg(translated(blocks.text(TextPlace::Inside)), unitAndPort()),
             started);
    //: %1 is one block, as "Camera 3" or "The system block".
    const QString one = tr("%1 was written.");
    //: %1 is several blocks, as "Cameras 3 and 5, the tables and the system block".
    const QString several = tr("%1 were written.");
    m_services.prompts.ask(&m_window, tr("Download Changes"),
                           (blocks.count() == 1 ? one : several).arg(what) + notWritten,
                           Prompts::Buttons::Ok);
    return true;
}

void UnitTransfers::rememberWrite(const UnitBlocks& blocks) {
    // The unit now holds what was sent.
    m_services.unitHolds.setWritten(currentUnit(), m_image, blocks);
    m_lastWrite = LastWrite{m_image, blocks};
    checkUnitKnown();
}

void UnitTransfers::verify(ReplyWait wait) {
    checkUnitKnown();
    if (!m_lastWrite) {
        m_services.prompts.warning(
            &m_window, tr("Nothing was written to the unit in this run, so there is nothing to "
                          "verify: use &Download or Download &Changes first."));
        return;
    }
    // Read over a copy of what was written, so that only what the unit holds can differ; the
    // image is not touched.
    const LastWrite written = *m_lastWrite;
    ConfigImage held = written.image;
    const Start started = start();
    const TransferResult result = run(
        [&](TransferObserver& observer) {
            return readBlocks(m_services.link, m_services.mode, held, m_shownAddress, observer,
                              written.blocks, wait);
        },
        {tr("Reading back %1"), TransferDuration::read(written.blocks)});
    if (!result.ok) {
        failed(tr("Verify of %1 failed").arg(unitAndPort()), started, result);
        return;
    }
    const VerifyOutcome outcome =
        VerifyOutcome::compare(written.image, held, written.blocks.count());
    if (outcome.holds()) {
        showLine(tr("Verify: the unit holds what was written"), started);
    } else {
        // The unit is not what the write left: what it holds now is not known.
        m_services.unitHolds.forget(currentUnit());
        checkUnitKnown();
        const auto count = outcome.differences.size();
        showLine(count == 1 ? tr("Verify: the unit differs in 1 setting")
                            : tr("Verify: the unit differs in %1 settings").arg(count),
                 started);
    }
    m_services.prompts.ask(&m_window, tr("Verify"), translated(outcome.text()),
                           Prompts::Buttons::Ok);
}

QString UnitTransfers::portName() const {
    return QString::fromStdString(
        currentPortName(m_services.mode.PortNumber, m_services.mode.PortDevice));
}

UnitKey UnitTransfers::currentUnit() const {
    return unitAt(m_shownAddress());
}

UnitKey UnitTransfers::unitAt(const UnitAddress& address) const {
    ModeSettings mode = m_services.mode;
    mode.UnitId = address;
    return UnitKey::of(mode, mode.LinkOpen ? mode.PortDevice : "");
}

void UnitTransfers::checkUnitKnown() {
    m_display.unitKnownChanged();
}

QString UnitTransfers::unitAndPort() const {
    //: %1 is the unit address, as "000"; %2 the port, as "Com1".
    return tr("unit %1 over %2").arg(addressText(m_shownAddress()), portName());
}

UnitTransfers::Start UnitTransfers::start() const {
    return {m_services.pcClock.currentDateTime(), m_services.link.clock().now()};
}

void UnitTransfers::showLine(const QString& what, const Start& started) {
    // Timed on the link's clock, which the transfer's pauses run on.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_services.link.clock().now() - started.link);
    //: %1 is what was done, as "Read unit 000 over Com1"; %2 the time of day; %3 how long it
    //: took, as "49 s".
    m_display.showStatus(
        tr("%1 at %2 in %3")
            .arg(what, started.at.toString(QStringLiteral("HH:mm")), durationText(took)));
}

void UnitTransfers::failed(const QString& what, const Start& started,
                           const TransferResult& result) {
    // The transfer stopped halfway: the unit may hold anything now.
    m_services.unitHolds.forget(currentUnit());
    checkUnitKnown();
    showLine(what, started);
    m_services.prompts.warning(&m_window, translated(result.message));
}

} // namespace qorzul
