/*
 * Works through a list of steps, one for each turn of the event loop. The constructor splits the
 * script and queues runNext(), which takes the first step off the list, has run() do it and queues
 * itself again. When the list is empty the chain ends and the program goes on running.
 */
#include "app/UiScript.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace qorzul {

namespace {

template <typename T> T* findControl(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            if (auto* found = qobject_cast<T*>(window))
                return found;
        // findChild() looks only below the window, which is why the window's own name is compared
        // before.
        if (auto* found = window->findChild<T*>(name))
            return found;
    }
    return nullptr;
}

} // namespace

UiScript::UiScript(const QString& script)
    : m_steps(script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QTimer::singleShot(0, this, &UiScript::runNext);
}

void UiScript::runNext() {
    if (m_steps.isEmpty())
        return;
    const QString step = m_steps.takeFirst().trimmed();
    if (!run(step)) {
        std::fprintf(stderr, "ui script: cannot %s\n", qPrintable(step));
        QCoreApplication::exit(3);
        return;
    }
    // Each step after the events of the one before, as a person's next click would be.
    QTimer::singleShot(0, this, &UiScript::runNext);
}

bool UiScript::run(const QString& step) {
    const QString verb = step.section(QLatin1Char(':'), 0, 0);
    // Takes all that follows the first colon: "pick:2" gives the verb "pick" and the name "2".
    const QString name = step.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("pick")) {
        auto* ports = findControl<QComboBox>(QStringLiteral("cmbSelect"));
        bool number = false;
        const int index = name.toInt(&number);
        if (!ports || !number || index < 0 || index >= ports->count())
            return false;
        ports->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so it
        // is emitted here.
        emit ports->activated(index);
        return true;
    }
    if (verb == QLatin1String("click")) {
        auto* button = findControl<QAbstractButton>(name);
        if (button)
            button->click();
        return button != nullptr;
    }
    if (verb == QLatin1String("trigger")) {
        auto* action = findControl<QAction>(name);
        if (action)
            action->trigger();
        return action != nullptr;
    }
    return false;
}

} // namespace qorzul
