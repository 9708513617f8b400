// Parameter sheets of the national-annex blocks as item dumps (editable and not), the
// EN 1992 sheet's rows that depend on the variant and the switches, the display options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "material/ec3_parameter_sheet.h"
#include "material/nad_application.h"
#include "material/nad_block_pages.h"
#include "material/nad_en1990.h"
#include "material/nad_en1990_print.h"
#include "material/nad_en1992.h"
#include "material/nad_en1992_sheet.h"
#include "material/nad_en1993.h"
#include "material/nad_en1995.h"
#include "material/nad_en1996.h"
#include "material/nad_en1999.h"
#include "material/nad_record.h"
#include "material/nad_tables.h"
#include "nad_test_env.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "view_dump.h"

namespace {

// Fixture for the sheet tests. SetUp leaves one open prop sheet with one scrollable view area in
// it; a test lets an Edit_ function fill that area and then walks the area's linked item list,
// comparing kinds, texts and the addresses of bound values. Tests that change the state of a block
// build the page again before they look, because the items reflect the block as it was at build
// time.
class NadSheets : public Nad_Environment {
  protected:
    // Index of the view area under test, -1 until SetUp has created it. The page builders and
    // _View_Area_Slot take it.
    int slot = -1;
    void SetUp() override {
        Nad_Environment::SetUp();
        Install_Shipped_Sets();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        // The sheet has to exist before the view area is created on it; TearDown goes the opposite
        // way, area first, then sheet, then the base environment.
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 1);
    }
    void TearDown() override {
        Release_View_Area(slot);
        Undefine_Prop_Sheet();
        // The environment variable and the application table outlive a single test.
        // En1990OnlyBuildingsWhenBridgesAreNotUsed sets both, and without this clearing a later
        // test in the same process would still run as application 70.
        unsetenv("YRD_APPLICATION_NUMBER");
        Reset_Application_Table();
        Nad_Environment::TearDown();
    }
    // The sheet built editable and not, one after the other, as one text.
    template <typename Build> std::string Both(Build build) {
        // Both builds use the same area and the second replaces the items of the first, so the
        // editable dump must be taken before build(0) runs.
        build(1);
        std::string text = "== editable\n" + Dump_View_Area(slot);
        build(0);
        return text + "== not editable\n" + Dump_View_Area(slot);
    }
    // Compares the whole text, not a part of it, and looks at text items alone: the caption of a
    // check box is not found here. Items without a text are skipped before the comparison.
    bool Has_Text(const std::string &text) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->kind == KIND_TEXT && item->text && text == item->text)
                return true;
        return false;
    }
    int Count(unsigned kind) {
        int n = 0;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            n += item->kind == kind;
        return n;
    }
};

TEST_F(NadSheets, BlockPagesOfTheShippedSet) {
    // Each block has its own type and getter, so a lambda without captures adapts every page to
    // one plain function pointer. The getters run when the page is built, after SetUp has
    // installed the sets.
    struct Page {
        const char *golden;
        void (*build)(int slot, int editable);
    } pages[] = {
        {"sheet_en1993.txt",
         [](int s, int e) { Edit_EC3_Parameter_Page(s, Get_EC3_Parameters(), e); }},
        {"sheet_en1992.txt", [](int s, int e) { Edit_EC2_Parameters(s, Get_EC2_Parameters(), e); }},
        {"sheet_en1990.txt", [](int s, int e) { Edit_EC0_Parameters(s, Get_EC0_Parameters(), e); }},
        {"sheet_en1995.txt", [](int s, int e) { Edit_EC5_Parameters(s, Get_EC5_Parameters(), e); }},
        {"sheet_en1996.txt", [](int s, int e) { Edit_EC6_Parameters(s, Get_EC6_Parameters(), e); }},
        {"sheet_en1999.txt", [](int s, int e) { Edit_EC9_Parameters(s, Get_EC9_Parameters(), e); }},
    };
    for (const Page &page : pages)
        test_files::Expect_Golden(page.golden,
                                  Both([&](int editable) { page.build(slot, editable); }));
}

TEST_F(NadSheets, En1992HintsOnlyWhenNotEditable) {
    EC2_Parameters *block = Get_EC2_Parameters();
    const char *hints[] = {"für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)",
                           "(vgl. Tabelle 7.4N)"};
    // The same block is built twice and just the last argument differs, so hints that appear in
    // the second build can come from nothing else.
    Edit_EC2_Parameters(slot, block, 1);
    for (const char *hint : hints)
        EXPECT_FALSE(Has_Text(hint)) << hint;
    Edit_EC2_Parameters(slot, block, 0);
    for (const char *hint : hints)
        EXPECT_TRUE(Has_Text(hint)) << hint;
}

