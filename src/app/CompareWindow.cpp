#include "app/CompareWindow.h"

#include "app/EditorPages.h"
#include "text/qt/TranslatedText.h"
#include "transfer/ChangePlan.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>

namespace qorzul {

namespace {

// The row a tree item stands for; group items hold none.
constexpr int kRowRole = Qt::UserRole;

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* note(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Measures a value as wrapped in the width its column has now, so that its row is as tall as the
// value needs. The names' column is as wide as its longest name and is measured as usual.
class WrappedValues : public QStyledItemDelegate {
public:
    explicit WrappedValues(QTreeView& tree)
        : QStyledItemDelegate(&tree)
        , m_tree(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() == 0)
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem inColumn = option;
        inColumn.rect = QRect(0, 0, m_tree.header()->sectionSize(index.column()), 1);
        return QStyledItemDelegate::sizeHint(inColumn, index);
    }

private:
    QTreeView& m_tree;
};

} // namespace

CompareWindow::CompareWindow(const ConfigImage& image, EditorPages& pages, const ModeSettings& mode,
                             QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_image(image)
    , m_pages(pages)
    , m_mode(mode) {
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(tr("Compare"));
    m_source = note("lblCompareSource");
    m_model = note("lblCompareModel");
    m_plan = note("lblChangePlan");
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("tvwCompare"));
    m_tree->setHeaderLabels({tr("Setting"), tr("This configuration"), tr("The other side")});
    // The values share the width left by the names and wrap in it: a sequence's sixteen steps
    // are read whole, never cut.
    m_tree->setWordWrap(true);
    m_tree->setItemDelegate(new WrappedValues(*m_tree));
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_takeValue = button("cmdTakeValue", tr("Take This Value"));
    m_takeAll = button("cmdTakeAll", tr("Take All"));
    m_downloadChanges = button("cmdDownloadChanges", tr("Download &Changes"));
    QPushButton* close = button("cmdClose", tr("Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_takeValue);
    buttons->addWidget(m_takeAll);
    buttons->addStretch();
    buttons->addWidget(m_downloadChanges);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_source);
    layout->addWidget(m_model);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_plan);
    layout->addLayout(buttons);
    resize(720, 480);

    connect(m_takeValue, &QPushButton::clicked, this, &CompareWindow::takeSelected);
    connect(m_takeAll, &QPushButton::clicked, this, &CompareWindow::takeAll);
    connect(m_downloadChanges, &QPushButton::clicked, this,
            &CompareWindow::downloadChangesRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        m_takeValue->setEnabled(current && current->data(0, kRowRole).isValid());
    });
}

void CompareWindow::compareWith(Side side) {
    m_side = std::move(side);
    //: %1 is the other side, as "what unit 000 over Com1 holds" or "the factory settings".
    m_source->setText(tr("Compared with %1.").arg(m_side.description));
    m_tree->headerItem()->setText(2, m_side.heading);
    const Message other = CompareRows::otherModel(m_side.image, m_mode);
    //: %1 and %2 are configurations, as "a QOR-9VK configuration in PAL".
    m_model->setText(other.empty()
                         ? QString()
                         : tr("The other side is %1; this window is laid out for %2.")
                               .arg(translated(other), translated(CompareRows::modelOf(m_mode))));
    m_model->setVisible(!other.empty());
    m_downloadChanges->setVisible(m_side.isUnit);
    m_plan->setVisible(m_side.isUnit);
    showRows();
}

void CompareWindow::showRows() {
    m_rows = CompareRows::between(m_image, m_side.image);
    m_tree->clear();
    QTreeWidgetItem* group = nullptr;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const CompareRow& row = m_rows[i];
        if (!group || group->text(0) != translated(row.words.group)) {
            group = new QTreeWidgetItem(m_tree, {translated(row.words.group)});
            group->setFirstColumnSpanned(true);
            group->setExpanded(true);
        }
        auto* item =
            new QTreeWidgetItem(group, {translated(row.words.caption), translated(row.words.ours),
                                        translated(row.words.theirs)});
        item->setToolTip(0, text(row.name));
        // The whole value, whatever room the column leaves it.
        const QString marks =
            row.stepsMarked ? QLatin1Char('\n') + tr("The steps in brackets differ.") : QString();
        item->setToolTip(1, translated(row.words.ours) + marks);
        item->setToolTip(2, translated(row.words.theirs) + marks);
        item->setData(0, kRowRole, int(i));
    }
    if (m_rows.empty())
        new QTreeWidgetItem(m_tree, {tr("No setting differs.")});
    m_takeValue->setEnabled(false);
    m_takeAll->setEnabled(!m_rows.empty());
    if (m_side.isUnit)
        showChangePlan();
}

void CompareWindow::showChangePlan() {
    const ChangePlan plan = ChangePlan::between(m_side.image, m_image, m_mode.FirmwareRevision);
    m_downloadChanges->setEnabled(!plan.empty());
    if (plan.empty()) {
        m_plan->setText(
            tr("Download Changes would send nothing: the unit holds every block as it is here."));
        return;
    }
    const int blocks = plan.blocks().count();
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(plan.duration()).count();
    //: %2 names the blocks, as "camera 3, sequence 2 and system block"; %3 is seconds.
    const QString sends = blocks == 1
                              ? tr("Download Changes would send %1 block (%2), about %3 s.")
                              : tr("Download Changes would send %1 blocks (%2), about %3 s.");
    m_plan->setText(sends.arg(QString::number(blocks), translated(plan.framesText()),
                              QString::number(seconds)));
}

void CompareWindow::takeSelected() {
    const QTreeWidgetItem* current = m_tree->currentItem();
    if (!current || !current->data(0, kRowRole).isValid())
        return;
    const CompareRow& row = m_rows[std::size_t(current->data(0, kRowRole).toInt())];
    //: A step of the undo history; %1 is the setting, as "Camera 3 Title".
    m_pages.applyBytes(row.take, tr("Take %1").arg(translated(row.words.fullName)));
    showRows();
}

void CompareWindow::takeAll() {
    m_pages.applyBytes(CompareRows::takeAll(m_rows), tr("Take All"));
    showRows();
}

void CompareWindow::changeEvent(QEvent* event) {
    // Edits on the pages meanwhile show when the window comes to the front again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showRows();
    QWidget::changeEvent(event);
}

} // namespace qorzul
