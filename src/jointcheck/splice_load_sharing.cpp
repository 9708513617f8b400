// Load sharing of a cover-plate splice. The spliced section is a line cross-section: each
// plate (or, by the profile's stiffnesses, each part of the profile) is a line of its
// thickness and length, and the weld-group check in line mode spreads the beam's N (at the
// profile's centroid), M and V elastically over the lines and reports it. The upper-flange
// lines give N_fo, the lower-flange lines N_fu and the web lines N_w, M_y,w and V_z,w (the
// web moment about the middle of the web lines). V goes to the web lines alone.
#include "jointcheck/splice_load_sharing.h"

#include <cmath>

#include "fastener/weld.h"
#include "fastener/weld_group.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"

namespace {

enum { LINE_SLOTS = 8 };

struct Line {
    double a, l; // thickness and length, mm
    int number;  // 0: slot not used
    bool vertical;
    double z; // depth of a horizontal line, or of a vertical line's middle (mm)
};

// Prints the web forces, each above 0.001 in kN or kNm, comma-separated.
void _Print_Web_Forces(FILE *list, double N_w, double M_y_w, double V_z_w) {
    bool any = false;
    if (std::fabs(N_w * 0.001) > 0.001) {
        Write_Oli_Text(list, "%sN╬\\w╬r = %.2lf kN", Oli_Line_Prefix, N_w * 0.001);
        any = true;
    }
    if (std::fabs(M_y_w * 1e-6) > 0.001) {
        Write_Oli_Text(list, "%s%sM╬\\y,w╬r = %.2lf kNm", any ? ", " : "", Oli_Line_Prefix,
                       M_y_w * 1e-6);
        any = true;
    }
    if (std::fabs(V_z_w * 0.001) > 0.001)
        Write_Oli_Text(list, "%s%sV╬\\z,w╬r = %.2lf kN", any ? ", " : "", Oli_Line_Prefix,
                       V_z_w * 0.001);
}

} // namespace

