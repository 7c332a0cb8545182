// Any byte stream on the simulated unit's line. The unit must take it the same way whether it
// arrives at once or in pieces, send only whole replies, and keep the image in the program's
// layout (each camera record's fixed pairs in place).
#include "FuzzSupport.h"

#include "sim/UnitModel.h"

#include <span>
#include <vector>

using namespace qorzul;

namespace {

bool sameEvents(const std::vector<UnitEvent>& a, const std::vector<UnitEvent>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].text != b[i].text || a[i].bytes != b[i].bytes ||
            a[i].delay != b[i].delay)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte sets how the stream is cut: pieces of 1..16 bytes, in a repeating pattern.
    const unsigned cut = data[0];
    const std::span<const Byte> stream(data + 1, size - 1);
    const std::array<Byte, 3> unitId{'0', '0', '0'};

    UnitModel whole(FuzzStartImage(), unitId);
    const std::vector<UnitEvent> wholeEvents = whole.receive(stream);

    UnitModel pieces(FuzzStartImage(), unitId);
    std::vector<UnitEvent> pieceEvents;
    for (std::size_t at = 0, n = 0; at < stream.size(); ++n) {
        const std::size_t length =
            std::min<std::size_t>(1 + ((cut >> (n % 4)) + n) % 16, stream.size() - at);
        for (UnitEvent& event : pieces.receive(stream.subspan(at, length)))
            pieceEvents.push_back(std::move(event));
        at += length;
    }
    FUZZ_REQUIRE(sameEvents(wholeEvents, pieceEvents), "pieces or whole: the same events");
    FUZZ_REQUIRE(whole.image().sameTables(pieces.image()), "pieces or whole: the same image");

    for (const UnitEvent& event : wholeEvents) {
        FUZZ_REQUIRE(event.bytes.size() <= UnitModel::kMaxFrameLength, "no frame over the limit");
        if (event.kind == UnitEvent::Kind::Reply)
            FUZZ_REQUIRE(event.bytes.size() == 141 || event.bytes.size() == 248 ||
                             event.bytes.size() == 109,
                         "a reply is a whole block");
    }
    for (const CameraRecord& record : whole.image().CamData) {
        for (int k : {24, 135})
            FUZZ_REQUIRE(record[k] == 0xFE && record[k + 1] == 0x02, "fixed pairs in place");
    }
    return 0;
}
