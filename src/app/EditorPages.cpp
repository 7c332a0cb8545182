#include "app/EditorPages.h"

#include "image/FactoryDefaults.h"
#include "pages/CameraSetupPage.h"
#include "pages/CameraZonesPage.h"
#include "pages/DisplayPage.h"
#include "pages/SequencePage.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"

#include <QTabWidget>

namespace qorzul {

EditorPages::EditorPages(ConfigImage& image, ModeSettings& mode, const PcClock& pcClock,
                         QObject* parent)
    : QObject(parent)
    , m_image(image)
    , m_mode(mode) {
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));

    // The System page's refresh also fills the Digital Display page's dwell time and picture
    // adjustments and shows timer 1 of both timer sets again, each at its point of the order.
    m_system = new SystemPage(
        image, mode, pcClock,
        {
            .showDwellTime = [this] { m_display->ShowDwellTime(); },
            .restartTimerNumbers = [this] { m_timers->restartTimerNumbers(); },
            .showPictureAdjustments = [this] { m_display->ShowPictureAdjustments(); },
        });
    m_sequence = new SequencePage(image, mode);
    m_display = new DisplayPage(image, mode);
    m_timers = new TimersPage(image, mode);
    // The zones page has no selector: it shows the camera the setup page shows.
    m_cameraZones = new CameraZonesPage(image, mode);
    m_cameraSetup = new CameraSetupPage(
        image, mode,
        {
            .showZones = [this](int camera) { m_cameraZones->RefreshZoneGrids(camera); },
            .clearZones = [this] { m_cameraZones->clearCamera(); },
        });

    const std::pair<QWidget*, const char*> tabs[] = {
        {m_system, "Frame1"}, {m_sequence, "Frame2"},    {m_display, "Frame3"},
        {m_timers, "Frame5"}, {m_cameraSetup, "Frame8"}, {m_cameraZones, "Frame9"},
    };
    const QString captions[] = {
        QStringLiteral("System"),          QStringLiteral("Sequence"),
        QStringLiteral("Digital Display"), QStringLiteral("Timers"),
        QStringLiteral("Camera : Setup"),  QStringLiteral("Camera : Zones"),
    };
    for (int i = 0; i < 6; ++i) {
        tabs[i].first->setObjectName(QString::fromLatin1(tabs[i].second));
        m_tabs->addTab(tabs[i].first, captions[i]);
    }
    connect(m_system, &SystemPage::unitAddressChanged, this, &EditorPages::unitAddressChanged);
}

void EditorPages::Load() {
    m_system->resetUnitId();
    applyModelLayout();
    m_system->CopyPcClock();
    LoadFactoryDefaults();
    refreshSystemPage();
    m_image.bDataChanged = false;
}

void EditorPages::applyModelLayout() {
    const bool nine = isNineCameraModel(m_mode);
    m_system->applyModelLayout(nine);
    m_sequence->applyModelLayout(nine);
    m_display->applyModelLayout(nine);
}

void EditorPages::LoadFactoryDefaults() {
    const bool nine = isNineCameraModel(m_mode);

    m_cameraSetup->fillCameraList(nine);
    for (int c = 0; c < kCameraCount; ++c)
        m_image.CamData[std::size_t(c)] = defaultCameraRecord(c);
    m_cameraSetup->selectCamera(0);

    // The camera page's own handlers store these; with the records above they change nothing.
    m_cameraSetup->chooseFactoryDefaults();

    m_display->selectDisplayMode(DisplayPage::Quad);

    m_sequence->chooseStepsInOrder();

    m_image.SeqTable = defaultSeqTables();
    m_image.DispTable = defaultDispTables();

    m_display->selectDisplayMode(DisplayPage::Quad);
    m_display->selectDisplayPage(1);
    m_display->RefreshDisplayPage(1);

    m_image.SysData = defaultSysData(m_mode.ModelCode, m_mode.IsNtsc, m_system->shownClockFields());
}

void EditorPages::refresh(RefreshPoint point) {
    switch (point) {
    case RefreshPoint::Cameras:
        refreshCameraPages();
        break;
    case RefreshPoint::Tables:
        refreshTablePages();
        break;
    case RefreshPoint::System:
        refreshSystemPage();
        break;
    }
}

void EditorPages::refreshSystemPage() {
    m_system->RefreshSystemPage();
}

// Each page shows the replaced image through its own selectors, moved away and back.
void EditorPages::refreshCameraPages() {
    m_cameraSetup->reselectCamera();
}

void EditorPages::refreshTablePages() {
    m_display->restartModeAndPage();
    m_sequence->restartSequenceNumber();
}

void EditorPages::refreshAfterOpen() {
    refreshTablePages();
    refreshSystemPage();
    refreshCameraPages();
}

bool EditorPages::applyBytes(std::span<const ByteEdit> changes, const QString& name) {
    // One step: the name is what undoing it will be called.
    static_cast<void>(name);
    if (!ByteEdit::applyAll(changes, m_image))
        return false;
    m_image.bDataChanged = true;
    refreshAfterOpen();
    return true;
}

ConfigImage EditorPages::factorySettings() const {
    return factoryDefaultsImage(m_mode.ModelCode, m_mode.IsNtsc, m_system->shownClockFields());
}

UnitAddress EditorPages::shownUnitAddress() const {
    return m_system->shownUnitAddress();
}

void EditorPages::setClockSuspended(bool suspended) {
    m_system->setClockSuspended(suspended);
}

} // namespace qorzul
