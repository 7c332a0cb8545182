#pragma once

class QPrinter;
class QString;
class QWidget;

namespace qorzul {

class ConfigImage;
struct ReportHeader;

// The record on paper, through Qt Print Support.
namespace RecordPrinting {

// Lays the record out again for the printer's paper and prints it, full page.
bool print(const ConfigImage& image, const ReportHeader& header, QPrinter& printer);
// Shows the print dialog over `window` and prints the record on the printer chosen. False when
// printing failed, with the printer's name in failedPrinter; true when printed or cancelled.
bool printWithDialog(QWidget& window, const ConfigImage& image, const ReportHeader& header,
                     QString& failedPrinter);
// Shows the record in the print preview over `window`, from which it may be printed.
void preview(QWidget& window, const ConfigImage& image, const ReportHeader& header);

} // namespace RecordPrinting

} // namespace qorzul
