/*
 * Finds the image byte an edit points at and stores or reads only its masked bits. To make an
 * undo, take from() of the edits before applyAll() changes the image.
 */
#include "image/ByteEdit.h"

namespace qorzul {

namespace {

// Serves both const and mutable images. A negative position becomes a huge size_t, which at()
// refuses by throwing; `number` is ignored for System.
template <class Image> auto& byteOf(Image& image, const ByteEdit& edit) {
    const auto n = static_cast<std::size_t>(edit.number);
    const auto i = static_cast<std::size_t>(edit.index);
    switch (edit.table) {
    case ByteEdit::Table::Camera:
        return image.CamData.at(n).at(i);
    case ByteEdit::Table::Sequence:
        return image.SeqTable.at(n).at(i);
    case ByteEdit::Table::Display:
        return image.DispTable.at(n).at(i);
    case ByteEdit::Table::System:
        break;
    }
    return image.SysData.at(i);
}

} // namespace

Byte& ByteEdit::byteIn(ConfigImage& image) const {
    return byteOf(image, *this);
}

Byte ByteEdit::byteIn(const ConfigImage& image) const {
    return byteOf(image, *this);
}

ByteEdit ByteEdit::from(const ConfigImage& image) const {
    ByteEdit edit = *this;
    edit.value = Byte(byteIn(image) & mask);
    return edit;
}

bool ByteEdit::applyAll(std::span<const ByteEdit> edits, ConfigImage& image) {
    bool changed = false;
    for (const ByteEdit& edit : edits) {
        Byte& byte = edit.byteIn(image);
        // Byte 0xF0 with mask 0x0F and value 0x05 becomes 0xF5.
        const Byte stored = Byte((byte & ~edit.mask) | (edit.value & edit.mask));
        changed = changed || stored != byte;
        byte = stored;
    }
    return changed;
}

} // namespace qorzul
