// Section shapes: setters, generic dimensions, taper, change of class, text form, the
// check-section description, the hand-over of profiles and the edit of an imported
// section.
#include "profile/section_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "material/steel_grades.h"
#include "member/check_section_build.h"
#include "section/check_section_tables.h"
#include "section/section_cache.h"
#include "section/dwqb_model.h"
#include "member/profile_handover.h"
#include "profile/profile_record.h"
#include "profile/profile_table.h"
#include "profile/section_import.h"
#include "tests/profile/import_fixture.h"
#include "tests/profile/profile_fixture.h"

using profile_test::Import_Test;

namespace {

// The braces zero the whole set first, so a list may stop early: Set_Of({0, 0, 2}) gives G2 = 2
// and 0 everywhere else. Values fill from G0 upwards without a bound check, so a list must not be
// longer than the array.
Generic_Section_Dimensions Set_Of(std::initializer_list<double> values) {
    Generic_Section_Dimensions g{};
    int k = 0;
    for (double v : values)
        g.g[k++] = v;
    return g;
}

// The writer has to report 1 for success. EXPECT rather than ASSERT lets the text come back even
// after a failed write, so the caller's comparison still shows what was written.
std::string Written(const Section_Shape *shape) {
    return test_files::Written([&](FILE *f) { EXPECT_EQ(Write_Section_Shape(f, shape), 1); });
}

class Shape_Test : public ::testing::Test {
  protected:
    // Held as a member so that the tables are in place before each test body runs and go away
    // after it. Tests that look a profile up by name need this fixture; the plain TESTs here get
    // by without it.
    test_files::Shipped_Profile_Tables tables;
};

} // namespace

TEST(Section_Shape, InitialisedShapeIsIPE300) {
    Section_Shape s;
    ASSERT_EQ(Init_Section_Shape(&s), 1);
    EXPECT_STREQ(s.name, "IPE300");
    // A preset number, not the result of a look-up: no tables are loaded in this test. Looking
    // IPE300 up in the shipped tables gives 834, as the catalogue test below shows.
    EXPECT_EQ(s.table_record, 311);
    EXPECT_EQ(s.shape_class, 0);
    EXPECT_EQ(s.grade, 5);
    EXPECT_EQ(s.tag, 110);
    EXPECT_EQ(s.series, 5);
    EXPECT_EQ(s.series_position, 32);
    EXPECT_EQ(s.reserved_13, 7319);
    EXPECT_EQ(s.carried[0], 180.0);
    EXPECT_EQ(s.carried[1], 1.0);
    for (int k = 0; k < SHAPE_DIMENSIONS; ++k)
        EXPECT_EQ(s.start[k], 0.0);
    EXPECT_EQ(Init_Section_Shape(nullptr), 0);
}

TEST(Section_Shape, SeriesListsHoldTheirNames) {
    int total = 0;
    // Series are numbered from 1 but positions within a series from 0, hence counts[series - 1]
    // below. The thirteen counts add up to the 1127 checked after the loop.
    const int counts[] = {43, 22, 19, 194, 114, 109, 3, 390, 6, 19, 24, 175, 9};
    for (int series = 1; series <= 13; ++series) {
        EXPECT_EQ(Get_Profile_Series_Count(series), counts[series - 1]) << series;
        total += Get_Profile_Series_Count(series);
    }
    EXPECT_EQ(total, 1127);
    EXPECT_STREQ(Get_Profile_Series_Name(5, 32), "IPE300");
    EXPECT_STREQ(Get_Profile_Series_Name(10, 18), "TB60");
    EXPECT_STREQ(Get_Profile_Series_Name(6, 0), "L20X3");
    EXPECT_STREQ(Get_Profile_Series_Name(13, 8), "Z160");
    // Series 13 has 9 names at positions 0 to 8, so position 9 is the first one past the end and
    // gives a null pointer. An unknown series counts as empty in the same way.
    EXPECT_EQ(Get_Profile_Series_Name(13, 9), nullptr);
    EXPECT_EQ(Get_Profile_Series_Count(14), 0);
}

TEST(Section_Shape, GenericDimensionsOfARoundBar) {
    Section_Shape s;
    Init_Section_Shape(&s);
    // Class 11 takes its diameter from G2 and stores it in D0, so the other entries may stay 0.
    Generic_Section_Dimensions G = Set_Of({0, 0, 2});
    Set_Section_Shape_Parametric(&s, 5, 100, 11, 0, &G, &G);
    EXPECT_EQ(s.start[0], 2.0);
    Generic_Section_Dimensions a, b;
    Get_Generic_Dimensions(&s, &a, &b);
    // The set read back is not the set handed in: G0 and G1 went in as 0 and come back as 20. Code
    // must not expect a generic set to survive the trip through a shape unchanged.
    const double expected[] = {20, 20, 2, 2, 20, 8, 4, 4, 2, 2};
    for (int k = 0; k < 10; ++k) {
        EXPECT_DOUBLE_EQ(a.g[k], expected[k]) << k;
        EXPECT_DOUBLE_EQ(b.g[k], expected[k]) << k;
    }
}

