// Load table pages: grids of the internal-forces page, their layouts and pictures, taking the
// edits back into the Load_Table, and the text import. The export import is in
// load_import.cpp; both share the page state of joint/load_pages_internal.h.
#include "joint/load_pages.h"

#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "base/message_sink.h"
#include "joint/load_pages_internal.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "widgets/control_word_file.h"
#include "widgets/dialog_helpers.h"
#include "widgets/message.h"
#include "widgets/screen_colours.h"
#include "widgets/table_grid.h"
#include "widgets/view_items.h"

// A fresh process starts as Reset_Load_Pages leaves it: no grid, none active (zeroed
// statics would name grid 0 in slot 0 as the active one).
Load_Page_State Load_Pages = [] {
    // Reset_Load_Pages sets the same start values; a field that must not start at zero has to be
    // set in both places.
    Load_Page_State state = {};
    for (int g = 0; g < LOAD_GRID_COUNT; g++) {
        state.slot[g] = -1;
        state.change_flag[g] = 1;
    }
    state.active = -1;
    state.current_area = -1;
    return state;
}();

namespace {

// The header picture is stretched over the strip above the grid, so it needs no position of its
// own. The four numbers place the sign picture; they are coordinates of the view area and are not
// shifted by the page's x and y.
struct Picture_Names {
    const char *header;
    const char *sign;
    int left, top, right, bottom;
};

// Decides in _Build_Page whether an existing grid may stay. A layout field that changes the
// columns must be compared here, otherwise the old grid would stay under the new header.
bool _Same_Layout(const Load_Table_Layout &a, const Load_Table_Layout &b) {
    return a.side_layout == b.side_layout && a.corner_variant == b.corner_variant &&
           a.splice_variant == b.splice_variant && a.column_head == b.column_head &&
           a.catalogue_mode == b.catalogue_mode;
}

// Header and sign picture of the face page (kind 4 with system_axes).
Picture_Names _Face_Pictures(const Load_Table_Layout &l, int system_axes) {
    // The tests run from the special layouts to the general ones, and the first match wins:
    // catalogue, diagonal corner (variant 3), other corners, then the table below. Within the
    // corner pictures, side and axes choose among four signs.
    bool left = l.side_layout == 1;
    if (l.catalogue_mode > 0)
        return {"EC3_anschlusslasten_typv.bmp",
                system_axes ? "EC3_anschlusslasten_typv_1_pic.bmp"
                            : "EC3_anschlusslasten_typv_pic.bmp",
                570,
                260,
                850,
                530};
    if (l.corner_variant == 3) {
        const char *sign = system_axes ? (left ? "EC3_anschlusslasten_diag_3_pic.bmp"
                                               : "EC3_anschlusslasten_diag_1_pic.bmp")
                                       : (left ? "EC3_anschlusslasten_diag_2_pic.bmp"
                                               : "EC3_anschlusslasten_diag_pic.bmp");
        return {"EC3_anschlusslasten_diag.bmp", sign, 600, 360, 910, 580};
    }
    if (l.corner_variant != 0) {
        const char *sign = system_axes ? (left ? "EC3_anschlusslasten_ecke2_3_pic.bmp"
                                               : "EC3_anschlusslasten_ecke2_1_pic.bmp")
                                       : (left ? "EC3_anschlusslasten_ecke2_2_pic.bmp"
                                               : "EC3_anschlusslasten_ecke2_pic.bmp");
        return {"EC3_anschlusslasten_ecke2.bmp", sign, 510, 260, 940, 630};
    }
    // Each row holds the header, the sign, and the sign with system axes.
    static const char *const names[][3] = {
        {"EC3_anschlusslasten_stoss.bmp", "EC3_anschlusslasten_stoss_pic.bmp",
         "EC3_anschlusslasten_stoss_1_pic.bmp"},
        {"EC3_anschlusslasten3.bmp", "EC3_anschlusslasten3_pic.bmp",
         "EC3_anschlusslasten3_1_pic.bmp"},
        {"EC3_anschlusslasten2.bmp", "EC3_anschlusslasten2_pic.bmp",
         "EC3_anschlusslasten2_1_pic.bmp"},
        {"EC3_anschlusslasten1.bmp", "EC3_anschlusslasten1_pic.bmp",
         "EC3_anschlusslasten1_1_pic.bmp"},
        {"EC3_anschlusslasten0.bmp", "EC3_anschlusslasten0_pic.bmp",
         "EC3_anschlusslasten0_1_pic.bmp"}};
    // The order of the tests ranks the layouts: a splice wins over a column head, and that over
    // the side layout. A column head with side_layout 2 therefore gives k = 1, while side_layout 2
    // alone gives k = 2.
    int k = l.splice_variant != 0 ? 0 : l.column_head ? 1 : l.side_layout == 2 ? 2 : left ? 3 : 4;
    return {names[k][0], names[k][system_axes ? 2 : 1], 570, 260, 940, 630};
}

// Header and sign picture of the node page (node) or the EC3 page.
Picture_Names _Other_Pictures(const Load_Table_Layout &l, bool node) {
    // Same ranking of the layouts as in _Face_Pictures, but without the choice of axes, so that
    // only the left side has a second sign in the corner layouts.
    bool left = l.side_layout == 1;
    if (l.catalogue_mode > 0)
        return node ? Picture_Names{"EC3_knotenlasten_typv.bmp",
                                    "EC3_knotenlasten_typv_pic.bmp",
                                    570,
                                    260,
                                    850,
                                    530}
                    : Picture_Names{
                          "EC3_lasten_typv.bmp", "EC3_lasten_typv_pic.bmp", 570, 260, 850, 530};
    if (l.corner_variant == 3)
        return node ? Picture_Names{"EC3_knotenlasten_diag.bmp",
                                    left ? "EC3_knotenlasten_diag_2_pic.bmp"
                                         : "EC3_knotenlasten_diag_pic.bmp",
                                    600,
                                    360,
                                    910,
                                    580}
                    : Picture_Names{"EC3_lasten_diag.bmp",
                                    left ? "EC3_lasten_diag_2_pic.bmp" : "EC3_lasten_diag_pic.bmp",
                                    600,
                                    360,
                                    910,
                                    580};
    if (l.corner_variant != 0)
        return node
                   ? Picture_Names{"EC3_knotenlasten_ecke2.bmp",
                                   left ? "EC3_knotenlasten_ecke2_2_pic.bmp"
                                        : "EC3_knotenlasten_ecke2_pic.bmp",
                                   570,
                                   260,
                                   940,
                                   630}
                   : Picture_Names{"EC3_lasten_ecke2.bmp",
                                   left ? "EC3_lasten_ecke2_2_pic.bmp" : "EC3_lasten_ecke2_pic.bmp",
                                   510,
                                   260,
                                   940,
                                   630};
    // Only the node page has its own pictures for splice variant 3; the EC3 page falls through to
    // row 0 of the table, as for the other splices.
    if (node && l.splice_variant == 3)
        return {
            "EC3_knotenlasten_stoss2.bmp", "EC3_knotenlasten_stoss2_pic.bmp", 650, 460, 930, 630};
    static const char *const names[][4] = {{"EC3_knotenlasten_stoss.bmp",
                                            "EC3_knotenlasten_stoss_pic.bmp",
                                            "EC3_lasten_stoss.bmp", "EC3_lasten_stoss_pic.bmp"},
                                           {"EC3_knotenlasten3.bmp", "EC3_knotenlasten3_pic.bmp",
                                            "EC3_lasten3.bmp", "EC3_lasten3_pic.bmp"},
                                           {"EC3_knotenlasten2.bmp", "EC3_knotenlasten2_pic.bmp",
                                            "EC3_lasten2.bmp", "EC3_lasten2_pic.bmp"},
                                           {"EC3_knotenlasten1.bmp", "EC3_knotenlasten1_pic.bmp",
                                            "EC3_lasten1.bmp", "EC3_lasten1_pic.bmp"},
                                           {"EC3_knotenlasten0.bmp", "EC3_knotenlasten0_pic.bmp",
                                            "EC3_lasten0.bmp", "EC3_lasten0_pic.bmp"}};
    // Row k is chosen as in _Face_Pictures. Columns 0 and 1 hold header and sign of the node page,
    // columns 2 and 3 those of the EC3 page.
    int k = l.splice_variant != 0 ? 0 : l.column_head ? 1 : l.side_layout == 2 ? 2 : left ? 3 : 4;
    return {names[k][node ? 0 : 2], names[k][node ? 1 : 3], 570, 260, 940, 630};
}

// Such rows are 44 px high instead of 22, and the grid starts 88 px below the page's y instead of
// 70. _Create_Grid and _Build_Page both ask here, so that the header picture and the grid fit
// together.
bool _Two_Line_Rows(const Load_Table_Layout &l) {
    return l.side_layout == 2 || l.column_head;
}

bool _Is_Face_Grid(int grid) {
    return grid == LOAD_GRID_FACE || grid == LOAD_GRID_FACE_SYSTEM;
}

// The table array a grid edits: 0 face, 1 node, 2 EC3.
int _Array_Of_Grid(int grid) {
    // The two face grids differ only in pictures and change flag; they edit the same array.
    return _Is_Face_Grid(grid) ? 0 : grid == LOAD_GRID_NODE ? 1 : 2;
}

void _Draw_Row(int mode, int area, int x, int y, void *record, int grid);

// The face grid of kind 4 draws like the one of kind 0, with its own change flag.
void _Draw_Face_System_Row(int mode, int area, int x, int y, void *record) {
    _Draw_Row(mode, area, x, y, record, LOAD_GRID_FACE_SYSTEM);
}

// The grid calls its drawing function without saying which grid it is, so each kind needs a
// function of its own that adds the number.
Table_Grid_Cell_Fct _Cell_Fct(int grid) {
    return grid == LOAD_GRID_FACE          ? Draw_Face_Load_Row
           : grid == LOAD_GRID_FACE_SYSTEM ? _Draw_Face_System_Row
           : grid == LOAD_GRID_NODE        ? Draw_Node_Load_Row
                                           : Draw_EC3_Load_Row;
}

// Takes an index of the record, not of the grid row: in a face row the column-2 values stand at
// other places.
bool _Is_Moment(int index) {
    return index == M_b1 || index == M_b2 || index == M_c1 || index == M_c2;
}

// The layout is stored in the row itself because _Draw_Row gets nothing but the row and picks the
// cells from it. The blank name is padded to full length, since the text field is as wide as its
// text.
Load_Grid_Row _Template_Row(const Load_Table_Layout &layout) {
    Load_Grid_Row row;
    memset(&row, 0, sizeof row);
    strcpy(row.name, " ");
    Pad_With_Blanks(row.name, LOAD_GRID_NAME_LENGTH + 1);
    row.layout = layout;
    return row;
}

// Grid row from a record: kN and kNm, the face grid's column-2 group in its row order.
Load_Grid_Row _Row_From_Record(const Load_Record &record, const Load_Table_Layout &layout,
                               bool face) {
    Load_Grid_Row row = _Template_Row(layout);
    Set_Load_Grid_Name(row.name, record.name);
    // The record holds N and Nmm: a moment of 250e6 becomes 250 kNm, a force of 120e3 becomes 120
    // kN. The factor follows the record index i, the place in the row follows Load_Row_Index.
    for (int i = 0; i < LOAD_VALUE_COUNT; i++)
        row.values[Load_Row_Index(i, face)] = record.values[i] * (_Is_Moment(i) ? 1e-6 : 1e-3);
    return row;
}

// Reverse of _Row_From_Record; both must use the same index mapping and reciprocal factors, or
// values would change each time a page is rebuilt. No range is checked here: typed cells are held
// by _Hold_Cell, imported rows by Hold_Load_Grid_Row.
Load_Record _Record_From_Row(const Load_Grid_Row &row, bool face) {
    Load_Record record;
    memset(&record, 0, sizeof record);
    Set_Load_Grid_Name(record.name, row.name);
    for (int i = 0; i < LOAD_VALUE_COUNT; i++)
        record.values[i] = row.values[Load_Row_Index(i, face)] * (_Is_Moment(i) ? 1e6 : 1e3);
    return record;
}

// The grid's rows as a new record array of max(rows, 1) records.
Load_Record *_Read_Grid(int grid, int *count) {
    // Requires an existing grid; the callers test the slot before. The returned array belongs to
    // the caller.
    int slot = Load_Pages.slot[grid];
    int rows = Count_Table_Grid_Rows(slot);
    int n = rows > 0 ? rows : 1;
    auto *records = static_cast<Load_Record *>(
        Mem_Calloc(__FILE__, __LINE__, "load grid", (size_t)n, sizeof(Load_Record)));
    if (!records)
        Exit_Out_Of_Memory();
    // A grid without rows still gives one record with zero loads and a blank name, so the table's
    // count does not drop to 0 through an emptied grid.
    if (rows < 1) {
        strcpy(records[0].name, " ");
        Pad_With_Blanks(records[0].name, LOAD_GRID_NAME_LENGTH + 1);
    }
    int k = 0;
    // The bound k < n keeps the loop inside the array; records that are not reached stay zeroed by
    // the allocation.
    for (auto *row = static_cast<Load_Grid_Row *>(First_Table_Grid_Row(slot)); row && k < n;
         row = static_cast<Load_Grid_Row *>(Next_Table_Grid_Row(slot)))
        records[k++] = _Record_From_Row(*row, _Is_Face_Grid(grid));
    *count = n;
    return records;
}

void _Free_Grid(int grid) {
    if (Load_Pages.slot[grid] >= 0)
        Free_Table_Grid(Load_Pages.slot[grid]);
    Load_Pages.slot[grid] = -1;
    // An active number without a grid behind it would mislead the functions working on the active
    // grid. Whoever recreates the grid must therefore set active again, as the clear button's
    // branch does.
    if (Load_Pages.active == grid)
        Load_Pages.active = -1;
}

// A new grid of the layout at the page's place, filled with the records.
void _Create_Grid(int grid, const Load_Table_Layout &layout, int area, int x, int y, int count,
                  const Load_Record *records) {
    // The page width is also the width of the header picture.
    int width = Load_Page_Width(layout);
    bool two = _Two_Line_Rows(layout);
    int top = y + (two ? 88 : 70);
    int slot = Create_Table_Grid(area, top, x + 5, x + width + 10, two ? 44 : 22,
                                 (int)sizeof(Load_Grid_Row), _Cell_Fct(grid));
    // The slot is stored even when it is negative: _Activate, Open_Load_Table_Window and
    // Apply_Load_Tables then treat the page as having no grid.
    Load_Pages.slot[grid] = slot;
    // Layout and place are remembered so that the clear button can build an empty grid at the same
    // spot, and so that _Touch_Rows can restore the layout.
    Load_Pages.grid_layout[grid] = layout;
    Load_Pages.grid_area[grid] = area;
    Load_Pages.grid_x[grid] = x;
    Load_Pages.grid_y[grid] = y;
    if (slot < 0)
        return;
    Load_Grid_Row templ = _Template_Row(layout);
    Set_Table_Grid_Template_Row(slot, &templ);
    Set_Table_Grid_Button(slot, TABLE_GRID_ROW_NUMBER, -3, 10);
    Set_Table_Grid_Button(slot, TABLE_GRID_DELETE, 0, -2);
    Set_Table_Grid_Button(slot, TABLE_GRID_DUPLICATE, 19, -2);
    Set_Table_Grid_Button(slot, TABLE_GRID_APPEND, 3, -2);
    Set_Table_Grid_Max_Rows(slot, LOAD_TABLE_MAX_COUNT);
    // A null array leaves the grid empty, whatever count says.
    for (int i = 0; records && i < count; i++) {
        Load_Grid_Row row = _Row_From_Record(records[i], layout, _Is_Face_Grid(grid));
        Append_Table_Grid_Row(slot, &row);
    }
}

// Takes the grid back into the table's array of its page, the other two arrays becoming
// copies of it; the grid is freed.
void _Take_Back(int grid, Load_Table *table) {
    // The rows are read completely before the old array and the grid are released; the new array
    // then passes into the table's ownership.
    int n = 0;
    Load_Record *records = _Read_Grid(grid, &n);
    int array = _Array_Of_Grid(grid);
    Load_Record **target = array == 0   ? &table->face_loads_system
                           : array == 1 ? &table->node_loads
                                        : &table->face_loads_ec3;
    Mem_Free(__FILE__, __LINE__, "load table", *target);
    *target = records;
    table->count = n;
    _Free_Grid(grid);
    // Array 1, for example, is copied to 0 and 2, so the page taken back last decides the loads of
    // all three pages.
    for (int other = 0; other < 3; other++)
        if (other != array)
            Copy_Load_Array(table, array, other);
}

// Adds the pictures on each call but creates a grid only when none with this layout exists. The
// page is not made active here; that is left to _Activate.
void _Build_Page(int grid, Load_Table *table, const Load_Table_Layout *layout,
                 const Picture_Names &pictures, int area, int x, int y) {
    if (!layout)
        return;
    int width = Load_Page_Width(*layout);
    int top = y + (_Two_Line_Rows(*layout) ? 88 : 70);
    // The picture ends 5 px above the grid. With two-line rows it starts at the page's y and is 83
    // px high, otherwise it is 65 px high. A catalogue layout keeps the 65 px even when its grid
    // starts at y + 88; the picture then starts at y + 18.
    int header_top = layout->catalogue_mode == 0 && _Two_Line_Rows(*layout) ? top - 88 : top - 70;
    Add_Bitmap_to_View_Area(area, pictures.header, x, header_top, x + width, top - 5, WHITE_CI);
    Add_Bitmap_to_View_Area(area, pictures.sign, pictures.left, pictures.top, pictures.right,
                            pictures.bottom, WHITE_CI);
    // Recorded before the early return below, because the text import and
    // Append_Rows_To_Active_Grid take the layout of the page built last.
    Load_Pages.current_layout = *layout;
    Load_Pages.current_area = area;
    Load_Pages.current_x = x;
    Load_Pages.current_y = y;
    if (Load_Pages.slot[grid] >= 0) {
        if (_Same_Layout(Load_Pages.grid_layout[grid], *layout))
            return; // the user's unsaved edits stay
        // After a change of layout the edits go into the table first and are read from there into
        // the new grid, so values without a cell in the new layout are kept as well. Without a
        // table the edits are dropped.
        if (table)
            _Take_Back(grid, table);
        // Has an effect only when there was no table, since _Take_Back has already freed the grid
        // otherwise.
        _Free_Grid(grid);
    }
    const Load_Record *records = nullptr;
    // The array is picked after the take-back above, which replaces the table's arrays; a pointer
    // fetched earlier would point to freed memory.
    if (table) {
        int array = _Array_Of_Grid(grid);
        records = array == 0   ? table->face_loads_system
                  : array == 1 ? table->node_loads
                               : table->face_loads_ec3;
    }
    _Create_Grid(grid, *layout, area, x, y, table && records ? table->count : 0, records);
}

// Requires a page built before. If its grid is missing, the grid that was active until now stays
// active.
void _Activate(int grid) {
    if (Load_Pages.slot[grid] < 0)
        return;
    Build_Table_Grid_Items(Load_Pages.slot[grid]);
    Load_Pages.active = grid;
}

// The largest value of a cell, kN or kNm: what the reader of the position takes.
double _Cell_Max(int record_index) {
    // The limits are given in N and Nmm like the records, hence the same factors as in
    // _Row_From_Record.
    return _Is_Moment(record_index) ? LOAD_MOMENT_MAX / 1e6 : LOAD_FORCE_MAX / 1e3;
}

// A value that is no number ("nan") is no load: 0, never the range's end of 10^9 in a cell
// that may take either sign.
void _No_Number_As_Zero(double *value) {
    if (value && std::isnan(*value))
        *value = 0.0;
}

// A cell's format: "%8.2f"; a value longer than the nine characters the cell has room for
// (before the next cell, 82 px on) with fewer decimals or its leading digits, so that it is
// never cut.
enum { Cell_Width = 8, Cell_Decimals = 2, Cell_Room = 9 };

// A typed cell held to the reader's range, with a hint, and shown whole at once; by the kind of
// value the cell holds.
void _Hold_Cell(const Number_Field_Edit *edit, int record_index, const char *unit) {
    // NaN is replaced first, so that the range check gets a real number.
    _No_Number_As_Zero(edit->number);
    Hold_Typed_Value(edit->number, -_Cell_Max(record_index), _Cell_Max(record_index), edit->name,
                     unit, 0, edit->refused);
    // The format is fitted last, to the value as held. -12345.67 has nine characters and keeps its
    // two decimals; 1234567.89 has ten and is shown with fewer.
    Fit_Number_Field_To_Value(edit->number, Cell_Width, Cell_Decimals, Cell_Room);
}
// A check function receives only the edited field, not its place in the row, so there is one
// function per kind of value. N_b1, M_b1 and V_b1 stand for all cells of their kind.
void _Hold_Normal_Force(const Number_Field_Edit *edit) {
    _Hold_Cell(edit, N_b1, "kN");
}
void _Hold_Moment(const Number_Field_Edit *edit) {
    _Hold_Cell(edit, M_b1, "kNm");
}
void _Hold_Shear_Force(const Number_Field_Edit *edit) {
    _Hold_Cell(edit, V_b1, "kN");
}

// One number cell of a row.
void _Add_Cell(int area, int x, int y, Load_Grid_Row *row, int record_index, bool face, int *flag) {
    // The field works directly on the row's value through this pointer, so there is no separate
    // step that copies an edit into the row.
    double *value = &row->values[Load_Row_Index(record_index, face)];
    char format[16];
    Whole_Value_Format(format, sizeof format, Cell_Width, Cell_Decimals, *value, Cell_Room);
    Add_Float_Field_to_View_Area(area, x, y, value, format, Sheet_Style_C, Screen_Colours.black,
                                 flag);
    static const View_Number_Check hold[] = {_Hold_Normal_Force, _Hold_Moment, _Hold_Shear_Force};
    static const char *const names[] = {"Normalkraft", "Biegemoment", "Querkraft"};
    // Needs the record indices to run N, M, V in threes, starting at a multiple of three. The row
    // index would not do: in a face row V_c2 stands at 9, and 9 % 3 would pick the check for
    // normal forces.
    Set_Last_Field_Check(area, hold[record_index % 3], names[record_index % 3]);
}

// Cells of one row: number fields 82 px apart from 47 px, then the name field.
void _Draw_Cells(int area, int x, int y, Load_Grid_Row *row, int grid, const int *cells, int n,
                 const int *second, int n2) {
    // Each grid kind has its own flag, shared by all of its fields, names included.
    int *flag = &Load_Pages.change_flag[grid];
    bool face = _Is_Face_Grid(grid);
    // Cells start at 47, 129, 211 and so on. The name follows the last cell of the first line:
    // after six cells it stands at 47 + 6 * 82 = 539.
    int cx = x + 47;
    for (int k = 0; k < n; k++, cx += 82)
        _Add_Cell(area, cx, y + 10, row, cells[k], face, flag);
    // The field editor leaves a typed name without its padding; the field's width is its
    // text's, so the row's name is padded again before each drawing.
    Pad_With_Blanks(row->name, LOAD_GRID_NAME_LENGTH + 1);
    Add_Text_Field_to_View_Area(area, cx, y + 10, row->name, Sheet_Style_C, Screen_Colours.black,
                                flag);
    // The second line starts under the first cell again, 21 px lower, and has no name field.
    cx = x + 47;
    for (int k = 0; k < n2; k++, cx += 82)
        _Add_Cell(area, cx, y + 31, row, second[k], face, flag);
}

void _Draw_Row(int mode, int area, int x, int y, void *record, int grid) {
    // Only mode 1 draws; calls with another mode or without a row leave the view as it is.
    if (mode != 1 || !record)
        return;
    auto *row = static_cast<Load_Grid_Row *>(record);
    const Load_Table_Layout &l = row->layout;
    // The lists hold record indices from left to right as the cells appear. They have to agree
    // with the columns of the header pictures, which are fixed bitmaps.
    static const int typified[] = {M_b1, V_b1};
    static const int three[] = {N_b1, M_b1, V_b1};
    static const int two_n[] = {N_b1, M_b1};
    static const int corner[] = {N_b1, M_b1, V_b1, M_b2, V_b2};
    static const int side0[] = {N_b1, M_b1, V_b1, N_c1, M_c1, V_c1, N_c2, M_c2, V_c2};
    static const int side1[] = {N_b2, M_b2, V_b2, N_c1, M_c1, V_c1, N_c2, M_c2, V_c2};
    static const int six[] = {N_b1, M_b1, V_b1, N_c1, M_c1, V_c1};
    static const int beam2_c2[] = {N_b2, M_b2, V_b2, N_c2, M_c2, V_c2};
    static const int beam2[] = {N_b2, M_b2, V_b2};
    // As with the pictures, the first match wins. A row with column_head set and side_layout 2
    // gets six cells above and the three of the second beam below; without the column head, the
    // second line also has the upper column's three.
    if (l.catalogue_mode == 1)
        _Draw_Cells(area, x, y, row, grid, typified, 2, nullptr, 0);
    else if (l.catalogue_mode == 3 || l.splice_variant != 0) {
        // On the node page, splice variant 2 has no cell for the shear force; the face and EC3
        // grids of the same layout show all three values.
        if (grid == LOAD_GRID_NODE && l.splice_variant == 2)
            _Draw_Cells(area, x, y, row, grid, two_n, 2, nullptr, 0);
        else
            _Draw_Cells(area, x, y, row, grid, three, 3, nullptr, 0);
    } else if (l.corner_variant == 1 || l.corner_variant == 2)
        _Draw_Cells(area, x, y, row, grid, corner, 5, nullptr, 0);
    else if (l.corner_variant == 3)
        _Draw_Cells(area, x, y, row, grid, three, 3, nullptr, 0);
    else if (l.column_head)
        _Draw_Cells(area, x, y, row, grid, six, 6, beam2, 3);
    else if (l.side_layout == 2)
        _Draw_Cells(area, x, y, row, grid, six, 6, beam2_c2, 6);
    else if (l.side_layout == 1)
        _Draw_Cells(area, x, y, row, grid, side1, 9, nullptr, 0);
    else
        _Draw_Cells(area, x, y, row, grid, side0, 9, nullptr, 0);
}

// After an edit or import every row carries the grid's layout again.
void _Touch_Rows(int grid) {
    // _Draw_Row chooses the cells by the row's own layout. A row left with a zeroed layout would
    // be drawn with nine cells whatever the header shows.
    int slot = Load_Pages.slot[grid];
    for (auto *row = static_cast<Load_Grid_Row *>(First_Table_Grid_Row(slot)); row;
         row = static_cast<Load_Grid_Row *>(Next_Table_Grid_Row(slot)))
        row->layout = Load_Pages.grid_layout[grid];
}

} // namespace

