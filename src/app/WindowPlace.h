#pragma once

#include <QString>

class QWidget;

namespace qorzul {

// A window's size and place, remembered between runs under its object name. A place on a screen
// that is no longer there (a monitor unplugged, a smaller desktop) is moved onto a visible one.
void restoreWindowPlace(QWidget& window);
void keepWindowPlace(const QWidget& window);

// Shows the window in front of the others, with the focus.
void bringUp(QWidget& window);

} // namespace qorzul
