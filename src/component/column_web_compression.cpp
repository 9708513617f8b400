// Column web in transverse compression: record, check, text form, print, computation.
#include "component/column_web_compression.h"

#include <cmath>
#include <cstring>

#include "component/component_internal.h"
#include "component/result_memory.h"
#include "component/web_rules.h"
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

// Computes the force a column web can carry under a concentrated transverse compression and keeps
// all input and results in one plain record. A caller fills the record by defaults, by reading a
// file or by hand, applies the partial factors, runs the input check and then the calculation. The
// check is more than a test: it refreshes the geometry from the profile and prepares the materials
// that the calculation reads. The calculation writes its results back into the same record and,
// given a list, prints its steps as it goes. The quiet variant joins check and calculation and
// keeps successful results in a memory shared by all callers.
Column_Web_Compression_Record *
Reset_Column_Web_Compression_Result(Column_Web_Compression_Record *r) {
    if (r)
        r->b_eff_c_wc = r->F_c_wc_Rd = 0.0;
    return r;
}

namespace {

// The memset has to come first, since the Init calls set values it would wipe. It also zeroes the
// padding between the fields, so a fresh record has defined bytes throughout, which suits the
// byte-wise copies made in the quiet call.
void Build_Fresh_Column_Web_Compression_Record(Column_Web_Compression_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
    Init_Steel_Plate(&r->stiffener);
    Init_Steel_Plate(&r->web_plate);
    Init_Profile_Record(&r->column);
    r->column.kind = 1;
}

} // namespace

void Init_Column_Web_Compression(Column_Web_Compression_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<Column_Web_Compression_Record, Build_Fresh_Column_Web_Compression_Record>(r);
    // Set after the copy and on every call, because the builder above does not fill this field.
    r->column.pm_available = Init_Profile_Manager_Link(nullptr);
}

void Apply_Column_Web_Compression_Factors(Column_Web_Compression_Record *r) {
    if (!r)
        return;
    // With the flag at 0 the user's own gamma values stay untouched. Only the first two entries of
    // the factor table are needed here, gamma_M0 and gamma_M1.
    if (r->standard_factors) {
        double f[9] = {0};
        Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
        r->gamma_M0 = f[0];
        r->gamma_M1 = f[1];
    }
    // Done whatever the flag says: the supplementary web plate takes the column web's material as
    // it stands at this call. After changing r->material, call this again to bring the plate in
    // line.
    Copy_Steel_Material(&r->material, &r->web_plate.material);
}

namespace {

// Overwrites web, flange, shear area and material with the values of the prepared profile, so
// anything entered by hand in these fields is lost while from_profile is set. Prepare_Profile must
// run first, since the lines below read what the column holds after it.
void Take_From_Profile(Column_Web_Compression_Record *r) {
    Prepare_Profile(&r->column, nullptr, 0, nullptr);
    r->d_wc = r->column.d_w;
    r->t_wc = r->column.t_w;
    r->t_fc = r->column.t_fo;
    r->A_vc = r->column.A_vz;
    // Distance from the flange to the start of the straight web: the root radius of a rolled
    // section, or the leg of the fillet weld of a welded one. A throat of 5 mm gives a leg of
    // 1.414 * 5 = 7.07 mm.
    r->s_c = r->column.rolled ? r->column.r : sqrt(2.0) * r->column.a_o;
    Copy_Steel_Material(&r->column.material, &r->material);
}

} // namespace

