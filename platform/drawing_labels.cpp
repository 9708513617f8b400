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
#include <cmath>
#include <limits>

namespace oli_layout {

namespace {

// The cosine and sine of a label's angle.
struct Turn {
    double c = 1, s = 0;
};

Turn _Turn_Of(const Drawing_Label &l) {
    const double a = l.angle * M_PI / 180;
    return {std::cos(a), std::sin(a)};
}

// The box on the page of a label's ink, moved by (mx, my), squeezed by k; turn: its angle's.
void _Box_Of(const Drawing_Label &l, const Turn &turn, double mx, double my, double k,
             double b[4]) {
    const double c = turn.c, s = turn.s;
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

void _Box_Of(const Drawing_Label &l, double mx, double my, double k, double b[4]) {
    _Box_Of(l, _Turn_Of(l), mx, my, k, b);
}

// Ink closer than this belongs to one text (a dimension's number and its raised decimal).
const double Clearance = 0.03;

bool _Apart(const double a[4], const double b[4], double gap = Clearance) {
    return a[2] + gap <= b[0] || b[2] + gap <= a[0] || a[3] + gap <= b[1] || b[3] + gap <= a[1];
}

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

// A leader from three times the near reach is at most this long (cm): longer, it runs across
// the drawing to a figure a reader does not look for it at (a section's number led from
// beside the elevation).
const double Farthest_Leader = 1.5;

// A number placed again off the next chain's line is led back at most this far (cm): farther,
// across the drawing, it reads no better than by that line.
const double Short_Leader = 1.0;

// Its writer sets a dimension's number at most this far (cm) from its dimension's line (a short
// span's, staggered off it); a line of its own along it farther off is another of its figure.
const double Dimension_Reach = 1.0;

// A line nearer a text than its own by less than this (cm) is as near.
const double Hair_Nearer = 0.01;

// A line at more than 20 degrees to a text's baseline runs across it.
const double Across = 0.34;

// Whether the point lies inside the polygon (even-odd).
bool _Inside(const std::vector<double> &xy, double x, double y) {
    bool in = false;
    const size_t n = xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        if ((yi > y) != (yj > y) && x < xj + (y - yj) * (xi - xj) / (yi - yj))
            in = !in;
    }
    return in;
}

double _Distance(const Drawing_Segment &s, double x, double y, double *fx = nullptr,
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
    return std::hypot(x - px, y - py);
}

// Whether the leader runs along the line (near parallel to it, a millimetre of it or more
// within Line_Along of it), where a reader cannot tell it from that line.
bool _Runs_Along(const Drawing_Segment &leader, const Drawing_Segment &line) {
    const double ax = leader.x2 - leader.x1, ay = leader.y2 - leader.y1;
    const double bx = line.x2 - line.x1, by = line.y2 - line.y1;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la < 1e-9 || lb < 1e-9 || std::fabs(ax * by - ay * bx) > 0.2 * la * lb)
        return false;
    double near = 0;
    for (int m = 0; m < 16; ++m) {
        const double t = (m + 0.5) / 16;
        near += _Distance(line, leader.x1 + t * ax, leader.y1 + t * ay) < Line_Along ? la / 16 : 0;
    }
    return near >= 0.1;
}

// Where a leader from a text of a figure ends: on the figure. The foot of the perpendicular
// from the text's point on the nearest of its own lines that it meets between their ends (a
// dimension's number on its dimension line, not on an extension line's end beside it), or
// the nearest point of its lines where the point stands on them already or meets none so.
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
        if (t > 0 && t < 1 && d < foot && std::hypot(s.x2 - s.x1, s.y2 - s.y1) > 1e-6) {
            foot = d;
            foot_at[0] = px;
            foot_at[1] = py;
        }
    }
    // On its figure within a millimetre: the point itself is on it.
    if (nearest < 0.1)
        return;
    if (foot < 1e9) {
        end[0] = foot_at[0];
        end[1] = foot_at[1];
    } else if (nearest < 1e9) {
        end[0] = near_at[0];
        end[1] = near_at[1];
    }
}

} // namespace

bool Box_Over_Fill(const Drawing_Fill &fill, const double box[4]) {
    if (fill.corners.size() < 6 || !(fill.box[0] < box[2] && box[0] < fill.box[2] &&
                                     fill.box[1] < box[3] && box[1] < fill.box[3]))
        return false;
    const double points[5][2] = {{box[0], box[1]},
                                 {box[2], box[1]},
                                 {box[2], box[3]},
                                 {box[0], box[3]},
                                 {(box[0] + box[2]) / 2, (box[1] + box[3]) / 2}};
    for (const auto &p : points)
        if (_Inside(fill.corners, p[0], p[1]))
            return true;
    const size_t n = fill.corners.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const Drawing_Segment edge{fill.corners[2 * i], fill.corners[2 * i + 1],
                                   fill.corners[2 * j], fill.corners[2 * j + 1]};
        if (Segment_Crosses_Box(edge, box, 0))
            return true;
    }
    return false;
}

bool Segment_Over_Fill(const Drawing_Fill &fill, const Drawing_Segment &s) {
    if (fill.corners.size() < 6 || std::max(s.x1, s.x2) < fill.box[0] ||
        std::min(s.x1, s.x2) > fill.box[2] || std::max(s.y1, s.y2) < fill.box[1] ||
        std::min(s.y1, s.y2) > fill.box[3])
        return false;
    // Its ends and the points between them, a sixteenth apart.
    for (int m = 0; m <= 16; ++m)
        if (_Inside(fill.corners, s.x1 + (s.x2 - s.x1) * m / 16, s.y1 + (s.y2 - s.y1) * m / 16))
            return true;
    return false;
}

bool Labels_Touch(const Drawing_Label &a, const Drawing_Label &b) {
    double box_a[4], box_b[4];
    _Box_Of(a, 0, 0, 1, box_a);
    _Box_Of(b, 0, 0, 1, box_b);
    return !_Apart(box_a, box_b);
}

