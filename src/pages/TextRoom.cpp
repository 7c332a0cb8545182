#include "pages/TextRoom.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <optional>

namespace qorzul {

namespace {

// Between a text given room and the control it no longer runs into.
constexpr int kRoomGap = 4;
// Controls this close stand together: a date's three fields, the four boxes of a code, a column
// head over its field.
constexpr int kTouching = 3;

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

QRect claimedPlaceOf(const QWidget* control, QSize room) {
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap())
        return label->text().isEmpty() ? QRect() : label->geometry();
    return textPlaceOf(control, room);
}

int grownWidth(const QWidget* control, int needed) {
    return std::max(needed, control->sizeHint().width());
}

namespace {

// The placed controls with the room each one's text takes, measured once: moving a control
// changes where its room stands, not how large it is.
class PlacedRooms {
public:
    explicit PlacedRooms(const std::vector<PlacedControl>& placed)
        : m_placed(placed) {
        for (const PlacedControl& p : placed)
            m_rooms.push_back(textRoomOf(p.control));
    }

    QRect claimed(std::size_t i) const { return claimedPlaceOf(m_placed[i].control, m_rooms[i]); }

    // How far `right` must move right so that neither's text runs into the other; 0 when both
    // fit.
    int shortfall(std::size_t left, std::size_t right) const {
        const QRect leftGeometry = m_placed[left].control->geometry();
        const QRect rightGeometry = m_placed[right].control->geometry();
        const QRect leftText = claimed(left);
        const QRect rightText = claimed(right);
        int shortfall = 0;
        if (leftText.intersects(rightGeometry))
            shortfall = leftText.right() + 1 - rightGeometry.left();
        if (rightText.intersects(leftGeometry))
            shortfall = std::max(shortfall, leftGeometry.right() + 1 - rightText.left());
        return shortfall;
    }

    bool inEachOthersWay(std::size_t a, std::size_t b) const {
        return shortfall(a, b) > 0 || shortfall(b, a) > 0;
    }

    // How close two controls stand, when they stand together: side by side on one row, the left
    // one ending where the page drew it, or one over the other at one left; nothing when they
    // stand apart.
    std::optional<int> touchingGap(std::size_t a, std::size_t b) const {
        const QRect one = m_placed[a].control->geometry();
        const QRect other = m_placed[b].control->geometry();
        const bool oneRow = one.top() <= other.bottom() && other.top() <= one.bottom();
        const int across = std::max(other.left() - one.right(), one.left() - other.right()) - 1;
        const int down = std::max(other.top() - one.bottom(), one.top() - other.bottom()) - 1;
        if (oneRow && across <= kTouching && endsAsDrawn(one.left() <= other.left() ? a : b))
            return across;
        if (m_placed[a].drawn.x() == m_placed[b].drawn.x() && down <= kTouching)
            return down;
        return std::nullopt;
    }

private:
    // Whether a control ends where the page drew it: a field without text of its own, or a list
    // drawn wide enough for its widest item. A caption ends where its text does, in each
    // language somewhere else.
    bool endsAsDrawn(std::size_t i) const {
        return m_rooms[i].isEmpty() || m_placed[i].fixedWidth >= m_rooms[i].width();
    }

    const std::vector<PlacedControl>& m_placed;
    std::vector<QSize> m_rooms;
};

// The block each control belongs to (the index of one of its members): controls that touch are
// joined, the closest first. A block never holds two controls where one's text runs into the
// other: those two must be able to part.
std::vector<std::size_t> findBlocks(const PlacedRooms& rooms, std::size_t count) {
    struct Touch {
        std::size_t a;
        std::size_t b;
        int gap;
    };
    std::vector<Touch> touches;
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j) {
            const std::optional<int> gap = rooms.touchingGap(i, j);
            if (gap && !rooms.inEachOthersWay(i, j))
                touches.push_back({i, j, *gap});
        }
    std::stable_sort(touches.begin(), touches.end(),
                     [](const Touch& x, const Touch& y) { return x.gap < y.gap; });

    std::vector<std::size_t> block(count);
    std::vector<std::vector<std::size_t>> members(count);
    for (std::size_t i = 0; i < count; ++i) {
        block[i] = i;
        members[i] = {i};
    }
    const auto canJoin = [&rooms, &members](std::size_t a, std::size_t b) {
        for (std::size_t i : members[a])
            for (std::size_t j : members[b])
                if (rooms.inEachOthersWay(i, j))
                    return false;
        return true;
    };
    for (const Touch& touch : touches) {
        const std::size_t a = block[touch.a];
        const std::size_t b = block[touch.b];
        if (a == b || !canJoin(a, b))
            continue;
        for (std::size_t k : members[b])
            block[k] = a;
        members[a].insert(members[a].end(), members[b].begin(), members[b].end());
        members[b].clear();
    }
    return block;
}

} // namespace

void moveColumnsForRoom(std::vector<PlacedControl>& placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.drawn.x() < b.drawn.x(); });
    const PlacedRooms rooms(placed);
    const std::vector<std::size_t> block = findBlocks(rooms, placed.size());
    std::vector<int> reach(placed.size(), 0); // each block's right-most column
    for (std::size_t i = 0; i < placed.size(); ++i)
        reach[block[i]] = std::max(reach[block[i]], placed[i].drawn.x());
    // A block moved whole may come up against another control: the walk repeats until every text
    // has its room. Each move settles the text that asked for it, so a few walks do.
    for (std::size_t walk = 0; walk < placed.size(); ++walk) {
        bool moved = false;
        for (std::size_t l = 0; l < placed.size(); ++l) {
            for (std::size_t r = 0; r < placed.size(); ++r) {
                if (placed[r].drawn.x() <= placed[l].drawn.x())
                    continue;
                const int shortfall = rooms.shortfall(l, r);
                if (shortfall <= 0)
                    continue;
                const int column = placed[r].drawn.x();
                for (std::size_t i = 0; i < placed.size(); ++i)
                    if (placed[i].drawn.x() >= column ||
                        (block[i] != block[l] && reach[block[i]] >= column))
                        placed[i].control->move(placed[i].control->pos() +
                                                QPoint(shortfall + kRoomGap, 0));
                moved = true;
            }
        }
        if (!moved)
            break;
    }
}

} // namespace qorzul
