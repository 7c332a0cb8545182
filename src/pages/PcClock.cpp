/*
 * Supplies the program's clock: one shared object, built on first use, that reads Qt's local time.
 */
#include "pages/PcClock.h"

namespace qorzul {

namespace {

class LocalClock final : public PcClock {
public:
    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }
};

} // namespace

const PcClock& PcClock::local() {
    static const LocalClock clock;
    return clock;
}

} // namespace qorzul