bool Segment_Crosses_Box(const Drawing_Segment &s, const double box[4], double margin) {
    const double left = box[0] + margin, top = box[1] + margin;
    const double right = box[2] - margin, bottom = box[3] - margin;
    if (left >= right || top >= bottom)
        return false;
    // The segment clipped to the box (Liang and Barsky): it crosses where some part is left.
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - left, right - s.x1, s.y1 - top, bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Apart, the nearest points are an end of the segment or a corner of the box.
double Distance_To_Box(const Drawing_Segment &s, const double box[4]) {
    if (Segment_Crosses_Box(s, box, 0))
        return 0;
    auto point_to_box = [&](double x, double y) {
        const double dx = std::max({box[0] - x, 0.0, x - box[2]});
        const double dy = std::max({box[1] - y, 0.0, y - box[3]});
        return dx * dx + dy * dy;
    };
    double d = std::min(point_to_box(s.x1, s.y1), point_to_box(s.x2, s.y2));
    const double ux = s.x2 - s.x1, uy = s.y2 - s.y1, length = ux * ux + uy * uy;
    if (length > 0)
        for (double x : {box[0], box[2]})
            for (double y : {box[1], box[3]}) {
                const double t = std::clamp(((x - s.x1) * ux + (y - s.y1) * uy) / length, 0.0, 1.0);
                const double dx = x - s.x1 - t * ux, dy = y - s.y1 - t * uy;
                d = std::min(d, dx * dx + dy * dy);
            }
    return std::sqrt(d);
}

namespace {

bool _Runs_Along(const Turn &turn, const Drawing_Segment &s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, cross = dx * turn.s - dy * turn.c;
    return cross * cross <= Across * Across * (dx * dx + dy * dy);
}

// Which side of the line (in its direction) the point lies on: positive left.
double _Side_Of(const Drawing_Segment &s, double x, double y) {
    return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
}

bool _Is_Number(const Drawing_Label &label) {
    return !label.text.empty() && label.text[0] >= '0' && label.text[0] <= '9';
}

// Whether the line is the dimension's line of the number (one of its own lines): along its
// baseline (turn: its angle's), near its point, longer than a millimetre (its end marks' dots
// are drawn of short lines all round).
bool _Dimension_Line_Of(const Drawing_Label &label, const Turn &turn, const Drawing_Segment &s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    return dx * dx + dy * dy > 0.01 && _Runs_Along(turn, s) &&
           std::min(s.x1, s.x2) - Dimension_Reach <= label.x &&
           std::max(s.x1, s.x2) + Dimension_Reach >= label.x &&
           std::min(s.y1, s.y2) - Dimension_Reach <= label.y &&
           std::max(s.y1, s.y2) + Dimension_Reach >= label.y &&
           _Distance(s, label.x, label.y) <= Dimension_Reach;
}

// The nearest of the lines to the box; 1e9 for none.
double _Nearest(const std::vector<int> &lines_of, const std::vector<Drawing_Segment> &lines,
                const double box[4]) {
    double nearest = 1e9;
    for (int n : lines_of)
        if (n >= 0 && size_t(n) < lines.size())
            nearest = std::min(nearest, Distance_To_Box(lines[size_t(n)], box));
    return nearest;
}

// A number's dimension lines among its own lines (none for another text).
std::vector<int> _Dimension_Lines(const Drawing_Label &label, const Turn &turn,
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

} // namespace

bool Runs_Along_Label(const Drawing_Label &label, const Drawing_Segment &s) {
    return _Runs_Along(_Turn_Of(label), s);
}

std::vector<int> Dimension_Lines(const Drawing_Label &label, const std::vector<int> &own,
                                 const std::vector<Drawing_Segment> &lines) {
    return _Dimension_Lines(label, _Turn_Of(label), own, lines);
}

double Distance_To_Figure(const Drawing_Label &label, const std::vector<int> &own,
                          const std::vector<Drawing_Segment> &lines, const double box[4]) {
    const std::vector<int> dimension = _Dimension_Lines(label, _Turn_Of(label), own, lines);
    return _Nearest(dimension.empty() ? own : dimension, lines, box);
}

namespace {

// Farther than this from the page's origin (cm) a line is held apart from the cells.
const double Far_Line = 1e6;
// More than the rounding of a point on a line: a line is filed in every cell it comes within
// this of, and a box looks this much beyond its reach.
const double Hair = 1e-6;
// At most this many cells: a block spread wider takes larger ones.
const double Most_Cells = double(1 << 20);

bool _Reasonable(const Drawing_Segment &s) {
    return std::fabs(s.x1) <= Far_Line && std::fabs(s.y1) <= Far_Line &&
           std::fabs(s.x2) <= Far_Line && std::fabs(s.y2) <= Far_Line;
}

// The cell (0 to count - 1) a coordinate falls in: the whole cells from origin to it, none
// before the first, the last beyond it. (Truncated where positive, as floor would.)
int _Cell_Of(double at, double origin, double cell, int count) {
    const double v = (at - origin) / cell;
    return v <= 0 ? 0 : v >= double(count - 1) ? count - 1 : int(v);
}

// Each cell the line passes within Hair of, row by row: in each row of cells, the cells
// between where the line enters the row's band and where it leaves it.
template <typename Visit>
void _Cells_Of_Line(const Segment_Grid &g, const Drawing_Segment &s, Visit visit) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const int row_a = _Cell_Of(std::min(s.y1, s.y2) - Hair, g.top, g.cell, g.rows);
    const int row_b = _Cell_Of(std::max(s.y1, s.y2) + Hair, g.top, g.cell, g.rows);
    if (row_a == row_b || dx == 0) {
        // Within one row, or upright: the cells of the box around it.
        const int col_a = _Cell_Of(std::min(s.x1, s.x2) - Hair, g.left, g.cell, g.columns);
        const int col_b = _Cell_Of(std::max(s.x1, s.x2) + Hair, g.left, g.cell, g.columns);
        for (int row = row_a; row <= row_b; ++row)
            for (int col = col_a; col <= col_b; ++col)
                visit(size_t(row) * size_t(g.columns) + size_t(col));
        return;
    }
    for (int row = row_a; row <= row_b; ++row) {
        const double ya = g.top + row * g.cell - Hair, yb = ya + g.cell + 2 * Hair;
        double ta = (ya - s.y1) / dy, tb = (yb - s.y1) / dy;
        if (ta > tb)
            std::swap(ta, tb);
        ta = std::clamp(ta, 0.0, 1.0);
        tb = std::clamp(tb, 0.0, 1.0);
        double xa = s.x1 + ta * dx, xb = s.x1 + tb * dx;
        if (xa > xb)
            std::swap(xa, xb);
        const int col_a = _Cell_Of(xa - Hair, g.left, g.cell, g.columns);
        const int col_b = _Cell_Of(xb + Hair, g.left, g.cell, g.columns);
        for (int col = col_a; col <= col_b; ++col)
            visit(size_t(row) * size_t(g.columns) + size_t(col));
    }
}

// A line's extent on the page, for telling cheaply that it misses a box.
struct Extent {
    double left, top, right, bottom;
};

// The lines' extents; a line beyond reason gets all of the plane (it misses no box so).
std::vector<Extent> _Extents_Of(const std::vector<Drawing_Segment> &lines) {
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

Shrunk_Box _Shrunk(const double box[4], double margin) {
    Shrunk_Box b{box[0] + margin, box[1] + margin, box[2] - margin, box[3] - margin, false};
    b.bounded = std::fabs(b.left) <= Far_Line && std::fabs(b.top) <= Far_Line &&
                std::fabs(b.right) <= Far_Line && std::fabs(b.bottom) <= Far_Line;
    return b;
}

// Whether the line lies beyond a side of the box by more than Hair: then Segment_Crosses_Box
// finds it outside, rounding and all. Clipped at that side, its parameter there is beyond
// its end by at least Hair over its length (both within 2 Far_Line: some 1e-13, a thousand
// times the rounding of the quotient), or of the wrong sign.
bool _Misses(const Extent &e, const Shrunk_Box &b) {
    return b.bounded && (e.right < b.left - Hair || e.left > b.right + Hair ||
                         e.bottom < b.top - Hair || e.top > b.bottom + Hair);
}

} // namespace

Segment_Grid Build_Segment_Grid(const std::vector<Drawing_Segment> &lines, double cell) {
    Segment_Grid g;
    g.seen.assign(lines.size(), 0);
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Drawing_Segment &s = lines[n];
        if (!_Reasonable(s)) {
            g.everywhere.push_back(int(n));
            continue;
        }
        left = std::min(left, std::min(s.x1, s.x2));
        top = std::min(top, std::min(s.y1, s.y2));
        right = std::max(right, std::max(s.x1, s.x2));
        bottom = std::max(bottom, std::max(s.y1, s.y2));
    }
    g.first.assign(1, 0);
    if (left > right)
        return g;
    if (!(cell > 0 && cell <= Far_Line))
        cell = Segment_Cell;
    const double width = right - left + 2 * Hair, height = bottom - top + 2 * Hair;
    while ((std::floor(width / cell) + 1) * (std::floor(height / cell) + 1) > Most_Cells)
        cell *= 2;
    g.cell = cell;
    g.left = left - Hair;
    g.top = top - Hair;
    g.columns = int(width / cell) + 1;
    g.rows = int(height / cell) + 1;
    // Each line's cells once, then filed cell by cell: each cell's lines in their order.
    std::vector<std::pair<int, int>> filed; // cell, line
    filed.reserve(lines.size() * 2);
    for (size_t n = 0, apart = 0; n < lines.size(); ++n) {
        if (apart < g.everywhere.size() && g.everywhere[apart] == int(n)) {
            ++apart;
            continue;
        }
        _Cells_Of_Line(g, lines[n], [&](size_t c) { filed.emplace_back(int(c), int(n)); });
    }
    g.first.assign(size_t(g.columns) * size_t(g.rows) + 1, 0);
    for (const auto &f : filed)
        ++g.first[size_t(f.first) + 1];
    for (size_t c = 1; c < g.first.size(); ++c)
        g.first[c] += g.first[c - 1];
    std::vector<int> next(g.first.begin(), g.first.end() - 1);
    g.lines.resize(filed.size());
    for (const auto &f : filed)
        g.lines[size_t(next[size_t(f.first)]++)] = f.second;
    return g;
}

void Segments_Near(Segment_Grid &g, const double box[4], double reach,
                   std::vector<int> *near) {
    near->clear();
    reach = std::fabs(reach) + Hair;
    const double left = box[0] - reach, top = box[1] - reach, right = box[2] + reach,
                 bottom = box[3] + reach;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        for (size_t n = 0; n < g.seen.size(); ++n)
            near->push_back(int(n));
        return;
    }
    if (g.columns > 0 && right >= g.left && left <= g.left + g.columns * g.cell &&
        bottom >= g.top && top <= g.top + g.rows * g.cell) {
        const int col_a = _Cell_Of(left, g.left, g.cell, g.columns);
        const int col_b = _Cell_Of(right, g.left, g.cell, g.columns);
        const int row_a = _Cell_Of(top, g.top, g.cell, g.rows);
        const int row_b = _Cell_Of(bottom, g.top, g.cell, g.rows);
        if (col_a == col_b && row_a == row_b) {
            // One cell: its lines are each there once.
            const size_t c = size_t(row_a) * size_t(g.columns) + size_t(col_a);
            near->assign(g.lines.begin() + g.first[c], g.lines.begin() + g.first[c + 1]);
        } else {
            if (++g.query == 0) {
                std::fill(g.seen.begin(), g.seen.end(), 0);
                g.query = 1;
            }
            // Room for every entry of the cells, then each line taken the first time it comes.
            size_t entries = 0;
            for (int row = row_a; row <= row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                entries += size_t(g.first[c + size_t(col_b) + 1] - g.first[c + size_t(col_a)]);
            }
            near->resize(entries);
            int *out = near->data();
            const unsigned query = g.query;
            unsigned *seen = g.seen.data();
            for (int row = row_a; row <= row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                const int *k = g.lines.data() + g.first[c + size_t(col_a)];
                const int *const last = g.lines.data() + g.first[c + size_t(col_b) + 1];
                for (; k < last; ++k)
                    if (seen[size_t(*k)] != query) {
                        seen[size_t(*k)] = query;
                        *out++ = *k;
                    }
            }
            near->resize(size_t(out - near->data()));
        }
    }
    near->insert(near->end(), g.everywhere.begin(), g.everywhere.end());
}

