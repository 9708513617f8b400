// Column web in transverse tension.
#include "component/column_web_tension.h"

#include <cmath>
#include <cstring>

#include "component/component_internal.h"
#include "component/result_memory.h"
#include "component/web_rules.h"
#include "material/ec3_grades.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_section_values.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_print.h"
#include "profile/profile_text.h"

// Clears the two results and leaves the inputs alone. Calc calls it first, so a calculation that
// stops early cannot leave the resistance of an earlier run in the record. A null pointer is
// returned as it came.
Column_Web_Tension_Record *Reset_Column_Web_Tension_Result(Column_Web_Tension_Record *r) {
    if (r)
        r->b_eff_t_wc = r->F_t_wc_Rd = 0.0;
    return r;
}

namespace {

// Builds the template that Init copies. The memset comes first because it also clears the embedded
// records, which their own Init routines then set up; in the other order their settings would be
// lost.
void Build_Fresh_Column_Web_Tension_Record(Column_Web_Tension_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
    Init_Steel_Plate(&r->stiffener);
    Init_Steel_Plate(&r->web_plate);
    Init_Profile_Record(&r->column);
    r->column.kind = 1;
}

} // namespace

void Init_Column_Web_Tension(Column_Web_Tension_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<Column_Web_Tension_Record, Build_Fresh_Column_Web_Tension_Record>(r);
    // Set anew at each call, after the copy, so that the state of the profile manager is not
    // frozen into the template.
    r->column.pm_available = Init_Profile_Manager_Link(nullptr);
}

// Brings the dependent values up to date: gamma_M0 is replaced only while standard_factors is set,
// so a user's own factor survives. The web plate takes over the column's material in either case,
// so call this after the material has been set.
void Apply_Column_Web_Tension_Factors(Column_Web_Tension_Record *r) {
    if (!r)
        return;
    if (r->standard_factors) {
        double f[9] = {0};
        Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
        r->gamma_M0 = f[0];
    }
    Copy_Steel_Material(&r->material, &r->web_plate.material);
}

namespace {

// Replaces the web dimensions, shear area and material by those of the column profile, so values
// entered by hand are lost. The profile has to be prepared first, since the fields read afterwards
// come from it.
void Take_From_Profile(Column_Web_Tension_Record *r) {
    Prepare_Profile(&r->column, nullptr, 0, nullptr);
    r->d_wc = r->column.d_w;
    r->t_wc = r->column.t_w;
    r->t_fc = r->column.t_fo;
    r->A_vc = r->column.A_vz;
    // The transition at the web is the fillet radius of a rolled section or the weld leg of a
    // welded one; a throat of 5 mm gives a leg of 7.07 mm.
    r->s_c = r->column.rolled ? r->column.r : sqrt(2.0) * r->column.a_o;
    Copy_Steel_Material(&r->column.material, &r->material);
}

} // namespace

// Fills the record with a complete bolted example on an HE280A. The order matters: Init wipes
// everything and sets standard_factors, the profile then supplies t_wc and the material, and the
// factors come last because they pass the finished material on to the web plate.
void Set_Column_Web_Tension_Defaults(Column_Web_Tension_Record *r) {
    if (!r)
        return;
    Init_Column_Web_Tension(r);
    Reset_Steel_Material(&r->material);
    r->from_profile = 1;
    Init_Profile_HE280A(&r->column);
    Take_From_Profile(r);
    r->stiffener.l = r->web_plate.l = 0.0;
    Prepare_Steel_Material(&r->material, r->t_wc, nullptr, 0, nullptr);
    r->bolted = 1;
    r->b_eff_t = 100.0;
    r->t_fb = 10.0;
    r->a_b = 7.0;
    r->beta = 1.0;
    Apply_Column_Web_Tension_Factors(r);
}

