// How a drawing's labels read, seen from its graphic block as written: the block's texts in
// the face and at the size the layout sets them (platform/label_widths), placed apart by the
// labels' placer (platform/drawing_labels) as the layout places them, and counted where they
// still cover or touch another, lie outside the drawing's space or the page's text width (or
// reach into the page's margin left of it), have a line of another figure through their ink,
// stand nearer another figure's lines than their own or (a weld's throat) far from their own
// without a leader,
// stand away from the member they name, are led across another dimension or text, or are a
// raised decimal apart from its number; and where a line of their own figure strikes through
// their characters, their leader crosses another leader or a drawn line that is no
// dimension's (a plate's, a flange's, a weld mark's), or a dimension's number is led so far
// (over other spans' extension lines, its chain's too, or a centimetre) that it reads as
// another span's; where a dimension's number stands over another span (unled, or led beside
// that span's number), a weld's throat among a dimension's lines, or a view's figure texts
// take more room than its drawn parts (a figure smaller than they are, crowded).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "drawing/joint_drawing_internal.h"
#include "oli/graphic_value.h"
#include "platform/drawing_frame.h"
#include "platform/drawing_labels.h"
#include "platform/label_widths.h"

namespace {

using oli_layout::Drawing_Label;
using oli_layout::Drawing_Segment;
using oli_layout::Label_Place;

// A dimension's number farther than this from its line, without a leader, is no dimension's.
using oli_layout::Number_Off;
// A member's name names the lines nearest its ink where it was written, within Member_Near
// (cm), and those within Member_Reach of the nearest (its member's outline); set farther than
// Name_Away from them than it was written, it stands away from its member.
const double Member_Near = 1.0;
const double Member_Reach = 0.2;
const double Name_Away = 0.5;
// Moved farther than this (cm) from where it was written, a member's name has left its member
// (or reads as the name of the next one along its line).
const double Name_Moved = 1.0;
// A raised decimal farther than a character of it from its number's ink is read as a number
// of its own ("12" and "7", not 12.7).
const double Decimal_Apart = 1.0;
// A view's figure texts whose ink takes more than this part of the box round its drawn parts
// crowd it (see _Crowded).
const double Crowding = 1.0;
// A line runs through a text where its ink comes into the text's ink box: its path within
// Struck_Ink of the box (a leader or another weld's arrow line over a digit's corner strikes
// it on the page, though its path passes by).
const double Ink_Margin = -oli_layout::Struck_Ink;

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
    oli_layout::Segments_Near(*grid, box, -Ink_Margin, near);
    const double left = box[0] + Ink_Margin, top = box[1] + Ink_Margin,
                 right = box[2] - Ink_Margin, bottom = box[3] - Ink_Margin;
    for (int n : *near)
        if (!_Beyond(segments[size_t(n)], left, top, right, bottom) &&
            oli_layout::Segment_Crosses_Box(segments[size_t(n)], box, Ink_Margin) &&
            std::find(own.begin(), own.end(), n) == own.end())
            return true;
    return false;
}

// Whether a text is a member's name: a profile's designation, capitals and then digits and
// capitals ("IPE300", "HE300B"), not a note ("unten Zug"), a section's letter ("A") or the
// connection's materials ("S235,M20,10.9(HV)"), which name no member beside them.
bool _Member_Name(const std::string &text) {
    size_t k = 0;
    while (k < text.size() && text[k] >= 'A' && text[k] <= 'Z')
        ++k;
    if (k == 0 || k == text.size() || text[k] < '0' || text[k] > '9')
        return false;
    for (; k < text.size(); ++k)
        if (!((text[k] >= '0' && text[k] <= '9') || (text[k] >= 'A' && text[k] <= 'Z')))
            return false;
    return true;
}

// The gap between two boxes' ink (cm): 0 where they touch or overlap.
double _Gap(const double a[4], const double b[4]) {
    const double dx = std::max({a[0] - b[2], b[0] - a[2], 0.0});
    const double dy = std::max({a[1] - b[3], b[1] - a[3], 0.0});
    return oli_layout::Page_Length(dx, dy);
}

