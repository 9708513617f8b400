// Input check and design tension resistance of the equivalent T-stub flange
// (EN 1993-1-8 6.2.4, Table 6.2): modes 1 to 3 with and without prying, backing plates,
// the alternative method, the three methods for rows of four bolts, the L-stub, the beam
// flange limit, the flange welds and the utilisation.
#include <cmath>
#include <cstdio>

#include "base/run_mode.h"
#include "component/component_internal.h"
#include "component/tstub.h"
#include "fastener/fastener_prepare.h"
#include "fastener/weld.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

namespace {

// Text for the message box. It has one slot, for the box prefix, and no line end, while the list
// version below takes two slots and closes its line.
const char *const Dimension_Box = "%sFehler in den Abmessungen des T-Stummelflanschs";
const char *const Dimension_Line = "%s%sFehler in den Abmessungen des T-Stummelflanschs\n";

// Brings the input into the one form that the checks and the calculation rely on. It writes into
// the caller's struct, so overwritten values are lost to the caller. Running it a second time
// gives the same result, so both entry points can call it.
void Normalise_Tstub(Tstub *t) {
    t->flange_plate.b = 0.0;
    t->stiffener_plate.b = 0.0;
    if (t->bolts_per_row == 4) {
        // A stiffener plate length above 0.1 mm replaces b_st. A smaller one counts as not given
        // and leaves the caller's b_st in force.
        if (t->stiffener_plate.l > 0.1)
            t->b_st = t->stiffener_plate.l;
        // The four-bolt method decides whether the alternative formulas apply: method 2 has only
        // the standard form, method 1 keeps the caller's choice, and any other value forces the
        // alternative form. The mode 1 branch for method 0 depends on this, because it uses e_w,
        // which is computed only when the alternative switch is on.
        if (t->four_bolt_method == 2)
            t->alternative_method = 0;
        else if (t->four_bolt_method != 1)
            t->alternative_method = 1;
    }
    // The T-stub is calculated with plain bolts in normal holes without countersinking, so
    // whatever the caller stored in these three fields is replaced before the fastener is
    // prepared.
    t->fastener.kind = FASTENER_BOLT;
    t->fastener.hole_type = HOLE_NORMAL;
    t->fastener.countersunk = 0;
    // With given effective lengths the kind follows from the number of bolts alone: four give an
    // end plate, otherwise a column flange. The later branches therefore never see an extension in
    // that case.
    if (t->leff_given)
        t->kind = t->bolts_per_row == 4 ? TSTUB_END_PLATE : TSTUB_COLUMN_FLANGE;
    else if (t->bolts_per_row == 4 && t->kind == TSTUB_COLUMN_FLANGE)
        Copy_Steel_Material(&t->flange_plate.material, &t->stiffener_plate.material);
}

// Reports a general dimension error to the box and the list independently of each other. The
// prefixes are shared state and have to be set before the checks run.
void Dimension_Error(FILE *list, int show_box) {
    if (show_box)
        Show_Box_Message(Dimension_Box, _Tstub_Box_Prefix);
    if (list)
        Write_Oli_Text(list, Dimension_Line, "", _Tstub_List_Prefix);
}

// The checks B1 to B4; 1 when any failed.
int Check_Tstub(Tstub *t, FILE *list, int show_box) {
    // No check here ends the function early. Each one sets the failure mark and goes on, so the
    // user sees all input errors in one pass instead of one per run.
    int failed = Check_Four_Bolt_Row(t, t->kind, t->fastener.d_p, list, show_box) ? 1 : 0;
    int four = t->bolts_per_row == 4;
    int method1 = four && t->four_bolt_method == 1;
    // An extension under method 1 needs a stiffener plate length and a weld thickness a_st of at
    // least 0.1 each.
    if (method1 && t->kind == TSTUB_EXTENSION && (t->stiffener_plate.l < 0.1 || t->a_st < 0.1)) {
        Dimension_Error(list, show_box);
        failed = 1;
    }
    // Method 1 of the flange-side rows divides by m_s = m2.
    if (method1 && t->kind != TSTUB_EXTENSION && t->m2 <= 0.001) {
        Dimension_Error(list, show_box);
        failed = 1;
    }
    // The plate thickness enters the plastic moments squared and the elongation limit as a divisor
    // in the third power, so a value near zero has to be stopped here. An extension also needs its
    // own length.
    int thickness_failed = t->flange_plate.t < 0.001;
    if (thickness_failed || (t->kind == TSTUB_EXTENSION && t->flange_plate.l < 0.001)) {
        Dimension_Error(list, show_box);
        failed = 1;
    }
    if (t->kind == TSTUB_EXTENSION) {
        double d_p = t->fastener.d_p, l_f = t->flange_plate.l;
        // The outer bolts with their edge distances must fit into the flange length, with 0.001 mm
        // allowed for rounding. With e = 30 and d_p = 30 the need is 2*30 + 30 = 90 mm, so l_f =
        // 80 mm fails.
        if (!four && 2.0 * t->e + d_p > l_f + 0.001) {
            double need = 2.0 * t->e + d_p;
            if (show_box)
                Show_Box_Message("%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm",
                                 _Tstub_Box_Prefix, need, l_f);
            if (list)
                Write_Oli_Text(list,
                               "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf "
                               "mm\n",
                               "", _Tstub_List_Prefix, Oli_Multiplication_Dot, need, l_f);
            failed = 1;
        } else if (four && 2.0 * (t->e + t->w2) + d_p > l_f + 0.001) {
            // In a row of four the spacing w2 between inner and outer bolt is added on both sides.
            // With e = 30, w2 = 60 and d_p = 30 the need is 2*(30 + 60) + 30 = 210 mm.
            double need = 2.0 * (t->e + t->w2) + d_p;
            if (show_box)
                Show_Box_Message("%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm",
                                 _Tstub_Box_Prefix, need, l_f);
            if (list)
                Write_Oli_Text(list,
                               "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = "
                               "%.1lf mm\n",
                               "", _Tstub_List_Prefix, Oli_Multiplication_Dot, need, l_f);
            failed = 1;
        }
    }
    if (Prepare_Steel_Plate(&t->flange_plate, list, show_box, 65, _Tstub_List_Prefix))
        failed = 1;
    // The stiffener plate is prepared only for rows of four and only if it has a thickness. A
    // missing plate is no error at this point; the formulas that would use it test for it
    // themselves.
    if (four && t->stiffener_plate.t > 0.1 &&
        Prepare_Steel_Plate(&t->stiffener_plate, list, show_box, 65, _Tstub_List_Prefix))
        failed = 1;
    if (Prepare_Fastener(&t->fastener, list, show_box))
        failed = 1;
    return failed;
}

} // namespace

