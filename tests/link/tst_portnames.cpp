/*
 * Tests how a port is named on the way in and out: a Com number or typed text becomes a device,
 * and a device or a failed open becomes text for the user. Port numbers 1 to 4 stand for the Com
 * entries, whose devices the QORZUL_COM variables can replace, and 0 stands for a device picked by
 * its name. The tests set variables in their own process environment, so init() has to run around
 * each row. No serial device is opened; failures are passed in as values.
 */
#include "link/PortNames.h"
#include "support/ComVariables.h"

#include <QTemporaryFile>
#include <QTest>

#include <grp.h>
#include <unistd.h>

using namespace qorzul;

// Several tests share their name with the function they check. The member hides it inside the
// class, which is why those calls are written with qorzul:: in front.
class TestPortNames : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, and cleanup() after it. The
    // variables outlast the function that set them, so without this a row would see those of the
    // row before or of the user's shell.
    void init();
    void cleanup() { init(); }
    void comDeviceName_data();
    void comDeviceName();
    void parsePortArgument_data();
    void parsePortArgument();
    void notFoundNamesDeviceAndVariable();
    void permissionNamesDeviceAndItsGroup();
    void otherFailureKeepsTheReason();
    void portOpenedByNameIsNamedByItsDevice_data();
    void portOpenedByNameIsNamedByItsDevice();
    void accessText_data();
    void accessText();
    void currentPortName_data();
    void currentPortName();
};

void TestPortNames::init() {
    test::ClearComVariables();
}

void TestPortNames::comDeviceName_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("variable"); // QORZUL_COM<port>; null: not set
    QTest::addColumn<QString>("device");

    // The default device counts from 0, so Com1 is ttyS0 and Com4 is ttyS3.
    QTest::newRow("Com1") << 1 << QString() << "/dev/ttyS0";
    QTest::newRow("Com4") << 4 << QString() << "/dev/ttyS3";
    QTest::newRow("Com2 from variable") << 2 << "/dev/ttyUSB0"
                                        << "/dev/ttyUSB0";
    // Set but empty is a different case from not set, yet both fall back to the default device.
    QTest::newRow("empty variable ignored") << 3 << ""
                                            << "/dev/ttyS2";
}

// The second variable belongs to the next port, wrapping round: port % 4 + 1 gives 2 for port 1
// and 1 for port 4. A lookup that read the wrong variable would return /dev/other.
void TestPortNames::comDeviceName() {
    QFETCH(int, port);
    QFETCH(QString, variable);
    // A null string leaves the variable unset, while an empty one sets it to nothing, so isNull()
    // is needed here and not isEmpty().
    if (!variable.isNull())
        qputenv(comVariableName(port).c_str(), variable.toUtf8());
    // Another port's variable changes nothing.
    qputenv(comVariableName(port % 4 + 1).c_str(), "/dev/other");
    QTEST(QString::fromStdString(qorzul::comDeviceName(port)), "device");
}

void TestPortNames::parsePortArgument_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");

    // Port 0: the device is opened by its name.
    QTest::newRow("Com1") << "Com1" << true << 1 << "/dev/ttyS0";
    QTest::newRow("upper case") << "COM3" << true << 3 << "/dev/ttyS2";
    QTest::newRow("lower case") << "com4" << true << 4 << "/dev/ttyS3";
    QTest::newRow("device path") << "/dev/ttyUSB0" << true << 0 << "/dev/ttyUSB0";
    // A listed name is replaced by the device of its entry, here with /dev/ in front.
    QTest::newRow("listed name") << "ttyUSB0" << true << 0 << "/dev/ttyUSB0";
    // Com7 is outside Com1 to Com4, so the list is searched, in any case, and the port stays 0.
    QTest::newRow("listed name, any case") << "com7" << true << 0 << "\\\\.\\COM7";
    // The Com entries are tried before the list, so the listed COM1 with its Windows device is not
    // chosen.
    QTest::newRow("Com1 before a listed COM1") << "COM1" << true << 1 << "/dev/ttyS0";
    // Text that matches nothing is still valid and is passed on unchanged as the device; whether
    // it exists shows only on opening.
    QTest::newRow("name not listed") << "ttyACM0" << true << 0 << "ttyACM0";
    QTest::newRow("COM5 not listed") << "COM5" << true << 0 << "COM5";
    // Empty text is the one input here that gives no choice at all.
    QTest::newRow("empty") << "" << false << 0 << "";
}

void TestPortNames::parsePortArgument() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // The ports this machine lists, as a Linux and a Windows machine name them.
    const std::vector<SystemPort> listed{
        {"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", 0x0403, 0x6001, "A5"},
        {"COM7", "\\\\.\\COM7", "USB Serial Port", "FTDI", 0x0403, 0x6001, "A6"},
        {"COM1", "\\\\.\\COM1", "Communications Port", "", std::nullopt, std::nullopt, ""},
    };
    const auto choice = qorzul::parsePortArgument(text.toStdString(), listed);
    QCOMPARE(choice.has_value(), valid);
    // There is no choice to read from in this case, so the port and device columns of an invalid
    // row are not compared.
    if (!valid)
        return;
    QTEST(choice->port, "port");
    QTEST(QString::fromStdString(choice->device), "device");
}

// Com2 can be pointed at another device, so the message names the variable for that very port as
// well as the device that was tried.
void TestPortNames::notFoundNamesDeviceAndVariable() {
    const QString message = QString::fromStdString(
        openFailureMessage(2, "/dev/ttyUSB7", OpenFailure::NotFound, "No such file or directory")
            .english());
    QVERIFY2(message.contains("Com2 (/dev/ttyUSB7) does not exist"), qPrintable(message));
    QVERIFY2(message.contains("QORZUL_COM2"), qPrintable(message));
}