std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const std::vector<Drawing_Segment> &lines,
                                              const double clip[4],
                                              const std::vector<Page_Box> &taken,
                                              double cell) {
    Segment_Grid grid = Build_Segment_Grid(lines, cell);
    return Place_Drawing_Labels(labels, lines, grid, clip, taken);
}

namespace {

// The placing. Where flagged is given (one for each label), the first label of each
// dimension's number left free but by another dimension's line is flagged. Where first_places
// is given (the places the placing found before, with those flags as again), the flagged
// numbers are placed again where they keep clear of the places found for the labels after
// them, their leaders too; every other label keeps its place.
std::vector<Label_Place> _Place(const std::vector<Drawing_Label> &labels,
                                const std::vector<Drawing_Segment> &lines, Segment_Grid &grid,
                                const double clip[4], const std::vector<Page_Box> &taken,
                                const Labels_Placed &placed,
                                const std::vector<Label_Place> *first_places,
                                const std::vector<char> *again, std::vector<char> *flagged) {
    std::vector<Label_Place> places;
    places.reserve(labels.size());
    std::vector<int> near;
    // Each label's ink at its point, and its angle's cosine and sine: taken many times.
    std::vector<Turn> turns(labels.size());
    std::vector<Page_Box> at_point(labels.size());
    for (size_t k = 0; k < labels.size(); ++k) {
        turns[k] = _Turn_Of(labels[k]);
        _Box_Of(labels[k], turns[k], 0, 0, 1, at_point[k].box);
    }
    const std::vector<Extent> extents = _Extents_Of(lines);
    // Each number's dimension lines, and the lines that are a dimension's line, by the side
    // their numbers stand on (1 left of the line's direction, 2 right, 3 both): where they
    // were placed once, where they stand (a plate's "240" its writer set under its line, on
    // the side of the chain below, is placed over it), else at their points. A number across
    // its line tells no side.
    std::vector<std::vector<int>> dimension_lines(labels.size());
    std::vector<char> dimension_line(lines.size(), 0);
    for (size_t k = 0; k < labels.size(); ++k) {
        dimension_lines[k] = _Dimension_Lines(labels[k], turns[k], labels[k].own, lines);
        const double *ink = first_places ? (*first_places)[k].box : at_point[k].box;
        for (int n : dimension_lines[k])
            if (!Segment_Crosses_Box(lines[size_t(n)], ink, 0))
                dimension_line[size_t(n)] |= char(
                _Side_Of(lines[size_t(n)], (ink[0] + ink[2]) / 2, (ink[1] + ink[3]) / 2) > 0 ? 1
                                                                                        : 2);
    }
    // The places around a point by their distance, for a reach: they depend on the label's
    // steps alone, so a label with the steps of the one before takes its order as it is.
    struct Step {
        int m, n;        // steps along its baseline and across it
        double distance; // across weighs half as much as along
    };
    struct Steps {
        double long_step = 0, cross_step = 0;
        bool made = false;
        std::vector<Step> order;
    } steps[4];
    for (size_t i = 0; i < labels.size();) {
        // A group: the label and those that follow it close by.
        size_t end = i + 1;
        std::vector<size_t> twice;
        const double *first = at_point[i].box;
        double group[4] = {first[0], first[1], first[2], first[3]};
        while (end < labels.size()) {
            const double *next = at_point[end].box;
            if (_Apart(group, next))
                break;
            // Two texts of the same words at the same place are one (drawn twice).
            bool again = labels[end].text == labels[end - 1].text &&
                         std::fabs(next[0] - group[0]) < 0.02 &&
                         std::fabs(next[1] - group[1]) < 0.02;
            if (!again && labels[end].kind != 3)
                break;
            if (again)
                twice.push_back(end);
            for (int k = 0; k < 2; ++k) {
                group[k] = std::min(group[k], next[k]);
                group[k + 2] = std::max(group[k + 2], next[k + 2]);
            }
            ++end;
        }
        if (first_places && !(*again)[i]) {
            places.insert(places.end(), first_places->begin() + long(i),
                          first_places->begin() + long(end));
            i = end;
            continue;
        }
        auto inside = [&](const double b[4]) {
            return b[0] >= clip[0] && b[1] >= clip[1] && b[2] <= clip[2] && b[3] <= clip[3];
        };
        // The group's own lines, and the gap it keeps: a character of it or of the other.
        std::vector<int> own;
        double character = 0;
        for (size_t k = i; k < end; ++k) {
            own.insert(own.end(), labels[k].own.begin(), labels[k].own.end());
            character = std::max(character, labels[k].character);
        }
        std::sort(own.begin(), own.end());
        // Where its point stands off its figure (a number written far below its dimension
        // line), the places by its figure are tried after those by its point.
        double figure[2];
        _Leader_End(labels[i], lines, own, figure);
        const bool off = std::hypot(figure[0] - labels[i].x, figure[1] - labels[i].y) > Off_Figure;
        // A dimension's number (its own lines include one along its baseline) is read by the
        // dimension's line nearest it: where another dimension's line (the next chain's) is
        // nearer than its own, and within a character of it, it is read as that one's.
        const std::vector<int> &dimension = dimension_lines[i];
        const bool dimension_number = !dimension.empty();
        // How far a place of it stands from its figure: a number's from its dimension's line.
        auto to_figure = [&](const double b[4]) {
            return _Nearest(dimension_number ? dimension : own, lines, b);
        };
        std::vector<int> near_along;
        auto by_other_line = [&](const double b[4]) {
            if (!dimension_number)
                return false;
            // Nearer than a grazing line, another line would cross it: counted as that.
            const double to_own = to_figure(b);
            if (to_own <= -Graze)
                return false;
            const double reach = std::min(to_own, character);
            Segments_Near(grid, b, reach, &near_along);
            // Only a line whose numbers stand on its side the place is on: a number over the
            // next line's other side is not read as that one's.
            const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
            for (int n : near_along)
                if ((dimension_line[size_t(n)] &
                     (_Side_Of(lines[size_t(n)], cx, cy) > 0 ? 1 : 2)) &&
                    !std::binary_search(own.begin(), own.end(), n) &&
                    _Runs_Along(turns[i], lines[size_t(n)]) &&
                    Distance_To_Box(lines[size_t(n)], b) < reach - Hair_Nearer)
                    return true;
            return false;
        };
        // What the place would collide with: a text covered counts more than anything else, a
        // text too close more than a line; its own lines through it count least (a mark is
        // better read beside its leader).
        const double turn = labels[i].angle * M_PI / 180;
        const double baseline[2] = {std::cos(turn), std::sin(turn)};
        // Its own lines through it, and of them those across its baseline (a weld mark's
        // arrow through its throat), not along it (a dimension's line it is written on).
        // Counting stops once the count exceeds most: the place is worse than one found, and
        // what it crosses of its own no longer matters.
        auto collisions = [&](const double b[4], int *own_crossed, int *own_across = nullptr,
                              int most = std::numeric_limits<int>::max()) {
            int count = 0;
            *own_crossed = 0;
            if (own_across)
                *own_across = 0;
            for (size_t k = 0; k < places.size(); ++k)
                if (!_Apart(b, places[k].box, Reader_Gap))
                    count += Covers;
                else if (!_Apart(b, places[k].box,
                                 std::max({Clearance, character, labels[k].character})))
                    count += 4;
            for (const Page_Box &t : taken)
                if (!_Apart(b, t.box, Reader_Gap))
                    count += Covers;
                else if (!_Apart(b, t.box, std::max(Clearance, character)))
                    count += 4;
            if (count > most)
                return count;
            Segments_Near(grid, b, -Graze, &near);
            const Shrunk_Box shrunk = _Shrunk(b, Graze);
            for (int n : near)
                if (!_Misses(extents[size_t(n)], shrunk) &&
                    Segment_Crosses_Box(lines[size_t(n)], b, Graze)) {
                    if (std::binary_search(own.begin(), own.end(), n)) {
                        ++*own_crossed;
                        const Drawing_Segment &l = lines[size_t(n)];
                        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
                        if (own_across && std::fabs(dx * baseline[1] - dy * baseline[0]) >
                                              Across * std::hypot(dx, dy))
                            ++*own_across;
                    } else if (++count > most) {
                        return count;
                    }
                }
            return count;
        };
        // Whether a place collides with nothing, not even its own lines (as collisions, but
        // done at the first it meets); strict, nor stands by another figure's line.
        auto free_place = [&](const double b[4], bool strict) {
            for (size_t k = 0; k < places.size(); ++k)
                if (!_Apart(b, places[k].box,
                            std::max({Reader_Gap, Clearance, character, labels[k].character})))
                    return false;
            for (const Page_Box &t : taken)
                if (!_Apart(b, t.box, std::max({Reader_Gap, Clearance, character})))
                    return false;
            Segments_Near(grid, b, -Graze, &near);
            const Shrunk_Box shrunk = _Shrunk(b, Graze);
            for (int n : near)
                if (!_Misses(extents[size_t(n)], shrunk) &&
                    Segment_Crosses_Box(lines[size_t(n)], b, Graze))
                    return false;
            return !strict || !by_other_line(b);
        };
        // A text that moves only off its own lines takes no place the texts after it stand
        // at: they would have to go instead, farther from theirs.
        auto clear_of_later = [&](const double b[4]) {
            for (size_t k = end; k < labels.size(); ++k) {
                const double *other = at_point[k].box;
                if (!_Apart(b, other, std::max({Clearance, character, labels[k].character})))
                    return false;
            }
            return true;
        };
        const Drawing_Label &lead = labels[i];
        double a = lead.angle * M_PI / 180;
        double along[2] = {std::cos(a), std::sin(a)}, across[2] = {std::sin(a), -std::cos(a)};
        double long_step = 0.25 * (lead.x2 - lead.x1);
        double cross_step = 0.5 * (lead.y2 - lead.y1);
        // A label of a figure keeps over its point along its baseline (a dimension's number
        // over its own span, a weld's throat at its reference line's end), give or take a
        // character: moved farther it reads as the number of the next dimension. Only one that
        // covers another text wherever it may stand there goes farther; a text of no figure
        // has no line to stay beside.
        const double point = lead.x * along[0] + lead.y * along[1];
        auto beside = [&](const double b[4]) {
            if (own.empty())
                return true;
            double low = 1e9, high = -1e9;
            for (double u : {b[0], b[2]})
                for (double w : {b[1], b[3]}) {
                    low = std::min(low, u * along[0] + w * along[1]);
                    high = std::max(high, u * along[0] + w * along[1]);
                }
            return point >= low - character && point <= high + character;
        };
        Label_Place best, least;
        int least_own = 0, least_across = 0;
        // Where it collides with nothing it stays, unless its own lines run across it (a
        // weld's throat written on its mark's arrow) and a place free of them is near, that
        // no text after it stands at; outside the clip it moves in, whatever it meets there.
        const int Outside = 1 << 30;
        int fewest = inside(group) ? collisions(group, &least_own, &least_across) : Outside;
        bool found = fewest == 0 && least_across == 0, leader = false;
        const bool own_only = fewest == 0;
        struct Candidate {
            double dx, dy, distance;
            int reach = 1; // the nearest reach of its point it lies within
        };
        // The places within reach steps, nearest first (of equal distance, in the order made).
        auto order = [&](int reach) -> const std::vector<Step> & {
            Steps &made = steps[reach];
            if (made.made && made.long_step == long_step && made.cross_step == cross_step)
                return made.order;
            made.made = true;
            made.long_step = long_step;
            made.cross_step = cross_step;
            made.order.clear();
            for (int m = -6 * reach; m <= 6 * reach; ++m)
                for (int n = -4 * reach; n <= 4 * reach; ++n)
                    // Across the baseline first: along it a label leaves its mark.
                    made.order.push_back({m, n, std::hypot(2 * m * long_step, n * cross_step)});
            std::stable_sort(made.order.begin(), made.order.end(),
                             [](const Step &p, const Step &q) { return p.distance < q.distance; });
            return made.order;
        };
        // The places tried within reach, the j-th of them (around its point in order, then
        // around its figure the same), and how many there are.
        auto candidate = [&](const std::vector<Step> &around, size_t j) {
            const Step &s = around[j < around.size() ? j : j - around.size()];
            const int m = s.m, n = s.n;
            double dx = m * long_step * along[0] + n * cross_step * across[0];
            double dy = m * long_step * along[1] + n * cross_step * across[1];
            if (j < around.size())
                return Candidate{dx, dy, s.distance,
                                 std::max({(std::abs(m) + 5) / 6, (std::abs(n) + 3) / 4, 1})};
            return Candidate{dx + figure[0] - lead.x, dy + figure[1] - lead.y, s.distance};
        };
        auto candidates = [&](int reach, const std::vector<Step> &around) {
            return around.size() * (off && reach == 1 ? 2 : 1);
        };
        const Turn &lead_turn = turns[i];
        auto box_at = [&](const Candidate &c, double k, double b[4]) {
            if (end - i == 1) {
                _Box_Of(lead, lead_turn, c.dx, c.dy, k, b);
            } else {
                b[0] = group[0] + c.dx;
                b[1] = group[1] + c.dy;
                b[2] = group[2] + c.dx;
                b[3] = group[3] + c.dy;
            }
        };
        // Near its point first; where every place near covers another text, farther off.
        for (int reach : {1, 3})
            for (double k : {1.0, 0.8}) {
                if (found || (k < 1 && (end - i > 1 || fewest == 0)) ||
                    (reach > 1 && fewest < Covers))
                    break;
                const std::vector<Step> &around = order(reach);
                for (size_t j = 0, tried = candidates(reach, around); j < tried; ++j) {
                    const Candidate c = candidate(around, j);
                    double b[4];
                    box_at(c, k, b);
                    if (!inside(b) || (reach == 1 && !beside(b)) ||
                        (own_only && std::hypot(c.dx, c.dy) > Own_Lines_Reach))
                        continue;
                    int own_crossed = 0, across = 0;
                    // A place is taken only with fewer collisions than the best so far (or as
                    // many and fewer of its own lines), or, moving off its own lines, with none.
                    const int count = collisions(b, &own_crossed, &across, own_only ? 0 : fewest);
                    bool better, free;
                    if (own_only) {
                        better = count == 0 && across < least_across && clear_of_later(b);
                        free = better && across == 0;
                    } else {
                        better = count < fewest || (count == fewest && own_crossed < least_own);
                        free = count == 0 && own_crossed == 0;
                    }
                    if (better) {
                        fewest = count;
                        least_own = own_crossed;
                        least_across = across;
                        least.dx = c.dx;
                        least.dy = c.dy;
                        least.squeeze = k;
                    }
                    if (free) {
                        found = true;
                        break;
                    }
                }
            }
        // No place beside its line free of other figures' lines and texts: a free one farther
        // along, with a leader back to its point, reads better than one on another's line or
        // by another text. (Its own lines through it are no reason to go.) Where the texts
        // and marks near it leave none close by and another figure's line runs through it, a
        // place twice as far off that no text after it stands at (it would only push that one
        // off its own), and where there is none, three times as far (its leader no longer
        // than Farthest_Leader). A text of no figure (a view's note) with a line through it
        // goes to such a place without a leader: it names no point.
        bool on_other_line = false;
        if (fewest > 0 && fewest < Covers) {
            double b[4];
            box_at({least.dx, least.dy, 0}, least.squeeze, b);
            Segments_Near(grid, b, Graze, &near);
            const Shrunk_Box shrunk = _Shrunk(b, Graze);
            for (size_t m = 0; m < near.size() && !on_other_line; ++m)
                on_other_line = !std::binary_search(own.begin(), own.end(), near[m]) &&
                                !_Misses(extents[size_t(near[m])], shrunk) &&
                                Segment_Crosses_Box(lines[size_t(near[m])], b, Graze);
        }
        // A leader from the ink's edge nearest its figure is seen where it runs through no
        // text and along no line but its own.
        auto leader_seen = [&](const double b[4], double longest = 1e9, bool strict = false) {
            const Drawing_Segment to_point{std::clamp(figure[0], b[0], b[2]),
                                           std::clamp(figure[1], b[1], b[3]), figure[0],
                                           figure[1]};
            if (std::hypot(to_point.x2 - to_point.x1, to_point.y2 - to_point.y1) > longest)
                return false;
            for (const Label_Place &q : places)
                if (Segment_Crosses_Box(to_point, q.box, 0))
                    return false;
            for (const Page_Box &t : taken)
                if (Segment_Crosses_Box(to_point, t.box, 0))
                    return false;
            // Strict, nor through a text after it where the first placing put it.
            for (size_t k = end; strict && first_places && k < first_places->size(); ++k)
                if (Segment_Crosses_Box(to_point, (*first_places)[k].box, 0))
                    return false;
            // Only a line within Line_Along of the leader can run along it.
            const double span[4] = {std::min(to_point.x1, to_point.x2),
                                    std::min(to_point.y1, to_point.y2),
                                    std::max(to_point.x1, to_point.x2),
                                    std::max(to_point.y1, to_point.y2)};
            Segments_Near(grid, span, Line_Along, &near);
            for (int n : near)
                if (!std::binary_search(own.begin(), own.end(), n) &&
                    _Runs_Along(to_point, lines[size_t(n)]))
                    return false;
            return true;
        };
        bool moved = false;
        for (int reach : {1, 2, 3}) {
            // The places of a reach are listed only where they are tried.
            if (leader || moved || fewest == 0 || fewest >= Covers ||
                (reach > 1 && !on_other_line) || (own.empty() && reach == 1))
                continue;
            const std::vector<Step> &around = order(reach);
            for (size_t j = 0, tried = candidates(reach, around); j < tried && !leader && !moved;
                 ++j) {
                const Candidate c = candidate(around, j);
                // Farther off, the places of the nearer reaches were tried already.
                if (c.reach < reach)
                    continue;
                double b[4];
                box_at(c, 1, b);
                if (!inside(b) || (!own.empty() && beside(b)) || !free_place(b, false) ||
                    (reach > 1 && !clear_of_later(b)))
                    continue;
                if (own.empty()) {
                    least = Label_Place();
                    least.dx = c.dx;
                    least.dy = c.dy;
                    moved = true;
                    continue;
                }
                if (!leader_seen(b, reach > 2 ? Farthest_Leader : 1e9))
                    continue;
                least = Label_Place();
                least.dx = c.dx;
                least.dy = c.dy;
                leader = true;
            }
        }
        // Without a free place, the one with the fewest collisions.
        best = least;
        // A dimension's number left free of lines and texts but by another dimension's line
        // (the next chain's, between two chains), nearer it than its own, reads as that one's
        // number: it goes to the nearest place free of both where it stands at its own line or
        // is led to it on a short leader, that the texts after it do not stand at and its
        // leader does not cross (so they find their places as they would). Where there is
        // none, it stays.
        if (dimension_number && (first_places || flagged)) {
            double b[4];
            box_at({best.dx, best.dy, 0}, best.squeeze, b);
            if (flagged && by_other_line(b) && free_place(b, false))
                (*flagged)[i] = 1;
            else if (first_places && by_other_line(b) && free_place(b, false)) {
                // Of the places, one at its line, else the one with the shortest leader, of
                // the nearest reach that has any.
                double shortest = 1e9;
                for (int reach : {1, 2, 3}) {
                    if (shortest < 1e9)
                        break;
                    const std::vector<Step> &around = order(reach);
                    for (size_t j = 0, tried = candidates(reach, around); j < tried; ++j) {
                        const Candidate c = candidate(around, j);
                        if (c.reach < reach)
                            continue;
                        double at[4];
                        box_at(c, 1, at);
                        const double length =
                            std::hypot(std::clamp(figure[0], at[0], at[2]) - figure[0],
                                       std::clamp(figure[1], at[1], at[3]) - figure[1]);
                        if (length >= shortest || length > Short_Leader || !inside(at))
                            continue;
                        // Clear of where the texts after it stand.
                        bool clear = true;
                        for (size_t k = end; clear && k < first_places->size(); ++k)
                            clear = _Apart(at, (*first_places)[k].box,
                                           std::max({Reader_Gap, Clearance, character,
                                                     labels[k].character}));
                        if (!clear || !free_place(at, true))
                            continue;
                        const bool by_line =
                            beside(at) && to_figure(at) <= Off_Figure;
                        if (!by_line && !leader_seen(at, Farthest_Leader, true))
                            continue;
                        best = Label_Place();
                        best.dx = c.dx;
                        best.dy = c.dy;
                        leader = !by_line;
                        shortest = by_line ? 0 : length;
                        if (by_line)
                            break;
                    }
                }
            }
        }
        // A number of a figure its writer set off it, left farther from its figure's lines
        // than a reader ties it to (a dimension's number set well off a short chain, for want
        // of room there), is led back to it where its leader is seen. A section's letter
        // names its mark from beside it.
        const bool number = _Is_Number(lead);
        if (!leader && !own.empty() && (off || dimension_number) && number) {
            double at[4] = {group[0] + best.dx, group[1] + best.dy, group[2] + best.dx,
                            group[3] + best.dy};
            if (end - i == 1)
                _Box_Of(lead, lead_turn, best.dx, best.dy, best.squeeze, at);
            const double nearest = to_figure(at);
            leader = nearest > Off_Figure && nearest < 1e9 && leader_seen(at);
        }
        for (size_t k = i; k < end; ++k) {
            Label_Place p = best;
            p.group = int(i);
            _Box_Of(labels[k], best.dx, best.dy, best.squeeze, p.box);
            p.twice = std::count(twice.begin(), twice.end(), k) > 0;
            p.placed_again = flagged && (*flagged)[i];
            if (leader && k == i) {
                // From the edge of the group's ink nearest its figure to the figure.
                double b[4] = {group[0] + best.dx, group[1] + best.dy, group[2] + best.dx,
                               group[3] + best.dy};
                p.leader = true;
                p.leader_to[0] = figure[0];
                p.leader_to[1] = figure[1];
                p.leader_from[0] = std::clamp(figure[0], b[0], b[2]);
                p.leader_from[1] = std::clamp(figure[1], b[1], b[3]);
            }
            places.push_back(p);
        }
        i = end;
        if (placed && !placed(places))
            break;
    }
    return places;
}

} // namespace

