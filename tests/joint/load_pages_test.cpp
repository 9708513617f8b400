// Load table pages: the grids by layout, their pictures and cells, taking the edits back into
// the load table, the page clicks, and the text import through the file dialog.
#include "joint/load_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "base/text_stream.h"
#include "environment/load_import.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/field_edit.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"
#include "widgets/screen_colours.h"
#include "widgets/table_grid.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

using test_files::Temp_Directory;
using test_files::Write_File;

// The frame's side, faked: the boxes answer from a queue and are recorded.
struct Box_Call {
    int kind, width, height;
    Info_Box_Text_Fct text;
};
std::vector<Box_Call> boxes;
std::vector<int> box_answers;
std::vector<std::string> info_file_calls;
int info_lines = 0;

int Fake_Box(int kind, int width, int height, void *, void *, Info_Box_Text_Fct text) {
    boxes.push_back({kind, width, height, text});
    if (box_answers.empty())
        return 1;
    int answer = box_answers.front();
    box_answers.erase(box_answers.begin());
    return answer;
}
FILE *Fake_Info_File(int del, int read) {
    info_file_calls.push_back(del ? "delete" : read ? "read" : "append");
    return nullptr;
}
int Fake_Info_Lines(void) {
    return info_lines;
}

enum { Cancel = 15, Ok = 16, Browse = 17 };

std::string Name40(const std::string &text) {
    std::string name = text.substr(0, 40);
    name.resize(40, ' ');
    return name;
}

struct Pages : ::testing::Test {
    int area = -1;
    Load_Table table{};
    Temp_Directory dir;
    void SetUp() override {
        boxes.clear();
        box_answers.clear();
        info_file_calls.clear();
        info_lines = 0;
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        area = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 0);
        Load_Page_Services services = {Fake_Box, Fake_Info_File, Fake_Info_Lines, nullptr, nullptr};
        Set_Load_Page_Services(&services);
    }
    void TearDown() override {
        for (Load_Record *a : {table.face_loads_system, table.node_loads, table.face_loads_ec3})
            Mem_Free(__FILE__, __LINE__, "test", a);
    }
    // A table of kind with the records (name, M_b1 in kNm, V_b1 in kN).
    void Fill(int kind, std::vector<std::pair<const char *, std::pair<double, double>>> rows) {
        Resize_Load_Table(&table, (int)rows.size(), kind);
        for (size_t i = 0; i < rows.size(); i++)
            for (Load_Record *a :
                 {table.face_loads_system, table.node_loads, table.face_loads_ec3}) {
                snprintf(a[i].name, sizeof a[i].name, "%s", rows[i].first);
                a[i].values[M_b1] = rows[i].second.first * 1e6;
                a[i].values[V_b1] = rows[i].second.second * 1e3;
            }
    }
    void Face_Page(const Load_Table_Layout &layout, int system_axes, int x = 10, int y = 20) {
        Build_Joint_Load_Table_Page(&table, &layout, system_axes, area, x, y);
        Activate_Joint_Load_Table(system_axes);
    }
    void Node_Page(const Load_Table_Layout &layout) {
        Build_Node_Load_Table_Page(&table, &layout, area, 10, 20);
        Activate_Node_Load_Table();
    }
    std::vector<View_Item *> Items(unsigned kind) {
        std::vector<View_Item *> found;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
            if (i->kind == kind)
                found.push_back(i);
        return found;
    }
    std::vector<Load_Grid_Row *> Rows() {
        std::vector<Load_Grid_Row *> rows;
        int grid = Active_Load_Grid();
        for (void *r = First_Table_Grid_Row(grid); r; r = Next_Table_Grid_Row(grid))
            rows.push_back(static_cast<Load_Grid_Row *>(r));
        return rows;
    }
    // The next text import confirms its box and chooses a file of the text.
    void Choose_Text(const std::string &text) {
        std::string path = dir.File("loads.txt");
        Write_File(path, text);
        Push_Scripted_Event(Browse);
        Push_Scripted_File(path.c_str());
        Push_Scripted_Event(Ok);
    }
};

