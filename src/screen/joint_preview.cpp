// Joint preview: entry, profile check, extents, fit, the column, the beam, the end plates and
// their bolts, flange angles, cover plates and welded splices, system lines and points and
// dimension marks in elevation, and the end views. Beam-to-column joints and beam splices are
// drawn, with haunched, inclined and ribbed beams, and the joint library's frame corners (a beam
// over the column with its plate underneath, or a diagonal cut) and corner heads.
#include "screen/joint_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/plane_geometry.h"
#include "joint/joint_check.h"
#include "joint/joint_library_mode.h"
#include "joint/joint_record.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "joint/splice_plate.h"
#include "material/steel_plate.h"
#include "platform/ruvowin.h"
#include "screen/bolt_figures.h"
#include "screen/cover_plate_plan.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_picture.h"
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

namespace {

const double Sqrt2 = 1.4142135623730951;

// Extents of one side and of the whole model (mm).
struct Preview_Model {
    double W[2], T[2], B[2], L[2], G[2], E[2];
    double Wm, Hm, xo;
};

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

// Depth of a side's connection section: the joint model's section at the cut, else the beam.
double Section_Depth(const Beam_Side_Data *side) {
    const double d = side->member.joint_profile.h;
    return d > 0.1 ? d : side->member.profile.h;
}
const Profile_Record *Section(const Beam_Side_Data *side) {
    return side->member.joint_profile.h > 0.1 ? &side->member.joint_profile : &side->member.profile;
}

// Values of a cover-plate splice shared by its sections: the sets' plate thicknesses, their
// packings split into the positive part (at the second beam) and the negative one's magnitude
// (at the first beam), both beams and the second beam's offsets.
struct Cover_Splice {
    const Splice_Plate_Set *top, *web, *bottom;
    const Profile_Record *b1, *b2;
    double t_o, t_oi, t_u, t_ui; // outer and inner plate thicknesses (0 absent)
    double f_o, f_oi, f_u, f_ui; // positive packings
    double n_o, n_oi, n_u, n_ui; // negative packings, magnitudes
    double z_0;                  // second beam's top edge below the first beam's
    double z_w;                  // web plate's centre below the second beam's top edge
    double gap;                  // between the beam ends
};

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

// The joint library's kinds: frame corners 2/1-2/3 and corner heads 3/1-3/2.
struct Kinds {
    int k21, k22, k23, k31, k32;
    int library() const { return k21 || k22 || k23 || k31 || k32; }
    int over_column() const { return k22 || k32; } // the beam runs over the column
};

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

// The slopes and switches of a side's beam.
struct Side_Shape {
    double a_b, a_v;            // inclination (0 unless inclined) and haunch angle, radians
    double sin_b, cos_b, tan_b; // of a_b
    int haunch;                 // the haunch is drawn
    int both;                   // on both flanges
    int form;                   // haunch cut from a rolled section: its flange ends along the beam
    int ribs;                   // triangular ribs at the beam end are drawn
    double h_v, L_v, t_fv;      // haunch height, length and flange thickness, mm
};

Side_Shape Shape_Of(const Beam_Side_Data *side, Kinds q = Kinds{}) {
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

// A frame corner's haunch hangs under the plate below the beam, at the column's face: the
// joint's forces are taken on its flange's centre line, which meets the face at this depth
// below the beam's top edge and rises along the haunch (the slope) until it meets the
// beam's own axis. Lines and points both take it, so each point sits on its line.
struct Haunch_Line {
    double depth, slope;
};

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

void Side_Extents(const Joint_Geometry *g, int k, Preview_Model *m) {
    const Beam_Side_Data *side = &g->side[k];
    const Kinds q = Kinds_Of(g);
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const int angles = side->connection_type == CONNECTION_FLANGE_CLEATS;
    const double h_c = column ? g->column.profile.h : 0.0;
    const double t_zw = g->intermediate_plate.t;
    const Side_Shape shape = Shape_Of(side, q);
    const double a_b = shape.a_b, tan_b = shape.tan_b, cos_b = shape.cos_b;
    const double h_b = side->member.profile.h;
    // The flange angle's legs: l_1 along the beam, l_2 against the column.
    const double l_1 = side->cleat_angle.h, l_2 = side->cleat_angle.b_fo;
    // Plate values: a welded diagonal cut's half of the head plate stands for its plate.
    double h_po = 0, h_pu = 0, t_p = 0, t_mid = 0, t = 0, l = 0;
    if (end_plate) {
        t_p = t = side->end_plate.t;
        l = side->end_plate.l;
        h_po = side->h_p_o;
        h_pu = side->h_p_u;
        if (!column && side->thermal_layer)
            t_mid = side->layer_plate.t;
    } else if (welded && (!column || q.k23) && t_zw > 0.1) {
        h_po = g->h_zw_o;
        h_pu = g->h_zw_u;
        if (q.k23) {
            t = t_zw / 2;
            l = g->intermediate_plate.l;
        } else {
            t_mid = t_zw;
        }
    }
    const double c_p = (q.k21 || q.k31) && end_plate && side->member.inclined ? t_p * tan_b : 0.0;
    double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    if (welded && !column && side->weld_sides == 1) {
        // Butt welds through the flanges count with their thicknesses.
        a_o = Section(side)->t_fo;
        a_u = Section(side)->t_fu;
    }
    // Column plates: the stiffener plate, which an effective head plate replaces.
    double t_A = column && !q.k23 ? Plate_A_Thickness(g, k) : 0.0;
    if (q.library() && !q.k23 && g->head_plate_effective)
        t_A = 0.0;
    const double s_A = q.k21 && welded && t_A > 0.1 ? -t_A / cos_b : 0.0;
    // Start.
    double L, T, B;
    if (column) {
        L = h_c;
        T = h_c / 2;
        B = std::max(h_c * tan_b, h_c / 2);
    } else {
        L = h_b;
        T = B = 0;
    }
    const int cover = Is_Cover_Plate_Splice(g) && k == 0;
    Cover_Splice c{};
    double m_l = 0;
    if (cover) {
        c = Cover_Splice_Of(g);
        L = std::max(h_b, c.b2->h);
        auto half = [](const Splice_Plate_Set *set) {
            return set->has_outer_plate ? set->outer_plate.l / 2 : 0.0;
        };
        m_l = std::max({half(c.top), half(c.web), half(c.bottom)});
    }
    const double L_init = L;
    double G = L_init / 2;
    double D = Section_Depth(side);
    const double L_v = side->member.L_v;
    if (q.k32 && side->member.haunched) {
        // The haunches hang at the column, under the beam's own depth.
        D = h_b;
        h_po += L_v;
        h_pu += L_v;
    } else if (q.k22 && shape.haunch) {
        h_pu += L_v / cos_b;
    } else if (shape.haunch) {
        G = L_init; // the haunch hangs into the gap before the end view
    }
    // Top extent: a column ending at the joint bounds it.
    const double e1_column = side->e_1_column, e_1 = side->e_o;
    if (q.k21 || q.k22 || q.k23 || q.k32) {
        T = welded ? t_A : 0.0;
        if (q.k21 && end_plate)
            T = c_p;
        if (q.k21 && a_b < 0)
            T -= h_c * tan_b;
    } else if (column && e1_column > 0.001) {
        T = welded ? e1_column : (e_1 >= e1_column ? 0.0 : e1_column - e_1);
    }
    if (q.k23 && h_po > 0)
        T += h_po / Sqrt2;
    // The end view and the row chain show the plate's overhang above the beam's top edge:
    // keep it inside the picture.
    if ((q.k23 || q.k22 || q.k32) && end_plate && !Preview_Owner_Flag && h_po > 0.1)
        T = std::max(T, h_po);
    if (q.k23 || q.k22 || q.k32) {
    } else if (cover) {
        // The second beam may stand higher where no top plate lies on both.
        if (c.t_o < 0.1)
            T += std::max(-c.z_0, 0.0);
        L = std::max(L, 1.5 * m_l);
    } else if (angles) {
        T += l_2;
        L = std::max(L, l_1);
    } else {
        if ((welded || end_plate) && h_po > 0.1)
            T += h_po;
        T += s_A;
        if (welded || end_plate)
            L = std::max(L, Sqrt2 * std::max(a_o, a_u));
    }
    double h_r = 0, l_r = 0;
    if (shape.ribs) {
        h_r = side->rib_plate.l;
        l_r = side->rib_plate.b < 0.1 ? h_r : side->rib_plate.b;
        L = std::max({L, l_r, h_r});
    }
    // Depth of the connection section.
    if (cover) {
        const double f_o = c.f_o - c.n_o, f_u = c.f_u - c.n_u; // signed
        D = std::max(h_b, c.b2->h + std::max(f_o, 0.0) + std::max(f_u, 0.0) + c.z_0);
    }
    // An inclined beam rises (or falls) over its stub.
    if (side->member.inclined && q.k32) {
        double X = L * std::fabs(tan_b) + D - (a_b < 0 ? h_c * tan_b : 0.0);
        T = std::max(T, X - D);
        X += (L + h_c) * std::fabs(tan_b) - (end_plate ? t_p / cos_b : 0.0);
        B = std::max(B, X - D - T);
    } else if (side->member.inclined) {
        double X;
        if (shape.haunch || Has_Plate_Pair(g, side)) {
            // The beam's bolted splice plates stand where a haunch would end.
            const double tan_v = shape.haunch ? tan(shape.a_v) : tan_b;
            if (a_b > 0)
                X = D + std::fabs(c_p) + tan_b * (L_v + h_b / 2) + (cos_b - 1 / cos_b) * h_b;
            else
                X = D + std::fabs(c_p) - tan_b * h_b / 2 - tan_v * L_v;
        } else {
            X = D + std::fabs(c_p) + L * std::fabs(tan_b);
        }
        if (a_b > 0) {
            T = std::max(T, X - D);
        } else {
            double u = 0;
            if (q.k23)
                u = h_pu > 0 ? h_pu / Sqrt2 : 0.0;
            else if (q.k22)
                u = end_plate ? t_p / cos_b : 0.0;
            else if (welded)
                u = h_pu > 0.1 ? h_pu : Sqrt2 * a_u;
            else if (end_plate && h_pu > 0.1)
                u = h_pu;
            else if (angles)
                u = l_2;
            B = std::max(B, X - D - u);
        }
    }
    const double gamma = q.k23 ? Cut_Angle(side) : 0.0;
    if (q.k23)
        T = std::max(T, t * cos(gamma));
    if (shape.ribs && (welded || end_plate)) {
        if (g->kind == JOINT_KIND_BEAM_TO_COLUMN)
            T = std::max({T, l_r, h_r});
        if (g->kind != JOINT_KIND_BEAM_SPLICE)
            B = std::max({B, l_r, h_r});
    }
    if (q.over_column() && side->member.haunched) {
        const double h_v =
            Calc_Haunch_Height(L_v, side->member.alpha_b, side->member.alpha_v, nullptr);
        if (B < h_v)
            B = L_init / 8 + h_v;
    }
    // A frame corner's haunch: its flange's line runs down to the column's axis, where the
    // joint's system point lies; the picture reaches down to it.
    if (q.k22 && column && shape.haunch && !shape.both) {
        const Haunch_Line l = Corner_Haunch_Line(side, shape);
        const double c = k == 0 ? h_c - g->column.profile.z_s : g->column.profile.z_s;
        B = std::max(B, l.depth + c * l.slope - D);
    }
    // One side of a two-sided joint drawn alone: its lower column stiffener stays in the picture.
    if (column && g->sides == 2 && (Preview_Side_Selection == 0 || Preview_Side_Selection == 1) &&
        g->column.stiffeners) {
        double v = g->column.stiffener_level + g->column.d_st - D;
        if (Preview_Side_Selection == 1)
            v -= g->side_offset;
        if (B < v)
            B = L_init / 8 + v;
    }
    // The additions below the connection section.
    if (q.k23) {
        if (h_pu > 0)
            D += h_pu / Sqrt2;
    } else if (q.over_column()) {
        // The end plate under the beam, the column flange welded to it.
        if (end_plate) {
            D += t_p / cos_b;
            if (h_po > 0)
                B += h_po * sin(a_b);
        } else if (welded) {
            B += g->column.profile.t_fo / cos_b;
        }
    } else if (welded)
        D += h_pu > 0 ? h_pu : Sqrt2 * a_u;
    else if (end_plate && h_pu > 0)
        D += h_pu;
    else if (angles)
        D += l_2;
    else if (cover)
        D += c.t_o + c.n_o + c.t_u + c.n_u;
    double H = T + D + B;
    if (column) {
        // A long column web plate stays inside the picture.
        int count = 0;
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Get_Joint_Side_Plate_D(g, k, 0, &count, nullptr, nullptr, &plate, 0);
        if (count > 0 && plate.l > H) {
            B += plate.l - H;
            H = plate.l;
        }
    }
    if (q.k23 && l > H) {
        B += l - H;
        H = l;
    }
    // Width and the offset of side 0's reference face.
    const double t_x = g->t_pz > 0.1 ? g->t_pz : 0.0;
    double W = 0, xo = 0;
    if (q.k23) {
        const double w = (h_po > 0 ? h_po / Sqrt2 : 0.0) + t * sin(gamma);
        xo = k == 0 ? w : -w;
        W = L + w;
    } else if (q.k22) {
        const double sin_b = sin(a_b);
        double w = end_plate ? h_po * cos_b + (t_p + h_b) * sin_b : 0.0;
        w += t_x * cos_b;
        xo = k == 0 ? w : -w;
        W = L + w + (end_plate ? h_pu * cos_b + t_p * sin_b : 0.0);
    } else if (q.k32) {
        if (side->member.haunched && side->member.double_sided_haunch)
            L += L_v;
        if (end_plate) {
            const double sin_b = sin(a_b);
            const double w_1 = std::max(L, h_po * cos_b + t_p * sin_b);
            xo = w_1;
            W = w_1 + std::max(L, h_pu * cos_b + t_p * sin_b);
        } else {
            xo = L;
            W = 2 * L;
        }
    } else {
        double S;
        if (shape.haunch || Has_Plate_Pair(g, side))
            S = L_v + h_b / 2 - (a_b < 0 ? h_b * sin(a_b) : 0.0);
        else if (angles)
            S = std::max(L, side->g_a);
        else if (cover)
            S = std::max(L, c.gap / 2);
        else
            S = std::max(L, (welded || end_plate) ? Sqrt2 * std::max(a_o, a_u) : 0.0);
        W = t_mid / 2 + t_p + S;
        if (!column) {
            xo = W;
            W *= 2;
        }
    }
    if (column) {
        if (k == 0) {
            xo += h_c;
            W += h_c;
        } else if (g->sides == 2) {
            xo += h_c + W;
        } else {
            xo += W;
            W += h_c;
        }
    }
    m->W[k] = W;
    m->T[k] = T;
    m->B[k] = B;
    m->L[k] = L;
    m->G[k] = G;
    m->xo = xo;
    m->Wm += W;
    m->Hm = std::max(m->Hm, H);
}

// Widths of the end views beside the elevations.
void End_View_Extents(const Joint_Geometry *g, Preview_Model *m) {
    const Kinds q = Kinds_Of(g);
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const double t_zw = g->intermediate_plate.t, b_zw = g->intermediate_plate.b;
    double m_c = 0;
    if (column)
        m_c = std::max(g->column.profile.b_fo, g->column.profile.b_fu);
    else if (g->side[0].connection_type == CONNECTION_WELDED)
        m_c = std::max(Section(&g->side[0])->b_fo, Section(&g->side[0])->b_fu);
    else
        m_c = g->side[0].end_plate.b;
    if (g->sides != 1) {
        const Beam_Side_Data *side = &g->side[0];
        const Profile_Record *c = Section(side);
        double E = std::max({c->b_fo, c->b_fu, m_c});
        if (side->connection_type == CONNECTION_END_PLATE)
            E = std::max(E, side->end_plate.b);
        else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
            E = std::max(E, side->b_a);
        else if (Is_Cover_Plate_Splice(g)) {
            const Profile_Record *b2 = &g->side[1].member.profile;
            const Splice_Plate_Set *web = &g->splice[SPLICE_WEB];
            const double packing = web->has_outer_plate ? web->face_offset_outer : 0.0;
            const double plates = web->has_outer_plate ? web->outer_plate.t : 0.0;
            E = std::max({E, b2->b_fo, b2->b_fu, c->t_w + 2 * (plates + packing)});
        } else if (side->connection_type == CONNECTION_WELDED && (!column || q.k23) && t_zw > 0.1)
            E = std::max({c->b_fo, c->b_fu, m_c, b_zw});
        m->E[0] = E;
        m->Wm += m->G[0] + E;
    }
    if (g->sides == 1 || g->sides == 2) {
        const Beam_Side_Data *side = &g->side[1];
        m_c = std::max({m_c, Section(side)->b_fo, Section(side)->b_fu});
        double E = m_c;
        if (side->connection_type == CONNECTION_END_PLATE)
            E = std::max(m_c, side->end_plate.b);
        else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
            E = std::max(m_c, side->b_a);
        else if (side->connection_type == CONNECTION_WELDED && (!column || q.k23) && t_zw > 0.1)
            E = std::max(m_c, b_zw);
        m->E[1] = E;
        m->Wm += m->G[1] + E;
        m->xo += m->G[1] + E;
    }
}

// Pixel frame of one drawn side.
struct Side_Frame {
    int k;      // side 0 or 1
    int dir;    // +1 side 0 (beam to the right of its reference face), -1 side 1
    int x_ref;  // the column face on the beam's side, or the beam end's reference face
    int y_ref;  // the beam's top edge
    int bottom; // the picture's lower edge, 10 pixels above the box's bottom
    int both;   // both sides of a two-sided joint are drawn
    double s;   // pixels per mm
    double T;   // extent above the beam's top edge, mm
    double L;   // drawn stub length, mm
};

int RP(const Side_Frame &f, double length) {
    return Round_To_Pixel(f.s * length);
}

// A stiffener box with its flange welds. leg: the weld leg in pixels (0: none);
// quadrants of the upper and lower near and far corners; far welds only when asked.
void Column_Stiffener(const Side_Frame &f, int x_s, int y, int length, int half, int leg,
                      const int quadrant[4], int far_welds) {
    const int x_far = x_s - length * f.dir;
    Draw_Pixel_Box(x_s, y - half, x_far, y + half, Screen_Colours.light_grey, 1,
                   Screen_Colours.black);
    if (leg < 1)
        return;
    const int xs[4] = {x_s, x_s, x_far, x_far}, ys[4] = {y - half, y + half, y - half, y + half};
    for (int i = 0; i < (far_welds ? 4 : 2); ++i)
        Draw_Pixel_Quadrant_Wedge(xs[i], ys[i], leg, quadrant[i], Screen_Colours.grey, 1,
                                  Screen_Colours.black);
}

// The column seen from the connection's side: body, flanges, web plate and stiffeners.
// The column's top at the side's near face: the picture's top when it runs on, its free end,
// or where it ends under the beam or its plates.
int Column_Top(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double e1_column = side->e_1_column;
    const Kinds q = Kinds_Of(g);
    const double cos_b = side->member.inclined ? cos(side->member.alpha_b * M_PI / 180) : 1.0;
    int y_top = f.y_ref - RP(f, f.T);
    if (q.k21) {
        // The column's head at the beam's top flange, under the extra plate.
        y_top = f.y_ref;
        const double t_A = Plate_A_Thickness(g, f.k);
        if (!welded && end_plate && g->t_pz > 0.1)
            y_top += RP(f, g->t_pz / cos_b);
        const double s_A = welded && t_A > 0.1 ? -t_A / cos_b : 0.0;
        double u = 0;
        // A welded side has no overhang here (its plate fields are not its own).
        if (end_plate && side->h_p_o > 0.1)
            u = side->h_p_o;
        else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
            u = side->cleat_angle.b_fo;
        y_top -= RP(f, s_A + u);
    } else if (q.k22 || q.k23 || q.k32) {
        // The column ends under the beam running over it (and under its end plate).
        const double D =
            q.k32 && side->member.haunched ? side->member.profile.h : Section_Depth(side);
        y_top = f.y_ref + RP(f, D);
        if ((q.k22 || q.k32) && end_plate)
            y_top += RP(f, side->end_plate.t / cos_b);
    } else if (e1_column > 0.001) {
        y_top = f.y_ref - RP(f, e1_column);
        if (!welded) {
            const double u = Plate_Above_Beam(side);
            y_top += RP(f, side->e_o) - RP(f, u);
        }
    }
    return y_top;
}

void Draw_Preview_Sloping_Web_Plate(const Joint_Geometry *g, const Side_Frame &f,
                                    const Steel_Plate *plate);
void Preview_Weld(int x, int y, int leg, double start, double span, int dir);

// A frame corner's diagonal stiffener between the stiffener levels, centred half a stiffener
// spacing above the last stiffener (x, y), rising from the near flange towards the far one at
// the column record's angle; a weld triangle in each corner between it and the flanges.
void Draw_Preview_Diagonal_Stiffener(const Joint_Geometry *g, const Side_Frame &f, int x, int y) {
    const Column_Data *c = &g->column;
    const Profile_Record *cp = &c->profile;
    const Beam_Member_Data *member = &g->side[f.k].member;
    const double clear = cp->h - cp->t_fo - cp->t_fu;
    const double tan_b = member->inclined ? tan(member->alpha_b * M_PI / 180) : 0.0;
    const double a_d = c->alpha_d * M_PI / 180;
    // Without its derived length the diagonal spans the clear web.
    const double l = c->diagonal.l > 0.1 ? c->diagonal.l : clear / cos(a_d);
    const int cx = x, cy = y - RP(f, c->d_st / 2) + RP(f, clear / 2 * tan_b);
    const int w = RP(f, c->diagonal.t), h = RP(f, l), hw = w / 2, hh = h / 2;
    const double turn = f.dir * (M_PI / 2 - a_d);
    Draw_Pixel_Rotated_Rectangle(cx, cy, w, h, turn, Screen_Colours.light_grey, 1,
                                 Screen_Colours.black);
    if (c->a_st_f <= 0.1)
        return;
    // The same corners as the rectangle's: lower end and upper end, each on the edge that
    // turns upward or downward.
    int qx[4] = {cx + hw, cx + hw, cx - hw, cx - hw}, qy[4] = {cy + hh, cy - hh, cy - hh, cy + hh};
    Rotate_Pixel_Quad(cx, cy, qx, qy, turn);
    // Side 0's corner roles; the left-hand drawing's upper and lower edges swap.
    const int upper_end_upper = f.dir > 0 ? 1 : 2, upper_end_lower = f.dir > 0 ? 2 : 1;
    const int lower_end_upper = f.dir > 0 ? 0 : 3, lower_end_lower = f.dir > 0 ? 3 : 0;
    const double wide = M_PI / 2 + a_d, narrow = M_PI / 2 - a_d;
    const struct {
        int corner;
        double start, span;
    } welds[4] = {{upper_end_upper, -a_d, wide},
                  {upper_end_lower, 3 * M_PI / 2, narrow},
                  {lower_end_upper, M_PI / 2, narrow},
                  {lower_end_lower, M_PI - a_d, wide}};
    for (const auto &wd : welds)
        Preview_Weld(qx[wd.corner], qy[wd.corner], RP(f, c->a_st_f / cos(wd.span / 2)), wd.start,
                     wd.span, f.dir);
}

void Draw_Preview_Column(const Joint_Geometry *g, const Side_Frame &f, int body) {
    const Column_Data *c = &g->column;
    const Profile_Record *cp = &c->profile;
    const Beam_Side_Data *side = &g->side[f.k];
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double t_near = f.k == 0 ? cp->t_fu : cp->t_fo, t_far = f.k == 0 ? cp->t_fo : cp->t_fu;
    const double e1_column = side->e_1_column;
    if (body) {
        const Kinds q = Kinds_Of(g);
        const int y_top = Column_Top(g, f);
        int *px = Preview_Points_X, *py = Preview_Points_Y;
        px[0] = f.x_ref, py[0] = y_top;
        px[1] = f.x_ref, py[1] = f.bottom;
        px[2] = f.x_ref - RP(f, cp->h) * f.dir, py[2] = f.bottom;
        px[3] = px[2], py[3] = y_top;
        // A corner head's top follows the joint's inclination, a diagonal cut's the cut.
        double tan_n = 0, tan_f = 0; // slope of the flanges' tops, near and far
        if (q.k31) {
            const double phi = f.dir * Calc_Joint_Inclination_Angle(g, 0);
            py[3] += RP(f, cp->h * tan(phi));
            tan_n = tan(phi), tan_f = -tan(phi);
        } else if (q.k23) {
            const double t = Cut_Plate_Thickness(g, side), gm = Cut_Angle(side);
            py[0] += RP(f, t / cos(gm));
            py[3] += RP(f, t / cos(gm)) - RP(f, cp->h * tan(gm));
            tan_n = -tan(gm), tan_f = tan(gm);
        }
        pxFgc(Screen_Colours.pale_blue);
        pxFill(4, px, py);
        const int x_near = f.x_ref - RP(f, t_near) * f.dir, x_far = px[2] + RP(f, t_far) * f.dir;
        const int y_near = py[0] + RP(f, t_near * tan_n), y_far = py[3] + RP(f, t_far * tan_f);
        pxFgc(Screen_Colours.light_blue);
        if (q.k31 || q.k23) {
            int fx[4] = {f.x_ref, x_near, x_near, f.x_ref},
                fy[4] = {py[0], y_near, f.bottom, f.bottom};
            pxFill(4, fx, fy);
            int gx[4] = {px[3], x_far, x_far, px[3]}, gy[4] = {py[3], y_far, f.bottom, f.bottom};
            pxFill(4, gx, gy);
        } else {
            pxRect(f.x_ref, y_top, x_near, f.bottom);
            pxRect(px[2], y_top, x_far, f.bottom);
        }
        pxFgc(Screen_Colours.black);
        pxTkLn(px[2], py[2], px[3], py[3], 1);
        pxTkLn(px[0], py[0], px[1], py[1], 1);
        if (e1_column > 0.1 || q.k21 || q.k22 || q.k23 || q.k31)
            pxTkLn(px[0], py[0], px[3], py[3], 1);
        pxTkLn(x_near, y_near, x_near, f.bottom, 1);
        pxTkLn(x_far, y_far, x_far, f.bottom, 1);
    }
    // Web plate, centred in the clear web between the stiffener levels.
    const double clear = cp->h - cp->t_fo - cp->t_fu;
    if (body) {
        int count = 0;
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Get_Joint_Side_Plate_D(g, f.k, 0, &count, nullptr, nullptr, &plate, 0);
        const Kinds q = Kinds_Of(g);
        if (count > 0 && (q.k21 || q.k31)) {
            Draw_Preview_Sloping_Web_Plate(g, f, &plate);
        } else if (count > 0) {
            const double a = c->a_s;
            const double leg = (a >= 0.001 && a <= plate.t - 0.001) ? a * Sqrt2 : 0.0;
            const int cx = f.x_ref - (RP(f, t_near) + Round_To_Pixel(f.s / 2 * clear)) * f.dir;
            const int cy = f.y_ref + Round_To_Pixel(f.s / 2 * c->stiffener_level) +
                           Round_To_Pixel(f.s / 2 * (c->stiffener_level + c->d_st));
            const int hw = Round_To_Pixel(f.s * plate.b / 2),
                      hh = Round_To_Pixel(f.s * plate.l / 2);
            if (leg > 0.1) {
                const int e = RP(f, leg);
                Draw_Pixel_Box(cx - hw - e, cy - hh - e, cx + hw + e, cy + hh + e,
                               Screen_Colours.grey, -1, -1);
            }
            Draw_Pixel_Box(cx - hw, cy - hh, cx + hw, cy + hh, Screen_Colours.lavender, 1,
                           Screen_Colours.black);
        }
    }
    const Kinds q = Kinds_Of(g);
    if (c->stiffeners == 0 || q.k22 || q.k23 || q.k32)
        return; // a beam running over the column needs none
    // Stiffeners from the near flange's inner face across the clear web.
    const double l_st = c->stiffener.l < 0.1 ? clear : c->stiffener.l;
    const int x_s = f.x_ref - RP(f, t_near) * f.dir;
    const int half = RP(f, c->stiffener.t / 2);
    const double a_st = c->a_st_f;
    // Quadrants of the upper near, lower near, upper far and lower far corners.
    const int normal[4] = {f.k == 0 ? 1 : 0, f.k == 0 ? 2 : 3, f.k == 0 ? 0 : 1, f.k == 0 ? 3 : 2};
    const int into[4] = {normal[1], normal[1], normal[3], normal[3]};
    int leg = a_st * Sqrt2 > 0.1 ? RP(f, a_st * Sqrt2) : 0;
    int shift = 0;
    if (f.k == 1 && g->sides == 2)
        shift = RP(f, g->side_offset);
    const int y_upper = f.y_ref + RP(f, c->stiffener_level) - shift;
    const int far = c->stiffeners_at_all_flanges;
    const int length = RP(f, l_st);
    if (!(f.k == 1 && f.both) && !q.k21 && !q.k31) {
        // The upper weld does not fit under a short plate overhang or column end: the throat.
        const double leg_mm = a_st * Sqrt2;
        int reduced = 0;
        if (leg > 0 && end_plate && leg_mm > side->h_p_o + 0.001)
            reduced = 1;
        if (leg > 0 && welded && e1_column > 0.1 && leg_mm > e1_column + 0.001)
            reduced = 1;
        if (reduced)
            leg = RP(f, a_st);
        Column_Stiffener(f, x_s, y_upper, length, half, leg, reduced ? into : normal, far);
    }
    // Stepping down: an intermediate stiffener of the side, then the lower one.
    const int step = RP(f, c->d_st);
    int drawn = 0, y_last = 0, length_last = 0; // the last stiffener drawn
    if (side->intermediate_stiffeners >= 1) {
        const int own = side->l_st_z > 0.1 && side->t_st_z > 0.1;
        const int y = y_upper + RP(f, side->d_st_z);
        if (side->d_st_z <= c->d_st + c->stiffener.t / 2) {
            Column_Stiffener(f, x_s, y, own ? RP(f, side->l_st_z) : length,
                             own ? RP(f, side->t_st_z / 2) : half, leg, normal, own ? 0 : far);
            drawn = 1, y_last = y, length_last = own ? RP(f, side->l_st_z) : length;
        }
    }
    if (f.k == 1 && f.both)
        return;
    if (step >= 1) {
        Column_Stiffener(f, x_s, y_upper + step, length, half, leg, normal, far);
        drawn = 1, y_last = y_upper + step, length_last = length;
    }
    for (double z : {c->d_stu, c->d_sto})
        if (RP(f, z) >= 1) {
            Column_Stiffener(f, x_s, y_upper + RP(f, z), length, half, leg, normal, far);
            drawn = 1, y_last = y_upper + RP(f, z), length_last = length;
        }
    if (q.k21 && c->stiffeners == 2 && drawn)
        Draw_Preview_Diagonal_Stiffener(g, f, x_s - f.dir * (length_last / 2), y_last);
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

// The column's web plate at a frame corner (2/1) or corner head (3/1): its vertical edges stay
// vertical, its upper edge follows the column's frame angle, its top under the stiffener band.
void Draw_Preview_Sloping_Web_Plate(const Joint_Geometry *g, const Side_Frame &f,
                                    const Steel_Plate *plate) {
    const Kinds q = Kinds_Of(g);
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *cp = &g->column.profile;
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double psi = q.k31 ? dir * Calc_Joint_Inclination_Angle(g, 0) : a_b;
    const double tan_p = tan(psi), cos_p = cos(psi);
    const double t_cn = f.k == 0 ? cp->t_fu : cp->t_fo;
    const double b = plate->b, t_A = Plate_A_Thickness(g, f.k);
    const double terms[5] = {t_cn, cp->h / 2, -cp->t_fo / 2, -cp->t_fu / 2, -b / 2};
    int M = 0, M_t = 0;
    for (double v : terms) {
        M += RP(f, v);
        M_t += RP(f, v * tan_p);
    }
    int level;
    if (q.k31) {
        level = RP(f, t_A / cos_p);
    } else if (g->head_plate_effective) {
        level = RP(f, g->t_pz / cos_p - side->h_p_o);
    } else {
        const double t_fo = Section(side)->t_fo;
        level = RP(f, t_fo / 2) + RP(f, t_A / (2 * cos_p));
        if (!(side->connection_type == CONNECTION_END_PLATE && side->h_p_o >= side->e_o))
            level += RP(f, (t_A / cos_p - t_fo) / 2);
    }
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    px[0] = f.x_ref - dir * M, py[0] = f.y_ref + M_t + level;
    px[1] = px[0] - dir * RP(f, b), py[1] = py[0] + RP(f, b * tan_p);
    px[2] = px[1], py[2] = (int)std::floor((py[0] + py[1]) / 2.0) + RP(f, plate->l);
    px[3] = px[0], py[3] = py[2];
    const double a = g->column.a_s;
    const double gl = a >= 0.001 && a <= plate->t - 0.001 ? a * Sqrt2 : 0.0;
    if (gl > 0.1) {
        // The seam all round, then the plate lowered by it.
        const int gp = RP(f, gl), ep = RP(f, gl / cos_p), gt = RP(f, gl * tan_p);
        const int x0 = px[0], y0 = py[0], x1 = px[1], y1 = py[1], y2 = py[2];
        px[0] = x0 + dir * gp, py[0] = y0 - gt;
        px[1] = x1 - dir * gp, py[1] = y1 + gt;
        px[2] = x1 - dir * gp, py[2] = y2 + ep + gp;
        px[3] = x0 + dir * gp, py[3] = y2 + ep + gp;
        Preview_Quad(4, Screen_Colours.grey, 0);
        px[0] = x0, py[0] = y0 + ep;
        px[1] = x1, py[1] = y1 + ep;
        px[2] = x1, py[2] = y2 + ep;
        px[3] = x0, py[3] = y2 + ep;
    }
    Preview_Quad(4, Screen_Colours.lavender, 15);
}

// The plates at a frame corner's (2/1) or corner head's (3/1) column top: the stiffener band
// in line with the beam's top flange and the extra plate on the column's head, with welds.
void Draw_Preview_Corner_Column_Plates(const Joint_Geometry *g, const Side_Frame &f) {
    const Kinds q = Kinds_Of(g);
    if (!q.k21 && !q.k31)
        return;
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *cp = &g->column.profile;
    const int dir = f.dir;
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double psi = q.k31 ? dir * Calc_Joint_Inclination_Angle(g, 0) : a_b;
    const double tan_p = tan(psi), cos_p = cos(psi), sin_p = sin(psi);
    const double t_cn = f.k == 0 ? cp->t_fu : cp->t_fo, t_cf = f.k == 0 ? cp->t_fo : cp->t_fu;
    const double c = cp->h - cp->t_fo - cp->t_fu;
    int count_A = 0, count_B = 0;
    double a_A = 0, a_B = 0;
    Steel_Plate plate_A, plate_B;
    Init_Steel_Plate(&plate_A);
    Init_Steel_Plate(&plate_B);
    Get_Joint_Side_Plate_A(g, f.k, 0, &count_A, nullptr, &a_A, nullptr, &plate_A);
    Get_Joint_Side_Plate_B(g, f.k, 0, &count_B, nullptr, &a_B, nullptr, &plate_B);
    const double t_A = count_A > 0 && plate_A.t > 0.1 ? plate_A.t : 0.0;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    auto wedge = [](int x, int y, int leg, double start, double span) {
        Draw_Pixel_Wedge(x, y, leg, start, span, Screen_Colours.grey, 1, Screen_Colours.black);
    };
    const Profile_Record *cut = Section(side);
    if (end_plate && t_A > 0) {
        // The stiffener band across the clear web.
        int level = RP(f, t_A / cos_p);
        if (q.k21) {
            level = RP(f, cut->t_fo / 2) + RP(f, t_A / (2 * cos_p));
            if (side->h_p_o < side->e_o)
                level += RP(f, (t_A / cos_p - cut->t_fo) / 2);
        }
        px[0] = f.x_ref - dir * RP(f, t_cn);
        py[0] = f.y_ref + RP(f, t_cn * tan_p) + level;
        px[1] = px[0] - dir * RP(f, c), py[1] = py[0] + RP(f, c * tan_p);
        px[2] = px[1], py[2] = py[1] - RP(f, t_A / cos_p);
        px[3] = px[0], py[3] = py[0] - RP(f, t_A / cos_p);
        Preview_Quad(4, Screen_Colours.light_grey, 15);
        const int K0x = px[0], K0y = py[0], K1x = px[1], K1y = py[1];
        const int K2x = px[2], K2y = py[2], K3x = px[3], K3y = py[3];
        const double h_po = side->h_p_o, e_1 = side->e_o;
        if (q.k31 || (h_po - 0.001 <= e_1 && (a_B <= 0.1 || h_po - 0.001 <= 2 * a_B))) {
            const int leg = RP(f, t_A / cos_p);
            if (dir > 0) {
                wedge(K3x, K3y, leg, psi + M_PI, M_PI / 2 - psi);
                wedge(K2x, K2y, leg, 3 * M_PI / 2, psi + M_PI / 2);
            } else {
                wedge(K3x, K3y, leg, -psi, psi - M_PI / 2);
                wedge(K2x, K2y, leg, -M_PI / 2, -(psi + M_PI / 2));
            }
        } else {
            const double beta = dir > 0 ? psi + M_PI / 2 : -(psi + M_PI / 2);
            const int leg = RP(f, a_B / cos(beta / 2));
            wedge(K3x, K3y, leg, M_PI / 2, beta);
            wedge(K1x, K1y, leg, 3 * M_PI / 2, beta);
            const double beta2 = dir > 0 ? M_PI / 2 - psi : psi - M_PI / 2;
            const double start = dir > 0 ? psi : M_PI - psi;
            const int leg2 = RP(f, a_B / cos(beta2 / 2));
            wedge(K2x, K2y, leg2, start, beta2);
            wedge(K0x, K0y, leg2, start + M_PI, beta2);
        }
    }
    // The extra plate on the column's head, from mid near flange to mid far flange.
    const int both_plates = g->side[0].connection_type == CONNECTION_END_PLATE &&
                            g->side[1].connection_type == CONNECTION_END_PLATE;
    if (end_plate && g->t_pz > 0.1 && (q.k21 || both_plates)) {
        const int y_top = Column_Top(g, f);
        const double w = (cp->t_fo + cp->t_fu) / 2 + c;
        const int up = RP(f, g->t_pz / cos_p);
        px[0] = f.x_ref - dir * RP(f, t_cn / 2), py[0] = y_top + RP(f, t_cn / 2 * tan_p);
        px[1] = px[0] - dir * RP(f, w), py[1] = py[0] + RP(f, w * tan_p);
        px[2] = px[1], py[2] = py[1] - up;
        px[3] = px[0], py[3] = py[0] - up;
        Preview_Quad(4, Screen_Colours.light_blue, 15);
        if (a_A > 0.1) {
            const int E0x = px[0], E0y = py[0], E1x = px[1], E1y = py[1];
            const double b1 = M_PI / 2 + psi, b2 = M_PI / 2 - psi;
            const int leg1 = RP(f, a_A / cos(b1 / 2)), leg2 = RP(f, a_A / cos(b2 / 2));
            wedge(E1x, E1y, leg1, M_PI / 2, dir * b1);
            wedge(E1x + dir * RP(f, t_cf / 2 * cos_p), E1y - RP(f, t_cf / 2 * sin_p), leg1,
                  3 * M_PI / 2, dir * b1);
            wedge(E0x, E0y, leg2, dir > 0 ? psi : M_PI / 2, b2);
            wedge(E0x - dir * RP(f, t_cn / 2 * cos_p), E0y + RP(f, t_cn / 2 * sin_p), leg2,
                  dir > 0 ? psi + M_PI : 3 * M_PI / 2, b2);
        }
    }
    if (welded && t_A > 0) {
        // The stiffener in line with the beam's top flange.
        if (q.k31) {
            px[0] = f.x_ref - dir * RP(f, t_cn);
            py[0] = f.y_ref + RP(f, t_cn * tan_p) + RP(f, t_A / cos_p);
            px[1] = px[0] - dir * RP(f, c), py[1] = py[0] + RP(f, c * tan_p);
            px[2] = px[1], py[2] = py[1] - RP(f, t_A / cos_p);
            px[3] = px[0], py[3] = py[0] - RP(f, t_A / cos_p);
            Preview_Quad(4, Screen_Colours.light_grey, 15);
        } else {
            const double cos_b = cos(a_b), reach = cp->h - cp->t_fo;
            px[0] = f.x_ref, py[0] = f.y_ref + RP(f, t_A / cos_b);
            px[1] = f.x_ref - dir * RP(f, reach), py[1] = py[0] + RP(f, reach * tan(a_b));
            px[2] = px[1] - dir * RP(f, t_A * sin(a_b)), py[2] = py[1] - RP(f, t_A * cos_b);
            px[3] = px[0], py[3] = py[0] - RP(f, t_A / cos_b);
            Preview_Quad(4, Screen_Colours.light_blue, 15);
        }
        if (a_A > 0.1) {
            const int K1x = px[1], K1y = py[1];
            wedge(K1x, K1y, RP(f, a_A / cos((psi + M_PI / 2) / 2)), 3 * M_PI / 2,
                  dir * (psi + M_PI / 2));
            wedge(K1x, K1y, RP(f, a_A * Sqrt2), dir > 0 ? psi + M_PI / 2 : -psi, M_PI / 2);
        }
    }
}

// The haunch under the beam start (or, mirrored about a horizontal line, above it): web
// triangle Q0 Q1 Q2, its flange and its two black edges. Points 4 to 8.
void Draw_Preview_Haunch(const Side_Frame &f, const Side_Shape &h, int x_h, int y_0, int up) {
    const int v = up ? -1 : 1; // vertical offsets from Q0
    const int *px = Preview_Points_X, *py = Preview_Points_Y;
    Set_Point(4, x_h, y_0);
    Set_Point(5, x_h, y_0 + v * RP(f, h.h_v));
    Set_Point(6, x_h + f.dir * RP(f, h.L_v), y_0 - v * RP(f, h.L_v * h.tan_b));
    pxFgc(Screen_Colours.pale_blue);
    pxFill(3, px + 4, py + 4);
    if (h.t_fv > 0.001) {
        // Q1, Q2, Q3, Q4: Q3 the flange's inner corner at the haunch end.
        const double d = h.t_fv / (h.form ? sin(h.a_v - h.a_b) : cos(h.a_v - h.a_b));
        int dx, dy;
        if (h.form == 0) {
            dx = -RP(f, d * h.sin_b);
            dy = -RP(f, d * h.cos_b);
        } else {
            dx = -RP(f, d * h.cos_b);
            dy = RP(f, d * h.sin_b);
        }
        Set_Point(8, px[6] + f.dir * dx, py[6] + v * dy);
        Set_Point(9, px[5], py[5] - v * RP(f, h.t_fv / cos(h.a_v)));
        Set_Point(7, px[6], py[6]);
        Set_Point(6, px[5], py[5]);
        Preview_Quad(6, Screen_Colours.light_blue, 1 << 2);
        // Q1 and Q2 back in 5 and 6.
        Set_Point(6, px[7], py[7]);
    }
    pxFgc(Screen_Colours.black);
    pxTkLn(px[5], py[5], px[6], py[6], 1);
    pxTkLn(px[4], py[4], px[5], py[5], 1);
}

// A web stiffener of the beam from the point arrays' corners 8 to 11 (S0 lower near, S1, S2,
// S3): filled, its long edges and, when it is shorter than the web, its top edge.
void Beam_Stiffener_Quad(double l_bs) {
    Preview_Quad(8, Screen_Colours.light_grey, 0);
    const int *px = Preview_Points_X + 8, *py = Preview_Points_Y + 8;
    pxFgc(Screen_Colours.black);
    pxTkLn(px[1], py[1], px[2], py[2], 1);
    pxTkLn(px[0], py[0], px[3], py[3], 1);
    if (l_bs > 0.1)
        pxTkLn(px[2], py[2], px[3], py[3], 1);
}

// The beam over the column (frame corner 2/2, corner head 3/2), after its body: the extra
// plate at its end, its web stiffeners over the column's flanges and a corner head's haunches
// at both column faces. Body corners in points 0 to 3.
void Draw_Preview_Beam_Over_Column(const Joint_Geometry *g, const Side_Frame &f,
                                   const Side_Shape &h, double t_z) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Kinds q = Kinds_Of(g);
    const int dir = f.dir;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b;
    const double h_c = g->column.profile.h;
    const double t_cn = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    const double t_cf = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    // The extra plate closing the beam's end beyond the far face.
    if (q.k22 && end_plate && g->t_pz > 0.1) {
        const double t_x = g->t_pz;
        Set_Point(4, px[0] + dir * RP(f, beam->t_fo / 2 * sin_b),
                  py[0] + RP(f, beam->t_fo / 2 * cos_b));
        Set_Point(5, px[4] - dir * RP(f, t_x * cos_b), py[4] + RP(f, t_x * sin_b));
        Set_Point(7, px[1] - dir * RP(f, beam->t_fu / 2 * sin_b),
                  py[1] - RP(f, beam->t_fu / 2 * cos_b));
        Set_Point(6, px[7] - dir * RP(f, t_x * cos_b), py[7] + RP(f, t_x * sin_b));
        Preview_Quad(4, Screen_Colours.light_grey, 15);
    }
    const double D = Section_Depth(side);
    const double D1 = q.k32 && member->haunched ? beam->h : D; // D' of the ribs and stiffeners
    const double t_bs = member->stiffener.t, l_bs = member->stiffener.l;
    const double a_bs = member->a_st_f;
    const double a_v = member->alpha_v * M_PI / 180, L_v = member->L_v, t_fv = member->t_f_v;
    if (member->stiffeners > 0 && t_bs > 0.001 && q.k32) {
        // Square to the beam axis over both flanges, or at the haunches' ends.
        const double l = l_bs < 0.1 ? beam->h - beam->t_fo - beam->t_fu : l_bs;
        int base[2][2];
        if (member->haunched && sin(a_v) != 0 && tan(a_v) != 0) {
            const int half = RP(f, t_fv / (2 * sin(a_v)));
            const int out = end_plate ? RP(f, side->end_plate.t / tan(a_v)) : 0;
            base[0][0] = f.x_ref - dir * (RP(f, h_c) + RP(f, L_v) - half + out);
            base[0][1] = f.y_ref + RP(f, D1) + RP(f, h_c * tan_b);
            base[1][0] = f.x_ref + dir * (RP(f, L_v) - half + out);
            base[1][1] = f.y_ref + RP(f, D1);
        } else {
            base[0][0] = f.x_ref - dir * (RP(f, h_c) - RP(f, t_cf / 2));
            base[0][1] = f.y_ref + RP(f, D1) + RP(f, h_c * tan_b) - RP(f, t_cf / 2 * tan_b);
            base[1][0] = f.x_ref - dir * RP(f, t_cn / 2);
            base[1][1] = f.y_ref + RP(f, D1) + RP(f, t_cn / 2 * tan_b);
        }
        for (auto &b : base) {
            const int x0 = b[0] - dir * RP(f, beam->t_fu * sin_b) - dir * RP(f, t_bs / 2 * cos_b);
            const int y0 = b[1] - RP(f, beam->t_fu * cos_b) + RP(f, t_bs / 2 * sin_b);
            Set_Point(8, x0, y0);
            Set_Point(9, x0 + dir * RP(f, t_bs * cos_b), y0 - RP(f, t_bs * sin_b));
            Set_Point(10, px[9] - dir * RP(f, l * sin_b), py[9] - RP(f, l * cos_b));
            Set_Point(11, x0 - dir * RP(f, l * sin_b), y0 - RP(f, l * cos_b));
            Beam_Stiffener_Quad(l_bs);
            if (a_bs > 0.001) {
                const int leg = RP(f, a_bs * Sqrt2);
                Preview_Weld(px[9], py[9], leg, h.a_b, M_PI / 2, dir);
                Preview_Weld(px[11], py[11], leg, h.a_b + M_PI, M_PI / 2, dir);
                Preview_Weld(px[8], py[8], leg, h.a_b + M_PI / 2, M_PI / 2, dir);
                Preview_Weld(px[10], py[10], leg, h.a_b + 3 * M_PI / 2, M_PI / 2, dir);
            }
        }
    } else if (member->stiffeners > 0 && t_bs > 0.001 && q.k22) {
        const Profile_Record *cut = Section(side);
        const double l = l_bs < 0.1 ? D - cut->t_fo - cut->t_fu : l_bs;
        const double h_po = end_plate ? side->h_p_o : 0.0;
        const int x_F = f.x_ref - dir * (RP(f, h_c) - RP(f, t_cf / 2));
        const int y_F = f.y_ref + RP(f, h_c * tan_b) - RP(f, t_cf / 2 * tan_b) + RP(f, cut->t_fo);
        if (t_z <= 0.1) {
            // Over the far flange, vertical.
            Set_Point(8, x_F - dir * RP(f, t_bs / 2), y_F + RP(f, t_bs / 2 * tan_b) + RP(f, l));
            Set_Point(9, px[8] + dir * RP(f, t_bs), py[8] - RP(f, t_bs * tan_b));
            Set_Point(10, px[9], py[9] - RP(f, l));
            Set_Point(11, px[8], py[8] - RP(f, l));
            Beam_Stiffener_Quad(l_bs);
            if (a_bs > 0.001) {
                const double phi1 = M_PI / 2 - h.a_b, phi2 = M_PI / 2 + h.a_b;
                const double L1 = a_bs / cos(phi1 / 2), L2 = a_bs / cos(phi2 / 2);
                const double tol = dir > 0 ? 0.1 : 0.001; // the left-hand drawing's own test
                Preview_Weld(px[9], py[9], RP(f, L1), h.a_b, phi1, dir);
                if (tan_b * l + h_po <= L1 + tol)
                    Preview_Weld(px[11], py[11], RP(f, L1), -M_PI / 2, h.a_b + M_PI / 2, dir);
                else
                    Preview_Weld(px[11], py[11], RP(f, L1), h.a_b + M_PI, phi1, dir);
                if (h_po <= L2 + tol)
                    Preview_Weld(px[8], py[8], RP(f, L2), M_PI / 2, h.a_b - M_PI / 2, dir);
                else
                    Preview_Weld(px[8], py[8], RP(f, L2), M_PI / 2, phi2, dir);
                Preview_Weld(px[10], py[10], RP(f, L2), 3 * M_PI / 2, phi2, dir);
            }
        }
        // Over the near flange, or square to the beam with a haunch.
        double theta = 0;
        if (!h.haunch) {
            const int x_N = f.x_ref - dir * RP(f, t_cn / 2);
            const int y_N = f.y_ref + RP(f, t_cn / 2 * tan_b) + RP(f, D) - RP(f, cut->t_fu);
            Set_Point(8, x_N - dir * RP(f, t_bs / 2), y_N + RP(f, t_bs / 2 * tan_b));
            Set_Point(9, x_N + dir * RP(f, t_bs / 2), y_N - RP(f, t_bs / 2 * tan_b));
            Set_Point(10, px[9], py[9] - RP(f, l));
            Set_Point(11, px[8], py[8] - RP(f, l));
        } else {
            theta = h.a_b;
            const double e_s = member->d_st;
            const int cx = x_F + dir * RP(f, e_s * cos_b), cy = y_F + RP(f, l) - RP(f, e_s * sin_b);
            const int hx = RP(f, t_bs / 2 * cos_b), hy = -RP(f, t_bs / 2 * sin_b);
            Set_Point(8, cx - dir * hx, cy - hy);
            Set_Point(9, cx + dir * hx, cy + hy);
            const int ux = RP(f, l * cos_b * sin_b), uy = RP(f, l * cos_b * cos_b);
            Set_Point(10, px[9] - dir * ux, py[9] - uy);
            Set_Point(11, px[8] - dir * ux, py[8] - uy);
        }
        Beam_Stiffener_Quad(l_bs);
        if (a_bs > 0.001) {
            const double phi = h.a_b + M_PI / 2 - theta, phi2 = M_PI / 2 - h.a_b + theta;
            const int leg = RP(f, a_bs / cos(phi / 2)), leg2 = RP(f, a_bs / cos(phi2 / 2));
            Preview_Weld(px[8], py[8], leg, theta + M_PI / 2, phi, dir);
            Preview_Weld(px[9], py[9], leg2, h.a_b, phi2, dir);
            Preview_Weld(px[11], py[11], leg2, h.a_b + M_PI, phi2, dir);
            Preview_Weld(px[10], py[10], leg, theta + 3 * M_PI / 2, phi, dir);
        }
    }
    // A corner head's haunches at both column faces, drawn once with side 0.
    if (q.k32 && member->haunched && f.k == 0 && sin(a_v) != 0 && cos(a_v) != 0) {
        const double h_v = Calc_Haunch_Height(L_v, member->alpha_b, member->alpha_v, nullptr);
        for (int far = 0; far <= 1; ++far) {
            const double over = far ? side->h_p_o : side->h_p_u;
            const int v = far ? -1 : 1; // the haunch runs away from the column
            const int x0 = f.x_ref - (far ? RP(f, h_c) : 0);
            const int y0 =
                f.y_ref + RP(f, beam->h) + (end_plate && over > 0.1 ? RP(f, side->end_plate.t) : 0);
            Set_Point(4, x0, y0);
            Set_Point(5, x0, y0 + RP(f, h_v));
            Set_Point(6, x0 + v * RP(f, L_v), y0);
            pxFgc(Screen_Colours.pale_blue);
            pxFill(3, px + 4, py + 4);
            if (t_fv > 0.001) {
                // H1, H2, H3, H4 in 8 to 11.
                Set_Point(8, px[5], py[5]);
                Set_Point(9, px[6], py[6]);
                Set_Point(10, px[6] - v * RP(f, t_fv / sin(a_v)), py[6]);
                Set_Point(11, px[5], py[5] - RP(f, t_fv / cos(a_v)));
                Preview_Quad(8, Screen_Colours.light_blue, 1 << 2);
            }
            pxFgc(Screen_Colours.black);
            pxTkLn(px[5], py[5], px[6], py[6], 1);
            pxTkLn(px[4], py[4], px[5], py[5], 1);
        }
    }
}

// The beam stub in elevation: haunch, body, triangular ribs, web stiffener at the haunch end,
// flanges and edges; on a left-hand drawing (dir -1) the mirror image. Leaves the body's
// corners in points 0 to 3 for the later sections.
void Draw_Preview_Beam(const Joint_Geometry *g, const Side_Frame &f, double L) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Profile_Record *cut = Section(side);
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double t_e = g->kind == JOINT_KIND_BEAM_SPLICE && end_plate && side->thermal_layer
                           ? side->layer_plate.t
                           : 0.0;
    const Kinds q = Kinds_Of(g);
    const double h_c = g->kind != JOINT_KIND_BEAM_SPLICE ? g->column.profile.h : 0.0;
    // A frame corner's welded side may end at its tension plate inside the column.
    const double t_z =
        q.k22 && side->connection_type == CONNECTION_WELDED ? Plate_A_Thickness(g, f.k) : 0.0;
    int x_b = f.x_ref;
    if (end_plate && !q.k22 && !q.k23 && !q.k32)
        x_b += (RP(f, t_e / 2) + RP(f, side->end_plate.t)) * f.dir;
    else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        x_b += RP(f, side->g_a) * f.dir;
    const int depth = RP(f, beam->h / h.cos_b);
    // The haunch under the beam (and above it when it runs on both flanges).
    if (h.haunch) {
        int y_0 = f.y_ref + depth;
        if (q.k22 && end_plate)
            y_0 += RP(f, side->end_plate.t / h.cos_b); // under the end plate
        else if (h.both)
            y_0 += RP(f, h.h_v);
        Draw_Preview_Haunch(f, h, x_b, y_0, 0);
        if (h.both)
            Draw_Preview_Haunch(f, h, x_b, f.y_ref + RP(f, h.h_v), 1);
    }
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    px[0] = x_b, py[0] = f.y_ref + (h.haunch && h.both ? RP(f, h.h_v) : 0);
    px[1] = x_b, py[1] = py[0] + depth;
    // A haunched beam, and a welded frame corner's beam with its splice plates (at the same
    // distance), end half a depth beyond that distance, cut square to the beam axis.
    const int cut_square = h.haunch || Has_Plate_Pair(g, side);
    if (cut_square) {
        // Shorter, cut square to the beam axis.
        const double run = beam->h / 2 + member->L_v;
        px[2] = px[1] + RP(f, run) * f.dir, py[2] = py[1] - RP(f, run * h.tan_b);
        px[3] = px[2] - RP(f, beam->h * h.sin_b) * f.dir, py[3] = py[2] - RP(f, beam->h * h.cos_b);
    } else {
        px[2] = px[1] + RP(f, L) * f.dir, py[2] = py[1] - RP(f, L * h.tan_b);
        px[3] = px[2], py[3] = py[0] - RP(f, L * h.tan_b);
    }
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b;
    if (q.k32) {
        // The beam runs its stub length beyond the column's far face.
        px[1] -= (RP(f, h_c) + RP(f, L)) * f.dir;
        py[1] += RP(f, h_c * tan_b) + RP(f, L * tan_b);
        px[0] = px[1], py[0] = py[1] - depth;
    } else if (q.k22 && t_z <= 0.1) {
        // Cut square to the beam axis beyond the far face, where the end plate lies.
        const double h_po = end_plate ? side->h_p_o : 0.0,
                     t_p = end_plate ? side->end_plate.t : 0.0;
        px[1] -= (RP(f, h_c) + RP(f, h_po * cos_b) + RP(f, t_p * sin_b)) * f.dir;
        py[1] += RP(f, h_c * tan_b) + RP(f, h_po * cos_b * tan_b) + RP(f, t_p * sin_b * tan_b);
        px[0] = px[1] - RP(f, beam->h * sin_b) * f.dir, py[0] = py[1] - RP(f, beam->h * cos_b);
    } else if (q.k22) {
        // Ends at the tension plate.
        const int x = f.x_ref + (-RP(f, h_c) + RP(f, t_z)) * f.dir;
        const int dy = RP(f, h_c * tan_b) - RP(f, t_z * tan_b);
        px[0] = px[1] = x;
        py[0] += dy, py[1] += dy;
    } else if (q.k23) {
        // The beam's end follows the diagonal cut.
        const double q0 =
            f.s * Cut_Plate_Thickness(g, side) * cos_b / cos(M_PI / 2 - Cut_Angle(side) - h.a_b);
        px[0] -= (RP(f, h_c) - Round_To_Pixel(q0)) * f.dir;
        py[0] += RP(f, h_c * tan_b) - Round_To_Pixel(q0 * tan_b);
        px[1] += Round_To_Pixel(q0) * f.dir;
        py[1] -= Round_To_Pixel(q0 * tan_b);
    }
    pxFgc(Screen_Colours.pale_blue);
    pxFill(4, px, py);
    if (q.over_column())
        Draw_Preview_Beam_Over_Column(g, f, h, t_z);
    // The haunch end on the bottom edge.
    const int F_x = px[1] + RP(f, h.L_v) * f.dir, F_y = py[1] - RP(f, h.L_v * h.tan_b);
    if (h.ribs && q.k32 && f.dir > 0) {
        // Two lower ribs at the column's faces, pointing away from the column.
        const double h_r = side->rib_plate.l;
        const double l_r = side->rib_plate.b < 0.1 ? h_r : side->rib_plate.b;
        const double c_r = side->c_R < 0.1 ? 1.5 * Sqrt2 * side->bottom_weld.a : side->c_R;
        const int y = f.y_ref + RP(f, member->haunched ? beam->h : Section_Depth(side));
        for (int far = 0; far <= 1; ++far) {
            const int bx = f.x_ref - (far ? RP(f, h_c) : 0), v = far ? -1 : 1;
            const double over = far ? side->h_p_o : side->h_p_u;
            const int by = y + (end_plate && over > 0.1 ? RP(f, side->end_plate.t) : 0);
            Set_Point(4, bx, by + RP(f, c_r));
            Set_Point(5, bx, by + RP(f, h_r));
            Set_Point(6, bx + v * RP(f, l_r), by);
            Set_Point(7, bx + v * RP(f, c_r), by);
            Preview_Quad(4, Screen_Colours.light_grey, 15);
        }
    } else if (h.ribs && !q.k32) {
        // Upper rib (beam to column only) and lower rib against the plate; its chamfer from
        // the flange weld when none is given, its length from its height.
        const double h_r = side->rib_plate.l;
        const double l_r = side->rib_plate.b < 0.1 ? h_r : side->rib_plate.b;
        for (int lower = g->kind == JOINT_KIND_BEAM_TO_COLUMN ? 0 : 1; lower <= 1; ++lower) {
            const double a = lower ? side->bottom_weld.a : side->top_weld.a;
            const double c_r = side->c_R < 0.1 ? 1.5 * Sqrt2 * a : side->c_R;
            const double over = lower ? side->h_p_u : side->h_p_o;
            int bx = lower ? px[1] : px[0];
            const int by = lower ? py[1] : py[0];
            if (end_plate && over < 0.1)
                bx -= RP(f, side->end_plate.t) * f.dir;
            const int v = lower ? 1 : -1;
            Set_Point(4, bx, by + v * RP(f, c_r));
            Set_Point(5, bx, by + v * RP(f, h_r));
            Set_Point(6, bx + RP(f, l_r) * f.dir, by);
            Set_Point(7, bx + RP(f, c_r) * f.dir, by);
            Preview_Quad(4, Screen_Colours.light_grey, 15);
        }
    }
    if (h.haunch && !q.over_column() && !Has_Plate_Pair(g, side) && member->stiffeners > 0 &&
        member->stiffener.t > 0.001) {
        // Web stiffener at the haunch end, on the bottom flange's inner face.
        const double t_bs = member->stiffener.t, l_bs = member->stiffener.l;
        const double l = l_bs < 0.1 ? beam->h - beam->t_fo - beam->t_fu : l_bs;
        const int sx = F_x - RP(f, beam->t_fu * h.sin_b) * f.dir,
                  sy = F_y - RP(f, beam->t_fu * h.cos_b);
        Set_Point(4, sx, sy);
        Set_Point(5, sx + RP(f, t_bs * h.cos_b) * f.dir, sy - RP(f, t_bs * h.sin_b));
        Set_Point(7, sx - RP(f, l * h.sin_b) * f.dir, sy - RP(f, l * h.cos_b));
        Set_Point(6, px[7] + RP(f, t_bs * h.cos_b) * f.dir, py[7] - RP(f, t_bs * h.sin_b));
        // Edges S1-S2, S3-S0 and, on a shortened stiffener, S2-S3.
        Preview_Quad(4, Screen_Colours.light_grey, 2 | 8 | (l_bs > 0.1 ? 4 : 0));
        const double a = member->a_st_f;
        if (a > 0.001) {
            const int leg = RP(f, a * Sqrt2);
            const int x0 = px[4], y0 = py[4], x1 = px[5], y1 = py[5];
            const int x2 = px[6], y2 = py[6], x3 = px[7], y3 = py[7];
            Preview_Weld(x0, y0, leg, h.a_b + M_PI / 2, M_PI / 2, f.dir);
            Preview_Weld(x1, y1, leg, h.a_b, M_PI / 2, f.dir);
            if (member->full_depth_stiffener) {
                Preview_Weld(x3, y3, leg, h.a_b + M_PI, M_PI / 2, f.dir);
                Preview_Weld(x2, y2, leg, h.a_b + 3 * M_PI / 2, M_PI / 2, f.dir);
            }
        }
    }
    if (beam->t_fo > 0.001) {
        // P0, P5, P6, P3
        px[4] = px[0], py[4] = py[0];
        px[5] = px[0], py[5] = py[0] + RP(f, beam->t_fo / h.cos_b);
        if (q.k23) {
            const double qo =
                f.s * cos(Cut_Angle(side)) * beam->t_fo / cos(M_PI / 2 - Cut_Angle(side) - h.a_b);
            px[5] = px[0] + Round_To_Pixel(qo) * f.dir;
            py[5] = py[0] + RP(f, beam->t_fo) - Round_To_Pixel(qo * tan_b);
        } else if (q.k22 && t_z <= 0.1) {
            px[5] = px[0] + RP(f, beam->t_fo * sin_b) * f.dir;
            py[5] = py[0] + RP(f, beam->t_fo * cos_b);
        }
        if (cut_square)
            px[6] = px[3] + RP(f, beam->t_fo * h.sin_b) * f.dir,
            py[6] = py[3] + RP(f, beam->t_fo * h.cos_b);
        else
            px[6] = px[3], py[6] = py[3] + RP(f, cut->t_fo);
        px[7] = px[3], py[7] = py[3];
        pxFgc(Screen_Colours.light_blue);
        pxFill(4, px + 4, py + 4);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[5], py[5], px[6], py[6], 1);
        if (!q.k32 || f.dir < 0)
            pxTkLn(px[4], py[4], px[5], py[5], 1);
    }
    // The bottom flange starts at the haunch end (not on a frame corner's right-hand side).
    const int hidden = h.haunch && h.form == 0 && !(q.k22 && f.dir > 0);
    if (beam->t_fu > 0.001) {
        // F4, P2, F6, F7
        if (hidden)
            px[4] = F_x, py[4] = F_y;
        else
            px[4] = px[1], py[4] = py[1];
        px[5] = px[2], py[5] = py[2];
        if (cut_square) {
            px[6] = px[2] - RP(f, beam->t_fu * h.sin_b) * f.dir;
            py[6] = py[2] - RP(f, beam->t_fu * h.cos_b);
            if (q.k22)
                px[7] = px[4] - RP(f, beam->t_fu * sin_b) * f.dir,
                py[7] = py[4] - RP(f, beam->t_fu * cos_b);
            else
                px[7] = px[4], py[7] = py[4] - RP(f, beam->t_fu / h.cos_b);
        } else {
            px[6] = px[2], py[6] = py[2] - RP(f, beam->t_fu);
            px[7] = px[1], py[7] = py[1] - RP(f, cut->t_fu);
            if (q.k23) {
                const double qu = f.s * cos(Cut_Angle(side)) * beam->t_fu /
                                  cos(M_PI / 2 - Cut_Angle(side) - h.a_b);
                px[7] = px[1] - Round_To_Pixel(qu) * f.dir;
                py[7] = py[1] - RP(f, beam->t_fu) + Round_To_Pixel(qu * tan_b);
            } else if (q.k22) {
                px[7] = px[1] - RP(f, beam->t_fu * sin_b) * f.dir;
                py[7] = py[1] - RP(f, beam->t_fu * cos_b);
            } else if (q.k32) {
                py[7] = py[1] - RP(f, beam->t_fu / cos_b);
            }
        }
        pxFgc(Screen_Colours.light_blue);
        pxFill(4, px + 4, py + 4);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[6], py[6], px[7], py[7], 1);
        if (!q.k32 || f.dir < 0)
            pxTkLn(px[4], py[4], px[7], py[7], 1);
    }
    if (hidden && h.t_fv > 0.001) {
        // The haunch flange closed against the beam flange at the haunch end.
        const double d = h.t_fv / sin(h.a_v - h.a_b);
        Set_Point(8, F_x, F_y);
        Set_Point(9, F_x, F_y - RP(f, h.t_fv / cos(h.a_v)));
        Set_Point(10, F_x - RP(f, d * h.cos_b) * f.dir, F_y + RP(f, d * h.sin_b));
        pxFgc(Screen_Colours.light_blue);
        pxFill(3, px + 8, py + 8);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[9], py[9], px[10], py[10], 1);
    }
    if (hidden) {
        pxFgc(Screen_Colours.grey_180);
        pxTkLn(px[1], py[1], px[2], py[2], 1);
        pxFgc(Screen_Colours.black);
        pxTkLn(F_x, F_y, px[2], py[2], 1);
    } else {
        pxFgc(Screen_Colours.black);
        pxTkLn(px[1], py[1], px[2], py[2], 1);
    }
    pxTkLn(px[0], py[0], px[3], py[3], 1);
    // The end line: at a column face, at a splice's plates, not along a diagonal cut nor, on
    // the right-hand side, at the free end of a beam over a corner head.
    if (!q.k23 && (!q.k32 || f.dir < 0))
        pxTkLn(px[0], py[0], px[1], py[1], 1);
}

