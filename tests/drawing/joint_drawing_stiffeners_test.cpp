// Transverse beam stiffeners in the elevation at 1:1 (list coordinates in millimetres, y
// downwards), on the column example (IPE 300, flanges 10.7, on HE 300 B, flanges 19) with
// stiffeners 10 thick, flange welds a 5 and web welds a 4.
#include <gtest/gtest.h>

#include <string>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

const char Weld_Mark[] = "50 110 110 110\n 20  64\n 18 3 ";

std::string Draw_At_Full_Size(Joint_Fixture *f) {
    double r = 0;
    std::string text = f->Draw(&r, 0, 0.1);
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_FALSE(Contains(text, "nan"));
    EXPECT_FALSE(Contains(text, "inf"));
    return text;
}

Beam_Member_Data *Stiffened(Joint_Fixture *f, int kind, int variant, double a_f) {
    f->Column_Joint();
    Joint_Geometry *g = &f->joint.geometry;
    g->kind = kind;
    g->corner_variant = variant;
    Beam_Member_Data *m = &g->side[0].member;
    m->stiffeners = 1;
    m->stiffener.t = 10;
    m->a_st_f = a_f;
    m->a_st_w = 4;
    return m;
}

// F22 at a_b 0, the beam's faces at y 0 and 300, the column face at x 30: the first
// stiffener on the far column flange's mid-line x 30 + 9.5 - 300 = -260.5, the second on the
// near one, 30 - 9.5 = 20.5; both over the clear web 300 - 2 x 10.7 = 278.6 (the record's
// length 0). Marks are right isosceles with legs 5 sqrt 2 = 7.071068 in the four corners.
TEST(BeamStiffeners, F22StiffenersAtTheColumnFlanges) {
    Joint_Fixture f;
    Stiffened(&f, JOINT_KIND_FRAME_CORNER, 2, 5);
    std::string text = Draw_At_Full_Size(&f);
    EXPECT_TRUE(Contains(text, " 18 4 -265.500000 289.300000 -255.500000 289.300000 -255.500000 "
                               "10.700000 -265.500000 10.700000 \n"));
    EXPECT_TRUE(Contains(text, " 18 4 15.500000 289.300000 25.500000 289.300000 25.500000 "
                               "10.700000 15.500000 10.700000 \n"));
    const char *marks[] = {
        "-255.500000 289.300000 -248.428932 289.300000 -255.500000 282.228932 \n",
        "-265.500000 10.700000 -272.571068 10.700000 -265.500000 17.771068 \n",
        "-265.500000 289.300000 -265.500000 282.228932 -272.571068 289.300000 \n",
        "-255.500000 10.700000 -255.500000 17.771068 -248.428932 10.700000 \n",
        "15.500000 289.300000 15.500000 282.228932 8.428932 289.300000 \n",
        "25.500000 289.300000 32.571068 289.300000 25.500000 282.228932 \n",
        "15.500000 10.700000 8.428932 10.700000 15.500000 17.771068 \n",
        "25.500000 10.700000 25.500000 17.771068 32.571068 10.700000 \n"};
    for (const char *m : marks)
        EXPECT_EQ(Count(text, std::string(Weld_Mark) + m), 1) << m;
}

// The flange-weld test is strict: a_f 0.001 draws no mark and no flange label, the web weld
// keeps its labels. A beam end without haunch outside F22 and F32 draws no stiffener at all.
TEST(BeamStiffeners, WhenNothingIsDrawn) {
    Joint_Fixture bare;
    Stiffened(&bare, JOINT_KIND_FRAME_CORNER, 2, 0);
    bare.joint.geometry.side[0].member.stiffeners = 0;
    std::string base = Draw_At_Full_Size(&bare);
    Joint_Fixture thin;
    Stiffened(&thin, JOINT_KIND_FRAME_CORNER, 2, 0.001);
    std::string text = Draw_At_Full_Size(&thin);
    EXPECT_EQ(Count(text, Weld_Mark), Count(base, Weld_Mark));
    EXPECT_EQ(Count(text, "\xae"
                          "a0\xaf"),
              0);
    EXPECT_EQ(Count(text, "\xae"
                          "a4\xaf") -
                  Count(base, "\xae"
                              "a4\xaf"),
              2);

    Joint_Fixture plain, flagged;
    plain.Column_Joint();
    Stiffened(&flagged, JOINT_KIND_BEAM_TO_COLUMN, 0, 5);
    const char *plate = "50 224 224 224\n 20  26\n 18 4 ";
    std::string with = Draw_At_Full_Size(&flagged), without = Draw_At_Full_Size(&plain);
    EXPECT_EQ(Count(with, plate), Count(without, plate));
    EXPECT_EQ(Count(with, Weld_Mark), Count(without, Weld_Mark));
}

