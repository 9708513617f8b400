// Thin-walled models of the profile types and the plate chains they are made of. Nodes sit
// on the plates' mid-lines (a free end reaches the plate's edge); y across, z downwards from
// the top edge, mm here and cm in the engine. Node and line ids count from 1 in the order of
// creation, so that the stress points can name the line they lie on.
#include "profile/member_section.h"

#include <cmath>
#include <cstring>

#include "oli/result_marks.h"
#include "oli/paragraph.h"
#include "profile/profile_section_values.h"
#include "section/dwqb_model.h"
#include "section/stress_points.h"

namespace {

// Bounds only the position tables below, not the model: a node with a higher id still goes to the
// engine, but _Pos then returns 0 for it.
enum { MAX_MODEL_NODES = 2000 };

// Positions of the nodes created so far (mm), to find a two-point stiffener's first node.
double _node_y[MAX_MODEL_NODES + 1], _node_z[MAX_MODEL_NODES + 1];

// Counters and stress points of one build. The points belong to the caller and are only written
// through; without points, as in Add_Stiffener_Lines, no line ids are assigned.
struct Model {
    int next_node = 1, next_line = 1;
    int n_points = 0;
    Section_Stress_Point *points = nullptr;
};

// Takes the next free id, remembers the position in mm and hands the node to the engine in cm. The
// position tables are shared by all Model objects and overwritten id by id, which is how a
// stiffener's own Model can look up nodes of the host plate.
int _Node(Model *m, double y, double z) {
    int id = m->next_node++;
    if (id <= MAX_MODEL_NODES) {
        _node_y[id] = y;
        _node_z[id] = z;
    }
    Add_DWQB_Node(id, y * 0.1, z * 0.1);
    return id;
}

// Gives the points of the plate flag whose coordinate along the plate lies within the
// line's ends the line's id (axis 0 y, 1 z).
void _Assign_Points(Model *m, int line, int flag, int axis, double u_a, double u_b) {
    // Only the coordinate along the plate is compared, so the flag alone has to tell parallel
    // plates apart. Points with a negative id are unused slots.
    for (int i = 0; i < m->n_points; i++) {
        Section_Stress_Point *p = &m->points[i];
        if (p->id < 0 || !(p->flags & flag))
            continue;
        double u = axis ? p->z : p->y;
        // The product is negative between the ends and 0 at an end: for a line from 0 to 100 a
        // point at 100 gives 0 and counts, one at 110 gives 1100 and does not. A point on a shared
        // end matches both lines, and the line created later wins.
        if ((u - u_a) * (u - u_b) < 0.001)
            p->line_id = line;
    }
}

// The four fillets come in the order left start, right start, left end, right end, seen along the
// run from a to b; null means none. All values are in mm, because Add_Profile_Line converts them.
int _Line(Model *m, int a, int b, double t, const double *fillets) {
    Line_Plate_Data p = {};
    p.t_start = p.t_end = t;
    if (fillets) {
        p.r_left_start = fillets[0];
        p.r_right_start = fillets[1];
        p.r_left_end = fillets[2];
        p.r_right_end = fillets[3];
    }
    int id = m->next_line++;
    Add_Profile_Line(id, a, b, &p);
    return id;
}

// Reads back a stored position in mm. Ids outside the table give 0.
double _Pos(int id, int axis) {
    if (id < 1 || id > MAX_MODEL_NODES)
        return 0.0;
    return axis ? _node_z[id] : _node_y[id];
}

// 1 when the side of a line running along d that faces the vector v is its right side.
int _Right_Side(double dy, double dz, double vy, double vz) {
    // With z downwards, a line running down (0, 1) has +y on its right: 1 * 1 - 0 * 0 = 1. A
    // vector parallel to the line gives 0 and so counts as left.
    return dz * vy - dy * vz > 0.0;
}

// Plate chain from node s to node e along axis (0 y, 1 z). Positions along the plate are
// u(p) = hole_origin + sense * p for holes and joint_origin + sense * sum(L) for joints; the
// other coordinate at u is other0 + other1 * u. Stiffeners at joints with the given
// orientation and one or two directions.
struct Chain {
    // Both end nodes must exist before the chain is added, as their positions are read from the
    // tables.
    int start, end;
    int axis;
    double t;
    double start_fillets[2], end_fillets[2]; // left, right
    const Stiffener_Layout *layout;
    const Plate_Holes *holes;
    int flag;
    // Holes and joints have separate origins because some plates measure holes from the outer edge
    // but stiffener spacings from the inner face of the adjoining plate. A sense of -1 measures
    // towards decreasing coordinates.
    double hole_origin, joint_origin, sense;
    double other0, other1;
    // Passed on to Add_Stiffener_Lines: 0 for stiffeners standing out in y (on webs), 1 for those
    // standing out in z (on flanges).
    int orientation;
    int n_dirs;
    double dirs[2];
};

// Walks from start to end with a cursor that holds the last node and its position. Each joint
// closes a line at the cursor and starts the next one there; a hole closes a line at its near edge
// and moves the cursor to its far edge without a line, which leaves the gap. Positions must
// therefore increase in the direction of the walk.
void _Add_Chain(Model *m, const Chain &c) {
    // Holes lie in the fields between stiffeners, so there is one more hole than joints: two
    // stiffeners give hole 0, joint 0, hole 1, joint 1, hole 2. Without a layout there is one
    // field and thus one possible hole.
    int n = c.layout ? c.layout->count : 0;
    int n_holes = n < 0 ? 0 : n + 1;
    int n_joints = n > STIFFENER_MAX_JOINTS ? STIFFENER_MAX_JOINTS : n;
    if (n_holes > PLATE_MAX_HOLES)
        n_holes = PLATE_MAX_HOLES;
    if (!c.holes)
        n_holes = 0;
    // The cursor: node and position where the next line begins.
    struct Pending {
        int node;
        double u;
    } cur = {c.start, _Pos(c.start, c.axis)};
    int first = 1;
    int last_line = 0;
    // Creates a node at position u, with the other coordinate taken from the straight line other0
    // + other1 * u, so that nodes on an inclined web follow its slope.
    auto node_at = [&](double u) {
        double o = c.other0 + c.other1 * u;
        return c.axis ? _Node(m, o, u) : _Node(m, u, o);
    };
    // Closes the line from the cursor to the node. Fillets belong to the ends of the whole plate,
    // so only the first line gets the start pair and only the last one the end pair; a chain
    // without holes and joints gets both on its single line.
    auto line_to = [&](int node, double u, int is_last) {
        double f[4] = {0, 0, 0, 0};
        if (first) {
            f[0] = c.start_fillets[0];
            f[1] = c.start_fillets[1];
        }
        if (is_last) {
            f[2] = c.end_fillets[0];
            f[3] = c.end_fillets[1];
        }
        int id = _Line(m, cur.node, node, c.t, f);
        // Must run before the cursor moves, as it needs both ends of the line. Points inside a
        // hole lie on no line and keep the id they had.
        _Assign_Points(m, id, c.flag, c.axis, cur.u, u);
        first = 0;
        last_line = id;
        cur = {node, u};
    };
    double sum_l = 0.0;
    // Hole i comes before joint i. The loop runs to the larger count, so the hole after the last
    // joint is handled too.
    for (int i = 0; i < n_holes || i < n_joints; i++) {
        if (i < n_holes && c.holes->diameter[i] > 0.001) {
            // Position is the hole's centre. With origin 0, sense 1, position 100 and diameter 20,
            // the line ends at 90 and the next one begins at 110.
            double centre = c.hole_origin + c.sense * c.holes->position[i];
            double half = 0.5 * c.holes->diameter[i];
            double near_u = centre - c.sense * half, far_u = centre + c.sense * half;
            line_to(node_at(near_u), near_u, 0);
            cur = {node_at(far_u), far_u};
        }
        if (i < n_joints) {
            // Spacings add up: 300 and 400 put the joints at 300 and 700.
            sum_l += c.layout->spacing[i];
            double u = c.joint_origin + c.sense * sum_l;
            const Profile_Record *s = &c.layout->profile;
            // A two-point stiffener gets one node for each foot, at g before and after its centre.
            // The two are created directly one after the other, because Add_Stiffener_Lines finds
            // the first foot as host - 1; creating any node between them would attach the
            // stiffener to the wrong one.
            if (Is_Two_Point_Stiffener(s)) {
                double g = 0.0;
                Calc_Stiffener_Offsets(s, c.t, nullptr, nullptr, nullptr, &g);
                line_to(node_at(u - c.sense * g), u - c.sense * g, 0);
                line_to(node_at(u + c.sense * g), u + c.sense * g, 0);
            } else {
                line_to(node_at(u), u, 0);
            }
            // The host is the cursor node, the second foot for a two-point stiffener. The counters
            // are passed by address, so stiffener nodes and lines take the next ids and the chain
            // continues after them.
            for (int d = 0; d < c.n_dirs; d++) {
                Line_Plate_Data scratch = {};
                double o = c.other0 + c.other1 * cur.u;
                double y0 = c.axis ? o : cur.u, z0 = c.axis ? cur.u : o;
                Add_Stiffener_Lines(&scratch, s, &m->next_node, &m->next_line, c.t, cur.node, y0,
                                    z0, c.dirs[d], c.orientation);
            }
        }
    }
    // Closes the plate at its end node, also when there was neither hole nor joint.
    line_to(c.end, _Pos(c.end, c.axis), 1);
    (void)last_line;
}

// Chain parallel to an axis, without fillets, holes or stiffeners. The constant coordinate is read
// from the start node, and both origins are 0 with positions increasing, so callers set only what
// differs.
Chain _Simple_Chain(int s, int e, int axis, double t, int flag) {
    Chain c = {};
    c.start = s;
    c.end = e;
    c.axis = axis;
    c.t = t;
    c.flag = flag;
    c.sense = 1.0;
    c.other0 = axis ? _Pos(s, 0) : _Pos(s, 1);
    return c;
}

// Single line of a plate that is not a chain, with its points.
void _Plate_Line(Model *m, int a, int b, double t, const double *fillets, int flag, int axis) {
    int id = _Line(m, a, b, t, fillets);
    if (flag)
        _Assign_Points(m, id, flag, axis, _Pos(a, axis), _Pos(b, axis));
}

// Layouts and holes are arrays by plate: 0 web, 1 top flange, 2 bottom flange. A null array means
// none for the whole profile.
const Stiffener_Layout *_Layout(const Stiffener_Layout *l, int i) {
    return l ? &l[i] : nullptr;
}
const Plate_Holes *_Holes(const Plate_Holes *h, int i) {
    return h ? &h[i] : nullptr;
}

// One vertical plate from z = 0 to h. With orientation 0, direction -1 makes the stiffeners stand
// out towards +y.
void _Flat_Bar(Model *m, const Profile_Record *r, const Stiffener_Layout *l,
               const Plate_Holes *h) {
    int n1 = _Node(m, 0, 0), n2 = _Node(m, 0, r->h);
    Chain c = _Simple_Chain(n1, n2, 1, r->t_w, SP_WEB);
    c.layout = _Layout(l, 0);
    c.holes = _Holes(h, 0);
    c.n_dirs = 1;
    c.dirs[0] = -1.0;
    _Add_Chain(m, c);
}

// Polygon of 32 straight lines about the ring's centre, so z here counts from the centre and not
// from the top edge. The lines use k as node id, which needs a model whose ids start at 1.
void _Ring(Model *m, const Profile_Record *r) {
    double rho, t;
    if (r->type == 2) {
        // The solid round bar is a ring whose wall reaches the centre: h = 40 gives mid-line
        // radius 10 and thickness 20, covering radii 0 to 20.
        rho = r->h / 4;
        t = r->h / 2;
    } else {
        rho = r->h / 2 - r->t_w / 2;
        t = r->t_w;
    }
    for (int k = 1; k <= 32; k++) {
        // Node 1 is the lowest point (0, rho), and the next ones go round towards +y in steps of
        // pi/16.
        double phi = (k - 1) * M_PI / 16;
        _Node(m, rho * sin(phi), rho * cos(phi));
    }
    for (int k = 1; k <= 32; k++)
        _Line(m, k, k % 32 + 1, t, nullptr);
    for (int i = 0; i < m->n_points; i++) {
        Section_Stress_Point *p = &m->points[i];
        if (p->id < 0 || !(p->flags & SP_WEB))
            continue;
        for (int k = 1; k <= 31; k++) {
            int b = k == 31 ? 1 : k + 1;
            if ((p->y - _node_y[k]) * (p->y - _node_y[b]) < 0.001 &&
                (p->z - _node_z[k]) * (p->z - _node_z[b]) < 0.001) {
                p->line_id = k;
                break;
            }
        }
    }
    for (int i = 0; i < m->n_points; i++) {
        if (m->points[i].id >= 0) {
            if (m->points[i].line_id == 1)
                m->points[i].line_id = 32;
            break;
        }
    }
}

// Vertical leg at +y and horizontal leg along the bottom, or the mirror image. Both run towards
// the common corner node, with s3 at the free ends and s1 at the corner.
void _Angle(Model *m, const Profile_Record *r, int mirror, double s1, double s3) {
    double l1 = r->h, t1 = r->t_w, l2 = r->b_fo, t2 = r->t_fo;
    // Centres the overall width on y = 0: with l2 = 80 and t1 = 8 the vertical leg lies at 36, its
    // outer face at 40.
    double xv = (l2 - t1) / 2;
    if (mirror)
        xv = -xv;
    int n1 = _Node(m, xv, 0), corner;
    // Fillets on the side of the inner corner: right unmirrored for the horizontal leg,
    // left for the vertical one.
    if (l2 > 0.001 && t2 > 0.001) {
        int n2 = _Node(m, mirror ? l2 / 2 : -l2 / 2, l1 - t2 / 2);
        corner = _Node(m, xv, l1 - t2 / 2);
        double f[4] = {0, s3, 0, s1};
        if (mirror)
            f[0] = s3, f[1] = 0, f[2] = s1, f[3] = 0;
        _Plate_Line(m, n2, corner, t2, f, SP_BOTTOM_FLANGE, 0);
    } else {
        corner = _Node(m, xv, l1 - t2 / 2);
    }
    double f[4] = {s3, 0, s1, 0};
    if (mirror)
        f[0] = 0, f[1] = s3, f[2] = 0, f[3] = s1;
    _Plate_Line(m, n1, corner, t1, f, SP_WEB, 1);
}

// Each flange is two chains running from a tip to the web node, then the web joins the two web
// nodes. Both halves use the same layout and holes, measured from their own tip, so the flange
// comes out symmetrical. A missing flange still leaves a node for the web to end on.
void _I_Like(Model *m, const Profile_Record *r, const Stiffener_Layout *l, const Plate_Holes *h,
             double s1, double s2) {
    int top, bottom;
    if (r->b_fo > 0.001 && r->t_fo > 0.001) {
        double z = r->t_fo / 2;
        int n1 = _Node(m, r->b_fo / 2, z);
        top = _Node(m, 0, z);
        Chain c = _Simple_Chain(n1, top, 0, r->t_fo, SP_TOP_FLANGE);
        // This half runs towards -y, where the right side faces down to the web; the other half
        // runs the opposite way, so its fillet moves to the left slot.
        c.end_fillets[1] = s1;
        c.layout = _Layout(l, 1);
        c.holes = _Holes(h, 1);
        // Distances count inwards from the tip: with b_fo = 200 a hole at 30 lies at y = 70 here
        // and at -70 in the other half.
        c.hole_origin = c.joint_origin = r->b_fo / 2;
        c.sense = -1.0;
        c.orientation = 1;
        c.n_dirs = 1;
        // For flanges direction 1 is downwards and -1 upwards, so the stiffeners of both flanges
        // stand into the section.
        c.dirs[0] = 1.0;
        _Add_Chain(m, c);
        int n3 = _Node(m, -r->b_fo / 2, z);
        // The chain is used again: thickness, layout, holes and direction stay, while start,
        // fillet side, origins and sense must all be changed.
        c.start = n3;
        c.end_fillets[1] = 0;
        c.end_fillets[0] = s1;
        c.hole_origin = c.joint_origin = -r->b_fo / 2;
        c.sense = 1.0;
        _Add_Chain(m, c);
    } else {
        top = _Node(m, 0, r->t_fo / 2);
    }
    if (r->b_fu > 0.001 && r->t_fu > 0.001) {
        double z = r->h - r->t_fu / 2;
        int n4 = _Node(m, r->b_fu / 2, z);
        bottom = _Node(m, 0, z);
        Chain c = _Simple_Chain(n4, bottom, 0, r->t_fu, SP_BOTTOM_FLANGE);
        c.end_fillets[0] = s2;
        c.layout = _Layout(l, 2);
        c.holes = _Holes(h, 2);
        c.hole_origin = c.joint_origin = r->b_fu / 2;
        c.sense = -1.0;
        c.orientation = 1;
        c.n_dirs = 1;
        c.dirs[0] = -1.0;
        _Add_Chain(m, c);
        int n6 = _Node(m, -r->b_fu / 2, z);
        c.start = n6;
        c.end_fillets[0] = 0;
        c.end_fillets[1] = s2;
        c.hole_origin = c.joint_origin = -r->b_fu / 2;
        c.sense = 1.0;
        _Add_Chain(m, c);
    } else {
        bottom = _Node(m, 0, r->h - r->t_fu / 2);
    }
    Chain w = _Simple_Chain(top, bottom, 1, r->t_w, SP_WEB);
    w.start_fillets[0] = w.start_fillets[1] = s1;
    w.end_fillets[0] = w.end_fillets[1] = s2;
    w.layout = _Layout(l, 0);
    w.holes = _Holes(h, 0);
    // Stiffener spacings on the web count from the lower face of the top flange, hole positions
    // from the top edge (origin 0).
    w.joint_origin = r->t_fo;
    // Side 0 puts the stiffeners at +y, side 1 at -y and side 2 on both; direction -1 means +y
    // when the orientation is 0.
    int side = w.layout ? w.layout->side : 0;
    w.n_dirs = side == 2 ? 2 : 1;
    w.dirs[0] = side == 1 ? 1.0 : -1.0;
    w.dirs[1] = 1.0;
    _Add_Chain(m, w);
}

// Web at +y, both flanges reaching to -b / 2; the overall width is centred on y = 0. The fillets
// sit on the inner faces: left for the top flange and the web, right for the bottom flange.
void _Channel(Model *m, const Profile_Record *r, double s1, double s3) {
    double b = r->b_fo, tf = r->t_fo, yw = (b - r->t_w) / 2;
    int top, bottom;
    if (b > 0.001 && tf > 0.001) {
        int n1 = _Node(m, -b / 2, tf / 2);
        top = _Node(m, yw, tf / 2);
        double f[4] = {s3, 0, s1, 0};
        _Plate_Line(m, n1, top, tf, f, SP_TOP_FLANGE, 0);
    } else {
        top = _Node(m, yw, tf / 2);
    }
    if (b > 0.001 && tf > 0.001) {
        int n3 = _Node(m, -b / 2, r->h - tf / 2);
        bottom = _Node(m, yw, r->h - tf / 2);
        double f[4] = {0, s3, 0, s1};
        _Plate_Line(m, n3, bottom, tf, f, SP_BOTTOM_FLANGE, 0);
    } else {
        bottom = _Node(m, yw, r->h - tf / 2);
    }
    double f[4] = {s1, 0, s1, 0};
    _Plate_Line(m, top, bottom, r->t_w, f, SP_WEB, 1);
}

// Four chains between the corner nodes where the plates' mid-lines meet. Sides swap with the
// running direction, but s1 always lands on the outer face and s3 on the inner one.
void _Hollow_Rect(Model *m, const Profile_Record *r, const Plate_Holes *h, double s1, double s3) {
    double b = r->b_fo, tf = r->t_fo, yw = (b - r->t_w) / 2;
    int n1 = _Node(m, yw, tf / 2), n2 = _Node(m, -yw, tf / 2);
    auto chain = [&](int a, int e, int axis, double t, int flag, const Plate_Holes *holes,
                     double origin, double sense, double f0, double f1) {
        Chain c = _Simple_Chain(a, e, axis, t, flag);
        c.start_fillets[0] = c.end_fillets[0] = f0;
        c.start_fillets[1] = c.end_fillets[1] = f1;
        c.holes = holes;
        // Flange holes are measured from the outer edge b / 2 although the chain starts at the
        // web's mid-line.
        c.hole_origin = origin;
        c.sense = sense;
        _Add_Chain(m, c);
    };
    chain(n1, n2, 0, tf, SP_TOP_FLANGE, _Holes(h, 1), b / 2, -1.0, s1, s3);
    int n3 = _Node(m, yw, r->h - tf / 2), n4 = _Node(m, -yw, r->h - tf / 2);
    chain(n3, n4, 0, tf, SP_BOTTOM_FLANGE, _Holes(h, 2), b / 2, -1.0, s3, s1);
    // Both webs take the same holes. They cover the same range of z, so only their different flags
    // keep a stress point of one from getting a line of the other.
    chain(n1, n3, 1, r->t_w, SP_WEB, _Holes(h, 0), 0.0, 1.0, s3, s1);
    chain(n2, n4, 1, r->t_w, SP_SECOND_WEB, _Holes(h, 0), 0.0, 1.0, s1, s3);
}

// The flange is two lines, both running towards -y, so the fillets stay on the right, the lower
// face: s3 at the tips, s1 at the web. A point at y = 0 matches both and gets the second.
void _Tee(Model *m, const Profile_Record *r, double s1, double s3) {
    double b = r->b_fo, tf = r->t_fo;
    int top;
    if (b > 0.001 && tf > 0.001) {
        int n1 = _Node(m, b / 2, tf / 2);
        top = _Node(m, 0, tf / 2);
        double f1[4] = {0, s3, 0, s1};
        _Plate_Line(m, n1, top, tf, f1, SP_TOP_FLANGE, 0);
        int n3 = _Node(m, -b / 2, tf / 2);
        double f2[4] = {0, s1, 0, s3};
        _Plate_Line(m, top, n3, tf, f2, SP_TOP_FLANGE, 0);
    } else {
        top = _Node(m, 0, tf / 2);
    }
    // The web's free end reaches the full height h, not a mid-line.
    int n4 = _Node(m, 0, r->h);
    double f[4] = {s1, s1, 0, 0};
    _Plate_Line(m, top, n4, r->t_w, f, SP_WEB, 1);
}

// Top flange towards +y, bottom flange towards -y.
void _Z(Model *m, const Profile_Record *r, double s1, double s2, double s3) {
    double b = r->b_fo, tf = r->t_fo;
    int top, bottom;
    if (b > 0.001 && tf > 0.001) {
        int n1 = _Node(m, b / 2, tf / 2);
        top = _Node(m, 0, tf / 2);
        double f[4] = {0, s3, 0, s1};
        _Plate_Line(m, n1, top, tf, f, SP_TOP_FLANGE, 0);
        int n3 = _Node(m, -b / 2, r->h - tf / 2);
        bottom = _Node(m, 0, r->h - tf / 2);
        double g[4] = {0, s3, 0, s2};
        _Plate_Line(m, n3, bottom, tf, g, SP_BOTTOM_FLANGE, 0);
    } else {
        top = _Node(m, 0, tf / 2);
        bottom = _Node(m, 0, r->h - tf / 2);
    }
    // The flanges lie on opposite sides of the web, so its fillet is on the right at the top and
    // on the left at the bottom.
    double f[4] = {0, s1, s2, 0};
    _Plate_Line(m, top, bottom, r->t_w, f, SP_WEB, 1);
}

// Each flange is an outstand, a chain between the webs and a second outstand; the two webs then
// join the flange nodes. The chains carry flag 0, which matches no stress point, so no line ids
// are assigned here.
void _Box(Model *m, const Profile_Record *r, const Stiffener_Layout *l, const Plate_Holes *h) {
    double tw = r->t_w, h_ = r->h;
    // b_fo and b_fu are widths over the webs' outer faces, to which b_uo and b_uu add the
    // outstands. With b_fo = 500 and tw = 10 the webs' mid-lines lie at 245 and -245.
    double yo = (r->b_fo - tw) / 2, yu = (r->b_fu - tw) / 2;
    double zt = r->t_fo / 2, zb = h_ - r->t_fu / 2;
    int n1 = _Node(m, r->b_fo / 2 + r->b_uo, zt), n2 = _Node(m, yo, zt);
    _Line(m, n1, n2, r->t_fo, nullptr);
    int n3 = _Node(m, -yo, zt);
    Chain c = _Simple_Chain(n2, n3, 0, r->t_fo, 0);
    c.layout = _Layout(l, 1);
    c.holes = _Holes(h, 1);
    // Holes count from the outer face of the web, stiffener spacings from its inner face.
    c.hole_origin = r->b_fo / 2;
    c.joint_origin = r->b_fo / 2 - tw;
    c.sense = -1.0;
    c.orientation = 1;
    c.n_dirs = 1;
    c.dirs[0] = 1.0;
    _Add_Chain(m, c);
    int n4 = _Node(m, -r->b_fo / 2 - r->b_uo, zt);
    _Line(m, n3, n4, r->t_fo, nullptr);
    int n5 = _Node(m, r->b_fu / 2 + r->b_uu, zb), n6 = _Node(m, yu, zb);
    _Line(m, n5, n6, r->t_fu, nullptr);
    int n7 = _Node(m, -yu, zb);
    // A fresh chain drops the top flange's settings, so everything needed is set again.
    c = _Simple_Chain(n6, n7, 0, r->t_fu, 0);
    c.layout = _Layout(l, 2);
    c.holes = _Holes(h, 2);
    c.hole_origin = r->b_fu / 2;
    c.joint_origin = r->b_fu / 2 - tw;
    c.sense = -1.0;
    c.orientation = 1;
    c.n_dirs = 1;
    c.dirs[0] = -1.0;
    _Add_Chain(m, c);
    int n8 = _Node(m, -r->b_fu / 2 - r->b_uu, zb);
    _Line(m, n7, n8, r->t_fu, nullptr);
    // Shift of a web in y per mm of depth: 500 wide at the top, 400 at the bottom and 1000 high
    // gives 0.05. The sign makes both webs lean inwards when the bottom is narrower.
    double slope = h_ > 0.001 ? (r->b_fo - r->b_fu) / 2 / h_ : 0.0;
    for (int web = 0; web < 2; web++) {
        double sign = web ? -1.0 : 1.0;
        Chain w = _Simple_Chain(web ? n3 : n2, web ? n7 : n6, 1, tw, 0);
        w.layout = _Layout(l, 0);
        w.holes = _Holes(h, 0);
        w.joint_origin = r->t_fo;
        w.other0 = sign * yo;
        w.other1 = -sign * slope;
        w.n_dirs = 1;
        // Web stiffeners stand into the box: direction 1 is towards -y from the web at +y, and -1
        // the reverse.
        w.dirs[0] = web ? -1.0 : 1.0;
        _Add_Chain(m, w);
    }
}

void _Trapezoid(Model *m, const Profile_Record *r) {
    // The two feet must be created in this order and directly one after the other: the second is
    // passed as host and the first is found as host - 1.
    _Node(m, r->b_fu / 2, r->h);
    int n2 = _Node(m, -r->b_fu / 2, r->h);
    Line_Plate_Data scratch = {};
    Add_Stiffener_Lines(&scratch, r, &m->next_node, &m->next_line, 0.0, n2, 0.0, r->h, -1.0, 1);
}

} // namespace

