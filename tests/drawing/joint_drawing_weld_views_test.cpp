// Weld views of the column example's side (IPE 300 on a 150 x 330 end plate projecting 15 at
// both flanges, welds 6 / 4 / 6, HE 300 B column) at r 10, derived by hand: the views stand
// in blocks of their own, W·0.1 + 2.4 cm each, the plate's upper edge at y 0.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/joint_drawing_details.h"
#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

const double Root_2 = 1.4142135623730951;

std::string Strip(double x1, double y1, double x2, double y2, double r = 10) {
    char text[160];
    snprintf(text, sizeof text, " 18 4 %f %f %f %f %f %f %f %f \n", x1 / r, y1 / r, x1 / r, y2 / r,
             x2 / r, y2 / r, x2 / r, y1 / r);
    return text;
}

std::string Texts_In_Order(const std::string &list, const std::vector<std::string> &texts) {
    std::string found;
    size_t at = 0;
    for (const std::string &t : texts) {
        size_t next = list.find("\xae" + t + "\xaf", at);
        if (next == std::string::npos)
            return found + " missing " + t;
        found += t + " ";
        at = next + 1;
    }
    return found;
}

class WeldViews : public ::testing::Test, public Joint_Fixture {
  protected:
    void SetUp() override { Column_Joint(); }
    std::string Views(double *width, int flags) {
        return test_files::Written([&](FILE *list) {
            *width = Draw_Sketch_Joint_Details(16, 43, &joint.geometry, 0, 0, 10, 0, nullptr, list,
                                               flags, 0);
        });
    }
    void Haunch(double alpha_v) {
        Beam_Side_Data *s = &joint.geometry.side[0];
        Beam_Member_Data *m = &s->member;
        m->haunched = 1;
        m->L_v = 600;
        m->alpha_v = alpha_v;
        m->t_w_v = 7.1;
        m->b_f_v = 150;
        m->t_f_v = 10.7;
        m->rolled_haunch = 1;
        m->r_v = 15;
        double h_v = 600 * std::tan(alpha_v * M_PI / 180);
        m->joint_profile.h = 300 + h_v;
        s->end_plate.l = 330 + h_v;
    }
};

// The beam-end view of the same side, by hand: W = 150 (flanges and plate alike, so one line
// across: 150 alone), the section's upper face at y0 = ü_o = 15. Square to the plate every
// flange strip is a·√2 = 8.485 wide: outer strips 150 long outside both flange faces 15 and
// 315; inner strips on the flanges' inner faces 25.7 and 304.3, from the plate's edges to the
// root radius beside the web, 75 ∓ (3.55 + 15) = 56.45 / 93.55; web strips 4·√2 wide over the
// clear web 25.7 + 15 = 40.7 to 304.3 - 15 = 289.3.
TEST_F(WeldViews, BeamEndView) {
    const double s = 6 * Root_2, s_w = 4 * Root_2;
    double width = 0;
    std::string view = Views(&width, 4);
    EXPECT_DOUBLE_EQ(15 + 2.4, width);
    EXPECT_EQ(1, Count(view, "\xae"
                             "150\xaf"));
    EXPECT_EQ("150 15 300 15 ", Texts_In_Order(view, {"150", "15", "300", "15"}));
    const std::string upper[] = {Strip(0, 15 - s, 150, 15), Strip(0, 25.7, 56.45, 25.7 + s),
                                 Strip(93.55, 25.7, 150, 25.7 + s)};
    const std::string lower[] = {Strip(0, 315, 150, 315 + s),
                                 Strip(0, 304.3 - s, 56.45, 304.3),
                                 Strip(93.55, 304.3 - s, 150, 304.3)};
    const std::string web[] = {Strip(71.45 - s_w, 40.7, 71.45, 289.3),
                               Strip(78.55, 40.7, 78.55 + s_w, 289.3)};
    for (const std::string &strip : upper)
        EXPECT_TRUE(Contains(view, strip)) << strip << view;
    for (const std::string &strip : lower)
        EXPECT_TRUE(Contains(view, strip)) << strip;
    for (const std::string &strip : web)
        EXPECT_TRUE(Contains(view, strip)) << strip;

    // Throats of 0.1 draw no strip; none of the six flange strips and no web strip.
    const char *weld_strip = "50 110 110 110\n 20  59\n 18 4 ";
    EXPECT_EQ(8, Count(view, weld_strip));
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->top_weld.a = side->bottom_weld.a = side->web_weld.a = 0.1;
    view = Views(&width, 4);
    EXPECT_EQ(0, Count(view, weld_strip)) << view;
    side->top_weld.a = side->bottom_weld.a = 6;
    side->web_weld.a = 4;

    // An upper projection 5 short of the leg 8.485: no outer strip there, the inner ones
    // (from 5 + 10.7) stay.
    side->h_p_o = 5;
    side->end_plate.l = 320;
    view = Views(&width, 4);
    EXPECT_FALSE(Contains(view, Strip(0, 5 - s, 150, 5)));
    EXPECT_TRUE(Contains(view, Strip(0, 15.7, 56.45, 15.7 + s)));
    EXPECT_TRUE(Contains(view, Strip(0, 305, 150, 305 + s)));

    // A plate ending 20 above the lower flange face (ü_u = -20, flange 10.7): the web strips
    // run to the plate's edge 15 + 280 = 295, no lower strip at all.
    side->h_p_o = 15;
    side->h_p_u = -20;
    side->end_plate.l = 295;
    view = Views(&width, 4);
    EXPECT_TRUE(Contains(view, Strip(78.55, 40.7, 78.55 + s_w, 295)));
    for (const std::string &strip : lower)
        EXPECT_FALSE(Contains(view, strip)) << strip;
    EXPECT_TRUE(Contains(view, upper[1]));

    // A flange weld no longer than t_w + 2·r = 37.1 has no inner strips; 38 has, 0.45 wide.
    side->h_p_u = 15;
    side->end_plate.l = 330;
    side->top_weld.l_w = 37;
    view = Views(&width, 4);
    EXPECT_TRUE(Contains(view, Strip(56.5, 15 - s, 93.5, 15)));
    EXPECT_EQ(6, Count(view, weld_strip)); // nothing on the upper flange's inner face
    side->top_weld.l_w = 38;
    view = Views(&width, 4);
    EXPECT_EQ(8, Count(view, weld_strip));
    EXPECT_TRUE(Contains(view, Strip(56, 25.7, 56.45, 25.7 + s)));
    EXPECT_TRUE(Contains(view, Strip(93.55, 25.7, 94, 25.7 + s)));
    EXPECT_FALSE(Contains(view, "nan"));
}

