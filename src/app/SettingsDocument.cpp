#include "app/SettingsDocument.h"

#include "app/EditorPages.h"
#include "app/FilePath.h"
#include "app/Prompts.h"
#include "app/RecentFiles.h"
#include "files/SettingsFile.h"
#include "image/CompareRows.h"
#include "text/qt/TranslatedText.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

namespace qorzul {

namespace {

// A settings file is a text file: a name given without a suffix gets this one, as the open
// dialog's first filter shows only such files.
const QString kFileSuffix = QStringLiteral("txt");

} // namespace

SettingsDocument::SettingsDocument(ConfigImage& image, EditorPages& pages, const ModeSettings& mode,
                                   Prompts& prompts, QMainWindow& window,
                                   std::function<bool()> transferRunning)
    : QObject(&window)
    , m_image(image)
    , m_pages(pages)
    , m_mode(mode)
    , m_prompts(prompts)
    , m_window(window)
    , m_transferRunning(std::move(transferRunning))
    , m_recent(new RecentFiles(prompts, window)) {
    connect(m_recent, &RecentFiles::openRequested, this, &SettingsDocument::openNamed);
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

QMenu* SettingsDocument::recentMenu() const {
    return m_recent->menu();
}

QString SettingsDocument::fileFilter() {
    return tr("Text Files(*.txt);;All Files(*.*)");
}

QString SettingsDocument::chooseFile() {
    return m_prompts.openFileName(&m_window, fileFilter());
}

void SettingsDocument::open() {
    const QString name = chooseFile();
    if (!name.isEmpty())
        openNamed(name);
}

std::optional<std::vector<Byte>> SettingsDocument::readChecked(const QString& name) {
    SettingsReadResult read = readSettingsFile(toPath(name));
    if (!read.ok()) {
        m_prompts.warning(&m_window, translated(read.message));
        return std::nullopt;
    }
    return std::move(read.values);
}

void SettingsDocument::openNamed(const QString& name) {
    // The whole file is checked before anything changes: a bad file leaves the image and the
    // current file name as they were.
    const std::optional<std::vector<Byte>> values = readChecked(name);
    if (!values)
        return;
    m_currentFileName = name;
    ApplySettingsValues(*values, m_image);
    m_pages.refreshAfterOpen();
    m_pages.startHistory();
    emit done(tr("Opened %1").arg(QFileInfo(name).fileName()));
    emit documentChanged();
    const Message other = CompareRows::otherModel(m_image, m_mode);
    if (!other.empty())
        //: %1 is the file, %2 and %3 models, as "QOR-9VK".
        m_window.statusBar()->showMessage(tr("%1 holds %2; the window is laid out for %3.")
                                              .arg(QFileInfo(name).fileName(), translated(other),
                                                   translated(CompareRows::modelOf(m_mode))));
    m_recent->add(name);
}

bool SettingsDocument::writeImageTo(const QString& path) {
    const FileResult result = WriteSettingsFile(toPath(path), m_image);
    if (!result.ok) {
        // The old file is still whole: the new one replaces it only once it is written.
        //: %1 says why, in a sentence or more.
        m_prompts.warning(&m_window,
                          tr("The settings were not saved. %1").arg(translated(result.message)));
        return false;
    }
    m_image.bDataChanged = false;
    m_pages.markSaved();
    m_recent->add(path);
    emit done(tr("Saved %1").arg(QFileInfo(path).fileName()));
    emit documentChanged();
    return true;
}

SettingsDocument::SaveOutcome SettingsDocument::askAndSave() {
    QString name = m_prompts.saveFileName(&m_window, fileFilter(), kFileSuffix);
    if (name.isEmpty())
        return SaveOutcome::Cancelled;
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + kFileSuffix;
    m_currentFileName = name;
    return writeImageTo(name) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool SettingsDocument::saveAs() {
    return askAndSave() == SaveOutcome::Saved;
}

bool SettingsDocument::save() {
    if (m_currentFileName.trimmed().isEmpty())
        return saveAs();
    return writeImageTo(m_currentFileName);
}

bool SettingsDocument::offerSaveBeforeRead() {
    // A save that failed (not one the operator cancelled) stops the read: it would replace the
    // unsaved changes.
    return !m_image.bDataChanged || askAndSave() != SaveOutcome::Failed;
}

void SettingsDocument::replacedByRead(const QDateTime& readAt, const QString& unit) {
    m_currentFileName.clear();
    m_readAt = readAt;
    m_readFrom = unit;
    emit documentChanged();
}

QString SettingsDocument::shownName() const {
    if (!m_currentFileName.isEmpty())
        return QFileInfo(m_currentFileName).fileName();
    return m_readFrom.isEmpty() ? tr("factory settings") : m_readFrom;
}

bool SettingsDocument::mayEndWithChanges(bool stayAfterSave) {
    m_pages.recordEdits();
    if (!m_image.bDataChanged)
        return true;
    switch (m_prompts.ask(&m_window, tr("Warning"), tr("Do you want to save the changes"),
                          Prompts::Buttons::YesNoCancel)) {
    case Prompts::Answer::Yes:
        // A save that was cancelled or failed keeps the window open: ending now would lose the
        // changes.
        return saveAs() && !stayAfterSave;
    case Prompts::Answer::No:
        return true;
    default:
        return false;
    }
}

QString SettingsDocument::droppedFile(const QMimeData* data) const {
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile() || m_transferRunning())
        return QString();
    const QString name = urls[0].toLocalFile();
    return QFileInfo(name).isDir() ? QString() : name;
}

bool SettingsDocument::eventFilter(QObject* watched, QEvent* event) {
    const bool entering = event->type() == QEvent::DragEnter;
    if (watched != &m_window || (!entering && event->type() != QEvent::Drop))
        return false;
    // A drag entering and its drop carry the same files: the drop opens what the entry took.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString name = droppedFile(drop->mimeData());
    if (!name.isEmpty()) {
        drop->acceptProposedAction();
        if (!entering)
            openNamed(name);
    }
    return true;
}

} // namespace qorzul