// The buffer must hold 48 bytes. Longer text is cut at LOAD_GRID_NAME_LENGTH, and a null text
// gives a blank name. The text must not lie in the buffer itself, which is cleared before the
// copy.
void Set_Load_Grid_Name(char *name, const char *text) {
    size_t length = text ? strnlen(text, LOAD_GRID_NAME_LENGTH) : 0;
    memset(name, 0, 48);
    memcpy(name, text ? text : "", length);
    Pad_With_Blanks(name, LOAD_GRID_NAME_LENGTH + 1);
}

// In face rows the second column group is ordered V, N, M at places 9, 10 and 11; all other values
// keep their record index. Each access to a row's values has to go through this function with the
// right face flag, or forces and moments of that group change places.
int Load_Row_Index(int record_index, bool face) {
    if (!face)
        return record_index;
    switch (record_index) {
    case N_c2:
        return 10;
    case M_c2:
        return 11;
    case V_c2:
        return 9;
    default:
        return record_index;
    }
}

// The order of the tests counts: a column head takes 875 even with a splice, and a corner takes
// 785 before either is looked at. The default of 1130 serves the one-sided layouts, whose nine
// cells reach to 47 + 9 * 82 = 785 before the name begins.
int Load_Page_Width(const Load_Table_Layout &l) {
    if (l.catalogue_mode == 1)
        return 535;
    if (l.corner_variant != 0)
        return 785;
    if (l.column_head)
        return 875;
    if (l.catalogue_mode == 3 || l.splice_variant != 0)
        return 630;
    if (l.side_layout == 2)
        return 875;
    return 1130;
}