// Completes the record and tests it, returning 1 for a refusal and 0 when it can be calculated; a
// null record also gives 0. It changes the record, so run it before Calc. Failures are collected
// instead of returned at once, so that one pass can report all of them.
int Check_Column_Web_Tension_Input(Column_Web_Tension_Record *r, FILE *list, int option,
                                   int show_box) {
    if (!r)
        return 0;
    // Comes before the tests because the limits below, and the thickness passed on for the
    // material, must refer to the profile's values and not to old entries.
    if (r->from_profile)
        Take_From_Profile(r);
    // With the length at 0, Calc treats the transverse stiffeners as full height.
    r->stiffener.l = r->web_plate.l = 0.0;
    int status = r->d_wc < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01;
    // Each connection type needs its own data: a bolted one gets its width directly, a welded one
    // derives it from t_fb, t_fc and s_c. The weld a_b is not required and may be 0.
    if (r->bolted && fabs(r->b_eff_t) < 0.01)
        status = 1;
    if (!r->bolted && (r->t_fb < 0.01 || r->t_fc < 0.01 || r->s_c < 0.01))
        status = 1;
    if (Prepare_Steel_Material(&r->material, r->t_wc, list, show_box, "Stützensteg: "))
        status = 1;
    // Without plates the plate record may hold anything, so it is looked at only from n_s = 1 on.
    // It is prepared first and then checked against the column web. The width b_eff_t_wc passed
    // along is the one left by the last calculation, 0 in a fresh or copied record.
    if (r->n_s >= 1) {
        if (Prepare_Steel_Plate(&r->web_plate, list, show_box, 96, "Stegblech: "))
            status = 1;
        if (Check_Web_Plate(&r->web_plate, r->a_s, r->t_wc, r->d_wc, &r->material, r->b_eff_t_wc,
                            r->b_eff_c, 0.0, 0, list, show_box, option))
            status = 1;
    }
    if (r->stiffeners && Prepare_Steel_Plate(&r->stiffener, list, show_box, 97, "Stegsteifen: "))
        status = 1;
    return status;
}

// Copies the input only. The target is initialised before the source is read, so the two must be
// different records; with a null source the target is left freshly initialised.
void Copy_Column_Web_Tension(const Column_Web_Tension_Record *src, Column_Web_Tension_Record *dst) {
    if (!dst)
        return;
    Init_Column_Web_Tension(dst);
    if (!src)
        return;
    *dst = *src; // plain values; the embedded records through their copies
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Steel_Plate(&src->stiffener, &dst->stiffener);
    Copy_Steel_Plate(&src->web_plate, &dst->web_plate);
    Copy_Profile_Record(&src->column, &dst->column);
    // The end distance and the results do not travel with the copy. With x_e = 0 a welded copy is
    // calculated with the full width, as if away from the column end.
    dst->x_e = 0.0;
    dst->b_eff_t_wc = dst->F_t_wc_Rd = 0.0;
}

// Writes the input as text in the order in which Read takes it back, so a change here needs a new
// version number and a matching branch there. The results and x_e are not saved. The return is 1
// as soon as one write fails.
int Write_Column_Web_Tension(FILE *file, const Column_Web_Tension_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", COLUMN_WEB_TENSION_VERSION) < 0 ||
        fprintf(file, " %lf %lf %lf %lf %lf %lf %d %lf %d\n", r->d_wc, r->t_wc, r->A_vc,
                r->gamma_M0, r->beta, r->b_eff_c, r->n_s, r->a_s, 0) < 0 ||
        fprintf(file, " %d %lf %lf %lf %lf %lf\n", r->bolted, r->t_fb, r->a_b, r->t_fc, r->s_c,
                r->b_eff_t) < 0)
        return 1;
    if (Write_Steel_Material(file, &r->material) || Write_Steel_Plate(file, &r->web_plate))
        return 1;
    if (fprintf(file, " %d", r->standard_factors) < 0 ||
        fprintf(file, " %d\n", r->from_profile) < 0 || Write_Profile_Record(file, &r->column) ||
        Write_Steel_Plate(file, &r->stiffener))
        return 1;
    return fprintf(file, " %d %lf\n", r->stiffeners, 0.0) < 0 ? 1 : 0;
}

