#include "pages/PageBase.h"

#include "pages/SpinTextPair.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace qorzul {

PageBase::PageBase(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : QWidget(parent)
    , m_image(image)
    , m_mode(mode) {}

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

void PageBase::fillList(QComboBox* list, const QStringList& items) {
    // Filling a list is layout, not a choice: no handler runs and no item is selected.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

SpinTextPair* PageBase::makePair(const PairSpec& spec, QWidget* parent) {
    return new SpinTextPair(QString::fromLatin1(spec.name), spec.minimum, spec.maximum,
                            spec.initial, parent);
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