TEST_F(Pages, TypifiedFacePageOfKindFour) {
    Fill(LOAD_KIND_FACE_SYSTEM_STATIC, {{"LK1", {50, 20}}, {"LK2", {-30, 10}}});
    Face_Page(Typified_Load_Table_Layout(0), 1, 10, 20);
    std::vector<View_Item *> bitmaps = Items(KIND_BITMAP);
    ASSERT_EQ(bitmaps.size(), 2u);
    // Header over the grid (which starts 70 below the page's y), 535 wide.
    EXPECT_STREQ(bitmaps[0]->text, "EC3_anschlusslasten_typv.bmp");
    EXPECT_EQ(bitmaps[0]->x, 10);
    EXPECT_EQ(bitmaps[0]->y, 20);
    EXPECT_EQ(bitmaps[0]->style_or_x2, 545);
    EXPECT_EQ(bitmaps[0]->y2_or_turn, 85);
    EXPECT_STREQ(bitmaps[1]->text, "EC3_anschlusslasten_typv_1_pic.bmp");
    EXPECT_EQ(bitmaps[1]->x, 570);
    EXPECT_EQ(bitmaps[1]->y2_or_turn, 530);

    std::vector<Load_Grid_Row *> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[0]->name), Name40("LK1"));
    EXPECT_DOUBLE_EQ(rows[0]->values[M_b1], 50.0);
    EXPECT_DOUBLE_EQ(rows[1]->values[V_b1], 10.0);
    // Each row: M_b1 then V_b1 as number fields, then the name.
    std::vector<View_Item *> numbers = Items(KIND_NUMBER);
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[0]->number, &rows[0]->values[M_b1]);
    EXPECT_EQ(numbers[1]->number, &rows[0]->values[V_b1]);
    EXPECT_EQ(numbers[1]->x - numbers[0]->x, 82);
    EXPECT_STREQ(numbers[0]->text, "%8.2f");
    std::vector<View_Item *> names = Items(KIND_TEXT_FIELD);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->text, rows[0]->name);
}

TEST_F(Pages, PicturesAndWidthByLayout) {
    struct Case {
        Load_Table_Layout layout;
        int page; // 0 face kind 0, 4 face kind 4, 1 node, 2 EC3
        const char *header, *sign;
        int sign_left, width;
    } cases[] = {
        {{0, 0, 0, 0, 1},
         0,
         "EC3_anschlusslasten_typv.bmp",
         "EC3_anschlusslasten_typv_pic.bmp",
         570,
         535},
        {{0, 0, 1, 0, 1},
         1,
         "EC3_knotenlasten_typv.bmp",
         "EC3_knotenlasten_typv_pic.bmp",
         570,
         535},
        {{0, 0, 0, 0, 1}, 2, "EC3_lasten_typv.bmp", "EC3_lasten_typv_pic.bmp", 570, 535},
        {{1, 3, 0, 0, 0},
         4,
         "EC3_anschlusslasten_diag.bmp",
         "EC3_anschlusslasten_diag_3_pic.bmp",
         600,
         785},
        {{1, 1, 0, 0, 0},
         0,
         "EC3_anschlusslasten_ecke2.bmp",
         "EC3_anschlusslasten_ecke2_2_pic.bmp",
         510,
         785},
        {{0, 2, 0, 0, 0}, 2, "EC3_lasten_ecke2.bmp", "EC3_lasten_ecke2_pic.bmp", 510, 785},
        {{0, 2, 0, 0, 0},
         1,
         "EC3_knotenlasten_ecke2.bmp",
         "EC3_knotenlasten_ecke2_pic.bmp",
         570,
         785},
        {{0, 0, 3, 0, 0},
         1,
         "EC3_knotenlasten_stoss2.bmp",
         "EC3_knotenlasten_stoss2_pic.bmp",
         650,
         630},
        {{0, 0, 3, 0, 0}, 2, "EC3_lasten_stoss.bmp", "EC3_lasten_stoss_pic.bmp", 570, 630},
        {{0, 0, 1, 0, 0},
         4,
         "EC3_anschlusslasten_stoss.bmp",
         "EC3_anschlusslasten_stoss_1_pic.bmp",
         570,
         630},
        {{0, 0, 0, 1, 0}, 1, "EC3_knotenlasten3.bmp", "EC3_knotenlasten3_pic.bmp", 570, 875},
        {{2, 0, 0, 0, 0}, 0, "EC3_anschlusslasten2.bmp", "EC3_anschlusslasten2_pic.bmp", 570, 875},
        {{1, 0, 0, 0, 0}, 2, "EC3_lasten1.bmp", "EC3_lasten1_pic.bmp", 570, 1130},
        {{0, 0, 0, 0, 0},
         4,
         "EC3_anschlusslasten0.bmp",
         "EC3_anschlusslasten0_1_pic.bmp",
         570,
         1130},
        // Every catalogue mode takes the catalogue pictures; the width is mode 3's.
        {{0, 0, 0, 0, 3},
         1,
         "EC3_knotenlasten_typv.bmp",
         "EC3_knotenlasten_typv_pic.bmp",
         570,
         630},
    };
    Resize_Load_Table(&table, 1, 0);
    for (const Case &c : cases) {
        Reset_Load_Pages();
        Load_Page_Services services = {Fake_Box, Fake_Info_File, Fake_Info_Lines, nullptr, nullptr};
        Set_Load_Page_Services(&services);
        Clear_View_Area(area);
        if (c.page == 1)
            Build_Node_Load_Table_Page(&table, &c.layout, area, 0, 0);
        else if (c.page == 2)
            Build_Member_Load_Table_Page(&table, &c.layout, area, 0, 0);
        else
            Build_Joint_Load_Table_Page(&table, &c.layout, c.page == 4, area, 0, 0);
        std::vector<View_Item *> bitmaps = Items(KIND_BITMAP);
        ASSERT_EQ(bitmaps.size(), 2u) << c.header;
        EXPECT_STREQ(bitmaps[0]->text, c.header);
        EXPECT_EQ(bitmaps[0]->style_or_x2, c.width) << c.header;
        EXPECT_STREQ(bitmaps[1]->text, c.sign) << c.header;
        EXPECT_EQ(bitmaps[1]->x, c.sign_left) << c.header;
    }
}

