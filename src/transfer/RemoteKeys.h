#pragma once

#include "image/ModeSettings.h"
#include "link/SerialLink.h"
#include "text/Message.h"
#include "transfer/TransferResult.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qorzul {

// The frame a key sits in on the remote keyboard window.
enum class KeyGroup {
    Function, // Frame3
    Camera,   // Frame1, "Camera Button"
};

struct RemoteKey {
    std::string_view objectName;
    std::string_view caption;
    std::uint8_t code;
    KeyGroup group;
};

// The unit's front-panel keys. Camera keys send the camera number 1..16 itself. "Mon A" sits on
// cmdMovA and "Mov B" on cmdMonB, as the unit's keyboard is labelled. A caption is also the name a
// command line gives a key. The program's window shows each through its language, which keeps the
// words printed on the unit's panel.
inline constexpr std::array<RemoteKey, 36> kRemoteKeys{{
    {"cmdCam1", "1", 0x01, KeyGroup::Camera},
    {"cmdCam2", "2", 0x02, KeyGroup::Camera},
    {"cmdCam3", "3", 0x03, KeyGroup::Camera},
    {"cmdCam4", "4", 0x04, KeyGroup::Camera},
    {"cmdCam5", "5", 0x05, KeyGroup::Camera},
    {"cmdCam6", "6", 0x06, KeyGroup::Camera},
    {"cmdCam7", "7", 0x07, KeyGroup::Camera},
    {"cmdCam8", "8", 0x08, KeyGroup::Camera},
    {"cmdCam9", "9", 0x09, KeyGroup::Camera},
    {"cmdCam10", "10", 0x0A, KeyGroup::Camera},
    {"cmdCam11", "11", 0x0B, KeyGroup::Camera},
    {"cmdCam12", "12", 0x0C, KeyGroup::Camera},
    {"cmdCam13", "13", 0x0D, KeyGroup::Camera},
    {"cmdCam14", "14", 0x0E, KeyGroup::Camera},
    {"cmdCam15", "15", 0x0F, KeyGroup::Camera},
    {"cmdCam16", "16", 0x10, KeyGroup::Camera},
    {"cmdMovA", QORZUL_NOOP("RemoteKeys", "Mon A"), 0x20, KeyGroup::Function},
    {"cmdMonB", QORZUL_NOOP("RemoteKeys", "Mov B"), 0x21, KeyGroup::Function},
    {"cmdProgram", QORZUL_NOOP("RemoteKeys", "Program"), 0x40, KeyGroup::Function},
    {"cmdZoom", QORZUL_NOOP("RemoteKeys", "Zoom"), 0x41, KeyGroup::Function},
    {"cmdVcrLive", QORZUL_NOOP("RemoteKeys", "VCR/LIVE"), 0x42, KeyGroup::Function},
    {"cmdFull", QORZUL_NOOP("RemoteKeys", "Full"), 0x43, KeyGroup::Function},
    {"cmd4X", QORZUL_NOOP("RemoteKeys", "4X"), 0x44, KeyGroup::Function},
    {"cmd9X", QORZUL_NOOP("RemoteKeys", "9X"), 0x45, KeyGroup::Function},
    {"cmd16X", QORZUL_NOOP("RemoteKeys", "16X"), 0x46, KeyGroup::Function},
    {"cmdUp", QORZUL_NOOP("RemoteKeys", "Up"), 0x60, KeyGroup::Function},
    {"cmdDown", QORZUL_NOOP("RemoteKeys", "Down"), 0x61, KeyGroup::Function},
    {"cmdLeft", QORZUL_NOOP("RemoteKeys", "Left"), 0x62, KeyGroup::Function},
    {"cmdRight", QORZUL_NOOP("RemoteKeys", "Right"), 0x63, KeyGroup::Function},
    {"cmdPrnPic", QORZUL_NOOP("RemoteKeys", "Print Picture"), 0xF5, KeyGroup::Function},
    {"cmdSetup", QORZUL_NOOP("RemoteKeys", "Setup"), 0xF8, KeyGroup::Function},
    {"cmdPgmMonB", QORZUL_NOOP("RemoteKeys", "PGM Mon B"), 0xF9, KeyGroup::Function},
    {"cmdPgmMonA", QORZUL_NOOP("RemoteKeys", "PGM Mon A"), 0xFA, KeyGroup::Function},
    {"cmdFlushLog", QORZUL_NOOP("RemoteKeys", "Flush Log"), 0xFB, KeyGroup::Function},
    {"cmdDisLog", QORZUL_NOOP("RemoteKeys", "Display Log"), 0xFC, KeyGroup::Function},
    {"cmdPrnLog", QORZUL_NOOP("RemoteKeys", "Print Log"), 0xFD, KeyGroup::Function},
}};

// A key named on a command line: a caption in any case ("mov b", "10") or a code "0xNN".
std::optional<std::uint8_t> parseRemoteKey(std::string_view text);

// Sends one key press with the stored unit address. Fails at once without an open port, and with
// the port's reason when the port stops taking bytes. The unit's reaction is not observed.
TransferResult sendRemoteKey(SerialLink& link, ModeSettings& mode, std::uint8_t keyCode);

} // namespace qorzul
