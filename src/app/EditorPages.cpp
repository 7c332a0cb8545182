#include "app/EditorPages.h"

#include "image/FactoryDefaults.h"
#include "pages/CameraSetupPage.h"
#include "pages/CameraZonesPage.h"
#include "pages/DisplayPage.h"
#include "pages/SequencePage.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"
#include "text/qt/TranslatedText.h"

#include <QApplication>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>

namespace qorzul {

EditorPages::EditorPages(ConfigImage& image, ModeSettings& mode, const PcClock& pcClock,
                         QObject* parent)
    : QObject(parent)
    , m_image(image)
    , m_mode(mode) {
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // Every tab's caption shows whole: the window is never narrower than the six tabs.
    m_tabs->setUsesScrollButtons(false);

    m_system = new SystemPage(image, mode, pcClock);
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
        tr("System"), tr("Sequence"),       tr("Digital Display"),
        tr("Timers"), tr("Camera : Setup"), tr("Camera : Zones"),
    };
    for (int i = 0; i < 6; ++i) {
        tabs[i].first->setObjectName(QString::fromLatin1(tabs[i].second));
        m_tabs->addTab(tabs[i].first, captions[i]);
    }
    connect(m_system, &SystemPage::unitAddressChanged, this, &EditorPages::unitAddressChanged);

    // The clock's copy is not the operator's edit: it is taken into the history's starting point.
    connect(m_system, &SystemPage::clockCopyStarts, this, &EditorPages::recordEdits);
    connect(m_system, &SystemPage::clockCopied, this, [this] {
        m_history.absorb(m_image);
        // Undo no longer leads back to the saved state.
        emit historyChanged();
    });
    // Each store of the operator's change on a page is recorded, as one step, once the event that
    // made it has been handled. Typing in a text box adds to one step until the focus leaves it.
    for (PageBase* page : std::initializer_list<PageBase*>{m_system, m_sequence, m_display,
                                                           m_timers, m_cameraSetup, m_cameraZones})
        connect(page, &PageBase::stored, this, [this](QWidget* control) {
            auto* box = qobject_cast<QLineEdit*>(control);
            scheduleRecord(box && !box->isReadOnly() ? box : nullptr);
        });
    connect(qApp, &QApplication::focusChanged, this, [this] { m_typingIn = nullptr; });
}

void EditorPages::addPageKeys(QWidget& window) {
    const auto add = [&](QKeyCombination key, int step) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = m_tabs->count();
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
        });
    };
    add(Qt::CTRL | Qt::Key_Tab, 1);
    add(Qt::CTRL | Qt::Key_PageDown, 1);
    // Shift+Tab comes as Backtab; the shortcut matches it either way.
    add(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
    add(Qt::CTRL | Qt::Key_PageUp, -1);
}

