/*
 * Runs the page of sixteen camera lists against an image that test and page share. A test builds a
 * fixture for a model code, drives the page through its spinner and lists, then reads the image's
 * tables, the sequence text or the lists. Choices flow from a list into the table of the shown
 * sequence, and refreshes flow the other way. While bRefreshing is set nothing is stored, and
 * bDataChanged tells whether a choice altered the image. Indexes run one below the numbers people
 * see: sequence 3 is SeqTable[2], and camera 5 is item 4.
 */
#include "PageTestSupport.h"

#include "pages/SequencePage.h"

#include <QTest>

using namespace qorzul;
using namespace qorzul::test;

namespace {

// The base PageData is built before the member page, so the image and mode handed to the page
// already exist and belong to the chosen model.
struct SequenceFixture : PageData {
    SequencePage page{image, mode};
    explicit SequenceFixture(const char* model)
        : PageData(model) {}
    // Takes the number of the list on the page, which on the 9VK is not always the number of the
    // table entry behind it.
    QComboBox* step(int i) const { return list(&page, indexed("cmbSeqCam", i)); }
};

// The lists the nine-camera layout leaves enabled, in entry order: the position is the table entry
// and the value is the list. Entry 3 is shown by list 4 and entry 8 by list 10.
const QList<int> kNineLists{0, 1, 2, 4, 5, 6, 8, 9, 10};

} // namespace

