// Joint page state: haunch values by hand from tan, the flags split into check boxes and
// choices, the bolt-row codes, the splice offsets and even distribution, the layer thickness
// kept until it is picked, more than 20 rows, and load -> store round trips of the example
// joint and of splices, frame corners and a haunched side with thermal layer.
#include "pages/joint_page_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../support/profile_tables.h"
#include "joint/joint_check.h"
#include "joint/joint_example.h"
#include "joint/joint_text.h"
#include "profile/profile_defaults.h"

namespace {

// Checks the translation between a joint record and the global Joint_Pages, which holds what the
// joint pages show. Load_Joint_Page_State derives switches, choices, angles and row codes from the
// geometry, and Store_Joint_Page_State writes them back; tests change fields or call a field's
// callback between the two. Some values, such as the preload, are converted inside the record
// itself. Joint_Pages is shared by the tests: StartValues and the test of values derived on the
// first load need a state that no earlier load has touched.
struct JointPageState : ::testing::Test {
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record{};
    Joint_Geometry *g = &record.geometry;
    void SetUp() override {
        Init_Joint(&record);
        Set_Example_Joint(&record);
    }
    void TearDown() override { Release_Joint(&record); }
    // The text form lets two records be compared as a whole. open_memstream guarantees buffer and
    // size only after a flush or close, so the string is built after fclose; the buffer then
    // belongs to the caller and is freed here.
    std::string Text() {
        char *buffer = nullptr;
        size_t size = 0;
        FILE *f = open_memstream(&buffer, &size);
        EXPECT_EQ(Write_Joint_Record(f, &record), 0);
        fclose(f);
        std::string text(buffer, size);
        free(buffer);
        return text;
    }
    // Side 0 is the right beam, side 1 the left. A failed ASSERT leaves only this helper, and the
    // calling test carries on.
    void Beams(const char *right, const char *left) {
        ASSERT_EQ(Set_Profile_From_Name(&g->side[0].member.profile, right), 0);
        ASSERT_EQ(Set_Profile_From_Name(&g->side[1].member.profile, left), 0);
    }
};

TEST_F(JointPageState, StartValues) {
    EXPECT_EQ(Joint_Pages.hint_on, 1);
    EXPECT_EQ(Joint_Pages.preview_side, -1);
    for (const Joint_Side_Page_State &s : Joint_Pages.side) {
        EXPECT_EQ(s.weld_choice, 1);
        EXPECT_EQ(s.hy, 1);
        EXPECT_EQ(s.n, 0.0);
    }
}

// h_v = L_v (tan a_v - tan a_b): 500 (0.267949 - 0.087489) = 90.230 mm; back atan(0.267949).
TEST_F(JointPageState, HaunchHeightAndAngleByHand) {
    Joint_Side_Page_State &s = Joint_Pages.side[0];
    Joint_Pages.current_side = 0;
    s.L_v = 500.0;
    s.alpha_b = 5.0;
    s.alpha_v = 15.0;
    On_Haunch_Angle_Changed(0, &s.alpha_v);
    EXPECT_NEAR(s.h_v, 90.23, 0.005);
    // Wiped so that the 15 must come back from the height: atan(0.087489 + 90.23 / 500).
    s.alpha_v = 0.0;
    On_Haunch_Height_Changed(0, &s.h_v);
    EXPECT_NEAR(s.alpha_v, 15.00, 0.005);

    // 100 becomes 85: 300 tan 85 = 300 * 11.4301 = 3429.0 mm.
    s.L_v = 300.0;
    s.alpha_b = 0.0;
    s.alpha_v = 100.0;
    On_Haunch_Angle_Changed(0, &s.alpha_v);
    EXPECT_DOUBLE_EQ(s.alpha_v, 85.0);
    EXPECT_NEAR(s.h_v, 3429.0, 0.05);

    // No length: no height, and a typed height gives no angle; negatives become 0.
    s.L_v = -20.0;
    On_Haunch_Length_Changed(0, &s.L_v);
    EXPECT_EQ(s.L_v, 0.0);
    EXPECT_EQ(s.h_v, 0.0);
    // With L_v = 0 there is no quotient h_v / L_v to take an angle from, so alpha_v becomes 0.
    s.h_v = 50.0;
    On_Haunch_Height_Changed(0, &s.h_v);
    EXPECT_EQ(s.alpha_v, 0.0);
    s.h_v = -3.0;
    On_Haunch_Height_Changed(0, &s.h_v);
    EXPECT_EQ(s.h_v, 0.0);
}

TEST_F(JointPageState, CallbacksActOnTheCurrentSide) {
    // Must be set before a callback runs, as it names the side to compute. The left alpha_b is 0,
    // so only the haunch angle counts.
    Joint_Pages.current_side = 1;
    Joint_Side_Page_State &left = Joint_Pages.side[1];
    left.L_v = 500.0;
    left.alpha_v = 15.0;
    On_Haunch_Angle_Changed(0, &left.alpha_v);
    EXPECT_NEAR(left.h_v, 133.97, 0.01); // 500 tan 15
    EXPECT_EQ(Joint_Pages.side[0].h_v, 0.0);
}

// The inclination stays within 85 degrees either way, short of 90 where the tangent has no value;
// the contact share stays between 0 and 75 per cent.
TEST_F(JointPageState, ClampsOfInclinationAndContactShare) {
    struct Case {
        void (*f)(int, double *);
        double in, out;
    } cases[] = {{Clamp_Beam_Inclination, 90.0, 85.0}, {Clamp_Beam_Inclination, -86.0, -85.0},
                 {Clamp_Beam_Inclination, 30.0, 30.0}, {Clamp_Contact_Share, 80.0, 75.0},
                 {Clamp_Contact_Share, -1.0, 0.0},     {Clamp_Contact_Share, 40.0, 40.0}};
    for (const Case &c : cases) {
        double v = c.in;
        c.f(0, &v);
        EXPECT_EQ(v, c.out) << c.in;
    }
    Clamp_Contact_Share(0, nullptr); // no field: nothing to do
}

// alpha_v is measured from the same line as alpha_b, not from the beam, so equal angles mean no
// haunch. Loading derives the two switches from the angles; storing lets a switch that is off
// overrule the angle still in its field.
TEST_F(JointPageState, InclinationAndHaunchSwitches) {
    Beam_Member_Data &m = g->side[0].member;
    m.alpha_b = 5.0;
    m.alpha_v = 15.0;
    m.L_v = 500.0;
    Load_Joint_Page_State(g);
    Joint_Side_Page_State &s = Joint_Pages.side[0];
    EXPECT_EQ(s.inclined, 1);
    EXPECT_EQ(s.haunched, 1);
    EXPECT_NEAR(s.h_v, 90.23, 0.005);

    s.inclined = 0; // the field still shows 5
    Store_Joint_Page_State(g);
    EXPECT_EQ(m.alpha_b, 0.0);
    EXPECT_EQ(m.alpha_v, 15.0);
    Load_Joint_Page_State(g);
    EXPECT_EQ(s.inclined, 0);
    s.inclined = 1;
    s.alpha_b = 5.0;
    s.haunched = 0;
    Store_Joint_Page_State(g);
    EXPECT_EQ(m.alpha_b, 5.0);
    EXPECT_EQ(m.alpha_v, 5.0);
}

// weld_sides packs two page fields: choice 1 stores 1, choice 0 stores 2, or 0 with hy on. Choice
// 2, the intermediate plate, stores 2 as well and differs from choice 0 by a plate thickness above
// 0, which is why the loop checks that t stays 0.
TEST_F(JointPageState, WeldKindChoices) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->sides = JOINT_SIDE_RIGHT;
    g->side[0].connection_type = CONNECTION_WELDED;
    Beams("IPE300", "IPE300");
    Load_Joint_Page_State(g);
    struct Case {
        int choice, hy, stored;
    } cases[] = {{1, 0, 1}, {0, 0, 2}, {0, 1, 0}};
    for (const Case &c : cases) {
        Joint_Pages.side[0].weld_choice = c.choice;
        Joint_Pages.side[0].hy = c.hy;
        Store_Joint_Page_State(g);
        EXPECT_EQ(g->side[0].weld_sides, c.stored) << c.choice << " " << c.hy;
        EXPECT_EQ(g->intermediate_plate.t, 0.0);
        Load_Joint_Page_State(g);
        EXPECT_EQ(Joint_Pages.side[0].weld_choice, c.choice);
        EXPECT_EQ(Joint_Pages.side[0].hy, c.stored == 0);
    }
    // An intermediate plate without thickness takes the right beam's web: IPE300 7.1 mm.
    Joint_Pages.side[0].weld_choice = 2;
    Store_Joint_Page_State(g);
    EXPECT_EQ(g->side[0].weld_sides, 2);
    EXPECT_NEAR(g->intermediate_plate.t, 7.1, 1e-6); // catalogue values are floats
    Load_Joint_Page_State(g);
    EXPECT_EQ(Joint_Pages.side[0].weld_choice, 2);
}

