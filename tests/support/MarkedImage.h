#pragma once

#include "image/ConfigImage.h"

namespace qorzul {

// An image whose every table byte is the marker, with the modified flag set: what a transfer
// left untouched still shows the marker afterwards.
inline ConfigImage MarkedImage(Byte marker) {
    ConfigImage image;
    image.SysData.fill(marker);
    for (auto& record : image.CamData)
        record.fill(marker);
    for (auto& table : image.SeqTable)
        table.fill(marker);
    for (auto& table : image.DispTable)
        table.fill(marker);
    image.bDataChanged = true;
    return image;
}

} // namespace qorzul
