// Number fields in engineering units on sheets: registration per sheet level, write-back when
// a level is confirmed or ends, limits and their hints; the sheet runners' layout, buttons,
// results, page changes and the end of their registry entries.
#include "widgets/prop_sheet.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "tests/widgets/page_fixture.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/message.h"
#include "widgets/page.h"
#include "widgets/page_units.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

using widget_test::Called;
using widget_test::Calls_Of;

struct Sheets : ::testing::Test {
    test_files::Temp_Directory dir;
    std::string log;
    void SetUp() override {
        log = dir.File("messages.log");
        setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
    std::string Log() { return test_files::Read_File(log); }
    // A page area on a sheet of its own, begun as the current page.
    int Page_Area() {
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        int area = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
        Begin_Page(area);
        return area;
    }
};

// What a page callback sees and binds to; one per test through the fixture.
struct Page_Values {
    double strength = 30000.0; // kN/m2, shown in MN/m2
    double limited = 0.0;
    double density = 7850.0;
    int bolts = 4;
    int state = 1;
    int leave_answers = 0; // how many leave checks still refuse
    int draws = 0;
    double shown_strength = 0.0;
    double shown_limited = 0.0;
    int change_answer = 0;
};
Page_Values *values = nullptr;

void Draw_Units_Page(int area, int table) {
    (void)area;
    (void)table;
    values->draws++;
    int x = 10;
    x += Add_Page_Text(x, 30, "fy", &values->state);
    x += Add_Number_Field(x, 30, &values->strength, 0.001, 8, 2, &values->state);
    values->shown_strength = values->strength;
    Add_Limited_Number_Field(10, 60, &values->limited, 1.0, 8, 2, 0.0, 75.0, "Schlankheit",
                             &values->state);
    values->shown_limited = values->limited;
    Add_Int_Field(10, 90, &values->bolts, 4, &values->state);
}

int Leave_Check(int table) {
    (void)table;
    if (values->leave_answers > 0) {
        values->leave_answers--;
        return 1;
    }
    return 0;
}

int Refuse_Change(int shown, int next) {
    (void)shown;
    (void)next;
    return values->change_answer;
}

struct Unit_Sheets : Sheets {
    Page_Values v;
    Prop_Sheet_Descriptor d;
    Prop_Sheet_Page pages[3];
    void SetUp() override {
        Sheets::SetUp();
        values = &v;
        Init_Prop_Sheet_Descriptor(&d);
        strcpy(d.title, "Werte");
        Init_Prop_Sheet_Pages(3, pages);
        pages[0].draw = Draw_Units_Page;
        pages[0].leave_check = Leave_Check;
    }
    void TearDown() override { values = nullptr; }
    // Proxy of the bolts' int field on the page drawn last.
    double *Bolt_Proxy() {
        for (View_Item *i = _View_Area_Slot(Get_Page_Area())->first; i; i = i->next)
            if (i->kind == KIND_NUMBER && i->y == 90)
                return i->number;
        return nullptr;
    }
};

TEST_F(Sheets, DefaultOnePageSheetLayout) {
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    strcpy(d.title, "Blech");
    strcpy(d.help_topic, "blech");
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    page.draw = [](int, int) {};
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 1);
    EXPECT_TRUE(Called("Define_Prop_Sheet(404, 271, 619, 496, 1, 0, \"Blech\", 145, 1)"));
    EXPECT_TRUE(Called("Add_Single_Button_to_PS(409, 467, 0, 100, 0, SYMBOLIC_BREAK_RASTER, 0)"));
    EXPECT_TRUE(Called("Add_Help_to_PS(488, 467, \"blech\")"));
    EXPECT_TRUE(Called("Add_Single_Button_to_PS(588, 467, 0, 200, 0, SYMBOLIC_OK_RASTER, 0)"));
    EXPECT_TRUE(Called("Add_Escape_Area_to_PS(412, 312, 611, 461, 0, 2000)"));
    EXPECT_EQ(Get_Sheet_Level(), 0);
    EXPECT_EQ(Get_Hover_Area_Count(), 0);
    EXPECT_EQ(d.last_page, 0);
}