// Without the service the answer is 0, which the text import takes as not confirmed.
int Info_Box(int kind, int width, int height, void *parameters, Info_Box_Text_Fct text) {
    if (!Load_Pages.services.show_info_box)
        return 0;
    return Load_Pages.services.show_info_box(kind, width, height, nullptr, parameters, text);
}

// Returns null when no service is set, so a caller that wants to use the file has to test the
// result.
FILE *Import_Info_File(int del, int read) {
    if (!Load_Pages.services.access_import_info_file)
        return nullptr;
    return Load_Pages.services.access_import_info_file(del, read);
}

// Does not move y; the caller adds the line spacing itself, which lets it vary the gaps between
// paragraphs.
int Text_Line(int area, int x, int *y, const char *text, bool highlight) {
    Add_Text_to_View_Area(area, x, *y, text, Sheet_Style_C,
                          highlight ? Screen_Colours.blue : Screen_Colours.black, 0);
    return *y;
}

// Returns how many values were changed. The face flag must match the row, because the limit
// depends on whether a place holds a force or a moment.
int Hold_Load_Grid_Row(Load_Grid_Row *row, bool face) {
    int held = 0;
    for (int i = 0; row && i < LOAD_VALUE_COUNT; i++) {
        double *value = &row->values[Load_Row_Index(i, face)];
        const double before = *value;
        _No_Number_As_Zero(value);
        Hold_In_Range(value, -_Cell_Max(i), _Cell_Max(i));
        // A NaN that became 0 is not counted, since the message speaks of limited values only. It
        // needs the explicit test because NaN compares unequal to everything.
        held += !(*value == before) && !std::isnan(before);
    }
    return held;
}

