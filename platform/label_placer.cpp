// The texts of a graphic block kept apart. Each text's ink as the page shows it, and where it
// would come closer to one placed before it than the width of a character (closer, two
// numbers of a dimension chain read as one), or a line other than its own runs through it,
// the nearest place across its baseline or along it where neither happens (squeezed to four
// fifths when there is none at its width); where there is no such place it stays. A text of a
// figure moves along its baseline only as far as it still stands over its point: farther, it
// reads as the next dimension's number, and goes there only with a leader back. A raised
// decimal that follows its dimension's number close by (a turned text) moves with it, and a
// text drawn twice at one place is one, and is drawn once (two marks of one throat that meet
// head to head write it over each other, and twice it reads bold). Its own lines across it (a
// weld mark's arrow through its throat) make it move a little where that is free, and a
// leader runs to its figure, where a reader sees it. A dimension's number left by the line of
// another dimension (between two chains, nearer the other's) reads as that one's: it is placed
// again at its own line, or led to it, where that leaves the texts after it as they were. Fills
// are no concern here: the layout draws the texts over them, so a text stands where the same
// lines and texts put it, in the drawing's own reading as on the page.
#include "drawing_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "drawing_labels_internal.h"

namespace oli_layout {

namespace {

// What a text covering another counts against a place: more than all lines and close texts.
const int Covers = 1 << 16;

// A line closer to the ink than 0.3 mm (its own width and a little) lies on it.
const double Graze = -0.03;

// A leader closer to a line than this (its ink and the line's) runs along it and is lost.
const double Line_Along = 0.04;

// How far a text with nothing but its own lines across it moves off them (cm): to the other
// side of its weld mark's reference line, not farther from its figure.
const double Own_Lines_Reach = 0.35;

// A text whose point stands farther than this from its figure (cm) is tried by its figure too.
const double Off_Figure = 0.3;
// What a line through a text's own characters counts among a place's faults (_Faults).
const int Struck_Weight = 3;

// A leader from three times the near reach is at most this long (cm): longer, it runs across
// the drawing to a figure a reader does not look for it at (a section's number led from
// beside the elevation).
const double Farthest_Leader = 1.5;

// A number placed again off the next chain's line is led back at most this far (cm): farther,
// across the drawing, it reads no better than by that line.
const double Short_Leader = 1.0;

// A line nearer a text than its own by less than this (cm) is as near.
const double Hair_Nearer = 0.01;

// A drawing's page and what lies about it (cm): within this of the origin, a point's distance
// from a line's run on, figured from their coordinates, is off by some 1e-11 cm at most.
const double Page_Reach = 1e4;

// Whether the segments stand within reach of the origin.
bool _Bounded(const Drawing_Segment &a, const Drawing_Segment &b, double reach = Off_Extent) {
    return std::fabs(a.x1) <= reach && std::fabs(a.y1) <= reach && std::fabs(a.x2) <= reach &&
           std::fabs(a.y2) <= reach && std::fabs(b.x1) <= reach && std::fabs(b.y1) <= reach &&
           std::fabs(b.x2) <= reach && std::fabs(b.y2) <= reach;
}

// Whether the leader runs along the line (near parallel to it, a millimetre of it or more
// within Line_Along of it), where a reader cannot tell it from that line. Kept out of line: the
// walks along a leader take its first test inline (Leader_Terms), and this seldom.
__attribute__((noinline)) bool _Runs_Along(const Drawing_Segment &leader,
                                           const Drawing_Segment &line) {
    const double ax = leader.x2 - leader.x1, ay = leader.y2 - leader.y1;
    const double bx = line.x2 - line.x1, by = line.y2 - line.y1;
    // Most lines near a leader cross it: told before any root is taken.
    const double cross = ax * by - ay * bx;
    if (cross * cross > 0.04 * (ax * ax + ay * ay) * (bx * bx + by * by) * (1 + 1e-9))
        return false;
    // Its points lie within its extent: the line's extent farther than Line_Along beside it
    // comes near none of them. Told before the roots are taken (each test here only tells
    // that it does not run along, so their order changes nothing).
    const double beside = Line_Along + 1e-6;
    if ((std::min(line.x1, line.x2) > std::max(leader.x1, leader.x2) + beside ||
         std::max(line.x1, line.x2) < std::min(leader.x1, leader.x2) - beside ||
         std::min(line.y1, line.y2) > std::max(leader.y1, leader.y2) + beside ||
         std::max(line.y1, line.y2) < std::min(leader.y1, leader.y2) - beside) &&
        _Bounded(leader, line))
        return false;
    const double la = Page_Length(ax, ay), lb = Page_Length(bx, by);
    if (la < 1e-9 || lb < 1e-9 || std::fabs(cross) > 0.2 * la * lb)
        return false;
    // Its points near the line sum to its length at most: shorter than 0.1, it runs along none.
    if (la < 0.1 * (1 - 1e-9))
        return false;
    // Both its ends farther than Line_Along to one side of the line's run on (a line beside it
    // in parallel), so are all its points, and farther still from the line (within Page_Reach
    // of the origin, where the rounding is far below the margin).
    const double w1 = (bx * (leader.y1 - line.y1) - by * (leader.x1 - line.x1)) / lb;
    const double w2 = (bx * (leader.y2 - line.y1) - by * (leader.x2 - line.x1)) / lb;
    const bool bounded = _Bounded(leader, line, Page_Reach);
    if (((w1 > beside && w2 > beside) || (w1 < -beside && w2 < -beside)) && bounded)
        return false;
    // So of each of its points: one farther than Line_Along to a side of the line's run on (its
    // side found between its ends'), or beyond either of the line's ends along it, is not near,
    // its distance untaken.
    const double v1 = (bx * (leader.x1 - line.x1) + by * (leader.y1 - line.y1)) / lb;
    const double v2 = (bx * (leader.x2 - line.x1) + by * (leader.y2 - line.y1)) / lb;
    if (((v1 < -beside && v2 < -beside) || (v1 > lb + beside && v2 > lb + beside)) && bounded)
        return false;
    // Of its sixteen points, those whose sample lies beyond a side of the band by more than a
    // margin (far above the rounding of their terms within Page_Reach) are passed over as
    // below: the span of them that may lie within is found of the ends' terms at once.
    int first = 0, last = 15;
    if (bounded) {
        const auto within = [&](double a1, double a2, double low, double high) {
            const double d = a2 - a1, margin = 1e-6;
            if (!(std::fabs(d) > 1e-9))
                return;
            double t1 = (low - margin - a1) / d, t2 = (high + margin - a1) / d;
            if (t1 > t2)
                std::swap(t1, t2);
            // The m-th point is taken at t = (m + 0.5) / 16: from the whole part of the first
            // (not past it) to the whole part of the last (not short of it).
            const double from = 16 * t1 - 0.5, to = 16 * t2 - 0.5;
            if (from > first)
                first = from >= 16 ? 16 : int(from);
            if (to < last)
                last = to < -1 ? -1 : int(to);
        };
        within(w1, w2, -beside, beside);
        within(v1, v2, -beside, lb + beside);
    }
    double near = 0;
    for (int m = first; m <= last; ++m) {
        const double t = (m + 0.5) / 16;
        const double w = w1 + t * (w2 - w1), v = v1 + t * (v2 - v1);
        if (bounded && (w > beside || w < -beside || v < -beside || v > lb + beside))
            continue;
        near += _Distance(line, leader.x1 + t * ax, leader.y1 + t * ay) < Line_Along ? la / 16 : 0;
    }
    return near >= 0.1;
}

// A leader's terms that the first test of _Runs_Along takes of it, taken once for the lines
// near it: its run, and 0.04 times its length squared.
struct Leader_Terms {
    const Drawing_Segment *leader;
    double ax, ay, near_parallel;
};
Leader_Terms _Leader_Terms(const Drawing_Segment &leader) {
    const double ax = leader.x2 - leader.x1, ay = leader.y2 - leader.y1;
    return {&leader, ax, ay, 0.04 * (ax * ax + ay * ay)};
}

// _Runs_Along of the leader the terms are of: a line across it (most lines) told inline by
// the same operations as there, the rest by it.
inline bool _Near_Parallel(const Leader_Terms &t, const Drawing_Segment &line) {
    const double bx = line.x2 - line.x1, by = line.y2 - line.y1;
    const double cross = t.ax * by - t.ay * bx;
    return !(cross * cross > t.near_parallel * (bx * bx + by * by) * (1 + 1e-9));
}
inline bool _Runs_Along(const Leader_Terms &t, const Drawing_Segment &line) {
    return _Near_Parallel(t, line) && _Runs_Along(*t.leader, line);
}

// Where a leader from a text of a figure ends: on the figure. The foot of the perpendicular
// from the text's point on the nearest of its own lines that it meets between their ends (a
// dimension's number on its dimension line, not on an extension line's end beside it), or
// the nearest point of its lines where it meets none so; within a millimetre of them, a
// number's point itself, another text's nearest point of them.
void _Leader_End(const Drawing_Label &lead, const std::vector<Drawing_Segment> &lines,
                 const std::vector<int> &own, double end[2]) {
    end[0] = lead.x;
    end[1] = lead.y;
    double nearest = 1e9, foot = 1e9, near_at[2] = {lead.x, lead.y}, foot_at[2] = {0, 0};
    for (int n : own) {
        if (n < 0 || size_t(n) >= lines.size())
            continue;
        const Drawing_Segment &s = lines[size_t(n)];
        double px, py, t;
        const double d = _Distance(s, lead.x, lead.y, &px, &py, &t);
        if (d < nearest) {
            nearest = d;
            near_at[0] = px;
            near_at[1] = py;
        }
        if (t > 0 && t < 1 && d < foot && Page_Length(s.x2 - s.x1, s.y2 - s.y1) > 1e-6) {
            foot = d;
            foot_at[0] = px;
            foot_at[1] = py;
        }
    }
    // Within a millimetre of its figure: a number's point is on it; another text (a throat,
    // a little off its reference line) is led to the nearest point of its figure.
    if (nearest < 0.1) {
        if (!_Is_Number(lead)) {
            end[0] = near_at[0];
            end[1] = near_at[1];
        }
    } else if (foot < 1e9) {
        end[0] = foot_at[0];
        end[1] = foot_at[1];
    } else if (nearest < 1e9) {
        end[0] = near_at[0];
        end[1] = near_at[1];
    }
}

// Which side of the line (in its direction) the point lies on: positive left.
double _Side_Of(const Drawing_Segment &s, double x, double y) {
    return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
}

} // namespace

// Whether a line of a text's own figure strikes through its characters (Label_Struck), on a
// baseline running along (cos, sin); number: the text is a dimension's number (Struck_Edge).
bool _Strikes_Text(const Drawing_Segment &s, const double box[4], const double along[2],
                   bool number) {
    if (!Segment_Crosses_Box(s, box, -Struck_Ink))
        return false;
    if (!number || !_Runs_Along(Turn{along[0], along[1]}, s))
        return true;
    // Along the baseline: the edges across it are kept clear of only by Struck_Edge.
    double inner[4] = {box[0] - Struck_Ink, box[1] - Struck_Ink, box[2] + Struck_Ink,
                       box[3] + Struck_Ink};
    if (std::fabs(along[0]) >= std::fabs(along[1])) {
        inner[1] = box[1] + Struck_Edge;
        inner[3] = box[3] - Struck_Edge;
    } else {
        inner[0] = box[0] + Struck_Edge;
        inner[2] = box[2] - Struck_Edge;
    }
    return Segment_Crosses_Box(s, inner, 0);
}

bool Label_Struck(const std::vector<int> &own, const std::vector<Drawing_Segment> &lines,
                  const std::vector<Line_Extent> &extents, const double box[4],
                  const Drawing_Label &label) {
    const Turn turn = _Turn_Of(label);
    const double along[2] = {turn.c, turn.s};
    const bool number = _Is_Number(label);
    // A line beyond a side of the box's ink by more than Hair misses it (_Lines_Not_Missing):
    // _Strikes_Text finds it outside before anything else.
    const Shrunk_Box ink = _Shrunk(box, -Struck_Ink);
    const bool told = ink.bounded && extents.size() == lines.size();
    for (int n : own) {
        if (told) {
            const Extent &x = extents[size_t(n)];
            if (x.right < ink.left - Hair || x.left > ink.right + Hair ||
                x.bottom < ink.top - Hair || x.top > ink.bottom + Hair)
                continue;
        }
        if (_Strikes_Text(lines[size_t(n)], box, along, number))
            return true;
    }
    return false;
}

std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const std::vector<Drawing_Segment> &lines,
                                              const double clip[4],
                                              const std::vector<Page_Box> &taken,
                                              double cell, const std::vector<char> &solid) {
    Segment_Grid grid = Build_Segment_Grid(lines, cell);
    return Place_Drawing_Labels(labels, lines, solid, grid, clip, taken);
}

