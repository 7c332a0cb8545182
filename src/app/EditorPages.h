#pragma once

#include "image/ByteEdit.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "transfer/TransferObserver.h"
#include "transfer/UnitCommand.h"

#include <QObject>
#include <QString>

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
    // and marks the configuration changed. False when no byte changed.
    bool applyBytes(std::span<const ByteEdit> changes, const QString& name);
    // The factory settings of the current model and video standard, with the clock shown.
    ConfigImage factorySettings() const;

    // The unit address as the System page shows it now.
    UnitAddress shownUnitAddress() const;
    // Holds the System page's clock still while the image must not change under a transfer.
    void setClockSuspended(bool suspended);

signals:
    // The operator chose another unit address.
    void unitAddressChanged();

private:
    void applyModelLayout();
    void refreshSystemPage();
    void refreshCameraPages();
    void refreshTablePages();

    ConfigImage& m_image;
    ModeSettings& m_mode;
    QTabWidget* m_tabs = nullptr;
    SystemPage* m_system = nullptr;
    SequencePage* m_sequence = nullptr;
    DisplayPage* m_display = nullptr;
    TimersPage* m_timers = nullptr;
    CameraSetupPage* m_cameraSetup = nullptr;
    CameraZonesPage* m_cameraZones = nullptr;
};

} // namespace qorzul
