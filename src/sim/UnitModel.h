#pragma once

#include "image/ConfigImage.h"
#include "sim/NoiseSource.h"
#include "sim/ReplyBlock.h"
#include "sim/UnitEvent.h"
#include "sim/UnitFaults.h"

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qorzul {

// How a unit that behaves answers: after a delay, and with characters beyond the last position a
// request reads, those after a silence of trailerPause. A late reply of UnitFaults replaces the
// delay.
struct UnitAnswering {
    std::chrono::milliseconds delay{0};
    int extra = 0;
    std::chrono::milliseconds trailerPause{0};
};

// The unit's side of the line: it is fed the bytes it receives, in pieces of any size, and says
// what it did and what it sends back.
//
// A frame starts after a bare carriage return and ends at the next one; bytes before the first
// carriage return are noise. Inside a frame the pair 0xFE 0x02 stands for a 13. The unit answers
// only frames that start with "=" and its own address. A reply holds the request's header ("=",
// the address, the code) in positions 1 to 8, or what UnitFaults::replyStart puts there instead.
//
// The unit keeps a camera record's fixed pairs (cam::kFixedPairs, each 0xFE 0x02) as the one byte
// 13 the line makes of them, so a camera store carries two bytes fewer than the record and a
// camera reply sends that 13 in the first pair's place. The image it holds keeps the program's
// layout, with the pairs back in their place, so that a settings file saved from it opens in the
// program.
class UnitModel {
public:
    // The longest frame taken; a longer run of bytes without a carriage return is dropped.
    static constexpr std::size_t kMaxFrameLength = 1024;

    // What the extra characters of UnitAnswering hold.
    static constexpr Byte kExtraFill = 0;
    // Positions 1 to 8 of every reply with ReplyStart::Fixed: not the request's header, and not a
    // header of any other request either.
    static constexpr std::string_view kFixedReplyStart = "#QOR#ACK";

    UnitModel(const ConfigImage& image, const std::array<Byte, 3>& unitId,
              const UnitFaults& faults = {}, const UnitAnswering& answering = {});

    std::vector<UnitEvent> receive(std::span<const Byte> bytes);

    const ConfigImage& image() const { return m_image; }
    // The unit's table t (0..14) as the tables reply carries it; tables 4..7 are not the
    // program's but the unit holds and sends them all the same.
    const Table& unitTable(int t) const;

private:
    Table& mutableTable(int t);
    void endFrame(std::vector<UnitEvent>& events);
    void handleFrame(const std::vector<Byte>& body, std::vector<UnitEvent>& events);
    void storeCamera(std::span<const Byte> rest, std::vector<UnitEvent>& events);
    void storeTables(const std::string& code, std::span<const Byte> rest,
                     std::vector<UnitEvent>& events);
    void storeSystem(std::span<const Byte> rest, std::vector<UnitEvent>& events);
    void answer(const ReplyBlock& block, const std::string& code, std::vector<UnitEvent>& events);
    std::vector<Byte> replyData(const ReplyBlock& block) const;
    // Positions 1 to 8 of a reply to the request with this code.
    std::vector<Byte> replyStart(const std::string& code);

    ConfigImage m_image;
    std::array<Table, 4> m_spareTables{};
    std::array<Byte, 3> m_unitId{};
    UnitFaults m_faults;
    UnitAnswering m_answering;
    NoiseSource m_noise;
    bool m_inFrame = false;  // a carriage return has been seen since the start
    bool m_overflow = false; // the frame under way grew past kMaxFrameLength
    std::vector<Byte> m_frame;
};

} // namespace qorzul