// Reads files of older versions too. Fields that a version does not contain keep the value they
// had, so the record should be initialised beforehand. After a return of 1 it may be partly
// overwritten.
int Read_Column_Web_Tension(FILE *file, Column_Web_Tension_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, COLUMN_WEB_TENSION_VERSION, 0))
        return 1;
    // A version of 0 or less has no data after it: the record stays as it was and this counts as
    // success.
    if (v <= 0)
        return 0;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%d%lf", &r->d_wc, &r->t_wc, &r->A_vc, &r->gamma_M0,
               &r->beta, &r->b_eff_c, &r->n_s, &r->a_s) != 8)
        return 1;
    // The gates follow the growth of the format: a discarded number from version 2, the factor
    // switch from 3, the column profile from 4 and the stiffeners from 5. Each must consume
    // exactly what Write put there, or the later fields shift.
    int dropped = 0;
    if (v >= 2 && fscanf(file, "%d", &dropped) != 1)
        return 1;
    if (fscanf(file, "%d%lf%lf%lf%lf%lf", &r->bolted, &r->t_fb, &r->a_b, &r->t_fc, &r->s_c,
               &r->b_eff_t) != 6)
        return 1;
    if (Read_Steel_Material(file, &r->material) || Read_Steel_Plate(file, &r->web_plate))
        return 1;
    if (v >= 3 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 4 &&
        (fscanf(file, "%d", &r->from_profile) != 1 || Read_Profile_Record(file, &r->column)))
        return 1;
    double dropped_value = 0.0;
    if (v >= 5 && (Read_Steel_Plate(file, &r->stiffener) ||
                   fscanf(file, "%d%lf", &r->stiffeners, &dropped_value) != 2))
        return 1;
    return 0;
}

