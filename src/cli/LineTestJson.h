#pragma once

#include "transfer/LineTestReport.h"

#include <iosfwd>

namespace qorzul {

// qorzul-cli test-line --json: the line test's findings as one JSON object for a script.
class LineTestJson {
public:
    static void write(const LineTestReport& report, std::ostream& out);
};

} // namespace qorzul
