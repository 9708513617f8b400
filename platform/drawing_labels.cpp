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

// Within this of the page's origin (cm), where a point's rounding is some 1e-9 cm, a point
// beside a line's extent by a margin is told off it by the extent alone, its foot untaken.
const double Off_Extent = 1e6;

// A drawing's page and what lies about it (cm): within this of the origin, a point's distance
// from a line's run on, figured from their coordinates, is off by some 1e-11 cm at most.
const double Page_Reach = 1e4;

// Whether the segments stand within reach of the origin.
bool _Bounded(const Drawing_Segment &a, const Drawing_Segment &b, double reach = Off_Extent) {
    return std::fabs(a.x1) <= reach && std::fabs(a.y1) <= reach && std::fabs(a.x2) <= reach &&
           std::fabs(a.y2) <= reach && std::fabs(b.x1) <= reach && std::fabs(b.y1) <= reach &&
           std::fabs(b.x2) <= reach && std::fabs(b.y2) <= reach;
}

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
    return Page_Length(x - px, y - py);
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
    const double la = Page_Length(ax, ay), lb = Page_Length(bx, by);
    if (la < 1e-9 || lb < 1e-9 || std::fabs(cross) > 0.2 * la * lb)
        return false;
    // Its points near the line sum to its length at most: shorter than 0.1, it runs along none.
    // Its points lie within its extent: the line's extent farther than Line_Along beside it
    // comes near none of them.
    const double beside = Line_Along + 1e-6;
    if (la < 0.1 * (1 - 1e-9) ||
        ((std::min(line.x1, line.x2) > std::max(leader.x1, leader.x2) + beside ||
          std::max(line.x1, line.x2) < std::min(leader.x1, leader.x2) - beside ||
          std::min(line.y1, line.y2) > std::max(leader.y1, leader.y2) + beside ||
          std::max(line.y1, line.y2) < std::min(leader.y1, leader.y2) - beside) &&
         _Bounded(leader, line)))
        return false;
    // Both its ends farther than Line_Along to one side of the line's run on (a line beside it
    // in parallel), so are all its points, and farther still from the line (within Page_Reach
    // of the origin, where the rounding is far below the margin).
    const double w1 = (bx * (leader.y1 - line.y1) - by * (leader.x1 - line.x1)) / lb;
    const double w2 = (bx * (leader.y2 - line.y1) - by * (leader.x2 - line.x1)) / lb;
    if (((w1 > beside && w2 > beside) || (w1 < -beside && w2 < -beside)) &&
        _Bounded(leader, line, Page_Reach))
        return false;
    double near = 0;
    for (int m = 0; m < 16; ++m) {
        const double t = (m + 0.5) / 16;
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
inline bool _Runs_Along(const Leader_Terms &t, const Drawing_Segment &line) {
    const double bx = line.x2 - line.x1, by = line.y2 - line.y1;
    const double cross = t.ax * by - t.ay * bx;
    if (cross * cross > t.near_parallel * (bx * bx + by * by) * (1 + 1e-9))
        return false;
    return _Runs_Along(*t.leader, line);
}

// Whether a text is a number (its first character a digit): a dimension's, which stands on its
// line.
bool _Is_Number(const Drawing_Label &label) {
    return !label.text.empty() && label.text[0] >= '0' && label.text[0] <= '9';
}

} // namespace

