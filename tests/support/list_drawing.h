// A joint drawing of a list, as the program wrote it: its blocks from the first one with a scale
// line (the elevation) on, kept as the drawing keeps them when it reads itself, and the same
// blocks as the page paints them. For the tests and the scale sweep (bench/scale_sweep.cpp),
// which hold the drawing printed to the drawing its scale was decided on.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "oli/graphic_value.h"
#include "platform/drawing_labels.h"
#include "platform/layout/list_reader.h"

namespace list_drawing {

// The list's graphic blocks from its first drawing with a scale line on, each with the margins
// set before it and whether the list sets it beside the one before (its position put back) or
// below the ones before (a position stored or set), at most blocks of them; *scale_line that
// drawing's scale line. False where there is no such drawing, fewer blocks after it, or the list
// cannot be read.
inline bool Blocks_From_Elevation(const std::string &list, size_t blocks,
                                  std::vector<Graphic_Block_Value> *values,
                                  std::string *scale_line) {
    values->clear();
    oli_layout::List_Reader reader(list);
    oli_layout::List_Item item;
    double margins[2] = {0, 0};
    bool stored = false, restored = false, found = false;
    int status = 1;
    while (values->size() < blocks && (status = reader.next(item)) == 1) {
        if (item.kind == oli_layout::List_Item::Directive) {
            const std::vector<double> &a = item.arguments;
            if (item.name == "setMarginsCM" && a.size() == 3 && a[0] == 1) {
                margins[0] = a[1];
                margins[1] = a[2];
            } else if ((item.name == "storeYPosition" && a.size() == 1 && a[0] == 1) ||
                       item.name == "setYPositionCM") {
                stored = true;
            } else if (item.name == "restoreYPosition" && a.size() == 1 && a[0] == 1) {
                restored = true;
            }
            continue;
        }
        if (item.kind != oli_layout::List_Item::Graphic)
            continue;
        const oli_layout::Graphic_Block &g = item.graphic;
        for (const oli_layout::Graphic_Record &r : g.records)
            if (!found && r.text.rfind("Ma\xe1stab 1:", 0) == 0) {
                found = true;
                *scale_line = r.text;
            }
        if (found) {
            Graphic_Block_Value value;
            std::copy(g.window, g.window + 4, value.window);
            for (const oli_layout::Graphic_Record &r : g.records)
                Add_Graphic_Value_Record(&value, r.kind, r.values, r.text);
            value.ended = true;
            value.margins[0] = margins[0];
            value.margins[1] = margins[1];
            value.set_beside = restored;
            value.new_row = stored;
            values->push_back(std::move(value));
        }
        stored = restored = false;
    }
    return status >= 0 && found && values->size() == blocks;
}

// The drawings of the list as the page paints them from its first drawing with a scale line
// on, blocks of them; false where there is none, or fewer.
inline bool Painted_From_Elevation(const std::string &list, size_t blocks,
                                   std::vector<oli_layout::Painted_Drawing> *painted) {
    std::vector<oli_layout::Painted_Drawing> all;
    if (oli_layout::Painted_Drawings_Of_List(list, &all) != 0)
        return false;
    for (size_t i = 0; i < all.size(); ++i)
        for (const oli_layout::Painted_Label &l : all[i].labels)
            if (l.caption) {
                if (i + blocks > all.size())
                    return false;
                painted->assign(all.begin() + long(i), all.begin() + long(i + blocks));
                return true;
            }
    return false;
}

// A label painted elsewhere or at another size than read.
struct Difference {
    size_t block = 0, label = 0;
    std::string text; // UTF-8, as painted
    double off = 0;   // cm; the largest of its box's sides
};

// The blocks as painted against the blocks as read: each label of a block (the caption aside)
// at the same place in its block (the block moved as a whole on the page) and at the same
// size. A block whose labels differ in number or size is one difference of its own (label
// and off then 0).
inline std::vector<Difference> Differences(const std::vector<oli_layout::Painted_Drawing> &read,
                                           const std::vector<oli_layout::Painted_Drawing> &painted) {
    std::vector<Difference> found;
    for (size_t b = 0; b < read.size() && b < painted.size(); ++b) {
        std::vector<const oli_layout::Painted_Label *> labels;
        for (const oli_layout::Painted_Label &l : painted[b].labels)
            if (!l.caption)
                labels.push_back(&l);
        const std::vector<oli_layout::Painted_Label> &as_read = read[b].labels;
        if (labels.size() != as_read.size() || painted[b].label_factor != read[b].label_factor) {
            found.push_back({b, 0, "", 0});
            continue;
        }
        // The block's frame on the page: by its space's top and left as read and painted.
        const double dx = painted[b].space[0] - read[b].space[0];
        const double dy = painted[b].space[1] - read[b].space[1];
        for (size_t k = 0; k < labels.size(); ++k) {
            double off = 0;
            for (int i = 0; i < 4; ++i)
                off = std::max(off, std::fabs(labels[k]->box[i] -
                                              (as_read[k].box[i] + (i % 2 ? dy : dx))));
            if (off > 1e-6)
                found.push_back({b, k, labels[k]->text, off});
        }
    }
    return found;
}

} // namespace list_drawing