// Calculates the resistance on one of two paths: welded with full-height stiffeners, where the
// stiffened section alone carries the tension, or the web over its effective width with any web
// plates and the reduction for shear. It relies on the material and plates prepared by the input
// check. A vanishing width or reduction factor ends it with 1 and a resistance of 0.
int Calc_Column_Web_Tension(Column_Web_Tension_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    FILE *out = list && L >= 1 ? list : nullptr;
    FILE *full = list && L > 1 ? list : nullptr;
    Reset_Column_Web_Tension_Result(r);
    double f_y = r->material.fy;
    double l_st = r->stiffener.l;
    // A length below 0.1 mm means full height. An entered one has to reach the clear web height
    // less 0.1 mm, for d_wc = 196 and s_c = 24 more than 243.9 mm.
    int full_height = l_st < 0.1 || l_st > r->d_wc + 2.0 * r->s_c - 0.1;
    double F = 0.0;
    if (!r->bolted && r->stiffeners && full_height) {
        // The section is both outstands plus the web: t_wc = 8, b = 80 and t = 10 give 1680 mm²,
        // and with 235 N/mm² and a factor of 1.0 a resistance of 394.8 kN. b_eff_t_wc stays 0 on
        // this path.
        double A_st = (r->t_wc + 2.0 * r->stiffener.b) * r->stiffener.t;
        F = r->stiffener.material.fy * A_st / r->gamma_M0;
        if (out) {
            Write_Oli_Text(out, "%s", "");
            if (L >= 2)
                Write_Oli_Text(out, "╬H");
            Write_Oli_Text(out, "Verstärkung des Stegs durch Quersteifen:");
            Write_Oli_Text(out, "\n");
            Write_Oli_Text(out, "%sFläche der Steifen einschl. Steg A╬\\st╬r", "");
            Write_Oli_Text(out, " = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r", D, D);
            Write_Oli_Text(out, " = %.2lf cm²\n", A_st * 0.01);
            Write_Oli_Text(out, "%s", "");
            Write_Oli_Text(out, "Tragfähigkeit eines Stützenstegs mit Querzug ");
            Write_Oli_Text(out, "F╬\\t,wc,Rd╬r");
            Write_Oli_Text(out, " = A╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r", D);
            Write_Oli_Text(out, " = %.1lf kN", F * 0.001);
            if (full)
                Write_Oli_Text(full, ",  f╬\\y,st╬r = %.1lf N/mm²", r->stiffener.material.fy);
            Write_Oli_Text(out, "\n");
        } else if (list) {
            Write_Oli_Text(list, "%s", "");
            Write_Oli_Text(list, "F╬\\t,wc,Rd╬r");
            Write_Oli_Text(list, " = %.1lf kN", F * 0.001);
            Write_Oli_Text(list, "\n");
        }
    } else {
        double b;
        double s_used = r->s_c;
        double ra = sqrt(2.0) * r->a_b;
        if (r->bolted) {
            b = r->b_eff_t;
        } else {
            // Near the column end the load can spread fully to one side only, so the width drops
            // in steps. For t_fb = 10, a_b = 7, t_fc = 13 and s_c = 24 it is 214.8 mm undisturbed,
            // which includes x = 0 for no end, then 154.8 mm below x = 102.4, 122.3 mm below 42.4
            // and 112.4 mm below 9.9.
            double x = r->x_e;
            if (x <= 0.001 || x >= ra + 2.5 * (r->t_fc + r->s_c)) {
                b = r->t_fb + 2.0 * ra + 5.0 * (r->t_fc + r->s_c);
            } else if (x < ra) {
                b = r->t_fb + ra + 2.5 * (r->t_fc + r->s_c);
                s_used = 0.5 * r->s_c;
            } else if (x < ra + 2.5 * r->t_fc) {
                b = r->t_fb + 2.0 * ra + 2.5 * (r->t_fc + r->s_c);
                s_used = 0.5 * r->s_c;
            } else {
                b = r->t_fb + 2.0 * ra + 5.0 * r->t_fc + 2.5 * r->s_c;
                s_used = 0.5 * r->s_c;
            }
        }
        if (out) {
            Write_Oli_Text(out, "%s", "");
            if (L == 1) {
                Write_Oli_Text(out, "wirksame Breite");
            } else {
                Write_Oli_Text(out, "╬Hwirksame Breite\n");
                _Indent_Up(out);
                Write_Oli_Text(out, "%swirksame Breite des Stützenstegs für Querzug", "");
            }
            if (r->bolted) {
                Write_Oli_Text(out, " b╬\\eff,t╬r = %.1lf mm  (l╬\\eff╬r aus Gk 4)\n", b);
            } else {
                Write_Oli_Text(out, " b╬\\eff,t╬r");
                if (r->x_e < 0.1)
                    Write_Oli_Text(
                        out, " = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", D, D, D);
                Write_Oli_Text(out, " = %.1lf mm", b);
                // s_used appears only in the listing; the widths above are computed from s_c
                // itself.
                if (full)
                    Write_Oli_Text(full, ",  s╬\\c╬r = %.1lf mm", s_used);
                if (r->x_e > 0.1)
                    Write_Oli_Text(out, " (Stützenende)");
                Write_Oli_Text(out, "\n");
            }
            _Indent_Down(full);
        }
        // Stored before the test, so the width is available in the record even when the
        // calculation is refused just below.
        r->b_eff_t_wc = b;
        if (b < 0.001)
            return 1;
        // From here on t_w is the effective thickness: it starts as the bare web and grows only if
        // the welds of the plates are strong enough.
        double t_w = r->t_wc;
        if (r->n_s > 0) {
            double t_s = r->web_plate.t;
            // A plate thicker than the web counts only with the web's thickness, and one without a
            // thickness is taken to be as thick as the web.
            double t_used = t_s < 0.1 ? r->t_wc : fmin(t_s, r->t_wc);
            int grade = r->web_plate.material.grade;
            int case_kind; // 0 butt, 1 fillet 0.4, 2 fillet 0.3, 3 fillet other grade, 4 none
            // The butt weld is tested first because it also meets the fillet limit. For 8 mm web
            // and plates it gives 12 mm with one plate and 16 mm with two. A fillet weld needs a_s
            // of about 5.65 mm and gives 11.2 mm or, for the higher grades, 10.4 mm, whatever the
            // number of plates.
            if (r->a_s > t_s - 0.001) {
                case_kind = 0;
                t_w = r->t_wc + 0.5 * r->n_s * t_used;
            } else if (r->a_s > t_s / sqrt(2.0) - 0.01) {
                if (Is_Grade_S235(grade) || Is_Grade_S275(grade) || Is_Grade_S355(grade)) {
                    case_kind = 1;
                    t_w = r->t_wc + 0.4 * t_used;
                } else if (Is_Grade_S420(grade) || Is_Grade_S450_S460(grade)) {
                    case_kind = 2;
                    t_w = r->t_wc + 0.3 * t_used;
                } else {
                    // Other grades, like welds that are too thin, leave t_w at the bare web
                    // thickness. Neither is an error; the calculation goes on without the
                    // reinforcement.
                    case_kind = 3;
                }
            } else {
                case_kind = 4;
            }
            if (out) {
                Write_Oli_Text(out, "%s", "");
                if (L >= 2)
                    Write_Oli_Text(out, "╬H");
                Write_Oli_Text(out, "Verstärkung des Stützenstegs durch %d Stegblech%s", r->n_s,
                               r->n_s >= 2 ? "e" : "");
                if (L == 1)
                    Write_Oli_Text(out, ":");
                Write_Oli_Text(out, "\n");
                _Indent_Up(full);
                if (full && r->a_s > 0.001)
                    Write_Oli_Text(full, "%sSchweißnaht um das Stegblech herum:\n", "");
                if (full && t_s > r->t_wc + 0.1)
                    Write_Oli_Text(
                        full,
                        "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                        "", r->t_wc);
                const char *name = Get_EC_Grade_Name(0, grade);
                switch (case_kind) {
                case 0:
                    Write_Oli_Text(
                        out, "%sdurchgeschweißte Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = %.1lf mm: ", "",
                        t_s);
                    Write_Oli_Text(out,
                                   "wirksame Stegdicke t╬\\w,eff╬r = "
                                   "t╬\\wc╬r+0.5%sn╬\\s╬r%st╬\\s╬r = %.1lf mm\n",
                                   D, D, t_w);
                    break;
                case 1:
                case 2:
                case 3:
                    Write_Oli_Text(out,
                                   "%sKehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = %.1lf mm: ", "",
                                   t_s / sqrt(2.0));
                    if (case_kind == 1)
                        Write_Oli_Text(out,
                                       "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.4%st╬\\s╬r = "
                                       "%.1lf mm  für %s\n",
                                       D, t_w, name ? name : "");
                    else if (case_kind == 2)
                        Write_Oli_Text(out,
                                       "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.3%st╬\\s╬r = "
                                       "%.1lf mm  für %s\n",
                                       D, t_w, name ? name : "");
                    else
                        Write_Oli_Text(out, "\n");
                    break;
                default:
                    Write_Oli_Text(out, "%swirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  (",
                                   "", r->t_wc);
                    Write_Oli_Text(out, "a╬\\s╬r < t╬\\s╬r%s  ê  ",
                                   r->a_s > t_s / sqrt(2.0) - 0.01 ? "" : "/2╬/1/2╬r");
                    Write_Oli_Text(out, "Verstärkung nicht wirksam)\n");
                    break;
                }
                _Indent_Down(full);
            }
        }
        // The shear reduction applies for beta from 0 to 2, with a small margin at both ends. A
        // value outside switches it off, omega becomes 1 and the listing says so from level 1 on.
        int with_omega = r->beta > -0.001 && r->beta < 2.001;
        double omega = with_omega ? _Calc_Web_Omega(r->A_vc, r->n_s, r->web_plate.b, r->web_plate.t,
                                                    r->t_wc, b, t_w, r->beta, list, L)
                                  : 1.0;
        if (omega < 0.001)
            return 1;
        // With omega = 0.9, b = 214.8, t_w = 8, f_y = 235 and gamma_M0 = 1.0 this is 363.4 kN. A
        // factor that is not positive gives 0 instead of a division by zero, and the status
        // routine at the end receives that 0.
        F = r->gamma_M0 > 0.0 ? omega * b * t_w * f_y / r->gamma_M0 : 0.0;
        if (list) {
            Write_Oli_Text(list, "%s", "");
            if (L >= 2)
                Write_Oli_Text(list, "╬H");
            Write_Oli_Text(list, "Tragfähigkeit eines Stützenstegs mit Querzug\n");
            _Indent_Up(list);
            if (L >= 1 && !with_omega)
                Write_Oli_Text(list,
                               "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht "
                               "berücksichtigt, d.h. ð = 1.\n",
                               "");
            Write_Oli_Text(
                list,
                "%sF╬\\t,wc,Rd╬r = ð %s (b╬\\eff,t╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r = %.1lf kN",
                "", D, D, D, F * 0.001);
            if (full)
                Write_Oli_Text(full, ",  f╬\\y,wc╬r = %.1lf N/mm²", f_y);
            Write_Oli_Text(list, "\n");
            _Indent_Down(list);
        }
    }
    r->F_t_wc_Rd = F;
    return _Resistance_Status(list, F);
}

// Lists the input without changing it or checking it. Beam data appear for welded connections,
// where they determine the width, and for bolted ones only if beam_data asks for them.
void Print_Column_Web_Tension_Input(Column_Web_Tension_Record *r, FILE *list, int detail,
                                    int beam_data) {
    if (!r || !list)
        return;
    Write_Oli_Text(list,
                   r->bolted ? "%s╬Hgeschraubte Verbindung\n" : "%s╬Hgeschweißte Verbindung\n", "");
    Write_Oli_Text(list, "%sStütze:\n", "");
    _Indent_Up(list);
    // A profile prints its own parameters; otherwise the single dimensions that were entered take
    // their place.
    if (r->from_profile) {
        Print_Profile_Parameters(&r->column, list, 1, detail, 1);
    } else {
        Write_Oli_Text(list, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", "",
                       r->d_wc);
        Write_Oli_Text(list, "%sStegdicke t╬\\wc╬r = %.1lf mm\n", "", r->t_wc);
        if (!r->bolted || beam_data) {
            Write_Oli_Text(list, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n", "", r->t_fc);
            Write_Oli_Text(
                list,
                "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n", "",
                r->s_c);
        }
        Print_Material_Parameters(&r->material, list, 0, detail, "");
        Write_Oli_Text(list, "%sSchubfläche ", "");
        if (r->n_s > 0)
            Write_Oli_Text(list, "(ohne Verstärkung) ");
        Write_Oli_Text(list, "A╬\\vc╬r = %.1lf mm²\n", r->A_vc);
    }
    if (r->bolted)
        Write_Oli_Text(
            list,
            "%seffektive Stegbreite aus Querzug b╬\\eff,t╬r = %.1lf mm  (i.A. ▓l╬\\eff╬r aus "
            "Grundkomponente 4)\n",
            "", r->b_eff_t);
    // The compression width matters here only for the check of the web plates, so it is left out
    // when there are none.
    if (r->n_s > 0 && r->b_eff_c > 0.1)
        Write_Oli_Text(list, "%seffektive Stegbreite aus Querdruck b╬\\eff,c╬r = %.1lf mm\n", "",
                       r->b_eff_c);
    _Indent_Down(list);
    if (!r->bolted || beam_data) {
        Write_Oli_Text(list, "%sTräger:\n", "");
        _Indent_Up(list);
        Write_Oli_Text(list, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", "", r->t_fb);
        Write_Oli_Text(list,
                       "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = %.1lf mm\n",
                       "", r->a_b);
        _Indent_Down(list);
    }
    if (r->n_s > 0)
        _Print_Web_Plates(list, r->n_s, &r->web_plate, r->a_s);
    if (r->stiffeners) {
        Write_Oli_Text(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", "");
        _Indent_Up(list);
        Print_Steel_Plate(&r->stiffener, list, 97, 0, "st");
        _Indent_Down(list);
    }
    Write_Oli_Text(list,
                   "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds ╗ = %.2lf\n",
                   "", r->beta);
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", "", r->gamma_M0);
    // The remark follows the switch that decides in Apply_Column_Web_Tension_Factors whether
    // gamma_M0 is overwritten.
    Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}

namespace {

// Kept for the whole run and shared by all callers of the quiet calculation. A pointer handed out
// through result may point into it.
Component_Result_Memory<Column_Web_Tension_Record, 32> tension_memory;

} // namespace

// Refusals and failed calculations are computed anew every time.
int Quiet_Column_Web_Tension(Column_Web_Tension_Record *r, int option, int level,
                             int *input_status, const Column_Web_Tension_Record **result) {
    // This setting lies outside the record, so it is part of the key for both Find and Store;
    // without it a result could be reused after the setting has changed.
    const int plastic = Get_Plastic_Moduli_Flag();
    // The search has to come before the input check, because the check alters the record and the
    // memory is keyed by the input as the caller passed it. The pointer r must not be null.
    if (const auto *s = tension_memory.Find(*r, option, level, plastic)) {
        if (result)
            *result = &s->out;
        else
            Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        *input_status = s->input_status;
        return s->calc_status;
    }
    // Set before the check, so that result also points to a valid record when the input is refused
    // or the calculation fails.
    if (result)
        *result = r;
    // Keeps the input as it arrived, since check and calculation both write into r and Store needs
    // the untouched input beside the finished record. The copy is made byte by byte, which carries
    // padding along as well.
    Column_Web_Tension_Record in;
    memcpy(static_cast<void *>(&in), r, sizeof in);
    *input_status = Check_Column_Web_Tension_Input(r, nullptr, option, 0);
    if (*input_status)
        return 0;
    const int status = Calc_Column_Web_Tension(r, nullptr, level);
    // Only a passed check followed by a successful calculation gets here, which is why both stored
    // statuses can be written as 0.
    if (status == 0)
        tension_memory.Store(in, *r, option, level, plastic, 0, 0);
    return status;
}
