// Sketch symbols: weld marks and their labels at scale 1, bolt symbols' size thresholds,
// the side views in each orientation and the slot outline.
#include "sketch/sketch_symbols.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "oli/graphic_block.h"
#include "oli/sketch_palette.h"
#include "tests/support/test_files.h"

namespace {

// A block at scale 1 (model unit = sheet cm), extended mode and fills on; only what the
// drawing adds after the block's head.
std::string Records(const std::function<void()> &draw) {
    auto open = [](FILE *list) {
        Open_Graphic_Block(list, -20, 20, 20, -20, 1, 1, 0, nullptr);
        Set_Extended_Graphic_Mode(1);
        Set_Fill_Switch(1);
    };
    std::string head = test_files::Written([&](FILE *list) {
        open(list);
        Plot_Writer->block = nullptr;
    });
    std::string all = test_files::Written([&](FILE *list) {
        open(list);
        draw();
        Plot_Writer->block = nullptr;
    });
    return all.substr(head.size());
}

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

class SketchSymbols : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(SketchSymbols, FilletWeldMark) {
    std::string a5 = Records([] { Draw_Fillet_Weld_Section(0, 0, 5, 0, 10, -1, 1, 0); });
    EXPECT_TRUE(Contains(a5, " 1  0.000000 0.000000 1.000000 -1.000000\n")) << a5;
    EXPECT_TRUE(Contains(a5, " 1  1.000000 -1.000000 6.000000 -1.000000\n")) << a5;
    // The throat over the reference line (-1), away from the triangle under it, by 0.3.
    EXPECT_TRUE(Contains(a5, " 9 1.000000 -0.700000 1.000000 -0.700000 201 «a5»")) << a5;
    // Triangle (6, -1), (4, -3), (4, -1) as a closed outline.
    EXPECT_TRUE(Contains(a5, " 1  6.000000 -1.000000 4.000000 -3.000000\n")) << a5;
    EXPECT_TRUE(Contains(a5, " 1  4.000000 -3.000000 4.000000 -1.000000\n")) << a5;
    std::string a10 = Records([] { Draw_Fillet_Weld_Section(0, 0, 10, 0, 10, -1, 1, 0); });
    EXPECT_TRUE(Contains(a10, " 1  1.000000 -1.000000 7.000000 -1.000000\n")) << a10;
    EXPECT_TRUE(Contains(a10, "«a10»")) << a10;
    std::string label = Records([] { Draw_Fillet_Weld_Section(0, 0, 5, 0, 10, -1, -1, 0); });
    EXPECT_TRUE(Contains(label, "«a5»")) << label;
    EXPECT_FALSE(Contains(label, " 1  ")) << label;
    EXPECT_EQ("", Records([] { Draw_Fillet_Weld_Section(0, 0, 0.0005, 0, 10, -1, 1, 0); }));
    EXPECT_EQ("", Records([] { Draw_Radius_Mark(0, 0, 0.0005, 0, 10, -1, 1, 0); }));
}

TEST_F(SketchSymbols, MarksGolden) {
    std::string all = Records([] {
        for (int type = 0; type < 4; ++type) {
            Draw_Fillet_Weld_Section(0, 0, 5, type, 10, Sketch_Red, 1, Sketch_Black);
            Draw_Double_Fillet_Weld_Section(0, 0, 12, type, 10, Sketch_Red, 1, Sketch_Black);
            Draw_Radius_Mark(0, 0, 15, type, 10, -1, 1, 0);
        }
    });
    test_files::Expect_Golden("weld_marks.oli", all);
}

TEST_F(SketchSymbols, BoltSymbolThresholds) {
    EXPECT_EQ("", Records([] { Draw_Bolt_Symbol(0, 0, 0.1, 0.1, 0.1, 6, 34, 0, 1); }));
    EXPECT_EQ("", Records([] { Draw_Bolt_Symbol_Outline(0, 0, 0.1, 0.1, 0.1, 1, 0); }));
    std::string bolt = Records([] { Draw_Bolt_Symbol(0, 0, 10, 15, 18, 6, 34, 0, 1); });
    // Washer in Sketch_Fill_4, hexagon in the caller's pattern, dashed shank circle.
    EXPECT_TRUE(Contains(bolt, " 20  59\n")) << bolt;
    EXPECT_TRUE(Contains(bolt, " 20  34\n")) << bolt;
    EXPECT_TRUE(Contains(bolt, " 38 2 0.03 0.05 0\n")) << bolt;
}

TEST_F(SketchSymbols, SideViewsGolden) {
    std::string all = Records([] {
        // M20 through 40 mm of plates: e 10, f 18.5, g 12.5, h 16, washers 4, o 18.5.
        Draw_Bolt_Side_View(40, 0, 0, 0, 10, 18.5, 12.5, 16, 4, 4, 18.5, 0, 6, 34, 0);
        Draw_Bolt_Side_View(0, 0, 40, 0, 10, 18.5, 12.5, 16, 4, 4, 18.5, 2, 6, 34, 0);
        Draw_Bolt_Side_View(0, 0, 0, 40, 10, 18.5, 12.5, 16, 4, 4, 18.5, 1, 6, 34, -1);
        Draw_Bolt_Side_View(0, 0, 0, 40, 10, 18.5, 12.5, 16, 4, 4, 18.5, 3, 6, 34, 0);
        Draw_Bolt_Side_View_Rotated(0, 0, 40, 10, 18.5, 12.5, 16, 4, 4, 18.5, 0.5, 6, 34, 0);
        Draw_Sketch_Slot(0, 0, 5, 12, 30, 6, 34, 2, 0);
    });
    test_files::Expect_Golden("bolt_side_views.oli", all);
}

TEST_F(SketchSymbols, SideViewWashersOnlyAboveTheirThreshold) {
    auto washers = [](double l, double m) {
        std::string r = Records(
            [&] { Draw_Bolt_Side_View(40, 0, 0, 0, 10, 18.5, 12.5, 16, l, m, 18.5, 0, 6, 34, 0); });
        int n = 0;
        for (size_t at = r.find("\n50 128 64 0\n"); at != std::string::npos;
             at = r.find("\n50 128 64 0\n", at + 1))
            ++n;
        return n; // the brown washers' fills
    };
    EXPECT_EQ(2, washers(4, 4));
    EXPECT_EQ(1, washers(0.1, 4));
    EXPECT_EQ(0, washers(0.1, 0.1));
    // Rotated at angle 0 without washers: the head sits on the plate face at x.
    std::string r = Records(
        [] { Draw_Bolt_Side_View_Rotated(0, 0, 40, 10, 18.5, 12.5, 16, 0, 0, 18.5, 0, 6, 34, 0); });
    EXPECT_FALSE(Contains(r, "\n50 128 64 0\n")) << r;
    EXPECT_TRUE(Contains(r, " 1  0.000000 -18.500000 10.000000 -18.500000\n")) << r;
}

TEST_F(SketchSymbols, SlotTooShortDrawsNothing) {
    EXPECT_EQ("", Records([] { Draw_Sketch_Slot(0, 0, 5, 3, 0, 6, 34, 1, 0); }));
    EXPECT_EQ("", Records([] { Draw_Sketch_Slot(0, 0, 0.05, 3, 0, 6, 34, 1, 0); }));
}

} // namespace
