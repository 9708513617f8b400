// Material parameter pages: the values a page shows against the DIN 1045-1 table (C25/30:
// E_cm 26,700 N/mm2, C30/37: 28,300), the free-definition sheets confirmed and cancelled, and
// the heights the grade fields add below their drop-down.
#include "material/material_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "material/concrete_grades.h"
#include "platform/recording.h"
#include "tests/widgets/page_fixture.h"
#include "widgets/grade_lists.h"
#include "widgets/page.h"
#include "widgets/page_units.h"
#include "widgets/prop_sheet.h"

namespace {

std::string Shown(double value, int decimals) {
    char text[32];
    snprintf(text, sizeof text, "%8.*f", decimals, value);
    return text;
}

// A user's own concrete, far from C25/30.
Concrete_Grade Own_Concrete(void) {
    Concrete_Grade c;
    Init_Concrete_Grade(&c, 10, 0, 2400);
    c.f_ck = 61000;
    c.alpha = 0.9;
    c.marker = 0;
    c.E_cm = 40000000;
    return c;
}

void Expect_Same(const Concrete_Grade &a, const Concrete_Grade &b) {
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.f_ck, b.f_ck);
    EXPECT_EQ(a.alpha, b.alpha);
    EXPECT_EQ(a.eps_c2, b.eps_c2);
    EXPECT_EQ(a.eps_c2u, b.eps_c2u);
    EXPECT_EQ(a.n, b.n);
    EXPECT_EQ(a.rho, b.rho);
    EXPECT_EQ(a.marker, b.marker);
    EXPECT_EQ(a.E_cm, b.E_cm);
}

using Material_Page = page_test::Page;

// The page converts the record for display: MN/m2 and per mille, the strains positive.
TEST_F(Material_Page, Concrete_Page_Shows_C25_30) {
    Concrete_Grade c;
    Init_Concrete_Grade(&c, 3, 0, 2200);
    EXPECT_EQ(Draw_Concrete_Parameter_Page(area, 0, 0, &c), 183);
    EXPECT_EQ(Shown(c.f_ck, 2), "   25.00");
    EXPECT_EQ(Shown(c.eps_c2, 3), "   2.000");
    EXPECT_EQ(Shown(c.eps_c2u, 3), "   3.500");
    EXPECT_EQ(Shown(c.n, 2), "    2.00");
    EXPECT_EQ(Shown(c.alpha, 3), "   0.850");
    EXPECT_EQ(Shown(c.E_cm, 1), " 26662.6");
    EXPECT_NEAR(c.E_cm, 26700, 0.002 * 26700);
    const std::string items = page_test::Dump_Items(area);
    EXPECT_NE(items.find("E-Modul automatisch ermitteln"), std::string::npos) << items;
    EXPECT_NE(items.find("tools\\bemop_fcd.bmp"), std::string::npos) << items;
    // The modulus field is read-only while the modulus is found automatically.
    Commit_Unit_Level(0, 1);
    EXPECT_DOUBLE_EQ(c.f_ck, 25000);
}

TEST_F(Material_Page, Rebar_Page_Shows_BSt_500_A) {
    Reinforcing_Steel s;
    Init_Reinforcing_Steel(&s, 0);
    EXPECT_EQ(Draw_Rebar_Parameter_Page(area, 0, 0, &s), 107);
    EXPECT_EQ(Shown(s.f_yk, 2), "  500.00");
    EXPECT_EQ(Shown(s.f_tk, 2), "  525.00");
    EXPECT_EQ(Shown(s.eps_su, 3), "  25.000");
    EXPECT_EQ(Shown(s.E_s, 1), "200000.0");
    Commit_Unit_Level(0, 1);
}

// Heights below the drop-down by the chosen entry of list (1, 7) and (1, 15) (alpha flag).
TEST_F(Material_Page, Heights_Added_By_The_Chosen_Concrete) {
    Grade_Choice_List *plain = Create_Concrete_Grade_List(1, 7);
    Grade_Choice_List *alpha = Create_Concrete_Grade_List(1, 15);
    const int light = Find_Grade_Choice_Index(plain, 5, GRADE_LIGHTWEIGHT);
    const int normal = Find_Grade_Choice_Index(plain, 5, 0);
    const int frei = Find_Grade_Choice_Index(plain, 20, 0);
    ASSERT_GT(light, normal);
    struct Case {
        Grade_Choice_List *list;
        int index, mode, height;
    } cases[] = {
        {plain, light, 0, 23},  {alpha, light, 0, 46}, {plain, normal, 0, 0},
        {alpha, normal, 0, 23}, {plain, frei, 0, 183}, {plain, frei, 1, 23},
    };
    for (const Case &c : cases) {
        Concrete_Grade record;
        Init_Concrete_Grade(&record, 3, 0, 2200);
        Set_Material_Sheet_Mode(c.mode);
        int index = c.index;
        EXPECT_EQ(Add_Concrete_Grade_Details(area, 100, 50, &record, c.list, &index), c.height)
            << c.index << " " << c.mode;
        Commit_Unit_Level(0, 1);
    }
    const std::string items = page_test::Dump_Items(area);
    EXPECT_NE(items.find("-> Betonparameter definieren"), std::string::npos);
    Free_Grade_Choice_List(plain);
    Free_Grade_Choice_List(alpha);
}

