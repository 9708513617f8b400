// Table grids: the items of a load-combination grid, the row list, the row buttons, the
// column commands and the fill sheet, driven by scripted clicks.
#include "widgets/table_grid.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "base/small_services.h"
#include "platform/ruvogrft.h"
#include "tests/support/test_files.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/table_grid_internal.h"
#include "widgets/view_internal.h"

namespace {

using widget_test::Queue;

// Two doubles and eight characters: 24 bytes, with v at offset 8 and name at 16. The test of the
// column offsets relies on this layout.
struct Row {
    double n;
    double v;
    char name[8];
};

// The cell items of a row: one number field over n.
void Cells(int, int area, int x, int y, void *record) {
    // Bound to n in the record itself, so the tests can read an edit back from the rows. With the
    // grid's left edge at 30 the field starts at x 90, which is why the tests click at x 100.
    Add_Float_Field_to_View_Area(area, x + 60, y + 16, &((Row *)record)->n, "%8.2f", 4096, 0,
                                 nullptr);
}

// Tells the images apart by their address. An image not listed gives "?", which makes the
// comparison with the golden text fail instead of passing unnoticed.
const char *Image_Name(const void *image) {
    if (image == &Table_Grid_Delete_Image)
        return "delete";
    if (image == &Table_Grid_Duplicate_Image)
        return "duplicate";
    if (image == &Table_Grid_Limit_Image)
        return "limit";
    if (image == &Table_Grid_Append_Image)
        return "append";
    if (image == &Table_Grid_Column_Image)
        return "column";
    return "?";
}

// Fixture with one view area and at most one current grid. The usual course of a test is Make,
// Build, Click, and then a look at Values or at the internal slot.
struct Grid : widget_test::Sheet {
    int area = -1;
    int grid = -1;
    // Screen position of content (0, 0).
    int ox = 0, oy = 0;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        area = Create_Scrollable_View_Area(100, 50, 700, 450, 0, 0);
        // Items are placed in content coordinates but scripted clicks are in screen coordinates;
        // Click adds this origin. A test that creates another area has to fetch it again.
        Get_View_Area_Origin(area, &ox, &oy);
    }
    // A load-combination grid of n rows with n = 10, 20, 30, ...
    void Make(int rows, int top = 40) {
        grid = Create_Table_Grid(area, top, 30, 380, 22, sizeof(Row), Cells);
        ASSERT_GE(grid, 0);
        // The template is all zeros, so a row made by the append button shows up in Values as 0.
        Row empty{};
        Set_Table_Grid_Template_Row(grid, &empty);
        Set_Table_Grid_Button(grid, TABLE_GRID_ROW_NUMBER, -3, 10);
        Set_Table_Grid_Button(grid, TABLE_GRID_DELETE, 0, -2);
        Set_Table_Grid_Button(grid, TABLE_GRID_DUPLICATE, 19, -2);
        Set_Table_Grid_Button(grid, TABLE_GRID_APPEND, 3, -2);
        Set_Table_Grid_Max_Rows(grid, 10000);
        for (int i = 0; i < rows; i++) {
            Row r{};
            r.n = 10.0 * (i + 1);
            // The remainder keeps the number to two digits, so the name fits its eight bytes with
            // the terminator however many rows are made.
            snprintf(r.name, sizeof r.name, "LK %d", (i + 1) % 100);
            Append_Table_Grid_Row(grid, &r);
        }
    }
    // Has to be repeated after a change of the rows, since clicks are matched against the items of
    // the last build and those items point into the rows' records.
    void Build() {
        Clear_View_Area(area);
        Build_Table_Grid_Items(grid);
        Show_View_Area(area);
    }
    // Collects n in row order. It uses the grid's own walk and therefore moves the position of a
    // walk already under way.
    std::vector<double> Values() {
        std::vector<double> values;
        for (Row *r = (Row *)First_Table_Grid_Row(grid); r; r = (Row *)Next_Table_Grid_Row(grid))
            values.push_back(r->n);
        return values;
    }
    // One click at content (x, y) handled by the grid.
    int Click(int x, int y, std::initializer_list<const char *> then = {}) {
        // Content (35, 65) becomes screen (ox + 35, oy + 65). The origin is the one fetched last,
        // with no allowance for later scrolling.
        std::string line = "click " + std::to_string(ox + x) + " " + std::to_string(oy + y);
        Queue({line.c_str()});
        // Queued behind the click, so these lines feed whatever editor or sheet the click opens
        // within the same call.
        Queue(then);
        return Edit_Table_Grid(grid);
    }
    // Writes the area's items as text, one line an item in list order, so a golden file pins the
    // positions and also the order in which the grid creates them.
    std::string Dump() {
        std::string out;
        char line[256];
        Table_Grid *g = _Table_Grid_Slot(grid);
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next) {
            switch (i->kind) {
            case KIND_BOX:
                // For boxes, images and hot spots the shared fields style_or_x2 and y2_or_turn
                // hold the lower right corner.
                snprintf(line, sizeof line, "box (%d, %d)-(%d, %d) colour %06X\n", i->x, i->y,
                         i->style_or_x2, i->y2_or_turn, i->colour);
                break;
            case KIND_TREE_IMAGE:
                snprintf(line, sizeof line, "image %s (%d, %d)-(%d, %d) colour %d\n",
                         Image_Name(i->data2), i->x, i->y, i->style_or_x2, i->y2_or_turn,
                         i->colour);
                break;
            case KIND_HOT_SPOT: {
                // A hot spot is recognised by the grid variable it writes to. With its value this
                // gives, for example, "delete = 2" for the delete button of the second row.
                int *t = (int *)i->target;
                const char *what = t == &g->delete_request      ? "delete"
                                   : t == &g->duplicate_request ? "duplicate"
                                   : t == &g->append_request    ? "append"
                                   : t == &g->chosen_column     ? "column"
                                                                : "?";
                snprintf(line, sizeof line,
                         "hot spot (%d, %d)-(%d, %d) %s = %d cursor %d tooltip \"%s\" font %d "
                         "colour %06X\n",
                         i->x, i->y, i->style_or_x2, i->y2_or_turn, what, i->data2_value, i->aux,
                         i->text ? i->text : "", i->font, i->colour);
                break;
            }
            case KIND_TEXT:
                snprintf(line, sizeof line,
                         "text \"%s\" left x %d baseline %d font %d colour %06X\n", i->text, i->x,
                         i->y, i->font, i->colour);
                break;
            case KIND_NUMBER:
                snprintf(line, sizeof line, "number field (%d, %d) \"%s\"\n", i->x, i->y, i->text);
                break;
            default:
                // Kinds without a case of their own still leave a line, so an unexpected item
                // cannot slip past the golden file.
                snprintf(line, sizeof line, "kind %u\n", i->kind);
                break;
            }
            out += line;
        }
        return out;
    }
};

