/*
 * Condenses the work record of one load combination into the summary kept for it.
 * Summarise_Load_Case runs over both sides, and Summarise_Side copies each side value by value;
 * only V_j_Rd may change on the way. The record must be fully computed first, because U_max and
 * flags are taken over as they stand. The summary's failed field is not written here and keeps the
 * caller's value.
 */
#include "joint/load_case_result.h"

namespace {

void Summarise_Side(const Side_Result *s, Side_Summary *t) {
    t->U_sigma_b = s->U_sigma_b;
    t->U_ct_b = s->U_ct_b;
    t->M_c_Rd = s->M_c_Rd;
    t->U_sigma_c = s->U_sigma_c;
    t->U_ct_c = s->U_ct_c;
    t->M_c_Rd_c = s->M_c_Rd_c;
    t->U_sigma_v = s->U_sigma_v;
    t->U_ct_v = s->U_ct_v;
    t->M_c_Rd_v = s->M_c_Rd_v;
    t->U_tt = s->U_tt;
    t->U_ts = s->U_ts;
    t->M_j_Rd = s->M_j_Rd;
    t->N_j_t_Rd = s->N_j_t_Rd;
    t->U_MNV = s->U_MNV;
    t->U_v = s->U_v;
    t->U_v2 = s->U_v2;
    t->N_j_c_Rd = s->N_j_c_Rd;
    // The end plate's shear resistance limits the joint's when it was computed.
    t->V_j_Rd = s->V_ep_Rd > 0.001 && s->V_ep_Rd < s->V_j_Rd ? s->V_ep_Rd : s->V_j_Rd;
    t->V_pl_Rd = s->V_pl_Rd;
    t->U_wp = s->U_wp;
    t->U_pl = s->U_pl;
    t->U_ep = s->U_ep;
    t->U_sb = s->U_sb;
    t->U_ss = s->U_ss;
    t->U_Gk = s->U_Gk;
    t->U_sc = s->U_sc;
    t->U_sw = s->U_sw;
    t->U = s->U;
    t->U_second = s->U_second;
    t->S_j = s->S_j;
    t->S_j_ini = s->S_j_ini;
    t->phi_j = s->phi_j;
    t->status_flags = s->status_flags;
    t->U_splice = s->U_splice;
    t->U_local = s->U_local;
}

} // namespace

void Summarise_Load_Case(const Load_Case_Result *work, Load_Case_Summary *summary,
                         Splice_Result *splice) {
    // Without a record or a summary nothing is written, not even the splice areas.
    if (!work || !summary)
        return;
    for (int s = 0; s < 2; s++)
        Summarise_Side(&work->side[s], &summary->side[s]);
    // The whole splice area: its fields are not laid out as the caller's indices expect.
    if (splice)
        for (int s = 0; s < 2; s++)
            splice[s] = work->side[s].splice;
    summary->U_max = work->U_max;
    summary->flags = work->flags;
}
