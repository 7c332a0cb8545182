#pragma once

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

} // namespace qorzul
