// Joint pages: reviewed item dumps of the joint-parameter page (joint kinds 0-3, both sides,
// wide and narrow, extended on and off, modes 2 and 3, restricted) and of the column page,
// and the edge cases of the pages as table tests.
#include "pages/column_page.h"
#include "pages/joint_parameter_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../support/profile_tables.h"
#include "../support/test_files.h"
#include "joint/joint_check.h"
#include "joint/joint_example.h"
#include "pages/joint_page_state.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "profile/profile_defaults.h"
#include "single_check_page_fixture.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

using single_check_pages_test::Dump_View_Items;

struct JointPages : ::testing::Test {
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record{};
    Joint_Geometry *g = &record.geometry;
    int slot = -1;
    void SetUp() override {
        Init_Screen_Colours();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 1);
        Init_Joint(&record);
        Set_Example_Joint(&record);
        Clear_Platform_Calls();
    }
    void TearDown() override {
        Release_View_Area(slot);
        Release_Joint(&record);
    }
    // Loads the state, builds the page (side, editable, restricted, mode, extended, narrow).
    int Parameter_Page(int side, int editable, int restricted, int mode, int extended, int narrow) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        int y = 20;
        Build_Joint_Parameter_Page(g, side, slot, 10, &y, 22, 16, 990, editable, restricted, mode,
                                   extended, narrow);
        return y;
    }
    int Column_Page(int editable, int frame_corner, int beam_mode, int extended) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        int y = 20;
        Build_Column_Page(g, slot, 10, &y, 22, 16, 990, editable, frame_corner, beam_mode,
                          extended);
        return y;
    }
    View_Item *Find(const char *text) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->text && strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
    bool Has(const char *text) { return Find(text) != nullptr; }
    bool Bound(const void *value) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->number == value || item->value == value)
                return true;
        return false;
    }
    int Count(unsigned kind) {
        int n = 0;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            n += item->kind == kind;
        return n;
    }
    void Splice(const char *right, const char *left) {
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = JOINT_SIDE_RIGHT;
        g->side[0].connection_type = CONNECTION_COVER_PLATES;
        ASSERT_EQ(Set_Profile_From_Name(&g->side[0].member.profile, right), 0);
        ASSERT_EQ(Set_Profile_From_Name(&g->side[1].member.profile, left), 0);
        for (int i = 0; i < 3; i++)
            Init_Splice_Plate_Set(&g->splice[i], i);
    }
};

// The golden builds together cover kinds 0-3, both sides, wide and narrow, extended on and
// off, modes 2 and 3 and the restricted page.
TEST_F(JointPages, ParameterPageGoldens) {
    struct Case {
        const char *name;
        void (*set)(Joint_Geometry *);
        int side, restricted, mode, extended, narrow;
    } cases[] = {
        {"joint_page_kind0_right_wide", [](Joint_Geometry *) {}, 0, 0, 0, 1, 0},
        {"joint_page_kind0_left_narrow_restricted",
         [](Joint_Geometry *g) { g->sides = JOINT_SIDE_BOTH; }, 1, 1, 0, 0, 1},
        {"joint_page_kind1_mode2_layer",
         [](Joint_Geometry *g) {
             g->kind = JOINT_KIND_BEAM_SPLICE;
             g->side[0].thermal_layer = 1;
             g->side[0].bolts_per_row = 4;
         },
         0, 0, 2, 1, 1},
        {"joint_page_kind2_variant3_welded",
         [](Joint_Geometry *g) {
             g->kind = JOINT_KIND_FRAME_CORNER;
             g->corner_variant = 3;
             g->side[0].connection_type = CONNECTION_WELDED;
         },
         0, 0, 0, 0, 0},
        {"joint_page_kind3_variant1_left",
         [](Joint_Geometry *g) {
             g->kind = JOINT_KIND_CORNER_HEAD;
             g->corner_variant = 1;
             g->sides = JOINT_SIDE_BOTH;
             g->t_pz = 20.0;
         },
         1, 0, 0, 1, 0},
    };
    for (const Case &c : cases) {
        Reset_Joint_Page_State();
        Set_Example_Joint(&record);
        c.set(g);
        Load_Joint_Page_State(g);
        Parameter_Page(c.side, 1, c.restricted, c.mode, c.extended, c.narrow);
        test_files::Expect_Golden(c.name, Dump_View_Items(slot));
    }
}

