// Text blocks of the output list.
//
// Every writer has two forms chosen by the output-list format number: above 334 the text goes
// into the paragraph stream, at 334 or below into a "#SHOWTABLE" block of the older format.
#include "oli/text_blocks.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/base_helpers.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "oli/graphic_block.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "oli/text_format.h"
#include "oli/version_text.h"
#include "platform/ruvogrft.h"

namespace {

const int max_formatted = 255; // bytes of a formatted text, terminator included
const int max_columns = 100;

struct Column_List_State {
    int count; // columns of the list
    int index; // column of the next text, -1 when none
    int open;
    int close_pending;   // begun while another list was open
    int first_at_margin; // the first column starts at the margin without a tab
    double positions[max_columns];
};

Column_List_State columns = {0, -1, 0, 0, 0, {}};
int strip_trailing_zeros = 0;
int line_switch = 1; // nothing turns it off; 0 would suppress the one-line blocks
int column_style = 7;

// The paragraph buffer grows to the longest text and is kept.
char *paragraph_buffer = nullptr;
size_t paragraph_capacity = 0;

} // namespace

static bool _Paragraph_Form(void) {
    return Get_Oli_Format_Number() > 334;
}

int Trimmed_Length(const char *text) {
    if (!text)
        return 0;
    int length = (int)strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        length--;
    return length;
}

/*
 * Whether the two-byte command is in effect at the position: it occurs in the text before the
 * position, and no reset "╬r" starts after its last occurrence there.
 */
int Is_Markup_Open(const char *text, const char *command, int position) {
    if (!text || !command || !*command || position <= 0)
        return 0;
    std::string before(text, strnlen(text, (size_t)position));
    size_t last = before.rfind(command);
    if (last == std::string::npos)
        return 0;
    size_t reset = before.rfind("╬r");
    return reset != std::string::npos && reset > last ? 0 : 1;
}

int Is_Subscript_Open(const char *text, int position) {
    return Is_Markup_Open(text, "╬\\", position);
}

int Is_Superscript_Open(const char *text, int position) {
    return Is_Markup_Open(text, "╬/", position);
}

int Is_Underscore_Markup_Open(const char *text, int position) {
    return Is_Markup_Open(text, "╬_", position);
}

int Is_Bold_Open(const char *text, int position) {
    return Is_Markup_Open(text, "╬b", position);
}

int Is_S_Markup_Open(const char *text, int position) {
    return Is_Markup_Open(text, "╬s", position);
}

/*
 * Replaces every occurrence of find; behind each replacement the commands that were in effect
 * there in the original text are opened again, so that a reset inside the replacement does not
 * end them. The result is cut to size - 1 characters. The work text grows as needed: many
 * replacements may make it far longer than the original.
 */
void Replace_Keeping_Markup(char *text, const char *find, const char *replacement, int size) {
    if (!text || !find || !*find || size < 1)
        return;
    if (!replacement)
        replacement = "";
    static const char *const kept[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};
    std::string work;
    size_t find_length = strlen(find);
    const char *rest = text;
    const char *hit;
    while ((hit = strstr(rest, find)) != nullptr) {
        work.append(rest, (size_t)(hit - rest));
        work += replacement;
        for (const char *command : kept)
            if (Is_Markup_Open(text, command, (int)(hit - text)))
                work += command;
        rest = hit + find_length;
    }
    work += rest;
    Format_List_Text(text, (size_t)size, "%s", work.substr(0, (size_t)size - 1).c_str());
}

void Set_Text_Block_Style(int style) {
    Oli_Layout.text_block_style = style;
}
int Get_Text_Block_Style(void) {
    return Oli_Layout.text_block_style;
}
void Set_Trailing_Zero_Strip(int strip) {
    strip_trailing_zeros = strip;
}
int Get_Trailing_Zero_Strip(void) {
    return strip_trailing_zeros;
}
void Set_Column_Text_Style(int style) {
    column_style = style;
}
int Get_Column_Text_Style(void) {
    return column_style;
}

static void _Vformat(char *text, const char *format, va_list ap) {
    Format_List_Text_V(text, max_formatted, format, ap);
}

