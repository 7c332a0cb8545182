#pragma once

#include <QObject>

class QAction;
class QMenu;
class QStatusBar;

namespace qorzul {

// Says why a menu item is off. A disabled item takes no hover, so the status tip that gives its
// reason would never show: while the pointer rests on such an item, its status tip stands in the
// status bar, and with the menu's tooltips shown its tooltip, set to the same reason, shows too.
class DisabledItemTips : public QObject {
    Q_OBJECT

public:
    // Watches `menu` for as long as it lives.
    static void watch(QMenu& menu, QStatusBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DisabledItemTips(QMenu& menu, QStatusBar& bar);
    void pointerOn(QAction* item);

    QMenu& m_menu;
    QStatusBar& m_bar;
    bool m_showing = false; // the status bar shows a disabled item's reason
};

} // namespace qorzul
