#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QComboBox;
class QWidget;

namespace qorzul {

// The room a control's text takes at the control's own font: a caption, a check box's or
// button's text beside its indicator, a list's widest item inside its frame and arrow, a frame's
// title. Empty for a control that shows no text. A wrapping caption needs only the height its
// text takes at the width it has.
QSize textRoomOf(const QWidget* control);
// Where that room stands, in the parent's coordinates, with the control where it is now: its
// text's own alignment decides where the room lies within the control.
QRect textPlaceOf(const QWidget* control, QSize room);
// The room a list needs to show its widest item whole inside its frame and arrow; empty for a
// list without items.
QSize listRoomOf(const QComboBox* list);

// Where a control a page places itself claims `room` for its text: where the text stands. A
// wrapping caption has its own width to wrap in, which moving its neighbours does not change: it
// claims only its place.
QRect claimedPlaceOf(const QWidget* control, QSize room);
// The width a control drawn too narrow for its text grows to: its text's room, or what the
// control itself asks for where that is more (a list measures its items' ink, which may reach a
// pixel past their advance).
int grownWidth(const QWidget* control, int needed);

// A control a page without a layout places itself: where the page drew it, and the width the
// page fixed for it (0 where it fixed none).
struct PlacedControl {
    QWidget* control = nullptr;
    QPoint drawn;
    int fixedWidth = 0;
};

// Moves the placed controls, standing at their drawn places and as wide as their texts, until no
// text runs into another control. Left to right, a control whose text runs into a control drawn
// right of it, or is run into by one, moves that control's column right across the whole page:
// every control drawn there or further right, so that columns stay columns. Controls that stand
// together as drawn (side by side, the left one ending where the page drew it, as a date's fields
// do; or one over the other at one left, as a column head over its field) move as one block,
// which splits only where the text that needs room is its own. Where every text fits nothing
// moves.
void moveColumnsForRoom(std::vector<PlacedControl>& placed);

} // namespace qorzul
