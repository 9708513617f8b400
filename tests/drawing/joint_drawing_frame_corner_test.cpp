// Frame corners in the elevation at 1:1 (list coordinates in millimetres, y downwards): the
// end plates of F22/F32 and F23 with their weld roots and bolts, and the beam's web plates in
// the corner panel. The column example (IPE 300 on HE 300 B, end plate 20 x 330 with
// overhangs 15, flange welds a 6, web weld a 4, rows at e_o 61 and 61 + 208) turned into the
// frame-corner forms: the column face at x 30, the beam's lower face y_jh at 300.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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

Joint_Geometry *Frame_Corner(Joint_Fixture *f, int kind, int variant) {
    f->Column_Joint();
    Joint_Geometry *g = &f->joint.geometry;
    g->kind = kind;
    g->corner_variant = variant;
    return g;
}

// Grey weld marks (palette slot 2) as the list writes them.
const char Weld_Mark[] = "50 110 110 110\n 20  64\n 18 3 ";

// F22 at a_b 0: the plate is the strip from x_j + h_pu - l_p = -285 to x_j + h_pu = 45
// between y_jh 300 and y_jh + t_p 320. Marks of legs 6 sqrt 2 = 8.485281 at the column's
// faces x 30 and -270 and inside its flanges (19 thick) at 11 and -251; the web label at
// x_j - h_c/2 = -120. Bolts through plate (20) and beam flange (10.7) point up (3 pi/2) at
// x_j + h_pu - l_p + e_o = -224 and -224 + 208 = -16; backing plates 10 x 60 on the
// flange's inner face (y 289.3) in the sketch palette's light grey (224, 224, 224).
TEST(FrameCornerEndPlate, F22AtNoAngleIsAnAxisParallelStrip) {
    Joint_Fixture f;
    Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_FRAME_CORNER, 2);
    g->side[0].packing = 1;
    g->side[0].packing_plate.t = 10;
    g->side[0].packing_plate.l = 60;
    std::string text = Draw_At_Full_Size(&f);
    EXPECT_TRUE(Contains(text, "50 72 69 126\n 20  43\n 18 4 45.000000 300.000000 45.000000 "
                               "320.000000 -285.000000 320.000000 -285.000000 300.000000 \n"));
    const char *marks[] = {
        "-270.000000 320.000000 -278.485281 320.000000 -270.000000 328.485281 \n",
        "-251.000000 320.000000 -251.000000 328.485281 -242.514719 320.000000 \n",
        "30.000000 320.000000 30.000000 328.485281 38.485281 320.000000 \n",
        "11.000000 320.000000 2.514719 320.000000 11.000000 328.485281 \n"};
    for (const char *m : marks)
        EXPECT_EQ(Count(text, std::string(Weld_Mark) + m), 1) << m;
    EXPECT_EQ(Count(text, Weld_Mark), 4);
    EXPECT_TRUE(Contains(text, " 9 -119.900000 320.330000 -119.900000 320.330000 201 \xae"
                               "a4\xaf"));
    // Shank of 2 r_b = 20 from the plate face 320 up through the clamp 40.7 and beyond.
    for (double x : {-224.0, -16.0}) {
        char shank[160];
        snprintf(shank, sizeof shank,
                 " 18 4 %f 320.000000 %f 276.300000 %f 276.300000 %f 320.000000", x + 10, x + 10,
                 x - 10, x - 10);
        EXPECT_EQ(Count(text, shank), 1) << x;
    }
    EXPECT_EQ(Count(text, "50 224 224 224\n 20  59\n 18 4 "), 2);
    EXPECT_TRUE(Contains(text, "50 224 224 224\n 20  59\n 18 4 -194.000000 289.300000 "
                               "-194.000000 279.300000 -254.000000 279.300000 -254.000000 "
                               "289.300000 \n"));
}

