// Any bytes as a settings file: the reader gives 2485 values or a message naming the line at
// fault, and the image changes only as a whole.
#include "FuzzSupport.h"

#include "files/SettingsFile.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace qorzul;

namespace {

int lineCount(std::string_view text) {
    if (text.empty())
        return 0;
    const int breaks = int(std::count(text.begin(), text.end(), '\n'));
    return text.back() == '\n' ? breaks : breaks + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsReadResult read = parseSettingsText(text);
    ConfigImage image = FuzzStartImage();

    if (!read.ok()) {
        FUZZ_REQUIRE(read.line >= 0 && read.line <= kSettingsValueCount + 1, "line in range");
        FUZZ_REQUIRE(read.line <= lineCount(text) + 1, "line within the file");
        if (read.line > 0)
            FUZZ_REQUIRE(read.message.english().find(std::to_string(read.line)) !=
                                 std::string::npos ||
                             read.line == kSettingsValueCount + 1,
                         "message names the line");
        // Whatever a refused file left in the list, storing it changes nothing.
        if (read.values.size() != std::size_t(kSettingsValueCount)) {
            FUZZ_REQUIRE(!ApplySettingsValues(read.values, image), "a partial list is refused");
            FUZZ_REQUIRE(image.sameTables(FuzzStartImage()), "image untouched by a refused file");
        }
        return 0;
    }

    FUZZ_REQUIRE(read.values.size() == std::size_t(kSettingsValueCount), "2485 values");
    FUZZ_REQUIRE(lineCount(text) >= kSettingsValueCount, "as many lines as values");
    FUZZ_REQUIRE(ApplySettingsValues(read.values, image), "apply takes a whole list");
    FUZZ_REQUIRE(imageToSettingsValues(image) == read.values, "every value lands in its place");
    FUZZ_REQUIRE(image.bDataChanged == FuzzStartImage().bDataChanged, "modified flag left alone");
    // Written out again, the image reads back byte for byte.
    const SettingsReadResult again = parseSettingsText(settingsText(image));
    FUZZ_REQUIRE(again.ok() && again.values == read.values, "round trip");
    return 0;
}
