// Joint lines of the elevation against hand values: the column example at 1:8.36 (r 83.6),
// where the column axis lies at x 150 (h_c - z_c), the beam axis at y 165 + 150 = 315 from
// the column axis to the stub end 300 + 20 + 300 = 620, axis "A" one sheet centimetre beyond
// the end plate (300 + 20 + 83.6 = 403.6) spanning plate and beam with 0.2 cm to spare
// (133.28 to 496.72), and the force mark of radius 0.1 cm on the face at (300, 315).
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

class JointLines : public ::testing::Test, public Joint_Fixture {};

const char *Dash_Dot = " 38 4 0.2 0.07 0.008 0.07 0\n";

// The stretches of the list drawn with the system lines' dash pattern.
std::vector<std::string> Dashed_Stretches(const std::string &list) {
    const std::string on = " 38 4 0.28 0.05 0.04 0.05 0\n", off = " 38 0   0\n";
    std::vector<std::string> out;
    for (size_t at = list.find(on); at != std::string::npos; at = list.find(on, at + 1))
        out.push_back(list.substr(at, list.find(off, at) - at));
    return out;
}

std::string Sheet(double x) {
    char text[32];
    snprintf(text, sizeof text, "%f", x);
    return text;
}

std::string Line(double x1, double y1, double x2, double y2, double r) {
    return " 1  " + Sheet(x1 / r) + " " + Sheet(y1 / r) + " " + Sheet(x2 / r) + " " +
           Sheet(y2 / r) + "\n";
}

// Force marks: filled circles in blue or red with the pattern 64 (dimension dots have none).
int Marks(const std::string &list) {
    return Count(list, " 20  64\n50 30 30 255\n 18 32 ") +
           Count(list, " 20  64\n50 255 50 50\n 18 32 ");
}

// First point of the filled circle of a mark: its rightmost point (x + 0.1 cm, y).
std::string Mark(double x, double y, double r) {
    return " 18 32 " + Sheet(x / r + 0.1) + " " + Sheet(y / r) + " ";
}

TEST_F(JointLines, ColumnExampleAxesAndMark) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    ASSERT_NEAR(83.6, r, 1e-9);
    // Dashed system lines, pattern 3 and width 2.
    EXPECT_TRUE(Contains(list, " 4 2\n" + Line(150, 0, 150, 630, r))) << list;
    EXPECT_TRUE(Contains(list, " 4 2\n" + Line(150, 315, 620, 315, r)));
    EXPECT_EQ(1, Count(list, Dash_Dot)) << "one section axis";
    EXPECT_TRUE(Contains(list, Line(403.6 - 0.4 * r, 496.72, 403.6, 496.72, r) +
                                   Line(403.6, 496.72, 403.6, 133.28, r)));
    EXPECT_EQ(2, Count(list, " 210 \xae"
                             "A\xaf\n"));
    EXPECT_EQ(0, Count(list, "\xae"
                             "B\xaf"));
    EXPECT_EQ(1, Marks(list));
    EXPECT_TRUE(Contains(list, "50 30 30 255\n" + Mark(300, 315, r)));
}

// Where the forces act decides the mark: blue on the face for kinds 0, 2 and 4, red on the
// column axis (x 150) for the node, none for the calculation model's drawing (-1) and 3.
TEST_F(JointLines, ForceMarkFollowsTheLoadKind) {
    struct Case {
        int kind;
        const char *colour;
        double x;
    } cases[] = {{0, "50 30 30 255\n", 300}, {2, "50 30 30 255\n", 300}, {4, "50 30 30 255\n", 300},
                 {1, "50 255 50 50\n", 150}, {-1, nullptr, 0},           {3, nullptr, 0}};
    Column_Joint();
    for (const Case &c : cases) {
        double r = 0;
        std::string list = Draw(&r, 0, 0, c.kind);
        if (!c.colour) {
            EXPECT_EQ(0, Marks(list)) << c.kind;
            continue;
        }
        EXPECT_EQ(1, Marks(list)) << c.kind;
        EXPECT_TRUE(Contains(list, c.colour + Mark(c.x, 315, r))) << c.kind;
    }
}

// The mark is 1 mm of sheet at every scale: 10 model mm at 1:10, 20 at 1:20.
TEST_F(JointLines, ForceMarkRadiusIsOneSheetMillimetre) {
    Column_Joint();
    for (double scale : {10.0, 20.0}) {
        double r = 0;
        std::string list = Draw(&r, 0, scale, 1);
        ASSERT_DOUBLE_EQ(10 * scale, r);
        EXPECT_TRUE(Contains(list, "50 255 50 50\n" + Mark(150, 315, r))) << scale;
    }
}