TEST(Section_Shape, ABoxKeepsItsTopWidthNotItsBottomWidth) {
    Section_Shape s;
    Init_Section_Shape(&s);
    // G4 = 30 is the top width and lands in D1; G5 = 40 is the bottom width; G6 = 2 and G7 = 3 are
    // the overhangs. The shape has no place for G5, so it is rebuilt from the bottom overhang when
    // read.
    Generic_Section_Dimensions G = Set_Of({50, 0, 1, 0, 30, 40, 2, 3, 1.5, 2});
    Set_Section_Shape_Parametric(&s, 5, 100, 9, 0, &G, &G);
    EXPECT_EQ(s.start[1], 30.0);
    Generic_Section_Dimensions a;
    // Either end can be asked for alone; a null pointer leaves the other set out.
    Get_Generic_Dimensions(&s, &a, nullptr);
    EXPECT_EQ(a.g[5], 2 * 3.0); // 2 × bottom overhang, not the 40 handed in
}

TEST(Section_Shape, TaperedCopiesInterpolateAndExtrapolate) {
    Section_Shape s, c;
    Init_Section_Shape(&s);
    Generic_Section_Dimensions G0 = Set_Of({30, 15, 0.8, 1.2}), G1 = Set_Of({50, 25, 1.0, 2.0});
    Set_Section_Shape_Parametric(&s, 5, 100, 0, 1, &G0, &G1);
    ASSERT_EQ(s.tapered, 1);
    // The copy is a section of constant size, so both ends get the same value: 30 + 0.5 * (50 -
    // 30) = 40 for the height and 1.2 + 0.5 * (2.0 - 1.2) = 1.6 for the flange in D5.
    Copy_Section_Shape_At_Position(&c, &s, 0.5);
    EXPECT_DOUBLE_EQ(c.start[0], 40);
    EXPECT_DOUBLE_EQ(c.end[0], 40);
    EXPECT_DOUBLE_EQ(c.start[5], 1.6);
    // The position is not clamped to 0 .. 1. At 2 the line is carried on beyond the end: 30 + 2 *
    // 20 = 70 for D0 and 15 + 2 * 10 = 35 for D1.
    Copy_Section_Shape_At_Position(&c, &s, 2);
    EXPECT_DOUBLE_EQ(c.start[0], 70);
    EXPECT_DOUBLE_EQ(c.end[1], 35);
    // Cutting the taper to 0.25 .. 0.75 moves both ends towards each other.
    Section_Shape cut = s;
    // Cutting to the full range 0 .. 1 must change nothing. The cut works in place, which is why
    // it is tried on a copy.
    Cut_Section_Shape_Taper(&cut, 0, 1);
    EXPECT_EQ(cut.start[0], 30.0);
    EXPECT_EQ(cut.end[0], 50.0);
    // Both new ends come from the old pair: 30 + 0.25 * 20 = 35 and 30 + 0.75 * 20 = 45. An end
    // computed from an already moved start would come out wrong.
    Cut_Section_Shape_Taper(&cut, 0.25, 0.75);
    EXPECT_DOUBLE_EQ(cut.start[0], 35);
    EXPECT_DOUBLE_EQ(cut.end[0], 45);
    // A tube is never tapered.
    Set_Section_Shape_Parametric(&s, 5, 100, 6, 1, &G0, &G1);
    // The taper flag and the second set are ignored for class 6, so the end repeats the start's 30
    // instead of taking 50 from G1.
    EXPECT_EQ(s.end[0], 30.0);
}

TEST_F(Shape_Test, ChangeOfClassGoesThroughTheSeriesLists) {
    Section_Shape s;
    Init_Section_Shape(&s);
    // The old position 32 does not exist in series 10, which has only 19 names, so the shape ends
    // on the last one, position 18, TB60. The dimensions checked below still belong to the old
    // name.
    Change_Section_Shape_Type(3, &s);
    EXPECT_EQ(s.series, 10);
    EXPECT_EQ(s.series_position, 18);
    EXPECT_STREQ(s.name, "TB60");
    EXPECT_EQ(s.shape_class, 3);
    EXPECT_EQ(s.parametrised, 0);
    // IPE300's dimensions (the name looked up before the change) go into D0, D1, D5, D6.
    EXPECT_NEAR(s.start[0], 30.0, 1e-4);
    EXPECT_NEAR(s.start[1], 15.0, 1e-4);
    EXPECT_NEAR(s.start[6], 0.71, 1e-4);
    EXPECT_NEAR(s.start[5], 1.07, 1e-4);
    // A profile-manager name stays.
    Init_Section_Shape(&s);
    // This position marks a name that does not come from a series list. The change of class must
    // not replace such a name, though the series itself still moves on to 2.
    s.series_position = SHAPE_MANAGER_POSITION;
    Change_Section_Shape_Type(2, &s);
    EXPECT_STREQ(s.name, "IPE300");
    EXPECT_EQ(s.series, 2);
    // A catalogue shape becomes a parametrised flat bar.
    Init_Section_Shape(&s);
    // A flat bar needs just two sizes: D0 keeps the height of the IPE300 and D1 takes its web
    // thickness, 0.71, not the flange width.
    Change_Section_Shape_Type(10, &s);
    EXPECT_EQ(s.parametrised, 1);
    EXPECT_NEAR(s.start[0], 30.0, 1e-4);
    EXPECT_NEAR(s.start[1], 0.71, 1e-4);
}

