// Section view and detail views of the column example, derived by hand: r 83.6, section
// room from x_A 770, W' 300, axis x_S 920, reference line y_T 165, plate edge y_P 150;
// the end-plate detail view at r 45 (150 x 330 in a 3.33 x 9 cm box).
#include <vector>

#include <gtest/gtest.h>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

class SectionView : public ::testing::Test, public Joint_Fixture {};

// A text record (9) or a dimension's text record (10) at a model point.
std::string At(double x, double y, double r, int record = 9) {
    char text[64];
    snprintf(text, sizeof text, " %d %f %f %f %f ", record, x / r, y / r, x / r, y / r);
    return text;
}

// The dimension texts of a vertical chain on x, in order from the top.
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

TEST_F(SectionView, ColumnExampleHeadingRowsAndChains) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    ASSERT_NEAR(83.6, r, 1e-9);
    EXPECT_TRUE(Contains(list, At(920, -0.4 * r, r) + "202 \xaeSchnitt A-A\xaf\n")) << list;
    // Row numbers a gap of 0.2 cm left of the plate (920 - 75 - 16.72) at 150 + 61, + 208.
    EXPECT_TRUE(Contains(list, At(828.28, 211, r) + "210 \xae" "1\xaf\n"));
    EXPECT_TRUE(Contains(list, At(828.28, 419, r) + "210 \xae" "2\xaf\n"));
    std::string section = list.substr(list.find("Schnitt A-A"));
    EXPECT_EQ("75 150 75 300 ", Texts_In_Order(section, {"75", "150", "75", "300"}));
    // Decimals are raised digits of their own: 10.7 shows as "10" and a raised 7.
    EXPECT_EQ("10 35 208 35 10 300 15 15 ",
              Texts_In_Order(section, {"10", "35", "208", "35", "10", "300", "15", "15"}));
    // On the height line 0.6 cm beyond the column flange (920 + 150 + 50.16), texts stand
    // 0.16 cm inside it: the flange 10.7, too short for its text, beyond its upper end
    // (165 - 16.72), and the distance 208 between the rows centred at 315.
    EXPECT_TRUE(Contains(section, At(1120.16 - 0.16 * r, 148.28, r, 10) + "210 \xae" "10\xaf\n"));
    EXPECT_TRUE(Contains(section, At(1120.16 - 0.16 * r, 315, r, 10) + "210 \xae" "208\xaf\n"));
    EXPECT_FALSE(Contains(list, "nan"));
    EXPECT_FALSE(Contains(list, "inf"));
}

TEST_F(SectionView, DetailsAfterTheElevation) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    size_t end = list.find(" -1\n");
    ASSERT_NE(std::string::npos, end);
    std::string after = list.substr(end);
    EXPECT_TRUE(Contains(after, "#OLI reserveSpaceCM 10.333")) << after;
    EXPECT_TRUE(Contains(after, "Details \xceS(Schnitt A - A)"));
    EXPECT_TRUE(Contains(after, "50 30 30 255\n 9 -0.150000 1.355556 -0.150000 1.355556 210 \xae" "1\xaf\n"));
    EXPECT_TRUE(Contains(after, " 9 -0.150000 5.977778 -0.150000 5.977778 210 \xae" "2\xaf\n"));
    EXPECT_TRUE(Contains(after, "50 255 50 50\n 9 3.483333 1.355556 3.483333 1.355556 210 \xae" "2\xaf\n"));
    EXPECT_TRUE(Contains(after, " 9 3.483333 5.977778 3.483333 5.977778 210 \xae" "1\xaf\n"));
    EXPECT_TRUE(Contains(after, " 9 -0.150000 -0.050000 -0.150000 -0.050000 225 \xaeoben Zug\xaf\n"));
    EXPECT_TRUE(Contains(after, " 9 3.483333 7.383333 3.483333 7.383333 204 \xaeunten Zug\xaf\n"));
    EXPECT_TRUE(Contains(after, "#OLI setMarginsCM 1 5.733 0.000"));
    // Minimal detail: the elevation alone.
    std::string minimal = Draw(&r, 0, 0, 0, 0);
    EXPECT_EQ(minimal.size(), minimal.find(" -1\n") + 4) << minimal.substr(minimal.find(" -1\n"));
}

} // namespace
