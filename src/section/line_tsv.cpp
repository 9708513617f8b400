// Partial internal forces of line sections. The solver is another component's: it is
// reached through the thin-walled model's provider hook, keyed by the yield strength. This
// module prepares its options, including whether the warping equilibrium is iterated, and
// writes its results.
#include "section/line_tsv.h"

#include <cstring>

#include "base/memory.h"
#include "section/dwqb_model.h"
#include "section/dwqb_switches.h"

// Runs a line-section solver found through the model's provider hook and turns its results into
// German list texts. A computation clears the result, looks up the provider, takes options from
// the caller or from the shared DWQB_Values array, lets the torsion test settle the warping flag
// and then calls the solver. The line list comes back through a pointer and is released with
// Free_Line_TSV_Results. The result writer reads the flags to decide how much to print, so a
// result has to pass through a computation first.
static const char SIGMA[] = "\xCC", TAU[] = "\xD6", DELTA[] = "\xA3", ALPHA[] = "\xBA";

// Reads the shared values at the moment of the call, so they must describe the wanted section by
// then. The initialiser is positional and has to follow the member order of Line_TSV_Options;
// 100.0 lands in L.
static Line_TSV_Options Section_Options(int32_t flags) {
    const double *v = DWQB_Values.value;
    return Line_TSV_Options{
        flags, 0,  v[DWQB_V_PHI], v[DWQB_V_YC], v[DWQB_V_ZC], v[DWQB_V_YM], v[DWQB_V_ZM],
        100.0, 0.0};
}

// Warping is not iterated where St. Venant torsion dominates.
static void Decide_Warping(Line_TSV_Options *o) {
    // Either bit means the choice is already made: 0x1 drops the warping equilibrium, 0x4 demands
    // it.
    if (o->flags & 0x5)
        return;
    const double *v = DWQB_Values.value;
    // With L = 100 the factor on I_T is 10000 * 4.1667e-7 = 1/240: I_T = 2400 gives 10, so I_W = 9
    // sets the flag and I_W = 11 does not.
    if (v[DWQB_V_IT] * o->L * o->L * 4.1666666666666667e-7 >= v[DWQB_V_IW])
        o->flags |= 0x1;
}

static int Solve(void *context, Line_TSV_Options *o, const PLO_Forces *forces,
                 const double *material, Line_TSV_Result *result, Line_TSV_Result_List **lines) {
    return Call_DWQB_Provider(context, o, (void *)forces, (void *)material, result, lines);
}

int Calc_Line_Section_TSV(const PLO_Forces *forces, const double *material,
                          const Line_TSV_Options *options, Line_TSV_Result *result,
                          Line_TSV_Result_List **lines) {
    if (!result)
        return 0;
    *result = Line_TSV_Result{};
    // Set before the remaining checks, so missing input or a missing provider leaves U = -1 and no
    // flags instead of values from an earlier run.
    result->U = -1.0;
    if (!forces || !material)
        return 0;
    // The key is the second material value, so material must hold at least two doubles.
    void *context = Get_DWQB_Provider_Handle(&material[1]);
    if (!context)
        return 0;
    result->flags |= LTSV_STARTED;
    // A copy, so the warping bit set next does not reach the caller's options.
    Line_TSV_Options o = options ? *options : Section_Options(0);
    Decide_Warping(&o);
    return Solve(context, &o, forces, material, result, lines);
}

int Calc_Line_Section_TSV_For_Check(const PLO_Forces *forces, const double *material,
                                    Line_TSV_Check_Record *check, Line_TSV_Result *result,
                                    Line_TSV_Result_List **lines) {
    if (!result)
        return 0;
    *result = Line_TSV_Result{};
    result->U = -1.0;
    if (!forces || !material)
        return 0;
    void *context = Get_DWQB_Provider_Handle(&material[1]);
    if (!context)
        return 0;
    result->flags |= LTSV_STARTED;
    // A null check gives flags 0, which leaves the warping choice to the section values.
    Line_TSV_Options o = Section_Options(check ? Get_Line_TSV_Profile_Key(nullptr, check) : 0);
    Decide_Warping(&o);
    return Solve(context, &o, forces, material, result, lines);
}

static void Write_Label(FILE *f, const char *p, const Line_TSV_Line_Result &e, bool blank) {
    // Both forms take seven columns, because the letter replaces one trailing blank; sub_index 0
    // prints as a, 2 as c.
    if (e.sub_index < 0)
        fprintf(f, blank ? " %s%3d:   " : "%s%3d:   ", p, e.number);
    else
        fprintf(f, blank ? " %s%3d%c:  " : "%s%3d%c:  ", p, e.number, 'a' + e.sub_index);
}

int Write_Section_Line_Table(FILE *f, int, const char *prefix) {
    const char *p = prefix ? prefix : "";
    const double material[2] = {23.5, 23.5};
    void *context = Get_DWQB_Provider_Handle(&material[1]);
    if (!f || !context)
        return 0;
    // A nominal load that serves to obtain the list of lines; the columns printed below are
    // geometry and do not show forces.
    PLO_Forces forces = {100, 0, 0, 0, 0, 0, 0, 0};
    Line_TSV_Options o = Section_Options(0);
    Decide_Warping(&o);
    Line_TSV_Result result = {};
    result.U = -1.0;
    Line_TSV_Result_List *list = nullptr;
    if (!Solve(context, &o, &forces, material, &result, &list) || !list) {
        // The list may be null or filled here; the free routine accepts both.
        Free_Line_TSV_Results(list);
        return 0;
    }
    fprintf(f, " %sLinien des Querschnitts:\n", p);
    for (int i = 0; i < list->count; i++) {
        const Line_TSV_Line_Result &e = list->entries[i];
        Write_Label(f, p, e, true);
        // The angle is held in radians: 1.5708 prints as 90.00.
        fprintf(
            f,
            "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  b = "
            "%.2f cm,  %s = %.2f °\n",
            e.y_s, e.z_s, e.w_s, e.t, e.b, ALPHA, e.angle * 57.29577951308232);
    }
    Free_Line_TSV_Results(list);
    return 1;
}

