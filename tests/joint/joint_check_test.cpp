#include "joint/joint_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "joint/joint_example.h"
#include "joint/joint_prepare.h"
#include "joint/splice_geometry.h"
#include "oli/paragraph.h"
#include "platform/recording.h"
#include "profile/profile_defaults.h"
#include "tests/support/message_boxes.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

// The example joint (HE 280 A column and beam, bolted end plate on the right side) as the
// starting point of every case.
class JointCheck : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
    Joint_Geometry &g = record.geometry;
    Beam_Side_Data &side = record.geometry.side[0];

    void SetUp() override {
        Init_Joint(&record);
        Set_Example_Joint_Geometry(&g);
        Clear_Platform_Calls();
    }
    void TearDown() override { Release_Joint(&record); }

    std::string Checked(int *result, int detail = 1, int messages = 1) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            *result = Check_Joint_Data(&g, 0, list, detail, messages);
            Close_Oli_Paragraph(list);
        });
    }
    static bool Has(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }
    static bool Box_Shown(const std::string &part) {
        for (const std::string &box : test_files::Shown_Message_Boxes())
            if (box.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(JointCheck, ExampleJointPassesWithHeadingAndOkLine) {
    int result = -1;
    const std::string text = Checked(&result);
    EXPECT_EQ(0, result) << text;
    EXPECT_TRUE(Has(text, "╬HDatencheck")) << text;
    // The derived end plate: 80 + 20 + 270 = 370 mm, e_u = 370 - 40 - 90 - 170 = 70 mm.
    EXPECT_DOUBLE_EQ(370.0, side.end_plate.l);
    EXPECT_DOUBLE_EQ(70.0, side.e_u);
    // Preload 0.7 f_ub A_s = 0.7 x 1000 x 245 N.
    EXPECT_NEAR(171500.0, side.F_p_C, 1e-6);
    // Levels of the column stiffeners: flange centres of the beam, 6.5 mm and 263.5 mm.
    EXPECT_NEAR(257.0, g.column.d_st, 1e-4);
    EXPECT_NEAR(6.5, g.column.stiffener_level, 1e-4);
    // A second run changes nothing more.
    const double e_u = side.e_u;
    Checked(&result);
    EXPECT_DOUBLE_EQ(e_u, side.e_u);
}

TEST_F(JointCheck, BeamInclinationIsClampedToSeventyDegrees) {
    const struct {
        double given, kept;
    } cases[] = {{75.0, 70.0}, {-80.0, -70.0}, {30.0, 30.0}};
    for (const auto &c : cases) {
        side.member.alpha_b = c.given;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_DOUBLE_EQ(c.kept, side.member.alpha_b) << c.given;
    }
}

TEST_F(JointCheck, WithoutListAndMessagesNothingIsShownButTheErrorCounts) {
    side.p[0] = 200.0; // rows beyond the end plate
    side.p[1] = 170.0;
    side.h_p_o = 80.0;
    side.h_p_u = 50.0;
    side.e_o = 40.0;
    Clear_Platform_Calls();
    EXPECT_EQ(1, Check_Joint_Data(&g, 0, nullptr, 0, 0));
    EXPECT_EQ(0, (int)test_files::Shown_Message_Boxes().size());
    // h_p = 80 + 50 + 270 = 400; e_u = 400 - 40 - 370 = -10.
    EXPECT_DOUBLE_EQ(-10.0, side.e_u);
    int result = 0;
    const std::string text = Checked(&result);
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Has(text, "Mindestens eine Schraubenreihe befindet sich außerhalb des "
                          "Stirnblechs!"))
        << text;
    EXPECT_TRUE(Box_Shown("Schraubenreihe au"));
    // Detail 0: the finding but no heading.
    const std::string plain = Checked(&result, 0, 0);
    EXPECT_FALSE(Has(plain, "Datencheck"));
    EXPECT_TRUE(Has(plain, "Stirnblechs!"));
}

TEST_F(JointCheck, EndPlateOverhangsAndSpacingsAreCompleted) {
    side.h_p_o = -20.0; // HE 280 A flange 13 mm: at most 0.8 x 13 = 10.4 mm inside
    side.p[1] = 0.0;    // the second spacing takes the first
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_NEAR(-10.4, side.h_p_o, 1e-4);
    EXPECT_DOUBLE_EQ(90.0, side.p[1]);
    // Rows after the last one: spacing cleared, the row tables filled.
    EXPECT_DOUBLE_EQ(0.0, side.p[2]);
    EXPECT_EQ(2, side.bolts_in_row[5]);
    // Packing plate of M20 bolts: 4 d = 80 mm each way.
    EXPECT_DOUBLE_EQ(80.0, side.packing_plate.b);
    EXPECT_DOUBLE_EQ(80.0, side.packing_plate.l);
    // The inner gauge b_p - 2 e_2.
    EXPECT_DOUBLE_EQ(280.0 - 2 * 50.0, side.inner_gauge);
}

TEST_F(JointCheck, ThermalLayerLimits) {
    // The layer belongs to end-plate splices (a beam-to-column joint switches it off).
    g.kind = JOINT_KIND_BEAM_SPLICE;
    g.bolt_arrangement_check = 0;
    side.thermal_layer = 1;
    side.layer_plate.t = 10.0;
    const struct {
        double b_p, h_p_u;
        bool note, error;
    } cases[] = {
        {1020.0, 970.0, true, false},  // 1000 broad, 1300 long: note only
        {1320.0, 670.0, false, true},  // 1300 broad, 1000 long: error
        {1320.0, 970.0, false, true},  // 1300 x 1300: error
    };
    for (const auto &c : cases) {
        side.end_plate.b = c.b_p;
        side.h_p_u = c.h_p_u;
        side.e_2 = 50.0;
        int result = 0;
        const std::string text = Checked(&result);
        EXPECT_EQ(c.note, Has(text, "Trennschichtlänge von 1200 mm")) << c.b_p << text;
        EXPECT_EQ(c.error, Has(text, "Trennschichtgröße 1200 x 1200")) << c.b_p;
        EXPECT_EQ(c.error ? 1 : 0, result) << text;
    }
}

TEST_F(JointCheck, FreeColumnEdgeDistance) {
    const struct {
        double given, e_o, kept;
    } cases[] = {{0.4, 40.0, 0.0}, {30.0, 45.0, 45.0}, {60.0, 45.0, 60.0}};
    for (const auto &c : cases) {
        side.e_1_column = c.given;
        side.e_o = c.e_o;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_DOUBLE_EQ(c.kept, side.e_1_column) << c.given;
    }
}

TEST_F(JointCheck, TwoSidedJointTiesTheColumnEdgeDistances) {
    g.sides = JOINT_SIDE_BOTH;
    for (Beam_Side_Data &s : g.side) {
        s.e_o = 45.0;
        s.h_p_o = 80.0;
    }
    side.e_1_column = 60.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(60.0, g.side[1].e_1_column);
    // With the left side 30 mm higher the left value would be 30 < 45: 45 left, 75 right.
    side.e_1_column = 60.0;
    g.side_offset = -30.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(45.0, g.side[1].e_1_column);
    EXPECT_DOUBLE_EQ(75.0, g.side[0].e_1_column);
}

TEST_F(JointCheck, TStubLineForARowInTheTopOverhang) {
    side.h_p_o = 80.0;
    side.e_o = 30.0;
    side.p[0] = 183.0; // y = 183 - 50 - 13 = 120 mm below the flange
    int result = 0;
    std::string text = Checked(&result);
    EXPECT_TRUE(Has(text, "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch "
                          "120.0 mm >> 50.0 mm."))
        << text;
    side.p[0] = 143.0; // y = 80 mm: |80 - 50| < 50, no line
    text = Checked(&result);
    EXPECT_FALSE(Has(text, "T-Stummel-Modell")) << text;
}

TEST_F(JointCheck, BoltsClearTheWeldsByHandValues) {
    // Top flange weld 5 mm, first row 40 mm below the flange (h_p,o 20, e_o 73),
    // washer 37 mm: 40 - 7.07 - 18.5 = 14.4 mm, no line.
    side.top_weld.a = 5.0;
    side.web_weld.a = 0.0;
    side.bottom_weld.a = 0.0;
    side.h_p_o = 20.0;
    side.e_o = 20.0 + 13.0 + 40.0;
    side.p[0] = 90.0;
    side.p[1] = 80.0;
    int result = 0;
    std::string text = Checked(&result);
    EXPECT_FALSE(Has(text, "Schweißnähten überprüfen")) << text;
    side.e_o = 20.0 + 13.0 + 20.0; // 20 - 7.07 - 18.5 = -5.6 mm
    text = Checked(&result);
    EXPECT_TRUE(Has(text, "Schraubenabstände zu den Schweißnähten überprüfen (úe╬\\fl,o╬r = "
                          "-5.6 mm ¾ 0)"))
        << text;
}

TEST_F(JointCheck, BoltsBeyondTheColumnFlangeByCheckLevel) {
    // b_p 380, e_2 47: gauge 286 on a 280 mm column flange, e'_2 = -3 mm.
    side.end_plate.b = 380.0;
    side.e_2 = 47.0;
    int result = 0;
    std::string text = Checked(&result);
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Has(text, "Stützenflansch überprüfen (e'╬\\2╬r = -3.0 mm ¾ 0)")) << text;
    EXPECT_TRUE(Box_Shown("(e'2 = -3.0 mm"));
    Clear_Platform_Calls();
    g.bolt_arrangement_check = 2;
    side.end_plate.b = 380.0;
    side.e_2 = 47.0;
    text = Checked(&result);
    EXPECT_TRUE(Has(text, "Stützenflansch nicht ausführbar (e'╬\\2╬r = -3.0 mm ¾ 0)")) << text;
    EXPECT_FALSE(Box_Shown("(e'2 ="));
}