// The column-section view: the column's 300 across (the plate 150 alone on the second line),
// along the plate 15 | 300 | 15 and 330; the upper weld's outer strip 6·√2 deep over the plate's
// 150 and inner strips from the flange's inner face 15 + 19 beside web and root radius
// (150 - 5.5 - 27 = 117.5); web strips from 15 + 19 + 27 = 61 to 315 - 19 - 27 = 269, even for a
// throat of 0.05, which the beam-end view leaves out.
TEST_F(WeldViews, ColumnSectionView) {
    double width = 0;
    std::string view = Views(&width, 16);
    EXPECT_DOUBLE_EQ(32.4, width);
    EXPECT_EQ("300 150 15 300 15 330 ",
              Texts_In_Order(view, {"300", "150", "15", "300", "15", "330"}));
    const double s = 6 * Root_2;
    EXPECT_TRUE(Contains(view, Strip(75, 15 - s, 225, 15))) << view;
    EXPECT_TRUE(Contains(view, Strip(75, 34, 117.5, 34 + s)));
    EXPECT_TRUE(Contains(view, Strip(182.5, 34, 225, 34 + s)));
    EXPECT_TRUE(Contains(view, Strip(155.5, 61, 155.5 + 4 * Root_2, 269)));
    joint.geometry.side[0].web_weld.a = 0.05;
    view = Views(&width, 16);
    EXPECT_TRUE(Contains(view, Strip(155.5, 61, 155.5 + 0.05 * Root_2, 269)));
    view = Views(&width, 4);
    EXPECT_FALSE(Contains(view, Strip(75 + 3.55, 40.7, 75 + 3.55 + 0.05 * Root_2, 289.3)));
    EXPECT_FALSE(Contains(view, "nan"));
}

// A plate that projects less than the upper weld's leg: the strips take the throat's width,
// the outer one inside the flange and only where the plate passes the throat (7 > 6, 5 < 6).
TEST_F(WeldViews, ColumnSectionViewShortUpperProjection) {
    struct Case {
        double u_o;
        bool outer;
    } cases[] = {{7, true}, {5, false}};
    for (const Case &c : cases) {
        Beam_Side_Data *s = &joint.geometry.side[0];
        s->h_p_o = c.u_o;
        s->end_plate.l = 315 + c.u_o;
        double width = 0;
        std::string view = Views(&width, 16);
        EXPECT_EQ(c.outer, Contains(view, Strip(75, c.u_o, 225, c.u_o + 6))) << c.u_o << view;
        EXPECT_TRUE(Contains(view, Strip(75, c.u_o + 19, 117.5, c.u_o + 25))) << c.u_o;
    }
}

