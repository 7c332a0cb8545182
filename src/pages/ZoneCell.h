#pragma once

#include <QLabel>

namespace qorzul {

// One cell of a zone grid: a small bordered label painted black when marked and white when
// clear. Until it is first painted it shows the window background. It reports mouse-button
// presses and leaves their meaning to the page.
class ZoneCell : public QLabel {
    Q_OBJECT

public:
    enum class Shade { Unpainted, Clear, Marked };

    explicit ZoneCell(QWidget* parent = nullptr);

    Shade shade() const { return m_shade; }
    // Repaints only when the shade differs from the one shown, so that a whole grid can be
    // brought up to date cheaply.
    void setShade(Shade shade);

signals:
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Shade m_shade = Shade::Unpainted;
};

} // namespace qorzul
