#include "pages/SystemPage.h"

#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"
#include "image/PageTexts.h"
#include "image/SystemLayout.h"
#include "pages/PcClock.h"
#include "pages/SpinTextPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace qorzul {

namespace {

// Positions in twips within the page, as the unit's manual shows the page.
struct Place {
    int left;
    int top;
};

constexpr int kNarrowText = 16; // a two-digit box in front of its spinner
constexpr int kRateText = 40;   // five digits
constexpr int kRowHeight = 315; // a list's height; a label beside a control is centred on it
constexpr int kPageWidth = 7200;
constexpr int kPageHeight = 5160;

// The unit-address characters, one list item each.
QStringList unitIdCharacters() {
    QStringList items;
    for (char c : kUnitAddressCharacters)
        items << QString(QLatin1Char(c));
    return items;
}

void standBeside(QLabel* label) {
    label->setFixedHeight(PageBase::twips(kRowHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The day-of-week list starts on Sunday; Qt counts Monday 1 .. Sunday 7.
int sundayFirstIndex(int qtDayOfWeek) {
    return qtDayOfWeek % 7;
}

// The unit stores the day of the week as 1 Sunday .. 7 Saturday.
constexpr int kSundayValue = 1;

// The clock fields store on every change of their text, whoever makes it.
constexpr StoreOn kClock = StoreOn::SpinnerAndText;

Binding byteField(SpinTextPair* pair, int offset, StoreOn storeOn = StoreOn::Spinner) {
    return Field{.control = pair, .region = Region::System, .offset = offset, .storeOn = storeOn};
}

Binding wordField(SpinTextPair* pair, int offset) {
    return Field{.control = pair, .region = Region::System, .offset = offset, .width = Width::Word};
}

Binding listField(QComboBox* list, int offset, int listOffset = 0) {
    return Field{.control = list,
                 .region = Region::System,
                 .offset = offset,
                 .encoding = Encoding::ListIndex,
                 .listOffset = listOffset};
}

// Another page's step; one the caller left out does nothing.
Binding otherPageStep(const char* name, const std::function<void()>& run) {
    return Step{name, run ? run : [] {}};
}

} // namespace

SystemPage::SystemPage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : SystemPage(image, mode, PcClock::local(), {}, parent) {}

SystemPage::SystemPage(ConfigImage& image, ModeSettings& mode, const PcClock& clock,
                       SystemRefreshSteps otherPages, QWidget* parent)
    : PageBase(image, mode, parent)
    , m_clock(clock)
    , m_otherPages(std::move(otherPages)) {
    setObjectName(QStringLiteral("Frame1"));
    setMinimumSize(twips(kPageWidth), twips(kPageHeight));

    buildControls();
    connectHandlers();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kClockInterval);
    connect(m_timer, &QTimer::timeout, this, &SystemPage::onClockTick);
    m_timer->start();
}

// Controls are made in this order, which is also the order the keyboard focus moves in.
void SystemPage::buildControls() {
    buildLabels();
    buildLists();
    buildPairs();
    buildChecks();
    placeDateFields(false);
}

void SystemPage::buildLabels() {
    struct LabelRow {
        std::string_view caption;
        Place at;
    };
    using namespace texts;
    static const LabelRow labels[] = {
        {kModel, {240, 240}},
        {kVideoMode, {240, 720}},
        {kUnitId, {2880, 720}},
        {kLanguage, {240, 1200}},
        {kAccessCode, {2880, 1200}},
        {kDateFormat, {240, 1680}},
        {kAlarmPicsCaption, {2880, 1800}},
        {kClearAlarmCaption, {4800, 1800}},
        {kTimeFormat, {240, 2160}},
        {kTime, {2880, 2280}},
        {kPrintType, {4800, 2280}},
        {kDayOfWeek, {240, 2640}},
        {kPrintTime, {2880, 2880}},
        {kAlarmPosition, {4800, 2880}},
        {kRecordType, {2880, 3840}},
        {kNormal, {5040, 3840}},
        {kFields, {6480, 3840}},
        {kVcrType, {2880, 4320}},
        {kAlarm, {5040, 4320}},
        {kFields, {6480, 4320}},
    };
    for (const LabelRow& row : labels) {
        QLabel* label = placeLabel(text(row.caption), row.at.left, row.at.top);
        standBeside(label);
    }
    // Column heads stand over their fields rather than beside them.
    placeLabel(text(kHoriz), 5880, 2640);
    placeLabel(text(kVert), 6360, 2640);
    placeLabel(text(kRecordRates), 4800, 3600);

    m_model = placeLabel(QString(), 1440, 240);
    m_model->setObjectName(QStringLiteral("lblModel"));
    standBeside(m_model);
    m_model->setMinimumWidth(twips(1440));
    applyModelLayout(isNineCamera());
    m_dmy = placeLabel(QString(), 240, 3120);
    m_dmy->setObjectName(QStringLiteral("lblDMY"));
    m_dmy->setMinimumWidth(twips(840));
    standBeside(m_dmy);
}

void SystemPage::buildLists() {
    using namespace texts;
    struct ListRow {
        QComboBox* SystemPage::*member;
        const char* name;
        QStringList items;
        Place at;
        int width;
    };
    const ListRow lists[] = {
        {&SystemPage::m_format, "cmbFormat", itemsOf(kVideoModes), {1320, 720}, 80},
        {&SystemPage::m_language, "cmbLanguage", itemsOf(kLanguages), {1320, 1200}, 80},
        {&SystemPage::m_dateFormat, "cmbDateFormat", itemsOf(kDateFormats), {1320, 1680}, 80},
        {&SystemPage::m_alarmPics, "cmbAlarmPics", itemsOf(kAlarmPics), {3840, 1800}, 56},
        {&SystemPage::m_clearAlarm, "cmbClearAlarm", itemsOf(kClearAlarm), {5880, 1800}, 72},
        {&SystemPage::m_timeFormat, "cmbTimeFormat", itemsOf(kTimeFormats), {1320, 2160}, 80},
        {&SystemPage::m_prnType, "cmbPrnType", itemsOf(kPrintTypes), {5880, 2280}, 72},
        {&SystemPage::m_dow, "cmbDOW", itemsOf(kWeekdays), {1320, 2640}, 96},
        {&SystemPage::m_recType, "cmbRecType", itemsOf(kRecordTypes), {3840, 3840}, 64},
        {&SystemPage::m_vcrType, "cmbVCRType", itemsOf(kVcrTypes), {3840, 4320}, 64},
    };
    for (const ListRow& row : lists) {
        QComboBox* list = makeList(QString::fromLatin1(row.name), row.items);
        list->setFixedWidth(row.width);
        placeAt(list, row.at.left, row.at.top);
        this->*row.member = list;
    }
    const QStringList characters = unitIdCharacters();
    for (std::size_t i = 0; i < m_uid.size(); ++i) {
        m_uid[i] = makeList(QStringLiteral("cmbUID%1").arg(i + 1), characters);
        m_uid[i]->setFixedWidth(38);
        placeAt(m_uid[i], 5040 + 600 * int(i), 720);
    }
}

void SystemPage::buildPairs() {
    struct PairRow {
        SpinTextPair* SystemPage::*member;
        PairSpec shape;
        Place at;
        int textWidth;
    };
    const PairRow pairs[] = {
        {&SystemPage::m_timeHour, {"TimeHour", 0, 23, 0}, {3600, 2280}, kNarrowText},
        {&SystemPage::m_timeMinute, {"TimeMinute", 0, 59, 0}, {4080, 2280}, kNarrowText},
        {&SystemPage::m_prnHour, {"PrnHour", 0, 23, 0}, {3600, 2880}, kNarrowText},
        {&SystemPage::m_prnMinute, {"PrnMinute", 0, 59, 0}, {4080, 2880}, kNarrowText},
        {&SystemPage::m_hAlarmPosition, {"HAlarmPosition", 0, 23, 7}, {5880, 2880}, kNarrowText},
        {&SystemPage::m_vAlarmPosition, {"VAlarmPosition", 0, 11, 0}, {6360, 2880}, kNarrowText},
        {&SystemPage::m_day, {"Day", 1, 31, 1}, {1560, 3120}, kNarrowText},
        {&SystemPage::m_month, {"Month", 1, 12, 1}, {1080, 3120}, kNarrowText},
        {&SystemPage::m_year, {"Year", 0, 99, 1}, {2040, 3120}, kNarrowText},
        {&SystemPage::m_recRateNormal, {"RecRateNormal", 0, 65535, 11}, {5640, 3840}, kRateText},
        {&SystemPage::m_recRateAlarm, {"RecRateAlarm", 0, 65535, 0}, {5640, 4320}, kRateText},
    };
    for (const PairRow& row : pairs) {
        SpinTextPair* pair = makePair(row.shape);
        pair->setTextWidth(row.textWidth);
        placeAt(pair, row.at.left, row.at.top);
        this->*row.member = pair;
    }
    for (std::size_t i = 0; i < m_code.size(); ++i) {
        const std::string name = "Code" + std::to_string(i + 1);
        SpinTextPair* pair = makePair({name.c_str(), 0, 16, kDefaultAccessCode[i]});
        pair->setTextWidth(kNarrowText);
        placeAt(pair, 4920 + 480 * int(i), 1200);
        m_code[i] = pair;
    }
    // The day's spinner steps from its own value, not from the day shown.
    m_day->setBound(false);
}

void SystemPage::buildChecks() {
    using namespace texts;
    struct CheckRow {
        QCheckBox* SystemPage::*member;
        const char* name;
        std::string_view caption;
        int top;
    };
    const CheckRow checks[] = {
        {&SystemPage::m_alarmDisp, "chkAlarmDisp", kAlarmDisplay, 3720},
        {&SystemPage::m_annotateAlarm, "chkAnnotateAlarm", kAnnotateAlarm, 3960},
        {&SystemPage::m_prnLog, "chkPrnLog", kPrintLog, 4200},
        {&SystemPage::m_prnPic, "chkPrnPic", kPrintPicture, 4440},
        {&SystemPage::m_timeOnCom, "chkTimeOnCom", "Current Time", 4680},
    };
    for (const CheckRow& row : checks) {
        auto* check = new QCheckBox(text(row.caption), this);
        check->setObjectName(QString::fromLatin1(row.name));
        placeAt(check, 240, row.top);
        this->*row.member = check;
    }
}

void SystemPage::connectHandlers() {
    connectBindings(bindings({}));
    for (QComboBox* list : {m_recType, m_timeFormat, m_dateFormat, m_format, m_vcrType})
        connect(list, &QComboBox::currentIndexChanged, this, &SystemPage::PackSystemFlagsA);
    connect(m_clearAlarm, &QComboBox::currentIndexChanged, this, &SystemPage::PackSystemFlagsB);
    for (QCheckBox* check : {m_annotateAlarm, m_alarmDisp})
        connect(check, &QCheckBox::toggled, this, &SystemPage::PackSystemFlagsA);
    for (QCheckBox* check : {m_prnLog, m_prnPic})
        connect(check, &QCheckBox::toggled, this, &SystemPage::PackSystemFlagsB);

    // The unit address belongs to the mode values, not to the image.
    for (std::size_t i = 0; i < m_uid.size(); ++i) {
        QComboBox* list = m_uid[i];
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, i](int chosen) {
            if (chosen >= 0)
                mode().UnitId[i] =
                    static_cast<std::uint8_t>(list->itemText(chosen).at(0).toLatin1());
        });
        connect(list, &QComboBox::currentIndexChanged, this, &SystemPage::unitAddressChanged);
    }
}

