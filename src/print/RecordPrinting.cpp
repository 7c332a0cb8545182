/*
 * Prints or previews a record by building a ConfigReport for the paper of the printer in use. Both
 * dialog functions end in print(), so the preview shows the same layout that goes to paper.
 */
#include "print/RecordPrinting.h"

#include "report/ConfigReport.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace qorzul {

bool RecordPrinting::print(const ConfigImage& image, const ReportHeader& header,
                           QPrinter& printer) {
    // The record is laid out upright; the paper is the one chosen in the print dialog.
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    // The report is built only now because its page breaks depend on the paper size.
    const ConfigReport report(image, header, printer.pageLayout().pageSize());
    printer.setDocName(header.shownTitle());
    return report.paint(printer);
}

bool RecordPrinting::printWithDialog(QWidget& window, const ConfigImage& image,
                                     const ReportHeader& header, QString& failedPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    if (print(image, header, printer))
        return true;
    failedPrinter = printer.printerName();
    return false;
}

void RecordPrinting::preview(QWidget& window, const ConfigImage& image,
                             const ReportHeader& header) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, &window);
    // The dialog asks for pages when it opens and again when its page setup changes, so each
    // change lays the record out anew. The captured references hold because exec() returns first.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* shown) { print(image, header, *shown); });
    dialog.exec();
}

} // namespace qorzul