// Two bolts a row: the bolt axes against the edges of the beam's flanges, the haunch flange
// included; a warning that neither fails the check nor hides the side's other lines.
TEST_F(JointCheck, BoltAxesOutsideABeamFlangeAreWarned) {
    const std::string line = "Der seitliche Abstand der Schraubenachse zum Rand des "
                             "Trägerflanschs beträgt úe╬\\2╬r = ";
    // The example: gauge 280 - 2 x 50 = 180 within the 280 mm flanges, (280 - 180) / 2 = 50.
    int result = -1;
    std::string text = Checked(&result);
    EXPECT_EQ(0, result) << text;
    EXPECT_FALSE(Has(text, line)) << text;
    // A haunch flange 150 mm broad: (150 - 180) / 2 = -15 mm.
    side.member.L_v = 600.0;
    side.member.alpha_v = 10.0;
    side.member.t_w_v = 8.0;
    side.member.b_f_v = 150.0;
    side.member.t_f_v = 13.0;
    text = Checked(&result);
    EXPECT_TRUE(Has(text, line + "-15.0 mm < 0 ")) << text;
    EXPECT_FALSE(Box_Shown("Trägerflansch")) << text;
    // Without the haunch, a plate 380 broad with e_2 47: gauge 286, (280 - 286) / 2 = -3 mm
    // beside the column flange's e'_2 of the same value.
    side.member.L_v = 0.0;
    side.member.alpha_v = 0.0;
    side.end_plate.b = 380.0;
    side.e_2 = 47.0;
    text = Checked(&result);
    EXPECT_TRUE(Has(text, line + "-3.0 mm < 0 ")) << text;
    EXPECT_TRUE(Has(text, "Stützenflansch überprüfen (e'╬\\2╬r = -3.0 mm ¾ 0)")) << text;
}

