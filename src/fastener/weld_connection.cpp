// Weld connection record: init, copy, input check, text form and print of the input.
//
// The input check works on the connection as the design checks will see it: it limits
// the penetration of a deep-penetration fillet weld, normalises the angle and the plug
// hole, derives the throat of a fully penetrated butt weld for its own rules only (the
// stored throat is always restored) and determines the effective length.
#include "fastener/weld_connection.h"

#include <cmath>

#include "base/run_mode.h"
#include "fastener/fastener_internal.h"
#include "material/material_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Carries one weld connection from defaults and copying through the input check to its text form
// and its printed description. Reading and writing follow one fixed sequence of values, while the
// reader also converts older layouts. The input check changes the record it is given: side
// selection, angle, penetration and effective length can differ afterwards, and only the stored
// throat is put back. The value sides steers much of the code: 0 means welds on both faces, 1 the
// left face, other positive values the right one.
static const double Degree = M_PI / 180.0;

// The defaults describe a weld on both faces, loaded by plate forces that are all zero. The
// pointer factors is set to null without releasing what it pointed to, so a caller that owns such
// data must deal with it first.
void Init_Weld_Connection(Weld_Connection *k) {
    if (!k)
        return;
    Init_Weld(&k->weld);
    Init_Steel_Plate(&k->plate_1);
    Init_Steel_Plate(&k->plate_2);
    k->sides = 0;
    k->packing = 0;
    k->t_p = 0.0;
    k->method = 0;
    k->load_kind = WELD_LOAD_FORCES;
    k->N_Ed = k->M_p_Ed = k->M_s_Ed = k->V_p_Ed = k->V_s_Ed = 0.0;
    k->F_sigma_perp = k->F_tau_perp = k->F_tau_par = 0.0;
    k->sigma_perp = k->tau_perp = k->tau_par = 0.0;
    k->F_w_Ed_given = k->sigma_w_Ed_given = 0.0;
    k->print_material_bands = k->checks = k->summary = k->skip_input_check = 0;
    k->factors = nullptr;
    k->l_eff = 0.0;
}

// Copying a record onto itself has to return before the init call, which would otherwise wipe the
// source. A null source leaves dst at its defaults. The print and check switches, factors and
// l_eff are not taken over and keep their init values, so the copy needs its own input check
// before l_eff is used.
void Copy_Weld_Connection(const Weld_Connection *src, Weld_Connection *dst) {
    if (!dst || src == dst)
        return;
    Init_Weld_Connection(dst);
    if (!src)
        return;
    Copy_Weld(&src->weld, &dst->weld);
    dst->sides = src->sides;
    Copy_Steel_Plate(&src->plate_1, &dst->plate_1);
    Copy_Steel_Plate(&src->plate_2, &dst->plate_2);
    dst->packing = src->packing;
    dst->t_p = src->t_p;
    dst->method = src->method;
    dst->load_kind = src->load_kind;
    dst->N_Ed = src->N_Ed;
    dst->M_p_Ed = src->M_p_Ed;
    dst->M_s_Ed = src->M_s_Ed;
    dst->V_p_Ed = src->V_p_Ed;
    dst->V_s_Ed = src->V_s_Ed;
    dst->F_sigma_perp = src->F_sigma_perp;
    dst->F_tau_perp = src->F_tau_perp;
    dst->F_tau_par = src->F_tau_par;
    dst->sigma_perp = src->sigma_perp;
    dst->tau_perp = src->tau_perp;
    dst->tau_par = src->tau_par;
    dst->F_w_Ed_given = src->F_w_Ed_given;
    dst->sigma_w_Ed_given = src->sigma_w_Ed_given;
}

// a / (2 cos(phi)): the throat at the contact point keeps at least a/2. A cosine that
// vanishes gives no bound.
static void _Limit_Penetration(Weld *w, double half_angle_degrees) {
    // Example: a = 5 mm and a half angle of 45 degrees give 5 / (2 * 0.7071) = 3.54 mm, so a
    // penetration of 4 mm is cut to 3.54 mm while 3 mm stays.
    double c = std::cos(half_angle_degrees * Degree);
    if (std::fabs(c) < 0.001)
        return;
    double bound = w->a / (2.0 * c);
    // A bound of 0.1 mm or less, as from a zero throat or a negative cosine, is ignored and leaves
    // e as entered.
    if (bound > 0.1 && w->e > bound)
        w->e = bound;
}

