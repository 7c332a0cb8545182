#include "pages/DisplayPage.h"

#include "image/LayoutGrid.h"
#include "image/PageTexts.h"
#include "image/SystemLayout.h"
#include "pages/SpinTextPair.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qorzul {

namespace {

// Cells across one side of a page of each mode, and the first of its tables (DispTable1 = 0).
struct ModeShape {
    int width;
    int firstTable;
    int pages; // pages that have a table
};
constexpr ModeShape kShapes[] = {{2, 0, 4}, {3, 4, 2}, {4, 6, 1}};

Binding field(SpinTextPair* pair, const CatalogEntry& setting, int part = 0) {
    return Field{.control = pair, .setting = &setting, .part = part};
}

} // namespace

DisplayPage::DisplayPage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : PageBase(image, mode, parent) {
    setObjectName(QStringLiteral("Frame3"));
    buildControls();
    layoutLists(isNineCamera());
}

QButtonGroup* DisplayPage::makeOptions(const QString& base, const QStringList& captions,
                                       QWidget* box, std::vector<QRadioButton*>& buttons) {
    auto* group = new QButtonGroup(this);
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], box);
        option->setObjectName(indexedName(base, i));
        group->addButton(option, i);
        row->addWidget(option);
        buttons.push_back(option);
    }
    return group;
}

void DisplayPage::buildControls() {
    auto* setBox = new QGroupBox(tr("Set Display"), this);
    m_modeGroup = makeOptions(QStringLiteral("optSetDisp"), itemsOf(texts::kDisplayModes), setBox,
                              m_modeOptions);
    auto* selectBox = new QGroupBox(tr("Select Display"), this);
    QStringList pages;
    for (int p = 1; p <= kPageCount; ++p)
        pages << QString::number(p);
    m_pageGroup = makeOptions(QStringLiteral("optSelectDisp"), pages, selectBox, m_pageOptions);

    QGridLayout* grid = makeCameraGrid(QStringLiteral("cmbDigiCam"), tr("Picture"), m_cells);
    for (int i = 0; i < LayoutGrid::kListCount; ++i)
        connect(m_cells[std::size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { SetLayoutCell(i); });

    QGridLayout* fields = buildFields();

    auto* options = new QHBoxLayout;
    options->addWidget(setBox);
    options->addWidget(selectBox);
    options->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(options);
    left->addSpacing(8);
    left->addLayout(grid);
    left->addStretch(1);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addSpacing(24);
    page->addLayout(fields);
    page->addStretch(1);

    connect(m_modeGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RefreshDisplayMode(id);
    });
    connect(m_pageGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RefreshDisplayPage(id + 1);
    });
}

QGridLayout* DisplayPage::buildFields() {
    // A picture adjustment is captioned by its setting, a part of the dwell time by its own.
    struct FieldRow {
        SpinTextPair* DisplayPage::*member;
        const char* name;
        const CatalogEntry& setting;
        int part;
        const char* partCaption; // the page's own words, translated where shown
        bool picture;            // a wider box for five digits, under a gap after the dwell time
    };
    using namespace catalog;
    const FieldRow rows[] = {
        {&DisplayPage::m_dwellMinute, "DWellDigiMinute", kDisplayDwellTime, 1, QT_TR_NOOP("Minute"),
         false},
        {&DisplayPage::m_dwellSecond, "DWellDigiSecond", kDisplayDwellTime, 0, QT_TR_NOOP("Second"),
         false},
        {&DisplayPage::m_hue, "Hue", kHue, 0, nullptr, true},
        {&DisplayPage::m_contrast, "Contrast", kContrast, 0, nullptr, true},
        {&DisplayPage::m_saturation, "Saturation", kSaturation, 0, nullptr, true},
        {&DisplayPage::m_brightness, "Brightness", kBrightness, 0, nullptr, true},
    };
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(8);
    const QString dwellTime = text(kDisplayDwellTime.caption);
    fields->addWidget(makeLabel(dwellTime), 0, 0, 1, 2);
    int line = 1;
    for (const FieldRow& row : rows) {
        if (row.picture && line == 3) {
            fields->setRowMinimumHeight(line, 12); // a gap between dwell time and pictures
            ++line;
        }
        SpinTextPair* pair = makePair(pairFor(row.name, row.setting, row.part));
        pair->setTextWidth(row.picture ? 40 : 24);
        QLabel* caption = makeLabel(row.picture ? text(row.setting.caption) : tr(row.partCaption));
        // The dwell time's two fields stand under its head.
        if (row.picture)
            captionBy(caption, pair);
        else
            nameControl(pair, partName(dwellTime, caption->text()));
        fields->addWidget(caption, line, 0);
        fields->addWidget(pair, line, 1);
        ++line;
        this->*row.member = pair;
    }
    fields->setRowStretch(line, 1);

    // The refresh order: second then minute; contrast, saturation, brightness, hue.
    using namespace catalog;
    m_dwellTime = {
        field(m_dwellSecond, kDisplayDwellTime, 0),
        field(m_dwellMinute, kDisplayDwellTime, 1),
    };
    m_pictureAdjustments = {
        field(m_contrast, kContrast),
        field(m_saturation, kSaturation),
        field(m_brightness, kBrightness),
        field(m_hue, kHue),
    };
    connectBindings(m_dwellTime);
    connectBindings(m_pictureAdjustments);
    return fields;
}