// A sheet opened while a page is built (a link's sheet) hands the outer page its state back:
// what the outer page adds after it still lands on its own area.
TEST_F(Sheets, SheetOpenedDuringPageBuildLeavesOuterPageState) {
    int area = Page_Area();
    Set_Page_Font(4098);
    Set_Page_Text_Colour(0x0000FF);
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    page.draw = [](int, int) { Set_Page_Font(4096); };
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 1);
    EXPECT_EQ(Get_Page_Area(), area);
    EXPECT_EQ(Get_Page_Font(), 4098);
    EXPECT_EQ(Get_Page_Text_Colour(), 0x0000FF);
    Push_Scripted_Event(100);
    Prop_Sheet_Page tabs[1];
    Init_Prop_Sheet_Pages(1, tabs);
    tabs[0].draw = [](int, int) {};
    Run_Tabbed_Sheet(200, 300, "Tabs", 1, tabs, nullptr, "");
    EXPECT_EQ(Get_Page_Area(), area);
    EXPECT_EQ(Get_Page_Font(), 4098);
}

TEST_F(Sheets, TooWidePageIsCutToTheScreen) {
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    d.page_width = 5000;
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    d.preset_event = 100;
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 0);
    auto defined = Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(defined.size(), 1u);
    // 1024 - 8 - 8 - 15 = 993 wide inside the insets: 1009 in all, from 512 - 504.
    EXPECT_EQ(defined[0], "Define_Prop_Sheet(8, 271, 1016, 496, 1, 0, \"\", 145, 1)");
}

struct Kind_Case {
    int kind, event, result, picture_buttons;
    const char *button; // a call that must have been made ("" none)
};

TEST_F(Sheets, KindsAndTheirButtons) {
    const Kind_Case cases[] = {
        {1, 100, 0, 0, "Add_Text_Button_to_PS(461, 467, \"Weiter      \", 100)"},
        {3, 200, 1, 0, "Add_Text_Button_to_PS(461, 467, \"Weiter      \", 200)"},
        {6, 200, 1, 1, "Add_Single_Button_to_PS(588, 467, 0, 200, 0, SYMBOLIC_OK_RASTER, 0)"},
        {7, 100, 0, 1, "Add_Single_Button_to_PS(409, 467, 0, 100, 0, SYMBOLIC_BREAK_RASTER, 0)"},
        {8, 200, 1, 0, "Add_Text_Button_to_PS(461, 730, \"Weiter      \", 200)"},
    };
    for (const Kind_Case &c : cases) {
        Clear_Platform_Calls();
        Prop_Sheet_Descriptor d;
        Init_Prop_Sheet_Descriptor(&d);
        d.kind = c.kind;
        Prop_Sheet_Page page;
        Init_Prop_Sheet_Pages(1, &page);
        Push_Scripted_Event(c.event);
        EXPECT_EQ(Run_Property_Sheet(&d, &page), c.result) << c.kind;
        EXPECT_TRUE(Called(c.button)) << c.kind;
        // Kind 7 offers no OK: only the break button.
        EXPECT_EQ(Count_Platform_Calls("Add_Single_Button_to_PS"), c.picture_buttons) << c.kind;
    }
}

TEST_F(Sheets, KindSevenEndsOnAPresetConfirm) {
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    d.kind = 7;
    d.preset_event = 200;
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 1);
    EXPECT_EQ(d.preset_event, -1);
}

// A dialog without break button is not closed like the main window when the script is used
// up: it gets its only button's event.
TEST_F(Sheets, UsedUpScriptPressesTheOnlyButton) {
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    d.kind = 3;
    strcpy(d.title, "Assistent");
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 1);
    EXPECT_NE(Log().find("SHEET Assistent = 200 (no more events)"), std::string::npos);
    d.kind = 2; // no button at all
    d.preset_event = -1;
    int calls = 0;
    d.on_event = [](int event) { return event == 99 ? (Request_Sheet_Cancel(), 1) : 0; };
    (void)calls;
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 0);
    EXPECT_NE(Log().find("SHEET Assistent = 99 (no more events)"), std::string::npos);
}