// One number stands for both units, which is right only while the force limit in kN equals the
// moment limit in kNm.
void Report_Held_Imported_Loads(void) {
    char limit[80];
    Readable_Number(limit, sizeof limit, _Cell_Max(N_b1), 0);
    Route_Hint_Message(0, "Eingelesene Schnittgrößen wurden auf ±%s kN bzw. kNm begrenzt", limit);
}

void Append_Rows_To_Active_Grid(const Load_Grid_Row *rows, int count) {
    if (Load_Pages.active < 0)
        return;
    // New rows are to have the columns of the page built last, so the template is renewed before
    // anything is appended.
    int slot = Load_Pages.slot[Load_Pages.active];
    Load_Grid_Row templ = _Template_Row(Load_Pages.current_layout);
    Set_Table_Grid_Template_Row(slot, &templ);
    const bool face = _Is_Face_Grid(Load_Pages.active);
    int held = 0;
    // The grid's row limit holds for imports too.
    for (int i = 0; i < count && Count_Table_Grid_Rows(slot) < LOAD_TABLE_MAX_COUNT; i++) {
        // Works on a copy: the caller's rows keep their values even where the grid's are held to
        // the range.
        Load_Grid_Row row = rows[i];
        held += Hold_Load_Grid_Row(&row, face);
        Append_Table_Grid_Row(slot, &row);
    }
    // One message for the whole import, however many values were held.
    if (held)
        Report_Held_Imported_Loads();
}

