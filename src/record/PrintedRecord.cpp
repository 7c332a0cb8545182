/*
 * Builds one record completely in the constructor, then paints it as often as needed without
 * changing it. RecordSections fills the layout with blocks, pagination gives them pages, and the
 * paint functions lend the layout a callback that draws the header on each page. Printing, the PDF
 * and embedding in a longer document all use those same pages, and zonePlace() reads positions
 * from them.
 */
#include "record/PrintedRecord.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace qorzul {

using namespace recordstyle;

QPageSize PrintedRecord::pageSizeOf(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

PrintedRecord::PrintedRecord(const ConfigImage& image, RecordHeader header,
                             const QPageSize& pageSize)
    : m_header(std::move(header))
    , m_pageSize(pageSize)
    , m_layout(pageSize.sizePoints()) {
    // Reads m_header, not the parameter, which has already been moved from. The sections appear in
    // the record in the order of these calls.
    RecordSections sections(image, m_header.nineCamera, m_layout);
    sections.addSystem();
    sections.addCameras();
    sections.addSequences();
    sections.addDisplay();
    sections.addTimers();
    sections.addZones();
    m_zoneBlocks = sections.zoneBlocks();
    // Comes after the last section, since blocks added later would have no page. The zone blocks
    // saved above hold indexes into the layout, which paging leaves unchanged.
    m_layout.paginate();
}

// Gives page -1 for a camera index out of range or a block that is on no page. The stored
// rectangles are relative to their block's top: one at y 10 in a block placed at 200 is returned
// at y 210.
PrintedRecord::ZonePlace PrintedRecord::zonePlace(int camera, ZoneGrid grid) const {
    if (camera < 0 || camera >= int(m_zoneBlocks.size()))
        return {};
    const RecordSections::ZoneBlock& zone = m_zoneBlocks[std::size_t(camera)];
    const RecordLayout::Place place = m_layout.placeOf(zone.block);
    if (place.page < 0)
        return {};
    return {place.page,
            (grid == ZoneGrid::Motion ? zone.motion : zone.activity).translated(0, place.top)};
}

void PrintedRecord::paintHeader(QPainter& p, int page, int pages) const {
    const double left = kMargin;
    const double width = paperSize().width() - 2 * kMargin;
    p.setPen(kInk);
    p.setFont(font(kTitleSize, true));
    // The title keeps to the left three quarters of the row, leaving the right end to the page
    // number.
    p.drawText(QRectF(left, kMargin, width * 0.75, 18), Qt::AlignLeft | Qt::AlignVCenter,
               m_header.shownTitle());
    p.setFont(font(kBodySize));
    p.drawText(QRectF(left, kMargin, width, 18), Qt::AlignRight | Qt::AlignVCenter,
               tr("Page %1 of %2").arg(page + 1).arg(pages));

    const QString unknown = tr("not known", "a firmware revision or unit address");
    // The four values go in with a single arg() call, so a percent sign inside one of them is not
    // taken for a later placeholder.
    const QString unit =
        tr("%1   ·   %2   ·   Firmware %3   ·   Unit address %4",
           "the model, the video standard, the firmware revision, the address")
            .arg(m_header.model, m_header.videoStandard,
                 m_header.firmware.isEmpty() ? unknown : m_header.firmware,
                 m_header.unitAddress.isEmpty()
                     ? unknown
                     : tr("\"%1\"", "a unit address in quotes").arg(m_header.unitAddress));
    p.setFont(font(kBodySize, true));
    p.drawText(QRectF(left, kMargin + 19, width, 12), Qt::AlignLeft | Qt::AlignVCenter, unit);
    p.setFont(font(kBodySize));
    p.drawText(QRectF(left, kMargin + 31, width * 0.7, 12), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Settings: %1", "where the settings came from").arg(m_header.source));
    p.drawText(QRectF(left, kMargin + 31, width, 12), Qt::AlignRight | Qt::AlignVCenter,
               tr("Printed %1", "a date and time")
                   .arg(m_header.printed.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    p.setPen(QPen(kInk, 1.0));
    // The rule lies 5 points above the content area, which starts at kMargin + kHeaderHeight.
    p.drawLine(QPointF(left, kMargin + kHeaderHeight - 5),
               QPointF(left + width, kMargin + kHeaderHeight - 5));
}

bool PrintedRecord::paint(QPagedPaintDevice& device) const {
    return m_layout.paint(device, [this](QPainter& painter, int page, int pages) {
        paintHeader(painter, page, pages);
    });
}

void PrintedRecord::paintAfter(QPainter& painter, QPagedPaintDevice& device) const {
    for (int page = 0; page < pageCount(); ++page) {
        // Called before the first record page too, because the current page belongs to what was
        // painted earlier; paint() starts on the device's own first page instead.
        device.newPage();
        m_layout.paintPage(painter, page, [this](QPainter& p, int shown, int pages) {
            paintHeader(p, shown, pages);
        });
    }
}

bool PrintedRecord::print(const ConfigImage& image, const RecordHeader& header, QPrinter& printer) {
    // The record is laid out upright; the paper is the one chosen in the print dialog.
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    const PrintedRecord record(image, header, printer.pageLayout().pageSize());
    // Set before painting, which is when the print job begins.
    printer.setDocName(header.shownTitle());
    return record.paint(printer);
}

QByteArray PrintedRecord::pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // The layout is scaled by resolution / 72, so a point becomes about 4.17 device units
        // here. Zero margins below put the origin at the paper's corner.
        writer.setResolution(300);
        writer.setTitle(m_header.shownTitle());
        writer.setCreator(QStringLiteral("qorzul"));
        writer.setPageLayout(QPageLayout(m_pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        paint(writer);
    }
    return bytes;
}

FileResult PrintedRecord::writePdf(const std::filesystem::path& path) const {
    // The whole PDF is built in memory before the file is touched. Its length is passed explicitly
    // because PDF data may contain zero bytes.
    const QByteArray bytes = pdf();
    return replaceFileContents(path,
                               std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace qorzul