// What of a group's counts its own places and the block's lines decide, not the places of the
// other labels: of each of its labels, and of the group read as one text. Read group by group
// as a reading places them, it is kept for the count of the whole where the reading's numbers
// were placed again: a group that stands where it stood is not read again against the lines.
struct Group_Lines {
    // Of each label (Block_Read::label_lines): a line of another figure through its ink
    // (Crossed), of its own through its characters (Struck); its leader crossing what the
    // placer reads it crossing (Crossing), led that far (Far), across another dimension's line
    // (Across).
    enum : unsigned char { Crossed = 1, Struck = 2, Crossing = 4, Far = 8, Across = 16 };
    size_t end = 0; // the group's end where read, 0 where not
    // The group's ink; whether it is a dimension's number read over other spans, and set
    // unled over one (oli_layout::Over_Other_Span).
    double box[4] = {0, 0, 0, 0};
    bool by_spans = false, over_span = false;
    // Of the group: name_away, among_dimension, number_off, off_figure and nearer_other.
    Drawing_Reading group;
};

// A block's labels and lines as read, for the counts of its groups.
struct Block_Read {
    const std::vector<Drawing_Label> &labels;
    const std::vector<Drawing_Segment> &segments;
    const std::vector<Drawing_Segment> *beside; // the lines of the views set beside it
    oli_layout::Segment_Grid &grid, &beside_grid;
    const double *clip;                      // its labels' space
    const std::vector<oli_layout::Page_Box> &taken; // labels of the views beside before it
    std::vector<std::vector<int>> dimension; // each number's dimension lines
    oli_layout::Drawing_Line_Classes classes; // whose each line is, and how it is drawn
    std::vector<int> near;
    std::vector<double> distances; // of the lines near, where a count takes them twice
    // Only whether it reads is asked (a reading told to stop where it does not): the counts
    // that decide nothing (nearer_other, off_figure) are left at 0.
    bool decide_only = false;
    // By a group's first label: what its places and the lines decide of it, as last read;
    // by label, its place then and what they decide of it (Group_Lines' bits).
    std::vector<Group_Lines> kept;
    std::vector<Label_Place> read_at;
    std::vector<unsigned char> label_lines;
};

// What of the leader of label k (of the group [begin, end)) the lines decide, as
// Group_Lines' bits: what the placer reads of the lines it crosses (oli_layout::Read_Leader:
// a weld mark's strokes, a part), and far as that reads it; and whether it crosses another
// dimension's line. Where it crosses a line on one of its own lines (the line of the chain's
// next dimension over its own span), it crosses its own.
unsigned char _Leader_Lines(Block_Read &b, const Label_Place &p, size_t k, size_t begin,
                            size_t end) {
    const std::vector<int> &own = b.labels[k].own;
    const Drawing_Segment leader{p.leader_from[0], p.leader_from[1], p.leader_to[0],
                                 p.leader_to[1]};
    const oli_layout::Leader_Reading read = oli_layout::Read_Leader(
        leader, own, !b.dimension[k].empty(), b.segments, b.classes, b.grid, &b.near, false,
        b.dimension[k]);
    // Another dimension's line: its own lines and its group's dimension lines it may cross.
    // A label's own lines rise as read: the few dimension lines are put in their places.
    std::vector<int> group(own.begin(), own.end());
    const bool rising = std::is_sorted(group.begin(), group.end());
    for (size_t m = begin; m < end; ++m)
        for (int n : b.dimension[m])
            group.insert(rising ? std::upper_bound(group.begin(), group.end(), n) : group.end(),
                         n);
    if (!rising)
        std::sort(group.begin(), group.end());
    const bool across = oli_layout::Leader_Across_Dimensions(leader, group, own, b.segments,
                                                             b.classes, b.grid, &b.near);
    return (read.crossing ? Group_Lines::Crossing : 0) | (read.far ? Group_Lines::Far : 0) |
           (across ? Group_Lines::Across : 0);
}

