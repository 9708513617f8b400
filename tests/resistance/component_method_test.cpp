// The component method driver: transformation parameter, the choice of components of a
// joint type, the driver's refusals and notes, the group reduction of the tension rows and
// the triangular rib's addition to a compression flange.
#include "resistance/component_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "base/run_memory.h"
#include "component/end_plate.h"
#include "drawing/component_sketch.h"
#include "oli/paragraph.h"
#include "resistance/joint_stiffness.h"
#include "resistance/resistance_internal.h"
#include "resistance/row_resistance.h"
#include "resistance/zero_angle_trig.h"

namespace {

// Text written into a scratch list by f.
std::string Capture(const std::function<void(FILE *)> &f) {
    FILE *list = tmpfile();
    if (!list)
        return "<no list>";
    f(list);
    Close_Oli_Paragraph(list);
    fflush(list);
    std::string text;
    rewind(list);
    int ch;
    while ((ch = fgetc(list)) != EOF)
        text += static_cast<char>(ch);
    fclose(list);
    return text;
}

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

void Set_Profile(Profile_Record *p, double h, double b, double t_w, double t_f, double r) {
    p->type = 4; // I section
    p->rolled = 1;
    p->h = h;
    p->b_fo = p->b_fu = b;
    p->t_w = t_w;
    p->t_fo = p->t_fu = t_f;
    p->r = r;
    p->d_w = h - 2.0 * t_f - 2.0 * r;
    p->material.fy = 235.0;
    p->material.fu = 360.0;
    p->material.E = 210000.0;
}

// An end-plate beam-to-column side: IPE 300 on an HE 300 B column, two bolts per row.
class ComponentMethod : public ::testing::Test {
  protected:
    Joint_Record joint{};
    Load_Case_Result result{};

    void SetUp() override {
        Init_Joint_Geometry(&joint.geometry);
        joint.factors.gamma_M0 = 1.0;
        joint.factors.gamma_M1 = 1.1;
        joint.factors.gamma_M2 = 1.25;
        joint.geometry.kind = JOINT_KIND_BEAM_TO_COLUMN;
        joint.geometry.sides = JOINT_SIDE_RIGHT;
        Set_Profile(&joint.geometry.column.profile, 300.0, 300.0, 11.0, 19.0, 27.0);
        joint.geometry.column.profile.A_vz = 4743.0;
        Beam_Side_Data *sd = &joint.geometry.side[0];
        sd->connection_type = CONNECTION_END_PLATE;
        sd->bolts_per_row = 2;
        sd->bolt_rows = 3;
        Side_Result *sr = &result.side[0];
        Set_Profile(&sr->member.profile, 300.0, 150.0, 7.1, 10.7, 15.0);
        sr->member.joint_profile = sr->member.profile;
        sd->member = sr->member;
        sr->n_rows_tension = 2;
        sr->n_shear_rows = 2;
    }
    Side_Result *Side() { return &result.side[0]; }
};

// beta_j after EN 1993-1-8 5.3(9) and Table 5.4 (moments in Nmm).
TEST_F(ComponentMethod, TransformationParameter) {
    struct Case {
        double M_j1, M_j2, M_side, given, beta;
    } cases[] = {
        {120e6, 120e6, 120e6, 0.0, 0.0},  // balanced moments: |1 - 1| = 0
        {120e6, -120e6, 120e6, 0.0, 2.0}, // opposite moments: |1 + 1| = 2
        {0.0, 80e6, 0.0, 0.0, 1.0},       // the other beam taken as M_j1
        {120e6, 0.0, 120e6, 0.0, 1.0},    // one-sided
        {120e6, 60e6, 120e6, 0.0, 0.5},   // |1 - 0.5|
        {0.0, 0.0, 0.05, 0.0, 0.0},       // Table 5.4 without a moment worth the name
        {0.0, 0.0, 50e6, 0.0, 1.0},       // Table 5.4
        {120e6, 120e6, 120e6, 0.5, 0.5},  // given value wins
    };
    for (const Case &k : cases) {
        Side()->M_b = k.M_j1;
        Side()->M_b2 = k.M_j2;
        Side()->M_d = k.M_side;
        joint.geometry.side[0].beta_j = k.given;
        EXPECT_NEAR(k.beta, Calc_Transformation_Parameter(&joint, 0, &result, nullptr, 2), 1e-12)
            << k.M_j1 << " " << k.M_j2 << " " << k.given;
    }
}

TEST_F(ComponentMethod, TransformationParameterReport) {
    joint.geometry.side[0].beta_j = 0.5;
    std::string text =
        Capture([&](FILE *list) { Calc_Transformation_Parameter(&joint, 0, &result, list, 1); });
    EXPECT_TRUE(Contains(text, "Übertragungsparameter ╗╬\\j╬r = 0.50 (Vorgabewert)\n")) << text;
    joint.geometry.side[0].beta_j = 0.0;
    Side()->M_b = 0.0;
    Side()->M_b2 = 80e6;
    text = Capture([&](FILE *list) { Calc_Transformation_Parameter(&joint, 0, &result, list, 1); });
    EXPECT_TRUE(Contains(text, " = 1.00 ¾ 2  für M╬\\j1╬r = 80.00 kNm (M╬\\j2╬r = 0)\n")) << text;
    // Output level 0 prints nothing.
    text = Capture([&](FILE *list) { Calc_Transformation_Parameter(&joint, 0, &result, list, 0); });
    EXPECT_FALSE(Contains(text, "Übertragungsparameter")) << text;
}

// Group mode 1: a group weaker than its rows takes the excess from its last row upwards.
TEST(ComponentGroups, RowsReducedFromTheGroupsLastRow) {
    struct Case {
        double rows[3], partner[3];
        int first, last;
        double F_group;
        double expected[3];
    } cases[] = {
        {{200e3, 200e3, 0}, {250e3, 250e3, 0}, 0, 1, 300e3, {200e3, 100e3, 0}},
        // A carry larger than the last row empties it and reaches the row above.
        {{200e3, 50e3, 0}, {250e3, 250e3, 0}, 0, 1, 100e3, {100e3, 0, 0}},
        // The partner's smaller value counts in the sum: 150 + 200 against 300.
        {{200e3, 200e3, 0}, {150e3, 250e3, 0}, 0, 1, 300e3, {200e3, 150e3, 0}},
        // A strong group changes nothing.
        {{200e3, 200e3, 90e3}, {250e3, 250e3, 90e3}, 0, 2, 600e3, {200e3, 200e3, 90e3}},
        // A group of rows 2 and 3 leaves row 1 alone.
        {{200e3, 80e3, 80e3}, {250e3, 250e3, 250e3}, 1, 2, 100e3, {200e3, 80e3, 20e3}},
    };
    for (Case &k : cases) {
        _Reduce_Rows_By_Group(k.rows, k.partner, k.first, k.last, k.F_group);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(k.expected[i], k.rows[i], 1e-6) << "row " << i;
    }
    // Invalid bounds leave the rows untouched.
    double rows[2] = {1.0, 2.0};
    _Reduce_Rows_By_Group(rows, nullptr, 1, 0, 0.0);
    _Reduce_Rows_By_Group(rows, nullptr, -1, 1, 0.0);
    EXPECT_EQ(1.0, rows[0]);
    EXPECT_EQ(2.0, rows[1]);
}

TEST(ComponentRib, AdditionLimitedToTwentyPercent) {
    int limited = 1;
    EXPECT_DOUBLE_EQ(120e3, _Add_Rib_Resistance(100e3, 20e3, &limited)); // exactly 20 %
    EXPECT_EQ(0, limited);
    EXPECT_DOUBLE_EQ(120e3, _Add_Rib_Resistance(100e3, 25e3, &limited)); // 25 % capped
    EXPECT_EQ(1, limited);
    EXPECT_DOUBLE_EQ(100e3, _Add_Rib_Resistance(100e3, 0.0005, &limited)); // rib not acting
    EXPECT_EQ(0, limited);
}

TEST(ComponentRib, CutOut) {
    double l = 100.0;
    // End plate without projection at the flange: c raised to t_p.
    EXPECT_DOUBLE_EQ(15.0, _Rib_Cut_Out(8.0, 5.0, 1, 0.0, 15.0, &l));
    EXPECT_DOUBLE_EQ(100.0, l);
    // No own cut-out: 3/sqrt(2) of the flange weld; a projection shorter than the rib cuts it.
    EXPECT_NEAR(3.0 / std::sqrt(2.0) * 5.0, _Rib_Cut_Out(0.0, 5.0, 1, 80.0, 15.0, &l), 1e-9);
    EXPECT_DOUBLE_EQ(80.0, l);
    // Welded side: the own value stands.
    l = 100.0;
    EXPECT_DOUBLE_EQ(8.0, _Rib_Cut_Out(8.0, 5.0, 0, 0.0, 15.0, &l));
}

TEST_F(ComponentMethod, NumbersOutsideTheTablePrintTheHeadingOnly) {
    Load_Case_Result before = result;
    for (int n : {13, 14, 16, 17, 18, 21, 0}) {
        std::string text = Capture([&](FILE *list) {
            EXPECT_EQ(0, Calc_Basic_Components(n, &joint, 0, &result, list, 2, 0));
        });
        EXPECT_TRUE(Contains(text, "Gk " + std::to_string(n) + ":")) << text;
        EXPECT_EQ(before.side[0].status_flags, result.side[0].status_flags);
        EXPECT_EQ(before.side[0].beta_j, result.side[0].beta_j);
    }
}

TEST_F(ComponentMethod, RefusalsAndNotes) {
    struct Case {
        int n;
        int bolts_per_row;
        int tension_rows;
        int shear_rows;
        int status;
        const char *text;
    } cases[] = {
        {9, 2, 2, 2, 0, "kein geschweißter Anschluss: Berechnung nicht durchgeführt"},
        {4, 3, 2, 2, 1, "Fehler beim Datencheck (Anzahl Schrauben je Reihe)"},
        {5, 3, 2, 2, 1, "Fehler beim Datencheck (Anzahl Schrauben je Reihe)"},
        {3, 2, 2, 2, 0, "Grundkomponente 4 muss zur Bestimmung der effektiven Breiten"},
        {8, 2, 2, 2, 0, "Grundkomponente 5 muss zur Bestimmung der effektiven Breiten"},
        {10, 2, 0, 2, 0, "keine Schrauben zur Zugkraftübertragung vorhanden"},
        {11, 2, 2, 0, 0, "keine Schrauben zur Querkraftübertragung vorhanden"},
        {12, 2, 2, 0, 0, "keine Schrauben zur Querkraftübertragung vorhanden"},
        {15, 2, 2, 2, 0, nullptr}, // no thermal layer: silent
    };
    for (const Case &k : cases) {
        joint.geometry.side[0].bolts_per_row = k.bolts_per_row;
        Side()->n_rows_tension = k.tension_rows;
        Side()->n_shear_rows = k.shear_rows;
        Side()->status_flags = 0;
        std::string text = Capture([&](FILE *list) {
            EXPECT_EQ(k.status, Calc_Basic_Components(k.n, &joint, 0, &result, list, 2, 0)) << k.n;
        });
        if (k.text)
            EXPECT_TRUE(Contains(text, k.text)) << k.n << ": " << text;
        else
            EXPECT_FALSE(Contains(text, "Berechnung nicht")) << text;
        EXPECT_EQ(0, Side()->status_flags) << k.n;
        // Without a list the same decision.
        Side()->status_flags = 0;
        EXPECT_EQ(k.status, Calc_Basic_Components(k.n, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_EQ(0, Side()->status_flags) << k.n;
    }
}

TEST_F(ComponentMethod, WeldsSquareToTheirPlateAreNotComputed) {
    Side()->welds[0].a = 5.0;
    Side()->welds[0].theta = 90.0;
    Side()->welds[2].a = 0.0;
    EXPECT_EQ(0, Calc_Basic_Components(19, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_EQ(0, Side()->status_flags & 0x40000);
    Side()->welds[0].a = 0.05;
    std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(19, &joint, 0, &result, list, 2, 0));
    });
    EXPECT_TRUE(Contains(text, "keine Schweißnähte vorhanden")) << text;
}

TEST_F(ComponentMethod, SectionClassNotDeterminedRefusesComponent7) {
    Side()->member.profile.type = 0; // no profile: cannot be classed
    Side()->M_d = 50e6;
    std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(1, Calc_Basic_Components(7, &joint, 0, &result, list, 2, 0));
    });
    EXPECT_TRUE(Contains(text, "(Querschnittsklasse des Trägers)")) << text;
    EXPECT_EQ(0, Side()->status_flags & 0x40);
}

