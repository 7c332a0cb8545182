#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace qorzul {

// frmManual: the user's manual, its headings listed beside the text; choosing one shows that
// section.
class ManualWindow : public QWidget {
    Q_OBJECT

public:
    explicit ManualWindow(QWidget* parent = nullptr);

    // Where the manual is looked for, in order: installed beside the program, then the source
    // tree's docs/ for a program run from its build tree.
    static QStringList places();

    // Shows the manual in the file; false when it cannot be read.
    bool load(const QString& path);

private:
    void listHeadings();

    QListWidget* m_contents = nullptr;
    QTextBrowser* m_text = nullptr;
};

} // namespace qorzul
