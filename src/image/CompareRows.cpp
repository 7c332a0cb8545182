#include "image/CompareRows.h"

#include "image/CameraLayout.h"
#include "image/LayoutGrid.h"
#include "image/NamedSettings.h"
#include "image/SettingsCatalog.h"
#include "image/ZoneCells.h"

#include <algorithm>

namespace qorzul {

namespace {

bool isZone(const CatalogEntry& entry) {
    return entry.encoding == Encoding::Zones;
}

// Where the page order puts a setting: the System page, the sequences, the display pages, the
// Timers page, then each camera's setup and zones pages.
int pageRank(const Setting& s) {
    const tab::Page page = s.entry->page;
    return page < tab::CameraSetup
               ? int(page)
               : int(tab::CameraSetup) + 2 * s.at.camera + int(page == tab::CameraZones);
}

std::string layoutGroup(int table) {
    for (const DisplayLayout& layout : kDisplayLayouts)
        if (layout.table == table)
            return "Digital Display " +
                   std::string(texts::kDisplayModes[static_cast<std::size_t>(layout.mode)]) +
                   (modeHasPages(layout) ? " page " + std::to_string(layout.page) : "");
    return "Digital Display";
}

// The camera, sequence or display page a setting belongs to; empty for the System and Timers
// pages, whose captions name their timer themselves.
std::string subjectOf(const Setting& s) {
    switch (pageRank(s)) {
    case 1:
        return "Sequence " + std::to_string(s.table + 1);
    case 2:
        return s.entry->region == Region::Tables ? layoutGroup(s.table) : std::string();
    case 0:
    case 3:
        return {};
    default:
        return "Camera " + std::to_string(s.at.camera + 1);
    }
}

std::string groupOf(const Setting& s) {
    const CatalogEntry& entry = *s.entry;
    const std::string camera = "Camera " + std::to_string(s.at.camera + 1);
    switch (pageRank(s)) {
    case 0:
        return "System";
    case 1:
        return "Sequence " + std::to_string(s.table + 1);
    case 2:
        return entry.region == Region::Tables ? layoutGroup(s.table) : "Digital Display";
    case 3:
        return "Timers";
    default:
        return isZone(entry) ? camera + " zones" : camera;
    }
}

// A caption as a row's name: no trailing colon or blank, and no hint on what to type
// ("Title (20 Chars max)" is "Title").
std::string label(std::string_view caption) {
    if (caption.ends_with(')'))
        if (const auto open = caption.rfind(" ("); open != std::string_view::npos)
            caption = caption.substr(0, open);
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.remove_suffix(1);
    return std::string(caption);
}

// Captions that say little without the box they stand in on their page.
struct Boxed {
    const CatalogEntry* entry;
    std::string_view box;
};
constexpr Boxed kBoxed[] = {
    {&catalog::kRecRateNormal, texts::kRecordRates},
    {&catalog::kRecRateAlarm, texts::kRecordRates},
    {&catalog::kDayMotionSens, texts::kDayMotionSettings},
    {&catalog::kDayMotionTrigger, texts::kDayMotionSettings},
    {&catalog::kNightMotionSens, texts::kNightMotionSettings},
    {&catalog::kNightMotionTrigger, texts::kNightMotionSettings},
};

std::string boxOf(const CatalogEntry& entry) {
    for (const Boxed& boxed : kBoxed)
        if (boxed.entry == &entry)
            return std::string(boxed.box) + " ";
    return {};
}

std::string captionOf(const Setting& s) {
    const CatalogEntry& entry = *s.entry;
    const std::string timer = std::to_string(s.at.timer);
    switch (entry.encoding) {
    case Encoding::Uncovered:
        return "Byte " + std::to_string(s.from) + " (no page shows it)";
    case Encoding::Cameras:
        return "Cameras";
    case Encoding::Layouts:
        return s.from == 0 ? "Cameras" : "Entries the page does not show";
    default:
        break;
    }
    if (entry.caption.empty())
        return s.name;
    switch (entry.region) {
    case Region::SequenceTimer:
        return "Sequence Timer " + timer + " " + label(entry.caption);
    case Region::FrameSwitcherTimer:
        return "Frame Switcher Timer " + timer + " " + label(entry.caption);
    case Region::AlarmTimer:
        return "Alarm Timer " + timer + " " + label(entry.caption);
    default:
        return boxOf(entry) + label(entry.caption);
    }
}

// A sequence or a display page in words, "01 02 / 03 --", with the steps that differ from the
// other side's in brackets. Both sides list the same steps in the same places.
std::string markSteps(const std::string& value, const std::string& other) {
    const auto words = [](const std::string& text) {
        std::vector<std::string> list;
        std::size_t at = 0;
        while (at <= text.size()) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            list.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return list;
    };
    const std::vector<std::string> ours = words(value);
    const std::vector<std::string> theirs = words(other);
    std::string marked;
    for (std::size_t k = 0; k < ours.size(); ++k) {
        if (k > 0)
            marked += ' ';
        const bool differs = k >= theirs.size() || ours[k] != theirs[k];
        marked += differs ? "[" + ours[k] + "]" : ours[k];
    }
    return marked;
}

ByteEdit::Table tableOf(const Setting& s) {
    switch (s.entry->region) {
    case Region::Camera:
    case Region::AlarmTimer:
        return ByteEdit::Table::Camera;
    case Region::Tables:
        return s.entry->encoding == Encoding::Cameras ? ByteEdit::Table::Sequence
                                                      : ByteEdit::Table::Display;
    default:
        return ByteEdit::Table::System;
    }
}

// The bytes of one setting (a grid: all of its bits), holding what `theirs` holds.
std::vector<ByteEdit> bytesOf(const Setting& s, const ConfigImage& theirs) {
    const CatalogEntry& entry = *s.entry;
    const ByteEdit::Table table = tableOf(s);
    ByteEdit first{.table = table, .number = table == ByteEdit::Table::Camera ? s.at.camera : 0};
    int count = 1;
    if (entry.region == Region::Tables) {
        first.number = s.table;
        first.index = s.from;
        count = s.to - s.from;
    } else if (entry.encoding == Encoding::Uncovered) {
        first.index = s.from;
    } else if (isZone(entry)) {
        first.index = cam::kZones;
        first.mask = SettingsCatalog::maskOf(entry);
        count = kZoneBytes;
    } else {
        first.index = SettingsCatalog::byteIndexOf(entry, s.at);
        first.mask = SettingsCatalog::maskOf(entry, s.at);
        count = SettingsCatalog::byteCountOf(entry);
    }
    std::vector<ByteEdit> edits;
    for (int k = 0; k < count; ++k) {
        ByteEdit edit = first;
        edit.index += k;
        edits.push_back(edit.from(theirs));
    }
    return edits;
}

int markedCells(const ZoneArray& cells) {
    return int(std::count(cells.begin(), cells.end(), kZoneMarked));
}

// "40 of 288 cells marked", and for the other side what taking it would change.
void describeZones(const Setting& s, const ConfigImage& ours, const ConfigImage& theirs,
                   CompareRow& row) {
    const auto grid = [&s](const ConfigImage& image) {
        ZoneArray motion{};
        ZoneArray activity{};
        unpackZones(image.CamData[static_cast<std::size_t>(s.at.camera)], motion, activity);
        return s.entry == &catalog::kMotionZone ? motion : activity;
    };
    const ZoneArray a = grid(ours);
    const ZoneArray b = grid(theirs);
    int marked = 0;
    int cleared = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        marked += a[i] != kZoneMarked && b[i] == kZoneMarked ? 1 : 0;
        cleared += a[i] == kZoneMarked && b[i] != kZoneMarked ? 1 : 0;
    }
    const auto cells = [](int n) { return std::to_string(n) + (n == 1 ? " cell" : " cells"); };
    const std::string total = " of " + std::to_string(kZoneCells) + " cells marked";
    row.ours = std::to_string(markedCells(a)) + total;
    row.theirs = std::to_string(markedCells(b)) + total + " (" + cells(marked) + " marked, " +
                 std::to_string(cleared) + " cleared)";
}

} // namespace

