#include "app/LineTraceCommand.h"

#include "app/FilePath.h"
#include "app/Prompts.h"
#include "files/FileIo.h"
#include "link/LineRecorder.h"
#include "link/LineTrace.h"
#include "link/qt/LineTraceFacts.h"
#include "text/qt/TranslatedText.h"

#include <QFileInfo>

namespace qorzul {

QString LineTraceCommand::save(QWidget& window, Prompts& prompts, const LineRecorder& recorder,
                               const ModeSettings& mode) {
    QString name = prompts.saveFileName(&window, tr("Text Files(*.txt);;All Files(*.*)"),
                                        QStringLiteral("txt"));
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    const std::string text =
        LineTrace::text(recorder, LineTraceFacts::of(mode, "qorzul " QORZUL_VERSION));
    // Written whole or not at all: a save that fails leaves the file that was there.
    const FileResult written = replaceFileContents(toPath(name), text);
    if (!written.ok) {
        //: %1 says why, in a sentence or more.
        prompts.warning(&window,
                        tr("The line trace was not saved. %1").arg(translated(written.message)));
        return {};
    }
    return tr("Line trace saved to %1; attach it when asking for help.")
        .arg(QFileInfo(name).fileName());
}

} // namespace qorzul
