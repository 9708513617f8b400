// A graphic block framed on its page: the scale it is set at, the size of its labels, the
// space they may take, the labels of what stands beside it that keep them off, their places,
// and how far the block then reaches above and below its window. Made here once, for the
// drawing that decides its scale by reading itself (src/drawing) and for the layout that
// paints it (platform/layout): a drawing is painted as it was read because both frame it
// with the same code, not because two copies are held alike.
#pragma once

#include <span>
#include <vector>

#include "platform/drawing_labels.h"

namespace oli_layout {

// Where a block stands: its window (x1 x2 y1 y2, sheet cm) at scale, its top left corner at
// (x0, y0) on the page, the page's text from text_left to text_right (cm). The drawing that
// reads itself stands at (0, 0), the text's left edge as far left of it as its margin.
struct Block_Setting {
    const double *window = nullptr;
    double scale = 1;
    double x0 = 0, y0 = 0;
    double text_left = 0, text_right = Page_Text_Width;
};

// The scale a block is set at on a text text_width wide: its own, or reduced to the width.
double Block_Scale(const double window[4], double text_width);

// The size of a block's labels at scale, over the size the list gives them: reduced with the
// drawing, but not below Legible_Labels.
double Label_Factor(double scale);

// Where a block's labels may stand (left, top, right, bottom): its window and Label_Room
// around it, within the page's text (left of its left edge is the page's margin, where nothing
// is printed; a view indented by its margin has that room). clip: in the block's own frame,
// its window's top left corner at the origin, where the labels are placed; space: the same
// on the page.
struct Block_Frame {
    double clip[4] = {0, 0, 0, 0};
    double space[4] = {0, 0, 0, 0};
};
Block_Frame Frame_Block(const Block_Setting &at);

// What stands on the page before the block (the views set beside it before it in its row, a
// drawing above it), on the page: its labels' boxes, and its lines with its labels' leaders.
// Those in the block's space keep its labels off as its own do.
struct Page_Neighbours {
    const std::vector<Page_Box> *labels = nullptr;
    const std::vector<Drawing_Segment> *lines = nullptr;
};

// A block's labels read, framed and, once placed, on the page.
struct Framed_Block {
    Block_Setting at;
    Block_Frame frame;
    double factor = 1; // the labels' size over the list's
    // Its labels and its own lines: in its frame as read, on the page once placed.
    Drawing_Block_Labels read;
    // Its own lines and then the neighbours' through its space, in its frame; empty where no
    // neighbour's line reaches into it.
    std::vector<Drawing_Segment> with_beside;
    std::vector<Page_Box> taken;     // the neighbours' labels in its space, in its frame
    std::vector<Label_Place> places; // on the page
    // How far its labels and its lines within its space reach above its window's top and
    // below its bottom (0 or more): the page sets the block's top down by above, and the text
    // after it begins below.
    double above = 0, below = 0;
    // The lines its labels are placed among.
    const std::vector<Drawing_Segment> &lines() const {
        return with_beside.empty() ? read.lines : with_beside;
    }
};

// The block of records read at (Read_Drawing_Labels) at factor times the labels' size, and
// framed. caption: its scale line is kept as its last label (the page places it under the
// drawing); without, a drawing reading itself is read without it, as it was when it decided
// its scale.
Framed_Block Read_Framed_Block(std::span<const Drawing_Record> records, const Block_Setting &at,
                               double factor, const Text_Ink &ink, bool caption = true);

// The neighbours' labels and lines in the block's space taken into its frame (taken,
// with_beside), before its labels are placed.
void Take_Neighbours(Framed_Block *block, const Page_Neighbours &beside);

// The labels placed in the block's space (Place_Drawing_Labels; grid, where given, the grid
// of its lines(), with placed and before as that takes them), set on the page with its labels
// and lines, and the block's reach. Stopped by placed before its last label, the labels placed
// so far, and no reach (0): a drawing cut short is not set on a page.
void Place_Framed_Block(Framed_Block *block, Segment_Grid *grid = nullptr,
                        const Labels_Placed &placed = nullptr,
                        const Block_Read_Before &before = {});

// The block's labels at places found for it before (on the page), its labels and lines set
// on the page, and its reach.
void Set_Framed_Places(Framed_Block *block, const std::vector<Label_Place> &places);

// The block as painted, for the checks of its labels: its labels' space and size, and their
// boxes at their places, a text drawn twice at one place once.
Painted_Drawing Painted_Block(const std::vector<Drawing_Label> &labels,
                              const std::vector<Label_Place> &places, const double space[4],
                              double factor);

} // namespace oli_layout
