#pragma once

#include "backups/Backups.h"
#include "image/ConfigImage.h"
#include "transfer/UnitCommand.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace qorzul {

// The program's automatic backups, which every unit of a site command also goes to, named by its
// address, and a read whose own file could not be saved. A backup that cannot be kept is said
// once and never stops a transfer.
class SiteBackups {
public:
    explicit SiteBackups(std::ostream& err);
    // The backup's file; empty when none could be kept.
    std::string save(const ConfigImage& image, Backups::Direction direction,
                     const UnitAddress& address);

private:
    std::ostream& m_err;
    std::optional<Backups> m_backups;
};

} // namespace qorzul
