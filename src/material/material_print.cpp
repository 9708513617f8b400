/*
 * Writes materials and plate dimensions as marked-up text lines to a list and calculates the
 * shear, tension and torsion resistance of a plate. The material prints share one pattern: a
 * header line decides whether values follow, the left indent is widened for them and put back at
 * the end. Print_Steel_Plate hands its material on to Print_Material_Parameters. The resistance
 * functions calculate first and print afterwards, so a null list still gives the result. They work
 * in N and mm and convert only in the printed text. The left indent belongs to the list output as
 * a whole, so each path that changes it must restore it.
 */
#include "material/material_print.h"

#include <cstring>

#include "material/alu_grades.h"
#include "material/ec3_grades.h"
#include "material/steel_grades.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// The mark-up text printed formulas put between factors.
static const char kDot[] = "╬/.╬r";

// Turns a tensile strength into a shear strength, f / √3.
static const double kSqrt3 = 1.7320508075688772;

// The record's name without leading and trailing blanks.
static void _Trimmed_Name(const Steel_Material *m, char name[STEEL_MATERIAL_NAME_LENGTH + 1]) {
    // The whole field is copied and terminated here, so a name that fills it to the last character
    // needs no terminator of its own. The caller's buffer is therefore one longer than the field.
    std::memcpy(name, m->name, STEEL_MATERIAL_NAME_LENGTH);
    name[STEEL_MATERIAL_NAME_LENGTH] = '\0';
    Trim_Blanks(name);
}

// Separates the kinds with a steel grade from the rest. Aluminium has its own print; for any other
// kind Print_Material_Parameters writes nothing.
static bool _Is_Steel(const Steel_Material *m) {
    return m->kind == MATERIAL_KIND_EC3 || m->kind == MATERIAL_KIND_LIBRARY;
}

// The first line of a material: the user's name with "Stahlparameter:" /
// "Parameter:", or the grade (alloy and temper) with the user's name in
// brackets. Names of one character are not shown. Returns whether the values
// follow: always with user values, with a tabulated grade only on request.
static bool _Print_Header(const Steel_Material *m, FILE *list, int with_values) {
    char name[STEEL_MATERIAL_NAME_LENGTH + 1];
    _Trimmed_Name(m, name);
    bool show_name = std::strlen(name) > 1;
    bool steel = _Is_Steel(m);
    if (m->user_values) {
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        if (show_name)
            Write_Oli_Text(list, "%s, ", name);
        Write_Oli_Text(list, steel ? "Stahlparameter:\n" : "Parameter:\n");
        return true;
    }
    // Reached without user values only, so the grade number is the one thing that identifies the
    // material here.
    if (steel)
        Write_Oli_Text(list, "%sStahlgüte %s", Oli_Line_Prefix, Get_EC_Grade_Name(0, m->grade));
    else
        Write_Oli_Text(list, "%sLegierung %s, %s", Oli_Line_Prefix, Get_Alu_Grade_Alloy(m->grade),
                       Get_Alu_Grade_Temper(m->grade));
    if (show_name)
        Write_Oli_Text(list, "  (%s)", name);
    // The grade number alone decides this addition, whatever the kind of steel.
    if (steel && m->grade == 26)
        Write_Oli_Text(list, ", Edelstahl");
    if (with_values)
        Write_Oli_Text(list, ", Rechenparameter:");
    Write_Oli_Text(list, "\n");
    // On false the caller stops after this line. The indent has not been changed by then, so there
    // is nothing to restore.
    return with_values != 0;
}

// Shared end of both steel prints. Each line depends on its own flag, and suffix follows the
// symbol inside the subscript.
static void _Print_Weld_And_Modulus(const Steel_Material *m, FILE *list, unsigned flags,
                                    const char *suffix) {
    if (flags & MATERIAL_PRINT_BETA_W)
        Write_Oli_Text(list, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n",
                       Oli_Line_Prefix, suffix, m->beta_w);
    if (flags & MATERIAL_PRINT_E)
        Write_Oli_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", Oli_Line_Prefix,
                       suffix, m->E);
}

// For steels printed with one pair of strengths, without regard to thickness.
static void _Print_Single_Strengths(const Steel_Material *m, FILE *list, const char *suffix) {
    Write_Oli_Text(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", Oli_Line_Prefix, suffix,
                   m->fy);
    Write_Oli_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Oli_Line_Prefix, suffix,
                   m->fu);
}