// A column that ends 0.1 mm or less beyond the joint runs through the whole height; at
// 0.11 mm the axis starts at the column's end: first row 15 - 15 + 61 = 61, less e_1'.
TEST_F(JointLines, ColumnAxisStartsAtAColumnEnd) {
    Column_Joint();
    struct Case {
        double e_1, y_1;
    } cases[] = {{0.1, 0.0}, {0.11, 60.89}, {40, 21}};
    for (const Case &c : cases) {
        joint.geometry.side[0].e_1_column = c.e_1;
        double r = 0;
        std::string list = Draw(&r, 0, 10);
        ASSERT_DOUBLE_EQ(100.0, r);
        // H: e_top 15 + h 300 + e_bot 150 + h_pu 15.
        EXPECT_TRUE(Contains(list, " 4 2\n" + Line(150, c.y_1, 150, 480, r))) << c.e_1 << list;
    }
}

// The left side drawn alone (face x 770, the column to its right): its axis is "A", one
// sheet centimetre left of the end plate, so 100 mm of model at 1:10 and 200 at 1:20 beyond
// 770 - 20, its end marks pointing right (offset +0.2 cm); it spans plate and beam (the beam's
// face at 165 below the room kept above a column running through), 165 - 15 to
// 165 + 300 + 15, with 0.2 cm to spare at each end.
TEST_F(JointLines, LeftSideAloneAxisStandsOneCentimetreBeyondThePlate) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_LEFT;
    g->side[1] = g->side[0];
    for (double scale : {10.0, 20.0}) {
        double r = 0;
        std::string list = Draw(&r, JOINT_SIDE_LEFT, scale);
        ASSERT_DOUBLE_EQ(10 * scale, r);
        double x = 770 - 20 - r, y_1 = 480 + 0.2 * r, y_2 = 150 - 0.2 * r;
        EXPECT_TRUE(Contains(list, Line(x + 0.4 * r, y_1, x, y_1, r) + Line(x, y_1, x, y_2, r)))
            << scale << list;
        EXPECT_EQ(1, Count(list, Dash_Dot));
        EXPECT_EQ(2, Count(list, " 210 \xae"
                                 "A\xaf\n"));
    }
}

// Both sides drawn together: exactly one column axis, drawn by the side the joint offset
// names; each side then has its own section axis, "A" and "B".
TEST_F(JointLines, TwoSidesShowOneColumnAxis) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = g->side[0];
    for (double offset : {0.0, -30.0, 30.0}) {
        g->side_offset = offset;
        double r = 0;
        std::string list = Draw(&r, JOINT_SIDE_BOTH, 20);
        ASSERT_DOUBLE_EQ(200.0, r);
        double H = 630 + std::fabs(offset);
        int axes = 0;
        for (const std::string &dashed : Dashed_Stretches(list)) {
            for (size_t at = dashed.find(" 1  "); at != std::string::npos;
                 at = dashed.find(" 1  ", at + 1)) {
                double x1, y1, x2, y2;
                if (sscanf(dashed.c_str() + at, " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 &&
                    std::fabs(x1 - x2) < 1e-9 && std::fabs(y2 - H / r) < 1e-6)
                    axes++;
            }
        }
        EXPECT_EQ(1, axes) << offset;
        EXPECT_EQ(2, Count(list, Dash_Dot)) << offset;
        EXPECT_EQ(2, Count(list, "\xae"
                                 "A\xaf\n"))
            << offset;
        EXPECT_EQ(2, Count(list, "\xae"
                                 "B\xaf\n"))
            << offset;
        // The section views beside the elevation carry the same letters.
        EXPECT_EQ(1, Count(list, "\xaeSchnitt A-A\xaf")) << offset;
        EXPECT_EQ(1, Count(list, "\xaeSchnitt B-B\xaf")) << offset;
    }
}