// Scales a copy, so the caller's data stay in mm. Null plate data give a line with all values 0.
void Add_Profile_Line(int id, int start, int end, const Line_Plate_Data *plate_mm) {
    Line_Plate_Data p = {};
    if (plate_mm) {
        p = *plate_mm;
        double *v[9] = {&p.t_start,      &p.t_end,         &p.sagitta,
                        &p.rot_start,    &p.rot_end,       &p.r_left_start,
                        &p.r_right_start, &p.r_left_end,   &p.r_right_end};
        for (double *x : v)
            *x *= 0.1;
    }
    Add_DWQB_Line(id, 0, start, end, &p);
}

// Channels (6, 12) and trapezoids (17) stand on the plate with two feet and need two nodes there.
// Null counts as a one-point stiffener.
int Is_Two_Point_Stiffener(const Profile_Record *s) {
    return s && (s->type == 6 || s->type == 12 || s->type == 17);
}

// Values at the plate's mid-line for a web inclined by a. Each output may be null.
void Calc_Trapezoid_Stiffener_Offsets(const Profile_Record *s, double t, double *alpha,
                                      double *t_wh, double *offset, double *half_gap) {
    double a = Calc_Web_Inclination(s);
    // Thickness of the inclined web measured along the plate: 6 with cos(a) = 0.8 gives 7.5.
    double wh = s->t_w / cos(a);
    if (alpha)
        *alpha = a;
    if (t_wh)
        *t_wh = wh;
    // Sideways shift of a web's mid-line between the plate's mid-line and that of the stiffener's
    // flange.
    if (offset)
        *offset = (t / 2 + s->h - s->t_fo / 2) * tan(a);
    // Half the distance between the feet. Extending both webs by t / 2 down to the plate's
    // mid-line adds t * tan(a) in all, and wh takes outer faces back to web centres. With t = 12,
    // tan(a) = 0.75, wh = 7.5 and b_fu = 300 this is (9 - 7.5 + 300) / 2 = 150.75.
    if (half_gap)
        *half_gap = (t * tan(a) - wh + s->b_fu) / 2;
}