// An end plate on the face x_ref (dir +1 right-hand, -1 left-hand) with its four flange welds;
// the beam neither inclined nor haunched.
void Draw_Preview_Plate(const Beam_Side_Data *side, const Side_Frame &f, int dir, double t_e) {
    const Profile_Record *cut = Section(side);
    const double D = Section_Depth(side);
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const int x_c = f.x_ref + dir * Round_To_Pixel(0.5 * f.s * t_e);
    const int x_o = x_c + dir * RP(f, side->end_plate.t);
    const int y_u = f.y_ref - RP(f, h_po), y_l = y_u + RP(f, side->end_plate.l);
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    px[0] = x_c, py[0] = y_u;
    px[1] = x_o, py[1] = y_u;
    px[2] = x_o, py[2] = y_l;
    px[3] = x_c, py[3] = y_l;
    pxFgc(Screen_Colours.lavender);
    pxFill(4, px, py);
    pxFgc(Screen_Colours.black);
    for (int i = 0; i < 4; ++i)
        pxTkLn(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], 1);
    // Flange welds: legs a / cos(phi/2) in corners of angle phi, or the throat itself where the
    // plate's overhang is too short for the leg. The flanges slope with the beam, or with a
    // haunch that takes their place at the plate.
    const Side_Shape h = Shape_Of(side);
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double th_o = h.haunch && h.both ? -h.a_v : h.a_b, th_u = h.haunch ? h.a_v : h.a_b;
    const double t_o = h.haunch && h.both ? h.t_fv / cos(h.a_v) : cut->t_fo;
    const double t_u = h.haunch ? h.t_fv / cos(h.a_v) : cut->t_fu;
    const double steep = 0.3141592653589793; // beyond it the leg is the throat
    const double phi_o = M_PI / 2 - th_o, L_o = a_o / cos(phi_o / 2);
    if (L_o <= h_po + 0.001 && !(h.haunch && h.both && h.a_v > steep))
        Preview_Weld(x_o, f.y_ref, RP(f, L_o), th_o, phi_o, dir);
    else if (h_po <= -0.001)
        Preview_Weld(x_o, f.y_ref - RP(f, h_po), RP(f, a_o), M_PI / 2, M_PI / 2, dir);
    else
        Preview_Weld(x_o, f.y_ref, RP(f, a_o), 3 * M_PI / 2, th_o + M_PI / 2, dir);
    if (h_po > -t_o)
        Preview_Weld(x_o, f.y_ref + RP(f, t_o), RP(f, a_o / cos((th_o + M_PI / 2) / 2)),
                     3 * M_PI / 2, th_o + M_PI / 2, dir);
    const int y_b = f.y_ref + RP(f, D);
    const double phi_u = th_u + M_PI / 2, L_u = a_u / cos(phi_u / 2);
    if (L_u <= h_pu + 0.001 && !(h.haunch && h.a_v > steep))
        Preview_Weld(x_o, y_b, RP(f, L_u), 3 * M_PI / 2, phi_u, dir);
    else if (h_pu <= -0.001)
        Preview_Weld(x_o, y_b + RP(f, h_pu), RP(f, a_u), -M_PI / 2, -M_PI / 2, dir);
    else
        Preview_Weld(x_o, y_b, RP(f, a_u), th_u, M_PI / 2 - th_u, dir);
    if (h_pu > -t_u)
        Preview_Weld(x_o, y_b - RP(f, t_u), RP(f, a_u / cos((M_PI / 2 - th_u) / 2)), th_u,
                     M_PI / 2 - th_u, dir);
}