TEST_F(Material_Page, Steel_Field_Offers_Its_Parameters_Only_For_Frei) {
    Grade_Choice_List *list = Create_Rebar_Grade_List(1);
    Reinforcing_Steel s;
    Init_Reinforcing_Steel(&s, 0);
    int index = 0;
    EXPECT_EQ(Add_Rebar_Grade_Field(area, 10, 30, &s, list, &index), 0);
    index = Find_Grade_Choice_Index(list, 5, 0);
    EXPECT_EQ(Add_Rebar_Grade_Field(area, 10, 30, &s, list, &index), 107);
    Commit_Unit_Level(0, 1);
    Set_Material_Sheet_Mode(1);
    EXPECT_EQ(Add_Rebar_Grade_Field(area, 10, 30, &s, list, &index), 23);
    const std::string items = page_test::Dump_Items(area);
    EXPECT_NE(items.find("Stahlg"), std::string::npos);
    EXPECT_NE(items.find("-> Stahlparameter definieren"), std::string::npos);
    Free_Grade_Choice_List(list);
}

// The sheet's page area starts at (292, 277); the page at (20, 0) in it, f_ck's field at
// x 102, y 103.
struct Free_Sheet : widget_test::Sheet {};

TEST_F(Free_Sheet, Typed_Strength_Is_Stored_With_Its_Modulus) {
    Concrete_Grade c = Own_Concrete();
    widget_test::Queue({"move 410 375", "click 410 375", "wait 0", "type 30", "key Enter", "200"});
    EXPECT_NE(Edit_Free_Concrete(&c), 0);
    EXPECT_NEAR(c.f_ck, 30000, 1e-6);
    EXPECT_NEAR(c.E_cm, 28309361, 1); // DIN 1045-1 table: 28,300 N/mm2
    EXPECT_NEAR(c.E_cm * 0.001, 28300, 0.002 * 28300);
    EXPECT_EQ(c.rho, 2200);
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_EQ(c.marker, 1);
    EXPECT_EQ(Get_Unit_Factor_Count(), 0);
}

// Cancel gives the record back as it was before the sheet opened, not the C25/30 it starts
// from.
TEST_F(Free_Sheet, Cancel_Keeps_The_Users_Values) {
    const Concrete_Grade before = Own_Concrete();
    Concrete_Grade c = before;
    widget_test::Queue({"move 410 375", "click 410 375", "wait 0", "type 30", "key Enter", "100"});
    EXPECT_EQ(Edit_Free_Concrete(&c), 0);
    Expect_Same(c, before);
    // Confirmed without a change, the sheet leaves C25/30.
    widget_test::Queue({"key Enter"});
    EXPECT_NE(Edit_Free_Concrete(&c), 0);
    EXPECT_DOUBLE_EQ(c.f_ck, 25000);
    EXPECT_DOUBLE_EQ(c.rho, 2200);

    Reinforcing_Steel s;
    Init_Reinforcing_Steel(&s, 1);
    s.f_yk = 450000;
    widget_test::Queue({"key Esc"});
    EXPECT_EQ(Edit_Free_Rebar_Steel(&s), 0);
    EXPECT_EQ(s.f_yk, 450000);
    widget_test::Queue({"key Enter"});
    EXPECT_NE(Edit_Free_Rebar_Steel(&s), 0);
    EXPECT_DOUBLE_EQ(s.f_yk, 500000);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.025);
    EXPECT_TRUE(widget_test::Called("Edit_Prop_Sheet(\"Freie Definition des Stahls\")"));
}

} // namespace

namespace {

// A user on a page with a concrete grade field (list (1, 7), the link to the sheet) picks
// "frei" from the drop-down, follows "-> Betonparameter definieren", types f_ck 30 and
// confirms both sheets. The outer sheet's page area starts at (312, 287).
struct Grade_Page_Run {
    Concrete_Grade record;
    Grade_Choice_List *list = nullptr;
    int index = 0;
    int builds = 0;
};
Grade_Page_Run *grade_run = nullptr;

void Draw_Grade_Page(int area, int) {
    grade_run->builds++;
    Add_Concrete_Grade_Field(area, 20, 40, &grade_run->record, grade_run->list, &grade_run->index);
}

TEST_F(Free_Sheet, User_Defines_Concrete_Through_The_Link) {
    Grade_Page_Run run;
    Init_Concrete_Grade(&run.record, 3, 0, 2200);
    run.list = Create_Concrete_Grade_List(1, 7);
    grade_run = &run;
    Set_Material_Sheet_Mode(1);
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    snprintf(d.title, sizeof d.title, "Baustoffe");
    d.page_width = 400;
    d.page_height = 200;
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    snprintf(page.caption, sizeof page.caption, "Beton");
    page.draw = Draw_Grade_Page;
    widget_test::Queue({"move 420 322", "click 420 322", "wait 0"});
    for (int i = 0; i < 40; i++) // to the list's end
        widget_test::Queue({"key Down"});
    widget_test::Queue({"key Enter", "move 340 346", "click 340 346", "move 410 375",
                        "click 410 375", "wait 0", "type 30", "key Enter", "200", "200"});
    EXPECT_EQ(Run_Property_Sheet(&d, &page), 1);
    EXPECT_STREQ(Grade_Choice_Text(run.list, run.index), "frei");
    EXPECT_NEAR(run.record.f_ck, 30000, 1e-6);
    EXPECT_NEAR(run.record.E_cm, 28309361, 1);
    EXPECT_GE(run.builds, 3); // the pick and the link rebuild the page
    EXPECT_EQ(Get_Unit_Factor_Count(), 0);
    Free_Grade_Choice_List(run.list);
    grade_run = nullptr;
}

} // namespace
