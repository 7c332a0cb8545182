#pragma once

class QString;
class QWidget;

namespace qorzul {

class ConfigImage;
struct ReportHeader;

// The entry points of the qorzul-print module, which prints the record through the system's
// print dialogs. The program opens it the first time the record is printed or previewed.
namespace PrintEntry {

inline constexpr const char* kModule = "qorzul-print";

// Shows the print dialog over `window` and prints the record on the printer chosen. False when
// printing failed, with the printer's name in failedPrinter; true when printed or cancelled.
inline constexpr const char* kPrint = "qorzulPrintRecord";
using Print = bool (*)(QWidget& window, const ConfigImage& image, const ReportHeader& header,
                       QString& failedPrinter);

// Shows the record in the print preview over `window`, from which it may be printed.
inline constexpr const char* kPreview = "qorzulPreviewRecord";
using Preview = void (*)(QWidget& window, const ConfigImage& image, const ReportHeader& header);

} // namespace PrintEntry

} // namespace qorzul
