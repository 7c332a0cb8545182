/*
 * Checks how the settings image becomes text, how text is parsed back into values, and how a save
 * replaces a file on disk. Helpers build images and damaged texts from the factory defaults; the
 * tests pass them to the parser or through a real file and compare bytes, line numbers and
 * messages. Many slots come in pairs: the one ending in _data fills a table, and the slot of the
 * same name runs once per row. Tests of failed or interrupted saves use folders of their own and
 * look at what is left in them. Two tests fork a child that stops in the middle of a save.
 */
#include "files/FileIo.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "support/FullDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <system_error>

#ifndef _WIN32
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace qorzul;
namespace fs = std::filesystem;

// Lets Qt's test tables carry a whole ConfigImage as a column, which roundTrip_data needs.
Q_DECLARE_METATYPE(ConfigImage)

namespace {

// The clock fields are a fixed date, not the current time: tests build this image again and again
// and compare the texts byte for byte, so two calls must give the same image.
ConfigImage defaults() {
    return factoryDefaultsImage("16VK", false, clockFieldsFrom(2024, 3, 5, 23, 5));
}

// An image with every byte drawn at random, so that a misplaced byte shows.
ConfigImage randomImage(unsigned seed) {
    // The generator starts from the given seed, so one seed gives the same image on each run, and
    // two seeds give images that differ, as roundTrip needs for its source and its receiver.
    std::mt19937 random(seed);
    ConfigImage image;
    std::vector<Byte> values(kSettingsValueCount);
    for (Byte& v : values)
        v = Byte(random());
    // The vector has exactly kSettingsValueCount values; ApplySettingsValues refuses any other
    // count and would leave the image as constructed.
    ApplySettingsValues(values, image);
    return image;
}

fs::path pathOf(const QString& name) {
    return fs::path(name.toStdString());
}

// A file that cannot be opened gives a marker text instead of an empty array, so a missing file
// does not pass for an empty one and a failed comparison shows the cause.
QByteArray contentsOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Has to return void, because QVERIFY and QCOMPARE leave the function with a plain return. A
// failed check marks the running test as failed. The file is flushed and closed when it goes out
// of scope, so callers can read it at once.
void putFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The lines of the defaults' file, without their line ends.
QList<QByteArray> defaultLines() {
    QList<QByteArray> lines = QByteArray::fromStdString(settingsText(defaults())).split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        line.chop(1); // CR
    return lines;
}

// Puts the end after the last line too, which join alone would not do; the result has as many line
// ends as lines.
QByteArray joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    return lines.join(end) + end;
}

QByteArray withLine(int line, const QByteArray& text) {
    QList<QByteArray> lines = defaultLines();
    lines[line - 1] = text;
    return joined(lines);
}

#ifndef _WIN32
// A write call that writes half of what it is given, says so on readyFd and never returns.
struct StallHalfWay {
    // Static, because write is a static function and has no object to find the descriptor in. Set
    // it before the first write.
    static inline int readyFd = -1;
    static long write(int fd, const char* data, std::size_t size) {
        // Half of the data really reaches the file before the report is sent, so once the parent
        // has read the byte the temporary file exists and is incomplete.
        [[maybe_unused]] auto half = ::write(fd, data, size / 2);
        const char byte = 1;
        [[maybe_unused]] auto told = ::write(readyFd, &byte, 1);
        // Never returning keeps the save open in the middle: its file stays open and the steps
        // that follow the write are not reached. Only a signal ends the process.
        for (;;)
            ::pause();
    }
};

// Starts a save of the factory settings to target in a child process that stops half-way and
// waits there; the child is the caller's to kill. stalled says whether it reached that point.
// -1 when no child could be started.
pid_t startStalledSave(const QString& target, bool& stalled) {
    // The child reports through this pipe: ready[0] is the parent's reading end, ready[1] the
    // child's writing end.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        StallHalfWay::readyFd = ready[1];
        // Replaced after the fork, so it changes only the child's copy of the program; saves in
        // the parent go on using their own write call.
        replaceWriteCall(StallHalfWay::write);
        WriteSettingsFile(pathOf(target), defaults());
        ::_exit(0); // not reached: the parent kills it first
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own writing end first. If the child ends without reporting, no
    // writer is left and read returns 0, so stalled is false; with that end still open, read would
    // wait forever. When fork fails, child is -1 and nothing is read.
    stalled = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return child;
}

