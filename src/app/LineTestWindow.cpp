/*
 * Builds the window once and fills it anew on each run: the heading says what is tested, the bar
 * follows the test of the line, and the text box takes the finished report. A run goes straight
 * through on the calling thread, first the line, then the computer, with both parts writing to one
 * report that is translated and shown only at the end. The link and the mode settings are held by
 * reference, so they must outlive the window.
 */
#include "app/LineTestWindow.h"

#include "app/GuiClock.h"
#include "app/InputBlocker.h"
#include "link/SerialLink.h"
#include "text/qt/TranslatedText.h"
#include "transfer/LineTest.h"
#include "transfer/LineTestReport.h"
#include "transfer/TransferObserver.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qorzul {

namespace {

// The test's progress on the window's bar.
class BarObserver : public TransferObserver {
public:
    explicit BarObserver(QProgressBar& bar)
        : m_bar(bar) {}
    void progress(int value) override { m_bar.setValue(value); }

private:
    QProgressBar& m_bar;
};

// A port number above zero wins, so 3 reads as "Com3"; with zero or less the device name is shown
// instead.
QString portName(const ModeSettings& mode) {
    if (mode.PortNumber > 0)
        return QStringLiteral("Com%1").arg(mode.PortNumber);
    return QString::fromStdString(mode.PortDevice);
}

std::string addressText(const UnitAddress& address) {
    return std::string(address.begin(), address.end());
}

} // namespace

// Only builds the widgets; the port is left alone until run() is called, directly or through the
// Test Again button.
LineTestWindow::LineTestWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmTestLine"));
    setWindowTitle(tr("Test the Line"));
    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("lblTestLine"));
    m_heading->setWordWrap(true);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("prgTestLine"));
    m_bar->setAccessibleName(tr("Progress of the test"));
    m_bar->setRange(0, 100);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("txtFindings"));
    m_text->setAccessibleName(tr("What the test found"));
    m_text->setReadOnly(true);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    m_again = new QPushButton(tr("Test &Again"));
    m_again->setObjectName(QStringLiteral("cmdTestAgain"));
    m_copy = new QPushButton(tr("&Copy"));
    m_copy->setObjectName(QStringLiteral("cmdCopy"));
    m_copy->setToolTip(tr("Copy what the test found, to paste into a message"));
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    connect(m_again, &QPushButton::clicked, this, &LineTestWindow::run);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(findings()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_again);
    buttons->addWidget(m_copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_bar);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    resize(640, 360);
}

// The heading goes first, so a pasted copy says which port, address and settings the findings
// belong to.
QString LineTestWindow::findings() const {
    return m_heading->text() + QLatin1Char('\n') + m_text->toPlainText();
}

void LineTestWindow::run() {
    ModeSettings& mode = m_services.mode;
    // The address is written into the shared settings, not a copy, so it stays there after the
    // test.
    mode.UnitId = m_services.address();
    const std::string address = addressText(mode.UnitId);
    const bool modelKnown = !mode.ModelCode.empty();
    const QString standard = mode.IsNtsc ? QStringLiteral("NTSC") : QStringLiteral("PAL");
    if (modelKnown)
        //: %1 is the port, %2 the unit address, %3 the model ("9VK"), %4 the video standard.
        m_heading->setText(tr("%1, unit address %2; the Mode dialog gives QOR-%3, %4.")
                               .arg(portName(mode), QString::fromStdString(address),
                                    QString::fromStdString(mode.ModelCode), standard));
    else
        //: %1 is the port, %2 the unit address, %3 the video standard.
        m_heading->setText(tr("%1, unit address %2; the Mode dialog gives no model, %3.")
                               .arg(portName(mode), QString::fromStdString(address), standard));
    // Clears away the last run's findings; the new text is painted once events are handled, which
    // the paint scope below allows during the clock's waits.
    m_text->setPlainText(tr("Asking the unit..."));
    m_bar->setValue(0);

    LineTestReport report(portName(mode).toStdString(), address, LineTestReport::Audience::Window);
    {
        // As a transfer: the window paints and the bar moves, no input is taken (so no other
        // transfer starts on the port) and the System page's clock does not write the image.
        const InputBlocker blocker;
        // Made after the blocker and so destroyed before it: this scope's painting ends before
        // input is let in again.
        const GuiClock::PaintScope painting(m_services.link.clock());
        m_services.holdClock(true);
        BarObserver observer(*m_bar);
        LineTest::askUnit(m_services.link, mode, {mode.ModelCode, modelKnown, mode.IsNtsc, true},
                          observer, report);
        m_services.holdClock(false);
    }
    // Set here so that the bar ends full whatever value the test reported last.
    m_bar->setValue(100);
    // Runs with input accepted and the System page's clock released, and must come before the
    // report's text is read, since it adds to the same report.
    LineTest::checkComputer(mode.PortDevice, report);
    m_text->setPlainText(translated(report.text()));
}

} // namespace qorzul
