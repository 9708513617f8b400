// Table cells, footnote marks and formula lines of the output-list tables.
#include "oli/table_cells.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "base/numeric.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"

static Table_Footnote_Registry footnotes = {0, 0, nullptr, nullptr, nullptr, nullptr};

// Bar diameters of the reinforcement data, m.
static const double bar_diameters[10] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                         0.016, 0.020, 0.025, 0.028, 0.032};

// Texts of the marker values, right-aligned in the field.
static const struct {
    double value;
    const char *text;
} markers[6] = {
    {-oli_marker_infinity, "-\xEC  "},  {oli_marker_infinity, " \xEC  "},
    {oli_marker_not_required, "n.e. "}, {oli_marker_dashes, "---"},
    {oli_marker_auto, "auto"},          {oli_marker_blank, "    "},
};

static const char *_Marker_Text(double value) {
    for (const auto &m : markers)
        if (Round_To_Decimals(fabs(value - m.value), 2) == 0.0)
            return m.text;
    return nullptr;
}

static bool _Is_Kind(const char *kind, const char *prefix) {
    return strncmp(kind, prefix, strlen(prefix)) == 0;
}

static void _Append(char *cell, const char *format, const char *text) {
    size_t used = strlen(cell);
    snprintf(cell + used, (size_t)table_cell_size - used, format, text);
}

// Field of the formatted number: width characters; a terminator and room to spare.
static void _Format_Number(double value, int flags, int width, int decimals, char *field) {
    if (width > table_cell_size / 2 - 1)
        width = table_cell_size / 2 - 1;
    formatNumber(value, flags, width < 0 ? 0 : width, 0, decimals < 0 ? 0 : decimals, field);
}

/*
 * A text cell: two blanks and the text left-aligned in width - 1 bytes (cut there), then one
 * blank for each mark-up byte so that mark-up does not narrow the column. Decimals above the
 * element size widen both and cut the cell back by the difference to the width at the end.
 */
static void _Text_Cell(const char *data, int row, int width, int element_size, int decimals,
                       char *cell) {
    int cut = 0;
    if (decimals > element_size) {
        cut = decimals - width;
        element_size = decimals;
        width = decimals;
    }
    const char *text = data + (size_t)row * (size_t)(element_size > 0 ? element_size : 0);
    size_t length = element_size > 0 ? strnlen(text, (size_t)element_size) : 0;
    if (length >= 1000) {
        snprintf(cell, table_cell_size, "?????");
        return;
    }
    int w = width - 1 < 0 ? 0 : width - 1;
    if (w > table_cell_size / 2 - 4)
        w = table_cell_size / 2 - 4;
    snprintf(cell, table_cell_size, "  %-*.*s", w, (int)(length < (size_t)w ? length : (size_t)w),
             text);
    int extra = (int)strlen(cell) - MT_String_Length(cell);
    for (int i = 0; i < extra && strlen(cell) + 1 < (size_t)table_cell_size; i++)
        strcat(cell, " ");
    if (cut > 0) {
        size_t n = strlen(cell);
        cell[n > (size_t)cut ? n - (size_t)cut : 0] = '\0';
    }
}

// A character cell: the row's character in the middle of a field of blanks.
static void _Char_Cell(const char *data, int row, int width, char *cell) {
    if (width < 1)
        width = 1;
    if (width > table_cell_size - 2)
        width = table_cell_size - 2;
    cell[0] = ' ';
    memset(cell + 1, ' ', (size_t)width);
    cell[width + 1] = '\0';
    cell[1 + width / 2] = data[row];
}

// A reinforcement label right-aligned: count, diameter sign (0x8C), diameter and bundle.
static void _Bar_Cell(const Table_Bar_Record *bars, int row, int width, char *cell) {
    const Table_Bar_Record &bar = bars[row];
    char text[128];
    if (bar.bar_count < 0) {
        snprintf(text, sizeof text, "---  ");
    } else if (bar.bar_count == 0) {
        text[0] = '\0';
    } else {
        int index = bar.bar_size_index;
        double diameter = (index >= 0 && index < 10) ? 1000.0 * bar_diameters[index] : 0.0;
        if (bar.bundle_size > 1)
            snprintf(text, sizeof text, " ╬b%s%d %s %.0f %der Bnd.╬r", "╬u", bar.bar_count, "\x8C",
                     diameter, bar.bundle_size);
        else
            snprintf(text, sizeof text, " ╬b%s%d %s %.0f╬r", "╬u", bar.bar_count, "\x8C", diameter);
    }
    int printed = MT_String_Length(text);
    int blanks = width < printed ? 0 : width - printed + 1;
    if (blanks > table_cell_size - (int)sizeof text)
        blanks = table_cell_size - (int)sizeof text;
    memset(cell, ' ', (size_t)blanks);
    cell[blanks] = '\0';
    strcat(cell, text);
}