std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const std::vector<Drawing_Segment> &lines,
                                              Segment_Grid &grid, const double clip[4],
                                              const std::vector<Page_Box> &taken,
                                              const Labels_Placed &placed) {
    std::vector<char> flagged(labels.size(), 0);
    std::vector<Label_Place> places =
        _Place(labels, lines, grid, clip, taken, placed, nullptr, nullptr, &flagged);
    // Placed again only where the whole was placed: stopped, the places so far are the answer.
    if (places.size() == labels.size() &&
        std::find(flagged.begin(), flagged.end(), 1) != flagged.end())
        places = _Place(labels, lines, grid, clip, taken, nullptr, &places, &flagged, nullptr);
    return places;
}

int Labels_Outside(const Painted_Drawing &drawing) {
    const double *s = drawing.space;
    // A hundredth of a millimetre for the rounding of the boxes.
    const double e = 1e-3;
    int outside = 0;
    for (const Painted_Label &l : drawing.labels)
        if (l.box[0] < s[0] - e || l.box[1] < s[1] - e || l.box[2] > s[2] + e ||
            l.box[3] > s[3] + e)
            ++outside;
    return outside;
}

int Labels_Covering(const Painted_Drawing &drawing) {
    const std::vector<Painted_Label> &labels = drawing.labels;
    int pairs = 0;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const double *a = labels[i].box, *b = labels[j].box;
            const bool twice = labels[i].text == labels[j].text &&
                               std::fabs(a[0] - b[0]) < 0.02 && std::fabs(a[1] - b[1]) < 0.02;
            const bool one = labels[i].group >= 0 && labels[i].group == labels[j].group;
            if (!twice && !one && !_Apart(a, b, Reader_Gap))
                ++pairs;
        }
    return pairs;
}