TEST_F(Unit_Sheets, UnitFieldShowsDisplayedUnitsAndWritesBack) {
    Push_Scripted_Event(2000); // a click into the page: nothing edited, page drawn again
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 1);
    EXPECT_EQ(v.draws, 2);
    EXPECT_DOUBLE_EQ(v.shown_strength, 30.0); // the rebuild does not multiply again
    EXPECT_DOUBLE_EQ(v.strength, 30000.0);
    EXPECT_EQ(Get_Unit_Factor_Count(), 0);
    EXPECT_EQ(Get_Int_Proxy_Count(), 0);
}

// A one-page sheet has no page 1 to 999: such events are ignored, not looked up.
TEST_F(Unit_Sheets, OnePageIgnoresEventsOfOtherPages) {
    for (int event : {2001, 2999, 1000, 1001})
        Push_Scripted_Event(event);
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 1);
    EXPECT_EQ(v.draws, 5);
    EXPECT_DOUBLE_EQ(v.strength, 30000.0);
}

TEST_F(Unit_Sheets, CancelledSheetAlsoLeavesStoredUnits) {
    Push_Scripted_Event(100);
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 0);
    EXPECT_DOUBLE_EQ(v.strength, 30000.0);
}

void Edit_Values(int page) {
    (void)page;
    if (values->draws == 1) {
        values->strength = 35.5; // the user typed 35.5 MN/m2
    }
}

TEST_F(Unit_Sheets, EditedValueIsDividedBack) {
    d.before_edit = Edit_Values;
    Push_Scripted_Event(2000);
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 1);
    EXPECT_DOUBLE_EQ(v.strength, 35500.0);
}

TEST_F(Unit_Sheets, FieldTextIsEightTwo) {
    d.preset_event = 200;
    Clear_Platform_Calls();
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 1);
    bool seen = false;
    for (const std::string &call : Platform_Calls())
        if (call.find("\"   30.00\"") != std::string::npos)
            seen = true;
    EXPECT_TRUE(seen);
}

TEST_F(Unit_Sheets, LeaveCheckKeepsTheSheetAndRebuildRegistersAnew) {
    v.leave_answers = 1;
    Push_Scripted_Event(200);
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 1);
    EXPECT_EQ(v.draws, 2);
    EXPECT_DOUBLE_EQ(v.shown_strength, 30.0); // divided back, then registered again
    EXPECT_DOUBLE_EQ(v.strength, 30000.0);
}

struct Limit_Case {
    double value;
    const char *name;
    double stored;
    const char *hint; // "" none
};

TEST_F(Unit_Sheets, LimitedFieldClampsAndNamesTheLimit) {
    const Limit_Case cases[] = {
        {75.004, "Schlankheit", 75.0, ""},
        {75.006, "Schlankheit", 75.0,
         "HINWEIS: Schlankheit darf den Wert 75.00 nicht überschreiten."},
        {-0.006, "Schlankheit", 0.0,
         "HINWEIS: Schlankheit darf den Wert 0.00 nicht unterschreiten."},
        {80.0, nullptr, 75.0, ""},
        {50.0, "Schlankheit", 50.0, ""},
        // A name holding a percent sign is text, never a format.
        {80.0, "100%s", 75.0, "HINWEIS: 100%s darf den Wert 75.00 nicht überschreiten."},
    };
    Page_Area();
    int state = 1;
    for (const Limit_Case &c : cases) {
        test_files::Write_File(log, "");
        double value = c.value;
        EXPECT_EQ(Add_Limited_Number_Field(10, 20, &value, 1.0, 8, 2, 0.0, 75.0, c.name, &state),
                  79);
        EXPECT_DOUBLE_EQ(value, c.stored) << c.value;
        if (*c.hint)
            EXPECT_NE(Log().find(c.hint), std::string::npos) << Log();
        else
            EXPECT_EQ(Log().find("HINWEIS"), std::string::npos) << Log();
    }
}

struct Proxy_Case {
    double proxy;
    int stored;
};

