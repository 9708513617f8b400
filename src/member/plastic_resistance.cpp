// Plastic section resistance and section class. Each resistance carries a subscript that
// records the reductions applied to it ("pl," then "T,", "V,", "N,"), so the printed symbol
// always says which resistance a proof divides by.
#include "member/plastic_resistance.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "fastener/bolt_group.h"
#include "material/material_print.h"
#include "member/classification.h"
#include "member/profile_handover.h"
#include "member/section_plates.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "profile/profile_record.h"
#include "profile/profile_section_values.h"
#include "profile/profile_values.h"
#include "section/check_section_tables.h"

namespace {

// Checks a steel profile for eight internal forces by plastic resistances and, separately, by the
// c/t ratios of its plates. The resistance check is a chain: small forces are dropped, unsuitable
// profiles refused, full resistances formed, then lowered for torsion, shear and axial force in
// that order, each step multiplying or replacing what the later ones divide by. One running state
// holds the largest ratio and ends the chain at the first one above 1. The classification goes
// through the section engine instead. These constants index the force and threshold arrays, so
// their order must match the parameter order.
enum { F_N, F_MY, F_MZ, F_VY, F_VZ, F_TT, F_TW, F_B };

// Forces are in N and moments in Nmm, as the printing factors 0.001 and 1e-6 show. A smaller value
// is set to zero, so a stray axial force of 5 N neither prints a line nor starts a reduction.
const double kThreshold[8] = {10, 100, 100, 10, 10, 100, 100, 1000};

enum Group { GROUP_OTHER, GROUP_I, GROUP_RHS, GROUP_TUBE, GROUP_FLAT };

// Both sides are narrowed to float, so a difference beyond about seven digits does not decide the
// printed sign.
const char *_Sign(double a, double b) {
    return Get_Comparison_Sign((float)a, (float)b);
}

// A ratio of exactly 1 passes. This agrees with _Take, which ends the check only above 1.
const char *_Mark(double U) {
    return U > 1 ? Get_Not_Ok_Mark() : Get_Ok_Mark();
}

// A subscript with the reductions applied so far.
struct Sub {
    // The longest chain built here is "pl,V,N," with seven characters, so the array has ample
    // room.
    char text[24];
};

// A reduction that does not fit is left out whole and never cut in the middle. The strict
// comparison keeps one byte for the terminating zero.
void _Add(Sub *s, const char *r) {
    if (strlen(s->text) + strlen(r) < sizeof s->text)
        strcat(s->text, r);
}

// The subscript without its trailing comma (for "N_pl,Rd" written as "N_%s,Rd").
const char *_Bare(const Sub *s) {
    // The buffer is shared by all calls, so a result lasts only until the next one. Use it at most
    // once in an argument list, as the print calls below do.
    static char buf[24];
    snprintf(buf, sizeof buf, "%s", s->text);
    const size_t n = strlen(buf);
    // "pl,V," becomes "pl,V", because the format that receives it supplies its own comma before
    // "Rd".
    if (n && buf[n - 1] == ',')
        buf[n - 1] = 0;
    return buf;
}

// State handed from step to step of one resistance check. The list and level decide only what is
// printed; the numbers are the same without a list.
struct Run {
    FILE *list;
    int level;
    double U = 0;     // running maximum of the resistance checks
    double U_gov = 0; // with U_c/t
    // Set by _Take and tested by the steps only after they have printed, so the proof that fails
    // is still listed before the function returns.
    bool ended = false;
};

// Tolerance rule, running maximum, early end above 1.
double _Take(Run *r, double U) {
    // A ratio of 1.0004 becomes exactly 1 and passes, while 1.001 stays as it is and ends the
    // check. Callers have to print the returned value, not the one they passed in, or text and
    // result could disagree.
    if (U > 1 && U < 1.001)
        U = 1;
    r->U = fmax(r->U, U);
    if (U > 1)
        r->ended = true;
    return U;
}

// Prints a ratio that has already gone through _Take. The text in what goes out through "%s", so
// the caller must have put its subscripts in beforehand.
void _Proof(Run *r, const char *what, double U) {
    if (!r->list)
        return;
    Write_Oli_Text(r->list, "%s", Oli_Line_Prefix);
    if (r->level > 0)
        Write_Oli_Text(r->list, "Nachweis: ");
    Write_Oli_Text(r->list, "%s", what);
    Write_Oli_Text(r->list, " = %.3lf  %s  1  %s╬r", U, _Sign(U, 1), _Mark(U));
    Write_Oli_Text(r->list, "\n");
}

// The text itself serves as the format and must hold exactly two "%s": first the line prefix, then
// the red mark.
void _Red_Line(const Run *r, const char *text) {
    if (r->list && r->level > 0)
        Write_Oli_Text(r->list, text, Oli_Line_Prefix, Get_Red_Exclamation_Mark());
}

// Items of one line, broken after every fourth.
struct Items {
    FILE *list;
    int n = 0;
    const char *Sep() {
        if (n > 0 && n % 4 == 0) {
            // Sep is called inside the argument list of the item's own print call. Arguments are
            // evaluated before the call, so this break reaches the list ahead of the item it
            // belongs to.
            Write_Oli_Text(list, "\n%s  ", Oli_Line_Prefix);
            n++;
            return "";
        }
        // n counts the items so far. The first gets no separator, the second to fourth get a
        // comma, and the fifth finds n = 4 and starts a new line. Sep must therefore be called
        // once per printed item and not for skipped ones.
        return n++ ? ", " : "";
    }
};

// The three fixed type numbers are tested first, so the group query decides only for the remaining
// types.
Group _Group(const Profile_Record *p) {
    if (p->type == 1)
        return GROUP_FLAT;
    if (p->type == 8)
        return GROUP_RHS;
    if (p->type == 9)
        return GROUP_TUBE;
    if (Is_Profile_Type_In_Group(4, p->type))
        return GROUP_I;
    return GROUP_OTHER;
}

// The limit is a tenth of the larger flange measure. Widths of 200 and 185 differ by 15, less than
// 20, and count as equal; 200 and 175 do not. Thicknesses are judged in the same way, and one of
// the two is enough.
bool _Unequal_Flanges(const Profile_Record *p) {
    const double b = fmax(p->b_fo, p->b_fu), t = fmax(p->t_fo, p->t_fu);
    return fabs(p->b_fo - p->b_fu) > 0.1 * b || fabs(p->t_fo - p->t_fu) > 0.1 * t;
}

} // namespace

