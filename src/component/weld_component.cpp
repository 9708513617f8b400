// A weld between two plates (Gk 19).
#include "component/weld_component.h"

#include <cstring>

#include "component/component_internal.h"
#include "fastener/weld_connection.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Calculates the resistance of a weld between two plates from a record holding input and results.
// The record is initialised, given defaults or read from a file, gets its partial factor and is
// checked; Calc_Weld_Component then copies it into a Weld_Connection, lets Check_Weld_Connection
// do the verification and converts the outcome. The simplified method fills F_w_Rd, the
// directional one f_1w_d and f_2w_d, leaving F_w_Rd at 0. Initialising and copying keep the
// target's two directional values.
Weld_Component_Record *Reset_Weld_Component_Result(Weld_Component_Record *r) {
    if (r)
        r->F_w_Rd = 0.0;
    return r;
}

// Clears the whole record, then lets the weld and the plates set their own initial state, so the
// memset has to come first. The two directional results are carried across it.
void Init_Weld_Component(Weld_Component_Record *r) {
    if (!r)
        return;
    double f1 = r->f_1w_d, f2 = r->f_2w_d; // written by a directional computation only
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->f_1w_d = f1;
    r->f_2w_d = f2;
    r->standard_factors = 1;
    Init_Weld(&r->weld);
    Init_Steel_Plate(&r->plate_1);
    Init_Steel_Plate(&r->plate_2);
}

// Overwrites gamma_M2 with the standard value; a user-defined one survives only while
// standard_factors is 0.
void Apply_Weld_Component_Factors(Weld_Component_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
    r->gamma_M2 = f[2];
}

void Set_Weld_Component_Defaults(Weld_Component_Record *r) {
    if (!r)
        return;
    // Must come first, since it wipes the record. It also switches standard_factors on, which is
    // why the call at the end fills gamma_M2.
    Init_Weld_Component(r);
    Set_Default_Weld(&r->weld);
    r->plate_1.t = 13;
    r->plate_2.t = 20;
    Reset_Steel_Material(&r->plate_1.material);
    Reset_Steel_Material(&r->plate_2.material);
    r->directional = 0;
    Apply_Weld_Component_Factors(r);
}

int Check_Weld_Component_Input(Weld_Component_Record *r, FILE *list, int option, int show_box) {
    if (!r)
        return 0;
    int failed = Check_Weld_Limits(&r->weld, r->plate_1.t, r->plate_2.t, r->sides, 0, list,
                                   show_box, "", option);
    // The |= runs each check even after a failure, so one pass covers the weld and both plates.
    failed |= Prepare_Steel_Plate(&r->plate_1, list, show_box, 65, "Blech 1: ");
    failed |= Prepare_Steel_Plate(&r->plate_2, list, show_box, 65, "Blech 2: ");
    return failed ? 1 : 0;
}

// Copies the input but no results: F_w_Rd becomes 0 and the directional values stay those of dst.
// A null src leaves dst initialised. The two must be different records, because dst is cleared
// before src is read.
void Copy_Weld_Component(const Weld_Component_Record *src, Weld_Component_Record *dst) {
    if (!dst)
        return;
    Init_Weld_Component(dst);
    if (!src)
        return;
    double f1 = dst->f_1w_d, f2 = dst->f_2w_d;
    *dst = *src;
    // The nested parts also go through their own copy functions, which have to follow the plain
    // assignment or it would overwrite their work.
    Copy_Weld(&src->weld, &dst->weld);
    Copy_Steel_Plate(&src->plate_1, &dst->plate_1);
    Copy_Steel_Plate(&src->plate_2, &dst->plate_2);
    dst->F_w_Rd = 0.0;
    dst->f_1w_d = f1;
    dst->f_2w_d = f2;
}

// Returns 0 on success and 1 at the first failed write. The order of the fields must match
// Read_Weld_Component; results and check_only are not stored.
int Write_Weld_Component(FILE *file, const Weld_Component_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", WELD_COMPONENT_VERSION) < 0 ||
        fprintf(file, " %lf %d %d %lf\n", r->gamma_M2, r->sides, r->packing, r->t_p) < 0 ||
        Write_Weld(file, &r->weld) || Write_Steel_Plate(file, &r->plate_1) ||
        Write_Steel_Plate(file, &r->plate_2))
        return 1;
    return fprintf(file, " %d %d\n", r->standard_factors, r->directional) < 0 ? 1 : 0;
}

// Fields that an older file lacks keep the value they had in r, so initialise the record before
// reading. After a failure it may be partly filled.
int Read_Weld_Component(FILE *file, Weld_Component_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, WELD_COMPONENT_VERSION, 0))
        return 1;
    // An accepted version of 0 or less means that no data follows; this counts as success and
    // leaves r as it was.
    if (v <= 0)
        return 0;
    if (fscanf(file, "%lf%d%d%lf", &r->gamma_M2, &r->sides, &r->packing, &r->t_p) != 4 ||
        Read_Weld(file, &r->weld) || Read_Steel_Plate(file, &r->plate_1) ||
        Read_Steel_Plate(file, &r->plate_2))
        return 1;
    if (v >= 2 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 3 && fscanf(file, "%d", &r->directional) != 1)
        return 1;
    return 0;
}

