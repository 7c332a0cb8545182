// The language the program runs in: the choice in "&Language", remembered for the next start,
// else the system's; English for the C locale and for a language not shipped. The program loads
// its own catalog and Qt's, so that standard buttons follow. The cases of each language run as
// the shipped languages have them: a language not shipped yet is English.

#include "AppHarness.h"

#include "app/LanguageMenu.h"
#include "app/ProgramLanguage.h"
#include "app/ProgramOptions.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace qorzul;

namespace {

struct Words {
    const char* code;
    const char* locale;     // LANG for the language
    const char* nativeName; // as "&Language" lists it
    const char* cancel;     // Qt's Cancel button
    const char* usage;      // Qt's "Usage: %1" of the command line's help
};

// The languages translated, and a few of Qt's own words in each.
const Words kWords[] = {
    {"de", "de_DE.UTF-8", "Deutsch", "Abbrechen", "Aufruf: "},
    {"fr", "fr_FR.UTF-8", "Français", "Annuler", "Utilisation : "},
    {"es", "es_ES.UTF-8", "Español", "Cancelar", "Uso: "},
};

bool shipped(const char* code) {
    return shippedLanguages().contains(QString::fromLatin1(code));
}

QString cancelText() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

QString firstIn(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders)
        if (QFile::exists(folder + QLatin1Char('/') + name))
            return folder + QLatin1Char('/') + name;
    return {};
}