Load_Grid_Row New_Load_Grid_Row(const Load_Table_Layout &layout) {
    return _Template_Row(layout);
}

// The structure is copied, so the caller's may go out of scope, but the functions it names must
// stay callable. Null removes all services; the calls that depend on them then do nothing.
void Set_Load_Page_Services(const Load_Page_Services *services) {
    if (services)
        Load_Pages.services = *services;
    else
        memset(&Load_Pages.services, 0, sizeof Load_Pages.services);
}

Load_Table_Layout Typified_Load_Table_Layout(int splice) {
    // The values are given by position and rely on the order of the fields in Load_Table_Layout.
    return {0, 0, splice ? 1 : 0, 0, 1};
}

void Build_Joint_Load_Table_Page(Load_Table *table, const Load_Table_Layout *layout,
                                 int system_axes, int area, int x, int y) {
    // The layout is dereferenced for the pictures before _Build_Page can test it, so the test is
    // needed here too.
    if (!layout)
        return;
    _Build_Page(system_axes ? LOAD_GRID_FACE_SYSTEM : LOAD_GRID_FACE, table, layout,
                _Face_Pictures(*layout, system_axes), area, x, y);
}

void Build_Node_Load_Table_Page(Load_Table *table, const Load_Table_Layout *layout, int area, int x,
                                int y) {
    if (!layout)
        return;
    _Build_Page(LOAD_GRID_NODE, table, layout, _Other_Pictures(*layout, true), area, x, y);
}

