#pragma once

#include <QObject>
#include <QStringList>

namespace qorzul {

// Presses the program's own controls in order, as a person would, so that a test can drive the
// real binary on the offscreen platform (QORZUL_UI_SCRIPT set). Steps, separated by ';':
//   pick:N          picks entry N of the port list (cmbSelect), opening that port
//   click:NAME      clicks the button NAME (cmdOK, cmdExit, chkPrnLog, ...)
//   trigger:NAME    triggers the menu item NAME (mnuComPort, mnuExit, ...)
// It reaches nothing a person could not reach with the mouse. A step naming no control ends
// the program with status 3, so a mistyped script cannot pass for a program that ends.
class UiScript : public QObject {
public:
    explicit UiScript(const QString& script);

private:
    void runNext();
    bool run(const QString& step);

    QStringList m_steps;
};

} // namespace qorzul