// Outputs are zeroed first, so null records and one-point types return 0 throughout. Any output
// pointer may be null.
void Calc_Stiffener_Offsets(const Profile_Record *s, double t, double *alpha, double *t_wh,
                            double *offset, double *half_gap) {
    double *out[4] = {alpha, t_wh, offset, half_gap};
    for (double *o : out)
        if (o)
            *o = 0.0;
    if (!s)
        return;
    // A channel stands on its flanges, so the feet are the flange centres: h = 200 and t_fo = 10
    // give 95.
    if (s->type == 6 || s->type == 12) {
        if (half_gap)
            *half_gap = (s->h - s->t_fo) / 2;
    } else if (s->type == 17) {
        Calc_Trapezoid_Stiffener_Offsets(s, t, alpha, t_wh, offset, half_gap);
    }
}

// Adds one stiffener to an existing plate of thickness t at node host, whose position in mm is y0,
// z0. For a two-point type, host is the second foot and host - 1 must be the first. The counters
// are advanced past the new nodes and lines; on invalid input nothing is added and they stay
// unchanged.
void Add_Stiffener_Lines(Line_Plate_Data *scratch, const Profile_Record *s, int *next_node,
                         int *next_line, double t, int host, double y0, double z0, double dir,
                         int orientation) {
    if (!s || !next_node || !next_line || *next_node < 0 || *next_line < 0 || host < 0)
        return;
    Model m;
    m.next_node = *next_node;
    m.next_line = *next_line;
    // Unit vector e points away from the plate, u along it. With orientation 0 the stiffener
    // stands towards -dir in y, with 1 towards dir in z.
    double ey = orientation ? 0.0 : -dir, ez = orientation ? dir : 0.0;
    double uy = orientation ? 1.0 : 0.0, uz = orientation ? 0.0 : 1.0;
    // Rolled sections use their radii; for welded ones the root of two turns a throat into a leg,
    // so 5 gives 7.07.
    double f1 = s->rolled ? s->r : s->a_o * 1.4142135623730951;
    double f2 = s->rolled ? s->r2 : 0.0;
    // Index into left start, right start, left end, right end: end 1 and right 0 give slot 2.
    auto fill = [](double *f, int end, int right, double v) { f[2 * end + right] = v; };
    switch (s->type) {
    case 1: {
        // Nodes lie on mid-lines, so half the plate's thickness comes on top: t = 10 and h = 100
        // put the free edge 105 from the host.
        double d = t / 2 + s->h;
        int n = _Node(&m, y0 + d * ey, z0 + d * ez);
        _Line(&m, host, n, s->t_w, nullptr);
        break;
    }
    case 3: {
        double d = t / 2 + s->h - s->t_fo / 2;
        double ky = y0 + d * ey, kz = z0 + d * ez;
        int k = _Node(&m, ky, kz);
        // On a flange the free leg follows dir, on a web it points to +z.
        double sgn = orientation ? dir : 1.0;
        // Measured from the web's mid-line to the tip of the flange.
        double l = s->b_fo - s->t_w / 2;
        int tip = _Node(&m, ky + sgn * l * uy, kz + sgn * l * uz);
        double f[4] = {0, 0, 0, 0};
        fill(f, 1, _Right_Side(ey, ez, sgn * uy, sgn * uz), f1);
        _Line(&m, host, k, s->t_w, f);
        double g[4] = {0, 0, 0, 0};
        // The fillets belong on the face that looks back to the plate, whichever way the leg
        // points.
        int inner = _Right_Side(sgn * uy, sgn * uz, -ey, -ez);
        fill(g, 0, inner, f1);
        fill(g, 1, inner, f2);
        _Line(&m, k, tip, s->t_fo, g);
        break;
    }
    case 11:
    case 15: {
        double d = t / 2 + s->h - s->t_fo / 2;
        double fy = y0 + d * ey, fz = z0 + d * ez;
        int f = _Node(&m, fy, fz);
        double w[4] = {0, 0, f1, f1};
        _Line(&m, host, f, s->t_w, w);
        // Both flange halves run from tip to web, so f2 is at the start and f1 at the end, on the
        // side facing the plate.
        for (int k = 0; k < 2; k++) {
            double sg = (k ? 1.0 : -1.0) * dir * s->b_fo / 2;
            double ty = fy + sg * uy, tz = fz + sg * uz;
            int tip = _Node(&m, ty, tz);
            double g[4] = {0, 0, 0, 0};
            int web_side = _Right_Side(fy - ty, fz - tz, -ey, -ez);
            fill(g, 0, web_side, f2);
            fill(g, 1, web_side, f1);
            _Line(&m, tip, f, s->t_fo, g);
        }
        break;
    }
    case 6:
    case 12: {
        // The first foot's position comes from the node table. The lines then run round the
        // stiffener: host, the far corner above it, the other far corner, first foot. The
        // channel's flanges are the legs on the plate and its web is the piece parallel to it.
        int ha = host - 1;
        double ay = _Pos(ha, 0), az = _Pos(ha, 1);
        double d = t / 2 + s->b_fo - s->t_fo / 2;
        int cb = _Node(&m, y0 + d * ey, z0 + d * ez);
        int ca = _Node(&m, ay + d * ey, az + d * ez);
        double f[4] = {0, 0, 0, 0};
        fill(f, 1, _Right_Side(ey, ez, ay - y0, az - z0), f1);
        _Line(&m, host, cb, s->t_fo, f);
        double g[4] = {0, 0, 0, 0};
        int in = _Right_Side(ay - y0, az - z0, -ey, -ez);
        fill(g, 0, in, f1);
        fill(g, 1, in, f1);
        _Line(&m, cb, ca, s->t_w, g);
        double k[4] = {0, 0, 0, 0};
        fill(k, 0, _Right_Side(-ey, -ez, y0 - ay, z0 - az), f1);
        _Line(&m, ca, ha, s->t_fo, k);
        break;
    }
    case 17: {
        int ha = host - 1;
        double ay = _Pos(ha, 0), az = _Pos(ha, 1);
        double alpha = Calc_Web_Inclination(s);
        double d = t / 2 + s->h - s->t_fo / 2, g = 0.0;
        Calc_Stiffener_Offsets(s, t, nullptr, nullptr, nullptr, &g);
        // Half the width at the top: the webs move inwards by d * tan(alpha) from the feet, so g =
        // 150, d = 250 and tan(alpha) = 0.2 leave 100.
        double cs = g - d * tan(alpha);
        double my = (ay + y0) / 2, mz = (az + z0) / 2;
        // Unit vector from the middle between the feet towards the host. The test avoids dividing
        // by 0 when both feet coincide.
        double wy = y0 - my, wz = z0 - mz, len = hypot(wy, wz);
        if (len > 0.0)
            wy /= len, wz /= len;
        // The first top node lies on the host's side, so the webs do not cross.
        int first = _Node(&m, my + d * ey + cs * wy, mz + d * ez + cs * wz);
        int second = _Node(&m, my + d * ey - cs * wy, mz + d * ez - cs * wz);
        _Line(&m, host, first, s->t_w, nullptr);
        double f[4] = {0, 0, 0, 0};
        if (orientation == 0)
            f[0] = s->rolled ? s->r : s->a_u * 1.4142135623730951;
        _Line(&m, first, second, s->t_fo, f);
        _Line(&m, second, ha, s->t_w, nullptr);
        break;
    }
    // Other types add nothing and leave the counters as they were.
    default:
        break;
    }
    *next_node = m.next_node;
    *next_line = m.next_line;
    if (scratch)
        *scratch = Line_Plate_Data{};
}

