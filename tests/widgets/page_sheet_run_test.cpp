// A scripted run through the page layer as a user meets it: a hint ticked off, a progress box,
// then a two-page sheet with a unit field, a limited field, an int field and a tooltip, whose
// second page (the program hints) switches the hint on again. Golden log and page items.
#include <cstdlib>
#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "tests/widgets/page_fixture.h"
#include "widgets/hints_page.h"
#include "widgets/hover_buttons.h"
#include "widgets/message.h"
#include "widgets/message_window.h"
#include "widgets/page.h"
#include "widgets/page_units.h"
#include "widgets/progress.h"
#include "widgets/prop_sheet.h"

namespace {

struct Run_Values {
    double yield = 235000.0; // kN/m2
    double slenderness = 80.0;
    int bolts = 4;
    int on = 1;
    Program_Hint_Flags hints = {{1, 1, 1, 1}};
    std::string units_page, hints_page;
};
Run_Values *run = nullptr;

void Draw_Units(int area, int table) {
    (void)table;
    Add_Page_Text(10, 30, "Streckgrenze", &run->on);
    Add_Number_Field(120, 30, &run->yield, 0.001, 8, 2, &run->on);
    Attach_Tooltip("Streckgrenze des Stahls\nin MN/m²", 1, 0);
    Add_Page_Text(210, 30, "MN/m²", &run->on);
    Add_Page_Text(10, 60, "Schlankheit", &run->on);
    Add_Limited_Number_Field(120, 60, &run->slenderness, 1.0, 8, 2, 0.0, 75.0, "Schlankheit",
                             &run->on);
    Add_Page_Text(10, 90, "Schrauben", &run->on);
    Add_Int_Field(120, 90, &run->bolts, 4, &run->on);
    const void *bound[] = {&run->yield, &run->slenderness};
    const char *names[] = {"yield", "slenderness"};
    run->units_page = page_test::Dump_Items(area, bound, names, 2);
}

void Draw_Hints(int area, int table) {
    (void)table;
    Draw_Program_Hints_Page(area, &run->hints, 400);
    run->hints_page = page_test::Dump_Items(area);
}

TEST(Page_Sheet_Run, ScriptedRun) {
    test_files::Temp_Directory dir;
    std::string log = dir.File("messages.log");
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Run_Values values;
    run = &values;

    // The hint, ticked off by the user: a page 360 wide at (332, 344).
    int number = Open_Message_List();
    Set_Message_List_Title(number, "Programmhinweis");
    Collect_Message("%s", std::string(40, '-').c_str());
    widget_test::Queue({"click 395 400"});
    values.hints.shown[0] = Show_Hint();
    Close_Message_List(number);
    Set_Message_Mode(MESSAGE_MODE_BOX);

    Progress_Descriptor progress[2];
    Init_Progress_Descriptor(progress, 1);
    snprintf(progress[0].text, sizeof progress[0].text, "Nachweise");
    progress[1].first = 3;
    Open_Progress_Box(progress);
    for (int i = 0; i < 3; i++)
        Step_Progress_With_Text(0, "Schraube");
    Close_Progress_Box();

    // The sheet at (294, 221); page area from (312, 302).
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    snprintf(d.title, sizeof d.title, "Anschluss");
    d.page_width = 400;
    d.page_height = 200;
    Prop_Sheet_Page pages[2];
    Init_Prop_Sheet_Pages(2, pages);
    snprintf(pages[0].caption, sizeof pages[0].caption, "Werte");
    snprintf(pages[1].caption, sizeof pages[1].caption, "Hinweise");
    pages[0].draw = Draw_Units;
    pages[1].draw = Draw_Hints;
    widget_test::Queue({"move 455 326", "click 455 326", "wait 0", "type 355", "key Enter", "1001",
                        "click 456 442", "key Enter"});
    EXPECT_EQ(Run_Multi_Page_Sheet(&d, 2, pages), 1);
    EXPECT_DOUBLE_EQ(values.yield, 355000.0);
    EXPECT_DOUBLE_EQ(values.slenderness, 75.0);
    EXPECT_EQ(values.hints.shown[0], 1);
    test_files::Expect_Golden("page_run_log.txt", test_files::Read_File(log));
    test_files::Expect_Golden("page_run_items.txt", values.units_page + "--\n" + values.hints_page);
    run = nullptr;
}

} // namespace
