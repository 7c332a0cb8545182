// "&Test the Line" and "Save Line &Trace..." in the program, against units of the simulator's own
// model on the fake port, answering at once, all on the virtual clock.

#include "AppHarness.h"

#include "files/FileIo.h"
#include "image/FactoryDefaults.h"
#include "link/Timing.h"
#include "sim/UnitModel.h"
#include "support/FullDevice.h"
#include "support/TraceText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTranslator>

#include <cerrno>
#include <memory>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

using Answer = Prompts::Answer;

constexpr Byte kCarriageReturn = 13;

// Units of the simulator's model on the fake port: each takes every frame and sends its replies
// back at once (or after `delay`, for a line whose echo comes first); what they sent is kept in
// order.
class SimUnits {
public:
    void add(const std::string& model, bool ntsc, const std::string& address = "000") {
        auto unit = std::make_unique<UnitModel>(
            factoryDefaultsImage(model, ntsc, clockFieldsFrom(2024, 3, 5, 23, 5)),
            std::array<Byte, 3>{Byte(address[0]), Byte(address[1]), Byte(address[2])});
        unit->receive(std::span(&kCarriageReturn, 1));
        m_units.push_back(std::move(unit));
    }
    void attach(FakeSerialPort& port) {
        port.onFrame([this, &port](const Bytes& body) {
            for (auto& unit : m_units) {
                std::vector<UnitEvent> events = unit->receive(body);
                for (UnitEvent& e : unit->receive(std::span(&kCarriageReturn, 1)))
                    events.push_back(std::move(e));
                for (const UnitEvent& e : events)
                    if (e.kind == UnitEvent::Kind::Reply) {
                        port.arrive(e.bytes, delay);
                        sent.insert(sent.end(), e.bytes.begin(), e.bytes.end());
                    }
            }
        });
    }
    Bytes sent;
    Clock::Duration delay{};

private:
    std::vector<std::unique_ptr<UnitModel>> m_units;
};

QString textOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A language that words a unit of another model, and what to do about it, its own way.
class ModelLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "LineTestReport")
            return {};
        const QByteArray text(source);
        if (text == "The unit is a %1, not the %2 that the Mode dialog gives.")
            return QStringLiteral("Das Gerät ist ein %1, nicht der %2 des Modus.");
        if (text == "What to do: %1.")
            return QStringLiteral("Abhilfe: %1.");
        if (text == "choose %1 in the Mode dialog (Communication, Setting), or check that this "
                    "is the unit meant")
            return QStringLiteral("%1 im Modus wählen");
        return {};
    }
};