TEST_F(Unit_Sheets, IntProxiesRoundHalfAwayFromZero) {
    const Proxy_Case cases[] = {{3.6, 4}, {-3.5, -4}, {3.5, 4}, {-3.4, -3}, {2.0, 2}};
    for (const Proxy_Case &c : cases) {
        _Set_Page_Sheet_Level(1);
        int area = Page_Area();
        int value = 0, state = 1;
        EXPECT_EQ(Add_Int_Field(10, 90, &value, 4, &state), 47);
        double *proxy = Bolt_Proxy();
        ASSERT_NE(proxy, nullptr);
        *proxy = c.proxy;
        EXPECT_EQ(Get_Registered_Int(&value), 0);
        Commit_Unit_Level(1, 1);
        EXPECT_EQ(value, c.stored) << c.proxy;
        EXPECT_EQ(Get_Registered_Int(&value), -99999999);
        Release_View_Area(area);
    }
}

TEST_F(Unit_Sheets, LimitedIntClampsItsProxy) {
    _Set_Page_Sheet_Level(1);
    int area = Page_Area();
    int value = 12, state = 1;
    Add_Limited_Int_Field(10, 90, &value, 4, 1, 10, &state);
    EXPECT_EQ(*Bolt_Proxy(), 10.0);
    EXPECT_EQ(value, 12); // a new entry: the int follows at the next build or level end
    Set_Registered_Int(&value, 0);
    Clear_View_Area(area);
    Add_Limited_Int_Field(10, 90, &value, 4, 1, 10, &state);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(*Bolt_Proxy(), 1.0);
    Commit_Unit_Level(1, 1);
    EXPECT_EQ(value, 1);
}

// A full registry must neither write past its table nor multiply a value that nothing
// divides back: the field then shows the stored value read-only.
TEST_F(Unit_Sheets, FullRegistriesConvertNothing) {
    _Set_Page_Sheet_Level(1);
    int area = Page_Area();
    static double doubles[PAGE_REGISTRY_CAPACITY + 1];
    static int ints[PAGE_REGISTRY_CAPACITY + 1];
    int state = 1;
    for (int i = 0; i <= PAGE_REGISTRY_CAPACITY; i++) {
        doubles[i] = 1000.0;
        ints[i] = 7;
        Add_Number_Field(10, 20, &doubles[i], 0.001, 8, 2, &state);
        Add_Int_Field(10, 40, &ints[i], 4, &state);
    }
    EXPECT_EQ(Get_Unit_Factor_Count(), PAGE_REGISTRY_CAPACITY);
    EXPECT_EQ(Get_Int_Proxy_Count(), PAGE_REGISTRY_CAPACITY);
    EXPECT_DOUBLE_EQ(doubles[PAGE_REGISTRY_CAPACITY], 1000.0);
    EXPECT_EQ(Get_Last_Page_Item()->state, -1);
    View_Item *last = _View_Area_Slot(area)->last;
    EXPECT_EQ(last->kind, (unsigned)KIND_TEXT); // the int shown as text, not editable
    EXPECT_STREQ(last->text, "   7");
    Commit_Unit_Level(1, 1);
    EXPECT_DOUBLE_EQ(doubles[0], 1000.0);
    EXPECT_DOUBLE_EQ(doubles[PAGE_REGISTRY_CAPACITY], 1000.0);
    EXPECT_EQ(Get_Unit_Factor_Count(), 0);
}

int nested_result = -1;
void Open_Nested(int area, int table) {
    (void)area;
    (void)table;
    Prop_Sheet_Descriptor inner;
    Init_Prop_Sheet_Descriptor(&inner);
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    inner.preset_event = 200;
    page.draw = Open_Nested;
    nested_result = Run_Property_Sheet(&inner, &page);
}

// Sixteen levels are the stack's depth; a seventeenth sheet is not opened.
TEST_F(Sheets, SeventeenthLevelIsRefused) {
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    page.draw = Open_Nested;
    d.preset_event = 200;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 1);
    std::string out =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(nested_result, 1);
    EXPECT_NE(out.find("Zu viele geschachtelte Dialoge"), std::string::npos) << out;
    EXPECT_EQ(Get_Sheet_Level(), 0);
}

// Multi-page sheets.

void Draw_Second(int area, int table) {
    (void)area;
    (void)table;
    Add_Page_Text(10, 20, "zweite", nullptr);
}

