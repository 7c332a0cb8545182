#include "pages/CameraSetupPage.h"

#include "image/CameraFlags.h"
#include "image/CameraLayout.h"
#include "image/CameraTitle.h"
#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/PageTexts.h"
#include "pages/CameraZonesPage.h"
#include "pages/SpinTextPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace qorzul {

namespace {

constexpr int kNineCameras = 9;
constexpr int kActDetItems = 4;
constexpr int kAlarmInputItems = 5;
constexpr int kAlarmTimerTypeItems = 2;
constexpr int kTriggerTextWidth = 40;
constexpr int kTitleTextWidth = 170;

const QStringList& alarmInputItems() {
    static const QStringList items = PageBase::itemsOf(texts::kAlarmInputs);
    return items;
}
const QStringList& alarmTypeItems() {
    static const QStringList items = PageBase::itemsOf(texts::kAlarmTypes);
    return items;
}
const QStringList& actDetItems() {
    static const QStringList items = PageBase::itemsOf(texts::kActivityDet);
    return items;
}
const QStringList& alarmTimerTypeItems() {
    static const QStringList items = PageBase::itemsOf(texts::kUseSettings);
    return items;
}

QCheckBox* makeCheck(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A caption row of column heads ("Min", "Sec") over the two fields of a grid.
void addHeads(QGridLayout* grid, int row, const QString& left, const QString& right) {
    grid->addWidget(new QLabel(left), row, 1);
    grid->addWidget(new QLabel(right), row, 2);
}

void addRow(QGridLayout* grid, int row, const QString& caption, QWidget* first,
            QWidget* second = nullptr) {
    grid->addWidget(new QLabel(caption), row, 0);
    if (second) {
        grid->addWidget(first, row, 1);
        grid->addWidget(second, row, 2);
    } else {
        grid->addWidget(first, row, 1, 1, 2, Qt::AlignLeft);
    }
}

QGridLayout* columnGrid(QWidget* column) {
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(3, 1);
    return grid;
}

// Title characters outside the unit's single-byte set are shown and stored as '?'.
QString showableTitle(const QString& text) {
    QString showable = text;
    for (QChar& ch : showable)
        if (ch.unicode() > 255)
            ch = QLatin1Char('?');
    return showable;
}

} // namespace

CameraSetupPage::CameraSetupPage(ConfigImage& image, ModeSettings& mode, CameraZonesPage& zones,
                                 QWidget* parent)
    : PageBase(image, mode, parent)
    , m_zones(zones) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    columns->setSpacing(twips(360));
    columns->addWidget(buildLeftColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildMiddleColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildRightColumn(), 0, Qt::AlignTop);
    columns->addStretch(1);

    connect(m_cmbCam, &QComboBox::currentIndexChanged, this, &CameraSetupPage::RefreshCameraPage);
    connect(m_txtEditTitle, &QLineEdit::textChanged, this, &CameraSetupPage::storeTitle);
    connectFlagControls();
    connect(m_cmbActDet, &QComboBox::currentIndexChanged, this,
            [this] { storeListIndex(m_cmbActDet, kActDetItems, cam::kActivityDetection); });
    connect(m_cmbAlarmInput, &QComboBox::currentIndexChanged, this,
            [this] { storeListIndex(m_cmbAlarmInput, kAlarmInputItems, cam::kAlarmInput); });
    connect(m_alarmTimer, &SpinTextPair::spinnerValueChanged, this, [this] {
        const RefreshGuard guard(this->image());
        RefreshTimerGroup();
    });
    connect(m_cmbAlarmTimerDay, &QComboBox::currentIndexChanged, this,
            &CameraSetupPage::storeAlarmTimerDays);
    connect(m_cmbAlarmTimerType, &QComboBox::currentIndexChanged, this,
            &CameraSetupPage::storeAlarmTimerType);
}

