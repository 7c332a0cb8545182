#include "app/InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWindow>

namespace qorzul {

InputBlocker::InputBlocker(QWidget* stopButton)
    : m_stopButton(stopButton) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::forStopButton(QObject* watched, QEvent* event) const {
    if (!m_stopButton || !watched)
        return false;
    if (watched == m_stopButton)
        return true;
    // Input comes to a window first, which hands it on to the widget under the pointer or the
    // one with the focus.
    const QWidget* window = m_stopButton->window();
    if (watched != static_cast<QObject*>(window->windowHandle()))
        return false;
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event))
        return window->childAt(mouse->position().toPoint()) == m_stopButton;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return QApplication::focusWidget() == m_stopButton;
    return false;
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (forStopButton(watched, event))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    // A file dropped meanwhile would replace the configuration under the transfer.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        event->ignore();
        return true;
    default:
        return false;
    }
}

} // namespace qorzul
