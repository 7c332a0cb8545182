// Units behind a serial device server in the Mode dialog: "Network Port..." after the serial
// ports asks for the address and connects at once; the ports used last are entries of their own,
// remembered between runs; every failure is a Warning and changes nothing.
#include "PortsHarness.h"

#include "app/NetworkPortDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <functional>

using namespace qorzul;

namespace {

const QString kNetworkEntry = QStringLiteral("Network Port...");
const QString kUnit = QStringLiteral("rfc2217://unit.example:2217");

} // namespace

class TestModeNetwork : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings; // the options of every run of this test

    QPushButton* okButton(PortsHarness& h) {
        return h.app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"));
    }

private slots:
    void init() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings(QCoreApplication::applicationName(), QStringLiteral("options")).clear();
    }

    // The address given connects at once at 1200 8N1; the port is then an entry of its own,
    // selected, and carries the main window's traffic.
    void anAddressGivenConnectsAtOnce() {
        PortsHarness h({kFtdiAdapter}, {}, m_settings.path());
        QCOMPARE(h.openList(),
                 (QStringList{"Com1", "Com2", "Com3", "Com4", kFtdiLabel, kNetworkEntry}));
        h.prompts.networkAddresses = {kUnit};
        h.pick(kNetworkEntry);
        QCOMPARE(h.prompts.networkQuestions, 1);
        QVERIFY(h.prompts.asked.empty());
        FakeSerialPort* unit = h.ports.named(kUnit.toStdString());
        QVERIFY(unit && unit->isOpen());
        QVERIFY(unit->settings() == (LineSettings{1200, 'n', 8, 1}));
        QCOMPARE(h.app.mode().PortDevice, kUnit.toStdString());
        QCOMPARE(h.select()->currentText(), kUnit);
        QCOMPARE(h.openList(),
                 (QStringList{"Com1", "Com2", "Com3", "Com4", kFtdiLabel, kNetworkEntry, kUnit}));
        QCOMPARE(h.select()->currentText(), kUnit);
        h.select()->hidePopup();

        okButton(h)->click();
        MainWindow* window = h.app.mainWindow();
        QVERIFY(window && window->isVisible());
        window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
        window->remoteKeyboard()->findChild<QPushButton*>(QStringLiteral("cmdCam10"))->click();
        QCOMPARE(FrameBodies(unit->written()), std::vector<Bytes>{BytesOf("=000000A")});
    }

    // The last five ports used, most recent first and each once, come back in the next run, and
    // picking one connects without a question.
    void thePortsUsedLastAreRemembered() {
        const QStringList used{"tcp://a:1", "tcp://b:2", kUnit,      "tcp://c:3",
                               "tcp://d:4", "tcp://e:5", "tcp://b:2"};
        {
            PortsHarness first({}, {}, m_settings.path());
            for (const QString& address : used) {
                first.prompts.networkAddresses = {address};
                first.openList();
                first.pick(kNetworkEntry);
            }
            first.select()->hidePopup();
        }
        PortsHarness next({}, {}, m_settings.path());
        const QStringList remembered{"tcp://b:2", "tcp://e:5", "tcp://d:4", "tcp://c:3", kUnit};
        QCOMPARE(next.openList(),
                 (QStringList{"Com1", "Com2", "Com3", "Com4", kNetworkEntry} + remembered));
        // The one used last is offered again, not connected to until picked or OK.
        QCOMPARE(next.select()->currentText(), QStringLiteral("tcp://b:2"));
        QVERIFY(!next.ports.named("tcp://b:2"));
        QCOMPARE(next.toolTip(5), networkBunchingNote());
        next.pick(kUnit);
        QCOMPARE(next.prompts.networkQuestions, 0);
        QVERIFY(next.ports.named(kUnit.toStdString())->isOpen());
        QVERIFY(next.app.mode().LinkOpen);
        // Now the most recent.
        QCOMPARE(next.openList().mid(5, 2), (QStringList{kUnit, "tcp://b:2"}));
        QCOMPARE(next.select()->currentText(), kUnit);
    }

    // A cancelled question and a failed connection leave the port picked before as it was; the
    // Warning is the port's own message, and a port that never connected is not remembered.
    void cancelAndFailureChangeNothing() {
        PortsHarness h({}, {}, m_settings.path());
        h.openList();
        h.pick(QStringLiteral("Com2"));
        h.openList();
        h.pick(kNetworkEntry); // no address given: cancelled
        QCOMPARE(h.prompts.networkQuestions, 1);
        QCOMPARE(h.select()->currentText(), QStringLiteral("Com2"));

        const QString message = QStringLiteral("The device server at unit.example:2217 refused "
                                               "the connection.");
        h.ports.failOpenOf(kUnit.toStdString(), message.toStdString());
        h.prompts.networkAddresses = {kUnit};
        h.openList();
        h.pick(kNetworkEntry);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        QCOMPARE(h.prompts.asked[0].text, message);
        QCOMPARE(int(h.app.mode().PortNumber), 2);
        QVERIFY(h.app.mode().LinkOpen);
        QCOMPARE(h.select()->currentText(), QStringLiteral("Com2"));
        QCOMPARE(h.openList().last(), kNetworkEntry);
    }

    // The entry and the question say what the network can do to the paced bytes.
    void theNoteRecommendsVerify() {
        PortsHarness h({}, {}, m_settings.path());
        h.openList();
        QVERIFY(h.toolTip(4).contains(QStringLiteral("Verify After Download")));
        QVERIFY(networkBunchingNote().contains(QStringLiteral("bunch")));
        h.select()->hidePopup();
        NetworkPortDialog dialog;
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblNetNote"))->text(),
                 networkBunchingNote());
    }

    // The question's controls make the address; OK is offered only for a complete one.
    void theQuestionMakesTheAddress_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("address"); // empty: OK not offered

        QTest::newRow("raw") << 0 << "devserver.example"
                             << "4001"
                             << "tcp://devserver.example:4001";
        QTest::newRow("rfc2217, spaces trimmed") << 1 << " 192.168.1.20 "
                                                 << "2217"
                                                 << "rfc2217://192.168.1.20:2217";
        QTest::newRow("IPv6") << 0 << "fe80::1"
                              << "4001"
                              << "tcp://[fe80::1]:4001";
        QTest::newRow("no host") << 0 << ""
                                 << "4001"
                                 << "";
        QTest::newRow("no port") << 1 << "unit"
                                 << ""
                                 << "";
        QTest::newRow("port 0") << 1 << "unit"
                                << "0"
                                << "";
        QTest::newRow("space in the host") << 0 << "my unit"
                                           << "4001"
                                           << "";
        // Control characters are refused as on the command line, at either end too: only spaces
        // are trimmed.
        QTest::newRow("line break in the host") << 0 << "unit\nx"
                                                << "4001"
                                                << "";
        QTest::newRow("line break after the host") << 1 << "unit\n"
                                                   << "2217"
                                                   << "";
        QTest::newRow("tab before the host") << 0 << "\tunit"
                                             << "4001"
                                             << "";
        QTest::newRow("escape in the host") << 1 << "unit\x1b[2J"
                                            << "2217"
                                            << "";
        QTest::newRow("delete in the host") << 0 << "un\x7fit"
                                            << "4001"
                                            << "";
    }
    void theQuestionMakesTheAddress() {
        QFETCH(int, kind);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, address);
        NetworkPortDialog dialog;
        dialog.findChild<QComboBox*>(QStringLiteral("cmbNetKind"))->setCurrentIndex(kind);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtNetHost"))->setText(host);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtNetPort"))->setText(port);
        QCOMPARE(dialog.address(), address);
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdNetOK"));
        QCOMPARE(ok->isEnabled(), !address.isEmpty());
        if (address.isEmpty())
            return;
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // While OK is not offered, the line under the fields and OK's tooltip say why; the port's
    // hint is the port usual for the kind chosen.
    void theQuestionSaysWhyOkIsOff_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("why"); // empty: OK offered
        QTest::addColumn<QString>("hint");

        QTest::newRow("empty") << 0 << ""
                               << ""
                               << "Give the device server's host name or IP address."
                               << "4001";
        QTest::newRow("no port") << 1 << "unit"
                                 << ""
                                 << "Give the TCP port the device server listens on, 1 to 65535."
                                 << "2217";
        QTest::newRow("port 70000") << 0 << "unit"
                                    << "70000"
                                    << "The port is a number from 1 to 65535, not 70000."
                                    << "4001";
        QTest::newRow("port 0") << 1 << "unit"
                                << "0"
                                << "The port is a number from 1 to 65535, not 0."
                                << "2217";
        QTest::newRow("not a host") << 0 << "my unit"
                                    << "4001"
                                    << "\"my unit\" is not a host name or an IP address."
                                    << "4001";
        QTest::newRow("complete") << 1 << "unit"
                                  << "2217"
                                  << ""
                                  << "2217";
    }
    void theQuestionSaysWhyOkIsOff() {
        QFETCH(int, kind);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, why);
        QFETCH(QString, hint);
        NetworkPortDialog dialog;
        dialog.findChild<QComboBox*>(QStringLiteral("cmbNetKind"))->setCurrentIndex(kind);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtNetHost"))->setText(host);
        auto* portField = dialog.findChild<QLineEdit*>(QStringLiteral("txtNetPort"));
        // Typed, as the validator takes what is typed only.
        QTest::keyClicks(portField, port);
        QCOMPARE(portField->text(), port);
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdNetOK"));
        QCOMPARE(ok->isEnabled(), why.isEmpty());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblNetProblem"))->text(), why);
        QCOMPARE(ok->toolTip(), why);
        QCOMPARE(portField->placeholderText(), hint);
    }

    // The question opens with the address given last in this run, so that one the device
    // server refused is mended, not typed again; a cancelled question keeps it too.
    void theQuestionRemembersTheAddressGiven() {
        QtPrompts prompts;
        const auto answer = [](const std::function<void(NetworkPortDialog&)>& act) {
            QTimer::singleShot(0, [act] {
                auto* dialog = qobject_cast<NetworkPortDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                act(*dialog);
            });
        };
        const auto field = [](NetworkPortDialog& dialog, const char* name) {
            return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        answer([&field](NetworkPortDialog& dialog) {
            QCOMPARE(field(dialog, "txtNetHost")->text(), QString());
            dialog.findChild<QComboBox*>(QStringLiteral("cmbNetKind"))->setCurrentIndex(1);
            field(dialog, "txtNetHost")->setText(QStringLiteral("unit.example"));
            field(dialog, "txtNetPort")->setText(QStringLiteral("2217"));
            dialog.findChild<QPushButton*>(QStringLiteral("cmdNetOK"))->click();
        });
        QCOMPARE(prompts.networkPort(nullptr), kUnit);

        for (int ask = 0; ask < 2; ++ask) {
            QStringList shown;
            answer([&field, &shown](NetworkPortDialog& dialog) {
                shown << dialog.findChild<QComboBox*>(QStringLiteral("cmbNetKind"))->currentText()
                      << field(dialog, "txtNetHost")->text() << field(dialog, "txtNetPort")->text();
                dialog.findChild<QPushButton*>(QStringLiteral("cmdNetCancel"))->click();
            });
            QCOMPARE(prompts.networkPort(nullptr), QString());
            QCOMPARE(shown, (QStringList{"RFC 2217 (Telnet; the program sets 1200 8N1)",
                                         "unit.example", "2217"}));
        }
    }
};

QTEST_MAIN(TestModeNetwork)
#include "tst_modenetwork.moc"