TEST_F(ComponentMethod, InteractionShearOfAnInclinedBeam) {
    Side()->member.profile.type = 0;
    Side()->member.alpha_b = 30.0;
    Side()->N_d = 100e3;
    Side()->V_d = 50e3;
    Prepare_Shared_Side_Quantities(7, &joint, 0, &result, nullptr, 2);
    // |100 sin 30° - 50 cos 30°| = |50 - 43.30| kN
    EXPECT_NEAR(6698.7298, Side()->V_Ed_interaction, 1e-3);
    Side()->V_d = 100e3 * std::tan(30.0 * M_PI / 180.0); // the two terms cancel
    Prepare_Shared_Side_Quantities(7, &joint, 0, &result, nullptr, 2);
    EXPECT_EQ(0.0, Side()->V_Ed_interaction);
}

// A horizontal beam: the axial force takes no part, the shear counts whole, with either sign
// of the angle's zero.
TEST_F(ComponentMethod, InteractionShearOfAHorizontalBeam) {
    Side()->member.profile.type = 0;
    for (double alpha : {0.0, -0.0}) {
        Side()->member.alpha_b = alpha;
        Side()->N_d = -100e3;
        Side()->V_d = -50e3;
        Prepare_Shared_Side_Quantities(7, &joint, 0, &result, nullptr, 2);
        EXPECT_EQ(50e3, Side()->V_Ed_interaction) << alpha;
    }
}

// The angle functions give the library's values in every bit, the sign of a zero included.
TEST(ZeroAngleTrig, LibraryValuesBitForBit) {
    const double angles[] = {0.0, -0.0, 5e-324, -1e-300, 1e-9, 0.5235987755982988,
                             -0.7853981633974483, 1.5707963267948966, 3.0, NAN};
    auto bits = [](double x) {
        uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    for (double a : angles) {
        volatile double v = a; // the library call at run time
        EXPECT_EQ(bits(std::sin(v)), bits(Sin_Of_Angle(a))) << a;
        EXPECT_EQ(bits(std::cos(v)), bits(Cos_Of_Angle(a))) << a;
        EXPECT_EQ(bits(std::tan(v)), bits(Tan_Of_Angle(a))) << a;
    }
    EXPECT_TRUE(std::signbit(Sin_Of_Angle(-0.0)));
    EXPECT_TRUE(std::signbit(Tan_Of_Angle(-0.0)));
    EXPECT_EQ(1.0, Cos_Of_Angle(-0.0));
}

TEST_F(ComponentMethod, ColumnWebStressAtOrBelowTheLimitIsZero) {
    joint.geometry.column.profile.A = 14910.0;
    joint.geometry.column.profile.I_y = 251.7e6;
    Side()->N_c = 0.0005 * 14910.0;
    std::string text = Capture(
        [&](FILE *list) { Prepare_Shared_Side_Quantities(2, &joint, 0, &result, list, 2); });
    EXPECT_EQ(0.0, Side()->sigma_com_Ed_column);
    EXPECT_FALSE(Contains(text, "Längsdruckspannung")) << text;
    // N_c/A + M_c z/I_y with z = d_c/2 = 104 mm: 1000 kN / 149.1 cm² + 100 kNm / 2420.2 cm³
    Side()->N_c = 1000e3;
    Side()->M_c = 100e6;
    Prepare_Shared_Side_Quantities(2, &joint, 0, &result, nullptr, 2);
    EXPECT_NEAR(1000e3 / 14910.0 + 100e6 * 104.0 / 251.7e6, Side()->sigma_com_Ed_column, 1e-9);
}

TEST(ComponentSelection, ChosenComponentsThatDoNotApply) {
    Joint_Record joint{};
    Init_Joint_Geometry(&joint.geometry);
    joint.geometry.kind = JOINT_KIND_BEAM_TO_COLUMN;
    joint.geometry.side[0].connection_type = CONNECTION_END_PLATE;
    joint.manual_components = 1;
    struct Case {
        int kind, connection, set, refused;
    } cases[] = {
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 1 << 8, 1},  // 9 on an end plate
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 1 << 14, 1}, // 15 only for splices
        {JOINT_KIND_BEAM_SPLICE, CONNECTION_END_PLATE, 1 << 14, 0},
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 1 << 4, 0},
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_WELDED, 1 << 8, 0}, // passes; 11.111 skips it
        {JOINT_KIND_BEAM_SPLICE, CONNECTION_WELDED, 1 << 0, 1},
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_FLANGE_CLEATS, 1 << 4, 1},
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_FLANGE_CLEATS, 1 << 5, 0},
    };
    for (const Case &k : cases) {
        joint.geometry.kind = k.kind;
        joint.geometry.side[0].connection_type = k.connection;
        joint.component_set = k.set;
        EXPECT_EQ(k.refused, Select_Basic_Components(&joint, 0, nullptr, 2))
            << k.kind << " " << k.connection << " " << k.set;
    }
    joint.geometry.kind = JOINT_KIND_BEAM_TO_COLUMN;
    joint.geometry.side[0].connection_type = CONNECTION_END_PLATE;
    joint.component_set = 1 << 8;
    std::string text = Capture([&](FILE *list) { Select_Basic_Components(&joint, 0, list, 1); });
    EXPECT_TRUE(
        Contains(text, "╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n"))
        << text;
    EXPECT_TRUE(Contains(text, "╬HDie Berechnung kann nicht durchgeführt werden ")) << text;
}

TEST(ComponentSelection, ComponentsOfTheJointType) {
    Joint_Record joint{};
    Init_Joint_Geometry(&joint.geometry);
    joint.column_web_panel = 1;
    joint.bolts_shear_bearing = 1;
    struct Case {
        int kind, connection, manual, set;
        const char *line;
    } cases[] = {
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_END_PLATE, 0, 0,
         "Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"},
        {JOINT_KIND_BEAM_SPLICE, CONNECTION_WELDED, 0, 0,
         "Geschweißter Trägerstoß:╬r  ╬tGrundkomponenten:\n"},
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_WELDED, 0, 0,
         "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 7\n"},
        {JOINT_KIND_BEAM_TO_COLUMN, CONNECTION_FLANGE_CLEATS, 0, 0,
         "Anschluss mit Flanschwinkeln:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 6, 10, 11, 12\n"},
        {JOINT_KIND_BEAM_SPLICE, CONNECTION_END_PLATE, 1, (1 << 0) | (1 << 4) | (1 << 9) | (1 << 8),
         "Trägerstoß mit Stirnblech:╬r  ╬tgewählte Grundkomponente(n):  5, 10\n"},
    };
    for (const Case &k : cases) {
        joint.geometry.kind = k.kind;
        joint.geometry.side[0].connection_type = k.connection;
        joint.manual_components = k.manual;
        joint.component_set = k.set;
        std::string text =
            Capture([&](FILE *list) { EXPECT_EQ(0, Select_Basic_Components(&joint, 0, list, 2)); });
        EXPECT_TRUE(Contains(text, k.line)) << text;
        // Level 1 writes nothing and decides the same.
        text =
            Capture([&](FILE *list) { EXPECT_EQ(0, Select_Basic_Components(&joint, 0, list, 1)); });
        EXPECT_FALSE(Contains(text, "Grundkomponente")) << text;
    }
}

} // namespace

namespace {

// Welded side of an IPE 300 on an HE 300 B column (S235, gamma_M0 = 1.0); resistances by
// hand from EN 1993-1-8 6.2.6.1 and 6.2.6.2.
class WeldedColumnSide : public ComponentMethod {
  protected:
    void SetUp() override {
        ComponentMethod::SetUp();
        joint.geometry.side[0].connection_type = CONNECTION_WELDED;
        Side()->welds[0].a = Side()->welds[2].a = 5.0;
        Side()->M_b = Side()->M_d = 100e6; // one-sided: beta_j = 1
    }
};

TEST_F(WeldedColumnSide, ColumnWebPanelInShear) {
    ASSERT_EQ(0, Calc_Basic_Components(1, &joint, 0, &result, nullptr, 2, 0));
    // 0.9 * 235 * 4743 / sqrt(3)
    EXPECT_NEAR(579164.0, Side()->V_wp_Rd, 579.2);
    EXPECT_EQ(0x1, Side()->status_flags & 0x1);
}

TEST_F(WeldedColumnSide, ColumnWebInTransverseCompression) {
    ASSERT_EQ(0, Calc_Basic_Components(2, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_DOUBLE_EQ(1.0, Side()->beta_j);
    // b_eff = 10.7 + 2 sqrt(2) 5 + 5 (19 + 27) = 254.84 mm; omega_1 = 0.8293 (beta 1);
    // lambda_p = 0.653 < 0.72 -> rho 1; F = 0.8293 * 254.84 * 11 * 235 = 546.3 kN over
    // gamma_M0 = 1.0, limited by the same with rho over gamma_M1 = 1.1: 496.6 kN (6.9)
    EXPECT_NEAR(254.84, Side()->b_eff_c_wc, 0.3);
    EXPECT_NEAR(496.6e3, Side()->F_c_wc_Rd, 496.6);
    EXPECT_NEAR(Side()->F_c_wc_Rd, Side()->F_c_wc_Rd_2, 1e-6); // same flange and weld above
    EXPECT_EQ(0x2, Side()->status_flags & 0x2);
}

TEST_F(WeldedColumnSide, SameValuesWithAndWithoutList) {
    Load_Case_Result quiet = result;
    for (int n : {1, 2, 3, 4, 7, 9, 19})
        Calc_Basic_Components(n, &joint, 0, &quiet, nullptr, 2, 0);
    Capture([&](FILE *list) {
        for (int n : {1, 2, 3, 4, 7, 9, 19})
            Calc_Basic_Components(n, &joint, 0, &result, list, 2, 0);
    });
    const Side_Result &a = quiet.side[0], &b = result.side[0];
    EXPECT_EQ(a.status_flags, b.status_flags);
    EXPECT_EQ(a.V_wp_Rd, b.V_wp_Rd);
    EXPECT_EQ(a.F_c_wc_Rd, b.F_c_wc_Rd);
    EXPECT_EQ(a.F_t_wc_Rd, b.F_t_wc_Rd);
    EXPECT_EQ(a.F_t_fc_Rd, b.F_t_fc_Rd);
    EXPECT_EQ(a.F_c_fb_Rd, b.F_c_fb_Rd);
    EXPECT_EQ(a.F_c_fb_Rd_2, b.F_c_fb_Rd_2);
    EXPECT_EQ(a.F_plate_t_Rd, b.F_plate_t_Rd);
    EXPECT_EQ(a.beam_section_class, b.beam_section_class);
    EXPECT_EQ(a.beta_j, b.beta_j);
}

} // namespace

namespace {

// End plate 15 x 200 of S235 on the IPE 300, HV M20 10.9, two tension rows between the
// flanges and a shear row near the compression flange.
class EndPlateSide : public ComponentMethod {
  protected:
    void SetUp() override {
        ComponentMethod::SetUp();
        Beam_Side_Data *sd = &joint.geometry.side[0];
        sd->end_plate.t = 15.0;
        sd->end_plate.b = 200.0;
        sd->end_plate.l = 340.0;
        sd->end_plate.material = Side()->member.profile.material;
        sd->e_2 = 40.0;
        Set_Default_Fastener(&sd->fastener);
        Side()->flange_offset_top = Side()->flange_offset_bottom = 20.0;
        Side()->edge_dist_top = 70.0;
        Side()->edge_dist_bottom = 60.0;
        // The pitches as the plate has them, and as the preparation hands them on.
        sd->p[0] = Side()->row_pitch[0] = 80.0;
        sd->p[1] = Side()->row_pitch[1] = 130.0;
        for (int i = 0; i < 3; ++i)
            Side()->row_bolts[i] = Side()->row_bolts_shear[i] = 2;
        Side()->welds[0].a = Side()->welds[1].a = Side()->welds[2].a = 4.0;
        Side()->M_b = Side()->M_d = 100e6;
    }
};

TEST_F(EndPlateSide, BeamWebInTensionOnTheEndPlatesEffectiveLengths) {
    // Component 8 needs the effective lengths of component 5 first.
    EXPECT_EQ(0, Calc_Basic_Components(8, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_EQ(0, Side()->status_flags & 0x80);
    ASSERT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, nullptr, 2, 0));
    ASSERT_EQ(0x10, Side()->status_flags & 0x10);
    ASSERT_EQ(0, Calc_Basic_Components(8, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_EQ(0x80, Side()->status_flags & 0x80);
    for (int i = 0; i < 2; ++i) {
        double b_eff = Side()->b_eff_t_wb_row[i];
        EXPECT_GT(b_eff, 0.0) << i;
        EXPECT_GT(Side()->F_t_ep_Rd_row[i], 0.0) << i;
        // EN 1993-1-8 (6.22): b_eff,t,wb t_wb f_y,wb / gamma_M0
        EXPECT_NEAR(b_eff * 7.1 * 235.0, Side()->F_t_wb_Rd_row[i], 1e-6 * b_eff * 7.1 * 235.0) << i;
    }
    EXPECT_EQ(0.0, Side()->F_t_wb_Rd_row[2]); // not a tension row
}

TEST_F(EndPlateSide, ColumnWebTensionNeedsTheColumnFlange) {
    std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(3, &joint, 0, &result, list, 2, 0));
    });
    EXPECT_TRUE(Contains(text, "Grundkomponente 4 muss")) << text;
    text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(4, &joint, 0, &result, list, 2, 0));
    });
    ASSERT_EQ(0x8, Side()->status_flags & 0x8) << text;
    text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(3, &joint, 0, &result, list, 2, 0));
    });
    EXPECT_EQ(0x4 | 0x8, Side()->status_flags & 0xC);
    // Each row alone (EN 1993-1-8 Tables 6.2, 6.4): m = (120 - 11)/2 - 0.8 * 27 = 32.9 mm,
    // l_eff = 2 pi m = 206.72 mm; n = e_min = 40 mm (end plate); mode 2 with
    // M_pl,2 = 0.25 (4m + 1.25 * 90) 19^2 235 = 5.177 kNm and 2 * 176.4 kN:
    // (2 * 5.177e6 + 40 * 352.8e3) / 72.9 = 335.61 kN.
    // Column web (6.15): omega_1 = 0.87747 for b_eff = 206.72, t_w = 11, A_vc = 4743:
    // 0.87747 * 206.72 * 11 * 235 = 468.88 kN.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(206.72, Side()->b_eff_t_wc_row[i], 0.2) << i;
        EXPECT_NEAR(335.61e3, Side()->F_t_fc_Rd_row[i], 335.6) << i;
        EXPECT_NEAR(468.88e3, Side()->F_t_wc_Rd_row[i], 468.9) << i << text;
    }
}

