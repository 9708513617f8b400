// Haunched beam in compression (Gk 20).
#include "component/haunched_beam.h"

#include <cmath>
#include <cstring>

#include "component/beam_components.h"
#include "component/column_web_compression.h"
#include "component/component_frame.h"
#include "component/component_internal.h"
#include "fastener/bolt_group.h"
#include "material/material_print.h"
#include "material/nad_record.h"
#include "material/partial_factors.h"
#include "member/classification.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_print.h"
#include "profile/profile_section_values.h"
#include "profile/profile_text.h"

namespace {

// Computes the compression resistance of a beam strengthened by a sloping haunch, along with the
// input checks, file storage and German listing for it. The record holds both input and results.
// The check step must run before the calculation, because it prepares the steel and fills the beam
// dimensions from the chosen profile. The calculation treats two ends separately, haunch to column
// and haunch to beam, by filling the records of two other components and running their check and
// calculation. Both partial results are then projected onto the beam direction, and the smaller
// one governs when both ends are active.
const double DEGREE = M_PI / 180.0;

// Indexed by section class minus 1, so a class must be tested for 1 to 4 before the lookup.
const char *const Class_Texts[4] = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität",
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    "örtliches Beulen vor Erreichen der Streckgrenze"};

// Brings the plain dimensions into line with their source, so the rest of the code can read h_b,
// t_w_b and so on without asking whether a profile was chosen. With a profile, typed-in values are
// overwritten on every call.
void Beam_From_Profile(Haunched_Beam_Record *r) {
    if (r->from_profile) {
        Prepare_Profile(&r->beam, nullptr, 0, nullptr);
        r->h_b = r->beam.h;
        r->t_w_b = r->beam.t_w;
        r->t_f_b = r->beam.t_fu;
        r->b_f_b = r->beam.b_fu;
        r->d_b = r->beam.d_w;
        // s_b is the distance the flange connection takes up along the web: the root radius of a
        // rolled section, or the weld leg of a welded one, which is the throat a_o times the root
        // of 2. A 5 mm throat gives 7.07 mm.
        r->s_b = r->beam.rolled ? r->beam.r : r->beam.a_o * sqrt(2.0);
    } else {
        // Straight web depth between the roundings: h_b = 300, t_f_b = 10 and s_b = 20 give 300 -
        // 2 * 30 = 240 mm.
        r->d_b = r->h_b - 2.0 * (r->t_f_b + r->s_b);
    }
}

} // namespace

// Clears the two partial resistances but not the total F_c_v_Rd, which callers in this code zero
// themselves. Null is passed straight back.
Haunched_Beam_Record *Reset_Haunched_Beam_Result(Haunched_Beam_Record *r) {
    if (r)
        r->F_c_f_Rd_cos = r->F_c_w_Rd = 0.0;
    return r;
}

// Puts the record into a neutral state in which the standard factors and the proportion checks are
// on and the dimensions are zero.
void Init_Haunched_Beam(Haunched_Beam_Record *r) {
    if (!r)
        return;
    // Has to come first, since it would wipe whatever the nested initialisers below set up.
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
    r->proportion_check = 1;
    Init_Steel_Plate(&r->stiffener);
    Init_Profile_Record(&r->beam);
    r->beam.kind = 1;
}

// Overwrites gamma_M0 and gamma_M1 only while standard_factors is set, so user-defined factors
// survive the call.
void Apply_Haunched_Beam_Factors(Haunched_Beam_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
    r->gamma_M0 = f[0];
    r->gamma_M1 = f[1];
}

// Fills a complete example that can be calculated at once: both ends active, a 1200 mm long haunch
// at 20 degrees under an HE 280 A beam.
void Set_Haunched_Beam_Defaults(Haunched_Beam_Record *r) {
    if (!r)
        return;
    Init_Haunched_Beam(r);
    Reset_Steel_Material(&r->material);
    r->section_class = 1;
    r->haunch_beam = r->haunch_column = 1;
    r->t_f_v = 15;
    r->t_w_v = 8;
    r->b_f_v = 280;
    r->alpha_v = 20;
    r->L_v = 1200;
    r->V_Ed_v = 0;
    r->from_profile = 1;
    Init_Profile_HE280A(&r->beam);
    // Needs the profile loaded in the line above, because the beam dimensions are copied out of
    // it.
    Beam_From_Profile(r);
    Prepare_Steel_Material(&r->material, 0.0, nullptr, 0, "Voute: ");
    r->stiffeners = 0;
    r->sigma_com_Ed = 0;
    Apply_Haunched_Beam_Factors(r);
}

