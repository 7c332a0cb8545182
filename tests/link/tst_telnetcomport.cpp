// The Telnet side of an RFC 2217 port: the bytes the program sends, and the server's stream taken
// apart into the unit's bytes and the server's commands, wherever the network splits it.
#include "link/TelnetComPort.h"

#include <QTest>

using namespace qorzul;
using Bytes = TelnetComPort::Bytes;

Q_DECLARE_METATYPE(Bytes)

namespace {

constexpr std::uint8_t IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, SE = 240,
                       NOP = 241, GA = 249, COM = 44, BIN = 0, SGA = 3, ECHO_ = 1, TTYPE = 24;

// The server's answer to one Com Port Control command.
Bytes answer(std::uint8_t command, const Bytes& value) {
    // Built byte by byte: GCC 12 at -O3 takes a range insert here for an overflow.
    Bytes out{IAC, SB, COM, std::uint8_t(command + 100)};
    for (std::uint8_t byte : value)
        out.push_back(byte);
    out.push_back(IAC);
    out.push_back(SE);
    return out;
}

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

const Bytes kAgreed = {IAC, DO, COM, IAC, DO, BIN, IAC, WILL, BIN};
const Bytes kSetTo1200 = joined(
    {answer(1, {0, 0, 4, 0xB0}), answer(2, {8}), answer(3, {1}), answer(4, {1}), answer(5, {1})});

} // namespace

class TestTelnetComPort : public QObject {
    Q_OBJECT

private slots:
    void whatTheProgramSends() {
        QCOMPARE(TelnetComPort::dataByte(0xFF), (Bytes{IAC, IAC}));
        QCOMPARE(TelnetComPort::dataByte(13), (Bytes{13}));
        QCOMPARE(TelnetComPort::dataByte(0), (Bytes{0}));
        QCOMPARE(TelnetComPort::opening(), (Bytes{IAC, WILL, COM, IAC, WILL, BIN, IAC, DO, BIN}));
        const Bytes line = TelnetComPort::settingsCommands({1200, 'n', 8, 1});
        QCOMPARE(line, (Bytes{IAC, SB, COM, 1, 0, 0,   4,  0xB0, IAC, SE, //
                              IAC, SB, COM, 2, 8, IAC, SE,                //
                              IAC, SB, COM, 3, 1, IAC, SE,                //
                              IAC, SB, COM, 4, 1, IAC, SE,                //
                              IAC, SB, COM, 5, 1, IAC, SE}));
        // A 255 inside a command's value is doubled as in the data.
        const Bytes fast = TelnetComPort::settingsCommands({65535, 'e', 7, 2});
        QCOMPARE(Bytes(fast.begin(), fast.begin() + 12),
                 (Bytes{IAC, SB, COM, 1, 0, 0, IAC, IAC, IAC, IAC, IAC, SE}));
        QCOMPARE(Bytes(fast.begin() + 12, fast.end()),
                 (Bytes{IAC, SB, COM, 2, 7, IAC, SE, IAC, SB, COM, 3, 3, IAC, SE, //
                        IAC, SB, COM, 4, 2, IAC, SE, IAC, SB, COM, 5, 1, IAC, SE}));
    }