TEST_F(Pages, TwoLineRowsStartLowerAndGeneralHeadersHigher) {
    Resize_Load_Table(&table, 1, 0);
    Load_Table_Layout both = {2, 0, 0, 0, 0};
    Face_Page(both, 0, 0, 100);
    std::vector<View_Item *> bitmaps = Items(KIND_BITMAP);
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_EQ(bitmaps[0]->y, 100); // grid at 188, header from 88 above it
    EXPECT_EQ(bitmaps[0]->y2_or_turn, 183);
    // Six cells on the first line, the name, six more 21 px lower.
    std::vector<View_Item *> numbers = Items(KIND_NUMBER);
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_EQ(numbers[6]->y - numbers[0]->y, 21);
    Load_Grid_Row *row = Rows()[0];
    EXPECT_EQ(numbers[6]->number, &row->values[N_b2]);
    EXPECT_EQ(numbers[9]->number, &row->values[10]); // N_c2 sits at 10 in a face row
}

TEST_F(Pages, EditedCellGoesIntoAllThreeArrays) {
    Fill(LOAD_KIND_FACE_SYSTEM_STATIC, {{"LK1", {0, 0}}, {"LK2", {10, 5}}});
    Face_Page(Typified_Load_Table_Layout(0), 1);
    Rows()[0]->values[M_b1] = 120; // typed into the M_b1 cell
    ASSERT_EQ(Apply_Load_Tables(&table), 1);
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(table.kind, LOAD_KIND_FACE_SYSTEM_STATIC);
    for (Load_Record *a : {table.face_loads_system, table.node_loads, table.face_loads_ec3}) {
        EXPECT_DOUBLE_EQ(a[0].values[M_b1], 120000000.0);
        EXPECT_DOUBLE_EQ(a[1].values[V_b1], 5000.0);
        EXPECT_EQ(std::string(a[1].name), Name40("LK2"));
    }
    EXPECT_EQ(Active_Load_Grid(), -1); // taken back: the grid is gone
    EXPECT_EQ(Apply_Load_Tables(&table), 0);
}

