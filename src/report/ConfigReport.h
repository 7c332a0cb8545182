#pragma once

#include "files/FileIo.h"
#include "image/ConfigImage.h"
#include "image/SettingsReport.h"
#include "image/ZoneCells.h"
#include "report/ReportHeader.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace qorzul {

// The configuration record of one image: the header on every page, the system settings, the
// cameras, their zone grids, the sequences, the display layouts and the timers, laid out on
// paper of a given size. All geometry is in points (1/72 inch) from the paper's top left corner.
class ConfigReport {
public:
    enum class Paper { A4, Letter };
    static QPageSize pageSizeOf(Paper paper);

    ConfigReport(const ConfigImage& image, ReportHeader header, const QPageSize& pageSize);

    int pageCount() const { return int(m_pages.size()); }
    QSizeF paperSize() const { return m_paper; }
    const QPageSize& pageSize() const { return m_pageSize; }

    // Paints every page; the device's paper must be the one laid out for, and its painting
    // origin the paper's corner (no margins: the record keeps its own). False when the device
    // cannot be painted on.
    bool paint(QPagedPaintDevice& device) const;
    // Paints every page with a painter already on the device and scaled to points, each page
    // after the device's current one: for a record that is one part of a longer document.
    void paintAfter(QPainter& painter, QPagedPaintDevice& device) const;
    // The record as a PDF file, replacing the file only once it is whole; on failure the message
    // names the file and gives the system's reason.
    FileResult writePdf(const std::filesystem::path& path) const;
    QByteArray pdf() const;

    // Where a camera's zone grid is drawn: its page (0-based) and the grid's outer rectangle.
    struct ZonePlace {
        int page = -1;
        QRectF grid;
    };
    ZonePlace zonePlace(int camera, ZoneGrid grid) const;
    // Cell `cell` (24 x row + column) of a grid drawn in `grid`.
    static QRectF cellRect(const QRectF& grid, int cell);

private:
    using Draw = std::function<void(QPainter&, double top)>;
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

    void addSystem();
    void addCameras();
    void addZones();
    void addSequences();
    void addDisplay();
    void addTimers();
    void addHeading(const QString& text, bool newPage = false);
    void addTable(const QStringList& heads, const std::vector<double>& weights,
                  const std::vector<QStringList>& rows, int headLines = 1);
    void addLines(const QStringList& lines);
    void paginate();
    void paintHeader(QPainter& painter, int page) const;
    void paintPage(QPainter& painter, std::size_t page) const;
    // A setting's value as the record shows it, and one byte of it; each marks the setting as
    // placed, so that a system setting no row names is still listed.
    QString setting(const CatalogEntry& entry, const Instance& at = {});
    Byte byteOf(const CatalogEntry& entry, int part, const Instance& at = {});

    const ConfigImage& m_image; // read while laying out only: the blocks keep their own copies
    ReportHeader m_header;
    QPageSize m_pageSize;
    QSizeF m_paper;
    QRectF m_content; // inside the margins, below the header
    int m_cameras = 16;
    std::set<const CatalogEntry*> m_placed;
    std::vector<Block> m_blocks;
    std::vector<std::vector<Placed>> m_pages;
    // Zone grids: block index and the grid rectangles relative to the block's top.
    struct ZoneBlock {
        std::size_t block = 0;
        QRectF activity;
        QRectF motion;
    };
    std::vector<ZoneBlock> m_zoneBlocks;
};

} // namespace qorzul
