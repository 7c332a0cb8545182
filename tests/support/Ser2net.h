#pragma once

// ser2net, the serial server Debian ships, run by a test on 127.0.0.1 with a configuration the
// test writes: each connection an accepter on a free port (raw TCP or Telnet with RFC 2217) and
// a connector on a simulator's terminal. Stopped when the object goes. Header only: the support
// library itself links no Qt.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace qorzul::test {

class Ser2net {
public:
    struct Connection {
        QString device;                           // the simulator's terminal
        bool rfc2217 = false;                     // Telnet with Com Port Control, else raw TCP
        QString line = QStringLiteral("1200n81"); // what ser2net sets when it opens the device
        int port = 0;                             // chosen by start()
        QString url() const {
            return QString(rfc2217 ? "rfc2217://127.0.0.1:%1" : "tcp://127.0.0.1:%1").arg(port);
        }
    };

    ~Ser2net() { stop(); }

    // The installed program, empty when there is none (scripts/setup.sh installs it).
    static QString program() {
        return QStandardPaths::findExecutable(
            QStringLiteral("ser2net"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
    }

    // A TCP port on 127.0.0.1 that nothing listens on now.
    static int freePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    // Writes the configuration into folder, which is its own (free ports for connections without
    // one) and starts ser2net in the foreground; returns the reason when it does not listen within
    // five seconds, empty once every accepter listens.
    QString start(const QString& folder, std::vector<Connection>& connections) {
        m_config = folder + QStringLiteral("/ser2net.yaml");
        QFile config(m_config);
        if (!config.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + m_config;
        int n = 0;
        for (Connection& c : connections) {
            if (c.port == 0)
                c.port = freePort();
            config.write(QStringLiteral("connection: &unit%1\n"
                                        "    accepter: %2tcp,127.0.0.1,%3\n"
                                        "    connector: serialdev,%4,%5,local\n")
                             .arg(n++)
                             .arg(c.rfc2217 ? QStringLiteral("telnet(rfc2217),") : QString())
                             .arg(c.port)
                             .arg(c.device, c.line)
                             .toUtf8());
        }
        config.close();
        m_connections = connections;
        m_folder = folder;
        return restart();
    }

    // Starts ser2net again on the configuration written last.
    QString restart() {
        if (program().isEmpty())
            return QStringLiteral("ser2net is not installed: run scripts/setup.sh");
        // -n: in the foreground, -u: no UUCP lock files, -P: its pid file in the test's folder.
        m_process.start(program(),
                        {QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-c"), m_config,
                         QStringLiteral("-P"), m_folder + QStringLiteral("/ser2net.pid")});
        if (!m_process.waitForStarted())
            return QStringLiteral("ser2net did not start: ") + m_process.errorString();
        for (int i = 0; i < 100; ++i) {
            if (allListening())
                return {};
            if (m_process.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        return QStringLiteral("ser2net does not listen: ") +
               QString::fromUtf8(m_process.readAllStandardError());
    }

    // Ends ser2net at once, as a server that crashes or loses power: its connections drop.
    void kill() {
        m_process.kill();
        m_process.waitForFinished();
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            kill();
    }

private:
    // Whether every accepter listens: its port in state LISTEN (0A) in /proc/net/tcp.
    bool allListening() const {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> rows = table.readAll().split('\n');
        for (const Connection& c : m_connections) {
            const QByteArray port =
                ":" + QByteArray::number(c.port, 16).toUpper().rightJustified(4, '0');
            const bool found =
                std::any_of(rows.begin(), rows.end(), [&port](const QByteArray& row) {
                    const QList<QByteArray> fields = row.simplified().split(' ');
                    return fields.size() > 3 && fields[1].endsWith(port) && fields[3] == "0A";
                });
            if (!found)
                return false;
        }
        return true;
    }

    QString m_config;
    QString m_folder;
    std::vector<Connection> m_connections;
    QProcess m_process;
};

} // namespace qorzul::test