bool Is_Throat(const Drawing_Label &label) {
    const std::string &t = label.text;
    return t.size() >= 2 && t[0] == 'a' &&
           std::all_of(t.begin() + 1, t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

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

bool Clip_Segment_To_Box(const Drawing_Segment &s, const double box[4], Drawing_Segment *within) {
    double t0, t1;
    if (!Clip_Parameters(s, box[0], box[1], box[2], box[3], &t0, &t1))
        return false;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    *within = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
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

// Whether a line of a text's own figure strikes through its characters (Strikes_Label), on a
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

bool Strikes_Label(const Drawing_Segment &s, const double box[4], const Drawing_Label &label) {
    const Turn turn = _Turn_Of(label);
    const double along[2] = {turn.c, turn.s};
    return _Strikes_Text(s, box, along, _Is_Number(label));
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
// A dimension's number led farther than this (cm) stands away from its span whatever the
// leader crosses: a reader looks for it by the span, not a finger's width off.
const double Number_Leader = 1.0;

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

namespace {

// What a record tells of the lines after it: a line style with a dash dashes them (38), a
// fill fills the figures drawn after it (20).
void _Note_Line_Style(const Drawing_Record &r, bool *dashed, bool *filled) {
    const std::span<const double> v = r.values;
    if (r.kind == 38) {
        const size_t count = v.empty() ? 0 : size_t(std::clamp(v[0], 0.0, 16.0));
        *dashed = false;
        for (size_t i = 0; i < count && 1 + i < v.size(); ++i)
            *dashed = *dashed || v[1 + i] > 0;
    } else if (r.kind == 20 && !v.empty()) {
        *filled = true;
    }
}

} // namespace

std::vector<char> Solid_Drawing_Lines(std::span<const Drawing_Record> records,
                                      const std::vector<size_t> &line_records) {
    std::vector<char> solid(line_records.size(), 0);
    bool dashed = false, filled = false;
    size_t n = 0;
    for (size_t index = 0; index < records.size() && n < line_records.size(); ++index) {
        const Drawing_Record &r = records[index];
        _Note_Line_Style(r, &dashed, &filled);
        for (; n < line_records.size() && line_records[n] == index; ++n)
            solid[n] = !dashed && (r.kind == 1 || !filled);
    }
    return solid;
}

Drawing_Line_Classes Classify_Drawing_Lines(const std::vector<Drawing_Label> &labels,
                                            const std::vector<std::vector<int>> &dimension,
                                            size_t line_count, const std::vector<char> &solid) {
    Drawing_Line_Classes c;
    c.owner.assign(line_count, Of_No_Label);
    c.dimension_line.assign(line_count, 0);
    c.solid.assign(solid.begin(), solid.begin() + long(std::min(solid.size(), line_count)));
    c.solid.resize(line_count, 1);
    for (size_t k = 0; k < labels.size() && k < dimension.size(); ++k) {
        for (int n : dimension[k])
            if (n >= 0 && size_t(n) < line_count)
                c.dimension_line[size_t(n)] = 1;
        for (int n : labels[k].own)
            if (n >= 0 && size_t(n) < line_count && c.owner[size_t(n)] != Of_Dimension)
                c.owner[size_t(n)] = dimension[k].empty() ? Of_Other_Figure : Of_Dimension;
    }
    return c;
}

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
        const double ox = o.x2 - o.x1, oy = o.y2 - o.y1, length2 = ox * ox + oy * oy;
        const double t =
            length2 > 0 ? std::clamp(((x - o.x1) * ox + (y - o.y1) * oy) / length2, 0.0, 1.0) : 0;
        if (Page_Length(x - o.x1 - t * ox, y - o.y1 - t * oy) < On_Line)
            return true;
    }
    return false;
}

namespace {

template <typename Visit>
bool _Lines_By_Segment(Segment_Grid &g, const Drawing_Segment &s, double reach,
                       std::vector<int> *near, Visit visit);

} // namespace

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
            owner == Of_Other_Figure ? classes.solid[size_t(n)] && !read.crossing
            : owner == Of_No_Label   ? bool(classes.solid[size_t(n)])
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
        if (Point_On_Lines(x, y, own_lines_by(), lines))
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
                     std::vector<int> *near, const double box[4]) {
    if (dimension.empty())
        return false;
    Segments_Near(grid, box, Number_Off, near);
    for (int n : *near)
        if (size_t(n) < classes.dimension_line.size() && classes.dimension_line[size_t(n)] &&
            !std::binary_search(own.begin(), own.end(), n) &&
            _Over_Span(label, dimension, box, lines[size_t(n)], lines))
            return true;
    return false;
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
                           std::vector<int> *near, const double box[4]) {
    if (own.empty())
        return false;
    Segments_Near(grid, box, label.character, near);
    double to_dimension = 1e9;
    for (int n : *near)
        if (size_t(n) < classes.owner.size() && classes.owner[size_t(n)] == Of_Dimension &&
            !std::binary_search(own.begin(), own.end(), n))
            to_dimension = std::min(to_dimension, Distance_To_Box(lines[size_t(n)], box));
    return to_dimension < label.character && to_dimension < _Nearest(own, lines, box);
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
    return int(std::min(std::max(v, 0.0), double(count - 1)));
}

// Where a line not level runs across the band from ya down to yb: the least and the most x of
// its part there (xa, xb).
void _Across_Band(const Drawing_Segment &s, double ya, double yb, double *xa, double *xb) {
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

// The rows of cells a line passes within Hair of, and where it lies within one row or stands
// upright, the columns of the box around it (box()): the cells it passes are those of the box.
// The grid's measures are handed as values (left, top, cell, columns, rows).
struct Line_Cells {
    int row_a, row_b, col_a = 0, col_b = -1; // col_b -1: no box
    bool box() const { return col_b >= 0; }
};
inline Line_Cells _Line_Cells(const Drawing_Segment &s, double left, double top, double cell,
                              int columns, int rows) {
    Line_Cells c;
    c.row_a = _Cell_Of(std::min(s.y1, s.y2) - Hair, top, cell, rows);
    c.row_b = _Cell_Of(std::max(s.y1, s.y2) + Hair, top, cell, rows);
    if (c.row_a == c.row_b || s.x2 - s.x1 == 0) {
        c.col_a = _Cell_Of(std::min(s.x1, s.x2) - Hair, left, cell, columns);
        c.col_b = _Cell_Of(std::max(s.x1, s.x2) + Hair, left, cell, columns);
        return c;
    }
    // A slanted line within one column of cells, with room for the roundings of where it
    // crosses each row's band: in each row the walk finds that column alone, the box's.
    const int col = _Cell_Of(std::min(s.x1, s.x2) - 2 * Hair, left, cell, columns);
    if (col == _Cell_Of(std::max(s.x1, s.x2) + 2 * Hair, left, cell, columns))
        c.col_a = c.col_b = col;
    return c;
}

// Each cell the line passes within Hair of, row by row: in each row of cells, the cells
// between where the line enters the row's band and where it leaves it.
template <typename Visit>
void _Cells_Of_Line(const Segment_Grid &g, const Drawing_Segment &s, Visit visit) {
    const Line_Cells c = _Line_Cells(s, g.left, g.top, g.cell, g.columns, g.rows);
    const int row_a = c.row_a, row_b = c.row_b;
    if (c.box()) {
        for (int row = row_a; row <= row_b; ++row)
            for (int col = c.col_a; col <= c.col_b; ++col)
                visit(size_t(row) * size_t(g.columns) + size_t(col));
        return;
    }
    for (int row = row_a; row <= row_b; ++row) {
        const double ya = g.top + row * g.cell - Hair, yb = ya + g.cell + 2 * Hair;
        double xa, xb;
        _Across_Band(s, ya, yb, &xa, &xb);
        const int col_a = _Cell_Of(xa - Hair, g.left, g.cell, g.columns);
        const int col_b = _Cell_Of(xb + Hair, g.left, g.cell, g.columns);
        for (int col = col_a; col <= col_b; ++col)
            visit(size_t(row) * size_t(g.columns) + size_t(col));
    }
}

// A line's extent on the page, for telling cheaply that it misses a box.
using Extent = Line_Extent;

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

} // namespace

Segment_Grid Build_Segment_Grid(const std::vector<Drawing_Segment> &lines, double cell) {
    Segment_Grid g;
    g.seen.assign(lines.size(), 0);
    const double all = std::numeric_limits<double>::infinity();
    g.extents.resize(lines.size());
    Extent *const extents = g.extents.data();
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Drawing_Segment &s = lines[n];
        if (!_Reasonable(s)) {
            extents[n] = {-all, -all, all, all};
            g.everywhere.push_back(int(n));
            continue;
        }
        const Extent e{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                       std::max(s.y1, s.y2)};
        extents[n] = e;
        left = std::min(left, e.left);
        top = std::min(top, e.top);
        right = std::max(right, e.right);
        bottom = std::max(bottom, e.bottom);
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
    // Each cell's lines counted, then filed from the last line back, each cell's from its end:
    // each cell's lines so rise. A line within one row, or upright, takes the cells of the box
    // around it, kept from the count for the filing; a slanted one's cells are walked twice.
    std::vector<Line_Cells> cells(lines.size(), Line_Cells{-1, -1}); // boxes kept for the filing
    g.first.assign(size_t(g.columns) * size_t(g.rows) + 1, 0);
    int *const first = g.first.data();
    const size_t columns = size_t(g.columns);
    // The grid's measures apart from it: the counts written through first may not be taken
    // to change them.
    const double grid_left = g.left, grid_top = g.top, grid_cell = g.cell;
    const int grid_columns = g.columns, grid_rows = g.rows;
    for (size_t n = 0, apart = 0; n < lines.size(); ++n) {
        if (apart < g.everywhere.size() && g.everywhere[apart] == int(n)) {
            ++apart;
            continue;
        }
        const Drawing_Segment &s = lines[n];
        const Line_Cells k =
            _Line_Cells(s, grid_left, grid_top, grid_cell, grid_columns, grid_rows);
        if (k.box()) {
            cells[n] = k;
            if (k.row_a == k.row_b && k.col_a == k.col_b) {
                ++first[size_t(k.row_a) * columns + size_t(k.col_a)];
                continue;
            }
            for (int row = k.row_a; row <= k.row_b; ++row)
                for (int col = k.col_a; col <= k.col_b; ++col)
                    ++first[size_t(row) * columns + size_t(col)];
        } else {
            _Cells_Of_Line(g, s, [first](size_t c) { ++first[c]; });
        }
    }
    const size_t count = size_t(g.columns) * size_t(g.rows);
    for (size_t c = 1; c <= count; ++c)
        first[c] += first[c - 1];
    g.lines.resize(size_t(first[count]));
    int *const filed = g.lines.data();
    for (size_t n = lines.size(); n-- > 0;) {
        const Line_Cells &k = cells[n];
        if (k.box()) {
            if (k.row_a == k.row_b && k.col_a == k.col_b) {
                filed[--first[size_t(k.row_a) * columns + size_t(k.col_a)]] = int(n);
                continue;
            }
            for (int row = k.row_a; row <= k.row_b; ++row)
                for (int col = k.col_a; col <= k.col_b; ++col)
                    filed[--first[size_t(row) * columns + size_t(col)]] = int(n);
        } else if (_Reasonable(lines[n])) {
            _Cells_Of_Line(g, lines[n], [first, filed, n](size_t c) { filed[--first[c]] = int(n); });
        }
    }
    return g;
}

namespace {

// The cells of the grid a box (left, top, right, bottom) reaches into; false where it reaches
// none of them.
struct Cell_Range {
    int col_a, col_b, row_a, row_b;
};
bool _Cells_Of_Box(const Segment_Grid &g, double left, double top, double right, double bottom,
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
unsigned _New_Query(Segment_Grid &g) {
    if (++g.query == 0) {
        std::fill(g.seen.begin(), g.seen.end(), 0);
        g.query = 1;
    }
    return g.query;
}

} // namespace

void Segments_Near(Segment_Grid &g, const double box[4], double reach,
                   std::vector<int> *near) {
    reach = std::fabs(reach) + Hair;
    const double left = box[0] - reach, top = box[1] - reach, right = box[2] + reach,
                 bottom = box[3] + reach;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        near->clear();
        for (size_t n = 0; n < g.seen.size(); ++n)
            near->push_back(int(n));
        return;
    }
    Cell_Range r;
    if (!_Cells_Of_Box(g, left, top, right, bottom, &r)) {
        near->clear();
    } else {
        if (r.col_a == r.col_b && r.row_a == r.row_b) {
            // One cell: its lines are each there once.
            const size_t c = size_t(r.row_a) * size_t(g.columns) + size_t(r.col_a);
            near->assign(g.lines.begin() + g.first[c], g.lines.begin() + g.first[c + 1]);
        } else {
            const unsigned query = _New_Query(g);
            // Room for every entry of the cells, then each line taken the first time it comes.
            // The room of the query before is written over, not cleared first.
            size_t entries = 0;
            for (int row = r.row_a; row <= r.row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                entries +=
                    size_t(g.first[c + size_t(r.col_b) + 1] - g.first[c + size_t(r.col_a)]);
            }
            if (near->size() < entries)
                near->resize(entries);
            int *out = near->data();
            unsigned *seen = g.seen.data();
            for (int row = r.row_a; row <= r.row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                const int *k = g.lines.data() + g.first[c + size_t(r.col_a)];
                const int *const last = g.lines.data() + g.first[c + size_t(r.col_b) + 1];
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

namespace {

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
    reach = std::fabs(reach) + Hair;
    const double left = box[0] - reach, top = box[1] - reach, right = box[2] + reach,
                 bottom = box[3] + reach;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        for (size_t n = 0; n < g.seen.size(); ++n)
            if (!misses(int(n)) && !visit(int(n)))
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
                if (!misses(*k) && !visit(*k))
                    return false;
        } else {
            const unsigned query = _New_Query(g);
            unsigned *seen = g.seen.data();
            for (int row = r.row_a; row <= r.row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                const int *k = g.lines.data() + g.first[c + size_t(r.col_a)];
                const int *const last = g.lines.data() + g.first[c + size_t(r.col_b) + 1];
                for (; k < last; ++k) {
                    if (misses(*k) || seen[size_t(*k)] == query)
                        continue;
                    seen[size_t(*k)] = query;
                    if (!visit(*k))
                        return false;
                }
            }
        }
    }
    for (int n : g.everywhere)
        if (!misses(n) && !visit(n))
            return false;
    return true;
}

} // namespace

namespace {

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

} // namespace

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
    const std::vector<char> &solid; // by line: drawn solid (beyond it: solid)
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
    // Bumped wherever the places are set anew (not only added to).
    unsigned places_made = 0;
    // The places a group's places near its point may come near (_Places_By), for the group
    // placed and the places so far.
    struct Places_By {
        size_t group = size_t(-1), count = 0;
        unsigned made = 0;
        double region[4] = {0, 0, 0, 0};
        // Of each, rising, its box (a place placed keeps it) and the gap the group keeps from it
        // (the wider of theirs), copied close together for the places tried.
        std::vector<std::array<double, 5>> near;
    } places_by{};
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
    Segments_Near(p.grid, b, reach, &p.near_along);
    const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
    const Turn &turn = p.turns[g.first];
    for (int n : p.near_along) {
        const Drawing_Segment &s = p.lines[size_t(n)];
        if ((p.dimension_side[size_t(n)] & (_Side_Of(s, cx, cy) > 0 ? 1 : 2)) &&
            !_Own(g, n) && _Runs_Along(turn, s) &&
            Distance_To_Box(s, b) < reach - Hair_Nearer)
            return true;
    }
    return false;
}

// Of the places so far, those a place of the group within the region about its point may
// come within its gap of, rising; null where the place lies beyond the region (every place
// counts then). A place apart from the whole region by its gap is apart from each place
// within it (the sums' rounding rises with their terms). The region reaches as far as the
// group's near reach around its point and its width and height beyond, and its figure beside:
// most places a group tries lie within it, and few places placed.
const std::vector<std::array<double, 5>> *_Places_By(Placing &p, const Group &g,
                                                     const double b[4]) {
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
    }
    const bool within = b[0] >= by.region[0] && b[1] >= by.region[1] && b[2] <= by.region[2] &&
                        b[3] <= by.region[3];
    return within ? &by.near : nullptr;
}

