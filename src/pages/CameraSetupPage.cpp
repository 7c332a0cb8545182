/*
 * Builds the page that edits one camera's settings, and ties its controls to the configuration
 * image through two lists of bindings. Choosing a camera runs RefreshCameraPage(), which shows the
 * camera bindings in order, with the alarm-timer group as one step among them; a new timer number
 * refreshes that group alone. The selected camera and timer number are kept only in their
 * controls, and locate() reads them there whenever a setting's place is needed. The zones are
 * shown elsewhere, through the callbacks in m_zonesPage.
 */
#include "pages/CameraSetupPage.h"

#include "image/CameraFlags.h"
#include "image/CameraLayout.h"
#include "image/CameraTitle.h"
#include "image/DayCode.h"
#include "image/PageTexts.h"
#include "pages/SpinTextPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qorzul {

namespace {

constexpr int kTriggerTextWidth = 40;
constexpr int kTitleTextWidth = 170;

// The object name is what Qt's findChild() and style sheets know the box by, so changing one can
// break a lookup.
QCheckBox* makeCheck(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Column heads ("Min", "Sec") over the two fields of the rows below them.
struct Heads {
    QString left;
    QString right;
};

void addHeads(QGridLayout* grid, int row, const Heads& heads) {
    // The labels are made without a parent; the grid gives them to its widget, which then owns
    // them.
    grid->addWidget(new QLabel(heads.left), row, 1);
    grid->addWidget(new QLabel(heads.right), row, 2);
}

// A caption and the control it names.
void addRow(QGridLayout* grid, int row, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    PageBase::captionBy(label, control);
    grid->addWidget(label, row, 0);
    // Spans both field columns, so a single control starts at the same left edge as the first
    // field of a two-field row.
    grid->addWidget(control, row, 1, 1, 2, Qt::AlignLeft);
}

// A caption and two fields under the heads, each named by the caption and its head.
void addRow(QGridLayout* grid, int row, const QString& caption, const Heads& heads, QWidget* first,
            QWidget* second) {
    grid->addWidget(new QLabel(caption), row, 0);
    // One caption stands before two fields, so it is not tied to either of them; each field gets a
    // full name of its own instead.
    PageBase::nameControl(first, PageBase::partName(caption, heads.left));
    PageBase::nameControl(second, PageBase::partName(caption, heads.right));
    grid->addWidget(first, row, 1);
    grid->addWidget(second, row, 2);
}

QGridLayout* columnGrid(QWidget* column) {
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    // Column 3 stays empty and takes the spare width, which keeps captions and fields close
    // together on the left.
    grid->setColumnStretch(3, 1);
    return grid;
}

} // namespace

CameraSetupPage::CameraSetupPage(ConfigImage& image, ModeSettings& mode, CameraSetupSteps zonesPage,
                                 QWidget* parent)
    : PageBase(image, mode, parent)
    , m_zonesPage(std::move(zonesPage)) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    columns->setSpacing(twips(360));
    // Top alignment keeps a shorter column from being spread over the height of the tallest, and
    // the stretch at the end takes the spare width.
    columns->addWidget(buildLeftColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildMiddleColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildRightColumn(), 0, Qt::AlignTop);
    columns->addStretch(1);

    // The bindings copy the control pointers, so they can be made only after the three columns
    // have set those members. timerBindings() also fills m_alarmTimerType, which a step of the
    // camera bindings shows.
    m_timerBindings = timerBindings();
    m_cameraBindings = cameraBindings();
    connectBindings(m_cameraBindings);
    connectBindings(m_timerBindings);
    connect(m_cmbCam, &QComboBox::currentIndexChanged, this, &CameraSetupPage::RefreshCameraPage);
    // The guard is taken here because RefreshTimerGroup() takes none itself.
    connect(m_alarmTimer, &SpinTextPair::spinnerValueChanged, this, [this] {
        const RefreshGuard guard(*this);
        RefreshTimerGroup();
    });
}