// The order matters: the profile supplies t_wc, the material is prepared with that thickness, the
// default stress is taken from the resulting fy, and the factors come last because that step
// copies the finished material to the web plate.
void Set_Column_Web_Compression_Defaults(Column_Web_Compression_Record *r) {
    if (!r)
        return;
    Init_Column_Web_Compression(r);
    Reset_Steel_Material(&r->material);
    r->from_profile = 1;
    Init_Profile_HE280A(&r->column);
    Take_From_Profile(r);
    r->web_plate.l = 0.0;
    Prepare_Steel_Material(&r->material, r->t_wc, nullptr, 0, nullptr);
    r->kind = WEB_CONNECTION_END_PLATE;
    r->n_s = 0;
    r->stiffeners = 0;
    r->t_fb = 10.0;
    r->a = 7.0;
    r->s_p = 40.0;
    // Chosen relative to the yield strength, above the 0.7 fy at which the calculation starts to
    // reduce. The defaults therefore give k_wc = 1.7 - 0.8 = 0.9.
    r->sigma_com_Ed = 0.8 * r->material.fy;
    r->beta = 1.0;
    Apply_Column_Web_Compression_Factors(r);
}

// Returns 1 when something is refused and 0 when the input can be calculated; a null record also
// gives 0. The status is collected instead of returned at the first failure, so one run can report
// several problems to the list.
int Check_Column_Web_Compression_Input(Column_Web_Compression_Record *r, FILE *list, int option,
                                       int show_box) {
    if (!r)
        return 0;
    // Must precede the tests below, which would otherwise judge the geometry of an earlier
    // profile.
    if (r->from_profile)
        Take_From_Profile(r);
    r->web_plate.l = 0.0;
    // Lengths under 0.01 count as missing. The spread s_p through the end plate is demanded only
    // for that connection kind, as the other width formulas do not use it, whereas t_fb enters all
    // of them.
    int status = r->d_wc < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01 || r->t_fb < 0.01 ||
                 r->t_fc < 0.01 || (r->kind == WEB_CONNECTION_END_PLATE && r->s_p < 0.01);
    if (Prepare_Steel_Material(&r->material, r->t_wc, list, show_box, "Steg: "))
        status = 1;
    // Plate data is looked at only when plates are present, so leftover values in web_plate do no
    // harm with n_s = 0.
    if (r->n_s > 0) {
        if (Prepare_Steel_Plate(&r->web_plate, list, show_box, 96, "Stegblech: "))
            status = 1;
        if (Check_Web_Plate(&r->web_plate, r->a_s, r->t_wc, r->d_wc, &r->material, r->b_eff_t,
                            r->b_eff_c_wc, 0.0, 0, list, show_box, option))
            status = 1;
    }
    if (r->stiffeners) {
        if (Prepare_Steel_Plate(&r->stiffener, list, show_box, 97, "Stegsteifen: "))
            status = 1;
        // The spacing is required as soon as there are stiffeners. The cut-out c_st is not tested
        // here, so 0 is accepted.
        if (r->d_st < 0.01)
            status = 1;
    }
    return status;
}

void Copy_Column_Web_Compression(const Column_Web_Compression_Record *src,
                                 Column_Web_Compression_Record *dst) {
    if (!dst)
        return;
    // dst is initialised before src is read, so the two must be different records: copying a
    // record onto itself would lose its content. With a null src the caller gets a fresh record.
    Init_Column_Web_Compression(dst);
    if (!src)
        return;
    double b = 0.0;
    *dst = *src; // plain values; the embedded records again through their copies
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Steel_Plate(&src->stiffener, &dst->stiffener);
    Copy_Steel_Plate(&src->web_plate, &dst->web_plate);
    Copy_Profile_Record(&src->column, &dst->column);
    // A copy carries the input only. Both results go back to 0 and have to be calculated again for
    // the new record.
    dst->b_eff_c_wc = dst->F_c_wc_Rd = b;
}