int Calc_Weld_Component(Weld_Component_Record *r, FILE *list, int detail) {
    const int L = detail;
    Reset_Weld_Component_Result(r);
    // Being static, it keeps its content between calls: it has to be initialised each time, and
    // calls must not overlap.
    static Weld_Connection W;
    Init_Weld_Connection(&W);
    Partial_Factors factors;
    Init_Partial_Factors(&factors);
    factors.use_nad = 0;
    factors.gamma_M2 = r->gamma_M2;
    W.factors = &factors;
    Copy_Weld(&r->weld, &W.weld);
    // Set on the copy only, so the weld in the record keeps the user's choice.
    W.weld.full_length = 1;
    Copy_Steel_Plate(&r->plate_1, &W.plate_1);
    Copy_Steel_Plate(&r->plate_2, &W.plate_2);
    W.sides = r->sides;
    if (r->packing && r->t_p > 0.1) {
        W.packing = 1;
        W.t_p = r->t_p;
    }
    W.method = (r->directional ? WELD_DIRECTIONAL : 0) | (r->check_only ? WELD_RULES_ONLY : 0);
    Check_Weld_Connection(&W, list, L, 0, "");
    int status = W.result_flags;
    // A rules-only run ends here with F_w_Rd still 0.
    if (r->check_only)
        return status;
    if (r->directional) {
        r->f_1w_d = W.f_1w_d;
        r->f_2w_d = W.f_2w_d;
        // The smaller of the two values decides; a reported failure returns 1 in place of the
        // flags.
        if (_Resistance_Status(list, r->f_1w_d < r->f_2w_d ? r->f_1w_d : r->f_2w_d))
            return 1;
        return status;
    }
    // F starts in N per metre. With a length it becomes N: 800000 * 150 mm * 0.001 = 120000,
    // printed as 120.0 kN.
    double F = W.F_w_Rd;
    int with_length = r->weld.l_w > 0.001;
    if (with_length) {
        F = F * W.l_eff * 0.001;
        if (list && L > 1)
            Write_Oli_Text(
                list, "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n", "",
                W.l_eff, Oli_Multiplication_Dot, F * 0.001);
    }
    // For a fillet weld, sides == 0 stands for both sides, so F counts twice. Without a length,
    // 800000 becomes 1600000 N/m, printed as 16.00 kN/cm.
    int doubled = r->weld.kind == WELD_FILLET && r->sides == 0;
    bool value_line = false;
    if (doubled) {
        F *= 2.0;
        if (list && L > 1) {
            Write_Oli_Text(list, "%sbeidseitige Naht  ê  2%sF╬\\w,Rd╬r =", "",
                           Oli_Multiplication_Dot);
            value_line = true;
        }
    }
    // At detail 1 the total is written only if length or doubling changed the value from the
    // connection check.
    if (list && L == 1 && (doubled || with_length)) {
        Write_Oli_Text(list, "%sGesamt F╬\\w,Rd╬r =", "");
        value_line = true;
    }
    if (value_line) {
        if (r->weld.l_w < 0.1)
            Write_Oli_Text(list, " %.2lf kN/cm\n", F * 0.00001);
        else
            Write_Oli_Text(list, " %.1lf kN\n", F * 0.001);
    }
    r->F_w_Rd = F;
    if (_Resistance_Status(list, F))
        return 1;
    return status;
}

// Writes the input as the calculation will use it; a null record or list prints nothing.
void Print_Weld_Component_Input(Weld_Component_Record *r, FILE *list, int detail) {
    (void)detail;
    if (!r || !list)
        return;
    Write_Oli_Text(list, "%sSchweißnaht:\n", "");
    _Indent_Up(list);
    Print_Weld(&r->weld, r->sides, r->packing, list, 2);
    // A fully penetrated butt weld has no separate sides, so the note on the calculated side is
    // left out for it.
    bool one_side_of_two =
        r->weld.kind == WELD_FILLET || (r->weld.kind == WELD_BUTT && !r->weld.full_penetration);
    if (one_side_of_two && r->sides > 0)
        Write_Oli_Text(list, "%swie beidseitige Schweißnaht, nur die %s Seite wird berechnet\n", "",
                       r->sides == 1 ? "linke" : "rechte");
    _Indent_Down(list);
    Write_Oli_Text(list, "%sVerbindungsbleche:\n", "");
    _Indent_Up(list);
    Write_Oli_Text(list, "%sBlech 1:  ", "");
    Print_Steel_Plate(&r->plate_1, list, 67, 0, "1");
    Write_Oli_Text(list, "%sBlech 2:  ", "");
    Print_Steel_Plate(&r->plate_2, list, 67, 0, "2");
    _Indent_Down(list);
    if (r->weld.kind == WELD_FILLET && r->packing && r->t_p > 0.1)
        Write_Oli_Text(list, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n", "", r->t_p);
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", "", r->gamma_M2);
    Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    // With check_only no resistance is calculated, so no method is named.
    if (!r->check_only)
        Write_Oli_Text(list,
                       r->directional ? "%srichtungsbezogenes Verfahren\n"
                                      : "%svereinfachtes Verfahren\n",
                       "");
}
