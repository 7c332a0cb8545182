#pragma once

#include <QWidget>

#include <functional>

namespace qorzul {

// One cell of a zone grid: a small bordered square painted black when marked and white when
// clear. Until it is first given a shade it shows the window background. It hands mouse-button
// presses to the handler it was built with and leaves their meaning to the page. A cell takes no
// keyboard focus of its own: its grid does, and marks one cell as the focus cell.
//
// The zones page holds 576 cells, so each one is kept small: a plain widget rather than a label,
// painting its own colour instead of carrying a palette, and calling its handler directly instead
// of holding a signal connection (a cell takes about 0.9 KiB instead of 1.6 KiB). A whole grid is
// brought up to date in well under a millisecond.
class ZoneCell : public QWidget {
    Q_OBJECT

public:
    enum class Shade { Unpainted, Clear, Marked };
    using PressHandler = std::function<void(Qt::MouseButton)>;

    explicit ZoneCell(PressHandler onPress, QWidget* parent = nullptr);

    Shade shade() const { return m_shade; }
    // Records the shade to paint; true when it differs from the one shown. The caller schedules
    // the repaint: one update of a whole grid costs far less than 288 of single cells. So the cell
    // does not call itself opaque: the update of a grid repaints none of its opaque children, and
    // the screen would keep their old shades.
    bool setShade(Shade shade);
    // Draws the keyboard's focus cell: a thin frame in the highlight colour inside the border,
    // with the shade still filling most of the cell. The caller schedules the repaint.
    void setFocusMark(bool shown) { m_focusMark = shown; }
    bool hasFocusMark() const { return m_focusMark; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PressHandler m_onPress;
    Shade m_shade = Shade::Unpainted;
    bool m_focusMark = false;
};

} // namespace qorzul
