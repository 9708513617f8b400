// What the modules of the labels (their reading, the lines' grid, a leader's reading and the
// placer) share and their callers do not see: a label's turn and ink, the measures between
// texts and lines, and the walks over the grid's cells. Asked for every place a label tries:
// inline.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "drawing_labels.h"

namespace oli_layout {

// The cosine and sine of a label's angle.
struct Turn {
    double c = 1, s = 0;
};

inline Turn _Turn_Of(const Drawing_Label &l) {
    const double a = l.angle * M_PI / 180;
    return {std::cos(a), std::sin(a)};
}

// The box on the page of a label's ink, moved by (mx, my), squeezed by k; turn: its angle's.
inline void _Box_Of(const Drawing_Label &l, const Turn &turn, double mx, double my, double k,
                    double b[4]) {
    const double c = turn.c, s = turn.s;
    // A corner's x is (x + u c) - w s, its y (y + u s) + w c, each rounded step rising with
    // what is added and falling with what is taken away: the least and the most of the
    // corners are those of the least and most terms, found without all four corners. Where
    // that leaves a side beyond 1e9 (or not a number), the corners are taken one by one.
    {
        const double x = l.x + mx, y = l.y + my;
        const double uc1 = l.x1 * k * c, uc2 = l.x2 * k * c, us1 = l.x1 * k * s,
                     us2 = l.x2 * k * s;
        const double ws1 = l.y1 * s, ws2 = l.y2 * s, wc1 = l.y1 * c, wc2 = l.y2 * c;
        b[0] = x + std::min(uc1, uc2) - std::max(ws1, ws2);
        b[2] = x + std::max(uc1, uc2) - std::min(ws1, ws2);
        b[1] = y + std::min(us1, us2) + std::min(wc1, wc2);
        b[3] = y + std::max(us1, us2) + std::max(wc1, wc2);
        if (b[0] <= 1e9 && b[1] <= 1e9 && b[2] >= -1e9 && b[3] >= -1e9)
            return;
    }
    b[0] = b[1] = 1e9;
    b[2] = b[3] = -1e9;
    for (double u : {l.x1 * k, l.x2 * k})
        for (double w : {l.y1, l.y2}) {
            double px = l.x + mx + u * c - w * s, py = l.y + my + u * s + w * c;
            b[0] = std::min(b[0], px);
            b[1] = std::min(b[1], py);
            b[2] = std::max(b[2], px);
            b[3] = std::max(b[3], py);
        }
}

inline void _Box_Of(const Drawing_Label &l, double mx, double my, double k, double b[4]) {
    _Box_Of(l, _Turn_Of(l), mx, my, k, b);
}

// Ink closer than this belongs to one text (a dimension's number and its raised decimal).
const double Clearance = 0.03;

inline bool _Apart(const double a[4], const double b[4], double gap = Clearance) {
    return a[2] + gap <= b[0] || b[2] + gap <= a[0] || a[3] + gap <= b[1] || b[3] + gap <= a[1];
}

// Its writer sets a dimension's number at most this far (cm) from its dimension's line (a short
// span's, staggered off it); a line of its own along it farther off is another of its figure.
const double Dimension_Reach = 1.0;

// A line at more than 20 degrees to a text's baseline runs across it.
const double Across = 0.34;

// Within this of the page's origin (cm), where a point's rounding is some 1e-9 cm, a point
// beside a line's extent by a margin is told off it by the extent alone, its foot untaken.
const double Off_Extent = 1e6;

inline double _Distance(const Drawing_Segment &s, double x, double y, double *fx = nullptr,
                        double *fy = nullptr, double *t_out = nullptr) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - s.x1) * dx + (y - s.y1) * dy) / length2 : 0;
    if (t_out)
        *t_out = t;
    t = std::clamp(t, 0.0, 1.0);
    const double px = s.x1 + t * dx, py = s.y1 + t * dy;
    if (fx)
        *fx = px;
    if (fy)
        *fy = py;
    return Page_Length(x - px, y - py);
}

// Whether a text is a number (its first character a digit): a dimension's, which stands on its
// line.
inline bool _Is_Number(const Drawing_Label &label) {
    return !label.text.empty() && label.text[0] >= '0' && label.text[0] <= '9';
}