// What a place of the group would collide with: a text covered counts Covers, a text closer
// than a character 4, another figure's line through it 1; its own lines through it are
// counted apart (own_crossed), and of them those across its baseline (own_across: a weld
// mark's arrow through its throat, not the dimension's line it is written on): a mark is
// better read beside its leader. Counting stops once the count exceeds most: the place is
// worse than one found, and what it crosses of its own no longer matters.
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
    if (const std::vector<std::array<double, 5>> *by = _Places_By(p, g, b))
        for (size_t i = 0; i < by->size() && count <= most; ++i)
            text((*by)[i].data(), (*by)[i][4]);
    else
        for (size_t k = 0; k < p.places.size() && count <= most; ++k)
            text(p.places[k].box, std::max(own_gap, p.labels[k].character));
    for (size_t k = 0; k < p.taken.size() && count <= most; ++k)
        if (!_Apart(b, p.taken[k].box, Reader_Gap))
            count += Covers;
        else if (!_Apart(b, p.taken[k].box, std::max(Clearance, g.character)))
            count += 4;
    if (count > most)
        return count;
    _Lines_Not_Missing(p.grid, *p.extents, b, -Graze, _Shrunk(b, Graze), [&](int n) {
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

// Whether a place of the group collides with nothing, not even its own lines (as
// _Collisions, but done at the first it meets); strict, nor stands by another dimension's
// line (_By_Other_Line).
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

bool _Free_Place(Placing &p, const Group &g, const double b[4], bool strict) {
    const double own_gap = std::max({Reader_Gap, Clearance, g.character});
    for (size_t k = 0; k < p.places.size(); ++k)
        if (!_Apart(b, p.places[k].box, std::max(own_gap, p.labels[k].character)))
            return false;
    return _Clear_Of_Taken_And_Lines(p, g, b) && (!strict || !_By_Other_Line(p, g, b));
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

// The leader from a place of a dimension's number to the nearest point of its dimension
// lines: from the edge of its ink nearest that point. along: whether it runs on along that
// line (the line drawn on to the number).
Drawing_Segment _Leader_To_Line(const Placing &p, const Group &g, const double b[4],
                                bool *along = nullptr) {
    const double cx = 0.5 * (b[0] + b[2]), cy = 0.5 * (b[1] + b[3]);
    double nearest = 1e9, end[2] = {g.figure[0], g.figure[1]};
    int line = -1;
    for (int n : *g.dimension) {
        double px, py;
        const double d = _Distance(p.lines[size_t(n)], cx, cy, &px, &py);
        if (d < nearest) {
            nearest = d;
            end[0] = px;
            end[1] = py;
            line = n;
        }
    }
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

// Whether a leader from a place of the group is seen: no longer than longest, through no
// text placed (nor through any of later, the texts after it where a placing before put
// them), and along no line but its own.
bool _Leader_Seen(Placing &p, const Group &g, const Drawing_Segment &to_point,
                  double longest = 1e9, std::span<const Label_Place> later = {}) {
    if (Page_Length(to_point.x2 - to_point.x1, to_point.y2 - to_point.y1) > longest)
        return false;
    for (const Label_Place &q : p.places)
        if (Segment_Crosses_Box(to_point, q.box, -Struck_Ink))
            return false;
    for (const Page_Box &t : p.taken)
        if (Segment_Crosses_Box(to_point, t.box, -Struck_Ink))
            return false;
    for (const Label_Place &q : later)
        if (Segment_Crosses_Box(to_point, q.box, -Struck_Ink))
            return false;
    // Only a line within Line_Along of the leader can run along it (some of its points within
    // Line_Along of the line).
    // Few lines near run along it, and a figure's own lines are many: the lines are told first,
    // but where its own run without a gap, told by two comparisons.
    const Leader_Terms along = _Leader_Terms(to_point);
    return _Lines_By_Segment(p.grid, to_point, Line_Along, &p.near, [&](int n) {
        if (g.own_run)
            return _Own(g, n) || !_Runs_Along(along, p.lines[size_t(n)]);
        return !_Runs_Along(along, p.lines[size_t(n)]) || _Own(g, n);
    });
}

// The same of the leader from a place of the group to its figure.
bool _Leader_Seen(Placing &p, const Group &g, const double b[4], double longest = 1e9,
                  std::span<const Label_Place> later = {}) {
    return _Leader_Seen(p, g, _Leader_Of(g, b), longest, later);
}

// A place tried for a group: its move from its point, the distance of its steps, and the
// nearest reach of its point it lies within (1 for a place by its figure).
struct Candidate {
    double dx, dy, distance;
    int reach = 1;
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

// The j-th place tried (of _Candidates): around its point in order, then around its figure.
inline Candidate _Candidate(const Placing &p, const Group &g, const std::vector<Step> &around,
                            size_t j) {
    const Step &s = around[j < around.size() ? j : j - around.size()];
    const int m = s.m, n = s.n;
    const double dx = m * g.long_step * g.along[0] + n * g.cross_step * g.across[0];
    const double dy = m * g.long_step * g.along[1] + n * g.cross_step * g.across[1];
    if (j < around.size())
        return Candidate{dx, dy, s.distance,
                         std::max({(std::abs(m) + 5) / 6, (std::abs(n) + 3) / 4, 1})};
    const Drawing_Label &lead = p.labels[g.first];
    return Candidate{dx + g.figure[0] - lead.x, dy + g.figure[1] - lead.y, s.distance};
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

// What collides with a place, more than anything: outside the clip.
const int Outside = 1 << 30;

// The best place the search has found for a group: its move, its collisions (Outside for
// none within the clip), its own lines through it and of them those across its baseline.
struct Best_Place {
    Label_Place least;
    int fewest = Outside, own = 0, across = 0;
};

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
    for (int reach : {1, 3})
        for (double k : {1.0, 0.8}) {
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
                const int count =
                    _Collisions(p, g, b, &own_crossed, &across, own_only ? 0 : best.fewest);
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
    for (int reach : {1, 2, 3}) {
        // The places of a reach are listed only where they are tried.
        if ((reach > 1 && !on_other_line) || (own_empty && reach == 1))
            continue;
        const std::vector<Step> &around = _Order(g, reach);
        for (size_t j = 0, tried = _Candidates(g, reach, around); j < tried; ++j) {
            const Candidate c = _Candidate(p, g, around, j);
            // Farther off, the places of the nearer reaches were tried already.
            if (c.reach < reach)
                continue;
            double b[4];
            _Box_At(p, g, c.dx, c.dy, 1, b);
            if (!_Within(p, b) || (!own_empty && _Beside(g, b)) || !_Free_Place(p, g, b, false) ||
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
    for (int reach : {1, 2, 3}) {
        if (shortest < 1e9)
            break;
        const std::vector<Step> &around = _Order(g, reach);
        for (size_t j = 0, tried = _Candidates(g, reach, around); j < tried; ++j) {
            const Candidate c = _Candidate(p, g, around, j);
            if (c.reach < reach)
                continue;
            double at[4];
            _Box_At(p, g, c.dx, c.dy, 1, at);
            const double length = Page_Length(std::clamp(g.figure[0], at[0], at[2]) - g.figure[0],
                                             std::clamp(g.figure[1], at[1], at[3]) - g.figure[1]);
            if (length >= shortest || length > Short_Leader || !_Within(p, at))
                continue;
            bool clear = true;
            for (size_t k = g.end; clear && k < first.size(); ++k)
                clear =
                    _Apart(at, first[k].box,
                           std::max({Reader_Gap, Clearance, g.character, p.labels[k].character}));
            if (!clear || !_Free_Place(p, g, at, true))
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
    return place.to_line ? _Leader_To_Line(p, g, b) : _Leader_Of(g, b);
}

// What the drawing's reading counts against a place of the group (b: its ink there), by the
// labels placed before it and, placed again, by the places a placing before found for the
// texts after it (later): a line of another figure through its ink, a line of its own through
// its characters, its ink over another text's; led (on leader), its leader crossing another
// leader, a mark or a part, leading a number as far as another span, or across another
// dimension's line (Read_Leader); unled, a dimension's number farther than Number_Off from its
// line, another text of a figure among a dimension's lines (Among_Dimension_Lines), or a
// weld's throat farther than Throat_Off from its mark; led or
// not, a number over another span (Over_Other_Span). Where the count reaches most, it may stop
// there: the caller takes no place with so many.
int _Faults(Placing &p, const Group &g, const double b[4], const Drawing_Segment *leader,
            std::span<const Label_Place> later, int most = std::numeric_limits<int>::max()) {
    bool crossed = false, struck = false;
    _Lines_Not_Missing(p.grid, *p.extents, b, Struck_Ink, _Shrunk(b, -Struck_Ink), [&](int n) {
        const Drawing_Segment &s = p.lines[size_t(n)];
        if (!_Own(g, n))
            crossed = crossed || Segment_Crosses_Box(s, b, -Struck_Ink);
        else
            struck = struck || _Strikes_Text(s, b, g.along, g.number);
        return true;
    });
    int faults = crossed + struck;
    const std::string &text = p.labels[g.first].text;
    for (size_t k = 0; k < p.places.size(); ++k)
        faults += !p.places[k].twice &&
                  Boxes_Cover(b, p.places[k].box, p.labels[k].text == text);
    for (size_t k = 0; k < later.size(); ++k)
        faults += !later[k].twice &&
                  Boxes_Cover(b, later[k].box, p.labels[g.end + k].text == text);
    for (const Page_Box &t : p.taken)
        faults += Boxes_Cover(b, t.box, false);
    if (leader) {
        // What the leader crosses of the lines is read last, the dearest: where the rest
        // reaches most already, it is not read.
        const bool over_leaders = Leader_Crosses_Leaders(*leader, p.places) ||
                                  Leader_Crosses_Leaders(*leader, later);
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
        if (g.dimension_number)
            faults += Led_Among_Numbers(p.labels, *p.dimension_lines, p.places, g.first, b,
                                        true, p.lines);
    } else {
        // Unled, a dimension's number far from its line or over another span, or another
        // text of a figure among a dimension's lines, reads as no figure's or another's.
        const Drawing_Label &lead = p.labels[g.first];
        if (g.dimension_number)
            faults += (_To_Figure(p, g, b) > Number_Off) +
                      Over_Other_Span(lead, *g.dimension, g.own, p.lines, *p.classes, p.grid,
                                      &p.near_along, b) +
                      Led_Among_Numbers(p.labels, *p.dimension_lines, p.places, g.first, b,
                                        false, p.lines);
        else
            faults += Among_Dimension_Lines(lead, g.own, p.lines, *p.classes, p.grid,
                                            &p.near_along, b) +
                      (Is_Throat(lead) && _To_Figure(p, g, b) > Throat_Off);
    }
    return faults;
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
// reads (the line drawn on to the number beyond the span's end); else the one the reading
// counts the fewest faults against, where that is fewer than against the place found; else
// place and leader stay as they are. A text of no figure has no figure to be led to, and
// stays.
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
    for (int reach : {1, 2, 3}) {
        if (fewest == 0)
            return;
        const std::vector<Step> &around = _Order(g, reach);
        for (size_t j = 0, tried = _Candidates(g, reach, around); j < tried; ++j) {
            const Candidate c = _Candidate(p, g, around, j);
            if (c.reach < reach)
                continue;
            double b[4];
            _Box_At(p, g, c.dx, c.dy, 1, b);
            int own_crossed = 0, own_across = 0;
            if (!_Within(p, b) || _Collisions(p, g, b, &own_crossed, &own_across, 0) != 0)
                continue;
            bool clear = true;
            for (size_t k = 0; clear && k < later.size(); ++k)
                clear = _Apart(b, later[k].box,
                               std::max({Reader_Gap, Clearance, g.character,
                                         p.labels[g.end + k].character}));
            if (!clear || (later.empty() && reach > 1 && !_Clear_Of_Later(p, g, b)) ||
                _By_Other_Line(p, g, b))
                continue;
            const bool led = !_Beside(g, b) || _To_Figure(p, g, b) > Off_Figure;
            if (led && g.dimension_number)
                clear_places.push_back({c.dx, c.dy});
            if (led && !_Leader_Seen(p, g, b, Farthest_Leader, later))
                continue;
            const Drawing_Segment to_figure = _Leader_Of(g, b);
            const int faults = _Faults(p, g, b, led ? &to_figure : nullptr, later, fewest);
            if (faults >= fewest)
                continue;
            fewest = faults;
            *place = Label_Place();
            place->dx = c.dx;
            place->dy = c.dy;
            *leader = led;
            if (fewest == 0)
                return;
        }
    }
    // A short span's number with no place to be led to its figure from is led to its
    // dimension line instead, the line drawn on to it, where that reads.
    for (const std::array<double, 2> &c : clear_places) {
        double b[4];
        _Box_At(p, g, c[0], c[1], 1, b);
        bool along = false;
        const Drawing_Segment to_line = _Leader_To_Line(p, g, b, &along);
        if (!along || !_Leader_Seen(p, g, to_line, Farthest_Leader, later) ||
            _Faults(p, g, b, &to_line, later, 1) != 0)
            continue;
        *place = Label_Place();
        place->dx = c[0];
        place->dy = c[1];
        place->to_line = true;
        *leader = true;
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

// A text that begins so is the drawing's scale line ("Maßstab 1:20.0"): its caption.
const std::string_view Scale_Line = "Ma\xe1stab 1:";

Drawing_Block_Labels _Read_Labels_At(std::span<const Drawing_Record> records,
                                     const double window[4], double x0, double y0, double scale,
                                     double factor, const Text_Ink &ink) {
    Drawing_Block_Labels block;
    std::vector<Drawing_Label> &labels = block.labels;
    std::vector<Drawing_Segment> &lines = block.lines;
    const double *w = window;
    const double sx = w[1] >= w[0] ? scale : -scale; // x1 stands left
    const double sy = w[2] >= w[3] ? -scale : scale; // y1 stands on top
    // Their terms held by the lambdas, not reread through the stores of each line put.
    auto page_x = [x0, w0 = w[0], sx](double x) { return x0 + (x - w0) * sx; };
    auto page_y = [y0, w2 = w[2], sy](double y) { return y0 + (y - w2) * sy; };
    // Each line with its record and whether it is drawn solid, as Solid_Drawing_Lines tells
    // it (of every record, those left out too: their dashes and fill patterns hold).
    size_t at = 0;
    bool dashed = false, filled = false, solid = false;
    auto segment = [&](double xa, double ya, double xb, double yb) {
        lines.push_back({page_x(xa), page_y(ya), page_x(xb), page_y(yb)});
        block.line_records.push_back(at);
        block.solid.push_back(solid);
    };
    struct Bracket {
        size_t lines, labels;       // where its lines and texts begin
        bool holds_figures = false; // a bracket inside it holds texts
    };
    std::vector<Bracket> open;
    double text_height = 0.21, angle = 0, saved = 0;
    // Most records are lines: room for one each, grown where polygons take more.
    lines.reserve(records.size());
    block.line_records.reserve(records.size());
    block.solid.reserve(records.size());
    for (size_t index = 0; index < records.size(); ++index) {
        const Drawing_Record &r = records[index];
        const std::span<const double> v = r.values;
        if (r.kind == 1 && v.size() == 4) {
            // A line, most of the records: it sets no style, and is drawn solid where the
            // records before leave no dashes.
            at = index;
            solid = !dashed;
            if (!(std::fabs(v[0]) > 1e4) && !(std::fabs(v[1]) > 1e4) && !(std::fabs(v[2]) > 1e4) &&
                !(std::fabs(v[3]) > 1e4))
                segment(v[0], v[1], v[2], v[3]);
            continue;
        }
        _Note_Line_Style(r, &dashed, &filled);
        at = index;
        solid = !dashed && (r.kind == 1 || !filled);
        bool damaged = false;
        for (const double x : v)
            damaged |= std::fabs(x) > 1e4;
        if (damaged)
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
        label.caption = r.text.starts_with(Scale_Line);
        labels.push_back(std::move(label));
        block.records.push_back(index);
    }
    return block;
}

// Labels at another size than the drawing's: a raised decimal that stands close by its number
// at the drawing's size keeps its place beside it at the labels' size.
void _Keep_Decimals_By_Numbers(std::span<const Drawing_Record> records, const double window[4],
                               double x0, double y0, double scale, double factor,
                               const Text_Ink &ink, Drawing_Block_Labels *read) {
    const double ratio = factor / scale;
    if (std::fabs(ratio - 1) <= 1e-9)
        return;
    const Drawing_Block_Labels at_scale =
        _Read_Labels_At(records, window, x0, y0, scale, scale, ink);
    // The same texts at both sizes (a text inked at one only is left as it stands).
    if (at_scale.records != read->records)
        return;
    std::vector<Drawing_Label> &labels = read->labels;
    for (size_t i = 1; i < labels.size(); ++i) {
        const Drawing_Label &previous = at_scale.labels[i - 1];
        if (labels[i].kind == 3 && Labels_Touch(previous, at_scale.labels[i])) {
            labels[i].x = labels[i - 1].x + (labels[i].x - previous.x) * ratio;
            labels[i].y = labels[i - 1].y + (labels[i].y - previous.y) * ratio;
        }
    }
}

// The block's caption (its scale line) after its other labels, to be placed after them.
void _Caption_Last(Drawing_Block_Labels *read) {
    std::vector<Drawing_Label> &labels = read->labels;
    const auto caption = std::find_if(labels.begin(), labels.end(),
                                      [](const Drawing_Label &l) { return l.caption; });
    if (caption == labels.end() || caption + 1 == labels.end())
        return;
    const size_t at = size_t(caption - labels.begin());
    std::rotate(labels.begin() + long(at), labels.begin() + long(at) + 1, labels.end());
    std::rotate(read->records.begin() + long(at), read->records.begin() + long(at) + 1,
                read->records.end());
}

} // namespace

Drawing_Block_Labels Read_Drawing_Labels(std::span<const Drawing_Record> records,
                                         const double window[4], double x0, double y0,
                                         double scale, double factor, const Text_Ink &ink) {
    Drawing_Block_Labels read = _Read_Labels_At(records, window, x0, y0, scale, factor, ink);
    _Keep_Decimals_By_Numbers(records, window, x0, y0, scale, factor, ink, &read);
    _Caption_Last(&read);
    return read;
}

} // namespace oli_layout