// Runs the input checks without calculating. A null pointer counts as nothing to check and gives
// 0. The struct is normalised as a side effect, just as in the calculation.
int Check_Tstub_Input(Tstub *t, FILE *list, int show_box, int named) {
    if (!t)
        return 0;
    // Normalising has to come first, because the checks branch on the kind, which may change here.
    Normalise_Tstub(t);
    // Sets the shared prefixes before the first message can be written. They stay set after the
    // return, until the next call that sets them.
    if (named)
        _Set_Tstub_Prefixes("Äquivalenter T-Stummel (Zug)\n", "Äquivalenter T-Stummel (Zug): ");
    else
        _Set_Tstub_Prefixes("", "");
    int failed = Check_Tstub(t, list, show_box);
    // The closing line about the missing resistance is written only without the name prefix. With
    // the prefix each message already says which component it belongs to.
    if (failed && !named && list)
        Write_Oli_Text(list,
                       "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                       "werden %s\n",
                       "", Get_Red_Exclamation_Mark());
    return failed;
}

namespace {

// The two tab stops (kind 2) at the given offsets from the indent in tab units.
void Set_Two_Tabs(double indent_cm, double first, double second) {
    int kinds[2] = {2, 2};
    // The indent is converted from cm to tab units of 0.3 cm, so that the stops move along with
    // the indent. An indent of 0.6 cm with the offsets 15 and 27 gives the stops 17 and 29.
    double positions[2] = {indent_cm / 0.3 + first, indent_cm / 0.3 + second};
    Set_Oli_Tab_Stops(2, kinds, positions, 2);
}

// Utilisation and closing lines (step 17); returns bit 0 of the flags.
int Close_Tstub(Tstub *t, FILE *list, int L) {
    const char *D = Oli_Multiplication_Dot;
    // Without the forces switch there is nothing to compare the resistance with. The function then
    // returns the failure bit as it stands and prints no summary either.
    if (!t->forces_switch)
        return t->result_flags & 1;
    FILE *out = L >= 1 ? list : nullptr;
    // The early exits of the calculation set the failure bit together with U_max = -1. That pair
    // skips the utilisation, since no usable resistance exists, but still lets the summary below
    // be printed.
    if (!(t->result_flags & 1) || t->U_max >= 0.0) {
        double sum = 0.0;
        // The row count is limited to 1 up to TSTUB_MAX_ROWS, so that a wrong count can't drive
        // the loop past the last allowed row.
        int rows = t->n_rows < 1 ? 1 : t->n_rows > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : t->n_rows;
        for (int i = 0; i < rows; ++i)
            sum += t->row_forces[i];
        // The row forces are forces per bolt, so their sum is multiplied by the bolts in a row.
        // Two rows with 50 kN and 30 kN and two bolts each give 2*80 = 160 kN. Any bolt count
        // other than 4 is taken as 2.
        int bolts = t->bolts_per_row == 4 ? 4 : 2;
        double F_Ed = bolts * sum;
        // Without a tension force no utilisation is formed and U_max keeps its value of 0 from the
        // start of the calculation.
        if (F_Ed > 0.001) {
            int c = bolts;
            double R = t->F_T_Rd;
            if (t->kind == TSTUB_EXTENSION && bolts == 2) {
                c = 2;
                // With one bolt in the extension, force and resistance are both halved. The
                // utilisation stays the same; only the printed values and the factor in front of
                // the bolt force change.
                if (t->one_bolt_extension) {
                    c = 1;
                    F_Ed *= 0.5;
                    R *= 0.5;
                }
            }
            if (out) {
                Write_Oli_Text(out, "%s╬HNachweis", "");
                if (c == 1)
                    Write_Oli_Text(out, " für nur eine Schraube im Überstand");
                Write_Oli_Text(out, "\n");
                _Indent_Up(out);
            }
            // The sign is tested before the division: a negative and a zero resistance get
            // different messages, both set the failure bit, and neither reaches the quotient.
            if (t->F_T_Rd < -0.001) {
                if (list)
                    Write_Oli_Text(list, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n", "",
                                   Get_Red_Exclamation_Mark());
                t->result_flags |= 1;
            } else if (t->F_T_Rd < 0.001) {
                if (list)
                    Write_Oli_Text(list, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n",
                                   "", Get_Blue_Exclamation_Mark());
                // No resistance against a design force is no pass.
                t->result_flags |= 1;
            } else {
                double U = F_Ed / R;
                // An excess of less than 0.1 % is treated as rounding and set to exactly 1. A
                // value of 1.0005 therefore passes and is also stored as 1.0, while 1.002 fails.
                if (U > 1.0 && U < 1.001)
                    U = 1.0;
                if (list) {
                    Write_Oli_Text(list, "%sF╬\\T,Ed╬r = ", "");
                    // The detailed list shows how the force is made up. The sum sign appears only
                    // with several rows, since a single row has nothing to add up.
                    if (L >= 1)
                        Write_Oli_Text(list, "%d%s%sF╬\\t,Ed╬r = ", c, D, t->n_rows > 1 ? "▓" : "");
                    Write_Oli_Text(list, "%.1lf kN", F_Ed * 0.001);
                    Write_Oli_Text(list, "  %s  F╬\\T,Rd╬r", Get_Comparison_Sign(F_Ed, R));
                    // For the single bolt the resistance of the whole T-stub is shown divided by
                    // the bolt count, which matches the halved R printed after it.
                    if (L >= 1 && c == 1)
                        Write_Oli_Text(list, "/%d = ", bolts);
                    Write_Oli_Text(list, " = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1", R * 0.001,
                                   U, Get_Comparison_Sign(U, 1.0));
                    Write_Oli_Text(list, "  %s\n", U > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
                }
                // U_max is a maximum and is not simply overwritten; the calculation resets it to 0
                // on entry.
                if (U > t->U_max)
                    t->U_max = U;
                if (U > 1.0)
                    t->result_flags |= 1;
            }
            _Indent_Down(out);
        }
    }
    // The summary is also reached after a failed calculation. It then gets U_max = -1 and the set
    // failure bit.
    if (t->summary_switch && list)
        _Print_Check_Summary(list, L, t->U_max, t->result_flags & 1);
    return t->result_flags & 1;
}

// One plastic-moment line pair (flange or stiffener plate).
void Print_Moments(FILE *list, int full, int ultimate, const char *sub, const char *thick,
                   const char *fsub, double M1, double M2, double l1, double l2, double t, double f,
                   double gamma) {
    // The moments arrive finished in Nmm; this function only prints them, in kNm. The texts sub,
    // thick and fsub choose the symbols, so that the flange and the stiffener plate can share the
    // same lines.
    const char *D = Oli_Multiplication_Dot;
    const char *g = ultimate ? "M2" : "M0";
    // With the ultimate option the symbol of the yield strength is replaced by that of the tensile
    // strength and the stiffener index is kept: "y" becomes "u" and "y,st" becomes "u,st".
    const char *fl = ultimate ? (fsub[0] == 'y' && fsub[1] == ',' ? "u,st" : "u") : fsub;
    // Adds thickness, strength and partial factor in the full working. It is called before the
    // line end is written, so the values continue the moment line. With two lines they follow only
    // the first, as they are the same for both.
    auto appendix = [&]() {
        if (full)
            Write_Oli_Text(list,
                           ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf",
                           thick, t, fl, f, g, gamma);
    };
    // Separate lines for modes 1 and 2 are needed only if the effective lengths differ by at least
    // 0.1 mm. Otherwise the moments are practically equal, and one line with M1 stands for both.
    if (fabs(l1 - l2) >= 0.1) {
        Write_Oli_Text(
            list,
            "%sfür Modus 1:  M╬\\pl,%s1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) "
            "/ └╬\\%s╬r = %.2lf kNm",
            "", sub, D, D, thick, D, fl, g, M1 * 1e-6);
        appendix();
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(
            list,
            "%sfür Modus 2:  M╬\\pl,%s2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) "
            "/ └╬\\%s╬r = %.2lf kNm",
            "", sub, D, D, thick, D, fl, g, M2 * 1e-6);
        Write_Oli_Text(list, "\n");
    } else {
        char name[16];
        snprintf(name, sizeof name, "%s", sub[0] ? "st," : "");
        Write_Oli_Text(
            list,
            "%sfür Modus 1+2:  M╬\\pl,%sRd╬r = (0.25%s▓l╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / "
            "└╬\\%s╬r = %.2lf kNm",
            "", name, D, D, thick, D, fl, g, M1 * 1e-6);
        appendix();
        Write_Oli_Text(list, "\n");
    }
}

} // namespace

// Fills F_T_Rd, l_eff, weight_F, U_max and the flags of the struct and returns the failure bit, or
// 1 for a null pointer. The lengths m, e_min and l_eff have to be determined by the caller
// beforehand. Forces are in N, lengths in mm and moments in Nmm; the list shows kN and kNm.
int Calc_Tstub_Resistance(Tstub *t, FILE *list, int detail, int component_call) {
    if (!t)
        return 1;
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    // Two list pointers replace repeated tests of the detail level. Whenever full is set, out is
    // set as well, so code under full may continue a line begun through out.
    FILE *out = L >= 1 ? list : nullptr;  // the working
    FILE *full = L >= 2 ? list : nullptr; // the full working
    // All results are cleared before the first check, so that values from an earlier call can't
    // survive a failure.
    t->result_flags = 0;
    t->F_T_Rd = t->l_eff = t->weight_F = t->reserved_result = t->U_max = 0.0;

    // Normalised and checked again here, because the calculation doesn't require a preceding call
    // of the input check. Message boxes are held back in refresh mode.
    Normalise_Tstub(t);
    _Set_Tstub_Prefixes("Äquivalenter T-Stummel (Zug)\n", "Äquivalenter T-Stummel (Zug): ");
    int failed = Check_Tstub(t, list, !Refresh_Mode);
    // The partial factors are read through a pointer further down, so a missing set has to end the
    // calculation here.
    if (!failed && !t->partial_factors)
        failed = 1;
    if (failed) {
        // For a calling component only the return value 1 reports the input error; the flags and
        // U_max stay at 0. A direct call marks the failure in the struct and still gets its
        // closing lines.
        if (component_call)
            return 1;
        t->result_flags |= 1;
        t->U_max = -1.0;
        return Close_Tstub(t, list, L);
    }
    const double t_f = t->flange_plate.t;
    // Without a second plate thickness the connected part is taken to be as thick as the flange.
    // With t_f = 20 and no t_c the clamped length is 20 + 20 = 40 mm, plus a backing plate if
    // there is one.
    const double t_c = t->t_c <= 0.1 ? t_f : t->t_c;
    const int four = t->bolts_per_row == 4;
    const double t_bp = !four && t->backing_plates ? t->t_bp : 0.0;
    const int lstub = Is_Tstub_Option_Active(t);
    // Rows of two get -1, so that comparisons with the methods 0, 1 and 2 never match them. In
    // rows of four any value other than 1 or 2 means method 0.
    const int method =
        four ? (t->four_bolt_method == 1 || t->four_bolt_method == 2 ? t->four_bolt_method : 0)
             : -1;
    const int flange_side = t->kind != TSTUB_EXTENSION;
    const double gamma_M0 = t->partial_factors->gamma_M0;
    const double gamma_M2 = t->partial_factors->gamma_M2;
    const double gamma_M7 = t->partial_factors->gamma_M7;
    // The strength and the partial factor have to change together: the yield strength goes with
    // gamma_M0, the tensile strength with gamma_M2.
    const double f_y =
        t->ultimate_option ? t->flange_plate.material.fu : t->flange_plate.material.fy;
    const double f_y_st =
        t->ultimate_option ? t->stiffener_plate.material.fu : t->stiffener_plate.material.fy;
    const double gamma = t->ultimate_option ? gamma_M2 : gamma_M0;
    const double m = t->m_resistance, e_min = t->e_min, l1 = t->l_eff_1, l2 = t->l_eff_2;

    if (out) {
        Write_Oli_Text(out, "%s", "");
        if (L == 1)
            Write_Oli_Text(out, "Grenzzugkraft des T-Stummelflanschs:");
        else
            Write_Oli_Text(out, "╬HGrenzzugkraft des T-Stummelflanschs");
        Write_Oli_Text(out, "\n");
        _Indent_Up(out);
    }
    // Distances of the bolt forces.
    double n = 0.0, n1 = 0.0, n2 = 0.0, m_s = 0.0, n_s = 0.0;
    if (!four || t->kind == TSTUB_EXTENSION) {
        // The lever of the prying force ends at the plate edge at the latest. With m = 40 and
        // e_min = 45 the limit 1.25*40 = 50 is larger, so n = 45 mm.
        n = fmin(e_min, 1.25 * m);
        if (full)
            Write_Oli_Text(full,
                           "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = "
                           "%.1lf mm\n",
                           "", D, n, e_min, m);
    } else if (method == 1) {
        // Method 1 takes n from m alone, without the edge distance, and forms a second pair of
        // distances m_s and n_s towards the flange. The input check has already refused an m2 too
        // small for this.
        n = 1.25 * m;
        if (full)
            Write_Oli_Text(full, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", "", D, n, m);
        if (t->m2 > 0.001) {
            m_s = t->m2;
            n_s = 1.25 * m_s;
            if (full)
                Write_Oli_Text(
                    full, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n",
                    "", D, n_s, m_s);
        }
    } else {
        // The outer bolt of the row gives a second lever. With w2 = 60, e_min = 40 and m = 40, n =
        // min(100, 50) = 50, n1 = 60 and n2 = min(40, 50 + 60) = 40 mm.
        n = fmin(t->w2 + e_min, 1.25 * m);
        n1 = t->w2;
        n2 = fmin(e_min, 1.25 * m + n1);
        if (full) {
            Write_Oli_Text(full, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n", "",
                           m, D, n);
            Write_Oli_Text(full,
                           "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = "
                           "%.1lf mm,  e╬\\min╬r = %.1lf mm\n",
                           "", n1, D, n2, e_min);
        }
    }
    // This guard must stay ahead of the resistance formulas, which divide by m and l1. It takes
    // back the indent opened above, because the function is left here.
    if (l1 < 0.001 || l2 < 0.001 || e_min < 0.001 || m < 0.001) {
        // The calling component reports the missing lengths itself.
        _Indent_Down(out);
        t->result_flags |= 1;
        t->U_max = -1.0;
        return Close_Tstub(t, list, L);
    }
    // Plastic moments.
    double M1 = 0.25 * l1 * t_f * t_f * f_y / gamma;
    double M2 = 0.25 * l2 * t_f * t_f * f_y / gamma;
    if (full) {
        Write_Oli_Text(full, "%saufnehmbare plastische Momente:\n", "");
        _Indent_Up(full);
    }
    if (out)
        Print_Moments(out, L >= 2, t->ultimate_option, "", "f", "y", M1, M2, l1, l2, t_f, f_y,
                      gamma);
    // Both moments stay 0 unless the row lies inside, next to the stiffener, and its moments are
    // wanted. The value 0 is also the switch further down: it selects the formulas without the
    // stiffener plate.
    double Mst1 = 0.0, Mst2 = 0.0;
    const double t_st = t->stiffener_plate.t;
    if (method == 1 && t->inner_row && t->next_to_stiffener && t->stiffener_moments) {
        Mst1 = 0.25 * l1 * t_st * t_st * f_y_st / gamma;
        Mst2 = 0.25 * l2 * t_st * t_st * f_y_st / gamma;
        if (out)
            Print_Moments(out, L >= 2, t->ultimate_option, "st,", "st", "y,st", Mst1, Mst2, l1, l2,
                          t_st, f_y_st, gamma);
    }
    double Mbp = 0.0;
    if (!four && t->kind == TSTUB_COLUMN_FLANGE && t->backing_plates) {
        // The backing plate is calculated with the strength of the flange and the mode 1 length.
        // With t_bp = 10 and otherwise the values of a 20 mm flange with M1 = 4.70 kNm, a quarter
        // results: 1.175 kNm.
        Mbp = 0.25 * l1 * t->t_bp * t->t_bp * f_y / gamma;
        if (out) {
            Write_Oli_Text(
                out,
                "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%s"
                "f╬\\%s╬r) / └╬\\%s╬r = %.2lf kNm",
                "", D, D, D, t->ultimate_option ? "u" : "y", t->ultimate_option ? "M2" : "M0",
                Mbp * 1e-6);
            if (full)
                Write_Oli_Text(full, ",  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf",
                               t->ultimate_option ? "u" : "y", f_y,
                               t->ultimate_option ? "M2" : "M0", gamma);
            Write_Oli_Text(out, "\n");
        }
    }
    if (full) {
        _Indent_Down(full);
        Write_Oli_Text(full, "%sBemessungswert der Zugtragfähigkeit:\n", "");
        _Indent_Up(full);
    }
    // Bolts.
    if (full)
        Write_Oli_Text(full, "%sZugtragfähigkeit einer Schraube:  ", "");
    // Resistance of one bolt. The line begun above is continued by the called function, so nothing
    // may be written in between.
    double F_t =
        Calc_Bolt_Tension_Resistance(&t->fastener, t->ultimate_option, gamma_M2, gamma_M7, out, L);
    const int bolts = four ? 4 : 2;
    // Resistance of the whole bolt group. With F_t = 90 kN, one row of two gives 180 kN and one
    // row of four gives 360 kN.
    double sum_F_t = t->n_rows * bolts * F_t;
    if (out) {
        Write_Oli_Text(out, "\n");
        Write_Oli_Text(out, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN", "",
                       bolts, D, D, sum_F_t * 0.001);
        if (full)
            Write_Oli_Text(full, ",  n╬\\b╬r = %d", t->n_rows);
        Write_Oli_Text(out, "\n");
        _Indent_Down(full);
    } else if (list && L == 0) {
        Write_Oli_Text(list, "\n");
    }
    // Prying.
    double L_b = 0.0, L_b_star = 0.0;
    // The length comparison is made only for rows of two without preloadable bolts. In the other
    // cases both lengths stay 0, which leads to the branch with prying forces.
    if (!four && !t->fastener.preloadable) {
        double grip = t_c + t_f + t_bp;
        L_b = Calc_Bolt_Elongation_Length(&t->fastener, grip, nullptr, 0);
        // Elongation length from which the bolts are soft enough for the flange to lift off. With
        // m = 40, A_s = 245, one row, l1 = 200 and t_f = 20 it is 8.8*64000*245/(200*8000) = 86.2
        // mm.
        L_b_star = 8.8 * m * m * m * t->fastener.A_s * t->n_rows / (l1 * t_f * t_f * t_f);
        if (full) {
            // The second call serves only to print the working and its result is dropped. The
            // value from the silent call above is used.
            Calc_Bolt_Elongation_Length(&t->fastener, grip, full, 2);
            Write_Oli_Text(full,
                           "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / "
                           "(▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm",
                           "", D, D, D, D, L_b_star);
            Write_Oli_Text(full, ",  n╬\\b╬r = %d", t->n_rows);
            Write_Oli_Text(full, "\n");
        }
    }
    double F_T_Rd;
    // Without prying, modes 1 and 2 merge into one formula with half the mode 1 factor. For M1 =
    // 4.70 kNm and m = 40 mm, F12 = 2*4700000/40 = 235 kN. A backing plate adds nothing to the
    // moment here.
    if (!four && !t->fastener.preloadable && L_b >= L_b_star + 0.001) {
        double F12 = 2.0 * M1 / m, F3 = sum_F_t;
        F_T_Rd = fmin(F12, F3);
        // The weld check and the caller need the effective length, so it is stored in both
        // branches. No share of the flange exists without prying, hence the weight 0.
        t->l_eff = l1;
        t->weight_F = 0.0;
        if (out) {
            if (L_b_star > 0.001) {
                Write_Oli_Text(out, "%s", "");
                Write_Oli_Text(out, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  ", L_b,
                               L_b_star);
                Write_Oli_Text(out, "keine Abstützkräfte !\n");
            }
            Write_Oli_Text(out,
                           "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. "
                           "gleichzeitig mit Schraubenversagen\n",
                           "");
            _Indent_Up(full);
            Write_Oli_Text(out, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", "", D,
                           F12 * 0.001);
            _Indent_Down(full);
            Write_Oli_Text(out, "%sModus 3: Schraubenversagen\n", "");
            _Indent_Up(full);
            Write_Oli_Text(out, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n", "", F3 * 0.001);
            _Indent_Down(full);
        }
        // The L-stub has only one of the two flange halves, so half of the T-stub value is taken.
        // The halving follows the minimum, because it applies to the modes alike.
        if (lstub) {
            F_T_Rd *= 0.5;
            if (out)
                Write_Oli_Text(out, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", "");
        }
        // At detail level 0 a calling component prints its own results, so this line is left out
        // for it.
        if (list && (!component_call || L >= 1)) {
            Write_Oli_Text(list, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", "");
            if (L >= 1)
                Write_Oli_Text(list, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)");
            Write_Oli_Text(list, " = %.2lf kN\n", F_T_Rd * 0.001);
        }
    } else {
        if (out) {
            if (L_b > 0.001)
                Write_Oli_Text(out,
                               "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte "
                               "können auftreten !\n",
                               "", L_b, L_b_star);
            else if (full) {
                Write_Oli_Text(
                    full,
                    t->fastener.preloadable
                        ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                        : "%sAbstützkräfte treten immer auf !\n",
                    "");
                Write_Oli_Text(full, "%sBerechnung mit dem %sVerfahren\n", "",
                               t->alternative_method ? "alternativen " : "Standard-");
            }
        }
        // All of these stay 0 where a method has no use for them. With e_w = 0 the alternative
        // mode 1 formula would turn into the standard one.
        double e_w = 0.0, e_prime = 0.0, weight_S = 0.0, share_Fi = 0.0, share_Fa = 0.0;
        double weight_F = 0.0;
        if (method != 1) {
            if (t->alternative_method) {
                // The width over which the bolt force is spread is d_e in rows of four and d_p in
                // rows of two. With d_p = 30 the eccentricity is e_w = 30/4 = 7.5 mm.
                double d_w = four ? t->fastener.d_e : t->fastener.d_p;
                e_w = d_w / 4.0;
                if (full)
                    Write_Oli_Text(full,
                                   four ? "%smaßgebender Durchmesser der Schraube d╬\\w╬r = "
                                          "d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"
                                        : "%smaßgebender Durchmesser der Schraube d╬\\w╬r = "
                                          "d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n",
                                   "", d_w, e_w);
            }
        } else {
            // Distance between the two inner bolts, from the plate width less the edge distances
            // and spacings. With b_p = 300, e = 40 and w2 = 50, w1 = 300 - 2*90 = 120 mm.
            double w1 = t->b_p - 2.0 * (t->e + t->w2);
            if (!flange_side) {
                share_Fa = 1.0;
            } else {
                int weights = t->m2 >= 0.001 && t->w2 >= 0.001 && m >= 0.001;
                // If a distance is missing, both weights stay 0, and with them the mode 1
                // resistance. Since m and m2 have passed their guards by now, that concerns only
                // w2.
                if (weights) {
                    // The bolt force is divided between flange and web by stiffness, which falls
                    // with the cube of the distance. With m2 = m = w2 = 40, the cubes are 64000,
                    // 512000 and 64000, which gives weight_F = 16/25 = 0.64 and weight_S = 9/25 =
                    // 0.36. The two weights add up to 1.
                    double a = t->m2 * t->m2 * t->m2, b = pow(m + t->w2, 3.0), c = m * m * m;
                    double S = 2.0 / a + 1.0 / b + 1.0 / c;
                    weight_F = (2.0 / a) / S;
                    weight_S = (1.0 / b + 1.0 / c) / S;
                }
                int shares = t->b_st >= 0.001 && t->w2 >= 0.001 && w1 >= 0.001;
                if (shares) {
                    // Share of the flange width that belongs to the inner area. With w1 = 120, w2
                    // = 50 and b_st = 200, share_Fi = 170/200 = 0.85 and 0.15 remains for the
                    // outer area.
                    share_Fi = (w1 + t->w2) / t->b_st;
                    share_Fa = 1.0 - share_Fi;
                }
                double indent = Get_Oli_Left_Indent();
                if (full && weights) {
                    Set_Two_Tabs(indent, 22, 31);
                    Write_Oli_Text(full, "%sGewichtungsfaktoren für den ", "");
                    Write_Oli_Text(full,
                                   "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / "
                                   "(1/▓l╬\\i╬r·) = %.3lf\n",
                                   weight_F);
                    Write_Oli_Text(full,
                                   "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / "
                                   "(1/▓l╬\\i╬r·) = %.3lf\n",
                                   weight_S);
                    if (L >= 3)
                        Write_Oli_Text(full,
                                       "╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = "
                                       "m+e = %.1lf mm,  l╬\\4╬r = m = %.1lf mm\n",
                                       t->m2, m + t->w2, m);
                }
                if (full && shares) {
                    Set_Two_Tabs(indent, 22, 35);
                    Write_Oli_Text(full, "%sGewichtungsfaktoren für den ", "");
                    Write_Oli_Text(full,
                                   "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = "
                                   "%.3lf\n",
                                   share_Fi);
                    Write_Oli_Text(full, "╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n",
                                   share_Fa);
                    if (L >= 3)
                        Write_Oli_Text(full,
                                       "╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w "
                                       "= %.1lf mm,  b╬\\st╬r = %.1lf mm\n",
                                       D, w1, t->w2, t->b_st);
                }
            }
            if (t->alternative_method) {
                // Method 1 uses an eccentricity e' of its own in place of e_w, made up of hole and
                // head dimensions. With d = 20, delta_d = 2, d_s = 30 and d_e = 34, e' = 22/4 +
                // 64/8 = 13.5 mm.
                e_prime = (t->fastener.d + t->fastener.delta_d) / 4.0 +
                          (t->fastener.d_s + t->fastener.d_e) / 8.0;
                if (full)
                    Write_Oli_Text(full,
                                   "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf "
                                   "mm\n",
                                   "", e_prime);
            }
        }
        // Mode 1.
        if (list) {
            // In the full working the formulas are indented one step further just below, so the
            // tab stops are set 0.3 cm to the right in advance.
            double indent = Get_Oli_Left_Indent() + (L >= 2 ? 0.3 : 0.0);
            Set_Two_Tabs(indent, 15, 27);
        }
        if (out)
            Write_Oli_Text(out, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", "");
        _Indent_Up(full);
        if (out)
            Write_Oli_Text(out, "%s", "");
        // The denominator starts at 1, so the branches that divide only by m can't trigger the
        // lever test after mode 1. The others store their own value in it.
        double F1 = 0.0, denominator = 1.0;
        if (!four && t->kind == TSTUB_COLUMN_FLANGE && t->backing_plates) {
            if (!t->alternative_method) {
                // The backing plate adds two plastic hinges to the four of the flange. With M1 =
                // 4.70 kNm, Mbp = 1.175 kNm and m = 40 mm, F1 = (18.8 + 2.35)/0.04 = 528.8 kN,
                // against 470 kN without the plate.
                F1 = (4.0 * M1 + 2.0 * Mbp) / m;
                if (out)
                    Write_Oli_Text(
                        out, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n", D,
                        D, F1 * 0.001);
            } else {
                denominator = 2.0 * m * n - e_w * (m + n);
                F1 = ((8.0 * n - 2.0 * e_w) * M1 + 4.0 * n * Mbp) / denominator;
                if (out) {
                    Write_Oli_Text(out,
                                   "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%s"
                                   "M╬\\bp,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN",
                                   D, D, D, D, D, D, D, D, F1 * 0.001);
                    Write_Oli_Text(out, "\n");
                }
            }
        } else if ((!four && !t->alternative_method) || method == 2 ||
                   (method == 1 && !flange_side && !t->alternative_method)) {
            // Standard form with four plastic hinges, shared by three cases: rows of two, method
            // 2, and the extension under method 1. With M1 = 4.70 kNm and m = 40 mm it gives 470
            // kN.
            F1 = 4.0 * M1 / m;
            if (out) {
                Write_Oli_Text(out, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN", D,
                               F1 * 0.001);
                Write_Oli_Text(out, "\n");
            }
        } else if (!four || method == 0) {
            // The alternative form credits the spread of the bolt force and gives more than the
            // standard form. With m = 40, n = 45, e_w = 7.5 and M1 = 4.70 kNm the denominator is
            // 3600 - 637.5 = 2962.5 and F1 = 345*4700000/2962.5 = 547.3 kN.
            denominator = 2.0 * m * n - e_w * (m + n);
            F1 = (8.0 * n - 2.0 * e_w) * M1 / denominator;
            if (out) {
                Write_Oli_Text(out,
                               "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / "
                               "(2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN",
                               D, D, D, D, D, D, F1 * 0.001);
                Write_Oli_Text(out, "\n");
            }
        } else if (!flange_side) {
            // The same relation as the alternative form above, divided through by 2n and with e'
            // in place of e_w. With m = 40, n = 50 and e' = 13.5 the denominator is 40 - 12.15 =
            // 27.85 mm.
            denominator = m - (m + n) * e_prime / (2.0 * n);
            F1 = M1 * (4.0 - e_prime / n) / denominator;
            if (out) {
                Write_Oli_Text(out,
                               "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / "
                               "(2%sn)) = %.2lf kN",
                               D, D, D, F1 * 0.001);
                Write_Oli_Text(out, "\n");
            }
        } else if (!t->alternative_method) {
            // In the flange direction two of the four hinges lie at the stiffener, where the
            // weaker of the two plates yields. If the stiffener plate has at least the moment M1,
            // the result equals that of the line without it.
            double F1F = Mst1 > 0.001 ? (2.0 * M1 + 2.0 * fmin(M1, Mst1)) * weight_F / m_s
                                      : 4.0 * M1 * weight_F / m_s;
            // The web direction takes the remaining weight. With weights of 0.64 and 0.36, M1 =
            // 4.70 kNm and m_s = m = 40 mm, the parts are 300.8 and 169.2 kN, together 470 kN.
            double F1S = 4.0 * M1 * weight_S / m;
            F1 = F1F + F1S;
            if (out) {
                if (full)
                    Write_Oli_Text(full, "in Flanschrichtung ╬t");
                if (Mst1 > 0.001)
                    Write_Oli_Text(out,
                                   "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,"
                                   "M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r = %.2lf kN",
                                   D, D, D, F1F * 0.001);
                else
                    Write_Oli_Text(out,
                                   "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf "
                                   "kN",
                                   D, D, F1F * 0.001);
                Write_Oli_Text(out, "\n");
                Write_Oli_Text(out, "%s", "");
                if (full)
                    Write_Oli_Text(full, "in Stegrichtung ╬t");
                Write_Oli_Text(out, "F╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN",
                               D, D, F1S * 0.001);
                Write_Oli_Text(out, "\n");
                Write_Oli_Text(out, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n",
                               "", F1 * 0.001);
            }
        } else {
            double den_F = m_s - (m_s + n_s) * e_prime / (2.0 * n_s);
            denominator = m - (m + n) * e_prime / (2.0 * n);
            // The smaller of the two denominators is kept for the lever test, so a failing lever
            // in one direction is enough to fail the whole T-stub, even if the sum looks usable.
            if (den_F < denominator)
                denominator = den_F;
            double F1F = M1 * weight_F * (4.0 - e_prime / n_s) / den_F;
            double F1S = M1 * weight_S * (4.0 - e_prime / n) / (m - (m + n) * e_prime / (2.0 * n));
            F1 = F1F + F1S;
            if (out) {
                if (full)
                    Write_Oli_Text(full, "in Flanschrichtung ╬t");
                Write_Oli_Text(out,
                               "F╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / "
                               "(m╬\\s╬r - ((m╬\\s╬r+n╬\\s╬r)%se') / (2%sn╬\\s╬r)) = %.2lf kN",
                               D, D, D, D, F1F * 0.001);
                Write_Oli_Text(out, "\n%s", "");
                if (full)
                    Write_Oli_Text(full, "in Stegrichtung ╬t");
                Write_Oli_Text(out,
                               "F╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - "
                               "((m+n)%se') / 2%sn) = %.2lf kN",
                               D, D, D, D, F1S * 0.001);
                Write_Oli_Text(out, "\n");
                Write_Oli_Text(out, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n",
                               "", F1 * 0.001);
            }
        }
        // A mode-1 lever without length makes no resistance: the T-stub fails.
        int mode1_failed = denominator <= 0.001;
        // Mode 2.
        if (full) {
            _Indent_Down(full);
            Write_Oli_Text(full,
                           "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des "
                           "T-Stummelflanschs\n",
                           "");
            _Indent_Up(full);
        } else if (out) {
            Write_Oli_Text(out,
                           "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des "
                           "T-Stummelflanschs\n",
                           "");
        }
        if (out)
            Write_Oli_Text(out, "%s", "");
        double F2;
        if (!four || !flange_side) {
            // Equilibrium with two hinges at the web and the bolts at their limit. With M2 = 4.70
            // kNm, n = 45, m = 40 and bolts of 180 kN in total, F2 = (9.4 + 8.1)/0.085 = 205.9 kN.
            // The extension uses this form for rows of four as well.
            F2 = (2.0 * M2 + n * sum_F_t) / (m + n);
            if (out) {
                Write_Oli_Text(out,
                               "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf "
                               "kN",
                               D, D, F2 * 0.001);
                Write_Oli_Text(out, "\n");
            }
        } else if (method == 2) {
            // The outer bolts are not fully used, which the bracket covers through n1. With n1 =
            // 60 and n2 = 40 it is 3.6 - 0.96 = 2.64. For M2 = 4.70 kNm, m = 40 and 360 kN of
            // bolts, F2 = (9.4 + 23.76)/0.14 = 236.9 kN.
            F2 = (2.0 * M2 + (n1 + n2) * 0.25 * sum_F_t * (3.6 - 1.6 * n1 / (n1 + n2))) /
                 (m + n1 + n2);
            if (out) {
                Write_Oli_Text(out,
                               "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s"
                               "▓F╬\\t,Rd╬r%s(3.6 - 1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / "
                               "(m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN",
                               D, D, D, D, D, F2 * 0.001);
                Write_Oli_Text(out, "\n");
            }
        } else if (method == 0) {
            // Two patterns compete in method 0. The one with prying uses all bolts and M2, the one
            // without uses only the inner half and M1. With n1 = 60, n2 = 40, m = 40, moments of
            // 4.70 kNm and 360 kN of bolts they give 216.3 and 202.0 kN, so the second governs.
            double F2p =
                (2.0 * M2 + 0.5 * sum_F_t * (n1 * n1 + 2.0 * n2 * n2 + 2.0 * n1 * n2) / (n1 + n2)) /
                (m + n1 + n2);
            double F2np = (2.0 * M1 + 0.5 * sum_F_t * n1) / (m + n1);
            F2 = fmin(F2p, F2np);
            if (out) {
                Write_Oli_Text(
                    out,
                    "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%s"
                    "(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / "
                    "(m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                    "", D, D, D, D, D, D, F2p * 0.001);
                Write_Oli_Text(
                    out,
                    "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / "
                    "(m+n╬\\1╬r) = %.2lf kN\n",
                    "", D, D, D, F2np * 0.001);
                Write_Oli_Text(out,
                               "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n",
                               "", F2 * 0.001);
            }
        } else {
            // M2 is split between the two directions without being counted twice:
            // weight_F*(share_Fi + share_Fa) + weight_S = 1. With 0.64, 0.36, 0.85 and 0.15, the
            // web part gets 0.904 and the flange part 0.096. Each direction has two bolts, hence
            // 2*F_t in place of the group sum.
            double F2S = (2.0 * M2 * (share_Fi * weight_F + weight_S) + 2.0 * n * F_t) / (m + n);
            F2 = F2S;
            if (m_s > 0.001 && n_s > 0.001) {
                // Next to the stiffener the weaker plate limits the moment, but only in the flange
                // part. The web part keeps M2 of the flange plate.
                double Mp = Mst2 > 0.001 ? fmin(M2, Mst2) : M2;
                double F2F = (2.0 * Mp * share_Fa * weight_F + 2.0 * n_s * F_t) / (m_s + n_s);
                F2 = F2F + F2S;
                if (out) {
                    if (full)
                        Write_Oli_Text(full, "in Flanschrichtung ╬t");
                    if (Mst2 > 0.001)
                        Write_Oli_Text(out,
                                       "F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s"
                                       "╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / "
                                       "(m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                                       D, D, D, D, D, F2F * 0.001);
                    else
                        Write_Oli_Text(out,
                                       "F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + "
                                       "2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                                       D, D, D, D, D, F2F * 0.001);
                    Write_Oli_Text(out, "\n%s", "");
                }
            }
            if (out) {
                if (full)
                    Write_Oli_Text(full, "in Stegrichtung ╬t");
                Write_Oli_Text(out,
                               "F╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + "
                               "2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN",
                               D, D, D, D, D, F2S * 0.001);
                Write_Oli_Text(out, "\n");
                Write_Oli_Text(out, "%s", "");
                Write_Oli_Text(out, "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n",
                               F2 * 0.001);
            }
        }
        _Indent_Down(full);
        // Mode 3 and the additional condition of rows of four.
        double F3 = sum_F_t, F4 = 0.0;
        // Bolts in a row of four at the flange don't share the force evenly, so methods 0 and 2
        // count only 90 % of their sum, for instance 324 of 360 kN. Method 1 and the extension
        // keep the full sum.
        int reduced = four && method != 1 && flange_side;
        if (reduced)
            F3 = 0.9 * sum_F_t;
        // The additional condition exists only in method 2; elsewhere F4 stays 0 and is skipped by
        // the tests below. With M1 = 4.70 kNm, m = 40 and n1 = 60, F4 = 16920000/(72 + 48) = 141
        // kN.
        if (method == 2)
            F4 = flange_side ? 3.6 * M1 / (1.8 * m + 0.8 * n1) : 2.0 * M1 / m;
        if (out) {
            Write_Oli_Text(out, "%sModus 3: Schraubenversagen\n", "");
            _Indent_Up(full);
            char factor[32];
            // With the empty format the passed sign is simply not used, which C permits for
            // surplus arguments.
            snprintf(factor, sizeof factor, reduced ? "0.9%s" : "", D);
            Write_Oli_Text(out, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN", "", factor,
                           F3 * 0.001);
            if (F4 > 0.001) {
                if (!flange_side)
                    Write_Oli_Text(out, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", D,
                                   F4 * 0.001);
                else
                    Write_Oli_Text(out,
                                   ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + "
                                   "0.8%sn╬\\1╬r) = %.2lf kN",
                                   D, D, D, F4 * 0.001);
            }
            Write_Oli_Text(out, "\n");
            _Indent_Down(full);
        }
        F_T_Rd = fmin(F1, F2);
        // Has to be stored before the beam flange limit and the weld check, since both read the
        // length from the struct.
        t->l_eff = l1;
        t->weight_F = weight_F;
        // F4 is looked at only once mode 3 is below modes 1 and 2; it can then lower the result
        // further.
        if (F3 < F_T_Rd) {
            F_T_Rd = F3;
            if (F4 > 0.001) {
                F_T_Rd = fmin(F3, F4);
                if (out)
                    Write_Oli_Text(out,
                                   "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  "
                                   "F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = %.2lf kN\n",
                                   "", F_T_Rd * 0.001);
            }
        }
        if (lstub) {
            F_T_Rd *= 0.5;
            if (out)
                Write_Oli_Text(out, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", "");
        }
        // A lever used up by the eccentricity gives a negative or boundless quotient in mode 1, so
        // the result is replaced by 0 before it can be printed or compared. With m = 10, n = 12.5
        // and e' = 13.5 the denominator is 10 - 12.15 = -2.15. Beam flange and welds are then
        // skipped.
        if (mode1_failed) {
            F_T_Rd = 0.0;
            t->F_T_Rd = 0.0;
            _Indent_Down(out);
            t->result_flags |= 1;
            t->U_max = -1.0;
            return Close_Tstub(t, list, L);
        }
        if (list && (!component_call || L >= 1)) {
            Write_Oli_Text(list, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", "");
            if (L >= 1)
                Write_Oli_Text(list, " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)");
            Write_Oli_Text(list, " = %.2lf kN\n", F_T_Rd * 0.001);
        }
        // The tension limit of the beam flange (rows of four, method 1).
        if (method == 1) {
            // Cross-section of the beam flange, whose width is stored as the plate length. For the
            // L-stub it is halved like the resistance, so that both sides of the comparison refer
            // to the same half.
            double A_F = t->stiffener_plate.l * t_st;
            if (lstub)
                A_F *= 0.5;
            // A negative limit means that none was determined. Flange-side rows that are not
            // inside and next to the stiffener keep it and pass without this comparison.
            double limit = -1.0, A_S = 0.0;
            if (A_F <= 0.001) {
                if (out)
                    Write_Oli_Text(out,
                                   "%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des "
                                   "Trägerflanschs und -stegs auf Zug kann nicht durchgeführt "
                                   "werden!\n",
                                   "");
            } else if (!flange_side) {
                limit = A_F * f_y_st / gamma_M0;
            } else if (t->inner_row && t->next_to_stiffener) {
                // The web strip beside the row also carries tension, on the part of the effective
                // length that the web weight assigns to it. With l_eff = 200, weight_S = 0.36 and
                // t_w = 10, A_S = 720 mm². Together with a flange of 3000 mm² and 235 N/mm² the
                // limit is 3720*235 = 874.2 kN.
                A_S = t->l_eff * weight_S * t->t_w;
                if (lstub)
                    A_S *= 0.5;
                if (A_S <= 0.001) {
                    if (out)
                        Write_Oli_Text(out,
                                       "%sA╬\\S╬r = 0: Die Kontrolle der Tragfähigkeit des "
                                       "Trägerflanschs und -stegs auf Zug kann nicht "
                                       "durchgeführt werden!\n",
                                       "");
                } else {
                    limit = (A_F + A_S) * f_y_st / gamma_M0;
                }
            }
            if (limit >= 0.0) {
                // The resistance before the limit is kept for the list, which would otherwise
                // compare the limit with itself.
                double before = F_T_Rd;
                if (limit < F_T_Rd)
                    F_T_Rd = limit;
                if (out) {
                    if (!flange_side)
                        Write_Oli_Text(out,
                                       "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = "
                                       "(A╬\\F╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kN",
                                       "", D, limit * 0.001);
                    else
                        Write_Oli_Text(out,
                                       "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = "
                                       "(A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN",
                                       "", D, limit * 0.001);
                    Write_Oli_Text(out, " %s F╬\\T,Rd╬r", Get_Comparison_Sign(limit, before));
                    if (before <= limit)
                        Write_Oli_Text(out, "  %s", Get_Ok_Mark());
                    else
                        Write_Oli_Text(out, "  ê  F╬\\T,Rd╬r = %.1lf kN", limit * 0.001);
                    Write_Oli_Text(out, "\n");
                    const char *half = lstub ? "/2" : "";
                    if (full && !flange_side) {
                        Write_Oli_Text(full, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²",
                                       "", D, half, A_F);
                        Write_Oli_Text(
                            full,
                            ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = "
                            "%.1lf N/mm²",
                            t->stiffener_plate.l, t_st, f_y_st);
                        Write_Oli_Text(full, "\n");
                    } else if (full) {
                        Write_Oli_Text(full,
                                       "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  "
                                       "A╬\\S╬r = l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²",
                                       "", D, half, A_F, D, D, half, A_S);
                        Write_Oli_Text(full, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n", D,
                                       t->l_eff, D, weight_S, t->l_eff * weight_S);
                        Write_Oli_Text(full,
                                       "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  "
                                       "f╬\\y,st╬r = %.1lf N/mm²,  t╬\\w╬r = %.1lf mm",
                                       "", t->stiffener_plate.l, t_st, f_y_st, t->t_w);
                        Write_Oli_Text(full, "\n");
                    }
                }
            }
        }
    }
    // The welds of the flange.
    if (!t->welds_ignored && t->a_st > 0.1) {
        double F_w;
        FILE *weld_list = L >= 1 ? list : nullptr;
        // Weld method 1 multiplies a shear strength by two weld lines, the other method a
        // resultant strength by the root of 2. With a_st = 5 and l_eff = 200, strengths of 200 and
        // 360 N/mm² give 400 and 509.1 kN.
        if (t->weld_method == 1) {
            double f = Calc_Weld_Shear_Strength_fvwd(&t->flange_plate, &t->stiffener_plate,
                                                     gamma_M2, weld_list, L);
            F_w = 2.0 * f * t->a_st * t->l_eff;
        } else {
            double f = Calc_Weld_Strength_f1wd(&t->flange_plate, &t->stiffener_plate, gamma_M2,
                                               weld_list, L);
            F_w = sqrt(2.0) * f * t->a_st * t->l_eff;
        }
        if (list && (!component_call || L >= 1)) {
            Write_Oli_Text(list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", "");
            if (L >= 1) {
                if (t->weld_method == 1)
                    Write_Oli_Text(list, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r", D, D, D);
                else
                    Write_Oli_Text(list, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r", D, D, D);
            }
            Write_Oli_Text(list, " = %.2lf kN", F_w * 0.001);
            // The small margin of 0.01 N affects only the wording, so that equal values aren't
            // listed as governed by the weld. The minimum below is taken without it.
            if (F_T_Rd - 0.01 <= F_w) {
                Write_Oli_Text(list, "  (‗ %.2lf kN, nicht maßgebend)\n", F_T_Rd * 0.001);
            } else {
                if (full)
                    Write_Oli_Text(full, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", t->a_st,
                                   t->l_eff);
                Write_Oli_Text(list,
                               "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = "
                               "F╬\\T,w,Rd╬r = %.2lf kN\n",
                               "", F_w * 0.001);
            }
        }
        if (F_w < F_T_Rd)
            F_T_Rd = F_w;
    }
    // Closes the indent opened with the heading. The early exits above do the same, so each way
    // out leaves the list at its former indent.
    _Indent_Down(out);
    // The resistance has to be in the struct before the closing part runs, because the utilisation
    // reads it from there.
    t->F_T_Rd = F_T_Rd;
    return Close_Tstub(t, list, L);
}
