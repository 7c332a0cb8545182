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

std::string UnitCheck::text() const {
    switch (outcome) {
    case Outcome::Holds:
        return "holds its configuration";
    case Outcome::Differs: {
        std::string text = "differs in " + std::to_string(rows.size()) +
                           (rows.size() == 1 ? " setting: " : " settings: ");
        for (std::size_t i = 0; i < rows.size() && i < kRowsShown; ++i)
            text += (i == 0 ? "" : ", ") + rows[i].fullName + ": " + shown(rows[i].ours) + " / " +
                    shown(rows[i].theirs);
        if (rows.size() > kRowsShown)
            text += ", ...";
        return text;
    }
    case Outcome::OtherModel:
        return "other model: " + message;
    case Outcome::NoReply:
        return "no reply";
    case Outcome::SharedAddress:
        return "shared address: two units or more answer at it";
    case Outcome::NotRead:
        return "not read: " + message;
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
    if (modelOf(held) != modelOf(expected) || isNtsc(held) != isNtsc(expected)) {
        check.outcome = UnitCheck::Outcome::OtherModel;
        check.message = "the unit is a QOR-" + modelOf(held) + " in " +
                        (isNtsc(held) ? "NTSC" : "PAL") + ", its file is for a QOR-" +
                        modelOf(expected) + " in " + (isNtsc(expected) ? "NTSC" : "PAL");
        return check;
    }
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
    const std::string failure = read.text.substr(read.text.find(':') + 2);
    if (failure.rfind("No reply", 0) == 0) {
        check.outcome = UnitCheck::Outcome::NoReply;
        return check;
    }
    check.message = failure;
    if (link.hasWriteError())
        return check;
    // Replies that do not fit one unit's: the scan names two units answering at once.
    TransferObserver quiet;
    const ScanResult scanned =
        SiteScan::scan(link, mode, {mode.UnitId}, SiteScan::kPresenceWait, quiet);
    for (const ScanFinding& finding : scanned.findings)
        if (finding.kind == ScanFinding::Kind::Shared)
            check.outcome = UnitCheck::Outcome::SharedAddress;
    return check;
}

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