namespace {

// The placing, step by step. The labels are placed in their order, group by group (a number
// and its raised decimal, a text drawn twice: _Group_At, _Measure_Group), each by the places
// of those before it: at its point or near it (_Place_Near), else farther off, led back to
// its figure (_Place_Farther). A number set off its figure is led back (_Led_Back), and the
// group's places are put (_Put_Group). A dimension's number left by another dimension's line
// is flagged by the first placing (_Place_First, _Read_As_Other); once the whole is placed, a
// second placing places the flagged ones again against the first's places, every other label
// keeping its place (_Place_Flagged_Again, _Place_At_Own_Line). A caption (the drawing's scale
// line, its last label) is placed after all of them, which it moves not (_Place_Caption).

// A place tried, as steps along a label's baseline and across it.
struct Step {
    int m, n;        // steps along its baseline and across it
    double distance; // across weighs half as much as along
};

// The places around a point within a reach, by their distance: they depend on the label's
// steps alone, so a label with the steps of one before takes its order as it is.
struct Steps {
    double long_step = 0, cross_step = 0;
    bool made = false;
    std::vector<Step> order;
};
// The places of a reach for the last steps asked, the oldest made over next.
struct Kept_Steps {
    std::array<Steps, 16> orders{};
    size_t next = 0;
};

// A placing of a block's labels: the block, what is known of it before any label is placed
// (each label's turn and ink at its point, each line's extent, each number's dimension lines
// and the sides of the lines their numbers stand on), and the places found so far, one for
// each label before the group at hand.
struct Placing {
    const std::vector<Drawing_Label> &labels;
    const std::vector<Drawing_Segment> &lines;
    const std::vector<char> &solid; // by line: how drawn, Line_Drawn (beyond it: solid)
    Segment_Grid &grid;
    const double *clip; // left, top, right, bottom
    const std::vector<Page_Box> &taken;
    // Begun empty (given the block alone).
    std::vector<Turn> turns{};
    std::vector<Page_Box> at_point{};
    const std::vector<Extent> *extents = nullptr; // the grid's, else own_extents
    std::vector<Extent> own_extents{};
    // By label: a number's dimension lines, none for another; and whose each line is, as a
    // leader reads it: those the caller read (Block_Read_Before), else the placing's own.
    const std::vector<std::vector<int>> *dimension_lines = nullptr;
    const Drawing_Line_Classes *classes = nullptr;
    std::vector<std::vector<int>> own_dimension_lines{};
    Drawing_Line_Classes own_classes{};
    // By line: the sides of a dimension's line its numbers stand on, 1 left of the line's
    // direction, 2 right, 3 both; 0 for a line that is no dimension's.
    std::vector<char> dimension_side{};
    std::vector<Label_Place> places{};
    std::vector<int> near{}, near_along{}; // the lines near a box, as last asked
    std::vector<std::array<double, 2>> clear_places{}; // _Place_Readable's, as last asked
    std::vector<std::array<double, 2>> at_later{};     // its places where later texts stand
    // Bumped wherever the places are set anew (not only added to).
    unsigned places_made = 0;
    // The places a group's places near its point may come near (_Places_By), for the group
    // placed and the places so far.
    struct Places_By {
        size_t group = size_t(-1), count = 0;
        unsigned made = 0;
        double region[4] = {0, 0, 0, 0};
        // Of each, its box (a place placed keeps it) and the gap the group keeps from it (the
        // wider of theirs), copied close together for the places tried, by their left edges.
        std::vector<std::array<double, 5>> near;
        // The widest gap kept from them, Reader_Gap at least: a place whose left edge stands
        // that far right of a box, and those after it, are apart from the box (none is, where
        // a gap is not a number and this is none).
        double widest = 0;
    } places_by{};
    // The leaders of the places so far, which the places tried keep off (_On_Placed_Leader):
    // those of the places up to leaders_scanned, the places as set anew leaders_made times.
    std::vector<Drawing_Segment> leaders{};
    std::vector<std::array<double, 4>> leader_extents{}; // each one's: left, top, right, bottom
    // The least left and top and the most right and bottom of their extents: a box beyond
    // them misses every one (a side not a number is left as it was).
    std::array<double, 4> leaders_span{
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    size_t leaders_scanned = 0;
    unsigned leaders_made = 0;
    // The ink of the places so far as a leader tried is told off it by its extent
    // (_Leader_Seen): each box widened by Struck_Ink (Shrunk_Box), and Hair beyond that; those
    // of the places up to inks_scanned, the places as set anew inks_made times.
    struct Ink {
        double left, top, right, bottom;
        bool bounded;
    };
    std::vector<Ink> inks{};
    size_t inks_scanned = 0;
    unsigned inks_made = 0;
    // What the places the group tried collide with (_Collisions), for the group placed and the
    // places so far: before anything is placed, its search near its point, farther off and for
    // a readable place try many of the same places again (a farther reach holds the nearer
    // ones). By place (_Tried_At): the mark of the group and places it was counted for (of
    // another mark, not counted), the count and the most it was counted to (a count past that
    // was stopped there), and its own lines through it and across it as counted.
    struct Tried {
        size_t group = size_t(-1), count = 0;
        unsigned made = 0, mark = 0;
        struct Counted {
            unsigned mark = 0;
            int count = 0, most = 0, own = 0, across = 0;
        };
        std::vector<Counted> counted;
    } tried{};
};

// What a placing knows of the block before it places a label; the sides of the dimensions'
// lines are left to the placing (_Mark_Dimension_Side). The dimension lines and the lines'
// classes the caller read of the same labels and lines (before) are taken as they are.
void _Read_Block(Placing *p, const Block_Read_Before &before = {}) {
    const size_t count = p->labels.size();
    p->turns.resize(count);
    p->at_point.resize(count);
    const bool dimension_known = before.dimension && before.dimension->size() == count;
    if (!dimension_known)
        p->own_dimension_lines.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const Drawing_Label &l = p->labels[k];
        p->turns[k] = _Turn_Of(l);
        _Box_Of(l, p->turns[k], 0, 0, 1, p->at_point[k].box);
        if (!dimension_known)
            p->own_dimension_lines[k] = _Dimension_Lines(l, p->turns[k], l.own, p->lines);
    }
    p->dimension_lines = dimension_known ? before.dimension : &p->own_dimension_lines;
    if (p->grid.extents.size() == p->lines.size()) {
        p->extents = &p->grid.extents;
    } else {
        p->own_extents = _Extents_Of(p->lines);
        p->extents = &p->own_extents;
    }
    if (dimension_known && before.classes && before.classes->owner.size() == p->lines.size()) {
        p->classes = before.classes;
    } else {
        p->own_classes =
            Classify_Drawing_Lines(p->labels, *p->dimension_lines, p->lines.size(), p->solid);
        p->classes = &p->own_classes;
    }
}

// Marks the side of each of the label's dimension lines its ink (where it stands) lies on. A
// number across its line tells no side.
void _Mark_Dimension_Side(Placing *p, size_t k, const double ink[4]) {
    for (int n : (*p->dimension_lines)[k]) {
        const Drawing_Segment &s = p->lines[size_t(n)];
        if (!Segment_Crosses_Box(s, ink, 0))
            p->dimension_side[size_t(n)] |=
                char(_Side_Of(s, (ink[0] + ink[2]) / 2, (ink[1] + ink[3]) / 2) > 0 ? 1 : 2);
    }
}

// A group of labels placed as one text: a label and those that follow it close by (its
// raised decimal, the same text drawn twice at one place), and what its places are measured
// by. Its first label leads it.
struct Group {
    size_t first = 0, end = 0;    // its labels
    std::vector<size_t> twice;    // those that are the text before them again
    double box[4] = {0, 0, 0, 0}; // its ink at its point
    std::vector<int> own;         // its own lines, rising
    bool own_run = false;         // they run without a gap (a figure's lines are read together)
    double character = 0;         // the gap it keeps: a character of it or of the other
    // Where a leader from it ends, and whether its point stands that far off its figure (a
    // number written far below its dimension line) that places by its figure are tried too.
    double figure[2] = {0, 0};
    bool off = false;
    // A number's dimension lines (its own lines along its baseline), by which it is read;
    // none for another text.
    const std::vector<int> *dimension = nullptr;
    bool dimension_number = false;
    bool number = false; // its text is a number, which may stand on its line (_Strikes_Text)
    double along[2] = {0, 0}, across[2] = {0, 0}; // its baseline's direction, and across it
    double long_step = 0, cross_step = 0;         // its places' steps along and across
    double point = 0;                             // its point along its baseline
};

// The group that begins with label i: the labels after it whose ink at their points comes
// within Clearance of the group's, each a raised decimal or the same text at the same place.
Group _Group_At(const Placing &p, size_t i) {
    Group g;
    g.first = i;
    g.end = i + 1;
    std::copy(p.at_point[i].box, p.at_point[i].box + 4, g.box);
    while (g.end < p.labels.size()) {
        const double *next = p.at_point[g.end].box;
        // A raised decimal is written a little past its number's last digit (the wider the
        // number, the wider the gap): within a character of it, it is that number's.
        const bool decimal = p.labels[g.end].kind == 3;
        if (_Apart(g.box, next,
                   decimal ? std::max(Clearance, p.labels[g.end].character) : Clearance))
            break;
        // Two texts of the same words at the same place are one (drawn twice).
        const bool again = p.labels[g.end].text == p.labels[g.end - 1].text &&
                           std::fabs(next[0] - g.box[0]) < 0.02 &&
                           std::fabs(next[1] - g.box[1]) < 0.02;
        if (!again && p.labels[g.end].kind != 3)
            break;
        if (again)
            g.twice.push_back(g.end);
        for (int k = 0; k < 2; ++k) {
            g.box[k] = std::min(g.box[k], next[k]);
            g.box[k + 2] = std::max(g.box[k + 2], next[k + 2]);
        }
        ++g.end;
    }
    return g;
}

// What the group's places are measured by: its own lines, its gap, its figure, its dimension
// lines, its baseline and its steps.
void _Measure_Group(const Placing &p, Group *g) {
    for (size_t k = g->first; k < g->end; ++k) {
        g->own.insert(g->own.end(), p.labels[k].own.begin(), p.labels[k].own.end());
        g->character = std::max(g->character, p.labels[k].character);
    }
    // A label's own lines rise as read: a group of one needs no sort.
    if (!std::is_sorted(g->own.begin(), g->own.end()))
        std::sort(g->own.begin(), g->own.end());
    g->own_run = !g->own.empty();
    for (size_t k = 1; k < g->own.size() && g->own_run; ++k)
        g->own_run = g->own[k] - g->own[k - 1] <= 1;
    const Drawing_Label &lead = p.labels[g->first];
    _Leader_End(lead, p.lines, g->own, g->figure);
    g->off = Page_Length(g->figure[0] - lead.x, g->figure[1] - lead.y) > Off_Figure;
    g->dimension = &(*p.dimension_lines)[g->first];
    g->dimension_number = !g->dimension->empty();
    g->number = _Is_Number(p.labels[g->first]);
    const double a = lead.angle * M_PI / 180;
    g->along[0] = std::cos(a);
    g->along[1] = std::sin(a);
    g->across[0] = std::sin(a);
    g->across[1] = -std::cos(a);
    g->long_step = 0.25 * (lead.x2 - lead.x1);
    g->cross_step = 0.5 * (lead.y2 - lead.y1);
    g->point = lead.x * g->along[0] + lead.y * g->along[1];
}

// Whether line n is one of the group's own: asked of every line through each place tried.
inline bool _Own(const Group &g, int n) {
    if (g.own_run)
        return n >= g.own.front() && n <= g.own.back();
    return std::binary_search(g.own.begin(), g.own.end(), n);
}

// Whether the box lies within the clip.
inline bool _Within(const Placing &p, const double b[4]) {
    return b[0] >= p.clip[0] && b[1] >= p.clip[1] && b[2] <= p.clip[2] && b[3] <= p.clip[3];
}

// How far a place of the group stands from its figure: a number's from its dimension's line.
double _To_Figure(const Placing &p, const Group &g, const double b[4]) {
    return _Nearest(g.dimension_number ? *g.dimension : g.own, p.lines, b);
}

// Whether a place of a dimension's number reads as another dimension's: that one's line (the
// next chain's) nearer it than its own, within a character of it, on the side of that line
// its numbers stand on (a number over the next line's other side is not read as that one's).
bool _By_Other_Line(Placing &p, const Group &g, const double b[4]) {
    if (!g.dimension_number)
        return false;
    // Nearer than a grazing line, another line would cross it: counted as that.
    const double to_own = _To_Figure(p, g, b);
    if (to_own <= -Graze)
        return false;
    const double reach = std::min(to_own, g.character);
    const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
    const Turn &turn = p.turns[g.first];
    // Only a line whose numbers stand on a side of it can be one: the others are passed by.
    const char *const side = p.dimension_side.data();
    return !_Lines_Near(
        p.grid, b, reach, [side](int n) { return side[size_t(n)] != 0; },
        [&](int n) {
            const Drawing_Segment &s = p.lines[size_t(n)];
            return !((side[size_t(n)] & (_Side_Of(s, cx, cy) > 0 ? 1 : 2)) && !_Own(g, n) &&
                     _Runs_Along(turn, s) && Distance_To_Box(s, b) < reach - Hair_Nearer);
        });
}

// Of the places so far, those a place of the group within the region about its point may
// come within its gap of, by their left edges; null where the place lies beyond the region
// (every place counts then). A place apart from the whole region by its gap is apart from each
// place within it (the sums' rounding rises with their terms). The region reaches as far as the
// group's near reach around its point and its width and height beyond, and its figure beside:
// most places a group tries lie within it, and few places placed.
const Placing::Places_By *_Places_By(Placing &p, const Group &g, const double b[4]) {
    Placing::Places_By &by = p.places_by;
    if (by.group != g.first || by.count != p.places.size() || by.made != p.places_made) {
        by.group = g.first;
        by.count = p.places.size();
        by.made = p.places_made;
        const Drawing_Label &lead = p.labels[g.first];
        const double reach = 6 * std::fabs(g.long_step) + 4 * std::fabs(g.cross_step) +
                             (g.box[2] - g.box[0]) + (g.box[3] - g.box[1]);
        const double fx = g.figure[0] - lead.x, fy = g.figure[1] - lead.y;
        by.region[0] = g.box[0] - reach + std::min(fx, 0.0);
        by.region[1] = g.box[1] - reach + std::min(fy, 0.0);
        by.region[2] = g.box[2] + reach + std::max(fx, 0.0);
        by.region[3] = g.box[3] + reach + std::max(fy, 0.0);
        by.near.clear();
        const double own_gap = std::max(Clearance, g.character);
        for (size_t k = 0; k < p.places.size(); ++k) {
            const double gap = std::max({own_gap, p.labels[k].character, Reader_Gap});
            const double *q = p.places[k].box;
            if (!_Apart(by.region, q, gap))
                by.near.push_back(
                    {q[0], q[1], q[2], q[3], std::max(own_gap, p.labels[k].character)});
        }
        // A left edge not a number goes first, where it is tried as any other.
        auto left = [](const std::array<double, 5> &q) {
            return std::isnan(q[0]) ? -std::numeric_limits<double>::infinity() : q[0];
        };
        std::sort(by.near.begin(), by.near.end(),
                  [&](const std::array<double, 5> &a, const std::array<double, 5> &c) {
                      return left(a) < left(c);
                  });
        by.widest = Reader_Gap;
        for (const std::array<double, 5> &q : by.near)
            by.widest = std::isnan(q[4]) || std::isnan(by.widest)
                            ? std::numeric_limits<double>::quiet_NaN()
                            : std::max(by.widest, q[4]);
    }
    const bool within = b[0] >= by.region[0] && b[1] >= by.region[1] && b[2] <= by.region[2] &&
                        b[3] <= by.region[3];
    return within ? &by : nullptr;
}

// Whether the leader of a label placed before runs through the ink at b (within Struck_Ink):
// a text set on another's leader is struck by it as by another figure's line.
bool _On_Placed_Leader(std::span<const Label_Place> placed, const double b[4]) {
    for (const Label_Place &q : placed)
        if (q.leader && Segment_Crosses_Box(Drawing_Segment{q.leader_from[0], q.leader_from[1],
                                                            q.leader_to[0], q.leader_to[1]},
                                            b, -Struck_Ink))
            return true;
    return false;
}

// The leaders of the places so far kept apart from the many places (_On_Placed_Leader), those
// placed since it was last asked added.
void _Scan_Leaders(Placing &p) {
    if (p.leaders_made != p.places_made || p.leaders_scanned > p.places.size()) {
        p.leaders.clear();
        p.leader_extents.clear();
        const double all = std::numeric_limits<double>::infinity();
        p.leaders_span = {all, all, -all, -all};
        p.leaders_scanned = 0;
        p.leaders_made = p.places_made;
    }
    for (; p.leaders_scanned < p.places.size(); ++p.leaders_scanned) {
        const Label_Place &q = p.places[p.leaders_scanned];
        if (!q.leader)
            continue;
        p.leaders.push_back({q.leader_from[0], q.leader_from[1], q.leader_to[0], q.leader_to[1]});
        p.leader_extents.push_back({std::min(q.leader_from[0], q.leader_to[0]) - Struck_Ink,
                                    std::min(q.leader_from[1], q.leader_to[1]) - Struck_Ink,
                                    std::max(q.leader_from[0], q.leader_to[0]) + Struck_Ink,
                                    std::max(q.leader_from[1], q.leader_to[1]) + Struck_Ink});
        const std::array<double, 4> &e = p.leader_extents.back();
        std::array<double, 4> &span = p.leaders_span;
        for (int k = 0; k < 2; ++k) {
            if (e[k] < span[k])
                span[k] = e[k];
            if (e[k + 2] > span[k + 2])
                span[k + 2] = e[k + 2];
        }
    }
}

// The same of the places so far, whose few leaders are kept apart from the many places: every
// place a group tries asks, most of them beyond the leaders' span (kept inline: the call was
// dearer than that answer).
inline bool _On_Placed_Leader(Placing &p, const double b[4]) {
    if (p.leaders_made != p.places_made || p.leaders_scanned != p.places.size())
        _Scan_Leaders(p);
    // Beyond the span of their extents, the box misses each extent as told below.
    const std::array<double, 4> &span = p.leaders_span;
    if (span[0] > b[2] || span[2] < b[0] || span[1] > b[3] || span[3] < b[1])
        return false;
    // Most leaders stand far off: one whose extent misses the box misses it.
    for (size_t k = 0; k < p.leaders.size(); ++k) {
        const std::array<double, 4> &e = p.leader_extents[k];
        if (e[0] <= b[2] && e[2] >= b[0] && e[1] <= b[3] && e[3] >= b[1] &&
            Segment_Crosses_Box(p.leaders[k], b, -Struck_Ink))
            return true;
    }
    return false;
}

// What a place of the group would collide with: a text covered counts Covers, a text closer
// than a character 4, another figure's line or another label's leader through it 1; its own
// lines through it are counted apart (own_crossed), and of them those across its baseline
// (own_across: a weld mark's arrow through its throat, not the dimension's line it is written
// on): a mark is better read beside its leader. Counting stops once the count exceeds most:
// the place is worse than one found, and what it crosses of its own no longer matters.
int _Collisions(Placing &p, const Group &g, const double b[4], int *own_crossed, int *own_across,
                int most = std::numeric_limits<int>::max()) {
    int count = 0;
    *own_crossed = 0;
    *own_across = 0;
    // Past most the count tells the caller nothing more: it stops there.
    const double own_gap = std::max(Clearance, g.character);
    auto text = [&](const double *q, double close) {
        // Most texts placed stand far off: apart by the wider gap, it is by the narrower too.
        if (close >= Reader_Gap && _Apart(b, q, close))
            return;
        if (!_Apart(b, q, Reader_Gap))
            count += Covers;
        else if (!_Apart(b, q, close))
            count += 4;
    };
    // The count is a sum, the same in any order; it stops past most in any order too.
    if (const Placing::Places_By *by = _Places_By(p, g, b)) {
        // Past a left edge farther right of it than the widest gap, each place is apart.
        const double beyond = b[2] + by->widest;
        const std::array<double, 5> *q = by->near.data(), *const end = q + by->near.size();
        for (; q < end && !((*q)[0] >= beyond) && count <= most; ++q)
            text(q->data(), (*q)[4]);
    } else
        for (size_t k = 0; k < p.places.size() && count <= most; ++k)
            text(p.places[k].box, std::max(own_gap, p.labels[k].character));
    for (size_t k = 0; k < p.taken.size() && count <= most; ++k)
        if (!_Apart(b, p.taken[k].box, Reader_Gap))
            count += Covers;
        else if (!_Apart(b, p.taken[k].box, std::max(Clearance, g.character)))
            count += 4;
    // Past most by the texts, it is past most whatever else it meets: the leaders placed are
    // not tried.
    if (count > most)
        return count;
    count += _On_Placed_Leader(p, b);
    if (count > most)
        return count;
    // Asked of each line the walk of the grid takes: kept in it, where a call would have the
    // walk keep its measures over it.
    _Lines_Not_Missing(p.grid, *p.extents, b, -Graze, _Shrunk(b, Graze),
                       [&](int n) __attribute__((always_inline)) {
        const Drawing_Segment &l = p.lines[size_t(n)];
        if (!Segment_Crosses_Box(l, b, Graze))
            return true;
        if (_Own(g, n)) {
            // Through its characters (a weld mark's symbol through its throat's last
            // digit) its own line strikes it as another's would: it reads no better.
            if (_Strikes_Text(l, b, g.along, g.number))
                return ++count <= most;
            ++*own_crossed;
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
            if (std::fabs(dx * g.along[1] - dy * g.along[0]) > Across * Page_Length(dx, dy))
                ++*own_across;
            return true;
        }
        return ++count <= most;
    });
    return count;
}

// Whether a place of the group is clear of the labels other drawings set there (by a
// character of it) and of every line (none through it).
bool _Clear_Of_Taken_And_Lines(Placing &p, const Group &g, const double b[4]) {
    for (const Page_Box &t : p.taken)
        if (!_Apart(b, t.box, std::max({Reader_Gap, Clearance, g.character})))
            return false;
    return _Lines_Not_Missing(p.grid, *p.extents, b, -Graze, _Shrunk(b, Graze), [&](int n) {
        return !Segment_Crosses_Box(p.lines[size_t(n)], b, Graze);
    });
}

// Whether a place of the group collides with nothing, not even its own lines or another
// label's leader (as _Collisions, but done at the first it meets); strict, nor stands by
// another dimension's line (_By_Other_Line).
bool _Free_Place(Placing &p, const Group &g, const double b[4], bool strict) {
    const double own_gap = std::max({Reader_Gap, Clearance, g.character});
    for (size_t k = 0; k < p.places.size(); ++k)
        if (!_Apart(b, p.places[k].box, std::max(own_gap, p.labels[k].character)))
            return false;
    return !_On_Placed_Leader(p, b) && _Clear_Of_Taken_And_Lines(p, g, b) &&
           (!strict || !_By_Other_Line(p, g, b));
}

// Whether a place of the group keeps apart from the places later (a placing before found them
// for the texts after it) by the wider gap of its and theirs.
bool _Apart_From_Later(const Placing &p, const Group &g, const double b[4],
                       std::span<const Label_Place> later) {
    for (size_t k = 0; k < later.size(); ++k)
        if (!_Apart(b, later[k].box, std::max({Reader_Gap, Clearance, g.character,
                                                 p.labels[g.end + k].character})))
            return false;
    return true;
}

// Whether a place of the group is clear of where the texts after it stand at their points: a
// text that moves only off its own lines, or farther than its near reach, takes no place they
// stand at (they would have to go instead, farther from theirs).
bool _Clear_Of_Later(const Placing &p, const Group &g, const double b[4]) {
    const double own_gap = std::max(Clearance, g.character);
    for (size_t k = g.end; k < p.labels.size(); ++k)
        if (!_Apart(b, p.at_point[k].box, std::max(own_gap, p.labels[k].character)))
            return false;
    return true;
}

// Whether a place of the group stands over its point along its baseline, give or take a
// character (a dimension's number over its own span, a weld's throat at its reference line's
// end): moved farther it reads as the number of the next dimension. A text of no figure has
// no line to stay beside: it is beside wherever it stands.
inline bool _Beside(const Group &g, const double b[4]) {
    if (g.own.empty())
        return true;
    double low = 1e9, high = -1e9;
    for (double u : {b[0], b[2]})
        for (double w : {b[1], b[3]}) {
            low = std::min(low, u * g.along[0] + w * g.along[1]);
            high = std::max(high, u * g.along[0] + w * g.along[1]);
        }
    return g.point >= low - g.character && g.point <= high + g.character;
}

// A leader from ink b to a point: from the edge of the ink nearest the point to it.
Drawing_Segment _Leader_To(const double b[4], const double end[2]) {
    return {std::clamp(end[0], b[0], b[2]), std::clamp(end[1], b[1], b[3]), end[0], end[1]};
}

// The leader from a place of the group: from the edge of its ink nearest its figure to it.
Drawing_Segment _Leader_Of(const Group &g, const double b[4]) {
    return _Leader_To(b, g.figure);
}

// Of the lines (by index), the one nearest the middle of the ink b, and its point nearest it
// in end; -1 where there is none (end as it was).
int _Nearest_Line(const Placing &p, const std::vector<int> &lines, const double b[4],
                  double end[2]) {
    const double cx = 0.5 * (b[0] + b[2]), cy = 0.5 * (b[1] + b[3]);
    double nearest = 1e9;
    int line = -1;
    for (int n : lines) {
        double px, py;
        const double d = _Distance(p.lines[size_t(n)], cx, cy, &px, &py);
        if (d < nearest) {
            nearest = d;
            end[0] = px;
            end[1] = py;
            line = n;
        }
    }
    return line;
}

// The leader from a place of a dimension's number to the nearest point of its dimension
// lines: from the edge of its ink nearest that point. along: whether it runs on along that
// line (the line drawn on to the number).
Drawing_Segment _Leader_To_Line(const Placing &p, const Group &g, const double b[4],
                                bool *along = nullptr) {
    double end[2] = {g.figure[0], g.figure[1]};
    const int line = _Nearest_Line(p, *g.dimension, b, end);
    const Drawing_Segment to = _Leader_To(b, end);
    if (along) {
        *along = false;
        if (line >= 0) {
            const Drawing_Segment &s = p.lines[size_t(line)];
            const double lx = s.x2 - s.x1, ly = s.y2 - s.y1, dx = to.x2 - to.x1,
                         dy = to.y2 - to.y1;
            *along = std::fabs(lx * dy - ly * dx) <= 1e-6 * Page_Length(lx, ly);
        }
    }
    return to;
}

// The leader from a place of the group to the nearest point of its own lines (of a weld
// mark: its reference line's free end, its symbol), from the edge of its ink nearest that
// point.
Drawing_Segment _Leader_To_Own(const Placing &p, const Group &g, const double b[4]) {
    double end[2] = {g.figure[0], g.figure[1]};
    _Nearest_Line(p, g.own, b, end);
    return _Leader_To(b, end);
}

// Whether a leader from a place of the group is seen: no longer than longest, through no
// text placed (nor through any of later, the texts after it where a placing before put
// them), and along no line but its own.
bool _Leader_Seen(Placing &p, const Group &g, const Drawing_Segment &to_point,
                  double longest = 1e9, std::span<const Label_Place> later = {}) {
    if (Page_Length(to_point.x2 - to_point.x1, to_point.y2 - to_point.y1) > longest)
        return false;
    // Most texts stand far off: one whose ink (with Struck_Ink) lies beyond the leader's extent
    // by more than Hair is missed (_Lines_Not_Missing), told before the leader is clipped.
    const bool bounded = _Reasonable(to_point);
    const double least_x = std::min(to_point.x1, to_point.x2),
                 most_x = std::max(to_point.x1, to_point.x2),
                 least_y = std::min(to_point.y1, to_point.y2),
                 most_y = std::max(to_point.y1, to_point.y2);
    auto through = [&](const double box[4]) {
        if (bounded) {
            const Shrunk_Box ink = _Shrunk(box, -Struck_Ink);
            if (ink.bounded && (most_x < ink.left - Hair || least_x > ink.right + Hair ||
                                most_y < ink.top - Hair || least_y > ink.bottom + Hair))
                return false;
        }
        return Segment_Crosses_Box(to_point, box, -Struck_Ink);
    };
    // The places' inks so told are kept from one leader tried to the next (Placing::inks).
    if (p.inks_made != p.places_made || p.inks_scanned > p.places.size()) {
        p.inks.clear();
        p.inks_scanned = 0;
        p.inks_made = p.places_made;
    }
    for (; p.inks_scanned < p.places.size(); ++p.inks_scanned) {
        const Shrunk_Box ink = _Shrunk(p.places[p.inks_scanned].box, -Struck_Ink);
        p.inks.push_back(
            {ink.left - Hair, ink.top - Hair, ink.right + Hair, ink.bottom + Hair, ink.bounded});
    }
    for (size_t k = 0; k < p.places.size(); ++k) {
        const Placing::Ink &e = p.inks[k];
        if (bounded && e.bounded &&
            (most_x < e.left || least_x > e.right || most_y < e.top || least_y > e.bottom))
            continue;
        if (Segment_Crosses_Box(to_point, p.places[k].box, -Struck_Ink))
            return false;
    }
    for (const Page_Box &t : p.taken)
        if (through(t.box))
            return false;
    for (const Label_Place &q : later)
        if (through(q.box))
            return false;
    // Only a line within Line_Along of the leader can run along it (some of its points within
    // Line_Along of the line).
    // Few lines near run along it, and a figure's own lines are many: the lines are told first,
    // but where its own run without a gap, told by two comparisons.
    const Leader_Terms along = _Leader_Terms(to_point);
    if (g.own_run) {
        // Its own lines' first and last, taken once for the lines near.
        const int own_first = g.own.front(), own_last = g.own.back();
        return _Lines_By_Segment(p.grid, to_point, Line_Along, &p.near, [&](int n) {
            return (n >= own_first && n <= own_last) || !_Runs_Along(along, p.lines[size_t(n)]);
        });
    }
    return _Lines_By_Segment(p.grid, to_point, Line_Along, &p.near, [&](int n) {
        return !_Runs_Along(along, p.lines[size_t(n)]) || _Own(g, n);
    });
}

// The same of the leader from a place of the group to its figure.
bool _Leader_Seen(Placing &p, const Group &g, const double b[4], double longest = 1e9,
                  std::span<const Label_Place> later = {}) {
    return _Leader_Seen(p, g, _Leader_Of(g, b), longest, later);
}

// A place tried for a group: its move from its point, the distance of its steps, and its
// steps along and across, from its point or from its figure.
struct Candidate {
    double dx, dy, distance;
    int m = 0, n = 0;
    bool by_figure = false;
};

// The places within reach steps of a point for the steps along and across, nearest first, of
// equal distance in the order made (m rising, then n: across the baseline first, along it a
// label leaves its mark). A place's distance is its mirror images' (the steps' signs square
// away, exactly): of finite ones, the quarter's (m, n not below 0) are sorted, and the places
// of each distance put in the order made.
void _Make_Order(double long_step, double cross_step, int reach, std::vector<Step> *order) {
    order->clear();
    const int most_m = 6 * reach, most_n = 4 * reach;
    std::vector<Step> quarter;
    bool finite = true;
    for (int m = 0; m <= most_m; ++m)
        for (int n = 0; n <= most_n; ++n) {
            quarter.push_back({m, n, Page_Length(2 * m * long_step, n * cross_step)});
            finite = finite && std::isfinite(quarter.back().distance);
        }
    if (!finite) {
        for (int m = -most_m; m <= most_m; ++m)
            for (int n = -most_n; n <= most_n; ++n)
                order->push_back({m, n, Page_Length(2 * m * long_step, n * cross_step)});
        std::stable_sort(order->begin(), order->end(),
                         [](const Step &a, const Step &b) { return a.distance < b.distance; });
        return;
    }
    std::sort(quarter.begin(), quarter.end(),
              [](const Step &a, const Step &b) { return a.distance < b.distance; });
    for (size_t i = 0; i < quarter.size();) {
        const size_t first = order->size();
        size_t j = i;
        for (; j < quarter.size() && quarter[j].distance == quarter[i].distance; ++j) {
            const Step &q = quarter[j];
            for (const int sm : {-1, 1})
                for (const int sn : {-1, 1})
                    if ((sm > 0 || q.m > 0) && (sn > 0 || q.n > 0))
                        order->push_back({sm * q.m, sn * q.n, q.distance});
        }
        std::sort(order->begin() + long(first), order->end(),
                  [](const Step &a, const Step &b) { return a.m != b.m ? a.m < b.m : a.n < b.n; });
        i = j;
    }
}

// The places within reach steps of a point, nearest first (of equal distance, in the order
// made), for the group's steps.
const std::vector<Step> &_Order(const Group &g, int reach) {
    // The orders of the last few steps are kept: a chain's numbers of as many digits, and the
    // texts written alike, take the steps of one another, and so do the placings of one block
    // at the scales it is read at (its labels keep their size where it is reduced). An order
    // depends on the steps alone, so the orders are kept from one placing to the next.
    thread_local std::array<Kept_Steps, 4> steps{}; // by reach, 1 to 3
    Kept_Steps &kept = steps[size_t(reach)];
    for (Steps &made : kept.orders)
        if (made.made && made.long_step == g.long_step && made.cross_step == g.cross_step)
            return made.order;
    Steps &made = kept.orders[kept.next];
    kept.next = (kept.next + 1) % kept.orders.size();
    made.made = true;
    made.long_step = g.long_step;
    made.cross_step = g.cross_step;
    _Make_Order(g.long_step, g.cross_step, reach, &made.order);
    return made.order;
}

// How many places are tried within a reach: those around its point, and where it stands off
// its figure, within the near reach, as many around its figure after them.
inline size_t _Candidates(const Group &g, int reach, const std::vector<Step> &around) {
    return around.size() * (g.off && reach == 1 ? 2 : 1);
}

// Whether the j-th place tried (of _Candidates) lies within a reach nearer than reach (six
// steps along and four across to a reach; one by its figure within the first): such a place
// is passed by farther off before it is made.
inline bool _Nearer_Than(const std::vector<Step> &around, size_t j, int reach) {
    if (reach <= 1 || j >= around.size())
        return reach > 1;
    return std::abs(around[j].m) <= 6 * (reach - 1) && std::abs(around[j].n) <= 4 * (reach - 1);
}

// The j-th place tried (of _Candidates): around its point in order, then around its figure.
inline Candidate _Candidate(const Placing &p, const Group &g, const std::vector<Step> &around,
                            size_t j) {
    const Step &s = around[j < around.size() ? j : j - around.size()];
    const int m = s.m, n = s.n;
    const double dx = m * g.long_step * g.along[0] + n * g.cross_step * g.across[0];
    const double dy = m * g.long_step * g.along[1] + n * g.cross_step * g.across[1];
    if (j < around.size())
        return Candidate{dx, dy, s.distance, m, n};
    const Drawing_Label &lead = p.labels[g.first];
    return Candidate{dx + g.figure[0] - lead.x, dy + g.figure[1] - lead.y, s.distance, m, n, true};
}

// The farthest reach a group's places are tried within: the steps of its places are kept
// within it (_Tried_At).
const int Farthest_Reach = 3;
const int Most_Along = 6 * Farthest_Reach, Most_Across = 4 * Farthest_Reach;

// The places the group tried, as known for the places so far: none where the group or the
// places are others than they were kept for (a new mark then).
Placing::Tried &_Tried(Placing &p, const Group &g) {
    Placing::Tried &t = p.tried;
    if (t.group != g.first || t.count != p.places.size() || t.made != p.places_made ||
        t.mark == 0) {
        t.group = g.first;
        t.count = p.places.size();
        t.made = p.places_made;
        // Room for every place of the farthest reach, from its point or its figure, at its
        // width or squeezed.
        t.counted.resize(size_t(2 * Most_Along + 1) * size_t(2 * Most_Across + 1) * 4);
        if (++t.mark >= 1u << 30) {
            std::fill(t.counted.begin(), t.counted.end(), Placing::Tried::Counted());
            t.mark = 1;
        }
    }
    return t;
}

// Where the place c, squeezed by k, is kept among the places tried: by its steps, from its
// point or its figure; null for steps beyond the farthest reach.
inline Placing::Tried::Counted *_Tried_At(Placing::Tried &t, const Candidate &c, double k) {
    const unsigned m = unsigned(c.m + Most_Along), n = unsigned(c.n + Most_Across);
    if (m > 2 * Most_Along || n > 2 * Most_Across)
        return nullptr;
    return &t.counted[((m * (2 * Most_Across + 1) + n) * 2 + c.by_figure) * 2 + (k < 1)];
}

// The box of the group's ink moved by (dx, dy), squeezed by k (a group of more than one
// label is never squeezed).
inline void _Box_At(const Placing &p, const Group &g, double dx, double dy, double k, double b[4]) {
    if (g.end - g.first == 1) {
        _Box_Of(p.labels[g.first], p.turns[g.first], dx, dy, k, b);
    } else {
        b[0] = g.box[0] + dx;
        b[1] = g.box[1] + dy;
        b[2] = g.box[2] + dx;
        b[3] = g.box[3] + dy;
    }
}

// A text that has no place at its width is set condensed to this part of it.
const double Squeezed = 0.8;

// What collides with a place, more than anything: outside the clip.
const int Outside = 1 << 30;

// The best place the search has found for a group: its move, its collisions (Outside for
// none within the clip), its own lines through it and of them those across its baseline.
struct Best_Place {
    Label_Place least;
    int fewest = Outside, own = 0, across = 0;
};

// What the place c the group tries, squeezed by k, at b, collides with (_Collisions, counted
// till past most), as counted where it was tried before for the places so far (tried:
// _Tried's) and that count answers: one within the most it was counted to is whole, one past
// it is past any most as low. Past most, the count tells only that (every caller takes it so),
// and its own lines are not told.
inline int _Collisions_At(Placing &p, const Group &g, Placing::Tried &tried, const Candidate &c,
                          double k, const double b[4], int *own_crossed, int *own_across,
                          int most) {
    Placing::Tried::Counted *const kept = _Tried_At(tried, c, k);
    if (kept && kept->mark == tried.mark && (kept->count <= kept->most || most <= kept->most)) {
        *own_crossed = kept->own;
        *own_across = kept->across;
        return kept->count;
    }
    const int count = _Collisions(p, g, b, own_crossed, own_across, most);
    if (kept)
        *kept = {tried.mark, count, most, *own_crossed, *own_across};
    return count;
}

// Whether the place c the group tries, squeezed by k, at b, collides with nothing
// (_Collisions), as found where it was tried before for the places so far.
inline bool _Clear_At(Placing &p, const Group &g, Placing::Tried &tried, const Candidate &c,
                      double k, const double b[4]) {
    int own_crossed = 0, own_across = 0;
    return _Collisions_At(p, g, tried, c, k, b, &own_crossed, &own_across, 0) == 0;
}

// Whether the place c the group tries at b collides with nothing, not even its own lines
// (_Free_Place), as found where it was tried before for the places so far: clear, none of its
// own runs through it.
inline bool _Free_At(Placing &p, const Group &g, Placing::Tried &tried, const Candidate &c,
                     const double b[4], bool strict) {
    int own_crossed = 0, own_across = 0;
    return _Collisions_At(p, g, tried, c, 1, b, &own_crossed, &own_across, 0) == 0 &&
           own_crossed == 0 && (!strict || !_By_Other_Line(p, g, b));
}

// The group's place near its point. Where it collides with nothing it stays, unless its own
// lines run across it (a weld's throat written on its mark's arrow) and a place free of them
// is near (within Own_Lines_Reach), beside its point, that no text after it stands at; outside
// the clip it moves in, whatever it meets there. Else the place beside its point with the
// fewest collisions (of as many, the fewest of its own lines crossed), the first free one
// ending the search; squeezed to four fifths where none is free at its width; where every
// place near covers another text, three times as far off.
Best_Place _Place_Near(Placing &p, const Group &g) {
    Best_Place best;
    if (_Within(p, g.box))
        best.fewest = _Collisions(p, g, g.box, &best.own, &best.across);
    bool found = best.fewest == 0 && best.across == 0;
    const bool own_only = best.fewest == 0;
    Placing::Tried &tried_before = _Tried(p, g);
    for (int reach : {1, 3})
        for (double k : {1.0, Squeezed}) {
            if (found || (k < 1 && (g.end - g.first > 1 || best.fewest == 0)) ||
                (reach > 1 && best.fewest < Covers))
                break;
            const std::vector<Step> &around = _Order(g, reach);
            for (size_t j = 0, tried = _Candidates(g, reach, around); j < tried; ++j) {
                const Candidate c = _Candidate(p, g, around, j);
                double b[4];
                _Box_At(p, g, c.dx, c.dy, k, b);
                if (!_Within(p, b) || (reach == 1 && !_Beside(g, b)) ||
                    (own_only && Page_Length(c.dx, c.dy) > Own_Lines_Reach))
                    continue;
                int own_crossed = 0, across = 0;
                // A place is taken only with fewer collisions than the best so far (or as
                // many and fewer of its own lines), or, moving off its own lines, with none.
                // As many as a best crossing none of its own is no better: counted no further.
                const int most = own_only                            ? 0
                                 : best.own == 0 && best.fewest > 0 ? best.fewest - 1
                                                                     : best.fewest;
                const int count =
                    _Collisions_At(p, g, tried_before, c, k, b, &own_crossed, &across, most);
                bool better, free;
                if (own_only) {
                    better = count == 0 && across < best.across && _Clear_Of_Later(p, g, b);
                    free = better && across == 0;
                } else {
                    better =
                        count < best.fewest || (count == best.fewest && own_crossed < best.own);
                    free = count == 0 && own_crossed == 0;
                }
                if (better) {
                    best.fewest = count;
                    best.own = own_crossed;
                    best.across = across;
                    best.least.dx = c.dx;
                    best.least.dy = c.dy;
                    best.least.squeeze = k;
                }
                if (free) {
                    found = true;
                    break;
                }
            }
        }
    return best;
}

// Whether a line of another figure runs through the best place near (one that collides with
// lines or close texts but covers none).
bool _On_Other_Line(Placing &p, const Group &g, const Best_Place &best) {
    if (best.fewest <= 0 || best.fewest >= Covers)
        return false;
    double b[4];
    _Box_At(p, g, best.least.dx, best.least.dy, best.least.squeeze, b);
    return !_Lines_Not_Missing(p.grid, *p.extents, b, Graze, _Shrunk(b, Graze), [&](int n) {
        return _Own(g, n) ||
               !Segment_Crosses_Box(p.lines[size_t(n)], b, Graze);
    });
}

// Where no place beside its line is free of other figures' lines and texts: a free one
// farther along, with a leader back to its figure, reads better than one on another's line
// or by another text (its own lines through it are no reason to go). Where the texts and marks
// near it leave none close by and another figure's line runs through it, a place twice as far
// off that no text after it stands at (it would only push that one off its own), and where
// there is none, three times as far (its leader no longer than Farthest_Leader). A text of no
// figure (a view's note) with a line through it goes to such a place without a leader: it
// names no point. Returns whether it is led; best holds its place, the one near where it
// found none.
bool _Place_Farther(Placing &p, const Group &g, Best_Place *best) {
    if (best->fewest == 0 || best->fewest >= Covers)
        return false;
    const bool on_other_line = _On_Other_Line(p, g, *best);
    const bool own_empty = g.own.empty();
    // Nothing is placed while it tries its places: those tried near are as found there.
    Placing::Tried &tried_before = _Tried(p, g);
    for (int reach : {1, 2, 3}) {
        // The places of a reach are listed only where they are tried.
        if ((reach > 1 && !on_other_line) || (own_empty && reach == 1))
            continue;
        const std::vector<Step> &around = _Order(g, reach);
        for (size_t j = 0, tried = _Candidates(g, reach, around); j < tried; ++j) {
            // Farther off, the places of the nearer reaches were tried already.
            if (_Nearer_Than(around, j, reach))
                continue;
            const Candidate c = _Candidate(p, g, around, j);
            double b[4];
            _Box_At(p, g, c.dx, c.dy, 1, b);
            if (!_Within(p, b) || (!own_empty && _Beside(g, b)) ||
                !_Free_At(p, g, tried_before, c, b, false) ||
                (reach > 1 && !_Clear_Of_Later(p, g, b)))
                continue;
            if (!own_empty && !_Leader_Seen(p, g, b, reach > 2 ? Farthest_Leader : 1e9))
                continue;
            best->least = Label_Place();
            best->least.dx = c.dx;
            best->least.dy = c.dy;
            return !own_empty;
        }
    }
    return false;
}

// Whether the group's place is that of a dimension's number left free of lines and texts
// but by another dimension's line (the next chain's, between two chains), nearer it than its
// own: it reads as that one's number.
bool _Read_As_Other(Placing &p, const Group &g, const Label_Place &place) {
    if (!g.dimension_number)
        return false;
    double b[4];
    _Box_At(p, g, place.dx, place.dy, place.squeeze, b);
    return _By_Other_Line(p, g, b) && _Free_Place(p, g, b, false);
}

// A dimension's number read as another's (_Read_As_Other), placed again: at the nearest place
// free of both where it stands at its own line, else led to it on the shortest leader (at most
// Short_Leader), of the nearest reach that has any; clear of the places first (the placing
// before) found for the texts after it, its leader through none of them, so they stand where
// they stood. Where there is none, place and leader stay as they are.
void _Place_At_Own_Line(Placing &p, const Group &g, const std::vector<Label_Place> &first,
                        Label_Place *place, bool *leader) {
    const std::span<const Label_Place> later(first.begin() + long(g.end), first.end());
    double shortest = 1e9;
    Placing::Tried &tried_before = _Tried(p, g);
    for (int reach : {1, 2, 3}) {
        if (shortest < 1e9)
            break;
        const std::vector<Step> &around = _Order(g, reach);
        for (size_t j = 0, tried = _Candidates(g, reach, around); j < tried; ++j) {
            if (_Nearer_Than(around, j, reach))
                continue;
            const Candidate c = _Candidate(p, g, around, j);
            double at[4];
            _Box_At(p, g, c.dx, c.dy, 1, at);
            const double length = Page_Length(std::clamp(g.figure[0], at[0], at[2]) - g.figure[0],
                                             std::clamp(g.figure[1], at[1], at[3]) - g.figure[1]);
            if (length >= shortest || length > Short_Leader || !_Within(p, at))
                continue;
            if (!_Apart_From_Later(p, g, at, later) ||
                !_Free_At(p, g, tried_before, c, at, true))
                continue;
            const bool by_line = _Beside(g, at) && _To_Figure(p, g, at) <= Off_Figure;
            if (!by_line && !_Leader_Seen(p, g, at, Farthest_Leader, later))
                continue;
            *place = Label_Place();
            place->dx = c.dx;
            place->dy = c.dy;
            *leader = !by_line;
            shortest = by_line ? 0 : length;
            if (by_line)
                break;
        }
    }
}

// Whether a number of a figure its writer set off it (or a dimension's number), left at its
// place farther from its figure's lines than a reader ties it to (a dimension's number set well
// off a short chain, for want of room there), is led back to it: where its leader is seen. A
// section's letter names its mark from beside it.
bool _Led_Back(Placing &p, const Group &g, const Label_Place &place) {
    const Drawing_Label &lead = p.labels[g.first];
    if (g.own.empty() || !(g.off || g.dimension_number) || !_Is_Number(lead))
        return false;
    double at[4] = {g.box[0] + place.dx, g.box[1] + place.dy, g.box[2] + place.dx,
                    g.box[3] + place.dy};
    if (g.end - g.first == 1)
        _Box_Of(lead, p.turns[g.first], place.dx, place.dy, place.squeeze, at);
    const double nearest = _To_Figure(p, g, at);
    return nearest > Off_Figure && nearest < 1e9 && _Leader_Seen(p, g, at);
}

// The leader the group gets at place (as _Put_Group draws it): from the edge of its ink there
// nearest its figure to it.
Drawing_Segment _Leader_At(const Placing &p, const Group &g, const Label_Place &place) {
    const double b[4] = {g.box[0] + place.dx, g.box[1] + place.dy, g.box[2] + place.dx,
                         g.box[3] + place.dy};
    return place.to_line  ? _Leader_To_Line(p, g, b)
           : place.to_own ? _Leader_To_Own(p, g, b)
                          : _Leader_Of(g, b);
}

// What the drawing's reading counts against a place of the group (b: its ink there), by the
// labels placed before it and, placed again, by the places a placing before found for the
// texts after it (later): a line of another figure or another label's leader through its ink,
// a line of its own through its characters (Struck_Weight), its ink over another text's; led
// (on leader), its leader crossing another leader, a mark or a part, leading a number as far
// as another span, or across another dimension's line (Read_Leader); unled, a dimension's
// number farther than Number_Off from its line, another text of a figure among a dimension's
// lines (Among_Dimension_Lines), or a weld's throat farther than Throat_Off from its mark; led
// or not, a number over another span (Over_Other_Span). Where the count reaches most, it may
// stop there: the caller takes no place with so many. seen: the caller takes no place whose
// leader is not seen (_Leader_Seen, no longer than Farthest_Leader): that is asked only where
// the count before what the leader crosses of the lines is short of most, and not seen, the
// count is most.
int _Faults(Placing &p, const Group &g, const double b[4], const Drawing_Segment *leader,
            std::span<const Label_Place> later, int most = std::numeric_limits<int>::max(),
            bool seen = false) {
    bool crossed = false, struck = false;
    _Lines_Not_Missing(p.grid, *p.extents, b, Struck_Ink, _Shrunk(b, -Struck_Ink), [&](int n) {
        const Drawing_Segment &s = p.lines[size_t(n)];
        if (!_Own(g, n))
            crossed = crossed || Segment_Crosses_Box(s, b, -Struck_Ink);
        else
            struck = struck || _Strikes_Text(s, b, g.along, g.number);
        return true;
    });
    crossed = crossed || _On_Placed_Leader(p, b) || _On_Placed_Leader(later, b);
    // Struck, a throat reads as another one ("a|7"): worse than any two of the rest, which
    // leave it hard to read but not misread, so that a place led or crossed clear of it wins.
    int faults = crossed + Struck_Weight * struck;
    // Most texts stand apart from it: told so before their words are compared.
    const std::string &text = p.labels[g.first].text;
    for (size_t k = 0; k < p.places.size(); ++k)
        faults += !p.places[k].twice && !_Apart(b, p.places[k].box, Reader_Gap) &&
                  Boxes_Cover(b, p.places[k].box, p.labels[k].text == text);
    for (size_t k = 0; k < later.size(); ++k)
        faults += !later[k].twice && !_Apart(b, later[k].box, Reader_Gap) &&
                  Boxes_Cover(b, later[k].box, p.labels[g.end + k].text == text);
    for (const Page_Box &t : p.taken)
        faults += Boxes_Cover(b, t.box, false);
    // Counted so far, it reaches most: the rest, that only adds, is not read.
    if (faults >= most)
        return faults;
    if (leader) {
        // What the leader crosses of the lines is read last, the dearest: where the rest
        // reaches most already, it is not read.
        const bool over_leaders = Leader_Crosses_Leaders(*leader, p.places) ||
                                  Leader_Crosses_Leaders(*leader, later);
        // So of the dimensions' lines it runs across, which add to the count.
        if (faults + over_leaders >= most)
            return faults + over_leaders;
        // A number led farther than Number_Leader reads far whatever the leader crosses: where
        // that reaches most, nothing of the lines is read.
        if (g.dimension_number && faults + over_leaders + 1 >= most &&
            Page_Length(leader->x2 - leader->x1, leader->y2 - leader->y1) > Number_Leader)
            return faults + over_leaders + 1;
        if (seen && !_Leader_Seen(p, g, *leader, Farthest_Leader, later))
            return most;
        faults += Leader_Across_Dimensions(*leader, g.own, p.labels[g.first].own, p.lines,
                                           *p.classes, p.grid, &p.near_along);
        if (faults + over_leaders >= most)
            return faults + over_leaders;
        // Crossing, it reaches most: the rest of it is not read.
        const Leader_Reading read =
            Read_Leader(*leader, p.labels[g.first].own, g.dimension_number, p.lines, *p.classes,
                        p.grid, &p.near_along, !over_leaders && faults + 1 >= most, *g.dimension);
        faults += read.crossing || over_leaders;
        faults += read.far;
        if (g.dimension_number && faults < most)
            faults += Led_Among_Numbers(p.labels, *p.dimension_lines, p.places, g.first, b,
                                        true, p.lines);
    } else {
        // Unled, a dimension's number far from its line or over another span, or another
        // text of a figure among a dimension's lines, reads as no figure's or another's.
        // Each read only where the count is short of most still.
        const Drawing_Label &lead = p.labels[g.first];
        if (g.dimension_number) {
            faults += _To_Figure(p, g, b) > Number_Off;
            if (faults < most)
                faults += Over_Other_Span(lead, *g.dimension, g.own, p.lines, *p.classes, p.grid,
                                          &p.near_along, b);
            if (faults < most)
                faults += Led_Among_Numbers(p.labels, *p.dimension_lines, p.places, g.first, b,
                                            false, p.lines);
        } else {
            faults += Among_Dimension_Lines(lead, g.own, p.lines, *p.classes, p.grid,
                                            &p.near_along, b);
            if (faults < most)
                faults += Is_Throat(lead) && _To_Figure(p, g, b) > Throat_Off;
        }
    }
    return faults;
}

// Whether a line of the group's own runs through its characters at the place b (its weld
// mark's symbol through a throat's digit, as _Faults counts it).
bool _Struck_By_Own(Placing &p, const Group &g, const double b[4]) {
    bool struck = false;
    _Lines_Not_Missing(p.grid, *p.extents, b, Struck_Ink, _Shrunk(b, -Struck_Ink), [&](int n) {
        struck = _Own(g, n) && _Strikes_Text(p.lines[size_t(n)], b, g.along, g.number);
        return !struck;
    });
    return struck;
}

// A place of the group that reads where the reading would count something against the one
// found (_Faults: its leader over another leader, a weld mark or a plate, a number led over
// other spans or left off its line unled because its leader would not be seen, its own mark
// through it): of the nearest reach that has one, the nearest place clear of lines and texts
// (and of the other dimensions' lines it would be read by) where it stands by its figure, or
// led to it on a leader that is seen (_Leader_Seen), no longer than Farthest_Leader, and that
// reads; clear of the places later (a placing before found them for the texts after it), or,
// without them, beyond the near reach, of where the texts after it stand at their points.
// Where none reads, a dimension's number (a short span's, set off it) led instead to its
// dimension line from the first of those places where that leader runs on along the line and
// reads (the line drawn on to the number beyond the span's end), else set unled by its line
// condensed to four fifths of its width where that reads (between the extension lines of a
// span too short for it); another text of a figure (a weld's throat whose mark's point lies
// past another mark or a part) led instead to the nearest point of its figure from the first
// of them where that leader reads; else the one the reading counts the fewest faults
// against, where that is fewer than against the place found; else place and leader stay as
// they are. Where the place found is struck by a line of its own and none of those is better,
// the places beyond the near reach where a text after it stands at its point are tried too.
// A text of no figure has no figure to be led to, and stays.
void _Place_Readable(Placing &p, const Group &g, std::span<const Label_Place> later,
                     Label_Place *place, bool *leader) {
    if (g.own.empty())
        return;
    double at[4];
    _Box_At(p, g, place->dx, place->dy, place->squeeze, at);
    const Drawing_Segment now = _Leader_At(p, g, *place);
    int fewest = _Faults(p, g, at, *leader ? &now : nullptr, later);
    // The places clear of lines and texts, in the order tried: where none reads led to its
    // figure, a number's places led to its line are taken from these.
    std::vector<std::array<double, 2>> &clear_places = p.clear_places;
    clear_places.clear();
    // The clear places beyond the near reach where a text after it stands at its point.
    std::vector<std::array<double, 2>> &at_later = p.at_later;
    at_later.clear();
    // A clear place tried (b: its ink there): taken where the reading counts fewer faults
    // against it; whether none is left to count.
    auto try_place = [&](double dx, double dy, const double b[4]) {
        const bool led = !_Beside(g, b) || _To_Figure(p, g, b) > Off_Figure;
        if (led)
            clear_places.push_back({dx, dy});
        // Led, it is taken only where its leader is seen: asked as its faults are counted.
        const Drawing_Segment to_figure = _Leader_Of(g, b);
        const int faults = _Faults(p, g, b, led ? &to_figure : nullptr, later, fewest, true);
        if (faults >= fewest)
            return false;
        fewest = faults;
        *place = Label_Place();
        place->dx = dx;
        place->dy = dy;
        *leader = led;
        return fewest == 0;
    };
    // Nothing is placed while it tries its places: those tried near are as found there.
    Placing::Tried &tried_before = _Tried(p, g);
    for (int reach : {1, 2, 3}) {
        if (fewest == 0)
            return;
        const std::vector<Step> &around = _Order(g, reach);
        for (size_t j = 0, tried = _Candidates(g, reach, around); j < tried; ++j) {
            if (_Nearer_Than(around, j, reach))
                continue;
            const Candidate c = _Candidate(p, g, around, j);
            double b[4];
            _Box_At(p, g, c.dx, c.dy, 1, b);
            if (!_Within(p, b) || !_Clear_At(p, g, tried_before, c, 1, b))
                continue;
            if (!_Apart_From_Later(p, g, b, later))
                continue;
            if (later.empty() && reach > 1 && !_Clear_Of_Later(p, g, b)) {
                if (fewest >= Struck_Weight && !_By_Other_Line(p, g, b))
                    at_later.push_back({c.dx, c.dy});
                continue;
            }
            if (_By_Other_Line(p, g, b))
                continue;
            if (try_place(c.dx, c.dy, b))
                return;
        }
    }
    // Struck by its own mark still, it reads as another text ("a|4"): a place where a text
    // after it stands at its point is taken then (that one moves instead, and may find room).
    if (fewest >= Struck_Weight) {
        _Box_At(p, g, place->dx, place->dy, place->squeeze, at);
        if (_Struck_By_Own(p, g, at))
            for (const std::array<double, 2> &c : at_later) {
                double b[4];
                _Box_At(p, g, c[0], c[1], 1, b);
                if (try_place(c[0], c[1], b))
                    return;
            }
    }
    // With no place to be led to its figure's point from, a text of a figure is led instead,
    // from the first of those places where that leader reads: a short span's number to its
    // dimension line, the line drawn on to it; another text (a weld's throat) to the nearest
    // point of its figure, set by its mark on the side clear of other marks and parts.
    for (const std::array<double, 2> &c : clear_places) {
        double b[4];
        _Box_At(p, g, c[0], c[1], 1, b);
        bool along = true;
        const Drawing_Segment instead =
            g.dimension_number ? _Leader_To_Line(p, g, b, &along) : _Leader_To_Own(p, g, b);
        if (!along || !_Leader_Seen(p, g, instead, Farthest_Leader, later) ||
            _Faults(p, g, b, &instead, later, 1) != 0)
            continue;
        *place = Label_Place();
        place->dx = c[0];
        place->dy = c[1];
        place->to_line = g.dimension_number;
        place->to_own = !g.dimension_number;
        *leader = true;
        return;
    }
    // Where none reads at its width, nor led along its line, a number set condensed to four
    // fifths by its line, unled, where that reads (between its short span's extension lines,
    // which it does not fit at its width).
    if (!g.dimension_number || g.end - g.first > 1)
        return;
    const std::vector<Step> &around = _Order(g, 1);
    for (size_t j = 0, tried = _Candidates(g, 1, around); j < tried; ++j) {
        const Candidate c = _Candidate(p, g, around, j);
        double b[4];
        _Box_At(p, g, c.dx, c.dy, Squeezed, b);
        if (!_Within(p, b) || !_Beside(g, b) || _To_Figure(p, g, b) > Off_Figure ||
            !_Clear_At(p, g, tried_before, c, Squeezed, b))
            continue;
        if (!_Apart_From_Later(p, g, b, later) || _By_Other_Line(p, g, b) ||
            _Faults(p, g, b, nullptr, later, 1) != 0)
            continue;
        *place = Label_Place();
        place->dx = c.dx;
        place->dy = c.dy;
        place->squeeze = Squeezed;
        *leader = false;
        return;
    }
}

// The group's labels placed at place: each its ink there, the first its leader where led.
void _Put_Group(Placing &p, const Group &g, const Label_Place &place, bool leader) {
    for (size_t k = g.first; k < g.end; ++k) {
        Label_Place q = place;
        q.group = int(g.first);
        _Box_Of(p.labels[k], place.dx, place.dy, place.squeeze, q.box);
        q.twice = std::count(g.twice.begin(), g.twice.end(), k) > 0;
        if (leader && k == g.first) {
            const Drawing_Segment l = _Leader_At(p, g, place);
            q.leader = true;
            q.leader_from[0] = l.x1;
            q.leader_from[1] = l.y1;
            q.leader_to[0] = l.x2;
            q.leader_to[1] = l.y2;
        }
        p.places.push_back(q);
    }
}

// Whether a place of a caption is free: no label placed or set there by another drawing comes
// within a character of it, and no line runs through it, nor a leader of the labels placed.
bool _Caption_Free(Placing &p, const Group &g, const double b[4]) {
    for (size_t k = 0; k < p.places.size(); ++k) {
        const Label_Place &q = p.places[k];
        if (!_Apart(b, q.box,
                    std::max({Reader_Gap, Clearance, g.character, p.labels[k].character})))
            return false;
        const Drawing_Segment leader{q.leader_from[0], q.leader_from[1], q.leader_to[0],
                                     q.leader_to[1]};
        if (q.leader && Segment_Crosses_Box(leader, b, -Struck_Ink))
            return false;
    }
    return _Clear_Of_Taken_And_Lines(p, g, b);
}

// How many places a caption tries downwards, half its height apart.
const int Caption_Steps = 64;

// The place of a caption (the drawing's scale line), placed after every other label of its
// drawing, which it moves not: at its point where none of them reaches below its top, else
// straight under the lowest of them (below it, a label reads as no part of its drawing); from
// there down, the first place free (_Caption_Free), and where there is none, the first. It
// may stand below the drawing's space: the block then reaches down to it.
Label_Place _Place_Caption(Placing &p, const Group &g) {
    Label_Place place;
    for (const Label_Place &q : p.places)
        place.dy = std::max(place.dy, q.box[3] - g.box[1]);
    for (int n = 0; n < Caption_Steps; ++n) {
        const double dy = place.dy + n * g.cross_step;
        double b[4];
        _Box_At(p, g, 0, dy, 1, b);
        if (_Caption_Free(p, g, b)) {
            place.dy = dy;
            break;
        }
    }
    return place;
}

// The group's place by the texts placed before it: near its point, else farther
// (_Place_Near, _Place_Farther); *leader whether it is led back to its figure.
Label_Place _Place_Group(Placing &p, const Group &g, bool *leader) {
    Best_Place best = _Place_Near(p, g);
    *leader = _Place_Farther(p, g, &best);
    return best.least;
}

// The first placing: each group in its order by those before it, the places from the first;
// each one's first label in flagged where it is a dimension's number read as another's. Told
// placed after each group, it stops where that says so.
std::vector<Label_Place> _Place_First(Placing &p, const Labels_Placed &placed,
                                      std::vector<char> *flagged) {
    p.dimension_side.assign(p.lines.size(), 0);
    for (size_t k = 0; k < p.labels.size(); ++k)
        _Mark_Dimension_Side(&p, k, p.at_point[k].box);
    p.places.clear();
    ++p.places_made;
    p.places.reserve(p.labels.size());
    for (size_t i = 0; i < p.labels.size();) {
        Group g = _Group_At(p, i);
        _Measure_Group(p, &g);
        bool leader = false;
        Label_Place place = _Place_Group(p, g, &leader);
        const bool read_as_other = _Read_As_Other(p, g, place);
        if (!leader)
            leader = _Led_Back(p, g, place);
        const Label_Place found = place;
        _Place_Readable(p, g, {}, &place, &leader);
        // Moved so, it stands by no other dimension's line.
        if (read_as_other && place.dx == found.dx && place.dy == found.dy)
            (*flagged)[i] = 1;
        _Put_Group(p, g, place, leader);
        // A caller told of it now learns that this place is not its last.
        if ((*flagged)[i])
            for (size_t k = g.first; k < g.end; ++k)
                p.places[k].placed_again = true;
        i = g.end;
        if (placed && !placed(p.places))
            break;
    }
    return std::move(p.places);
}

// The second placing, after a whole first one that flagged numbers read as another
// dimension's: the dimensions' lines' sides where the first placed their numbers, every other
// group at its first place, each flagged one placed again as the first placed it, and where
// it is still read as another's, at its own line or led to it (_Place_At_Own_Line).
std::vector<Label_Place> _Place_Flagged_Again(Placing &p, const std::vector<Label_Place> &first,
                                              const std::vector<char> &flagged) {
    p.dimension_side.assign(p.lines.size(), 0);
    for (size_t k = 0; k < p.labels.size(); ++k)
        _Mark_Dimension_Side(&p, k, first[k].box);
    p.places.clear();
    ++p.places_made;
    p.places.reserve(p.labels.size());
    for (size_t i = 0; i < p.labels.size();) {
        Group g = _Group_At(p, i);
        if (!flagged[i]) {
            p.places.insert(p.places.end(), first.begin() + long(i), first.begin() + long(g.end));
            i = g.end;
            continue;
        }
        _Measure_Group(p, &g);
        bool leader = false;
        Label_Place place = _Place_Group(p, g, &leader);
        if (_Read_As_Other(p, g, place))
            _Place_At_Own_Line(p, g, first, &place, &leader);
        if (!leader)
            leader = _Led_Back(p, g, place);
        _Place_Readable(p, g, std::span(first).subspan(g.end), &place, &leader);
        _Put_Group(p, g, place, leader);
        i = g.end;
    }
    return std::move(p.places);
}

} // namespace