TEST_F(Shape_Test, DerivingACatalogueShapeTakesItsTableValues) {
    Section_Shape s;
    Init_Section_Shape(&s);
    Set_Section_Shape_From_Name(&s, 5, 100, "HE300B");
    float values[PROFILE_TABLE_VALUES];
    char code[16];
    // The expected record comes from a look-up of its own, so the test holds for any order of
    // records in the table. The two arrays are needed only as output buffers.
    EXPECT_EQ(s.table_record, Lookup_Profile_Values("HE300B", values, code));
    EXPECT_GT(s.table_record, 0);
    EXPECT_NEAR(s.start[0], 30, 1e-4);
    EXPECT_NEAR(s.start[1], 30, 1e-4);
    EXPECT_NEAR(s.start[5], 1.9, 1e-4);
    EXPECT_NEAR(s.start[6], 1.1, 1e-4);
    // A shape without taper carries its dimensions at the end as well as at the start, so the end
    // must be filled too.
    EXPECT_NEAR(s.end[0], 30, 1e-4);
    // An unknown name leaves the record 0 and gives the default dimensions.
    Set_Section_Shape_From_Name(&s, 5, 100, "GIBTSNICHT");
    EXPECT_EQ(s.table_record, 0);
    EXPECT_EQ(s.start[0], 20.0);
    EXPECT_EQ(s.start[6], 1.0);
    Set_Section_Shape_From_Name(&s, 5, 100, "IPE300");
    EXPECT_EQ(s.table_record, 834);
}

class Flat_Table_Test : public profile_test::Profile_Data_Test {};

TEST_F(Flat_Table_Test, FlatBarsByNameSwapWhenTurned) {
    // The test writes its own table with a single record, which is why the look-up below must give
    // record 1. The values are in cm: 10 by 1 for a bar named in mm.
    Write_Data("PROFIL", profile_test::Profil_Record("FL100X10", {10, 1}, "   F"));
    Section_Shape s;
    Init_Section_Shape(&s);
    Set_Section_Shape_From_Name(&s, 5, 100, "FL100X10");
    ASSERT_EQ(s.table_record, 1);
    double w, t;
    ASSERT_EQ(Get_Flat_Bar_Dimensions(&s, 0, &w, &t), 1);
    EXPECT_NEAR(w, 10, 1e-6);
    EXPECT_NEAR(t, 1, 1e-6);
    // Turning only sets a flag. The swap happens when the dimensions are read, so clearing the
    // flag later brings the old order back without a new look-up.
    s.turned = 1;
    ASSERT_EQ(Get_Flat_Bar_Dimensions(&s, 0, &w, &t), 1);
    EXPECT_NEAR(w, 1, 1e-6);
    EXPECT_NEAR(t, 10, 1e-6);
    // An F-name swaps width and thickness in the generic set: G2 = V1, turned G2 = V0.
    Generic_Section_Dimensions G;
    Get_Generic_Dimensions(&s, &G, nullptr);
    EXPECT_NEAR(G.g[0], 1, 1e-6);
    EXPECT_NEAR(G.g[2], 10, 1e-6);
    s.turned = 0;
    Get_Generic_Dimensions(&s, &G, nullptr);
    EXPECT_NEAR(G.g[0], 10, 1e-6);
    EXPECT_NEAR(G.g[2], 1, 1e-6);
    // A stored record that no longer matches the look-up gives nothing.
    s.table_record = 7;
    EXPECT_EQ(Get_Flat_Bar_Dimensions(&s, 0, &w, &t), 0);
}

TEST(Section_Shape, ParametrisedFlatBarDimensions) {
    Section_Shape s;
    Init_Section_Shape(&s);
    // The presets of -1 prove that the outputs are set to 0 on failure too. The call fails because
    // the initial shape is an IPE300, not a flat bar.
    double w = -1, t = -1;
    EXPECT_EQ(Get_Flat_Bar_Dimensions(&s, 0, &w, &t), 0);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(t, 0.0);
    // For a flat bar G0 is the width and G2 the thickness. Halfway along the taper that makes (10
    // + 20) / 2 = 15 and (1 + 2) / 2 = 1.5.
    Generic_Section_Dimensions G0 = Set_Of({10, 0, 1}), G1 = Set_Of({20, 0, 2});
    Set_Section_Shape_Parametric(&s, 5, 100, 10, 1, &G0, &G1);
    ASSERT_EQ(Get_Flat_Bar_Dimensions(&s, 0.5, &w, &t), 1);
    EXPECT_DOUBLE_EQ(w, 15);
    EXPECT_DOUBLE_EQ(t, 1.5);
}

TEST(Section_Shape, TextFormRoundTrip) {
    Section_Shape s, r;
    Init_Section_Shape(&s);
    Generic_Section_Dimensions G0 = Set_Of({30, 15, 0.8, 1.2}), G1 = Set_Of({50, 25, 1.0, 2.0});
    Set_Section_Shape_Parametric(&s, 17, 100, 0, 1, &G0, &G1);
    std::string text = Written(&s);
    // The inner find gives the first line break and the outer one the second; adding 1 keeps that
    // break, so exactly the first two lines are compared. The old table record 311 is still
    // written although the shape is now parametrised.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "0 17 100\n 1 5 32 1 0 311 0 0 0 7319\n");
    test_files::Text_Stream in(text);
    ASSERT_EQ(Read_Section_Shape(in.file, &r), 1);
    // Comparing a second write with the first covers every field that is stored, without listing
    // them here. A field missing from the text itself would not show up this way.
    EXPECT_EQ(Written(&r), text);
    EXPECT_EQ(r.end[0], 50.0);
}

