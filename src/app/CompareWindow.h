#pragma once

#include "image/CompareRows.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qorzul {

class EditorPages;

// frmCompare: every setting that differs between the configuration being edited and another one
// (what the unit holds, a settings file, the factory settings), grouped by page, with both values
// in words; a row's value or all of them can be taken over. Against the unit it tells what a
// "Download Changes" would send and offers it.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    struct Side {
        QString description; // "what unit 000 over Com1 holds"
        QString heading;     // its column's: "Unit 000 over Com1", "Factory settings", "site-b.txt"
        ConfigImage image;
        bool isUnit = false;
    };

    CompareWindow(const ConfigImage& image, EditorPages& pages, const ModeSettings& mode,
                  QWidget* parent);

    void compareWith(Side side);
    // Lists the differences again, after the configuration or the other side changed.
    void showRows();
    const std::vector<CompareRow>& rows() const { return m_rows; }

signals:
    void downloadChangesRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void takeSelected();
    void takeAll();
    void showChangePlan();

    const ConfigImage& m_image;
    EditorPages& m_pages;
    const ModeSettings& m_mode;
    Side m_side;
    std::vector<CompareRow> m_rows;
    QLabel* m_source = nullptr;
    QLabel* m_model = nullptr;
    QLabel* m_plan = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_takeValue = nullptr;
    QPushButton* m_takeAll = nullptr;
    QPushButton* m_downloadChanges = nullptr;
};

} // namespace qorzul
