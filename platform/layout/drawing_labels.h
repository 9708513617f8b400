// The texts of a graphic block kept apart: where a text would cover one placed before it, it
// is moved to the nearest free place (or squeezed along its baseline). The places are found
// before anything of the block is drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/layout/list_reader.h"

namespace oli_layout {

// A text of a drawing as laid out, on the page in cm.
struct Drawing_Label {
    const Graphic_Record *record = nullptr; // kind 3: a text turned by the block's angle
    double angle = 0;                       // degrees, clockwise on the page
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // its ink along its baseline, from its point
    double x = 0, y = 0;                    // its point
    std::string text;                       // UTF-8
};

// Where a label stands instead of its point, and the box of its ink there.
struct Label_Place {
    double dx = 0, dy = 0, squeeze = 1;
    double box[4] = {0, 0, 0, 0}; // left, top, right, bottom
    bool moved() const { return dx != 0 || dy != 0 || squeeze != 1; }
};

// The labels' places, one for each in their order, within clip (left, top, right, bottom)
// where one must move.
std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const double clip[4]);

} // namespace oli_layout
