#include "pages/ZoneCell.h"

#include <QMouseEvent>

namespace qorzul {

ZoneCell::ZoneCell(QWidget* parent)
    : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void ZoneCell::setShade(Shade shade) {
    if (shade == m_shade)
        return;
    m_shade = shade;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, shade == Shade::Marked ? Qt::black : Qt::white);
    setPalette(colours);
}

void ZoneCell::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button());
    event->accept();
}

} // namespace qorzul
