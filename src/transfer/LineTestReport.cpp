/*
 * Gathers the findings of a line test and words them, for the command line or for the window. The
 * add methods turn scan results, port failures and environment checks into findings with a short
 * key, a text, remedies and facts, kept in the order they are added: m_line for the line and
 * m_computer for this computer. text() lays both lists out as one message, which can be translated
 * whole, and writeText() prints its English.
 */
#include "transfer/LineTestReport.h"

#include <chrono>
#include <ostream>
#include <utility>

namespace qorzul {

namespace {

// "9VK" reads "QOR-9VK" in sentences, while the facts and the --model advice keep the bare "9VK".
std::string modelName(const std::string& model) {
    return "QOR-" + model;
}

std::string videoName(bool isNtsc) {
    return isNtsc ? "NTSC" : "PAL";
}

// qorzul-cli's own words, which name its options: the command line is never translated.
Message commandLineText(std::string text) {
    return Message(std::move(text));
}

// Remedies start in lower case and have no full stop, because addFinding() sets them inside a
// sentence that ends with one.
constexpr TextPattern kLineSpeedAdvice =
    QORZUL_TEXT("LineTestReport", "check that the unit's serial speed is set to 1200 baud, then "
                                  "the cable for a loose contact or a source of noise");
constexpr TextPattern kOtherUnitAdvice = QORZUL_TEXT(
    "LineTestReport", "choose %1 in the Mode dialog (Communication, Setting), or check that this "
                      "is the unit meant");

// Words one scan result. The texts of faults come ready made in found.sentence; the sentence for a
// unit that answered is built here from its measurements.
LineFinding fromScan(const ScanFinding& found) {
    using Kind = ScanFinding::Kind;
    switch (found.kind) {
    case Kind::Unit: {
        // duration_cast drops the fraction: 431.8 ms is reported as 431.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(found.answerStart);
        const std::size_t extra = found.extraCharacters;
        // The singular is for exactly 1; 0 takes the plural, as in "sends 0 characters". Both are
        // whole patterns, so a language need not build its plural from pieces.
        LineFinding unit{
            "unit",
            Message(extra == 1
                        ? QORZUL_TEXT("LineTestReport", "Unit %1 answered after %2 ms: a %3, "
                                                        "%4, that sends %5 character past the "
                                                        "last position read.")
                        : QORZUL_TEXT("LineTestReport", "Unit %1 answered after %2 ms: a %3, "
                                                        "%4, that sends %5 characters past the "
                                                        "last position read."),
                    {found.addressText(), std::to_string(ms.count()), modelName(found.model),
                     videoName(found.isNtsc), std::to_string(extra)}),
            {},
            {}};
        // The facts repeat the sentence's values one by one, unformatted. The two that hold
        // numbers carry a third value, true.
        unit.facts = {{"address", found.addressText()},
                      {"model", found.model},
                      {"video", videoName(found.isNtsc)},
                      {"answerMs", std::to_string(ms.count()), true},
                      {"extraCharacters", std::to_string(extra), true}};
        return unit;
    }
    case Kind::Shared:
        return {"shared",
                found.sentence,
                {QORZUL_TEXT("LineTestReport", "give each unit its own address on its setup menu")},
                {}};
    // A short reply and noise share one key and one advice, so the text alone tells them apart.
    case Kind::Short:
    case Kind::Noise:
        return {"garbled", found.sentence, {kLineSpeedAdvice}, {}};
    // Late and flood findings have no remedy, and addFinding() then writes their text alone.
    case Kind::Late:
        return {"late", found.sentence, {}, {}};
    case Kind::Flood:
        return {"flood", found.sentence, {}, {}};
    }
    // Reached only by a kind outside the cases above; the finding is then empty.
    return {};
}

// A line of the report: its indent, its text, its end.
Message line(const std::string& indent, const Message& text) {
    // The line break is part of the line, so lines are later joined with no separator. An empty
    // indent is skipped by english() like any empty part.
    return Message::joined({indent, text, std::string("\n")}, "");
}

// A finding's lines: what it is, then what to do, numbered where there are several things.
void addFinding(std::vector<Message>& lines, const LineFinding& finding,
                const std::string& indent) {
    lines.push_back(line(indent, finding.text));
    // One remedy reads "What to do: ..."; several are numbered from 1, as for a silent unit with
    // its three likely causes. With none, the loop below does not run.
    if (finding.remedies.size() == 1) {
        lines.push_back(
            line(indent + "  ", Message(QORZUL_TEXT("LineTestReport", "What to do: %1."),
                                        {finding.remedies.front()})));
        return;
    }
    for (std::size_t i = 0; i < finding.remedies.size(); ++i)
        //: %1 is the number of the cause, %2 the cause and what to do about it.
        lines.push_back(line(indent + "  ", Message(QORZUL_TEXT("LineTestReport", "%1. %2."),
                                                    {std::to_string(i + 1), finding.remedies[i]})));
}

} // namespace

LineTestReport::LineTestReport(std::string port, std::string address, Audience audience)
    : m_port(std::move(port))
    , m_address(std::move(address))
    , m_audience(audience) {}

// Adds a finding for each scan result, or one for silence when there are none, and then the note
// on an echo.
void LineTestReport::addAnswer(const std::vector<ScanFinding>& found, bool lineEchoes) {
    for (const ScanFinding& finding : found) {
        m_line.push_back(fromScan(finding));
        // Once a finding that is not a fault has set this, later faults do not clear it.
        m_unitAnswered = m_unitAnswered || !finding.isFault();
    }
    // An empty list means that the scan ran and nothing came. The causes are listed with the
    // likeliest first, as the sentence promises, so their order matters. The first names the scan
    // command with the port for the command line, and the menu entry for the window.
    if (found.empty())
        m_line.push_back(
            {"silent",
             Message(QORZUL_TEXT("LineTestReport", "Nothing answered at address %1 within 2.5 s. "
                                                   "The likely causes, the most likely first:"),
                     {m_address}),
             {m_audience == Audience::CommandLine
                  ? commandLineText("the unit has another address: qorzul-cli scan --port " +
                                    m_port + " lists the units on the line")
                  : Message(QORZUL_TEXT("LineTestReport",
                                        "the unit has another address: \"Units on the Line...\" "
                                        "in the Communication menu lists the units on the line")),
              QORZUL_TEXT("LineTestReport",
                          "the wiring, or the unit is powered off: check the unit's power, the "
                          "cable and its pins (the computer's transmit to the unit's receive, "
                          "and the ground)"),
              QORZUL_TEXT("LineTestReport",
                          "the unit's own serial speed: it must be set to 1200 baud")},
             {}});
    // The echo does not depend on an answer: a silent line that echoes gets both findings.
    if (lineEchoes)
        m_line.push_back(
            {"echo",
             QORZUL_TEXT("LineTestReport",
                         "The line gives back what is sent (an adapter that hears itself, as "
                         "many two-wire RS-485 adapters do); qorzul takes its own characters out "
                         "of what it receives, so this needs nothing."),
             {},
             {}});
}

// Compares the unit with what the user gave. A value that was not given is not compared, so a
// default never shows up as a difference. Model and video are checked separately, and one unit can
// add both findings.
void LineTestReport::addModeDifference(const ScanFinding& unit, const std::string& model,
                                       bool modelGiven, bool isNtsc, bool videoGiven) {
    const bool window = m_audience == Audience::Window;
    // The bare names are compared. With "9VK" given and "16VK" found, the window reads "The unit
    // is a QOR-16VK, not the QOR-9VK that the Mode dialog gives."
    if (modelGiven && unit.model != model) {
        const std::string is = modelName(unit.model);
        const std::string given = modelName(model);
        m_line.push_back(
            {"model-differs",
             window ? Message(QORZUL_TEXT("LineTestReport",
                                          "The unit is a %1, not the %2 that the Mode dialog "
                                          "gives."),
                              {is, given})
                    : commandLineText("The unit is a " + is + ", not the " + given +
                                      " that --model gives."),
             {window ? Message(kOtherUnitAdvice, {is})
                     : commandLineText("give --model " + unit.model +
                                       ", or check that this is the unit meant")},
             {{"model", unit.model}}});
    }
    // The given standard serves for the comparison and the sentence; the advice and the fact name
    // what the unit uses, since that is the value to choose.
    if (videoGiven && unit.isNtsc != isNtsc) {
        const std::string is = videoName(unit.isNtsc);
        const std::string given = videoName(isNtsc);
        m_line.push_back(
            {"video-differs",
             window ? Message(QORZUL_TEXT("LineTestReport",
                                          "The unit uses %1, not the %2 that the Mode dialog "
                                          "gives."),
                              {is, given})
                    : commandLineText("The unit uses " + is + ", not the " + given +
                                      " that --video gives."),
             {window ? Message(kOtherUnitAdvice, {is})
                     : commandLineText("give --video " + std::string(unit.isNtsc ? "ntsc" : "pal") +
                                       ", or check that this is the unit meant")},
             {{"video", is}}});
    }
}

// The message is taken as it is, with no remedy, so the report shows just its text.
void LineTestReport::addPortFailure(const Message& message) {
    m_line.push_back({"port", message, {}, {}});
}

void LineTestReport::addEnvironment(const std::vector<PortEnvironment::Finding>& found) {
    // The text gets its full stop here, while the remedy is passed without one because
    // addFinding() supplies it.
    for (const PortEnvironment::Finding& finding : found)
        m_computer.push_back({finding.kindName(),
                              Message::joined({finding.text, std::string(".")}, ""),
                              {finding.remedy},
                              {}});
}

// The findings on the line come first. The heading for the computer appears only when there is
// something under it. Without findings the result is a joined message with no parts, which is
// empty.
Message LineTestReport::text() const {
    std::vector<Message> lines;
    for (const LineFinding& finding : m_line)
        addFinding(lines, finding, "");
    if (!m_computer.empty()) {
        lines.push_back(line("", QORZUL_TEXT("LineTestReport", "On this computer:")));
        // The deeper indent puts these findings under the heading, and their remedies two spaces
        // further in.
        for (const LineFinding& finding : m_computer)
            addFinding(lines, finding, "  ");
    }
    return Message::joined(std::move(lines), "");
}

void LineTestReport::writeText(std::ostream& out) const {
    // Prints the English whatever the audience; the line breaks are already in the text.
    out << text().english();
}

} // namespace qorzul
