// Output-list library: the printed length of marked-up texts, the layout commands and
// output-list tables.
#include "platform/platform_internal.h"
#include "platform/ruvogrft.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// MT_String_Length: the length of the text as printed, which is the length of the text with
// its mark-up stripped. The byte 0xCE and the byte after it print nothing; 0xCE '{' starts a
// group that prints nothing up to and including its '}', but a line feed inside the group
// ends it and is counted. An escape or an open group at the very end ends the text.
int MT_String_Length(const char *text) {
    Record_Platform_Call("MT_String_Length", "%s", Quote_Platform_Text(text).c_str());
    if (!text)
        return 0;
    int length = 0;
    const unsigned char *p = (const unsigned char *)text;
    while (*p) {
        if (*p != 0xCE) {
            length++;
            p++;
            continue;
        }
        if (p[1] == 0)
            break;
        if (p[1] != '{') {
            p += 2;
            continue;
        }
        p += 2;
        while (*p && *p != '}' && *p != '\n')
            p++;
        if (*p == '}')
            p++;
    }
    return length;
}

// Layout commands. Each writes one line "#OLI <command>[ <argument>...]" (syntax in
// docs/output-list-format.md). Lengths are written with exactly three decimals and a point,
// by integer arithmetic, so the list does not depend on the locale. A list carries them by the
// ten thousand: each line is built in one buffer and written at once.

// The length into text (room for 64 bytes); its length.
static size_t _Put_CM(char *text, float cm) {
    double value = cm;
    if (!std::isfinite(value)) {
        const char *word = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
        size_t n = strlen(word);
        memcpy(text, word, n);
        return n;
    }
    if (std::fabs(value) >= 1e12) {
        int n = snprintf(text, 64, "%.3f", value);
        for (char *p = text; *p; p++)
            if (*p == ',')
                *p = '.';
        return n > 0 && n < 64 ? (size_t)n : strlen(text);
    }
    long long thousandths = std::llround(value * 1000.0);
    long long magnitude = thousandths < 0 ? -thousandths : thousandths;
    char *p = text;
    if (thousandths < 0)
        *p++ = '-';
    p = std::to_chars(p, text + 60, magnitude / 1000).ptr;
    const int fraction = (int)(magnitude % 1000);
    *p++ = '.';
    *p++ = (char)('0' + fraction / 100);
    *p++ = (char)('0' + fraction / 10 % 10);
    *p++ = (char)('0' + fraction % 10);
    return (size_t)(p - text);
}

double OLI_Length_As_Read(float cm) {
    const double value = cm;
    if (!std::isfinite(value))
        return value;
    if (std::fabs(value) < 1e12)
        return (double)std::llround(value * 1000.0) / 1000.0; // thousandths exact below 2^53
    char text[64];
    const size_t n = _Put_CM(text, cm);
    double read = 0;
    std::from_chars(text, text + n, read);
    return read;
}

static std::string _Format_CM(float cm) {
    char text[64];
    return std::string(text, _Put_CM(text, cm));
}

// One directive line: "#OLI ", the command and its arguments, the line feed.
struct Directive_Line {
    char text[256];
    size_t n = 0;
    explicit Directive_Line(const char *command) { Text("#OLI ").Text(command); }
    // The guards keep the compiler's view of the bounds; no line comes near them.
    Directive_Line &Text(const char *piece) {
        size_t k = strlen(piece);
        if (k < sizeof text - n) {
            memcpy(text + n, piece, k);
            n += k;
        }
        return *this;
    }
    Directive_Line &Int(int value) {
        if (n + 16 < sizeof text) {
            text[n++] = ' ';
            n = (size_t)(std::to_chars(text + n, text + sizeof text, value).ptr - text);
        }
        return *this;
    }
    Directive_Line &CM(float cm) {
        if (n + 72 < sizeof text) {
            text[n++] = ' ';
            n += _Put_CM(text + n, cm);
        }
        return *this;
    }
};

static int _Write_Line(FILE *list, Directive_Line &line) {
    if (!list || line.n >= sizeof line.text)
        return -1;
    line.text[line.n++] = '\n';
    return fwrite(line.text, 1, line.n, list) == line.n ? 0 : -1;
}

static int _Write_Directive(FILE *list, const std::string &line) {
    if (!list)
        return -1;
    std::string whole = "#OLI " + line + "\n";
    return fwrite(whole.data(), 1, whole.size(), list) == whole.size() ? 0 : -1;
}

static std::string _Int(int value) {
    return std::to_string(value);
}

int OLI_setFlags(FILE *list, int value) {
    Record_Platform_Call("OLI_setFlags", "%s, %d", list ? "list" : "null", value);
    Directive_Line line("setFlags");
    return _Write_Line(list, line.Int(value));
}

