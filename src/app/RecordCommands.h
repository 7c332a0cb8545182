#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QObject>

class QWidget;

namespace qorzul {

class Prompts;
struct RecordHeader;
class SettingsDocument;
class UnitTransfers;

// The configuration record of the image being edited: "&Print...", "Print Pre&view..." and
// "&Export PDF...", headed with the mode dialog's unit and where the image came from.
class RecordCommands : public QObject {
    Q_OBJECT

public:
    struct Sources {
        const ConfigImage& image;
        const ModeSettings& mode;
        const SettingsDocument& document;
        const UnitTransfers& transfers;
    };

    RecordCommands(Sources sources, Prompts& prompts, QWidget& window);

    void print();
    void preview();
    void exportPdf();

private:
    RecordHeader header() const;

    Sources m_sources;
    Prompts& m_prompts;
    QWidget& m_window;
};

} // namespace qorzul
