// The T-stub in compression on concrete and the prints of the T-stub family.
#include "component/tstub_compression.h"

#include <cmath>

#include "base/run_mode.h"
#include "component/component_internal.h"
#include "material/material_print.h"
#include "material/nad_en1992.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Calculates the force that a steel flange or base plate can pass into concrete, by replacing the
// plate with a smaller rigid area under uniform pressure. The concrete strength gives the bearing
// pressure, this limits how far the plate spreads the load beyond the web, and the limited spreads
// give the effective area. A c_2 below 0.1 mm selects the base plate case, and the input check,
// the calculation and the print each make this distinction. The record must be linked to an owner
// with partial factors before the calculation. The remaining functions print the input of the
// tension T-stub.
void Init_Tstub_Compression(Tstub_Compression *c) {
    if (!c)
        return;
    Init_Steel_Plate(&c->plate);
    c->beta_j = 2.0 / 3.0;
    c->A_ratio = 1.0;
    c->f_ck = 20.0;
    c->c_1 = c->c_2 = c->t_s = c->b_s = c->F_C_Ed = 0.0;
    c->owner_grade = c->check_flag = c->summary_flag = 0;
    c->owner = nullptr;
    c->l_eff = c->b_eff = 0.0;
    c->status = 0;
    c->F_C_Rd = c->c_max = c->U_max = 0.0;
}

// dst is reset first, so it must not be the same record as src. Results and the link to the owner
// are not copied; Link_Tstub_Compression_Subrecord has to set the link again.
void Copy_Tstub_Compression(const Tstub_Compression *src, Tstub_Compression *dst) {
    if (!dst)
        return;
    Init_Tstub_Compression(dst);
    if (!src)
        return;
    Copy_Steel_Plate(&src->plate, &dst->plate);
    dst->beta_j = src->beta_j;
    dst->A_ratio = src->A_ratio;
    dst->f_ck = src->f_ck;
    dst->c_1 = src->c_1;
    dst->c_2 = src->c_2;
    dst->t_s = src->t_s;
    dst->b_s = src->b_s;
    dst->F_C_Ed = src->F_C_Ed;
}

// The order of the numbers is the one Read_Tstub_Compression expects; b_s comes last because it
// was added in version 1.
int Write_Tstub_Compression(FILE *file, const Tstub_Compression *c) {
    if (!file || !c)
        return 1;
    if (fprintf(file, " %d\n", TSTUB_COMPRESSION_VERSION) < 0 || Write_Steel_Plate(file, &c->plate))
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", c->beta_j, c->A_ratio, c->f_ck,
                c->F_C_Ed, c->c_1, c->c_2, c->t_s, c->b_s) < 0)
        return 1;
    return 0;
}

// On failure the record may already be partly overwritten. Version 0 is a complete record here,
// unlike in Read_Tstub, where it means that nothing follows.
int Read_Tstub_Compression(FILE *file, Tstub_Compression *c) {
    if (!file || !c)
        return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1 ||
        !Check_File_Version(version, TSTUB_COMPRESSION_VERSION, 0))
        return 1;
    if (Read_Steel_Plate(file, &c->plate))
        return 1;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &c->beta_j, &c->A_ratio, &c->f_ck, &c->F_C_Ed,
               &c->c_1, &c->c_2, &c->t_s) != 7)
        return 1;
    if (version >= 1) {
        if (fscanf(file, "%lf", &c->b_s) != 1)
            return 1;
    } else {
        // Version 0 has no b_s: the web plate is taken as wide as the flange, and the length is
        // rebuilt from its parts. With t_s = 10 and c_1 = c_2 = 30 mm the length becomes 70 mm.
        c->b_s = c->plate.b;
        c->plate.l = c->t_s + c->c_1 + c->c_2;
    }
    return 0;
}