TEST(Section_Shape, AnEmptyNameIsWrittenButNotRead) {
    Section_Shape s, r;
    Init_Section_Shape(&s);
    s.name[0] = '\0';
    std::string text = Written(&s);
    // The name stands between its marks on a line of its own, so an empty one still leaves a line
    // behind. The writer accepts it; the reader then refuses the whole shape.
    EXPECT_NE(text.find("\n«»\n0\n"), std::string::npos);
    test_files::Text_Stream in(text);
    EXPECT_EQ(Read_Section_Shape(in.file, &r), 0);
    // Short texts fail.
    test_files::Text_Stream short_text("0 5 110\n 0 5 32\n");
    EXPECT_EQ(Read_Section_Shape(short_text.file, &r), 0);
}

TEST(Section_Shape, CheckDescriptionOfParametrisedShapes) {
    Section_Shape s;
    Init_Section_Shape(&s);
    // Recognisable values show which words the call writes and which it leaves to the caller.
    int32_t key[7] = {11, 12, 13, 14, 15, 16, 17};
    float slots[28] = {};
    char name[40] = "unverändert";
    // Class 7: D0 tf, D1 tw, D2 B, D3 H, D4 overhang.
    Generic_Section_Dimensions G = Set_Of({40, 20, 1.2, 2, 0, 0, 3});
    Set_Section_Shape_Parametric(&s, 9, 100, 7, 0, &G, &G);
    ASSERT_EQ(Get_Section_At_Position(&s, 0.5, key, slots, name), 1);
    EXPECT_EQ(key[0], 11); // the caller's words stay
    EXPECT_EQ(key[1], 9);
    // The word for the table record is 0 for a parametrised shape, even though the shape still
    // remembers a record from before. A catalogue shape passes its record on here, as the next
    // test shows.
    EXPECT_EQ(key[3], 0);
    EXPECT_EQ(key[5], 8);
    EXPECT_EQ(key[6], 0);
    // The values start at slot 20. Here 2.4 is twice the web thickness of 1.2, and 40 is the
    // height.
    const float expected7[] = {20, 2, 3, 0, 20, 2, 2.4f, 40};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(slots[20 + k], expected7[k]) << k;
    // Only catalogue and imported shapes fill in a name; for a parametrised one the caller's text
    // must stay untouched.
    EXPECT_STREQ(name, "unverändert");
    // Round bar: kind 12, F0 the diameter, F1 0.
    G = Set_Of({0, 0, 2.5});
    Set_Section_Shape_Parametric(&s, 9, 100, 11, 0, &G, &G);
    // A stale value in F1 shows that the call really writes the 0 and does not just find it there.
    slots[21] = 99;
    ASSERT_EQ(Get_Section_At_Position(&s, 0, key, slots, name), 1);
    EXPECT_EQ(key[5], 12);
    EXPECT_FLOAT_EQ(slots[20], 2.5f);
    EXPECT_FLOAT_EQ(slots[21], 0);
    // Tapered I 30/50.
    Generic_Section_Dimensions G0 = Set_Of({30, 15, 0.8, 1.2}), G1 = Set_Of({50, 25, 1.0, 2.0});
    Set_Section_Shape_Parametric(&s, 9, 100, 0, 1, &G0, &G1);
    ASSERT_EQ(Get_Section_At_Position(&s, 0.5, key, slots, name), 1);
    EXPECT_EQ(key[5], 1);
    EXPECT_FLOAT_EQ(slots[20], 40);
    // The web between the ends: (0.8 + 1.0) / 2 = 0.9.
    EXPECT_FLOAT_EQ(slots[22], 0.9f);
    ASSERT_EQ(Get_Section_At_Position(&s, 0, key, slots, name), 1);
    EXPECT_FLOAT_EQ(slots[20], 30);
    // A class beyond 12 gives no description.
    s.shape_class = 13;
    EXPECT_EQ(Get_Section_At_Position(&s, 0, key, slots, name), 0);
    EXPECT_EQ(key[5], -1);
    EXPECT_EQ(Get_Section_At_Position(nullptr, 0, key, slots, name), 0);
}

TEST(Section_Shape, CheckDescriptionOfACatalogueShape) {
    Section_Shape s;
    Init_Section_Shape(&s);
    int32_t key[7] = {};
    float slots[28] = {};
    char name[40];
    ASSERT_EQ(Get_Section_At_Position(&s, 0.5, key, slots, name), 1);
    EXPECT_EQ(key[5], 0);
    EXPECT_EQ(key[3], 311);
    // Four leading columns, six letters and 29 blanks make 39 characters, which with the
    // terminator fill the 40-byte buffer exactly. A turned shape puts its mark in the first of the
    // leading columns, so the name itself does not move.
    EXPECT_EQ(std::string(name), "    IPE300" + std::string(29, ' '));
    s.turned = 1;
    Get_Section_At_Position(&s, 0.5, key, slots, name);
    EXPECT_EQ(std::string(name).substr(0, 10), "-   IPE300");
}

