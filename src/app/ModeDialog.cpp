#include "app/ModeDialog.h"

#include "app/NetworkPortDialog.h"
#include "app/PortComboBox.h"
#include "app/ProgramOptions.h"
#include "app/RecentNetworkPorts.h"
#include "image/PageTexts.h"
#include "link/NetworkAddress.h"
#include "pages/PageBase.h"
#include "text/qt/TranslatedText.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qorzul {

namespace {

constexpr int kComEntries = 4;
// The device of a listed port, or the address of a network port, kept with its entry.
constexpr int kDeviceRole = Qt::UserRole;
// Set on the "Network Port..." entry, which stands for no port of its own.
constexpr int kAskRole = Qt::UserRole + 1;

// The port opened last, for the next run: the entry's text and its device (empty for
// Com1..Com4, which stand for whatever device they are on that run).
const QString kPortKey = QStringLiteral("mode/port");
const QString kPortDeviceKey = QStringLiteral("mode/portDevice");

// One captionless frame holding an option pair; the first option starts selected.
QRadioButton* addOptionPair(QVBoxLayout* into, const QString& name1, const QString& caption1,
                            const QString& name2, const QString& caption2) {
    auto* frame = new QGroupBox;
    auto* row = new QHBoxLayout(frame);
    auto* first = new QRadioButton(caption1);
    auto* second = new QRadioButton(caption2);
    first->setObjectName(name1);
    second->setObjectName(name2);
    auto* group = new QButtonGroup(frame);
    group->addButton(first);
    group->addButton(second);
    first->setChecked(true);
    row->addWidget(first);
    row->addWidget(second);
    into->addWidget(frame);
    return first;
}

} // namespace

