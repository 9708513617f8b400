#include "platform/drawing_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace oli_layout {

double Block_Scale(const double window[4], double text_width) {
    const double width = std::fabs(window[1] - window[0]);
    return width > text_width && width > 0 ? text_width / width : 1.0;
}

double Label_Factor(double scale) {
    return std::max(std::min(scale, 1.0), Legible_Labels);
}

Block_Frame Frame_Block(const Block_Setting &at) {
    const double *w = at.window;
    const double width = std::fabs(w[1] - w[0]) * at.scale;
    const double height = std::fabs(w[3] - w[2]) * at.scale;
    Block_Frame f;
    f.clip[0] = -std::min(Label_Room, std::max(at.x0 - at.text_left, 0.0));
    f.clip[1] = -Label_Room;
    f.clip[2] = std::min(width + Label_Room, at.text_right - at.x0);
    f.clip[3] = height + Label_Room;
    f.space[0] = std::max(at.x0 - Label_Room, at.text_left);
    f.space[1] = at.y0 - Label_Room;
    f.space[2] = std::min(at.x0 + width + Label_Room, at.text_right);
    f.space[3] = at.y0 + height + Label_Room;
    return f;
}

Framed_Block Read_Framed_Block(std::span<const Drawing_Record> records, const Block_Setting &at,
                               double factor, const Text_Ink &ink, bool caption) {
    Framed_Block b;
    b.at = at;
    b.frame = Frame_Block(at);
    b.factor = factor;
    b.read = Read_Drawing_Labels(records, at.window, 0, 0, at.scale, factor, ink);
    if (!caption && !b.read.labels.empty() && b.read.labels.back().caption) {
        b.read.labels.pop_back();
        b.read.records.pop_back();
    }
    return b;
}

void Take_Neighbours(Framed_Block *block, const Page_Neighbours &beside) {
    Framed_Block &b = *block;
    // The neighbours' labels and lines tested where they stand, on the page, and taken into
    // the block's frame.
    const double *space = b.frame.space;
    const double x0 = b.at.x0, y0 = b.at.y0;
    if (beside.labels)
        for (const Page_Box &t : *beside.labels)
            if (t.box[2] > space[0] && t.box[0] < space[2] && t.box[3] > space[1] &&
                t.box[1] < space[3])
                b.taken.push_back({{t.box[0] - x0, t.box[1] - y0, t.box[2] - x0, t.box[3] - y0}});
    // Their lines follow the block's own: no label names them as its own.
    if (beside.lines)
        for (const Drawing_Segment &l : *beside.lines)
            if (Segment_Crosses_Box(l, space, 0)) {
                if (b.with_beside.empty())
                    b.with_beside = b.read.lines;
                b.with_beside.push_back({l.x1 - x0, l.y1 - y0, l.x2 - x0, l.y2 - y0});
            }
}

namespace {

// The block's labels and its own lines (with places, its places too) from its frame to where
// it stands on the page.
void _To_Page(Framed_Block *b, bool places) {
    const double x0 = b->at.x0, y0 = b->at.y0;
    if (x0 == 0 && y0 == 0)
        return;
    if (places)
        for (Label_Place &p : b->places) {
            p.box[0] += x0;
            p.box[1] += y0;
            p.box[2] += x0;
            p.box[3] += y0;
            p.leader_from[0] += x0;
            p.leader_from[1] += y0;
            p.leader_to[0] += x0;
            p.leader_to[1] += y0;
        }
    for (Drawing_Label &l : b->read.labels) {
        l.x += x0;
        l.y += y0;
    }
    for (Drawing_Segment &l : b->read.lines) {
        l.x1 += x0;
        l.y1 += y0;
        l.x2 += x0;
        l.y2 += y0;
    }
}

// How far the labels as placed and the own lines within the space reach above the window's
// top and below its bottom, on the page.
void _Reach(Framed_Block *b) {
    const double y0 = b->at.y0;
    const double bottom = y0 + std::fabs(b->at.window[3] - b->at.window[2]) * b->at.scale;
    double above = 0, below = 0;
    for (const Label_Place &p : b->places) {
        above = std::max(above, y0 - p.box[1]);
        below = std::max(below, p.box[3] - bottom);
    }
    // A dimension drawn above or below its figure belongs to the block as much as its figure.
    const double *box = b->frame.space;
    for (const Drawing_Segment &l : b->read.lines) {
        if (std::max(l.x1, l.x2) < box[0] || std::min(l.x1, l.x2) > box[2])
            continue;
        const double top = std::min(l.y1, l.y2), low = std::max(l.y1, l.y2);
        if (low < box[1] || top > box[3])
            continue; // wholly outside the space: not drawn
        // A line on the window's edge is the block's own frame; one beyond it shows its ink.
        if (top < y0)
            above = std::max(above, y0 - std::max(top - Line_Ink, box[1]));
        if (low > bottom)
            below = std::max(below, std::min(low + Line_Ink, box[3]) - bottom);
    }
    b->above = above;
    b->below = below;
}

} // namespace

void Place_Framed_Block(Framed_Block *block, Segment_Grid *grid, const Labels_Placed &placed,
                        const Block_Read_Before &before) {
    Framed_Block &b = *block;
    if (grid)
        b.places = Place_Drawing_Labels(b.read.labels, b.lines(), b.read.solid, *grid, b.frame.clip,
                                        b.taken, placed, before);
    else
        b.places = Place_Drawing_Labels(b.read.labels, b.lines(), b.frame.clip, b.taken,
                                        Segment_Cell, b.read.solid);
    if (b.places.size() < b.read.labels.size())
        return;
    _To_Page(&b, true);
    _Reach(&b);
}

void Set_Framed_Places(Framed_Block *block, const std::vector<Label_Place> &places) {
    block->places = places;
    _To_Page(block, false);
    _Reach(block);
}

Painted_Drawing Painted_Block(const std::vector<Drawing_Label> &labels,
                              const std::vector<Label_Place> &places, const double space[4],
                              double factor) {
    Painted_Drawing painted;
    std::copy(space, space + 4, painted.space);
    painted.label_factor = factor;
    for (size_t k = 0; k < places.size() && k < labels.size(); ++k) {
        if (places[k].twice)
            continue;
        painted.labels.push_back({{}, labels[k].text, places[k].group, labels[k].caption});
        std::copy(places[k].box, places[k].box + 4, painted.labels.back().box);
    }
    return painted;
}

} // namespace oli_layout