QWidget* CameraSetupPage::buildLeftColumn() {
    auto* column = new QWidget(this);
    auto* grid = columnGrid(column);
    m_cmbCam = makeList(QStringLiteral("CmbCam"), {}, column);
    addRow(grid, 0, text(texts::kCamera), m_cmbCam);

    grid->addWidget(new QLabel(text(texts::kTitle)), 1, 0, 1, 3);
    m_txtEditTitle = new QLineEdit(column);
    m_txtEditTitle->setObjectName(QStringLiteral("txtEditTitle"));
    m_txtEditTitle->setMaxLength(cam::kTitleLength);
    m_txtEditTitle->setFixedWidth(kTitleTextWidth);
    grid->addWidget(m_txtEditTitle, 2, 0, 1, 3, Qt::AlignLeft);

    m_chkVideoPresent = makeCheck("chkVideoPresent", text(texts::kVideoPresent), column);
    m_chkDisplayTime = makeCheck("chkDisplayTime", text(texts::kDisplayTime), column);
    m_chkDisplayTitle = makeCheck("chkDisplayTitle", text(texts::kDisplayTitle), column);
    m_chkOutline = makeCheck("chkOutline", text(texts::kOutlineText), column);
    m_chkBuzzer = makeCheck("chkBuzzer", text(texts::kBuzzerOn), column);
    int row = 3;
    for (QCheckBox* box :
         {m_chkVideoPresent, m_chkDisplayTime, m_chkDisplayTitle, m_chkOutline, m_chkBuzzer})
        grid->addWidget(box, row++, 0, 1, 3);

    m_cmbAlarmInput = makeList(QStringLiteral("cmbAlarmInput"), alarmInputItems(), column);
    addRow(grid, row++, text(texts::kAlarmInput), m_cmbAlarmInput);
    m_cmbAlarmType = makeList(QStringLiteral("cmbAlarmType"), alarmTypeItems(), column);
    addRow(grid, row++, text(texts::kAlarmType), m_cmbAlarmType);
    return column;
}

QWidget* CameraSetupPage::buildMiddleColumn() {
    auto* column = new QWidget(this);
    auto* grid = columnGrid(column);
    addHeads(grid, 0, text(texts::kMin), text(texts::kSec));
    addRow(grid, 1, text(texts::kAlarmDuration),
           addByteField({"AlarmDurMinute", 0, 4, 0}, cam::kAlarmDurMinute),
           addByteField({"AlarmDurSecond", 0, 59, 0}, cam::kAlarmDurSecond));
    addRow(grid, 2, text(texts::kDWellTime),
           addByteField({"DWellCamMinute", 0, 3, 0}, cam::kDWellMinute),
           addByteField({"DWellCamSecond", 0, 59, 0}, cam::kDWellSecond));
    m_cmbActDet = makeList(QStringLiteral("cmbActDet"), actDetItems(), column);
    addRow(grid, 3, text(texts::kActivityDetCaption), m_cmbActDet);
    addRow(grid, 4, text(texts::kActivitySensitive),
           addByteField({"ActSens", 0, 99, 0}, cam::kActSens));

    grid->setRowMinimumHeight(5, twips(240));
    m_alarmTimer = makePair({"AlarmTimer", 1, cam::kAlarmTimerCount, 1}, column);
    addRow(grid, 6, text(texts::kAlarmTimer), m_alarmTimer);
    m_cmbAlarmTimerDay = makeList(QStringLiteral("cmbAlarmTimerDay"), dayItems(), column);
    addRow(grid, 7, QStringLiteral("Days"), m_cmbAlarmTimerDay);
    m_cmbAlarmTimerType =
        makeList(QStringLiteral("cmbAlarmTimerType"), alarmTimerTypeItems(), column);
    addRow(grid, 8, QStringLiteral("Use Settings"), m_cmbAlarmTimerType);
    return column;
}

QWidget* CameraSetupPage::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    const auto motionGroup = [&](const QString& caption, const char* sensName, int sensK,
                                 const char* triggerName, int triggerK) {
        auto* group = new QGroupBox(caption, column);
        auto* grid = new QGridLayout(group);
        grid->setColumnStretch(3, 1);
        addRow(grid, 0, text(texts::kSensitivity), addByteField({sensName, 0, 99, 0}, sensK));
        addRow(grid, 1, text(texts::kTriggerLevel), addTriggerField(triggerName, triggerK));
        layout->addWidget(group);
        return group;
    };
    motionGroup(text(texts::kDayMotionSettings), "DayMotionSens", cam::kDayMotionSens,
                "DayMotionTrigger", cam::kDayMotionTrigger);
    motionGroup(text(texts::kNightMotionSettings), "NightMotionSens", cam::kNightMotionSens,
                "NightMotionTrigger", cam::kNightMotionTrigger);

    auto* times = new QWidget(column);
    auto* grid = columnGrid(times);
    addHeads(grid, 0, QStringLiteral("Hour"), QStringLiteral("Min"));
    addRow(grid, 1, QStringLiteral("Start Time"),
           addTimerField("AlarmTimerStartHour", 23, cam::kTimerStartHour),
           addTimerField("AlarmTimerStartMinute", 59, cam::kTimerStartMinute));
    addRow(grid, 2, QStringLiteral("Stop Time"),
           addTimerField("AlarmTimerStopHour", 23, cam::kTimerStopHour),
           addTimerField("AlarmTimerStopMinute", 59, cam::kTimerStopMinute));
    grid->setRowMinimumHeight(3, twips(240));
    addHeads(grid, 4, text(texts::kHoriz), text(texts::kVert));
    addRow(grid, 5, text(texts::kPositionTime),
           addByteField({"HTimePosition", 0, 23, 0}, cam::kHTimePosition),
           addByteField({"VTimePosition", 0, 11, 0}, cam::kVTimePosition));
    addRow(grid, 6, text(texts::kPositionTitle),
           addByteField({"HTitlePosition", 0, 23, 0}, cam::kHTitlePosition),
           addByteField({"VTitlePosition", 0, 11, 0}, cam::kVTitlePosition));
    layout->addWidget(times);
    return column;
}

