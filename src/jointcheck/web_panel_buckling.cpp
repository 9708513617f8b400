/*
 * Verifies one panel of a profile against buckling by either of two methods, handing back a
 * utilisation and a flag for panels that cannot be verified. Both methods thicken the caller's
 * section for web plates, derive stresses from N, M and V, stop early when nothing is compressed
 * or sheared, and restore the section before returning. The reduced-stress method checks the web
 * in a single step. The effective-area method chains plate buckling, flange-induced web buckling,
 * shear buckling and their interaction, each stage building on earlier results. Forces are in N,
 * lengths in mm, and compression is positive.
 */
#include "jointcheck/web_panel_buckling.h"

#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "member/classification.h"
#include "profile/profile_section_values.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/symbols.h"
#include "platform/ruvogrft.h"
#include "profile/profile_prepare.h"
#include "profile/profile_sketch.h"
#include "resistance/plate_buckling.h"

namespace {

// Normal stress (compression positive) at depth z below the top edge of a derived section;
// 0 for a section without area or stiffness, so that no NaN reaches a result.
double _Sigma(const Profile_Record *s, double N, double M, double z) {
    if (s->A <= 0.001 || s->I_y <= 0.001)
        return 0.0;
    // A positive M compresses the lower part. With N = 100 kN on 5000 mm² and M = 50 kNm on I_y =
    // 1e8 mm⁴, z_s = 150 gives 20 + 75 = 95 N/mm² at z = 300 and 20 - 75 = -55 N/mm², tension, at
    // the top edge.
    return N / s->A + M / s->I_y * (z - s->z_s);
}

double _Tau(const Profile_Record *s, double V) {
    // Mean shear stress on the shear area, without sign, so callers may pass V in either
    // direction.
    return s->A_vz > 0.001 ? std::fabs(V) / s->A_vz : 0.0;
}

// Corner zones between web and flanges: the root radius or the weld's leg.
void _Corner_Zones(const Profile_Record *s, double *r_o, double *r_u) {
    if (s->rolled) {
        *r_o = *r_u = s->r;
    } else {
        *r_o = s->a_o * std::sqrt(2.0);
        *r_u = s->a_u * std::sqrt(2.0);
    }
}

// Web plates add half their thickness each to the web for plate buckling.
void _Add_Web_Plates(Profile_Record *s, int n, double t_s, FILE *stream, int level) {
    if (n < 1)
        return;
    // Plates without a thickness of their own are taken as thick as the web. This has to be
    // settled before t_w is changed in the next step.
    if (t_s < 0.001)
        t_s = s->t_w;
    // A web of 8 mm with two plates of 6 mm becomes 8 + 2 * 6 / 2 = 14 mm; with one plate it
    // becomes 11 mm. The profile must be prepared again afterwards, since area, inertia and
    // centroid follow from t_w.
    s->t_w += n * t_s / 2.0;
    Prepare_Profile(s, nullptr, 0, nullptr);
    if (stream && level >= 2)
        Write_Oli_Text(stream,
                       "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf "
                       "t╬\\w╬r = %.1lf mm (analog Gk 2: út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n",
                       Oli_Line_Prefix, n, s->t_w, Oli_Multiplication_Dot);
}

// The stress screen shared by both methods; true when the panel is free of buckling.
bool _Free_Of_Buckling(double sigma_o, double sigma_u, double tau, FILE *stream, int level) {
    // The stress runs linearly over the depth, so if neither flange centre is in compression,
    // nothing between them is. Tension is negative and therefore passes, whatever its size.
    if (sigma_o >= 0.001 || sigma_u >= 0.001 || tau >= 0.001)
        return false;
    if (stream) {
        Write_Oli_Text(stream,
                       "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf "
                       "N/mm²  ê  keine Beulgefahr %s\n",
                       Oli_Line_Prefix, sigma_o, sigma_u, tau, Get_Blue_Exclamation_Mark());
        if (level >= 1)
            Add_Oli_Vertical_Space(0.3);
    }
    return true;
}

// Builds a plate with the profile's material: t its thickness, b the width across the direct
// stress and l the panel length along it.
Steel_Plate _Panel(const Profile_Record *s, double t, double b, double l) {
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    Copy_Steel_Material(&s->material, &plate.material);
    plate.t = t;
    plate.b = b;
    plate.l = l;
    return plate;
}

} // namespace