// Decimal numbers lose the zeros at the end of their fraction, and the point with them when
// only zeros follow it: 1.50 -> 1.5, 3.000 -> 3, 0.05 stays.
static void _Strip_Trailing_Zeros(char *text) {
    char *out = text;
    const char *in = text;
    while (*in) {
        if (isdigit((unsigned char)in[0]) && in[1] == '.' && isdigit((unsigned char)in[2])) {
            *out++ = *in++; // the digit before the point
            const char *point = in;
            const char *end = point + 1;
            while (isdigit((unsigned char)*end))
                end++;
            const char *last = end;
            while (last > point + 1 && last[-1] == '0')
                last--;
            if (last > point + 1) {
                memmove(out, point, (size_t)(last - point));
                out += last - point;
            }
            in = end;
            continue;
        }
        *out++ = *in++;
    }
    *out = '\0';
}

static void _Ensure_Paragraph_Buffer(size_t size) {
    if (size > paragraph_capacity) {
        paragraph_buffer = (char *)Realloc_Tracked(paragraph_buffer, size, 0);
        paragraph_capacity = size;
    }
}

static bool _Ends_With_Line_Feed(const char *text) {
    size_t length = strlen(text);
    return length > 0 && text[length - 1] == '\n';
}

// The mark "!!" right of the line just written: the left margin moves to the text width.
static void _Write_Failure_Mark(FILE *list) {
    OLI_setYPositionCM(list, 1, -0.38f);
    OLI_setMarginsCM(list, 1, (float)Oli_Layout.text_width, Oli_Layout.right_margin);
    Write_Text_Paragraph(list, "%s", "╬b!!");
    OLI_setMarginsCM(list, 1, Oli_Layout.left_margin, Oli_Layout.right_margin);
}

