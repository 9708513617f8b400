// Plate in tension/compression/shear (Gk 9), bolts in tension (Gk 10) and shear (Gk 11),
// plate in bearing (Gk 12) against hand values after EN 1993-1-8 Table 3.4.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/plate_bolt_components.h"
#include "tests/component/component_fixture.h"

class Plate_Bolt_Test : public Component_Fixture {};

TEST_F(Plate_Bolt_Test, PlateInTensionAndCompression) {
    Plate_Tension_Compression_Record r;
    Set_Plate_Tension_Compression_Defaults(&r);
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.compression = 1;
    ASSERT_EQ(0, Check_Plate_Tension_Compression_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Plate_Tension_Compression(&r, list, 1)); });
    // A = 8 x 280: N_c,Rd = 526.4 kN; N_t,Rd = min(526.4, 0.9 x 8 x 236 x 360 / 1.25 =
    // 489.37) = 489.37 kN (EN 1993-1-1 6.2.3).
    EXPECT_NEAR(526.4e3, r.N_c_Rd, 1e-6);
    EXPECT_NEAR(489.37e3, r.N_t_Rd, 5.0);
    EXPECT_GT(r.V_Rd, 0.0);
    // Class 4 needs an effective breadth above 0.01 mm.
    r.section_class = 4;
    r.b_eff = 0.01;
    EXPECT_EQ(1, Calc_Plate_Tension_Compression(&r, nullptr, 0));
    r.b_eff = 200;
    Calc_Plate_Tension_Compression(&r, nullptr, 0);
    EXPECT_NEAR(200 * 8 * 235, r.N_c_Rd, 1e-6);
    // Net breadth: b + 0.01 passes, b + 0.02 is refused; class 0 is refused.
    r.section_class = 1;
    r.b_net = r.b + 0.01;
    EXPECT_EQ(0, Check_Plate_Tension_Compression_Input(&r, nullptr, 0, 0));
    r.b_net = r.b + 0.02;
    EXPECT_EQ(1, Check_Plate_Tension_Compression_Input(&r, nullptr, 0, 0));
    r.b_net = 236;
    r.section_class = 0;
    EXPECT_EQ(1, Check_Plate_Tension_Compression_Input(&r, nullptr, 0, 0));
    // All switches off: nothing computed, status 0.
    Plate_Tension_Compression_Record off;
    Init_Plate_Tension_Compression(&off);
    EXPECT_EQ(0, Calc_Plate_Tension_Compression(&off, nullptr, 0));
}

TEST_F(Plate_Bolt_Test, BoltsInTension) {
    Bolts_Tension_Record r;
    Set_Bolts_Tension_Defaults(&r);
    r.n_s = 0;
    ASSERT_EQ(0, Check_Bolts_Tension_Input(&r, nullptr, 0, 0));
    EXPECT_EQ(1, r.n_s);
    r.n_s = 2;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Bolts_Tension(&r, list, 2)); });
    // M20 10.9: F_t,Rd = 0.9 x 1000 x 245 / 1.25 = 176.4 kN; punching of the 20 mm S235
    // plate B_p,Rd = 0.6 pi d_m t f_u / 1.25 with d_m = (32 + 35.03) / 2 is larger.
    double B_p = 0.6 * M_PI * 0.5 * (32 + 35.03) * 20 * 360 / 1.25;
    EXPECT_GT(B_p, 176.4e3);
    EXPECT_NEAR(2 * 176.4e3, r.F_tp_Rd, 1.0);
    EXPECT_TRUE(Contains(text, "Schraubenkategorie D")) << text;
    // Both switches off: "Widerstand = 0".
    r.tension = r.punching = 0;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Bolts_Tension(&r, list, 1)); });
    EXPECT_TRUE(Contains(text, "Widerstand = 0")) << text;
}