TEST_F(Grid, ItemsOfALoadCombinationGrid) {
    Make(3);
    Build();
    test_files::Expect_Golden("grid_items.txt", Dump());
    View_Item *first = _View_Area_Slot(area)->first;
    EXPECT_EQ(first->y, 34); // the first band starts 6 pixels above top y
    for (View_Item *i = first; i; i = i->next) {
        if (i->kind == KIND_TEXT && std::string(i->text) == "1:") {
            // Make places the row number at -3 from the left edge 30, so the text has to end at x
            // 27 whatever its width in the font.
            EXPECT_EQ(i->x + Get_Text_Pixel_Width_In_Font("1:", 4096), 30 - 3); // right-aligned
        }
    }
}

TEST_F(Grid, AtTheMaximumOnlyLimitImagesAndNoAppendBand) {
    Make(3);
    // Lowered to the present number of rows, which puts the grid exactly at its limit.
    Set_Table_Grid_Max_Rows(grid, 3);
    EXPECT_EQ(
        Add_Table_Grid_Column(grid, 120, 20, 7, TABLE_GRID_SORTABLE, nullptr, offsetof(Row, n)), 1);
    Build();
    test_files::Expect_Golden("grid_items_limit.txt", Dump());
    // The maximum governs the buttons, not the function: a call from the program still adds a
    // fourth row.
    ASSERT_NE(Append_Table_Grid_Row(grid, nullptr), nullptr); // still appends beyond it
    EXPECT_EQ(Count_Table_Grid_Rows(grid), 4);
}

TEST_F(Grid, EmptyGridShowsColumnButtonsAndAppendBandAtTopY) {
    Make(0);
    Add_Table_Grid_Column(grid, 120, 20, 0, 0, "%5.1f", 0);
    Build();
    std::vector<std::string> kinds;
    View_Item *i = _View_Area_Slot(area)->first;
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->kind, (unsigned)KIND_BOX);
    // Without rows the append band starts at the grid's top y of 40 itself, not 6 pixels above it
    // as the first row's band does, and ends at 57.
    EXPECT_EQ(i->y, 40);
    EXPECT_EQ(i->y2_or_turn, 57);
}