static void _Write_Text_Paragraph(FILE *list, const char *formatted) {
    size_t length = strlen(formatted);
    _Ensure_Paragraph_Buffer(length + 20);
    char *text = paragraph_buffer;
    Format_List_Text(text, paragraph_capacity, "%s", formatted);
    if (strip_trailing_zeros)
        _Strip_Trailing_Zeros(text);
    Replace_Keeping_Markup(text, "\xFD", "╬/2╬r", (int)(length + 20));
    Replace_Keeping_Markup(text, "\xFA", "╬/3╬r", (int)(length + 20));
    if (!list)
        return;
    bool has_underscore = strstr(text, "╬_") != nullptr;
    if (_Paragraph_Form()) {
        Set_Oli_Text_Style(Oli_Layout.text_block_style);
        Write_Oli_Text(list, "%s", text);
        if (!_Ends_With_Line_Feed(text))
            Write_Oli_Text(list, "\n");
        Close_Oli_Paragraph(list);
        return;
    }
    End_Oli_Paragraph_Before_Block(list);
    Print_To_Optional_File(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Print_To_Optional_File(list, " %s%s", text, _Ends_With_Line_Feed(text) ? "" : "\n");
    if (has_underscore)
        Print_To_Optional_File(list, " \n");
    Print_To_Optional_File(list, "#END_OF_TEXT\n");
    if (has_underscore)
        OLI_setYPositionCM(list, 1, -0.38f);
    OLI_setYPositionCM(list, 1, -0.6011333f);
}

/*
 * A text paragraph in the text-block style: trailing zeros stripped when asked, "²" and the
 * byte 0xFA raised as "╬/2╬r" and "╬/3╬r". The buffer is prepared also without a list.
 */
void Write_Text_Paragraph(FILE *list, const char *format, ...) {
    char text[max_formatted];
    va_list ap;
    va_start(ap, format);
    _Vformat(text, format, ap);
    va_end(ap);
    _Write_Text_Paragraph(list, text);
}

void Write_Text_Paragraph_Flagged(FILE *list, const char *text, int status) {
    Write_Text_Paragraph(list, "%s", text ? text : "");
    if (status == 0 && list)
        _Write_Failure_Mark(list);
}

void Write_Tabbed_Text(FILE *list, double position_cm, const char *text) {
    if (!list)
        return;
    Set_Oli_Text_Style(Oli_Layout.text_block_style);
    Set_Oli_Tab_Stops(50, nullptr, &position_cm, 1);
    Write_Oli_Text(list, "%s", text ? text : "");
    Clear_Oli_Tab_Stops();
    Close_Oli_Paragraph(list);
}

void Write_Tabbed_Text_Printf(FILE *list, double position_cm, const char *format, ...) {
    char text[max_formatted];
    va_list ap;
    va_start(ap, format);
    _Vformat(text, format, ap);
    va_end(ap);
    Write_Tabbed_Text(list, position_cm, text);
}

static int _Write_Text_Line(FILE *list, const char *text) {
    int length = (int)strlen(text);
    if (!list || !line_switch)
        return length;
    const char *line_end = _Ends_With_Line_Feed(text) ? "" : "\n";
    if (_Paragraph_Form()) {
        Set_Oli_Text_Style(3);
        Write_Oli_Text(list, "%s", text);
        if (*line_end)
            Write_Oli_Text(list, "\n");
        Close_Oli_Paragraph(list);
    } else {
        End_Oli_Paragraph_Before_Block(list);
        Print_To_Optional_File(list, "#SHOWTABLE\n 0 0 1\n");
        Print_To_Optional_File(list, " %s%s", text, line_end);
        Print_To_Optional_File(list, " 0 0 0 0\n");
        OLI_setYPositionCM(list, 1, -0.85f);
    }
    return length;
}

// A one-line block in text style 3; the formatted length is the result.
int Write_Text_Line(FILE *list, const char *format, ...) {
    char text[max_formatted];
    va_list ap;
    va_start(ap, format);
    _Vformat(text, format, ap);
    va_end(ap);
    return _Write_Text_Line(list, text);
}

int Write_Text_Line_Always(FILE *list, const char *format, ...) {
    char text[max_formatted];
    va_list ap;
    va_start(ap, format);
    _Vformat(text, format, ap);
    va_end(ap);
    int saved = line_switch;
    line_switch = 1;
    int result = _Write_Text_Line(list, text);
    line_switch = saved;
    return result;
}

void Write_Title_Line(FILE *list, const char *format, ...) {
    char text[max_formatted];
    va_list ap;
    va_start(ap, format);
    _Vformat(text, format, ap);
    va_end(ap);
    if (!list)
        return;
    const char *line_end = _Ends_With_Line_Feed(text) ? "" : "\n";
    if (_Paragraph_Form()) {
        Set_Oli_Text_Style(5);
        Write_Oli_Text(list, "%s%s", text, line_end);
        Close_Oli_Paragraph(list);
    } else {
        End_Oli_Paragraph_Before_Block(list);
        Print_To_Optional_File(list, "#SHOWTABLE\n 1 0 0\n");
        Print_To_Optional_File(list, " %s%s", text, line_end);
        Print_To_Optional_File(list, " 0 0 0 0\n");
        OLI_setYPositionCM(list, 1, -0.9f);
    }
}

/*
 * The version text of a program, right-aligned near 18 cm: the left margin is moved so that
 * the line ends there (0.13333 cm per character). Without a version text the name in capitals
 * with " Version: ???" stands there; an empty version text writes nothing.
 */
void Write_Version_Line(FILE *list, const char *program_name) {
    char name[100];
    Format_List_Text(name, sizeof name, "%s", program_name ? program_name : "");
    const char *version = Read_Version_Text(name);
    char line[400];
    if (!version) {
        Upper_Case_String(name);
        Format_List_Text(line, sizeof line, "%s Version: ???", name);
    } else {
        if (!*version)
            return;
        Format_List_Text(line, sizeof line, "%s", version);
    }
    if (!list)
        return;
    double left = Oli_Layout.left_margin + Oli_Layout.text_width + 1.0 - 0.13333 * strlen(line);
    OLI_setMarginsCM(list, 1, (float)left, Oli_Layout.right_margin);
    Write_Text_Line(list, "%s", line);
    OLI_setMarginsCM(list, 1, Oli_Layout.left_margin, Oli_Layout.right_margin);
}

// The sign of value against limit at the decimals, and whether the condition holds (-1 for a
// condition text that is none of the six).
static char _Condition_Sign(double value, double limit, int decimals) {
    if (Round_To_Decimals(fabs(value - limit), decimals) == 0.0)
        return '=';
    return Round_To_Decimals(value - limit, decimals) > 0.0 ? '>' : '<';
}

static int _Condition_Holds(const char *condition, double value, double limit, int decimals) {
    if (!condition)
        return -1;
    double r = Round_To_Decimals(value - limit, decimals);
    if (!strcmp(condition, "<=") || !strcmp(condition, "=<"))
        return r <= 0.0;
    if (!strcmp(condition, ">=") || !strcmp(condition, "=>"))
        return r >= 0.0;
    if (!strcmp(condition, "<"))
        return r < 0.0;
    if (!strcmp(condition, ">"))
        return r > 0.0;
    return -1;
}

char *Format_Condition_Text(const char *name, double value, const char *condition, double limit,
                            int decimals, char *result) {
    if (!result)
        return result;
    if (decimals < 0)
        decimals = 0;
    Format_List_Text(result, 256, "%.*f %c %.*f", decimals, value, _Condition_Sign(value, limit, decimals),
             decimals, limit);
    if (_Condition_Holds(condition, value, limit, decimals) == 0) {
        size_t used = strlen(result);
        Format_List_Text(result + used, 256 - used, "  ê  %s = %.*f", name ? name : "", decimals, limit);
    }
    return result;
}

/*
 * "prefix comparison middle verdict": the comparison bold when the condition fails. A failed
 * condition with a failure text gets the "!!" mark right of the line. 1 when it holds.
 */
int Write_Condition_Paragraph(FILE *list, const char *prefix, double value, const char *condition,
                              double limit, int decimals, const char *middle,
                              const char *if_satisfied, const char *if_failed) {
    if (decimals < 0)
        decimals = 0;
    char comparison[128];
    Format_List_Text(comparison, sizeof comparison, "%.*f %c %.*f", decimals, value,
             _Condition_Sign(value, limit, decimals), decimals, limit);
    bool holds = _Condition_Holds(condition, value, limit, decimals) == 1;
    const char *emphasis = holds ? "" : "╬b";
    const char *verdict = holds ? if_satisfied : if_failed;
    char text[max_formatted];
    Format_List_Text(text, sizeof text, "%s %s%s╬r %s %s%s", prefix ? prefix : "", emphasis, comparison,
             middle ? middle : "", emphasis, verdict ? verdict : "");
    Write_Text_Paragraph(list, "%s", text);
    if (!holds && if_failed && list)
        _Write_Failure_Mark(list);
    return holds ? 1 : 0;
}

static void _Reset_Columns(void) {
    columns.count = 0;
    columns.index = -1;
    columns.open = 0;
    columns.close_pending = 0;
    columns.first_at_margin = 0;
}

// The wanted style and tab stops of the list begun last.
static void _Apply_Columns(void) {
    Set_Oli_Text_Style(column_style);
    if (columns.first_at_margin)
        Set_Oli_Tab_Stops(2, nullptr, columns.positions + 1, columns.count - 1);
    else
        Set_Oli_Tab_Stops(2, nullptr, columns.positions, columns.count);
}

/*
 * Begins a list of count columns at the positions (cm). A first position of 0 puts the first
 * column at the margin. A list begun while another is open closes that one's paragraph before
 * its own first text.
 */
void Begin_Columns(int count, const double *positions) {
    if (count > max_columns)
        count = max_columns;
    bool at_margin = count < 1 || !positions || Round_To_Decimals(fabs(positions[0]), 2) == 0.0;
    if (at_margin && count < 1) {
        columns.open = 0;
        return;
    }
    int was_open = columns.open;
    columns.count = count;
    columns.first_at_margin = at_margin ? 1 : 0;
    for (int i = 0; i < count; i++)
        columns.positions[i] = positions ? positions[i] : 0.0;
    _Apply_Columns();
    if (was_open)
        columns.close_pending = 1;
    columns.open = 1;
    columns.index = 0;
}

void Begin_Columns_2(double position_1, double position_2) {
    const double positions[2] = {position_1, position_2};
    Begin_Columns(2, positions);
}

void Begin_Columns_3(double position_1, double position_2, double position_3) {
    const double positions[3] = {position_1, position_2, position_3};
    Begin_Columns(3, positions);
}

void Write_Column_Text(FILE *list, const char *format, ...) {
    if (!columns.open)
        return;
    if (columns.close_pending) {
        // The previous list's paragraph ends; its close empties the wanted tab stops, so the
        // new list's format is set again.
        Close_Oli_Paragraph(list);
        columns.close_pending = 0;
        _Apply_Columns();
    }
    char text[max_formatted];
    va_list ap;
    va_start(ap, format);
    _Vformat(text, format, ap);
    va_end(ap);
    Set_Oli_Text_Style(column_style);
    bool last = columns.index == columns.count - 1;
    bool tab = !(columns.index == 0 && columns.first_at_margin);
    Write_Oli_Text(list, "%s%s%s", tab ? "╬t" : "", text, last ? "\n" : "");
    columns.index = last ? 0 : columns.index + 1;
}

void End_Columns(FILE *list) {
    Close_Oli_Paragraph(list);
    _Reset_Columns();
}

// Test support: the column list, the switches and the paragraph buffer as at program start.
void Reset_Text_Blocks(void) {
    columns = Column_List_State{0, -1, 0, 0, 0, {}};
    strip_trailing_zeros = 0;
    line_switch = 1;
    column_style = 7;
    Mem_Free(__FILE__, __LINE__, "paragraph", paragraph_buffer);
    paragraph_buffer = nullptr;
    paragraph_capacity = 0;
}
