#include "pages/TextRoom.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace qorzul {

namespace {

// Spaces at the end of a caption show nothing: a control may stand over them.
int trailingSpaceWidth(const QFontMetrics& metrics, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return metrics.horizontalAdvance(text) - metrics.horizontalAdvance(text.left(end));
}

} // namespace

QSize listRoomOf(const QComboBox* list) {
    // The closed list shows its chosen item, which may be any of them.
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    if (widest == 0)
        return {};
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                           QSize(widest, metrics.height()), list);
}

QSize textRoomOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap())
            return {label->width(), label->heightForWidth(label->width())};
        return label->sizeHint() -
               QSize(trailingSpaceWidth(label->fontMetrics(), label->text()), 0);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        if (qobject_cast<const QPushButton*>(button))
            return button->sizeHint();
        // A check box or option button: its indicator and text across, and the text's own
        // height; the style's margins above and below are for the focus frame.
        return {button->sizeHint().width(),
                button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).height()};
    }
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return listRoomOf(list);
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title().isEmpty() ? QSize() : box->minimumSizeHint();
    return {};
}

QRect textPlaceOf(const QWidget* control, QSize room) {
    if (room.isEmpty())
        return {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        alignment = label->alignment();
    else if (qobject_cast<const QPushButton*>(control))
        alignment = Qt::AlignCenter;
    else if (qobject_cast<const QGroupBox*>(control))
        alignment = Qt::AlignLeft | Qt::AlignTop;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return QStyle::alignedRect(control->layoutDirection(), alignment, room, control->geometry());
}

} // namespace qorzul
