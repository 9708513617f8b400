#include "jointcheck/intermediate_plate.h"

#include <cmath>

#include "material/steel_plate.h"
#include "tests/jointcheck/side_check_fixture.h"

namespace {

using side_check_test::Catalogue;

// Plate 20 x 200 mm, 400 mm high with 20 mm overhangs at both ends (free height 360 mm), S235;
// gamma_M0 1.0, gamma_M2 1.25. The beam an IPE 300 (t_f 10.7 mm) with a 4 mm web weld.
class Intermediate_Plate_Test : public side_check_test::Joint_Side_Test {
  protected:
    void SetUp() override {
        Joint_Side_Test::SetUp();
        g->kind = JOINT_KIND_BEAM_SPLICE;
        record->factors.gamma_M2 = 1.25;
        Steel_Plate *plate = &g->intermediate_plate;
        Init_Steel_Plate(plate);
        Reset_Steel_Material(&plate->material);
        plate->t = 20.0;
        plate->b = 200.0;
        plate->l = 400.0;
        Prepare_Steel_Plate(plate, nullptr, 0, 0, "");
        g->h_zw_o = g->h_zw_u = 20.0;
        Profile_Record *p = &r->member.joint_profile;
        *p = Catalogue(4, "IPE300", 10.7);
        p->h = 300.0;
        p->t_w = 7.1;
        p->t_fo = p->t_fu = 10.7;
        r->welds[1].a = 4.0;
    }
    int Run(FILE *list = nullptr, int detail = 1) {
        return Check_Local_Loads(record.get(), result.get(), result.get(), list, detail);
    }
    std::string Run_Listed(int detail, int *code) {
        return Listed([&](FILE *list) { *code = Run(list, detail); });
    }
};

// N_c,Rd = N_pl,Rd = 20 * 200 * 235 = 940 kN for compression and tension (the net section
// 0.9 * 4000 * 360 / 1.25 = 1036.8 kN does not govern).
TEST_F(Intermediate_Plate_Test, GoverningFlangeSumAgainstThePlate) {
    struct Case {
        double V_bt, V_bc; // N, one block given twice: each sum is twice the value
        double expected;
    } cases[] = {
        {-30e3, 100e3, 200.0 / 940.0}, // compression governs
        {-150e3, 100e3, 300.0 / 940.0}, // tension governs
        {-100e3, 100e3, 200.0 / 940.0}, // a tie takes the compression sum
    };
    for (const Case &c : cases) {
        result->side[0].U = 0.0;
        result->U_max = 0.0;
        r->V_bt = c.V_bt;
        r->V_bc = c.V_bc;
        EXPECT_EQ(Run(), 0);
        EXPECT_NEAR(r->U_local, c.expected, 1e-4) << c.V_bt << " " << c.V_bc;
        EXPECT_NEAR(r->U, c.expected, 1e-4);
        EXPECT_NEAR(result->U_max, c.expected, 1e-4);
    }
}

TEST_F(Intermediate_Plate_Test, UtilisationJustAboveOneIsPrintedAsOne) {
    r->V_bc = 1.0004 * 940e3 / 2.0;
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(r->U_local, 1.0);
    EXPECT_TRUE(Contains(text, "U╬\\zp╬r = 1.000  ")) << text;
    EXPECT_TRUE(Contains(text, Get_Ok_Mark()));
}

// Web welds: l_eff = 360 - 2 * 10.7 = 338.6 mm; f_vw,d = 360 / (sqrt3 * 0.8 * 1.25) and
// f_1w,d / sqrt3 = 360 / (0.8 * 1.25) / sqrt3 are the same 207.85 N/mm2, so
// F_w,Rd = 2 * 4 * 338.6 * 207.85 = 563.0 kN by either method. The plate 300 mm broad resists
// 20 * 300 * 235 / sqrt3 = 814.1 kN in shear.
TEST_F(Intermediate_Plate_Test, ShearLimitedByTheWebWelds) {
    g->intermediate_plate.b = 300.0;
    const double F_w = 2.0 * 4.0 * 338.6 * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    ASSERT_NEAR(F_w, 563.0e3, 0.1e3);
    r->V_bw = 100e3;
    for (int method : {0, 1}) {
        record->weld_component = method;
        int code = -1;
        const std::string text = Run_Listed(2, &code);
        EXPECT_EQ(code, 0);
        EXPECT_NEAR(r->U_local, 100e3 / F_w, 1e-4) << method;
        EXPECT_TRUE(Contains(text, "Schweißnähte am Träger:  F╬\\w,Rd╬r = ")) << text;
        EXPECT_TRUE(Contains(text, "Schweißnähte an der Stütze:  F╬\\w,Rd╬r = "));
        EXPECT_TRUE(Contains(text, method == 1 ? "f╬\\vw,d╬r" : "f╬\\1w,d╬r/3╬/1/2╬r"));
    }
    // Without a web weld the plate alone resists.
    r->welds[1].a = 0.1;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_local, 100e3 / (20.0 * 300.0 * 235.0 / std::sqrt(3.0)), 1e-4);
}

TEST_F(Intermediate_Plate_Test, NoForcesNeedNoCheck) {
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Contains(text, "Nachweis des Zwischenblechs"));
    EXPECT_TRUE(Contains(text, "F╬\\zp,Ed╬r = 0.00 kN  ê  Nachweis nicht erforderlich"));
    EXPECT_TRUE(Contains(text, "V╬\\zp,Ed╬r = 0.00 kN  ê  Nachweis nicht erforderlich"));
    EXPECT_EQ(r->U_local, 0.0);
    EXPECT_EQ(result->U_max, 0.0);
}

TEST_F(Intermediate_Plate_Test, PlateWithoutDimensionsIsADataError) {
    g->intermediate_plate.b = 0.0;
    r->V_bc = 50e3;
    int code = 0;
    const std::string text = Run_Listed(1, &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(Contains(text, "Fehler beim Datencheck")) << text;
}

TEST_F(Intermediate_Plate_Test, TwoModelsFoldIntoBothLoadCases) {
    std::unique_ptr<Load_Case_Result> second(new Load_Case_Result());
    second->side[0].member.joint_profile = r->member.joint_profile;
    second->side[0].V_bc = 60e3;
    r->V_bc = 40e3;
    second->U_max = 0.5;
    EXPECT_EQ(Check_Local_Loads(record.get(), result.get(), second.get(), nullptr, 0), 0);
    EXPECT_NEAR(r->U_local, 100.0 / 940.0, 1e-4);
    EXPECT_NEAR(second->side[0].U_local, 100.0 / 940.0, 1e-4);
    EXPECT_NEAR(result->U_max, 100.0 / 940.0, 1e-4);
    EXPECT_EQ(second->U_max, 0.5);
}

} // namespace