QWidget* CameraSetupPage::buildLeftColumn() {
    auto* column = new QWidget(this);
    auto* grid = columnGrid(column);
    // The list starts empty; until fillCameraList() has filled it no camera is selected and
    // hasCamera() is false.
    m_cmbCam = makeList(QStringLiteral("CmbCam"), {}, column);
    addRow(grid, 0, text(texts::kCamera), m_cmbCam);

    auto* title = new QLabel(text(texts::kTitle));
    grid->addWidget(title, 1, 0, 1, 3);
    m_txtEditTitle = new QLineEdit(column);
    captionBy(title, m_txtEditTitle);
    m_txtEditTitle->setObjectName(QStringLiteral("txtEditTitle"));
    m_txtEditTitle->setMaxLength(cam::kTitleLength);
    m_txtEditTitle->setFixedWidth(kTitleTextWidth);
    grid->addWidget(m_txtEditTitle, 2, 0, 1, 3, Qt::AlignLeft);

    using namespace catalog;
    m_chkVideoPresent = makeCheck("chkVideoPresent", text(kVideoPresent.caption), column);
    m_chkDisplayTime = makeCheck("chkDisplayTime", text(kDisplayTime.caption), column);
    m_chkDisplayTitle = makeCheck("chkDisplayTitle", text(kDisplayTitle.caption), column);
    m_chkOutline = makeCheck("chkOutline", text(kOutline.caption), column);
    m_chkBuzzer = makeCheck("chkBuzzer", text(kBuzzer.caption), column);
    // Rows 0 to 2 hold the camera list, the title's caption and the title. The five boxes take
    // rows 3 to 7 and the two alarm lists rows 8 and 9.
    int row = 3;
    for (QCheckBox* box :
         {m_chkVideoPresent, m_chkDisplayTime, m_chkDisplayTitle, m_chkOutline, m_chkBuzzer})
        grid->addWidget(box, row++, 0, 1, 3);

    m_cmbAlarmInput = makeList(QStringLiteral("cmbAlarmInput"), itemsOf(kAlarmInput.items), column);
    addRow(grid, row++, text(kAlarmInput.caption), m_cmbAlarmInput);
    m_cmbAlarmType = makeList(QStringLiteral("cmbAlarmType"), itemsOf(kAlarmType.items), column);
    addRow(grid, row++, text(kAlarmType.caption), m_cmbAlarmType);
    return column;
}

QWidget* CameraSetupPage::buildMiddleColumn() {
    auto* column = new QWidget(this);
    auto* grid = columnGrid(column);
    const Heads minSec{text(texts::kMin), text(texts::kSec)};
    addHeads(grid, 0, minSec);
    using namespace catalog;
    // The members are set inside the call, as the row is built. Part 1 of the setting is the
    // minutes and part 0 the seconds; cameraBindings() must use the same parts for the same
    // controls.
    addRow(grid, 1, text(kAlarmDuration.caption), minSec,
           m_alarmDurMinute = makePair(pairFor("AlarmDurMinute", kAlarmDuration, 1)),
           m_alarmDurSecond = makePair(pairFor("AlarmDurSecond", kAlarmDuration, 0)));
    addRow(grid, 2, text(kCameraDwellTime.caption), minSec,
           m_dWellMinute = makePair(pairFor("DWellCamMinute", kCameraDwellTime, 1)),
           m_dWellSecond = makePair(pairFor("DWellCamSecond", kCameraDwellTime, 0)));
    m_cmbActDet = makeList(QStringLiteral("cmbActDet"), itemsOf(kActivityDet.items), column);
    addRow(grid, 3, text(kActivityDet.caption), m_cmbActDet);
    addRow(grid, 4, text(kActivitySensitive.caption),
           m_actSens = makePair(pairFor("ActSens", kActivitySensitive)));

    grid->setRowMinimumHeight(5, twips(240));
    // This pair chooses which timer the group shows. It is no setting itself, so it gets its range
    // here instead of from pairFor(), and no binding has it as a field. The chosen timer's days
    // and type follow below it; its start and stop times are in the right column.
    m_alarmTimer = makePair({"AlarmTimer", 1, cam::kAlarmTimerCount, 1}, column);
    addRow(grid, 6, text(texts::kAlarmTimer), m_alarmTimer);
    m_cmbAlarmTimerDay = makeList(QStringLiteral("cmbAlarmTimerDay"), dayItems(), column);
    addRow(grid, 7, text(kAlarmTimerDays.caption), m_cmbAlarmTimerDay);
    m_cmbAlarmTimerType =
        makeList(QStringLiteral("cmbAlarmTimerType"), itemsOf(kAlarmTimerType.items), column);
    addRow(grid, 8, text(kAlarmTimerType.caption), m_cmbAlarmTimerType);
    return column;
}