enum _Cell_Kind { _Kind_Text, _Kind_Char, _Kind_Bars, _Kind_Row_Number, _Kind_Number };

static _Cell_Kind _Kind_Of(const char *kind) {
    if (_Is_Kind(kind, "TXT"))
        return _Kind_Text;
    if (strcmp(kind, "CHAR") == 0)
        return _Kind_Char;
    if (_Is_Kind(kind, "GEW"))
        return _Kind_Bars;
    if (strcmp(kind, "ZZ") == 0)
        return _Kind_Row_Number;
    return _Kind_Number;
}

// Number and running-number cells; bold < 0 is the unmarked form of Format_Table_Cell.
static void _Number_Cell(const char *kind, const void *data, int row, int width, int decimals,
                         double factor, int underline, int bold, bool running, char *cell) {
    char field[table_cell_size / 2 + 1];
    if (width < 0)
        width = 0;
    if (width > table_cell_size / 2 - 1)
        width = table_cell_size / 2 - 1;
    if (running) {
        _Format_Number(row + (decimals > 0 ? decimals : 1), 16, width, 0, field);
    } else {
        double v = ((const double *)data)[row];
        _Format_Number(v * factor, decimals == 0 ? 16 : 0, width, decimals, field);
        if (strstr(kind, "cm╬/2") && v > -1e-8 && v < 1e-8) {
            size_t n = strlen(field);
            memset(field, ' ', n);
            if (n)
                field[n / 2] = '-';
        }
        const char *marker = _Marker_Text(v);
        if (marker) {
            size_t n = strlen(marker);
            if (n > (size_t)width) {
                snprintf(field, sizeof field, "%s", marker);
            } else {
                memset(field, ' ', (size_t)width);
                memcpy(field + width - n, marker, n);
                field[width] = '\0';
            }
            snprintf(cell, table_cell_size, bold > 0 ? " ╬b%s╬r" : " %s", field);
            return;
        }
    }
    if (underline)
        snprintf(cell, table_cell_size, " ╬u%s╬r", field);
    else
        snprintf(cell, table_cell_size, bold > 0 ? " ╬b%s╬r" : " %s", field);
}

static char *_Format_Cell(const char *kind, const void *data, int row, int width, int element_size,
                          int decimals, double factor, int underline, int bold, char *result) {
    result[0] = '\0';
    if (!kind)
        kind = "";
    switch (_Kind_Of(kind)) {
    case _Kind_Text:
        _Text_Cell((const char *)data, row, width, element_size, decimals, result);
        break;
    case _Kind_Char:
        _Char_Cell((const char *)data, row, width, result);
        break;
    case _Kind_Bars:
        _Bar_Cell((const Table_Bar_Record *)data, row, width, result);
        break;
    case _Kind_Row_Number:
        _Number_Cell(kind, data, row, width, decimals, factor, underline, bold, true, result);
        break;
    case _Kind_Number:
        _Number_Cell(kind, data, row, width, decimals, factor, underline, bold, false, result);
        break;
    }
    return result;
}

char *Format_Table_Cell(const char *kind, const void *data, int row, int width, int element_size,
                        int decimals, double factor, int underline, char *result) {
    return _Format_Cell(kind, data, row, width, element_size, decimals, factor, underline, -1,
                        result);
}

int Table_Footnote_Mark_Width(void) {
    int widest = 0;
    for (int i = 0; i < footnotes.count; i++) {
        int printed = MT_String_Length(footnotes.marks[i]);
        if (printed > widest)
            widest = printed;
    }
    return widest;
}

/*
 * As Format_Table_Cell, with bold cells and the footnote mark of the key (superscript) after
 * the cell. Number and running-number cells give up M characters at their start for the mark
 * so that they keep their width (M: the widest registered mark); the other cells grow. The
 * mark is padded with blanks to M.
 */
char *Format_Table_Cell_Marked(const char *kind, const void *data, int row, int width,
                               int element_size, int decimals, double factor, int underline,
                               int bold, char *result, const int *footnote_key) {
    _Format_Cell(kind, data, row, width, element_size, decimals, factor, underline, bold ? 1 : 0,
                 result);
    if (!footnote_key)
        return result;
    const char *mark_text = "";
    for (int i = 0; i < footnotes.count; i++) {
        if (footnotes.keys[i] == *footnote_key) {
            footnotes.use_counts[i]++;
            mark_text = footnotes.marks[i];
            break;
        }
    }
    char mark[32];
    snprintf(mark, sizeof mark, "╬/%s╬r", mark_text);
    int widest = Table_Footnote_Mark_Width();
    _Cell_Kind cell_kind = _Kind_Of(kind ? kind : "");
    if (cell_kind == _Kind_Number || cell_kind == _Kind_Row_Number) {
        // An underlined or bold cell keeps its " ╬u" / " ╬b" and gives up the characters
        // behind it, so that the command is not cut in half.
        size_t n = strlen(result);
        size_t at = (n >= 3 && (unsigned char)result[1] == 0xCE) ? 3 : 0;
        size_t drop = (size_t)widest < n - at ? (size_t)widest : n - at;
        memmove(result + at, result + at + drop, n - at - drop + 1);
    }
    _Append(result, "%s", mark);
    for (int pad = MT_String_Length(mark); pad < widest; pad++)
        _Append(result, "%s", " ");
    return result;
}

