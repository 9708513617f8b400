// The "Details" view of a welded side, by hand at 1:20 (r 200): the haunched weld pairs of a
// rolled beam and the haunch standing on a frame corner's column (F32).
#include <gtest/gtest.h>

#include <cmath>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

const double Root_2 = 1.4142135623730951;

std::string Strip(double x1, double y1, double x2, double y2, double r) {
    char text[160];
    snprintf(text, sizeof text, " 18 4 %f %f %f %f %f %f %f %f \n", x1 / r, y1 / r, x1 / r, y2 / r,
             x2 / r, y2 / r, x2 / r, y1 / r);
    return text;
}

class DetailsView : public ::testing::Test, public Joint_Fixture {
  protected:
    void Welded_Haunch(double L_v, double alpha_v) {
        Column_Joint();
        Beam_Side_Data *s = &joint.geometry.side[0];
        s->connection_type = CONNECTION_WELDED;
        Beam_Member_Data *m = &s->member;
        m->haunched = 1;
        m->L_v = L_v;
        m->alpha_v = alpha_v;
        m->t_w_v = 7.1;
        m->b_f_v = 150;
        m->t_f_v = 10.7;
        m->rolled_haunch = 1;
        m->r_v = 15;
        m->joint_profile.h = 300 + L_v * std::tan(alpha_v * M_PI / 180);
    }
    std::string View() {
        double r = 0;
        std::string list = Draw(&r, 0, 20);
        EXPECT_DOUBLE_EQ(200.0, r);
        size_t at = list.find("Details \xceS");
        EXPECT_NE(std::string::npos, at) << list;
        if (at == std::string::npos)
            return "";
        return list.substr(at, list.find(" -1\n", at) - at);
    }
};

// A rolled IPE 300 with a haunch 600 at 10° on an HE 300 B: the section at the joint 405.796
// high from y_0 = 300/4 = 75 (no column end). Web welds (leg 4·√2) beside the beam's own web
// over 300 - 2·10.7 - 2·15 = 248.6 centred 150 below y_0; beside the haunch's web
// 105.796 - 10.7/cos 10° - 7.1·√2 - 15 = 69.890 long, centred 60.810 above the flange face.
TEST_F(DetailsView, HaunchedWeldPairs) {
    Welded_Haunch(600, 10);
    std::string view = View();
    const double r = 200, l = 4 * Root_2, x_l = 150 - 3.55 - l, x_r = 150 - 3.55;
    const double y_t = 75 + 300 + 600 * std::tan(10 * M_PI / 180);
    EXPECT_TRUE(Contains(view, Strip(x_l, 225 - 124.3, x_r, 225 + 124.3, r))) << view;
    EXPECT_TRUE(Contains(view, Strip(x_l, y_t - 60.810168 - 69.890207 / 2, x_r,
                                     y_t - 60.810168 + 69.890207 / 2, r)));
    EXPECT_FALSE(Contains(view, "nan") || Contains(view, "inf"));
}

// F32 with a haunch 300 at 30° on both faces of the column (zone 150 wide, so y_0 = 15 + 300):
// the haunch flange meets the column flange 10.7 / sin 30° = 21.4 deep, its weld of leg
// 6 / cos 15° = 6.2117 from y_0 - 300 + 21.4 = 36.4 outwards, beside the haunch web and its
// root radius (150 - 3.55 - 15 = 131.45 from the zone's edge at 75); the column's web welds
// over its clear web (315 + 19 + 27 to 615 - 19 - 27), also for a throat of 0.05.
TEST_F(DetailsView, HaunchOnTheSupportingProfile) {
    Welded_Haunch(300, 30);
    joint.geometry.kind = JOINT_KIND_CORNER_HEAD;
    joint.geometry.corner_variant = 2;
    std::string view = View();
    const double r = 200;
    EXPECT_TRUE(Contains(view, Strip(75, 36.4, 131.45, 36.4 + 6.211657, r))) << view;
    EXPECT_TRUE(Contains(view, Strip(150 - 5.5 - 4 * Root_2, 361, 150 - 5.5, 569, r)));
    EXPECT_FALSE(Contains(view, "nan") || Contains(view, "inf"));
    joint.geometry.side[0].web_weld.a = 0.05;
    view = View();
    EXPECT_TRUE(Contains(view, Strip(150 - 5.5 - 0.05 * Root_2, 361, 150 - 5.5, 569, r)));
    // A haunch lying flat against the beam has no flange to weld: no nan, no welds.
    joint.geometry.side[0].member.alpha_v = 0;
    view = View();
    EXPECT_FALSE(Contains(view, "nan") || Contains(view, "inf"));
}

// Triangular ribs (10 thick, 100 long, welds a 4, no cope: 1.5·√2·6 = 12.727922 from the
// flanges a 6) on the welded column example: the view keeps 0.1·300 + 100 = 130 beyond both
// flanges (y_0 130, y_t 430, axis x 150). The weld strips beside each rib, 4·√2 = 5.656854
// wide, run from the cope to the rib's end, each labelled at its outer edge halfway along
// (73.636039 and 486.363961): leaders 0.1 cm out and up at the first flange (codes 1, 0),
// out and 0.3 cm down at the second (codes 2, 3). A splice keeps no room beyond the first
// flange: only the second flange's rib.
TEST_F(DetailsView, RibWeldStripsAreLabelled) {
    auto ribbed = [](Beam_Side_Data *s) {
        s->connection_type = CONNECTION_WELDED;
        s->rib = 1;
        s->rib_plate.t = 10;
        s->rib_plate.l = 100;
        s->a_R = 4;
        s->c_R = 0;
    };
    Column_Joint();
    ribbed(&joint.geometry.side[0]);
    std::string view = View();
    const double r = 200, w = 4 * Root_2;
    EXPECT_TRUE(Contains(view, Strip(145 - w, 117.272078, 145, 30, r))) << view;
    EXPECT_TRUE(Contains(view, Strip(155, 442.727922, 155 + w, 530, r)));
    const char *labels[] = {
        " 9 0.596716 0.298180 0.596716 0.298180 ", " 9 0.903284 0.298180 0.903284 0.298180 ",
        " 9 0.596716 2.761820 0.596716 2.761820 ", " 9 0.903284 2.761820 0.903284 2.761820 "};
    for (const char *l : labels)
        EXPECT_EQ(1, Count(view, l)) << l;
    EXPECT_EQ(2, Count(view, "50 224 224 224\n 20  26\n 18 4 ")); // both ribs

    Joint_Fixture splice;
    splice.Beam_Splice();
    ribbed(&splice.joint.geometry.side[0]);
    double r_s = 0;
    std::string list = splice.Draw(&r_s, 0, 20);
    size_t at = list.find("Details \xceS");
    ASSERT_NE(std::string::npos, at) << list;
    std::string spliced = list.substr(at, list.find(" -1\n", at) - at);
    EXPECT_EQ(1, Count(spliced, "50 224 224 224\n 20  26\n 18 4 ")) << spliced;
    EXPECT_FALSE(Contains(spliced, "nan") || Contains(spliced, "inf"));
}

} // namespace
