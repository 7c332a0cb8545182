/*
 * Undo and redo for a configuration image, kept as steps of byte changes against m_base, a copy of
 * the last known state. record turns the difference between an edited image and m_base into a
 * step; undo and redo apply a step to m_base and copy its tables back over the image. One running
 * position addresses every byte of the tables and also yields a step's name and page. m_position
 * counts the steps in effect, and m_saved is the count at which the image equals the saved one.
 */
#include "image/EditHistory.h"

#include "image/PageTextMessage.h"

namespace qorzul {

namespace {

// The blocks follow one another: cameras start at 101, sequence tables at 101 + 16 x 138 = 2309,
// display tables at 2309 + 4 x 16 = 2373.
constexpr int kCamerasAt = kSysDataSize;
constexpr int kSeqTablesAt = kCamerasAt + kCameraCount * kCameraRecordSize;
constexpr int kDispTablesAt = kSeqTablesAt + kSeqTableCount * kTableSize;

// The setting that covers byte `index` of SysData or of a camera's record, and its copy.
struct Found {
    const CatalogEntry* entry = nullptr;
    Instance at{};
};

bool inSysData(Region region) {
    return region == Region::System || region == Region::SequenceTimer ||
           region == Region::FrameSwitcherTimer;
}

// Returns the first catalog entry that covers the byte and owns one of the changed bits. The bits
// decide where settings share a byte: a change from 1 to 129 touches only bit 7, so an entry whose
// mask lacks that bit is passed over.
Found findSetting(bool system, int index, Byte changedBits) {
    for (const CatalogEntry* entry : SettingsCatalog::entries()) {
        const bool inRecord =
            entry->region == Region::Camera || entry->region == Region::AlarmTimer;
        if (system ? !inSysData(entry->region) : !inRecord)
            continue;
        const bool repeated = entry->region != Region::System && entry->region != Region::Camera;
        // Timer settings repeat, so each copy has its own byte range to test; the others are tried
        // once, with timer 1.
        const int copies = repeated ? SettingsCatalog::copiesOf(entry->region) : 1;
        for (int n = 1; n <= copies; ++n) {
            const Instance at{.timer = n};
            const int first = SettingsCatalog::byteIndexOf(*entry, at);
            const int count = SettingsCatalog::byteCountOf(*entry);
            if (index < first || index >= first + count)
                continue;
            if ((SettingsCatalog::maskOf(*entry, at) & changedBits) != 0)
                return {entry, at};
        }
    }
    // The null entry makes nameOf and placeOf fall back to the bare byte.
    return {};
}

// The page's caption without its hints: "Title (20 Chars max)" is "Title". A caption that needs
// nothing taken away is the pages' own text, in the program's language; a name `show` gives and
// a caption cut short stay as they read.
Message shortCaption(const CatalogEntry& entry) {
    std::string caption(entry.caption.empty() ? entry.name : entry.caption);
    if (const auto hint = caption.find(" ("); hint != std::string::npos)
        caption.erase(hint);
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    if (!entry.caption.empty() && caption == entry.caption)
        return pageTextMessage(entry.caption);
    return Message(caption);
}

Message displayTableName(int table) {
    if (table < 4)
        return Message(QORZUL_TEXT("EditHistory", "Display 4X Page %1"),
                       {std::to_string(table + 1)});
    // Tables 4 and 5 are pages 1 and 2 here, hence the 3 taken away.
    if (table < 6)
        return Message(QORZUL_TEXT("EditHistory", "Display 9X Page %1"),
                       {std::to_string(table - 3)});
    return Message(QORZUL_TEXT("EditHistory", "Display 16X Page 1"));
}

} // namespace

// Maps a position to its byte. Position 300 is 199 bytes into the cameras, so it is byte 61 of
// CamData[1]. Nothing checks the range: a position below 0 or past the last display table would
// index outside the arrays.
Byte& EditHistory::byteAt(ConfigImage& image, int position) {
    if (position < kCamerasAt)
        return image.SysData[std::size_t(position)];
    if (position < kSeqTablesAt) {
        const int at = position - kCamerasAt;
        return image
            .CamData[std::size_t(at / kCameraRecordSize)][std::size_t(at % kCameraRecordSize)];
    }
    if (position < kDispTablesAt) {
        const int at = position - kSeqTablesAt;
        return image.SeqTable[std::size_t(at / kTableSize)][std::size_t(at % kTableSize)];
    }
    const int at = position - kDispTablesAt;
    return image.DispTable[std::size_t(at / kTableSize)][std::size_t(at % kTableSize)];
}

Byte EditHistory::byteAt(const ConfigImage& image, int position) {
    // The cast lets both overloads share one mapping; the byte is only read and returned by value.
    return byteAt(const_cast<ConfigImage&>(image), position);
}

// The page's caption is a value as the page shows it.
Message EditHistory::nameOf(int position, Byte changedBits) {
    // The blocks are tested from the last to the first, so each test needs only a lower bound.
    if (position >= kDispTablesAt)
        return displayTableName((position - kDispTablesAt) / kTableSize);
    if (position >= kSeqTablesAt)
        return Message(QORZUL_TEXT("EditHistory", "Sequence %1"),
                       {std::to_string((position - kSeqTablesAt) / kTableSize + 1)});
    const bool system = position < kCamerasAt;
    // The offset inside one record, the same for every camera, because the catalog describes a
    // single record.
    const int index = system ? position : (position - kCamerasAt) % kCameraRecordSize;
    const std::string camera =
        system ? "" : std::to_string((position - kCamerasAt) / kCameraRecordSize + 1);
    const Found found = findSetting(system, index, changedBits);
    if (!found.entry)
        return system
                   ? Message(QORZUL_TEXT("EditHistory", "System Byte %1"), {std::to_string(index)})
                   : Message(QORZUL_TEXT("EditHistory", "Camera %1 Byte %2"),
                             {camera, std::to_string(index)});
    const std::string timer = std::to_string(found.at.timer);
    const Message caption = shortCaption(*found.entry);
    switch (found.entry->region) {
    case Region::SequenceTimer:
        return Message(QORZUL_TEXT("EditHistory", "Sequence Timer %1 %2"), {timer, caption});
    case Region::FrameSwitcherTimer:
        return Message(QORZUL_TEXT("EditHistory", "Frame Switcher Timer %1 %2"), {timer, caption});
    case Region::AlarmTimer:
        return Message(QORZUL_TEXT("EditHistory", "Camera %1 Alarm Timer %2 %3"),
                       {camera, timer, caption});
    case Region::Camera:
        return Message(QORZUL_TEXT("EditHistory", "Camera %1 %2"), {camera, caption});
    case Region::System:
    case Region::Tables:
        break;
    }
    return caption;
}

// Follows the same block order as nameOf. The sequence number counts from 1, while the display
// table and the camera count from 0.
EditPlace EditHistory::placeOf(int position, Byte changedBits) {
    if (position >= kDispTablesAt)
        return {.page = EditPlace::Display, .dispTable = (position - kDispTablesAt) / kTableSize};
    if (position >= kSeqTablesAt)
        return {.page = EditPlace::Sequence,
                .sequence = (position - kSeqTablesAt) / kTableSize + 1};
    const bool system = position < kCamerasAt;
    const int index = system ? position : (position - kCamerasAt) % kCameraRecordSize;
    const Found found = findSetting(system, index, changedBits);
    EditPlace place{.page = found.entry ? found.entry->page
                            : system    ? EditPlace::System
                                        : EditPlace::CameraSetup};
    if (!system)
        place.camera = (position - kCamerasAt) / kCameraRecordSize;
    // A timer's setting also says which of its timers it is.
    const bool timer = found.entry && (found.entry->region == Region::SequenceTimer ||
                                       found.entry->region == Region::FrameSwitcherTimer ||
                                       found.entry->region == Region::AlarmTimer);
    if (timer) {
        place.timerKind = found.entry->region;
        place.timer = found.at.timer;
    }
    return place;
}

void EditHistory::reset(const ConfigImage& image, bool saved) {
    m_base = image;
    m_steps.clear();
    m_position = 0;
    // With no steps, position 0 is the given image itself, so it is the saved state or no position
    // is.
    m_saved = saved ? 0 : kNotReachable;
}

bool EditHistory::record(const ConfigImage& image, const Message& name, bool merge) {
    std::vector<ByteChange> changes;
    // The whole image is compared, so one step holds every byte changed since m_base was last
    // brought up to date, in ascending position.
    for (int p = 0; p < kImageBytes; ++p) {
        const Byte before = byteAt(m_base, p);
        const Byte after = byteAt(image, p);
        if (before != after)
            changes.push_back({p, before, after});
    }
    if (changes.empty())
        return false;
    m_base = image;
    // A new step ends the steps that were undone; a saved state among them is gone.
    m_steps.resize(m_position);
    if (m_saved != kNotReachable && m_saved > m_position)
        m_saved = kNotReachable;
    // A step that ends at the saved state is not merged into, since that would change what the
    // saved position stands for. A merged step keeps its first name and place.
    if (merge && canUndo() && m_saved != m_position) {
        Step& last = m_steps.back();
        for (const ByteChange& change : changes) {
            auto it =
                std::find_if(last.changes.begin(), last.changes.end(),
                             [&](const ByteChange& c) { return c.position == change.position; });
            if (it != last.changes.end())
                it->after = change.after;
            else
                last.changes.push_back(change);
        }
        std::erase_if(last.changes, [](const ByteChange& c) { return c.before == c.after; });
        std::sort(last.changes.begin(), last.changes.end(),
                  [](const ByteChange& a, const ByteChange& b) { return a.position < b.position; });
        return true;
    }
    // The lowest changed position names the whole step and gives its place.
    const ByteChange& first = changes.front();
    // Exclusive or leaves just the bits that differ: 1 and 129 give 128.
    const Byte bits = Byte(first.before ^ first.after);
    // The initializers run in order, so the name and place are worked out before the changes are
    // moved away.
    m_steps.push_back({.name = name.empty() ? nameOf(first.position, bits) : name,
                       .place = placeOf(first.position, bits),
                       .changes = std::move(changes)});
    m_position = m_steps.size();
    if (m_steps.size() > kMaxSteps) {
        m_steps.erase(m_steps.begin());
        --m_position;
        // Dropping the oldest step shifts every position down by one, so a saved position 3
        // becomes 2. Position 0 was the state before the dropped step, which undo can no longer
        // reach.
        m_saved = m_saved == 0 || m_saved == kNotReachable ? kNotReachable : m_saved - 1;
    }
    return true;
}

// Takes in changes without making a step. The existing steps stay, and undoing them writes only
// their own bytes, so absorbed changes elsewhere survive.
void EditHistory::absorb(const ConfigImage& image) {
    if (m_base.sameTables(image))
        return;
    m_base = image;
    // What the steps lead to is no longer the saved state once other bytes changed.
    m_saved = kNotReachable;
}

const EditHistory::Step* EditHistory::undo(ConfigImage& image) {
    if (!canUndo())
        return nullptr;
    // The position moves first because restore compares it with m_saved. The step undone is then
    // m_steps[m_position], while redo finds its step one below the new position.
    --m_position;
    return move(image, m_steps[m_position], true);
}

const EditHistory::Step* EditHistory::redo(ConfigImage& image) {
    if (!canRedo())
        return nullptr;
    ++m_position;
    return move(image, m_steps[m_position - 1], false);
}

// Changes m_base and then overwrites the image's tables from it, so edits not yet passed to record
// or absorb are lost. The returned pointer leads into m_steps and holds only until that list
// changes.
const EditHistory::Step* EditHistory::move(ConfigImage& image, const Step& step, bool back) {
    for (const ByteChange& change : step.changes)
        byteAt(m_base, change.position) = back ? change.before : change.after;
    restore(image);
    return &step;
}

// Copies the four tables one by one, leaving bRefreshing and the zone working copies of the image
// alone.
void EditHistory::restore(ConfigImage& image) const {
    image.SysData = m_base.SysData;
    image.CamData = m_base.CamData;
    image.SeqTable = m_base.SeqTable;
    image.DispTable = m_base.DispTable;
    // Undoing back to the saved position clears the flag again, which the setters never do.
    image.bDataChanged = m_position != m_saved;
}

// Makes the present position the saved one, even after it was unreachable; the next recorded
// change then starts a new step.
void EditHistory::markSaved() {
    m_saved = m_position;
}

} // namespace qorzul
