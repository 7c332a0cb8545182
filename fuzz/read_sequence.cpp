// The read of the whole configuration against a unit that answers anything: each request gets
// the next answer of the input, early, late, in two pieces with a silence between them, short, of
// any length or not at all. Each read, standard and quick, must end with success or a message
// naming the block, within its time, and every block in the image must be either the reply the
// read took whole or what was there before.
//
// Both reads meet the same answers, each timed from its own request. Where the unit keeps the
// count (each answer holds as many characters past the last position as every other, or is short
// or missing) and its first answer is whole within the wait, the quick read ends with the
// standard read's image or with a failure: never with another image.
#include "FuzzSupport.h"

#include "support/FakeSerialPort.h"
#include "support/MarkedImage.h"
#include "support/VirtualClock.h"
#include "transfer/ReadConfiguration.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

constexpr int kBlockCount = 18; // sixteen cameras, the tables, the system block
constexpr Byte kMarker = 0xA5;
constexpr Byte kPadding = 0xEE; // an answer's characters past the end of the input
constexpr int kMostPastLast = 40;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    Byte next() { return empty() ? 0 : m_data[m_at++]; }
    // count bytes, the ones past the end of the input padded.
    Bytes take(std::size_t count) {
        const std::size_t have = std::min(count, m_size - std::min(m_at, m_size));
        Bytes bytes(m_data + m_at, m_data + m_at + have);
        bytes.resize(count, kPadding);
        m_at += have;
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

std::size_t replyLength(int b) {
    return b < 16 ? 141 : b == 16 ? 248 : 109;
}

std::string blockName(int b) {
    return b < 16 ? "camera " + std::to_string(b + 1) : b == 16 ? "tables" : "system";
}

// One answer: its characters, each piece with the moment it arrives after the request.
struct Answer {
    struct Piece {
        Clock::Duration after;
        Bytes bytes;
    };
    std::vector<Piece> pieces;
    bool keepsCount = true; // as many past the last position as the unit's count, short or none
    Clock::Duration lastArrival{};
};

// An answer to block b from the input: a control byte (bit 7: silence; bit 6: in two pieces;
// bits 0..5: the delay in steps of 50 ms, up to 3.15 s, past the 2.5 s wait), a shape byte (below
// 0xC0: as long as the unit's count makes it; below 0xE0: 1 to 32 characters short of the last
// position; else any length, from two more bytes), for two pieces where the first ends (a share
// of the answer) and the silence after it (steps of 50 ms, up to 3.15 s), then the characters.
Answer answerFrom(Input& input, int b, std::size_t pastLast) {
    const Byte control = input.next();
    const Byte shape = input.next();
    Answer answer;
    std::size_t length = replyLength(b) + pastLast;
    if (shape >= 0xE0) {
        length = (input.next() | std::size_t(input.next()) << 8) % 600;
        answer.keepsCount = length == replyLength(b) + pastLast || length < replyLength(b);
    } else if (shape >= 0xC0) {
        length = replyLength(b) - 1 - (shape & 0x1F);
    }
    std::size_t split = length;
    Clock::Duration silence{};
    if (control & 0x40) {
        split = length * input.next() / 255;
        silence = (input.next() & 0x3F) * 50ms;
    }
    const Bytes bytes = input.take(length);
    if (control & 0x80)
        return answer;
    const Clock::Duration delay = (control & 0x3F) * 50ms;
    answer.pieces.push_back({delay, Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(split))});
    answer.pieces.push_back(
        {delay + silence, Bytes(bytes.begin() + std::ptrdiff_t(split), bytes.end())});
    answer.lastArrival = answer.pieces.back().bytes.empty() ? delay : delay + silence;
    return answer;
}