inline bool _Runs_Along(const Turn &turn, const Drawing_Segment &s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, cross = dx * turn.s - dy * turn.c;
    return cross * cross <= Across * Across * (dx * dx + dy * dy);
}

// Whether the line is the dimension's line of the number (one of its own lines): along its
// baseline (turn: its angle's), near its point, longer than a millimetre (its end marks' dots
// are drawn of short lines all round).
inline bool _Dimension_Line_Of(const Drawing_Label &label, const Turn &turn,
                               const Drawing_Segment &s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    return dx * dx + dy * dy > 0.01 && _Runs_Along(turn, s) &&
           std::min(s.x1, s.x2) - Dimension_Reach <= label.x &&
           std::max(s.x1, s.x2) + Dimension_Reach >= label.x &&
           std::min(s.y1, s.y2) - Dimension_Reach <= label.y &&
           std::max(s.y1, s.y2) + Dimension_Reach >= label.y &&
           _Distance(s, label.x, label.y) <= Dimension_Reach;
}

// The nearest of the lines to the box; 1e9 for none.
inline double _Nearest(const std::vector<int> &lines_of, const std::vector<Drawing_Segment> &lines,
                       const double box[4]) {
    double nearest = 1e9;
    for (int n : lines_of)
        if (n >= 0 && size_t(n) < lines.size())
            nearest = std::min(nearest, Distance_To_Box(lines[size_t(n)], box));
    return nearest;
}

// A number's dimension lines among its own lines (none for another text).
inline std::vector<int> _Dimension_Lines(const Drawing_Label &label, const Turn &turn,
                                         const std::vector<int> &own,
                                         const std::vector<Drawing_Segment> &lines) {
    std::vector<int> found;
    if (_Is_Number(label))
        for (int n : own)
            if (n >= 0 && size_t(n) < lines.size() &&
                _Dimension_Line_Of(label, turn, lines[size_t(n)]))
                found.push_back(n);
    return found;
}

// A dimension's number led farther than this (cm) stands away from its span whatever the
// leader crosses: a reader looks for it by the span, not a finger's width off.
const double Number_Leader = 1.0;

// Farther than this from the page's origin (cm) a line is held apart from the cells.
const double Far_Line = 1e6;
// More than the rounding of a point on a line: a line is filed in every cell it comes within
// this of, and a box looks this much beyond its reach.
const double Hair = 1e-6;

inline bool _Reasonable(const Drawing_Segment &s) {
    return std::fabs(s.x1) <= Far_Line && std::fabs(s.y1) <= Far_Line &&
           std::fabs(s.x2) <= Far_Line && std::fabs(s.y2) <= Far_Line;
}

// The cell (0 to count - 1) a coordinate falls in: the whole cells from origin to it, none
// before the first, the last beyond it. (Truncated where positive, as floor would.)
inline int _Cell_Of(double at, double origin, double cell, int count) {
    const double v = (at - origin) / cell;
    return int(std::min(std::max(v, 0.0), double(count - 1)));
}

// Where a line not level runs across the band from ya down to yb: the least and the most x of
// its part there (xa, xb).
inline void _Across_Band(const Drawing_Segment &s, double ya, double yb, double *xa, double *xb) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double ta = (ya - s.y1) / dy, tb = (yb - s.y1) / dy;
    if (ta > tb)
        std::swap(ta, tb);
    ta = std::clamp(ta, 0.0, 1.0);
    tb = std::clamp(tb, 0.0, 1.0);
    *xa = s.x1 + ta * dx;
    *xb = s.x1 + tb * dx;
    if (*xa > *xb)
        std::swap(*xa, *xb);
}

// A line's extent on the page, for telling cheaply that it misses a box.
using Extent = Line_Extent;

// The lines' extents; a line beyond reason gets all of the plane (it misses no box so).
inline std::vector<Extent> _Extents_Of(const std::vector<Drawing_Segment> &lines) {
    const double all = std::numeric_limits<double>::infinity();
    std::vector<Extent> extents(lines.size(), Extent{-all, -all, all, all});
    for (size_t n = 0; n < lines.size(); ++n) {
        const Drawing_Segment &s = lines[n];
        if (_Reasonable(s))
            extents[n] = {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                          std::max(s.y1, s.y2)};
    }
    return extents;
}