int OLI_setLayout(FILE *list, int value) {
    Record_Platform_Call("OLI_setLayout", "%s, %d", list ? "list" : "null", value);
    Directive_Line line("setLayout");
    return _Write_Line(list, line.Int(value));
}

int OLI_setConvertionFlags(FILE *list, int on) {
    Record_Platform_Call("OLI_setConvertionFlags", "%s, %d", list ? "list" : "null", on);
    Directive_Line line("setConvertionFlags");
    return _Write_Line(list, line.Int(on));
}

int OLI_setMarginsCM(FILE *list, int mode, float left, float right) {
    Record_Platform_Call("OLI_setMarginsCM", "%s, %d, %s, %s", list ? "list" : "null", mode,
                         _Format_CM(left).c_str(), _Format_CM(right).c_str());
    Directive_Line line("setMarginsCM");
    return _Write_Line(list, line.Int(mode).CM(left).CM(right));
}

int OLI_setMarginsChar(FILE *list, int mode, int left, int right) {
    Record_Platform_Call("OLI_setMarginsChar", "%s, %d, %d, %d", list ? "list" : "null", mode, left,
                         right);
    Directive_Line line("setMarginsChar");
    return _Write_Line(list, line.Int(mode).Int(left).Int(right));
}

int OLI_resetMaxMargin(FILE *list) {
    Record_Platform_Call("OLI_resetMaxMargin", "%s", list ? "list" : "null");
    Directive_Line line("resetMaxMargin");
    return _Write_Line(list, line);
}

int OLI_pushMargins(FILE *list) {
    Record_Platform_Call("OLI_pushMargins", "%s", list ? "list" : "null");
    Directive_Line line("pushMargins");
    return _Write_Line(list, line);
}

int OLI_popMargins(FILE *list, int flags) {
    Record_Platform_Call("OLI_popMargins", "%s, %d", list ? "list" : "null", flags);
    Directive_Line line("popMargins");
    return _Write_Line(list, line.Int(flags));
}

int OLI_setYPositionCM(FILE *list, int mode, float cm) {
    Record_Platform_Call("OLI_setYPositionCM", "%s, %d, %s", list ? "list" : "null", mode,
                         _Format_CM(cm).c_str());
    Directive_Line line("setYPositionCM");
    return _Write_Line(list, line.Int(mode).CM(cm));
}

int OLI_reserveSpaceCM(FILE *list, float cm) {
    Record_Platform_Call("OLI_reserveSpaceCM", "%s, %s", list ? "list" : "null",
                         _Format_CM(cm).c_str());
    Directive_Line line("reserveSpaceCM");
    return _Write_Line(list, line.CM(cm));
}

int OLI_storeYPosition(FILE *list, int slot) {
    Record_Platform_Call("OLI_storeYPosition", "%s, %d", list ? "list" : "null", slot);
    Directive_Line line("storeYPosition");
    return _Write_Line(list, line.Int(slot));
}

int OLI_restoreYPosition(FILE *list, int slot) {
    Record_Platform_Call("OLI_restoreYPosition", "%s, %d", list ? "list" : "null", slot);
    Directive_Line line("restoreYPosition");
    return _Write_Line(list, line.Int(slot));
}

// The text stands between the guillemets « (0xAE) and » (0xAF) after the code; a null text
// writes no text at all. Line breaks and » inside the text would end the directive or the
// text early, so each becomes a blank.
int OLI_setBookmark(FILE *list, int code, const char *text) {
    Record_Platform_Call("OLI_setBookmark", "%s, %d, %s", list ? "list" : "null", code,
                         Quote_Platform_Text(text).c_str());
    std::string line = "setBookmark " + _Int(code);
    if (text) {
        std::string quoted = text;
        for (char &c : quoted)
            if (c == '\n' || c == '\r' || (unsigned char)c == 0xAF)
                c = ' ';
        line += " \xAE" + quoted + "\xAF";
    }
    return _Write_Directive(list, line);
}

// Tables.

// Reads one line of any length without its line end; 0 at the end of the file.
static int _Read_Line(FILE *file, std::string *line) {
    line->clear();
    int c;
    while ((c = fgetc(file)) != EOF && c != '\n')
        line->push_back((char)c);
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return c != EOF || !line->empty();
}

