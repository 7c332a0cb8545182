#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"

#include <QTest>

#include <random>

using namespace qorzul;

namespace {

// Seeded, so that a failure repeats; the seed and the input's kind are in every message.
constexpr unsigned kSeed = 20240305;
constexpr int kRounds = 1500;

const std::string kValidText =
    settingsText(factoryDefaultsImage("9VK", true, clockFieldsFrom(2024, 3, 5, 23, 5)));

class Inputs {
public:
    explicit Inputs(unsigned seed)
        : m_random(seed) {}

    int below(int n) { return int(m_random() % unsigned(n)); }
    char anyByte() { return char(below(256)); }

    // A valid file with a few bytes flipped, inserted or deleted, lines cut or repeated, digits
    // changed or blanks added (edits that may leave it well-formed).
    std::string mutated() {
        std::string text = kValidText;
        const int edits = 1 + below(8);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = std::size_t(below(int(text.size())));
            switch (below(8)) {
            case 0:
                text[at] = anyByte();
                break;
            case 1:
                text.insert(at, 1, anyByte());
                break;
            case 2:
                text.erase(at, std::size_t(below(40)));
                break;
            case 3:
                text.resize(at);
                break;
            case 4:
                text.insert(at, text.substr(at, std::size_t(below(200))));
                break;
            case 5:
                if (text[at] >= '0' && text[at] <= '9')
                    text[at] = char('0' + below(10));
                break;
            default:
                if (text[at] == ' ')
                    text.insert(text.begin() + std::ptrdiff_t(at), below(2) ? ' ' : '\t');
                break;
            }
        }
        return text;
    }

    std::string noise() {
        std::string text(std::size_t(below(6000)), '\0');
        for (char& c : text)
            c = below(4) == 0 ? '\n' : anyByte();
        return text;
    }

    // Lines drawn from good and bad tokens, with the outcome a strict reader must give.
    struct Expected {
        bool ok = true;
        int line = 0;
        std::vector<Byte> values;
    };
    std::string tokens(Expected& expected) {
        struct Token {
            const char* text;
            int value; // -1: not a value
        };
        static const Token kTokens[] = {
            {"0", 0},    {" 11 ", 11}, {"\t255", 255}, {"", 0},      {"  ", 0},
            {"007", 7},  {"256", -1},  {"-1", -1},     {"1.5", -1},  {"x", -1},
            {"1 2", -1}, {"+3", -1},   {"99999", -1},  {"\x01", -1}, {" 200\t", 200},
        };
        // Mostly files of nearly the right length, with bad tokens rare enough to let some pass.
        const int lines = kSettingsValueCount - 2 + below(5);
        const int badChance = below(3) == 0 ? 0 : 2000;
        std::string text;
        expected = {};
        for (int n = 1; n <= lines; ++n) {
            const Token& token = (badChance > 0 && below(badChance) == 0)
                                     ? kTokens[6 + below(8)]
                                     : kTokens[below(6) == 0 ? 14 : below(6)];
            text += token.text;
            text += below(2) ? "\r\n" : "\n";
            if (n <= kSettingsValueCount && expected.ok) {
                if (token.value < 0) {
                    expected.ok = false;
                    expected.line = n;
                }
                expected.values.push_back(Byte(token.value));
            }
        }
        if (expected.ok && lines != kSettingsValueCount) {
            expected.ok = false;
            expected.line = std::min(lines, kSettingsValueCount + 1);
        }
        return text;
    }

private:
    std::mt19937 m_random;
};

// What every answer must look like, whatever the input.
void checkShape(const SettingsReadResult& result, const char* kind, int round) {
    const QByteArray where = QByteArray(kind) + " input, round " + QByteArray::number(round);
    if (result.ok()) {
        QVERIFY2(result.values.size() == std::size_t(kSettingsValueCount), where);
        QVERIFY2(result.line == 0, where);
    } else {
        QVERIFY2(result.values.empty(), where);
        QVERIFY2(result.line >= 0 && result.line <= kSettingsValueCount + 1,
                 where + ": line " + QByteArray::number(result.line));
        QVERIFY2(!result.message.empty(), where);
    }
}

} // namespace

class TestSettingsFuzz : public QObject {
    Q_OBJECT

private slots:
    // Damaged and random inputs: the reader always answers with all the values or a line in
    // range and a reason; whatever it takes, it takes again unchanged from its own writing.
    void damagedInputs() {
        Inputs inputs(kSeed);
        int taken = 0;
        for (int round = 0; round < kRounds; ++round) {
            const bool mutate = round % 2 == 0;
            const std::string text = mutate ? inputs.mutated() : inputs.noise();
            const SettingsReadResult result = parseSettingsText(text);
            checkShape(result, mutate ? "mutated" : "noise", round);
            if (QTest::currentTestFailed())
                return;
            if (result.ok()) {
                ++taken;
                ConfigImage image;
                QVERIFY(ApplySettingsValues(result.values, image));
                QCOMPARE(parseSettingsText(settingsText(image)).values, result.values);
            }
        }
        qInfo("%d of %d damaged inputs were still well-formed", taken, kRounds);
    }

    // Files built from known tokens: the reader names exactly the first bad line, or the count.
    void tokenFiles() {
        Inputs inputs(kSeed + 1);
        int taken = 0;
        for (int round = 0; round < kRounds / 3; ++round) {
            Inputs::Expected expected;
            const std::string text = inputs.tokens(expected);
            const SettingsReadResult result = parseSettingsText(text);
            checkShape(result, "token", round);
            if (QTest::currentTestFailed())
                return;
            const QByteArray where = "token input, round " + QByteArray::number(round);
            QVERIFY2(result.ok() == expected.ok, where + ": " + result.message.english().c_str());
            if (result.ok()) {
                ++taken;
                QVERIFY2(result.values == expected.values, where);
            } else {
                QVERIFY2(result.line == expected.line,
                         where + ": " + result.message.english().c_str());
            }
        }
        QVERIFY2(taken > 0, "the generator made no valid file: it tests only refusals");
    }
};

QTEST_APPLESS_MAIN(TestSettingsFuzz)
#include "tst_settingsfuzz.moc"
