/*
 * Answers from what a test filled in: a device found in refused gets that entry, every other is
 * free.
 */
#include "support/FakePortList.h"

namespace qorzul {

std::vector<SystemPort> FakePortList::ports() const {
    ++listings;
    return listed;
}

PortAccess FakePortList::access(const std::string& device) const {
    if (const auto found = refused.find(device); found != refused.end())
        return found->second;
    return PortAccess{true, OpenFailure::Other, {}};
}

} // namespace qorzul
