#include "pages/SystemPage.h"

#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"
#include "image/PageTexts.h"
#include "image/SystemLayout.h"
#include "pages/DisplayPage.h"
#include "pages/PcClock.h"
#include "pages/SpinTextPair.h"
#include "pages/TimersPage.h"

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

void SystemPage::buildControls() {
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
    for (int i = 0; i < 3; ++i) {
        m_uid[std::size_t(i)] = makeList(QStringLiteral("cmbUID%1").arg(i + 1), characters);
        m_uid[std::size_t(i)]->setFixedWidth(38);
        placeAt(m_uid[std::size_t(i)], 5040 + 600 * i, 720);
    }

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
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Code" + std::to_string(i + 1);
        const int digit = kDefaultAccessCode[std::size_t(i)];
        SpinTextPair* pair = makePair({name.c_str(), 0, 16, digit});
        pair->setTextWidth(kNarrowText);
        placeAt(pair, 4920 + 480 * i, 1200);
        m_code[std::size_t(i)] = pair;
    }
    // The day's spinner steps from its own value, not from the day shown.
    m_day->setBound(false);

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
    placeDateFields(false);
}

void SystemPage::connectHandlers() {
    // One-byte spinners: show the value, then store what the box shows.
    const std::pair<SpinTextPair*, int> oneByte[] = {
        {m_code[0], sys::kAccessCode},
        {m_code[1], sys::kAccessCode + 1},
        {m_code[2], sys::kAccessCode + 2},
        {m_code[3], sys::kAccessCode + 3},
        {m_timeMinute, sys::kTimeMinute},
        {m_timeHour, sys::kTimeHour},
        {m_day, sys::kDay},
        {m_month, sys::kMonth},
        {m_year, sys::kYear},
        {m_prnMinute, sys::kPrnMinute},
        {m_prnHour, sys::kPrnHour},
        {m_hAlarmPosition, sys::kHAlarmPosition},
        {m_vAlarmPosition, sys::kVAlarmPosition},
    };
    for (const auto& [pair, index] : oneByte) {
        connect(pair, &SpinTextPair::spinnerValueChanged, this, [this, pair, index](int v) {
            pair->showValue(v);
            storeSysByte(pair->shownValue(), index);
        });
    }
    // The clock boxes store on every change of their text, whoever made it.
    const std::pair<SpinTextPair*, int> clock[] = {
        {m_timeMinute, sys::kTimeMinute}, {m_timeHour, sys::kTimeHour}, {m_day, sys::kDay},
        {m_month, sys::kMonth},           {m_year, sys::kYear},
    };
    for (const auto& [pair, index] : clock) {
        connect(pair, &SpinTextPair::textChanged, this,
                [this, index](const QString& text) { storeSysByte(numericValue(text), index); });
    }
    const std::pair<SpinTextPair*, int> rates[] = {
        {m_recRateNormal, sys::kRecRateNormal},
        {m_recRateAlarm, sys::kRecRateAlarm},
    };
    for (const auto& [pair, low] : rates) {
        connect(pair, &SpinTextPair::spinnerValueChanged, this, [this, pair, low](int v) {
            pair->showValue(v);
            storeSysWord(pair->shownValue(), low);
        });
    }

    // Lists whose index is stored as it is, or with an offset.
    const std::tuple<QComboBox*, int, int> indexLists[] = {
        {m_dow, sys::kDayOfWeek, 1},
        {m_language, sys::kLanguage, 0},
        {m_alarmPics, sys::kAlarmPics, 0},
        {m_prnType, sys::kPrnType, 0},
    };
    for (const auto& [list, index, offset] : indexLists) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, index, offset](int chosen) {
            if (chosen >= 0)
                storeSysByte(chosen + offset, index);
        });
    }
    for (QComboBox* list : {m_recType, m_timeFormat, m_dateFormat, m_format, m_vcrType})
        connect(list, &QComboBox::currentIndexChanged, this, &SystemPage::PackSystemFlagsA);
    connect(m_clearAlarm, &QComboBox::currentIndexChanged, this, &SystemPage::PackSystemFlagsB);
    for (QCheckBox* check : {m_annotateAlarm, m_alarmDisp})
        connect(check, &QCheckBox::toggled, this, &SystemPage::PackSystemFlagsA);
    for (QCheckBox* check : {m_prnLog, m_prnPic})
        connect(check, &QCheckBox::toggled, this, &SystemPage::PackSystemFlagsB);

    // The unit address belongs to the mode values, not to the image.
    for (int i = 0; i < 3; ++i) {
        QComboBox* list = m_uid[std::size_t(i)];
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, i](int chosen) {
            if (chosen >= 0)
                mode().UnitId[std::size_t(i)] =
                    static_cast<std::uint8_t>(list->itemText(chosen).at(0).toLatin1());
        });
    }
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
    m_model->setText(nineCamera ? QStringLiteral("QOR-9VK") : QStringLiteral("QOR-16VK"));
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