// The value lines stand 0.3 cm further in than the header.
static double _Indent_Values(void) {
    // Returns the indent found, which the caller must set again when its values are written.
    // Called after the header, so that line keeps the outer indent.
    double indent = Get_Oli_Left_Indent();
    Set_Oli_Left_Indent(indent + 0.3);
    return indent;
}

// For aluminium fy holds the 0.2 % proof strength. Of the flags only MATERIAL_PRINT_E has an
// effect here.
static void _Print_Aluminium(const Steel_Material *m, FILE *list, unsigned flags, int with_values,
                             const char *suffix) {
    if (!_Print_Header(m, list, with_values))
        return;
    double indent = _Indent_Values();
    Write_Oli_Text(list, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n",
                   Oli_Line_Prefix, m->fy);
    Write_Oli_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Oli_Line_Prefix, suffix,
                   m->fu);
    if (flags & MATERIAL_PRINT_E)
        Write_Oli_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", Oli_Line_Prefix,
                       suffix, m->E);
    Set_Oli_Left_Indent(indent);
}

void Print_Material_Parameters(const Steel_Material *m, FILE *list, unsigned flags, int with_values,
                               const char *suffix) {
    if (!m || !list)
        return;
    // suffix goes into %s conversions further down, so null is replaced by an empty text first.
    if (!suffix)
        suffix = "";
    if (m->kind == MATERIAL_KIND_ALUMINIUM) {
        _Print_Aluminium(m, list, flags, with_values, suffix);
        return;
    }
    // The order of the two tests matters: _Print_Header writes, and must not run for a kind that
    // is not printed.
    if (!_Is_Steel(m) || !_Print_Header(m, list, with_values))
        return;
    double indent = _Indent_Values();
    _Print_Single_Strengths(m, list, suffix);
    _Print_Weld_And_Modulus(m, list, flags, suffix);
    // alpha_T is held in units of 10^-5 1/K and printed unscaled: 1.2 appears as 1.20 followed by
    // the power of ten.
    if (flags & MATERIAL_PRINT_ALPHA_T)
        Write_Oli_Text(list, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n",
                       Oli_Line_Prefix, suffix, m->alpha_T, kDot);
    Set_Oli_Left_Indent(indent);
}

// The strengths of the three bands, from the tables for tabulated steels: the
// library's old-standard table for kind 1 (its thickness limit decides), the EC3
// table for kind 0 (its 40-80 mm values also for t > 80 mm); a library grade
// beyond the mapping has only its derived pair. Otherwise (user values of kind 0,
// a negative grade) the record's own band values.
static void _Band_Values(const Steel_Material *m, double fy[3], double fu[3]) {
    // Library steels are tested before user_values, so for them a grade of 0 or more decides,
    // whatever that flag says.
    if (m->kind == MATERIAL_KIND_LIBRARY && m->grade >= 0 && m->grade <= 10) {
        int id = Map_EC_Grade_To_Grade_Id(m->grade);
        // One thickness is asked for in each band: 40 and 80 are the upper limits of the first
        // two, 81 stands for everything above. The ultimate strength has no thickness in this
        // table and fills all three.
        fy[0] = Get_Steel_Grade_fy(id, 40.0);
        fy[1] = Get_Steel_Grade_fy(id, 80.0);
        fy[2] = Get_Steel_Grade_fy(id, 81.0);
        fu[0] = fu[1] = fu[2] = Get_Steel_Grade(id)->f_u;
    } else if (m->kind == MATERIAL_KIND_LIBRARY && m->grade > 10) {
        fy[0] = fy[1] = fy[2] = m->fy;
        fu[0] = fu[1] = fu[2] = m->fu;
    } else if (!m->user_values && m->grade >= 0 && m->grade < EC3_STRUCTURAL_GRADE_COUNT) {
        // The upper bound in the condition keeps the index inside the structural grades. This
        // table has two bands, so the second serves the third as well.
        const EC3_Grade &g = EC3_Grade_Table[m->grade];
        fy[0] = g.fy_40;
        fy[1] = fy[2] = g.fy_80;
        fu[0] = g.fu_40;
        fu[1] = fu[2] = g.fu_80;
    } else {
        // The record's single pair fy and fu is not used here; its six band fields must have been
        // filled.
        fy[0] = m->fy_40;
        fy[1] = m->fy_80;
        fy[2] = m->fy_over_80;
        fu[0] = m->fu_40;
        fu[1] = m->fu_80;
        fu[2] = m->fu_over_80;
    }
}

