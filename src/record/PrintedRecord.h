#pragma once

#include "files/FileIo.h"
#include "image/ConfigImage.h"
#include "image/ZoneCells.h"
#include "record/RecordHeader.h"
#include "record/RecordLayout.h"
#include "record/RecordSections.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

#include <filesystem>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace qorzul {

// The configuration record of one image, to print or to keep as a PDF: the header on every page,
// then the record's sections (RecordSections) laid out (RecordLayout) on paper of a given size.
// All geometry is in points (1/72 inch) from the paper's top left corner.
class PrintedRecord {
    Q_DECLARE_TR_FUNCTIONS(PrintedRecord)

public:
    enum class Paper { A4, Letter };
    static QPageSize pageSizeOf(Paper paper);

    PrintedRecord(const ConfigImage& image, RecordHeader header, const QPageSize& pageSize);

    int pageCount() const { return m_layout.pageCount(); }
    QSizeF paperSize() const { return m_layout.paper(); }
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
    // Lays the record out again for the printer's paper and prints it, full page.
    static bool print(const ConfigImage& image, const RecordHeader& header, QPrinter& printer);

    // Where a camera's zone grid is drawn: its page (0-based) and the grid's outer rectangle.
    struct ZonePlace {
        int page = -1;
        QRectF grid;
    };
    ZonePlace zonePlace(int camera, ZoneGrid grid) const;
    // Cell `cell` (24 x row + column) of a grid drawn in `grid`.
    static QRectF cellRect(const QRectF& grid, int cell) {
        return RecordSections::cellRect(grid, cell);
    }

private:
    void paintHeader(QPainter& painter, int page, int pages) const;

    RecordHeader m_header;
    QPageSize m_pageSize;
    RecordLayout m_layout;
    std::vector<RecordSections::ZoneBlock> m_zoneBlocks;
};

} // namespace qorzul
