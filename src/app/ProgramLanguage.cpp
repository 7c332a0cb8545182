/*
 * Picks the language the program runs in and installs the translation catalogs for it.
 * useProgramLanguage() takes the language from the environment or, failing that, from
 * languageToRun(), which weighs the remembered choice against the system's languages.
 * installLanguage() then replaces whatever translators are in place, looking for the files folder
 * by folder. English is the text in the source itself, so it needs no catalog and is the fallback
 * at each step. A QCoreApplication must exist first, since the folders are found from the
 * program's own path.
 */
#include "app/ProgramLanguage.h"

#include "app/ProgramOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>

namespace qorzul {

namespace {

// Says which catalogs were loaded, and why, with QT_LOGGING_RULES="qorzul.language.info=true".
Q_LOGGING_CATEGORY(languageLog, "qorzul.language", QtWarningMsg)

const QString kEnglish = QStringLiteral("en");

// The code of a system language ("de-DE", "de_DE", "de"): "de".
QString codeOf(const QString& language) {
    return language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The order of the folders is their priority: the first one holding the file wins.
QString firstFound(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QFileInfo file(folder + QLatin1Char('/') + name);
        if (file.isFile())
            return file.filePath();
    }
    return {};
}

// The translators installed now, removed when another language is put in their place.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    // QCoreApplication keeps pointers to translators without owning them, so they must live here
    // for as long as they are installed.
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool install(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    // On failure the translator is deleted on return and the list stays as it was.
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed().push_back(std::move(translator));
    return true;
}

} // namespace

// Each language is named in its own words and not through tr(), so its speakers find it whatever
// language is running.
const std::vector<LanguageName>& translatedLanguages() {
    static const std::vector<LanguageName> languages = {
        {kEnglish, QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
    };
    return languages;
}

QStringList shippedLanguages() {
    // The list is a comma-separated macro set by the build; a stray comma adds no empty code.
    return QStringLiteral(QORZUL_SHIPPED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// With nothing usable remembered, system languages "it-IT" then "fr-FR" and "de" and "fr" shipped,
// "it" is passed over and "fr" returned. The remembered code is compared as it stands, without
// codeOf().
QString languageToRun(const QString& remembered, const QStringList& systemLanguages,
                      const QStringList& shipped) {
    const auto offered = [&shipped](const QString& code) {
        return code == kEnglish || shipped.contains(code);
    };
    if (offered(remembered))
        return remembered;
    for (const QString& language : systemLanguages) {
        // These locales ask for untranslated text, so they end the search even when a shipped
        // language follows.
        if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
            return kEnglish;
        if (offered(codeOf(language)))
            return codeOf(language);
    }
    return kEnglish;
}

QStringList catalogFolders() {
    // canonicalPath() resolves symbolic links, so that both paths can be compared as text; it is
    // empty for a folder that does not exist.
    const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString buildTree = QDir(QStringLiteral(QORZUL_BINARY_DIR)).canonicalPath();
    QStringList folders;
    // An empty build path would leave just "/" as the prefix, which every absolute Unix path has.
    // The added slash keeps "/work/build2" from passing for a folder inside "/work/build".
    if (!buildTree.isEmpty() && program.startsWith(buildTree + QLatin1Char('/')))
        folders << buildTree + QStringLiteral("/translations");
    folders << QDir::cleanPath(program + QStringLiteral("/../share/qorzul/translations"))
            << program + QStringLiteral("/translations");
    return folders;
}

QStringList installLanguage(const QString& language, const QStringList& folders) {
    // The application lets go of the translators before clear() deletes them.
    for (const std::unique_ptr<QTranslator>& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    if (language.isEmpty() || language == kEnglish) {
        qCInfo(languageLog) << "English: no catalog loaded";
        return {};
    }
    const QString own = firstFound(folders, QStringLiteral("qorzul_%1.qm").arg(language));
    // The program's catalog goes first; without it Qt's is not even looked for.
    if (own.isEmpty() || !install(own)) {
        // Qt's words alone would make a program of two languages: it stays in English.
        qCWarning(languageLog).noquote()
            << QStringLiteral("No catalog qorzul_%1.qm could be loaded from %2; the program "
                              "runs in English.")
                   .arg(language, folders.join(QStringLiteral(", ")));
        return {};
    }
    QStringList loaded{own};
    // Qt's own catalog where Qt keeps it, or beside the program's where Qt was put with it.
    const QString qt =
        firstFound(QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)} + folders,
                   QStringLiteral("qtbase_%1.qm").arg(language));
    // Qt's catalog is optional: when it is missing, the program's own texts are still translated
    // and the list holds one file.
    if (!qt.isEmpty() && install(qt))
        loaded << qt;
    qCInfo(languageLog).noquote() << language + QStringLiteral(": ") +
                                         loaded.join(QStringLiteral(", "));
    return loaded;
}

// Texts fetched with tr() before this call keep their old language, so it belongs ahead of
// building any window.
QString useProgramLanguage() {
    QString language;
    if (const QString asked = qEnvironmentVariable("QORZUL_LANGUAGE"); !asked.isEmpty()) {
        // A language asked for here skips the shipped list, so any catalog found in the folders
        // can be tried; "fr_CA" looks for "fr".
        language = asked == QLatin1String("C") ? kEnglish : codeOf(asked);
        qCInfo(languageLog).noquote() << QStringLiteral("QORZUL_LANGUAGE asks for ") + asked;
    } else {
        const QString remembered = rememberedLanguage();
        const QStringList system = QLocale::system().uiLanguages();
        language = languageToRun(remembered, system, shippedLanguages());
        qCInfo(languageLog).noquote()
            << QStringLiteral("remembered \"%1\", system %2, shipped %3: %4")
                   .arg(remembered, system.join(QLatin1Char(',')),
                        shippedLanguages().join(QLatin1Char(',')), language);
    }
    // An empty list means no catalog was loaded, so the result names the language really running,
    // not the one wished for.
    return installLanguage(language).isEmpty() ? kEnglish : language;
}

} // namespace qorzul