TEST_F(JointPageState, RowCodesAndTheSwitchToFourBolts) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->sides = JOINT_SIDE_RIGHT;
    Beam_Side_Data &b = g->side[0];
    // A row's code joins its bolt count and kind: 4 bolts of kind 1 give 0, 2 of kind 0 give 1, 2
    // of kind 1 give 2. An entry past the last row is 0 too, so the codes are read only together
    // with bolt_rows.
    b.bolts_per_row = 4;
    b.bolt_rows = 3;
    const int bolts[3] = {4, 2, 2}, kinds[3] = {1, 0, 1};
    for (int i = 0; i < 3; i++) {
        b.bolts_in_row[i] = bolts[i];
        b.bolt_kind[i] = kinds[i];
    }
    Load_Side_Page_State(&b, 0);
    EXPECT_EQ(Joint_Pages.side[0].row_codes[0], 0);
    EXPECT_EQ(Joint_Pages.side[0].row_codes[1], 1);
    EXPECT_EQ(Joint_Pages.side[0].row_codes[2], 2);
    EXPECT_EQ(Joint_Pages.side[0].row_codes[3], 0);
    Store_Side_Page_State(&b, 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(b.bolts_in_row[i], bolts[i]) << i;
        EXPECT_EQ(b.bolt_kind[i], kinds[i]) << i;
    }

    // A side of two bolts per row switched to "4": four bolts in every row.
    b.bolts_per_row = 2;
    // The rows still hold 4, 2, 2, so the fours expected in the last two must come from the
    // switch.
    Load_Side_Page_State(&b, 0);
    Joint_Pages.side[0].four_bolts = 1;
    Store_Side_Page_State(&b, 0);
    EXPECT_EQ(b.bolts_per_row, 4);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(b.bolts_in_row[i], 4) << i;
    EXPECT_EQ(Joint_Pages.side[0].four_bolts_before, 1);
}

