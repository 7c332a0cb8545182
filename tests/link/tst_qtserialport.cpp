// The QSerialPort adapter on a real pseudo-terminal: bytes cross unchanged both ways.
#include "link/SerialLink.h"
#include "link/SteadyClock.h"
#include "link/qt/QtPortList.h"
#include "link/qt/QtSerialPort.h"
#include "support/PortInput.h"

#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

using namespace qorzul;
using qorzul::test::allByteValues;
using qorzul::test::waitForInput;

namespace {

// The unit's end of a pseudo-terminal; the program opens the other end by its name.
class PseudoTerminal {
public:
    PseudoTerminal() {
        int unitSide = -1;
        char name[256] = {};
        if (openpty(&m_unitSide, &unitSide, name, nullptr, nullptr) == 0) {
            m_deviceName = name;
            ::close(unitSide); // reopened by the port under test
        }
    }
    ~PseudoTerminal() {
        if (m_unitSide >= 0)
            ::close(m_unitSide);
    }
    bool ok() const { return m_unitSide >= 0; }
    const std::string& deviceName() const { return m_deviceName; }

    // Bytes the program sent, waiting up to two seconds for count of them.
    Bytes receive(std::size_t count) {
        Bytes bytes;
        while (bytes.size() < count) {
            pollfd ready{m_unitSide, POLLIN, 0};
            if (poll(&ready, 1, 2000) <= 0)
                break;
            unsigned char chunk[512];
            const ssize_t n = ::read(m_unitSide, chunk, sizeof chunk);
            if (n <= 0)
                break;
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }
    void send(const Bytes& bytes) {
        QCOMPARE(::write(m_unitSide, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

private:
    int m_unitSide = -1;
    std::string m_deviceName;
};

const LineSettings kLine{1200, 'n', 8, 1};

} // namespace

class TestQtSerialPort : public QObject {
    Q_OBJECT

private slots:
    void everyByteValueCrossesBothWays();
    void linkEscapesThroughTheAdapter();
    void missingDeviceSaysSo();
    void deviceHeldByAnotherPortIsInUse();
    void accessTriesTheDevice();
};

void TestQtSerialPort::everyByteValueCrossesBothWays() {
    PseudoTerminal pty;
    QVERIFY(pty.ok());
    QtSerialPort port(1);
    QCOMPARE(port.open(pty.deviceName(), kLine).english(), std::string());
    QVERIFY(port.isOpen());
    QCOMPARE(port.open(pty.deviceName(), kLine).english(), std::string()); // again: stays open

    const Bytes all = allByteValues();
    for (std::uint8_t byte : all)
        QVERIFY(port.writeByte(byte));
    QCOMPARE(pty.receive(all.size()), all);

    pty.send(Bytes{'s', 't', 'a', 'l', 'e'});
    QVERIFY(waitForInput(port, 5));
    port.discardInput();
    QCOMPARE(port.bytesWaiting(), std::size_t(0));

    pty.send(all);
    QVERIFY(waitForInput(port, all.size()));
    QCOMPARE(port.takeAll(), all);
    QCOMPARE(port.bytesWaiting(), std::size_t(0));
}

void TestQtSerialPort::linkEscapesThroughTheAdapter() {
    PseudoTerminal pty;
    QVERIFY(pty.ok());
    ModeSettings mode;
    SteadyClock clock;
    SerialLink link(mode, QtSerialPort::factory(), clock, [&](int) { return pty.deviceName(); });
    QCOMPARE(link.OpenPort(1, "1200").english(), std::string());
    link.SendByte(0);
    link.SendByte(13);
    link.SendByte(0xFF);
    link.SendTerminator();
    QCOMPARE(pty.receive(5), (Bytes{0x00, 0xFE, 0x02, 0xFF, 0x0D}));
    QVERIFY(!link.hasWriteError());
}

void TestQtSerialPort::missingDeviceSaysSo() {
    QtSerialPort port(3);
    const QString message =
        QString::fromStdString(port.open("/nonexistent/ttyQOR", kLine).english());
    QVERIFY2(message.contains("Com3 (/nonexistent/ttyQOR) does not exist"), qPrintable(message));
    QVERIFY(!port.isOpen());
    // A port picked by its name that has gone since it was listed.
    QtSerialPort named(0);
    QCOMPARE(named.open("/nonexistent/ttyUSB0", kLine).english(),
             std::string("/nonexistent/ttyUSB0 does not exist. Plug in the serial adapter, then "
                         "pick its port again."));
    QCOMPARE(named.lastFailure(), std::optional<OpenFailure>(OpenFailure::NotFound));
}

// A device another port holds is in use: the message says so and does not send a user who may
// open it to join a group.
void TestQtSerialPort::deviceHeldByAnotherPortIsInUse() {
    PseudoTerminal pty;
    QVERIFY(pty.ok());
    QtSerialPort holder(1);
    QCOMPARE(holder.open(pty.deviceName(), kLine).english(), std::string());
    QtSerialPort second(0);
    const QString message = QString::fromStdString(second.open(pty.deviceName(), kLine).english());
    QCOMPARE(message, QString::fromStdString(pty.deviceName()) +
                          " is in use by another program. Close that program, then pick the port "
                          "again.");
    QCOMPARE(second.lastFailure(), std::optional<OpenFailure>(OpenFailure::Busy));
}

// Whether a port can be opened is found by opening it, and the port is free again afterwards.
void TestQtSerialPort::accessTriesTheDevice() {
    PseudoTerminal pty;
    QVERIFY(pty.ok());
    const PortList& ports = QtPortList::system();
    QVERIFY(ports.access(pty.deviceName()).free);
    QVERIFY(ports.access(pty.deviceName()).free);
    {
        QtSerialPort holder(1);
        QCOMPARE(holder.open(pty.deviceName(), kLine).english(), std::string());
        const PortAccess held = ports.access(pty.deviceName());
        QVERIFY(!held.free);
        QCOMPARE(int(held.failure), int(OpenFailure::Busy));
    }
    QVERIFY(ports.access(pty.deviceName()).free);
    const PortAccess missing = ports.access("/nonexistent/ttyQOR");
    QVERIFY(!missing.free);
    QCOMPARE(int(missing.failure), int(OpenFailure::NotFound));
}

QTEST_GUILESS_MAIN(TestQtSerialPort)
#include "tst_qtserialport.moc"
