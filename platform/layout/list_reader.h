// Reads an output list (code page 850) item by item: paragraph formats and text lines, tables,
// graphic blocks and the layout directives, in the order the list holds them. The reader keeps
// only the item at hand, so a list of any length is read in constant memory. A damaged list
// gives an error with its line number, never a crash.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace oli_layout {

// The format of a paragraph, lengths in cm.
struct Paragraph_Format {
    int flags = 0;
    int style = 4;
    double space_before = 0;
    double left_indent = 0;
    double second_indent = 0;
    int tab_kind = -1;             // -1 none, 0 a list of stops, 2 one regular spacing
    std::vector<double> tab_stops; // in the unit of their code, not converted
    std::vector<int> tab_units;    // the unit code of each stop
    double tab_spacing = 0;
    int tab_spacing_unit = 2;
    double line_spacing = 1;
    double extra_space = 0;
    int pair[2] = {0, 0};
};

// Bits of a paragraph's end word and flag word.
enum : int {
    End_Format_Follows = 0x4,
    End_Space_Follows = 0x1000,
    Block_Flag = 0x2000,
};

struct Table_Block {
    std::vector<std::string> titles[3]; // headings, sub-headings, plain captions
    bool has_body = false;
    int head_rows = 0;
    int unit_rows = 0;
    std::vector<double> columns; // column boundaries in character widths
    std::vector<std::string> rows; // head rows, unit rows, then the body
};

struct Graphic_Record {
    int kind = 0;
    std::vector<double> values;
    std::string text; // between the guillemets, code page 850; the name of a symbol (27, 34)
    std::vector<unsigned char> bytes; // a picture's file given in the list (75)
};

struct Graphic_Block {
    std::vector<std::string> captions[2]; // captions 1 to 3 (above) and 4 to 6 (below)
    double window[4] = {0, 10, 0, 5}; // x1 x2 y1 y2, sheet cm
    std::vector<Graphic_Record> records;
};

struct List_Item {
    enum Kind {
        Paragraph_Start, // format: a paragraph opens (or changes its format)
        Text_Line,       // text: one line of the open paragraph
        Paragraph_End,   // end_word, space_after: the paragraph ends or its format changes
        Table,
        Graphic,
        New_Page,
        Contents,        // text: the entry for the table of contents
        Directive,       // name, arguments, text (a bookmark's)
    };
    Kind kind = Text_Line;
    Paragraph_Format format;
    std::string text;
    int end_word = 0;
    double space_after = 0;
    Table_Block table;
    Graphic_Block graphic;
    std::string name;
    std::vector<double> arguments;
    bool has_text = false;
};

class List_Reader {
  public:
    // Reads from an open file (not closed by the reader) or from a text in memory.
    explicit List_Reader(FILE *file);
    explicit List_Reader(std::string_view text);

    // The next item: 1 read, 0 at the end of the list, -1 on an error (error() says which and
    // where); after an error or the end every call gives the same again.
    int next(List_Item &item);
    const std::string &error() const { return error_; }
    long line_number() const { return line_number_; }

  private:
    enum State { Top, In_Paragraph, Done, Failed };
    bool read_line(std::string &line);
    bool fail(const std::string &why);
    bool read_format(Paragraph_Format &format);
    bool read_end(List_Item &item);
    bool read_table(Table_Block &table);
    bool read_graphic(Graphic_Block &graphic);
    bool read_directive(const std::string &line, List_Item &item);

    FILE *file_ = nullptr;
    std::string_view text_;
    size_t offset_ = 0;
    long line_number_ = 0;
    State state_ = Top;
    bool format_pending_ = false; // a format change follows the paragraph end just returned
    std::string error_;
    Paragraph_Format pending_format_;
};

// A finite decimal number (point as decimal sign, whatever the locale) that fills the word.
bool Parse_Number(std::string_view word, double &value);

// Every item of a whole list; for tests and small lists.
int Read_List_Text(std::string_view text, std::vector<List_Item> &items, std::string *error);

} // namespace oli_layout
