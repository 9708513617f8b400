// Section regions: loops joined from outlines, holes, areas with arc segments, fed loops,
// the bar circle and the inside test.
#include "profile/section_regions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "profile/profile_catalogue.h"
#include "profile/profile_outline.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

struct Outline_Deleter {
    void operator()(Profile_Outline *o) const { Free_Profile_Outline(o); }
};
using Outline_Ptr = std::unique_ptr<Profile_Outline, Outline_Deleter>;

void Feed(std::initializer_list<std::array<double, 3>> points, int orientation) {
    Next_Section_Loop();
    for (const auto &p : points)
        ASSERT_NE(Add_Section_Loop_Point(p[0], p[1], p[2]), nullptr);
    End_Section_Loop(orientation);
}

} // namespace

TEST(Section_Regions, CircularBar) {
    Make_Circular_Bar_Region(10, 1);
    ASSERT_EQ(Get_Section_Region_Count(), 1);
    EXPECT_EQ(Get_Region_Loop_Point_Count(0, 0), 60);
    EXPECT_EQ(Get_Region_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Section_Regions_Area(), 78.5398, 1e-4);
    double a, b, c, d;
    ASSERT_EQ(Get_Section_Region_Extents(&a, &b, &c, &d), 1);
    EXPECT_EQ(a, -5.0);
    EXPECT_EQ(b, 5.0);
    EXPECT_EQ(c, -5.0);
    EXPECT_EQ(d, 5.0);
    double y, z, bulge;
    ASSERT_EQ(Get_Region_Loop_Point(0, 0, 15, &y, &z, &bulge), 1);
    EXPECT_NEAR(y, 0, 1e-6);
    EXPECT_NEAR(z, 5, 1e-6);
    EXPECT_EQ(Get_Region_Loop_Point(0, 0, 60, &y, &z, &bulge), 0);
    Make_Circular_Bar_Region(10, 2);
    EXPECT_EQ(Get_Region_Loop_Point_Count(0, 0), 2);
    Get_Region_Loop_Point(0, 0, 1, &y, &z, &bulge);
    EXPECT_EQ(bulge, -5.0);
    Free_Section_Regions();
    EXPECT_EQ(Get_Section_Region_Count(), 0);
    EXPECT_EQ(Get_Section_Region_Extents(&a, &b, &c, &d), 0);
}

TEST(Section_Regions, LoopAreaWithArcs) {
    // A half disc of radius 5: the chord (10, 0) - (0, 0) closed by a half circle bulging to
    // the right of (1, 0), which runs the loop with a positive area.
    Begin_Section_Loops(1, 2);
    Feed({{0, 0, -5}, {10, 0, 0}}, 0);
    ASSERT_EQ(Finish_Section_Regions(), 1);
    EXPECT_NEAR(Get_Section_Regions_Area(), M_PI * 25 / 2, 1e-6);
    // A circular segment: chord 10, sagitta 1 (R = 13, segment area by the formula).
    Begin_Section_Loops(1, 2);
    Feed({{0, 0, -1}, {10, 0, 0}}, 0);
    Finish_Section_Regions();
    double R = 13, S = R * R * asin(5 / R) - 5 * sqrt(R * R - 25);
    EXPECT_NEAR(Get_Section_Regions_Area(), S, 1e-9);
}

TEST(Section_Regions, FedLoopsAndTheirOrientation) {
    ASSERT_EQ(Begin_Section_Loops(2, 2), 1);
    EXPECT_EQ(Add_Section_Loop_Point(0, 0, 0), nullptr); // no loop opened yet
    // Clockwise square with a bulge on its first edge, asked for as an outer boundary.
    Feed({{0, 0, 0.1}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, 1);
    EXPECT_EQ(Add_Section_Loop_Point(1, 1, 0), nullptr); // the loop is closed
    Feed({{3, 3, 0}, {3, 7, 0}, {7, 7, 0}, {7, 3, 0}}, -1);
    ASSERT_EQ(Finish_Section_Regions(), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Region_Area(0), 100 - 16 + 2 * 0.1 * 10 / 3, 1e-3);
    // Reversed: (0, 0), (10, 0), (10, 10), (0, 10); the bulge now on the edge (0, 10) to (0, 0),
    // negated.
    double y, z, bulge;
    Get_Region_Loop_Point(0, 0, 1, &y, &z, &bulge);
    EXPECT_EQ(y, 10.0);
    EXPECT_EQ(z, 0.0);
    Get_Region_Loop_Point(0, 0, 3, &y, &z, &bulge);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 10.0);
    EXPECT_EQ(bulge, -0.1);
    Get_Region_Loop_Point(0, 0, 0, &y, &z, &bulge);
    EXPECT_EQ(bulge, 0.0);
    EXPECT_EQ(Get_Region_Loop_Point_Count(0, 1), 4);
}

