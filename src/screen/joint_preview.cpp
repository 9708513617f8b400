// Joint preview: the entry, which checks the profiles, fits the model into the page's box and
// draws each side's elevation and end view in turn; the process-wide state; the values of the
// joint and the pixel primitives the drawings share. Beam-to-column joints and beam splices are
// drawn, with haunched, inclined and ribbed beams, and the joint library's frame corners (a beam
// over the column with its plate underneath, or a diagonal cut) and corner heads; the drawings
// of each part of the joint stand in the other joint_preview_*.cpp files.
#include "screen/joint_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "joint/joint_check.h"
#include "joint/joint_record.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "joint/splice_plate.h"
#include "material/steel_plate.h"
#include "platform/ruvowin.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

int Preview_Owner_Flag = 0;
int Preview_Side_Selection = -1;
int Preview_Mirrored_Flag = 0;
int Preview_Colours_Ready = 0;
int Preview_Points_X[PREVIEW_POINT_COUNT], Preview_Points_Y[PREVIEW_POINT_COUNT];
char Preview_Text_Buffer[PREVIEW_TEXT_SIZE];

void Reset_Joint_Preview(void) {
    Preview_Owner_Flag = 0;
    Preview_Side_Selection = -1;
    Preview_Mirrored_Flag = 0;
    Preview_Colours_Ready = 0;
    memset(Preview_Points_X, 0, sizeof Preview_Points_X);
    memset(Preview_Points_Y, 0, sizeof Preview_Points_Y);
    memset(Preview_Text_Buffer, 0, sizeof Preview_Text_Buffer);
}

int Prepare_Joint_Preview(int owner, int side_selection) {
    if (!Preview_Colours_Ready) {
        Init_Screen_Colours();
        Preview_Colours_Ready = 1;
    }
    Preview_Owner_Flag = owner;
    Preview_Side_Selection = side_selection;
    return side_selection;
}

