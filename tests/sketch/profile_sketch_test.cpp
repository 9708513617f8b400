// Profile sketch: the IPE300 standalone and embedded (window, scale, outline points, marks),
// the requests that draw nothing, welded sections' welds, web plates and ribs, and the
// simple section types.
#include "profile/profile_sketch.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "oli/graphic_block.h"
#include "oli/sketch_palette.h"
#include "tests/support/test_files.h"

namespace {

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class ProfileSketch : public ::testing::Test {
  protected:
    void SetUp() override {
        Init_Sketch_Palette();
        // IPE300 as published: h 300, b 150, t_w 7.1, t_f 10.7, r 15; centroid in the middle.
        Init_Profile_Record(&ipe);
        ipe.kind = PROFILE_KIND_CATALOGUE;
        ipe.type = 4;
        ipe.h = 300;
        ipe.t_w = 7.1;
        ipe.b_fo = ipe.b_fu = 150;
        ipe.t_fo = ipe.t_fu = 10.7;
        ipe.rolled = 1;
        ipe.r = 15;
        ipe.y_s = -75;
        ipe.z_s = 150;
        Clear_Profile_Sketch_Request(&rq);
        rq.profile = &ipe;
        rq.fill_slot = 5;
        rq.outline_pen = 1;
        rq.outline_slot = 0;
    }
    // Standalone into a list of its own.
    std::string Standalone(int axes, int dimensions, double *scale = nullptr) {
        return test_files::Written([&](FILE *list) {
            double s = Draw_Sketch_Profile(&rq, list, 0, axes, dimensions);
            if (scale)
                *scale = s;
        });
    }
    // Embedded in a block at 1:10 (s = 100 mm per cm).
    std::string Embedded(int axes, int dimensions, double *scale = nullptr) {
        return test_files::Written([&](FILE *list) {
            Open_Graphic_Block(list, -200, 400, 400, -200, 0.01, 0.01, 0, nullptr);
            Set_Extended_Graphic_Mode(1);
            rq.scale = 100;
            double s = Draw_Sketch_Profile(&rq, list, 0, axes, dimensions);
            if (scale)
                *scale = s;
            Plot_Writer->block = nullptr;
        });
    }
    Profile_Record ipe;
    Profile_Sketch_Request rq;
};

TEST_F(ProfileSketch, Ipe300Standalone) {
    double s = 0;
    std::string list = Standalone(1, 0, &s);
    // 300 mm into 5 - 0.8 = 4.2 cm: 1:71.43.
    EXPECT_NEAR(71.43, s, 0.005);
    EXPECT_TRUE(Contains(list, "-0.400000 2.499958 4.599916 -0.400000\n")) << list;
    EXPECT_TRUE(Contains(list, " 20  34\n")) << list;
    EXPECT_TRUE(Contains(list, " 18 44")) << list;
    EXPECT_TRUE(Contains(list, " 1  0.000000 0.149797 0.790284 0.149797\n")) << list; // P5-P6
    EXPECT_TRUE(Contains(list, " 1  1.000280 0.359793 1.000280 3.840123\n")) << list; // P10-P11
    EXPECT_TRUE(Contains(list, "«z»")) << list;
    EXPECT_TRUE(Contains(list, "«y»")) << list;
    EXPECT_TRUE(Contains(list, "«S»")) << list;
    EXPECT_FALSE(Contains(list, "«M»")) << list;
    EXPECT_TRUE(Contains(list, " -1\n#OLI setYPositionCM 1 -0.500")) << list;
    // The 44 outline edges, each its own group with the pen.
    EXPECT_EQ(44, Count(list, " 4 1\n 1  ")) << list;
}

TEST_F(ProfileSketch, Ipe300StandaloneWithDimensions) {
    double s = 0;
    std::string list = Standalone(1, 1, &s);
    // 14.0 cm by 3.6 cm offered: 1:83.34.
    EXPECT_NEAR(83.34, s, 0.005);
    EXPECT_TRUE(Contains(list, "-1.000000 2.799856 3.999712 -1.000000\n")) << list;
}

TEST_F(ProfileSketch, NothingDrawnReturnsTheRequestScale) {
    struct Case {
        const char *what;
        std::function<void(Profile_Sketch_Request &, Profile_Record &)> change;
        double scale;
    } cases[] = {
        {"type 0", [](auto &, auto &p) { p.type = 0; }, 42},
        {"type 18", [](auto &, auto &p) { p.type = 18; }, 42},
        {"type -3", [](auto &, auto &p) { p.type = -3; }, 42},
        {"no profile", [](auto &r, auto &) { r.profile = nullptr; }, 42},
        {"no profile, standalone", [](auto &r, auto &) { r.profile = nullptr; }, 0},
        {"flat bar 0.5 wide", [](auto &, auto &p) { p.type = 1, p.h = 20, p.t_w = 0.5; }, 0},
    };
    for (const Case &c : cases) {
        Profile_Record p = ipe;
        Profile_Sketch_Request r = rq;
        r.profile = &p;
        r.scale = c.scale;
        c.change(r, p);
        double s = -1;
        std::string list = test_files::Written([&](FILE *stream) {
            Plot_Writer->block = nullptr;
            s = Draw_Sketch_Profile(&r, stream, 0, 1, 1);
        });
        EXPECT_EQ("", list) << c.what;
        EXPECT_EQ(c.scale, s) << c.what;
    }
    // Standalone without a stream.
    EXPECT_EQ(0.0, Draw_Sketch_Profile(&rq, nullptr, 0, 1, 0));
}

TEST_F(ProfileSketch, EmbeddedTurnedDrawsNeitherAxesNorDimensions) {
    double s = 0;
    std::string straight = Embedded(1, 1, &s);
    EXPECT_EQ(100.0, s);
    EXPECT_TRUE(Contains(straight, "«S»")) << straight;
    EXPECT_FALSE(Contains(straight, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.400000")) << straight;
    rq.angle = 30;
    std::string turned = Embedded(1, 1, &s);
    EXPECT_EQ(100.0, s);
    EXPECT_FALSE(Contains(turned, "«S»")) << turned;
    EXPECT_FALSE(Contains(turned, "«z»")) << turned;
    EXPECT_LT(turned.size(), straight.size());
}

TEST_F(ProfileSketch, FillPatternByFillSlot) {
    rq.fill_slot = 0;
    EXPECT_TRUE(Contains(Embedded(0, 0), " 20  0\n"));
    rq.fill_slot = 7;
    EXPECT_TRUE(Contains(Embedded(0, 0), " 20  34\n"));
    rq.fill_slot = -1;
    EXPECT_FALSE(Contains(Embedded(0, 0), " 18 44"));
}

// A welded I section: the separation lines at both flanges, weld triangles only where
// the flange is not through-welded.
TEST_F(ProfileSketch, WeldedSectionWelds) {
    Profile_Record w = ipe;
    w.kind = PROFILE_KIND_PARAMETRISED;
    w.rolled = 0;
    w.r = 0;
    w.r2 = 0;
    w.a_o = 5;
    w.a_u = 5;
    rq.profile = &w;
    std::string both = Embedded(0, 0);
    EXPECT_EQ(4, Count(both, " 20  64\n")) << both;
    w.butt_o = 1;
    std::string lower = Embedded(0, 0);
    EXPECT_EQ(2, Count(lower, " 20  64\n")) << lower;
    // 44 outline edges, the two separation lines and the lower triangles' six edges.
    EXPECT_EQ(52, Count(lower, " 4 1\n 1  ")) << lower;
}

TEST_F(ProfileSketch, GoldenWithPlatesAndRibs) {
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    plate.t = 8;
    plate.l = 200;
    Steel_Plate rib;
    Init_Steel_Plate(&rib);
    rib.t = 10;
    rib.b = 60;
    rq.web_plate = 2;
    rq.web_plate_record = &plate;
    rq.web_plate_weld_size = 4;
    rq.ribs = 1;
    rq.rib_record = &rib;
    std::string rolled = Embedded(1, 1);
    rq.web_plate = 1;
    rq.web_plate_weld_kind = 2;
    rq.rib_cope = 20;
    std::string butt = Embedded(0, 0);
    test_files::Expect_Golden("profile_ipe300_plates.oli", rolled + butt);
}

TEST_F(ProfileSketch, SimpleTypesGolden) {
    Profile_Record p = ipe;
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.y_M = p.z_M = 0;
    rq.profile = &p;
    std::string all;
    p.type = 1, p.h = 100, p.t_w = 10, p.y_s = -5, p.z_s = 50;
    all += Standalone(1, 1);
    p.type = 2, p.h = 60, p.y_s = -30, p.z_s = 30;
    rq.fill_slot = -1;
    all += Standalone(3, 1);
    p.type = 9, p.t_w = 5;
    rq.fill_slot = 5;
    all += test_files::Written([&](FILE *list) { Draw_Sketch_Profile(&rq, list, 2, 1, 1); });
    test_files::Expect_Golden("profile_simple_types.oli", all);
}

// Every other section type standalone with axes and dimensions, rolled and welded.
TEST_F(ProfileSketch, OtherTypesGolden) {
    Profile_Record p;
    std::string all;
    auto add = [&](int type, double h, double t_w, double b, double t_f, int rolled, int flags) {
        Init_Profile_Record(&p);
        p.kind = PROFILE_KIND_PARAMETRISED;
        p.type = type, p.h = h, p.t_w = t_w, p.b_fo = b, p.t_fo = t_f;
        p.b_fu = b, p.t_fu = t_f;
        p.rolled = rolled;
        p.r = rolled ? 8 : 0;
        p.r2 = rolled ? 4 : 0;
        p.a_o = p.a_u = rolled ? 0 : 4;
        p.y_s = -b / 3, p.z_s = h / 3;
        rq.profile = &p;
        std::string list = test_files::Written(
            [&](FILE *stream) { Draw_Sketch_Profile(&rq, stream, flags, 1, 1); });
        EXPECT_TRUE(Contains(list, " -1\n")) << type;
        EXPECT_FALSE(Contains(list, "nan")) << type;
        EXPECT_FALSE(Contains(list, "inf")) << type;
        all += list;
    };
    add(3, 100, 10, 80, 8, 1, 1);      // angle with leg labels
    add(3, 100, 10, 80, 8, 0, 0);      // welded angle
    add(11, 150, 8, 200, 12, 1, 0);    // T
    add(11, 150, 8, 200, 12, 0, 0);    // welded T
    add(12, 200, 8.5, 75, 11.5, 1, 0); // channel
    add(6, 200, 6, 80, 6, 0, 0);       // welded C
    add(14, 200, 8, 160, 10, 1, 0);    // Z
    add(8, 200, 8, 120, 8, 1, 0);      // rectangular hollow, rolled
    add(8, 200, 8, 120, 8, 0, 2);      // welded, without inner outline
    add(17, 100, 6, 200, 8, 0, 0);     // trapezoid
    p.b_fu = 260;
    rq.profile = &p;
    all += test_files::Written([&](FILE *stream) { Draw_Sketch_Profile(&rq, stream, 0, 1, 1); });
    Init_Profile_Record(&p);
    p.type = 16, p.h = 400, p.t_w = 10, p.b_fo = 300, p.t_fo = 20, p.b_uo = 30;
    p.b_fu = 250, p.t_fu = 15, p.b_uu = 20;
    all += test_files::Written([&](FILE *stream) { Draw_Sketch_Profile(&rq, stream, 0, 1, 1); });
    test_files::Expect_Golden("profile_other_types.oli", all);
}

// A box whose plates leave no clear height would divide by zero: nothing is drawn.
TEST_F(ProfileSketch, BoxWithoutClearHeightDrawsNothing) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.type = 16, p.h = 40, p.t_w = 10, p.b_fo = 300, p.t_fo = 20, p.b_fu = 250, p.t_fu = 20;
    rq.profile = &p;
    rq.scale = 10;
    std::string list = test_files::Written([&](FILE *stream) {
        Plot_Writer->block = nullptr;
        EXPECT_EQ(10.0, Draw_Sketch_Profile(&rq, stream, 0, 1, 1));
    });
    EXPECT_EQ("", list);
}

// Both flips put the heel of an angle at the origin, leg 1 along -x, leg 2 along +y.
TEST_F(ProfileSketch, AngleFlippedBothWays) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 3, p.h = 100, p.t_w = 10, p.b_fo = 80, p.t_fo = 8, p.rolled = 1;
    rq.profile = &p;
    rq.flip_x = rq.flip_y = 1;
    rq.fill_slot = -1;
    std::string list = Embedded(0, 0);
    // Scale 0.01: P0 = (0, 80) -> (0, 0.8), P1 the heel, P2 = (-100, 0) -> (-1, 0).
    EXPECT_TRUE(Contains(list, " 1  0.000000 0.800000 0.000000 0.000000\n")) << list;
    EXPECT_TRUE(Contains(list, " 1  0.000000 0.000000 -1.000000 0.000000\n")) << list;
}

// The outline as point lists: what the sketch draws, nothing written, the state untouched.
TEST_F(ProfileSketch, OutlineAsPointLists) {
    double x[100], y[100];
    int n = -1;
    std::string list = test_files::Written([&](FILE *stream) {
        Open_Graphic_Block(stream, 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
        EXPECT_EQ(0, Make_Profile_Outline(&ipe, 0, 0, 0, 0, x, y, 100, &n, nullptr, nullptr));
        EXPECT_EQ(stream, Plot_Writer->block);
        Plot_Writer->block = nullptr;
    });
    EXPECT_EQ(44, n);
    EXPECT_DOUBLE_EQ(-75.0, x[5]); // P5 at the flange's toe, no toe radius
    EXPECT_DOUBLE_EQ(10.7, y[5]);
    EXPECT_DOUBLE_EQ(-3.55, x[10]); // P10 where the root radius meets the web
    EXPECT_DOUBLE_EQ(25.7, y[10]);
    EXPECT_EQ(std::string::npos, list.find(" 1  "));
    // An I section has no inner outline; a tube's is a circle of the inner radius.
    EXPECT_EQ(1, Make_Profile_Outline(&ipe, PROFILE_OUTLINE_INNER, 0, 0, 0, x, y, 100, &n, nullptr,
                                      nullptr));
    Profile_Record tube;
    Init_Profile_Record(&tube);
    tube.type = 9, tube.h = 100, tube.t_w = 10;
    EXPECT_EQ(0, Make_Profile_Outline(&tube, PROFILE_OUTLINE_INNER, 0, 0, 0, x, y, 100, &n, nullptr,
                                      nullptr));
    EXPECT_EQ(32, n);
    EXPECT_NEAR(40.0, std::hypot(x[3], y[3] - 50.0), 1e-9);
    // Turned by 90 degrees with an extra point; a short list is cut, not overrun.
    double ex = 10, ey = 0;
    EXPECT_EQ(0, Make_Profile_Outline(&ipe, 0, 0, 0, 90, x, y, 8, &n, &ex, &ey));
    EXPECT_EQ(8, n);
    EXPECT_NEAR(0.0, ex, 1e-12);
    EXPECT_NEAR(-10.0, ey, 1e-12);
    EXPECT_NEAR(0.0, x[0], 1e-12); // P0 (-75, 0) turned to (0, 75)
    EXPECT_NEAR(75.0, y[0], 1e-12);
    EXPECT_EQ(1, Make_Profile_Outline(nullptr, 0, 0, 0, 0, x, y, 100, &n, nullptr, nullptr));
    EXPECT_EQ(0, n);
}

} // namespace

namespace {

// A rolled T without toe radius: the toe points P1 to P5 all lie on the flange's inner
// corner, so the flange tip is one straight edge; the root rounding stays. T 100 x 10:
// b 100, h 100, t_w = t_f = 10, r 8.
TEST_F(ProfileSketch, RolledTeeWithoutToeRadius) {
    Profile_Record t;
    Init_Profile_Record(&t);
    t.kind = PROFILE_KIND_PARAMETRISED;
    t.type = 11, t.h = 100, t.t_w = 10, t.b_fo = t.b_fu = 100, t.t_fo = t.t_fu = 10;
    t.rolled = 1, t.r = 8, t.r2 = 0;
    double x[100], y[100];
    int n = 0;
    ASSERT_EQ(0, Make_Profile_Outline(&t, 0, 0, 0, 0, x, y, 100, &n, nullptr, nullptr));
    ASSERT_EQ(24, n);
    EXPECT_DOUBLE_EQ(-50.0, x[0]);
    EXPECT_DOUBLE_EQ(0.0, y[0]);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(-50.0, x[i]) << i;
        EXPECT_DOUBLE_EQ(10.0, y[i]) << i;
    }
    // P6 where the root rounding starts, P10 where it meets the web: 8 from the corner.
    EXPECT_DOUBLE_EQ(-13.0, x[6]);
    EXPECT_DOUBLE_EQ(10.0, y[6]);
    EXPECT_DOUBLE_EQ(-5.0, x[10]);
    EXPECT_DOUBLE_EQ(18.0, y[10]);
    // The mirrored half: P18 mirrors P5.
    EXPECT_DOUBLE_EQ(50.0, x[18]);
    EXPECT_DOUBLE_EQ(10.0, y[18]);
}

// A round bar without fill writes no fill record, only its circle; a tube with the flag of
// value 2 keeps its ring fill but leaves out the inner circle's lines.
TEST_F(ProfileSketch, RoundBarAndTubeFillsAndCircles) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 2, p.h = 60;
    rq.profile = &p;
    rq.fill_slot = -1;
    std::string bar = Embedded(0, 0);
    EXPECT_FALSE(Contains(bar, " 18 ")) << bar;
    EXPECT_GT(Count(bar, " 1  "), 0) << bar;
    p.type = 9, p.t_w = 5;
    rq.fill_slot = 5;
    auto tube = [&](int flags) {
        return test_files::Written([&](FILE *list) {
            Open_Graphic_Block(list, -200, 400, 400, -200, 0.01, 0.01, 0, nullptr);
            Set_Extended_Graphic_Mode(1);
            Set_Fill_Switch(1);
            rq.scale = 100;
            Draw_Sketch_Profile(&rq, list, flags, 0, 0);
            Plot_Writer->block = nullptr;
        });
    };
    std::string both = tube(0), outer = tube(2);
    EXPECT_EQ(1, Count(both, " 18 66")) << both;
    EXPECT_EQ(1, Count(outer, " 18 66")) << outer;
    // The outer circle alone is half the circle lines of both.
    EXPECT_EQ(2 * Count(outer, " 1  "), Count(both, " 1  ")) << outer;
}

} // namespace