TEST_F(Unit_Sheets, TabsChangePagesAndRefusalsKeepTheTab) {
    pages[1].draw = Draw_Second;
    strcpy(pages[0].caption, "Werte");
    strcpy(pages[1].caption, "Zweite");
    pages[2].state = -2;
    d.page_change = Refuse_Change;
    v.change_answer = 1;
    Push_Scripted_Event(1001); // refused
    Push_Scripted_Event(1002); // a hidden page: ignored
    Push_Scripted_Event(1007); // no such page: ignored
    Push_Scripted_Event(2005); // no such page: ignored
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Multi_Page_Sheet(&d, 3, pages), 1);
    EXPECT_EQ(d.last_page, 0);
    EXPECT_EQ(Count_Platform_Calls("Add_Register_to_PS"), 1);
    v.change_answer = 0;
    Push_Scripted_Event(1001);
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Multi_Page_Sheet(&d, 3, pages), 1);
    EXPECT_EQ(d.last_page, 1);
    // The remembered page is hidden now: the sheet opens on the first enabled page.
    pages[1].state = -2;
    d.preset_event = 100;
    EXPECT_EQ(Run_Multi_Page_Sheet(&d, 3, pages), 0);
    EXPECT_EQ(d.last_page, 0);
    EXPECT_EQ(Run_Multi_Page_Sheet(&d, 0, pages), 0);
}

TEST_F(Unit_Sheets, MultiPageLayout) {
    pages[1].draw = Draw_Second;
    d.preset_event = 200;
    EXPECT_EQ(Run_Multi_Page_Sheet(&d, 2, pages), 1);
    // 8 + 200 + 20 + 8 = 236 wide; 33 + 8 + 40 + 150 + 10 + 8 + 27 = 276 high.
    EXPECT_TRUE(Called("Define_Prop_Sheet(394, 246, 629, 521, 1, 0, \"Werte\", 150, 1)"));
    EXPECT_TRUE(Called("Add_Escape_Area_to_PS(412, 327, 611, 476, 0, 2000)"));
    // Tabs share the register's 219 pixels; the last one reaches its right end.
    auto members = Calls_Of("Add_Member_to_Register");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_NE(members[0].find(", 402, 510, 0, 1000)"), std::string::npos) << members[0];
    EXPECT_NE(members[1].find(", 511, 621, 0, 1001)"), std::string::npos) << members[1];
    EXPECT_TRUE(Called("Add_Register_to_PS(402, 287, 621, 317, 30)"));
}

// An ended sheet's int proxies must be gone: a later sheet would bind to ints that no longer
// exist and write into them.
TEST_F(Unit_Sheets, NoEntryOutlivesItsLevel) {
    Push_Scripted_Event(100);
    EXPECT_EQ(Run_Multi_Page_Sheet(&d, 1, pages), 0);
    EXPECT_EQ(Get_Int_Proxy_Count(), 0);
    EXPECT_EQ(Get_Unit_Factor_Count(), 0);
    d.on_event = [](int) {
        Commit_Sheet_Values();
        return 0;
    };
    Push_Scripted_Event(77);
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 1);
    EXPECT_EQ(Get_Int_Proxy_Count(), 0);
    EXPECT_DOUBLE_EQ(v.strength, 30000.0);
}

TEST_F(Unit_Sheets, CommitSheetValuesKeepsTheIntsRegistered) {
    d.on_event = [](int) {
        EXPECT_EQ(Commit_Sheet_Values(), 0);
        EXPECT_DOUBLE_EQ(values->strength, 30000.0);
        EXPECT_EQ(Get_Int_Proxy_Count(), 1);
        return 1;
    };
    Push_Scripted_Event(77);
    Push_Scripted_Event(200);
    EXPECT_EQ(Run_Property_Sheet(&d, pages), 1);
    EXPECT_EQ(Commit_Sheet_Values(), 0); // no sheet open
}

// The compact tabbed sheet.