// The washers (37 mm for M20) against the column web (HE 280 A, t_wc 8 mm) and the web plates
// on it: e_wc = (g - t_wc) / 2 - r - d_w / 2, r the web plate's thickness (a rolled column has
// no weld legs).
TEST_F(JointCheck, BoltsClearTheColumnWeb) {
    const struct {
        double e_2, t_s;
        const char *e_wc; // null: clear
    } cases[] = {
        {50.0, 0.0, nullptr},   // g 180: 86 - 18.5 = 67.5
        {117.0, 0.0, nullptr},  // g 46: 19 - 18.5 = 0.5
        {100.0, 10.0, nullptr}, // g 80: 36 - 10 - 18.5 = 7.5
        {112.0, 10.0, "-4.5"},  // g 56: 24 - 10 - 18.5
        {100.0, 20.0, "-2.5"},  // 36 - 20 - 18.5
    };
    for (const auto &c : cases) {
        side.e_2 = c.e_2;
        g.column.web_plates = c.t_s > 0.0 ? 1 : 0;
        g.column.web_plate.t = c.t_s;
        Set_Steel_Material_For_Thickness(&g.column.profile.material, &g.column.web_plate.material,
                                         c.t_s);
        int result = -1;
        const std::string text = Checked(&result);
        const std::string where = std::to_string(c.e_2) + " " + std::to_string(c.t_s) + "\n" + text;
        if (!c.e_wc) {
            EXPECT_FALSE(Has(text, "Stützensteg")) << where;
            continue;
        }
        EXPECT_TRUE(Has(text, std::string("Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r "
                                          "= ") +
                                  c.e_wc + " mm ¾ 0) "))
            << where;
        EXPECT_FALSE(Has(text, "Schrauben rechts ok")) << where;
    }
}

// Four bolts a row (a beam splice): across the plate e_2, the spacing w_2 of the outer and inner
// bolt and the inner gauge, each against its minimum (M20 in 22 mm holes: p_2 >= 2.4 x 22 =
// 52.8 mm). w_2 = 40 fails although the gauge 280 - 2 (50 + 40) = 100 passes.
TEST_F(JointCheck, FourBoltsARowCheckTheirSpacingAcrossThePlate) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    side.bolts_per_row = 4;
    for (double w_2 : {55.0, 40.0}) {
        side.w_2 = w_2;
        Clear_Platform_Calls();
        int result = -1;
        const std::string text = Checked(&result);
        const bool fails = w_2 < 52.8;
        EXPECT_EQ(fails ? 1 : 0, result) << w_2 << text;
        char spacing[80], gauge[80];
        std::snprintf(spacing, sizeof spacing, "horizontal: ╬tp╬\\2╬r = %.1lf mm", w_2);
        std::snprintf(gauge, sizeof gauge, "horizontal: ╬tp╬\\2╬r = %.1lf mm",
                      280.0 - 2 * (50.0 + w_2));
        EXPECT_TRUE(Has(text, spacing)) << text;
        EXPECT_TRUE(Has(text, gauge)) << text;
        EXPECT_TRUE(Has(text, "horizontal: ╬te╬\\2╬r = 50.0 mm")) << text;
        EXPECT_EQ(fails, Box_Shown("Schraubenabstände am Stirnblech überprüfen")) << w_2;
        // Rows of four are not measured against the beam's flange edges.
        EXPECT_FALSE(Has(text, "Schraubenachse zum Rand des Trägerflanschs")) << text;
    }
}

TEST_F(JointCheck, FlangeCleatBoltsClearTheWasher) {
    side.connection_type = CONNECTION_FLANGE_CLEATS;
    side.e_2 = 10.0; // below half the washer (37 / 2) from the cleat edge
    int result = 0;
    std::string text = Checked(&result);
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Has(text, "Flanschwinkel: Abstände überprüfen")) << text;
    EXPECT_FALSE(Has(text, "Stützenflansch: Abstände")) << text;
    EXPECT_TRUE(Box_Shown("Flanschwinkel: Abst"));
    g.bolt_arrangement_check = 2;
    side.e_2 = 10.0;
    text = Checked(&result);
    EXPECT_TRUE(Has(text, "Flanschwinkel: Abstände nicht ausführbar")) << text;
}

// A flange-cleat side's gauge b_a - 2 e_2 against the beam's and the column's flanges (both
// HE 280 A, 280 mm broad, t_wc 8 mm) and the column web, as an end plate's gauge: M20 washers
// 37 mm.
//   b_a 200, e_2 50: gauge 100, (280 - 100) / 2 = 90 mm, e_wc = (100 - 8) / 2 - 18.5 = 27.5 mm;
//   b_a 400, e_2 50: gauge 300, (280 - 300) / 2 = -10 mm to both flanges' edges;
//   b_a 200, e_2 80: gauge 40, e_wc = (40 - 8) / 2 - 18.5 = -2.5 mm.
TEST_F(JointCheck, FlangeCleatGaugeClearsTheFlangesAndTheColumnWeb) {
    const std::string beam_edge = "Der seitliche Abstand der Schraubenachse zum Rand des "
                                  "Trägerflanschs beträgt úe╬\\2╬r = ";
    const struct {
        double b_a, e_2;
        int level;
        const char *beam, *column, *web; // the values said; null: no line
        int result;
    } cases[] = {
        {200.0, 50.0, 1, nullptr, nullptr, nullptr, 0},
        {400.0, 50.0, 1, "-10.0", "überprüfen (e'╬\\2╬r = -10.0 mm ¾ 0)", nullptr, 1},
        {400.0, 50.0, 2, "-10.0", "nicht ausführbar (e'╬\\2╬r = -10.0 mm ¾ 0)", nullptr, 0},
        // The gauge 40 mm also fails as a spacing (2.4 d_0 = 52.8 mm): the error.
        {200.0, 80.0, 1, nullptr, nullptr, "-2.5", 1},
    };
    for (const auto &c : cases) {
        g.bolt_arrangement_check = c.level;
        side.connection_type = CONNECTION_FLANGE_CLEATS;
        side.b_a = c.b_a;
        side.e_2 = c.e_2;
        Clear_Platform_Calls();
        int result = -1;
        const std::string text = Checked(&result);
        const std::string where = std::to_string(c.b_a) + " " + std::to_string(c.e_2) + " " +
                                  std::to_string(c.level) + "\n" + text;
        EXPECT_EQ(c.result, result) << where;
        EXPECT_EQ(c.beam != nullptr, Has(text, beam_edge)) << where;
        if (c.beam) {
            EXPECT_TRUE(Has(text, beam_edge + c.beam + " mm < 0 ")) << where;
        }
        EXPECT_EQ(c.column != nullptr, Has(text, "Seitl. Schraubenabstände zum Stützenflansch"))
            << where;
        if (c.column) {
            EXPECT_TRUE(
                Has(text, std::string("Seitl. Schraubenabstände zum Stützenflansch ") + c.column))
                << where;
        }
        EXPECT_EQ(c.column && c.level == 1, Box_Shown("(e'2 = -10.0 mm ¾ 0) !")) << where;
        EXPECT_EQ(c.web != nullptr, Has(text, "Schraubenabstände zum Stützensteg")) << where;
        if (c.web) {
            EXPECT_TRUE(Has(text, std::string("Schraubenabstände zum Stützensteg überprüfen "
                                              "(úe╬\\wc╬r = ") +
                                      c.web + " mm ¾ 0) "))
                << where;
        }
    }
}

