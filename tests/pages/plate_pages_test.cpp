// Plate and partial-factor pages: label widths, row places, enable entries, the rows each
// factor mask shows and their colours.
#include "pages/plate_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/application_numbers.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

// Builds the plate and partial-factor pages into a real view area and then reads the created items
// back from the area's linked list, so positions, colours and bindings are checked without
// drawing. SetUp prepares the graphics mode, sheets and colours before it creates the area, then
// empties the area and the table of enable entries, so that indices into either start from a known
// state.
struct Pages : ::testing::Test {
    int slot = -1;
    Steel_Plate plate;
    Partial_Factors factors;
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 1);
        Init_Steel_Plate(&plate);
        Init_Partial_Factors(&factors);
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
    }
    void TearDown() override { Release_View_Area(slot); }
    // Keeps the order of the area's list, which the tests rely on when they index the result, as
    // in fields[0] for the thickness. After a rebuild the items have to be fetched again.
    std::vector<View_Item *> Items(unsigned kind) {
        std::vector<View_Item *> found;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->kind == kind)
                found.push_back(item);
        return found;
    }
    // Returns the first match only, so a text repeated in each row, such as "mm", stands for the
    // top row. The result is null when nothing matches.
    View_Item *Text(const char *text) {
        for (View_Item *item : Items(KIND_TEXT))
            if (strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
    // Builds from y = 0 with a row height of 22 and returns the y after the last row. The page
    // function must hand back the caller's own y pointer. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    int Factors(int editable, unsigned flags, int style) {
        int y = 0;
        EXPECT_EQ(Edit_Partial_Factors_Page(&factors, slot, 0, &y, 22, 0, 0, editable, flags,
                                            style),
                  &y);
        return y;
    }
    // Font 4098 picks out the subscripts such as "M0", one for each factor row, so the result
    // lists the visible rows from top to bottom.
    std::vector<std::string> Subscripts() {
        std::vector<std::string> found;
        for (View_Item *item : Items(KIND_TEXT))
            if (item->font == 4098)
                found.push_back(item->text);
        return found;
    }
};

// An unknown mode, 7 or -1, falls back to mode 0 with width 110. The mode is global and outlives
// the call; the last case leaves it at 0, the mode the next test measures with.
TEST_F(Pages, LabelModes) {
    struct Case {
        int mode, width, stored;
    } cases[] = {{0, 110, 0}, {1, 80, 1}, {2, 30, 2}, {7, 110, 0}, {-1, 110, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(Set_Plate_Label_Mode(c.mode), c.width) << c.mode;
        EXPECT_EQ(Plate_Label_Mode, c.stored);
        EXPECT_EQ(Plate_Label_Width, c.width);
    }
}

// Three rows of 22 give 66, both as the return value and in y. The field starts at the label
// width, 110, and the symbol stands 30 to its left at 80.
TEST_F(Pages, PlateRowsInModeZero) {
    int y = 0;
    EXPECT_EQ(Edit_Plate_Page(&plate, slot, 0, &y, 22, 8, 0, 1, Screen_Colours.black, 0x70, "p"),
              66);
    EXPECT_EQ(y, 66);
    const char *labels[] = {"Blechdicke", "Blechbreite", "Blechlänge"};
    const char *symbols[] = {"t", "b", "l"};
    // The subscript follows its symbol directly, so its place varies with the letter: 80 plus 6
    // for t, 8 for b and 4 for l.
    const int sub_x[] = {86, 88, 84};
    std::vector<View_Item *> subs;
    for (View_Item *item : Items(KIND_TEXT))
        if (strcmp(item->text, "p") == 0)
            subs.push_back(item);
    ASSERT_EQ(subs.size(), 3u);
    std::vector<View_Item *> fields = Items(KIND_NUMBER);
    ASSERT_EQ(fields.size(), 3u);
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(Text(labels[i]), nullptr);
        EXPECT_EQ(Text(labels[i])->y, 22 * i);
        EXPECT_EQ(Text(symbols[i])->x, 80);
        EXPECT_EQ(subs[i]->x, sub_x[i]);
        EXPECT_EQ(subs[i]->y, 22 * i + 2);
        EXPECT_EQ(fields[i]->x, 110);
    }
    EXPECT_EQ(fields[0]->number, &plate.t);
    EXPECT_EQ(fields[2]->number, &plate.l);
    EXPECT_EQ(Text("mm")->x, 175);
    // current is the index of the last enable entry, so 1 means two entries and -1 an empty table.
    EXPECT_EQ(Sheet_Fields.current, 1); // one entry before, one after
}