void Anchor_Text(int code, double size, double advance, double *dx, double *dy, double *angle) {
    int c = code - 200;
    if (c >= 256) {
        c -= 256;
        *angle = -90;
    }
    const int horizontal = c & 7, vertical = c - horizontal;
    *dx = horizontal == 2 ? -advance / 2 : horizontal == 4 ? -advance : 0;
    *dy = vertical == 8 ? 0.365 * size : vertical == 24 ? 0.73 * size : 0;
}

namespace {

Drawing_Block_Labels _Read_Labels_At(std::span<const Drawing_Record> records,
                                     const double window[4], double x0, double y0, double scale,
                                     double factor, const Text_Ink &ink) {
    Drawing_Block_Labels block;
    std::vector<Drawing_Label> &labels = block.labels;
    std::vector<Drawing_Segment> &lines = block.lines;
    const double *w = window;
    const double sx = w[1] >= w[0] ? scale : -scale; // x1 stands left
    const double sy = w[2] >= w[3] ? -scale : scale; // y1 stands on top
    auto page_x = [&](double x) { return x0 + (x - w[0]) * sx; };
    auto page_y = [&](double y) { return y0 + (y - w[2]) * sy; };
    auto segment = [&](double xa, double ya, double xb, double yb) {
        lines.push_back({page_x(xa), page_y(ya), page_x(xb), page_y(yb)});
    };
    struct Bracket {
        size_t lines, labels;       // where its lines and texts begin
        bool holds_figures = false; // a bracket inside it holds texts
    };
    std::vector<Bracket> open;
    double text_height = 0.21, angle = 0, saved = 0;
    for (size_t index = 0; index < records.size(); ++index) {
        const Drawing_Record &r = records[index];
        const std::span<const double> v = r.values;
        if (std::any_of(v.begin(), v.end(), [](double x) { return std::fabs(x) > 1e4; }))
            continue;
        int code = 0;
        double turn = 0;
        if (r.kind == 13 && !v.empty() && v[0] > 0 && v[0] < 100) {
            text_height = v[0];
        } else if (r.kind == 14 && !v.empty()) {
            angle = v[0];
        } else if (r.kind == 30) {
            saved = angle;
            open.push_back({lines.size(), labels.size()});
        } else if (r.kind == 31) {
            angle = saved;
            if (!open.empty()) {
                const Bracket b = open.back();
                open.pop_back();
                const bool texts = labels.size() > b.labels;
                if (texts && !b.holds_figures)
                    for (size_t k = b.labels; k < labels.size(); ++k)
                        for (size_t n = b.lines; n < lines.size(); ++n)
                            labels[k].own.push_back(int(n));
                if (texts && !open.empty())
                    open.back().holds_figures = true;
            }
        } else if (r.kind == 1 && v.size() >= 4) {
            segment(v[0], v[1], v[2], v[3]);
        } else if (r.kind == 18 && !v.empty()) {
            const size_t n = size_t(v[0]);
            if (n >= 2 && v.size() >= 1 + 2 * n)
                for (size_t k = 0; k < n; ++k) {
                    const size_t j = (k + 1) % n;
                    segment(v[1 + 2 * k], v[2 + 2 * k], v[1 + 2 * j], v[2 + 2 * j]);
                }
        } else if (r.kind == 24 && v.size() >= 4) {
            segment(v[0], v[1], v[2], v[1]);
            segment(v[2], v[1], v[2], v[3]);
            segment(v[2], v[3], v[0], v[3]);
            segment(v[0], v[3], v[0], v[1]);
        } else if ((r.kind == 2 || r.kind == 3) && v.size() >= 2) {
            code = 201;
            turn = r.kind == 3 ? std::fmod(angle, 360.0) : 0;
        } else if ((r.kind == 9 || r.kind == 10) && v.size() >= 5) {
            code = int(v[4]);
            turn = r.kind == 10 ? std::fmod(angle, 360.0) : 0;
        }
        if (code == 0)
            continue;
        const double size = text_height / 0.73 * factor; // the height is the capitals'
        if (size <= 0.001)
            continue;
        double box[4];
        const double advance = ink(r.text, size, box);
        if (box[2] <= box[0] || box[3] <= box[1])
            continue;
        Drawing_Label label;
        double dx = 0, dy = 0;
        label.angle = turn;
        Anchor_Text(code, size, advance, &dx, &dy, &label.angle);
        label.x1 = dx + box[0];
        label.y1 = dy + box[1];
        label.x2 = dx + box[2];
        label.y2 = dy + box[3];
        label.x = page_x(v[0]);
        label.y = page_y(v[1]);
        label.text = std::string(r.text);
        double zero[4];
        label.character = ink("0", size, zero);
        label.kind = r.kind;
        labels.push_back(std::move(label));
        block.records.push_back(index);
    }
    return block;
}

} // namespace

