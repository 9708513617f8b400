// General table writer of the output list.
//
// OliTabelle works on a copy of the column records: rows are gathered when a stride is given,
// the printed rows are chosen, the marked rows, widths and totals found, and then the
// "#SHOWTABLE" block is written in one pass: head line, column starts, heading lines, rows,
// sum row. Footnotes of the cells and the caller's notes follow the block as one-line blocks.
#include "oli/table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/base_helpers.h"
#include "base/memory.h"
#include "base/message_sink.h"
#include "base/numeric.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/table_cells.h"
#include "oli/text_blocks.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"

namespace {

// The kind decides the element type behind a column's data pointer and its treatment: values are
// scaled, marked and totalled for Kind_Number alone. The cell formatter gets the kind string again
// and sorts it by its own _Kind_Of in table_cells.cpp, so a new kind must be added in both places.
enum Column_Kind { Kind_Text, Kind_Char, Kind_Bars, Kind_Row_Number, Kind_Number };

// A column as the writer works with it.
struct Work_Column {
    Table_Column record;
    Column_Kind kind;
    // Points at the caller's data or into gathered below. A copied Work_Column would still point
    // into the buffer of the first one, so columns are handed around by reference.
    const void *data;
    std::vector<unsigned char> gathered; // the row elements when a stride is given
    int element_size;                    // of "TXT" data: the width field of the record
    int width;                           // final width in characters
    // Both hold one entry per row for columns of every kind, because _Write_Row also indexes them
    // for running-number columns, where _Mark_Rows never runs.
    std::vector<char> underlined, bold;  // marked rows of the two modes
    bool has_total;
    double total;
};

// Count of the latest Alloc_Table_Columns call. It is shared by all tables, so a smaller later
// allocation also limits what OliTabelle accepts for column records allocated earlier.
int allocated_columns = 0;
int row_threshold = 100;
int table_switch = 1; // nothing turns it off
// This and current_row_breaks carry two options of Write_Table into OliTabelle, which has no
// parameters for them. They are set only for the length of that call.
int compare_column = -1;
const int *current_row_breaks = nullptr;

const int max_line_position = 256;

} // namespace

// "TXT" and "GEW" are prefixes, since a unit may follow them; "CHAR" and "ZZ" must match whole.
// Everything else, even an empty string, is a number column whose data is read as doubles.
static Column_Kind _Kind_Of(const char *kind) {
    if (!strncmp(kind, "TXT", 3))
        return Kind_Text;
    if (!strcmp(kind, "CHAR"))
        return Kind_Char;
    if (!strncmp(kind, "GEW", 3))
        return Kind_Bars;
    if (!strcmp(kind, "ZZ"))
        return Kind_Row_Number;
    return Kind_Number;
}

// Zeroing first leaves the pointers null and the modes off. A record left as it is becomes a
// running-number column, which needs no data; stride -1 means the elements lie back to back, and
// factor 1 keeps values unscaled.
static void _Set_Column_Defaults(Table_Column *c) {
    memset(c, 0, sizeof *c);
    snprintf(c->column_heading, sizeof c->column_heading, "Nr");
    snprintf(c->kind, sizeof c->kind, "ZZ");
    c->width = 4;
    c->stride = -1;
    c->factor = 1.0;
}

// Resizes the array in place, so *columns must be null or an earlier block on entry. Every record
// is set back to the defaults, including those already filled in.
void Alloc_Table_Columns(int count, Table_Column **columns) {
    if (!columns)
        return;
    if (count < 0)
        count = 0;
    *columns = (Table_Column *)Realloc_Tracked(*columns, (size_t)count * sizeof(Table_Column), 0);
    for (int i = 0; i < count; i++)
        _Set_Column_Defaults(&(*columns)[i]);
    allocated_columns = count;
}

void Set_Table_Row_Threshold(int rows) {
    row_threshold = rows;
}

int Is_Number_Column(const Table_Column *column) {
    return column && _Kind_Of(column->kind) == Kind_Number ? 1 : 0;
}

// The printed length less a fifth of the characters in superscripts and subscripts, which the
// viewer prints smaller.
int Reduced_Printed_Length(const char *text) {
    if (!text)
        return 0;
    int small = 0;
    bool inside = false;
    for (const unsigned char *p = (const unsigned char *)text; *p; p++) {
        // Mark-up is the byte 0xCE and one command byte; both are stepped over so that they don't
        // count as small characters. Only 'r' ends the small print, so a bold command within it
        // changes nothing. A lone 0xCE at the end of the text counts as a character.
        if (*p == 0xCE && p[1]) {
            if (p[1] == '/' || p[1] == '\\')
                inside = true;
            else if (p[1] == 'r')
                inside = false;
            p++;
            continue;
        }
        if (inside)
            small++;
    }
    // The reduction is cut to whole characters: 4 small ones take off nothing, 5 take off one and
    // 9 still only one.
    return MT_String_Length(text) - (int)(0.2 * small);
}