TEST_F(JointCheck, HaunchFlangeTooCloseToTheBeamFlange) {
    // A rolled beam with a short haunch 5 mm deep: its flange (13 mm) lies 5 mm from the
    // beam's bottom flange, closer than its thickness.
    side.member.L_v = 100.0;
    side.member.alpha_v = std::atan(0.05) * 180.0 / M_PI;
    int result = 0;
    const std::string text = Checked(&result);
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Has(text, "Abstand zwischen den Steifen (Flansche) p╬\\st,2-3╬r = 5.0 mm ¾ "
                          "t╬\\st╬r = 13.0 mm"))
        << text;
    EXPECT_TRUE(Box_Shown("pst,2-3 = 5.0 mm"));
}

TEST_F(JointCheck, FourBoltsPerRowOnlyInABeamSplice) {
    side.bolts_per_row = 4;
    side.w_2 = 55.0;
    int result = 0;
    const std::string text = Checked(&result);
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Has(text, "4 Schrauben je Reihe können nur für einen geschraubten "
                          "Stirnblechstoß nachgewiesen werden!\n"))
        << text;
    EXPECT_TRUE(Box_Shown("4 Schrauben je Reihe können nur für einen geschraubten Stirnblechsto"));
    // The same side in a beam splice passes this rule.
    g.kind = JOINT_KIND_BEAM_SPLICE;
    Clear_Platform_Calls();
    const std::string splice = Checked(&result);
    EXPECT_FALSE(Has(splice, "4 Schrauben je Reihe")) << splice;
}

TEST_F(JointCheck, BoltRowCountBeyondTheArraysIsAnErrorWithoutRowLoops) {
    side.bolt_rows = 21;
    int result = 0;
    const std::string text = Checked(&result);
    EXPECT_EQ(1, result);
    EXPECT_TRUE(Has(text, "Anzahl der Schraubenreihen 21 unzulässig (0 bis 20)!")) << text;
    EXPECT_TRUE(Box_Shown("Anzahl der Schraubenreihen unzul"));
    side.bolt_rows = -1;
    EXPECT_EQ(1, Check_Joint_Data(&g, 0, nullptr, 0, 0));
}

TEST_F(JointCheck, CoverPlateSplice) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    side.connection_type = CONNECTION_COVER_PLATES;
    g.delta_s = 30.0;
    int result = 0;
    Checked(&result);
    EXPECT_DOUBLE_EQ(20.0, g.delta_s);
    // The geometry checks derived the plate sets' distances with the clamped gap.
    EXPECT_GT(g.splice[1].w1, 20.0);
    // Two flat bars with flange plates only have no plates left.
    for (Beam_Side_Data &s : g.side) {
        Init_Profile_Record(&s.member.profile);
        Prepare_Profile_Silent(&s.member.profile);
    }
    Clear_Splice_Plate_Set(&g.splice[1]);
    const std::string text = Checked(&result);
    EXPECT_TRUE(Has(text, "Laschenstoß: keine Laschen vorhanden!")) << text;
    EXPECT_EQ(0, g.splice[0].has_outer_plate);
}

TEST_F(JointCheck, WebPlatePositionFollowsTheSystemLine) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    side.connection_type = CONNECTION_COVER_PLATES;
    g.cover_plate_position = 1;
    g.beam_centred = 0;
    g.height_offset = 40.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(20.0, g.delta_z_Lw);
    g.beam_centred = 1;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(0.0, g.height_offset);
    EXPECT_DOUBLE_EQ(0.0, g.delta_z_Lw);
}

TEST_F(JointCheck, LeastStiffenerWeldsOfTheColumn) {
    const struct {
        double given, kept;
        bool note;
    } cases[] = {{2.5, 3.0, true}, {0.0, 0.0, false}, {4.0, 4.0, false}};
    for (const auto &c : cases) {
        g.column.stiffeners = 1;
        g.column.a_st_f = c.given;
        const std::string text = test_files::Written(
            [&](FILE *list) { Prepare_Column_Data(&g.column, 1, list, 0, 0); });
        EXPECT_DOUBLE_EQ(c.kept, g.column.a_st_f) << c.given;
        EXPECT_EQ(c.note, Has(text, "Stegsteifen: wirksame Nahtdicke a╬\\st,f╬r < 3.0 mm, wird "
                                    "auf a╬\\st,f╬r = 3.0 mm gesetzt."))
            << text;
    }
}

