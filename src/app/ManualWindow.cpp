#include "app/ManualWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace qorzul {

namespace {

// A picture keeps this much room to the right of the text's margin, so that no horizontal
// scroll bar comes and goes as the window is resized.
constexpr int kPictureSlack = 4;
// The contents list's room beyond its longest heading: the frame and a vertical scroll bar.
constexpr int kContentsSlack = 24;
// The full-size picture's window takes at most this share of the screen.
constexpr double kPictureScreenShare = 0.9;

// The anchor a heading gets where the manual is read on the project's pages, so that the links
// of its own contents section work here too: "Press the unit's keys" -> press-the-units-keys.
QString headingAnchor(const QString& heading) {
    QString anchor = heading.toLower();
    anchor.remove(QRegularExpression(QStringLiteral("[^a-z0-9 _-]")));
    anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
    return anchor;
}

// Escape and Ctrl+W close a window of the manual, as they close a viewer's.
void closedByKeys(QWidget& window) {
    auto* close = new QAction(&window);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    window.addAction(close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
}

// The manual's text pane: the manual's text as the window shows it, and a click on a picture
// handed on with the picture's name and caption.
class ManualText : public QTextBrowser {
public:
    std::function<void(const QString& name, const QString& caption)> pictureClicked;
    std::function<void()> resized;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::MarkdownResource)
            return resource;
        const QString text = resource.userType() == QMetaType::QString
                                 ? resource.toString()
                                 : QString::fromUtf8(resource.toByteArray());
        return ManualWindow::withoutAccessKeys(text);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        QTextBrowser::mouseMoveEvent(event);
        if (!pictureAt(event->position()).name().isEmpty())
            viewport()->setCursor(Qt::PointingHandCursor);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QTextImageFormat picture = pictureAt(event->position());
        if (event->button() == Qt::LeftButton && !picture.name().isEmpty() && pictureClicked) {
            pictureClicked(picture.name(), picture.property(QTextFormat::ImageAltText).toString());
            event->accept();
            return;
        }
        QTextBrowser::mouseReleaseEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        if (resized)
            resized();
    }

private:
    // The picture under a point of the viewport, a null format where there is none.
    QTextImageFormat pictureAt(const QPointF& point) const {
        const QPointF inDocument =
            point + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        if (layout->imageAt(inDocument).isEmpty())
            return {};
        return layout->formatAt(inDocument).toImageFormat();
    }
};

} // namespace

ManualWindow::ManualWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_splitter(new QSplitter)
    , m_contents(new QListWidget) {
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(tr("qorzul Manual"));
    auto* text = new ManualText;
    text->pictureClicked = [this](const QString& name, const QString& caption) {
        showPicture(name, caption);
    };
    text->resized = [this] { fitPictures(); };
    m_text = text;
    m_contents->setObjectName(QStringLiteral("lstManualContents"));
    m_text->setObjectName(QStringLiteral("txtManual"));
    m_text->setOpenExternalLinks(true);
    m_splitter->addWidget(m_contents);
    m_splitter->addWidget(m_text);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({220, 680});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter);
    resize(900, 650);
    closedByKeys(*this);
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

QString ManualWindow::withoutAccessKeys(const QString& markdown) {
    // A quotation may go on over a line end, not past its paragraph.
    static const QRegularExpression quoted(QStringLiteral("\"(?:[^\"\\n]|\\n(?!\\n))*\""));
    static const QRegularExpression accessKey(QStringLiteral("&(&|(?=\\w))"));
    QString shown;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(markdown)) {
        shown += markdown.mid(done, match.capturedStart() - done);
        QString name = match.captured();
        // "&&" is one "&"; a lone "&" before a letter marks the access key.
        name.replace(accessKey, QStringLiteral("\\1"));
        shown += name;
        done = match.capturedEnd();
    }
    return shown + markdown.mid(done);
}

bool ManualWindow::load(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    m_folder = file.absolutePath();
    m_pictureSizes.clear();
    // The screenshots are found beside the manual.
    m_text->setSource(QUrl::fromLocalFile(file.absoluteFilePath()),
                      QTextDocument::MarkdownResource);
    m_text->document()->setUndoRedoEnabled(false);
    listHeadings();
    fitPictures();
    // The text takes the keys (Page Down reads on), and the manual opens at its start: the list
    // given the focus would choose its first heading and scroll past the title.
    m_text->setFocus();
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
        item->setToolTip(block.text());
    }
    // The list is as wide as its longest heading, so that none is cut; the text takes the rest.
    const int widest = m_contents->sizeHintForColumn(0) + kContentsSlack;
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (widest > sizes.value(0) && total > widest)
        m_splitter->setSizes({widest, total - widest});
}

QSize ManualWindow::pictureSize(const QString& name) {
    const auto known = m_pictureSizes.constFind(name);
    if (known != m_pictureSizes.cend())
        return *known;
    const QSize size = QImageReader(QDir(m_folder).filePath(name)).size();
    m_pictureSizes.insert(name, size);
    return size;
}

void ManualWindow::fitPictures() {
    QTextDocument* document = m_text->document();
    const int room =
        m_text->viewport()->width() - 2 * int(document->documentMargin()) - kPictureSlack;
    if (room <= 0 || m_folder.isEmpty())
        return;
    struct Picture {
        int at = 0;
        int length = 0;
        QTextImageFormat format;
    };
    std::vector<Picture> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextFragment piece = it.fragment(); piece.charFormat().isImageFormat())
                pictures.push_back(
                    {piece.position(), piece.length(), piece.charFormat().toImageFormat()});
    for (Picture& picture : pictures) {
        const QSize natural = pictureSize(picture.format.name());
        if (natural.isEmpty())
            continue;
        const int width = std::min(natural.width(), room);
        picture.format.setWidth(width);
        picture.format.setHeight(double(natural.height()) * width / natural.width());
        picture.format.setToolTip(tr("Click to see the picture at its full size."));
        QTextCursor cursor(document);
        cursor.setPosition(picture.at);
        cursor.setPosition(picture.at + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

void ManualWindow::showPicture(const QString& name, const QString& caption) {
    if (!m_picture) {
        m_picture = new QWidget(this, Qt::Window);
        m_picture->setObjectName(QStringLiteral("frmManualPicture"));
        m_pictureArea = new QScrollArea;
        m_pictureShown = new QLabel;
        m_pictureShown->setObjectName(QStringLiteral("lblManualPicture"));
        m_pictureArea->setWidget(m_pictureShown);
        auto* layout = new QVBoxLayout(m_picture);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_pictureArea);
        closedByKeys(*m_picture);
    }
    const QPixmap pixmap(QDir(m_folder).filePath(name));
    m_pictureShown->setPixmap(pixmap);
    m_pictureShown->resize(pixmap.size());
    //: The window of a picture of the manual: %1 is its caption, or its file's name.
    m_picture->setWindowTitle(
        tr("qorzul Manual: %1").arg(caption.isEmpty() ? QFileInfo(name).fileName() : caption));
    QSize size = pixmap.size() + QSize(2, 2) * m_pictureArea->frameWidth();
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableSize() * kPictureScreenShare);
    m_picture->resize(size);
    m_picture->show();
    m_picture->raise();
    m_picture->activateWindow();
}

} // namespace qorzul
