#include "app/TransferDisplay.h"

#include "app/EditorPages.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

namespace qorzul {

TransferDisplay::TransferDisplay(EditorPages& pages, QMainWindow& window,
                                 std::function<void()> itemsChanged)
    : m_pages(pages)
    , m_window(window)
    , m_itemsChanged(std::move(itemsChanged)) {
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("Pbr"));
    m_bar->setRange(0, 100);
    m_bar->hide();
}

void TransferDisplay::transferStarting() {
    m_pages.setClockSuspended(true);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->show();
}

void TransferDisplay::transferEnded() {
    m_bar->hide();
    m_pages.setClockSuspended(false);
}

void TransferDisplay::progress(int value) {
    m_bar->setValue(value);
    m_bar->repaint();
}

void TransferDisplay::refresh(RefreshPoint point) {
    m_pages.refresh(point);
}

void TransferDisplay::showStatus(const QString& line) {
    m_window.statusBar()->showMessage(line);
}

void TransferDisplay::unitKnownChanged() {
    m_itemsChanged();
}

} // namespace qorzul