// Bolt sizes of a side in pixels, halves of the scale taken before rounding.
struct Bolt_Pixels {
    int r, e, k, m, w1, w2, wh;
};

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

// Rows a side's arrays can hold: at most JOINT_MAX_BOLT_ROWS, none below 1.
int Row_Count(const Beam_Side_Data *side) {
    return std::clamp(side->bolt_rows, 0, (int)JOINT_MAX_BOLT_ROWS);
}

// The end plate of a beam running over the column: under the beam, turned with its slope,
// the column's flanges welded to its lower face; labels at its ends name the column's faces;
// the bolt rows across the beam's bottom flange.
void Draw_Preview_Cross_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Kinds q = Kinds_Of(g);
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double sin_b = sin(a_b), cos_b = cos(a_b), tan_b = tan(a_b);
    const double t_p = side->end_plate.t, h_p = side->end_plate.l;
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const double D = Section_Depth(side);
    const double h_c = g->column.profile.h;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    px[1] = f.x_ref + dir * RP(f, h_pu * cos_b);
    py[1] = f.y_ref + RP(f, D) + RP(f, t_p / cos_b) - RP(f, h_pu * sin_b);
    px[0] = px[1] - dir * RP(f, t_p * sin_b), py[0] = py[1] - RP(f, t_p * cos_b);
    px[2] = px[1] - dir * RP(f, h_p * cos_b), py[2] = py[1] + RP(f, h_p * sin_b);
    px[3] = px[0] - dir * RP(f, h_p * cos_b), py[3] = py[0] + RP(f, h_p * sin_b);
    Preview_Quad(4, Screen_Colours.lavender, 15);
    const int P1x = px[1], P1y = py[1], P2x = px[2], P2y = py[2];
    if (dir > 0) {
        Draw_Pixel_Label(P2x - 20, P2y + 6, "links", 0, Screen_Colours.blue, 1);
        Draw_Pixel_Label(P1x, P1y + 6, "rechts", 0, Screen_Colours.blue, 1);
    } else {
        Draw_Pixel_Label(P2x, P2y + 6, "rechts", 0, Screen_Colours.blue, 1);
        Draw_Pixel_Label(P1x - 20, P1y + 6, "links", 0, Screen_Colours.blue, 1);
    }
    // Flange welds of the column under the plate.
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double t_far = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    const double t_near = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    const double a_v = side->member.alpha_v * M_PI / 180, t_fv = side->member.t_f_v;
    const double L_v = side->member.L_v;
    const int haunch = side->member.haunched;
    if (q.k32 && haunch) {
        // Where the haunches' flanges meet the plate, on both sides of the column.
        const int x_f = f.x_ref - dir * (RP(f, h_c) + RP(f, L_v)), x_n = f.x_ref + dir * RP(f, L_v);
        const int step = sin(a_v) != 0 ? RP(f, t_fv / sin(a_v)) : 0;
        const int leg_o = RP(f, a_o / cos(a_v / 2)), leg_u = RP(f, a_u / cos(a_v / 2));
        auto weld = [](int x, int y, int leg, double start, double span) {
            Draw_Pixel_Wedge(x, y, leg, start, span, Screen_Colours.grey, 1, Screen_Colours.black);
        };
        weld(x_f, P2y, leg_o, 0, dir > 0 ? -a_v : a_v);
        weld(x_f + dir * step, P2y, leg_o, 0, -a_v);
        weld(x_n, P2y, leg_u, M_PI, a_v);
        weld(x_n - dir * step, P2y, leg_u, M_PI, a_v);
        return;
    }
    // a: far face, outer side, and b: inside the far flange.
    const int Ca_x = P2x + dir * RP(f, h_po * cos_b), Ca_y = P2y - RP(f, h_po * sin_b);
    const double L_a = a_o / cos((M_PI / 2 - a_b) / 2);
    if (L_a <= h_po + 0.001)
        Preview_Weld(Ca_x, Ca_y, RP(f, L_a), a_b + M_PI, M_PI / 2 - a_b, dir);
    else if (h_po > -0.001)
        Preview_Weld(Ca_x, Ca_y, RP(f, a_o), 3 * M_PI / 2, M_PI / 2 + a_b, dir);
    else
        Preview_Weld(P2x, P2y, RP(f, a_o), a_b + M_PI / 2, M_PI / 2, dir);
    if (h_po > -t_far / cos_b)
        Preview_Weld(Ca_x + dir * RP(f, t_far), Ca_y - RP(f, t_far * tan_b),
                     RP(f, a_o / cos((M_PI / 2 + a_b) / 2)), 3 * M_PI / 2, M_PI / 2 + a_b, dir);
    const int Cc_x = P1x - dir * RP(f, h_pu * cos_b), Cc_y = P1y + RP(f, h_pu * sin_b);
    if (q.k22 && haunch) {
        // The haunch's flange meets the plate instead of the near flange.
        Preview_Weld(Cc_x, Cc_y, RP(f, a_u), a_v + M_PI, a_b - a_v, dir);
        const double d = sin(a_v - a_b);
        if (d != 0)
            Preview_Weld(Cc_x - dir * RP(f, t_fv * cos_b / d), Cc_y + RP(f, t_fv * sin_b / d),
                         RP(f, a_u), a_v + M_PI, a_b - a_v, dir);
        return;
    }
    // c: near face, outer side, and d: inside the near flange.
    const double L_c = a_u / cos((M_PI / 2 + a_b) / 2);
    if (L_c <= h_pu + 0.001)
        Preview_Weld(Cc_x, Cc_y, RP(f, L_c), 3 * M_PI / 2, M_PI / 2 + a_b, dir);
    else if (h_pu > -0.001)
        Preview_Weld(Cc_x, Cc_y, RP(f, a_u), a_b + M_PI, M_PI / 2 - a_b, dir);
    else
        Preview_Weld(P1x, P1y, RP(f, a_u), a_b, M_PI / 2, dir);
    if (h_pu > -t_near / cos_b)
        Preview_Weld(Cc_x - dir * RP(f, t_near), Cc_y + RP(f, t_near * tan_b),
                     RP(f, a_u / cos((M_PI / 2 - a_b) / 2)), a_b + M_PI, M_PI / 2 - a_b, dir);
}

