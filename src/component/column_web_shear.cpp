// Column web panel in shear.
#include "component/column_web_shear.h"

#include <cmath>
#include <cstring>

#include "component/component_frame.h"
#include "component/component_internal.h"
#include "component/result_memory.h"
#include "component/web_rules.h"
#include "fastener/bolt_group.h"
#include "fastener/weld.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_print.h"
#include "profile/profile_section_values.h"
#include "profile/profile_text.h"

// Computes the plastic shear resistance of a column web panel, with optional supplementary web
// plates and transverse stiffeners. As with the compression component, one record passes from
// initialising or reading through the partial factors and the input check to the calculation,
// which stores the resistance in it. The check must precede the calculation, since it takes the
// dimensions from the profile and limits the stiffener width. The calculation first tests the
// slenderness of the web, then builds up the resistance from the shear area and the stiffeners and
// finally may lower it for the plate welds. The quiet variant runs check and calculation without a
// list and remembers successful results.
Column_Web_Panel_Shear_Record *
Reset_Column_Web_Panel_Shear_Result(Column_Web_Panel_Shear_Record *r) {
    if (r)
        r->V_wp_Rd = 0.0;
    return r;
}

namespace {

void Build_Fresh_Column_Web_Panel_Shear_Record(Column_Web_Panel_Shear_Record *r) {
    // Comes before the Init calls, which fill in values that are not zero.
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
    Init_Steel_Plate(&r->stiffener);
    Init_Steel_Plate(&r->web_plate);
    Init_Profile_Record(&r->column);
    r->column.kind = 1;
    // The weld check of the web plates is off unless a caller clears this flag.
    r->weld_check_off = 1;
}

} // namespace

void Init_Column_Web_Panel_Shear(Column_Web_Panel_Shear_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<Column_Web_Panel_Shear_Record, Build_Fresh_Column_Web_Panel_Shear_Record>(r);
    r->column.pm_available = Init_Profile_Manager_Link(nullptr);
}

void Apply_Column_Web_Panel_Shear_Factors(Column_Web_Panel_Shear_Record *r) {
    if (!r)
        return;
    // Only gamma_M0 and gamma_M2 are used, the first and third entries of the table. User-defined
    // factors stay as they are.
    if (r->standard_factors) {
        double f[9] = {0};
        Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
        r->gamma_M0 = f[0];
        r->gamma_M2 = f[2];
    }
    // s is derived on every call, whatever the factor flag says, so from_profile, d_c and the
    // column must be up to date by then. Without a profile it is estimated as a tenth of the web
    // height, for example 19.6 for d_c = 196. With one it is the root radius, the weld leg at a_u,
    // or 0 for a butt weld.
    if (!r->from_profile)
        r->s = 0.1 * r->d_c;
    else if (r->column.rolled)
        r->s = r->column.r;
    else
        r->s = r->column.butt_u ? 0.0 : sqrt(2.0) * r->column.a_u;
}

namespace {

// Replaces the hand-entered dimensions and material by those of the prepared profile. The flange
// width is needed in addition here, for the plastic moment of the flange and the limit on the
// stiffener width.
void Take_From_Profile(Column_Web_Panel_Shear_Record *r) {
    Prepare_Profile(&r->column, nullptr, 0, nullptr);
    r->d_c = r->column.d_w;
    r->t_wc = r->column.t_w;
    r->t_fc = r->column.t_fo;
    r->b_fc = r->column.b_fo;
    r->A_vc = r->column.A_vz;
    Copy_Steel_Material(&r->column.material, &r->material);
}

} // namespace

void Set_Column_Web_Panel_Shear_Defaults(Column_Web_Panel_Shear_Record *r) {
    if (!r)
        return;
    Init_Column_Web_Panel_Shear(r);
    Reset_Steel_Material(&r->material);
    r->from_profile = 1;
    Init_Profile_HE280A(&r->column);
    Take_From_Profile(r);
    r->stiffener.l = 0.0;
    Prepare_Steel_Material(&r->material, r->t_wc, nullptr, 0, nullptr);
    // Last, because s is derived from the column filled in above.
    Apply_Column_Web_Panel_Shear_Factors(r);
}

