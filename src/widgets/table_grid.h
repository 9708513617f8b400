// Table grids: a list of fixed-size records shown as rows on a scrollable view area and
// edited in place. The owner supplies each row's cell items; the grid adds the row bands,
// row numbers, buttons that delete and duplicate a row, a band that appends one, and column
// buttons whose menu sorts a column or fills it with a series. Up to 55 grids, addressed by
// slot number; every operation ignores a slot out of range or free.
#pragma once

// Adds the cell items of one row (mode 1) at (x, y), the row's left x and top y.
typedef void (*Table_Grid_Cell_Fct)(int mode, int area, int x, int y, void *record);

// Decorations of Set_Table_Grid_Button.
enum {
    TABLE_GRID_DELETE = 1,
    TABLE_GRID_DUPLICATE = 2,
    TABLE_GRID_APPEND = 3,
    TABLE_GRID_ROW_NUMBER = 4
};
// Flags of Add_Table_Grid_Column.
enum { TABLE_GRID_SORTABLE = 1, TABLE_GRID_FILLABLE = 2 };
// Results of Edit_Table_Grid.
enum { TABLE_GRID_MISSED = 0, TABLE_GRID_HANDLED = 1, TABLE_GRID_ROWS_CHANGED = 2 };

// Create, set up and free.
int Create_Table_Grid(int area, int top_y, int left_x, int right_x, int row_height, int record_size,
                      Table_Grid_Cell_Fct cell_items);
void Move_Table_Grid(int grid, int top_y, int left_x);
void Set_Table_Grid_Template_Row(int grid, const void *record);
void Set_Table_Grid_Button(int grid, int kind, int dx, int dy);
void Set_Table_Grid_Max_Rows(int grid, int n);
int Add_Table_Grid_Column(int grid, int x, int y, int caller_value, int flags, const char *format,
                          int value_offset);
void Free_Table_Grid(int grid);
void Free_Table_Grids_Of_Area(int area);

// Rows.
void Clear_Table_Grid_Rows(int grid);
void *Append_Table_Grid_Row(int grid, const void *record);
void *First_Table_Grid_Row(int grid);
void *Next_Table_Grid_Row(int grid);
int Count_Table_Grid_Rows(int grid);
int Find_Table_Grid_Row(int grid, const void *record);

// Page building and editing.
void Build_Table_Grid_Items(int grid);
int Edit_Table_Grid(int grid);

// Column commands on the grid and column whose button was clicked.
void Sort_Table_Column_Smallest_First(void);
void Sort_Table_Column_Largest_First(void);
void Fill_Table_Column(void);

// Test support: every slot free, no command target, the fill sheet's centre unset.
void Reset_Table_Grids(void);