    void serverStreamTakenApart_data() {
        QTest::addColumn<Bytes>("stream");
        QTest::addColumn<Bytes>("data");    // what reaches the reply buffer
        QTest::addColumn<Bytes>("replies"); // what the program answers
        QTest::addColumn<int>("comPort");   // -1 not said, 0 refused, 1 agreed

        QTest::newRow("plain bytes")
            << Bytes{0x52, 13, 0, 0xFE, 2} << Bytes{0x52, 13, 0, 0xFE, 2} << Bytes{} << -1;
        QTest::newRow("doubled 255 is one data byte")
            << Bytes{1, IAC, IAC, 2, IAC, IAC, IAC, IAC} << Bytes{1, 0xFF, 2, 0xFF, 0xFF} << Bytes{}
            << -1;
        QTest::newRow("agreement among data, answered by nothing")
            << joined({{7}, kAgreed, {8}, kSetTo1200, {9}}) << Bytes{7, 8, 9} << Bytes{} << 1;
        QTest::newRow("Com Port Control refused")
            << Bytes{IAC, DONT, COM, IAC, WONT, BIN} << Bytes{} << Bytes{} << 0;
        QTest::newRow("options the program does not do are refused once")
            << Bytes{IAC, WILL, ECHO_, IAC, DO, TTYPE, 5, IAC, WILL, SGA} << Bytes{5}
            << Bytes{IAC, DONT, ECHO_, IAC, WONT, TTYPE, IAC, DO, SGA} << -1;
        QTest::newRow("binary switched off after it was on")
            << joined({kAgreed, {IAC, DONT, BIN}}) << Bytes{} << Bytes{IAC, WONT, BIN} << 1;
        QTest::newRow("notices with a doubled 255 inside carry no data")
            << joined({{1},
                       {IAC, SB, COM, 107, IAC, IAC, IAC, SE},
                       {2}, //
                       {IAC, SB, COM, 106, 0x60, IAC, SE},
                       {IAC, SB, COM, 100, 's', 'e', 'r', IAC, SE},
                       {3}})
            << Bytes{1, 2, 3} << Bytes{} << -1;
        QTest::newRow("no-operation and go-ahead dropped")
            << Bytes{4, IAC, NOP, 5, IAC, GA, 6} << Bytes{4, 5, 6} << Bytes{} << -1;
        QTest::newRow("a command left unended does not swallow the data after it")
            << Bytes{IAC, SB, COM, 106, 1, IAC, WILL, SGA, 9} << Bytes{9} << Bytes{IAC, DO, SGA}
            << -1;
    }

    // Split at every point into two pieces, the result is the same as in one piece.
    void serverStreamTakenApart() {
        QFETCH(Bytes, stream);
        QFETCH(Bytes, data);
        QFETCH(Bytes, replies);
        QFETCH(int, comPort);
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            TelnetComPort telnet;
            Bytes received;
            telnet.receive(Bytes(stream.begin(), stream.begin() + long(cut)), received);
            Bytes answered = telnet.takeReplies();
            telnet.receive(Bytes(stream.begin() + long(cut), stream.end()), received);
            const Bytes rest = telnet.takeReplies();
            answered.insert(answered.end(), rest.begin(), rest.end());
            const QByteArray where = "cut at " + QByteArray::number(qulonglong(cut));
            QVERIFY2(received == data, where);
            QVERIFY2(answered == replies, where);
            const int said = telnet.comPortAgreed() ? int(*telnet.comPortAgreed()) : -1;
            QVERIFY2(said == comPort, where);
        }
    }

    void answersCheckedAgainstWhatWasAsked_data() {
        QTest::addColumn<Bytes>("answers");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("difference");
        QTest::newRow("as asked") << kSetTo1200 << true << "";
        QTest::newRow("only the speed so far") << answer(1, {0, 0, 4, 0xB0}) << false << "";
        QTest::newRow("another speed") << joined({answer(1, {0, 0, 0x25, 0x80}), answer(2, {8}),
                                                  answer(3, {1}), answer(4, {1}), answer(5, {1})})
                                       << true << "it set 9600 baud where 1200 baud was asked";
        QTest::newRow("7E2 and hardware flow")
            << joined({answer(1, {0, 0, 4, 0xB0}), answer(2, {7}), answer(3, {3}), answer(4, {2}),
                       answer(5, {3})})
            << true
            << "it set 7 data bits where 8 data bits was asked, it set even parity where no "
               "parity was asked, it set 2 stop bits where 1 stop bit was asked, it set flow "
               "control 3 where no flow control was asked";
    }
    void answersCheckedAgainstWhatWasAsked() {
        QFETCH(Bytes, answers);
        TelnetComPort telnet;
        Bytes data;
        telnet.receive(joined({kAgreed, answers}), data);
        QVERIFY(data.empty());
        QTEST(telnet.settingsAnswered(), "complete");
        QTEST(QString::fromStdString(telnet.settingsDifference({1200, 'n', 8, 1})), "difference");
        telnet.forgetSettings();
        QVERIFY(!telnet.settingsAnswered());
    }
};

QTEST_GUILESS_MAIN(TestTelnetComPort)
#include "tst_telnetcomport.moc"
