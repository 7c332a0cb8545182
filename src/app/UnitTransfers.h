#pragma once

#include "app/GuiClock.h"
#include "app/InputBlocker.h"
#include "backups/Backups.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitBlocks.h"
#include "transfer/UnitCommand.h"
#include "transfer/UnitHolds.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;

namespace qorzul {

class PcClock;
class Prompts;
class SerialLink;
class TransferDisplay;

// The transfers with one unit: read, write, the changes-only write and the verify, over the
// port of the mode values, to the unit address the source gives at each frame. It keeps, in the
// store of what each unit holds that the program's windows share, what this unit holds; it keeps
// what was last written to it, a backup of each image read or about to be written, and shows
// them on the window's TransferDisplay; questions and warnings go to `window`.
class UnitTransfers {
    Q_DECLARE_TR_FUNCTIONS(UnitTransfers)

public:
    struct Services {
        SerialLink& link;
        ModeSettings& mode;
        Prompts& prompts;
        const PcClock& pcClock;
        Backups& backups;
        UnitHolds& unitHolds; // what each unit of the line holds, shared with the site jobs
    };

    UnitTransfers(Services services, ConfigImage& image, UnitAddressSource shownAddress,
                  TransferDisplay& display, QWidget& window);

    // Held while a transfer on the line runs, one of these or another window's job: the windows
    // paint and a bar moves, but no input is taken (but by `stillTakesInput`, a job's stop
    // button), so no other transfer starts on the port; the System page's clock does not write
    // the image meanwhile; and running() is true.
    class Scope {
    public:
        explicit Scope(UnitTransfers& transfers, QWidget* stillTakesInput = nullptr);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        InputBlocker m_blocker;
        GuiClock::PaintScope m_painting;
        UnitTransfers& m_transfers;
    };

    // "&Upload": the whole unit into the image. readAt is valid when the read ended well;
    // imageReplaced tells whether the image no longer comes from where it came from.
    struct ReadOutcome {
        bool imageReplaced = false;
        QDateTime readAt;
    };
    ReadOutcome read(ReplyWait wait);
    // "&Download" and "Download &Changes"; true when something was written and the write ended
    // well.
    bool write();
    bool writeChanges();
    // What the unit holds, as far as this run knows; nullptr when it is not known.
    const ConfigImage* heldImage();
    // Reads the whole unit into what it holds, leaving the image being edited as it is; nullptr
    // when the read failed (it said why).
    const ConfigImage* readHeld(ReplyWait wait);
    // "&Verify": reads back the blocks the last write sent and compares them.
    void verify(ReplyWait wait);

    // The unit, its port or the mode changed, or another window's jobs changed what is known:
    // the items that need a known unit are shown again.
    void checkUnitKnown();
    bool unitKnown() const { return m_services.unitHolds.known(currentUnit()); }
    bool hasWritten() const { return m_lastWrite.has_value(); }
    bool running() const { return m_running; }
    // The unit at `address` on the mode's port, as the store of what each unit holds keys it.
    UnitKey unitAt(const UnitAddress& address) const;
    // The port, mode, dialogs, clock, backups and what each unit holds, for another window's jobs
    // on the same line.
    const Services& services() const { return m_services; }
    // The port the transfers use, as the status line names it.
    QString portName() const;
    // "unit 000 over Com1".
    QString unitName() const { return unitAndPort(); }
    // How long a transfer took, as the status line says it: "49 s" from ten seconds on, "1.6 s"
    // below.
    static QString durationText(std::chrono::milliseconds took);
    // The tip of the changes-only write while the unit is not known, in the program's language.
    static QString unitUnknownTip();
    // The same tip in English.
    static const QString kUnitUnknownTip;

private:
    // The pages show the blocks a read puts into the image being edited; not those of a read
    // into another one.
    enum class Pages { Refresh, Keep };
    // What a transfer does to each block ("Reading %1", %1 the block) and how long it takes at
    // the line's pace.
    struct Plan {
        QString doing;
        Clock::Duration length{};
    };
    template <typename Run>
    TransferResult run(Run transfer, const Plan& plan, Pages pages = Pages::Refresh);
    // The unit the next transfer talks to.
    UnitKey currentUnit() const;
    QString unitAndPort() const;
    // The last write: its image and the blocks it sent, for verify.
    void rememberWrite(const UnitBlocks& blocks);
    // The status line after a transfer: what happened, at what time, how long it took.
    struct Start {
        QDateTime at;            // the computer's clock, for the time of day shown
        Clock::TimePoint link{}; // the link's clock, for how long it took
    };
    Start start() const;
    void showLine(const QString& what, const Start& started);
    void failed(const QString& what, const Start& started, const TransferResult& result);
    void backUp(Backups::Direction direction);

    Services m_services;
    ConfigImage& m_image;
    UnitAddressSource m_shownAddress;
    TransferDisplay& m_display;
    QWidget& m_window;
    bool m_running = false;
    struct LastWrite {
        ConfigImage image;
        UnitBlocks blocks;
    };
    std::optional<LastWrite> m_lastWrite;
};

} // namespace qorzul
