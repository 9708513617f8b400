// Table cells of the output-list tables: turns one row of one column into the fixed-width
// text of a cell by the column's kind (text, character, reinforcement label, running number,
// or a number with a unit), with the marker values for infinity, "n.e.", "---", "auto" and
// blank, and the footnote marks of cells with their registry. Beside them the comparison
// helpers that build formula lines "value unit sign value unit".
#pragma once

// Marker values of number cells.
const double oli_marker_infinity = 1e100;     // -1e100 "-ý", +1e100 " ý" (infinity sign 0xEC)
const double oli_marker_not_required = 2e100; // "n.e."
const double oli_marker_dashes = -2e100;      // "---"
const double oli_marker_auto = 3e100;         // "auto"
const double oli_marker_blank = -3e100;       // four blanks

// Bytes a cell result must hold; longer cells are cut there.
const int table_cell_size = 2048;

// One row of a reinforcement ("GEW") column.
struct Table_Bar_Record {
    int bar_count;      // below 0 "---", 0 nothing
    int bundle_size;    // bars per bundle
    int bar_size_index; // 0..9: 6, 8, 10, 12, 14, 16, 20, 25, 28, 32 mm
};

// Footnote marks of table cells; entries stay until cleared.
struct Table_Footnote_Registry {
    int count;
    int capacity;       // grows in steps of 5
    int *keys;          // the key that cells name
    char (*marks)[10];  // the mark printed in the cell
    char (*texts)[200]; // the footnote printed under the table
    int *use_counts;    // cells that carried the mark since it was registered
};

// Cells. REQUIRES: result holds table_cell_size bytes; data holds the row.
char *Format_Table_Cell(const char *kind, const void *data, int row, int width, int element_size,
                        int decimals, double factor, int underline, char *result);
char *Format_Table_Cell_Marked(const char *kind, const void *data, int row, int width,
                               int element_size, int decimals, double factor, int underline,
                               int bold, char *result, const int *footnote_key);

// Footnote registry.
void Register_Table_Footnote(int key, const char *mark, const char *text);
int Count_Table_Footnotes(void);
void Clear_Table_Footnotes(void);
const Table_Footnote_Registry *Get_Table_Footnotes(void);
int Table_Footnote_Mark_Width(void);

// Comparison at a number of decimals: '=', '>', '<', or -9 (byte 0xF7, "about equal").
int Comparison_Sign_Tolerant(double a, double b, int decimals, double tolerance);
int Comparison_Sign(double a, double b, int decimals);
const char *Format_Comparison_Line(double a, double b, int decimals, double tolerance, int kind,
                                   const char *name, const char *unit);

// Test support: the footnote registry as at program start.
void Reset_Table_Cells(void);
