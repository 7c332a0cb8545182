#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;

namespace qorzul {

class Prompts;

// "Recent &Files" (mnuRecent): the last files opened or saved, newest first, remembered between
// runs. Choosing one that still exists asks for it to be opened; one that is gone is taken off
// the list and the operator is told.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxFiles = 8;

    RecentFiles(Prompts& prompts, QWidget& window);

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

    Prompts& m_prompts;
    QWidget& m_window;
    QMenu* m_menu = nullptr;
};

} // namespace qorzul