TEST_F(Import_Test, CheckDescriptionOfAnImportedShape) {
    // Two empty sections come first so that the imported one is third in the list; its name
    // #Q000003 is made from that position.
    New_Imported_Section();
    New_Imported_Section();
    Imported_Section *third = Import("answer_thin_full.txt");
    Section_Shape s;
    Init_Section_Shape(&s);
    Set_Section_Shape_Imported(&s, 5, 100, third);
    EXPECT_EQ(third->references, 1);
    int32_t key[7] = {};
    float slots[28] = {};
    char name[40];
    ASSERT_EQ(Get_Section_At_Position(&s, 0.5, key, slots, name), 1);
    EXPECT_STREQ(name, "    #Q000003");
    EXPECT_EQ(key[5], 99);
    // The builder gets the exchange file with the section under its marker.
    Write_Exchange_File();
    ASSERT_EQ(Build_Check_Section_From_Shape(&s, 0.5, nullptr, 2), 1);
    // Read from the block under the marker: its header number, the section of kind 2.
    EXPECT_EQ(DWQB_Definition.header[0], 1);
    EXPECT_GT(DWQB_Definition.n_lines, 0);
    EXPECT_EQ(Check_Tables.section_kind, 2);
    // Purged from the list, the section can no longer be described.
    Release_Section_Shape(&s);
    Purge_Imported_Sections();
    s.import = nullptr; // what the list freed
    EXPECT_EQ(Get_Section_At_Position(&s, 0.5, key, slots, name), 0);
}

TEST_F(Import_Test, ReadingAShapeLinksItsImportedSection) {
    Imported_Section *a = Import("answer_thin_full.txt");
    Imported_Section *b = Import("answer_thin_plain.txt");
    Section_Shape s, r;
    Init_Section_Shape(&s);
    Set_Section_Shape_Imported(&s, 5, 100, b);
    std::string text = Written(&s);
    // The text ends with the section's position in the list, counted from 1, not with its name.
    // Reading it back therefore depends on the list being loaded in the same order.
    EXPECT_EQ(text.substr(text.size() - 2), "2\n");
    test_files::Text_Stream in(text);
    ASSERT_EQ(Read_Section_Shape(in.file, &r), 1);
    EXPECT_EQ(r.import, b);
    // One reference belongs to s and one to the shape just read.
    EXPECT_EQ(b->references, 2);
    EXPECT_EQ(a->references, 0);
    // Position 3 while only two sections exist fails.
    std::string three = text.substr(0, text.size() - 2) + "3\n";
    test_files::Text_Stream in3(three);
    EXPECT_EQ(Read_Section_Shape(in3.file, &r), 0);
    // The failed read must neither add a reference nor drop one.
    EXPECT_EQ(b->references, 2);
    // A copy adds a reference; a setter drops it again.
    Section_Shape c;
    Copy_Section_Shape(&c, &s);
    EXPECT_EQ(b->references, 3);
    // A null name is allowed. What counts here is that the setter lets go of the imported section
    // before it fills the shape anew.
    Set_Section_Shape_From_Name(&c, 5, 100, nullptr);
    EXPECT_EQ(b->references, 2);
    EXPECT_EQ(c.import, nullptr);
}

// ---------------------------------------------------------------- edit, end to end

TEST_F(Import_Test, EditImportsSavesAndLoadsBackAsANewRun) {
    Install_Program("answer_thin_full.txt");
    Section_Shape s;
    Init_Section_Shape(&s);
    EXPECT_EQ(Edit_Imported_Section(&s), 0); // not an imported shape
    // An imported shape may start without a section; the first edit creates it and links it.
    Set_Section_Shape_Imported(&s, 5, 100, nullptr);
    ASSERT_EQ(Edit_Imported_Section(&s), 1);
    ASSERT_NE(s.import, nullptr);
    EXPECT_EQ(s.import->references, 1);
    // Copied into a string because the section belongs to the list, which is cleared below before
    // the comparison.
    std::string text = s.import->text;
    std::string exchange = test_files::Read_File(position.File("POS1PROFA.EIN"));
    // A search that may match only at position 0 tests how the file begins: an empty line, the
    // marker, then the section's own data.
    EXPECT_EQ(exchange.rfind("\n#Q000001\n 1 1 /\n 'Winkel 100x50           ' /\n", 0), 0u);
    // An unchanged answer keeps the shape's section.
    Imported_Section *before = s.import;
    ASSERT_EQ(Edit_Imported_Section(&s), 1);
    EXPECT_EQ(s.import, before);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(before->references, 1);
    Save_Imported_Sections();
    EXPECT_FALSE(test_files::Read_File(position.File("POS1.FQZ")).empty());
    // A new run.
    Reset_Section_Import();
    Set_Component_Path(Stem().c_str());
    Load_Imported_Sections();
    ASSERT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(std::string(Get_Imported_Section(1)->text), text);
    EXPECT_EQ(test_files::Read_File(position.File("POS1PROFA.EIN")), exchange);
}

