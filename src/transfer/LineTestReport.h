#pragma once

#include "link/PortEnvironment.h"
#include "text/Message.h"
#include "transfer/SiteScan.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace qorzul {

// One thing the line test found: what it is for scripts, what it is in plain words, and what to
// do about it (the likely causes in order, where there are several).
struct LineFinding {
    std::string kind;
    Message text;
    std::vector<Message> remedies;
    // Facts for scripts: a name and its value, a number or a text.
    struct Fact {
        std::string name;
        std::string value;
        bool isNumber = false;
    };
    std::vector<Fact> facts;
};

// What the line test says: the findings about the line and the unit, then those about the
// computer, as lines for a person. qorzul-cli test-line and the program's "Test the Line" window
// say the same, each naming its own way to list the units and to give the model and standard.
class LineTestReport {
public:
    enum class Audience { CommandLine, Window };

    LineTestReport(std::string port, std::string address,
                   Audience audience = Audience::CommandLine);

    // What the unit at the address showed (none: nothing answered), and whether the line gave
    // back what was sent.
    void addAnswer(const std::vector<ScanFinding>& found, bool lineEchoes);
    // A unit that differs from the model or video standard the command or the Mode dialog gives.
    void addModeDifference(const ScanFinding& unit, const std::string& model, bool modelGiven,
                           bool isNtsc, bool videoGiven);
    // The port could not be opened, or the line failed during the test.
    void addPortFailure(const Message& message);
    void addEnvironment(const std::vector<PortEnvironment::Finding>& found);

    bool unitAnswered() const { return m_unitAnswered; }

    // The lines for a person: text() in the program, its English written by writeText.
    void writeText(std::ostream& out) const;
    Message text() const;

    const std::string& port() const { return m_port; }
    const std::string& address() const { return m_address; }
    const std::vector<LineFinding>& lineFindings() const { return m_line; }
    const std::vector<LineFinding>& computerFindings() const { return m_computer; }

private:
    std::string m_port;
    std::string m_address;
    Audience m_audience = Audience::CommandLine;
    std::vector<LineFinding> m_line;
    std::vector<LineFinding> m_computer;
    bool m_unitAnswered = false;
};

} // namespace qorzul