// The owner is kept as a pointer and must stay valid until the calculation is done. Setting
// summary_flag makes the calculation end with the summary print.
void Link_Tstub_Compression_Subrecord(Tstub_Compression *c, const Partial_Factors *owner,
                                      int owner_grade, int check_flag) {
    if (!c)
        return;
    c->summary_flag = 1;
    c->owner = owner;
    c->owner_grade = owner_grade;
    c->check_flag = check_flag;
    // For the flange case these are provisional dimensions with the full spreads; the calculation
    // replaces them with values limited to c_max. For a base plate they stay zero until then.
    if (c->c_2 > 0.1) {
        c->l_eff = c->plate.b;
        c->b_eff = c->c_2 + c->c_1 + c->t_s;
    } else {
        c->l_eff = c->b_eff = 0.0;
    }
}

namespace {

void Input_Error_Line(FILE *list) {
    if (list)
        Write_Oli_Text(list,
                       "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                       "werden %s\n",
                       "", Get_Red_Exclamation_Mark());
}

} // namespace

// Returns 1 for faulty input and 0 otherwise, also for a null record. Faults are mostly collected
// instead of stopping at the first one, so the list can show several at once. Message boxes appear
// only with show_box set.
int Check_Tstub_Compression_Input(Tstub_Compression *c, FILE *list, int show_box, int labelled) {
    if (!c)
        return 0;
    const char *label = labelled ? "Äquivalenter T-Stummel (Druck): " : "";
    int failed = 0;
    int base_plate = c->c_2 < 0.1;
    int geometry;
    // A base plate needs the width b_s of the column plate, while c_2 is derived later from the
    // plate length. The flange needs both spreads given instead. Each of the required dimensions
    // must be at least 1 mm.
    if (base_plate) {
        failed |= Prepare_Steel_Plate(&c->plate, list, show_box, 113, label) ? 1 : 0;
        geometry = c->c_1 < 1.0 || c->t_s < 1.0 || c->b_s < 1.0;
    } else {
        failed |= Prepare_Steel_Plate(&c->plate, list, show_box, 97, label) ? 1 : 0;
        geometry = c->c_1 < 1.0 || c->c_2 < 1.0 || c->t_s < 1.0;
    }
    if (geometry) {
        if (list)
            Write_Oli_Text(list, "%sFehler in den Geometriedaten\n", "");
        if (show_box)
            Show_Box_Message("Fehler in den Geometriedaten");
        failed = 1;
    }
    // A column plate wider than the base plate would make the projection c_3 = 0.5·(b_p - b_s)
    // negative.
    if (base_plate && c->b_s > c->plate.b + 0.001) {
        if (list)
            Write_Oli_Text(list, "%sBreite des Stützenblechs > Breite der Fußplatte\n", "");
        failed = 1;
    }
    if (c->f_ck < 5.0) {
        if (list)
            Write_Oli_Text(list, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n", "");
        // Without message boxes the function ends here, so it prints the closing error line
        // itself; the other way reaches the same line at the end.
        if (!show_box) {
            Input_Error_Line(list);
            return 1;
        }
        Show_Box_Message("Betonfestigkeit fck < 5 N/mm²");
        failed = 1;
    }
    if (failed)
        Input_Error_Line(list);
    return failed;
}

namespace {

// A spread limited to c_max, with its line.
double Limit_Spread(FILE *list, const char *format_head, const char *formula, double c,
                    double c_max, const char *name) {
    // format_head must take three arguments in this order: the indent string, the formula text and
    // the value c. The line shows the comparison and, if c is too large, the value used instead.
    if (list) {
        Write_Oli_Text(list, format_head, "", formula, c);
        Write_Oli_Text(list, "  %s  c╬\\max╬r", Get_Comparison_Sign(c, c_max));
        if (c <= c_max + 0.001)
            Write_Oli_Text(list, "  %s", Get_Ok_Mark());
        else
            Write_Oli_Text(list, "  ê  c╬\\%s╬r = %.1lf mm", name, c_max);
        Write_Oli_Text(list, "\n");
    }
    // The result is never above c_max: with c_max = 48.5 mm, a spread of 100 mm becomes 48.5 and
    // one of 30 mm stays 30.
    return c > c_max ? c_max : c;
}

} // namespace

// Returns 1 if the input is faulty, the resistance cannot be used or the utilisation is too high,
// and 0 otherwise. Bit value 2 of status carries the same information. The results are cleared
// first, so a failed run does not leave those of an earlier one.
int Calc_Tstub_Compression_Resistance(Tstub_Compression *c, FILE *list, int detail) {
    if (!c)
        return 1;
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    FILE *out = L >= 1 ? list : nullptr;
    FILE *full = L >= 2 ? list : nullptr;
    c->status = 0;
    c->F_C_Rd = c->c_max = c->U_max = 0.0;
    // Message boxes are suppressed in refresh mode; the lines in the list are written either way.
    int failed = Check_Tstub_Compression_Input(c, list, !Refresh_Mode, 1);
    // c_max divides by gamma_M0, so a missing owner or a factor close to zero counts as an input
    // failure.
    if (!failed && (!c->owner || c->owner->gamma_M0 < 0.001))
        failed = 1;
    if (failed) {
        c->status |= 2;
        // A negative utilisation marks that none was calculated, as distinct from 0.0 for a run
        // without a check.
        c->U_max = -1.0;
    } else {
        int base_plate = c->c_2 < 0.1;
        if (out) {
            Write_Oli_Text(out, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n", "");
            _Indent_Up(out);
        }
        const EC2_Parameters *ec2 = Get_EC2_Parameters();
        // Without a national parameter set, or with an unusable gamma_c, 1.0 and 1.5 apply. f_ck =
        // 20 N/mm² then gives f_cd = 13.33 N/mm².
        double alpha_cc = ec2 ? ec2->alpha_cc : 1.0;
        double gamma_c = ec2 && ec2->gamma_c[0] > 0.001 ? ec2->gamma_c[0] : 1.5;
        double f_cd = alpha_cc * c->f_ck / gamma_c;
        if (full) {
            Write_Oli_Text(full,
                           "%sBemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = "
                           "║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r = %.2lf N/mm²",
                           "", D, f_cd);
            Write_Oli_Text(full, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf", alpha_cc, gamma_c);
            Write_Oli_Text(full, "\n");
        }
        // The gain from load spreading in the concrete is limited to 3, which is reached at an
        // area ratio of 9. A negative ratio counts as 0, so no root of a negative number is taken.
        // A ratio of 2.25 gives k = 1.5, and with beta_j = 2/3 and f_cd = 13.33 the pressure f_jd
        // is 13.33 N/mm².
        double k = c->A_ratio > 9.0 ? 3.0 : sqrt(c->A_ratio > 0.0 ? c->A_ratio : 0.0);
        double f_jd = c->beta_j * f_cd * k;
        if (out) {
            Write_Oli_Text(out,
                           "%sBemessungswert der Grenzpressung des Betons f╬\\jd╬r = "
                           "╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN/cm²",
                           "", D, D, f_jd / 10.0);
            if (L == 1)
                Write_Oli_Text(out, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf", k);
            else if (c->A_ratio <= 9.0)
                Write_Oli_Text(out, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3", k);
            else {
                double raw = sqrt(c->A_ratio);
                Write_Oli_Text(out, "\n");
                Write_Oli_Text(out,
                               "%s  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf %s 3  ê  "
                               "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.0lf",
                               "", raw, Get_Comparison_Sign(raw, 3.0), k);
            }
            Write_Oli_Text(out, "\n");
        }
        double gamma_M0 = c->owner->gamma_M0;
        double t = c->plate.t, f_y = c->plate.material.fy;
        // The plate projects like a cantilever under f_jd, and c_max is the projection at which
        // the bending moment f_jd·c²/2 reaches the elastic resistance t²·f_y/(6·gamma_M0). For t =
        // 20 mm, f_y = 235, f_jd = 13.33 N/mm² and gamma_M0 = 1.0 this gives 20·sqrt(5.875) = 48.5
        // mm. Zero pressure gives 0 instead of a division by zero.
        c->c_max = f_jd > 0.0 ? t * sqrt(f_y / (3.0 * f_jd * gamma_M0)) : 0.0;
        if (out) {
            Write_Oli_Text(out,
                           "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s"
                           "└╬\\M0╬r)╬/1/2╬r = %.1lf mm",
                           "", base_plate ? "p" : "f", D, D, D, c->c_max);
            if (full)
                Write_Oli_Text(full, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
            Write_Oli_Text(out, "\n");
        }
        // The given c_1 is kept because the opposite projection of a base plate follows from the
        // real dimensions. With l = 300, t_s = 10 and c_1 = 100 mm, c_2 is 190 mm before its own
        // limit applies; the limited c_1 of 48.5 mm would wrongly make it 241.5 mm.
        double c_1_given = c->c_1;
        double c_1 = Limit_Spread(out, "%sc╬\\1╬r%s = %.1lf mm", "", c_1_given, c->c_max, "1");
        double c_2 = base_plate ? c->plate.l - c->t_s - c_1_given : c->c_2;
        c_2 = Limit_Spread(out, "%sc╬\\2╬r%s = %.1lf mm",
                           base_plate ? " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r" : "", c_2, c->c_max, "2");
        double c_3 = 0.5 * (c->plate.b - c->b_s);
        char l_formula[64] = "";
        if (base_plate) {
            // A projection of 0.1 mm or less is neither printed nor cut, but it counts: the
            // length is then the plate's breadth.
            if (c_3 > 0.1) {
                char head[96];
                // Builds a format string for Limit_Spread: each doubled percent sign leaves one
                // behind, so the indent, the formula and the value are filled in later, while the
                // multiplication dot is inserted now.
                snprintf(head, sizeof head,
                         "%%sc╬\\3╬r = 0.5 %s (b╬\\p╬r - b╬\\s╬r)%%s = %%.1lf mm", D);
                c_3 = Limit_Spread(out, head, "", c_3, c->c_max, "3");
            }
            // The plate projects on both sides of the column plate. With b_p = 300 and b_s = 200
            // mm, c_3 is 50 mm, cut to 48.5 mm, and l_eff = 297 mm.
            c->l_eff = c->b_s + 2.0 * c_3;
            snprintf(l_formula, sizeof l_formula, " = b╬\\s╬r+2%sc╬\\3╬r", D);
        } else {
            c->l_eff = c->plate.b;
        }
        // Both spreads are limited by now. With the values above b_eff = 48.5 + 10 + 48.5 = 107
        // mm, and the resistance 13.33·107·297 is about 424 kN.
        c->b_eff = c_1 + c->t_s + c_2;
        if (full)
            Write_Oli_Text(full,
                           "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  "
                           "b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n",
                           "", l_formula, c->l_eff, c->b_eff);
        else if (out)
            Write_Oli_Text(out,
                           "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  "
                           "b╬\\eff╬r = %.1lf mm\n",
                           "", c->l_eff, c->b_eff);
        c->F_C_Rd = f_jd * c->b_eff * c->l_eff;
        if (full) {
            // This load is printed for information and leaves out beta_j; the check below uses
            // F_C_Rd.
            double A_c0 = c->l_eff * c->b_eff;
            Write_Oli_Text(
                full,
                "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s"
                "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN",
                "", D, D, A_c0 * f_cd * k * 0.001);
            Write_Oli_Text(full, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²", D,
                           A_c0 * 0.01);
            Write_Oli_Text(full, "\n");
        }
        if (list && c->F_C_Rd > -0.001) {
            Write_Oli_Text(list, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\C,Rd╬r", "");
            if (L >= 1)
                Write_Oli_Text(list, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r", D, D);
            Write_Oli_Text(list, " = %.2lf kN\n", c->F_C_Rd * 0.001);
        }
        // Matches the indent made after the input check, so it belongs inside this branch.
        _Indent_Down(out);
        if (c->F_C_Rd < -0.001)
            c->status |= 2;
    }
    // The check follows an input failure too, on the cleared F_C,Rd: with a design force the
    // list says that it is not made.
    if (c->check_flag && c->F_C_Ed > 0.001) {
        if (full) {
            Write_Oli_Text(full, "%s╬HNachweis\n", "");
            _Indent_Up(full);
        }
        // A negative resistance is reported as an error, and one of about zero as a check not
        // made. Both set the failure bit, so a design force is never accepted without a usable
        // resistance.
        if (c->F_C_Rd < -0.001) {
            if (list)
                Write_Oli_Text(list, "%s╬HFehler╬r: F╬\\C,Rd╬r < 0 %s\n", "",
                               Get_Red_Exclamation_Mark());
            c->status |= 2;
        } else if (c->F_C_Rd < 0.001) {
            if (list)
                Write_Oli_Text(list, "%sF╬\\C,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", "",
                               Get_Blue_Exclamation_Mark());
            c->status |= 2;
        } else {
            double U = c->F_C_Ed / c->F_C_Rd;
            // An excess of up to 0.1 % is taken as rounding and set to exactly 1.0, so the printed
            // value agrees with the mark beside it.
            if (U > 1.0 && U <= 1.001)
                U = 1.0;
            if (list) {
                Write_Oli_Text(list,
                               "%sF╬\\C,Ed╬r = %.1lf kN  %s  F╬\\C,Rd╬r = %.2lf kN  ê  "
                               "Ausnutzung U = %.3lf  %s  1",
                               "", c->F_C_Ed * 0.001, Get_Comparison_Sign(c->F_C_Ed, c->F_C_Rd),
                               c->F_C_Rd * 0.001, U, Get_Comparison_Sign(U, 1.0));
                Write_Oli_Text(list, "  %s\n", U <= 1.001 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
            }
            // U_max was set to 0.0 above and takes the utilisation of this check. After an input
            // failure it keeps -1.0, because the resistance is zero and this branch is not
            // reached.
            if (U > c->U_max)
                c->U_max = U;
            if (U > 1.001)
                c->status |= 2;
        }
        _Indent_Down(full);
    }
    if (c->summary_flag && list)
        _Print_Check_Summary(list, L, c->U_max, c->status & 2);
    return c->status & 2 ? 1 : 0;
}

void Print_Tstub_Compression_Input(const Tstub_Compression *c, FILE *list, int detail) {
    (void)detail;
    if (!c || !list)
        return;
    // The same limit for c_2 as in the calculation, so the printed input describes the case that
    // is calculated. It decides the plate symbol and which distances are listed.
    int base_plate = c->c_2 < 0.1;
    if (base_plate) {
        Write_Oli_Text(list, "%s╬HFußplatte╬r mit ", "");
        Print_Steel_Plate(&c->plate, list, 113, 0, "p");
    } else {
        Write_Oli_Text(list, "%s╬HT-Stummelflansch╬r mit ", "");
        Print_Steel_Plate(&c->plate, list, 97, 0, "f");
    }
    // The design force is printed only if the check is switched on, since it has no influence on
    // the resistance.
    if (c->check_flag) {
        Write_Oli_Text(list, "%s╬HBelastung\n", "");
        _Indent_Up(list);
        Write_Oli_Text(list, "%sBemessungswert der Druckkraft F╬\\C,Ed╬r = %.1lf kN\n", "",
                       c->F_C_Ed * 0.001);
        _Indent_Down(list);
    }
    Write_Oli_Text(list, "%s╬HNachweisparameter\n", "");
    _Indent_Up(list);
    Write_Oli_Text(list, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n", "", c->beta_j);
    Write_Oli_Text(list, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.2lf\n", "", c->A_ratio);
    Write_Oli_Text(list, "%sBeton-/Mörteldruckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n", "", c->f_ck);
    if (base_plate) {
        Write_Oli_Text(list, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm", "", c->c_1);
        Write_Oli_Text(
            list, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n",
            c->t_s, c->b_s);
    } else {
        Write_Oli_Text(list, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm", "",
                       c->c_1, c->c_2);
        Write_Oli_Text(list, ",  Stegdicke t╬\\s╬r = %.1lf mm\n", c->t_s);
    }
    _Indent_Down(list);
}

// form 1 prints the heading for the connection without projecting end plate, and 0 or less the one
// with it. From 2 upwards there is no heading, and the notes start at the margin instead of the
// tab stop.
void Print_Four_Bolt_Row_Header(int method, int form, FILE *list, int detail) {
    if (!list)
        return;
    double stop = 12.0;
    Set_Oli_Tab_Stops(2, nullptr, &stop, 1);
    if (form == 1) {
        Write_Oli_Text(list, "%sIH2-Anschluss: ", "");
        if (detail > 1) {
            Write_Oli_Text(list, "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in "
                                 "einer Schraubenreihe mit Zugbelastung");
            Write_Oli_Text(list, "\n");
        }
    } else if (form <= 0) {
        Write_Oli_Text(list, "%sIH4-Anschluss: ", "");
        if (detail > 1) {
            Write_Oli_Text(list, "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in "
                                 "zwei Schraubenreihen mit Zugbelastung");
            Write_Oli_Text(list, "\n");
        }
    }
    // The tab aligns the notes with the text after the heading; without a heading there is nothing
    // to align with.
    const char *prefix = form <= 1 ? "╬t" : "";
    Write_Oli_Text(list,
                   "%s%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 "
                   "╬_nicht╬r behandelt.\n",
                   "", prefix);
    Write_Oli_Text(list, "%s%sDie Bemessung erfolgt nach ", "", prefix);
    Write_Oli_Text(list, "%s", Get_Four_Bolt_Method_Text(method));
    Write_Oli_Text(list, ".\n");
    Add_Oli_Vertical_Space(0.3);
}

// Prints the record as given, without checking it or changing it. Sections that do not apply to
// the number of bolts per row or the kind of T-stub are left out.
void Print_Tstub_Input(const Tstub *t, FILE *list, int detail) {
    if (!t || !list)
        return;
    int four = t->bolts_per_row == 4;
    unsigned flags = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
    // The plate length is printed where it matters: for the extension, and for rows of four bolts
    // with method 1.
    if (t->kind == TSTUB_EXTENSION || (four && t->four_bolt_method == 1))
        flags |= PLATE_CHECK_LENGTH;
    Write_Oli_Text(list, "%s╬HT-Stummelflansch╬r mit ", "");
    Print_Steel_Plate(&t->flange_plate, list, flags, 0, "f");
    // Backing plates are listed for rows of two bolts only; rows of four list the tension
    // stiffener instead.
    if (!four && t->backing_plates) {
        _Indent_Up(list);
        Write_Oli_Text(list, "%sVerstärkungsblech mit ", "");
        Write_Oli_Text(list, "Dicke t╬\\p╬r = %.1lf mm\n", t->t_bp);
        _Indent_Down(list);
    }
    if (four) {
        Write_Oli_Text(list, "%s╬HZugsteife╬r mit ", "");
        Print_Steel_Plate(&t->stiffener_plate, list,
                          PLATE_CHECK_THICKNESS | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL, 0,
                          "st");
    }
    Write_Oli_Text(list, "%s╬HVerbindungsmittel\n", "");
    _Indent_Up(list);
    Print_Fastener(&t->fastener, -1, 0, list, detail);
    // At 0.1 mm or less the counter plate counts as not given, and the line is left out.
    if (t->t_c > 0.1)
        Write_Oli_Text(list, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", "", t->t_c);
    _Indent_Down(list);
    // The input may not have been checked yet, so the count is limited here to keep the loop over
    // row_forces inside the array.
    int rows = t->n_rows < 1 ? 1 : t->n_rows > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : t->n_rows;
    if (t->forces_switch) {
        Write_Oli_Text(list, "%s╬HBelastung\n", "");
        _Indent_Up(list);
        for (int i = 0; i < rows; ++i) {
            Write_Oli_Text(list, "%sBemessungswert der Zugkraft je Schraube ", "");
            if (rows > 1)
                Write_Oli_Text(list, "in Reihe %d ", i + 1);
            Write_Oli_Text(list, "F╬\\t,Ed╬r = %.1lf kN\n", t->row_forces[i] * 0.001);
        }
        _Indent_Down(list);
    }
    Write_Oli_Text(list, "%s╬HNachweisparameter\n", "");
    _Indent_Up(list);
    // With given effective lengths the position of the row is not needed and is not printed. The
    // texts are in the order of the kind values 0 to 2, and the test of kind protects the array
    // access.
    if (!t->leff_given) {
        static const char *const parts[3] = {
            "%sNachweis des Stützenflanschs\n",
            "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n",
            "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"};
        if (t->kind >= 0 && t->kind <= 2)
            Write_Oli_Text(list, parts[t->kind], "");
    }
    if (four) {
        Write_Oli_Text(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", "", 4);
        if (t->kind == TSTUB_END_PLATE)
            Write_Oli_Text(list, " (%s-Anschluss)", "IH2");
        else if (t->kind == TSTUB_EXTENSION)
            Write_Oli_Text(list, " (%s-Anschluss)", "IH4");
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(list, "%sBerechnungsmethode nach ", "");
        Write_Oli_Text(list, "%s", Get_Four_Bolt_Method_Text(t->four_bolt_method));
        Write_Oli_Text(list, "\n");
    } else {
        Write_Oli_Text(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n", "", 2);
    }
    // The option is stored as 0 or 1 but printed as method 1 or 2. For rows of four bolts it is
    // shown with calculation method 1 alone.
    if (!four || t->four_bolt_method == 1)
        Write_Oli_Text(list, "%sAnwendung von Verfahren %d\n", "", t->alternative_method + 1);
    // The distances of the T-stub that are given.
    struct Distance {
        const char *text;
        double value;
    } distances[] = {
        {"e", t->e},        {"e╬\\1╬r", t->e1}, {"m", t->m},           {"m╬\\1╬r", t->m_x},
        {"m╬\\2╬r", t->m2}, {"w", t->w},        {"a╬\\st╬r", t->a_st}, {"t╬\\w╬r", t->t_w},
    };
    // Empty before the first distance and a comma afterwards, so leaving out values of 0.1 mm or
    // less never produces a stray comma.
    const char *separator = "";
    Write_Oli_Text(list, "%sAbstände: ", "");
    for (const Distance &d : distances)
        if (d.value > 0.1) {
            Write_Oli_Text(list, "%s%s = %.1lf mm", separator, d.text, d.value);
            separator = ",  ";
        }
    Write_Oli_Text(list, "\n");
    // Given effective lengths are printed in place of the description from which they would
    // otherwise be derived: number of rows, spacing, group and neighbouring stiffener.
    if (t->leff_given) {
        Write_Oli_Text(list,
                       "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n", "",
                       t->l_eff_1);
        Write_Oli_Text(list,
                       "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n", "",
                       t->l_eff_2);
    } else {
        if (rows > 1)
            Write_Oli_Text(list, "%sAnzahl Schraubenreihen n = %d,  Abstand p = %.1lf mm\n", "",
                           rows, t->p);
        Write_Oli_Text(list,
                       t->single_row ? "%sSchraubenreihe einzeln betrachtet\n"
                                     : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen "
                                       "betrachtet\n",
                       "");
        // The same flag means a stiffener for a column flange and the beam tension flange for the
        // end plate kinds, so the text depends on kind.
        if (t->next_to_stiffener)
            Write_Oli_Text(list,
                           t->kind == TSTUB_COLUMN_FLANGE
                               ? "%sSchraubenreihe neben einer Steife\n"
                               : "%sSchraubenreihe neben dem Trägerzugflansch\n",
                           "");
    }
    // Uses the common test for the option, so a half T-stub flag without effect does not appear in
    // the list.
    if (Is_Tstub_Option_Active(t))
        Write_Oli_Text(list, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n",
                       "");
    if (t->kind == TSTUB_EXTENSION && !four && t->one_bolt_extension)
        Write_Oli_Text(list, "%sNachweis für nur eine Schraube im Überstand\n", "");
    Write_Oli_Text(list, "\n");
    _Indent_Down(list);
}
