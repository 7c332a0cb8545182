/*
 * Runs the serial port checks against a temporary directory laid out like a Linux system, so that
 * no adapter or running daemon is needed. FakeSystem writes the files and symlinks, and a test
 * calls adapter() first because the changes after it overwrite, delete or add to what it made.
 * PortEnvironment is given that directory as its root and the device as a plain path such as
 * /dev/ttyUSB0. Its findings are compared by kind and then by pieces of their text, usbId() by the
 * id it returns, and the last test compares the tree before and after a check.
 */
#include "link/PortEnvironment.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace qorzul;
namespace fs = std::filesystem;

namespace {

// A small made-up system: /dev, /proc, /sys and /run/udev as the checks read them, with a USB
// serial adapter at ttyUSB0 unless a case takes it away.
class FakeSystem {
public:
    // The directory must exist already and outlive this object's use; the tests pass a
    // QTemporaryDir, which deletes the tree when it goes out of scope.
    explicit FakeSystem(const QString& root)
        : m_root(root.toStdString()) {}

    fs::path root() const { return m_root; }

    // The path must be relative: joining an absolute path with / drops m_root and would write to
    // the real system. An existing file is truncated, which lets a case replace a value adapter()
    // wrote.
    void file(const std::string& path, const std::string& text) {
        const fs::path at = m_root / path;
        fs::create_directories(at.parent_path());
        std::ofstream(at) << text;
    }
    // The target is stored as given and need not exist. A relative one counts from the directory
    // of the link, not from m_root. create_symlink throws if the link is there already, so a case
    // removes the old one first.
    void link(const std::string& path, const std::string& target) {
        const fs::path at = m_root / path;
        fs::create_directories(at.parent_path());
        fs::create_symlink(target, at);
    }
    // The name ends in a newline, as the kernel writes comm. The fd directory is made even for a
    // process that opens nothing, so a scan finds it empty rather than absent.
    void process(int pid, const std::string& name) {
        file("proc/" + std::to_string(pid) + "/comm", name + "\n");
        fs::create_directories(m_root / ("proc/" + std::to_string(pid) + "/fd"));
    }
    // The target is written without m_root, as a process's own fd links show it. Following the
    // link would therefore leave the made-up tree; only its text says what is open.
    void opens(int pid, int fd, const std::string& target) {
        link("proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), target);
    }

    // The adapter as sysfs shows it: its tty, whose device is the USB serial port under its
    // interface, and the device node, open to its owner and group only.
    void adapter() {
        const std::string port = "sys/devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0";
        // 1 ms is a value the check accepts, so the plain adapter gives no finding.
        file(port + "/latency_timer", "1\n");
        // The device number also names the udev record the ModemManager cases write, c188:0.
        file("sys/class/tty/ttyUSB0/dev", "188:0\n");
        // Three steps up from sys/class/tty/ttyUSB0 is sys, so this resolves to the port directory
        // that holds latency_timer.
        link("sys/class/tty/ttyUSB0/device",
             "../../../devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0");
        // This is a way to the interface that does not pass through the tty, which the brltty
        // cases need once the tty is gone.
        link("sys/bus/usb/devices/1-1:1.0", "../../../devices/pci0000:00/usb1/1-1/1-1:1.0");
        // Five steps up from the interface directory is sys. The driver's own directory is never
        // made, so the link dangles and the driver is known only by the last part of the target,
        // ftdi_sio.
        link("sys/devices/pci0000:00/usb1/1-1/1-1:1.0/driver",
             "../../../../../bus/usb/drivers/ftdi_sio");
        // An ordinary empty file stands in for the device node. Its mode is set explicitly because
        // the umask would otherwise decide it, and the group case depends on others having no
        // access.
        file("dev/ttyUSB0", "");
        ::chmod((m_root / "dev/ttyUSB0").c_str(), 0660);
        link("dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "../../ttyUSB0");
    }

private:
    fs::path m_root;
};

// Order and duplicates are kept, so comparing the result also checks how many findings there are.
QStringList kindsOf(const std::vector<PortEnvironment::Finding>& found) {
    QStringList kinds;
    for (const auto& f : found)
        kinds << QString::fromStdString(f.kindName());
    return kinds;
}

} // namespace

class TestPortEnvironment : public QObject {
    Q_OBJECT

private slots:
    // Each case is the adapter with one thing changed, the device the check is given, what is
    // found and a piece of what the finding says and of its remedy.
    void findsWhatTakesTheAdapter_data() {
        // The change is a key that the test function turns into edits of the tree; an unknown key
        // would leave the plain adapter.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("remedy");
        const QString usb = "/dev/ttyUSB0";
        // Where no kinds are expected, the last two columns are not looked at.
        QTest::addRow("nothing wrong") << "" << usb << QStringList{} << ""
                                       << "";
        QTest::addRow("a process holds the device") << "holder" << usb << QStringList{"device-held"}
                                                    << "minicom (PID 4242) has /dev/ttyUSB0 open"
                                                    << "kill 4242";
        // The holder's fd link says /dev/ttyUSB0 while the check is given the by-id link, so the
        // two match only if the link is resolved first.
        QTest::addRow("a process holds it, named by its link")
            << "holder"
            << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0" << QStringList{"device-held"}
            << "minicom (PID 4242)"
            << "kill 4242";
        QTest::addRow("a process holds another device")
            << "other holder" << usb << QStringList{} << ""
            << "";
        // With the node and the tty gone, the interface and its driver link are all that is left
        // to find the cause by.
        QTest::addRow("brltty holds the interface, the device is gone")
            << "brltty bound" << usb << QStringList{"brltty"}
            << "brltty holds the USB interface 1-1:1.0"
            << "apt remove brltty";
        // The driver link says only usbfs, so brltty is named because its process runs as well.
        // One finding is expected, not a second one for the running process.
        QTest::addRow("brltty runs and the interface is held through usbfs")
            << "brltty usbfs" << usb << QStringList{"brltty"}
            << "brltty holds the USB interface 1-1:1.0"
            << "lsusb -t shows the interface with Driver=usbfs";
        // The same tree without the brltty process: usbfs alone does not tell who holds the
        // interface, so nothing is reported.
        QTest::addRow("a program holds the interface through usbfs, brltty does not run")
            << "usbfs only" << usb << QStringList{} << ""
            << "";
        // Here the adapter still has its node and its ftdi_sio driver; the running process alone
        // is enough for a finding.
        QTest::addRow("brltty runs")
            << "brltty runs" << usb << QStringList{"brltty"} << "brltty (PID 77) is running"
            << "apt remove brltty";
        // 16 ms is accepted and 32 ms in the next row is reported, so these two rows enclose the
        // limit.
        QTest::addRow("latency timer of 16") << "latency 16" << usb << QStringList{} << ""
                                             << "";
        QTest::addRow("latency timer of 32")
            << "latency 32" << usb << QStringList{"latency-timer"} << "latency timer is 32 ms"
            << "echo 1 | sudo tee /sys/class/tty/ttyUSB0/device/latency_timer";
        QTest::addRow("ModemManager runs")
            << "modemmanager" << usb << QStringList{"modemmanager"} << "ModemManager is running"
            << "ID_MM_DEVICE_IGNORE";
        QTest::addRow("ModemManager runs, told to ignore the adapter")
            << "modemmanager ignored" << usb << QStringList{} << ""
            << "";
        // The remedy is matched only up to the group name, which depends on the machine that runs
        // the test.
        QTest::addRow("not in the device's group")
            << "not in group" << usb << QStringList{"not-in-group"} << "open to the group"
            << "sudo usermod -aG ";
        // Someone else having a pseudo-terminal open is no finding, unlike the same thing on the
        // adapter.
        QTest::addRow("a pseudo-terminal held by another process")
            << "pseudo-terminal"
            << "/dev/pts/3" << QStringList{} << ""
            << "";
    }
    void findsWhatTakesTheAdapter() {
        QFETCH(QString, change);
        QFETCH(QString, device);
        QFETCH(QStringList, kinds);
        QFETCH(QString, said);
        QFETCH(QString, remedy);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FakeSystem system(dir.path());
        system.adapter();
        // An unrelated process is present in each case, so the scan of proc never has only the
        // culprit to look at.
        system.process(1, "systemd");
        // This user owns the files just written, so mode 0660 lets them in and the plain adapter
        // raises no group finding.
        PortEnvironment::User user;
        user.uid = ::geteuid();
        user.groups = {unsigned(::getegid())};
        if (change == "holder") {
            system.process(4242, "minicom");
            // An unrelated descriptor sits beside the one that matters, so looking at a single
            // descriptor is not enough.
            system.opens(4242, 0, "/dev/pts/1");
            system.opens(4242, 3, "/dev/ttyUSB0");
        } else if (change == "other holder") {
            system.process(4242, "minicom");
            system.opens(4242, 3, "/dev/ttyUSB1");
        } else if (change == "brltty bound") {
            fs::remove(system.root() / "dev/ttyUSB0");
            // remove_all deletes the device symlink without following it, so the port's directory
            // under sys/devices stays.
            fs::remove_all(system.root() / "sys/class/tty/ttyUSB0");
            // The old driver link has to go first, or creating the new one would throw.
            fs::remove(system.root() / "sys/devices/pci0000:00/usb1/1-1/1-1:1.0/driver");
            system.link("sys/devices/pci0000:00/usb1/1-1/1-1:1.0/driver",
                        "../../../../../bus/usb/drivers/brltty");
        } else if (change == "brltty usbfs" || change == "usbfs only") {
            fs::remove(system.root() / "dev/ttyUSB0");
            fs::remove_all(system.root() / "sys/class/tty/ttyUSB0");
            fs::remove(system.root() / "sys/devices/pci0000:00/usb1/1-1/1-1:1.0/driver");
            system.link("sys/devices/pci0000:00/usb1/1-1/1-1:1.0/driver",
                        "../../../../../bus/usb/drivers/usbfs");
            if (change == "brltty usbfs")
                system.process(77, "brltty");
        } else if (change == "brltty runs") {
            system.process(77, "brltty");
        } else if (change.startsWith("latency ")) {
            // mid(8) skips "latency " with its space, so "latency 32" writes "32" over the 1 from
            // adapter().
            system.file("sys/devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0/latency_timer",
                        change.mid(8).toStdString() + "\n");
        } else if (change.startsWith("modemmanager")) {
            system.process(900, "ModemManager");
            // Both records exist and differ in the property, so the finding depends on what the
            // record says and not on whether there is one.
            if (change.endsWith("ignored"))
                system.file("run/udev/data/c188:0", "S:serial/by-id/x\nE:ID_MM_DEVICE_IGNORE=1\n");
            else
                system.file("run/udev/data/c188:0", "S:serial/by-id/x\nE:ID_VENDOR_ID=0403\n");
        } else if (change == "not in group") {
            // Neither the owner nor the group matches now, and 0660 gives others nothing. The
            // files stay as they are; only the user handed to the check changes.
            user.uid = ::geteuid() + 1;
            user.groups = {unsigned(::getegid()) + 1};
        } else if (change == "pseudo-terminal") {
            system.file("dev/pts/3", "");
            system.process(4242, "qorzul-sim");
            system.opens(4242, 5, "/dev/pts/3");
        }

        const auto found = PortEnvironment(system.root()).check(device.toStdString(), user);
        QCOMPARE(kindsOf(found), kinds);
        // QCOMPARE has already left the function on a mismatch, and no row expects more than one
        // kind, so the first finding is the only one.
        if (!found.empty()) {
            const std::string text = found[0].text.english();
            const std::string remedyText = found[0].remedy.english();
            QVERIFY2(QString::fromStdString(text).contains(said), text.c_str());
            QVERIFY2(QString::fromStdString(remedyText).contains(remedy), remedyText.c_str());
        }
    }

