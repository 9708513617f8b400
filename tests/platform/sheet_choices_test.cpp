// Fill-sheet controls of the sheet stand-in: radio groups, number fields with the field
// editor, and texts, placed relative to the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace {

struct SheetChoices : ::testing::Test {
    int choice = 1;
    double first = 1.0, start = 2.5;
    int whole = 0, range = 0, first_field = 0;
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(100, 200, 426, 438, 1, 1, "Probe", 11, 1);
        Draw_Funny_Text_to_PS(21, 60, "anwenden auf", 4096, 2);
        whole = Add_Alternativ_Button_to_PS(110, 50, 1, &choice, 3, RADIO_BUTTON_LAYOUT);
        Add_Aligned_Connected_Text_to_Button_of_PS(whole, 128, 61, "gesamte Spalte", 4096, 0);
        range = Add_Alternativ_Button_to_PS(110, 67, 2, &choice, 3, RADIO_BUTTON_LAYOUT);
        first_field = Add_Float_to_PS(90, 91, &first, 5, "%5.0f", 0, 4);
        Add_Float_to_PS(197, 133, &start, 8, "%8.2f", 1, 0);
        Add_Single_Button_to_PS(19, 210, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(285, 210, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    }
    void TearDown() override { Undefine_Prop_Sheet(); }
    static void Queue(std::initializer_list<const char *> lines) {
        for (const char *line : lines)
            ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
    }
};

TEST_F(SheetChoices, RadioButtonsSetTheCallersIntAndEndTheEdit) {
    Queue({"click 215 272"}); // the second button, 200 + 67 down, 100 + 110 right
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(choice, 2);
    Queue({"click 290 256"}); // on the text of the first button
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(choice, 1);
}

TEST_F(SheetChoices, NumberFieldsEditAndEndOnlyWithAnIdentifier) {
    // An inactive field takes no click; the edit goes on to the OK key.
    Queue({"click 195 296", "key Enter"});
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(first, 1.0);
    Change_Activity_PS(first_field, 1);
    Queue({"click 195 296", "type 3", "key Enter"});
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_EQ(first, 3.0);
    // A field of identifier 0 is edited within the same run.
    Queue({"click 300 338", "type 10", "key Tab", "key Esc"});
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(start, 10.0);
    Change_Activity_PS(first_field, -1);
    Queue({"click 195 296", "key Esc"});
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(first, 3.0);
}

// The click that ends a field's edit also does what it clicks, as a click does anywhere: the
// sheet's buttons, a radio button, another field. Before, the edit took the click whole and
// only a second one did what it clicked (the sheet here went on to its end: break).
TEST_F(SheetChoices, TheClickThatEndsAnEditDoesWhatItClicks) {
    Change_Activity_PS(first_field, 1);
    struct Case {
        const char *click; // after typing 10 into the field of identifier 0
        int event;
        int choice;
        double first;
    } cases[] = {
        {"click 290 215", 1, 1, 1.0}, // OK, where it was put (not relative to the sheet)
        {"click 25 215", 2, 1, 1.0},  // break
        {"click 215 272", 3, 2, 1.0}, // the second radio button
        {"click 290 256", 3, 1, 1.0}, // the first one's text
        {"click 195 296", 4, 1, 7.0}, // the other field, which takes "7" and Enter
    };
    for (const Case &c : cases) {
        choice = 1;
        start = 2.5;
        first = 1.0;
        Queue({"click 300 338", "wait 0", "type 10", c.click, "wait 0", "type 7", "key Enter"});
        EXPECT_EQ(Edit_Prop_Sheet(), c.event) << c.click;
        EXPECT_EQ(start, 10.0) << c.click;
        EXPECT_EQ(choice, c.choice) << c.click;
        EXPECT_EQ(first, c.first) << c.click;
        // The button down, as after any press on a control; the field's edit took its release.
        Get_Mouse_Event();
        EXPECT_EQ(M_LEFT, c.event == 4 ? 0 : 1) << c.click;
        Reset_Platform_Script();
    }
    // A click on nothing ends the edit and the sheet runs on; a typed text the edit refused
    // leaves the value and the click still counts.
    Queue({"click 300 338", "wait 0", "type 11", "click 600 600", "key Esc"});
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(start, 11.0);
    Queue({"click 300 338", "wait 0", "type 1,5", "click 290 215"});
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(start, 11.0);
}

TEST_F(SheetChoices, CallsAreRecorded) {
    std::string calls;
    for (const std::string &call : Platform_Calls())
        calls += call + "\n";
    EXPECT_NE(calls.find("Draw_Funny_Text_to_PS(21, 60, \"anwenden auf\", 4096, 2)"),
              std::string::npos);
    EXPECT_NE(calls.find("Add_Alternativ_Button_to_PS(110, 67, 2, 3, RADIO_BUTTON_LAYOUT)"),
              std::string::npos);
    EXPECT_NE(calls.find("Add_Aligned_Connected_Text_to_Button_of_PS(3, 128, 61, \"gesamte "
                         "Spalte\", 4096, 0)"),
              std::string::npos);
    EXPECT_NE(calls.find("Add_Float_to_PS(90, 91, 5, \"%5.0f\", 0, 4)"), std::string::npos);
}

} // namespace

namespace {

TEST_F(SheetChoices, StepButtonsOfANumberField) {
    // The field of identifier 4 ends at x 90 + 5 * 8 + 4; its buttons follow, up above down.
    EXPECT_EQ(Add_SingleStep_to_Float(first_field, 0.0, 3.0, 1.0) > 0, true);
    EXPECT_EQ(Last_Platform_Call("Add_SingleStep_to_Float"), "Add_SingleStep_to_Float(4, 0, 3, 1)");
    // An inactive field does not step.
    Queue({"click 236 294", "key Esc"});
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(first, 1.0);
    Change_Activity_PS(first_field, 1);
    struct Step {
        int y;
        double after;
    } steps[] = {{294, 2.0}, {294, 3.0}, {294, 3.0}, {305, 2.0},
                 {305, 1.0}, {305, 0.0}, {305, 0.0}};
    for (const Step &step : steps) {
        Queue({("click 236 " + std::to_string(step.y)).c_str()});
        EXPECT_EQ(Edit_Prop_Sheet(), 4);
        EXPECT_EQ(first, step.after) << step.y;
    }
    // Not a number field, or no range: no buttons.
    EXPECT_EQ(Add_SingleStep_to_Float(whole, 0.0, 3.0, 1.0), -1);
    EXPECT_EQ(Add_SingleStep_to_Float(first_field, 3.0, 0.0, 1.0), -1);
    EXPECT_EQ(Add_SingleStep_to_Float(first_field, 0.0, 3.0, 0.0), -1);
}

TEST_F(SheetChoices, RuleOnTheSheet) {
    Clear_Platform_Calls();
    Draw_Funny_Line_to_PS(15, 265, 203, 265, 0);
    std::vector<std::string> calls = Platform_Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "Draw_Funny_Line_to_PS(15, 265, 203, 265, 0)");
    // Sheet coordinates: the sheet's corner (100, 200) added; dark over light.
    EXPECT_EQ(Count_Platform_Calls("pxLine"), 2);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pxLine(115, 465, 303, 465)"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pxLine(115, 466, 303, 466)"), calls.end());
}

} // namespace