QWidget* CameraSetupPage::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    using namespace catalog;
    // Builds the day and the night group with the same code. The two pair pointers are taken by
    // reference, so the assignments inside set the page's members, which cameraBindings() copies
    // later.
    const auto motionGroup = [&](const QString& caption, const char* sensName,
                                 const CatalogEntry& sensSetting, SpinTextPair*& sens,
                                 const char* triggerName, const CatalogEntry& triggerSetting,
                                 SpinTextPair*& trigger) {
        auto* group = new QGroupBox(caption, column);
        auto* grid = new QGridLayout(group);
        grid->setColumnStretch(3, 1);
        addRow(grid, 0, text(sensSetting.caption), sens = makePair(pairFor(sensName, sensSetting)));
        trigger = makePair(pairFor(triggerName, triggerSetting));
        trigger->setTextWidth(kTriggerTextWidth);
        addRow(grid, 1, text(triggerSetting.caption), trigger);
        layout->addWidget(group);
    };
    motionGroup(text(texts::kDayMotionSettings), "DayMotionSens", kDayMotionSens, m_dayMotionSens,
                "DayMotionTrigger", kDayMotionTrigger, m_dayMotionTrigger);
    motionGroup(text(texts::kNightMotionSettings), "NightMotionSens", kNightMotionSens,
                m_nightMotionSens, "NightMotionTrigger", kNightMotionTrigger, m_nightMotionTrigger);

    auto* times = new QWidget(column);
    auto* grid = columnGrid(times);
    const Heads hourMin{tr("Hour"), text(texts::kMin)};
    addHeads(grid, 0, hourMin);
    // The hour is part 1 and the minute part 0, as in timerBindings().
    addRow(grid, 1, text(kAlarmTimerStart.caption), hourMin,
           m_timerStartHour = makePair(pairFor("AlarmTimerStartHour", kAlarmTimerStart, 1)),
           m_timerStartMinute = makePair(pairFor("AlarmTimerStartMinute", kAlarmTimerStart, 0)));
    addRow(grid, 2, text(kAlarmTimerStop.caption), hourMin,
           m_timerStopHour = makePair(pairFor("AlarmTimerStopHour", kAlarmTimerStop, 1)),
           m_timerStopMinute = makePair(pairFor("AlarmTimerStopMinute", kAlarmTimerStop, 0)));
    grid->setRowMinimumHeight(3, twips(240));
    const Heads horizVert{text(texts::kHoriz), text(texts::kVert)};
    addHeads(grid, 4, horizVert);
    // Here the left field is part 0 and the right one part 1, the other way round from the time
    // rows above.
    addRow(grid, 5, text(kTimePosition.caption), horizVert,
           m_hTimePosition = makePair(pairFor("HTimePosition", kTimePosition, 0)),
           m_vTimePosition = makePair(pairFor("VTimePosition", kTimePosition, 1)));
    addRow(grid, 6, text(kTitlePosition.caption), horizVert,
           m_hTitlePosition = makePair(pairFor("HTitlePosition", kTitlePosition, 0)),
           m_vTitlePosition = makePair(pairFor("VTitlePosition", kTitlePosition, 1)));
    layout->addWidget(times);
    return column;
}

