// Member cross-section check. The check works on a copy of the check mask: a plastic method
// that fails gives way to the elastic proofs (the fallback bits), so every check that is made
// ends with a utilisation.
#include "member/member_check.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/memory.h"
#include "material/alu_grades.h"
#include "material/steel_grades.h"
#include "member/check_section_build.h"
#include "section/check_section_tables.h"
#include "member/check_selection.h"
#include "member/check_settings.h"
#include "member/section_interaction.h"
#include "member/section_plates.h"
#include "member/tsv_profile.h"
#include "profile/profile_table.h"
#include "section/dwqb_model.h"
#include "section/line_tsv.h"
#include "section/plo.h"
#include "section/plo_report.h"
#include "base/record_bytes.h"
#include "section/stress_points.h"

namespace {

// Destination of the report, shared by all helpers below. Null means no report. The stream belongs
// to whoever set it; nothing here opens or closes it.
FILE *_stream = nullptr;

const char *const SIG = "\xCC", *const TAU = "\xD6", *const ARROW = "\x88";

// Report labels that differ between the Eurocode and DIN notation. One set is chosen per check, so
// the formats below stay the same for both.
struct Symbols {
    const char *slenderness, *shear, *torsion, *warping, *bimoment;
};
const Symbols ec_symbols = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
const Symbols din_symbols = {"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\\xD0╬r"};
// Points at one of the two tables above, so it can be read without a null test. Each member check
// sets it anew before its first report line.
const Symbols *_symbols = &din_symbols;

// Declared separately to carry the format attribute, which lets the compiler compare the arguments
// of each _Line call with its format string.
void _Write_Line(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Writes through _stream without testing it, so calls go through the _Line macro, which does the
// test.
void _Write_Line(const char *format, ...) {
    fputs("   ", _stream);
    va_list args;
    va_start(args, format);
    vfprintf(_stream, format, args);
    va_end(args);
    fputc('\n', _stream);
}

// A line of the report; its values are neither passed nor formed without a report stream.
#define _Line(...) (_stream ? _Write_Line(__VA_ARGS__) : (void)0)

// Working state of one check, zeroed at its start and handed from step to step. Stresses and
// strengths are in MN/m2; the solvers that want kN/cm2 get them times 0.1. The mask holds the
// proofs still to be made and shrinks or grows on the way, while result collects the bits of what
// was done.
struct Check {
    int code, eurocode, alu, spatial;
    int mask;
    int result;
    // Chooses the c/t limits of the classification: 0 asks for class 3, 1 for class 2 and 2 for
    // class 1. It must be settled by the proofs before _Classify reads it.
    int level;
    // Utilisation of the cross-section proof. The plastic proofs assign it; the elastic proof can
    // raise it but not lower it.
    double U_m;
    double f_y, f_yd, E;
    double f_y_20; // the grade's f_y before a fire reduction: the classification's
    double sigma_max, sigma_min, sigma_x, tau_max, sigma_v_max;
    // Limit moment in kNm, set by a successful plastic proof or interaction; it stays 0 when the
    // proof is purely elastic.
    double M_gr;
    double U_ct_int, U_ct_out;
    double U_b;
};

// Gives up the plastic method named by bit. Its bit is cleared and elastic bits are set instead,
// which the elastic block further down then finds in the mask. Code 1 gets just the equivalent
// stress proof (0x10), the others all bits of 0x3FC.
void _Fallback(Check *c, int bit) {
    c->result |= 0x11008000;
    c->mask &= ~bit;
    c->mask |= c->code == 1 ? 0x10 : 0x3FC;
    // Must follow the line that sets the bits, because 0x3FC contains 0x80. The section factors
    // that 0x80 needs may not have been formed.
    c->mask &= ~0x80;
}

// Raises the level after a plastic proof and leaves it alone if it is already higher. A nearly
// exhausted section (U above 0.999) needs level 1, or 2 when option 4 is set.
void _Level_Rule(Check *c, double U, int proof_options) {
    if (U > 0.999) {
        int l = proof_options & 4 ? 2 : 1;
        if (l > c->level)
            c->level = l;
    } else if (c->sigma_v_max > 1.001 * c->f_yd && c->level < 1) {
        // The plastic proof holds, but the elastic equivalent stress is over the yield limit by
        // more than 0.1 %. With f_yd = 235 that begins above 235.235, and the section then relies
        // on plastic reserve, so class 3 limits no longer do.
        c->level = 1;
    }
}

// Partial internal forces of I sections.
void _TSV_I_Section(Check *c, const double *f, const int32_t *request, const char *name,
                    const Section_Check_Values *values, Section_Check_Result *result,
                    int proof_options) {
    // The order of f is N, V_y, V_z, T_t, M_y, M_z, T_w, B, in kN and cm, already turned into the
    // axes of the check section by the caller.
    TSV_Forces forces = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    // Unless bit 0x200000 is set, a factor above 1.25 enlarges the moment instead of reducing the
    // resistance. A value of 1.5 gives 0.8 * 1.5 = 1.2 times the moment. At 1.25 the multiplier is
    // exactly 1, so there is no jump, and the sign of the moment is kept.
    if (!(c->mask & 0x200000)) {
        const double ay = values->tsv.dims[14], az = values->tsv.dims[15];
        if (ay > 1.25)
            forces.M_y *= 0.8 * ay;
        // The flange moment from warping gets the same multiplier as M_z, since both bend the
        // flanges in their own plane.
        if (az > 1.25) {
            forces.M_z *= 0.8 * az;
            forces.M_w *= 0.8 * az;
        }
    }
    // MN/m2 to kN/cm2, to match forces in kN and moments in kNcm: 235 becomes 23.5.
    TSV_Material material = {c->f_y * 0.1, c->f_yd * 0.1};
    Section_Selection sel = {request[REQUEST_GRADE], request[REQUEST_COUNT], request[REQUEST_TYPE]};
    // A copy, because the solver takes a pointer it may write through while the caller's values
    // are const.
    TSV_Check_Record check = values->tsv;
    // Solved into the caller's record in place: the solver starts any record it is given
    // afresh and fails only without one.
    TSV_Result local;
    // Refers to the caller's record if there is one, so the result needs no copying at the end;
    // otherwise to a local that is dropped.
    TSV_Result &r = result ? result->tsv : local;
    // On failure the record is put back to its initial state, so that the caller does not read a
    // half-filled one, and the elastic proof takes over.
    if (!Calc_TSV_I_Section(&forces, &material, &sel, &check, name, &r)) {
        Init_TSV_Result(&r);
        _Fallback(c, 0x100000);
        _Line("╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!");
        return;
    }
    if (_stream)
        Write_TSV_Result(_stream, 0, "", &r);
    // The flags are tested in the order in which the method uses up the section: shear, then
    // flange bending, normal force and the y moment. The first one missing gives the message,
    // because the later ones build on it.
    const char *reason = nullptr;
    if (!(r.flags & 0x10))
        reason = "╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r";
    else if (!(r.flags & 0x1))
        reason = "╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r";
    else if (!(r.flags & 0x2)) {
        // For these three values of the low key bits the message speaks of the bending moments as
        // a whole, for the rest of the flange moments.
        const int k = values->tsv.key & 0xF;
        reason = k == 1 || k == 14 || k == 15
                     ? "╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen "
                       "werden !!!╬r"
                     : "╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht "
                       "aufgenommen werden !!!╬r";
    } else if (!(r.flags & 0x4))
        reason = "╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht "
                 "aufgenommen werden !!!╬r";
    else if (!(r.flags & 0x8))
        reason = "╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) "
                 "nicht aufgenommen werden !!!╬r";
    // What counts is whether a utilisation exists, not whether the proof is fulfilled. With one,
    // an overloaded section keeps its plastic result and the reason is merely printed. Without
    // one, the method is given up and the elastic proof follows.
    if (r.flags & TSV_HAS_U) {
        _Level_Rule(c, r.U, proof_options);
        c->U_m = r.U;
        // The limit moment belonging to the direction of M_y, from kNcm to kNm. The enlargement
        // above cannot change its sign.
        c->M_gr = fabs(forces.M_y < 0 ? r.M_s_min : r.M_s_max) * 0.01;
        // Bit 0x800 tells the caller that U_m holds a utilisation; without it U would stay 0 when
        // no elastic proof is made.
        c->result |= 0x4800;
        if (reason)
            _Line("%s", reason);
    } else {
        _Fallback(c, 0x100000);
        _Line("%s", reason ? reason : "╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!");
        _Line("╬bDer Nachweis wird elastisch geführt !!!");
    }
}

// Group results of the last plastic proof, kept for a host while the keep switch is on.
PLO_Line_Result_List *_kept_plo = nullptr;
// Owned here like the strain iteration's list. Both are released together, so when both methods
// run in one check, the list of the later one is what remains.
Line_TSV_Result_List *_kept_line_tsv = nullptr;

// Clears the pointers along with the lists, so that a repeated call does not release the same list
// twice.
void _Free_Kept(void) {
    Free_PLO_Line_Results(_kept_plo);
    _kept_plo = nullptr;
    Free_Line_TSV_Results(_kept_line_tsv);
    _kept_line_tsv = nullptr;
}

// Plastic limit state by strain iteration on the check section the engine holds.
void _Strain_Iteration(Check *c, const double *f, const double *v,
                       const Section_Check_Values *values, Section_Check_Result *result,
                       int proof_options) {
    const PLO_Forces forces = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    // Without iteration options the engine's own limits hold (target utilisation 1).
    const double target = values->plo_options[2] > 0 ? values->plo_options[2] : 1.0;
    // The strengths and E are converted to kN/cm2, so 210000 becomes 21000.
    const PLO_Material material = {
        c->f_y * 0.1,           c->f_yd * 0.1, c->E * 0.1, values->plo_options[0],
        values->plo_options[1], 0.0,           target};
    // The angle and the centre points come from the engine's value table, so the section must have
    // been prepared for this very check. A tolerance that is zero or negative is replaced by
    // 0.001.
    const PLO_Options options = {values->tsv.key,
                                 v[DWQB_V_PHI],
                                 v[DWQB_V_YC],
                                 v[DWQB_V_ZC],
                                 v[DWQB_V_YM],
                                 v[DWQB_V_ZM],
                                 values->plo_tolerance > 0 ? values->plo_tolerance : 0.001,
                                 100.0,
                                 0.0};
    // Read once, so that the decisions to collect, to release the old lists and to store the new
    // one cannot disagree within a call.
    const int keep = Get_Keep_Check_Results();
    PLO_Line_Result_List *lines = nullptr;
    if (keep)
        _Free_Kept();
    // Zeroed, so the test of r.U after the proof has a defined value even when the solver gives up
    // early.
    PLO_Result r = {};
    // The line results are requested only if a report will print them or a host wants to keep
    // them; otherwise the solver gets a null pointer.
    const int ran =
        Calc_DWQB_PLO(&forces, &material, &options, &r, _stream || keep ? &lines : nullptr);
    if (ran) {
        // Copied before the validity test, so the caller also sees the values of an iteration that
        // ran without reaching a valid state.
        if (result)
            result->plo = r;
        if (_stream)
            Write_DWQB_PLO_Result(_stream, 0, "   ", &forces, &r, lines);
        // Two ways lead to the elastic proof: a run without a valid state here, and a solver that
        // did not run at all below.
        if (r.flags & PLO_VALID) {
            _Level_Rule(c, r.U, proof_options);
            c->result |= 0x4800;
            c->M_gr = fabs(r.M_y_pl) * 0.01;
            c->U_m = r.U;
        } else {
            _Fallback(c, 0x400000);
        }
    } else {
        _Fallback(c, 0x400000);
        _Line("╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!");
    }
    // A note on standard output for a practically unbounded utilisation. It does not depend on the
    // report stream and changes nothing in the result.
    if (r.U > 990000)
        fputs("  pl: U > 0.99e6\n", stdout);
    // The list changes owner here: either it becomes the kept one, whose predecessor was released
    // above, or it is freed at once.
    if (keep)
        _kept_plo = lines;
    else
        Free_PLO_Line_Results(lines);
}

// Partial internal forces of line sections (a solver the engine hosts; none: fallback).
void _Line_Section_TSV(Check *c, const double *f, const double *v,
                       const Section_Check_Values *values, Section_Check_Result *result,
                       int proof_options) {
    // Follows the same pattern as _Strain_Iteration: solve, hand over, print, judge, then keep or
    // free. A change in the ownership of the lists has to be made in both.
    const PLO_Forces forces = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    const double strength[2] = {c->f_y * 0.1, c->f_yd * 0.1};
    // Zeroed first, so any field not assigned below is 0.
    Line_TSV_Options options = {};
    options.flags = values->tsv.key;
    options.alpha = v[DWQB_V_PHI];
    options.y_s = v[DWQB_V_YC];
    options.z_s = v[DWQB_V_ZC];
    options.y_M = v[DWQB_V_YM];
    options.z_M = v[DWQB_V_ZM];
    options.L = 100.0;
    const int keep = Get_Keep_Check_Results();
    Line_TSV_Result_List *lines = nullptr;
    // Releases the list of a strain iteration as well, including one kept a moment ago in the same
    // check.
    if (keep)
        _Free_Kept();
    Line_TSV_Result r = {};
    const int ran =
        Calc_Line_Section_TSV(&forces, strength, &options, &r, _stream || keep ? &lines : nullptr);
    if (ran) {
        if (result)
            result->line_tsv = r;
        if (_stream)
            Write_Line_Section_TSV_Result(_stream, 0, "   ", &forces, &r, lines);
        // As in the strain iteration, a run that ends without the valid flag counts as failed,
        // although its values have already gone to the caller and the report.
        if (r.flags & LTSV_VALID) {
            _Level_Rule(c, r.U, proof_options);
            c->result |= 0x4800;
            c->M_gr = fabs(r.M_y) * 0.01;
            c->U_m = r.U;
        } else {
            _Fallback(c, 0x1000000);
        }
    } else {
        _Fallback(c, 0x1000000);
        _Line("╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!");
    }
    if (r.U > 990000)
        fputs("  pl: U > 0.99e6\n", stdout);
    if (keep)
        _kept_line_tsv = lines;
    else
        Free_Line_TSV_Results(lines);
}

// Classification after the proof level.
void _Classify(Check *c, const int32_t *selector, const int32_t *request, int fire,
               Section_Check_Result *result) {
    // Compares the plates with the limits of a single class, the one the finished proof requires.
    // That is why the call comes after all stress and plastic proofs.
    Section_Plates_Request q = {};
    q.code = selector ? selector[0] : 0;
    q.flags = 1;
    // For aluminium two facts are packed into the flags: 0x1000 for a class B grade and 0x2000
    // when REQUEST_COUNT is not above zero. A class B grade with count 0 gives 0x3001.
    if (c->alu) {
        const int b = Is_Alu_Grade_Class_B(request[REQUEST_GRADE] & 0xFFFF);
        const int cat = request[REQUEST_COUNT] > 0;
        q.flags = b ? (cat ? 0x1001 : 0x3001) : (cat ? 1 : 0x2001);
    }
    q.factor = fire ? 0.85 : 1.0;
    // Replaces the low four bits by 5 and keeps the aluminium bits, so 0x3001 becomes 0x3005.
    if (q.factor != 1.0)
        q.flags = (q.flags & ~0xF) | 5;
    // In a fire the plates are classified as at 20 °C, with 0.85 epsilon of the unreduced
    // f_y (EN 1993-1-2 4.2.2): the reduced f_y would give a larger epsilon and a milder class.
    q.f_y = c->f_y_20;
    // The modulus has no fire reduction either; the factor 0.85 alone stands for the temperature.
    q.E = c->E;
    q.W = c->f_yd;
    Section_Plates_Result r;
    double in = 0, out = 0, eps = 0;
    // Index into the arrays by class: level 2 reads entry 0 (class 1), level 1 entry 1, level 0
    // entry 2 (class 3).
    const int k = c->level >= 2 ? 0 : (c->level == 1 ? 1 : 2);
    q.one_class = k + 1; // the proof level's class is all that is read
    // If the classification returns 0, r is not read and the three values stay 0.
    if (Classify_Section_Plates(&q, &r)) {
        in = r.internal[k];
        out = r.outstand[k];
        eps = r.epsilon[k];
    }
    c->U_ct_int = in;
    c->U_ct_out = out;
    c->result |= 0x1000;
    if (result) {
        result->U_ct_int = in;
        result->U_ct_out = out;
        result->U_ct_max = fmax(in, out);
        result->class_index = c->level >= 2 ? 0 : (c->level == 1 ? 1 : 2);
    }
    // The printed class 3 - level equals k + 1: level 0 shows cl3. DIN 18800 names the table for
    // the level instead of a class.
    if (c->eurocode)
        _Line("Ausnutzung %s (%s, cl%d, \xBE = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f",
              _symbols->slenderness, c->code == 2 ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2",
              3 - c->level, eps, _symbols->slenderness, in, _symbols->slenderness, out);
    else
        _Line("Ausnutzung %s (DIN 18800, Tab. %s, \xBE = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = "
              "%.3f",
              _symbols->slenderness, c->level == 0 ? "12-14" : (c->level == 1 ? "15" : "18"), eps,
              _symbols->slenderness, in, _symbols->slenderness, out);
}

// Imperfection factors of the buckling curves a0, a, b, c and d. The index is the one
// Select_Buckling_Curve returns, and curve_name must keep the same order.
const double curve_alpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
const char *const curve_name[5] = {"a0", "a", "b", "c", "d"};

// Flexural buckling about one axis with the reduction factor chi. N is negative in compression; I,
// A and L are in cm units and N_pl in kN. For lam = 1.0 on curve b, Phi = 0.5 * (1 + 0.34 * 0.8 +
// 1) = 1.136 and chi = 1 / (1.136 + 0.539) = 0.597. With N_pl = 1000 kN and N = -300 kN this
// returns about 0.503.
double _Buckling_Direction(double N, double N_pl, double lambda_1, double I, double A, double beta,
                           double L, int curve, const char *head) {
    // Divides by A and later by i, so the caller must pass positive values for both.
    const double L_cr = beta * L, i = sqrt(I / A);
    const double lam = L_cr / (i * lambda_1);
    // An index outside the table takes the factor of curve d, the least favourable, and the report
    // shows a question mark.
    const double a = curve >= 0 && curve < 5 ? curve_alpha[curve] : 0.76;
    const double Phi = 0.5 * (1 + a * (lam - 0.2) + lam * lam);
    double chi = 1;
    // The condition keeps the root real. The cap matters for stocky members: lam = 0.1 on curve b
    // gives Phi = 0.488 and a quotient of 1.036, which is cut to 1.
    if (lam <= Phi)
        chi = fmin(1, 1 / (Phi + sqrt(Phi * Phi - lam * lam)));
    const double N_b = chi * N_pl;
    _Line("%s:  L╬\\cr╬r = \xBB * L = %.2f * %.0f cm = %.0f cm,  \xC5╬\\quer╬r = %.3f, \xBA[%s] = %.2f",
          head, beta, L, L_cr, lam, curve >= 0 && curve < 5 ? curve_name[curve] : "?", a);
    _Line("    \xDA = %.3f,  N╬\\b,Rd╬r = \xBC * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  "
          "U╬\\b,Rd╬r = %.3f",
          Phi, chi, N_pl, N_b, ARROW, N_b != 0 ? -N / N_b : 0.0);
    // Tension would give a negative ratio and is returned as 0, as is a resistance of 0.
    return N_b != 0 ? fmax(0, -N / N_b) : 0.0;
}

// Proves up to two buckling directions and leaves the larger utilisation in U_b. Bits 0x10000 and
// 0x20000 request the first and second direction; the same bits in result report which were
// computed.
void _Buckling(Check *c, double N, const int32_t *request, const char *name,
               const Section_Check_Values *values, double gamma_M1, int fire) {
    const int bits = c->mask & 0x70000;
    if (!bits)
        return;
    // Without compression nothing can buckle. The requested bits are still reported, so the proof
    // counts as made with utilisation 0.
    if (N >= 0) {
        c->U_b = 0;
        c->result |= bits;
        _Line("Knicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!", N);
        return;
    }
    const int type = request[REQUEST_TYPE], count = request[REQUEST_COUNT];
    // For code 1 the bit 0x10000 is added to the grade, the same key the main check forms.
    const int key = (request[REQUEST_GRADE] & 0xFFFF) | (c->code == 1 ? 0x10000 : 0);
    int turned = 0, family = type, cat = count;
    // Type 99 uses its type as the family and ignores the count. For a named profile the family is
    // looked up from the fifth character on, and a leading minus marks it as turned; a shorter
    // name leaves the type in place.
    if (type == 99) {
        cat = 0;
    } else if (count > 0 && name && strlen(name) > 4) {
        turned = name[0] == '-';
        family = Get_Profile_Family(name + 4);
    }
    const double *v = DWQB_Values.value;
    // Thickness from cm to mm.
    const double t_max = 10 * v[DWQB_V_T_MAX];
    double G = 81000;
    double f_y = c->code == 2 ? Get_Alu_Grade_f_o(key) : Get_Steel_Grade_fy(key, t_max);
    double E = c->code == 2 ? Get_Alu_Grade_E(key, &G) : Get_Steel_Grade_E(key, &G);
    // Fire reduces strength and stiffness by different factors, so the slenderness changes too, by
    // the root of their quotient. With k_y = 0.6 and k_E = 0.4 it grows by sqrt(1.5) = 1.22.
    if (fire) {
        f_y *= values->k_y_theta;
        E *= values->k_E_theta;
    }
    const double A = v[DWQB_V_A];
    // MN/m2 times cm2 times 0.1 gives kN: 100 cm2 at 235 and gamma_M1 = 1 carry 2350 kN.
    const double N_pl = A * f_y * 0.1 / gamma_M1;
    // Slenderness at which the Euler stress equals f_y, 93.9 for E = 210000 and f_y = 235.
    const double lambda_1 = M_PI * sqrt(E / f_y);
    const double dy = v[DWQB_V_Y_MAX] - v[DWQB_V_Y_MIN], dz = v[DWQB_V_Z_MAX] - v[DWQB_V_Z_MIN];
    // Depth over width as the profile table sees it, so the extents change places for a turned
    // profile. A zero extent gives 0 instead of a division by zero.
    double h_b = turned ? (dz != 0 ? dy / dz : 0) : (dy != 0 ? dz / dy : 0);
    double I1, I2;
    // A spatial check uses the principal axes. A plane check uses y and z, but if the principal
    // axes are rotated it takes the smaller principal moment for both directions, which is the
    // unfavourable choice.
    if (c->spatial) {
        I1 = v[DWQB_V_I1], I2 = v[DWQB_V_I2];
    } else if (fabs(v[DWQB_V_PHI]) > 0.001) {
        I1 = I2 = fmin(v[DWQB_V_I1], v[DWQB_V_I2]);
    } else {
        I1 = v[DWQB_V_IY], I2 = v[DWQB_V_IZ];
    }
    // Reached with bit 0x40000 alone, for which there is no direction to compute.
    if (!(c->mask & 0x30000)) {
        c->U_b = 0;
        return;
    }
    double U1 = 0;
    int earned = 0;
    // The two limits keep the radius of gyration away from zero. Lengths come in m and are passed
    // in cm.
    if ((c->mask & 0x10000) && I1 > 1e-8 && A > 0) {
        U1 = _Buckling_Direction(N, N_pl, lambda_1, I1, A, values->buckling_factor[0],
                                 values->buckling_length[0] * 100,
                                 Select_Buckling_Curve(turned, key, family, h_b, t_max, cat),
                                 c->spatial ? "Knicken um die \xC1-Achse" : "Knicken in der Ebene");
        earned = 1;
        // Just the first direction was requested, so its result is final.
        if (!(c->mask & 0x20000)) {
            c->U_b = U1;
            c->result |= 0x10000;
            return;
        }
    } else if (!(c->mask & 0x20000)) {
        // The first direction had no usable section values and the second is not requested: U_b is
        // 0 and no bit reports a proof.
        c->U_b = 0;
        return;
    }
    // The second direction asks for its curve with turned negated, because the bending axis is the
    // other one of the profile.
    if (I2 > 1e-8 && A > 0) {
        double U2 = _Buckling_Direction(N, N_pl, lambda_1, I2, A, values->buckling_factor[1],
                                        values->buckling_length[1] * 100,
                                        Select_Buckling_Curve(!turned, key, family, h_b, t_max, cat),
                                        c->spatial ? "Knicken um die \xD3-Achse"
                                                   : "Knicken aus der Ebene heraus");
        c->U_b = fmax(U1, U2);
        c->result |= 0x20000 | (earned ? 0x10000 : 0);
    } else {
        // Without a usable second moment of area the first direction decides alone, provided it
        // was computed.
        c->U_b = U1;
        if (earned)
            c->result |= 0x10000;
    }
}

// Copies place and stresses of the extreme points from the shared tables. It must follow
// Calc_Check_Point_Stresses for the same forces, before another section or load overwrites them.
void _Extreme_Points(Section_Check_Result *result) {
    if (!result)
        return;
    const Check_Section_Tables *t = &Check_Tables;
    // The result has its own order: table entry 6 moves to third place, ahead of entries 2 and 3.
    const int idx[7] = {t->extreme_index[0], t->extreme_index[1], t->extreme_index[6],
                        t->extreme_index[2], t->extreme_index[3], t->extreme_index[7],
                        t->extreme_index[8]};
    for (int k = 0; k < 7; k++) {
        Check_Extreme_Point *p = &result->point[k];
        *p = Check_Extreme_Point{};
        const int i = idx[k];
        // An extreme without a valid point leaves its entry zeroed.
        if (i < 0 || i >= t->n_points)
            continue;
        // Coordinates are counted from YC and ZC. The stresses keep the tables' unit of kN/cm2,
        // unlike the values in Check, which are multiplied by 10.
        p->y = t->point_y[i] - DWQB_Values.value[DWQB_V_YC];
        p->z = t->point_z[i] - DWQB_Values.value[DWQB_V_ZC];
        p->sigma = t->sigma[i];
        p->tau = t->tau[i];
        p->sigma_v = t->sigma_v[i];
    }
}

} // namespace

// The bytes are cleared first, since clearing afterwards would wipe the start values of the nested
// record and the -1 that marks a section as not classified.
void Init_Section_Check_Result(Section_Check_Result *r) {
    if (!r)
        return;
    Clear_Record_Bytes(r, sizeof *r);
    Init_TSV_Result(&r->tsv);
    r->class_index = -1;
}

// Stays in force for later checks until it is changed or Reset_Member_Check clears it. The caller
// must keep the stream open that long.
void Set_Section_Check_Stream(FILE *stream) {
    _stream = stream;
}

FILE *Get_Section_Check_Stream(void) {
    return _stream;
}

// Runs one complete check and returns its result bits. Forces are in kN and m, tension positive.
// The entries of out receive the two edge stresses, the largest shear and equivalent stress, the
// design stress, the limit moment, the c/t utilisations of internal and outstand plates, and the
// utilisation. The order is fixed: elastic stresses, plastic proofs, elastic proof,
// classification, buckling, because each step reads what the earlier ones left in c.
int Write_Member_Section_Check(const int32_t *selector, double N, double V_y, double V_z,
                               double T_t, double M_y, double M_z, double T_w, double B,
                               const int32_t *request, const char *name,
                               const Section_Check_Values *values, double gamma_M0,
                               double *out[9], double gamma_M1, double *U_b, int proof_options,
                               int spatial, FILE *section_file, FILE *messages,
                               Section_Check_Result *result) {
    Check c = {};
    c.code = selector ? selector[0] & 0xFFFF : 0;
    c.eurocode = c.code == 1 || c.code == 2;
    c.alu = c.code == 2;
    c.spatial = spatial;
    _symbols = c.eurocode || (Get_Check_Symbol_Flag() & 1) ? &ec_symbols : &din_symbols;
    if (result) {
        Init_Section_Check_Result(result);
        result->selector[0] = selector ? selector[0] : 0;
        result->selector[1] = selector ? selector[1] : 0;
    }
    // Empties the host's two pointers before any early return, so they do not show results of the
    // check before.
    if (void **kept = Get_Kept_Check_Results())
        kept[0] = kept[1] = nullptr;
    double local[9] = {};
    double *o[9];
    for (int k = 0; k < 9; k++) {
        // Each missing output is replaced by a local, so the code below writes to all nine without
        // testing. All are zeroed before the first return.
        o[k] = out && out[k] ? out[k] : &local[k];
        *o[k] = 0;
    }
    double U_b_local = 0;
    double *ub = U_b ? U_b : &U_b_local;
    *ub = 0;
    if (!request || !values)
        return 0;
    // The Eurocode table for steel under a Eurocode, the old table for DIN 18800.
    const int key = (request[REQUEST_GRADE] & 0xFFFF) | (c.eurocode && !c.alu ? 0x10000 : 0);
    // The mask as requested is kept beside the working copy, so that the result can show both what
    // was asked for and what was finally done.
    const int computed_mask = Get_Section_Check_Mask(selector, request, name, values, spatial);
    c.mask = computed_mask;
    const int fire = (c.mask & 0x400) != 0;

    if (selector && (selector[1] & 0xFFFF))
        _Line("außergewöhnliche Kombination:  \xC0╬\\M╬r = %.2f", gamma_M0);
    if (spatial) {
        _Line("Schnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN", N,
              _symbols->shear, V_y, _symbols->shear, V_z);
        _Line("Momente:  T = %.3f kNm,  M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm", T_t + T_w, M_y,
              M_z);
        if (T_w != 0 || B != 0)
            _Line("Wölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r",
                  _symbols->torsion, T_t, _symbols->warping, T_w, _symbols->bimoment, B);
    } else {
        _Line("Schnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm", N, _symbols->shear, V_z,
              M_y);
    }

    double sigma_Ed = 0, U = 0;
    const int type = request[REQUEST_TYPE];
    if (type < 0) {
        // A section given only by its values (m-based).
        const double A = values->slot[20], W_o = values->slot[22], W_u = values->slot[23];
        // kN and m give kN/m2, turned into MN/m2 when stored. With A = 0.01, both W = 0.001, N =
        // -100 and M_y = 50, the stresses are -60 at the top and +40 at the bottom. A modulus of 0
        // drops the bending part.
        const double s_N = A != 0 ? N / A : 0;
        const double s_o = W_o != 0 ? s_N - fabs(1 / W_o) * M_y : s_N;
        const double s_u = W_u != 0 ? s_N + fabs(1 / W_u) * M_y : s_N;
        *o[0] = s_o * 0.001;
        *o[1] = s_u * 0.001;
        c.result = 0x100;
        if (c.mask & 0x3FC) {
            // No plate thickness is known here, so the strength is looked up for thickness 0.
            double f_y = c.alu ? Get_Alu_Grade_f_o(key) : Get_Steel_Grade_fy(key, 0);
            if (fire)
                f_y *= values->k_y_theta;
            c.f_y = f_y;
            c.f_yd = f_y / gamma_M0;
            sigma_Ed = fmax(fabs(*o[0]), fabs(*o[1]));
            U = c.f_yd != 0 ? sigma_Ed / c.f_yd : 0;
            c.result = 0x2900;
            _Line("Spannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r,  "
                  "%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f",
                  SIG, *o[0], SIG, *o[1], SIG, SIG, sigma_Ed, c.f_yd, U);
        }
        *o[4] = sigma_Ed;
        *o[8] = U;
        _Buckling(&c, N, request, name, values, gamma_M1, fire);
    } else {
        const int mode = Resolve_Section_Build_Mode(type, spatial);
        // A positive return means the section could not be built. The outputs stay 0, and no later
        // step runs, as the engine's tables would not describe this section.
        if (Prepare_Check_Section(request, name, values->slot, mode, section_file, messages) > 0) {
            c.result = 0x1f008000;
            if (result) {
                result->mask = computed_mask;
                result->final_mask = c.mask;
                result->code = c.result;
            }
            return c.result;
        }
        const Check_Section_Tables *t = &Check_Tables;
        // Without a report or a reader of the extreme points, their values alone.
        const int points = _stream || !(proof_options & SECTION_CHECK_NO_POINTS);
        (points ? Calc_Check_Point_Stresses : Calc_Check_Point_Extreme_Values)(
            N, V_y, V_z, T_t * 100, M_y * 100, M_z * 100, T_w * 100, B * 10000);
        // Table stresses are in kN/cm2, hence the factor 10. The forces went in as kN, kNcm and
        // kNcm2 for the same reason.
        c.sigma_min = t->extreme_value[0] * 10;
        c.sigma_max = t->extreme_value[1] * 10;
        c.sigma_x = t->extreme_value[6] * 10;
        c.tau_max = t->extreme_value[7] * 10;
        c.sigma_v_max = t->extreme_value[8] * 10;
        if (points)
            _Extreme_Points(result);
        _Line("Normalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f "
              "MN/m╬/2╬r",
              SIG, c.sigma_max, SIG, c.sigma_min);
        _Line("extr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  "
              "%s╬\\v╬r = %.2f MN/m╬/2╬r",
              SIG, c.sigma_x, TAU, c.tau_max, SIG, c.sigma_v_max);
        const double *v = DWQB_Values.value;
        const double t_max = 10 * v[DWQB_V_T_MAX];
        double G = 81000;
        c.f_y = c.alu ? Get_Alu_Grade_f_o(key) : Get_Steel_Grade_fy(key, t_max);
        // Taken before the fire factor is applied, since the classification needs the unreduced
        // strength.
        c.f_y_20 = c.f_y;
        c.E = c.alu ? Get_Alu_Grade_E(key, &G) : Get_Steel_Grade_E(key, &G);
        if (fire)
            c.f_y *= values->k_y_theta;
        c.f_yd = c.f_y / gamma_M0;
        if (result)
            result->mask = computed_mask;
        // Section factors of the El. 750 sums.
        const double A = v[DWQB_V_A];
        // The factors turn kN and kNm with section values in cm into kN/m2. For A = 100 cm2 the
        // factor is 100, so 235 kN give 23500 kN/m2 or 23.5 MN/m2.
        const double a_N = A > 0 ? 10000 / A : 0;
        double a_My = 0, a_Mz = 0, a_B = 0;
        const int count = request[REQUEST_COUNT];
        if (count > 0) {
            const double W_el_y = fmin(fabs(v[DWQB_V_W1_MAX]), fabs(v[DWQB_V_W1_MIN]));
            const double W_el_z = fmin(fabs(v[DWQB_V_W2_MAX]), fabs(v[DWQB_V_W2_MIN]));
            // Outside the Eurocodes the plastic modulus counts up to 1.25 times the elastic one.
            // With W_el = 100 and W_pl = 150 cm3, 125 is used and a_My = 8000.
            const double W_y = c.eurocode ? v[DWQB_V_WPL_Y] : fmin(v[DWQB_V_WPL_Y], 1.25 * W_el_y);
            const double W_z = c.eurocode ? v[DWQB_V_WPL_Z] : fmin(v[DWQB_V_WPL_Z], 1.25 * W_el_z);
            a_My = W_y > 0 ? 1e6 / W_y : 0;
            // Collects the conditions for the El. 750 proof. If one fails, 0x80 is removed and the
            // proof further down is skipped.
            int ok = W_y > 0;
            if (spatial) {
                a_Mz = W_z > 0 ? 1e6 / W_z : 0;
                ok = ok && W_z > 0;
                const double I_w = v[DWQB_V_IW];
                const double omega = fmin(fabs(v[DWQB_V_OMEGA_MIN]), fabs(v[DWQB_V_OMEGA_MAX]));
                if (I_w > 0) {
                    // cm2 over cm6 is 1/cm4, and 1e8 makes it 1/m4, so that B in kNm2 gives kN/m2.
                    a_B = omega / I_w * 1e8;
                    if (omega == 0)
                        ok = 0;
                }
            }
            if (!name || strlen(name) <= 4 || Get_Check_Profile_Family(name + 4) != 1)
                ok = 0;
            if (!ok)
                c.mask &= ~0x80;
        } else {
            c.mask &= ~0x80;
        }
        // A spatial check returns maximum and minimum. A plane check returns them by edge: a
        // positive M_y compresses the first edge, so the smaller stress goes first, as for a
        // section given by its values.
        if (spatial) {
            *o[0] = c.sigma_max;
            *o[1] = c.sigma_min;
        } else if (M_y > 0 && c.sigma_min < c.sigma_max) {
            *o[0] = c.sigma_min;
            *o[1] = c.sigma_max;
        } else {
            *o[0] = c.sigma_max;
            *o[1] = c.sigma_min;
        }
        *o[2] = c.tau_max;
        *o[3] = c.sigma_v_max;
        c.result = 0x700;
        c.U_m = 0;
        // The interaction starts from level 1; the other proofs start from 0 and raise it.
        c.level = (c.mask & 0x1) && !spatial ? 1 : 0;

        // Forces of the plastic methods in the axes of the check section.
        double f[8] = {N, V_y, V_z, T_t * 100, M_y * 100, M_z * 100, T_w * 100, B * 10000};
        // The stresses above were computed from the member's own axes; the plastic solvers get the
        // rotated forces. Section kind 1 needs no rotation.
        if (t->section_kind != 1)
            Transform_Forces_To_Principal_Axes(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6],
                                               &f[7], v[DWQB_V_PHI], t->section_kind);
        // The interaction formulas cover N, V_z and M_y, so they serve the plane check alone.
        if (!spatial && (c.mask & 0x1)) {
            const double iv[6] = {values->slot[0], values->slot[1], values->slot[2],
                                  values->slot[3], values->slot[4] / gamma_M0, values->slot[5]};
            double M_lim = 0, U_int = 0, fail[2] = {0, 0};
            int32_t flag = 0;
            const int r = Check_Section_Interaction(selector, N, M_y, V_z, iv,
                                                    request[REQUEST_INTERACTION], &M_lim, &flag,
                                                    &U_int, fail);
            // Zero means success. The result is assigned, not added to; 0x4F00 contains the 0x700
            // set before.
            if (r == 0) {
                c.U_m = U_int;
                c.M_gr = M_lim;
                c.result = 0x4F00;
                // Unlike _Level_Rule this can also lower the level: a section below its limit
                // whose equivalent stress stays elastic drops from 1 to 0.
                if (U_int > 0.999)
                    c.level = proof_options & 4 ? 2 : c.level;
                else
                    c.level = c.sigma_v_max > 1.001 * c.f_yd ? 1 : 0;
                _Line("Ausnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f", M_lim,
                      ARROW, SIG, U_int);
            } else {
                // The fallback changes the mask; the next line then replaces the result bits by
                // the same failure bits together with 0x700.
                _Fallback(&c, 0x1);
                c.result = 0x11008700;
                c.level = 0;
                c.U_m = 0;
                if (r == 1)
                    _Line("╬bFehler╬r in Interaktion:  N / N╬\\pl╬r = %.2f > %.2f", fail[0], fail[1]);
                else if (r == 2)
                    _Line("╬bFehler╬r in Interaktion:  %s / %s╬\\pl╬r = %.2f > %.2f", _symbols->shear,
                          _symbols->shear, fail[0], fail[1]);
                else if (r == 3)
                    _Line("╬bFehler╬r in Interaktion:  N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f", fail[0],
                          fail[1]);
                else if (r == 4)
                    _Line("╬bFehler╬r in Interaktion:  M / M╬\\pl╬r = %.2f > %.2f", fail[0], fail[1]);
                else
                    _Line("╬bFehler╬r in Interaktion:  unbekannter Fehler !!!");
            }
        }
        // The plastic proofs run before the elastic one because each failure adds elastic bits to
        // the mask, which are tested afterwards.
        if (c.mask & 0x400000)
            _Strain_Iteration(&c, f, v, values, result, proof_options);
        if (c.mask & 0x1000000)
            _Line_Section_TSV(&c, f, v, values, result, proof_options);
        if (c.mask & 0x100000)
            _TSV_I_Section(&c, f, request, name, values, result, proof_options);

        // Elastic proof.
        int elastic = 0;
        // Entered when elastic bits were requested from the start or were set by a fallback.
        if (c.mask & 0x3FC) {
            elastic = 1;
            double U_s = c.mask & 0x4 ? c.sigma_x / c.f_yd : 0;
            int have_750 = 0;
            double U_s750 = 0, U_v750 = 0;
            // A second proof with the plastic moduli is prepared, but not yet used. Bit 0x80 is
            // cleared and set again only if its values are adopted, so the final mask tells
            // whether it was.
            if ((c.mask & 0x4) && (c.mask & 0x80)) {
                double s750 = (fabs(a_N * N) + fabs(a_My * M_y) + (spatial ? fabs(a_Mz * M_z) : 0)) *
                              0.001;
                if (B != 0)
                    s750 += fabs(B * a_B) * 0.001;
                const double v750 = sqrt(s750 * s750 + 3 * c.tau_max * c.tau_max);
                U_s750 = s750 / c.f_yd;
                U_v750 = v750 / c.f_yd;
                c.mask &= ~0x80;
                have_750 = 1;
            }
            // Shear limit f_yd over the root of 3: 235 gives 135.7.
            const double tau_Rd = c.f_yd * 0.5773502691896258;
            const double U_t = c.mask & 0x8 ? c.tau_max / tau_Rd : 0;
            double s_v_Rd = c.f_yd, U_v = 0;
            if (c.mask & 0x10) {
                // El. 747: the equivalent stress needs no proof while the normal or the shear
                // stress is at most half its limit. For f_yd = 235 that is 117.5 or 67.8. Bit 0x20
                // stays set as the sign that the rule was applied.
                if ((c.mask & 0x20) &&
                    (c.sigma_x <= 0.5 * c.f_yd || c.tau_max <= 0.5 * tau_Rd)) {
                    U_v = 0;
                    c.mask &= ~0x40;
                } else {
                    // El. 749 allows a limit 10 % higher. The bit is withdrawn first and returned
                    // only when the condition holds, so the report names the rule just where it
                    // was used.
                    if (c.mask & 0x40) {
                        c.mask &= ~0x40;
                        int raise = 0;
                        // In the plane check the largest normal stress must stay within 0.8 f_yd.
                        // In the spatial check N is combined with each moment separately, and both
                        // edges of each axis are tested.
                        if (!spatial) {
                            raise = c.sigma_x <= 0.8 * c.f_yd;
                        } else {
                            // In MN/m2, like the moment terms below: 10 kNm * 1000 / 100 cm3 gives
                            // 100.
                            const double s_N = a_N * N * 0.001;
                            const double W[4] = {v[DWQB_V_W1_MAX], v[DWQB_V_W1_MIN],
                                                 v[DWQB_V_W2_MAX], v[DWQB_V_W2_MIN]};
                            raise = 1;
                            if (W[0] != 0 && W[1] != 0 && W[2] != 0 && W[3] != 0) {
                                for (int k = 0; k < 2; k++)
                                    if (fabs(M_y * 1000 / W[k] + s_N) > 0.8 * c.f_yd)
                                        raise = 0;
                                for (int k = 2; k < 4; k++)
                                    if (fabs(s_N - M_z * 1000 / W[k]) > 0.8 * c.f_yd)
                                        raise = 0;
                            }
                        }
                        if (raise) {
                            s_v_Rd = 1.1 * c.f_yd;
                            c.mask |= 0x40;
                        }
                    }
                    // EN 1999-1-1 compares the squared stress ratio with C, so the stress limit
                    // grows with its root: C = 1.2 gives 1.095.
                    if (c.alu)
                        s_v_Rd *= sqrt(Get_Alu_Constant_C());
                    U_v = c.sigma_v_max / s_v_Rd;
                    c.mask &= ~0x20;
                }
            }
            double U_sig = U_s;
            // The plastic-modulus values step in only when the ordinary proof exceeds 1 and they
            // are lower. Both utilisations are then replaced together, and the limit returns to
            // f_yd, on which they were based. Plastic moduli need at least class 2 plates, hence
            // the higher level.
            if (have_750 && ((U_sig > 1 && U_sig > U_s750) || (U_v > 1 && U_v > U_v750))) {
                U_sig = U_s750;
                U_v = U_v750;
                s_v_Rd = c.f_yd;
                c.mask |= 0x80;
                c.mask &= ~0x20;
                if (c.level == 0)
                    c.level = 1;
            }
            // Keeps a higher value left by a plastic proof that also succeeded.
            c.U_m = fmax(c.U_m, fmax(U_t, fmax(U_sig, U_v)));
            c.result |= 0x800;
            if (result) {
                // The result record holds strengths in kN/cm2, hence the factor 0.1.
                result->f_yd = c.f_yd * 0.1;
                result->tau_Rd = tau_Rd * 0.1;
                result->sigma_v_Rd = s_v_Rd * 0.1;
                result->U_sigma = U_sig;
                result->U_tau = U_t;
                result->U_sigma_v = U_v;
                result->U_el = c.U_m;
            }
            // Builds one line from the parts that were requested. Each stress is printed as
            // utilisation times limit, so it fits the ratio shown even after the El. 750 values
            // were adopted.
            if (_stream) {
                char line[400] = "";
                size_t n = 0;
                const char *sep = "";
                if (c.mask & 0x4) {
                    n += snprintf(line + n, sizeof line - n, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep,
                                  SIG, SIG, U_sig * c.f_yd, c.f_yd, U_sig);
                    sep = ",  ";
                }
                if (c.mask & 0x8) {
                    n += snprintf(line + n, sizeof line - n, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep,
                                  TAU, TAU, U_t * tau_Rd, tau_Rd, U_t);
                    sep = ",  ";
                }
                if (c.mask & 0x10) {
                    // A remaining 0x20 means the equivalent stress was waived, so the rule is
                    // named instead of a ratio.
                    if (c.mask & 0x20)
                        n += snprintf(line + n, sizeof line - n, "  (El. 747)");
                    else
                        n += snprintf(line + n, sizeof line - n,
                                      "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f", sep, SIG, SIG,
                                      U_v * s_v_Rd, s_v_Rd, U_v);
                    if (c.mask & 0x40)
                        n += snprintf(line + n, sizeof line - n, "  (El. 749)");
                    if (c.mask & 0x80)
                        n += snprintf(line + n, sizeof line - n, "  (El. 750)");
                }
                _Line("%s", line);
            }
        }
        // U is passed on only if a proof produced one; bit 0x800 covers the plastic proofs.
        if (elastic || (c.result & 0x800))
            U = c.U_m;
        // A failed plastic method has cleared its bit, so this also holds after a fallback. The
        // design stress is derived from the governing utilisation: 0.8 at f_yd = 235 gives 188.
        if (!(c.mask & (0x1 | 0x100000 | 0x400000 | 0x1000000))) {
            c.result |= 0x2000;
            sigma_Ed = c.U_m * c.f_yd;
        }
        *o[4] = sigma_Ed;
        *o[5] = c.M_gr;
        *o[8] = U;
        if (c.mask & 0x1000)
            _Classify(&c, selector, request, fire, result);
        *o[6] = c.U_ct_int;
        *o[7] = c.U_ct_out;
        _Buckling(&c, N, request, name, values, gamma_M1, fire);
    }
    *ub = c.U_b;
    // The governing value takes in the c/t utilisations and buckling, while U stays that of the
    // cross-section proof.
    if (result) {
        result->final_mask = c.mask;
        result->code = c.result;
        result->U = U;
        result->U_b = c.U_b;
        result->U_gov = fmax(U, fmax(fmax(result->U_ct_int, result->U_ct_out), c.U_b));
    }
    return c.result;
}

