// qorzul-cli ports over a fake list of the machine's ports, and the arguments of the command.
#include "cli/CliArguments.h"
#include "cli/PortCommands.h"
#include "link/PortNames.h"
#include "support/ComVariables.h"
#include "support/FakePortList.h"

#include <QTest>

#include <sstream>

using namespace qorzul;

namespace {

const SystemPort kLegacy{"ttyS0", "/dev/ttyS0", "", "", std::nullopt, std::nullopt, ""};

QStringList portLines(const PortList& list) {
    std::ostringstream out;
    const int status = PortCommands::ports(list, out);
    if (status != 0)
        qWarning("ports ended with %d", status);
    QStringList lines = QString::fromStdString(out.str()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The line whose first column is name.
QString lineOf(const QStringList& lines, const QString& name) {
    for (const QString& line : lines)
        if (line.section(QLatin1Char(' '), 0, 0) == name)
            return line;
    return {};
}

} // namespace

class TestPortCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { test::ClearComVariables(); }
    void cleanup() { test::ClearComVariables(); }

    // Com1..Com4 first, each once, then the other ports in the order the system reports them.
    void comPortsFirstThenEveryOtherPortOnce() {
        FakePortList list;
        list.listed = {kCh340Adapter, kLegacy, kFtdiAdapter};
        const QStringList lines = portLines(list);
        QCOMPARE(lines.size(), 1 + 4 + 2);
        QVERIFY2(lines[0].startsWith("PORT "), qPrintable(lines[0]));
        QStringList names;
        for (const QString& line : lines.mid(1))
            names << line.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(names, (QStringList{"Com1", "Com2", "Com3", "Com4", "ttyUSB1", "ttyUSB0"}));
        // ttyS0 is Com1's device: listed as Com1, with what the system says of it.
        QVERIFY2(lineOf(lines, "Com1").contains("/dev/ttyS0"), qPrintable(lines[1]));
    }

    // Every field of a listed port in its column, the columns lined up under the header.
    void eachPortShowsItsFieldsUnderTheHeader() {
        FakePortList list;
        list.listed = {kFtdiAdapter, kCh340Adapter};
        const QStringList lines = portLines(list);
        const QString ftdi = lineOf(lines, "ttyUSB0");
        const QString ch340 = lineOf(lines, "ttyUSB1");
        const QStringList headers{"DEVICE", "DESCRIPTION",   "MAKER",
                                  "USB ID", "SERIAL NUMBER", "CAN OPEN"};
        const QStringList ftdiFields{"/dev/ttyUSB0", "FT232R USB UART", "FTDI",
                                     "0403:6001",    "A50285BI",        "yes"};
        const QStringList ch340Fields{"/dev/ttyUSB1", "USB Serial", "QinHeng",
                                      "1a86:7523",    "-",          "yes"};
        for (int i = 0; i < headers.size(); ++i) {
            const qsizetype column = lines[0].indexOf(headers[i]);
            QVERIFY(column > 0);
            QCOMPARE(ftdi.mid(column, ftdiFields[i].size()), ftdiFields[i]);
            QCOMPARE(ch340.mid(column, ch340Fields[i].size()), ch340Fields[i]);
        }
        // Ports the system knows nothing of show a dash in each column, not a gap.
        QCOMPARE(lineOf(lines, "Com3").simplified(), QStringLiteral("Com3 /dev/ttyS2 - - - - yes"));
        for (const QString& line : lines)
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
    }

    // A Com port led to an adapter by its variable shows the adapter's details and stands for
    // it: the adapter is not listed a second time.
    void comPortOnAnAdapterShowsTheAdapter() {
        qputenv("QORZUL_COM2", "/dev/ttyUSB0");
        FakePortList list;
        list.listed = {kFtdiAdapter};
        const QStringList lines = portLines(list);
        QCOMPARE(lines.size(), 1 + 4);
        QCOMPARE(lineOf(lines, "Com2").simplified(),
                 QStringLiteral("Com2 /dev/ttyUSB0 FT232R USB UART FTDI 0403:6001 A50285BI yes"));
    }

    void whyAPortCannotBeOpened_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in use") << int(OpenFailure::Busy) << "Permission error"
                                << "no: in use by another program";
        QTest::newRow("gone") << int(OpenFailure::NotFound) << "No such file or directory"
                              << "no: no such device";
        QTest::newRow("other") << int(OpenFailure::Other) << "Input/output error"
                               << "no: Input/output error";
        // /dev/ttyUSB1 does not exist here, so the group named is the usual one.
        QTest::newRow("permission")
            << int(OpenFailure::Permission) << "Permission denied"
            << "no: permission denied, join group dialout (sudo usermod -aG dialout $USER, then "
               "log in again)";
    }

    void whyAPortCannotBeOpened() {
        QFETCH(int, failure);
        QFETCH(QString, reason);
        FakePortList list;
        list.listed = {kFtdiAdapter, kCh340Adapter};
        list.refused["/dev/ttyUSB1"] =
            PortAccess{false, OpenFailure(failure), reason.toStdString()};
        const QStringList lines = portLines(list);
        QTEST(lineOf(lines, "ttyUSB1").section(QStringLiteral("  "), -1).trimmed(), "shown");
        QVERIFY(lineOf(lines, "ttyUSB0").endsWith(QStringLiteral("  yes")));
    }

    void argumentsOfPorts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("alone") << QStringList{"ports"} << "";
        QTest::newRow("a file") << QStringList{"ports", "x"} << "takes no file name.";
        QTest::newRow("a port") << QStringList{"ports", "--port", "Com1"}
                                << "takes no option --port";
    }

    void argumentsOfPorts() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        std::vector<std::string> args;
        for (const QString& a : arguments)
            args.push_back(a.toStdString());
        const auto parsed = CliArguments::parse(args);
        QVERIFY2(QString::fromStdString(parsed.error).contains(error), parsed.error.c_str());
        QCOMPARE(parsed.error.empty(), error.isEmpty());
        QVERIFY(QString::fromLatin1(CliArguments::usageText()).contains("qorzul-cli ports\n"));
    }
};

QTEST_APPLESS_MAIN(TestPortCommands)
#include "tst_portcommands.moc"