static std::string _Trimmed(const std::string &line) {
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    size_t last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

// A body or title line without the one blank every such line begins with.
static std::string _Without_Blank(const std::string &line) {
    return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

// The integers of a line; 0 when anything else stands in it.
static int _Read_Ints(const std::string &line, std::vector<long> *values) {
    values->clear();
    const char *p = line.c_str();
    for (;;) {
        while (*p == ' ' || *p == '\t')
            p++;
        if (!*p)
            return 1;
        char *end;
        long value = strtol(p, &end, 10);
        if (end == p)
            return 0;
        values->push_back(value);
        p = end;
    }
}

// The block: "#SHOWTABLE"; the counts h s p; h + s + p title lines; then either the line of
// zeros that ends a title-only block, or the table line "r u -1 -1 [n ...]", with n > 0 a
// line of n boundaries, and the body lines up to "#END_OF_TEXT".
OLI_Table *readOLITableFromFILE(FILE *file) {
    Record_Platform_Call("readOLITableFromFILE", "%s", file ? "file" : "null");
    if (!file)
        return nullptr;
    std::string line;
    do {
        if (!_Read_Line(file, &line))
            return nullptr;
    } while (_Trimmed(line) != "#SHOWTABLE");

    std::vector<long> values;
    if (!_Read_Line(file, &line) || !_Read_Ints(line, &values) || values.size() != 3)
        return nullptr;
    for (long count : values)
        if (count < 0 || count > 10000)
            return nullptr;
    OLI_Table *table = new OLI_Table();
    for (int i = 0; i < 3; i++)
        table->title_counts[i] = (int)values[i];
    long titles = values[0] + values[1] + values[2];
    for (long i = 0; i < titles; i++) {
        if (!_Read_Line(file, &line)) {
            delete table;
            return nullptr;
        }
        table->title_lines.push_back(_Without_Blank(line));
    }

    if (!_Read_Line(file, &line) || !_Read_Ints(line, &values) || values.size() < 4) {
        delete table;
        return nullptr;
    }
    bool zeros = true;
    for (long value : values)
        zeros = zeros && value == 0;
    if (zeros)
        return table;
    if (values[2] != -1 || values[3] != -1 || values[0] < 0 || values[1] < 0) {
        delete table;
        return nullptr;
    }
    table->has_table = 1;
    table->head_rows = (int)values[0];
    table->unit_rows = (int)values[1];
    long columns = values.size() > 4 ? values[4] : 0;
    if (columns > 0) {
        if (!_Read_Line(file, &line)) {
            delete table;
            return nullptr;
        }
        const char *p = line.c_str();
        for (long i = 0; i < columns; i++) {
            char *end;
            double boundary = strtod(p, &end);
            if (end == p) {
                delete table;
                return nullptr;
            }
            table->boundaries.push_back(boundary);
            p = end;
        }
    }
    for (;;) {
        if (!_Read_Line(file, &line)) {
            delete table;
            return nullptr;
        }
        if (_Trimmed(line) == "#END_OF_TEXT")
            return table;
        table->rows.push_back(_Without_Blank(line));
    }
}

// "v1 v2 ..." for a record.
static std::string _Int_List(const int *values, int count) {
    std::string text;
    for (int i = 0; i < count; i++) {
        if (i)
            text += ' ';
        text += std::to_string(values[i]);
    }
    return text;
}

// Headless, the sheet is the message log: the title, then every title line and row.
int OLITablePropSheet(const OLI_Table *table, const char *title, const int layout[11]) {
    std::string values = _Int_List(layout, layout ? 11 : 0);
    Record_Platform_Call("OLITablePropSheet", "%s, %s, {%s}", table ? "table" : "null",
                         Quote_Platform_Text(title).c_str(), values.c_str());
    std::string text = "TABLE ";
    text += title ? title : "";
    text += "\n";
    if (table) {
        for (const std::string &line : table->title_lines)
            text += "| " + line + "\n";
        for (const std::string &line : table->rows)
            text += "| " + line + "\n";
    }
    Append_Message_Log(text + "= OK\n");
    return 0;
}

void deleteOLITable(OLI_Table *table) {
    Record_Platform_Call("deleteOLITable", "%s", table ? "table" : "null");
    delete table;
}

// White cells on a white sheet, black text and frame, grey buttons.
static int _table_colours[OLI_TABLE_COLOUR_COUNT] = {0xFFFFFF, 0xFFFFFF, 0, 0, 0xC0C0C0};

void getOLITableColours(int colours[OLI_TABLE_COLOUR_COUNT]) {
    Record_Platform_Name("getOLITableColours");
    if (colours)
        memcpy(colours, _table_colours, sizeof _table_colours);
}

void setOLITableColours(const int colours[OLI_TABLE_COLOUR_COUNT]) {
    std::string values = _Int_List(colours, colours ? OLI_TABLE_COLOUR_COUNT : 0);
    Record_Platform_Call("setOLITableColours", "{%s}", values.c_str());
    if (colours)
        memcpy(_table_colours, colours, sizeof _table_colours);
}

void _Reset_Oli_State(void) {
    static const int defaults[OLI_TABLE_COLOUR_COUNT] = {0xFFFFFF, 0xFFFFFF, 0, 0, 0xC0C0C0};
    memcpy(_table_colours, defaults, sizeof _table_colours);
}