// Returns 0 if the record can be calculated and 1 if not; a null record gives 0. It also changes
// the record: geometry and material are refreshed from the profile, the plates are prepared and
// the stiffener width may be cut.
int Check_Column_Web_Panel_Shear_Input(Column_Web_Panel_Shear_Record *r, FILE *list, int option,
                                       int show_box) {
    if (!r)
        return 0;
    if (r->from_profile)
        Take_From_Profile(r);
    // The panel calculation uses only width, thickness and material of the stiffener, so a length
    // left in the record is cleared.
    r->stiffener.l = 0.0;
    // The spacing d_st counts only with stiffeners. It has to be refused at 0 because the
    // calculation divides by it.
    int status =
        r->d_c < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01 || (r->stiffeners && r->d_st < 0.01);
    if (Prepare_Steel_Material(&r->material, r->t_wc, list, show_box, "Stützensteg: "))
        status = 1;
    if (r->n_s > 0) {
        if (Prepare_Steel_Plate(&r->web_plate, list, show_box, 96, "Stegblech: "))
            status = 1;
        Check_Web_Plate(&r->web_plate, r->a_s, r->t_wc, r->d_c, &r->material, r->b_eff_t_wc,
                        r->b_eff_c_wc, 0.0, 0, list, show_box, option);
    }
    if (r->stiffeners) {
        if (Prepare_Steel_Plate(&r->stiffener, list, show_box, 97, "Stegsteifen: "))
            status = 1;
        // Without flange dimensions neither the width limit below nor the plastic moment of the
        // flange makes sense, so the check ends here.
        if (r->t_fc < 0.01 || r->b_fc < 0.01)
            return 1;
        // One outstand cannot reach beyond the flange edge. For b_fc = 280 and t_wc = 8 the limit
        // is 136 mm, and an entered width of 150 is replaced by 136 in the record without a
        // message.
        double limit = 0.5 * (r->b_fc - r->t_wc);
        if (r->stiffener.b > limit)
            r->stiffener.b = limit;
    }
    return status;
}

// Copies field by field, so a new input field has to be added here or it stays at its initial
// value in the copy. The resistance is left out on purpose of a fresh calculation: it keeps the 0
// from Init.
void Copy_Column_Web_Panel_Shear(const Column_Web_Panel_Shear_Record *src,
                                 Column_Web_Panel_Shear_Record *dst) {
    if (!dst)
        return;
    // Runs before src is read, so src and dst must not be the same record. A null src leaves dst
    // freshly initialised.
    Init_Column_Web_Panel_Shear(dst);
    if (!src)
        return;
    dst->standard_factors = src->standard_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->d_c = src->d_c;
    dst->t_wc = src->t_wc;
    dst->t_fc = src->t_fc;
    dst->b_fc = src->b_fc;
    dst->A_vc = src->A_vc;
    Copy_Steel_Material(&src->material, &dst->material);
    dst->stiffeners = src->stiffeners;
    Copy_Steel_Plate(&src->stiffener, &dst->stiffener);
    dst->d_st = src->d_st;
    dst->n_s = src->n_s;
    Copy_Steel_Plate(&src->web_plate, &dst->web_plate);
    dst->a_s = src->a_s;
    dst->b_eff_t_wc = src->b_eff_t_wc;
    dst->b_eff_c_wc = src->b_eff_c_wc;
    dst->from_profile = src->from_profile;
    Copy_Profile_Record(&src->column, &dst->column);
    dst->weld_check_off = src->weld_check_off;
    dst->s = src->s;
}

// Returns 0 on success, 1 on a null argument or a write error. Neither gamma_M2, s and
// weld_check_off nor the result is written; the factor function can supply s, and gamma_M2 when
// the standard factors are set.
int Write_Column_Web_Panel_Shear(FILE *file, const Column_Web_Panel_Shear_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", COLUMN_WEB_PANEL_SHEAR_VERSION) < 0 ||
        fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->d_c, r->t_wc, r->t_fc, r->b_fc, r->A_vc,
                r->gamma_M0) < 0 ||
        fprintf(file, " %d %d %lf %lf %lf %lf\n", r->stiffeners, r->n_s, r->d_st, r->a_s,
                r->b_eff_t_wc, r->b_eff_c_wc) < 0)
        return 1;
    if (Write_Steel_Material(file, &r->material) || Write_Steel_Plate(file, &r->stiffener) ||
        Write_Steel_Plate(file, &r->web_plate))
        return 1;
    // These two flags and the profile were added in later versions, so they stand behind the older
    // values. The reader asks for them in the same order.
    if (fprintf(file, " %d", r->standard_factors) < 0 ||
        fprintf(file, " %d\n", r->from_profile) < 0)
        return 1;
    return Write_Profile_Record(file, &r->column) ? 1 : 0;
}