// What keeps the leader of label k (of the group [begin, end)) from reading, counted into
// reading: what of it the lines decide (bits, _Leader_Lines), another leader placed before it
// crossed (which goes where?), and another text it runs through (those up to known).
void _Count_Leader(const std::vector<Label_Place> &places, size_t k, size_t begin, size_t end,
                   size_t known, unsigned char bits, Drawing_Reading *reading) {
    const Label_Place &p = places[k];
    const Drawing_Segment leader{p.leader_from[0], p.leader_from[1], p.leader_to[0],
                                 p.leader_to[1]};
    reading->leader_crossing +=
        (bits & Group_Lines::Crossing) ||
        oli_layout::Leader_Crosses_Leaders(leader, std::span(places.data(), begin));
    reading->leader_far += (bits & Group_Lines::Far) != 0;
    bool across = bits & Group_Lines::Across;
    // Another text placed before it.
    for (size_t m = 0; m < known && !across; ++m)
        across = (m < begin || m >= end) && !places[m].twice &&
                 oli_layout::Segment_Crosses_Box(leader, places[m].box, Ink_Margin);
    reading->leader_across += across;
}

// Whether the group [begin, end) stands where what the lines decide of it was last read
// (Block_Read::kept): as far as those counts look at its places.
bool _Stands_As_Read(const Block_Read &b, const std::vector<Label_Place> &places, size_t begin,
                     size_t end) {
    if (b.kept[begin].end != end)
        return false;
    for (size_t k = begin; k < end; ++k) {
        const Label_Place &a = b.read_at[k], &p = places[k];
        if (a.dx != p.dx || a.dy != p.dy || a.twice != p.twice || a.leader != p.leader ||
            !std::equal(a.box, a.box + 4, p.box) ||
            !std::equal(a.leader_from, a.leader_from + 2, p.leader_from) ||
            !std::equal(a.leader_to, a.leader_to + 2, p.leader_to))
            return false;
    }
    return true;
}