// What each cell of a general face row holds when a value beyond the position's reader is typed
// into it (the editor stores the typed number and calls the cell's check, as the window does):
// the reader's largest force, 10^12 N = 10^9 kN, and moment, 10^15 Nmm = 10^9 kNm, either sign,
// one hint per cell naming the limit; the table then writes a text its reader takes back to the
// same values, and each cell, drawn again, shows its whole value. Before, the cells took any
// number, 99999999999 kNm was saved as 99999999999000000 Nmm and the saved position was
// refused; and the cells showed 8 characters of a longer value.
TEST_F(Pages, TypedCellsAreHeldToTheReadersRangeAndShownWhole) {
    const std::string log = dir.File("messages.log");
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    Init_Grafik_Mode();
    Resize_Load_Table(&table, 1, LOAD_KIND_FACE_SYSTEM);
    const Load_Table_Layout both_sides = {2, 0, 0, 0, 0}; // all twelve cells
    Face_Page(both_sides, 0);
    std::vector<View_Item *> cells = Items(KIND_NUMBER);
    ASSERT_EQ(cells.size(), 12u);
    const double *row = Rows()[0]->values;
    const double typed[] = {99999999999, 1e30, -1e30, -99999999999};
    // The cell's check, handed the cell's number as the editor hands it, with its name.
    const auto check = [](View_Item *cell, double *number) {
        const Number_Field_Edit edit = {number, cell->field_name, nullptr};
        cell->number_check(&edit);
    };
    for (size_t k = 0; k < cells.size(); k++) {
        ASSERT_TRUE(cells[k]->number >= row && cells[k]->number < row + LOAD_VALUE_COUNT) << k;
        ASSERT_NE(cells[k]->number_check, nullptr) << k;
        Write_File(log, "");
        *cells[k]->number = typed[k % 4];
        check(cells[k], cells[k]->number);
        EXPECT_EQ(std::fabs(*cells[k]->number), 1e9) << k;
        EXPECT_EQ(*cells[k]->number > 0, typed[k % 4] > 0) << k;
        const std::string hint = test_files::Read_File(log);
        EXPECT_NE(
            hint.find(typed[k % 4] > 0 ? "den Wert 1 000 000 000 k" : "den Wert -1 000 000 000 k"),
            std::string::npos)
            << k << ": " << hint;
        // Within the range the cell keeps what was typed, without a word.
        Write_File(log, "");
        double within = -999999999.99;
        check(cells[k], &within);
        EXPECT_EQ(within, -999999999.99) << k;
        // No number is no load.
        double none = NAN;
        check(cells[k], &none);
        EXPECT_EQ(none, 0.0) << k;
        EXPECT_EQ(test_files::Read_File(log).find("HINWEIS"), std::string::npos) << k;
    }
    // The moment cells name the moment in kNm, the others their force in kN (cells N, M, V).
    const struct {
        size_t cell;
        double typed;
        const char *told;
    } named[] = {
        {0, 1e30, "HINWEIS: Normalkraft darf den Wert 1 000 000 000 kN nicht überschreiten."},
        {1, 1e30, "HINWEIS: Biegemoment darf den Wert 1 000 000 000 kNm nicht überschreiten."},
        {2, -1e30, "HINWEIS: Querkraft darf den Wert -1 000 000 000 kN nicht unterschreiten."}};
    for (const auto &n : named) {
        Write_File(log, "");
        *cells[n.cell]->number = n.typed;
        check(cells[n.cell], cells[n.cell]->number);
        const std::string told = test_files::Read_File(log);
        EXPECT_NE(told.find(n.told), std::string::npos) << told;
    }

    // Drawn again: every cell shows its whole value in the nine characters it has room for.
    Clear_View_Area(area);
    Face_Page(both_sides, 0);
    cells = Items(KIND_NUMBER);
    ASSERT_EQ(cells.size(), 12u);
    for (View_Item *cell : cells) {
        char shown[64];
        snprintf(shown, sizeof shown, cell->text, *cell->number);
        EXPECT_STREQ(shown, *cell->number > 0 ? "   1e+09" : "  -1e+09");
        EXPECT_GE(cell->aux, (int)strlen(shown)); // the characters the field draws
    }

    ASSERT_EQ(Apply_Load_Tables(&table), 1);
    const Load_Record &held = table.face_loads_system[0];
    for (int i = 0; i < LOAD_VALUE_COUNT; i++) {
        const bool moment = i == M_b1 || i == M_b2 || i == M_c1 || i == M_c2;
        EXPECT_EQ(std::fabs(held.values[i]), moment ? 1e15 : 1e12) << i;
    }
    std::string text =
        test_files::Written([&](FILE *f) { EXPECT_EQ(Write_Load_Table(f, &table), 0); });
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    ASSERT_NE(f, nullptr);
    Load_Table read{};
    Read_Reason reason = {};
    EXPECT_EQ(Read_Load_Table_Reporting(f, &read, &reason), 0) << reason.english;
    fclose(f);
    ASSERT_EQ(read.count, 1);
    // (The reader takes no axial force of beam 1 from a file.)
    for (int i = N_b1 + 1; i < LOAD_VALUE_COUNT; i++)
        EXPECT_EQ(read.face_loads_system[0].values[i], held.values[i]) << i;
    for (Load_Record *a : {read.face_loads_system, read.node_loads, read.face_loads_ec3})
        Mem_Free(__FILE__, __LINE__, "test", a);
}

