#include "app/TransferDisplay.h"

#include "app/EditorPages.h"
#include "app/ElidedLabel.h"
#include "text/qt/TranslatedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

namespace qorzul {

namespace {

// The last line's field asks for no more room than this, so that status tips keep most of the
// status bar; a longer line shows its beginning and, as its tooltip, the whole.
constexpr int kResultChars = 48;

} // namespace

TransferDisplay::TransferDisplay(EditorPages& pages, QMainWindow& window,
                                 std::function<void()> itemsChanged)
    : m_pages(pages)
    , m_window(window)
    , m_itemsChanged(std::move(itemsChanged)) {
    QStatusBar* status = window.statusBar();
    m_running = new QWidget;
    auto* row = new QHBoxLayout(m_running);
    row->setContentsMargins(0, 0, 0, 0);
    m_doingLabel = new QLabel;
    m_doingLabel->setObjectName(QStringLiteral("lblProgress"));
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("Pbr"));
    m_bar->setRange(0, 100);
    m_bar->setAccessibleName(tr("Progress"));
    row->addWidget(m_doingLabel);
    row->addWidget(m_bar, 1);
    // Hidden, the bar keeps its room: the status bar is as high with it as without.
    QSizePolicy keep = m_running->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_running->setSizePolicy(keep);
    m_running->hide();
    status->addWidget(m_running, 1);

    // A field of its own: the temporary messages (status tips) are shown beside it, not over
    // it. A long line does not widen the window.
    m_lastResult = new ElidedLabel(kResultChars);
    m_lastResult->setObjectName(QStringLiteral("lblLastResult"));
    status->addPermanentWidget(m_lastResult);
}

void TransferDisplay::holdPages(bool hold) {
    m_pages.setClockSuspended(hold);
}

void TransferDisplay::transferStarting(const QString& doing, Clock::Duration length,
                                       const Clock& clock, bool showRead) {
    m_doing = doing;
    m_block.clear();
    m_clock = &clock;
    m_end = clock.now() + length;
    m_showRead = showRead;
    m_value = 0;
    // A message in the status bar would cover the bar.
    m_window.statusBar()->clearMessage();
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_doingLabel->clear();
    m_running->show();
}

void TransferDisplay::transferEnded() {
    m_running->hide();
    m_clock = nullptr;
}

void TransferDisplay::progress(int value) {
    m_value = value;
    showProgress();
}

void TransferDisplay::blockStarts(const Message& block) {
    m_block = m_doing.arg(translated(block));
    showProgress();
}

void TransferDisplay::showProgress() {
    if (!m_clock)
        return;
    const Clock::Duration left = std::max(Clock::Duration{}, m_end - m_clock->now());
    const QString time =
        tr("about %1 s left").arg(std::chrono::ceil<std::chrono::seconds>(left).count());
    //: %1 is what goes over the line, as "Reading camera 6"; %2 the time left, as "about 12 s
    //: left".
    m_doingLabel->setText(m_block.isEmpty() ? time : tr("%1 - %2").arg(m_block, time));
    m_bar->setValue(m_value);
    m_running->repaint();
}

void TransferDisplay::refresh(RefreshPoint point) {
    if (m_showRead)
        m_pages.refresh(point);
}

void TransferDisplay::showStatus(const QString& line) {
    m_lastResult->setLine(line);
}

void TransferDisplay::unitKnownChanged() {
    m_itemsChanged();
}

} // namespace qorzul