// Reads into g what of the group of labels [begin, end) its places and the lines decide.
// Of each label: a line of another figure (or of a view beside) through its ink, a line of its
// own figure through its characters (oli_layout::Label_Struck), and what the lines keep its
// leader from (_Leader_Lines).
// Of the group, read as one text (a number and its raised decimal: their ink and their own
// lines together): a text of a figure nearer another figure's lines than its own, within a
// character of its ink; a weld's throat farther than Throat_Off from its mark's lines without
// a leader back (off its figure); a dimension's number farther than Number_Off from its
// dimension's line so (its extension lines' ends beside it tie it to no span), or set unled
// over another span; another text of a figure among a dimension's lines; a member's name set
// farther than Name_Away from the lines it was written by.
void _Read_Group_Lines(Block_Read &b, const std::vector<Label_Place> &places, size_t begin,
                       size_t end) {
    const std::vector<Drawing_Label> &labels = b.labels;
    const std::vector<Drawing_Segment> &segments = b.segments;
    Group_Lines *g = &b.kept[begin];
    g->end = end;
    std::copy(places.begin() + long(begin), places.begin() + long(end),
              b.read_at.begin() + long(begin));
    g->by_spans = g->over_span = false;
    g->group = Drawing_Reading();
    Drawing_Reading *reading = &g->group;
    for (size_t k = begin; k < end; ++k) {
        const Label_Place &p = places[k];
        unsigned char &bits = b.label_lines[k];
        bits = 0;
        if (p.twice)
            continue;
        if (_Crossed(p.box, labels[k].own, segments, &b.grid, &b.near) ||
            (b.beside && _Crossed(p.box, {}, *b.beside, &b.beside_grid, &b.near)))
            bits |= Group_Lines::Crossed;
        if (oli_layout::Label_Struck(labels[k].own, segments, b.grid.extents, p.box, labels[k]))
            bits |= Group_Lines::Struck;
        if (p.leader)
            bits |= _Leader_Lines(b, p, k, begin, end);
    }
    // The group read as one text.
    double *box = g->box;
    std::copy(places[begin].box, places[begin].box + 4, box);
    double character = 0, moved = 0;
    std::vector<int> own;
    for (size_t m = begin; m < end; ++m) {
        for (int c = 0; c < 2; ++c) {
            box[c] = std::min(box[c], places[m].box[c]);
            box[c + 2] = std::max(box[c + 2], places[m].box[c + 2]);
        }
        character = std::max(character, labels[m].character);
        own.insert(own.end(), labels[m].own.begin(), labels[m].own.end());
        moved = std::max(moved, oli_layout::Page_Length(places[m].dx, places[m].dy));
    }
    const bool leader = places[begin].leader, twice = places[begin].twice;
    const Drawing_Label &lead = labels[begin];
    std::vector<int> &near = b.near;
    if (own.empty()) {
        // A member's name names the lines by its ink where it was written (its member's
        // outline): set off farther from them without a leader, it names nothing, or what it
        // now stands by.
        if (twice || leader || moved == 0 || !_Member_Name(lead.text))
            return;
        const double dx = places[begin].dx, dy = places[begin].dy;
        const double written[4] = {box[0] - dx, box[1] - dy, box[2] - dx, box[3] - dy};
        // Its member: the lines nearest its ink where it was written, within Member_Reach of
        // the nearest, and of them the stretch within Name_Away of it (an axis or a beam's
        // edge runs on far beyond what the name stands by).
        oli_layout::Segments_Near(b.grid, written, Member_Near, &near);
        std::vector<double> &to_written = b.distances;
        to_written.resize(near.size());
        double nearest = 1e9;
        for (size_t i = 0; i < near.size(); ++i) {
            to_written[i] = oli_layout::Distance_To_Box(segments[size_t(near[i])], written);
            nearest = std::min(nearest, to_written[i]);
        }
        const double by[4] = {written[0] - Name_Away, written[1] - Name_Away,
                              written[2] + Name_Away, written[3] + Name_Away};
        double to_member = 1e9;
        for (size_t i = 0; i < near.size(); ++i) {
            Drawing_Segment stretch;
            if (to_written[i] <= nearest + Member_Reach &&
                oli_layout::Clip_Segment_To_Box(segments[size_t(near[i])], by, &stretch))
                to_member = std::min(to_member, oli_layout::Distance_To_Box(stretch, box));
        }
        to_member -= nearest;
        reading->name_away += moved > Name_Moved || (to_member < 1e9 && to_member > Name_Away);
        return;
    }
    // A label's own lines rise as read: a group of one needs no sort.
    if (!std::is_sorted(own.begin(), own.end()))
        std::sort(own.begin(), own.end());
    // A dimension's number set unled over another span reads as that span's (so does one led
    // beside another span's number: the count looks at the places before it); another text of
    // a figure among a dimension's lines reads as one of them unless led.
    if (!twice) {
        if (!b.dimension[begin].empty()) {
            g->by_spans = true;
            g->over_span = !leader && oli_layout::Over_Other_Span(lead, b.dimension[begin], own,
                                                                  segments, b.classes, b.grid,
                                                                  &near, box);
        } else if (!leader) {
            reading->among_dimension += oli_layout::Among_Dimension_Lines(
                lead, own, segments, b.classes, b.grid, &near, box);
        }
    }
    // Where only whether it reads is asked, only a dimension's number or a weld's throat
    // without a leader has a count left that can keep it from reading (number_off,
    // off_figure); the others are told, not judged.
    // A group of one: its own lines are its label's, whose dimension lines are known.
    auto to_figure = [&]() {
        return end - begin == 1
                   ? oli_layout::Distance_To_Figure(own, b.dimension[begin], segments, box)
                   : oli_layout::Distance_To_Figure(lead, own, segments, box);
    };
    const bool throat = b.dimension[begin].empty() && oli_layout::Is_Throat(lead);
    if (b.decide_only && (leader || (b.dimension[begin].empty() && !throat)))
        return;
    if (b.decide_only) {
        const double to_own = to_figure();
        if (throat)
            reading->off_figure += to_own > oli_layout::Throat_Off;
        else if (to_own > Number_Off)
            ++reading->number_off;
        return;
    }
    // Only lines within reach can decide nearer_other: farther than a character, a line is not
    // near it.
    const double reach = std::max(oli_layout::Throat_Off, character);
    const double left = box[0] - reach, top = box[1] - reach, right = box[2] + reach,
                 bottom = box[3] + reach;
    double to_other = 1e9;
    oli_layout::Segments_Near(b.grid, box, reach, &near);
    for (int n : near)
        if (!_Beyond(segments[size_t(n)], left, top, right, bottom) &&
            !std::binary_search(own.begin(), own.end(), n))
            to_other = std::min(to_other, oli_layout::Distance_To_Box(segments[size_t(n)], box));
    double to_own = to_figure();
    // A leader ties it to its figure however far it stands.
    if (leader)
        to_own = 0;
    if (to_other < to_own && to_other < character)
        ++reading->nearer_other;
    if (throat && to_own > oli_layout::Throat_Off)
        ++reading->off_figure;
    if (to_own > Number_Off && !b.dimension[begin].empty())
        ++reading->number_off;
}