// Reads straight into the record, which is partly overwritten if a value is missing. Initialise it
// beforehand, because what the file version lacks keeps its former value.
int Read_Column_Web_Panel_Shear(FILE *file, Column_Web_Panel_Shear_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, COLUMN_WEB_PANEL_SHEAR_VERSION, 0))
        return 1;
    // Accepted as an empty record: nothing more is read and the fields stay as they are.
    if (v <= 0)
        return 0;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf", &r->d_c, &r->t_wc, &r->t_fc, &r->b_fc, &r->A_vc,
               &r->gamma_M0) != 6 ||
        fscanf(file, "%d%d%lf%lf%lf%lf", &r->stiffeners, &r->n_s, &r->d_st, &r->a_s, &r->b_eff_t_wc,
               &r->b_eff_c_wc) != 6)
        return 1;
    if (Read_Steel_Material(file, &r->material) || Read_Steel_Plate(file, &r->stiffener) ||
        Read_Steel_Plate(file, &r->web_plate))
        return 1;
    // A version 1 file ends before this point, a version 2 file before the profile.
    if (v >= 2 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 3 &&
        (fscanf(file, "%d", &r->from_profile) != 1 || Read_Profile_Record(file, &r->column)))
        return 1;
    return 0;
}

// Returns 2 if the web is too slender for the method, otherwise the status of the final resistance
// test. The record has to be checked first, as the stiffener part divides by d_st and gamma_M0
// without testing them.
int Calc_Column_Web_Panel_Shear(Column_Web_Panel_Shear_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    FILE *full = list && L > 1 ? list : nullptr;
    FILE *out = list && L >= 1 ? list : nullptr;
    // Reset first, so the exit for a slender web leaves 0 and not an earlier resistance.
    r->V_wp_Rd = 0.0;
    double f_y = r->material.fy;
    double eps = Calc_Epsilon(f_y, 0.0, nullptr);
    double t_s = r->web_plate.t < 0.1 ? r->t_wc : r->web_plate.t;
    // However many plates there are, the thickness of one is counted, at most that of the web. A
    // web of 8 mm with a plate of 10 mm gives 16 mm, with n_s = 1 and n_s = 2 alike.
    double t_w = r->n_s <= 0 ? r->t_wc : r->t_wc + fmin(t_s, r->t_wc);
    // The guard avoids a division by zero if the thickness is missing.
    double lambda = t_w > 0.0 ? r->d_c / t_w : 0.0;
    double limit = 69.0 * eps;
    if (full) {
        Write_Oli_Text(full, "%s╬HVoraussetzung\n", "");
        _Indent_Up(full);
    }
    if (r->n_s > 0) {
        if (full) {
            Write_Oli_Text(full, "%sAnordnung von zusätzlichen Stegblechen", "");
            if (r->n_s > 1)
                Write_Oli_Text(full, " (nur ein Stegblech zulässig)");
            Write_Oli_Text(full, ":\n");
            _Indent_Up(full);
            if (r->web_plate.t > r->t_wc + 0.1)
                Write_Oli_Text(
                    full, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                    "", r->t_wc);
            Write_Oli_Text(full, "%sStegdicke einschl. Verstärkung t╬\\wc╬r = %.1lf mm\n", "", t_w);
            _Indent_Down(full);
        } else if (out) {
            Write_Oli_Text(out, "%sStegdicke einschl. Verstärkung t╬\\wc╬r = %.1lf mm\n", "", t_w);
        }
    }
    // The small tolerance keeps a web exactly at the limit inside the method. With d_c = 196, t_w
    // = 8 and eps = 1 the test is 24.5 against 69.
    int applies = lambda <= limit + 0.001;
    if (list) {
        Write_Oli_Text(list,
                       "%sSchlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = %.2lf  %s  69%s¥ = %.2lf",
                       "", lambda, Get_Comparison_Sign(lambda, limit), D, limit);
        if (full)
            Write_Oli_Text(full, ",  ¥ = %.2lf", eps);
        if (applies)
            Write_Oli_Text(list, "  ê  Verfahren anwendbar\n");
        else
            Write_Oli_Text(list, "  ê  Verfahren nicht anwendbar %s\n", Get_Red_Exclamation_Mark());
    }
    if (!applies) {
        // Closes the indentation of the first heading before leaving. Each later section likewise
        // closes the one before it, so an added return has to do the same.
        _Indent_Down(full);
        return 2;
    }
    if (full) {
        _Indent_Down(full);
        Write_Oli_Text(full, "%s╬HSchubfläche\n", "");
        _Indent_Up(full);
    }
    // A_v includes what the web plates contribute to A_vc. The weld check at the end uses the
    // difference of the two as the plates' part.
    double A_v = Calc_Web_Plate_Shear_Area(r->A_vc, r->n_s, r->web_plate.b, r->web_plate.t, r->t_wc,
                                           list, L);
    if (full) {
        _Indent_Down(full);
        Write_Oli_Text(full, "%s╬Hplastische Schubtragfähigkeit\n", "");
        _Indent_Up(full);
    }
    // The factor 0.9 applies to the plastic shear resistance of the whole area. A_v = 4000, f_y =
    // 235 and gamma_M0 = 1.0 give 488438 N, printed as 488.4 kN.
    double V = r->gamma_M0 > 0.0 ? 0.9 * f_y * A_v / (sqrt(3.0) * r->gamma_M0) : 0.0;
    if (list) {
        // At the lowest detail the value without stiffeners is skipped, since the total with
        // stiffeners follows.
        if (r->stiffeners && L < 1) {
            Write_Oli_Text(list, "\n");
        } else {
            Write_Oli_Text(
                list,
                "%splastische Schubtragfähigkeit%s V╬\\wp,Rd╬r = (0.9%sf╬\\y,w╬r%sA╬\\v╬r) / "
                "(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf kN",
                "", r->stiffeners ? " ohne Steifen" : "", D, D, D, V * 0.001);
            Write_Oli_Text(list, "\n");
        }
    }
    if (r->stiffeners) {
        double b_st = r->stiffener.b, t_st = r->stiffener.t;
        // Bending about the thickness of the flange, b t²/4: 280 mm by 13 mm gives 11830 mm³.
        double W_fc = Calc_Rect_Plastic_Modulus(r->b_fc, r->t_fc);
        // The width is doubled because b_st is one outstand and the stiffener stands on both sides
        // of the web. With 136 mm by 10 mm the modulus is 272 * 100 / 4 = 6800 mm³.
        double W_st = Calc_Rect_Plastic_Modulus(2.0 * b_st, t_st);
        double M_fc = W_fc * f_y / r->gamma_M0;
        double M_st = W_st * r->stiffener.material.fy / r->gamma_M0;
        // The frame of flanges and stiffeners adds 4 M_fc / d_st. The numbers above with 235
        // N/mm², gamma_M0 = 1.0 and d_st = 250 give 44.5 kN.
        double V_add = 4.0 * M_fc / r->d_st;
        // Upper bound for the addition, which governs whenever the stiffener is weaker in bending
        // than the flange. In the same example it is 2 * (2.78 + 1.60) kNm / 0.25 m = 35.0 kN, so
        // 35.0 kN is added.
        double V_lim = 2.0 * (M_fc + M_st) / r->d_st;
        if (out) {
            Write_Oli_Text(out, "%sAnordnung von zwischenliegenden Stegsteifen:\n", "");
            _Indent_Up(full);
        }
        if (full) {
            Write_Oli_Text(full,
                           "%splastisches Widerstandsmoment eines Stützenflanschs W╬\\pl,fc╬r = "
                           "b╬\\fc╬r%st╬\\fc╬r²/4 = %.2lf cm\xFA\n",
                           "", D, W_fc * 0.001);
            Write_Oli_Text(full,
                           "%splastisches Widerstandsmoment einer Stegsteife W╬\\pl,st╬r = "
                           "2%sb╬\\st╬r%st╬\\st╬r²/4 = %.2lf cm\xFA\n",
                           "", D, D, W_st * 0.001);
            Write_Oli_Text(full,
                           "%splastische Biegetragfähigkeit des Stützenflanschs M╬\\pl,fc,Rd╬r = "
                           "(W╬\\pl,fc╬r%sf╬\\y,c╬r) / └╬\\M0╬r = %.2lf kNm\n",
                           "", D, M_fc * 1e-6);
            Write_Oli_Text(full,
                           "%splastische Biegetragfähigkeit der Stegsteife M╬\\pl,st,Rd╬r = "
                           "(W╬\\pl,st╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kNm\n",
                           "", D, M_st * 1e-6);
        }
        if (out) {
            Write_Oli_Text(out,
                           "%szusätzliche Tragfähigkeit %s╬\\wp,add,Rd╬r = "
                           "4%sM╬\\pl,fc,Rd╬r/d╬\\st╬r = %.1lf kN",
                           "", "V", D, V_add * 0.001);
            if (V_add < V_lim + 0.001)
                Write_Oli_Text(out,
                               "  ¾  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.1lf kN  %s", D,
                               V_lim * 0.001, Get_Ok_Mark());
            Write_Oli_Text(out, "\n");
            if (V_add > V_lim + 0.001) {
                Write_Oli_Text(
                    out,
                    "%s  %s╬\\wp,add,Rd╬r  >  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = "
                    "%.1lf kN  ê  %s╬\\wp,add,Rd╬r = %.1lf kN",
                    "", "V", D, V_lim * 0.001, "V", V_lim * 0.001);
                if (full)
                    Write_Oli_Text(full, ",  d╬\\st╬r = %.1lf mm", r->d_st);
                Write_Oli_Text(out, "\n");
            }
        }
        // Takes the smaller of the two values. V includes the stiffeners from here on, also for
        // the share in the weld check.
        V += V_add < V_lim + 0.001 ? V_add : V_lim;
        if (list)
            Write_Oli_Text(
                list, "%splastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = %.1lf kN\n",
                "", V * 0.001);
        _Indent_Down(full);
    }
    // Needs plates, the check switched on, a weld throat and a plate width. If one is missing, V
    // stays as it is.
    if (r->n_s != 0 && !r->weld_check_off && r->a_s > 0.1 && r->web_plate.b > 0.001) {
        // The weld strength is asked for a pair of plates, so the column web is put into a
        // temporary plate with its own material and thickness.
        Steel_Plate P;
        Init_Steel_Plate(&P);
        Copy_Steel_Material(&r->material, &P.material);
        P.t = r->t_wc;
        double f_vw = Calc_Weld_Shear_Strength_fvwd(&P, &r->web_plate, r->gamma_M2, out, L);
        double F_w = f_vw * r->a_s * r->web_plate.b;
        // The part of V that falls to the web plates, in proportion to their shear area, must pass
        // through the welds. For V = 600 kN, A_v = 5000 and A_vc = 4000 it is 120 kN.
        double share = A_v > 0.0 ? V * (A_v - r->A_vc) / A_v : 0.0;
        if (list) {
            Write_Oli_Text(list, "%sTragfähigkeit der Schweißnähte am Stegblech:  F╬\\w,Rd╬r", "");
            if (L >= 1)
                Write_Oli_Text(list, " = f╬\\vw,d╬r%sa%sl╬\\eff╬r", D, D);
            Write_Oli_Text(list, " = %.2lf kN", F_w * 0.001);
            if (full)
                Write_Oli_Text(full, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_s,
                               r->web_plate.b);
            Write_Oli_Text(list, "\n%s", "");
            Write_Oli_Text(list, "anteilige Schubtragfähigkeit V╬\\wp,Rd╬r'");
            if (full)
                Write_Oli_Text(full, " = V╬\\wp,Rd╬r%súA╬\\v╬r/A╬\\v╬r", D);
            Write_Oli_Text(list, " = %.2lf kN", share * 0.001);
        }
        if (F_w < share - 0.01) {
            // Only the plates' share is cut back to what the welds carry; the column web keeps its
            // own. With F_w = 100 kN in the example, V drops to 600 - 120 + 100 = 580 kN.
            V = V - share + F_w;
            if (list) {
                Write_Oli_Text(list, "  >  %.2lf kN\n", F_w * 0.001);
                Write_Oli_Text(list, "%sGesamtschubtragfähigkeit:  V╬\\wp,Rd╬r = %.2lf kN\n", "",
                               V * 0.001);
            }
        } else if (list) {
            Write_Oli_Text(list, "  (¾ %.2lf kN, nicht maßgebend)\n", F_w * 0.001);
        }
    }
    // The final value is stored before the status is formed, so it can be read whatever status is
    // returned.
    r->V_wp_Rd = V;
    int status = _Resistance_Status(list, V);
    _Indent_Down(full);
    return status;
}