void Build_Member_Load_Table_Page(Load_Table *table, const Load_Table_Layout *layout, int area,
                                  int x, int y) {
    if (!layout)
        return;
    _Build_Page(LOAD_GRID_EC3, table, layout, _Other_Pictures(*layout, false), area, x, y);
}

void Activate_Joint_Load_Table(int system_axes) {
    _Activate(system_axes ? LOAD_GRID_FACE_SYSTEM : LOAD_GRID_FACE);
}
void Activate_Node_Load_Table(void) {
    _Activate(LOAD_GRID_NODE);
}
void Activate_Member_Load_Table(void) {
    _Activate(LOAD_GRID_EC3);
}

// Stores which button was pressed; Open_Load_Table_Window acts on it at its next call and clears
// the flag it has handled.
void Set_Load_Page_Button_Flags(int import_export, int show_info, int import_text, int clear) {
    Load_Pages.import_flag = import_export;
    Load_Pages.info_flag = show_info;
    Load_Pages.text_import_flag = import_text;
    Load_Pages.clear_flag = clear;
}

// Returns the slot of the table grid, not the page's grid number; -1 when no page is active.
int Active_Load_Grid(void) {
    return Load_Pages.active >= 0 ? Load_Pages.slot[Load_Pages.active] : -1;
}