// Counts into reading what keeps the group of labels [begin, end) from reading, with the
// labels placed before it (those up to known; its ink is tested against theirs, each pair
// once, and its leader against every one of them): what its places and the lines decide
// (_Read_Group_Lines, taken as read where it stands where it was read); of each label, its ink
// out of the space or covering an earlier one's, a raised decimal apart from its number (the
// text written before it), and what the places keep its leader from (_Count_Leader); of the
// group, a dimension's number led over another span beside that span's own number (or beside
// a number led over its own span), read as that span's. Each pair of numbers is read once,
// with the later of them.
void _Count_Group(Block_Read &b, const std::vector<Label_Place> &places, size_t begin,
                  size_t end, size_t known, Drawing_Reading *reading) {
    const std::vector<Drawing_Label> &labels = b.labels;
    if (!_Stands_As_Read(b, places, begin, end))
        _Read_Group_Lines(b, places, begin, end);
    const Group_Lines &g = b.kept[begin];
    for (size_t k = begin; k < end; ++k) {
        const Label_Place &p = places[k];
        if (p.twice)
            continue;
        const unsigned char bits = b.label_lines[k];
        ++reading->labels;
        reading->crossed += (bits & Group_Lines::Crossed) != 0;
        reading->outside += oli_layout::Box_Outside(p.box, b.clip);
        for (size_t m = 0; m < begin; ++m)
            reading->covering +=
                !places[m].twice &&
                oli_layout::Boxes_Cover(p.box, places[m].box, labels[k].text == labels[m].text);
        for (const oli_layout::Page_Box &t : b.taken)
            reading->covering += oli_layout::Boxes_Cover(p.box, t.box, false);
        // Its number: the text written before it, placed apart from it.
        if (labels[k].kind == 3 && k > 0 && places[k - 1].group != p.group &&
            _Gap(p.box, places[k - 1].box) > Decimal_Apart * labels[k].character)
            ++reading->decimal_apart;
        reading->struck += (bits & Group_Lines::Struck) != 0;
        if (p.leader)
            _Count_Leader(places, k, begin, end, known, bits, reading);
    }
    if (g.by_spans)
        reading->other_span +=
            g.over_span ||
            oli_layout::Led_Among_Numbers(labels, b.dimension, std::span(places.data(), begin),
                                          begin, g.box, places[begin].leader, b.segments);
    reading->name_away += g.group.name_away;
    reading->among_dimension += g.group.among_dimension;
    reading->number_off += g.group.number_off;
    reading->off_figure += g.group.off_figure;
    reading->nearer_other += g.group.nearer_other;
}

