/*
 * Turns the text of a site file into a checked site and back, and reads or writes it in the site's
 * folder. The parser goes line by line: keys belong to the site until the first section opens,
 * then to the unit being gathered, which joins the site only when its section ends and passes its
 * checks. The first fault stops the parsing and is the one reported. On a fault the result may
 * still hold the units taken before it, so ok() must be asked before the site is used.
 */
#include "files/SiteFile.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace qorzul {

namespace {

// A site file is a page or two of text; anything far larger is not one.
constexpr std::size_t kSiteFileSizeLimit = 1024 * 1024;
// The characters of the unit address lists.
constexpr std::string_view kAddressCharacters =
    "0123456789:<>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ,-./";

// Carriage return counts as blank, so files with CR LF line ends read like those with LF. The
// result is a view into the caller's text and is valid only as long as that text.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string upper(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 can have.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

// "QOR-16VK", "16VK" (any case) -> "16VK"; empty when it is no model.
std::string modelOf(std::string_view value) {
    std::string model = upper(value);
    // Searching backwards from position 0 can match only at the start. "qor-9vk" becomes
    // "QOR-9VK", then "9VK"; the prefix is removed once, so "QOR-QOR-9VK" gives an empty string.
    if (model.rfind("QOR-", 0) == 0)
        model.erase(0, 4);
    return model == "16VK" || model == "9VK" ? model : std::string();
}

std::vector<std::string> listOf(std::string_view value) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // A start equal to the size is still a valid, empty search; the step past the last comma then
    // ends the loop. "title, ,port" gives "title" and "port", as empty items are dropped.
    while (start <= value.size()) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string_view item = trimmed(value.substr(start, comma - start));
        if (!item.empty())
            items.emplace_back(item);
        start = comma + 1;
    }
    return items;
}

class SiteParser {
public:
    SiteFileRead parse(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size() && m_read.ok()) {
            // A last line without a line end runs to the end of the text.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ++m_line;
            takeLine(trimmed(text.substr(start, end - start)));
            start = end + 1;
        }
        // A section is closed by the next one, and the last has none after it, so it is checked
        // and stored here. The test for no units must come afterwards, or a site with one unit
        // would look empty.
        if (m_read.ok())
            endUnit();
        if (m_read.ok() && m_read.site.units.empty())
            fail(0, Message(QORZUL_TEXT(
                        "SiteFile", "it names no unit: give each a section such as [unit 001].")));
        return m_read;
    }

