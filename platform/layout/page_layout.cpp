#include "platform/layout/page_layout.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/layout/cp850.h"
#include "platform/layout/list_reader.h"
#include "platform/layout/markup.h"
#include "platform/layout/page_render.h"
#include "platform/layout/symbol_drawings.h"
#include "platform/safe_save.h"

namespace oli_layout {

// Everything is laid out in centimetres; cairo's user space is scaled to them.
static const double Points_Per_Cm = 72.0 / 2.54;
static const double Page_Width = 21.0;
static const double Page_Height = 29.7;
static const double Area_Left = 2.5;
static const double Area_Width = 17.0; // the writers' full text width
static const double Area_Top = 2.2;
static const double Area_Bottom = 28.2;
static const double Head_Baseline = 1.5;

// Characters of a full line by text style, as the list writers count them; the font size of
// a style follows from it (DejaVu Sans needs up to 0.62 em a character in these texts).
static const int Chars_Per_Line[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
static const double Average_Char_Em = 0.62;
static const double Mono_Advance_Em = 0.602; // DejaVu Sans Mono
static const double Line_Factor = 1.18;      // line height over font size
static const double Default_Tab_Spacing = 1.25;
static const double Tab_Unit = 0.3; // cm, a tab stop of unit code 2

enum Face { Sans, Sans_Bold, Sans_Oblique, Sans_Bold_Oblique, Mono, Mono_Bold, Mono_Oblique, Faces };

static double _Style_Size(int style) {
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
        cairo_get_matrix(cr_, &base_);
        if (options_)
            return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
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
        return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
    }

    // Pages drawn into memory instead of a file, each on a recording surface of its own.
    bool open_recording(List_Pages *store) {
        store_ = store;
        surface_ = _Page_Recording();
        return open_context();
    }

    // The page is done: the file's next page, or the next recording surface.
    void next_page() {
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
        if (store_)
            return store_->add_outline(parent, title, page, std::max(0.0, y) * Points_Per_Cm);
        return cairo_pdf_surface_add_outline(surface_, parent, title.c_str(), link.c_str(), flags);
    }

    cairo_t *cr() { return cr_; }
    cairo_surface_t *surface() { return surface_; }
    const cairo_matrix_t &base() const { return base_; }

    // The font of a face at a size in cm (sizes are rounded to 1/1000 cm for the cache).
    cairo_scaled_font_t *font(int face, double size) {
        long key = long(face) << 32 | long(std::lround(size * 1000));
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
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(font(face, size), text.c_str(), &extents);
        return extents.x_advance;
    }

    // The box of the text's ink from its origin on the baseline, and its advance.
    cairo_text_extents_t extents(int face, double size, const std::string &text) {
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(font(face, size), text.c_str(), &extents);
        return extents;
    }

    void show(int face, double size, double x, double y, const std::string &text) {
        cairo_set_scaled_font(cr_, font(face, size));
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, text.c_str());
    }

    bool finish() {
        cairo_destroy(cr_);
        cr_ = nullptr;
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
    cairo_surface_t *surface_ = nullptr;
    cairo_t *cr_ = nullptr;
    cairo_matrix_t base_;
    cairo_font_options_t *options_ = nullptr;
    cairo_font_face_t *faces_[Faces] = {};
    std::map<long, cairo_scaled_font_t *> fonts_;
};

static void _Set_Colour(cairo_t *cr, int colour, bool grey = false) {
    if (colour == Default_Colour) {
        double g = grey ? 0.3 : 0.0;
        cairo_set_source_rgb(cr, g, g, g);
    } else {
        cairo_set_source_rgb(cr, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                             (colour & 0xFF) / 255.0);
    }
}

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
    // Where the texts of the drawings are drawn go to texts, too.
    void collect_drawing_texts(std::vector<Drawing_Text> *texts) { drawing_texts_ = texts; }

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
    std::string link() const;
    void need(double height);
    void draw_lines(const std::vector<Laid_Line> &lines, double top);
    void flush_held();
    void flush_paragraph(bool keep_together = false);
    void directive(const List_Item &item);
    void table(const Table_Block &table);
    void graphic(const Graphic_Block &graphic);
    void contents(const std::string &text);
    void outline(int code, const std::string &text);
    void contents_pages();

    std::vector<Laid_Line> lay_text(std::string_view text, const Paragraph_Format &format,
                                    double size, bool bold);
    double next_tab(double x, double origin, const Paragraph_Format &format) const;
    void draw_line(const Laid_Line &line, double baseline);
    void emit_lines(const std::vector<Laid_Line> &lines, bool keep_together);
    Fragment fragment_of(const Text_Piece &piece, double size, bool bold, bool mono) const;

    Pdf_Pages &pdf_;
    cairo_t *cr_;
    std::vector<Drawing_Text> *drawing_texts_ = nullptr;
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
    std::vector<int> outline_parents_;
    int outline_root_ = CAIRO_PDF_OUTLINE_ROOT;
    struct Contents_Entry {
        int level = 0;     // 0 the position, 1 a chapter, 2 within it, ...
        std::string title; // UTF-8
        int page = 0;
    };
    std::vector<Contents_Entry> contents_;

    Paragraph_Format format_;
    std::vector<std::string> pending_lines_;
    // Heading lines at the end of what was laid out, not drawn yet: they go where the next
    // lines go. top: where they stand; alone: nothing above them on their page.
    struct Held {
        std::vector<Laid_Line> lines;
        double top = 0;
        bool alone = false;
    } held_;
};

