/*
 * Checks how the simulator's command line becomes a SimOptions, and how two queues decide when
 * reply bytes leave. The option tests hand a list of arguments to the parser and compare the
 * fields it filled, or the error text when it returns false. The queue tests pick a zero time
 * point, add bytes at offsets from it and ask takeDue what is owed at later offsets, so they never
 * wait for real time. A test with a _data slot beside it runs once for each row that slot adds.
 */
#include "link/Timing.h"
#include "sim/LinePace.h"
#include "sim/ReplyQueue.h"
#include "sim/SimOptions.h"
#include "sim/SimRig.h"

#include <QTest>

using namespace qorzul;
using namespace std::chrono_literals;

// Qt Test runs the private slots one by one; a failing QVERIFY or QCOMPARE leaves the slot at
// once, so later lines may rely on the earlier checks.
class TestSimOptions : public QObject {
    Q_OBJECT

private slots:
    // A switch may come more than once: each --short-reply and --late here adds an entry for its
    // block. The value is the block, then a number, and a camera block carries its own number
    // first, so camera:6:20 means camera 6 and 20 characters.
    void aFullCommandLine() {
        SimOptions options;
        std::string error;
        QVERIFY(parseSimOptions({"--image", "in.txt", "--save", "out.txt", "--link", "/tmp/qor",
                                 "--unit-id", "A/z", "--trace", "--silent", "--short-reply",
                                 "camera:6:20", "--short-reply", "tables:0", "--late",
                                 "system:3000", "--late", "camera:16:10"},
                                options, error));
        QCOMPARE(options.imagePath, "in.txt");
        QCOMPARE(options.savePath, "out.txt");
        QCOMPARE(options.linkPath, "/tmp/qor");
        QCOMPARE(std::string(options.unitId.begin(), options.unitId.end()), "A/z");
        QVERIFY(options.trace && options.faults.silent && !options.help);
        // Camera numbers are the ones a user sees: camera 6 is index 5.
        const std::map<ReplyBlock, int> shortReply{{ReplyBlock::cameraBlock(5), 20},
                                                   {ReplyBlock::tablesBlock(), 0}};
        // Comparing the whole map also catches an entry too many. The 0 for the tables must
        // survive as an entry, since a reply cut to nothing differs from a reply that is not cut.
        QVERIFY(options.faults.shortReply == shortReply);
        const std::map<ReplyBlock, std::chrono::milliseconds> late{
            {ReplyBlock::systemBlock(), 3000ms}, {ReplyBlock::cameraBlock(15), 10ms}};
        QVERIFY(options.faults.late == late);
    }

    // A site: each --unit one unit, in order, with its settings file or none; one address may
    // be given twice.
    void theUnitsOfASite() {
        SimOptions options;
        std::string error;
        // The value splits at its first equals sign, so 001=x=y.txt gives the id 001 and the file
        // x=y.txt.
        QVERIFY2(parseSimOptions({"--unit", "001", "--unit", "002=site/002.txt", "--unit", "a/,",
                                  "--unit", "001=x=y.txt"},
                                 options, error),
                 error.c_str());
        // Without this check a short list would be read past its end in the loop below, which
        // counts by the expected entries.
        QCOMPARE(options.units.size(), std::size_t(4));
        const std::vector<std::pair<std::string, std::string>> expected{
            {"001", ""}, {"002", "site/002.txt"}, {"a/,", ""}, {"001", "x=y.txt"}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(std::string(options.units[i].id.begin(), options.units[i].id.end()),
                     expected[i].first);
            QCOMPARE(options.units[i].imagePath, expected[i].second);
        }
    }

    void theLineRateOptions() {
        SimOptions options;
        std::string error;
        // --line-rate stands alone, while each of the other three takes the argument after it:
        // milliseconds for the two times, a plain count for --extra.
        QVERIFY(parseSimOptions(
            {"--line-rate", "--answer-delay", "150", "--extra", "20", "--trailer-pause", "300"},
            options, error));
        QVERIFY(options.lineRate);
        QCOMPARE(options.answerDelay, 150ms);
        QCOMPARE(options.extra, 20);
        QCOMPARE(options.trailerPause, 300ms);
    }