// Starts a new model with ids from 1 and picks the builder by type. Stiffener layouts act only on
// the flat bar, the I-like types and the box, holes on these and the hollow rectangle, and mirror
// only on the angle. Unknown types add nothing. The record must not be null.
void Build_Profile_Model(const Profile_Record *r, const Stiffener_Layout *layouts,
                         const Plate_Holes *holes, int mirror, int n_points,
                         Section_Stress_Point *points) {
    Model m;
    m.points = points;
    // Without points the count is 0, so no builder touches the null pointer.
    m.n_points = points ? (n_points > SECTION_MAX_POINTS ? SECTION_MAX_POINTS : n_points) : 0;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0;
    if (r->rolled)
        Get_Profile_Weld_Legs(r, &s1, &s2, &s3);
    switch (r->type) {
    case 1:
        _Flat_Bar(&m, r, layouts, holes);
        break;
    case 2:
    case 9:
        _Ring(&m, r);
        break;
    case 3:
        _Angle(&m, r, mirror, s1, s3);
        break;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        _I_Like(&m, r, layouts, holes, s1, s2);
        break;
    case 6:
    case 12:
        _Channel(&m, r, s1, s3);
        break;
    case 8:
        _Hollow_Rect(&m, r, holes, s1, s3);
        break;
    case 11:
    case 15:
        _Tee(&m, r, s1, s3);
        break;
    case 14:
        _Z(&m, r, s1, s2, s3);
        break;
    case 16:
        _Box(&m, r, layouts, holes);
        break;
    case 17:
        _Trapezoid(&m, r);
        break;
    default:
        break;
    }
}

