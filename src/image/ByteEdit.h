#pragma once

#include "image/ConfigImage.h"

#include <span>

namespace qorzul {

// Some bits of one byte of the image set to a value: what taking over a setting, and undoing it,
// stores.
struct ByteEdit {
    enum class Table { System, Camera, Sequence, Display };

    Table table = Table::System;
    int number = 0; // the camera, sequence table or display table (0-based)
    int index = 0;  // the byte inside its table
    Byte mask = 0xFF;
    Byte value = 0;

    // The byte the edit stores into.
    Byte& byteIn(ConfigImage& image) const;
    Byte byteIn(const ConfigImage& image) const;
    // The same byte, bits and position, holding what `image` holds there.
    ByteEdit from(const ConfigImage& image) const;
    // Stores the edits' bits; true when a byte changed. bDataChanged is left to the caller.
    static bool applyAll(std::span<const ByteEdit> edits, ConfigImage& image);
};

} // namespace qorzul
