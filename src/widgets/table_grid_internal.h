// Shared inside the table grids: the slot record, the built-in images and the column menu.
#pragma once
#include "widgets/table_grid.h"

struct TreeView_Image;

struct Table_Grid_Row {
    void *record; // record-size bytes, owned
    Table_Grid_Row *prev, *next;
};

struct Table_Grid_Column {
    char format[36];  // printf format of one double
    int x, y;         // centre of the column button (content coordinates)
    int caller_value; // stored, never interpreted
    int value_offset; // byte offset of the column's double in a record
    int sortable;     // 0 or 1
    int fillable;     // 0 or 2
    Table_Grid_Column *next;
};

// One decoration: enabled and its offsets from the row's left x and top y.
struct Table_Grid_Decoration {
    int enabled;
    int dx, dy;
};

struct Table_Grid {
    int in_use;
    int area;        // view-area slot
    int row_count;   // rows in the list (the template not counted)
    int record_size; // bytes
    int top_y;       // top of the first row (content coordinates)
    int left_x, right_x;
    int row_height;
    int append_request;                   // set by the append band's hot spot
    int max_rows;                         // 0: no limit
    Table_Grid_Decoration decorations[4]; // delete, duplicate, append band, row number
    // Hot spots store ints: the requested row as its 1-based position, the chosen column as
    // its 1-based number; 0 none. Nothing changes the rows between building and the click.
    int delete_request;
    int duplicate_request;
    Table_Grid_Cell_Fct cell_items;
    Table_Grid_Column *first_column, *last_column;
    int chosen_column;
    Table_Grid_Row *template_row;
    Table_Grid_Row *first, *last;
    Table_Grid_Row *cursor;
};

enum { TABLE_GRID_SLOTS = 55 };

// The slot record of a grid in use, else null.
Table_Grid *_Table_Grid_Slot(int grid);
// The n-th column (1-based), or null.
Table_Grid_Column *_Table_Grid_Column(Table_Grid *grid, int n);

// The five images; their palettes are turned into colour values on the first call.
void _Prepare_Table_Grid_Images(void);
void _Forget_Table_Grid_Images(void);
extern const TreeView_Image Table_Grid_Delete_Image;
extern const TreeView_Image Table_Grid_Duplicate_Image;
extern const TreeView_Image Table_Grid_Limit_Image;
extern const TreeView_Image Table_Grid_Append_Image;
extern const TreeView_Image Table_Grid_Column_Image;

// Runs the column menu of the column for the grid (the command target while it runs).
void _Run_Table_Grid_Column_Menu(Table_Grid *grid, Table_Grid_Column *column);
// Forgets the command target and the fill sheet's centre.
void _Reset_Table_Grid_Commands(void);