TEST_F(NadSheets, En1992UnderTheAnnexVariant) {
    // A local block keeps the changes below away from the block that Get_EC2_Parameters returns to
    // other tests.
    EC2_Parameters block;
    Init_EC2_Parameters(&block);
    // Both coefficients start away from 1.0, so that the reset checked at the end is visible.
    block.k_hsc_column = 0.85;
    block.k_m_hsc = 0.9;
    block.lambda_lim_mode = 2;
    Edit_EC2_Parameters(slot, &block, 1);
    EXPECT_FALSE(Has_Text("s. NA-DE"));
    // The first build leaves 0.85 alone, which ties the later change to 1.0 to the variant and not
    // to building as such.
    EXPECT_DOUBLE_EQ(block.k_hsc_column, 0.85);
    // The total depends on the other rows of the sheet, so the test keeps it as a base and
    // compares the difference.
    int radios = Count(KIND_RADIO);
    block.variant = 1;
    Edit_EC2_Parameters(slot, &block, 1);
    // The slenderness row: "s. NA-DE" without its two radio buttons; the fire coefficients 1.0.
    EXPECT_TRUE(Has_Text("s. NA-DE"));
    EXPECT_EQ(Count(KIND_RADIO), radios - 2);
    // Building the page writes to the block: with variant 1 the values 0.85 and 0.9 set above come
    // back as 1.0.
    EXPECT_DOUBLE_EQ(block.k_hsc_column, 1.0);
    EXPECT_DOUBLE_EQ(block.k_m_hsc, 1.0);
}

TEST_F(NadSheets, En1992TorsionRowFollowsTheShearSwitch) {
    EC2_Parameters block;
    Init_EC2_Parameters(&block);
    block.nu_mode = 1;
    Edit_EC2_Parameters(slot, &block, 1);
    // Both rows bound to nu_mode; only the shear row's buttons react.
    int reacting = 0, shown_only = 0;
    // A radio item carries the address of the variable it sets, so comparing addresses finds the
    // buttons of both rows. Its enabled member is a pointer too and must be dereferenced; the
    // conditional then picks which counter goes up.
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
        if (item->kind == KIND_RADIO && item->value == &block.nu_mode)
            (*item->enabled ? reacting : shown_only)++;
    // Four buttons share nu_mode: two for shear that react and two for torsion that merely show
    // the same choice.
    EXPECT_EQ(reacting, 2);
    EXPECT_EQ(shown_only, 2);
    block.nu_mode = 2;
    // The number fields appear in a new build, not through the assignment to nu_mode alone.
    Edit_EC2_Parameters(slot, &block, 1);
    int functions = 0;
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
        if (item->kind == KIND_NUMBER &&
            (item->number == &block.nu_shear || item->number == &block.nu_torsion))
            functions++;
    EXPECT_EQ(functions, 2);
}

TEST_F(NadSheets, En1992CollapsedPanelLeavesTheTitleBars) {
    EC2_Parameters *block = Get_EC2_Parameters();
    Edit_EC2_Parameters(slot, block, 1);
    // The first panel's title check box is bound to its open flag.
    View_Item *first = nullptr;
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
        if (item->kind == KIND_CHECK) {
            first = item;
            break;
        }
    ASSERT_NE(first, nullptr);
    // The pointer to the flag is copied out before the rebuild, because the rebuild replaces the
    // items and first must not be used after it. The flag itself lives on, so the test sets it
    // back to 1 at the end.
    int *open = first->value;
    *open = 0;
    Edit_EC2_Parameters(slot, block, 1);
    // The EN 1992-1-1 bar (its box from 7 to 26), then at once the EN 1992-1-2 bar.
    std::vector<View_Item *> items;
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
        items.push_back(item);
    // Stops the test here if the list is too short, since the checks below index items 0 to 3.
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0]->kind, (unsigned)KIND_BOX);
    EXPECT_EQ(items[1]->kind, (unsigned)KIND_CHECK);
    EXPECT_STREQ(items[1]->text, "EN 1992-1-1 (Eurocode 2, Hochbau)");
    EXPECT_EQ(items[2]->kind, (unsigned)KIND_BOX);
    // The first bar ends at 26 and the next box starts five below it, at 31; any row left over
    // from the collapsed panel would push it further down.
    EXPECT_EQ(items[2]->y, 31);
    EXPECT_EQ(items[3]->kind, (unsigned)KIND_CHECK);
    EXPECT_STREQ(items[3]->text, "EN 1992-1-2 (Eurocode 2, Brandfall)");
    *open = 1;
}