    // The USB vendor:product the trace names: the USB device above the adapter's interface, for
    // the device or a link to it; none for a device on no USB adapter or one that is not there.
    void namesTheUsbAdapter_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("id");
        QTest::addRow("the device") << "/dev/ttyUSB0"
                                    << "0403:6001";
        QTest::addRow("a link to it") << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"
                                      << "0403:6001";
        // This tty has a device in sysfs, but no directory above it carries an idVendor.
        QTest::addRow("a port on the board") << "/dev/ttyS0"
                                             << "";
        QTest::addRow("no such device") << "/dev/ttyUSB7"
                                        << "";
    }
    void namesTheUsbAdapter() {
        QFETCH(QString, device);
        QFETCH(QString, id);
        QTemporaryDir dir;
        FakeSystem system(dir.path());
        system.adapter();
        // The values end in a newline that must not reach the result, 0403:6001.
        system.file("sys/devices/pci0000:00/usb1/1-1/idVendor", "0403\n");
        system.file("sys/devices/pci0000:00/usb1/1-1/idProduct", "6001\n");
        // The root hub above has its own, which is not the adapter's.
        system.file("sys/devices/pci0000:00/usb1/idVendor", "1d6b\n");
        // Going up from the port, 1-1 is met before usb1, so a search that went on to the top
        // would give 1d6b:0002 instead.
        system.file("sys/devices/pci0000:00/usb1/idProduct", "0002\n");
        system.file("sys/devices/platform/serial8250/tty/ttyS0/dev", "4:64\n");
        system.link("sys/class/tty/ttyS0/device", "../../../devices/platform/serial8250");
        system.file("dev/ttyS0", "");
        const auto found = PortEnvironment(system.root()).usbId(device.toStdString());
        // No id is compared as an empty string, which the last two rows expect.
        QCOMPARE(QString::fromStdString(found.value_or("")), id);
    }

