#pragma once

#include <QDateTime>

namespace qorzul {

// Where the System page takes the computer's local date and time from. The program uses
// PcClock::local(); tests hand the page a clock that shows the time they need.
class PcClock {
public:
    virtual ~PcClock() = default;
    virtual QDateTime currentDateTime() const = 0;

    // The computer's local clock.
    static const PcClock& local();
};

} // namespace qorzul
