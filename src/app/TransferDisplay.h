#pragma once

#include "app/UnitTransfers.h"

#include <functional>

class QLabel;
class QMainWindow;
class QProgressBar;
class QWidget;

namespace qorzul {

class EditorPages;
class ElidedLabel;

// What the transfers show in the main window, all of it in the status bar: while a transfer
// runs, the progress bar Pbr with what goes over the line and about how long the rest takes
// (the status bar keeps its height, so the window neither grows nor shrinks); after it, its
// line in a field of its own (lblLastResult) that stays until the next line, whatever status
// tips show meanwhile. Also the pages a read refreshes (their clock held still meanwhile) and
// the menu items that follow what is known of the unit.
class TransferDisplay : public TransferView {
public:
    TransferDisplay(EditorPages& pages, QMainWindow& window, std::function<void()> itemsChanged);

    void transferStarting() override;
    void transferEnded() override;
    void progress(int value, const QString& doing, Clock::Duration left) override;
    void refresh(RefreshPoint point) override;
    // Saves and opens leave their line in the same field.
    void showStatus(const QString& line) override;
    void unitKnownChanged() override;

private:
    EditorPages& m_pages;
    QMainWindow& m_window;
    std::function<void()> m_itemsChanged;
    QWidget* m_running = nullptr; // the bar and its text, shown while a transfer runs
    QProgressBar* m_bar = nullptr;
    QLabel* m_doing = nullptr;
    ElidedLabel* m_lastResult = nullptr;
};

} // namespace qorzul
