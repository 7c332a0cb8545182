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
        // Answered only when the option changes: two sides that each answer the other never
        // loop, and a server that repeats itself is not answered again.
        QTest::newRow("a refused request repeated is refused once")
            << Bytes{IAC, DO, TTYPE, IAC, WILL, ECHO_, IAC, DO, TTYPE, IAC, WILL, ECHO_, 7}
            << Bytes{7} << Bytes{IAC, WONT, TTYPE, IAC, DONT, ECHO_} << -1;
        QTest::newRow("a request for what is on already is not answered")
            << joined({kAgreed, {IAC, DO, BIN, IAC, WILL, BIN, IAC, DO, COM}}) << Bytes{} << Bytes{}
            << 1;
        QTest::newRow("off where it is off already is not answered")
            << Bytes{IAC, DONT, ECHO_, IAC, WONT, TTYPE, IAC, DO, TTYPE, IAC, DONT, TTYPE}
            << Bytes{} << Bytes{IAC, WONT, TTYPE} << -1;
        QTest::newRow("each change of an option answered, each repeat not")
            << joined({kAgreed, {IAC, DONT, BIN, IAC, DONT, BIN, IAC, DO, BIN, IAC, DO, BIN}})
            << Bytes{} << Bytes{IAC, WONT, BIN, IAC, WILL, BIN} << 1;
        QTest::newRow("Com Port Control taken back and given again")
            << joined({kAgreed, {IAC, DONT, COM, IAC, DO, COM}}) << Bytes{}
            << Bytes{IAC, WONT, COM, IAC, WILL, COM} << 1;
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
        QTest::newRow("answers without their values")
            << joined({answer(1, {0, 0, 4, 0xB0}), answer(2, {}), answer(3, {}), answer(4, {}),
                       answer(5, {})})
            << true
            << "it answered the data bits with nothing, it answered the parity with nothing, it "
               "answered the stop bits with nothing, it answered the flow control with nothing";
        QTest::newRow("speed with nothing, parity too long")
            << joined({answer(1, {}), answer(2, {8}), answer(3, {1, 1}), answer(4, {1}),
                       answer(5, {1})})
            << true
            << "it answered the speed with nothing, it answered the parity with 2 bytes where 1 "
               "is due";
        QTest::newRow("a short speed")
            << joined({answer(1, {4, 0xB0}), answer(2, {8}), answer(3, {1}), answer(4, {1}),
                       answer(5, {1})})
            << true << "it answered the speed with 2 bytes where 4 are due";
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
        QTEST(QString::fromStdString(telnet.settingsDifference({1200, 'n', 8, 1}).english()),
              "difference");
        telnet.forgetSettings();
        QVERIFY(!telnet.settingsAnswered());
    }

    // A subnegotiation is held up to its bound: the longest is taken, one byte more breaks the
    // stream, and what follows is taken no more however much of it comes.
    void subnegotiationsAreBounded_data() {
        QTest::addColumn<Bytes>("stream");
        QTest::addColumn<Bytes>("data");
        QTest::addColumn<QString>("fault");
        const std::size_t longest = TelnetComPort::kLongestSubnegotiation;
        // A signature: COM, its code, then text, filling the bound exactly.
        Bytes signature{IAC, SB, COM, 100};
        signature.insert(signature.end(), longest - 2, 's');
        const Bytes ended = joined({signature, {IAC, SE, 'A'}});
        Bytes over = signature;
        over.push_back('s');
        over.insert(over.end(), {IAC, SE, 'A'});
        // Doubled 255s are one byte each: the bound counts what the command holds.
        Bytes doubled{IAC, SB, COM, 100};
        for (std::size_t i = 0; i < longest - 2; ++i)
            doubled.insert(doubled.end(), {IAC, IAC});
        doubled.insert(doubled.end(), {IAC, SE, 'B'});
        Bytes endless{'C', IAC, SB, COM, 106};
        endless.insert(endless.end(), 16 << 20, 'x');
        endless.insert(endless.end(), {IAC, SE, 'D'});
        const QString broken =
            QStringLiteral("a Telnet subnegotiation that went on past %1 bytes").arg(longest);

        QTest::newRow("the longest signature") << ended << Bytes{'A'} << "";
        QTest::newRow("one byte longer") << over << Bytes{} << broken;
        QTest::newRow("the longest, of doubled 255s") << doubled << Bytes{'B'} << "";
        QTest::newRow("16 MiB without its end") << endless << Bytes{'C'} << broken;
    }
    void subnegotiationsAreBounded() {
        QFETCH(Bytes, stream);
        // In pieces as the socket hands them over.
        constexpr std::size_t kPiece = 65536;
        TelnetComPort telnet;
        Bytes data;
        for (std::size_t at = 0; at < stream.size(); at += kPiece)
            telnet.receive(Bytes(stream.begin() + long(at),
                                 stream.begin() + long(std::min(stream.size(), at + kPiece))),
                           data);
        QTEST(data, "data");
        QTEST(QString::fromStdString(telnet.fault().english()), "fault");
        QCOMPARE(telnet.takeReplies(), Bytes{});
    }

    // Every command over every option, a thousand times: after the first round, each round is
    // answered only where an option of the program changes, the same few answers every time.
    void anOptionStormIsAnsweredOnlyForChanges() {
        Bytes round;
        for (std::uint8_t command : {DO, WILL, DONT, WONT})
            for (int option = 0; option < 256; ++option)
                round.insert(round.end(), {IAC, command, std::uint8_t(option)});
        TelnetComPort telnet;
        Bytes data;
        telnet.receive(round, data);
        const Bytes first = telnet.takeReplies();
        // The first round: every option the program does not do refused once on each side (254
        // each), go-ahead suppression taken, then the four options that were on switched off.
        QCOMPARE(first.size(), std::size_t(3 * (254 + 254 + 1 + 4)));
        const Bytes changes = {IAC, WILL, BIN, IAC, WILL, COM, IAC, DO,   BIN, IAC, DO,   SGA,
                               IAC, WONT, BIN, IAC, WONT, COM, IAC, DONT, BIN, IAC, DONT, SGA};
        for (int i = 1; i < 1000; ++i) {
            telnet.receive(round, data);
            const Bytes replies = telnet.takeReplies();
            QVERIFY2(replies == changes, qPrintable(QStringLiteral("round %1").arg(i + 1)));
        }
        QVERIFY(data.empty());
        QCOMPARE(telnet.comPortAgreed(), std::optional<bool>(false));
    }
};

QTEST_GUILESS_MAIN(TestTelnetComPort)
#include "tst_telnetcomport.moc"
