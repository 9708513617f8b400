// Base-plate page and preview: the preview of the example base plate worked by hand, the
// error text, the boxes too small to draw in, and the page's rows for a base plate and a
// T-stub flange, with and without loads.
#include "pages/base_plate_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "component/tstub_compression.h"
#include "pages/single_check_pages.h"
#include "pages/single_check_record.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"
#include "single_check_page_fixture.h"

namespace {

struct BasePlate : ::testing::Test {
    // The record is a member, so c stays valid for the whole test and points at the same data that
    // the page fields bind to.
    Single_Check_Record record{};
    Tstub_Compression *c = &record.compression;
    void SetUp() override {
        Init_Screen_Colours();
        // The four bytes of the string stand in for an input file, and the const_cast is harmless
        // because the stream is opened for reading only. The tests set no full set of plate
        // dimensions, so the 400 x 20 mm example worked by hand below comes from this read.
        FILE *f = fmemopen(const_cast<char *>(" -1\n"), 4, "r");
        ASSERT_EQ(Read_Single_Check_Record(f, &record), 0);
        fclose(f);
        // Linking comes after the read, since it passes on the material flag and the loads that
        // the record holds by then.
        Link_Tstub_Compression_Subrecord(c, &record.factors, record.material_given, record.loads);
        // Clearing the log last keeps calls made during the set-up out of what the tests search
        // and count.
        Clear_Platform_Calls();
    }
    void TearDown() override { Free_Single_Check_Record(&record); }
    bool Called(const std::string &call) {
        for (const std::string &s : Platform_Calls())
            if (s == call)
                return true;
        return false;
    }
    // Compares the beginning of a logged call only, for text calls whose remaining arguments the
    // test does not want to pin down.
    bool Called_Starting(const std::string &start) {
        for (const std::string &s : Platform_Calls())
            if (s.rfind(start, 0) == 0)
                return true;
        return false;
    }
};

// Plate 400 x 20 mm, c_1 40, t_s 10 into (10, 0, 462, 160): W = 400, H = 2.2 * 20 = 44;
// s = min(432 / 400, 140 / 44) = 1.08, the width governs: y2 = 20 + 44 * 1.08 = 67.52 -> 67.
// T = 21.6 -> 22, U = 25.92 -> 26, B = 432, C1 = 43.2 -> 43, C2 = 378, A = 5.4 -> 5:
// plate 20..452 between y 36 and 58, column plate 63..74 above y 36.
TEST_F(BasePlate, PreviewOfTheExampleByHand) {
    // The force is in the unit the page shows. The preview has to leave it that way, or the page
    // would show a changed value after a repaint.
    c->F_C_Ed = 500.0; // page form
    Paint_Base_Plate_Preview(10, 0, 462, 160, c);
    // The height is the bottom edge cut to whole pixels, so 67.52 gives 67 and not 68.
    EXPECT_EQ(Single_Check_Preview_Height, 67);
    EXPECT_DOUBLE_EQ(c->F_C_Ed, 500.0);
    EXPECT_TRUE(Called("pxTkLn(10, 67, 462, 67, 1)"));              // frame
    EXPECT_TRUE(Called("pxFill(4, [20 36, 20 58, 452 58, 452 36])")); // plate
    // The right edge is found from the right: 452 - 378 = 74. The column plate is therefore 74 -
    // 63 = 11 px wide, which agrees with 10 mm * 1.08 = 10.8.
    EXPECT_TRUE(Called("pxFill(4, [63 10, 63 36, 74 36, 74 10])"));   // column plate
    EXPECT_TRUE(Called("pxTri(63, 36, 63, 31, 58, 36)"));             // weld legs of 5 px
    EXPECT_TRUE(Called("pxTri(74, 36, 79, 36, 74, 31)"));
    EXPECT_TRUE(Called("pxTkLn(30, 36, 30, 58, 1)")); // "tp" at x1 + 20
    EXPECT_TRUE(Called("pxTkLn(20, 25, 63, 25, 1)")); // "c1" at y1 + 25
    EXPECT_TRUE(Called("pxTkLn(63, 25, 74, 25, 1)")); // "ts"
    EXPECT_TRUE(Called("pxTkLn(20, 13, 452, 13, 1)")); // "lp" at y1 + 13
    EXPECT_TRUE(Called_Starting("pxText(34, 50, \"tp\""));
}

TEST_F(BasePlate, TstubFlangePreviewDimensions) {
    // A c_2 above zero turns the base plate into a T-stub flange, so the thickness is labelled
    // "tf" instead of "tp" and a "c2" dimension appears. The labels are searched with their quotes
    // so that a longer text containing them does not match.
    c->c_2 = 20.0;
    Paint_Base_Plate_Preview(10, 0, 462, 160, c);
    EXPECT_GT(Single_Check_Preview_Height, 0);
    for (const char *label : {"\"tf\"", "\"c1\"", "\"c2\"", "\"ts\""}) {
        bool found = false;
        for (const std::string &s : Platform_Calls())
            if (s.rfind("pxText(", 0) == 0 && s.find(label) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << label;
    }
}

TEST_F(BasePlate, RejectedInputShowsTheErrorText) {
    // A plate without thickness is refused. The preview then reports a fixed height of 60 for two
    // lines of text, placed 30 px right of the box edge and 30 and 50 px below its top.
    c->plate.t = 0.0;
    Paint_Base_Plate_Preview(10, 0, 462, 160, c);
    EXPECT_EQ(Single_Check_Preview_Height, 60);
    EXPECT_TRUE(Called("pxSFnt(4097)"));
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    EXPECT_TRUE(Called_Starting("pxText(40, 30, \"Fehler in den Eingabedaten\""));
    EXPECT_TRUE(Called_Starting("pxText(40, 50, \"siehe Druckliste\""));
}

TEST_F(BasePlate, BoxTooSmallDrawsNothing) {
    struct Case {
        // The drawing keeps 10 px free on each side, so a box 20 px wide (10 to 30) or 20 px high
        // has no room left. The last box has no extent at all.
        int x2, y2;
    } cases[] = {{30, 160}, {462, 20}, {10, 0}};
    for (const Case &k : cases) {
        Clear_Platform_Calls();
        // Starting from 5 shows that the preview itself sets the height to 0 and does not just
        // leave an old value standing.
        Single_Check_Preview_Height = 5;
        Paint_Base_Plate_Preview(10, 0, k.x2, k.y2, c);
        EXPECT_EQ(Single_Check_Preview_Height, 0) << k.x2 << " " << k.y2;
        EXPECT_EQ(Count_Platform_Calls("pxTkLn"), 0);
        EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    }
}

struct BasePlatePage : BasePlate {
    int slot = -1;
    void SetUp() override {
        BasePlate::SetUp();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 1);
    }
    // The view area goes first because its items hold pointers to fields of the record, which the
    // base class frees afterwards.
    void TearDown() override {
        Release_View_Area(slot);
        BasePlate::TearDown();
    }
    // Empties the view area and the field table before building, so that a test can build several
    // times without finding items of the page before. The result is the y reached, starting from
    // 10.
    int Build(int editable) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        int y = 10;
        return Build_Base_Plate_Page(c, slot, 0, &y, 22, 16, 950, editable);
    }
    View_Item *Find(const char *text) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->text && strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
    // Looks for the number field bound to this very variable. It compares addresses, so two fields
    // with equal values are not confused, and null means that the page has no such row.
    View_Item *Field(const double *bound) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->kind == KIND_NUMBER && item->number == bound)
                return item;
        return nullptr;
    }
};

