#pragma once

#include "app/UnitTransfers.h"

#include <functional>

class QMainWindow;
class QProgressBar;

namespace qorzul {

class EditorPages;

// What the transfers show in the main window: the progress bar Pbr under the pages, the status
// bar's line, the pages a read refreshes (their clock held still meanwhile), and the menu items
// that follow what is known of the unit.
class TransferDisplay : public TransferView {
public:
    TransferDisplay(EditorPages& pages, QMainWindow& window, std::function<void()> itemsChanged);

    // The bar, hidden until a transfer runs, for the window to place.
    QProgressBar* bar() const { return m_bar; }

    void transferStarting() override;
    void transferEnded() override;
    void progress(int value) override;
    void refresh(RefreshPoint point) override;
    void showStatus(const QString& line) override;
    void unitKnownChanged() override;

private:
    EditorPages& m_pages;
    QMainWindow& m_window;
    std::function<void()> m_itemsChanged;
    QProgressBar* m_bar = nullptr;
};

} // namespace qorzul
