#include "AppHarness.h"
#include "FakeUnit.h"

#include "app/RecentFiles.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

using namespace qorzul;

namespace {

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A settings file that differs from the factory defaults in camera 1's title and one system byte.
ConfigImage otherImage() {
    ConfigImage other = factoryDefaultsImage("16VK", true, clockFieldsFrom(2030, 1, 2, 3, 4));
    other.CamData[0][4] = 'D';
    other.SysData[99] = 12;
    return other;
}

QString writeOther(AppHarness& h, const QString& name) {
    const QString path = h.path(name);
    writeText(path, QByteArray::fromStdString(settingsText(otherImage())));
    return path;
}

// A settings file whose line 3 holds 256.
QString writeMalformed(AppHarness& h, const QString& name) {
    const QString path = h.path(name);
    QList<QByteArray> lines = QByteArray::fromStdString(settingsText(otherImage())).split('\n');
    lines[2] = " 256 \r";
    writeText(path, lines.join('\n'));
    return path;
}

// Drops the files on the window as a file manager does: enter, then drop.
bool drop(QWidget* window, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint centre = window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &dropped);
    return dropped.isAccepted();
}

QStringList recentFiles(MainWindow* window) {
    QStringList paths;
    auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuRecent"));
    for (QAction* action : menu->actions())
        paths.append(action->statusTip() + QLatin1Char('/') + action->text().section(' ', 1));
    return paths;
}

// The line the last save, open or transfer left in its field of the status bar.
QString lastResult(MainWindow* window) {
    return window->findChild<QLabel*>(QStringLiteral("lblLastResult"))->text();
}