Drawing_Block_Labels Read_Drawing_Labels(std::span<const Drawing_Record> records,
                                         const double window[4], double x0, double y0,
                                         double scale, double factor, const Text_Ink &ink) {
    Drawing_Block_Labels read = _Read_Labels_At(records, window, x0, y0, scale, factor, ink);
    // Labels at another size than the drawing's: a raised decimal that stands close by its
    // number at the drawing's size keeps its place beside it at the labels' size.
    const double ratio = factor / scale;
    if (std::fabs(ratio - 1) <= 1e-9)
        return read;
    const Drawing_Block_Labels at_scale =
        _Read_Labels_At(records, window, x0, y0, scale, scale, ink);
    // The same texts at both sizes (a text inked at one only is left as it stands).
    if (at_scale.records != read.records)
        return read;
    std::vector<Drawing_Label> &labels = read.labels;
    for (size_t i = 1; i < labels.size(); ++i) {
        const Drawing_Label &previous = at_scale.labels[i - 1];
        if (labels[i].kind == 3 && Labels_Touch(previous, at_scale.labels[i])) {
            labels[i].x = labels[i - 1].x + (labels[i].x - previous.x) * ratio;
            labels[i].y = labels[i - 1].y + (labels[i].y - previous.y) * ratio;
        }
    }
    return read;
}

} // namespace oli_layout
