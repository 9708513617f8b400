// The welded connection in the elevation, drawn at 1:1 so that the list's coordinates are
// millimetres: weld marks at the flange roots and the throat labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

std::string Draw_At_Full_Size(Joint_Fixture *f) {
    double r = 0;
    std::string text = f->Draw(&r, 0, 0.1);
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_FALSE(Contains(text, "nan"));
    EXPECT_FALSE(Contains(text, "inf"));
    return text;
}

// The column example welded (flange welds a 6): the beam's upper face at y 150 on the column
// face x 300, its flanges 10.7 thick, the lower face at 450. A horizontal beam's marks are
// right isosceles triangles with legs 6 sqrt 2 = 8.485281 (y grows downwards).
TEST(WeldedConnection, MarksOfAHorizontalBeamAtAColumnFace) {
    Joint_Fixture f;
    f.Column_Joint();
    f.joint.geometry.side[0].connection_type = CONNECTION_WELDED;
    std::string text = Draw_At_Full_Size(&f);
    const char *marks[] = {
        // (L, 0, pi/2) at P0 and (L, 3 pi/2, pi/2) under the upper flange
        " 18 3 300.000000 150.000000 308.485281 150.000000 300.000000 141.514719 \n",
        " 18 3 300.000000 160.700000 300.000000 169.185281 308.485281 160.700000 \n",
        // the lower flange's root and the mark over it
        " 18 3 300.000000 450.000000 300.000000 458.485281 308.485281 450.000000 \n",
        " 18 3 300.000000 439.300000 308.485281 439.300000 300.000000 430.814719 \n"};
    for (const char *m : marks)
        EXPECT_EQ(Count(text, m), 1) << m;
    EXPECT_EQ(Count(text, " 18 3 300.000000 "), 4);
}

// A column that ends 5 mm above the beam, less than the weld's leg: the outer upper mark
// opens downwards along the column face.
TEST(WeldedConnection, ShortColumnEndTurnsTheOuterMark) {
    Joint_Fixture f;
    f.Column_Joint();
    Beam_Side_Data *s = &f.joint.geometry.side[0];
    s->connection_type = CONNECTION_WELDED;
    s->e_1_column = 5;
    std::string text = Draw_At_Full_Size(&f);
    size_t at = text.find(" 18 3 300.000000 ");
    ASSERT_NE(at, std::string::npos);
    std::string first = text.substr(at, text.find('\n', at) - at);
    // Apex P0, one leg along the flange face, the other 8.485281 down the column face.
    double x0, y0, x1, y1, x2, y2;
    ASSERT_EQ(sscanf(first.c_str(), " 18 3 %lf %lf %lf %lf %lf %lf", &x0, &y0, &x1, &y1, &x2, &y2),
              6);
    EXPECT_NEAR(x1 - x0, 8.485281, 1e-6);
    EXPECT_NEAR(y1 - y0, 0.0, 1e-6);
    EXPECT_NEAR(x2 - x0, 0.0, 1e-6);
    EXPECT_NEAR(y2 - y0, 8.485281, 1e-6);
}

// A welded splice butt to butt (splice example, IPE 400, flange welds 7, web weld 5): the
// marks stand at the joint axis x 400; weld form 1 halves them and writes no label (the
// other forms are counted against it).
TEST(WeldedConnection, WeldFormsOfAButtWeldedSplice) {
    struct Case {
        int k_w;
        const char *upper_mark;
        int flange_labels, web_labels;
    } cases[] = {
        {1, " 18 3 400.000000 0.000000 400.000000 3.500000 396.500000 0.000000 \n", 0, 0},
        {0, " 18 3 400.000000 0.000000 400.000000 7.000000 393.000000 0.000000 \n", 2, 1},
        {2, " 18 3 400.000000 0.000000 400.000000 7.000000 393.000000 0.000000 \n", 2, 1},
    };
    int base_flange = -1, base_web = -1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.k_w);
        Joint_Fixture f;
        f.Beam_Splice();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->connection_type = CONNECTION_WELDED;
        s->weld_sides = c.k_w;
        std::string text = Draw_At_Full_Size(&f);
        EXPECT_EQ(Count(text, c.upper_mark), 1);
        int flange = Count(text, "\xae"
                                 "a7\xaf"),
            web = Count(text, "\xae"
                              "a5\xaf");
        if (c.k_w == 1) {
            base_flange = flange;
            base_web = web;
        }
        if (base_flange >= 0) {
            EXPECT_EQ(flange - base_flange, c.flange_labels);
            EXPECT_EQ(web - base_web, c.web_labels);
        }
    }
}