// A supplementary web plate should be at least as thick as the web it reinforces (EN 1993-1-8
// 6.2.6.1(13); the HE 280 A web is 8 mm): listed, never a failure. A plate of lower strength
// than the column fails the preparation only under the dimension check; otherwise it is listed
// with the warning to check the plate.
TEST_F(JointCheck, ColumnWebPlateRules) {
    const struct {
        double t, f_y; // f_y 0: the column's grade
        int dimension_check, level, result;
        bool thin_line, not_ok, weak, warning;
    } cases[] = {
        {6.0, 0.0, 1, 0, 0, true, true, false, false},
        {6.0, 0.0, 0, 0, 0, true, false, false, false},
        {10.0, 0.0, 1, 0, 0, false, false, false, false},
        {10.0, 0.0, 1, 2, 0, true, false, false, false},
        {10.0, 200.0, 1, 0, 1, false, true, true, false},
        {10.0, 200.0, 0, 0, 0, false, false, true, true},
    };
    for (const auto &c : cases) {
        g.column.web_plates = 1;
        g.column.web_plate.t = c.t;
        g.column.a_s = 0.0;
        Set_Steel_Material_For_Thickness(&g.column.profile.material, &g.column.web_plate.material,
                                         c.t);
        if (c.f_y > 0.0) {
            Steel_Material *m = &g.column.web_plate.material;
            m->user_values = 1;
            m->fy_40 = m->fy_80 = m->fy_over_80 = c.f_y;
        }
        int result = -1;
        const std::string text = test_files::Written([&](FILE *list) {
            result = Prepare_Column_Data(&g.column, c.dimension_check, list, c.level, 0);
        });
        const std::string where = std::to_string(c.t) + " " + std::to_string(c.f_y) + " " +
                                  std::to_string(c.dimension_check) + " " +
                                  std::to_string(c.level) + "\n" + text;
        EXPECT_EQ(c.result, result) << where;
        const std::string t_s = c.t < 8 ? "6.0" : "10.0";
        EXPECT_EQ(c.thin_line,
                  Has(text, "Stegblechdicke t╬\\s╬r = " + t_s + " mm " + (c.t < 8 ? "<" : ">") +
                                " Stegdicke t╬\\wc╬r = 8.0 mm"))
            << where;
        EXPECT_EQ(c.not_ok, Has(text, "nicht ok !!")) << where;
        EXPECT_EQ(c.weak, Has(text, "Die Stahlfestigkeit des Stegblechs ist geringer")) << where;
        EXPECT_EQ(c.warning, Has(text, "Abmessungen des Stegblechs überprüfen")) << where;
    }
}

// The beam's web plate goes through the same rules, with the message box when asked for.
TEST_F(JointCheck, BeamWebPlateOfLowerStrengthFails) {
    for (int dimension_check : {1, 0}) {
        Clear_Platform_Calls();
        side.member.web_plates = 1;
        side.member.web_plate.t = 10.0;
        Steel_Material *m = &side.member.web_plate.material;
        m->user_values = 1;
        m->fy_40 = m->fy_80 = m->fy_over_80 = 200.0;
        int result = -1;
        const std::string text = test_files::Written([&](FILE *list) {
            result = Prepare_Member_Data(&side, dimension_check, 0, nullptr, list, 0, 1);
        });
        EXPECT_EQ(dimension_check, result) << text;
        EXPECT_TRUE(Has(text, "Die Stahlfestigkeit des Stegblechs ist geringer")) << text;
        EXPECT_EQ(dimension_check == 1,
                  Box_Shown("Die Stahlfestigkeit des Stegblechs ist geringer als die"));
    }
}

// A column web plate of no given length is listed with the length the stiffeners leave it;
// a longer one is cut to the length the geometry allows.
TEST_F(JointCheck, ColumnWebPlateLengthBetweenTheStiffeners) {
    g.column.stiffeners = 1;
    g.column.stiffener.t = 10.0;
    g.column.web_plates = 1;
    g.column.web_plate.t = 10.0;
    g.column.a_s = 5.0;
    int result = -1;
    std::string text = Checked(&result);
    // Stiffeners 270 - 13/2 - 13/2 = 257 mm apart; 257 - 10 - 2 * 5 sqrt(2) = 232.86 mm.
    EXPECT_TRUE(Has(text, "(mittlere) Länge des Stegblechs l╬\\s╬r = 232.9 mm")) << text;
    EXPECT_EQ(0, result) << text;
    // Without stiffeners the plate spans the beam: 270 - 5 sqrt(2) = 262.93 mm.
    g.column.stiffeners = 0;
    g.column.web_plate.l = 300.0;
    text = Checked(&result);
    EXPECT_NEAR(262.929, g.column.web_plate.l, 0.001);
    EXPECT_FALSE(Has(text, "(mittlere) Länge")) << text;
}

// The end plate's top flange centre lies 80 + 13/2 = 86.5 mm below the plate's top edge; with
// the M20 washer a row within 13/2 + 37/2 = 25 mm of it sits at the flange.
TEST_F(JointCheck, BoltRowAtTheTopFlangeIsAnError) {
    side.h_p_o = 80.0;
    side.end_plate.l = 0.0;
    side.bolt_rows = 2;
    side.e_o = 40.0;
    const struct {
        double p;
        bool at_flange;
    } cases[] = {{50.0, true}, {130.0, false}};
    for (const auto &c : cases) {
        Clear_Platform_Calls();
        side.p[0] = c.p;
        int result = -1;
        const std::string text = Checked(&result);
        EXPECT_EQ(c.at_flange,
                  Has(text, "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)"))
            << c.p << text;
        EXPECT_EQ(c.at_flange, Box_Shown("Schraubenreihe 2 befindet sich in Höhe einer Steife"))
            << c.p;
        if (c.at_flange) {
            EXPECT_EQ(1, result) << text;
        }
    }
}

