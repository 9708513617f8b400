// Joints built as the typified-connection computation builds them from the shipped
// catalogue: the data check, the parameter print and the design forces.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "fastener/fastener.h"
#include "frame/catalogue.h"
#include "joint/joint_check.h"
#include "joint/joint_load_print.h"
#include "joint/joint_prepare.h"
#include "joint/joint_print.h"
#include "oli/paragraph.h"
#include "platform/recording.h"
#include "profile/profile_defaults.h"
#include "tests/support/message_boxes.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

// These tests turn a connection catalogue entry into a complete joint record and check what the
// data check derives from it and what the print functions list. SetUp initialises the shared
// record and TearDown releases it. In between, Build has to run first, because the data check and
// the printing work on the geometry it fills. Combinations adds loads only where a load table is
// printed. Numeric tests run the check without a list, while the listing tests capture the output
// and compare it with a golden file.
class Typified : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
    // Has to be set before Build reads the catalogue. As a fixture member it is constructed before
    // SetUp and the test body run.
    test_files::Environment_Variable catalogue{"YRD_PRIVAT_DATAPATH",
                                               STAHL_SOURCE_DIR "/data/private"};
    Joint_Record joint = {};

    void SetUp() override { Init_Joint(&joint); }
    void TearDown() override { Release_Joint(&joint); }

    // The fields the typified computation sets, from catalogue entry id.
    void Build(int id, int kind, bool stiffened) {
        Catalogue_Entry e;
        Clear_Catalogue_Entry(&e);
        e.id = id;
        // ASSERT_EQ returns from the enclosing function, so Build has to stay void.
        ASSERT_EQ(0, Read_Connection_Catalogue());
        ASSERT_EQ(0, Copy_Catalogue_Entry_By_Id(&e));
        Joint_Record &r = joint;
        r.advanced_settings = 1;
        r.factors.use_nad = 1;
        r.uniform_steel = 1;
        r.uniform_fastener = 1;
        r.component_set = 0xC0EFF;
        // These switches are set one by one, to 1 here and to 0 below, so the golden lists do not
        // depend on the values Init_Joint leaves in them.
        for (int *row : {&r.switch_8, &r.switch_9, &r.switch_11, &r.switch_12, &r.weld_check,
                         &r.bolts_shear_bearing, &r.switch_16, &r.stiffener_check,
                         &r.column_web_panel, &r.switch_27})
            *row = 1;
        for (int *row : {&r.partial_forces, &r.haunch_check, &r.buckling_check, &r.switch_20,
                         &r.shear_field_check, &r.switch_23, &r.weld_component,
                         &r.manual_components})
            *row = 0;
        Joint_Geometry &g = r.geometry;
        g.all_rows_individually = g.tstub_alternative = g.no_block_tearing = 1;
        for (int *G : {&g.tension_bolts_elastic, &g.automatic_groups, &g.bolt_arrangement_check,
                       &g.weld_check, &g.end_plate_method, &g.limit_bolt_resistance,
                       &g.tstub_welds, &g.shear_all_rows, &g.mnv_interaction,
                       &g.end_plate_shear_check})
            *G = 0;
        g.kind = kind;
        g.sides = 0;
        // Only a beam-to-column joint gets a column profile; a splice leaves the column as
        // Init_Joint set it. Without stiffeners, their thickness and welds are zeroed along with
        // the flag.
        if (kind == JOINT_KIND_BEAM_TO_COLUMN) {
            ASSERT_EQ(0, Set_Profile_From_Name(&g.column.profile, "HE300B"));
            g.column.stiffeners = stiffened ? 1 : 0;
            g.column.stiffener.t = stiffened ? 12.0 : 0.0;
            g.column.a_st_f = g.column.a_st_w = stiffened ? 4.0 : 0.0;
        }
        // Both sides get the same beam, plate and bolts, so a splice is symmetrical.
        for (Beam_Side_Data &s : g.side) {
            ASSERT_EQ(0, Set_Profile_From_Name(&s.member.profile, e.profile_name));
            s.connection_type = CONNECTION_END_PLATE;
            s.end_plate.t = e.t_p;
            s.end_plate.b = e.b_p;
            s.h_p_o = e.u_1;
            s.h_p_u = e.u_1n;
            // The third character of the connection type decides the bolts per row: '2' or '4'
            // gives four, anything else two. The text therefore needs at least three characters.
            const bool four = e.connection_type[2] == '2' || e.connection_type[2] == '4';
            s.bolts_per_row = four ? 4 : 2;
            // A second row spacing exists only with a third row, so a p_12 of 0 gives two rows.
            // The small threshold keeps a rounding remainder from counting as a spacing.
            s.bolt_rows = e.p_12 > 0.001 ? 3 : 2;
            s.tension_rows_top = s.tension_rows_bottom = 1;
            s.shear_rows_top = s.shear_rows_bottom = 1;
            s.e_2 = e.e_2;
            s.w_2 = e.p_2;
            s.e_o = e.e_1;
            s.p[0] = e.p_11;
            s.p[1] = e.p_12;
            for (int k = 0; k < s.bolt_rows; k++) {
                s.bolts_in_row[k] = s.bolts_per_row;
                s.bolt_kind[k] = 1;
            }
            // The defaults come first, since the catalogue thicknesses assigned below must
            // overwrite them. Both flange welds share a_f.
            Set_Default_Weld(&s.top_weld);
            Set_Default_Weld(&s.web_weld);
            Set_Default_Weld(&s.bottom_weld);
            s.top_weld.a = s.bottom_weld.a = e.a_f;
            s.web_weld.a = e.a_w;
        }
        // The catalogue names the bolt size as text while the record holds an index, so the size
        // texts are searched for an exact match. Without one, size_index keeps its earlier value.
        for (int size = 0; size < 12; size++)
            if (std::strcmp(Get_Bolt_Size_Text(size), e.bolt_size) == 0)
                r.fastener.size_index = size;
        r.fastener.grade_index = 6; // 10.9
        // Comes last, once profiles, plates and fastener are in the record.
        Prepare_Joint_Materials(&r);
    }

    std::string Listed(const std::function<void(FILE *)> &prints) {
        // Paragraph state outlives a single call, so it is closed and reset before capturing;
        // otherwise an earlier test could change this text. The second close, inside the capture,
        // puts the end of the last paragraph into the returned string.
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }
    static bool Has(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }
    // One combination with the beam forces only, the unused forces cleared.
    void Combinations(int count) {
        // The table must have its size before the loop writes to the rows.
        Resize_Load_Table(&joint.loads, count, LOAD_KIND_NODE);
        for (int i = 0; i < count; i++) {
            std::snprintf(joint.loads.node_loads[i].name, 48, "LK%d", i + 1);
            // Moments in Nmm, shear in N. With count = 5, LK1 has -85 kNm and 120 kN, and LK5 has
            // -45 kNm and 100 kN.
            joint.loads.node_loads[i].values[M_b1] = -85.0e6 + 10.0e6 * i;
            joint.loads.node_loads[i].values[V_b1] = 120.0e3 - 5.0e3 * i;
        }
    }
};

