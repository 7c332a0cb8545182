/*
 * Makes one PDF for a site: a list of its units with their last checks, over as many pages as it
 * needs, then the configuration record of each unit. pdf builds the bytes in memory, with one
 * painter carried from the list into the units' records, and writePdf puts them in a file.
 * pageCount reaches its number by arithmetic on the same margins and row height, so a change to
 * the list's geometry must be made in both.
 */
#include "record/SiteRecord.h"

#include "image/PageTexts.h"
#include "record/PrintedRecord.h"
#include "record/RecordHeader.h"
#include "record/RecordLayout.h"
#include "text/qt/TranslatedText.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace qorzul {

namespace {

using namespace recordstyle;

// The list page's rows are a little taller than the record's tables: one unit a row.
constexpr double kUnitRowHeight = 14;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Used for counting and for painting alike, so both work from the same report. The printing time
// is handed in, which gives all the records of one site the same time.
std::unique_ptr<PrintedRecord> unitReport(const SiteRecord::Unit& unit, const QPageSize& size,
                                          const QDateTime& printed) {
    RecordHeader header = RecordHeader::forFile(unit.image, qs(unit.unit.file));
    header.unitAddress = qs(unit.unit.address);
    header.printed = printed;
    header.title =
        unit.unit.name.empty()
            ? RecordHeader::standardTitle()
            : SiteRecord::tr("Configuration record: %1", "a unit's name").arg(qs(unit.unit.name));
    return std::make_unique<PrintedRecord>(unit.image, header, size);
}

} // namespace

SiteRecord::SiteRecord(SiteFile site, std::vector<Unit> units, SiteChecks checks,
                       QPageSize pageSize, QDateTime printed)
    : m_site(std::move(site))
    , m_units(std::move(units))
    , m_checks(std::move(checks))
    , m_pageSize(std::move(pageSize))
    , m_printed(std::move(printed)) {}

int SiteRecord::pageCount() const {
    const double height = m_pageSize.sizePoints().height();
    // Must match the list in pdf, which starts 48 points below the margin on its first page; the 1
    // taken off is the row of heads. On A4, 842 points high, 722 / 14 gives 51, so 50 units fit,
    // and 54 on a later page.
    const int firstRows = int((height - kMargin - (kMargin + 48)) / kUnitRowHeight) - 1;
    const int laterRows = int((height - 2 * kMargin) / kUnitRowHeight) - 1;
    const int units = int(m_units.size());
    // Rounds up, so a partly filled page counts: with 120 units on A4, 70 remain after the first
    // page, and (70 + 53) / 54 adds 2 pages.
    int pages = 1 + (units > firstRows ? (units - firstRows + laterRows - 1) / laterRows : 0);
    // Each record is built just to ask for its page count, so this call grows with the number of
    // units.
    for (const Unit& unit : m_units)
        pages += unitReport(unit, m_pageSize, m_printed)->pageCount();
    return pages;
}

QByteArray SiteRecord::pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        const QString title = m_site.name.empty()
                                  ? tr("Site record")
                                  : tr("Site record: %1", "the site's name").arg(qs(m_site.name));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("qorzul"));
        // Zero margins put the origin at the paper's corner, from which all positions are
        // measured; kMargin is added in the drawing itself.
        writer.setPageLayout(QPageLayout(m_pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p;
        // The empty result is the sign of failure that writePdf looks for.
        if (!p.begin(&writer))
            return {};
        p.setRenderHint(QPainter::Antialiasing);
        // Lets the drawing work in points: at 300 dots an inch, one point is about 4.17 device
        // units.
        p.scale(writer.logicalDpiX() / 72.0, writer.logicalDpiY() / 72.0);
        const double width = m_pageSize.sizePoints().width() - 2 * kMargin;
        p.setFont(font(kTitleSize, true));
        p.drawText(QRectF(kMargin, kMargin, width, 20), Qt::AlignLeft | Qt::AlignVCenter, title);
        p.setFont(font(kBodySize));
        p.drawText(
            QRectF(kMargin, kMargin + 22, width, 12), Qt::AlignLeft | Qt::AlignVCenter,
            tr("Port %1   ·   %n units   ·   Printed %2", "a port, a date and time",
               int(m_units.size()))
                .arg(qs(m_site.port), m_printed.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        const QStringList heads{
            tr("Address"), tr("Name"), tr("Model"), tr("Standard"), tr("Last checked (UTC)"),
            tr("Outcome")};
        // Left edges as fractions of the width. A column ends where the next begins and the last
        // at the margin, so there must be one entry for each head.
        const std::vector<double> columns{0, 0.10, 0.38, 0.52, 0.64, 0.84};
        double top = kMargin + 48;
        // Draws at top and then moves it down, so the rows depend on being called in order. The
        // rule goes under the row just drawn.
        const auto row = [&](const QStringList& cells, bool bold) {
            p.setFont(font(kBodySize, bold));
            for (int i = 0; i < cells.size(); ++i) {
                const double left = kMargin + width * columns[std::size_t(i)];
                const double right = i + 1 < cells.size()
                                         ? kMargin + width * columns[std::size_t(i) + 1]
                                         : kMargin + width;
                p.drawText(QRectF(left, top, right - left - 4, kUnitRowHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
            }
            top += kUnitRowHeight;
            p.drawLine(QPointF(kMargin, top), QPointF(kMargin + width, top));
        };
        row(heads, true);
        const double bottom = m_pageSize.sizePoints().height() - kMargin;
        for (const Unit& unit : m_units) {
            // A long list goes on over more pages, each with the column heads.
            if (top + kUnitRowHeight > bottom) {
                // top has to be reset before the heads are drawn, or they would land at the foot
                // of the new page.
                writer.newPage();
                top = kMargin;
                row(heads, true);
            }
            // Checks are found by the unit's address; a unit without one shows "never" and an
            // empty outcome.
            const auto checked = m_checks.units.find(unit.unit.address);
            const bool known = checked != m_checks.units.end();
            row({qs(unit.unit.address), qs(unit.unit.name), "QOR-" + qs(unit.unit.model),
                 translatedNoop("PageTexts", texts::kVideoModes[unit.unit.isNtsc ? 0 : 1]),
                 known ? qs(checked->second.time) : tr("never", "a unit was last checked"),
                 known ? qs(checked->second.outcome) : QString()},
                false);
        }
        for (const Unit& unit : m_units)
            unitReport(unit, m_pageSize, m_printed)->paintAfter(p, writer);
        // The painter is ended while the writer it paints on still exists.
        p.end();
    }
    return bytes;
}

// Makes the whole document before touching the file, so when painting cannot start, whatever is at
// the path stays as it was.
FileResult SiteRecord::writePdf(const std::filesystem::path& path) const {
    const QByteArray bytes = pdf();
    if (bytes.isEmpty())
        return {false, "Cannot make the site record of " + displayName(path) + "."};
    return replaceFileContents(path,
                               std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace qorzul