// Whether the figure texts' ink (each placed label with lines of its own, once) takes more room
// than the box round the view's drawn parts (its lines of no label); a view without parts, or
// whose parts run along one line, has no figure to crowd.
bool _Crowded(const std::vector<Drawing_Label> &labels, const std::vector<Label_Place> &places,
              const std::vector<Drawing_Segment> &segments,
              const oli_layout::Drawing_Line_Classes &classes) {
    double parts[4] = {1e300, 1e300, -1e300, -1e300};
    for (size_t n = 0; n < segments.size() && n < classes.owner.size(); ++n)
        if (classes.owner[n] == oli_layout::Of_No_Label) {
            const Drawing_Segment &s = segments[n];
            parts[0] = std::min({parts[0], s.x1, s.x2});
            parts[1] = std::min({parts[1], s.y1, s.y2});
            parts[2] = std::max({parts[2], s.x1, s.x2});
            parts[3] = std::max({parts[3], s.y1, s.y2});
        }
    const double area = (parts[2] - parts[0]) * (parts[3] - parts[1]);
    if (!(area > 0))
        return false;
    double ink = 0;
    for (size_t k = 0; k < places.size() && k < labels.size(); ++k)
        if (!places[k].twice && !labels[k].own.empty())
            ink += (places[k].box[2] - places[k].box[0]) * (places[k].box[3] - places[k].box[1]);
    return ink > Crowding * area;
}

// The groups of places from begin on, each told to count with known labels placed.
template <typename Count>
void _For_Each_Group(const std::vector<Label_Place> &places, size_t begin, Count count) {
    for (size_t k = begin; k < places.size();) {
        size_t end = k + 1;
        while (end < places.size() && places[end].group == places[k].group)
            ++end;
        count(k, end);
        k = end;
    }
}

} // namespace

