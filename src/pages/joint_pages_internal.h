// Shared layout of the joint pages: the context of one page build, the row and hint helpers
// and the sections the joint-parameter page is made of.
#pragma once

#include "joint/joint_record.h"

struct Joint_Page_Context {
    Joint_Geometry *g;
    Beam_Side_Data *s;
    int side, area;
    int x;              // left edge of the input column
    int sym, val, unit; // symbol, value and unit columns
    int line, small, right;
    int editable, restricted, mode, extended, narrow;
    int common_material, common_fastener;
    int second_x, second_y; // narrow layout: the second input column and where it continues
    int second_used;        // the narrow layout moved to the second column
    int second_y_start;     // the page's start y, where the second column begins
};

// Fonts of the joint pages.
enum { JP_NORMAL = 0x1000, JP_SMALL = 0x1002, JP_BOLD = 0x11000 };

// The colour of units while a joint page is built.
extern int Joint_Unit_Colour;

// The next slot of the sheet field table holding 1 when the condition and the page allow
// editing, else 0.
int *_Joint_Entry(const Joint_Page_Context &c, int condition);
int _Joint_Caption_Colour(const int *entry);
void _Joint_Text(const Joint_Page_Context &c, int x, int y, const char *text, int font, int colour);
// A number row: caption at caption_x, symbol and subscript, the field and the unit (null:
// none); stores y after the row.
void _Joint_Number_Row(const Joint_Page_Context &c, int *y, int caption_x, const char *caption,
                       const char *symbol, const char *sub, double *value, const char *format,
                       const char *unit, void (*check)(int, double *), int *entry);
// A small hint 12 px below the row just built, blue when enabled, else grey.
void _Joint_Hint(const Joint_Page_Context &c, int x, int y, const char *text, const int *entry);
// The extended-settings hint when it is on and the extended options are off; advances y.
void _Joint_Extended_Hint(const Joint_Page_Context &c, int x, int *y);
// Narrow layout: moves on to the second input column (once).
void _Joint_Second_Column(Joint_Page_Context &c, int *y);

// Sections of the joint-parameter page.
void _Build_Welded_Section(Joint_Page_Context &c, int *y);
void _Build_End_Plate_Section(Joint_Page_Context &c, int *y);
void _Build_Flange_Cleat_Section(Joint_Page_Context &c, int *y);
void _Build_Weld_Section(Joint_Page_Context &c, int *y);
void _Build_Bolt_Section(Joint_Page_Context &c, int *y);
void _Build_Bolt_Row_Section(Joint_Page_Context &c, int *y);
void _Build_Check_Block(Joint_Page_Context &c, int *y, int short_form);
void _Build_Splice_Section(Joint_Page_Context &c, int *y);
void _Build_E1_Row(Joint_Page_Context &c, int *y, const char *caption);

// The drop-down tables of the joint-parameter page, built once per process.
struct Drop_Down_Entry;
extern const Drop_Down_Entry *Joint_Bolts_Per_Row_Entries;
extern const Drop_Down_Entry *Joint_Method_Entries;
extern const Drop_Down_Entry *Joint_Layer_Entries;
extern const Drop_Down_Entry *Joint_Slip_Class_Entries;
void _Build_Joint_Drop_Downs(void);
