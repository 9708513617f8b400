// Geometry of imported sections: line normals and plate corners, polygons with their arc
// edges divided, polygon corners, and caches that forget freed sections.
#include "profile/import_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "profile/section_import.h"
#include "tests/profile/import_fixture.h"

using profile_test::Answer_Text;
using profile_test::Import_Test;

namespace {

const char *Head = "\nOBJECT\n1 1000 1001\n«Geometrie               »\n";

} // namespace

TEST_F(Import_Test, LineNormalsAndCorners) {
    Imported_Section *s =
        Import_Text(std::string(Head) + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n7 1 2 2\n");
    ASSERT_EQ(Cache_Import_Geometry(s), 1);
    EXPECT_EQ(Get_Import_Line_Sides(s, 0), 4);
    EXPECT_EQ(Get_Import_Line_Sides(s, 1), 0);
    double out[3];
    ASSERT_EQ(Get_Import_Line_Normal(s, 0, 0, nullptr, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_NEAR(out[1], 0, 1e-12);
    EXPECT_NEAR(out[2], -1, 1e-12);
    Get_Import_Line_Normal(s, 0, 2, nullptr, out);
    EXPECT_NEAR(out[2], 1, 1e-12);
    Get_Import_Line_Normal(s, 0, 3, nullptr, out);
    EXPECT_NEAR(out[1], -1, 1e-12);
    EXPECT_EQ(Get_Import_Line_Normal(s, 0, 5, nullptr, out), 0);
    int found = 0;
    double point[3], dir[3];
    ASSERT_EQ(Get_Import_Line_Corner(s, 0, 0, nullptr, &found, point, dir), 1);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(point[1], 0, 1e-12);
    EXPECT_NEAR(point[2], -1, 1e-12);
    EXPECT_NEAR(dir[1], -0.7071, 1e-4);
    EXPECT_NEAR(dir[2], -0.7071, 1e-4);
    Get_Import_Line_Corner(s, 0, 2, nullptr, &found, point, dir);
    EXPECT_NEAR(point[1], 10, 1e-12);
    EXPECT_NEAR(point[2], 1, 1e-12);
    EXPECT_NEAR(dir[1], 0.7071, 1e-4);
    EXPECT_NEAR(dir[2], 0.7071, 1e-4);
    // A request for another section is not answered from the cache.
    Imported_Section *other = Import("answer_thin_plain.txt");
    EXPECT_EQ(Get_Import_Line_Sides(other, 0), 0);
}

TEST_F(Import_Test, LinesAboutTheCentroidAndFaultyBlocks) {
    Imported_Section *s = Import("answer_thin_full.txt");
    ASSERT_EQ(Cache_Import_Geometry(s), 2);
    int found;
    double point[3];
    // Line 2 from node 2 (10, 0) to node 3 (10, 5), t = 0.8: corner 1 at the end, right side,
    // about the centroid (6.43, 0.71).
    ASSERT_EQ(Get_Import_Line_Corner(s, 1, 1, nullptr, &found, point, nullptr), 1);
    EXPECT_NEAR(point[1], 10 + 0.4 - 6.43, 1e-9);
    EXPECT_NEAR(point[2], 5 - 0.71, 1e-9);
    const char *bad[] = {
        "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 1\n", // unknown node
        "NODES 9\n1 0 0\n2 10 0\nLINES 1\n1 1 2 1\n", // count beyond the text
        "NODES 2\n1 0 0\n2 10 0\n",                   // no lines
        "NODES 2\n1 0 0\n2 x 0\nLINES 1\n1 1 2 1\n",  // unreadable node
    };
    for (const char *blocks : bad) {
        Imported_Section *b = Import_Text(std::string(Head) + blocks);
        EXPECT_EQ(Cache_Import_Geometry(b), 0) << blocks;
        EXPECT_EQ(Get_Import_Line_Sides(b, 0), 0);
    }
}

TEST_F(Import_Test, CachesForgetFreedSections) {
    Imported_Section *s = Import("answer_thin_full.txt");
    ASSERT_EQ(Cache_Import_Geometry(s), 2);
    Imported_Section *t = Import("answer_thick_polys.txt");
    ASSERT_EQ(Build_Import_Polygons(t), 2);
    Free_Imported_Section(s);
    Free_Imported_Section(t);
    // New records, perhaps at the same addresses, with other texts.
    Imported_Section *a =
        Import_Text(std::string(Head) + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n7 1 2 2\n");
    EXPECT_EQ(Get_Import_Line_Sides(a, 1), 0);
    EXPECT_EQ(Cache_Import_Geometry(a), 1);
    // Reading a new answer into a cached record drops its cache too.
    test_files::Write_File(Answer_Path(), Answer_Text("answer_thin_full.txt"));
    Read_Imported_Section(a);
    EXPECT_EQ(Get_Import_Line_Sides(a, 1), 0);
    EXPECT_EQ(Cache_Import_Geometry(a), 2);
}

TEST_F(Import_Test, PolygonsWithArcEdges) {
    Imported_Section *s = Import("answer_thick_polys.txt");
    ASSERT_EQ(Build_Import_Polygons(s), 2);
    // The semicircle (h = -0.5, bulging to the right of (10, 0) - (10, 10), out of the
    // polygon): theta = pi, 15 points inserted at steps of pi/16.
    EXPECT_EQ(Get_Import_Polygon_Size(s, 0), 4 + 15);
    EXPECT_EQ(Get_Import_Polygon_Size(s, 1), 4);
    double y, z;
    // Vertex 2 is the first inserted: (10, 0) turned by -pi/16 about the centre (10, 5).
    ASSERT_EQ(Get_Import_Polygon_Vertex(s, 0, 2, &y, &z), 1);
    EXPECT_NEAR(y, 10 + 5 * sin(M_PI / 16), 1e-9);
    EXPECT_NEAR(z, 5 - 5 * cos(M_PI / 16), 1e-9);
    ASSERT_EQ(Get_Import_Polygon_Vertex(s, 0, 9, &y, &z), 1); // the middle of the arc
    EXPECT_NEAR(y, 15, 1e-9);
    EXPECT_NEAR(z, 5, 1e-9);
    double n[3];
    ASSERT_EQ(Get_Import_Polygon_Edge_Normal(s, 1, 0, nullptr, n), 1);
    EXPECT_NEAR(n[1], 1, 1e-12); // edge (3, 3) - (3, 7): (dz, -dy)/L
    EXPECT_NEAR(n[2], 0, 1e-12);
    EXPECT_EQ(Get_Import_Polygon_Edge_Normal(s, 1, 4, nullptr, n), 0);
}

TEST_F(Import_Test, APositiveSagittaTurnsTheOtherWay) {
    // h = 0.5: steps of -pi/16 about the chord's midpoint (10, 5), into the polygon's left side.
    Imported_Section *s =
        Import_Text(std::string(Head) + "POLYS 0\n3\n1 0 0 0\n2 10 0 0.5\n3 10 10 0\n");
    ASSERT_EQ(Build_Import_Polygons(s), 1);
    EXPECT_EQ(Get_Import_Polygon_Size(s, 0), 3 + 15);
    double y, z;
    ASSERT_EQ(Get_Import_Polygon_Vertex(s, 0, 2, &y, &z), 1);
    EXPECT_NEAR(y, 10 - 5 * sin(M_PI / 16), 1e-9);
    EXPECT_NEAR(z, 5 - 5 * cos(M_PI / 16), 1e-9);
}

TEST_F(Import_Test, FlatArcsAndTheirSubdivision) {
    // h = 0.01 over a chord of 10: theta well below 0.6, still three points.
    Imported_Section *s =
        Import_Text(std::string(Head) + "POLYS 0\n3\n1 0 0 0.01\n2 10 0 0\n3 5 8 0\n");
    ASSERT_EQ(Build_Import_Polygons(s), 1);
    EXPECT_EQ(Get_Import_Polygon_Size(s, 0), 3 + 3);
}

TEST_F(Import_Test, PolygonCornersAndCounts) {
    // A square with a vertex in the middle of its first edge.
    Imported_Section *s = Import_Text(
        std::string(Head) + "POLYS 0\n5\n1 0 0 0\n2 5 0 0\n3 10 0 0\n4 10 10 0\n5 0 10 0\n");
    ASSERT_EQ(Build_Import_Polygons(s), 1);
    int turn = 9;
    double point[3], dir[3];
    ASSERT_EQ(Get_Import_Polygon_Corner(s, 0, 1, nullptr, &turn, point, dir), 1);
    EXPECT_EQ(turn, 0);
    ASSERT_EQ(Get_Import_Polygon_Corner(s, 0, 0, nullptr, &turn, point, dir), 1);
    EXPECT_NE(turn, 0);
    EXPECT_NEAR(hypot(dir[1], dir[2]), 1, 1e-12);
    int turn_last;
    double p_last[3], d_last[3];
    ASSERT_EQ(Get_Import_Polygon_Corner(s, 0, 5, nullptr, &turn_last, p_last, d_last), 1);
    EXPECT_EQ(turn_last, turn);
    EXPECT_EQ(p_last[1], point[1]);
    EXPECT_EQ(Get_Import_Polygon_Corner(s, 0, 6, nullptr, &turn, point, dir), 0);
    // Corners of one winding turn alike.
    int t2;
    Get_Import_Polygon_Corner(s, 0, 3, nullptr, &t2, point, dir);
    EXPECT_EQ(t2, turn);
    // POLYS 150 reads 100 polygons.
    std::string many = std::string(Head) + "POLYS 150\n";
    for (int p = 0; p <= 150; ++p)
        many += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
    EXPECT_EQ(Build_Import_Polygons(Import_Text(many)), 100);
    // A count beyond the vertex lines is refused.
    EXPECT_EQ(
        Build_Import_Polygons(Import_Text(std::string(Head) + "POLYS 0\n4\n1 0 0 0\n2 1 0 0\n")),
        0);
    EXPECT_EQ(Build_Import_Polygons(Import_Text(std::string(Head) + "POLYS -1\n")), 0);
}