TEST_F(EndPlateSide, ColumnFlangeLengthsReachTheStiffness) {
    ASSERT_EQ(0, Calc_Basic_Components(4, &joint, 0, &result, nullptr, 2, 0));
    ASSERT_EQ(0, Calc_Basic_Components(3, &joint, 0, &result, nullptr, 2, 0));
    // m = 32.9, e = 90, p = 80 mm. Alone (Table 6.4, inner row): 2 pi m = 206.72 mm carries
    // the web in tension. As end rows of the group of rows 1-2: pi m + p = 183.36 and
    // 2m + 0.625e + 0.5p = 162.05 mm, the smallest length of either row (Table 6.11).
    // k_3 = 0.7 * 162.05 * 11 / 208 = 5.999 mm, k_4 = 0.9 * 162.05 * 19^3 / 32.9^3 = 28.09 mm.
    const struct {
        int component;
        double k;
    } expected[] = {{3, 5.999}, {4, 28.09}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(206.72, Side()->b_eff_t_wc_row[i], 0.2);
        EXPECT_NEAR(162.05, Side()->l_eff_fc_row[i], 0.2);
        EXPECT_NEAR(32.9, Side()->m_fc_row[i], 0.05);
        for (const auto &e : expected)
            EXPECT_NEAR(
                e.k,
                Calc_Stiffness_Coefficient(&joint.geometry, 0, i, e.component, Side(), nullptr, 0),
                e.k * 2e-3)
                << e.component;
    }
}

// A column that ends at the joint, flush with the end plate's top edge (e_1' = e_o = 70 mm, as
// the data check sets it for the end plate of a frame corner): the first row is an end row of
// the column flange (EN 1993-1-8 Table 6.4), m = 32.9, e = 90, n = 40 mm, p = 80 mm.
// Row 1 alone: l_eff,cp = min(2 pi m, pi m + 2 e_1) = min(206.72, 243.36) = 206.72 mm,
// l_eff,nc = min(4m + 1.25e, 2m + 0.625e + e_1) = min(244.10, 192.05) = 192.05 mm; mode 2 with
// M_pl,2 = 0.25 * 192.05 * 19^2 * 235 = 4.0731 kNm: (2 * 4.0731e6 + 40 * 352.8e3) / 72.9
// = 305.33 kN (the continuing column: 206.72 / 244.10 mm and 335.61 kN). In the group of
// rows 1-2 the end row has min(2m + 0.625e + 0.5p, e_1 + 0.5p) = min(162.05, 110) = 110 mm, so
// the group has 110 + 162.05 = 272.05 mm: (2 * 5.7698e6 + 40 * 705.6e3) / 72.9 = 545.46 kN
// (continuing: 324.10 mm, 575.74 kN). Row 2 is an inner row alone either way.
TEST_F(EndPlateSide, ColumnEndingAtTheJointGivesTheFirstRowTheEndRowPatterns) {
    const struct {
        double e_1, l_eff_1, F_1, l_min_1, F_group; // l_eff_1: l_eff,1 of row 1 alone
    } cases[] = {{0.0, 206.72, 335.61e3, 162.05, 575.74e3},
                 {70.0, 192.05, 305.33e3, 110.0, 545.46e3}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.e_1);
        Side()->row_offset = k.e_1;
        Side()->status_flags = 0;
        std::string text = Capture([&](FILE *list) {
            ASSERT_EQ(0, Calc_Basic_Components(4, &joint, 0, &result, list, 2, 0));
        });
        EXPECT_NEAR(k.l_eff_1, Side()->b_eff_t_wc_row[0], 0.02) << text;
        EXPECT_NEAR(k.F_1, Side()->F_t_fc_Rd_row[0], 20.0) << text;
        EXPECT_NEAR(k.l_min_1, Side()->l_eff_fc_row[0], 0.02);
        EXPECT_NEAR(335.61e3, Side()->F_t_fc_Rd_row[1], 20.0);
        EXPECT_NEAR(k.F_group, Side()->F_t_fc_Rd, 20.0) << text;
    }
}

// Dispersion through the end plate below the compression flange (EN 1993-1-8 6.2.6.2(1)):
// s_p = t_p + min(t_p, u), u the projection less sqrt(2) a_p; a projection shorter than the
// weld's leg is taken whole and the weld then adds nothing to b_eff,c,wc.
TEST_F(EndPlateSide, ColumnWebCompressionDispersionThroughTheEndPlate) {
    const double leg = std::sqrt(2.0) * 4.0; // a_p = 4 mm
    const struct {
        double projection, b_eff;
    } cases[] = {
        // 10.7 + 2 sqrt(2) 4 + 5 (19 + 27) + 15: u = 0 gives s_p = t_p
        {leg, 267.01},
        // u = 20 - 5.657 = 14.34 < t_p: s_p = 29.34
        {20.0, 281.36},
        // 30 - 5.657 > t_p: s_p = 2 t_p = 30
        {30.0, 282.01},
        // 5 < 5.657: u = 5, a_p dropped: 10.7 + 230 + 20
        {5.0, 260.70},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.projection);
        Side()->flange_offset_bottom = k.projection;
        Side()->status_flags = 0;
        ASSERT_EQ(0, Calc_Basic_Components(2, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_NEAR(k.b_eff, Side()->b_eff_c_wc, 0.01);
    }
}

// A side of four-bolt rows whose rows hold two bolts each, on a 300 mm plate with e_2 = 40 and
// w_2 = 50 mm (EN 1993-1-8 Figures 6.8 and 6.10): the row's kind says which pair it holds. The
// inner pair lies e = e_2 + w_2 = 90 mm from the plate's edges, gauge 120 mm:
// m = 120/2 - 7.1/2 - 0.8 sqrt(2) 4 = 51.92 mm. The outer pair lies e = 40 mm from the edges,
// gauge 220 mm: m = 110 - 3.55 - 4.53 = 101.93 mm. An inner pair taken w_2 further in
// (e = 140 mm) would leave m = 1.92 mm.
TEST_F(EndPlateSide, TwoBoltRowsOfAFourBoltSideTakeThePairOfTheirKind) {
    Beam_Side_Data *sd = &joint.geometry.side[0];
    sd->end_plate.b = 300.0;
    sd->bolts_per_row = 4;
    sd->w_2 = 50.0;
    const struct {
        int inner;
        double m;
        const char *e;
    } cases[] = {{1, 51.92, "vom Flanschrand e = 90.0 mm\n"},
                 {0, 101.93, "vom Flanschrand e = 40.0 mm\n"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.inner);
        for (int i = 0; i < 3; ++i)
            Side()->row_inner[i] = k.inner;
        Side()->status_flags = 0;
        std::string text = Capture([&](FILE *list) {
            ASSERT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, list, 2, 0));
        });
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(k.m, Side()->m_ep_row[i], 0.01) << i << text;
        EXPECT_TRUE(Contains(text, k.e)) << text;
    }
}

TEST_F(EndPlateSide, BoltsInTensionAndShearAndBearing) {
    ASSERT_EQ(0, Calc_Basic_Components(10, &joint, 0, &result, nullptr, 2, 0));
    // Two HV M20 10.9: 2 * 0.9 * 1000 * 245 / 1.25 = 352.8 kN, punching of 15 mm S235 is
    // 0.6 pi d_m t_p f_u / gamma_M2 = 0.6 pi 33.3 15 360 / 1.25 = 271.2 kN per bolt: bolts govern.
    EXPECT_NEAR(352.8e3, Side()->F_t_Rd_bolts, 1.0);
    ASSERT_EQ(0, Calc_Basic_Components(11, &joint, 0, &result, nullptr, 2, 0));
    // Shank in the shear plane, no packing: 2 * 0.6 * 1000 * 314.16 / 1.25 = 301.6 kN
    EXPECT_NEAR(301.59e3, Side()->F_v_Rd_bolts, 301.6);
    ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_EQ(0.0, Side()->F_b_Rd_row[0]); // rows 1 and 2 do not carry shear
    EXPECT_GT(Side()->F_b_Rd_row[1], 0.0);
    EXPECT_GT(Side()->F_b_Rd_row[2], 0.0);
    EXPECT_EQ(0x200 | 0x400 | 0x800, Side()->status_flags & 0xE00);
}

} // namespace

namespace {

TEST_F(EndPlateSide, BearingInBothShearDirections) {
    // All rows carry shear; row 1 lies in a 100 mm projection 50 mm below the upper plate
    // edge, the lower edge is 340 - 50 - 210 = 80 mm from row 3 beyond a 20 mm projection.
    // Only the upper edge counts, so the direction of the shear force matters.
    // d_0 = 22, p_1 = 80, e_2 = 40, p_2 = 120 mm: k_1 = min(2.8 * 40 / 22 - 1.7, 2.5) = 2.5.
    // Toward the upper edge: alpha_b = 50 / 66 = 0.7576, per bolt
    //   2.5 * 0.7576 * 360 * 20 * 15 / 1.25 = 163.64 kN, 327.27 kN per row;
    // away from it: alpha_b = 80 / 66 - 1/4 = 0.9621, 207.82 kN per bolt, 415.64 kN per row.
    // Block tearing toward the upper edge (3.10.2 (3), whole group eccentric):
    //   l_nv = 50 + 80 + 130 - 2.5 * 22 = 205 mm,
    //   0.5 * 360 * 15 * (120 + 40 - 33) / 1.25 + 235 * 15 * 205 / sqrt(3) = 691.53 kN,
    // below the rows' 981.82 kN: that direction governs the side.
    Side()->n_shear_rows = 3;
    Side()->flange_offset_top = 100.0;
    Side()->edge_dist_top = 50.0;
    std::string rows = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 0, 0));
    });
    EXPECT_TRUE(Contains(rows, "Lochleibungstragfähigkeiten (3 Reihen) ╬S(für V╬\\b╬r╬S > 0)╬r\n"
                               " ▓F╬\\b,Rd,1╬r = 415.64 kN\n"))
        << rows;
    EXPECT_TRUE(Contains(rows, "Lochleibungstragfähigkeiten (3 Reihen) ╬S(für V╬\\b╬r╬S < 0)╬r\n"
                               " ▓F╬\\b,Rd,1╬r = 327.27 kN\n"))
        << rows;
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        sum += Side()->F_b_Rd_row[i];
    EXPECT_NEAR(691.53e3, sum, 691.5);
    std::string detailed = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 1, 0));
    });
    EXPECT_TRUE(Contains(detailed, "Reihe 1\n Stirnblech ╬S(für V╬\\b╬r╬S > 0)╬r\n")) << detailed;
    EXPECT_TRUE(Contains(detailed, "Reihe 3\n Stirnblech ╬S(für V╬\\b╬r╬S < 0)╬r\n")) << detailed;
}