int _Share_Splice_Loads(Splice_Beam_State *st) {
    Splice_Result *area = &st->block->splice;
    const Profile_Record *p = st->profile;
    const Joint_Geometry *g = st->geometry;
    const Splice_Plate_Set *top = &g->splice[SPLICE_UPPER_FLANGE];
    const Splice_Plate_Set *web = &g->splice[SPLICE_WEB];
    const Splice_Plate_Set *bottom = &g->splice[SPLICE_LOWER_FLANGE];
    const bool by_plates = _Splice_Shares_By_Plates(st->joint);
    FILE *list = st->texts ? st->list : nullptr;

    if (p->type == 1) {
        // A flat bar is the web alone: its forces about the web plates' centre line.
        const double e = g->delta_z_Lw;
        area->N_w = st->N_Ed;
        area->M_y_w = st->M_Ed + st->N_Ed * e;
        area->V_z_w = st->V_Ed;
        if (list && std::fabs(e) > 0.001) {
            if (st->full_texts)
                Write_Oli_Text(list, "%s╬HSchnittgrößenverteilung\n", Oli_Line_Prefix);
            Write_Oli_Text(list, "%sTräger: ", Oli_Line_Prefix);
            _Print_Web_Forces(list, area->N_w, area->M_y_w, area->V_z_w);
            Write_Oli_Text(list, "\n");
            if (st->full_texts)
                Add_Oli_Vertical_Space(0.3);
        }
        return 0;
    }

    if (list) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        Write_Chapter_Heading(list, _Splice_Chapter_Level(),
                              "Lastaufteilung (%s) am Bruttoquerschnitt",
                              by_plates ? "Laschen" : "Profil");
        Add_Oli_Vertical_Space(0.3);
    }

    Line lines[LINE_SLOTS] = {};
    const double z_web = (p->t_fo + p->h - p->t_fu) / 2.0;
    auto use = [&](int slot, double a, double l, bool vertical, double z) {
        lines[slot] = {a, l, 1, vertical, z};
    };
    if (by_plates) {
        if (st->upper_by_contact)
            use(0, p->t_fo, p->b_fo, false, 0.0);
        else if (top->has_outer_plate) {
            use(0, top->outer_plate.t, top->outer_plate.b, false, 0.0);
            if (top->has_inner_plates) {
                use(1, top->inner_plate.t, top->inner_plate.b, false, p->t_fo);
                use(5, top->inner_plate.t, top->inner_plate.b, false, p->t_fo);
            }
        }
        if (web->has_outer_plate) {
            use(2, web->outer_plate.t, web->outer_plate.b, true, z_web);
            use(6, web->outer_plate.t, web->outer_plate.b, true, z_web);
        }
        if (st->lower_by_contact)
            use(3, p->t_fu, p->b_fu, false, p->h);
        else if (bottom->has_outer_plate) {
            use(3, bottom->outer_plate.t, bottom->outer_plate.b, false, p->h);
            if (bottom->has_inner_plates) {
                use(4, bottom->inner_plate.t, bottom->inner_plate.b, false, p->h - p->t_fu);
                use(7, bottom->inner_plate.t, bottom->inner_plate.b, false, p->h - p->t_fu);
            }
        }
    } else {
        // The profile's own parts: full-penetration butt lines lie at the flanges' mid-planes.
        if (st->upper_takes_part)
            use(0, p->t_fo, p->b_fo, false, p->t_fo / 2.0);
        if (web->has_outer_plate)
            use(2, p->t_w, p->h - p->t_fo - p->t_fu, true, z_web);
        if (st->lower_takes_part)
            use(3, p->t_fu, p->b_fu, false, p->h - p->t_fu / 2.0);
    }
    const int order[LINE_SLOTS] = {0, 1, 5, 2, 6, 3, 4, 7};
    int number = 0;
    for (int slot : order)
        if (lines[slot].number)
            lines[slot].number = ++number;

    // A section without lines, or without stiffness or web for the forces it must carry, is
    // refused before the check: nothing divides by zero.
    double A = 0.0, S = 0.0, A_web = 0.0;
    for (const Line &L : lines) {
        if (!L.number)
            continue;
        A += L.a * L.l;
        S += L.a * L.l * L.z;
        if (L.vertical)
            A_web += L.a * L.l;
    }
    bool failed = !(A > 0.001);
    double z_c = 0.0, I = 0.0;
    if (!failed) {
        z_c = S / A;
        for (const Line &L : lines)
            if (L.number)
                I += L.a * L.l * (L.z - z_c) * (L.z - z_c) +
                     (L.vertical ? L.a * L.l * L.l * L.l / 12.0 : 0.0);
    }
    // The beam's N acts at its centroid: about the lines' centroid it adds a moment, whose
    // sign is that of the stress gradient down the web lines.
    const double M = st->M_Ed + st->N_Ed * (p->z_s - z_c);
    if (!failed && std::fabs(M) > 0.001 && !(I > 0.001))
        failed = true;
    if (!failed && std::fabs(st->V_Ed) > 0.001 && !(A_web > 0.001))
        failed = true;

    Weld_Group_Check group;
    if (!failed) {
        Init_Weld_Group_Check(&group);
        group.check_mode = -1; // lines: no weld proof
        group.no_limits = 1;
        Copy_Profile_Record(p, &group.profile);
        group.forces[WG_N] = st->N_Ed;
        group.forces[WG_M_Y] = st->M_Ed;
        group.forces[WG_V_Z] = st->V_Ed;
        if (!by_plates) {
            group.kind = WELD_BUTT;
            group.full_penetration = 1;
        }
        for (int slot = 0; slot < LINE_SLOTS; slot++) {
            if (!lines[slot].number)
                continue;
            group.a[slot] = lines[slot].a;
            group.lengths[slot] = lines[slot].l;
            group.numbers[slot] = lines[slot].number;
        }
        const int detail = st->texts ? st->detail : 0;
        failed = Check_Weld_Group(&group, st->texts ? st->list : nullptr,
                                  detail >= 2 ? detail : 0, 0, st->sketches, 0) != 0;
    }
    if (failed) {
        if (st->list)
            Write_Oli_Text(st->list, "%sFehler: Lastaufteilung nicht ermittelbar %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
        return 1;
    }
    // A stress that is not a number would pass every later check unnoticed.
    for (int slot = 0; slot < LINE_SLOTS && !failed; slot++)
        failed = lines[slot].number &&
                 !(std::isfinite(group.sigma_max[slot]) && std::isfinite(group.sigma_min[slot]) &&
                   std::isfinite(group.tau_z_max[slot]));
    if (failed) {
        if (st->list)
            Write_Oli_Text(st->list, "%sFehler: Lastaufteilung nicht ermittelbar %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
        return 1;
    }
    double N_fo = 0.0, N_fu = 0.0, N_w = 0.0, M_y_w = 0.0, V_z_w = 0.0;
    for (int slot = 0; slot < LINE_SLOTS; slot++) {
        const Line &L = lines[slot];
        if (!L.number)
            continue;
        const double area_line = L.a * L.l;
        const double s_max = group.sigma_max[slot], s_min = group.sigma_min[slot];
        if (!L.vertical) {
            (slot == 0 || slot == 1 || slot == 5 ? N_fo : N_fu) += (s_max + s_min) / 2.0 * area_line;
            continue;
        }
        N_w += (s_max + s_min) / 2.0 * area_line;
        // Below 0.1 N/mm2 across the line the web carries no moment of its own.
        if (s_max - s_min > 0.1)
            M_y_w += (M < 0.0 ? -1.0 : 1.0) * L.l / 12.0 * area_line * (s_max - s_min);
        V_z_w += group.tau_z_max[slot] * area_line;
    }
    if (st->M_Ed < 0.0 && M_y_w > 0.0)
        M_y_w = -M_y_w;
    area->N_fo = N_fo;
    area->N_w = N_w;
    area->M_y_w = M_y_w;
    area->V_z_w = V_z_w;
    area->N_fu = N_fu;

    if (list) {
        const double at = st->full_texts ? 10.0 : 8.0;
        Set_Oli_Tab_Stops(2, nullptr, &at, 1);
        Add_Oli_Vertical_Space(0.3);
        const double indent = Get_Oli_Left_Indent();
        if (st->full_texts) {
            Write_Oli_Text(list, "%s╬HSchnittgrößenverteilung:\n", Oli_Line_Prefix);
            Set_Oli_Left_Indent(indent + 0.3);
        }
        if (st->upper_takes_part) {
            Write_Oli_Text(list, "%sObergurt: ╬t", Oli_Line_Prefix);
            if (std::fabs(N_fo * 0.001) > 0.001)
                Write_Oli_Text(list, "%sN╬\\fo╬r = %.2lf kN", Oli_Line_Prefix, N_fo * 0.001);
            Write_Oli_Text(list, "\n");
        }
        if (web->has_outer_plate) {
            Write_Oli_Text(list, "%s%s: ╬t", Oli_Line_Prefix, st->flat_bar ? "Träger" : "Steg");
            _Print_Web_Forces(list, N_w, M_y_w, V_z_w);
            Write_Oli_Text(list, "\n");
        }
        if (st->lower_takes_part) {
            Write_Oli_Text(list, "%sUntergurt: ╬t", Oli_Line_Prefix);
            if (std::fabs(N_fu * 0.001) > 0.001)
                Write_Oli_Text(list, "%sN╬\\fu╬r = %.2lf kN", Oli_Line_Prefix, N_fu * 0.001);
            Write_Oli_Text(list, "\n");
        }
        if (st->full_texts)
            Set_Oli_Left_Indent(indent);
    }
    return 0;
}
