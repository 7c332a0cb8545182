#pragma once

// Checks a settings file that a read from a unit wrote against what the unit was given.

#include "files/SettingsFile.h"
#include "image/ConfigImage.h"
#include "image/FactoryDefaults.h"

#include <QString>

#include <algorithm>

namespace qorzul::test {

// The bytes of a camera record that a read carries: 0..23 and 26..133.
inline bool carriedByARead(int k) {
    return (k >= 0 && k <= 23) || (k >= 26 && k <= 133);
}

// A configuration unlike the sim's own in every kind of block, carrying the bytes the line treats
// specially: a 13 (escaped by the program) in a camera record, a table and the system block, and
// 0xFE without a following 0x02. Each test adds the bytes its own path treats specially.
inline ConfigImage lineFixtureImage() {
    ConfigImage image = factoryDefaultsImage("16VK", false, clockFieldsFrom(2023, 11, 20, 7, 45));
    const char door[] = "DOOR";
    std::copy(door, door + 4, image.CamData[0].begin() + 4);
    image.CamData[4][30] = 13;
    image.CamData[2][31] = 254;
    image.CamData[15][133] = 170;
    image.SeqTable[1][0] = 9;
    image.DispTable[6][15] = 13;
    image.SysData[50] = 13;
    return image;
}

// Where the settings file differs from expected in the bytes a read carries: empty when it holds
// every one of them, else the first place ("camera 3 byte 40") or why it could not be read.
inline QString readBackDifference(const QString& file, const ConfigImage& expected) {
    const SettingsReadResult back = readSettingsFile(file.toStdString());
    if (!back.ok())
        return QString::fromStdString(back.message.english());
    ConfigImage image;
    ApplySettingsValues(back.values, image);
    for (int c = 0; c < kCameraCount; ++c)
        for (int k = 0; k < kCameraRecordSize; ++k)
            if (carriedByARead(k) && image.CamData[c][k] != expected.CamData[c][k])
                return QString("camera %1 byte %2").arg(c).arg(k);
    if (image.SeqTable != expected.SeqTable)
        return "the sequence tables";
    if (image.DispTable != expected.DispTable)
        return "the display tables";
    if (image.SysData != expected.SysData)
        return "the system block";
    return {};
}

} // namespace qorzul::test
