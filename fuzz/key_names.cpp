// Any text as a key name on qorzul-cli's command line: a key of the remote keyboard by its
// caption in any case, a code 0xNN, or nothing.
#include "FuzzSupport.h"

#include "transfer/RemoteKeys.h"

#include <cctype>
#include <string>
#include <string_view>

using namespace qorzul;

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto code = parseRemoteKey(text);

    const RemoteKey* captioned = nullptr;
    for (const RemoteKey& key : kRemoteKeys) {
        if (lower(key.caption) == lower(text))
            captioned = &key;
    }
    if (captioned) {
        FUZZ_REQUIRE(code && *code == captioned->code, "a caption gives its key's code");
        return 0;
    }
    const bool hexForm = text.size() == 4 && lower(text.substr(0, 2)) == "0x" &&
                         std::isxdigit(static_cast<unsigned char>(text[2])) &&
                         std::isxdigit(static_cast<unsigned char>(text[3]));
    FUZZ_REQUIRE(code.has_value() == hexForm, "only captions and 0xNN name a key");
    if (hexForm)
        FUZZ_REQUIRE(lower(text) == lower(std::string("0x") + "0123456789abcdef"[*code >> 4] +
                                          "0123456789abcdef"[*code & 15]),
                     "0xNN gives the code NN");
    return 0;
}