private:
    void takeLine(std::string_view line) {
        if (line.empty() || line.front() == '#')
            return;
        if (line.front() == '[') {
            startUnit(line);
            return;
        }
        // The first equals sign splits the line, so a value may contain more of them: "name = A=B"
        // gives "A=B".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            fail(m_line, Message(QORZUL_TEXT("SiteFile", "\"%1\" is neither \"key = value\", a "
                                                         "[unit XYZ] line nor a comment."),
                                 {std::string(line)}));
            return;
        }
        const std::string key(trimmed(line.substr(0, equals)));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // The key is recorded before it is known to be valid. The same set later tells endUnit
        // which keys the section gave.
        if (!m_keys.insert(key).second) {
            fail(m_line,
                 m_inUnit
                     ? Message(QORZUL_TEXT("SiteFile", "%1 is given twice in unit %2."),
                               {key, m_unit.address})
                     : Message(QORZUL_TEXT("SiteFile", "%1 is given twice for the site."), {key}));
            return;
        }
        if (m_inUnit)
            takeUnitKey(key, value);
        else
            takeSiteKey(key, value);
    }

    void takeSiteKey(const std::string& key, std::string_view value) {
        SiteFile& site = m_read.site;
        // The defaults stay when a key is absent, but "keep =" replaces the default list with an
        // empty one.
        if (key == "site")
            site.name = value;
        else if (key == "port")
            site.port = value;
        else if (key == "keep")
            site.keep = listOf(value);
        else
            fail(m_line,
                 Message(QORZUL_TEXT("SiteFile", "the site has no key \"%1\": it takes site, "
                                                 "port and keep."),
                         {key}));
    }

    void takeUnitKey(const std::string& key, std::string_view value) {
        if (key == "name") {
            m_unit.name = value;
        } else if (key == "model") {
            // The unit holds the short form, "16VK", while text() puts the "QOR-" back. After a
            // fault the function may run on, since parse() takes no further line and the unit is
            // never stored.
            m_unit.model = modelOf(value);
            if (m_unit.model.empty())
                fail(m_line, Message(QORZUL_TEXT("SiteFile",
                                                 "the model is QOR-16VK or QOR-9VK, not \"%1\"."),
                                     {std::string(value)}));
        } else if (key == "video") {
            const std::string video = upper(value);
            if (video != "NTSC" && video != "PAL")
                fail(m_line, Message(QORZUL_TEXT("SiteFile",
                                                 "the video standard is NTSC or PAL, not \"%1\"."),
                                     {std::string(value)}));
            m_unit.isNtsc = video == "NTSC";
        } else if (key == "file") {
            const std::filesystem::path file(value);
            // The unit's file is in the site's folder: no path that leads elsewhere.
            if (value.empty() || file.has_parent_path() || file.is_absolute() || value == ".." ||
                value == ".")
                fail(m_line,
                     Message(QORZUL_TEXT("SiteFile", "a unit's file is a name in the site's "
                                                     "folder, such as unit-001.txt, not "
                                                     "\"%1\"."),
                             {std::string(value)}));
            m_unit.file = value;
        } else {
            fail(m_line, Message(QORZUL_TEXT("SiteFile", "a unit has no key \"%1\": it takes name, "
                                                         "model, video and file."),
                                 {key}));
        }
    }

    // Closes the previous unit before opening the next. A fault found in that unit ends the work
    // here, so it isn't covered by one in the new heading.
    void startUnit(std::string_view line) {
        endUnit();
        if (!m_read.ok())
            return;
        const std::string_view kOpen = "[unit ";
        // "[unit 001]" is ten characters: six to open, three of address and the bracket. Taking
        // the address by position rather than by trimming lets it hold a blank.
        const bool shaped =
            line.size() == kOpen.size() + 4 && line.substr(0, 6) == kOpen && line.back() == ']';
        const std::string address = shaped ? std::string(line.substr(6, 3)) : std::string();
        if (!shaped || address.find_first_not_of(kAddressCharacters) != std::string::npos) {
            fail(m_line, Message(QORZUL_TEXT("SiteFile", "\"%1\" is no unit's section: write "
                                                         "[unit XYZ], XYZ the unit's three address "
                                                         "characters."),
                                 {std::string(line)}));
            return;
        }
        for (const SiteUnit& unit : m_read.site.units)
            if (unit.address == address) {
                fail(m_line,
                     Message(QORZUL_TEXT("SiteFile", "unit %1 has a section already."), {address}));
                return;
            }
        m_inUnit = true;
        // Kept because a missing key shows only once the section has ended, when m_line is already
        // further on.
        m_unitLine = m_line;
        m_unit = SiteUnit{address, {}, {}, true, {}};
        // Each section starts with no keys, so "name" may appear in every unit yet only once in
        // each.
        m_keys.clear();
    }

    void endUnit() {
        if (!m_inUnit)
            return;
        // Presence is judged by the keys seen, not by the values: isNtsc starts as true, so a
        // missing "video" would otherwise pass as NTSC.
        for (const char* key : {"model", "video", "file"})
            if (!m_keys.count(key)) {
                fail(m_unitLine, Message(QORZUL_TEXT("SiteFile", "unit %1 has no %2."),
                                         {m_unit.address, std::string(key)}));
                return;
            }
        // Two units may not share a settings file. The comparison is of the names exactly as
        // written, letter case included.
        for (const SiteUnit& unit : m_read.site.units)
            if (unit.file == m_unit.file) {
                fail(m_unitLine,
                     Message(QORZUL_TEXT("SiteFile", "units %1 and %2 name the same file, %3."),
                             {unit.address, m_unit.address, unit.file}));
                return;
            }
        m_read.site.units.push_back(m_unit);
        m_inUnit = false;
    }

    void fail(int line, Message message) {
        // Keeps the first fault. The message is what marks the read as failed, so it must never be
        // empty here.
        if (!m_read.ok())
            return;
        m_read.line = line;
        m_read.message = std::move(message);
    }

    SiteFileRead m_read;
    int m_line = 0;
    bool m_inUnit = false;
    int m_unitLine = 0;
    SiteUnit m_unit;
    std::set<std::string> m_keys;
};

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    // An empty result marks the first item, which therefore gets no comma before it. Items from
    // listOf are never empty, so this holds for a list that was read.
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// "key = value", or "key =" when the value is empty: no blank at a line's end.
std::string entry(std::string_view key, const std::string& value) {
    return std::string(key) + " =" + (value.empty() ? "" : " " + value) + "\n";
}

} // namespace