namespace joint_preview {

namespace {

// The member a side connects with: its beam, or its flange angle.
Profile_Record *Side_Member(Beam_Side_Data *side) {
    return side->connection_type == CONNECTION_FLANGE_CLEATS ? &side->cleat_angle
                                                             : &side->member.profile;
}

// Appends a refused catalogue profile's name, trimmed, to the list (", " between names).
void Add_Refused_Name(const Profile_Record *p, char *names, size_t size) {
    if (p->kind != PROFILE_KIND_CATALOGUE)
        return;
    const char *start = p->name;
    size_t length = strnlen(p->name, sizeof p->name);
    while (length > 0 && *start == ' ')
        ++start, --length;
    while (length > 0 && start[length - 1] == ' ')
        --length;
    if (length == 0)
        return;
    const size_t used = strlen(names);
    snprintf(names + used, size - used, "%s%.*s", used ? ", " : "", (int)length, start);
}

// The profile check: 0 when every member may be drawn; else the refusal is drawn.
int Check_Preview_Profiles(Joint_Geometry *g, int x1, int y1, int x2, int y2) {
    int groups[4], n = 0;
    groups[n++] = 4;
    if (g->side[0].connection_type == CONNECTION_FLANGE_CLEATS ||
        g->side[1].connection_type == CONNECTION_FLANGE_CLEATS)
        groups[n++] = 3;
    if (g->side[0].connection_type == CONNECTION_COVER_PLATES)
        groups[n++] = 1;
    groups[n] = -1;
    Profile_Record *members[2];
    int count = 0;
    if (g->kind != JOINT_KIND_BEAM_SPLICE) {
        // With a column its own profile, and side 1's member; side 0's beam is left to the
        // joint model's own check.
        members[count++] = &g->column.profile;
        if (g->sides == 1 || g->sides == 2)
            members[count++] = Side_Member(&g->side[1]);
    } else {
        if (g->sides == 0 || g->sides == 2)
            members[count++] = Side_Member(&g->side[0]);
        if (g->sides == 1 || g->sides == 2)
            members[count++] = Side_Member(&g->side[1]);
    }
    // Two names of up to 39 characters, ", " and the terminator: never cut.
    char names[2 * PROFILE_NAME_SIZE + 8] = "";
    int refused = 0;
    for (int i = 0; i < count; ++i)
        if (Check_Profile_Type_Allowed(members[i], groups, nullptr, 0, "") != 0) {
            refused = 1;
            Add_Refused_Name(members[i], names, sizeof names);
        }
    if (!refused)
        return 0;
    snprintf(Preview_Text_Buffer, sizeof Preview_Text_Buffer, "%s",
             "Der Anschluss kann mit diesem Profil nicht ausgeführt werden");
    Pop_RFont(0x1001);
    pxFgc(Screen_Colours.red);
    pxBTxt(x1, y1, x2, y2, Preview_Text_Buffer, 60, 0xC0);
    if (names[0])
        pxBTxt(x1, y1 + 40, x2, y2, names, (int)strlen(names), 0xC0);
    Push_RFont();
    return 1;
}

} // namespace

// Depth of a side's connection section: the joint model's section at the cut, else the beam.
double Section_Depth(const Beam_Side_Data *side) {
    const double d = side->member.joint_profile.h;
    return d > 0.1 ? d : side->member.profile.h;
}

const Profile_Record *Section(const Beam_Side_Data *side) {
    return side->member.joint_profile.h > 0.1 ? &side->member.joint_profile : &side->member.profile;
}

int Is_Cover_Plate_Splice(const Joint_Geometry *g) {
    return g->kind == JOINT_KIND_BEAM_SPLICE &&
           g->side[0].connection_type == CONNECTION_COVER_PLATES;
}

Cover_Splice Cover_Splice_Of(const Joint_Geometry *g) {
    Cover_Splice c{};
    c.top = &g->splice[SPLICE_UPPER_FLANGE];
    c.web = &g->splice[SPLICE_WEB];
    c.bottom = &g->splice[SPLICE_LOWER_FLANGE];
    c.b1 = &g->side[0].member.profile;
    c.b2 = &g->side[1].member.profile;
    auto thickness = [](const Splice_Plate_Set *set, int inner) {
        if (!set->has_outer_plate || (inner && !set->has_inner_plates))
            return 0.0;
        return inner ? set->inner_plate.t : set->outer_plate.t;
    };
    c.t_o = thickness(c.top, 0), c.t_oi = thickness(c.top, 1);
    c.t_u = thickness(c.bottom, 0), c.t_ui = thickness(c.bottom, 1);
    const double top_o = c.top->has_outer_plate ? c.top->face_offset_outer : 0.0;
    const double top_i = c.top->has_outer_plate ? c.top->face_offset_inner : 0.0;
    const double bot_o = c.bottom->has_outer_plate ? c.bottom->face_offset_outer : 0.0;
    const double bot_i = c.bottom->has_outer_plate ? c.bottom->face_offset_inner : 0.0;
    c.f_o = std::max(top_o, 0.0), c.n_o = std::max(-top_o, 0.0);
    c.f_oi = std::max(top_i, 0.0), c.n_oi = std::max(-top_i, 0.0);
    c.f_u = std::max(bot_o, 0.0), c.n_u = std::max(-bot_o, 0.0);
    c.f_ui = std::max(bot_i, 0.0), c.n_ui = std::max(-bot_i, 0.0);
    c.z_0 = c.b1->z_s + g->height_offset - c.b2->z_s;
    c.z_w = c.b2->z_s + g->delta_z_Lw - g->height_offset;
    c.gap = g->delta_s;
    return c;
}

// What stands above the beam's top edge at the column face, where a column ending at the joint
// is measured from: the end plate's overhang, or the flange angle's leg against the column.
double Plate_Above_Beam(const Beam_Side_Data *side) {
    if (side->connection_type == CONNECTION_END_PLATE)
        return side->h_p_o > 0.1 ? side->h_p_o : 0.0;
    if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        return side->cleat_angle.b_fo;
    return 0.0;
}

Kinds Kinds_Of(const Joint_Geometry *g) {
    Kinds q{};
    const int v = g->corner_variant;
    q.k21 = g->kind == JOINT_KIND_FRAME_CORNER && v == 1;
    q.k22 = g->kind == JOINT_KIND_FRAME_CORNER && v == 2;
    q.k23 = g->kind == JOINT_KIND_FRAME_CORNER && v == 3;
    q.k31 = g->kind == JOINT_KIND_CORNER_HEAD && v == 1;
    q.k32 = g->kind == JOINT_KIND_CORNER_HEAD && v == 2;
    return q;
}

// The angle of a frame corner's diagonal cut, radians.
double Cut_Angle(const Beam_Side_Data *side) {
    return side->corner_angle * M_PI / 180;
}

// Thickness of the plate at a frame corner's diagonal cut on a side: half the head plate on a
// welded side that has one, else the end plate.
double Cut_Plate_Thickness(const Joint_Geometry *g, const Beam_Side_Data *side) {
    if (side->connection_type == CONNECTION_WELDED && g->intermediate_plate.t > 0.1)
        return g->intermediate_plate.t / 2;
    return side->end_plate.t;
}

Side_Shape Shape_Of(const Beam_Side_Data *side, Kinds q) {
    const Beam_Member_Data *m = &side->member;
    Side_Shape h{};
    h.a_b = m->inclined ? m->alpha_b * M_PI / 180 : 0.0;
    h.a_v = m->alpha_v * M_PI / 180;
    h.sin_b = sin(h.a_b);
    h.cos_b = cos(h.a_b);
    h.tan_b = tan(h.a_b);
    // The haunch's own divisions need cos a_v and sin(a_v - a_b) away from zero.
    h.haunch = m->haunched && cos(h.a_v) != 0 && sin(h.a_v - h.a_b) != 0 && !q.k32 &&
               !(q.k22 && side->connection_type != CONNECTION_END_PLATE);
    if (h.haunch) {
        h.both = m->double_sided_haunch;
        h.form = m->rolled_haunch;
        h.L_v = m->L_v;
        h.t_fv = m->t_f_v;
        h.h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
    }
    h.ribs = side->rib && side->connection_type != CONNECTION_FLANGE_CLEATS && !m->haunched &&
             !m->inclined && !q.k22 && !q.k23;
    return h;
}

Haunch_Line Corner_Haunch_Line(const Beam_Side_Data *side, const Side_Shape &h) {
    const double v = side->connection_type == CONNECTION_END_PLATE ? side->end_plate.t : 0.0;
    Haunch_Line l{Calc_Side_Height_At_Joint(side, v), tan(h.a_v)};
    // A flange that does not rise towards the beam's axis runs parallel to the beam.
    if (l.slope - h.tan_b <= 0.001 || l.depth - side->member.profile.z_s / h.cos_b <= 0.001)
        l.slope = h.tan_b;
    return l;
}

// Thickness of the stiffener plate at the column for a side (0 when absent).
double Plate_A_Thickness(const Joint_Geometry *g, int k) {
    int count = 0;
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    Get_Joint_Side_Plate_A(g, k, 0, &count, nullptr, nullptr, nullptr, &plate);
    return count > 0 ? plate.t : 0.0;
}

// A welded frame corner's beam with its bolted splice: two plates across the beam, bolted
// together, at the splice distance held in the haunch length.
int Has_Plate_Pair(const Joint_Geometry *g, const Beam_Side_Data *side) {
    return Kinds_Of(g).k21 && side->connection_type == CONNECTION_WELDED &&
           side->member.end_plate_splice;
}

// One weld triangle of the preview: grey, outlined black; a left-hand drawing takes the mirror
// image (start pi - start, span -span).
void Preview_Weld(int x, int y, int leg, double start, double span, int dir) {
    if (dir < 0) {
        start = M_PI - start;
        span = -span;
    }
    Draw_Pixel_Wedge(x, y, leg, start, span, Screen_Colours.grey, 1, Screen_Colours.black);
}

// A quadrilateral of the point arrays from index i: filled, then the edges asked for (bit k
// the edge from corner k to corner k + 1) in black.
void Preview_Quad(int i, int fill, int edges) {
    int *px = Preview_Points_X + i, *py = Preview_Points_Y + i;
    pxFgc(fill);
    pxFill(4, px, py);
    pxFgc(Screen_Colours.black);
    for (int k = 0; k < 4; ++k)
        if (edges & (1 << k))
            pxTkLn(px[k], py[k], px[(k + 1) % 4], py[(k + 1) % 4], 1);
}

void Set_Point(int i, int x, int y) {
    Preview_Points_X[i] = x;
    Preview_Points_Y[i] = y;
}

Bolt_Pixels Bolt_Pixels_Of(const Fastener *b, double s) {
    const double h = s / 2;
    Bolt_Pixels p{};
    p.r = Round_To_Pixel(h * b->d);
    p.e = Round_To_Pixel(h * b->d_e);
    p.k = Round_To_Pixel(s * b->t_k);
    p.m = Round_To_Pixel(s * b->t_m);
    p.wh = Round_To_Pixel(h * b->d_p);
    p.w2 = Round_To_Pixel(s * b->t_p);
    p.w1 = b->washers == 2 ? p.w2 : 0;
    return p;
}

// Rows a side's arrays can hold: at most JOINT_MAX_BOLT_ROWS, never a negative count.
int Row_Count(const Beam_Side_Data *side) {
    return std::clamp(side->bolt_rows, 0, (int)JOINT_MAX_BOLT_ROWS);
}

} // namespace joint_preview

