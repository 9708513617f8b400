// Progress boxes (bars, counts, gradient, slots) and the wait box.
#include "widgets/progress.h"

#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/busy_animation.h"
#include "widgets/page_colour.h"
#include "widgets/view_internal.h"

namespace {

using widget_test::Called;
using widget_test::Calls_Of;

// Runs each test on a freshly initialised graphics mode and sheet registry. The tests fill the
// descriptors, open the box and then read either the recorded platform calls or the items on the
// box's page.
struct Progress : ::testing::Test {
    // Entry 0 describes the box itself (title, width) and entry n + 1 describes bar n. Eight
    // entries therefore cover the seven bars that OnlyFiveBarSlots asks for.
    Progress_Descriptor d[8];
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
    // The filled boxes of the box's page, in order.
    std::vector<View_Item *> Boxes() {
        // Walks the page's linked item list on each call, so a caller must fetch the boxes again
        // after a change to see the new drawing.
        std::vector<View_Item *> found;
        for (View_Item *i = _View_Area_Slot(Get_Progress_Box_Area())->first; i; i = i->next)
            if (i->kind == KIND_BOX)
                found.push_back(i);
        return found;
    }
};

TEST_F(Progress, DefaultWidthOpensTwoHundredWide) {
    Init_Progress_Descriptor(d, 1);
    strcpy(d[0].text, "Berechnung");
    Open_Progress_Box(d);
    // W 200, H 79: (512 - 107, 384 - 60) to (+213, +120).
    EXPECT_TRUE(Called("Define_Prop_Sheet(405, 324, 618, 444, 1, 0, \"Berechnung\", 40, 1)"));
    EXPECT_EQ(Is_Progress_Box_Open(), 1);
    Close_Progress_Box();
    EXPECT_EQ(Is_Progress_Box_Open(), 0);
}

// A value handed to Set_Progress_Value and the width in pixels that the fill must then have.
struct Fill_Case {
    int value, filled;
};

TEST_F(Progress, BarFillsInProportionWithAGradient) {
    Init_Progress_Descriptor(d, 1);
    // With 264 here a full bar is 200 pixels wide. Entry 1 sets the maximum to 40, so a value of
    // 10 fills 10 / 40 * 200 = 50.
    d[0].first = 264;
    d[1].first = 40;
    strcpy(d[1].text, "Lastfälle");
    Open_Progress_Box(d);
    // A value above the maximum fills the bar and no further.
    const Fill_Case cases[] = {{10, 50}, {40, 200}, {0, 0}, {55, 200}};
    for (const Fill_Case &c : cases) {
        Set_Progress_Value(0, c.value);
        auto boxes = Boxes();
        // A bar with a maximum is eight boxes: the ground, the fill and six gradient strips. They
        // exist even at value 0, and the assertion guards the indexing below.
        ASSERT_EQ(boxes.size(), 8u);
        EXPECT_EQ(boxes[1]->style_or_x2 - boxes[1]->x, c.filled) << c.value;
    }
    auto boxes = Boxes();
    EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(255, 255, 225)); // the bar's ground
    EXPECT_EQ(boxes[1]->colour, Nearest_RGB_Color(0, 88, 176));
    // Lightened by (j + 1) * 10 per cent; values of an independent HLS conversion.
    EXPECT_EQ(boxes[2]->colour, Nearest_RGB_Color(0, 106, 211));
    // Here j is the box's index less one, so 3. The HLS lightness, the mean of the largest and
    // smallest channel, goes from 88 to 88 * 1.4 = 123, which is half of 246.
    EXPECT_EQ(boxes[4]->colour, Nearest_RGB_Color(0, 123, 246));
    EXPECT_EQ(boxes[7]->colour, Nearest_RGB_Color(44, 150, 255));
    // The strip with j = 3 lies 3 pixels inside the bar at top and bottom, from 42 to 47.
    EXPECT_EQ(boxes[4]->y, 30 + 9 + 3);
    EXPECT_EQ(boxes[4]->y2_or_turn, 30 + 20 - 3);
    Close_Progress_Box();
}

TEST_F(Progress, CountTextsAndEmptyBars) {
    Init_Progress_Descriptor(d, 2);
    d[1].first = 12;
    // This selects the wording "von maximal"; a bar that leaves it as initialised reads "0 von 3",
    // as the next test shows.
    d[1].second = 1;
    Open_Progress_Box(d);
    Step_Progress(0);
    Step_Progress(1); // maximum 0: nothing
    Step_Progress_With_Text(1, "gespeichert");
    bool maximal = false;
    for (View_Item *i = _View_Area_Slot(Get_Progress_Box_Area())->first; i; i = i->next)
        if (i->kind == KIND_TEXT && std::string(i->text) == "1 von maximal 12")
            maximal = true;
    EXPECT_TRUE(maximal);
    // Clearing replaces the eight boxes of bar 0 by a single grey one, the same as bar 1 has
    // without a maximum.
    Clear_Progress_Bar(0);
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u); // both bars grey and empty
    EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(225, 225, 225));
    Close_Progress_Box();
}