class TestSequencePage : public QObject {
    Q_OBJECT

private slots:
    void modelLayoutFillsAndDisablesTheLists_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("enabled");
        QList<int> all;
        for (int i = 0; i < 16; ++i)
            all << i;
        QTest::newRow("16VK") << "16VK" << 16 << all;
        QTest::newRow("9VK") << "9VK" << 9 << kNineLists;
    }
    void modelLayoutFillsAndDisablesTheLists() {
        QFETCH(QString, model);
        QFETCH(int, items);
        QFETCH(QList<int>, enabled);
        // Built for the other model first: the layout replaces the items, it does not add to them.
        SequenceFixture f(model == "9VK" ? "16VK" : "9VK");
        f.page.applyModelLayout(model == "9VK");
        for (int i = 0; i < 16; ++i) {
            QComboBox* step = f.step(i);
            QVERIFY(step);
            // An exact count shows that the items of the other model are gone: 9 after 16, or 16
            // after 9, never 25.
            QCOMPARE(step->count(), items);
            QCOMPARE(step->itemText(0), QStringLiteral("CAM-01"));
            QCOMPARE(step->itemText(items - 1),
                     QStringLiteral("CAM-%1").arg(items, 2, 10, QChar('0')));
            QCOMPARE(step->isEnabled(), enabled.contains(i));
        }
        QCOMPARE(textBox(&f.page, "txtSeqNo")->text(), QStringLiteral("01"));
        QCOMPARE(spinner(&f.page, "udnSeqNo")->minimum(), 1);
        QCOMPARE(spinner(&f.page, "udnSeqNo")->maximum(), 4);
    }

    // Here `list` is where the choice is made and `entry` where it must land. They agree on the
    // 16VK; on the 9VK list 8 stands at position 6 of kNineLists, so its camera goes to entry 6.
    void aChoiceStoresItsStep_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("camera");
        QTest::addColumn<int>("entry");
        QTest::newRow("16VK list 6") << "16VK" << 3 << 6 << 5 << 6;
        QTest::newRow("16VK list 15") << "16VK" << 4 << 15 << 16 << 15;
        QTest::newRow("9VK list 6") << "9VK" << 3 << 6 << 5 << 5;
        QTest::newRow("9VK list 8") << "9VK" << 3 << 8 << 9 << 6;
        QTest::newRow("9VK list 10") << "9VK" << 1 << 10 << 2 << 8;
    }
    void aChoiceStoresItsStep() {
        QFETCH(QString, model);
        QFETCH(int, sequence);
        QFETCH(int, list);
        QFETCH(int, camera);
        QFETCH(int, entry);
        // The fixture takes a plain character pointer, so this string has to outlive the call that
        // uses it.
        const std::string code = model.toStdString();
        SequenceFixture f(code.c_str());
        spinner(&f.page, "udnSeqNo")->setValue(sequence);
        QCOMPARE(textBox(&f.page, "txtSeqNo")->text(), QStringLiteral("0%1").arg(sequence));
        // Copied after the sequence was changed, so the comparison below sees the effect of the
        // choice alone.
        const ConfigImage before = f.image;
        f.step(list)->setCurrentIndex(camera - 1);

        // Comparing the tables with a copy that differs in one entry also catches a store into a
        // wrong place. For 9VK list 6 in sequence 3, camera 5 belongs in SeqTable[2][5].
        ConfigImage expected = before;
        expected.SeqTable[std::size_t(sequence - 1)][std::size_t(entry)] = Byte(camera);
        QVERIFY(f.image.sameTables(expected));
        QVERIFY(f.image.bDataChanged);
    }

    void onlyAChoiceOfAnotherCameraMarksTheImage_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("changed");
        QTest::newRow("the camera stored") << 5 << false;
        QTest::newRow("another camera") << 6 << true;
    }
    void onlyAChoiceOfAnotherCameraMarksTheImage() {
        QFETCH(int, chosen);
        QFETCH(bool, changed);
        SequenceFixture f("16VK");
        f.loadDefaults(); // entry 4 holds camera 5
        f.image.bRefreshing = true;
        // Item 11 differs from both items chosen later. Without this move, choosing the item
        // already current would make Qt report no change, and the case of the stored camera would
        // prove nothing.
        f.step(4)->setCurrentIndex(11); // shown, not stored
        f.image.bRefreshing = false;
        f.step(4)->setCurrentIndex(chosen - 1);
        QCOMPARE(int(f.image.SeqTable[0][4]), chosen);
        QCOMPARE(f.image.bDataChanged, changed);
    }

    // The refresh shows a table and writes nothing, also for numbers no item stands for.
    void refreshShowsTheTableAndChangesNothing_data() {
        // `shown` is an item index, and -1 means no item is selected. That is expected for 0 and
        // for numbers above the model's last camera, such as 12 on the 9VK.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("shown");
        QTest::newRow("16VK camera 16") << "16VK" << 15 << 16 << 15 << 15;
        QTest::newRow("16VK empty step") << "16VK" << 2 << 0 << 2 << -1;
        QTest::newRow("16VK camera 17") << "16VK" << 7 << 17 << 7 << -1;
        QTest::newRow("9VK camera 9") << "9VK" << 8 << 9 << 10 << 8;
        QTest::newRow("9VK camera 12") << "9VK" << 3 << 12 << 4 << -1;
        QTest::newRow("9VK camera 255") << "9VK" << 0 << 255 << 0 << -1;
    }
    void refreshShowsTheTableAndChangesNothing() {
        QFETCH(QString, model);
        QFETCH(int, entry);
        QFETCH(int, stored);
        QFETCH(int, list);
        QFETCH(int, shown);
        const std::string code = model.toStdString();
        SequenceFixture f(code.c_str());
        f.loadDefaults();
        f.page.showImage();
        // Written while sequence 1 is shown, so it is the spinner's step to sequence 2 that has to
        // bring this entry to its list.
        f.image.SeqTable[1][std::size_t(entry)] = Byte(stored);
        f.image.bDataChanged = false;
        const ConfigImage before = f.image;

        spinner(&f.page, "udnSeqNo")->stepUp(); // 1 -> 2
        QCOMPARE(textBox(&f.page, "txtSeqNo")->text(), QStringLiteral("02"));
        QCOMPARE(f.step(list)->currentIndex(), shown);
        QVERIFY(f.image.sameTables(before));
        QVERIFY(!f.image.bDataChanged);
        // A flag left set would make the page drop later choices.
        QVERIFY(!f.image.bRefreshing);
    }

    void nineCameraModelLeavesEntriesNineToFifteen() {
        SequenceFixture f("9VK");
        // 200 is no camera of the model, so an entry that still holds it was not written.
        for (auto& table : f.image.SeqTable)
            table.fill(200);
        for (int sequence = 1; sequence <= 4; ++sequence) {
            spinner(&f.page, "udnSeqNo")->setValue(sequence);
            for (int i : kNineLists)
                f.step(i)->setCurrentIndex((i + sequence) % 9);
        }
        for (const Table& table : f.image.SeqTable) {
            for (int e = 0; e < 9; ++e)
                QVERIFY(table[std::size_t(e)] >= 1 && table[std::size_t(e)] <= 9);
            for (int e = 9; e < 16; ++e)
                QCOMPARE(int(table[std::size_t(e)]), 200);
        }
    }

    void choicesDuringARefreshStoreNothing() {
        SequenceFixture f("16VK");
        f.image.bRefreshing = true;
        f.step(0)->setCurrentIndex(7);
        // The image was not loaded with defaults, so the entry starts at 0; a store would have
        // left camera 8.
        QCOMPARE(int(f.image.SeqTable[0][0]), 0);
        QVERIFY(!f.image.bDataChanged);
    }

    void restartShowsSequenceOneOfANewImage() {
        SequenceFixture f("16VK");
        f.loadDefaults();
        f.page.showImage();
        QCOMPARE(f.step(0)->currentIndex(), 0);
        f.image.SeqTable[0][0] = 9; // a new image while sequence 1 is shown
        // The sequence number stays at 1, so the spinner reports no change and showImage itself
        // must read the table again.
        f.page.showImage();
        QCOMPARE(textBox(&f.page, "txtSeqNo")->text(), QStringLiteral("01"));
        QCOMPARE(f.step(0)->currentText(), QStringLiteral("CAM-09"));
    }

    // The start-up's choice of every step in turn: entry e of the shown sequence gets camera
    // e + 1 through the list that shows it, and the entries the layout lacks stay as they are.
    void choosingTheStepsInOrderFillsTheShownSequence_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("steps");
        QTest::newRow("16VK") << "16VK" << 16;
        QTest::newRow("9VK") << "9VK" << 9;
    }
    void choosingTheStepsInOrderFillsTheShownSequence() {
        QFETCH(QString, model);
        QFETCH(int, steps);
        const std::string code = model.toStdString();
        SequenceFixture f(code.c_str());
        spinner(&f.page, "udnSeqNo")->setValue(2);
        // 99 lies outside both models' cameras, which makes entries 9 to 15 recognisable as
        // untouched on the 9VK.
        f.image.SeqTable[1].fill(99);
        f.page.chooseStepsInOrder();
        for (int e = 0; e < 16; ++e)
            QCOMPARE(int(f.image.SeqTable[1][std::size_t(e)]), e < steps ? e + 1 : 99);
        for (int e = 0; e < steps; ++e)
            QCOMPARE(f.step(steps == 9 ? kNineLists[e] : e)->currentIndex(), e);
        // The other sequences are not touched.
        for (std::size_t t : {0u, 2u, 3u})
            QVERIFY(f.image.SeqTable[t] == Table{});
    }

    void sequenceNumberStepsStayWithinOneToFour_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("4 up") << "04" << 1 << "04";
        QTest::newRow("1 down") << "01" << -1 << "01";
        QTest::newRow("2 up") << "02" << 1 << "03";
    }
    void sequenceNumberStepsStayWithinOneToFour() {
        QFETCH(QString, shown);
        QFETCH(int, steps);
        QFETCH(QString, after);
        SequenceFixture f("16VK");
        // Only the text changes here and the spinner keeps its own value of 1. The step must count
        // from the text: "02" up gives "03", where the spinner's own value would give "02".
        textBox(&f.page, "txtSeqNo")->setText(shown); // as another part of the program does
        spinner(&f.page, "udnSeqNo")->stepBy(steps);
        QCOMPARE(textBox(&f.page, "txtSeqNo")->text(), after);
    }
};

QTEST_MAIN(TestSequencePage)
#include "tst_sequencepage.moc"
