// The flange welds of the splice example's end plates at 1:1 (list coordinates in millimetres,
// y downwards): the plates' beam-side faces at x 440 (right) and 400 (left), the beam's top
// face at y 15 below the plates' top edge (overhang 15 mm), its bottom face at y 415.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

const char Weld_Mark[] = "50 110 110 110\n 20  64\n 18 3 ";

std::string Mark(double x0, double y0, double x1, double y1, double x2, double y2) {
    char text[160];
    snprintf(text, sizeof text, "%f %f %f %f %f %f \n", x0, y0, x1, y1, x2, y2);
    return std::string(Weld_Mark) + text;
}

// The outer roots of the four flange welds (a 7 mm). In the corner between plate and flange
// (the overhang takes the weld) the mark lies in the overhang, its legs along the plate and
// the flange's outer face a / cos 45 = 7 sqrt 2 = 9.899495 mm long; without room in the
// overhang it lies within the flange's depth with legs of a.
// A rolled beam's root radius (21 mm here) lies inside, between web and flange, and leaves the
// overhang free; a welded beam's flange-to-web welds take a sqrt 2 of it: 10 sqrt 2 = 14.14 mm
// fits into 15 mm, 11 sqrt 2 = 15.56 mm does not.
TEST(EndPlateWelds, OuterFlangeWeldsInTheCornerWhenTheOverhangTakesThem) {
    const double B = 7.0 * std::sqrt(2.0);
    const struct {
        const char *name;
        int rolled;
        double a_web; // throat of a welded beam's flange-to-web welds
        bool corner;
    } cases[] = {
        {"rolled, r 21", 1, 0.0, true},
        {"welded, legs 14.14", 0, 10.0, true},
        {"welded, legs 15.56", 0, 11.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Joint_Fixture f;
        f.Beam_Splice();
        Beam_Member_Data *m = &f.joint.geometry.side[0].member;
        m->profile.rolled = c.rolled;
        m->profile.a_o = m->profile.a_u = c.a_web;
        m->joint_profile = m->profile;
        double r = 0;
        const std::string text = f.Draw(&r, 0, 0.1, 0, 0);
        ASSERT_DOUBLE_EQ(1.0, r);
        const std::string corner[] = {
            Mark(440, 15, 440 + B, 15, 440, 15 - B), Mark(400, 15, 400 - B, 15, 400, 15 - B),
            Mark(440, 415, 440, 415 + B, 440 + B, 415), Mark(400, 415, 400, 415 + B, 400 - B, 415)};
        const std::string face[] = {
            Mark(440, 15, 440, 22, 447, 15), Mark(400, 15, 400, 22, 393, 15),
            Mark(440, 415, 447, 415, 440, 408), Mark(400, 415, 393, 415, 400, 408)};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(c.corner ? 1 : 0, Count(text, corner[k])) << k << corner[k] << text;
            EXPECT_EQ(c.corner ? 0 : 1, Count(text, face[k])) << k << face[k];
        }
    }
}

} // namespace