Bindings SystemPage::bindings(const SystemRefreshSteps& otherPages) {
    return {
        byteField(m_code[0], sys::kAccessCode),
        byteField(m_code[1], sys::kAccessCode + 1),
        byteField(m_code[2], sys::kAccessCode + 2),
        byteField(m_code[3], sys::kAccessCode + 3),
        byteField(m_timeMinute, sys::kTimeMinute, kClock),
        byteField(m_timeHour, sys::kTimeHour, kClock),
        listField(m_dow, sys::kDayOfWeek, kSundayValue),
        byteField(m_day, sys::kDay, kClock),
        byteField(m_month, sys::kMonth, kClock),
        byteField(m_year, sys::kYear, kClock),
        otherPageStep("Digital Display: dwell time", otherPages.showDwellTime),
        Step{"flags A", [this] { showFlagsA(); }},
        listField(m_language, sys::kLanguage),
        Step{"flags B", [this] { showFlagsB(); }},
        listField(m_alarmPics, sys::kAlarmPics),
        byteField(m_prnMinute, sys::kPrnMinute),
        byteField(m_prnHour, sys::kPrnHour),
        listField(m_prnType, sys::kPrnType),
        otherPageStep("Timers: timer 1 of each set", otherPages.restartTimerNumbers),
        Step{"model", [this] { applyModelLayout(isNineCamera()); }},
        otherPageStep("Digital Display: picture adjustments", otherPages.showPictureAdjustments),
        wordField(m_recRateNormal, sys::kRecRateNormal),
        wordField(m_recRateAlarm, sys::kRecRateAlarm),
        byteField(m_hAlarmPosition, sys::kHAlarmPosition),
        byteField(m_vAlarmPosition, sys::kVAlarmPosition),
    };
}