// Stress points of the record set up last, with their coefficients.
static DWQB_Stress_Point _table[SECTION_MAX_POINTS];

void Init_Member_Section_Record(Member_Section_Record *rec) {
    if (!rec)
        return;
    // Clearing comes first; afterwards it would wipe what Init_Profile_Record sets.
    memset(rec, 0, sizeof *rec);
    Init_Profile_Record(&rec->profile);
    for (int i = 0; i < 3; i++)
        Init_Profile_Record(&rec->layout[i].profile);
}

void Clear_Section_Forces(Section_Forces *f) {
    if (f)
        *f = Section_Forces{};
}

// Works in two steps. A call with null forces computes the section and fills _table; later calls
// with forces evaluate the points from it. There is one table for all records, so a record must be
// set up again once another has been set up in between. Returns 0 on success and 1 on failure.
int Calc_Section_Point_Stresses(Member_Section_Record *rec, const Section_Forces *f, FILE *out) {
    if (!rec)
        return 1;
    int n = rec->n_points > SECTION_MAX_POINTS ? SECTION_MAX_POINTS : rec->n_points;
    if (!f) {
        for (int i = 0; i < n; i++) {
            rec->point[i].sigma = rec->point[i].tau = rec->point[i].sigma_v = 0.0;
            // A record set up again after its geometry changed must not keep old line ids.
            rec->point[i].line_id = 0;
        }
        // An inert profile skips the section calculation, so its points go on with line id 0.
        if (rec->profile.kind != PROFILE_KIND_INERT &&
            Calc_Profile_Section_Values(&rec->profile, rec->layout, rec->holes, rec->mirror, n,
                                        rec->point)) {
            if (out)
                Write_Oli_Text(out, "%sQuerschnittswerte nicht ermittelbar %s\n", Oli_Line_Prefix,
                               Get_Red_Exclamation_Mark());
            return 1;
        }
        int result = 0;
        for (int i = 0; i < n; i++) {
            const Section_Stress_Point *p = &rec->point[i];
            if (p->id < 0)
                continue;
            // The table uses the same index as the record's points, so unused slots stay as gaps.
            // A point that fails sets the result to 1, but the others are still set up.
            _table[i] = DWQB_Stress_Point{};
            // The forces are resultants at the centroid; the shear and warping values take
            // the shear centre as their pole.
            if (!Init_DWQB_Stress_Point(p->line_id, p->y * 0.1, p->z * 0.1, 0, DWQB_POINT_CENTROID,
                                        0, 0, 0, 0, DWQB_POINT_SHEAR_CENTRE, 0, 0, &_table[i]))
                result = 1;
        }
        return result;
    }
    // Forces come in N and Nmm. The engine wants kN and kNcm, so a moment of 1000000 Nmm becomes
    // 100.
    const double v[6] = {f->N, f->M_y, f->V_z, f->M_z, f->V_y, f->T};
    int any = 0;
    for (double x : v)
        if (fabs(x) >= 0.001)
            any = 1;
    // With all forces near 0 the points are left as they are; after a set-up call their stresses
    // are 0.
    if (!any)
        return 0;
    // N, M_y', M_z', V_y', V_z', M_T, B, T_w in kN and kNcm; the torsion moment counts too.
    double forces[DWQB_N_FORCES] = {f->N * 0.001,   f->M_y * 0.0001, f->M_z * 0.0001,
                                    f->V_y * 0.001, f->V_z * 0.001,  f->T * 0.0001,
                                    0.0,            0.0};
    for (int i = 0; i < n; i++) {
        Section_Stress_Point *p = &rec->point[i];
        if (p->id < 0)
            continue;
        double s[3];
        // Stops at the first failing point; points before it already have their new stresses.
        if (!Calc_DWQB_Stress_Point_Stresses(&_table[i], forces, s))
            return 1;
        // The engine's kN/cm² become N/mm²: 23.5 gives 235.
        p->sigma = s[0] * 10;
        p->tau = s[1] * 10;
        p->sigma_v = s[2] * 10;
    }
    return 0;
}

