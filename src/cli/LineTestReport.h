#pragma once

#include "link/PortEnvironment.h"
#include "transfer/SiteScan.h"

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace qorzul {

// One thing the line test found: what it is for scripts, what it is in plain words, and what to
// do about it (the likely causes in order, where there are several).
struct LineFinding {
    std::string kind;
    std::string text;
    std::vector<std::string> remedies;
    // Facts for scripts, each a name and its value as JSON text (a number, or a quoted string).
    std::vector<std::pair<std::string, std::string>> facts;
};

// What qorzul-cli test-line says: the findings about the line and the unit, then those about the
// computer, as lines for a person or as one JSON object for a script.
class LineTestReport {
public:
    LineTestReport(std::string port, std::string address);

    // What the unit at the address showed (none: nothing answered), and whether the line gave
    // back what was sent.
    void addAnswer(const std::vector<ScanFinding>& found, bool lineEchoes);
    // A unit that differs from the model or video standard the command was given.
    void addModeDifference(const ScanFinding& unit, const std::string& model, bool modelGiven,
                           bool isNtsc, bool videoGiven);
    // The port could not be opened, or the line failed during the test.
    void addPortFailure(const std::string& message);
    void addEnvironment(const std::vector<PortEnvironment::Finding>& found);

    bool unitAnswered() const { return m_unitAnswered; }

    void writeText(std::ostream& out) const;
    void writeJson(std::ostream& out) const;

private:
    std::string m_port;
    std::string m_address;
    std::vector<LineFinding> m_line;
    std::vector<LineFinding> m_computer;
    bool m_unitAnswered = false;
};

} // namespace qorzul
