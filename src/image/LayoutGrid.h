#pragma once

#include "image/ConfigImage.h"

#include <array>

namespace qorzul {

// The sequence steps and the display cells are shown in a grid of four rows of four lists,
// list index = 4 x row + column from the top left. A layout `width` cells wide (2 for a quad
// page, 3 for nine cameras, 4 for sixteen) uses the upper left width x width block, entry e in
// row e div width, column e mod width.
class LayoutGrid {
public:
    static constexpr int kColumns = 4;
    static constexpr int kListCount = 16;

    // The list that shows entry `entry` (0 .. width x width - 1) of a layout `width` wide.
    static constexpr int listOfEntry(int entry, int width) {
        return kColumns * (entry / width) + entry % width;
    }
    // The entry that list `list` shows in a layout `width` wide; -1 when it shows none.
    static constexpr int entryOfList(int list, int width) {
        if (list < 0 || list >= kListCount)
            return -1;
        const int row = list / kColumns;
        const int column = list % kColumns;
        if (row >= width || column >= width)
            return -1;
        return row * width + column;
    }
};

// The display tables by the screen they lay out: a page of a display mode (mode is the index of
// texts::kDisplayModes, pages count from 1), the table (DispTable index) and the layout width.
// The nine-camera model has only the first 9X page and no 16X screen.
struct DisplayLayout {
    int mode = 0;
    int page = 1;
    int table = 0;
    int width = 2;
    bool nineCamera = true; // the nine-camera model has it
};
inline constexpr std::array<DisplayLayout, kDispTableCount> kDisplayLayouts{{
    {0, 1, 0, 2, true},
    {0, 2, 1, 2, true},
    {0, 3, 2, 2, true},
    {0, 4, 3, 2, true},
    {1, 1, 4, 3, true},
    {1, 2, 5, 3, false},
    {2, 1, 6, 4, false},
}};
// True when the layout's mode has more than one page ("4X page 2", but "16X").
constexpr bool modeHasPages(const DisplayLayout& layout) {
    for (const DisplayLayout& other : kDisplayLayouts)
        if (other.mode == layout.mode && other.page > 1)
            return true;
    return false;
}

} // namespace qorzul