void DisplayPage::layoutLists(bool nineCamera) {
    m_nineLayout = nineCamera;
    layoutCameraLists(m_cells, nineCamera);
    makeRoom(); // the lists' new items
    // "16X" stays as it is on the sixteen-camera model.
    if (nineCamera)
        m_modeOptions[Sixteen]->setEnabled(false);
}

void DisplayPage::applyModelLayout(bool nineCamera) {
    layoutLists(nineCamera);
    selectDisplayMode(Quad);
    selectDisplayPage(1);
}

void DisplayPage::showImage() {
    const RefreshGuard guard(*this);
    // The lists outside the 4X layout stay disabled; unless 9X was the mode shown, they show the
    // first 9X page.
    if (selectedMode() != Nine)
        showTable(kShapes[Nine].firstTable, kShapes[Nine].width);
    {
        // Their handlers would show the mode and page too; they are shown once, below.
        const QSignalBlocker quietModes(m_modeGroup);
        const QSignalBlocker quietPages(m_pageGroup);
        selectDisplayMode(Quad);
        selectDisplayPage(1);
    }
    RefreshDisplayMode(Quad);
}

void DisplayPage::selectDisplayMode(Mode mode) {
    m_modeOptions[std::size_t(mode)]->setChecked(true);
}

void DisplayPage::selectDisplayPage(int page) {
    if (page >= 1 && page <= kPageCount)
        m_pageOptions[std::size_t(page - 1)]->setChecked(true);
}

int DisplayPage::selectedMode() const {
    return m_modeGroup->checkedId();
}

int DisplayPage::selectedPage() const {
    return m_pageGroup->checkedId() + 1;
}

void DisplayPage::RefreshDisplayMode(int mode) {
    if (mode < Quad || mode > Sixteen)
        return;
    // Page options first: selecting page "1" shows it when it was not selected already.
    for (int p = 0; p < kPageCount; ++p) {
        const bool enabled =
            mode == Quad || (mode == Nine && (p == 0 || (p == 1 && !m_nineLayout)));
        m_pageOptions[std::size_t(p)]->setEnabled(enabled);
    }
    if (mode != Sixteen)
        selectDisplayPage(1);
    const ModeShape& shape = kShapes[mode];
    enableListsFor(shape.width);
    showTable(shape.firstTable, shape.width);
}

void DisplayPage::enableListsFor(int width) {
    for (int i = 0; i < LayoutGrid::kListCount; ++i)
        m_cells[std::size_t(i)]->setEnabled(LayoutGrid::entryOfList(i, width) >= 0);
}

void DisplayPage::RefreshDisplayPage(int page) {
    const int mode = selectedMode();
    if (page < 1 || page > kPageCount || mode < 0 || mode == Sixteen)
        return;
    const ModeShape& shape = kShapes[mode];
    if (page <= shape.pages)
        showTable(shape.firstTable + page - 1, shape.width);
}

void DisplayPage::showTable(int table, int width) {
    const RefreshGuard guard(*this);
    const Table& entries = image().DispTable[std::size_t(table)];
    for (int e = 0; e < width * width; ++e)
        showEntry(LayoutGrid::listOfEntry(e, width), entries[std::size_t(e)]);
}

void DisplayPage::showEntry(int list, int value) {
    // Camera k is item k - 1; an empty cell, or a camera the list has no item for, shows blank.
    QComboBox* cell = m_cells[std::size_t(list)];
    cell->setCurrentIndex(value >= 1 && value <= cell->count() ? value - 1 : -1);
}

void DisplayPage::SetLayoutCell(int list) {
    if (showingImage())
        return;
    const int value = m_cells[std::size_t(list)]->currentIndex() + 1;
    // A list goes blank only when a refresh shows an empty cell or a camera it has no item for;
    // the operator cannot choose "no camera". Writing 0 back would lose such a camera number.
    if (value == 0)
        return;
    const int mode = selectedMode();
    if (mode < 0)
        return;
    const ModeShape& shape = kShapes[mode];
    const int page = mode == Sixteen ? 1 : selectedPage();
    const int entry = LayoutGrid::entryOfList(list, shape.width);
    if (entry < 0 || page < 1 || page > shape.pages)
        return;
    image().SetDispTable(shape.firstTable + page - 1, static_cast<Byte>(value), entry);
    emit stored(m_cells[std::size_t(list)]);
}

void DisplayPage::showDwellTime() {
    showBindings(m_dwellTime);
}

void DisplayPage::showPictureAdjustments() {
    showBindings(m_pictureAdjustments);
}

} // namespace qorzul