QAction* languageItem(QWidget* window, int index) {
    return window->findChild<QAction*>(QStringLiteral("mnuLanguage(%1)").arg(index));
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installLanguage(QStringLiteral("en")); }

    // The rule, with German and French shipped.
    void theLanguageToRunIn_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("runs");
        const QStringList german{"de-DE", "de-Latn-DE", "de"};
        QTest::newRow("the system's") << "" << german << "de";
        QTest::newRow("English chosen over the system's") << "en" << german << "en";
        QTest::newRow("French chosen over the system's") << "fr" << german << "fr";
        QTest::newRow("chosen, not shipped: the system's") << "es" << german << "de";
        QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
        QTest::newRow("C locale, French chosen") << "fr" << QStringList{"C"} << "fr";
        QTest::newRow("system not shipped") << "" << QStringList{"pt-BR", "pt"} << "en";
        QTest::newRow("system English") << "" << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("the first shipped of the system's")
            << "" << QStringList{"it", "fr-CH", "de"} << "fr";
        QTest::newRow("English before a shipped one") << "" << QStringList{"en-US", "de"} << "en";
        QTest::newRow("underscore") << "" << QStringList{"de_AT"} << "de";
        QTest::newRow("none at all") << "" << QStringList{} << "en";
    }
    void theLanguageToRunIn() {
        QFETCH(QString, remembered);
        QFETCH(QStringList, system);
        QFETCH(QString, runs);
        QCOMPARE(languageToRun(remembered, system, {"de", "fr"}), runs);
    }

    // English always, each shipped language by its own name, then the system's language; the
    // choice is remembered, a box says when it takes effect, and at the next start the menu
    // shows it and it wins over the system's language.
    void theChoiceIsRememberedAndWins_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("runs"); // with the system's language French
        QTest::newRow("English") << 0 << "en";
        for (int i = 0; i < int(std::size(kWords)); ++i)
            if (shipped(kWords[i].code))
                QTest::newRow(kWords[i].nativeName) << i + 1 << QString::fromLatin1(kWords[i].code);
        QTest::newRow("System language") << 4 << (shipped("fr") ? "fr" : "en");
    }
    void theChoiceIsRememberedAndWins() {
        QFETCH(int, item);
        QFETCH(QString, runs);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Language"));
        QVERIFY(languageItem(window, 0)->isVisible());
        QCOMPARE(languageItem(window, 0)->text(), QStringLiteral("English"));
        for (int i = 0; i < int(std::size(kWords)); ++i) {
            QCOMPARE(languageItem(window, i + 1)->text(), QString::fromUtf8(kWords[i].nativeName));
            QCOMPARE(languageItem(window, i + 1)->isVisible(), shipped(kWords[i].code));
        }
        QCOMPARE(languageItem(window, 4)->text(), QStringLiteral("System language"));
        // Nothing chosen yet: the system's.
        QVERIFY(languageItem(window, 4)->isChecked());

        // Chosen twice, said once; the system's language again is no change.
        languageItem(window, item)->trigger();
        languageItem(window, item)->trigger();
        QVERIFY(languageItem(window, item)->isChecked());
        if (item == 4) {
            QVERIFY(h.prompts.asked.empty());
        } else {
            QCOMPARE(h.prompts.asked.size(), std::size_t(1));
            QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Language"));
            QCOMPARE(h.prompts.asked[0].text,
                     QStringLiteral(
                         "The language you chose takes effect when the program next starts."));
        }

        const std::unique_ptr<Application> next = h.nextRun();
        MainWindow* nextWindow = AppHarness::startRun(*next, 0);
        for (int i = 0; i <= 4; ++i)
            QCOMPARE(languageItem(nextWindow, i)->isChecked(), i == item);
        QCOMPARE(languageToRun(rememberedLanguage(), {"fr-FR", "fr"}, shippedLanguages()), runs);
    }

    // Qt's own catalog comes with the program's, so that a box's standard buttons are in the
    // language too; English loads neither, and a language whose catalog is not found leaves the
    // program in English, Qt's words too. Until a language is shipped, the pseudo-language's
    // catalog stands in for the program's catalog of it; a shipped language loads its own.
    void qtsButtonsFollow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("standIn");
        QTest::addColumn<QString>("cancel");
        for (const Words& words : kWords) {
            QTest::addRow("%s", words.code)
                << words.code << true << QString::fromUtf8(words.cancel);
            if (shipped(words.code))
                QTest::addRow("%s shipped", words.code)
                    << words.code << false << QString::fromUtf8(words.cancel);
        }
        QTest::newRow("English") << "en" << false << "Cancel";
        QTest::newRow("no catalog") << "xx" << false << "Cancel";
    }
    void qtsButtonsFollow() {
        QFETCH(QString, language);
        QFETCH(bool, standIn);
        QFETCH(QString, cancel);
        QTemporaryDir folder;
        QStringList folders = catalogFolders();
        if (standIn) {
            QVERIFY(QFile::copy(firstIn(folders, QStringLiteral("qorzul_pseudo.qm")),
                                folder.filePath(QStringLiteral("qorzul_%1.qm").arg(language))));
            folders = QStringList{folder.path()};
        }
        // Another language first: the one put in place replaces it.
        QVERIFY(!installLanguage(QStringLiteral("pseudo")).isEmpty());
        const QStringList loaded = installLanguage(language, folders);
        const bool english = cancel == QStringLiteral("Cancel");
        QCOMPARE(loaded.size(), english ? 0 : 2);
        if (!english)
            QVERIFY2(loaded[0].endsWith(QStringLiteral("/qorzul_%1.qm").arg(language)) &&
                         loaded[1].endsWith(QStringLiteral("/qtbase_%1.qm").arg(language)),
                     qPrintable(loaded.join(' ')));
        QCOMPARE(cancelText(), cancel);
        ScriptedPrompts prompts;
        const LanguageMenu menu(prompts, nullptr);
        QCOMPARE(menu.title() != QStringLiteral("&Language"), !english);
    }

    // The program itself, started with the system's language (LANG) or a remembered choice,
    // says how its command line is used in that language when it is shipped (Qt's words), and
    // in English otherwise.
    void theProgramStartsInIt_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("asked"); // QORZUL_LANGUAGE
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("catalog"); // the program's catalog loaded, none for English
        const QString english = QStringLiteral("Usage: ");
        QTest::newRow("C") << "C"
                           << ""
                           << "" << english << "";
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << ""
                                 << "" << english << "";
        QTest::newRow("not translated") << "pt_BR.UTF-8"
                                        << ""
                                        << "" << english << "";
        QTest::newRow("English chosen, German system") << "de_DE.UTF-8"
                                                       << "en"
                                                       << "" << english << "";
        for (const Words& words : kWords) {
            const bool ships = shipped(words.code);
            const QString usage = ships ? QString::fromUtf8(words.usage) : english;
            const QString catalog =
                ships ? QStringLiteral("qorzul_%1.qm").arg(words.code) : QString();
            QTest::addRow("system %s", words.code) << words.locale << ""
                                                   << "" << usage << catalog;
            QTest::addRow("%s chosen, C system", words.code)
                << "C" << words.code << "" << usage << catalog;
            if (ships)
                QTest::addRow("QORZUL_LANGUAGE=%s", words.code)
                    << "C"
                    << "" << words.code << usage << catalog;
        }
        // Asked for by name, any language with a catalog is loaded, over the system's language
        // and the remembered choice; C is English.
        QTest::newRow("QORZUL_LANGUAGE=pseudo") << "de_DE.UTF-8"
                                                << "de"
                                                << "pseudo" << english << "qorzul_pseudo.qm";
        QTest::newRow("QORZUL_LANGUAGE=C") << "de_DE.UTF-8"
                                           << "de"
                                           << "C" << english << "";
    }
    void theProgramStartsInIt() {
        QFETCH(QString, lang);
        QFETCH(QString, remembered);
        QFETCH(QString, asked);
        QFETCH(QString, usage);
        QFETCH(QString, catalog);
        QTemporaryDir config;
        if (!remembered.isEmpty())
            QSettings(config.filePath(QStringLiteral("qorzul/options.conf")), QSettings::IniFormat)
                .setValue(QStringLiteral("options/language"), remembered);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "QORZUL_LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
        if (!asked.isEmpty())
            env.insert(QStringLiteral("QORZUL_LANGUAGE"), asked);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qorzul.language.info=true"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("QORZUL_BUILD_DIR") + QStringLiteral("/src/qorzul"),
                      {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QString shown = QString::fromUtf8(program.readAllStandardOutput());
        const QString log = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(shown.startsWith(usage), qPrintable(shown));
        if (catalog.isEmpty())
            QVERIFY2(log.contains(QStringLiteral("English: no catalog loaded")), qPrintable(log));
        else
            QVERIFY2(log.contains(QLatin1Char('/') + catalog), qPrintable(log));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