// Frame corner of the example (HE 280 A, end plate with rows below its top projection): the
// stiffeners continue the beam flanges, 270 - 13/2 - 13/2 = 257 mm apart, the upper one at
// 6.5 mm. The diagonal in the 244 mm clear web runs over x = 257 - 5 - 5 = 247 mm:
// atan(247/244) = 45.35°, length sqrt(247² + 244²) - tan 45.35° * 10 = 337.07 mm.
TEST_F(JointCheck, FrameCornerStiffenerLevelsAndDiagonal) {
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.corner_variant = 1;
    g.column.stiffeners = 2;
    g.column.stiffener.t = 10.0;
    g.column.diagonal.t = 10.0;
    int result = -1;
    const std::string text = Checked(&result, 2);
    EXPECT_EQ(0, result) << text;
    EXPECT_EQ(1, g.column.diagonal_marker);
    EXPECT_NEAR(257.0, g.column.d_st, 1e-5);
    EXPECT_NEAR(6.5, g.column.stiffener_level, 1e-5);
    EXPECT_NEAR(45.350, g.column.alpha_d, 0.001);
    EXPECT_NEAR(337.073, g.column.diagonal.l, 0.001);
    EXPECT_TRUE(Has(text, "Länge der Diagonalsteife l╬\\st,diag╬r = 337.1 mm")) << text;
    EXPECT_EQ(3, side.column_stiffeners);
}

// Frame corner with the beam running through, haunched 600 mm long at 10°, haunch flange
// 10 mm, end plate 20 mm: M32 = 270 + 600 + 20/tan 10° - 10/sin 10° = 925.84 mm.
TEST_F(JointCheck, HaunchedFrameCornerBeamStiffenerDistance) {
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.corner_variant = 2;
    side.member.alpha_v = 10.0;
    side.member.L_v = 600.0;
    side.member.t_f_v = 10.0;
    int result = -1;
    const std::string text = Checked(&result, 2);
    EXPECT_NEAR(925.838, side.member.d_st, 0.001) << text;
    // Without the haunch the column flanges are taken off half each: 270 - 13 = 257 mm.
    side.member.alpha_v = 0.0;
    side.member.L_v = 0.0;
    Checked(&result, 2);
    EXPECT_NEAR(257.0, side.member.d_st, 1e-5);
}

// Welded frame corner: the tension plate defaults to the beam's 13 mm top flange, so its
// flange weld may be at most min(13, 13, 13) = 13 mm thick.
TEST_F(JointCheck, TensionPlateWeldOfAWeldedFrameCorner) {
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.corner_variant = 1;
    side.connection_type = CONNECTION_WELDED;
    const struct {
        double a_z_f;
        bool error;
    } cases[] = {{20.0, true}, {13.0, false}};
    for (const auto &c : cases) {
        Clear_Platform_Calls();
        g.a_z_f = c.a_z_f;
        int result = -1;
        const std::string text = Checked(&result);
        EXPECT_EQ(c.error, Has(text, "Schweißnaht am Zugblech a╬\\z,f╬r = 20.0 mm > Blechdicke "
                                     "min(t╬\\z╬r, t╬\\c,fo╬r, t╬\\b,fo╬r) = 13.00 mm"))
            << c.a_z_f << text;
        EXPECT_EQ(c.error, Box_Shown("Schweißnaht am Zugblech überprüfen!")) << c.a_z_f;
        if (c.error) {
            EXPECT_EQ(1, result);
        }
    }
}

// A frame-corner beam's web plate between beam stiffeners gets its length from the geometry.
TEST_F(JointCheck, FrameCornerBeamWebPlateLengthIsDerived) {
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.corner_variant = 1;
    side.member.web_plates = 1;
    side.member.web_plate.t = 10.0;
    side.member.web_plate.b = 150.0;
    side.member.web_plate.l = 500.0;
    side.member.stiffeners = 1;
    int result = -1;
    const std::string text = Checked(&result, 2);
    EXPECT_DOUBLE_EQ(0.0, side.member.web_plate.b);
    // Column flanges taken off half each: 270 - 13 = 257 mm; no plates at the flange levels.
    EXPECT_TRUE(Has(text, "rechnerische Stegblechlänge l╬\\s╬r = 257.0 mm")) << text;
}

TEST_F(JointCheck, BeamSpliceNormalisation) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    side.connection_type = CONNECTION_FLANGE_CLEATS;
    side.rib = 1;
    g.intermediate_plate.t = 10.0;
    side.member.stiffeners = 1;
    const struct {
        double t;
        int kept;
    } plates[] = {{2.0, 0}, {2.5, 1}, {0.0, 1}};
    for (const auto &c : plates) {
        side.member.stiffeners = 1;
        side.member.stiffener.t = c.t;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(c.kept, side.member.stiffeners) << c.t;
    }
    EXPECT_EQ(CONNECTION_END_PLATE, side.connection_type);
    EXPECT_EQ(0, side.rib);
    EXPECT_DOUBLE_EQ(0.0, g.intermediate_plate.t);
}

// The beam's transverse stiffener between the flanges of the HE 280 A (clear web depth
// d = 270 - 2 x 13 = 244 mm) with a cope of 20 mm: a length within the cope of the clear depth
// is raised to it, one shorter than both copes is dropped, 0 means the full depth.
TEST_F(JointCheck, BeamStiffenerLengthBetweenTheFlanges) {
    const struct {
        double given, kept;
        int full_depth;
    } cases[] = {{234.0, 244.0, 1}, {250.0, 244.0, 1}, {200.0, 200.0, 0},
                 {30.0, 0.0, 0},    {0.0, 0.0, 1}};
    for (const auto &c : cases) {
        side.member.stiffeners = 1;
        side.member.c_st = 20.0;
        side.member.stiffener.t = 10.0;
        side.member.stiffener.l = c.given;
        Prepare_Member_Data(&side, 1, 0, nullptr, nullptr, 0, 0);
        EXPECT_NEAR(c.kept, side.member.stiffener.l, 1e-4) << c.given; // single-precision table
        EXPECT_EQ(c.full_depth, side.member.full_depth_stiffener) << c.given;
    }
}

