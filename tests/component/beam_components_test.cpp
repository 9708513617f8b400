// Beam flange and web in compression (Gk 7) and beam web in tension (Gk 8) against hand
// values after EN 1993-1-8 6.2.6.7, 6.2.6.8 and EN 1993-1-1 6.2.8.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "component/beam_components.h"
#include "component/result_memory.h"
#include "profile/profile_section_values.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_prepare.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class Beam_Components_Test : public Component_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

TEST_F(Beam_Components_Test, WebInTensionByHand) {
    Beam_Web_Tension_Record r;
    Set_Beam_Web_Tension_Defaults(&r);
    r.gamma_M0 = 1.0;
    r.b_eff_t_wb = 200;
    ASSERT_EQ(0, Check_Beam_Web_Tension_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Beam_Web_Tension(&r, list, 2)); });
    EXPECT_NEAR(376.0e3, r.F_t_wb_Rd, 1e-6); // 200 x 8 x 235 / 1.0
    EXPECT_TRUE(Contains(text, " = 376.0 kN")) << text;
    // Welds: 2 f_vw,d a b_eff with f_vw,d = 360 / 3^1/2 / (0.8 x 1.25).
    r.weld_check_off = 0;
    r.weld_method = 1;
    r.gamma_M2 = 1.25;
    r.a_w = 2;
    Calc_Beam_Web_Tension(&r, nullptr, 0);
    double f_vw = 360 / sqrt(3.0) / (0.8 * 1.25);
    EXPECT_NEAR(std::min(376.0e3, 2 * f_vw * 2 * 200), r.F_t_wb_Rd, 1e-6);
    r.a_w = 0.1; // the welds enter above 0.1 only
    Calc_Beam_Web_Tension(&r, nullptr, 0);
    EXPECT_NEAR(376.0e3, r.F_t_wb_Rd, 1e-6);
    // A negative width passes the check but gives "Widerstand < 0".
    r.b_eff_t_wb = -50;
    EXPECT_EQ(0, Check_Beam_Web_Tension_Input(&r, nullptr, 0, 0));
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Beam_Web_Tension(&r, list, 0)); });
    EXPECT_TRUE(Contains(text, "Widerstand < 0")) << text;
}

// The rows of a side: one checked record, each row with its own effective length.
TEST_F(Beam_Components_Test, QuietWebInTensionAsThePlainOne) {
    Beam_Web_Tension_Record base;
    Set_Beam_Web_Tension_Defaults(&base);
    base.gamma_M0 = 1.0;
    base.gamma_M2 = 1.25;
    std::vector<Beam_Web_Tension_Record> checks(4, base);
    checks[1].t_wb = 12.0;
    checks[2].material.grade = 2;
    checks[3].t_wb = 0.0; // refused
    Expect_Quiet_As_Plain(
        "check of the web in tension", checks,
        [](Beam_Web_Tension_Record *r) { return Check_Beam_Web_Tension_Input(r, nullptr, 0, 0); },
        [](Beam_Web_Tension_Record *r) { return Quiet_Check_Beam_Web_Tension_Input(r, 0); });
    ASSERT_EQ(0, Check_Beam_Web_Tension_Input(&base, nullptr, 0, 0));
    std::vector<Beam_Web_Tension_Record> rows(7, base);
    rows[1].b_eff_t_wb = 150.0;
    rows[2].weld_check_off = 0;
    rows[2].weld_method = 1;
    rows[2].a_w = 2.0; // the welds govern
    rows[3] = rows[2];
    rows[3].weld_method = 0;
    rows[4] = rows[2];
    rows[4].a_w = 3.0;
    rows[5].ultimate_form = 1;
    rows[6].b_eff_t_wb = -50.0; // no resistance: failed
    Expect_Quiet_As_Plain(
        "rows of the web in tension", rows,
        [](Beam_Web_Tension_Record *r) { return Calc_Beam_Web_Tension(r, nullptr, 1); },
        [](Beam_Web_Tension_Record *r) { return Quiet_Calc_Beam_Web_Tension(r, 1); });
}

TEST_F(Beam_Components_Test, WebInTensionTextForm) {
    Beam_Web_Tension_Record r, once;
    Set_Beam_Web_Tension_Defaults(&r);
    r.weld_method = 0;
    r.ultimate_form = 1;
    r.a_w = 4;
    std::string text =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Beam_Web_Tension(f, &r)); });
    Init_Beam_Web_Tension(&once);
    once.ultimate_form = 1;
    once.weld_method = 0;
    test_files::Text_Stream in(text);
    ASSERT_EQ(0, Read_Beam_Web_Tension(in.file, &once));
    EXPECT_EQ(0, once.ultimate_form);
    EXPECT_EQ(1, once.weld_method);
    EXPECT_DOUBLE_EQ(4.0, once.a_w);
}

