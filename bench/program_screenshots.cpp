// Takes the README's screenshots of the program: the Mode dialog with its port list open (two
// sample USB adapters after Com1..Com4), each tab of the main window over a new unit's settings
// (a few zone cells marked), and the remote keyboard.
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/program_screenshots docs

#include "app/Application.h"
#include "app/CompareWindow.h"
#include "app/GuiClock.h"
#include "app/MainWindow.h"
#include "app/ModeDialog.h"
#include "app/Prompts.h"
#include "app/RemoteKeyboard.h"
#include "backups/Backups.h"
#include "link/qt/QtSerialPort.h"
#include "pages/PcClock.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

bool report(bool saved, const QString& path) {
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

bool shoot(QWidget* widget, const QString& path) {
    settle();
    return report(widget->window()->grab().save(path), path);
}

// A window with a drop-down list open: the screen where both are, so the list shows too.
bool shootWithPopup(QWidget* widget, QWidget* popup, const QString& path) {
    settle();
    const QRect area = widget->window()->frameGeometry().united(popup->window()->frameGeometry());
    const QPixmap screen =
        widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return report(!screen.isNull() && screen.save(path), path);
}

// Two USB adapters, as a machine with them plugged in lists them.
class SamplePorts : public qorzul::PortList {
public:
    std::vector<qorzul::SystemPort> ports() const override {
        return {{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", 0x0403, 0x6001, "A50285BI"},
                {"ttyACM0", "/dev/ttyACM0", "USB Serial", "QinHeng", 0x1a86, 0x7523, ""}};
    }
    qorzul::PortAccess access(const std::string&) const override { return {true, {}, {}}; }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(out);

    QTemporaryDir scratch;
    qorzul::GuiClock clock;
    qorzul::QtPrompts prompts;
    qorzul::Backups backups(scratch.filePath(QStringLiteral("backups")));
    const SamplePorts samplePorts;
    qorzul::Application program({qorzul::QtSerialPort::factory(), clock, prompts,
                                 qorzul::PcClock::local(), backups, samplePorts});
    program.start();
    qorzul::ModeDialog& dialog = program.modeDialog();
    auto* ports = dialog.findChild<QComboBox*>(QStringLiteral("cmbSelect"));
    ports->setCurrentIndex(0); // chosen, not opened: no port is needed for pictures
    ports->showPopup();
    bool ok = shootWithPopup(&dialog, ports->view(), out + QStringLiteral("/mode-dialog.png"));
    ports->hidePopup();
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();

    qorzul::MainWindow* window = program.mainWindow();
    window->resize(window->sizeHint().expandedTo(QSize(760, 560)));
    // A few zone cells of camera 1, so the zones tab shows both colours.
    auto& record = window->image().CamData[0];
    for (int k : {63 + 27, 63 + 28, 63 + 33, 63 + 34, 63 + 39, 63 + 40})
        record[std::size_t(k)] = 0x0F;
    auto* cameras = window->findChild<QComboBox*>(QStringLiteral("CmbCam"));
    cameras->setCurrentIndex(1);
    cameras->setCurrentIndex(0);

    const char* names[] = {"system", "sequence",     "display",
                           "timers", "camera-setup", "camera-zones"};
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        ok &= shoot(window, out + QStringLiteral("/tab-%1.png").arg(QLatin1String(names[i])));
    }
    window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
    ok &= shoot(window->remoteKeyboard(), out + QStringLiteral("/remote-keyboard.png"));

    // The compare window against the factory settings: the zone cells above and a new title.
    const char title[] = "GATE     ";
    for (int k = 0; k < 9; ++k)
        window->image().SetCamData(qorzul::Byte(title[k]), 2, 4 + k);
    window->image().SetCamData(2, 0, 29);
    window->findChild<QAction*>(QStringLiteral("mnuCompareDefaults"))->trigger();
    ok &= shoot(window->compareWindow(), out + QStringLiteral("/compare-window.png"));
    return ok ? 0 : 1;
}