Drawing_Reading _Read_Drawing_Block(const Graphic_Block_Value &block, double page_width,
                                    oli_layout::Painted_Drawing *placed, double left_room,
                                    bool until_unread, const std::vector<Drawing_Segment> *beside,
                                    std::vector<Drawing_Segment> *lines_out,
                                    const Views_Before *before, bool beyond_text_ends) {
    Drawing_Reading reading;
    const double *w = block.window;
    std::vector<oli_layout::Drawing_Record> records;
    records.reserve(block.records.size());
    for (const Graphic_Value_Record &r : block.records)
        records.push_back({r.kind, Graphic_Value_Numbers(block, r), Graphic_Value_Text(block, r)});
    // The block at the page's left edge of the text, its top at 0, framed as the layout frames
    // it: at the size the list gives, or reduced to the text width with its labels (to no less
    // than a legible size), its labels in the layout's face within its space (its window and
    // the labels' room around it, within the text width; the page's margin left of it, unless
    // the block is indented by its margin). The views set beside it before it, as the page
    // has them where it places its labels: their labels in its space taken, their lines through
    // its space after its own (its labels keep clear of them, and one they run through is
    // crossed). A scale line (the block of a list read again) is text about the drawing, not a
    // label of it: the drawing read itself without it when it decided its scale.
    const double scale = oli_layout::Block_Scale(w, page_width);
    const oli_layout::Block_Setting at{w, scale, 0, 0, -std::fmax(left_room, 0.0), page_width};
    oli_layout::Framed_Block framed = oli_layout::Read_Framed_Block(
        records, at, oli_layout::Label_Factor(scale), Label_Ink, false);
    const std::vector<Drawing_Label> &labels = framed.read.labels;
    const std::vector<Drawing_Segment> &own_lines = framed.read.lines;
    // Reduced, or with a line beyond the text, it is not within it wherever its labels stand
    // (see within_text below).
    if (beyond_text_ends) {
        double lines_right = 0;
        for (const Drawing_Segment &l : own_lines)
            lines_right = std::max({lines_right, l.x1, l.x2});
        if (scale != 1.0 || !(lines_right <= page_width + 1e-9)) {
            reading.cut = reading.beyond_text = true;
            return reading;
        }
    }
    if (before)
        oli_layout::Take_Neighbours(&framed, {&before->labels, &before->lines});
    // Ink in the page's margin on either side is outside its space, however little of it.
    const double *clip = framed.frame.clip;
    const std::vector<oli_layout::Page_Box> &taken = framed.taken;
    const std::vector<Drawing_Segment> &segments = framed.lines();
    oli_layout::Segment_Grid grid = oli_layout::Build_Segment_Grid(segments);
    oli_layout::Segment_Grid beside_grid;
    if (beside)
        beside_grid = oli_layout::Build_Segment_Grid(*beside);
    Block_Read b{labels, segments, beside, grid, beside_grid, clip, taken, {}, {}, {}, {},
                 until_unread, {}, {}, {}};
    b.dimension.resize(labels.size());
    b.kept.resize(labels.size());
    b.read_at.resize(labels.size());
    b.label_lines.resize(labels.size());
    for (size_t k = 0; k < labels.size(); ++k)
        b.dimension[k] = oli_layout::Dimension_Lines(labels[k], labels[k].own, segments);
    // The lines of the views beside before it, after its own: drawn solid lines of no label.
    b.classes =
        oli_layout::Classify_Drawing_Lines(labels, b.dimension, segments.size(), framed.read.solid);
    // A label's place is final once placed: each group read then, the placing stops at the
    // first that does not read.
    // A number to be placed again is read where it ends up, once all are placed: till then it
    // is taken as a text drawn twice, which no other is tested against, and is not read.
    oli_layout::Labels_Placed read_so_far;
    std::vector<Label_Place> settled;
    bool every_group_read = true, any_placed_again = false;
    int labels_read = 0;
    if (until_unread)
        read_so_far = [&](const std::vector<Label_Place> &so_far) {
            const size_t read_to = settled.size();
            for (size_t k = read_to; k < so_far.size(); ++k) {
                settled.push_back(so_far[k]);
                settled.back().twice = settled.back().twice || so_far[k].placed_again;
                any_placed_again = any_placed_again || so_far[k].placed_again;
            }
            Drawing_Reading group;
            _For_Each_Group(settled, read_to, [&](size_t begin, size_t end) {
                if (!so_far[begin].placed_again)
                    _Count_Group(b, settled, begin, end, settled.size(), &group);
            });
            reading.crossed += group.crossed;
            labels_read += group.labels;
            every_group_read = every_group_read && _Reads(group);
            return every_group_read;
        };
    oli_layout::Place_Framed_Block(&framed, &grid, read_so_far, {&b.dimension, &b.classes});
    const std::vector<Label_Place> &places = framed.places;
    if (places.size() < labels.size() || !every_group_read) {
        reading.cut = true;
        return reading;
    }
    reading = Drawing_Reading();
    if (until_unread && !any_placed_again) {
        // Every group read where it was placed, against the labels placed before it, and none
        // was placed again: what the whole adds is a leader through a text placed after its
        // own (the rest of each group's counts looks only at those before it).
        reading.labels = labels_read;
        _For_Each_Group(places, 0, [&](size_t begin, size_t end) {
            for (size_t k = begin; k < end; ++k) {
                const Label_Place &p = places[k];
                if (p.twice || !p.leader)
                    continue;
                const Drawing_Segment leader{p.leader_from[0], p.leader_from[1],
                                             p.leader_to[0], p.leader_to[1]};
                bool across = false;
                for (size_t m = end; m < places.size() && !across; ++m)
                    across = !places[m].twice &&
                             oli_layout::Segment_Crosses_Box(leader, places[m].box, Ink_Margin);
                reading.leader_across += across;
            }
        });
    } else {
        _For_Each_Group(places, 0, [&](size_t begin, size_t end) {
            _Count_Group(b, places, begin, end, places.size(), &reading);
        });
    }
    // A view whose figure's texts take more room than its drawn parts (their ink's boxes
    // together larger than the box round its parts' lines) crowds a figure smaller than they
    // are: a reader cannot tell which throat or number names which weld or span. Its labels
    // keep their size as its figure shrinks, so a coarser scale crowds it more.
    reading.crowded = _Crowded(labels, places, segments, b.classes);
    double ink_right = 0;
    for (const Drawing_Segment &s : own_lines)
        ink_right = std::max({ink_right, s.x1, s.x2});
    for (const Label_Place &p : places)
        ink_right = std::max(ink_right, p.box[2]);
    reading.within_text = scale == 1.0 && ink_right <= page_width + 1e-9;
    if (placed)
        *placed = oli_layout::Painted_Block(labels, places, framed.frame.space, framed.factor);
    // How far it reaches above its window's top, as the page measures it to set its top.
    reading.above = framed.above;
    if (lines_out) {
        // Its lines, and its labels' leaders, lines of the page as any other.
        *lines_out = std::move(framed.read.lines);
        for (const Label_Place &p : places)
            if (p.leader)
                lines_out->push_back(
                    {p.leader_from[0], p.leader_from[1], p.leader_to[0], p.leader_to[1]});
    }
    return reading;
}

