#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace qorzul {

// What the record says about the unit and the settings above every page. Fields that are not
// known (the firmware revision and the unit address of a settings file) stay empty and are
// printed as "not known". Its words are in the program's language; the values it is given are
// shown as they are.
struct RecordHeader {
    Q_DECLARE_TR_FUNCTIONS(RecordHeader)

public:
    QString title;         // the record's title; empty for the standard one
    QString model;         // "QOR-16VK"
    QString videoStandard; // "NTSC" or "PAL"
    QString firmware;      // "Rev 3.38"
    QString unitAddress;   // "000"
    QString source;        // "read from the unit on DATE over PORT", "the file NAME"
    QDateTime printed;
    bool nineCamera = false;

    static QString standardTitle() { return tr("Configuration record"); }
    QString shownTitle() const { return title.isEmpty() ? standardTitle() : title; }

    // The program's view: the model, standard, revision and address of the mode dialog.
    static RecordHeader forUnit(const ModeSettings& mode);
    // A settings file alone: the model from the image's model byte, the standard from its video
    // mode; revision and address are not recorded in a file.
    static RecordHeader forFile(const ConfigImage& image, const QString& fileName);

    static QString readFromUnit(const QDateTime& when, const QString& port);
    static QString fromFile(const QString& fileName);
};

} // namespace qorzul