// Returns 0 when the input can be used and 1 when it cannot, and also 1 when a proportion rule is
// broken, so the caller cannot tell the two apart by the value. A null record gives 0. Besides
// checking, it updates the beam dimensions and the material in the record.
int Check_Haunched_Beam_Input(Haunched_Beam_Record *r, FILE *list, int report, int show_box) {
    if (!r)
        return 0;
    int V = Get_NAD_Variant();
    Beam_From_Profile(r);
    int material = Prepare_Steel_Material(&r->material, 0.0, list, show_box, "Voute: ");
    // Failures are collected at first instead of returned, so that the stiffener plate further
    // down still gets prepared with the list.
    int failed = 0;
    // A slope of exactly 0 passes here; the calculation guards its divisions by sine and tangent
    // for that case.
    if (r->t_w_v < 0.01 || r->b_f_v < 0.01 || r->alpha_v < -0.01)
        failed = 1;
    else if (material)
        failed = 1;
    if (r->t_w_b < 0.01 || r->b_f_b < 0.01)
        failed = 1;
    // The section class matters only for the column end under variant 0, because the other branch
    // of the calculation sets class 2 itself.
    if (r->L_v < 0.01 || r->t_f_v < 0.01 ||
        (r->haunch_column && V == 0 && (r->section_class < 1 || r->section_class > 4))) {
        failed = 1;
        if (!r->haunch_beam)
            return 1;
    }
    // Beam depth and flange thickness are demanded only for the beam end, whereas web thickness
    // and flange width were demanded above in either case.
    if (r->haunch_beam) {
        if (r->t_f_b < 0.01 || r->h_b < 0.01 || r->d_b < 0.01) {
            if (r->stiffeners)
                Prepare_Steel_Plate(&r->stiffener, list, show_box, 97, "Trägersteifen: ");
            return 1;
        }
        if (r->stiffeners &&
            Prepare_Steel_Plate(&r->stiffener, list, show_box, 97, "Trägersteifen: "))
            return 1;
    }
    if (failed)
        return 1;
    // From here on the dimensions are usable and only the proportions between haunch and beam are
    // judged; clearing the flag accepts any proportions.
    if (!r->proportion_check)
        return 0;
    // Writes one comparison with its mark, when it fails or when a full report is wanted, and
    // returns 1 for a failure. The tolerance is applied by the caller in the first argument.
    auto line = [&](bool fails, const char *format, double a, double b) {
        if (list && (fails || report)) {
            Write_Oli_Text(list, format, "", a, Get_Comparison_Sign(a, b), b);
            Write_Oli_Text(list, "  %s\n", fails ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        }
        return fails ? 1 : 0;
    };
    int status = 0;
    // The results are joined with |= so that every comparison runs and is listed even after an
    // earlier one has failed. The 0.001 mm margin keeps equal thicknesses from failing through
    // rounding.
    status |= line(
        r->t_w_v < r->t_w_b - 0.001,
        "%sStegblechdicke der Voute t╬\\wv╬r = %.1lf mm %s Trägerstegdicke t╬\\wb╬r = %.1lf mm  ",
        r->t_w_v, r->t_w_b);
    status |= line(
        r->t_f_v < r->t_f_b - 0.001,
        "%sFlanschdicke der Voute t╬\\fv╬r = %.1lf mm %s Trägerflanschdicke t╬\\fb╬r = %.1lf mm  ",
        r->t_f_v, r->t_f_b);
    status |= line(r->b_f_v < r->b_f_b - 0.001,
                   "%sFlanschbreite der Voute b╬\\fv╬r = %.1lf mm %s Trägerflanschbreite b╬\\fb╬r "
                   "= %.1lf mm  ",
                   r->b_f_v, r->b_f_b);
    // Handled outside the helper because the limit of 45 degrees is fixed text in the format,
    // leaving one number to print instead of two.
    bool steep = r->alpha_v > 45.001;
    if (list && (steep || report)) {
        Write_Oli_Text(
            list, "%sWinkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r = %.1lf° %s 45°  ", "",
            r->alpha_v, Get_Comparison_Sign(r->alpha_v, 45.0));
        Write_Oli_Text(list, "  %s\n", steep ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    }
    if (steep)
        status = 1;
    return status;
}

// Makes dst an input copy without results. The two pointers must differ, since dst is initialised
// before src is read. A null src leaves dst in its initial state.
void Copy_Haunched_Beam(const Haunched_Beam_Record *src, Haunched_Beam_Record *dst) {
    if (!dst)
        return;
    Init_Haunched_Beam(dst);
    if (!src)
        return;
    // Taken after the initialisation, so the copy ends up with the proportion checks on, whatever
    // src holds.
    int proportion = dst->proportion_check;
    *dst = *src;
    dst->proportion_check = proportion;
    // The assignment above copied the nested records member by member; their own copy functions
    // now run on top of that.
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Steel_Plate(&src->stiffener, &dst->stiffener);
    Copy_Profile_Record(&src->beam, &dst->beam);
    Reset_Haunched_Beam_Result(dst);
    dst->F_c_v_Rd = 0.0;
}

// Writes the fields in the order the reader expects, so any change here needs the same change
// there and a new version number. The first failed write stops the chain and gives 1. Results, d_b
// and the proportion flag are not stored.
int Write_Haunched_Beam(FILE *file, const Haunched_Beam_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", HAUNCHED_BEAM_VERSION) < 0 ||
        fprintf(file, " %lf %lf %lf %lf\n", r->t_w_v, r->t_f_v, r->b_f_v, r->alpha_v) < 0 ||
        fprintf(file, " %lf %lf %lf %d %lf %lf\n", r->t_w_b, r->t_f_b, r->b_f_b, r->section_class,
                r->gamma_M0, r->gamma_M1) < 0 ||
        Write_Steel_Material(file, &r->material) ||
        fprintf(file, " %d %lf %lf %lf %lf %lf\n", r->haunch_column, r->L_v, r->a_v, r->V_Ed_v, 0.0,
                0.0) < 0 ||
        fprintf(file, " %d %lf %lf %lf %lf %lf\n", r->haunch_beam, r->sigma_com_Ed, 0.0, r->h_b,
                r->c_st, r->s_b) < 0 ||
        fprintf(file, " %d", r->standard_factors) < 0 ||
        fprintf(file, " %d\n", r->stiffeners) < 0 || Write_Steel_Plate(file, &r->stiffener) ||
        fprintf(file, " %d\n", r->from_profile) < 0 || Write_Profile_Record(file, &r->beam))
        return 1;
    // Fills the place of a value that the reader takes in from version 6 on and then discards.
    return fprintf(file, " %d\n", 0) < 0 ? 1 : 0;
}

// Fields that an older version lacks keep what the record held before, so it should be initialised
// first. A failure part way returns 1 and leaves the fields read so far in place.
int Read_Haunched_Beam(FILE *file, Haunched_Beam_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, HAUNCHED_BEAM_VERSION, 0))
        return 1;
    // A version of zero or less that passes the version check counts as success with nothing read,
    // and the record stays as it was.
    if (v <= 0)
        return 0;
    double zero;
    int dropped;
    if (fscanf(file, "%lf%lf%lf%lf", &r->t_w_v, &r->t_f_v, &r->b_f_v, &r->alpha_v) != 4 ||
        fscanf(file, "%lf%lf%lf%d%lf", &r->t_w_b, &r->t_f_b, &r->b_f_b, &r->section_class,
               &r->gamma_M0) != 5)
        return 1;
    // The writer puts this factor on the same line as the values before it; fscanf skips white
    // space, so reading it separately works for both layouts.
    if (v >= 2 && fscanf(file, "%lf", &r->gamma_M1) != 1)
        return 1;
    if (Read_Steel_Material(file, &r->material) ||
        fscanf(file, "%d%lf%lf%lf%lf%lf", &r->haunch_column, &r->L_v, &r->a_v, &r->V_Ed_v, &zero,
               &zero) != 6 ||
        fscanf(file, "%d%lf%lf%lf%lf%lf", &r->haunch_beam, &r->sigma_com_Ed, &zero, &r->h_b,
               &r->c_st, &r->s_b) != 6)
        return 1;
    if (v >= 3 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 4 &&
        (fscanf(file, "%d", &r->stiffeners) != 1 || Read_Steel_Plate(file, &r->stiffener)))
        return 1;
    if (v >= 5 &&
        (fscanf(file, "%d", &r->from_profile) != 1 || Read_Profile_Record(file, &r->beam)))
        return 1;
    if (v >= 6 && fscanf(file, "%d", &dropped) != 1)
        return 1;
    return 0;
}