// Each limit here can only lower e, so the smallest bound wins whatever the order. The reduced
// value stays in the record after the input check.
static void _Limit_Deep_Penetration(Weld_Connection *k) {
    Weld *w = &k->weld;
    if (w->kind != WELD_FILLET || w->e <= 0.1 || k->packing)
        return;
    // A fillet weld's angle below 0.1 is a right angle, as the angle rule makes it.
    double theta = w->theta < 0.1 ? 90.0 : w->theta;
    _Limit_Penetration(w, theta / 2.0);
    // With welds on both faces the two penetrations approach each other inside plate 2, so they
    // must leave a core of 0.2 * t2, at least 3 mm. For t2 = 20 mm the core is 4 mm and each side
    // may reach 8 mm; for t2 = 10 mm the 3 mm minimum governs and 3.5 mm remain.
    if (k->sides == 0) {
        double t2 = k->plate_2.t;
        double core = (t2 - std::fmax(0.2 * t2, 3.0)) / 2.0;
        if (core > 0.1 && w->e > core)
            w->e = core;
        // The weld on the opposite face encloses the supplementary angle. At 60 degrees the first
        // call gives 0.577 * a and this one 1.0 * a; at 120 degrees the two swap, so both are
        // needed to find the smaller bound.
        _Limit_Penetration(w, (180.0 - theta) / 2.0);
    }
}

