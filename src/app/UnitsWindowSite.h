#pragma once

#include "app/UnitsWindowJobs.h"
#include "files/SiteChecks.h"
#include "files/SiteFile.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;

namespace qorzul {

class RecentFiles;
class UnitsWindow;

// The Units window's site kept over time: a folder holding the site file and one settings file per
// unit, opened into the table (each unit's name editable, when it was last checked), saved back
// and checked unit by unit against the settings files.
class UnitsWindowSite {
    Q_DECLARE_TR_FUNCTIONS(UnitsWindowSite)

public:
    explicit UnitsWindowSite(UnitsWindow& window);

    // Its buttons and the site's port, on a row of their own after the window's own controls.
    void addControls(QHBoxLayout& row);
    void setEnabled(bool idle, bool chosen, int row);

    void open();
    // The site in the folder, as Open Site opens it; false (and said) when it could not be read.
    bool openFolder(const QString& folder);
    void save();
    void checkEach();
    // The unit of the current row against its settings file, in the compare window.
    void compareUnit();
    // A settings file to each unit checked, each keeping the settings the keep box names.
    void applyEach();
    // The site's record: the list of units and each unit's settings file, as a PDF.
    void exportPdf();

private:
    // The site as the table shows it: its units in the table's order, with the names typed.
    SiteFile siteOfTable() const;
    void showPort();
    void showLastCheck(int row, const std::string& address);
    const SiteUnit* siteUnit(const std::string& address) const;
    // The unit's settings file; empty, or why it could not be read.
    QString loadUnitFile(const SiteUnit& unit, ConfigImage& image) const;
    // Each unit checked that the site has, with its settings file; false when a file could not
    // be read, said in `refused` ("Nothing was checked: %1", %1 the file and why).
    bool chosenSiteUnits(const QString& refused, std::vector<LineUnit>& units,
                         std::vector<ConfigImage>& files, std::vector<const SiteUnit*>& kept);

    UnitsWindow& m_window;
    std::optional<SiteFile> m_site;
    QString m_folder;
    SiteChecks m_checks;

    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_checkEach = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_apply = nullptr;
    QLineEdit* m_keep = nullptr;
    QPushButton* m_export = nullptr;
    QToolButton* m_recentButton = nullptr;
    RecentFiles* m_recent = nullptr;
    QLabel* m_port = nullptr;
};

} // namespace qorzul
