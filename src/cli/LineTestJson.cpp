/*
 * Writes a finished LineTestReport as one JSON object. write lays out the outer object and hands
 * the findings about the line, then those about the computer, to writeFindings. Strings taken from
 * the report pass through jsonString, so quotes or line breaks in them cannot break the JSON.
 */
#include "cli/LineTestJson.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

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
            // The cast keeps UTF-8 bytes from 0x80 up out of this branch where char is signed; as
            // negative values they would count as below 0x20.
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

// The separator goes before each finding but the first, so no comma trails.
void writeFindings(std::ostream& out, const std::vector<LineFinding>& findings) {
    out << "[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const LineFinding& f = findings[i];
        out << (i == 0 ? "" : ",") << "\n    {\"kind\": " << jsonString(f.kind)
            << ", \"text\": " << jsonString(f.text.english());
        // Facts become members of the finding's own object, beside kind, text and remedies, so a
        // fact must not reuse one of those names.
        for (const LineFinding::Fact& fact : f.facts)
            out << ", " << jsonString(fact.name) << ": "
                << (fact.isNumber ? fact.value : jsonString(fact.value));
        out << ", \"remedies\": [";
        for (std::size_t r = 0; r < f.remedies.size(); ++r)
            out << (r == 0 ? "" : ", ") << jsonString(f.remedies[r].english());
        out << "]}";
    }
    // An empty list closes on the same line as "[]".
    out << (findings.empty() ? "]" : "\n  ]");
}

} // namespace

void LineTestJson::write(const LineTestReport& report, std::ostream& out) {
    out << "{\n  \"port\": " << jsonString(report.port())
        << ",\n  \"address\": " << jsonString(report.address())
        << ",\n  \"unitAnswered\": " << (report.unitAnswered() ? "true" : "false")
        << ",\n  \"line\": ";
    writeFindings(out, report.lineFindings());
    out << ",\n  \"computer\": ";
    writeFindings(out, report.computerFindings());
    out << "\n}\n";
}

} // namespace qorzul
