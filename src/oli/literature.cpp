// Literature list, symbol list, note blocks, font symbols and mark-up drawing commands.
#include "oli/literature.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/base_helpers.h"
#include "oli/graphic_block.h"
#include "oli/headings.h"
#include "oli/lines.h"
#include "oli/paragraph.h"
#include "oli/text_blocks.h"
#include "platform/ruvogrft.h"

namespace {

const int max_literature = 20;
const int max_symbols = 75;
const int note_block_count = 11;
const int max_note_lines = 100;

char literature[max_literature][201];
int literature_count = 0;

struct Symbol_Entry {
    char symbol[26];
    char description[201]; // the description format as given
    char line[236];        // "symbol╬r - description╬r", formatted
};
Symbol_Entry symbols[max_symbols];
int symbol_count = 0;
int saved_symbol_count = 0;

struct Note_Block {
    int active;
    int columns; // 1, 2 or 3
    int line_count;
    int blank_count;
    int width; // characters
    char lines[max_note_lines][300];
};
Note_Block note_blocks[note_block_count] = {};
double note_positions[3] = {0.0, 0.0, 0.0}; // shared by all blocks

char font_symbol_prefix[100] = "";

} // namespace

// Copies text cut to size - 1 characters.
static void _Copy_Cut(char *target, size_t size, const char *text) {
    size_t length = strnlen(text, size - 1);
    memcpy(target, text, length);
    target[length] = '\0';
}

void Clear_Literature_List(void) {
    literature_count = 0;
}

// The number of the entry: that of an equal text registered before, else a new one; 0 when
// the list is full.
int Add_Literature_Entry(const char *text) {
    char entry[201];
    snprintf(entry, sizeof entry, "%s", text ? text : "");
    for (int i = 0; i < literature_count; i++)
        if (strcmp(literature[i], entry) == 0)
            return i + 1;
    if (literature_count >= max_literature)
        return 0;
    memcpy(literature[literature_count], entry, sizeof entry);
    return ++literature_count;
}

/*
 * The heading "Literatur und Normen:" as a block of its own, then the entries "[n] text" as the
 * title lines of a second block with code conversion on. The list stays registered.
 */
