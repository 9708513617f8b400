// Joint resistance and rotational stiffness of one end-plate side and load case without a
// list: an IPE 300 on an HE 300 B column, M20 10.9, three bolt rows; once per side and load
// case of a joint calculation. Each figure is the best of several alternating rounds.
#include "bench_timer.h"
#include "fastener/fastener.h"
#include "joint/joint_record.h"
#include "resistance/joint_resistance.h"
#include "resistance/joint_stiffness.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

int Bit(int component) {
    return 1 << (component - 1);
}

void Set_Profile(Profile_Record *p, double h, double b, double t_w, double t_f, double r) {
    p->type = 1;
    p->rolled = 1;
    p->h = h;
    p->b_fo = p->b_fu = b;
    p->t_w = t_w;
    p->t_fo = p->t_fu = t_f;
    p->r = r;
    p->d_w = h - 2.0 * t_f - 2.0 * r;
    p->z_s = h / 2.0;
    p->material.fy = 235.0;
    p->material.fu = 360.0;
    p->material.E = 210000.0;
    p->material.beta_w = 0.8;
}

void Set_Up(Joint_Record *j, Load_Case_Result *result) {
    Init_Joint(j);
    j->manual_components = 1;
    j->component_set =
        Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(8) | Bit(10) | Bit(11) | Bit(12);
    j->factors.gamma_M0 = 1.0;
    j->factors.gamma_M1 = 1.1;
    j->factors.gamma_M2 = 1.25;
    Joint_Geometry *g = &j->geometry;
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    g->sides = JOINT_SIDE_RIGHT;
    Set_Profile(&g->column.profile, 300.0, 300.0, 11.0, 19.0, 27.0);
    g->column.profile.A_vz = 4743.0;
    Beam_Side_Data *sd = &g->side[0];
    sd->connection_type = CONNECTION_END_PLATE;
    sd->bolts_per_row = 2;
    sd->bolt_rows = 3;
    sd->end_plate.t = 15.0;
    sd->end_plate.b = 200.0;
    sd->end_plate.l = 340.0;
    sd->e_2 = 40.0;
    Set_Default_Fastener(&sd->fastener);
    Side_Result *s = &result->side[0];
    Set_Profile(&s->member.profile, 300.0, 150.0, 7.1, 10.7, 15.0);
    s->member.profile.A_vz = 2568.0;
    s->member.joint_profile = s->member.profile;
    sd->member = s->member;
    sd->end_plate.material = s->member.profile.material;
    s->n_rows_tension = s->n_rows_t = 2;
    s->n_shear_rows = 2;
    s->flange_offset_top = s->flange_offset_bottom = 20.0;
    s->edge_dist_top = 70.0;
    s->edge_dist_bottom = 60.0;
    s->row_pitch[0] = 80.0;
    s->row_pitch[1] = 130.0;
    const double h[3] = {244.65, 164.65, 34.65};
    for (int i = 0; i < 3; ++i) {
        s->row_bolts[i] = s->row_bolts_shear[i] = 2;
        s->h_r[i] = h[i];
    }
    s->welds[0].a = s->welds[1].a = s->welds[2].a = 4.0;
    s->M_b = s->M_d = 85.4e6;
    s->V_d = 71.2e3;
}

} // namespace

int main() {
    bench::Use_Private_Data_Folder();
    std::unique_ptr<Joint_Record> joint(new Joint_Record());
    std::unique_ptr<Load_Case_Result> prepared(new Load_Case_Result());
    std::unique_ptr<Load_Case_Result> work(new Load_Case_Result());
    Set_Up(joint.get(), prepared.get());
    *work = *prepared;
    if (Calc_Joint_Resistance(joint.get(), 0, work.get(), nullptr, 2, 0, 0, 0) != 0 ||
        work->side[0].M_j_Rd <= 0.0) {
        std::printf("resistance_bench: the side does not assemble\n");
        Release_Joint(joint.get());
        return 1;
    }
    // The stiffness figure is only meaningful when the side's coefficients could be formed.
    const int stiffness_failed = Calc_Rotational_Stiffness(joint.get(), 0, work.get(), nullptr, 0);
    // Rounds alternate the three loops and each keeps its best round: measured once each, the
    // first loop paid the warm-up (caches, clock) and came out slower than the second, which
    // does the same work and the stiffness besides.
    const int n = 5000, rounds = 6;
    double copy = 1e30, resistance = 1e30, both = 1e30;
    for (int round = 0; round < rounds; ++round) {
        copy = std::min(copy, bench::Microseconds_Per_Call(n, [&](int) { *work = *prepared; }));
        resistance = std::min(resistance, bench::Microseconds_Per_Call(n, [&](int) {
                                  *work = *prepared;
                                  bench::Measured(Calc_Joint_Resistance(joint.get(), 0, work.get(),
                                                                        nullptr, 2, 0, 0, 0) == 0 &&
                                                      work->side[0].M_j_Rd > 0.0,
                                                  "Calc_Joint_Resistance");
                              }));
        both = std::min(
            both, bench::Microseconds_Per_Call(n, [&](int) {
                *work = *prepared;
                bench::Measured(
                    Calc_Joint_Resistance(joint.get(), 0, work.get(), nullptr, 2, 0, 0, 0) == 0 &&
                        Calc_Rotational_Stiffness(joint.get(), 0, work.get(), nullptr, 0) == 0 &&
                        work->side[0].S_j_ini > 0.0,
                    "Calc_Rotational_Stiffness");
            }));
    }
    bench::Report("copy of the prepared load-case result", copy, 80.0);
    bench::Report("Calc_Joint_Resistance, one side, no list", resistance - copy, 80.0);
    bench::Report("... plus Calc_Rotational_Stiffness", both - copy, 80.0);
    std::printf("(M_j,Rd = %.1f kNm, S_j,ini = %.1f kNm/rad%s)\n", work->side[0].M_j_Rd * 1e-6,
                work->side[0].S_j_ini * 1e-6,
                stiffness_failed ? "; the stiffness coefficients could not be formed" : "");
    Release_Joint(joint.get());
    return bench::Exit_Status();
}