// A moment typed into its cell through the window's editor: the cell shows what it holds
// whole as soon as it is left, a value beyond the reader's range is held and told, and a text
// that is no number is told with the value the cell keeps, each in a box titled with the cell's
// name. Before, -1000000000 showed as "-1000000" until the page was built again, and "nan"
// became 0 without a word.
TEST_F(Pages, TypedMomentShownWholeAtOnceOrTold) {
    Resize_Load_Table(&table, 1, LOAD_KIND_FACE_SYSTEM);
    table.face_loads_system[0].values[M_b1] = 12.5e6;
    const Load_Table_Layout both_sides = {2, 0, 0, 0, 0};
    struct Case {
        const char *typed;
        double held;
        const char *drawn;
        const char *told; // "" none
    } cases[] = {
        {"type -1000000000", -1e9, "  -1e+09", ""},
        {"type 123456789.12", 123456789.12, "123456789", ""},
        {"type 1e30", 1e9, "   1e+09",
         "Fill_Message(\"HINWEIS: Biegemoment darf den Wert 1 000 000 000 kNm nicht "
         "überschreiten.\")"},
        {"type nan", 12.5, "   12.50",
         "Fill_Message(\"HINWEIS: \\\"nan\\\" ist keine Zahl; Biegemoment beh\x84lt den Wert "
         "12.5 kNm.\")"},
        {"type 1,5", 12.5, "   12.50",
         "Fill_Message(\"HINWEIS: \\\"1,5\\\" ist keine Zahl; Biegemoment beh\x84lt den Wert "
         "12.5 kNm.\")"},
    };
    for (const Case &c : cases) {
        Clear_View_Area(area);
        Face_Page(both_sides, 0);
        View_Item *moment = nullptr;
        for (View_Item *cell : Items(KIND_NUMBER))
            if (cell->number == &Rows()[0]->values[M_b1])
                moment = cell;
        ASSERT_NE(moment, nullptr);
        *moment->number = 12.5;
        char click[32];
        snprintf(click, sizeof click, "click %d %d", moment->x + 10, moment->y - 4);
        // Enter goes on to the next cell, which Esc leaves as it was.
        for (const char *line : {(const char *)click, "wait 0", c.typed, "key Enter", "key Esc"})
            ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
        Clear_Platform_Calls();
        EXPECT_EQ(Edit_View_Area(area), 1) << c.typed;
        EXPECT_EQ(*moment->number, c.held) << c.typed;
        const std::vector<std::string> calls = Platform_Calls();
        EXPECT_EQ(test_field_edit::Drawn_After_The_Edit(calls), c.drawn) << c.typed;
        const std::vector<std::string> boxes = test_field_edit::Box_Texts(calls);
        if (*c.told)
            EXPECT_EQ(boxes,
                      (std::vector<std::string>{"Set_Message_Title(\"Biegemoment\")", c.told}))
                << c.typed;
        else
            EXPECT_TRUE(boxes.empty()) << c.typed;
    }
}

// A text import beyond the reader's range is held to it, and said once.
TEST_F(Pages, ImportedValuesAreHeldToTheReadersRange) {
    const std::string log = dir.File("messages.log");
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    Init_Grafik_Mode();
    Fill(LOAD_KIND_NODE, {{"LK0", {1, 2}}});
    Node_Page(Typified_Load_Table_Layout(0));
    Write_File(log, "");
    Choose_Text("#S\n1e30 -1e40 Big\n-1e30 1e20 Big2\n120 nan LK1\n");
    EXPECT_EQ(Import_Loads_From_Text_File(), 1);
    std::vector<Load_Grid_Row *> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1]->values[M_b1], 1e9);
    EXPECT_EQ(rows[1]->values[V_b1], -1e9);
    EXPECT_EQ(rows[2]->values[M_b1], -1e9);
    EXPECT_EQ(rows[2]->values[V_b1], 1e9);
    EXPECT_EQ(rows[3]->values[M_b1], 120);
    EXPECT_EQ(rows[3]->values[V_b1], 0); // no number, no load
    const std::string hints = test_files::Read_File(log);
    EXPECT_NE(
        hints.find(
            "HINWEIS: Eingelesene Schnittgrößen wurden auf ±1 000 000 000 kN bzw. kNm begrenzt."),
        std::string::npos)
        << hints;
    EXPECT_EQ(hints.find("HINWEIS"), hints.rfind("HINWEIS")) << hints; // once
    ASSERT_EQ(Apply_Load_Tables(&table), 1);
    EXPECT_EQ(table.node_loads[1].values[M_b1], 1e15);
    EXPECT_EQ(table.node_loads[1].values[V_b1], -1e12);
}