// A beam splice: no column axis, no section axis, a beam axis on both halves, and the red
// node mark in the joint plane at (420, 15 + 200).
TEST_F(JointLines, BeamSpliceHasBeamAxesOnlyAndTheMarkInTheJointPlane) {
    Beam_Splice();
    double r = 0;
    std::string list = Draw(&r, 0, 0, 1);
    ASSERT_NEAR(100.0, r, 1e-9);
    EXPECT_FALSE(Contains(list, "\xae"
                                "A\xaf"));
    EXPECT_EQ(0, Count(list, Dash_Dot));
    // From the joint plane 420 through the plate (20) to the stub end 440 + 400, and mirrored.
    EXPECT_TRUE(Contains(list, " 4 2\n" + Line(420, 215, 840, 215, r))) << list;
    EXPECT_TRUE(Contains(list, " 4 2\n" + Line(420, 215, 0, 215, r)));
    EXPECT_EQ(1, Marks(list));
    EXPECT_TRUE(Contains(list, "50 255 50 50\n" + Mark(420, 215, r)));
}

struct Segment {
    double x1, y1, x2, y2; // model mm
};

// The lines of the stretches drawn with the system lines' dash pattern, back in model mm.
std::vector<Segment> Dashed_Lines(const std::string &list, double r) {
    std::vector<Segment> out;
    for (const std::string &dashed : Dashed_Stretches(list))
        for (size_t at = dashed.find(" 1  "); at != std::string::npos;
             at = dashed.find(" 1  ", at + 1)) {
            Segment g;
            if (sscanf(dashed.c_str() + at, " 1 %lf %lf %lf %lf", &g.x1, &g.y1, &g.x2, &g.y2) == 4)
                out.push_back({g.x1 * r, g.y1 * r, g.x2 * r, g.y2 * r});
        }
    return out;
}

// F22 with a haunch (600 long at 10°, level IPE 300, end plate 20 on an HE 300 B): the column
// axis starts at the side's depth at the column axis, by hand 150 + tan 5°·(600 - 150 tan 5°)
// + tan 5°·(150 + 20) = 216.218131 below the beam's top (y_t 0), and from there a line along
// the bisector of the haunch corner, 40° off the vertical, meets the beam's system line y 150
// after 66.218131·tan 40° = 55.563609; the beam axis no longer starts at the column axis.
TEST_F(JointLines, F22HaunchColumnAxisStartsAtTheDepthAtTheColumnAxis) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 2;
    Beam_Member_Data *m = &g->side[0].member;
    m->haunched = 1;
    m->L_v = 600;
    m->alpha_v = 10;
    m->t_w_v = 7.1;
    m->b_f_v = 150;
    m->t_f_v = 10.7;
    double r = 0;
    std::string list = Draw(&r, 0, 20);
    ASSERT_DOUBLE_EQ(200.0, r);
    EXPECT_FALSE(Contains(list, "nan"));
    const Segment *axis = nullptr;
    std::vector<Segment> lines = Dashed_Lines(list, r);
    for (const Segment &l : lines)
        if (std::fabs(l.x1 - l.x2) < 1e-9 && std::fabs(l.y1 - 216.218131) < 1e-3)
            axis = &l;
    ASSERT_NE(axis, nullptr) << list;
    double x_a = axis->x1;
    bool bisector = false, from_axis_at_beam = false;
    for (const Segment &l : lines) {
        if (std::fabs(l.x1 - x_a) < 1e-3 && std::fabs(l.y1 - 216.218131) < 1e-3 &&
            std::fabs(l.x2 - (x_a + 55.563609)) < 1e-3 && std::fabs(l.y2 - 150) < 1e-3)
            bisector = true;
        if (std::fabs(l.x1 - x_a) < 1e-3 && std::fabs(l.y1 - 150) < 1e-3)
            from_axis_at_beam = true;
    }
    EXPECT_TRUE(bisector) << list;
    EXPECT_FALSE(from_axis_at_beam);
    // The marks of the forces stand on those two points: the node (load kind 1, red) where
    // the column axis starts, the forces at the face (kinds 0, 2, 4, blue) where the bisector
    // meets the beam's system line.
    struct Case {
        int kind;
        const char *colour;
        double x, y;
    } cases[] = {{1, "50 255 50 50\n", x_a, 216.218131},
                 {0, "50 30 30 255\n", x_a + 55.563609, 150},
                 {2, "50 30 30 255\n", x_a + 55.563609, 150},
                 {4, "50 30 30 255\n", x_a + 55.563609, 150}};
    for (const Case &c : cases) {
        std::string marked = Draw(&r, 0, 20, c.kind);
        EXPECT_EQ(1, Marks(marked)) << c.kind;
        size_t at = marked.find(std::string(c.colour) + " 18 32 ");
        ASSERT_NE(at, std::string::npos) << c.kind;
        double x0, y0;
        ASSERT_EQ(2, sscanf(marked.c_str() + at + strlen(c.colour), " 18 32 %lf %lf", &x0, &y0));
        EXPECT_NEAR(c.x, (x0 - 0.1) * r, 1e-3) << c.kind; // the circle starts 0.1 cm right
        EXPECT_NEAR(c.y, y0 * r, 1e-3) << c.kind;
    }
}

