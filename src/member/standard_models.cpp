// Standard profile models of the member check: centre lines with the top of the section at
// the most negative z, one uniform line per plate strip, and the part table beside them.
#include "member/standard_models.h"

#include <cmath>
#include <cstring>

#include "profile/profile_table.h"
#include "section/check_section_tables.h"
#include "section/dwqb_model.h"

namespace {

// Builds the plate model of a standard profile in the shared DWQB definition and, line by line,
// the support kind and c/t ratio in the shared check tables. A shape is picked from the catalogue
// family or the start of the name, its nodes are added first and then the lines that refer to them
// by number, and the counts are stored last. The enum values double as the family numbers that the
// catalogue lookup returns, so they cannot be renumbered on their own. The bottom of the section
// lies at z = 0 and its height runs towards negative z.
enum Shape {
    SHAPE_NONE = 0,
    SHAPE_I = 1,
    SHAPE_T,
    SHAPE_U,
    SHAPE_RHS,
    SHAPE_L,
    SHAPE_Z,
    SHAPE_CHS,
    SHAPE_Q31,
    SHAPE_Q23,
    SHAPE_Q24,
    SHAPE_Q22 = 13
};

// The first match wins, so the order of the tests is part of the rule. Matching is case-sensitive,
// and an empty name falls through to SHAPE_NONE.
int _Shape_Of_Name(const char *n) {
    // Plain char may be signed, in which case the byte 0xAB would be negative and never equal the
    // constant in the T test.
    const unsigned char c = (unsigned char)n[0];
    auto prefix = [&](const char *p) { return strncmp(n, p, strlen(p)) == 0; };
    if (c == 'H' || c == 'I' || c == 'S' || prefix("DIL") || c == 'W')
        return SHAPE_I;
    if (c == 'U' || c == 'C')
        return SHAPE_U;
    if (c == 'L')
        return SHAPE_L;
    if (c == 'Z')
        return SHAPE_Z;
    if (prefix("1/2I") || c == 'T' || c == 0xAB || prefix("TB"))
        return SHAPE_T;
    // Has to stay ahead of the single R test: a name starting with RR is a rectangular tube, any
    // other R name a circular one.
    if (prefix("MSH") || c == 'M' || prefix("QR") || prefix("RR"))
        return SHAPE_RHS;
    if (c == 'R')
        return SHAPE_CHS;
    if (prefix("Q23"))
        return SHAPE_Q23;
    if (prefix("Q24"))
        return SHAPE_Q24;
    if (prefix("Q22"))
        return SHAPE_Q22;
    if (prefix("Q31"))
        return SHAPE_Q31;
    return SHAPE_NONE;
}

// Hands out node and line numbers in order of the calls, starting at 1, and writes each item both
// to the DWQB engine and to the definition arrays. The size tests limit the array copies alone;
// the counters keep rising.
struct Builder {
    int lines = 0, nodes = 0;
    void Node(double y, double z) {
        int id = ++nodes;
        Add_DWQB_Node(id, y, z);
        if (id <= DWQB_MAX_DEF) {
            DWQB_Definition.node_y[id - 1] = (float)y;
            DWQB_Definition.node_z[id - 1] = (float)z;
        }
    }
    // a and b are node numbers from 1, stored from 0 in the definition. In the calls below,
    // support 0 goes with a line that starts at a free edge, 1 with one that ends at a free edge,
    // and 2 with a line held at both ends.
    void Line(int a, int b, double t, int support, double c_t) {
        int id = ++lines;
        Add_DWQB_Line_Uniform(id, a, b, t);
        if (id <= DWQB_MAX_DEF) {
            DWQB_Definition.line_start[id - 1] = a - 1;
            DWQB_Definition.line_end[id - 1] = b - 1;
            DWQB_Definition.line_t[id - 1] = (float)t;
        }
        if (id <= CHECK_MAX_PARTS) {
            Check_Tables.part_support[id - 1] = support;
            Check_Tables.part_c_t[id - 1] = c_t;
        }
    }
};

// A missing thickness gives a ratio of 0, which keeps infinities out of the part table.
double _Div(double a, double b) {
    return b != 0 ? a / b : 0.0;
}

// The three welded two-web shapes.
void _Two_Web(Builder *m, int shape, const float *d) {
    // d[6] holds the thickness of both webs together, so each web line gets half of it.
    const double tw = d[6] / 2, h = d[7], to = d[5], tu = d[1];
    // Without an overhang the edge node and the web node would coincide and give a line of zero
    // length; 0.001 keeps them apart.
    const double d2 = d[2] == 0 ? 0.001 : d[2];
    double d3 = d[3];
    if ((shape == SHAPE_Q23 || shape == SHAPE_Q24) && d3 == 0)
        d3 = 0.001;
    // The webs stand at y = e and -e: d[4] = 30 and d2 = 5 give e = -10, so the webs are at 10 and
    // -10 and the plate edges at 15 and -15.
    const double e = d2 - d[4] / 2, zt = to / 2 - h;
    // Clear web height less a strip at each end as wide as the smallest thickness: h = 50, to = tu
    // = 2 and tw = 1 give (50 - 4 - 2) / 1 = 44.
    const double web = _Div(h - to - tu - 2 * fmin(to, fmin(tu, tw)), tw);
    m->Node(d[4] / 2, zt);
    m->Node(-e, zt);
    m->Node(0, zt);
    m->Node(e, zt);
    m->Node(-d[4] / 2, zt);
    if (shape == SHAPE_Q31) {
        m->Node(d[4] / 2, -tu / 2);
        m->Node(-e, -tu / 2);
        m->Node(0, -tu / 2);
        m->Node(e, -tu / 2);
        m->Node(-d[4] / 2, -tu / 2);
        // The plate between the webs is split at its middle node, yet both halves carry the ratio
        // of the whole clear width, because buckling runs over the full plate.
        const double out = _Div(d2 - tw / 2, tu), in = _Div(d[4] - 2 * d2 - tw, tu);
        m->Line(6, 7, tu, 0, out);
        m->Line(8, 7, tu, 2, in);
        m->Line(7, 2, tw, 2, web);
        m->Line(1, 2, to, 0, _Div(d2 - tw / 2, to));
        m->Line(2, 3, to, 2, _Div(d[4] - 2 * d2 - tw, to));
        m->Line(10, 9, tu, 0, out);
        m->Line(8, 9, tu, 2, in);
        m->Line(9, 4, tw, 2, web);
        m->Line(5, 4, to, 0, _Div(d2 - tw / 2, to));
        m->Line(4, 3, to, 2, _Div(d[4] - 2 * d2 - tw, to));
    } else if (shape == SHAPE_Q23) {
        // Each web has its own bottom flange of width d[0], reaching d3 outwards from the web.
        // With e = -10, d3 = 4 and d[0] = 10 the first one spans y = 14 to 4 with the web at 10.
        m->Node(-e + d3, -tu / 2);
        m->Node(-e, -tu / 2);
        m->Node(-e + d3 - d[0], -tu / 2);
        m->Node(e - d3 + d[0], -tu / 2);
        m->Node(e, -tu / 2);
        m->Node(e - d3, -tu / 2);
        const double foot = _Div(d3 - tw / 2, tu);
        m->Line(6, 7, tu, 0, foot);
        m->Line(8, 7, tu, 0, foot);
        m->Line(7, 2, tw, 2, web);
        m->Line(1, 2, to, 0, _Div(d2 - tw / 2, tu));
        m->Line(2, 3, to, 2, _Div(d[4] - tw, to));
        m->Line(11, 10, tu, 0, foot);
        m->Line(9, 10, tu, 0, foot);
        m->Line(10, 4, tw, 2, web);
        m->Line(5, 4, to, 0, _Div(d2 - tw / 2, tu));
        m->Line(4, 3, to, 2, _Div(d[4] - tw, to));
    } else {
        // The bottom plate sits between the webs at z = -d3, and the webs run on below it to z = 0
        // as free stubs.
        m->Node(-e, -d3);
        m->Node(0, -d3);
        m->Node(e, -d3);
        m->Node(-e, 0);
        m->Node(e, 0);
        const double stub = _Div(d3 - tu / 2, tw), bottom = _Div(d[0] - tw, tu);
        const double web24 = _Div(h - d3 - to - tu, tw);
        m->Line(9, 6, tw, 0, stub);
        m->Line(7, 6, tu, 2, bottom);
        m->Line(6, 2, tw, 2, web24);
        m->Line(1, 2, to, 0, _Div(d2 - tw / 2, to));
        m->Line(2, 3, to, 2, _Div(d[4] - tw, to));
        m->Line(10, 8, tw, 0, stub);
        m->Line(7, 8, tu, 2, bottom);
        m->Line(8, 4, tw, 2, web24);
        m->Line(5, 4, to, 0, _Div(d2 - tw / 2, to));
        m->Line(4, 3, to, 2, _Div(d[4] - tw, to));
    }
}

} // namespace

