#pragma once

#include "image/CameraLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qorzul {

// The unit's command set: codes, parameters, camera codes and table numbers. Command codes are
// four ASCII characters; parameter and data bytes are binary.

inline constexpr std::string_view kRequestSystemCode = "0D00";
inline constexpr std::string_view kRequestTablesCode = "0F00";
inline constexpr std::string_view kRequestCameraPrefix = "0E"; // followed by the camera code
inline constexpr std::string_view kStoreCameraCode = "3500";
inline constexpr std::string_view kStoreTableCode = "3510";
inline constexpr std::string_view kStoreDoubleTableCode = "3520";
inline constexpr std::string_view kStoreSystemCode = "3558";
inline constexpr std::string_view kKeyPrefix = "00"; // followed by two upper-case hex digits

inline constexpr std::uint8_t kStoreCameraParameter = 0x01; // then the camera index
inline constexpr std::uint8_t kStoreTableParameter = 0x04;  // then the table number
inline constexpr std::array<std::uint8_t, 2> kStoreSystemParameters{0x02, 0x00};

// Camera codes of the camera request, by camera index. The unit skips "09": from index 9 on the
// code is index + 1 in hexadecimal.
inline constexpr std::array<std::string_view, 16> kCameraCodes{
    "00", "01", "02", "03", "04", "05", "06", "07", "08", "0A", "0B", "0C", "0D", "0E", "0F", "10"};

// Table numbers of the store commands and of the tables reply. Numbers 4 to 7 are tables the
// program does not use. DispTable5 and DispTable6 (12 and 13) are stored together with the
// double-table command, whose parameter is 12, so 13 never travels as a parameter.
inline constexpr std::array<std::uint8_t, 4> kSeqTableNumbers{0, 1, 2, 3};
inline constexpr std::array<std::uint8_t, 7> kDispTableNumbers{8, 9, 10, 11, 12, 13, 14};
inline constexpr std::uint8_t kDoubleTableNumber = 12;

// Replies are read by 1-based character position; positions 1 to 8 carry no data.
inline constexpr int kReplyDataStart = 9;
// The highest position each request's reply is read up to.
inline constexpr int kCameraReplyLength = kReplyDataStart + cam::unitByteOf(cam::kLastByteRead);
inline constexpr int kTablesReplyLength = 248;
inline constexpr int kSystemReplyLength = 109;
// The most characters a 1200-baud line (120 a second) carries during the 2.5 s reply wait, with
// a margin: a longer reply did not come from the unit alone.
inline constexpr int kLongestReply = 320;

// True when a reply of this many characters holds every position up to highestPosition: the
// reply is whole. The read's short-reply check asks this.
constexpr bool replyHoldsEveryPosition(std::size_t characters, int highestPosition) {
    return characters >= static_cast<std::size_t>(highestPosition);
}

// "0E" and the camera code of camera index 0..15.
std::string requestCameraCode(int cameraIndex);
// "00" and the key code as two upper-case hexadecimal digits: 0x0A gives "000A".
std::string keyCommandCode(std::uint8_t keyCode);

} // namespace qorzul