SpinTextPair* CameraSetupPage::addByteField(const PairSpec& shape, int k) {
    SpinTextPair* pair = makePair(shape);
    m_byteFields.push_back({pair, k});
    connect(pair, &SpinTextPair::spinnerValueChanged, this, [this, pair, k](int value) {
        pair->showValue(value);
        if (storing())
            image().SetCamData(Byte(pair->shownValue()), selectedCamera(), k);
    });
    return pair;
}

SpinTextPair* CameraSetupPage::addTriggerField(const char* name, int lowK) {
    SpinTextPair* pair = makePair({name, 0, 65535, 0});
    pair->setTextWidth(kTriggerTextWidth);
    // Stored low byte first, then the high byte.
    connect(pair, &SpinTextPair::spinnerValueChanged, this, [this, pair, lowK](int value) {
        pair->showValue(value);
        if (!storing())
            return;
        const long long shown = pair->shownValue();
        image().SetCamData(LowByteOf(shown), selectedCamera(), lowK);
        image().SetCamData(HighByteOf(shown), selectedCamera(), lowK + 1);
    });
    (lowK == cam::kDayMotionTrigger ? m_dayMotionTrigger : m_nightMotionTrigger) = pair;
    return pair;
}

SpinTextPair* CameraSetupPage::addTimerField(const char* name, int maximum, int offset) {
    SpinTextPair* pair = makePair({name, 0, maximum, 0});
    m_timerFields.push_back({pair, offset});
    // While the group is being loaded these spinners do nothing at all, not even show.
    connect(pair, &SpinTextPair::spinnerValueChanged, this, [this, pair, offset](int value) {
        if (image().bRefreshing)
            return;
        pair->showValue(value);
        if (storing())
            image().SetCamData(Byte(pair->shownValue()), selectedCamera(),
                               cam::alarmTimerBase(alarmTimerNumber()) + offset);
    });
    return pair;
}

void CameraSetupPage::connectFlagControls() {
    for (QCheckBox* box :
         {m_chkVideoPresent, m_chkDisplayTime, m_chkDisplayTitle, m_chkOutline, m_chkBuzzer})
        connect(box, &QCheckBox::toggled, this, &CameraSetupPage::PackCameraFlags);
    connect(m_cmbAlarmType, &QComboBox::currentIndexChanged, this,
            &CameraSetupPage::PackCameraFlags);
}

void CameraSetupPage::fillCameraList(bool nineCamera) {
    fillList(m_cmbCam, cameraItems(nineCamera ? kNineCameras : kCameraCount));
    m_zones.clearCamera();
}

SpinTextPair* CameraSetupPage::byteField(int k) const {
    const auto found = std::find_if(m_byteFields.begin(), m_byteFields.end(),
                                    [k](const ByteField& field) { return field.k == k; });
    return found->pair;
}

int CameraSetupPage::selectedCamera() const {
    return m_cmbCam->currentIndex();
}

bool CameraSetupPage::storing() const {
    const int c = selectedCamera();
    return !image().bRefreshing && c >= 0 && c < kCameraCount;
}

int CameraSetupPage::alarmTimerNumber() const {
    // The box is read-only and its spinner keeps to 1..3; the clamp keeps every timer address
    // inside the record whatever the box holds.
    return static_cast<int>(
        std::clamp<long long>(m_alarmTimer->shownValue(), 1, cam::kAlarmTimerCount));
}

