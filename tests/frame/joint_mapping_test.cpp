// Mapping of catalogue connections onto the general joint model: the values the joint
// model derives from the mapped data, the mirrored arrangement, types and sizes outside
// the tables, and every shipped catalogue entry as a beam splice.
#include "frame/joint_mapping.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "frame/catalogue.h"
#include "frame/stored_connection.h"
#include "profile/profile_defaults.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

const char Shipped_Private[] = STAHL_SOURCE_DIR "/data/private";

class Joint_Mapping : public ::testing::Test {
  protected:
    void SetUp() override {
        Refresh_Mode = 1;
        memset(&record, 0, sizeof record);
        memset(&joint, 0, sizeof joint);
        Set_Typified_Connection_Defaults(&record);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
    }
    void TearDown() override {
        Release_Joint(&joint);
        Free_Typified_Connection(&record);
        Refresh_Mode = 0;
    }
    // Entry id of the shipped catalogue; beam to column at an HE280A with stiffeners.
    void Use_Entry(int id, int kind = JOINT_BEAM_TO_COLUMN) {
        record.entry.id = id;
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0) << id;
        record.kind = kind;
        record.steel_grade = 0;
        record.bolt_class = 6;
        record.column_stiffeners = 1;
        Init_Profile_HE280A(&record.column);
    }
    const Beam_Side_Data &Side() const { return joint.geometry.side[0]; }
    void Expect_Row_Groups(int top_t, int bottom_t, int top_s, int bottom_s) const {
        EXPECT_EQ(Side().tension_rows_top, top_t);
        EXPECT_EQ(Side().tension_rows_bottom, bottom_t);
        EXPECT_EQ(Side().shear_rows_top, top_s);
        EXPECT_EQ(Side().shear_rows_bottom, bottom_s);
    }

    test_files::Environment_Variable private_data{"YRD_PRIVAT_DATAPATH", Shipped_Private};
    test_files::Shipped_Profile_Tables profile_tables;
    Typified_Connection record;
    Joint_Record joint;
};

TEST(Connection_Tables, TypesAndSizes) {
    struct Case {
        const char *type;
        int rows, per_row;
    } types[] = {{"IH1.1", 2, 2}, {"IH2.1", 2, 4},   {"IH3.1", 3, 2}, {"IH4.1", 3, 4},
                 {"ih3.1", 3, 2}, {"IH5.1", -1, -1}, {"IH1", -1, -1}, {"", -1, -1}};
    for (const Case &c : types) {
        EXPECT_EQ(Get_Connection_Type_Rows(c.type), c.rows) << c.type;
        EXPECT_EQ(Get_Connection_Type_Bolts_Per_Row(c.type), c.per_row) << c.type;
    }
    EXPECT_EQ(Get_Connection_Type_Rows(nullptr), -1);
    struct Size {
        const char *text;
        int index;
    } sizes[] = {{"M16", 5},  {"M20", 6},  {"M22", 7},  {"M24", 8}, {"M27", 9},
                 {"M30", 10}, {"M12", -1}, {"M36", -1}, {"M2", -1}, {"", -1}};
    for (const Size &s : sizes)
        EXPECT_EQ(Get_Connection_Bolt_Size_Index(s.text), s.index) << s.text;
}

// Entry 433: IPE300 IH3.1 M20, t_p 20, b_p 150, e_1 30, p 81/208, u_1 65, u_1n 15, w 80,
// e_2 35, a_w 4, a_f 6.
TEST_F(Joint_Mapping, Entry433AtAStiffenedColumn) {
    Use_Entry(433);
    ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
    const Joint_Geometry &g = joint.geometry;
    EXPECT_EQ(g.kind, JOINT_KIND_BEAM_TO_COLUMN);
    EXPECT_EQ(g.sides, JOINT_SIDE_RIGHT);
    EXPECT_EQ(joint.fastener.size_index, 6);
    EXPECT_EQ(joint.fastener.grade_index, 6);
    EXPECT_DOUBLE_EQ(joint.fastener.d, 20.0); // the M20's own dimensions
    EXPECT_EQ(Side().fastener.size_index, 6);
    EXPECT_EQ(joint.component_set, 0xC0EFF);
    EXPECT_EQ(joint.switch_8, 1);
    EXPECT_EQ(g.end_plate_method, 0);
    // Stiffeners: t = t_f of the IPE300; b = max((280 - 8) / 2 - 2 * 6, (150 - 8) / 2).
    EXPECT_EQ(g.column.stiffeners, 1);
    EXPECT_NEAR(g.column.stiffener.t, 10.7, 1e-4);
    EXPECT_NEAR(g.column.stiffener.b, 124.0, 1e-4);
    EXPECT_DOUBLE_EQ(g.column.a_st_f, 6.0);
    EXPECT_DOUBLE_EQ(g.column.a_st_w, 4.0);
    // Derived by the joint model: h_p = 65 + 15 + 300, e_1n = 380 - 30 - 81 - 208,
    // w = 150 - 2 * 35.
    EXPECT_NEAR(Side().end_plate.l, 380.0, 0.01);
    EXPECT_NEAR(Side().e_u, 61.0, 0.01);
    EXPECT_NEAR(Side().inner_gauge, 80.0, 0.01);
    EXPECT_EQ(Side().bolt_rows, 3);
    EXPECT_EQ(Side().bolts_per_row, 2);
    // The first row lies in the projection (u_1 65 > e_1 30).
    Expect_Row_Groups(2, 1, 1, 2);
    EXPECT_DOUBLE_EQ(Side().top_weld.a, 6.0);
    EXPECT_DOUBLE_EQ(Side().web_weld.a, 4.0);
}