// A name typed into a row (a new one, say) is left by the field editor without the blanks it
// was padded with; drawn again, the row's name field keeps its 40 characters' width and the
// name its padding.
TEST_F(Pages, TypedNameKeepsTheFieldsWidth) {
    Fill(LOAD_KIND_FACE_EC3, {{"LK1", {10, 5}}});
    Face_Page(Typified_Load_Table_Layout(0), 0);
    ASSERT_EQ(Items(KIND_TEXT_FIELD).size(), 1u);
    const int made = Items(KIND_TEXT_FIELD)[0]->y2_or_turn;
    EXPECT_EQ(made, 40);
    strcpy(Rows()[0]->name, "Wind"); // what the field editor leaves
    Clear_View_Area(area);           // the page drawn again: the grid keeps the edit
    Face_Page(Typified_Load_Table_Layout(0), 0);
    ASSERT_EQ(Items(KIND_TEXT_FIELD).size(), 1u);
    EXPECT_EQ(Items(KIND_TEXT_FIELD)[0]->y2_or_turn, made);
    EXPECT_EQ(std::string(Rows()[0]->name), Name40("Wind"));
}

TEST_F(Pages, FaceRowColumnTwoGroupMapsToRecordOrder) {
    Resize_Load_Table(&table, 1, 0);
    Face_Page({0, 0, 0, 0, 0}, 0);
    Load_Grid_Row *row = Rows()[0];
    std::vector<View_Item *> numbers = Items(KIND_NUMBER);
    ASSERT_EQ(numbers.size(), 9u);
    // The cells N_c2, M_c2, V_c2 are typed as 1, 2, 3.
    *numbers[6]->number = 1;
    *numbers[7]->number = 2;
    *numbers[8]->number = 3;
    EXPECT_DOUBLE_EQ(row->values[9], 3.0);
    ASSERT_EQ(Apply_Load_Tables(&table), 1);
    EXPECT_DOUBLE_EQ(table.face_loads_system[0].values[9], 1000.0);
    EXPECT_DOUBLE_EQ(table.face_loads_system[0].values[10], 2000000.0);
    EXPECT_DOUBLE_EQ(table.face_loads_system[0].values[11], 3000.0);
    EXPECT_DOUBLE_EQ(table.node_loads[0].values[11], 3000.0);
}

TEST_F(Pages, RebuildKeepsEditsOrCarriesThemIntoANewLayout) {
    Fill(LOAD_KIND_NODE, {{"LK1", {10, 5}}});
    Node_Page(Typified_Load_Table_Layout(0));
    Rows()[0]->values[M_b1] = 77;
    Node_Page(Typified_Load_Table_Layout(0)); // same layout: the unsaved edit stays
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_DOUBLE_EQ(Rows()[0]->values[M_b1], 77.0);
    EXPECT_DOUBLE_EQ(table.node_loads[0].values[M_b1], 10e6);

    // Another layout: the rows go through the table, whose three arrays keep one count.
    Rows()[0]->values[V_b1] = 4;
    Load_Grid_Row added = *Rows()[0];
    added.values[M_b1] = 9;
    Append_Table_Grid_Row(Active_Load_Grid(), &added); // the "append" band
    Node_Page(Typified_Load_Table_Layout(1));
    EXPECT_EQ(table.count, 2);
    for (Load_Record *a : {table.face_loads_system, table.node_loads, table.face_loads_ec3}) {
        EXPECT_DOUBLE_EQ(a[0].values[M_b1], 77e6);
        EXPECT_DOUBLE_EQ(a[0].values[V_b1], 4e3);
        EXPECT_DOUBLE_EQ(a[1].values[M_b1], 9e6);
    }
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_DOUBLE_EQ(Rows()[0]->values[M_b1], 77.0);
    EXPECT_EQ(Rows()[0]->layout.splice_variant, 1);
}