TEST_F(EndPlateSide, BearingPlateLabelAndSingleDirection) {
    // Rows between the flanges: no edge either way, one computation without a direction.
    // A 12 mm column flange (12 * 360 < 15 * 360) is the plate in bearing.
    struct Case {
        double t_fc;
        const char *label;
    } cases[] = {{19.0, "Reihe 2\n Stirnblech\n"}, {12.0, "Reihe 2\n Stützenflansch\n"}};
    for (const Case &k : cases) {
        joint.geometry.column.profile.t_fo = k.t_fc;
        std::string text = Capture([&](FILE *list) {
            ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 1, 0));
        });
        EXPECT_TRUE(Contains(text, k.label)) << text;
        EXPECT_FALSE(Contains(text, "für V")) << text;
    }
}

// One shear row on a thin column flange, as in an extended end plate whose shear row lies
// next to the compression flange: the end plate is held by the beam and the other rows, so
// the single-lap limit of EN 1993-1-8 3.6.1(10) does not apply. HE 280 A flange 13 mm
// (13 x 360 < 15 x 360): k_1 = min(2.8 x 40 / 22 - 1.7, 2.5) = 2.5, no plate edge,
// alpha_b = 1; per bolt 2.5 x 360 x 20 x 13 / 1.25 = 187.2 kN, the row 374.4 kN (limited
// to 1.5 it would be 2 x 112.32 = 224.64 kN).
TEST_F(EndPlateSide, OneShearRowOnAThinColumnFlangeIsNoSingleLapJoint) {
    joint.geometry.column.profile.t_fo = joint.geometry.column.profile.t_fu = 13.0;
    Side()->n_shear_rows = 1;
    std::string text = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 2, 0));
    });
    EXPECT_TRUE(Contains(text, "Reihe 3\n Stützenflansch\n")) << text;
    EXPECT_NEAR(374.4e3, Side()->F_b_Rd_row[2], 374.4);
    EXPECT_EQ(0.0, Side()->F_b_Rd_row[1]);
    EXPECT_FALSE(Contains(text, "1-schnittiger Anschluss")) << text;
    EXPECT_FALSE(Contains(text, "einschnittige Verbindung mit einer Schraubenreihe")) << text;
}

TEST_F(EndPlateSide, BearingOfTheShearRowsLimitedByBlockTearing) {
    // Shear rows 2 and 3 of the 15 mm plate (f_y 235, f_u 360), d_0 = 22, e_1 = 60,
    // p_1 = 130, e_2 = 40, p_2 = 200 - 2 * 40 = 120; l_nv = 60 + 130 - 1.5 * 22 = 157 mm.
    // Whole group torn to one side edge, eccentric (3.10.2 (3)):
    // 0.5 * 360 * 15 * (120 + 40 - 33) / 1.25 + 235 * 15 * 157 / sqrt(3) = 593.84 kN,
    // below the inner block (1062.4 kN), the outer strips (889.6 kN) and the bolts' bearing.
    // The plate edge counts: the last row lies in the 80 mm projection below the flange.
    Side()->flange_offset_bottom = 80.0;
    ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
    double sum = Side()->F_b_Rd_row[1] + Side()->F_b_Rd_row[2];
    EXPECT_NEAR(593.84e3, sum, 593.84);
    joint.geometry.no_block_tearing = 1;
    ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
    // k_1 = 2.5. Row 3 next to the edge: alpha_b = min(60 / 66, 130 / 66 - 1/4) = 0.909,
    // 2.5 * 0.909 * 360 * 20 * 15 / 1.25 = 196.36 kN a bolt; row 2 bears against row 3's
    // holes: alpha_b = min(130 / 66 - 1/4, 1) = 1, 216 kN a bolt. 392.73 + 432 = 824.73 kN.
    EXPECT_NEAR(392.73e3, Side()->F_b_Rd_row[2], 10.0);
    EXPECT_NEAR(824.73e3, Side()->F_b_Rd_row[1] + Side()->F_b_Rd_row[2], 10.0);
    // Rows between the flanges (20 mm projection): no edge, no block tearing; the spacing
    // governs, alpha_b = min(130 / 66 - 1/4, 1) = 1: 4 * 2.5 * 360 * 20 * 15 / 1.25 = 864 kN.
    joint.geometry.no_block_tearing = 0;
    Side()->flange_offset_bottom = 20.0;
    ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_NEAR(864e3, Side()->F_b_Rd_row[1] + Side()->F_b_Rd_row[2], 864.0);
}

// Four bolts a row: across the load the bolts stand w_2 apart at the edges and the inner gauge
// b_p - 2 (e_2 + w_2) apart in the middle, and the closer of the two is p_2 (EN 1993-1-8
// Table 3.4). Shear rows 2 and 3 between the flanges (no edge, alpha_b = 1), e_2 = 40,
// d_0 = 22, 15 mm S235 plate: per bolt k_1 x 360 x 20 x 15 / 1.25 = k_1 x 86.4 kN, eight bolts.
//   b_p 250, w_2 60: inner gauge 250 - 200 = 50, p_2 = 50:
//     k_1 = min(2.8 x 40/22 - 1.7, 1.4 x 50/22 - 1.7, 2.5) = 1.4818, 8 x 128.03 = 1024.23 kN
//   b_p 300, w_2 50: inner gauge 120, p_2 = 50: the same 1024.23 kN
//   b_p 400, w_2 70: inner gauge 180, p_2 = 70: 1.4 x 70/22 - 1.7 = 2.75, k_1 = 2.5: 1728 kN
TEST_F(EndPlateSide, BearingOfFourBoltsARowTakesTheCloserSpacingAcross) {
    const struct {
        double b_p, w_2, F;
    } cases[] = {{250.0, 60.0, 1024.23e3}, {300.0, 50.0, 1024.23e3}, {400.0, 70.0, 1728.0e3}};
    joint.geometry.no_block_tearing = 1;
    Beam_Side_Data *sd = &joint.geometry.side[0];
    sd->bolts_per_row = 4;
    for (int i = 0; i < 3; ++i)
        Side()->row_bolts[i] = Side()->row_bolts_shear[i] = 4;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.b_p);
        sd->end_plate.b = k.b_p;
        sd->w_2 = k.w_2;
        Side()->status_flags = 0;
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_NEAR(k.F, Side()->F_b_Rd_row[1] + Side()->F_b_Rd_row[2], 20.0);
    }
}

// A load case that drops the rows below the centre of compression from its lever arms sets
// their pitches to 0 in the side result; the bolts stay where the plate has them, and so do
// the end distance and the spacing they bear against. Row 3 dropped in every case, shear rows
// 2 and 3 of the 15 mm S235 plate (f_u 360, f_y 235), HV M20 (d_0 = 22), e_2 = 40, p_2 = 120:
// k_1 = min(2.8 x 40 / 22 - 1.7, 2.5) = 2.5, per bolt 2.5 alpha_b x 360 x 20 x 15 / 1.25.
//  - lower edge: row 3 in an 80 mm projection, 340 - 70 - 80 - 130 = 60 mm above the plate
//    edge: alpha_b = min(60 / 66, 130 / 66 - 1/4, 1) = 0.9091, 392.73 kN; row 2 behind it
//    alpha_b = min(130 / 66 - 1/4, 1) = 1, 432 kN: 824.73 kN (taken without the edge, row 3
//    would bear 432 kN as well: 864 kN);
//  - block tearing toward that edge, whole group eccentric (3.10.2 (3)):
//    l_nv = 60 + 130 - 1.5 x 22 = 157 mm, 0.5 x 360 x 15 x (120 + 40 - 33) / 1.25
//    + 235 x 15 x 157 / sqrt(3) = 593.84 kN;
//  - mirrored model (rows counted from the other edge, pitches 130 and 80), no edge: the
//    spacing of rows 2 and 3 is 80 mm, alpha_b = 80 / 66 - 1/4 = 0.9621, four bolts
//    831.27 kN.
TEST_F(EndPlateSide, BearingOfDroppedRowsTakesThePlatesEdgeAndSpacing) {
    const struct {
        const char *what;
        double offset_bottom;
        int block_tearing, mirrored;
        double F;
    } cases[] = {{"lower edge", 80.0, 0, 0, 824.727e3},
                 {"block tearing", 80.0, 1, 0, 593.840e3},
                 {"mirrored spacing", 20.0, 0, 1, 831.273e3}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        Side()->flange_offset_bottom = k.offset_bottom;
        joint.geometry.no_block_tearing = !k.block_tearing;
        Side()->mirrored = k.mirrored;
        Side()->row_pitch[0] = k.mirrored ? 130.0 : 80.0;
        Side()->row_pitch[1] = 0.0; // row 3 dropped
        Side()->status_flags = 0;
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_NEAR(k.F, Side()->F_b_Rd_row[1] + Side()->F_b_Rd_row[2], 2.0);
    }
}

// Both plate edges near the rows, all three rows carrying shear and row 3 dropped from the
// lever arms: row 1 50 mm below the upper edge in a 100 mm projection, row 3
// 330 - 50 - 80 - 130 = 70 mm above the lower edge in an 80 mm one. p_1 = 80: alpha_d,i =
// 80 / 66 - 1/4 = 0.9621.
//  - V_b > 0, toward the lower edge: row 3 next to it alpha_b = min(70 / 66, 0.9621) =
//    0.9621, the rows behind it the same: 207.82 kN a bolt, 415.64 kN a row; block tearing
//    (eccentric) l_nv = 70 + 210 - 2.5 x 22 = 225 mm: 274.32 + 235 x 15 x 225 / sqrt(3) =
//    732.23 kN, below the rows' 1246.91 kN;
//  - V_b < 0, toward the upper edge: row 1 next to it alpha_b = 50 / 66 = 0.7576, 327.27 kN;
//    rows 2 and 3 415.64 kN each; block tearing l_nv = 50 + 210 - 55 = 205 mm: 691.53 kN,
//    below the rows' 1158.55 kN.
// The weaker direction holds the side: 691.53 kN.
TEST_F(EndPlateSide, BearingTowardTwoEdgesOfDroppedRowsKeepsTheWeakerDirection) {
    joint.geometry.side[0].end_plate.l = 330.0;
    Side()->n_shear_rows = 3;
    Side()->flange_offset_top = 100.0;
    Side()->edge_dist_top = 50.0;
    Side()->flange_offset_bottom = 80.0;
    Side()->row_pitch[1] = 0.0;
    std::string rows = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 0, 0));
    });
    EXPECT_TRUE(Contains(rows, "Lochleibungstragfähigkeiten (3 Reihen) ╬S(für V╬\\b╬r╬S > 0)╬r\n"
                               " ▓F╬\\b,Rd,1╬r = 415.64 kN\n"))
        << rows;
    EXPECT_TRUE(Contains(rows, "Lochleibungstragfähigkeiten (3 Reihen) ╬S(für V╬\\b╬r╬S < 0)╬r\n"
                               " ▓F╬\\b,Rd,1╬r = 327.27 kN\n"))
        << rows;
    std::string detailed = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 1, 0));
    });
    EXPECT_TRUE(Contains(detailed, "min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = 732.2 kN")) << detailed;
    EXPECT_TRUE(Contains(detailed, "min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = 691.5 kN")) << detailed;
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        sum += Side()->F_b_Rd_row[i];
    EXPECT_NEAR(691.53e3, sum, 5.0);
}

