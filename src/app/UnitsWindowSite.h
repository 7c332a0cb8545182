#pragma once

#include "files/SiteChecks.h"
#include "files/SiteFile.h"

#include <QString>

#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qorzul {

class UnitsWindow;

// The Units window's site kept over time: a folder holding the site file and one settings file per
// unit, opened into the table (each unit's name editable, when it was last checked), saved back
// and checked unit by unit against the settings files.
class UnitsWindowSite {
public:
    explicit UnitsWindowSite(UnitsWindow& window);

    // Its buttons and the site's port, on a row of their own after the window's own controls.
    void addControls(QHBoxLayout& row);
    void setEnabled(bool idle, bool chosen, int row);

    void open();
    void save();
    void checkEach();
    // The unit of the current row against its settings file, in the compare window.
    void compareUnit();

private:
    // The site as the table shows it: its units in the table's order, with the names typed.
    SiteFile siteOfTable() const;
    void showPort();
    void showLastCheck(int row, const std::string& address);
    const SiteUnit* siteUnit(const std::string& address) const;

    UnitsWindow& m_window;
    std::optional<SiteFile> m_site;
    QString m_folder;
    SiteChecks m_checks;

    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_checkEach = nullptr;
    QPushButton* m_compare = nullptr;
    QLabel* m_port = nullptr;
};

} // namespace qorzul