// Bolt rows of a cross plate, turned with the beam, and their numbers beyond the heads.
void Draw_Preview_Cross_Plate_Bolts(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double sin_b = sin(a_b), cos_b = cos(a_b);
    const double t_p = side->end_plate.t, h_p = side->end_plate.l, h_pu = side->h_p_u;
    const double t_fu = side->member.profile.t_fu;
    const Fastener *b = &side->fastener;
    const Bolt_Pixels bp = Bolt_Pixels_Of(b, f.s);
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int L = RP(f, t_bp) + RP(f, t_p) + RP(f, t_fu);
    int x = f.x_ref + dir * (RP(f, side->e_o * cos_b) + RP(f, h_pu * cos_b) - RP(f, h_p * cos_b));
    int y = f.y_ref + RP(f, Section_Depth(side)) + RP(f, t_p / cos_b) - RP(f, h_pu * sin_b) +
            RP(f, h_p * sin_b) - RP(f, side->e_o * sin_b);
    const double sc = f.s * cos_b, ss = f.s * sin_b;
    const int n = Row_Count(side);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            x += dir * Round_To_Pixel(sc * side->p[i - 2]);
            y -= Round_To_Pixel(ss * side->p[i - 2]);
        }
        Draw_Pixel_Bolt_Inclined(x, y, L, bp.r, bp.e, bp.k, bp.m, bp.w1, bp.w2, bp.wh,
                                 dir * a_b + 3 * M_PI / 2, Screen_Colours.faint_green, 1,
                                 Screen_Colours.black);
        if (t_bp > 0) {
            const int cx = x - dir * (RP(f, t_p * sin_b) + RP(f, t_fu * sin_b)) -
                           dir * Round_To_Pixel(0.5 * f.s * t_bp * sin_b);
            const int cy = y - (RP(f, t_p * cos_b) + RP(f, t_fu * cos_b)) -
                           Round_To_Pixel(0.5 * f.s * t_bp * cos_b);
            Draw_Pixel_Rotated_Rectangle(cx, cy, RP(f, side->packing_plate.l), RP(f, t_bp),
                                         dir * a_b, Screen_Colours.light_grey, 1,
                                         Screen_Colours.grey);
        }
        if (i <= 9) {
            char text[4];
            const int len = snprintf(text, sizeof text, "%d", i);
            const int tx =
                x + dir * (RP(f, b->t_p * sin_b) + RP(f, b->t_k * sin_b) + 10 * Round_To_Pixel(ss));
            const int ty =
                y + RP(f, b->t_p * cos_b) + RP(f, b->t_k * cos_b) + 10 * Round_To_Pixel(sc);
            if (i == 1)
                pxRTxt(tx, ty, text, len, 0x22);
            else
                pxBTxt(tx, ty, tx, ty, text, len, 10);
        }
    }
}

// Bolt rows through both halves of the plate at a frame corner's diagonal cut, square to it.
void Draw_Preview_Cut_Bolts(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double gm = Cut_Angle(side), sin_g = sin(gm), cos_g = cos(gm);
    const double t_p = side->end_plate.t, h_po = side->h_p_o;
    const double h_c = g->column.profile.h;
    const Fastener *b = &side->fastener;
    const Bolt_Pixels bp = Bolt_Pixels_Of(b, f.s);
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int L = 2 * RP(f, t_p) + RP(f, t_bp);
    const double axis = dir > 0 ? M_PI / 2 - gm : M_PI / 2 + gm;
    int x = f.x_ref - dir * (RP(f, h_c) + RP(f, h_po * cos_g) - RP(f, t_p * sin_g)) +
            dir * RP(f, side->e_o * cos_g);
    int y = f.y_ref + RP(f, Section_Depth(side)) -
            (RP(f, t_p * cos_g) + RP(f, h_c * tan(gm)) + RP(f, h_po * sin_g)) +
            RP(f, side->e_o * sin_g);
    const int n = Row_Count(side);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            x += dir * RP(f, side->p[i - 2] * cos_g);
            y += RP(f, side->p[i - 2] * sin_g);
        }
        Draw_Pixel_Bolt_Inclined(x, y, L, bp.r, bp.e, bp.k, bp.m, bp.w1, bp.w2, bp.wh, axis,
                                 Screen_Colours.faint_green, 1, Screen_Colours.black);
        if (i <= 9) {
            char text[4];
            const int len = snprintf(text, sizeof text, "%d", i);
            const int tx =
                x + dir * (RP(f, b->t_p * sin_g) + RP(f, b->t_k * sin_g) + 20 * RP(f, sin_g));
            const int ty = y - RP(f, b->t_p * cos_g) - RP(f, b->t_k * cos_g) - 20 * RP(f, cos_g);
            pxRTxt(tx, ty, text, len, 0x12);
        }
    }
}

// Overhangs of the plate at a diagonal cut: the head plate's on a welded side that has one.
void Cut_Plate_Overhangs(const Joint_Geometry *g, const Beam_Side_Data *side, double *h_po,
                         double *h_pu) {
    const int head = side->connection_type == CONNECTION_WELDED && g->intermediate_plate.t > 0.1;
    *h_po = head ? g->h_zw_o : side->h_p_o;
    *h_pu = head ? g->h_zw_u : side->h_p_u;
}

// The beam's flanges welded to the outer face (P1 to P2) of the plate's beam-side copy.
void Cut_Plate_Beam_Welds(const Joint_Geometry *g, const Side_Frame &f, double t, int x1, int y1,
                          int x2, int y2) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double gm = Cut_Angle(side), w = gm + a_b;
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double t_fo = side->member.profile.t_fo, t_fu = side->member.profile.t_fu;
    double h_po, h_pu;
    Cut_Plate_Overhangs(g, side, &h_po, &h_pu);
    if (sin(w) == 0)
        return; // the flanges run along the cut: no corner to weld
    const double cot = 1 / tan(w);
    auto ax = [&](double d) { return dir * RP(f, d * cos(gm)); };
    auto ay = [&](double d) { return RP(f, d * sin(gm)); };
    // Top flange, upper face.
    double m = h_po + t * cot;
    double L = a_o / cos((M_PI - w) / 2);
    if (m + 0.001 < L)
        Preview_Weld(x1 + ax(m), y1 + ay(m), RP(f, a_o), a_b, -w, dir);
    else
        Preview_Weld(x1 + ax(m), y1 + ay(m), RP(f, L), a_b, M_PI - w, dir);
    // Top flange, lower face.
    int x = x1 + ax(t * cot) + ax(h_po) + ax(t_fo / sin(w));
    int y = y1 + ay(t * cot) + ay(h_po) + ay(t_fo / sin(w));
    Preview_Weld(x, y, RP(f, a_o / cos(w / 2)), -gm, w, dir);
    // Bottom flange, lower face.
    m = h_pu - t * cot;
    L = a_u / cos(w / 2);
    if (m + 0.001 < L)
        Preview_Weld(x2 - ax(m), y2 - ay(m), RP(f, a_u), M_PI - gm, w - M_PI, dir);
    else
        Preview_Weld(x2 - ax(m), y2 - ay(m), RP(f, L), -gm, w, dir);
    // Bottom flange, upper face.
    x = x2 + ax(t * cot) - ax(h_pu) - ax(t_fu / sin(w));
    y = y2 + ay(t * cot) - ay(h_pu) - ay(t_fu / sin(w));
    Preview_Weld(x, y, RP(f, a_u / cos((M_PI - w) / 2)), a_b, M_PI - w, dir);
}

