#pragma once

#include "image/ConfigImage.h"
#include "text/Message.h"

#include <string>
#include <vector>

namespace qorzul {

// The settings each unit of a site keeps as its own when one configuration goes to all: by their
// `show` names ("camera03.title", "system.language"), by the part after a camera's own name,
// which means it for every camera ("title": the sixteen camera titles), or by the start of a
// name up to a dot, which means every setting under it ("camera03": all of camera 3). The unit's
// running clock is always its own.
class SiteKeep {
public:
    // The message for the first item that names no setting; empty when each names one.
    static Message check(const std::vector<std::string>& keep);
    // Whether the keep list takes the setting `show` names so.
    static bool keeps(const std::vector<std::string>& keep, const std::string& name);
    // `configuration` with the kept settings taken from `unitFile`, what the unit should hold.
    static ConfigImage forUnit(const ConfigImage& configuration, const ConfigImage& unitFile,
                               const std::vector<std::string>& keep);
};

} // namespace qorzul
