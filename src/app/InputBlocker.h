#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qorzul {

// While it exists, the application takes no mouse, keyboard or close input: a transfer runs to
// its end inside its menu command while the window still paints. Input is dropped, not queued,
// so a click during a transfer never starts a second one afterwards.
//
// A job that may be stopped between its steps names its one stop button, whose input alone still
// comes through.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget* stopButton = nullptr);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool forStopButton(QObject* watched, QEvent* event) const;

    QPointer<QWidget> m_stopButton;
};

} // namespace qorzul
