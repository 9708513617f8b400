// Joint preview: the extents of the model in mm, each side's elevation and the end views beside
// them, from which the picture is fitted into the page's box.
#include <algorithm>
#include <cmath>

#include "joint/joint_record.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "joint/splice_plate.h"
#include "material/steel_plate.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"

namespace joint_preview {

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

} // namespace joint_preview