// Marker values that the marking and the totals skip: "n.e.", "---", "auto" and blank.
static bool _Is_Skipped_Marker(double raw) {
    // The test needs the raw value. Once multiplied by a factor such as 0.001, a marker of 3e100
    // would no longer be recognised.
    for (double m : {oli_marker_not_required, oli_marker_dashes, oli_marker_auto, oli_marker_blank})
        if (Round_To_Decimals(fabs(raw - m), 2) == 0.0)
            return true;
    return false;
}

// Only for number columns with data: the other kinds keep characters or bar records there, and a
// running-number column may have none.
static double _Raw(const Work_Column &w, int row) {
    return ((const double *)w.data)[row];
}

static double _Value(const Work_Column &w, int row) {
    return _Raw(w, row) * w.record.factor;
}

static double _Rounded(const Work_Column &w, double value) {
    return Round_To_Decimals(value, w.record.decimals > 0 ? w.record.decimals : 0);
}

// Copies the rows' elements together when they lie stride bytes apart.
static void _Gather(Work_Column &w, int rows) {
    w.data = w.record.data;
    w.element_size = w.record.width; // the cell takes larger decimals as the element size
    if (w.record.stride <= 0 || !w.record.data || w.kind == Kind_Row_Number)
        return;
    // Must agree with the text cell, which steps by the decimals when they exceed the element
    // size. With width 10 and decimals 30 the elements are gathered 30 bytes apart.
    int text_size = w.record.decimals > w.record.width ? w.record.decimals : w.record.width;
    size_t size = w.kind == Kind_Number ? sizeof(double)
                  : w.kind == Kind_Char ? 1
                  : w.kind == Kind_Bars ? sizeof(Table_Bar_Record)
                                        : (size_t)(text_size > 0 ? text_size : 0);
    // The extra byte keeps the buffer from being empty when a text column has width 0.
    w.gathered.resize(size * (size_t)rows + 1);
    const unsigned char *from = (const unsigned char *)w.record.data;
    // Copying bytes puts no alignment demand on the stride, so a double may lie anywhere in the
    // caller's records.
    for (int r = 0; r < rows; r++)
        memcpy(w.gathered.data() + (size_t)r * size, from + (size_t)r * (size_t)w.record.stride,
               size);
    w.data = w.gathered.data();
}

// Row of the smallest or largest value (or absolute value) among the rows given; -1 when none.
static int _Extreme_Row(const Work_Column &w, const std::vector<char> &rows, bool largest,
                        bool absolute) {
    int found = -1;
    double best = 0.0;
    for (int r = 0; r < (int)rows.size(); r++) {
        if (!rows[r] || _Is_Skipped_Marker(_Raw(w, r)))
            continue;
        double v = absolute ? fabs(_Value(w, r)) : _Value(w, r);
        // The strict comparison keeps the first of equal values: among 3, 7, 7 the largest is row
        // 1. Values are compared after the factor, so a negative factor swaps smallest and
        // largest.
        if (found < 0 || (largest ? v > best : v < best)) {
            found = r;
            best = v;
        }
    }
    return found;
}

// Marks the rows a marking mode selects.
static void _Mark_Rows(const Work_Column &w, int mode, const std::vector<char> &printed,
                       std::vector<char> &marked) {
    marked.assign(printed.size(), 0);
    int rows[2] = {-1, -1};
    // For the values -9, 2, 5, mode 2 marks -9 (largest absolute value), mode -2 marks 2, mode 3
    // both of these, mode -1 marks -9 (smallest), and mode 1, like any mode not listed, marks 5.
    // Only printed rows compete, so a mark can't land on a hidden row.
    switch (mode) {
    case 0:
        return;
    case 2:
        rows[0] = _Extreme_Row(w, printed, true, true);
        break;
    case 3:
        rows[0] = _Extreme_Row(w, printed, false, true);
        rows[1] = _Extreme_Row(w, printed, true, true);
        break;
    case -2:
        rows[0] = _Extreme_Row(w, printed, false, true);
        break;
    case -1:
        rows[0] = _Extreme_Row(w, printed, false, false);
        break;
    default:
        rows[0] = _Extreme_Row(w, printed, true, false);
        break;
    }
    for (int r : rows)
        if (r >= 0)
            marked[r] = 1;
}