TEST_F(Plate_Bolt_Test, BoltsInTensionPunchingAloneAndCategory) {
    // Punching alone, two bolts: B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2 with d_m = (32 +
    // 35.03) / 2 = 33.515 mm, t_p 20, f_u 360: 363.88 kN per bolt (EN 1993-1-8 Table 3.4).
    Bolts_Tension_Record r;
    Set_Bolts_Tension_Defaults(&r);
    r.n_s = 2;
    ASSERT_EQ(0, Check_Bolts_Tension_Input(&r, nullptr, 0, 0));
    r.tension = 0;
    r.punching = 1;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Bolts_Tension(&r, list, 1)); });
    EXPECT_NEAR(2 * 363.88e3, r.F_tp_Rd, 100);
    EXPECT_TRUE(Contains(text, "Durchstanztragfähigkeit für 2 Schrauben")) << text;
    // A slip-resistant preloaded bolt is of category E, any other of D.
    r.fastener.slip_resistant = 1;
    ASSERT_EQ(0, Check_Bolts_Tension_Input(&r, nullptr, 0, 0));
    ASSERT_EQ(1, r.fastener.preloadable);
    text = Listed([&](FILE *list) { Calc_Bolts_Tension(&r, list, 2); });
    EXPECT_TRUE(Contains(text, "Schraubenkategorie E")) << text;
}

TEST_F(Plate_Bolt_Test, BoltsInShear) {
    Bolts_Shear_Record r;
    Set_Bolts_Shear_Defaults(&r);
    ASSERT_EQ(0, Check_Bolts_Shear_Input(&r, nullptr, 0, 0));
    r.m = 2;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Bolts_Shear(&r, list, 1)); });
    // Shank in the shear plane: 0.6 x 1000 x 314.16 / 1.25 = 150.8 kN per plane.
    EXPECT_NEAR(2 * 0.6 * 1000 * M_PI * 100 / 1.25, r.F_v_Rd, 1.0);
    EXPECT_TRUE(Contains(text, "Abschertragfähigkeit je Schraube (2-schnittig)")) << text;
    // Option bits 1 are refused, 5 pass.
    r.options = 1;
    EXPECT_EQ(1, Check_Bolts_Shear_Input(&r, nullptr, 0, 0));
    r.options = 5;
    EXPECT_EQ(0, Check_Bolts_Shear_Input(&r, nullptr, 0, 0));
    // An oversize hole without shear resistance does not pass.
    Bolts_Shear_Record h;
    Set_Bolts_Shear_Defaults(&h);
    h.fastener.hole_type = HOLE_OVERSIZE;
    h.fastener.hole_allowance = 8;
    Check_Bolts_Shear_Input(&h, nullptr, 0, 0);
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Bolts_Shear(&h, list, 1)); });
    EXPECT_DOUBLE_EQ(0.0, h.F_v_Rd);
    EXPECT_TRUE(Contains(text, "Widerstand = 0")) << text;
}

TEST_F(Plate_Bolt_Test, BoltsInShearSlipResistantAndFitted) {
    // Category C, two friction surfaces, class A: F_s,Rd = k_s n mu F_p,C / gamma_M3 =
    // 1 x 2 x 0.5 x (0.7 x 1000 x 245) / 1.25 = 137.2 kN per bolt (EN 1993-1-8 3.9.1);
    // the surfaces act inside F_s,Rd, so two bolts give 2 x 137.2 kN.
    Bolts_Shear_Record r;
    Set_Bolts_Shear_Defaults(&r);
    r.fastener.slip_resistant = 1;
    r.slip_class = 0;
    r.m = 2;
    r.n_s = 2;
    r.gamma_M3 = 1.25;
    ASSERT_EQ(0, Check_Bolts_Shear_Input(&r, nullptr, 0, 0));
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Bolts_Shear(&r, list, 1)); });
    EXPECT_NEAR(2 * 137.2e3, r.F_v_Rd, 5.0);
    EXPECT_TRUE(Contains(text, "Schraubenkategorie C (Gleitflächenklasse A)")) << text;
    EXPECT_TRUE(Contains(text, "Abschertragfähigkeit für 2 Schrauben (2-schnittig)")) << text;
    // A fitted bolt with its thread in the shear plane is refused.
    Bolts_Shear_Record f;
    Set_Bolts_Shear_Defaults(&f);
    f.fastener.fitted = 1;
    f.options = 4;
    EXPECT_EQ(1, Check_Bolts_Shear_Input(&f, nullptr, 0, 0));
    f.options = 0;
    EXPECT_EQ(0, Check_Bolts_Shear_Input(&f, nullptr, 0, 0));
}