// F32 welded on the column example: the column part from x 0 to 300 (flanges 19), the beam's
// lower face at y 300. Roots with legs 6 sqrt 2 = 8.485281: at the far face (0, 300), inside
// its flange (19, 300), at the near face (300, 300) and inside its flange (281, 300); the web
// label halfway between the inner roots.
TEST(WeldedConnection, RootsOfAWeldedF32ColumnPart) {
    Joint_Fixture f;
    f.Column_Joint();
    Joint_Geometry *g = &f.joint.geometry;
    g->kind = JOINT_KIND_CORNER_HEAD;
    g->corner_variant = 2;
    g->side[0].connection_type = CONNECTION_WELDED;
    std::string text = Draw_At_Full_Size(&f);
    const char *marks[] = {
        " 18 3 0.000000 300.000000 -8.485281 300.000000 0.000000 308.485281 \n",
        " 18 3 19.000000 300.000000 19.000000 308.485281 27.485281 300.000000 \n",
        " 18 3 300.000000 300.000000 300.000000 308.485281 308.485281 300.000000 \n",
        " 18 3 281.000000 300.000000 281.000000 308.485281 272.514719 300.000000 \n"};
    for (const char *m : marks)
        EXPECT_EQ(Count(text, m), 1) << m;
    EXPECT_TRUE(Contains(text, " 9 150.100000 300.330000 150.100000 300.330000 201 \xae"
                               "a4\xaf"));
    // Each root's one-sided label sits half a leg (4.242641) beyond it and its leader points
    // that way: at the near face (300, 300) outwards on the beam's side, right of the root
    // (text 0.1 right, 0.33 below the leader's start, 0.03 of it the throat's lift off its
    // reference line), inside the near flange (281, 300) to the left (0.1 left); likewise at
    // the far face (0, 300) left and inside it (19, 300) right.
    const char *labels[] = {" 9 304.342641 304.572641 304.342641 304.572641 ",
                            " 9 276.657359 304.572641 276.657359 304.572641 ",
                            " 9 -4.342641 304.572641 -4.342641 304.572641 ",
                            " 9 23.342641 304.572641 23.342641 304.572641 "};
    for (const char *l : labels)
        EXPECT_EQ(Count(text, l), 1) << l << text;
}

// Plate A of a welded F22 (the tension plate, 19 thick by default; the face x_j at 0, the
// column from -300 to 0, the beam's top at 19): its corner Q0 at 0 + 19 - 300 = -281,
// 19 + 10.7 = 29.7. Its upper weld needs a throat above 0.1: at 0.1 the plate is drawn
// without marks (nor the mark at the column's far face), at 0.11 two marks meet at Q0 (legs
// 0.11·√2 = 0.155563) and one of leg min(19, t_fc 19) stands at the far face (-300, 319).
TEST(WeldedConnection, PlateAOfF22NeedsAThroatAboveATenth) {
    for (double a : {0.1, 0.11}) {
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 2;
        g->side[0].connection_type = CONNECTION_WELDED;
        g->a_z_f = a;
        std::string text = Draw_At_Full_Size(&f);
        EXPECT_EQ(1, Count(text, " 18 4 -281.000000 29.700000 -300.000000 29.700000 "
                                 "-300.000000 319.000000 -281.000000 319.000000 \n"))
            << a << text; // the plate
        EXPECT_EQ(a > 0.1 ? 2 : 0, Count(text, " 18 3 -281.000000 29.700000 ")) << a;
        EXPECT_EQ(a > 0.1 ? 1 : 0,
                  Count(text, " 18 3 -300.000000 319.000000 -281.000000 319.000000 -300.000000 "
                              "300.000000 \n"))
            << a;
        if (a > 0.1) {
            size_t at = text.find(" 18 3 -281.000000 29.700000 ");
            double x0, y0, x1, y1, x2, y2;
            ASSERT_EQ(6, sscanf(text.c_str() + at, " 18 3 %lf %lf %lf %lf %lf %lf", &x0, &y0, &x1,
                                &y1, &x2, &y2));
            EXPECT_NEAR(0.155563, std::hypot(x1 - x0, y1 - y0), 1e-6);
            EXPECT_NEAR(0.155563, std::hypot(x2 - x0, y2 - y0), 1e-6);
        }
    }
}

} // namespace

namespace {

// A haunch of F32 at no angle: its flange offsets t_fv / sin a_v and the haunch bands have
// no divisor; those figures are left out and nothing writes nan or inf.
TEST(WeldedConnection, FlatHaunchOfF32WritesNoNan) {
    for (int cs : {CONNECTION_WELDED, CONNECTION_END_PLATE})
        for (double alpha_v : {0.0, 1e-5, 90.0}) {
            SCOPED_TRACE(testing::Message() << cs << " " << alpha_v);
            Joint_Fixture f;
            f.Column_Joint();
            Joint_Geometry *g = &f.joint.geometry;
            g->kind = JOINT_KIND_CORNER_HEAD;
            g->corner_variant = 2;
            Beam_Side_Data *s = &g->side[0];
            s->connection_type = cs;
            s->member.haunched = 1;
            s->member.L_v = 400;
            s->member.alpha_v = alpha_v;
            s->member.t_f_v = 10;
            double r = 0;
            std::string text = f.Draw(&r, 0, 0.1);
            EXPECT_FALSE(Contains(text, "nan"));
            EXPECT_FALSE(Contains(text, "inf"));
        }
}

} // namespace
