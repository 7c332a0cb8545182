// Any bytes as a site file: the reader gives a site or a message naming the line at fault, and a
// site it gives is written back as text that reads as the same site.
#include "FuzzSupport.h"

#include "files/SiteFile.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace qorzul;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SiteFileRead read = parseSiteText(text);
    if (!read.ok()) {
        const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
        FUZZ_REQUIRE(read.line >= 0 && read.line <= lines, "line in range");
        return 0;
    }
    FUZZ_REQUIRE(!read.site.units.empty(), "a site names a unit");
    const std::string written = read.site.text();
    const SiteFileRead again = parseSiteText(written);
    FUZZ_REQUIRE(again.ok(), "the written site file reads back");
    FUZZ_REQUIRE(again.site.text() == written, "the written site file reads back the same");
    return 0;
}