// The centres of the force marks of one colour, in model mm: the filled circles of radius
// 0.1 cm (first point 0.1 right of the centre, the ninth 0.1 below it) drawn in that colour.
std::vector<std::pair<double, double>> Mark_Points(const std::string &list, const char *colour,
                                                   double r) {
    std::vector<std::pair<double, double>> out;
    const std::string key = " 18 32 ";
    for (size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1)) {
        size_t last = list.rfind("\n50 ", at);
        if (last == std::string::npos || list.compare(last + 1, strlen(colour), colour) != 0)
            continue;
        double v[18];
        const char *t = list.c_str() + at + key.size();
        int used = 0, n = 0;
        while (n < 18 && sscanf(t, "%lf%n", &v[n], &used) == 1) {
            t += used;
            n++;
        }
        if (n == 18 && std::fabs(v[0] - v[16] - 0.1) < 1e-6 && std::fabs(v[17] - v[1] - 0.1) < 1e-6)
            out.push_back({v[16] * r, v[1] * r});
    }
    return out;
}

// F31 (joint kind 3) marks the node on the column's system line as well. With the beam
// inclined at 10° the node lies z_c = 150 towards the column and tan 10°·150 = 26.449
// further along the slope than the face mark; for load kind 1 the second mark is the node
// mark itself, not another tan 10°·150 further.
TEST_F(JointLines, F31MarksTheNodeOnTheColumnAxis) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_CORNER_HEAD;
    g->corner_variant = 1;
    g->side[0].member.inclined = 1;
    g->side[0].member.alpha_b = 10;
    const double along = std::tan(10 * M_PI / 180) * 150;
    double r = 0;
    std::string face = Draw(&r, 0, 20, 0);
    std::vector<std::pair<double, double>> blue = Mark_Points(face, "50 30 30 255\n", r);
    ASSERT_EQ(2u, blue.size()) << face;
    EXPECT_NEAR(-150, blue[1].first - blue[0].first, 1e-3);
    EXPECT_NEAR(along, std::fabs(blue[1].second - blue[0].second), 1e-3);
    std::string node = Draw(&r, 0, 20, 1);
    std::vector<std::pair<double, double>> red = Mark_Points(node, "50 255 50 50\n", r);
    ASSERT_EQ(2u, red.size()) << node;
    EXPECT_NEAR(red[0].first, red[1].first, 1e-3);
    EXPECT_NEAR(red[0].second, red[1].second, 1e-3);
    EXPECT_NEAR(blue[1].first, red[0].first, 1e-3); // the same node for both kinds
    EXPECT_NEAR(blue[1].second, red[0].second, 1e-3);
}

// F23 gets a thin dotted outline of column and beam before the system lines: four lines of
// width 1 between the dotted and the solid line style, none of them "nan" at any plate angle;
// an upright plate (cos below 0.001) has no column head to outline, as the column figure.
TEST_F(JointLines, F23DottedOutline) {
    for (double angle : {30.0, 0.0, 89.99, -60.0}) {
        Column_Joint();
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 3;
        g->side[0].corner_angle = angle;
        double r = 0;
        std::string list = Draw(&r, 0, 20);
        EXPECT_FALSE(Contains(list, "nan") || Contains(list, "inf")) << angle;
        // The outline stands right before the first system line.
        size_t at = list.rfind(" 38 2 0.03 0.05 0\n", list.find(" 38 4 0.28 0.05 0.04 0.05 0\n"));
        if (angle == 89.99) {
            EXPECT_EQ(std::string::npos, at);
            continue;
        }
        ASSERT_NE(at, std::string::npos) << angle;
        std::string outline = list.substr(at, list.find(" 38 0   0\n", at) - at);
        EXPECT_EQ(4, Count(outline, " 1  ")) << angle << outline;
        // The column face runs up to the top of the elevation (H = 630 + ... at 1:20).
        double x1, y1, x2, y2;
        ASSERT_EQ(4, sscanf(outline.c_str() + outline.find(" 1  "), " 1 %lf %lf %lf %lf", &x1, &y1,
                            &x2, &y2));
        EXPECT_DOUBLE_EQ(x1, x2) << angle;
    }
}

} // namespace
