#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qorzul {

// frmNetworkPort: asks for the address of a unit behind a serial device server: the kind of
// connection, the host and the TCP port. OK is offered once the address is complete; until then a
// line under the fields says what is missing or wrong.
class NetworkPortDialog : public QDialog {
    Q_OBJECT

public:
    // typed: the address given last, whose fields the dialog starts with (empty: none).
    explicit NetworkPortDialog(QWidget* parent = nullptr, const QString& typed = QString());

    // "rfc2217://HOST:PORT" or "tcp://HOST:PORT"; empty while the address is incomplete.
    QString address() const;

    // Shows the dialog, its fields holding typed, and returns the address given, empty when
    // cancelled.
    static QString ask(QWidget* parent, const QString& typed = QString());

private:
    void update();
    void fill(const QString& typed);
    // Why OK is not offered, empty when it is.
    QString problem() const;

    QComboBox* m_kind = nullptr;
    QLineEdit* m_host = nullptr;
    QLineEdit* m_port = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
};

// What the network can do to the paced bytes, for the dialog and the port list's tooltips.
QString networkBunchingNote();

} // namespace qorzul