// A box as Segment_Crosses_Box shrinks it by margin, to tell by the lines' extents which of
// them it need not clip.
struct Shrunk_Box {
    double left, top, right, bottom;
    bool bounded; // every side within Far_Line of the origin
};

inline Shrunk_Box _Shrunk(const double box[4], double margin) {
    Shrunk_Box b{box[0] + margin, box[1] + margin, box[2] - margin, box[3] - margin, false};
    b.bounded = std::fabs(b.left) <= Far_Line && std::fabs(b.top) <= Far_Line &&
                std::fabs(b.right) <= Far_Line && std::fabs(b.bottom) <= Far_Line;
    return b;
}

// The cells of the grid a box (left, top, right, bottom) reaches into; false where it reaches
// none of them.
struct Cell_Range {
    int col_a, col_b, row_a, row_b;
};
// Asked of every box a place tries: kept inline, where the optimised build left it a call.
__attribute__((always_inline)) inline bool _Cells_Of_Box(const Segment_Grid &g, double left,
                                                         double top, double right, double bottom,
                                                         Cell_Range *r) {
    if (!(g.columns > 0 && right >= g.left && left <= g.left + g.columns * g.cell &&
          bottom >= g.top && top <= g.top + g.rows * g.cell))
        return false;
    r->col_a = _Cell_Of(left, g.left, g.cell, g.columns);
    r->col_b = _Cell_Of(right, g.left, g.cell, g.columns);
    r->row_a = _Cell_Of(top, g.top, g.cell, g.rows);
    r->row_b = _Cell_Of(bottom, g.top, g.cell, g.rows);
    return true;
}

// A new query's mark for the lines it takes (the marks cleared where the count wraps).
inline unsigned _New_Query(Segment_Grid &g) {
    if (++g.query == 0) {
        std::fill(g.seen.begin(), g.seen.end(), 0);
        g.query = 1;
    }
    return g.query;
}

// Each line near the box (within reach: those Segments_Near finds) that wanted(n) takes, once,
// in no order: visit(n) told of each, till it returns false (then false). Asked for one kind
// of line (a dimension's), the walk tells the others by their class before it takes them,
// and lists none of them.
template <typename Want, typename Visit>
bool _Lines_Near(Segment_Grid &g, const double box[4], double reach, Want wanted, Visit visit) {
    reach = std::fabs(reach) + Hair;
    const double left = box[0] - reach, top = box[1] - reach, right = box[2] + reach,
                 bottom = box[3] + reach;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        for (size_t n = 0; n < g.seen.size(); ++n)
            if (wanted(int(n)) && !visit(int(n)))
                return false;
        return true;
    }
    Cell_Range r;
    if (_Cells_Of_Box(g, left, top, right, bottom, &r)) {
        if (r.col_a == r.col_b && r.row_a == r.row_b) {
            // One cell: its lines are each there once.
            const size_t c = size_t(r.row_a) * size_t(g.columns) + size_t(r.col_a);
            const int *const last = g.lines.data() + g.first[c + 1];
            for (const int *k = g.lines.data() + g.first[c]; k < last; ++k)
                if (wanted(*k) && !visit(*k))
                    return false;
        } else {
            const unsigned query = _New_Query(g);
            unsigned *seen = g.seen.data();
            for (int row = r.row_a; row <= r.row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                const int *k = g.lines.data() + g.first[c + size_t(r.col_a)];
                const int *const last = g.lines.data() + g.first[c + size_t(r.col_b) + 1];
                for (; k < last; ++k) {
                    if (!wanted(*k) || seen[size_t(*k)] == query)
                        continue;
                    seen[size_t(*k)] = query;
                    if (!visit(*k))
                        return false;
                }
            }
        }
    }
    for (int n : g.everywhere)
        if (wanted(n) && !visit(n))
            return false;
    return true;
}

