#include "app/Application.h"

#include "app/MainWindow.h"
#include "app/ModeDialog.h"
#include "app/Prompts.h"
#include "link/PortNames.h"
#include "link/RecordingPort.h"
#include "text/qt/TranslatedText.h"

#include <QCoreApplication>

#include <utility>

namespace qorzul {

namespace {

// The dialog always opens a port at 1200 baud.
constexpr const char* kLineSpeed = "1200";

} // namespace

Application::Application(Services services)
    : m_services(std::move(services))
    , m_recorder(m_services.transferClock)
    , m_link(m_mode, RecordingPort::wrap(m_services.ports, m_recorder), m_services.transferClock) {
    ModeDialog::Ports ports{
        [this](int port) { return translated(m_link.OpenPort(port, kLineSpeed)); },
        [this](const QString& device) {
            return translated(m_link.openDevice(device.toStdString(), kLineSpeed));
        },
        [](int port) { return QString::fromStdString(comDeviceName(port)); },
        [this] { return m_services.portList.ports(); },
        [this] { return m_services.prompts.networkPort(m_modeDialog.get()); }};
    m_modeDialog = std::make_unique<ModeDialog>(m_mode, std::move(ports));
    connect(m_modeDialog.get(), &ModeDialog::portFailed, this, [this](const QString& reason) {
        m_services.prompts.warning(m_modeDialog.get(), reason);
    });
    connect(m_modeDialog.get(), &ModeDialog::showMainWindow, this, &Application::showMainWindow);
    connect(m_modeDialog.get(), &ModeDialog::exitProgram, this, &Application::exitFromModeDialog);
}

Application::~Application() = default;

void Application::start() {
    m_modeDialog->show();
}

void Application::exitFromModeDialog() {
    // The same question as the main window's ways out; Cancel, or a save that did not happen,
    // leaves the dialog open.
    if (m_mainWindow && !m_mainWindow->mayEnd())
        return;
    endProgram();
}

void Application::endProgram() {
    if (m_mainWindow)
        m_mainWindow->keepWindowPlaces();
    // exit(), not quit(): quit() first asks every window to close and gives up when one refuses,
    // and the mode dialog refuses its close box. Nothing is asked here: the ways out have asked
    // about unsaved changes already.
    QCoreApplication::exit(0);
}

void Application::showMainWindow() {
    if (!m_mainWindow) {
        m_mainWindow = std::make_unique<MainWindow>(MainWindow::Services{
            m_mode, m_link, m_services.prompts, m_services.pcClock, m_services.backups,
            *m_modeDialog, m_services.manualPlaces, m_recorder});
        connect(m_mainWindow.get(), &MainWindow::quitRequested, this, &Application::endProgram);
        m_mainWindow->Load();
    }
    m_mainWindow->show();
    m_mainWindow->raise();
    // Once, after the load: a file that cannot be opened leaves the factory settings.
    if (!m_startFile.isEmpty())
        m_mainWindow->openSettingsFileNamed(std::exchange(m_startFile, QString()));
}

} // namespace qorzul
