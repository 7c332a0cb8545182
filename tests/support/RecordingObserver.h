#pragma once

#include "transfer/TransferObserver.h"

#include <functional>
#include <string>
#include <vector>

namespace qorzul {

// Records what a transfer reports, as text: progress values as numbers ("10"), refresh points
// by name ("Cameras", "Tables", "System"). onEvent, when set, runs at each report, for tests
// that look at the line at that moment.
class RecordingObserver : public TransferObserver {
public:
    void progress(int value) override;
    void refresh(RefreshPoint point) override;

    std::vector<std::string> events;
    std::function<void(const std::string& event)> onEvent;

private:
    void record(std::string event);
};

} // namespace qorzul
