// The entry points of the qorzul-print module (report/PrintEntry.h).

#include "print/RecordPrinting.h"
#include "report/PrintEntry.h"

#include <QtGlobal>

#include <type_traits>

using namespace qorzul;

// The call blocks until the dialog is closed and printing has ended, so the references need to
// stay valid only that long.
extern "C" Q_DECL_EXPORT bool qorzulPrintRecord(QWidget& window, const ConfigImage& image,
                                                const ReportHeader& header,
                                                QString& failedPrinter) {
    // An extern "C" symbol carries no parameter types, so a mismatch with PrintEntry::Print would
    // go unseen by the linker; here it stops the build.
    static_assert(std::is_same_v<decltype(&qorzulPrintRecord), PrintEntry::Print>);
    return RecordPrinting::printWithDialog(window, image, header, failedPrinter);
}

extern "C" Q_DECL_EXPORT void qorzulPreviewRecord(QWidget& window, const ConfigImage& image,
                                                  const ReportHeader& header) {
    static_assert(std::is_same_v<decltype(&qorzulPreviewRecord), PrintEntry::Preview>);
    RecordPrinting::preview(window, image, header);
}