void SystemPage::showByte(SpinTextPair* pair, int index) {
    pair->showValue(image().SysData[std::size_t(index)]);
}

void SystemPage::selectIfBelow(QComboBox* list, int value, int count, int offset) {
    // A stored byte that no item stands for leaves the list showing its previous choice.
    const int index = value - offset;
    if (index >= 0 && index < count)
        list->setCurrentIndex(index);
}

void SystemPage::RefreshSystemPage() {
    const RefreshGuard guard(image());
    const auto& sysData = image().SysData;
    for (int i = 0; i < 4; ++i)
        showByte(m_code[std::size_t(i)], sys::kAccessCode + i);
    showByte(m_timeMinute, sys::kTimeMinute);
    showByte(m_timeHour, sys::kTimeHour);
    selectIfBelow(m_dow, sysData[sys::kDayOfWeek], 7, 1);
    showByte(m_day, sys::kDay);
    showByte(m_month, sys::kMonth);
    showByte(m_year, sys::kYear);
    if (m_displayPage)
        m_displayPage->ShowDwellTime();

    // The flag controls are set from the byte as it was when the refresh began: each control
    // that changes rebuilds and stores the byte from the controls set so far.
    const SystemFlagsA a = decodeSystemFlagsA(sysData[sys::kFlagsA]);
    m_recType->setCurrentIndex(a.recordHour ? 0 : 1);
    m_annotateAlarm->setChecked(a.annotateAlarm);
    m_timeFormat->setCurrentIndex(a.military ? 1 : 0);
    m_dateFormat->setCurrentIndex(a.europe ? 1 : 0);
    m_alarmDisp->setChecked(a.alarmDisplay);
    m_format->setCurrentIndex(a.ntsc ? 0 : 1);
    m_vcrType->setCurrentIndex(a.svhs ? 1 : 0);

    selectIfBelow(m_language, sysData[sys::kLanguage], 3);

    const SystemFlagsB b = decodeSystemFlagsB(sysData[sys::kFlagsB]);
    m_prnLog->setChecked(b.printLog);
    m_prnPic->setChecked(b.printPicture);
    m_clearAlarm->setCurrentIndex(b.clearManual ? 0 : 1);

    selectIfBelow(m_alarmPics, sysData[sys::kAlarmPics], 4);
    showByte(m_prnMinute, sys::kPrnMinute);
    showByte(m_prnHour, sys::kPrnHour);
    selectIfBelow(m_prnType, sysData[sys::kPrnType], 4);
    if (m_timersPage)
        m_timersPage->restartTimerNumbers();
    applyModelLayout(isNineCamera());
    if (m_displayPage)
        m_displayPage->ShowPictureAdjustments();
    m_recRateNormal->showValue(sysWord(sys::kRecRateNormal));
    m_recRateAlarm->showValue(sysWord(sys::kRecRateAlarm));
    showByte(m_hAlarmPosition, sys::kHAlarmPosition);
    showByte(m_vAlarmPosition, sys::kVAlarmPosition);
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