TEST_F(Beam_Components_Test, FlangeInCompressionWithShear) {
    Beam_Flange_Web_Compression_Record r;
    Set_Beam_Flange_Web_Compression_Defaults(&r);
    r.gamma_M0 = 1.0;
    ASSERT_EQ(0, Check_Beam_Flange_Web_Compression_Input(&r, nullptr, 0, 0));
    // HE280A: W_pl,y = 1112 cm³, h - t_f = 257 mm.
    EXPECT_NEAR(1112e3, r.W, 2e3);
    EXPECT_EQ(0, Calc_Beam_Flange_Web_Compression(&r, nullptr, 0));
    double M = r.W * 235;
    EXPECT_NEAR(M / (270 - 13), r.F_c_fb_Rd, 1.0);
    double V_pl = r.A_v * 235 / sqrt(3.0);
    // V_Ed = 0.75 V_pl,Rd: f = 1.5, rho = 0.25, M_c,Rd x 0.75.
    r.V_Ed = 0.75 * V_pl;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Beam_Flange_Web_Compression(&r, list, 2)); });
    EXPECT_NEAR(0.75 * M / (270 - 13), r.F_c_fb_Rd, 1.0);
    EXPECT_NEAR(V_pl, r.V_pl_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "╦ = (f-1)² = 0.250")) << text;
    // Half of V_pl,Rd and a little above: no reduction.
    for (double share : {0.5, 0.50025}) {
        r.V_Ed = share * V_pl;
        Calc_Beam_Flange_Web_Compression(&r, nullptr, 0);
        EXPECT_NEAR(M / (270 - 13), r.F_c_fb_Rd, 1.0) << share;
    }
    // V_Ed = V_pl,Rd: rho = 1, no resistance, status 1.
    r.V_Ed = V_pl;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Beam_Flange_Web_Compression(&r, list, 1)); });
    EXPECT_TRUE(Contains(text, " ¾ 0 ")) << text;
    EXPECT_DOUBLE_EQ(0.0, r.V_pl_Rd);
    // Computed again without shear: nothing of the failed computation survives, and no
    // interaction is written.
    r.V_Ed = 0.0005;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Beam_Flange_Web_Compression(&r, list, 2)); });
    EXPECT_DOUBLE_EQ(0.0, r.V_pl_Rd);
    EXPECT_NEAR(M / (270 - 13), r.F_c_fb_Rd, 1.0);
    EXPECT_FALSE(Contains(text, "Querkraft")) << text;
    // A beam no deeper than its flange is refused.
    Beam_Flange_Web_Compression_Record flat;
    Init_Beam_Flange_Web_Compression(&flat);
    flat.gamma_M0 = 1.0;
    flat.section_class = 1;
    flat.h = 10;
    flat.t_f = 10;
    flat.W = 1000;
    EXPECT_EQ(1, Check_Beam_Flange_Web_Compression_Input(&flat, nullptr, 0, 0));
}

