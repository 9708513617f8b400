// Beam flange and web in compression (Gk 7) and beam web in tension (Gk 8).
#include "component/beam_components.h"

#include <cmath>
#include <cstring>

#include "component/component_internal.h"
#include "component/result_memory.h"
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

namespace {

// Copies entries 0 and 2 of the steel factor array into the two outputs. With a zero flag it
// returns before touching them, so factors entered by the user survive a call.
void Standard_M0_M2(int standard, double *gamma_M0, double *gamma_M2) {
    if (!standard)
        return;
    double f[9] = {0};
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
    *gamma_M0 = f[0];
    *gamma_M2 = f[2];
}

// The moment-shear interaction: a shear force V (absolute) is considered at all, and its ratio
// f = 2 V / V_pl,Rd (V_pl,Rd into *V_pl); above 1.001 the yield strength is reduced.
bool Shear_Considered(const Beam_Flange_Web_Compression_Record *r, double V) {
    // The gamma_M0 limit also protects the division in Shear_Ratio, so callers test this first.
    // Shear forces up to 0.001 N count as none.
    return V > 0.001 && r->gamma_M0 > 0.001;
}

// Needs a nonzero gamma_M0. With A_v = 2000 mm², fy = 235 N/mm² and gamma_M0 = 1.0, V_pl is about
// 271 355 N; V = 150 000 N then gives f = 300 000 / 271 355 = 1.106.
double Shear_Ratio(const Beam_Flange_Web_Compression_Record *r, double V, double *V_pl) {
    *V_pl = r->A_v * r->material.fy / (sqrt(3.0) * r->gamma_M0);
    // Without a positive plastic shear resistance the ratio becomes huge instead of dividing by
    // zero. The calculation then gets a reduced yield strength below its limit and returns 1.
    return *V_pl > 0.0 ? 2.0 * V / *V_pl : 1e9;
}

// Whether the shear force V (absolute) changes the result of the record as checked.
bool Shear_Reduces_Yield(const Beam_Flange_Web_Compression_Record *r, double V) {
    double V_pl = 0.0;
    // The order matters: the first test must pass before Shear_Ratio divides by gamma_M0.
    return Shear_Considered(r, V) && Shear_Ratio(r, V, &V_pl) > 1.001;
}

// These memories live as long as the program and are shared by all callers of the quiet functions.
// Web tension has two because its check and its calculation are stored apart: the first is keyed
// by option, the second by level.
Component_Result_Memory<Beam_Flange_Web_Compression_Record, 32> compression_memory;
Component_Result_Memory<Beam_Web_Tension_Record, 16> web_tension_check_memory;
Component_Result_Memory<Beam_Web_Tension_Record, 32> web_tension_memory;

} // namespace

// ---- Gk 7 ----

Beam_Flange_Web_Compression_Record *
Reset_Beam_Flange_Web_Compression_Result(Beam_Flange_Web_Compression_Record *r) {
    // Clears the two result fields and leaves the inputs alone. Null is accepted and handed back.
    if (r)
        r->F_c_fb_Rd = r->V_pl_Rd = 0.0;
    return r;
}

namespace {

// The memset must come first, since it would wipe what the two Init calls set. It leaves
// section_class, V_Ed, from_profile and the weld fields at zero, so a fresh record has no shear
// force and no weld check.
void Build_Fresh_Beam_Flange_Web_Compression_Record(Beam_Flange_Web_Compression_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
    Init_Profile_Record(&r->beam);
    r->beam.kind = 1;
}

} // namespace

// Copies the fresh record over *r, discarding whatever it held. The profile manager link is
// fetched on each call after the copy, so it does not come from the fresh record.
void Init_Beam_Flange_Web_Compression(Beam_Flange_Web_Compression_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<Beam_Flange_Web_Compression_Record, Build_Fresh_Beam_Flange_Web_Compression_Record>(r);
    r->beam.pm_available = Init_Profile_Manager_Link(nullptr);
}

// Changes the factors just when standard_factors is set; user-defined values stay.
void Apply_Beam_Flange_Web_Compression_Factors(Beam_Flange_Web_Compression_Record *r) {
    if (r)
        Standard_M0_M2(r->standard_factors, &r->gamma_M0, &r->gamma_M2);
}

