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

#include <tuple>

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
// The middle column of captions ("Unit ID" .. "VCR Type") stands one pixel left of 2880 twips:
// at the pages' narrowed 11-pixel face "Print Time" would otherwise run onto its hour field.
constexpr int kMiddleCaptions = 2880 - 15;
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

// The clock fields store on every change of their text, whoever makes it.
constexpr StoreOn kOnText = StoreOn::SpinnerAndText;

// The clock's bytes in the order they are stored.
enum ClockPart { kMinute, kHour, kWeekday, kDay, kMonth, kYear };

Binding field(QWidget* control, const CatalogEntry& setting, int part = 0,
              StoreOn storeOn = StoreOn::Spinner) {
    return Field{.control = control, .setting = &setting, .part = part, .storeOn = storeOn};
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

// The labels come last: each names the control it captions.
void SystemPage::buildControls() {
    buildLists();
    buildPairs();
    buildChecks();
    buildLabels();
    placeDateFields(false);
}

void SystemPage::buildLabels() {
    struct LabelRow {
        std::string_view caption;
        Place at;
        QWidget* captions; // the control the label names, if it names one alone
    };
    using namespace texts;
    const LabelRow labels[] = {
        {kModel, {240, 240}, nullptr},
        {kVideoMode, {240, 720}, m_format},
        {kUnitId, {kMiddleCaptions, 720}, nullptr},
        {kLanguage, {240, 1200}, m_language},
        {kAccessCode, {kMiddleCaptions, 1200}, nullptr},
        {kDateFormat, {240, 1680}, m_dateFormat},
        {kAlarmPicsCaption, {kMiddleCaptions, 1800}, m_alarmPics},
        {kClearAlarmCaption, {4800, 1800}, m_clearAlarm},
        {kTimeFormat, {240, 2160}, m_timeFormat},
        {kTime, {kMiddleCaptions, 2280}, nullptr},
        {kPrintType, {4800, 2280}, m_prnType},
        {kDayOfWeek, {240, 2640}, m_dow},
        {kPrintTime, {kMiddleCaptions, 2880}, nullptr},
        {kAlarmPosition, {4800, 2880}, nullptr},
        {kRecordType, {kMiddleCaptions, 3840}, m_recType},
        {kNormal, {5040, 3840}, nullptr},
        {kFields, {6480, 3840}, nullptr},
        {kVcrType, {kMiddleCaptions, 4320}, m_vcrType},
        {kAlarm, {5040, 4320}, nullptr},
        {kFields, {6480, 4320}, nullptr},
    };
    for (const LabelRow& row : labels) {
        QLabel* label = placeLabel(text(row.caption), row.at.left, row.at.top);
        standBeside(label);
        if (row.captions)
            captionBy(label, row.captions);
    }
    nameSharedCaptions();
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

// The controls that share a caption: the caption and each one's part.
void SystemPage::nameSharedCaptions() {
    using namespace texts;
    const QString hour = QStringLiteral("hour");
    const QString minute = QStringLiteral("minute");
    const std::tuple<QWidget*, std::string_view, QString> parts[] = {
        {m_timeHour, kTime, hour},
        {m_timeMinute, kTime, minute},
        {m_prnHour, kPrintTime, hour},
        {m_prnMinute, kPrintTime, minute},
        {m_hAlarmPosition, kAlarmPosition, text(kHoriz)},
        {m_vAlarmPosition, kAlarmPosition, text(kVert)},
        {m_recRateNormal, kRecordRates, text(kNormal) + QLatin1Char(' ') + text(kFields)},
        {m_recRateAlarm, kRecordRates, text(kAlarm) + QLatin1Char(' ') + text(kFields)},
    };
    for (const auto& [control, caption, part] : parts)
        nameControl(control, partName(text(caption), part));
    for (std::size_t i = 0; i < m_uid.size(); ++i)
        nameControl(m_uid[i], partName(text(kUnitId), QStringLiteral("character %1").arg(i + 1)));
    for (std::size_t i = 0; i < m_code.size(); ++i)
        nameControl(m_code[i], partName(text(kAccessCode), QString::number(i + 1)));
    // The date fields stand under one label that shows their order ("MM:DD:YY").
    nameControl(m_day, QStringLiteral("Day"));
    nameControl(m_month, QStringLiteral("Month"));
    nameControl(m_year, QStringLiteral("Year"));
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
        m_uid[i]->setFixedWidth(40); // the widest character with frame and arrow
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
        SpinTextPair* pair = makePair(
            {name.c_str(), 0, 16, SettingsCatalog::factoryValueOf(catalog::kAccessCode, int(i))});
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
    // The date fields move with the date format before its flags are stored.
    connect(m_dateFormat, &QComboBox::currentIndexChanged, this,
            [this](int index) { placeDateFields(index == 1); });
    connectBindings(bindings({}));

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
    using namespace catalog;
    return {
        field(m_code[0], kAccessCode, 0),
        field(m_code[1], kAccessCode, 1),
        field(m_code[2], kAccessCode, 2),
        field(m_code[3], kAccessCode, 3),
        field(m_timeMinute, kClock, kMinute, kOnText),
        field(m_timeHour, kClock, kHour, kOnText),
        field(m_dow, kClock, kWeekday),
        field(m_day, kClock, kDay, kOnText),
        field(m_month, kClock, kMonth, kOnText),
        field(m_year, kClock, kYear, kOnText),
        otherPageStep("Digital Display: dwell time", otherPages.showDwellTime),
        flagsA(),
        field(m_language, kLanguage),
        flagsB(),
        field(m_alarmPics, kAlarmPics),
        field(m_prnMinute, kPrintTime, 0),
        field(m_prnHour, kPrintTime, 1),
        field(m_prnType, kPrintType),
        otherPageStep("Timers: timer 1 of each set", otherPages.restartTimerNumbers),
        Step{"model", [this] { applyModelLayout(isNineCamera()); }},
        otherPageStep("Digital Display: picture adjustments", otherPages.showPictureAdjustments),
        field(m_recRateNormal, kRecRateNormal),
        field(m_recRateAlarm, kRecRateAlarm),
        field(m_hAlarmPosition, kAlarmPosition, 0),
        field(m_vAlarmPosition, kAlarmPosition, 1),
    };
}

// The refresh sets these in bit order, each from the byte as the step found it.
BitGroup SystemPage::flagsA() const {
    using namespace catalog;
    const auto bit = [](QWidget* control, const CatalogEntry& setting) {
        return Field{.control = control, .setting = &setting};
    };
    return {"flags A",
            {bit(m_recType, kRecordType), bit(m_annotateAlarm, kAnnotateAlarm),
             bit(m_timeFormat, kTimeFormat), bit(m_dateFormat, kDateFormat),
             bit(m_alarmDisp, kAlarmDisplay), bit(m_format, kVideoMode), bit(m_vcrType, kVcrType)},
            encodeSystemFlagsA({})};
}

BitGroup SystemPage::flagsB() const {
    using namespace catalog;
    const auto bit = [](QWidget* control, const CatalogEntry& setting) {
        return Field{.control = control, .setting = &setting};
    };
    return {
        "flags B",
        {bit(m_prnLog, kPrintLog), bit(m_prnPic, kPrintPicture), bit(m_clearAlarm, kClearAlarm)},
        encodeSystemFlagsB({})};
}

void SystemPage::placeDateFields(bool europe) {
    m_dmy->setText(europe ? QStringLiteral("DD:MM:YY") : QStringLiteral("MM:DD:YY"));
    placeAt(europe ? m_day : m_month, 1080, 3120);
    placeAt(europe ? m_month : m_day, 1560, 3120);
    // Tab follows the fields to their new places.
    if (isVisible())
        orderTabsByReading();
}

void SystemPage::applyModelLayout(bool nineCamera) {
    m_model->setText(text(texts::modelName(nineCamera)));
}

void SystemPage::resetUnitId() {
    for (QComboBox* list : m_uid)
        list->setCurrentIndex(0);
    mode().UnitId = shownUnitAddress();
}

void SystemPage::chooseUnitId(const std::array<std::uint8_t, 3>& address) {
    for (std::size_t i = 0; i < m_uid.size(); ++i) {
        const int index = m_uid[i]->findText(QString(QChar(address[i])));
        if (index >= 0)
            m_uid[i]->setCurrentIndex(index);
    }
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
    if (!m_timeOnCom->isChecked() || m_clockSuspended)
        return;
    emit clockCopyStarts();
    CopyPcClock();
    emit clockCopied();
}

} // namespace qorzul