void Print_Column_Web_Panel_Shear_Input(Column_Web_Panel_Shear_Record *r, FILE *list, int detail,
                                        int flange_data) {
    if (!r || !list)
        return;
    Write_Oli_Text(list, "%sStütze:\n", "");
    _Indent_Up(list);
    // Flange dimensions and effective widths appear only with web plates or when the caller asks
    // for them.
    int with_flange = r->n_s >= 1 || flange_data;
    if (r->from_profile) {
        Print_Profile_Parameters(&r->column, list, 1, detail, 1);
    } else {
        Write_Oli_Text(list, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", "",
                       r->d_c);
        Write_Oli_Text(list, "%sStegdicke t╬\\wc╬r = %.1lf mm", "", r->t_wc);
        if (with_flange) {
            Write_Oli_Text(list, ",  Flanschdicke t╬\\fc╬r = %.1lf mm", r->t_fc);
            Write_Oli_Text(list, ",  Flanschbreite b╬\\fc╬r = %.1lf mm", r->b_fc);
        }
    }
    // For hand-entered data the line with the web thickness is still open at this point. The
    // branches either end it or add a comma so that the material follows on the same line. A
    // change to one text has to keep this in step.
    if (with_flange) {
        if (r->b_eff_t_wc > 0.1 || r->b_eff_c_wc > 0.1)
            Write_Oli_Text(list,
                           "\n%seffektive Stegbreiten b╬\\eff,t,wc╬r = %.1lf mm (Querzug),  "
                           "b╬\\eff,c,wc╬r = %.1lf mm (Querdruck)\n",
                           "", r->b_eff_t_wc, r->b_eff_c_wc);
        else
            Write_Oli_Text(list, r->from_profile ? "\n" : ",  ");
    } else if (!r->from_profile) {
        Write_Oli_Text(list, "\n");
    }
    // The material and shear area entered by hand; with from_profile set the check would replace
    // them by the profile's.
    if (!r->from_profile) {
        Print_Material_Parameters(&r->material, list, 0, detail, "");
        Write_Oli_Text(list, "%sSchubfläche ", "");
        if (r->n_s > 0)
            Write_Oli_Text(list, "(ohne Verstärkung) ");
        Write_Oli_Text(list, "A╬\\vc╬r = %.1lf mm²\n", r->A_vc);
    }
    _Indent_Down(list);
    if (r->n_s > 0) {
        Write_Oli_Text(list, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n", "", r->n_s);
        _Indent_Up(list);
        Print_Steel_Plate(&r->web_plate, list, 96, 0, "s");
        if (r->a_s > 0.1)
            Write_Oli_Text(list,
                           "%sNahtdicke der Kehlnaht um das Stegblech herum a╬\\s╬r = %.1lf mm\n",
                           "", r->a_s);
        _Indent_Down(list);
    }
    if (r->stiffeners) {
        Write_Oli_Text(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", "");
        _Indent_Up(list);
        Print_Steel_Plate(&r->stiffener, list, 97, 0, "st");
        Write_Oli_Text(list, "%sAbstand der Stegsteifen d╬\\st╬r = %.1lf mm\n", "", r->d_st);
        _Indent_Down(list);
    }
    Write_Oli_Text(list, "%sSicherheitsbeiwert:  └╬\\M0╬r = %.2lf", "", r->gamma_M0);
    Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}

namespace {

// Shared by all callers of the quiet call below, which may hand out pointers into it.
Component_Result_Memory<Column_Web_Panel_Shear_Record, 16> panel_memory;

} // namespace

// Refusals and failed calculations are computed anew every time. A record taken from its
// profile prepares it, which reads the plastic-moduli switch: part of the key.
int Quiet_Column_Web_Panel_Shear(Column_Web_Panel_Shear_Record *r, int option, int level,
                                 int *input_status, const Column_Web_Panel_Shear_Record **result) {
    const int plastic = Get_Plastic_Moduli_Flag();
    // Looked up with the record as passed in. On a hit neither check nor calculation runs, and *r
    // stays unchanged if the caller takes the result by pointer.
    if (const auto *s = panel_memory.Find(*r, option, level, plastic)) {
        if (result)
            *result = &s->out;
        else
            Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        *input_status = s->input_status;
        return s->calc_status;
    }
    if (result)
        *result = r;
    Column_Web_Panel_Shear_Record in;
    // The key has to be saved now, since the check rewrites dimensions and stiffener width and the
    // calculation sets V_wp_Rd.
    memcpy(static_cast<void *>(&in), r, sizeof in);
    *input_status = Check_Column_Web_Panel_Shear_Input(r, nullptr, option, 0);
    // Returns 0 although nothing was calculated; *input_status tells the two cases apart.
    if (*input_status)
        return 0;
    const int status = Calc_Column_Web_Panel_Shear(r, nullptr, level);
    // A slender web (status 2) is not stored either, so both saved states can be given as 0.
    if (status == 0)
        panel_memory.Store(in, *r, option, level, plastic, 0, 0);
    return status;
}