// The haunch view of a haunch 600 long at 10° (h_v 105.796): flange 150 alone, along the plate
// the flanges 10.7 and the web 384.4 between them, then 15 | 405.8 | 15, and the web's 7.1; the
// lower welds lie at the haunch's flange: outer leg 6 / cos 50° = 9.334 below the face
// 15 + 405.796, inner leg 6 / cos 40° = 7.832 above its inner face. At 20° the outer one goes.
TEST_F(WeldViews, HaunchView) {
    struct Case {
        double alpha_v;
        bool outer;
    } cases[] = {{10, true}, {20, false}};
    for (const Case &c : cases) {
        Haunch(c.alpha_v);
        double h = 300 + 600 * std::tan(c.alpha_v * M_PI / 180), face = 15 + h;
        double width = 0;
        std::string view = Views(&width, 8);
        EXPECT_DOUBLE_EQ(15 + 2.4, width);
        EXPECT_FALSE(Contains(view, "nan") || Contains(view, "inf"));
        double outer = 6 / std::cos((90 + c.alpha_v) / 2 * M_PI / 180);
        double inner = 6 / std::cos((90 - c.alpha_v) / 2 * M_PI / 180);
        EXPECT_EQ(c.outer, Contains(view, Strip(0, face, 150, face + outer))) << c.alpha_v;
        EXPECT_TRUE(Contains(view, Strip(0, face - 10.7 - inner, 75 - 3.55 - 15, face - 10.7)))
            << c.alpha_v << view;
        if (c.alpha_v == 10) {
            EXPECT_EQ("150 10 384 10 15 405 15 7 ",
                      Texts_In_Order(view, {"150", "10", "384", "10", "15", "405", "15", "7"}));
            EXPECT_NEAR(outer, 9.334, 1e-3);
            EXPECT_NEAR(inner, 7.832, 1e-3);
        }
    }
}

// Without a haunch bit 8 draws nothing; the codes of the joint drawing lay the views side by
// side: 14 = end plate, beam end, haunch; 22 = end plate, beam end, column.
TEST_F(WeldViews, ViewsByCode) {
    double width = 0;
    std::string view = Views(&width, 8);
    EXPECT_EQ(0, Count(view, " -1\n"));
    EXPECT_EQ(0.0, width);
    view = Views(&width, 22);
    EXPECT_EQ(3, Count(view, " -1\n"));
    EXPECT_NEAR(3 * (15 + 2.4) - 15 + 30, width, 1e-9); // 150, 150 and 300 wide
    Haunch(10);
    view = Views(&width, 14);
    EXPECT_EQ(3, Count(view, " -1\n"));
    EXPECT_FALSE(Contains(view, "nan"));
}

// The head-plate form of a frame corner (F21, head plate 15, plate flush with the lower
// flange): the head plate 15 thick below the section, its thickness dimensioned.
TEST_F(WeldViews, HeadPlateForm) {
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    g->t_pz = 15;
    Beam_Side_Data *s = &g->side[0];
    s->h_p_u = 0;
    s->end_plate.l = 315;
    double width = 0;
    std::string view = Views(&width, 4);
    EXPECT_TRUE(Contains(view, "50 224 224 224\n 20  26\n")) << view;
    // Plate 15 below the lower flange face 315: x 0..150, y 315..330.
    EXPECT_TRUE(Contains(view, "50 224 224 224\n 20  26\n" + Strip(0, 315, 150, 330)));
    EXPECT_EQ("15 15 300 ", Texts_In_Order(view, {"15", "15", "300"})); // head plate, ü_o, h
    g->t_pz = 0;
    view = Views(&width, 4);
    EXPECT_FALSE(Contains(view, "50 224 224 224\n 20  26\n"));
}

// The end-plate view of the same form with a head plate 20 thick under a plate that projects
// 10 above the upper flange and ends at the lower one (l_p 310): the view reaches from the
// plate's upper edge to the head plate's lower face, H = 0 + 300 + 20 = 320 > l_p, as the
// beam-end view beside it does. At r 10: H f + 3 = 35 cm reserved.
TEST_F(WeldViews, HeadPlateFormInTheEndPlateView) {
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    g->t_pz = 20;
    Beam_Side_Data *s = &g->side[0];
    s->h_p_o = 10;
    s->h_p_u = 0;
    s->end_plate.l = 310;
    double width = 0;
    std::string view = Views(&width, 2);
    EXPECT_TRUE(Contains(view, "#OLI reserveSpaceCM 35.000")) << view;
    // Without the head plate the plate's length sets the view: 310 / 10 + 3 = 34 cm.
    g->t_pz = 0;
    view = Views(&width, 2);
    EXPECT_TRUE(Contains(view, "#OLI reserveSpaceCM 34.000")) << view;
}

// A welded splice's intermediate plate (200 x 340, projecting 20) stands in for the end plate:
// the beam-end view is drawn without an end-plate view, 200 wide.
TEST_F(WeldViews, WeldedSpliceUsesTheIntermediatePlate) {
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->side[0].connection_type = CONNECTION_WELDED;
    g->intermediate_plate.t = 20;
    g->intermediate_plate.b = 200;
    g->intermediate_plate.l = 340;
    g->h_zw_o = g->h_zw_u = 20;
    double width = 0;
    std::string view = Views(&width, 6);
    EXPECT_DOUBLE_EQ(20 + 2.4, width);
    EXPECT_TRUE(Contains(view, Strip(25, 20 - 6 * Root_2, 175, 20))) << view;
}

} // namespace