TEST_F(Joint_Mapping, MirroredEntry433TurnsTheSideUpsideDown) {
    Use_Entry(433);
    record.mirrored = 1;
    ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
    EXPECT_DOUBLE_EQ(Side().h_p_o, 15.0);
    EXPECT_DOUBLE_EQ(Side().h_p_u, 65.0);
    EXPECT_NEAR(Side().e_o, 61.0, 0.01);
    EXPECT_DOUBLE_EQ(Side().p[0], 208.0);
    EXPECT_DOUBLE_EQ(Side().p[1], 81.0);
    EXPECT_DOUBLE_EQ(Side().p[2], 0.0);
    EXPECT_NEAR(Side().e_u, 30.0, 0.01);
    EXPECT_NEAR(Side().end_plate.l, 380.0, 0.01);
    Expect_Row_Groups(1, 2, 2, 1);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(Side().bolts_in_row[i], 2) << i;
        EXPECT_EQ(Side().bolt_kind[i], 1) << i;
    }
}

// A mirrored type with four bolts per row and unequal flanges: the rows and flange data
// travel together.
TEST_F(Joint_Mapping, MirroredSpliceExchangesFlangesAndWelds) {
    Use_Entry(433, JOINT_BEAM_SPLICE);
    record.entry.a_f = 7.0;
    record.mirrored = 1;
    ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
    EXPECT_EQ(joint.geometry.kind, JOINT_KIND_BEAM_SPLICE);
    EXPECT_EQ(joint.geometry.column.stiffeners, 0);
    EXPECT_DOUBLE_EQ(Side().top_weld.a, 7.0);
    EXPECT_DOUBLE_EQ(Side().bottom_weld.a, 7.0);
    EXPECT_DOUBLE_EQ(Side().web_weld.a, 4.0);
    EXPECT_NEAR(Side().member.profile.t_fo, 10.7, 1e-4);
}

TEST_F(Joint_Mapping, Entry9WithoutProjectionRow) {
    Use_Entry(9); // IPE300 IH1.1 M20: e_1 61 > u_1 15
    ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
    Expect_Row_Groups(1, 1, 1, 1);
    EXPECT_NEAR(Side().end_plate.l, 330.0, 0.01);
    EXPECT_NEAR(Side().e_u, 61.0, 0.01);
    record.mirrored = 1;
    ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
    Expect_Row_Groups(1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(Side().p[0], 208.0);
}

// Type or size outside the tables, or no connection: invalid, and nothing reaches the
// joint's bolt pattern (no negative row count, no default bolt under another name).
TEST_F(Joint_Mapping, UnknownTypeOrSizeIsInvalid) {
    struct Case {
        const char *type, *size;
    } cases[] = {{"IH5.1", "M20"}, {"IH3.1", "M36"}, {"IH3.1", "M12"}, {"XX", "M20"}};
    for (const Case &c : cases) {
        Use_Entry(433);
        record.mirrored = 1;
        snprintf(record.entry.connection_type, sizeof record.entry.connection_type, "%s", c.type);
        snprintf(record.entry.bolt_size, sizeof record.entry.bolt_size, "%s", c.size);
        EXPECT_EQ(Map_Connection_To_Joint(&record, &joint, 1), 1) << c.type << c.size;
        EXPECT_GE(Side().bolt_rows, 0);
        EXPECT_EQ(Side().connection_type, joint.geometry.side[1].connection_type);
    }
    record.entry.id = 0;
    EXPECT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 1);
    EXPECT_EQ(Map_Connection_To_Joint(nullptr, &joint, 0), 1);
    EXPECT_EQ(Map_Connection_To_Joint(&record, nullptr, 0), 1);
}