void Write_Literature_List(FILE *list) {
    if (!list || literature_count == 0)
        return;
    OLI_reserveSpaceCM(list, (float)((literature_count + 3) * 0.286));
    End_Oli_Paragraph_Before_Block(list);
    Print_To_Optional_File(list, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Print_To_Optional_File(list, "0 0 -1 -1\n");
    Print_To_Optional_File(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.8f);
    OLI_setConvertionFlags(list, 1);
    Print_To_Optional_File(list, "#SHOWTABLE\n 0 0 %d\n", literature_count);
    for (int i = 0; i < literature_count; i++)
        Print_To_Optional_File(list, "  [%d] %s\n", i + 1, literature[i]);
    Print_To_Optional_File(list, "0 0 -1 -1\n");
    Print_To_Optional_File(list, "#END_OF_TEXT\n");
    OLI_setConvertionFlags(list, 0);
}

void Clear_Symbol_List(void) {
    symbol_count = 0;
}
int Count_Symbols(void) {
    return symbol_count;
}
void Save_Symbol_Count(void) {
    saved_symbol_count = symbol_count;
}
void Restore_Symbol_Count(void) {
    symbol_count = saved_symbol_count;
}

void Drop_Symbols(int n) {
    symbol_count -= n;
    if (symbol_count < 0)
        symbol_count = 0;
}

/*
 * Registers a symbol once. Its line is "symbol╬r - description╬r" with the description format
 * applied to the arguments; the symbol itself is text, never part of a format. The result is
 * the length of the line, or 0 when the symbol is known or the list is full.
 */
static int _Register_Symbol(const char *symbol, const char *description_format, va_list ap) {
    if (!symbol)
        symbol = "";
    if (!description_format)
        description_format = "";
    char key[26];
    snprintf(key, sizeof key, "%s", symbol);
    for (int i = 0; i < symbol_count; i++)
        if (strcmp(symbols[i].symbol, key) == 0)
            return 0;
    if (symbol_count >= max_symbols)
        return 0;
    char description[512];
    vsnprintf(description, sizeof description, description_format, ap);
    std::string line = std::string(symbol) + "╬r - " + description + "╬r";
    line = line.substr(0, 511);
    Symbol_Entry &entry = symbols[symbol_count++];
    memcpy(entry.symbol, key, sizeof key);
    _Copy_Cut(entry.description, sizeof entry.description, description_format);
    _Copy_Cut(entry.line, sizeof entry.line, line.c_str());
    return (int)line.size();
}

int Register_Symbol(const char *symbol, const char *description_format, ...) {
    va_list ap;
    va_start(ap, description_format);
    int result = _Register_Symbol(symbol, description_format, ap);
    va_end(ap);
    return result;
}

static int _Call_Register(const char *symbol, const char *description_format, ...) {
    va_list ap;
    va_start(ap, description_format);
    int result = _Register_Symbol(symbol, description_format, ap);
    va_end(ap);
    return result;
}

int Register_Symbol_Number(const char *symbol_format, const char *description, int n) {
    char symbol[64];
    snprintf(symbol, sizeof symbol, symbol_format ? symbol_format : "", n);
    return _Call_Register(symbol, description, n);
}

// The literature text is registered too; the description takes its number, the line the text.
int Register_Symbol_Literature(const char *symbol, const char *description_format,
                               const char *literature_text) {
    int number = Add_Literature_Entry(literature_text);
    char description[201];
    snprintf(description, sizeof description, description_format ? description_format : "", number);
    return _Call_Register(symbol, description, literature_text ? literature_text : "");
}

int Register_Symbol_Literature_Number(const char *symbol_format, const char *description_format,
                                      int n, const char *literature_text) {
    int number = Add_Literature_Entry(literature_text);
    char symbol[64];
    snprintf(symbol, sizeof symbol, symbol_format ? symbol_format : "", n);
    char description[201];
    snprintf(description, sizeof description, description_format ? description_format : "", number);
    return _Call_Register(symbol, description, literature_text ? literature_text : "", n);
}

/*
 * The symbols as run-on text: their lines joined with blanks into output lines of the
 * characters a line holds at the current left margin (of 160 at full width).
 */
void Write_Symbol_Text(FILE *list) {
    if (!list || symbol_count == 0)
        return;
    double width = Get_Text_Width();
    double share = width > 0.0 ? (width - Get_Left_Margin()) / width : 1.0;
    int capacity = (int)lround(160.0 * share);
    std::string lines[50];
    int line_count = 0;
    std::string current;
    int running = 0;
    for (int i = 0; i < symbol_count; i++) {
        int length = (int)strlen(symbols[i].line);
        if (running + length + 4 > capacity && !current.empty()) {
            if (line_count < 50)
                lines[line_count++] = current;
            current.clear();
            running = 0;
        }
        current += std::string(symbols[i].line) + "     ";
        running += length + 4;
    }
    if (!current.empty() && line_count < 50)
        lines[line_count++] = current;
    OLI_setYPositionCM(list, 1, 0.1f);
    for (int i = 0; i < line_count; i++) {
        std::string line = lines[i].substr(0, lines[i].size() - 3).substr(0, 159);
        Write_Text_Line(list, "%s", line.c_str());
    }
    OLI_setYPositionCM(list, 1, 0.4f);
}

// The symbols and their descriptions in two columns, text style 3.
void Write_Symbol_Columns(FILE *list) {
    if (!list || symbol_count == 0)
        return;
    OLI_setYPositionCM(list, 1, 0.1f);
    Set_Column_Text_Style(3);
    int widest = 0;
    for (int i = 0; i < symbol_count; i++) {
        int printed = MT_String_Length(symbols[i].symbol);
        if (printed > widest)
            widest = printed;
    }
    Begin_Columns_2(0.0, widest + 1);
    for (int i = 0; i < symbol_count; i++) {
        Write_Column_Text(list, "%s", symbols[i].symbol);
        Write_Column_Text(list, "%s", symbols[i].description);
    }
    End_Columns(list);
}

static Note_Block *_Block(int block) {
    return block >= 0 && block < note_block_count ? &note_blocks[block] : nullptr;
}

static void _Begin(int block, int columns) {
    Note_Block *b = _Block(block);
    if (!b)
        return;
    b->active = 1;
    b->columns = columns;
    b->line_count = 0;
    b->blank_count = 0;
    b->width = 0;
}

void Begin_Note_Block(int block) {
    _Begin(block, 1);
}

void Begin_Note_Block_2(int block, double position_1, double position_2) {
    if (!_Block(block))
        return;
    _Begin(block, 2);
    note_positions[0] = position_1;
    note_positions[1] = position_2;
}

void Begin_Note_Block_3(int block, double position_1, double position_2, double position_3) {
    if (!_Block(block))
        return;
    _Begin(block, 3);
    note_positions[0] = position_1;
    note_positions[1] = position_2;
    note_positions[2] = position_3;
}

int Is_Note_Block_Active(int block) {
    Note_Block *b = _Block(block);
    return b ? b->active : 0;
}

// A format of blanks only (in its first 99 characters), or an empty one, gives a blank line.
static bool _Is_Blank_Format(const char *format) {
    for (int i = 0; i < 99 && format[i]; i++)
        if (format[i] != ' ')
            return false;
    return true;
}

void Add_Note_Line(int block, const char *format, ...) {
    Note_Block *b = _Block(block);
    if (!b || !b->active || b->line_count + b->blank_count > max_note_lines - 1)
        return;
    if (!format)
        format = "";
    char text[512];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    char *stored = b->lines[b->line_count + b->blank_count];
    _Copy_Cut(stored, sizeof b->lines[0], text);
    if (_Is_Blank_Format(format)) {
        b->blank_count++;
        return;
    }
    b->line_count++;
    int printed = MT_String_Length(stored);
    int candidate = -1;
    if (b->columns == 1)
        candidate = printed;
    else if (b->columns == 2 && b->line_count % 2 == 0)
        candidate = printed + (int)note_positions[1];
    else if (b->columns == 3 && b->line_count % 3 == 0)
        candidate = printed + (int)note_positions[2];
    if (candidate > b->width)
        b->width = candidate;
}

const char *Get_Note_Line(int block, int line) {
    Note_Block *b = _Block(block);
    if (!b || !b->active || line < 0 || line >= b->line_count + b->blank_count)
        return "?????";
    return b->lines[line];
}

int Count_Note_Lines(int block) {
    Note_Block *b = _Block(block);
    return b ? b->line_count + b->blank_count : 0;
}

static bool _Is_Blank_Line(const char *line) {
    if (*line == '+')
        line++;
    for (; *line; line++)
        if (*line != ' ')
            return false;
    return true;
}

// One line of a one-column block in the style: 0 plain, 1 bullets, 2 numbered, 3 warnings,
// 4 one-line blocks. A line beginning with "+" continues the item before it.
static void _Write_Note_Line(FILE *list, int style, int index, const char *line) {
    if (_Is_Blank_Line(line)) {
        Print_To_Optional_File(list, " \n");
        return;
    }
    if (*line == '+') {
        const char *rest = line + 1;
        switch (style) {
        case 1:
            Print_To_Optional_File(list, "   %s\n", rest);
            break;
        case 2:
            Print_To_Optional_File(list, "    %s\n", rest);
            break;
        case 3:
            Print_To_Optional_File(list, "     %s !\n", rest);
            break;
        case 4:
            break;
        default:
            Print_To_Optional_File(list, " %s\n", rest);
            break;
        }
        return;
    }
    switch (style) {
    case 1:
        Print_To_Optional_File(list, " ╬/o╬r %s\n", line);
        break;
    case 2:
        Print_To_Optional_File(list, " %2d %s\n", index, line);
        break;
    case 3:
        Print_To_Optional_File(list, " >>> %s !\n", line);
        break;
    case 4:
        Write_Text_Line(list, "%s", line);
        break;
    default:
        Print_To_Optional_File(list, " %s\n", line);
        break;
    }
}

/*
 * Writes a block and ends it (also without a list). Two or three columns go out as a column
 * list at the shared positions, a blank line as 0.19 cm of space; one column as a table block
 * (styles 0 to 3) or one-line blocks (style 4).
 */
void Write_Note_Block(int block, int style, FILE *list) {
    Note_Block *b = _Block(block);
    if (!b || !b->active)
        return;
    b->active = 0;
    if (!list)
        return;
    int total = b->line_count + b->blank_count;
    if (b->columns == 2 || b->columns == 3) {
        if (b->columns == 2)
            Begin_Columns_2(note_positions[0], note_positions[1]);
        else
            Begin_Columns_3(note_positions[0], note_positions[1], note_positions[2]);
        for (int i = 0; i < total; i++) {
            if (_Is_Blank_Line(b->lines[i]))
                Add_Oli_Vertical_Space(0.19);
            else
                Write_Column_Text(list, "%s", b->lines[i]);
        }
        End_Columns(list);
        b->columns = 1;
        return;
    }
    if (style != 4) {
        End_Oli_Paragraph_Before_Block(list);
        Print_To_Optional_File(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    }
    for (int i = 0; i < total; i++)
        _Write_Note_Line(list, style, i, b->lines[i]);
    if (style != 4)
        Print_To_Optional_File(list, "#END_OF_TEXT\n");
}

/*
 * A block in a drawn frame: the height from the lines (line_height each; blank lines 0.38 cm
 * in one column, 0.19 cm in several), the frame drawn as a graphic block at the stored
 * position, then the block written 0.3 cm further in.
 */
static void _Write_Framed(FILE *list, int block, double width_cm, double line_height, int style) {
    Note_Block *b = _Block(block);
    if (!list || !b)
        return;
    int n = b->line_count, k = b->blank_count;
    double height;
    if (b->columns == 2)
        height = (n / 2 + 0.8) * line_height + k * 0.19;
    else if (b->columns == 3)
        height = (n / 3 + 0.8) * line_height + k * 0.19;
    else
        height = (n + 0.8) * line_height + k * 0.38;
    if (width_cm < 0.0)
        width_cm = b->width * 0.18;
    OLI_reserveSpaceCM(list, (float)(height + 0.5));

    int slot = Store_Y_Position(list);
    Open_Graphic_Block_Uniform(list, 0.0, 0.0, width_cm, height, 1.0, 0.0, nullptr);
    Draw_Rectangle_Outline(0.0, 0.0, width_cm, height);
    Print_To_Optional_File(list, " -1\n");
    if (slot >= 0)
        Restore_Y_Position(list, slot);
    OLI_setYPositionCM(list, 1, 0.19f);

    double left = Get_Left_Margin();
    Set_Left_Margin(list, left + 0.3);
    Write_Note_Block(block, style, list);
    Set_Left_Margin(list, left);
}

void Write_Framed_Note_Block(FILE *list, int block, double width_cm) {
    _Write_Framed(list, block, width_cm, 0.38, 0);
}

void Write_Framed_Note_Lines(FILE *list, int block, double width_cm) {
    _Write_Framed(list, block, width_cm, 0.286, 4);
}

void Set_Font_Symbol_Prefix(const char *prefix) {
    snprintf(font_symbol_prefix, sizeof font_symbol_prefix, "%s", prefix ? prefix : "");
}

static void _Font_Symbol(FILE *list, double width_cm, double height_cm, const char *prefix,
                         const char *name, bool framed) {
    if (!list)
        return;
    End_Oli_Paragraph_Before_Block(list);
    Print_To_Optional_File(list, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_Optional_File(list, "-1\n");
    Print_To_Optional_File(list, "0 %.1lf 0 %.1lf\n", width_cm, height_cm);
    Print_To_Optional_File(list, " 27 0 %.1lf %%FONT%%\\%s%s\n", height_cm, prefix,
                           name ? name : "");
    if (framed) {
        const double w = width_cm, h = height_cm;
        const double edges[4][4] = {{0, 0, 0, h}, {0, h, w, h}, {w, h, w, 0}, {w, 0, 0, 0}};
        for (const auto &e : edges)
            Print_To_Optional_File(list, " 1  %lf %lf %lf %lf\n", e[0], e[1], e[2], e[3]);
    }
    Print_To_Optional_File(list, "-1\n");
    OLI_setYPositionCM(list, 1, -0.3f);
}

void Draw_Font_Symbol(FILE *list, double width_cm, double height_cm, const char *name) {
    _Font_Symbol(list, width_cm, height_cm, font_symbol_prefix, name, false);
}

void Draw_Framed_Font_Symbol(FILE *list, double width_cm, double height_cm, const char *name) {
    _Font_Symbol(list, width_cm, height_cm, "", name, true);
}

static double _Clamp_Unit(double v) {
    return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v;
}

void Markup_Line(FILE *list, double x1, double y1, double x2, double y2) {
    Print_To_Optional_File(list, " ╬{╬L 0 %f %f %f %f } ", x1, y1, _Clamp_Unit(x2),
                           _Clamp_Unit(y2));
}

void Markup_Line_From_Here(FILE *list, double value) {
    value = _Clamp_Unit(value);
    Print_To_Optional_File(list, " ╬{╬L 0 -1 -1 %f %f }", value, value);
}

void Markup_Double_Line(FILE *list, double value) {
    value = _Clamp_Unit(value);
    Print_To_Optional_File(list, " ╬{╬L 0 -1 -1 %f %f } ", value - 0.1, value - 0.1);
    Print_To_Optional_File(list, " ╬{╬L 0 -1 -1 %f %f } ", value + 0.1, value + 0.1);
}

// The number of the rectangle style (0 for 65 and above), plus 3840 with the flag.
static int _Rectangle_Code(int flag, int number) {
    return (number >= 65 ? 0 : number) + (flag ? 3840 : 0);
}

void Markup_Rectangle(FILE *list, int flag, int number, double x1, double y1, double x2,
                      double y2) {
    double a = _Clamp_Unit(x2), b = _Clamp_Unit(y2);
    Print_To_Optional_File(list, " ╬{╬R %d %f %f %f %f } ", _Rectangle_Code(flag, number), x1, y1,
                           a < b ? a : b, a < b ? b : a);
}

void Markup_Rectangle_Here(FILE *list, int flag, int number) {
    Print_To_Optional_File(list, " ╬{╬R %d -1 -1 -1 -1} ", _Rectangle_Code(flag, number));
}

// Test support: no literature, symbols or note blocks, as at program start.
void Reset_Literature(void) {
    memset(literature, 0, sizeof literature);
    literature_count = 0;
    memset(symbols, 0, sizeof symbols);
    symbol_count = 0;
    saved_symbol_count = 0;
    memset(note_blocks, 0, sizeof note_blocks);
    note_positions[0] = note_positions[1] = note_positions[2] = 0.0;
    font_symbol_prefix[0] = '\0';
}