    // The checks change nothing in the tree they read.
    void readsOnly() {
        QTemporaryDir dir;
        FakeSystem system(dir.path());
        system.adapter();
        system.process(4242, "minicom");
        system.opens(4242, 3, "/dev/ttyUSB0");
        // Together with the holder this gives the check two things to report, so it runs with
        // remedies it could be tempted to apply.
        system.file("sys/devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0/latency_timer", "32\n");
        // Each entry is its path followed by its size, with 0 for links and directories.
        // symlink_status keeps links from being followed, as many of them dangle. Resetting the
        // timer from "32\n" to "1\n" would show as size 2 instead of 3.
        const auto listing = [&system] {
            QStringList entries;
            for (const auto& entry : fs::recursive_directory_iterator(system.root()))
                entries << QString::fromStdString(entry.path().string()) +
                               QString::number(fs::is_regular_file(entry.symlink_status())
                                                   ? fs::file_size(entry.path())
                                                   : 0);
            // Directory iteration has no fixed order, so two listings compare only once sorted.
            entries.sort();
            return entries;
        };
        const QStringList before = listing();
        QCOMPARE(PortEnvironment(system.root()).check("/dev/ttyUSB0").size(), std::size_t(2));
        QCOMPARE(listing(), before);
    }
};

// A core application is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestPortEnvironment)
#include "tst_portenvironment.moc"