// A row without bolts draws no bolt and no backing plate but still advances by its pitch.
TEST(FrameCornerEndPlate, F22SkipsARowWithoutBolts) {
    Joint_Fixture f;
    Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_FRAME_CORNER, 2);
    g->side[0].packing = 1;
    g->side[0].packing_plate.t = 10;
    g->side[0].packing_plate.l = 60;
    g->side[0].bolts_in_row[0] = 0;
    std::string text = Draw_At_Full_Size(&f);
    EXPECT_FALSE(Contains(text, " 18 4 -214.000000 320.000000 "));
    EXPECT_TRUE(Contains(text, " 18 4 -6.000000 320.000000 -6.000000 276.300000 "));
    EXPECT_EQ(Count(text, "50 224 224 224\n 20  59\n 18 4 "), 1);
}

// F32 with a haunch (L_v 400, a_v 30 degrees, haunch flange 10): no inner roots, two upper
// marks at U = x_j - h_c - L_v = -170 and 20 = t_fv / sin a_v beyond, two lower ones at
// W = x_j + L_v = 930 and 20 back; legs 6 / cos 15 degrees = 6.211657, the second leg
// at -30 degrees (upper) or 210 degrees (lower). Three labels: a6 at U and at W, a4 on the web.
TEST(FrameCornerEndPlate, F32WithHaunchWeldsTheHaunchFlanges) {
    Joint_Fixture f;
    Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_CORNER_HEAD, 2);
    Beam_Side_Data *s = &g->side[0];
    s->member.haunched = 1;
    s->member.L_v = 400;
    s->member.alpha_v = 30;
    s->member.t_f_v = 10;
    std::string text = Draw_At_Full_Size(&f);
    const char *marks[] = {
        "-170.000000 320.000000 -163.788343 320.000000 -164.620547 323.105829 \n",
        "-150.000000 320.000000 -143.788343 320.000000 -144.620547 323.105829 \n",
        "930.000000 320.000000 923.788343 320.000000 924.620547 323.105829 \n",
        "910.000000 320.000000 903.788343 320.000000 904.620547 323.105829 \n"};
    for (const char *m : marks)
        EXPECT_EQ(Count(text, std::string(Weld_Mark) + m), 1) << m;
    EXPECT_EQ(Count(text, Weld_Mark), 4);
    // Codes 2 (228) and 3 (225) of the right plate.
    const char *labels[] = {" 9 -170.100000 320.330000 -170.100000 320.330000 204 \xae"
                            "a6\xaf",
                            " 9 930.100000 320.330000 930.100000 320.330000 201 \xae"
                            "a6\xaf",
                            " 9 380.100000 320.330000 380.100000 320.330000 201 \xae"
                            "a4\xaf"};
    for (const char *l : labels)
        EXPECT_EQ(Count(text, l), 1) << l;
}

// F23 at a joint line of 45 degrees: each side's figure is two plates along the line with
// four roots each. A welded side with a gap of 10 draws two half plates of 5 without the
// edge between them, eight marks, no label and no bolt; the end-plate side gets its bolts.
TEST(FrameCornerEndPlate, F23WeldedWithAGapDrawsTwoHalfPlates) {
    Joint_Fixture f;
    Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_FRAME_CORNER, 3);
    g->side[0].connection_type = CONNECTION_WELDED;
    g->side[0].corner_angle = 45;
    g->intermediate_plate.t = 10;
    g->intermediate_plate.l = 500;
    std::string text = Draw_At_Full_Size(&f);
    EXPECT_EQ(Count(text, Weld_Mark), 8);
    // First half plate: P0 on the joint line, P1 = P0 + 5 (sin, -cos) 45 degrees.
    EXPECT_TRUE(Contains(text, "50 72 69 126\n 20  43\n 18 4 -296.464466 3.535534 -292.928932 "
                               "0.000000 60.624458 353.553391 57.088924 357.088924 \n"));
    // Its first root at d = t_p / tan 45 = 5 along the plate: legs 6 along x and at -45.
    EXPECT_TRUE(Contains(text, std::string(Weld_Mark) + "-289.393398 3.535534 -283.393398 "
                                                        "3.535534 -285.150758 7.778175 \n"));
    // The edge P3-P0 on the joint line is left out, the others are drawn.
    EXPECT_FALSE(Contains(text, " 1  57.088924 357.088924 -296.464466 3.535534\n"));
    EXPECT_TRUE(Contains(text, " 1  -296.464466 3.535534 -292.928932 0.000000\n"));
    EXPECT_EQ(Count(text, " 20  1\n"), 0);
    EXPECT_FALSE(Contains(text, "\xae"
                                "a6\xaf"));
}

