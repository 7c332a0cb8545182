#pragma once

#include <QHash>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QScrollArea;
class QSplitter;
class QTextBrowser;

namespace qorzul {

// frmManual: the user's manual, its headings listed beside the text; choosing one shows that
// section. Menu names read as the menus show them, without the mark of their access key
// ("&Upload" is "Upload"). A picture is as wide as the text at most; a click on it shows it at
// full size in a window of its own. Escape and Ctrl+W close the window.
class ManualWindow : public QWidget {
    Q_OBJECT

public:
    explicit ManualWindow(QWidget* parent = nullptr);

    // Where the manual is looked for, in order: installed beside the program, then the source
    // tree's docs/ for a program run from its build tree.
    static QStringList places();

    // Shows the manual in the file; false when it cannot be read.
    bool load(const QString& path);

    // The manual's text as the window shows it: the menu names in double quotes lose the "&"
    // of their access key; "&&" stands for one "&". Nothing outside quotations changes.
    static QString withoutAccessKeys(const QString& markdown);

private:
    void listHeadings();
    // Gives each picture the text's width at most, keeping its proportions.
    void fitPictures();
    QSize pictureSize(const QString& name);
    // frmManualPicture: the picture at its own size, scrolled where it is larger than the screen.
    void showPicture(const QString& name, const QString& caption);

    QSplitter* m_splitter = nullptr;
    QListWidget* m_contents = nullptr;
    QTextBrowser* m_text = nullptr;
    QString m_folder; // the manual's, where its pictures are
    QHash<QString, QSize> m_pictureSizes;
    QWidget* m_picture = nullptr;
    QScrollArea* m_pictureArea = nullptr;
    QLabel* m_pictureShown = nullptr;
};

} // namespace qorzul
