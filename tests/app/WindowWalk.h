#pragma once

// Every window of the program opened in turn, for the tests that read them all: the Mode
// dialog, the network port dialog, the main window at each page for each model, every menu and
// submenu, the remote keyboard, Units on the Line, a compare, the manual and the line test.

#include "AppHarness.h"

#include "app/CompareWindow.h"
#include "app/NetworkPortDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <vector>

namespace qorzul::test {

// `where` names the window as a person would find it ("main window, QOR-9VK, page 3").
using VisitWindow = std::function<void(const QString& where, QWidget& window)>;

inline void settleWindows() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

inline void visitMenu(const QString& where, QMenu& menu, const VisitWindow& visit) {
    visit(QStringLiteral("%1, menu %2").arg(where, menu.objectName()), menu);
    for (QAction* item : menu.actions())
        if (item->menu())
            visitMenu(where, *item->menu(), visit);
}

// The menus of `owner`'s menu bar and of its buttons, and their submenus; not Qt's own (the menu
// of a menu bar's overflow button).
inline void visitMenus(const QString& where, QWidget& owner, const VisitWindow& visit) {
    for (QMenuBar* bar : owner.findChildren<QMenuBar*>())
        if (bar->window() == &owner)
            for (QAction* item : bar->actions())
                if (item->menu())
                    visitMenu(where, *item->menu(), visit);
    for (QAbstractButton* button : owner.findChildren<QAbstractButton*>()) {
        QMenu* menu = nullptr;
        if (auto* push = qobject_cast<QPushButton*>(button))
            menu = push->menu();
        else if (auto* tool = qobject_cast<QToolButton*>(button))
            menu = tool->menu();
        if (menu && button->window() == &owner &&
            !button->objectName().startsWith(QStringLiteral("qt_")))
            visitMenu(where, *menu, visit);
    }
}

inline void visitShown(const QString& where, QWidget* window, const VisitWindow& visit) {
    if (!window || !window->isVisible()) {
        qWarning().noquote() << where + QStringLiteral(": not shown");
        QTest::qFail(qPrintable(where + QStringLiteral(" did not open")), __FILE__, __LINE__);
        return;
    }
    settleWindows();
    visit(where, *window);
    visitMenus(where, *window, visit);
}

// Opens every window, visiting each as it shows; returns the boxes the program showed on the
// way (the About box, the box of "&Language").
inline std::vector<ScriptedPrompts::Asked> walkProgram(const VisitWindow& visit) {
    std::vector<ScriptedPrompts::Asked> asked;
    {
        NetworkPortDialog dialog;
        dialog.show();
        visitShown(QStringLiteral("network port dialog"), &dialog, visit);
    }
    for (const bool model16 : {true, false}) {
        const QString model = model16 ? QStringLiteral("QOR-16VK") : QStringLiteral("QOR-9VK");
        AppHarness h;
        if (model16)
            visitShown(QStringLiteral("Mode dialog"), &h.app.modeDialog(), visit);
        MainWindow* window = h.startWith(0, model16);
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settleWindows();
            visit(QStringLiteral("main window, %1, page %2").arg(model).arg(i), *window);
        }
        if (!model16)
            continue;
        visitMenus(QStringLiteral("main window"), *window, visit);

        const auto open = [window](const char* item) {
            window->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        };
        open("mnuRemote");
        visitShown(QStringLiteral("remote keyboard"), window->remoteKeyboard(), visit);
        open("mnuUnits");
        visitShown(QStringLiteral("Units on the Line"),
                   window->findChild<QWidget*>(QStringLiteral("frmUnits")), visit);
        // A change, so that the compare has a row to show.
        window->image().SetCamData('X', 2, 4);
        open("mnuCompareDefaults");
        visitShown(QStringLiteral("compare window"), window->compareWindow(), visit);
        open("mnuManual");
        visitShown(QStringLiteral("manual"),
                   window->findChild<QWidget*>(QStringLiteral("frmManual")), visit);
        // No unit answers on the fake port: the findings say so.
        open("mnuTestLine");
        visitShown(QStringLiteral("line test"),
                   window->findChild<QWidget*>(QStringLiteral("frmTestLine")), visit);
        open("mnuAbout");
        // English is remembered from here on; the box says when it takes effect.
        open("mnuLanguage(0)");
        asked = h.prompts.asked;
    }
    return asked;
}

} // namespace qorzul::test
