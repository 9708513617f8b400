// The screen boxes of a view area's items as the toolkit draws them, for tests that a page or
// sheet is laid out so that nothing lies over another: texts by their fixed-pitch extent (what
// the pages are laid out by) from the capitals' top to the descenders' bottom, number fields
// and drop-downs with their frames, the marks of check boxes and radio buttons, pictures.
#pragma once
#include <string>
#include <vector>

namespace test_layout {

struct Item_Box {
    int x1, y1, x2, y2;
    std::string what; // "text \"...\"", "field \"...\"", "drop-down", "mark", "picture", ...
    int font;         // the raster font of a text, label or field; -1 for the others
};

std::vector<Item_Box> View_Item_Boxes(int area);

// Every two boxes that share more than a pixel's edge, one line each.
std::vector<std::string> Overlapping_Items(const std::vector<Item_Box> &boxes);

} // namespace test_layout