// n above 20 binds and stores no row beyond the side's arrays; the data check refuses it.
TEST_F(JointPageState, MoreThanTwentyRowsStayInsideTheArrays) {
    Beam_Side_Data &b = g->side[0];
    b.bolts_per_row = 4;
    b.bolt_rows = 25;
    Load_Joint_Page_State(g);
    EXPECT_EQ(Joint_Pages.side[0].n, 25.0);
    Joint_Pages.side[0].n = 30.0;
    // The error does not keep the count from being written back: the record receives 30, so the
    // data check sees what was typed.
    EXPECT_NE(Store_Joint_Page_State(g), 0);
    EXPECT_EQ(b.bolt_rows, 30);
}

TEST_F(JointPageState, LayerThicknessIsKeptUntilPicked) {
    Beam_Side_Data &b = g->side[0];
    // 12 mm is not in the list, so the index falls to 0, the 5 mm entry. The store may use the
    // index only after a pick; otherwise opening the page would already turn 12 into 5.
    b.layer_plate.t = 12.0;
    Load_Side_Page_State(&b, 0);
    EXPECT_EQ(Joint_Pages.side[0].layer_index, 0);
    Store_Side_Page_State(&b, 0);
    EXPECT_EQ(b.layer_plate.t, 12.0); // not the 5 mm of index 0

    b.layer_plate.t = 15.0;
    Load_Side_Page_State(&b, 0);
    EXPECT_EQ(Joint_Pages.side[0].layer_index, 2);
    // The callback marks the pick for the current side, so the side is set first. Index 3 stands
    // for 20 mm, as index 2 did for 15.
    Joint_Pages.current_side = 0;
    Joint_Pages.side[0].layer_index = 3;
    On_Layer_Thickness_Picked(3, nullptr);
    Store_Side_Page_State(&b, 0);
    EXPECT_EQ(b.layer_plate.t, 20.0);
}

