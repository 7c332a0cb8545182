#include "record/RecordHeader.h"

#include "image/PageTexts.h"
#include "image/SystemFlags.h"
#include "image/SystemLayout.h"

#include <QFileInfo>

namespace qorzul {

namespace {

QString textOf(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

RecordHeader RecordHeader::forUnit(const ModeSettings& mode) {
    RecordHeader header;
    header.nineCamera = isNineCameraModel(mode);
    header.model = textOf(texts::modelName(header.nineCamera));
    header.videoStandard = textOf(texts::kVideoModes[mode.IsNtsc ? 0 : 1]);
    if (mode.FirmwareRevision.size() == 3)
        header.firmware = QStringLiteral("Rev %1.%2")
                              .arg(QChar::fromLatin1(mode.FirmwareRevision[0]))
                              .arg(QString::fromStdString(mode.FirmwareRevision.substr(1)));
    for (std::uint8_t c : mode.UnitId)
        header.unitAddress += QChar::fromLatin1(char(c));
    header.printed = QDateTime::currentDateTime();
    return header;
}

RecordHeader RecordHeader::forFile(const ConfigImage& image, const QString& fileName) {
    RecordHeader header;
    header.nineCamera = image.SysData[sys::kModel] == sys::kModelNineCamera;
    header.model = textOf(texts::modelName(header.nineCamera));
    const bool ntsc = decodeSystemFlagsA(image.SysData[sys::kFlagsA]).ntsc;
    header.videoStandard = textOf(texts::kVideoModes[ntsc ? 0 : 1]);
    header.source = fromFile(fileName);
    header.printed = QDateTime::currentDateTime();
    return header;
}

QString RecordHeader::readFromUnit(const QDateTime& when, const QString& port) {
    return QStringLiteral("read from the unit on %1 over %2")
        .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm")), port);
}

QString RecordHeader::fromFile(const QString& fileName) {
    return QStringLiteral("the file %1").arg(QFileInfo(fileName).fileName());
}

} // namespace qorzul