// What makes a drawing unreadable, whatever scale it is drawn at: a label with another
// figure's line through it, labels covering one another, a label outside the drawing's space
// or the text, a dimension's number far from its line without a leader, a member's name away
// from its member, a leader across another dimension's line or through another text, a raised
// decimal apart from its number, a label struck through by its own figure's lines, a leader
// crossing another or a drawn line of no dimension, a number led as far as another span, a
// number over another span, a throat among a dimension's lines or off its mark without a
// leader, a crowded view. A label led on a leader to its point stands at its point.
// Nearness to any other figure's lines (nearer_other) decides nothing as such: the placer
// sets a weld's throat a millimetre from another weld's mark and two from its own, a note
// above a chain it was written on, in drawings that read well. What of it misleads is judged
// by whose the other lines are: a dimension's (other_span, among_dimension), or a figure
// outgrown by its texts (crowded). Far from its own figure, only a throat is judged
// (off_figure): a section's letter stands 3.4 mm from its arrow and reads by the arrow's
// direction, a note by its chain.
bool _Reads(const Drawing_Reading &reading) {
    return !reading.cut && reading.crossed == 0 && reading.covering == 0 &&
           reading.outside == 0 && reading.number_off == 0 && reading.name_away == 0 &&
           reading.leader_across == 0 && reading.decimal_apart == 0 && reading.struck == 0 &&
           reading.leader_crossing == 0 && reading.leader_far == 0 && reading.other_span == 0 &&
           reading.among_dimension == 0 && reading.crowded == 0 && reading.off_figure == 0;
}

void _Print_Reading_Counts(const std::vector<Drawing_Reading> &blocks, char *text, size_t size) {
    Drawing_Reading all;
    for (const Drawing_Reading &b : blocks) {
        all.labels += b.labels;
        all.crossed += b.crossed;
        all.covering += b.covering;
        all.outside += b.outside;
        all.number_off += b.number_off;
        all.name_away += b.name_away;
        all.leader_across += b.leader_across;
        all.decimal_apart += b.decimal_apart;
        all.struck += b.struck;
        all.leader_crossing += b.leader_crossing;
        all.leader_far += b.leader_far;
        all.other_span += b.other_span;
        all.among_dimension += b.among_dimension;
        all.crowded += b.crowded;
        all.off_figure += b.off_figure;
    }
    snprintf(text, size,
             "labels %d crossed %d covering %d outside %d number off %d name away %d leader "
             "across %d decimal apart %d struck %d leader crossing %d leader far %d other span "
             "%d among dimension %d crowded %d off figure %d",
             all.labels, all.crossed, all.covering, all.outside, all.number_off, all.name_away,
             all.leader_across, all.decimal_apart, all.struck, all.leader_crossing,
             all.leader_far, all.other_span, all.among_dimension, all.crowded, all.off_figure);
}