TEST_F(Import_Test, ACancelledEditKeepsTheSection) {
    Install_Program("answer_thin_full.txt");
    Section_Shape s;
    Init_Section_Shape(&s);
    Set_Section_Shape_Imported(&s, 5, 100, nullptr);
    Edit_Imported_Section(&s);
    Imported_Section *section = s.import;
    ASSERT_NE(section, nullptr);
    // With an empty name the program leaves no new answer behind.
    Install_Program("");
    // The section handed to the program comes back as the answer file is left.
    Edit_Imported_Section(&s);
    EXPECT_EQ(s.import, section);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    Install_Program("answer_thin_plain.txt");
    // A different answer makes a new section and moves the shape over to it. The old section
    // thereby loses its last reference, so the count stays at 1.
    Edit_Imported_Section(&s);
    ASSERT_NE(s.import, section);
    EXPECT_STREQ(s.import->name, "Flachstahl 200x10       ");
    EXPECT_EQ(Count_Imported_Sections(), 1); // the old one purged
}

// ---------------------------------------------------------------- hand-over

namespace {

// Takes its sizes in mm, as the profile record holds them, while section shapes hold cm.
// Everything not listed keeps the value from Init_Profile_Record.
Profile_Record Parametric(int type, double h, double t_w, double b_fo, double t_fo, double b_fu,
                          double t_fu) {
    Profile_Record r;
    Init_Profile_Record(&r);
    r.kind = PROFILE_KIND_PARAMETRISED;
    r.type = type;
    r.h = h, r.t_w = t_w, r.b_fo = b_fo, r.t_fo = t_fo, r.b_fu = b_fu, r.t_fu = t_fu;
    return r;
}

} // namespace

TEST_F(Shape_Test, HandOverOfParametrisedProfiles) {
    Profile_Record r = Parametric(4, 400, 10, 200, 15, 200, 15);
    Section_Shape *s = Set_Section_Engine_Profile(&r, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape_class, 0);
    EXPECT_EQ(s->tag, 100);
    Generic_Section_Dimensions G;
    Get_Generic_Dimensions(s, &G, nullptr);
    // The flange width of 200 mm arrives as 20 cm.
    EXPECT_DOUBLE_EQ(G.g[1], 20);
    EXPECT_EQ(Check_Section_Value_Options, 0x1E01E);
    // One millimetre of difference between the flanges is enough to leave the doubly symmetric
    // class 0 for class 12, which keeps a thickness for each flange: 1.5 and 1.6 cm.
    r.t_fu = 16;
    s = Set_Section_Engine_Profile(&r, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape_class, 12);
    Get_Generic_Dimensions(s, &G, nullptr);
    EXPECT_DOUBLE_EQ(G.g[8], 1.5);
    EXPECT_DOUBLE_EQ(G.g[9], 1.6);
    Profile_Record box = Parametric(16, 500, 10, 300, 20, 300, 20);
    box.b_uo = 20, box.b_uu = 30;
    s = Set_Section_Engine_Profile(&box, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape_class, 9);
    Get_Generic_Dimensions(s, &G, nullptr);
    EXPECT_DOUBLE_EQ(G.g[6], 2);
    EXPECT_DOUBLE_EQ(G.g[7], 0);
    Profile_Record z = Parametric(14, 200, 8, 80, 10, 80, 10);
    s = Set_Section_Engine_Profile(&z, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape_class, 5);
    // In numbers this is half of flange width plus web: (80 + 8) / 2 = 44 mm.
    EXPECT_DOUBLE_EQ(s->start[1], 4.4);
    // The builder made the Z model in cm: three lines, the flanges' centre lines at
    // +-(h - t_f)/2 about the centre of the outline box.
    EXPECT_EQ(Get_Stored_Section_Key()->first, 6);
    EXPECT_EQ(std::string(DWQB_Definition.name).substr(0, 13), "Z-Querschnitt");
    ASSERT_EQ(DWQB_Definition.n_lines, 3);
    // The limits start far outside the section so that the first node replaces both. The expected
    // 9.5 is (200 - 10) / 2 = 95 mm.
    float z_min = 1e9f, z_max = -1e9f;
    for (int i = 0; i < DWQB_Definition.n_nodes; i++) {
        z_min = std::min(z_min, DWQB_Definition.node_z[i]);
        z_max = std::max(z_max, DWQB_Definition.node_z[i]);
    }
    EXPECT_NEAR(z_min, -9.5f, 1e-4);
    EXPECT_NEAR(z_max, 9.5f, 1e-4);
    EXPECT_EQ(Check_Tables.section_kind, 2);
    // A flat bar as two walls meeting in the middle.
    Profile_Record flat = Parametric(1, 100, 10, 0, 0, 0, 0);
    s = Set_Section_Engine_Profile(&flat, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape_class, 1);
    // Each of the two walls gets half of the 1 cm thickness, and the flanges shrink to almost
    // nothing. Variant 0 of the same profile gives the plain flat bar of class 10 instead.
    EXPECT_DOUBLE_EQ(s->start[6], 0.5);
    EXPECT_DOUBLE_EQ(s->start[5], 0.001);
    s = Set_Section_Engine_Profile(&flat, 0);
    EXPECT_EQ(s->shape_class, 10);
    Profile_Record none = Parametric(0, 100, 10, 0, 0, 0, 0);
    EXPECT_EQ(Set_Section_Engine_Profile(&none, 0), nullptr);
    // Type 18 is refused just like type 0, so callers have to check the result for null before
    // they use the shape.
    none.type = 18;
    EXPECT_EQ(Set_Section_Engine_Profile(&none, 0), nullptr);
    // A failed build gives none: a Z without thicknesses has no plate.
    Profile_Record thin = Parametric(14, 200, 0, 80, 0, 80, 0);
    EXPECT_EQ(Set_Section_Engine_Profile(&thin, 0), nullptr);
}