// Returns 0 on success and 1 on a null argument or a failed write. The order of the values is the
// file format and must match the reader below; new fields belong at the end together with a higher
// version number. Values are written with six decimals, and the two results are not written.
int Write_Column_Web_Compression(FILE *file, const Column_Web_Compression_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", COLUMN_WEB_COMPRESSION_VERSION) < 0 ||
        fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->A_vc, r->d_wc, r->t_wc, r->b_eff_t,
                r->sigma_com_Ed, r->gamma_M0, r->gamma_M1, r->beta) < 0 ||
        fprintf(file, " %d %lf\n", r->n_s, r->a_s) < 0 ||
        fprintf(file, " %d %lf %lf %lf %lf %lf\n", r->kind, r->t_fb, r->a, r->t_fc, r->s_c,
                r->s_p) < 0)
        return 1;
    if (Write_Steel_Material(file, &r->material) || Write_Steel_Plate(file, &r->web_plate))
        return 1;
    if (fprintf(file, " %d", r->standard_factors) < 0 ||
        fprintf(file, " %d\n", r->stiffeners) < 0 || Write_Steel_Plate(file, &r->stiffener))
        return 1;
    // The literal 0 holds the place of a value the record no longer has. The reader fetches it
    // into a variable it then ignores, so removing it here would shift all that follows.
    if (fprintf(file, " %lf %d", r->d_st, 0) < 0 || fprintf(file, " %d\n", r->from_profile) < 0 ||
        Write_Profile_Record(file, &r->column))
        return 1;
    return fprintf(file, " %lf\n", r->c_st) < 0 ? 1 : 0;
}

// Fills the record directly while reading, so a failure part of the way leaves it half updated.
// Fields that an older version does not contain keep what they held before, which is why the
// record should be initialised before the call.
int Read_Column_Web_Compression(FILE *file, Column_Web_Compression_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, COLUMN_WEB_COMPRESSION_VERSION, 0))
        return 1;
    // A version of 0 or less that gets past the version check ends the reading as a success, with
    // the record unchanged.
    if (v <= 0)
        return 0;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf", &r->A_vc, &r->d_wc, &r->t_wc, &r->b_eff_t,
               &r->sigma_com_Ed, &r->gamma_M0, &r->gamma_M1, &r->beta) != 8 ||
        fscanf(file, "%d%lf", &r->n_s, &r->a_s) != 2 ||
        fscanf(file, "%d%lf%lf%lf%lf%lf", &r->kind, &r->t_fb, &r->a, &r->t_fc, &r->s_c, &r->s_p) !=
            6)
        return 1;
    if (Read_Steel_Material(file, &r->material) || Read_Steel_Plate(file, &r->web_plate))
        return 1;
    // From here each block exists only from a certain version on. A version 3 file, for instance,
    // ends after the stiffener plate, and d_st, from_profile, column and c_st stay as they were.
    if (v >= 2 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 3 &&
        (fscanf(file, "%d", &r->stiffeners) != 1 || Read_Steel_Plate(file, &r->stiffener)))
        return 1;
    int dropped = 0;
    if (v >= 4 && fscanf(file, "%lf%d", &r->d_st, &dropped) != 2)
        return 1;
    if (v >= 5 &&
        (fscanf(file, "%d", &r->from_profile) != 1 || Read_Profile_Record(file, &r->column)))
        return 1;
    if (v >= 6 && fscanf(file, "%lf", &r->c_st) != 1)
        return 1;
    return 0;
}

