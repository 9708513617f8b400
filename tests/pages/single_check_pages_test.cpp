// Shared parts of the single-connection pages: the maximum-utilisation line with its overflow
// text, and the joint coefficient's change function.
#include "pages/single_check_pages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

// Builds the maximum-utilisation line into a view area of its own and inspects the items it leaves
// there, then calls the coefficient's change function directly on plain doubles. No fixture is
// used, so the first test sets up graphics, sheets and colours itself before it creates the area.
TEST(SingleCheckPages, MaxUtilisationLine) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_Screen_Colours();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
    int slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 1);
    struct Case {
        double u;
        const char *overflow; // null: the value shows
    } cases[] = {{0.8, nullptr}, {-1.0, nullptr}, {99.5, nullptr}, {1000.0, "XXXXXX"}};
    for (const Case &c : cases) {
        // Without the clearing, items of earlier cases would stay in the list that the loop below
        // searches.
        Clear_View_Area(slot);
        double u = c.u;
        Add_Max_Utilisation_Line(slot, 492, 742, 752, 802, 40, &u);
        View_Item *field = nullptr, *max = nullptr;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next) {
            if (item->kind == KIND_NUMBER)
                field = item;
            if (item->kind == KIND_TEXT && strcmp(item->text, "max") == 0)
                max = item;
        }
        ASSERT_NE(field, nullptr);
        ASSERT_NE(max, nullptr);
        EXPECT_EQ(field->x, 802);
        EXPECT_EQ(field->number, &u);
        EXPECT_EQ(*field->enabled, 0); // read-only
        EXPECT_EQ(field->colour, Screen_Colours.grey);
        EXPECT_EQ(max->x, 752);
        // The label sits 2 below the y of 40 passed in.
        EXPECT_EQ(max->y, 42);
        if (c.overflow) {
            EXPECT_STREQ(field->second_text, c.overflow) << c.u;
        } else {
            EXPECT_EQ(field->second_text, nullptr) << c.u;
        }
    }
    Release_View_Area(slot);
}

TEST(SingleCheckPages, JointCoefficient) {
    // Values under 0.01, negative ones included, become 2/3: 0.009 is replaced, 0.01 stays.
    struct Case {
        double in, out;
    } cases[] = {{0.0, 2.0 / 3.0}, {0.009, 2.0 / 3.0}, {-1.0, 2.0 / 3.0}, {0.01, 0.01}, {1.0, 1.0}};
    for (const Case &c : cases) {
        double v = c.in;
        Clamp_Joint_Coefficient(0, &v);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }
    char text[16];
    double v = 0.0;
    Clamp_Joint_Coefficient(0, &v);
    // 0.6667 fills the width of 6 exactly, so no leading blank appears.
    snprintf(text, sizeof text, "%6.4f", v);
    EXPECT_STREQ(text, "0.6667");
}

} // namespace
