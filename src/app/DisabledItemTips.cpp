/*
 * Mouse moves filtered from a menu, and the menu's closing, put a disabled item's status tip in
 * the status bar or take it away again.
 */
#include "app/DisabledItemTips.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>

namespace qorzul {

DisabledItemTips::DisabledItemTips(QMenu& menu, QStatusBar& bar)
    : QObject(&menu)
    , m_menu(menu)
    , m_bar(bar) {
    menu.setToolTipsVisible(true);
    menu.installEventFilter(this);
    connect(&menu, &QMenu::aboutToHide, this, [this] { pointerOn(nullptr); });
}

void DisabledItemTips::watch(QMenu& menu, QStatusBar& bar) {
    // The menu is the parent and deletes this object with itself.
    new DisabledItemTips(menu, bar);
}

bool DisabledItemTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_menu && event->type() == QEvent::MouseMove)
        pointerOn(m_menu.actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    // False lets the menu handle the move as well.
    return false;
}

// Without m_showing, moving over enabled items would wipe messages that others put in the bar.
void DisabledItemTips::pointerOn(QAction* item) {
    if (item && !item->isEnabled() && !item->statusTip().isEmpty()) {
        m_bar.showMessage(item->statusTip());
        m_showing = true;
        return;
    }
    // The reason goes; an enabled item shows its own tip as the pointer comes to it.
    if (m_showing)
        m_bar.clearMessage();
    m_showing = false;
}

} // namespace qorzul