static int _Sign(double v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

/*
 * The rows to print. With flag 0x10 or 0x100 only marked rows: each number column's smallest and
 * largest value; with 0x10 also the first and the last row, local extremes (differences on
 * both sides not 0 and of opposite direction), sign changes (both rows) and, with a compare
 * column, the rows where this column changes while the compare column stays. Rows switched off
 * are dropped. The marker values (not required, infinite, dashes) are no values: they never
 * count as a column's smallest or largest, as in the marking modes, so the rows shown hold
 * the extremes an engineer looks for.
 */
static std::vector<char> _Printed_Rows(const std::vector<Work_Column> &work, int rows, int flags,
                                       const int *row_switches) {
    std::vector<char> printed((size_t)rows, 1);
    if (flags & (Table_Selected_Rows | Table_Extreme_Rows)) {
        // Extremes are sought over all rows, before the row switches apply. Switching off the row
        // with the largest value therefore hides it without the next largest taking its place.
        std::vector<char> all((size_t)rows, 1);
        printed.assign((size_t)rows, 0);
        if (flags & Table_Selected_Rows) {
            printed[0] = 1;
            printed[(size_t)rows - 1] = 1;
        }
        const Work_Column *compare = nullptr;
        // A compare column that is out of range, not numeric or without data is ignored, and the
        // other selection rules still apply.
        if (compare_column >= 0 && compare_column < (int)work.size() &&
            work[(size_t)compare_column].kind == Kind_Number && work[(size_t)compare_column].data)
            compare = &work[(size_t)compare_column];
        for (const Work_Column &w : work) {
            if (w.kind != Kind_Number || !w.data)
                continue;
            for (bool largest : {false, true}) {
                int r = _Extreme_Row(w, all, largest, false);
                if (r >= 0)
                    printed[(size_t)r] = 1;
            }
            if (!(flags & Table_Selected_Rows) || rows <= 2)
                continue;
            for (int r = 1; r < rows - 1; r++) {
                // Differences are rounded at the column's decimals so that changes too small to be
                // seen in print don't count. In 2, 5, 3 the differences 3 and -2 select the row of
                // 5; in the plateau 2, 5, 5, 3 one difference is 0 at each middle row, so neither
                // is a local extreme.
                double before = _Rounded(w, _Value(w, r) - _Value(w, r - 1));
                double after = _Rounded(w, _Value(w, r + 1) - _Value(w, r));
                if (before != 0.0 && after != 0.0 && _Sign(before) != _Sign(after))
                    printed[(size_t)r] = 1;
                // A value that rounds to 0 has no sign here: -1, 2 selects both rows, but -1, 0, 2
                // selects none by this rule.
                double here = _Rounded(w, _Value(w, r)), previous = _Rounded(w, _Value(w, r - 1));
                if (here != 0.0 && previous != 0.0 && _Sign(here) != _Sign(previous))
                    printed[(size_t)r] = printed[(size_t)r - 1] = 1;
                // Catches a jump at one place: with the compare column at 2.0 in both rows and
                // this column going from 4 to 7, both rows are printed, so the values on either
                // side of the jump can be read.
                if (compare && compare != &w &&
                    _Rounded(*compare, _Value(*compare, r) - _Value(*compare, r - 1)) == 0.0 &&
                    before != 0.0)
                    printed[(size_t)r] = printed[(size_t)r - 1] = 1;
            }
        }
    }
    // Comes last so that a switch of 0 overrides every selection above, the first and last row
    // included.
    if (row_switches)
        for (int r = 0; r < rows; r++)
            if (!row_switches[r])
                printed[(size_t)r] = 0;
    return printed;
}

// The unit printed under a column heading.
static std::string _Unit_Of(const Work_Column &w) {
    switch (w.kind) {
    case Kind_Text:
    case Kind_Bars:
        // The unit starts after the three letters and one separator: "TXT cm" gives "cm". For
        // number columns the kind string is itself the unit.
        return strlen(w.record.kind) > 4 ? w.record.kind + 4 : "";
    case Kind_Char:
    case Kind_Row_Number:
        return "";
    case Kind_Number:
        break;
    }
    return w.record.kind;
}

// The heading without its alignment sign, and the alignment: 0 centred, -1 left, 1 right.
static std::string _Heading_Of(const Work_Column &w, int *alignment) {
    const char *h = w.record.column_heading;
    *alignment = h[0] == '-' ? -1 : h[0] == '+' ? 1 : 0;
    return *alignment ? h + 1 : h;
}

// Text of a number in the column's format, without padding.
static std::string _Number_Text(const Work_Column &w, double value) {
    // The field is formatted 40 wide and its leading blanks dropped, so the size of the result is
    // the true length, on which the widening of columns and the right alignment in the sum row
    // depend.
    char field[64];
    formatNumber(value, w.record.decimals == 0 ? 16 : 0, 40, 0,
                 w.record.decimals > 0 ? w.record.decimals : 0, field);
    const char *p = field;
    while (*p == ' ')
        p++;
    return p;
}

static long _Half_Away(double x) {
    return lround(x);
}

// Line builder that stops growing at the printed position 256.
struct Heading_Line {
    std::string text;
    int position = 0;
    // position counts printed characters while text also holds mark-up bytes, so the two lengths
    // differ. A negative count adds nothing, which lets callers pass the remaining space without
    // checking it.
    void Blanks(int n) {
        for (; n > 0 && position < max_line_position; n--, position++)
            text += ' ';
    }
    // A text is taken whole or not at all, never cut inside a mark-up command. One that starts
    // just before the limit may run past it.
    void Append(const std::string &t, int printed) {
        if (position >= max_line_position)
            return;
        text += t;
        position += printed;
    }
};

// Centres a text in a field of span characters; with d decimals a heading that would end more
// than d characters before the right edge ends d characters before it.
static void _Centre(Heading_Line &line, const std::string &text, int span, int decimals,
                    const char *joiner) {
    int printed = MT_String_Length(text.c_str());
    // With span 11, a printed length of 4 and 2 decimals, half of 7 rounds to 4 blanks before,
    // which leaves 3 after. That is more than 2, so the text moves to 5 blanks before and ends
    // above the decimal point's neighbourhood.
    int before = (int)_Half_Away((span - printed) / 2.0);
    if (before < 0)
        before = 0;
    if (decimals >= 1 && span - (before + printed) > decimals)
        before = span - decimals - printed;
    int start = line.position;
    line.Blanks(before);
    // The joiner goes in front of the text but isn't counted, so it must be pure mark-up, such as
    // the "╬r" of the group line, or later columns would be misplaced.
    line.Append(joiner + text, printed);
    line.Blanks(start + span - line.position);
}

static std::string _Group_Line(const std::vector<Work_Column> &work, bool *present) {
    *present = false;
    for (const Work_Column &w : work)
        if (w.record.group_heading[0])
            *present = true;
    Heading_Line line;
    for (size_t i = 0; i < work.size();) {
        int span = work[i].width + 1;
        size_t next = i + 1;
        // A group heading spans the following columns marked '='. Widths 6, 8 and 8 with the
        // headings "A", "=", "=" give one field of 7 + 9 + 9 = 25, each column counting the blank
        // that leads its cell.
        while (next < work.size() && work[next].record.group_heading[0] == '=') {
            span += work[next].width + 1;
            next++;
        }
        const char *group = work[i].record.group_heading;
        // Only the first column can get here with '=', as it has no group to its left to join. Its
        // sign is dropped and the rest is printed as a heading of its own.
        if (group[0] == '=')
            group++;
        if (*group)
            _Centre(line, group, span, 0, "╬r");
        else
            line.Blanks(span);
        i = next;
    }
    return line.text;
}

static std::string _Heading_Line(const std::vector<Work_Column> &work) {
    Heading_Line line;
    for (const Work_Column &w : work) {
        int alignment;
        std::string heading = _Heading_Of(w, &alignment);
        int printed = MT_String_Length(heading.c_str());
        int span = w.width + 1;
        int start = line.position;
        // The single blank matches the one that leads each cell. A heading wider than its span
        // isn't cut; it pushes the headings after it to the right, which the widening in
        // OliTabelle prevents unless widths are fixed.
        if (alignment < 0) {
            line.Blanks(1);
            line.Append(heading, printed);
        } else if (alignment > 0) {
            line.Blanks(span - printed);
            line.Append(heading, printed);
        } else {
            _Centre(line, heading, span, w.kind == Kind_Number ? w.record.decimals : 0, "");
        }
        line.Blanks(start + span - line.position);
    }
    return line.text;
}

static std::string _Unit_Line(const std::vector<Work_Column> &work) {
    Heading_Line line;
    for (const Work_Column &w : work)
        _Centre(line, _Unit_Of(w), w.width + 1, w.kind == Kind_Number ? w.record.decimals : 0, "");
    return line.text;
}

// The governing cell of the selector: column and row, or -1; bold for 999, 999999 and -999.
struct Governing {
    int column[2] = {-1, -1}, row[2] = {-1, -1};
    bool bold = false;
};

static void _Governing_Over_All(const std::vector<Work_Column> &work,
                                const std::vector<char> &printed, bool largest, int slot,
                                Governing &g) {
    double best = 0.0;
    for (size_t c = 0; c < work.size(); c++) {
        if (work[c].kind != Kind_Number || !work[c].data)
            continue;
        int r = _Extreme_Row(work[c], printed, largest, false);
        if (r < 0)
            continue;
        double v = _Value(work[c], r);
        // A slot still at -1 takes the first candidate. On equal values the leftmost column stays,
        // and within it the topmost row.
        if (g.column[slot] < 0 || (largest ? v > best : v < best)) {
            g.column[slot] = (int)c;
            g.row[slot] = r;
            best = v;
        }
    }
}

// Selectors within the column count pick a cell without emphasis of its own; selectors
// outside pick the largest or smallest value over all number columns.
static Governing _Find_Governing(const std::vector<Work_Column> &work,
                                 const std::vector<char> &printed, int x) {
    Governing g;
    int n = (int)work.size();
    if (x == 0 || (x >= -n && x <= n))
        return g;
    // With 5 columns, 6 underlines the largest value and -6 the smallest, 999 and -999 do the same
    // in bold, 9999 underlines both and 999999 sets both in bold. Selectors from -5 to 5 have
    // already returned above.
    bool largest = x > n || x == 9999 || x == 999999;
    bool smallest = x < -n || x == -999 || x == 9999 || x == 999999;
    if (largest)
        _Governing_Over_All(work, printed, true, 0, g);
    if (smallest)
        _Governing_Over_All(work, printed, false, 1, g);
    g.bold = x == 999 || x == 999999 || x == -999;
    return g;
}

// Rows whose number cells all round to 0 at their decimals.
static bool _All_Numbers_Zero(const std::vector<Work_Column> &work, int row) {
    for (const Work_Column &w : work)
        if (w.kind == Kind_Number && w.data && _Rounded(w, _Value(w, row)) != 0.0)
            return false;
    return true;
}

static void _Write_Row(FILE *list, const std::vector<Work_Column> &work, int row,
                       const Governing &governing) {
    char cell[table_cell_size];
    for (size_t c = 0; c < work.size(); c++) {
        const Work_Column &w = work[c];
        int underline = 0, bold = 0;
        if (w.kind == Kind_Number || w.kind == Kind_Row_Number) {
            underline = w.underlined[(size_t)row];
            bold = w.bold[(size_t)row] || (w.record.bold_rows && w.record.bold_rows[row]);
            for (int s = 0; s < 2; s++) {
                if (governing.column[s] == (int)c && governing.row[s] == row) {
                    if (governing.bold)
                        bold = 1;
                    else
                        underline = 1;
                }
            }
        }
        // A null key means no footnote for the column. Otherwise the formatter looks the key up
        // and raises its use count, which decides after the table whether the footnote is printed.
        const int *key = w.record.footnote_keys ? &w.record.footnote_keys[row] : nullptr;
        Format_Table_Cell_Marked(w.record.kind, w.data, row, w.width, w.element_size,
                                 w.record.decimals, w.record.factor, underline, bold, cell, key);
        Print_To_Optional_File(list, "%s", cell);
    }
}

static void _Write_Sum_Row(FILE *list, const std::vector<Work_Column> &work) {
    bool first_blank = true;
    for (const Work_Column &w : work) {
        std::string field((size_t)(w.width > 0 ? w.width : 0), ' ');
        if (w.has_total) {
            // The exact comparison holds because OliTabelle assigns the marker to the total
            // unchanged.
            std::string text =
                w.total == oli_marker_not_required ? "n.e. " : _Number_Text(w, w.total);
            // The total is laid over the right end of the field: "12.50" in width 8 keeps 3 blanks
            // before it. A longer total replaces the field and shifts the columns behind it.
            if (text.size() < field.size())
                field.replace(field.size() - text.size(), text.size(), text);
            else
                field = text;
        } else if (first_blank && !field.empty()) {
            first_blank = false;
            size_t at = w.kind == Kind_Row_Number ? field.size() - 1 : (field.size() > 1 ? 1 : 0);
            field[at] = '\xB2';
        } else if (first_blank) {
            first_blank = false;
        }
        Print_To_Optional_File(list, " %s", field.c_str());
    }
    Print_To_Optional_File(list, " ╬{╬L 0 -1 -1 %f %f }", 0.0, 0.0);
    Print_To_Optional_File(list, "\n");
}

/*
 * Writes the table; see the header of this file for the order of the work. Too few allocated
 * column records are reported and the table is left out (the caller goes on; nothing is lost).
 */
int OliTabelle(FILE *list, int column_count, int rows, const Table_Column *columns,
               const int *row_switches, const int *row_lines, int governing_selector, int flags,
               const int *caption_counts, const char *const *caption_lines, int note_count,
               const char *const *note_lines) {
    // An empty table counts as success and writes no block, so callers get -1 only for too few
    // allocated columns.
    if (!list || !table_switch || column_count <= 0 || rows <= 0 || !columns) {
        if (flags & Table_Flags_640)
            OLI_setFlags(list, 896);
        return 0;
    }
    if (allocated_columns < column_count) {
        Sink_Message_With_Mode(0, "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert!");
        return -1;
    }

    // Sized once and never grown, so the columns stay where they are while data points into their
    // gathered buffers.
    std::vector<Work_Column> work((size_t)column_count);
    for (int c = 0; c < column_count; c++) {
        Work_Column &w = work[(size_t)c];
        w.record = columns[c];
        // Done on the copy, as the caller's records are const. A string that fills its array to
        // the last byte would otherwise be read past its end by the string functions below.
        w.record.group_heading[sizeof w.record.group_heading - 1] = '\0';
        w.record.column_heading[sizeof w.record.column_heading - 1] = '\0';
        w.record.kind[sizeof w.record.kind - 1] = '\0';
        w.kind = _Kind_Of(w.record.kind);
        _Gather(w, rows);
    }

    // This flag rules out the switch to 640, both the one asked for and the one that a row count
    // at or above the threshold brings.
    if (flags & Table_Flags_896) {
        OLI_setFlags(list, 896);
    } else {
        if (flags & Table_Flags_640)
            OLI_setFlags(list, 640);
        if (rows >= row_threshold)
            OLI_setFlags(list, 640);
    }

    // The rows must be chosen before the marks, the widening and the governing cell are worked
    // out, since all three look only at printed rows.
    std::vector<char> printed = _Printed_Rows(work, rows, flags, row_switches);
    int mark_width = Table_Footnote_Mark_Width();
    for (Work_Column &w : work) {
        w.underlined.assign((size_t)rows, 0);
        w.bold.assign((size_t)rows, 0);
        int extreme_width = 0;
        w.has_total = false;
        w.total = 0.0;
        if (w.kind == Kind_Number) {
            _Mark_Rows(w, w.record.underline_mode, printed, w.underlined);
            _Mark_Rows(w, w.record.bold_mode, printed, w.bold);
            if (flags & Table_Widen_Numbers) {
                int r = _Extreme_Row(w, printed, true, true);
                // Takes the length of the largest absolute value and one character for a sign:
                // 12345.67 needs 8 + 1 = 9.
                if (r >= 0)
                    extreme_width = (int)_Number_Text(w, fabs(_Value(w, r))).size() + 1;
            }
            if (w.record.sum) {
                w.has_total = true;
                // The total runs over all rows, also those not printed, so it may differ from the
                // sum of the rows on the page. A single "n.e." value makes the whole total "n.e.".
                for (int r = 0; r < rows; r++) {
                    double raw = _Raw(w, r);
                    if (Round_To_Decimals(fabs(raw - oli_marker_not_required), 2) == 0.0) {
                        w.total = oli_marker_not_required;
                        break;
                    }
                    if (!_Is_Skipped_Marker(raw))
                        w.total += raw * w.record.factor;
                }
            }
        }
        w.width = w.record.width;
        if (!(flags & Table_Fixed_Widths)) {
            int alignment;
            std::string heading = _Heading_Of(w, &alignment);
            // The heading needs a separating character in every column but the first. In a second
            // column of width 5, the heading "Length" needs 7 and the unit "m" needs 2, so the
            // width becomes 7.
            int heading_width = Reduced_Printed_Length(heading.c_str()) + (&w != &work[0] ? 1 : 0);
            int unit_width = Reduced_Printed_Length(_Unit_Of(w).c_str()) + 1;
            w.width = std::max({w.width, heading_width, unit_width});
        }
        w.width = std::max(w.width, extreme_width);
        // Added after the other widths because a number cell gives up this many characters at its
        // start for the mark. Without the addition a full cell would lose leading digits.
        if (w.record.footnote_keys)
            w.width += mark_width;
    }
    Governing governing = _Find_Governing(work, printed, governing_selector);

    bool has_group;
    std::string group_line = _Group_Line(work, &has_group);

    if (!(flags & Table_No_Moves))
        OLI_setYPositionCM(list, 1, 0.1f);
    End_Oli_Paragraph_Before_Block(list);
    if (caption_counts && caption_lines) {
        Print_To_Optional_File(list, "#SHOWTABLE\n %d %d %d\n", caption_counts[0],
                               caption_counts[1], caption_counts[2]);
        // caption_lines must hold as many entries as the three counts add up to; a null entry is
        // written as an empty line.
        int captions = caption_counts[0] + caption_counts[1] + caption_counts[2];
        for (int i = 0; i < captions; i++)
            Print_To_Optional_File(list, " %s\n", caption_lines[i] ? caption_lines[i] : "");
    } else {
        Print_To_Optional_File(list, "#SHOWTABLE\n 0 0 0\n");
    }
    // The head line announces what follows: 2 or 1 heading lines, whether there is a unit line,
    // and the number of column starts. These must match the lines written below, so a change to
    // one needs the other.
    Print_To_Optional_File(list, (flags & Table_No_Unit_Line) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d",
                           has_group ? 2 : 1, column_count - 1);
    if (flags & Table_Long_Head)
        Print_To_Optional_File(list, " 0 0 0 0 0 0 0 %d", 2);
    Print_To_Optional_File(list, "\n");
    if (column_count >= 2) {
        int start = 0;
        // Writes the start of each column after the first, counting a cell as its width and one
        // leading blank: widths 4, 8, 8 give 5 and 14.
        for (int c = 0; c < column_count - 1; c++) {
            start += work[(size_t)c].width + 1;
            Print_To_Optional_File(list, " %f", (double)start);
        }
        Print_To_Optional_File(list, "\n");
    }
    if (has_group)
        Print_To_Optional_File(list, " %s\n", group_line.c_str());
    Print_To_Optional_File(list, " %s\n", _Heading_Line(work).c_str());
    if (!(flags & Table_No_Unit_Line))
        Print_To_Optional_File(list, " %s\n", _Unit_Line(work).c_str());

    for (int pass = 0; pass < rows; pass++) {
        int row = (flags & Table_Reversed) ? rows - 1 - pass : pass;
        if (!printed[(size_t)row])
            continue;
        if ((flags & Table_Skip_Zero_Rows) && _All_Numbers_Zero(work, row))
            continue;
        _Write_Row(list, work, row, governing);
        if (current_row_breaks && current_row_breaks[pass])
            Print_To_Optional_File(list, "\n ╬{╬L 0 -1 -1 %f %f }", 0.5, 0.5);
        if (row_lines && row_lines[row] && pass != rows - 1)
            Print_To_Optional_File(list, " ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
        Print_To_Optional_File(list, "\n");
    }
    bool any_total = false;
    for (const Work_Column &w : work)
        any_total = any_total || w.has_total;
    if (any_total)
        _Write_Sum_Row(list, work);
    Print_To_Optional_File(list, "#END_OF_TEXT\n");
    if (!(flags & Table_No_Moves))
        OLI_setYPositionCM(list, 1, -0.4f);

    const Table_Footnote_Registry *notes = Get_Table_Footnotes();
    if (notes->count > 0) {
        // Space is reserved for every registered footnote, 0.286 each, though only the used ones
        // are written, so the amount is an upper bound. Use counts run from registration, not from
        // this table, so a footnote used in an earlier table appears again until the registry is
        // cleared.
        OLI_reserveSpaceCM(list, (float)(notes->count * 0.286));
        OLI_setYPositionCM(list, 1, -0.114f);
        for (int i = 0; i < notes->count; i++)
            if (notes->use_counts[i] > 0)
                Write_Text_Line(list, "╬/%s╬r %s", notes->marks[i], notes->texts[i]);
        OLI_setYPositionCM(list, 1, 0.228f);
        OLI_setMarginsCM(list, 1, Oli_Layout.left_margin, Oli_Layout.right_margin);
    }
    if (note_count > 0 && note_lines) {
        OLI_reserveSpaceCM(list, (float)(note_count * 0.286));
        OLI_setYPositionCM(list, 1, -0.19f);
        for (int i = 0; i < note_count; i++)
            Write_Text_Line(list, "%s", note_lines[i] ? note_lines[i] : "");
        OLI_setYPositionCM(list, 1, 0.19f);
    }
    if (flags & Table_Flags_640)
        OLI_setFlags(list, 896);
    return 0;
}

// Overwrites all fields without freeing, so options already in use must go through
// Free_Table_Options first. With no rows the switches stay null, which OliTabelle takes as all
// rows on.
void Init_Table_Options(Table_Options *options, int rows) {
    if (!options)
        return;
    options->flags = 0;
    options->row_switches = nullptr;
    if (rows > 0) {
        options->row_switches = (int *)Realloc_Tracked(nullptr, (size_t)rows * sizeof(int), 0);
        for (int r = 0; r < rows; r++)
            options->row_switches[r] = 1;
    }
    options->row_lines = nullptr;
    options->row_breaks = nullptr;
    options->compare_column = -1;
}

// Frees only the switches, which Init_Table_Options allocated; row_lines and row_breaks remain the
// caller's.
void Free_Table_Options(Table_Options *options) {
    if (options)
        Free_Double_Array(&options->row_switches);
}

int Write_Table(FILE *list, int rows, int column_count, const Table_Column *columns,
                const Table_Options *options) {
    Table_Options defaults;
    const Table_Options *used = options;
    if (!options) {
        Init_Table_Options(&defaults, rows);
        used = &defaults;
    }
    compare_column = used->compare_column;
    current_row_breaks = used->row_breaks;
    int result = OliTabelle(list, column_count, rows, columns, used->row_switches, used->row_lines,
                            0, used->flags, nullptr, nullptr, 0, nullptr);
    // Reset so that a later direct call of OliTabelle doesn't use the compare column or a
    // row-break array of this table, which may be gone by then.
    compare_column = -1;
    current_row_breaks = nullptr;
    if (!options)
        Free_Table_Options(&defaults);
    return result;
}

// Pads a text with blanks to a printed width (on the left when right is set).
static std::string _Pad(const std::string &text, int width, bool right) {
    int printed = MT_String_Length(text.c_str());
    std::string blanks((size_t)(width > printed ? width - printed : 0), ' ');
    return right ? blanks + text : text + blanks;
}

/*
 * One line per quantity: its bold name, its unit and one cell per value. Names, units and cells
 * are padded to the widest of their kind.
 */
void Write_Transposed_Table(FILE *list, int item_count, int value_count, const Table_Item *items) {
    if (!list || !table_switch || item_count <= 0 || value_count <= 0 || !items)
        return;
    // All cells are formatted before anything is written, because the column starts in the head of
    // the block depend on the widest name, unit and cell.
    int name_width = 0, unit_width = 0, cell_width = 0;
    std::vector<std::vector<std::string>> cells((size_t)item_count);
    char cell[table_cell_size];
    for (int i = 0; i < item_count; i++) {
        const Table_Item &item = items[i];
        name_width = std::max(name_width, MT_String_Length(item.name));
        unit_width = std::max(unit_width, MT_String_Length(item.kind));
        for (int v = 0; v < value_count; v++) {
            Format_Table_Cell(item.kind, item.data, v, item.width, item.width, item.decimals,
                              item.factor, 0, cell);
            cells[(size_t)i].push_back(cell);
            cell_width = std::max(cell_width, MT_String_Length(cell));
        }
    }
    OLI_setYPositionCM(list, 1, 0.1f);
    End_Oli_Paragraph_Before_Block(list);
    // A name column, a unit column and the values make value_count + 2 columns, hence value_count
    // + 1 starts. With name width 8, unit width 4, cell width 9 and 3 values they are 9, 15, 25
    // and 35.
    Print_To_Optional_File(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_count + 1);
    double position = name_width + 1;
    Print_To_Optional_File(list, " %f", position);
    position += unit_width + 2;
    Print_To_Optional_File(list, " %f", position);
    for (int v = 1; v < value_count; v++) {
        position += cell_width + 1;
        Print_To_Optional_File(list, " %f", position);
    }
    Print_To_Optional_File(list, "\n");
    for (int i = 0; i < item_count; i++) {
        const Table_Item &item = items[i];
        bool bars = _Kind_Of(item.kind) == Kind_Bars;
        // For reinforcement labels the underline is opened again after the name so that it runs on
        // through the padding; the "╬r" in the unit text ends it. Their kind string is no unit and
        // is left out.
        std::string name = (bars ? "╬u╬b" : "╬b") + std::string(item.name) + (bars ? "╬r╬u" : "╬r");
        std::string unit = (bars ? std::string() : std::string(item.kind)) + "╬r";
        Print_To_Optional_File(list, " %s ", _Pad(name, name_width, false).c_str());
        Print_To_Optional_File(list, " %s", _Pad(unit, unit_width, false).c_str());
        for (const std::string &c : cells[(size_t)i])
            Print_To_Optional_File(list, "%s", _Pad(c, cell_width, true).c_str());
        if (i < item_count - 1)
            Print_To_Optional_File(list, " ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
        Print_To_Optional_File(list, "\n");
    }
    Print_To_Optional_File(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.4f);
}

// Test support: threshold, switches and the options in use as at program start.
void Reset_Table_Writer(void) {
    // After this OliTabelle refuses every table until Alloc_Table_Columns is called again.
    allocated_columns = 0;
    row_threshold = 100;
    table_switch = 1;
    compare_column = -1;
    current_row_breaks = nullptr;
}