// A row whose centre lies on the plate's edge, or beyond it, has no plate to bear on toward
// it: never the full resistance of a row without an end distance, but a refusal that fails
// the component. Row 3 in the 80 mm projection of a plate 280 mm long lies 280 - 70 - 210 =
// 0 mm from the lower edge; one 50 mm shorter would put it 50 mm beyond. Row 2 behind it is
// computed still (432 kN).
TEST_F(EndPlateSide, BearingOfARowOnThePlatesEdgeIsRefused) {
    Side()->flange_offset_bottom = 80.0;
    for (double l : {280.0, 230.0}) {
        SCOPED_TRACE(l);
        joint.geometry.side[0].end_plate.l = l;
        Side()->status_flags = 0;
        std::string text = Capture([&](FILE *list) {
            EXPECT_NE(0, Calc_Basic_Components(12, &joint, 0, &result, list, 1, 0));
        });
        EXPECT_TRUE(Contains(text, "Randabstand e╬\\1╬r = 0.0 mm: Schraubenreihe am Blechrand, "
                                   "keine Lochleibungstragfähigkeit"))
            << text;
        EXPECT_EQ(0.0, Side()->F_b_Rd_row[2]);
        EXPECT_NEAR(432e3, Side()->F_b_Rd_row[1], 1.0);
        EXPECT_NE(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_EQ(0.0, Side()->F_b_Rd_row[2]);
    }
}

} // namespace

namespace {

TEST_F(WeldedColumnSide, TriangularRibAddsAtMostTwentyPercent) {
    Profile_Record *p = &Side()->member.profile;
    p->W_pl_y = 628.4e3;
    p->A = 5381.0;
    p->A_vz = 2568.0;
    p->I_y = 83.56e6;
    p->z_s = 150.0;
    Side()->member.joint_profile = *p;
    std::string plain = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(7, &joint, 0, &result, list, 2, 0));
    });
    double F = Side()->F_c_fb_Rd;
    ASSERT_GT(F, 0.0) << plain;
    // A rib of 15 x 150 x 150 mm with 5 mm welds carries far more than 20 % of F.
    Beam_Side_Data *sd = &joint.geometry.side[0];
    sd->rib_plate.t = 15.0;
    sd->rib_plate.b = sd->rib_plate.l = 150.0;
    sd->rib_plate.material = p->material;
    sd->a_R = 5.0;
    sd->c_R = 15.0;
    Side()->rib_flag = 1;
    std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(7, &joint, 0, &result, list, 1, 0));
    });
    EXPECT_NEAR(1.2 * F, Side()->F_c_fb_Rd, 1e-6 * F) << text;
    char line[120];
    snprintf(line, sizeof line, "úF╬\\c,f,Rd╬r = %.2lf kN\n", 0.2 * F / 1000.0);
    EXPECT_TRUE(Contains(text, "úF╬\\c,f,Rd╬r > 20%")) << text;
    EXPECT_TRUE(Contains(text, line)) << text;
}

} // namespace

namespace {

TEST_F(WeldedColumnSide, SlenderColumnWebPanelNeedsTheShearPanelCheck) {
    // d_c / t_w = 208 / 3 = 69.3 > 69 epsilon: the component does not verify the panel.
    joint.geometry.column.profile.t_w = 3.0;
    struct Case {
        int shear_field_check, status;
        const char *line;
    } cases[] = {
        {0, 1, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"},
        {1, 0, "Das Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) "},
    };
    for (const Case &k : cases) {
        joint.shear_field_check = k.shear_field_check;
        Side()->status_flags = 0;
        std::string text = Capture([&](FILE *list) {
            EXPECT_EQ(k.status, Calc_Basic_Components(1, &joint, 0, &result, list, 2, 0));
        });
        EXPECT_TRUE(Contains(text, k.line)) << text;
        EXPECT_EQ(0, Side()->status_flags & 0x1);
    }
}

TEST_F(WeldedColumnSide, UnequalBeamHeightsLeaveThePanelToItsOwnCheck) {
    joint.geometry.sides = JOINT_SIDE_BOTH;
    joint.geometry.side[0].member.joint_profile.h = 300.0;
    joint.geometry.side[1].member.joint_profile.h = 400.0; // differs by more than 0.1 h_c
    std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(1, &joint, 0, &result, list, 2, 0));
    });
    EXPECT_TRUE(Contains(text, "(Trägerhöhen unterschiedlich)")) << text;
    EXPECT_TRUE(Contains(text, "gesondert zu untersuchen")) << text;
    EXPECT_EQ(0, Side()->status_flags & 0x1);
}

} // namespace

namespace {

TEST_F(EndPlateSide, RowInTheLowerProjection) {
    // All three rows in tension, the third 40 mm above the lower plate edge in an 80 mm
    // projection below the compression flange.
    Side()->n_rows_tension = 3;
    Side()->flange_offset_bottom = 80.0;
    Side()->edge_dist_bottom = 40.0;
    joint.geometry.side[0].end_plate.l = 400.0;
    Side()->row_pitch[1] = 170.0;
    std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, list, 1, 0));
        EXPECT_EQ(0, Calc_Basic_Components(4, &joint, 0, &result, list, 1, 0));
        EXPECT_EQ(0, Calc_Basic_Components(8, &joint, 0, &result, list, 1, 0));
        EXPECT_EQ(0, Calc_Basic_Components(3, &joint, 0, &result, list, 1, 0));
    });
    EXPECT_TRUE(Contains(text, "Schraubenreihe im unteren Stirnblechüberstand:")) << text;
    EXPECT_GT(Side()->F_t_ep_Rd_row[2], 0.0);
    EXPECT_GT(Side()->F_t_fc_Rd_row[2], 0.0);
    // The beam web in tension skips that row: no web lies behind it.
    EXPECT_GT(Side()->F_t_wb_Rd_row[1], 0.0);
    EXPECT_EQ(0.0, Side()->F_t_wb_Rd_row[2]);
}

// The column web lies behind every row, also behind a row in an end-plate projection
// (EN 1993-1-8 6.2.7.2(6)): component 3 takes that row on component 4's effective length,
// while component 8 (beam web) skips it. On the unstiffened HE 300 B each row alone has
// l_eff = 2 pi m = 206.72 mm (m = 32.9 mm) and the web (6.15) omega_1 = 0.87747:
// 0.87747 x 206.72 x 11 x 235 = 468.88 kN.
TEST_F(EndPlateSide, ColumnWebInTensionBehindTheProjectionRows) {
    const struct {
        const char *where;
        double offset_top, edge_top, offset_bottom, edge_bottom;
        int n_tension, row;
    } cases[] = {
        {"upper projection", 80.0, 40.0, 20.0, 60.0, 2, 0},
        {"lower projection", 20.0, 70.0, 80.0, 40.0, 3, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        Side_Result *s = Side();
        s->n_rows_tension = c.n_tension;
        s->flange_offset_top = c.offset_top;
        s->edge_dist_top = c.edge_top;
        s->flange_offset_bottom = c.offset_bottom;
        s->edge_dist_bottom = c.edge_bottom;
        joint.geometry.side[0].end_plate.l = 400.0;
        s->row_pitch[1] = 170.0;
        std::string text = Capture([&](FILE *list) {
            for (int component : {5, 4, 8, 3})
                EXPECT_EQ(0, Calc_Basic_Components(component, &joint, 0, &result, list, 0, 0))
                    << component;
        });
        EXPECT_NEAR(206.72, s->b_eff_t_wc_row[c.row], 0.2);
        EXPECT_NEAR(468.88e3, s->F_t_wc_Rd_row[c.row], 468.9);
        EXPECT_EQ(0.0, s->F_t_wb_Rd_row[c.row]);
        EXPECT_TRUE(Contains(text, "F╬\\t,wc,Rd," + std::to_string(c.row + 1) + "╬r = 468.9 kN"))
            << text;
        EXPECT_FALSE(Contains(text, "keine Schraubenreihe zwischen den Trägerflanschen")) << text;
    }
}

// Rows whose records are equal have equal outcomes: without a list a row takes the outcome
// of the row computed just before it when its record is the same, with a list every row is
// computed and shown. Rows that change and change back, with the result memory off and on,
// give every row the same value on both roads, and the values of the EN formulas.
// Bearing, three shear rows, the middle one with one bolt: p_1 = 80, no end distance (no plate
// edge), alpha_b = 80 / 66 - 1/4 = 0.9621, k_1 = 2.5: 207.82 kN per bolt.
// Column web in tension behind rows of 150, 150, 180 and 150 mm, beta = 1:
// F = omega b_eff t_wc f_y / gamma_M0, omega = 1 / sqrt(1 + 1.3 (b_eff t_wc / A_vc)^2).
TEST_F(EndPlateSide, RowsOfOneRecordShareTheirOutcome) {
    const double widths[] = {150.0, 150.0, 180.0, 150.0};
    const double bearing[] = {415.64e3, 207.82e3, 415.64e3};
    auto prepare = [&](Side_Result *s) {
        s->n_shear_rows = 3;
        s->row_bolts_shear[1] = 1;
        s->n_rows_tension = 4;
        s->row_bolts[3] = 2;
        for (int i = 0; i < 4; ++i)
            s->b_eff_t_wc_row[i] = widths[i];
        s->status_flags |= 0x8; // the column flange gave the rows' widths
    };
    prepare(Side());
    const Load_Case_Result given = result;
    for (int memory : {0, 1}) {
        SCOPED_TRACE(memory);
        Set_Component_Result_Memory(memory);
        Load_Case_Result quiet = given;
        for (int pass = 0; pass < 2; ++pass) { // the second one from the memory, when on
            ASSERT_EQ(0, Calc_Basic_Components(3, &joint, 0, &quiet, nullptr, 2, 0));
            ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &quiet, nullptr, 2, 0));
        }
        for (int level : {0, 1, 2}) {
            SCOPED_TRACE(level);
            result = given;
            const std::string text = Capture([&](FILE *list) {
                ASSERT_EQ(0, Calc_Basic_Components(3, &joint, 0, &result, list, level, 0));
                ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, level, 0));
            });
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(quiet.side[0].F_t_wc_Rd_row[i], Side()->F_t_wc_Rd_row[i]) << i;
                const double x = widths[i] * 11.0 / 4743.0;
                const double F = widths[i] * 11.0 * 235.0 / std::sqrt(1.0 + 1.3 * x * x);
                EXPECT_NEAR(F, Side()->F_t_wc_Rd_row[i], F * 1e-9) << i;
            }
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(quiet.side[0].F_b_Rd_row[i], Side()->F_b_Rd_row[i]) << i;
                EXPECT_NEAR(bearing[i], Side()->F_b_Rd_row[i], 10.0) << i;
            }
        }
    }
    Reset_Component_Result_Memory();
}

} // namespace

namespace {

// Row 1 in a 100 mm projection, 50 mm from the plate edge, row 2 below the tension flange.
class ExtendedEndPlateSide : public EndPlateSide {
  protected:
    void SetUp() override {
        EndPlateSide::SetUp();
        Side()->flange_offset_top = 100.0;
        Side()->edge_dist_top = 50.0;
        joint.geometry.side[0].p[0] = Side()->row_pitch[0] = 50.0 + 10.7 + 50.0;
        joint.geometry.side[0].end_plate.l = 420.0;
        Side()->n_rows_tension = 2;
    }
};

TEST_F(ExtendedEndPlateSide, RibStiffensTheExtensionRow) {
    // Extension row (EN 1993-1-8 Table 6.6): m_x = 50 - 0.8 * 4 * sqrt(2) = 45.47 mm,
    // e_x = 50, e = 40, w = 120, b_p = 200 mm.
    // Plain: l_eff,nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p,
    //        0.5 w + 2 m_x + 0.625 e_x) = min(244.4, 162.2, 100, 182.2) = 100 mm.
    // A rib on the projection leaves the plate no free edge to fold about: the 0.5 b_p and
    // 0.5 w patterns drop, l_eff,nc = 162.2 mm; l_eff,cp = min(2 pi m_x, pi m_x + 2 e)
    // = 222.85 mm is larger either way.
    struct Case {
        int kind, variant, block_rib, side_rib;
        double l_eff;
    } cases[] = {
        {JOINT_KIND_BEAM_TO_COLUMN, 0, 0, 0, 100.0}, {JOINT_KIND_BEAM_TO_COLUMN, 0, 1, 1, 162.2},
        {JOINT_KIND_BEAM_TO_COLUMN, 0, 1, 0, 100.0}, // the side result's flag decides
        {JOINT_KIND_FRAME_CORNER, 1, 1, 0, 162.2},   // the rib of a mirrored corner side
        {JOINT_KIND_FRAME_CORNER, 1, 1, 1, 100.0},   {JOINT_KIND_CORNER_HEAD, 1, 1, 0, 162.2},
        {JOINT_KIND_FRAME_CORNER, 0, 1, 0, 100.0},   {JOINT_KIND_BEAM_SPLICE, 0, 1, 1, 100.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.kind << "/" << k.variant << "/" << k.block_rib << k.side_rib);
        joint.geometry.kind = k.kind;
        joint.geometry.corner_variant = k.variant;
        joint.geometry.side[0].rib = k.block_rib;
        Side()->rib_flag = k.side_rib;
        if (k.kind == JOINT_KIND_BEAM_SPLICE)
            joint.geometry.side[1].end_plate = joint.geometry.side[0].end_plate;
        ASSERT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_NEAR(k.l_eff, Side()->l_eff_ep_row[0], 0.1);
    }
}

TEST_F(ExtendedEndPlateSide, FlangeReinforcementPlateLengthensTheBoltGrip) {
    // The bolts clamp end plate, reinforcement plate and column flange; their elongation
    // length (EN 1993-1-8 Table 6.2) grows by the plate's thickness.
    Beam_Side_Data *sd = &joint.geometry.side[0];
    sd->fastener.hv = 0; // prying is checked for bolts without preload only
    std::string lengths[2];
    for (int packing : {0, 1}) {
        sd->packing = packing;
        sd->packing_plate.t = 6.0;
        lengths[packing] = Capture([&](FILE *list) {
            ASSERT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, list, 3, 0));
        });
    }
    // Grip t_ges = t_p + t_fc = 15 + 19 = 34 mm, with the plate 40 mm; L_b adds the washer
    // and half of head and nut (18.8 mm here): 52.8 and 58.8 mm.
    EXPECT_TRUE(Contains(lengths[0], "(t╬\\k╬r+t╬\\m╬r)/2 = 52.8 mm,  t╬\\ges╬r = 34.0 mm"))
        << lengths[0];
    EXPECT_TRUE(Contains(lengths[1], "(t╬\\k╬r+t╬\\m╬r)/2 = 58.8 mm,  t╬\\ges╬r = 40.0 mm"))
        << lengths[1];
}

} // namespace

