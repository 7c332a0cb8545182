#pragma once

#include "backups/Backups.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "transfer/TransferObserver.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitBlocks.h"
#include "transfer/UnitCommand.h"
#include "transfer/UnitHolds.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;

namespace qorzul {

class PcClock;
class Prompts;
class SerialLink;

// What a transfer shows while it runs and after it: the window's progress bar, its status line,
// the pages a read refreshes and the menu items that need a known unit.
class TransferView {
public:
    virtual ~TransferView() = default;
    // The progress bar shows 0 and the pages' clock holds still, until transferEnded.
    virtual void transferStarting() = 0;
    virtual void transferEnded() = 0;
    // 0..100; `doing` says what goes over the line now ("Reading camera 6"; empty before the
    // first block) and `left` about how long the rest takes.
    virtual void progress(int value, const QString& doing, Clock::Duration left) = 0;
    // Blocks read into the image: the pages show them.
    virtual void refresh(RefreshPoint point) = 0;
    virtual void showStatus(const QString& line) = 0;
    // What is known of the unit, or of the last write, changed.
    virtual void unitKnownChanged() = 0;
};

// The transfers with one unit: read, write, the changes-only write and the verify, over the
// port of the mode values, to the unit address the source gives at each frame. It keeps, in the
// store of what each unit holds that the program's windows share, what this unit holds; it keeps
// what was last written to it, a backup of each image read or about to be written, and reports
// through a TransferView; questions and warnings go to `window`.
class UnitTransfers {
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
                  TransferView& view, QWidget& window);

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
    // The tip of the changes-only write while the unit is not known.
    static const QString kUnitUnknownTip;

private:
    class Progress;
    // The pages show the blocks a read puts into the image being edited; not those of a read
    // into another one.
    enum class Pages { Refresh, Keep };
    // What a transfer does to each block ("Reading") and how long it takes at the line's pace.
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
    TransferView& m_view;
    QWidget& m_window;
    bool m_running = false;
    struct LastWrite {
        ConfigImage image;
        UnitBlocks blocks;
    };
    std::optional<LastWrite> m_lastWrite;
};

} // namespace qorzul
