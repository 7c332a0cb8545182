#pragma once

#include <QObject>

namespace qorzul {

class Application;

// For the start-up benchmark only (QORZUL_BENCH_STARTUP set): reports on stdout when the mode
// dialog is first painted ("mode-shown"), presses OK with Com1 chosen but not opened, reports the
// main window's first paint ("main-shown") and ends the program.
class StartupProbe : public QObject {
public:
    explicit StartupProbe(Application& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Application& m_app;
    bool m_modeShown = false;
    bool m_mainShown = false;
};

} // namespace qorzul
