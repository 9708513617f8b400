// Section sketches: screen drawing with its ruler (on the recorded platform calls) and the
// graphic records of the output list.
#include "profile/section_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "profile/profile_outline.h"
#include "tests/profile/profile_fixture.h"

using profile_test::Catalogue_Record;

namespace {

struct Outline_Deleter {
    void operator()(Profile_Outline *o) const { Free_Profile_Outline(o); }
};
using Outline_Ptr = std::unique_ptr<Profile_Outline, Outline_Deleter>;

int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Lines of the text that begin with prefix.
int Count_Lines(const std::string &text, const std::string &prefix) {
    int n = text.rfind(prefix, 0) == 0 ? 1 : 0;
    return n + Count(text, "\n" + prefix);
}

} // namespace

TEST(Section_Sketch, ListRecordsOfAnI) {
    Outline_Ptr o(Build_Welded_I_Outline(40, 20, 20, 2, 2, 1));
    std::string text = test_files::Written(
        [&](FILE *f) { Write_Profile_Outline_Graphic(f, o.get(), 0, 0, 4, 8); });
    ASSERT_EQ(text.rfind("  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 ", 0), 0u);
    EXPECT_EQ(Count(text, " 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 "), 5);
    EXPECT_EQ(Count(text, " 61\n 50 0 0 0\n 60\n"), 5);
    // Every point of the five polygons, and fewer edges: the joins at the two web-flange
    // nodes are left out, the flange tips are closed.
    int points = 0;
    for (int i = 0; i < 5; ++i)
        points += o->lines[i].point_count;
    int edges = Count_Lines(text, "1 ");
    EXPECT_LT(edges, points);
    EXPECT_GT(edges, points / 2);
    // The scale is set by the height (4 / 20 > 8 / 40 is false): 0.2 cm per cm, the largest
    // y at the left edge.
    EXPECT_NE(text.find(" 0.000000 8.000000\n"), std::string::npos) << text;
}

TEST(Section_Sketch, StylesWithDefaults) {
    int fill, outline, ruler, r1, r2;
    Get_Sketch_Screen_Style(&fill, &outline, &ruler, &r1, &r2);
    EXPECT_EQ(fill, Nearest_RGB_Color(129, 157, 186));
    EXPECT_EQ(ruler, 1);
    Set_Sketch_Screen_Style(1, 2, 7, 3, 4);
    Get_Sketch_Screen_Style(&fill, &outline, &ruler, &r1, &r2);
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(ruler, 7);
    Set_Sketch_Screen_Style(SKETCH_DEFAULT_COLOUR, SKETCH_DEFAULT_COLOUR, 0, SKETCH_DEFAULT_COLOUR,
                            SKETCH_DEFAULT_COLOUR);
    Get_Sketch_Screen_Style(&fill, &outline, &ruler, &r1, &r2);
    EXPECT_EQ(fill, Nearest_RGB_Color(129, 157, 186));
    EXPECT_EQ(outline, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(ruler, 0);
    EXPECT_EQ(r1, Nearest_RGB_Color(237, 228, 203));
    EXPECT_EQ(r2, Nearest_RGB_Color(168, 137, 57));
    Set_Sketch_List_Style(1, 2, 3, 4, 5, 6, 3, 9);
    Outline_Ptr o(Build_Flat_Outline(10, 2));
    std::string text = test_files::Written(
        [&](FILE *f) { Write_Profile_Outline_Graphic(f, o.get(), 0, 0, 4, 8); });
    EXPECT_EQ(text.rfind("  4 3\n 20 9\n 61\n 50 1 2 3\n", 0), 0u);
    EXPECT_NE(text.find(" 61\n 50 4 5 6\n 60\n"), std::string::npos);
}

TEST(Section_Sketch, ScreenDrawingWithRuler) {
    Outline_Ptr o(Build_Welded_Box_Outline(20, 10, 1, 1));
    Clear_Platform_Calls();
    // A box twice as wide as the section's aspect: the height sets the scale, 10 px per cm.
    Draw_Profile_Outline_Screen(o.get(), 100, 50, 300, 250);
    EXPECT_EQ(Last_Platform_Call("Set_Lineal_Type"), "Set_Lineal_Type(15)");
    EXPECT_EQ(Last_Platform_Call("Set_Lineal_Viewport"),
              "Set_Lineal_Viewport(17, 80, 30, 220, 270)");
    // The ruler's conversions: y = 0 lies 100 px right of the left edge, z = 0 at the top.
    EXPECT_EQ(Last_Platform_Call("Draw_Lineal"), "Draw_Lineal(200, 50, 20, -5)");
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 4);
    // All four corners are joins of two plates: no edge through a node position is drawn,
    // so fewer lines than polygon edges.
    int points = 0;
    for (int i = 0; i < 4; ++i)
        points += o->lines[i].point_count;
    EXPECT_LT(Count_Platform_Calls("pxLine"), points);
    EXPECT_GT(Count_Platform_Calls("pxLine"), 0);
    // The sketch starts at the box's left edge.
    int least_x = 1 << 30;
    for (const std::string &call : Platform_Calls()) {
        if (call.rfind("pxFill(", 0) != 0)
            continue;
        for (size_t at = call.find('['); at != std::string::npos; at = call.find(", ", at + 1)) {
            int x = atoi(call.c_str() + at + (call[at] == '[' ? 1 : 2));
            least_x = std::min(least_x, x);
        }
    }
    EXPECT_EQ(least_x, 100);
    Set_Sketch_Screen_Style(SKETCH_DEFAULT_COLOUR, SKETCH_DEFAULT_COLOUR, 0, SKETCH_DEFAULT_COLOUR,
                            SKETCH_DEFAULT_COLOUR);
    Clear_Platform_Calls();
    Show_Profile_Outline_Screen(o.get(), 100, 50, 300, 250);
    EXPECT_EQ(Count_Platform_Calls("Set_Lineal_Type"), 0);
    EXPECT_EQ(Count_Platform_Calls("Draw_Lineal"), 0);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 4);
    Clear_Platform_Calls();
    Show_Profile_Outline_Screen(nullptr, 100, 50, 300, 250);
    EXPECT_TRUE(Platform_Calls().empty());
}