void CameraSetupPage::RefreshCameraPage() {
    const RefreshGuard guard(image());
    const int c = selectedCamera();
    if (c < 0 || c >= kCameraCount)
        return;
    const CameraRecord& record = image().CamData[c];
    const auto show = [&](std::initializer_list<int> positions) {
        for (int k : positions)
            byteField(k)->showValue(record[k]);
    };
    show({cam::kHTitlePosition, cam::kVTitlePosition, cam::kHTimePosition, cam::kVTimePosition});

    const TitleBytes title = TitleOf(record);
    m_txtEditTitle->setText(
        QString::fromLatin1(reinterpret_cast<const char*>(title.data()), qsizetype(title.size())));

    const CameraFlags flags = UnpackCameraFlags(record[cam::kFlags]);
    m_chkVideoPresent->setChecked(flags.videoPresent);
    m_chkOutline->setChecked(flags.outline);
    m_cmbAlarmType->setCurrentIndex(flags.alarmTypeNO ? 0 : 1);
    m_chkBuzzer->setChecked(flags.buzzer);
    m_chkDisplayTime->setChecked(flags.displayTime);
    m_chkDisplayTitle->setChecked(flags.displayTitle);

    m_cmbAlarmTimerType->setCurrentIndex(
        AlarmTimerUsesDay(record[cam::kAlarmTimerDayNight], alarmTimerNumber()) ? 0 : 1);

    // A stored value the list does not offer leaves the list showing its previous choice.
    if (record[cam::kActivityDetection] < kActDetItems)
        m_cmbActDet->setCurrentIndex(record[cam::kActivityDetection]);
    if (record[cam::kAlarmInput] < kAlarmInputItems)
        m_cmbAlarmInput->setCurrentIndex(record[cam::kAlarmInput]);

    show({cam::kDayMotionSens});
    m_dayMotionTrigger->showValue(
        WordOf(record[cam::kDayMotionTrigger], record[cam::kDayMotionTrigger + 1]));
    show({cam::kNightMotionSens});
    m_nightMotionTrigger->showValue(
        WordOf(record[cam::kNightMotionTrigger], record[cam::kNightMotionTrigger + 1]));

    RefreshTimerGroup();

    show({cam::kActSens, cam::kDWellSecond, cam::kDWellMinute, cam::kAlarmDurSecond,
          cam::kAlarmDurMinute});

    m_zones.RefreshZoneGrids(c);
}

void CameraSetupPage::RefreshTimerGroup() {
    m_alarmTimer->showValue(m_alarmTimer->spinnerValue());
    const int c = selectedCamera();
    if (c < 0 || c >= kCameraCount)
        return;
    const CameraRecord& record = image().CamData[c];
    const int n = alarmTimerNumber();
    const int base = cam::alarmTimerBase(n);
    for (const ByteField& field : m_timerFields)
        field.pair->showValue(record[base + field.k]);
    // A code the list does not offer (3 is Sunday and Monday) shows as "OFF".
    m_cmbAlarmTimerDay->setCurrentIndex(
        DayCode::indexOf(record[base + cam::kTimerDays]).value_or(0));
    m_cmbAlarmTimerType->setCurrentIndex(
        AlarmTimerUsesDay(record[cam::kAlarmTimerDayNight], n) ? 0 : 1);
}

void CameraSetupPage::PackCameraFlags() {
    if (!storing())
        return;
    CameraFlags flags;
    flags.videoPresent = m_chkVideoPresent->isChecked();
    flags.outline = m_chkOutline->isChecked();
    flags.alarmTypeNO = m_cmbAlarmType->currentIndex() == 0;
    flags.buzzer = m_chkBuzzer->isChecked();
    flags.displayTime = m_chkDisplayTime->isChecked();
    flags.displayTitle = m_chkDisplayTitle->isChecked();
    image().SetCamData(qorzul::PackCameraFlags(flags), selectedCamera(), cam::kFlags);
}

void CameraSetupPage::storeTitle(const QString& text) {
    if (!storing())
        return;
    const QString showable = showableTitle(text);
    if (showable != text) {
        // Show what the unit will show; the change comes back here and is stored then.
        const int cursor = m_txtEditTitle->cursorPosition();
        m_txtEditTitle->setText(showable);
        m_txtEditTitle->setCursorPosition(cursor);
        return;
    }
    std::u32string characters;
    for (QChar ch : text)
        characters.push_back(ch.unicode());
    const TitleBytes bytes = EncodeTitle(characters);
    for (int i = 0; i < cam::kTitleLength; ++i)
        image().SetCamData(bytes[i], selectedCamera(), cam::kTitle + i);
}

void CameraSetupPage::storeListIndex(QComboBox* list, int count, int k) {
    const int index = list->currentIndex();
    if (storing() && index >= 0 && index < count)
        image().SetCamData(Byte(index), selectedCamera(), k);
}

void CameraSetupPage::storeAlarmTimerDays(int index) {
    if (!storing())
        return;
    if (const std::optional<Byte> code = DayCode::codeAt(index))
        image().SetCamData(*code, selectedCamera(),
                           cam::alarmTimerBase(alarmTimerNumber()) + cam::kTimerDays);
}

void CameraSetupPage::storeAlarmTimerType(int index) {
    if (!storing() || index < 0 || index >= kAlarmTimerTypeItems)
        return;
    const int c = selectedCamera();
    const Byte byte27 = image().CamData[c][cam::kAlarmTimerDayNight];
    image().SetCamData(WithAlarmTimerDay(byte27, alarmTimerNumber(), index == 0), c,
                       cam::kAlarmTimerDayNight);
}

} // namespace qorzul
