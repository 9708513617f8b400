// The list layout's own pieces, shared by its files (page_layout.cpp: the pages, texts and
// tables; graphic_painter.cpp: the graphic blocks; label_placer.cpp: the drawings' texts kept
// apart): the page's measures, the PDF or recorded pages drawn into, and the layout
// that walks a list's items onto them. Not for use outside platform/layout.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/drawing_labels.h"
#include "platform/layout/list_reader.h"
#include "platform/layout/markup.h"
#include "platform/layout/page_layout.h"
#include "platform/layout/page_render.h"

namespace oli_layout {

// Everything is laid out in centimetres; cairo's user space is scaled to them.
inline constexpr double Points_Per_Cm = 72.0 / 2.54;
inline constexpr double Page_Width = 21.0;
inline constexpr double Page_Height = 29.7;
inline constexpr double Area_Left = 2.5;
inline constexpr double Area_Width = Page_Text_Width; // the writers' full text width
inline constexpr double Area_Top = 2.2;
inline constexpr double Area_Bottom = 28.2;
inline constexpr double Head_Baseline = 1.5;

// The space the layout leaves below a block, as the writers count on it: they move up by
// just this much after the block when what follows is to stand close below it (0.5 after a
// drawing or a table, 0.6 after a block of free text, 0.85 after a one-line block, 0.9 after
// a title line), and beside a sketch they move up by the sketch's height plus this space to
// its top. Where the positions below everything are asked for, the same space follows the
// lowest block or line written.
inline constexpr double Space_After_Graphic = 0.5;
inline constexpr double Space_After_Table = 0.5;      // ruled rows, or a caption's empty body
inline constexpr double Space_After_Free_Text = 0.6;  // rows of free text
inline constexpr double Space_After_Line_Block = 0.85; // titles only, no body
inline constexpr double Space_After_Title_Line = 0.9;  // titles only, with a heading title
inline constexpr double Space_Below_Everything = 0.5;

// Characters of a full line by text style, as the list writers count them; the font size of
// a style follows from it (DejaVu Sans needs up to 0.62 em a character in these texts).
inline constexpr int Chars_Per_Line[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
inline constexpr double Average_Char_Em = 0.62;
inline constexpr double Mono_Advance_Em = 0.602; // DejaVu Sans Mono
inline constexpr double Line_Factor = 1.18;      // line height over font size
inline constexpr double Default_Tab_Spacing = 1.25;
inline constexpr double Tab_Unit = 0.3; // cm, a tab stop of unit code 2

enum Face { Sans, Sans_Bold, Sans_Oblique, Sans_Bold_Oblique, Mono, Mono_Bold, Mono_Oblique, Faces };

inline double Style_Size(int style) {
    int chars = style >= 0 && style <= 10 ? Chars_Per_Line[style] : 96;
    return Area_Width / chars / Average_Char_Em;
}

// A piece of text (or a small drawing) placed on a line.
struct Fragment {
    Text_Piece::Kind kind = Text_Piece::Text;
    double x = 0;
    double shift = 0; // baseline shift, down positive
    double width = 0;
    double size = 0;
    int face = Sans;
    int colour = Default_Colour;
    bool underline = false;
    bool grey = false;
    std::string text;
    double values[4] = {0, 0, 0, 0};
};

struct Laid_Line {
    std::vector<Fragment> fragments;
    double height = 0;
    bool heading = false; // goes on the page of the lines after it
    int style = -1;       // the paragraph's text style
    long serial = 0;      // the lines in the order they were laid out, from 1
};

// The widths of texts measured before, by font (face and size) and text: a list repeats its
// words, and the PDF's layout measures again every word that the count measured. Bounded:
// forgotten when it holds Max_Entries.
struct Text_Widths {
    static const size_t Max_Entries = 60000;
    std::map<long, std::unordered_map<std::string, double>> by_font;
    size_t entries = 0;
    // The places each drawing's labels were given (by the drawing's number in the list), kept
    // for the layout after the count: the same drawing where it stood then keeps them.
    struct Kept_Labels {
        int page = -1;
        double x0 = 0, y0 = 0, scale = 0;
        size_t taken = 0; // labels of other drawings on its page before it
        double factor = 1;
        std::vector<Label_Place> places;
    };
    std::vector<Kept_Labels> labels;
    int placements = 0; // how often a drawing's labels were placed
};

class Pdf_Pages {
  public:
    Pdf_Pages() = default;
    Pdf_Pages(const Pdf_Pages &) = delete;
    Pdf_Pages &operator=(const Pdf_Pages &) = delete;
    ~Pdf_Pages() {
        for (auto &entry : fonts_)
            cairo_scaled_font_destroy(entry.second);
        for (cairo_font_face_t *face : faces_)
            if (face)
                cairo_font_face_destroy(face);
        if (options_)
            cairo_font_options_destroy(options_);
        if (cr_)
            cairo_destroy(cr_);
        if (surface_)
            cairo_surface_destroy(surface_);
    }

    // The PDF written into the stream (the working file of its save), every write checked.
    bool open(FILE *file) {
        surface_ = cairo_pdf_surface_create_for_stream(_Write_Bytes, file,
                                                       Page_Width * Points_Per_Cm,
                                                       Page_Height * Points_Per_Cm);
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
            return false;
        return open_context();
    }

    bool open_context() {
        cr_ = cairo_create(surface_);
        cairo_scale(cr_, Points_Per_Cm, Points_Per_Cm);
        cairo_matrix_init_scale(&base_, Points_Per_Cm, Points_Per_Cm);
        if (options_)
            return ready();
        options_ = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
        static const struct {
            const char *family;
            cairo_font_slant_t slant;
            cairo_font_weight_t weight;
        } specs[Faces] = {
            {"DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
            {"DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
            {"DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_NORMAL},
            {"DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD},
            {"DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
            {"DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
            {"DejaVu Sans Mono", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_NORMAL},
        };
        for (int i = 0; i < Faces; ++i)
            faces_[i] = cairo_toy_font_face_create(specs[i].family, specs[i].slant,
                                                   specs[i].weight);
        return ready();
    }

    bool ready() const { return counting_ || cairo_status(cr_) == CAIRO_STATUS_SUCCESS; }

    // Pages only counted: laid out with the fonts' measures, nothing drawn. The context is
    // cairo's inert one (made without a surface), on which every drawing call does nothing.
    bool open_counting() {
        counting_ = true;
        return open_context();
    }
    bool counting() const { return counting_; }

    // Pages drawn into memory instead of a file, each on a recording surface of its own.
    bool open_recording(List_Pages *store) {
        store_ = store;
        surface_ = _Page_Recording();
        return open_context();
    }

    // The page is done: the file's next page, or the next recording surface.
    void next_page() {
        if (counting_)
            return;
        if (!store_) {
            cairo_show_page(cr_);
            return;
        }
        cairo_destroy(cr_);
        cr_ = nullptr;
        store_->add_page(surface_);
        surface_ = _Page_Recording();
        open_context();
    }

    // An outline entry at the writing position (link for the file, page and y for memory).
    int add_outline(int parent, const std::string &title, const std::string &link, int page,
                    double y, cairo_pdf_outline_flags_t flags) {
        if (counting_)
            return 0;
        if (store_)
            return store_->add_outline(parent, title, page, std::max(0.0, y) * Points_Per_Cm);
        return cairo_pdf_surface_add_outline(surface_, parent, title.c_str(), link.c_str(), flags);
    }

    cairo_t *cr() { return cr_; }
    cairo_surface_t *surface() { return surface_; }
    const cairo_matrix_t &base() const { return base_; }

    // The font of a face at a size in cm (sizes are rounded to 1/1000 cm for the cache).
    cairo_scaled_font_t *font(int face, double size) {
        long key = _Font_Key(face, size);
        auto it = fonts_.find(key);
        if (it != fonts_.end())
            return it->second;
        cairo_matrix_t matrix;
        cairo_matrix_init_scale(&matrix, size, size);
        cairo_scaled_font_t *font = cairo_scaled_font_create(faces_[face], &matrix, &base_,
                                                             options_);
        fonts_[key] = font;
        return font;
    }

    double width(int face, double size, const std::string &text) {
        std::unordered_map<std::string, double> &known = widths_->by_font[_Font_Key(face, size)];
        auto it = known.find(text);
        if (it != known.end())
            return it->second;
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(font(face, size), text.c_str(), &extents);
        if (widths_->entries >= Text_Widths::Max_Entries) {
            for (auto &entry : widths_->by_font)
                entry.second.clear();
            widths_->entries = 0;
        }
        known.emplace(text, extents.x_advance);
        ++widths_->entries;
        return extents.x_advance;
    }

    // The widths measured go to widths (which outlives these pages), for a layout after it.
    void share_widths(Text_Widths *widths) { widths_ = widths; }
    Text_Widths &shared_widths() { return *widths_; }

    // The box of the text's ink from its origin on the baseline, and its advance.
    cairo_text_extents_t extents(int face, double size, const std::string &text) {
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(font(face, size), text.c_str(), &extents);
        return extents;
    }

    // The same, remembered: the overlap check measures every text it is given (bounded as
    // the widths are).
    const cairo_text_extents_t &ink(int face, double size, const std::string &text) {
        std::unordered_map<std::string, cairo_text_extents_t> &known =
            inks_[_Font_Key(face, size)];
        auto it = known.find(text);
        if (it != known.end())
            return it->second;
        if (ink_entries_ >= Text_Widths::Max_Entries) {
            for (auto &entry : inks_)
                entry.second.clear();
            ink_entries_ = 0;
        }
        ++ink_entries_;
        return known.emplace(text, extents(face, size, text)).first->second;
    }

    void show(int face, double size, double x, double y, const std::string &text) {
        if (counting_)
            return;
        cairo_set_scaled_font(cr_, font(face, size));
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, text.c_str());
    }

    bool finish() {
        cairo_destroy(cr_);
        cr_ = nullptr;
        if (counting_)
            return true;
        if (store_) {
            store_->add_page(surface_);
            surface_ = nullptr;
            return true;
        }
        cairo_surface_finish(surface_);
        return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
    }

    // Why the file's writing failed, in cairo's words; "" while it has not.
    const char *status_text() const {
        cairo_status_t status = surface_ ? cairo_surface_status(surface_) : CAIRO_STATUS_SUCCESS;
        return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
    }

  private:
    static long _Font_Key(int face, double size) {
        return long(face) << 32 | long(std::lround(size * 1000));
    }

    // A short write (a full disk) puts the surface in error, which finish() reports.
    static cairo_status_t _Write_Bytes(void *file, const unsigned char *data, unsigned int size) {
        return fwrite(data, 1, size, static_cast<FILE *>(file)) == size
                   ? CAIRO_STATUS_SUCCESS
                   : CAIRO_STATUS_WRITE_ERROR;
    }

    static cairo_surface_t *_Page_Recording() {
        cairo_rectangle_t page = {0, 0, Page_Width * Points_Per_Cm, Page_Height * Points_Per_Cm};
        return cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &page);
    }

    List_Pages *store_ = nullptr;
    bool counting_ = false;
    cairo_surface_t *surface_ = nullptr;
    cairo_t *cr_ = nullptr;
    cairo_matrix_t base_;
    cairo_font_options_t *options_ = nullptr;
    cairo_font_face_t *faces_[Faces] = {};
    std::map<long, cairo_scaled_font_t *> fonts_;
    std::map<long, std::unordered_map<std::string, cairo_text_extents_t>> inks_;
    size_t ink_entries_ = 0;
    Text_Widths own_widths_;
    Text_Widths *widths_ = &own_widths_;
};

inline void Set_Colour(cairo_t *cr, int colour, bool grey = false) {
    if (colour == Default_Colour) {
        double g = grey ? 0.3 : 0.0;
        cairo_set_source_rgb(cr, g, g, g);
    } else {
        cairo_set_source_rgb(cr, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                             (colour & 0xFF) / 255.0);
    }
}

// A box the layout set on a page, in cm from the page's top left corner: the ink of a text, or
// the area of a table's rows or of a drawing's lines. owner: the block it belongs to (its
// captions, rows, labels), 0 for the running text.
struct Set_Box {
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int owner = 0;
    bool label = false; // a drawing's text
    std::string text;   // UTF-8
};

// An entry of the table of contents and the outline.
struct Contents_Entry {
    int level = 0;     // 0 the position, 1 a chapter, 2 within it, ...
    std::string title; // UTF-8
    int page = 0;
};

class List_Layout {
  public:
    // total_pages: the pages the list fills, for the page heads; 0 when not known. Pictures
    // named by the list are taken from picture_folder ("" for a list in memory).
    List_Layout(Pdf_Pages &pdf, int total_pages, std::string picture_folder)
        : pdf_(pdf), cr_(pdf.cr()), total_(total_pages),
          picture_folder_(std::move(picture_folder)) {}

    void item(const List_Item &item);
    void finish();
    int pages() const { return page_; }
    // The position, as the list's first contents line names it (UTF-8).
    const std::string &position() const { return position_; }
    // Where the texts of the drawings are drawn go to texts, too, and their lines to lines.
    void collect_drawing_texts(std::vector<Drawing_Text> *texts,
                               std::vector<Drawing_Line> *lines) {
        drawing_texts_ = texts;
        drawing_lines_ = lines;
    }
    // Each drawing as painted goes to drawings, with its space and its labels' boxes.
    void collect_painted_drawings(std::vector<Painted_Drawing> *drawings) {
        painted_ = drawings;
    }

    const std::vector<Contents_Entry> &contents_entries() const { return contents_; }
    // The boxes of every text set and the areas of the tables and drawings go to texts and
    // areas (for the check that nothing is set over anything else).
    void collect_boxes(std::vector<Set_Box> *texts, std::vector<Set_Box> *areas) {
        text_boxes_ = texts;
        areas_ = areas;
    }
    // Where boxes are collected: the headings (a table's titles among them) set last on a
    // page the list goes on after ("page 3: …", UTF-8), and the lines of a table's legend set
    // on another page than the table's last row.
    const std::vector<std::string> &headings_at_foot() const { return headings_at_foot_; }
    int legend_lines_apart() const { return legend_lines_apart_; }

  private:
    struct Slot {
        int page = -1;
        double y = 0;
    };

    double left() const { return Area_Left + margin_left_; }
    double right() const { return std::max(left() + 1.0, Area_Left + Area_Width - margin_right_); }
    void draw_head();
    void start_page(int number);
    void ensure_page();
    void new_page();
    std::string link(double y) const;
    void resolve_entries(const Laid_Line *line, double top);
    void need(double height, bool content = true, bool runs_on = true);
    double room_for_block() const;
    void flush_held();
    void flush_paragraph(bool keep_together = false);
    void directive(const List_Item &item);
    void table(const Table_Block &table);
    void table_row(const std::string &row, bool head);
    void table_rule(double y, double weight);
    void close_table_frame();
    void table_head_rows();
    void settle_table(double following);
    void graphic(const Graphic_Block &graphic);
    void contents(const std::string &text);
    void outline(int code, const std::string &text);
    void contents_pages();
    friend class Graphic_Painter; // draws a graphic block on the layout's page

    std::vector<Laid_Line> lay_text(std::string_view text, const Paragraph_Format &format,
                                    double size, bool bold);
    double next_tab(double x, double origin, const Paragraph_Format &format) const;
    void draw_line(const Laid_Line &line, double baseline);
    void emit_lines(const std::vector<Laid_Line> &lines, bool keep_together);
    Fragment fragment_of(const Text_Piece &piece, double size, bool bold, bool mono) const;
    void note_text(int face, double size, double x, double baseline, const std::string &text);
    void graphic_block(const Graphic_Block &block);

    Pdf_Pages &pdf_;
    cairo_t *cr_;
    std::vector<Drawing_Text> *drawing_texts_ = nullptr;
    std::vector<Drawing_Line> *drawing_lines_ = nullptr;
    std::vector<Painted_Drawing> *painted_ = nullptr;
    std::vector<Set_Box> *text_boxes_ = nullptr;
    std::vector<Set_Box> *areas_ = nullptr;
    std::vector<Drawing_Text> own_drawing_texts_; // where boxes are collected without them
    std::vector<Drawing_Line> own_drawing_lines_;
    double drawn_space_[4] = {}; // the last drawing's clip on its page: nothing shows outside
    // The drawings' labels and lines set on the page so far: a drawing laid over another
    // keeps its own labels off them.
    std::vector<Page_Box> page_labels_;
    std::vector<Drawing_Segment> page_lines_;
    int page_labels_page_ = -1;
    int blocks_ = 0; // tables and drawings so far: the owner of their boxes
    size_t drawings_ = 0; // drawings so far: the number of their kept labels
    int owner_ = 0;
    int total_ = 0;
    std::string position_;
    std::string picture_folder_;
    int page_ = 0;
    double y_ = Area_Top;
    double lowest_ = Area_Top; // the lowest point written on the page
    bool page_used_ = false;
    double margin_left_ = 0, margin_right_ = 0;
    std::vector<std::pair<double, double>> margin_stack_;
    Slot slots_[10];
    std::string title_; // UTF-8, the page head
    int outline_depth_ = 0; // the bookmark groups open
    int outline_root_ = CAIRO_PDF_OUTLINE_ROOT;
    std::vector<std::pair<int, int>> outline_levels_; // the level and id of each open entry
    // A bookmark names what follows it: its entry waits for the first line laid out after it
    // (of the serial given), or the next table row or drawing, to take its page and level.
    struct Pending_Entry {
        long serial = 0;
        std::string title; // UTF-8
        int numbered = 0;  // the level of its number, 0 without one
        int nesting = 0;   // the level its bookmark groups give
        size_t contents = 0;
    };
    std::vector<Pending_Entry> pending_entries_;
    long serial_ = 0;
    int last_level_ = 0, last_nesting_ = 0; // of the entry set last
    std::vector<Contents_Entry> contents_;

    // The table being set: its measures, its head and unit rows (repeated on every page), its
    // frame's top on this page. Its last row waits for what follows (a legend), so that it can
    // go to the next page with it.
    struct Table_Run {
        std::vector<std::string> head;
        size_t heads = 0;
        std::vector<double> columns;
        double x0 = 0, width = 0, pitch = 0, size = 0, row_height = 0;
        bool ruled = false;
        double top = 0, rules_top = 0, body_top = 0;
        int owner = 0;
        bool holding = false;
        std::string last;
        double last_top = 0;
    } run_;

    Paragraph_Format format_;
    std::vector<std::string> pending_lines_;
    // Heading lines at the end of what was laid out, not drawn yet: they go where the next
    // lines go. top: where they stand; alone: nothing above them on their page.
    struct Held {
        std::vector<Laid_Line> lines;
        std::vector<double> offsets; // each line's top below top
        double top = 0;
        bool alone = false;
    } held_;
    // The last space reserved: its page, where it begins and its height; fresh: nothing but
    // held headings above it on its page.
    struct Reserve {
        int page = -1;
        double y = 0, height = 0;
        bool fresh = false;
    } reserve_;
    // For the checks: the last line set when it is a heading (else empty), and the lines of
    // the last table's legend (their serials) with the page of the table's last row.
    std::string last_heading_;
    std::vector<std::string> headings_at_foot_;
    struct Legend {
        long first = 0, last = -1;
        int page = 0;
    } legend_;
    int legend_lines_apart_ = 0;
    void draw_held(const Held &held, double top);
};

} // namespace oli_layout
