// Closed-form values of parametrised shapes against their worked values.
#include "member/parametric_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks section values of parametrised shapes against worked numbers, with each test going
// through this helper. It copies the dimensions into a zero-filled array of eight, so omitted
// trailing ones count as 0 and more than eight must not be passed. It expects return code 1 and
// hands the slots back for comparison; refusals call the function directly, as they return 0.
Parametric_Section_Values Calc(int type, std::initializer_list<float> dims, int asked = 0x6) {
    float d[8] = {};
    int k = 0;
    for (float v : dims)
        d[k++] = v;
    Parametric_Section_Values r;
    EXPECT_EQ(Calc_Parametric_Section_Values(type, d, asked, &r), 1);
    return r;
}

TEST(Parametric_Values, I_Section) {
    Parametric_Section_Values r = Calc(1, {30, 15, 1, 1.5f});
    EXPECT_EQ(r.flags, 6);
    // 2 x 15 x 1.5 + 27 x 1 = 72.
    EXPECT_NEAR(r.slot[3], 72, 1e-9);
    EXPECT_NEAR(r.slot[8], 10786.5, 1e-6);
    EXPECT_NEAR(r.slot[9], 846, 1e-6);
    EXPECT_NEAR(r.slot[10], 719.1, 0.05);
    EXPECT_NEAR(r.slot[11], -719.1, 0.05);
    EXPECT_NEAR(r.slot[12], 112.8, 0.05);
    EXPECT_NEAR(r.slot[13], -112.8, 0.05);
    EXPECT_NEAR(r.slot[6], 42.1155, 0.0005);
}

TEST(Parametric_Values, T_L_Z_Sections) {
    Parametric_Section_Values t = Calc(2, {30, 15, 1, 1.5f});
    EXPECT_NEAR(t.slot[3], 51, 1e-9);
    // Offset of the centroid from mid-height, negative towards the flange: (22.5 x 14.25 - 28.5 x
    // 0.75) / 51 = 5.8676.
    EXPECT_NEAR(t.slot[5], -5.8676, 0.0001);
    EXPECT_NEAR(t.slot[8], 4762.357, 0.001);
    EXPECT_NEAR(t.slot[10], 228.217, 0.001);
    EXPECT_NEAR(t.slot[11], -521.482, 0.001);
    EXPECT_NEAR(t.slot[6], 25.9528, 0.0001);
    Parametric_Section_Values l = Calc(5, {10, 8, 1, 1.2f});
    // The corner counts once: 10 x 1 + 7 x 1.2 = 18.4. The tolerance is wider because 1.2f is not
    // exact.
    EXPECT_NEAR(l.slot[3], 18.4, 1e-6);
    EXPECT_NEAR(l.slot[4], 1.6739, 0.0001);
    EXPECT_NEAR(l.slot[5], 2.0087, 0.0001);
    // Angle of the principal axes in radians; slots 8 and 9 then hold the principal values.
    EXPECT_NEAR(l.slot[7], 0.5944, 0.0001);
    EXPECT_NEAR(l.slot[8], 227.038, 0.001);
    EXPECT_NEAR(l.slot[9], 53.863, 0.001);
    EXPECT_NEAR(l.slot[6], 7.4004, 0.0001);
    Parametric_Section_Values z = Calc(6, {30, 15, 1, 1.5f});
    // 15 is the overall width, so each flange adds 7 beside the web: 30 x 1 + 2 x 7 x 1.5 = 51.
    EXPECT_NEAR(z.slot[3], 51, 1e-9);
    EXPECT_NEAR(z.slot[7], 0.18716, 0.00001);
    EXPECT_NEAR(z.slot[8], 6744.94, 0.01);
    EXPECT_NEAR(z.slot[9], 197.56, 0.01);
    // An L without its second leg: only leg a.
    Parametric_Section_Values a = Calc(5, {10, 8, 1, 0});
    EXPECT_NEAR(a.slot[3], 10, 1e-9);
    EXPECT_EQ(a.slot[7], 0.0);
}

TEST(Parametric_Values, Hollow_And_Welded_Sections) {
    Parametric_Section_Values rhs = Calc(4, {30, 15, 1, 1.5f});
    EXPECT_NEAR(rhs.slot[3], 99, 1e-3);
    EXPECT_NEAR(rhs.slot[8], 12426.75, 0.01);
    EXPECT_NEAR(rhs.slot[9], 3494.25, 0.01);
    // Closed cell by Bredt: 4 x (14 x 28.5)^2 / (2 x 28.5 / 1 + 2 x 14 / 1.5) = 8415.91.
    EXPECT_NEAR(rhs.slot[6], 8415.91, 0.01);
    Parametric_Section_Values chs = Calc(7, {30, 0, 1, 0});
    EXPECT_NEAR(chs.slot[3], 91.106, 0.001);
    EXPECT_NEAR(chs.slot[8], 9588.93, 0.01);
    EXPECT_NEAR(chs.slot[6], 19177.85, 0.02);
    Parametric_Section_Values q = Calc(13, {30, 1.5f, 2, 1, 15, 20});
    // Two unequal flanges and the web between: 15 x 1.5 + 20 x 2 + 26.5 x 1 = 89.
    EXPECT_NEAR(q.slot[3], 89, 1e-9);
    EXPECT_NEAR(q.slot[5], 2.6152, 0.0001);
    EXPECT_EQ(q.slot[1], 20);
    EXPECT_NEAR(q.slot[6], 76.843, 0.001);
}

TEST(Parametric_Values, Asked_Groups_And_Other_Types) {
    Parametric_Section_Values r = Calc(1, {30, 15, 1, 1.5f}, 0x1e);
    // Bits 0x8 and 0x10 are asked for but not reported back, and their slots stay 0.
    EXPECT_EQ(r.flags, 6);
    EXPECT_EQ(r.slot[14], 0.0);
    EXPECT_EQ(r.slot[16], 0.0);
    const float d[8] = {30, 15, 1, 1.5f};
    for (int type : {0, 8, 9, 10, 11, 12, 14, -1}) {
        Parametric_Section_Values z;
        EXPECT_EQ(Calc_Parametric_Section_Values(type, d, 6, &z), 0) << type;
        EXPECT_EQ(z.flags, 0);
        EXPECT_EQ(z.slot[3], 0.0);
    }
    // Zero dimensions are still accepted with code 1.
    Parametric_Section_Values zero = Calc(1, {0, 0, 0, 0});
    EXPECT_EQ(zero.slot[3], 0.0);
    EXPECT_EQ(Calc_Parametric_Section_Values(1, nullptr, 6, &zero), 0);
    EXPECT_EQ(Calc_Parametric_Section_Values(1, d, 6, nullptr), 0);
}

} // namespace
