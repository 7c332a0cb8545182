#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace qorzul {

class LineRecorder;
class Prompts;
struct ModeSettings;

// "Save Line &Trace...": writes what went over the line lately, with the program's version, the
// system and the port's facts, to a text file the user names, to send with a request for help.
class LineTraceCommand {
    Q_DECLARE_TR_FUNCTIONS(LineTraceCommand)

public:
    // The line for the status bar once saved; empty when cancelled or not saved (a box has said
    // why, and a file of that name is left as it was).
    static QString save(QWidget& window, Prompts& prompts, const LineRecorder& recorder,
                        const ModeSettings& mode);
};

} // namespace qorzul