// Each line near the box (within reach, as Segments_Near finds them) whose extent does not
// miss shrunk, once, in the order Segments_Near gives them: visit(n) told of each, till it
// returns false. A box's cells hold many lines that miss it, told by their extents
// before they are taken (the same line misses in every cell), so only the few left are marked
// seen. Returns false where visit stopped it.
template <typename Visit>
bool _Lines_Not_Missing(Segment_Grid &g, const std::vector<Extent> &extents, const double box[4],
                        double reach, const Shrunk_Box &shrunk, Visit visit) {
    // A line misses where it lies beyond a side of the box by more than Hair: then
    // Segment_Crosses_Box finds it outside, rounding and all. Clipped at that side, its
    // parameter there is beyond its end by at least Hair over its length (both within 2
    // Far_Line: some 1e-13, a thousand times the rounding of the quotient), or of the wrong
    // sign. Of a box beyond Far_Line none misses.
    const double all = std::numeric_limits<double>::infinity();
    const double beyond_left = shrunk.bounded ? shrunk.left - Hair : -all;
    const double beyond_right = shrunk.bounded ? shrunk.right + Hair : all;
    const double beyond_top = shrunk.bounded ? shrunk.top - Hair : -all;
    const double beyond_bottom = shrunk.bounded ? shrunk.bottom + Hair : all;
    const Extent *e = extents.data();
    auto misses = [&](int n) {
        const Extent &x = e[n];
        return x.right < beyond_left || x.left > beyond_right || x.bottom < beyond_top ||
               x.top > beyond_bottom;
    };
    return _Lines_Near(g, box, reach, [&](int n) { return !misses(n); }, visit);
}

// Each line that may come within reach of the segment, once, in no order: visit(n) told of
// each, till it returns false (then false). A point within reach of the segment lies in a row
// of cells within reach of the part of the segment in that row's band widened by reach, and
// within reach of that part's extent across: only those cells are walked, not all of the
// segment's extent (a leader across a crowded detail passes few of the cells its extent
// holds). A hundredth of a millimetre more than reach takes in the rounding of the parts. A
// segment beyond reason (or not finite) is taken by its extent, as Segments_Near takes it.
template <typename Visit>
bool _Lines_By_Segment(Segment_Grid &g, const Drawing_Segment &s, double reach,
                       std::vector<int> *near, Visit visit) {
    const double within = std::fabs(reach) + 1e-5;
    if (!_Reasonable(s) || g.columns <= 0) {
        const double span[4] = {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                                std::max(s.y1, s.y2)};
        Segments_Near(g, span, reach, near);
        for (int n : *near)
            if (!visit(n))
                return false;
        return true;
    }
    const unsigned query = _New_Query(g);
    unsigned *seen = g.seen.data();
    const double dy = s.y2 - s.y1;
    const double low = std::min(s.y1, s.y2) - within, high = std::max(s.y1, s.y2) + within;
    if (high >= g.top && low <= g.top + g.rows * g.cell) {
        const int row_a = _Cell_Of(low, g.top, g.cell, g.rows);
        const int row_b = _Cell_Of(high, g.top, g.cell, g.rows);
        for (int row = row_a; row <= row_b; ++row) {
            double xa = s.x1, xb = s.x2;
            if (dy != 0) {
                const double ya = g.top + row * g.cell - within, yb = ya + g.cell + 2 * within;
                _Across_Band(s, ya, yb, &xa, &xb);
            }
            if (xa > xb)
                std::swap(xa, xb);
            if (xb + within < g.left || xa - within > g.left + g.columns * g.cell)
                continue;
            const int col_a = _Cell_Of(xa - within, g.left, g.cell, g.columns);
            const int col_b = _Cell_Of(xb + within, g.left, g.cell, g.columns);
            const size_t c = size_t(row) * size_t(g.columns);
            const int *k = g.lines.data() + g.first[c + size_t(col_a)];
            const int *const last = g.lines.data() + g.first[c + size_t(col_b) + 1];
            for (; k < last; ++k) {
                if (seen[size_t(*k)] == query)
                    continue;
                seen[size_t(*k)] = query;
                if (!visit(*k))
                    return false;
            }
        }
    }
    for (int n : g.everywhere)
        if (!visit(n))
            return false;
    return true;
}

} // namespace oli_layout