SystemFlagsA SystemPage::flagsAFromControls() const {
    SystemFlagsA flags;
    flags.recordHour = m_recType->currentIndex() == 0;
    flags.annotateAlarm = m_annotateAlarm->isChecked();
    flags.military = m_timeFormat->currentIndex() == 1;
    flags.europe = m_dateFormat->currentIndex() == 1;
    flags.alarmDisplay = m_alarmDisp->isChecked();
    flags.ntsc = m_format->currentIndex() == 0;
    flags.svhs = m_vcrType->currentIndex() == 1;
    return flags;
}

SystemFlagsB SystemPage::flagsBFromControls() const {
    SystemFlagsB flags;
    flags.printLog = m_prnLog->isChecked();
    flags.printPicture = m_prnPic->isChecked();
    flags.clearManual = m_clearAlarm->currentIndex() == 0;
    return flags;
}

void SystemPage::placeDateFields(bool europe) {
    m_dmy->setText(europe ? QStringLiteral("DD:MM:YY") : QStringLiteral("MM:DD:YY"));
    placeAt(europe ? m_day : m_month, 1080, 3120);
    placeAt(europe ? m_month : m_day, 1560, 3120);
}

void SystemPage::PackSystemFlagsA() {
    const SystemFlagsA flags = flagsAFromControls();
    placeDateFields(flags.europe);
    image().SetSysData(encodeSystemFlagsA(flags), sys::kFlagsA);
}

