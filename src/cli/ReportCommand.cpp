/*
 * Turns one settings file into a PDF record and sets up the Qt application that painting needs.
 * The application has to exist before run paints, and argc and argv must outlive it, since Qt
 * keeps referring to them.
 */
#include "cli/ReportCommand.h"

#include "cli/FileCommands.h"
#include "record/PrintedRecord.h"

#include <QString>
#include <QtGlobal>

#include <ostream>

namespace qorzul {

namespace {

// The handler that was in place before ours; set before the application is built, because the
// filter calls it for each message it lets through.
QtMessageHandler gPassOn = nullptr;

// Every message but the one about a missing runtime folder goes on as before.
void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    gPassOn(type, context, message);
}

} // namespace

std::unique_ptr<QGuiApplication> ReportCommand::startApplication(int& argc, char** argv) {
    // An explicit QT_QPA_PLATFORM wins; offscreen is chosen when that and both display variables
    // are unset or empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gPassOn = qInstallMessageHandler(withoutRuntimeFolderWarning);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    // The filter covers the application's construction alone; later messages go straight to the
    // earlier handler.
    qInstallMessageHandler(gPassOn);
    return application;
}

int ReportCommand::run(const CliArguments& arguments, std::ostream& out, std::ostream& err) {
    const std::string& file = arguments.operands[0];
    ConfigImage image;
    if (!FileCommands::load(file, image, err))
        return 1;
    RecordHeader header = RecordHeader::forFile(image, QString::fromStdString(file));
    header.title = QString::fromStdString(arguments.title);
    // Any paper other than "letter" gives A4.
    const PrintedRecord report(image, header,
                               PrintedRecord::pageSizeOf(arguments.paper == "letter"
                                                             ? PrintedRecord::Paper::Letter
                                                             : PrintedRecord::Paper::A4));
    const FileResult written = report.writePdf(arguments.output);
    if (!written.ok) {
        err << "qorzul-cli: " << written.message.english() << "\n";
        return 1;
    }
    out << "Wrote the configuration record of " << file << " (" << report.pageCount()
        << " pages) to " << arguments.output << ".\n";
    return 0;
}

} // namespace qorzul
