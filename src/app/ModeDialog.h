#pragma once

#include "image/ModeSettings.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QRadioButton;

namespace qorzul {

// frmMode: picks the port (opened at once) and states video standard, model and firmware.
// It is never destroyed: hidden after OK and shown again, as it was left, by "Setting".
class ModeDialog : public QWidget {
    Q_OBJECT

public:
    // openPort(port 1..4) opens the port and returns the reason it failed, empty on success.
    // deviceName(port 1..4) names the device that ComN stands for on this machine.
    ModeDialog(ModeSettings& mode, std::function<QString(int)> openPort,
               std::function<QString(int)> deviceName, QWidget* parent = nullptr);

signals:
    // OK with a port picked: the main window is to be shown (created the first time).
    void showMainWindow();
    // "E&xit": the program ends at once, whatever windows are open.
    void exitProgram();
    // A port failed to open; the text is for the "Warning" box.
    void portFailed(const QString& reason);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void portPicked(int index);
    void okClicked();

    ModeSettings& m_mode;
    std::function<QString(int)> m_openPort;
    QComboBox* m_cmbSelect = nullptr;
    QRadioButton* m_ntsc = nullptr;
    QRadioButton* m_model16 = nullptr;
    QRadioButton* m_rev338 = nullptr;
};

} // namespace qorzul
