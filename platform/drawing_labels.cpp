// A graphic block's labels and lines read from its records, and the measures of a label and
// its lines that the placer and a drawing's reading share.
#include "drawing_labels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "drawing_labels_internal.h"

namespace oli_layout {

namespace {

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

bool Runs_Along_Label(const Drawing_Label &label, const Drawing_Segment &s) {
    return _Runs_Along(_Turn_Of(label), s);
}

std::vector<int> Dimension_Lines(const Drawing_Label &label, const std::vector<int> &own,
                                 const std::vector<Drawing_Segment> &lines) {
    return _Dimension_Lines(label, _Turn_Of(label), own, lines);
}

bool Is_Throat(const Drawing_Label &label) {
    const std::string &t = label.text;
    return t.size() >= 2 && t[0] == 'a' &&
           std::all_of(t.begin() + 1, t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double Distance_To_Figure(const Drawing_Label &label, const std::vector<int> &own,
                          const std::vector<Drawing_Segment> &lines, const double box[4]) {
    return Distance_To_Figure(own, _Dimension_Lines(label, _Turn_Of(label), own, lines), lines,
                              box);
}

double Distance_To_Figure(const std::vector<int> &own, const std::vector<int> &dimension,
                          const std::vector<Drawing_Segment> &lines, const double box[4]) {
    return _Nearest(dimension.empty() ? own : dimension, lines, box);
}

namespace {

// What a record tells of the lines after it: a line style with a dash dashes them (38), a
// fill fills the figures drawn after it (20) with its pattern (0 white, as the page fills it;
// -1 before any: outlined).
void _Note_Line_Style(const Drawing_Record &r, bool *dashed, int *pattern) {
    const std::span<const double> v = r.values;
    if (r.kind == 38) {
        const size_t count = v.empty() ? 0 : size_t(std::clamp(v[0], 0.0, 16.0));
        *dashed = false;
        for (size_t i = 0; i < count && 1 + i < v.size(); ++i)
            *dashed = *dashed || v[1 + i] > 0;
    } else if (r.kind == 20 && !v.empty()) {
        *pattern = v[0] > 0 ? int(std::min(v[0], 1e4)) : 0;
    }
}

// How a line of a record of that kind is drawn (Line_Drawn) after the styles before it: the
// edge of a filled shape is no stroke, but the fill (drawn without dashes) is seen up to it,
// unless it is white.
char _Drawn_As(int kind, bool dashed, int pattern) {
    if (kind == 1 || pattern < 0)
        return dashed ? Not_Solid : Drawn_Solid;
    return pattern > 0 ? Fill_Edge : Not_Solid;
}

} // namespace

std::vector<char> Solid_Drawing_Lines(std::span<const Drawing_Record> records,
                                      const std::vector<size_t> &line_records) {
    std::vector<char> solid(line_records.size(), Not_Solid);
    bool dashed = false;
    int pattern = -1;
    size_t n = 0;
    for (size_t index = 0; index < records.size() && n < line_records.size(); ++index) {
        const Drawing_Record &r = records[index];
        _Note_Line_Style(r, &dashed, &pattern);
        for (; n < line_records.size() && line_records[n] == index; ++n)
            solid[n] = _Drawn_As(r.kind, dashed, pattern);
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
    c.solid.resize(line_count, Drawn_Solid);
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

// Labels alone (labels_only): no lines, no label's own lines nor its character's width, for a
// reading that looks only at where the texts stand.
Drawing_Block_Labels _Read_Labels_At(std::span<const Drawing_Record> records,
                                     const double window[4], double x0, double y0, double scale,
                                     double factor, const Text_Ink &ink,
                                     bool labels_only = false) {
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
    bool dashed = false;
    int pattern = -1;
    char solid = Not_Solid;
    // Lines are written in place, in room for one a record (most records are lines), grown
    // where polygons take more; cut to those read at the end.
    size_t room = labels_only ? 0 : records.size(), count = 0;
    Drawing_Segment *line_at = nullptr;
    size_t *record_at = nullptr;
    char *solid_at = nullptr;
    auto make_room = [&]() {
        lines.resize(room);
        block.line_records.resize(room);
        block.solid.resize(room);
        line_at = lines.data();
        record_at = block.line_records.data();
        solid_at = block.solid.data();
    };
    make_room();
    auto segment = [&](double xa, double ya, double xb, double yb) __attribute__((always_inline)) {
        if (labels_only)
            return;
        if (count == room) {
            room = 2 * room + 16;
            make_room();
        }
        line_at[count] = {page_x(xa), page_y(ya), page_x(xb), page_y(yb)};
        record_at[count] = at;
        solid_at[count] = solid;
        ++count;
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
        if (r.kind == 1 && v.size() == 4) {
            // A line, most of the records: it sets no style, and is drawn solid where the
            // records before leave no dashes.
            at = index;
            solid = dashed ? Not_Solid : Drawn_Solid;
            if (!(std::fabs(v[0]) > 1e4) && !(std::fabs(v[1]) > 1e4) && !(std::fabs(v[2]) > 1e4) &&
                !(std::fabs(v[3]) > 1e4))
                segment(v[0], v[1], v[2], v[3]);
            continue;
        }
        _Note_Line_Style(r, &dashed, &pattern);
        at = index;
        solid = _Drawn_As(r.kind, dashed, pattern);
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
            open.push_back({count, labels.size()});
        } else if (r.kind == 31) {
            angle = saved;
            if (!open.empty()) {
                const Bracket b = open.back();
                open.pop_back();
                const bool texts = labels.size() > b.labels;
                if (texts && !b.holds_figures && !labels_only)
                    for (size_t k = b.labels; k < labels.size(); ++k) {
                        std::vector<int> &own = labels[k].own;
                        const size_t from = own.size();
                        own.resize(from + (count - b.lines));
                        std::iota(own.begin() + long(from), own.end(), int(b.lines));
                    }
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
        if (!labels_only)
            label.character = ink("0", size, zero);
        label.kind = r.kind;
        label.caption = r.text.starts_with(Scale_Line);
        labels.push_back(std::move(label));
        block.records.push_back(index);
    }
    lines.resize(count);
    block.line_records.resize(count);
    block.solid.resize(count);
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
    // Without a raised decimal after another text there is none to keep.
    std::vector<Drawing_Label> &labels = read->labels;
    if (std::none_of(labels.begin() + long(std::min<size_t>(labels.size(), 1)), labels.end(),
                     [](const Drawing_Label &l) { return l.kind == 3; }))
        return;
    const Drawing_Block_Labels at_scale =
        _Read_Labels_At(records, window, x0, y0, scale, scale, ink, true);
    // The same texts at both sizes (a text inked at one only is left as it stands).
    if (at_scale.records != read->records)
        return;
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