// A new entry unless its mark or its key is registered already.
void Register_Table_Footnote(int key, const char *mark, const char *text) {
    if (!mark)
        mark = "";
    if (!text)
        text = "";
    for (int i = 0; i < footnotes.count; i++)
        if (footnotes.keys[i] == key || strcmp(footnotes.marks[i], mark) == 0)
            return;
    if (footnotes.count >= footnotes.capacity) {
        int capacity = footnotes.capacity + 5;
        footnotes.keys = (int *)Realloc_Tracked(footnotes.keys, capacity * sizeof(int), 1);
        footnotes.marks =
            (char(*)[10])Realloc_Tracked(footnotes.marks, capacity * sizeof *footnotes.marks, 1);
        footnotes.texts =
            (char(*)[200])Realloc_Tracked(footnotes.texts, capacity * sizeof *footnotes.texts, 1);
        footnotes.use_counts =
            (int *)Realloc_Tracked(footnotes.use_counts, capacity * sizeof(int), 1);
        footnotes.capacity = capacity;
    }
    int i = footnotes.count++;
    footnotes.keys[i] = key;
    snprintf(footnotes.marks[i], sizeof footnotes.marks[i], "%s", mark);
    snprintf(footnotes.texts[i], sizeof footnotes.texts[i], "%s", text);
    footnotes.use_counts[i] = 0;
}

int Count_Table_Footnotes(void) {
    return footnotes.count;
}

void Clear_Table_Footnotes(void) {
    Free_Double_Array(&footnotes.keys);
    Free_Double_Array(&footnotes.marks);
    Free_Double_Array(&footnotes.texts);
    Free_Double_Array(&footnotes.use_counts);
    footnotes.count = 0;
    footnotes.capacity = 0;
}

const Table_Footnote_Registry *Get_Table_Footnotes(void) {
    return &footnotes;
}

// Every rounding at the decimals; the tolerance turns a small "<" into "about equal".
int Comparison_Sign_Tolerant(double a, double b, int decimals, double tolerance) {
    if (decimals < 0)
        decimals = 0;
    if (Round_To_Decimals(fabs(a - b), decimals) == 0.0)
        return '=';
    if (Round_To_Decimals(a - b, decimals) > 0.0)
        return '>';
    if (Round_To_Decimals(fabs(a - b) - tolerance, decimals) <= 0.0)
        return (signed char)0xF7;
    return '<';
}

int Comparison_Sign(double a, double b, int decimals) {
    if (decimals < 0)
        decimals = 0;
    if (Round_To_Decimals(fabs(a - b), decimals) == 0.0)
        return '=';
    if (Round_To_Decimals(a - b, decimals) > 0.0)
        return '>';
    return '<';
}

/*
 * "a unit sign b unit", and with a name the governing value "  ê name = value unit" chosen by
 * the kind. Name and unit are passed as arguments, never built into a format.
 */
const char *Format_Comparison_Line(double a, double b, int decimals, double tolerance, int kind,
                                   const char *name, const char *unit) {
    static char line[200];
    if (decimals < 0)
        decimals = 0;
    bool has_unit = unit && *unit;
    char sign = (char)Comparison_Sign_Tolerant(a, b, decimals, tolerance);
    if (has_unit)
        snprintf(line, sizeof line, "%.*f %s %c %.*f %s", decimals, a, unit, sign, decimals, b,
                 unit);
    else
        snprintf(line, sizeof line, "%.*f %c %.*f", decimals, a, sign, decimals, b);
    if (!name)
        return line;
    double difference = Round_To_Decimals(a - b, decimals);
    bool append = false;
    double value = 0.0;
    switch (kind) {
    case 2:
        append = difference > 0, value = a;
        break;
    case 3:
        append = difference < 0, value = b;
        break;
    case 4:
        append = difference > 0, value = b;
        break;
    default:
        append = difference < 0, value = a;
        break;
    }
    if (append) {
        size_t used = strlen(line);
        snprintf(line + used, sizeof line - used, "  ê %s = %.*f %s", name, decimals, value,
                 has_unit ? unit : "");
    }
    return line;
}

// Test support: no footnotes registered, as at program start.
void Reset_Table_Cells(void) {
    Clear_Table_Footnotes();
}
