// Page state shared by the load-table pages and the two load imports.
#pragma once
#include <cstdio>

#include "joint/load_pages.h"

// Grid slots of the page state.
enum {
    LOAD_GRID_FACE = 0,        // face loads, kind 0
    LOAD_GRID_FACE_SYSTEM = 1, // face loads, kind 4
    LOAD_GRID_NODE = 2,
    LOAD_GRID_EC3 = 3,
    LOAD_GRID_COUNT = 4
};
enum { LOAD_GRID_NAME_LENGTH = 40 };

struct Load_Page_State {
    int slot[LOAD_GRID_COUNT]; // table-grid slot, -1 without a grid
    int active;                // grid receiving the page events, -1 none
    int change_flag[LOAD_GRID_COUNT];
    Load_Table_Layout grid_layout[LOAD_GRID_COUNT]; // layout of the last build
    int grid_area[LOAD_GRID_COUNT], grid_x[LOAD_GRID_COUNT], grid_y[LOAD_GRID_COUNT];
    Load_Table_Layout current_layout; // of the last page built
    int current_area, current_x, current_y;
    int extra_cut;
    int import_flag, info_flag, text_import_flag, clear_flag;
    Load_Page_Services services;
};
extern Load_Page_State Load_Pages;

// A name field of 48 characters: at most 40 of text, padded with blanks to 40.
void Set_Load_Grid_Name(char *name, const char *text);
// Index in a grid row of a Load_Record value (face rows: column-2 group as V, N, M).
int Load_Row_Index(int record_index, bool face);
int Load_Page_Width(const Load_Table_Layout &layout);
// Values per text-file combination and their cells.
int Text_Import_Value_Count(const Load_Table_Layout &layout, const int **cells);

// The frame's services, or cancel / null without them.
int Info_Box(int kind, int width, int height, void *parameters, Info_Box_Text_Fct text);
FILE *Import_Info_File(int del, int read);
// One text line of a box at (x, *y); highlighted in the highlight colour.
int Text_Line(int area, int x, int *y, const char *text, bool highlight);

// A blank row (name of 40 blanks) of the layout.
Load_Grid_Row New_Load_Grid_Row(const Load_Table_Layout &layout);
// Appends the rows to the active grid behind a blank template row of the current layout, their
// values held as Hold_Load_Grid_Row holds them.
void Append_Rows_To_Active_Grid(const Load_Grid_Row *rows, int count);
// An imported row's values held to what the reader of the position takes (the fields hold a
// typed value so); the number of values held. Report_Held_Imported_Loads says so once.
int Hold_Load_Grid_Row(Load_Grid_Row *row, bool face);
void Report_Held_Imported_Loads(void);
