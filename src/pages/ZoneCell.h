#pragma once

#include <QLabel>

namespace qorzul {

// One cell of a zone grid: a small bordered label painted black when marked and white when
// clear. Until it is first given a shade it shows the window background. It reports
// mouse-button presses and leaves their meaning to the page. The cell paints its own colour
// instead of carrying a palette, so that a whole grid of 576 cells is brought up to date in
// well under a millisecond.
class ZoneCell : public QLabel {
    Q_OBJECT

public:
    enum class Shade { Unpainted, Clear, Marked };

    explicit ZoneCell(QWidget* parent = nullptr);

    Shade shade() const { return m_shade; }
    // Records the shade to paint; true when it differs from the one shown. The caller schedules
    // the repaint: one update of a whole grid costs far less than 288 of single cells.
    bool setShade(Shade shade);

signals:
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Shade m_shade = Shade::Unpainted;
};

} // namespace qorzul
