/*
 * Turns a connection kind, a host and a port into one address string, and such a string back into
 * the three fields. The constructor builds the widgets, connects the fields to update(), fills
 * them from the address it was given and then checks them once. Every later change runs update(),
 * which asks problem() for a reason to refuse; problem() tries address() as its last test. OK is
 * enabled just while that reason is empty, so an accepted dialog yields an address that
 * NetworkAddress::parse has taken.
 */
#include "app/NetworkPortDialog.h"

#include "link/NetworkAddress.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qorzul {

namespace {

// The kinds in the order of the list: the scheme each one writes.
const char* const kSchemes[] = {"tcp://", "rfc2217://"};
// The port device servers usually take for each kind (ser2net's examples), shown in the empty
// port field.
const char* const kUsualPorts[] = {"4001", "2217"};
// The highest number the 16-bit port field of TCP can hold; the validator, the check in problem()
// and its messages share it.
constexpr int kHighestPort = 65535;

// Text without the spaces around it. Only spaces: a tab or a line break pasted into the host is
// refused with the address, as on the command line.
QString withoutSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    // The bound on first matters for text of spaces alone: first has then reached end, this loop
    // does not run and the result is empty. For " ab " first stops at 1 and end at 3, so mid(1, 2)
    // gives "ab".
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

} // namespace

// A free function has no tr() of its own; borrowing the dialog's puts the text in that class's
// translation context.
QString networkBunchingNote() {
    return NetworkPortDialog::tr(
        "The program paces every byte 10 ms apart, but a slow or uneven network can bunch bytes "
        "before they reach the device server, and the unit may then miss some. Turn on "
        "\"Verify After Download\" (menu Communication) so that every write is read back and "
        "checked.");
}

NetworkPortDialog::NetworkPortDialog(QWidget* parent, const QString& typed)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmNetworkPort"));
    setWindowTitle(tr("Network Port"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("cmbNetKind"));
    // The order of the entries is fixed: index 0 and 1 pick the scheme in kSchemes and the usual
    // port in kUsualPorts, and fill() sets the same indexes.
    m_kind->addItem(tr("Raw TCP (line set to 1200 8N1 on the server)"));
    m_kind->addItem(tr("RFC 2217 (Telnet; the program sets 1200 8N1)"));
    m_host = new QLineEdit;
    m_host->setObjectName(QStringLiteral("txtNetHost"));
    m_host->setPlaceholderText(tr("devserver.example or 192.168.1.20"));
    m_port = new QLineEdit;
    m_port->setObjectName(QStringLiteral("txtNetPort"));
    // The validator restrains typing but lets unfinished input such as an empty field stand, so
    // problem() checks the number again.
    m_port->setValidator(new QIntValidator(1, kHighestPort, m_port));
    form->addRow(tr("Connection:"), m_kind);
    form->addRow(tr("Host:"), m_host);
    form->addRow(tr("Port:"), m_port);
    layout->addLayout(form);

    m_problem = new QLabel;
    m_problem->setObjectName(QStringLiteral("lblNetProblem"));
    m_problem->setWordWrap(true);
    layout->addWidget(m_problem);

    auto* note = new QLabel(networkBunchingNote());
    note->setObjectName(QStringLiteral("lblNetNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&OK"));
    m_ok->setObjectName(QStringLiteral("cmdNetOK"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"));
    cancel->setObjectName(QStringLiteral("cmdNetCancel"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Connected only now that all the widgets exist: update() uses the fields, the message label
    // and the OK button, and fill() below can already set it off.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &NetworkPortDialog::update);
    connect(m_host, &QLineEdit::textChanged, this, &NetworkPortDialog::update);
    connect(m_port, &QLineEdit::textChanged, this, &NetworkPortDialog::update);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    fill(typed);
    // When fill() changes no field, no signal has fired; this call then sets the placeholder, the
    // message and the state of OK.
    update();
}

// Text that does not parse leaves the fields as they were built: the first kind, with host and
// port empty.
void NetworkPortDialog::fill(const QString& typed) {
    Message error;
    const auto given = NetworkAddress::parse(typed.toStdString(), error);
    if (!given)
        return;
    m_kind->setCurrentIndex(given->kind == NetworkAddress::Kind::Rfc2217 ? 1 : 0);
    m_host->setText(QString::fromStdString(given->host));
    m_port->setText(QString::number(given->port));
}

// The fields are joined and then parsed, so the parser alone decides what a valid address is.
QString NetworkPortDialog::address() const {
    QString host = withoutSpaces(m_host->text());
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']'); // an IPv6 address
    const QString text = QString::fromLatin1(kSchemes[m_kind->currentIndex() == 1 ? 1 : 0]) + host +
                         QLatin1Char(':') + withoutSpaces(m_port->text());
    Message error;
    const auto parsed = NetworkAddress::parse(text.toStdString(), error);
    // Returns the parser's own spelling of the address, not the text as typed.
    return parsed ? QString::fromStdString(parsed->text()) : QString();
}

// The tests run from the plainest lack to the least specific, and the first that applies gives the
// message.
QString NetworkPortDialog::problem() const {
    const QString host = m_host->text().trimmed();
    const QString port = m_port->text().trimmed();
    if (host.isEmpty())
        return tr("Give the device server's host name or IP address.");
    if (port.isEmpty())
        return tr("Give the TCP port the device server listens on, 1 to %1.").arg(kHighestPort);
    // The flag tells text that is no number from a real value; 70000 converts well and is refused
    // by the range instead.
    bool number = false;
    const int value = port.toInt(&number);
    if (!number || value < 1 || value > kHighestPort)
        //: %1 is the highest port, %2 what was typed.
        return tr("The port is a number from 1 to %1, not %2.").arg(kHighestPort).arg(port);
    // The port has passed its own tests by now, so a refusal is put down to the host.
    if (address().isEmpty())
        return tr("\"%1\" is not a host name or an IP address.").arg(host);
    return {};
}

// Hides QWidget::update(): inside this class the plain name means this check of the fields, not a
// repaint.
void NetworkPortDialog::update() {
    m_port->setPlaceholderText(
        QString::fromLatin1(kUsualPorts[m_kind->currentIndex() == 1 ? 1 : 0]));
    const QString why = problem();
    m_ok->setEnabled(why.isEmpty());
    m_ok->setToolTip(why);
    m_problem->setText(why);
}

// Closing the dialog only hides it, so its fields can still be read after exec() returns.
QString NetworkPortDialog::ask(QWidget* parent, const QString& typed) {
    NetworkPortDialog dialog(parent, typed);
    return dialog.exec() == QDialog::Accepted ? dialog.address() : QString();
}

} // namespace qorzul
