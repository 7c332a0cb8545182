#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qorzul {

// frmNetworkPort: asks for the address of a unit behind a serial device server: the kind of
// connection, the host and the TCP port. OK is offered once the address is complete.
class NetworkPortDialog : public QDialog {
    Q_OBJECT

public:
    explicit NetworkPortDialog(QWidget* parent = nullptr);

    // "rfc2217://HOST:PORT" or "tcp://HOST:PORT"; empty while the address is incomplete.
    QString address() const;

    // Shows the dialog and returns the address given, empty when cancelled.
    static QString ask(QWidget* parent);

private:
    void update();

    QComboBox* m_kind = nullptr;
    QLineEdit* m_host = nullptr;
    QLineEdit* m_port = nullptr;
    QPushButton* m_ok = nullptr;
};

// What the network can do to the paced bytes, for the dialog and the port list's tooltips.
QString networkBunchingNote();

} // namespace qorzul
