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

#include <algorithm>
#include <tuple>
#include <vector>

namespace qorzul {

namespace {

// Positions in twips within the page, as the unit's manual shows the page.
struct Place {
    int left;
    int top;
};
// Where a control's own caption stands; none for a control without one.
constexpr Place kNoCaption{-1, -1};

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
constexpr StoreOn kOnText = StoreOn::ChangeOrText;

// The clock's bytes in the order they are stored.
enum ClockPart { kMinute, kHour, kWeekday, kDay, kMonth, kYear };

Binding field(QWidget* control, const CatalogEntry& setting, int part = 0,
              StoreOn storeOn = StoreOn::Change) {
    return Field{.control = control, .setting = &setting, .part = part, .storeOn = storeOn};
}

} // namespace

SystemPage::SystemPage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : SystemPage(image, mode, PcClock::local(), parent) {}

SystemPage::SystemPage(ConfigImage& image, ModeSettings& mode, const PcClock& clock,
                       QWidget* parent)
    : PageBase(image, mode, parent)
    , m_clock(clock) {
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
    using namespace texts;
    // The captions no control's row gives, with those the rows gave, made in reading order.
    std::vector<LabelRow> labels = std::move(m_captions);
    const LabelRow fixed[] = {
        {kModel, 240, 240},
        {kUnitId, kMiddleCaptions, 720},
        {kAccessCode, kMiddleCaptions, 1200},
        {kDayOfWeek, 240, 2640, m_dow},
        {kFields, 6480, 3840},
        {kFields, 6480, 4320},
    };
    labels.insert(labels.end(), std::begin(fixed), std::end(fixed));
    std::stable_sort(labels.begin(), labels.end(), [](const LabelRow& a, const LabelRow& b) {
        return std::tie(a.top, a.left) < std::tie(b.top, b.left);
    });
    for (const LabelRow& row : labels) {
        QLabel* label = placeLabel(text(row.caption), row.left, row.top);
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
    // "Normal Fields": a record rate and the unit it counts in.
    const auto rateName = [](std::string_view caption) {
        return tr("%1 %2", "a record rate's caption and its unit: Normal Fields")
            .arg(text(caption), text(kFields));
    };
    const QString hour = tr("hour");
    const QString minute = tr("minute");
    const std::tuple<QWidget*, std::string_view, QString> parts[] = {
        {m_timeHour, catalog::kClock.caption, hour},
        {m_timeMinute, catalog::kClock.caption, minute},
        {m_prnHour, catalog::kPrintTime.caption, hour},
        {m_prnMinute, catalog::kPrintTime.caption, minute},
        {m_hAlarmPosition, catalog::kAlarmPosition.caption, text(kHoriz)},
        {m_vAlarmPosition, catalog::kAlarmPosition.caption, text(kVert)},
        {m_recRateNormal, kRecordRates, rateName(catalog::kRecRateNormal.caption)},
        {m_recRateAlarm, kRecordRates, rateName(catalog::kRecRateAlarm.caption)},
    };
    for (const auto& [control, caption, part] : parts)
        nameControl(control, partName(text(caption), part));
    for (std::size_t i = 0; i < m_uid.size(); ++i)
        nameControl(m_uid[i], partName(text(kUnitId), tr("character %1").arg(i + 1)));
    for (std::size_t i = 0; i < m_code.size(); ++i)
        nameControl(m_code[i],
                    partName(text(catalog::kAccessCode.caption), QString::number(i + 1)));
    // The date fields stand under one label that shows their order ("MM:DD:YY").
    nameControl(m_day, tr("Day"));
    nameControl(m_month, tr("Month"));
    nameControl(m_year, tr("Year"));
}

void SystemPage::buildLists() {
    using namespace catalog;
    // A list shows its setting's items; its caption, where it has one, is the setting's.
    struct ListRow {
        QComboBox* SystemPage::*member;
        const char* name;
        const CatalogEntry& setting;
        Place at;
        int width;
        Place captionAt;
    };
    constexpr int kMiddle = kMiddleCaptions;
    const ListRow lists[] = {
        {&SystemPage::m_format, "cmbFormat", kVideoMode, {1320, 720}, 80, {240, 720}},
        {&SystemPage::m_language, "cmbLanguage", kLanguage, {1320, 1200}, 80, {240, 1200}},
        {&SystemPage::m_dateFormat, "cmbDateFormat", kDateFormat, {1320, 1680}, 80, {240, 1680}},
        {&SystemPage::m_alarmPics, "cmbAlarmPics", kAlarmPics, {3840, 1800}, 56, {kMiddle, 1800}},
        {&SystemPage::m_clearAlarm, "cmbClearAlarm", kClearAlarm, {5880, 1800}, 72, {4800, 1800}},
        {&SystemPage::m_timeFormat, "cmbTimeFormat", kTimeFormat, {1320, 2160}, 80, {240, 2160}},
        {&SystemPage::m_prnType, "cmbPrnType", kPrintType, {5880, 2280}, 72, {4800, 2280}},
        {&SystemPage::m_dow, "cmbDOW", kClock, {1320, 2640}, 96, kNoCaption},
        {&SystemPage::m_recType, "cmbRecType", kRecordType, {3840, 3840}, 64, {kMiddle, 3840}},
        {&SystemPage::m_vcrType, "cmbVCRType", kVcrType, {3840, 4320}, 64, {kMiddle, 4320}},
    };
    for (const ListRow& row : lists) {
        QComboBox* list = makeList(QString::fromLatin1(row.name), itemsOf(row.setting.items));
        list->setFixedWidth(row.width);
        placeAt(list, row.at.left, row.at.top);
        this->*row.member = list;
        if (row.captionAt.left >= 0)
            m_captions.push_back(
                {row.setting.caption, row.captionAt.left, row.captionAt.top, list});
    }
    const QStringList characters = unitIdCharacters();
    for (std::size_t i = 0; i < m_uid.size(); ++i) {
        m_uid[i] = makeList(QStringLiteral("cmbUID%1").arg(i + 1), characters);
        m_uid[i]->setFixedWidth(40); // the widest character with frame and arrow
        placeAt(m_uid[i], 5040 + 600 * int(i), 720);
    }
}

void SystemPage::buildPairs() {
    using namespace catalog;
    // A pair takes its byte's values from the setting; the caption of a run's first byte names
    // the run.
    struct PairRow {
        SpinTextPair* SystemPage::*member;
        const char* name;
        const CatalogEntry& setting;
        int part;
        Place at;
        int textWidth;
        Place captionAt;
    };
    constexpr int kMiddle = kMiddleCaptions;
    const PairRow pairs[] = {
        {&SystemPage::m_timeHour,
         "TimeHour",
         kClock,
         kHour,
         {3600, 2280},
         kNarrowText,
         {kMiddle, 2280}},
        {&SystemPage::m_timeMinute,
         "TimeMinute",
         kClock,
         kMinute,
         {4080, 2280},
         kNarrowText,
         kNoCaption},
        {&SystemPage::m_prnHour,
         "PrnHour",
         kPrintTime,
         1,
         {3600, 2880},
         kNarrowText,
         {kMiddle, 2880}},
        {&SystemPage::m_prnMinute,
         "PrnMinute",
         kPrintTime,
         0,
         {4080, 2880},
         kNarrowText,
         kNoCaption},
        {&SystemPage::m_hAlarmPosition,
         "HAlarmPosition",
         kAlarmPosition,
         0,
         {5880, 2880},
         kNarrowText,
         {4800, 2880}},
        {&SystemPage::m_vAlarmPosition,
         "VAlarmPosition",
         kAlarmPosition,
         1,
         {6360, 2880},
         kNarrowText,
         kNoCaption},
        {&SystemPage::m_day, "Day", kClock, kDay, {1560, 3120}, kNarrowText, kNoCaption},
        {&SystemPage::m_month, "Month", kClock, kMonth, {1080, 3120}, kNarrowText, kNoCaption},
        {&SystemPage::m_year, "Year", kClock, kYear, {2040, 3120}, kNarrowText, kNoCaption},
        {&SystemPage::m_recRateNormal,
         "RecRateNormal",
         kRecRateNormal,
         0,
         {5640, 3840},
         kRateText,
         {5040, 3840}},
        {&SystemPage::m_recRateAlarm,
         "RecRateAlarm",
         kRecRateAlarm,
         0,
         {5640, 4320},
         kRateText,
         {5040, 4320}},
    };
    for (const PairRow& row : pairs) {
        SpinTextPair* pair = makePair(pairFor(row.name, row.setting, row.part));
        pair->setTextWidth(row.textWidth);
        placeAt(pair, row.at.left, row.at.top);
        this->*row.member = pair;
        if (row.captionAt.left >= 0)
            m_captions.push_back({row.setting.caption, row.captionAt.left, row.captionAt.top});
    }
    for (std::size_t i = 0; i < m_code.size(); ++i) {
        const std::string name = "Code" + std::to_string(i + 1);
        SpinTextPair* pair = makePair(pairFor(name.c_str(), kAccessCode, int(i)));
        pair->setTextWidth(kNarrowText);
        placeAt(pair, 4920 + 480 * int(i), 1200);
        m_code[i] = pair;
    }
    // The day's spinner steps from its own value, not from the day shown.
    m_day->setBound(false);
}

void SystemPage::buildChecks() {
    using namespace catalog;
    // A check box's caption is its setting's; the clock's switch is the page's own.
    struct CheckRow {
        QCheckBox* SystemPage::*member;
        const char* name;
        QString caption;
        int top;
    };
    const CheckRow checks[] = {
        {&SystemPage::m_alarmDisp, "chkAlarmDisp", text(kAlarmDisplay.caption), 3720},
        {&SystemPage::m_annotateAlarm, "chkAnnotateAlarm", text(kAnnotateAlarm.caption), 3960},
        {&SystemPage::m_prnLog, "chkPrnLog", text(kPrintLog.caption), 4200},
        {&SystemPage::m_prnPic, "chkPrnPic", text(kPrintPicture.caption), 4440},
        {&SystemPage::m_timeOnCom, "chkTimeOnCom", tr("Current Time"), 4680},
    };
    for (const CheckRow& row : checks) {
        auto* check = new QCheckBox(row.caption, this);
        check->setObjectName(QString::fromLatin1(row.name));
        placeAt(check, 240, row.top);
        this->*row.member = check;
    }
}

void SystemPage::connectHandlers() {
    // The date fields move with the date format before its flags are stored.
    connect(m_dateFormat, &QComboBox::currentIndexChanged, this,
            [this](int index) { placeDateFields(index == 1); });
    connectBindings(bindings());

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

Bindings SystemPage::bindings() {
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
        flagsA(),
        field(m_language, kLanguage),
        flagsB(),
        field(m_alarmPics, kAlarmPics),
        field(m_prnMinute, kPrintTime, 0),
        field(m_prnHour, kPrintTime, 1),
        field(m_prnType, kPrintType),
        Step{"model", [this] { applyModelLayout(isNineCamera()); }},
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
    m_dmy->setText(europe ? tr("DD:MM:YY", "the order of the date fields below: day, month, year")
                          : tr("MM:DD:YY", "the order of the date fields below: month, day, year"));
    placeAt(europe ? m_day : m_month, 1080, 3120);
    placeAt(europe ? m_month : m_day, 1560, 3120);
    // The fields keep the room their caption was given; Tab follows them to their new places.
    makeRoom();
    if (isVisible())
        orderTabsByReading();
}

void SystemPage::applyModelLayout(bool nineCamera) {
    m_model->setText(text(texts::modelName(nineCamera)));
    makeRoom();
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
    showBindings(bindings());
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
