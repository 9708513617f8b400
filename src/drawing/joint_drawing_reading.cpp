// How a drawing's labels read, seen from its graphic block as written: the block's texts in
// the face and at the size the layout sets them (platform/label_widths), placed apart by the
// labels' placer (platform/drawing_labels) as the layout places them, and counted where they
// still cover or touch another, lie outside the drawing's space or the page's text width (or
// reach into the page's margin left of it), have a line of another figure through their ink,
// stand nearer another figure's lines than their own, or far from their own without a leader.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/joint_drawing_internal.h"
#include "oli/graphic_value.h"
#include "platform/drawing_labels.h"
#include "platform/label_widths.h"

namespace {

using oli_layout::Drawing_Label;
using oli_layout::Drawing_Segment;
// How far labels may stand off the block's window, and the least size of reduced labels, as
// the layout sets them.
using oli_layout::Label_Room;
using oli_layout::Legible_Labels;

// A text farther than this (cm on the page) from its own figure's lines, without a leader back
// to it, is not read as that figure's.
const double Off_Figure = 0.3;
// A text moved farther than this many of its characters from its point no longer stands where
// a reader looks for it (at its dimension, its weld, its bolt); where more than Most_Set_Off of
// a drawing's stand so, its labels read as scattered over it.
const double Set_Off = 2;
const double Most_Set_Off = 0.375;

// Whether the segment lies wholly to one side of the box (left, top, right, bottom): then it
// neither runs through it nor touches it. Cheaper than clipping it, and most lines of a
// drawing are far from a given text.
bool _Beyond(const Drawing_Segment &l, double left, double top, double right, double bottom) {
    return (l.x1 > right && l.x2 > right) || (l.x1 < left && l.x2 < left) ||
           (l.y1 > bottom && l.y2 > bottom) || (l.y1 < top && l.y2 < top);
}

// Whether a line of segments other than own (the label's own lines) runs through the box.
bool _Crossed(const double box[4], const std::vector<int> &own,
              const std::vector<Drawing_Segment> &segments, oli_layout::Segment_Grid *grid,
              std::vector<int> *near) {
    oli_layout::Segments_Near(*grid, box, 0, near);
    for (int n : *near)
        if (!_Beyond(segments[size_t(n)], box[0], box[1], box[2], box[3]) &&
            oli_layout::Segment_Crosses_Box(segments[size_t(n)], box, 0) &&
            std::find(own.begin(), own.end(), n) == own.end())
            return true;
    return false;
}

// Where the texts stand to their figures, each read as one text with the ones placed with it
// (a number and its raised decimal: their ink and their own lines together). A text of no
// figure (a heading, a profile's name) has nothing of its own to stand by and is not counted.
// Nearer another figure: a line of another figure closer to its ink than any of its own, and
// closer than a character of it (farther off, a line is not seen beside it). Off its figure:
// its own lines farther than Off_Figure (a dimension's number: its dimension's line; its
// extension lines' ends beside it tie it to no span), and no leader back to them.
void _Count_Figure_Texts(const std::vector<Drawing_Label> &labels,
                         const std::vector<Drawing_Segment> &segments,
                         const std::vector<oli_layout::Label_Place> &places,
                         oli_layout::Segment_Grid *grid, Drawing_Reading *reading) {
    std::vector<int> near;
    for (size_t k = 0; k < places.size();) {
        size_t end = k + 1;
        while (end < places.size() && places[end].group == places[k].group)
            ++end;
        double box[4] = {places[k].box[0], places[k].box[1], places[k].box[2], places[k].box[3]};
        double character = 0, moved = 0;
        std::vector<int> own;
        for (size_t m = k; m < end; ++m) {
            for (int c = 0; c < 2; ++c) {
                box[c] = std::min(box[c], places[m].box[c]);
                box[c + 2] = std::max(box[c + 2], places[m].box[c + 2]);
            }
            character = std::max(character, labels[m].character);
            own.insert(own.end(), labels[m].own.begin(), labels[m].own.end());
            moved = std::max(moved, std::hypot(places[m].dx, places[m].dy));
        }
        const bool leader = places[k].leader, twice = places[k].twice;
        const Drawing_Label &lead = labels[k];
        k = end;
        if (own.empty())
            continue;
        if (!twice) {
            ++reading->figure_texts;
            reading->set_off += moved > Set_Off * character;
        }
        std::sort(own.begin(), own.end());
        // Only lines within reach can decide either count: farther than Off_Figure and a
        // character, a line is neither near it nor its own figure's close by.
        const double reach = std::max(Off_Figure, character);
        const double left = box[0] - reach, top = box[1] - reach, right = box[2] + reach,
                     bottom = box[3] + reach;
        double to_other = 1e9;
        oli_layout::Segments_Near(*grid, box, reach, &near);
        for (int n : near)
            if (!_Beyond(segments[size_t(n)], left, top, right, bottom) &&
                !std::binary_search(own.begin(), own.end(), n))
                to_other =
                    std::min(to_other, oli_layout::Distance_To_Box(segments[size_t(n)], box));
        double to_own = oli_layout::Distance_To_Figure(lead, own, segments, box);
        // A leader ties it to its figure however far it stands.
        if (leader)
            to_own = 0;
        if (to_other < to_own && to_other < character)
            ++reading->nearer_other;
        if (to_own > Off_Figure)
            ++reading->off_figure;
    }
}

} // namespace

