#include "link/PortNames.h"

#include <QTemporaryFile>
#include <QTest>

#include <grp.h>
#include <unistd.h>

using namespace qorzul;

class TestPortNames : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { init(); }
    void comDeviceName_data();
    void comDeviceName();
    void parsePortArgument_data();
    void parsePortArgument();
    void notFoundNamesDeviceAndVariable();
    void permissionNamesDeviceAndItsGroup();
    void otherFailureKeepsTheReason();
};

void TestPortNames::init() {
    for (int port = 1; port <= 4; ++port)
        qunsetenv(ComVariableName(port).c_str());
}

void TestPortNames::comDeviceName_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("variable"); // QORZUL_COM<port>; null: not set
    QTest::addColumn<QString>("device");

    QTest::newRow("Com1") << 1 << QString() << "/dev/ttyS0";
    QTest::newRow("Com4") << 4 << QString() << "/dev/ttyS3";
    QTest::newRow("Com2 from variable") << 2 << "/dev/ttyUSB0"
                                        << "/dev/ttyUSB0";
    QTest::newRow("empty variable ignored") << 3 << ""
                                            << "/dev/ttyS2";
}

void TestPortNames::comDeviceName() {
    QFETCH(int, port);
    QFETCH(QString, variable);
    if (!variable.isNull())
        qputenv(ComVariableName(port).c_str(), variable.toUtf8());
    // Another port's variable changes nothing.
    qputenv(ComVariableName(port % 4 + 1).c_str(), "/dev/other");
    QTEST(QString::fromStdString(ComDeviceName(port)), "device");
}

void TestPortNames::parsePortArgument_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");

    QTest::newRow("Com1") << "Com1" << true << 1 << "/dev/ttyS0";
    QTest::newRow("upper case") << "COM3" << true << 3 << "/dev/ttyS2";
    QTest::newRow("lower case") << "com4" << true << 4 << "/dev/ttyS3";
    QTest::newRow("device path") << "/dev/ttyUSB0" << true << 1 << "/dev/ttyUSB0";
    QTest::newRow("Com5 is a device name") << "COM5" << true << 1 << "COM5";
    QTest::newRow("empty") << "" << false << 0 << "";
}

void TestPortNames::parsePortArgument() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto choice = ParsePortArgument(text.toStdString());
    QCOMPARE(choice.has_value(), valid);
    if (!valid)
        return;
    QTEST(choice->port, "port");
    QTEST(QString::fromStdString(choice->device), "device");
}

void TestPortNames::notFoundNamesDeviceAndVariable() {
    const QString message = QString::fromStdString(
        OpenFailureMessage(2, "/dev/ttyUSB7", OpenFailure::NotFound, "No such file or directory"));
    QVERIFY2(message.contains("Com2 (/dev/ttyUSB7) does not exist"), qPrintable(message));
    QVERIFY2(message.contains("QORZUL_COM2"), qPrintable(message));
}

void TestPortNames::permissionNamesDeviceAndItsGroup() {
    // A device that exists names the group that owns it; one that does not names dialout.
    QTemporaryFile device;
    QVERIFY(device.open());
    const std::string ownGroup = getgrgid(getegid())->gr_name;
    const QString existing = QString::fromStdString(OpenFailureMessage(
        1, device.fileName().toStdString(), OpenFailure::Permission, "Permission denied"));
    QVERIFY2(existing.contains(device.fileName()), qPrintable(existing));
    QVERIFY2(existing.contains("group \"" + QString::fromStdString(ownGroup) + "\""),
             qPrintable(existing));

    const QString missing = QString::fromStdString(
        OpenFailureMessage(1, "/nonexistent/tty", OpenFailure::Permission, "Permission denied"));
    QVERIFY2(missing.contains("/nonexistent/tty"), qPrintable(missing));
    QVERIFY2(missing.contains("\"dialout\""), qPrintable(missing));
}

void TestPortNames::otherFailureKeepsTheReason() {
    const QString message = QString::fromStdString(
        OpenFailureMessage(4, "/dev/ttyS3", OpenFailure::Other, "Input/output error."));
    QVERIFY2(message.contains("Com4 (/dev/ttyS3) could not be opened: Input/output error. "),
             qPrintable(message));
    QVERIFY2(message.contains("QORZUL_COM4"), qPrintable(message));
}

QTEST_APPLESS_MAIN(TestPortNames)
#include "tst_portnames.moc"