TEST_F(BasePlatePage, BasePlateAndTstubFlange) {
    struct Case {
        double c_2;
        const char *title;
        // The length and b_s rows belong to the base plate only, while the beta_j row has to be
        // there in both cases.
        bool length, b_s;
    } cases[] = {{0.0, "Fußplatte", true, true}, {20.0, "T-Stummelflansch", false, false}};
    for (const Case &k : cases) {
        c->c_2 = k.c_2;
        int y = Build(1);
        EXPECT_GT(y, 10);
        EXPECT_NE(Find(k.title), nullptr) << k.c_2;
        EXPECT_EQ(Field(&c->plate.l) != nullptr, k.length) << k.c_2;
        EXPECT_EQ(Field(&c->b_s) != nullptr, k.b_s) << k.c_2;
        ASSERT_NE(Field(&c->beta_j), nullptr);
        EXPECT_EQ(Field(&c->beta_j)->x, 280);
        // The text of a number field is its print format, not the number shown.
        EXPECT_STREQ(Field(&c->beta_j)->text, "%6.4f");
    }
}

TEST_F(BasePlatePage, LoadsBlockAndUtilisation) {
    struct Case {
        int loads, editable;
        bool force, utilisation;
    } cases[] = {{0, 1, false, false}, {1, 0, true, false}, {1, 1, true, true}};
    // The force row depends on the loads flag alone. The utilisation line needs an editable page
    // as well, so the read-only page with loads shows the force without it.
    for (const Case &k : cases) {
        c->check_flag = k.loads;
        Build(k.editable);
        EXPECT_EQ(Find("Belastung") != nullptr, k.force) << k.loads << k.editable;
        EXPECT_EQ(Field(&c->F_C_Ed) != nullptr, k.force);
        EXPECT_EQ(Find("maximale Ausnutzung") != nullptr, k.utilisation);
    }
}

TEST_F(BasePlatePage, NotesOnlyAboveSmallUtilisation) {
    const char *note = "- einer Fußplatte mit Biegung aufgrund der Lagerpressung";
    // At 0.01 the utilisation still counts as too small for the notes, and at 0.5 they appear.
    c->U_max = 0.01;
    Build(1);
    EXPECT_EQ(Find(note), nullptr);
    c->U_max = 0.5;
    Build(1);
    EXPECT_NE(Find(note), nullptr);
}

// The example page as reviewed item dumps: editable with loads, read-only, without loads.
TEST_F(BasePlatePage, ExampleItemDumps) {
    struct Case {
        int editable, loads;
        const char *golden;
    } cases[] = {{1, 1, "base_plate_page_editable_loads.txt"},
                 {0, 1, "base_plate_page_read_only.txt"},
                 {1, 0, "base_plate_page_no_loads.txt"}};
    for (const Case &k : cases) {
        c->check_flag = k.loads;
        // The height is a global that the preview tests change, so it is reset to make the dump
        // independent of which test ran before.
        Single_Check_Preview_Height = 0;
        int y = Build(k.editable);
        // The final y is appended so that a change in the page's total height shows up even when
        // the items themselves stay the same.
        test_files::Expect_Golden(k.golden, single_check_pages_test::Dump_View_Items(slot) +
                                                "end " + std::to_string(y) + "\n");
    }
}

} // namespace