void SystemPage::PackSystemFlagsB() {
    image().SetSysData(encodeSystemFlagsB(flagsBFromControls()), sys::kFlagsB);
}

void SystemPage::applyModelLayout(bool nineCamera) {
    m_model->setText(text(texts::modelName(nineCamera)));
}

void SystemPage::resetUnitId() {
    for (QComboBox* list : m_uid)
        list->setCurrentIndex(0);
    mode().UnitId = shownUnitAddress();
}

std::array<std::uint8_t, 3> SystemPage::shownUnitAddress() const {
    std::array<std::uint8_t, 3> address{};
    for (std::size_t i = 0; i < m_uid.size(); ++i) {
        const QString text = m_uid[i]->currentText();
        address[i] = text.isEmpty() ? 0 : static_cast<std::uint8_t>(text.at(0).toLatin1());
    }
    return address;
}

ClockFields SystemPage::shownClockFields() const {
    ClockFields clock;
    clock.minute = int(m_timeMinute->shownValue());
    clock.hour = int(m_timeHour->shownValue());
    clock.dayOfWeekIndex = m_dow->currentIndex();
    clock.day = int(m_day->shownValue());
    clock.month = int(m_month->shownValue());
    clock.year = int(m_year->shownValue());
    return clock;
}

void SystemPage::showFlagsA() {
    // The seven controls are set from the byte as it was when this step began: each control
    // that changes rebuilds and stores the byte from the controls set so far.
    const SystemFlagsA a = decodeSystemFlagsA(image().SysData[sys::kFlagsA]);
    m_recType->setCurrentIndex(a.recordHour ? 0 : 1);
    m_annotateAlarm->setChecked(a.annotateAlarm);
    m_timeFormat->setCurrentIndex(a.military ? 1 : 0);
    m_dateFormat->setCurrentIndex(a.europe ? 1 : 0);
    m_alarmDisp->setChecked(a.alarmDisplay);
    m_format->setCurrentIndex(a.ntsc ? 0 : 1);
    m_vcrType->setCurrentIndex(a.svhs ? 1 : 0);
}

void SystemPage::showFlagsB() {
    const SystemFlagsB b = decodeSystemFlagsB(image().SysData[sys::kFlagsB]);
    m_prnLog->setChecked(b.printLog);
    m_prnPic->setChecked(b.printPicture);
    m_clearAlarm->setCurrentIndex(b.clearManual ? 0 : 1);
}

void SystemPage::RefreshSystemPage() {
    const RefreshGuard guard(image());
    showBindings(bindings(m_otherPages));
}

void SystemPage::CopyPcClock() {
    const QDateTime now = m_clock.currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    m_timeHour->showValue(time.hour());
    m_timeMinute->showValue(time.minute());
    m_dow->setCurrentIndex(sundayFirstIndex(date.dayOfWeek()));
    m_day->showValue(date.day());
    m_month->showValue(date.month());
    m_year->showValue(date.year() % 100);
}

void SystemPage::onClockTick() {
    if (m_timeOnCom->isChecked() && !m_clockSuspended)
        CopyPcClock();
}

} // namespace qorzul
