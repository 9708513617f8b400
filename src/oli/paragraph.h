// Paragraph stream writer of the output list: packs running text into "#SHOWPARA"
// blocks with a paragraph format (style, spaces, indents, tab stops), writing a format
// change only when the wanted format really differs. Also the head, end and picture
// record of a graphic block, the comparison signs of result texts and the stripping of
// in-line mark-up (escape byte 0xCE and a letter).
#pragma once
#include <cstdio>

// A hook writes caller-defined lines into the list; non-zero on success.
typedef int (*Oli_Format_Hook)(FILE *list, void *context);

// Layout of one paragraph. Lengths are cm; a unit field holds unit flags (0x2 cm).
struct Oli_Paragraph_Format {
    int flags;                   // bits passed into the flag word (0x8, 0x80, 0x100, 0x2000)
    Oli_Format_Hook head_hook_1; // lines right after the flag word (bit 0x1)
    Oli_Format_Hook head_hook_2; // further lines (bit 0x2)
    int text_style;              // viewer's paragraph style; 4 = normal text
    double space_before;         // vertical space before the paragraph
    double extra_space;          // second spacing value (bit 0x800)
    int space_before_unit;
    int extra_space_unit;
    double left_indent;
    double second_indent;
    int left_indent_unit;
    int second_indent_unit;
    double line_spacing; // factor; 1 = single
    int pair_value_1;    // two integers written together (bit 0x200)
    int pair_value_2;
    Oli_Format_Hook tab_hook; // writes the tab-stop group (bit 0x40)
    void *hook_context;       // handed to every hook
};

const int OLI_MAX_TAB_STOPS = 100;

// A stream's paragraph writer state: its open paragraph, the formats and the tab stops.
struct Oli_Writer_State {
    int paragraph_state; // 0 uninitialised, 1 closed, 2 open at a line start, 3 within a line
    FILE *open_list;     // the stream the open paragraph stands in
    Oli_Paragraph_Format current_format;
    Oli_Paragraph_Format wanted_format;
    int tab_count; // 0..100, or -1 for one regular spacing in tab_positions[0]
    double tab_positions[OLI_MAX_TAB_STOPS];
    int tab_kinds[OLI_MAX_TAB_STOPS];
    int tab_version;
    int written_tab_version;
};

// End-of-paragraph record of the piecewise writers.
struct Oli_End_Record {
    int flags;      // end-word bits
    double space;   // vertical space after the paragraph, cm
    int space_unit; // unit flags of space
};

// Head of a "#SHOWGRAFIC" block as the paragraph module writes it.
struct Oli_Graphic_Header {
    Oli_Format_Hook caption_hook_1; // writes the first caption group ("0 0 0" without)
    Oli_Format_Hook caption_hook_2; // writes the second caption group ("0 0 0" without)
    void *hook_context;             // handed to both hooks
    int flags;                      // written as "-999 <flags>" when not 0
    int kind;                       // 1; kind 3 adds kind_3_value
    double second_window[4];        // x1 x2 y1 y2, sheet cm (flag 0x10000)
    double window[4];               // x1 x2 y1 y2, sheet cm; 0 10 0 5
    double kind_3_value;            // 50
};

// Picture record (number 75) of a graphic block; the optional values go out by flag.
struct Oli_Picture_Record {
    int flags;        // 0x30 value, 0x1 pair_1, 0xE pair_2, 0x1000 the file's bytes follow
    int value;        // 300
    double pair_1[2]; // 1 1
    double pair_2[2]; // 10 10
};

// Text and paragraphs.
int Write_Oli_Text(FILE *list, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Close_Oli_Paragraph(FILE *list);
// Every writer of a block ("#SHOWTABLE", "#SHOWGRAFIC", "#CONTENTS", "#NEWPAGE") straight into
// the list calls this first: it ends a paragraph still open in that list (the format wanted for
// the next text stays) and writes nothing otherwise. 0, or -1 on a failed write.
int End_Oli_Paragraph_Before_Block(FILE *list);
const Oli_Paragraph_Format *Reset_Oli_Paragraph_Format(void);

// Format of the next text (setters never write).
int Set_Oli_Text_Style(int style);
int Get_Oli_Text_Style(void);
void Add_Oli_Vertical_Space(double cm);
void Set_Oli_Left_Indent(double cm);
double Get_Oli_Left_Indent(void);
void Set_Oli_Second_Indent(double cm);
double Get_Oli_Second_Indent(void);
void Set_Oli_Extra_Space(double cm);
double Get_Oli_Extra_Space(void);
void Set_Oli_Line_Spacing(double factor);
double Get_Oli_Line_Spacing(void);
void Set_Oli_Format_Flags(int flags);
void Set_Oli_Block_Flag(void);

// Tab stops (at most 100; kinds are unit flags).
int Clear_Oli_Tab_Stops(void);
void Set_Oli_Tab_Stops(int kind, const int *kinds, const double *positions, int count);
void Set_Oli_Tab_Spacing(int kind, double spacing);

// Piecewise writers of the block syntax; 0 on success, -1 on a failed write.
int Write_Oli_Paragraph_Head(FILE *list, const Oli_Paragraph_Format *format);
int Write_Oli_Format_Change(FILE *list, const Oli_End_Record *end,
                            const Oli_Paragraph_Format *format);
int Write_Oli_End_Record(FILE *list, const Oli_End_Record *end);
int Write_Oli_Format_End(FILE *list);
int Write_Oli_End_Of_Text(FILE *list);
int Write_Oli_Tab_List(FILE *list, const int *kinds, const double *positions, int count);
int Write_Oli_Tab_Spacing(FILE *list, int kind, double spacing);

// Graphic block head and end, picture record; 0 on success, -1 on a failed write.
void Set_Oli_Graphic_Header_Defaults(Oli_Graphic_Header *header);
int Write_Oli_Graphic_Header(FILE *list, const Oli_Graphic_Header *header);
int Write_Oli_Graphic_End(FILE *list);
void Set_Oli_Picture_Record_Defaults(Oli_Picture_Record *record);
int Write_Oli_Picture_Record(FILE *list, const Oli_Picture_Record *record, double x, double y,
                             const char *file_name);

// Comparison signs (single precision): "<", 0xF3 (less-or-equal glyph) or ">".
const char *Get_Comparison_Sign(double value, double limit);
const char *Get_Reverse_Comparison_Sign(double value, double limit);

// Text helpers.
const char *Format_Into_Static_Buffer(const char *format, ...)
    __attribute__((format(printf, 1, 2)));
char *Strip_Oli_Markup(char *text, int strip, int convert);

// Test support: the writer as at program start (no paragraph open, default format, no tabs).
void Reset_Paragraph_Writer(void);

// The writer writes on state, begun as a copy of the list's, until it writes on the list's
// again: a value sink's own (graphic_value.h), so that a text written into a stream that is
// thrown away (a drawing tried in memory) never writes the list's. What the writer still held
// for the stream it wrote on goes out first.
void Write_On_Own_Paragraph_Writer(Oli_Writer_State *state);
void Write_On_List_Paragraph_Writer(void);
