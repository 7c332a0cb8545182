#pragma once

#include <QRect>
#include <QSize>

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

} // namespace qorzul
