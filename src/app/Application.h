#pragma once

#include "app/ManualWindow.h"
#include "image/ModeSettings.h"
#include "link/LineRecorder.h"
#include "link/SerialLink.h"
#include "link/SerialPort.h"
#include "link/qt/QtPortList.h"

#include <QObject>

#include <functional>
#include <memory>

namespace qorzul {

class Backups;
class Clock;
class MainWindow;
class ModeDialog;
class PcClock;
class Prompts;

// The whole program: the mode record, the serial link with its four ports, the mode dialog and
// the main window, created on the dialog's first OK. The port, clocks, dialogs and backup place
// are handed in, so tests run the real program over a fake port and answer its questions.
class Application : public QObject {
    Q_OBJECT

public:
    struct Services {
        SerialPortFactory ports;
        Clock& transferClock;
        Prompts& prompts;
        const PcClock& pcClock;
        Backups& backups;
        // The serial ports listed after Com1..Com4 in the mode dialog.
        const PortList& portList = QtPortList::system();
        // Where "Manual" looks for the manual.
        std::function<QStringList()> manualPlaces = &ManualWindow::places;
    };

    explicit Application(Services services);
    ~Application() override;

    ModeSettings& mode() { return m_mode; }
    SerialLink& link() { return m_link; }
    // What went over the line lately, on every port the program opened.
    const LineRecorder& lineRecorder() const { return m_recorder; }
    ModeDialog& modeDialog() { return *m_modeDialog; }
    // Null until the mode dialog's first OK with a port picked.
    MainWindow* mainWindow() { return m_mainWindow.get(); }

    void start();
    // A settings file to open once the main window first shows, as "&Open" would open it.
    void openOnStart(const QString& fileName) { m_startFile = fileName; }

private:
    void showMainWindow();
    // The Mode dialog's "E&xit": ends the program unless unsaved changes keep it open.
    void exitFromModeDialog();
    // Ends the event loop, and so the program, with status 0.
    void endProgram();

    Services m_services;
    ModeSettings m_mode;
    LineRecorder m_recorder;
    SerialLink m_link;
    std::unique_ptr<ModeDialog> m_modeDialog;
    std::unique_ptr<MainWindow> m_mainWindow;
    QString m_startFile;
};

} // namespace qorzul
