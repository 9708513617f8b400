// The message window: its size from the list, the hint check box ticked by the user, the
// check-box question, and the yes/no questions in the library's message box.
#include "widgets/message_window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/message.h"

namespace {

using widget_test::Calls_Of;

// Each test gets its own directory and message log. SetUp opens no list, so a test that needs one
// calls List, which leaves it open.
struct Message_Window : ::testing::Test {
    test_files::Temp_Directory dir;
    void SetUp() override {
        // The last argument, 1, replaces a path that an earlier test set to its own directory.
        setenv("YRD_MESSAGE_LOG", dir.File("log").c_str(), 1);
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
    int List(std::initializer_list<const char *> entries) {
        int number = Open_Message_List();
        Set_Message_List_Title(number, "Hinweis");
        // Each entry goes in as the argument of "%s", so a percent sign in it is not read as a
        // format.
        for (const char *entry : entries)
            Collect_Message("%s", entry);
        return number;
    }
    // Page area's top left corner of the window shown last.
    void Area_Origin(int *x, int *y) {
        // The position is read back from the recorded call. The function is void because the
        // ASSERT macros return from it on failure, and x and y are then not both set.
        auto areas = Calls_Of("Add_Escape_Area_to_PS");
        ASSERT_FALSE(areas.empty());
        ASSERT_EQ(sscanf(areas.back().c_str(), "Add_Escape_Area_to_PS(%d, %d", x, y), 2);
    }
};

TEST_F(Message_Window, HeightAndWidthFollowTheList) {
    int number = List({"eins", "zwei", "drei"});
    EXPECT_EQ(Show_Message_List(number, MESSAGE_MODE_WINDOW), 0); // "Weiter"
    EXPECT_EQ(Get_Message_Window_Height(), 98);
    EXPECT_EQ(Get_Message_Window_Width(), 29 + 3 + 40); // four letters: 29, plus 3
    EXPECT_EQ(Show_Hint(), 1);
    // The hint takes 20 pixels more than the plain window did for the same three entries: 98 + 20.
    EXPECT_EQ(Get_Message_Window_Height(), 118);
    Close_Message_List(number);
    std::string wide(100, 'W'); // 797 pixels
    number = List({wide.c_str()});
    Show_Message_List(number, MESSAGE_MODE_WINDOW);
    // By the sum above the width would be 797 + 3 + 40 = 840, but it stops at 800.
    EXPECT_EQ(Get_Message_Window_Width(), 800);
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_WINDOW);
}

TEST_F(Message_Window, HintTickedOffByTheUser) {
    std::string entry(40, 'a'); // 317 + 3 + 40: a page 360 wide
    List({entry.c_str()});
    // This first showing only records where the page area lies. The click below relies on the same
    // list giving a window in the same place.
    EXPECT_EQ(Show_Hint(), 1); // closed with "Weiter", box clear
    int x, y;
    Area_Origin(&x, &y);
    // The box: x = (360 - 245) / 2 -> 58, y = 20 + 16 + 25 = 61.
    char click[64];
    snprintf(click, sizeof click, "click %d %d", x + 58 + 5, y + 61 - 4);
    widget_test::Queue({click});
    EXPECT_EQ(Show_Hint(), 0);
}

TEST_F(Message_Window, CheckBoxQuestion) {
    std::string entry(40, 'a');
    List({entry.c_str()});
    // The result is 1 for a ticked box, the reverse of Show_Hint, which returns 0 for one.
    EXPECT_EQ(Ask_Message_Check_Box("Immer so verfahren"), 0);
    int x, y;
    Area_Origin(&x, &y);
    char click[64];
    snprintf(click, sizeof click, "click %d %d", x + 58 + 5, y + 61 - 4);
    widget_test::Queue({click});
    EXPECT_EQ(Ask_Message_Check_Box("Immer so verfahren"), 1);
}

TEST_F(Message_Window, NothingShownWithoutAnOpenListOrWithMessagesOff) {
    EXPECT_EQ(Show_Hint(), 1);
    EXPECT_EQ(Ask_Message_Check_Box("x"), 0);
    EXPECT_EQ(Ask_Yes_No(), 0);
    List({"Weiter rechnen?"});
    Disable_Messages();
    EXPECT_EQ(Show_Hint(), 1);
    EXPECT_EQ(Ask_Yes_No(), 0);
    Enable_Messages();
    // The counts cover both halves of the test, with no list open and with messages off.
    EXPECT_EQ(Count_Platform_Calls("Define_Prop_Sheet"), 0);
    EXPECT_EQ(Count_Platform_Calls("Init_Message"), 0);
}

TEST_F(Message_Window, YesNoQuestions) {
    const int number = List({"^bWeiter rechnen?"});
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    // Console mode answers 0 without opening a box.
    EXPECT_EQ(Ask_Yes_No(), 0);
    EXPECT_EQ(Count_Platform_Calls("Init_Message"), 0);
    Set_Message_Mode(MESSAGE_MODE_BOX);
    // The answer must be waiting before the question is asked.
    Push_Scripted_Answer(1);
    EXPECT_EQ(Ask_Yes_No(), 1);
    // The leading "^b" of the entry does not reach the box.
    EXPECT_TRUE(widget_test::Called("Fill_Message(\"Weiter rechnen?\")"));
    EXPECT_TRUE(widget_test::Called("Set_Message_Symbol(0, 1, 0, 0)"));
    // Under the list's title, or as a question where the list has none.
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"), "Set_Message_Title(\"Hinweis\")");
    EXPECT_EQ(Ask_Yes_No_0(), 0);
    Set_Message_List_Title(number, "");
    EXPECT_EQ(Ask_Yes_No_0(), 0);
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"), "Set_Message_Title(\"Frage\")");
}

} // namespace