    void theFaultsOfTheLine() {
        SimOptions options;
        std::string error;
        // --garbage names a block with no number behind it, so the 1 in camera:1 is the camera
        // itself and ends up as index 0.
        QVERIFY2(parseSimOptions({"--garbage", "camera:1", "--garbage", "system", "--flood",
                                  "--hangup-after", "60"},
                                 options, error),
                 error.c_str());
        // The extra parentheses are needed: braces do not shield a comma from the preprocessor,
        // which would otherwise see two macro arguments.
        QVERIFY((options.faults.garbage ==
                 std::set<ReplyBlock>{ReplyBlock::cameraBlock(0), ReplyBlock::systemBlock()}));
        QVERIFY(options.faults.flood);
        QCOMPARE(options.faults.hangupAfter, std::optional<long long>(60));
    }

    // What a reply holds in positions 1 to 8, the same for every unit of a site.
    void whatARepliesFirstCharactersHold_data() {
        QTest::addColumn<QStringList>("args");
        // The start kind travels as an int, which Qt Test can store and print without the enum
        // being registered as a metatype.
        QTest::addColumn<int>("start");
        QTest::newRow("none given: the header") << QStringList{} << int(ReplyStart::Header);
        QTest::newRow("header") << QStringList{"--reply-start", "header"}
                                << int(ReplyStart::Header);
        QTest::newRow("fixed, for a site")
            << QStringList{"--unit", "001", "--reply-start", "fixed", "--unit", "002"}
            << int(ReplyStart::Fixed);
        // Unlike --late, a repeated --reply-start does not add up; the later value replaces the
        // earlier one.
        QTest::newRow("random, the last one given")
            << QStringList{"--reply-start", "fixed", "--reply-start", "random"}
            << int(ReplyStart::Random);
    }
    void whatARepliesFirstCharactersHold() {
        QFETCH(QStringList, args);
        QFETCH(int, start);
        SimOptions options;
        std::string error;
        QVERIFY2(parseSimArguments(args, options, error), error.c_str());
        QCOMPARE(int(options.faults.replyStart), start);
        QVERIFY(std::string(simUsage()).find("--reply-start header|fixed|random") !=
                std::string::npos);
    }

    void theDefaults() {
        SimOptions options;
        std::string error;
        // An empty list is a valid command line and leaves the defaults standing.
        QVERIFY(parseSimOptions({}, options, error));
        QCOMPARE(std::string(options.unitId.begin(), options.unitId.end()), "000");
        QVERIFY(options.imagePath.empty() && options.savePath.empty() && !options.trace);
        QVERIFY(!options.faults.silent && options.faults.late.empty());
        // Replies leave at once unless asked for the line's pace.
        QVERIFY(!options.lineRate);
        // The answer delay has its 200 ms even though the line rate is off.
        QCOMPARE(options.answerDelay, 200ms);
        QCOMPARE(options.extra, 0);
        QCOMPARE(options.trailerPause, 0ms);
        QVERIFY(options.faults.garbage.empty() && !options.faults.flood &&
                !options.faults.hangupAfter);
    }