QAction* recentItem(MainWindow* window, int index) {
    return window->findChild<QMenu*>(QStringLiteral("mnuRecent"))->actions().value(index);
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    // `qorzul FILE`: after the Mode dialog's OK the file opens as "&Open" opens it; one that
    // cannot be opened leaves the factory settings and the Warning says why.
    void fileFromTheCommandLine_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // empty: no message
        QTest::newRow("good") << "good"
                              << "";
        QTest::newRow("malformed") << "malformed"
                                   << "Line 3";
        QTest::newRow("missing") << "missing"
                                 << "missing.txt";
    }
    void fileFromTheCommandLine() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        AppHarness h;
        const QString name = kind == QStringLiteral("good")        ? writeOther(h, "site.txt")
                             : kind == QStringLiteral("malformed") ? writeMalformed(h, "site.txt")
                                                                   : h.path("missing.txt");
        h.app.openOnStart(name);
        QVERIFY(h.app.mainWindow() == nullptr); // nothing before the Mode dialog's OK
        MainWindow* window = h.startWith(0);
        const ConfigImage factory =
            factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
        if (message.isEmpty()) {
            QVERIFY(h.prompts.asked.empty());
            QVERIFY(window->image().sameTables(otherImage()));
            QCOMPARE(window->CurrentFileName(), name);
            QVERIFY(h.find<QLineEdit>(QStringLiteral("txtEditTitle"))->text().startsWith('D'));
        } else {
            QCOMPARE(h.prompts.asked.size(), std::size_t(1));
            QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
            QVERIFY2(h.prompts.asked[0].text.contains(message),
                     qPrintable(h.prompts.asked[0].text));
            QCOMPARE(window->image().CamData, factory.CamData);
            QCOMPARE(window->image().SysData[99], factory.SysData[99]);
            QVERIFY(window->CurrentFileName().isEmpty());
        }
        // A later OK of the Mode dialog opens nothing again.
        window->image().SetSysData(42, 14);
        h.startWith(0);
        QCOMPARE(window->image().SysData[14], Byte(42));
    }

    // A drop opens the file as "&Open" does: unsaved changes are replaced without a question,
    // as "&Open" replaces them, and a bad file is refused with its line.
    void dropOpensAsOpenDoes() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->image().SetSysData(42, 14);
        QVERIFY(window->image().bDataChanged);
        const QString good = writeOther(h, "dropped.txt");
        QVERIFY(drop(window, {good}));
        QVERIFY(h.prompts.asked.empty());
        QVERIFY(window->image().sameTables(otherImage()));
        QCOMPARE(window->CurrentFileName(), good);
        QVERIFY(h.find<QLineEdit>(QStringLiteral("txtEditTitle"))->text().startsWith('D'));

        const ConfigImage before = window->image();
        QVERIFY(drop(window, {writeMalformed(h, "bad.txt")}));
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QVERIFY(h.prompts.asked[0].text.contains(QStringLiteral("Line 3")));
        QVERIFY(window->image().sameTables(before));
        QCOMPARE(window->CurrentFileName(), good);

        // Several files or a folder are not taken: which one would be meant?
        QVERIFY(!drop(window, {good, good}));
        QVERIFY(!drop(window, {h.dir.path()}));
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
    }

    // While "&Download" writes, the image is the write's: a file dropped then is not taken and
    // nothing is asked; once the write has ended the same drop opens the file.
    void dropDuringAWriteIsRefused() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const ConfigImage before = window->image();
        const QString file = writeOther(h, "dropped.txt");
        int frames = 0;
        bool takenMidWrite = false;
        h.ports[1].onFrame([&](const Bytes&) {
            if (++frames == 3)
                takenMidWrite = drop(window, {file});
        });

        window->findChild<QAction*>(QStringLiteral("mnuUpload"))->trigger();

        QVERIFY(frames > 3);
        QVERIFY(!takenMidWrite);
        QVERIFY(h.prompts.asked.empty());
        QVERIFY(window->image().sameTables(before));
        QVERIFY(window->CurrentFileName().isEmpty());
        QVERIFY(drop(window, {file}));
        QVERIFY(window->image().sameTables(otherImage()));
        QCOMPARE(window->CurrentFileName(), file);
    }

    void recentFilesListOrderAndLimit() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuRecent"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Recent &Files"));
        QVERIFY(!menu->menuAction()->isEnabled()); // nothing yet
        // Its place: after "&Export PDF...", before the separator above "E&xit".
        const QList<QAction*> file =
            window->findChild<QMenu*>(QStringLiteral("mnuFile"))->actions();
        const auto at = [&](const char* name) {
            for (int i = 0; i < file.size(); ++i)
                if (file[i]->objectName() == QLatin1String(name))
                    return i;
            return -1;
        };
        const int recent = int(file.indexOf(menu->menuAction()));
        QCOMPARE(recent, at("mnuExportPdf") + 1);
        QCOMPARE(recent + 1, at("mnuFileLine"));

        // Opened and saved files, newest first; opening one again moves it to the top.
        QStringList expected;
        for (int i = 0; i < 10; ++i) {
            const QString name = writeOther(h, QStringLiteral("site%1.txt").arg(i));
            h.prompts.openNames.push_back(name);
            window->OpenSettingsFile();
            expected.prepend(name);
        }
        h.prompts.openNames.push_back(h.path("site3.txt"));
        window->OpenSettingsFile();
        expected.removeAll(h.path("site3.txt"));
        expected.prepend(h.path("site3.txt"));
        h.prompts.saveNames.push_back(h.path("saved.txt"));
        QVERIFY(window->SaveSettingsFileAs());
        expected.prepend(h.path("saved.txt"));
        QCOMPARE(recentFiles(window), expected.mid(0, RecentFiles::kMaxFiles));
        QCOMPARE(recentItem(window, 0)->text(), QStringLiteral("&1 saved.txt"));
        QCOMPARE(recentItem(window, 0)->statusTip(), QDir::toNativeSeparators(h.dir.path()));
        // A file that failed to open or save is not listed.
        h.prompts.openNames.push_back(writeMalformed(h, "bad.txt"));
        window->OpenSettingsFile();
        QCOMPARE(recentFiles(window).first(), h.path("saved.txt"));

        // Remembered: the next run lists the same files.
        const std::unique_ptr<Application> next = h.nextRun();
        QCOMPARE(recentFiles(AppHarness::startRun(*next, 1)), expected.mid(0, 8));
    }

    void recentFileOpensOrIsTakenOffWhenGone() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QString kept = writeOther(h, "kept.txt");
        h.prompts.saveNames = {h.path("gone.txt"), kept};
        QVERIFY(window->SaveSettingsFileAs());
        QVERIFY(window->SaveSettingsFileAs()); // kept.txt, now with the factory settings
        writeOther(h, "kept.txt");
        QVERIFY(QFile::remove(h.path("gone.txt")));
        QCOMPARE(recentFiles(window), (QStringList{kept, h.path("gone.txt")}));

        recentItem(window, 1)->trigger();
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        QVERIFY2(h.prompts.asked[0].text.contains(QDir::toNativeSeparators(h.path("gone.txt"))) &&
                     h.prompts.asked[0].text.contains(QStringLiteral("no longer there")),
                 qPrintable(h.prompts.asked[0].text));
        QCOMPARE(recentFiles(window), QStringList{kept});

        window->image().SetSysData(42, 14);
        recentItem(window, 0)->trigger();
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QVERIFY(window->image().sameTables(otherImage()));
        QCOMPARE(window->CurrentFileName(), kept);
    }

    // The window's title names what is open (the file, the unit read, or the factory settings)
    // and carries the desktop's mark of unsaved changes; a save, an open and a read each leave
    // their line in the status bar.
    void titleAndStatusLineFollowTheDocument() {
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = h.startWith(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto item = [&](const char* name) {
            return window->findChild<QAction*>(QString::fromLatin1(name));
        };
        // The title as the desktop shows it: the mark is a star after the name.
        const auto shownTitle = [&] {
            QCoreApplication::processEvents();
            return window->windowHandle()->title();
        };
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("factory settings[*] - QOR Upload/Download"));
        QCOMPARE(shownTitle(), QStringLiteral("factory settings - QOR Upload/Download"));
        QCOMPARE(lastResult(window), QString());

        QTest::keyClick(h.find<QComboBox>(QStringLiteral("cmbLanguage")), Qt::Key_Down);
        QCOMPARE(shownTitle(), QStringLiteral("factory settings* - QOR Upload/Download"));
        QVERIFY(window->isWindowModified());

        h.prompts.saveNames.push_back(h.path(QStringLiteral("site-b.txt")));
        item("mnuSaveAs")->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("site-b.txt - QOR Upload/Download"));
        QCOMPARE(lastResult(window), QStringLiteral("Saved site-b.txt"));
        item("mnuUndo")->trigger(); // back before the save: unsaved again
        QCOMPARE(shownTitle(), QStringLiteral("site-b.txt* - QOR Upload/Download"));
        item("mnuRedo")->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("site-b.txt - QOR Upload/Download"));

        h.prompts.openNames.push_back(writeOther(h, QStringLiteral("site-a.txt")));
        item("mnuOpen")->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("site-a.txt - QOR Upload/Download"));
        QCOMPARE(lastResult(window), QStringLiteral("Opened site-a.txt"));

        unit.attach(h.ports[1]);
        h.prompts.answers.push_back(Prompts::Answer::Yes);
        item("mnuDownload")->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("unit 000 over Com1 - QOR Upload/Download"));
        QCOMPARE(lastResult(window), QStringLiteral("Read unit 000 over Com1 at 23:05 in 49 s"));
        QVERIFY(h.prompts.asked.size() == 1); // the model question only
    }

    // The last line stays in a field of its own: a status tip shown meanwhile does not cover it.
    void theLastLineStaysUnderStatusTips() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        h.prompts.saveNames.push_back(h.path(QStringLiteral("site-b.txt")));
        window->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger();
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuComm"));
        window->menuBar()->setActiveAction(menu->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QPoint at =
            menu->actionGeometry(window->findChild<QAction*>(QStringLiteral("mnuQuickRead")))
                .center();
        // A menu takes the pointer's moves as a hover once it has moved a little.
        for (int step = 8; step >= 0; --step)
            QTest::mouseMove(menu, at + QPoint(step, 0));
        QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Upload and")));
        auto* field = window->findChild<QLabel*>(QStringLiteral("lblLastResult"));
        QVERIFY(field);
        QVERIFY(field->isVisible());
        QCOMPARE(field->text(), QStringLiteral("Saved site-b.txt"));
        menu->hide();
    }

    // The main window's and the remote keyboard's size and place come back in the next run,
    // on a visible screen.
    void windowPlacesAreRemembered() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
        QWidget* remote = window->remoteKeyboard();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect mainPlace(screen.topLeft() + QPoint(40, 30), QSize(700, 520));
        const QRect remotePlace(screen.topLeft() + QPoint(50, 60),
                                remote->sizeHint() + QSize(16, 12));
        window->setGeometry(mainPlace);
        remote->setGeometry(remotePlace);
        QVERIFY(AppHarness::programEnds(
            [&] { window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger(); }));

        const std::unique_ptr<Application> next = h.nextRun();
        MainWindow* again = AppHarness::startRun(*next, 0);
        QCOMPARE(again->geometry(), mainPlace);
        again->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
        QCOMPARE(again->remoteKeyboard()->geometry(), remotePlace);

        // A place off every screen (a monitor since unplugged) comes back on the screen.
        again->move(screen.right() + 2000, screen.bottom() + 2000);
        QVERIFY(!screen.contains(again->geometry().topLeft()));
        again->remoteKeyboard()->close(); // its place is kept as it goes
        again->keepWindowPlaces();
        const std::unique_ptr<Application> third = h.nextRun();
        MainWindow* shown = AppHarness::startRun(*third, 0);
        QVERIFY2(screen.contains(shown->geometry().topLeft()),
                 qPrintable(QStringLiteral("%1,%2").arg(shown->x()).arg(shown->y())));
        QCOMPARE(shown->size(), mainPlace.size());
    }

    // "Manual" shows the manual with its headings listed beside it, in one window; a manual
    // that is not there shows nothing and says nothing.
    void manualShowsTheManualWithItsContents() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        QAction* manual = window->findChild<QAction*>(QStringLiteral("mnuManual"));
        manual->trigger();
        manual->trigger();
        const QList<QWidget*> shown = window->findChildren<QWidget*>(QStringLiteral("frmManual"));
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0]->isVisible());
        QVERIFY(h.prompts.asked.empty());

        QFile text(ManualWindow::places().last());
        QVERIFY(text.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList headings;
        while (!text.atEnd()) {
            const QString line = QString::fromUtf8(text.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("## ")))
                headings.append(line.mid(3));
        }
        QVERIFY(headings.size() >= 8);
        auto* contents = shown[0]->findChild<QListWidget*>(QStringLiteral("lstManualContents"));
        QStringList listed;
        for (int i = 0; i < contents->count(); ++i)
            listed.append(contents->item(i)->text().trimmed());
        QCOMPARE(listed, headings);
        auto* browser = shown[0]->findChild<QTextBrowser*>(QStringLiteral("txtManual"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Mode dialog")));
        // Choosing the last heading shows its section.
        browser->verticalScrollBar()->setValue(0);
        contents->setCurrentRow(contents->count() - 1);
        QVERIFY(browser->verticalScrollBar()->value() > 0);
    }

    // The window reads as the program does: menu names without the mark of their access key,
    // headings listed whole, pictures as wide as the text at most and at full size on a click;
    // Escape and Ctrl+W close it and F1 opens it again.
    void manualReadsAsTheProgram() {
        AppHarness h;
        const QString folder = h.path(QStringLiteral("manual"));
        QVERIFY(QDir().mkpath(folder));
        QImage wide(1400, 200, QImage::Format_RGB32);
        wide.fill(Qt::darkBlue);
        QVERIFY(wide.save(folder + QStringLiteral("/wide.png")));
        QImage small(120, 60, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        QVERIFY(small.save(folder + QStringLiteral("/small.png")));
        writeText(folder + QStringLiteral("/manual.md"),
                  "# The manual\n\n"
                  "## A section whose title is longer than the list was at first\n\n"
                  "![A wide window](wide.png)\n\n"
                  "Choose \"&Upload\" in the \"&Communication\" menu, or \"Save &As\"; "
                  "\"Fish && Chips\" keeps one; `qorzul-sim --link /tmp/qor &` and a & b "
                  "are text, and so is \"Compare with a\n&File...\".\n\n"
                  "## Short\n\n![A small one](small.png)\n");
        h.manualPlaces = {folder + QStringLiteral("/manual.md")};
        MainWindow* window = h.startWith(0);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        auto* manual = window->findChild<QWidget*>(QStringLiteral("frmManual"));
        QVERIFY(manual && manual->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), manual);
        auto* browser = manual->findChild<QTextBrowser*>(QStringLiteral("txtManual"));
        // It opens at its start, the text taking the keys.
        QVERIFY(browser->hasFocus());
        QCOMPARE(browser->verticalScrollBar()->value(), 0);

        const QString text = browser->toPlainText();
        for (const char* shown :
             {"Choose \"Upload\" in the \"Communication\" menu, or \"Save As\";",
              "\"Fish & Chips\" keeps one;",
              "qorzul-sim --link /tmp/qor & and a & b are text, and so is \"Compare with a "
              "File...\"."})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);

        auto* contents = manual->findChild<QListWidget*>(QStringLiteral("lstManualContents"));
        for (int i = 0; i < contents->count(); ++i) {
            const QString heading = contents->item(i)->text();
            QVERIFY2(contents->fontMetrics().horizontalAdvance(heading) + 8 <=
                         contents->viewport()->width(),
                     qPrintable(heading));
        }

        // Each picture, by name: the width it is shown at, and where it stands.
        const auto pictures = [browser] {
            QHash<QString, std::pair<double, QRect>> found;
            QTextDocument* document = browser->document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().isImageFormat()) {
                        QTextCursor at(document);
                        at.setPosition(it.fragment().position());
                        const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                        found.insert(image.name(), {image.width(), browser->cursorRect(at)});
                    }
            return found;
        };
        QCOMPARE(pictures().size(), 2);
        const auto fits = [&] {
            QCoreApplication::processEvents();
            const int room = browser->viewport()->width();
            QVERIFY2(pictures()["wide.png"].first > 100 && pictures()["wide.png"].first <= room,
                     qPrintable(QString::number(pictures()["wide.png"].first)));
            QCOMPARE(pictures()["small.png"].first, 120.0); // never larger than it is
        };
        fits();
        manual->resize(700, 500);
        fits();
        QVERIFY(!browser->horizontalScrollBar()->isVisible());

        const auto [width, place] = pictures()["wide.png"];
        const QPoint middle(place.left() + int(width) / 2, place.top() + place.height() / 2);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, middle);
        auto* full = manual->findChild<QWidget*>(QStringLiteral("frmManualPicture"));
        QVERIFY(full && full->isVisible());
        QCOMPARE(full->windowTitle(), QStringLiteral("qorzul Manual: A wide window"));
        QCOMPARE(full->findChild<QLabel*>(QStringLiteral("lblManualPicture"))->pixmap().size(),
                 QSize(1400, 200));
        QTRY_COMPARE(QApplication::activeWindow(), full);
        QTest::keyClick(full, Qt::Key_Escape);
        QVERIFY(!full->isVisible());

        // The offscreen platform activates no other window by itself.
        manual->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), manual);
        QTest::keyClick(browser, Qt::Key_Escape);
        QVERIFY(!manual->isVisible());
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTest::keyClick(window, Qt::Key_F1);
        QVERIFY(manual->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), manual);
        QTest::keyClick(contents, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!manual->isVisible());
    }

    void missingManualShowsNothing() {
        AppHarness h;
        h.manualPlaces = {h.path("share/qorzul/manual/manual.md"), h.path("docs/manual.md")};
        MainWindow* window = h.startWith(0);
        window->findChild<QAction*>(QStringLiteral("mnuManual"))->trigger();
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("frmManual")) == nullptr);
        QVERIFY(h.prompts.asked.empty());
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
