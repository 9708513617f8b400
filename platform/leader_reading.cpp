// How a leader and a dimension's number read among a block's lines: where a leader crosses
// lines and whose they are, and whether a number stands over another span or a text among
// another dimension's lines.
#include "leader_reading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing_labels_internal.h"

namespace oli_layout {

namespace {

// A line meeting a leader nearer than this (cm) to one of its ends meets it there, and does
// not cross it: the leader ends on its figure, which other lines may reach, and begins at
// its text's ink, which no line comes that near unless it runs through the text.
const double Leader_End = 0.03;
// A point nearer a line than this (cm) is on it.
const double On_Line = 0.005;
// Lines a leader crosses nearer each other than this (cm) are seen as one line (a flange's
// two faces at a coarse scale, two spans' extension lines a flange's thickness apart); a line
// no longer than this is a dimension's end mark (its dot, drawn of short lines all round),
// not an extension line.
const double Lines_Apart = 0.1;
const double Mark_Size = 0.1;
// A dimension's number led across one extension line of another span, on a leader no longer
// than a number may stand off its line unled, stands by the next span but reads as its own:
// the short leader takes the eye over the line to it.
const double Short_Reach = Number_Off;

// At how many places a leader crosses lines, given where along it it crosses them (sorted
// here): those nearer each other than Lines_Apart are seen as one.
int _Places_Crossed(std::vector<double> *at) {
    std::sort(at->begin(), at->end());
    int places = 0;
    for (size_t e = 0; e < at->size(); ++e)
        places += e == 0 || (*at)[e] - (*at)[e - 1] > Lines_Apart;
    return places;
}

} // namespace

bool Segments_Cross(const Drawing_Segment &a, const Drawing_Segment &b) {
    auto side = [](const Drawing_Segment &s, double x, double y) {
        return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
    };
    const double a1 = side(a, b.x1, b.y1), a2 = side(a, b.x2, b.y2);
    const double b1 = side(b, a.x1, a.y1), b2 = side(b, a.x2, a.y2);
    return ((a1 < 0 && a2 > 0) || (a1 > 0 && a2 < 0)) && ((b1 < 0 && b2 > 0) || (b1 > 0 && b2 < 0));
}

namespace {

// A leader's run and length, taken once for the lines along it.
struct Crossing_Terms {
    double x1, y1, ax, ay, length;
};
Crossing_Terms _Crossing_Terms(const Drawing_Segment &leader) {
    const double ax = leader.x2 - leader.x1, ay = leader.y2 - leader.y1;
    return {leader.x1, leader.y1, ax, ay, Page_Length(ax, ay)};
}

// Leader_Crossed_At of the leader the terms are of.
inline double _Crossed_At(const Crossing_Terms &c, const Drawing_Segment &s) {
    const double bx = s.x2 - s.x1, by = s.y2 - s.y1;
    const double d = c.ax * by - c.ay * bx;
    if (std::fabs(d) < 1e-12 || c.length < 1e-9)
        return -1;
    const double cx = s.x1 - c.x1, cy = s.y1 - c.y1;
    const double t = (cx * by - cy * bx) / d, u = (cx * c.ay - cy * c.ax) / d;
    if (u <= 1e-9 || u >= 1 - 1e-9 || t * c.length <= Leader_End ||
        (1 - t) * c.length <= Leader_End)
        return -1;
    return t * c.length;
}

// Whether the point lies within On_Line of the line.
inline bool _On_Line(double x, double y, const Drawing_Segment &o) {
    const double ox = o.x2 - o.x1, oy = o.y2 - o.y1, length2 = ox * ox + oy * oy;
    const double t =
        length2 > 0 ? std::clamp(((x - o.x1) * ox + (y - o.y1) * oy) / length2, 0.0, 1.0) : 0;
    return Page_Length(x - o.x1 - t * ox, y - o.y1 - t * oy) < On_Line;
}

} // namespace

double Leader_Crossed_At(const Drawing_Segment &leader, const Drawing_Segment &s) {
    return _Crossed_At(_Crossing_Terms(leader), s);
}

bool Point_On_Lines(double x, double y, std::span<const int> lines_of,
                    const std::vector<Drawing_Segment> &lines) {
    // A figure's lines are many and most are far from the point: a line whose extent it stands
    // twice On_Line beside is told off it without its foot. With the point and the line within
    // Off_Extent of the origin, the foot's rounding is some 1e-9 cm, far below the margin's
    // On_Line.
    const bool bounded = std::fabs(x) <= Off_Extent && std::fabs(y) <= Off_Extent;
    const double margin = 2 * On_Line;
    for (int n : lines_of) {
        if (n < 0 || size_t(n) >= lines.size())
            continue;
        const Drawing_Segment &o = lines[size_t(n)];
        if (bounded &&
            ((x < o.x1 - margin && x < o.x2 - margin) || (x > o.x1 + margin && x > o.x2 + margin) ||
             (y < o.y1 - margin && y < o.y2 - margin) ||
             (y > o.y1 + margin && y > o.y2 + margin)) &&
            std::fabs(o.x1) <= Off_Extent && std::fabs(o.y1) <= Off_Extent &&
            std::fabs(o.x2) <= Off_Extent && std::fabs(o.y2) <= Off_Extent)
            continue;
        if (_On_Line(x, y, o))
            return true;
    }
    return false;
}

Leader_Reading Read_Leader(const Drawing_Segment &leader, const std::vector<int> &own, bool number,
                           const std::vector<Drawing_Segment> &lines,
                           const Drawing_Line_Classes &classes, Segment_Grid &grid,
                           std::vector<int> *near, bool crossing_ends,
                           std::span<const int> dimension) {
    Leader_Reading read;
    const double length = Page_Length(leader.x2 - leader.x1, leader.y2 - leader.y1);
    const double span[4] = {std::min(leader.x1, leader.x2), std::min(leader.y1, leader.y2),
                            std::max(leader.x1, leader.x2), std::max(leader.y1, leader.y2)};
    // A figure's own lines may be hundreds (a view's): where the leader crosses a line, only
    // those by the leader can hold the crossing, and they are sought once, at the first. A
    // point on the leader stands within its span (rounding aside, some 1e-9 cm within
    // Off_Extent of the origin), and on a line, within On_Line of that line's extent; a line
    // beyond reason is kept. Whether the crossed line is one of its own is asked of all of them.
    bool own_sought = false, own_rising = false;
    std::vector<int> own_by;
    auto own_lines_by = [&]() -> const std::vector<int> & {
        if (own_sought)
            return own_by;
        own_sought = true;
        own_rising = std::is_sorted(own.begin(), own.end());
        const double margin = 2 * On_Line;
        const bool bounded = std::fabs(span[0]) <= Off_Extent && std::fabs(span[1]) <= Off_Extent &&
                             std::fabs(span[2]) <= Off_Extent && std::fabs(span[3]) <= Off_Extent;
        // The grid's extents of the lines tell it alike (one beyond reason takes the plane).
        if (grid.extents.size() == lines.size() && Off_Extent == Far_Line) {
            const Line_Extent *e = grid.extents.data();
            for (int n : own) {
                if (n < 0 || size_t(n) >= lines.size())
                    continue;
                const Line_Extent &x = e[n];
                if (!(bounded && (x.right < span[0] - margin || x.left > span[2] + margin ||
                                  x.bottom < span[1] - margin || x.top > span[3] + margin)))
                    own_by.push_back(n);
            }
            return own_by;
        }
        for (int n : own) {
            if (n < 0 || size_t(n) >= lines.size())
                continue;
            const Drawing_Segment &o = lines[size_t(n)];
            const bool apart = bounded && std::fabs(o.x1) <= Off_Extent &&
                               std::fabs(o.y1) <= Off_Extent && std::fabs(o.x2) <= Off_Extent &&
                               std::fabs(o.y2) <= Off_Extent &&
                               (std::max(o.x1, o.x2) < span[0] - margin ||
                                std::min(o.x1, o.x2) > span[2] + margin ||
                                std::max(o.y1, o.y2) < span[1] - margin ||
                                std::min(o.y1, o.y2) > span[3] + margin);
            if (!apart)
                own_by.push_back(n);
        }
        return own_by;
    };
    // Point_On_Lines of its own lines by it: where the grid's extents tell those (as they
    // tell the lines by it), a line twice On_Line beside the point by its extent is told off
    // it alike (one beyond reason takes the plane, and is not).
    const bool by_extents = grid.extents.size() == lines.size() && Off_Extent == Far_Line;
    auto on_own_line = [&](double x, double y) {
        const std::vector<int> &by = own_lines_by();
        if (!by_extents)
            return Point_On_Lines(x, y, by, lines);
        const bool bounded = std::fabs(x) <= Off_Extent && std::fabs(y) <= Off_Extent;
        const double margin = 2 * On_Line;
        const Line_Extent *e = grid.extents.data();
        for (int n : by) {
            const Line_Extent &o = e[n];
            if (bounded && (x < o.left - margin || x > o.right + margin || y < o.top - margin ||
                            y > o.bottom + margin))
                continue;
            if (_On_Line(x, y, lines[size_t(n)]))
                return true;
        }
        return false;
    };
    auto is_own = [&](int n) {
        own_lines_by();
        return own_rising ? std::binary_search(own.begin(), own.end(), n)
                          : std::find(own.begin(), own.end(), n) != own.end();
    };
    // Where it crosses other spans' extension lines, and drawn lines of no label. A line that
    // crosses it passes through the cells along it.
    std::vector<double> extension, outline;
    const Crossing_Terms terms = _Crossing_Terms(leader);
    _Lines_By_Segment(grid, leader, 0, near, [&](int n) {
        if (size_t(n) >= classes.owner.size())
            return true;
        // Most lines near it do not cross it: that is told first, the cheapest. Then whether
        // the line would count at all, before whether it is crossed on one of its own.
        const Drawing_Segment &s = lines[size_t(n)];
        const double at = _Crossed_At(terms, s);
        if (at < 0)
            return true;
        const char owner = classes.owner[size_t(n)];
        const bool counts =
            owner == Of_Other_Figure ? classes.solid[size_t(n)] != Not_Solid && !read.crossing
            : owner == Of_No_Label   ? classes.solid[size_t(n)] == Drawn_Solid
            : owner == Of_Dimension  ? number && !classes.dimension_line[size_t(n)] &&
                                          Page_Length(s.x2 - s.x1, s.y2 - s.y1) > Mark_Size
                                     : false;
        if (!counts)
            return true;
        const double x = leader.x1 + (leader.x2 - leader.x1) * at / length,
                     y = leader.y1 + (leader.y2 - leader.y1) * at / length;
        if (is_own(n)) {
            // A chain is one figure: its other spans' extension lines are the number's own
            // lines too, but only those that meet its dimension line bound its span.
            if (owner != Of_Dimension || dimension.empty() || classes.dimension_line[size_t(n)])
                return true;
            for (int d : dimension) {
                if (d < 0 || size_t(d) >= lines.size())
                    continue;
                const Drawing_Segment &e = lines[size_t(d)];
                const std::span<const int> on_d(&d, 1), on_n(&n, 1);
                if (Segments_Cross(s, e) || Point_On_Lines(s.x1, s.y1, on_d, lines) ||
                    Point_On_Lines(s.x2, s.y2, on_d, lines) ||
                    Point_On_Lines(e.x1, e.y1, on_n, lines) ||
                    Point_On_Lines(e.x2, e.y2, on_n, lines))
                    return true;
            }
            if (Point_On_Lines(x, y, dimension, lines))
                return true;
            extension.push_back(at);
            return true;
        }
        if (on_own_line(x, y))
            return true;
        if (owner == Of_Other_Figure) {
            read.crossing = true;
            return !crossing_ends;
        }
        (owner == Of_No_Label ? outline : extension).push_back(at);
        return true;
    });
    read.crossing = read.crossing || _Places_Crossed(&outline) > 1;
    const int places_crossed = _Places_Crossed(&extension);
    read.far = number && (places_crossed > 1 || (places_crossed == 1 && length > Short_Reach) ||
                          length > Number_Leader);
    return read;
}

bool Leader_Crosses_Leaders(const Drawing_Segment &leader, std::span<const Label_Place> places) {
    const Crossing_Terms terms = _Crossing_Terms(leader);
    for (const Label_Place &q : places)
        if (!q.twice && q.leader &&
            _Crossed_At(terms, {q.leader_from[0], q.leader_from[1], q.leader_to[0],
                                q.leader_to[1]}) >= 0)
            return true;
    return false;
}

bool Leader_Across_Dimensions(const Drawing_Segment &leader, std::span<const int> group,
                              const std::vector<int> &own,
                              const std::vector<Drawing_Segment> &lines,
                              const Drawing_Line_Classes &classes, Segment_Grid &grid,
                              std::vector<int> *near) {
    const double length = Page_Length(leader.x2 - leader.x1, leader.y2 - leader.y1);
    // A line that crosses it passes through the cells along it.
    return !_Lines_By_Segment(grid, leader, 0, near, [&](int n) {
        if (size_t(n) >= classes.dimension_line.size() || !classes.dimension_line[size_t(n)] ||
            std::binary_search(group.begin(), group.end(), n) ||
            !Segments_Cross(leader, lines[size_t(n)]))
            return true;
        const double at = Leader_Crossed_At(leader, lines[size_t(n)]);
        return !(at < 0 || !Point_On_Lines(leader.x1 + (leader.x2 - leader.x1) * at / length,
                                           leader.y1 + (leader.y2 - leader.y1) * at / length, own,
                                           lines));
    });
}

namespace {

// Whether the middle of box stands across from the line, its foot a character of the label
// or more inside the line's ends (beyond: -character) or between them (beyond 0).
bool _Across_From(const Drawing_Segment &s, const double box[4], double beyond) {
    const double length = Page_Length(s.x2 - s.x1, s.y2 - s.y1);
    if (length <= 0)
        return false;
    double t = 0;
    _Distance(s, 0.5 * (box[0] + box[2]), 0.5 * (box[1] + box[3]), nullptr, nullptr, &t);
    return t * length >= -beyond && (t - 1) * length <= beyond;
}

// Whether a number (its dimension lines dimension) at box stands over the span of line s: across
// from it, within Number_Off, along its baseline, and not across from its own lines.
bool _Over_Span(const Drawing_Label &label, const std::vector<int> &dimension, const double box[4],
                const Drawing_Segment &s, const std::vector<Drawing_Segment> &lines) {
    if (dimension.empty() || !_Runs_Along(_Turn_Of(label), s) ||
        !_Across_From(s, box, -label.character) || Distance_To_Box(s, box) > Number_Off)
        return false;
    for (int n : dimension)
        if (n >= 0 && size_t(n) < lines.size() && _Across_From(lines[size_t(n)], box, 0))
            return false;
    return true;
}

} // namespace

bool Over_Other_Span(const Drawing_Label &label, const std::vector<int> &dimension,
                     const std::vector<int> &own, const std::vector<Drawing_Segment> &lines,
                     const Drawing_Line_Classes &classes, Segment_Grid &grid,
                     std::vector<int> * /*near*/, const double box[4]) {
    if (dimension.empty())
        return false;
    // Of the lines near, only dimension lines count: the others are passed by their class.
    const std::vector<char> &dimension_line = classes.dimension_line;
    return !_Lines_Near(
        grid, box, Number_Off,
        [&](int n) { return size_t(n) < dimension_line.size() && dimension_line[size_t(n)]; },
        [&](int n) {
            return std::binary_search(own.begin(), own.end(), n) ||
                   !_Over_Span(label, dimension, box, lines[size_t(n)], lines);
        });
}

bool Led_Among_Numbers(const std::vector<Drawing_Label> &labels,
                       const std::vector<std::vector<int>> &dimension,
                       std::span<const Label_Place> placed, size_t k, const double box[4],
                       bool led, const std::vector<Drawing_Segment> &lines) {
    if (k >= labels.size() || k >= dimension.size() || dimension[k].empty())
        return false;
    for (size_t m = 0; m < placed.size() && m < labels.size() && m < dimension.size(); ++m) {
        const Label_Place &q = placed[m];
        if (q.twice || dimension[m].empty() ||
            _Apart(box, q.box, std::max(labels[k].character, labels[m].character)))
            continue;
        for (int n : dimension[m])
            if (led && n >= 0 && size_t(n) < lines.size() &&
                _Over_Span(labels[k], dimension[k], box, lines[size_t(n)], lines))
                return true;
        for (int n : dimension[k])
            if (q.leader && n >= 0 && size_t(n) < lines.size() &&
                _Over_Span(labels[m], dimension[m], q.box, lines[size_t(n)], lines))
                return true;
    }
    return false;
}

bool Among_Dimension_Lines(const Drawing_Label &label, const std::vector<int> &own,
                           const std::vector<Drawing_Segment> &lines,
                           const Drawing_Line_Classes &classes, Segment_Grid &grid,
                           std::vector<int> * /*near*/, const double box[4]) {
    if (own.empty())
        return false;
    // Of the lines near, only a dimension's count: the others are passed by their owner.
    const std::vector<char> &owner = classes.owner;
    double to_dimension = 1e9;
    _Lines_Near(
        grid, box, label.character,
        [&](int n) { return size_t(n) < owner.size() && owner[size_t(n)] == Of_Dimension; },
        [&](int n) {
            if (!std::binary_search(own.begin(), own.end(), n))
                to_dimension = std::min(to_dimension, Distance_To_Box(lines[size_t(n)], box));
            return true;
        });
    return to_dimension < label.character && to_dimension < _Nearest(own, lines, box);
}

} // namespace oli_layout