// The camera refresh, top to bottom. Its fields show while a refresh runs and store nothing
// then.
Bindings CameraSetupPage::cameraBindings() {
    using namespace catalog;
    // The part matters only for settings shown in two fields; the others leave it at 0.
    const auto field = [](QWidget* control, const CatalogEntry& setting, int part = 0) {
        return Field{.control = control,
                     .setting = &setting,
                     .part = part,
                     .whileRefreshing = WhileRefreshing::ShowsOnly};
    };
    // The flags are set in bit order, each from the byte as the step found it.
    const BitGroup flags{"flags",
                         {field(m_chkVideoPresent, kVideoPresent), field(m_chkOutline, kOutline),
                          field(m_cmbAlarmType, kAlarmType), field(m_chkBuzzer, kBuzzer),
                          field(m_chkDisplayTime, kDisplayTime),
                          field(m_chkDisplayTitle, kDisplayTitle)},
                         qorzul::PackCameraFlags({})};
    // The alarm-timer type is shown twice: early by itself, and again at the end of the timer
    // group, once the timer number in the box is up to date. The zones come last, after the
    // camera's own fields.
    return {
        field(m_hTitlePosition, kTitlePosition, 0),
        field(m_vTitlePosition, kTitlePosition, 1),
        field(m_hTimePosition, kTimePosition, 0),
        field(m_vTimePosition, kTimePosition, 1),
        field(m_txtEditTitle, kTitle),
        flags,
        Step{"alarm-timer type", [this] { showField(m_alarmTimerType); }},
        field(m_cmbActDet, kActivityDet),
        field(m_cmbAlarmInput, kAlarmInput),
        field(m_dayMotionSens, kDayMotionSens),
        field(m_dayMotionTrigger, kDayMotionTrigger),
        field(m_nightMotionSens, kNightMotionSens),
        field(m_nightMotionTrigger, kNightMotionTrigger),
        Step{"alarm-timer group", [this] { RefreshTimerGroup(); }},
        field(m_actSens, kActivitySensitive),
        field(m_dWellSecond, kCameraDwellTime, 0),
        field(m_dWellMinute, kCameraDwellTime, 1),
        field(m_alarmDurSecond, kAlarmDuration, 0),
        field(m_alarmDurMinute, kAlarmDuration, 1),
        Step{"zones", [this] { showZones(); }},
    };
}

// The alarm-timer group, top to bottom. While the group is being loaded its spinners do
// nothing, not even show; its lists show but store nothing.
Bindings CameraSetupPage::timerBindings() {
    using namespace catalog;
    const auto time = [](SpinTextPair* pair, const CatalogEntry& setting, int part) {
        return Field{.control = pair,
                     .setting = &setting,
                     .part = part,
                     .whileRefreshing = WhileRefreshing::DoesNothing};
    };
    // Kept as a member because it has two users: the list returned below, which copies it and so
    // needs it set first, and the "alarm-timer type" step in cameraBindings().
    m_alarmTimerType = {.control = m_cmbAlarmTimerType,
                        .setting = &kAlarmTimerType,
                        .whileRefreshing = WhileRefreshing::ShowsOnly};
    // The number step has to come first. It copies the spinner's value into the box, and locate()
    // takes the timer number from the box. When the spinner goes from 1 to 2, the box turns to 2
    // and the fields after it are then looked up for timer 2; placed later, the step would leave
    // them showing timer 1.
    return {
        Step{"alarm-timer number", [this] { showAlarmTimerNumber(); }},
        time(m_timerStartHour, kAlarmTimerStart, 1),
        time(m_timerStartMinute, kAlarmTimerStart, 0),
        time(m_timerStopHour, kAlarmTimerStop, 1),
        time(m_timerStopMinute, kAlarmTimerStop, 0),
        // A code the list does not offer (3 is Sunday and Monday) shows as "OFF".
        Field{.control = m_cmbAlarmTimerDay,
              .setting = &kAlarmTimerDays,
              .whileRefreshing = WhileRefreshing::ShowsOnly,
              .unlisted = Unlisted::FirstItem},
        m_alarmTimerType,
    };
}

void CameraSetupPage::fillCameraList(bool nineCamera) {
    fillList(m_cmbCam, cameraItems(cameraCountOf(nineCamera)));
    makeRoom(); // the list's new items
    // The callback is optional, so it is tested before the call. The zones step brings the zones
    // back at the next refresh that finds a camera selected.
    if (m_zonesPage.clearZones)
        m_zonesPage.clearZones();
}

// Takes the index in the list, counted from 0. The page follows through the list's change signal,
// so choosing the camera that is already selected refreshes nothing.
void CameraSetupPage::selectCamera(int camera) {
    m_cmbCam->setCurrentIndex(camera);
}