// Handles one step of the page. A pending button flag comes before the editing of cells, and only
// one is served per call, in the order clear, export import, info, text import. Returns 0 without
// an active grid, -1 when something was handled here, otherwise the result of the grid editor.
int Open_Load_Table_Window(void) {
    int grid = Load_Pages.active;
    if (grid < 0 || Load_Pages.slot[grid] < 0)
        return 0;
    if (Load_Pages.clear_flag) {
        // The layout is copied because _Create_Grid takes it by reference and writes the stored
        // one.
        Load_Table_Layout layout = Load_Pages.grid_layout[grid];
        int area = Load_Pages.grid_area[grid], x = Load_Pages.grid_x[grid],
            y = Load_Pages.grid_y[grid];
        _Free_Grid(grid);
        _Create_Grid(grid, layout, area, x, y, 0, nullptr);
        // _Free_Grid has set active to -1; without this line the emptied page could no longer be
        // edited or applied.
        Load_Pages.active = grid;
        Import_Info_File(1, 0);
        Load_Pages.clear_flag = 0;
        return -1;
    }
    if (Load_Pages.import_flag) {
        // Without the service the flag is still cleared, so the button does not stay pending.
        if (Load_Pages.services.import_from_export)
            Load_Pages.services.import_from_export();
        _Touch_Rows(grid);
        Load_Pages.import_flag = 0;
        return -1;
    }
    if (Load_Pages.info_flag) {
        int lines = Load_Pages.services.count_import_info_lines
                        ? Load_Pages.services.count_import_info_lines()
                        : 0;
        // 18 px per line, but at least 500: 20 lines would need 360 and get 500, 30 lines get 540.
        // A further 44 px are added for the box.
        int height = 18 * lines < 500 ? 500 : 18 * lines;
        Info_Box(-1, 700, height + 44, nullptr, Load_Pages.services.draw_import_info);
        Load_Pages.info_flag = 0;
        return -1;
    }
    if (Load_Pages.text_import_flag) {
        Import_Loads_From_Text_File();
        _Touch_Rows(grid);
        Load_Pages.text_import_flag = 0;
        return -1;
    }
    int result = Edit_Table_Grid(Load_Pages.slot[grid]);
    // The editor may have added or changed rows, so their layout is set again before control
    // returns.
    if (result == TABLE_GRID_HANDLED) {
        _Touch_Rows(grid);
        return -1;
    }
    return result;
}

// Returns 1 when the active grid went into the table. The grid is freed and no longer active after
// that, so a second call returns 0 until a page has been built and activated again.
int Apply_Load_Tables(Load_Table *table) {
    int grid = Load_Pages.active;
    if (!table || grid < 0 || Load_Pages.slot[grid] < 0)
        return 0;
    _Take_Back(grid, table);
    return 1;
}

void Draw_Face_Load_Row(int mode, int area, int x, int y, void *record) {
    _Draw_Row(mode, area, x, y, record, LOAD_GRID_FACE);
}
void Draw_Node_Load_Row(int mode, int area, int x, int y, void *record) {
    _Draw_Row(mode, area, x, y, record, LOAD_GRID_NODE);
}
void Draw_EC3_Load_Row(int mode, int area, int x, int y, void *record) {
    _Draw_Row(mode, area, x, y, record, LOAD_GRID_EC3);
}

// ---- Text import -----------------------------------------------------------------------------

int Text_Import_Value_Count(const Load_Table_Layout &l, const int **cells) {
    static const int corner[] = {N_b1, M_b1, V_b1, M_b2, V_b2};
    static const int typified[] = {M_b1, V_b1};
    static const int three[] = {N_b1, M_b1, V_b1};
    // For two-line rows the file gives the first line's values and then the second's, so this list
    // and the next must follow the cell order in _Draw_Row.
    static const int head[] = {N_b1, M_b1, V_b1, N_c1, M_c1, V_c1, N_b2, M_b2, V_b2};
    static const int both[] = {N_b1, M_b1, V_b1, N_c1, M_c1, V_c1,
                               N_b2, M_b2, V_b2, N_c2, M_c2, V_c2};
    static const int side1[] = {N_b2, M_b2, V_b2, N_c1, M_c1, V_c1, N_c2, M_c2, V_c2};
    static const int side0[] = {N_b1, M_b1, V_b1, N_c1, M_c1, V_c1, N_c2, M_c2, V_c2};
    const int *c;
    int n;
    if (l.corner_variant != 0)
        c = corner, n = 5;
    else if (l.catalogue_mode == 1)
        c = typified, n = 2;
    else if (l.catalogue_mode == 3 || l.splice_variant != 0)
        c = three, n = 3;
    else if (l.column_head)
        c = head, n = 9;
    else if (l.side_layout == 2)
        c = both, n = 12;
    else if (l.side_layout == 1)
        c = side1, n = 9;
    else
        c = side0, n = 9;
    if (cells)
        *cells = c;
    return n;
}