std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const std::vector<Drawing_Segment> &lines,
                                              const std::vector<char> &solid,
                                              Segment_Grid &grid, const double clip[4],
                                              const std::vector<Page_Box> &taken,
                                              const Labels_Placed &placed,
                                              const Block_Read_Before &before) {
    // A caption is text about the drawing, not a label in it: the others are placed as in
    // its drawing without it (as the drawing was read when its scale was decided), and it
    // after them, where it moves none.
    if (!labels.empty() && labels.back().caption) {
        const std::vector<Drawing_Label> others(labels.begin(), labels.end() - 1);
        std::vector<Label_Place> places =
            Place_Drawing_Labels(others, lines, solid, grid, clip, taken, placed, before);
        if (places.size() < others.size())
            return places;
        Placing p{labels, lines, solid, grid, clip, taken};
        _Read_Block(&p, before);
        p.places = std::move(places);
        ++p.places_made;
        Group g = _Group_At(p, labels.size() - 1);
        _Measure_Group(p, &g);
        _Put_Group(p, g, _Place_Caption(p, g), false);
        return std::move(p.places);
    }
    Placing p{labels, lines, solid, grid, clip, taken};
    _Read_Block(&p, before);
    std::vector<char> flagged(labels.size(), 0);
    std::vector<Label_Place> places = _Place_First(p, placed, &flagged);
    // Placed again only where the whole was placed: stopped, the places so far are the answer.
    if (places.size() == labels.size() &&
        std::find(flagged.begin(), flagged.end(), 1) != flagged.end())
        places = _Place_Flagged_Again(p, places, flagged);
    return places;
}