TEST_F(Typified, BeamToColumnIpe300OnAStiffenedHe300b) {
    Build(9, JOINT_KIND_BEAM_TO_COLUMN, true);
    Joint_Geometry &g = joint.geometry;
    ASSERT_EQ(0, Check_Joint_Data(&g, 0, nullptr, 0, 1));
    const Beam_Side_Data &s = g.side[0];
    // Build does not assign the plate length, e_u or the inner gauge, so these expectations cover
    // derived values. The plate is 30 mm longer than the 300 mm beam depth.
    EXPECT_NEAR(330.0, s.end_plate.l, 1e-6);
    EXPECT_NEAR(61.0, s.e_u, 1e-6);
    EXPECT_NEAR(80.0, s.inner_gauge, 1e-6);
    EXPECT_EQ(1, s.tension_rows_top);
    EXPECT_EQ(1, s.tension_rows_bottom);
    EXPECT_EQ(1, s.shear_rows_top);
    EXPECT_EQ(1, s.shear_rows_bottom);
    // 0.7 x 1000 N/mm2 x 245 mm2 = 171500 N, the preload of a 10.9 bolt with the stress area of an
    // M20.
    EXPECT_NEAR(171500.0, s.F_p_C, 1e-6);
    // Stiffeners at the beam flange centres: 300 - 10.7 apart, the upper 5.35 mm down.
    EXPECT_NEAR(289.3, g.column.d_st, 1e-4);
    EXPECT_NEAR(5.35, g.column.stiffener_level, 1e-4);
}

