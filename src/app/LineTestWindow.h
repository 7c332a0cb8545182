#pragma once

#include "image/ModeSettings.h"
#include "transfer/UnitCommand.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace qorzul {

class SerialLink;

// frmTestLine, "Test the Line": asks the unit at the System page's address once, over the port
// the Mode dialog opened, and shows in plain words what the line showed (a unit and how soon it
// answered, its model and video standard against the Mode dialog's, an echo, nothing with the
// likely causes, characters no unit sends, two units at one address), and on Linux what on the
// computer takes a serial adapter away. The test runs as a transfer does: the window paints, no
// input is taken and the System page's clock is held. The findings can be copied to send on.
class LineTestWindow : public QWidget {
    Q_OBJECT

public:
    struct Services {
        SerialLink& link;
        ModeSettings& mode;
        // The address the test asks: the System page's.
        std::function<UnitAddress()> address;
        // Holds the System page's clock while the test runs (true), and lets it go (false).
        std::function<void(bool held)> holdClock;
    };

    LineTestWindow(Services services, QWidget* parent);

    // Runs the test and shows what it found.
    void run();
    QString findings() const;

private:
    Services m_services;
    QLabel* m_heading = nullptr;
    QProgressBar* m_bar = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_again = nullptr;
    QPushButton* m_copy = nullptr;
};

} // namespace qorzul