Drawing_Reading _Read_Drawing_Block(const Graphic_Block_Value &block, double page_width,
                                    oli_layout::Painted_Drawing *placed, double left_room,
                                    int most_crossed, const std::vector<Drawing_Segment> *beside,
                                    std::vector<Drawing_Segment> *lines_out) {
    Drawing_Reading reading;
    const double *w = block.window;
    std::vector<oli_layout::Drawing_Record> records;
    records.reserve(block.records.size());
    for (const Graphic_Value_Record &r : block.records)
        records.push_back({r.kind, Graphic_Value_Numbers(block, r), Graphic_Value_Text(block, r)});
    // The block at the page's left edge of the text, its top at 0, its labels in the
    // layout's face. As the layout sets it: at the size the list gives, or reduced to the
    // text width with its labels (to no less than a legible size), its labels then within it.
    const double width = std::fabs(w[1] - w[0]), height = std::fabs(w[3] - w[2]);
    const double scale = width > page_width ? page_width / width : 1.0;
    const double factor = std::max(scale, Legible_Labels);
    oli_layout::Drawing_Block_Labels read =
        oli_layout::Read_Drawing_Labels(records, w, 0, 0, scale, factor, Label_Ink);
    const std::vector<Drawing_Label> &labels = read.labels;
    const std::vector<Drawing_Segment> &segments = read.lines;
    // The drawing's space: its window and the labels' room around it, within the text width.
    // The block stands at the text's left edge: left of it is the page's margin, unless the
    // block is indented by its margin.
    const double clip[4] = {-std::min(Label_Room, std::fmax(left_room, 0.0)), -Label_Room,
                            std::min(width * scale + Label_Room, page_width),
                            height * scale + Label_Room};
    oli_layout::Segment_Grid grid = oli_layout::Build_Segment_Grid(segments);
    std::vector<int> near;
    oli_layout::Segment_Grid beside_grid =
        oli_layout::Build_Segment_Grid(beside ? *beside : std::vector<Drawing_Segment>());
    // Crossed by a line of another figure, or of a view set beside it.
    auto crossed = [&](size_t k, const oli_layout::Label_Place &place) {
        return _Crossed(place.box, labels[k].own, segments, &grid, &near) ||
               (beside && _Crossed(place.box, {}, *beside, &beside_grid, &near));
    };
    // A label's place is final once placed: counted then, the placing stops where too many are.
    oli_layout::Labels_Placed count_crossed;
    std::vector<char> crossed_at; // by label, as counted while placing
    if (most_crossed >= 0)
        count_crossed = [&](const std::vector<oli_layout::Label_Place> &so_far) {
            for (size_t k = crossed_at.size(); k < so_far.size(); ++k) {
                crossed_at.push_back(!so_far[k].twice && crossed(k, so_far[k]));
                reading.crossed += crossed_at.back();
            }
            return reading.crossed <= most_crossed;
        };
    const std::vector<oli_layout::Label_Place> places =
        oli_layout::Place_Drawing_Labels(labels, segments, grid, clip, {}, count_crossed);
    if (places.size() < labels.size()) {
        reading.cut = true;
        return reading;
    }
    reading.crossed = 0;
    oli_layout::Painted_Drawing painted;
    std::copy(clip, clip + 4, painted.space);
    painted.label_factor = factor;
    for (size_t k = 0; k < places.size(); ++k) {
        painted.labels.push_back({{}, labels[k].text, places[k].group});
        std::copy(places[k].box, places[k].box + 4, painted.labels.back().box);
        if (places[k].twice)
            continue;
        ++reading.labels;
        if (k < crossed_at.size() ? crossed_at[k] != 0 : crossed(k, places[k]))
            ++reading.crossed;
    }
    _Count_Figure_Texts(labels, segments, places, &grid, &reading);
    double ink_right = 0;
    for (const Drawing_Segment &s : segments)
        ink_right = std::max({ink_right, s.x1, s.x2});
    for (const oli_layout::Label_Place &p : places)
        ink_right = std::max(ink_right, p.box[2]);
    reading.within_text = scale == 1.0 && ink_right <= page_width + 1e-9;
    reading.covering = oli_layout::Labels_Covering(painted);
    // Outside counted against the space within the text's edges: ink in the page's margin on
    // either side is outside, however little of it.
    reading.outside = oli_layout::Labels_Outside(painted);
    if (placed)
        *placed = std::move(painted);
    if (lines_out)
        *lines_out = std::move(read.lines);
    return reading;
}

// Where the texts stand to their figures is counted but decides nothing: just coarser than
// the program's own scale, where a drawing still reads as well (the column example at 1:20,
// none of its labels crossed), the placer sets a few weld throats a millimetre from another
// weld's mark and two from their own, and the section letters 3.4 mm off their arrows, so
// those counts exceed the ones at the program's own scale there too (the column example at
// 1:20: 5 nearer another figure and 2 off their own, at 1:8.4: 3 and 0).
bool _Reads_As_Well(const Drawing_Reading &reading, const Drawing_Reading &reference) {
    return reading.covering <= reference.covering && reading.outside <= reference.outside &&
           reading.crossed <= reference.crossed;
}

bool _Reads_Whole_As_Well(const Drawing_Reading &reading, const Drawing_Reading &reference) {
    return _Reads_As_Well(reading, reference) && !_Set_Off_Too_Many(reading, reference);
}

// Each text near its point or not, however crowded or sparse its neighbours: the share tells
// a drawing whose labels mostly stand where the reader looks from one whose labels were pushed
// about (the beam splice at 1:50: 17 of 44 set off; the column example at 1:25: 18 of 47). The
// share grows steadily as the scale gets coarser, where the other counts do not. The
// reference's share compared as counts (a/b > c/d as a*d > c*b), none where it has no texts.
bool _Set_Off_Too_Many(const Drawing_Reading &reading, const Drawing_Reading &reference) {
    if (reading.set_off <= Most_Set_Off * reading.figure_texts)
        return false;
    return reading.set_off * reference.figure_texts > reference.set_off * reading.figure_texts;
}
