#pragma once

#include "image/FactoryDefaults.h"
#include "image/SystemFlags.h"
#include "pages/PageBase.h"

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

class QCheckBox;
class QTimer;

namespace qorzul {

class PcClock;

// The "System" tab: unit-wide settings, the unit's clock, the access code, the record rates and
// the unit address. Its handlers store at once and do not look at bRefreshing; showing the image
// stores nothing.
class SystemPage : public PageBase {
    Q_OBJECT

public:
    // Between two looks at the PC clock.
    static constexpr std::chrono::milliseconds kClockInterval{5000};

    SystemPage(ConfigImage& image, ModeSettings& mode, const PcClock& clock,
               QWidget* parent = nullptr);
    SystemPage(ConfigImage& image, ModeSettings& mode, QWidget* parent = nullptr);

    // Shows the image's system settings on the page.
    void RefreshSystemPage();
    // Puts the computer's local date and time into the clock fields, which store them.
    void CopyPcClock();

    // The model's name, "QOR-9VK" or "QOR-16VK", in lblModel.
    void applyModelLayout(bool nineCamera);
    // Selects "0" in the three unit-address lists and takes their characters as the address.
    void resetUnitId();
    // Chooses `address` in the three unit-address lists, as the operator choosing them does: the
    // mode values take it and unitAddressChanged is told. A character not in the lists leaves
    // its list as it is.
    void chooseUnitId(const std::array<std::uint8_t, 3>& address);
    // The character codes of the three unit-address lists as shown now (0 for an empty list).
    std::array<std::uint8_t, 3> shownUnitAddress() const;
    // The numbers the clock fields show (0 for an empty text) and the day-of-week list's index.
    ClockFields shownClockFields() const;

    // One tick of Timer1: copies the PC clock while "Current Time" is checked and the clock is
    // not suspended. A transfer suspends it so that the image does not change under it.
    void onClockTick();
    void setClockSuspended(bool suspended) { m_clockSuspended = suspended; }
    bool isClockSuspended() const { return m_clockSuspended; }

signals:
    // One of the three unit-address lists changed its choice (the mode values have it already).
    void unitAddressChanged();
    // Around each copy of the PC clock into the image: it is not an edit of the operator's.
    void clockCopyStarts();
    void clockCopied();

private:
    void buildControls();
    void buildLabels();
    void nameSharedCaptions();
    void buildLists();
    void buildPairs();
    void buildChecks();
    void connectHandlers();
    // The page's fields and steps in the order its refresh runs them; the same fields store.
    Bindings bindings();
    // The controls packed into SysData 16 and 18.
    BitGroup flagsA() const;
    BitGroup flagsB() const;
    void placeDateFields(bool europe);

    // A caption and where it stands; it names `captions` when it names one control alone.
    struct LabelRow {
        std::string_view caption;
        int left;
        int top;
        QWidget* captions = nullptr;
    };

    const PcClock& m_clock;
    QTimer* m_timer = nullptr;
    bool m_clockSuspended = false;
    // The captions the controls' rows give, made with the page's other captions.
    std::vector<LabelRow> m_captions;

    QLabel* m_model = nullptr;
    QLabel* m_dmy = nullptr;
    std::array<QComboBox*, 3> m_uid{};
    std::array<SpinTextPair*, 4> m_code{};
    SpinTextPair* m_timeHour = nullptr;
    SpinTextPair* m_timeMinute = nullptr;
    SpinTextPair* m_prnHour = nullptr;
    SpinTextPair* m_prnMinute = nullptr;
    SpinTextPair* m_hAlarmPosition = nullptr;
    SpinTextPair* m_vAlarmPosition = nullptr;
    SpinTextPair* m_day = nullptr;
    SpinTextPair* m_month = nullptr;
    SpinTextPair* m_year = nullptr;
    SpinTextPair* m_recRateNormal = nullptr;
    SpinTextPair* m_recRateAlarm = nullptr;
    QComboBox* m_format = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_dateFormat = nullptr;
    QComboBox* m_alarmPics = nullptr;
    QComboBox* m_clearAlarm = nullptr;
    QComboBox* m_timeFormat = nullptr;
    QComboBox* m_prnType = nullptr;
    QComboBox* m_dow = nullptr;
    QComboBox* m_recType = nullptr;
    QComboBox* m_vcrType = nullptr;
    QCheckBox* m_alarmDisp = nullptr;
    QCheckBox* m_annotateAlarm = nullptr;
    QCheckBox* m_prnLog = nullptr;
    QCheckBox* m_prnPic = nullptr;
    QCheckBox* m_timeOnCom = nullptr;
};

} // namespace qorzul