// The page head: the position, the page number and a rule; drawn when the page is done, so
// that the first page carries the position named below its first line.
void List_Layout::draw_head() {
    cairo_save(cr_);
    double size = _Style_Size(7);
    cairo_set_source_rgb(cr_, 0.25, 0.25, 0.25);
    if (!title_.empty())
        pdf_.show(Sans, size, Area_Left, Head_Baseline, title_);
    std::string number = "Seite " + std::to_string(page_);
    if (total_ >= page_)
        number += " von " + std::to_string(total_);
    pdf_.show(Sans, size, Area_Left + Area_Width - pdf_.width(Sans, size, number), Head_Baseline,
              number);
    cairo_set_line_width(cr_, 0.02);
    cairo_move_to(cr_, Area_Left, Head_Baseline + 0.2);
    cairo_line_to(cr_, Area_Left + Area_Width, Head_Baseline + 0.2);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void List_Layout::start_page(int number) {
    page_ = number;
    y_ = Area_Top;
    lowest_ = Area_Top;
    page_used_ = false;
}

void List_Layout::ensure_page() {
    if (page_ == 0)
        start_page(1);
}

void List_Layout::new_page() {
    if (page_ == 0) {
        start_page(1);
        return;
    }
    flush_held();
    draw_head();
    pdf_.next_page();
    cr_ = pdf_.cr();
    start_page(page_ + 1);
}

// The outline's link to the writing position.
std::string List_Layout::link() const {
    char text[80];
    snprintf(text, sizeof text, "page=%d pos=[%d %d]", page_, int(Area_Left * Points_Per_Cm),
             int(std::max(0.0, y_ - 0.2) * Points_Per_Cm));
    return text;
}

// The following height must fit on the page, else the list goes on on a new one.
void List_Layout::need(double height) {
    ensure_page();
    if (!held_.lines.empty()) {
        // The held heading and the space after it go with what follows onto the next page
        // when that does not fit below them.
        if (y_ + height > Area_Bottom + 1e-9 && !held_.alone) {
            double below = y_ - held_.top;
            Held held = std::move(held_);
            held_ = Held();
            new_page();
            draw_lines(held.lines, y_);
            y_ += below;
            lowest_ = std::max(lowest_, y_);
            page_used_ = true;
        } else {
            flush_held();
        }
    }
    if (y_ + height > Area_Bottom + 1e-9 && page_used_)
        new_page();
}

void List_Layout::draw_lines(const std::vector<Laid_Line> &lines, double top) {
    for (const Laid_Line &line : lines) {
        draw_line(line, top + 0.78 * line.height);
        top += line.height;
    }
}

// The held heading drawn where it stands: nothing follows that could go with it.
void List_Layout::flush_held() {
    if (held_.lines.empty())
        return;
    Held held = std::move(held_);
    held_ = Held();
    draw_lines(held.lines, held.top);
}

Fragment List_Layout::fragment_of(const Text_Piece &piece, double size, bool bold,
                                  bool mono) const {
    Fragment f;
    f.kind = piece.kind;
    f.text = piece.text;
    f.colour = piece.colour;
    bool strong = bold || (piece.style & (Style_Emphasis | Style_Key | Style_Verdict |
                                          Style_Chapter)) != 0;
    bool slanted = (piece.style & (Style_Secondary | Style_Family)) != 0;
    if (mono)
        f.face = strong ? Mono_Bold : slanted ? Mono_Oblique : Mono;
    else
        f.face = strong ? (slanted ? Sans_Bold_Oblique : Sans_Bold)
                        : (slanted ? Sans_Oblique : Sans);
    f.underline = (piece.style & (Style_Stressed | Style_Head_Cell)) != 0;
    f.grey = (piece.style & Style_Secondary) != 0;
    f.size = size;
    if (piece.script != Script_Normal) {
        f.size = size * 0.7;
        f.shift = piece.script == Script_Index ? 0.22 * size : -0.38 * size;
    }
    for (int k = 0; k < 4; ++k)
        f.values[k] = piece.values[k];
    return f;
}

// A tab position in cm. The writers give tab stops of unit code 2 in tab units: character
// columns of 0.3 cm, the step of their indents (a stop at 35 or a spacing of 28 only fits the
// 17 cm line so, and the writers that add their indent to a stop divide it by 0.3 first).
// Code 1 (heading columns, the table beside a weld sketch) and any other code are
// centimetres, except where a stop of the paragraph lies beyond the line: such a table of
// code 1 counts in tab units as well.
static double _Tab_Position_Cm(int unit_code, double value, bool code_1_in_units = false) {
    return unit_code == 2 || (unit_code == 1 && code_1_in_units) ? value * Tab_Unit : value;
}

double List_Layout::next_tab(double x, double origin, const Paragraph_Format &format) const {
    const double eps = 0.02;
    if (format.tab_kind == 0) {
        bool code_1_in_units = false;
        for (size_t i = 0; i < format.tab_stops.size() && i < format.tab_units.size(); ++i)
            code_1_in_units |= format.tab_units[i] == 1 && format.tab_stops[i] > Area_Width;
        double best = -1;
        for (size_t i = 0; i < format.tab_stops.size(); ++i) {
            int unit = i < format.tab_units.size() ? format.tab_units[i] : 2;
            double at = origin + _Tab_Position_Cm(unit, format.tab_stops[i], code_1_in_units);
            if (at > x + eps && (best < 0 || at < best))
                best = at;
        }
        return best;
    }
    double spacing = format.tab_kind == 2
                         ? _Tab_Position_Cm(format.tab_spacing_unit, format.tab_spacing)
                         : 0;
    if (spacing <= 0.05)
        spacing = Default_Tab_Spacing;
    double k = std::floor((x + eps - origin) / spacing) + 1;
    return origin + k * spacing;
}

namespace {

// A line's text cut where it may wrap: words (the fragments of the pieces between blanks, a
// word may change its style, "φ" with its index "j"), the blanks between them, tab jumps and
// the drawings of the text.
struct Token {
    enum Kind { Word, Blanks, Tab, Drawing } kind = Word;
    std::vector<Fragment> parts; // x from the token's start
    double width = 0;
    std::string text; // the printed text, UTF-8
    int blanks = 0;
};

bool _Is_Relation(const std::string &word) {
    static const char *const signs[] = {"=", "<", ">", "\xE2\x89\xA4", "\xE2\x89\xA5",
                                        "\xE2\x89\x88", "\xE2\x89\xA0"}; // = < > ≤ ≥ ≈ ≠
    for (const char *sign : signs)
        if (word == sign)
            return true;
    return false;
}

bool _Ends_In_Digit(const std::string &word) {
    return !word.empty() && word.back() >= '0' && word.back() <= '9';
}

// A unit after a number: a letter, the degree or per-cent sign or a Greek letter first.
bool _Starts_A_Unit(const std::string &word) {
    if (word.empty())
        return false;
    unsigned char c = (unsigned char)word[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' ||
           word.rfind("\xC2\xB0", 0) == 0 /* ° */ || word.rfind("\xE2\x80\xB0", 0) == 0 /* ‰ */;
}

// Whether the blanks between two words may not break the line: a value stays with its sign
// ("e_1n = 61 mm", "0.920  <  1") and with its unit.
bool _Glued(const Token &before, const Token &blanks, const Token &after) {
    if (blanks.blanks <= 2 && (_Is_Relation(before.text) || _Is_Relation(after.text)))
        return true;
    return blanks.blanks == 1 && _Ends_In_Digit(before.text) && _Starts_A_Unit(after.text);
}

// Neighbouring fragments of one style drawn as one text, as the list wrote them.
void _Merge_Fragments(std::vector<Fragment> &fragments) {
    std::vector<Fragment> merged;
    for (Fragment &f : fragments) {
        if (!merged.empty()) {
            Fragment &last = merged.back();
            if (f.kind == Text_Piece::Text && last.kind == Text_Piece::Text &&
                f.face == last.face && f.size == last.size && f.shift == last.shift &&
                f.colour == last.colour && f.underline == last.underline &&
                f.grey == last.grey && std::fabs(last.x + last.width - f.x) < 1e-9) {
                last.text += f.text;
                last.width += f.width;
                continue;
            }
        }
        merged.push_back(std::move(f));
    }
    fragments = std::move(merged);
}

} // namespace

// One text line of a paragraph, wrapped where it runs past the right margin: at blanks that
// do not hold a value to its sign or unit, continuing at the tab stop the text stood at (else
// at the paragraph's indent).
std::vector<Laid_Line> List_Layout::lay_text(std::string_view text,
                                             const Paragraph_Format &format, double size,
                                             bool bold) {
    std::vector<Token> tokens;
    auto token_of = [&](Token::Kind kind) -> Token & {
        if (tokens.empty() || tokens.back().kind != kind || kind == Token::Tab ||
            kind == Token::Drawing)
            tokens.push_back(Token{kind, {}, 0, {}, 0});
        return tokens.back();
    };
    for (const Text_Piece &piece : Parse_Markup(text)) {
        if (piece.kind == Text_Piece::Tab) {
            token_of(Token::Tab);
            continue;
        }
        Fragment f = fragment_of(piece, size, bold, false);
        if (piece.kind != Text_Piece::Text) {
            token_of(Token::Drawing).parts.push_back(f);
            continue;
        }
        const std::string &all = piece.text;
        size_t i = 0;
        while (i < all.size()) {
            bool blank = all[i] == ' ';
            size_t end = blank ? all.find_first_not_of(' ', i) : all.find(' ', i);
            if (end == std::string::npos)
                end = all.size();
            Token &token = token_of(blank ? Token::Blanks : Token::Word);
            Fragment part = f;
            part.text = all.substr(i, end - i);
            part.width = pdf_.width(part.face, part.size, part.text);
            part.x = token.width;
            token.width += part.width;
            token.text += part.text;
            token.blanks += blank ? int(end - i) : 0;
            token.parts.push_back(std::move(part));
            i = end;
        }
    }

    std::vector<Laid_Line> lines(1);
    const double origin = left();
    const double start = origin + std::clamp(format.left_indent, -Area_Left, Area_Width);
    const double hanging = std::clamp(format.second_indent, -Area_Width, Area_Width);
    const double indent = std::max(0.0, start + hanging);
    const double limit = right();
    double line_height = size * Line_Factor * (format.line_spacing > 0.2
                                                   ? std::min(format.line_spacing, 10.0)
                                                   : 1.0);
    double x = start;
    double tab_x = -1; // where the text after the line's last tab began
    bool line_has_words = false;
    auto new_line = [&](double width) {
        lines.back().height = line_height;
        lines.emplace_back();
        x = tab_x >= 0 && tab_x + width <= limit + 1e-6 ? tab_x : indent;
        line_has_words = false;
    };
    auto place = [&](const Token &token) {
        for (Fragment part : token.parts) {
            part.x += x;
            lines.back().fragments.push_back(std::move(part));
        }
        x += token.width;
    };
    // Words [from, to) with the blanks between them, as one piece that may not break inside;
    // where it is longer than a line, word by word.
    auto place_unit = [&](size_t from, size_t to, const Token *blanks_before) {
        double width = 0;
        for (size_t k = from; k < to; ++k)
            width += tokens[k].width;
        double blank = blanks_before ? blanks_before->width : 0;
        if (line_has_words && x + blank + width > limit + 1e-6) {
            new_line(width);
            blank = 0;
            blanks_before = nullptr;
        }
        if (blanks_before)
            place(*blanks_before);
        if (x + width <= limit + 1e-6 || to - from == 1) {
            for (size_t k = from; k < to; ++k)
                place(tokens[k]);
            line_has_words = true;
            return;
        }
        for (size_t k = from; k < to; ++k) {
            if (tokens[k].kind == Token::Blanks) {
                if (x + tokens[k].width + tokens[k + 1].width > limit + 1e-6 && line_has_words) {
                    new_line(tokens[k + 1].width);
                } else {
                    place(tokens[k]);
                }
                continue;
            }
            place(tokens[k]);
            line_has_words = true;
        }
    };
    const Token *pending_blanks = nullptr;
    for (size_t k = 0; k < tokens.size();) {
        const Token &token = tokens[k];
        if (token.kind == Token::Tab) {
            double to = next_tab(x, origin, format);
            if (to < 0 || to > limit)
                to = x + pdf_.width(Sans, size, " ");
            x = to;
            tab_x = x;
            pending_blanks = nullptr;
            ++k;
            continue;
        }
        if (token.kind == Token::Drawing) {
            place(token);
            ++k;
            continue;
        }
        if (token.kind == Token::Blanks) {
            // Blanks before the next word; at the end of the text they are drawn as they
            // stand (an underline may run under them).
            if (k + 1 < tokens.size() && tokens[k + 1].kind == Token::Word)
                pending_blanks = &token;
            else
                place(token);
            ++k;
            continue;
        }
        size_t end = k + 1;
        while (end + 1 < tokens.size() && tokens[end].kind == Token::Blanks &&
               tokens[end + 1].kind == Token::Word &&
               _Glued(tokens[end - 1], tokens[end], tokens[end + 1]))
            end += 2;
        place_unit(k, end, pending_blanks);
        pending_blanks = nullptr;
        k = end;
    }
    lines.back().height = line_height;
    for (Laid_Line &line : lines)
        _Merge_Fragments(line.fragments);
    return lines;
}

void List_Layout::draw_line(const Laid_Line &line, double baseline) {
    for (const Fragment &f : line.fragments) {
        if (f.kind == Text_Piece::Text) {
            _Set_Colour(cr_, f.colour, f.grey);
            pdf_.show(f.face, f.size, f.x, baseline + f.shift, f.text);
            if (f.underline) {
                cairo_set_line_width(cr_, f.size * 0.06);
                cairo_move_to(cr_, f.x, baseline + f.shift + f.size * 0.12);
                cairo_rel_line_to(cr_, f.width, 0);
                cairo_stroke(cr_);
            }
        } else if (f.kind == Text_Piece::Line || f.kind == Text_Piece::Rectangle) {
            // Drawings in the text: x from the line's start, y up from the baseline, in cm;
            // -1 is the point where the drawing stands.
            double v[4];
            for (int k = 0; k < 4; ++k) {
                bool current = f.values[k] == -1;
                v[k] = k % 2 == 0 ? (current ? f.x : left() + f.values[k])
                                  : (current ? baseline : baseline - f.values[k]);
            }
            _Set_Colour(cr_, f.colour);
            cairo_set_line_width(cr_, 0.02);
            if (f.kind == Text_Piece::Line) {
                cairo_move_to(cr_, v[0], v[1]);
                cairo_line_to(cr_, v[2], v[3]);
            } else {
                cairo_rectangle(cr_, std::min(v[0], v[2]), std::min(v[1], v[3]),
                                std::fabs(v[2] - v[0]), std::fabs(v[3] - v[1]));
            }
            cairo_stroke(cr_);
        }
    }
}

void List_Layout::emit_lines(const std::vector<Laid_Line> &lines, bool keep_together) {
    ensure_page();
    if (keep_together) {
        double total = 0;
        for (const Laid_Line &line : lines)
            total += line.height;
        if (total <= Area_Bottom - Area_Top)
            need(total);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const Laid_Line &line = lines[i];
        if (line.heading) {
            // A heading keeps with the two lines after it; at the end it waits for them.
            size_t end = i;
            double height = 0;
            while (end < lines.size() && lines[end].heading)
                height += lines[end++].height;
            if (end == lines.size()) {
                // Joined to headings held before it while they fit together on the page.
                if (held_.lines.empty() || y_ + height > Area_Bottom + 1e-9) {
                    need(height);
                    held_.top = y_;
                    held_.alone = !page_used_;
                }
                held_.lines.insert(held_.lines.end(), lines.begin() + long(i), lines.end());
                y_ += height;
                lowest_ = std::max(lowest_, y_);
                page_used_ = true;
                return;
            }
            for (size_t k = end; k < lines.size() && k < end + 2; ++k)
                height += lines[k].height;
            if (height <= Area_Bottom - Area_Top)
                need(height);
        }
        need(line.height);
        draw_line(line, y_ + 0.78 * line.height);
        y_ += line.height;
        lowest_ = std::max(lowest_, y_);
        page_used_ = true;
    }
}

// A heading: a line of the chapter headings' style, or one that begins emphasised or
// underlined (a sub-heading) and holds neither a tab nor a value ("Tragfähigkeit je Schraubenreihe (Zug)", not "Maximale
// Ausnutzung:  max U = 0.92").
static bool _Is_Heading(std::string_view text, const Paragraph_Format &format) {
    if (format.style == 5)
        return true;
    bool first = true, emphasised = false;
    for (const Text_Piece &piece : Parse_Markup(text)) {
        if (piece.kind == Text_Piece::Tab || piece.text.find('=') != std::string::npos)
            return false;
        if (first && piece.kind == Text_Piece::Text &&
            piece.text.find_first_not_of(' ') != std::string::npos) {
            emphasised = (piece.style & (Style_Emphasis | Style_Chapter | Style_Stressed)) != 0;
            first = false;
        }
    }
    return emphasised;
}

// The paragraph's lines so far; kept together on one page when its format or its end word
// carries the block flag.
void List_Layout::flush_paragraph(bool keep_together) {
    if (pending_lines_.empty())
        return;
    double size = _Style_Size(format_.style);
    bool bold = format_.style == 5;
    std::vector<Laid_Line> lines;
    for (const std::string &text : pending_lines_) {
        std::vector<Laid_Line> laid = lay_text(text, format_, size, bold);
        if (_Is_Heading(text, format_))
            for (Laid_Line &line : laid)
                line.heading = true;
        lines.insert(lines.end(), std::make_move_iterator(laid.begin()),
                     std::make_move_iterator(laid.end()));
    }
    pending_lines_.clear();
    emit_lines(lines, keep_together || (format_.flags & Block_Flag) != 0);
}

void List_Layout::contents(const std::string &text) {
    title_ = Plain_Text(text);
    if (position_.empty())
        position_ = title_;
    ensure_page();
    Paragraph_Format format;
    std::vector<Laid_Line> lines = lay_text(text, format, _Style_Size(5), true);
    emit_lines(lines, true);
    y_ += 0.15;
    outline_root_ = pdf_.add_outline(CAIRO_PDF_OUTLINE_ROOT, title_, link(), page_, y_ - 0.2,
                                     CAIRO_PDF_OUTLINE_FLAG_OPEN);
    outline_parents_.clear();
    contents_.push_back({0, title_, page_});
}

void List_Layout::outline(int code, const std::string &text) {
    if (code == 17) {
        if (!outline_parents_.empty())
            outline_parents_.pop_back();
        return;
    }
    if (code != 0 && code != 16)
        return; // the companions of graphic headings and codes this layout does not use
    // An entry leads to what follows: a heading held before it goes there first.
    if (!held_.lines.empty())
        need(_Style_Size(4) * Line_Factor);
    ensure_page();
    std::string title = Plain_Text(text);
    int parent = outline_parents_.empty() ? outline_root_ : outline_parents_.back();
    int id = pdf_.add_outline(parent, title, link(), page_, y_ - 0.2, cairo_pdf_outline_flags_t(0));
    // A numbered heading's level is that of its number ("╬@1.4. ..." is one of level 2), as
    // the writers close their bookmark groups early; other entries take the outline's.
    int level = int(outline_parents_.size()) + 1;
    if (text.size() > 2 && (unsigned char)text[0] == 0xCE && text[1] == '@') {
        int dots = 0;
        size_t i = 2;
        for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'); ++i)
            dots += text[i] == '.';
        if (dots > 0 && text[i - 1] == '.')
            level = dots;
    }
    contents_.push_back({level, title, page_});
    if (code == 16 && outline_parents_.size() < 64)
        outline_parents_.push_back(id);
}

void List_Layout::directive(const List_Item &item) {
    const std::vector<double> &a = item.arguments;
    auto arg = [&](size_t i) { return i < a.size() ? a[i] : 0.0; };
    auto clamp_margin = [](double cm) { return std::clamp(cm, 0.0, Area_Width - 1.0); };
    const std::string &name = item.name;
    if (name == "setMarginsCM") {
        margin_left_ = clamp_margin(arg(1));
        margin_right_ = clamp_margin(arg(2));
    } else if (name == "setMarginsChar") {
        double cw = Area_Width / Chars_Per_Line[4];
        margin_left_ = clamp_margin(arg(1) * cw);
        margin_right_ = clamp_margin(arg(2) * cw);
    } else if (name == "pushMargins") {
        if (margin_stack_.size() < 100)
            margin_stack_.emplace_back(margin_left_, margin_right_);
    } else if (name == "popMargins") {
        if (!margin_stack_.empty()) {
            margin_left_ = margin_stack_.back().first;
            margin_right_ = margin_stack_.back().second;
            margin_stack_.pop_back();
        }
    } else if (name == "setYPositionCM") {
        ensure_page();
        if (arg(0) == 1) {
            y_ = std::max(Area_Top, y_ + std::clamp(arg(1), -Page_Height, Page_Height));
            if (y_ > Area_Bottom)
                new_page();
        } else if (arg(0) == 4) {
            // Below everything on the page: after blocks set side by side.
            flush_held();
            y_ = std::max(y_, lowest_);
        }
    } else if (name == "reserveSpaceCM") {
        need(std::clamp(arg(0), 0.0, Page_Height));
    } else if (name == "storeYPosition") {
        int slot = int(arg(0));
        if (slot >= 0 && slot < 10) {
            ensure_page();
            flush_held(); // blocks side by side begin here: a heading above them stays
            slots_[slot] = {page_, y_};
        }
    } else if (name == "restoreYPosition") {
        int slot = int(arg(0));
        // A position on a page already finished cannot be returned to.
        if (slot >= 0 && slot < 10 && slots_[slot].page == page_) {
            flush_held();
            y_ = slots_[slot].y;
        }
    } else if (name == "setBookmark") {
        outline(int(arg(0)), item.text);
    }
    // setFlags, setLayout, setConvertionFlags, resetMaxMargin: nothing to lay out.
}

// A table: its titles as lines, then the body in a fixed-pitch font, so that columns aligned
// with blanks stay aligned; rules around the body, below the head and unit rows, and at the
// column boundaries. Rows run on over page ends; the head rows start every page again.
void List_Layout::table(const Table_Block &table) {
    ensure_page();
    const double title_size = _Style_Size(4);
    Paragraph_Format plain;
    for (int kind = 0; kind < 3; ++kind) {
        for (const std::string &title : table.titles[kind]) {
            std::string text = title;
            if (kind == 2)
                text = "\xCE" "S" + text; // plain captions in the secondary style
            std::vector<Laid_Line> lines = lay_text(text, plain, title_size, kind == 0);
            for (Laid_Line &line : lines)
                line.heading = true; // titles go with the rows below them
            emit_lines(lines, false);
        }
    }
    if (!table.has_body && table.rows.empty())
        return;
    size_t longest = 1;
    for (const std::string &row : table.rows)
        longest = std::max(longest, Printed_Length(row));
    double available = right() - left();
    double pitch = std::min(_Style_Size(4) * Mono_Advance_Em, available / double(longest));
    double size = pitch / Mono_Advance_Em;
    double row_height = size * 1.3;
    size_t heads = std::min(table.rows.size(), size_t(std::max(0, table.head_rows)));
    size_t units = std::min(table.rows.size() - heads, size_t(std::max(0, table.unit_rows)));
    bool ruled = !table.columns.empty() || heads > 0;
    double x0 = left();
    double width = std::min(available, pitch * (double(longest) + 0.5));

    auto draw_row = [&](const std::string &row, bool head) {
        need(row_height);
        double top = y_;
        if (head && ruled) {
            cairo_set_source_rgb(cr_, 0.92, 0.92, 0.92);
            cairo_rectangle(cr_, x0, top, width, row_height);
            cairo_fill(cr_);
        }
        size_t column = 0;
        for (const Text_Piece &piece : Parse_Markup(row)) {
            if (piece.kind == Text_Piece::Tab) {
                column = (column / 8 + 1) * 8;
                continue;
            }
            if (piece.kind != Text_Piece::Text)
                continue;
            Fragment f = fragment_of(piece, size, head, true);
            _Set_Colour(cr_, f.colour, f.grey);
            double x = x0 + pitch * (double(column) + 0.25);
            pdf_.show(f.face, f.size, x, top + 0.8 * row_height + f.shift, f.text);
            column += piece.printed;
        }
        y_ += row_height;
        lowest_ = std::max(lowest_, y_);
        page_used_ = true;
    };
    auto rule = [&](double y, double weight) {
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, weight);
        cairo_move_to(cr_, x0, y);
        cairo_rel_line_to(cr_, width, 0);
        cairo_stroke(cr_);
    };
    // The frame of the rows from top to the writing position, and the column rules below the
    // head rows (head cells may run over a boundary).
    auto close_frame = [&](double top, double rules_top) {
        if (!ruled || y_ <= top)
            return;
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 0.02);
        cairo_rectangle(cr_, x0, top, width, y_ - top);
        cairo_stroke(cr_);
        if (y_ <= rules_top)
            return;
        cairo_set_line_width(cr_, 0.01);
        for (double boundary : table.columns) {
            double x = x0 + pitch * (boundary + 0.25);
            if (x <= x0 || x >= x0 + width)
                continue;
            cairo_move_to(cr_, x, rules_top);
            cairo_line_to(cr_, x, y_);
        }
        cairo_stroke(cr_);
    };

    need(row_height * double(std::min<size_t>(table.rows.size(), heads + units + 2)));
    double top = y_, rules_top = y_;
    auto head_rows = [&]() {
        top = y_;
        for (size_t i = 0; i < heads + units; ++i) {
            draw_row(table.rows[i], i < heads);
            if (ruled && (i + 1 == heads || i + 1 == heads + units))
                rule(y_, 0.015);
            if (i + 1 == heads)
                rules_top = y_;
        }
        if (heads == 0)
            rules_top = top;
    };
    head_rows();
    for (size_t i = heads + units; i < table.rows.size(); ++i) {
        if (y_ + row_height > Area_Bottom && page_used_) {
            close_frame(top, rules_top);
            new_page();
            head_rows();
        }
        draw_row(table.rows[i], false);
    }
    close_frame(top, rules_top);
    y_ += 0.2;
}