QStringList itemsOf(QMenu* menu) {
    QStringList names;
    for (QAction* action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

} // namespace

class TestLineTest : public QObject {
    Q_OBJECT

private slots:
    // "&Test the Line" right after "Units on the &Line...", "Save Line &Trace..." last in "&Help"
    // before "&Language".
    void theMenuItems() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QStringList comm = itemsOf(window->findChild<QMenu*>(QStringLiteral("mnuComm")));
        QCOMPARE(comm.mid(comm.indexOf("mnuUnits"), 2), (QStringList{"mnuUnits", "mnuTestLine"}));
        QCOMPARE(itemsOf(window->findChild<QMenu*>(QStringLiteral("mnuHelp"))).mid(2),
                 (QStringList{"mnuSaveTrace", "mnuLanguage"}));
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuTestLine"))->text(),
                 QStringLiteral("&Test the Line"));
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuSaveTrace"))->text(),
                 QStringLiteral("Save Line &Trace..."));
    }

    // Each thing the line can show, with the port, address, model and standard of the Mode
    // dialog (Com1, 000, QOR-16VK, NTSC); the window shows the findings and copies them.
    void theWindowNamesWhatItFound_data() {
        QTest::addColumn<QStringList>("units"); // "16VK NTSC": a unit at 000
        QTest::addColumn<bool>("echo");
        QTest::addColumn<QStringList>("said"); // "re:" a pattern
        QTest::addRow("a unit") << QStringList{"16VK NTSC"} << false
                                << QStringList{"re:^Unit 000 answered after \\d+ ms: a QOR-16VK, "
                                               "NTSC, that sends 0 characters past the last "
                                               "position read.\n$"};
        QTest::addRow("a silent line")
            << QStringList{} << false
            << QStringList{"Nothing answered at address 000 within 2.5 s.",
                           "1. the unit has another address: \"Units on the Line...\" in the "
                           "Communication menu lists the units on the line.",
                           "3. the unit's own serial speed: it must be set to 1200 baud."};
        QTest::addRow("a unit at another address")
            << QStringList{"16VK NTSC 007"} << false
            << QStringList{"Nothing answered at address 000"};
        QTest::addRow("a QOR-9VK, PAL")
            << QStringList{"9VK PAL"} << false
            << QStringList{"a QOR-9VK, PAL,",
                           "The unit is a QOR-9VK, not the QOR-16VK that the Mode dialog gives.\n"
                           "  What to do: choose QOR-9VK in the Mode dialog (Communication, "
                           "Setting), or check that this is the unit meant.",
                           "The unit uses PAL, not the NTSC that the Mode dialog gives."};
        QTest::addRow("a line that echoes")
            << QStringList{"16VK NTSC"} << true
            << QStringList{"Unit 000 answered", "The line gives back what is sent"};
        QTest::addRow("two units at one address")
            << QStringList{"16VK NTSC", "16VK NTSC"} << false
            << QStringList{"Two units may share address 000", "give each unit its own address"};
    }
    void theWindowNamesWhatItFound() {
        QFETCH(QStringList, units);
        QFETCH(bool, echo);
        QFETCH(QStringList, said);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        SimUnits site;
        for (const QString& unit : units) {
            const QStringList parts = unit.split(' ');
            site.add(parts[0].toStdString(), parts[1] == "NTSC",
                     parts.size() > 2 ? parts[2].toStdString() : "000");
        }
        site.attach(h.ports[1]);
        if (echo) {
            h.ports[1].echoWrites(kCharacterTime);
            site.delay = 100ms;
        }

        window->findChild<QAction*>(QStringLiteral("mnuTestLine"))->trigger();
        auto* shown = window->findChild<QWidget*>(QStringLiteral("frmTestLine"));
        QVERIFY(shown && shown->isVisible());
        const QString text = shown->findChild<QPlainTextEdit*>("txtFindings")->toPlainText();
        for (const QString& piece : said) {
            if (piece.startsWith("re:"))
                QVERIFY2(QRegularExpression(piece.mid(3)).match(text).hasMatch(), qPrintable(text));
            else
                QVERIFY2(text.contains(piece), qPrintable(text));
        }
        QCOMPARE(shown->findChild<QLabel*>("lblTestLine")->text(),
                 QStringLiteral("Com1, unit address 000; the Mode dialog gives QOR-16VK, NTSC."));
        // Nothing of a pseudo-terminal's or a fake port's computer is named.
        QVERIFY(!text.contains("On this computer:"));

        shown->findChild<QPushButton*>("cmdCopy")->click();
        QCOMPARE(QApplication::clipboard()->text(),
                 shown->findChild<QLabel*>("lblTestLine")->text() + "\n" + text);

        // Chosen again, the same window runs the test again.
        const std::size_t before = h.ports[1].written().size();
        window->findChild<QAction*>(QStringLiteral("mnuTestLine"))->trigger();
        QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("frmTestLine")).size(), 1);
        QVERIFY(h.ports[1].written().size() > before);
        shown->findChild<QPushButton*>("cmdClose")->click();
        QVERIFY(!shown->isVisible());
    }

    // In another language each finding and what to do about it read as that language words them.
    void theFindingsAreShownInTheProgramsLanguage() {
        ModelLanguage language;
        QCoreApplication::installTranslator(&language);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        SimUnits site;
        site.add("9VK", true);
        site.attach(h.ports[1]);
        window->findChild<QAction*>(QStringLiteral("mnuTestLine"))->trigger();
        QCoreApplication::removeTranslator(&language);
        const QString text = window->findChild<QWidget*>(QStringLiteral("frmTestLine"))
                                 ->findChild<QPlainTextEdit*>("txtFindings")
                                 ->toPlainText();
        QVERIFY2(text.contains("Das Gerät ist ein QOR-9VK, nicht der QOR-16VK des Modus.\n"
                               "  Abhilfe: QOR-9VK im Modus wählen.\n"),
                 qPrintable(text));
    }

    // After a read and a write, the saved trace holds exactly the bytes the unit received and
    // sent, in order, after the facts about the program, the system and the port.
    void theTraceHoldsTheLinesBytes() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        SimUnits site;
        site.add("16VK", true);
        site.attach(h.ports[1]);
        h.prompts.answers.push_back(Answer::Yes); // "Do you use QOR-16VK"
        window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        window->image().SetCamData('X', 2, 4);
        window->findChild<QAction*>(QStringLiteral("mnuUpload"))->trigger();
        QVERIFY(!site.sent.empty());

        const QString path = h.path("line trace"); // the suffix is added
        h.prompts.saveNames.push_back(path);
        window->findChild<QAction*>(QStringLiteral("mnuSaveTrace"))->trigger();
        const QString text = textOf(path + ".txt");
        QCOMPARE(test::traceBytes(text, {"sent"}), h.ports[1].written());
        QCOMPARE(test::traceBytes(text, {"received", "discarded"}), site.sent);
        const QString device = QString::fromStdString(h.app.mode().PortDevice);
        QVERIFY(!device.isEmpty());
        for (const QString& fact :
             {QString("qorzul line trace\nProgram: qorzul " QORZUL_VERSION "\nSystem: "),
              "\nPort: Com1\nDevice: " + device + "\nUSB vendor:product: ",
              QString("\nSettings: 1200,n,8,1\n"), " opened    " + device + " at 1200,n,8,1\n"})
            QVERIFY2(text.contains(fact), qPrintable(text.left(600)));
        // Nothing of the user's: no settings file, no folder of theirs.
        QVERIFY(!text.contains(h.dir.path()));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("lblLastResult"))
                    ->text()
                    .startsWith("Line trace saved to line trace.txt"));
    }

    // A save that fails says why and leaves the file that was there.
    void aTraceThatCannotBeSavedKeepsTheOldFile() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QString path = h.path("trace.txt");
        QVERIFY(replaceFileContents(path.toStdString(), "the old trace").ok);
        h.prompts.saveNames.push_back(path);
        {
            const test::FullDevice full(5);
            window->findChild<QAction*>(QStringLiteral("mnuSaveTrace"))->trigger();
        }
        QCOMPARE(textOf(path), QStringLiteral("the old trace"));
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QVERIFY2(h.prompts.asked[0].text.startsWith("The line trace was not saved. "),
                 qPrintable(h.prompts.asked[0].text));
    }
};

QTEST_MAIN(TestLineTest)
#include "tst_linetest.moc"
