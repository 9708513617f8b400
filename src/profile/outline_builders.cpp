// Outlines of welded and built-up shapes: plates with sharp edges, every line of one
// thickness; the tubes as circular or four-arc elliptical walls.
#include <cmath>

#include "profile/outline_internal.h"
#include "profile/profile_outline.h"

namespace {

// Midline point: y is measured across the width, z from the outer face at z = 0 towards h.
struct Node {
    double y, z;
};
// One straight plate: start and end are 0-based indices into the builder's node array, and plates
// that meet name the same index. t is the full thickness, centred on the line.
struct Line {
    int start, end;
    double t;
};

// Copies plain node and line tables into a new outline, which the caller receives. Indices are not
// checked here, so the tables must agree with each other. A null from New_Profile_Outline is
// passed on as the builder's result.
Profile_Outline *Make(const Node *nodes, int n, const Line *lines, int m) {
    Profile_Outline *o = New_Profile_Outline(n, m);
    if (!o)
        return nullptr;
    for (int i = 0; i < n; ++i)
        Set_Outline_Node(o, i, nodes[i].y, nodes[i].z);
    for (int i = 0; i < m; ++i)
        Set_Outline_Line(o, i, lines[i].start, lines[i].end, 0, lines[i].t, lines[i].t, 0, 0, 0, 0,
                         0, 0);
    return o;
}

// Takes both counts from the array types, so a fixed table can gain or lose an entry without a
// separate count to keep in step.
template <int N, int M> Profile_Outline *Make(const Node (&nodes)[N], const Line (&lines)[M]) {
    return Make(nodes, N, lines, M);
}

} // namespace

// Webs stand at distance e from the flange edges, measured to the web midline. Both flanges share
// t_f and are split at the webs so that the webs have nodes to join.
Profile_Outline *Build_Box_Girder_Outline(double h, double b, double t_f, double t_w, double e) {
    const double zt = t_f / 2, zb = h - t_f / 2;
    // With b = 400, t_w = 10 and e = 50, the webs lie at y = 350 and 50 and each flange becomes
    // three lines. With e = 5 the test fails and the webs move to y = 400 and 0.
    if (e > t_w / 2) {
        const Node n[] = {{b, zt}, {b - e, zt}, {e, zt}, {0, zt},
                          {b, zb}, {b - e, zb}, {e, zb}, {0, zb}};
        const Line l[] = {{0, 1, t_f}, {1, 2, t_f}, {2, 3, t_f}, {1, 5, t_w},
                          {2, 6, t_w}, {4, 5, t_f}, {5, 6, t_f}, {6, 7, t_f}};
        return Make(n, l);
    }
    const Node n[] = {{b, zt}, {0, zt}, {b, zb}, {0, zb}};
    const Line l[] = {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}};
    return Make(n, l);
}

