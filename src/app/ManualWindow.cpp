#include "app/ManualWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace qorzul {

namespace {

// The anchor a heading gets where the manual is read on the project's pages, so that the links
// of its own contents section work here too: "Press the unit's keys" -> press-the-units-keys.
QString headingAnchor(const QString& heading) {
    QString anchor = heading.toLower();
    anchor.remove(QRegularExpression(QStringLiteral("[^a-z0-9 _-]")));
    anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
    return anchor;
}

} // namespace

ManualWindow::ManualWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_contents(new QListWidget)
    , m_text(new QTextBrowser) {
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(QStringLiteral("qorzul Manual"));
    m_contents->setObjectName(QStringLiteral("lstManualContents"));
    m_text->setObjectName(QStringLiteral("txtManual"));
    m_text->setOpenExternalLinks(true);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_contents);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 680});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(900, 650);
    connect(m_contents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            m_text->scrollToAnchor(item->data(Qt::UserRole).toString());
    });
}

QStringList ManualWindow::places() {
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(program + QStringLiteral("/../share/qorzul/manual/manual.md")),
            QStringLiteral(QORZUL_SOURCE_DIR "/docs/manual.md")};
}

bool ManualWindow::load(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    // The screenshots are found beside the manual.
    m_text->setSource(QUrl::fromLocalFile(file.absoluteFilePath()),
                      QTextDocument::MarkdownResource);
    listHeadings();
    return true;
}

void ManualWindow::listHeadings() {
    m_contents->clear();
    QTextDocument* document = m_text->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 2)
            continue; // the title, and the text
        const QString anchor = headingAnchor(block.text());
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({anchor});
        cursor.mergeCharFormat(named);
        auto* item = new QListWidgetItem(QString(2 * (level - 2), QLatin1Char(' ')) + block.text(),
                                         m_contents);
        item->setData(Qt::UserRole, anchor);
    }
}

} // namespace qorzul
