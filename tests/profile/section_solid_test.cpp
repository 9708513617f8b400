// Three-dimensional section export: side faces, caps with bridges to the holes, the
// placement of section points in space.
#include "profile/section_solid.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "profile/profile_outline.h"
#include "profile/section_regions.h"
#include "tests/support/test_files.h"

namespace {

const double Origin[3] = {0, 0, 0}, End[3] = {2, 0, 0};
const double Unit_Frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void Feed_Square(double y0, double z0, double a, int orientation) {
    Next_Section_Loop();
    Add_Section_Loop_Point(y0, z0, 0);
    Add_Section_Loop_Point(y0 + a, z0, 0);
    Add_Section_Loop_Point(y0 + a, z0 + a, 0);
    Add_Section_Loop_Point(y0, z0 + a, 0);
    End_Section_Loop(orientation);
}

} // namespace

TEST(Section_Solid, OneRegionWithoutHoles) {
    Begin_Section_Loops(1, 2);
    Feed_Square(100, 50, 10, 1);
    Finish_Section_Regions();
    std::string text = test_files::Written(
        [](FILE *f) { Write_Section_Solid(nullptr, f, 7, 2, Origin, End, Unit_Frame); });
    std::vector<std::string> lines = Lines(text);
    // Four side faces of six lines, two caps of 2 + 4 lines.
    ASSERT_EQ(lines.size(), 4u * 6 + 2 * 6);
    EXPECT_EQ(lines[0], "4 7 1");
    // The edge (100, 50) - (110, 50): the normal (dz, -dy) points to -z.
    EXPECT_EQ(lines[1], "0.00000 0.00000 -0.01000");
    EXPECT_EQ(lines[2], " 0 0.00000 1.00000 0.50000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[4], " 0 2.00000 1.10000 0.50000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[24], "4 7 0");
    EXPECT_EQ(lines[25], "-0.01000 -0.00000 -0.00000");
    // The section point (100, 50) lies at (0, 1, 0.5) in the start cap.
    EXPECT_EQ(lines[26].substr(0, 26), " 1 0.00000 1.00000 0.50000");
    EXPECT_EQ(lines[30], "4 7 0");
    EXPECT_EQ(lines[31], "0.01000 0.00000 0.00000");
    // The set is gone: a second call writes nothing.
    std::string again = test_files::Written(
        [](FILE *f) { Write_Section_Solid(nullptr, f, 7, 2, Origin, End, Unit_Frame); });
    EXPECT_EQ(again, "");
}

TEST(Section_Solid, HollowSectionCapsBridgeToTheHole) {
    std::unique_ptr<Profile_Outline, void (*)(Profile_Outline *)> box(
        Build_Welded_Box_Outline(20, 10, 1, 1), Free_Profile_Outline);
    std::string text = test_files::Written(
        [&](FILE *f) { Write_Section_Solid(box.get(), f, 3, 0, Origin, End, Unit_Frame); });
    std::vector<std::string> lines = Lines(text);
    ASSERT_FALSE(lines.empty());
    // Find the start cap header: the first header ending in " 0".
    size_t at = 0;
    while (at < lines.size() &&
           !(lines[at].size() > 2 && lines[at].substr(lines[at].size() - 2) == " 0" &&
             lines[at][0] != ' '))
        ++at;
    ASSERT_LT(at, lines.size());
    int S = 0, sides = 0;
    for (const std::string &l : lines)
        sides += l == "4 3 1";
    S = sides; // one side face per loop edge
    EXPECT_EQ(lines[at], std::to_string(S + 3) + " 3 0");
    std::vector<std::string> cap(lines.begin() + (long)at + 2,
                                 lines.begin() + (long)at + 2 + S + 3);
    int bridges = 0, closings = 0;
    for (const std::string &v : cap) {
        bridges += v.rfind(" 999 ", 0) == 0;
        closings += v.rfind(" 0 ", 0) == 0;
    }
    EXPECT_EQ(bridges, 2);
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(cap.back().rfind(" 999 ", 0), 0u);
    EXPECT_EQ(Get_Section_Region_Count(), 0);
}

TEST(Section_Solid, NothingWithoutRegions) {
    std::string text = test_files::Written(
        [](FILE *f) { Write_Section_Solid(nullptr, f, 1, 0, Origin, End, Unit_Frame); });
    EXPECT_EQ(text, "");
}
