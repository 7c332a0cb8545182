#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace qorzul {

// The record's measures in points, its type sizes and its inks, for the layout and the sections.
namespace recordstyle {

// Paper margins, the header band and the spacing of the flow.
inline constexpr double kMargin = 36;
inline constexpr double kHeaderHeight = 50;
inline constexpr double kSectionGap = 12;
inline constexpr double kHeadingHeight = 20;
inline constexpr double kRowHeight = 12;
inline constexpr double kLineHeight = 12.5;
inline constexpr double kBlockGap = 8;

// Type sizes. The record is set in DejaVu Sans, which the set-up script installs.
inline constexpr int kTitleSize = 14;
inline constexpr int kHeadingSize = 11;
inline constexpr int kBodySize = 8;
inline constexpr int kSmallSize = 7;

inline const QColor kInk(0, 0, 0);
inline const QColor kRule(140, 140, 140);
inline const QColor kFaint(205, 205, 205);
inline const QColor kShade(238, 238, 238);
inline const QColor kMarked(20, 20, 20);
inline const QColor kGrey(80, 80, 80);

QFont font(int size, bool bold = false);

} // namespace recordstyle

// A flow of blocks laid out on pages: each block has a height and draws itself at the top it is
// given; a block that does not fit below the last goes to the next page, a heading goes with the
// block after it, and a block may ask for a fresh page. All geometry is in points from the
// paper's top left corner.
class RecordLayout {
public:
    using Draw = std::function<void(QPainter&, double top)>;
    // Paints the band above the blocks of page `page` (0-based) of `pages`.
    using PaintBand = std::function<void(QPainter&, int page, int pages)>;

    explicit RecordLayout(QSizeF paper);

    QSizeF paper() const { return m_paper; }
    // Inside the margins, below the header band.
    const QRectF& content() const { return m_content; }

    // A block of the given height; returns its index.
    std::size_t addBlock(double height, Draw draw, bool newPage = false);
    void addHeading(const QString& text, bool newPage = false);
    // A table as wide as the content, its columns in proportion to weights, every second row
    // shaded; a cell too long for its column is cut short with an ellipsis.
    void addTable(const QStringList& heads, const std::vector<double>& weights,
                  const std::vector<QStringList>& rows, int headLines = 1);
    // Lines of text; an indented line belongs to the unindented one above it, which is bold.
    void addLines(const QStringList& lines);

    // Places the blocks added so far on pages.
    void paginate();
    int pageCount() const { return int(m_pages.size()); }
    // Where a block was placed: its page (0-based, -1 when not placed) and its top.
    struct Place {
        int page = -1;
        double top = 0;
    };
    Place placeOf(std::size_t block) const;

    // Paints every page, the band first; the device's paper must be the one laid out for, and its
    // painting origin the paper's corner. False when the device cannot be painted on.
    bool paint(QPagedPaintDevice& device, const PaintBand& band) const;
    // Paints page `page` (0-based) with a painter already on the device and scaled to points.
    void paintPage(QPainter& painter, int page, const PaintBand& band) const;

private:
    struct Block {
        double height = 0;
        Draw draw;
        bool newPage = false; // starts on a fresh page
        bool heading = false; // stays on the page of the block that follows it
    };
    struct Placed {
        double top = 0;
        std::size_t block = 0;
    };

    QSizeF m_paper;
    QRectF m_content;
    std::vector<Block> m_blocks;
    std::vector<std::vector<Placed>> m_pages;
};

} // namespace qorzul
