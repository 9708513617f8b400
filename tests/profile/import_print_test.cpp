// Print and picture of imported sections: the three forms of the "Sonderquerschnitt",
// their options and faulty sections, the marks, and the picture on the recorded calls.
#include "profile/import_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/recording.h"
#include "profile/section_import.h"
#include "tests/profile/import_fixture.h"

using profile_test::Import_Test;

namespace {

// Collects in a string what the printer writes to a file. The options are flags joined with |; 0
// gives the plate form.
std::string Printed(const Imported_Section *s, int options) {
    return test_files::Written([&](FILE *f) { Print_Imported_Section(f, s, options); });
}

// The start of an answer up to the section's name; tests append their own NODES and LINES blocks.
// It gives no centroid, so the plate form draws no axes for these sections.
const char *Head = "\nOBJECT\n1 1000 1001\n«Test                    »\n";

} // namespace

TEST_F(Import_Test, GoldenPlateForm) {
    Imported_Section *s = Import("answer_thin_full.txt");
    test_files::Expect_Golden("import_plate.oli", Printed(s, 0));
}

TEST_F(Import_Test, GoldenOutlineForm) {
    Imported_Section *s = Import("answer_thin_full.txt");
    test_files::Expect_Golden("import_outline.oli",
                              Printed(s, IMPORT_PRINT_OUTLINE | IMPORT_PRINT_MORE));
    // The same section without IMPORT_PRINT_MORE: the line on the "Schubmittelpunkt" must then be
    // missing, while the width and height appear in mm.
    std::string mm = Printed(s, IMPORT_PRINT_OUTLINE | IMPORT_PRINT_MM);
    EXPECT_NE(mm.find(" Querschnittsbreite/höhe:  b = "), std::string::npos);
    EXPECT_NE(mm.find(" mm, h = "), std::string::npos);
    EXPECT_EQ(mm.find("Schubmittelpunkt"), std::string::npos);
    // The angle is printed in degrees here (0.25 rad).
    EXPECT_NE(mm.find("║ = 14.32 °"), std::string::npos);
}

TEST_F(Import_Test, GoldenThickWalledForm) {
    Imported_Section *s = Import("answer_thick_polys.txt");
    std::string text = test_files::Written([&](FILE *f) { Print_Thick_Walled_Import(f, s); });
    test_files::Expect_Golden("import_thick.oli", text);
    // The angle as stored.
    EXPECT_NE(text.find("║   =        12.50 °"), std::string::npos);
}