TEST_F(JointPages, SpliceAndColumnGoldens) {
    Splice("HE260B", "HE260B");
    Load_Joint_Page_State(g);
    Parameter_Page(0, 1, 0, 3, 1, 0);
    test_files::Expect_Golden("joint_page_kind1_mode3_splice", Dump_View_Items(slot));

    Set_Example_Joint(&record);
    g->sides = JOINT_SIDE_BOTH;
    Load_Joint_Page_State(g);
    Column_Page(1, 0, 0, 1);
    test_files::Expect_Golden("column_page_kind0_both", Dump_View_Items(slot));

    Set_Example_Joint(&record);
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->column.stiffeners = 2;
    Reset_Joint_Page_State();
    Load_Joint_Page_State(g);
    Column_Page(0, 1, 0, 0);
    test_files::Expect_Golden("column_page_frame_corner_read_only", Dump_View_Items(slot));
}

TEST_F(JointPages, HeadAndGeometryEdgeCases) {
    // One beam: neither the copy button nor the offset row.
    g->sides = JOINT_SIDE_RIGHT;
    Load_Joint_Page_State(g);
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_FALSE(Has("wie links"));
    EXPECT_FALSE(Bound(&g->side_offset));
    EXPECT_TRUE(Has("Anschluss rechts"));
    g->sides = JOINT_SIDE_BOTH;
    Parameter_Page(1, 1, 0, 0, 1, 0);
    EXPECT_TRUE(Has("wie rechts"));
    EXPECT_TRUE(Bound(&g->side_offset));
    EXPECT_EQ(Joint_Pages.current_side, 1);
    EXPECT_EQ(Joint_Pages.preview_side, 1);
    EXPECT_EQ(Joint_Pages.preview_mode, 0);

    // Mode 2: a heading, and the side is an end plate whatever it was.
    g->side[0].connection_type = CONNECTION_WELDED;
    Parameter_Page(0, 1, 0, 2, 1, 0);
    EXPECT_EQ(g->side[0].connection_type, CONNECTION_END_PLATE);
    EXPECT_TRUE(Has("Stirnblech"));
    EXPECT_FALSE(Has("geschraubter Stirnblechanschluss"));
    EXPECT_FALSE(Has("Schraubenabstände überprüfen")); // no check block with mode 2

    // Frame corner, variant 3: no haunch rows, the haunch switched off.
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 3;
    Joint_Pages.side[0].haunched = 1;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_EQ(Joint_Pages.side[0].haunched, 0);
    EXPECT_FALSE(Has("Voute"));
    EXPECT_FALSE(Bound(&Joint_Pages.side[0].L_v));
}

TEST_F(JointPages, ReadOnlyPageKeepsVouteReacting) {
    Load_Joint_Page_State(g);
    Joint_Pages.side[0].haunched = 1;
    Joint_Pages.side[0].L_v = 0.0;
    const double alpha_v = Joint_Pages.side[0].alpha_v;
    Parameter_Page(0, 0, 0, 0, 1, 0);
    View_Item *voute = Find("Voute");
    ASSERT_NE(voute, nullptr);
    EXPECT_EQ(*voute->enabled, 1);
    // The page's own fields are all disabled (the fastener rows stay editable by design).
    Joint_Side_Page_State &s = Joint_Pages.side[0];
    for (const double *bound : {&s.L_v, &s.h_v, &s.alpha_v, &g->side[0].beta_j, &g->side[0].h_p_o,
                                &g->side[0].e_o, &s.n}) {
        bool found = false;
        for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next)
            if (i->kind == KIND_NUMBER && i->number == bound) {
                found = true;
                EXPECT_EQ(*i->enabled, 0);
                EXPECT_EQ(i->colour, Screen_Colours.grey);
            }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(Find("Länge der Voute")->colour, Screen_Colours.grey);
    EXPECT_EQ(Joint_Pages.side[0].h_v, 0.0);
    EXPECT_EQ(Joint_Pages.side[0].alpha_v, alpha_v);
}