int Write_Line_Section_TSV_Result(FILE *f, int, const char *prefix, const PLO_Forces *forces,
                                  const Line_TSV_Result *r, const Line_TSV_Result_List *lines) {
    if (!f || !r)
        return 0;
    const char *p = prefix ? prefix : "";
    // A result that reached no solver is not an error: nothing is printed and 1 is returned.
    if (!(r->flags & LTSV_STARTED))
        return 1;
    if (lines) {
        // The factor 0.01 turns kNcm into kNm: M_y = 250 prints as 2.50.
        fprintf(f,
                "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  "
                "Vz = %.2f\n",
                p, 0.01 * r->M_y, 0.01 * r->M_z, r->V_y, r->V_z);
        fprintf(f, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n", p);
        for (int i = 0; i < lines->count; i++) {
            const Line_TSV_Line_Result &e = lines->entries[i];
            Write_Label(f, p, e, false);
            if (e.kind == 1)
                fprintf(f, "Schweissnaht:");
            else
                fprintf(f, "N = %.2f,  My = %.2f,  Mz = %.2f,", e.N, 0.01 * e.M_y, 0.01 * e.M_z);
            fprintf(f, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", e.V_y, e.V_z, 0.01 * e.T);
        }
        fprintf(f, "%sAusnutzungen der Linien des Querschnitts\n", p);
        for (int i = 0; i < lines->count; i++) {
            const Line_TSV_Line_Result &e = lines->entries[i];
            Write_Label(f, p, e, false);
            if (e.kind == 1)
                fprintf(f, "Schweissnaht:  U╬\\%s╬r = U = %.3f\n", TAU, e.U);
            else
                fprintf(f, "U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n", SIGMA, e.U_sigma, TAU,
                        e.U_tau, e.U);
        }
    }
    // The line tables above do not depend on this bit; the load factor and the total utilisation
    // do.
    if (!(r->flags & LTSV_VALID))
        return 1;
    fprintf(f, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n", p, r->f_pl);
    if (r->flags & LTSV_NO_WARPING) {
        // Bimoment at the limit load minus the part carried, in kNm^2: B = 20000, f_pl = 1.5 and
        // B_pl = 10000 give 0.0001 * 20000 = 2.000. Without forces B counts as 0.
        const double B = forces ? forces->B : 0.0;
        fprintf(f, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n", p, DELTA,
                0.0001 * (B * r->f_pl - r->B_pl));
        fprintf(f, "%sAusnutzung", p);
        fprintf(f, " (ohne Verwölbungsgleichgewicht)");
    } else {
        fprintf(f, "%sAusnutzung", p);
    }
    fprintf(f, ":  U╬\\pl╬r = %.3f\n", r->U);
    return 1;
}

Line_TSV_Result_List *Reserve_Line_TSV_Results(Line_TSV_Result_List *list, int capacity) {
    const bool created = !list;
    if (created) {
        list =
            (Line_TSV_Result_List *)Mem_Calloc(__FILE__, __LINE__, "line results", 1, sizeof *list);
        if (!list)
            return nullptr;
    }
    // Grows to exactly the requested size and does not shrink: with capacity 8, a request for 5
    // changes nothing and one for 12 gives 12. The count is left to the caller.
    if (list->capacity < capacity) {
        void *grown = Mem_Realloc(__FILE__, __LINE__, "line results", list->entries,
                                  (size_t)capacity * sizeof(Line_TSV_Line_Result));
        if (!grown) {
            // A list passed in stays the caller's even on failure; one created here would
            // otherwise be lost.
            if (created)
                Free_Line_TSV_Results(list);
            return nullptr;
        }
        list->entries = (Line_TSV_Line_Result *)grown;
        list->capacity = capacity;
    }
    return list;
}

void Free_Line_TSV_Results(Line_TSV_Result_List *list) {
    if (!list)
        return;
    Mem_Free(__FILE__, __LINE__, "line results", list->entries);
    Mem_Free(__FILE__, __LINE__, "line results", list);
}

// Returns the first match, so sub-lines sharing a number yield the earliest entry. The pointer
// leads into the entries array and may dangle once Reserve_Line_TSV_Results grows it.
const Line_TSV_Line_Result *Find_Line_TSV_Result(const Line_TSV_Result_List *list, int number) {
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count; i++)
        if (list->entries[i].number == number)
            return &list->entries[i];
    return nullptr;
}

// Compares bytes 4 to 7 of the record, which must be at least 8 bytes long; memcpy makes its
// alignment irrelevant.
int _Matches_Second_Word(const void *record, int value) {
    int32_t w[2];
    memcpy(w, record, sizeof w);
    return w[1] == value;
}

// Needs a record of at least 12 bytes.
int _Matches_Third_Word(const void *record, int value) {
    int32_t w[3];
    memcpy(w, record, sizeof w);
    return w[2] == value;
}