// What block b of the image becomes once `reply` (long enough) is copied in: positions from 1.
void copyBlock(int b, const Bytes& reply, ConfigImage& image) {
    const auto at = [&reply](int position) { return reply[std::size_t(position - 1)]; };
    if (b < 16) {
        for (int k = 0; k <= 23; ++k)
            image.CamData[b][k] = at(9 + k);
        for (int k = 26; k <= 133; ++k)
            image.CamData[b][k] = at(34 + k - 26);
    } else if (b == 16) {
        for (int i = 0; i < 16; ++i) {
            for (int t = 0; t < 4; ++t)
                image.SeqTable[t][i] = at(9 + 16 * t + i);
            for (int t = 0; t < 7; ++t)
                image.DispTable[t][i] = at(137 + 16 * t + i);
        }
    } else {
        for (int i = 0; i < 101; ++i)
            image.SysData[i] = at(9 + i);
    }
}

struct Read {
    TransferResult result;
    ConfigImage image = MarkedImage(kMarker);
};

// One read against the answers, with its own port and clock, and the checks every read meets.
Read readAgainst(const std::vector<Answer>& answers, ReplyWait wait) {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};
    link.OpenPort(1, "1200");

    // What the read's buffer held when each request ended: the reply it judged.
    std::vector<Bytes> taken;
    ports[1].onFrame([&](const Bytes&) {
        taken.push_back(link.ReceiveBuffer());
        if (taken.size() <= answers.size())
            for (const Answer::Piece& piece : answers[taken.size() - 1].pieces)
                ports[1].arrive(piece.bytes, piece.after);
    });
    Read read;
    TransferObserver observer;
    read.result = readConfiguration(
        link, mode, read.image,
        [] {
            return UnitAddress{'0', '0', '0'};
        },
        observer, wait);
    taken.push_back(link.ReceiveBuffer());
    taken.erase(taken.begin()); // before the first request: nothing was judged

    const TransferResult& result = read.result;
    const int requests = int(taken.size());
    FUZZ_REQUIRE(requests >= 1 && requests <= kBlockCount, "one request per block at most");
    FUZZ_REQUIRE(clock.elapsed() <= requests * 3s, "each request ends after its wait");
    FUZZ_REQUIRE(!result.ok || requests == kBlockCount, "success reads every block");
    const int accepted = result.ok ? kBlockCount : requests - 1;
    if (!result.ok) {
        FUZZ_REQUIRE(!result.message.empty(), "a failure has a message");
        std::string said = result.message.english();
        std::transform(said.begin(), said.end(), said.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        const std::string name = blockName(accepted); // "camera 1" ends at "." or " "
        FUZZ_REQUIRE(said.find(name + ".") != std::string::npos ||
                         said.find(name + " ") != std::string::npos,
                     "the message names the block");
    }

    ConfigImage expected = MarkedImage(kMarker);
    for (int b = 0; b < accepted; ++b) {
        FUZZ_REQUIRE(taken[std::size_t(b)].size() >= replyLength(b), "a block taken was whole");
        copyBlock(b, taken[std::size_t(b)], expected);
    }
    // Blocks from the refused one on keep what they held: no byte of a refused reply lands.
    FUZZ_REQUIRE(read.image.sameTables(expected), "image holds whole replies or what it held");
    FUZZ_REQUIRE(read.image.bDataChanged, "the read leaves the modified flag alone");
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::size_t pastLast = input.next() % (kMostPastLast + 1);
    std::vector<Answer> answers;
    for (int b = 0; b < kBlockCount; ++b)
        answers.push_back(answerFrom(input, b, pastLast));

    const Read standard = readAgainst(answers, ReplyWait::Standard);
    const Read quick = readAgainst(answers, ReplyWait::Quick);

    // The quick read learns the count from its first reply, taken with the full wait.
    const bool keepsCount =
        std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a.keepsCount; });
    const bool firstWhole = answers.front().lastArrival <= 2500ms;
    if (keepsCount && firstWhole && quick.result.ok) {
        FUZZ_REQUIRE(standard.result.ok, "a quick read succeeds only where the standard one does");
        FUZZ_REQUIRE(quick.image.sameTables(standard.image),
                     "a quick read takes the standard read's image");
    }
    return 0;
}
