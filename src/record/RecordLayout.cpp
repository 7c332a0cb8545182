/*
 * Collects drawing blocks of known height, stacks them into pages and paints them. The add
 * functions only store a height and a callback; paginate() then assigns each block a page and a
 * top, and painting calls the callbacks with that top. Blocks must therefore all be added before
 * paginate(), and painting must follow it. Coordinates are in points throughout, with the painter
 * scaled to match the device.
 */
#include "record/RecordLayout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <numeric>

namespace qorzul {

using namespace recordstyle;

QFont recordstyle::font(int size, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size); // one pixel is one point: the painter is scaled to points
    f.setBold(bold);
    // No ligatures: the words of the record stay searchable and copyable letter by letter.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

RecordLayout::RecordLayout(QSizeF paper)
    : m_paper(paper)
    , m_content(kMargin, kMargin + kHeaderHeight, paper.width() - 2 * kMargin,
                paper.height() - 2 * kMargin - kHeaderHeight) {}

// The returned index is the block's lasting identity for placeOf(), as blocks are only ever
// appended.
std::size_t RecordLayout::addBlock(double height, Draw draw, bool newPage) {
    Block block;
    block.height = height;
    block.draw = std::move(draw);
    block.newPage = newPage;
    m_blocks.push_back(std::move(block));
    return m_blocks.size() - 1;
}

void RecordLayout::addHeading(const QString& heading, bool newPage) {
    const double left = m_content.left();
    const double width = m_content.width();
    // The callback runs long after this function has returned, so it holds copies of the text and
    // measures. Its top is unknown until paging.
    const std::size_t added = addBlock(
        kHeadingHeight,
        [heading, left, width](QPainter& p, double top) {
            p.setFont(font(kHeadingSize, true));
            p.setPen(kInk);
            p.drawText(QRectF(left, top, width, kHeadingHeight - 5),
                       Qt::AlignLeft | Qt::AlignBottom, heading);
            p.setPen(QPen(kRule, 0.6));
            p.drawLine(QPointF(left, top + kHeadingHeight - 2),
                       QPointF(left + width, top + kHeadingHeight - 2));
        },
        newPage);
    m_blocks[added].heading = true;
}

// Weights are shares of the content width and need a positive sum: 1 and 3 on 400 points give
// columns of 100 and 300.
void RecordLayout::addTable(const QStringList& heads, const std::vector<double>& weights,
                            const std::vector<QStringList>& rows, int headLines) {
    double total = 0;
    for (double w : weights)
        total += w;
    std::vector<double> widths;
    for (double w : weights)
        widths.push_back(m_content.width() * w / total);
    const double headHeight = kRowHeight * headLines + 3;
    const double left = m_content.left();

    // The height includes kBlockGap below the last row, which keeps the next block clear of the
    // table.
    addBlock(headHeight + kRowHeight * double(rows.size()) + kBlockGap, [=](QPainter& p,
                                                                            double top) {
        const double width = std::accumulate(widths.begin(), widths.end(), 0.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kShade);
        p.drawRect(QRectF(left, top, width, headHeight));
        // Shades every second row starting with the second, so the first row stands out from the
        // shaded head.
        for (std::size_t r = 1; r < rows.size(); r += 2)
            p.drawRect(QRectF(left, top + headHeight + kRowHeight * double(r), width, kRowHeight));
        // The painter is shared by all blocks of the page, so a brush left set would fill shapes
        // drawn later.
        p.setBrush(Qt::NoBrush);

        p.setPen(kInk);
        p.setFont(font(kSmallSize, true));
        double x = left;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            p.drawText(QRectF(x + 2, top + 1, widths[c] - 4, headHeight - 2),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, heads.value(int(c)));
            x += widths[c];
        }
        const QFont body = font(kBodySize);
        p.setFont(body);
        // Measures in unscaled pixels, which equal points here, so the results compare directly
        // with the column widths.
        const QFontMetricsF metrics(body);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            x = left;
            const double y = top + headHeight + kRowHeight * double(r);
            for (std::size_t c = 0; c < widths.size(); ++c) {
                // Text too wide for its column ends in an ellipsis, as body rows have one line
                // each, while heads may wrap. A row with too few entries gets empty cells, since
                // value() returns an empty string past the end.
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
    });
}

void RecordLayout::addLines(const QStringList& lines) {
    const QRectF area = m_content;
    addBlock(
        kLineHeight * double(lines.size()) + kBlockGap, [lines, area](QPainter& p, double top) {
            p.setPen(kInk);
            for (int i = 0; i < lines.size(); ++i) {
                // A leading space marks a detail line in normal weight; other lines are bold.
                p.setFont(font(kBodySize, !lines[i].startsWith(QLatin1Char(' '))));
                p.drawText(QRectF(area.left(), top + kLineHeight * i, area.width(), kLineHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
            }
        });
}

void RecordLayout::paginate() {
    // Starts again from one empty page, so a repeated call replaces the earlier result.
    m_pages.assign(1, {});
    double y = m_content.top();
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const Block& block = m_blocks[i];
        double needed = block.height;
        // A heading moves on together with the block after it: with 100 points left, a heading of
        // 20 before a table of 90 starts a new page, though it would fit alone.
        if (block.heading && i + 1 < m_blocks.size())
            needed += m_blocks[i + 1].height;
        // The small tolerance stops rounding in the summed heights from pushing out a block that
        // fits exactly.
        const bool full = y + needed > m_content.bottom() + 0.01;
        // An empty page is always used, so a first block that asks for a new page leaves no blank
        // one before it. Blocks are never split.
        if (!m_pages.back().empty() && (block.newPage || full)) {
            m_pages.emplace_back();
            y = m_content.top();
        }
        m_pages.back().push_back({y, i});
        y += block.height;
    }
}

// Searches the pages in turn and returns a default Place when none holds the block.
RecordLayout::Place RecordLayout::placeOf(std::size_t block) const {
    for (std::size_t page = 0; page < m_pages.size(); ++page)
        for (const Placed& placed : m_pages[page])
            if (placed.block == block)
                return {int(page), placed.top};
    return {};
}

bool RecordLayout::paint(QPagedPaintDevice& device, const PaintBand& band) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    for (int page = 0; page < pageCount(); ++page) {
        // The device is already on its first page once the painter has begun, so page breaks go
        // only between pages.
        if (page > 0)
            device.newPage();
        paintPage(painter, page, band);
    }
    return painter.end();
}

// The page must be below pageCount(). Pen and font carry over from the band and from block to
// block, so each callback sets its own.
void RecordLayout::paintPage(QPainter& painter, int page, const PaintBand& band) const {
    band(painter, page, pageCount());
    for (const Placed& placed : m_pages[std::size_t(page)])
        m_blocks[placed.block].draw(painter, placed.top);
}

} // namespace qorzul