ModeDialog::ModeDialog(ModeSettings& mode, Ports ports, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_mode(mode)
    , m_ports(std::move(ports)) {
    setObjectName(QStringLiteral("frmMode"));
    setWindowTitle(tr("Mode"));

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Please Select Comport"));
    label->setObjectName(QStringLiteral("Label"));
    layout->addWidget(label);

    m_cmbSelect = new PortComboBox;
    m_cmbSelect->setObjectName(QStringLiteral("cmbSelect"));
    for (int port = 1; port <= kComEntries; ++port) {
        m_cmbSelect->addItem(QStringLiteral("Com%1").arg(port));
        // An installer with a USB adapter sees here where ComN leads on this machine.
        //: %1 is the port's number, %2 the system's device, as "Com1 is /dev/ttyS0".
        m_cmbSelect->setItemData(
            port - 1, tr("Com%1 is %2").arg(port).arg(m_ports.deviceName(port)), Qt::ToolTipRole);
    }
    m_cmbSelect->setCurrentIndex(-1);
    label->setBuddy(m_cmbSelect);
    layout->addWidget(m_cmbSelect);
    auto* devices = new QLabel;
    devices->setObjectName(QStringLiteral("lblDevices"));
    QStringList lines;
    for (int port = 1; port <= kComEntries; ++port)
        //: %1 is the port's number, %2 the system's device, as "Com1 = /dev/ttyS0".
        lines << tr("Com%1 = %2").arg(port).arg(m_ports.deviceName(port));
    devices->setText(lines.join(QLatin1Char('\n')));
    // Grey through the palette: a style sheet, even on this one label, would bring the whole
    // style-sheet engine into the program's memory.
    QPalette grey = devices->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    devices->setPalette(grey);
    layout->addWidget(devices);

    auto* frame = new QGroupBox(tr("Mode"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QVBoxLayout(frame);
    m_ntsc =
        addOptionPair(options, QStringLiteral("Option1"), PageBase::text(texts::kVideoModes[0]),
                      QStringLiteral("Option2"), PageBase::text(texts::kVideoModes[1]));
    m_model16 =
        addOptionPair(options, QStringLiteral("Option3"), PageBase::text(texts::modelName(false)),
                      QStringLiteral("Option4"), PageBase::text(texts::modelName(true)));
    m_rev338 = addOptionPair(options, QStringLiteral("Option5"), tr("Rev 3.38"),
                             QStringLiteral("Option6"), tr("Rev 3.37"));
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("&OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* exit = new QPushButton(tr("E&xit"));
    exit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    offerRememberedPort();

    connect(m_cmbSelect, &PortComboBox::aboutToShowPopup, this, &ModeDialog::refreshPorts);
    connect(m_cmbSelect, &QComboBox::activated, this, &ModeDialog::portPicked);
    connect(ok, &QPushButton::clicked, this, &ModeDialog::okClicked);
    connect(exit, &QPushButton::clicked, this, &ModeDialog::exitProgram);
}

void ModeDialog::refreshPorts() {
    const int current = m_cmbSelect->currentIndex();
    const bool listedPortSelected =
        current >= kComEntries && !m_cmbSelect->itemData(current, kAskRole).toBool();
    const QString selectedDevice = m_cmbSelect->itemData(current, kDeviceRole).toString();
    const QString selectedText = m_cmbSelect->itemText(current);
    const QVariant selectedTip = m_cmbSelect->itemData(current, Qt::ToolTipRole);

    std::vector<std::string> comDevices;
    for (int port = 1; port <= kComEntries; ++port)
        comDevices.push_back(m_ports.deviceName(port).toStdString());
    while (m_cmbSelect->count() > kComEntries)
        m_cmbSelect->removeItem(kComEntries);
    for (const SystemPort& port : portsBeyond(m_ports.list(), comDevices)) {
        m_cmbSelect->addItem(QString::fromStdString(portLabel(port)),
                             QString::fromStdString(port.device));
        m_cmbSelect->setItemData(m_cmbSelect->count() - 1, translated(portDetails(port)),
                                 Qt::ToolTipRole);
    }
    // The port picked stays selected, even when the system no longer reports it or it has
    // left the network ports last used: it may still be the open one. A serial port stays
    // among the serial ports.
    const bool selectedGone =
        listedPortSelected && m_cmbSelect->findData(selectedDevice, kDeviceRole) < 0;
    const bool selectedNetwork = NetworkAddress::isNetworkName(selectedDevice.toStdString());
    const auto addSelected = [&] {
        m_cmbSelect->addItem(selectedText, selectedDevice);
        m_cmbSelect->setItemData(m_cmbSelect->count() - 1, selectedTip, Qt::ToolTipRole);
    };
    if (selectedGone && !selectedNetwork)
        addSelected();
    addNetworkEntries();
    if (!listedPortSelected)
        return;
    int index = m_cmbSelect->findData(selectedDevice, kDeviceRole);
    if (index < 0) {
        addSelected();
        index = m_cmbSelect->count() - 1;
    }
    m_cmbSelect->setCurrentIndex(index);
}

void ModeDialog::addNetworkEntries() {
    const QString note = networkBunchingNote();
    m_cmbSelect->addItem(tr("Network Port..."));
    const int ask = m_cmbSelect->count() - 1;
    m_cmbSelect->setItemData(ask, true, kAskRole);
    m_cmbSelect->setItemData(
        ask,
        tr("A unit behind a serial device server (ser2net, or a device server in TCP server mode): "
           "asks for its address and connects.") +
            QLatin1Char('\n') + note,
        Qt::ToolTipRole);
    for (const QString& address : RecentNetworkPorts().list()) {
        m_cmbSelect->addItem(address, address);
        m_cmbSelect->setItemData(m_cmbSelect->count() - 1, note, Qt::ToolTipRole);
    }
}

void ModeDialog::selectPicked() {
    int index = m_cmbSelect->findData(m_picked, kDeviceRole);
    if (index < 0 && !m_picked.isEmpty())
        index = m_cmbSelect->findText(m_picked);
    m_cmbSelect->setCurrentIndex(index);
}

QString ModeDialog::openNetworkPort(const QString& address) {
    const QString reason = m_ports.openDevice(address);
    if (reason.isEmpty()) {
        RecentNetworkPorts().remember(address);
        m_picked = address;
        m_offered = false;
        refreshPorts();
        selectPicked();
        rememberPort(m_cmbSelect->currentIndex());
    }
    return reason;
}

void ModeDialog::networkPortPicked() {
    const QString address = m_ports.askNetworkPort();
    // The question stands for no port: the list shows the port picked before until a connection
    // stands.
    selectPicked();
    if (address.isEmpty())
        return;
    if (const QString reason = openNetworkPort(address); !reason.isEmpty())
        emit portFailed(reason);
}

void ModeDialog::portPicked(int index) {
    if (index < 0)
        return;
    if (m_cmbSelect->itemData(index, kAskRole).toBool()) {
        networkPortPicked();
        return;
    }
    openEntry(index);
}

bool ModeDialog::openEntry(int index) {
    m_offered = false;
    const QString device = m_cmbSelect->itemData(index, kDeviceRole).toString();
    m_picked = index < kComEntries ? m_cmbSelect->itemText(index) : device;
    if (NetworkAddress::isNetworkName(device.toStdString())) {
        const QString reason = openNetworkPort(device);
        if (!reason.isEmpty())
            emit portFailed(reason);
        return reason.isEmpty();
    }
    const QString reason =
        index < kComEntries ? m_ports.openPort(index + 1) : m_ports.openDevice(device);
    if (!reason.isEmpty()) {
        emit portFailed(reason);
        return false;
    }
    rememberPort(index);
    return true;
}

void ModeDialog::rememberPort(int index) {
    if (index < 0)
        return;
    QSettings options = programOptions();
    options.setValue(kPortKey, m_cmbSelect->itemText(index));
    options.setValue(kPortDeviceKey, index < kComEntries
                                         ? QString()
                                         : m_cmbSelect->itemData(index, kDeviceRole).toString());
}

void ModeDialog::offerRememberedPort() {
    const QSettings options = programOptions();
    const QString text = options.value(kPortKey).toString();
    const QString device = options.value(kPortDeviceKey).toString();
    int index = -1;
    if (device.isEmpty()) {
        index = m_cmbSelect->findText(text);
    } else if (!text.isEmpty()) {
        // The system's ports are listed once the dialog is shown; until then the port stands in
        // the list by itself, as a port picked that the system no longer reports does.
        m_cmbSelect->addItem(text, device);
        index = m_cmbSelect->count() - 1;
    }
    m_cmbSelect->setCurrentIndex(index);
    m_offered = index >= 0;
    // A question for a network port that is cancelled shows this entry again.
    if (m_offered)
        m_picked = device.isEmpty() ? text : device;
}

void ModeDialog::okClicked() {
    m_mode.IsNtsc = m_ntsc->isChecked();
    m_mode.ModelCode = modelCode(!m_model16->isChecked());
    m_mode.FirmwareRevision = m_rev338->isChecked() ? "338" : "337";
    if (m_cmbSelect->currentIndex() < 0)
        return;
    // The last run's port opens now, as a pick opens it; one that does not open keeps the
    // dialog, with the Warning saying why.
    if (m_offered && !openEntry(m_cmbSelect->currentIndex()))
        return;
    emit showMainWindow();
    hide();
    // The dialog stays, with its choices, for the next "Setting"; its window and the picture
    // behind it do not: they are made again when the dialog is next shown.
    destroy();
}

void ModeDialog::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Asking the system for its ports reads much of /sys and takes longer than building the
    // dialog, so the list is taken just after the dialog is first on the screen; opening the list
    // takes it anew in any case.
    if (!m_portsListed) {
        m_portsListed = true;
        QTimer::singleShot(0, this, &ModeDialog::listPortsFirstTime);
    }
}

void ModeDialog::listPortsFirstTime() {
    // OK before the list was taken: it is taken when the dialog is next shown.
    if (!isVisible()) {
        m_portsListed = false;
        return;
    }
    refreshPorts();
    // The list is as wide as its longest entry when the dialog is first shown; the dialog takes
    // the size it would have had with these entries from the start.
    m_cmbSelect->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cmbSelect->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    adjustSize();
}

void ModeDialog::closeEvent(QCloseEvent* event) {
    // The close box is refused: the dialog leaves only through OK or Exit.
    event->ignore();
}

} // namespace qorzul
