#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "transfer/UnitCommand.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace qorzul {

class CompareWindow;
class EditorPages;
class SettingsDocument;
class UnitTransfers;

// The compare commands of "&Edit": the configuration being edited against what the unit holds
// (read first when it is not known), a settings file or the factory settings, in the one compare
// window.
class CompareCommands : public QObject {
    Q_OBJECT

public:
    struct Services {
        const ConfigImage& image;
        EditorPages& pages;
        const ModeSettings& mode;
        SettingsDocument& document;
        UnitTransfers& transfers;
        // How long a read of the unit waits for each reply.
        std::function<ReplyWait()> replyWait;
        // "Download &Changes", as the menu runs it.
        std::function<void()> downloadChanges;
    };

    CompareCommands(Services services, QWidget& window);

    void withUnit();
    void withFile();
    void withDefaults();

    // Null until the first comparison.
    CompareWindow* window() const { return m_compare; }

private:
    void show(QString description, QString heading, const ConfigImage& other, bool isUnit);

    Services m_services;
    QWidget& m_window;
    CompareWindow* m_compare = nullptr;
};

} // namespace qorzul
