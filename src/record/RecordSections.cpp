/*
 * Turns a configuration image into the content of a printed record: each add method reads its part
 * of the image, words it and appends headings, tables, lines or drawn blocks to the layout in the
 * order of the calls. Catalog settings pass through setting, englishValue or byteOf, which also
 * note the entry in m_placed; addSystem reads that set to find the system settings that still need
 * a row. The sequence and display tables are read straight from the image. Blocks are painted
 * later by the layout, so their lambdas capture what they show by value.
 */
#include "record/RecordSections.h"

#include "image/CameraLayout.h"
#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/LayoutGrid.h"
#include "image/NamedSettings.h"
#include "image/PageTexts.h"
#include "image/SystemLayout.h"
#include "image/ZoneCells.h"
#include "record/RecordLayout.h"
#include "text/qt/TranslatedText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qorzul {

using namespace recordstyle;

namespace {

// Zones: the label column beside the two grids, the gap between them, and the cameras a page.
constexpr double kZoneLabelWidth = 104;
constexpr double kZoneGap = 18;
// The grids' rectangles start this far below the block's top, which leaves the strip for the
// caption inside the block.
constexpr double kZoneCaption = 12;
// Counted both in the cell size and in the block height; the two have to agree or four cameras no
// longer fit a page.
constexpr double kZoneBlockGap = 12;
// Only the cell size uses this number. The page breaks themselves follow from the block heights.
constexpr int kZoneCamerasPerPage = 4;

// A caption or item of the pages' shared texts, as the pages show it.
QString text(std::string_view s) {
    // These words are looked up in the PageTexts context, not in the RecordSections one that tr
    // uses, so they share the pages' translations.
    return translatedNoop("PageTexts", s);
}

// A caption as a row label: no trailing colon or blank.
QString label(std::string_view s) {
    // Trimmed before the test, as a blank after the colon would hide it, and again at the end for
    // a blank before it: "Model : " becomes "Model".
    QString t = text(s).trimmed();
    if (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// Two is a least width, not a limit: 7 gives "07", and 123 stays "123".
QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Takes a 0-based index, so index 0 is shown as CAM-01.
QString cameraName(int camera) {
    return RecordSections::tr("CAM-%1", "a camera as the camera lists name it: CAM-01")
        .arg(twoDigits(camera + 1));
}

// A camera number of a sequence step or display cell; 0 is no camera.
QString cameraNumber(int value) {
    // The tables hold 1-based numbers, since 0 means none, so nothing is added here as cameraName
    // does.
    return value == 0 ? QStringLiteral("–") : twoDigits(value);
}

// A list item as the pages show it, or a value no item stands for with its remark
// ("7 (not an item of the list)"), from the value as `show` gives it.
QString wordOf(const std::string& value, std::span<const std::string_view> items,
               std::string_view remark) {
    // Compared in English, the form the value arrives in; only the item that matches is
    // translated.
    for (std::string_view item : items)
        if (value == item)
            return text(item);
    // The remark follows the number after one blank. "7 (not an item of the list)" is cut into
    // "7", which is kept, and the remark, which is translated. The size test requires something in
    // front of that tail.
    std::string tail(1, ' ');
    tail.append(remark);
    if (value.size() > tail.size() && value.ends_with(tail))
        return QStringLiteral("%1 %2").arg(
            QString::fromStdString(value.substr(0, value.size() - tail.size())), text(remark));
    // Neither an item nor a value with the remark: shown untranslated.
    return QString::fromStdString(value);
}

} // namespace

// Keeps references to the image and the layout, so both have to live as long as sections are being
// added. The model flag gives the camera count, which bounds the loops over cameras and the steps
// of a sequence.
RecordSections::RecordSections(const ConfigImage& image, bool nineCamera, RecordLayout& layout)
    : m_image(image)
    , m_nineCamera(nineCamera)
    , m_cameras(cameraCountOf(nineCamera))
    , m_layout(layout) {}

QString RecordSections::setting(const CatalogEntry& entry, const Instance& at) {
    // The set holds addresses, so callers must pass the catalog's own entries; a copy would leave
    // the original looking unplaced. The instance is not noted: one camera or timer marks the
    // entry for all of them.
    m_placed.insert(&entry);
    const Setting s = NamedSettings::settingOf(m_image, entry, at);
    // Words as the pages show them; a duration and a place with their units.
    switch (entry.encoding) {
    case Encoding::ListIndex:
    case Encoding::Flag:
        return wordOf(s.value, entry.items, entry.notAnItem);
    // Day codes take their words from DayCode, not from the entry's own item list.
    case Encoding::DayCode:
        return wordOf(s.value, DayCode::items(), entry.notAnItem);
    // The seconds are stored first and the minutes second, so the parts are read in reverse: bytes
    // 30 and 2 give "02 min 30 s".
    case Encoding::MinutesSeconds:
        return tr("%1 min %2 s", "a duration: minutes, seconds")
            .arg(twoDigits(byteOf(entry, 1, at)), twoDigits(byteOf(entry, 0, at)));
    // Unlike the duration, the bytes are stored in reading order, horizontal before vertical.
    case Encoding::Position:
        return tr("horizontal %1, vertical %2")
            .arg(twoDigits(byteOf(entry, 0, at)), twoDigits(byteOf(entry, 1, at)));
    default:
        break;
    }
    // Numbers are shown with at least two digits, as the pages show them; list items as they are
    // ("4" pictures).
    const QString text = QString::fromStdString(s.value);
    // "7" becomes "07" when the setting is a number, while "12" and longer values are left alone.
    return s.kind == Setting::Kind::Number && text.size() == 1 ? QLatin1Char('0') + text : text;
}

// Leaves out the translation that setting applies. A comparison with an item constant needs this
// form, as the translated word would match in one language and fail in another.
std::string RecordSections::englishValue(const CatalogEntry& entry, const Instance& at) {
    m_placed.insert(&entry);
    return NamedSettings::settingOf(m_image, entry, at).value;
}

// Reads one raw byte of a setting, where part counts from the entry's first byte. Callers must
// keep part within the entry's own bytes, as it is added to the index without a test.
Byte RecordSections::byteOf(const CatalogEntry& entry, int part, const Instance& at) {
    m_placed.insert(&entry);
    const int index = SettingsCatalog::byteIndexOf(entry, at) + part;
    // Alarm timers are stored inside the camera's record, so both regions need at.camera set. For
    // the other regions the byte comes from the system data.
    return entry.region == Region::Camera || entry.region == Region::AlarmTimer
               ? m_image.CamData[std::size_t(at.camera)][std::size_t(index)]
               : m_image.SysData[std::size_t(index)];
}

// Builds two columns of caption and value pairs and draws them side by side as one block. The
// fixed rows must be built before the walk over the catalog, because building them is what fills
// m_placed; with the order reversed, settings would be listed twice.
void RecordSections::addSystem() {
    using namespace texts;
    // Tested on the English value so that the choice holds in every program language. The second
    // date format puts the day before the month.
    const bool europe = englishValue(catalog::kDateFormat) == kDateFormats[1];
    const auto clock = [this](int part) { return twoDigits(byteOf(catalog::kClock, part)); };
    // Offsets of the clock's bytes in the order they are stored, which is not the order shown: the
    // hour is byte 1 but is printed before the minute, byte 0.
    constexpr int kMinute = 0, kHour = 1, kWeekday = 2, kDay = 3, kMonth = 4, kYear = 5;
    // Day 5, month 3 and year 24 give "05:03:24" with the day first and "03:05:24" otherwise.
    const QString date =
        europe ? QStringLiteral("%1:%2:%3").arg(clock(kDay), clock(kMonth), clock(kYear))
               : QStringLiteral("%1:%2:%3").arg(clock(kMonth), clock(kDay), clock(kYear));
    // listOffset is the stored number of the first item. With an offset of 1, a stored 1 gives
    // index 0, and a stored 0 gives -1, which is outside the list. The remark then adds the offset
    // back, so that the reader sees the stored byte.
    const int dow = byteOf(catalog::kClock, kWeekday) - catalog::kClock.listOffset;
    const QString weekday = dow >= 0 && dow < int(catalog::kClock.items.size())
                                ? text(catalog::kClock.items[std::size_t(dow)])
                                : tr("%1 (not an item)", "a day of the week no item stands for")
                                      .arg(dow + catalog::kClock.listOffset);
    const QString position = QStringLiteral("%1 %2, %3 %4")
                                 .arg(text(kHoriz), twoDigits(byteOf(catalog::kAlarmPosition, 0)),
                                      text(kVert), twoDigits(byteOf(catalog::kAlarmPosition, 1)));
    const QString fields = text(kFields);
    // Making a row also marks its entry as placed, through setting, which keeps it out of the list
    // of leftovers.
    const auto row = [this](const CatalogEntry& entry) {
        return std::make_pair(label(entry.caption), setting(entry));
    };
    // "Record Rates, Normal" and "11 Fields".
    const auto rateRow = [this, &fields](const CatalogEntry& entry) {
        return std::make_pair(
            tr("%1, %2", "a group's caption, then a setting's in it")
                .arg(label(kRecordRates), label(entry.caption)),
            tr("%1 %2", "a record rate and its unit").arg(setting(entry), fields));
    };

    // The time, the weekday and the date are three rows from the one clock entry. Their reads go
    // through byteOf, which marks the clock as placed although no row passes it to setting.
    const std::vector<std::pair<QString, QString>> left{
        row(catalog::kModel),
        row(catalog::kVideoMode),
        row(catalog::kLanguage),
        row(catalog::kAccessCode),
        row(catalog::kDateFormat),
        row(catalog::kTimeFormat),
        {label(catalog::kClock.caption), QStringLiteral("%1:%2").arg(clock(kHour), clock(kMinute))},
        {label(kDayOfWeek), weekday},
        {europe ? tr("DD:MM:YY", "the order of the date's fields: day, month, year")
                : tr("MM:DD:YY", "the order of the date's fields: month, day, year"),
         date},
        row(catalog::kAlarmDisplay),
        row(catalog::kAnnotateAlarm),
    };
    // Not const, because the settings without a row of their own are appended to this column.
    std::vector<std::pair<QString, QString>> right{
        row(catalog::kAlarmPics),
        row(catalog::kClearAlarm),
        row(catalog::kPrintType),
        row(catalog::kPrintTime),
        row(catalog::kPrintLog),
        row(catalog::kPrintPicture),
        {label(catalog::kAlarmPosition.caption), position},
        row(catalog::kRecordType),
        row(catalog::kVcrType),
        rateRow(catalog::kRecRateNormal),
        rateRow(catalog::kRecRateAlarm),
    };
    // A system setting with a caption that no row above shows is listed after them.
    for (const CatalogEntry* entry : SettingsCatalog::entries())
        if (entry->page == tab::System && !entry->caption.empty() && !m_placed.contains(entry))
            right.push_back(row(*entry));

    m_layout.addHeading(tr("System"));
    // The longer column sets the height, as leftovers can lengthen the right one. Eleven rows take
    // 12.5 x 11 + 12 = 149.5 points.
    const std::size_t rows = std::max(left.size(), right.size());
    const QRectF area = m_layout.content();
    // A single block keeps both columns on one page. The rows are copied into the lambda, since it
    // runs after this method has returned and the vectors are gone.
    m_layout.addBlock(
        kLineHeight * double(rows) + kSectionGap, [left, right, area](QPainter& p, double top) {
            const double column = area.width() / 2;
            const double labelWidth = 118;
            auto drawColumn = [&](const std::vector<std::pair<QString, QString>>& items, double x) {
                for (std::size_t i = 0; i < items.size(); ++i) {
                    const double y = top + kLineHeight * double(i);
                    p.setFont(font(kBodySize));
                    p.setPen(kGrey);
                    p.drawText(QRectF(x, y, labelWidth, kLineHeight),
                               Qt::AlignLeft | Qt::AlignVCenter, items[i].first);
                    p.setPen(kInk);
                    p.setFont(font(kBodySize, true));
                    // The 8 points taken off keep a long value in the left column clear of the
                    // labels in the right one.
                    p.drawText(QRectF(x + labelWidth, y, column - labelWidth - 8, kLineHeight),
                               Qt::AlignLeft | Qt::AlignVCenter, items[i].second);
                }
            };
            drawColumn(left, area.left());
            drawColumn(right, area.left() + column);
        });
}

// Spreads each camera's settings over three tables that all begin with the camera's name, so a row
// can be matched from one to the next. One pass over the cameras fills all three; the order of the
// cells in each push must stay that of the heads and weights further down.
void RecordSections::addCameras() {
    using namespace texts;
    m_layout.addHeading(tr("Cameras"));

    std::vector<QStringList> first, second, timers;
    for (int c = 0; c < m_cameras; ++c) {
        const Instance at{.camera = c};
        const auto s = [&](const CatalogEntry& entry) { return setting(entry, at); };
        // Gives the numbers alone, such as "03, 12", because the column heads carry the words that
        // setting would repeat in each cell.
        const auto place = [&](const CatalogEntry& entry) {
            return twoDigits(byteOf(entry, 0, at)) + QStringLiteral(", ") +
                   twoDigits(byteOf(entry, 1, at));
        };
        first.push_back({cameraName(c), s(catalog::kTitle).trimmed(), s(catalog::kVideoPresent),
                         s(catalog::kDisplayTime), s(catalog::kDisplayTitle), s(catalog::kOutline),
                         s(catalog::kBuzzer), s(catalog::kAlarmInput), s(catalog::kAlarmType),
                         s(catalog::kAlarmDuration), s(catalog::kCameraDwellTime)});
        second.push_back({cameraName(c), s(catalog::kActivityDet), s(catalog::kActivitySensitive),
                          s(catalog::kDayMotionSens), s(catalog::kDayMotionTrigger),
                          s(catalog::kNightMotionSens), s(catalog::kNightMotionTrigger),
                          place(catalog::kTitlePosition), place(catalog::kTimePosition)});
        QStringList row{cameraName(c)};
        // Timers are numbered from 1 in an Instance, while cameras count from 0.
        for (int n = 1; n <= cam::kAlarmTimerCount; ++n) {
            const Instance timer{.camera = c, .timer = n};
            // This translated text is for show; the test below needs the English value, as the day
            // code items are untranslated.
            const QString days = setting(catalog::kAlarmTimerDays, timer);
            // A timer whose days are "OFF" never runs: its times do not matter.
            row << (englishValue(catalog::kAlarmTimerDays, timer) == DayCode::items()[0]
                        ? days
                        : QStringLiteral("%1 %2-%3, %4")
                              .arg(days, setting(catalog::kAlarmTimerStart, timer),
                                   setting(catalog::kAlarmTimerStop, timer),
                                   setting(catalog::kAlarmTimerType, timer)));
        }
        timers.push_back(row);
    }
    const QString cameraHead = label(kCamera);
    // The weights are shares, not points: they add up to 522, so the title's 100 takes about 19
    // percent of the width. Heads, weights and cells must agree in number, here eleven.
    m_layout.addTable({cameraHead, tr("Title"), text(kVideoPresent), text(kDisplayTime),
                       text(kDisplayTitle), text(kOutlineText), text(kBuzzerOn), text(kAlarmInput),
                       text(kAlarmType), text(kAlarmDuration), text(kDWellTime)},
                      {42, 100, 40, 40, 40, 40, 36, 36, 36, 56, 56}, first, 2);
    // Puts the group's caption on a line above the field's, as the day and night columns have the
    // same field captions and could not be told apart without it.
    const auto motion = [](std::string_view group, std::string_view field) {
        return text(group) + QLatin1Char('\n') + text(field);
    };
    m_layout.addTable(
        {cameraHead, text(kActivityDetCaption), text(kActivitySensitive),
         motion(kDayMotionSettings, kSensitivity), motion(kDayMotionSettings, kTriggerLevel),
         motion(kNightMotionSettings, kSensitivity), motion(kNightMotionSettings, kTriggerLevel),
         motion(kPositionTitle, kHoriz) + QStringLiteral(", ") + text(kVert),
         motion(kPositionTime, kHoriz) + QStringLiteral(", ") + text(kVert)},
        {42, 46, 50, 56, 56, 56, 56, 70, 70}, second, 3);
    QStringList timerHeads{cameraHead};
    for (int n = 1; n <= cam::kAlarmTimerCount; ++n)
        timerHeads << QStringLiteral("%1 %2").arg(text(kAlarmTimer)).arg(n);
    // The weights are written out for the camera column and three timers, so a change of
    // kAlarmTimerCount needs this list changed too.
    m_layout.addTable(timerHeads, {42, 120, 120, 120}, timers);
}

// Gives each camera a block with its labels at the left and two grids beside them. All blocks have
// the same size, computed once from the page, and the grids' rectangles are kept for use after
// pagination.
void RecordSections::addZones() {
    // The fresh page matters: the cell size is worked out for a page that holds just this heading
    // and four cameras.
    m_layout.addHeading(tr("Zones"), true);
    // The largest cells that fit two grids beside the labels and four cameras a page; a cell is
    // twice as tall as it is wide, as on the monitor.
    const double byWidth =
        (m_layout.content().width() - kZoneLabelWidth - kZoneGap) / 2 / kZoneColumns;
    // A quarter of the height left under the heading, less the caption and the gap, is the height
    // of a grid. Dividing by twice the rows gives the cell's width, since a cell is two widths
    // tall.
    const double byHeight = ((m_layout.content().height() - kHeadingHeight) / kZoneCamerasPerPage -
                             kZoneCaption - kZoneBlockGap) /
                            (2.0 * kZoneRows);
    // Rounded down to a quarter point, never up, so the grids still fit: 8.35 x 4 is 33.4, which
    // floors to 33 and gives 8.25.
    const double cell = std::floor(std::min(byWidth, byHeight) * 4) / 4;
    const double gridWidth = cell * kZoneColumns;
    const double gridHeight = 2 * cell * kZoneRows;
    const double left = m_layout.content().left();
    // Both rectangles are relative to the block's top, since the page position is not known until
    // the layout is paginated.
    const QRectF activity(left + kZoneLabelWidth, kZoneCaption, gridWidth, gridHeight);
    const QRectF motion(activity.right() + kZoneGap, kZoneCaption, gridWidth, gridHeight);

    for (int c = 0; c < m_cameras; ++c) {
        const CameraRecord& record = m_image.CamData[std::size_t(c)];
        // The motion cells come first here, while the activity grid is drawn first. Both arrays
        // have the same type, so the compiler would not notice a swap.
        ZoneArray motionCells{}, activityCells{};
        unpackZones(record, motionCells, activityCells);
        const Instance at{.camera = c};
        const QString title = setting(catalog::kTitle, at);
        const QString detection =
            QStringLiteral("%1: %2\n%3: %4")
                .arg(text(catalog::kActivityDet.caption), setting(catalog::kActivityDet, at),
                     text(catalog::kActivitySensitive.caption),
                     setting(catalog::kActivitySensitive, at));
        // Copies the cells and texts, as it outlives this pass of the loop. It uses no member
        // fields, so it does not depend on this object still existing.
        const auto draw = [=](QPainter& p, double top) {
            p.setPen(kInk);
            p.setFont(font(kHeadingSize - 1, true));
            // The labels are stacked at fixed offsets from the block's top: the name from 12 to 26
            // points, the title from 28 to 52 and the detection settings from 54 to 78.
            p.drawText(QRectF(left, top + kZoneCaption, kZoneLabelWidth - 6, 14),
                       Qt::AlignLeft | Qt::AlignTop, cameraName(c));
            p.setFont(font(kBodySize));
            // Wrapping anywhere lets a title without blanks break inside the narrow label column.
            p.drawText(QRectF(left, top + kZoneCaption + 16, kZoneLabelWidth - 6, 24),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, title.trimmed());
            p.setFont(font(kSmallSize));
            p.setPen(kGrey);
            p.drawText(QRectF(left, top + kZoneCaption + 42, kZoneLabelWidth - 6, 24),
                       Qt::AlignLeft | Qt::AlignTop, detection);
            // Capturing by reference is fine here, as this lambda is called only within the draw
            // call that makes it.
            const auto drawGrid = [&](const QRectF& at, const ZoneArray& cells,
                                      std::string_view caption) {
                const QRectF grid = at.translated(0, top);
                p.setFont(font(kSmallSize, true));
                p.setPen(kInk);
                p.drawText(QRectF(grid.left(), top, grid.width(), kZoneCaption - 2),
                           Qt::AlignLeft | Qt::AlignBottom, text(caption));
                p.setPen(QPen(kFaint, 0.3));
                // Starts at 1 because the outer edges belong to the frame drawn last.
                for (int x = 1; x < kZoneColumns; ++x)
                    p.drawLine(
                        QPointF(grid.left() + grid.width() * x / kZoneColumns, grid.top()),
                        QPointF(grid.left() + grid.width() * x / kZoneColumns, grid.bottom()));
                for (int y = 1; y < kZoneRows; ++y)
                    p.drawLine(QPointF(grid.left(), grid.top() + grid.height() * y / kZoneRows),
                               QPointF(grid.right(), grid.top() + grid.height() * y / kZoneRows));
                // Marked cells over the lines, so that a zone reads as one solid area.
                p.setPen(Qt::NoPen);
                p.setBrush(kMarked);
                for (int i = 0; i < kZoneCells; ++i)
                    if (cells[std::size_t(i)] == kZoneMarked)
                        p.drawRect(cellRect(grid, i));
                // Without this reset the frame would be filled with the marking colour and hide
                // the grid. The frame comes last so that marked cells at the edge do not cover it.
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(kInk, 0.8));
                p.drawRect(grid);
            };
            drawGrid(activity, activityCells, texts::kActivityZone);
            drawGrid(motion, motionCells, texts::kMotionDetectZone);
        };
        // One entry is added for each camera, in order, so the position in the list is the
        // camera's index. Together with the layout's placeOf, an entry gives the place of a grid
        // on its page. A second call would append the cameras again.
        m_zoneBlocks.push_back(
            {m_layout.addBlock(kZoneCaption + gridHeight + kZoneBlockGap, draw), activity, motion});
    }
}

void RecordSections::addSequences() {
    m_layout.addHeading(tr("Sequences"));
    const int steps = m_cameras; // nine steps on the nine-camera model
    QStringList heads{text(texts::kSequence)};
    std::vector<double> weights{56};
    for (int n = 1; n <= steps; ++n) {
        heads << QString::number(n);
        weights.push_back(24);
    }
    // This extra weight has no head and no cells. It takes up the rest of the width so that the
    // step columns stay as narrow as in a full table: with a table size of 16, nine steps leave 24
    // x 7 = 168.
    if (steps < kTableSize)
        weights.push_back(24.0 * (kTableSize - steps)); // the columns a nine-step table leaves
    std::vector<QStringList> rows;
    for (int t = 0; t < kSeqTableCount; ++t) {
        QStringList row{twoDigits(t + 1)};
        // Reads only as many entries as the model has cameras; the rest of a longer stored table
        // is not shown.
        for (int n = 0; n < steps; ++n)
            row << cameraNumber(m_image.SeqTable[std::size_t(t)][std::size_t(n)]);
        rows.push_back(row);
    }
    m_layout.addTable(heads, weights, rows);
}

// Draws the display layouts as small square screens, one block for each row of four, and ends with
// a line of the dwell time and picture settings.
void RecordSections::addDisplay() {
    using namespace texts;
    m_layout.addHeading(tr("Digital Display"));
    struct Layout {
        QString name;
        int table;
        int width;
    };
    std::vector<Layout> layouts;
    for (const DisplayLayout& layout : kDisplayLayouts) {
        // Layouts that the nine-camera model does not have are left out before the rows are
        // formed, so no gaps appear.
        if (m_nineCamera && !layout.nineCamera)
            continue;
        const QString mode = text(kDisplayModes[std::size_t(layout.mode)]);
        layouts.push_back({modeHasPages(layout)
                               ? tr("%1 page %2", "a display mode and its page: 4X page 2")
                                     .arg(mode)
                                     .arg(layout.page)
                               : mode,
                           layout.table, layout.width});
    }

    const double screen = 80;
    // Four screens have three steps between their left edges, so the last one ends at the right
    // margin: for a width of 523, (523 - 80) / 3 is about 147.7. The 3 has to follow perRow.
    const double pitch = (m_layout.content().width() - screen) / 3; // four screens a row
    const double caption = 12;
    const std::size_t perRow = 4;
    const double left = m_layout.content().left();
    for (std::size_t first = 0; first < layouts.size(); first += perRow) {
        // The last row may be short, hence the minimum: ten layouts give rows of 4, 4 and 2.
        const std::vector<Layout> row(layouts.begin() + long(first),
                                      layouts.begin() +
                                          long(std::min(layouts.size(), first + perRow)));
        // Copied from the image here, so that painting does not need it any more.
        std::vector<Table> tables;
        for (const Layout& l : row)
            tables.push_back(m_image.DispTable[std::size_t(l.table)]);
        m_layout.addBlock(caption + screen + kSectionGap, [=](QPainter& p, double top) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                const QRectF at(left + pitch * double(i), top + caption, screen, screen);
                p.setPen(kInk);
                p.setFont(font(kSmallSize, true));
                p.drawText(QRectF(at.left(), top, screen, caption - 2),
                           Qt::AlignLeft | Qt::AlignBottom, row[i].name);
                const int w = row[i].width;
                const double cell = screen / w;
                // Fewer cells leave room for larger digits: 9 points at four cells a side, 11 at
                // three, 14 for other widths.
                p.setFont(font(w == 4 ? kBodySize + 1 : w == 3 ? kBodySize + 3 : kTitleSize));
                for (int e = 0; e < w * w; ++e) {
                    // Entries run row by row: at width 4, entry 6 falls in column 2 of row 1, both
                    // counted from 0.
                    const QRectF r(at.left() + cell * (e % w), at.top() + cell * (e / w), cell,
                                   cell);
                    p.setPen(QPen(kRule, 0.5));
                    p.setBrush(QColor(248, 248, 248));
                    p.drawRect(r);
                    p.setPen(kInk);
                    p.drawText(r, Qt::AlignCenter, cameraNumber(tables[i][std::size_t(e)]));
                }
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(kInk, 0.8));
                p.drawRect(at);
            }
        });
    }
    // The first arg call fills %1 to %9 together, which leaves %10 as the lowest marker for the
    // second.
    m_layout.addLines({QStringLiteral("%1: %2.   %3 %4,  %5 %6,  %7 %8,  %9 %10.")
                           .arg(text(catalog::kDisplayDwellTime.caption),
                                setting(catalog::kDisplayDwellTime), text(catalog::kHue.caption),
                                setting(catalog::kHue), text(catalog::kContrast.caption),
                                setting(catalog::kContrast), text(catalog::kSaturation.caption),
                                setting(catalog::kSaturation), text(catalog::kBrightness.caption))
                           .arg(setting(catalog::kBrightness))});
}

