#pragma once

#include "app/UnitsWindowJobs.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace qorzul {

class UnitsWindowSite;

// frmUnits, "Units on the Line": finds the units on the line (a scan of a range of addresses),
// makes one of them the unit every later command goes to, reads each chosen unit into a folder and
// writes the configuration being edited to each, with one result a unit. A job stops between two
// units when asked.
class UnitsWindow : public QWidget, private SiteView {
    Q_OBJECT

public:
    // The table's columns.
    enum Column {
        Address,
        Model,
        VideoStandard,
        AnswerTime,
        Result,
        UnitName,
        LastCheck,
        ColumnCount
    };

    UnitsWindow(UnitsWindowJobs::Services services, QWidget* parent);
    ~UnitsWindow() override;
    // The one window of the program, at the size and place it had last.
    static UnitsWindow* create(UnitsWindowJobs::Services services, QWidget* parent);

    // Where the range and the wait are remembered between runs.
    static const QString kFromKey;
    static const QString kToKey;
    static const QString kWaitKey;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    friend class UnitsWindowSite;

    void buildControls();
    void scan();
    void useThisUnit();
    void readEach();
    void writeEach();
    // The units whose rows are checked, in the table's order.
    std::vector<LineUnit> chosenUnits() const;
    int rowOf(const UnitAddress& address) const;
    // What a job on each unit does, for the sentence that tells how it ended.
    enum class Job { Read, Write, Apply };
    // A job on each chosen unit: every chosen row says "waiting", then each its result; the
    // status line says `starting` meanwhile ("Reading 3 units...").
    void startJob(const std::vector<LineUnit>& units, const QString& starting);
    void endJob(const std::vector<SiteTransfers::UnitResult>& results, Job job);
    // "3 of 4 units written.", with how many held it already where some did.
    static QString jobDone(Job job, int succeeded, std::size_t units, int heldAlready);
    void showButtons();
    void setBusy(bool busy);
    void addRow(const ScanFinding& finding);
    Prompts& prompts() const { return m_services.mainTransfers.services().prompts; }

    // SiteView.
    void progress(int value, Clock::Duration left) override;
    void found(const ScanFinding& finding) override;
    void unitStarting(const UnitAddress& address) override;
    void unitEnded(const SiteTransfers::UnitResult& result) override;

    UnitsWindowJobs::Services m_services;
    std::unique_ptr<UnitsWindowJobs> m_jobs;
    std::unique_ptr<UnitsWindowSite> m_site;
    // The unit of each table row; a row that shows no unit (a shared address, a fault) has none.
    std::vector<std::optional<LineUnit>> m_rowUnits;

    QSpinBox* m_from = nullptr;
    QSpinBox* m_to = nullptr;
    QSpinBox* m_wait = nullptr;
    QPushButton* m_scan = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_left = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_useUnit = nullptr;
    QPushButton* m_readEach = nullptr;
    QPushButton* m_writeEach = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace qorzul