// Beam angles that leave no divisor (a_b 90 degrees in F22, a joint line of 0 degrees with
// a horizontal beam in F23) skip their figures; nothing writes nan or inf.
TEST(FrameCornerEndPlate, DegenerateAnglesSkipTheirFigures) {
    struct Case {
        int kind, variant;
        double alpha_b, corner;
    } cases[] = {{JOINT_KIND_FRAME_CORNER, 2, 90, 0},
                 {JOINT_KIND_CORNER_HEAD, 2, 90, 0},
                 {JOINT_KIND_FRAME_CORNER, 3, 0, 0},
                 {JOINT_KIND_FRAME_CORNER, 3, 0, 90}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " " << c.variant << " " << c.alpha_b << " " << c.corner);
        Joint_Fixture f;
        Joint_Geometry *g = Frame_Corner(&f, c.kind, c.variant);
        g->side[0].member.alpha_b = c.alpha_b;
        g->side[0].corner_angle = c.corner;
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        EXPECT_FALSE(Contains(text, "nan"));
        EXPECT_FALSE(Contains(text, "inf"));
    }
}

// A web plate 12 x 200 x 250 (throat 5, leg w = 5 sqrt 2 = 7.071068) on a rolled IPE 300
// (clear web 248.6) of F22: centred at the beam's mid-height c = 10.7 + 15 + 124.3 = 150
// above y_jh, i.e. y 150, and at e = 300 - 19 - (250 - 19)/2 = 165.5 from the column face,
// i.e. x -135.5. The weld ring grows the plate by w on every side.
TEST(FrameCornerWebPlates, F22PlateInTheCornerPanel) {
    struct Case {
        int count;
        const char *text;
    } cases[] = {{1, "Stegblechverst\x84rkung (einseitig), t = 12.0 mm"},
                 {2, "Stegblechverst\x84rkung (beidseitig), t = 12.0 mm"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        Joint_Fixture f;
        Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_FRAME_CORNER, 2);
        Beam_Member_Data *m = &g->side[0].member;
        m->profile.d_w = m->joint_profile.d_w = 248.6;
        m->web_plates = c.count;
        m->web_plate.t = 12;
        m->web_plate.b = 200;
        m->web_plate.l = 250;
        m->a_s = 5;
        std::string text = Draw_At_Full_Size(&f);
        EXPECT_TRUE(Contains(text, "50 110 110 110\n 20  64\n 18 4 -3.428932 42.928932 "
                                   "-267.571068 42.928932 -267.571068 257.071068 -3.428932 "
                                   "257.071068 \n"));
        EXPECT_TRUE(Contains(text, "50 110 110 110\n 20  59\n 18 4 -10.500000 50.000000 "
                                   "-260.500000 50.000000 -260.500000 250.000000 -10.500000 "
                                   "250.000000 \n"));
        // The text line stands on its own between its two records; the elevation's labels
        // write the same line again for the panel's plates.
        EXPECT_EQ(
            Count(text, std::string(" 7 7\n 2 0.000000 471.800000 \xae") + c.text + "\xaf\n 7 9\n"),
            2);
        EXPECT_TRUE(Contains(text, "\xae"
                                   "200\xaf"));
        EXPECT_TRUE(Contains(text, "\xae"
                                   "250\xaf"));
    }
}

