// Rotational stiffness time per side and load case (release build, null stream): an
// end-plate side of a beam-to-column joint with three tension rows (z_eq and k_eq of every
// row: components 3, 4, 5 and 10), part of the 80 us budget of resistance plus stiffness.
#include <cstdio>
#include <memory>

#include "bench/bench_timer.h"

#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "resistance/joint_stiffness.h"

using bench::Microseconds_Per_Call;
using bench::Report;

// Times one stiffness calculation on a joint whose earlier results are entered by hand instead of
// being computed. The geometry goes into the joint record and the profile, row and resistance
// values into the load case result; the calculation takes both and leaves its stiffness in the
// same side result. Only side 0 is filled, which is the index passed in the call.
int main() {
    bench::Use_Private_Data_Folder();
    auto record = std::make_unique<Joint_Record>();
    Init_Joint(record.get());
    auto result = std::make_unique<Load_Case_Result>();
    Joint_Geometry *g = &record->geometry;
    Beam_Side_Data *s = &g->side[0];
    Side_Result *r = &result->side[0];
    s->connection_type = CONNECTION_END_PLATE;
    s->bolts_per_row = 2;
    s->end_plate.t = 20.0;
    g->column.profile.h = 300.0;
    g->column.profile.t_w = 11.0;
    g->column.profile.t_fo = g->column.profile.t_fu = 19.0;
    g->column.profile.A_vz = 4743.0;
    s->fastener.size_index = -1;
    s->fastener.A_s = 245.0;
    s->fastener.t_p = 4.0;
    s->fastener.washers = 2;
    s->fastener.t_k = 12.5;
    s->fastener.t_m = 16.0;
    Profile_Record *p = &r->member.joint_profile;
    p->h = 300.0;
    p->t_fo = p->t_fu = 10.7;
    p->z_s = 150.0;
    p->material.E = 210000.0;
    r->flange_offset_top = r->flange_offset_bottom = 20.0;
    r->edge_dist_top = 40.0;
    r->beta_j = 1.0;
    r->b_eff_c_wc = 270.0;
    // These counts must agree with the loop below, which fills exactly three entries of each row
    // array.
    r->n_rows_tension = r->n_rows_t = r->n_rows_active = 3;
    for (int i = 0; i < 3; i++) {
        r->row_bolts[i] = 2;
        // Gives 274.65, 194.65 and 114.65, spaced by the row pitch of 80. The first equals 300 -
        // 10.7 / 2 - (40 - 20).
        r->h_r[i] = 274.65 - 80.0 * i;
        r->row_pitch[i] = 80.0;
        r->b_eff_t_wc_row[i] = 190.0;
        r->l_eff_fc_row[i] = r->l_eff_ep_row[i] = 90.0;
        r->m_fc_row[i] = r->m_ep_row[i] = 30.0;
    }
    r->status_flags = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x200;
    r->M_d = 80e6;
    r->M_j_Rd = 100e6;
    // Volatile makes every store count, so the compiler cannot drop the results.
    volatile double sink = 0.0;
    const double us = Microseconds_Per_Call(200000, [&](int) {
        bench::Measured(Calc_Rotational_Stiffness(record.get(), 0, result.get(), nullptr, 0) == 0 &&
                            r->S_j > 0.0,
                        "Calc_Rotational_Stiffness");
        sink = sink + r->S_j;
    });
    Report("Calc_Rotational_Stiffness, three rows", us, 80.0);
    // Runs while the unique_ptr still owns the record, whose memory goes only when main returns.
    Release_Joint(record.get());
    return bench::Exit_Status(!(sink > 0.0));
}
