#pragma once

#include <QObject>

namespace qorzul {

// While it exists, the application takes no mouse, keyboard or close input: a transfer runs to
// its end inside its menu command while the window still paints. Input is dropped, not queued,
// so a click during a transfer never starts a second one afterwards.
class InputBlocker : public QObject {
public:
    InputBlocker();
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qorzul
