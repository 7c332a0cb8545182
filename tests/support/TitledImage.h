#pragma once

#include "image/CameraLayout.h"
#include "image/FactoryDefaults.h"

#include <cstring>

namespace qorzul::test {

// The settings of a new unit with a fixed clock, so that two made alike are alike byte for byte.
inline ConfigImage fixedDefaults(const char* model = "16VK", bool ntsc = true) {
    return factoryDefaultsImage(model, ntsc, clockFieldsFrom(2024, 3, 5, 23, 5));
}

// Sets camera `camera`'s (0-based) title, padded with blanks as the unit keeps it.
inline void setTitle(ConfigImage& image, int camera, const char* title) {
    auto& record = image.CamData[camera];
    std::memset(&record[cam::kTitle], ' ', cam::kTitleLength);
    std::memcpy(&record[cam::kTitle], title, std::strlen(title));
}

} // namespace qorzul::test