TEST_F(Pages, EmptyGridGivesOneBlankRecord) {
    Fill(LOAD_KIND_NODE, {{"LK1", {10, 5}}, {"LK2", {1, 1}}});
    Node_Page(Typified_Load_Table_Layout(0));
    Set_Load_Page_Button_Flags(0, 0, 0, 1); // "Tabelle löschen"
    EXPECT_EQ(Open_Load_Table_Window(), -1);
    EXPECT_EQ(info_file_calls, std::vector<std::string>{"delete"});
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Open_Load_Table_Window(), 0); // flag cleared: an ordinary click misses the grid
    ASSERT_EQ(Apply_Load_Tables(&table), 1);
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(std::string(table.node_loads[0].name), Name40(""));
    for (double v : table.face_loads_ec3[0].values)
        EXPECT_EQ(v, 0.0);
}

TEST_F(Pages, ClicksWithoutGridAndTheInformationBox) {
    EXPECT_EQ(Open_Load_Table_Window(), 0);
    Fill(LOAD_KIND_NODE, {{"LK1", {10, 5}}});
    Node_Page(Typified_Load_Table_Layout(0));
    struct Case {
        int lines, height;
    } cases[] = {{0, 544}, {27, 544}, {28, 548}, {40, 764}};
    for (const Case &c : cases) {
        boxes.clear();
        info_lines = c.lines;
        Set_Load_Page_Button_Flags(0, 1, 0, 0);
        EXPECT_EQ(Open_Load_Table_Window(), -1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, -1);
        EXPECT_EQ(boxes[0].width, 700);
        EXPECT_EQ(boxes[0].height, c.height) << c.lines;
    }
}

// The import button runs the export import the frame registers, once; without it the button
// imports nothing and the rows stay.
TEST_F(Pages, ImportButtonRunsTheRegisteredExportImport) {
    static int imports;
    imports = 0;
    Load_Page_Services services = {Fake_Box, Fake_Info_File, Fake_Info_Lines, nullptr,
                                   [] { return ++imports; }};
    Set_Load_Page_Services(&services);
    Fill(LOAD_KIND_NODE, {{"LK1", {10, 5}}});
    Node_Page(Typified_Load_Table_Layout(0));
    Set_Load_Page_Button_Flags(1, 0, 0, 0);
    EXPECT_EQ(Open_Load_Table_Window(), -1);
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(Open_Load_Table_Window(), 0); // flag cleared
    EXPECT_EQ(imports, 1);
    services.import_from_export = nullptr;
    Set_Load_Page_Services(&services);
    Set_Load_Page_Button_Flags(1, 0, 0, 0);
    EXPECT_EQ(Open_Load_Table_Window(), -1);
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(Rows().size(), 1u);
}

// Text import.

TEST_F(Pages, TextImportAppendsTypifiedRows) {
    Fill(LOAD_KIND_NODE, {{"LK0", {1, 2}}});
    Node_Page(Typified_Load_Table_Layout(0));
    Choose_Text("Lasten\n#S\n120 45 LK1\n-80;30\n1,5 2,25 " + std::string(50, 'x') + "\n#E\n");
    EXPECT_EQ(Import_Loads_From_Text_File(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, 1);
    EXPECT_EQ(boxes[0].width, 390);
    EXPECT_EQ(boxes[0].height, 190);
    std::vector<Load_Grid_Row *> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        double m, v;
        std::string name;
    } expect[] = {
        {120, 45, Name40("LK1")}, {-80, 30, Name40("")}, {1.5, 2.25, std::string(40, 'x')}};
    for (int i = 0; i < 3; i++) {
        EXPECT_DOUBLE_EQ(rows[i + 1]->values[M_b1], expect[i].m);
        EXPECT_DOUBLE_EQ(rows[i + 1]->values[V_b1], expect[i].v);
        EXPECT_EQ(std::string(rows[i + 1]->name), expect[i].name);
        EXPECT_EQ(rows[i + 1]->values[N_b1], 0.0);
    }
    // The same file again appends its combinations again.
    Choose_Text("#S\n120 45 LK1\n");
    EXPECT_EQ(Import_Loads_From_Text_File(), 1);
    EXPECT_EQ(Rows().size(), 5u);
    ASSERT_EQ(Apply_Load_Tables(&table), 1);
    EXPECT_EQ(table.count, 5);
    EXPECT_DOUBLE_EQ(table.face_loads_system[4].values[M_b1], 120e6);
}