// The column's flanges, whose faces stay vertical, welded to the outer face of the plate's
// column-side copy; (x0, y0) the cut line's start.
void Cut_Plate_Column_Welds(const Joint_Geometry *g, const Side_Frame &f, double t, double l,
                            int x0, int y0) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double gm = Cut_Angle(side), tan_g = tan(gm);
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double t_far = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    const double t_near = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    double h_po, h_pu;
    Cut_Plate_Overhangs(g, side, &h_po, &h_pu);
    // The face's height at x.
    auto face_y = [&](int x) {
        return y0 + RP(f, t / cos(gm)) + (int)std::lround(dir * (x - x0) * tan_g);
    };
    // Far face, outer side, then inside the far flange.
    int x = x0 + dir * RP(f, h_po * cos(gm));
    double L = a_o / cos((M_PI / 2 + gm) / 2);
    if (h_po + 0.001 + t * tan_g < L)
        Preview_Weld(x, face_y(x), RP(f, a_o), 2 * M_PI - gm, gm - M_PI / 2, dir);
    else
        Preview_Weld(x, face_y(x), RP(f, L), M_PI - gm, M_PI / 2 + gm, dir);
    x += dir * RP(f, t_far);
    Preview_Weld(x, face_y(x), RP(f, a_o / cos((M_PI / 2 - gm) / 2)), -M_PI / 2, M_PI / 2 - gm,
                 dir);
    // Near face, outer side, then inside the near flange.
    x = x0 + dir * RP(f, l * cos(gm)) - dir * RP(f, h_pu * cos(gm));
    L = a_u / cos((M_PI / 2 - gm) / 2);
    if (h_pu + 0.001 - t * tan_g < L)
        Preview_Weld(x, face_y(x), RP(f, a_u), -M_PI / 2, -M_PI / 2 - gm, dir);
    else
        Preview_Weld(x, face_y(x), RP(f, L), -M_PI / 2, M_PI / 2 - gm, dir);
    x -= dir * RP(f, t_near);
    Preview_Weld(x, face_y(x), RP(f, a_u / cos((M_PI / 2 + gm) / 2)), M_PI - gm, M_PI / 2 + gm,
                 dir);
}

// The plate at a frame corner's diagonal cut, drawn as two copies, one on each side of the
// cut line; with the head plate the copies form one plate and the cut line stays open.
void Draw_Preview_Cut_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const int head = side->connection_type == CONNECTION_WELDED && g->intermediate_plate.t > 0.1;
    const double t = Cut_Plate_Thickness(g, side);
    const double l = head ? g->intermediate_plate.l : side->end_plate.l;
    const double h_po = head ? g->h_zw_o : side->h_p_o;
    const double gm = Cut_Angle(side), sin_g = sin(gm), cos_g = cos(gm);
    const double h_c = g->column.profile.h;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    const int x0 = f.x_ref - dir * (RP(f, h_c) + RP(f, h_po * cos_g));
    const int y0 =
        f.y_ref + RP(f, Section_Depth(side)) - RP(f, h_c * tan(gm)) - RP(f, h_po * sin_g);
    const int run_x = dir * RP(f, l * cos_g), run_y = RP(f, l * sin_g);
    for (int copy = 0; copy < 2; ++copy) {
        const int v = copy == 0 ? 1 : -1; // the beam's side, then the column's
        px[0] = x0, py[0] = y0;
        px[3] = x0 + run_x, py[3] = y0 + run_y;
        px[1] = x0 + v * dir * RP(f, t * sin_g), py[1] = y0 - v * RP(f, t * cos_g);
        px[2] = px[1] + run_x, py[2] = py[1] + run_y;
        Preview_Quad(4, Screen_Colours.lavender, head ? 7 : 15);
        if (copy == 0)
            Cut_Plate_Beam_Welds(g, f, t, px[1], py[1], px[2], py[2]);
        else
            Cut_Plate_Column_Welds(g, f, t, l, x0, y0);
    }
}

// A frame corner's diagonal cut: the column's faces and the beam's edges continued dashed
// over the joint.
void Draw_Preview_Cut_Lines(const Joint_Geometry *g, const Side_Frame &f, double L) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double tan_b = tan(a_b);
    const double h_c = g->column.profile.h, D = Section_Depth(side);
    const double h_b = side->member.profile.h;
    pxSLn(2);
    pxFgc(Screen_Colours.black);
    pxTkLn(f.x_ref, f.y_ref + RP(f, D), f.x_ref, f.bottom, 1);
    pxTkLn(f.x_ref - dir * RP(f, h_c), f.bottom, f.x_ref - dir * RP(f, h_c),
           f.y_ref + RP(f, D) - RP(f, h_c * tan(Cut_Angle(side))), 1);
    pxTkLn(f.x_ref - dir * RP(f, h_c), f.y_ref + RP(f, h_c * tan_b), f.x_ref + dir * RP(f, L),
           f.y_ref - RP(f, L * tan_b), 1);
    const int y_b = f.y_ref + RP(f, h_b / cos(a_b));
    pxTkLn(f.x_ref, y_b, f.x_ref + dir * RP(f, L), y_b - RP(f, L * tan_b), 1);
    pxSLn(0);
}

// The web plate of a beam running over the column, face-on, with a grey border for its fillet
// welds all round.
void Draw_Preview_Beam_Web_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Kinds q = Kinds_Of(g);
    if (!member->web_plates || !q.over_column())
        return;
    int count = 0;
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    Get_Joint_Side_Plate_D(g, f.k, 0, &count, nullptr, nullptr, &plate, 1);
    if (count <= 0)
        return;
    const int dir = f.dir;
    const Side_Shape h = Shape_Of(side, q);
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b;
    const double t = plate.t, l = plate.l, a_wp = member->a_s;
    double b = plate.b;
    const double gl = a_wp >= 0.001 && a_wp <= t - 0.001 ? Sqrt2 * a_wp : 0.0;
    if (beam->rolled)
        b -= 2 * gl; // the rolled section's fillets leave less room
    double leg_top = 0, leg_bottom = 0;
    Get_Profile_Weld_Legs(beam, &leg_top, &leg_bottom, nullptr);
    const double z =
        beam->d_w / 2 + leg_bottom + beam->t_fu; // the plate's centre above the lower edge
    const double D = Section_Depth(side), h_c = g->column.profile.h;
    const double t_c1 = g->column.profile.t_fu, t_c2 = g->column.profile.t_fo;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    auto quad = [&](int fill, int edges) { Preview_Quad(4, fill, edges); };
    if (q.k22) {
        double f_1 = t_c2, f_2 = t_c1;
        const int stiffened = member->stiffeners > 0;
        double t_A = Plate_A_Thickness(g, f.k);
        if (stiffened) {
            int n = 0;
            Steel_Plate pb;
            Init_Steel_Plate(&pb);
            Get_Joint_Side_Plate_B(g, f.k, 0, &n, nullptr, nullptr, nullptr, &pb);
            f_1 = t_A;
            f_2 = n > 0 ? pb.t : 0.0;
        }
        const double m = f.k == 0 ? f_1 + t_c2 : f_2 + t_c1;
        double e = member->d_st;
        if (h.haunch) {
            e *= cos_b;
            b /= cos_b;
        }
        const double c = h_c - m / 2 - (e - (f_1 + f_2) / 2) / 2;
        const int cx = f.x_ref - dir * RP(f, c);
        const int cy = f.y_ref + RP(f, D) + RP(f, c * tan_b) - RP(f, z / cos_b);
        px[0] = cx + dir * (RP(f, gl) + RP(f, l / 2));
        py[0] = cy - RP(f, l / 2 * tan_b) - RP(f, gl * tan_b) - RP(f, b / 2) - RP(f, gl / cos_b);
        px[1] = px[0] - dir * (2 * RP(f, gl) + RP(f, l));
        if (!stiffened) {
            // The plate stops short of the end plate's overhang beyond the far face.
            const double h_po = side->connection_type == CONNECTION_END_PLATE ? side->h_p_o : 0.0;
            const int x_lim = f.x_ref - dir * (RP(f, h_c) + RP(f, h_po) - RP(f, t_A));
            if (dir * (px[1] - x_lim) < 0) {
                const int shift = x_lim - px[1];
                px[1] = x_lim;
                px[0] += shift;
                py[0] -= (int)std::lround(shift * tan_b);
            }
        }
        py[1] = py[0] + dir * Round_To_Pixel((px[0] - px[1]) * tan_b);
        const int down = 2 * RP(f, gl / cos_b) + RP(f, b);
        px[2] = px[1], py[2] = py[1] + down;
        px[3] = px[0], py[3] = py[0] + down;
        if (h.haunch) {
            // Under a haunch the plate's edges run along and across the beam: a rectangle
            // turned with the slope about the same centre, its own breadth across the beam.
            const int xc = (px[0] + px[2]) / 2, yc = (py[0] + py[2]) / 2;
            const double hb = b * cos_b / 2;
            auto turned = [&](double hl, double hw) {
                const int lx = dir * RP(f, hl * cos_b), ly = -RP(f, hl * sin_b);
                const int bx = dir * RP(f, hw * sin_b), by = RP(f, hw * cos_b);
                px[0] = xc + lx - bx, py[0] = yc + ly - by;
                px[1] = xc - lx - bx, py[1] = yc - ly - by;
                px[2] = xc - lx + bx, py[2] = yc - ly + by;
                px[3] = xc + lx + bx, py[3] = yc + ly + by;
            };
            if (gl > 0.1) {
                turned(l / 2 + gl, hb + gl);
                quad(Screen_Colours.grey, 0);
            }
            turned(l / 2, hb);
            quad(Screen_Colours.lavender, 15);
            return;
        }
        if (gl > 0.1) {
            quad(Screen_Colours.grey, 0);
            const int gx = RP(f, gl), gy = RP(f, gl / cos_b), gt = RP(f, gl * tan_b);
            px[0] -= dir * gx, py[0] += gy + gt;
            px[1] += dir * gx, py[1] += gy - gt;
            px[2] += dir * gx, py[2] -= gy + gt;
            px[3] -= dir * gx, py[3] -= gy - gt;
        }
        quad(Screen_Colours.lavender, 15);
        return;
    }
    // Corner head: turned with the beam, centred between the column's flanges.
    const double c = (h_c + t_c1 - (t_c1 + t_c2) / 2) / 2;
    const int cx = f.x_ref - RP(f, c) - RP(f, z * sin_b);
    const int cy = f.y_ref + RP(f, D) + RP(f, c * tan_b) - RP(f, z * cos_b);
    auto corners = [&](double hl, double hb) {
        const int lx = RP(f, hl * cos_b), ly = -RP(f, hl * sin_b);
        const int bx = RP(f, hb * sin_b), by = RP(f, hb * cos_b);
        px[0] = cx + lx - bx, py[0] = cy + ly - by;
        px[1] = cx + lx + bx, py[1] = cy + ly + by;
        px[2] = cx - lx + bx, py[2] = cy - ly + by;
        px[3] = cx - lx - bx, py[3] = cy - ly - by;
    };
    if (gl > 0.1) {
        corners(l / 2 + gl, b / 2 + gl);
        quad(Screen_Colours.grey, 0);
    }
    corners(l / 2, b / 2);
    quad(Screen_Colours.lavender, 15);
}

// A welded frame corner's bolted splice in the beam: two plates square to the beam axis at the
// splice distance from the face, their two bolts and the welds of the flanges to them. The
// first plate's upper near corner and the second's upper far corner take the beam's end
// corners in the point arrays for the later sections.
void Draw_Preview_Plate_Pair(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    if (!Has_Plate_Pair(g, side))
        return;
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b, a_b = h.a_b;
    const double t_s = member->splice_plate.t, L_v = member->L_v;
    // The derived plate length is the beam's depth.
    const double l_s = member->splice_plate.l > 0.1 ? member->splice_plate.l : beam->h;
    const int dir = f.dir;
    const int tx = dir * RP(f, t_s * cos_b), ty = -RP(f, t_s * sin_b); // one plate thickness
    const int lx = -dir * RP(f, l_s * sin_b), ly = -RP(f, l_s * cos_b); // up a plate
    // F on the beam's bottom edge at the splice distance.
    const int p1x = f.x_ref, p1y = f.y_ref + RP(f, beam->h / cos_b);
    const int Fx = p1x + dir * RP(f, L_v), Fy = p1y - RP(f, L_v * tan_b);
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    for (int i = 0; i < 2; ++i) {
        Set_Point(4, Fx + i * tx, Fy + i * ty);
        Set_Point(5, px[4] + tx, py[4] + ty);
        Set_Point(6, px[5] + lx, py[5] + ly);
        Set_Point(7, px[6] - tx, py[6] - ty);
        Preview_Quad(4, Screen_Colours.lavender, 15);
        if (i == 0)
            Set_Point(0, px[7], py[7]);
        else
            Set_Point(1, px[6], py[6]);
    }
    // Bolts through both plates, back towards the column from the second plate's far face.
    const Bolt_Pixels bp = Bolt_Pixels_Of(&side->fastener, f.s);
    const double axis = dir > 0 ? a_b : M_PI - a_b;
    int bx = px[1] + dir * RP(f, member->splice_e_o * sin_b),
        by = py[1] + RP(f, member->splice_e_o * cos_b);
    for (int n = 0; n < (member->splice_p > 0.1 ? 2 : 1); ++n) {
        if (n == 1)
            bx += dir * RP(f, member->splice_p * sin_b), by += RP(f, member->splice_p * cos_b);
        Draw_Pixel_Bolt_Inclined(bx, by, RP(f, 2 * t_s), bp.r, bp.e, bp.k, bp.m, bp.w1, bp.w2,
                                 bp.wh, axis, Screen_Colours.faint_green, 1, Screen_Colours.black);
    }
    // The flanges welded to the plates' outer faces: the throat at the edge, the leg at the
    // flange's inner face.
    const double a_1 = side->top_weld.a, a_2 = side->bottom_weld.a;
    if (a_1 > 0.001) {
        const double u = f.s * (L_v - beam->h * sin_b);
        int x = f.x_ref + dir * Round_To_Pixel(u), y = f.y_ref - Round_To_Pixel(u * tan_b);
        int x2 = x + 2 * tx, y2 = y + 2 * ty;
        Preview_Weld(x, y, RP(f, a_1), a_b + M_PI, M_PI / 2, dir);
        Preview_Weld(x2, y2, RP(f, a_1), a_b + 3 * M_PI / 2, M_PI / 2, dir);
        // Down the plate's face (square to the beam axis) to the flange's inner face.
        const int dx = dir * RP(f, beam->t_fo * sin_b), dy = RP(f, beam->t_fo * cos_b);
        Preview_Weld(x + dx, y + dy, RP(f, a_1 * Sqrt2), a_b + M_PI, M_PI / 2, dir);
        Preview_Weld(x2 + dx, y2 + dy, RP(f, a_1 * Sqrt2), a_b + 3 * M_PI / 2, M_PI / 2, dir);
    }
    if (a_2 > 0.001) {
        const int x = Fx, y = Fy, x2 = x + 2 * tx, y2 = y + 2 * ty;
        Preview_Weld(x, y, RP(f, a_2), a_b + M_PI / 2, M_PI / 2, dir);
        Preview_Weld(x2, y2, RP(f, a_2), a_b, M_PI / 2, dir);
        const int dx = -dir * RP(f, beam->t_fu * sin_b), dy = -RP(f, beam->t_fu * cos_b);
        Preview_Weld(x + dx, y + dy, RP(f, a_2 * Sqrt2), a_b + M_PI / 2, M_PI / 2, dir);
        Preview_Weld(x2 + dx, y2 + dy, RP(f, a_2 * Sqrt2), a_b, M_PI / 2, dir);
    }
}

// The end plates of a side (a splice shows both from side 0's values), the separation layer
// between them and the bolt rows through the plate and the column flange or the other plate.
void Draw_Preview_End_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Kinds q = Kinds_Of(g);
    if (q.over_column()) {
        Draw_Preview_Cross_Plate(g, f);
        Draw_Preview_Cross_Plate_Bolts(g, f);
        return;
    }
    if (q.k23) {
        Draw_Preview_Cut_Plate(g, f);
        Draw_Preview_Cut_Bolts(g, f);
        return;
    }
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const double t_e = !column && side->thermal_layer ? side->layer_plate.t : 0.0;
    Draw_Preview_Plate(side, f, f.dir, t_e);
    if (!column && f.k == 0)
        Draw_Preview_Plate(side, f, -1, t_e);
    if (t_e > 0.1) {
        const int half = Round_To_Pixel(0.5 * f.s * t_e);
        const int y = f.y_ref - RP(f, side->h_p_o) + RP(f, side->u_e);
        Draw_Pixel_Box(f.x_ref - half, y, f.x_ref + half, y + RP(f, side->layer_plate.l),
                       Screen_Colours.pale_orange, 1, Screen_Colours.black);
    }
    // Bolt sizes in pixels, halves of the scale taken before rounding.
    const Fastener *b = &side->fastener;
    const double h = f.s / 2;
    const int r = Round_To_Pixel(h * b->d), e = Round_To_Pixel(h * b->d_e);
    const int k = RP(f, b->t_k), m = RP(f, b->t_m), wh = Round_To_Pixel(h * b->d_p);
    const int w2 = RP(f, b->t_p), w1 = b->washers == 2 ? w2 : 0;
    const double t_cf =
        column ? (f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo) : side->end_plate.t;
    const int half_e = Round_To_Pixel(0.5 * f.s * t_e);
    const int x_i = f.x_ref - f.dir * (RP(f, t_cf) + half_e);
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int x_n = x_i - f.dir * RP(f, t_bp);
    const int x_h = f.x_ref + f.dir * (half_e + RP(f, side->end_plate.t));
    // The row arrays hold JOINT_MAX_BOLT_ROWS entries.
    const int n = std::min(side->bolt_rows, (int)JOINT_MAX_BOLT_ROWS);
    int y = f.y_ref - RP(f, side->h_p_o) + RP(f, side->e_o);
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            y += RP(f, side->p[i - 2]);
        if (t_bp > 0)
            Draw_Pixel_Box(x_i, y - Round_To_Pixel(0.5 * f.s * side->packing_plate.l), x_n,
                           y + Round_To_Pixel(0.5 * f.s * side->packing_plate.l),
                           Screen_Colours.light_grey, 1, Screen_Colours.grey);
        if (f.dir > 0)
            Draw_Pixel_Bolt_Elevation(x_h, y, x_n, y, r, e, k, m, w1, w2, wh, 0,
                                      Screen_Colours.faint_green, 1, Screen_Colours.black);
        else
            Draw_Pixel_Bolt_Elevation(x_n, y, x_h, y, r, e, k, m, w1, w2, wh, 2,
                                      Screen_Colours.faint_green, 1, Screen_Colours.black);
        if (i <= 9) {
            char text[4];
            snprintf(text, sizeof text, "%d", i);
            Draw_Pixel_Label(x_h + f.dir * 2 * k, y, text, f.dir > 0 ? 0 : 1, Screen_Colours.green,
                             0);
        }
    }
}

// A packing box beside a flange from x over the plate's half length less the half gap.
void Packing_Box(const Side_Frame &f, int x, int dir, double l, double gap, int y, int h) {
    const int x_end = x + dir * (Round_To_Pixel(0.5 * f.s * l) - Round_To_Pixel(0.5 * f.s * gap));
    Draw_Pixel_Box(std::min(x, x_end), y, std::max(x, x_end), y + h, Screen_Colours.light_grey, 1,
                   Screen_Colours.grey);
}

// One beam of a cover-plate splice: the second right of the joint axis (dir +1) with the
// positive packings, the first left of it (dir -1) with the negative ones. Leaves its body's
// corners in points 0 to 3.
void Draw_Cover_Splice_Beam(const Side_Frame &f, const Cover_Splice &c, int dir) {
    const int second = dir > 0;
    const Profile_Record *b = second ? c.b2 : c.b1;
    const int x_b = f.x_ref + dir * Round_To_Pixel(0.5 * f.s * c.gap);
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    int top;
    if (second)
        top = c.t_o <= 0.001 ? f.y_ref + RP(f, c.z_0)
                             : f.y_ref + RP(f, c.t_o) + (c.f_o > 0.001 ? RP(f, c.f_o) : 0);
    else
        top = f.y_ref + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.n_o) : 0);
    px[0] = x_b, py[0] = top;
    px[1] = x_b, py[1] = top + RP(f, b->h);
    px[2] = x_b + dir * RP(f, f.L), py[2] = py[1];
    px[3] = px[2], py[3] = py[0];
    pxFgc(Screen_Colours.pale_blue);
    pxFill(4, px, py);
    // Packings: the second beam takes the positive ones, the first the negative ones.
    const double p_o = second ? c.f_o : c.n_o, p_oi = second ? c.f_oi : c.n_oi;
    const double p_u = second ? c.f_u : c.n_u, p_ui = second ? c.f_ui : c.n_ui;
    const double l_o = c.top->outer_plate.l, l_u = c.bottom->outer_plate.l;
    if (c.t_o > 0.001 && p_o > 0.001)
        Packing_Box(f, x_b, dir, l_o, c.gap, f.y_ref + RP(f, c.t_o), RP(f, p_o));
    if (c.t_oi > 0.001 && p_oi > 0.001)
        Packing_Box(f, x_b, dir, l_o, c.gap, py[0] + RP(f, b->t_fo), RP(f, p_oi));
    if (c.t_u > 0.001 && p_u > 0.001)
        Packing_Box(f, x_b, dir, l_u, c.gap, py[1], RP(f, p_u));
    if (c.t_ui > 0.001 && p_ui > 0.001)
        Packing_Box(f, x_b, dir, l_u, c.gap, py[1] - RP(f, b->t_fu) - RP(f, p_ui), RP(f, p_ui));
    if (Is_Profile_Type_In_Group(4, b->type)) {
        if (b->t_fo > 0.001) {
            Set_Point(4, px[0], py[0]);
            Set_Point(5, px[0], py[0] + RP(f, b->t_fo));
            Set_Point(6, px[3], py[3] + RP(f, b->t_fo));
            Set_Point(7, px[3], py[3]);
            Preview_Quad(4, Screen_Colours.light_blue, 1 | 2);
        }
        if (b->t_fu > 0.001) {
            Set_Point(4, px[1], py[1]);
            Set_Point(5, px[2], py[2]);
            Set_Point(6, px[2], py[2] - RP(f, b->t_fu));
            Set_Point(7, px[1], py[1] - RP(f, b->t_fu));
            Preview_Quad(4, Screen_Colours.light_blue, 4 | 8);
        }
    }
    pxFgc(Screen_Colours.black);
    pxTkLn(px[1], py[1], px[2], py[2], 1);
    pxTkLn(px[0], py[0], px[3], py[3], 1);
    if (c.gap > 0.001)
        pxTkLn(px[0], py[0], px[1], py[1], 1);
}

