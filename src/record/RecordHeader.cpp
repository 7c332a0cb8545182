/*
 * Fills the header fields from one of two sources: the mode settings of a unit, or the bytes of a
 * configuration image with its file name. Both paths stamp the current time and leave the title
 * empty, so the standard one is shown. forUnit() also leaves the source empty, for the caller to
 * set from the text helpers at the end.
 */
#include "record/RecordHeader.h"

#include "image/PageTexts.h"
#include "image/SystemFlags.h"
#include "image/SystemLayout.h"

#include "text/qt/TranslatedText.h"

#include <QFileInfo>

namespace qorzul {

namespace {

// The model's and the video standard's names as the pages show them.
QString textOf(std::string_view text) {
    return translatedNoop("PageTexts", text);
}

} // namespace

RecordHeader RecordHeader::forUnit(const ModeSettings& mode) {
    RecordHeader header;
    header.nineCamera = isNineCameraModel(mode);
    header.model = textOf(texts::modelName(header.nineCamera));
    header.videoStandard = textOf(texts::kVideoModes[mode.IsNtsc ? 0 : 1]);
    // Only a three-character revision is shown: "338" becomes "Rev 3.38". Any other length leaves
    // the field empty, which prints as not known.
    if (mode.FirmwareRevision.size() == 3)
        header.firmware = tr("Rev %1.%2", "a firmware revision: Rev 3.38")
                              .arg(QChar::fromLatin1(mode.FirmwareRevision[0]))
                              .arg(QString::fromStdString(mode.FirmwareRevision.substr(1)));
    for (std::uint8_t c : mode.UnitId)
        header.unitAddress += QChar::fromLatin1(char(c));
    header.printed = QDateTime::currentDateTime();
    return header;
}

RecordHeader RecordHeader::forFile(const ConfigImage& image, const QString& fileName) {
    RecordHeader header;
    // Every model byte other than kModelNineCamera counts as the other model.
    header.nineCamera = image.SysData[sys::kModel] == sys::kModelNineCamera;
    header.model = textOf(texts::modelName(header.nineCamera));
    const bool ntsc = decodeSystemFlagsA(image.SysData[sys::kFlagsA]).ntsc;
    header.videoStandard = textOf(texts::kVideoModes[ntsc ? 0 : 1]);
    header.source = fromFile(fileName);
    header.printed = QDateTime::currentDateTime();
    return header;
}

QString RecordHeader::readFromUnit(const QDateTime& when, const QString& port) {
    return tr("read from the unit on %1 over %2", "the settings were: a date, a port")
        .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm")), port);
}

QString RecordHeader::fromFile(const QString& fileName) {
    // Drops the folders: "/data/site.bin" is shown as "site.bin".
    return tr("the file %1", "the settings came from").arg(QFileInfo(fileName).fileName());
}

} // namespace qorzul