TEST_F(JointPageState, PreloadAndContactShareUnits) {
    Beam_Side_Data &b = g->side[0];
    b.F_p_C = 150000.0;
    b.side_value_5 = 0.4;
    Load_Side_Page_State(&b, 0);
    EXPECT_DOUBLE_EQ(b.F_p_C, 150.0);
    EXPECT_DOUBLE_EQ(Joint_Pages.side[0].contact_percent, 40.0);
    // Loads must alternate with stores: a second load scales the preload again.
    Load_Side_Page_State(&b, 0);
    EXPECT_DOUBLE_EQ(b.F_p_C, 0.15);
    // Two loads need two stores to undo them: 0.15 becomes 150, then 150000.
    Store_Side_Page_State(&b, 0);
    Store_Side_Page_State(&b, 0);
    EXPECT_DOUBLE_EQ(b.F_p_C, 150000.0);
    // Unaffected by the repeated calls, as the share is converted between two fields, 0.4 to 40
    // and back, and not scaled in place.
    EXPECT_DOUBLE_EQ(b.side_value_5, 0.4);
}

// A beam splice with cover plates on top of the base fixture; plate set 0 is the top flange, 1 the
// web, 2 the bottom flange. The base SetUp must run first, since the example joint it sets would
// replace the values chosen here.
struct SplicePageState : JointPageState {
    void SetUp() override {
        JointPageState::SetUp();
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = JOINT_SIDE_RIGHT;
        g->side[0].connection_type = CONNECTION_COVER_PLATES;
        for (int i = 0; i < 3; i++)
            Init_Splice_Plate_Set(&g->splice[i], i);
        g->beam_centred = 0;
    }
};

// z_s: IPE300 150, IPE400 200: 20 + 150 - 200 = -30; back 200 - 30 - 150 = 20.
TEST_F(SplicePageState, TopEdgeOffset) {
    Beams("IPE300", "IPE400");
    // The record keeps the offset between the beam axes and the page that between the top edges,
    // so half the height of each beam enters.
    g->height_offset = 20.0;
    Load_Joint_Page_State(g);
    EXPECT_NEAR(Joint_Pages.delta_z, -30.0, 1e-9);
    Store_Joint_Page_State(g);
    EXPECT_NEAR(g->height_offset, 20.0, 1e-9);
}

// Centred on the web: d_w = 300 - 2 * 10.7 - 2 * 15 = 248.6; 124.3 - 150 + 10.7 + 15 = 0.
TEST_F(SplicePageState, WebPlatesCentredOnTheWeb) {
    Beams("IPE300", "IPE300");
    // Here the store computes delta_z_Lw instead of taking it from a field. Both flanges are
    // alike, so the middle of the web lies on the beam axis and the offset is 0.
    g->cover_plate_position = 2;
    Load_Joint_Page_State(g);
    Store_Joint_Page_State(g);
    EXPECT_NEAR(g->side[0].member.profile.d_w, 248.6, 0.01);
    EXPECT_NEAR(g->delta_z_Lw, 0.0, 0.01);
}

TEST_F(SplicePageState, WebPlatesAtAGivenDistanceAndOnTheSystemLine) {
    Beams("IPE300", "IPE300");
    g->cover_plate_position = 0;
    // The record measures between centre lines, the page from the beam's top edge to the plate's:
    // half the beam is 150 and half this plate 100.
    g->splice[1].outer_plate.b = 200.0;
    g->delta_z_Lw = 12.0;
    Load_Joint_Page_State(g);
    EXPECT_NEAR(Joint_Pages.delta_z_lw, 62.0, 1e-9); // 12 + 150 - 100
    Store_Joint_Page_State(g);
    EXPECT_NEAR(g->delta_z_Lw, 12.0, 1e-9);
}

// ((400 - 10) / 2 - 2 * 40) / 2 = 57.5; (200 - 2 * 30) / 2 = 70.
TEST_F(SplicePageState, EvenDistributionOfTheWebBolts) {
    Beams("IPE300", "IPE300");
    Splice_Plate_Set &web = g->splice[1];
    web.has_outer_plate = 1;
    web.outer_plate.l = 400.0;
    web.outer_plate.b = 200.0;
    g->delta_s = 10.0;
    for (Splice_Bolt_Group *group : {&web.left_bolts, &web.right_bolts}) {
        group->e1 = 40.0;
        group->e2 = 30.0;
        // Three rows leave two gaps, the last divisor in both sums: (195 - 80) / 2 = 57.5 and (200
        // - 60) / 2 = 70.
        group->row_count = group->bolts_per_row = 3;
    }
    Load_Joint_Page_State(g);
    Joint_Pages.even_request[0] = 1;
    Joint_Pages.even_request[1] = 1;
    Store_Joint_Page_State(g);
    for (const Splice_Bolt_Group *group : {&web.left_bolts, &web.right_bolts}) {
        EXPECT_NEAR(group->p1, 57.5, 1e-9);
        EXPECT_NEAR(group->p2, 70.0, 1e-9);
    }
    // A request acts once: the store clears it, so spacings typed later are not evened out again.
    EXPECT_EQ(Joint_Pages.even_request[0], 0);
    EXPECT_EQ(Joint_Pages.even_request[1], 0);
}

