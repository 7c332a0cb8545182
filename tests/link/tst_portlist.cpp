// How a listed serial port is shown, and which listed ports are Com1..Com4 already.
#include "link/PortList.h"
#include "support/FakePortList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qorzul;

namespace {

// Keeps the order of the ports, so a comparison also checks that filtering does not reorder them.
QStringList namesOf(const std::vector<SystemPort>& ports) {
    QStringList names;
    for (const SystemPort& port : ports)
        names << QString::fromStdString(port.name);
    return names;
}

} // namespace

// Covers the text shown for a port and the matching of ports by device and by name. The ports are
// built by hand, so the result does not depend on the hardware of the machine.
class TestPortList : public QObject {
    Q_OBJECT

private slots:
    void labelLeavesOutWhatIsNotKnown_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("label");
        // Each part brings its own punctuation: " - " belongs to the description and the brackets
        // to the maker, so a missing part leaves no stray sign behind.
        QTest::newRow("all") << "FT232R USB UART"
                             << "FTDI"
                             << "ttyUSB0 - FT232R USB UART (FTDI)";
        QTest::newRow("no maker") << "FT232R USB UART"
                                  << ""
                                  << "ttyUSB0 - FT232R USB UART";
        QTest::newRow("no description") << ""
                                        << "FTDI"
                                        << "ttyUSB0 (FTDI)";
        QTest::newRow("name alone") << ""
                                    << ""
                                    << "ttyUSB0";
    }

    void labelLeavesOutWhatIsNotKnown() {
        QFETCH(QString, description);
        QFETCH(QString, maker);
        // A copy is changed, so the shared sample stays whole for the other tests; its name,
        // ttyUSB0, begins each expected label.
        SystemPort port = kFtdiAdapter;
        port.description = description.toStdString();
        port.maker = maker.toStdString();
        QTEST(QString::fromStdString(portLabel(port)), "label");
    }

    void detailsNameDeviceMakerIdsAndSerial() {
        // Each known fact takes one line, and the ids are four hex digits with leading zeros kept,
        // as in 0403.
        QCOMPARE(QString::fromStdString(portDetails(kFtdiAdapter).english()),
                 QStringLiteral("/dev/ttyUSB0\nMaker: FTDI\nUSB vendor:product: 0403:6001\n"
                                "Serial number: A50285BI"));
        // A port built into the machine: the device alone.
        const SystemPort legacy{"ttyS4", "/dev/ttyS4", "", "", std::nullopt, std::nullopt, ""};
        // With everything else empty there is no trailing newline and no label without a value.
        QCOMPARE(QString::fromStdString(portDetails(legacy).english()),
                 QStringLiteral("/dev/ttyS4"));
        QCOMPARE(QString::fromStdString(usbIds(legacy)), QString());
        // A vendor without a product gives no ids at all, rather than half a pair.
        SystemPort vendorOnly = legacy;
        vendorOnly.vendorId = 0x1a86;
        QCOMPARE(QString::fromStdString(usbIds(vendorOnly)), QString());
    }

    // The ports beyond Com1..Com4: a port that is one of their devices is not listed again,
    // also when the variable names it by a link (as /dev/serial/by-id does).
    void portsOfComDevicesAreLeftOut() {
        QTemporaryDir dir;
        const QString adapter = dir.filePath(QStringLiteral("ttyUSB0"));
        const QString other = dir.filePath(QStringLiteral("ttyACM0"));
        const QString byId = dir.filePath(QStringLiteral("usb-FTDI_FT232R_USB_UART_A50285BI"));
        // Both files must exist, since the by-id link can only be resolved to the adapter if its
        // target is there.
        for (const QString& path : {adapter, other}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(adapter, byId));

        const std::vector<SystemPort> ports{
            {"ttyS0", "/dev/ttyS0", "", "", std::nullopt, std::nullopt, ""},
            {"ttyUSB0", adapter.toStdString(), "FT232R USB UART", "FTDI", 0x0403, 0x6001, "A5"},
            {"ttyACM0", other.toStdString(), "", "", std::nullopt, std::nullopt, ""},
            {"ttyS5", "/dev/ttyS5", "", "", std::nullopt, std::nullopt, ""},
        };
        // ttyS0 drops out by its own name and ttyUSB0 through the by-id link. ttyS2 and ttyS3
        // match nothing listed, which does no harm, so ttyACM0 and ttyS5 remain.
        const std::vector<std::string> comDevices{"/dev/ttyS0", byId.toStdString(), "/dev/ttyS2",
                                                  "/dev/ttyS3"};
        QCOMPARE(namesOf(portsBeyond(ports, comDevices)), (QStringList{"ttyACM0", "ttyS5"}));
        // Devices that are not there are told apart by their names alone.
        QVERIFY(!sameDevice("/dev/ttyQOR1", "/dev/ttyQOR2"));
        // An equal name is enough even though neither path can be resolved.
        QVERIFY(sameDevice("/dev/ttyQOR1", "/dev/ttyQOR1"));
    }

    // The result points into the vector passed in, so it is valid only as long as that vector is.
    // The whole name must match apart from case: neither a beginning of it nor the device path
    // will do, and both give nullptr.
    void findPortByNameInAnyCase() {
        const std::vector<SystemPort> ports{kFtdiAdapter};
        QCOMPARE(findPort(ports, "ttyUSB0"), &ports[0]);
        QCOMPARE(findPort(ports, "TTYUSB0"), &ports[0]);
        QCOMPARE(findPort(ports, "ttyUSB"), nullptr);
        QCOMPARE(findPort(ports, "/dev/ttyUSB0"), nullptr);
    }
};

// No application object is created, so code reached from these tests must not need one.
QTEST_APPLESS_MAIN(TestPortList)
#include "tst_portlist.moc"
