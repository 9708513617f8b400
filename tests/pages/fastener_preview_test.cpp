// Preview pieces of the fastener and weld pages: the hexagon side view worked by hand, the
// bolt, rivet and pin pictures, the weld triangle by kind and the plates beside a hole.
#include "pages/fastener_preview.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fastener/fastener.h"
#include "fastener/fastener_prepare.h"
#include "fastener/weld.h"
#include "pages/tstub_page.h"
#include "pages/weld_pictures.h"
#include "single_check_page_fixture.h"

namespace {

using namespace single_check_pages_test;

struct PreviewPieces : ::testing::Test {
    void SetUp() override {
        Init_Screen_Colours();
        Clear_Platform_Calls();
    }
    std::string Fill(int colour) { return "pxFgc(" + std::to_string(colour) + ")"; }
};

// Centre 100, base 50, straight 10, chamfers 2 (top) and 3 (bottom), width 24: l = 2, the
// sides at 88 and 112, the visible edges at 94 and 106.
TEST_F(PreviewPieces, HexagonSideViewByHand) {
    Draw_Preview_Hexagon_Side_View(100, 50, 10, 2, 3, 24, Screen_Colours.pale_green);
    EXPECT_TRUE(Called("pxFill(8, [88 47, 88 37, 90 35, 110 35, 112 37, 112 47, 110 50, 90 50])"));
    for (const char *edge : {"pxTkLn(94, 47, 94, 37, 1)", "pxTkLn(106, 47, 106, 37, 1)",
                             "pxTkLn(94, 37, 92, 35, 1)", "pxTkLn(94, 37, 96, 35, 1)",
                             "pxTkLn(106, 47, 104, 50, 1)", "pxTkLn(106, 47, 108, 50, 1)"})
        EXPECT_TRUE(Called(edge)) << edge;
    // Without chamfers only the two edges are drawn inside the outline.
    Clear_Platform_Calls();
    Draw_Preview_Hexagon_Side_View(100, 50, 10, 0, 0, 24, Screen_Colours.pale_green);
    EXPECT_EQ(Count_Platform_Calls("pxTkLn"), 8 + 2);
}

TEST_F(PreviewPieces, FastenerKinds) {
    Fastener f;
    Set_Default_Fastener(&f); // M20 10.9, washers on both sides
    struct Case {
        int kind, countersunk;
        bool washer, d0, d;
        int hexagons; // eight-point outlines: the hexagons, or the pin
    } cases[] = {{FASTENER_BOLT, 0, true, false, false, 2},
                 {FASTENER_BOLT, 1, true, false, false, 1},
                 {FASTENER_INJECTION_BOLT, 0, true, false, false, 2},
                 {FASTENER_RIVET, 0, false, true, false, 0},
                 {FASTENER_PIN, 0, false, false, true, 1}};
    for (const Case &c : cases) {
        f.kind = c.kind;
        f.countersunk = c.countersunk;
        f.t_ks = c.countersunk ? 8.0 : 0.0;
        f.t_ms = 0.0;
        f.d0_rivet_pin = 21.0;
        f.pin_d = 20.0;
        Clear_Platform_Calls();
        Draw_Fastener_Preview_At(200, 100, 2.0, &f, 20, 32, 0, 0);
        EXPECT_EQ(Called(Fill(Screen_Colours.pale_red)), c.washer) << c.kind;
        int eights = 0;
        for (const std::string &s : Platform_Calls())
            if (s.rfind("pxFill(8,", 0) == 0)
                eights++;
        EXPECT_EQ(eights, c.hexagons) << c.kind << c.countersunk;
        bool d0 = false, d = false;
        for (const std::string &s : Platform_Calls()) {
            d0 = d0 || s.find("\"d0\"") != std::string::npos;
            d = d || s.find("\"d\"") != std::string::npos;
        }
        EXPECT_EQ(d0, c.d0) << c.kind;
        EXPECT_EQ(d, c.d) << c.kind;
    }
    f.kind = 7;
    Clear_Platform_Calls();
    Draw_Fastener_Preview_At(200, 100, 2.0, &f, 20, 32, 0, 0);
    EXPECT_TRUE(Platform_Calls().empty());
}

TEST_F(PreviewPieces, WeldTriangleByKind) {
    struct Case {
        int kind;
        bool drawn;
    } cases[] = {{WELD_FILLET, true}, {WELD_SLOT, false}, {WELD_BUTT, true}, {WELD_PLUG, false}};
    for (const Case &c : cases) {
        Clear_Platform_Calls();
        Draw_Preview_Weld_Triangle(100, 100, 20, M_PI / 2, 1, c.kind, 0, 1, 1);
        EXPECT_EQ(Count_Platform_Calls("pxFill") > 0, c.drawn) << c.kind;
    }
    // A fillet weld at an upright face on its right: legs of 20 px along the surface and up,
    // the throat marked from the corner to the middle of the face (110, 90).
    Clear_Platform_Calls();
    Draw_Preview_Weld_Triangle(100, 100, 20, M_PI / 2, 1, WELD_FILLET, 0, 1, 1);
    EXPECT_TRUE(Called("pxFill(3, [100 100, 120 100, 100 80])"));
    EXPECT_TRUE(Called("pxTkLn(100, 100, 110, 90, 1)"));
    // A butt weld's groove lies behind the face, with its dashed construction lines.
    Clear_Platform_Calls();
    Draw_Preview_Weld_Triangle(100, 100, 20, M_PI / 2, 1, WELD_BUTT, 0, 1, 1);
    EXPECT_TRUE(Called("pxFill(3, [100 100, 80 100, 100 80])"));
    EXPECT_TRUE(Called("pxSLn(3)"));
}

TEST_F(PreviewPieces, PlateBesideHole) {
    Draw_Plate_Beside_Hole(100, 40, 22, 8, 50, 30, Screen_Colours.pale_orange);
    EXPECT_TRUE(Called("pxFill(4, [50 40, 50 48, 89 48, 89 40])"));
    EXPECT_TRUE(Called("pxFill(4, [111 40, 111 48, 130 48, 130 40])"));
    Clear_Platform_Calls();
    Draw_Plate_Beside_Hole(100, 40, 22, 0, 50, 30, Screen_Colours.pale_orange);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
}

} // namespace
