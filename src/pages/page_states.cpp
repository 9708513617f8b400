/*
 * Converts single-connection records in place between their stored units and page units, and moves
 * option bits and row counts between record and page state. Load and Store must alternate: the
 * scaling changes the record itself, so a second Load in a row would divide the forces by 1000
 * again. There is one global state per kind of page, so loading another record of the same kind
 * replaces the options held for the first.
 */
#include "pages/page_states.h"

#include <cmath>

#include "component/tstub.h"
#include "component/tstub_compression.h"
#include "fastener/bolted_connection.h"
#include "fastener/weld.h"
#include "fastener/weld_connection.h"
#include "pages/fastener_page.h"

Bolted_Connection_Page_State Bolted_Page_State = {};
Weld_Connection_Page_State Weld_Page_State = {};
Tstub_Page_State Tstub_State = {};

void Reset_Page_States(void) {
    Bolted_Page_State = {};
    Weld_Page_State = {};
    Tstub_State = {};
}

// Bolted connection.

static void _Bolted_Forces(Bolted_Connection *c, double *forces[7]) {
    // Load and Store both take their forces from this list, so a field listed here is scaled in
    // both directions.
    double *f[7] = {&c->F_v_Ed, &c->F_v_Ed_ser, &c->sum_F_v_Ed, &c->F_t_Ed,
                    &c->F_t_Ed_ser, &c->V_eff_Ed, &c->N_Ed};
    for (int i = 0; i < 7; i++)
        forces[i] = f[i];
}

void Load_Bolted_Connection_Page_State(Bolted_Connection *c) {
    if (!c)
        return;
    Bolted_Connection_Page_State &s = Bolted_Page_State;
    // A stored 4 becomes 1 here and Store makes it 4 again; 0 is left alone in both directions.
    if (c->tension_category > 0)
        c->tension_category -= 3;
    s.thread_in_shear_plane = (c->options & 0x8) != 0;
    s.single_row = (c->options & 0x10) != 0;
    s.carried_bit_6 = (c->options & 0x40) != 0;
    s.plate_2_unchecked = (c->options & 0x800) != 0;
    // The bit counts only for a pin. With another fastener the flag is 0, and Store then writes
    // the options without it.
    s.eye_bar_1_unchecked = c->fastener.kind == FASTENER_PIN && (c->options & 0x10000) != 0;
    double *forces[7];
    _Bolted_Forces(c, forces);
    for (double *f : forces)
        *f *= 0.001;
    c->A_net *= 0.01;
    s.requirements_on = c->geometry_type > 0;
    s.requirement_option = c->geometry_type > 0 ? c->geometry_type : 1;
    s.carried = c->bolts_per_row;
    Fastener_To_Page_Units(&c->fastener);
}

void Store_Bolted_Connection_Page_State(Bolted_Connection *c) {
    if (!c)
        return;
    const Bolted_Connection_Page_State &s = Bolted_Page_State;
    if (c->tension_category > 0)
        c->tension_category += 3;
    // The options word is built anew from these five flags, so a bit reaches the record only
    // through the page state.
    c->options = (s.thread_in_shear_plane ? 0x8 : 0) | (s.single_row ? 0x10 : 0) |
                 (s.carried_bit_6 ? 0x40 : 0) | (s.plate_2_unchecked ? 0x800 : 0) |
                 (s.eye_bar_1_unchecked ? 0x10000 : 0);
    double *forces[7];
    _Bolted_Forces(c, forces);
    for (double *f : forces)
        *f *= 1000.0;
    c->A_net *= 100.0;
    // Adding 0.1 before truncation guards against a number just below an integer: 3.98 gives 4,
    // while 3.5 gives 3.
    c->bolts_per_row = (int)(s.carried + 0.1);
    c->geometry_type = s.requirements_on ? s.requirement_option : 0;
    Fastener_From_Page_Units(&c->fastener);
}

// Weld.

Weld *Weld_To_Page_Units(Weld *w) {
    return w;
}