int Build_Standard_Profile_Model(int catalogue_count, const char *name, const float *d,
                                 int *part_table) {
    // Set before the arguments are tested, so the caller gets 1 even when a null name or null
    // dimensions leave the tables as they were.
    if (part_table)
        *part_table = 1;
    if (!name || !d)
        return 0;
    int shape = SHAPE_NONE;
    int family = catalogue_count > 0 ? Get_Profile_Family(name) : 0;
    // A known family decides alone: 11 or 12 gives no model, and the name is not tried. The name
    // counts when the family is 0 or there is no catalogue.
    if (family != 0)
        shape = family <= 10 || family == 13 ? family : SHAPE_NONE;
    else
        shape = _Shape_Of_Name(name);
    Builder m;
    const double h = d[0], b = d[1], tw = d[2], tf = d[3];
    switch (shape) {
    case SHAPE_I: {
        // The root radius is read from the catalogue values, so d must reach index 25 in that
        // case. Without a radius the smaller thickness stands in for it.
        double r = catalogue_count > 0 ? d[25] : 0.0;
        double mm = r > 0.01 ? r : fmin(tw, tf);
        m.Node(0, tf / 2 - h);
        m.Node(-b / 2, tf / 2 - h);
        m.Node(-b, tf / 2 - h);
        m.Node(0, -tf / 2);
        m.Node(-b / 2, -tf / 2);
        m.Node(-b, -tf / 2);
        double fl = _Div(b / 2 - tw / 2 - mm, tf);
        m.Line(1, 2, tf, 0, fl);
        m.Line(3, 2, tf, 0, fl);
        // With h = 30, tw = 0.71, tf = 1.07 and r = 1.5 the web ratio is (30 - 2.14 - 3) / 0.71 =
        // 35.0.
        m.Line(2, 5, tw, 2, _Div(h - 2 * tf - 2 * mm, tw));
        m.Line(4, 5, tf, 0, fl);
        m.Line(6, 5, tf, 0, fl);
        break;
    }
    case SHAPE_T: {
        double mm = fmin(tw, tf);
        m.Node(0, tf / 2 - h);
        m.Node(-b / 2, tf / 2 - h);
        m.Node(-b, tf / 2 - h);
        m.Node(-b / 2, 0);
        double fl = _Div((b - tw) / 2 - mm, tf);
        m.Line(1, 2, tf, 0, fl);
        m.Line(3, 2, tf, 0, fl);
        m.Line(4, 2, tw, 0, _Div(h - tf - mm, tw));
        break;
    }
    case SHAPE_U: {
        double mm = fmin(tw, tf);
        m.Node(-b, tf / 2 - h);
        m.Node(-tw / 2, tf / 2 - h);
        m.Node(-tw / 2, -tf / 2);
        m.Node(-b, -tf / 2);
        double fl = _Div(b - tw / 2 - mm, tf);
        m.Line(1, 2, tf, 0, fl);
        m.Line(2, 3, tw, 2, _Div(h - 2 * tf - 2 * mm, tw));
        // This flange runs from the web to its free edge, the reverse of the upper one, hence
        // support 1 instead of 0.
        m.Line(3, 4, tf, 1, fl);
        break;
    }
    case SHAPE_Z: {
        double mm = fmin(tw, tf);
        m.Node(0, tf / 2 - h);
        m.Node(-b / 2, tf / 2 - h);
        m.Node(-b / 2, -tf / 2);
        m.Node(-b, -tf / 2);
        double fl = _Div((b - tw) / 2 - mm, tf);
        m.Line(1, 2, tf, 0, fl);
        m.Line(2, 3, tw, 2, _Div(h - 2 * tf - 2 * mm, tw));
        m.Line(4, 3, tf, 0, fl);
        break;
    }
    case SHAPE_L: {
        double t = tw, t2 = tf, mm;
        // A second thickness of about 0 means both legs have the first one.
        if (fabs(d[3]) < 0.01) {
            t2 = t;
            mm = t;
        } else {
            mm = fmin(t, t2);
        }
        m.Node(-t / 2, -h);
        m.Node(-t / 2, -t2 / 2);
        m.Node(-b, -t2 / 2);
        m.Line(1, 2, t, 0, _Div(h - t2 / 2 - mm, t));
        m.Line(3, 2, t2, 0, _Div(b - t / 2 - mm, t2));
        break;
    }
    case SHAPE_RHS: {
        double ts = tw, tg = tf, mm = fmin(ts, tg);
        m.Node(-ts / 2, -tg / 2);
        m.Node(-(b - ts / 2), -tg / 2);
        m.Node(-ts / 2, tg / 2 - h);
        m.Node(-(b - ts / 2), tg / 2 - h);
        double hor = _Div(b - 2 * ts - 2 * mm, tg), ver = _Div(h - 2 * tg - 2 * mm, ts);
        // The four lines close the ring 1-2-4-3-1, as a hollow section needs. With h = 20, b = 10
        // and both thicknesses 0.5 the ratios are 16 and 36.
        m.Line(1, 2, tg, 2, hor);
        m.Line(2, 4, ts, 2, ver);
        m.Line(4, 3, tg, 2, hor);
        m.Line(3, 1, ts, 2, ver);
        break;
    }
    case SHAPE_CHS: {
        double D = h, t = tw, rho = (D - t) / 2;
        for (int k = 1; k <= 16; k++) {
            double th = (k - 1) * 22.5 * M_PI / 180;
            // Sixteen points on the centre line of the wall, from node 1 at the top to node 9 at
            // the bottom. D = 10 and t = 0.5 give rho = 4.75, so z runs from -9.75 to -0.25.
            m.Node(-(D / 2 + rho * sin(th)), -(D / 2 + rho * cos(th)));
        }
        const int ends[16][2] = {{9, 8},   {8, 7},   {7, 6},   {6, 5},   {5, 4},   {4, 3},
                                 {3, 2},   {2, 1},   {9, 10},  {10, 11}, {11, 12}, {12, 13},
                                 {13, 14}, {14, 15}, {15, 16}, {16, 1}};
        for (const auto &e : ends)
            m.Line(e[0], e[1], t, PART_CIRCULAR_WALL, _Div(D, t));
        break;
    }
    case SHAPE_Q22: {
        // The dimensions come in another order here than for the rolled shapes, and y is centred
        // on the web instead of running from 0 to -b.
        double to = d[1], tu = d[2], t_w = d[3], bo = d[4], bu = d[5];
        m.Node(bo / 2, to / 2 - h);
        m.Node(0, to / 2 - h);
        m.Node(-bo / 2, to / 2 - h);
        m.Node(bu / 2, -tu / 2);
        m.Node(0, -tu / 2);
        m.Node(-bu / 2, -tu / 2);
        double top = _Div(bo / 2 - t_w / 2 - fmin(to, t_w), to);
        double bot = _Div(bu / 2 - t_w / 2 - fmin(tu, t_w), tu);
        m.Line(1, 2, to, 0, top);
        m.Line(3, 2, to, 0, top);
        m.Line(2, 5, t_w, 2, _Div(h - to - tu - 2 * fmin(to, fmin(tu, t_w)), t_w));
        m.Line(4, 5, tu, 0, bot);
        m.Line(6, 5, tu, 0, bot);
        break;
    }
    case SHAPE_Q31:
    case SHAPE_Q23:
    case SHAPE_Q24:
        _Two_Web(&m, shape, d);
        break;
    default:
        break;
    }
    // Written for an unknown shape too: the counts are then 0, which empties the model left by an
    // earlier call.
    DWQB_Definition.n_nodes = m.nodes;
    DWQB_Definition.n_lines = m.lines;
    Check_Tables.n_parts = m.lines;
    return 0;
}