namespace {

// The state of a graphic block as its records set it.
struct Drawing_State {
    int line_colour = 0;
    int fill_colour = 0;
    int pattern = -1; // -1 none set: shapes are outlined
    double line_width = 0.018;
    std::vector<double> dashes;
    double text_height = 0.21;
    double text_angle = 0; // degrees, as the block gives it
    double saved_angle = 0;
};

int _Packed(const std::vector<double> &v) {
    auto c = [&](size_t i) { return i < v.size() ? int(std::clamp(v[i], 0.0, 255.0)) : 0; };
    return c(0) << 16 | c(1) << 8 | c(2);
}

// A symbol file's name without its folder and extension, in lower case: "%FONT%\DURCHM.OCM"
// gives "durchm".
std::string _Symbol_Stem(const std::string &name) {
    size_t start = name.find_last_of("\\/");
    start = start == std::string::npos ? 0 : start + 1;
    size_t dot = name.find('.', start);
    std::string stem = name.substr(start, dot == std::string::npos ? std::string::npos
                                                                   : dot - start);
    for (char &c : stem)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return stem;
}

// A picture as a cairo image, or null.
cairo_surface_t *_Picture_Surface(const Bitmap_Image &image) {
    cairo_surface_t *surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char *data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < image.width; ++x) {
            uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            row[x] = (p & 0xFF) << 16 | (p >> 8 & 0xFF) << 8 | (p >> 16 & 0xFF);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

// A graphic block at its scale (reduced only when wider than the text area), with its
// captions above and below.
void List_Layout::graphic(const Graphic_Block &block) {
    ensure_page();
    const double *w = block.window;
    double width = std::fabs(w[1] - w[0]);
    double height = std::fabs(w[3] - w[2]);
    double available = right() - left();
    double scale = width > available && width > 0 ? available / width : 1.0;
    if (height * scale > Area_Bottom - Area_Top)
        scale = (Area_Bottom - Area_Top - 1.0) / height;
    double caption_size = _Style_Size(4);
    double caption_height = caption_size * Line_Factor *
                            double(block.captions[0].size() + block.captions[1].size());
    need(height * scale + caption_height);
    Paragraph_Format plain;
    for (const std::string &caption : block.captions[0])
        emit_lines(lay_text(caption, plain, caption_size, false), false);
    double x0 = left(), y0 = y_;
    double sx = w[1] >= w[0] ? scale : -scale;  // x1 stands left
    double sy = w[2] >= w[3] ? -scale : scale;  // y1 stands on top
    auto page_x = [&](double x) { return x0 + (x - w[0]) * sx; };
    auto page_y = [&](double y) { return y0 + (y - w[2]) * sy; };

    Drawing_State state;
    cairo_save(cr_);
    cairo_rectangle(cr_, x0 - 0.5, y0 - 0.5, width * scale + 1.0, height * scale + 1.0);
    cairo_clip(cr_);
    auto stroke = [&]() {
        _Set_Colour(cr_, state.line_colour);
        cairo_set_line_width(cr_, state.line_width);
        if (state.dashes.empty()) {
            cairo_set_dash(cr_, nullptr, 0, 0);
        } else {
            std::vector<double> d;
            for (double length : state.dashes)
                d.push_back(std::max(0.001, length * scale));
            cairo_set_dash(cr_, d.data(), int(d.size()), 0);
        }
        cairo_stroke(cr_);
    };
    auto fill_or_stroke = [&]() {
        if (state.pattern < 0) {
            stroke();
        } else {
            if (state.pattern == 0)
                cairo_set_source_rgb(cr_, 1, 1, 1);
            else
                _Set_Colour(cr_, state.fill_colour);
            cairo_fill(cr_);
        }
    };
    // Texts: code 200 + horizontal (1 left, 2 centre, 4 right) + vertical (0 bottom,
    // 8 middle, 24 top), plus 256 for a text turned by 90 degrees. A text is laid out along
    // its baseline from its point, turned by its angle; the box of its ink in that frame.
    struct Laid_Text {
        std::vector<Fragment> fragments;
        double dx = 0, dy = 0, angle = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool inked = false;
    };
    auto lay_out_text = [&](int code, double angle, double text_height,
                            const std::string &cp850) {
        Laid_Text t;
        double size = text_height / 0.73 * scale; // the height is the capitals'
        if (size <= 0.001)
            return t;
        double total = 0;
        for (const Text_Piece &piece : Parse_Markup(cp850)) {
            if (piece.kind != Text_Piece::Text)
                continue;
            Fragment f = fragment_of(piece, size, false, false);
            f.width = pdf_.width(f.face, f.size, f.text);
            f.x = total;
            total += f.width;
            t.fragments.push_back(std::move(f));
        }
        int c = code - 200;
        if (c >= 256) {
            c -= 256;
            angle = -90;
        }
        int horizontal = c & 7;
        int vertical = c - horizontal;
        t.angle = angle;
        t.dx = horizontal == 2 ? -total / 2 : horizontal == 4 ? -total : 0;
        t.dy = vertical == 8 ? 0.365 * size : vertical == 24 ? 0.73 * size : 0;
        for (const Fragment &f : t.fragments) {
            cairo_text_extents_t ink = pdf_.extents(f.face, f.size, f.text);
            if (ink.width <= 0 || ink.height <= 0)
                continue;
            double x1 = t.dx + f.x + ink.x_bearing, y1 = t.dy + f.shift + ink.y_bearing;
            double x2 = x1 + ink.width, y2 = y1 + ink.height;
            t.x1 = t.inked ? std::min(t.x1, x1) : x1;
            t.y1 = t.inked ? std::min(t.y1, y1) : y1;
            t.x2 = t.inked ? std::max(t.x2, x2) : x2;
            t.y2 = t.inked ? std::max(t.y2, y2) : y2;
            t.inked = true;
        }
        return t;
    };
    // Where a text of the block stands instead of its point, so that no two overlap: moved
    // on the page and squeezed along its baseline.
    struct Text_Move {
        double dx = 0, dy = 0, squeeze = 1;
    };
    std::map<const Graphic_Record *, Text_Move> moves;
    auto text = [&](double x, double y, int code, double angle, const std::string &cp850,
                    const Graphic_Record *record) {
        Laid_Text t = lay_out_text(code, angle, state.text_height, cp850);
        if (t.fragments.empty())
            return;
        auto moved = moves.find(record);
        Text_Move move = moved == moves.end() ? Text_Move() : moved->second;
        cairo_save(cr_);
        cairo_translate(cr_, page_x(x) + move.dx, page_y(y) + move.dy);
        cairo_rotate(cr_, t.angle * M_PI / 180.0);
        cairo_scale(cr_, move.squeeze, 1);
        for (const Fragment &f : t.fragments) {
            _Set_Colour(cr_, f.colour == Default_Colour ? state.line_colour : f.colour);
            cairo_set_font_face(cr_, nullptr);
            cairo_set_scaled_font(cr_, pdf_.font(f.face, f.size));
            cairo_move_to(cr_, t.dx + f.x, t.dy + f.shift);
            cairo_show_text(cr_, f.text.c_str());
        }
        cairo_restore(cr_);
    };
    // Where a symbol file or a picture cannot be had here, a framed box of its place: from its
    // point to the window's farthest corner (a symbol block's window is the symbol's box),
    // with its name.
    auto placeholder = [&](double x, double y, double to_x, double to_y, const std::string &name) {
        double xa = page_x(x), ya = page_y(y), xb = page_x(to_x), yb = page_y(to_y);
        double left = std::min(xa, xb), top = std::min(ya, yb);
        double wide = std::fabs(xb - xa), high = std::fabs(yb - ya);
        if (wide < 0.05 || high < 0.05)
            return;
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, 0.55, 0.55, 0.55);
        cairo_set_line_width(cr_, 0.015);
        double dash[2] = {0.1, 0.06};
        cairo_set_dash(cr_, dash, 2, 0);
        cairo_rectangle(cr_, left, top, wide, high);
        cairo_stroke(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
        std::string label = Plain_Text(name);
        double size = std::min(0.25, high / 3);
        double width = label.empty() ? 0 : pdf_.width(Sans_Oblique, size, label);
        if (width > 0 && width < wide - 0.1) {
            pdf_.show(Sans_Oblique, size, left + (wide - width) / 2, top + high / 2 + size * 0.36,
                      label);
        }
        cairo_restore(cr_);
    };
    auto far_corner = [&](double x, double y, double &to_x, double &to_y) {
        to_x = std::fabs(w[0] - x) > std::fabs(w[1] - x) ? w[0] : w[1];
        to_y = std::fabs(w[2] - y) > std::fabs(w[3] - y) ? w[2] : w[3];
    };
    // The texts' places, found before anything is drawn: each text's ink as the page shows
    // it, and where it would cover one placed before it (or come closer to it than 0.3 mm),
    // the nearest place across its baseline or along it where it covers none (squeezed to
    // four fifths when there is none at its width). A raised decimal that follows its
    // dimension's number close by moves with it.
    auto place_texts = [&]() {
        struct Label {
            const Graphic_Record *record;
            Laid_Text laid;
            double x, y; // its point on the page
            std::string text;
        };
        std::vector<Label> labels;
        double text_height = 0.21, angle = 0, saved = 0;
        for (const Graphic_Record &r : block.records) {
            const std::vector<double> &v = r.values;
            if (std::any_of(v.begin(), v.end(), [](double x) { return std::fabs(x) > 1e4; }))
                continue;
            int code = 0;
            double turn = 0;
            if (r.kind == 13 && !v.empty() && v[0] > 0 && v[0] < 100) {
                text_height = v[0];
            } else if (r.kind == 14 && !v.empty()) {
                angle = v[0];
            } else if (r.kind == 30) {
                saved = angle;
            } else if (r.kind == 31) {
                angle = saved;
            } else if ((r.kind == 2 || r.kind == 3) && v.size() >= 2) {
                code = 201;
                turn = r.kind == 3 ? std::fmod(angle, 360.0) : 0;
            } else if ((r.kind == 9 || r.kind == 10) && v.size() >= 5) {
                code = int(v[4]);
                turn = r.kind == 10 ? std::fmod(angle, 360.0) : 0;
            }
            if (code == 0)
                continue;
            Laid_Text laid = lay_out_text(code, turn, text_height, r.text);
            if (laid.inked)
                labels.push_back({&r, std::move(laid), page_x(v[0]), page_y(v[1]),
                                  Plain_Text(r.text)});
        }
        // The box on the page of a label's ink, moved by (mx, my), squeezed by k.
        auto box_of = [](const Label &l, double mx, double my, double k, double b[4]) {
            double a = l.laid.angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
            b[0] = b[1] = 1e9;
            b[2] = b[3] = -1e9;
            for (double u : {l.laid.x1 * k, l.laid.x2 * k})
                for (double w : {l.laid.y1, l.laid.y2}) {
                    double px = l.x + mx + u * c - w * s, py = l.y + my + u * s + w * c;
                    b[0] = std::min(b[0], px);
                    b[1] = std::min(b[1], py);
                    b[2] = std::max(b[2], px);
                    b[3] = std::max(b[3], py);
                }
        };
        // Ink closer than this reads as one text.
        const double clearance = 0.03;
        auto apart = [&](const double a[4], const double b[4]) {
            return a[2] + clearance <= b[0] || b[2] + clearance <= a[0] ||
                   a[3] + clearance <= b[1] || b[3] + clearance <= a[1];
        };
        const double clip[4] = {x0 - 0.5, y0 - 0.5, x0 + width * scale + 0.5,
                                y0 + height * scale + 0.5};
        struct Placed {
            double box[4];
            std::string text;
        };
        std::vector<Placed> placed;
        for (size_t i = 0; i < labels.size();) {
            // A group: the label and those that follow it close by.
            size_t end = i + 1;
            double first[4];
            box_of(labels[i], 0, 0, 1, first);
            double group[4] = {first[0], first[1], first[2], first[3]};
            while (end < labels.size()) {
                double next[4];
                box_of(labels[end], 0, 0, 1, next);
                if (apart(group, next))
                    break;
                // Two texts of the same words at the same place are one (drawn twice).
                bool again = labels[end].text == labels[end - 1].text &&
                             std::fabs(next[0] - group[0]) < 0.02 &&
                             std::fabs(next[1] - group[1]) < 0.02;
                if (!again && labels[end].record->kind != 3)
                    break;
                for (int k = 0; k < 2; ++k) {
                    group[k] = std::min(group[k], next[k]);
                    group[k + 2] = std::max(group[k + 2], next[k + 2]);
                }
                ++end;
            }
            auto free_at = [&](const double b[4]) {
                for (const Placed &p : placed)
                    if (!apart(b, p.box))
                        return false;
                return true;
            };
            auto inside = [&](const double b[4]) {
                return b[0] >= clip[0] && b[1] >= clip[1] && b[2] <= clip[2] && b[3] <= clip[3];
            };
            const Label &lead = labels[i];
            double a = lead.laid.angle * M_PI / 180;
            double along[2] = {std::cos(a), std::sin(a)}, across[2] = {std::sin(a), -std::cos(a)};
            double long_step = 0.25 * (lead.laid.x2 - lead.laid.x1);
            double cross_step = 0.5 * (lead.laid.y2 - lead.laid.y1);
            Text_Move best;
            bool found = free_at(group);
            for (double k : {1.0, 0.8}) {
                if (found || (k < 1 && end - i > 1))
                    break;
                struct Candidate {
                    double dx, dy, distance;
                };
                std::vector<Candidate> candidates;
                for (int m = -4; m <= 4; ++m)
                    for (int n = -3; n <= 3; ++n) {
                        double dx = m * long_step * along[0] + n * cross_step * across[0];
                        double dy = m * long_step * along[1] + n * cross_step * across[1];
                        // Across the baseline first: along it a label leaves its mark.
                        candidates.push_back({dx, dy, std::hypot(2 * m * long_step,
                                                                 n * cross_step)});
                    }
                std::stable_sort(candidates.begin(), candidates.end(),
                                 [](const Candidate &p, const Candidate &q) {
                                     return p.distance < q.distance;
                                 });
                for (const Candidate &c : candidates) {
                    double b[4];
                    if (end - i == 1) {
                        box_of(lead, c.dx, c.dy, k, b);
                    } else {
                        b[0] = group[0] + c.dx;
                        b[1] = group[1] + c.dy;
                        b[2] = group[2] + c.dx;
                        b[3] = group[3] + c.dy;
                    }
                    if ((c.distance > 0 || k < 1) && !inside(b))
                        continue;
                    if (free_at(b)) {
                        best = {c.dx, c.dy, k};
                        found = true;
                        break;
                    }
                }
            }
            for (size_t k = i; k < end; ++k) {
                if (best.dx != 0 || best.dy != 0 || best.squeeze != 1)
                    moves[labels[k].record] = best;
                Placed p;
                box_of(labels[k], best.dx, best.dy, best.squeeze, p.box);
                p.text = labels[k].text;
                placed.push_back(p);
                if (drawing_texts_)
                    drawing_texts_->push_back(
                        {page_, p.box[0], p.box[1], p.box[2], p.box[3], p.text});
            }
            i = end;
        }
    };
    std::function<void(const Graphic_Record &)> draw_record;
    // Record 27: a symbol file of the viewer's font folder. The diameter sign is a character
    // of the font; the symbol drawings are our own, fitted into their place (from the point
    // to the window's farthest corner), their records drawn as the block's.
    auto symbol = [&](double x, double y, const std::string &name) {
        const std::string stem = _Symbol_Stem(name);
        if (stem == "durchm") {
            double size = state.text_height / 0.73 * scale;
            if (size <= 0.001)
                return;
            _Set_Colour(cr_, state.line_colour);
            pdf_.show(Sans, size, page_x(x), page_y(y), "\xE2\x8C\x80"); // U+2300, in UTF-8
            return;
        }
        double to_x, to_y;
        far_corner(x, y, to_x, to_y);
        Symbol_Drawing drawing;
        double wide = std::fabs(to_x - x), high = std::fabs(to_y - y);
        if (!Symbol_Drawing_Of(stem, &drawing) || wide < 0.05 || high < 0.05) {
            placeholder(x, y, to_x, to_y, stem);
            return;
        }
        // The drawing's frame (right and up on the page) on the sheet.
        const double left_x = page_x(x) <= page_x(to_x) ? x : to_x;
        const double bottom_y = page_y(y) >= page_y(to_y) ? y : to_y;
        const double right = sx > 0 ? 1 : -1, up = sy > 0 ? -1 : 1;
        const double k = std::min(wide / drawing.width, high / drawing.height);
        const double du = (wide - drawing.width * k) / 2, dv = (high - drawing.height * k) / 2;
        auto at_x = [&](double u) { return left_x + right * (du + u * k); };
        auto at_y = [&](double v) { return bottom_y + up * (dv + v * k); };
        const Drawing_State outside = state;
        for (Graphic_Record r : drawing.records) {
            std::vector<double> &v = r.values;
            if (r.kind == 1 || r.kind == 9 || r.kind == 24) {
                for (size_t i = 0; i + 1 < v.size() && i < 4; i += 2) {
                    v[i] = at_x(v[i]);
                    v[i + 1] = at_y(v[i + 1]);
                }
            } else if (r.kind == 18) {
                for (size_t i = 1; i + 1 < v.size(); i += 2) {
                    v[i] = at_x(v[i]);
                    v[i + 1] = at_y(v[i + 1]);
                }
            } else if (r.kind == 13) {
                v[0] *= k;
            } else if (r.kind == 38) {
                for (size_t i = 1; i < v.size(); ++i)
                    v[i] *= k;
            }
            draw_record(r);
        }
        state = outside;
    };
    // Record 75: flags, x, y, the resolution with flags 0x30, a pair with 0x1, the size in
    // sheet cm with any of 0xE; the picture (a BMP) given in the list with 0x1000, else found
    // by its name among the program's bitmaps. Its top left corner stands at the point.
    auto picture = [&](const Graphic_Record &r) {
        const std::vector<double> &v = r.values;
        if (v.size() < 3 || std::fabs(v[0]) >= 1e9)
            return;
        int flags = int(v[0]);
        size_t at = 3;
        double dpi = 300, wide = 0, high = 0;
        if (flags & 0x30)
            dpi = at < v.size() ? v[at++] : 0;
        if (flags & 0x1)
            at += 2;
        bool sized = (flags & 0xE) != 0 && at + 1 < v.size();
        if (sized) {
            wide = v[at];
            high = v[at + 1];
        }
        Bitmap_Image image{0, 0, {}};
        bool have = false;
        if (!r.bytes.empty()) {
            have = Read_BMP_Bytes(r.bytes.data(), r.bytes.size(), &image) == 0;
        } else if (!(flags & 0x1000) && !r.text.empty()) {
            std::string file = Find_List_Picture_File(r.text.c_str(), picture_folder_.c_str());
            have = !file.empty() && Read_BMP_File(file.c_str(), &image) == 0;
        }
        have = have && image.width > 0 && image.height > 0;
        if (!sized && have) {
            double per_cm = (dpi >= 1 && dpi < 1e5 ? dpi : 300) / 2.54;
            wide = image.width / per_cm;
            high = image.height / per_cm;
        }
        double x = v[1], y = v[2];
        if (!(wide > 0.01 && high > 0.01 && wide < 1e3 && high < 1e3)) {
            double to_x, to_y;
            far_corner(x, y, to_x, to_y);
            placeholder(x, y, to_x, to_y, r.text);
            return;
        }
        double to_x = x + (w[1] >= w[0] ? wide : -wide);
        double to_y = y + (w[2] >= w[3] ? -high : high); // downwards on the page
        if (!have) {
            placeholder(x, y, to_x, to_y, r.text);
            return;
        }
        cairo_surface_t *surface = _Picture_Surface(image);
        if (!surface)
            return;
        double left = std::min(page_x(x), page_x(to_x)), top = std::min(page_y(y), page_y(to_y));
        cairo_save(cr_);
        cairo_rectangle(cr_, left, top, wide * scale, high * scale);
        cairo_clip(cr_);
        cairo_translate(cr_, left, top);
        cairo_scale(cr_, wide * scale / image.width, high * scale / image.height);
        cairo_set_source_surface(cr_, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint(cr_);
        cairo_restore(cr_);
        cairo_surface_destroy(surface);
    };
    // The block's angle runs clockwise on the page.
    auto page_angle = [&]() { return std::fmod(state.text_angle, 360.0); };

    draw_record = [&](const Graphic_Record &r) {
        const std::vector<double> &v = r.values;
        // A value beyond 100 m on the sheet is a damaged record: drawing it would only put
        // cairo into its error state.
        if (std::any_of(v.begin(), v.end(), [](double x) { return std::fabs(x) > 1e4; }))
            return;
        switch (r.kind) {
        case 1:
            if (v.size() >= 4) {
                cairo_move_to(cr_, page_x(v[0]), page_y(v[1]));
                cairo_line_to(cr_, page_x(v[2]), page_y(v[3]));
                stroke();
            }
            break;
        case 2:
            if (v.size() >= 2)
                text(v[0], v[1], 201, 0, r.text, &r);
            break;
        case 3:
            if (v.size() >= 2)
                text(v[0], v[1], 201, page_angle(), r.text, &r);
            break;
        case 9:
        case 10:
            if (v.size() >= 5)
                text(v[0], v[1], int(v[4]), r.kind == 10 ? page_angle() : 0, r.text, &r);
            break;
        case 4: {
            int width_class = v.empty() ? 1 : int(v[0]);
            state.line_width = width_class >= 3 ? 0.05 : width_class == 2 ? 0.035 : 0.018;
            break;
        }
        case 13:
            if (!v.empty() && v[0] > 0 && v[0] < 100)
                state.text_height = v[0];
            break;
        case 14:
            if (!v.empty())
                state.text_angle = v[0];
            break;
        case 18: {
            size_t n = v.empty() ? 0 : size_t(v[0]);
            if (n >= 2 && v.size() >= 1 + 2 * n) {
                cairo_move_to(cr_, page_x(v[1]), page_y(v[2]));
                for (size_t i = 1; i < n; ++i)
                    cairo_line_to(cr_, page_x(v[1 + 2 * i]), page_y(v[2 + 2 * i]));
                cairo_close_path(cr_);
                fill_or_stroke();
            }
            break;
        }
        case 20:
            if (!v.empty())
                state.pattern = std::max(0, int(v[0]));
            break;
        case 24:
            if (v.size() >= 4) {
                double xa = page_x(v[0]), ya = page_y(v[1]), xb = page_x(v[2]), yb = page_y(v[3]);
                cairo_rectangle(cr_, std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa),
                                std::fabs(yb - ya));
                fill_or_stroke();
            }
            break;
        case 30:
            state.saved_angle = state.text_angle;
            break;
        case 31:
            state.text_angle = state.saved_angle;
            break;
        case 38: {
            state.dashes.clear();
            size_t n = v.empty() ? 0 : size_t(std::clamp(v[0], 0.0, 16.0));
            bool drawn = false;
            for (size_t i = 0; i < n && 1 + i < v.size(); ++i) {
                state.dashes.push_back(v[1 + i]);
                drawn = drawn || v[1 + i] > 0;
            }
            if (!drawn)
                state.dashes.clear();
            break;
        }
        case 50:
            state.line_colour = state.fill_colour = _Packed(v);
            break;
        case 51:
            state.fill_colour = _Packed(v);
            break;
        case 27:
            if (v.size() >= 2)
                symbol(v[0], v[1], r.text);
            break;
        case 34:
            // A node of a cross-section sketch: a small ring of the same size at any scale.
            if (v.size() >= 2) {
                cairo_new_path(cr_);
                cairo_arc(cr_, page_x(v[0]), page_y(v[1]), 0.06, 0, 2 * M_PI);
                stroke();
            }
            break;
        case 75:
            picture(r);
            break;
        default:
            break; // the viewer's own values draw nothing here
        }
    };
    place_texts();
    for (const Graphic_Record &r : block.records)
        draw_record(r);
    cairo_restore(cr_);
    cairo_new_path(cr_);
    y_ = y0 + height * scale;
    lowest_ = std::max(lowest_, y_);
    page_used_ = true;
    for (const std::string &caption : block.captions[1])
        emit_lines(lay_text(caption, plain, caption_size, false), false);
}

void List_Layout::item(const List_Item &item) {
    if (item.kind == List_Item::Text_Line) {
        // A paragraph of more lines than any page holds cannot be kept together anyway.
        if (pending_lines_.size() >= 1000)
            flush_paragraph();
        pending_lines_.push_back(item.text);
        return;
    }
    flush_paragraph(item.kind == List_Item::Paragraph_End && (item.end_word & Block_Flag));
    switch (item.kind) {
    case List_Item::Paragraph_Start:
        ensure_page();
        format_ = item.format;
        if (page_used_ || y_ > Area_Top)
            y_ += std::clamp(format_.space_before + format_.extra_space, 0.0, Page_Height);
        break;
    case List_Item::Paragraph_End:
        if (item.end_word & End_Space_Follows)
            y_ += std::clamp(item.space_after, 0.0, Page_Height);
        break;
    case List_Item::Table:
        table(item.table);
        break;
    case List_Item::Graphic:
        graphic(item.graphic);
        break;
    case List_Item::New_Page:
        ensure_page();
        if (page_used_)
            new_page();
        break;
    case List_Item::Contents:
        contents(item.text);
        break;
    case List_Item::Directive:
        directive(item);
        break;
    case List_Item::Text_Line:
        break;
    }
}

void List_Layout::finish() {
    flush_paragraph();
    ensure_page();
    flush_held();
    contents_pages();
    draw_head();
}

// The table of contents on pages of its own after the list: the position and the chapters
// with the pages they begin on, dots leading to the page number. At the end, so that the list
// is laid out once and its pages keep the numbers their heads show wherever they are cited.
void List_Layout::contents_pages() {
    if (contents_.size() < 2)
        return; // a title alone stands on the first page already
    if (page_used_)
        new_page();
    margin_left_ = margin_right_ = 0;
    Paragraph_Format plain;
    emit_lines(lay_text("Inhaltsverzeichnis", plain, _Style_Size(5), true), false);
    y_ += 0.3;
    const double size = _Style_Size(4);
    const double line_height = size * Line_Factor * 1.25;
    const double number_width = pdf_.width(Sans, size, "00000");
    for (const Contents_Entry &entry : contents_) {
        int face = entry.level <= 1 ? Sans_Bold : Sans;
        if (entry.level <= 1 && &entry != &contents_.front())
            y_ += 0.15; // a little air before each chapter
        need(line_height);
        double baseline = y_ + 0.78 * line_height;
        double x = left() + 0.6 * std::max(0, std::min(entry.level, 6) - 1);
        std::string number = std::to_string(entry.page);
        double number_x = right() - pdf_.width(Sans, size, number);
        // A title too long for its line is cut and marked.
        std::string title = entry.title;
        double room = right() - number_width - x;
        if (pdf_.width(face, size, title) > room) {
            const std::string dots = "\xE2\x80\xA6"; // U+2026, in UTF-8
            std::vector<size_t> ends; // where a whole UTF-8 character ends
            for (size_t i = 1; i <= title.size(); ++i)
                if (i == title.size() || (title[i] & 0xC0) != 0x80)
                    ends.push_back(i);
            size_t low = 0, high = ends.size(); // the longest start that fits, by halves
            while (low < high) {
                size_t mid = (low + high + 1) / 2;
                if (pdf_.width(face, size, title.substr(0, ends[mid - 1]) + dots) <= room)
                    low = mid;
                else
                    high = mid - 1;
            }
            title = (low > 0 ? title.substr(0, ends[low - 1]) : std::string()) + dots;
        }
        cairo_set_source_rgb(cr_, 0, 0, 0);
        pdf_.show(face, size, x, baseline, title);
        pdf_.show(Sans, size, number_x, baseline, number);
        double from = x + pdf_.width(face, size, title) + 0.15, to = number_x - 0.15;
        if (to > from) {
            cairo_save(cr_);
            cairo_set_line_width(cr_, 0.025);
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
            double dash[2] = {0, 0.12};
            cairo_set_dash(cr_, dash, 2, 0);
            cairo_move_to(cr_, to, baseline);
            cairo_line_to(cr_, from, baseline); // the dots line up from the number
            cairo_stroke(cr_);
            cairo_restore(cr_);
        }
        y_ += line_height;
        lowest_ = std::max(lowest_, y_);
        page_used_ = true;
    }
}

} // namespace oli_layout

namespace oli_layout {

// The PDF's document information: the position as its title (when the list names one), what
// it holds and the program whose list it is.
static void _Describe_Pdf(cairo_surface_t *surface, const std::string &position) {
    if (!position.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, position.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT,
                                   "Ausgabeliste nach EN 1993-1-8");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "stahl_ec3");
}

// "cannot write <pdf>: <why>", the system's reason where it has one.
static std::string _Cannot_Write(const std::string &pdf_path, const Safe_Save &save,
                                 const char *fallback) {
    const char *why = Safe_Save_Reason(&save);
    if (!*why)
        why = fallback && *fallback ? fallback : "write error";
    return "cannot write " + pdf_path + ": " + why;
}

// Every item of the list through the layout: 0 with the pages and the position in r, else
// the reader's status with its error.
static int _Lay_Out_Items(List_Reader &reader, List_Layout &layout, Layout_Result &r) {
    List_Item item;
    int status;
    while ((status = reader.next(item)) == 1)
        layout.item(item);
    if (status != 0) {
        r.error = reader.error();
        return status;
    }
    layout.finish();
    r.pages = layout.pages();
    r.position = layout.position();
    return 0;
}

/*
 * The PDF goes through the safe save: written into a working file of a unique name beside it
 * (never one that exists or a link), every write checked, flushed to disk and renamed over
 * the old PDF only when whole. A damaged list, a full disk or a kill leaves the old PDF; two
 * layouts of one PDF at once each write their own file; a read-only PDF is not replaced.
 * The working files a killed layout left beside the PDF go first.
 */
// counted: the pages and the position of the same list, laid out once before.
static int _Layout(List_Reader &reader, const std::string &pdf_path,
                   const std::string &picture_folder, const Layout_Result &counted,
                   Layout_Result *result) {
    Layout_Result local;
    Layout_Result &r = result ? *result : local;
    r = Layout_Result();
    Remove_Stale_Safe_Saves(pdf_path.c_str());
    // cairo hands its output over in small pieces; the stream is closed before the buffer goes.
    const size_t buffer_size = 1 << 16;
    std::unique_ptr<char[]> buffer(new char[buffer_size]);
    Safe_Save save;
    FILE *file = Begin_Safe_Save(&save, pdf_path.c_str());
    if (!file) {
        r.error = _Cannot_Write(pdf_path, save, nullptr);
        return -1;
    }
    setvbuf(file, buffer.get(), _IOFBF, buffer_size);
    int status = 0;
    {
        Pdf_Pages pdf;
        if (!pdf.open(file)) {
            r.error = _Cannot_Write(pdf_path, save, pdf.status_text());
            status = -1;
        } else {
            _Describe_Pdf(pdf.surface(), counted.position);
            List_Layout layout(pdf, counted.pages, picture_folder);
            status = _Lay_Out_Items(reader, layout, r);
            if (status == 0 && !pdf.finish()) {
                r.error = _Cannot_Write(pdf_path, save, pdf.status_text());
                status = -1;
            }
        }
    } // the surface is gone: nothing writes into the file any more
    if (status != 0) {
        Cancel_Safe_Save(&save);
        return -1;
    }
    if (Finish_Safe_Save(&save) != 0) {
        r.error = _Cannot_Write(pdf_path, save, nullptr);
        return -1;
    }
    return 0;
}

int Lay_Out_Pages(List_Reader &reader, List_Pages *pages, Layout_Result *result,
                  int total_pages, const std::string &picture_folder) {
    Layout_Result local;
    Layout_Result &r = result ? *result : local;
    r = Layout_Result();
    pages->clear();
    int status = 0;
    {
        Pdf_Pages recording;
        if (!recording.open_recording(pages)) {
            r.error = "cannot lay out the pages";
            status = -1;
        } else {
            List_Layout layout(recording, total_pages, picture_folder);
            status = _Lay_Out_Items(reader, layout, r);
            if (status == 0)
                recording.finish();
        }
    }
    if (status != 0)
        pages->clear();
    return status == 0 ? 0 : -1;
}

int Drawing_Texts_Of_List(std::string_view list, std::vector<Drawing_Text> *texts) {
    texts->clear();
    List_Pages first_only(1);
    Pdf_Pages recording;
    if (!recording.open_recording(&first_only))
        return -1;
    List_Layout layout(recording, 0, "");
    layout.collect_drawing_texts(texts);
    List_Reader reader(list);
    Layout_Result unused;
    const int status = _Lay_Out_Items(reader, layout, unused);
    recording.finish();
    return status == 0 ? 0 : -1;
}

int Count_List_Pages(List_Reader &reader, Layout_Result *result,
                     const std::string &picture_folder) {
    List_Pages first_only(1);
    return Lay_Out_Pages(reader, &first_only, result, 0, picture_folder);
}

int Layout_List_File(const std::string &list_path, const std::string &pdf_path,
                     Layout_Result *result) {
    FILE *file = OS_Open_Regular_File(list_path.c_str());
    if (!file) {
        if (result)
            result->error = "cannot read " + list_path + ": " + OS_Read_Error_Text(errno);
        return -1;
    }
    // The PDF's save would put it in the list's place: a target that is the list itself
    // (another name of it, a link to it) is refused before anything is written.
    struct stat list_file, target;
    if (fstat(fileno(file), &list_file) == 0 && stat(pdf_path.c_str(), &target) == 0 &&
        list_file.st_dev == target.st_dev && list_file.st_ino == target.st_ino) {
        fclose(file);
        if (result)
            result->error = "the PDF " + pdf_path + " would replace the list itself";
        return -1;
    }
    // The page heads name the page count: the list is laid out twice, first only counted.
    Layout_Result counted;
    List_Reader counting(file);
    int status = Count_List_Pages(counting, &counted, List_Folder(list_path));
    if (status == 0 && fseek(file, 0, SEEK_SET) != 0) {
        counted.error = "cannot read " + list_path;
        status = -1;
    }
    if (status == 0) {
        List_Reader reader(file);
        status = _Layout(reader, pdf_path, List_Folder(list_path), counted, result);
    } else if (result) {
        *result = counted;
    }
    fclose(file);
    return status;
}

int Layout_List_Text(std::string_view list, const std::string &pdf_path, Layout_Result *result) {
    Layout_Result counted;
    List_Reader counting(list);
    if (Count_List_Pages(counting, &counted) != 0) {
        if (result)
            *result = counted;
        return -1;
    }
    List_Reader reader(list);
    return _Layout(reader, pdf_path, "", counted, result);
}

std::string List_Folder(const std::string &list_path) {
    size_t slash = list_path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : list_path.substr(0, slash);
}

std::string Pdf_Name_For_List(const std::string &list_path) {
    size_t slash = list_path.find_last_of('/');
    size_t dot = list_path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return list_path + ".pdf";
    return list_path.substr(0, dot) + ".pdf";
}

} // namespace oli_layout
