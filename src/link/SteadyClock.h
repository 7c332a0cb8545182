#pragma once

#include "link/Clock.h"

namespace qorzul {

// Real time on the steady clock. Sleeping until an absolute deadline means a pause never falls
// short and consecutive pauses never add up drift.
class SteadyClock : public Clock {
public:
    TimePoint now() const override;
    void sleepUntil(TimePoint deadline) override;
};

} // namespace qorzul
