// Net section and flange checks of a cover-plate splice. The flange force reaches the outer
// plate and the two inner plates by their areas; the beam flange, the plates, the bolts in
// shear and every bolt in bearing are verified. Utilisations between 1.0 and 1.001 count as
// 1.0; a resistance that is not positive makes its check not computable (-1.0), never an
// infinite utilisation.
#include "jointcheck/splice_flange.h"

#include <cmath>
#include <cstring>

#include "component/plate_bolt_components.h"
#include "fastener/bolt_group.h"
#include "jointcheck/splice_internal.h"
#include "material/material_print.h"
#include "member/classification.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "profile/member_section.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_section_values.h"

// Bolt tables of the flange last verified (both halves).
static double _bolt_x[SPLICE_FLANGE_MAX_BOLTS], _bolt_z[SPLICE_FLANGE_MAX_BOLTS];
// Both halves of a flange share one index scheme: bolt j of row k sits at k * n_2 + j, and its
// mirror image n_1 * n_2 places further on. With 3 rows of 2 bolts, index 3 (k = 1, j = 1) is
// mirrored at index 9.
static double _bolt_T_y[SPLICE_FLANGE_MAX_BOLTS], _bolt_T_z[SPLICE_FLANGE_MAX_BOLTS];
static double _bolt_T[SPLICE_FLANGE_MAX_BOLTS];

// Runs before the tables are filled for a flange, so that entries of an earlier flange with more
// bolts do not remain behind the current ones.
void Reset_Splice_Flange_Tables(void) {
    memset(_bolt_x, 0, sizeof _bolt_x);
    memset(_bolt_z, 0, sizeof _bolt_z);
    memset(_bolt_T_y, 0, sizeof _bolt_T_y);
    memset(_bolt_T_z, 0, sizeof _bolt_T_z);
    memset(_bolt_T, 0, sizeof _bolt_T);
}

// A ratio of 1.0005 becomes 1.0 and passes the <= 1.0 test in _Mark, 1.002 stays above the limit,
// and the -1.0 of a check that could not be made goes through unchanged.
double _Splice_Round_Utilisation(double u) {
    return u > 1.0 && u < 1.001 ? 1.0 : u;
}

