#include "app/GuiClock.h"

#include <QCoreApplication>

#include <thread>

namespace qorzul {

namespace {
// Events are handled only when at least this much of a pause is left, so painting never makes
// a byte late by more than a repaint; the rest of the pause is slept to the deadline.
constexpr auto kEventSlack = std::chrono::milliseconds(4);
constexpr auto kSlice = std::chrono::milliseconds(2);
} // namespace

void GuiClock::sleepUntil(TimePoint deadline) {
    while (m_paint && deadline - now() > kEventSlack) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (deadline - now() > kEventSlack)
            std::this_thread::sleep_for(kSlice);
    }
    SteadyClock::sleepUntil(deadline);
}

} // namespace qorzul