TEST_F(Unit_Sheets, TabbedOnePageLayoutAndCancelLeavesStoredUnits) {
    Push_Scripted_Event(1);
    EXPECT_EQ(Run_Tabbed_Sheet(150, 200, "Kompakt", 1, pages, nullptr, "hilfe"), 0);
    EXPECT_TRUE(Called("Define_Prop_Sheet(395, 270, 628, 498, 1, 0, \"Kompakt\", 140, 1)"));
    // Title band 35, bottom band 30, margin 7, inset 14; no register.
    EXPECT_TRUE(Called("Add_Escape_Area_to_PS(409, 312, 614, 461, 0, 2000)"));
    EXPECT_TRUE(Called("Add_Single_Button_to_PS(399, 469, 0, 1, 0, SYMBOLIC_BREAK_RASTER, 0)"));
    EXPECT_EQ(Count_Platform_Calls("Add_Register_to_PS"), 0);
    EXPECT_DOUBLE_EQ(v.shown_strength, 30.0);
    EXPECT_DOUBLE_EQ(v.strength, 30000.0);
    EXPECT_EQ(Get_Int_Proxy_Count(), 0);
    EXPECT_EQ(Get_Sheet_Level(), 0);
    EXPECT_EQ(Get_Hover_Area_Count(), 0);
    Push_Scripted_Event(2);
    EXPECT_EQ(Run_Tabbed_Sheet(150, 200, "Kompakt", 1, pages, nullptr, "hilfe"), 1);
}

// The user drags the sheet 40 pixels right and 20 up while it is open: the platform writes the
// distance into the displacement the sheet bound to its page.
void Drag_The_Sheet(int area, int table) {
    (void)area;
    (void)table;
    const Page_State *page = Get_Page_State_Record();
    ASSERT_NE(page->displacement_x, nullptr);
    *page->displacement_x = 40;
    *page->displacement_y = -20;
}

// The next compact sheet opens where a cancelled one was left; a confirmed sheet leaves the
// place of the next one as it was. The one-page sheet of 150 x 200 starts at (395, 270).
TEST_F(Unit_Sheets, TabbedSheetOpensWhereTheCancelledOneWasLeft) {
    const struct {
        int event; // 2 confirms the dragged sheet, 1 cancels it
        const char *dragged, *next;
    } steps[] = {
        {2, "Define_Prop_Sheet(395, 270, 628, 498, 1, 0, \"Kompakt\", 140, 1)",
         "Define_Prop_Sheet(395, 270, 628, 498, 1, 0, \"Kompakt\", 140, 1)"},
        {1, "Define_Prop_Sheet(395, 270, 628, 498, 1, 0, \"Kompakt\", 140, 1)",
         "Define_Prop_Sheet(435, 250, 668, 478, 1, 0, \"Kompakt\", 140, 1)"},
    };
    for (const auto &c : steps) {
        Clear_Platform_Calls();
        pages[0].draw = Drag_The_Sheet;
        Push_Scripted_Event(c.event);
        EXPECT_EQ(Run_Tabbed_Sheet(150, 200, "Kompakt", 1, pages, nullptr, ""), c.event - 1);
        EXPECT_TRUE(Called(c.dragged)) << c.event;
        Clear_Platform_Calls();
        pages[0].draw = [](int, int) {}; // not dragged: the centre stays for the next step
        Push_Scripted_Event(1);
        EXPECT_EQ(Run_Tabbed_Sheet(150, 200, "Kompakt", 1, pages, nullptr, ""), 0);
        EXPECT_TRUE(Called(c.next)) << c.event;
    }
}

int second_draws = 0;
void Disable_Myself(int area, int table) {
    (void)area;
    (void)table;
    second_draws++;
    Set_Page_State(1, 0);
}

TEST_F(Unit_Sheets, TabbedDisabledPageGivesWayToThePreviousOne) {
    second_draws = 0;
    pages[1].draw = Disable_Myself;
    Push_Scripted_Event(1001);
    Push_Scripted_Event(1001); // disabled now: ignored
    Push_Scripted_Event(2);
    EXPECT_EQ(Run_Tabbed_Sheet(150, 200, "Register", 2, pages, nullptr, ""), 1);
    EXPECT_EQ(second_draws, 1);
    EXPECT_EQ(v.draws, 3); // first, after giving way, after the ignored tab
    EXPECT_EQ(Count_Platform_Calls("Add_Register_to_PS"), 1);
    EXPECT_TRUE(Called("Change_Activity_PS(1001, -1)")); // its tab switched off
}

} // namespace
