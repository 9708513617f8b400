#include "jointcheck/side_preparation.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/jointcheck/force_fixture.h"

namespace {

using force_fixture::Joint;

class SidePreparation : public ::testing::Test {
  protected:
    void SetUp() override { test_support::Reset_Process_State(); }
};

TEST_F(SidePreparation, OrientationFollowsTheMomentAtTheCut) {
    // End plate rows at 50, 140, 230 mm below the top of a 340 mm plate (40 mm projection at
    // the bottom): 150 mm above the bottom flange centre on average, 140 mm below the top,
    // so e = 150 - 140 = 10 mm: the bolts lie above the centroid and an axial force alone
    // loads the lower part more; the model is mirrored. Rows at 220 and 310 mm average 25 mm
    // above the flange centre: e = 150 - 300 + 10 + 25 = -115 mm, unmirrored.
    struct {
        const char *name;
        double N, M; // kN, kNm
        bool rows_low;
        int mirrored;
    } cases[] = {
        {"sagging", 0, 10, false, 0},
        {"hogging", 0, -10, false, 1},
        // -0.005 Nmm counts as no moment; without axial force the side stays as it is.
        {"tiny moment", 0, -0.005e-6, false, 0},
        // Axial force alone: the eccentricity of the bolt rows decides.
        {"axial, rows high", -100, -0.005e-6, false, 1},
        {"axial, rows low", -100, 0, true, 0},
        {"compression, rows low", 100, 0, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Joint j;
        if (c.rows_low)
            j.End_Plate(0, 2, 220.0, 90.0, 0.0, 40.0); // rows at 220 and 310 mm
        else
            j.End_Plate(0, 3, 50.0, 90.0, 0.0, 40.0);
        j.Set(0, N_b1, c.N);
        j.Set(0, M_b1, c.M);
        EXPECT_EQ(0, Prepare_Side_Load_Cases(j.get(), j.Work()));
        EXPECT_EQ(c.mirrored, j.Result(0, 0).mirrored);
    }
}

TEST_F(SidePreparation, AxialForceThroughTheBoltCentreStaysUnmirrored) {
    Joint j;
    // Two rows symmetric about the centroid: 100 and 200 mm below the top of a plate without
    // projections; their centre lies on the centroid (e = 0).
    j.End_Plate(0, 2, 100.0, 100.0, 0.0, 0.0);
    j.Set(0, N_b1, -100.0);
    Prepare_Side_Load_Cases(j.get(), j.Work());
    EXPECT_EQ(0, j.Result(0, 0).mirrored);
}

TEST_F(SidePreparation, MirroredEndPlateTakesItsRowsInReverseOrder) {
    Joint j;
    // Plate 300 + 20 + 60 mm; rows 40 and 110 mm below its top, the last row 70 mm further,
    // so e_u = 380 - 40 - 140 = 200 mm above the bottom edge.
    j.End_Plate(0, 3, 40.0, 70.0, 20.0, 60.0);
    j.Side(0).p[1] = 70.0;
    j.Side(0).p[0] = 70.0;
    j.Side(0).member.profile.t_fo = 24.0; // tell the flanges apart
    j.Side(0).member.joint_profile.t_fo = 24.0;
    j.Loads(LOAD_KIND_FACE_EC3, 2);
    j.Set(0, M_b1, 50.0);
    j.Set(1, M_b1, -50.0);
    Prepare_Side_Load_Cases(j.get(), j.Work());
    const Side_Result &up = j.Result(0, 0), &down = j.Result(1, 0);
    ASSERT_EQ(0, up.mirrored);
    ASSERT_EQ(1, down.mirrored);
    // Input order: h_1 = 300 + 20 - 40 - 20/2.
    EXPECT_DOUBLE_EQ(270.0, up.h_r[0]);
    EXPECT_DOUBLE_EQ(200.0, up.h_r[1]);
    EXPECT_DOUBLE_EQ(130.0, up.h_r[2]);
    // Reversed: measured from the centre of the former top flange, h_1 = 300 + 60 - 200 - 24/2.
    EXPECT_DOUBLE_EQ(148.0, down.h_r[0]);
    EXPECT_DOUBLE_EQ(78.0, down.h_r[1]);
    EXPECT_DOUBLE_EQ(8.0, down.h_r[2]);
    EXPECT_DOUBLE_EQ(60.0, down.flange_offset_top);
    EXPECT_DOUBLE_EQ(20.0, down.flange_offset_bottom);
    EXPECT_DOUBLE_EQ(200.0, down.edge_dist_top);
    EXPECT_DOUBLE_EQ(40.0, down.edge_dist_bottom);
    // The member copy is turned upside down.
    EXPECT_DOUBLE_EQ(20.0, down.member.profile.t_fo);
    EXPECT_DOUBLE_EQ(24.0, down.member.profile.t_fu);
    EXPECT_DOUBLE_EQ(24.0, up.member.profile.t_fo);
}

// The first row's distance from a column end above the joint (e_1') reaches the column
// flange's end-row patterns only while the rows in tension are the upper ones: a mirrored load
// case takes its rows from the bottom, where the column goes on, and a splice has no column.
TEST_F(SidePreparation, ColumnEndDistanceOnlyForTheUpperTensionRows) {
    const struct {
        int kind;
        double M;
        double offset;
    } cases[] = {{JOINT_KIND_FRAME_CORNER, 50.0, 40.0},
                 {JOINT_KIND_FRAME_CORNER, -50.0, 0.0},
                 {JOINT_KIND_BEAM_TO_COLUMN, 50.0, 40.0},
                 {JOINT_KIND_BEAM_SPLICE, 50.0, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.M);
        Joint j;
        j->geometry.kind = c.kind;
        j.End_Plate(0, 3, 40.0, 70.0, 20.0, 60.0);
        j.Side(0).e_1_column = 40.0;
        j.Set(0, M_b1, c.M);
        Prepare_Side_Load_Cases(j.get(), j.Work());
        ASSERT_EQ(c.M < 0 ? 1 : 0, j.Result(0, 0).mirrored);
        EXPECT_DOUBLE_EQ(c.offset, j.Result(0, 0).row_offset);
    }
}

TEST_F(SidePreparation, FlangeWeldsOfAMirroredSideChangePlaces) {
    Joint j;
    j.Side(0).top_weld.a = 7.0;
    j.Side(0).bottom_weld.a = 5.0;
    j.Side(0).web_weld.a = 4.0;
    j.Loads(LOAD_KIND_FACE_EC3, 2);
    j.Set(0, M_b1, 50.0);
    j.Set(1, M_b1, -50.0);
    Prepare_Side_Load_Cases(j.get(), j.Work());
    EXPECT_DOUBLE_EQ(7.0, j.Result(0, 0).welds[0].a);
    EXPECT_DOUBLE_EQ(5.0, j.Result(0, 0).welds[2].a);
    EXPECT_DOUBLE_EQ(5.0, j.Result(1, 0).welds[0].a);
    EXPECT_DOUBLE_EQ(7.0, j.Result(1, 0).welds[2].a);
    EXPECT_DOUBLE_EQ(4.0, j.Result(1, 0).welds[1].a);
}

// A mirrored side turns the beam over: the former bottom weld lies at the tension flange and
// takes the opening angle of a top weld, the former top weld that of a bottom weld. With
// alpha_b = 10 and alpha_v = 25 degrees: a top weld of an inclined beam opens 90 - 10 = 80,
// with a haunch on both sides 80 + (10 - 25) = 65; a bottom weld of an inclined beam 90 + 10 =
// 100, with a haunch 100 + (25 - 10) = 115; a level beam with a haunch 90 + 25 = 115. A weld
// without throat stays at the right angle.
TEST_F(SidePreparation, FlangeWeldAnglesOfAMirroredSide) {
    const struct {
        const char *name;
        int inclined, haunched, both_sides;
        double alpha_b, bottom_a;
        double tension, compression; // welds[0] and welds[2], degrees
    } cases[] = {
        {"inclined", 1, 0, 0, 10.0, 5.0, 80.0, 100.0},
        {"inclined, haunch", 1, 1, 0, 10.0, 5.0, 80.0, 115.0},
        {"inclined, haunch on both sides", 1, 1, 1, 10.0, 5.0, 65.0, 115.0},
        {"level, haunch", 0, 1, 0, 0.0, 5.0, 90.0, 115.0},
        {"inclined, no bottom weld", 1, 0, 0, 10.0, 0.0, 90.0, 100.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Joint j;
        Beam_Member_Data &m = j.Side(0).member;
        m.inclined = c.inclined;
        m.haunched = c.haunched;
        m.double_sided_haunch = c.both_sides;
        m.alpha_b = c.alpha_b;
        m.alpha_v = 25.0;
        j.Side(0).top_weld.a = 7.0;
        j.Side(0).bottom_weld.a = c.bottom_a;
        j.Set(0, M_b1, -50.0);
        Prepare_Side_Load_Cases(j.get(), j.Work());
        const Side_Result &r = j.Result(0, 0);
        ASSERT_EQ(1, r.mirrored);
        EXPECT_DOUBLE_EQ(c.tension, r.welds[0].theta);
        EXPECT_DOUBLE_EQ(c.compression, r.welds[2].theta);
        EXPECT_DOUBLE_EQ(7.0, r.welds[2].a);
    }
}

TEST_F(SidePreparation, AbsentSideKeepsAZeroBlock) {
    for (int sides : {JOINT_SIDE_RIGHT, JOINT_SIDE_LEFT}) {
        Joint j;
        j->geometry.sides = sides;
        j.End_Plate(0, 3, 50.0, 90.0, 0.0, 40.0);
        j.End_Plate(1, 3, 50.0, 90.0, 0.0, 40.0);
        j.Set(0, M_b1, 50.0);
        j.Set(0, M_b2, 50.0);
        Prepare_Side_Load_Cases(j.get(), j.Work());
        const int absent = sides == JOINT_SIDE_RIGHT ? 1 : 0;
        const Side_Result &r = j.Result(0, absent);
        EXPECT_EQ(0, r.n_shear_rows);
        EXPECT_EQ(0.0, r.h_r[0]);
        EXPECT_EQ(0.0, r.member.profile.h);
        EXPECT_EQ(1, j.Result(0, 1 - absent).n_shear_rows);
        EXPECT_DOUBLE_EQ(240.0, j.Result(0, 1 - absent).h_r[0]);
    }
}

} // namespace

namespace {

// A driver that keeps one work record per load case gets the same side blocks.
TEST_F(SidePreparation, SingleCaseIntoAWorkRecordMatchesTheArray) {
    Joint j;
    j.End_Plate(0, 3, 40.0, 70.0, 20.0, 60.0);
    j.Loads(LOAD_KIND_FACE_EC3, 3);
    j.Set(0, M_b1, 50.0);
    j.Set(1, M_b1, -50.0);
    j.Set(2, M_b1, -20.0);
    Prepare_Side_Load_Cases(j.get(), j.Work());
    for (int lc = 0; lc < 3; lc++) {
        SCOPED_TRACE(lc);
        std::unique_ptr<Load_Case_Result> work(new Load_Case_Result());
        Prepare_Side_Load_Case(j.get(), lc, work.get());
        const Side_Result &a = j.Result(lc, 0), &b = work->side[0];
        EXPECT_EQ(a.mirrored, b.mirrored);
        EXPECT_EQ(a.n_rows_tension, b.n_rows_tension);
        EXPECT_EQ(a.n_shear_rows, b.n_shear_rows);
        EXPECT_DOUBLE_EQ(a.edge_dist_top, b.edge_dist_top);
        EXPECT_DOUBLE_EQ(a.member.profile.t_fo, b.member.profile.t_fo);
        EXPECT_DOUBLE_EQ(a.member.joint_profile.h, b.member.joint_profile.h);
        for (int i = 0; i < 3; i++)
            EXPECT_DOUBLE_EQ(a.h_r[i], b.h_r[i]);
    }
}

} // namespace

namespace {

// Three steps of the mirrored and the welded side that were missing.

// A one-sided haunch turned over: its flange takes the top and the beam's top flange the
// haunch's place, and that flange's fillet weld gets the throat to its leg (a = s / sqrt 2)
// or the leg to its throat (s = a sqrt 2), whichever is missing.
TEST_F(SidePreparation, TurnedHaunchCompletesItsFilletWeldPair) {
    struct {
        const char *name;
        double a_o, a_v, r_v;         // input: beam top-flange throat, haunch throat and radius
        double a_v_turned, r_v_turned; // expected after turning
    } cases[] = {
        // Rolled haunch by its radius 12 mm: throat 12 / sqrt 2 = 8.485 mm.
        {"radius given", 0.0, 0.0, 12.0, 8.485281, 12.0},
        // The beam's top flange brings a 5 mm throat: leg 5 sqrt 2 = 7.071 mm.
        {"throat given", 5.0, 6.0, 0.0, 5.0, 7.071068},
        // Both given: both kept.
        {"both given", 5.0, 6.0, 9.0, 5.0, 9.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Joint j;
        Beam_Member_Data &m = j.Side(0).member;
        m.alpha_v = 10.0;
        m.L_v = 500.0;
        m.haunched = 1;
        m.t_w_v = 10.0;
        m.b_f_v = 180.0;
        m.t_f_v = 25.0;
        m.rolled_haunch = c.r_v > 0.0 && c.a_v == 0.0;
        m.profile.a_o = c.a_o;
        m.a_v = c.a_v;
        m.r_v = c.r_v;
        j.Set(0, M_b1, -50.0);
        Prepare_Side_Load_Cases(j.get(), j.Work());
        const Side_Result &r = j.Result(0, 0);
        ASSERT_EQ(1, r.mirrored);
        EXPECT_DOUBLE_EQ(180.0, r.member.profile.b_fo); // the haunch flange on top
        EXPECT_DOUBLE_EQ(25.0, r.member.profile.t_fo);
        EXPECT_DOUBLE_EQ(c.a_v, r.member.profile.a_o);
        EXPECT_NEAR(c.a_v_turned, r.member.a_v, 1e-6);
        EXPECT_NEAR(c.r_v_turned, r.member.r_v, 1e-6);
    }
}

// Welded frame corner with the column at the beam end: the turned beam is stiffened by the
// column's stiffener plate over its clear web, 300 - 20 - 20 = 260 mm; the unturned beam and a
// column without stiffeners keep the flag cleared.
TEST_F(SidePreparation, TurnedWeldedFrameCornerTakesTheColumnStiffener) {
    struct {
        const char *name;
        int variant, column_stiffeners;
        double M; // kNm
        int stiffened;
    } cases[] = {
        {"hogging", 1, 1, -50.0, 1},
        {"sagging", 1, 1, 50.0, 0},
        {"no column stiffener", 1, 0, -50.0, 0},
        {"variant 2", 2, 1, -50.0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Joint j;
        j->geometry.kind = JOINT_KIND_FRAME_CORNER;
        j->geometry.corner_variant = c.variant;
        Column_Data &col = j->geometry.column;
        col.stiffeners = c.column_stiffeners;
        col.stiffener.t = 12.0;
        col.stiffener.b = 60.0;
        col.stiffener.l = 262.0; // the column's own clear web
        j.Side(0).member.stiffeners = 1; // a beam stiffener of the input does not count here
        j.Side(0).member.stiffener.t = 30.0;
        j.Set(0, M_b1, c.M);
        Prepare_Side_Load_Cases(j.get(), j.Work());
        const Side_Result &r = j.Result(0, 0);
        ASSERT_EQ(c.M < 0 ? 1 : 0, r.mirrored);
        EXPECT_EQ(c.stiffened, r.member.stiffeners);
        if (c.stiffened) {
            EXPECT_DOUBLE_EQ(12.0, r.member.stiffener.t);
            EXPECT_DOUBLE_EQ(60.0, r.member.stiffener.b);
            EXPECT_DOUBLE_EQ(260.0, r.member.stiffener.l);
            EXPECT_EQ(1, r.member.full_depth_stiffener);
        }
    }
}

// A welded beam splice welded through on both faces (weld sides 1): the welds take the
// thicknesses of the plates they join, the tension flange's from the top of the turned beam;
// welded from one face (weld sides 2) the input throats stay.
TEST_F(SidePreparation, WeldedSpliceThroughTheThicknessTakesThePlateThicknesses) {
    for (int sides : {1, 2}) {
        SCOPED_TRACE(sides);
        Joint j;
        j->geometry.kind = JOINT_KIND_BEAM_SPLICE;
        Beam_Side_Data &b = j.Side(0);
        b.weld_sides = sides;
        b.member.profile.t_fo = 24.0; // tell the flanges apart
        b.top_weld.a = 7.0;
        b.web_weld.a = 4.0;
        b.bottom_weld.a = 5.0;
        j.Loads(LOAD_KIND_FACE_EC3, 2);
        j.Set(0, M_b1, 50.0);
        j.Set(1, M_b1, -50.0);
        Prepare_Side_Load_Cases(j.get(), j.Work());
        const Side_Result &up = j.Result(0, 0), &down = j.Result(1, 0);
        ASSERT_EQ(0, up.mirrored);
        ASSERT_EQ(1, down.mirrored);
        const double up_a[3] = {sides == 1 ? 24.0 : 7.0, sides == 1 ? 10.0 : 4.0,
                                sides == 1 ? 20.0 : 5.0};
        const double down_a[3] = {sides == 1 ? 20.0 : 5.0, sides == 1 ? 10.0 : 4.0,
                                  sides == 1 ? 24.0 : 7.0};
        for (int k = 0; k < 3; k++) {
            EXPECT_DOUBLE_EQ(up_a[k], up.welds[k].a) << k;
            EXPECT_DOUBLE_EQ(down_a[k], down.welds[k].a) << k;
        }
    }
}

} // namespace