#endif

// The superuser may write despite read-only modes, so tests that expect EACCES are skipped for it.
// The effective user is asked, as that is the one file permissions are checked against.
bool runningAsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

} // namespace

// m_dir is shared by all slots, and files in it stay from one slot and row to the next, so slots
// use different names there. Tests that compare a folder's entries create their own QTemporaryDir
// instead, where leftovers of other tests cannot disturb the list.
class TestSettingsFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Each table's place in the file, in both directions.
    void layout_data() {
        QTest::addColumn<QString>("table");
        // What a and b mean depends on the table: for "cam", "seq" and "disp" they are the first
        // and second index; for "sys" a is the index and b is unused.
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("line");
        // Lines count from 1, and each camera takes 138 of them: the line is 1 + a * 138 + b.
        // Camera 15, byte 137 is 1 + 2070 + 137 = 2208, the last camera line.
        QTest::newRow("CamData(0, 0)") << "cam" << 0 << 0 << 1;
        QTest::newRow("CamData(0, 137)") << "cam" << 0 << 137 << 138;
        QTest::newRow("CamData(1, 0)") << "cam" << 1 << 0 << 139;
        QTest::newRow("CamData(15, 137)") << "cam" << 15 << 137 << 2208;
        // The sequence tables follow at 2209 with 16 lines each: 2209 + a * 16 + b. SeqTable4(15)
        // has a = 3, so 2209 + 48 + 15 = 2272.
        QTest::newRow("SeqTable1(0)") << "seq" << 0 << 0 << 2209;
        QTest::newRow("SeqTable2(0)") << "seq" << 1 << 0 << 2225;
        QTest::newRow("SeqTable4(15)") << "seq" << 3 << 15 << 2272;
        // The display tables start at 2273, again 16 lines each: DispTable6(3) is 2273 + 5 * 16 +
        // 3 = 2356. The seventh ends at 2384.
        QTest::newRow("DispTable1(0)") << "disp" << 0 << 0 << 2273;
        QTest::newRow("DispTable6(3)") << "disp" << 5 << 3 << 2356;
        QTest::newRow("DispTable7(15)") << "disp" << 6 << 15 << 2384;
        QTest::newRow("SysData(0)") << "sys" << 0 << 0 << 2385;
        QTest::newRow("SysData(100)") << "sys" << 100 << 0 << 2485;
    }
    void layout() {
        QFETCH(QString, table);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, line);
        // Gives a reference to the element the row names, so the same lambda sets it in one image
        // and reads it from the other. Whatever is not "cam", "seq" or "disp" is taken as SysData.
        auto element = [&](ConfigImage& image) -> Byte& {
            if (table == "cam")
                return image.CamData[a][b];
            if (table == "seq")
                return image.SeqTable[a][b];
            if (table == "disp")
                return image.DispTable[a][b];
            return image.SysData[a];
        };
        ConfigImage image;
        // One element is set in an otherwise zero image. Its value must turn up at line - 1, and
        // once that value is cleared the whole vector must be zero, which shows that the element
        // reaches no second line.
        element(image) = 200;
        std::vector<Byte> values = imageToSettingsValues(image);
        QCOMPARE(int(values.size()), kSettingsValueCount);
        QCOMPARE(int(values[line - 1]), 200);
        values[line - 1] = 0;
        QCOMPARE(values, std::vector<Byte>(kSettingsValueCount, 0));

        // Now the other direction, with another value than before: a single 99 in the vector must
        // arrive in the same element.
        values[line - 1] = 99;
        ConfigImage loaded;
        QVERIFY(ApplySettingsValues(values, loaded));
        QCOMPARE(int(element(loaded)), 99);
    }

    void defaultsFile_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        // A line is a space, the number without padding or leading zeros, a space, then CR LF. One
        // digit gives 5 bytes and three digits 7, so lines have no fixed width.
        QTest::newRow("camera 0 byte 0") << 1 << QByteArray(" 11 \r\n");
        QTest::newRow("camera 15 byte 137") << 2208 << QByteArray(" 0 \r\n");
        QTest::newRow("SeqTable1 entry 0") << 2209 << QByteArray(" 1 \r\n");
        QTest::newRow("dwell seconds") << 2399 << QByteArray(" 5 \r\n");
        QTest::newRow("contrast, three digits") << 2472 << QByteArray(" 216 \r\n");
        QTest::newRow("SysData 100") << 2485 << QByteArray(" 0 \r\n");
    }
    void defaultsFile() {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        const QString name = path("defaults.txt");
        const FileResult written = WriteSettingsFile(pathOf(name), defaults());
        QVERIFY2(written.ok, written.message.english().c_str());
        const QByteArray file = contentsOf(name);
        // As many CR LF pairs as values, with one at the very end, means one value per line and
        // nothing after the last.
        QCOMPARE(file.count("\r\n"), kSettingsValueCount);
        QVERIFY(file.endsWith("\r\n"));
        // Splitting at LF removes the LF but leaves the CR, so only the LF is put back before
        // comparing.
        QCOMPARE(file.split('\n').at(line - 1) + '\n', text);
    }

    // Write, read, write again: the same bytes, every byte of the image back, the flags and the
    // zone copies of the receiving image left alone.
    void roundTrip_data() {
        QTest::addColumn<ConfigImage>("image");
        QTest::newRow("defaults") << defaults();
        QTest::newRow("random bytes") << randomImage(1);
    }
    void roundTrip() {
        QFETCH(ConfigImage, image);
        const QString first = path("first.txt");
        const QString second = path("second.txt");
        QVERIFY(WriteSettingsFile(pathOf(first), image).ok);

        const SettingsReadResult read = readSettingsFile(pathOf(first));
        QVERIFY2(read.ok(), read.message.english().c_str());
        for (const bool modified : {false, true}) {
            // The receiver starts with other random bytes than the source (seed 2 against seed 1),
            // so a byte that ApplySettingsValues failed to set would show in sameTables.
            ConfigImage loaded = randomImage(2);
            // Tried with both values of the flag: with one alone, code that always set it, or
            // always cleared it, could pass.
            loaded.bDataChanged = modified;
            loaded.ZoneMotion[5] = -1;
            QVERIFY(ApplySettingsValues(read.values, loaded));
            QVERIFY(loaded.sameTables(image));
            QCOMPARE(loaded.bDataChanged, modified);
            QCOMPARE(loaded.ZoneMotion[5], -1);
            QVERIFY(WriteSettingsFile(pathOf(second), loaded).ok);
            QCOMPARE(contentsOf(second), contentsOf(first));
        }
    }

    // One value too few and one too many must both give false and leave the image's tables as they
    // were, with no partial copy.
    void applyRefusesAnotherCount() {
        ConfigImage image = randomImage(3);
        const ConfigImage before = image;
        QVERIFY(!ApplySettingsValues(std::vector<Byte>(kSettingsValueCount - 1, 0), image));
        QVERIFY(!ApplySettingsValues(std::vector<Byte>(kSettingsValueCount + 1, 0), image));
        QVERIFY(image.sameTables(before));
    }

    // Files the reader takes, and the value it finds on one line.
    void accepted_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("value");
        QTest::newRow("LF line ends") << joined(defaultLines(), "\n") << 1 << 11;
        QByteArray mixed = joined(defaultLines());
        mixed.replace(" 8 \r\n", " 8 \n");
        QTest::newRow("CR LF and LF mixed") << mixed << 2 << 8;
        QByteArray unended = joined(defaultLines());
        unended.chop(2);
        QTest::newRow("no line end after the last value") << unended << 2485 << 0;
        QTest::newRow("tabs and spaces around") << withLine(7, "\t 200 \t") << 7 << 200;
        QTest::newRow("empty line is 0") << withLine(1, "") << 1 << 0;
        QTest::newRow("blank line is 0") << withLine(1, "  \t") << 1 << 0;
        QTest::newRow("leading zeros") << withLine(3, "007") << 3 << 7;
        QTest::newRow("255") << withLine(2485, "255") << 2485 << 255;
        QTest::newRow("UTF-8 mark first") << "\xEF\xBB\xBF" + withLine(1, "42") << 1 << 42;
    }
    void accepted() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(int, value);
        const SettingsReadResult result = parseSettingsText(text.toStdString());
        QVERIFY2(result.ok(), result.message.english().c_str());
        QCOMPARE(int(result.values.size()), kSettingsValueCount);
        QCOMPARE(int(result.values[line - 1]), value);
    }

    // Files the reader refuses, with the line it names and a word of its reason. Each is also
    // read from disk, where the message names the file.
    void refused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        // Only a part of the English message, looked for anywhere in it, so rows can check the
        // quoted text, the count or the kind of fault.
        QTest::addColumn<QString>("reason");
        const QString notWhole = "not a whole number from 0 to 255";
        QTest::newRow("256") << withLine(7, "256") << 7 << "\"256\", which is more than 255";
        // Twenty digits are too many even for a 64-bit integer. The number must still be reported
        // as too large instead of wrapping round to some small value.
        QTest::newRow("huge number") << withLine(8, "99999999999999999999") << 8 << "more than";
        QTest::newRow("-1") << withLine(2485, "-1") << 2485 << notWhole;
        QTest::newRow("+5") << withLine(9, "+5") << 9 << notWhole;
        QTest::newRow("1.5") << withLine(1, "1.5") << 1 << notWhole;
        QTest::newRow("text") << withLine(100, "CAMERA") << 100 << "\"CAMERA\"";
        QTest::newRow("hex") << withLine(101, "0x1F") << 101 << notWhole;
        QTest::newRow("two numbers") << withLine(102, "1 2") << 102 << notWhole;
        // The length 3 is given because the text would otherwise end at the NUL. The literal is
        // split so that the digit 2 does not become part of the octal escape.
        QTest::newRow("NUL byte") << withLine(5, QByteArray("1\0"
                                                            "2",
                                                            3))
                                  << 5 << "\"1\\x002\"";
        // A CR without an LF behind it ends no line: it stays in the value, and the message shows
        // it as \x0D.
        QTest::newRow("CR alone inside") << withLine(6, "1\r2") << 6 << "\\x0D";
        // The line end added by joined brings its own CR, so one CR is left over after the 12 and
        // spoils the number.
        QTest::newRow("CR CR LF") << withLine(2000, "12\r") << 2000 << notWhole;
        QTest::newRow("long line cut short")
            << withLine(4, QByteArray(5000, 'x')) << 4 << "xxx...\"";
        QList<QByteArray> lines = defaultLines();
        lines.removeLast();
        // A wrong count also names a line: the last one present when the file is short, here 2484,
        // and the first one too many, 2486, when it is long.
        QTest::newRow("2484 lines") << joined(lines) << 2484 << "has 2484 lines";
        QTest::newRow("2486 lines") << joined(defaultLines()) + " 0 \r\n"
                                    << 2486 << "has 2486 lines";
        // An empty line stands for 0 within the file, yet it still counts as a line, so one after
        // the end makes 2486.
        QTest::newRow("empty line after the end") << joined(defaultLines()) + "\r\n"
                                                  << 2486 << "has 2486 lines";
        // 2485 good lines and 515 bad ones make 3000. The bad values lie beyond the end, so the
        // count is reported and not the first x.
        QTest::newRow("3000 lines, bad ones beyond the end")
            << joined(defaultLines()) + QByteArray("x\r\n").repeated(515) << 2486
            << "has 3000 lines";
        QTest::newRow("bad line in a short file") << QByteArray("1\r\n2\r\nx\r\n") << 3 << "\"x\"";
        // With no lines there is none to name, so the line is 0. A lone line end is one line,
        // blank and so valid as 0, which leaves only the count to refuse.
        QTest::newRow("empty file") << QByteArray() << 0 << "has 0 lines";
        QTest::newRow("one line end") << QByteArray("\r\n") << 1 << "has 1 line;";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 1
                                << "\\x89PNG";
        QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE"
                                                   "1\0\r\0\n\0",
                                                   8)
                                     << 1 << notWhole;
    }
    void refused() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const SettingsReadResult parsed = parseSettingsText(text.toStdString());
        QVERIFY(!parsed.ok());
        QCOMPARE(parsed.line, line);
        QVERIFY2(QString::fromStdString(parsed.message.english()).contains(reason),
                 parsed.message.english().c_str());
        QVERIFY(parsed.values.empty());
        // There are two kinds of message: one about the whole file, starting "The file", and one
        // about a value, which must start with its line number.
        if (!parsed.message.english().starts_with("The file"))
            QVERIFY(
                parsed.message.english().starts_with("Line " + std::to_string(line) + " holds "));

        // The same bytes read from disk must give the same line, with the parser's message kept
        // whole and the file's name added.
        const QString name = path("refused.txt");
        putFile(name, text);
        const SettingsReadResult read = readSettingsFile(pathOf(name));
        QCOMPARE(read.line, line);
        QVERIFY(read.message.english().find(name.toStdString()) != std::string::npos);
        QVERIFY(read.message.english().find(parsed.message.english()) != std::string::npos);
    }

    // Enormous inputs are refused before they fill the memory.
    void tooLarge_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("3 GB sparse file") << "sparse";
    }
    void tooLarge() {
        QFETCH(QString, source);
        QString name = source;
        if (source == "sparse") {
            name = path("huge.txt");
            putFile(name, "1\r\n");
            std::error_code ec;
            // Growing the file by resize writes no data, so on a file system with sparse files its
            // 3 GB take hardly any space. The ull suffix is needed: 3 << 30 does not fit a 32-bit
            // int.
            fs::resize_file(pathOf(name), 3ull << 30, ec);
            if (ec)
                QSKIP("this file system holds no sparse files");
        }
        const SettingsReadResult read = readSettingsFile(pathOf(name));
        QCOMPARE(read.line, 0);
        QVERIFY2(read.message.english().find("larger than") != std::string::npos,
                 read.message.english().c_str());
        QVERIFY(read.values.empty());
        // The parser is also given a text directly, one byte over the limit, and must refuse it
        // without a file being involved.
        QVERIFY(!parseSettingsText(std::string(kSettingsFileSizeLimit + 1, '\n')).ok());
    }

    // Files that cannot be read, or are no files at all, give the system's reason; a FIFO or a
    // device is refused without waiting on it.
    void unreadable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // Takes the reason from the system's own table of error texts, since the wording differs
        // between platforms.
        const auto system = [](int error) {
            return QString::fromStdString(std::generic_category().message(error));
        };
        QTest::newRow("missing") << path("missing.txt") << system(ENOENT);
        QTest::newRow("a folder") << path("folder") << system(EISDIR);
