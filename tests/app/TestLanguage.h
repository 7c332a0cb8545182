#pragma once

// The language a test runs in, as the program would run in it: QORZUL_LANGUAGE names it
// ("pseudo", "de"); the tests' own environment names C, English. Put in place before the test
// makes its first window; a language whose catalog is not found stops the test.

#include "app/ProgramLanguage.h"

#include <QCoreApplication>

namespace qorzul::test {

inline void useTestLanguage() {
    const QString language = qEnvironmentVariable("QORZUL_LANGUAGE");
    if (language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("en"))
        return;
    if (installLanguage(language).isEmpty())
        qFatal("No catalog found for the language \"%s\" in %s", qPrintable(language),
               qPrintable(catalogFolders().join(QStringLiteral(", "))));
}

Q_COREAPP_STARTUP_FUNCTION(useTestLanguage)

} // namespace qorzul::test