TEST_F(Import_Test, WithoutHeadingLines) {
    Imported_Section *s = Import("answer_thin_full.txt");
    std::string text = Printed(s, IMPORT_PRINT_NO_HEADING);
    EXPECT_NE(text.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n"), std::string::npos);
    EXPECT_EQ(text.find("Sonderquerschnitt"), std::string::npos);
    EXPECT_EQ(text.find("#SETYPOS\n256 1.0\n"), std::string::npos);
    // The counter-check: with options 0 the same section does print these lines, so their absence
    // above comes from the flag.
    EXPECT_NE(Printed(s, 0).find("#SETYPOS\n256 1.0\n"), std::string::npos);
}

TEST_F(Import_Test, AWideSectionGetsTheNarrowSheet) {
    // 30 × 10 cm, no lines: W/H above 7/9, a sheet 7 cm wide and the text margin 8.5.
    // Z = sqrt(40²/4 + 150) - 20 = 3.45208; W = 33.45208, H = 13.45208, height 2.81491 cm.
    Imported_Section *s = Import_Text(std::string(Head) + "NODES 2\n1 0 0\n2 30 10\nLINES 0\n");
    // The margin Z is chosen so that W · H = 33.45208 · 13.45208 = 450, one and a half times the
    // 30 × 10 box. The height follows from the sheet width: 7 · 13.45208 / 33.45208 = 2.81491 cm.
    std::string text = Printed(s, 0);
    EXPECT_NE(text.find("#SETMARGINS\n257 8.500000 0\n"), std::string::npos);
    EXPECT_NE(text.find("\n33694\n"), std::string::npos) << text.substr(0, 300); // 1710·7·2.81491
    // Takes the place of the factor 1710 in the printed height: 1000 · 7 · 2.81491 = 19704.4,
    // written without decimals.
    Set_Import_Print_Scale(1000);
    EXPECT_NE(Printed(s, 0).find("\n19704\n"), std::string::npos);
}

TEST_F(Import_Test, FaultySectionsInThePlateForm) {
    // A line with both ends at one node: in the table, not in the drawing.
    Imported_Section *s =
        Import_Text(std::string(Head) + "NODES 2\n1 0 0\n2 10 0\nLINES 2\n1 1 2 1\n2 2 2 1\n");
    std::string text = Printed(s, 0);
    // The first and the last hit are the same only if the text does not hold the marker twice, so
    // a second drawn plate would fail here.
    EXPECT_EQ(text.find("18 4\n"), text.rfind("18 4\n"));
    EXPECT_NE(text.find(" ╬b   2╬r     2    2   10.0\n"), std::string::npos);
    EXPECT_EQ(text.find("«m»"), std::string::npos); // no centroid: no axes
    // A line naming a missing node, a block longer than the text, no lines block.
    const char *bad[] = {"NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 1\n",
                         "NODES 5\n1 0 0\n2 10 0\nLINES 1\n1 1 2 1\n", "NODES 2\n1 0 0\n2 10 0\n"};
    // A faulty section must leave the output empty in both forms, not stop after part of a sheet.
    for (const char *blocks : bad) {
        Imported_Section *b = Import_Text(std::string(Head) + blocks);
        EXPECT_EQ(Printed(b, 0), "") << blocks;
        EXPECT_EQ(Printed(b, IMPORT_PRINT_OUTLINE), "") << blocks;
    }
    // Without extended lines the outline form falls back to the plate form.
    Imported_Section *plain = Import("answer_thin_plain.txt");
    EXPECT_EQ(Printed(plain, IMPORT_PRINT_OUTLINE), Printed(plain, 0));
}

TEST_F(Import_Test, MarkedSectionsArePrintedInListOrder) {
    Imported_Section *a = Import("answer_thin_full.txt");
    Imported_Section *b = Import("answer_thick_polys.txt");
    Import("answer_thin_plain.txt");
    // Marked in the reverse of the import order, so that the order of the text shows which of the
    // two counts. The third section stays unmarked and must not appear.
    Mark_Import_For_Print(b);
    Mark_Import_For_Print(a);
    std::string text = test_files::Written([](FILE *f) { Print_Marked_Imports_Plain(f); });
    size_t thin = text.find("Winkel 100x50"), thick = text.find("Vollplatte");
    // Both names must be found before their positions are compared: npos is the largest size_t, so
    // a missing "Vollplatte" would pass the EXPECT_LT.
    ASSERT_NE(thin, std::string::npos);
    ASSERT_NE(thick, std::string::npos);
    EXPECT_LT(thin, thick);
    EXPECT_EQ(text.find("Flachstahl"), std::string::npos);
    Clear_Import_Print_Marks();
    EXPECT_EQ(test_files::Written([](FILE *f) { Print_Marked_Imports(f, 1); }), "");
}

TEST_F(Import_Test, PictureOfThinAndThickSections) {
    Imported_Section *thin = Import("answer_thin_full.txt");
    Imported_Section *thick = Import("answer_thick_polys.txt");
    // The recorded calls add up until they are cleared, so this is needed before every picture
    // that is counted.
    Clear_Platform_Calls();
    // The last argument decides how much of the thick section is drawn: with 1 only the frame,
    // with 3 also its two filled areas and their lines.
    Draw_Imported_Section_Picture(thick, 0, 0, 120, 120, 10, 1);
    EXPECT_EQ(Count_Platform_Calls("pxRect"), 1);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    Clear_Platform_Calls();
    Draw_Imported_Section_Picture(thick, 0, 0, 120, 120, 10, 3);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 2);
    EXPECT_EQ(Count_Platform_Calls("pxLine"), 8);
    // After the picture the view is back on the whole 1024 × 768 screen, so later drawing is not
    // cut off at the picture's box.
    EXPECT_EQ(Last_Platform_Call("pxView"), "pxView(0, 0, 1023, 767)");
    Clear_Platform_Calls();
    Draw_Imported_Section_Picture(thin, 0, 0, 120, 120, 10, 1);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 2);
    EXPECT_EQ(Count_Platform_Calls("pxLine"), 8);
    // The first plate (0, 0) - (10, 0), t = 1, at 100 px per unit about the centre (60, 60).
    std::vector<std::string> calls = Platform_Calls();
    // Node (0, 0) lies at pixel (60, 60). The length 10 gives x from 60 to 60 + 1000 = 1060, and
    // half the thickness, 0.5 · 100 = 50, gives y from 10 to 110.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pxFill(4, [60 110, 60 10, 1060 10, 1060 110])"),
              calls.end());
}

TEST_F(Import_Test, EndToEndThePrintOfALoadedSection) {
    Install_Program("answer_thin_full.txt");
    Imported_Section *s = Run_Section_Program(1, nullptr);
    ASSERT_NE(s, nullptr);
    Add_Imported_Section_Refs(s, 1);
    Save_Imported_Sections();
    // From here on s must not be used: the section is loaded from the saved file and fetched again
    // by its number. Its print has to match the golden file of the directly imported section, so
    // saving and loading may lose nothing that is printed.
    Reset_Section_Import();
    Set_Component_Path(Stem().c_str());
    Load_Imported_Sections();
    Mark_Import_For_Print(Get_Imported_Section(1));
    std::string text = test_files::Written([](FILE *f) { Print_Marked_Imports(f, 0); });
    test_files::Expect_Golden("import_plate.oli", text);
}

TEST_F(Import_Test, APictureCountBeyondTheTextDrawsNothingOfIt) {
    Imported_Section *s = Import_Text(
        "\nOBJECT\n2 1 1\n«Dick                    »\nPICTURE 0\n2000000000\n0 0\n1 0\n");
    // The block announces 2000000000 points but only two follow. The count has to be held against
    // the text first; the frame is still drawn, the area is not.
    Clear_Platform_Calls();
    Draw_Imported_Section_Picture(s, 0, 0, 100, 100, 5, 3);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    EXPECT_EQ(Count_Platform_Calls("pxRect"), 1);
}