TEST(Section_Sketch, FreeEndsAreClosed) {
    // An upright flat: both ends free, every edge drawn.
    Outline_Ptr o(Build_Flat_Outline(10, 2));
    Clear_Platform_Calls();
    Draw_Profile_Outline_Screen(o.get(), 0, 0, 100, 100);
    EXPECT_EQ(Count_Platform_Calls("pxLine"), o->lines[0].point_count);
}

class Sketch_Catalogue_Test : public profile_test::Profile_Data_Test {};

TEST_F(Sketch_Catalogue_Test, RoundBarsAndUnknownNames) {
    Write_Data("PROFKAT", Catalogue_Record(9, 0, "RD0", "RD0", {0}) +
                              Catalogue_Record(9, 0, "RD30", "RD30", {3}));
    std::string none =
        test_files::Written([](FILE *f) { Write_Catalogue_Profile_Graphic(f, "RD0", 0, 0, 4, 4); });
    EXPECT_EQ(none, "");
    none = test_files::Written(
        [](FILE *f) { Write_Catalogue_Profile_Graphic(f, "GIBTSNICHT", 0, 0, 4, 4); });
    EXPECT_EQ(none, "");
    Clear_Platform_Calls();
    Draw_Catalogue_Profile_Screen("RD0", 0, 0, 100, 100);
    Draw_Catalogue_Profile_Screen("GIBTSNICHT", 0, 0, 100, 100);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    std::string bar = test_files::Written(
        [](FILE *f) { Write_Catalogue_Profile_Graphic(f, "RD30", 0, 0, 3, 3); });
    EXPECT_EQ(
        bar.rfind(" 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n 0.000000 1.500000\n", 0),
        0u)
        << bar.substr(0, 200);
    EXPECT_EQ(Count_Lines(bar, "1 "), 60);
    Draw_Catalogue_Profile_Screen("RD30", 0, 0, 300, 300);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 1);
    EXPECT_EQ(Count_Platform_Calls("pxLine"), 60);
}

TEST(Section_Sketch, GoldenHE300BInAGraphicBlock) {
    test_files::Shipped_Profile_Tables tables;
    std::string text = test_files::Written([](FILE *f) {
        fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 6 0 6\n");
        Write_Catalogue_Profile_Graphic(f, "HE300B", 0, 0, 6, 6);
        fprintf(f, "-1\n");
    });
    test_files::Expect_Golden("sketch_he300b.oli", text);
}