TEST(Section_Regions, ArcsDividedByMode) {
    // A 90° arc of radius 10: 7 inner points in mode 0 (one per 15°), 16 in mode 1.
    const double c = 10 * sqrt(2.0), s = 10 * (1 - cos(M_PI / 4));
    for (int mode : {0, 1}) {
        Begin_Section_Loops(1, mode);
        Feed({{0, 0, -s}, {c, 0, 0}}, 0);
        Finish_Section_Regions();
        EXPECT_EQ(Get_Region_Loop_Point_Count(0, 0), 2 + (mode == 0 ? 7 : 16)) << mode;
        // The inner points lie on the arc right of (1, 0), towards negative z, on the circle
        // of radius 10 about (c/2, 10 cos 45°).
        const double cy = c / 2, cz = 10 * cos(M_PI / 4);
        for (int k = 1; k <= (mode == 0 ? 7 : 16); ++k) {
            double y, z;
            ASSERT_EQ(Get_Region_Loop_Point(0, 0, k, &y, &z, nullptr), 1);
            EXPECT_LT(z, 0);
            // Stretched to keep the area of the arc: slightly outside the circle.
            EXPECT_NEAR(hypot(y - cy, z - cz), 10, 0.05) << mode << " " << k;
        }
    }
}

TEST(Section_Regions, PointInLoop) {
    Begin_Section_Loops(1, 2);
    Feed({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1);
    Finish_Section_Regions();
    double y, z;
    Get_Region_Loop_Point(0, 0, 0, &y, &z, nullptr);
    // The loop's first point through the public accessors: rebuild a chain.
    Loop_Point p[5] = {};
    const double corners[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        p[i].y = corners[i][0];
        p[i].z = corners[i][1];
        p[i].next = i < 4 ? &p[i + 1] : nullptr;
        p[i].prev = i > 0 ? &p[i - 1] : nullptr;
    }
    EXPECT_EQ(Is_Point_In_Loop(p, 5, 5), 1);
    EXPECT_EQ(Is_Point_In_Loop(p, 10, 10), 0); // a corner
    EXPECT_EQ(Is_Point_In_Loop(p, 0, 5), 0);   // on an edge
    EXPECT_EQ(Is_Point_In_Loop(p, 11, 5), 0);
    EXPECT_EQ(Is_Point_In_Loop(nullptr, 5, 5), 0);
}

TEST(Section_Regions, HollowAndOpenSectionsFromOutlines) {
    Outline_Ptr box(Build_Welded_Box_Outline(20, 10, 1, 1));
    ASSERT_EQ(Make_Section_Regions(box.get(), 1), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Section_Regions_Area(), 200 - 18 * 8, 1e-6);
    double a, b, c, d;
    Get_Section_Region_Extents(&a, &b, &c, &d);
    EXPECT_NEAR(b - a, 10, 1e-9);
    EXPECT_NEAR(d - c, 20, 1e-9);
    EXPECT_NEAR(a, -5, 1e-9); // about the centroid
    Outline_Ptr i(Build_Welded_I_Outline(40, 20, 20, 2, 2, 1));
    ASSERT_EQ(Make_Section_Regions(i.get(), 0), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Section_Regions_Area(), 2 * 40 + 36, 1e-6);
    EXPECT_EQ(Make_Section_Regions(nullptr, 0), 0);
    EXPECT_EQ(Get_Section_Region_Count(), 0);
}

TEST(Section_Regions, TubeWithArcEdges) {
    Outline_Ptr tube(Build_Tube_Outline(20, 20, 1));
    ASSERT_EQ(Make_Section_Regions(tube.get(), 2), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Section_Regions_Area(), M_PI / 4 * (400 - 324), 0.01);
    double bulge = 0;
    bool arcs = false;
    for (int k = 0; k < Get_Region_Loop_Point_Count(0, 0); ++k) {
        Get_Region_Loop_Point(0, 0, k, nullptr, nullptr, &bulge);
        arcs = arcs || bulge != 0;
    }
    EXPECT_TRUE(arcs);
}

TEST(Section_Regions, HE300BIsOneRegion) {
    test_files::Shipped_Profile_Tables tables;
    const Catalogue_Profile *p = Find_Profile_In_Catalogue("HE300B");
    ASSERT_NE(p, nullptr);
    Outline_Ptr o(Build_Profile_Outline(p));
    ASSERT_EQ(Make_Section_Regions(o.get(), 1), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Section_Regions_Area(), 149.08, 149.08 * 0.01); // published A
}

TEST(Section_Regions, GraphicRecords) {
    std::string none =
        test_files::Written([](FILE *f) { Write_Section_Regions_Graphic(f, 0, 0, 4, 4); });
    EXPECT_EQ(none, "");
    Outline_Ptr box(Build_Welded_Box_Outline(20, 10, 1, 1));
    Make_Section_Regions(box.get(), 0);
    std::string text =
        test_files::Written([](FILE *f) { Write_Section_Regions_Graphic(f, 0, 0, 4, 8); });
    EXPECT_EQ(text.rfind(" 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 ", 0), 0u);
    EXPECT_NE(text.find(" 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 "), std::string::npos);
    EXPECT_NE(text.find(" 4.000000 8.000000\n"), std::string::npos) << text;
}