TEST_F(Typified, BeamSpliceIpe400WithFourBoltsPerRow) {
    Build(17, JOINT_KIND_BEAM_SPLICE, false);
    Joint_Geometry &g = joint.geometry;
    ASSERT_EQ(0, Check_Joint_Data(&g, 0, nullptr, 0, 1));
    EXPECT_NEAR(430.0, g.side[0].end_plate.l, 1e-6);
    EXPECT_NEAR(64.0, g.side[0].e_u, 1e-6);
    EXPECT_NEAR(70.0, g.side[0].inner_gauge, 1e-6);
}

TEST_F(Typified, FourBoltsPerRowAtAColumnAreRefused) {
    Build(11, JOINT_KIND_BEAM_TO_COLUMN, true);
    // Cleared after Build, so the message box found below can only come from the data check.
    Clear_Platform_Calls();
    EXPECT_EQ(1, Check_Joint_Data(&joint.geometry, 0, nullptr, 0, 1));
    EXPECT_NE(std::string::npos,
              test_files::Last_Message_Box().find(
                  "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechsto"));
}

TEST_F(Typified, ListOfTheColumnJoint) {
    Build(9, JOINT_KIND_BEAM_TO_COLUMN, true);
    Combinations(1);
    const std::string text = Listed([&](FILE *list) {
        // The check runs before the parameters are printed because it completes the geometry, such
        // as the stiffener distance d_st expected below.
        Check_Joint_Data(&joint.geometry, 0, list, 1, 0);
        Print_Joint_Parameters(&joint.geometry, list, 0);
        Print_Load_Table(&joint, list, 1);
    });
    // Key phrases are tested separately, so a missing one is named in the failure before the whole
    // text is compared.
    for (const char *line :
         {"╬HParameter der Stütze",
          " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = 289.3 mm)",
          "Aussparung an den Steifen c╬\\st╬r = 40.5 mm", "╬HParameter des Trägers",
          "geschraubter Stirnblechanschluss:", "2 Schraubenreihen mit je 2 Schrauben",
          "Schweißnähte im Anschluss:", "╬HDatencheck"})
        EXPECT_TRUE(Has(text, line)) << line;
    test_files::Expect_Golden("typified_column_joint.oli", text);
}

TEST_F(Typified, ListOfTheBeamSplice) {
    Build(17, JOINT_KIND_BEAM_SPLICE, false);
    Combinations(5);
    const std::string text = Listed([&](FILE *list) {
        Check_Joint_Data(&joint.geometry, 0, list, 1, 0);
        Print_Joint_Parameters(&joint.geometry, list, 0);
        Print_Load_Table(&joint, list, 1);
    });
    // A splice has no column, so its parameter section must be absent.
    EXPECT_FALSE(Has(text, "Parameter der Stütze"));
    EXPECT_TRUE(Has(text, "Berechnungsmethode (4 Schrauben je Reihe) nach dem Schlussbericht des "
                          "AIF-Projekts 15059"))
        << text;
    EXPECT_TRUE(Has(text, "w╬\\2╬r = 55.0 mm")) << text;
    // Has to be fatal: if the marker were missing, find would return npos, and the comparison
    // below would pass for any position of the weld picture.
    ASSERT_TRUE(Has(text, "#SHOWTABLE"));
    EXPECT_LT(text.find("schweissnaht_1"), text.find("#SHOWTABLE"));
    test_files::Expect_Golden("typified_beam_splice.oli", text);
}

} // namespace