// The quiet calculation from the result memory: a record recurs with another shear force. In
// the shear force's class (none, or some) and below half the plastic shear resistance the
// stored result holds; from f = 2 V_Ed / V_pl,Rd > 1.001 on the yield strength is reduced and
// the record is computed. Each result is the fresh calculation's, byte for byte.
TEST_F(Beam_Components_Test, QuietFlangeInCompressionAsComputedAcrossShearForces) {
    Beam_Flange_Web_Compression_Record base;
    Set_Beam_Flange_Web_Compression_Defaults(&base);
    base.gamma_M0 = 1.0;
    base.weld_flag = 1;
    base.a_f = 10.0; // the welds (2^0.5 * 360 * 10 * 280 = 1425 kN) do not govern
    Beam_Flange_Web_Compression_Record checked = base;
    ASSERT_EQ(0, Check_Beam_Flange_Web_Compression_Input(&checked, nullptr, 0, 0));
    // HE280A S235: A_v = 31.74 cm², V_pl,Rd = 3174 * 235 / 3^0.5 = 430.6 kN.
    const double V_pl = checked.A_v * 235 / sqrt(3.0);
    EXPECT_NEAR(430.6e3, V_pl, 1e3);
    const struct {
        double V_Ed;
        bool from_memory;
    } cases[] = {
        {0.0, false},            // stored: no shear
        {0.3 * V_pl, false},     // stored: some shear, no reduction
        {0.0005, true},          // no shear by the class
        {0.5 * V_pl, true},      // f = 1
        {0.50049 * V_pl, true},  // f = 1.00098
        {0.50051 * V_pl, false}, // f = 1.00102: reduced
        {0.75 * V_pl, false},    // rho = 0.25
        {-0.4 * V_pl, true},     // the absolute value counts
        {V_pl, false},           // no resistance left: status 1, not kept
        {0.2 * V_pl, true},
    };
    std::vector<Beam_Flange_Web_Compression_Record> fresh;
    std::vector<int> fresh_status;
    for (const auto &c : cases) {
        Beam_Flange_Web_Compression_Record r = base;
        r.V_Ed = c.V_Ed;
        int input = Check_Beam_Flange_Web_Compression_Input(&r, nullptr, 0, 0);
        fresh_status.push_back(input ? -1 : Calc_Beam_Flange_Web_Compression(&r, nullptr, 1));
        fresh.push_back(r);
    }
    EXPECT_EQ(1, fresh_status[8]);
    // The reduced one: f_y x 0.75.
    EXPECT_NEAR(0.75 * fresh[1].F_c_fb_Rd, fresh[6].F_c_fb_Rd, 1.0);
    Set_Component_Result_Memory(1);
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        Beam_Flange_Web_Compression_Record r = base;
        r.V_Ed = cases[i].V_Ed;
        const unsigned hits = Component_Result_Memory_Hits();
        int input = 0;
        const int status = Quiet_Beam_Flange_Web_Compression(&r, 0, 1, &input);
        EXPECT_EQ(fresh_status[i], input ? -1 : status) << i;
        EXPECT_EQ(0, std::memcmp(&fresh[i], &r, sizeof r)) << i;
        EXPECT_EQ(cases[i].from_memory ? 1u : 0u, Component_Result_Memory_Hits() - hits) << i;
        EXPECT_EQ(0, Get_Plastic_Moduli_Flag()) << i;
        // Read in place, the record is the one the copy gives but for the stored shear force
        // of the same class; one from the memory leaves the caller's as given.
        Beam_Flange_Web_Compression_Record given = base;
        given.V_Ed = cases[i].V_Ed;
        Beam_Flange_Web_Compression_Record in_place = given;
        const Beam_Flange_Web_Compression_Record *out = nullptr;
        const unsigned before = Component_Result_Memory_Hits();
        const int again = Quiet_Beam_Flange_Web_Compression(&in_place, 0, 1, &input, &out);
        const bool hit = Component_Result_Memory_Hits() != before;
        EXPECT_EQ(fresh_status[i], input ? -1 : again) << i;
        EXPECT_EQ(0, Get_Plastic_Moduli_Flag()) << i;
        if (fresh_status[i] != 0)
            continue;
        ASSERT_NE(nullptr, out) << i;
        EXPECT_EQ(hit, out != &in_place) << i;
        Beam_Flange_Web_Compression_Record read;
        std::memcpy(static_cast<void *>(&read), out, sizeof read);
        read.V_Ed = given.V_Ed;
        EXPECT_EQ(0, std::memcmp(&fresh[i], &read, sizeof read)) << i;
        if (hit) {
            EXPECT_EQ(0, std::memcmp(&given, &in_place, sizeof given)) << i;
        }
    }
    // Another record (the upper flange's thickness) is not taken for the stored one.
    Beam_Flange_Web_Compression_Record thick = base, thick_fresh = base;
    thick.t_f = thick_fresh.t_f = 20.0;
    thick.beam.t_fo = thick.beam.t_fu = thick_fresh.beam.t_fo = thick_fresh.beam.t_fu = 20.0;
    ASSERT_EQ(0, Check_Beam_Flange_Web_Compression_Input(&thick_fresh, nullptr, 0, 0));
    ASSERT_EQ(0, Calc_Beam_Flange_Web_Compression(&thick_fresh, nullptr, 1));
    int input = 0;
    const unsigned hits = Component_Result_Memory_Hits();
    EXPECT_EQ(0, Quiet_Beam_Flange_Web_Compression(&thick, 0, 1, &input));
    EXPECT_EQ(0u, Component_Result_Memory_Hits() - hits);
    EXPECT_EQ(0, std::memcmp(&thick_fresh, &thick, sizeof thick));
    // Switched off, nothing is given from the memory.
    Set_Component_Result_Memory(0);
    Beam_Flange_Web_Compression_Record again = base;
    EXPECT_EQ(0, Quiet_Beam_Flange_Web_Compression(&again, 0, 1, &input));
    EXPECT_EQ(hits, Component_Result_Memory_Hits());
    EXPECT_EQ(0, std::memcmp(&fresh[0], &again, sizeof again));
}

