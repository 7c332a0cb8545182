#include "pages/ZoneCell.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace qorzul {

ZoneCell::ZoneCell(PressHandler onPress, QWidget* parent)
    : QWidget(parent)
    , m_onPress(std::move(onPress)) {}

bool ZoneCell::setShade(Shade shade) {
    if (shade == m_shade)
        return false;
    m_shade = shade;
    return true;
}

void ZoneCell::paintEvent(QPaintEvent*) {
    // A plain fill and a one-pixel border: neighbouring cells overlap by one pixel, so their
    // borders make single grid lines.
    QPainter painter(this);
    if (m_shade != Shade::Unpainted)
        painter.fillRect(rect(), m_shade == Shade::Marked ? Qt::black : Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_focusMark) {
        // One pixel of highlight inside the border shows on a marked and a clear cell alike; a
        // cell is only a few pixels wide, so a thicker frame would hide its shade.
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ZoneCell::mousePressEvent(QMouseEvent* event) {
    if (m_onPress)
        m_onPress(event->button());
    event->accept();
}

} // namespace qorzul