namespace {

// Every component of the side in the listing order at the most detailed level: no value
// that could not be formed reaches the list.
TEST_F(EndPlateSide, FullListingHoldsNoNanOrInfinity) {
    Side()->N_d = 20e3;
    Side()->V_d = -71.2e3;
    Side()->rib_flag = 1;
    joint.geometry.side[0].rib_plate.t = 10.0;
    joint.geometry.side[0].rib_plate.l = 100.0;
    joint.geometry.side[0].rib_plate.material = Side()->member.profile.material;
    std::string text = Capture([&](FILE *list) {
        for (int n : {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15})
            Calc_Basic_Components(n, &joint, 0, &result, list, 2, 0);
    });
    EXPECT_TRUE(Contains(text, "Gk 15:")) << text;
    std::regex bad("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    EXPECT_FALSE(std::regex_search(text, bad)) << text;
}

} // namespace

namespace {

TEST_F(EndPlateSide, GroupModeOneComputesTheBeamWebGroups) {
    joint.geometry.automatic_groups = 1;
    joint.geometry.group_reference = 0;
    ASSERT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, nullptr, 2, 0));
    ASSERT_EQ(0, Calc_Basic_Components(8, &joint, 0, &result, nullptr, 2, 0));
    double alone[2] = {Side()->F_t_wb_Rd_row[0], Side()->F_t_wb_Rd_row[1]};
    joint.geometry.group_reference = 1;
    std::string text = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, list, 2, 0));
        ASSERT_EQ(0, Calc_Basic_Components(8, &joint, 0, &result, list, 2, 0));
    });
    // Component 5 groups rows 1 and 2 (first and last row held from 0); the web takes the
    // group's effective length: F = l_eff t_wb f_y (6.22).
    ASSERT_EQ(0, Side()->plate_group_first[0]);
    ASSERT_EQ(1, Side()->plate_group_last[0]);
    EXPECT_TRUE(Contains(text, "Gruppe von Schraubenreihen, Gruppe 1:")) << text;
    double F_group = Side()->F_t_wb_Rd_group[0];
    EXPECT_NEAR(Side()->l_eff_ep_group[0] * 7.1 * 235.0, F_group, 1e-6 * F_group);
    // The pair's web is stronger than the rows' governing sum here: no row is reduced.
    double S = std::fmin(alone[0], Side()->F_t_ep_Rd_row[0]) +
               std::fmin(alone[1], Side()->F_t_ep_Rd_row[1]);
    ASSERT_GE(F_group, S);
    EXPECT_DOUBLE_EQ(alone[0], Side()->F_t_wb_Rd_row[0]);
    EXPECT_DOUBLE_EQ(alone[1], Side()->F_t_wb_Rd_row[1]);
}

} // namespace

namespace {

// A two-sided joint's column web in compression counts the stiffeners only when two of their
// levels lie at this side's two flanges; d_st is then their distance. A single stiffener at
// the compression flange of one beam counts for a one-sided joint.
TEST_F(WeldedColumnSide, TwoSidedJointCountsStiffenersAtBothOwnFlanges) {
    Column_Data *col = &joint.geometry.column;
    ASSERT_EQ(0, Calc_Basic_Components(2, &joint, 0, &result, nullptr, 2, 0));
    const double unstiffened = Side()->F_c_wc_Rd;
    ASSERT_NEAR(496.6e3, unstiffened, 496.6); // see ColumnWebInTransverseCompression
    col->stiffeners = 1;
    col->stiffener.t = 10.0;
    col->stiffener.b = 140.0;
    col->stiffener.material = col->profile.material;
    joint.geometry.side[1] = joint.geometry.side[0];
    result.side[1] = result.side[0];
    const struct {
        int sides;
        double level, d_st; // mm below the top of the joint-plane section
        bool counted;
        const char *spacing;
    } cases[] = {
        // stiffener at the lower (compression) flange only, the next one 400 mm further down
        {JOINT_SIDE_RIGHT, 294.65, 400.0, true, "(Abstand der Steifen) a = 400.0 mm"},
        {JOINT_SIDE_BOTH, 294.65, 400.0, false, nullptr},
        // at both flange centre lines: 300 - 10.7 = 289.3 mm apart
        {JOINT_SIDE_BOTH, 5.35, 289.3, true, "(Abstand der Steifen) a = 289.3 mm"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.level);
        SCOPED_TRACE(k.sides);
        joint.geometry.sides = k.sides;
        col->stiffener_level = k.level;
        col->d_st = k.d_st;
        Side()->status_flags = 0;
        Side()->stiffeners_effective = 0;
        std::string text = Capture([&](FILE *list) {
            EXPECT_EQ(0, Calc_Basic_Components(2, &joint, 0, &result, list, 2, 0));
        });
        EXPECT_EQ(1, Side()->stiffeners_effective);
        EXPECT_EQ(k.counted, Contains(text, "(Tragfähigkeit mit Quersteifen)")) << text;
        if (k.spacing) {
            EXPECT_TRUE(Contains(text, k.spacing)) << text;
        }
        // Stiffener 2 x 140 x 10 with the web: A_st = 291 x 10 = 2910 mm2, i = 291 / sqrt 12 =
        // 84.0 mm, L_cr = 262 mm: chi = 1, F = 2910 x 235 / 1.1 = 621.7 kN.
        EXPECT_NEAR(k.counted ? 621.7e3 : unstiffened, Side()->F_c_wc_Rd, 100.0);
    }
}

TEST_F(WeldedColumnSide, StiffenersAtBothFlangesEndThePanelOnlyAtFullDepth) {
    Column_Data *col = &joint.geometry.column;
    col->stiffeners = 1;
    col->stiffener.t = 10.0;
    col->stiffener_level = 10.7 / 2.0; // at the upper flange's centre line
    col->d_st = 300.0 - 10.7;          // and at the lower one
    for (int full : {1, 0}) {
        col->full_depth_stiffener = full;
        Side()->stiffeners_effective = 0;
        std::string text = Capture(
            [&](FILE *list) { Prepare_Shared_Side_Quantities(1, &joint, 0, &result, list, 2); });
        EXPECT_EQ(full, Side()->stiffeners_effective);
        EXPECT_EQ(!full, Contains(text, "zwischenliegende Quersteifen")) << text;
    }
    // Component 2 needs only the compression flange, 4 only the tension flange.
    col->d_st = 150.0; // second level mid-web: only the upper flange has a stiffener
    for (int n : {2, 4}) {
        Side()->stiffeners_effective = 0;
        Prepare_Shared_Side_Quantities(n, &joint, 0, &result, nullptr, 2);
        EXPECT_EQ(n == 4 ? 1 : 0, Side()->stiffeners_effective) << n;
    }
    // Beyond three stiffener thicknesses from the flange nothing counts.
    col->stiffener_level = 10.7 / 2.0 + 31.0;
    Side()->stiffeners_effective = 0;
    Prepare_Shared_Side_Quantities(4, &joint, 0, &result, nullptr, 2);
    EXPECT_EQ(0, Side()->stiffeners_effective);
}

} // namespace

namespace {

TEST(ComponentThermalLayer, RowForceOfAnUncomputableUtilisation) {
    EXPECT_DOUBLE_EQ(75e3, _Layer_Row_Force(150e3, 0.5));
    EXPECT_DOUBLE_EQ(0.0, _Layer_Row_Force(150e3, 0.0));
    // -1 (not computable) must not give a compressive bolt force: full resistance.
    EXPECT_DOUBLE_EQ(150e3, _Layer_Row_Force(150e3, -1.0));
}

// The haunch of an inclined beam is computed in the beam's plane (alpha_v - alpha_b, the
// haunch length L_v / cos alpha_b - h_b tan alpha_b) and its resistance turned back by
// cos alpha_v / cos(alpha_v - alpha_b); a horizontal beam needs neither step.
TEST_F(WeldedColumnSide, HaunchOfAnInclinedBeamIsTransformedIntoItsPlane) {
    Beam_Member_Data *m = &Side()->member;
    Profile_Record *p = &m->profile;
    p->W_pl_y = 628.4e3;
    p->A = 5381.0;
    p->A_vz = 2568.0;
    p->I_y = 83.56e6;
    p->z_s = 150.0;
    m->joint_profile = *p;
    m->haunched = 1;
    m->t_w_v = 7.1;
    m->b_f_v = 150.0;
    m->t_f_v = 10.7;
    m->a_v = 5.0;
    // Horizontal beam, haunch 600 mm at 15 degrees.
    m->inclined = 0;
    m->alpha_b = 0.0;
    m->alpha_v = 15.0;
    m->L_v = 600.0;
    std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(20, &joint, 0, &result, list, 2, 0));
    });
    // By hand (EN 1993-1-8 6.2.6.7): h_v = 600 tan 15 = 160.77 mm. At the column the haunched
    // section as an I of depth 460.77 (flanges 150 x 10.7, web 7.1): W_pl = 1065.0 cm3,
    // F_c,f,Rd = 250.27 kNm / 450.07 mm = 556.1 kN, times cos 15 = 537.1 kN. At the haunch's
    // end the beam web under s_s = 10.7 / sin 15 = 41.34 mm: b_eff = 169.84 mm, omega 0.8816,
    // rho 0.863, F_c,w,Rd = 195.9 kN, times cot 15 = 731.2 kN; the smaller governs.
    const double F_plane = Side()->F_c_v_Rd;
    EXPECT_NEAR(537.1e3, F_plane, 537.1) << text;
    EXPECT_TRUE(Contains(text, "cot ║╬\\v╬r = 731.17 kN")) << text;
    EXPECT_FALSE(Contains(text, "Transformation in die Betrachtungsebene")) << text;
    EXPECT_FALSE(Contains(text, "Rücktransformation")) << text;
    // Beam at 10 degrees, haunch at 25 degrees: in the beam's plane the same haunch of
    // 15 degrees and L_v,Gk20 = 642.98 / cos 10 - 300 tan 10 = 600.0 mm.
    m->inclined = 1;
    m->alpha_b = 10.0;
    m->alpha_v = 25.0;
    m->L_v = 642.98;
    Side()->status_flags = 0;
    text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(20, &joint, 0, &result, list, 2, 0));
    });
    EXPECT_TRUE(Contains(text, " = 600.0 mm,  ║╬\\v,Gk20╬r = 15.00°")) << text;
    // cos 25 / cos 15 = 0.90631 / 0.96593 = 0.93828
    EXPECT_NEAR(0.93828 * F_plane, Side()->F_c_v_Rd, 1e-4 * F_plane);
    EXPECT_TRUE(Contains(text, "Rücktransformation (wg. Trägerneigung)")) << text;
}