// The return value says only whether the check could be made: 2 for a refusal, 0 otherwise, even
// when a ratio is above 1. The verdict is in the outputs: U_out holds the largest resistance
// ratio, U_gov the same joined with the c/t ratio. With proof off, only the unreduced resistances
// are listed and the outputs stay 0. The profile record is not constant, because its section
// values are prepared again on the way.
int Check_Plastic_Section_Resistance(Profile_Record *profile, double gamma_M0, int no_raise,
                                     int own_E, int proof, double N, double M_y, double M_z,
                                     double V_y, double V_z, double T_t, double T_w, double B,
                                     double *U_gov, double *U_out, double *U_ct, FILE *list,
                                     int level) {
    // Several returns below do not pass through finish. Clearing the outputs first means those
    // leave 0 and not a value from an earlier call.
    for (double *o : {U_gov, U_out, U_ct})
        if (o)
            *o = 0;
    if (!profile)
        return 2;
    double f[8] = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    bool all_small = true;
    for (int k = 0; k < 8; k++) {
        // Zeroing here keeps small values out of the calls that receive the forces directly, such
        // as the c/t check, and not only out of the tests by present.
        if (fabs(f[k]) < kThreshold[k])
            f[k] = 0;
        // After the line above, a value that is left is at least 10, so this test amounts to
        // asking whether all eight are zero.
        all_small = all_small && fabs(f[k]) < 0.001;
    }
    // The comparison is strict and in float. A force of exactly 10 N therefore survives the
    // zeroing above but does not count as present, and no step is made for it.
    auto present = [&](int k) { return (float)fabs(f[k]) > (float)kThreshold[k]; };
    Run run;
    run.list = list;
    run.level = level;
    // Exit for the returns that may already have a result. The c/t ratio enters run.U_gov only, so
    // U_out remains the pure resistance ratio while U_gov takes the larger of both.
    auto finish = [&](int result) {
        run.U_gov = fmax(run.U_gov, run.U);
        if (U_gov)
            *U_gov = run.U_gov;
        if (U_out)
            *U_out = run.U;
        return result;
    };
    // With nothing to prove, the function leaves before the refusals, so a profile that would be
    // refused also gives 0 here when all forces are zero.
    if (proof && all_small) {
        if (list && level > 0)
            Write_Oli_Text(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
        return 0;
    }
    // Refusals.
    const Group g = _Group(profile);
    if (profile->kind == PROFILE_KIND_INERT) {
        _Red_Line(&run, "%sQ9-PROFA-Profil: Berechnung nicht möglich %s\n");
        return 2;
    }
    // Type 2 is refused by its number, whatever group it falls into. The refusals stand ahead of
    // the proof switch and so also hold when only the resistances are asked for.
    if (profile->type == 2 || g == GROUP_OTHER) {
        _Red_Line(&run, "%sBerechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich %s\n");
        return 2;
    }
    if (g == GROUP_I && _Unequal_Flanges(profile)) {
        _Red_Line(&run, "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 "
                        "nicht möglich %s\n");
        return 2;
    }
    // p and profile are the same record. Section values read through p after Prepare_Profile are
    // the ones that call has left there, whereas f_y and E are taken here, before it.
    const Profile_Record *p = profile;
    const double f_y = p->material.fy, E = p->material.E;
    const bool tube = g == GROUP_TUBE, flat = g == GROUP_FLAT, I_like = g == GROUP_I,
               rhs = g == GROUP_RHS;
    const char *dot = Oli_Multiplication_Dot;
    if (proof) {
        // The c/t check runs only if the caller supplies U_ct; otherwise U_gov equals the
        // resistance ratio. It stands before the merging of the tube forces and so sees both
        // moments as given. The axial force and the moments go in with reversed sign, as they do
        // for the plate buckling check further down.
        if (U_ct && !flat) {
            *U_ct = Calc_Profile_c_t_Utilisation(p, 0, -f[F_N], -f[F_MY], -f[F_MZ], gamma_M0,
                                                 no_raise, own_E, list, level);
            run.U_gov = fmax(run.U_gov, *U_ct);
            if (list && level >= 2 && *U_ct > 0.001)
                Add_Oli_Vertical_Space(0.3);
        }
        if (tube) {
            // Both pair flags must be taken before the merge, since afterwards the second
            // component is zero and the resultant line would not be printed.
            const bool pair_V = present(F_VY) && present(F_VZ);
            const bool pair_M = present(F_MY) && present(F_MZ);
            // A round tube resists equally in every direction, so the components are joined into
            // one resultant: 30 kN and 40 kN give 50 kN. The shear ends up in the z slot and the
            // moment in the y slot. From here on a tube has no V_y and no M_z, and the steps below
            // rely on that.
            f[F_VZ] = sqrt(f[F_VY] * f[F_VY] + f[F_VZ] * f[F_VZ]);
            f[F_MY] = sqrt(f[F_MY] * f[F_MY] + f[F_MZ] * f[F_MZ]);
            f[F_VY] = f[F_MZ] = 0;
            if (list && level > 0 && (pair_V || pair_M)) {
                Write_Oli_Text(list, "%sKreis-Hohlprofil:  ", Oli_Line_Prefix);
                if (pair_V)
                    Write_Oli_Text(list, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN",
                                   f[F_VZ] * 0.001);
                if (pair_V && pair_M)
                    Write_Oli_Text(list, ",  ");
                if (pair_M)
                    Write_Oli_Text(list, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm",
                                   f[F_MY] * 1e-6);
                Write_Oli_Text(list, "\n");
            }
        }
        if (list && level > 0) {
            Write_Oli_Text(list, "%s", Oli_Line_Prefix);
            Write_Oli_Text(list, "plastischer Spannungsnachweis");
            Write_Oli_Text(list, " für  ");
            Items it{list};
            if (present(F_N))
                Write_Oli_Text(list, "%sN╬\\Ed╬r = %.2lf kN", it.Sep(), f[F_N] * 0.001);
            // The resultants of a tube are printed without an axis index, although they are stored
            // in the M_y and V_z slots.
            if (tube) {
                if (present(F_MY))
                    Write_Oli_Text(list, "%sM╬\\Ed╬r = %.2lf kNm", it.Sep(), f[F_MY] * 1e-6);
                if (present(F_VZ))
                    Write_Oli_Text(list, "%sV╬\\Ed╬r = %.2lf kN", it.Sep(), f[F_VZ] * 0.001);
            } else {
                if (present(F_MY))
                    Write_Oli_Text(list, "%sM╬\\%s,Ed╬r = %.2lf kNm", it.Sep(), "y",
                                   f[F_MY] * 1e-6);
                if (present(F_VZ))
                    Write_Oli_Text(list, "%sV╬\\%s,Ed╬r = %.2lf kN", it.Sep(), "z",
                                   f[F_VZ] * 0.001);
                if (present(F_MZ))
                    Write_Oli_Text(list, "%sM╬\\%s,Ed╬r = %.2lf kNm", it.Sep(), "z",
                                   f[F_MZ] * 1e-6);
                if (present(F_VY))
                    Write_Oli_Text(list, "%sV╬\\%s,Ed╬r = %.2lf kN", it.Sep(), "y",
                                   f[F_VY] * 0.001);
            }
            if (present(F_TT))
                Write_Oli_Text(list, "%sT╬\\t,Ed╬r = %.2lf kNm", it.Sep(), f[F_TT] * 1e-6);
            if (present(F_TW))
                Write_Oli_Text(list, "%sM╬\\ð,Ed╬r = %.2lf kNm", it.Sep(), f[F_TW] * 1e-6);
            if (present(F_B))
                Write_Oli_Text(list, "%sB╬\\Ed╬r = %.2lf kNm²", it.Sep(), f[F_B] * 1e-9);
            Write_Oli_Text(list, "\n");
        }
        if (I_like) {
            FILE *l = level > 0 ? list : nullptr;
            int fail = 0;
            // An axial force or a moment calls for the check of all plates; with shear alone only
            // the web is checked, over its clear height between the flanges. A nonzero result from
            // either ends the function with 2, but through finish, so U_gov still delivers the c/t
            // ratio.
            if (fabs(f[F_N]) > 10 || fabs(f[F_MY]) > 10 || fabs(f[F_MZ]) > 10)
                fail =
                    Check_Profile_Plate_Buckling(p, 1, -f[F_N], -f[F_MY], -f[F_MZ], gamma_M0, l, 1);
            else if (present(F_VY) || present(F_VZ))
                fail = Check_Web_Shear_Buckling(p->h - p->t_fo - p->t_fu, p->t_w, f_y, E, l, 1);
            if (fail) {
                _Red_Line(&run, "%sNachweis nicht möglich %s\n");
                return finish(2);
            }
        }
        if (tube || flat) {
            // For these shapes the warping parts are left out with a note in the list, and the
            // check goes on without them.
            if (fabs(f[F_TW]) > 100 || fabs(f[F_B]) > 1000) {
                if (list && level > 0)
                    Write_Oli_Text(list,
                                   tube ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, "
                                          "6.2.7(7) nicht berücksichtigt.\n"
                                        : "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, "
                                          "6.2.7(7) nicht berücksichtigt.\n",
                                   Oli_Line_Prefix);
            }
            f[F_TW] = f[F_B] = 0;
        } else if (fabs(f[F_TW]) > 0.001 || fabs(f[F_B]) > 0.001) {
            // No resistance below covers warping torsion, so for the other groups a remaining
            // value ends the check and is not passed over in silence.
            _Red_Line(&run, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich %s\n");
            return finish(2);
        }
    }

    // Plastic resistances on the section values with the plastic moduli.
    Set_Plastic_Moduli_Flag(1);
    const int prepared = Prepare_Profile(profile, nullptr, 0, "");
    // The flag is set outside the profile and would act on later preparations too. It is therefore
    // cleared before the result is tested; a return between the two calls would leave it switched
    // on.
    Set_Plastic_Moduli_Flag(0);
    if (prepared || p->A < 0.001) {
        // Without section values every resistance would be 0.
        _Red_Line(&run, "%sNachweis nicht möglich %s\n");
        return finish(2);
    }
    // A partial factor of zero or less is replaced by 1.0, which keeps the divisions below
    // defined.
    const double gM = gamma_M0 > 0 ? gamma_M0 : 1.0;
    const double A = p->A;
    // These are the full resistances, which the steps below lower in place. An area of 5381 mm² at
    // 235 N/mm² with a partial factor of 1.0 gives 1264.5 kN.
    double N_Rd = A * f_y / gM;
    double M_y_Rd = p->W_pl_y * f_y / gM;
    double M_z_Rd = p->W_pl_z * f_y / gM;
    // The helper takes the product of shear area and f_y; the printed formula divides it by the
    // root of 3 and by the partial factor. 2500 mm² at 235 N/mm² with a factor of 1.0 give 339.2
    // kN.
    double V_y_Rd = Calc_Shear_From_Product(p->A_vy * f_y, gM);
    double V_z_Rd = Calc_Shear_From_Product(p->A_vz * f_y, gM);
    // Each resistance has a subscript of its own because the reductions reach them separately.
    // Whoever adds a step that lowers a resistance has to extend its subscript in the same place.
    Sub sN{"pl,"}, sVy{"pl,"}, sVz{"pl,"}, sMy{"pl,"}, sMz{"pl,"};
    if (list && level > 0) {
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        Write_Oli_Text(list, "plastische Kenngrößen: ");
        Items it{list};
        if (present(F_N))
            Write_Oli_Text(list, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", it.Sep(), dot,
                           N_Rd * 0.001);
        if (tube) {
            if (present(F_MY))
                Write_Oli_Text(list, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                               it.Sep(), dot, M_y_Rd * 1e-6);
            if (present(F_VZ))
                Write_Oli_Text(list,
                               "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN",
                               it.Sep(), dot, dot, V_z_Rd * 0.001);
        } else {
            if (present(F_MY))
                Write_Oli_Text(list, "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                               it.Sep(), dot, M_y_Rd * 1e-6);
            if (present(F_VZ))
                Write_Oli_Text(
                    list, "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN",
                    it.Sep(), dot, dot, V_z_Rd * 0.001);
            if (present(F_MZ))
                Write_Oli_Text(list, "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                               it.Sep(), dot, M_z_Rd * 1e-6);
            if (present(F_VY))
                Write_Oli_Text(
                    list, "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN",
                    it.Sep(), dot, dot, V_y_Rd * 0.001);
        }
        Write_Oli_Text(list, "\n");
    }
    // The outputs still hold the zeros from the start at this point; a caller that wanted only the
    // list has nothing to read from them.
    if (!proof)
        return 0;

    // With f_y alone in place of the product, the same helper gives the shear stress resistance:
    // 235 N/mm² and a factor of 1.0 lead to 135.7 N/mm².
    const double tau_Rd = Calc_Shear_From_Product(f_y, gM);
    // The presence flags are fixed here, after the merging of the tube forces and the dropping of
    // warping parts. The force array is not changed any more below, so they stay valid to the end.
    const bool has_T = present(F_TT), has_Vy = present(F_VY), has_Vz = present(F_VZ);
    const bool has_N = present(F_N), has_My = present(F_MY), has_Mz = present(F_MZ);
    const bool has_M = has_My || has_Mz;
    const double aT = fabs(f[F_TT]);

    // Torsion.
    double W_t = 0, tau_t = 0;
    if (has_T) {
        if (tube) {
            // Thin-walled closed ring with r at the middle of the wall. An outer diameter of 100
            // mm and a wall of 5 mm give r = 47.5 mm and W_t = 2·π·5·47.5² = 70882 mm³, printed as
            // 70.88 cm³.
            const double r = (p->h - p->t_w) / 2;
            W_t = 2 * M_PI * p->t_w * r * r;
        } else if (rhs) {
            // Width and height between the wall centre lines, whose enclosed area A_m determines
            // the torsional resistance of a closed cell.
            const double b1 = p->b_fo - p->t_w, h1 = p->h - p->t_fo;
            double A_m = b1 * h1;
            if (p->rolled) {
                double top = 0, bottom = 0, inner = 0;
                Get_Profile_Weld_Legs(p, &top, &bottom, &inner);
                // The mean corner radius is taken between the first value and the inner one; where
                // no inner value is given, the bottom one takes its place.
                const double r_m = (top + (inner > 0 ? inner : bottom)) / 2;
                // This sum equals b1·h1 - (4 - π)·r_m², the rectangle without the tips of its four
                // corners. For b1 = 95, h1 = 195 and r_m = 10 it gives 18525 - 85.8 = 18439.2 mm².
                A_m = b1 * (h1 - 2 * r_m) + (M_PI * r_m + 2 * (b1 - 2 * r_m)) * r_m;
            }
            // The thinner wall has the larger stress for the same shear flow, so it determines the
            // smallest W_t.
            W_t = 2 * fmin(p->t_w, p->t_fo) * A_m;
        } else if (I_like) {
            const double t_max = fmax(p->t_w, fmax(p->t_fo, p->t_fu));
            // In an open section the torsional stress grows with the thickness of the part, so the
            // thickest one governs. I_T = 200000 mm⁴ and 10 mm give 20000 mm³, and a moment of 1
            // kNm then causes 50 N/mm².
            W_t = t_max > 0.001 ? p->I_T / t_max : 0;
        } else {
            // Only the torsional modulus written through the pointer is wanted here; the returned
            // value is not used.
            Calc_Rect_Torsion_Constant(p->t_w, p->h, &W_t);
        }
        tau_t = W_t > 0.001 ? aT / W_t : 0;
        // A stress within 0.01 N/mm² of the resistance is set equal to it. The ratio is then
        // exactly 1, and rounding cannot push a full utilisation above the limit.
        if (fabs(tau_t - tau_Rd) < 0.01)
            tau_t = tau_Rd;
        if (list)
            Write_Oli_Text(list, "%s╬_Torsion\n", Oli_Line_Prefix);
        double U_T = 0;
        // Torsion is proved by itself only without bending. With a moment it acts through the
        // reduction factors below, U_T stays 0, and no proof line is printed for it.
        if (!has_M)
            U_T = _Take(&run, tau_Rd > 0 ? tau_t / tau_Rd : 1000);
        if (list) {
            Write_Oli_Text(list,
                           tube ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"
                                : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²",
                           Oli_Line_Prefix, tau_t);
            if (level != 1)
                Write_Oli_Text(list, tube ? ",  W╬\\t╬r = %.2lf cm·" : ",  min W╬\\t╬r = %.2lf cm·",
                               W_t * 0.001);
            Write_Oli_Text(list, "\n");
            if (U_T > 0.001)
                _Proof(&run, "Í╬\\t,Ed╬r/Í╬\\Rd╬r", U_T);
        }
        if (run.ended)
            return finish(0);
    }

    // Shear with torsion: the shear resistances reduced by f_T.
    if (has_T && (has_Vy || has_Vz)) {
        if (list)
            Write_Oli_Text(list, "%s╬_Querkraft und Torsion\n", Oli_Line_Prefix);
        // Without a shear stress resistance the ratio is taken as 1, which brings the reduction
        // factor down to 0.
        const double ratio = tau_Rd > 0 ? tau_t / tau_Rd : 1;
        if (tube) {
            // Torsion and transverse shear add up directly in the wall of a tube, so the factor is
            // linear: a ratio of 0.3 leaves 0.7 of the shear resistance. The fmax keeps it from
            // going negative once torsion alone exceeds the limit.
            const double f_T = fmax(0, 1 - ratio);
            V_z_Rd *= f_T;
            _Add(&sVz, "T,");
            if (list) {
                Write_Oli_Text(list, "%sAbminderung:  ", Oli_Line_Prefix);
                if (level != 1)
                    Write_Oli_Text(list,
                                   "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²,  W╬\\t╬r = "
                                   "%.2lf cm·\n%s  ",
                                   Oli_Line_Prefix, tau_t, W_t * 0.001, Oli_Line_Prefix);
                Write_Oli_Text(list, "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", f_T);
                Write_Oli_Text(list, "  ê  V╬\\%sRd╬r = f╬\\T╬r%sV╬\\pl,Rd╬r = %.2lf kN\n",
                               sVz.text, dot, V_z_Rd * 0.001);
            }
        } else {
            if (has_Vz) {
                double f_T = 0, tz = tau_t, W = W_t;
                if (rhs) {
                    f_T = fmax(0, 1 - ratio);
                } else {
                    double rz = ratio;
                    if (I_like) {
                        // The vertical shear runs in the web, so the web's own torsional stress
                        // counts here and not the one of the thickest part used in the torsion
                        // proof. tz and W replace the general values in the printed line as well.
                        W = p->t_w > 0.001 ? p->I_T / p->t_w : 0;
                        tz = W > 0.001 ? aT / W : 0;
                        // With tz = 50 and tau_Rd = 135.7 N/mm² the ratio is 50/169.6 = 0.295, and
                        // the factor becomes the root of 0.705, that is 0.840. The fallback of 2
                        // lies above 1 and so gives the factor 0.
                        rz = tau_Rd > 0 ? tz / (1.25 * tau_Rd) : 2;
                    }
                    // The ratio is tested before the root is taken, because a value above 1 would
                    // put a negative number under it.
                    f_T = rz > 1 ? 0 : sqrt(1 - rz);
                }
                V_z_Rd *= f_T;
                // The subscript is copied before it grows, so the printed equation can show the
                // new resistance as the factor times the old one, such as "pl,T," from "pl,".
                const Sub before = sVz;
                _Add(&sVz, "T,");
                if (list) {
                    Write_Oli_Text(list, "%sAbminderung V╬\\z╬r:  ", Oli_Line_Prefix);
                    if (rhs) {
                        Write_Oli_Text(list, "f╬\\T,z╬r = 1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r╬r = %.3lf",
                                       f_T);
                    } else {
                        if (level != 1)
                            Write_Oli_Text(list,
                                           "%sÍ╬\\t,z,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,z╬r = %.2lf "
                                           "N/mm²,  W╬\\t,z╬r = %.2lf cm·\n%s  ",
                                           Oli_Line_Prefix, tz, W * 0.001, Oli_Line_Prefix);
                        Write_Oli_Text(list, "f╬\\T,z╬r = ");
                        // Where the factor is practically zero, the expression under the root may
                        // be negative. The line then gives only the value and not the formula.
                        if (f_T > 0.001) {
                            char limit[48];
                            snprintf(limit, sizeof limit, I_like ? "(1.25%sÍ╬\\Rd╬r)" : "Í╬\\Rd╬r",
                                     dot);
                            Write_Oli_Text(list, "(1 - Í╬\\t,z,Ed╬r/%s)╬/1/2╬r", limit);
                        }
                        Write_Oli_Text(list, " = %.3lf", f_T);
                    }
                    Write_Oli_Text(list, "  ê  V╬\\%sz,Rd╬r = f╬\\T,z╬r%sV╬\\%sz,Rd╬r = %.2lf kN\n",
                                   sVz.text, dot, before.text, V_z_Rd * 0.001);
                }
            }
            if (has_Vy) {
                double f_T = 0, ty = tau_t, W = W_t;
                if (rhs) {
                    f_T = fmax(0, 1 - ratio);
                } else {
                    double ry = ratio;
                    if (I_like) {
                        // The horizontal shear runs in the flanges, so the torsional stress of the
                        // thicker flange is used, by the same relation I_T/t as for the web.
                        const double t_f = fmax(p->t_fo, p->t_fu);
                        W = t_f > 0.001 ? p->I_T / t_f : 0;
                        ty = W > 0.001 ? aT / W : 0;
                        ry = tau_Rd > 0 ? ty / tau_Rd : 2;
                    }
                    f_T = ry > 1 ? 0 : sqrt(1 - ry);
                }
                V_y_Rd *= f_T;
                const Sub before = sVy;
                _Add(&sVy, "T,");
                if (list) {
                    Write_Oli_Text(list, "%sAbminderung V╬\\y╬r:  ", Oli_Line_Prefix);
                    if (rhs) {
                        Write_Oli_Text(list, "f╬\\T,y╬r = 1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r╬r = %.3lf",
                                       f_T);
                    } else {
                        if (level != 1)
                            Write_Oli_Text(list,
                                           "%sÍ╬\\t,y,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,y╬r = %.2lf "
                                           "N/mm²,  W╬\\t,y╬r = %.2lf cm·\n%s  ",
                                           Oli_Line_Prefix, ty, W * 0.001, Oli_Line_Prefix);
                        Write_Oli_Text(list, "f╬\\T,y╬r = ");
                        if (f_T > 0.001)
                            Write_Oli_Text(list, "(1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r");
                        Write_Oli_Text(list, " = %.3lf", f_T);
                    }
                    Write_Oli_Text(list, "  ê  V╬\\%sy,Rd╬r = f╬\\T,y╬r%sV╬\\%sy,Rd╬r = %.2lf kN\n",
                                   sVy.text, dot, before.text, V_y_Rd * 0.001);
                }
            }
        }
    }

    // Shear.
    double rho_y = 0, rho_z = 0;
    if (has_Vy || has_Vz) {
        // The shear proofs of their own are made only without a moment; with one, shear enters the
        // bending resistance through the factors rho below.
        if (!has_M) {
            if (list)
                Write_Oli_Text(list, "%s╬_Querkraft\n", Oli_Line_Prefix);
            if (has_Vz) {
                // 1000 stands in for a ratio when there is practically no resistance. It avoids
                // the division by zero and lies far enough above 1 to end the check; the other
                // proofs use the same value.
                const double U = _Take(&run, V_z_Rd > 0.001 ? fabs(f[F_VZ]) / V_z_Rd : 1000);
                if (list) {
                    char what[64];
                    snprintf(what, sizeof what,
                             tube ? "V╬\\Ed╬r/V╬\\%sRd╬r" : "|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r", sVz.text);
                    _Proof(&run, what, U);
                }
                if (run.ended)
                    return finish(0);
            }
            if (has_Vy) {
                const double U = _Take(&run, V_y_Rd > 0.001 ? fabs(f[F_VY]) / V_y_Rd : 1000);
                if (list) {
                    char what[64];
                    snprintf(what, sizeof what, "|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r", sVy.text);
                    _Proof(&run, what, U);
                }
                if (run.ended)
                    return finish(0);
            }
        }
        if (has_N || has_M) {
            if (list) {
                // Without a moment the heading has already been written above the proofs, so it is
                // printed here only in the other case.
                if (has_M)
                    Write_Oli_Text(list, "%s╬_Querkraft\n", Oli_Line_Prefix);
                Write_Oli_Text(list,
                               tube ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n",
                               Oli_Line_Prefix);
            }
            // rho after 6.2.8(3); the formula value is printed before its cap at 1.
            auto rho_of = [](double V, double V_half, double *formula) {
                *formula = 0;
                // Up to half of the shear resistance nothing is taken off. Against a half of 100
                // kN, a shear of 150 kN gives (1.5 - 1)² = 0.25, and 250 kN gives 2.25, which the
                // cap brings down to 1.
                if (fabs(V) <= V_half + 0.001)
                    return 0.0;
                // With no shear resistance left, for instance after full torsion, the part that
                // carries shear is lost completely. This also keeps the division below away from
                // zero.
                if (V_half < 0.001)
                    return *formula = 1.0;
                *formula = pow(fabs(V) / V_half - 1, 2);
                return fmin(*formula, 1.0);
            };
            // Prints one comparison of shear with half the resistance and the factor that follows.
            // The tube branch continues the line begun just above and so writes no prefix, while
            // the other shapes get a line for each direction.
            auto write_rho = [&](const char *label, const char *ax, const Sub &s, double V_half,
                                 double aV, double rho, double formula) {
                if (!list)
                    return;
                if (tube) {
                    Write_Oli_Text(list, "%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN",
                                   0.5, dot, s.text, V_half * 0.001, _Sign(V_half, aV), aV * 0.001);
                    if (rho > 0)
                        Write_Oli_Text(list, ":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf",
                                       0.5, dot, s.text, formula);
                    else
                        Write_Oli_Text(list, ":  ╦ = %.0lf  (keine Abminderung)", 0.0);
                    // The uncapped value has been printed by now, so this addition shows the
                    // reader that the calculation goes on with 1.
                    if (formula > 1.001)
                        Write_Oli_Text(list, " > 1  ê  ╦ = 1");
                } else {
                    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
                    Write_Oli_Text(list, "%s", label);
                    Write_Oli_Text(
                        list, "%.1lf%sV╬\\%s%s,Rd╬r = %.2lf kN  %s  |V╬\\%s,Ed╬r| = %.2lf kN", 0.5,
                        dot, s.text, ax, V_half * 0.001, _Sign(V_half, aV), ax, aV * 0.001);
                    if (rho > 0)
                        Write_Oli_Text(list,
                                       ":  ╦╬\\%s╬r = (|V╬\\%s,Ed╬r|/(%.1lf%sV╬\\%s%s,Rd╬r) - 1)² "
                                       "= %.3lf",
                                       ax, ax, 0.5, dot, s.text, ax, formula);
                    else
                        Write_Oli_Text(list, ":  ╦╬\\%s╬r = %.0lf  (keine Abminderung)", ax, 0.0);
                    if (formula > 1.001)
                        Write_Oli_Text(list, " > 1  ê  ╦╬\\%s╬r = 1", ax);
                }
                Write_Oli_Text(list, "\n");
            };
            if (has_Vz) {
                // V_z_Rd already contains the torsion factor, so torsion makes the reduction start
                // earlier: 200 kN with a factor of 0.84 lowers the half from 100 to 84 kN. The
                // torsion step therefore has to come first.
                const double V_half = 0.5 * V_z_Rd;
                double formula;
                rho_z = rho_of(f[F_VZ], V_half, &formula);
                write_rho(I_like ? "Steg:  " : "z-Ri:  ", "z", sVz, V_half, fabs(f[F_VZ]), rho_z,
                          formula);
            }
            if (has_Vy) {
                const double V_half = 0.5 * V_y_Rd;
                double formula;
                rho_y = rho_of(f[F_VY], V_half, &formula);
                write_rho(I_like ? "Flansche:  " : "y-Ri:  ", "y", sVy, V_half, fabs(f[F_VY]),
                          rho_y, formula);
            }
        }
    } else if (has_T && (has_N || has_M)) {
        // Torsion without shear force lowers the axial and bending resistance directly, by the
        // same factor for both directions.
        const double r = tau_Rd > 0 ? tau_t / tau_Rd : 1;
        // A stress ratio of 0.6 gives 1 - 0.8 = 0.2. From a ratio of 1 on, the fmax keeps the root
        // at 0, and the factor is then 1.
        const double formula = 1 - sqrt(fmax(0, 1 - r * r));
        rho_y = rho_z = fmin(formula, 1.0);
        if (list) {
            Write_Oli_Text(list, tube ? "%sAbminderungsfaktor" : "%sAbminderungsfaktoren",
                           Oli_Line_Prefix);
            Write_Oli_Text(list, tube ? ":  ╦ = " : ":  ╦╬\\y╬r = ╦╬\\z╬r = ");
            if (rho_y > 0.001)
                Write_Oli_Text(list, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", formula);
            else
                Write_Oli_Text(list, "%.0lf  (keine Abminderung)", 0.0);
            if (formula > 1.001)
                Write_Oli_Text(list, " > 1  ê  ╦╬\\y╬r = ╦╬\\z╬r = 1");
            Write_Oli_Text(list, "\n");
        }
    }
    // Factors up to 0.001 count as none. This one flag opens both reduction steps below and also
    // decides whether the later lines write the area with the index "red".
    const bool reduced = rho_y > 0.001 || rho_z > 0.001;

    // Axial force with shear.
    double A_red = A;
    if (has_N && reduced) {
        if (list)
            Write_Oli_Text(list, "%s╬_Normalkraft und Querkraft%s\n", Oli_Line_Prefix,
                           has_T ? "/Torsion" : "");
        // The same letter is added when the factor comes from torsion without shear, since both
        // arrive here as rho.
        _Add(&sN, "V,");
        if (tube) {
            // After shear a tube has only rho_z, after torsion alone both factors are equal; the
            // larger one is right in either case.
            const double rho = fmax(rho_y, rho_z);
            N_Rd = (1 - rho) * A * f_y / gM;
            A_red = (1 - rho) * A;
            if (list)
                Write_Oli_Text(list,
                               "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n",
                               Oli_Line_Prefix, sN.text, "", dot, dot, N_Rd * 0.001);
        } else {
            double A_w = 0, A_f = 0;
            if (I_like) {
                // The web area is what the two flange plates leave over, so the fillets of a
                // rolled section count as web.
                A_f = p->b_fo * p->t_fo + p->b_fu * p->t_fu;
                A_w = A - A_f;
            } else if (flat) {
                const double h = p->h, t = p->t_w;
                // A flat bar has no separate web and flange, so its area is divided by its
                // proportions. A bar at least five times as high as thick counts wholly as web,
                // and one with a thickness of at least five times its height wholly as flange.
                if (h >= 5 * t) {
                    A_w = A;
                } else if (5 * h <= t) {
                    A_f = A;
                } else {
                    // Between the two limits the share rises with the height: h = 40 and t = 20
                    // give 40/100, so 0.4 of the area is web and 0.6 flange. At h = 5t the formula
                    // reaches the full area and joins the case above without a step.
                    A_w = t > 0 ? h / (5 * t) * A : 0;
                    A_f = A - A_w;
                }
            } else {
                // For a hollow section the shear area in the z direction serves as the area of the
                // webs, and the flanges get the rest.
                A_w = p->A_vz;
                A_f = A - A_w;
            }
            // The factors act crosswise to their names: the shear in z weakens the web and the
            // shear in y the flanges. With A = 5000, A_w = 2000 and rho_z = 0.25, the web loses
            // 500 and 4500 mm² remain when rho_y is 0.
            const double dA_w = rho_z * A_w, dA_f = rho_y * A_f;
            A_red = A - dA_w - dA_f;
            N_Rd = A_red * f_y / gM;
            if (list) {
                if (level >= 2) {
                    if (rho_z > 0.001)
                        Write_Oli_Text(list,
                                       "%s%súA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = "
                                       "%.2lf cm²\n",
                                       Oli_Line_Prefix, I_like ? "Steg:  " : "z-Ri:  ", dot,
                                       dA_w * 0.01, A_w * 0.01);
                    if (rho_y > 0.001)
                        Write_Oli_Text(list,
                                       "%s%súA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = "
                                       "%.2lf cm²\n",
                                       Oli_Line_Prefix, I_like ? "Flansche:  " : "y-Ri:  ", dot,
                                       dA_f * 0.01, A_f * 0.01);
                }
                Write_Oli_Text(list, "%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                               Oli_Line_Prefix, sN.text, "red", dot, N_Rd * 0.001);
                Write_Oli_Text(list, ",  A╬\\%s╬r = A", "red");
                if (rho_z > 0.001)
                    Write_Oli_Text(list, " - úA╬\\w╬r");
                if (rho_y > 0.001)
                    Write_Oli_Text(list, " - úA╬\\f╬r");
                Write_Oli_Text(list, " = %.2lf cm²\n", A_red * 0.01);
            }
        }
        if (N_Rd < 0.001) {
            // Shear takes the whole section: nothing is left for the axial force.
            run.U = -1;
            // The pair of -1 in U_out and 1000 in U_gov marks this case for the caller. The return
            // value is still 0, so the outputs have to be read to notice it.
            run.U_gov = 1000;
            if (U_gov)
                *U_gov = run.U_gov;
            if (U_out)
                *U_out = -1;
            return 0;
        }
    }

    // Axial force alone.
    if (has_N && !has_M) {
        if (list)
            Write_Oli_Text(list, "%s╬_Normalkraft\n", Oli_Line_Prefix);
        // N_Rd already contains the losses from shear and torsion. With a moment this proof is
        // left out, and the axial force acts through the factor on the moment resistance.
        const double U = _Take(&run, N_Rd > 0.001 ? fabs(f[F_N]) / N_Rd : 1000);
        if (list) {
            char what[64];
            snprintf(what, sizeof what, "|N╬\\Ed╬r|/N╬\\%sRd╬r", sN.text);
            _Proof(&run, what, U);
        }
        if (run.ended)
            return finish(0);
    }

    // Bending with shear.
    if (has_M && reduced) {
        if (list)
            Write_Oli_Text(list, "%s╬_Biegung und Querkraft%s\n", Oli_Line_Prefix,
                           has_T ? "/Torsion" : "");
        if (tube) {
            // The wall of a tube is not divided into web and flanges, so the factor is applied to
            // the whole plastic modulus.
            const double rho = fmax(rho_y, rho_z);
            M_y_Rd = (1 - rho) * p->W_pl_y * f_y / gM;
            _Add(&sMy, "V,");
            if (list)
                Write_Oli_Text(list,
                               "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                               Oli_Line_Prefix, sMy.text, dot, dot, M_y_Rd * 1e-6);
        } else {
            // The moment about y is lowered only by the shear in z, which uses up the web; the
            // shear in y is left to the M_z branch below.
            if (has_My && rho_z > 0.001) {
                double W_V;
                _Add(&sMy, "V,");
                if (flat) {
                    // A flat bar carries shear over its whole cross-section, so the whole modulus
                    // is scaled and not just a web part.
                    W_V = (1 - rho_z) * p->W_pl_y;
                    if (list)
                        Write_Oli_Text(list,
                                       "%sz-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n",
                                       Oli_Line_Prefix, dot, W_V * 0.001);
                } else {
                    // Flange areas times their distances from z_s, which is measured from the
                    // upper edge. For h = 300, b = 150, t_f = 10.7 and z_s = 150 each flange gives
                    // 1605·144.65, together 464.3 cm³.
                    const double W_f = p->t_fu * p->b_fu * (p->h - p->z_s - p->t_fu / 2) +
                                       (p->z_s - p->t_fo / 2) * p->b_fo * p->t_fo;
                    // The web part is the difference and so includes the fillets. With W_pl_y =
                    // 628.4 cm³ it is 164.1 cm³, and rho_z = 0.25 takes off 41.0, leaving 587.4
                    // cm³.
                    const double W_w = p->W_pl_y - W_f;
                    W_V = p->W_pl_y - rho_z * W_w;
                    if (list)
                        Write_Oli_Text(list,
                                       "%s%sW╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf "
                                       "cm·,  W╬\\pl,w╬r = W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  "
                                       "W╬\\pl,y,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·\n",
                                       Oli_Line_Prefix, I_like ? "Steg:  " : "z-Ri:  ", dot,
                                       W_V * 0.001, W_w * 0.001, dot, dot, dot, W_f * 0.001);
                }
                M_y_Rd = W_V * f_y / gM;
                if (list)
                    Write_Oli_Text(list,
                                   "  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                                   sMy.text, dot, M_y_Rd * 1e-6);
            }
            if (has_Mz && rho_y > 0.001) {
                double W_V;
                _Add(&sMz, "V,");
                if (flat) {
                    W_V = (1 - rho_y) * p->W_pl_z;
                    if (list)
                        Write_Oli_Text(list,
                                       "%sy-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n",
                                       Oli_Line_Prefix, dot, W_V * 0.001);
                } else {
                    // Each flange is a rectangle bent in its own plane, with the modulus t·b²/4.
                    // Two flanges of 150 by 10.7 mm give 120.4 cm³; only this part is reduced, and
                    // the web keeps its small share.
                    const double W_f =
                        (p->t_fu * p->b_fu * p->b_fu + p->t_fo * p->b_fo * p->b_fo) / 4;
                    W_V = p->W_pl_z - rho_y * W_f;
                    if (list)
                        Write_Oli_Text(list,
                                       "%s%sW╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf "
                                       "cm·,  W╬\\pl,z,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = "
                                       "%.2lf cm·\n",
                                       Oli_Line_Prefix, I_like ? "Flansche:  " : "y-Ri:  ", dot,
                                       W_V * 0.001, dot, dot, dot, W_f * 0.001);
                }
                M_z_Rd = W_V * f_y / gM;
                if (list)
                    Write_Oli_Text(list,
                                   "  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                                   sMz.text, dot, M_z_Rd * 1e-6);
            }
        }
    }

    // Bending with axial force.
    const double n = has_N ? (N_Rd > 0.001 ? fabs(f[F_N]) / N_Rd : 1000) : 0;
    // n relates the axial force to the resistance already lowered by shear. There is no separate
    // axial proof when a moment acts: a value above 1 runs into the guards that set the factor to
    // 0, and the bending proof then fails with 1000.
    if (has_N && has_M) {
        if (list)
            Write_Oli_Text(list, "%s╬_Biegung und Normalkraft\n", Oli_Line_Prefix);
        const double h_w = p->h - p->t_fo - p->t_fu;
        const double aN = fabs(f[F_N]);
        double a_I = 0;
        if (I_like || rhs) {
            const double A_f = I_like ? (1 - rho_y) * (p->b_fo * p->t_fo + p->b_fu * p->t_fu)
                                      : 2 * p->b_fo * p->t_fo * (1 - rho_y);
            // The share of the web in the remaining area, limited to 0.5. With 5381 mm² in total
            // and 3210 mm² in the flanges it is 2171/5381 = 0.403. The limit also keeps 1 - a_I in
            // the weak-axis formula away from zero.
            a_I = A_red > 0.001 ? fmin((A_red - A_f) / A_red, 0.5) : 0.5;
        }
        // One axis: the factor on its resistance and its lines.
        for (int ax = 0; ax < 2; ax++) {
            if (!(ax == 0 ? has_My : has_Mz))
                continue;
            const char *c = ax == 0 ? "y" : "z";
            // Pointers to the resistance and its subscript let one loop body serve both axes and
            // lower the values that the bending proof reads afterwards.
            double *M_Rd = ax == 0 ? &M_y_Rd : &M_z_Rd;
            Sub *s = ax == 0 ? &sMy : &sMz;
            const Sub before = *s;
            double f_N = 1;
            bool arrow = false; // the arrow before the moment line is written
            if (list)
                Write_Oli_Text(list, "%sAbminderung M╬\\%s╬r:  ", Oli_Line_Prefix, c);
            const bool detail = list && level != 1;
            if (flat) {
                // For a solid rectangle the factor falls with the square of n: n = 0.5 leaves 0.75
                // of the moment resistance.
                f_N = n > 1 ? 0 : 1 - n * n;
                if (detail) {
                    Write_Oli_Text(list, "f╬\\N,%s╬r = 1-n² = %.3lf  %s  1", c, f_N, _Sign(f_N, 1));
                    Write_Oli_Text(list, ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf", _Bare(&sN), n);
                }
            } else if (tube) {
                // The exponent 1.7 makes the tube fall a little faster than the flat bar: n = 0.5
                // gives 1 - 0.308 = 0.692.
                const double n17 = pow(n, 1.7);
                f_N = n17 > 1 ? 0 : 1 - n17;
                if (detail) {
                    Write_Oli_Text(list, "f╬\\N,%s╬r = 1-n╬/1.7╬r = %.3lf  %s  1", c, f_N,
                                   _Sign(f_N, 1));
                    Write_Oli_Text(list, ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf\n", _Bare(&sN), n);
                }
            } else if (rhs) {
                double a, part;
                // For bending about y the two flanges are taken off the area, for bending about z
                // the two webs, each reduced by the shear it carries. What remains is the share a
                // of the other pair of walls.
                if (ax == 0) {
                    part = 2 * p->b_fo * p->t_fo * (1 - rho_y);
                } else {
                    part = 2 * p->h * p->t_w * (1 - rho_z);
                }
                // With b = 100, h = 200, t = 5 and A = 2900 mm², the share for y is 1900/2900 =
                // 0.655, cut to 0.5, and for z it is 900/2900 = 0.310.
                a = A_red > 0.001 ? fmin((A_red - part) / A_red, 0.5) : 0.5;
                // With n = 0.4 and a = 0.5 the factor is 0.6/0.75 = 0.8. For a small n the
                // fraction goes above 1, as with 0.9/0.75 = 1.2 at n = 0.1, so it is cut to 1; an
                // axial force never raises the moment resistance.
                f_N = fmin(1, fmax(0, (1 - n) / (1 - 0.5 * a)));
                if (detail) {
                    const char *red = reduced ? "red" : "";
                    Write_Oli_Text(list, "f╬\\N,%s╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1", c, dot,
                                   f_N, _Sign(f_N, 1));
                    Write_Oli_Text(list,
                                   ax == 0 ? ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = "
                                             "(A╬\\%s╬r-A╬\\f╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n"
                                           : ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = "
                                             "(A╬\\%s╬r-A╬\\w╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n",
                                   _Bare(&sN), n, red, red, a);
                    if (ax == 0)
                        Write_Oli_Text(list, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r", Oli_Line_Prefix,
                                       dot, dot);
                    else
                        Write_Oli_Text(list, "%s  A╬\\w╬r = 2%sh╬\\w╬r%st╬\\w╬r", Oli_Line_Prefix,
                                       dot, dot);
                    if ((ax == 0 ? rho_y : rho_z) > 0.001)
                        Write_Oli_Text(list, ax == 0 ? "%s(1-╦╬\\y╬r)" : "%s(1-╦╬\\z╬r)", dot);
                    Write_Oli_Text(list, " = %.2lf cm²", part * 0.01);
                    Write_Oli_Text(list, ",  A╬\\%s╬r = %.2lf cm²", red, A_red * 0.01);
                }
            } else {
                const double A_w = h_w * p->t_w * (1 - rho_z);
                // Below this force the moment resistance is kept in full. With A_w = 1978 mm² at
                // 235 N/mm² and N_Rd = 1264.5 kN, the limit for y is the smaller of 316.1 and
                // 232.4 kN, and for z it is the whole web with 464.8 kN.
                const double N_lim =
                    ax == 0 ? fmin(0.25 * N_Rd, 0.5 * A_w * f_y / gM) : A_w * f_y / gM;
                if (detail) {
                    if (ax == 0)
                        Write_Oli_Text(list,
                                       "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, "
                                       "0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN",
                                       dot, sN.text, dot, dot, N_lim * 0.001);
                    else
                        Write_Oli_Text(list, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                                       dot, N_lim * 0.001);
                    Write_Oli_Text(list, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r", dot);
                    if (rho_z > 0.001)
                        Write_Oli_Text(list, "%s(1-╦╬\\z╬r)", dot);
                    Write_Oli_Text(list, " = %.2lf cm²", A_w * 0.01);
                    Write_Oli_Text(list, "\n");
                }
                // The comparison is in float with a slack of 0.001 N, so a force right at the
                // limit is not reduced because of rounding.
                const bool below = (float)aN <= (float)(N_lim + 0.001);
                if (ax == 0) {
                    if (!below)
                        f_N = fmin(1, fmax(0, (1 - n) / (1 - 0.5 * a_I)));
                    if (detail) {
                        if (below) {
                            Write_Oli_Text(list, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  ",
                                           Oli_Line_Prefix);
                            arrow = true;
                        } else {
                            Write_Oli_Text(list,
                                           "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = "
                                           "(1-n)/(1-0.5%sa) = %.3lf  %s  1",
                                           Oli_Line_Prefix, dot, f_N, _Sign(f_N, 1));
                            Write_Oli_Text(list,
                                           ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = "
                                           "(A╬\\%s╬r-A╬\\f╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n",
                                           _Bare(&sN), n, reduced ? "red" : "",
                                           reduced ? "red" : "", a_I);
                        }
                    }
                } else {
                    // For the weak axis there is a second way to the full resistance. It has to be
                    // tested, because for n below a_I the square below would turn the negative
                    // difference into a reduction.
                    const bool small_n = (float)n <= (float)(a_I + 0.001);
                    if (!below && !small_n) {
                        // n = 0.6 and a_I = 0.4 give (0.2/0.6)² = 0.111 and thus a factor of
                        // 0.889. At n = 1 the square is 1 and nothing of the moment resistance is
                        // left.
                        const double q = pow((n - a_I) / (1 - a_I), 2);
                        f_N = q > 1 ? 0 : 1 - q;
                    }
                    if (detail) {
                        if (below || small_n) {
                            Write_Oli_Text(
                                list, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  ",
                                Oli_Line_Prefix);
                            arrow = true;
                        } else {
                            Write_Oli_Text(list,
                                           "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = "
                                           "1-((n-a)/(1-a))² = %.3lf  %s  1",
                                           Oli_Line_Prefix, f_N, _Sign(f_N, 1));
                            Write_Oli_Text(list,
                                           ",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = "
                                           "(A╬\\%s╬r-A╬\\f╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n",
                                           _Bare(&sN), n, reduced ? "red" : "",
                                           reduced ? "red" : "", a_I);
                        }
                    }
                }
            }
            *M_Rd *= f_N;
            // The subscript grows only after it was copied to before, so the line below can name
            // both the new resistance and the one it came from.
            _Add(s, "N,");
            if (list) {
                if (detail && !arrow)
                    Write_Oli_Text(list, "  ê  ");
                Write_Oli_Text(list, "M╬\\%s%s,Rd╬r = M╬\\%s%s,Rd╬r%sf╬\\N,%s╬r = %.2lf kNm",
                               s->text, c, before.text, c, dot, c, *M_Rd * 1e-6);
                // At level 1 the derivation was skipped, so the bare factor is added after the
                // moment instead.
                if (!detail)
                    Write_Oli_Text(list, ",  f╬\\N,%s╬r = %.3lf", c, f_N);
                Write_Oli_Text(list, "\n");
            }
        }
    }

    // Bending.
    if (has_M) {
        if (list)
            Write_Oli_Text(list, "%s╬_Biegung\n", Oli_Line_Prefix);
        const double aMy = fabs(f[F_MY]), aMz = fabs(f[F_MZ]);
        // A single moment needs no interaction, and its ratio is taken directly. A tube always
        // comes this way, since its moments were merged into one.
        if (!(has_My && has_Mz)) {
            const bool y = has_My;
            const double M_Rd = y ? M_y_Rd : M_z_Rd;
            const double U = _Take(&run, M_Rd > 0.001 ? (y ? aMy : aMz) / M_Rd : 1000);
            if (list) {
                char what[64];
                snprintf(what, sizeof what,
                         y ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r" : "|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r",
                         (y ? sMy : sMz).text);
                _Proof(&run, what, U);
            }
        } else {
            double alpha = 1, beta = 1;
            if (rhs) {
                // With n = 0.5 the denominator is 1 - 0.2825 = 0.7175 and the exponent 2.31. The
                // fmin below limits it to 6 when the denominator gets small.
                const double e = 1.66 / (1 - 1.13 * n * n);
                // From n of about 0.94 the denominator is no longer positive. The exponents then
                // fall back to 1, the plain sum of both ratios, which is the stricter rule.
                alpha = beta = (e < 1 || !(1 - 1.13 * n * n > 0)) ? 1 : fmin(e, 6);
            } else if (tube) {
                alpha = beta = 2;
            } else if (I_like) {
                alpha = 2;
                // Up to n = 0.2 the weak-axis ratio enters linearly; n = 0.3 gives the exponent
                // 1.5. Without an axial force n is 0 and the lower limit of 1 applies.
                beta = fmax(5 * n, 1);
            }
            // Ratios of 0.6 about y and 0.3 about z with the exponents 2 and 1 add up to 0.36 +
            // 0.3 = 0.66. Both moment resistances already carry their reductions for shear and
            // axial force.
            const double t1 = M_y_Rd > 0.001 ? pow(aMy / M_y_Rd, alpha) : 1000;
            const double t2 = M_z_Rd > 0.001 ? pow(aMz / M_z_Rd, beta) : 1000;
            const double U = _Take(&run, t1 + t2);
            if (list) {
                Write_Oli_Text(list, "%s", Oli_Line_Prefix);
                if (level > 0)
                    Write_Oli_Text(list, "Nachweis: ");
                // For a flat bar both exponents are 1, so the formula is printed without them and
                // the line that explains them is left out further down.
                if (flat)
                    Write_Oli_Text(list, "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r",
                                   sMy.text, sMz.text);
                else
                    Write_Oli_Text(list,
                                   "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + "
                                   "(|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r",
                                   sMy.text, sMz.text);
                if (level > 0)
                    Write_Oli_Text(list, " = %.3lf + %.3lf", t1, t2);
                Write_Oli_Text(list, " = %.3lf  %s  1  %s╬r\n", U, _Sign(U, 1), _Mark(U));
                if (level > 0 && !flat) {
                    Write_Oli_Text(list, "%s  mit ║ = %.2lf,  ╗ = %.2lf", Oli_Line_Prefix, alpha,
                                   beta);
                    if (I_like)
                        Write_Oli_Text(list, " = 5%sn ‗ 1", dot);
                    Write_Oli_Text(list, "\n");
                }
            }
        }
    }
    return finish(0);
}

// Finds the c/t utilisation of the profile under the given forces and, from level 2 on, prints the
// section class. It returns 1 when there is no profile or the plates cannot be classified,
// otherwise 0, even with a ratio above 1; the verdict is in U_ct. Unlike the resistance check it
// does not sort out profile shapes itself.
int Check_Member_Section_Class(Profile_Record *profile, double gamma_M0, int no_raise, int fire,
                               double eps_factor, int method, double N, double M_y, double M_z,
                               double V_y, double V_z, double T_t, double T_w, double B,
                               double *U_ct, FILE *list, int level) {
    if (U_ct)
        *U_ct = 0;
    if (!profile)
        return 1;
    // These limits lie far below those of the resistance check: an axial force of 5 N is dropped
    // there but is still classified here.
    static const double kLimit[8] = {0.01, 0.0001, 0.0001, 0.01, 0.01, 0.0001, 0.0001, 0.000001};
    double f[8] = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    bool all_small = true;
    for (int k = 0; k < 8; k++) {
        if (fabs(f[k]) < kLimit[k])
            f[k] = 0;
        all_small = all_small && fabs(f[k]) < 0.001;
    }
    if (all_small) {
        if (list && level > 0)
            Write_Oli_Text(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
        return 0;
    }
    // This call must come right before the classification. Classify_Section_Plates_Steel receives
    // only material and factors, so the section and its forces can reach it only through what the
    // engine keeps from here. The four results offered by pointer are not needed.
    Calc_Profile_Engine_Values(profile, f[F_N], f[F_MY], f[F_MZ], f[F_VY], f[F_VZ], f[F_TT],
                               f[F_TW], f[F_B], nullptr, nullptr, nullptr, nullptr);
    Section_Plates_Steel_Request rq{};
    rq.code = 1;
    // The parameter forbids what the flag allows, so it is turned round here.
    rq.flags = no_raise ? 0 : PLATES_RAISE;
    rq.f_y = profile->material.fy;
    rq.gamma_M = gamma_M0;
    rq.factor = 1.0;
    if (fire) {
        rq.flags |= PLATES_FACTOR;
        // In a fire a factor that is missing or practically zero is replaced by 0.85. Without fire
        // the factor stays at 1.0, and the flag that announces it is not set.
        rq.factor = eps_factor < 0.001 ? 0.85 : eps_factor;
    }
    Section_Plates_Steel_Result res{};
    // Here zero means failure, the reverse of this function's own return value.
    if (!Classify_Section_Plates_Steel(&rq, &res))
        return 1;
    // The results are indexed by class less one. A positive method measures against the class 2
    // limits, any other against those of class 3, and the closing line at the higher levels names
    // the class used.
    const int k = method > 0 ? 1 : 2;
    const double U_out = res.outstand[k], U_int = res.internal[k], U = res.all[k];
    // Without a noticeable utilisation the function ends quietly: U_ct keeps its 0 and nothing is
    // listed.
    if (U <= 0.001)
        return 0;
    if (U_ct)
        *U_ct = U;
    if (!list)
        return 0;
    const char *sign = Get_Comparison_Sign((float)U, 1.0f);
    const char *mark = U > 1 ? Get_Not_Ok_Mark() : Get_Ok_Mark();
    // The shortest form is a single line. It returns before the tab stops are set and so has
    // nothing to clear.
    if (level <= 0) {
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        Write_Oli_Text(list, "U╬\\c/t╬r = %.3lf", U);
        Write_Oli_Text(list, "  %s  1  %s╬r", sign, mark);
        Write_Oli_Text(list, "\n");
        return 0;
    }
    const double tab = 10.0;
    // The tab stop stays in force until it is cleared at the end of the function. There is no
    // return in between, and none should be added without clearing it.
    Set_Oli_Tab_Stops(2, nullptr, &tab, 1);
    const bool is_tube = profile->type == 9;
    if (level >= 2) {
        // The class: classes 1 to 3 in turn, a class within 1.001 taken when its total is larger
        // than that of the class taken before. None within means a part beyond its class-3
        // limit: the section is class 4 (EN 1993-1-1 5.5.2(8)), never reported as class 3.
        int cls = 0;
        double chosen = 0;
        for (int c = 0; c < 3; c++) {
            const double t = res.all[c];
            // Totals of 1.2, 0.95 and 0.8 give class 2: the first is out of range, the second is
            // taken, and the third is smaller than the second. Totals of 0.7, 0.6 and 0.5 give
            // class 1.
            if (t > 0 && t < 1.001 && t > chosen) {
                cls = c + 1;
                chosen = t;
            }
        }
        if (!cls)
            cls = 4;
        Write_Oli_Text(list, "%sQuerschnitt in Klasse %d", Oli_Line_Prefix, cls);
        Write_Oli_Text(list, ",  Materialbeiwert ");
        // The modulus of elasticity is passed only in the case of fire, otherwise 0. The result is
        // kept because the addition for fire multiplies it by the factor from the request.
        const double eps = Calc_Epsilon(profile->material.fy, fire ? profile->material.E : 0, list);
        if (fire && fabs(rq.factor - 1) > 0.01)
            Write_Oli_Text(list, ",  Brandfall: %.2lf%s¥ = %.3lf", rq.factor,
                           Oli_Multiplication_Dot, rq.factor * eps);
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(list, "%sc/t-Nachweis: ", Oli_Line_Prefix);
        const double parts[2] = {U_out, U_int};
        const char *labels[2] = {"einseitig gestützt: ", "beidseitig gestützt: "};
        for (int i = 0; i < 2; i++) {
            if (parts[i] <= 0.001)
                continue;
            Write_Oli_Text(list, "╬t");
            // The wall of a tube has no free or supported edges to tell apart, so its line goes
            // without this label.
            if (!is_tube)
                Write_Oli_Text(list, "%s", labels[i]);
            Write_Oli_Text(list, "Ausnutzung U╬\\c/t╬r");
            Write_Oli_Text(list, " = %.3lf", parts[i]);
            Write_Oli_Text(list, "  %s  1  %s╬r", Get_Comparison_Sign((float)parts[i], 1.0f),
                           parts[i] > 1 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
            Write_Oli_Text(list, "\n");
        }
    } else {
        Write_Oli_Text(list, "%sc/t-Nachweis: ", Oli_Line_Prefix);
    }
    Write_Oli_Text(list, "╬t");
    // The word for the total makes sense only if two separate lines were printed before it, so the
    // condition repeats the ones that let them through.
    if (U_out > 0.001 && U_int > 0.001 && level >= 2 && !is_tube)
        Write_Oli_Text(list, "gesamt: ");
    Write_Oli_Text(list, "Ausnutzung U╬\\c/t╬r");
    Write_Oli_Text(list, " = %.3lf", U);
    Write_Oli_Text(list, "  %s  1  %s╬r", sign, mark);
    // Levels of 0 and below have already returned, so this adds the reference class from level 2
    // on.
    if (level != 1)
        Write_Oli_Text(list, "  (bzgl. Querschnittsklasse %d)", method > 0 ? 2 : 3);
    Write_Oli_Text(list, "\n");
    Clear_Oli_Tab_Stops();
    return 0;
}
