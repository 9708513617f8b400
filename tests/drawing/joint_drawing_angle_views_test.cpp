// Flange-angle views of the column example connected by angles 120 x 80 (12 and 10 thick),
// 150 long, 10 from the column flange, one bolt in leg 2 at 35 from its free edge, two in
// leg 1 at 30 from its end and 50 apart; nut 16, head 13: by hand at r 10 (1:1), side 0,
// upper flange: H = 10.7 + 2·16 + 80 = 122.7, W1 = max(150, 120 + 2·16 + 19) = 171, the
// angle's corner at x0 = 2·16 + 19 = 51, y0 = 80, its leg 1 ends at 171, the leg-2 bolt
// at y 80 - 45 = 35.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "drawing/joint_drawing_details.h"
#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

class AngleViews : public ::testing::Test, public Joint_Fixture {
  protected:
    void SetUp() override {
        Column_Joint();
        Beam_Side_Data *s = &joint.geometry.side[0];
        s->connection_type = CONNECTION_FLANGE_CLEATS;
        Profile_Record *L = &s->cleat_angle;
        Init_Profile_Record(L);
        L->kind = PROFILE_KIND_CATALOGUE;
        L->type = 3;
        L->h = 120;
        L->t_w = 12;
        L->b_fo = 80;
        L->t_fo = 10;
        s->b_a = 150;
        s->g_a = 10;
        s->e_2 = 40;
        s->e_o = 35;
        s->cleat_rows = 2;
        s->e_t = 30;
        s->p_t = 50;
        s->fastener.d = 20;
        s->fastener.d_e = 32.95;
        s->fastener.d_p = 37;
        s->fastener.t_p = 3;
        s->fastener.t_k = 13;
        s->fastener.t_m = 16;
    }
    std::string Views(double *width, int side = 0, int flags = 6, double r = 10) {
        return test_files::Written([&](FILE *list) {
            *width =
                Draw_Sketch_Section_Detail(16, 43, &joint.geometry, 0, 0, r, side, list, flags);
        });
    }
};

std::string At(double x, double y, double r) {
    char text[64];
    snprintf(text, sizeof text, " 9 %f %f %f %f ", x / r, y / r, x / r, y / r);
    return text;
}

// The dimension texts in order of writing.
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

TEST_F(AngleViews, BothViewsInBlocksOfTheirOwn) {
    double width = 0;
    std::string list = Views(&width);
    EXPECT_DOUBLE_EQ(19.1, width); // 171 / 10 + 2
    EXPECT_TRUE(Contains(list, "#OLI reserveSpaceCM 15.270")) << list.substr(0, 400);
    EXPECT_EQ(1, Count(list, "Details \xceS(Schnitt A - A)"));
    EXPECT_EQ(2, Count(list, " -1\n")) << "two graphic blocks";
    // View 1: the leg-1 rows from the free end 30 | 50 | 40, leg and gap 110 | 10, along
    // leg 2 35 | 45 and 80; view 2: across the angle 40 | 70 | 40, then 150 (flange as wide).
    size_t view2 = list.find("#OLI restoreYPosition");
    ASSERT_NE(view2, std::string::npos);
    std::string first = list.substr(0, view2), second = list.substr(view2);
    EXPECT_EQ("30 50 40 110 10 35 45 80 ",
              Texts_In_Order(first, {"30", "50", "40", "110", "10", "35", "45", "80"}));
    EXPECT_EQ("40 70 40 150 ", Texts_In_Order(second, {"40", "70", "40", "150"}));
    // Row numbers: 1 beside the leg-2 bolt at 51 + 2·13 + 10 = 87; leg 1's rows 3 and 2 at
    // 141 and 91, 10 + 2·13 = 36 above the flange face.
    EXPECT_TRUE(Contains(first, At(87, 35, 10))) << first;
    EXPECT_TRUE(Contains(first, At(141, 44, 10)));
    EXPECT_TRUE(Contains(first, At(91, 44, 10)));
    EXPECT_TRUE(Contains(second, "#OLI setMarginsCM 1 19.100 0.000"));
    EXPECT_FALSE(Contains(list, "nan") || Contains(list, "inf"));
}

// The dimension texts of a list: each text with the point it is written at.
std::vector<std::pair<std::string, std::pair<double, double>>> Dimension_Texts(
    const std::string &list) {
    std::vector<std::pair<std::string, std::pair<double, double>>> out;
    for (size_t at = list.find("\n 10 "); at != std::string::npos;
         at = list.find("\n 10 ", at + 1)) {
        double x = 0, y = 0;
        sscanf(list.c_str() + at, "\n 10 %lf %lf", &x, &y);
        size_t open = list.find('\xae', at), close = list.find('\xaf', open);
        out.push_back({list.substr(open + 1, close - open - 1), {x, y}});
    }
    return out;
}

