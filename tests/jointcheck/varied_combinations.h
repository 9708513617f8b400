// Test support of the joint check driver: a fixture joint with many varied load combinations.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_table.h"
#include "tests/jointcheck/typified_joint.h"

namespace varied_combinations {

// Forces of one combination at both beams: moments in kNm, forces in kN (N positive in
// compression at the face kinds). Signs and sizes change from one to the next, so that the
// model is mirrored and back, rows change between tension and compression and components
// fail and recover; the zero moment and the large one cross the verdict's branches.
struct Combination {
    double M, V, N;    // beam 1
    double M2, V2, N2; // beam 2 (used where the joint has it)
};

inline const Combination Combinations[] = {
    {60.0, 40.0, 0.0, -30.0, 20.0, 0.0},     {-45.0, 25.0, 0.0, 50.0, 30.0, 0.0},
    {120.0, 90.0, 0.0, 10.0, 5.0, 0.0},      {-150.0, 10.0, 0.0, -80.0, 60.0, 0.0},
    {0.0, 60.0, 0.0, 0.0, 40.0, 0.0},        {15.0, -50.0, 0.0, -15.0, -20.0, 0.0},
    {80.0, 30.0, 40.0, 40.0, 10.0, 20.0},    {-70.0, 20.0, -30.0, 60.0, 25.0, -10.0},
    {400.0, 200.0, 0.0, -400.0, 150.0, 0.0}, {-5.0, 2.0, 0.0, 5.0, 1.0, 0.0},
    {0.0, 0.0, 50.0, 0.0, 0.0, -50.0},       {95.0, 70.0, 0.0, 35.0, 15.0, 0.0},
};
constexpr int Combination_Count = sizeof Combinations / sizeof Combinations[0];

inline Load_Record *Active_Array(Load_Table *t) {
    switch (t->kind) {
    case LOAD_KIND_NODE:
        return t->node_loads;
    case LOAD_KIND_FACE_EC3:
        return t->face_loads_ec3;
    default:
        return t->face_loads_system;
    }
}

// The fixture with the given combinations (first, count), the columns' forces of its first one.
inline int Read_With_Combinations(const char *fixture, Joint_Record *r, int first, int count) {
    if (driver_test::Read_Fixture(fixture, r))
        return 1;
    if (r->loads.kind == LOAD_KIND_RESISTANCES_ONLY)
        return 1;
    Load_Record base = Active_Array(&r->loads)[0];
    Resize_Load_Table(&r->loads, count, r->loads.kind);
    Load_Record *loads = Active_Array(&r->loads);
    for (int i = 0; i < count; i++) {
        const Combination &c = Combinations[first + i];
        Load_Record *l = &loads[i];
        *l = base;
        snprintf(l->name, sizeof l->name, "Kombination %d", first + i + 1);
        l->values[M_b1] = c.M * 1e6;
        l->values[V_b1] = c.V * 1e3;
        l->values[N_b1] = c.N * 1e3;
        l->values[M_b2] = c.M2 * 1e6;
        l->values[V_b2] = c.V2 * 1e3;
        l->values[N_b2] = c.N2 * 1e3;
    }
    return 0;
}

} // namespace varied_combinations