TEST_F(NadSheets, En1990OnlyBuildingsWhenBridgesAreNotUsed) {
    Make_Directory(root + "/EXEC/prog");
    // The first of the ten tokens belongs to EN 1990 and holds the single digit 1, so option 0 is
    // used and option 1, the bridges, is not. The file name carries the number that the
    // environment variable selects below.
    Write_File("EXEC/prog/APP0070.DEF", "#NADS -1\n1 0 0 1 0 0 0 0 0 0\n");
    setenv("YRD_APPLICATION_NUMBER", "70", 1);
    ASSERT_EQ(Load_Application_Table(), 70);
    Edit_EC0_Parameters(slot, Get_EC0_Parameters(), 1);
    // One check box means one panel title, so the panel for bridges is missing altogether.
    EXPECT_EQ(Count(KIND_CHECK), 1);
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next) {
        if (item->kind == KIND_BITMAP) {
            EXPECT_STREQ(item->text, "NAD\\NAD-Kbws.bmp");
        }
    }
}

// The display options with three applications of the family.
class DisplayOptions : public Nad_Environment {
  protected:
    // Writes APP0080, APP0081 and APP0082, each in a directory of its own. The fourth token, for
    // EN 1993, becomes 101, 111 and 121, so its middle digit tells the applications apart.
    void SetUp() override {
        Nad_Environment::SetUp();
        const char *names[3] = {"rahmen", "stuetze", "traeger"};
        for (int i = 0; i < 3; i++) {
            Make_Directory(root + "/EXEC/" + names[i]);
            Write_File(std::string("EXEC/") + names[i] + "/APP008" + std::to_string(i) + ".DEF",
                       "#NADS -1\n0 0 0 1" + std::to_string(i) + "1 0 0 0 0 0 0\n");
        }
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
    void TearDown() override {
        Reset_Application_Table();
        Nad_Environment::TearDown();
    }
};

TEST_F(DisplayOptions, HeightAndChoice) {
    // No application number is set in the environment, so the load reports 0 as the running
    // program although three entries are found.
    ASSERT_EQ(Load_Application_Table(), 0);
    ASSERT_EQ(Get_Application_State()->count, 3);
    // The expected sheet below follows from this height: (768 - 184) / 2 = 292 is the top and 292
    // + 184 - 1 = 475 the bottom, both edges counted. Across, 352 to 671 is 320 wide and leaves
    // 352 on either side of a screen 1024 wide.
    EXPECT_EQ(Display_Options_Height(3, 768), 184);
    EXPECT_EQ(Display_Options_Height(50, 768), 768); // would not fit: the screen's height
    // Cancelled with the window's close: nothing changes.
    Push_Scripted_Event(9);
    // The call handles its events until the sheet is closed, so they have to be queued beforehand.
    // It returns 0 on cancel and 1 on OK.
    EXPECT_EQ(Edit_Display_Options(), 0);
    EXPECT_EQ(Last_Platform_Call("Define_Prop_Sheet"),
              "Define_Prop_Sheet(352, 292, 671, 475, 1, 0, \"Darstellungsoptionen\", 20, 1)");
    EXPECT_EQ(Get_Application_State()->all_rules, 1);
    // "Darstellung optimieren für", the second application, then OK.
    for (const char *line : {"click 400 365", "click 420 403", "click 630 458"})
        ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
    EXPECT_EQ(Edit_Display_Options(), 1);
    Application_State *state = Get_Application_State();
    EXPECT_EQ(state->entry_found, 1);
    EXPECT_EQ(state->current_index, 1);
    EXPECT_EQ(state->all_rules, 0);
    // The number is read from the chosen entry instead of being taken as 81, so the test does not
    // depend on the order in which the directories were found.
    EXPECT_EQ(state->current_application, state->entries[state->current_index].application_number);
    EXPECT_EQ(Application_Uses_Option(3, 1), state->current_application == 81);
}

} // namespace