std::vector<CompareRow> CompareRows::between(const ConfigImage& ours, const ConfigImage& theirs) {
    // Both reports list the same settings in the same order: the names depend on no value.
    const std::vector<Setting> a = NamedSettings::of(ours);
    const std::vector<Setting> b = NamedSettings::of(theirs);
    struct Ranked {
        int rank = 0;
        CompareRow row;
    };
    std::vector<Ranked> ranked;
    const Setting* lastZone = nullptr;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Setting& s = a[i];
        if (s.value == b[i].value)
            continue;
        if (isZone(*s.entry)) {
            // One row for the grid, however many of its lines differ.
            if (lastZone && lastZone->entry == s.entry && lastZone->at.camera == s.at.camera)
                continue;
            lastZone = &s;
        }
        const std::string subject = subjectOf(s);
        const std::string caption = captionOf(s);
        CompareRow row{.group = groupOf(s),
                       .caption = caption,
                       .fullName = subject.empty() ? caption : subject + " " + caption,
                       .name = s.name,
                       .ours = s.value,
                       .theirs = b[i].value,
                       .stepsMarked = false,
                       .take = bytesOf(s, theirs)};
        if (isZone(*s.entry)) {
            row.name = NamedSettings::nameOf(*s.entry, s.at);
            describeZones(s, ours, theirs, row);
        }
        if (s.entry->encoding == Encoding::Cameras || s.entry->encoding == Encoding::Layouts) {
            row.ours = markSteps(s.value, b[i].value);
            row.theirs = markSteps(b[i].value, s.value);
            row.stepsMarked = true;
        }
        ranked.push_back({pageRank(s), std::move(row)});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& x, const Ranked& y) { return x.rank < y.rank; });
    std::vector<CompareRow> rows;
    rows.reserve(ranked.size());
    for (Ranked& r : ranked)
        rows.push_back(std::move(r.row));
    return rows;
}

std::vector<ByteEdit> CompareRows::takeAll(const std::vector<CompareRow>& rows) {
    std::vector<ByteEdit> edits;
    for (const CompareRow& row : rows)
        edits.insert(edits.end(), row.take.begin(), row.take.end());
    return edits;
}

std::string CompareRows::modelOf(const ModeSettings& mode) {
    return "the " + std::string(texts::modelName(isNineCameraModel(mode))) + " in " +
           std::string(texts::kVideoModes[mode.IsNtsc ? 0 : 1]);
}

std::string CompareRows::otherModel(const ConfigImage& image, const ModeSettings& mode) {
    const std::string model = NamedSettings::settingOf(image, catalog::kModel).value;
    const std::string video = NamedSettings::settingOf(image, catalog::kVideoMode).value;
    if (model == texts::modelName(isNineCameraModel(mode)) &&
        video == texts::kVideoModes[mode.IsNtsc ? 0 : 1])
        return {};
    return "a " + model + " configuration in " + video;
}

} // namespace qorzul