TEST_F(WeldedColumnSide, HaunchOfAVerticalBeamIsRefused) {
    Beam_Member_Data *m = &Side()->member;
    m->haunched = 1;
    m->inclined = 1;
    m->alpha_b = 90.0;
    m->alpha_v = 100.0;
    m->L_v = 500.0;
    EXPECT_EQ(1, Calc_Basic_Components(20, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_EQ(0.0, Side()->F_c_v_Rd);
    EXPECT_TRUE(std::isfinite(Side()->F_c_v_Rd_2));
    EXPECT_EQ(0, Side()->status_flags & 0x80000);
}

} // namespace

namespace {

// The column web plate's welds are checked when they are thinner than the plate.
// HE 300 B web with one plate 200 x 11 mm (S235, f_u 360, beta_w 0.8, gamma_M2 1.25):
// A_v = 4743 + 200 * 11 = 6943 mm2, V_wp,Rd = 0.9 * 235 * 6943 / sqrt 3 = 847.8 kN, the
// plate's share V' = 847.8 * 2200 / 6943 = 268.6 kN. A 3 mm weld along b_s = 200 mm carries
// F_w,Rd = 360 / (sqrt 3 * 0.8 * 1.25) * 3 * 200 = 124.7 kN < V', so V_wp,Rd = 847.8 - 268.6
// + 124.7 = 703.9 kN; a weld as thick as the plate, or none, is not checked.
TEST_F(WeldedColumnSide, WebPlateWeldThinnerThanThePlateLimitsThePanel) {
    Column_Data *col = &joint.geometry.column;
    col->web_plates = 1;
    col->web_plate.t = 11.0;
    col->web_plate.b = 200.0;
    col->web_plate.l = 400.0;
    col->web_plate.material = col->profile.material;
    struct {
        double a_s, V_wp_Rd; // mm, N
    } cases[] = {{3.0, 703873.0}, {11.0, 847807.0}, {0.0, 847807.0}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.a_s);
        col->a_s = k.a_s;
        Side()->status_flags = 0;
        std::string text = Capture([&](FILE *list) {
            EXPECT_EQ(0, Calc_Basic_Components(1, &joint, 0, &result, list, 2, 0));
        });
        EXPECT_NEAR(k.V_wp_Rd, Side()->V_wp_Rd, 1.0) << text;
        EXPECT_EQ(k.a_s == 3.0, Contains(text, "Tragfähigkeit der Schweißnähte am Stegblech"))
            << text;
    }
}

// s_c of a welded column: the leg sqrt 2 * 5 = 7.07 mm of its fillet weld widens the web's
// compression width, a butt weld adds nothing: b_eff,c,wc = 10.7 + 2 sqrt 2 * 5 + 5 (19 + s_c)
// = 155.20 mm with the fillet weld, 119.84 mm butt-welded.
TEST_F(WeldedColumnSide, ButtWeldedColumnHasNoWeldLegInTheCompressionWidth) {
    Profile_Record *col = &joint.geometry.column.profile;
    col->rolled = 0;
    col->a_o = col->a_u = 5.0;
    for (int butt : {0, 1}) {
        SCOPED_TRACE(butt);
        col->butt_o = col->butt_u = butt;
        Side()->status_flags = 0;
        ASSERT_EQ(0, Calc_Basic_Components(2, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_NEAR(butt ? 119.84 : 155.20, Side()->b_eff_c_wc, 0.01);
    }
}

} // namespace

namespace {

// Flange cleats on the IPE 300 (flanges 150 x 10.7 mm) and the HE 300 B column (flange 19 mm),
// all S235 (f_u 360), HV M20 10.9 (d_0 = 22), two bolts per row: one row in the leg at the
// column flange (e_1 = 40 mm from its free edge), two rows at the beam flange (e_t from the
// free edge of the leg on the beam flange, p_t), the beam's end g_a = 8 mm from the column.
// Angle 150 x 120: the leg on the beam flange (h) 150, the leg on the column 120. Cleat length
// 160 mm, e_2 = 40 mm: p_2 = 80 mm, k_1 = min(2.8 x 40/22 - 1.7, 1.4 x 80/22 - 1.7, 2.5) = 2.5.
// Bearing per bolt after EN 1993-1-8 Table 3.4: k_1 alpha_b f_u d t / 1.25 = k_1 alpha_b 5760 t.
class FlangeCleatSide : public ComponentMethod {
  protected:
    void SetUp() override {
        ComponentMethod::SetUp();
        Beam_Side_Data *sd = &joint.geometry.side[0];
        sd->connection_type = CONNECTION_FLANGE_CLEATS;
        sd->bolt_rows = 1;
        sd->cleat_rows = 2;
        sd->b_a = 160.0;
        sd->g_a = 8.0;
        sd->e_2 = 40.0;
        sd->e_o = 40.0;
        sd->e_t = 40.0;
        sd->p_t = 60.0;
        Set_Default_Fastener(&sd->fastener);
        Leg(12.0);
        Side()->n_shear_rows = 1;
        Side()->n_rows_tension = 1;
        for (int i = 0; i < 3; ++i)
            Side()->row_bolts[i] = Side()->row_bolts_shear[i] = 2;
    }
    // An angle 150 x 120 x t, its 150 leg (the first: h, t_w) on the beam flange, the second
    // (b, t_f) on the column; t_column for a second leg of its own thickness.
    void Leg(double t, double h = 150.0, double t_column = 0.0) {
        Profile_Record *a = &joint.geometry.side[0].cleat_angle;
        Set_Profile(a, h, 120.0, t, t_column > 0.0 ? t_column : t, 13.0);
        a->type = 3;
    }
    void Beam_Flanges(double t, double b = 150.0) {
        Profile_Record *p = &Side()->member.joint_profile;
        p->t_fo = p->t_fu = t;
        p->b_fo = p->b_fu = b;
    }
};

// Row 1 in the leg at the column flange, rows 2 and 3 in the leg at the beam flange and in the
// beam flange, each plate with its own thickness and distances; the weaker holds the row.
// Beam flange: e_1 = h - e_t - p_t - g_a from the beam's end to the row next to it, e_2 =
// (b_f - p_2) / 2 from its edge.
TEST_F(FlangeCleatSide, BeamFlangeRowsBearWithTheirOwnPlateAndDistances) {
    struct Case {
        const char *name;
        double t_leg, h, t_bf, b_f, t_fc, e_o, e_t, p_t;
        double column_row, beam_row; // kN per row (two bolts)
    } cases[] = {
        // Column row: leg 12 (12 < 19), alpha_b = 40/66: 2 x 2.5 x 0.6061 x 5760 x 12 = 2 x
        // 104.727 kN. Beam rows: leg alpha_b = min(40/66, 60/66 - 1/4) = 0.6061, 2 x 104.727
        // kN; flange e_1 = 150 - 40 - 60 - 8 = 42, e_2 = 35 (k_1 = min(2.75, 2.5)), alpha_b =
        // min(42/66, 0.6591) = 0.6364: 2 x 2.5 x 0.6364 x 5760 x 10.7 = 2 x 98.051 kN, the thin
        // beam flange governs.
        {"thin beam flange", 12.0, 150.0, 10.7, 150.0, 19.0, 40.0, 40.0, 60.0, 209.455, 196.102},
        // The spacing governs leg and flange: alpha_b = min(50/66, 42/66, 50/66 - 1/4) =
        // 0.5076, 2 x 2.5 x 0.5076 x 5760 x 10.7 = 156.415 kN (the leg: 2 x 87.709 kN).
        {"spacing at the beam flange", 12.0, 150.0, 10.7, 150.0, 19.0, 40.0, 50.0, 50.0, 209.455,
         156.415},
        // Column flange 8 (8 < 10) with alpha_b = 35/66: 2 x 61.091 kN. The rows bear on the
        // 10 mm leg with alpha_b = 35/66: 2 x 76.364 kN; the flange (e_1 = 150 - 35 - 70 - 8 =
        // 37, alpha_b = 0.5606) holds 2 x 86.380 kN.
        {"column side", 10.0, 150.0, 10.7, 150.0, 8.0, 35.0, 35.0, 70.0, 122.182, 152.727},
        // The beam's end 12 mm from the row next to it (leg 120: e_1 = 120 - 30 - 70 - 8):
        // alpha_b = 12/66 = 0.1818, 2 x 2.5 x 0.1818 x 5760 x 10.7 = 56.029 kN (140.07 kN with
        // the leg's e_t = 30 before).
        {"beam end near the rows", 12.0, 120.0, 10.7, 150.0, 19.0, 40.0, 30.0, 70.0, 209.455,
         56.029},
        // A beam flange 134 wide: e_2 = (134 - 80) / 2 = 27, k_1 = 2.8 x 27/22 - 1.7 = 1.7364,
        // alpha_b = 0.6364 as in the first case: 2 x 1.7364 x 0.6364 x 5760 x 10.7 = 136.202
        // kN.
        {"narrow beam flange", 12.0, 150.0, 10.7, 134.0, 19.0, 40.0, 40.0, 60.0, 209.455, 136.202},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Leg(k.t_leg, k.h);
        Beam_Flanges(k.t_bf, k.b_f);
        joint.geometry.column.profile.t_fo = joint.geometry.column.profile.t_fu = k.t_fc;
        Beam_Side_Data *sd = &joint.geometry.side[0];
        sd->e_o = k.e_o;
        sd->e_t = k.e_t;
        sd->p_t = k.p_t;
        Side()->status_flags = 0;
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_NEAR(k.column_row * 1e3, Side()->F_b_Rd_column_row, 1.0);
        EXPECT_NEAR(k.column_row * 1e3, Side()->F_b_Rd_row[0], 1.0);
        EXPECT_NEAR(k.beam_row * 1e3, Side()->F_b_Rd_row[1], 1.0);
        EXPECT_NEAR(k.beam_row * 1e3, Side()->F_b_Rd_row[2], 1.0);
        EXPECT_EQ(0.0, Side()->F_b_Rd_row[3]);
        // The rows at the beam flange carry one flange force together.
        EXPECT_NEAR(2.0 * k.beam_row * 1e3, Side()->F_b_Rd_beam_rows, 2.0);
    }
}

// The cleat bends in its leg on the column flange: m, the edge distance and the leg's lever are
// that leg's (EN 1993-1-8 Figure 6.15), whatever the rows at the beam flange and the length of
// the leg on the beam flange. Leg on the column 120 x 12 (b, t_f), leg on the beam flange
// t = 12, r_a = 13, g_a = 8 > 0.4 x 12: m = 120 - 12 + 12/2 - e_1 = 114 - e_1.
// T-stub: l_eff = 0.5 b_a = 80, M_pl,1,Rd = 0.25 x 80 x 12² x 235 / 1.0 = 676.8 kNmm; standard
// method, mode 1: F = 4 M_pl,1,Rd / m (mode 2 with n = e_1 and 2 x 0.9 x 1000 x 245 / 1.25 =
// 352.8 kN of bolts stays far above: e_1 = 40, (1353.6 + 40 x 352.8) / 114 = 135.7 kN).
// Leg in bending at its root: a = 120 - 12 - e_1 - 13 = 95 - e_1, W_pl = 80 x 12² / 4 =
// 2880 mm³, F = 2 x 2880 x 235 / a = 1353.6 kNmm / a, which governs.
TEST_F(FlangeCleatSide, CleatBendsWithTheDistancesOfItsLegOnTheColumn) {
    joint.geometry.tstub_alternative = 0;
    struct Case {
        const char *name;
        double h, e_o, e_t;
        double F_tstub, F_leg; // kN
    } cases[] = {
        // m = 74: 4 x 676.8 / 74 = 36.584 kN; a = 55: 1353.6 / 55 = 24.611 kN (with e_t: m =
        // 54, 50.13 kN; a = 35, 38.67 kN).
        {"e_t beyond e_1", 120.0, 40.0, 60.0, 36.584, 24.611},
        // The leg on the beam flange is 90 long: all the same (with its length: m = 44,
        // 61.53 kN; a = 25, 54.14 kN).
        {"shorter leg on the beam flange", 90.0, 40.0, 40.0, 36.584, 24.611},
        // m = 64: 4 x 676.8 / 64 = 42.300 kN; a = 45: 1353.6 / 45 = 30.080 kN.
        {"e_1 = 50", 120.0, 50.0, 30.0, 42.300, 30.080},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Beam_Side_Data *sd = &joint.geometry.side[0];
        Leg(12.0, k.h);
        sd->e_o = k.e_o;
        sd->e_t = k.e_t;
        for (int leg_check : {0, 1}) {
            joint.geometry.angle_leg_bending = leg_check;
            Side()->status_flags = 0;
            ASSERT_EQ(0, Calc_Basic_Components(6, &joint, 0, &result, nullptr, 2, 0));
            EXPECT_NEAR((leg_check ? k.F_leg : k.F_tstub) * 1e3, Side()->F_t_cleat_Rd, 1.0)
                << leg_check;
            EXPECT_TRUE(Side()->status_flags & 0x20);
        }
    }
}

// An angle whose legs differ in thickness: 8 mm on the beam flange, 12 mm on the column.
TEST_F(FlangeCleatSide, EachLegWithItsOwnThickness) {
    Leg(8.0, 150.0, 12.0);
    Beam_Flanges(10.7);
    joint.geometry.tstub_alternative = 0;
    // Bearing (k_1 = 2.5, alpha_b = 40/66 = 0.6061 in both legs): the row at the column on the
    // 12 mm leg, 2 x 2.5 x 0.6061 x 5760 x 12 = 209.455 kN; the rows at the beam flange on the
    // 8 mm leg, 2 x 2.5 x 0.6061 x 5760 x 8 = 139.636 kN, below the flange's 196.10 kN.
    ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
    EXPECT_NEAR(209.455e3, Side()->F_b_Rd_row[0], 1.0);
    EXPECT_NEAR(139.636e3, Side()->F_b_Rd_row[1], 1.0);
    EXPECT_NEAR(139.636e3, Side()->F_b_Rd_row[2], 1.0);
    // The cleat bends in its 12 mm leg on the column (120 long): m = 120 - 8 + 12/2 - 40 = 78,
    // 4 x 676.8 / 78 = 34.708 kN; the leg at its root, a = 120 - 8 - 40 - 13 = 59:
    // 1353.6 / 59 = 22.942 kN.
    for (int leg_check : {0, 1}) {
        joint.geometry.angle_leg_bending = leg_check;
        ASSERT_EQ(0, Calc_Basic_Components(6, &joint, 0, &result, nullptr, 2, 0));
        EXPECT_NEAR(leg_check ? 22.942e3 : 34.708e3, Side()->F_t_cleat_Rd, 1.0) << leg_check;
    }
}

TEST_F(FlangeCleatSide, BothLegsAreListed) {
    Beam_Flanges(10.7);
    std::string rows = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 1, 0));
    });
    EXPECT_TRUE(Contains(rows, "Reihe 1\n Schenkel am Stützenflansch\n")) << rows;
    EXPECT_TRUE(Contains(rows, "Reihe 2\n Schenkel am Trägerflansch\n")) << rows;
    EXPECT_TRUE(Contains(rows, "Reihe 3\n Schenkel am Trägerflansch\n")) << rows;
    // Each row at the beam flange: the leg, then the beam flange with its own distances.
    EXPECT_TRUE(Contains(rows, "▓F╬\\b,Rd╬r = 209.45 kN\n Trägerflansch\n")) << rows;
    EXPECT_TRUE(Contains(rows, "▓F╬\\b,Rd╬r = 196.10 kN\n Reihe 3\n")) << rows;
    EXPECT_TRUE(Contains(rows, "Lochleibungstragfähigkeit einer Schraubenreihe am Trägerflansch:  "
                               "F╬\\b,Rd╬r = 196.1 kN\n"))
        << rows;
    std::string short_list = Capture([&](FILE *list) {
        ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, list, 0, 0));
    });
    EXPECT_TRUE(Contains(short_list, "Lochleibungstragfähigkeiten (3 Reihen)\n"
                                     " ▓F╬\\b,Rd,1╬r = 209.45 kN\n"
                                     " ▓F╬\\b,Rd,2╬r = 196.10 kN\n"
                                     " ▓F╬\\b,Rd,3╬r = 196.10 kN\n"))
        << short_list;
}

