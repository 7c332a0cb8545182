#pragma once

#include "image/ModeSettings.h"
#include "link/PortList.h"

#include <QWidget>

#include <functional>
#include <vector>

class QRadioButton;

namespace qorzul {

class PortComboBox;

// frmMode: picks the port (opened at once) and states video standard, model and firmware.
// It is never destroyed: hidden after OK and shown again, as it was left, by "Setting". The port
// last opened is remembered between runs and offered again at the next start, not opened: OK
// opens it, as a pick would.
// The port list holds Com1..Com4 first, then every other serial port the system reports, listed
// anew each time the list opens, then "Network Port..." (asks for a device server's address) and
// the network ports last connected to.
class ModeDialog : public QWidget {
    Q_OBJECT

public:
    // The port actions, each returning the reason a port failed to open, empty on success.
    struct Ports {
        std::function<QString(int port)> openPort;                // Com1..Com4: port 1..4
        std::function<QString(const QString& device)> openDevice; // a listed port
        std::function<QString(int port)> deviceName;              // the device ComN stands for here
        std::function<std::vector<SystemPort>()> list; // the ports the system reports now
        // The address of a unit behind a device server, empty when the question was cancelled.
        std::function<QString()> askNetworkPort = [] { return QString(); };
    };

    ModeDialog(ModeSettings& mode, Ports ports, QWidget* parent = nullptr);

signals:
    // OK with a port picked: the main window is to be shown (created the first time).
    void showMainWindow();
    // "E&xit": the program is to end, whatever windows are open, once unsaved changes have been
    // offered to a save.
    void exitProgram();
    // A port failed to open; the text is for the "Warning" box.
    void portFailed(const QString& reason);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void portPicked(int index);
    // Opens the port of an entry that stands for one; false when it failed (it said why).
    bool openEntry(int index);
    void rememberPort(int index);
    void offerRememberedPort();
    void okClicked();
    // Lists the system's ports after Com1..Com4 again, keeping the one selected.
    void refreshPorts();
    void listPortsFirstTime();
    void addNetworkEntries();
    // "Network Port...": asks for an address and connects to it.
    void networkPortPicked();
    // Opens a network port and, once it is open, lists it first among those last used.
    QString openNetworkPort(const QString& address);
    // Selects the entry of the port picked last (none when nothing has been picked).
    void selectPicked();

    ModeSettings& m_mode;
    Ports m_ports;
    PortComboBox* m_cmbSelect = nullptr;
    // The entry picked last: its text for Com1..Com4, its device for any other port.
    QString m_picked;
    QRadioButton* m_ntsc = nullptr;
    QRadioButton* m_model16 = nullptr;
    QRadioButton* m_rev338 = nullptr;
    bool m_portsListed = false; // the system's ports taken, or about to be, since first shown
    bool m_offered = false;     // the entry shown is the last run's port, not opened yet
};

} // namespace qorzul