TEST_F(Plate_Bolt_Test, BoltsInShearTextForm) {
    Bolts_Shear_Record r, once;
    Set_Bolts_Shear_Defaults(&r);
    r.slip_class = 2;
    r.m = 2;
    r.L_j = 300;
    std::string text =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Bolts_Shear(f, &r)); });
    Init_Bolts_Shear(&once);
    {
        test_files::Text_Stream in(text);
        ASSERT_EQ(0, Read_Bolts_Shear(in.file, &once));
    }
    EXPECT_EQ(2, once.slip_class);
    EXPECT_DOUBLE_EQ(300.0, once.L_j);
    // A surface class outside A to D is refused.
    r.slip_class = 7;
    std::string bad = test_files::Written([&](FILE *f) { Write_Bolts_Shear(f, &r); });
    Bolts_Shear_Record b;
    Init_Bolts_Shear(&b);
    test_files::Text_Stream in(bad);
    EXPECT_EQ(1, Read_Bolts_Shear(in.file, &b));
    // Version 1 kept the packing plate as a whole plate record: its thickness is t_p.
    std::string fastener = test_files::Written([&](FILE *f) { Write_Fastener(f, &r.fastener); });
    std::string plate = test_files::Written([&](FILE *f) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        p.t = 6;
        Write_Steel_Plate(f, &p);
    });
    Bolts_Shear_Record old;
    Init_Bolts_Shear(&old);
    old.m = 2;
    test_files::Text_Stream v1(" 1\n 0 4 1.25\n" + fastener + plate);
    ASSERT_EQ(0, Read_Bolts_Shear(v1.file, &old));
    EXPECT_DOUBLE_EQ(6.0, old.t_p);
    EXPECT_EQ(4, old.options);
    EXPECT_EQ(2, old.m); // later groups keep their values
}

TEST_F(Plate_Bolt_Test, PlateInBearing) {
    Plate_Bearing_Record r;
    Set_Plate_Bearing_Defaults(&r);
    r.n_s1 = 1;
    r.p1 = 0;
    r.single_lap = 0;
    ASSERT_EQ(0, Check_Plate_Bearing_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Plate_Bearing(&r, list, 1)); });
    // One row of two edge bolts: alpha_b = e1 / 3 d0 = 40 / 66, k1 = 2.8 x 30 / 22 - 1.7.
    double F = (2.8 * 30 / 22 - 1.7) * (40.0 / 66) * 360 * 20 * 20 / 1.25;
    EXPECT_NEAR(2 * F, r.F_b_Rd, 1.0);
    EXPECT_TRUE(Contains(text, "Lochleibungstragfähigkeit für 1x2 Schrauben")) << text;
    // Text form of version 5 with p1: two rows and the notice box.
    r.p1 = 50;
    std::string full = test_files::Written([&](FILE *f) { Write_Plate_Bearing(f, &r); });
    std::string v5 = " 5" + full.substr(2);
    v5 = v5.substr(0, v5.rfind('\n', v5.size() - 2) + 1);
    Plate_Bearing_Record o;
    Init_Plate_Bearing(&o);
    Clear_Platform_Calls();
    test_files::Text_Stream in(v5);
    ASSERT_EQ(0, Read_Plate_Bearing(in.file, &o));
    EXPECT_EQ(2, o.n_s1);
    EXPECT_EQ(1, o.single_lap);
    EXPECT_EQ(1, Boxes());
}