// Returns 0 when a resistance was found and 1 otherwise. The record must not be null and should
// have passed the input check, since thickness, fy and the gamma values are used without further
// tests.
int Calc_Column_Web_Compression(Column_Web_Compression_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    // Two filtered views of the same list: out is set from detail 1 on, full from detail 2 on.
    // Below 1 only the parts written to list itself appear. All three are null without a list, and
    // the numbers do not depend on them.
    FILE *out = list && L >= 1 ? list : nullptr;
    FILE *full = list && L > 1 ? list : nullptr;
    // Clears the results first, so that leaving early cannot leave an old resistance in the
    // record.
    Reset_Column_Web_Compression_Result(r);
    double f_y = r->material.fy, E = r->material.E;
    // Clear height between the flanges. With d_wc = 196 and s_c = 24 it is 196 + 48 = 244 mm.
    double h_w = r->d_wc + 2.0 * r->s_c;
    double l_st = r->stiffener.l;
    // A stiffener length under 0.1 means that none was given and counts as full height. For h_w =
    // 244, a length of 243.95 is full height too, while 200 is partial. The two flags below
    // therefore exclude each other: a strut is added to the resistance, partial stiffeners only
    // act on plate buckling.
    int full_height = l_st < 0.1 || l_st > h_w - 0.1;
    int strut = r->stiffeners && full_height;
    int partial = r->stiffeners && !full_height;
    // Remembers whether the indentation under the heading for the unstiffened web is still open,
    // so that it is undone exactly once on whichever way out is taken.
    int head_indent = 0;
    if (list && strut) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list, "╬HTragfähigkeit ohne Quersteifen\n");
        else
            Write_Oli_Text(list, "Tragfähigkeit ohne Quersteifen:\n");
        if (L != 0) {
            _Indent_Up(list);
            head_indent = 1;
        }
    }
    if (full) {
        Write_Oli_Text(full, "%s╬Hwirksame Breite\n", "");
        _Indent_Up(full);
    }
    double b;
    double r2 = sqrt(2.0);
    switch (r->kind) {
    case WEB_CONNECTION_WELDED:
        // The flange force spreads through the weld and then at 1:2.5 to both sides through flange
        // and root. With t_fb = 10, a = 7, t_fc = 13 and s_c = 24 the width is 10 + 19.8 + 185 =
        // 214.8 mm.
        b = r->t_fb + 2.0 * r2 * r->a + 5.0 * (r->t_fc + r->s_c);
        break;
    case WEB_CONNECTION_END_PLATE:
        // As for the welded flange plus the spread through the end plate: the same numbers with
        // s_p = 40 give 254.8 mm.
        b = r->t_fb + 2.0 * r2 * r->a + 5.0 * (r->t_fc + r->s_c) + r->s_p;
        break;
    case WEB_CONNECTION_CLEAT:
        // Here t_fb is the thickness of the angle and a its root radius: 20 + 4.2 + 185 = 209.2 mm
        // for the same numbers.
        b = 2.0 * r->t_fb + 0.6 * r->a + 5.0 * (r->t_fc + r->s_c);
        break;
    default:
        // An unknown kind yields no width, and the test on b further down turns that into a
        // failure.
        b = 0.0;
        break;
    }
    r->b_eff_c_wc = b;
    if (out) {
        // The two welded cases differ only in the text. With a = 0 the weld term of the width
        // drops out, so the formula is printed without it.
        if (r->kind == WEB_CONNECTION_WELDED && r->a >= 0.001) {
            Write_Oli_Text(
                out,
                "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = t╬\\f,b╬r + "
                "2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\f,c╬r+s╬\\c╬r) = %.1lf mm",
                "", D, D, D, b);
            if (full)
                Write_Oli_Text(full, ",\n%s  a╬\\b╬r = %.1lf mm,  s╬\\c╬r = %.1lf mm", "", r->a,
                               r->s_c);
        } else if (r->kind == WEB_CONNECTION_WELDED) {
            Write_Oli_Text(out,
                           "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = s╬\\s╬r + "
                           "5%s(t╬\\f,b╬r+s) = %.1lf mm",
                           "", D, b);
            if (full)
                Write_Oli_Text(full, ",  s╬\\s╬r = %.1lf mm,  s = %.1lf mm", r->t_fb, r->s_c);
        } else if (r->kind == WEB_CONNECTION_END_PLATE) {
            Write_Oli_Text(
                out,
                "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = t╬\\f,b╬r + "
                "2%s2╬/1/2╬r%sa╬\\p╬r + 5%s(t╬\\f,c╬r+s╬\\c╬r) + s╬\\p╬r = %.1lf mm",
                "", D, D, D, b);
            if (full)
                Write_Oli_Text(
                    full, ",\n%s  a╬\\p╬r = %.1lf mm,  s╬\\c╬r = %.1lf mm,  s╬\\p╬r = %.1lf mm", "",
                    r->a, r->s_c, r->s_p);
        } else if (r->kind == WEB_CONNECTION_CLEAT) {
            Write_Oli_Text(out,
                           "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = "
                           "2%st╬\\a╬r + 0.6%sr╬\\a╬r + 5%s(t╬\\f,c╬r+s╬\\c╬r) = %.1lf mm",
                           "", D, D, D, b);
            if (full)
                Write_Oli_Text(full, ",  s╬\\c╬r = %.1lf mm", r->s_c);
        }
        Write_Oli_Text(out, "\n");
    }
    _Indent_Down(full);
    // Every return from here on goes through this helper. It captures head_indent by reference and
    // so notices when the strut part has already closed the heading.
    auto leave = [&](int status) {
        if (head_indent)
            _Indent_Down(list);
        return status;
    };
    if (b < 0.001)
        return leave(1);
    double t_w = r->t_wc;
    if (r->n_s > 0) {
        // A plate thickness under 0.1 counts as not given and is taken as the web's. A plate
        // thicker than the web is counted with the web's thickness only.
        double t_s = r->web_plate.t < 0.1 ? r->t_wc : fmin(r->web_plate.t, r->t_wc);
        // Each plate adds half its counted thickness. A web of 8 mm with plates of 10 mm, counted
        // as 8, becomes 12 mm with one plate and 16 mm with two.
        t_w = r->t_wc + 0.5 * r->n_s * t_s;
        if (out) {
            Write_Oli_Text(out, "%s", "");
            const char *plural = r->n_s >= 2 ? "e" : "";
            if (L == 1) {
                Write_Oli_Text(out, "Verstärkung des Stegs durch %d Stegblech%s", r->n_s, plural);
                Write_Oli_Text(out, ": ");
            } else {
                Write_Oli_Text(out, "╬HVerstärkung des Stegs durch %d Stegblech%s", r->n_s, plural);
                Write_Oli_Text(out, "\n");
                // In this branch out and full are the same stream, so the Indent_Down on full at
                // the end of the block balances this call.
                _Indent_Up(out);
                if (r->web_plate.t > r->t_wc + 0.1)
                    Write_Oli_Text(
                        out,
                        "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                        "", r->t_wc);
                Write_Oli_Text(out, "%s", "");
            }
            Write_Oli_Text(out,
                           "wirksame Stegdicke t╬\\w╬r = t╬\\w╬r+0.5%s%d%st╬\\s╬r = %.1lf mm\n", D,
                           r->n_s, D, t_w);
            _Indent_Down(full);
        }
    }
    // Longitudinal compressive stress.
    if (full) {
        Write_Oli_Text(full, "%s╬HLängsdruckspannung im Steg\n", "");
        _Indent_Up(full);
    }
    double sigma = r->sigma_com_Ed, k_wc;
    // Tension is negative and lands here as well, so it never reduces the resistance. The two
    // branches meet without a jump, since 1.7 - 0.7 = 1.0.
    if (sigma <= 0.7 * f_y) {
        k_wc = 1.0;
        if (out) {
            if (sigma > 0.001)
                Write_Oli_Text(
                    out,
                    "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  für ╠╬\\com,Ed╬r = %.1lf N/mm² ¾ "
                    "0.7%sf╬\\y,w╬r = %.1lf N/mm²\n",
                    "", 1.0, sigma, D, 0.7 * f_y);
            else if (sigma <= -0.001)
                Write_Oli_Text(
                    out,
                    "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r < 0 (Zugspannungen))\n",
                    "", 1.0);
            else
                Write_Oli_Text(out, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r = 0)\n",
                               "", 1.0);
        }
    } else {
        double raw = 1.7 - sigma / f_y;
        // Cut off at 0 for a stress beyond 1.7 fy, since a negative factor would turn the
        // resistance negative. The text below still shows the raw value. For fy = 235 and a stress
        // of 188 the factor is 1.7 - 0.8 = 0.9.
        k_wc = raw < 0.0 ? 0.0 : raw;
        if (out) {
            Write_Oli_Text(out, "%sAbminderungsbeiwert", "");
            if (full) {
                Write_Oli_Text(
                    full, " für ╠╬\\com,Ed╬r = %.1lf N/mm² > 0.7%sf╬\\y,w╬r = %.1lf N/mm²:", sigma,
                    D, 0.7 * f_y);
                if (raw < 0.0)
                    Write_Oli_Text(full, "\n%s ", "");
            }
            Write_Oli_Text(out, " k╬\\w╬r = 1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = %.3lf", raw);
            if (raw < 0.0)
                Write_Oli_Text(out, " < 0  ê  k╬\\w╬r = 0 %s", Get_Red_Exclamation_Mark());
            Write_Oli_Text(out, "\n");
        }
    }
    _Indent_Down(full);
    double rho;
    int partial_effective = 0;
    if (partial)
        partial_effective = Check_Partial_Depth_Stiffeners(r, t_w, list, L);
    if (partial_effective) {
        // This ratio cancels gamma_M1 in F2 below and makes it equal to F1, so buckling cannot
        // govern once the partial stiffeners prevent it.
        rho = r->gamma_M1 / r->gamma_M0;
    } else {
        if (full) {
            Write_Oli_Text(full, "%s╬HPlattenbeulen\n", "");
            _Indent_Up(full);
        }
        rho = Calc_Web_Buckling_Reduction(r->d_wc, f_y, E, t_w, b, list, L);
        _Indent_Down(full);
    }
    // A beta outside 0 to 2, apart from a small tolerance, switches the shear interaction off:
    // omega becomes 1 and the list says so.
    int with_omega = r->beta > -0.001 && r->beta < 2.001;
    double omega = with_omega ? _Calc_Web_Omega(r->A_vc, r->n_s, r->web_plate.b, r->web_plate.t,
                                                r->t_wc, b, t_w, r->beta, list, L)
                              : 1.0;
    // Nothing is left to carry the force. The width is already stored at this point, while
    // F_c_wc_Rd stays 0.
    if (omega < 0.001)
        return leave(1);
    if (list) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list, "╬H");
        Write_Oli_Text(list, "Tragfähigkeit eines");
        if (r->n_s == 0 && !r->stiffeners)
            Write_Oli_Text(list, " nicht ausgesteiften");
        Write_Oli_Text(list, " Stegs mit Querdruckbeanspruchung");
        if (L < 2)
            Write_Oli_Text(list, ":");
        Write_Oli_Text(list, "\n");
        _Indent_Up(list);
        if (!with_omega)
            Write_Oli_Text(list,
                           "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht "
                           "berücksichtigt, d.h. ð = 1.\n",
                           "");
    }
    // Forces are in N and printed in kN. With omega = 1, k_wc = 0.9, t_w = 8, b = 254.8, f_y = 235
    // and gamma_M0 = 1.0, F1 is 431.1 kN. With rho = 0.8 and gamma_M1 = 1.1, F2 is 313.5 kN and
    // governs.
    double F1 = omega * k_wc * t_w * b * f_y / r->gamma_M0;
    double F2 = omega * rho * k_wc * t_w * b * f_y / r->gamma_M1;
    double F = fmin(F1, F2);
    if (list) {
        // If both values agree within 0.001 N, one line is printed and the mark for the governing
        // value is left out.
        int differ = fabs(F1 - F2) > 0.001;
        auto line1 = [&](int mark) {
            Write_Oli_Text(
                list,
                "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M0╬r = "
                "%.2lf kN",
                "", D, D, D, D, F1 * 0.001);
            if (full)
                Write_Oli_Text(full, ",  f╬\\y,w╬r = %.1lf N/mm²", f_y);
            if (mark)
                Write_Oli_Text(list, " (maßgebend)");
            Write_Oli_Text(list, "\n");
        };
        auto line2 = [&](int mark) {
            Write_Oli_Text(list,
                           "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%s╦%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / "
                           "└╬\\M1╬r = %.2lf kN",
                           "", D, D, D, D, D, F2 * 0.001);
            if (mark)
                Write_Oli_Text(list, " (maßgebend)");
            Write_Oli_Text(list, "\n");
        };
        int first_governs = fabs(F1 - F) <= 0.001;
        // From detail 1 on both formulas are shown when they differ, below that only the governing
        // one.
        if (L >= 1) {
            line1(differ && first_governs);
            if (differ)
                line2(!first_governs);
        } else if (first_governs) {
            line1(differ);
        } else {
            line2(differ);
        }
        _Indent_Down(list);
    }
    if (strut) {
        // The strut's text no longer belongs under the heading for the unstiffened web. Setting
        // the flag back keeps the return helper from undoing the indentation a second time.
        if (head_indent) {
            _Indent_Down(list);
            head_indent = 0;
        }
        // F goes in as the resistance without stiffeners and comes back as the governing one, so
        // the lines below work with the final value.
        F = Calc_Full_Height_Stiffeners(r, t_w, F, list, L);
    }
    int length_status = 0;
    if (partial_effective)
        length_status = Check_Partial_Depth_Stiffener_Length(r, t_w, F, list, L);
    // Stored before the last tests: when only the stiffener length fails, the function returns 1
    // but the resistance stays readable in the record.
    r->F_c_wc_Rd = F;
    if (_Resistance_Status(list, F))
        return leave(1);
    return leave(length_status);
}

