#include "platform/layout/symbol_drawings.h"

#include <cmath>
#include <cstdio>

namespace oli_layout {

namespace {

struct Point {
    double u = 0, v = 0;
};
Point operator+(Point a, Point b) { return {a.u + b.u, a.v + b.v}; }
Point operator-(Point a, Point b) { return {a.u - b.u, a.v - b.v}; }
Point operator*(double k, Point a) { return {k * a.u, k * a.v}; }

const double Text_Height = 0.22; // capitals, cm
const double Plate_Thickness = 0.12;

// Graphic records written as the list writers write them.
class Pen {
  public:
    explicit Pen(std::vector<Graphic_Record> &records) : records_(records) {
        add(20, {1}); // shapes are filled, outlines are lines
        add(13, {Text_Height});
    }
    void add(int kind, std::vector<double> values, std::string text = {}) {
        Graphic_Record r;
        r.kind = kind;
        r.values = std::move(values);
        r.text = std::move(text);
        records_.push_back(std::move(r));
    }
    void colour(int r, int g, int b) { add(50, {double(r), double(g), double(b)}); }
    void fill_colour(int r, int g, int b) { add(51, {double(r), double(g), double(b)}); }
    void width(int width_class) { add(4, {double(width_class)}); }
    void dashes(std::vector<double> lengths) {
        std::vector<double> v = {double(lengths.size())};
        v.insert(v.end(), lengths.begin(), lengths.end());
        v.push_back(0);
        add(38, v);
    }
    void solid() { add(38, {0}); }
    void line(Point a, Point b) { add(1, {a.u, a.v, b.u, b.v}); }
    void polygon(const std::vector<Point> &corners) {
        std::vector<double> v = {double(corners.size())};
        for (Point p : corners) {
            v.push_back(p.u);
            v.push_back(p.v);
        }
        add(18, v);
    }
    // A filled head at to, pointing from from to to.
    void head(Point from, Point to, double size = 0.14) {
        double du = to.u - from.u, dv = to.v - from.v, d = std::hypot(du, dv);
        if (d <= 0)
            return;
        Point along = {du / d, dv / d}, across = {-dv / d, du / d};
        polygon({to, to - size * along + 0.38 * size * across,
                 to - size * along - 0.38 * size * across});
    }
    // The shaft ends at the head's base, so that no line shows through its point.
    void arrow(Point from, Point to, double size = 0.14) {
        double d = length(to - from);
        if (d <= size)
            return;
        line(from, to - (size / d) * (to - from));
        head(from, to, size);
    }
    void double_arrow(Point a, Point b) {
        line(a, b);
        head(b, a);
        head(a, b);
    }
    // An arc around centre from angle a0 to a1 (degrees, counter-clockwise positive), with
    // a head at a1 (and at a0 too when both).
    void arc_arrow(Point centre, double radius, double a0, double a1, bool both = false) {
        const int steps = 14;
        auto at = [&](double degrees) {
            double r = degrees * M_PI / 180;
            return centre + Point{radius * std::cos(r), radius * std::sin(r)};
        };
        for (int i = 0; i < steps; ++i)
            line(at(a0 + (a1 - a0) * i / steps), at(a0 + (a1 - a0) * (i + 1) / steps));
        double back = (a1 - a0) * 0.12;
        head(at(a1 - back), at(a1));
        if (both)
            head(at(a0 + back), at(a0));
    }
    // Code 200 + horizontal (1 left, 2 centre, 4 right) + vertical (0 bottom, 8 middle,
    // 24 top).
    void text(Point at, int code, const std::string &cp850) {
        add(9, {at.u, at.v, at.u, at.v, double(code)}, cp850);
    }
    void text_height(double height) { add(13, {height}); }

    static double length(Point a) { return std::hypot(a.u, a.v); }

