#include "app/LanguageMenu.h"

#include "app/ProgramLanguage.h"
#include "app/ProgramOptions.h"
#include "app/Prompts.h"

#include <QActionGroup>

namespace qorzul {

namespace {

// English and the shipped languages.
bool offered(const QString& code) {
    return code == translatedLanguages().front().code || shippedLanguages().contains(code);
}

// The remembered choice as the menu shows it: a language no longer shipped is the system's.
QString shownChoice() {
    const QString remembered = rememberedLanguage();
    return offered(remembered) ? remembered : QString();
}

} // namespace

LanguageMenu::LanguageMenu(Prompts& prompts, QWidget* window, QWidget* parent)
    : QMenu(tr("&Language"), parent)
    , m_prompts(prompts)
    , m_window(window) {
    setObjectName(QStringLiteral("mnuLanguage"));
    menuAction()->setObjectName(objectName());
    auto* group = new QActionGroup(this);
    const QString chosen = shownChoice();
    const auto add = [this, group, &chosen](const QString& caption, const QString& code) {
        QAction* item = addAction(caption);
        item->setObjectName(QStringLiteral("mnuLanguage(%1)").arg(actions().size() - 1));
        item->setCheckable(true);
        item->setChecked(code == chosen);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { choose(code); });
        return item;
    };
    // Each language by its own name, whatever the language the program runs in.
    for (const LanguageName& language : translatedLanguages())
        add(language.nativeName, language.code)->setVisible(offered(language.code));
    add(tr("System language"), QString());
}

void LanguageMenu::choose(const QString& code) {
    if (code == shownChoice())
        return;
    rememberLanguage(code);
    m_prompts.ask(m_window, tr("Language"),
                  tr("The language you chose takes effect when the program next starts."),
                  Prompts::Buttons::Ok);
}

} // namespace qorzul