// A haunch under the beam: double-sided only on a horizontal beam; its inclination against
// the beam is an EC 3 condition above 45 degrees (with the tolerance of 0.001).
TEST_F(JointCheck, HaunchOfTheBeam) {
    const struct {
        double alpha_b, alpha_v;
        int double_sided, kept_double;
        bool note;
    } cases[] = {{0.0, 45.001, 0, 0, false},
                 {0.0, 45.002, 0, 0, true},
                 {0.0, 20.0, 1, 1, false},
                 {5.0, 20.0, 1, 0, false}};
    for (const auto &c : cases) {
        side.member.alpha_b = c.alpha_b;
        side.member.alpha_v = c.alpha_v;
        side.member.L_v = 500.0;
        side.member.double_sided_haunch = c.double_sided;
        const std::string text = test_files::Written(
            [&](FILE *list) { Prepare_Member_Data(&side, 1, 0, nullptr, list, 0, 0); });
        EXPECT_EQ(c.kept_double, side.member.double_sided_haunch) << c.alpha_v;
        EXPECT_EQ(1, side.member.haunched);
        EXPECT_EQ(c.note, Has(text, "Voutenneigung")) << c.alpha_v << text;
        // The rolled beam lends the haunch its own plates.
        EXPECT_NEAR(8.0, side.member.t_w_v, 1e-4);
        EXPECT_NEAR(280.0, side.member.b_f_v, 1e-4);
        EXPECT_NEAR(13.0, side.member.t_f_v, 1e-4);
    }
}