TEST_F(JointPages, ConnectionSectionEdgeCases) {
    // A welded beam splice with a full-penetration butt weld has no weld section.
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->side[0].connection_type = CONNECTION_WELDED;
    Load_Joint_Page_State(g);
    Joint_Pages.side[0].weld_choice = 1;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_FALSE(Has("Schweißnähte"));
    Joint_Pages.side[0].weld_choice = 0;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_TRUE(Has("Schweißnähte"));
    EXPECT_TRUE(Has("an den Flanschen einseitig (HY-Naht)"));

    // Welded diagonal frame corner: the intermediate plate as text, choice 2, its rows.
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 3;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_EQ(Joint_Pages.side[0].weld_choice, 2);
    EXPECT_TRUE(Has("Zwischenblech mit Kehlnähten"));
    EXPECT_TRUE(Bound(&g->h_zw_o));

    // Without the extended options the tension plate takes the flange's values (0).
    g->corner_variant = 1;
    g->tension_plate.t = 12.0;
    g->tension_plate.b = 200.0;
    Parameter_Page(0, 1, 0, 0, 0, 0);
    EXPECT_EQ(g->tension_plate.t, 0.0);
    EXPECT_EQ(g->tension_plate.b, 0.0);

    // Only a beam splice keeps a thermal layer.
    g->side[0].connection_type = CONNECTION_END_PLATE;
    g->side[0].thermal_layer = 1;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_EQ(g->side[0].thermal_layer, 0);
}

TEST_F(JointPages, BoltRowEdgeCases) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->side[0].bolt_rows = 3;
    Load_Joint_Page_State(g);
    Joint_Pages.side[0].four_bolts = 1;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_TRUE(Bound(&g->end_plate_method));
    EXPECT_TRUE(Bound(&g->side[0].w_2));
    EXPECT_EQ(Count(KIND_LIST_BOX), 3); // one arrangement per row
    Joint_Pages.side[0].four_bolts = 0;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_FALSE(Bound(&g->end_plate_method));
    EXPECT_EQ(Count(KIND_LIST_BOX), 0);

    // More rows than the side holds: 19 pitches at most.
    Joint_Pages.side[0].n = 25.0;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_TRUE(Bound(&g->side[0].p[18]));

    // Other kinds: two bolts per row on every build.
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    Joint_Pages.side[0].n = 3.0;
    Joint_Pages.side[0].four_bolts = 1;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_EQ(Joint_Pages.side[0].four_bolts, 0);

    // Without the extended options the group options are fixed and no counts are offered.
    g->all_rows_individually = 0;
    g->automatic_groups = 0;
    g->group_reference = 2;
    Parameter_Page(0, 1, 0, 0, 0, 0);
    EXPECT_EQ(g->all_rows_individually, 1);
    EXPECT_EQ(g->automatic_groups, 1);
    EXPECT_EQ(g->group_reference, 1);
    EXPECT_FALSE(Bound(&Joint_Pages.side[0].n_zo));

    // A slip-resistant fastener without the extended options: class A. (The joint's bolts
    // are given elsewhere, so the fastener rows do not run here.)
    g->print_uniform_fastener = 1;
    g->side[0].fastener.slip_resistant = 1;
    g->side[0].slip_class = 2;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_EQ(g->side[0].slip_class, 2);
    EXPECT_TRUE(Has("gleitfest,"));
    Parameter_Page(0, 1, 0, 0, 0, 0);
    EXPECT_EQ(g->side[0].slip_class, 0);
    g->print_uniform_fastener = 0;

    // Flange cleats with one row at the beam flange: e_t but no p_t.
    g->side[0].connection_type = CONNECTION_FLANGE_CLEATS;
    Joint_Pages.side[0].n_t = 1.0;
    Parameter_Page(0, 1, 0, 0, 1, 0);
    EXPECT_TRUE(Bound(&g->side[0].e_t));
    EXPECT_FALSE(Bound(&g->side[0].p_t));
    // Restricted: no flange cleats to choose.
    Parameter_Page(0, 1, 1, 0, 1, 0);
    EXPECT_FALSE(Has("geschraubter Flanschwinkelanschluss"));
}

