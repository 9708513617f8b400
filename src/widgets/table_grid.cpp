// Table grids: slots, rows, items and the editing of one user action.
//
// Design notes. A grid owns a copy of every record in a doubly linked row list, plus an
// optional template row outside the list whose record the append band copies. The items a
// grid adds to its area live until the area is cleared; the hot spots among them store ints
// into the grid's slot record (the slot table is static, so the addresses hold): the row
// buttons the row's 1-based position, the column buttons the column's number, the append
// band 1. Edit_Table_Grid lets the view area handle the click and then serves the first
// request present, in the order delete, duplicate, append, column.
#include "widgets/table_grid.h"

#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "platform/ruvowin.h"
#include "widgets/table_grid_internal.h"
#include "widgets/view_internal.h"

namespace {

Table_Grid grids[TABLE_GRID_SLOTS];

// Cursor shape over the buttons, and the tooltips' font.
const int Button_Cursor = 18;
const int Tooltip_Font = 266246;
// Height above the first row taken by the column buttons' band.
const int Column_Band = 25;
// Keys that move the edit one row up or down.
const int Key_Up = 328;
const int Key_Down = 336;

Table_Grid_Row *_New_Row(int size, const void *record) {
    Table_Grid_Row *row =
        (Table_Grid_Row *)Mem_Malloc(__FILE__, __LINE__, "grid row", sizeof(Table_Grid_Row));
    if (!row)
        return nullptr;
    row->record = Mem_Calloc(__FILE__, __LINE__, "grid record", 1, (size_t)(size > 0 ? size : 1));
    if (!row->record) {
        Mem_Free(__FILE__, __LINE__, "grid row", row);
        return nullptr;
    }
    if (record && size > 0)
        memcpy(row->record, record, (size_t)size);
    row->prev = row->next = nullptr;
    return row;
}

void _Free_Row(Table_Grid_Row *row) {
    if (!row)
        return;
    Mem_Free(__FILE__, __LINE__, "grid record", row->record);
    Mem_Free(__FILE__, __LINE__, "grid row", row);
}

// Links row after the given one (at the end when after is the last row or null).
void _Link_After(Table_Grid *g, Table_Grid_Row *after, Table_Grid_Row *row) {
    if (!after)
        after = g->last;
    row->prev = after;
    row->next = after ? after->next : nullptr;
    if (after)
        after->next = row;
    else
        g->first = row;
    if (row->next)
        row->next->prev = row;
    else
        g->last = row;
    g->row_count++;
}

void _Unlink(Table_Grid *g, Table_Grid_Row *row) {
    if (row->prev)
        row->prev->next = row->next;
    else
        g->first = row->next;
    if (row->next)
        row->next->prev = row->prev;
    else
        g->last = row->prev;
    if (g->cursor == row)
        g->cursor = nullptr;
    g->row_count--;
}

// The row at the 1-based position, or null.
Table_Grid_Row *_Row_At(Table_Grid *g, int position) {
    Table_Grid_Row *row = g->first;
    for (int k = 1; row && k < position; k++)
        row = row->next;
    return position >= 1 ? row : nullptr;
}

bool _Limit_Reached(const Table_Grid *g) {
    return g->max_rows > 0 && g->row_count >= g->max_rows;
}

void _Add_Button_Hot_Spot(int area, int x1, int y1, int x2, int y2, int value, int *target,
                          const char *tooltip) {
    Add_Hot_Spot_to_View_Area(area, x1, y1, x2, y2, value, target);
    Set_Last_Hot_Spot_Mode(area, Button_Cursor);
    if (tooltip)
        Set_Last_Hot_Spot_Tooltip(area, tooltip, Tooltip_Font, Nearest_Color_Index(0, 0, 0), 0);
}

void _Wait_Left_Up(void) {
    Get_Mouse_Event();
    while (M_LEFT)
        GetYRDMessage(YRD_LEFT_UP, nullptr);
}

} // namespace

Table_Grid *_Table_Grid_Slot(int grid) {
    if (grid < 0 || grid >= TABLE_GRID_SLOTS || !grids[grid].in_use)
        return nullptr;
    return &grids[grid];
}

Table_Grid_Column *_Table_Grid_Column(Table_Grid *grid, int n) {
    Table_Grid_Column *column = grid && n >= 1 ? grid->first_column : nullptr;
    for (int k = 1; column && k < n; k++)
        column = column->next;
    return column;
}