// Side 1 is side 0 mirrored about the middle of view 1 (W1 = 171 mm, 17.1 cm): the chains
// 30 | 50 | 40 and 110 | 10 at the mirrored x and at the same height, the texts on the same
// side of their lines (every dimension passed right end first); the chains along leg 2,
// 35 | 45 and 80, stay right of the view on both sides.
TEST_F(AngleViews, SecondSideMirrorsTheFirst) {
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = g->side[0];
    double width = 0;
    auto right = Dimension_Texts(Views(&width, 0, 2));
    auto left = Dimension_Texts(Views(&width, 1, 2));
    ASSERT_EQ(right.size(), 8u);
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < right.size(); i++) {
        SCOPED_TRACE(right[i].first);
        EXPECT_EQ(left[i].first, right[i].first);
        double x = i < 5 ? 17.1 - right[i].second.first : right[i].second.first;
        EXPECT_NEAR(left[i].second.first, x, 1e-6);
        EXPECT_NEAR(left[i].second.second, right[i].second.second, 1e-6);
    }
}

// Without leg-1 rows the gap line moves down to the first line; the second side of a joint
// with both sides is section B - B; the lower flange is drawn flipped, no nan either way.
TEST_F(AngleViews, RowsSidesAndFlanges) {
    struct Case {
        int rows, side, sides, flags;
        const char *name;
    } cases[] = {{0, 0, JOINT_SIDE_RIGHT, 6, "A - A"},
                 {2, 1, JOINT_SIDE_BOTH, 6, "B - B"},
                 {2, 1, JOINT_SIDE_LEFT, 14, "A - A"},
                 {2, 0, JOINT_SIDE_RIGHT, 14, "A - A"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side * 100 + c.flags);
        Joint_Geometry *g = &joint.geometry;
        g->sides = c.sides;
        g->side[1] = g->side[0];
        g->side[0].cleat_rows = g->side[1].cleat_rows = c.rows;
        double width = 0;
        std::string list = Views(&width, c.side, c.flags);
        EXPECT_EQ(1, Count(list, std::string("(Schnitt ") + c.name + ")"));
        EXPECT_FALSE(Contains(list, "nan") || Contains(list, "inf"));
        if (c.rows == 0) {
            std::string first = list.substr(0, list.find("#OLI restoreYPosition"));
            EXPECT_EQ("110 10 35 ", Texts_In_Order(first, {"110", "10", "35"}));
            EXPECT_FALSE(Contains(first, "\xae"
                                         "30\xaf"));
        }
    }
}

// A flange narrower than the angle: the chain (150 - 120)/2 | 120 | 15, no white cut marks at
// the flange edges; a wider one: white marks and the angle's 150 alone.
TEST_F(AngleViews, FlangeBreadthAgainstTheAngle) {
    Profile_Record *P = &joint.geometry.side[0].member.profile;
    const std::string white = "50 255 255 255\n";
    P->b_fo = 120;
    double width = 0;
    std::string list = Views(&width, 0, 4);
    EXPECT_EQ("40 70 40 15 120 15 ", Texts_In_Order(list, {"40", "70", "40", "15", "120", "15"}));
    int narrow_white = Count(list, white);
    P->b_fo = 180;
    list = Views(&width, 0, 4);
    EXPECT_EQ("40 70 40 150 ", Texts_In_Order(list, {"40", "70", "40", "150"}));
    EXPECT_EQ(narrow_white + 2, Count(list, white));
    // View 2 alone writes the heading itself and returns no width.
    EXPECT_EQ(0.0, width);
    EXPECT_EQ(1, Count(list, "Details \xceS(Schnitt A - A)"));
}

// Other connections, or no stream and no scale: nothing at all.
TEST_F(AngleViews, NothingForOtherSidesOrWithoutScale) {
    double width = 1;
    joint.geometry.side[0].connection_type = CONNECTION_END_PLATE;
    EXPECT_EQ("", Views(&width));
    EXPECT_EQ(0.0, width);
    joint.geometry.side[0].connection_type = CONNECTION_FLANGE_CLEATS;
    EXPECT_EQ(0.0, Draw_Sketch_Section_Detail(16, 43, &joint.geometry, 0, 0, 0.0, 0, nullptr, 2));
    // Views under 1 mm high (no leg 2, no nut, no beam flange: H = 0): no heading, no block,
    // with or without a given scale; likewise view 2 alone of an angle 0 long.
    Beam_Side_Data *s = &joint.geometry.side[0];
    s->cleat_angle.b_fo = 0;
    s->fastener.t_m = 0;
    s->fastener.size_index = -1;
    s->member.profile.t_fo = 0.5;
    for (double r : {0.0, 10.0}) {
        width = 1;
        EXPECT_EQ("", Views(&width, 0, 6, r)) << r;
        EXPECT_EQ(0.0, width);
    }
    s->cleat_angle.b_fo = 80;
    s->b_a = 0;
    std::string alone = Views(&width, 0, 4);
    EXPECT_FALSE(Contains(alone, "Details") || Contains(alone, "#SHOWGRAFIC")) << alone;
    // View 1 drawn, view 2 too small: the list still ends below view 1, not at its top.
    s->cleat_angle.b_fo = 80;
    s->fastener.t_m = 16;
    s->member.profile.t_fo = 10.7;
    std::string both = Views(&width, 0, 6);
    EXPECT_EQ(1, Count(both, "#SHOWGRAFIC"));
    EXPECT_TRUE(Contains(both, "#OLI setMarginsCM 1 0.000 0.000\n#OLI setYPositionCM 4 0.000\n"
                               "#OLI setYPositionCM 1 -0.500\n"))
        << both.substr(both.size() - 200);
}

} // namespace