namespace {

// Overwrites h, t_f, b_f, A_v, the material and W of the record with values from its profile, so
// hand-entered values there are lost. The profile is prepared up to three times: with the full
// web, with a reduced web for W in deep beams, and once more to leave r->beam consistent with its
// real web.
void Beam_From_Profile(Beam_Flange_Web_Compression_Record *r, FILE *list, int option) {
    const char *D = Oli_Multiplication_Dot;
    Set_Plastic_Moduli_Flag(PLASTIC_MODULUS_Y_ONLY); // W_pl,z is not read here
    Prepare_Profile(&r->beam, nullptr, 0, "");
    // Kept because r->beam.t_w may be overwritten below and has to be put back at the end.
    double t_w = r->beam.t_w;
    r->h = r->beam.h;
    // With the mean flange thickness, h - t_f is the distance between the mid-planes of the two
    // flanges even when they differ: 13 mm and 15 mm give t_f = 14 mm.
    r->t_f = 0.5 * (r->beam.t_fo + r->beam.t_fu);
    r->b_f = r->beam.b_fu;
    // Taken while the profile still has its full web, so the reduction for deep beams below
    // affects W but not the shear area.
    r->A_v = r->beam.A_vz;
    Copy_Steel_Material(&r->beam.material, &r->material);
    // Above 600 mm the web counts with a fifth of its thickness: t_w = 12 mm becomes 2.4 mm. A
    // depth of exactly 600 mm keeps the full web. The section values must be prepared again, or W
    // would still come from the full web.
    if (r->h > 600.001 && t_w > 0.001) {
        r->beam.t_w = 0.2 * t_w;
        if (list && option) {
            Write_Oli_Text(list, "%s", "");
            Write_Oli_Text(list, "Höhe des Trägers h╬\\b╬r = %.1lf mm > 600 mm", r->h);
            Write_Oli_Text(
                list,
                "  ê  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm (für W╬\\el╬r, W╬\\pl╬r)\n",
                D, r->beam.t_w);
        }
        Prepare_Profile(&r->beam, nullptr, 0, "");
    }
    // Classes 1 and 2 use the plastic modulus, the others the elastic one; class 4 gets the same
    // value as class 3. Class 0, as in a fresh record, also takes the plastic branch.
    if (r->section_class <= 2) {
        r->W = r->beam.W_pl_y;
    } else {
        // The larger distance from the centroid to an edge gives the smaller elastic modulus. With
        // h = 400 mm, z_s = 180 mm and I_y = 2.2e8 mm⁴, c is 220 mm and W is 1.0e6 mm³. A zero c
        // gives W = 0, which the input check refuses.
        double c = fmax(r->beam.z_s, r->beam.h - r->beam.z_s);
        r->W = c > 0.0 ? r->beam.I_y / c : 0.0;
    }
    if (list && option) {
        if (r->section_class <= 2)
            Write_Oli_Text(list, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm\xFA\n", "",
                           r->W * 0.001);
        else if (r->section_class == 3)
            Write_Oli_Text(list, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm\xFA\n",
                           "", r->W * 0.001);
        else if (r->section_class == 4)
            Write_Oli_Text(
                list,
                "%seffektives Widerstandsmoment W╬\\eff,min╬r = W╬\\el,min╬r = %.2lf cm\xFA\n", "",
                r->W * 0.001);
    }
    // The real web thickness goes back before the last preparation, otherwise r->beam would keep
    // section values of the thinned web. The flag is cleared before it too, so this preparation
    // runs without the y-only restriction. The flag ends at 0 whatever it was on entry.
    r->beam.t_w = t_w;
    Set_Plastic_Moduli_Flag(0);
    Prepare_Profile(&r->beam, nullptr, 0, "");
}

} // namespace

// Builds a complete record from a default profile. Init has to run first, because it sets
// standard_factors, on which the factor step depends, and because it would erase anything set
// earlier. The material set here is replaced by the profile's in Beam_From_Profile.
void Set_Beam_Flange_Web_Compression_Defaults(Beam_Flange_Web_Compression_Record *r) {
    if (!r)
        return;
    Init_Beam_Flange_Web_Compression(r);
    Apply_Beam_Flange_Web_Compression_Factors(r);
    Reset_Steel_Material(&r->material);
    r->from_profile = 1;
    Init_Profile_HE280A(&r->beam);
    Beam_From_Profile(r, nullptr, 0);
    Prepare_Steel_Material(&r->material, r->t_f, nullptr, 0, "Flansch: ");
    // Set after W has been derived, which is harmless: the class was 0 until here, and 0 and 1
    // both select the plastic modulus.
    r->section_class = 1;
    r->V_Ed = 0.0;
}

// Returns 0 when the input can be calculated and 1 when it is refused; a null record also gives 0.
// It is not a pure test: it fills the geometry, W and material from the profile and prepares the
// material, and the calculation relies on those values.
int Check_Beam_Flange_Web_Compression_Input(Beam_Flange_Web_Compression_Record *r, FILE *list,
                                            int option, int show_box) {
    if (!r)
        return 0;
    if (r->from_profile)
        Beam_From_Profile(r, list, option);
    // The lever h - t_f divides the moment: a beam not deeper than its flange is refused.
    int status = r->h < 0.01 || r->t_f < 0.01 || r->h - r->t_f < 0.01 || r->gamma_M0 < 0.01 ||
                 r->section_class < 1 || r->section_class > 4 || r->W < 0.01 ||
                 (fabs(r->V_Ed) > 0.001 && r->A_v < 0.01);
    // Has to follow Beam_From_Profile, which sets t_f and copies the profile's material over this
    // one. It runs even when the geometry has already been refused, so material problems are still
    // handled in the same pass.
    if (Prepare_Steel_Material(&r->material, r->t_f, list, show_box, "Flansch: "))
        status = 1;
    return status;
}