namespace {

// The harness's sheet: a click on a switch rebuilds the panel in the new layout.
TEST_F(NadSheets, En1992SheetOfItsOwn) {
    EC2_Parameters *block = Get_EC2_Parameters();
    block->nu_mode = 1;
    // SetUp has already defined a sheet; clearing the record makes the checks below see the calls
    // of Show_EC2_Parameter_Sheet alone.
    Clear_Platform_Calls();
    Push_Scripted_Event(9);
    EXPECT_EQ(Show_EC2_Parameter_Sheet(0), 0);
    EXPECT_EQ(Last_Platform_Call("Define_Prop_Sheet"),
              "Define_Prop_Sheet(20, 20, 439, 659, 1, 0, \"Nationaler Anhang: EN 1992\", 10, 1)");
    EXPECT_EQ(Count_Platform_Calls("Undefine_Prop_Sheet"), 1);
    EXPECT_EQ(block->nu_mode, 1);
}

} // namespace

namespace {

// A given f makes k_c irrelevant: its choice and field do not react; a k_c from the table
// leaves the field off.
TEST_F(NadSheets, En1993FactorFAndKc) {
    EC3_Parameters record;
    Init_EC3_Parameters(&record);
    // The expected columns follow two rules: the field for f and the k_c choice are opposites, and
    // the k_c field needs both f_given and k_c_from_table to be 0. The case {0, 1} thus gives f
    // off, choice on, k_c off.
    struct Case {
        int f_given, from_table;
        int f_field, choice, k_c_field;
    } cases[] = {{1, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 1, 1}};
    for (const Case &c : cases) {
        record.ec3_1.f_given = c.f_given;
        record.ec3_1.k_c_from_table = c.from_table;
        Edit_EC3_Parameter_Page(slot, &record, 1);
        // The start value -1 matches no expected state, so a field missing from the page fails the
        // test and does not pass as switched off.
        int f = -1, k_c = -1, choices = 0, choice_on = 0;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next) {
            if (item->kind == KIND_NUMBER && item->number == &record.ec3_1.f)
                f = *item->enabled;
            if (item->kind == KIND_NUMBER && item->number == &record.ec3_1.k_c)
                k_c = *item->enabled;
            if (item->kind == KIND_RADIO && item->value == &record.ec3_1.k_c_from_table) {
                choices++;
                choice_on += *item->enabled;
            }
        }
        EXPECT_EQ(f, c.f_field) << c.f_given << c.from_table;
        EXPECT_EQ(k_c, c.k_c_field) << c.f_given << c.from_table;
        EXPECT_EQ(choices, 2);
        // The sum is 2 or 0, so both buttons must be in the same state.
        EXPECT_EQ(choice_on, 2 * c.choice);
    }
    // Built as not editable, nothing reacts.
    record.ec3_1.f_given = 1;
    // With f_given at 1 an editable build would enable the field for f, so a 0 here shows that the
    // editable argument outweighs the record.
    Edit_EC3_Parameter_Page(slot, &record, 0);
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next) {
        if (item->kind == KIND_NUMBER) {
            EXPECT_EQ(*item->enabled, 0);
        }
    }
}

} // namespace

namespace {

// The chapter table's k_cr box stands for rule 2 of the crack factor; unticking gives rule 1.
TEST_F(NadSheets, En1995CrackRuleBox) {
    EC5_Parameters *block = Get_EC5_Parameters();
    // The rest of the test relies on the installed set having a variant other than 0.
    ASSERT_NE(block->variant, 0);
    block->k_cr_rule = 2;
    Edit_EC5_Parameters(slot, block, 1);
    View_Item *box = nullptr;
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
        if (item->kind == KIND_CHECK && item->text && std::string(item->text) == "k")
            box = item;
    ASSERT_NE(box, nullptr);
    // The box is bound to a 0/1 value of its own and not to k_cr_rule: rule 2 shows as 1. The
    // callback translates between the two.
    EXPECT_EQ(*box->value, 1);
    ASSERT_NE(box->on_change, nullptr);
    *box->value = 0;
    // The test plays the part of the user interface: it stores the new state first and then calls
    // on_change with the same state.
    box->on_change(0, nullptr);
    EXPECT_EQ(block->k_cr_rule, 1);
    *box->value = 1;
    box->on_change(1, nullptr);
    EXPECT_EQ(block->k_cr_rule, 2);
}

} // namespace