// The site's keys must be written before any section, because the parser gives every key after a
// heading to that unit. Values go out unescaped: a line break inside a name would start a new line
// when read back.
std::string SiteFile::text() const {
    std::string text = "# A site of qorzul units: the site, then one section per unit. Lines "
                       "starting with # are comments.\n";
    text += entry("site", name);
    text += entry("port", port);
    text += "# The settings each unit keeps as its own when one configuration goes to all.\n";
    text += entry("keep", joined(keep));
    for (const SiteUnit& unit : units) {
        text += "\n[unit " + unit.address + "]\n";
        text += entry("name", unit.name);
        text += "model = QOR-" + unit.model + "\n";
        text += std::string("video = ") + (unit.isNtsc ? "NTSC" : "PAL") + "\n";
        text += entry("file", unit.file);
    }
    return text;
}

// The pointer leads into the units vector, so adding or removing units can leave it dangling.
const SiteUnit* SiteFile::unit(std::string_view address) const {
    for (const SiteUnit& unit : units)
        if (unit.address == address)
            return &unit;
    return nullptr;
}

SiteFileRead parseSiteText(std::string_view text) {
    return SiteParser().parse(text);
}

SiteFileRead readSiteFile(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / SiteFile::kFileName;
    const FileContents contents = readFileUpTo(path, kSiteFileSizeLimit);
    SiteFileRead read;
    // Size is tested before the general result, so a file over the limit gets its own message.
    if (contents.tooLarge)
        read.message = Message(QORZUL_TEXT("SiteFile", "it is larger than a site file can be."));
    else if (!contents.result.ok)
        read.message = contents.result.message;
    else
        read = parseSiteText(contents.bytes);
    if (read.ok())
        return read;
    // Wraps the bare reason in the file's name, with the line number when there is one. Lines
    // count from 1, so 0 stands for a fault of the whole file.
    if (read.line > 0)
        read.message =
            Message(QORZUL_TEXT("SiteFile", "\"%1\" is not a site file (line %2): %3"),
                    {displayName(path), std::to_string(read.line), std::move(read.message)});
    else
        read.message = Message(QORZUL_TEXT("SiteFile", "\"%1\" is not a site file: %2"),
                               {displayName(path), std::move(read.message)});
    return read;
}

FileResult writeSiteFile(const std::filesystem::path& folder, const SiteFile& site, bool force) {
    const std::filesystem::path path = folder / SiteFile::kFileName;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing and is kept unless `force` is set.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return {false, Message(QORZUL_TEXT("SiteFile", "\"%1\" exists already; it was left as it "
                                                       "is (--force replaces it)."),
                               {displayName(path)})};
    return replaceFileInFolder(folder, SiteFile::kFileName, site.text());
}

} // namespace qorzul