// Without flags the page must leave no trace: no item, no enable entry and y unchanged at 40. The
// second call therefore starts from 40 again.
TEST_F(Pages, PlateFlagsZeroAndMaterialOnly) {
    int y = 40;
    EXPECT_EQ(Edit_Plate_Page(&plate, slot, 0, &y, 22, 8, 0, 1, Screen_Colours.black, 0, "p"), 40);
    EXPECT_EQ(_View_Area_Slot(slot)->first, nullptr);
    EXPECT_EQ(Sheet_Fields.current, -1);

    int end = Edit_Plate_Page(&plate, slot, 0, &y, 22, 8, 0, 1, Screen_Colours.black, 1, "p");
    EXPECT_GT(end, 40);
    EXPECT_EQ(Text("Blechdicke"), nullptr);
    EXPECT_NE(Text("Stahlsorte"), nullptr);
    EXPECT_EQ(Sheet_Fields.state[0], 1);
    // The closing entry is found through current because the material rows decide how many entries
    // lie before it.
    EXPECT_EQ(Sheet_Fields.state[Sheet_Fields.current], 1);
}

// In mode 2 the label width is only 30, so from x = 10 the symbol stands at 10 and the field at
// 40. A page that is not editable turns silver although black was passed.
TEST_F(Pages, SymbolModeHasNoLabels) {
    Set_Plate_Label_Mode(2);
    int y = 0;
    Edit_Plate_Page(&plate, slot, 10, &y, 22, 8, 0, 0, Screen_Colours.black, 0x40, "");
    EXPECT_EQ(Text("Blechdicke"), nullptr);
    EXPECT_EQ(Text("Dicke"), nullptr);
    EXPECT_EQ(Text("t")->x, 10);
    EXPECT_EQ(Items(KIND_NUMBER)[0]->x, 40);
    EXPECT_EQ(Text("t")->colour, Screen_Colours.silver);
    EXPECT_EQ(Sheet_Fields.state[0], 0);
}

// Mask 0 is no empty selection: it shows ten rows, all but M5, which needs 0x1000. One bit can
// bring several rows, as 0x20 shows M2 beside M4. Comparing whole vectors also catches extra rows
// and a wrong order.
TEST_F(Pages, FactorRowsOfEachMask) {
    struct Case {
        unsigned flags;
        int style;
        std::vector<std::string> rows;
    } cases[] = {
        {0, 1, {"M0", "M1", "M2", "M3", "M3,ser", "M4", "M6,ser", "M7", "M,ser", "M,fi"}},
        {0x1000, 1, {"M5"}},
        {0x1000, 0, {"M5"}},
        {1, 0, {"M2"}},
        {0x81, 1, {"M2", "M3,ser"}},
        {0x101, 1, {"M0", "M2", "M3"}},
        {0x20, 1, {"M2", "M4"}},
        {0x10, 1, {"M0", "M2"}},
        {0x40, 1, {"M0", "M2", "M6,ser"}},
        {2, 1, {"M2"}},
        {4, 1, {"M0"}},
    };
    for (const Case &c : cases) {
        // Without this the subscripts of the previous mask would be collected again.
        Clear_View_Area(slot);
        Factors(1, c.flags, c.style);
        EXPECT_EQ(Subscripts(), c.rows) << c.flags;
    }
    Clear_View_Area(slot);
    Factors(1, 0x1000, 0);
    EXPECT_EQ(Text("Beanspruchbarkeit von Hohlprofilverbindungen"), nullptr);
    EXPECT_EQ(Items(KIND_TEXT).size(), 5u); // heading, "(", gamma, subscript, unit text
}

