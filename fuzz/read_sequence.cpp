// The read of the whole configuration against a unit that answers anything: each request gets
// the next piece of the input, early, late, in two parts or not at all. The read must end with
// success or a message naming the block, within its time, and every block in the image must be
// either the reply the read took whole or what was there before.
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

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    Byte next() { return empty() ? 0 : m_data[m_at++]; }
    Bytes take(std::size_t count) {
        count = std::min(count, m_size - std::min(m_at, m_size));
        Bytes bytes(m_data + m_at, m_data + m_at + count);
        m_at += count;
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// One answer: a control byte (bit 7: silence; bit 6: in two parts 2.4 s apart; bits 0..5: the
// delay in steps of 50 ms, up to 3.15 s, past the 2.5 s wait), two length bytes, the bytes.
void answer(Input& input, FakeSerialPort& port) {
    const Byte control = input.next();
    const std::size_t length = (input.next() | std::size_t(input.next()) << 8) % 600;
    const Bytes reply = input.take(length);
    if (control & 0x80)
        return;
    const auto delay = (control & 0x3F) * 50ms;
    if (control & 0x40) {
        const auto half = reply.begin() + std::ptrdiff_t(reply.size() / 2);
        port.arrive(Bytes(reply.begin(), half), delay);
        port.arrive(Bytes(half, reply.end()), delay + 2400ms);
    } else {
        port.arrive(reply, delay);
    }
}

// What block b of `before` becomes once `reply` (long enough) is copied in: positions from 1.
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

std::size_t replyLength(int b) {
    return b < 16 ? 141 : b == 16 ? 248 : 109;
}

std::string blockName(int b) {
    return b < 16 ? "camera " + std::to_string(b + 1) : b == 16 ? "tables" : "system";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};
    link.OpenPort(1, "1200");

    // What the read's buffer held when each request ended: the reply it judged.
    std::vector<Bytes> taken;
    ports[1].onFrame([&](const Bytes&) {
        taken.push_back(link.ReceiveBuffer());
        answer(input, ports[1]);
    });
    ConfigImage image = MarkedImage(kMarker);
    TransferObserver observer;
    const TransferResult result = readConfiguration(
        link, mode, image,
        [] {
            return UnitAddress{'0', '0', '0'};
        },
        observer);
    taken.push_back(link.ReceiveBuffer());
    taken.erase(taken.begin()); // before the first request: nothing was judged

    const int requests = int(taken.size());
    FUZZ_REQUIRE(requests >= 1 && requests <= kBlockCount, "one request per block at most");
    FUZZ_REQUIRE(clock.elapsed() <= requests * 3s, "each request ends after its wait");
    FUZZ_REQUIRE(!result.ok || requests == kBlockCount, "success reads every block");
    const int accepted = result.ok ? kBlockCount : requests - 1;
    if (!result.ok) {
        FUZZ_REQUIRE(!result.message.empty(), "a failure has a message");
        std::string said = result.message;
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
    FUZZ_REQUIRE(image.sameTables(expected), "image holds whole replies or what it held");
    FUZZ_REQUIRE(image.bDataChanged, "the read leaves the modified flag alone");
    return 0;
}