// A text stepped in on a bar without maximum is kept, not drawn: the page is built again only
// when the bar gets a maximum, and then shows it.
TEST_F(Progress, TextSteppedOnABarWithoutMaximumIsKeptWithoutRedrawing) {
    Init_Progress_Descriptor(d, 2);
    d[1].first = 12;
    Open_Progress_Box(d);
    Step_Progress(0);
    auto has_text = [&](const std::string &text) {
        for (View_Item *i = _View_Area_Slot(Get_Progress_Box_Area())->first; i; i = i->next)
            if (i->kind == KIND_TEXT && text == i->text)
                return true;
        return false;
    };
    // Empties the record so that a single platform call made by the step below would fail the
    // test.
    Clear_Platform_Calls();
    Step_Progress_With_Text(1, "gespeichert");
    EXPECT_TRUE(Platform_Calls().empty());
    EXPECT_FALSE(has_text("gespeichert"));
    Set_Progress_Maximum(1, 3);
    EXPECT_TRUE(has_text("gespeichert"));
    // The count is still 0, so the earlier step on the bar without maximum stored its text but did
    // not advance it.
    EXPECT_TRUE(has_text("0 von 3"));
    Close_Progress_Box();
}

// Bars beyond the five slots must not write past them.
TEST_F(Progress, OnlyFiveBarSlots) {
    Init_Progress_Descriptor(d, 7);
    for (int i = 1; i <= 7; i++)
        d[i].first = 10;
    Open_Progress_Box(d);
    // One below the first slot, the first index past the last slot, the last bar the descriptors
    // asked for, and one far outside.
    for (int bar : {-1, 5, 6, 1000}) {
        Set_Progress_Maximum(bar, 5);
        Step_Progress(bar);
        Set_Progress_Text(bar, "x");
        Set_Progress_Value(bar, 3);
        Clear_Progress_Bar(bar);
        Step_Progress_With_Text(bar, "x");
    }
    // Index 4 is the last valid slot and must still work after the ignored calls. The page then
    // holds five bars of eight boxes, 40 in all.
    Step_Progress(4);
    EXPECT_EQ(Boxes().size(), 5u * 8u);
    Close_Progress_Box();
}

TEST_F(Progress, SecondBoxOpensAtTheSamePlace) {
    Init_Progress_Descriptor(d, 1);
    Open_Progress_Box(d);
    Close_Progress_Box();
    Open_Progress_Box(d);
    Close_Progress_Box();
    auto defined = Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(defined.size(), 2u);
    EXPECT_EQ(defined[0], defined[1]);
    // Once disabled, opening does nothing: the box stays closed and the count of defined sheets
    // remains at the two from above.
    Disable_Progress_Box();
    Open_Progress_Box(d);
    EXPECT_EQ(Is_Progress_Box_Open(), 0);
    EXPECT_EQ(Count_Platform_Calls("Define_Prop_Sheet"), 2);
}

TEST_F(Progress, WaitBox) {
    test_files::Temp_Directory dir;
    setenv("YRD_MESSAGE_LOG", dir.File("log").c_str(), 1);
    // Without an open wait box an update must neither show a message nor draw text.
    Update_Wait_Box_Printf("Schritt %d", 1);
    EXPECT_EQ(Count_Platform_Calls("Show_Message"), 0);
    EXPECT_EQ(Count_Platform_Calls("pxBTxt"), 0);
    Show_Wait_Box_Printf("Schritt %d", 1);
    int x, y;
    EXPECT_EQ(Is_Busy_Animation_Running(&x, &y), 1);
    EXPECT_EQ(x, 512 - 48);
    EXPECT_EQ(y, 384 - 62);
    // An update draws its text into the box already shown, so Show_Message stays at one call.
    Update_Wait_Box_Printf("Schritt %d", 2);
    EXPECT_EQ(Count_Platform_Calls("Show_Message"), 1);
    EXPECT_TRUE(Called("pxBTxt(512, 437, 512, 437, \"Schritt 2\", 9, 210)"));
    Close_Wait_Box();
    EXPECT_EQ(Is_Busy_Animation_Running(nullptr, nullptr), 0);
    EXPECT_EQ(Count_Platform_Calls("Quit_Message"), 1);
    // The box does not wait: the log shows it once, and its end.
    std::string log = test_files::Read_File(dir.File("log"));
    EXPECT_NE(log.find("MESSAGE SHOWN Bitte warten\n| " + std::string(6 * 0, ' ')),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("| ................... Bitte etwas Geduld ...................\n"),
              std::string::npos);
    EXPECT_NE(log.find("MESSAGE SHOWN = quit\n"), std::string::npos);
}

} // namespace