TEST_F(Grid, RowListEnds) {
    Make(3);
    Table_Grid *g = _Table_Grid_Slot(grid);
    void *second = Next_Table_Grid_Row(grid) ? nullptr : nullptr;
    First_Table_Grid_Row(grid);
    second = Next_Table_Grid_Row(grid);
    // Rows are numbered from 1, which leaves 0 free to mean "not found" in the next check.
    EXPECT_EQ(Find_Table_Grid_Row(grid, second), 2);
    Row same = *(Row *)second;
    EXPECT_EQ(Find_Table_Grid_Row(grid, &same), 0); // identity, not contents
    EXPECT_NE(Next_Table_Grid_Row(grid), nullptr);
    // Asked twice on purpose: past the end the walk keeps returning null and does not start over.
    EXPECT_EQ(Next_Table_Grid_Row(grid), nullptr);
    EXPECT_EQ(Next_Table_Grid_Row(grid), nullptr);
    EXPECT_EQ(g->first->prev, nullptr);
    EXPECT_EQ(g->last->next, nullptr);
    Clear_Table_Grid_Rows(grid);
    EXPECT_EQ(g->first, nullptr);
    EXPECT_EQ(g->last, nullptr);
    EXPECT_EQ(First_Table_Grid_Row(grid), nullptr);
    // An id that names no grid counts as a grid without rows.
    EXPECT_EQ(Count_Table_Grid_Rows(55), 0);
    EXPECT_EQ(Count_Table_Grid_Rows(-1), 0);
}

TEST_F(Grid, ColumnsThatWouldWritePastTheRecordAreRefused) {
    Make(1);
    // A column is a double of eight bytes, so in a record of 24 bytes the last offset that fits is
    // 16. The cases -1, 17 and 24 each reach outside the record.
    for (int offset : {-1, (int)sizeof(Row) - 7, (int)sizeof(Row)})
        EXPECT_EQ(Add_Table_Grid_Column(grid, 10, 10, 0, 3, nullptr, offset), 0) << offset;
    // Offset 16 is accepted although name lies there: the check covers the bounds, not the type of
    // the field.
    EXPECT_EQ(Add_Table_Grid_Column(grid, 10, 10, 0, 3, nullptr, (int)sizeof(Row) - 8), 1);
    Table_Grid *g = _Table_Grid_Slot(grid);
    // A null format is replaced by this default. Of the flags 3 the column keeps the bit value 2
    // in fillable, not a plain 1.
    EXPECT_STREQ(g->first_column->format, "%14.8f");
    EXPECT_EQ(g->first_column->fillable, 2);
}

TEST_F(Grid, SlotsRunOutAndComeBack) {
    for (int i = 0; i < TABLE_GRID_SLOTS; i++)
        ASSERT_EQ(Create_Table_Grid(area, 0, 0, 10, 10, 8, nullptr), i);
    EXPECT_EQ(Create_Table_Grid(area, 0, 0, 10, 10, 8, nullptr), -1);
    // With all the slots taken, the freed one is the single candidate, so the next grid must get
    // id 17. Once the whole area is freed, numbering starts again at 0.
    Free_Table_Grid(17);
    EXPECT_EQ(Create_Table_Grid(area, 0, 0, 10, 10, 8, nullptr), 17);
    Free_Table_Grids_Of_Area(area);
    EXPECT_EQ(Create_Table_Grid(area, 0, 0, 10, 10, 8, nullptr), 0);
}

TEST_F(Grid, MoveCarriesTheColumnButtons) {
    Make(1);
    Add_Table_Grid_Column(grid, 120, 20, 0, 1, nullptr, 0);
    // The arguments are the new top and left, in the order used by Create_Table_Grid. Both move by
    // 10 here, so the right edge goes from 380 to 390 and the column button from (120, 20) to
    // (130, 30). Swapped, they would move it by 20 across and 0 down.
    Move_Table_Grid(grid, 50, 40);
    Table_Grid *g = _Table_Grid_Slot(grid);
    EXPECT_EQ(g->right_x, 390);
    EXPECT_EQ(g->first_column->x, 130);
    EXPECT_EQ(g->first_column->y, 30);
}

