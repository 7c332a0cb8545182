#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qorzul {

// A language the program has words for, by its code and the name it has in itself.
struct LanguageName {
    QString code;
    QString nativeName;
};

// English, the program's own language, then every language translated, shipped or not, in the
// order "&Language" lists them.
const std::vector<LanguageName>& translatedLanguages();

// The languages this build ships besides English: complete, installed and offered.
QStringList shippedLanguages();

// The language to run in: the remembered choice when it is English or shipped; else the first
// of the system's languages (most wanted first, "de-DE") that is English or shipped; else
// English. The C locale is English.
QString languageToRun(const QString& remembered, const QStringList& systemLanguages,
                      const QStringList& shipped);

// Where the program's catalogs (qorzul_de.qm) are looked for, first found first: the build
// tree's when the program runs from it, the installed data folder (../share/qorzul/translations
// beside the program), a "translations" folder beside the program (as on Windows).
QStringList catalogFolders();

// Puts the program in `language`, in place of any language put before: its own catalog, from the
// first of `folders` that holds it, and Qt's (qtbase_de.qm, so that standard buttons follow).
// English loads nothing. Returns the files loaded; none, and the program in English, when the
// program's own catalog is not found or holds no translation.
QStringList installLanguage(const QString& language, const QStringList& folders = catalogFolders());

// At start: the language QORZUL_LANGUAGE names (any language a catalog is found for, to try a
// translation under way or the pseudo-language), else languageToRun() of the remembered choice
// and the system's languages, installed. Returns the language.
QString useProgramLanguage();

} // namespace qorzul