// Verifies the web alone, with direct stress and shear combined in one call. P and S come from the
// caller's screenings and switch the direct-stress and the shear share on. A null section or U
// returns 1; U is set to 0 before the section is tested.
int Check_Reduced_Stress_Method(Profile_Record *section, int n, int P, double t_s, double a,
                                double N, double M, double V, double gamma_M0, double gamma_M1,
                                int S, double *U, FILE *stream, int level) {
    if (!U)
        return 1;
    *U = 0.0;
    if (!section)
        return 1;
    Profile_Record given;
    // Kept because web plates alter the caller's section in place; it is copied back at the end,
    // and new exits have to do the same.
    Copy_Profile_Record(section, &given);
    double r_o, r_u;
    _Corner_Zones(section, &r_o, &r_u);
    if (stream && level >= 2)
        Write_Oli_Text(stream, "%s╬HMethode der reduzierten Spannungen\n", Oli_Line_Prefix);
    _Add_Web_Plates(section, n, t_s, stream, level);
    double h = section->h, t_fo = section->t_fo, t_fu = section->t_fu;
    double tau = _Tau(section, V);
    if (!_Free_Of_Buckling(_Sigma(section, N, M, t_fo / 2.0), _Sigma(section, N, M, h - t_fu / 2.0),
                           tau, stream, level)) {
        if (stream && level >= 2)
            Write_Oli_Text(stream, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n",
                           Oli_Line_Prefix);
        double c_w = section->d_w, h_w = h - t_fo - t_fu;
        Steel_Plate web = _Panel(section, section->t_w, c_w, a);
        // The flange centres served for the screen; the panel itself is the flat part of the web,
        // so its edge stresses are taken beyond the flange and the corner zone.
        double sigma_top = _Sigma(section, N, M, t_fo + r_o);
        double sigma_bot = _Sigma(section, N, M, h - t_fu - r_u);
        if (tau > 0.001 || sigma_top > 0.001 || sigma_bot > 0.001) {
            // A share whose screening found no need is set to zero and does not enter the combined
            // check.
            if (!P)
                sigma_top = sigma_bot = 0.0;
            if (!S)
                tau = 0.0;
            // Set when the panel is shorter than the web is deep: a = 300 and c_w = 400 give 0.75
            // and so 1, while a square panel gives 0. The first condition keeps a zero width out
            // of the division.
            int column_like = c_w > 0.001 && a / c_w < 0.999;
            double u =
                Check_Reduced_Stress_Buckling(&web, h_w, 1, sigma_top, sigma_bot, tau, column_like,
                                              gamma_M0, gamma_M1, stream, level);
            if (u > *U)
                *U = u;
        }
    }
    Copy_Profile_Record(&given, section);
    return *U < -0.001 ? 1 : 0;
}