TEST_F(Grid, RowButtons) {
    Make(3);
    Build();
    // Delete row 2: its button is at (30, 60)-(44, 76).
    EXPECT_EQ(Click(35, 65), TABLE_GRID_ROWS_CHANGED);
    EXPECT_EQ(Values(), (std::vector<double>{10, 30}));
    Build();
    // Duplicate the last row (row 2 now): (49, 60)-(67, 76).
    EXPECT_EQ(Click(55, 65), TABLE_GRID_ROWS_CHANGED);
    EXPECT_EQ(Values(), (std::vector<double>{10, 30, 30}));
    Table_Grid *g = _Table_Grid_Slot(grid);
    // The duplicate needs a record of its own; with a shared one, an edit in either row would
    // change both.
    EXPECT_NE(g->last->record, g->last->prev->record);
    Build();
    // Append: band below row 3 at y 106; image (33, 104)-(68, 120).
    EXPECT_EQ(Click(40, 110), TABLE_GRID_ROWS_CHANGED);
    EXPECT_EQ(Values(), (std::vector<double>{10, 30, 30, 0}));
    Build();
    // Delete the first row, then the last.
    EXPECT_EQ(Click(35, 43), TABLE_GRID_ROWS_CHANGED);
    Build();
    // The first row is gone already, so the appended row is now the third, 2 * 22 pixels below the
    // first.
    EXPECT_EQ(Click(35, 43 + 2 * 22), TABLE_GRID_ROWS_CHANGED);
    EXPECT_EQ(Values(), (std::vector<double>{30, 30}));
    Build();
    // A click on the band but no item: handled, nothing changes; outside the grid: missed.
    EXPECT_EQ(Click(300, 45), TABLE_GRID_HANDLED);
    EXPECT_EQ(Click(500, 45), TABLE_GRID_MISSED);
    EXPECT_EQ(Click(300, 200), TABLE_GRID_MISSED);
    EXPECT_EQ(Count_Table_Grid_Rows(grid), 2);
}

TEST_F(Grid, DeletingTheOnlyRowLeavesAnEmptyList) {
    Make(1);
    Build();
    EXPECT_EQ(Click(35, 43), TABLE_GRID_ROWS_CHANGED);
    Table_Grid *g = _Table_Grid_Slot(grid);
    // The row removed is first and last at once, so both ends have to be cleared; a pointer left
    // in either would refer to a freed row.
    EXPECT_EQ(g->first, nullptr);
    EXPECT_EQ(g->last, nullptr);
    EXPECT_EQ(Count_Table_Grid_Rows(grid), 0);
}

TEST_F(Grid, AppendWithoutTemplateGivesAZeroedRecord) {
    // Built by hand instead of with Make, because Make sets a template.
    grid = Create_Table_Grid(area, 40, 30, 380, 22, sizeof(Row), Cells);
    Set_Table_Grid_Button(grid, TABLE_GRID_APPEND, 3, -2);
    Build();
    EXPECT_EQ(Click(40, 44), TABLE_GRID_ROWS_CHANGED);
    Row *row = (Row *)First_Table_Grid_Row(grid);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->n, 0.0);
    EXPECT_EQ(row->name[0], '\0');
}

TEST_F(Grid, CursorUpInTheFirstRowLeavesTheGrid) {
    grid = Create_Table_Grid(area, 40, 30, 380, 22, sizeof(Row), Cells);
    Row r{};
    r.n = 1.0;
    Append_Table_Grid_Row(grid, &r);
    Append_Table_Grid_Row(grid, &r);
    Build();
    // The number field of row 2 (content y 62 + 16): type, then cursor up: the click is
    // repeated on row 1, whose field is edited in turn; up again leaves the grid.
    EXPECT_EQ(Click(100, 74, {"wait 0", "type 5", "key Up", "wait 0", "type 7", "key Up"}),
              TABLE_GRID_MISSED);
    EXPECT_EQ(Values(), (std::vector<double>{7, 5}));
}

