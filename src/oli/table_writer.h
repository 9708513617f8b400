// General table writer of the output list: a "#SHOWTABLE" table of columns described by
// column records (texts, characters, reinforcement labels, running numbers or numbers with
// unit, factor and decimals), with up to three heading lines, automatic widths, row selection,
// underlined and bold extremes, a sum row, footnotes and notes. Beside it the transposed table
// (one line per quantity) and the wrapper that takes a table-options record.
#pragma once
#include <cstdio>

// One column. Kinds as the table cells: "TXT...", "CHAR", "GEW...", "ZZ", else a number unit.
struct Table_Column {
    char group_heading[100];  // first heading line; "=..." joins the column to the one before
    char column_heading[75];  // leading "-" left-aligned, "+" right-aligned, else centred
    char kind[45];            // for "TXT" and "GEW" the text after four characters is the unit
    int width;                // least width in characters; for "TXT" also the element size
    int decimals;             // "ZZ": the first number; "TXT": a larger element size
    const void *data;         // one element per row (double, text, char or Table_Bar_Record)
    int stride;               // above 0: bytes between row elements, gathered first
    double factor;            // multiplies numbers before printing
    int underline_mode;       // marked rows: 0 none, 1 largest, -1 smallest, 2 largest |v|,
    int bold_mode;            //   -2 smallest |v|, 3 smallest and largest |v|
    const int *bold_rows;     // a row whose entry is not 0 is bold in this column
    int sum;                  // not 0: a total in the sum row
    const int *footnote_keys; // the footnote key of each cell
};

// Table flags.
enum {
    Table_No_Unit_Line = 0x1,
    Table_Skip_Zero_Rows = 0x2,
    Table_No_Moves = 0x4,
    Table_Long_Head = 0x8,
    Table_Selected_Rows = 0x10,
    Table_Widen_Numbers = 0x20,
    Table_Flags_640 = 0x40,
    Table_Fixed_Widths = 0x80,
    Table_Extreme_Rows = 0x100,
    Table_Reversed = 0x200,
    Table_Flags_896 = 0x400,
};

// What Write_Table hands over. The record owns its row switches.
struct Table_Options {
    int flags;
    int *row_switches;     // one per row, 1: printed
    const int *row_lines;  // a row whose entry is not 0 is followed by a thin line
    const int *row_breaks; // entry i not 0: the row of pass i is followed by a break line
    int compare_column;    // -1 none
};

// One line of the transposed table.
struct Table_Item {
    char name[45];
    char kind[15];
    int width;
    int decimals;
    const void *data; // one element per value
    double factor;
};

// Column records: resized to count records with their defaults; the caller frees the array
// with Free_Double_Array. The count guards every later table.
void Alloc_Table_Columns(int count, Table_Column **columns);
void Set_Table_Row_Threshold(int rows);

// Tables: 0, or -1 when fewer column records were allocated than the table has columns.
// REQUIRES: data for every column but "ZZ" ones, one element per row.
int OliTabelle(FILE *list, int column_count, int rows, const Table_Column *columns,
               const int *row_switches, const int *row_lines, int governing, int flags,
               const int *caption_counts, const char *const *caption_lines, int note_count,
               const char *const *note_lines);
void Init_Table_Options(Table_Options *options, int rows);
void Free_Table_Options(Table_Options *options);
int Write_Table(FILE *list, int rows, int column_count, const Table_Column *columns,
                const Table_Options *options);
void Write_Transposed_Table(FILE *list, int item_count, int value_count, const Table_Item *items);

// Helpers.
int Is_Number_Column(const Table_Column *column);
int Reduced_Printed_Length(const char *text);

// Test support: the row threshold and the options in use as at program start.
void Reset_Table_Writer(void);
