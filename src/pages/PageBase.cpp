#include "pages/PageBase.h"

#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/LayoutGrid.h"
#include "pages/SpinTextPair.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

namespace qorzul {

PageBase::PageBase(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : QWidget(parent)
    , m_image(image)
    , m_mode(mode) {
    // The pages are laid out for a small 8-point face (positions in twips); a slightly narrowed
    // 11-pixel face keeps every caption and two-digit box readable at those positions.
    QFont compact = font();
    compact.setPixelSize(11);
    compact.setStretch(85);
    setFont(compact);
}

PageBase::RefreshGuard::RefreshGuard(ConfigImage& image)
    : m_image(image)
    , m_previous(image.bRefreshing) {
    m_image.bRefreshing = true;
}

PageBase::RefreshGuard::~RefreshGuard() {
    m_image.bRefreshing = m_previous;
}

Byte PageBase::byteOf(long long value) {
    return static_cast<Byte>(std::clamp<long long>(value, 0, 255));
}

QString PageBase::indexedName(const QString& base, int index) {
    return QStringLiteral("%1(%2)").arg(base).arg(index);
}

int PageBase::indexOfName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList PageBase::cameraItems(int count) {
    QStringList items;
    for (int k = 1; k <= count; ++k)
        items << QStringLiteral("CAM-") + numberText(k);
    return items;
}

QStringList PageBase::dayItems() {
    return itemsOf(DayCode::items());
}

std::optional<PageBase::Location> PageBase::locate(Region region) const {
    if (region == Region::System)
        return Location{};
    return std::nullopt;
}

std::optional<Byte> PageBase::byteAt(Region region, int offset) const {
    const std::optional<Location> at = locate(region);
    if (!at)
        return std::nullopt;
    const auto index = std::size_t(at->base + offset);
    return at->camera < 0 ? m_image.SysData[index]
                          : m_image.CamData[std::size_t(at->camera)][index];
}

void PageBase::storeByte(Region region, int offset, Byte value) {
    const std::optional<Location> at = locate(region);
    if (!at)
        return;
    const int index = at->base + offset;
    if (at->camera < 0)
        m_image.SetSysData(value, index);
    else
        m_image.SetCamData(value, at->camera, index);
}

void PageBase::showField(const Field& field) {
    const std::optional<Byte> low = byteAt(field.region, field.offset);
    if (!low)
        return;
    const int value =
        field.width == Width::Word ? wordOf(*low, *byteAt(field.region, field.offset + 1)) : *low;
    if (field.encoding == Encoding::Number) {
        static_cast<SpinTextPair*>(field.control)->showValue(value);
        return;
    }
    // A stored value that no item stands for leaves the list showing its previous choice.
    auto* list = static_cast<QComboBox*>(field.control);
    const int index = value - field.listOffset;
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

void PageBase::storeField(const Field& field) {
    long long value = 0;
    if (field.encoding == Encoding::Number) {
        value = static_cast<SpinTextPair*>(field.control)->shownValue();
    } else {
        // A list with no item chosen stores nothing.
        const int index = static_cast<QComboBox*>(field.control)->currentIndex();
        if (index < 0)
            return;
        value = index + field.listOffset;
    }
    // A 16-bit pair is stored low byte first; 0, 0 outside 0..65535.
    if (field.width == Width::Word) {
        storeByte(field.region, field.offset, LowByteOf(value));
        storeByte(field.region, field.offset + 1, HighByteOf(value));
    } else {
        storeByte(field.region, field.offset, byteOf(value));
    }
}

void PageBase::showBindings(const Bindings& bindings) {
    for (const Binding& binding : bindings) {
        if (const auto* field = std::get_if<Field>(&binding))
            showField(*field);
        else
            std::get<Step>(binding).run();
    }
}

void PageBase::storeBindings(const Bindings& bindings) {
    for (const Binding& binding : bindings)
        if (const auto* field = std::get_if<Field>(&binding))
            storeField(*field);
}

void PageBase::connectBindings(const Bindings& bindings, const std::function<void()>& storeGroup) {
    for (const Binding& binding : bindings) {
        const auto* row = std::get_if<Field>(&binding);
        if (!row)
            continue;
        const Field field = *row;
        // What a change of the control does once its guard lets it through.
        const auto changed = [this, field, storeGroup] {
            if (field.storeOn == StoreOn::Group)
                storeGroup();
            else if (field.guard == Guard::None || !m_image.bRefreshing)
                storeField(field);
        };
        if (field.encoding == Encoding::ListIndex) {
            connect(static_cast<QComboBox*>(field.control), &QComboBox::currentIndexChanged, this,
                    [this, field, changed] {
                        if (field.guard != Guard::All || !m_image.bRefreshing)
                            changed();
                    });
            continue;
        }
        auto* pair = static_cast<SpinTextPair*>(field.control);
        connect(pair, &SpinTextPair::spinnerValueChanged, this,
                [this, pair, field, changed](int v) {
                    if (field.guard == Guard::All && m_image.bRefreshing)
                        return;
                    pair->showValue(v);
                    changed();
                });
        if (field.storeOn == StoreOn::SpinnerAndText)
            connect(pair, &SpinTextPair::textChanged, this, [this, field] { storeField(field); });
    }
}

QComboBox* PageBase::makeList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    fillList(list, items);
    return list;
}

QGridLayout* PageBase::makeCameraGrid(const QString& base, CameraLists& lists) {
    constexpr int kListWidth = 72;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < LayoutGrid::kListCount; ++i) {
        QComboBox* list = makeList(indexedName(base, i), {});
        list->setFixedWidth(kListWidth);
        grid->addWidget(list, i / LayoutGrid::kColumns, i % LayoutGrid::kColumns);
        lists[std::size_t(i)] = list;
    }
    return grid;
}

void PageBase::layoutCameraLists(const CameraLists& lists, bool nineCamera) {
    const QStringList items = cameraItems(cameraCountOf(nineCamera));
    for (int i = 0; i < LayoutGrid::kListCount; ++i) {
        QComboBox* list = lists[std::size_t(i)];
        list->setEnabled(true);
        fillList(list, items);
    }
    if (nineCamera)
        for (int i = 0; i < LayoutGrid::kListCount; ++i)
            if (LayoutGrid::entryOfList(i, 3) < 0)
                lists[std::size_t(i)]->setEnabled(false);
}

void PageBase::fillList(QComboBox* list, const QStringList& items) {
    // Filling a list is layout, not a choice: no handler runs and no item is selected.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

SpinTextPair* PageBase::makePair(const PairSpec& shape, QWidget* parent) {
    return new SpinTextPair(QString::fromLatin1(shape.name), shape.minimum, shape.maximum,
                            shape.initial, parent);
}

QLabel* PageBase::makeLabel(const QString& caption, QWidget* parent) {
    return new QLabel(caption, parent);
}

void PageBase::placeAt(QWidget* widget, int leftTwips, int topTwips) {
    widget->move(twips(leftTwips), twips(topTwips));
}

QLabel* PageBase::placeLabel(const QString& caption, int leftTwips, int topTwips) {
    QLabel* label = makeLabel(caption);
    placeAt(label, leftTwips, topTwips);
    return label;
}

} // namespace qorzul