void TestPortNames::permissionNamesDeviceAndItsGroup() {
    // A device that exists names the group that owns it; one that does not names dialout.
    QTemporaryFile device;
    QVERIFY(device.open());
    // A file the process creates normally gets its effective group, so the expected name is looked
    // up from there instead of being fixed.
    const std::string ownGroup = getgrgid(getegid())->gr_name;
    const QString existing =
        QString::fromStdString(openFailureMessage(1, device.fileName().toStdString(),
                                                  OpenFailure::Permission, "Permission denied")
                                   .english());
    QVERIFY2(existing.contains(device.fileName()), qPrintable(existing));
    QVERIFY2(existing.contains("group \"" + QString::fromStdString(ownGroup) + "\""),
             qPrintable(existing));

    // There is no file to read a group from, so the message falls back to a fixed name.
    const QString missing = QString::fromStdString(
        openFailureMessage(1, "/nonexistent/tty", OpenFailure::Permission, "Permission denied")
            .english());
    QVERIFY2(missing.contains("/nonexistent/tty"), qPrintable(missing));
    QVERIFY2(missing.contains("\"dialout\""), qPrintable(missing));
}

void TestPortNames::otherFailureKeepsTheReason() {
    const QString message = QString::fromStdString(
        openFailureMessage(4, "/dev/ttyS3", OpenFailure::Other, "Input/output error.").english());
    // The reason brings its own full stop, and the match with a single one followed by a space
    // shows that none is added.
    QVERIFY2(message.contains("Com4 (/dev/ttyS3) could not be opened: Input/output error. "),
             qPrintable(message));
    QVERIFY2(message.contains("QORZUL_COM4"), qPrintable(message));
}

void TestPortNames::portOpenedByNameIsNamedByItsDevice_data() {
    // The enum travels as an int, a type Qt Test can store in a column without registration, and
    // is cast back in the test.
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gone") << int(OpenFailure::NotFound)
                          << "/dev/ttyUSB3 does not exist. Plug in the serial adapter, then "
                             "pick its port again.";
    // The remedy differs by failure: a missing device is to be plugged in, a busy one released.
    // The texts are compared whole, so an added hint about a variable would fail the row.
    QTest::newRow("in use") << int(OpenFailure::Busy)
                            << "/dev/ttyUSB3 is in use by another program. Close that program, "
                               "then pick the port again.";
    QTest::newRow("other") << int(OpenFailure::Other)
                           << "/dev/ttyUSB3 could not be opened: Input/output error. Check the "
                              "serial adapter.";
}

// A port picked by its name is no Com port: the message names its device alone and speaks of no
// variable.
void TestPortNames::portOpenedByNameIsNamedByItsDevice() {
    QFETCH(int, failure);
    // The same reason is passed for each failure, but only the text for Other shows it. Port 0
    // selects the wording without a Com name.
    QTEST(QString::fromStdString(
              openFailureMessage(0, "/dev/ttyUSB3", OpenFailure(failure), "Input/output error.")
                  .english()),
          "expected");
}

void TestPortNames::accessText_data() {
    QTest::addColumn<bool>("free");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");
    // A free port answers yes whatever its failure field holds; it is filled here only because the
    // struct needs a value.
    QTest::newRow("free") << true << int(OpenFailure::Other) << ""
                          << "yes";
    QTest::newRow("missing") << false << int(OpenFailure::NotFound) << ""
                             << "no: no such device";
    QTest::newRow("busy") << false << int(OpenFailure::Busy) << ""
                          << "no: in use by another program";
    QTest::newRow("other") << false << int(OpenFailure::Other) << "Input/output error"
                           << "no: Input/output error";
    // Without a reason the colon goes too, so the answer does not end in "no: ".
    QTest::newRow("other, no reason") << false << int(OpenFailure::Other) << ""
                                      << "no";
}

void TestPortNames::accessText() {
    QFETCH(bool, free);
    QFETCH(int, failure);
    QFETCH(QString, reason);
    // The fields are given in order: whether the port is free, why not, and the system's own
    // reason, which matters only for Other.
    const PortAccess access{free, OpenFailure(failure), reason.toStdString()};
    QTEST(QString::fromStdString(qorzul::accessText(access, "/dev/ttyUSB0")), "expected");
}

// The port a status line and the record name: the Com entry picked, or the listed name of a
// device picked by its name.
void TestPortNames::currentPortName_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("expected");
    // A port number other than 0 decides alone, even when its device is an adapter with a name of
    // its own.
    QTest::newRow("Com3 on an adapter") << 3 << "/dev/ttyUSB0"
                                        << "Com3";
    // Only the directory is taken off, as the Windows row does with its device prefix.
    QTest::newRow("by name, Linux") << 0 << "/dev/ttyUSB0"
                                    << "ttyUSB0";
    QTest::newRow("by name, Windows") << 0 << "\\\\.\\COM7"
                                      << "COM7";
    QTest::newRow("by a bare name") << 0 << "COM12"
                                    << "COM12";
    // An address is kept whole although it contains slashes; cutting at the last one would lose
    // the rfc2217 scheme.
    QTest::newRow("behind a device server") << 0 << "rfc2217://unit.example:2217"
                                            << "rfc2217://unit.example:2217";
    // No port and no device give an empty name, not a placeholder.
    QTest::newRow("none open") << 0 << ""
                               << "";
}

void TestPortNames::currentPortName() {
    QFETCH(int, port);
    QFETCH(QString, device);
    QTEST(QString::fromStdString(qorzul::currentPortName(port, device.toStdString())), "expected");
}

// Only strings, variables and file ownership are involved, so the tests run without an application
// object.
QTEST_APPLESS_MAIN(TestPortNames)
#include "tst_portnames.moc"
