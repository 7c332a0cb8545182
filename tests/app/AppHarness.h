#pragma once

// The real program over a fake port, a virtual clock, a fixed PC clock and scripted dialogs.

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/ManualWindow.h"
#include "app/ModeDialog.h"
#include "app/Prompts.h"
#include "app/RemoteKeyboard.h"
#include "backups/Backups.h"
#include "pages/PageTestSupport.h"
#include "support/FakeSerialPort.h"
#include "support/PacedUnit.h"
#include "support/VirtualClock.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace qorzul {

// Answers every question from a script and records what was asked.
class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        QString title;
        QString text;
        Buttons buttons;
    };

    Answer ask(QWidget*, const QString& title, const QString& text, Buttons buttons) override {
        asked.push_back({title, text, buttons});
        if (answers.empty())
            return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const QString& filter) override {
        filters.push_back(filter);
        return next(openNames);
    }
    // The name as typed: a dialog that adds the suffix is not stood in for.
    QString saveFileName(QWidget*, const QString& filter, const QString&) override {
        filters.push_back(filter);
        ++saveDialogs;
        return next(saveNames);
    }
    QString networkPort(QWidget*) override {
        ++networkQuestions;
        return next(networkAddresses);
    }
    QString folderName(QWidget*) override { return next(folderNames); }

    std::deque<Answer> answers;
    std::deque<QString> openNames; // an empty name is a cancelled dialog
    std::deque<QString> saveNames;
    std::deque<QString> networkAddresses; // an empty address is a cancelled question
    std::deque<QString> folderNames;      // an empty name is a cancelled dialog
    int networkQuestions = 0;
    std::vector<Asked> asked;
    std::vector<QString> filters;
    int saveDialogs = 0;

private:
    static QString next(std::deque<QString>& names) {
        if (names.empty())
            return QString();
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

struct AppHarness {
    VirtualClock clock;
    FakePorts ports{clock};
    ScriptedPrompts prompts;
    test::SetClock pcClock; // Tuesday 5 March 2024, 23:05
    QTemporaryDir dir;
    Backups backups{dir.path() + QStringLiteral("/backups")};
    // Where "Manual" looks: the real places unless a test changes them.
    QStringList manualPlaces = ManualWindow::places();
    // The program's remembered options live in the test's own folder, fresh each time (set
    // before the program is made, as it reads them then).
    bool isolated = isolateOptions(dir.path());
    Application app{services()};

    AppHarness() { app.start(); }

    Application::Services services() {
        return {ports.factory(), clock, prompts, pcClock, backups, QtPortList::system(), [this] {
                    return manualPlaces;
                }};
    }

    // The next run of the program on the same remembered options, started and shown up to
    // the Mode dialog.
    std::unique_ptr<Application> nextRun() {
        auto run = std::make_unique<Application>(services());
        run->start();
        return run;
    }

    static bool isolateOptions(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        return true;
    }

    // Runs the event loop as the program's main() does, does `action` inside it, and tells
    // whether the loop ended with status 0, as the program would. A loop still running after
    // a grace period means the program stays open.
    static bool programEnds(const std::function<void()>& action) {
        QTimer::singleShot(0, action);
        QTimer stillOpen;
        stillOpen.setSingleShot(true);
        QObject::connect(&stillOpen, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stillOpen.start(std::chrono::milliseconds(300));
        return QCoreApplication::exec() == 0;
    }

    template <typename T> T* find(const QString& name) {
        if (T* found = app.modeDialog().findChild<T*>(name))
            return found;
        return app.mainWindow() ? app.mainWindow()->findChild<T*>(name) : nullptr;
    }

    // Picks a port (0..3, -1 none) and the three options, then presses OK.
    MainWindow* startWith(int portIndex, bool model16 = true, bool ntsc = true,
                          bool rev338 = true) {
        return startRun(app, portIndex, model16, ntsc, rev338);
    }

    static MainWindow* startRun(Application& run, int portIndex, bool model16 = true,
                                bool ntsc = true, bool rev338 = true) {
        ModeDialog& dialog = run.modeDialog();
        if (portIndex >= 0) {
            auto* ports = dialog.findChild<QComboBox*>(QStringLiteral("cmbSelect"));
            ports->setCurrentIndex(portIndex);
            emit ports->activated(portIndex);
        }
        dialog
            .findChild<QRadioButton*>(ntsc ? QStringLiteral("Option1") : QStringLiteral("Option2"))
            ->setChecked(true);
        dialog
            .findChild<QRadioButton*>(model16 ? QStringLiteral("Option3")
                                              : QStringLiteral("Option4"))
            ->setChecked(true);
        dialog
            .findChild<QRadioButton*>(rev338 ? QStringLiteral("Option5")
                                             : QStringLiteral("Option6"))
            ->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return run.mainWindow();
    }

    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

} // namespace qorzul
