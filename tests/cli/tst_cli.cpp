/*
 * Runs the command line tool, and in places its sibling programs, and checks what a user or script
 * would see: exit status, standard output, standard error, the files left behind and the bytes
 * that reach the port. Settings images built in memory are written as files into one temporary
 * folder and their paths passed as arguments. Where a port is needed, either a pseudo-terminal
 * that answers nothing records what was sent, or a simulator process plays the unit. Many checks
 * are table driven: a function ending in _data supplies rows, and the function of the same name
 * runs once per row. The folder is shared by all tests and its file names are reused, so each test
 * writes the files it depends on.
 */
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "support/CliProcess.h"
#include "support/TraceText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace qorzul;
using qorzul::test::runCli;

namespace {

// The base of nearly all fixtures. Its model, video standard and clock are those that "defaults
// --clock 2024-03-05T23:05" gives, and defaultsAreTheSettingsFileOfTheImage compares the two byte
// for byte. Other tests quote text that comes from it, such as "23:05 Tuesday" and "CAMERA-03", so
// a change here reaches them too.
ConfigImage defaultsImage() {
    return factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
}

// Valid settings a unit would misread: camera 3's day motion trigger level 766 is stored as 254, 2,
// and so is the system's normal record rate.
ConfigImage pairsImage() {
    // The low byte comes first: 254 + 2 * 256 = 766. Index 2 is the camera that messages call
    // camera 3, while the byte positions in those messages count from 0 just as the indexes here
    // do.
    ConfigImage image = defaultsImage();
    image.CamData[2][31] = 254;
    image.CamData[2][32] = 2;
    image.SysData[95] = 254;
    image.SysData[96] = 2;
    return image;
}

// A pseudo-terminal standing in for the unit's port: whatever the tool sends can be read back.
class PortListener {
public:
    // If a step fails the constructor returns early and path() stays empty, so a test that would
    // also pass without a port has to check path() first. The master side stays open for the
    // object's lifetime, which keeps the device in place while the tool runs.
    PortListener() {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        // Raw, so that every byte arrives as it was written.
        const int slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
        // The settings are read first and then changed, so that only what cfmakeraw touches
        // differs. They belong to the terminal and not to this descriptor, which is why the slave
        // can be closed again at once.
        termios settings{};
        ::tcgetattr(slave, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(slave, TCSANOW, &settings);
        ::close(slave);
    }
    // Closing the master makes the device disappear, so the listener must outlive the command that
    // uses its path.
    ~PortListener() {
        if (m_master >= 0)
            ::close(m_master);
    }
    QString path() const { return m_path; }
    // Every byte that reached the port.
    QByteArray received() {
        // Takes what is waiting and does not wait for more, because poll is given a timeout of 0.
        // Call it after the command has ended. Bytes are consumed as they are read, so a second
        // call returns only what arrived since the first.
        QByteArray bytes;
        pollfd waiting{m_master, POLLIN, 0};
        // The loop goes by POLLIN and not by poll's result alone: once the tool has closed its
        // side, poll may keep reporting a hang-up with nothing left to read.
        while (::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN)) {
            char chunk[256];
            const ssize_t n = ::read(m_master, chunk, sizeof chunk);
            // A read can fail once no process holds the slave side open; that ends the collection
            // and what was gathered so far is still returned.
            if (n <= 0)
                break;
            bytes.append(chunk, n);
        }
        return bytes;
    }

private:
    int m_master = -1;
    QString m_path;
};

} // namespace

// Each private slot is a test that Qt Test finds by its name and runs in the order of declaration.
// The helpers above the slots section are not run as tests. The temporary folder lives as long as
// the object and is removed with it.
class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Only builds a path and creates nothing, so tests also use it to name files, folders and
    // devices that must not exist.
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Creates or overwrites the file and returns its full path. The file is closed when f goes out
    // of scope, so its content is on disk before the caller can start a command on it.
    QString writeText(const QString& name, const QByteArray& text) const {
        QFile f(file(name));
        // QVERIFY leaves a function with a plain return and so cannot be used in one that returns
        // a value. qFatal ends the whole run instead, as no later result would mean anything
        // without the fixture.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        f.write(text);
        return f.fileName();
    }

    // Goes through settingsText, the function whose output defaultsAreTheSettingsFileOfTheImage
    // expects from the tool itself, so fixtures have the form of files the tool writes.
    QString writeImage(const QString& name, const ConfigImage& image) const {
        return writeText(name, QByteArray::fromStdString(settingsText(image)));
    }

    // Splits output into lines without the empty piece that follows a final line break: "a\nb\n"
    // gives two entries and empty text gives none. Empty lines in the middle are kept, so
    // positions in the list match the output.
    static QList<QByteArray> lines(const QByteArray& text) {
        QList<QByteArray> all = text.split('\n');
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        return all;
    }