TEST_F(Shape_Test, UserValuesRegisterTheGradeFrei) {
    Profile_Record r = Parametric(4, 400, 10, 200, 15, 200, 15);
    r.material.user_values = 1;
    r.material.fy = 275;
    r.material.fu = 430;
    ASSERT_NE(Set_Section_Engine_Profile(&r, 0), nullptr);
    // The id carried by the shape has bit 0x10000 set on top of the number 101 | 0x8000 under
    // which the grade is registered, so the two cannot be swapped for each other.
    EXPECT_EQ(Get_Profile_Grade_Id(&r.material), 101 | 0x18000);
    const Steel_Grade *g = Get_Steel_Grade(101 | 0x8000);
    EXPECT_STREQ(g->name, "frei");
    EXPECT_EQ(g->fy_1, 275);
    EXPECT_EQ(g->t_lim, 40);
    EXPECT_EQ(Count_User_Steel_Grades(), 1);
    r.material.fy = 355;
    Set_Section_Engine_Profile(&r, 0);
    // New strengths overwrite the registered grade instead of adding another, so the count stays
    // at 1 while fy changes from 275 to 355.
    EXPECT_EQ(Count_User_Steel_Grades(), 1);
    EXPECT_EQ(Get_Steel_Grade(101 | 0x8000)->fy_1, 355);
    EXPECT_EQ(Set_Section_Engine_Profile(&r, 0)->grade, 101 | 0x18000);
    // Steel of the grade table with user values: 100.
    r.material.kind = MATERIAL_KIND_LIBRARY;
    Set_Section_Engine_Profile(&r, 0);
    EXPECT_EQ(Get_Profile_Grade_Id(&r.material), 100 | 0x8000);
    EXPECT_STREQ(Get_Steel_Grade(100 | 0x8000)->name, "frei");
    // Aluminium has no steel grade, and -1 says so even with user values set.
    r.material.kind = MATERIAL_KIND_ALUMINIUM;
    EXPECT_EQ(Get_Profile_Grade_Id(&r.material), -1);
}

TEST_F(Shape_Test, CatalogueColumnReachesTheBuilder) {
    Profile_Record r;
    Init_Profile_Record(&r);
    r.kind = PROFILE_KIND_CATALOGUE;
    r.type = 4;
    // Names in the record are padded with blanks to 39 characters. The builder's copy checked
    // below comes without the padding.
    snprintf(r.name, sizeof r.name, "%-39s", "HE300B");
    Section_Shape *s = Set_Section_Engine_Profile(&r, 0);
    ASSERT_NE(s, nullptr);
    // The catalogue's values reach the section: published A 149.1 cm2, W_pl,y 1869 cm3,
    // W_pl,z 870.1 cm3, I_T 185 cm4.
    EXPECT_EQ(Get_Stored_Section_Key()->first, 0);
    EXPECT_STREQ(DWQB_Definition.name, "HE300B");
    EXPECT_EQ(Check_Tables.section_kind, 2);
    // The tolerances are about one per cent of the published values.
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_A], 149.1, 1.5);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_WPL_Y], 1869, 19);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_WPL_Z], 870.1, 8.7);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_IT], 185, 2);
}

TEST_F(Shape_Test, EngineValuesOfAProfile) {
    Profile_Record r = Parametric(4, 400, 10, 200, 15, 200, 15);
    // Presets other than 0 show that the outputs are cleared even when there is no load and
    // nothing to calculate.
    double o1 = 9, o2 = 9, o3 = 9, o4 = 9;
    EXPECT_EQ(Calc_Profile_Engine_Values(&r, 0, 0, 0, 0, 0, 0, 0, 0, &o1, &o2, &o3, &o4), 0);
    EXPECT_EQ(o1, 0.0);
    EXPECT_EQ(o4, 0.0);
    // Nothing was built.
    EXPECT_EQ(Check_Tables.section_kind, 0);
    // M_y 50 kNm on the welded I 400 x 200 x 10 x 15: W_el = 1323.3 cm3 of the solid
    // plates, so about 37.8 N/mm2 at the outer fibres (the thin-walled model within 3 %).
    EXPECT_EQ(Calc_Profile_Engine_Values(&r, 0, 50, 0, 0, 0, 0, 0, 0, &o1, &o2, &o3, &o4), 0);
    EXPECT_NEAR(o1, 37.8, 0.03 * 37.8);
    EXPECT_NEAR(o2, -37.8, 0.03 * 37.8);
    EXPECT_NEAR(o3, 0.0, 1e-9);
    // N 100 kN alone: 100 / A with A = 2 * 20 * 1.5 + 37 * 1.0 = 97 cm2 on the solid plates.
    EXPECT_EQ(Calc_Profile_Engine_Values(&r, 100, 0, 0, 0, 0, 0, 0, 0, &o1, &o2, &o3, &o4), 0);
    // 100 kN / 97 cm2 is 1.031 kN/cm2, that is 10.31 N/mm2; the factor 10 between the units turns
    // 100 into 1000. With no bending both edges carry the same stress.
    EXPECT_NEAR(o1, 1000 / 97.0, 0.03 * 1000 / 97.0);
    EXPECT_NEAR(o2, o1, 1e-9);
    EXPECT_NEAR(o4, o1 / 10, 1e-9);
    Profile_Record none = Parametric(0, 100, 10, 0, 0, 0, 0);
    // The force must not be 0 here, since without load the call returns 0 before it builds
    // anything. Type 0 cannot be built, so it returns 1 with the outputs cleared.
    EXPECT_EQ(Calc_Profile_Engine_Values(&none, 1, 0, 0, 0, 0, 0, 0, 0, &o1, &o2, &o3, &o4), 1);
    EXPECT_EQ(o1, 0.0);
}

