#include "image/CompareRows.h"

#include "image/CameraLayout.h"
#include "image/LayoutGrid.h"
#include "image/NamedSettings.h"
#include "image/PageTextMessage.h"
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

Message digitalDisplay() {
    return Message(QORZUL_TEXT("CompareRows", "Digital Display"));
}

Message layoutGroup(int table) {
    for (const DisplayLayout& layout : kDisplayLayouts) {
        if (layout.table != table)
            continue;
        const std::string mode(texts::kDisplayModes[static_cast<std::size_t>(layout.mode)]);
        if (modeHasPages(layout))
            return Message(QORZUL_TEXT("CompareRows", "Digital Display %1 page %2"),
                           {mode, std::to_string(layout.page)});
        return Message(QORZUL_TEXT("CompareRows", "Digital Display %1"), {mode});
    }
    return digitalDisplay();
}

Message sequence(int table) {
    return Message(QORZUL_TEXT("CompareRows", "Sequence %1"), {std::to_string(table + 1)});
}

Message camera(int index) {
    return Message(QORZUL_TEXT("CompareRows", "Camera %1"), {std::to_string(index + 1)});
}

// The camera, sequence or display page a setting belongs to; empty for the System and Timers
// pages, whose captions name their timer themselves.
Message subjectOf(const Setting& s) {
    switch (pageRank(s)) {
    case 1:
        return sequence(s.table);
    case 2:
        return s.entry->region == Region::Tables ? layoutGroup(s.table) : Message();
    case 0:
    case 3:
        return {};
    default:
        return camera(s.at.camera);
    }
}

Message groupOf(const Setting& s) {
    const CatalogEntry& entry = *s.entry;
    switch (pageRank(s)) {
    case 0:
        return Message(QORZUL_TEXT("CompareRows", "System"));
    case 1:
        return sequence(s.table);
    case 2:
        return entry.region == Region::Tables ? layoutGroup(s.table) : digitalDisplay();
    case 3:
        return Message(QORZUL_TEXT("CompareRows", "Timers"));
    default:
        return isZone(entry) ? Message(QORZUL_TEXT("CompareRows", "Camera %1 zones"),
                                       {std::to_string(s.at.camera + 1)})
                             : camera(s.at.camera);
    }
}

// A caption as a row's name: no trailing colon or blank, and no hint on what to type
// ("Title (20 Chars max)" is "Title"). A caption that needs nothing taken away is the pages' own
// text, in the program's language; one cut short stays as it reads.
Message label(std::string_view caption) {
    const std::string_view whole = caption;
    if (caption.ends_with(')'))
        if (const auto open = caption.rfind(" ("); open != std::string_view::npos)
            caption = caption.substr(0, open);
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.remove_suffix(1);
    return caption == whole ? pageTextMessage(whole) : Message(std::string(caption));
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

Message boxOf(const CatalogEntry& entry) {
    for (const Boxed& boxed : kBoxed)
        if (boxed.entry == &entry)
            return pageTextMessage(boxed.box);
    return {};
}

// A value as `show` gives it; one of the setting's list items as the pages show it.
Message valueOf(const Setting& s, const std::string& value) {
    for (const std::string_view item : s.entry->items)
        if (item == value)
            return pageTextMessage(item);
    return Message(value);
}

// The caption of a setting. The page's own caption is a value as the page shows it; the name
// `show` gives a setting without one stays as it is.
Message captionOf(const Setting& s) {
    const CatalogEntry& entry = *s.entry;
    const std::string timer = std::to_string(s.at.timer);
    const Message cameras(QORZUL_TEXT("CompareRows", "Cameras"));
    switch (entry.encoding) {
    case Encoding::Uncovered:
        return Message(QORZUL_TEXT("CompareRows", "Byte %1 (no page shows it)"),
                       {std::to_string(s.from)});
    case Encoding::Cameras:
        return cameras;
    case Encoding::Layouts:
        return s.from == 0 ? cameras
                           : Message(QORZUL_TEXT("CompareRows", "Entries the page does not show"));
    default:
        break;
    }
    if (entry.caption.empty())
        return Message(s.name);
    const Message caption = label(entry.caption);
    switch (entry.region) {
    case Region::SequenceTimer:
        return Message(QORZUL_TEXT("CompareRows", "Sequence Timer %1 %2"), {timer, caption});
    case Region::FrameSwitcherTimer:
        return Message(QORZUL_TEXT("CompareRows", "Frame Switcher Timer %1 %2"), {timer, caption});
    case Region::AlarmTimer:
        return Message(QORZUL_TEXT("CompareRows", "Alarm Timer %1 %2"), {timer, caption});
    default:
        return Message::joined({boxOf(entry), caption});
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
                   CompareRow::Words& row) {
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
    const std::string total = std::to_string(kZoneCells);
    row.ours = Message(QORZUL_TEXT("CompareRows", "%1 of %2 cells marked"),
                       {std::to_string(markedCells(a)), total});
    row.theirs = Message(
        QORZUL_TEXT("CompareRows", "%1 of %2 cells marked (%3 marked, %4 cleared)"),
        {std::to_string(markedCells(b)), total,
         marked == 1 ? Message(QORZUL_TEXT("CompareRows", "%1 cell"), {std::to_string(marked)})
                     : Message(QORZUL_TEXT("CompareRows", "%1 cells"), {std::to_string(marked)}),
         std::to_string(cleared)});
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
        const Message caption = captionOf(s);
        CompareRow::Words words{.group = groupOf(s),
                                .caption = caption,
                                .fullName = Message::joined({subjectOf(s), caption}),
                                .ours = valueOf(s, s.value),
                                .theirs = valueOf(s, b[i].value)};
        if (isZone(*s.entry))
            describeZones(s, ours, theirs, words);
        const bool stepsMarked =
            s.entry->encoding == Encoding::Cameras || s.entry->encoding == Encoding::Layouts;
        if (stepsMarked) {
            words.ours = Message(markSteps(s.value, b[i].value));
            words.theirs = Message(markSteps(b[i].value, s.value));
        }
        CompareRow row{.group = words.group.english(),
                       .caption = words.caption.english(),
                       .fullName = words.fullName.english(),
                       .name = isZone(*s.entry) ? NamedSettings::nameOf(*s.entry, s.at) : s.name,
                       .ours = words.ours.english(),
                       .theirs = words.theirs.english(),
                       .stepsMarked = stepsMarked,
                       .take = bytesOf(s, theirs),
                       .words = std::move(words)};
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

Message CompareRows::modelOf(const ModeSettings& mode) {
    return Message(QORZUL_TEXT("CompareRows", "the %1 in %2"),
                   {std::string(texts::modelName(isNineCameraModel(mode))),
                    std::string(texts::kVideoModes[mode.IsNtsc ? 0 : 1])});
}

Message CompareRows::otherModel(const ConfigImage& image, const ModeSettings& mode) {
    const std::string model = NamedSettings::settingOf(image, catalog::kModel).value;
    const std::string video = NamedSettings::settingOf(image, catalog::kVideoMode).value;
    if (model == texts::modelName(isNineCameraModel(mode)) &&
        video == texts::kVideoModes[mode.IsNtsc ? 0 : 1])
        return {};
    return Message(QORZUL_TEXT("CompareRows", "a %1 configuration in %2"), {model, video});
}

} // namespace qorzul
