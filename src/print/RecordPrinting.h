#pragma once

class QPrinter;
class QString;
class QWidget;

namespace qorzul {

class ConfigImage;
struct ReportHeader;

// The record on paper, through Qt Print Support: the code of the qorzul-print module.
namespace RecordPrinting {

// Lays the record out again for the printer's paper and prints it, full page.
bool print(const ConfigImage& image, const ReportHeader& header, QPrinter& printer);
// The print dialog, then the record on the printer chosen; see PrintEntry::Print.
bool printWithDialog(QWidget& window, const ConfigImage& image, const ReportHeader& header,
                     QString& failedPrinter);
// The print preview of the record.
void preview(QWidget& window, const ConfigImage& image, const ReportHeader& header);

} // namespace RecordPrinting

} // namespace qorzul
