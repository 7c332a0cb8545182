/*
 * Shows one camera sequence at a time as a grid of lists and writes the operator's choices back to
 * the image. The number's text box selects the sequence: a spinner move rewrites that text, and
 * the text change refreshes the lists. Refreshing and storing both read the number from the text
 * and map lists to steps by the current layout width, so the two directions agree.
 */
#include "pages/SequencePage.h"

#include "image/LayoutGrid.h"
#include "pages/SpinTextPair.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qorzul {

SequencePage::SequencePage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : PageBase(image, mode, parent) {
    setObjectName(QStringLiteral("Frame2"));

    m_seqNo = makePair({"SeqNo", 1, kSeqTableCount, 1});
    auto* number = new QHBoxLayout;
    QLabel* caption = makeLabel(tr("Sequence No."));
    captionBy(caption, m_seqNo);
    number->addWidget(caption);
    number->addWidget(m_seqNo);
    number->addStretch(1);

    QGridLayout* grid = makeCameraGrid(QStringLiteral("cmbSeqCam"), tr("Sequence step"), m_steps);
    for (int i = 0; i < LayoutGrid::kListCount; ++i)
        connect(m_steps[std::size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i](int position) { onStepChosen(i, position); });

    auto* page = new QVBoxLayout(this);
    page->addLayout(number);
    page->addSpacing(12);
    auto* lists = new QHBoxLayout;
    lists->addLayout(grid);
    lists->addStretch(1);
    page->addLayout(lists);
    page->addStretch(1);

    connect(m_seqNo, &SpinTextPair::spinnerValueChanged, this,
            [this](int v) { m_seqNo->showValue(v); });
    connect(m_seqNo, &SpinTextPair::textChanged, this, &SequencePage::RefreshSequencePage);

    applyModelLayout(isNineCamera());
}

void SequencePage::applyModelLayout(bool nineCamera) {
    m_nineLayout = nineCamera;
    layoutCameraLists(m_steps, nineCamera);
    makeRoom(); // the lists' new items
}

// The refresh is called directly because setting the text emits nothing when it already reads 01,
// yet the image behind it may be new.
void SequencePage::showImage() {
    {
        // The number's own handler would show the sequence too; it is shown once, below.
        const QSignalBlocker quiet(m_seqNo);
        m_seqNo->setText(QStringLiteral("01"));
    }
    RefreshSequencePage();
}

void SequencePage::showSequence(int number) {
    m_seqNo->showValue(number);
}

// A list already on its item emits no change, so that step is not stored again.
void SequencePage::chooseStepsInOrder() {
    const int width = stepWidth();
    for (int step = 0; step < width * width; ++step)
        m_steps[std::size_t(LayoutGrid::listOfEntry(step, width))]->setCurrentIndex(step);
}

// The guard comes first, so that the index changes below are not stored back as choices. A number
// outside the tables leaves the lists as they were.
void SequencePage::RefreshSequencePage() {
    const RefreshGuard guard(*this);
    const long long number = m_seqNo->shownValue();
    if (number < 1 || number > kSeqTableCount)
        return;
    const Table& entries = image().SeqTable[std::size_t(number - 1)];
    const int width = stepWidth();
    for (int n = 0; n < width * width; ++n) {
        QComboBox* list = m_steps[std::size_t(LayoutGrid::listOfEntry(n, width))];
        // Entries count cameras from 1, list items from 0: value 5 selects item 4, and 0 gives -1,
        // no selection.
        const int value = entries[std::size_t(n)];
        // An empty step, or a camera the list has no item for, shows as a blank list.
        list->setCurrentIndex(value >= 1 && value <= list->count() ? value - 1 : -1);
    }
}

void SequencePage::onStepChosen(int list, int position) {
    if (image().bRefreshing)
        return;
    const int width = stepWidth();
    const int entry = LayoutGrid::entryOfList(list, width);
    // A cleared list reports position -1 and stores nothing. With width 3, positions 0 to 8 store
    // cameras 1 to 9.
    if (entry >= 0 && position >= 0 && position < width * width) {
        SetSequenceStep(static_cast<Byte>(position + 1), entry);
        emit stored(m_steps[std::size_t(list)]);
    }
}

// Sequence 2 is table index 1; a number or entry out of range is dropped silently.
void SequencePage::SetSequenceStep(Byte value, int entry) {
    const long long number = m_seqNo->shownValue();
    if (number >= 1 && number <= kSeqTableCount && entry >= 0 && entry < kTableSize)
        image().SetSeqTable(int(number - 1), value, entry);
}

} // namespace qorzul