using namespace joint_preview;

// The preview; in_frame: clipped to the frame it draws.
static int _Draw_Preview(int x1, int y1, int x2, int y2, double scale, Joint_Geometry *g,
                         bool in_frame) {
    if (!g)
        return 0;
    if (Check_Preview_Profiles(g, x1, y1, x2, y2) != 0)
        return 0;
    Preview_Model m{};
    double s = scale;
    if (scale < 0.001) {
        if (g->sides != 1)
            Side_Extents(g, 0, &m);
        if (g->sides == 1 || g->sides == 2)
            Side_Extents(g, 1, &m);
        if (!Preview_Owner_Flag)
            End_View_Extents(g, &m);
        if (g->sides == 2) {
            const double d = g->side_offset;
            m.T[1] = std::max(m.T[0], m.T[1]);
            if (d < -0.01) {
                m.T[0] = m.T[1] - d;
            } else {
                m.T[0] = m.T[1];
                if (d > 0.01)
                    m.T[1] += d;
            }
            m.Hm += std::fabs(d);
        }
        // Also a NaN model: nothing to fit.
        if (!(m.Wm >= 1 && m.Hm >= 1) || !std::isfinite(m.Wm) || !std::isfinite(m.Hm))
            return 0;
        const double sx = (x2 - x1 - 20) / m.Wm, sy = (y2 - y1 - 20) / m.Hm;
        if (sy > sx) {
            s = sx;
            y2 = y1 + Round_To_Pixel(sx * m.Hm) + 20;
        } else {
            s = sy;
            x2 = x1 + Round_To_Pixel(m.Wm * sy) + 20;
        }
        // A box of 20 pixels or less leaves no room inside its margins.
        if (!(s > 0))
            return 0;
        if (Kinds_Of(g).k23 || (g->kind == JOINT_KIND_BEAM_SPLICE &&
                                g->side[0].connection_type == CONNECTION_END_PLATE))
            y2 += 40; // a row for the labels under the picture
    }
    pxFgc(GetYRDColor(-21));
    pxRect(x1, y1, x2, y2);
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    if (in_frame) {
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        const int fx1 = std::max(x1, cx1), fy1 = std::max(y1, cy1);
        const int fx2 = std::min(x2, cx2), fy2 = std::min(y2, cy2);
        if (fx1 <= fx2 && fy1 <= fy2)
            pxView(fx1, fy1, fx2, fy2);
        else
            pxView(-1, -1, -1, -1);
    }
    // The elevations, side 0 then side 1.
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int both = g->sides == 2 && Preview_Side_Selection == 2;
    int drawn[2];
    for (int k = 0; k < 2; ++k) {
        const int present = k == 0 ? g->sides != 1 : (g->sides == 1 || g->sides == 2);
        drawn[k] = present &&
                   (g->sides != 2 || Preview_Side_Selection == 2 || Preview_Side_Selection == k);
    }
    for (int k = 0; k < 2; ++k) {
        if (!drawn[k])
            continue;
        Side_Frame f{};
        f.k = k;
        f.dir = k == 0 ? 1 : -1;
        f.s = s;
        f.T = m.T[k];
        f.L = m.L[k];
        f.both = both;
        f.bottom = y2 - 10;
        f.x_ref = x1 + 10 + Round_To_Pixel(s * m.xo);
        if (k == 1 && g->sides == 2)
            f.x_ref -= Round_To_Pixel(s * (column ? g->column.profile.h : 0.0));
        f.y_ref = y1 + 10 + Round_To_Pixel(s * m.T[k]);
        if (column)
            Draw_Preview_Column(g, f, k == 0 || !drawn[0] || Preview_Side_Selection != 2);
        if (column)
            Draw_Preview_Corner_Column_Plates(g, f);
        const Kinds q = Kinds_Of(g);
        const Beam_Side_Data *side = &g->side[k];
        if ((q.k21 || q.k31) && side->connection_type == CONNECTION_END_PLATE &&
            side->member.inclined)
            // The plate's top corner stands where the sloping beam meets the column.
            f.y_ref -= RP(f, side->end_plate.t * tan(side->member.alpha_b * M_PI / 180));
        if (Is_Cover_Plate_Splice(g)) {
            if (k == 0)
                Draw_Preview_Cover_Splice(g, f);
        } else {
            Draw_Preview_Beam(g, f, m.L[k]);
            Draw_Preview_Plate_Pair(g, f);
        }
        Draw_Preview_Beam_Web_Plate(g, f);
        if (!column && k == 0 && !Is_Cover_Plate_Splice(g)) {
            // A splice shows its left half too, mirrored about the contact face.
            Side_Frame left = f;
            left.dir = -1;
            Draw_Preview_Beam(g, left, m.L[k]);
        }
        if (g->side[k].connection_type == CONNECTION_END_PLATE)
            Draw_Preview_End_Plate(g, f);
        else if (q.k23 && g->side[k].connection_type == CONNECTION_WELDED &&
                 g->intermediate_plate.t > 0.1)
            Draw_Preview_Cut_Plate(g, f);
        else if (q.over_column() && g->side[k].connection_type == CONNECTION_WELDED)
            Draw_Preview_Welded_Corner(g, f);
        else if (g->side[k].connection_type == CONNECTION_FLANGE_CLEATS)
            Draw_Preview_Flange_Angles(g, f);
        else if (g->side[k].connection_type == CONNECTION_WELDED && !column)
            Draw_Preview_Welded_Splice(g, f);
        if (q.k23)
            Draw_Preview_Cut_Lines(g, f, m.L[k]);
        Draw_Preview_System_Lines(g, f, y2);
        Draw_Preview_Marks(g, f, m, x1);
        Draw_Preview_System_Points(g, f);
    }
    // The end views, unless the joint library's window asks for the elevations alone.
    if (!Preview_Owner_Flag)
        for (int k = 0; k < 2; ++k)
            if (drawn[k])
                Draw_Preview_End_View(g, k, m, s, x1, y1, y2);
    if (in_frame)
        pxView(cx1, cy1, cx2, cy2);
    return y2 - y1;
}

int Draw_Joint_Preview(int x1, int y1, int x2, int y2, double scale, Joint_Geometry *g) {
    return _Draw_Preview(x1, y1, x2, y2, scale, g, false);
}

int Draw_Joint_Preview_In_Frame(int x1, int y1, int x2, int y2, Joint_Geometry *g) {
    return _Draw_Preview(x1, y1, x2, y2, 0.0, g, true);
}