// Finishes a line the caller has begun without a line break. The caller must write its text under
// the same condition, violated or verbose, or a mark would appear without its text.
static int _Geometry_Line(FILE *list, int show_box, int verbose, bool violated) {
    if (list && (violated || verbose))
        Write_Oli_Text(list, "  %s\n", violated ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    (void)show_box;
    return violated ? 1 : 0;
}

// Slot and plug welds (EN 1993-1-8 4.3.5).
static int _Check_Slot_Plug(Weld_Connection *k, FILE *list, int show_box, int verbose) {
    const char *P = Oli_Line_Prefix;
    const Weld *w = &k->weld;
    double t1 = k->plate_1.t, d = w->d, a = w->a;
    // Results are combined with OR, so the return value is 0 or 1 and not a count of violations.
    // All comparisons allow 0.001 mm, which keeps rounding from failing a dimension that just
    // meets its limit.
    int errors = 0;
    if (w->kind == WELD_SLOT) {
        // A slot in a 10 mm plate needs d = 40 mm; 39.9995 mm still passes.
        double required = 4.0 * t1;
        bool violated = d < required - 0.001;
        if (list && (violated || verbose))
            Write_Oli_Text(list, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", P, d,
                           Get_Comparison_Sign(d, required), Oli_Multiplication_Dot, required);
        errors |= _Geometry_Line(list, show_box, verbose, violated);
        if (violated && show_box)
            Show_Box_Message("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, required);
    } else {
        // A plug hole in a 10 mm plate needs d = 18 mm.
        double required = t1 + 8.0;
        bool violated = d < required - 0.001;
        if (list && (violated || verbose))
            Write_Oli_Text(list, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", P, d,
                           Get_Comparison_Sign(d, required), required);
        errors |= _Geometry_Line(list, show_box, verbose, violated);
        if (violated && show_box)
            Show_Box_Message("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, required);
        // Up to 16 mm the hole must be filled to exactly the plate thickness, so a throat that is
        // too large is a violation just like one that is too small.
        if (t1 <= 16.0) {
            violated = std::fabs(a - t1) > 0.001;
            if (list && (violated || verbose))
                Write_Oli_Text(
                    list, "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm",
                    P, a, violated ? "!=" : "=", t1);
            errors |= _Geometry_Line(list, show_box, verbose, violated);
            if (violated && show_box)
                Show_Box_Message("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm", a,
                                 t1);
        } else {
            bool thick = t1 > 32.0;
            // Above 16 mm only a lower limit applies: t1 = 20 mm needs 16 mm, t1 = 40 mm needs 20
            // mm. At t1 = 32 mm both branches give 16 mm, so the requirement has no jump.
            double a_req = thick ? t1 / 2.0 : 16.0;
            violated = a < a_req - 0.001;
            if (list && (violated || verbose)) {
                if (thick)
                    Write_Oli_Text(
                        list,
                        "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm",
                        P, a, Get_Reverse_Comparison_Sign(a, a_req), a_req);
                else
                    Write_Oli_Text(
                        list, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm",
                        P, a, Get_Reverse_Comparison_Sign(a, a_req), a_req);
            }
            errors |= _Geometry_Line(list, show_box, verbose, violated);
            if (violated && show_box)
                Show_Box_Message("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm", a,
                                 a_req);
        }
    }
    // This is a notice only and does not count as an error. It is written whenever a list exists,
    // even without verbose, because the ignored actions would otherwise go unnoticed.
    if (list && (std::fabs(k->N_Ed) > 0.001 || std::fabs(k->M_p_Ed) > 0.001 ||
                 std::fabs(k->M_s_Ed) > 0.001)) {
        Write_Oli_Text(list,
                       w->kind == WELD_SLOT
                           ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                           : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                       P);
        Write_Oli_Text(list, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
    }
    return errors;
}

// Returns 1 for a null record, for failed weld limits or plate preparation, and for a violated
// slot or plug rule; otherwise 0. Lists and message boxes are side outputs and do not influence
// the result.
int Check_Weld_Connection_Input(Weld_Connection *k, FILE *list, int show_box, int verbose) {
    if (!k)
        return 1;
    Weld *w = &k->weld;
    const char *P = Oli_Line_Prefix;
    // Must be taken before the butt weld branch overwrites the throat. Both later exits paths
    // write it back, so a new return in between has to do the same.
    double saved_a = w->a;
    double t1 = k->plate_1.t, t2 = k->plate_2.t;
    // Slot and plug welds have no second face, so sides is forced to 1, and this stays in the
    // record.
    bool slot_plug = w->kind == WELD_SLOT || w->kind == WELD_PLUG;
    if (slot_plug)
        k->sides = 1;
    // Runs before the limits and the effective length so that they see the reduced penetration,
    // and also when the construction rules are switched off.
    _Limit_Deep_Penetration(k);
    if (w->kind == WELD_BUTT && w->full_penetration) {
        // An angle of practically zero means plates in line, where the thinner one governs: 10 mm
        // and 15 mm give a = 10 mm.
        if (w->theta < 0.001) {
            w->a = std::fmin(t1, t2);
            if (list && verbose)
                Write_Oli_Text(list, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n",
                               P, w->a);
        } else {
            // With an inclined or upright plate 2, welds on both faces share its thickness. For t2
            // = 20 mm each gets a = 10 mm, while the printed line states the total of 20 mm.
            w->a = k->sides == 0 ? t2 / 2.0 : t2;
            if (list && verbose)
                Write_Oli_Text(list, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", P, t2);
        }
    }
    int geometry_errors = 0;
    bool rules = !(k->method & WELD_NO_CONSTRUCTION_RULES);
    if (rules) {
        if (slot_plug || (w->kind == WELD_FILLET && w->theta < 0.1))
            w->theta = 90.0;
        // A local copy, so the stored side is kept. Under plate forces, a one-sided selection
        // without the eccentric option means a two-sided weld of which one side is verified, so
        // the limits are checked as for both faces.
        int sides = k->sides;
        if (k->load_kind == WELD_LOAD_FORCES && sides > 0 &&
            !(k->method & WELD_ECCENTRIC_ONE_SIDED))
            sides = 0;
        int errors = Check_Weld_Limits(w, t1, t2, sides, 0, list, show_box, "", verbose);
        // Both plates are prepared even if the limits have already failed, so one run reports the
        // problems of all three steps.
        if (Prepare_Steel_Plate(&k->plate_1, list, show_box, 0x41, "Blech 1: "))
            errors = 1;
        if (Prepare_Steel_Plate(&k->plate_2, list, show_box, 0x41, "Blech 2: "))
            errors = 1;
        // Leaving here skips the effective length, so l_eff keeps whatever value it had before.
        if (errors) {
            w->a = saved_a;
            return 1;
        }
    }
    // The slot and plug rules apply even with the construction rules switched off. Their result is
    // held back so that the effective length is still determined.
    if (slot_plug)
        geometry_errors = _Check_Slot_Plug(k, list, show_box, verbose);
    // Must come before the throat is restored, since the weld is passed with its derived a.
    // Without verbose the list is null, but the call is still needed for its value.
    k->l_eff = Print_Weld_Effective_Length(w, verbose ? list : nullptr);
    // Nothing from this call enters the return value; a fillet weld's length rule is reported
    // only.
    if (w->kind == WELD_FILLET && rules)
        Check_Weld_Effective_Length(WELD_FILLET, w->full_penetration, w->a, k->l_eff, list, "",
                                    verbose);
    w->a = saved_a;
    if (geometry_errors) {
        if (list)
            Write_Oli_Text(list,
                           "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                           "werden %s\n",
                           P, Get_Red_Exclamation_Mark());
        return 1;
    }
    return 0;
}

// The order of values is a contract with Read_Weld_Connection; a new one belongs at the end
// together with a higher version. On a write error the function returns 1 and leaves the part
// already written in the file.
int Write_Weld_Connection(FILE *file, const Weld_Connection *k) {
    if (!file || !k)
        return 1;
    if (fprintf(file, " %d\n", WELD_CONNECTION_VERSION) < 0)
        return 1;
    if (Write_Weld(file, &k->weld))
        return 1;
    if (Write_Steel_Plate(file, &k->plate_1) || Write_Steel_Plate(file, &k->plate_2))
        return 1;
    // The packing thickness travels as a complete plate record of which only t carries
    // information; the reader unpacks it the same way.
    Steel_Plate packing;
    Init_Steel_Plate(&packing);
    packing.t = k->t_p;
    if (Write_Steel_Plate(file, &packing))
        return 1;
    if (fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", k->method, k->load_kind, k->N_Ed,
                k->V_p_Ed, k->M_s_Ed, k->V_s_Ed, k->F_sigma_perp, k->F_tau_perp, k->F_tau_par) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %d %d", k->sigma_perp, k->tau_perp, k->tau_par,
                k->F_w_Ed_given, k->sigma_w_Ed_given, k->sides, k->packing) < 0)
        return 1;
    // M_p_Ed stands last, apart from the other forces, because the reader expects it only from
    // version 4 on.
    if (fprintf(file, " %lf\n", k->M_p_Ed) < 0)
        return 1;
    return 0;
}

// Values go straight into k, so a failure leaves it partly overwritten. The record should be
// initialised beforehand: fields absent from the file, such as M_p_Ed before version 4, are not
// touched here.
int Read_Weld_Connection(FILE *file, Weld_Connection *k) {
    if (!file || !k)
        return 1;
    int version, weld_version;
    if (fscanf(file, "%d", &version) != 1 ||
        !Check_File_Version(version, WELD_CONNECTION_VERSION, 0))
        return 1;
    // The weld's own version number is consumed here, so Read_Weld_Values gets it as an argument
    // and continues with the values behind it.
    if (fscanf(file, "%d", &weld_version) != 1 ||
        !Check_File_Version(weld_version, WELD_VERSION, 0))
        return 1;
    if (Read_Weld_Values(file, &k->weld, weld_version))
        return 1;
    Steel_Plate packing;
    Init_Steel_Plate(&packing);
    if (Read_Steel_Plate(file, &k->plate_1) || Read_Steel_Plate(file, &k->plate_2) ||
        Read_Steel_Plate(file, &packing))
        return 1;
    k->t_p = packing.t;
    // The sixth value changed its meaning: version 0 holds the weld length in this place, later
    // versions the shear force V_s_Ed. It is therefore read into a local and assigned by version.
    double sixth;
    if (fscanf(file, "%d%d%lf%lf%lf", &k->method, &k->load_kind, &k->N_Ed, &k->V_p_Ed,
               &k->M_s_Ed) != 5 ||
        fscanf(file, "%lf", &sixth) != 1)
        return 1;
    if (version == 0) {
        k->weld.l_w = sixth;
        k->V_s_Ed = 0.0;
    } else {
        k->V_s_Ed = sixth;
    }
    if (fscanf(file, "%lf%lf%lf", &k->F_sigma_perp, &k->F_tau_perp, &k->F_tau_par) != 3 ||
        fscanf(file, "%lf%lf%lf%lf%lf", &k->sigma_perp, &k->tau_perp, &k->tau_par, &k->F_w_Ed_given,
               &k->sigma_w_Ed_given) != 5)
        return 1;
    // A stored 1 in versions 2 to 5 becomes sides = 0, and a stored 0 becomes the left face. Files
    // older than that hold no value and are taken as welded on both faces.
    if (version >= 2) {
        int stored;
        if (fscanf(file, "%d", &stored) != 1)
            return 1;
        // Versions 2 to 5 stored whether both faces are welded.
        k->sides = version >= 6 ? stored : (stored == 0 ? 1 : 0);
    } else {
        k->sides = 0;
    }
    if (version >= 3) {
        if (fscanf(file, "%d", &k->packing) != 1)
            return 1;
    } else {
        // Without a stored flag, a packing plate is assumed when its thickness exceeds 0.1 mm.
        k->packing = k->t_p > 0.1 ? 1 : 0;
    }
    if (version >= 4 && fscanf(file, "%lf", &k->M_p_Ed) != 1)
        return 1;
    // Until version 4 the forces of a weld on both faces related to one face.
    if (version <= 4 && k->sides == 0 && k->load_kind == WELD_LOAD_PER_LENGTH) {
        k->F_sigma_perp *= 2.0;
        k->F_tau_perp *= 2.0;
        k->F_tau_par *= 2.0;
        k->F_w_Ed_given *= 2.0;
        // Refresh mode suppresses only the message, not the conversion.
        if (!Refresh_Mode)
            Show_Box_Message(
                "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte "
                "Nahtlänge bezogen. ***");
    }
    return 0;
}

// The shift is relative, so each positive call needs its negative counterpart on the same path, or
// all later output stays displaced.
static void _Indent(double cm) {
    _Shift_Oli_Indent(cm);
}

void Print_Weld_Connection_Input(const Weld_Connection *k, FILE *list, int detail) {
    if (!k || !list)
        return;
    const char *P = Oli_Line_Prefix;
    const Weld *w = &k->weld;
    bool whole = k->sides == 0;
    const char *total = whole ? " (gesamt)" : "";
    Write_Oli_Text(list, "%s╬HVerbindungsmittel\n", P);
    _Indent(0.3);
    Print_Weld(w, k->sides, k->packing, list, WELD_PRINT_ALL);
    _Indent(-0.3);
    unsigned option = k->print_material_bands ? 64 : 67;
    // Slot and plug welds print plate 1 alone and without an index, as their checks use only that
    // thickness.
    if (w->kind == WELD_SLOT || w->kind == WELD_PLUG) {
        Write_Oli_Text(list, "%s╬HAnschlussblech\n", P);
        _Indent(0.3);
        Write_Oli_Text(list, "%sBlech 1 mit ", P);
        Print_Steel_Plate(&k->plate_1, list, option, detail, "");
    } else {
        Write_Oli_Text(list, "%s╬HAnschlussbleche\n", P);
        _Indent(0.3);
        Write_Oli_Text(list, "%sBlech 1 mit ", P);
        Print_Steel_Plate(&k->plate_1, list, option, detail, "1");
        Write_Oli_Text(list, "%sBlech 2 mit ", P);
        Print_Steel_Plate(&k->plate_2, list, option, detail, "2");
        if (w->kind == WELD_FILLET && k->packing) {
            Write_Oli_Text(list, "%sFutterblech mit ", P);
            Write_Oli_Text(list, "Dicke t╬\\p╬r = %.1lf mm\n", k->t_p);
        }
    }
    // The bands are printed for the material of plate 1 only.
    if (k->print_material_bands)
        Print_Material_Thickness_Bands(&k->plate_1.material, list, 2, detail, "");
    _Indent(-0.3);
    // The indent is already back at its starting level, so this early return leaves nothing to
    // undo.
    if (!k->checks)
        return;
    bool directional = (k->method & WELD_DIRECTIONAL) != 0;
    Write_Oli_Text(list, "%s╬HNachweise\n", P);
    _Indent(0.3);
    if (w->kind != WELD_PLUG)
        Write_Oli_Text(
            list, directional ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n",
            P);
    // Decides whether a force per length is shown as a total in kN or, lacking a usable weld
    // length, in kN/cm.
    bool with_length = (w->kind == WELD_FILLET || w->kind == WELD_BUTT) && w->l_w > 0.1;
    if (k->load_kind == WELD_LOAD_FORCES) {
        Write_Oli_Text(list, "%sBemessungsschnittgrößen im Anschlussblech 2%s\n", P, total);
        _Indent(0.3);
        // Forces are stored in N and moments in Nm, hence the factor 0.001. Values within 0.001 of
        // zero are left out.
        if (std::fabs(k->N_Ed) > 0.001)
            Write_Oli_Text(list, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", P, k->N_Ed * 0.001);
        if (std::fabs(k->M_p_Ed) > 0.001)
            Write_Oli_Text(list, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n",
                           P, "p", k->M_p_Ed * 0.001);
        if (std::fabs(k->M_s_Ed) > 0.001)
            Write_Oli_Text(list, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n",
                           P, "s", k->M_s_Ed * 0.001);
        if (std::fabs(k->V_p_Ed) > 0.001)
            Write_Oli_Text(list, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", P,
                           "p", k->V_p_Ed * 0.001);
        if (std::fabs(k->V_s_Ed) > 0.001)
            Write_Oli_Text(list, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", P,
                           "s", k->V_s_Ed * 0.001);
        // The wording mirrors the side rule of the input check: a selected face counts as a real
        // one-sided weld only with the eccentric option, here also requiring the directional
        // method. Otherwise it merely names the verified side of a two-sided weld.
        if (k->sides > 0 && (std::fabs(k->N_Ed) > 0.001 || std::fabs(k->M_p_Ed) > 0.001)) {
            bool left = k->sides == 1;
            if ((k->method & WELD_DIRECTIONAL) && (k->method & WELD_ECCENTRIC_ONE_SIDED))
                Write_Oli_Text(list,
                               "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer "
                               "Belastung berücksichtigen\n",
                               P, left ? "links" : "rechts");
            else
                Write_Oli_Text(list,
                               "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n",
                               P, left ? "linke" : "rechte");
        }
        _Indent(-0.3);
    } else if (k->load_kind == WELD_LOAD_PER_LENGTH && !directional) {
        Write_Oli_Text(list, "%sBemessungskraft in der Schweißnaht%s", P, total);
        if (std::fabs(k->F_w_Ed_given) > 0.001) {
            // The stored force is in N/m and the length in mm. For 500000 N/m, a 200 mm weld
            // prints 500000 * 200 * 0.000001 = 100 kN; without a length it prints 5 kN/cm.
            if (with_length)
                Write_Oli_Text(list, "  F╬\\w,Ed╬r = %.2lf kN",
                               k->F_w_Ed_given * w->l_w * 0.000001);
            else
                Write_Oli_Text(list, "  F╬\\w,Ed╬r = %.2lf kN/cm", k->F_w_Ed_given * 0.00001);
        }
        Write_Oli_Text(list, "\n");
    } else if (k->load_kind == WELD_LOAD_PER_LENGTH) {
        Write_Oli_Text(list, "%sBemessungskräfte in der Schweißnaht%s\n", P, total);
        _Indent(0.3);
        // Each text consumes the line prefix, the index and the value in this order, and ends
        // before the unit because the loop appends kN or kN/cm.
        const struct {
            const char *text;
            const char *index;
            double value;
        } rows[] = {
            {"%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf ", "s", k->F_sigma_perp},
            {"%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = "
             "%.2lf ",
             "s", k->F_tau_perp},
            {"%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = "
             "%.2lf ",
             "p", k->F_tau_par},
        };
        for (const auto &r : rows) {
            if (std::fabs(r.value) <= 0.001)
                continue;
            if (with_length) {
                Write_Oli_Text(list, r.text, P, r.index, r.value * w->l_w * 0.000001);
                Write_Oli_Text(list, "kN\n");
            } else {
                Write_Oli_Text(list, r.text, P, r.index, r.value * 0.00001);
                Write_Oli_Text(list, "kN/cm\n");
            }
        }
        _Indent(-0.3);
    } else if (k->load_kind == WELD_LOAD_STRESSES && !directional) {
        if (k->sigma_w_Ed_given > 0.001)
            Write_Oli_Text(list,
                           "%sBemessungsspannung in der Schweißnaht%s  ╠╬\\w,Ed╬r = %.2lf N/mm²\n",
                           P, total, k->sigma_w_Ed_given);
    } else if (k->load_kind == WELD_LOAD_STRESSES) {
        // Stresses are held in N/mm² and printed without conversion.
        Write_Oli_Text(list, "%sBemessungsspannungen in der Schweißnaht%s\n", P, total);
        _Indent(0.3);
        if (k->sigma_perp > 0.001)
            Write_Oli_Text(list, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.2lf N/mm²\n", P,
                           "s", k->sigma_perp);
        if (k->tau_perp > 0.001)
            Write_Oli_Text(list,
                           "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                           "Í╬\\%s,Ed╬r = %.2lf N/mm²\n",
                           P, "s", k->tau_perp);
        if (k->tau_par > 0.001)
            Write_Oli_Text(list,
                           "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                           "Í╬\\%s,Ed╬r = %.2lf N/mm²\n",
                           P, "p", k->tau_par);
        _Indent(-0.3);
    }
    _Indent(-0.3);
}