// Returns 1 on failure, otherwise the status derived from the total resistance. Lengths are in mm
// and forces in N; the listing scales them to kN.
int Calc_Haunched_Beam(Haunched_Beam_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    // Intermediate lines go to out, which is null at detail 0, while headings and final results go
    // to list at any detail.
    FILE *out = list && L > 0 ? list : nullptr;
    Reset_Haunched_Beam_Result(r);
    r->F_c_v_Rd = 0.0;
    double a = r->alpha_v * DEGREE;
    double t = tan(a), c = cos(a), s = sin(a);
    // A slope of 0 gives 0 here instead of a division by zero. At 20 degrees cot is 2.747 and
    // inv_sin is 2.924.
    double cot = t != 0.0 ? 1.0 / t : 0.0;
    double inv_sin = s != 0.0 ? 1.0 / s : 0.0;
    double f_y = r->material.fy;
    // Haunch flange class.
    double outstand = 0.5 * (r->b_f_v - 2.0 * sqrt(2.0) * r->a_v - r->t_w_v);
    int cls = Check_Plate_c_t_Ratio(1, outstand, r->t_f_v, f_y, 0.0, r->gamma_M0, nullptr, 0);
    if (list) {
        Write_Oli_Text(list,
                       L != 0 ? "%sVoraussetzung: Voutenflansch nicht beulgefährdet:  "
                              : "%sQuerschnittsklasse des Voutenflanschs ",
                       "");
        Write_Oli_Text(list, "%d %s %d", cls, Get_Comparison_Sign(cls, 3), 3);
        Write_Oli_Text(list, "  %s\n", cls <= 3 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    // A class 4 haunch flange ends the calculation with all resistances still at zero.
    if (cls == 4)
        return 1;
    // A failure at the column end is only remembered, so the beam end is still calculated and
    // listed before the function returns 1.
    int part_A_failed = 0;
    if (r->haunch_column) {
        if (list) {
            Write_Oli_Text(list, "%s", "");
            Write_Oli_Text(list,
                           L >= 1 ? "╬HAnschluss Voute-Stütze:╬r ╬S(%s 7: %s)╬r\n"
                                  : "Anschluss Voute-Stütze:╬r ╬S(%s 7: %s)╬r\n",
                           L >= 1 ? "Grundkomponente" : "Gk", Get_Component_Name(7, 1));
            _Indent_Up(out);
        }
        // Depth the haunch adds at the column: 1200 mm at 20 degrees gives 436.8 mm, so any beam
        // deeper than about 163 mm takes the total over the 600 mm limit used below.
        double h_v = r->L_v * t;
        double h = r->h_b + h_v;
        // The combined section has a single web thickness, so the thinner of the two webs is used
        // over the full depth.
        double t_w = fmin(r->t_w_b, r->t_w_v);
        int V = Get_NAD_Variant();
        double A_v = 0.0, W_pl = 0.0, W_el = 0.0;
        int section_class = r->section_class;
        double web = t_w;
        // Variant 0 takes the moduli from a full section with web; any other variant counts the
        // compression flange alone.
        if (V == 0) {
            // Stand-alone welded section with the beam flange on top and the haunch flange below.
            // The beam's own lower flange, which lies between them, is not included.
            Profile_Record p;
            Init_Profile_Record(&p);
            p.kind = PROFILE_KIND_PARAMETRISED;
            p.type = 4;
            p.rolled = 0;
            p.h = h;
            p.t_w = t_w;
            p.b_fo = r->b_f_b;
            p.t_fo = r->t_f_b;
            p.b_fu = r->b_f_v;
            p.t_fu = r->t_f_v;
            // Turns the leg length back into a weld throat, the reverse of the step in
            // Beam_From_Profile.
            p.a_o = r->s_b / sqrt(2.0);
            p.a_u = r->a_v;
            Copy_Steel_Material(&r->material, &p.material);
            // This setting lives outside the record, so it has to stay on for both Prepare_Profile
            // calls and be switched off again after the last one.
            Set_Plastic_Moduli_Flag(1);
            Prepare_Profile(&p, nullptr, 0, nullptr);
            // Must be read before the web is thinned, so that the shear area keeps the full web
            // thickness.
            A_v = p.A_vz;
            // Above 600 mm only 20 % of the web counts towards the moduli: an 8 mm web becomes 1.6
            // mm and the section is prepared a second time.
            if (h > 600.001) {
                web = 0.2 * t_w;
                p.t_w = web;
                Prepare_Profile(&p, nullptr, 0, nullptr);
            }
            W_pl = p.W_pl_y;
            double z = p.z_s;
            // The edge farther from the centroid gives the smaller elastic modulus, which governs.
            // A centroid outside the depth gives 0.
            W_el = z > 0.0 && h - z > 0.0 ? fmin(p.I_y / z, p.I_y / (h - z)) : 0.0;
            Set_Plastic_Moduli_Flag(0);
            if (out && h > 600.001) {
                Write_Oli_Text(out, "%s", "");
                if (L >= 2)
                    Write_Oli_Text(out, "Höhe des Trägers einschließlich Voute ");
                Write_Oli_Text(out, "h = h╬\\b╬r+h╬\\v╬r = %.1lf mm > 600 mm", h);
                Write_Oli_Text(out, "  ê  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm\n", D,
                               web);
                if (L >= 2) {
                    Write_Oli_Text(out,
                                   "%sFlanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm\n", "",
                                   r->t_f_b, r->t_f_v);
                    bool both = W_pl > 0.01 && W_el > 0.01;
                    Write_Oli_Text(out, "%sWiderstandsmoment%s", "", both ? "e" : "");
                    if (W_pl > 0.01)
                        Write_Oli_Text(out, " W╬\\pl,v╬r = %.3lf cm\xFA", W_pl * 0.001);
                    if (W_el > 0.01)
                        Write_Oli_Text(out, "%s W╬\\el,v╬r = %.3lf cm\xFA", both ? "," : "",
                                       W_el * 0.001);
                    Write_Oli_Text(out, "\n");
                }
            }
        } else {
            // Zero marks the web as not counted, which later drops the shear force and the shear
            // area line as well.
            web = 0.0;
            section_class = 2;
            double eps = Calc_Epsilon(f_y, 0.0, nullptr);
            // Widest flange that may be counted: t_f_v = 15 and eps = 1 give 630 mm, so a 280 mm
            // flange counts in full.
            double b_max = 42.0 * r->t_f_v * eps;
            double b = fmin(r->b_f_v, b_max);
            // Flange area times the distance between the flange centres. With b = 280, t_f_v = 15,
            // t_f_b = 13 and h = 706.8 the lever arm is 692.8 mm and W_pl about 2910 cm³.
            W_pl = b * r->t_f_v * (h - 0.5 * (r->t_f_b + r->t_f_v));
            if (out) {
                Write_Oli_Text(
                    out,
                    "%sTragfähigkeit nur des Druckflanschs (NA-DE: ohne Steganteil, plastisch ê "
                    "Q-Klasse 2)\n",
                    "");
                Write_Oli_Text(out,
                               "%sFlanschbreite der Voute b╬\\f,v╬r = %.1lf mm  %s  max b╬\\f,v╬r",
                               "", r->b_f_v, Get_Comparison_Sign(r->b_f_v, b_max));
                if (L != 1) {
                    Write_Oli_Text(out, " = 42%st╬\\f,v╬r%s¥", D, D);
                    Write_Oli_Text(out, " = %.1lf mm", b_max);
                    Write_Oli_Text(out, "  (¥ = %.2lf)", eps);
                } else {
                    Write_Oli_Text(out, " = %.1lf mm", b_max);
                }
                if (r->b_f_v > b_max + 0.01)
                    Write_Oli_Text(out, "  ê  b╬\\f,v╬r = %.1lf mm", b_max);
                else
                    Write_Oli_Text(out, "  %s", Get_Ok_Mark());
                Write_Oli_Text(out, "\n");
                if (L >= 2) {
                    Write_Oli_Text(
                        out,
                        "%sHöhe des Trägers einschließlich Voute h = h╬\\b╬r+h╬\\v╬r = %.1lf mm,  "
                        "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm\n",
                        "", h, r->t_f_b, r->t_f_v);
                    Write_Oli_Text(out, "%sWiderstandsmoment%s", "", "");
                    Write_Oli_Text(
                        out, " W╬\\pl,v╬r = b╬\\f,v╬r%st╬\\f,v╬r%s(h-t╬\\f╬r) = %.3lf cm\xFA\n", D,
                        D, W_pl * 0.001);
                }
            }
        }
        if (list && L >= 2 && web >= 0.001 && fabs(r->V_Ed_v) > 0.1 && A_v > 0.001)
            Write_Oli_Text(list, "%sSchubfläche A╬\\v,v╬r = %.2lf mm²\n", "", A_v);
        Beam_Flange_Web_Compression_Record g7;
        Init_Beam_Flange_Web_Compression(&g7);
        // Switched off so that the factor of this record, possibly user-defined, is used in the
        // sub-component too.
        g7.standard_factors = 0;
        g7.gamma_M0 = r->gamma_M0;
        g7.section_class = section_class;
        g7.h = h;
        // The two flanges may differ in thickness, and this component takes one value, so their
        // mean is used.
        g7.t_f = 0.5 * (r->t_f_b + r->t_f_v);
        // Classes 1 and 2 use the plastic modulus, classes 3 and 4 the elastic one.
        g7.W = section_class >= 3 ? W_el : W_pl;
        g7.A_v = A_v;
        g7.V_Ed = web > 0.001 ? r->V_Ed_v : 0.0;
        Copy_Steel_Material(&r->material, &g7.material);
        if (Check_Beam_Flange_Web_Compression_Input(&g7, list, 0, 0) ||
            Calc_Beam_Flange_Web_Compression(&g7, list, L))
            part_A_failed = 1;
        // The flange force runs along the slope; the cosine gives its part in the beam direction,
        // 0.940 of it at 20 degrees.
        r->F_c_f_Rd_cos = c * g7.F_c_fb_Rd;
        if (out)
            Write_Oli_Text(
                out, "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos ║╬\\v╬r = %.2lf kN\n",
                "", D, r->F_c_f_Rd_cos * 0.001);
        _Indent_Down(out);
        if (list && L > 1)
            Add_Oli_Vertical_Space(0.3);
    }
    if (r->haunch_beam) {
        if (list) {
            Write_Oli_Text(list, "%s", "");
            Write_Oli_Text(list,
                           L >= 1 ? "╬HAnschluss Voute-Träger:╬r ╬S(%s 2: %s)╬r\n"
                                  : "Anschluss Voute-Träger:╬r ╬S(%s 2: %s)╬r\n",
                           L >= 1 ? "Grundkomponente" : "Gk", Get_Component_Name(2, 1));
            _Indent_Up(out);
        }
        // Length over which the sloping flange meets the beam flange: 15 mm at 20 degrees gives
        // 43.9 mm.
        double s_s = r->t_f_v * inv_sin;
        // Static storage keeps the values of the previous call, so the initialisation below is
        // essential and two calculations must not run at the same time.
        static Column_Web_Compression_Record g2;
        Init_Column_Web_Compression(&g2);
        g2.standard_factors = 0;
        g2.gamma_M0 = r->gamma_M0;
        g2.gamma_M1 = r->gamma_M1;
        g2.beta = 1.0;
        Copy_Steel_Material(&r->material, &g2.material);
        g2.sigma_com_Ed = r->sigma_com_Ed;
        // The beam web is treated like a column web under a welded beam flange: the beam stands in
        // for the column, and the cut length of the haunch flange for the flange thickness, with
        // no weld added.
        g2.kind = WEB_CONNECTION_WELDED;
        g2.t_fb = s_s;
        g2.a = 0.0;
        if (r->from_profile) {
            g2.from_profile = 1;
            Copy_Profile_Record(&r->beam, &g2.column);
        } else {
            Profile_Record p;
            Init_Profile_Record(&p);
            p.kind = PROFILE_KIND_PARAMETRISED;
            p.type = 4;
            // Typed-in dimensions are always handled as a rolled section, with s_b as the root
            // radius.
            p.rolled = 1;
            p.h = r->h_b;
            p.t_w = r->t_w_b;
            p.b_fo = p.b_fu = r->b_f_b;
            p.t_fo = p.t_fu = r->t_f_b;
            p.r = r->s_b;
            Copy_Steel_Material(&r->material, &p.material);
            Prepare_Profile(&p, nullptr, 0, nullptr);
            g2.d_wc = p.d_w;
            g2.t_wc = p.t_w;
            g2.A_vc = p.A_vz;
            g2.t_fc = p.t_fo;
            g2.s_c = p.r;
            if (out)
                Write_Oli_Text(out, "%sSchubfläche A╬\\v,b╬r = %.2lf mm²\n", "", g2.A_vc);
        }
        g2.stiffeners = r->stiffeners;
        Copy_Steel_Plate(&r->stiffener, &g2.stiffener);
        // The haunch length is passed on as d_st.
        g2.d_st = r->L_v;
        g2.c_st = r->c_st;
        if (Check_Column_Web_Compression_Input(&g2, list, 0, 0) ||
            Calc_Column_Web_Compression(&g2, list, L)) {
            // The indentation is taken back before leaving early, otherwise the rest of the
            // listing would stay shifted.
            _Indent_Down(out);
            if (list && L > 1)
                Add_Oli_Vertical_Space(0.3);
            return 1;
        }
        r->F_c_w_Rd = g2.F_c_wc_Rd;
        if (out)
            Write_Oli_Text(out,
                           "%sTragfähigkeit bezogen auf die Betrachtungsebene F╬\\c,w,Rd╬r%scot "
                           "║╬\\v╬r = %.2lf kN\n",
                           "", D, r->F_c_w_Rd * cot * 0.001);
        _Indent_Down(out);
        if (list && L > 1)
            Add_Oli_Vertical_Space(0.3);
    }
    if (part_A_failed)
        return 1;
    // The web resistance acts across the beam; the cotangent turns it into the matching force
    // along the beam. At 20 degrees, 400 kN becomes about 1099 kN.
    double B = cot * r->F_c_w_Rd;
    // With both ends active the smaller value governs. A beam part of practically zero, as with a
    // slope of 0, is left out and the column part alone is used.
    if (r->haunch_column && r->haunch_beam)
        r->F_c_v_Rd = B < 0.001 ? r->F_c_f_Rd_cos : fmin(r->F_c_f_Rd_cos, B);
    else if (r->haunch_column)
        r->F_c_v_Rd = r->F_c_f_Rd_cos;
    else
        r->F_c_v_Rd = B;
    if (list) {
        Write_Oli_Text(
            list, "%s%sGesamttragfähigkeit╬r eines gevouteten Trägers mit Druckbeanspruchung\n", "",
            L >= 1 ? "╬H" : "");
        _Indent_Up(out);
        Write_Oli_Text(list, "%sF╬\\c,v,Rd╬r = ", "");
        bool both = r->haunch_column && r->haunch_beam;
        if (both)
            Write_Oli_Text(list, "min(");
        if (r->haunch_column)
            Write_Oli_Text(list, "F╬\\c,f,Rd╬r%scos ║╬\\v╬r", D);
        if (both)
            Write_Oli_Text(list, ",");
        if (r->haunch_beam)
            Write_Oli_Text(list, "F╬\\c,w,Rd╬r%scot ║╬\\v╬r", D);
        if (both)
            Write_Oli_Text(list, ")");
        Write_Oli_Text(list, " = %.2lf kN\n", r->F_c_v_Rd * 0.001);
        _Indent_Down(out);
    }
    // No total resistance is no pass.
    return _Resistance_Status(list, r->F_c_v_Rd);
}

// Lists the input as it stands without updating it, so the check should have run first; d_b in
// particular is a derived value.
void Print_Haunched_Beam_Input(Haunched_Beam_Record *r, FILE *list, int detail) {
    if (!r || !list)
        return;
    const char *D = Oli_Multiplication_Dot;
    Write_Oli_Text(list, "%sMaterial:\n", "");
    _Indent_Up(list);
    Print_Material_Parameters(&r->material, list, 4, detail, "");
    _Indent_Down(list);
    Write_Oli_Text(list, "%sTräger:\n", "");
    _Indent_Up(list);
    if (r->from_profile) {
        Print_Profile_Parameters(&r->beam, list, 1, detail, 1);
    } else {
        Write_Oli_Text(list, "%sHöhe h╬\\b╬r = %.1lf mm,  ", "", r->h_b);
        Write_Oli_Text(list, "Stegdicke t╬\\w,b╬r = %.1lf mm,  ", r->t_w_b);
        Write_Oli_Text(list, "Flanschdicke t╬\\f,b╬r = %.1lf mm,  ", r->t_f_b);
        Write_Oli_Text(list, "Flanschbreite b╬\\f,b╬r = %.1lf mm\n", r->b_f_b);
        if (r->haunch_beam) {
            Write_Oli_Text(
                list,
                "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\b╬r = %.1lf mm\n", "",
                r->s_b);
            Write_Oli_Text(list,
                           "%sSteghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - "
                           "2%s(t╬\\f,b╬r+s╬\\b╬r) = %.1lf mm\n",
                           "", D, r->d_b);
        }
    }
    _Indent_Down(list);
    double a = r->alpha_v * DEGREE;
    Write_Oli_Text(list, "%sVoute:\n", "");
    _Indent_Up(list);
    Write_Oli_Text(list, "%sStegdicke t╬\\w,v╬r = %.1lf mm,  ", "", r->t_w_v);
    Write_Oli_Text(list, "Flanschdicke t╬\\f,v╬r = %.1lf mm,  ", r->t_f_v);
    Write_Oli_Text(list, "Flanschbreite b╬\\f,v╬r = %.1lf mm\n", r->b_f_v);
    if (r->a_v > 0.1)
        Write_Oli_Text(
            list, "%sDicke der Schweißnaht zwischen Voutenflansch und -steg a╬\\v╬r = %.1lf mm\n",
            "", r->a_v);
    Write_Oli_Text(list, "%sLänge L╬\\v╬r = %.1lf mm,  ", "", r->L_v);
    Write_Oli_Text(
        list,
        "Neigungswinkel ║╬\\v╬r = %.1lf°  ê  Höhe h╬\\v╬r = L╬\\v╬r%stan(║╬\\v╬r) = %.2lf mm\n",
        r->alpha_v, D, r->L_v * tan(a));
    // The cut length is left out for a slope of 0, where the division has no result.
    if (r->haunch_beam && sin(a) != 0.0)
        Write_Oli_Text(list,
                       "%sSchnittlänge des Voutenflanschs parallel zum Trägerflansch s╬\\s╬r = "
                       "t╬\\f,v╬r/sin(║╬\\v╬r) "
                       "= %.2lf mm\n",
                       "", r->t_f_v / sin(a));
    _Indent_Down(list);
    if (r->haunch_column) {
        Write_Oli_Text(list, "%sAnschnitt Voute-Stütze:\n", "");
        _Indent_Up(list);
        int c = r->section_class;
        // A class outside 1 to 4 is printed as a number with empty text, which keeps the table
        // index in range.
        Write_Oli_Text(list, "%sQuerschnittsklasse der Stütze %d ╬S(%s)\n", "", c,
                       c >= 1 && c <= 4 ? Class_Texts[c - 1] : "");
        // Forces up to 0.1 N count as no shear force, the same threshold as in the calculation.
        if (fabs(r->V_Ed_v) > 0.1) {
            Write_Oli_Text(list,
                           "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed,v╬r = %.2lf kN", "",
                           r->V_Ed_v * 0.001);
            Write_Oli_Text(list, "\n");
        }
        _Indent_Down(list);
    }
    if (r->haunch_beam && r->stiffeners) {
        Write_Oli_Text(list, "%sAnschnitt Voute-Träger:\n", "");
        Write_Oli_Text(list, "%sVerstärkung des Trägerstegs durch Stegsteifen:\n", "");
        Print_Steel_Plate(&r->stiffener, list, r->stiffener.l > 0.1 ? 113 : 97, 0, "st");
        if (r->c_st > 0.1)
            Write_Oli_Text(list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", "", r->c_st);
    }
    Write_Oli_Text(list, "%sSicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf", "",
                   r->gamma_M0, r->gamma_M1);
    Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}