void Print_Column_Web_Compression_Input(Column_Web_Compression_Record *r, FILE *list, int detail) {
    if (!r || !list)
        return;
    const char *D = Oli_Multiplication_Dot;
    Write_Oli_Text(list, "%sStütze:\n", "");
    _Indent_Up(list);
    // With a profile its own printout replaces the single dimensions, otherwise the hand-entered
    // values are listed one by one.
    if (r->from_profile) {
        Print_Profile_Parameters(&r->column, list, 1, detail, 1);
    } else {
        Write_Oli_Text(list, "%sSteghöhe zwischen den Ausrundungen d╬\\w,c╬r = %.1lf mm\n", "",
                       r->d_wc);
        Write_Oli_Text(list, "%sStegdicke t╬\\w,c╬r = %.1lf mm\n", "", r->t_wc);
        Write_Oli_Text(list, "%sFlanschdicke t╬\\f,c╬r = %.1lf mm\n", "", r->t_fc);
        Write_Oli_Text(
            list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n",
            "", r->s_c);
        Print_Material_Parameters(&r->material, list, 0, detail, "");
        Write_Oli_Text(list, "%sSchubfläche ", "");
        if (r->n_s > 0)
            Write_Oli_Text(list, "(ohne Verstärkung) ");
        Write_Oli_Text(list, "A╬\\vc╬r = %.1lf mm²\n", r->A_vc);
    }
    if (r->n_s > 0 && r->b_eff_t > 0.1)
        Write_Oli_Text(list, "%seffektive Stegbreite aus Querzug b╬\\eff,t╬r = %.1lf mm\n", "",
                       r->b_eff_t);
    _Indent_Down(list);
    // The labels for t_fb and a follow the connection kind, because the same two fields mean
    // flange and weld in one case and angle thickness and root radius in the other.
    if (r->kind == WEB_CONNECTION_END_PLATE) {
        Write_Oli_Text(list, "%sTräger:\n", "");
        _Indent_Up(list);
        Write_Oli_Text(list, "%sFlanschdicke t╬\\f,b╬r = %.1lf mm\n", "", r->t_fb);
        Write_Oli_Text(
            list, "%sSchweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = %.1lf mm\n",
            "", r->a);
        _Indent_Down(list);
        // s_p holds the whole spread, printed as twice its half: 40 appears as 2 times 20.0.
        Write_Oli_Text(list,
                       "%sAusbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2%s%.1lf = %.1lf mm\n",
                       "", D, 0.5 * r->s_p, r->s_p);
    } else if (r->kind == WEB_CONNECTION_CLEAT) {
        Write_Oli_Text(list, "%sWinkel:\n", "");
        _Indent_Up(list);
        Write_Oli_Text(list, "%sBlechdicke t╬\\a╬r = %.1lf mm\n", "", r->t_fb);
        Write_Oli_Text(list, "%sAusrundungsradius:  r╬\\a╬r = %.1lf mm\n", "", r->a);
        _Indent_Down(list);
    } else if (r->kind == WEB_CONNECTION_WELDED) {
        Write_Oli_Text(list, "%sTräger:\n", "");
        _Indent_Up(list);
        Write_Oli_Text(list, "%sFlanschdicke t╬\\f,b╬r = %.1lf mm\n", "", r->t_fb);
        if (r->a > 0.1)
            Write_Oli_Text(
                list,
                "%sSchweißnaht zwischen Trägerdruck- und Stützenflansch:  a╬\\b╬r = %.1lf mm\n", "",
                r->a);
        _Indent_Down(list);
    }
    if (r->n_s > 0)
        _Print_Web_Plates(list, r->n_s, &r->web_plate, r->a_s);
    if (r->stiffeners) {
        Write_Oli_Text(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", "");
        _Indent_Up(list);
        Print_Steel_Plate(&r->stiffener, list, r->stiffener.l > 0.1 ? 113 : 97, 0, "st");
        Write_Oli_Text(list, "%sAbstand der Steifen d╬\\st╬r = %.1lf mm\n", "", r->d_st);
        if (r->c_st > 0.1)
            Write_Oli_Text(list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", "", r->c_st);
        _Indent_Down(list);
    } else {
        Write_Oli_Text(list,
                       "%smaximale Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = %.1lf N/mm²\n",
                       "", r->sigma_com_Ed);
        Write_Oli_Text(list, "%sÜbertragungsparameter ╗ = %.2lf\n", "", r->beta);
    }
    Write_Oli_Text(list, "%sSicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf", "",
                   r->gamma_M0, r->gamma_M1);
    Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}

namespace {

// One instance serves all callers. A pointer handed out through result may point into it, so it
// must not be kept beyond the next quiet call.
Component_Result_Memory<Column_Web_Compression_Record, 32> compression_memory;

} // namespace

// Refusals and failed calculations are computed anew every time.
int Quiet_Column_Web_Compression(Column_Web_Compression_Record *r, int option, int level,
                                 int *input_status, const Column_Web_Compression_Record **result) {
    const int plastic = Get_Plastic_Moduli_Flag();
    // The search uses the record as it came in, before the check alters it. Option, detail level
    // and the plastic-moduli switch belong to the key, so a change in one of them does not bring
    // back a result computed under another setting.
    if (const auto *s = compression_memory.Find(*r, option, level, plastic)) {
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
    Column_Web_Compression_Record in;
    // Kept before the check, which overwrites geometry and materials, and before the calculation,
    // which writes the results. Storing the altered record as the key would keep a repeat of the
    // same call from finding its entry. memcpy takes over the padding as well.
    memcpy(static_cast<void *>(&in), r, sizeof in);
    *input_status = Check_Column_Web_Compression_Input(r, nullptr, option, 0);
    // The 0 returned here does not mean success: the caller has to look at *input_status first.
    if (*input_status)
        return 0;
    const int status = Calc_Column_Web_Compression(r, nullptr, level);
    if (status == 0)
        compression_memory.Store(in, *r, option, level, plastic, 0, 0);
    return status;
}
