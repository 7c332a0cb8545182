#pragma once

// A unit on a fake port answering from the image it holds: at once, or at the line's pace with
// characters past the last position read, those after a silence.

#include "image/ConfigImage.h"
#include "link/Timing.h"
#include "support/FakeSerialPort.h"

#include <chrono>
#include <string>

namespace qorzul {

// Replies of a unit holding `unit`, laid out at the positions the program reads.
inline Bytes unitReplyFor(const ConfigImage& unit, const Bytes& body) {
    Bytes reply(8, 'R');
    if (body.size() < 8)
        return {};
    const std::string code(body.begin() + 4, body.begin() + 8);
    if (code == "0D00") {
        reply.insert(reply.end(), unit.SysData.begin(), unit.SysData.end());
    } else if (code == "0F00") {
        for (int t = 0; t < 15; ++t) {
            Table table{};
            if (t < 4)
                table = unit.SeqTable[std::size_t(t)];
            else if (t >= 8)
                table = unit.DispTable[std::size_t(t - 8)];
            else
                table.fill(0x5A); // tables the program does not use
            reply.insert(reply.end(), table.begin(), table.end());
        }
    } else if (code.starts_with("0E")) {
        const int number = std::stoi(code.substr(2), nullptr, 16);
        const int camera = number <= 8 ? number : number - 1;
        const CameraRecord& record = unit.CamData[std::size_t(camera)];
        reply.insert(reply.end(), record.begin(), record.begin() + 24);
        reply.push_back(13);
        reply.insert(reply.end(), record.begin() + 26, record.begin() + 134);
    } else {
        return {};
    }
    return reply;
}

// A unit that answers each request as a unit on the line does: `delay` after the request, one
// character every character time, then `extra` characters more than are read, those after a
// silence of `trailerPause`. Stores and keys get no answer.
struct PacedUnit {
    ConfigImage held;
    Clock::Duration delay = std::chrono::milliseconds(200);
    int extra = 20;
    Clock::Duration trailerPause{};

    void attach(FakeSerialPort& port) {
        port.onFrame([this, &port](const Bytes& body) {
            const Bytes reply = unitReplyFor(held, body);
            if (reply.empty())
                return;
            Clock::Duration at = delay;
            for (Byte b : reply) {
                port.arrive(Bytes{b}, at);
                at += kCharacterTime;
            }
            at += trailerPause;
            // Not a value the image is full of, so a shifted reply shows in every block.
            for (int i = 0; i < extra; ++i) {
                port.arrive(Bytes{0xEE}, at);
                at += kCharacterTime;
            }
        });
    }
};

} // namespace qorzul