private slots:
    // Qt Test calls this once before the first test. Variables set here are inherited by the
    // processes started later, and aReadThatCannotBeSavedIsKept looks for its backups below the
    // same "data" folder.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The automatic backups go to the user's data folder: here, one of the test's own.
        qputenv("XDG_DATA_HOME", file("data").toLocal8Bit());
    }

    // A row holds a command line that must be refused and a piece of the message expected for it.
    // Only a piece is compared, so wording around it may change, while the rows that quote a whole
    // sentence pin it down.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::addRow("no command") << QStringList{} << "No command given";
        QTest::addRow("unknown command") << QStringList{"upload"} << "Unknown command \"upload\"";
        QTest::addRow("read without port") << QStringList{"read", "-o", "x"} << "needs --port";
        QTest::addRow("read without -o") << QStringList{"read", "--port", "Com1"} << "needs -o";
        QTest::addRow("write without file") << QStringList{"write", "--port", "Com1"} << "missing";
        QTest::addRow("write two files")
            << QStringList{"write", "--port", "Com1", "a", "b"} << "too many";
        QTest::addRow("firmware 339")
            << QStringList{"write", "--port", "Com1", "--firmware", "339", "a"} << "338 or 337";
        QTest::addRow("unit id of two")
            << QStringList{"key", "--port", "Com1", "--unit-id", "00", "1"} << "three characters";
        QTest::addRow("unit id with #")
            << QStringList{"key", "--port", "Com1", "--unit-id", "0#0", "1"} << "three characters";
        QTest::addRow("key without keys") << QStringList{"key", "--port", "Com1"} << "takes KEY";
        QTest::addRow("test-line without port") << QStringList{"test-line"} << "needs --port";
        QTest::addRow("test-line of a file")
            << QStringList{"test-line", "--port", "Com1", "f"} << "takes no file name";
        // The text has the right form but names a day that does not exist. It must draw the same
        // hint as a value of the wrong form, so checking the pattern alone would not be enough.
        QTest::addRow("30 February")
            << QStringList{"defaults", "--clock", "2024-02-30T10:00", "-o", "x"} << "YYYY-MM-DD";
        QTest::addRow("clock without time")
            << QStringList{"defaults", "--clock", "2024-02-03", "-o", "x"} << "YYYY-MM-DD";
        QTest::addRow("model 12VK")
            << QStringList{"defaults", "--model", "12VK", "-o", "x"} << "16VK or 9VK";
        QTest::addRow("option of another command")
            << QStringList{"show", "--port", "Com1", "f"} << "takes no option --port";
        QTest::addRow("option twice") << QStringList{"show", "--json", "--json", "f"} << "twice";
        QTest::addRow("flag with a value") << QStringList{"show", "--json=yes", "f"} << "no value";
        QTest::addRow("option without value") << QStringList{"defaults", "-o"} << "needs a value";
        QTest::addRow("diff of one file") << QStringList{"diff", "a"} << "FILE1 FILE2";
        // This and the next two rows check that the message names exactly the arguments that are
        // missing, with "is" for one and "are" for two.
        QTest::addRow("diff names the missing file")
            << QStringList{"diff", "a"} << "takes FILE1 FILE2; FILE2 is missing.";
        QTest::addRow("diff of no file")
            << QStringList{"diff"} << "takes FILE1 FILE2; FILE1 and FILE2 are missing.";
        QTest::addRow("key names the missing key")
            << QStringList{"key", "--port", "Com1"} << "takes KEY [KEY...]; KEY is missing.";
        QTest::addRow("quick write")
            << QStringList{"write", "--port", "Com1", "--quick", "a"} << "takes no option --quick";
        QTest::addRow("changes of a read")
            << QStringList{"read", "--port", "Com1", "--changed-from", "a", "-o", "x"}
            << "takes no option --changed-from";
        // A network port is an option value like any other: refused before anything is opened,
        // its control characters written out.
        QTest::addRow("network port without its port")
            << QStringList{"read", "--port", "tcp://unit", "-o", "x"}
            << "\"tcp://unit\" is not a network port: give tcp://HOST:PORT or "
               "rfc2217://HOST:PORT with PORT 1..65535";
        // The argument holds a real line break, while the expected message holds a backslash and
        // the letter n. The same goes for the escape character in the next row, which must come
        // back as the four characters \x1b.
        QTest::addRow("line break in the host")
            << QStringList{"key", "--port", "tcp://unit\nx:4001", "10"}
            << "\"tcp://unit\\nx:4001\" is not a network port";
        QTest::addRow("escape in the host")
            << QStringList{"read", "--port", "rfc2217://unit\x1b[2J:2217", "-o", "x"}
            << "\"rfc2217://unit\\x1b[2J:2217\" is not a network port";
        QTest::addRow("udp")
            << QStringList{"key", "--port", "udp://10.0.0.7:4001", "10"}
            << "\"udp://10.0.0.7:4001\" is not a network port qorzul speaks. It speaks two kinds, "
               "raw TCP and Telnet with Com Port Control: give tcp://HOST:PORT or "
               "rfc2217://HOST:PORT";
        QTest::addRow("ssh") << QStringList{"verify", "--port", "ssh://unit", "f"}
                             << "\"ssh://unit\" is not a network port qorzul speaks";
        // The literal is split because a hexadecimal escape takes in as many hex digits as follow
        // it: written in one piece, "\x1b0" would be a single escape. The value is three
        // characters long, so its length is not what gets it refused.
        QTest::addRow("control character in a value") << QStringList{"key",
                                                                     "--port",
                                                                     "Com1",
                                                                     "--unit-id",
                                                                     "0\x1b"
                                                                     "0",
                                                                     "1"}
                                                      << "not \"0\\x1b0\"";
    }
    // Status 2 marks a wrong command line, while a command that was understood but failed ends
    // with 1. The message and the usage text go to standard error and standard output stays empty,
    // so a script reading the output never takes usage text for data.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const auto run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(reason.toUtf8()), run.err.constData());
        QVERIFY(run.err.contains("usage:\n  qorzul-cli defaults"));
        QVERIFY(run.out.isEmpty());
        // Nothing a value holds moves the cursor or clears the terminal.
        QVERIFY2(
            std::none_of(run.err.begin(), run.err.end(),
                         [](char c) { return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7F; }),
            run.err.constData());
    }

    // Help that was asked for is a result and not an error: the text goes to the other stream than
    // in usageErrors and the status is 0.
    void helpGoesToStandardOutput() {
        const auto run = runCli({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("usage:"));
        QVERIFY(run.out.contains("qorzul-cli --help | --version"));
        // Where to turn when the line does not work.
        QVERIFY(run.out.contains("test-line names the cause"));
        QVERIFY(run.out.contains("--trace-file FILE"));
        QVERIFY(run.err.isEmpty());
    }

    // Each program prints its name and the project's version, also where there is no display.
    void versionOfEachProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addRow("qorzul") << "qorzul";
        QTest::addRow("qorzul-cli") << "qorzul-cli";
        QTest::addRow("qorzul-sim") << "qorzul-sim";
    }
    // Uses QProcess directly because the program under test differs from row to row and needs an
    // environment of its own.
    void versionOfEachProgram() {
        QFETCH(QString, program);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With the display variables gone, a program that sets up its graphics before looking at
        // --version would fail here. QT_QPA_PLATFORM goes as well, since a value such as
        // "offscreen" in the caller's environment would hide that.
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(display));
        run.setProcessEnvironment(environment);
        run.start(test::toolPath(program), {"--version"});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        // The whole output is compared, so an extra line or a missing line break fails too.
        // QORZUL_VERSION is a string literal that the compiler joins with the pieces around it.
        QCOMPARE(run.readAllStandardOutput(), (program + " " QORZUL_VERSION "\n").toUtf8());
        QCOMPARE(run.readAllStandardError(), QByteArray());
    }

    // The program opens one settings file at start and says so when given more; it shows no
    // window.
    void theProgramOpensOneFile() {
        // Neither file is written here, as the number of arguments alone must decide. If a window
        // opened instead, the process would keep running and the wait of 10 seconds would fail.
        QProcess run;
        run.start(test::toolPath("qorzul"), {file("a.txt"), file("b.txt")});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 1);
        const QByteArray err = run.readAllStandardError();
        QVERIFY2(err.contains("qorzul opens one settings file at a time, and 2 were given."),
                 err.constData());
    }

    // Without a session's runtime folder (a cron job, a shell without a login session) the
    // record is written and nothing else is said.
    void reportWithoutARuntimeFolderSaysNothingElse() {
        // The fixture is written and the variable's value saved before the variable is removed.
        // The removal applies to this test process, and the command inherits it.
        const QString settings = writeImage("report.txt", defaultsImage());
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const auto run = runCli({"report", "-o", file("report.pdf"), settings});
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave the tests that follow without the variable.
        if (!runtime.isEmpty())
            qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(QFile::exists(file("report.pdf")));
    }

    // Lines of the written file (1-based) against what the settings of a new unit hold.
    void defaultsFollowTheChoices_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        const QStringList tuesday{"--clock", "2024-03-05T23:05"};
        QTest::addRow("camera 0 byte 0") << tuesday << 1 << QByteArray(" 11 ");
        QTest::addRow("minute") << tuesday << 2385 + 8 << QByteArray(" 5 ");
        QTest::addRow("hour") << tuesday << 2385 + 9 << QByteArray(" 23 ");
        // The day of the week is worked out from the date and counts from Sunday as 1: 5 March
        // 2024 is a Tuesday and gives 3, and 2 January 2000, a Sunday, gives 1.
        QTest::addRow("day of week from the date") << tuesday << 2385 + 10 << QByteArray(" 3 ");
        QTest::addRow("year") << tuesday << 2385 + 13 << QByteArray(" 24 ");
        QTest::addRow("Sunday 2000")
            << QStringList{"--clock", "2000-01-02T00:00"} << 2385 + 10 << QByteArray(" 1 ");
        // The year is stored without its century, so 2024 gives 24 and 2000 gives 0, the smallest
        // value it can take.
        QTest::addRow("year 2000")
            << QStringList{"--clock", "2000-01-02T00:00"} << 2385 + 13 << QByteArray(" 0 ");
        QTest::addRow("16VK by default") << tuesday << 2385 + 83 << QByteArray(" 2 ");
        // The model is given in lower case here to show that the case of the letters does not
        // matter.
        QTest::addRow("9VK") << (tuesday + QStringList{"--model", "9vk"}) << 2385 + 83
                             << QByteArray(" 1 ");
        QTest::addRow("NTSC by default") << tuesday << 2385 + 16 << QByteArray(" 51 ");
        QTest::addRow("PAL") << (tuesday + QStringList{"--video", "PAL"}) << 2385 + 16
                             << QByteArray(" 19 ");
    }
    void defaultsFollowTheChoices() {
        QFETCH(QStringList, options);
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        const QString out = file("defaults.txt");
        // The row's options come after the common ones. The same output file serves all rows, so
        // from the second row on this also shows that an existing file is replaced.
        const auto run = runCli(QStringList{"defaults", "-o", out} + options);
        QCOMPARE(run.exitCode, 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> all = f.readAll().split('\n');
        QCOMPARE(all.size(), 2486); // 2485 lines, each ended by CR LF
        // Lines count from 1 and the list from 0. The split removes only the line feed, so the
        // carriage return is still at the end of the piece and has to be part of the expected
        // text.
        QCOMPARE(all[line - 1], text + "\r");
    }

    // Complements the single lines checked above by comparing the whole file. Model and video are
    // left out of the command, so it also fixes 16VK and NTSC as the defaults.
    void defaultsAreTheSettingsFileOfTheImage() {
        const QString out = file("tuesday.txt");
        QCOMPARE(runCli({"defaults", "--clock", "2024-03-05T23:05", "-o", out}).exitCode, 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray::fromStdString(settingsText(defaultsImage())));
    }

    // Damages a valid file in one place per row, so that the line number in the message can only
    // come from that place.
    void checkNamesTheLineAtFault_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QByteArray valid = QByteArray::fromStdString(settingsText(defaultsImage()));
        QByteArray letters = valid;
        letters.replace(valid.indexOf("\r\n", valid.indexOf("\r\n") + 2) + 2, 4, " x1 ");
        QTest::addRow("letters on line 3") << letters << ":3: ";
        QByteArray big = valid;
        big.replace(0, 4, " 256");
        QTest::addRow("256 on line 1") << big << ":1: ";
        // Cuts the text at the last line that reads 0. This relies on the last line of the file
        // being 0: then 2484 lines remain, and the message names the last line there is. With
        // another value at the end, more lines would go and the number would change.
        QTest::addRow("one line short") << valid.left(valid.lastIndexOf(" 0 \r\n")) << ":2484: ";
        // An empty file has no line to name, so only the colon after the path is expected.
        QTest::addRow("empty file") << QByteArray() << ":";
    }
    void checkNamesTheLineAtFault() {
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        const QString path = writeText("bad.txt", text);
        const auto run = runCli({"check", path});
        QCOMPARE(run.exitCode, 1);
        // The path and line number must stand at the very start, in the form "qorzul-cli: PATH:3:
        // ", so a message that merely mentions the number somewhere does not pass.
        QVERIFY2(run.err.startsWith(("qorzul-cli: " + path + where).toUtf8()), run.err.constData());
        QVERIFY(run.out.isEmpty());
    }

    // The counterpart to the failures above: a sound file gives status 0 and nothing on standard
    // error.
    void checkAcceptsAValidFile() {
        const auto run = runCli({"check", writeImage("good.txt", defaultsImage())});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
    }

    // write refuses such a file, so check, which is run before going to the unit, fails on it.
    void checkNamesBytesTheUnitWouldMisread() {
        const QString path = writeImage("pairs.txt", pairsImage());
        const auto run = runCli({"check", path});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        // The complete text is compared, line by line and in order: the file, then the cameras,
        // then the system settings, then what to do. Each pair is named with its byte positions
        // and with the setting it belongs to, as 254 and 2 alone would tell a user little.
        const QList<QByteArray> expected{
            ("qorzul-cli: " + path +
             ": a valid settings file, but a unit would misread it as it "
             "stands:")
                .toUtf8(),
            "Camera 3 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).",
            "The system settings hold 254 and 2 at bytes 95 and 96 (record rate normal 766).",
            "The unit reads each 254 followed by 2 as one byte, so write refuses the file. Change "
            "those settings first."};
        QCOMPARE(lines(run.err), expected);
    }

    // The file is never created. The message has to name it, so that a mistyped path can be
    // recognised.
    void checkOfAMissingFileFails() {
        const auto run = runCli({"check", file("absent.txt")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("absent.txt"));
    }

    // The file reader's and writer's messages carry the program's name like every other one.
    void fileMessagesNameTheProgram_data() {
        // The words in capitals stand for paths that are known only at run time; the test function
        // puts them in.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addRow("check of a file too large")
            << QStringList{"check", "BIG"}
            << "Cannot read \"BIG\": it is larger than 1048576 bytes";
        QTest::addRow("show of a missing file") << QStringList{"show", "NONE"} << "Cannot open";
        // A folder as the target makes the save fail whatever rights the user running the tests
        // has. A file without write permission would not do that for root.
        QTest::addRow("defaults into a folder")
            << QStringList{"defaults", "-o", "DIR"} << "Cannot save";
        QTest::addRow("report into a folder")
            << QStringList{"report", "GOOD", "-o", "DIR"} << "Cannot save";
    }
    void fileMessagesNameTheProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // One byte more than the limit of 1048576 that the message states, so this is the smallest
        // file that must be refused.
        const QString big = writeText("big.txt", QByteArray(1048577, ' '));
        const QString good = writeImage("good.txt", defaultsImage());
        for (QString& argument : arguments) {
            argument.replace("BIG", big).replace("NONE", file("none.txt")).replace("GOOD", good);
            argument.replace("DIR", m_dir.path());
        }
        // Only the message for the large file quotes a path. The other expected messages stop
        // before it and need no replacement.
        message.replace("BIG", big);
        const auto run = runCli(arguments);
        QCOMPARE(run.exitCode, 1);
        // The report's painting may have the platform say something first.
        const QByteArray said = lines(run.err).constLast();
        QVERIFY2(said.startsWith(("qorzul-cli: " + message).toUtf8()), run.err.constData());
    }

    void showNamesEverySetting() {
        ConfigImage image = defaultsImage();
        const char door[] = "DOOR";
        // Copies four characters and not the array's closing zero byte. The title starts at byte 4
        // of the camera's data, so "CAMERA-03" becomes "DOORRA-03" and the spaces that fill it up
        // stay.
        std::copy(door, door + 4, image.CamData[2].begin() + 4);
        const QString path = writeImage("door.txt", image);

        const auto text = runCli({"show", path});
        QCOMPARE(text.exitCode, 0);
        const QList<QByteArray> shown = lines(text.out);
        QVERIFY(shown.contains("camera03.title: \"DOORRA-03           \""));
        QVERIFY(shown.contains("system.clock: 23:05 Tuesday, day 05, month 03, year 24"));
        // The twelve rows of the zone must follow one another directly: with row01 at position
        // row, row12 has to be at row + 11.
        const int row = shown.indexOf("camera01.motion-zone.row01: ........................");
        QVERIFY(row >= 0);
        QVERIFY(shown[row + 11].startsWith("camera01.motion-zone.row12: "));

        const auto json = runCli({"show", "--json", path});
        QCOMPARE(json.exitCode, 0);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject object = document.object();
        // A JSON object keeps one entry per name, so a setting printed twice under the same name
        // would make this count smaller than the number of text lines.
        QCOMPARE(object.size(), shown.size()); // the same settings, once each
        QCOMPARE(object["camera03.title"].toString(), QString("DOORRA-03           "));
        // The fallback of -1 tells a missing name, or a number written as a string, from a real
        // value.
        QCOMPARE(object["display.saturation"].toInt(-1), 320);
        QCOMPARE(object["system.video-mode"].toString(), QString("NTSC"));
    }

    // One line where a settings file has 2485. Standard output must stay empty, so the file has to
    // be checked as a whole before the first setting is shown.
    void showRefusesAnInvalidFile() {
        const auto run = runCli({"show", writeText("short.txt", " 1 \r\n")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
    }

    // The status follows the custom of the diff tool: 0 for equal, 1 for different, 2 for trouble.
    // System settings are listed before those of the cameras, although the camera lines come first
    // in the file.
    void diffNamesWhatDiffers_data() {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("equal") << 0 << QByteArray();
        QTest::addRow("title and video mode")
            << 1
            << QByteArray("system.video-mode: NTSC -> PAL\n"
                          "camera03.title: \"CAMERA-03           \" -> \"DOORRA-03           \"\n");
    }
    void diffNamesWhatDiffers() {
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);
        ConfigImage changed = defaultsImage();
        // The expected status also selects the fixture: the row that expects 0 compares two files
        // with the same content.
        if (exitCode != 0) {
            const char door[] = "DOOR";
            std::copy(door, door + 4, changed.CamData[2].begin() + 4);
            // Byte 16 of the system block holds 51 for NTSC and 19 for PAL, as the rows of
            // defaultsFollowTheChoices_data show.
            changed.SysData[16] = 19;
        }
        const auto run =
            runCli({"diff", writeImage("a.txt", defaultsImage()), writeImage("b.txt", changed)});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, expected);
    }

    // check and show end with 1 for an unusable file. Here 1 already means that the files differ,
    // so an error needs 2 for a script to tell them apart.
    void diffOfAnInvalidFileIsAnError() {
        const auto run =
            runCli({"diff", writeImage("a.txt", defaultsImage()), writeText("empty.txt", "")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("empty.txt"));
    }

    // Address "Q7/" and key "10": two bare carriage returns, "=", the address, "000A", and the
    // terminator, in the trace exactly as on the line.
    void keyFrameReachesThePortAndTheTrace() {
        // The key is given in decimal and sent as four hexadecimal digits, so 10 becomes "000A".
        // The length in the trace adds up as 2 + 1 + 3 + 4 + 1 = 11 bytes.
        PortListener port;
        const auto run =
            runCli({"key", "--port", port.path(), "--unit-id", "Q7/", "--trace", "10"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(port.received(), QByteArray("\r\r=Q7/000A\r"));
        QVERIFY2(run.err.contains("sent  (11 bytes): 0D 0D 3D 51 37 2F 30 30 30 41 0D\n"),
                 run.err.constData());
    }

    // --trace-file: the bytes that reached the port, in order, after the facts about the port;
    // a file that cannot be written is named, with the command's own work done.
    void theLineTraceHoldsWhatWasSent() {
        PortListener port;
        const QString trace = file("key.trace");
        const auto run = runCli(
            {"key", "--port", port.path(), "--unit-id", "Q7/", "--trace-file", trace, "10", "Up"});
        QCOMPARE(run.exitCode, 0);
        // Kept in a variable because reading empties the port: a second call would return nothing
        // to compare with the trace.
        const QByteArray sent = port.received();
        QCOMPARE(sent, QByteArray("\r\r=Q7/000A\r\r\r=Q7/0060\r"));
        QFile saved(trace);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        // Takes the bytes back out of the saved text, sent entries only, so the trace is compared
        // with the line itself and not with another piece of formatted text.
        const Bytes traced = test::traceBytes(text, {"sent"});
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(traced.data()), qsizetype(traced.size())),
                 sent);
        // The listener never writes, so any byte listed as received or discarded would be made up.
        QVERIFY(test::traceBytes(text, {"received", "discarded"}).empty());
        // The port is given without its first five characters, "/dev/", and the device with its
        // full path. A pseudo-terminal is not a USB adapter, hence "none" for vendor and product.
        for (const QString& fact :
             {QString("Program: qorzul-cli " QORZUL_VERSION "\n"),
              "Port: " + port.path().mid(5) + "\n", "Device: " + port.path() + "\n",
              QString("USB vendor:product: none\n"), QString("Settings: 1200,n,8,1\n"),
              " opened    " + port.path() + " at 1200,n,8,1\n"})
            QVERIFY2(text.contains(fact), qPrintable(text));
        // Neither the home folder nor the folder the trace was saved in may appear, although the
        // command was given the trace file's full path.
        QVERIFY2(!text.contains(QDir::homePath() + "/") && !text.contains(m_dir.path()),
                 qPrintable(text));

        // A folder where the file should go: said, and the folder left as it is.
        const auto refused =
            runCli({"key", "--port", port.path(), "--trace-file", m_dir.path(), "10"});
        // The status is 1 although the key went out, since part of what was asked for failed. The
        // check of the port below shows that the key was sent all the same.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("qorzul-cli: The line trace was not saved: "),
                 refused.err.constData());
        // Holds the second command's frame alone because the first call emptied the port. No
        // address was given this time, so the frame carries 000 followed by "000A".
        QCOMPARE(port.received(), QByteArray("\r\r=000000A\r"));
        QVERIFY(QFileInfo(m_dir.path()).isDir());
    }

    void aMissingPortIsNamed() {
        // A path is taken as it stands, and the message needs only to name it. The bare name below
        // is treated as a port of this machine, so its message also points to the list.
        const auto run = runCli({"key", "--port", file("no-such-tty"), "1"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("no-such-tty"), run.err.constData());
        // A port name the machine does not list points to the list.
        const auto unlisted = runCli({"key", "--port", "ttyQORZUL7", "1"});
        QCOMPARE(unlisted.exitCode, 1);
        QVERIFY2(unlisted.err.contains("There is no serial port ttyQORZUL7. Plug in the adapter "
                                       "and give a port that qorzul-cli ports lists"),
                 unlisted.err.constData());
    }

    // The ports of this machine: a header, then Com1..Com4 on the devices their variables name,
    // each saying whether it can be opened.
    void portsListsTheComPortsFirst() {
        PortListener pty;
        QVERIFY(!pty.path().isEmpty());
        // The command inherits these variables. Com1 leads to a device that exists as long as pty
        // does, and Com2 to a path that was never created, which gives one port of each outcome.
        qputenv("QORZUL_COM1", pty.path().toUtf8());
        qputenv("QORZUL_COM2", file("no-such-tty").toUtf8());
        const auto run = runCli({"ports"});
        // Removed straight after the run and before any check, since a failing check returns and
        // would leave them set for later tests.
        qunsetenv("QORZUL_COM1");
        qunsetenv("QORZUL_COM2");
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> shown = lines(run.out);
        // The header and the four Com ports make five lines at least; the machine's own ports may
        // follow. The size is checked first because the lines below are reached by index.
        QVERIFY2(shown.size() >= 5, run.out.constData());
        QVERIFY(shown[0].startsWith("PORT "));
        // simplified() turns the padding between columns into single spaces, so the widths may
        // change without breaking the comparison.
        QCOMPARE(shown[1].simplified(), "Com1 " + pty.path().toUtf8() + " - - - - yes");
        QCOMPARE(shown[2].simplified(),
                 "Com2 " + file("no-such-tty").toUtf8() + " - - - - no: no such device");
        // Com3 and Com4 depend on the machine that runs the tests, so only their place in the list
        // is checked.
        QVERIFY(shown[3].startsWith("Com3 "));
        QVERIFY(shown[4].startsWith("Com4 "));
        QVERIFY(run.err.isEmpty());
    }

    // A unit that does not answer is named as such, and the file is neither created nor
    // replaced. The port answers nothing, so the read ends after the first request's 2.7 s.
    void readOfASilentUnitLeavesTheFile_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addRow("no file yet") << false;
        QTest::addRow("file from before") << true;
    }
    void readOfASilentUnitLeavesTheFile() {
        QFETCH(bool, fileExists);
        // The two rows use different names, so a file written for one can never count as the file
        // the other expects to be absent.
        const QString out = file(fileExists ? "before.txt" : "never.txt");
        if (fileExists)
            writeText("before.txt", "kept\n");
        PortListener port;
        const auto run = runCli({"read", "--port", port.path(), "-o", out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("No reply from the unit for camera 1."), run.err.constData());
        // One comparison covers both rows: no file may appear where there was none, and a file
        // that was there must still exist. Its content is checked separately, as an emptied file
        // would pass this line.
        QCOMPARE(QFile::exists(out), fileExists);
        if (fileExists) {
            QFile kept(out);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("kept\n"));
        }
        // Shows that the read did reach the port and asked address 000, so the missing reply is
        // what ended it and not a port that failed to open.
        QVERIFY(port.received().startsWith("\r\r=000"
                                           "0E00\r"));
    }

    // What a read took is never lost to a file that cannot be saved: it is in the backups, and
    // the message says where. In a folder the program names the files itself and writes none
    // through a link that leads out of the folder; a link inside it is followed.
    void aReadThatCannotBeSavedIsKept() {
        QProcess sim;
        // Stops the simulator on every way out, including the early return of a failed check. The
        // guard is declared after the process and therefore runs before the process object is
        // destroyed.
        const auto stopSim = qScopeGuard([&sim] { test::stopProcess(sim); });
        // One simulated line with two units. On success the result is the device's path; the check
        // that follows prints whatever else came back.
        const QString device = test::startSim(sim, {"--unit", "001", "--unit", "002"});
        QVERIFY2(device.startsWith("/dev/"), qPrintable(device));
        // Follows from XDG_DATA_HOME, which initTestCase points at the "data" folder of this run.
        const QString backups = file("data/qorzul/backups/");
        // The message ends with the backup's file.
        const auto keptIn = [&backups](const QByteArray& message) {
            // The file name is taken from behind the sentence up to the next line break or space,
            // so it works only while the temporary folder's path has no space in it. If the
            // sentence is missing, at is -1 and the result is false whatever was cut out. The file
            // must also exist, as naming it is not enough.
            const QByteArray kept = "The configuration read is kept in the backups: ";
            const qsizetype at = message.indexOf(kept);
            const QString name =
                QString::fromUtf8(message.mid(at + kept.size()).split('\n').first().split(' ')[0]);
            return at >= 0 && name.startsWith(backups) && QFile::exists(name);
        };

        const QString folder = file("site");
        QVERIFY(QDir().mkpath(folder));
        const QString outside = writeText("outside.txt", "precious\n");
        // The file names are those the command will choose for itself, unit-ADDRESS.txt, so the
        // links stand exactly where it wants to write.
        QVERIFY(QFile::link(outside, folder + "/unit-001.txt"));
        // A relative target is resolved from the link's own folder. The file inside.txt does not
        // exist yet, and the read has to create it through the link.
        QVERIFY(QFile::link("inside.txt", folder + "/unit-002.txt"));
        auto run = runCli({"read", "--port", device, "--units", "001,002", "--quick", "-o", folder},
                          60000);
        // One unit that could not be saved makes the whole command fail, yet the other unit is
        // still read and saved. With several units the outcome of each is reported on standard
        // output.
        QCOMPARE(run.exitCode, 1);
        const QByteArray refused = "unit 001: read, but Cannot save \"" + folder.toUtf8() +
                                   "/unit-001.txt\": it is a symbolic link to \"" +
                                   outside.toUtf8() +
                                   "\", outside the folder; it was left as it is. ";
        QVERIFY2(run.out.contains(refused), run.out.constData());
        QVERIFY2(keptIn(run.out), run.out.constData());
        QVERIFY2(run.out.contains("unit 002: read into " + folder.toUtf8() + "/unit-002.txt"),
                 run.out.constData());
        QFile kept(outside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("precious\n"));
        // The link itself must survive: putting a new file in its place would leave outside.txt
        // intact but break what the user had set up.
        QCOMPARE(QFileInfo(folder + "/unit-001.txt").symLinkTarget(), outside);
        // Reads the target under its real name, which shows that the data went through the link
        // and that the result is a complete, valid settings file.
        QVERIFY(readSettingsFile((folder + "/inside.txt").toStdString()).ok());

        // With a single unit and a file name, the failure goes to standard error. The save fails
        // because the folder is missing, and the backup is required here just the same.
        run = runCli({"read", "--port", device, "--unit-id", "002", "--quick", "-o",
                      file("no-such-folder/unit.txt")},
                     60000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("qorzul-cli: The unit was read, but Cannot save \"" +
                                    file("no-such-folder/unit.txt").toUtf8() + "\": "),
                 run.err.constData());
        QVERIFY2(keptIn(run.err), run.err.constData());
    }

    // The line test names what the line showed, in words and for scripts, with its exit status.
    // The virtual unit answers at once, so each case takes its two requests' whole waits (5 s);
    // the echoing line needs the line's pace, as an adapter's echo comes while the frame goes out.
    void lineTestNamesWhatItFound_data() {
        // A row describes the simulated line, the options given to the tool, the exit status and
        // the pieces its output must contain. Status 0 means that a unit answered properly;
        // silence, garbled replies and a shared address give 1.
        QTest::addColumn<QStringList>("simArguments"); // "NONE": no unit, a port that is not there
        QTest::addColumn<QStringList>("cliArguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("said"); // pieces of the output; "re:" a pattern
        QTest::addRow("a unit") << QStringList{} << QStringList{} << 0
                                << QStringList{"Unit 000 answered after ",
                                               " ms: a QOR-16VK, NTSC, that sends 0 characters "
                                               "past the last position read.\n"};
        QTest::addRow("a unit that sends more")
            << QStringList{"--unit-id", "A07", "--extra", "5"} << QStringList{"--unit-id", "A07"}
            << 0 << QStringList{"Unit A07 answered", "that sends 5 characters past"};
        QTest::addRow("a silent line")
            << QStringList{"--silent"} << QStringList{} << 1
            << QStringList{"Nothing answered at address 000 within 2.5 s. The likely causes, the "
                           "most likely first:\n",
                           "  1. the unit has another address: qorzul-cli scan --port ",
                           "  2. the wiring, or the unit is powered off",
                           "  3. the unit's own serial speed: it must be set to 1200 baud."};
        QTest::addRow("another address") << QStringList{"--unit-id", "001"} << QStringList{} << 1
                                         << QStringList{"Nothing answered at address 000"};
        QTest::addRow("garbage") << QStringList{"--garbage", "system"} << QStringList{} << 1
                                 << QStringList{"54 of the 109 characters of its system reply",
                                                "What to do: check that the unit's serial speed "
                                                "is set to 1200 baud"};
        QTest::addRow("an echoing line")
            << QStringList{"--echo", "--line-rate"} << QStringList{} << 0
            << QStringList{"Unit 000 answered", "The line gives back what is sent"};
        // The system reply is held back by 1000 ms. The pattern accepts 900 to 1999 ms, which
        // leaves room for a slow machine but would not match a unit that answered at once.
        QTest::addRow("a late unit")
            << QStringList{"--late", "system:1000"} << QStringList{} << 0
            << QStringList{"re:Unit 000 answered after (9\\d\\d|1\\d\\d\\d) ms"};
        QTest::addRow("a shared address")
            << QStringList{"--unit", "000", "--unit", "000"} << QStringList{} << 1
            << QStringList{"Two units may share address 000", "give each unit its own address"};
        // Model and video that disagree with the unit are reported but do not make the test fail,
        // because the line itself works.
        QTest::addRow("a QOR-9VK, PAL, taken for a QOR-16VK, NTSC")
            << QStringList{"--image", "NINE"} << QStringList{"--model", "16VK", "--video", "ntsc"}
            << 0
            << QStringList{"a QOR-9VK, PAL,",
                           "The unit is a QOR-9VK, not the QOR-16VK that --model gives.",
                           "The unit uses PAL, not the NTSC that --video gives."};
        // The pattern matches only if "gives" appears nowhere in the output: it is anchored at the
        // start and looks ahead over all lines, as the dot also matches line breaks here. That
        // rules out a remark about a wrong model or video.
        QTest::addRow("the same model as given")
            << QStringList{"--image", "NINE"} << QStringList{"--model", "9vk"} << 0
            << QStringList{"a QOR-9VK, PAL,", "re:^(?!.*gives)"};
        QTest::addRow("no port") << QStringList{"NONE"} << QStringList{} << 1
                                 << QStringList{"There is no serial port /dev/ttyQORZULNONE."};
    }
    void lineTestNamesWhatItFound() {
        QFETCH(QStringList, simArguments);
        QFETCH(QStringList, cliArguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, said);
        // The file is written for all rows, though only those with NINE use it. The second
        // argument is false for PAL, where defaultsImage passes true for NTSC.
        simArguments.replaceInStrings(
            "NINE", writeImage("nine.txt", factoryDefaultsImage(
                                               "9VK", false, clockFieldsFrom(2024, 3, 5, 23, 5))));
        QProcess sim;
        const auto stopSim = qScopeGuard([&sim] { test::stopProcess(sim); });
        QString device = "/dev/ttyQORZULNONE";
        // Without a simulator the device stays a path that does not exist, which is the case the
        // row is about.
        if (simArguments != QStringList{"NONE"}) {
            device = test::startSim(sim, simArguments);
            QVERIFY2(device.startsWith("/dev/"), qPrintable(device));
        }
        const auto run = runCli(QStringList{"test-line", "--port", device} + cliArguments);
        QCOMPARE(run.exitCode, exitCode);
        const QString out = QString::fromUtf8(run.out);
        for (const QString& piece : said) {
            // Patterns serve where the output has a measured time in it or where something must be
            // absent; plain pieces are searched for as they stand.
            if (piece.startsWith("re:"))
                QVERIFY2(
                    QRegularExpression(piece.mid(3), QRegularExpression::DotMatchesEverythingOption)
                        .match(out)
                        .hasMatch(),
                    qPrintable(out));
            else
                QVERIFY2(out.contains(piece), qPrintable(out));
        }
        // A pseudo-terminal is no serial adapter: nothing of the computer is named.
        if (simArguments != QStringList{"NONE"})
            QVERIFY2(!out.contains("On this computer:"), qPrintable(out));

        // The same findings for scripts.
        if (simArguments == QStringList{"NONE"})
            return;
        // A second run against the same simulator, which therefore has to keep running until the
        // end of the function. It must reach the same verdict as the first.
        const auto json =
            runCli(QStringList{"test-line", "--json", "--port", device} + cliArguments);
        QCOMPARE(json.exitCode, exitCode);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, json.out.constData());
        QCOMPARE(object["port"].toString(), device);
        QCOMPARE(object["unitAnswered"].toBool(), exitCode == 0);
        // The two runs' findings, the times they measured aside.
        const QRegularExpression time("\\d+ ms");
        // Times differ between the two runs, so "12 ms" and "15 ms" both become "N ms" before the
        // comparison. The waits given in seconds are fixed text and stay as they are.
        QString texts;
        for (const QJsonValue finding : object["line"].toArray())
            texts += finding["text"].toString().replace(time, "N ms") + "\n";
        QString findings; // the text's lines that are findings, not their remedies
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith(' '))
                findings += QString(line).replace(time, "N ms") + "\n";
        // Equal strings mean the same findings, with the same wording and in the same order, in
        // both forms of output.
        QCOMPARE(texts, findings);
        QCOMPARE(object["computer"].toArray().size(), 0);
    }

    // A refused command sends nothing at all: the port stays silent.
    void refusedCommandsSendNothing_data() {
        // The status tells the two kinds of refusal apart: 1 for a file whose content cannot be
        // sent, 2 for arguments that are wrong in themselves.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        QTest::addRow("write of an invalid file") << QStringList{"write", "FIXTURE"} << 1 << ":2: ";
        QTest::addRow("write of a file the unit would misread")
            << QStringList{"write", "PAIRS"} << 1
            << "Camera 3 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).";
        QTest::addRow("changes holding bytes the unit would misread")
            << QStringList{"write", "--changed-from", "BASE", "PAIRS"} << 1
            << "Camera 3 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).";
        // The first two keys are valid. They must not go out before the third is found to be
        // unknown, so all names are checked before the first frame is sent.
        QTest::addRow("unknown key among known ones")
            << QStringList{"key", "1", "Mon A", "Mov C"} << 2 << "Mov C";
        // 0x100 is 256, the first value above a byte. The four digits of the frame would have room
        // for it, so the limit has to be checked.
        QTest::addRow("key code past a byte") << QStringList{"key", "0x100"} << 2 << "0x100";
        QTest::addRow("scan from after to") << QStringList{"scan", "--from", "010", "--to", "002"}
                                            << 2 << "--from 010 comes after --to 002";
        QTest::addRow("scan of an address not in the lists")
            << QStringList{"scan", "--units", "001,0#1"} << 2 << "--units takes";
        QTest::addRow("scan of a short address")
            << QStringList{"scan", "--units", "001,01"} << 2 << "--units takes";
        // Letters are allowed in an address, as A07 in the line test shows, but not in a range,
        // which has to be counted through.
        QTest::addRow("range of letters")
            << QStringList{"scan", "--from", "A00", "--to", "A09"} << 2 << "three digits";
        QTest::addRow("range without its end")
            << QStringList{"scan", "--from", "000"} << 2 << "--from and --to go together";
        QTest::addRow("range and list")
            << QStringList{"scan", "--units", "001", "--from", "000", "--to", "009"} << 2
            << "either --units or --from";
        // One millisecond above 2500, the 2.5 s the line test waits for a reply.
        QTest::addRow("scan wait past the reply wait")
            << QStringList{"scan", "--wait", "2501"} << 2 << "--wait takes";
        QTest::addRow("read of each into a folder, from after to")
            << QStringList{"read", "--from", "002", "--to", "001", "-o", "x"} << 2 << "comes after";
        QTest::addRow("quick write without a read-back")
            << QStringList{"write", "--units", "001", "--quick", "BASE"} << 2
            << "--quick goes with --verify";
        QTest::addRow("write to each of a file the unit would misread")
            << QStringList{"write", "--units", "001,002", "PAIRS"} << 1
            << "Camera 3 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).";
    }
    void refusedCommandsSendNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        QByteArray broken = QByteArray::fromStdString(settingsText(defaultsImage()));
        broken.replace(broken.indexOf("\r\n") + 2, 4, " -1 ");
        const QString fixture = writeText("broken.txt", broken);
        arguments.replaceInStrings("FIXTURE", fixture);
        arguments.replaceInStrings("PAIRS", writeImage("pairs.txt", pairsImage()));
        arguments.replaceInStrings("BASE", writeImage("base.txt", defaultsImage()));

        PortListener port;
        // Needed for the last check to mean anything: a listener that failed to open also returns
        // no bytes.
        QVERIFY(!port.path().isEmpty());
        // The port goes in right after the command's name, so the rows need not know its path.
        const auto run =
            runCli(QStringList{arguments[0], "--port", port.path()} + arguments.mid(1));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(reason.toUtf8()), run.err.constData());
        QCOMPARE(port.received(), QByteArray());
    }

    // An address given more than once is asked once, where it was first given, and the command
    // says so. The port answers nothing, so each address asked shows on the line once.
    void anAddressGivenTwiceIsAskedOnce_data() {
        // The notes are listed in the order in which the repeated addresses were first given, and
        // the requests follow that order too. "0 1" is a valid address: a space counts as one of
        // its three characters.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("frames"); // the requests on the line, in order
        QTest::addRow("scan") << QStringList{"scan", "--units", "001,002,001"}
                              << QStringList{"001 is given twice; it is asked once."}
                              << QStringList{"=0010D00", "=0020D00"};
        QTest::addRow("scan, three times and twice")
            << QStringList{"scan", "--units", "0 1,002,0 1,002,0 1"}
            << QStringList{"0 1 is given 3 times; it is asked once.",
                           "002 is given twice; it is asked once."}
            << QStringList{"=0 10D00", "=0020D00"};
        // The silent unit stops each read at its first request.
        QTest::addRow("read of each")
            << QStringList{"read", "--units", "001,001", "-o", "FOLDER"}
            << QStringList{"001 is given twice; it is read once."} << QStringList{"=0010E00"};
        QTest::addRow("write to each, a dry run")
            << QStringList{"write",          "--units", "001,001", "--dry-run",
                           "--changed-from", "BASE",    "CHANGED"}
            << QStringList{"001 is given twice; it is written once."} << QStringList{};
    }
    void anAddressGivenTwiceIsAskedOnce() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, frames);
        ConfigImage changed = defaultsImage();
        // Changes one letter of camera 3's title, so the dry run has a difference to report
        // instead of ending because the files are equal.
        changed.CamData[2][4] = 'D';
        arguments.replaceInStrings("FOLDER", file("each"));
        arguments.replaceInStrings("BASE", writeImage("base.txt", defaultsImage()));
        arguments.replaceInStrings("CHANGED", writeImage("changed.txt", changed));
        PortListener port;
        const auto run =
            runCli(QStringList{arguments[0], "--port", port.path()} + arguments.mid(1));
        // Only the end of the run is required and not a status, since the rows mix a scan that
        // finds nothing, a read that fails and a dry run.
        QVERIFY2(run.finished, run.err.constData());
        QStringList said;
        for (const QByteArray& line : lines(run.err))
            if (line.contains(" is given "))
                said << QString::fromUtf8(line);
        QStringList expected;
        for (const QString& note : notes)
            expected << "qorzul-cli: " + note;
        QCOMPARE(said, expected);
        QStringList sent;
        // Each frame begins with two carriage returns and ends with one, so splitting there leaves
        // empty pieces that are dropped. "\r\r=0010D00\r" yields just "=0010D00".
        for (const QByteArray& frame : port.received().split('\r'))
            if (!frame.isEmpty())
                sent << QString::fromLatin1(frame);
        QCOMPARE(sent, frames);
        // The total must count the addresses asked and not those typed: 001,002,001 gives 2.
        if (arguments[0] == "scan")
            QVERIFY2(run.out.contains("0 units found at " + QByteArray::number(frames.size()) +
                                      " addresses."),
                     run.out.constData());
    }

    // A dry run names the frames that differ and their time and needs no port; a write of
    // changes where nothing differs sends nothing.
    void changesOnlyWritesSayWhatTheySend() {
        // One byte is changed in camera 3 and one in the system block, so exactly two frames
        // differ and the output has three lines with the total.
        ConfigImage changed = defaultsImage();
        changed.CamData[2][4] = 'D';
        changed.SysData[99] = 3;
        const QString base = writeImage("base.txt", defaultsImage());
        // This variable hides the method file() for the rest of the function, so paths have to
        // come from writeImage here.
        const QString file = writeImage("changed.txt", changed);
        const auto dry = runCli({"write", "--dry-run", "--changed-from", base, file});
        QCOMPARE(dry.exitCode, 0);
        const QList<QByteArray> out = lines(dry.out);
        QCOMPARE(out.size(), 3);
        QVERIFY2(out[0].startsWith("3500  camera 3 ") && out[0].endsWith(" s"), out[0]);
        QVERIFY2(out[1].startsWith("3558  system block "), out[1]);
        QVERIFY2(out[2].startsWith("2 frames, ") && out[2].endsWith("; nothing was sent."), out[2]);

        PortListener port;
        // The same file is given as the old and the new state. That counts as success, with a
        // message saying why nothing happened.
        const auto same = runCli({"write", "--port", port.path(), "--changed-from", base, base});
        QCOMPARE(same.exitCode, 0);
        QVERIFY2(same.out.contains("Nothing differs between"), same.out.constData());
        QCOMPARE(port.received(), QByteArray());
    }
};

// Creates an application object without graphics, so the tests run on a machine with no display.
// The include below it brings in the code that moc generates for a Q_OBJECT class defined in a
// source file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
