// The serial ports the system reports, listed after Com1..Com4 in the Mode dialog.
#include "PortsHarness.h"

#include "link/PortNames.h"
#include "link/qt/QtSerialPort.h"
#include "support/ComVariables.h"

#include <QAbstractItemView>
#include <QAction>
#include <QTranslator>

using namespace qorzul;

namespace {

const QStringList kComEntries{"Com1", "Com2", "Com3", "Com4"};
// Always last while no network port has been used.
const QStringList kNetworkEntry{"Network Port..."};

// A language that words a port that is gone and a port's maker its own way, the device in
// another place, and lacks every other text. Loaded while it lives.
class PortLanguage : public QTranslator {
public:
    PortLanguage() { QCoreApplication::installTranslator(this); }
    ~PortLanguage() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QByteArray text(source);
        if (QByteArray(context) == "PortNames" &&
            text == "%1 does not exist. Plug in the serial adapter, then pick its port again.")
            return QStringLiteral("Adapter einstecken, dann den Anschluss wieder w\u00e4hlen: "
                                  "%1 fehlt.");
        if (QByteArray(context) == "PortList" && text == "Maker: %1")
            return QStringLiteral("Hersteller: %1");
        return {};
    }
};

} // namespace

class TestModePorts : public QObject {
    Q_OBJECT

private slots:
    void init() { test::ClearComVariables(); }
    void cleanup() { test::ClearComVariables(); }

    // Com1..Com4 first, as they always were, then each other port once as a person knows it,
    // its particulars in the tooltip. Ports that are a Com entry's device are not listed again.
    void listedPortsFollowTheComEntries() {
        qputenv("QORZUL_COM2", "/dev/ttyUSB1");
        const SystemPort builtIn{"ttyS0", "/dev/ttyS0", "", "", std::nullopt, std::nullopt, ""};
        PortsHarness h({builtIn, kFtdiAdapter, kCh340Adapter});
        QCOMPARE(h.select()->currentIndex(), -1);
        QCOMPARE(h.openList(), kComEntries + QStringList{kFtdiLabel} + kNetworkEntry);
        QCOMPARE(h.toolTip(4), QStringLiteral("/dev/ttyUSB0\nMaker: FTDI\nUSB vendor:product: "
                                              "0403:6001\nSerial number: A50285BI"));
        QCOMPARE(h.toolTip(1), QStringLiteral("Com2 is /dev/ttyUSB1"));
    }

    // The ports are taken just after the dialog is first on the screen, without the list being
    // opened, and the dialog then is as wide as its longest entry needs.
    void theListIsTakenOnceTheDialogIsShown() {
        PortsHarness h({kFtdiAdapter});
        QVERIFY(QTest::qWaitForWindowExposed(&h.app.modeDialog()));
        QTRY_COMPARE(h.select()->count(), 6);
        QCOMPARE(h.select()->itemText(4), kFtdiLabel);
        QCOMPARE(h.select()->itemText(5), kNetworkEntry.first());
        QCOMPARE(h.select()->currentIndex(), -1);
        QTRY_VERIFY(h.select()->width() >= h.select()->fontMetrics().horizontalAdvance(kFtdiLabel));
    }

    // An adapter plugged in after start-up is in the list the next time it opens, and one
    // pulled out is gone from it.
    void theListIsTakenAnewEachTimeItOpens() {
        PortsHarness h({});
        QCOMPARE(h.openList(), kComEntries + kNetworkEntry);
        h.list.listed = {kCh340Adapter, kFtdiAdapter};
        const QStringList both{"ttyUSB1 - USB Serial (QinHeng)", kFtdiLabel};
        QCOMPARE(h.openList(), kComEntries + both + kNetworkEntry);
        h.list.listed = {kFtdiAdapter};
        QCOMPARE(h.openList(), kComEntries + QStringList{kFtdiLabel} + kNetworkEntry);
    }

    // Picking an adapter opens its device as a Com entry opens its own, at 1200 baud 8N1; it
    // then carries the traffic of the main window.
    void pickingAListedPortOpensItsDevice() {
        PortsHarness h({kFtdiAdapter});
        h.openList();
        h.pick(kFtdiLabel);
        QVERIFY(h.prompts.asked.empty());
        FakeSerialPort* adapter = h.ports.named("/dev/ttyUSB0");
        QVERIFY(adapter && adapter->isOpen());
        QVERIFY(adapter->settings() == (LineSettings{1200, 'n', 8, 1}));
        QCOMPARE(h.app.mode().PortDevice, std::string("/dev/ttyUSB0"));
        QVERIFY(h.app.mode().LinkOpen);

        h.app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        MainWindow* window = h.app.mainWindow();
        QVERIFY(window && window->isVisible());
        window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
        window->remoteKeyboard()->findChild<QPushButton*>(QStringLiteral("cmdCam10"))->click();
        QCOMPARE(FrameBodies(adapter->written()), std::vector<Bytes>{BytesOf("=000000A")});
    }

    // The adapter was pulled out between listing and picking: the Warning names the device,
    // and the port that was open stays the current one.
    void aPortGoneSinceListingIsReported() {
        PortsHarness h({kFtdiAdapter});
        h.openList();
        h.pick(QStringLiteral("Com1"));
        h.ports.failOpenOf("/dev/ttyUSB0", "/dev/ttyUSB0 does not exist.");
        h.openList();
        h.pick(kFtdiLabel);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        QCOMPARE(h.prompts.asked[0].text, QStringLiteral("/dev/ttyUSB0 does not exist."));
        QCOMPARE(int(h.app.mode().PortNumber), 1);
        QCOMPARE(h.app.mode().PortDevice, comDeviceName(1));
        QVERIFY(h.app.mode().LinkOpen);
    }