// EN 1993-1-8 3.6.1(10): only a single-lap joint with one bolt row limits k_1 alpha_b to 1.5.
// One row of two M20 bolts (d_0 = 22) in 20 mm S235 (f_u = 360): e_1 = 80 gives alpha_b = 1,
// e_2 = 40 and p_2 = 120 give k_1 = 2.5. Per bolt 2.5 x 360 x 20 x 20 / 1.25 = 288.0 kN,
// limited 1.5 x 360 x 20 x 20 / 1.25 = 172.8 kN.
TEST_F(Plate_Bolt_Test, SingleLapLimitOnlyForOneRowInSingleShear) {
    const struct {
        int single_lap, m;
        double per_bolt;
        bool limited;
    } cases[] = {
        {1, 1, 172.8e3, true},
        {0, 1, 288.0e3, false},
        {1, 2, 288.0e3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "single lap " << c.single_lap << ", m " << c.m);
        Plate_Bearing_Record r;
        Set_Plate_Bearing_Defaults(&r);
        r.n_s1 = 1;
        r.n_s2 = 2;
        r.e1 = 80;
        r.e2 = 40;
        r.p1 = 0;
        r.p2 = 120;
        r.m = c.m;
        r.single_lap = c.single_lap;
        ASSERT_EQ(0, Check_Plate_Bearing_Input(&r, nullptr, 0, 0));
        std::string text =
            Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Plate_Bearing(&r, list, 2)); });
        EXPECT_NEAR(2 * c.per_bolt, r.F_b_Rd, 1.0);
        EXPECT_EQ(c.limited, Contains(text, "1-schnittiger Anschluss mit nur einer Schraubenreihe"))
            << text;
    }
}

TEST_F(Plate_Bolt_Test, PlateInBearingRowsAndSingleLap) {
    // M20 (d_0 22) in 20 mm S235 (f_u 360), edge bolts e_2 30: k_1 = 2.8 x 30 / 22 - 1.7 =
    // 2.118. End row e_1 40: alpha_b = 40 / 66, F_b,Rd = 2.118 x 0.606 x 360 x 20 x 20 /
    // 1.25 = 147.89 kN; inner rows p_1 120: alpha_b = min(120 / 66 - 0.25, 1) = 1,
    // F_b,Rd = 244.01 kN. Three rows of two: 2 x 147.89 + 4 x 244.01 = 1271.84 kN.
    Plate_Bearing_Record r;
    Set_Plate_Bearing_Defaults(&r);
    r.n_s1 = 3;
    r.single_lap = 0;
    ASSERT_EQ(0, Check_Plate_Bearing_Input(&r, nullptr, 0, 0));
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Plate_Bearing(&r, list, 2)); });
    EXPECT_NEAR(1271.84e3, r.F_b_Rd, 20);
    EXPECT_TRUE(Contains(text, "Schraubenreihe 3:")) << text;
    // Single lap, one row, one plane (EN 1993-1-8 3.6.1(10)): with e_1 80 k_1 alpha_b =
    // 2.118 is cut to 1.5: F_b,Rd = 1.5 x 360 x 20 x 20 / 1.25 = 172.8 kN per bolt.
    Plate_Bearing_Record lap;
    Set_Plate_Bearing_Defaults(&lap);
    lap.n_s1 = 1;
    lap.p1 = 0;
    lap.e1 = 80;
    lap.m = 1;
    lap.single_lap = 1;
    ASSERT_EQ(0, Check_Plate_Bearing_Input(&lap, nullptr, 0, 0));
    EXPECT_EQ(0, Calc_Plate_Bearing(&lap, nullptr, 0));
    EXPECT_NEAR(2 * 172.8e3, lap.F_b_Rd, 5);
    lap.single_lap = 0;
    Calc_Plate_Bearing(&lap, nullptr, 0);
    EXPECT_NEAR(2 * 244.01e3, lap.F_b_Rd, 10);
    // No rows (a record that skipped its check): nothing computed, "Widerstand = 0".
    lap.n_s1 = 0;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Plate_Bearing(&lap, list, 0)); });
    EXPECT_TRUE(Contains(text, "Widerstand = 0")) << text;
}

