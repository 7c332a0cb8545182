/*
 * Prints, previews or exports the settings image as a record, and warns through Prompts when
 * printing or exporting fails. All three take their heading from header(), built anew on each
 * call, so it tells the state of the document at that moment.
 */
#include "app/PrintedRecord.h"

#include "app/FilePath.h"
#include "app/Prompts.h"
#include "app/SettingsDocument.h"
#include "app/UnitTransfers.h"
#include "print/RecordPrinting.h"
#include "report/ConfigReport.h"

#include <QFileInfo>
#include <QLocale>
#include <QWidget>

namespace qorzul {

namespace {

const QString kPdfFilter = QStringLiteral("PDF Files(*.pdf);;All Files(*.*)");

} // namespace

// The window is the QObject parent and so deletes this object with itself; the reference to it
// stays valid that long.
PrintedRecord::PrintedRecord(Sources sources, Prompts& prompts, QWidget& window)
    : QObject(&window)
    , m_sources(sources)
    , m_prompts(prompts)
    , m_window(window) {}

// A file name takes precedence over a reading from the unit, and the factory defaults are named
// when there is neither.
ReportHeader PrintedRecord::header() const {
    ReportHeader header = ReportHeader::forUnit(m_sources.mode);
    const SettingsDocument& document = m_sources.document;
    if (!document.CurrentFileName().isEmpty())
        header.source = ReportHeader::fromFile(document.CurrentFileName());
    else if (document.readAt().isValid())
        header.source =
            ReportHeader::readFromUnit(document.readAt(), m_sources.transfers.portName());
    else
        header.source = QStringLiteral("the factory defaults");
    // Added to whichever source was chosen, as in "the factory defaults, with changes not saved".
    if (m_sources.image.bDataChanged)
        header.source += QStringLiteral(", with changes not saved");
    return header;
}

void PrintedRecord::print() {
    // Passed to printWithDialog() to be filled in, as the warning needs the printer's name.
    QString printer;
    if (!RecordPrinting::printWithDialog(m_window, m_sources.image, header(), printer))
        m_prompts.warning(&m_window,
                          QStringLiteral("The record could not be printed on %1.").arg(printer));
}

void PrintedRecord::preview() {
    RecordPrinting::preview(m_window, m_sources.image, header());
}

void PrintedRecord::exportPdf() {
    QString name = m_prompts.saveFileName(&m_window, kPdfFilter, QStringLiteral("pdf"));
    if (name.isEmpty())
        return;
    // Only a name with no suffix gets one: "unit" becomes "unit.pdf", while "unit.v2" is kept.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    // Letter where the system measures in inches, A4 elsewhere.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    const ConfigReport report(
        m_sources.image, header(),
        ConfigReport::pageSizeOf(letter ? ConfigReport::Paper::Letter : ConfigReport::Paper::A4));
    // The result carries the reason for a failure, which goes into the warning; a successful
    // export says nothing.
    const FileResult written = report.writePdf(toPath(name));
    if (!written.ok)
        m_prompts.warning(&m_window, QStringLiteral("The record was not exported. %1")
                                         .arg(QString::fromStdString(written.message)));
}

} // namespace qorzul
