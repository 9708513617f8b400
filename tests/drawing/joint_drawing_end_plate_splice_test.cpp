// The end-plate splice in a welded F21 beam, at 1:1 (list coordinates in millimetres, y
// downwards): the column example's IPE 300 welded to the column face x 300 (faces y 150 and
// 450), spliced at L_p 500 by two plates 20 x 360.
#include <gtest/gtest.h>

#include <string>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

const char Weld_Mark[] = "50 110 110 110\n 20  64\n 18 3 ";

Beam_Member_Data *Spliced(Joint_Fixture *f) {
    f->Column_Joint();
    Joint_Geometry *g = &f->joint.geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    g->side[0].connection_type = CONNECTION_WELDED;
    Beam_Member_Data *m = &g->side[0].member;
    m->end_plate_splice = 1;
    m->L_v = 500;
    m->splice_plate.t = 20;
    m->splice_plate.l = 360;
    m->splice_e_o = 50;
    return m;
}

std::string Draw(Joint_Fixture *f) {
    double r = 0;
    std::string text = f->Draw(&r, 0, 0.1);
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_FALSE(Contains(text, "nan"));
    EXPECT_FALSE(Contains(text, "inf"));
    return text;
}

// The first plate from P1 (300, 300) + L_p = x 800 to 820, the second to 840, both from
// the lower face y 300 up h_e 360 to y -60; the drawn beam now ends at x 840. Flange welds
// a 6 at the plate pair's corners (legs 6) and t_fo 10.7 further (legs 6 sqrt 2).
// The bolt row e_o 50 from the far end: y -60 + 50 = -10, through the clamp of 40.
TEST(EndPlateSplice, PlatesBoltsAndWelds) {
    struct Case {
        double p;
        int second_row;
    } cases[] = {{0, 0}, {0.1, 0}, {200, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        Joint_Fixture f;
        Spliced(&f)->splice_p = c.p;
        std::string text = Draw(&f);
        EXPECT_TRUE(Contains(text, "50 72 69 126\n 20  43\n 18 4 800.000000 300.000000 820.000000 "
                                   "300.000000 820.000000 -60.000000 800.000000 -60.000000 \n"));
        EXPECT_TRUE(Contains(text, "50 72 69 126\n 20  43\n 18 4 820.000000 300.000000 840.000000 "
                                   "300.000000 840.000000 -60.000000 820.000000 -60.000000 \n"));
        const char *marks[] = {
            "800.000000 -60.000000 794.000000 -60.000000 800.000000 -54.000000 \n",
            "840.000000 -60.000000 840.000000 -54.000000 846.000000 -60.000000 \n",
            "800.000000 -49.300000 791.514719 -49.300000 800.000000 -40.814719 \n",
            "840.000000 -49.300000 840.000000 -40.814719 848.485281 -49.300000 \n"};
        for (const char *m : marks)
            EXPECT_EQ(Count(text, std::string(Weld_Mark) + m), 1) << m;
        // Shank (M20) from the head-side face x 840 back through both plates to x 800.
        EXPECT_EQ(Count(text, " 18 4 840.000000 -20.000000 797.000000 -20.000000 797.000000 "
                              "0.000000 840.000000 0.000000 \n"),
                  1);
        EXPECT_EQ(Count(text, " 18 4 840.000000 180.000000 797.000000 180.000000 797.000000 "
                              "200.000000 840.000000 200.000000 \n"),
                  c.second_row);
    }
}

// The offset of an inclined splice from the face is dimensioned only above 5 degrees.
TEST(EndPlateSplice, OffsetDimensionOfAnInclinedSplice) {
    int dims[2];
    double angles[2] = {5.0, 5.01};
    for (int i = 0; i < 2; i++) {
        Joint_Fixture f;
        Beam_Member_Data *m = Spliced(&f);
        m->inclined = 1;
        m->alpha_b = angles[i];
        dims[i] = Count(Draw(&f), "\n 10 ");
    }
    EXPECT_EQ(dims[1] - dims[0], 1);
}

// The web weld alone: its label at mid-height of the pair's near face, no mark.
TEST(EndPlateSplice, WebWeldAloneGivesOnlyItsLabel) {
    Joint_Fixture none, web;
    for (Joint_Fixture *f : {&none, &web}) {
        Spliced(f);
        Beam_Side_Data *s = &f->joint.geometry.side[0];
        s->top_weld.a = s->bottom_weld.a = 0;
        s->web_weld.a = f == &web ? 4 : 0;
    }
    std::string a = Draw(&none), b = Draw(&web);
    EXPECT_EQ(Count(b, Weld_Mark), Count(a, Weld_Mark));
    EXPECT_TRUE(Contains(b, " 9 799.900000 90.330000 799.900000 90.330000 204 \xae"
                            "a4\xaf"));
}

} // namespace
