// The floor of the start-up benchmark: the least a Qt Widgets program does to show a small
// dialog and then a second window. It reports the same two moments as the program does when
// QORZUL_BENCH_STARTUP is set.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

// Reports the first paint of a widget on stdout, then runs next.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* widget, const char* label, std::function<void()> next)
        : m_label(label)
        , m_next(std::move(next)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::printf("%s\n", m_label);
            std::fflush(stdout);
            QTimer::singleShot(0, this, [this] { m_next(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const char* m_label;
    std::function<void()> m_next;
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Please Select Comport")));
    QWidget window;
    auto* windowLayout = new QVBoxLayout(&window);
    windowLayout->addWidget(new QLabel(QStringLiteral("Main window")));

    FirstPaint second(&window, "main-shown", [] { QApplication::quit(); });
    FirstPaint first(&dialog, "mode-shown", [&] {
        dialog.hide();
        window.show();
    });
    dialog.show();
    return app.exec();
}