// In these cases the long styles put the field at 385 when M3 is shown and at 360 otherwise. The
// symbol stands 35 to its left, or 50 in style 1 once a ",ser" row needs room: 385 - 50 = 335.
// Style 0 has its own columns and starts 5 lower, at 27.
TEST_F(Pages, FactorColumnsAndFirstRow) {
    struct Case {
        unsigned flags;
        int style;
        int symbol, field, first_y;
    } cases[] = {
        {0x81, 1, 310, 360, 22},  {0x81, -1, 325, 360, 22}, {0x101, 1, 350, 385, 22},
        {0x181, 1, 335, 385, 22},
        {0x101, -1, 350, 385, 22}, {0, 1, 335, 385, 22},   {0, -1, 350, 385, 22},
        {0x81, 0, 165, 200, 27},
    };
    for (const Case &c : cases) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        Factors(1, c.flags, c.style);
        View_Item *gamma = Text("\xC0");
        ASSERT_NE(gamma, nullptr);
        EXPECT_EQ(gamma->x, c.symbol) << c.flags << " " << c.style;
        EXPECT_EQ(gamma->y, c.first_y) << c.flags << " " << c.style;
        EXPECT_EQ(Items(KIND_NUMBER)[0]->x, c.field) << c.flags << " " << c.style;
    }
}

// With use_nad set the factors are locked even on an editable page. The flag is read while the
// page is built, so each change needs a new build.
TEST_F(Pages, StandardValuesAreReadOnlyAndBlueOnlyInLongStyles) {
    for (int style : {0, 1, -1}) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        factors.use_nad = 1;
        Factors(1, 2, style);
        View_Item *field = Items(KIND_NUMBER)[0];
        EXPECT_EQ(*field->enabled, 0) << style;
        EXPECT_EQ(field->colour, style != 0 ? Screen_Colours.blue : Screen_Colours.black);
        Clear_View_Area(slot);
        factors.use_nad = 0;
        Factors(1, 2, style);
        EXPECT_EQ(*Items(KIND_NUMBER)[0]->enabled, 1);
        EXPECT_EQ(Items(KIND_NUMBER)[0]->colour, Screen_Colours.black);
    }
    Clear_View_Area(slot);
    factors.use_nad = 0;
    // A read-only page locks the check box as well, so the user cannot switch to own values there.
    Factors(0, 2, 1);
    EXPECT_EQ(*Items(KIND_NUMBER)[0]->enabled, 0);
    EXPECT_EQ(*Items(KIND_CHECK)[0]->enabled, 0);
}

// The page looks up the application number on each build, so changing the environment between two
// builds is enough. The default heading has to be measured first, because setenv acts on the whole
// process.
TEST_F(Pages, ConnectionProgramHeading) {
    Factors(1, 2, 1);
    EXPECT_EQ(Text("(")->x, 110);
    EXPECT_EQ(Text("für Anschlüsse"), nullptr);
    std::string number = std::to_string(Connection_Program_Application_Number);
    setenv("YRD_APPLICATION_NUMBER", number.c_str(), 1);
    Clear_View_Area(slot);
    Factors(1, 2, 1);
    // The added words push the bracket from 110 to 202, and the check box follows 27 further on.
    EXPECT_EQ(Text("(")->x, 202);
    EXPECT_EQ(Items(KIND_CHECK)[0]->x, 229);
    EXPECT_EQ(Text("für Anschlüsse")->x, 106);
}

// The dots must stay at least 10 short of the symbol column at 335. The same mask in style 0 shows
// no long label.
TEST_F(Pages, LongLabelsWithLeaders) {
    Factors(1, 0x1000, 1);
    View_Item *leader = Text(". . . . . .");
    ASSERT_NE(leader, nullptr);
    EXPECT_LE(leader->x, 335 - 10);
    EXPECT_EQ(leader->colour, Screen_Colours.grey);
    EXPECT_NE(Text("Beanspruchbarkeit von Hohlprofilverbindungen"), nullptr);
}

} // namespace
