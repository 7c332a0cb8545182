/*
 * Lays out one unit's configuration as a paged record and paints it to a PDF. The constructor does
 * all the layout: each section reads the settings image and adds blocks, a block being a height
 * and a closure that draws it at a given top, and pagination then gives the blocks their page and
 * position. Painting later replays the closures under a page header, so it decides nothing about
 * layout. Coordinates are points from the sheet's top left corner, and the painter must be scaled
 * to match. Settings read on the way are noted as placed, which lets the system section find the
 * ones it has not shown.
 */
#include "report/ConfigReport.h"

#include "image/CameraLayout.h"
#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/LayoutGrid.h"
#include "image/PageTexts.h"
#include "image/SettingsReport.h"
#include "image/SystemLayout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qorzul {

namespace {

// Paper margins, the header band and the spacing of the flow, in points.
constexpr double kMargin = 36;
// The header's last text line ends 43 points into this band and its rule lies at 45, which leaves
// 5 points of air above the content. A further header line needs a taller band.
constexpr double kHeaderHeight = 50;
constexpr double kSectionGap = 12;
constexpr double kHeadingHeight = 20;
constexpr double kRowHeight = 12;
constexpr double kLineHeight = 12.5;
constexpr double kBlockGap = 8;

// Type sizes in points. The record is set in DejaVu Sans, which the set-up script installs.
constexpr int kTitleSize = 14;
constexpr int kHeadingSize = 11;
constexpr int kBodySize = 8;
constexpr int kSmallSize = 7;

// Zones: the label column beside the two grids, the gap between them, and the cameras a page.
constexpr double kZoneLabelWidth = 104;
constexpr double kZoneGap = 18;
constexpr double kZoneCaption = 12;
constexpr double kZoneBlockGap = 12;
// addZones derives the cell size from this number, so a higher value shrinks the grids, while the
// label texts beside them keep their fixed heights.
constexpr int kZoneCamerasPerPage = 4;

const QColor kInk(0, 0, 0);
const QColor kRule(140, 140, 140);
const QColor kFaint(205, 205, 205);
const QColor kShade(238, 238, 238);
const QColor kMarked(20, 20, 20);

// Sizes are whole points because setPixelSize takes an integer. Text measured with this font is in
// points too, so it can be compared with the layout's widths directly.
QFont font(int size, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size); // one pixel is one point: the painter is scaled to points
    f.setBold(bold);
    // No ligatures: the words of the record stay searchable and copyable letter by letter.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// The length is passed along because a string_view need not end in a null character. Each byte
// becomes the character with the same code.
QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// A caption as a row label: no trailing colon or blank.
QString label(std::string_view s) {
    // Trimmed before and after the colon is cut: "Title : " becomes "Title :", then "Title ", then
    // "Title". Only one colon is removed.
    QString t = text(s).trimmed();
    if (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// Pads to at least two digits and cuts nothing: 7 gives "07" and 123 stays "123".
QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Takes the index used for CamData, which counts from 0, so camera 0 is shown as CAM-01.
QString cameraName(int camera) {
    return QStringLiteral("CAM-") + twoDigits(camera + 1);
}

// A camera number of a sequence step or display cell; 0 is no camera.
QString cameraNumber(int value) {
    return value == 0 ? QStringLiteral("–") : twoDigits(value);
}

} // namespace

// Anything other than A4 gives Letter.
QPageSize ConfigReport::pageSizeOf(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

// The order matters here. The sections measure against m_content and loop over m_cameras, so both
// are set first, and paginate needs the finished list of blocks. The sections appear in the record
// in the order of these calls.
ConfigReport::ConfigReport(const ConfigImage& image, ReportHeader header, const QPageSize& pageSize)
    : m_image(image)
    , m_header(std::move(header))
    , m_pageSize(pageSize)
    , m_paper(pageSize.sizePoints()) {
    // What is left of the sheet inside the margins and below the header band. A4 is 595 by 842
    // points, so the content is 523 wide and 720 high and runs from 86 to 806 down the page.
    m_content = QRectF(kMargin, kMargin + kHeaderHeight, m_paper.width() - 2 * kMargin,
                       m_paper.height() - 2 * kMargin - kHeaderHeight);
    // The count comes from the model named in the header, not from the image, so camera records
    // beyond it are left out of the record.
    m_cameras = cameraCountOf(m_header.nineCamera);

    addSystem();
    addCameras();
    addSequences();
    addDisplay();
    addTimers();
    addZones();
    paginate();
}

// Gives the value as the record shows it and notes the entry as placed. Entries are told apart by
// address, so callers must pass the catalogue's own object and not a copy; addSystem would
// otherwise list the setting a second time.
QString ConfigReport::setting(const CatalogEntry& entry, const Instance& at) {
    m_placed.insert(&entry);
    const Setting s = SettingsReport::settingOf(m_image, entry, at);
    // Numbers are shown with at least two digits, as the pages show them; list items as they are
    // ("4" pictures).
    const QString text = QString::fromStdString(s.value);
    return s.kind == Setting::Kind::Number && text.size() == 1 ? QLatin1Char('0') + text : text;
}

// Reads one raw byte of an entry that spans several, such as the clock or a position, with part
// counting from the entry's first byte. It notes the entry as placed just as setting does.
Byte ConfigReport::byteOf(const CatalogEntry& entry, int part, const Instance& at) {
    m_placed.insert(&entry);
    const int index = SettingsCatalog::byteIndexOf(entry, at) + part;
    // Camera settings and alarm timers are stored in the record of the camera that the instance
    // names; the other regions share the system data, where the camera plays no part in choosing
    // the array. Neither index is checked here, so the instance must name an existing camera.
    return entry.region == Region::Camera || entry.region == Region::AlarmTimer
               ? m_image.CamData[std::size_t(at.camera)][std::size_t(index)]
               : m_image.SysData[std::size_t(index)];
}

// The heading flag makes paginate keep this block on the same page as the one after it, so a
// section should add its first content right after its heading.
void ConfigReport::addHeading(const QString& heading, bool newPage) {
    Block block;
    block.height = kHeadingHeight;
    block.newPage = newPage;
    block.heading = true;
    const double left = m_content.left();
    const double width = m_content.width();
    // Drawing happens long after this call has returned, so the closure holds copies of what it
    // needs and learns its top only when the page is painted.
    block.draw = [heading, left, width](QPainter& p, double top) {
        p.setFont(font(kHeadingSize, true));
        p.setPen(kInk);
        p.drawText(QRectF(left, top, width, kHeadingHeight - 5), Qt::AlignLeft | Qt::AlignBottom,
                   heading);
        p.setPen(QPen(kRule, 0.6));
        p.drawLine(QPointF(left, top + kHeadingHeight - 2),
                   QPointF(left + width, top + kHeadingHeight - 2));
    };
    m_blocks.push_back(std::move(block));
}

// Weights are relative and are stretched to the full content width, and their number, not that of
// the heads or cells, decides how many columns are drawn. The whole table is one block, so it is
// not split between pages. headLines must cover the tallest head, since the head row does not grow
// with its text.
void ConfigReport::addTable(const QStringList& heads, const std::vector<double>& weights,
                            const std::vector<QStringList>& rows, int headLines) {
    double total = 0;
    for (double w : weights)
        total += w;
    std::vector<double> widths;
    for (double w : weights)
        widths.push_back(m_content.width() * w / total);
    // Two head lines give 2 * 12 + 3 = 27 points. With nine rows and the gap below, the block is
    // then 27 + 9 * 12 + 8 = 143 points high.
    const double headHeight = kRowHeight * headLines + 3;
    const double left = m_content.left();

    Block block;
    block.height = headHeight + kRowHeight * double(rows.size()) + kBlockGap;
    // Heads, rows and widths are copied into the closure, because the caller's lists are gone by
    // the time it runs.
    block.draw = [=](QPainter& p, double top) {
        const double width = std::accumulate(widths.begin(), widths.end(), 0.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kShade);
        p.drawRect(QRectF(left, top, width, headHeight));
        // Shades the second, fourth and later even rows. The shading goes down before the text,
        // which it would otherwise cover.
        for (std::size_t r = 1; r < rows.size(); r += 2)
            p.drawRect(QRectF(left, top + headHeight + kRowHeight * double(r), width, kRowHeight));
        p.setBrush(Qt::NoBrush);

        p.setPen(kInk);
        p.setFont(font(kSmallSize, true));
        double x = left;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // value() gives an empty string past the end of the list, so a table may have more
            // columns than heads; the sequence table relies on this for its filler column.
            p.drawText(QRectF(x + 2, top + 1, widths[c] - 4, headHeight - 2),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, heads.value(int(c)));
            x += widths[c];
        }
        const QFont body = font(kBodySize);
        p.setFont(body);
        const QFontMetricsF metrics(body);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            x = left;
            const double y = top + headHeight + kRowHeight * double(r);
            for (std::size_t c = 0; c < widths.size(); ++c) {
                // Cells are a single line, so text that is too wide is cut with an ellipsis
                // instead of running into the next column. The 4 points are the 2 points of
                // padding on either side. A row shorter than the table leaves its last cells
                // blank.
                const QString cell =
                    metrics.elidedText(rows[r].value(int(c)), Qt::ElideRight, widths[c] - 4);
                p.drawText(QRectF(x + 2, y, widths[c] - 4, kRowHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, cell);
                x += widths[c];
            }
        }
        p.setPen(QPen(kRule, 0.5));
        p.drawLine(QPointF(left, top + headHeight), QPointF(left + width, top + headHeight));
        const double bottom = top + headHeight + kRowHeight * double(rows.size());
        p.drawLine(QPointF(left, bottom), QPointF(left + width, bottom));
    };
    m_blocks.push_back(std::move(block));
}

// Each line gets one line of height and is not wrapped, so callers keep their lines short enough
// for the content width. Whether a line starts with a blank decides its weight.
void ConfigReport::addLines(const QStringList& lines) {
    Block block;
    block.height = kLineHeight * double(lines.size()) + kBlockGap;
    const QRectF area = m_content;
    block.draw = [lines, area](QPainter& p, double top) {
        p.setPen(kInk);
        for (int i = 0; i < lines.size(); ++i) {
            // An indented line belongs to the unindented one above it, which is set in bold.
            p.setFont(font(kBodySize, !lines[i].startsWith(QLatin1Char(' '))));
            p.drawText(QRectF(area.left(), top + kLineHeight * i, area.width(), kLineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        }
    };
    m_blocks.push_back(std::move(block));
}

void ConfigReport::addSystem() {
    using namespace texts;
    // The unit's own date format sets both the order of the date and the caption beside it. The
    // comparison is with the text setting returns, which for a list item is unpadded.
    const bool europe = setting(catalog::kDateFormat) == text(kDateFormats[1]);
    // The clock is one catalogue entry of six bytes, so it is read byte by byte, using the part
    // numbers below. Reading it this way also marks it as placed, which keeps it out of the
    // leftover rows.
    const auto clock = [this](int part) { return twoDigits(byteOf(catalog::kClock, part)); };
    constexpr int kMinute = 0, kHour = 1, kWeekday = 2, kDay = 3, kMonth = 4, kYear = 5;
    // Day 9, month 3, year 24 is shown as 09:03:24 in the European order and as 03:09:24
    // otherwise.
    const QString date =
        europe ? QStringLiteral("%1:%2:%3").arg(clock(kDay), clock(kMonth), clock(kYear))
               : QStringLiteral("%1:%2:%3").arg(clock(kMonth), clock(kDay), clock(kYear));
    // The stored weekday counts from listOffset, so the offset is taken off to index the item
    // list. A byte outside the list is not an error: adding the offset back shows the raw number,
    // marked as not an item.
    const int dow = byteOf(catalog::kClock, kWeekday) - catalog::kClock.listOffset;
    const QString weekday =
        dow >= 0 && dow < int(catalog::kClock.items.size())
            ? text(catalog::kClock.items[std::size_t(dow)])
            : QStringLiteral("%1 (not an item)").arg(dow + catalog::kClock.listOffset);
    const QString position = QStringLiteral("%1 %2, %3 %4")
                                 .arg(text(kHoriz), twoDigits(byteOf(catalog::kAlarmPosition, 0)),
                                      text(kVert), twoDigits(byteOf(catalog::kAlarmPosition, 1)));
    const QString fields = text(kFields);
    const auto row = [this](const CatalogEntry& entry) {
        return std::make_pair(label(entry.caption), setting(entry));
    };

    const std::vector<std::pair<QString, QString>> left{
        row(catalog::kModel),
        row(catalog::kVideoMode),
        row(catalog::kLanguage),
        row(catalog::kAccessCode),
        row(catalog::kDateFormat),
        row(catalog::kTimeFormat),
        {label(catalog::kClock.caption), QStringLiteral("%1:%2").arg(clock(kHour), clock(kMinute))},
        {label(kDayOfWeek), weekday},
        {europe ? QStringLiteral("DD:MM:YY") : QStringLiteral("MM:DD:YY"), date},
        row(catalog::kAlarmDisplay),
        row(catalog::kAnnotateAlarm),
    };
    // Not const, unlike the left column, because leftover settings are appended to it. Both
    // columns must be filled before that loop runs, since building them is what marks their
    // entries as placed.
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
        {label(kRecordRates) + QStringLiteral(", ") + label(catalog::kRecRateNormal.caption),
         setting(catalog::kRecRateNormal) + QLatin1Char(' ') + fields},
        {label(kRecordRates) + QStringLiteral(", ") + label(catalog::kRecRateAlarm.caption),
         setting(catalog::kRecRateAlarm) + QLatin1Char(' ') + fields},
    };
    // A system setting with a caption that no row above shows is listed after them.
    for (const CatalogEntry* entry : SettingsCatalog::entries())
        if (entry->name.starts_with("system.") && !entry->caption.empty() &&
            !m_placed.contains(entry))
            right.push_back(row(*entry));

    addHeading(QStringLiteral("System"));
    Block block;
    // The longer column sets the height, so leftover settings added on the right enlarge the block
    // by themselves.
    const std::size_t rows = std::max(left.size(), right.size());
    block.height = kLineHeight * double(rows) + kSectionGap;
    const QRectF area = m_content;
    block.draw = [left, right, area](QPainter& p, double top) {
        // On A4 a column is 261.5 points wide. The label takes 118 and 8 are kept free before the
        // next column, which leaves 135.5 for the value.
        const double column = area.width() / 2;
        const double labelWidth = 118;
        auto drawColumn = [&](const std::vector<std::pair<QString, QString>>& items, double x) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                const double y = top + kLineHeight * double(i);
                p.setFont(font(kBodySize));
                p.setPen(QColor(80, 80, 80));
                p.drawText(QRectF(x, y, labelWidth, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                           items[i].first);
                p.setPen(kInk);
                p.setFont(font(kBodySize, true));
                p.drawText(QRectF(x + labelWidth, y, column - labelWidth - 8, kLineHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, items[i].second);
            }
        };
        drawColumn(left, area.left());
        drawColumn(right, area.left() + column);
    };
    m_blocks.push_back(std::move(block));
}

void ConfigReport::addCameras() {
    using namespace texts;
    addHeading(QStringLiteral("Cameras"));

    // One pass over the cameras fills three tables, as the settings of a camera are too many for
    // one row across the page. Each row repeats the camera's name.
    std::vector<QStringList> first, second, timers;
    for (int c = 0; c < m_cameras; ++c) {
        const Instance at{.camera = c};
        const auto s = [&](const CatalogEntry& entry) { return setting(entry, at); };
        // A position is two bytes, horizontal first and vertical second, as the column heads say.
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
        // Timers are numbered from 1 in an Instance, while cameras are numbered from 0.
        for (int n = 1; n <= cam::kAlarmTimerCount; ++n) {
            const Instance timer{.camera = c, .timer = n};
            const QString days = setting(catalog::kAlarmTimerDays, timer);
            // A timer whose days are "OFF" never runs: its times do not matter.
            row << (days == text(DayCode::items()[0])
                        ? days
                        : QStringLiteral("%1 %2-%3, %4")
                              .arg(days, setting(catalog::kAlarmTimerStart, timer),
                                   setting(catalog::kAlarmTimerStop, timer),
                                   setting(catalog::kAlarmTimerType, timer)));
        }
        timers.push_back(row);
    }
    const QString cameraHead = label(kCamera);
    // Heads, weights and the cells pushed for each camera match by position only, so a column must
    // be added or moved in all three. The weights add up to 522, close to the 523 points of A4
    // content, so each is roughly a width in points.
    addTable({cameraHead, QStringLiteral("Title"), text(kVideoPresent), text(kDisplayTime),
              text(kDisplayTitle), text(kOutlineText), text(kBuzzerOn), text(kAlarmInput),
              text(kAlarmType), text(kAlarmDuration), text(kDWellTime)},
             {42, 100, 40, 40, 40, 40, 36, 36, 36, 56, 56}, first, 2);
    // The group goes on a line of its own above the field, so that sensitivity and trigger level
    // can be told apart for day and night. Wrapping may add another line, hence the three head
    // lines asked for below.
    const auto motion = [](std::string_view group, std::string_view field) {
        return text(group) + QLatin1Char('\n') + text(field);
    };
    addTable({cameraHead, text(kActivityDetCaption), text(kActivitySensitive),
              motion(kDayMotionSettings, kSensitivity), motion(kDayMotionSettings, kTriggerLevel),
              motion(kNightMotionSettings, kSensitivity),
              motion(kNightMotionSettings, kTriggerLevel),
              motion(kPositionTitle, kHoriz) + QStringLiteral(", ") + text(kVert),
              motion(kPositionTime, kHoriz) + QStringLiteral(", ") + text(kVert)},
             {42, 46, 50, 56, 56, 56, 56, 70, 70}, second, 3);
    QStringList timerHeads{cameraHead};
    for (int n = 1; n <= cam::kAlarmTimerCount; ++n)
        timerHeads << QStringLiteral("%1 %2").arg(text(kAlarmTimer)).arg(n);
    // The weights give room for three timers. A higher timer count needs more of them, because
    // columns without a weight are not drawn.
    addTable(timerHeads, {42, 120, 120, 120}, timers);
}

void ConfigReport::addZones() {
    addHeading(QStringLiteral("Zones"), true);
    // The largest cells that fit two grids beside the labels and four cameras a page; a cell is
    // twice as tall as it is wide, as on the monitor.
    const double byWidth = (m_content.width() - kZoneLabelWidth - kZoneGap) / 2 / kZoneColumns;
    // On A4 each camera gets (720 - 20) / 4 = 175 points. Less the caption and the gap, 12 each,
    // that leaves 151 for the grid, which is two cell widths high for every zone row.
    const double byHeight = ((m_content.height() - kHeadingHeight) / kZoneCamerasPerPage -
                             kZoneCaption - kZoneBlockGap) /
                            (2.0 * kZoneRows);
    // Rounded down to a quarter point, so 6.4 becomes 6.25. Rounding up could push the fourth
    // camera off the page.
    const double cell = std::floor(std::min(byWidth, byHeight) * 4) / 4;
    const double gridWidth = cell * kZoneColumns;
    const double gridHeight = 2 * cell * kZoneRows;
    const double left = m_content.left();
    // Both rectangles are placed as if the block began at the top of the sheet. Drawing and
    // zonePlace each shift them down by the block's real top, so the two agree on where a grid is.
    const QRectF activity(left + kZoneLabelWidth, kZoneCaption, gridWidth, gridHeight);
    const QRectF motion(activity.right() + kZoneGap, kZoneCaption, gridWidth, gridHeight);

    for (int c = 0; c < m_cameras; ++c) {
        const CameraRecord& record = m_image.CamData[std::size_t(c)];
        ZoneArray motionCells{}, activityCells{};
        unpackZones(record, motionCells, activityCells);
        const Instance at{.camera = c};
        const QString title = setting(catalog::kTitle, at);
        const QString detection =
            QStringLiteral("%1: %2\n%3: %4")
                .arg(text(catalog::kActivityDet.caption), setting(catalog::kActivityDet, at),
                     text(catalog::kActivitySensitive.caption),
                     setting(catalog::kActivitySensitive, at));
        Block block;
        // Four of these and the heading fit within the content height, because the cell was chosen
        // from that same sum.
        block.height = kZoneCaption + gridHeight + kZoneBlockGap;
        block.draw = [=](QPainter& p, double top) {
            p.setPen(kInk);
            p.setFont(font(kHeadingSize - 1, true));
            p.drawText(QRectF(left, top + kZoneCaption, kZoneLabelWidth - 6, 14),
                       Qt::AlignLeft | Qt::AlignTop, cameraName(c));
            p.setFont(font(kBodySize));
            // The title may take two lines of 24 points in all, and the detection settings start 2
            // points below it. These offsets are fixed and do not follow the grid height.
            p.drawText(QRectF(left, top + kZoneCaption + 16, kZoneLabelWidth - 6, 24),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, title.trimmed());
            p.setFont(font(kSmallSize));
            p.setPen(QColor(80, 80, 80));
            p.drawText(QRectF(left, top + kZoneCaption + 42, kZoneLabelWidth - 6, 24),
                       Qt::AlignLeft | Qt::AlignTop, detection);
            const auto drawGrid = [&](const QRectF& at, const ZoneArray& cells,
                                      std::string_view caption) {
                const QRectF grid = at.translated(0, top);
                p.setFont(font(kSmallSize, true));
                p.setPen(kInk);
                p.drawText(QRectF(grid.left(), top, grid.width(), kZoneCaption - 2),
                           Qt::AlignLeft | Qt::AlignBottom, text(caption));
                p.setPen(QPen(kFaint, 0.3));
                // Only the inner lines are drawn here, so the loops start at 1; the outer edge
                // comes last, as a stronger frame over the marked cells.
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
                // The frame is drawn with drawRect too, and with the brush still set it would fill
                // the whole grid with the marked colour.
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(kInk, 0.8));
                p.drawRect(grid);
            };
            drawGrid(activity, activityCells, texts::kActivityZone);
            drawGrid(motion, motionCells, texts::kMotionDetectZone);
        };
        // The size of the list before the push is the index this block is about to get. zonePlace
        // searches the pages for that index, so nothing may be added to m_blocks between these two
        // statements.
        m_zoneBlocks.push_back({m_blocks.size(), activity, motion});
        m_blocks.push_back(std::move(block));
    }
}

void ConfigReport::addSequences() {
    addHeading(QStringLiteral("Sequences"));
    const int steps = m_cameras; // nine steps on the nine-camera model
    QStringList heads{text(texts::kSequence)};
    std::vector<double> weights{56};
    for (int n = 1; n <= steps; ++n) {
        heads << QString::number(n);
        weights.push_back(24);
    }
    // One wide column without heads or cells takes up the width of the missing steps. It keeps the
    // weights at the same total, so a step column is as wide in a short table as in a full one.
    if (steps < kTableSize)
        weights.push_back(24.0 * (kTableSize - steps)); // the columns a nine-step table leaves
    std::vector<QStringList> rows;
    for (int t = 0; t < kSeqTableCount; ++t) {
        QStringList row{twoDigits(t + 1)};
        // Table and step count from 0 here but from 1 in the heads and the row label. Only the
        // steps the model has are read.
        for (int n = 0; n < steps; ++n)
            row << cameraNumber(m_image.SeqTable[std::size_t(t)][std::size_t(n)]);
        rows.push_back(row);
    }
    addTable(heads, weights, rows);
}

void ConfigReport::addDisplay() {
    using namespace texts;
    addHeading(QStringLiteral("Digital Display"));
    struct Layout {
        QString name;
        int table;
        int width;
    };
    std::vector<Layout> layouts;
    // On the nine-camera model the layouts it lacks are skipped. A page number is added to the
    // name only where the mode has more than the plain layout to tell apart.
    for (const DisplayLayout& layout : kDisplayLayouts) {
        if (m_header.nineCamera && !layout.nineCamera)
            continue;
        const QString mode = text(kDisplayModes[std::size_t(layout.mode)]);
        layouts.push_back(
            {modeHasPages(layout) ? QStringLiteral("%1 page %2").arg(mode).arg(layout.page) : mode,
             layout.table, layout.width});
    }

    const double screen = 80;
    // Three pitches and one screen fill the width exactly: on A4 the pitch is (523 - 80) / 3,
    // about 147.7, and the fourth screen ends at the right edge.
    const double pitch = (m_content.width() - screen) / 3; // four screens a row
    const double caption = 12;
    const std::size_t perRow = 4;
    const double left = m_content.left();
    // Each row of screens is its own block, so a page break can fall between rows but not through
    // a screen. The last row may be shorter: ten layouts would give rows of 4, 4 and 2.
    for (std::size_t first = 0; first < layouts.size(); first += perRow) {
        const std::vector<Layout> row(layouts.begin() + long(first),
                                      layouts.begin() +
                                          long(std::min(layouts.size(), first + perRow)));
        std::vector<Table> tables;
        for (const Layout& l : row)
            tables.push_back(m_image.DispTable[std::size_t(l.table)]);
        Block block;
        block.height = caption + screen + kSectionGap;
        block.draw = [=](QPainter& p, double top) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                const QRectF at(left + pitch * double(i), top + caption, screen, screen);
                p.setPen(kInk);
                p.setFont(font(kSmallSize, true));
                p.drawText(QRectF(at.left(), top, screen, caption - 2),
                           Qt::AlignLeft | Qt::AlignBottom, row[i].name);
                const int w = row[i].width;
                const double cell = screen / w;
                // The digits grow with the cell: at four across a cell is 20 points and the type
                // 9, at three across the type is 11, and larger cells use 14.
                p.setFont(font(w == 4 ? kBodySize + 1 : w == 3 ? kBodySize + 3 : kTitleSize));
                for (int e = 0; e < w * w; ++e) {
                    // Cells run left to right and then down: in a screen three across, entry 5 is
                    // in column 2 of row 1, both counted from 0.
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
        };
        m_blocks.push_back(std::move(block));
    }
    // The first arg call fills %1 to %9 with its nine strings in one pass. The second then fills
    // the lowest marker left, which is %10.
    addLines({QStringLiteral("%1: %2.   %3 %4,  %5 %6,  %7 %8,  %9 %10.")
                  .arg(text(catalog::kDisplayDwellTime.caption),
                       setting(catalog::kDisplayDwellTime), text(catalog::kHue.caption),
                       setting(catalog::kHue), text(catalog::kContrast.caption),
                       setting(catalog::kContrast), text(catalog::kSaturation.caption),
                       setting(catalog::kSaturation), text(catalog::kBrightness.caption))
                  .arg(setting(catalog::kBrightness))});
}

void ConfigReport::addTimers() {
    using namespace texts;
    addHeading(QStringLiteral("Timers"));
    using namespace catalog;
    // The four fields every timer has, then the kind's own.
    const auto timer = [this](const std::array<const CatalogEntry*, 4>& common, int n,
                              const QString& tail) {
        const Instance at{.timer = n};
        // The four entries are taken by position, so callers must list them as on, days, start and
        // stop.
        const auto& [on, days, start, stop] = common;
        // The leading blanks are more than indentation: addLines sets a line in bold unless it
        // starts with one, which is how the two group captions stand out from their timers.
        return QStringLiteral("    Timer %1: %2, %3 %4-%5, %6")
            .arg(n)
            .arg(setting(*on, at), setting(*days, at), setting(*start, at), setting(*stop, at),
                 tail);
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
    // Both groups go in as one block, so they stay on one page with the heading above them.
    addLines(lines);
}

// Goes through the blocks once, in order, and gives each a page and a top. No block is split or
// moved ahead of another.
void ConfigReport::paginate() {
    // Starting with one empty page keeps back() valid below, and means there is a page even
    // without blocks.
    m_pages.assign(1, {});
    double y = m_content.top();
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const Block& block = m_blocks[i];
        // A heading is counted together with the block after it, so it is not left alone at the
        // foot of a page. On A4, a heading at 700 before a table of 143 points would reach 700 +
        // 20 + 143 = 863, past 806, so it moves to the next page.
        double needed = block.height;
        if (block.heading && i + 1 < m_blocks.size())
            needed += m_blocks[i + 1].height;
        // The small allowance keeps rounding in the sums from throwing out a block that exactly
        // fills the page, as the zone blocks nearly do.
        const bool full = y + needed > m_content.bottom() + 0.01;
        // A new page is begun only if the current one holds something. Without that test, a first
        // block that asks for a new page or is taller than the content would leave an empty page
        // before it.
        if (!m_pages.back().empty() && (block.newPage || full)) {
            m_pages.emplace_back();
            y = m_content.top();
        }
        // Only the block's own height is added, not that of the block a heading was tested with,
        // which is placed in its own turn.
        m_pages.back().push_back({y, i});
        y += block.height;
    }
}

// Tells where a camera's grid ended up: the page, counted from 0, and the rectangle in points on
// the sheet. The camera counts from 0 as well, and one without a zone block gives a default
// ZonePlace.
ConfigReport::ZonePlace ConfigReport::zonePlace(int camera, ZoneGrid grid) const {
    if (camera < 0 || camera >= int(m_zoneBlocks.size()))
        return {};
    const ZoneBlock& zone = m_zoneBlocks[std::size_t(camera)];
    for (std::size_t page = 0; page < m_pages.size(); ++page)
        for (const Placed& placed : m_pages[page])
            if (placed.block == zone.block)
                return {int(page), (grid == ZoneGrid::Motion ? zone.motion : zone.activity)
                                       .translated(0, placed.top)};
    return {};
}

// Cells are numbered along each row, so cell kZoneColumns is the first of the second row. Painting
// uses this same division, so it also finds a cell within a rectangle from zonePlace.
QRectF ConfigReport::cellRect(const QRectF& grid, int cell) {
    const double w = grid.width() / kZoneColumns;
    const double h = grid.height() / kZoneRows;
    return QRectF(grid.left() + w * (cell % kZoneColumns), grid.top() + h * (cell / kZoneColumns),
                  w, h);
}

// The page is an index into this record's own pages, so the number shown starts at 1 even when the
// record is painted behind other pages.
void ConfigReport::paintHeader(QPainter& p, int page) const {
    const double left = kMargin;
    const double width = m_paper.width() - 2 * kMargin;
    p.setPen(kInk);
    p.setFont(font(kTitleSize, true));
    // The title is held to three quarters of the width because the page number shares its line,
    // right-aligned. The settings source and the print time share the third line in the same way.
    p.drawText(QRectF(left, kMargin, width * 0.75, 18), Qt::AlignLeft | Qt::AlignVCenter,
               m_header.shownTitle());
    p.setFont(font(kBodySize));
    p.drawText(QRectF(left, kMargin, width, 18), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount()));

    const QString unknown = QStringLiteral("not known");
    // All four values go in through a single arg call, so a percent sign and digit inside one of
    // them is not mistaken for a marker. The address is put in quotes, which makes blanks at its
    // ends visible.
    const QString unit = QStringLiteral("%1   ·   %2   ·   Firmware %3   ·   Unit address %4")
                             .arg(m_header.model, m_header.videoStandard,
                                  m_header.firmware.isEmpty() ? unknown : m_header.firmware,
                                  m_header.unitAddress.isEmpty()
                                      ? unknown
                                      : QStringLiteral("\"%1\"").arg(m_header.unitAddress));
    p.setFont(font(kBodySize, true));
    p.drawText(QRectF(left, kMargin + 19, width, 12), Qt::AlignLeft | Qt::AlignVCenter, unit);
    p.setFont(font(kBodySize));
    p.drawText(QRectF(left, kMargin + 31, width * 0.7, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Settings: %1").arg(m_header.source));
    p.drawText(QRectF(left, kMargin + 31, width, 12), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Printed %1")
                   .arg(m_header.printed.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(left, kMargin + kHeaderHeight - 5),
               QPointF(left + width, kMargin + kHeaderHeight - 5));
}

// Paints the record as the whole of a document. It returns false if painting cannot start on the
// device or does not end properly.
bool ConfigReport::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Turns points into device dots: at 300 dots an inch the factor is 300 / 72, about 4.17, and
    // the 36-point margin becomes 150 dots.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        // The device already has its first page when painting begins, so a new one is asked for
        // only from the second page on.
        if (page > 0)
            device.newPage();
        paintPage(painter, page);
    }
    return painter.end();
}

// Adds this record to a document that another painter has begun. The current page belongs to the
// caller, so a new page comes before the first one here too. The painter must already be active on
// this device and scaled to points, as this method sets no scale.
void ConfigReport::paintAfter(QPainter& painter, QPagedPaintDevice& device) const {
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        device.newPage();
        paintPage(painter, page);
    }
}

// The painter's state carries over from one block to the next, so a draw closure must set the pen
// and font it needs and clear any brush it has set.
void ConfigReport::paintPage(QPainter& painter, std::size_t page) const {
    paintHeader(painter, int(page));
    for (const Placed& placed : m_pages[page])
        m_blocks[placed.block].draw(painter, placed.top);
}

QByteArray ConfigReport::pdf() const {
    QByteArray bytes;
    // The buffer and its bytes are declared outside the inner scope so that they outlive the
    // writer, which is gone before the bytes are returned.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Must come before paint, which takes its scale from the device's resolution.
        writer.setResolution(300);
        writer.setTitle(m_header.shownTitle());
        writer.setCreator(QStringLiteral("qorzul"));
        // The page has no margins of its own because kMargin is already part of each coordinate; a
        // margin here would shift the whole record and count twice.
        writer.setPageLayout(QPageLayout(m_pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        paint(writer);
    }
    return bytes;
}

// The PDF is built in memory first, so the target file is not touched while pages are being
// painted. The view passed on points into bytes, which lives until the call is over.
FileResult ConfigReport::writePdf(const std::filesystem::path& path) const {
    const QByteArray bytes = pdf();
    return replaceFileContents(path,
                               std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace qorzul
