/*
 * Turns each notification into a text, a progress of 40 into "40", and stores it before calling
 * onEvent, so the handler already finds it in events.
 */
#include "support/RecordingObserver.h"

namespace qorzul {

void RecordingObserver::progress(int value) {
    record(std::to_string(value));
}

void RecordingObserver::refresh(RefreshPoint point) {
    switch (point) {
    case RefreshPoint::Cameras:
        return record("Cameras");
    case RefreshPoint::Tables:
        return record("Tables");
    case RefreshPoint::System:
        return record("System");
    }
}

void RecordingObserver::record(std::string event) {
    events.push_back(event);
    if (onEvent)
        onEvent(event);
}

} // namespace qorzul
