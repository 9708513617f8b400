// Joint preview: entry, profile check, extents and fit. The extents follow the joint kinds
// and connection types the connection page produces (beam to column and beam splice, end
// plate or welded, neither inclined nor haunched).
#include "screen/joint_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "joint/joint_check.h"
#include "joint/joint_record.h"
#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "sketch/screen_colours.h"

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

void Side_Extents(const Joint_Geometry *g, int k, Preview_Model *m) {
    const Beam_Side_Data *side = &g->side[k];
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double h_c = column ? g->column.profile.h : 0.0;
    const double t_zw = g->intermediate_plate.t;
    // Plate values.
    double h_po = 0, h_pu = 0, t_p = 0, t_mid = 0;
    if (end_plate) {
        t_p = side->end_plate.t;
        h_po = side->h_p_o;
        h_pu = side->h_p_u;
        if (!column && side->thermal_layer)
            t_mid = side->layer_plate.t;
    } else if (welded && !column && t_zw > 0.1) {
        h_po = g->h_zw_o;
        h_pu = g->h_zw_u;
        t_mid = t_zw;
    }
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    // Start.
    double L, T, B;
    if (column) {
        L = h_c;
        T = h_c / 2;
        B = h_c / 2;
    } else {
        L = side->member.profile.h;
        T = B = 0;
    }
    const double L_init = L;
    // Top extent: a column ending at the joint bounds it.
    const double e1_column = side->e_1_column, e_1 = side->e_o;
    if (column && e1_column > 0.001)
        T = welded ? e1_column : (e_1 >= e1_column ? 0.0 : e1_column - e_1);
    if ((welded || end_plate) && h_po > 0.1)
        T += h_po;
    if (welded || end_plate)
        L = std::max(L, Sqrt2 * std::max(a_o, a_u));
    // Depth and the additions below it.
    double D = Section_Depth(side);
    if (welded)
        D += h_pu > 0 ? h_pu : Sqrt2 * a_u;
    else if (end_plate && h_pu > 0)
        D += h_pu;
    const double H = T + D + B;
    // Width and the offset of side 0's reference face.
    const double S = std::max(L, (welded || end_plate) ? Sqrt2 * std::max(a_o, a_u) : 0.0);
    double W = t_mid / 2 + t_p + S, xo = 0;
    if (!column) {
        xo = W;
        W *= 2;
    } else if (k == 0) {
        xo = h_c;
        W += h_c;
    } else if (g->sides == 2) {
        xo = h_c + W;
    } else {
        xo = W;
        W += h_c;
    }
    m->W[k] = W;
    m->T[k] = T;
    m->B[k] = B;
    m->L[k] = L;
    m->G[k] = L_init / 2;
    m->xo = xo;
    m->Wm += W;
    m->Hm = std::max(m->Hm, H);
}

// Widths of the end views beside the elevations.
void End_View_Extents(const Joint_Geometry *g, Preview_Model *m) {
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
        else if (side->connection_type == CONNECTION_WELDED && !column && t_zw > 0.1)
            E = std::max(E, b_zw);
        m->E[0] = E;
        m->Wm += m->G[0] + E;
    }
    if (g->sides == 1 || g->sides == 2) {
        const Beam_Side_Data *side = &g->side[1];
        m_c = std::max({m_c, Section(side)->b_fo, Section(side)->b_fu});
        double E = m_c;
        if (side->connection_type == CONNECTION_END_PLATE)
            E = std::max(m_c, side->end_plate.b);
        else if (side->connection_type == CONNECTION_WELDED && !column && t_zw > 0.1)
            E = std::max(m_c, b_zw);
        m->E[1] = E;
        m->Wm += m->G[1] + E;
        m->xo += m->G[1] + E;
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
        if (g->kind == JOINT_KIND_BEAM_SPLICE && g->side[0].connection_type == CONNECTION_END_PLATE)
            y2 += 40;
    }
    pxFgc(GetYRDColor(-21));
    pxRect(x1, y1, x2, y2);
    return y2 - y1;
}