TEST_F(SplicePageState, BottomAsTopAndRightAsLeft) {
    Beams("IPE300", "IPE300");
    g->splice[2].outer_plate.t += 5.0; // the sets differ: "= unten" off on the first load
    g->splice[0].right_bolts.e1 += 10.0;
    Load_Joint_Page_State(g);
    EXPECT_EQ(Joint_Pages.bottom_as_top, 0);
    EXPECT_EQ(Joint_Pages.same_bolts[0], 0);
    EXPECT_EQ(Joint_Pages.same_bolts[1], 1);

    Joint_Pages.bottom_as_top = 1;
    Joint_Pages.same_bolts[0] = 1;
    Store_Joint_Page_State(g);
    EXPECT_TRUE(Compare_Splice_Plate_Set(&g->splice[0], &g->splice[2]));
    EXPECT_TRUE(Compare_Splice_Bolt_Group(&g->splice[0].left_bolts, &g->splice[0].right_bolts));

    // Derived once per process: a later load keeps what the user set.
    g->splice[1].right_bolts.e1 += 10.0;
    Joint_Pages.bottom_as_top = 0;
    Load_Joint_Page_State(g);
    EXPECT_EQ(Joint_Pages.bottom_as_top, 0);
    // Still 1 although the web's two groups now differ, because this load no longer compares them.
    EXPECT_EQ(Joint_Pages.same_bolts[1], 1);
}

// The page drops the sign of the face offset: -3.0 is shown as 3.0, while 2.5 stays as it is.
TEST_F(SplicePageState, FillersShownAsAbsoluteValues) {
    Beams("IPE300", "IPE400");
    g->splice[0].face_offset_outer = -3.0;
    g->splice[2].face_offset_inner = 2.5;
    Load_Joint_Page_State(g);
    EXPECT_EQ(Joint_Pages.filler_outer[0], 3.0);
    EXPECT_EQ(Joint_Pages.filler_inner[2], 2.5);
}