// Two webs under one top plate, each web with its own bottom strip or none. The top plate and the
// web nodes are set first, then the strip case appends its nodes and lines.
Profile_Outline *Build_Twin_Web_Outline(double h, double b, double t_t, double t_b, double t_w,
                                        double f, double g, double w_b) {
    const double zt = t_t / 2, zb = h - t_b / 2;
    // T: the top plate projects beyond the webs. G: the bottom strips project outward. A
    // projection that stays within half the web thickness counts as none.
    const bool T = f > t_w / 2, G = g > t_w / 2;
    // P: the strip also reaches past the web's inner face. Q: there is no outward projection, but
    // the strip is wider than the web, so it runs inward only.
    const bool P = G && w_b > g + t_w / 2, Q = !G && t_w < w_b;
    // Sized for the largest case, T with P: 4 + 6 nodes and 3 + 6 lines. A further plate there
    // needs larger arrays.
    Node n[10];
    Line l[9];
    int nn = 0, nl = 0;
    double c;
    if (T) {
        c = f;
        n[0] = {b, zt}, n[1] = {b - f, zt}, n[2] = {f, zt}, n[3] = {0, zt};
        l[0] = {0, 1, t_t}, l[1] = {1, 2, t_t}, l[2] = {2, 3, t_t};
        nn = 4, nl = 3;
        if (G && P) {
            // With b = 500, f = 100, g = 30, w_b = 80 and t_w = 10, the right web is at y = 400
            // and its strip runs from 430 to 350, split at the web. The left strip mirrors it,
            // from 150 to 70.
            n[4] = {b - f + g, zb}, n[5] = {b - f, zb}, n[6] = {b - f + g - w_b, zb};
            n[7] = {w_b + f - g, zb}, n[8] = {f, zb}, n[9] = {f - g, zb};
            const Line more[] = {{1, 5, t_w}, {2, 8, t_w}, {4, 5, t_b},
                                 {5, 6, t_b}, {7, 8, t_b}, {8, 9, t_b}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 10;
        } else if (G) {
            // The strip does not pass the web's inner face, so only the outward part of length g
            // is modelled and w_b sets no coordinate.
            n[4] = {b - f + g, zb}, n[5] = {b - f, zb}, n[6] = {f, zb}, n[7] = {f - g, zb};
            const Line more[] = {{1, 5, t_w}, {2, 6, t_w}, {4, 5, t_b}, {6, 7, t_b}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 8;
        } else if (Q) {
            n[4] = {b - f, zb}, n[5] = {b - f - w_b, zb}, n[6] = {w_b + f, zb}, n[7] = {f, zb};
            const Line more[] = {{1, 4, t_w}, {2, 7, t_w}, {4, 5, t_b}, {6, 7, t_b}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 8;
        } else {
            // Without strips the webs end at the outer edge h instead of at a bottom plate's
            // midline.
            n[4] = {b - f, h}, n[5] = {f, h};
            const Line more[] = {{1, 4, t_w}, {2, 5, t_w}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 6;
        }
    } else {
        // No top projection: the webs move in by half their thickness, so their outer faces lie at
        // y = 0 and b. The web nodes are now 0 and 1, not 1 and 2 as above.
        c = t_w / 2;
        n[0] = {b - c, zt}, n[1] = {c, zt};
        l[0] = {0, 1, t_t};
        nn = 2, nl = 1;
        if (G && P) {
            n[2] = {b - c + g, zb}, n[3] = {b - c, zb}, n[4] = {b - c + g - w_b, zb};
            n[5] = {w_b + c - g, zb}, n[6] = {c, zb}, n[7] = {c - g, zb};
            const Line more[] = {{0, 3, t_w}, {1, 6, t_w}, {2, 3, t_b},
                                 {3, 4, t_b}, {5, 6, t_b}, {6, 7, t_b}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 8;
        } else if (G) {
            n[2] = {b - c + g, zb}, n[3] = {b - c, zb}, n[4] = {c, zb}, n[5] = {c - g, zb};
            const Line more[] = {{0, 3, t_w}, {1, 4, t_w}, {2, 3, t_b}, {4, 5, t_b}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 6;
        } else if (Q) {
            // Inner strip ends are measured from the webs' outer faces, at y = w_b and b - w_b.
            n[2] = {b - c, zb}, n[3] = {b - w_b, zb}, n[4] = {w_b, zb}, n[5] = {c, zb};
            const Line more[] = {{0, 2, t_w}, {1, 5, t_w}, {2, 3, t_b}, {4, 5, t_b}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 6;
        } else {
            n[2] = {b - c, h}, n[3] = {c, h};
            const Line more[] = {{0, 2, t_w}, {1, 3, t_w}};
            for (const Line &x : more)
                l[nl++] = x;
            nn = 4;
        }
    }
    // The counts vary by case, so the pointer form is used; entries beyond nn and nl are unset and
    // must not be read.
    return Make(n, nn, l, nl);
}

// Closed box whose top plate may project by f and whose bottom plate may sit above the web ends;
// the two choices give four node tables.
Profile_Outline *Build_Box_Section_Outline(double h, double b, double t_t, double t_b, double t_w,
                                           double f, double g) {
    const double zt = t_t / 2, zb = h - t_b / 2, zr = h - g;
    // g is the distance from the web ends to the bottom plate's midline. With h = 500, t_b = 20
    // and g = 50 the plate lies at z = 450 and the webs run on to 500; with g = 10 it is flush, at
    // z = 490.
    const bool T = f > t_w / 2, R = g > t_b / 2;
    const double c = T ? f : t_w / 2;
    if (!T && !R) {
        const Node n[] = {{b - c, zt}, {c, zt}, {b - c, zb}, {c, zb}};
        const Line l[] = {{0, 1, t_t}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_b}};
        return Make(n, l);
    }
    if (!T) {
        // Each web is split at zr, because the bottom plate needs a node there to join.
        const Node n[] = {{b - c, zt}, {c, zt}, {b - c, zr}, {c, zr}, {b - c, h}, {c, h}};
        const Line l[] = {{0, 1, t_t}, {0, 2, t_w}, {1, 3, t_w},
                          {2, 3, t_b}, {2, 4, t_w}, {3, 5, t_w}};
        return Make(n, l);
    }
    if (!R) {
        const Node n[] = {{b, zt}, {b - f, zt}, {f, zt}, {0, zt}, {b - f, zb}, {f, zb}};
        const Line l[] = {{0, 1, t_t}, {1, 2, t_t}, {2, 3, t_t},
                          {1, 4, t_w}, {2, 5, t_w}, {4, 5, t_b}};
        return Make(n, l);
    }
    const Node n[] = {{b, zt},     {b - f, zt}, {f, zt},    {0, zt},
                      {b - f, zr}, {f, zr},     {b - f, h}, {f, h}};
    const Line l[] = {{0, 1, t_t}, {1, 2, t_t}, {2, 3, t_t}, {1, 4, t_w},
                      {2, 5, t_w}, {4, 5, t_b}, {4, 6, t_w}, {5, 7, t_w}};
    return Make(n, l);
}

Profile_Outline *Build_Welded_I_Outline(double h, double b_t, double b_b, double t_t, double t_b,
                                        double t_w) {
    // Half the wider flange, so that the section starts at y = 0. Widths 200 and 300 give m = 150:
    // the top flange spans 50 to 250, the bottom 0 to 300.
    const double m = b_t <= b_b ? b_b / 2 : b_t / 2;
    const Node n[] = {{m + b_t / 2, t_t / 2},     {m, t_t / 2},     {m - b_t / 2, t_t / 2},
                      {m + b_b / 2, h - t_b / 2}, {m, h - t_b / 2}, {m - b_b / 2, h - t_b / 2}};
    const Line l[] = {{0, 1, t_t}, {1, 2, t_t}, {1, 4, t_w}, {3, 4, t_b}, {4, 5, t_b}};
    return Make(n, l);
}

// The four corner nodes are midline intersections, so the lines form a rectangle of b - t_w by h -
// t_f.
Profile_Outline *Build_Welded_Box_Outline(double h, double b, double t_f, double t_w) {
    const Node n[] = {{b - t_w / 2, t_f / 2},
                      {t_w / 2, t_f / 2},
                      {b - t_w / 2, h - t_f / 2},
                      {t_w / 2, h - t_f / 2}};
    const Line l[] = {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}};
    return Make(n, l);
}

// The web's outer face is at y = b and the flanges run to free ends at y = 0, so the open side
// faces y = 0.
Profile_Outline *Build_Welded_Channel_Outline(double h, double b, double t_f, double t_w) {
    const Node n[] = {
        {b - t_w / 2, t_f / 2}, {0, t_f / 2}, {b - t_w / 2, h - t_f / 2}, {0, h - t_f / 2}};
    const Line l[] = {{0, 1, t_f}, {0, 2, t_w}, {2, 3, t_f}};
    return Make(n, l);
}

// The stem starts at the flange midline, where the flange is split, and ends at its free edge h.
Profile_Outline *Build_Welded_Tee_Outline(double h, double b, double t_f, double t_w) {
    const Node n[] = {{b, t_f / 2}, {b / 2, t_f / 2}, {0, t_f / 2}, {b / 2, h}};
    const Line l[] = {{0, 1, t_f}, {1, 2, t_f}, {1, 3, t_w}};
    return Make(n, l);
}

// The upright leg lies near y = b and the other leg at the h end. They share the corner node on
// both midlines, while the free ends keep the full outer dimensions.
Profile_Outline *Build_Welded_Angle_Outline(double h, double b, double t_h, double t_v) {
    const Node n[] = {{b - t_v / 2, 0}, {b - t_v / 2, h - t_h / 2}, {0, h - t_h / 2}};
    const Line l[] = {{0, 1, t_v}, {1, 2, t_h}};
    return Make(n, l);
}

// b is the overall width: the flanges leave the web midline at b / 2 in opposite directions, each
// b / 2 long.
Profile_Outline *Build_Welded_Z_Outline(double h, double b, double t_f, double t_w) {
    const Node n[] = {{b, t_f / 2}, {b / 2, t_f / 2}, {b / 2, h - t_f / 2}, {0, h - t_f / 2}};
    const Line l[] = {{0, 1, t_f}, {1, 2, t_w}, {2, 3, t_f}};
    return Make(n, l);
}

// The comparison is exact, so even a tiny difference between h and b selects the four-arc wall.
Profile_Outline *Build_Tube_Outline(double h, double b, double t) {
    return h == b ? _Build_Circle_Outline(h, t) : _Build_Oval_Outline(h, b, t);
}

// A single line along h with b as its thickness: h = 100 and b = 10 give a line at y = 5 from z =
// 0 to 100.
Profile_Outline *Build_Flat_Outline(double h, double b) {
    const Node n[] = {{b / 2, 0}, {b / 2, h}};
    const Line l[] = {{0, 1, b}};
    return Make(n, l);
}
