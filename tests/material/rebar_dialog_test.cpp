// The bar-area dialog: counts by the step buttons, the rows' and the sum's areas, accepting
// and cancelling.
#include "material/rebar_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace {

struct BarArea : ::testing::Test {
    void SetUp() override {
        Reset_Platform_State();
        Reset_Bar_Area_Dialog();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
    void TearDown() override {
        Reset_Bar_Area_Dialog();
        Reset_Platform_State();
    }
    // The up button of the row's count: the sheet stands centred at (403, 219).
    static void Step_Up(int row, int times) {
        std::string click = "click 498 " + std::to_string(219 + 55 + 25 * row - 14 + 3);
        for (int i = 0; i < times; i++)
            ASSERT_EQ(Push_Scripted_Line(click.c_str()), 0);
    }
    static bool Shown(const std::string &text) {
        for (const std::string &call : Platform_Calls())
            if (call.rfind("pxText(", 0) == 0 && call.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(BarArea, ThreeTwelvesAndTwoSixteens) {
    Step_Up(3, 3); // 12 mm
    Step_Up(5, 2); // 16 mm
    Push_Scripted_Event(2);
    double area = Edit_Bar_Area();
    // pi/4 d^2 per bar: 3 x 1.1310 = 3.39 cm², 2 x 2.0106 = 4.02 cm², together 7.41 cm².
    EXPECT_NEAR(area, 0.000741, 1e-12);
    EXPECT_TRUE(Shown("  3.39 cm\xFD"));
    EXPECT_TRUE(Shown("  4.02 cm\xFD"));
    EXPECT_TRUE(Shown("  7.41 cm\xFD"));
    EXPECT_EQ(Last_Platform_Call("Define_Prop_Sheet"),
              "Define_Prop_Sheet(403, 219, 620, 548, 1, 0, \"Bew.fl\x84"
              "che Stabstahl\", 40, 1)");
    EXPECT_EQ(Count_Platform_Calls("Add_SingleStep_to_Float"), 9);
    // The counts stay for the next call; cancelling gives -1.
    Push_Scripted_Event(1);
    EXPECT_EQ(Edit_Bar_Area(), -1.0);
    Push_Scripted_Event(2);
    EXPECT_NEAR(Edit_Bar_Area(), 0.000741, 1e-12);
}

TEST_F(BarArea, StepsStayWithinTheRange) {
    Step_Up(8, 101); // 28 mm, one step beyond 99
    Push_Scripted_Event(2);
    // 99 bars of 28 mm: 99 x 6.15752 cm² = 609.59 cm², the count capped at 99.
    EXPECT_NEAR(Edit_Bar_Area(), 0.060959, 1e-9);
    // The down button below the up button: back to 98.
    ASSERT_EQ(Push_Scripted_Line(("click 498 " + std::to_string(219 + 55 + 200 - 14 + 14)).c_str()),
              0);
    Push_Scripted_Event(2);
    EXPECT_NEAR(Edit_Bar_Area(), 0.060344, 1e-9);
}

} // namespace
