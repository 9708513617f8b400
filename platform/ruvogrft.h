// Output-list library: the layout commands that go into an open output list between
// paragraph blocks, the printed length of a marked-up text, and output-list tables.
// Every OLI_ command writes one directive line "#OLI <command> <arguments>" into the list
// (docs/output-list-format.md); it returns 0, or -1 when the stream is null (nothing is
// written) or the write failed. Lengths are centimetres.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Printed length.
// Printed length of a marked-up text: 0xCE and its command letter print nothing, and a whole
// 0xCE '{' ... '}' group prints nothing; a null text has length 0.
int MT_String_Length(const char *text);

// Flags and layout.
// Sets the list's layout flags (640 before a long table, 896 after it).
int OLI_setFlags(FILE *list, int value);
// Sets the page layout value of the list head.
int OLI_setLayout(FILE *list, int value);
// Switches the code conversion of the following table lines on (1) or off (0).
int OLI_setConvertionFlags(FILE *list, int on);

// Margins.
// Sets the left and right margin in centimetres (mode 1).
int OLI_setMarginsCM(FILE *list, int mode, float left, float right);
// A length as a reader of a layout command gets it back (the command writes three decimals).
double OLI_Length_As_Read(float cm);
// Sets the left and right margin in character widths.
int OLI_setMarginsChar(FILE *list, int mode, int left, int right);
// Forgets the widest margin reached so far.
int OLI_resetMaxMargin(FILE *list);
// Saves the margins in force; OLI_popMargins returns to them (flags passed through).
int OLI_pushMargins(FILE *list);
int OLI_popMargins(FILE *list, int flags);

// Vertical position.
// Mode 1 moves the writing position by cm (negative upwards); other modes are passed through.
int OLI_setYPositionCM(FILE *list, int mode, float cm);
// The following cm must fit on the current page, else the list goes on on a new page.
int OLI_reserveSpaceCM(FILE *list, float cm);
// Remembers the vertical position in slot 0 to 9, and returns to it.
int OLI_storeYPosition(FILE *list, int slot);
int OLI_restoreYPosition(FILE *list, int slot);

// Bookmarks.
// Writes a bookmark: 16 opens a group titled text, 17 (text null) closes one, 0 adds an entry,
// 15 follows a graphic heading's bookmark; text may be null.
int OLI_setBookmark(FILE *list, int code, const char *text);

// Tables: a "#SHOWTABLE" block read back from a list file.
struct OLI_Table {
    int title_counts[3];                  // h, s, p: title lines of the three kinds
    std::vector<std::string> title_lines; // h + s + p lines, leading blank removed
    int has_table;                        // 0 for a block of title lines only
    int head_rows, unit_rows;             // r and u of the table line
    std::vector<double> boundaries;       // right column boundaries in character widths
    std::vector<std::string> rows;        // every body line (head, unit and value rows)
};
// Number of table colours kept by the library.
const int OLI_TABLE_COLOUR_COUNT = 5;
// Reads the next "#SHOWTABLE" block from the stream's position; nullptr when there is none
// or it is malformed. The caller frees the table with deleteOLITable.
OLI_Table *readOLITableFromFILE(FILE *file);
// Shows the table in a sheet titled title with the 11 layout values (recorded only); 0.
int OLITablePropSheet(const OLI_Table *table, const char *title, const int layout[11]);
// Frees a table from readOLITableFromFILE; null is allowed.
void deleteOLITable(OLI_Table *table);
// Reads and sets the OLI_TABLE_COLOUR_COUNT colour indexes of table sheets.
void getOLITableColours(int colours[OLI_TABLE_COLOUR_COUNT]);
void setOLITableColours(const int colours[OLI_TABLE_COLOUR_COUNT]);

// Tree-view images: one bit plane per palette colour, each height rows of (width + 7) / 8
// bytes, bit 7 of the first byte leftmost.
struct TreeView_Image {
    int width, height;
    int colours;                 // palette entries and planes
    const int *palette;          // colour index of each plane
    const unsigned char *planes; // colours planes one after the other
};
// Draws the image centred at (x, y): colour -1 in its palette, any other colour paints every
// set pixel of every plane in that colour.
void Draw_TreeViewImage(const TreeView_Image *image, int x, int y, int colour);
