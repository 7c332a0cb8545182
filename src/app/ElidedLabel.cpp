/*
 * QLabel keeps the full line as its own text and only painting shortens it, so each repaint elides
 * afresh to the width the layout has given.
 */
#include "app/ElidedLabel.h"

#include <QPainter>

#include <algorithm>

namespace qorzul {

ElidedLabel::ElidedLabel(int widestChars, QWidget* parent)
    : QLabel(parent)
    , m_widestChars(widestChars) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A gap before the text, so that what stands to the left never runs into it.
    setContentsMargins(fontMetrics().averageCharWidth() * 2, 0, 0, 0);
}

void ElidedLabel::setLine(const QString& line) {
    setText(line);
    setToolTip(line);
}

// For 40 characters averaging 7 pixels and a left margin of 14, the width stops at 294 pixels; a
// shorter line asks for its own width.
QSize ElidedLabel::sizeHint() const {
    const QSize whole = QLabel::sizeHint();
    const int widest = fontMetrics().averageCharWidth() * m_widestChars + contentsMargins().left();
    return {std::min(whole.width(), widest), whole.height()};
}

// QLabel's own minimum width is that of the unwrapped line, which would keep the window from
// shrinking.
QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 3 + contentsMargins().left(),
            QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
}

} // namespace qorzul