    // The reason column holds only a piece of the message, enough to show which rule refused the
    // arguments while leaving the rest of the wording free.
    void badArgumentsAreRefused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown") << QStringList{"--fast"} << "unknown argument";
        QTest::newRow("missing value") << QStringList{"--image"} << "needs a value";
        QTest::newRow("unit id too long") << QStringList{"--unit-id", "0000"} << "unit id";
        QTest::newRow("unit id character") << QStringList{"--unit-id", "0_0"} << "unit id";
        QTest::newRow("unit of two characters") << QStringList{"--unit", "01"} << "unit id";
        QTest::newRow("unit of four characters")
            << QStringList{"--unit", "0001=a.txt"} << "unit id";
        // An equals sign calls for a file name behind it; an id alone, without the sign, is
        // accepted.
        QTest::newRow("unit without its file") << QStringList{"--unit", "001="} << "no settings";
        QTest::newRow("camera 0") << QStringList{"--late", "camera:0:5"} << "--late takes";
        // Cameras are numbered 1 to 16, so this row and the one before it lie just outside either
        // end.
        QTest::newRow("camera 17") << QStringList{"--late", "camera:17:5"} << "--late takes";
        QTest::newRow("no number") << QStringList{"--short-reply", "tables"} << "takes";
        QTest::newRow("negative") << QStringList{"--short-reply", "system:-1"} << "takes";
        QTest::newRow("not a block") << QStringList{"--late", "cameras:5"} << "takes";
        // The 5 could be a camera or a time, but --late needs both numbers for a camera, so one
        // alone is refused.
        QTest::newRow("camera without number") << QStringList{"--late", "camera:5"} << "takes";
        QTest::newRow("negative delay") << QStringList{"--answer-delay", "-5"} << "takes MS";
        QTest::newRow("extra not a number") << QStringList{"--extra", "many"} << "characters";
        QTest::newRow("extra without value") << QStringList{"--extra"} << "needs a value";
        QTest::newRow("trailer pause in seconds")
            << QStringList{"--trailer-pause", "0.3s"} << "--trailer-pause takes MS";
        // Ten minutes are 10 * 60 * 1000 = 600000 ms, and this is one more.
        QTest::newRow("trailer pause beyond ten minutes")
            << QStringList{"--trailer-pause", "600001"} << "--trailer-pause takes MS";
        // The number has to fill its field to the end; the 5 is not taken with the letters
        // dropped.
        QTest::newRow("trailing text") << QStringList{"--late", "system:5ms"} << "takes";
        QTest::newRow("garbage of no block")
            << QStringList{"--garbage", "camera:17"} << "--garbage takes";
        QTest::newRow("garbage with a count")
            << QStringList{"--garbage", "tables:3"} << "--garbage takes";
        QTest::newRow("hang-up without a count")
            << QStringList{"--hangup-after"} << "needs a value";
        QTest::newRow("hang-up after a negative count")
            << QStringList{"--hangup-after", "-1"} << "--hangup-after takes";
        QTest::newRow("hang-up after words")
            << QStringList{"--hangup-after", "ten"} << "--hangup-after takes";
        QTest::newRow("reply start of no kind") << QStringList{"--reply-start", "none"}
                                                << "--reply-start takes header, fixed or random";
        QTest::newRow("reply start in capitals")
            << QStringList{"--reply-start", "Fixed"} << "--reply-start takes";
        QTest::newRow("reply start without a value")
            << QStringList{"--reply-start"} << "needs a value";
    }
    void badArgumentsAreRefused() {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        SimOptions options;
        std::string error;
        // A refusal needs both halves: the false return, and a message that names the cause.
        QVERIFY(!parseSimArguments(args, options, error));
        QVERIFY2(error.find(reason.toStdString()) != std::string::npos, error.c_str());
    }

    // Replies leave when due and never overtake one asked for earlier.
    void repliesLeaveInOrderWhenDue() {
        const ReplyQueue::TimePoint t0{};
        ReplyQueue queue;
        QVERIFY(!queue.nextDue());
        queue.push(t0, 3000ms, {1}, "late");
        // Due by itself at 200 ms, but queued behind a reply due at 3000 ms, so it has to wait for
        // that one.
        queue.push(t0 + 200ms, 0ms, {2}, "prompt");
        queue.push(t0 + 5000ms, 0ms, {3}, "after");
        QCOMPARE(*queue.nextDue(), t0 + 3000ms);
        QVERIFY(queue.takeDue(t0 + 2999ms).empty());
        // Taking what is due removes it from the queue, which is why the next due time below has
        // moved on to 5000 ms.
        const auto due = queue.takeDue(t0 + 3000ms);
        QCOMPARE(due.size(), std::size_t(2));
        QCOMPARE(due[0].text, "late");
        QCOMPARE(due[1].text, "prompt");
        QCOMPARE(*queue.nextDue(), t0 + 5000ms);
        QCOMPARE(queue.takeDue(t0 + 5000ms).size(), std::size_t(1));
        QVERIFY(!queue.nextDue());
    }

    // At the line's pace each character leaves one character time after the one before, a reply
    // queued meanwhile waits behind, and a late look sends every character owed at once.
    void charactersLeaveAtTheLinesPace() {
        const LinePace::TimePoint t0{};
        LinePace line(kCharacterTime);
        QVERIFY(!line.nextDue());
        line.add(t0, {1, 2, 3});
        // Added after 1 ms, but the three before it hold the line until 3 character times after
        // t0, so that is when 4 leaves.
        line.add(t0 + 1ms, {4});
        QCOMPARE(line.takeDue(t0), std::vector<Byte>{1});
        QCOMPARE(*line.nextDue(), t0 + kCharacterTime);
        QVERIFY(line.takeDue(t0 + kCharacterTime - 1us).empty());
        // Characters 2, 3 and 4 fell due at 1, 2 and 3 character times; none is lost or put off
        // because nobody looked in between.
        QCOMPARE(line.takeDue(t0 + 3 * kCharacterTime), (std::vector<Byte>{2, 3, 4}));
        QVERIFY(!line.nextDue());
        // After a quiet spell the next reply starts when it is added.
        line.add(t0 + 1s, {5, 6});
        QCOMPARE(*line.nextDue(), t0 + 1s);
        QCOMPARE(line.takeDue(t0 + 1s + kCharacterTime), (std::vector<Byte>{5, 6}));

        // A character time of zero switches the pacing off: the whole reply is due the moment it
        // is added.
        LinePace atOnce(LinePace::Duration::zero());
        atOnce.add(t0, {7, 8, 9});
        QCOMPARE(atOnce.takeDue(t0), (std::vector<Byte>{7, 8, 9}));
    }

    // Characters that ask for a silence leave that long after the end of the ones before them,
    // also when they were queued while those were still on their way.
    void aSilenceBeforeSomeCharacters() {
        const LinePace::TimePoint t0{};
        LinePace line(kCharacterTime);
        line.add(t0, {1, 2});
        // The silence counts from the end of character 2, not from its start. Character 1 fills
        // the first character time and 2 the second, so 3 is due at 2 character times plus 150 ms.
        line.add(t0, {3, 4}, 150ms);
        QCOMPARE(line.takeDue(t0 + kCharacterTime), (std::vector<Byte>{1, 2}));
        const auto silenceEnds = t0 + 2 * kCharacterTime + 150ms;
        QCOMPARE(*line.nextDue(), silenceEnds);
        QVERIFY(line.takeDue(silenceEnds - 1us).empty());
        QCOMPARE(*line.nextDue(), silenceEnds); // looking early does not move it
        QCOMPARE(line.takeDue(silenceEnds), std::vector<Byte>{3});
        QCOMPARE(line.takeDue(silenceEnds + kCharacterTime), std::vector<Byte>{4});

        LinePace atOnce(LinePace::Duration::zero());
        atOnce.add(t0, {5});
        // With a character time of zero the 5 ends where it starts, at t0, so the silence alone
        // sets the 6 at 50 ms.
        atOnce.add(t0, {6}, 50ms);
        QCOMPARE(atOnce.takeDue(t0), std::vector<Byte>{5});
        QCOMPARE(atOnce.takeDue(t0 + 50ms), std::vector<Byte>{6});
    }
};

// This main creates no application object, which these tests do not need. The moc file is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestSimOptions)
#include "tst_simoptions.moc"