#ifndef _WIN32
        QTest::newRow("a FIFO") << path("fifo") << "not a regular file";
        // Reading this device never reaches an end, so a reader that did not check the file's type
        // first would not come back.
        QTest::newRow("an endless device") << "/dev/zero"
                                           << "not a regular file";
#endif
    }
    void unreadable() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Runs again for each row. From the second row on the folder and the FIFO already exist,
        // so the results of the two calls are not looked at.
        QDir(m_dir.path()).mkdir("folder");
#ifndef _WIN32
        ::mkfifo(qPrintable(path("fifo")), 0600);
#endif
        const SettingsReadResult read = readSettingsFile(pathOf(name));
        QVERIFY(!read.ok());
        QCOMPARE(read.line, 0);
        QVERIFY(read.values.empty());
        const QString message = QString::fromStdString(read.message.english());
        QVERIFY2(message.contains(name), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    // A save that replaces a file keeps its permissions, leaves no other file behind, and
    // through a link replaces the file the link names.
    void replaceKeepsModeAndLink() {
#ifdef _WIN32
        QSKIP("POSIX permissions and links");
#else
        QTemporaryDir dir;
        const QString real = dir.filePath("real.txt");
        const QString link = dir.filePath("link.txt");
        putFile(real, "old\r\n");
        // A mode that a newly created file would not normally get, so finding it again afterwards
        // shows that it was carried over from the replaced file.
        QVERIFY(::chmod(qPrintable(real), 0640) == 0);
        QVERIFY(QFile::link(real, link));

        // The save is given the link's name. The contents must arrive in real.txt, and link.txt
        // must still be a link, not a file put in its place.
        const FileResult written = WriteSettingsFile(pathOf(link), defaults());
        QVERIFY2(written.ok, written.message.english().c_str());
        QCOMPARE(contentsOf(real), QByteArray::fromStdString(settingsText(defaults())));
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat st {};
        QVERIFY(::stat(qPrintable(real), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        // Hidden entries are listed too, because the temporary files of a save have names that
        // start with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"link.txt", "real.txt"}));
#endif
    }

    // A file the program names inside a folder is written through a link that stays inside
    // the folder, and through none that leads out of it, even when the file it names is not
    // there yet: that link is left as it is and the message says where it leads.
    void aFolderFileStaysInItsFolder_data() {
        QTest::addColumn<QString>("linkTo");  // "": no link; "@" stands for the other folder
        QTest::addColumn<QString>("written"); // the file that gets the settings; "": none
        QTest::newRow("no link") << ""
                                 << "unit-001.txt";
        QTest::newRow("a link inside") << "inside.txt"
                                       << "inside.txt";
        QTest::newRow("a link into a folder inside") << "sub/inside.txt"
                                                     << "sub/inside.txt";
        QTest::newRow("a link to a link inside") << "hop.txt"
                                                 << "sub/inside.txt";
        QTest::newRow("a link out") << "@/precious.txt"
                                    << "";
        QTest::newRow("a link out to no file yet") << "@/new.txt"
                                                   << "";
        QTest::newRow("a link out by ..") << "../precious.txt"
                                          << "";
        QTest::newRow("a link to a link out") << "out.txt"
                                              << "";
    }
    void aFolderFileStaysInItsFolder() {
#ifdef _WIN32
        QSKIP("POSIX links");
#else
        QFETCH(QString, linkTo);
        QFETCH(QString, written);
        QTemporaryDir top;
        // The folder lies inside top, and top itself plays the other folder, so "../precious.txt"
        // and "@/precious.txt" lead to the same file by a relative and an absolute path.
        const QString folder = top.filePath("folder");
        const QString other = top.path();
        QVERIFY(QDir().mkpath(folder + "/sub"));
        putFile(other + "/precious.txt", "precious\n");
        // Two links for the rows that go through a second link: hop.txt stays inside the folder,
        // out.txt leaves it. A relative target is followed from the folder the link is in.
        QVERIFY(QFile::link("sub/inside.txt", folder + "/hop.txt"));
        QVERIFY(QFile::link(other + "/precious.txt", folder + "/out.txt"));
        const QString unit = folder + "/unit-001.txt";
        QString target = linkTo;
        target.replace(QLatin1Char('@'), other);
        if (!target.isEmpty())
            QVERIFY(QFile::link(target, unit));

        const FileResult result =
            writeSettingsFileInFolder(pathOf(folder), "unit-001.txt", defaults());
        QCOMPARE(result.ok, !written.isEmpty());
        // Checked for each row, also those that succeed: nothing outside the folder may be
        // changed, and new.txt may not be created.
        QCOMPARE(contentsOf(other + "/precious.txt"), QByteArray("precious\n"));
        QVERIFY(!QFile::exists(other + "/new.txt"));
        if (written.isEmpty()) {
            QVERIFY2(QString::fromStdString(result.message.english())
                         .startsWith(QStringLiteral("Cannot save \"%1\": it is a symbolic link "
                                                    "to \"")
                                         .arg(unit)),
                     result.message.english().c_str());
            QVERIFY(
                result.message.english().ends_with("\", outside the folder; it was left as it is"));
            QVERIFY(QFileInfo(unit).isSymLink());
            return;
        }
        // The file named in the row did not exist before the save, so a link to a missing file
        // inside the folder is followed and the file is created.
        QCOMPARE(contentsOf(folder + "/" + written),
                 QByteArray::fromStdString(settingsText(defaults())));
        QCOMPARE(QFileInfo(unit).isSymLink(), !linkTo.isEmpty());
#endif
    }

    // A save that cannot finish leaves the previous file as it was, no temporary file behind,
    // and says why, naming the file.
    void failedSaveKeepsOldFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error"); // the system's reason expected, 0 for any
        QTest::newRow("target is a folder") << "folder" << int(EISDIR);
        QTest::newRow("folder missing") << "missing" << int(ENOENT);
        QTest::newRow("folder is a file") << "notdir" << int(ENOTDIR);
#ifndef _WIN32
        QTest::newRow("target is a FIFO") << "fifo" << 0;
        QTest::newRow("read-only folder") << "rofolder" << int(EACCES);
        QTest::newRow("read-only file") << "rofile" << int(EACCES);
        QTest::newRow("device full mid-write") << "full" << int(EFBIG);
        QTest::newRow("no space left (write double)") << "nospace" << int(ENOSPC);
        QTest::newRow("a full file system (small tmpfs)") << "tmpfs" << int(ENOSPC);
#endif
    }
    void failedSaveKeepsOldFile() {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QDir root(dir.path());
        const QString old = dir.filePath("settings.txt");
        // This file exists for each kind, even when the target is another path; the last check of
        // the test compares it again.
        putFile(old, "old contents\r\n");
        QString target = old;
        QString watched = dir.path(); // the folder whose entries must not change
        if (kind == "folder") {
            target = dir.filePath("folder");
            root.mkdir("folder");
        } else if (kind == "missing") {
            target = dir.filePath("missing/settings.txt");
        } else if (kind == "notdir") {
            // Uses a regular file as if it were a folder, which makes the system answer ENOTDIR.
            target = old + "/settings.txt";
        }
#ifndef _WIN32
        else if (kind == "fifo") {
            target = dir.filePath("fifo");
            QVERIFY(::mkfifo(qPrintable(target), 0600) == 0);
        } else if (kind == "rofolder") {
            root.mkdir("ro");
            watched = dir.filePath("ro");
            target = watched + "/settings.txt";
            // The file has to be written before the folder loses its write permission, since
            // nothing can be created in it afterwards.
            putFile(target, "old contents\r\n");
            QVERIFY(::chmod(qPrintable(watched), 0555) == 0);
        } else if (kind == "rofile") {
            QVERIFY(::chmod(qPrintable(old), 0444) == 0);
        }
        if ((kind == "rofolder" || kind == "rofile") && runningAsRoot())
            QSKIP("permissions do not bind the superuser");
        // Declared after dir and so destroyed before it, while the folder it was mounted on still
        // exists.
        test::SmallFileSystem small;
        if (kind == "tmpfs") {
            watched = dir.filePath("small");
            QVERIFY(root.mkdir("small"));
            if (const QString why = small.mount(watched); !why.isEmpty())
                QSKIP(qPrintable("a full file system is covered by the write double only: " + why));
            target = watched + "/settings.txt";
            putFile(target, "old contents\r\n");
            // Filled last, so the old file is complete and it is the new save that finds no space.
            QVERIFY(small.fill());
        }
#endif
        // Taken after all preparation, so any difference from the list after the save comes from
        // the save itself, such as a temporary file left behind.
        const QStringList before = QDir(watched).entryList(QDir::AllEntries | QDir::Hidden);
        // A FIFO is not read: opening it would wait for a writer.
        const bool readable = QFileInfo(target).isFile();
        const QByteArray oldBytes = readable ? contentsOf(target) : QByteArray();

        // On POSIX the plain save after the #endif is the final else branch of this chain; on
        // Windows the chain is gone and that save runs for each kind.
        FileResult written;
#ifndef _WIN32
        if (kind == "full") {
            // The file size limit makes the write fail part-way, as a full device would.
            rlimit saved{};
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
            rlimit small = saved;
            // The shortest possible line has 5 bytes, so 2485 lines are at least 12425 bytes and
            // must run into a limit of 1000 part-way.
            small.rlim_cur = 1000;
            // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignored, it
            // lets the write fail with EFBIG, and the save has an error to report.
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
            written = WriteSettingsFile(pathOf(target), defaults());
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);
        } else if (kind == "nospace") {
            const test::FullDevice full(1000);
            written = WriteSettingsFile(pathOf(target), defaults());
        } else
#endif
            written = WriteSettingsFile(pathOf(target), defaults());
#ifndef _WIN32
        ::chmod(qPrintable(watched), 0755);
#endif

        // The folder's mode is put back before the first check, because a failed check returns at
        // once and files in a read-only folder could not be removed with dir.
        QVERIFY(!written.ok);
        const QString message = QString::fromStdString(written.message.english());
        QVERIFY2(message.contains(target), qPrintable(message));
        if (error != 0)
            QVERIFY2(
                message.contains(QString::fromStdString(std::generic_category().message(error))),
                qPrintable(message));
        QCOMPARE(QDir(watched).entryList(QDir::AllEntries | QDir::Hidden), before);
        if (readable)
            QCOMPARE(contentsOf(target), oldBytes);
        // A target that was a FIFO or a folder, or was missing, must not have become a regular
        // file.
        QCOMPARE(QFileInfo(target).isFile(), readable);
        QCOMPARE(contentsOf(old), QByteArray("old contents\r\n"));
    }

#ifndef _WIN32
    // The program killed in the middle of a save: the previous file is still the whole previous
    // file, and the next save replaces it.
    void killedMidSaveKeepsOldFile() {
        QTemporaryDir dir;
        const QString target = dir.filePath("settings.txt");
        ConfigImage before = defaults();
        // Makes the old file differ from the defaults that are saved over it; otherwise the
        // comparisons below could not tell the old contents from the new.
        before.SysData[0] = 7;
        QVERIFY(WriteSettingsFile(pathOf(target), before).ok);
        const QByteArray oldBytes = contentsOf(target);

        bool stalled = false;
        const pid_t child = startStalledSave(target, stalled);
        QVERIFY(child >= 0);
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Checked only after the child has been killed and waited for: a failed check returns, and
        // would leave the child paused in the background.
        QVERIFY(stalled);
        // Shows that the child died by this signal in the middle of the save and did not run on to
        // its _exit.
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        QCOMPARE(contentsOf(target), oldBytes);
        const SettingsReadResult read = readSettingsFile(pathOf(target));
        QVERIFY2(read.ok(), read.message.english().c_str());
        QVERIFY(WriteSettingsFile(pathOf(target), defaults()).ok);
        QVERIFY(contentsOf(target) != oldBytes);
    }

    // A save killed half-way leaves its temporary file; a later save in the folder removes it
    // once no save holds it, and nothing else: not a file that only looks like one, not a save
    // still writing, however long it has taken.
    void laterSaveRemovesLeftovers() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        const QString target = dir.filePath("settings.txt");
        // Sets a file's time back by an hour, so that its age no longer protects it from being
        // removed.
        const auto longAgo = [](const QString& name) {
            fs::last_write_time(pathOf(name),
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        };
        // Each of the first six names departs from a save's temporary name in one detail: the
        // number 16, capital hex digits, something after .tmp, no leading dot, seven hex digits
        // instead of eight, a number written 00. The last has nothing in common with it.
        const QStringList lookalikes{".qorzul-0123abcd-16.tmp",
                                     ".qorzul-0123ABCD-0.tmp",
                                     ".qorzul-0123abcd-0.tmp.bak",
                                     "qorzul-0123abcd-0.tmp",
                                     ".qorzul-0123abc-0.tmp",
                                     ".qorzul-0123abcd-00.tmp",
                                     "notes.txt"};
        for (const QString& name : lookalikes) {
            putFile(dir.filePath(name), "the user's\r\n");
            longAgo(dir.filePath(name));
        }
        QVERIFY(root.mkdir(".qorzul-0123abcd-1.tmp")); // a folder is not a save's file
        // The name fits but it is a link, and settings.txt does not exist yet, so it leads
        // nowhere. QDir lists such a link only with the System flag, which is why the lists here
        // ask for it.
        QVERIFY(QFile::link(target, dir.filePath(".qorzul-0123abcd-2.tmp")));
        const QStringList others =
            root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        bool stalled = false;
        const pid_t child = startStalledSave(target, stalled);
        QVERIFY(child >= 0);
        // What is there now and was not in the earlier list belongs to the stalled save; exactly
        // one file is expected.
        QStringList leftovers = root.entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : others)
            leftovers.removeAll(name);
        QVERIFY(stalled);
        QCOMPARE(leftovers.size(), 1);
        const QString leftover = dir.filePath(leftovers[0]);
        // Old enough to be removed, so in the next save only the child's hold on the file can keep
        // it.
        longAgo(leftover);

        // The stalled save still holds its file.
        QVERIFY(WriteSettingsFile(pathOf(target), defaults()).ok);
        QVERIFY(QFileInfo::exists(leftover));

        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone, and with it its open files and locks, before the
        // next save looks at the leftover.
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A leftover of a moment ago may be a save about to take its lock: it stays for now.
        fs::last_write_time(pathOf(leftover), fs::file_time_type::clock::now());
        QVERIFY(WriteSettingsFile(pathOf(target), defaults()).ok);
        QVERIFY(QFileInfo::exists(leftover));

        // Now both conditions hold, old and held by nobody, and only this third save may remove
        // the file.
        longAgo(leftover);
        QVERIFY(WriteSettingsFile(pathOf(target), defaults()).ok);
        QVERIFY(!QFileInfo::exists(leftover));
        // Nothing but the saved file may have been added and nothing lost. Both lists are sorted
        // by name, because the comparison depends on order.
        QStringList expected = others + QStringList{"settings.txt"};
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(
            root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name),
            expected);
        for (const QString& name : lookalikes)
            QCOMPARE(contentsOf(dir.filePath(name)), QByteArray("the user's\r\n"));
    }
#endif
};

// Provides a main without an application object, as these tests need no event loop. The moc file
// is included because the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