  private:
    std::vector<Graphic_Record> &records_;
};

enum Rule { Ec3, Statics, Axes_Only };

// A member of the joint: the direction from the joint into it, its label and whether the
// forces at its end are drawn.
struct Member {
    Point direction;
    std::string label; // code page 850 with mark-up; empty: none
    bool forces = false;
};

bool _Is_Column(const Member &m) { return std::fabs(m.direction.v) > 0.5; }

// The side where a positive moment gives tension: EN 1993-1-8 has it at a beam's top and a
// column's left; the statics at the dashed fibre, a beam's bottom and a column's right.
Point _Tension_Side(const Member &m, Rule rule) {
    bool column = _Is_Column(m);
    if (rule == Statics)
        return column ? Point{1, 0} : Point{0, -1};
    return column ? Point{-1, 0} : Point{0, 1};
}

struct Figure {
    double width = 3.5, height = 3.5;
    Point node = {1.6, 1.9};
    std::vector<Member> members;
    Rule rule = Ec3;
    double beam_half_depth = 0.3, column_half_width = 0.3;
    double gap = 0.75;        // between the joint and a member end with forces
    bool plate = false;       // an end plate at the end with forces, the cut on its face
    bool at_node = false;     // the forces at the node, where the system lines meet
    bool labels = true;       // N, M, V at the forces
    std::string n_label = "N", m_label = "M", v_label = "V";
    std::string caption;
};

// The forces at a member's end at e in the rule's positive directions: N along the member,
// V across it, M as an arc on the joint's side; reach: how far they run.
void _Forces(Pen &pen, const Figure &f, const Member &m, Point e, double reach) {
    Point d = m.direction;
    Point t = _Tension_Side(m, f.rule);
    Point across = {-d.v, d.u};
    // N spans the gap up to the end, the arc lies within it, clear of N's label.
    double n_length = reach, radius = 0.5 * reach;
    double v_half = (_Is_Column(m) ? f.column_half_width : f.beam_half_depth) + 0.3;
    pen.colour(170, 0, 0);
    pen.width(2);
    // N: compression pushes into the member (EN 1993-1-8), tension pulls out of it.
    Point outside = e - n_length * d;
    if (f.rule == Ec3)
        pen.arrow(outside, e);
    else if (f.rule == Statics)
        pen.arrow(e, outside);
    else
        pen.double_arrow(outside, e);
    // V: towards the tension side (EN 1993-1-8); in the statics along the member's z axis
    // (towards the dashed fibre) at an end where the member's x axis leaves the joint.
    double sign = 1;
    if (f.rule == Statics) {
        Point x_axis = _Is_Column(m) ? Point{0, 1} : Point{1, 0};
        bool member_starts_here = d.u * x_axis.u + d.v * x_axis.v > 0;
        sign = member_starts_here ? -1 : 1;
    }
    Point v_from = e - sign * v_half * t, v_to = e + sign * v_half * t;
    if (f.rule == Axes_Only)
        pen.double_arrow(v_from, v_to);
    else
        pen.arrow(v_from, v_to);
    // M: counter-clockwise when the member's direction turns to the tension side that way.
    double towards = std::atan2(-d.v, -d.u) * 180 / M_PI; // the joint's side
    double turn = d.u * t.v - d.v * t.u;                    // > 0: counter-clockwise
    double a0 = turn > 0 ? towards - 55 : towards + 55;
    double a1 = turn > 0 ? towards + 55 : towards - 55;
    pen.arc_arrow(e, radius, a0, a1, f.rule == Axes_Only);
    if (!f.labels)
        return;
    // Labels beside the N arrow's tail, beyond the V arrow's head and at the arc's start.
    auto code = [](Point direction) {
        int horizontal = direction.u > 0.3 ? 1 : direction.u < -0.3 ? 4 : 2;
        int vertical = direction.v > 0.3 ? 0 : direction.v < -0.3 ? 24 : 8;
        return 200 + horizontal + vertical;
    };
    double r0 = (a0 + (a0 > a1 ? 8 : -8)) * M_PI / 180;
    Point start_direction = {std::cos(r0), std::sin(r0)};
    Point start = e + (radius + 0.05) * start_direction;
    pen.text(start, code(start_direction), f.m_label);
    // N at the arrow's outer end, on the other side of it than M; V beside its head.
    Point side = across.u * start_direction.u + across.v * start_direction.v > 0 ? -1 * across
                                                                                  : across;
    pen.text(outside + 0.04 * d + 0.07 * side, code(d + side), f.n_label);
    pen.text(v_to + 0.05 * d, code(d + sign * t), f.v_label);
}

// A member as a band from its start along its direction to length, light filled and
// outlined along its sides; a beam's statics fibre dashed along its bottom.
void _Member(Pen &pen, const Figure &f, const Member &m, Point start, double length,
             bool open_start) {
    Point d = m.direction;
    double half = _Is_Column(m) ? f.column_half_width : f.beam_half_depth;
    Point across = {-d.v, d.u};
    Point end = start + length * d;
    pen.fill_colour(222, 228, 240);
    pen.polygon({start + half * across, end + half * across, end - half * across,
                 start - half * across});
    pen.colour(0, 0, 0);
    pen.width(2);
    pen.line(start + half * across, end + half * across);
    pen.line(start - half * across, end - half * across);
    if (!open_start)
        pen.line(start + half * across, start - half * across);
    // The far end broken off.
    Point a = end + half * across, b = end - half * across;
    Point mid1 = a + 0.35 * (b - a) + 0.08 * d, mid2 = a + 0.65 * (b - a) - 0.08 * d;
    pen.width(1);
    pen.line(a, mid1);
    pen.line(mid1, mid2);
    pen.line(mid2, b);
    if (f.rule == Statics) {
        Point t = _Tension_Side(m, Statics);
        Point inner = (half - 0.07) * t;
        pen.dashes({0.08, 0.05});
        pen.line(start + inner + 0.05 * d, end + inner - 0.05 * d);
        pen.solid();
    }
    if (!m.label.empty()) {
        // Beside the member near its far end: above a beam, right of a column.
        pen.colour(0, 0, 0);
        Point side = _Is_Column(m) ? Point{1, 0} : Point{0, 1};
        pen.text(end - 0.3 * d + (half + 0.06) * side, _Is_Column(m) ? 201 + 8 : 202, m.label);
    }
}

void _System_Line(Pen &pen, Point a, Point b) {
    pen.colour(0, 0, 0);
    pen.width(1);
    pen.dashes({0.25, 0.06, 0.03, 0.06});
    pen.line(a, b);
    pen.solid();
}

void _Draw(const Figure &f, Symbol_Drawing *drawing) {
    drawing->width = f.width;
    drawing->height = f.height;
    drawing->records.clear();
    Pen pen(drawing->records);
    const double reach = f.gap;
    // How far each member runs from the joint: to the drawing's edge, less a margin.
    auto run = [&](const Member &m) {
        Point d = m.direction;
        double room = d.u > 0.5 ? f.width - f.node.u : d.u < -0.5 ? f.node.u
                      : d.v > 0.5                    ? f.height - f.node.v
                                                     : f.node.v - (f.caption.empty() ? 0 : 0.35);
        return room - 0.25;
    };
    bool any_column = false, any_beam = false;
    for (const Member &m : f.members)
        (_Is_Column(m) ? any_column : any_beam) = true;
    double panel_u = any_column ? f.column_half_width : 0.05;
    double panel_v = any_beam ? f.beam_half_depth : 0; // a column alone runs through
    auto panel_edge = [&](const Member &m) {
        return _Is_Column(m) ? panel_v : panel_u;
    };
    {
        // The joint's panel, each member cut off from it where its forces are shown.
        bool panel = any_column && any_beam;
        if (panel) {
            pen.fill_colour(222, 228, 240);
            Point a = f.node + Point{-panel_u, -panel_v}, c = f.node + Point{panel_u, panel_v};
            pen.polygon({a, {c.u, a.v}, c, {a.u, c.v}});
        }
        for (const Member &m : f.members) {
            double from = panel_edge(m) + (m.forces ? f.gap : 0);
            double plate = m.forces && f.plate ? Plate_Thickness : 0;
            _Member(pen, f, m, f.node + (from + plate) * m.direction, run(m) - from - plate,
                    !m.forces);
            if (plate > 0) {
                double half = (_Is_Column(m) ? f.column_half_width : f.beam_half_depth) + 0.2;
                Point d = m.direction, across = {-d.v, d.u};
                Point a = f.node + from * d, b = a + plate * d;
                pen.fill_colour(150, 160, 185);
                pen.polygon({a + half * across, b + half * across, b - half * across,
                             a - half * across});
                pen.colour(0, 0, 0);
                pen.width(2);
                pen.line(a + half * across, b + half * across);
                pen.line(b + half * across, b - half * across);
                pen.line(b - half * across, a - half * across);
                pen.line(a - half * across, a + half * across);
            }
            if (m.forces)
                _System_Line(pen, f.at_node ? f.node : f.node + from * m.direction,
                             f.node + (run(m) + 0.1) * m.direction);
        }
        if (f.at_node) {
            pen.colour(0, 0, 0);
            pen.polygon({f.node + Point{-0.05, -0.05}, f.node + Point{0.05, -0.05},
                         f.node + Point{0.05, 0.05}, f.node + Point{-0.05, 0.05}});
        }
        if (panel) {
            // The panel's edges where no member continues it.
            pen.colour(0, 0, 0);
            pen.width(2);
            Point corners[4] = {{-panel_u, -panel_v}, {panel_u, -panel_v}, {panel_u, panel_v},
                                {-panel_u, panel_v}};
            for (int k = 0; k < 4; ++k) {
                Point a = corners[k], b = corners[(k + 1) % 4];
                Point outward = {(a.u + b.u) / 2, (a.v + b.v) / 2};
                bool closed = false;
                for (const Member &m : f.members)
                    closed = closed || (!m.forces && m.direction.u * outward.u +
                                                             m.direction.v * outward.v > 0);
                if (!closed)
                    pen.line(f.node + a, f.node + b);
            }
        }
        // Just off a plate's face, so that the arrows do not hide its edge.
        for (const Member &m : f.members)
            if (m.forces)
                _Forces(pen, f, m,
                        f.at_node ? f.node
                                  : f.node + (panel_edge(m) + f.gap - (f.plate ? 0.05 : 0)) *
                                                 m.direction,
                        reach - (f.plate && !f.at_node ? 0.05 : 0));
    }
    if (!f.caption.empty()) {
        pen.colour(0, 0, 0);
        pen.text_height(0.17);
        pen.text({f.width / 2, 0.05}, 202, f.caption);
    }
}

const Point Right = {1, 0}, Left = {-1, 0}, Down = {0, -1}, Up = {0, 1};

// The sign rule at the beam's end at the connection: the beam with its end plate, the forces
// on the plate's face (whether a column or the other beam's plate lies against it).
void _Beam_End(Rule rule, Symbol_Drawing *drawing, const char *n = "N", const char *m = "M",
               const char *v = "V") {
    Figure f;
    f.height = 2.6;
    f.node = {0.2, 1.45};
    f.gap = 1.0;
    f.plate = true;
    f.members = {{Right, "", true}};
    f.rule = rule;
    f.n_label = n;
    f.m_label = m;
    f.v_label = v;
    f.caption = rule == Statics ? "Statik-KoS" : rule == Ec3 ? "EC3-KoS" : "Systemachsen";
    f.beam_half_depth = 0.35;
    _Draw(f, drawing);
}

// The forces at the node where the system lines meet (at a column's axis or at a splice),
// in the statics' signs.
void _Node(Symbol_Drawing *drawing) {
    Figure f;
    f.height = 2.6;
    f.node = {1.1, 1.45};
    f.gap = 0.9;
    f.plate = true;
    f.at_node = true;
    f.members = {{Right, "", true}};
    f.rule = Statics;
    f.caption = "Statik-KoS, Knoten";
    f.beam_half_depth = 0.35;
    _Draw(f, drawing);
}

// The load table's member ends: the beams right (b1) and left (b2), the column below (c1)
// and above (c2), each with its forces in the rule's positive directions.
void _Member_Ends(const std::string &members, Rule rule, double width, Symbol_Drawing *drawing) {
    Figure f;
    f.width = width;
    f.height = 3.2;
    f.rule = rule;
    f.labels = false;
    f.gap = 0.42;
    f.column_half_width = 0.14;
    f.beam_half_depth = 0.14;
    bool left = members.find("b2") != std::string::npos;
    bool right = members.find("b1") != std::string::npos;
    f.node = {left && right ? width / 2 : left ? width * 0.62 : width * 0.38, 1.85};
    if (members.find("c1") != std::string::npos)
        f.members.push_back({Down, "c1", true});
    if (members.find("c2") != std::string::npos)
        f.members.push_back({Up, "c2", true});
    if (right)
        f.members.push_back({Right, "b1", true});
    if (left)
        f.members.push_back({Left, "b2", true});
    f.caption = rule == Statics ? "Statik-KoS" : "EC3-KoS";
    _Draw(f, drawing);
}

// The flange forces and the web's shear at the beam's end (EN 1993-1-8: the tension flange
// at the top under a positive moment).
void _Flange_Forces(Symbol_Drawing *drawing) {
    Figure f;
    f.height = 2.6;
    f.node = {0.2, 1.45};
    f.gap = 0.9;
    f.plate = true;
    f.beam_half_depth = 0.45;
    f.caption = "EC3-KoS";
    f.members = {{Right, "", false}};
    drawing->width = f.width;
    drawing->height = f.height;
    drawing->records.clear();
    Pen pen(drawing->records);
    Member beam{Right, "", false};
    const double end = f.node.u + f.gap, plate = end + Plate_Thickness;
    const double top = f.node.v + f.beam_half_depth, bottom = f.node.v - f.beam_half_depth;
    _Member(pen, f, beam, {plate, f.node.v}, 3.25 - plate, false);
    pen.fill_colour(150, 160, 185);
    pen.polygon({{end, top + 0.2}, {plate, top + 0.2}, {plate, bottom - 0.2}, {end, bottom - 0.2}});
    pen.colour(0, 0, 0);
    pen.line({end, top + 0.2}, {plate, top + 0.2});
    pen.line({plate, top + 0.2}, {plate, bottom - 0.2});
    pen.line({plate, bottom - 0.2}, {end, bottom - 0.2});
    pen.line({end, bottom - 0.2}, {end, top + 0.2});
    pen.colour(170, 0, 0);
    pen.width(2);
    const double flange_top = top - 0.05, flange_bottom = bottom + 0.05;
    pen.arrow({end, flange_top}, {end - 0.7, flange_top});       // tension pulls the flange
    pen.arrow({end - 0.7, flange_bottom}, {end, flange_bottom}); // compression pushes it
    pen.arrow({end - 0.2, f.node.v - 0.3}, {end - 0.2, f.node.v + 0.3});
    pen.text({end - 0.68, flange_top + 0.07}, 201, "N╬\\b,t╬r");
    pen.text({end - 0.68, flange_bottom - 0.07}, 201 + 24, "N╬\\b,c╬r");
    pen.text({end - 0.3, f.node.v}, 204 + 8, "V╬\\b,w╬r");
    pen.colour(0, 0, 0);
    pen.text_height(0.17);
    pen.text({f.width / 2, 0.05}, 202, f.caption);
}

// The haunched beam with the forces at the haunch's end (EN 1993-1-8 signs).
void _Haunch_Cut(Symbol_Drawing *drawing) {
    Figure f;
    f.height = 2.8;
    f.node = {0.2, 1.75};
    f.caption = "EC3-KoS";
    _Draw(f, drawing);
    Pen pen(drawing->records);
    const double plate = f.node.u, face = plate + Plate_Thickness, top = f.node.v + 0.25,
                 bottom = f.node.v - 0.25, haunch_end = face + 0.9, deep = bottom - 0.5;
    const double cut = haunch_end + 1.2, far = 3.4;
    pen.fill_colour(150, 160, 185);
    pen.polygon({{plate, top + 0.2}, {face, top + 0.2}, {face, deep - 0.2}, {plate, deep - 0.2}});
    pen.fill_colour(222, 228, 240);
    pen.polygon({{face, top}, {haunch_end, top}, {haunch_end, bottom}, {face, deep}});
    pen.polygon({{cut, top}, {far, top}, {far, bottom}, {cut, bottom}});
    pen.colour(0, 0, 0);
    pen.width(2);
    pen.line({plate, top + 0.2}, {face, top + 0.2});
    pen.line({face, top + 0.2}, {face, deep - 0.2});
    pen.line({face, deep - 0.2}, {plate, deep - 0.2});
    pen.line({plate, deep - 0.2}, {plate, top + 0.2});
    pen.line({face, top}, {haunch_end, top});
    pen.line({face, deep}, {haunch_end, bottom});
    pen.line({haunch_end, top}, {haunch_end, bottom});
    pen.line({cut, top}, {far, top});
    pen.line({cut, bottom}, {far, bottom});
    pen.line({cut, top}, {cut, bottom});
    pen.width(1);
    pen.line({far, top}, {far - 0.07, f.node.v + 0.05});
    pen.line({far - 0.07, f.node.v + 0.05}, {far + 0.07, f.node.v - 0.05});
    pen.line({far + 0.07, f.node.v - 0.05}, {far, bottom});
    Figure forces;
    forces.gap = 1.2;
    forces.beam_half_depth = 0.25;
    forces.n_label = "N╬\\v,d╬r";
    forces.m_label = "M╬\\v,d╬r";
    forces.v_label = "V╬\\v,d╬r";
    _Forces(pen, forces, {Right, "", true}, {cut, f.node.v}, forces.gap);
}

// The mark of the user's remarks: a note with lines of text.
void _Remarks_Mark(Symbol_Drawing *drawing) {
    drawing->width = drawing->height = 1.2;
    drawing->records.clear();
    Pen pen(drawing->records);
    pen.fill_colour(255, 246, 200);
    pen.polygon({{0.15, 0.3}, {1.05, 0.3}, {1.05, 1.05}, {0.15, 1.05}});
    pen.polygon({{0.3, 0.3}, {0.5, 0.3}, {0.25, 0.1}});
    pen.colour(90, 90, 90);
    pen.width(2);
    pen.line({0.15, 0.3}, {0.3, 0.3});
    pen.line({0.3, 0.3}, {0.25, 0.1});
    pen.line({0.25, 0.1}, {0.5, 0.3});
    pen.line({0.5, 0.3}, {1.05, 0.3});
    pen.line({1.05, 0.3}, {1.05, 1.05});
    pen.line({1.05, 1.05}, {0.15, 1.05});
    pen.line({0.15, 1.05}, {0.15, 0.3});
    pen.width(1);
    for (double v : {0.86, 0.68, 0.5})
        pen.line({0.3, v}, {v == 0.5 ? 0.7 : 0.9, v});
}

} // namespace

bool Symbol_Drawing_Of(const std::string &stem, Symbol_Drawing *drawing) {
    *drawing = Symbol_Drawing();
    // The sign rules of the load combinations' forces (the list says which).
    if (stem == "schnittgr_ec3" || stem == "schweissnaht_3") {
        _Beam_End(Ec3, drawing);
    } else if (stem == "schnittgr_statik_2") {
        _Beam_End(Statics, drawing);
    } else if (stem == "schnittgr_statik_1" || stem == "schweissnaht_1" ||
               stem == "schnittgroessen_1t") {
        _Node(drawing);
    } else if (stem == "schweissnaht_2") {
        // Forces at the connection in either rule: only their axes.
        _Beam_End(Axes_Only, drawing);
    } else if (stem == "schnittgroessen_3t") {
        _Beam_End(Ec3, drawing, "N╬\\d╬r", "M╬\\d╬r", "V╬\\d╬r");
    } else if (stem == "schnittgroessen_4t") {
        _Flange_Forces(drawing);
    } else if (stem == "schnittgroessen_5r" || stem == "schnittgroessen_52") {
        _Haunch_Cut(drawing);
    } else if (stem == "usercommentlogo") {
        _Remarks_Mark(drawing);
    } else if (stem.rfind("kos_lasten", 0) == 0 && stem.size() >= 12 &&
               stem[stem.size() - 2] == '_' &&
               (stem.back() == '0' || stem.back() == '1')) {
        // kos_lasten<infix>_<rule>: the joint by its infix, 0 EN 1993-1-8, 1 the statics.
        std::string infix = stem.substr(10, stem.size() - 12);
        Rule rule = stem.back() == '1' ? Statics : Ec3;
        const struct {
            const char *infix;
            const char *members;
            double width;
        } joints[] = {
            {"", "b1 b2", 3.2},        {"1", "c1 c2 b1", 3.2},  {"1a", "c1 c2 b2", 3.2},
            {"1b", "c1 c2 b1 b2", 4.0}, {"2", "c1 b1 b2", 4.0}, {"2a", "c1 b1 b2", 4.0},
            {"3", "c1 b1", 3.2},       {"3a", "c1 b2", 3.2},
        };
        for (const auto &joint : joints)
            if (infix == joint.infix) {
                _Member_Ends(joint.members, rule, joint.width, drawing);
                return true;
            }
        return false;
    } else {
        return false;
    }
    return true;
}

} // namespace oli_layout
