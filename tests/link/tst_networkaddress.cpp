// Network ports as the user writes them: parsed, written back the one way, refused with the form
// to use, and named in messages.
#include "link/NetworkAddress.h"
#include "link/PortNames.h"

#include <QTest>

#include <algorithm>

using namespace qorzul;

// Checks the text forms of a network port and the messages built from them. The slots whose names
// end in _data fill a table, and Qt Test runs the slot of the same name once for each row, so
// column names and types must agree between the two. Each test builds the addresses it needs
// itself, so no state passes between rows or tests and their order does not matter.
class TestNetworkAddress : public QObject {
    Q_OBJECT

private slots:
    // Accepted and refused texts share one table. A refused row still fills the last three
    // columns, but parse() returns before it compares them.
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // empty: refused
        QTest::addColumn<bool>("rfc2217");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");

        QTest::newRow("raw") << "tcp://devserver.example:4001"
                             << "tcp://devserver.example:4001" << false << "devserver.example"
                             << 4001;
        QTest::newRow("rfc2217") << "rfc2217://10.0.0.7:2217"
                                 << "rfc2217://10.0.0.7:2217" << true << "10.0.0.7" << 2217;
        // Only the scheme is lowered: the host keeps its capital H. Port 1 is also the lowest one
        // accepted.
        QTest::newRow("scheme in any case") << "RFC2217://Host:1"
                                            << "rfc2217://Host:1" << true << "Host" << 1;
        // One slash after the port is accepted and dropped from the written form. 65535 is the
        // highest port, and the refused rows for 0 and 65536 fix both ends of the range.
        QTest::newRow("trailing slash") << "tcp://h:65535/"
                                        << "tcp://h:65535" << false << "h" << 65535;
        // The brackets are not part of the host, which is kept as ::1, and text() has to put them
        // back.
        QTest::newRow("IPv6 in brackets") << "tcp://[::1]:4001"
                                          << "tcp://[::1]:4001" << false << "::1" << 4001;
        // There is no default port for either a missing or an empty one.
        QTest::newRow("no port") << "tcp://devserver"
                                 << "" << false << "" << 0;
        QTest::newRow("empty port") << "tcp://devserver:"
                                    << "" << false << "" << 0;
        QTest::newRow("port 0") << "tcp://devserver:0"
                                << "" << false << "" << 0;
        QTest::newRow("port too high") << "tcp://devserver:65536"
                                       << "" << false << "" << 0;
        // The whole port must be digits. A conversion that stops at the first letter would read 40
        // here and open the wrong port.
        QTest::newRow("port with letters") << "tcp://devserver:40o1"
                                           << "" << false << "" << 0;
        QTest::newRow("no host") << "rfc2217://:2217"
                                 << "" << false << "" << 0;
        // Without brackets, the colon before the port cannot be told from those inside the
        // address.
        QTest::newRow("IPv6 without brackets") << "tcp://::1:4001"
                                               << "" << false << "" << 0;
        QTest::newRow("a path after the port") << "tcp://h:4001/x"
                                               << "" << false << "" << 0;
        QTest::newRow("user part") << "tcp://me@h:4001"
                                   << "" << false << "" << 0;
        QTest::newRow("another scheme") << "telnet://h:23"
                                        << "" << false << "" << 0;
        QTest::newRow("udp") << "udp://10.0.0.7:4001"
                             << "" << false << "" << 0;
        // Control characters in the host are refused as a space is.
        QTest::newRow("line break in the host") << "tcp://unit\nx:4001"
                                                << "" << false << "" << 0;
        QTest::newRow("tab in the host") << "tcp://\tunit:4001"
                                         << "" << false << "" << 0;
        QTest::newRow("carriage return in the host") << "rfc2217://unit\r:2217"
                                                     << "" << false << "" << 0;
        QTest::newRow("escape in the host") << "rfc2217://unit\x1b[2J:2217"
                                            << "" << false << "" << 0;
        // 0x7F lies above the printable ASCII characters, so a test for codes below 0x20 alone
        // would let it through.
        QTest::newRow("delete in the host") << "tcp://un\x7fit:4001"
                                            << "" << false << "" << 0;
        QTest::newRow("escape in brackets") << "tcp://[::1\x1b]:4001"
                                            << "" << false << "" << 0;
    }

    // Runs each text through NetworkAddress::parse and parsePortArgument, so that the two cannot
    // drift apart on what they accept or how they write it.
    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        Message refusal;
        const auto address = NetworkAddress::parse(text.toStdString(), refusal);
        const std::string error = refusal.english();
        QCOMPARE(address.has_value(), !written.isEmpty());
        // parsePortArgument takes the same form and hands on the written one.
        const auto choice = parsePortArgument(text.toStdString());
        // In the check for raw control characters below, the cast to unsigned char matters where
        // char is signed: the bytes of a UTF-8 letter would otherwise be negative and count as
        // below 0x20.
        if (!address) {
            QVERIFY2(QString::fromStdString(error).contains("tcp://HOST:PORT or "
                                                            "rfc2217://HOST:PORT"),
                     error.c_str());
            // The text is shown, its control characters written out, never sent raw.
            QVERIFY2(std::none_of(error.begin(), error.end(),
                                  [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; }),
                     error.c_str());
            // The message holds the text as shownText gives it, so a line break in the host is
            // looked for as a backslash and an n.
            QVERIFY2(error.find(shownText(text.toStdString())) != std::string::npos, error.c_str());
            // Texts that isNetworkName does not claim are left unchecked here, since
            // parsePortArgument may read them as another kind of port.
            if (NetworkAddress::isNetworkName(text.toStdString()))
                QVERIFY(!choice);
            // Leaves before address is dereferenced below, as it is empty for a refused text.
            return;
        }
        QCOMPARE(QString::fromStdString(address->text()), written);
        QTEST(address->kind == NetworkAddress::Kind::Rfc2217, "rfc2217");
        QTEST(QString::fromStdString(address->host), "host");
        QTEST(address->port, "port");
        // QVERIFY returns from the test on failure, so the empty choice is never read below.
        QVERIFY(choice);
        // A network choice has port number 0 and carries the address in device, in its written
        // form rather than as typed.
        QCOMPARE(choice->port, 0);
        QCOMPARE(QString::fromStdString(choice->device), written);
    }

    // Control characters are written out where a message shows text the user gave.
    void controlCharactersAreShownWrittenOut() {
        // Line break, tab and carriage return get their letter, other control characters two hex
        // digits: byte 1 becomes \x01. Of an escape sequence only the escape byte changes, and [2J
        // stays. A backslash and é pass through as they are.
        QCOMPARE(shownText("a\nb\tc\rd\x1b[2J\x7f\x01 /dev/ttyUSB0 \\ é"),
                 std::string("a\\nb\\tc\\rd\\x1b[2J\\x7f\\x01 /dev/ttyUSB0 \\ é"));
    }

    // Names under .invalid are refused at once without asking a name server; others are not.
    void invalidNamesNeverResolve_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("never");
        QTest::newRow("under .invalid") << "unit.invalid" << true;
        // Neither case nor the dot that ends a fully qualified name may hide the ending.
        QTest::newRow("any case, final dot") << "Unit.INVALID." << true;
        QTest::newRow("invalid itself") << "invalid" << true;
        // Only the last label counts, so invalid at the front of a name does not match.
        QTest::newRow("ordinary name") << "invalid.example" << false;
        QTest::newRow("address") << "127.0.0.1" << false;
    }
    // The address is built directly, not parsed, with the same kind and port in each row, so the
    // host alone decides the result.
    void invalidNamesNeverResolve() {
        QFETCH(QString, host);
        const NetworkAddress address{NetworkAddress::Kind::Raw, host.toStdString(), 4001};
        QTEST(address.neverResolves(), "never");
    }

    // Each failure names the address and what to do, in words a user can act on.
    void messagesNameTheServer_data() {
        // The failure travels as an int and is cast back to NetworkFailure in
        // messagesNameTheServer().
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("piece");
        QTest::newRow("host not found")
            << int(NetworkFailure::HostNotFound)
            << "The host \"unit.example\" of rfc2217://unit.example:2217 was not found.";
        QTest::newRow("refused") << int(NetworkFailure::Refused)
                                 << "at unit.example:2217 refused the connection";
        QTest::newRow("no answer")
            << int(NetworkFailure::NoAnswer) << "No answer from unit.example:2217 within 5 seconds";
        QTest::newRow("closed") << int(NetworkFailure::Closed)
                                << "at unit.example:2217 closed the connection";
        QTest::newRow("no RFC 2217")
            << int(NetworkFailure::Rfc2217Refused) << "give the port as tcp://unit.example:2217";
        // The words after the colon are the detail that messagesNameTheServer() passes in, and the
        // message adds the full stop.
        QTest::newRow("settings refused")
            << int(NetworkFailure::SettingsRefused)
            << "did not take the line settings: it set 9600 baud where 1200 baud was asked.";
    }
    // The same detail goes in with each failure, though only the row for refused settings looks
    // for it. The other rows compare just a piece, so the wording around it may change.
    void messagesNameTheServer() {
        QFETCH(int, failure);
        QFETCH(QString, piece);
        const NetworkAddress address{NetworkAddress::Kind::Rfc2217, "unit.example", 2217};
        const QString message = QString::fromStdString(
            networkOpenMessage(address, NetworkFailure(failure),
                               std::string("it set 9600 baud where 1200 baud was asked"))
                .english());
        QVERIFY2(message.contains(piece), qPrintable(message));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestNetworkAddress)
#include "tst_networkaddress.moc"