// Only the frame corners show the beam's web plates; F32 shows the plate without dimensions
// or text line, a column joint none at all. A throat at or beyond t - 0.001 draws no ring.
// F22's line stands twice: the corner figure's and the elevation labels' own.
TEST(FrameCornerWebPlates, OtherFormsAndThroats) {
    struct Case {
        int kind, variant;
        double a_s;
        int rings, plates, lines;
    } cases[] = {{JOINT_KIND_CORNER_HEAD, 2, 5, 1, 1, 0},
                 {JOINT_KIND_BEAM_TO_COLUMN, 1, 5, 0, 0, 0},
                 {JOINT_KIND_FRAME_CORNER, 2, 11.9995, 0, 1, 2},
                 {JOINT_KIND_FRAME_CORNER, 2, 0.0005, 0, 1, 2},
                 {JOINT_KIND_FRAME_CORNER, 2, 0.05, 0, 1, 2}};
    const char *ring = "50 110 110 110\n 20  64\n 18 4 ",
               *plate = "50 110 110 110\n 20  59\n 18 4 ";
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.a_s);
        Joint_Fixture bare;
        Frame_Corner(&bare, c.kind, c.variant);
        std::string base = Draw_At_Full_Size(&bare);
        Joint_Fixture f;
        Joint_Geometry *g = Frame_Corner(&f, c.kind, c.variant);
        Beam_Member_Data *m = &g->side[0].member;
        m->profile.d_w = m->joint_profile.d_w = 248.6;
        m->web_plates = 1;
        m->web_plate.t = 12;
        m->web_plate.b = 200;
        m->web_plate.l = 250;
        m->a_s = c.a_s;
        std::string text = Draw_At_Full_Size(&f);
        EXPECT_EQ(Count(text, ring) - Count(base, ring), c.rings);
        EXPECT_EQ(Count(text, plate) - Count(base, plate), c.plates);
        EXPECT_EQ(Count(text, "Stegblechverst\x84rkung (einseitig)"), c.lines);
    }
}

} // namespace
namespace {

// The left plate of F22 (side 1, s = -1; the column part from x 420 to 720): the strip from
// x_j - h_pu = 405 to 405 + l_p = 735, its own marks and codes: the upper outer root at
// P2 - h_po = 720 (label code 3), the upper inner root on the flange at 720 - 19 = 701, the
// lower outer root at 405 + 15 = 420 (code 2), the lower inner root at 420 + 19 = 439, the
// web label at x_j + h_c/2 = 570 (code 2). Its first bolt stands at 420 + 330 - 15 - 61 =
// 674, through plate and flange (30.7) without backing plate.
TEST(FrameCornerEndPlate, F22LeftPlate) {
    Joint_Fixture f;
    Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_FRAME_CORNER, 2);
    g->sides = JOINT_SIDE_LEFT;
    g->side[1] = g->side[0];
    double r = 0;
    std::string text = f.Draw(&r, 1, 0.1);
    ASSERT_DOUBLE_EQ(r, 1.0);
    EXPECT_FALSE(Contains(text, "nan"));
    EXPECT_TRUE(Contains(text, "50 72 69 126\n 20  43\n 18 4 405.000000 300.000000 405.000000 "
                               "320.000000 735.000000 320.000000 735.000000 300.000000 \n"));
    const char *marks[] = {"720.000000 320.000000 720.000000 328.485281 728.485281 320.000000 \n",
                           "701.000000 320.000000 692.514719 320.000000 701.000000 328.485281 \n",
                           "420.000000 320.000000 411.514719 320.000000 420.000000 328.485281 \n",
                           "439.000000 320.000000 439.000000 328.485281 447.485281 320.000000 \n"};
    for (const char *m : marks)
        EXPECT_EQ(Count(text, std::string(Weld_Mark) + m), 1) << m;
    EXPECT_EQ(Count(text, Weld_Mark), 4);
    const char *labels[] = {" 9 720.100000 320.330000 720.100000 320.330000 201 \xae"
                            "a6\xaf",
                            " 9 419.900000 320.330000 419.900000 320.330000 204 \xae"
                            "a6\xaf",
                            " 9 569.900000 320.330000 569.900000 320.330000 204 \xae"
                            "a4\xaf"};
    for (const char *l : labels)
        EXPECT_EQ(Count(text, l), 1) << l;
    EXPECT_EQ(Count(text, " 18 4 684.000000 320.000000 684.000000 286.300000 664.000000 "
                          "286.300000 664.000000 320.000000"),
              1);
}