// Cursor down at the bottom edge of the area scrolls one row first and repeats the click on
// the row below, now at the same screen height.
TEST_F(Grid, CursorDownAtTheBottomScrollsFirst) {
    // Replaces the fixture's area by one 100 pixels high. The rows start at y 40 and are 22 high,
    // so the third spans 84 to 106 and is cut off by the lower edge.
    Release_View_Area(area);
    area = Create_Scrollable_View_Area(100, 50, 500, 150, 0, 1);
    Get_View_Area_Origin(area, &ox, &oy);
    grid = Create_Table_Grid(area, 40, 30, 380, 22, sizeof(Row), Cells);
    for (int i = 0; i < 8; i++) {
        Row r{};
        r.n = i + 1.0;
        Append_Table_Grid_Row(grid, &r);
    }
    Build();
    EXPECT_EQ(Click(100, 74, {"wait 0", "type 5", "key Down", "wait 0", "type 7", "key Enter"}),
              TABLE_GRID_HANDLED);
    // Row 3's field at the bottom edge takes an edit only once the area has scrolled (the
    // travel after Enter may scroll on to row 4).
    EXPECT_EQ(Values(), (std::vector<double>{1, 5, 7, 4, 5, 6, 7, 8}));
    // Preset to -1 so that an inquiry that stores nothing fails the check; one row of scrolling is
    // 22 pixels.
    int sx = -1, sy = -1;
    Inquire_View_Area_Scroll(area, &sx, &sy);
    EXPECT_GE(sy, 22);
}

TEST_F(Grid, SortsExchangeContentsAndKeepEqualValuesApart) {
    Make(0);
    double values[] = {3, 1, 2, 1};
    const char *names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; i++) {
        Row r{};
        r.n = values[i];
        strcpy(r.name, names[i]);
        Append_Table_Grid_Row(grid, &r);
    }
    void *first = First_Table_Grid_Row(grid);
    Add_Table_Grid_Column(grid, 120, 20, 0, TABLE_GRID_SORTABLE, nullptr, offsetof(Row, n));
    Build();
    // The menu opens inside Edit_Table_Grid, so its answer has to be waiting in the script before
    // the click is made.
    Push_Scripted_Line("menu Spalte sortieren/aufsteigend");
    EXPECT_EQ(Click(120, 20), TABLE_GRID_HANDLED);
    EXPECT_EQ(Values(), (std::vector<double>{1, 1, 2, 3}));
    // Sorting moves the contents between the records, so pointers held by the items keep pointing
    // at the same row position, now with other values.
    EXPECT_EQ(First_Table_Grid_Row(grid), first); // the rows keep their records
    std::string order;
    for (Row *r = (Row *)First_Table_Grid_Row(grid); r; r = (Row *)Next_Table_Grid_Row(grid))
        order += r->name;
    EXPECT_EQ(order, "bdca"); // the equal values in their exchange order
    Push_Scripted_Line("menu Spalte sortieren/absteigend");
    EXPECT_EQ(Click(120, 20), TABLE_GRID_HANDLED);
    EXPECT_EQ(Values(), (std::vector<double>{3, 2, 1, 1}));
    // Filling is not enabled for this column: the menu runs no command.
    Push_Scripted_Line("menu Spalte belegen");
    EXPECT_EQ(Click(120, 20), TABLE_GRID_HANDLED);
    // Looks in the log of platform calls: the title and position of the fill sheet must not occur
    // there.
    EXPECT_FALSE(widget_test::Called("Define_Prop_Sheet(349, 265, 675, 503, 1, 1, "
                                     "\"Tabellenspalte belegen\", 11, 1)"));
}

// The fill sheet over a four-row grid; its controls stand relative to (349, 265).
struct Fill : Grid {
    // Starts each test from n = 10, 20, 30, 40 with a column that can be filled but not sorted.
    void SetUp() override {
        Grid::SetUp();
        Make(4);
        Add_Table_Grid_Column(grid, 120, 20, 0, TABLE_GRID_FILLABLE, "%8.2f", offsetof(Row, n));
        Build();
    }
    // Runs the fill with the sheet input given.
    void Run(std::initializer_list<const char *> input) {
        // Menu answer first, then the click on the column button, then the sheet's input. The grid
        // reports the click as handled for a cancelled sheet too.
        Push_Scripted_Line("menu Spalte belegen");
        std::string press = "click " + std::to_string(ox + 120) + " " + std::to_string(oy + 20);
        Queue({press.c_str()});
        Queue(input);
        EXPECT_EQ(Edit_Table_Grid(grid), TABLE_GRID_HANDLED);
    }
};

