/*
 * Collects what a line test found and writes it as text for a person or as JSON for a script. The
 * add methods turn scan results, differences from the given options, port failures and the
 * computer's own findings into LineFinding entries, in two lists: one for the line, one for the
 * computer. Entries keep the order in which they were added, so the order of the add calls is the
 * order of the output. Both writers leave the report unchanged.
 */
#include "cli/LineTestReport.h"

#include <chrono>
#include <cstdio>
#include <ostream>

namespace qorzul {

namespace {

// A JSON string: quotes, backslashes and control characters escaped; other bytes as they are.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Changes the first letter if it is a to z and leaves other text, empty text included, alone. It
// lets a scan's phrase start a sentence.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string modelName(const std::string& model) {
    return "QOR-" + model;
}

std::string videoName(bool isNtsc) {
    return isNtsc ? "NTSC" : "PAL";
}

// Remedies are kept without a capital or full stop, because writeFinding puts them after a label
// or number and adds the stop itself.
const std::string kLineSpeedAdvice = "check that the unit's serial speed is set to 1200 baud, "
                                     "then the cable for a loose contact or a source of noise";

// Maps one scan result to a finding, whose fields are in the order kind, text, remedies, facts.
// Only an answering unit carries facts; the other kinds reuse the scan's own text as a sentence.
LineFinding fromScan(const ScanFinding& found) {
    using Kind = ScanFinding::Kind;
    switch (found.kind) {
    case Kind::Unit: {
        // The cast drops the fraction: 412.9 ms is shown as 412.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(found.answerStart);
        const std::size_t extra = found.extraCharacters;
        LineFinding unit{"unit",
                         "Unit " + found.addressText() + " answered after " +
                             std::to_string(ms.count()) + " ms: a " + modelName(found.model) +
                             ", " + videoName(found.isNtsc) + ", that sends " +
                             std::to_string(extra) + (extra == 1 ? " character" : " characters") +
                             " past the last position read.",
                         {},
                         {}};
        // Fact values are stored as finished JSON, strings already quoted and numbers bare, since
        // writeJsonFindings copies them out unchanged. A string added here without jsonString
        // would make the output invalid.
        unit.facts = {{"address", jsonString(found.addressText())},
                      {"model", jsonString(found.model)},
                      {"video", jsonString(videoName(found.isNtsc))},
                      {"answerMs", std::to_string(ms.count())},
                      {"extraCharacters", std::to_string(extra)}};
        return unit;
    }
    case Kind::Shared:
        return {"shared",
                capitalised(found.text) + ".",
                {"give each unit its own address on its setup menu"},
                {}};
    // An answer cut short and noise get the same kind and the same advice.
    case Kind::Short:
    case Kind::Noise:
        return {"garbled", capitalised(found.text) + ".", {kLineSpeedAdvice}, {}};
    case Kind::Late:
        return {"late", capitalised(found.text) + ".", {}, {}};
    case Kind::Flood:
        return {"flood", capitalised(found.text) + ".", {}, {}};
    }
    // Reached only if the kind is none of the cases above; the finding is then empty.
    return {};
}

// A single remedy follows "What to do:", several are numbered from 1, and with none the text
// stands alone.
void writeFinding(std::ostream& out, const LineFinding& finding, const std::string& indent) {
    out << indent << finding.text << "\n";
    if (finding.remedies.size() == 1) {
        out << indent << "  What to do: " << finding.remedies.front() << ".\n";
        return;
    }
    for (std::size_t i = 0; i < finding.remedies.size(); ++i)
        out << indent << "  " << i + 1 << ". " << finding.remedies[i] << ".\n";
}

void writeJsonFindings(std::ostream& out, const std::vector<LineFinding>& findings) {
    out << "[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const LineFinding& f = findings[i];
        out << (i == 0 ? "" : ",") << "\n    {\"kind\": " << jsonString(f.kind)
            << ", \"text\": " << jsonString(f.text);
        // The value is JSON already; passing it through jsonString would quote it twice.
        for (const auto& [name, value] : f.facts)
            out << ", " << jsonString(name) << ": " << value;
        out << ", \"remedies\": [";
        for (std::size_t r = 0; r < f.remedies.size(); ++r)
            out << (r == 0 ? "" : ", ") << jsonString(f.remedies[r]);
        out << "]}";
    }
    out << (findings.empty() ? "]" : "\n  ]");
}

} // namespace

