// Lays an output list out on A4 pages and writes them as a PDF through cairo: the page head
// with the position and the page number, paragraphs with their styles, tab stops and spaces,
// the in-line mark-up, tables, graphic blocks, the layout directives, and the bookmarks as
// the PDF's outline. Text stays text (DejaVu fonts, Unicode), so the PDF can be searched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oli_layout {

struct Layout_Result {
    int pages = 0;
    std::string position; // the list's first contents line (UTF-8), the PDF's title
    std::string error;    // why no PDF was written
    int system_error = 0; // the errno of that failure, 0 when it is none of the system's
    int folder_error = 0; // the PDF written, the errno of the flush to disk of its folder
    int label_placements = 0; // drawings whose labels were placed, over both passes
};

// Lays out the list file into the PDF file: 0 when the PDF was written, -1 when the list could
// not be read or is damaged, or the PDF could not be written (result->error says which, with
// the system's reason). A PDF is only ever written whole, through the safe save: on a failure
// the PDF's name keeps what it held (an older PDF, or nothing), and a read-only PDF is kept. Each
// page head says "Seite n von m"; the PDF's title is the position.
int Layout_List_File(const std::string &list_path, const std::string &pdf_path,
                     Layout_Result *result);

// The same for a list held in memory.
int Layout_List_Text(std::string_view list, const std::string &pdf_path, Layout_Result *result);

// A text of a list's drawings as laid out: its page and the box of its ink in cm from the
// page's top left corner; for the checks that no text covers another or lies on a line.
struct Drawing_Text {
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;     // UTF-8
    double character = 0; // the width of one character at its size, the least gap to another
    std::vector<int> own; // its own lines (its dimension's, its leader), indexes of the lines
};

// A line of a list's drawing (a line, or an edge of a polygon or rectangle) on its page, in cm.
struct Drawing_Line {
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The texts of a list's drawings, and where lines is given, their lines: 0, or -1 when the
// list is damaged.
int Drawing_Texts_Of_List(std::string_view list, std::vector<Drawing_Text> *texts,
                          std::vector<Drawing_Line> *lines = nullptr);

// What the layout sets over other things it set, on a list's pages: a text's ink (a line's
// words, a table's row or title, a drawing's caption or label, a contents line) over another
// text's, or over the area of a table's rows or of a drawing's lines and texts that it is not
// part of (a drawing's labels over another drawing laid on it are counted apart). Boxes that
// only touch, or cross by less than a fifth of the smaller text's height (an index over the
// next line's exponent), do not count.
struct Overlap_Count {
    int pages = 0;
    int text_over_text = 0;     // pairs of texts, a drawing's labels left out
    int text_over_table = 0;    // a text over a table's rows not its own
    int text_over_drawing = 0;  // a text over a drawing's lines or labels not its own
    int labels_over_labels = 0; // pairs of drawings' labels
    int labels_outside = 0;     // drawings' labels (partly) outside their drawing's space
    // Entries of the contents whose page does not show their heading: its number, or without
    // one the start of its title.
    int entries_off_their_page = 0;
    // Headings (a table's titles among them) that end a page the list goes on after, and
    // lines of a table's legend set on another page than the table's last row.
    int headings_at_page_foot = 0;
    int legend_lines_apart = 0;
    std::vector<std::pair<int, std::string>> entries; // level and title of each, in order
    std::vector<std::string> examples; // the first few, "page 4: «…» over «…»" (UTF-8)
};

// The overlaps of a list laid out: 0, or -1 when the list is damaged.
int Count_List_Overlaps(std::string_view list, Overlap_Count *count);

// The PDF's name beside a list: "POS1_01.OLI" gives "POS1_01.pdf".
std::string Pdf_Name_For_List(const std::string &list_path);

// The folder of a list file, where the pictures it names by plain name are looked up.
std::string List_Folder(const std::string &list_path);

} // namespace oli_layout
