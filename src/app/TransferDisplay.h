#pragma once

#include "link/Clock.h"
#include "transfer/TransferObserver.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>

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
// tips show meanwhile. It is the transfer's observer: it moves the bar and shows the pages at the
// points a read reports. Also the pages' clock, held still while any transfer on the line runs,
// and the menu items that follow what is known of the unit.
class TransferDisplay : public TransferObserver {
    Q_DECLARE_TR_FUNCTIONS(TransferDisplay)

public:
    TransferDisplay(EditorPages& pages, QMainWindow& window, std::function<void()> itemsChanged);

    // A transfer on the line, this window's or another's, starts or ends: the System page's clock
    // does not write the image meanwhile.
    void holdPages(bool hold);
    // This window's transfer: the bar shows 0 and then what `doing` ("Reading %1", %1 the
    // block) does to each block; the time left is `length` less the time gone on `clock`, the
    // link's: at the line's pace the plan is exact, and a quick transfer ends sooner. The pages
    // show the blocks a read puts into the image when `showRead`.
    void transferStarting(const QString& doing, Clock::Duration length, const Clock& clock,
                          bool showRead);
    void transferEnded();

    void progress(int value) override;
    void blockStarts(const Message& block) override;
    void refresh(RefreshPoint point) override;

    // Transfers, saves and opens leave their line in the same field.
    void showStatus(const QString& line);
    // What is known of the unit, or of the last write, changed.
    void unitKnownChanged();

private:
    void showProgress();

    EditorPages& m_pages;
    QMainWindow& m_window;
    std::function<void()> m_itemsChanged;
    // The transfer running now.
    QString m_doing; // "Reading %1"
    QString m_block; // "Reading camera 6"; empty before the first block
    const Clock* m_clock = nullptr;
    Clock::TimePoint m_end{};
    bool m_showRead = false;
    int m_value = 0;
    QWidget* m_running = nullptr; // the bar and its text, shown while a transfer runs
    QProgressBar* m_bar = nullptr;
    QLabel* m_doingLabel = nullptr;
    ElidedLabel* m_lastResult = nullptr;
};

} // namespace qorzul
