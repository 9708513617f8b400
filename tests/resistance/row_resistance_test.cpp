/*
 * Checks how component resistances of one joint side are combined into bolt-row, moment and shear
 * resistances, against values worked by hand. Each test fills a Side_Result with component values
 * and sets a status bit for every component that is to count, sets the options, and then calls the
 * calculation, which writes its results back into the same Side_Result. The order of calls
 * matters: the row resistances come first, because the moment and the bolt shear read the row
 * tensions they leave behind. Results are compared as numbers and, where a list is written, as
 * pieces of the German report text.
 */
#include "resistance/row_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "joint/joint_record.h"
#include "oli/paragraph.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

// Forces are held in newtons and lengths in millimetres, so 190 * kN is 190000 N and a moment of
// 109.877 kNm appears as 109.877e6 N mm.
const double kN = 1000.0;

// Components are numbered from 1 but bits from 0: component 1 gives 1, component 5 gives 16,
// component 12 gives 2048. The argument must be at least 1, since a shift by -1 is undefined. The
// same coding serves the status flags and the mask of governing components.
int Bit(int component) {
    return 1 << (component - 1);
}

// Every test runs on its own fixture object, but the cases looped over inside one test share side,
// joint and options. A case therefore has to set again each input that an earlier case may have
// changed.
class RowResistance : public ::testing::Test {
  protected:
    // The paragraph writer keeps its state outside the fixture, so it is closed and its format
    // reset here; otherwise a preceding test could influence the text of this one.
    void SetUp() override {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        // The parentheses value-initialise the record. The tests rely on this: a component value
        // they do not set is expected to be 0.
        side.reset(new Side_Result());
        joint.reset(new Joint_Record());
        Init_Joint(joint.get());
        Init_Row_Assembly_Options(&o);
        o.print_components = 1;
    }
    // Release_Joint is the counterpart of Init_Joint and must run while the record still exists;
    // the unique_ptr frees the record itself only afterwards, when the fixture is destroyed.
    void TearDown() override { Release_Joint(joint.get()); }

    // The end-plate side worked by hand (EN 1993-1-8 6.2.7.2): two bolts per row, rows at
    // 329.65, 248.65 and 40.65 mm, rows 1-2 in tension, rows 2-3 in shear, beta_j = 1.
    void Reference_Side() {
        Side_Result *s = side.get();
        // Components 6 and 9 stay unset. A resistance stored below counts only through its bit
        // here, so a new component value needs its bit as well.
        s->status_flags = Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(7) | Bit(8) | Bit(10) |
                          Bit(11) | Bit(12);
        const double h[3] = {329.65, 248.65, 40.65};
        for (int r = 0; r < 3; r++) {
            s->h_r[r] = h[r];
            s->row_bolts[r] = 2;
            s->row_bolts_shear[r] = 2;
            // Bearing at 250 kN lies above the bolt shear of 196 kN, so the bolts decide the shear
            // resistance of every row.
            s->F_b_Rd_row[r] = 250 * kN;
        }
        // Only the two tension rows get values; index 2 stays 0 because row 3 carries shear alone.
        s->F_t_wc_Rd_row[0] = 190 * kN, s->F_t_wc_Rd_row[1] = 260 * kN;
        s->F_t_fc_Rd_row[0] = 280 * kN, s->F_t_fc_Rd_row[1] = 270 * kN;
        s->F_t_ep_Rd_row[0] = 300 * kN, s->F_t_ep_Rd_row[1] = 300 * kN;
        // Row 1 has no beam web value. Its 0 must be read as absent and not enter the minimum, or
        // row 1 would end at 0 instead of 190 kN.
        s->F_t_wb_Rd_row[1] = 320 * kN;
        // This is the value of a whole row of two bolts, which is why the shear reduction divides
        // by 1.4 x 352.8 without a further bolt count.
        s->F_t_Rd_bolts = 352.8 * kN;
        s->F_v_Rd_bolts = 196.0 * kN;
        s->V_wp_Rd = 420 * kN;
        s->beta_j = 1.0;
        // The plain fields belong to the bottom compression side and those ending in _2 to the
        // top. The smaller of web and flange counts: min(380, 450) = 380 kN below, min(400, 450) =
        // 400 kN above.
        s->F_c_wc_Rd = 380 * kN, s->F_c_wc_Rd_2 = 400 * kN;
        s->F_c_fb_Rd = 450 * kN, s->F_c_fb_Rd_2 = 450 * kN;
        // Shear rows are counted from the last bolt row upwards: of 3 rows the last 2 are in
        // shear, so the first one has index 3 - 2 = 1.
        s->n_shear_rows = 2;
        o.n_rows = 2;
        o.n_bolt_rows = 3;
        o.shear_check = 1;
        o.lever_arm = 274.65;
    }