// The bolts in shear and bearing per row: the thin beam flange limits the rows at the beam
// flange, the cleat's leg the row at the column flange.
TEST_F(FlangeCleatSide, ThinBeamFlangeGovernsTheRowsAtTheBeamFlange) {
    Beam_Flanges(10.7);
    ASSERT_EQ(0, Calc_Basic_Components(11, &joint, 0, &result, nullptr, 2, 0));
    ASSERT_EQ(0, Calc_Basic_Components(12, &joint, 0, &result, nullptr, 2, 0));
    // Two bolts in single shear, shank in the plane: 2 x 0.6 x 1000 x 314.16 / 1.25.
    EXPECT_NEAR(301.59e3, Side()->F_v_Rd_bolts, 301.6);
    Row_Assembly_Options o;
    Init_Row_Assembly_Options(&o);
    o.connection_type = CONNECTION_FLANGE_CLEATS;
    o.bolts_per_row = o.shear_bolts_per_row = 2;
    o.shear_check = 1;
    ASSERT_EQ(0, Calc_Bolt_Shear_Resistances(&o, &joint, 0, Side(), nullptr));
    EXPECT_NEAR(209.455e3, Side()->F_vr_Rd[0], 1.0);
    EXPECT_NEAR(196.102e3, Side()->F_vr_Rd[1], 1.0);
    EXPECT_NEAR(196.102e3, Side()->F_vr_Rd[2], 1.0);
    EXPECT_NEAR(209.455e3, Side()->V_j_Rd, 1.0);
    EXPECT_NEAR(392.204e3, Side()->V_j_b_Rd, 2.0);
}

} // namespace

namespace {

// What the registered sketch drawer was asked for.
struct Sketch_Call {
    int gk;
    const void *record;
    int welded_splice_side;
    bool list;
};
std::vector<Sketch_Call> sketch_calls;

void Fake_Drawer(int gk, const void *record, int welded_splice_side, FILE *list) {
    sketch_calls.push_back({gk, record, welded_splice_side, list != nullptr});
}

// The driver hands each component's filled record to the registered drawer, once per
// component and only with a list and sketches asked for; the welded-splice flag only for the
// weld of a welded splice side.
class SketchDrawer : public EndPlateSide {
  protected:
    void SetUp() override {
        EndPlateSide::SetUp();
        sketch_calls.clear();
        Set_Component_Sketch_Drawer(Fake_Drawer);
    }
    void TearDown() override { Set_Component_Sketch_Drawer(Draw_Component_Sketch); }
    // The drawer's calls while computing n with (list, sketch).
    std::vector<Sketch_Call> Calls(int n, bool with_list, int sketch) {
        sketch_calls.clear();
        Capture([&](FILE *list) {
            Calc_Basic_Components(n, &joint, 0, &result, with_list ? list : nullptr, 2, sketch);
        });
        return sketch_calls;
    }
};

TEST_F(SketchDrawer, OneCallPerComponentWithListAndSketches) {
    for (int n : {5, 4, 3, 8, 10, 11, 12}) {
        const std::vector<Sketch_Call> calls = Calls(n, true, 1);
        ASSERT_EQ(1u, calls.size()) << n;
        EXPECT_EQ(n, calls[0].gk);
        EXPECT_NE(nullptr, calls[0].record) << n;
        EXPECT_EQ(0, calls[0].welded_splice_side) << n;
        EXPECT_TRUE(calls[0].list) << n;
        EXPECT_TRUE(Calls(n, true, 0).empty()) << n;
        EXPECT_TRUE(Calls(n, false, 1).empty()) << n;
    }
}

TEST_F(SketchDrawer, WeldOfAWeldedSpliceSide) {
    joint.geometry.side[0].connection_type = CONNECTION_WELDED;
    Side()->welds[0].a = Side()->welds[2].a = 5.0;
    for (int kind : {JOINT_KIND_BEAM_TO_COLUMN, JOINT_KIND_BEAM_SPLICE}) {
        joint.geometry.kind = kind;
        const std::vector<Sketch_Call> calls = Calls(19, true, 1);
        ASSERT_EQ(1u, calls.size()) << kind;
        EXPECT_EQ(19, calls[0].gk);
        EXPECT_EQ(kind == JOINT_KIND_BEAM_SPLICE ? 1 : 0, calls[0].welded_splice_side);
    }
}

// Without a drawer the driver draws nothing and computes the same.
TEST_F(SketchDrawer, WithoutDrawerNoSketch) {
    Set_Component_Sketch_Drawer(nullptr);
    const std::string text = Capture([&](FILE *list) {
        EXPECT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, list, 2, 1));
    });
    EXPECT_TRUE(sketch_calls.empty());
    EXPECT_EQ(0x10, Side()->status_flags & 0x10) << text;
}

} // namespace

namespace {

// The end plate's set-up as component 5 received it (read in the sketch drawer's call).
struct End_Plate_Seen {
    int calls = 0, stiffener = 0;
    double h_b = 0, l_p = 0, t_st = 0, p_st = 0;
} end_plate_seen;

void End_Plate_Drawer(int gk, const void *record, int, FILE *) {
    if (gk != 5)
        return;
    const End_Plate_Bending_Record *r = static_cast<const End_Plate_Bending_Record *>(record);
    end_plate_seen.calls++;
    end_plate_seen.stiffener = r->intermediate_stiffener;
    end_plate_seen.h_b = r->h_b;
    end_plate_seen.l_p = r->end_plate.l;
    end_plate_seen.t_st = r->t_st;
    end_plate_seen.p_st = r->p_st;
}

// A haunched rolled beam: the beam's flange at the haunch end stiffens the end plate. Joint
// plane 600 mm deep with flanges 12 (haunch side, t_f,o) and 10.7 (t_f,u), plate 650 long; the
// beam's own profile 300 deep with t_f,u 10.7.
//   As drawn, haunch at the lower flange: h_v = L_v (tan a_v - tan a_b) = 500 tan 10° = 88.16,
//     p_st = h_b - h_v - (t_f,u + t_f,o)/2 = 600 - 88.16 - 11.35 = 500.49, t_st = t_f,u.
//   Mirrored (the turned beam at a_b = -10°): h_v := (h - t_f)/cos a_b = 289.3 / 0.98481
//     = 293.76; h_b and the plate grow by (t_f,o - t_f,u)/2 = 0.65 to 600.65 and 650.65;
//     p_st = 600.65 - 293.76 - 11.35 = 295.54.
//   Mirrored with the haunch at the upper flange: p_st = (t_st - t_f,o)/2 + h_v = (12 - 12)/2
//     + 293.76 = 293.76, t_st = t_f,o of the beam profile (12).
TEST_F(EndPlateSide, HaunchEndStiffensTheEndPlateAlsoMirrored) {
    struct Row {
        int mirrored, haunch_at_upper_flange;
        double alpha_b, alpha_v, h_b, l_p, t_st, p_st;
    } rows[] = {
        {0, 0, 0.0, 10.0, 600.0, 650.0, 10.7, 500.49},
        {1, 0, -10.0, 0.0, 600.65, 650.65, 10.7, 295.54},
        {1, 1, -10.0, 0.0, 600.65, 650.65, 12.0, 293.76},
    };
    joint.geometry.side[0].end_plate.l = 650.0;
    Beam_Member_Data *m = &Side()->member;
    m->haunched = 1;
    m->L_v = 500.0;
    m->profile.t_fo = 12.0;
    m->joint_profile.h = 600.0;
    m->joint_profile.t_fo = 12.0;
    m->joint_profile.t_fu = 10.7;
    Set_Component_Sketch_Drawer(End_Plate_Drawer);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.mirrored * 10 + row.haunch_at_upper_flange);
        Side()->mirrored = row.mirrored;
        m->double_sided_haunch = row.haunch_at_upper_flange;
        m->alpha_b = row.alpha_b;
        m->alpha_v = row.alpha_v;
        end_plate_seen = End_Plate_Seen{};
        const std::string text = Capture([&](FILE *list) {
            EXPECT_EQ(0, Calc_Basic_Components(5, &joint, 0, &result, list, 2, 1));
        });
        ASSERT_EQ(1, end_plate_seen.calls) << text;
        EXPECT_EQ(1, end_plate_seen.stiffener);
        EXPECT_NEAR(row.h_b, end_plate_seen.h_b, 0.005);
        EXPECT_NEAR(row.l_p, end_plate_seen.l_p, 0.005);
        EXPECT_NEAR(row.t_st, end_plate_seen.t_st, 1e-9);
        EXPECT_NEAR(row.p_st, end_plate_seen.p_st, 0.005);
    }
    Set_Component_Sketch_Drawer(Draw_Component_Sketch);
}

} // namespace
