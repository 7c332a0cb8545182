#pragma once

#include "pages/PageBase.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qorzul {

class SpinTextPair;

// The steps of the "Camera : Zones" tab that the setup page runs, with the camera it shows. The
// owner of both pages supplies them when it makes the page; one left out does nothing.
struct CameraSetupSteps {
    std::function<void(int camera)> showZones; // the zone grids of that camera
    std::function<void()> clearZones;          // no camera shown: a press on a cell stores nothing
};

// The "Camera : Setup" tab: the camera selector CmbCam, which drives both camera tabs, the
// settings of the selected camera's record and the group that edits its three alarm timers.
// Every edit is stored at once through SetCamData; nothing is stored while bRefreshing is set.
class CameraSetupPage : public PageBase {
    Q_OBJECT

public:
    CameraSetupPage(ConfigImage& image, ModeSettings& mode, CameraSetupSteps zonesPage = {},
                    QWidget* parent = nullptr);

    // Fills CmbCam with "CAM-01".."CAM-09" (nine-camera model) or "CAM-01".."CAM-16", leaving
    // no camera selected and no handler run: the caller then selects one, which refreshes both
    // camera tabs.
    void fillCameraList(bool nineCamera);
    // Selects list index `camera` of CmbCam as the operator would; selecting the camera already
    // shown refreshes nothing.
    void selectCamera(int camera);
    // Shows the first camera of the image on both camera tabs, whichever camera was shown.
    void showImage();
    // The choices of a new unit's camera lists, each made through its handler as the operator
    // would: alarm input "OFF", alarm type "N/O", activity detection "ON", the shown alarm
    // timer's days "D" and its "DAY" settings.
    void chooseFactoryDefaults();
    // The list index of CmbCam: the camera every handler works on (-1 when none is selected).
    int selectedCamera() const;
    // Shows alarm timer `number` (1-based) of the camera shown.
    void showAlarmTimer(int number);

    // Loads the selected camera's record into every control of both camera tabs.
    void RefreshCameraPage();
    // Loads the alarm timer whose number is shown into the alarm-timer group. Runs while the
    // caller has set bRefreshing.
    void RefreshTimerGroup();

protected:
    // Region::Camera is the selected camera's record, Region::AlarmTimer the alarm timer whose
    // number is shown in it; neither while no camera is selected.
    std::optional<Location> locate(Region region) const override;

private:
    QWidget* buildLeftColumn();
    QWidget* buildMiddleColumn();
    QWidget* buildRightColumn();
    Bindings cameraBindings();
    Bindings timerBindings();

    bool hasCamera() const;
    int alarmTimerNumber() const;

    // The refresh steps that are not one setting.
    void showAlarmTimerNumber();
    void showZones();

    CameraSetupSteps m_zonesPage;

    QComboBox* m_cmbCam = nullptr;
    QLineEdit* m_txtEditTitle = nullptr;
    QCheckBox* m_chkVideoPresent = nullptr;
    QCheckBox* m_chkDisplayTime = nullptr;
    QCheckBox* m_chkDisplayTitle = nullptr;
    QCheckBox* m_chkOutline = nullptr;
    QCheckBox* m_chkBuzzer = nullptr;
    QComboBox* m_cmbAlarmInput = nullptr;
    QComboBox* m_cmbAlarmType = nullptr;
    QComboBox* m_cmbActDet = nullptr;
    SpinTextPair* m_hTitlePosition = nullptr;
    SpinTextPair* m_vTitlePosition = nullptr;
    SpinTextPair* m_hTimePosition = nullptr;
    SpinTextPair* m_vTimePosition = nullptr;
    SpinTextPair* m_dayMotionSens = nullptr;
    SpinTextPair* m_dayMotionTrigger = nullptr;
    SpinTextPair* m_nightMotionSens = nullptr;
    SpinTextPair* m_nightMotionTrigger = nullptr;
    SpinTextPair* m_actSens = nullptr;
    SpinTextPair* m_dWellSecond = nullptr;
    SpinTextPair* m_dWellMinute = nullptr;
    SpinTextPair* m_alarmDurSecond = nullptr;
    SpinTextPair* m_alarmDurMinute = nullptr;

    SpinTextPair* m_alarmTimer = nullptr;
    SpinTextPair* m_timerStartHour = nullptr;
    SpinTextPair* m_timerStartMinute = nullptr;
    SpinTextPair* m_timerStopHour = nullptr;
    SpinTextPair* m_timerStopMinute = nullptr;
    QComboBox* m_cmbAlarmTimerDay = nullptr;
    QComboBox* m_cmbAlarmTimerType = nullptr;

    // RefreshCameraPage and RefreshTimerGroup, top to bottom; the same rows store. The camera's
    // refresh shows the alarm timer's day/night choice before the group's own refresh does.
    Bindings m_cameraBindings;
    Bindings m_timerBindings;
    Field m_alarmTimerType{};
};

} // namespace qorzul
