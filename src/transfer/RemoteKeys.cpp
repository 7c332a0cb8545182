/*
 * Turns a key name typed by a person into the one-byte code the unit understands, and sends such a
 * code as a single key command. The two halves meet only in that byte: sending does not check it
 * against the key table.
 */
#include "transfer/RemoteKeys.h"

#include "image/Conversions.h"
#include "transfer/TransferMessages.h"
#include "transfer/UnitCommand.h"

#include <cctype>

namespace qorzul {

namespace {

// The casts matter: std::tolower is undefined for a negative char other than EOF.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// Captions are tried before codes, so "10" is camera 10 (0x0A), while "0x10" gives 1 * 16 + 0 =
// 16, camera 16. A code needs exactly two hex digits but no table entry: "0x7f" gives 127, "0x7"
// gives nothing.
std::optional<std::uint8_t> parseRemoteKey(std::string_view text) {
    for (const RemoteKey& key : kRemoteKeys) {
        if (sameIgnoringCase(text, key.caption))
            return key.code;
    }
    if (text.size() == 4 && sameIgnoringCase(text.substr(0, 2), "0x") && isHexDigit(text[2]) &&
        isHexDigit(text[3]))
        return static_cast<std::uint8_t>(HexDigitValue(text[2]) * 16 + HexDigitValue(text[3]));
    return std::nullopt;
}

TransferResult sendRemoteKey(SerialLink& link, ModeSettings& mode, std::uint8_t keyCode) {
    if (!mode.LinkOpen)
        return TransferResult::failure(
            noPortOpenMessage(QORZUL_TEXT("RemoteKeys", "the key was not sent")));
    if (const auto lost = link.startTransfer(); !lost.empty())
        return TransferResult::failure(lost);
    UnitCommand(link, mode).key(keyCode);
    // Errors are checked after this wait, so one the link recorded while sending or waiting is
    // still reported.
    link.awaitEcho();
    if (link.hasWriteError())
        return TransferResult::failure(lineFailedMessage(
            link, QORZUL_TEXT("RemoteKeys",
                              "Check the cable and the adapter, then press the key again.")));
    return TransferResult::success();
}

} // namespace qorzul