// Lists two sets of timers as lines of text. Each set's name is unindented and its timers are
// indented, which is how addLines tells the bold line from those belonging to it.
void RecordSections::addTimers() {
    using namespace texts;
    m_layout.addHeading(tr("Timers"));
    using namespace catalog;
    // The four fields every timer has, then the kind's own.
    const auto timer = [this](const std::array<const CatalogEntry*, 4>& common, int n,
                              const QString& tail) {
        const Instance at{.timer = n};
        // The array's order is fixed as on, days, start, stop. All four are pointers of one type,
        // so a wrong order at a call would compile and print the fields under the wrong sense.
        const auto& [on, days, start, stop] = common;
        // Indented under the set's name.
        return QStringLiteral("    ") + tr("Timer %1: %2, %3 %4-%5, %6",
                                           "a timer: on, days, start-stop time, its own fields")
                                            .arg(n)
                                            .arg(setting(*on, at), setting(*days, at),
                                                 setting(*start, at), setting(*stop, at), tail);
    };
    QStringList lines{text(kSequenceTimers)};
    for (int n = 1; n <= sys::kTimerCount; ++n) {
        const Instance at{.timer = n};
        lines << timer({&kSeqTimerOn, &kSeqTimerDays, &kSeqTimerStart, &kSeqTimerStop}, n,
                       QStringLiteral("%1 %2, %3 %4")
                           .arg(text(kSeqTimerMonitor.caption), setting(kSeqTimerMonitor, at),
                                text(kSeqTimerSequence.caption), setting(kSeqTimerSequence, at)));
    }
    lines << text(kFrameSwitcherTimers);
    for (int n = 1; n <= sys::kTimerCount; ++n)
        lines << timer(
            {&kFstOn, &kFstDays, &kFstStart, &kFstStop}, n,
            QStringLiteral("%1 %2").arg(text(kFstRate.caption), setting(kFstRate, {.timer = n})));
    m_layout.addLines(lines);
}

// Cells count row by row: with 24 columns, cell 51 is column 3 of row 2, both from 0. The drawing
// uses this too, so a rectangle asked for later matches the painted cell. The cell must be at
// least 0 and below kZoneCells.
QRectF RecordSections::cellRect(const QRectF& grid, int cell) {
    const double w = grid.width() / kZoneColumns;
    const double h = grid.height() / kZoneRows;
    return QRectF(grid.left() + w * (cell % kZoneColumns), grid.top() + h * (cell / kZoneColumns),
                  w, h);
}

} // namespace qorzul