// Only double-T profiles carry stiffeners, web plates and haunches: a flat bar loses all three.
TEST_F(JointCheck, FlatBarBeamCarriesNoStiffenersWebPlatesOrHaunch) {
    Profile_Record &p = side.member.profile;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 1;
    p.h = 200.0;
    p.t_w = 20.0;
    side.member.stiffeners = 2;
    side.member.web_plates = 1;
    side.member.alpha_b = 3.0;
    side.member.alpha_v = 15.0;
    side.member.L_v = 400.0;
    Prepare_Member_Data(&side, 1, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(0, side.member.stiffeners);
    EXPECT_EQ(0, side.member.web_plates);
    EXPECT_EQ(0, side.member.haunched);
    EXPECT_EQ(0, side.member.inclined);
    EXPECT_DOUBLE_EQ(3.0, side.member.alpha_v);
}

// Frame corners: a corner of kind 2 given with both sides is calculated with the right side,
// the left one a copy of it; a horizontal or diagonal corner keeps no negative inclination; a
// column-head corner of an unknown variant is the vertical one with both sides.
TEST_F(JointCheck, FrameCornerNormalisation) {
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.sides = JOINT_SIDE_BOTH;
    g.corner_variant = 1;
    side.e_o = 61.0;
    g.side[1].e_o = 99.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(JOINT_SIDE_RIGHT, g.sides);
    EXPECT_DOUBLE_EQ(61.0, g.side[1].e_o);
    for (int variant : {2, 3}) {
        g.corner_variant = variant;
        side.member.alpha_b = -10.0;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_DOUBLE_EQ(0.0, side.member.alpha_b) << variant;
    }
    g.kind = JOINT_KIND_CORNER_HEAD;
    g.corner_variant = 5;
    g.sides = JOINT_SIDE_RIGHT;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(1, g.corner_variant);
    EXPECT_EQ(JOINT_SIDE_BOTH, g.sides);
    g.corner_variant = 2;
    side.member.alpha_b = -80.0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(-70.0, side.member.alpha_b);
    EXPECT_DOUBLE_EQ(-70.0, side.member.alpha_v);
}

// The triangular rib of the example end plate (overhangs 80 mm at the top, 20 mm at the
// bottom): a rib longer than an overhang or not longer than its cope is an error; its weld is
// raised to 3 mm with a note (an error only in what it stops: the side's "ok" line).
TEST_F(JointCheck, TriangularRib) {
    const struct {
        double l_R, c_R, a_R, kept_a_R;
        bool top, bottom, cope, weld_note;
    } cases[] = {
        {15.0, 0.0, 4.0, 4.0, false, false, false, false},
        {50.0, 0.0, 2.0, 3.0, false, true, false, true},
        {100.0, 0.0, 0.01, 0.01, true, true, false, false},
        {15.0, 15.0, 3.0, 3.0, false, false, true, false},
    };
    for (const auto &c : cases) {
        side.rib = 1;
        side.h_p_o = 80.0;
        side.h_p_u = 20.0;
        side.rib_plate.t = 10.0;
        side.rib_plate.l = c.l_R;
        side.c_R = c.c_R;
        side.a_R = c.a_R;
        Clear_Platform_Calls();
        int result = -1;
        const std::string text = Checked(&result);
        const std::string where = std::to_string(c.l_R) + "\n" + text;
        EXPECT_EQ(c.top, Has(text, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand.")) << where;
        EXPECT_EQ(c.top, Box_Shown("Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"));
        EXPECT_EQ(c.bottom, Has(text, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand."))
            << where;
        EXPECT_EQ(c.cope, Has(text, "Dreieckrippe: Blechlänge < Aussparung.")) << where;
        EXPECT_EQ(c.top || c.bottom || c.cope ? 1 : 0, result) << where;
        EXPECT_DOUBLE_EQ(c.kept_a_R, side.a_R);
        EXPECT_EQ(c.weld_note, Has(text, "Dreieckrippe: wirksame Nahtdicke a╬\\R╬r < 3.0 mm, "
                                         "wird auf a╬\\R╬r = 3.0 mm gesetzt."))
            << where;
    }
}

// The thermal layer is at most as thick as the end plate, or 20 mm: with t_p = 15 mm a 30 mm
// layer becomes 20 mm and is thicker than the plate; with t_p = 25 mm it becomes 25 mm.
TEST_F(JointCheck, ThermalLayerThickness) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    g.bolt_arrangement_check = 0;
    side.thermal_layer = 1;
    const struct {
        double t_p, kept;
        bool error;
    } cases[] = {{15.0, 20.0, true}, {25.0, 25.0, false}};
    for (const auto &c : cases) {
        side.end_plate.t = c.t_p;
        side.layer_plate.t = 30.0;
        int result = -1;
        const std::string text = Checked(&result);
        EXPECT_DOUBLE_EQ(c.kept, side.layer_plate.t) << c.t_p;
        EXPECT_EQ(c.error, Has(text, "Die Trennschichtdicke ist größer als die Stirnblechdicke"))
            << text;
        EXPECT_EQ(c.error ? 1 : 0, result) << text;
    }
}

// Intermediate stiffeners between the beam flanges of a stiffened column (HE 280 A: clear web
// 244 mm; cope 6 mm): too long becomes the clear web, shorter than two copes 0, a plate 2 mm
// thick switches them off; the kept ones are active.
TEST_F(JointCheck, IntermediateStiffenersOfTheColumn) {
    const struct {
        double l, t, kept_l;
        int kept, active;
    } cases[] = {{10.0, 10.0, 0.0, 1, 1},
                 {300.0, 10.0, 244.0, 1, 1},
                 {100.0, 10.0, 100.0, 1, 1},
                 {100.0, 2.0, 100.0, 0, 0}};
    for (const auto &c : cases) {
        g.column.stiffeners = 1;
        g.column.stiffener.t = 10.0;
        g.column.c_st = 6.0;
        side.intermediate_stiffeners = 1;
        side.d_st_z = 120.0;
        side.l_st_z = c.l;
        side.t_st_z = c.t;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_NEAR(c.kept_l, side.l_st_z, 1e-4) << c.l << " " << c.t;
        EXPECT_EQ(c.kept, side.intermediate_stiffeners) << c.l << " " << c.t;
        EXPECT_EQ(c.active, side.intermediate_active) << c.l << " " << c.t;
    }
}

// The bolt arrangement check by its level: 0 writes and shows nothing of it, 2 only the red
// note, and neither counts the column flange the bolts miss (e'_2 = -3 mm) as an error.
TEST_F(JointCheck, BoltArrangementLevelsZeroAndTwoAreNoErrors) {
    for (int level : {0, 2}) {
        g.bolt_arrangement_check = level;
        side.end_plate.b = 380.0;
        side.e_2 = 47.0;
        Clear_Platform_Calls();
        int result = -1;
        const std::string text = Checked(&result);
        EXPECT_EQ(0, result) << level << text;
        EXPECT_EQ(0, (int)test_files::Shown_Message_Boxes().size()) << level;
        EXPECT_EQ(level == 2, Has(text, "nicht ausführbar")) << level << text;
        EXPECT_FALSE(Has(text, "Schraubenabstände am Stirnblech")) << level << text;
    }
}

// Contact compression of a cover-plate splice with the right beam 100 mm lower: the flanges do
// not meet, so contact stays only while flange plates carry it.
TEST_F(JointCheck, SpliceContactNeedsFlangesThatMeetOrAPlate) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    side.connection_type = CONNECTION_COVER_PLATES;
    g.beam_centred = 0;
    g.height_offset = 100.0;
    ASSERT_EQ(1, g.splice[0].has_outer_plate);
    ASSERT_EQ(1, g.splice[2].has_outer_plate);
    g.contact_compression = 1;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(1, g.contact_compression);
    g.splice[2].has_outer_plate = 0; // the bottom flanges miss each other
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(0, g.contact_compression);
    // Level beams without flange plates: both flanges meet.
    g.splice[0].has_outer_plate = 0;
    g.height_offset = 0.0;
    g.contact_compression = 1;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(1, g.contact_compression);
}


// The edge and spacing checks of a side stand apart from what the side found before them:
// 0.3 cm after the lines of the bolts against the welds or any earlier finding, 0.3 cm more
// before a heading when the side already has an error. A heading with nothing before it goes
// on in the paragraph of the check's heading.
TEST_F(JointCheck, SpacingChecksStandApartFromTheSidesFindings) {
    // The space the list sets before the paragraph that the heading begins ("" when the
    // heading goes on in the paragraph before it).
    auto space_before = [](const std::string &text, const std::string &heading) {
        const size_t at = text.find("\n " + heading + "\n");
        if (at == std::string::npos)
            return std::string("no heading");
        const size_t end = text.rfind("#END_OF_TEXT\n", at);
        if (end == std::string::npos)
            return std::string();
        const std::string format = text.substr(end, at + 1 - end);
        if (format.find("\n ") != std::string::npos) // a text line between: same paragraph
            return std::string();
        for (const char *space : {"\n2 0.3\n", "\n2 0.6\n"})
            if (format.find(space) != std::string::npos)
                return std::string(space + 1, 5);
        return std::string();
    };
    const std::string plate = "╬_Schraubenabstände am Stirnblech";
    const std::string leg_2 = "╬_Schraubenabstände am Winkelschenkel 2 (Stütze)";
    const std::string leg_1 = "╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)";
    const struct {
        const char *name;
        std::function<void(Beam_Side_Data &)> set;
        std::vector<std::pair<std::string, std::string>> headings;
    } cases[] = {
        {"end plate, nothing found", [](Beam_Side_Data &) {}, {{plate, ""}}},
        {"end plate, a row too close to the top flange weld",
         [](Beam_Side_Data &s) {
             s.top_weld.a = 5.0;
             s.h_p_o = 20.0;
             s.e_o = 20.0 + 13.0 + 20.0;
         },
         {{plate, "2 0.3"}}},
        {"end plate, beyond the column flange",
         [](Beam_Side_Data &s) {
             s.end_plate.b = 380.0;
             s.e_2 = 47.0;
         },
         {{plate, "2 0.6"}}},
        {"flange cleats, nothing found",
         [](Beam_Side_Data &s) { s.connection_type = CONNECTION_FLANGE_CLEATS; },
         {{leg_2, ""}, {leg_1, ""}}},
        {"flange cleats, beyond both flanges",
         [](Beam_Side_Data &s) {
             s.connection_type = CONNECTION_FLANGE_CLEATS;
             s.b_a = 400.0;
         },
         {{leg_2, "2 0.3"}, {leg_1, "2 0.3"}}},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        c.set(side);
        int result = -1;
        const std::string text = Checked(&result);
        for (const auto &h : c.headings)
            EXPECT_EQ(h.second, space_before(text, h.first)) << c.name << "\n" << text;
    }
}

} // namespace