// The shear force enters the key by its class only (none, or some): within the class it
// changes nothing but the stored V_Ed as long as it stays below half the plastic shear
// resistance, which the stored record gives (the check fills A_v and f_y, the calculation
// leaves them). Results with a reduced yield strength and refusals are not kept.
int Quiet_Beam_Flange_Web_Compression(Beam_Flange_Web_Compression_Record *r, int option, int level,
                                      int *input_status,
                                      const Beam_Flange_Web_Compression_Record **result) {
    // The signed force is saved because the lookup replaces it for a moment and a hit may
    // overwrite the whole record; the absolute value is what the shear tests expect.
    const double V_Ed = r->V_Ed, V = fabs(V_Ed);
    // Read before the check, which may reset the flag to 0. The same value is used for the lookup
    // and for the store, so a result is filed under the flag its caller had.
    const int plastic = Get_Plastic_Moduli_Flag();
    // The key is the record with its shear force's class in place of the force: looked up in
    // the record itself, whose force is put back at once; copied only to be stored.
    r->V_Ed = V > 0.001 ? 1.0 : 0.0;
    const auto *s = compression_memory.Find(*r, option, level, plastic);
    r->V_Ed = V_Ed;
    if (s) {
        // A stored record of the same class is usable just while the present force stays below
        // half its V_pl. If V_pl is 271.4 kN, a force of 130 kN gives f = 0.958 and is answered
        // from memory; 150 kN gives 1.106 and falls through to a full calculation.
        if (!Shear_Reduces_Yield(&s->out, V)) {
            if (result) {
                *result = &s->out;
            } else {
                // The stored record carries the force of the call that produced it, so the
                // caller's own force is written back after the copy.
                Copy_Record_Bytes(r, &s->out, sizeof *r);
                r->V_Ed = V_Ed;
            }
            if (s->out.from_profile)
                Set_Plastic_Moduli_Flag(0); // as the check leaves it
            Count_Component_Result_Memory_Hit();
            *input_status = s->input_status;
            return s->calc_status;
        }
    }
    // Set before the check, so the pointer is valid on a refusal as well.
    if (result)
        *result = r;
    // The key must be taken before the check, which rewrites h, W, the material and more in *r. A
    // key made afterwards would not match the unprepared record that the next caller looks up.
    Beam_Flange_Web_Compression_Record key;
    Copy_Record_Bytes(&key, r, sizeof key);
    key.V_Ed = V > 0.001 ? 1.0 : 0.0;
    *input_status = Check_Beam_Flange_Web_Compression_Input(r, nullptr, option, 0);
    if (*input_status)
        return 0;
    const int status = Calc_Beam_Flange_Web_Compression(r, nullptr, level);
    // The input status is already known to be 0 here, and a nonzero calculation status is not
    // stored, so a failing record is computed again on each call.
    if (status == 0 && !Shear_Reduces_Yield(r, V))
        compression_memory.Store(key, *r, option, level, plastic, 0, 0);
    return status;
}

// Copies the inputs and clears the results, so dst must be calculated again. A null src leaves dst
// freshly initialised. The two must be different records: Init wipes dst before src is read.
void Copy_Beam_Flange_Web_Compression(const Beam_Flange_Web_Compression_Record *src,
                                      Beam_Flange_Web_Compression_Record *dst) {
    if (!dst)
        return;
    Init_Beam_Flange_Web_Compression(dst);
    if (!src)
        return;
    *dst = *src;
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Profile_Record(&src->beam, &dst->beam);
    Reset_Beam_Flange_Web_Compression_Result(dst);
}

// Returns 0 on success and 1 on a null argument or a failed write. The order of values is the file
// format and must match the reader below; a new field belongs at the end, together with a higher
// version and a version test there. Results are not written. The constant 0.0 fills a place that
// the reader discards.
int Write_Beam_Flange_Web_Compression(FILE *file, const Beam_Flange_Web_Compression_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", BEAM_FLANGE_WEB_COMPRESSION_VERSION) < 0 ||
        fprintf(file, " %d\n", r->section_class) < 0 ||
        fprintf(file, " %lf %lf %lf %lf %lf %lf %lf\n", r->V_Ed, r->gamma_M0, r->W, 0.0, r->h,
                r->t_f, r->A_v) < 0 ||
        Write_Steel_Material(file, &r->material))
        return 1;
    if (fprintf(file, " %d", r->standard_factors) < 0 ||
        fprintf(file, " %d\n", r->from_profile) < 0 || Write_Profile_Record(file, &r->beam))
        return 1;
    return fprintf(file, " %d %lf %lf %lf\n", r->weld_flag, r->a_f, r->gamma_M2, r->b_f) < 0 ? 1
                                                                                             : 0;
}

