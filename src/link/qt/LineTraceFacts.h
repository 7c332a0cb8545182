#pragma once

#include "image/ModeSettings.h"
#include "link/LineTrace.h"

#include <string>

namespace qorzul {

// The facts a line trace starts with, for the port the mode names: the system as Qt tells it,
// the USB vendor:product of the adapter as sysfs shows it (Linux).
class LineTraceFacts {
public:
    static LineTrace::Facts of(const ModeSettings& mode, const std::string& program);
};

} // namespace qorzul
