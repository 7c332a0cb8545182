#include "pages/PageBase.h"

#include "image/Conversions.h"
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

bool PageBase::isNineCamera() const {
    return m_mode.ModelCode == "9VK";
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

void PageBase::storeSysByte(long long value, int index) {
    m_image.SetSysData(byteOf(value), index);
}

void PageBase::storeSysWord(long long value, int lowIndex) {
    m_image.SetSysData(LowByteOf(value), lowIndex);
    m_image.SetSysData(HighByteOf(value), lowIndex + 1);
}

int PageBase::sysWord(int lowIndex) const {
    return wordOf(m_image.SysData[std::size_t(lowIndex)],
                  m_image.SysData[std::size_t(lowIndex + 1)]);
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
    const QStringList items = cameraItems(nineCamera ? 9 : 16);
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
