#include "app/RecentFiles.h"

#include "app/ProgramOptions.h"
#include "app/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace qorzul {

RecentFiles::RecentFiles(Prompts& prompts, QWidget& window)
    : RecentFiles(prompts, window,
                  {QStringLiteral("recent/files"), tr("Recent &Files"), QStringLiteral("mnuRecent"),
                   QStringLiteral("mnuRecentFile(%1)"),
                   //: The list a file that is gone is taken off.
                   tr("the recent files")}) {}

RecentFiles::RecentFiles(Prompts& prompts, QWidget& window, Names names)
    : QObject(&window)
    , m_names(std::move(names))
    , m_prompts(prompts)
    , m_window(window)
    , m_menu(new QMenu(m_names.caption, &window)) {
    m_menu->setObjectName(m_names.menu);
    m_menu->menuAction()->setObjectName(m_names.menu);
    // Another copy of the program may have opened or saved files since: show the stored list.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFiles::rebuild);
    rebuild();
}

QStringList RecentFiles::files() const {
    return programOptions().value(m_names.key).toStringList();
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kMaxFiles));
}

void RecentFiles::store(const QStringList& list) {
    programOptions().setValue(m_names.key, list);
    rebuild();
}

void RecentFiles::rebuild() {
    // Later, not now: the list changes from inside an item's own triggered signal.
    for (QAction* old : m_menu->actions()) {
        m_menu->removeAction(old);
        old->deleteLater();
    }
    const QStringList list = files();
    for (int i = 0; i < list.size(); ++i) {
        const QFileInfo file(list[i]);
        //: %1 is the item's number, %2 the file's name.
        QAction* action = m_menu->addAction(tr("&%1 %2").arg(i + 1).arg(file.fileName()));
        action->setObjectName(m_names.item.arg(i));
        action->setStatusTip(QDir::toNativeSeparators(file.absolutePath()));
        const QString path = list[i];
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    m_menu->menuAction()->setEnabled(!list.isEmpty());
}

void RecentFiles::choose(const QString& path) {
    if (QFileInfo::exists(path)) {
        emit openRequested(path);
        return;
    }
    QStringList list = files();
    list.removeAll(path);
    store(list);
    //: %1 is the file or folder, %2 the list, as "the recent files".
    m_prompts.warning(&m_window, tr("\"%1\" is no longer there, so it was taken off %2.")
                                     .arg(QDir::toNativeSeparators(path), m_names.listName));
}

} // namespace qorzul
