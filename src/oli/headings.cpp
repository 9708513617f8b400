// Chapter headings and vertical positioning of the output list.
//
// Numbering: a heading of level L counts up level L and clears every deeper counter; its
// number is the counters of levels 1..L, each "%d.", joined ("3.2."). Bookmarks: headings of
// levels 1..min(close depth, bookmark depth - 1) open a bookmark group (code 16) after closing
// the group of the same or a deeper level still open; other headings up to the bookmark depth
// add a single entry (code 0). Two forms: a text paragraph (format number above 334, the form
// this program writes) and a small graphic block of the older list format.
#include "oli/headings.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/base_helpers.h"
#include "oli/graphic_block.h"
#include "oli/paragraph.h"
#include "oli/text_format.h"
#include "platform/ruvogrft.h"

static const Oli_Layout_State Initial_Oli_Layout = {0.0f, 0.0f, 17.0, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
Oli_Layout_State Oli_Layout = Initial_Oli_Layout;
int Chapter_Level = 1;

namespace {

const int max_level = 6;
const int max_heading_text = 254;

struct Chapter_Heading_State {
    int counters[max_level];   // current number of levels 1..6
    int deepest_level;         // decides the common text column of the tab form
    int step_modes[max_level]; // 1: a step of 0.28 cm, else 0.48 cm
    double steps[max_level];   // cm
    int bookmark_depth;
    int close_depth;
    int open_group_level; // innermost bookmark group opened by a heading, -1 none
    int blank_separator;  // 1: number and text separated by a blank, 0: by a tab
    int numbering_off;
    int write_switch; // 0 while a heading is only registered
    char last_number[100];
};

static const Chapter_Heading_State Initial_Headings = {
    .counters = {},
    .deepest_level = 3,
    .step_modes = {1, 1, 1, 1, 1, 1},
    .steps = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28},
    .bookmark_depth = 2,
    .close_depth = 3,
    .open_group_level = -1,
    .blank_separator = 0,
    .numbering_off = 0,
    .write_switch = 1,
    .last_number = "???",
};
Chapter_Heading_State headings = Initial_Headings;

// Characters of a full line per text style 0..10.
const int chars_per_line_table[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

} // namespace

static double _Step_Of_Mode(int mode) {
    return mode == 1 ? 0.28 : 0.48;
}

static void _Recompute_Steps(void) {
    for (int i = 0; i < max_level; i++)
        headings.steps[i] = _Step_Of_Mode(headings.step_modes[i]);
}

// Resets counters, steps and groups; bookmark depths, write switch and last number stay.
int Init_Chapter_Headings(int deepest_level, int step_mode, int flags) {
    for (int i = 0; i < max_level; i++) {
        headings.counters[i] = 0;
        headings.step_modes[i] = step_mode;
    }
    headings.deepest_level = deepest_level <= max_level ? deepest_level : max_level;
    _Recompute_Steps();
    headings.open_group_level = -1;
    headings.blank_separator = flags & 1;
    headings.numbering_off = (flags >> 1) & 1;
    return flags & 1;
}

int Set_Bookmark_Depth(int depth) {
    headings.bookmark_depth = depth;
    return depth;
}

int Set_Bookmark_Close_Depth(int depth) {
    headings.close_depth = depth;
    return depth;
}

// Takes the modes of levels 1..deepest level; all steps are recomputed in every case.
void Set_Heading_Step_Modes(const int *modes) {
    if (modes)
        for (int i = 0; i < headings.deepest_level && i < max_level; i++)
            headings.step_modes[i] = modes[i];
    _Recompute_Steps();
}

void Set_Heading_Numbering_Off(void) {
    headings.numbering_off = 1;
}
void Set_Heading_Numbering_On(void) {
    headings.numbering_off = 0;
}

// The margins of these writers go through here so that their copies stay true.
static void _Set_Margins(FILE *list, double left, double right) {
    Oli_Layout.left_margin = (float)left;
    Oli_Layout.right_margin = (float)right;
    OLI_setMarginsCM(list, 1, Oli_Layout.left_margin, Oli_Layout.right_margin);
}

// Advances the numbering of level L (1..6) and builds its number text.
static void _Count_Heading(int level, char *number, size_t size) {
    int deepest = headings.deepest_level < 1 ? 1 : headings.deepest_level;
    headings.deepest_level = level > deepest ? level : deepest;
    headings.counters[level - 1]++;
    for (int i = level; i < max_level; i++)
        headings.counters[i] = 0;
    number[0] = '\0';
    for (int i = 0; i < level; i++) {
        size_t used = strlen(number);
        Format_List_Text(number + used, size - used, "%d.", headings.counters[i]);
    }
}

// Common text column of the tab form: the steps down to the deepest level and a gap.
static double _Text_Column(void) {
    int deepest = headings.deepest_level;
    if (deepest < 1)
        return 0.35;
    if (deepest > max_level)
        deepest = max_level;
    double column = 0.0;
    for (int i = 0; i < deepest; i++)
        column += headings.steps[i];
    if (deepest == 3)
        return column + 0.30;
    if (deepest == 4)
        return column + 0.20;
    return column + 0.35;
}

static void _Store_Last_Number(const char *number) {
    Format_List_Text(headings.last_number, sizeof headings.last_number, "%s", number);
}

/*
 * The text form: the heading as a paragraph of its own. The left margin goes to 0 for the
 * heading and afterwards to the hanging indent, so that in the tab form the following text
 * stands under the heading text. With the write switch off only the numbering and the bookmark
 * happen.
 */
static void _Write_Text_Chapter_Heading(FILE *list, int level, const char *text,
                                        int bookmark_allowed, int bookmark_code) {
    char number[100];
    _Count_Heading(level, number, sizeof number);
    int style = level == 1 ? 5 : 4;
    const char *line_format = level == 1 ? "%s\n" : "╬H%s╬r\n";

    if (headings.write_switch) {
        _Set_Margins(list, 0.0, Oli_Layout.right_margin);
        OLI_setYPositionCM(list, 1, 0.254f);
        OLI_reserveSpaceCM(list, 3.0f);
    }

    char line[400], bookmark[400];
    double indent = 0.0;
    bool tab_form = false;
    if (headings.numbering_off) {
        Format_List_Text(line, sizeof line, "%s", text);
        Format_List_Text(bookmark, sizeof bookmark, "%s", text);
    } else {
        tab_form = !headings.blank_separator;
        Format_List_Text(line, sizeof line, "╬@%s%s%s", number, tab_form ? "╬t" : " ", text);
        Format_List_Text(bookmark, sizeof bookmark, "╬@%s %s", number, text);
        _Store_Last_Number(number);
        if (tab_form)
            indent = _Text_Column();
    }

    if (bookmark_allowed && level <= headings.bookmark_depth)
        OLI_setBookmark(list, bookmark_code, bookmark);
    if (!headings.write_switch)
        return;

    Set_Oli_Text_Style(style);
    if (tab_form)
        Set_Oli_Tab_Stops(17, nullptr, &indent, 1);
    Write_Oli_Text(list, line_format, line);
    if (level == 1) {
        Add_Oli_Vertical_Space(0.1);
        Close_Oli_Paragraph(list);
        OLI_setYPositionCM(list, 1, 0.1f);
    } else {
        Close_Oli_Paragraph(list);
    }
    _Set_Margins(list, indent, Oli_Layout.right_margin);
}

// One text record of the graphic form; levels 2 and 3 print it four times, slightly offset.
static void _Graphic_Text(FILE *list, int copies, double x, double y, const char *text) {
    static const double offsets[4][2] = {{0, 0}, {0.01, 0}, {0, 0.01}, {0.01, 0.01}};
    for (int i = 0; i < copies; i++)
        Print_To_Optional_File(list, " 2 %lf %lf «%s»\n", x + offsets[i][0], y + offsets[i][1],
                               text);
}

/*
 * The graphic form of the older list format: a graphic block 17 cm wide with the number and
 * the heading as text records. It does not look at the write switch.
 */
static void _Write_Graphic_Chapter_Heading(FILE *list, int level, const char *text,
                                           int bookmark_allowed, int bookmark_code) {
    char number[100];
    _Count_Heading(level, number, sizeof number);
    double height = level == 1 ? 0.8 : 0.7;
    double baseline = level == 1 ? 0.2 : 0.1;
    int style = level == 1 ? 5 : 4;
    int copies = (level == 2 || level == 3) ? 4 : 1;

    _Set_Margins(list, 0.0, Oli_Layout.right_margin);
    OLI_reserveSpaceCM(list, 3.0f);
    End_Oli_Paragraph_Before_Block(list);
    Print_To_Optional_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_Optional_File(list, "%d\n", -1);
    Print_To_Optional_File(list, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Print_To_Optional_File(list, " 7 %d\n", style);

    char last_text[400];
    bool tab_form = false;
    if (headings.numbering_off) {
        Format_List_Text(last_text, sizeof last_text, "%s", text);
        _Graphic_Text(list, copies, 0.0, baseline, last_text);
    } else if (headings.blank_separator) {
        Format_List_Text(last_text, sizeof last_text, "%s %s", number, text);
        _Store_Last_Number(number);
        _Graphic_Text(list, copies, 0.0, baseline, last_text);
    } else {
        tab_form = true;
        for (int i = 0; i < level; i++) {
            char part[16];
            Format_List_Text(part, sizeof part, "%d.", headings.counters[i]);
            _Graphic_Text(list, copies, i * headings.steps[i], baseline, part);
        }
        Format_List_Text(last_text, sizeof last_text, "%s", text);
        _Graphic_Text(list, copies, _Text_Column(), baseline, last_text);
    }
    Print_To_Optional_File(list, " -1\n");

    if (bookmark_allowed && level <= headings.bookmark_depth) {
        OLI_setBookmark(list, bookmark_code, last_text);
        OLI_setBookmark(list, 15, "");
    }
    OLI_setYPositionCM(list, 1, -0.6f);
    _Set_Margins(list, tab_form ? _Text_Column() : 0.0, Oli_Layout.right_margin);
}

// Closes the bookmark groups down to the level and returns the code of the heading.
static int _Bookmark_Groups(FILE *list, int level) {
    int window = headings.close_depth < headings.bookmark_depth - 1 ? headings.close_depth
                                                                    : headings.bookmark_depth - 1;
    if (level < 1 || level > window)
        return 0;
    int open = headings.open_group_level;
    if (open >= level)
        for (int i = 0; i < open - level + 1; i++)
            OLI_setBookmark(list, 17, nullptr);
    headings.open_group_level = level;
    return 16;
}

// Level 0: one emphasised line in text style 4, the wanted style kept for what follows.
static void _Write_Level_0_Heading(FILE *list, const char *text) {
    OLI_setYPositionCM(list, 1, 0.114f);
    int wanted = Get_Oli_Text_Style();
    if (wanted != 4)
        Set_Oli_Text_Style(4);
    Write_Oli_Text(list, "╬H%s╬r\n", text);
    Close_Oli_Paragraph(list);
    if (wanted != 4)
        Set_Oli_Text_Style(wanted);
}

static void _Write_Heading(FILE *list, int level, const char *text, int bookmark_allowed,
                           int bookmark_code) {
    if (level == 0) {
        _Write_Level_0_Heading(list, text);
        return;
    }
    if (level > max_level)
        level = max_level;
    if (Get_Oli_Format_Number() > 334)
        _Write_Text_Chapter_Heading(list, level, text, bookmark_allowed, bookmark_code);
    else
        _Write_Graphic_Chapter_Heading(list, level, text, bookmark_allowed, bookmark_code);
    if (level == 1)
        OLI_setYPositionCM(list, 1, -0.19f);
}

// The heading text, cut to 254 characters.
static void _Format_Heading(char *text, size_t size, const char *format, va_list ap) {
    char buffer[max_heading_text + 1];
    Format_List_Text_V(buffer, sizeof buffer, format, ap);
    Format_List_Text(text, size, "%s", buffer);
}

void Write_Chapter_Heading(FILE *list, int level, const char *format, ...) {
    if (!list || level < 0)
        return;
    int code = _Bookmark_Groups(list, level > max_level ? max_level : level);
    char text[max_heading_text + 1];
    va_list ap;
    va_start(ap, format);
    _Format_Heading(text, sizeof text, format, ap);
    va_end(ap);
    _Write_Heading(list, level, text, 1, code);
}

// The caller's bookmark code; no bookmark group is opened or closed here.
void Write_Chapter_Heading_Marked(FILE *list, int level, int bookmark_code, const char *format,
                                  ...) {
    if (!list || level < 0)
        return;
    char text[max_heading_text + 1];
    va_list ap;
    va_start(ap, format);
    _Format_Heading(text, sizeof text, format, ap);
    va_end(ap);
    _Write_Heading(list, level, text, 1, bookmark_code);
}

void Write_Chapter_Heading_Plain(FILE *list, int level, const char *format, ...) {
    if (!list || level < 0)
        return;
    char text[max_heading_text + 1];
    va_list ap;
    va_start(ap, format);
    _Format_Heading(text, sizeof text, format, ap);
    va_end(ap);
    _Write_Heading(list, level, text, 0, 0);
}

// Numbers the heading and writes its bookmark, but no margins, moves or text of the text form.
void Register_Chapter_Heading(FILE *list, int level, const char *format, ...) {
    char text[max_heading_text + 1];
    va_list ap;
    va_start(ap, format);
    _Format_Heading(text, sizeof text, format, ap);
    va_end(ap);
    headings.write_switch = 0;
    Write_Chapter_Heading(list, level, "%s", text);
    headings.write_switch = 1;
}

void Close_All_Bookmarks(FILE *list) {
    for (int i = 0; i < headings.open_group_level; i++)
        OLI_setBookmark(list, 17, nullptr);
}

static int _Clamp_Level(int level) {
    if (level < 1)
        return 1;
    return level > max_level ? max_level : level;
}

int Get_Chapter_Number(int level) {
    return headings.counters[_Clamp_Level(level) - 1];
}

void Set_Chapter_Number(int level, int value) {
    headings.counters[_Clamp_Level(level) - 1] = value;
}

void Count_Chapter_Number(int level) {
    headings.counters[_Clamp_Level(level) - 1]++;
}

const char *Get_Last_Heading_Number(void) {
    return headings.last_number;
}

void Move_Y_Position(FILE *list, double cm) {
    if (list)
        OLI_setYPositionCM(list, 1, (float)cm);
}

void Move_Y_Lines(FILE *list, int lines) {
    if (list)
        OLI_setYPositionCM(list, 1, (float)(lines * 0.38));
}

void Reserve_Lines(FILE *list, int lines) {
    if (list)
        OLI_reserveSpaceCM(list, (float)(lines * 0.38));
}

void Reserve_Small_Lines(FILE *list, int lines) {
    if (list)
        OLI_reserveSpaceCM(list, (float)(lines * 0.286));
}

void Set_Y_Position_Mode4(FILE *list) {
    if (list)
        OLI_setYPositionCM(list, 4, 0.0f);
}

// The free slot with the lowest number; -1 (with a debug message) when all ten are in use.
int Store_Y_Position(FILE *list) {
    if (!list)
        return -1;
    for (int slot = 0; slot < 10; slot++) {
        if (!Oli_Layout.position_slots[slot]) {
            Oli_Layout.position_slots[slot] = 1;
            OLI_storeYPosition(list, slot);
            return slot;
        }
    }
    Debug_Printf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    fflush(nullptr);
    return -1;
}

// Returns to a slot in use; the slot is free afterwards in every case.
void Restore_Y_Position(FILE *list, int slot) {
    if (!list || slot < 0 || slot > 9)
        return;
    if (Oli_Layout.position_slots[slot])
        OLI_restoreYPosition(list, slot);
    Oli_Layout.position_slots[slot] = 0;
}

// Returns to a slot in use and keeps it.
void Return_To_Y_Position(FILE *list, int slot) {
    if (list && slot >= 0 && slot <= 9 && Oli_Layout.position_slots[slot])
        OLI_restoreYPosition(list, slot);
}

void Release_Y_Position(int slot) {
    if (slot >= 0 && slot <= 9)
        Oli_Layout.position_slots[slot] = 0;
}

void Release_All_Y_Positions(void) {
    for (int &slot : Oli_Layout.position_slots)
        slot = 0;
}

void Set_Left_Margin(FILE *list, double cm) {
    _Set_Margins(list, cm, Oli_Layout.right_margin);
}

void Set_Right_Margin(FILE *list, double cm) {
    _Set_Margins(list, Oli_Layout.left_margin, cm);
}

double Get_Left_Margin(void) {
    return Oli_Layout.left_margin;
}

double Get_Right_Margin(void) {
    return Oli_Layout.right_margin;
}

double Get_Text_Width(void) {
    return Oli_Layout.text_width;
}

void Set_Text_Width(double cm) {
    Oli_Layout.text_width = cm;
}

// n x (width - left margin) / width, rounded half away from zero; a width of 0 or less
// counts the full line.
int Chars_Per_Line(int style) {
    int n = (style >= 0 && style <= 10) ? chars_per_line_table[style] : 96;
    double width = Oli_Layout.text_width;
    if (width <= 0.0)
        return n;
    return (int)lround(n * (width - Oli_Layout.left_margin) / width);
}

int Chars_Per_Text_Block_Line(void) {
    return Chars_Per_Line(Oli_Layout.text_block_style);
}

// Test support: the layout and the heading counters and modes as at program start.
void Reset_Chapter_Headings(void) {
    Oli_Layout = Initial_Oli_Layout;
    Chapter_Level = 1;
    headings = Initial_Headings;
}
