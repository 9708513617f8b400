// Load table pages: the load combinations of a position edited as an editable grid on the
// internal-forces page (one grid per way of stating the forces), taken back into the
// Load_Table, and the two imports into the active grid: from a text file's "#S" block, and
// from the environment's internal-force selection of a frame analysis, which the environment
// does (environment/load_import.h) through the service the frame registers.
#pragma once
#include <cstdio>

#include "joint/load_table.h"

// The layout a page is built for; copied into every row.
struct Load_Table_Layout {
    int side_layout;    // 0 beam right, 1 beam left, 2 beams on both sides
    int corner_variant; // 0 none, 3 diagonal frame corner, other: frame corner
    int splice_variant; // 0 none, 3 second splice variant, other: beam splice
    int column_head;    // 1: column head between two beams
    int catalogue_mode; // 0 general joint, 1 typified catalogue connection, 3 three values
};

// One grid row: N and V in kN, M in kNm. Node and EC3 rows keep the Load_Record order; face
// rows keep the column-2 group as V_c2, N_c2, M_c2 (their cells show N_c2, M_c2, V_c2).
struct Load_Grid_Row {
    char name[48]; // padded with blanks to 40 characters
    double values[LOAD_VALUE_COUNT];
    Load_Table_Layout layout;
};

// Text callback of an info box: draws its lines from *y downwards; returns the y below them.
typedef int (*Info_Box_Text_Fct)(int area, int x, int *y, void *parameters);

// What the pages take from the program frame, registered by it (tests register fakes). Without
// an info box every box counts as cancelled; without the import-information file nothing is
// protocolled; without the export import its button imports nothing.
struct Load_Page_Services {
    // Modal box (kind < 0 "Info", else "Nachfrage"); 1 when confirmed.
    int (*show_info_box)(int kind, int width, int height, void *pointer, void *parameters,
                         Info_Box_Text_Fct text);
    // The position's import-information file: removed (delete), opened "r" (read) or "a+".
    FILE *(*access_import_info_file)(int del, int read);
    // Non-empty lines of the import-information file.
    int (*count_import_info_lines)(void);
    // Text of the import-information box.
    Info_Box_Text_Fct draw_import_info;
    // The import from the environment's export into the active grid; 1 when combinations
    // were read.
    int (*import_from_export)(void);
};
void Set_Load_Page_Services(const Load_Page_Services *services);

// The layout this program builds: a typified catalogue connection, splice or not.
Load_Table_Layout Typified_Load_Table_Layout(int splice);

// Page builders over the table's array of the page (face: face_loads_system, node: node_loads,
// member: face_loads_ec3). A rebuild with another layout first takes the old grid's rows back
// into the table as Apply_Load_Tables does, so that its three arrays keep one count.
// system_axes: 1 for the face loads of kind 4.
void Build_Joint_Load_Table_Page(Load_Table *table, const Load_Table_Layout *layout,
                                 int system_axes, int area, int x, int y);
void Build_Node_Load_Table_Page(Load_Table *table, const Load_Table_Layout *layout, int area, int x,
                                int y);
void Build_Member_Load_Table_Page(Load_Table *table, const Load_Table_Layout *layout, int area,
                                  int x, int y);
void Activate_Joint_Load_Table(int system_axes);
void Activate_Node_Load_Table(void);
void Activate_Member_Load_Table(void);

// The four button flags of the frame's page (import, import information, text import, clear).
void Set_Load_Page_Button_Flags(int import_export, int show_info, int import_text, int clear);

// A click in the page area for the active grid: 0 none handled, -1 rebuild the page, else
// the result of Edit_Table_Grid.
int Open_Load_Table_Window(void);
// Takes the active grid back into the table (all three arrays); 0 when no grid is active.
int Apply_Load_Tables(Load_Table *table);

// Slot of the active grid, -1 without one.
int Active_Load_Grid(void);

// Imports into the active grid; 1 when combinations were read.
int Import_Loads_From_Text_File(void);
void Set_Load_Import_Extra_Cut(int value);

// Cell callbacks of the three grids.
void Draw_Face_Load_Row(int mode, int area, int x, int y, void *record);
void Draw_Node_Load_Row(int mode, int area, int x, int y, void *record);
void Draw_EC3_Load_Row(int mode, int area, int x, int y, void *record);

// Text callback of the text import's box; parameters as the import passes them.
int Draw_Text_Import_Help(int area, int x, int *y, void *parameters);

// Test support: no grids, no layouts, flags cleared, no services.
void Reset_Load_Pages(void);