// The lowest free slot with no rows, columns, decorations, requests or template; -1 when
// all are taken.
int Create_Table_Grid(int area, int top_y, int left_x, int right_x, int row_height, int record_size,
                      Table_Grid_Cell_Fct cell_items) {
    _Prepare_Table_Grid_Images();
    for (int slot = 0; slot < TABLE_GRID_SLOTS; slot++) {
        if (grids[slot].in_use)
            continue;
        Table_Grid &g = grids[slot];
        g = Table_Grid{};
        g.in_use = 1;
        g.area = area;
        g.top_y = top_y;
        g.left_x = left_x;
        g.right_x = right_x;
        g.row_height = row_height;
        g.record_size = record_size > 0 ? record_size : 0;
        g.cell_items = cell_items;
        return slot;
    }
    return -1;
}

// Right x and the column buttons move with the left x and top y.
void Move_Table_Grid(int grid, int top_y, int left_x) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return;
    int dx = left_x - g->left_x, dy = top_y - g->top_y;
    g->right_x += dx;
    g->left_x = left_x;
    g->top_y = top_y;
    for (Table_Grid_Column *c = g->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Clear_Table_Grid_Rows(int grid) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return;
    for (Table_Grid_Row *row = g->first; row;) {
        Table_Grid_Row *next = row->next;
        _Free_Row(row);
        row = next;
    }
    g->first = g->last = g->cursor = nullptr;
    g->row_count = 0;
}

// The stored copy, or null when memory runs out (nothing changes). The maximum row count
// is not applied here.
void *Append_Table_Grid_Row(int grid, const void *record) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return nullptr;
    Table_Grid_Row *row = _New_Row(g->record_size, record);
    if (!row)
        return nullptr;
    _Link_After(g, g->last, row);
    return row->record;
}

// Made on first use; when memory runs out the grid stays without template row.
void Set_Table_Grid_Template_Row(int grid, const void *record) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return;
    if (!g->template_row) {
        g->template_row = _New_Row(g->record_size, record);
        return;
    }
    if (record && g->record_size > 0)
        memcpy(g->template_row->record, record, (size_t)g->record_size);
}

void Set_Table_Grid_Button(int grid, int kind, int dx, int dy) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g || kind < TABLE_GRID_DELETE || kind > TABLE_GRID_ROW_NUMBER)
        return;
    g->decorations[kind - 1] = Table_Grid_Decoration{1, dx, dy};
}

void Set_Table_Grid_Max_Rows(int grid, int n) {
    if (Table_Grid *g = _Table_Grid_Slot(grid))
        g->max_rows = n;
}

// Appends a column; a value offset that leaves no room for a double inside the record is
// refused (sort and fill would write past every record), as is exhausted memory. 1 when
// added.
int Add_Table_Grid_Column(int grid, int x, int y, int caller_value, int flags, const char *format,
                          int value_offset) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g || value_offset < 0 || value_offset > g->record_size - (int)sizeof(double))
        return 0;
    Table_Grid_Column *c = (Table_Grid_Column *)Mem_Calloc(__FILE__, __LINE__, "grid column", 1,
                                                           sizeof(Table_Grid_Column));
    if (!c)
        return 0;
    snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
    c->x = x;
    c->y = y;
    c->caller_value = caller_value;
    c->value_offset = value_offset;
    c->sortable = flags & TABLE_GRID_SORTABLE ? 1 : 0;
    c->fillable = flags & TABLE_GRID_FILLABLE ? 2 : 0;
    if (g->last_column)
        g->last_column->next = c;
    else
        g->first_column = c;
    g->last_column = c;
    return 1;
}