// The flange bolts of one group, vertical through plates and flange from y_top to y_bot,
// columns from x stepping dx.
void Cover_Flange_Bolts(const Side_Frame &f, const Splice_Bolt_Group *group, int x, int dx,
                        int y_top, int y_bot) {
    const Fastener *b = &group->fastener;
    const int r = Round_To_Pixel(0.5 * f.s * b->d), e = Round_To_Pixel(0.5 * f.s * b->d_e);
    const int wh = Round_To_Pixel(0.5 * f.s * b->d_p);
    const int k = RP(f, b->t_k), m = RP(f, b->t_m), w2 = RP(f, b->t_p);
    const int w1 = b->washers == 2 ? w2 : 0;
    for (int j = 0; j < group->row_count; ++j, x += dx)
        Draw_Pixel_Bolt_Elevation(x, y_top, x, y_bot, r, e, k, m, w1, w2, wh, 1,
                                  Screen_Colours.faint_green, 1, Screen_Colours.black);
}

// The web plate's bolts end-on: columns from x stepping dx, rows from y downward.
void Cover_Web_Bolts(const Side_Frame &f, const Splice_Bolt_Group *group, int x, int dx, int y) {
    const Fastener *b = &group->fastener;
    const int r = Round_To_Pixel(0.5 * f.s * b->d), e = Round_To_Pixel(0.5 * f.s * b->d_e);
    const int wh = Round_To_Pixel(0.5 * f.s * b->d_p);
    for (int j = 0; j < group->row_count; ++j, x += dx) {
        int yy = y;
        for (int i = 0; i < group->bolts_per_row; ++i, yy += RP(f, group->p2))
            Draw_Pixel_Bolt_End_View(x, yy, r, e, wh, Screen_Colours.faint_green,
                                     Screen_Colours.black);
    }
}

// A cover-plate splice in elevation: both beams, the plates at the flanges edge-on and the web
// plate face-on, the contact pieces in the gap, and the bolts.
void Draw_Preview_Cover_Splice(const Joint_Geometry *g, const Side_Frame &f) {
    const Cover_Splice c = Cover_Splice_Of(g);
    Draw_Cover_Splice_Beam(f, c, 1);
    Draw_Cover_Splice_Beam(f, c, -1);
    const int lavender = Screen_Colours.lavender, black = Screen_Colours.black;
    auto plate = [&](double l, int y, int h) {
        const int half = Round_To_Pixel(0.5 * f.s * l);
        Draw_Pixel_Box(f.x_ref - half, y, f.x_ref + half, y + h, lavender, 1, black);
    };
    const int y_2 = f.y_ref + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.f_o) : RP(f, c.z_0));
    // The web plate and its bolts end-on.
    if (c.web->has_outer_plate && c.web->outer_plate.t > 0.001) {
        const double l = c.web->outer_plate.l, b = c.web->outer_plate.b;
        const int y_w = y_2 + RP(f, c.z_w), half_b = Round_To_Pixel(0.5 * f.s * b);
        plate(l, y_w - half_b, 2 * half_b);
        const int half_l = Round_To_Pixel(0.5 * f.s * l);
        const Splice_Bolt_Group *right = &c.web->right_bolts, *left = &c.web->left_bolts;
        Cover_Web_Bolts(f, right, f.x_ref + half_l - RP(f, right->e1), -RP(f, right->p1),
                        y_w - half_b + RP(f, right->e2));
        Cover_Web_Bolts(f, left, f.x_ref - half_l + RP(f, left->e1), RP(f, left->p1),
                        y_w - half_b + RP(f, left->e2));
    }
    // The top flange's plates, or the contact piece in the gap.
    const double l_o = c.top->outer_plate.l, l_u = c.bottom->outer_plate.l;
    const int contact = g->contact_compression && c.gap > 0.1;
    const int half_gap = Round_To_Pixel(0.5 * f.s * c.gap);
    if (c.t_o > 0.001) {
        plate(l_o, f.y_ref, RP(f, c.t_o));
        if (c.t_oi > 0.001)
            plate(l_o, f.y_ref + RP(f, c.t_o) + RP(f, c.f_o) + RP(f, c.b2->t_fo) + RP(f, c.f_oi),
                  RP(f, c.t_oi));
    } else if (contact) {
        Draw_Pixel_Box(f.x_ref - half_gap, f.y_ref, f.x_ref + half_gap,
                       f.y_ref + RP(f, std::max(c.z_0 + c.b2->t_fo, c.b1->t_fo)), lavender, 1,
                       black);
    }
    const int y_b = y_2 + RP(f, c.b2->h);
    if (c.t_u > 0.001) {
        plate(l_u, y_b + RP(f, c.f_u), RP(f, c.t_u));
        if (c.t_ui > 0.001)
            plate(l_u, y_b - RP(f, c.b2->t_fu) - RP(f, c.f_ui) - RP(f, c.t_ui), RP(f, c.t_ui));
    } else if (contact) {
        // From the higher of the two bottom flanges' inner faces to the lower bottom edge.
        const double h_1 = c.b1->h + c.n_o, h_2 = c.b2->h + c.f_o;
        const int y_lo = f.y_ref + RP(f, c.t_o) + RP(f, std::max(h_1, h_2));
        const int y_hi =
            f.y_ref + RP(f, c.t_o) + RP(f, std::min(h_1 - c.b1->t_fu, h_2 - c.b2->t_fu));
        Draw_Pixel_Box(f.x_ref - half_gap, y_hi, f.x_ref + half_gap, y_lo, lavender, 1, black);
    }
    // The flange bolts, each group through its own beam's flange.
    if (c.t_o > 0.001) {
        const int half = Round_To_Pixel(0.5 * f.s * l_o);
        const Splice_Bolt_Group *right = &c.top->right_bolts, *left = &c.top->left_bolts;
        Cover_Flange_Bolts(f, right, f.x_ref + half - RP(f, right->e1), -RP(f, right->p1), f.y_ref,
                           f.y_ref + RP(f, c.t_o) + RP(f, c.f_o) + RP(f, c.b2->t_fo) +
                               RP(f, c.f_oi) + RP(f, c.t_oi));
        Cover_Flange_Bolts(f, left, f.x_ref - half + RP(f, left->e1), RP(f, left->p1), f.y_ref,
                           f.y_ref + RP(f, c.t_o) + RP(f, c.n_o) + RP(f, c.b1->t_fo) +
                               RP(f, c.n_oi) + RP(f, c.t_oi));
    }
    if (c.t_u > 0.001) {
        const int half = Round_To_Pixel(0.5 * f.s * l_u);
        const int y_end = y_b + RP(f, c.f_u) + RP(f, c.t_u);
        const Splice_Bolt_Group *right = &c.bottom->right_bolts, *left = &c.bottom->left_bolts;
        Cover_Flange_Bolts(f, right, f.x_ref + half - RP(f, right->e1), -RP(f, right->p1),
                           y_b - RP(f, c.b2->t_fu) - RP(f, c.f_ui) - RP(f, c.t_ui), y_end);
        Cover_Flange_Bolts(f, left, f.x_ref - half + RP(f, left->e1), RP(f, left->p1),
                           y_b + RP(f, c.f_u) - RP(f, c.n_u) - RP(f, c.b1->t_fu) - RP(f, c.n_ui) -
                               RP(f, c.t_ui),
                           y_end);
    }
}

// A welded splice: the intermediate plate between the beam ends with fillet welds at both its
// faces, or, without it, the butt-weld symbols at the joint axis (half size for weld form 1;
// form 0 leaves out the flanges' inner faces).
void Draw_Preview_Welded_Splice(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *cut = Section(side);
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double th_u = h.haunch ? h.a_v : h.a_b;
    const int y_D = f.y_ref + RP(f, Section_Depth(side));
    const double t_zw = g->intermediate_plate.t;
    if (t_zw > 0.1) {
        const int half = Round_To_Pixel(0.5 * f.s * t_zw);
        const int y_u = f.y_ref - RP(f, g->h_zw_o);
        Set_Point(4, f.x_ref - half, y_u);
        Set_Point(5, f.x_ref + half, y_u);
        Set_Point(6, f.x_ref + half, y_u + RP(f, g->intermediate_plate.l));
        Set_Point(7, f.x_ref - half, y_u + RP(f, g->intermediate_plate.l));
        Preview_Quad(4, Screen_Colours.lavender, 15);
        for (int dir : {1, -1}) {
            const int x = f.x_ref + dir * half;
            Preview_Weld(x, f.y_ref, RP(f, a_o / cos((M_PI / 2 - h.a_b) / 2)), h.a_b,
                         M_PI / 2 - h.a_b, dir);
            Preview_Weld(x, f.y_ref + RP(f, cut->t_fo), RP(f, a_o / cos((M_PI / 2 + h.a_b) / 2)),
                         3 * M_PI / 2, M_PI / 2 + h.a_b, dir);
            Preview_Weld(x, y_D, RP(f, a_u / cos((M_PI / 2 + th_u) / 2)), 3 * M_PI / 2,
                         M_PI / 2 + th_u, dir);
            Preview_Weld(x, y_D - RP(f, cut->t_fu), RP(f, a_u / cos((M_PI / 2 - th_u) / 2)), th_u,
                         M_PI / 2 - th_u, dir);
        }
        return;
    }
    // A pair of triangles per flange face, one into each beam.
    const int w = side->weld_sides;
    const double size = w == 1 ? 0.5 : 1.0;
    const int leg_o = RP(f, size * a_o), leg_u = RP(f, size * a_u);
    auto pair = [&](int y, int leg, double start, double span) {
        Preview_Weld(f.x_ref, y, leg, start, span, 1);
        Preview_Weld(f.x_ref, y, leg, start, span, -1);
    };
    pair(f.y_ref, leg_o, 3 * M_PI / 2, h.a_b + M_PI / 2);
    if (w != 0)
        pair(f.y_ref + RP(f, cut->t_fo), leg_o, h.a_b, M_PI / 2 - h.a_b);
    pair(y_D, leg_u, th_u, M_PI / 2 - th_u);
    if (w != 0)
        pair(y_D - RP(f, cut->t_fu), leg_u, 3 * M_PI / 2, th_u + M_PI / 2);
}

// A welded beam over the column: the tension plate of a frame corner with its welds, the
// column's flanges (or the haunches' flanges of a corner head) welded to the beam's lower
// edge, and the labels of the column's faces.
void Draw_Preview_Welded_Corner(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Kinds q = Kinds_Of(g);
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double tan_b = tan(a_b), cos_b = cos(a_b);
    const double D = Section_Depth(side), t_fo = Section(side)->t_fo;
    const double h_c = g->column.profile.h;
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    auto weld = [](int x, int y, int leg, double start, double span) {
        Draw_Pixel_Wedge(x, y, leg, start, span, Screen_Colours.grey, 1, Screen_Colours.black);
    };
    auto L_o = [&](double phi) { return RP(f, a_o / cos(phi / 2)); };
    auto L_u = [&](double phi) { return RP(f, a_u / cos(phi / 2)); };
    int tension = 0;
    double t_z = 0;
    if (q.k22) {
        int count = 0;
        double a_z = 0;
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Get_Joint_Side_Plate_A(g, f.k, 0, &count, nullptr, &a_z, nullptr, &plate);
        t_z = count > 0 ? plate.t : 0.0;
        if (t_z > 0.1) {
            int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
            px[0] = f.x_ref - dir * RP(f, h_c) + dir * RP(f, t_z);
            py[0] = f.y_ref + RP(f, t_fo) + RP(f, h_c * tan_b) - RP(f, t_z * tan_b);
            px[1] = px[0] - dir * RP(f, t_z), py[1] = py[0];
            px[2] = px[1], py[2] = py[0] + RP(f, t_z * tan_b) + RP(f, D - t_fo);
            px[3] = px[0], py[3] = py[0] + RP(f, D - t_fo);
            Preview_Quad(4, Screen_Colours.light_blue, 15);
            if (a_z > 0.1) {
                tension = 1;
                const int x = px[0], y = py[0];
                weld(x, y, RP(f, Sqrt2 * a_z), dir > 0 ? M_PI / 2 : 0.0, M_PI / 2);
                weld(x, y, RP(f, a_z / cos((a_b + M_PI / 2) / 2)),
                     dir > 0 ? 3 * M_PI / 2 : M_PI - a_b, a_b + M_PI / 2);
            }
        }
    }
    const double t_far = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    const double t_near = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    const double a_v = side->member.alpha_v * M_PI / 180, t_fv = side->member.t_f_v;
    const double L_v = side->member.L_v;
    const int haunch = q.k32 && side->member.haunched && sin(a_v) != 0;
    int x0 = f.x_ref - dir * RP(f, h_c), y0 = f.y_ref + RP(f, D) + RP(f, h_c * tan_b);
    int x1 = f.x_ref, y1 = f.y_ref + RP(f, D);
    if (tension) {
        const double t = std::min(t_far, t_z / cos_b);
        if (t_far + 0.001 <= t_z / cos_b)
            weld(x0, y0, RP(f, t), dir > 0 ? 3 * M_PI / 2 : M_PI - a_b, a_b + M_PI / 2);
        else
            weld(x0, y0, RP(f, t), dir > 0 ? a_b : M_PI / 2, M_PI / 2 - a_b);
    } else if (q.k32 && !haunch) {
        weld(x0, y0, L_o(M_PI / 2 - a_b), a_b + M_PI, M_PI / 2 - a_b);
        weld(x0 + dir * RP(f, t_far), y0 - RP(f, t_far * tan_b), L_o(a_b + M_PI / 2), 3 * M_PI / 2,
             dir * (a_b + M_PI / 2));
    } else if (haunch) {
        x0 -= RP(f, L_v);
        weld(x0, y0, L_o(a_v), 0, -a_v);
        x0 += RP(f, t_fv / sin(a_v));
        weld(x0, y0, L_o(a_v), 0, -a_v);
    }
    if (haunch) {
        x1 += RP(f, L_v);
        weld(x1, y1, L_u(a_v), M_PI, a_v);
    } else {
        weld(x1, y1, L_u(a_b + M_PI / 2), 3 * M_PI / 2, dir * (a_b + M_PI / 2));
    }
    Draw_Pixel_Label(x0 + 2, y0 + 8, dir > 0 ? "links" : "rechts", 0, Screen_Colours.blue, 1);
    Draw_Pixel_Label(x1 + 2, y1 + 8, dir > 0 ? "rechts" : "links", 0, Screen_Colours.blue, 1);
    if (haunch) {
        x1 -= RP(f, t_fv / sin(a_v));
        weld(x1, y1, L_u(a_v), M_PI, a_v);
    } else {
        x1 -= dir * RP(f, t_near);
        y1 += RP(f, t_near * tan_b);
        weld(x1, y1, L_u(a_b - M_PI / 2), 3 * M_PI / 2, dir * (a_b - M_PI / 2));
    }
}

// The flange angles of a side, true sections on the beam's top flange and under its bottom
// flange, with the bolts through their legs into the column flange and the beam flanges, and
// the backing plates behind the column flange; a left-hand side mirrored.
void Draw_Preview_Flange_Angles(Joint_Geometry *g, const Side_Frame &f) {
    Beam_Side_Data *side = &g->side[f.k];
    Profile_Record *angle = &side->cleat_angle;
    const Profile_Record *cut = Section(side);
    const double D = Section_Depth(side);
    const double l_1 = angle->h, l_2 = angle->b_fo, t_1 = angle->t_w, t_2 = angle->t_fo;
    const Fastener *b = &side->fastener;
    const double hs = f.s / 2;
    const int r = Round_To_Pixel(hs * b->d), e = Round_To_Pixel(hs * b->d_e);
    const int k = RP(f, b->t_k), m = RP(f, b->t_m), wh = Round_To_Pixel(hs * b->d_p);
    const int w2 = RP(f, b->t_p), w1 = b->washers == 2 ? w2 : 0;
    const double t_cf = g->kind != JOINT_KIND_BEAM_SPLICE
                            ? (f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo)
                            : 0.0;
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int x_i = f.x_ref - f.dir * RP(f, t_cf);
    const int x_n = x_i - f.dir * RP(f, t_bp);
    const int x_h = f.x_ref + f.dir * RP(f, t_2);
    const int green = Screen_Colours.faint_green, black = Screen_Colours.black;
    const int y_D = f.y_ref + RP(f, D);
    for (int lower = 0; lower <= 1; ++lower) {
        Profile_Picture rq;
        Init_Profile_Picture(&rq);
        rq.left = f.x_ref;
        rq.top = lower ? y_D : f.y_ref;
        rq.scale = f.s;
        rq.fill_colour = Screen_Colours.lavender;
        rq.line_thickness = 1;
        rq.line_colour = black;
        rq.mirror_horizontally = f.dir < 0;
        rq.mirror_vertically = lower;
        rq.profile = angle;
        Draw_Profile_Picture(&rq, 0);
        // The bolt through the vertical leg, e_1 from the leg's end.
        const int y_a =
            lower ? y_D + RP(f, l_2) - RP(f, side->e_o) : f.y_ref - RP(f, l_2) + RP(f, side->e_o);
        if (t_bp > 0.1) {
            const int half = Round_To_Pixel(0.5 * f.s * side->packing_plate.l);
            Draw_Pixel_Box(x_i, y_a - half, x_n, y_a + half, Screen_Colours.light_grey, 1,
                           Screen_Colours.grey);
        }
        if (f.dir > 0)
            Draw_Pixel_Bolt_Elevation(x_h, y_a, x_n, y_a, r, e, k, m, w1, w2, wh, 0, green, 1,
                                      black);
        else
            Draw_Pixel_Bolt_Elevation(x_n, y_a, x_h, y_a, r, e, k, m, w1, w2, wh, 2, green, 1,
                                      black);
        // The bolts through the horizontal leg and the beam flange, counted from the leg's tip;
        // under the beam the nut sits on the flange.
        for (int j = 0; j < side->cleat_rows; ++j) {
            const int x = f.x_ref + f.dir * (RP(f, l_1) - RP(f, side->e_t) - j * RP(f, side->p_t));
            if (lower)
                Draw_Pixel_Bolt_Elevation(x, y_D - RP(f, cut->t_fu), x, y_D + RP(f, t_1), r, e, m,
                                          k, w2, w1, wh, 1, green, 1, black);
            else
                Draw_Pixel_Bolt_Elevation(x, f.y_ref - RP(f, t_1), x, f.y_ref + RP(f, cut->t_fo), r,
                                          e, k, m, w1, w2, wh, 1, green, 1, black);
        }
    }
}

// The first beam's top edge below y_ref in a cover-plate splice: under the top plate and its
// negative packing; 0 for other joints.
int Cover_Offset(const Joint_Geometry *g, const Side_Frame &f) {
    if (!Is_Cover_Plate_Splice(g) || f.k != 0)
        return 0;
    const Cover_Splice c = Cover_Splice_Of(g);
    return c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.n_o) : 0;
}

// The slope of the beam's axis at the face: a haunch on one side lowers the axis there, which
// then rises at the mean of the two slopes to the beam's own axis; else the beam's slope.
double Haunch_Axis_Slope(const Beam_Side_Data *side, const Side_Shape &h, double z_b) {
    const double drop = z_b - side->member.profile.z_s / h.cos_b;
    const double m = tan((h.a_b + h.a_v) / 2);
    if (h.haunch && !h.both && drop > 0.001 && m - h.tan_b > 0.001)
        return m;
    return h.tan_b;
}

// The column's axis in the side's frame.
int Column_Axis_X(const Joint_Geometry *g, const Side_Frame &f) {
    const double h_c = g->column.profile.h, z_c = g->column.profile.z_s;
    return f.k == 0 ? f.x_ref - RP(f, h_c - z_c) : f.x_ref + RP(f, z_c);
}

// Where the axis through (x, y) at a slope (rising away from the column) meets the column's
// axis x_cs; non-zero when the two do not meet.
int Haunch_Axis_At_Column(const Side_Frame &f, int x, int y, double slope, int x_cs, int *xi,
                          int *yi) {
    double ix = 0, iy = 0;
    if (Intersect_Lines(x, y, x + f.dir * 100.0, y - 100.0 * slope, x_cs, 0.0, x_cs, 100.0, &ix,
                        &iy) != 0 ||
        !std::isfinite(ix) || !std::isfinite(iy))
        return 1;
    *xi = Round_To_Pixel(ix);
    *yi = Round_To_Pixel(iy);
    return 0;
}