// The example joint comes back equal; for every fixture a second load -> store leaves the
// text form unchanged.
TEST_F(JointPageState, RoundTrips) {
    {
        Joint_Geometry before{};
        // Copied before the load, which already converts values inside the record.
        Copy_Joint_Geometry(g, &before);
        Load_Joint_Page_State(g);
        Store_Joint_Page_State(g);
        const Beam_Side_Data &a = before.side[0], &b = g->side[0];
        EXPECT_NEAR(a.member.alpha_b, b.member.alpha_b, 0.01);
        EXPECT_NEAR(a.member.L_v, b.member.L_v, 0.01);
        EXPECT_NEAR(a.F_p_C, b.F_p_C, 0.01);
        EXPECT_NEAR(a.fastener.A_s, b.fastener.A_s, 0.01);
        EXPECT_NEAR(a.e_o, b.e_o, 0.01);
        EXPECT_EQ(a.bolt_rows, b.bolt_rows);
        EXPECT_EQ(a.bolts_per_row, b.bolts_per_row);
        EXPECT_EQ(a.weld_sides, b.weld_sides);
        EXPECT_NEAR(a.top_weld.a, b.top_weld.a, 0.01);
        EXPECT_EQ(before.column.stiffeners, g->column.stiffeners);
        EXPECT_EQ(before.bolt_arrangement_check, g->bolt_arrangement_check);
        EXPECT_NEAR(before.splice[1].left_bolts.fastener.A_s, g->splice[1].left_bolts.fastener.A_s,
                    0.01);
    }
    struct Fixture {
        // Each setter alters the example joint restored just before it. Lambdas without captures
        // convert to plain function pointers; their parameter g hides the fixture's member.
        const char *name;
        void (*set)(Joint_Geometry *);
    } fixtures[] = {
        {"example", [](Joint_Geometry *) {}},
        {"cover-plate splice HEB260",
         [](Joint_Geometry *g) {
             g->kind = JOINT_KIND_BEAM_SPLICE;
             g->sides = JOINT_SIDE_RIGHT;
             g->side[0].connection_type = CONNECTION_COVER_PLATES;
             Set_Profile_From_Name(&g->side[0].member.profile, "HEB260");
             Set_Profile_From_Name(&g->side[1].member.profile, "HEB260");
             for (int i = 0; i < 3; i++)
                 Init_Splice_Plate_Set(&g->splice[i], i);
         }},
        {"frame corner 2/1", [](Joint_Geometry *g) { g->kind = 2, g->corner_variant = 1; }},
        {"frame corner 2/2", [](Joint_Geometry *g) { g->kind = 2, g->corner_variant = 2; }},
        {"frame corner 2/3", [](Joint_Geometry *g) { g->kind = 2, g->corner_variant = 3; }},
        {"frame corner 3/1",
         [](Joint_Geometry *g) { g->kind = 3, g->corner_variant = 1, g->sides = 2; }},
        {"frame corner 3/2",
         [](Joint_Geometry *g) { g->kind = 3, g->corner_variant = 2, g->sides = 2; }},
        {"haunch with thermal layer",
         [](Joint_Geometry *g) {
             g->kind = JOINT_KIND_BEAM_SPLICE;
             g->sides = JOINT_SIDE_RIGHT;
             Beam_Side_Data &s = g->side[0];
             s.member.alpha_v = 8.0;
             s.member.L_v = 600.0;
             s.thermal_layer = 1;
             // A thickness outside the list, so the round trip also shows that it is not replaced
             // by a list entry.
             s.layer_plate.t = 12.0;
             s.F_p_C = 80000.0;
         }},
    };
    for (const Fixture &f : fixtures) {
        // Switches derived only on the first load would otherwise carry over from the previous
        // fixture.
        Reset_Joint_Page_State();
        Set_Example_Joint(&record);
        f.set(g);
        Check_Joint_Data(g, 0, nullptr, 0, 0); // as a stored joint is
        Load_Joint_Page_State(g);
        Store_Joint_Page_State(g);
        // Taken after a full pass, since the first store may still settle values of the fixture;
        // from then on nothing may change.
        const std::string first = Text();
        Load_Joint_Page_State(g);
        Store_Joint_Page_State(g);
        const std::string second = Text();
        // The first differing line, not two whole records.
        size_t at = 0;
        while (at < first.size() && at < second.size() && first[at] == second[at])
            at++;
        // Looks back for the line break before the difference. For at = 0 the subtraction would
        // wrap round, hence the case; without a line break the output starts at the beginning of
        // the text.
        const size_t line = first.rfind('\n', at == 0 ? 0 : at - 1);
        EXPECT_EQ(second.size(), first.size()) << f.name;
        EXPECT_TRUE(first == second)
            << f.name << ": from " << first.substr(line == std::string::npos ? 0 : line, 120)
            << "\nto " << second.substr(line == std::string::npos ? 0 : line, 120);
    }
}

// Some numbers carry two fields: stiffeners 2 means on with the diagonal, 1 on without it. The
// lateral check is on for 1 and off for 2. With 0 web plates the switch is off, yet the count
// shows 1, so a usable choice is already there when it is switched on.
TEST_F(JointPageState, HeadPlateAndColumnFlags) {
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    g->t_pz = 20.0;
    g->column.stiffeners = 2;
    g->column.web_plates = 0;
    g->bolt_arrangement_check = 1;
    Load_Joint_Page_State(g);
    EXPECT_EQ(Joint_Pages.head_plate_on, 1);
    EXPECT_EQ(Joint_Pages.column_stiffeners_on, 1);
    EXPECT_EQ(Joint_Pages.column_diagonal, 1);
    EXPECT_EQ(Joint_Pages.column_web_plates_on, 0);
    EXPECT_EQ(Joint_Pages.column_web_plate_count, 1);
    EXPECT_EQ(Joint_Pages.tstub_lateral_check, 1);
    // The record has no separate head plate flag in use here: switching the plate off stores
    // thickness 0. The stiffener switch stays on, so dropping the diagonal turns 2 into 1 and not
    // into 0.
    Joint_Pages.head_plate_on = 0;
    Joint_Pages.tstub_lateral_check = 0;
    Joint_Pages.column_diagonal = 0;
    Store_Joint_Page_State(g);
    EXPECT_EQ(g->t_pz, 0.0);
    EXPECT_EQ(g->bolt_arrangement_check, 2);
    EXPECT_EQ(g->column.stiffeners, 1);
}

} // namespace