    // The same on the real serial port object: its Warning says what to do.
    void aPortGoneSinceListingOnTheRealPort() {
        QTemporaryDir gone;
        const std::string device = gone.filePath(QStringLiteral("ttyUSB0")).toStdString();
        SystemPort adapter = kFtdiAdapter;
        adapter.device = device;
        PortsHarness h({adapter}, QtSerialPort::factory());
        h.openList();
        h.pick(kFtdiLabel);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].text,
                 QString::fromStdString(device) +
                     " does not exist. Plug in the serial adapter, then pick its port again.");
        QVERIFY(!h.app.mode().LinkOpen);
        QCOMPARE(h.app.mode().PortDevice, std::string());
    }

    // In another language the Warning and a port's particulars are its own sentences, with the
    // device and the maker in their places; what it lacks stays English.
    void portTextsFollowTheLanguage() {
        const PortLanguage language;
        QTemporaryDir gone;
        const QString device = gone.filePath(QStringLiteral("ttyUSB0"));
        SystemPort adapter = kFtdiAdapter;
        adapter.device = device.toStdString();
        PortsHarness h({adapter}, QtSerialPort::factory());
        h.openList();
        QCOMPARE(h.toolTip(4), device + QStringLiteral("\nHersteller: FTDI\nUSB vendor:product: "
                                                       "0403:6001\nSerial number: A50285BI"));
        h.pick(kFtdiLabel);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(
            h.prompts.asked[0].text,
            QStringLiteral("Adapter einstecken, dann den Anschluss wieder w\u00e4hlen: %1 fehlt.")
                .arg(device));
    }

    // The port opened last is offered at the next start, not opened: OK opens it as a pick
    // would, and the main window talks over it.
    void theLastPortIsOfferedAtTheNextStart_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("device"); // what the port is opened by, "" for Com2
        QTest::newRow("a Com entry") << "Com2"
                                     << "";
        QTest::newRow("a listed adapter") << kFtdiLabel << "/dev/ttyUSB0";
        QTest::newRow("a network port") << "tcp://unit.example:4001"
                                        << "tcp://unit.example:4001";
    }
    void theLastPortIsOfferedAtTheNextStart() {
        QFETCH(QString, entry);
        QFETCH(QString, device);
        QTemporaryDir settings;
        {
            PortsHarness first({kFtdiAdapter}, {}, settings.path());
            first.openList();
            if (entry.startsWith(QLatin1String("tcp:"))) {
                first.prompts.networkAddresses = {entry};
                first.pick(kNetworkEntry.first());
            } else {
                first.pick(entry);
            }
            QVERIFY(first.app.mode().LinkOpen);
            first.openList();
            first.pick(QStringLiteral("Com1")); // opened, then another: the last one counts
            first.openList();
            first.pick(entry);
            QVERIFY(first.prompts.asked.empty());
        }
        PortsHarness next({kFtdiAdapter}, {}, settings.path());
        QCOMPARE(next.select()->currentText(), entry);
        QVERIFY(!next.app.mode().LinkOpen);
        if (!device.isEmpty())
            QVERIFY(next.ports.named(device.toStdString()) == nullptr);
        // Listing the system's ports keeps it selected.
        QVERIFY(next.openList().contains(entry));
        QCOMPARE(next.select()->currentText(), entry);
        next.select()->hidePopup();

        next.app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(next.app.mainWindow() && next.app.mainWindow()->isVisible());
        QVERIFY(next.app.mode().LinkOpen);
        if (device.isEmpty())
            QCOMPARE(int(next.app.mode().PortNumber), 2);
        else
            QCOMPARE(next.app.mode().PortDevice, device.toStdString());
        QVERIFY(next.prompts.asked.empty());
    }

    // A port offered from the last run that does not open at OK keeps the dialog up with the
    // Warning; another port picked then goes on.
    void anOfferedPortThatFailsKeepsTheDialog() {
        QTemporaryDir settings;
        {
            PortsHarness first({kFtdiAdapter}, {}, settings.path());
            first.openList();
            first.pick(kFtdiLabel);
        }
        PortsHarness next({}, {}, settings.path());
        next.ports.failOpenOf("/dev/ttyUSB0", "/dev/ttyUSB0 does not exist.");
        QCOMPARE(next.select()->currentText(), kFtdiLabel);
        auto* ok = next.app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"));
        ok->click();
        QCOMPARE(next.prompts.asked.size(), std::size_t(1));
        QCOMPARE(next.prompts.asked[0].text, QStringLiteral("/dev/ttyUSB0 does not exist."));
        QVERIFY(!next.app.mainWindow());
        QVERIFY(next.app.modeDialog().isVisible());
        next.openList();
        next.pick(QStringLiteral("Com3"));
        ok->click();
        QVERIFY(next.app.mainWindow() && next.app.mainWindow()->isVisible());
        QCOMPARE(int(next.app.mode().PortNumber), 3);
        QVERIFY(next.app.mode().LinkOpen);
    }

    // The port picked stays picked while the list changes around it, even once the system no
    // longer reports it: OK still brings up the main window.
    void thePickedPortStaysSelected() {
        PortsHarness h({kFtdiAdapter});
        h.openList();
        h.pick(kFtdiLabel);
        h.list.listed = {kCh340Adapter, kFtdiAdapter};
        h.openList();
        QCOMPARE(h.select()->currentText(), kFtdiLabel);
        h.list.listed = {};
        QCOMPARE(h.openList(), kComEntries + QStringList{kFtdiLabel} + kNetworkEntry);
        QCOMPARE(h.select()->currentText(), kFtdiLabel);
        h.select()->hidePopup();
        h.app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(h.app.mainWindow() && h.app.mainWindow()->isVisible());
    }
};

QTEST_MAIN(TestModePorts)
#include "tst_modeports.moc"
