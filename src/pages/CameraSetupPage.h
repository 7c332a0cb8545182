#pragma once

#include "pages/PageBase.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qorzul {

class CameraZonesPage;
class SpinTextPair;

// The "Camera : Setup" tab: the camera selector CmbCam, which drives both camera tabs, the
// settings of the selected camera's record and the group that edits its three alarm timers.
// Every edit is stored at once through SetCamData; nothing is stored while bRefreshing is set.
class CameraSetupPage : public PageBase {
    Q_OBJECT

public:
    // The zones page is refreshed with this page's camera and must outlive it.
    CameraSetupPage(ConfigImage& image, ModeSettings& mode, CameraZonesPage& zones,
                    QWidget* parent = nullptr);

    // Fills CmbCam with "CAM-01".."CAM-09" (nine-camera model) or "CAM-01".."CAM-16", leaving
    // no camera selected and no handler run: the caller then selects one, which refreshes both
    // camera tabs.
    void fillCameraList(bool nineCamera);
    QComboBox* cameraSelector() const { return m_cmbCam; }
    // The list index of CmbCam: the camera every handler works on (-1 when none is selected).
    int selectedCamera() const;

    // Loads the selected camera's record into every control of both camera tabs.
    void RefreshCameraPage();
    // Loads the alarm timer whose number is shown into the alarm-timer group. Runs while the
    // caller has set bRefreshing.
    void RefreshTimerGroup();
    // Rebuilds byte 26 from the five check boxes and cmbAlarmType and stores it.
    void PackCameraFlags();

private:
    struct ByteField {
        SpinTextPair* pair;
        int k;
    };

    QWidget* buildLeftColumn();
    QWidget* buildMiddleColumn();
    QWidget* buildRightColumn();
    SpinTextPair* addByteField(const PairSpec& shape, int k);
    SpinTextPair* addTriggerField(const char* name, int lowK);
    SpinTextPair* addTimerField(const char* name, int maximum, int offset);
    void connectFlagControls();
    SpinTextPair* byteField(int k) const;

    bool storing() const;
    int alarmTimerNumber() const;
    void storeTitle(const QString& text);
    void storeListIndex(QComboBox* list, int count, int k);
    void storeAlarmTimerDays(int index);
    void storeAlarmTimerType(int index);

    CameraZonesPage& m_zones;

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
    SpinTextPair* m_dayMotionTrigger = nullptr;
    SpinTextPair* m_nightMotionTrigger = nullptr;
    std::vector<ByteField> m_byteFields;

    SpinTextPair* m_alarmTimer = nullptr;
    QComboBox* m_cmbAlarmTimerDay = nullptr;
    QComboBox* m_cmbAlarmTimerType = nullptr;
    std::vector<ByteField> m_timerFields; // k is the offset inside the timer
};

} // namespace qorzul