// Rows from first to last: band, cells, delete and duplicate buttons, row number; then the
// append band and the column buttons.
void Build_Table_Grid_Items(int grid) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return;
    int light = Nearest_Color_Index(232, 232, 232);
    int grey = Nearest_Color_Index(130, 130, 130);
    const Table_Grid_Decoration &del = g->decorations[TABLE_GRID_DELETE - 1];
    const Table_Grid_Decoration &dup = g->decorations[TABLE_GRID_DUPLICATE - 1];
    const Table_Grid_Decoration &app = g->decorations[TABLE_GRID_APPEND - 1];
    const Table_Grid_Decoration &num = g->decorations[TABLE_GRID_ROW_NUMBER - 1];
    int y = g->top_y, k = 1;
    int a = g->area, lx = g->left_x;
    for (Table_Grid_Row *row = g->first; row; row = row->next, k++) {
        Add_Box_to_View_Area(a, lx, row == g->first ? y - 6 : y, g->right_x, y + g->row_height,
                             light);
        if (g->cell_items)
            g->cell_items(1, a, lx, y, row->record);
        if (del.enabled) {
            int x1 = lx + del.dx, y1 = y + del.dy;
            Add_TreeView_Image_to_View_Area(a, &Table_Grid_Delete_Image, x1, y1, x1 + 14, y1 + 16,
                                            -1);
            _Add_Button_Hot_Spot(a, x1, y1, x1 + 14, y1 + 16, k, &g->delete_request,
                                 "Zeile löschen");
        }
        if (dup.enabled) {
            int x1 = lx + dup.dx, y1 = y + dup.dy;
            if (_Limit_Reached(g)) {
                Add_TreeView_Image_to_View_Area(a, &Table_Grid_Limit_Image, x1, y1, x1 + 18,
                                                y1 + 16, -1);
            } else {
                Add_TreeView_Image_to_View_Area(a, &Table_Grid_Duplicate_Image, x1, y1, x1 + 18,
                                                y1 + 16, -1);
                _Add_Button_Hot_Spot(a, x1, y1, x1 + 18, y1 + 16, k, &g->duplicate_request,
                                     "Zeile duplizieren");
            }
        }
        if (num.enabled) {
            char text[16];
            snprintf(text, sizeof text, "%d:", k);
            Add_Text_to_View_Area(a, lx + num.dx, y + num.dy, text, 4096, grey, 1);
        }
        y += g->row_height;
    }
    if (app.enabled && !_Limit_Reached(g)) {
        Add_Box_to_View_Area(a, lx, y, g->right_x, y + g->row_height - 5, light);
        int x1 = lx + app.dx, y1 = y + app.dy;
        Add_TreeView_Image_to_View_Area(a, &Table_Grid_Append_Image, x1, y1, x1 + 35, y1 + 16, -1);
        _Add_Button_Hot_Spot(a, x1, y1, x1 + 35, y1 + 16, 1, &g->append_request,
                             "neue Zeile anfügen");
    }
    int n = 1;
    for (Table_Grid_Column *c = g->first_column; c; c = c->next, n++) {
        Add_TreeView_Image_to_View_Area(a, &Table_Grid_Column_Image, c->x - 14, c->y - 8, c->x + 14,
                                        c->y + 8, -1);
        _Add_Button_Hot_Spot(a, c->x - 14, c->y - 8, c->x + 14, c->y + 8, n, &g->chosen_column,
                             nullptr);
    }
}

// Serves the requests the click set; -1 when none was set.
static int _Serve_Requests(Table_Grid *g) {
    if (g->decorations[TABLE_GRID_DELETE - 1].enabled && g->delete_request) {
        Table_Grid_Row *row = _Row_At(g, g->delete_request);
        g->delete_request = 0;
        if (!row)
            return TABLE_GRID_HANDLED;
        _Unlink(g, row);
        _Free_Row(row);
        return TABLE_GRID_ROWS_CHANGED;
    }
    if (g->decorations[TABLE_GRID_DUPLICATE - 1].enabled && g->duplicate_request) {
        Table_Grid_Row *row = _Row_At(g, g->duplicate_request);
        g->duplicate_request = 0;
        Table_Grid_Row *copy = row ? _New_Row(g->record_size, row->record) : nullptr;
        if (!copy)
            return TABLE_GRID_HANDLED; // exhausted memory: the grid stays as it was
        _Link_After(g, row, copy);
        return TABLE_GRID_ROWS_CHANGED;
    }
    if (g->decorations[TABLE_GRID_APPEND - 1].enabled && g->append_request) {
        g->append_request = 0;
        // Without a template row the new row is a zeroed record.
        Table_Grid_Row *row =
            _New_Row(g->record_size, g->template_row ? g->template_row->record : nullptr);
        if (!row)
            return TABLE_GRID_HANDLED;
        _Link_After(g, g->last, row);
        return TABLE_GRID_ROWS_CHANGED;
    }
    if (g->first_column && g->chosen_column) {
        Table_Grid_Column *column = _Table_Grid_Column(g, g->chosen_column);
        g->chosen_column = 0;
        if (column)
            _Run_Table_Grid_Column_Menu(g, column);
        Show_View_Area(g->area);
        return TABLE_GRID_HANDLED;
    }
    return -1;
}

