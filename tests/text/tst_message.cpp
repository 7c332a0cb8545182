/*
 * Checks that a message, a pattern with numbered places and its values, comes out right in English
 * and in an installed language. The same Message objects go down two paths: english() fills the
 * source pattern, while translated() first asks the installed translator for the pattern and then
 * fills in the values. TestLanguage stands in for a real language and answers for a few fixed
 * texts, so the tests can tell a translated part from one left in English. A translator belongs to
 * the whole application, so the test that installs one takes it out again.
 */
#include "text/Message.h"
#include "text/qt/TranslatedText.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using namespace qorzul;

namespace {

// A language that words two patterns of the context "Test" its own way, the values in another
// order, and lacks every other text.
class TestLanguage : public QTranslator {
public:
    // A QTranslator with no file loaded reports itself empty; this one makes its texts in
    // translate(), so it must say that it holds some.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt that this translator lacks the text, and the lookup goes on to
        // the source text.
        if (QByteArray(context) != "Test")
            return {};
        const QByteArray text(source);
        if (text == "Camera %1 of unit %2 differs.")
            return QStringLiteral("Bei Gerät %2 weicht Kamera %1 ab.");
        if (text == "the key was not sent")
            return QStringLiteral("die Taste wurde nicht gesendet");
        if (text == "No port is open, so %1.")
            return QStringLiteral("Kein Anschluss ist offen, also %1.");
        return {};
    }
};

} // namespace

class TestMessage : public QObject {
    Q_OBJECT

private slots:
    void fillPutsEachValueInItsPlace_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "%1 and %2" << QStringList{"a", "b"} << "a and b";
        QTest::newRow("other order") << "%2 before %1" << QStringList{"a", "b"} << "b before a";
        QTest::newRow("twice") << "%1, %1" << QStringList{"x"} << "x, x";
        // A value once put in is not searched for places again. Filling one number after the other
        // would turn "%1 %2" into "%2 %2" and then "b b".
        QTest::newRow("value holding a place") << "%1 %2" << QStringList{"%2", "b"} << "%2 b";
        QTest::newRow("percent sign") << "100% of %1" << QStringList{"it"} << "100% of it";
        // A place without a value stays in the text as it is, neither emptied nor an error.
        QTest::newRow("no such value") << "%1 and %3" << QStringList{"a"} << "a and %3";
        QTest::newRow("percent at the end") << "%1 %" << QStringList{"a"} << "a %";
    }
    void fillPutsEachValueInItsPlace() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        std::vector<std::string> texts;
        for (const QString& value : values)
            texts.push_back(value.toStdString());
        QCOMPARE(QString::fromStdString(fillPattern(pattern.toStdString(), texts)), expected);
    }

    void englishReadsTheWholeSentence() {
        const Message inner(QORZUL_TEXT("Test", "the key was not sent"));
        const Message outer(QORZUL_TEXT("Test", "No port is open, so %1."), {inner});
        QCOMPARE(outer.english(), std::string("No port is open, so the key was not sent."));
        // The empty message in the middle must add no second blank between the two sentences.
        const Message both = Message::joined({outer, Message(), std::string("Try again.")});
        QCOMPARE(both.english(),
                 std::string("No port is open, so the key was not sent. Try again."));
        QVERIFY(Message::joined({Message(), std::string()}).empty());
        QVERIFY(!both.empty());
    }

    // Without a language installed the program's words are the English ones, byte for byte.
    void withoutALanguageTheProgramShowsTheEnglish() {
        const Message message(QORZUL_TEXT("Test", "Camera %1 of unit %2 differs."),
                              {std::string("3"), std::string("017")});
        QCOMPARE(translated(message), QString::fromStdString(message.english()));
    }

    void aLanguageWordsTheWholeSentenceAndItsMessageValues() {
        TestLanguage language;
        QCoreApplication::installTranslator(&language);
        const Message camera(QORZUL_TEXT("Test", "Camera %1 of unit %2 differs."),
                             {std::string("3"), std::string("017")});
        // The values still come as camera, then unit; the German pattern uses %2 first, so 017
        // stands before 3.
        QCOMPARE(translated(camera), QStringLiteral("Bei Gerät 017 weicht Kamera 3 ab."));
        // A message value is translated, a plain value (a port's name) is not, and a text the
        // language lacks stays English.
        const Message nested(QORZUL_TEXT("Test", "No port is open, so %1."),
                             {Message(QORZUL_TEXT("Test", "the key was not sent"))});
        QCOMPARE(translated(nested),
                 QStringLiteral("Kein Anschluss ist offen, also die Taste wurde nicht gesendet."));
        const Message plainValue(QORZUL_TEXT("Test", "No port is open, so %1."),
                                 {std::string("the key was not sent")});
        QCOMPARE(translated(plainValue),
                 QStringLiteral("Kein Anschluss ist offen, also the key was not sent."));
        // The context is not "Test", so translate() gives nothing back, yet the value must still
        // be filled into the English pattern.
        const Message lacking(QORZUL_TEXT("Other", "Unit %1 answered."), {std::string("001")});
        QCOMPARE(translated(lacking), QStringLiteral("Unit 001 answered."));
        QCOMPARE(translatedNoop("Test", "the key was not sent"),
                 QStringLiteral("die Taste wurde nicht gesendet"));
        // The translator lives on this function's stack, so the application must let go of it
        // before it is destroyed.
        QCoreApplication::removeTranslator(&language);
    }
};

// installTranslator() needs an application object; this main makes a QCoreApplication, without any
// GUI.
QTEST_GUILESS_MAIN(TestMessage)
#include "tst_message.moc"