LineTestReport::LineTestReport(std::string port, std::string address)
    : m_port(std::move(port))
    , m_address(std::move(address)) {}

// Adds one finding per scan result, in scan order, then the echo note if the line echoes.
void LineTestReport::addAnswer(const std::vector<ScanFinding>& found, bool lineEchoes) {
    for (const ScanFinding& finding : found) {
        m_line.push_back(fromScan(finding));
        // Once a result that is no fault has been seen the flag stays true, whatever later results
        // or calls bring.
        m_unitAnswered = m_unitAnswered || !finding.isFault();
    }
    // Silence means no results at all; a garbled or late answer is a finding of its own and does
    // not lead here. The text ends in a colon because its three remedies follow as a numbered
    // list.
    if (found.empty())
        m_line.push_back(
            {"silent",
             "Nothing answered at address " + m_address +
                 " within 2.5 s. The likely causes, the most likely first:",
             {"the unit has another address: qorzul-cli scan --port " + m_port +
                  " lists the units on the line",
              "the wiring, or the unit is powered off: check the unit's power, the cable and "
              "its pins (the computer's transmit to the unit's receive, and the ground)",
              "the unit's own serial speed: it must be set to 1200 baud"},
             {}});
    if (lineEchoes)
        m_line.push_back({"echo",
                          "The line gives back what is sent (an adapter that hears itself, as "
                          "many two-wire RS-485 adapters do); qorzul takes its own characters "
                          "out of what it receives, so this needs nothing.",
                          {},
                          {}});
}

// Compares the unit with the options the user gave. A default that was not given is no claim about
// the unit, so it raises no finding. Model and video are tested apart, and both findings can be
// added.
void LineTestReport::addModeDifference(const ScanFinding& unit, const std::string& model,
                                       bool modelGiven, bool isNtsc, bool videoGiven) {
    if (modelGiven && unit.model != model)
        m_line.push_back({"model-differs",
                          "The unit is a " + modelName(unit.model) + ", not the " +
                              modelName(model) + " that --model gives.",
                          {"give --model " + unit.model + ", or check that this is the unit meant"},
                          {{"model", jsonString(unit.model)}}});
    if (videoGiven && unit.isNtsc != isNtsc)
        m_line.push_back({"video-differs",
                          "The unit uses " + videoName(unit.isNtsc) + ", not the " +
                              videoName(isNtsc) + " that --video gives.",
                          {"give --video " + std::string(unit.isNtsc ? "ntsc" : "pal") +
                           ", or check that this is the unit meant"},
                          {{"video", jsonString(videoName(unit.isNtsc))}}});
}

// The message is shown as it comes, with no full stop added, and the answered flag is not touched.
void LineTestReport::addPortFailure(const std::string& message) {
    m_line.push_back({"port", message, {}, {}});
}

// These go to the computer's list, each with its one remedy.
void LineTestReport::addEnvironment(const std::vector<PortEnvironment::Finding>& found) {
    for (const PortEnvironment::Finding& finding : found)
        m_computer.push_back({finding.kindName(), finding.text + ".", {finding.remedy}, {}});
}

void LineTestReport::writeText(std::ostream& out) const {
    for (const LineFinding& finding : m_line)
        writeFinding(out, finding, "");
    // The heading is left out when nothing would stand under it.
    if (m_computer.empty())
        return;
    out << "On this computer:\n";
    for (const LineFinding& finding : m_computer)
        writeFinding(out, finding, "  ");
}

// Both lists are written even when empty, as "[]", so a script finds the same members in each
// report.
void LineTestReport::writeJson(std::ostream& out) const {
    out << "{\n  \"port\": " << jsonString(m_port) << ",\n  \"address\": " << jsonString(m_address)
        << ",\n  \"unitAnswered\": " << (m_unitAnswered ? "true" : "false") << ",\n  \"line\": ";
    writeJsonFindings(out, m_line);
    out << ",\n  \"computer\": ";
    writeJsonFindings(out, m_computer);
    out << "\n}\n";
}

} // namespace qorzul
