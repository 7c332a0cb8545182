#pragma once

#include "image/ConfigImage.h"
#include "text/Message.h"
#include "transfer/ChangePlan.h"

#include <string>
#include <vector>

namespace qorzul {

// What one unit of a site is sent when one configuration goes to all.
struct UnitApply {
    // The unit is another model or video standard than the configuration: it is sent nothing,
    // and refusal says why ("the unit is a QOR-9VK in PAL, FILE is for a QOR-16VK in NTSC").
    bool refused = false;
    Message refusal;
    // Nothing proved what the unit holds, so the whole configuration goes.
    bool whole = false;
    ConfigImage target; // the configuration made the unit's: what it should hold afterwards
    ChangePlan plan;

    // "camera 3 and system block", or "the whole configuration".
    Message framesText() const;
};

// The plan of one unit of a site apply: the configuration with the settings the unit keeps taken
// from its file (SiteKeep), and the frames that differ from the file where the file is proved to
// be what the unit holds (a check, a read or a verified write found the unit holding it), else
// every frame. The command line and the program both apply here; the write and its read-back
// are SiteTransfers::write.
class SiteApply {
public:
    // `source` names the configuration in a refusal.
    static UnitApply plan(const ConfigImage& configuration, const std::string& source,
                          const ConfigImage& unitFile, const std::vector<std::string>& keep,
                          bool proven, const std::string& firmwareRevision);
};

} // namespace qorzul