    // Returns the text that the callback prints. Closing and resetting first gives every call the
    // same starting format, also when one test lists several times. The closing call inside the
    // callback has to come while the stream is still open, so that the last paragraph is part of
    // the returned text.
    std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }
    static bool Contains(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }

    // Held by pointer so that a test can replace the record by a fresh one between cases, as
    // GroupReducesTheLowerRow does.
    std::unique_ptr<Side_Result> side;
    std::unique_ptr<Joint_Record> joint;
    Row_Assembly_Options o;
};

TEST_F(RowResistance, ReferenceSideWorkedByHand) {
    Reference_Side();
    Side_Result *s = side.get();
    int governing = 0;
    std::string text = Listed([&](FILE *list) {
        o.output_level = 2;
        // A failing ASSERT leaves only this lambda, not the test. The calls below it are then
        // skipped and the expectations after Listed still run, so the first failure reported is
        // the one to look at.
        ASSERT_EQ(1, Calc_Bolt_Row_Resistances(&o, s, list, &governing));
        Print_Bolt_Row_List(&o, s, governing, list);
        Calc_End_Plate_Moment_Resistance(&o, s, 1, list);
        // Comes last because the reduction factor of row 2 needs its final tension of 190 kN.
        EXPECT_EQ(0, Calc_Bolt_Shear_Resistances(&o, joint.get(), 0, s, list));
    });
    // Row 1: min(190, 280, 300) = 190 kN. Row 2: 260 kN alone, V_wp/beta - 190 = 230 kN by
    // component 1, F_c,wc - 190 = 190 kN by component 2; F_c,fb - 190 = 260 kN does not govern.
    EXPECT_NEAR(190.0 * kN, s->F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(190.0 * kN, s->F_tr_Rd[1], 1e-6);
    // The tension values hold what the row's own components give, before the compression side and
    // the web panel reduce it: row 2 keeps min(260, 270, 300, 320) = 260 kN.
    EXPECT_NEAR(190.0 * kN, s->F_tr_Rd_tension[0], 1e-6);
    EXPECT_NEAR(260.0 * kN, s->F_tr_Rd_tension[1], 1e-6);
    // The mask collects each component that lowered a row, not just the last one. Component 3 sets
    // 190 and 260 kN, component 1 cuts row 2 to 230 kN and component 2 cuts it again to 190 kN,
    // and all three bits remain.
    EXPECT_EQ(Bit(1) | Bit(2) | Bit(3), governing);
    EXPECT_NEAR(380.0 * kN, s->F_c_Rd_bottom, 1e-6);
    EXPECT_NEAR(400.0 * kN, s->F_c_Rd_top, 1e-6);
    // M = 190 (329.65 + 248.65) = 109.877 kNm.
    EXPECT_NEAR(109.877e6, s->M_j_Rd, 1e-3 * 109.877e6);
    EXPECT_EQ(0.0, s->N_j_t_Rd);
    EXPECT_EQ(0.0, s->N_j_c_Rd);
    // Row 2: f_vt = 1 - 190/(1.4 x 352.8) = 0.6153, 196 x 0.6153 = 120.60 kN; row 3 keeps 196.
    EXPECT_NEAR(120.603 * kN, s->F_vr_Rd[1], 0.01 * kN);
    // Row 3 has no tension, so its factor is 1. Row 1 is not a shear row and must stay 0 although
    // it has bolts.
    EXPECT_NEAR(196.0 * kN, s->F_vr_Rd[2], 1e-6);
    EXPECT_EQ(0.0, s->F_vr_Rd[0]);
    // Before the reduction by tension a row has the smaller of bolt shear and bearing, min(196,
    // 250) = 196 kN.
    EXPECT_NEAR(196.0 * kN, s->F_vr_Rd_unreduced[1], 1e-6);
    EXPECT_NEAR(316.603 * kN, s->V_j_Rd, 1e-3 * 316.6 * kN);

    EXPECT_TRUE(Contains(text, "keine Abminderung")) << text;
    EXPECT_TRUE(Contains(text, "Mögliches Versagen durch Grundkomponente 1, 2, 3")) << text;
    EXPECT_TRUE(Contains(text, "Tragfähigkeit je Schraubenreihe╬r (Biegung)")) << text;
    EXPECT_TRUE(Contains(text, " = 109.9 kNm")) << text;
    EXPECT_TRUE(Contains(text, "= 0.615")) << text;
    EXPECT_TRUE(Contains(text, "V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 316.6 kN")) << text;
    EXPECT_FALSE(Contains(text, "nan")) << text;
}

TEST_F(RowResistance, ValuesAreTheSameWithoutAStream) {
    Reference_Side();
    // Copied before any calculation, so that both runs start from the same input and neither sees
    // results of the other.
    Side_Result with_list = *side;
    Side_Result *s = side.get();
    int governing = 0, governing_listed = 0;
    Calc_Bolt_Row_Resistances(&o, s, nullptr, &governing);
    Calc_End_Plate_Moment_Resistance(&o, s, 1, nullptr);
    Calc_Bolt_Shear_Resistances(&o, joint.get(), 0, s, nullptr);
    Listed([&](FILE *list) {
        // The level is raised for the listed run only, so the comparison covers the detail level
        // as well as the stream.
        o.output_level = 2;
        Calc_Bolt_Row_Resistances(&o, &with_list, list, &governing_listed);
        Calc_End_Plate_Moment_Resistance(&o, &with_list, 1, list);
        Calc_Bolt_Shear_Resistances(&o, joint.get(), 0, &with_list, list);
    });
    EXPECT_EQ(governing, governing_listed);
    // All array rows are compared, also the unused ones, and exactly rather than within a
    // tolerance: printing may not change a single rounding.
    for (int r = 0; r < SIDE_RESULT_ROWS; r++) {
        EXPECT_EQ(s->F_tr_Rd[r], with_list.F_tr_Rd[r]) << r;
        EXPECT_EQ(s->F_vr_Rd[r], with_list.F_vr_Rd[r]) << r;
    }
    EXPECT_EQ(s->M_j_Rd, with_list.M_j_Rd);
    EXPECT_EQ(s->V_j_Rd, with_list.V_j_Rd);
    EXPECT_EQ(s->F_c_Rd_bottom, with_list.F_c_Rd_bottom);
}

TEST_F(RowResistance, LimitsSetByTheBolts) {
    // 100 kN per bolt: a row of two bolts 0.95 x 2 x 100 = 190 kN, a row of four 3.5 x 100.
    struct Case {
        int bolts_per_row;
        double F_t_Rd_row; // component 10, one row of n_b bolts, kN
        int row_bolts;
        double limit; // kN
    } cases[] = {
        {2, 200.0, 2, 190.0},
        {4, 400.0, 4, 350.0},
        {4, 400.0, 2, 190.0},
        {0, 200.0, 2, 0.0}, // no bolt count: no limit rather than a division by zero
    };
    // The force per bolt comes from bolts_per_row, the factor from the row's own bolts. In the
    // third case 400 / 4 = 100 kN per bolt, and the row of two gets 0.95 x 2 x 100 = 190 kN, not
    // the 350 kN of a row of four.
    for (const Case &c : cases) {
        Side_Result *s = side.get();
        s->status_flags = Bit(10);
        s->F_t_Rd_bolts = c.F_t_Rd_row * kN;
        s->row_bolts[0] = c.row_bolts;
        s->h_r[0] = 300.0;
        o.bolts_per_row = c.bolts_per_row;
        o.n_rows = 1;
        Calc_Bolt_Row_Resistances(&o, s, nullptr, nullptr);
        // The limits are not part of Side_Result; they are read from an array outside the fixture,
        // which keeps its contents from one calculation to the next.
        EXPECT_NEAR(c.limit * kN, lim_F_t_Rd[0], 1e-6) << c.bolts_per_row << " " << c.row_bolts;
        EXPECT_TRUE(std::isfinite(s->F_tr_Rd[0]));
    }
}

TEST_F(RowResistance, LimitationByTheBoltsCutsTheRow) {
    Side_Result *s = side.get();
    s->status_flags = Bit(5) | Bit(10);
    s->F_t_Rd_bolts = 200 * kN;
    s->row_bolts[0] = 2;
    s->h_r[0] = 300.0;
    s->F_t_ep_Rd_row[0] = 230 * kN;
    o.n_rows = 1;
    // With this option a row above its bolt limit is cut to it, 230 to 190 kN, and the check of
    // the plastic distribution is not made; its heading is therefore expected to be missing from
    // the text.
    o.limit_by_bolts = 1;
    o.output_level = 1;
    int governing = 0;
    std::string text =
        Listed([&](FILE *list) { Calc_Bolt_Row_Resistances(&o, s, list, &governing); });
    EXPECT_NEAR(190 * kN, s->F_tr_Rd[0], 1e-6);
    EXPECT_EQ(Bit(10), governing & Bit(10));
    EXPECT_TRUE(Contains(text, "  >  lim F╬\\t,Rd╬r = 190.0 kN  ê  F╬\\tr,Rd╬r = 190.0 kN"))
        << text;
    EXPECT_FALSE(Contains(text, "Kontrolle nach EC 3-1-8, 6.2.7.2(9)")) << text;
}

TEST_F(RowResistance, EveryRowInTensionIsCutToItsOwnBoltLimit) {
    // 100 kN per bolt: rows of 2, 1 and 2 bolts are limited to 0.95 x n x 100 = 190, 95 and
    // 190 kN, each below its end plate's 230 kN; a side of one row before leaves the limits of
    // rows 2 and 3 to this one.
    Side_Result *s = side.get();
    s->status_flags = Bit(5) | Bit(10);
    s->F_t_Rd_bolts = 200 * kN;
    o.bolts_per_row = 2;
    o.limit_by_bolts = 1;
    o.groups_considered = 0;
    s->row_bolts[0] = 2;
    s->h_r[0] = 400.0;
    s->F_t_ep_Rd_row[0] = 230 * kN;
    o.n_rows = 1;
    // This run with a single row settles only the first limit. The run with three rows has to work
    // out the limits of rows 2 and 3 itself instead of taking over what the array held.
    Calc_Bolt_Row_Resistances(&o, s, nullptr, nullptr);
    EXPECT_NEAR(190 * kN, s->F_tr_Rd[0], 1e-6);
    const int bolts[3] = {2, 1, 2};
    const double limit[3] = {190.0, 95.0, 190.0};
    for (int r = 0; r < 3; r++) {
        s->row_bolts[r] = bolts[r];
        // The lever arms 400, 300 and 200 mm are all positive, so no row drops out for lying below
        // the compression point.
        s->h_r[r] = 400.0 - 100.0 * r;
        s->F_t_ep_Rd_row[r] = 230 * kN;
    }
    o.n_rows = 3;
    Calc_Bolt_Row_Resistances(&o, s, nullptr, nullptr);
    for (int r = 0; r < 3; r++) {
        EXPECT_NEAR(limit[r] * kN, lim_F_t_Rd[r], 1e-6) << r;
        EXPECT_NEAR(limit[r] * kN, s->F_tr_Rd[r], 1e-6) << r;
    }
}

TEST_F(RowResistance, PlasticDistributionCheckScalesTheRowsBelow) {
    // F_t1,Rd = 250 kN above its limit of 190 kN: row 2 = 250 x 300/400 = 187.5 kN, then a
    // second pass.
    Side_Result *s = side.get();
    s->status_flags = Bit(5) | Bit(10);
    s->F_t_Rd_bolts = 200 * kN;
    const double h[3] = {400.0, 300.0, -20.0};
    for (int r = 0; r < 3; r++) {
        s->row_bolts[r] = 2;
        s->h_r[r] = h[r];
        s->F_t_ep_Rd_row[r] = 250 * kN;
    }
    o.n_rows = 3;
    o.output_level = 1;
    std::string text = Listed([&](FILE *list) { Calc_Bolt_Row_Resistances(&o, s, list, nullptr); });
    // Without the option to limit by the bolts, row 1 keeps its 250 kN although its limit is 190
    // kN. Exceeding the limit makes it the reference for the rows below it.
    EXPECT_NEAR(250 * kN, s->F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(187.5 * kN, s->F_tr_Rd[1], 1e-6);
    EXPECT_EQ(0.0, s->F_tr_Rd[2]); // below the compression point
    EXPECT_TRUE(Contains(text, "Kontrolle der Tragfähigkeiten (Wiederholung)")) << text;
    // The tension summary keeps the values before the check.
    EXPECT_NEAR(250 * kN, s->F_tr_Rd_tension[1], 1e-6);
}

// EN 1993-1-8 6.2.7.2(9) only lowers a row: a row whose components give less than
// F_tx,Rd h_r / h_x = 250 x 300/400 = 187.5 kN keeps its own 150 kN after the second pass.
TEST_F(RowResistance, PlasticDistributionCheckNeverRaisesARow) {
    Side_Result *s = side.get();
    s->status_flags = Bit(5) | Bit(10);
    s->F_t_Rd_bolts = 200 * kN;
    const double h[2] = {400.0, 300.0}, F[2] = {250.0, 150.0};
    for (int r = 0; r < 2; r++) {
        s->row_bolts[r] = 2;
        s->h_r[r] = h[r];
        s->F_t_ep_Rd_row[r] = F[r] * kN;
    }
    o.n_rows = 2;
    Calc_Bolt_Row_Resistances(&o, s, nullptr, nullptr);
    // Row 1 exceeds its limit and so starts the check; it is the minimum with the row's own 150 kN
    // that keeps row 2 from being lifted to 187.5 kN.
    EXPECT_NEAR(250 * kN, s->F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(150 * kN, s->F_tr_Rd[1], 1e-6);
}

TEST_F(RowResistance, ReferenceRowWithoutLeverArmReducesNothing) {
    Side_Result *s = side.get();
    s->status_flags = Bit(5) | Bit(10);
    s->F_t_Rd_bolts = 200 * kN;
    for (int r = 0; r < 2; r++) {
        s->row_bolts[r] = 2;
        s->F_t_ep_Rd_row[r] = 250 * kN;
    }
    // A reference lever arm this close to zero would give row 2 the value 250 x (-50) / 0.0005 =
    // -25 million kN. The scaling has to be skipped, and row 2 keeps its 250 kN.
    s->h_r[0] = 0.0005;
    s->h_r[1] = -50.0;
    o.n_rows = 2;
    Calc_Bolt_Row_Resistances(&o, s, nullptr, nullptr);
    EXPECT_NEAR(250 * kN, s->F_tr_Rd[1], 1e-6);
    for (int r = 0; r < 2; r++)
        EXPECT_TRUE(std::isfinite(s->F_tr_Rd[r]));
}

TEST_F(RowResistance, ReductionsKeepAMargin) {
    // The values are plain newtons here, since the margin tested is a thousandth of a newton: an
    // excess of 0.0005 N is left alone, one of 0.002 N is cut.
    struct Case {
        double row, F_c_wc; // N
        double expected;
    } cases[] = {
        {100.0005, 100.0, 100.0005}, // less than 0.001 N lower: unchanged
        {100.002, 100.0, 100.0},
    };
    for (const Case &c : cases) {
        Side_Result *s = side.get();
        s->status_flags = Bit(5) | Bit(2);
        s->h_r[0] = 300.0;
        s->F_t_ep_Rd_row[0] = c.row;
        s->F_c_wc_Rd = c.F_c_wc;
        o.n_rows = 1;
        Calc_Bolt_Row_Resistances(&o, s, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(c.expected, s->F_tr_Rd[0]) << c.row;
    }
}

TEST_F(RowResistance, GroupReducesTheLowerRow) {
    // Two rows of 200 kN under one end-plate group of 300 kN: row 2 keeps 300 - 200 = 100 kN,
    // whether the group is the side's one group or the first automatic group.
    for (int mode : {0, 2}) {
        // A fresh record per mode keeps results of mode 0 from making the expectations of mode 2
        // come true.
        side.reset(new Side_Result());
        Side_Result *s = side.get();
        s->status_flags = Bit(5);
        for (int r = 0; r < 2; r++) {
            s->h_r[r] = 300.0 - 100.0 * r;
            s->F_t_ep_Rd_row[r] = 200 * kN;
            s->row_in_plate_group[r] = 1;
        }
        // The group resistance is stored twice, once as the side's single value and once as the
        // first automatic group, whose first and last row are given as indices from 0. Both modes
        // must therefore reach the same reduction.
        s->F_t_ep_Rd = 300 * kN;
        s->F_t_ep_Rd_group[0] = 300 * kN;
        s->plate_group_first[0] = 0;
        s->plate_group_last[0] = 1;
        o.n_rows = 2;
        o.groups_considered = 1;
        o.group_mode = mode;
        int governing = 0;
        Calc_Bolt_Row_Resistances(&o, s, nullptr, &governing);
        EXPECT_NEAR(200 * kN, s->F_tr_Rd[0], 1e-6) << mode;
        EXPECT_NEAR(100 * kN, s->F_tr_Rd[1], 1e-6) << mode;
        // The end plate limits the single row as well as the group, so component 5 is the only
        // bit.
        EXPECT_EQ(Bit(5), governing) << mode;
        // Group mode 1: the group effects are already in the row values.
        o.group_mode = 1;
        // Runs on the record that already holds 100 kN for row 2. Getting 200 kN back shows that
        // the rows are built anew from the component values and not from earlier results.
        Calc_Bolt_Row_Resistances(&o, s, nullptr, nullptr);
        EXPECT_NEAR(200 * kN, s->F_tr_Rd[1], 1e-6);
    }
}

TEST_F(RowResistance, ZeroTransformationParameterLeavesComponent1Out) {
    Side_Result *s = side.get();
    s->status_flags = Bit(5) | Bit(1);
    s->V_wp_Rd = 50 * kN;
    // V_wp,Rd / beta_j would be a division by zero. The component is skipped instead; with beta_j
    // = 1 its 50 kN would have cut the rows far below 200 kN.
    s->beta_j = 0.0;
    for (int r = 0; r < 2; r++) {
        s->h_r[r] = 300.0 - 100.0 * r;
        s->F_t_ep_Rd_row[r] = 200 * kN;
    }
    o.n_rows = 2;
    std::string text = Listed([&](FILE *list) { Calc_Bolt_Row_Resistances(&o, s, list, nullptr); });
    EXPECT_NEAR(200 * kN, s->F_tr_Rd[1], 1e-6);
    size_t first = text.find("Abminderung durch Gk 1 irrelevant");
    // Has to stop the test here: if nothing was found, first + 1 would wrap round to 0 and the
    // next search would start again at the beginning. That search starts one character further on,
    // so it needs a second occurrence, one for each row.
    ASSERT_NE(std::string::npos, first) << text;
    EXPECT_NE(std::string::npos, text.find("Abminderung durch Gk 1 irrelevant", first + 1));
}

TEST_F(RowResistance, RowCountsBeyondTheArraysAreBounded) {
    Side_Result *s = side.get();
    s->status_flags = Bit(5) | Bit(2) | Bit(10) | Bit(11);
    s->F_t_Rd_bolts = 200 * kN;
    s->F_v_Rd_bolts = 100 * kN;
    for (int r = 0; r < SIDE_RESULT_ROWS; r++) {
        // The arms fall by 40 mm per row and stay positive over the whole array, 1000 - 40 x 19 =
        // 240 mm for the twentieth row, so every row counts.
        s->h_r[r] = 1000.0 - 40.0 * r;
        s->row_bolts[r] = 2;
        s->row_bolts_shear[r] = 2;
        s->F_t_ep_Rd_row[r] = 100 * kN;
    }
    // Lies above the sum of the rows, 20 x 100 = 2000 kN, so that component 2 cuts none of them
    // and the shear sum stays easy to predict.
    s->F_c_wc_Rd = 5000 * kN;
    s->n_shear_rows = 30;
    o.n_rows = 25;
    o.n_bolt_rows = 25;
    o.groups_considered = 1;
    o.group_mode = 2;
    o.lever_arm = 500.0;
    o.shear_check = 1;
    o.output_level = 2;
    Listed([&](FILE *list) {
        EXPECT_EQ(1, Calc_Bolt_Row_Resistances(&o, s, list, nullptr));
        Print_Bolt_Row_List(&o, s, 0, list);
        Calc_End_Plate_Moment_Resistance(&o, s, 1, list);
        Calc_Bolt_Shear_Resistances(&o, joint.get(), 0, s, list);
    });
    EXPECT_TRUE(std::isfinite(s->M_j_Rd));
    // Both the 25 bolt rows and the 30 shear rows are brought down to 20. Each gives 100 x (1 -
    // 100 / (1.4 x 200)) = 64.29 kN, together 1285.7 kN.
    EXPECT_NEAR(20 * 100 * kN * (1.0 - 100.0 / 280.0), s->V_j_Rd, 1e-3);
}

TEST_F(RowResistance, MomentResistanceOverRowsAboveTheCompressionPoint) {
    // A row at or below the compression point adds nothing to the moment, leaving 150 x 0.3 = 45
    // kNm. The note in the list appears for -5 mm but not for -0.05 mm, which is close enough to
    // zero to go unmentioned.
    struct Case {
        double h_2;
        double M; // kNm
        bool note;
    } cases[] = {
        {200.0, 65.0, false}, // 150 x 0.3 + 100 x 0.2
        {-5.0, 45.0, true},
        {-0.05, 45.0, false},
    };
    for (const Case &c : cases) {
        Side_Result *s = side.get();
        s->F_tr_Rd[0] = 150 * kN;
        s->F_tr_Rd[1] = 100 * kN;
        s->h_r[0] = 300.0;
        s->h_r[1] = c.h_2;
        // Set to a value other than 0 so that the expectations below prove the calculation clears
        // both axial resistances.
        s->N_j_t_Rd = s->N_j_c_Rd = 1.0;
        o.n_rows = 2;
        // Does not enter the moment of a bolted side, which is summed from the lever arms of the
        // single rows.
        o.lever_arm = 250.0;
        std::string text =
            Listed([&](FILE *list) { Calc_End_Plate_Moment_Resistance(&o, s, 1, list); });
        EXPECT_NEAR(c.M * 1e6, s->M_j_Rd, 1e-6) << c.h_2;
        EXPECT_EQ(0.0, s->N_j_t_Rd);
        EXPECT_EQ(0.0, s->N_j_c_Rd);
        EXPECT_EQ(c.note, Contains(text, "  für h╬\\r╬r ‗ 0")) << text;
    }
}

TEST_F(RowResistance, ShearReductionByTheTension) {
    struct Case {
        int simplified;
        double F_tr;     // kN
        double expected; // kN, of F_v,Rd = 100 kN
    } cases[] = {
        {0, 140.0, 50.0}, // f_vt = 1 - 140/280 = 0.5
        {0, 300.0, 0.0},  // more than 1.4 sum F_t,Rd: 0, not negative
        {1, 140.0, 28.57142857142857},
    };
    for (const Case &c : cases) {
        Side_Result *s = side.get();
        s->status_flags = Bit(10) | Bit(11);
        s->F_t_Rd_bolts = 200 * kN;
        s->F_v_Rd_bolts = 100 * kN;
        s->row_bolts[0] = 2;
        s->row_bolts_shear[0] = 2;
        // Set directly, in place of a run of the row calculation, so that the shear reduction is
        // tested by itself.
        s->F_tr_Rd[0] = c.F_tr * kN;
        s->n_shear_rows = 1;
        o.n_bolt_rows = 1;
        o.simplified_shear = c.simplified;
        Calc_Bolt_Shear_Resistances(&o, joint.get(), 0, s, nullptr);
        EXPECT_NEAR(c.expected * kN, s->F_vr_Rd[0], 1e-6) << c.F_tr;
        EXPECT_NEAR(100 * kN, s->F_vr_Rd_unreduced[0], 1e-6);
        EXPECT_NEAR(c.expected * kN, s->V_j_Rd, 1e-6);
    }
}

TEST_F(RowResistance, HalfThePlasticShearResistanceOfTheBeam) {
    // IPE 300 in S235: A_v = 2568 mm2, 0.5 x 2568 x 235 / sqrt(3) / 1.0 = 174.21 kN.
    Side_Result *s = side.get();
    s->member.profile.A_vz = 2568.0;
    s->member.profile.t_fo = s->member.profile.t_fu = 10.7;
    s->member.profile.t_w = 7.1;
    joint->factors.gamma_M0 = 1.0;
    o.output_level = 2;
    std::string text =
        Listed([&](FILE *list) { Calc_Joint_Shear_Resistances(&o, joint.get(), 0, s, 0, list); });
    EXPECT_NEAR(174.21 * kN, s->V_pl_Rd, 0.01 * kN);
    EXPECT_TRUE(Contains(text, "  (Bedingung, s. 'Typisierte Anschlüsse')")) << text;
    EXPECT_TRUE(Contains(text, "A╬\\v╬r = 25.68 cm²")) << text;
    // A missing partial factor has to give 0 rather than an infinite resistance, and it must also
    // replace the 174.21 kN left by the call before.
    joint->factors.gamma_M0 = 0.0;
    Calc_Joint_Shear_Resistances(&o, joint.get(), 0, s, 0, nullptr);
    EXPECT_EQ(0.0, s->V_pl_Rd);
}

// Component 7's plastic shear resistance of the beam web, when it found one, replaces the
// half value: IPE 300 in S235, V_pl,Rd = 2568 x 235 / sqrt(3) / 1.0 = 348.42 kN. Without a
// shear force component 7 leaves it 0 and the half value (174.21 kN) stands.
TEST_F(RowResistance, PlasticShearResistanceOfComponent7) {
    // The value of component 7 is taken only if its bit is set and it is not 0. The third case
    // holds a good value without the bit and must fall back to the half value.
    const struct {
        int component_7;
        double V_pl_Rd_wb, expected;
        const char *line;
    } cases[] = {
        {1, 348.42 * kN, 348.42 * kN, " V╬\\pl,Rd╬r = 348.4 kN\n"},
        {1, 0.0, 174.21 * kN, "  (Bedingung, s. 'Typisierte Anschlüsse')"},
        {0, 348.42 * kN, 174.21 * kN, "  (Bedingung, s. 'Typisierte Anschlüsse')"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.component_7);
        Side_Result *s = side.get();
        *s = Side_Result{};
        s->member.profile.A_vz = 2568.0;
        s->member.profile.material.fy = 235.0;
        s->status_flags = c.component_7 ? Bit(7) : 0;
        s->V_pl_Rd_wb = c.V_pl_Rd_wb;
        joint->factors.gamma_M0 = 1.0;
        o.output_level = 1;
        std::string text = Listed(
            [&](FILE *list) { Calc_Joint_Shear_Resistances(&o, joint.get(), 0, s, 0, list); });
        EXPECT_NEAR(c.expected, s->V_pl_Rd, 0.01 * kN);
        EXPECT_TRUE(Contains(text, c.line)) << text;
        // 200 kN merely separates the two possible results, 348.42 and 174.21 kN, so the line
        // naming component 7 is expected in the first case alone.
        EXPECT_EQ(c.expected > 200 * kN, Contains(text, "maßgebende Grundkomponente: 7")) << text;
    }
}

TEST_F(RowResistance, EndPlateShearLimitedByItsWebWelds) {
    // t_p = 15 mm S235, d_w = 248.6 mm, gamma_M0 = 1: V_ep = 235/sqrt(3) x 15 x 248.6 = 505.9 kN;
    // a = 3 mm simplified: f_vw,d = 360/sqrt(3)/(0.8 x 1.25) = 207.8 N/mm2,
    // F_w = 2 x 3 x 248.6 x 207.8 = 310.0 kN governs.
    Side_Result *s = side.get();
    Beam_Side_Data *bs = &joint->geometry.side[0];
    bs->end_plate.t = 15.0;
    bs->end_plate.material = joint->steel;
    bs->end_plate.material.fy = 235.0;
    s->member.profile.d_w = 248.6;
    s->member.profile.t_w = 7.1;
    joint->factors.gamma_M0 = 1.0;
    joint->factors.gamma_M2 = 1.25;
    o.shear_check = 1;
    o.weld_method = 1;
    Calc_Joint_Shear_Resistances(&o, joint.get(), 0, s, 0, nullptr);
    // No web weld thickness has been set yet, so the plate alone decides.
    EXPECT_NEAR(235.0 / std::sqrt(3.0) * 15.0 * 248.6, s->V_ep_Rd, 1.0);
    s->welds[1].a = 3.0;
    Calc_Joint_Shear_Resistances(&o, joint.get(), 0, s, 0, nullptr);
    EXPECT_NEAR(310.0 * kN, s->V_ep_Rd, 0.5 * kN);
    // Taken literally, a throat of 0.1 mm would give 2 x 0.1 x 248.6 x 207.8 = 10.3 kN and govern.
    // It counts as no weld, and the plate's 505.9 kN stands again.
    s->welds[1].a = 0.1; // not given
    Calc_Joint_Shear_Resistances(&o, joint.get(), 0, s, 0, nullptr);
    EXPECT_NEAR(505.9 * kN, s->V_ep_Rd, 0.1 * kN);
}

TEST_F(RowResistance, SummaryListsThePresentValues) {
    Side_Result *s = side.get();
    s->M_j_Rd = 109.877e6;
    s->V_j_Rd = 316.6 * kN;
    s->V_pl_Rd = 174.2 * kN;
    std::string text = Listed([&](FILE *list) { Print_Resistance_Summary(s, 1, list); });
    EXPECT_TRUE(Contains(text, "Gesamt")) << text;
    EXPECT_TRUE(
        Contains(text, "M╬\\j,Rd╬r = 109.9 kNm  V╬\\j,Rd╬r = 316.6 kN  V╬\\pl,Rd╬r = 174.2 kN  "))
        << text;
    // A resistance of 0 is left out of the line, and with nothing to list even the heading is
    // dropped, as the empty record below shows.
    EXPECT_FALSE(Contains(text, "N╬\\j,t,Rd")) << text;
    Side_Result empty{};
    EXPECT_EQ("", Listed([&](FILE *list) { Print_Resistance_Summary(&empty, 1, list); }));
}

TEST_F(RowResistance, WeldedJointReducedByTheCompressionSide) {
    // F_t,Rd = min(400, 350) = 350 kN; F_Rd = min(350, F_c,wc = 300, F_c,fb = 500) = 300 kN;
    // M_j,Rd = 300 kN x 289.3 mm = 86.79 kNm; N_j,c,Rd = 300 + 320 kN.
    Side_Result *s = side.get();
    s->status_flags = Bit(2) | Bit(3) | Bit(4) | Bit(7);
    s->F_t_wc_Rd = 400 * kN;
    s->F_t_fc_Rd = 350 * kN;
    s->F_c_wc_Rd = 300 * kN, s->F_c_wc_Rd_2 = 320 * kN;
    s->F_c_fb_Rd = s->F_c_fb_Rd_2 = 500 * kN;
    o.connection_type = CONNECTION_WELDED;
    o.lever_arm = 289.3;
    o.output_level = 2;
    std::string text = Listed([&](FILE *list) { Calc_Welded_Joint_Resistance(&o, s, list); });
    EXPECT_NEAR(350 * kN, s->F_t_Rd_welded, 1e-6);
    EXPECT_NEAR(300 * kN, s->F_Rd_welded, 1e-6);
    EXPECT_NEAR(86.79e6, s->M_j_Rd, 1.0);
    // The axial tension resistance uses the tension components alone, so it stays at 350 kN
    // although the compression side limits the moment to a force of 300 kN.
    EXPECT_NEAR(350 * kN, s->N_j_t_Rd, 1e-6);
    EXPECT_NEAR(620 * kN, s->N_j_c_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "M╬\\j,Rd╬r = F╬\\Rd╬r")) << text;
    EXPECT_TRUE(Contains(text, "= 86.8 kNm")) << text;
    // A compression joint has no tension resistance, a tension joint no compression one.
    s->load_state = 1;
    Calc_Welded_Joint_Resistance(&o, s, nullptr);
    EXPECT_EQ(0.0, s->N_j_t_Rd);
    s->load_state = 2;
    Calc_Welded_Joint_Resistance(&o, s, nullptr);
    EXPECT_EQ(0.0, s->N_j_c_Rd);
}

TEST_F(RowResistance, CleatsUnderTensionKeepBothCleatsInTheAxialResistance) {
    // Row at the column flange: min(300, 250, 200) = 200 kN, cut to V_wp,Rd / beta_j = 150 kN
    // by component 1; N_j,t,Rd = 2 x 200 kN all the same.
    Side_Result *s = side.get();
    s->status_flags = Bit(1) | Bit(3) | Bit(4) | Bit(6);
    s->load_state = 2;
    s->F_t_wc_Rd = 300 * kN;
    // Values are given for one row only, yet the tension results below are expected for both
    // cleats.
    s->F_t_fc_Rd_row[0] = 250 * kN;
    s->F_t_cleat_Rd = 200 * kN;
    s->V_wp_Rd = 150 * kN;
    s->beta_j = 1.0;
    o.connection_type = CONNECTION_FLANGE_CLEATS;
    o.lever_arm = 310.0;
    Calc_Flange_Cleat_Resistance(&o, s, nullptr);
    EXPECT_NEAR(150 * kN, s->F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(200 * kN, s->F_tr_Rd_tension[0], 1e-6);
    EXPECT_NEAR(200 * kN, s->F_tr_Rd_tension[1], 1e-6);
    EXPECT_NEAR(400 * kN, s->N_j_t_Rd, 1e-6);
    // The moment uses the reduced row force, 150 kN x 310 mm = 46.5 kNm, whereas the axial
    // resistance above is built from the unreduced 200 kN per cleat.
    EXPECT_NEAR(150 * kN * 310.0, s->M_j_Rd, 1e-3);
    EXPECT_EQ(0.0, s->N_j_c_Rd);
}

} // namespace