// F22 with a plate of 15 behind the end plate, side 1 drawn alone at a_b 0: the beam's end is
// at x 720 and the beam runs to the left (to x 105), so the plate lies right of its end, from
// 720 to 735, between the flanges' mid-planes 10.7/2 = 5.35 and 300 - 5.35 (side 0: from -270
// to -285, left of its end).
TEST(FrameCornerBeamEnd, PlateBehindTheEndPlateOutsideTheBeamOnEitherHand) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        Joint_Fixture f;
        Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_FRAME_CORNER, 2);
        g->t_pz = 15;
        if (side == 1) {
            g->sides = JOINT_SIDE_LEFT;
            g->side[1] = g->side[0];
        }
        double r = 0;
        std::string text = f.Draw(&r, side, 0.1);
        ASSERT_DOUBLE_EQ(r, 1.0);
        const char *plate = side == 0 ? " 18 4 -270.000000 5.350000 -285.000000 5.350000 "
                                        "-285.000000 294.650000 -270.000000 294.650000 \n"
                                      : " 18 4 720.000000 5.350000 735.000000 5.350000 "
                                        "735.000000 294.650000 720.000000 294.650000 \n";
        EXPECT_TRUE(Contains(text, std::string("50 224 224 224\n 20  26\n") + plate)) << text;
    }
}

// F22 side 1 alone with the beam at 10°: the end moves along the beam by
// 2·s_b·t_p + h_c + h_po·c_b, so its lower corner P1 stays on the beam's lower face, the line
// to the stub's end P2 rising at tan 10° = 0.176327.
TEST(FrameCornerBeamEnd, LeftHandEndOfAnInclinedF22BeamStaysOnItsFaces) {
    Joint_Fixture f;
    Joint_Geometry *g = Frame_Corner(&f, JOINT_KIND_FRAME_CORNER, 2);
    g->side[0].member.inclined = 1;
    g->side[0].member.alpha_b = 10;
    g->sides = JOINT_SIDE_LEFT;
    g->side[1] = g->side[0];
    double r = 0;
    std::string text = f.Draw(&r, 1, 0.1);
    ASSERT_DOUBLE_EQ(r, 1.0);
    double P[4][2] = {};
    // The column's body comes first, then the beam end's.
    const char *body = "50 125 125 255\n 20  34\n 18 4 ";
    size_t at = text.find(body, text.find(body) + 1);
    ASSERT_NE(at, std::string::npos) << text;
    ASSERT_EQ(8, sscanf(text.c_str() + at + strlen(body),
                        "%lf %lf %lf %lf %lf %lf %lf %lf", &P[0][0], &P[0][1], &P[1][0], &P[1][1],
                        &P[2][0], &P[2][1], &P[3][0], &P[3][1]));
    EXPECT_NEAR(0.176327, (P[1][1] - P[2][1]) / (P[1][0] - P[2][0]), 1e-6);
    // The end face P0-P1 is the section's 300 square to the beam.
    EXPECT_NEAR(300.0, std::hypot(P[1][0] - P[0][0], P[1][1] - P[0][1]), 1e-5);
}

} // namespace
