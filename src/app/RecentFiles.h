#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;

namespace qorzul {

class Prompts;

// "Recent &Files" (mnuRecent): the last files opened or saved, newest first, remembered between
// runs; the Units window's recent sites (folders) are kept the same way. Choosing one that still
// exists asks for it to be opened; one that is gone is taken off the list and the operator is told.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxFiles = 8;

    // What a list is called: where it is remembered, its menu and items, and in a message. The
    // caption and the list's name are shown, in the program's language; the rest is data.
    struct Names {
        QString key;      // "recent/files"
        QString caption;  // "Recent &Files"
        QString menu;     // the menu's objectName: "mnuRecent"
        QString item;     // an item's objectName, %1 its place: "mnuRecentFile(%1)"
        QString listName; // "the recent files"
    };

    RecentFiles(Prompts& prompts, QWidget& window);
    RecentFiles(Prompts& prompts, QWidget& window, Names names);

    QMenu* menu() const { return m_menu; }
    QStringList files() const;
    // Puts the file at the top of the list.
    void add(const QString& path);

signals:
    void openRequested(const QString& path);

private:
    void store(const QStringList& files);
    void rebuild();
    void choose(const QString& path);

    Names m_names;
    Prompts& m_prompts;
    QWidget& m_window;
    QMenu* m_menu = nullptr;
};

} // namespace qorzul