// Angles without a divisor (haunch at 0 degrees, beam at 90) skip their figures: no nan.
TEST(BeamStiffeners, DegenerateAnglesWriteNoNan) {
    struct Case {
        int kind, variant;
        double alpha_b, alpha_v;
    } cases[] = {{JOINT_KIND_CORNER_HEAD, 2, 0, 0},
                 {JOINT_KIND_CORNER_HEAD, 2, 0, 1e-5},
                 {JOINT_KIND_FRAME_CORNER, 2, 90, 0},
                 {JOINT_KIND_BEAM_TO_COLUMN, 0, 0, 0},
                 {JOINT_KIND_FRAME_CORNER, 2, 0, 30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.alpha_b << " " << c.alpha_v);
        Joint_Fixture f;
        Beam_Member_Data *m = Stiffened(&f, c.kind, c.variant, 5);
        m->alpha_b = c.alpha_b;
        m->haunched = 1;
        m->L_v = 400;
        m->alpha_v = c.alpha_v;
        m->t_f_v = 10;
        m->d_st = 200;
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        EXPECT_FALSE(Contains(text, "nan"));
        EXPECT_FALSE(Contains(text, "inf"));
    }
}

} // namespace
namespace {

// F32 without haunch: the column part from x 0 to 300 (flanges 19), the beam's lower face at
// y 300. Stiffeners on the column flanges' mid-lines 9.5 and 290.5 over the clear web
// (278.6), marks with legs 5 sqrt 2 in the four corners, flange labels outside, web labels
// at mid-height. A record length at or below 0.1 leaves the lower edge P6-P7 out.
TEST(BeamStiffeners, F32StiffenersAtTheColumnPartsEnds) {
    struct Case {
        double l;
        int lower_edges;
    } cases[] = {{0.05, 0}, {278.6, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.l);
        Joint_Fixture f;
        Stiffened(&f, JOINT_KIND_CORNER_HEAD, 2, 5)->stiffener.l = c.l;
        std::string text = Draw_At_Full_Size(&f);
        EXPECT_TRUE(Contains(text, " 18 4 4.500000 289.300000 14.500000 289.300000 14.500000 "
                                   "10.700000 4.500000 10.700000 \n"));
        EXPECT_TRUE(Contains(text, " 18 4 285.500000 289.300000 295.500000 289.300000 "
                                   "295.500000 10.700000 285.500000 10.700000 \n"));
        const char *marks[] = {"14.500000 289.300000 21.571068 289.300000 14.500000 282.228932 \n",
                               "4.500000 10.700000 -2.571068 10.700000 4.500000 17.771068 \n",
                               "4.500000 289.300000 4.500000 282.228932 -2.571068 289.300000 \n",
                               "14.500000 10.700000 14.500000 17.771068 21.571068 10.700000 \n"};
        for (const char *m : marks)
            EXPECT_EQ(Count(text, std::string(Weld_Mark) + m), 1) << m;
        // Labels (code offsets of the weld sections: 2 and 3 at +0.3, 0 and 1 at -0.3 in y).
        const char *labels[] = {" 9 1.900000 13.530000 1.900000 13.530000 204 \xae"
                                "a5\xaf",
                                " 9 1.900000 286.530000 1.900000 286.530000 204 \xae"
                                "a5\xaf",
                                " 9 4.400000 150.330000 4.400000 150.330000 204 \xae"
                                "a4\xaf",
                                " 9 298.100000 286.530000 298.100000 286.530000 201 \xae"
                                "a5\xaf",
                                " 9 298.100000 13.530000 298.100000 13.530000 201 \xae"
                                "a5\xaf",
                                " 9 295.600000 150.330000 295.600000 150.330000 201 \xae"
                                "a4\xaf"};
        for (const char *l : labels)
            EXPECT_EQ(Count(text, l), 1) << l;
        EXPECT_EQ(Count(text, " 1  14.500000 10.700000 4.500000 10.700000\n") +
                      Count(text, " 1  295.500000 10.700000 285.500000 10.700000\n"),
                  c.lower_edges);
    }
}

// The plain layout at the end of a haunch 400 long (10°) under the column example's beam (face
// corner P1 at x 320 = 300 + plate 20, y 465): the stiffener 10 thick stands L_v along the beam,
// on the lower flange's inner face 465 - 10.7 = 454.3, over the clear web 278.6 up to 175.7.
// Flange marks of legs 5·√2 at its two lower corners (no flag for both faces: two marks), the
// one-sided label beside P4; the web label at mid-height 315 takes code 3 for an inclination of
// exactly 0.1° (label text 0.3 below its point's y) and code 0 above it (0.3 above; the height
// then grows by 1/cos 0.2°: +0.001828).
TEST(BeamStiffeners, PlainStiffenerAtTheHaunchEnd) {
    struct Case {
        double alpha_b, L_v;
        const char *plate, *web_label;
    } cases[] = {{0.1, 400,
                  " 18 4 720.000000 454.300000 730.000000 454.300000 730.000000 175.700000 "
                  "720.000000 175.700000 \n",
                  " 9 730.100000 315.330000 730.100000 315.330000 201 \xae"
                  "a4\xaf"},
                 {0.2, 400, nullptr,
                  " 9 730.100000 314.731828 730.100000 314.731828 201 \xae"
                  "a4\xaf"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alpha_b * 1000 + c.L_v);
        Joint_Fixture f;
        Beam_Member_Data *m = Stiffened(&f, JOINT_KIND_BEAM_TO_COLUMN, 0, 5);
        m->haunched = 1;
        m->L_v = c.L_v;
        m->alpha_v = 10;
        m->t_f_v = 10;
        m->alpha_b = c.alpha_b;
        std::string text = Draw_At_Full_Size(&f);
        if (c.plate) {
            EXPECT_TRUE(Contains(text, std::string("50 224 224 224\n 20  26\n") + c.plate))
                << text;
            EXPECT_EQ(1, Count(text, std::string(Weld_Mark) + "720.000000 454.300000 720.000000 "
                                                              "447.228932 712.928932 454.300000 \n"));
            EXPECT_EQ(1, Count(text, std::string(Weld_Mark) + "730.000000 454.300000 737.071068 "
                                                              "454.300000 730.000000 447.228932 \n"));
        }
        EXPECT_TRUE(Contains(text, c.web_label));
    }
}

} // namespace