// The column's and the beam's axes of a side (horizontal beam, no haunch): heavy dashed
// lines; the column's only once for a two-sided joint drawn whole.
void Draw_Preview_System_Lines(const Joint_Geometry *g, const Side_Frame &f, int y2) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double h_c = g->column.profile.h, z_c = g->column.profile.z_s;
    pxFgc(Screen_Colours.black);
    if (column && (f.k == 0 || Preview_Side_Selection != 2)) {
        const int x_cs = f.k == 0 ? f.x_ref - RP(f, h_c - z_c) : f.x_ref + RP(f, z_c);
        int y_cs = f.y_ref - RP(f, f.T);
        if (side->e_1_column > 0.1) {
            y_cs = f.y_ref - RP(f, side->e_1_column);
            if (side->connection_type != CONNECTION_WELDED)
                y_cs += RP(f, side->e_o) - RP(f, Plate_Above_Beam(side));
        }
        pxSLn(5);
        pxTkLn(x_cs, y_cs, x_cs, y2 - 10, 2);
        pxSLn(0);
    }
    const double t_e = !column && side->thermal_layer ? side->layer_plate.t : 0.0;
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double k = h.tan_b, z_b = Get_Joint_Side_Length(side, 0);
    const int t_p = end_plate ? RP(f, side->end_plate.t) : 0;
    // On the plate's inner face, then its outer face (the angles' or the gap's set-off).
    const int x0 = f.x_ref + f.dir * Round_To_Pixel(f.s / 2 * t_e);
    const int y0 =
        f.y_ref + RP(f, z_b) + (end_plate ? RP(f, side->end_plate.t * k) : 0) + Cover_Offset(g, f);
    int x1 = x0, y1 = y0;
    if (end_plate)
        x1 += f.dir * t_p, y1 -= RP(f, side->end_plate.t * k);
    else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        x1 += f.dir * RP(f, side->g_a);
    else if (Is_Cover_Plate_Splice(g))
        x1 += f.dir * Round_To_Pixel(f.s / 2 * g->delta_s);
    int x3 = x0, y3 = y0;
    if (column) {
        const double c = f.k == 0 ? h_c - z_c : z_c;
        x3 = x0 - f.dir * RP(f, c);
        y3 = y0 + RP(f, c * k);
    }
    // A haunch on one side lowers the axis at the face; it slopes up to the beam's own axis
    // (the mean of the two slopes) and runs on along the beam from there.
    // A frame corner's haunch: from its flange's centre line at the column's face, along it.
    const int inclined_joint = Kinds_Of(g).k22 && column && h.haunch && !h.both;
    double depth = z_b, slope = Haunch_Axis_Slope(side, h, z_b);
    if (inclined_joint) {
        const Haunch_Line l = Corner_Haunch_Line(side, h);
        depth = l.depth, slope = l.slope;
        x1 = f.x_ref, y1 = f.y_ref + RP(f, depth) + Cover_Offset(g, f);
    }
    double run = f.L;
    if (slope != k)
        run = std::min((depth - side->member.profile.z_s / h.cos_b) / (slope - k), f.L);
    const int x2 = x1 + f.dir * RP(f, run), y2_ = y1 - RP(f, run * slope);
    if (slope != k && run > 0) {
        // The beam's own axis over the haunch, thin and grey, up to the break where the
        // lowered system line meets it: the haunch's side of that break.
        pxFgc(Screen_Colours.grey_180);
        pxTkLn(x1, y2_ + RP(f, run * k), x2, y2_, 1);
        pxFgc(Screen_Colours.black);
    }
    pxSLn(5);
    int xi, yi;
    if (inclined_joint &&
        Haunch_Axis_At_Column(f, x1, y1, slope, Column_Axis_X(g, f), &xi, &yi) == 0) {
        // A frame corner's haunched beam meets the column in an inclined joint: the haunch
        // flange's line runs on to the column's axis.
        pxTkLn(x1, y1, x2, y2_, 2);
        pxTkLn(xi, yi, x1, y1, 2);
    } else {
        pxTkLn(x3, y3, x2, y2_, 2);
    }
    if (run < f.L) {
        const int x4 = x2 + f.dir * RP(f, f.L - run), y4 = y2_ - RP(f, (f.L - run) * k);
        if (std::abs(x4 - x2) + std::abs(y4 - y2_) > 0)
            pxTkLn(x2, y2_, x4, y4, 2);
    }
    pxSLn(0);
}

const unsigned char Disc_Rows[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

void Disc(int x, int y, int colour) {
    pxFgc(colour);
    pxMask(x - 2, y - 2, x + 2, y + 2, Disc_Rows, 1);
}

// The points where the internal forces are taken: blue where the beam's axis meets the
// connection face, red at the joint's system point on the column's axis.
void Draw_Preview_System_Points(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double h_c = g->column.profile.h, z_c = g->column.profile.z_s;
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double k = h.tan_b;
    int y_b = f.y_ref + RP(f, Get_Joint_Side_Length(side, 0));
    if (h.haunch && h.both)
        y_b += RP(f, h.h_v);
    y_b += Cover_Offset(g, f);
    // The beam's axis at the plate's outer face; in a splice on the contact face.
    int dy = 0;
    if (end_plate)
        dy = RP(f, side->end_plate.t * k);
    else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        dy = RP(f, side->g_a * k);
    const Kinds q = Kinds_Of(g);
    // A frame corner's haunch carries the beam's force at the face: both discs lie on the
    // haunch flange's centre line (its haunch hangs under the end plate below the beam).
    const int haunch_corner = q.k22 && column && h.haunch && !h.both;
    const Haunch_Line l = Corner_Haunch_Line(side, h);
    const int y_v = f.y_ref + RP(f, l.depth) + Cover_Offset(g, f);
    if (haunch_corner)
        Disc(f.x_ref, y_v, Screen_Colours.blue);
    else
        Disc(f.x_ref, y_b + (column && !q.k23 ? dy : 0), Screen_Colours.blue);
    if ((g->kind == JOINT_KIND_BEAM_TO_COLUMN && Joint_Library_Mode == 0) || q.k31) {
        const Column_Data *c = &g->column;
        const int x = f.k == 0 ? f.x_ref - RP(f, h_c) + RP(f, z_c) : f.x_ref + RP(f, z_c);
        const double shift = f.k == 1 && g->sides == 2 ? g->side_offset : 0.0;
        Disc(x, f.y_ref + RP(f, c->stiffener_level + c->d_st - shift), Screen_Colours.blue);
        if (!q.k31)
            Disc(x, f.y_ref + RP(f, c->stiffener_level - shift), Screen_Colours.blue);
    }
    // The joint's system point: the beam's axis continued to the column's (a plate under the
    // beam or at a diagonal cut does not move it).
    int x = f.x_ref, y = y_b + (end_plate && !q.k22 && !q.k23 && !q.k32 ? dy : 0);
    if (q.k32 && side->member.haunched) {
        // The haunch flange's line at the column's far face, where the second haunch hangs
        // (under the plate when it reaches over that face).
        const double v = end_plate && side->h_p_o > 0.1 ? side->end_plate.t : 0.0;
        const double d = Calc_Side_Height_At_Joint(side, v);
        Disc(f.x_ref - f.dir * RP(f, h_c), f.y_ref + RP(f, d) + RP(f, h_c * k),
             Screen_Colours.blue);
    }
    int xi, yi;
    if (haunch_corner &&
        Haunch_Axis_At_Column(f, f.x_ref, y_v, l.slope, Column_Axis_X(g, f), &xi, &yi) == 0) {
        // The haunch flange's line continued to the column's axis.
        Disc(xi, yi, Screen_Colours.red);
        return;
    }
    if (column) {
        const double c = f.k == 0 ? h_c - z_c : z_c;
        x -= f.dir * RP(f, c);
        y += RP(f, c * k);
    }
    Disc(x, y, Screen_Colours.red);
}

// Horizontal dimension mark on line r from x over pixels v in direction dir, with extension
// lines 10 pixels either side of the line.
void Horizontal_Mark(int x, int r, int v, int dir, const char *label) {
    pxFgc(Screen_Colours.black);
    pxTkLn(x, r - 10, x, r + 10, 1);
    pxTkLn(x + dir * v, r - 10, x + dir * v, r + 10, 1);
    Draw_Marked_Distance(x, r, x + dir * v, r, label, 0);
}

// Vertical dimension mark at column c from y over pixels v with its two ticks; the end of a
// chain's mark, where the next one starts.
int Vertical_Mark(int c, int y, int v, const char *label) {
    pxFgc(Screen_Colours.black);
    pxTkLn(c - 10, y, c + 10, y, 1);
    pxTkLn(c - 10, y + v, c + 10, y + v, 1);
    Draw_Marked_Distance(c, y, c, y + v, label, 1);
    return y + v;
}

// A short line of 20 pixels from (x, y) away from the column with a two-byte angle label
// beyond it, dy above (negative) or below its end.
void Angle_Mark(int x, int y, int dir, const char *label, int dy) {
    pxTkLn(x, y, x + 20 * dir, y, 1);
    pxText(x + 22 * dir, y + dy, label, 2);
}

// The beam's inclination at x: under the top flange when it rises, at the top edge else.
void Inclination_Mark(const Beam_Side_Data *side, const Side_Frame &f, int x) {
    const double a_b = side->member.alpha_b;
    if (!side->member.inclined || std::fabs(a_b) <= 0.1)
        return;
    const int rises = a_b > 0.1;
    const int y = rises ? f.y_ref + RP(f, Section(side)->t_fo) : f.y_ref;
    Angle_Mark(x, y, f.dir,
               "\xBA"
               "b",
               rises ? -2 : 2);
}

// The marks of a flange-angle side: the bolt row in the vertical leg from the column's end and
// from the leg's end, the beam's set-off, the bolts along the horizontal leg and the legs' names.
void Flange_Angle_Marks(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *angle = &side->cleat_angle;
    const double l_1 = angle->h, l_2 = angle->b_fo, t_1 = angle->t_w, t_2 = angle->t_fo;
    const int y_top = f.y_ref - RP(f, l_2), y_row = y_top + RP(f, side->e_o);
    int c = f.x_ref + f.dir * (RP(f, t_2) + RP(f, side->fastener.t_k) + 40);
    pxSLn(0);
    pxFgc(Screen_Colours.black);
    if (g->kind != JOINT_KIND_BEAM_SPLICE && side->e_1_column > 0.1) {
        Vertical_Mark(c, y_row - RP(f, side->e_1_column), RP(f, side->e_1_column), "e'1");
        c += 30 * f.dir;
    }
    Vertical_Mark(c, y_top, RP(f, side->e_o), "eo");
    // Below the lower angle: the set-off of the beam end, and above it the bolts of the
    // horizontal leg counted back from the leg's tip.
    const int r = f.y_ref + RP(f, Section_Depth(side)) + RP(f, l_2) + 20;
    Horizontal_Mark(f.x_ref, r, RP(f, side->g_a), f.dir, "");
    pxText(f.x_ref + f.dir * (RP(f, side->g_a) + 5), r - 2, "ga", 2);
    if (side->cleat_rows >= 1) {
        const int tip = f.x_ref + f.dir * RP(f, l_1);
        Horizontal_Mark(tip, r - 20, RP(f, side->e_t), -f.dir, "et");
        if (side->cleat_rows >= 2)
            Horizontal_Mark(tip - f.dir * RP(f, side->e_t), r - 20, RP(f, side->p_t), -f.dir, "pt");
    }
    // The legs' names at the upper angle: the vertical leg's middle, the horizontal leg's.
    const int vx = f.x_ref + f.dir * Round_To_Pixel(f.s / 2 * t_2),
              vy = f.y_ref - Round_To_Pixel(f.s / 2 * l_2);
    pxFgc(Screen_Colours.black);
    pxTkLn(vx, vy, vx + 10 * f.dir, vy - 15, 1);
    pxText(vx + 10 * f.dir, vy - 17, "Schenkel 2", 10);
    const int hx = f.x_ref + f.dir * Round_To_Pixel(f.s / 2 * l_1),
              hy = f.y_ref - Round_To_Pixel(f.s / 2 * t_1);
    pxTkLn(hx, hy, hx + 10 * f.dir, hy - 15, 1);
    pxText(hx - 40, hy - 17, "Schenkel 1", 10);
    Inclination_Mark(side, f, f.x_ref + f.dir * RP(f, side->g_a));
}

// The dimension marks of an end-plate side's elevation: column end, beam offset, the bolt-row
// chain, the plate's thickness and the separation layer.
void Draw_Preview_Marks(const Joint_Geometry *g, const Side_Frame &f, const Preview_Model &m,
                        int x1) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const int welded = side->connection_type == CONNECTION_WELDED;
    if (side->connection_type == CONNECTION_FLANGE_CLEATS) {
        Flange_Angle_Marks(g, f);
        return;
    }
    if (side->connection_type != CONNECTION_END_PLATE && !welded)
        return;
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const double t_e = !column && !welded && side->thermal_layer ? side->layer_plate.t : 0.0;
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const int y_T = f.y_ref - RP(f, h_po), y_D = f.y_ref + RP(f, Section_Depth(side));
    const int y_P = y_D + RP(f, h_pu);
    const int half_e = RP(f, t_e / 2);
    const int x_L = f.x_ref + f.dir * half_e;
    const int haunch =
        member->haunched && member->L_v > 0.1 && std::fabs(member->alpha_v - member->alpha_b) > 0.1;
    pxSLn(0);
    pxFgc(Screen_Colours.black);
    if (welded) {
        // Only the haunch's length and angle and the beam's inclination.
        if (haunch) {
            pxTkLn(f.x_ref, y_D + 20, f.x_ref, y_D + 40, 1);
            const int x_v = f.x_ref + f.dir * RP(f, member->L_v);
            pxTkLn(x_v, y_D + 20, x_v, y_D + 40, 1);
            Draw_Marked_Distance(f.x_ref, y_D + 30, x_v, y_D + 30, "Lv", 0);
            Angle_Mark(f.x_ref, y_D, f.dir, "\xBAv", -2);
        }
        Inclination_Mark(side, f, x_L);
        return;
    }
    // The column's free end above the first row.
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && side->e_1_column > 0.1) {
        const double t_cf = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
        const int gap = RP(f, t_cf) + 2 * RP(f, side->fastener.t_m) + 30;
        Vertical_Mark(f.x_ref - f.dir * gap, y_T + RP(f, side->e_o) - RP(f, side->e_1_column),
                      RP(f, side->e_1_column), "e'1");
    }
    // The offset of the two beams' top edges, once, with side 0.
    if (column && g->sides == 2 && Preview_Side_Selection == 2 && f.k == 0 &&
        std::fabs(g->side_offset) > 0.1)
        Vertical_Mark(f.x_ref - RP(f, 0.4 * g->column.profile.h), f.y_ref, RP(f, g->side_offset),
                      "\xA3v");
    // The bolt-row chain; a mirrored connection counts its rows from the bottom.
    const int mirrored = Preview_Mirrored_Flag;
    const int n = std::min(side->bolt_rows, (int)JOINT_MAX_BOLT_ROWS);
    char label[32];
    if (Kinds_Of(g).over_column()) {
        // The plate under the beam: its values in two chains along the picture's lower edge.
        const int y2 = f.bottom + 10;
        const int x_s = f.x_ref - f.dir * (RP(f, g->column.profile.h) + RP(f, h_po));
        Horizontal_Mark(x_s, y2 - 15, RP(f, h_po), f.dir, "hpo");
        Horizontal_Mark(f.x_ref, y2 - 15, RP(f, h_pu), f.dir, "hpu");
        int x = x_s + f.dir * RP(f, side->e_o);
        Horizontal_Mark(x_s, y2 - 35, RP(f, side->e_o), f.dir, "eo");
        for (int k = 1; k < n; ++k) {
            snprintf(label, sizeof label, "p%d-%d", k, k + 1);
            const int v = RP(f, side->p[k - 1]);
            Horizontal_Mark(x, y2 - 35, v, f.dir, label);
            x += f.dir * v;
        }
        // A frame corner's haunch hangs under the end plate: its marks below its lower end.
        const Side_Shape h = Shape_Of(side, Kinds_Of(g));
        if (Kinds_Of(g).k22 && h.haunch && haunch && std::fabs(member->alpha_v) > 0.1) {
            const int y_v = f.y_ref + RP(f, member->profile.h / h.cos_b) +
                            RP(f, side->end_plate.t / h.cos_b) + RP(f, h.h_v);
            Horizontal_Mark(f.x_ref, y_v + 20, RP(f, member->L_v), f.dir, "Lv");
            Angle_Mark(f.x_ref, y_v, f.dir, "\xBAv", -2);
        }
        Inclination_Mark(side, f, f.x_ref + f.dir * (RP(f, side->end_plate.t) + half_e));
        return;
    }
    if (Joint_Library_Mode == 0) {
        const int x_A =
            f.k == 0 ? x1 + 10 + RP(f, m.Wm - m.E[0]) - 70 : x1 + 10 + RP(f, m.E[1]) + 50;
        Vertical_Mark(x_A, y_T, RP(f, h_po), "hpo");
        Vertical_Mark(x_A, y_D, RP(f, h_pu), "hpu");
        int y = Vertical_Mark(x_A + 30 * f.dir, y_T, RP(f, side->e_o), "eo");
        for (int k = 1; k < n; ++k) {
            snprintf(label, sizeof label, "p%d-%d", k, k + 1);
            y = Vertical_Mark(x_A + 30 * f.dir, y, RP(f, side->p[k - 1]), label);
        }
    } else {
        const int x_A =
            f.k == 0 ? x1 + 10 + RP(f, m.Wm - m.E[0]) - 90 : x1 + 10 + RP(f, m.E[1]) + 90;
        // Above 1 the marks whose labels end in n are left out.
        const int with_n = Joint_Library_Mode == 1;
        auto mark = [&](int c, int y, int v, const char *text) {
            const size_t len = strlen(text);
            if (!with_n && len > 0 && text[len - 1] == 'n')
                return y + v;
            return Vertical_Mark(c, y, v, text);
        };
        mark(x_A, y_T, RP(f, h_po), mirrored ? "u1n" : "u1");
        mark(x_A, y_D, RP(f, h_pu), mirrored ? "u1" : "u1n");
        const int c = x_A + 30 * f.dir;
        int y = mark(c, y_T, RP(f, side->e_o), mirrored ? "e1n" : "e1");
        for (int k = 1; k < n; ++k) {
            snprintf(label, sizeof label, "p1,%d", mirrored ? n - k : k);
            y = mark(c, y, RP(f, side->p[k - 1]), label);
        }
        mark(c, y, RP(f, side->e_u), mirrored ? "e1" : "e1n");
        mark(x_A + 60 * f.dir, y_T, RP(f, side->end_plate.l), "hp");
    }
    // The plate's thickness below the plate.
    Horizontal_Mark(x_L, y_P + 20, RP(f, side->end_plate.t), f.dir, "");
    pxText(f.dir > 0 ? x_L - 20 : x_L + 10, y_P + 18, "tp", 2);
    const int x_O = f.x_ref + f.dir * (RP(f, side->end_plate.t) + half_e);
    // The haunch: its length along the plate's lower edge and its angle at the section's.
    if (haunch && std::fabs(member->alpha_v) > 0.1) {
        Horizontal_Mark(x_O, y_P + 20, RP(f, member->L_v), f.dir, "Lv");
        Angle_Mark(x_O, y_D, f.dir, "\xBAv", -2);
    }
    // The separation layer of a splice.
    if (t_e > 0.1) {
        Vertical_Mark(f.x_ref - f.dir * (RP(f, side->end_plate.t) - half_e - 90),
                      y_T + RP(f, side->u_e), RP(f, side->layer_plate.l), "le");
        const int x_t = f.x_ref + half_e, w = RP(f, t_e);
        pxTkLn(x_t, y_P + 20, x_t, y_P + 40, 1);
        pxTkLn(x_t - w, y_P + 20, x_t - w, y_P + 40, 1);
        Draw_Marked_Distance(x_t, y_P + 30, x_t - w, y_P + 30, "", 0);
        pxText(x_t - w - 15, y_P + 28, "te", 2);
    }
    Inclination_Mark(side, f, t_e > 0.1 ? f.x_ref + half_e : x_O);
}

// The flange angles seen along the beam: each angle's vertical leg as a box across the joint,
// the bolts through it end-on, those through the beam flanges from the side, and the marks of
// the bolts' edge distances and the angles' length below the lower angle.
void End_View_Flange_Angles(Joint_Geometry *g, int k, int x_c, int y_t, double s) {
    const Beam_Side_Data *side = &g->side[k];
    const Profile_Record *angle = &side->cleat_angle;
    const Profile_Record *cut = Section(side);
    Side_Frame f{};
    f.s = s;
    auto ph = [&](double v) { return Round_To_Pixel(s / 2 * v); };
    const int left = x_c - ph(side->b_a), right = x_c + ph(side->b_a);
    const int y_D = y_t + RP(f, Section_Depth(side)), l_2 = RP(f, angle->b_fo);
    const int t_1 = RP(f, angle->t_w);
    Draw_Pixel_Box(left, y_t - l_2, right, y_t, Screen_Colours.lavender, 1, Screen_Colours.black);
    Draw_Pixel_Box(left, y_D, right, y_D + l_2, Screen_Colours.lavender, 1, Screen_Colours.black);
    const Fastener *b = &side->fastener;
    const int r = ph(b->d), e = ph(b->d_e), wh = ph(b->d_p);
    const int kh = RP(f, b->t_k), m = RP(f, b->t_m), w2 = RP(f, b->t_p);
    const int w1 = b->washers == 2 ? w2 : 0;
    const int e_2 = RP(f, side->e_2);
    const int green = Screen_Colours.faint_green, black = Screen_Colours.black;
    for (int x : {left + e_2, right - e_2}) {
        Draw_Pixel_Bolt_End_View(x, y_t - l_2 + RP(f, side->e_o), r, e, wh, green, black);
        Draw_Pixel_Bolt_End_View(x, y_D + l_2 - RP(f, side->e_o), r, e, wh, green, black);
        if (side->cleat_rows >= 1) {
            Draw_Pixel_Bolt_Elevation(x, y_t - t_1, x, y_t + RP(f, cut->t_fo), r, e, kh, m, w1, w2,
                                      wh, 1, green, 1, black);
            Draw_Pixel_Bolt_Elevation(x, y_D - RP(f, cut->t_fu), x, y_D + t_1, r, e, m, kh, w2, w1,
                                      wh, 1, green, 1, black);
        }
    }
    const int y_a = y_D + l_2;
    Horizontal_Mark(left, y_a + 20, e_2, 1, "e2");
    Horizontal_Mark(right - e_2, y_a + 20, e_2, 1, "e2");
    Horizontal_Mark(left, y_a + 40, RP(f, side->b_a), 1, "ba");
}

