/*
 * Builds the text of a line trace: a heading with the facts given, then how much history was
 * dropped, then the recorder's own listing, all through one string stream.
 */
#include "link/LineTrace.h"

#include <sstream>

namespace qorzul {

namespace {

// Stands in for an empty fact, so that its label still has a value after it.
std::string orNone(const std::string& text) {
    return text.empty() ? "none" : text;
}

} // namespace

// The recorder is only read, so a trace can be taken without disturbing the recording. The
// received loss count includes discarded bytes, since both share one direction.
std::string LineTrace::text(const LineRecorder& recorder, const Facts& facts) {
    using Kind = LineRecorder::Kind;
    std::ostringstream out;
    out << "qorzul line trace\n"
        << "Program: " << facts.program << "\n"
        << "System: " << orNone(facts.system) << "\n"
        << "Port: " << orNone(facts.port) << "\n"
        << "Device: " << orNone(facts.device) << "\n"
        << "USB vendor:product: " << orNone(facts.usbId) << "\n"
        << "Settings: " << orNone(facts.settings) << "\n"
        << "Kept: the last " << LineRecorder::kKeptBytes << " bytes each way; "
        << recorder.lost(Kind::Sent) << " bytes sent and " << recorder.lost(Kind::Received)
        << " received before them are left out.\n"
        << "\nSeconds from the start, what, and the bytes in hex:\n";
    recorder.write(out);
    return out.str();
}

} // namespace qorzul