// Stiffener widths measured to the outer faces (on) or to the plate centre lines.
static int _stiffener_width_mode = 1;

// Returns the previous mode so that the caller can restore it. Any value other than 0 counts as
// on.
int Set_Stiffener_Width_Mode(int on) {
    const int old = _stiffener_width_mode;
    _stiffener_width_mode = on ? 1 : 0;
    return old;
}

int Get_Stiffener_Width_Mode(void) {
    return _stiffener_width_mode;
}

static bool _Is_Channel(const Profile_Record *s) {
    return s->type == 6 || s->type == 12;
}

// Thickness measured along the plate where the stiffener touches it: the flange for a channel, the
// inclined web's cut for a trapezoid (6 at cos 0.8 gives 7.5), otherwise the web. Null gives 0.
double Get_Stiffener_Contact_Thickness(const Profile_Record *s) {
    if (!s)
        return 0.0;
    if (_Is_Channel(s))
        return s->t_fo;
    if (s->type == 17)
        return s->t_w / cos(Calc_Web_Inclination(s));
    return s->t_w;
}

double Calc_Stiffener_Foot_Width(const Profile_Record *s, double t) {
    if (!s)
        return 0.0;
    // Distance between the feet at the plate's mid-line, twice the half_gap of
    // Calc_Trapezoid_Stiffener_Offsets. The width mode has no effect on this type.
    if (s->type == 17) {
        const double a = Calc_Web_Inclination(s);
        return s->b_fu + t * tan(a) - s->t_w / cos(a);
    }
    // A channel with h = 200 and t_fo = 10 gives 200 over the outer faces and 190 between centre
    // lines; a one-web stiffener gives t_w or 0.
    double w = _Is_Channel(s) ? s->h - s->t_fo : 0.0;
    if (_stiffener_width_mode)
        w += _Is_Channel(s) ? s->t_fo : s->t_w;
    return w;
}

// Restores the default width mode and empties the shared tables, so a record needs a new set-up
// call before its stresses can be calculated again.
void Reset_Member_Section(void) {
    _stiffener_width_mode = 1;
    memset(_table, 0, sizeof _table);
    memset(_node_y, 0, sizeof _node_y);
    memset(_node_z, 0, sizeof _node_z);
}
