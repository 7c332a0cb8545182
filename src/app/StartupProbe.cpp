/*
 * Waits for two first paints through one event filter, put first on the mode dialog and, once that
 * has been answered, on the main window as well. A flag for each window lets its first paint act
 * and later ones pass, and the filter hands every event on, so painting goes ahead as usual.
 */
#include "app/StartupProbe.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/ModeDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace qorzul {

namespace {
void report(const char* moment) {
    std::printf("%s\n", moment);
    std::fflush(stdout);
}
} // namespace

StartupProbe::StartupProbe(Application& app)
    : m_app(app) {
    m_app.modeDialog().installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    ModeDialog& dialog = m_app.modeDialog();
    if (watched == &dialog && !m_modeShown) {
        m_modeShown = true;
        report("mode-shown");
        // Queued for the event loop, so the paint is finished before OK is pressed. The main
        // window is asked for only after the click.
        QTimer::singleShot(0, this, [this, &dialog] {
            dialog.findChild<QComboBox*>(QStringLiteral("cmbSelect"))->setCurrentIndex(0);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            m_app.mainWindow()->installEventFilter(this);
        });
    } else if (watched == m_app.mainWindow() && !m_mainShown) {
        m_mainShown = true;
        report("main-shown");
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qorzul
