// The library's single checks played as a user would: the example record (negative version)
// is edited page by page through the event script (one value on each of the four pages),
// checked into a list file, which is compared with its reviewed golden, and written, read
// and written again unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "../support/test_files.h"
#include "pages/base_plate_page.h"
#include "pages/bolted_connection_page.h"
#include "pages/page_states.h"
#include "pages/tstub_page.h"
#include "pages/weld_connection_page.h"
#include "single_check_page_fixture.h"
#include "widgets/view_edit.h"

namespace {

using namespace single_check_pages_test;

// Follows one typed value per page from its field to the report and the text form. Each page goes
// through load state, build and edit, store state, in that order, before its value is read from
// the record. The steps share the fixture's record and view area, so the check run, the list and
// the written text all see the edits made before them.
struct EndToEnd : Single_Check_Page {
    // Builds the page, types the value into the field bound to target, goes on with Enter and
// leaves the next field with Esc.
    void Type_Into(const std::function<void()> &build, double *target, const char *value) {
        // Drops the items of the page before, so that Field can find only what this build adds.
        Clear();
        build();
        Show_View_Area(slot);
        View_Item *field = Field(target);
        ASSERT_NE(field, nullptr);
        int x1, y1, x2, y2;
        _View_Area_Screen(_View_Area_Slot(slot), &x1, &y1, &x2, &y2);
        char click[64], type[64];
        // The point is the area's screen origin plus the field's position, moved 10 right and 2
        // up: origin (5, 30) and field (200, 76) give "click 215 104".
        snprintf(click, sizeof click, "click %d %d", x1 + field->x + 10, y1 + field->y - 2);
        snprintf(type, sizeof type, "type %s", value);
        // The whole script is queued before Edit_View_Area starts. The casts give the braced list
        // one element type, without which it would not compile.
        for (const char *line : {(const char *)click, "wait 0", (const char *)type, "key Enter", "key Esc"})
            ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
        EXPECT_EQ(Edit_View_Area(slot), 1);
    }
};

TEST_F(EndToEnd, PagesEditedThenCheckedIntoTheGoldenList) {
    const int x = 0, step = 22, small = 16, right = 950;
    int y;
    Bolted_Connection *b = &record.bolted;
    Load_Bolted_Connection_Page_State(b);
    // The build runs inside Type_Into, after the clearing. It gets y by address, so each page sets
    // y to 10 again.
    Type_Into([&] { y = 10, Build_Bolted_Connection_Page(b, slot, x, &y, step, small, right, 1); },
              &b->F_v_Ed, "50");
    Store_Bolted_Connection_Page_State(b);
    // The field takes kN and the record holds N, so the typed 50 arrives as 50 * 1000 = 50000.
    EXPECT_DOUBLE_EQ(b->F_v_Ed, 50000.0);

    Weld_Connection *k = &record.weld;
    Load_Weld_Connection_Page_State(k);
    Type_Into([&] { y = 10, Build_Weld_Connection_Page(k, slot, x, &y, step, small, right, 1); },
              &k->weld.l_w, "100");
    Store_Weld_Connection_Page_State(k);
    EXPECT_DOUBLE_EQ(k->weld.l_w, 100.0);

    Tstub *t = &record.tstub;
    Load_Tstub_Page_State(t);
    Type_Into([&] { y = 10, Build_Tstub_Page(t, slot, x, &y, step, small, right, 1); },
              &t->row_forces[0], "50");
    Store_Tstub_Page_State(t);
    EXPECT_DOUBLE_EQ(t->row_forces[0], 50000.0);

    Tstub_Compression *c = &record.compression;
    Load_Base_Plate_Page_State(c);
    Type_Into([&] { y = 10, Build_Base_Plate_Page(c, slot, x, &y, step, small, right, 1); },
              &c->F_C_Ed, "500");
    Store_Base_Plate_Page_State(c);
    EXPECT_DOUBLE_EQ(c->F_C_Ed, 500000.0);

    record.options.print_annex_parameters = 1;
    test_files::Temp_Directory dir;
    std::string path = dir.File("single_checks.oli");
    FILE *list = fopen(path.c_str(), "wb");
    ASSERT_NE(list, nullptr);
    Run_Single_Checks(&record, list);
    fclose(list);
    std::string text = test_files::Read_File(path);
    test_files::Expect_Golden("single_checks_end_to_end.oli", text);
    const char *const order[] = {"Schraubenverbindung",
                                 "Schweißverbindung",
                                 "T-Stummel mit Zugbeanspruchung",
                                 "T-Stummel mit Druckbeanspruchung",
                                 "Ergebnis",
                                 "Ausgewählte Bemessungsparameter des nationalen Anhangs",
                                 "Vorschriften"};
    // Each search starts where the last heading was found, so a heading that stands only before
    // its predecessor fails.
    size_t at = 0;
    for (const char *part : order) {
        size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }

    std::string written = test_files::Written(
        [&](FILE *f) { EXPECT_EQ(Write_Single_Check_Record(f, &record), 0); });
    Single_Check_Record again{};
    FILE *f = fmemopen(written.data(), written.size(), "r");
    ASSERT_EQ(Read_Single_Check_Record(f, &again), 0);
    fclose(f);
    // Equal texts alone would not show that the edits were written at all; the four values below
    // do.
    EXPECT_EQ(test_files::Written([&](FILE *g) { Write_Single_Check_Record(g, &again); }),
              written);
    EXPECT_DOUBLE_EQ(again.bolted.F_v_Ed, 50000.0);
    EXPECT_DOUBLE_EQ(again.weld.weld.l_w, 100.0);
    EXPECT_DOUBLE_EQ(again.tstub.row_forces[0], 50000.0);
    EXPECT_DOUBLE_EQ(again.compression.F_C_Ed, 500000.0);
    // TearDown frees only the fixture's record, so this copy is released here.
    Free_Single_Check_Record(&again);
}

} // namespace
