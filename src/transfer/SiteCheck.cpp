/*
 * Reads one unit over the serial link and tells whether it still holds the settings of its file.
 * check() does the quick read, hands a good one to compare(), and sorts a failed one into silence,
 * a shared address or another failure. compare() looks at model and video standard first and only
 * then lists the settings that differ. The UnitCheck that results is told as a short name, a line
 * of text or, for a whole site, part of one exit status.
 */
#include "transfer/SiteCheck.h"

#include "image/NamedSettings.h"
#include "image/PageTexts.h"
#include "image/SettingsCatalog.h"
#include "image/SystemLayout.h"
#include "transfer/SiteScan.h"

namespace qorzul {

namespace {

// The settings a line names before it says "..."; the JSON and the compare window list all.
constexpr std::size_t kRowsShown = 5;

// A title is padded with blanks to its length; the line shows it without them.
std::string shown(const std::string& value) {
    // For a value that is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so the result is an empty string.
    return value.substr(0, value.find_last_not_of(' ') + 1);
}

} // namespace

std::string_view UnitCheck::outcomeName() const {
    switch (outcome) {
    case Outcome::Holds:
        return "holds";
    case Outcome::Differs:
        return "differs";
    case Outcome::OtherModel:
        return "other-model";
    case Outcome::NoReply:
        return "no-reply";
    case Outcome::SharedAddress:
        return "shared-address";
    case Outcome::NotRead:
        return "not-read";
    }
    return "not-read";
}

Message UnitCheck::text() const {
    switch (outcome) {
    case Outcome::Holds:
        return QORZUL_TEXT("SiteCheck", "holds its configuration");
    case Outcome::Differs: {
        std::vector<Message> shownRows;
        for (std::size_t i = 0; i < rows.size() && i < kRowsShown; ++i)
            //: A setting that differs: its name, the file's value / the unit's value.
            shownRows.push_back(
                Message(QORZUL_TEXT("SiteCheck", "%1: %2 / %3"),
                        {Message(rows[i].fullName), shown(rows[i].ours), shown(rows[i].theirs)}));
        // With 7 rows the line names five settings and ends in "...", while the count in front
        // still says 7.
        if (rows.size() > kRowsShown)
            shownRows.push_back(std::string("..."));
        return Message(rows.size() == 1 ? QORZUL_TEXT("SiteCheck", "differs in %1 setting: %2")
                                        : QORZUL_TEXT("SiteCheck", "differs in %1 settings: %2"),
                       {std::to_string(rows.size()), Message::joined(std::move(shownRows), ", ")});
    }
    case Outcome::OtherModel:
        return Message(QORZUL_TEXT("SiteCheck", "other model: %1"), {message});
    case Outcome::NoReply:
        return QORZUL_TEXT("SiteCheck", "no reply");
    case Outcome::SharedAddress:
        return QORZUL_TEXT("SiteCheck", "shared address: two units or more answer at it");
    case Outcome::NotRead:
        return Message(QORZUL_TEXT("SiteCheck", "not read: %1"), {message});
    }
    return {};
}

void SiteCheck::takeClock(const ConfigImage& from, ConfigImage& image) {
    for (int at :
         {sys::kTimeMinute, sys::kTimeHour, sys::kDayOfWeek, sys::kDay, sys::kMonth, sys::kYear})
        image.SysData[at] = from.SysData[at];
}

std::string SiteCheck::modelOf(const ConfigImage& image) {
    const std::string shown = NamedSettings::settingOf(image, catalog::kModel).value;
    return std::string(modelCode(shown == texts::modelName(true)));
}

bool SiteCheck::isNtsc(const ConfigImage& image) {
    return NamedSettings::settingOf(image, catalog::kVideoMode).value == texts::kVideoModes[0];
}

UnitCheck SiteCheck::compare(const ConfigImage& expected, const ConfigImage& held) {
    UnitCheck check;
    // A mismatch ends the compare with rows left empty, so text() tells both models and standards
    // instead of a list of settings.
    if (modelOf(held) != modelOf(expected) || isNtsc(held) != isNtsc(expected)) {
        check.outcome = UnitCheck::Outcome::OtherModel;
        check.message =
            Message(QORZUL_TEXT("SiteCheck", "the unit is a QOR-%1 in %2, its file is "
                                             "for a QOR-%3 in %4"),
                    {modelOf(held), std::string(isNtsc(held) ? "NTSC" : "PAL"), modelOf(expected),
                     std::string(isNtsc(expected) ? "NTSC" : "PAL")});
        return check;
    }
    // The unit's clock goes into a copy of the file's image, before the rows are made, so the time
    // and date compare equal and the caller's image stays as it was.
    ConfigImage file = expected;
    takeClock(held, file);
    check.rows = CompareRows::between(file, held);
    check.outcome = check.rows.empty() ? UnitCheck::Outcome::Holds : UnitCheck::Outcome::Differs;
    return check;
}

UnitCheck SiteCheck::check(SerialLink& link, ModeSettings& mode, const ConfigImage& expected,
                           SiteProgress& progress, ConfigImage& held) {
    held = expected;
    const SiteOutcome read = SiteTransfers::read(link, mode, held, ReplyWait::Quick, progress);
    if (read.ok)
        return compare(expected, held);
    UnitCheck check;
    if (read.failure.unanswered) {
        check.outcome = UnitCheck::Outcome::NoReply;
        return check;
    }
    // The outcome is still its initial NotRead, which this message explains; from here on only a
    // shared address found by the scan changes it.
    check.message = read.failure.message;
    if (link.hasWriteError())
        return check;
    // Replies that do not fit one unit's: the scan names two units answering at once.
    TransferObserver quiet;
    // Asks just this unit's address and leaves UnitId as it was. Findings of another kind, or a
    // scan that fails with none, keep NotRead and the read's own message.
    const ScanResult scanned =
        SiteScan::scan(link, mode, {mode.UnitId}, SiteScan::kPresenceWait, quiet);
    for (const ScanFinding& finding : scanned.findings)
        if (finding.kind == ScanFinding::Kind::Shared)
            check.outcome = UnitCheck::Outcome::SharedAddress;
    return check;
}

// A unit that could not be read outranks a difference wherever it stands in the list: Differs then
// NoReply gives 3, as does the reverse. Holds then OtherModel gives 1, and an empty list gives 0.
int SiteCheck::exitStatus(const std::vector<UnitCheck>& checks) {
    int status = 0;
    for (const UnitCheck& check : checks) {
        if (!check.reachable())
            return 3;
        if (check.outcome != UnitCheck::Outcome::Holds)
            status = 1;
    }
    return status;
}

} // namespace qorzul