// Returns 0 on success and 1 on failure. Fields that an older version lacks keep the value they
// have in *r, so the caller should pass an initialised record. A failure halfway leaves the values
// read so far in place.
int Read_Beam_Flange_Web_Compression(FILE *file, Beam_Flange_Web_Compression_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 ||
        !Check_File_Version(v, BEAM_FLANGE_WEB_COMPRESSION_VERSION, 0))
        return 1;
    // A version of zero or below that passes the version check counts as success, with no field
    // read.
    if (v <= 0)
        return 0;
    // Takes the fourth number of the line, which has no field in the record but must be consumed
    // to keep the following values in step.
    double dropped = 0.0;
    if (fscanf(file, "%d", &r->section_class) != 1 ||
        fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &r->V_Ed, &r->gamma_M0, &r->W, &dropped, &r->h,
               &r->t_f, &r->A_v) != 7 ||
        Read_Steel_Material(file, &r->material))
        return 1;
    // The version tests are cumulative: a version 2 file supplies standard_factors but leaves the
    // profile and weld fields untouched, while version 4 passes all three tests.
    if (v >= 2 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 3 &&
        (fscanf(file, "%d", &r->from_profile) != 1 || Read_Profile_Record(file, &r->beam)))
        return 1;
    if (v >= 4 &&
        fscanf(file, " %d %lf %lf %lf", &r->weld_flag, &r->a_f, &r->gamma_M2, &r->b_f) != 4)
        return 1;
    return 0;
}

