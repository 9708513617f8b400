#include "resistance/lever_arm.h"

#include <gtest/gtest.h>

#include "oli/paragraph.h"
#include "tests/resistance/side_fixture.h"

namespace {

using side_fixture::Side_Test;

class LeverArm : public Side_Test {
  protected:
    double Z(double *a = nullptr, double *b = nullptr) {
        return Calc_Lever_Arm_By_Joint_Type(g, 0, r, a, b, nullptr, 0);
    }
};

TEST_F(LeverArm, EndPlateWithOneTensionRow) {
    One_Row(274.65);
    double a = -1.0, b = -1.0;
    // 300 + 20 - 40 - 10.7/2.
    EXPECT_NEAR(274.65, Z(&a, &b), 1e-9);
    EXPECT_NEAR(300.0 - 150.0 - 5.35, b, 1e-9);
    EXPECT_NEAR(274.65 + 5.35 + 150.0 - 300.0, a, 1e-9);
}

TEST_F(LeverArm, WeldedAndFlangeCleatSides) {
    double a = 0.0, b = 0.0;
    s->connection_type = CONNECTION_WELDED;
    EXPECT_NEAR(289.3, Z(&a, &b), 1e-9); // 300 - 10.7/2 - 10.7/2
    EXPECT_NEAR(144.65, b, 1e-9);
    EXPECT_NEAR(144.65, a, 1e-9);

    s->connection_type = CONNECTION_FLANGE_CLEATS;
    s->b_a = 200.0;              // the cleats' length across the beam: no part in z
    s->cleat_angle.h = 150.0;    // the leg on the beam flange: none either
    s->cleat_angle.b_fo = 100.0; // the leg on the column flange
    s->e_o = 40.0;               // e_1 of the leg on the column flange
    s->cleat_angle.t_w = 10.0;
    EXPECT_NEAR(365.0, Z(&a, &b), 1e-9); // 300 + 100 - 40 + 10/2
    EXPECT_NEAR(155.0, b, 1e-9);         // 5 + 300 - 150
    EXPECT_NEAR(210.0, a, 1e-9);         // 365 + 150 - 300 - 5
}

TEST_F(LeverArm, NullResultAndUnknownKindGiveZero) {
    double a = 7.0, b = 7.0;
    EXPECT_EQ(0.0, Calc_Lever_Arm_By_Joint_Type(g, 0, nullptr, &a, &b, nullptr, 0));
    EXPECT_EQ(0.0, a);
    EXPECT_EQ(0.0, b);
    s->connection_type = CONNECTION_COVER_PLATES;
    a = b = 7.0;
    EXPECT_EQ(0.0, Z(&a, &b));
    EXPECT_EQ(0.0, a);
    EXPECT_EQ(0.0, b);
}

TEST_F(LeverArm, EndPlateCasesByRowCount) {
    struct Case {
        const char *name;
        int load_state, tension, active, approximation;
        double h_po, e_o, expected;
    } cases[] = {
        // Compression with bending: between the flange centres, 300 - 5.35 - 5.35.
        {"compression joint", 1, 2, 2, 0, 20.0, 40.0, 289.3},
        // No rows with bolts and no tension rows: between the flange centres.
        {"no rows", 0, 0, 0, 0, 20.0, 40.0, 289.3},
        // Extended plate, one row above the flange: 300 + 100 - 40 - 90/2 - 5.35.
        {"extended, two rows", 0, 2, 2, 0, 100.0, 40.0, 309.65},
        // Two rows inside the plate with the switch set: the one-row approximation.
        {"two rows, approximated", 0, 2, 2, 1, 20.0, 40.0, 274.65},
        // Three rows with the switch set: 274.65 - 90/2.
        {"three rows, approximated", 0, 3, 3, 1, 20.0, 40.0, 229.65},
        // Rows without bolts: the tension-row count stands in (two rows, approximated).
        {"rows without bolts", 0, 2, 0, 1, 20.0, 40.0, 274.65},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        r->load_state = c.load_state;
        r->n_rows_tension = r->n_rows_t = c.tension;
        r->n_rows_active = c.active;
        r->flange_offset_top = c.h_po;
        r->edge_dist_top = c.e_o;
        r->row_pitch[0] = 90.0;
        Lever_Arm_Approximation = c.approximation;
        EXPECT_NEAR(c.expected, Z(), 1e-9);
    }
}

TEST_F(LeverArm, SeveralRowsTakeTheEquivalentLeverArmUnlessApproximated) {
    // Only the bolts are computed: every row has k_eff = k_10, so z_eq = Σh²/Σh.
    Hv_M20_Bolts();
    r->status_flags = side_fixture::Bit(10);
    r->n_rows_tension = r->n_rows_t = r->n_rows_active = 2;
    r->row_bolts[0] = r->row_bolts[1] = 2;
    r->h_r[0] = 250.0;
    r->h_r[1] = 150.0;
    r->row_pitch[0] = 100.0;
    EXPECT_NEAR((250.0 * 250.0 + 150.0 * 150.0) / 400.0, Z(), 1e-9);
    Lever_Arm_Approximation = 1;
    EXPECT_NEAR(274.65, Z(), 1e-9);
    // A row whose coefficient cannot be determined falls back on the approximation.
    Lever_Arm_Approximation = 0;
    r->status_flags = side_fixture::Bit(3) | side_fixture::Bit(10);
    EXPECT_NEAR(274.65, Z(), 1e-9); // k_3 with no effective width is not valid
}

TEST_F(LeverArm, ReportOnlyAboveDetailOneAndIndentRestored) {
    One_Row(274.65);
    const double indent = Get_Oli_Left_Indent();
    const std::string shown = Listed(
        [&](FILE *list) { Calc_Lever_Arm_By_Joint_Type(g, 0, r, nullptr, nullptr, list, 2); });
    EXPECT_TRUE(Contains(shown, "Innerer Hebelarm für einen geschraubten Stirnblechanschluss"
                                " mit 1 Zug-Schraubenreihe:"))
        << shown;
    EXPECT_TRUE(Contains(shown, "z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = ")) << shown;
    EXPECT_DOUBLE_EQ(indent, Get_Oli_Left_Indent());
    const std::string quiet = Listed(
        [&](FILE *list) { Calc_Lever_Arm_By_Joint_Type(g, 0, r, nullptr, nullptr, list, 1); });
    EXPECT_FALSE(Contains(quiet, "Hebelarm")) << quiet;
}

TEST_F(LeverArm, ResetClearsTheApproximationSwitch) {
    Lever_Arm_Approximation = 1;
    Reset_Lever_Arm_Approximation();
    EXPECT_EQ(0, Lever_Arm_Approximation);
}

} // namespace