// One user action: 0 not on the grid, 1 handled without a change of the rows, 2 rows
// deleted, duplicated or appended. After the cursor keys the click is repeated one row
// higher or lower (scrolling first at the area's edge) and tested like any click.
int Edit_Table_Grid(int grid) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return TABLE_GRID_MISSED;
    if (!M_LEFT) {
        Track_View_Area_Hover(g->area);
        if (!M_LEFT)
            return TABLE_GRID_MISSED;
    }
    int w = 0, h = 0;
    Get_View_Area_Size(g->area, &w, &h);
    bool repeated = false;
    while (M_LEFT) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_View_Area_Origin(g->area, &ox, &oy);
        Inquire_View_Area_Scroll(g->area, &sx, &sy);
        int c = g->first_column ? Column_Band : 0;
        int a = g->decorations[TABLE_GRID_APPEND - 1].enabled ? 1 : 0;
        if (M_XPOS < g->left_x + ox - sx || M_XPOS > g->right_x + ox - sx ||
            M_YPOS < g->top_y + oy - sy - c ||
            M_YPOS > g->top_y + oy - sy + (g->row_count + a) * g->row_height)
            return TABLE_GRID_MISSED;
        LAST_SHEET_EDIT_KEY = 0;
        int changed =
            repeated ? _Edit_View_Area_At(g->area, M_XPOS, M_YPOS) : Edit_View_Area(g->area);
        if (!changed) {
            _Wait_Left_Up();
            return TABLE_GRID_HANDLED;
        }
        int served = _Serve_Requests(g);
        if (served >= 0)
            return served;
        int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != Key_Up && key != Key_Down)
            return TABLE_GRID_HANDLED;
        int step = key == Key_Up ? -g->row_height : g->row_height;
        M_YPOS += step;
        M_LEFT = 1;
        repeated = true;
        bool at_edge =
            key == Key_Up ? M_YPOS <= oy + 9 && sy > 0 : M_YPOS > oy + h - g->row_height + 10;
        if (at_edge) {
            int dx = 0, dy = step;
            Scroll_View_Area_By(g->area, &dx, &dy);
            M_YPOS -= dy;
            Show_View_Area(g->area);
        }
    }
    return TABLE_GRID_MISSED;
}

void *First_Table_Grid_Row(int grid) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return nullptr;
    g->cursor = g->first;
    return g->cursor ? g->cursor->record : nullptr;
}

void *Next_Table_Grid_Row(int grid) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g || !g->cursor)
        return nullptr;
    g->cursor = g->cursor->next;
    return g->cursor ? g->cursor->record : nullptr;
}

int Count_Table_Grid_Rows(int grid) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    return g ? g->row_count : 0;
}

// The 1-based position of the row whose stored record is that very pointer, or 0.
int Find_Table_Grid_Row(int grid, const void *record) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    int k = 1;
    for (Table_Grid_Row *row = g ? g->first : nullptr; row; row = row->next, k++)
        if (row->record == record)
            return k;
    return 0;
}

void Free_Table_Grid(int grid) {
    Table_Grid *g = _Table_Grid_Slot(grid);
    if (!g)
        return;
    Clear_Table_Grid_Rows(grid);
    _Free_Row(g->template_row);
    for (Table_Grid_Column *c = g->first_column; c;) {
        Table_Grid_Column *next = c->next;
        Mem_Free(__FILE__, __LINE__, "grid column", c);
        c = next;
    }
    *g = Table_Grid{};
}

void Free_Table_Grids_Of_Area(int area) {
    for (int slot = 0; slot < TABLE_GRID_SLOTS; slot++)
        if (grids[slot].in_use && grids[slot].area == area)
            Free_Table_Grid(slot);
}

void Reset_Table_Grids(void) {
    for (int slot = 0; slot < TABLE_GRID_SLOTS; slot++)
        Free_Table_Grid(slot);
    _Reset_Table_Grid_Commands();
    _Forget_Table_Grid_Images();
}