// Expects a record that has passed the input check. The path is: reduce the yield strength for
// shear, take the moment resistance from W, divide it by the lever arm, then limit the force by
// the flange welds. Forces are in N and lengths in mm; the factors 0.001 and 1e-6 in the output
// give kN and kNm. Without a list it computes the same values silently.
int Calc_Beam_Flange_Web_Compression(Beam_Flange_Web_Compression_Record *r, FILE *list,
                                     int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    // With a list, level 0 prints just the resulting resistances, level 1 adds the intermediate
    // steps, and level 2 adds headings and details.
    FILE *out = list && L >= 1 ? list : nullptr;
    FILE *full = list && L >= 2 ? list : nullptr;
    Reset_Beam_Flange_Web_Compression_Result(r);
    double f_y = r->material.fy, f_y_red = f_y;
    double V = fabs(r->V_Ed);
    if (Shear_Considered(r, V)) {
        double V_pl = 0.0;
        double f = Shear_Ratio(r, V, &V_pl);
        double rho = 0.0;
        if (f > 1.001) {
            // For f = 1.106, rho is about 0.011 and a yield strength of 235 N/mm² drops to about
            // 232.4. At f = 2, where V reaches V_pl, rho is 1 and nothing is left.
            rho = (f - 1.0) * (f - 1.0);
            f_y_red = (1.0 - rho) * f_y;
        }
        if (out) {
            Write_Oli_Text(out, "%s", "");
            if (L == 1) {
                Write_Oli_Text(out, "Beanspruchung durch Biegung mit Querkraft:  ");
            } else {
                Write_Oli_Text(out, "╬HBeanspruchung durch Biegung mit Querkraft╬r\n");
                Write_Oli_Text(out,
                               "%sV╬\\pl,Rd╬r = A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.1lf kN, "
                               " A╬\\v╬r = %.2lf cm²\n",
                               "", D, V_pl * 0.001, r->A_v * 0.01);
                _Indent_Up(out);
            }
            if (f <= 1.001) {
                Write_Oli_Text(out,
                               "%sV╬\\Ed╬r = %.1lf kN ¾ %.1lf kN = V╬\\pl,Rd╬r/2  ê  kein Einfluss",
                               "", V * 0.001, 0.5 * V_pl * 0.001);
                if (full)
                    Write_Oli_Text(full, " auf die Biegetragfähigkeit !");
                Write_Oli_Text(out, "\n");
            } else {
                Write_Oli_Text(
                    out, "%sV╬\\Ed╬r > V╬\\pl,Rd╬r/2 = %.1lf kN  ê  Streckgrenze abmindern !\n", "",
                    0.5 * V_pl * 0.001);
                if (L == 1) {
                    Write_Oli_Text(out, "f╬\\y╬r* = (1-╦)%sf╬\\y╬r = %.1lf N/mm²", D, f_y_red);
                    if (f_y_red < 0.001)
                        Write_Oli_Text(out, " ¾ 0 %s╬r", Get_Red_Exclamation_Mark());
                    Write_Oli_Text(out, "  mit  ╦ = %.3lf", rho);
                    Write_Oli_Text(out, "\n");
                } else {
                    Write_Oli_Text(
                        out, "%sf = 2%sV╬\\Ed╬r/V╬\\pl,Rd╬r = %.3lf %s 1  mit  V╬\\Ed╬r = %.1lf kN",
                        "", D, f, Get_Comparison_Sign(f, 1.0), V * 0.001);
                    Write_Oli_Text(out, " ê  ╦ = (f-1)² = %.3lf", rho);
                    Write_Oli_Text(out, "\n");
                    Write_Oli_Text(out, "%s", "");
                    Write_Oli_Text(out, "f╬\\y╬r* = (1-╦)%sf╬\\y╬r = %.1lf N/mm²", D, f_y_red);
                    if (f_y_red < 0.001)
                        Write_Oli_Text(out, " ¾ 0 %s╬r", Get_Red_Exclamation_Mark());
                    Write_Oli_Text(out, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
                    Write_Oli_Text(out, "\n");
                }
            }
            // Undoes the indent raised in the detailed branch above, which is reached at the
            // levels where full is set.
            _Indent_Down(full);
        }
        // Shear has used up the yield strength. The function leaves with both results still at the
        // zero set by the reset, and V_pl_Rd is not filled in.
        if (f_y_red < 0.001)
            return 1;
        r->V_pl_Rd = V_pl;
    }
    // Stays zero when gamma_M0 is too small or the section class is outside 1 to 4; the resistance
    // then becomes zero too.
    double M = 0.0;
    if (r->gamma_M0 >= 0.001) {
        if (full) {
            Write_Oli_Text(full, "%s╬HBeanspruchung für Querschnittsklasse %d\n", "",
                           r->section_class);
            _Indent_Up(full);
        }
        if (r->section_class >= 1 && r->section_class <= 4) {
            // One formula serves all four classes, because W was already chosen to suit the class;
            // the branches below differ in their text alone. W = 1.0e6 mm³ at 235 N/mm² and
            // gamma_M0 = 1.0 gives 235 kNm.
            M = r->W * f_y_red / r->gamma_M0;
            if (out) {
                if (r->section_class <= 2) {
                    Write_Oli_Text(out,
                                   "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r%sf╬\\y╬r) "
                                   "/ └╬\\M0╬r = %.2lf kNm",
                                   "", D, M * 1e-6);
                    Write_Oli_Text(out, ",  W╬\\pl╬r = %.2lf cm\xFA", r->W * 0.001);
                } else if (r->section_class == 3) {
                    Write_Oli_Text(out,
                                   "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r = "
                                   "(W╬\\el,min╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm",
                                   "", D, M * 1e-6);
                    Write_Oli_Text(out, ",  W╬\\el,min╬r = %.2lf cm\xFA", r->W * 0.001);
                } else {
                    Write_Oli_Text(out,
                                   "%sTragfähigkeit M╬\\c,Rd╬r = (W╬\\eff,min╬r%sf╬\\y╬r) / "
                                   "└╬\\M0╬r = %.2lf kNm",
                                   "", D, M * 1e-6);
                    Write_Oli_Text(out, ",  W╬\\eff,min╬r = %.2lf cm\xFA", r->W * 0.001);
                }
                Write_Oli_Text(out, "\n");
            }
        }
        _Indent_Down(full);
    }
    // The moment is carried as a pair of flange forces at this distance. With h = 300 mm and t_f =
    // 10 mm the lever is 290 mm, and 235 kNm gives 810.3 kN. The input check refuses levers below
    // 0.01 mm; the test on the next line covers unchecked records.
    double lever = r->h - r->t_f;
    double F = lever > 0.0 ? M / lever : 0.0;
    r->F_c_fb_Rd = F;
    if (list) {
        Write_Oli_Text(list, "%s%sTragfähigkeit eines Flanschs (und Stegs) mit Druck\n", "",
                       L >= 2 ? "╬H" : "");
        _Indent_Up(list);
        Write_Oli_Text(list, "%sF╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = %.2lf kN", "",
                       F * 0.001);
        if (full)
            Write_Oli_Text(full, ",  (h - t╬\\f╬r) = %.1lf mm", lever);
        Write_Oli_Text(list, "\n");
    }
    // Welds count when they are switched on and thicker than 0.1 mm. The gamma_M2 test is needed
    // here because the input check does not look at that factor.
    if (r->weld_flag && r->a_f > 0.1 && r->gamma_M2 > 0.001) {
        // One plate stands for both joined parts, so the weld strength is based on the flange
        // material and thickness on either side.
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Copy_Steel_Material(&r->material, &plate.material);
        plate.t = r->t_f;
        double f1 = Calc_Weld_Strength_f1wd(&plate, &plate, r->gamma_M2, out, L);
        // With f1 = 200 N/mm², a_f = 5 mm and b_f = 200 mm the welds carry 1.414 * 200 * 5 * 200 =
        // 282.8 kN, which would limit a flange resistance of 810.3 kN.
        double F_w = sqrt(2.0) * f1 * r->a_f * r->b_f;
        if (list) {
            Write_Oli_Text(list, "%sDrucktragfähigkeit der Schweißnähte:  F╬\\c,f,w,Rd╬r", "");
            if (L >= 1)
                Write_Oli_Text(list, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r", D, D, D);
            Write_Oli_Text(list, " = %.2lf kN", F_w * 0.001);
            // The 0.01 N margin decides which text is printed. The minimum below is taken without
            // it, so the result does not depend on the margin or on a list being present.
            if (F - 0.01 > F_w) {
                if (full)
                    Write_Oli_Text(full, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_f, r->b_f);
                Write_Oli_Text(list,
                               "\n%sGesamttragfähigkeit des Flanschs:  F╬\\c,f,Rd╬r = "
                               "F╬\\c,f,w,Rd╬r = %.2lf kN\n",
                               "", F_w * 0.001);
            } else {
                Write_Oli_Text(list, "  (‗ %.2lf kN, nicht maßgebend)\n", F * 0.001);
            }
        }
        if (F_w < F)
            F = F_w;
        r->F_c_fb_Rd = F;
    }
    // Called before the indent is lowered, so that anything it writes stays within this block.
    int status = _Resistance_Status(list, F);
    if (list)
        _Indent_Down(list);
    return status;
}

// Lists the inputs without changing the result fields. Values that come from a profile are left to
// the profile printout or to the list of the input check; hand-entered ones are printed here.
void Print_Beam_Flange_Web_Compression_Input(Beam_Flange_Web_Compression_Record *r, FILE *list,
                                             unsigned flags) {
    if (!r || !list)
        return;
    static const char *const class_text[4] = {
        "plastische Momententragfähigkeit, plastische Rotationskapazität",
        "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
        "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
        "örtliches Beulen vor Erreichen der Streckgrenze"};
    Write_Oli_Text(list, "%sTräger / Stütze:\n", "");
    _Indent_Up(list);
    if (r->from_profile) {
        Print_Profile_Parameters(&r->beam, list, 1, 0, (int)flags);
    } else {
        Write_Oli_Text(list, "%sProfilhöhe h = %.1lf mm,  ", "", r->h);
        Write_Oli_Text(list, "Flanschdicke t╬\\f╬r = %.1lf mm,  ", r->t_f);
        // The flange width enters the weld resistance alone, so it is listed just when welds are
        // considered.
        if (r->weld_flag)
            Write_Oli_Text(list, "-breite b╬\\f╬r = %.1lf mm,  ", r->b_f);
        Print_Material_Parameters(&r->material, list, flags, 0, "");
    }
    _Indent_Down(list);
    // The range test protects the index into class_text, which starts at 0 for class 1.
    if (r->section_class >= 1 && r->section_class <= 4)
        Write_Oli_Text(list, "%sQuerschnittsklasse %d ╬S(%s)\n", "", r->section_class,
                       class_text[r->section_class - 1]);
    else
        Write_Oli_Text(list, "%sQuerschnittsklasse %d\n", "", r->section_class);
    // For a profile, W is derived and listed by Beam_From_Profile during the check, so printing it
    // here as well would repeat it.
    if (!r->from_profile) {
        if (r->section_class <= 2)
            Write_Oli_Text(list, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm\xFA\n", "",
                           r->W * 0.001);
        else if (r->section_class == 3)
            Write_Oli_Text(list, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm\xFA\n",
                           "", r->W * 0.001);
        else
            Write_Oli_Text(list, "%seffektives Widerstandsmoment W╬\\eff╬r = %.3lf cm\xFA\n", "",
                           r->W * 0.001);
    }
    if (fabs(r->V_Ed) > 0.001) {
        Write_Oli_Text(list, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed╬r = %.2lf kN", "",
                       r->V_Ed * 0.001);
        if (!r->from_profile)
            Write_Oli_Text(list, ",  Schubfläche A╬\\v╬r = %.1lf mm²", r->A_v);
        Write_Oli_Text(list, "\n");
    }
    if (r->weld_flag)
        Write_Oli_Text(list, "%sSchweißnähte:  Nahtdicke a╬\\f╬r = %.1lf mm\n", "", r->a_f);
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", "", r->gamma_M0);
    if (r->weld_flag)
        Write_Oli_Text(list, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
    Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}

// ---- Gk 8 ----

Beam_Web_Tension_Record *Reset_Beam_Web_Tension_Result(Beam_Web_Tension_Record *r) {
    // Clears the status and the resistance, keeps the inputs, and passes null through.
    if (r) {
        r->status = 0;
        r->F_t_wb_Rd = 0.0;
    }
    return r;
}

namespace {

// After the memset a_w is 0, which keeps the weld check from running, ultimate_form is 0, which
// selects the yield strength, and weld_method is 0, which the calculation treats as directional.
void Build_Fresh_Beam_Web_Tension_Record(Beam_Web_Tension_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
}

} // namespace

void Init_Beam_Web_Tension(Beam_Web_Tension_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<Beam_Web_Tension_Record, Build_Fresh_Beam_Web_Tension_Record>(r);
}

void Apply_Beam_Web_Tension_Factors(Beam_Web_Tension_Record *r) {
    if (r)
        Standard_M0_M2(r->standard_factors, &r->gamma_M0, &r->gamma_M2);
}

// Init must come before the other steps: it erases the record and sets standard_factors, without
// which the last step would leave both gammas at zero. The weld thickness stays 0, so the default
// web is calculated without welds.
void Set_Beam_Web_Tension_Defaults(Beam_Web_Tension_Record *r) {
    if (!r)
        return;
    Init_Beam_Web_Tension(r);
    Reset_Steel_Material(&r->material);
    r->t_wb = 8.0;
    r->b_eff_t_wb = 100.0;
    Apply_Beam_Web_Tension_Factors(r);
}

// Returns 1 for a missing thickness or width or when the material preparation reports a problem,
// otherwise 0, also for a null record. The partial factors are not tested; the calculation answers
// a nonpositive one with zero resistance. The material is prepared for the web thickness, so *r
// changes here.
int Check_Beam_Web_Tension_Input(Beam_Web_Tension_Record *r, FILE *list, int option, int show_box) {
    (void)option;
    if (!r)
        return 0;
    int status = r->t_wb < 0.01 || fabs(r->b_eff_t_wb) < 0.01;
    if (Prepare_Steel_Material(&r->material, r->t_wb, list, show_box, "Steg: "))
        status = 1;
    return status;
}

// Works like the compression copy: inputs are taken over, results are cleared, a null src gives a
// fresh dst, and src and dst must not be the same record.
void Copy_Beam_Web_Tension(const Beam_Web_Tension_Record *src, Beam_Web_Tension_Record *dst) {
    if (!dst)
        return;
    Init_Beam_Web_Tension(dst);
    if (!src)
        return;
    *dst = *src;
    Copy_Steel_Material(&src->material, &dst->material);
    Reset_Beam_Web_Tension_Result(dst);
}

// Writes inputs alone and returns 0 on success. The fields ultimate_form and weld_method are not
// part of the format; the reader gives them fixed values.
int Write_Beam_Web_Tension(FILE *file, const Beam_Web_Tension_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", BEAM_WEB_TENSION_VERSION) < 0 ||
        fprintf(file, " %lf %lf %lf\n", r->t_wb, r->b_eff_t_wb, r->gamma_M0) < 0 ||
        Write_Steel_Material(file, &r->material))
        return 1;
    return fprintf(file, " %d %d %lf %lf\n", r->standard_factors, r->weld_check_off, r->a_w,
                   r->gamma_M2) < 0
               ? 1
               : 0;
}

// Starts from failure and turns to success when the whole chain of reads has succeeded. Fields
// absent from an older file keep their present values, so an initialised record is expected.
int Read_Beam_Web_Tension(FILE *file, Beam_Web_Tension_Record *r) {
    if (!r)
        return 1;
    int result = 1;
    int v = 0;
    if (file && fscanf(file, "%d", &v) == 1 && Check_File_Version(v, BEAM_WEB_TENSION_VERSION, 0)) {
        if (v <= 0)
            result = 0;
        else if (fscanf(file, "%lf%lf%lf", &r->t_wb, &r->b_eff_t_wb, &r->gamma_M0) == 3 &&
                 !Read_Steel_Material(file, &r->material) &&
                 (v < 2 || fscanf(file, "%d", &r->standard_factors) == 1) &&
                 (v < 3 ||
                  fscanf(file, "%d %lf %lf", &r->weld_check_off, &r->a_w, &r->gamma_M2) == 3))
            result = 0;
    }
    // Assigned whether or not reading succeeded, since the file does not hold them: a loaded
    // record uses the yield strength and the simplified weld method.
    r->ultimate_form = 0;
    r->weld_method = 1;
    return result;
}

// Computes the resistance of the web strip, lowers it to that of the welds if they are weaker, and
// returns the status of the final value. The effective width is an input here; it is not derived.
// Expects the material to have been prepared by the input check.
int Calc_Beam_Web_Tension(Beam_Web_Tension_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    FILE *out = list && L >= 1 ? list : nullptr;
    FILE *full = list && L >= 2 ? list : nullptr;
    Reset_Beam_Web_Tension_Result(r);
    if (out) {
        Write_Oli_Text(out, "%s", "");
        if (L == 1) {
            Write_Oli_Text(out, "wirksame Breite");
            Write_Oli_Text(out, " b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n",
                           r->b_eff_t_wb);
        } else {
            Write_Oli_Text(out, "╬Hwirksame Breite\n");
            _Indent_Up(out);
            Write_Oli_Text(out, "%swirksame Breite des Trägerstegs mit Zugbeanspruchung", "");
            Write_Oli_Text(out, " b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n",
                           r->b_eff_t_wb);
            _Indent_Down(out);
        }
    }
    // A strip 100 mm wide and 8 mm thick at 235 N/mm² with gamma_M0 = 1.0 carries 188 000 N, or
    // 188 kN. The other form uses the ultimate strength with gamma_M2. A factor that is not
    // positive gives 0 instead of a division by zero.
    double F;
    if (!r->ultimate_form)
        F = r->gamma_M0 > 0.0 ? r->b_eff_t_wb * r->t_wb * r->material.fy / r->gamma_M0 : 0.0;
    else
        F = r->gamma_M2 > 0.0 ? r->b_eff_t_wb * r->t_wb * r->material.fu / r->gamma_M2 : 0.0;
    if (list) {
        Write_Oli_Text(list, "%s%sTragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n", "",
                       L >= 2 ? "╬H" : "");
        _Indent_Up(list);
        if (!r->ultimate_form) {
            Write_Oli_Text(
                list,
                "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / └╬\\M0╬r = %.1lf kN", "",
                D, D, F * 0.001);
            if (full)
                Write_Oli_Text(full, ",  f╬\\y,wb╬r = %.1lf N/mm²", r->material.fy);
        } else {
            Write_Oli_Text(
                list,
                "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\u,wb╬r / └╬\\M2╬r = %.1lf kN", "",
                D, D, F * 0.001);
            if (full)
                Write_Oli_Text(full, ",  f╬\\u,wb╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf",
                               r->material.fu, r->gamma_M2);
        }
        Write_Oli_Text(list, "\n");
        _Indent_Down(list);
    }
    // Note the reversed sense compared with the compression record: there a flag switches the weld
    // check on, here it switches it off, so a thickness above 0.1 mm is enough by default.
    if (!r->weld_check_off && r->a_w > 0.1) {
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        plate.t = r->t_wb;
        Copy_Steel_Material(&r->material, &plate.material);
        // Weld force per mm of width and per mm of throat thickness. The simplified method counts
        // the shear strength twice, any other value of weld_method takes the f1wd strength times
        // the root of 2, as for the flange welds. The strength functions also receive the list and
        // write their own lines there.
        double g = r->weld_method == 1
                       ? 2.0 * Calc_Weld_Shear_Strength_fvwd(&plate, &plate, r->gamma_M2, out, L)
                       : sqrt(2.0) * Calc_Weld_Strength_f1wd(&plate, &plate, r->gamma_M2, out, L);
        // With a_w = 4 mm, a width of 100 mm and a shear strength of 200 N/mm², g is 400 and the
        // welds carry 160 kN. That is below the 188 kN of the web, so the welds decide.
        double F_w = r->a_w * r->b_eff_t_wb * g;
        if (list) {
            Write_Oli_Text(list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r", "");
            if (L >= 1) {
                if (r->weld_method == 1)
                    Write_Oli_Text(list, " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff,t╬r", D, D, D);
                else
                    Write_Oli_Text(list, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sb╬\\eff,t╬r", D, D, D);
            }
            Write_Oli_Text(list, " = %.2lf kN", F_w * 0.001);
            // As for the flange, the margin affects the text alone; the exact minimum is taken
            // below.
            if (F - 0.01 > F_w) {
                if (full)
                    Write_Oli_Text(full, ",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm", r->a_w,
                                   r->b_eff_t_wb);
                Write_Oli_Text(list,
                               "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r "
                               "= %.2lf kN\n",
                               "", F_w * 0.001);
            } else {
                Write_Oli_Text(list, "  (‗ %.2lf kN, nicht maßgebend)\n", F * 0.001);
            }
        }
        if (F_w < F)
            F = F_w;
    }
    r->F_t_wb_Rd = F;
    return _Resistance_Status(list, F);
}

// Lists the inputs. The weld line uses the same 0.1 mm limit as the calculation, and gamma_M2
// appears just when the welds are taken into account.
void Print_Beam_Web_Tension_Input(Beam_Web_Tension_Record *r, FILE *list, unsigned flags) {
    if (!r || !list)
        return;
    Write_Oli_Text(list, "%sTräger:  ", "");
    Write_Oli_Text(list, "%sStegdicke t╬\\wb╬r = %.1lf mm,  ", "", r->t_wb);
    Print_Material_Parameters(&r->material, list, flags, 0, "");
    Write_Oli_Text(list,
                   "%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. "
                   "▓l╬\\eff╬r aus Grundkomponente 5)\n",
                   "", r->b_eff_t_wb);
    if (r->a_w > 0.1) {
        if (r->weld_check_off)
            Write_Oli_Text(list,
                           "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht "
                           "berücksichtigt.\n",
                           "");
        else
            Write_Oli_Text(list,
                           "%sSchweißnähte zwischen Blech und Trägersteg a╬\\w╬r = %.1lf mm\n", "",
                           r->a_w);
    }
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", "", r->gamma_M0);
    if (r->a_w > 0.1 && !r->weld_check_off)
        Write_Oli_Text(list, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
    Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}

// The calculation reads its record alone (the weld strengths are computed from it).
int Quiet_Check_Beam_Web_Tension_Input(Beam_Web_Tension_Record *r, int option) {
    // Level and plastic flag are passed as 0 because this check uses neither. A hit must copy the
    // whole stored record back, since the prepared material is as much a result of the check as
    // its status.
    if (const auto *s = web_tension_check_memory.Find(*r, option, 0, 0)) {
        Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        return s->input_status;
    }
    // The input is saved before the check modifies *r, so that the stored key equals what a later
    // caller will pass in.
    Beam_Web_Tension_Record in;
    memcpy(static_cast<void *>(&in), r, sizeof in);
    const int status = Check_Beam_Web_Tension_Input(r, nullptr, option, 0);
    if (status == 0)
        web_tension_check_memory.Store(in, *r, option, 0, 0, 0, 0);
    return status;
}

// To be called on a record that Quiet_Check_Beam_Web_Tension_Input or the plain check has
// prepared. The option is passed as 0, since the calculation has none; the level is part of the
// key because the calculation receives it. Calls that differ in the effective width alone are
// separate entries.
int Quiet_Calc_Beam_Web_Tension(Beam_Web_Tension_Record *r, int level) {
    if (const auto *s = web_tension_memory.Find(*r, 0, level, 0)) {
        Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        return s->calc_status;
    }
    // Taken before the calculation, which clears and refills the result fields of *r; the key has
    // to show the record as it came in.
    Beam_Web_Tension_Record in;
    memcpy(static_cast<void *>(&in), r, sizeof in);
    const int status = Calc_Beam_Web_Tension(r, nullptr, level);
    // Failing results are not stored, so such a record goes through the full calculation each
    // time.
    if (status == 0)
        web_tension_memory.Store(in, *r, 0, level, 0, 0, 0);
    return status;
}