int Weld_From_Page_Units(Weld *w) {
    if (!w)
        return 1;
    return Check_Weld_Limits(w, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

double *Take_Throat_Absolute_Value(double *value) {
    if (value && *value < 0.0)
        *value = -*value;
    return value;
}

double *Check_Opening_Angle(double *value) {
    // A value outside 0 to 179 becomes 0 rather than the nearer limit: 180 gives 0, not 179.
    if (value && (*value < 0.0 || *value > 179.0))
        *value = 0.0;
    return value;
}

double Weld_Page_Total_Length(const Weld_Connection *k) {
    const Weld &w = k->weld;
    if (w.l_w <= 0.001 || w.kind == WELD_SLOT || w.kind == WELD_PLUG)
        return 0.0;
    double L = Print_Weld_Effective_Length(&w, nullptr);
    // A negligible effective length falls back to l_w, which is above 0.001 at this point. A
    // result other than 0 is therefore at least 0.001, and Store can divide by it.
    return L < 0.001 ? w.l_w : L;
}

static void _Scale_Weld(Weld_Connection *k, double force, double stress, double root) {
    double *forces[] = {&k->N_Ed, &k->M_p_Ed, &k->M_s_Ed, &k->V_p_Ed, &k->V_s_Ed};
    for (double *f : forces)
        *f *= force;
    double *stresses[] = {&k->sigma_perp, &k->tau_perp, &k->tau_par, &k->sigma_w_Ed_given};
    for (double *s : stresses)
        *s *= stress;
    double *roots[] = {&k->F_sigma_perp, &k->F_tau_perp, &k->F_tau_par, &k->F_w_Ed_given};
    for (double *r : roots)
        *r *= root;
}

void Load_Weld_Connection_Page_State(Weld_Connection *k) {
    if (!k)
        return;
    double L = Weld_Page_Total_Length(k);
    // Stored root forces are in N/m and L is in mm. For 500000 N/m and L = 200 the factor 2e-4
    // gives 100 kN; without a length, 1e-5 gives 5 kN/cm.
    _Scale_Weld(k, 0.001, 0.1, L > 0.0 ? 1e-6 * L : 1e-5);
    Weld_Page_State.eccentricity = (k->method & WELD_ECCENTRIC_ONE_SIDED) != 0;
    Weld_Page_State.directional = (k->method & WELD_DIRECTIONAL) != 0;
    Weld_To_Page_Units(&k->weld);
}

int Store_Weld_Connection_Page_State(Weld_Connection *k) {
    if (!k)
        return 1;
    // The length in force when the page form was taken; the weld limits below may change it.
    double L = Weld_Page_Total_Length(k);
    _Scale_Weld(k, 1000.0, 10.0, L > 0.0 ? 1e6 / L : 1e5);
    k->method = (Weld_Page_State.directional ? WELD_DIRECTIONAL : 0) |
                (Weld_Page_State.eccentricity ? WELD_ECCENTRIC_ONE_SIDED : 0);
    return Weld_From_Page_Units(&k->weld);
}

// T-stub. Every one of the record's rows is converted: the page may change the row count
// between Load and Store, and a row that comes into use must hold N like the others.

void Load_Tstub_Page_State(Tstub *t) {
    if (!t)
        return;
    for (double &f : t->row_forces)
        f *= 0.001;
    Fastener_To_Page_Units(&t->fastener);
    Tstub_State.rows = t->n_rows;
    Tstub_State.four_bolts = t->bolts_per_row == 4 ? 1 : 0;
}

void Clamp_Bolt_Row_Count(int, double *number) {
    if (!number)
        return;
    // NaN fails every ordered comparison, so the negated test sends it to 1 together with the
    // values below 1.
    if (!(*number >= 1.0))
        *number = 1.0;
    else if (*number > (double)TSTUB_MAX_ROWS)
        *number = (double)TSTUB_MAX_ROWS;
}

void Store_Tstub_Page_State(Tstub *t) {
    if (!t)
        return;
    for (double &f : t->row_forces)
        f *= 1000.0;
    Fastener_From_Page_Units(&t->fastener);
    int rows = (int)(Tstub_State.rows + 0.1);
    if (!(Tstub_State.rows == Tstub_State.rows) || rows < 1)
        rows = 1;
    if (rows > TSTUB_MAX_ROWS)
        rows = TSTUB_MAX_ROWS;
    t->n_rows = rows;
    // The page knows just two choices, so a record with neither 2 nor 4 bolts per row comes back
    // with 2.
    t->bolts_per_row = Tstub_State.four_bolts == 1 ? 4 : 2;
}

// Base plate: only the design force is held in kN.

void Load_Base_Plate_Page_State(Tstub_Compression *c) {
    if (c)
        c->F_C_Ed *= 0.001;
}

void Store_Base_Plate_Page_State(Tstub_Compression *c) {
    if (c)
        c->F_C_Ed *= 1000.0;
}