TEST_F(Beam_Components_Test, FlangeInCompressionDeepBeamAndElasticClass) {
    // HE700A (h 690, b 300, t_w 14.5, t_f 27, r 27): above 600 mm the web counts with
    // 0.2 t_w = 2.9 mm. W_pl = 300 x 27 x 663 (flanges) + t_w x 636²/4 (web) + 4 x 156.45
    // x 311.97 (fillets): 7031.8 cm³ in full (the tables: 7032), 5858.8 cm³ with 2.9 mm.
    Beam_Flange_Web_Compression_Record r;
    Set_Beam_Flange_Web_Compression_Defaults(&r);
    Init_Profile_Record(&r.beam);
    r.beam.kind = PROFILE_KIND_CATALOGUE;
    r.beam.type = 5;
    Profile_Handle handle;
    r.beam.pm_available = Init_Profile_Manager_Link(&handle);
    Find_Catalogue_Profile(&handle, "HE700A");
    Fill_Profile_From_Catalogue(&handle, &r.beam);
    Reset_Steel_Material(&r.beam.material);
    ASSERT_EQ(0, Prepare_Profile(&r.beam, nullptr, 0, ""));
    ASSERT_NEAR(690.0, r.beam.h, 1e-3);
    const double A = r.beam.A;
    std::string text = Listed(
        [&](FILE *list) { EXPECT_EQ(0, Check_Beam_Flange_Web_Compression_Input(&r, list, 1, 0)); });
    EXPECT_NEAR(5858.8e3, r.W, 3e3);
    EXPECT_TRUE(Contains(text, "h╬\\b╬r = 690.0 mm > 600 mm")) << text;
    EXPECT_TRUE(Contains(text, "= 2.90 mm")) << text;
    // The profile leaves the check with its own web and section values.
    EXPECT_NEAR(14.5, r.beam.t_w, 1e-5);
    EXPECT_NEAR(A, r.beam.A, 1e-6);
    // Class 3 on the symmetric HE280A: W = I_y / (h/2) = 13670 / 13.5 = 1013 cm³.
    Beam_Flange_Web_Compression_Record e;
    Set_Beam_Flange_Web_Compression_Defaults(&e);
    e.section_class = 3;
    ASSERT_EQ(0, Check_Beam_Flange_Web_Compression_Input(&e, nullptr, 0, 0));
    EXPECT_NEAR(1013e3, e.W, 1.5e3);
    EXPECT_NEAR(e.beam.I_y / 135.0, e.W, 1e-6 * e.W);
}

TEST_F(Beam_Components_Test, FlangeInCompressionTextFormVersions) {
    Beam_Flange_Web_Compression_Record r, once, twice;
    Set_Beam_Flange_Web_Compression_Defaults(&r);
    r.weld_flag = 1;
    r.a_f = 6;
    r.gamma_M2 = 1.25;
    r.b_f = 280;
    std::string first = test_files::Written(
        [&](FILE *f) { EXPECT_EQ(0, Write_Beam_Flange_Web_Compression(f, &r)); });
    Init_Beam_Flange_Web_Compression(&once);
    Init_Beam_Flange_Web_Compression(&twice);
    {
        test_files::Text_Stream in(first);
        ASSERT_EQ(0, Read_Beam_Flange_Web_Compression(in.file, &once));
    }
    std::string second =
        test_files::Written([&](FILE *f) { Write_Beam_Flange_Web_Compression(f, &once); });
    {
        test_files::Text_Stream in(second);
        ASSERT_EQ(0, Read_Beam_Flange_Web_Compression(in.file, &twice));
    }
    EXPECT_EQ(second,
              test_files::Written([&](FILE *f) { Write_Beam_Flange_Web_Compression(f, &twice); }));
    EXPECT_EQ(1, once.weld_flag);
    // Version 3 leaves the weld flag 0 and gamma_M2 0.
    std::string v3 = " 3" + first.substr(2);
    v3 = v3.substr(0, v3.rfind('\n', v3.size() - 2) + 1);
    Beam_Flange_Web_Compression_Record old;
    Init_Beam_Flange_Web_Compression(&old);
    test_files::Text_Stream in(v3);
    ASSERT_EQ(0, Read_Beam_Flange_Web_Compression(in.file, &old));
    EXPECT_EQ(0, old.weld_flag);
    EXPECT_DOUBLE_EQ(0.0, old.gamma_M2);
}
