// Weld page: the rows and forced fields of each mode, the throat rows of butt welds and the
// field checks.
#include "pages/weld_page.h"
#include "pages/page_states.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fastener/weld.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

// Sets up a property sheet and a scrollable view area by itself and runs the weld editor on a bare
// Weld. The editor takes a mode that decides which rows appear and which members it overwrites, so
// tests check both the items and the weld after Build. Since Build can change the weld, loops over
// several modes restore the members they depend on before each call.
struct WeldPage : ::testing::Test {
    int slot = -1;
    Weld w;
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 1);
        Init_Weld(&w);
        Set_Default_Weld(&w);
    }
    void TearDown() override { Release_View_Area(slot); }
    // The items and the sheet's field table are both emptied, because each call creates the same
    // fields anew. The result is the y below the last row.
    int Build(int mode) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        int y = 10;
        return Edit_Weld_Page(&w, slot, 0, &y, 22, 18, 0, 1, mode);
    }
    View_Item *Find(const char *text) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->text && strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
    // Compares the address a number field is bound to, not its value, so two fields showing the
    // same number are not mixed up.
    View_Item *Field(const double *bound) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->kind == KIND_NUMBER && item->number == bound)
                return item;
        return nullptr;
    }
};

// Starts from a butt weld with other settings to show that the mode overwrites them: full length,
// no typed length, a right angle and the fillet kind. The kind rows and the angle field are then
// missing.
TEST_F(WeldPage, ModeOneMakesAFilletThroatOnly) {
    w.kind = WELD_BUTT;
    w.l_w = 100.0;
    w.full_length = 0;
    w.theta = 60.0;
    Build(1);
    EXPECT_EQ(w.kind, WELD_FILLET);
    EXPECT_DOUBLE_EQ(w.l_w, 0.0);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_DOUBLE_EQ(w.theta, 90.0);
    EXPECT_NE(Field(&w.a), nullptr);
    EXPECT_EQ(Field(&w.theta), nullptr);
    EXPECT_EQ(Find("Kehlnaht"), nullptr);
}

// Modes 4 and 3 force the angle to 90, modes 2 and 0 leave the 60 typed before. Only mode 4 clears
// the full penetration, and only there is the throat a field.
TEST_F(WeldPage, ButtWeldModes) {
    struct Case {
        int mode;
        int penetration_after;
        bool throat_field, angle_field;
        double theta_after;
    } cases[] = {
        {4, 0, true, false, 90.0}, // partially penetrated always
        {3, 1, false, false, 90.0}, // only the kind rows
        {2, 1, false, true, 60.0},
        {0, 1, false, true, 60.0},
    };
    for (const Case &c : cases) {
        w.kind = WELD_BUTT;
        // Restored on each pass; otherwise the 0 written by mode 4 would reach the modes after it.
        w.full_penetration = 1;
        w.theta = 60.0;
        Build(c.mode);
        EXPECT_EQ(w.full_penetration, c.penetration_after) << c.mode;
        EXPECT_EQ(Field(&w.a) != nullptr, c.throat_field) << c.mode;
        EXPECT_EQ(Field(&w.theta) != nullptr, c.angle_field) << c.mode;
        EXPECT_DOUBLE_EQ(w.theta, c.theta_after) << c.mode;
    }
    w.kind = WELD_BUTT;
    w.full_penetration = 1;
    // For a fully penetrated weld the angle picks the throat text: 0 gives the smaller of two
    // thicknesses, 45 gives one thickness.
    w.theta = 0.0;
    Build(2);
    EXPECT_NE(Find("a = min(t  ,t  )"), nullptr);
    w.theta = 45.0;
    Build(2);
    EXPECT_NE(Find("a = t"), nullptr);
    Build(4);
    EXPECT_NE(Find(", nicht durchgeschweißt"), nullptr);
}

TEST_F(WeldPage, ModeZeroRowsByKind) {
    struct Case {
        int kind;
        bool hole, length, full_length_box, depth, angle;
        int symbol_x;
    } cases[] = {
        {WELD_FILLET, false, true, true, true, true, 125},
        {WELD_SLOT, true, false, false, false, false, 125},
        {WELD_PLUG, true, false, false, false, false, 165},
    };
    for (const Case &c : cases) {
        w.kind = c.kind;
        Build(0);
        EXPECT_EQ(Field(&w.d) != nullptr, c.hole) << c.kind;
        EXPECT_EQ(Field(&w.l_w) != nullptr, c.length) << c.kind;
        EXPECT_EQ(Find("Schweißnaht voll ausgeführt") != nullptr, c.full_length_box) << c.kind;
        EXPECT_EQ(Field(&w.e) != nullptr, c.depth) << c.kind;
        EXPECT_EQ(Field(&w.theta) != nullptr, c.angle) << c.kind;
        // The throat field starts 25 px right of its symbol: 150 for fillet and slot, but 190 for
        // the plug weld.
        EXPECT_EQ(Field(&w.a)->x, c.symbol_x + 25) << c.kind;
    }
    // The weld still has the kind of the last case, the plug, whose throat row has this label of
    // its own.
    EXPECT_NE(Find("Dicke der Lochschweißung"), nullptr);
}

TEST_F(WeldPage, FieldChecks) {
    w.kind = WELD_FILLET;
    Build(0);
    double a = -4.0, theta = 185.0;
    // The handlers are called as after typing, but on local values, so the weld itself stays
    // untouched. A negative throat loses its sign, and an angle of 185 becomes 0.
    Field(&w.a)->on_change(0, &a);
    Field(&w.theta)->on_change(0, &theta);
    EXPECT_DOUBLE_EQ(a, 4.0);
    EXPECT_DOUBLE_EQ(theta, 0.0);
    w.kind = WELD_BUTT;
    w.full_penetration = 0;
    Build(2);
    EXPECT_EQ(Field(&w.a)->on_change, nullptr); // a butt weld's throat stays as typed
}

TEST_F(WeldPage, LeavingThePageSetsTheAngleOfWeldsWithoutOne) {
    struct Case {
        int kind;
        // The 0.05 case shows that a fillet angle need not be exactly zero to be replaced by 90,
        // while 60 is kept.
        double theta, after;
    } cases[] = {
        {WELD_SLOT, 45.0, 90.0},   {WELD_PLUG, 0.0, 90.0},  {WELD_FILLET, 0.05, 90.0},
        {WELD_FILLET, 60.0, 60.0}, {WELD_BUTT, 0.0, 0.0}, // a welded butt joint keeps 0
    };
    for (const Case &c : cases) {
        Set_Default_Weld(&w);
        w.kind = c.kind;
        w.theta = c.theta;
        EXPECT_EQ(Weld_To_Page_Units(&w), &w);
        // The angle is checked after the way back to stored units, the step that stands for
        // leaving the page.
        Weld_From_Page_Units(&w);
        EXPECT_DOUBLE_EQ(w.theta, c.after) << c.kind << " " << c.theta;
    }
}

TEST_F(WeldPage, CompactLayout) {
    int y = Build(-1);
    // Mode -1 takes a single row: it starts at 10 and ends 22 lower. With no label before it, the
    // throat field moves to x = 0.
    EXPECT_EQ(y, 10 + 22);
    EXPECT_EQ(Find("wirksame Nahtdicke"), nullptr);
    EXPECT_EQ(Field(&w.a)->x, 0);
}

} // namespace