void CameraSetupPage::showImage() {
    {
        // The selector's own handler would show the camera too; it is shown once, below.
        const QSignalBlocker quiet(m_cmbCam);
        m_cmbCam->setCurrentIndex(0);
    }
    // Called directly because the signal is blocked above, and because an index that was already 0
    // would send none, although the image behind the page may have changed.
    RefreshCameraPage();
}

// Sets five lists, for the selected camera and timer only. No RefreshGuard is held, so the changes
// do not count as part of a refresh. Qt signals no change for a list that already stands at the
// wanted index.
void CameraSetupPage::chooseFactoryDefaults() {
    // These are positions in the lists, counted from 0, and not stored codes: 2 is the third item
    // and 8 the ninth. Reordering the catalog's items means changing them here.
    constexpr int kActivityOn = 2;
    constexpr int kEveryDay = 8;
    const std::pair<QComboBox*, int> choices[] = {
        {m_cmbAlarmInput, 0},       {m_cmbAlarmType, 0},
        {m_cmbActDet, kActivityOn}, {m_cmbAlarmTimerDay, kEveryDay},
        {m_cmbAlarmTimerType, 0},
    };
    for (const auto& [list, index] : choices)
        list->setCurrentIndex(index);
}

// Counted from 0; -1 while the list is empty or nothing is chosen.
int CameraSetupPage::selectedCamera() const {
    return m_cmbCam->currentIndex();
}

bool CameraSetupPage::hasCamera() const {
    const int c = selectedCamera();
    // The lower bound turns away the -1 of an empty list, the upper one an index past the last
    // camera.
    return c >= 0 && c < kCameraCount;
}

// Cameras count from 0 and timers from 1: with the third camera and its second timer chosen, the
// alarm-timer region gives camera 2, timer 2. Other regions go to PageBase, and so do these two
// while no camera is selected.
std::optional<PageBase::Location> CameraSetupPage::locate(Region region) const {
    if (hasCamera() && region == Region::Camera)
        return Location{.camera = selectedCamera()};
    if (hasCamera() && region == Region::AlarmTimer)
        return Location{.camera = selectedCamera(), .timer = alarmTimerNumber()};
    return PageBase::locate(region);
}

// With three timers a box holding 0 gives 1 and one holding 7 gives 3. The clamp is done in long
// long, before the cast, so a large number cannot wrap round into the range.
int CameraSetupPage::alarmTimerNumber() const {
    // The box is read-only and its spinner keeps to 1..3; the clamp keeps every timer address
    // inside the record whatever the box holds.
    return static_cast<int>(
        std::clamp<long long>(m_alarmTimer->shownValue(), 1, cam::kAlarmTimerCount));
}

void CameraSetupPage::RefreshCameraPage() {
    // Held until the function returns, so it also covers the timer group and the zones, which run
    // as steps of the camera bindings.
    const RefreshGuard guard(*this);
    // The list can report a change to -1 when it is emptied; the controls then keep what they
    // show.
    if (hasCamera())
        showBindings(m_cameraBindings);
}

// The caller must hold a RefreshGuard, since the fields' whileRefreshing rules depend on it.
// RefreshCameraPage() holds one when it gets here through its step, and the spinner's handler
// takes its own.
void CameraSetupPage::RefreshTimerGroup() {
    showBindings(m_timerBindings);
}

void CameraSetupPage::showAlarmTimer(int number) {
    m_alarmTimer->setSpinnerValue(number);
    // Copies the number to the box here too, so that box and spinner agree even if the spinner
    // already had this value.
    showAlarmTimerNumber();
}

// The number goes from the spinner to the box, not back. Since alarmTimerNumber() reads the box,
// the group's fields belong to the earlier timer until this has run.
void CameraSetupPage::showAlarmTimerNumber() {
    m_alarmTimer->showValue(m_alarmTimer->spinnerValue());
}

// Runs as the last step of the camera bindings, after RefreshCameraPage() has checked hasCamera(),
// so the index passed on is that of a real camera, counted from 0.
void CameraSetupPage::showZones() {
    if (m_zonesPage.showZones)
        m_zonesPage.showZones(selectedCamera());
}

} // namespace qorzul