TEST_F(Pages, TextImportIntoAGeneralFaceGrid) {
    Resize_Load_Table(&table, 1, 0);
    Face_Page({0, 0, 0, 0, 0}, 0);
    Choose_Text("#S\n1 2 3 4 5 6 7 8 9 Name\n");
    EXPECT_EQ(Import_Loads_From_Text_File(), 1);
    Load_Grid_Row *row = Rows()[1];
    // Beam 1 and column 1 in place, beam 2 untouched, the column-2 group N 7, M 8, V 9 in the
    // face row's order V, N, M.
    const double expect[12] = {1, 2, 3, 0, 0, 0, 4, 5, 6, 9, 7, 8};
    for (int i = 0; i < 12; i++)
        EXPECT_DOUBLE_EQ(row->values[i], expect[i]) << i;
}

TEST_F(Pages, TextImportThatReadsNothing) {
    Fill(LOAD_KIND_NODE, {{"LK0", {1, 2}}});
    Node_Page(Typified_Load_Table_Layout(0));
    struct Case {
        const char *what;
        int box; // answer of the explanation box
        const char *file;
        bool message;
    } cases[] = {
        {"cancelled box", 0, nullptr, false},
        {"no #S block", 1, "#T\n1 2\n", true},
        {"file dialog cancelled", 1, "", true},
    };
    for (const Case &c : cases) {
        Clear_Platform_Calls();
        box_answers = {c.box};
        if (c.file && c.file[0])
            Choose_Text(c.file);
        else if (c.file)
            Push_Scripted_Event(Cancel);
        EXPECT_EQ(Import_Loads_From_Text_File(), 0) << c.what;
        EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), c.message ? 1 : 0) << c.what;
        if (c.message) {
            EXPECT_EQ(test_files::Last_Message_Box(),
                      "Schnittgrößenimport|Es wurden keine Schnittgrößenkombinationen eingelesen."
                      "|Bitte überprüfen Sie das Dateiformat.");
        }
        EXPECT_EQ(Rows().size(), 1u) << c.what;
        Reset_Platform_Script();
    }
}

TEST_F(Pages, TextImportLimits) {
    Resize_Load_Table(&table, 5, LOAD_KIND_NODE);
    Node_Page(Typified_Load_Table_Layout(0));
    std::string text = "#S\n";
    for (int i = 0; i < 10000; i++)
        text += std::to_string(i) + " 1\n";
    Choose_Text(text);
    EXPECT_EQ(Import_Loads_From_Text_File(), 1);
    // The reader stops at 9,999 combinations, the grid at 10,000 rows.
    std::vector<Load_Grid_Row *> rows = Rows();
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_DOUBLE_EQ(rows.back()->values[M_b1], 9994.0);
}

TEST_F(Pages, TextImportHelpLines) {
    Clear_View_Area(area);
    int parameters[3] = {1, 2, 10000};
    int y = 10;
    EXPECT_EQ(Draw_Text_Import_Help(area, 5, &y, parameters), 149);
    std::vector<View_Item *> texts = Items(KIND_TEXT);
    ASSERT_EQ(texts.size(), 8u);
    const int ys[] = {10, 28, 50, 68, 91, 109, 131, 149};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(texts[i]->y, ys[i]) << i;
    EXPECT_STREQ(texts[4]->text, "Es können maximal 10000 Lastkombinationen");
    EXPECT_STREQ(texts[5]->text, "mit genau 2 Werten je Kombination eingelesen werden.");
    EXPECT_NE(texts[5]->colour, texts[4]->colour); // highlighted
    Clear_View_Area(area);
    parameters[0] = 0;
    y = 10;
    EXPECT_EQ(Draw_Text_Import_Help(area, 5, &y, parameters), 10);
    EXPECT_EQ(Draw_Text_Import_Help(area, 5, &y, nullptr), 10);
    EXPECT_TRUE(Items(KIND_TEXT).empty());
}

TEST_F(Pages, WithoutTheFramesBoxNothingIsImported) {
    Set_Load_Page_Services(nullptr);
    Fill(LOAD_KIND_NODE, {{"LK0", {1, 2}}});
    Node_Page(Typified_Load_Table_Layout(0));
    EXPECT_EQ(Import_Loads_From_Text_File(), 0);
    EXPECT_EQ(Import_Loads_From_Export(), 0);
    EXPECT_EQ(Rows().size(), 1u);
}

} // namespace