// Sheet positions of the controls.
#define RANGE_RADIO "click 465 338"
// Absolute screen positions, so they hold just as long as the sheet opens at (349, 265).
// START_FIELD, for instance, is 203 across and 138 down from that corner, on the field created at
// (197, 133).
#define FIRST_FIELD "click 445 361"
#define LAST_FIELD "click 592 361"
#define START_FIELD "click 552 403"
#define INCREMENT_FIELD "click 552 435"

TEST_F(Fill, WholeColumnFromStartInSteps) {
    // The Enter after a number ends that field; the extra one at the end confirms the sheet. Row k
    // then gets 10 + 5 * (k - 1).
    Run({START_FIELD, "type 10", "key Enter", INCREMENT_FIELD, "type 5", "key Enter", "key Enter"});
    EXPECT_EQ(Values(), (std::vector<double>{10, 15, 20, 25}));
    EXPECT_TRUE(widget_test::Called(
        "Define_Prop_Sheet(349, 265, 675, 503, 1, 1, \"Tabellenspalte belegen\", 11, 1)"));
    EXPECT_TRUE(widget_test::Called("msStCu(376, 483)"));
    EXPECT_TRUE(widget_test::Called("Add_Float_to_PS(197, 133, 8, \"%8.2f\", 1, 0)"));
}

TEST_F(Fill, RangeThreeToFiveOverFourRowsFillsRowsThreeAndFour) {
    // The range is cut at the last row and no fifth row is made. Counting starts at the first row
    // filled: row 3 gets 1 and row 4 gets 1 + 2 = 3.
    Run({RANGE_RADIO, FIRST_FIELD, "type 3", "key Enter", LAST_FIELD, "type 5", "key Enter",
         START_FIELD, "type 1", "key Enter", INCREMENT_FIELD, "type 2", "key Enter", "key Enter"});
    EXPECT_EQ(Values(), (std::vector<double>{10, 20, 1, 3}));
}

TEST_F(Fill, RangeEdgeCases) {
    struct Case {
        const char *what;
        const char *first, *last;
        std::vector<double> values;
    } cases[] = {
        {"first row beyond the rows fills nothing", "type 7", "type 9", {10, 20, 30, 40}},
        {"huge first row fills nothing", "type 1e12", "type 1e13", {10, 20, 30, 40}},
        // "nan" is no number the field's editor takes: the first row stays at 1.
        {"not a number keeps the first row", "type nan", "type 3", {0, 0, 0, 40}},
        {"last below first lowers first: one row", "type 2", "type 1", {0, 20, 30, 40}},
    };
    for (const Case &c : cases) {
        // The increment is left alone and the start is 0, so a filled row reads 0 and an untouched
        // one keeps its multiple of 10.
        Run({RANGE_RADIO, FIRST_FIELD, c.first, "key Enter", LAST_FIELD, c.last, "key Enter",
             START_FIELD, "type 0", "key Enter", "key Enter"});
        // All cases share this line, so the message names the one that failed.
        EXPECT_EQ(Values(), c.values) << c.what;
        // Put the values back for the next case.
        int k = 1;
        // The cases run on the same grid, and without this the zeros of one fill would be taken
        // for results of the next.
        for (Row *r = (Row *)First_Table_Grid_Row(grid); r; r = (Row *)Next_Table_Grid_Row(grid))
            r->n = 10.0 * k++;
    }
}

TEST_F(Fill, EnteringFirstAboveLastRaisesLast) {
    // last 2 first, then first 3: the last row is raised to 3, one row filled.
    Run({RANGE_RADIO, LAST_FIELD, "type 2", "key Enter", FIRST_FIELD, "type 3", "key Enter",
         START_FIELD, "type 0", "key Enter", "key Enter"});
    EXPECT_EQ(Values(), (std::vector<double>{10, 20, 0, 40})); // last raised to 3
}

TEST_F(Fill, CancelChangesNothingAndTheCentreIsKept) {
    // The 99 has been accepted by its field when Esc comes, so this shows that entries reach the
    // rows with the confirmation of the sheet and not before.
    Run({START_FIELD, "type 99", "key Enter", "key Esc"});
    EXPECT_EQ(Values(), (std::vector<double>{10, 20, 30, 40}));
    // Without clearing the log, the call of the first opening would satisfy the check below and
    // the second opening would go untested.
    Clear_Platform_Calls();
    Run({"key Esc"});
    EXPECT_TRUE(widget_test::Called(
        "Define_Prop_Sheet(349, 265, 675, 503, 1, 1, \"Tabellenspalte belegen\", 11, 1)"));
}

} // namespace