// Short form with one partial factor for section and buckling resistance. The buckling utilisation
// reaches the caller through the result record alone.
int Write_Section_Check_Result(const int32_t *selector, double N, double V_y, double V_z,
                               double T_t, double M_y, double M_z, double T_w, double B,
                               const int32_t *request, const char *name,
                               const Section_Check_Values *values, double gamma_M, double *out[9],
                               int proof_options, int spatial, FILE *section_file,
                               FILE *messages, Section_Check_Result *result) {
    double U_b = 0;
    return Write_Member_Section_Check(selector, N, V_y, V_z, T_t, M_y, M_z, T_w, B, request, name,
                                      values, gamma_M, out, gamma_M, &U_b, proof_options, spatial,
                                      section_file, messages, result);
}

// Normal stresses at the four corners in MN/m2, tension positive. Returns 1 when they were
// computed; otherwise 0, with the outputs zeroed if there are any. Building the section replaces
// the one the engine held before.
int Calc_Section_Corner_Stresses(double N, double M_y, double M_z, const int32_t *request,
                                 const char *name, const Section_Check_Values *values,
                                 double out[4], int spatial, FILE *section_file, FILE *messages) {
    if (!out)
        return 0;
    out[0] = out[1] = out[2] = out[3] = 0;
    if (!request || !values)
        return 0;
    const int kind = request[REQUEST_SHAPE_KIND];
    if (kind != 2 && kind != 5 && kind != 8)
        return 0;
    const int type = request[REQUEST_TYPE];
    // A section given by its values has moduli for top and bottom only, so M_z is left out and the
    // corners are equal in pairs.
    if (type < 0) {
        const double A = values->slot[20], W_o = values->slot[22], W_u = values->slot[23];
        const double s_N = A != 0 ? N * 0.001 / A : 0;
        const double top = W_o != 0 ? s_N - M_y * fabs(1 / W_o) * 0.001 : s_N;
        const double bottom = W_u != 0 ? s_N + M_y * fabs(1 / W_u) * 0.001 : s_N;
        out[0] = out[1] = bottom;
        out[2] = out[3] = top;
        return 1;
    }
    const int mode = Resolve_Section_Build_Mode(type, spatial);
    if (Prepare_Check_Section(request, name, values->slot, mode, section_file, messages) > 0)
        return 0;
    // The engine's values are in cm; in m like the values of a general section, so that the
    // corners come out in MN/m2 for forces in kN and kNm.
    const double *v = DWQB_Values.value;
    const double A = v[DWQB_V_A] * 1e-4;
    const double W[4] = {v[DWQB_V_W1_MAX] * 1e-6, v[DWQB_V_W1_MIN] * 1e-6,
                         v[DWQB_V_W2_MAX] * 1e-6, v[DWQB_V_W2_MIN] * 1e-6};
    // Takes the absolute value, so the signs are set by the sums below alone, and a missing
    // modulus contributes nothing.
    auto inv = [](double x) { return x != 0 ? fabs(1 / x) : 0.0; };
    const double s_N = N * inv(A) * 0.001;
    const double s_y1 = M_y * inv(W[0]), s_y2 = M_y * inv(W[1]);
    const double s_z1 = M_z * inv(W[2]), s_z2 = M_z * inv(W[3]);
    // The first two corners lie on the side that a positive M_y puts in tension, the last two on
    // the compressed side. A positive M_z adds at the second and third corner and subtracts at the
    // first and fourth.
    out[0] = s_N + (s_y2 - s_z1) * 0.001;
    out[1] = s_N + (s_y2 + s_z2) * 0.001;
    out[2] = s_N + (s_z2 - s_y1) * 0.001;
    out[3] = s_N - (s_y1 + s_z1) * 0.001;
    return 1;
}

// Returns the module's shared state to its start values. The stream is only forgotten, not closed;
// pointers a host took from the kept lists are invalid afterwards.
void Reset_Member_Check(void) {
    _Free_Kept();
    _stream = nullptr;
    _symbols = &din_symbols;
}