TEST_F(Plate_Bolt_Test, QuietCalculationsAsThePlainOnes) {
    Bolts_Tension_Record tension;
    Set_Bolts_Tension_Defaults(&tension);
    std::vector<Bolts_Tension_Record> tensions(9, tension);
    tensions[1].n_s = 4;
    tensions[2].plate.t = 8.0; // punching governs
    tensions[3].plate.material.grade = 2;
    tensions[4].fastener.size_index = 5;
    tensions[5].gamma_M2 = 1.5;
    tensions[6].punching = 0;
    tensions[7].tension = 0;
    tensions[8].plate.t = 0.0; // refused
    for (int level : {1, 2}) {
        Expect_Quiet_As_Plain(
            "bolts in tension", tensions,
            [&](Bolts_Tension_Record *r) {
                return Check_Bolts_Tension_Input(r, nullptr, 0, 0)
                           ? -1
                           : Calc_Bolts_Tension(r, nullptr, level);
            },
            [&](Bolts_Tension_Record *r) {
                int input = 0;
                const int status = Quiet_Bolts_Tension(r, 0, level, &input);
                return input ? -1 : status;
            });
    }

    Bolts_Shear_Record shear;
    Set_Bolts_Shear_Defaults(&shear);
    std::vector<Bolts_Shear_Record> shears(9, shear);
    shears[1].m = 2;
    shears[2].options = 4;
    shears[3].t_p = 12.0;
    shears[4].n_s = 3;
    shears[5].fastener.size_index = 3;
    shears[6].gamma_M2 = 1.4;
    shears[7].L_j = 900.0;
    shears[8].options = 1; // refused
    Expect_Quiet_As_Plain(
        "bolts in shear", shears,
        [](Bolts_Shear_Record *r) {
            return Check_Bolts_Shear_Input(r, nullptr, 0, 0) ? -1 : Calc_Bolts_Shear(r, nullptr, 1);
        },
        [](Bolts_Shear_Record *r) {
            int input = 0;
            const int status = Quiet_Bolts_Shear(r, 0, 1, &input);
            return input ? -1 : status;
        });

    // The rows of a side: one checked record, its rows with their own end distance and bolts.
    Plate_Bearing_Record bearing;
    Set_Plate_Bearing_Defaults(&bearing);
    bearing.n_s1 = 1;
    bearing.p1 = 0.0;
    bearing.single_lap = 0;
    std::vector<Plate_Bearing_Record> checks(5, bearing);
    checks[1].plate.t = 12.0;
    checks[2].n_s2 = 0;
    checks[3].plate.material.grade = 2;
    checks[4].p2 = 0.0; // refused: two bolts without their spacing
    Expect_Quiet_As_Plain(
        "check of the plate in bearing", checks,
        [](Plate_Bearing_Record *r) { return Check_Plate_Bearing_Input(r, nullptr, 0, 0); },
        [](Plate_Bearing_Record *r) { return Quiet_Check_Plate_Bearing_Input(r, 0); });
    ASSERT_EQ(0, Check_Plate_Bearing_Input(&bearing, nullptr, 0, 0));
    std::vector<Plate_Bearing_Record> rows(10, bearing);
    rows[1].e1 = 66.0;
    rows[2].n_s2 = 4;
    rows[3].e2 = 50.0;
    rows[4].p2 = 60.0;
    rows[5].t_p = 8.0;
    rows[6].plate.t = 10.0;
    rows[7].single_lap = 1;
    rows[8].m = 2;
    rows[9].plate.t = 0.0; // no resistance: failed
    Expect_Quiet_As_Plain(
        "rows of the plate in bearing", rows,
        [](Plate_Bearing_Record *r) { return Calc_Plate_Bearing(r, nullptr, 1); },
        [](Plate_Bearing_Record *r) { return Quiet_Calc_Plate_Bearing(r, 1); });
}