// Handing the very same profile over again serves the section the builder holds; a profile
// that differs in any value is new and is built again, even where the section key alone
// could not tell (the stored section values, the material's strengths).
TEST_F(Shape_Test, HandOverReusesTheSectionOfAnUnchangedProfileOnly) {
    // The label names the failing row in the test output. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Change {
        const char *what;
        void (*apply)(Profile_Record *);
    };
    // Each row alters one property of the base profile. The height changes by only 1e-9, so the
    // comparison must be exact and not within a tolerance.
    const Change changes[] = {
        {"name", [](Profile_Record *r) { snprintf(r->name, sizeof r->name, "%-39s", "X"); }},
        {"type", [](Profile_Record *r) { r->type = 5; }},
        {"kind", [](Profile_Record *r) { r->kind = PROFILE_KIND_CATALOGUE; }},
        {"height", [](Profile_Record *r) { r->h += 1e-9; }},
        {"web", [](Profile_Record *r) { r->t_w = 11; }},
        {"bottom flange", [](Profile_Record *r) { r->t_fu = 16; }},
        {"radius", [](Profile_Record *r) { r->r = 18; }},
        {"weld", [](Profile_Record *r) { r->a_o = 5; }},
        {"rolled", [](Profile_Record *r) { r->rolled = 0; }},
        {"area", [](Profile_Record *r) { r->A = 1.0; }},
        {"plastic modulus", [](Profile_Record *r) { r->W_pl_y = 2.0e6; }},
        {"torsion", [](Profile_Record *r) { r->I_T = 3.0e5; }},
        {"grade", [](Profile_Record *r) { r->material.grade += 1; }},
        {"yield strength", [](Profile_Record *r) { r->material.fy = 236; }},
        {"modulus", [](Profile_Record *r) { r->material.E = 200000; }},
        {"material name", [](Profile_Record *r) { r->material.name[0] = 'Y'; }},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.what);
        Profile_Record r = Parametric(4, 400, 10, 200, 15, 200, 15);
        // Set before the rows are applied, so that rolled = 0, radius 18 and fy 236 really differ
        // from the base.
        r.rolled = 1, r.r = 21, r.material.fy = 235;
        ASSERT_NE(Set_Section_Engine_Profile(&r, 0), nullptr);
        const double area = DWQB_Values.value[DWQB_V_A];
        ASSERT_GT(area, 0.0);
        // A mark in the engine's values survives the unchanged hand-over: nothing was built.
        DWQB_Values.value[DWQB_V_A] = -1;
        // A separate copy shows that profiles are compared by their contents, not by their
        // address.
        Profile_Record same = r;
        ASSERT_NE(Set_Section_Engine_Profile(&same, 0), nullptr);
        EXPECT_EQ(DWQB_Values.value[DWQB_V_A], -1);
        // The changed profile is never served from the cache.
        Profile_Record changed = r;
        c.apply(&changed);
        // The result is not checked: what matters is that the mark disappears.
        Set_Section_Engine_Profile(&changed, 0);
        EXPECT_NE(DWQB_Values.value[DWQB_V_A], -1);
        // Nor is the first one once it comes back.
        DWQB_Values.value[DWQB_V_A] = -1;
        ASSERT_NE(Set_Section_Engine_Profile(&r, 0), nullptr);
        EXPECT_NEAR(DWQB_Values.value[DWQB_V_A], area, 1e-9);
        // Without both resets the next row's first hand-over, which uses the same base profile,
        // would be served from this row's section.
        Reset_Profile_Handover();
        Reset_Section_Cache();
    }
    // Another variant of the same flat bar is new too.
    Profile_Record flat = Parametric(1, 100, 10, 0, 0, 0, 0);
    ASSERT_NE(Set_Section_Engine_Profile(&flat, 0), nullptr);
    ASSERT_NE(Set_Section_Engine_Profile(&flat, 0), nullptr);
    DWQB_Values.value[DWQB_V_A] = -1;
    // The profile is the same, so only the variant can tell the two apart; it has to be part of
    // the comparison.
    Set_Section_Engine_Profile(&flat, 2);
    EXPECT_NE(DWQB_Values.value[DWQB_V_A], -1);
}