void EditorPages::Load() {
    m_system->resetUnitId();
    applyModelLayout();
    m_system->CopyPcClock();
    LoadFactoryDefaults();
    refreshSystemPage();
    m_image.bDataChanged = false;
    startHistory();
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

// The system block is shown on the System page, in the Digital Display page's dwell time and
// picture adjustments and on the Timers page.
void EditorPages::refreshSystemPage() {
    m_system->RefreshSystemPage();
    m_display->showDwellTime();
    m_timers->showImage();
    m_display->showPictureAdjustments();
}

void EditorPages::refreshCameraPages() {
    m_cameraSetup->showImage();
}

void EditorPages::refreshTablePages() {
    m_display->showImage();
    m_sequence->showImage();
}

void EditorPages::refreshAfterOpen() {
    refreshTablePages();
    refreshSystemPage();
    refreshCameraPages();
}

bool EditorPages::applyBytes(std::span<const ByteEdit> changes, const QString& name) {
    return applyStep(name, [changes](ConfigImage& image) { ByteEdit::applyAll(changes, image); });
}

ConfigImage EditorPages::factorySettings() const {
    return factorySettings(m_mode.ModelCode, m_mode.IsNtsc);
}

ConfigImage EditorPages::factorySettings(const std::string& modelCode, bool isNtsc) const {
    return factoryDefaultsImage(modelCode, isNtsc, m_system->shownClockFields());
}

UnitAddress EditorPages::shownUnitAddress() const {
    return m_system->shownUnitAddress();
}

void EditorPages::chooseUnitAddress(const UnitAddress& address) {
    m_system->chooseUnitId(address);
}

void EditorPages::setClockSuspended(bool suspended) {
    m_system->setClockSuspended(suspended);
    // A transfer's stores into the image are no edits; the history starts again after a read.
    m_transferRunning = suspended;
}

// ---- undo and redo -----------------------------------------------------------------------

// The stores of one event become one step once the event has been handled.
void EditorPages::scheduleRecord(QObject* typingIn) {
    if (typingIn)
        m_pendingTyping = typingIn;
    if (m_recordPending)
        return;
    m_recordPending = true;
    QMetaObject::invokeMethod(this, &EditorPages::recordEdits, Qt::QueuedConnection);
}

void EditorPages::recordEdits() {
    QObject* box = m_pendingTyping;
    m_recordPending = false;
    m_pendingTyping = nullptr;
    if (m_transferRunning)
        return;
    const bool merge = box && box == m_typingIn;
    if (m_history.record(m_image, {}, merge)) {
        m_typingIn = box;
        emit historyChanged();
    }
}

void EditorPages::startHistory() {
    m_recordPending = false;
    m_typingIn = nullptr;
    m_history.reset(m_image, !m_image.bDataChanged);
    emit historyChanged();
}

bool EditorPages::applyStep(const QString& name, const std::function<void(ConfigImage&)>& edit) {
    recordEdits();
    const ConfigImage before = m_image;
    edit(m_image);
    if (m_image.sameTables(before))
        return false;
    m_image.bDataChanged = true;
    m_typingIn = nullptr;
    m_history.record(m_image, name.toStdString());
    refreshAfterOpen();
    // The step is shown where it changed, as undo shows it.
    if (const EditHistory::Step* step = m_history.lastDone())
        showPlace(step->place);
    emit historyChanged();
    return true;
}

void EditorPages::undo() {
    recordEdits();
    moveInHistory(m_history.undo(m_image));
}

void EditorPages::redo() {
    recordEdits();
    moveInHistory(m_history.redo(m_image));
}

void EditorPages::moveInHistory(const EditHistory::Step* step) {
    if (!step)
        return;
    m_typingIn = nullptr;
    refreshAfterOpen();
    showPlace(step->place);
    m_recordPending = false;
    emit historyChanged();
}

void EditorPages::showPlace(const EditPlace& place) {
    const QWidget* pages[] = {m_system, m_sequence,    m_display,
                              m_timers, m_cameraSetup, m_cameraZones};
    m_tabs->setCurrentWidget(const_cast<QWidget*>(pages[place.page]));
    if (place.camera >= 0)
        m_cameraSetup->selectCamera(place.camera);
    if (place.timer > 0 && place.timerKind == Region::AlarmTimer)
        m_cameraSetup->showAlarmTimer(place.timer);
    else if (place.timer > 0)
        m_timers->showTimer(place.timerKind, place.timer);
    if (place.sequence > 0)
        m_sequence->showSequence(place.sequence);
    if (place.dispTable >= 0) {
        // DispTable1..4 are the 4X pages, 5 and 6 the 9X pages, 7 the 16X page.
        const int table = place.dispTable;
        const auto mode = table < 4   ? DisplayPage::Quad
                          : table < 6 ? DisplayPage::Nine
                                      : DisplayPage::Sixteen;
        m_display->selectDisplayMode(mode);
        m_display->selectDisplayPage(table < 4 ? table + 1 : table < 6 ? table - 3 : 1);
    }
}

QString EditorPages::undoName() const {
    return translated(m_history.undoName());
}

QString EditorPages::redoName() const {
    return translated(m_history.redoName());
}

void EditorPages::markSaved() {
    recordEdits();
    m_history.markSaved();
}

} // namespace qorzul