TEST_F(JointPages, SpliceSectionEdgeCases) {
    Splice("IPE300", "IPE300");
    g->splice[1].has_outer_plate = 1;
    Load_Joint_Page_State(g);
    Joint_Pages.bottom_as_top = 0;
    Parameter_Page(0, 1, 0, 3, 1, 0);
    EXPECT_TRUE(Has("Gurtlaschen unten"));
    EXPECT_TRUE(Has("Laschen mittig bzgl. des Stegs"));
    Joint_Pages.bottom_as_top = 1;
    Parameter_Page(0, 1, 0, 3, 1, 0);
    EXPECT_FALSE(Has("Gurtlaschen unten"));

    // A group with one row each way shows no pitches.
    Joint_Pages.splice_rows[1][0][0] = 1.0;
    Joint_Pages.splice_rows[1][0][1] = 1.0;
    Parameter_Page(0, 1, 0, 3, 1, 0);
    EXPECT_FALSE(Bound(&g->splice[1].left_bolts.p1));
    EXPECT_FALSE(Bound(&g->splice[1].left_bolts.p2));

    // A set without outer plate shows only its check box.
    g->splice[0].has_outer_plate = 0;
    Parameter_Page(0, 1, 0, 3, 1, 0);
    EXPECT_FALSE(Bound(&g->splice[0].left_bolts.e1));
    EXPECT_TRUE(Bound(&g->splice[0].has_outer_plate));

    // Beams that are not both I-like: no flange blocks, no heading, the beam wording.
    Splice("IPE300", "IPE300");
    g->side[1].member.profile.type = 1;
    g->splice[1].has_outer_plate = 1;
    Parameter_Page(0, 1, 0, 3, 1, 0);
    EXPECT_FALSE(Has("Gurtlaschen oben"));
    EXPECT_FALSE(Has("Steglaschen"));
    EXPECT_TRUE(Has("Laschen mittig bzgl. des Trägers"));
}

TEST_F(JointPages, ColumnPageEdgeCases) {
    // A beam splice: no column, only the right beam's block.
    g->kind = JOINT_KIND_BEAM_SPLICE;
    Load_Joint_Page_State(g);
    Column_Page(1, 0, 0, 1);
    EXPECT_FALSE(Has("Stütze"));
    EXPECT_TRUE(Bound(&g->side[0].member.profile.kind));
    EXPECT_FALSE(Bound(&g->side[1].member.profile.kind));
    EXPECT_EQ(g->side[0].rib, 0);
    EXPECT_FALSE(Has("Verstärkung der Verbindung durch Dreieckrippen"));

    // The left beam only.
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    g->sides = JOINT_SIDE_LEFT;
    Column_Page(1, 0, 0, 1);
    EXPECT_TRUE(Has("Träger links"));
    EXPECT_FALSE(Bound(&g->side[0].member.profile.kind));

    // Stiffeners without the extended options: no cutout row, the cutout cleared.
    g->sides = JOINT_SIDE_RIGHT;
    Joint_Pages.column_stiffeners_on = 1;
    Joint_Pages.column_web_plates_on = 0;
    g->column.c_st = 12.0;
    Column_Page(1, 0, 0, 0);
    EXPECT_FALSE(Bound(&g->column.c_st));
    EXPECT_EQ(g->column.c_st, 0.0);
    // Intermediate stiffeners offered with column stiffeners and one beam; gone with web plates.
    EXPECT_TRUE(Has("Verstärkung der Verbindung durch Zwischensteifen"));
    g->side[0].intermediate_stiffeners = 1;
    Joint_Pages.column_web_plates_on = 1;
    Column_Page(1, 0, 0, 0);
    EXPECT_FALSE(Has("Verstärkung der Verbindung durch Zwischensteifen"));
    EXPECT_EQ(g->side[0].intermediate_stiffeners, 0);

    // Diagonal stiffeners: only with the flag in a frame corner, stiffeners and no web plates.
    struct Case {
        int kind, frame_corner, web_plates, offered;
    } cases[] = {{2, 1, 0, 1}, {2, 0, 0, 0}, {0, 1, 0, 0}, {2, 1, 1, 0}};
    for (const Case &c : cases) {
        g->kind = c.kind;
        Joint_Pages.column_web_plates_on = c.web_plates;
        Joint_Pages.column_diagonal = 1;
        Column_Page(1, c.frame_corner, 0, 1);
        EXPECT_EQ(Has("Diagonalsteifen"), c.offered == 1) << c.kind << c.frame_corner;
        EXPECT_EQ(Joint_Pages.column_diagonal, c.offered) << c.kind << c.frame_corner;
    }

    // Without the frame-corner flag the beam web plates are switched off on every build.
    Joint_Pages.side[0].web_plates_on = 1;
    Column_Page(1, 0, 0, 1);
    EXPECT_EQ(Joint_Pages.side[0].web_plates_on, 0);
    EXPECT_FALSE(Has("Verstärkung des Trägerprofils durch Stegbleche"));
}

} // namespace