void Print_Material_Thickness_Bands(const Steel_Material *m, FILE *list, unsigned flags,
                                    int with_values, const char *suffix) {
    if (!m || !list)
        return;
    if (!suffix)
        suffix = "";
    // Thickness bands exist for steel only; the other kinds get the plain print with the same
    // arguments.
    if (!_Is_Steel(m)) {
        Print_Material_Parameters(m, list, flags, with_values, suffix);
        return;
    }
    if (!_Print_Header(m, list, with_values))
        return;
    double indent = _Indent_Values();
    // Grades above 25 have no bands and are printed with the record's single pair. Negative grades
    // go to the band print.
    if (m->grade > 25) {
        _Print_Single_Strengths(m, list, suffix);
    } else {
        double fy[3], fu[3];
        _Band_Values(m, fy, fu);
        Write_Oli_Text(list, "%schar. Streckgrenze f╬\\y%s,t¾40mm╬r = %.1lf N/mm²,  ",
                       Oli_Line_Prefix, suffix, fy[0]);
        Write_Oli_Text(list, "f╬\\y%s,t¾80mm╬r = %.1lf N/mm²,  ", suffix, fy[1]);
        Write_Oli_Text(list, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n", suffix, fy[2]);
        Write_Oli_Text(list, "%schar. Zugfestigkeit f╬\\u%s,t¾40mm╬r = %.1lf N/mm²,  ",
                       Oli_Line_Prefix, suffix, fu[0]);
        Write_Oli_Text(list, "f╬\\u%s,t¾80mm╬r = %.1lf N/mm²,  ", suffix, fu[1]);
        Write_Oli_Text(list, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n", suffix, fu[2]);
    }
    _Print_Weld_And_Modulus(m, list, flags, suffix);
    Set_Oli_Left_Indent(indent);
}

// The chosen dimensions on one line; a tabulated grade continues that line, a
// material with its values starts on the next.
int Print_Steel_Plate(const Steel_Plate *p, FILE *list, unsigned flags, int with_values,
                      const char *suffix) {
    // Tested before the pointers, so a call that asks for nothing returns 1 even with a null
    // plate. The other ways out return 0.
    if (flags == 0)
        return 1;
    if (!p || !list)
        return 0;
    if (!suffix)
        suffix = "";
    // Empty until the first dimension is written, so no comma leads the line: thickness and length
    // alone give "t = 10.0 mm,  l = 200.0 mm".
    const char *separator = "";
    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
    if (flags & PLATE_CHECK_THICKNESS) {
        Write_Oli_Text(list, "%sDicke t╬\\%s╬r = %.1lf mm", separator, suffix, p->t);
        separator = ",  ";
    }
    if (flags & PLATE_CHECK_BREADTH) {
        Write_Oli_Text(list, "%sBreite b╬\\%s╬r = %.1lf mm", separator, suffix, p->b);
        separator = ",  ";
    }
    if (flags & PLATE_CHECK_LENGTH) {
        Write_Oli_Text(list, "%sLänge l╬\\%s╬r = %.1lf mm", separator, suffix, p->l);
        separator = ",  ";
    }
    if (!(flags & PLATE_CHECK_MATERIAL)) {
        Write_Oli_Text(list, "\n");
        return 0;
    }
    // Same condition as in _Print_Header for values to follow. Then the material gets lines of its
    // own; otherwise its grade continues the line after the separator, which is empty if no
    // dimension was chosen.
    if (with_values || p->material.user_values)
        Write_Oli_Text(list, "\n");
    else
        Write_Oli_Text(list, "%s", separator);
    // flags holds plate and print bits together. The mask lets only these two through, so no other
    // bit can switch on a further line such as the thermal expansion.
    Print_Material_Parameters(&p->material, list,
                              flags & (MATERIAL_PRINT_BETA_W | MATERIAL_PRINT_E), with_values,
                              suffix);
    return 0;
}

// The length's symbol in the shear formulas: one character, else "h".
static const char *_Length_Symbol(const char *symbol) {
    return symbol && std::strlen(symbol) == 1 ? symbol : "h";
}

// Shear resistance of a plate: the gross section yields, the net section breaks;
// the smaller governs. A partial factor of 0 leaves its resistance out.
double Print_Plate_Shear_Resistance(double f_y, double f_u, double t, double l, double l_net,
                                    double gamma_M0, double gamma_M2, FILE *list, int detail,
                                    const char *symbol) {
    const char *h = _Length_Symbol(symbol);
    // With f_y 235, t 10, l 200 and gamma_M0 1.0 this is 235 · 2000 / 1.732 = 271355 N. The test
    // on the factor also prevents a division by zero.
    double V_pl = gamma_M0 > 0.01 ? f_y * (l * t) / (gamma_M0 * kSqrt3) : 0.0;
    // With f_u 360, l_net 150 and gamma_M2 1.25 this is 360 · 1500 / (1.25 · 1.732) = 249415 N,
    // which governs over the 271355 N above.
    double V_u = gamma_M2 > 0.01 ? f_u * (l_net * t) / (gamma_M2 * kSqrt3) : 0.0;
    // A resistance that was left out is 0 and would win a plain minimum, so the smaller is taken
    // only when both count.
    bool pl = V_pl > 0.01, u = V_u > 0.01;
    double V_Rd = pl && u ? (V_pl < V_u ? V_pl : V_u) : (pl ? V_pl : V_u);
    if (!list)
        return V_Rd;
    // Both lambdas write only what follows the symbol, so the same text serves V_pl,Rd or V_u,Rd
    // on its own line and V_Rd when one resistance stands alone.
    auto plastic = [&]() {
        Write_Oli_Text(list, " = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN", kDot, kDot,
                       V_pl * 0.001);
        // Areas go from mm² to cm² by 0.01: 200 · 10 = 2000 mm² is printed as 20.00 cm².
        if (detail >= 2)
            Write_Oli_Text(list, "  mit A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm", h, kDot,
                           l * t * 0.01, h, l);
        Write_Oli_Text(list, "\n");
    };
    auto net = [&]() {
        Write_Oli_Text(list, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN", kDot,
                       kDot, V_u * 0.001);
        if (detail >= 2)
            Write_Oli_Text(list,
                           "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm",
                           h, kDot, l_net * t * 0.01, h, l_net);
        Write_Oli_Text(list, "\n");
    };
    if (pl && u) {
        Write_Oli_Text(list, "%sV╬\\pl,Rd╬r", Oli_Line_Prefix);
        plastic();
        Write_Oli_Text(list, "%sV╬\\u,Rd╬r", Oli_Line_Prefix);
        net();
        Write_Oli_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r", Oli_Line_Prefix);
        if (detail >= 1)
            Write_Oli_Text(list, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
        Write_Oli_Text(list, " = %.2lf kN\n", V_Rd * 0.001);
    } else {
        // With a single resistance there is no minimum to show, so its formula follows the
        // result's symbol directly.
        Write_Oli_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r", Oli_Line_Prefix);
        if (pl)
            plastic();
        else if (u)
            net();
    }
    return V_Rd;
}

// Tension resistance of a plate: plastic gross section and 0.9 f_u on the net
// section; the smaller governs. Without gamma_M2 only the gross section counts.
double Print_Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                      double gamma_M0, double gamma_M2, FILE *list, int detail) {
    // With f_y 235, b 200, t 10 and gamma_M0 1.0 the gross section gives 470000 N. With f_u 360,
    // b_net 150 and gamma_M2 1.25 the net section gives 0.9 · 360 · 1500 / 1.25 = 388800 N and
    // governs.
    double N_pl = gamma_M0 > 0.01 ? f_y * (b * t) / gamma_M0 : 0.0;
    double N_u = gamma_M2 > 0.01 ? 0.9 * f_u * (b_net * t) / gamma_M2 : 0.0;
    bool pl = N_pl > 0.01, u = N_u > 0.01;
    double N_Rd = pl && u ? (N_pl < N_u ? N_pl : N_u) : (pl ? N_pl : N_u);
    // Without a resistance nothing is printed, not even the caption.
    if (!list || N_Rd <= 0.01)
        return N_Rd;
    if (pl && u) {
        // The short form is the result line alone. From detail 1 both parts and their minimum are
        // shown, and detail 2 adds the wording and the areas.
        if (detail == 0) {
            Write_Oli_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r", Oli_Line_Prefix);
            Write_Oli_Text(list, " = %.2lf kN\n", N_Rd * 0.001);
            return N_Rd;
        }
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        if (detail >= 2)
            Write_Oli_Text(list, "plastische Zugbeanspruchbarkeit ");
        Write_Oli_Text(list, "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", kDot,
                       N_pl * 0.001);
        if (detail >= 2)
            Write_Oli_Text(list, "  mit A = b%st = %.2lf cm²", kDot, b * t * 0.01);
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        if (detail >= 2)
            Write_Oli_Text(list, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
        Write_Oli_Text(list, "N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN", kDot,
                       kDot, N_u * 0.001);
        if (detail >= 2)
            Write_Oli_Text(list, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²", kDot,
                           b_net * t * 0.01);
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r", Oli_Line_Prefix);
        Write_Oli_Text(list, " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)");
        Write_Oli_Text(list, " = %.2lf kN\n", N_Rd * 0.001);
    } else if (pl) {
        Write_Oli_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r", Oli_Line_Prefix);
        if (detail >= 1)
            Write_Oli_Text(list, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r", kDot);
        Write_Oli_Text(list, " = %.2lf kN", N_Rd * 0.001);
        if (detail >= 2)
            Write_Oli_Text(list, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm", kDot, b * t * 0.01,
                           b);
        Write_Oli_Text(list, "\n");
    } else {
        // N_Rd has passed the test above and the gross section does not count, so it is the net
        // value here.
        Write_Oli_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r", Oli_Line_Prefix);
        if (detail >= 1)
            Write_Oli_Text(list, " = N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r", kDot,
                           kDot);
        Write_Oli_Text(list, " = %.2lf kN", N_Rd * 0.001);
        if (detail >= 2)
            Write_Oli_Text(list,
                           ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm,  "
                           "└╬\\Mu╬r = %.2lf",
                           kDot, b_net * t * 0.01, b_net, gamma_M2);
        Write_Oli_Text(list, "\n");
    }
    return N_Rd;
}

// Torsion resistance of a plate strip of thickness t and height h: the torsion
// modulus W_t = t h²/6 times the shear strength f_y/(√3 gamma_M0), in N·mm,
// printed in kNm.
double Print_Plate_Torsion_Resistance(double f_y, double t, double h, double gamma_M0, FILE *list,
                                      int detail, const char *symbol) {
    // Tested before the division below, which a factor of 0 would break.
    if (gamma_M0 <= 0.01)
        return 0.0;
    double f = f_y / (gamma_M0 * kSqrt3);
    if (f <= 0.01)
        return 0.0;
    const char *s = _Length_Symbol(symbol);
    // With t 10 and h 200 this is 10 · 40000 / 6 = 66667 mm³. Times 235 / 1.732 = 135.7 N/mm² it
    // gives about 9045000 N·mm, printed as 9.05 kNm.
    double W_t = t * h * h / 6.0;
    double M_Rd = W_t * f;
    // At detail 0 the value is only returned; no result line is written.
    if (list && detail >= 1) {
        Write_Oli_Text(list, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r", Oli_Line_Prefix);
        Write_Oli_Text(list, " = W╬\\t╬r%s(f╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r)) = %.2lf kNm", kDot, kDot,
                       M_Rd * 1e-6);
        if (detail >= 2)
            Write_Oli_Text(list, "  mit W╬\\t╬r = t%s%s²/6 = %.2lf cm·,  %s = %.1lf mm", kDot, s,
                           W_t * 0.001, s, h);
        Write_Oli_Text(list, "\n");
    }
    return M_Rd;
}

// b must not be 0, as it is not tested. a = 470000 and b = 1 give 271355, the same as the gross
// shear resistance of a 200 × 10 plate with f_y 235.
double Calc_Shear_From_Product(double a, double b) {
    return a / (b * kSqrt3);
}

// A plain quotient: the caller has to rule out a b of 0, unlike in the resistance functions, which
// leave such a factor's term out.
double Divide_By_Factor(double a, double b) {
    return a / b;
}