// A mapping that fails leaves no load table of an earlier one in the joint: not mapped at all
// (no entry, a type outside the tables) or refused by the data check (four bolts a row at a
// column).
TEST_F(Joint_Mapping, FailedMappingKeepsNoEarlierLoads) {
    int four_bolts = 0; // an IH2.1 entry: four bolts a row, refused at a column
    FILE *file = fopen(STAHL_SOURCE_DIR "/data/private/EC3_TypV.dat", "r");
    ASSERT_NE(file, nullptr);
    int count = 0, id = 0;
    char profile[64], type[16], size[16];
    ASSERT_EQ(fscanf(file, "%d", &count), 1);
    while (!four_bolts && fscanf(file, "%d %63s %15s %15s%*[^\n]", &id, profile, type, size) == 4)
        if (strcmp(type, "IH2.1") == 0)
            four_bolts = id;
    fclose(file);
    ASSERT_NE(four_bolts, 0);
    for (int failure = 0; failure < 3; failure++) {
        SCOPED_TRACE(failure);
        Use_Entry(failure == 2 ? four_bolts : 433);
        if (failure == 2)
            record.kind = JOINT_BEAM_SPLICE;
        ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
        Resize_Load_Table(&joint.loads, 3, LOAD_KIND_FACE_EC3);
        ASSERT_NE(joint.loads.face_loads_ec3, nullptr);
        if (failure == 0)
            record.entry.id = 0;
        else if (failure == 1)
            snprintf(record.entry.connection_type, sizeof record.entry.connection_type, "XX");
        else
            record.kind = JOINT_BEAM_TO_COLUMN;
        EXPECT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 1);
        EXPECT_EQ(joint.loads.count, 0);
        EXPECT_EQ(joint.loads.face_loads_ec3, nullptr);
        EXPECT_EQ(joint.loads.face_loads_system, nullptr);
        EXPECT_EQ(joint.loads.node_loads, nullptr);
    }
}

// An IH2.1 at a column is refused by the joint model (four bolts per row only in a
// splice); the same connection as a splice is valid.
TEST_F(Joint_Mapping, FourBoltsPerRowOnlyInASplice) {
    std::vector<int> ids;
    FILE *file = fopen(STAHL_SOURCE_DIR "/data/private/EC3_TypV.dat", "r");
    ASSERT_NE(file, nullptr);
    int count = 0, id = 0;
    char profile[64], type[16], size[16];
    ASSERT_EQ(fscanf(file, "%d", &count), 1);
    while (fscanf(file, "%d %63s %15s %15s%*[^\n]", &id, profile, type, size) == 4)
        if (strcmp(type, "IH2.1") == 0)
            ids.push_back(id);
    fclose(file);
    ASSERT_FALSE(ids.empty());
    Use_Entry(ids.front());
    EXPECT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 1);
    record.kind = JOINT_BEAM_SPLICE;
    EXPECT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
}

// Every shipped entry as a splice: the joint model derives the plate height, the edge
// distance at the other end and the gauge the catalogue lists; mirrored, the edge
// distances change places.
TEST_F(Joint_Mapping, EveryCatalogueEntryAsASplice) {
    FILE *file = fopen(STAHL_SOURCE_DIR "/data/private/EC3_TypV.dat", "r");
    ASSERT_NE(file, nullptr);
    int count = 0;
    ASSERT_EQ(fscanf(file, "%d", &count), 1);
    std::vector<int> ids;
    int id = 0;
    while (fscanf(file, "%d%*[^\n]", &id) == 1)
        ids.push_back(id);
    fclose(file);
    ASSERT_EQ((int)ids.size(), count);
    for (int entry : ids) {
        Use_Entry(entry, JOINT_BEAM_SPLICE);
        const Catalogue_Entry e = record.entry;
        for (int mirrored = 0; mirrored < 2; mirrored++) {
            record.mirrored = mirrored;
            ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0) << entry;
            EXPECT_NEAR(Side().end_plate.l, e.h_p, 0.01) << entry;
            EXPECT_NEAR(Side().e_u, mirrored ? e.e_1 : e.e_1n, 0.01) << entry;
            EXPECT_NEAR(Side().e_o, mirrored ? e.e_1n : e.e_1, 0.01) << entry;
            EXPECT_NEAR(Side().inner_gauge, e.w, 0.01) << entry;
            EXPECT_GT(Side().p[0], 0.1) << entry;
        }
    }
}

} // namespace