// A cover-plate splice seen along the beams: both sections, the outer plates and the web
// plates with their bolts from the side; below the picture the flange plates in plan with
// their captions, the bottom one only when it differs from the top one.
void End_View_Cover_Splice(Joint_Geometry *g, int x_c, int y_t, double s, int x1, int y2,
                           int x_joint) {
    const Cover_Splice c = Cover_Splice_Of(g);
    Side_Frame f{};
    f.s = s;
    auto ph = [&](double v) { return Round_To_Pixel(s / 2 * v); };
    const int y_1 = y_t + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.n_o) : 0);
    const int y_2 = y_t + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.f_o) : RP(f, c.z_0));
    int colours[2] = {Screen_Colours.pale_blue, Screen_Colours.light_blue};
    const int tops[2] = {y_2, y_1};
    Profile_Record *beams[2] = {&g->side[1].member.profile, &g->side[0].member.profile};
    for (int i = 0; i < 2; ++i) {
        Profile_Picture rq;
        Init_Profile_Picture(&rq);
        rq.left = x_c;
        rq.top = tops[i];
        rq.scale = s;
        rq.fill_colour = colours[i];
        rq.line_thickness = 1;
        rq.line_colour = Screen_Colours.black;
        rq.profile = beams[i];
        Draw_Profile_Picture(&rq, 0);
    }
    const int lavender = Screen_Colours.lavender, black = Screen_Colours.black;
    const int green = Screen_Colours.faint_green;
    auto bolt_sizes = [&](const Splice_Bolt_Group *group, int *r, int *e, int *k, int *m, int *w1,
                          int *w2, int *wh) {
        const Fastener *b = &group->fastener;
        *r = ph(b->d), *e = ph(b->d_e), *wh = ph(b->d_p);
        *k = RP(f, b->t_k), *m = RP(f, b->t_m), *w2 = RP(f, b->t_p);
        *w1 = b->washers == 2 ? *w2 : 0;
    };
    int r, e, k, m, w1, w2, wh;
    // Flange plates and the first beam's bolts through them, across the plate.
    const int y_b = y_2 + RP(f, c.b2->h);
    for (const Splice_Plate_Set *set : {c.top, c.bottom}) {
        const int top = set == c.top;
        const double t = top ? c.t_o : c.t_u;
        if (t <= 0.001)
            continue;
        const int half = ph(set->outer_plate.b);
        const int y_p = top ? y_t : y_b + RP(f, c.f_u);
        Draw_Pixel_Box(x_c - half, y_p, x_c + half, y_p + RP(f, t), lavender, 1, black);
        const Splice_Bolt_Group *group = &set->left_bolts;
        bolt_sizes(group, &r, &e, &k, &m, &w1, &w2, &wh);
        const int y_a = top ? y_t
                            : y_b + RP(f, c.f_u) - RP(f, c.n_u) - RP(f, c.b1->t_fu) -
                                  RP(f, c.n_ui) - RP(f, c.t_ui);
        const int y_z = top ? y_t + RP(f, c.t_o) + RP(f, c.n_o) + RP(f, c.b1->t_fo) +
                                  RP(f, c.n_oi) + RP(f, c.t_oi)
                            : y_b + RP(f, c.f_u) + RP(f, c.t_u);
        for (int i = 0; i < group->bolts_per_row; ++i)
            for (int side : {-1, 1}) {
                const int x = x_c + side * (half - RP(f, group->e2) - i * RP(f, group->p2));
                Draw_Pixel_Bolt_Elevation(x, y_a, x, y_z, r, e, k, m, w1, w2, wh, 1, green, 1,
                                          black);
            }
    }
    // Web plates on both faces of the first beam's web, bolted across it.
    if (c.web->has_outer_plate && c.web->outer_plate.t > 0.001) {
        const int y_w = y_2 + RP(f, c.z_w), half_b = ph(c.web->outer_plate.b);
        const int x_w = ph(c.b1->t_w), t = RP(f, c.web->outer_plate.t);
        Draw_Pixel_Box(x_c - x_w - t, y_w - half_b, x_c - x_w, y_w + half_b, lavender, 1, black);
        Draw_Pixel_Box(x_c + x_w, y_w - half_b, x_c + x_w + t, y_w + half_b, lavender, 1, black);
        const Splice_Bolt_Group *group = &c.web->left_bolts;
        bolt_sizes(group, &r, &e, &k, &m, &w1, &w2, &wh);
        int y = y_w - half_b + RP(f, group->e2);
        for (int i = 0; i < group->bolts_per_row; ++i, y += RP(f, group->p2))
            Draw_Pixel_Bolt_Elevation(x_c + x_w + t, y, x_c - x_w - t, y, r, e, k, m, w1, w2, wh, 0,
                                      green, 1, black);
    }
    // The flange plates in plan below the picture.
    const int same = c.top->has_outer_plate && c.bottom->has_outer_plate &&
                     Compare_Splice_Plate_Set(c.top, c.bottom);
    int cursor = y2 + 10;
    if (c.top->has_outer_plate) {
        Draw_Pixel_Label(x1 + 10, y2 + 20, "Obergurtlasche", 0, black, 1);
        if (same)
            Draw_Pixel_Label(x1 + 90, y2 + 20, "= Untergurtlasche", 0, black, 1);
        cursor = y2 + 30;
        Draw_Cover_Plate_Plan(x_joint, &cursor, c.top, s, c.gap);
        cursor += 10;
    }
    if (c.bottom->has_outer_plate && !same) {
        Draw_Pixel_Label(x1 + 10, cursor + 10, "Untergurtlasche", 0, black, 1);
        int y = cursor + 20;
        Draw_Cover_Plate_Plan(x_joint, &y, c.bottom, s, c.gap);
    }
}

// The triangular ribs at the beam end seen along the beam: the rib, the welds beside it and
// the weld triangles at its foot on the flange.
void End_View_Ribs(const Joint_Geometry *g, const Beam_Side_Data *side, const Side_Frame &f,
                   int x_c, int y_top, int y_bottom) {
    const int half = Round_To_Pixel(f.s / 2 * side->rib_plate.t);
    const double leg_mm = side->a_R * Sqrt2;
    const int leg = RP(f, leg_mm), height = RP(f, side->rib_plate.l);
    for (int lower = g->kind == JOINT_KIND_BEAM_TO_COLUMN ? 0 : 1; lower <= 1; ++lower) {
        const double a = lower ? side->bottom_weld.a : side->top_weld.a;
        const int snipe = RP(f, side->c_R < 0.1 ? 1.5 * Sqrt2 * a : side->c_R);
        const int y = lower ? y_bottom : y_top, v = lower ? 1 : -1;
        Draw_Pixel_Quadrant_Wedge(x_c - half, y, leg, lower ? 2 : 1, Screen_Colours.grey, 1,
                                  Screen_Colours.black);
        Draw_Pixel_Quadrant_Wedge(x_c + half, y, leg, lower ? 3 : 0, Screen_Colours.grey, 1,
                                  Screen_Colours.black);
        Draw_Pixel_Box(x_c - half - leg, y + v * snipe, x_c - half, y + v * height,
                       Screen_Colours.lavender, 1, Screen_Colours.grey);
        Draw_Pixel_Box(x_c + half, y + v * snipe, x_c + half + leg, y + v * height,
                       Screen_Colours.lavender, 1, Screen_Colours.grey);
        Draw_Pixel_Box(x_c - half, y, x_c + half, y + v * height, Screen_Colours.light_grey, 1,
                       Screen_Colours.black);
    }
}

// The view onto a side's connection face beside its elevation: column flange, end plate,
// bolts end-on, flange and web seams, the beam's section and the bolt pattern's marks.
void Draw_Preview_End_View(Joint_Geometry *g, int k, const Preview_Model &m, double s, int x1,
                           int y1, int y2) {
    Beam_Side_Data *side = &g->side[k];
    Side_Frame f{};
    f.s = s;
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const int welded = side->connection_type == CONNECTION_WELDED;
    auto ph = [&](double v) { return Round_To_Pixel(s / 2 * v); };
    const int x_c =
        k == 0 ? x1 + 10 + RP(f, m.Wm - m.E[0]) + ph(m.E[0]) : x1 + 10 + RP(f, m.E[1]) - ph(m.E[1]);
    const int y_t = y1 + 10 + RP(f, m.T[k]);
    if (Is_Cover_Plate_Splice(g)) {
        if (k == 0)
            End_View_Cover_Splice(g, x_c, y_t, s, x1, y2, x1 + 10 + RP(f, m.xo));
        return;
    }
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const Steel_Plate *plate = &side->end_plate;
    // 1. The column flange behind the joint.
    if (column) {
        const double b_c = k == 0 ? g->column.profile.b_fu : g->column.profile.b_fo;
        const double e1c = side->e_1_column;
        int y_c0 = y_t - RP(f, m.T[k]);
        if (e1c > 0.001) {
            y_c0 = y_t - RP(f, e1c);
            if (!welded)
                y_c0 += RP(f, side->e_o) - RP(f, Plate_Above_Beam(side));
        }
        int *px = Preview_Points_X, *py = Preview_Points_Y;
        px[0] = x_c - ph(b_c), py[0] = y_c0;
        px[1] = px[0], py[1] = y2 - 10;
        px[2] = x_c + ph(b_c), py[2] = y2 - 10;
        px[3] = px[2], py[3] = y_c0;
        pxFgc(Screen_Colours.pale_blue);
        pxFill(4, px, py);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[0], py[0], px[1], py[1], 1);
        pxTkLn(px[2], py[2], px[3], py[3], 1);
        if (e1c > 0.1)
            pxTkLn(px[0], py[0], px[3], py[3], 1);
    }
    const Fastener *b = &side->fastener;
    if (end_plate) {
        // 2. The plate; 3. its bolts end-on.
        const int x_p = x_c - ph(plate->b), y_p = y_t - RP(f, h_po);
        Draw_Pixel_Box(x_p, y_p, x_p + RP(f, plate->b), y_p + RP(f, plate->l),
                       Screen_Colours.lavender, 1, Screen_Colours.black);
        const int four = side->bolts_per_row == 4;
        const double c = four ? 2 * side->w_2 : 0.0;
        const int inner = ph(plate->b - 2 * side->e_2 - c), outer = RP(f, side->w_2);
        const int n = std::min(side->bolt_rows, (int)JOINT_MAX_BOLT_ROWS);
        int y = y_p + RP(f, side->e_o);
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                y += RP(f, side->p[i - 1]);
            for (int half = -1; half <= 1; half += 2) {
                const int x_i = x_c + half * inner;
                // On a side of two bolts per row x_i already is the bolt's place.
                const int at_inner = !four || side->bolts_in_row[i] == 4 || side->bolt_kind[i];
                const int at_outer = four && (side->bolts_in_row[i] == 4 || !side->bolt_kind[i]);
                if (at_inner)
                    Draw_Pixel_Bolt_End_View(x_i, y, ph(b->d), ph(b->d_e), ph(b->d_p),
                                             Screen_Colours.faint_green, Screen_Colours.black);
                if (at_outer)
                    Draw_Pixel_Bolt_End_View(x_i + half * outer, y, ph(b->d), ph(b->d_e),
                                             ph(b->d_p), Screen_Colours.faint_green,
                                             Screen_Colours.black);
            }
        }
        // 4. The separation layer, dashed.
        if (side->thermal_layer && side->layer_plate.t > 0.1) {
            const int x_e = x_c - ph(side->layer_plate.b), y_e = y_p + RP(f, side->u_e);
            pxSLn(4);
            Draw_Pixel_Box(x_e, y_e, x_e + RP(f, side->layer_plate.b),
                           y_e + RP(f, side->layer_plate.l), -1, 1, Screen_Colours.grey);
            pxSLn(0);
        }
    }
    if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        End_View_Flange_Angles(g, k, x_c, y_t, s);
    // 5.-7. Flange and web seams (beam neither inclined nor haunched: 45 degree corners).
    Profile_Record *cut =
        side->member.joint_profile.h > 0.1 ? &side->member.joint_profile : &side->member.profile;
    const Profile_Record *beam = &side->member.profile;
    const double D = Section_Depth(side);
    const double leg_o = beam->rolled ? beam->r : Sqrt2 * beam->a_o;
    const double leg_u = beam->rolled ? beam->r : Sqrt2 * beam->a_u;
    const double bp = end_plate ? plate->b : 1e30;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const int seams = welded || end_plate;
    const double a_fo = seams ? side->top_weld.a : 0.0, a_fu = seams ? side->bottom_weld.a : 0.0,
                 a_w = seams ? side->web_weld.a : 0.0;
    const int lavender = Screen_Colours.lavender, grey = Screen_Colours.grey;
    if (a_fo > 0.1) {
        const int w =
            side->top_weld.l_w > 0 ? RP(f, side->top_weld.l_w) : RP(f, std::min(cut->b_fo, bp));
        // Seam heights: the legs in the corners the sloping flange makes with the plate.
        const int h = RP(f, a_fo / cos((M_PI / 2 - a_b) / 2));
        if (welded || RP(f, h_po) >= h)
            Draw_Pixel_Box(x_c - w / 2, y_t - h, x_c + w / 2, y_t, lavender, 1, grey);
        if (welded || h_po > -cut->t_fo) {
            const int h_in = RP(f, a_fo / cos((a_b + M_PI / 2) / 2));
            const int y_w = y_t + RP(f, cut->t_fo) + h_in;
            const int h = h_in;
            const int x_l = x_c - ph(cut->t_w) - RP(f, leg_o);
            const int x_r = x_c + ph(cut->t_w) + RP(f, leg_o);
            if (x_c - w / 2 < x_l)
                Draw_Pixel_Box(x_c - w / 2, y_w - h, x_l, y_w, lavender, 1, grey);
            if (x_r < x_c + w / 2)
                Draw_Pixel_Box(x_c + w / 2, y_w - h, x_r, y_w, lavender, 1, grey);
        }
    }
    if (a_fu > 0.1) {
        const int w = side->bottom_weld.l_w > 0 ? RP(f, side->bottom_weld.l_w)
                                                : RP(f, std::min(cut->b_fu, bp));
        const int h = RP(f, a_fu / cos((a_b + M_PI / 2) / 2));
        const int y_b = y_t + RP(f, D);
        if (welded || h <= RP(f, h_pu))
            Draw_Pixel_Box(x_c - w / 2, y_b, x_c + w / 2, y_b + h, lavender, 1, grey);
        if (welded || h_pu > -cut->t_fu) {
            // The corner above the bottom flange mirrors the one under the top flange (a
            // half angle of (pi - a_b)/2 would divide by zero for a horizontal beam).
            const int h = RP(f, a_fu / cos((M_PI / 2 - a_b) / 2));
            const int y_e = y_b - RP(f, cut->t_fu);
            const int x_l = x_c - ph(cut->t_w) - RP(f, leg_u);
            const int x_r = x_c + ph(cut->t_w) + RP(f, leg_u);
            if (x_c - w / 2 < x_l)
                Draw_Pixel_Box(x_c - w / 2, y_e - h, x_l, y_e, lavender, 1, grey);
            if (x_r < x_c + w / 2)
                Draw_Pixel_Box(x_c + w / 2, y_e - h, x_r, y_e, lavender, 1, grey);
        }
    }
    if (a_w > 0.1) {
        double depth = D, t_u = cut->t_fu, l_u = leg_u;
        if (end_plate && !(D <= plate->l - h_po + 0.1)) {
            depth = plate->l - h_po;
            t_u = l_u = 0;
        }
        const int length = side->web_weld.l_w > 0 ? RP(f, side->web_weld.l_w)
                                                  : RP(f, depth - cut->t_fo - t_u - leg_o - l_u);
        const int cy = y_t + RP(f, cut->t_fo) + ph(leg_o - l_u + depth - cut->t_fo - t_u);
        const int ww = RP(f, a_w * Sqrt2), xw = ph(cut->t_w);
        Draw_Pixel_Box(x_c - xw - ww, cy - length / 2, x_c - xw, cy + length / 2, lavender, 1,
                       grey);
        Draw_Pixel_Box(x_c + xw, cy - length / 2, x_c + xw + ww, cy + length / 2, lavender, 1,
                       grey);
    }
    // 8. The beam's section with its web stiffener, or its web plate.
    Profile_Picture rq;
    Init_Profile_Picture(&rq);
    rq.left = x_c;
    rq.top = y_t;
    rq.scale = s;
    rq.fill_colour = Screen_Colours.light_blue;
    rq.line_thickness = 1;
    rq.line_colour = Screen_Colours.black;
    rq.profile = cut;
    Beam_Member_Data *member = &side->member;
    rq.stiffener_count = member->stiffeners;
    rq.stiffener_plate = &member->stiffener;
    rq.stiffener_snipe = member->c_st;
    if (member->stiffeners <= 0 || (member->inclined && member->alpha_b < 0)) {
        rq.web_plate_count = member->web_plates;
        rq.web_plate = &member->web_plate;
        const double a = member->a_s;
        rq.web_plate_weld = a > 0.001 && a < member->web_plate.t - 0.001 ? a : 0.0;
    }
    const Side_Shape shape = Shape_Of(side, Kinds_Of(g));
    if (!shape.haunch) {
        Draw_Profile_Picture(&rq, 0);
    } else {
        // The beam itself (as deep as it is cut, when inclined), and the haunch's T-section
        // hanging from the section's lower edge (standing on the beam as well, when it runs on
        // both flanges).
        Profile_Record own, tee;
        Copy_Profile_Record(&member->profile, &own);
        own.h /= shape.cos_b;
        own.t_fo /= shape.cos_b;
        own.t_fu /= shape.cos_b;
        rq.profile = &own;
        rq.top = y_t + (shape.both ? RP(f, shape.h_v) : 0);
        Draw_Profile_Picture(&rq, 0);
        Init_Profile_Record(&tee);
        tee.type = 11;
        tee.kind = PROFILE_KIND_PARAMETRISED;
        tee.rolled = member->rolled_haunch;
        tee.h = shape.h_v;
        tee.b_fo = member->b_f_v;
        tee.t_fo = member->t_f_v;
        tee.t_w = member->t_w_v;
        tee.a_o = member->a_v;
        tee.r = member->r_v;
        Profile_Picture hq = rq;
        hq.profile = &tee;
        hq.stiffener_count = hq.web_plate_count = 0;
        hq.top = y_t + RP(f, D);
        hq.mirror_vertically = 1;
        Draw_Profile_Picture(&hq, 0);
        if (shape.both) {
            hq.top = y_t;
            hq.mirror_vertically = 0;
            Draw_Profile_Picture(&hq, 0);
        }
    }
    // 9. Triangular ribs above (beside a column) and below the beam, with their welds.
    if (shape.ribs && !side->member.haunched && !side->member.inclined)
        End_View_Ribs(g, side, f, x_c, y_t, y_t + RP(f, D));
    // 10. Marks of the bolt pattern across the plate.
    if (!end_plate)
        return;
    const int four = side->bolts_per_row == 4;
    const char *pitch = Joint_Library_Mode == 0 ? "w2" : "p2";
    const int r = y2 - 35;
    const int left = x_c - ph(plate->b), right = x_c + ph(plate->b);
    int a = left + RP(f, side->e_2), z = right - RP(f, side->e_2);
    Horizontal_Mark(left, r, RP(f, side->e_2), 1, "e2");
    if (four) {
        Horizontal_Mark(a, r, RP(f, side->w_2), 1, pitch);
        a += RP(f, side->w_2);
    }
    Horizontal_Mark(right, r, RP(f, side->e_2), -1, "e2");
    if (four) {
        Horizontal_Mark(z, r, RP(f, side->w_2), -1, pitch);
        z -= RP(f, side->w_2);
    }
    if (Joint_Library_Mode != 0)
        Draw_Marked_Distance(a, r, z, r, "w", 0);
    Horizontal_Mark(left, y2 - 15, RP(f, plate->b), 1, "bp");
    if (Kinds_Of(g).k23 && end_plate) {
        // A plate at a diagonal cut: its overhangs and rows measured beside the end view, on
        // the elevation's side (left of side 0's view; right of side 1's, which stands at the
        // picture's left edge).
        const Profile_Record *cut = Section(side);
        const double b_c = k == 0 ? g->column.profile.b_fu : g->column.profile.b_fo;
        const int v = k == 0 ? -1 : 1;
        const int x_L = x_c + v * ph(std::max({plate->b, b_c, cut->b_fo, cut->b_fu}));
        const int y_T = y_t - RP(f, h_po);
        Vertical_Mark(x_L + v * 30, y_T, RP(f, h_po), "hpo");
        Vertical_Mark(x_L + v * 30, y_t + RP(f, Section_Depth(side)), RP(f, h_pu), "hpu");
        int y = Vertical_Mark(x_L + v * 60, y_T, RP(f, side->e_o), "eo");
        char label[32];
        for (int i = 1; i < Row_Count(side); ++i) {
            snprintf(label, sizeof label, "p%d-%d", i, i + 1);
            y = Vertical_Mark(x_L + v * 60, y, RP(f, side->p[i - 1]), label);
        }
    }
}

} // namespace

int Draw_Joint_Preview(int x1, int y1, int x2, int y2, double scale, Joint_Geometry *g) {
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
    return y2 - y1;
}
