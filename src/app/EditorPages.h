#pragma once

#include "image/ByteEdit.h"
#include "image/ConfigImage.h"
#include "image/EditHistory.h"
#include "image/ModeSettings.h"
#include "transfer/TransferObserver.h"
#include "transfer/UnitCommand.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <span>

class QTabWidget;

namespace qorzul {

class CameraSetupPage;
class CameraZonesPage;
class DisplayPage;
class PcClock;
class SequencePage;
class SystemPage;
class TimersPage;

// The six editor pages on their tab control, over one image: the steps a page runs on another
// (the System page's on the Digital Display and Timers pages, the camera setup page's on the
// zones page), the load sequence and the order in which the pages show a replaced image.
class EditorPages : public QObject {
    Q_OBJECT

public:
    EditorPages(ConfigImage& image, ModeSettings& mode, const PcClock& pcClock,
                QObject* parent = nullptr);

    // The tab control, for the window to place; it becomes the window's child.
    QTabWidget* tabs() const { return m_tabs; }
    // Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one
    // before (round from the last to the first), from anywhere in `window`: the control with
    // the focus, a list among them, takes none of these keys.
    void addPageKeys(QWidget& window);

    // The load sequence, run once when the window is created: unit address "000", the model's
    // layout, the PC clock, a new unit's settings, then the System page's refresh. Leaves the
    // image unchanged in the operator's eyes (bDataChanged clear).
    void Load();
    void LoadFactoryDefaults();

    // Shows the blocks a read has put into the image, at the point it reports.
    void refresh(RefreshPoint point);
    // Shows an image opened from a file: tables, system, cameras.
    void refreshAfterOpen();

    // Stores the bytes of a change that is not made on a page (a value taken over from another
    // configuration), as one step named `name` ("Take Camera 3 Title"), shows it on the pages
    // where it changed and marks the configuration changed. False when no byte changed.
    bool applyBytes(std::span<const ByteEdit> changes, const QString& name);
    // The factory settings of the current model and video standard, or of the ones given, with
    // the clock shown.
    ConfigImage factorySettings() const;
    ConfigImage factorySettings(const std::string& modelCode, bool isNtsc) const;

    // The unit address as the System page shows it now.
    UnitAddress shownUnitAddress() const;
    // Chooses the address in the System page's three lists, as the operator would.
    void chooseUnitAddress(const UnitAddress& address);
    // Holds the System page's clock still while the image must not change under a transfer.
    void setClockSuspended(bool suspended);

    // ---- undo and redo -------------------------------------------------------------------
    // Each edit the operator makes on the pages is one step of bytes; typing in one text box is
    // one step until the box loses focus. Opening a file, a read and the factory settings start
    // a new history; what the unit holds is no part of it.
    void startHistory();
    // Makes the edits not yet recorded a step (they are recorded when the event that made them
    // ends; commands that look at the history call this first).
    void recordEdits();
    // Changes the image by `edit` as one step named `name`, shows the pages again where it
    // changed (as undo shows a step) and returns whether anything changed. For windows outside
    // the pages ("Take This Value").
    bool applyStep(const QString& name, const std::function<void(ConfigImage&)>& edit);
    void undo();
    void redo();
    // "Camera 3 Title", or empty when there is nothing to undo / redo.
    QString undoName() const;
    QString redoName() const;
    // The image as it stands was saved.
    void markSaved();

signals:
    // The operator chose another unit address.
    void unitAddressChanged();
    // The steps to undo or redo changed, or whether undo leads back to the saved state.
    void historyChanged();

private:
    void applyModelLayout();
    void refreshSystemPage();
    void refreshCameraPages();
    void refreshTablePages();
    // `typingIn`: the text box the keys went to, or nothing.
    void scheduleRecord(QObject* typingIn);
    void showPlace(const EditPlace& place);
    void moveInHistory(const EditHistory::Step* step);

    ConfigImage& m_image;
    ModeSettings& m_mode;
    QTabWidget* m_tabs = nullptr;
    SystemPage* m_system = nullptr;
    SequencePage* m_sequence = nullptr;
    DisplayPage* m_display = nullptr;
    TimersPage* m_timers = nullptr;
    CameraSetupPage* m_cameraSetup = nullptr;
    CameraZonesPage* m_cameraZones = nullptr;

    EditHistory m_history;
    bool m_recordPending = false;
    QPointer<QObject> m_pendingTyping;
    bool m_transferRunning = false;
    // The text box whose typing the last step holds, while it keeps the focus.
    QPointer<QObject> m_typingIn;
};

} // namespace qorzul