// The parameters are a switch that must be at least 1, the values per combination and the largest
// number of combinations, as set up in Import_Loads_From_Text_File. Without them nothing is drawn
// and y is returned unchanged.
int Draw_Text_Import_Help(int area, int x, int *y, void *parameters) {
    const int *p = static_cast<const int *>(parameters);
    if (!y || !p || p[0] < 1)
        return y ? *y : 0;
    char text[120];
    Text_Line(area, x, y, "Die Schnittgrößen werden von einer Textdatei im Ascii-Format", false);
    *y += 18;
    Text_Line(area, x, y, "eingelesen und an die bestehende Tabelle angehängt.", false);
    *y += 22;
    Text_Line(area, x, y, "Die Datei muss zunächst das Steuerwort '#S' enthalten,", true);
    *y += 18;
    Text_Line(area, x, y, "anschließend werden die Einlesewerte erwartet.", false);
    *y += 23;
    snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen", p[2]);
    Text_Line(area, x, y, text, false);
    *y += 18;
    snprintf(text, sizeof text, "mit genau %d Werten je Kombination eingelesen werden.", p[1]);
    Text_Line(area, x, y, text, true);
    *y += 22;
    Text_Line(area, x, y, "Die Trennung erfolgt durch Leerzeichen oder Semikola,", false);
    *y += 18;
    Text_Line(area, x, y, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false);
    return *y;
}

// Shows the format help, reads the file into plain arrays, turns them into grid rows and appends
// these to the active grid. Returns 0 when the box is not confirmed or nothing was read.
int Import_Loads_From_Text_File(void) {
    const int *cells = nullptr;
    int n = Text_Import_Value_Count(Load_Pages.current_layout, &cells);
    int parameters[3] = {1, n, LOAD_TABLE_MAX_COUNT};
    if (Info_Box(1, 390, 190, parameters, Draw_Text_Import_Help) != 1)
        return 0;
    // Sized for the largest import before the file is read: n values per combination, one
    // combination after the other, and 41 bytes for each name.
    auto *values = static_cast<double *>(Mem_Calloc(
        __FILE__, __LINE__, "text import", (size_t)n * LOAD_TABLE_MAX_COUNT, sizeof(double)));
    auto *names = static_cast<char *>(
        Mem_Calloc(__FILE__, __LINE__, "text import", (size_t)LOAD_TABLE_MAX_COUNT, 41));
    if (!values || !names)
        Exit_Out_Of_Memory();
    int count = 0;
    Read_Control_Word_Values(values, &count, n, n, LOAD_TABLE_MAX_COUNT, names, 41, 'S');
    // Both buffers have to be released on this path as well.
    if (count < 1) {
        Show_Titled_Box("Schnittgrößenimport",
                        "Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                        "Bitte überprüfen Sie das Dateiformat.");
        Mem_Free(__FILE__, __LINE__, "text import", values);
        Mem_Free(__FILE__, __LINE__, "text import", names);
        return 0;
    }
    bool face = Load_Pages.active >= 0 && _Is_Face_Grid(Load_Pages.active);
    auto *rows = static_cast<Load_Grid_Row *>(
        Mem_Calloc(__FILE__, __LINE__, "text import", (size_t)count, sizeof(Load_Grid_Row)));
    if (!rows)
        Exit_Out_Of_Memory();
    for (int k = 0; k < count; k++) {
        Load_Grid_Row &row = rows[k];
        row = _Template_Row(Load_Pages.current_layout);
        // The numbers are taken as kN and kNm like the cells, without conversion. In a two-sided
        // layout the tenth number, i = 9, is N_c2 and goes to place 10 of a face row, but to its
        // record index in the other grids.
        for (int i = 0; i < n; i++)
            row.values[Load_Row_Index(cells[i], face)] = values[(size_t)k * n + i];
        Set_Load_Grid_Name(row.name, names + (size_t)k * 41);
    }
    // The range and the row limit are applied in there, not while reading.
    Append_Rows_To_Active_Grid(rows, count);
    Mem_Free(__FILE__, __LINE__, "text import", rows);
    Mem_Free(__FILE__, __LINE__, "text import", values);
    Mem_Free(__FILE__, __LINE__, "text import", names);
    return 1;
}

void Set_Load_Import_Extra_Cut(int value) {
    // Reduced to 0 or 1: 3 is stored as 1, and a negative value as 0.
    Load_Pages.extra_cut = value > 0 ? 1 : 0;
}

// Only forgets the grids and does not free them, so it belongs where no grid is open. The services
// and the button flags are cleared too; Set_Load_Page_Services has to be called again afterwards.
void Reset_Load_Pages(void) {
    memset(&Load_Pages, 0, sizeof Load_Pages);
    for (int g = 0; g < LOAD_GRID_COUNT; g++) {
        Load_Pages.slot[g] = -1;
        Load_Pages.change_flag[g] = 1;
    }
    Load_Pages.active = -1;
    Load_Pages.current_area = -1;
}
