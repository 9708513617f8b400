// Description of a fastener in the output list: kind, class or material, size, head
// and preload clause, hole, dimensions and what lies in the shear plane.
#include <cmath>

#include "base/application_numbers.h"
#include "fastener/fastener.h"
#include "fastener/fastener_internal.h"
#include "fastener/fastener_prepare.h"
#include "material/material_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"

// Writes one fastener into the output list as flowing German text, opened piece by piece so that
// each helper continues the line the previous one left. Print_Fastener is the entry: rivets and
// pins branch off early to their own short description, while bolts go on through strengths, size,
// width and preload clause, hole and dimensions. The record is read and not changed, so the
// derived values must have been set beforehand. Indentation is shared state of the list, and a
// helper that shifts it by 0.3 shifts it back before returning.
static void _Strength_Lines(FILE *list, const char *heading, const char *index, double f_y,
                            double f_u) {
    const char *P = Oli_Line_Prefix;
    Write_Oli_Text(list, "%s%s\n", P, heading);
    _Shift_Oli_Indent(0.3);
    Write_Oli_Text(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", P, index, f_y);
    Write_Oli_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", P, index, f_u);
    _Shift_Oli_Indent(-0.3);
}

// Rivet or pin: the material and the hole.
static void _Print_Rivet_Or_Pin(const Fastener *f, FILE *list, int detail) {
    // The index letter becomes part of the printed symbols, so a rivet shows f_y,r and a pin f_y,p
    // through the same strength lines.
    const char *P = Oli_Line_Prefix;
    bool rivet = f->kind == FASTENER_RIVET;
    const char *index = rivet ? "r" : "p";
    if (detail)
        Write_Oli_Text(list, "\n");
    // Material index 2 has its parameters printed from the material record itself. Other indexes
    // are looked up by name in the rivet or pin steel table, and their strengths follow with
    // detail set.
    if (f->material_index == 2) {
        Print_Material_Parameters(&f->material, list, 0, detail, index);
    } else {
        Write_Oli_Text(list, rivet ? "%sNietwerkstoff: %s\n" : "%sBolzenwerkstoff: %s\n", P,
                       rivet ? Get_Rivet_Steel_Name(f->material_index)
                             : Get_Pin_Steel_Name(f->material_index));
        if (detail)
            _Strength_Lines(list, "Rechenparameter:", index, f->material.fy, f->material.fu);
    }
    // A rivet is described by its hole diameter alone, so it returns here. A pin goes on to print
    // its own diameter and the hole separately.
    if (rivet) {
        Write_Oli_Text(list, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm\n", P,
                       f->d0_rivet_pin);
        return;
    }
    Write_Oli_Text(list, "%sDurchmesser des Bolzens d = %.1lf mm\n", P, f->pin_d);
    Write_Oli_Text(list, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n", P, f->d0_rivet_pin);
}

// Width across flats and what the bolt's preload is.
static void _Print_Width_Clause(const Fastener *f, FILE *list, int detail) {
    const char *P = Oli_Line_Prefix;
    // The grade index counts as stainless when the strengths come from the class. With user
    // strengths the index is ignored, here and in the HV test below.
    bool stainless = f->grade_index >= BOLT_GRADE_FIRST_STAINLESS && !f->user_strengths;
    // The wide-across-flats text starts a new line with its own prefix, while the normal one
    // continues the size line after a comma.
    if (f->hv)
        Write_Oli_Text(list, "\n%s", P);
    else
        Write_Oli_Text(list, ", ");
    if (!f->hv) {
        Write_Oli_Text(list, "normale Schlüsselweite");
    } else {
        Write_Oli_Text(list, "große Schlüsselweite");
        // With user strengths the tensile strength decides in place of the class: f_ub = 800 gets
        // the HV remark, 700 does not, because the limit lies just above 700.
        bool hv_class = f->user_strengths
                            ? f->f_ub > 700.1
                            : f->grade_index == BOLT_GRADE_8_8 || f->grade_index == BOLT_GRADE_10_9;
        if (hv_class)
            Write_Oli_Text(list, " (HV-Schraube)");
    }
    // The thermal layer application is tested first, so there the slip-resistant and preload
    // branches below are not reached and the text refers to that application's own parameters.
    if (CurOb_Application_Number() == Thermal_Layer_Application_Number) {
        Write_Oli_Text(list, ", vorgespannt (s. Parameter zur thermischen Trennschicht)");
    } else if (f->slip_resistant && f->F_pC_given > 0.1) {
        // Upper limit for a given preload, 0.7 f_ub A_s in N. With f_ub = 800 and A_s = 245 it is
        // 137200 N, printed as 137.2 kN. The 0.1 N added in the sign and the mark lets a preload
        // equal to the limit pass.
        double F_pC = 0.7 * f->f_ub * f->A_s;
        Write_Oli_Text(list, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        Write_Oli_Text(list, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul ", P,
                       f->F_pC_given / 1000.0, Get_Comparison_Sign(f->F_pC_given, F_pC + 0.1));
        // Passing 0 for gamma_M7 leaves the printed formula undivided, so it shows the same limit
        // that was compared above.
        Calc_Preload_Fp_C(f->f_ub, f->A_s, 0.0, list, detail);
        Write_Oli_Text(list, "  %s",
                       F_pC + 0.1 > f->F_pC_given ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    } else if (f->slip_resistant) {
        Write_Oli_Text(list, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        Write_Oli_Text(list, "\n%sVorspannkraft ", P);
        Calc_Preload_Fp_C(f->f_ub, f->A_s, 0.0, list, detail);
    } else if (f->preloadable) {
        Write_Oli_Text(list, ", vorgespannt");
        // Stainless classes get the word for preloaded but no standard preload value. The branch
        // for bolts that are not preloadable likewise omits its information for them.
        if (!stainless) {
            Write_Oli_Text(list, " (zur Info: Regelvorspannkraft ");
            Calc_Preload_Fp_C_Star(f->f_yb, f->A_s, list, detail);
            Write_Oli_Text(list, ")");
        }
    } else if (!stainless) {
        Write_Oli_Text(list, " (zur Info: Vorspannkraft gegen Lockern ");
        Calc_Half_Preload_Fp_C_Star(f->f_yb, f->A_s, list, detail);
        Write_Oli_Text(list, ")");
    }
}

// The same hole type is worded by load direction for slip-resistant connections and by horizontal
// or vertical position otherwise, hence the two tables with one index.
static void _Print_Hole(const Fastener *f, FILE *list) {
    static const char *slip_texts[HOLE_TYPE_COUNT] = {"",
                                                      "übergroßes Loch",
                                                      "kurzes Langloch senkrecht zur Kraftrichtung",
                                                      "kurzes Langloch parallel zur Kraftrichtung",
                                                      "großes Langloch senkrecht zur Kraftrichtung",
                                                      "großes Langloch parallel zur Kraftrichtung"};
    static const char *plain_texts[HOLE_TYPE_COUNT] = {
        "", "übergroßes Loch", "Langloch horizontal", "Langloch vertikal", "", ""};
    // Protects both table lookups from an index outside their range. A normal hole leaves the list
    // untouched, without even an empty line.
    if (f->hole_type <= HOLE_NORMAL || f->hole_type >= HOLE_TYPE_COUNT)
        return;
    Write_Oli_Text(list, "%s%s", Oli_Line_Prefix,
                   (f->slip_resistant ? slip_texts : plain_texts)[f->hole_type]);
    // An oversize hole shows its clearance when it exceeds the nominal one by more than 0.01 mm.
    // Slotted holes show their length instead: allowance 4, d = 20 and nominal clearance 2 give 26
    // mm.
    if (f->hole_type == HOLE_OVERSIZE && f->hole_allowance > f->delta_d + 0.01)
        Write_Oli_Text(list, " (Lochspiel úd╬\\groß╬r = %.1lf mm)", f->hole_allowance);
    else if (f->hole_type > HOLE_OVERSIZE)
        Write_Oli_Text(list, " (Lochlänge d╬\\L╬r = %.1lf mm)",
                       f->hole_allowance + f->d + f->delta_d);
    Write_Oli_Text(list, "\n");
}

static void _Print_Dimensions(const Fastener *f, FILE *list) {
    const char *P = Oli_Line_Prefix;
    // The oversize allowance replaces the nominal clearance, so d = 20 with allowance 4 gives a
    // hole of 24 mm. A slot keeps the nominal clearance here, because its length is printed by
    // _Print_Hole.
    double clearance = f->hole_type == HOLE_OVERSIZE ? f->hole_allowance : f->delta_d;
    Write_Oli_Text(list, "%s%s", P, f->non_standard ? "Abmessungen:\n" : "Rechenparameter:\n");
    _Shift_Oli_Indent(0.3);
    Write_Oli_Text(list, "%sSchaftdurchmesser d = %.1lf mm,", P, f->d);
    Write_Oli_Text(list, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                   clearance, f->d + clearance);
    // Areas are held in mm² and divided by 100 for cm², so 245 mm² appears as 2.450 cm².
    Write_Oli_Text(list, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n", P, f->A / 100.0);
    Write_Oli_Text(list, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n", P, f->A_s / 100.0);
    Write_Oli_Text(list, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n",
                   P, f->d_s);
    Write_Oli_Text(list, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n", P,
                   f->d_e);
    Write_Oli_Text(list, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n", P, f->t_k);
    Write_Oli_Text(list, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n", P, f->t_m);
    Write_Oli_Text(list, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n", P, f->d_p);
    Write_Oli_Text(list, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n", P, f->t_p);
    Write_Oli_Text(list, "%sUnterlegscheibe %sseitig\n", P, f->washers == 1 ? "ein" : "beid");
    _Shift_Oli_Indent(-0.3);
}

// A kind outside the four of the table prints nothing (a damaged record).
void Print_Fastener(const Fastener *f, int thread, unsigned flags, FILE *list, int detail) {
    // The kind also indexes the name table below, so the range check has to come before any
    // output.
    if (!list || !f || f->kind < 0 || f->kind >= FASTENER_KIND_COUNT)
        return;
    const char *P = Oli_Line_Prefix;
    Write_Oli_Text(list, "%s", P);
    // The kind name appears for flags equal to 0; setting any bit, including 8, suppresses it.
    if (flags == 0) {
        if (f->kind == FASTENER_PIN)
            Write_Oli_Text(list, "Bolzen%s", f->pin_replaceable ? ", austauschbar" : "");
        else
            Write_Oli_Text(list, "%s", Fastener_Kind_Names[f->kind]);
        Write_Oli_Text(list, ": ");
    }
    if (f->kind == FASTENER_RIVET || f->kind == FASTENER_PIN) {
        _Print_Rivet_Or_Pin(f, list, detail);
        return;
    }
    if (!f->user_strengths) {
        Write_Oli_Text(list, "Festigkeitsklasse %s", Get_Bolt_Grade_Text(f->grade_index));
        if (f->grade_index >= BOLT_GRADE_FIRST_STAINLESS && f->grade_index < BOLT_GRADE_COUNT)
            Write_Oli_Text(list, " (Edelstahl)");
    }
    // The short form stays on one line and continues after a comma. User strengths or detail need
    // the block of strength lines, after which the prefix is written again so that the size starts
    // a new line.
    if (!f->user_strengths && detail == 0) {
        Write_Oli_Text(list, ", ");
    } else {
        Write_Oli_Text(list, "\n");
        _Strength_Lines(list, f->user_strengths ? "Festigkeiten:" : "Rechenparameter:", "b",
                        f->f_yb, f->f_ub);
        Write_Oli_Text(list, "%s", P);
    }
    if (f->non_standard)
        Write_Oli_Text(list, "Schraubengröße nicht normiert");
    else
        Write_Oli_Text(list, "Schraubengröße %s", Get_Bolt_Size_Text(f->size_index));
    if (f->fitted)
        Write_Oli_Text(list, ", Passschraube");
    if (f->countersunk) {
        Write_Oli_Text(list, "\n%sSenkschraube (", P);
        if (f->t_ks > 0.001)
            Write_Oli_Text(list, "t╬\\k,s╬r = %.1lf mm", f->t_ks);
        if (f->t_ks > 0.001 && f->t_ms > 0.001)
            Write_Oli_Text(list, ", ");
        if (f->t_ms > 0.001)
            Write_Oli_Text(list, "t╬\\m,s╬r = %.1lf mm", f->t_ms);
        Write_Oli_Text(list, ")");
    }
    // Bit 8 leaves out the width across flats together with the whole preload clause.
    if (!(flags & 8))
        _Print_Width_Clause(f, list, detail);
    // Ends the line still open from the size or the preload clause. The hole and dimension helpers
    // begin with the line prefix and rely on starting on a fresh line.
    Write_Oli_Text(list, "\n");
    _Print_Hole(f, list);
    if (detail || f->non_standard)
        _Print_Dimensions(f, list);
    // An injection bolt shows its resin strength in place of the shear plane remark. For the other
    // bolts a negative thread value omits the remark, 0 names the shank and a positive value the
    // thread.
    if (f->kind == FASTENER_INJECTION_BOLT)
        Write_Oli_Text(list, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n", P,
                       f->f_b_resin);
    else if (thread >= 0)
        Write_Oli_Text(list, "%s%s in der Scherfuge\n", P, thread ? "Gewinde" : "Schaft");
}
