/*
 * Prints, previews or exports the image as it stands when the command is chosen. Each command
 * builds a fresh header from the mode and the document's state, then hands it with the image to
 * PrintedRecord. Paper output and the preview share one drawing routine, while the PDF is written
 * by a report object with its own page size. Failures to print or export end in a warning.
 */
#include "app/RecordCommands.h"

#include "app/FilePath.h"
#include "app/Prompts.h"
#include "app/SettingsDocument.h"
#include "app/UnitTransfers.h"
#include "record/PrintedRecord.h"
#include "text/qt/TranslatedText.h"

#include <QFileInfo>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

namespace qorzul {

// Sources holds references, so the image, mode, document and transfers must outlive this object,
// which the window owns as its parent.
RecordCommands::RecordCommands(Sources sources, Prompts& prompts, QWidget& window)
    : QObject(&window)
    , m_sources(sources)
    , m_prompts(prompts)
    , m_window(window) {}

RecordHeader RecordCommands::header() const {
    RecordHeader header = RecordHeader::forUnit(m_sources.mode);
    const SettingsDocument& document = m_sources.document;
    // The file name is tested first because opening a file leaves an earlier read time set. A read
    // clears the name, so the second branch then applies.
    if (!document.CurrentFileName().isEmpty())
        header.source = RecordHeader::fromFile(document.CurrentFileName());
    else if (document.readAt().isValid())
        header.source =
            RecordHeader::readFromUnit(document.readAt(), m_sources.transfers.portName());
    else
        header.source = tr("the factory defaults");
    if (m_sources.image.bDataChanged)
        //: %1 is where the configuration comes from, as "the file site-a.txt" or "the factory
        //: defaults".
        header.source = tr("%1, with changes not saved").arg(header.source);
    return header;
}

void RecordCommands::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintedRecord::print(m_sources.image, header(), printer))
        m_prompts.warning(&m_window,
                          //: %1 is the printer's name.
                          tr("The record could not be printed on %1.").arg(printer.printerName()));
}

void RecordCommands::preview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, &m_window);
    // Built once, since the preview asks for painting again whenever its layout changes. The
    // lambda borrows these locals, which is sound because exec() returns only after the dialog
    // closes.
    const RecordHeader shownHeader = header();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* shown) {
        PrintedRecord::print(m_sources.image, shownHeader, *shown);
    });
    dialog.exec();
}

void RecordCommands::exportPdf() {
    QString name = m_prompts.saveFileName(&m_window, tr("PDF Files(*.pdf);;All Files(*.*)"),
                                          QStringLiteral("pdf"));
    if (name.isEmpty())
        return;
    // Prompts is an interface, so the suffix is not taken for granted: "site-a" becomes
    // "site-a.pdf", while "site-a.txt" stays as typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    // Letter where the system measures in inches, A4 elsewhere.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    const PrintedRecord report(m_sources.image, header(),
                               PrintedRecord::pageSizeOf(letter ? PrintedRecord::Paper::Letter
                                                                : PrintedRecord::Paper::A4));
    const FileResult written = report.writePdf(toPath(name));
    if (!written.ok)
        //: %1 says why, in a sentence or more.
        m_prompts.warning(&m_window,
                          tr("The record was not exported. %1").arg(translated(written.message)));
}

} // namespace qorzul