namespace {

// The connection as computed with, against the catalogue's own values: every shipped entry as
// a splice, upright and mirrored, gives back its entry (the catalogue's h_p, e_1n and w are
// those the joint model derives; mirrored, the rows are turned back). A plate edited by hand
// (h_p 400, e_1n 100, w 90 at entry 9, IPE300 with u_1 = u_1n = 15) is computed with the derived
// 15 + 300 + 15 = 330 mm, 330 - 61 - 208 = 61 mm and 150 - 2 x 35 = 80 mm; a missing second
// pitch of three rows is filled with the first, and a pitch of two bolts a row is not used.
TEST_F(Joint_Mapping, ComputedConnectionIsTheEntryInItsOwnOrientation) {
    FILE *file = fopen(STAHL_SOURCE_DIR "/data/private/EC3_TypV.dat", "r");
    ASSERT_NE(file, nullptr);
    int count = 0, id = 0;
    ASSERT_EQ(fscanf(file, "%d", &count), 1);
    std::vector<int> ids;
    while (fscanf(file, "%d%*[^\n]", &id) == 1)
        ids.push_back(id);
    fclose(file);
    const auto values = [](const Catalogue_Entry &e) {
        return std::vector<double>{e.t_p, e.b_p,  e.h_p, e.e_1, e.p_11, e.p_12, e.e_1n,
                                   e.u_1, e.u_1n, e.w,   e.p_2, e.e_2,  e.a_w,  e.a_f};
    };
    for (int entry : ids) {
        Use_Entry(entry, JOINT_BEAM_SPLICE);
        for (int mirrored = 0; mirrored < 2; mirrored++) {
            record.mirrored = mirrored;
            ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0) << entry;
            Catalogue_Entry computed;
            Get_Computed_Connection(&record, &joint, &computed);
            const std::vector<double> got = values(computed), listed = values(record.entry);
            for (size_t i = 0; i < got.size(); i++)
                // The beam's height comes from the profile table in single precision.
                EXPECT_NEAR(got[i], listed[i], 1e-4) << entry << " value " << i;
        }
    }

    Use_Entry(9);
    record.entry.h_p = 400;
    record.entry.e_1n = 100;
    record.entry.w = 90;
    record.entry.p_12 = 50; // two rows: no second pitch
    record.entry.p_2 = 20;  // two bolts a row: no inner pitch
    ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
    Catalogue_Entry computed;
    Get_Computed_Connection(&record, &joint, &computed);
    EXPECT_NEAR(computed.h_p, 330.0, 1e-4);
    EXPECT_NEAR(computed.e_1n, 61.0, 1e-4);
    EXPECT_DOUBLE_EQ(computed.w, 80.0);
    EXPECT_DOUBLE_EQ(computed.p_12, 0.0);
    EXPECT_DOUBLE_EQ(computed.p_2, 0.0);

    // Entry 433 (IPE300 IH3.1 M20: e_1 30, p_1,1 81, p_1,2 208, h_p 380) without its second
    // pitch: 81 and 81, so e_1n = 380 - 30 - 81 - 81 = 188 mm.
    Use_Entry(433, JOINT_BEAM_SPLICE);
    record.entry.p_12 = 0;
    ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
    Get_Computed_Connection(&record, &joint, &computed);
    EXPECT_DOUBLE_EQ(computed.p_12, 81.0);
    EXPECT_NEAR(computed.e_1n, 188.0, 1e-4);
}

// What the table of the stored values says of each dimension is what the joint model does with
// it: each entry's dimensions 2 mm larger one at a time, the computed one is the stored one
// where the table says it is taken, the entry's own where it is derived from the others
// (which are the entry's), and none (0) where the type has no use for it. Entries 9 (IH1.1,
// two rows of two), 433 (IH3.1, three rows) and 13 (IH4.1, three rows of four, a splice).
TEST_F(Joint_Mapping, EachDimensionIsTakenOrDerivedAsTheTableOfStoredValuesSays) {
    struct Case {
        int id, kind;
    } cases[] = {{9, JOINT_BEAM_TO_COLUMN}, {433, JOINT_BEAM_TO_COLUMN}, {13, JOINT_BEAM_SPLICE}};
    for (const Case &c : cases) {
        for (int value = STORED_WORD_COUNT; value < STORED_VALUE_COUNT; value++) {
            const Stored_Value &field = Stored_Values[value];
            SCOPED_TRACE(std::to_string(c.id) + " " + field.name);
            Use_Entry(c.id, c.kind);
            const Catalogue_Entry listed = record.entry;
            record.entry.*field.dimension += 2.0;
            ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
            Catalogue_Entry computed;
            Get_Computed_Connection(&record, &joint, &computed);
            const double got = computed.*field.dimension, stored = record.entry.*field.dimension;
            const bool used = (field.use != VALUE_IF_THREE_ROWS ||
                               Get_Connection_Type_Rows(listed.connection_type) == 3) &&
                              (field.use != VALUE_IF_FOUR_BOLTS ||
                               Get_Connection_Type_Bolts_Per_Row(listed.connection_type) == 4);
            if (!used)
                EXPECT_EQ(got, 0.0);
            else if (field.use == VALUE_DERIVED)
                EXPECT_NEAR(got, listed.*field.dimension, 1e-4);
            else
                EXPECT_NEAR(got, stored, 1e-4);
            EXPECT_EQ(field.derived_from != nullptr, field.use == VALUE_DERIVED);
        }
    }
}

} // namespace