namespace {

// Flat width of one flange part: the derived value of a rolled section; for a welded one the
// outstand beside web and weld.
double _Flange_Flat_Width(const Profile_Record *s, bool top) {
    if (s->rolled)
        return top ? s->c_fo : s->c_fu;
    // With b = 200, t_w = 10 and a weld of 5 mm this is 95 - 7.07 = 87.93 mm. The web thickness
    // already includes the share of the web plates, which shortens the outstand.
    double b = top ? s->b_fo : s->b_fu, a_w = top ? s->a_o : s->a_u;
    return (b - s->t_w) / 2.0 - a_w * std::sqrt(2.0);
}

// A copy with the given flange widths, as a welded section whose welds keep the corner zones.
void _Effective_Copy(const Profile_Record *s, double b_o, double b_u, Profile_Record *copy) {
    Copy_Profile_Record(s, copy);
    // A rolled section is turned into a welded one so that both flanges can have widths of their
    // own. The weld a = r / sqrt(2) gives back the old radius when multiplied by sqrt(2): r = 18
    // becomes a = 12.73, whose leg is 18 again. Preparing the copy renews its area, inertia and
    // centroid, while the source stays as it is.
    if (copy->rolled) {
        copy->rolled = 0;
        copy->a_o = copy->a_u = s->r / std::sqrt(2.0);
    }
    copy->b_fo = b_o;
    copy->b_fu = b_u;
    Prepare_Profile(copy, nullptr, 0, nullptr);
}

// One flange under uniform stress: its effective width 2 (c_eff + r) + t_w.
double _Effective_Flange(const Profile_Record *s, bool top, double a, double sigma, double r,
                         double gamma_M0, FILE *stream, int level) {
    const char *P = Oli_Line_Prefix;
    if (stream)
        Write_Oli_Text(stream, top ? "%sFlansch oben: " : "%sFlansch unten: ", P);
    double indent = Get_Oli_Left_Indent();
    if (stream && level >= 1) {
        Write_Oli_Text(stream, "\n");
        Set_Oli_Left_Indent(indent + 0.3);
    }
    // The flange carries the same stress at both edges of the outstand, hence sigma twice. Only
    // one outstand is checked; the other one counts as equal.
    Steel_Plate plate = _Panel(s, top ? s->t_fo : s->t_fu, _Flange_Flat_Width(s, top), a);
    double c_eff = Check_Plate_Buckling_Panel(&plate, SHEAR_LAG_END_SUPPORT, 0.0, 0, sigma, sigma,
                                              0, gamma_M0, nullptr, nullptr, stream, level);
    if (stream && level >= 1)
        Set_Oli_Left_Indent(indent);
    // Undoes the split of the flat width: an outstand of 87.93 that is fully effective gives 2 *
    // (87.93 + 7.07) + 10 = 200, the full flange. With 70 effective it is 164.1.
    return 2.0 * (c_eff + r) + s->t_w;
}

// What the effective-section sketch shows: the section with its effective flange widths, the
// ineffective web zone (depth z_h of its centre, length l_h), the effective centroid and, for
// comparison, the gross one. Depths from the top edge, mm.
struct _Effective_Sketch {
    const Profile_Record *effective;
    double t_w, z_h, l_h, z_s_eff, z_s, web_top, web_bottom;
};

// The sketch beside the resistances: a graphic block of at most 3.8 x 5.0 cm drawn from the
// left margin the caller set; y runs downwards from the top edge, x from the web axis.
void _Draw_Effective_Sketch(FILE *stream, const _Effective_Sketch &k) {
    const Profile_Record *e = k.effective;
    double W = std::fmax(e->b_fo, e->b_fu), H = e->h;
    // Written as negated comparisons so that a NaN also ends the function before anything is
    // drawn.
    if (!(W > 0.001) || !(H > 0.001))
        return;
    double f = Choose_Drawing_Scale(W, H, 3.8, 5.0, 1);
    if (!(f > 1e-12))
        return;
    // Turns centimetres on paper into section millimetres, so margins and the distances of the
    // dimension lines keep their printed size at every scale.
    double s = 1.0 / f, m = 0.6 * s;
    Init_Sketch_Palette();
    Open_Graphic_Block(stream, -W / 2.0 - m, H + m, W / 2.0 + m, -m, f, f, 0.0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Print_To_Optional_File(Plot_Writer->block, " 8 %d\n", 6);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 1);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Dimension_Style(8);
    Set_Sketch_Colour(Sketch_Black);
    Profile_Sketch_Request rq;
    Clear_Profile_Sketch_Request(&rq);
    rq.scale = s;
    rq.fill_slot = Sketch_Light_Blue;
    rq.outline_pen = 1;
    rq.outline_slot = Sketch_Black;
    rq.profile = e;
    Draw_Sketch_Profile(&rq, stream, 0, 0, 0);
    // The web zone that does not count, left white: a hole in the effective section.
    if (k.l_h > 0.001)
        Draw_Sketch_Rectangle(-k.t_w / 2.0, k.z_h - k.l_h / 2.0, k.t_w / 2.0, k.z_h + k.l_h / 2.0,
                              Sketch_White, Sketch_Fill_1, 1, Sketch_Black);
    Draw_Axis_Cross(0.0, k.z_s_eff, "z", "y", 0.6, 3.14159265358979323846 / 2.0);
    double x_right = W / 2.0 + 0.3 * s;
    Draw_Dimension(x_right, 0.0, x_right, k.z_s_eff, 0.1, -2);
    // A centroid that moved shows where the web still counts, above and below the hole.
    if (std::fabs(k.z_s_eff - k.z_s) > 0.1) {
        double x_left = -W / 2.0 - 0.3 * s;
        double top_end = k.z_h - k.l_h / 2.0, bottom_start = k.z_h + k.l_h / 2.0;
        if (top_end - k.web_top > 0.1)
            Draw_Dimension(x_left, k.web_top, x_left, top_end, 0.1, -2);
        if (k.web_bottom - bottom_start > 0.1)
            Draw_Dimension(x_left, bottom_start, x_left, k.web_bottom, 0.1, -2);
    }
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

// Takes a rounding excess off a ratio: 1.0004 would print as 1.000 yet be marked as failed, so it
// becomes 1. From 1.001 on the value stays as it is.
double _Ratio_Or_One(double u) {
    return u > 1.0 && u < 1.001 ? 1.0 : u;
}

} // namespace

// P starts plate buckling, which yields eta_1, and S starts shear buckling, which yields eta_3;
// their larger value is the utilisation unless the interaction gives more. The return value is 1
// when the plate-buckling part finds no usable effective section, and U may then still carry the
// shear result. A utilisation above 1 alone does not return 1.
int Check_Shear_Buckling_Effective_Area(Profile_Record *section, int n, int P, double t_s, double a,
                                        double N, double M, double V, double gamma_M0,
                                        double gamma_M1, int S, double *U, FILE *stream, int level,
                                        int sketch_option) {
    const char *PF = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    if (!U)
        return 1;
    *U = 0.0;
    if (!section)
        return 1;
    Profile_Record given;
    // Needed twice: to restore the caller's section at both exits and to get back the bare web
    // thickness for the shear part, which counts web plates differently.
    Copy_Profile_Record(section, &given);
    bool detailed = stream && level >= 2;
    if (detailed)
        Write_Oli_Text(stream, "%s╬HVerfahren der wirksamen Querschnittsflächen\n", PF);
    double r_o, r_u;
    _Corner_Zones(section, &r_o, &r_u);
    _Add_Web_Plates(section, n, t_s, stream, level);
    double h = section->h, t_fo = section->t_fo, t_fu = section->t_fu;
    double h_w = h - t_fo - t_fu;
    double sigma_o = _Sigma(section, N, M, t_fo / 2.0),
           sigma_u = _Sigma(section, N, M, h - t_fu / 2.0);
    if (_Free_Of_Buckling(sigma_o, sigma_u, _Tau(section, V), stream, level)) {
        Copy_Profile_Record(&given, section);
        return 0;
    }
    if (detailed)
        Write_Oli_Text(stream, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", PF);

    int result = 0;
    double eta_1 = 0.0;
    bool web_in_tension = false;
    // The gross widths are the starting values: a flange with practically no stress is not checked
    // and keeps its full width in the sections formed later.
    double b_eff_o = section->b_fo, b_eff_u = section->b_fu;
    double indent = Get_Oli_Left_Indent();
    if (P) {
        if (stream)
            Write_Oli_Text(stream, "%s╬_Plattenbeulen\n", PF);
        bool lost = false;
        if (std::fabs(sigma_u) > 0.001)
            b_eff_u = _Effective_Flange(section, false, a, sigma_u, r_u, gamma_M0, stream, level);
        if (std::fabs(sigma_o) > 0.001)
            b_eff_o = _Effective_Flange(section, true, a, sigma_o, r_o, gamma_M0, stream, level);
        // A flange without effective width leaves no section to work with. The web is still
        // checked and printed, but the flag stops the resistances further down.
        if (b_eff_o < 0.001 || b_eff_u < 0.001)
            lost = true;
        if (stream)
            Write_Oli_Text(stream, "%sSteg: ", PF);
        if (stream && level >= 1) {
            Write_Oli_Text(stream, "\n");
            Set_Oli_Left_Indent(indent + 0.3);
        }
        double sigma_top, sigma_bot;
        // The flanges have to be done first, because the stresses at the web's edges are taken
        // from the section with the reduced flanges as soon as one of them has lost width.
        if (b_eff_o < section->b_fo - 0.001 || b_eff_u < section->b_fu - 0.001) {
            Profile_Record eff;
            _Effective_Copy(section, b_eff_o, b_eff_u, &eff);
            double M_shift = M + N * (eff.z_s - section->z_s);
            sigma_top = _Sigma(&eff, N, M_shift, t_fo + r_o);
            sigma_bot = _Sigma(&eff, N, M_shift, h - t_fu - r_u);
        } else {
            sigma_top = _Sigma(section, N, M, t_fo + r_o);
            sigma_bot = _Sigma(section, N, M, h - t_fu - r_u);
        }
        // Remembered for the interaction, which then uses eta_1 directly with a limit of 0 and
        // does not form the plastic moments.
        web_in_tension = sigma_top < 0.001 && sigma_bot < 0.001;
        double c_w = section->d_w, t_w = section->t_w;
        Steel_Plate web = _Panel(section, t_w, c_w, a);
        double b_e1 = 0.0, b_t = 0.0;
        int column_like = c_w > 0.001 && a / c_w < 0.999;
        // Besides the effective width in compression this delivers b_e1, the piece next to the
        // more compressed edge, and b_t, the tension zone. The position of the ineffective web
        // zone is built from them below.
        double c_eff_w =
            Check_Plate_Buckling_Panel(&web, SHEAR_LAG_END_SUPPORT, 0.0, 1, sigma_top, sigma_bot,
                                       column_like, gamma_M0, &b_e1, &b_t, stream, level);
        if (c_eff_w < 0.001)
            lost = true;

        // Flange-induced web buckling.
        if (stream)
            Write_Oli_Text(stream,
                           level >= 1 ? "%sflanschinduziertes Stegbeulen:\n"
                                      : "%sflanschinduziertes Stegbeulen: ",
                           PF);
        int class_A = 0, class_B = 0, class_C = 0;
        Classify_Profile_Section(section, N, M, 0.0, gamma_M0, 0, 0, &class_A, &class_B, &class_C,
                                 0, nullptr, nullptr, 0, nullptr);
        int q = class_C;
        double k = q == 1 || q == 2 ? 0.55 : q == 3 ? 0.4 : q == 4 ? 0.3 : 0.0;
        bool verifiable = true;
        double A_fc = 0.0;
        // A class outside 1 to 4 leaves k at 0. Then, or when a part has lost its effective width,
        // there is no limit to compare with and the panel ends as not verifiable.
        if (k == 0.0 || lost) {
            if (stream)
                Write_Oli_Text(stream, "%sQuerschnittsklasse nicht ermittelbar %s\n", PF,
                               Get_Red_Exclamation_Mark());
            verifiable = false;
        } else {
            double A_fo = b_eff_o * t_fo, A_fu = b_eff_u * t_fu;
            // Picks the compression flange by the stresses at the web's edges. If at most one edge
            // is compressed, its flange counts; if both are, the one with the higher stress; if
            // they are equal within 0.001, the smaller area. With no edge above zero the area
            // stays 0 and the panel is reported as not verifiable.
            if (sigma_top <= 0.001 || sigma_bot <= 0.001) {
                if (sigma_top > 0.0)
                    A_fc = A_fo;
                else if (sigma_bot > 0.0)
                    A_fc = A_fu;
            } else if (sigma_top - sigma_bot >= 0.001) {
                A_fc = A_fo;
            } else if (sigma_bot - sigma_top >= 0.001) {
                A_fc = A_fu;
            } else {
                A_fc = std::fmin(A_fo, A_fu);
            }
            if (A_fc <= 0.001) {
                if (stream)
                    Write_Oli_Text(stream, "%skein Druckflansch vorhanden %s\n", PF,
                                   Get_Red_Exclamation_Mark());
                verifiable = false;
            }
        }
        if (verifiable) {
            double E = section->material.E, f_y = section->material.fy;
            double A_w = h_w * t_w;
            // With k = 0.55, E = 210000, f_y = 235 and equal areas of 2400 mm² for web and flange
            // the limit is 491.5; a web of 300 by 8 mm has a slenderness of 37.5 and stays well
            // below it.
            double limit = f_y > 0.001 ? k * E / f_y * std::sqrt(A_w / A_fc) : 0.0;
            double slenderness = t_w > 0.001 ? h_w / t_w : 0.0;
            // A slenderness above the limit by no more than 0.001 is set to it, so that the
            // printed comparison sign agrees with the OK mark.
            if (slenderness > limit && slenderness <= limit + 0.001)
                slenderness = limit;
            bool excluded = slenderness <= limit + 0.001;
            if (stream) {
                if (level >= 1)
                    Write_Oli_Text(stream, "%s", PF);
                Write_Oli_Text(stream,
                               "h╬\\w╬r/t╬\\w╬r = %.2lf  %s  (k%sE)/(f╬\\y╬r%s(A╬\\w╬r/A╬\\fc╬r)"
                               "╬/1/2╬r) = %.2lf",
                               slenderness, Get_Comparison_Sign(slenderness, limit), D, D, limit);
                Write_Oli_Text(stream, "  %s╬r", excluded ? Get_Ok_Mark() : Get_Not_Ok_Mark());
                if (level == 0) {
                    Write_Oli_Text(stream, "\n");
                } else {
                    Write_Oli_Text(stream, "  mit k = %.2lf", k);
                    if (level >= 2)
                        Write_Oli_Text(stream, " für Q-Klasse %d,", q);
                    Write_Oli_Text(stream, "\n%s  h╬\\w╬r = %.1lf mm,", PF, h_w);
                    Write_Oli_Text(stream, "  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²\n",
                                   A_w / 100.0, A_fc / 100.0);
                }
                if (!excluded)
                    Write_Oli_Text(stream,
                                   "%sflanschinduziertes Stegbeulen kann nicht ausgeschlossen "
                                   "werden %s\n",
                                   PF, Get_Red_Exclamation_Mark());
            }
            // Exceeding the limit has the same effect as a missing class: no effective section is
            // formed, eta_1 stays 0 and the function returns 1.
            verifiable = excluded;
        }
        if (!verifiable) {
            result = 1;
        } else {
            // Effective cross-section: effective flanges less the ineffective web zone.
            Profile_Record eff;
            _Effective_Copy(section, b_eff_o, b_eff_u, &eff);
            // What is left of the flat web after the tension zone and the effective parts. With
            // c_w = 400, b_t = 100 and c_eff_w = 220 it is 80 mm long; for a web of 8 mm that is
            // A_h = 640 mm². The lower bound of 0 keeps rounding from producing a negative hole.
            double l_h = std::fmax(0.0, c_w - b_t - c_eff_w), A_h = t_w * l_h;
            // The hole starts behind the effective piece at the more compressed edge. With t_fo =
            // 12, r_o = 7, b_e1 = 90 and l_h = 80 its centre lies at 12 + 7 + 90 + 40 = 149 mm
            // from the top; with the higher stress below, the same sum is taken off h.
            double z_h = sigma_top > sigma_bot ? t_fo + r_o + b_e1 + l_h / 2.0
                                               : h - t_fu - r_u - b_e1 - l_h / 2.0;
            double A_eff = eff.A - A_h;
            // Centroid of the section minus the hole. For 8000 mm² at 200 mm and a hole of 640 mm²
            // at 149 mm it moves away from the hole, to 204.4 mm.
            double z_s_eff = A_eff > 0.001 ? (eff.A * eff.z_s - A_h * z_h) / A_eff : 0.0;
            double I_eff =
                eff.I_y - t_w * l_h * l_h * l_h / 12.0 - A_h * (eff.z_s - z_h) * (eff.z_s - z_h);
            double lever = sigma_top > sigma_bot ? z_s_eff : h - z_s_eff;
            double W_eff = lever > 0.001 ? I_eff / lever : 0.0;
            double f_y = section->material.fy;
            // A partial factor near zero leaves the resistances at 0, and the tests for 0.001
            // below then skip both the printing and the utilisation.
            double N_Rd = gamma_M0 > 0.001 ? A_eff * f_y / gamma_M0 : 0.0;
            double M_Rd = gamma_M0 > 0.001 ? W_eff * f_y / gamma_M0 : 0.0;
            // The sketch stands right of the resistances; without detail it is not drawn.
            bool sketch = stream && level >= 1 && sketch_option;
            if (sketch) {
                Close_Oli_Paragraph(stream);
                // Reserved before the position is kept, so a page break cannot separate them.
                OLI_reserveSpaceCM(stream, 5.0f);
                OLI_storeYPosition(stream, 1);
            }
            if (stream) {
                Write_Oli_Text(stream, "%s", PF);
                double inner = Get_Oli_Left_Indent();
                if (level >= 1) {
                    Write_Oli_Text(stream, "Traglasten bezogen auf den reduzierten Querschnitt:\n");
                    Set_Oli_Left_Indent(inner + 0.3);
                    Write_Oli_Text(stream, "%sSchwerpunktabstand von oben z╬\\s,eff╬r = %.1lf mm\n",
                                   PF, z_s_eff);
                    if (A_eff > 0.001)
                        Write_Oli_Text(stream, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n", PF,
                                       A_eff / 100.0);
                    if (I_eff > 0.001)
                        Write_Oli_Text(stream,
                                       "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n", PF,
                                       I_eff / 1e4);
                    if (W_eff > 0.001)
                        Write_Oli_Text(stream,
                                       "%selastisches Widerstandsmoment W╬\\y,eff╬r = %.2lf cm·\n",
                                       PF, W_eff / 1e3);
                    const double resistances_at = 11.0;
                    Set_Oli_Tab_Stops(2, nullptr, &resistances_at, 1);
                    Write_Oli_Text(stream, "%sTraglasten ╬t", PF);
                }
                if (N_Rd > 0.001)
                    Write_Oli_Text(stream, "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M0╬r = %.2lf kN",
                                   D, N_Rd / 1e3);
                if (N_Rd > 0.001 && M_Rd > 0.001) {
                    // Beside the sketch the moment resistance goes to a line of its own at the
                    // same tab stop, since the sketch takes the width from the 9 cm margin on.
                    if (sketch)
                        Write_Oli_Text(stream, "\n%s╬t", PF);
                    else
                        Write_Oli_Text(stream, ",  ");
                }
                if (M_Rd > 0.001)
                    Write_Oli_Text(stream, "M╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M0╬r = %.2lf kNm",
                                   D, M_Rd / 1e6);
                Write_Oli_Text(stream, "\n");
                if (level >= 1)
                    Set_Oli_Left_Indent(inner);
            }
            if (sketch) {
                Close_Oli_Paragraph(stream);
                OLI_restoreYPosition(stream, 1);
                OLI_setMarginsCM(stream, 1, 9.0f, 0.0f);
                // The gross centroid comes from the section whose web already includes the web
                // plates, just as the effective copy does, so the two depths differ only by the
                // ineffective parts.
                _Effective_Sketch k = {&eff,    t_w,          z_h,
                                       l_h,     z_s_eff,      section->z_s,
                                       t_fo + r_o, h - t_fu - r_u};
                _Draw_Effective_Sketch(stream, k);
                OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
                OLI_setYPositionCM(stream, 4, 0.0f);
                OLI_setYPositionCM(stream, 1, -0.5f);
                // Stays in force for the verification line that follows; the end of the
                // plate-buckling part puts back the indent saved before it.
                if (level >= 2)
                    Set_Oli_Left_Indent(Get_Oli_Left_Indent() + 0.3);
            }
            if (N_Rd > 0.001 || M_Rd > 0.001) {
                double r_N = N_Rd > 0.001 ? N / N_Rd : 0.0;
                double r_M = M_Rd > 0.001 ? std::fabs(M) / M_Rd : 0.0;
                // N keeps its sign and M does not: N/N_Rd = 0.2 and M/M_Rd = 0.3 give 0.5, while a
                // tensile N of -0.4 relieves the section and gives -0.1. The printed line shows
                // that negative sum; only afterwards is it raised to 0.
                eta_1 = _Ratio_Or_One(r_N + r_M);
                if (stream) {
                    bool has_N = std::fabs(N) > 0.001, has_M = std::fabs(M) > 0.001;
                    Write_Oli_Text(stream, "%sNachweis: ", PF);
                    if (has_N)
                        Write_Oli_Text(stream, "N╬\\Ed╬r/N╬\\Rd╬r");
                    if (has_N && has_M)
                        Write_Oli_Text(stream, "+");
                    if (has_M)
                        Write_Oli_Text(stream, "M╬\\Ed╬r/M╬\\Rd╬r");
                    if (has_N && has_M && level >= 1)
                        Write_Oli_Text(stream, " = %.3lf + %.3lf", r_N, r_M);
                    Write_Oli_Text(stream, " = %.3lf  %s  1  %s\n", eta_1,
                                   Get_Comparison_Sign(eta_1, 1.0),
                                   eta_1 <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
                }
                eta_1 = std::fmax(0.0, eta_1);
            }
        }
        if (stream && level >= 1)
            Set_Oli_Left_Indent(indent);
    }

    // Shear buckling: the web plate counts once with its full thickness.
    double eta_3 = 0.0, V_bw_Rd = 0.0;
    if (S) {
        if (stream)
            Write_Oli_Text(stream, "%s╬_Schubbeulen\n", PF);
        if (n >= 1) {
            // Built on the bare thickness in the saved copy, as the section's own web already
            // carries the half plates. A web of 8 mm with one plate of 6 mm has 11 mm in the
            // plate-buckling part and 14 mm here; further plates add nothing.
            section->t_w = given.t_w + (t_s < 0.001 ? given.t_w : t_s);
            Prepare_Profile(section, nullptr, 0, nullptr);
            if (detailed)
                Write_Oli_Text(stream,
                               "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf "
                               "t╬\\w╬r = %.1lf mm (analog Gk 1: út╬\\w╬r = t╬\\s╬r)\n",
                               PF, section->t_w);
        } else {
            Copy_Profile_Record(&given, section);
        }
        // For shear the web counts over the full clear depth between the flanges, not just its
        // flat part, and the flanges enter with their gross widths.
        Steel_Plate web = _Panel(section, section->t_w, h_w, a);
        Steel_Plate top = _Panel(section, t_fo, section->b_fo, a);
        Steel_Plate bottom = _Panel(section, t_fu, section->b_fu, a);
        // Returns the resistance of web and flanges together for eta_3 and stores the web's own
        // share in V_bw_Rd, which the interaction needs.
        double V_b_Rd =
            Calc_Shear_Buckling_Resistance(&web, &top, 0.0, &bottom, 0.0, 1, N, std::fabs(M),
                                           gamma_M0, gamma_M1, &V_bw_Rd, stream, level);
        eta_3 = V_b_Rd > 0.001 ? _Ratio_Or_One(std::fabs(V) / V_b_Rd) : 0.0;
        if (stream)
            Write_Oli_Text(stream, "%sNachweis: V╬\\Ed╬r/V╬\\b,Rd╬r = %.3lf  %s  1  %s\n", PF,
                           eta_3, Get_Comparison_Sign(eta_3, 1.0),
                           eta_3 <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    double u = std::fmax(eta_1, eta_3);

    // Interaction of bending and shear.
    if (result == 0 && eta_3 > 0.001 && eta_1 > 0.001) {
        double eta_3w = V_bw_Rd > 0.001 ? std::fabs(V) / V_bw_Rd : 0.0;
        // Measured against the web's share alone, so this ratio can be higher than eta_3. V = 120
        // kN on 200 kN gives 0.6 and leads into the interaction; up to 0.501 the limit of 0.5
        // counts as kept.
        if (eta_3w <= 0.501) {
            if (stream && level >= 1)
                Write_Oli_Text(stream,
                               "%s╬_Interaktion╬r nicht erforderlich, da Ausnutzung aus "
                               "Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  ¾  "
                               "0.5 %s\n",
                               PF, eta_3w, Get_Blue_Exclamation_Mark());
        } else {
            if (stream) {
                Write_Oli_Text(stream, "%s╬_Interaktion\n", PF);
                if (level >= 1)
                    Write_Oli_Text(stream,
                                   "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = "
                                   "V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  >  0.5\n",
                                   PF, eta_3w);
            }
            double e1 = eta_1, e1_lim = 0.0;
            if (web_in_tension) {
                if (stream)
                    Write_Oli_Text(stream,
                                   "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  "
                                   "(┴╬\\1,lim╬r = 0)\n",
                                   PF, e1);
            } else {
                // The flag is shared state. It is on only while the copy below is prepared, whose
                // W_pl_y is read afterwards, and then gets its earlier value back so that later
                // profiles are not affected.
                int was = Get_Plastic_Moduli_Flag();
                Set_Plastic_Moduli_Flag(1);
                Profile_Record pl;
                _Effective_Copy(section, b_eff_o > 0.001 ? b_eff_o : section->b_fo,
                                b_eff_u > 0.001 ? b_eff_u : section->b_fu, &pl);
                Set_Plastic_Moduli_Flag(was);
                double f_y = section->material.fy, g = gamma_M0 > 0.001 ? gamma_M0 : 1.0;
                double M_pl_Rd = pl.W_pl_y * f_y / g;
                double A_f1 = pl.b_fo * t_fo, A_f2 = pl.b_fu * t_fu;
                double N_pl_Rd = 0.0, N_c_lim = 0.0, f_N_pl = 1.0, a_ratio = 0.0;
                bool reduced = false, f_N_f_applied = false;
                // Only compression reduces the plastic moment; for tension or a negligible force
                // N_pl_Rd and N_c_lim stay 0 and M_pl_Rd is used in full.
                if (N > 0.1) {
                    N_pl_Rd = pl.A * f_y / g;
                    N_c_lim = std::fmin(0.25 * N_pl_Rd, 0.5 * h_w * section->t_w * f_y / g);
                    if (N > N_c_lim + 0.001 && N_pl_Rd > 0.001 && pl.A > 0.001) {
                        a_ratio = std::fmin(0.5, (pl.A - A_f1 - A_f2) / pl.A);
                        // With n = N/N_pl_Rd = 0.4 and a = 0.3 the factor is 0.6 / 0.85 = 0.706.
                        // For n = 0.1 it would be 1.06, and a factor of 1 or more leaves the
                        // moment unchanged; a negative one sets it to 0.
                        f_N_pl = (1.0 - N / N_pl_Rd) / (1.0 - 0.5 * a_ratio);
                        reduced = true;
                        if (f_N_pl < 0.0)
                            M_pl_Rd = 0.0;
                        else if (f_N_pl < 1.0)
                            M_pl_Rd *= f_N_pl;
                    }
                }
                // Moment carried by the flanges alone: the smaller area times the distance of the
                // flange centres. With 2400 mm², h = 324, flanges of 12 mm, f_y = 235 and g = 1
                // this is 2400 * 312 * 235, about 176 kNm.
                double M_f_Rd = std::fmin(A_f1, A_f2) * (h - (t_fo + t_fu) / 2.0) * f_y / g;
                double f_N_f = 1.0;
                if (N > 0.1 && A_f1 + A_f2 > 0.001 && f_y > 0.001) {
                    // Share of both flanges used up by the compression. With 4800 mm² in total and
                    // f_y = 235 they carry 1128 kN; N = 282 kN takes 0.25 of it and lowers 176 kNm
                    // to 132 kNm. Above 1 nothing is left for the moment.
                    double ratio = N * g / ((A_f1 + A_f2) * f_y);
                    f_N_f = 1.0 - ratio;
                    M_f_Rd = ratio > 1.0 ? 0.0 : M_f_Rd * f_N_f;
                    f_N_f_applied = true;
                }
                e1 = M_pl_Rd > 0.001 ? std::fabs(M) / M_pl_Rd : 0.0;
                e1_lim = M_pl_Rd > 0.001 ? M_f_Rd / M_pl_Rd : 0.0;
                if (detailed) {
                    Write_Oli_Text(stream, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                                   PF, D, M_pl_Rd / 1e6);
                    if (N > 0.1)
                        Write_Oli_Text(stream,
                                       ",  N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN,  "
                                       "N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%s"
                                       "t╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                                       D, N_pl_Rd / 1e3, D, D, D, D, N_c_lim / 1e3);
                    Write_Oli_Text(stream, "\n");
                    if (reduced) {
                        Write_Oli_Text(stream,
                                       "%sN╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) "
                                       "= %.3lf  %s  1",
                                       PF, D, f_N_pl, Get_Comparison_Sign(f_N_pl, 1.0));
                        Write_Oli_Text(stream,
                                       ",  n = N╬\\Ed╬r/N╬\\pl,Rd╬r = %.3lf,  a = "
                                       "(A-2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n",
                                       N / N_pl_Rd, D, D, a_ratio);
                        Write_Oli_Text(stream,
                                       "%s ê M╬\\pl,Rd╬r = M╬\\pl,Rd╬r%sf╬\\N,pl╬r = %.2lf kNm\n",
                                       PF, D, M_pl_Rd / 1e6);
                    }
                    Write_Oli_Text(stream,
                                   "%sM╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h-(t╬\\fo╬r+t╬\\fu╬r)/"
                                   "2)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                                   PF, D, D, M_f_Rd / 1e6);
                    Write_Oli_Text(stream,
                                   ",  A╬\\f1╬r = b╬\\fo╬r%st╬\\fo╬r = %.2lf cm²,  A╬\\f2╬r = "
                                   "b╬\\fu╬r%st╬\\fu╬r = %.2lf cm²\n",
                                   D, A_f1 / 100.0, D, A_f2 / 100.0);
                    if (f_N_f_applied)
                        Write_Oli_Text(stream,
                                       "%sN╬\\Ed╬r > 0: f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+"
                                       "A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1  ê "
                                       "M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n",
                                       PF, D, f_N_f, Get_Comparison_Sign(f_N_f, 1.0), D,
                                       M_f_Rd / 1e6);
                }
                if (stream) {
                    Write_Oli_Text(stream,
                                   "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r "
                                   "= %.3lf  %s  ┴╬\\1,lim╬r = M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf\n",
                                   PF, e1, Get_Reverse_Comparison_Sign(e1, e1_lim), e1_lim);
                    // Level 1 gets the two moments in one line with a note on whether N is
                    // included; from level 2 on their derivation has been printed above.
                    if (level == 1) {
                        Write_Oli_Text(stream, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm", PF,
                                       M_pl_Rd / 1e6);
                        if (reduced) {
                            Write_Oli_Text(stream, " (einschl. Normalkraft)");
                        } else if (N > 0.1) {
                            Write_Oli_Text(stream, " (ohne Normalkraft");
                            if (N_c_lim > 0.1)
                                Write_Oli_Text(stream, ", da N╬\\Ed╬r < %.2lf kN", N_c_lim / 1e3);
                            Write_Oli_Text(stream, ")");
                        }
                        Write_Oli_Text(stream, ",  M╬\\f,Rd╬r = %.1lf kNm %s\n", M_f_Rd / 1e6,
                                       f_N_f_applied ? "(einschl. Normalkraft)" : "");
                    }
                }
            }
            // Below the limit the flanges carry the whole moment by themselves and leave the web
            // to the shear force, so u keeps the larger single utilisation.
            if (e1 < e1_lim) {
                if (stream) {
                    Write_Oli_Text(stream, "%s", PF);
                    if (level == 0)
                        Write_Oli_Text(stream, "┴╬\\1╬r = %.3lf  <  ┴╬\\1,lim╬r = %.3lf  ê  ", e1,
                                       e1_lim);
                    Write_Oli_Text(stream, "Nachweis nicht erforderlich %s\n",
                                   Get_Blue_Exclamation_Mark());
                }
            } else {
                // With e1 = 0.8, e1_lim = 0.7 and eta_3w = 0.75, d is 0.5 and the sum 0.8 + 0.3 *
                // 0.25 = 0.875. The branch above lets only eta_3w over 0.501 get here, so d is
                // positive and the square cannot hide a sign.
                double d = 2.0 * eta_3w - 1.0;
                double U_int = _Ratio_Or_One(e1 + (1.0 - e1_lim) * d * d);
                u = std::fmax(u, U_int);
                if (stream)
                    Write_Oli_Text(stream,
                                   "%sNachweis: ┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)² = "
                                   "%.3lf  %s  1  %s╬r\n",
                                   PF, D, D, U_int, Get_Comparison_Sign(U_int, 1.0),
                                   U_int <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
            }
        }
    }
    *U = std::fmax(0.0, u);
    Copy_Profile_Record(&given, section);
    return result;
}