bool Box_Outside(const double box[4], const double space[4]) {
    // A hundredth of a millimetre for the rounding of the boxes.
    const double e = 1e-3;
    return box[0] < space[0] - e || box[1] < space[1] - e || box[2] > space[2] + e ||
           box[3] > space[3] + e;
}

bool Boxes_Cover(const double a[4], const double b[4], bool same_words) {
    const bool twice = same_words && std::fabs(a[0] - b[0]) < 0.02 && std::fabs(a[1] - b[1]) < 0.02;
    return !twice && !_Apart(a, b, Reader_Gap);
}

int Labels_Outside(const Painted_Drawing &drawing) {
    int outside = 0;
    for (const Painted_Label &l : drawing.labels) {
        double space[4] = {drawing.space[0], drawing.space[1], drawing.space[2],
                           drawing.space[3]};
        // The caption, text about the drawing, may stand below it and reach beyond its right
        // (within the text, where the layout keeps it).
        if (l.caption) {
            space[2] = std::max(space[2], l.box[2]);
            space[3] = std::max(space[3], l.box[3]);
        }
        outside += Box_Outside(l.box, space);
    }
    return outside;
}

int Labels_Covering(const Painted_Drawing &drawing) {
    const std::vector<Painted_Label> &labels = drawing.labels;
    int pairs = 0;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const bool one = labels[i].group >= 0 && labels[i].group == labels[j].group;
            if (!one && Boxes_Cover(labels[i].box, labels[j].box, labels[i].text == labels[j].text))
                ++pairs;
        }
    return pairs;
}

} // namespace oli_layout
