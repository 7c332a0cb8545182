#include "transfer/LineTestReport.h"

#include <chrono>
#include <ostream>
#include <sstream>
#include <utility>

namespace qorzul {

namespace {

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

const std::string kLineSpeedAdvice = "check that the unit's serial speed is set to 1200 baud, "
                                     "then the cable for a loose contact or a source of noise";

LineFinding fromScan(const ScanFinding& found) {
    using Kind = ScanFinding::Kind;
    switch (found.kind) {
    case Kind::Unit: {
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
        unit.facts = {{"address", found.addressText()},
                      {"model", found.model},
                      {"video", videoName(found.isNtsc)},
                      {"answerMs", std::to_string(ms.count()), true},
                      {"extraCharacters", std::to_string(extra), true}};
        return unit;
    }
    case Kind::Shared:
        return {"shared",
                capitalised(found.text) + ".",
                {"give each unit its own address on its setup menu"},
                {}};
    case Kind::Short:
    case Kind::Noise:
        return {"garbled", capitalised(found.text) + ".", {kLineSpeedAdvice}, {}};
    case Kind::Late:
        return {"late", capitalised(found.text) + ".", {}, {}};
    case Kind::Flood:
        return {"flood", capitalised(found.text) + ".", {}, {}};
    }
    return {};
}

void writeFinding(std::ostream& out, const LineFinding& finding, const std::string& indent) {
    out << indent << finding.text << "\n";
    if (finding.remedies.size() == 1) {
        out << indent << "  What to do: " << finding.remedies.front() << ".\n";
        return;
    }
    for (std::size_t i = 0; i < finding.remedies.size(); ++i)
        out << indent << "  " << i + 1 << ". " << finding.remedies[i] << ".\n";
}

} // namespace

LineTestReport::LineTestReport(std::string port, std::string address, Audience audience)
    : m_port(std::move(port))
    , m_address(std::move(address))
    , m_audience(audience) {}

void LineTestReport::addAnswer(const std::vector<ScanFinding>& found, bool lineEchoes) {
    for (const ScanFinding& finding : found) {
        m_line.push_back(fromScan(finding));
        m_unitAnswered = m_unitAnswered || !finding.isFault();
    }
    if (found.empty())
        m_line.push_back(
            {"silent",
             "Nothing answered at address " + m_address +
                 " within 2.5 s. The likely causes, the most likely first:",
             {m_audience == Audience::CommandLine
                  ? "the unit has another address: qorzul-cli scan --port " + m_port +
                        " lists the units on the line"
                  : "the unit has another address: \"Units on the Line...\" in the "
                    "Communication menu lists the units on the line",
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

void LineTestReport::addModeDifference(const ScanFinding& unit, const std::string& model,
                                       bool modelGiven, bool isNtsc, bool videoGiven) {
    const bool window = m_audience == Audience::Window;
    const std::string modelSource = window ? "the Mode dialog" : "--model";
    const std::string videoSource = window ? "the Mode dialog" : "--video";
    if (modelGiven && unit.model != model)
        m_line.push_back({"model-differs",
                          "The unit is a " + modelName(unit.model) + ", not the " +
                              modelName(model) + " that " + modelSource + " gives.",
                          {(window ? "choose " + modelName(unit.model) +
                                         " in the Mode dialog (Communication, Setting)"
                                   : "give --model " + unit.model) +
                           ", or check that this is the unit meant"},
                          {{"model", unit.model}}});
    if (videoGiven && unit.isNtsc != isNtsc)
        m_line.push_back({"video-differs",
                          "The unit uses " + videoName(unit.isNtsc) + ", not the " +
                              videoName(isNtsc) + " that " + videoSource + " gives.",
                          {(window ? "choose " + videoName(unit.isNtsc) +
                                         " in the Mode dialog (Communication, Setting)"
                                   : "give --video " + std::string(unit.isNtsc ? "ntsc" : "pal")) +
                           ", or check that this is the unit meant"},
                          {{"video", videoName(unit.isNtsc)}}});
}

void LineTestReport::addPortFailure(const std::string& message) {
    m_line.push_back({"port", message, {}, {}});
}

void LineTestReport::addEnvironment(const std::vector<PortEnvironment::Finding>& found) {
    for (const PortEnvironment::Finding& finding : found)
        m_computer.push_back({finding.kindName(), finding.text + ".", {finding.remedy}, {}});
}

void LineTestReport::writeText(std::ostream& out) const {
    for (const LineFinding& finding : m_line)
        writeFinding(out, finding, "");
    if (m_computer.empty())
        return;
    out << "On this computer:\n";
    for (const LineFinding& finding : m_computer)
        writeFinding(out, finding, "  ");
}

std::string LineTestReport::text() const {
    std::ostringstream out;
    writeText(out);
    return out.str();
}

} // namespace qorzul