static const char *_Mark(double u) {
    return u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

// A utilisation of a force against a resistance; -1.0 when the resistance is not positive.
static double _Ratio(double force, double resistance) {
    // The comparison is negated so that a NaN resistance also ends here; resistance <= 0.001 would
    // be false for NaN and let it reach the division.
    if (!(resistance > 0.001) || !std::isfinite(force))
        return -1.0;
    return _Splice_Round_Utilisation(force / resistance);
}

// Keeps the larger value (a raised result field).
static void _Raise(double *field, double value) {
    // A -1.0 cannot lower a field that already holds 0.0 or more, so a check that could not be
    // made is invisible in such a field. Callers therefore set their failed flag as well.
    if (value > *field)
        *field = value;
}

// The stress point and bolt lists set tab stops of their own, so the verification lines call this
// first to get their single stop at 9.0.
static void _Result_Tab(FILE *) {
    const double at = 9.0;
    Set_Oli_Tab_Stops(2, nullptr, &at, 1);
}

// These types get six stress points and two flange values in Calc_Splice_Net_Section. Type 1 is
// handled there as a plain rectangle, and any other type is refused.
static bool _I_Shaped(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// The data check lets no more bolts into a row than a plate's hole table holds.
static_assert((int)SPLICE_ROW_MAX_BOLTS == (int)PLATE_MAX_HOLES);

// The holes of one bolt group across a plate: hole i at origin + e2 + i p2, the segment
// borders halfway between the holes.
static void _Set_Holes(Member_Section_Record *rec, int plate, const Splice_Bolt_Group *g,
                       double origin, double first_offset) {
    const int n = g->bolts_per_row;
    // A count outside the hole table leaves the record untouched, which keeps the loops below
    // within the fixed arrays.
    if (n < 1 || n > PLATE_MAX_HOLES)
        return;
    const double d0 = g->fastener.d + g->fastener.delta_d;
    Stiffener_Layout *layout = &rec->layout[plate];
    Plate_Holes *holes = &rec->holes[plate];
    layout->count = n - 1;
    for (int i = 0; i < n; i++) {
        holes->diameter[i] = d0;
        holes->position[i] = origin + g->e2 + i * g->p2;
    }
    for (int i = 0; i < n - 1; i++) {
        // With origin 0, e2 = 40, p2 = 60 and three bolts the holes lie at 40, 100 and 160; the
        // spacings are 40 + 30 = 70 and then 60, which puts the borders at 70 and 130.
        // first_offset enters once, because each later spacing counts from the border before it.
        layout->spacing[i] = i == 0 ? g->e2 + g->p2 / 2.0 + first_offset : g->p2;
        layout->spare_ints[i] = i + 1;
    }
    layout->spare_int = n;
}

// The value of larger magnitude of two points; the first on a tie.
static double _Larger(const Section_Stress_Point *a, const Section_Stress_Point *b) {
    // The sign is kept: -120 and 100 give -120. The flange check needs it, because force transfer
    // by contact is recognised by a negative stress.
    return std::fabs(b->sigma) > std::fabs(a->sigma) ? b->sigma : a->sigma;
}

// Builds either the beam's section or, with use_web_plates, a section from the outer web plate,
// places the stress points, enters the bolt holes and lets the section module work out net values
// and stresses. result receives the web, upper flange and lower flange stress in N/mm², in that
// order; a flat section fills the web entry alone. Returns 1 when the section type is unsupported
// or the stresses cannot be determined.
int Calc_Splice_Net_Section(const Joint_Geometry *geometry, int side, double result[3], double N,
                            double M, int use_web_plates, FILE *list, int detail, int notes) {
    // Cleared before any test, so that each early return, with or without an error, leaves zeros
    // instead of the values of a previous call.
    if (result)
        result[0] = result[1] = result[2] = 0.0;
    if (!geometry || !result)
        return 1;
    // Without a force or moment worth counting the zeros are already the answer, and no section
    // has to be built.
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001)
        return 0;
    const Splice_Plate_Set *web = &geometry->splice[SPLICE_WEB];
    Profile_Record gross;
    if (use_web_plates) {
        Prepare_Profile_Silent(&gross);
        // The plate's width b runs along the height of the beam, so it becomes the section height
        // h, and the plate's thickness becomes the web thickness.
        gross.h = web->outer_plate.b;
        gross.t_w = web->outer_plate.t;
        Copy_Steel_Material(&web->outer_plate.material, &gross.material);
        Prepare_Profile(&gross, nullptr, 0, "");
    } else {
        Copy_Profile_Record(&geometry->side[side == 0 ? 0 : 1].member.profile, &gross);
    }
    const bool flat = gross.type == 1;
    if (!flat && !_I_Shaped(gross.type))
        return 1;
    // The weld legs stay zero for the web plates; for a beam they move the two web points away
    // from the flanges to the ends of the welds.
    double w_o = 0.0, w_u = 0.0;
    if (!use_web_plates)
        Get_Profile_Weld_Legs(&gross, &w_o, &w_u, nullptr);

    Member_Section_Record rec;
    Init_Member_Section_Record(&rec);
    Copy_Profile_Record(&gross, &rec.profile);
    struct Point_Place {
        int flags;
        double y, z;
    };
    const Point_Place flat_points[2] = {{SP_WEB, 0.0, 0.0}, {SP_WEB, 0.0, gross.h}};
    // The order is fixed by the end of this function: points 0 and 1 give the web value, 2 and 3
    // the upper flange, 4 and 5 the lower flange. z runs downwards from the top edge; the flange
    // points sit at the flange tips, halfway through the thickness.
    const Point_Place i_points[6] = {
        {SP_WEB, 0.0, gross.t_fo + w_o},
        {SP_WEB, 0.0, gross.h - gross.t_fu - w_u},
        {SP_TOP_FLANGE, gross.b_fo / 2.0, gross.t_fo / 2.0},
        {SP_TOP_FLANGE, -gross.b_fo / 2.0, gross.t_fo / 2.0},
        {SP_BOTTOM_FLANGE, gross.b_fu / 2.0, gross.h - gross.t_fu / 2.0},
        {SP_BOTTOM_FLANGE, -gross.b_fu / 2.0, gross.h - gross.t_fu / 2.0},
    };
    const Point_Place *places = flat ? flat_points : i_points;
    rec.n_points = flat ? 2 : 6;
    for (int i = 0; i < rec.n_points; i++) {
        rec.point[i].id = i + 1;
        rec.point[i].flags = places[i].flags;
        rec.point[i].y = places[i].y;
        rec.point[i].z = places[i].z;
    }

    // Holes in a compression flange carry load by contact and are not deducted.
    const bool print_notes = list && detail > 1 && notes;
    const Splice_Bolt_Group *(*group_of)(const Splice_Plate_Set *,
                                         int) = [](const Splice_Plate_Set *s, int sd) {
        return sd == 0 ? &s->left_bolts : &s->right_bolts;
    };
    if (!flat && !use_web_plates) {
        const Splice_Plate_Set *top = &geometry->splice[SPLICE_UPPER_FLANGE];
        const Splice_Plate_Set *bottom = &geometry->splice[SPLICE_LOWER_FLANGE];
        // The flange stresses below divide by A and I_y, so both must be positive before the sign
        // of a flange stress can be asked for.
        const bool sections = gross.A > 0.001 && gross.I_y > 0.001;
        if (top->has_outer_plate && sections) {
            // The gross section decides which flange is compressed, because the net section
            // depends on that answer. With N = 0, M = 100 kNm, h = 300, z_s = 150, t_fo = 15 and
            // I_y = 8e7 mm⁴ this gives (7.5 - 150) * 1e8 / 8e7 = -178 N/mm², so the upper holes
            // are left out, while the lower flange gets +178 and its holes are entered.
            const double s_o = (gross.t_fo / 2.0 - gross.z_s) * M / gross.I_y + N / gross.A;
            if (s_o < -0.001) {
                if (print_notes)
                    Write_Oli_Text(list,
                                   "%sIm Druckflansch oben brauchen Schraubenlöcher nicht "
                                   "berücksichtigt zu werden %s\n",
                                   Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
            } else {
                // A flange without stress also comes here, as the limit is -0.001 and not zero. In
                // the record, plate 1 is the upper flange, plate 2 the lower flange and plate 0
                // the web.
                _Set_Holes(&rec, 1, group_of(top, side), 0.0, 0.0);
            }
        }
        if (bottom->has_outer_plate && sections) {
            const double s_u =
                (gross.h - gross.z_s - gross.t_fu / 2.0) * M / gross.I_y + N / gross.A;
            if (s_u < -0.001) {
                if (print_notes)
                    Write_Oli_Text(list,
                                   "%sIm Druckflansch unten brauchen Schraubenlöcher nicht "
                                   "berücksichtigt zu werden %s\n",
                                   Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
            } else {
                _Set_Holes(&rec, 2, group_of(bottom, side), 0.0, 0.0);
            }
        }
        if (print_notes && top->has_outer_plate)
            Write_Oli_Text(list,
                           "%sIm Steg und im Zugflansch werden alle Schraubenlöcher "
                           "berücksichtigt %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
    }
    if (web->has_outer_plate) {
        const double b = web->outer_plate.b;
        const double P = geometry->delta_z_Lw;
        double z_top = 0.0;
        // Upper edge of the web plate, measured from the top of the beam: z_s = 150, P = 0 and b =
        // 200 give 50. The right beam also subtracts the height offset. When the web plate itself
        // is the section, its edge is the origin and z_top stays zero.
        if (!use_web_plates)
            z_top = side == 0 ? P - b / 2.0 + gross.z_s
                              : gross.z_s + P - b / 2.0 - geometry->height_offset;
        // Hole positions count from the top of the section, but the first border is shortened by
        // the upper flange. With z_top = 50, t_fo = 15, e2 = 40 and p2 = 60 the holes lie at 90
        // and 150, and the border is 35 + 40 + 30 = 105 below the flange, which is 120 from the
        // top and halfway between them.
        const double g = flat ? 0.0 : gross.t_fo;
        _Set_Holes(&rec, 0, group_of(web, side), z_top, z_top - g);
    }

    const char *red = Get_Red_Exclamation_Mark();
    Profile_Record net;
    // The net values go into a copy, because the gross z_s is still needed for the shift of the
    // axis further down.
    Copy_Profile_Record(&gross, &net);
    int failed =
        Write_Profile_Section_Values(&rec, &net, list && detail > 1 ? list : nullptr, 1, 0);
    if (!failed && list && detail > 1)
        Add_Oli_Vertical_Space(0.3);
    if (!failed)
        failed = Calc_Section_Point_Stresses(&rec, nullptr, nullptr);
    Section_Forces forces;
    Clear_Section_Forces(&forces);
    forces.N = N;
    // N acts at the gross centroid, so once the holes move the centroid it also causes a moment.
    // If z_s drops from 150 to 140, N = 200 kN adds 200 * 10 mm = 2 kNm to M. Without this term,
    // unequal holes in the two flanges would give wrong edge stresses.
    forces.M_y = M + N * (gross.z_s - net.z_s);
    if (!failed)
        failed = Calc_Section_Point_Stresses(&rec, &forces, nullptr);
    // A NaN or infinite stress counts as a failure here, so that it cannot reach the utilisations
    // through result.
    for (int i = 0; !failed && i < rec.n_points; i++)
        if (!std::isfinite(rec.point[i].sigma))
            failed = 1;
    // result still holds the zeros from the start, so the return value is what tells a failure
    // from an unstressed section.
    if (failed) {
        Write_Oli_Text(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Oli_Line_Prefix,
                       red);
        return 1;
    }
    if (list && detail > 0 && notes) {
        const double stops[3] = {6.0, 19.0, 32.0};
        Set_Oli_Tab_Stops(2, nullptr, stops, 3);
        if (detail == 1)
            Write_Oli_Text(list, "%sSpannungen in den Querschnittspunkten:\n", Oli_Line_Prefix);
        else
            Write_Oli_Text(list, "%s╬HSpannungen in den Querschnittspunkten\n", Oli_Line_Prefix);
        for (int i = 0; i < rec.n_points; i++)
            Write_Oli_Text(
                list, "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n",
                Oli_Line_Prefix, i + 1, rec.point[i].y, rec.point[i].z, rec.point[i].sigma);
    }
    result[0] = _Larger(&rec.point[0], &rec.point[1]);
    if (!flat) {
        result[1] = _Larger(&rec.point[2], &rec.point[3]);
        result[2] = _Larger(&rec.point[4], &rec.point[5]);
    }
    return 0;
}

// The splice area of a beam lies in the block of the other connection.
Splice_Result *_Splice_Area(Load_Case_Result *result, int beam) {
    return &result->side[beam == 1 ? 1 : 0].splice;
}

namespace {

// Fields of one flange in a beam's splice area.
struct Flange_Fields {
    // N_f is an input that must already stand in the splice area when the flange is checked; the
    // other pointers are outputs. They point straight into the load case's results, so a write
    // through them is final.
    double *N_f, *U_sigma_x, *U_tau, *U_sigma_v, *U_stress, *U_outer, *U_inner, *U_shear,
        *U_bearing;
};

// The braces fill Flange_Fields by position, and the members are all double pointers, so a swapped
// line would compile and silently store a utilisation in the wrong field. Keep both lists in the
// order of the struct.
Flange_Fields _Fields(Splice_Result *a, bool upper) {
    if (upper)
        return {&a->N_fo,
                &a->fo_U_sigma_x,
                &a->fo_U_tau,
                &a->fo_U_sigma_v,
                &a->fo_U_stress_max,
                &a->fo_U_outer_plate,
                &a->fo_U_inner_plates,
                &a->fo_U_bolt_shear,
                &a->fo_U_bearing};
    return {&a->N_fu,
            &a->fu_U_sigma_x,
            &a->fu_U_tau,
            &a->fu_U_sigma_v,
            &a->fu_U_stress_max,
            &a->fu_U_outer_plate,
            &a->fu_U_inner_plates,
            &a->fu_U_bolt_shear,
            &a->fu_U_bearing};
}

// Packing under the plates of a beam whose face lies below the other beam's: left beam the
// negative offsets, right beam the positive ones.
double _Packing(double offset, int beam) {
    // An offset of -4 gives the left beam 4 mm of packing and the right beam none; +4 does the
    // reverse.
    const double t = beam == 0 ? -offset : offset;
    return t > 0.001 ? t : 0.0;
}

// One plate in bearing at one bolt: the component's F_b,Rd, or -1.0 when not computable.
double _Bearing(Plate_Bearing_Record *rec, FILE *list, int detail, int input_note) {
    // Refused input is reported in the list, whereas a failed calculation is passed on by this
    // function through -1.0 alone. The caller tests for less than -0.1, so a resistance of zero is
    // not mistaken for that mark.
    if (Check_Plate_Bearing_Input(rec, list, input_note, 0) != 0) {
        Write_Data_Check_Error_Line(list, "");
        return -1.0;
    }
    if (list && detail == 1)
        Write_Oli_Text(list, "%sLochleibungstragfähigkeit ", Oli_Line_Prefix);
    if (Calc_Plate_Bearing(rec, detail >= 1 ? list : nullptr, detail >= 2) != 0)
        return -1.0;
    return rec->F_b_Rd;
}

} // namespace

// Verifies one flange of one beam in the order beam flange stress, plates, bolts in shear, bolts
// in bearing. stresses comes from Calc_Splice_Net_Section, while the flange force and the moment
// M_y_w are read from the beam's splice area and must be there beforehand. The plate and bolt
// utilisations are raised, not set, so those fields have to be cleared before a new load case.
// Returns 1 if some check could not be made, even when others were; an exceeded utilisation alone
// still returns 0.
int Calc_Splice_Flange_Forces(const Joint_Geometry *geometry, const double stresses[3],
                              Load_Case_Result *result, double gamma_M0, double gamma_M2,
                              double gamma_M3, int beam, int flange, FILE *list, int detail,
                              int sketches, int input_note, int point_section) {
    if (!geometry || !stresses || !result)
        return 0;
    const bool upper = flange == 1;
    const Splice_Plate_Set *set =
        &geometry->splice[upper ? SPLICE_UPPER_FLANGE : SPLICE_LOWER_FLANGE];
    const double sigma_f = upper ? stresses[1] : stresses[2];
    const bool plates = set->has_outer_plate != 0;
    // A flange without plates can still pass on compression by direct contact if the joint allows
    // it. In tension, or without that permission, there is nothing to verify here.
    const bool contact = !plates && geometry->contact_compression && sigma_f < -0.001;
    if (!plates && !contact)
        return 0;
    Splice_Result *area = _Splice_Area(result, beam);
    Flange_Fields F = _Fields(area, upper);
    const double N_f = *F.N_f;
    // Leaves before any output field is written, so an unloaded flange keeps whatever its fields
    // held.
    if (std::fabs(N_f) < 0.001)
        return 0;
    const char *name = upper ? "Obergurt" : "Untergurt";
    const Profile_Record *profile = &geometry->side[beam == 1 ? 1 : 0].member.profile;
    const Splice_Bolt_Group *group = beam == 1 ? &set->right_bolts : &set->left_bolts;
    const char *dot = Oli_Multiplication_Dot;
    int failed = 0;

    // Heading and the plates' shares.
    if (list) {
        if (detail >= 1) {
            Add_Oli_Vertical_Space(0.3);
            Close_Oli_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            Write_Chapter_Heading(list, _Splice_Chapter_Level(), "%s", name);
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%sSchnittgrößen im Flansch: N = N╬\\%s╬r = %.2lf kN\n",
                           Oli_Line_Prefix, upper ? "fo" : "fu", N_f * 0.001);
        } else {
            Close_Oli_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            Write_Oli_Text(list, "%s╬H╬_%s\n", Oli_Line_Prefix, name);
        }
    }
    // With an outer plate of 12 x 200 = 2400 mm² and inner plates of 12 x 80 = 960 mm² each, the
    // total is 4320 mm², f_a = 0.556 and f_i = 0.222. f_i belongs to one inner plate, so f_a + 2
    // f_i = 1. Without inner plates the outer plate keeps the full share.
    double f_a = 1.0, f_i = 0.0;
    if (plates && set->has_inner_plates) {
        const double A_a = set->outer_plate.t * set->outer_plate.b;
        const double A_i = set->inner_plate.t * set->inner_plate.b;
        if (A_a + 2.0 * A_i > 0.001) {
            f_a = A_a / (A_a + 2.0 * A_i);
            f_i = A_i / (A_a + 2.0 * A_i);
        }
    }
    if (list && detail >= 1) {
        if (plates)
            Write_Oli_Text(list,
                           "%sLastanteile: Außenlasche f╬\\a╬r = %.1lf%%,  je Innenlasche "
                           "f╬\\i╬r = %.1lf%%\n",
                           Oli_Line_Prefix, 100.0 * f_a, 100.0 * f_i);
        else
            Write_Oli_Text(list, "%sDruckkraftübertragung über Kontakt\n", Oli_Line_Prefix);
    }
    if (list && detail >= 2)
        Add_Oli_Vertical_Space(0.3);

    // The beam flange's stresses.
    const bool tension = N_f > 0.001;
    const double b_f = upper ? profile->b_fo : profile->b_fu;
    const double t_f = upper ? profile->t_fo : profile->t_fu;
    Steel_Material steel;
    // The strengths are taken for the flange thickness t_f and put into a local copy, as the
    // profile's own material must stay unchanged.
    Set_Steel_Material_For_Thickness(&profile->material, &steel, t_f);
    const double A_f = b_f * t_f;
    const double sigma_Rd = Divide_By_Factor(steel.fy, gamma_M0);
    const double b_a = set->outer_plate.b;
    const double d_0 = group->fastener.d + group->fastener.delta_d;
    const int n_2 = group->bolts_per_row;
    if (list) {
        Write_Oli_Text(list, "%s╬HTräger\n", Oli_Line_Prefix);
        if (detail >= 2)
            Write_Oli_Text(list, "%s╬_%s\n", Oli_Line_Prefix, tension ? "Zug" : "Druck");
    }
    bool gross_stress = false;
    const double M_y_w = area->M_y_w;
    // The comparison of net and gross resistance is made when M_y_w / N_f exceeds a tenth of the
    // plate width. For b_a = 200, N_f = 500 kN and M_y_w = 15 kNm the quotient is 30 mm, above the
    // limit of 20 mm. Otherwise the stress handed in stays in use.
    if (tension && !contact && std::fabs(M_y_w) > 0.001 && std::fabs(M_y_w / N_f) > 0.1 * b_a) {
        // n_2 counts the bolts of one flange half, so a cut through a row meets 2 n_2 holes. For a
        // 200 x 15 flange with n_2 = 1 and d_0 = 22 the net area is 3000 - 660 = 2340 mm².
        const double A_f_net = A_f - 2.0 * n_2 * d_0 * t_f;
        const double net = 0.9 * A_f_net * Divide_By_Factor(steel.fu, gamma_M2);
        const double gross = A_f * sigma_Rd;
        // With those areas, fu = 360, fy = 235, gamma_M2 = 1.25 and gamma_M0 = 1.0, net is 606.5
        // kN and gross 705 kN, so the holes count. If net reaches gross, yielding of the full
        // flange governs and the stress is taken as N / A.
        const bool deduct = net < gross - 0.001;
        gross_stress = !deduct;
        if (list && detail >= 1) {
            Write_Oli_Text(list,
                           "%sA╬\\f,net╬r%s0.9%sf╬\\u╬r/└╬\\M2╬r = %.2lf kN  %s  "
                           "A╬\\f╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                           Oli_Line_Prefix, dot, dot, net * 0.001, Get_Comparison_Sign(net, gross),
                           dot, gross * 0.001);
            if (detail != 1)
                Write_Oli_Text(list, ",  A╬\\f,net╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²",
                               A_f_net * 0.01, A_f * 0.01);
            Write_Oli_Text(list, "%s\n",
                           deduct ? "  ê  Lochabzug berücksichtigen" : "  ê  kein Lochabzug");
        }
    }
    const double sigma_x = gross_stress && A_f > 0.001 ? std::fabs(N_f) / A_f : std::fabs(sigma_f);
    // U_sigma_x receives this ratio unrounded, while U_stress receives the rounded one: 1.0005 is
    // stored as 1.0005 and 1.0. A sigma_Rd that is not positive gives -1.0 in both and marks the
    // flange as failed.
    const double U_sx = sigma_Rd > 0.001 ? sigma_x / sigma_Rd : -1.0;
    *F.U_sigma_x = U_sx;
    *F.U_tau = 0.0;
    *F.U_sigma_v = 0.0;
    *F.U_stress = U_sx < -0.001 ? -1.0 : std::max(0.0, _Splice_Round_Utilisation(U_sx));
    if (U_sx < -0.001)
        failed = 1;
    if (list) {
        if (detail >= 1) {
            Write_Oli_Text(list, "%smaximale Normalspannung:  ╠╬\\x╬r", Oli_Line_Prefix);
            if (gross_stress)
                Write_Oli_Text(list, " = N/A = %.2lf N/mm²\n", sigma_x);
            else
                Write_Oli_Text(list, " = %.2lf N/mm² (s.o.)\n", sigma_x);
            if (detail >= 2 && U_sx > 0.001)
                Write_Oli_Text(list, "%szulässige Normalspannung: ╠╬\\Rd╬r = %.2lf N/mm²\n",
                               Oli_Line_Prefix, sigma_Rd);
            if (U_sx > 0.001) {
                _Result_Tab(list);
                Write_Oli_Text(list,
                               "%sNachweis: ╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  "
                               "ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n",
                               Oli_Line_Prefix, sigma_x, Get_Comparison_Sign(sigma_x, sigma_Rd),
                               sigma_Rd, U_sx, Get_Comparison_Sign(U_sx, 1.0),
                               U_sx <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
            }
        } else {
            _Result_Tab(list);
            Write_Oli_Text(list, "%sNachweis: ╬tGesamt: max U = %.3lf  %s  1  %s\n",
                           Oli_Line_Prefix, *F.U_stress, Get_Comparison_Sign(*F.U_stress, 1.0),
                           _Mark(*F.U_stress));
        }
    }
    // Force transfer by contact involves no plates and no bolts, so the flange stress was the
    // whole check.
    if (contact)
        return failed;

    // Plates and beam flange by the plate component.
    struct Plate_Check {
        const char *heading;
        const Steel_Material *material;
        double t, b, b_net, share;
        int kind; // 0 outer plate, 1 inner plates, 2 beam flange
    };
    Plate_Check checks[3];
    int n_checks = 0;
    // The inner plates are drawn at the outer plate's scale, so the two widths compare.
    double outer_scale = 0.0;
    // The outer plate spans both bolt halves and loses 2 n_2 holes, an inner plate carries one
    // half and loses n_2. With n_2 = 1 and d_0 = 22, widths of 200 and 80 leave 156 and 58. The
    // outer plate must stay first, because the sketch of the inner plates uses its scale.
    checks[n_checks++] = {set->has_inner_plates ? "Außenlasche" : "Lasche",
                          &set->outer_plate.material,
                          set->outer_plate.t,
                          b_a,
                          b_a - 2.0 * n_2 * d_0,
                          f_a,
                          0};
    if (set->has_inner_plates)
        checks[n_checks++] = {"Innenlaschen",
                              &set->inner_plate.material,
                              set->inner_plate.t,
                              set->inner_plate.b,
                              set->inner_plate.b - n_2 * d_0,
                              f_i,
                              1};
    // The beam flange carries the whole force, hence the share 1.0.
    checks[n_checks++] = {"Trägerflansch", &profile->material, t_f, b_a, 0.0, 1.0, 2};
    for (int c = 0; c < n_checks; c++) {
        const Plate_Check &pc = checks[c];
        Plate_Tension_Compression_Record rec;
        Init_Plate_Tension_Compression(&rec);
        // The record's own factors are switched off so that the partial factors handed in by the
        // caller apply.
        rec.standard_factors = 0;
        rec.gamma_M0 = gamma_M0;
        rec.gamma_M2 = gamma_M2;
        Copy_Steel_Material(pc.material, &rec.material);
        rec.t = pc.t;
        rec.b = pc.b;
        rec.l = 2.0 * b_a;
        if (tension) {
            rec.tension = 1;
            rec.b_net = pc.kind == 2 ? 0.0 : pc.b_net;
        } else {
            rec.compression = 1;
            rec.section_class = 1;
            // Plates in compression are entered as class 1; for the beam flange the class follows
            // from its c/t ratio. N_f is negative here, so -N_f passes the compression as a
            // positive force.
            if (pc.kind == 2) {
                rec.section_class =
                    Check_Plate_c_t_Ratio(1, b_a, t_f, steel.fy, -N_f, gamma_M0, nullptr, 0);
                if (rec.section_class == 4)
                    rec.b_eff = rec.b;
            }
        }
        if (list) {
            if (detail >= 2)
                Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%s╬H%s\n", Oli_Line_Prefix, pc.heading);
            if (detail >= 2)
                Write_Oli_Text(list, "%s╬_%s\n", Oli_Line_Prefix, tension ? "Zug" : "Druck");
        }
        // A part that cannot be checked is skipped and noted in failed, so the remaining parts and
        // the bolts are still verified and listed.
        if (Check_Plate_Tension_Compression_Input(&rec, list, input_note, 0) != 0) {
            Write_Data_Check_Error_Line(list, "");
            failed = 1;
            continue;
        }
        if (list && sketches) {
            const double r =
                _Draw_Splice_Sketch(list, &rec, Calc_Sketch_Extents_Gk9, Draw_Sketch_Gk9,
                                    Splice_Sketch_Plate, pc.kind == 1 ? outer_scale : 0.0);
            // If the outer plate was skipped or no sketches are drawn, outer_scale stays zero and
            // the inner plates get an automatic scale.
            if (pc.kind == 0)
                outer_scale = 0.1 * r;
        }
        if (list && detail >= 2 && tension && pc.kind != 2 && rec.b_net > 0.1) {
            if (pc.kind == 0)
                Write_Oli_Text(list,
                               "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = "
                               "%.1lf mm  mit  úb = 2%sn╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = "
                               "d+úd\n",
                               Oli_Line_Prefix, rec.b_net, rec.t, dot, dot, rec.b - rec.b_net);
            else
                Write_Oli_Text(list,
                               "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = "
                               "%.1lf mm  mit  úb = n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = "
                               "d+úd\n",
                               Oli_Line_Prefix, rec.b_net, rec.t, dot, rec.b - rec.b_net);
        }
        if (Calc_Plate_Tension_Compression(&rec, detail >= 1 ? list : nullptr, detail >= 2) != 0) {
            failed = 1;
            continue;
        }
        const double R = tension ? rec.N_t_Rd : rec.N_c_Rd;
        // Instead of reducing the force, the resistance is raised to the flange force at which
        // this part would be used up. An inner plate with R = 500 kN and a share of 0.222 gives
        // 2250 kN; N_f = 900 kN then yields U = 0.4, the same as 200 / 500. A share of zero gives
        // resistance zero and so -1.0.
        const double R_share = pc.share > 0.0 ? R / pc.share : 0.0;
        const double U = _Ratio(std::fabs(N_f), R_share);
        if (U < -0.001)
            failed = 1;
        if (list) {
            _Result_Tab(list);
            const char *symbol =
                pc.kind == 0 ? (tension ? "F╬\\t,Rd╬r/f╬\\a╬r" : "F╬\\c,Rd╬r/f╬\\a╬r")
                : pc.kind == 1 ? (tension ? "F╬\\t,Rd╬r/f╬\\i╬r" : "F╬\\c,Rd╬r/f╬\\i╬r")
                               : (tension ? "F╬\\t,Rd╬r" : "F╬\\c,Rd╬r");
            Write_Oli_Text(list,
                           "%sNachweis: ╬tF╬\\Ed╬r = %.2lf kN  %s  %s = %.2lf kN  ê  U = %.3lf  "
                           "%s  1  %s\n\n",
                           Oli_Line_Prefix, std::fabs(N_f) * 0.001,
                           Get_Comparison_Sign(std::fabs(N_f), R_share), symbol, R_share * 0.001, U,
                           Get_Comparison_Sign(U, 1.0), _Mark(U));
        }
        // The beam flange shares the outer plate's field, so U_outer holds the larger utilisation
        // of the two.
        _Raise(pc.kind == 1 ? F.U_inner : F.U_outer, U);
    }

    // Bolt forces and bolts in shear.
    const int n_1 = group->row_count;
    const int half = n_1 * n_2;
    // Both halves must fit the fixed bolt tables, so the count is tested before the first write.
    // The stress and plate results stored up to here remain valid fields of the load case although
    // 1 is returned.
    if (n_1 < 1 || n_2 < 1 || half > SPLICE_FLANGE_HALF_MAX_BOLTS) {
        Write_Calculation_Error_Line(list, "");
        return 1;
    }
    const int n_bolts = 2 * half;
    Reset_Splice_Flange_Tables();
    const double s = beam == 0 ? 1.0 : -1.0;
    for (int k = 0; k < n_1; k++)
        for (int j = 0; j < n_2; j++) {
            // Row 0 lies nearest the joint gap, the left beam on the positive and the right beam
            // on the negative x side. With w1 = 80 and p1 = 70 the rows are at 40 and 110, or at
            // -40 and -110. The second half is mirrored across the plate: e2 = 40 and b_a = 200
            // give z = 40 and 160, which keeps the group centred on b_a / 2.
            const int i = k * n_2 + j;
            _bolt_x[i] = _bolt_x[half + i] = s * (set->w1 / 2.0 + k * group->p1);
            _bolt_z[i] = group->e2 + j * group->p2;
            _bolt_z[half + i] = b_a - _bolt_z[i];
        }
    if (list) {
        if (detail >= 2)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬HSchrauben\n", Oli_Line_Prefix);
    }
    const bool listed = list && detail >= 1 && point_section;
    if (list && detail >= 2) {
        const double stops[5] = {12.0, 25.0, 38.0, 53.0, 68.0};
        Set_Oli_Tab_Stops(2, nullptr, stops, 5);
    }
    // The left indent is a global print setting; it is saved here and put back after each indented
    // block, so that later output is not shifted.
    const double indent = Get_Oli_Left_Indent();
    if (listed) {
        Write_Oli_Text(list, "%s╬_Punktequerschnitt\n", Oli_Line_Prefix);
        Set_Oli_Left_Indent(indent + 0.3);
    }
    // At detail 2 and above the force is worked out bolt by bolt. Below that, one call with index
    // -1 supplies a single force, which is entered for all bolts so that the bearing check can
    // read the same table in both cases.
    if (detail >= 2) {
        for (int i = 0; i < n_bolts; i++)
            _bolt_T[i] = Calc_Bolt_Group_Eccentric_Shear(
                n_bolts, _bolt_x, _bolt_z, nullptr, -s * N_f, 0.0, 0.0, 0.0, b_a / 2.0, i, 0,
                &_bolt_T_y[i], &_bolt_T_z[i], nullptr, listed ? list : nullptr, i == 0);
    } else {
        double T_y = 0.0, T_z = 0.0;
        const double T = Calc_Bolt_Group_Eccentric_Shear(
            n_bolts, _bolt_x, _bolt_z, nullptr, -s * N_f, 0.0, 0.0, 0.0, b_a / 2.0, -1, 0, &T_y,
            &T_z, nullptr, listed ? list : nullptr, 0);
        for (int i = 0; i < n_bolts; i++) {
            _bolt_T[i] = T;
            _bolt_T_y[i] = T_y;
            _bolt_T_z[i] = T_z;
        }
    }
    if (listed)
        Set_Oli_Left_Indent(indent);
    int governing = 0;
    for (int i = 1; i < n_bolts; i++)
        if (_bolt_T[i] > _bolt_T[governing])
            governing = i;
    const double T_max = _bolt_T[governing];
    if (list && detail >= 1) {
        if (sketches && point_section)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬_Abscheren\n", Oli_Line_Prefix);
    }
    // The larger packing of the two faces counts for the bolt: outer -4 and inner -6 give the left
    // beam 6 mm. The inner offset is ignored when there are no inner plates.
    const double packing =
        std::max(_Packing(set->face_offset_outer, beam),
                 set->has_inner_plates ? _Packing(set->face_offset_inner, beam) : 0.0);
    Bolts_Shear_Record shear;
    Init_Bolts_Shear(&shear);
    shear.standard_factors = 0;
    shear.gamma_M2 = gamma_M2;
    shear.gamma_M3 = gamma_M3;
    shear.options = group->thread_in_shear_plane ? 4 : 0;
    Copy_Fastener(&group->fastener, &shear.fastener);
    // A bolt through an outer plate alone is cut once; inner plates add a second shear plane.
    shear.m = 1 + (set->has_inner_plates ? 1 : 0);
    // Distance from the first to the last bolt row of one beam: half the plate length beyond the
    // gap, less both end distances. l = 400, delta_s = 10, e1 = 40 and e11 = 45 give 195 - 85 =
    // 110, which matches three rows at 55.
    shear.L_j = (set->outer_plate.l - geometry->delta_s) / 2.0 - group->e1 - group->e11;
    shear.t_p = packing;
    // The resistance is asked for one bolt, because T_max is the force of a single bolt and not of
    // the group.
    shear.n_s = 1;
    if (list && sketches)
        _Draw_Splice_Sketch(list, &shear, Calc_Sketch_Extents_Gk11, Draw_Sketch_Gk11,
                            Splice_Sketch_Bolt_Shear, 0.0);
    // Refused input drops the shear check alone; the bearing checks below still run.
    if (Check_Bolts_Shear_Input(&shear, list, input_note, 0) != 0) {
        Write_Data_Check_Error_Line(list, "");
        failed = 1;
    } else {
        if (detail >= 2)
            Set_Oli_Left_Indent(indent + 0.3);
        else if (list && detail == 1)
            Write_Oli_Text(list, "%sAbschertragfähigkeit ", Oli_Line_Prefix);
        const int calc = Calc_Bolts_Shear(&shear, detail >= 1 ? list : nullptr, detail >= 2);
        // The indent is restored before the return code is looked at, so a failed calculation
        // cannot leave the list indented.
        if (detail >= 2)
            Set_Oli_Left_Indent(indent);
        if (calc != 0) {
            failed = 1;
        } else {
            const double U = _Ratio(T_max, shear.F_v_Rd);
            if (U < -0.001)
                failed = 1;
            if (list) {
                _Result_Tab(list);
                Write_Oli_Text(list, "%sNachweis: ╬tF╬\\Ed╬r", Oli_Line_Prefix);
                if (listed)
                    Write_Oli_Text(list, " = T╬\\%d╬r", governing + 1);
                Write_Oli_Text(
                    list, " = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n\n",
                    T_max * 0.001, Get_Comparison_Sign(T_max, shear.F_v_Rd), shear.F_v_Rd * 0.001,
                    U, Get_Comparison_Sign(U, 1.0), _Mark(U));
            }
            _Raise(F.U_shear, U);
        }
    }

    // Bearing, bolt by bolt of one flange half.
    if (list && detail >= 1) {
        if (sketches)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬_Lochleibung\n", Oli_Line_Prefix);
    }
    // At low detail the list shows one bolt: the loop over the bolts runs silently, and the
    // governing bolt is then calculated again with printing on.
    const bool single_print = list && detail <= 1;
    // The bearing sketches of one bolt row share a scale; each row starts automatic.
    double bearing_scale = 0.0;
    // Verifies the flange and the plates around bolt j of row k, and returns 1 when the bearing of
    // a part could not be determined. The utilisation goes to U_out, -1.0 included; the caller
    // compares it with the other bolts. print and out together control the output, so the same
    // code serves the silent and the printed pass.
    auto bearing_of = [&](int k, int j, FILE *out, bool print, double *U_out) -> int {
        // Numbers count from 1 and stay within the first half. The second half is its mirror
        // image, so its bolts have the same edge distances and spacings.
        const int number = k * n_2 + j + 1;
        const double T = _bolt_T[number - 1];
        // Row 0 lies next to the joint gap (x = w1/2): there the beam's end distance e11 and
        // the spacing w1 to the other beam's rows count; the outermost row has the plates'
        // free end e1.
        const bool gap_row = k == 0, end_row = k == n_1 - 1, last_bolt = j == n_2 - 1;
        if (print && (j == 0 || single_print))
            bearing_scale = 0.0;
        if (print && out) {
            if (detail >= 2)
                Write_Oli_Text(out, "%sSchraube %d:  \n", Oli_Line_Prefix, number);
            else if (detail == 1)
                Write_Oli_Text(out, "\n");
        }
        struct Part {
            const char *label;
            const Steel_Material *material;
            double t;
            int planes;
            double t_p, e1, e2, p1, p2;
        };
        // The plates run across the gap, so in the gap row the other beam's first row may be the
        // nearer neighbour: p1 = 70 and w1 = 60 give 60. With a single row w1 is the one spacing
        // there is. The beam flange ends at the gap and uses p1 alone.
        const double p1_plate = n_1 == 1  ? set->w1
                                : gap_row ? std::min(group->p1, set->w1)
                                          : group->p1;
        // The last bolt of the half faces the mirrored half, so w2 competes with p2 there, and
        // with one bolt per row w2 stands alone.
        const double p2_all = n_2 == 1    ? set->w2
                              : last_bolt ? std::min(group->p2, set->w2)
                                          : group->p2;
        // An inner plate has an edge on both sides of its bolts: the first bolt uses e2, the last
        // e22, and bolts between them get none. A single bolt is next to both edges, so e2 = 40
        // and e22 = 35 give 35.
        double e2_inner = 0.0;
        if (j == 0)
            e2_inner = n_2 == 1 ? std::min(group->e2, group->e22) : group->e2;
        else if (last_bolt)
            e2_inner = group->e22;
        // The flange is cut by one plane per plate layer, the plates by one plane each. Its edge
        // distance is corrected for a width that differs from the plate's: b_f = 220 and b_a = 200
        // turn e2 = 40 into 50. A zero distance marks a bolt that is not next to that edge.
        const Part parts[3] = {
            {"Flansch", &profile->material, t_f, 1 + (set->has_inner_plates ? 1 : 0), packing,
             gap_row ? group->e11 : 0.0, j == 0 ? group->e2 + (b_f - b_a) / 2.0 : 0.0,
             n_1 > 1 ? group->p1 : 0.0, p2_all},
            {"Außenlasche", &set->outer_plate.material, set->outer_plate.t, 1,
             _Packing(set->face_offset_outer, beam), end_row ? group->e1 : 0.0,
             j == 0 ? group->e2 : 0.0, p1_plate, p2_all},
            {"Innenlaschen", &set->inner_plate.material, set->inner_plate.t, 1,
             _Packing(set->face_offset_inner, beam), end_row ? group->e1 : 0.0, e2_inner, p1_plate,
             p2_all},
        };
        double F_b[3] = {0.0, 0.0, 0.0};
        const int n_parts = set->has_inner_plates ? 3 : 2;
        int bolt_failed = 0;
        // The loop goes on after a part has failed, so that the remaining parts are still
        // calculated and printed.
        for (int p = 0; p < n_parts; p++) {
            const Part &part = parts[p];
            FILE *pl = print ? out : nullptr;
            if (pl && detail >= 1)
                Write_Oli_Text(pl, "%s%s%s", Oli_Line_Prefix, part.label,
                               detail >= 2 || sketches ? "\n" : ":  ");
            Plate_Bearing_Record rec;
            Init_Plate_Bearing(&rec);
            rec.standard_factors = 0;
            rec.gamma_M2 = gamma_M2;
            Copy_Fastener(&group->fastener, &rec.fastener);
            Copy_Steel_Material(part.material, &rec.plate.material);
            rec.plate.t = part.t;
            rec.plate.b = b_a;
            rec.plate.l = set->outer_plate.l;
            rec.n_s1 = rec.n_s2 = 1;
            // Only a flange with an outer plate alone and one row per beam is a single-lap
            // joint with one bolt row; the record limits its bearing only then (m = 1, p1 = 0).
            rec.single_lap = 1;
            rec.label = 1;
            rec.m = part.planes;
            rec.t_p = part.t_p;
            rec.e1 = part.e1;
            rec.e2 = part.e2;
            rec.p1 = part.p1;
            rec.p2 = part.p2;
            if (pl && sketches)
                bearing_scale =
                    0.1 * _Draw_Splice_Sketch(pl, &rec, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12,
                                              Splice_Sketch_Bearing, bearing_scale);
            F_b[p] = _Bearing(&rec, pl, detail, input_note);
            if (F_b[p] < -0.1)
                bolt_failed = 1;
        }
        // A bolt passes its force from the flange into the outer plate and one inner plate
        // together, so their resistances add up. With flange 180, outer 120 and inner 100 kN the
        // plates reach 220, the flange governs with 180, and T = 112.5 kN gives U = 0.625.
        double plates_R = F_b[1];
        if (n_parts == 3 && F_b[2] > 0.001 && F_b[1] > -0.1)
            plates_R = F_b[1] + F_b[2];
        // The -1.0 of a failed flange or outer plate survives the minimum, and _Ratio turns it
        // into U = -1.0. A failed inner plate is left out of the sum and shows through
        // bolt_failed.
        double min_F = F_b[0] <= -0.1 ? F_b[0] : std::min(F_b[0], plates_R);
        const double U = _Ratio(T, min_F);
        if (print && out) {
            if (detail >= 1 && min_F > 0.001)
                Write_Oli_Text(out,
                               "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n",
                               Oli_Line_Prefix, min_F * 0.001);
            _Result_Tab(out);
            if (U < -0.001) {
                Write_Calculation_Error_Line(out, "");
            } else {
                Write_Oli_Text(out, "%sNachweis: ╬tF╬\\Ed╬r", Oli_Line_Prefix);
                if (listed)
                    Write_Oli_Text(out, " = T╬\\%d╬r", number);
                Write_Oli_Text(out,
                               " = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n",
                               T * 0.001, Get_Comparison_Sign(T, min_F), min_F * 0.001, U,
                               Get_Comparison_Sign(U, 1.0), _Mark(U));
            }
        }
        *U_out = U;
        return bolt_failed;
    };
    double recorded = 0.0;
    int gov_k = 0, gov_j = 0;
    for (int k = 0; k < n_1; k++)
        for (int j = 0; j < n_2; j++) {
            double U = 0.0;
            if (bearing_of(k, j, single_print ? nullptr : list, !single_print, &U) != 0)
                failed = 1;
            if (U > *F.U_bearing)
                *F.U_bearing = U;
            else if (U < -0.001)
                failed = 1;
            // The first bolt with U = -1.0 is held and no later one replaces it, so the printed
            // bolt is the one that explains the failure. With 0.62, 0.71, -1.0 and 0.80 the third
            // bolt is printed, while U_bearing still rises to 0.80.
            if (recorded >= -0.1 && (U > recorded || U < -0.1)) {
                recorded = U;
                gov_k = k;
                gov_j = j;
            }
        }
    if (single_print) {
        double U = 0.0;
        // The return value is not needed: the silent pass has already counted this bolt's failure
        // and stored its utilisation.
        bearing_of(gov_k, gov_j, list, true, &U);
    }
    return failed;
}
