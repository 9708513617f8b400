// The list layout: an output list's items (paragraphs of styled, tabbed text, tables, graphic
// blocks, page breaks, bookmarks and directives) placed on A4 pages, drawn through cairo into
// a PDF or into recorded pages for the viewer.
//
// Design notes:
// - Everything is measured in centimetres; cairo's user space is scaled to them. The fonts
//   are DejaVu (Unicode, kept as text, so the PDF can be searched), sized so that a style's
//   full line holds as many characters as the list writers count for it.
// - The list is read once from start to end; nothing goes back. A page's head is drawn when
//   the page is done, so that the first page carries the position named below its first line.
//   Headings are held until what follows them is known, so that none ends a page alone.
// - The page count of the heads ("Seite n von m") comes from a layout of the same list done
//   before that only measures (Pdf_Pages::open_counting: no drawing, no recording, no picture
//   read; the widths it measured are kept for the PDF's layout). cairo writes a PDF page out
//   when it is shown, so a head cannot be drawn once the count is known, and keeping every
//   page until then (as recordings) would hold hundreds of megabytes for a long list.
//   The table of contents follows the list on pages of its own, so that the pages keep the
//   numbers their heads show.
// - Graphic blocks are drawn in graphic_painter.cpp, each framed in drawing_frame.cpp, their
//   texts kept apart in label_placer.cpp; list_layout.h holds the pieces these files share.
// - A PDF is written only whole, through the safe save.
#include "platform/layout/page_layout.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/layout/cp850.h"
#include "platform/layout/list_layout.h"
#include "platform/layout/list_reader.h"
#include "platform/layout/markup.h"
#include "platform/layout/page_render.h"
#include "platform/safe_save.h"

namespace oli_layout {

// The page head: the position, the page number and a rule; drawn when the page is done, so
// that the first page carries the position named below its first line.
void List_Layout::draw_head() {
    if (pdf_.counting())
        return;
    cairo_save(cr_);
    double size = Style_Size(7);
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
    settle_table(0);
    flush_held();
    if (!last_heading_.empty())
        headings_at_foot_.push_back("page " + std::to_string(page_) + ": " + last_heading_);
    last_heading_.clear();
    draw_head();
    pdf_.next_page();
    cr_ = pdf_.cr();
    start_page(page_ + 1);
}

// The outline's link to a position on the page.
std::string List_Layout::link(double y) const {
    char text[80];
    snprintf(text, sizeof text, "page=%d pos=[%d %d]", page_, int(Area_Left * Points_Per_Cm),
             int(std::max(0.0, y - 0.2) * Points_Per_Cm));
    return text;
}

// The entries waiting for what follows their bookmark, set where line (top on this page) is
// drawn: every entry laid out before it, all where line is null (a table row, a drawing, the
// end). Level: a number's, else 1 for a heading in the chapters' style, else the level of the
// entry before changed by the groups opened or closed since, but at least 2 under a chapter
// and at most one deeper (the writers close a chapter's bookmark group before its last
// sections, and leave some open). Each entry nests under the last one of a lower level.
void List_Layout::resolve_entries(const Laid_Line *line, double top) {
    size_t done = 0;
    for (; done < pending_entries_.size(); ++done) {
        const Pending_Entry &entry = pending_entries_[done];
        if (line && line->serial < entry.serial)
            break;
        int level = entry.nesting;
        if (entry.numbered > 0)
            level = entry.numbered;
        else if (line && line->style == 5)
            level = 1;
        else if (line && line->heading && last_level_ > 0)
            level = std::clamp(last_level_ + entry.nesting - last_nesting_, 2, last_level_ + 1);
        last_level_ = level;
        last_nesting_ = entry.nesting;
        while (!outline_levels_.empty() && outline_levels_.back().first >= level)
            outline_levels_.pop_back();
        const int parent = outline_levels_.empty() ? outline_root_ : outline_levels_.back().second;
        const int id = pdf_.add_outline(parent, entry.title, link(top), page_, top - 0.2,
                                        cairo_pdf_outline_flags_t(0));
        if (outline_levels_.size() < 64)
            outline_levels_.emplace_back(level, id);
        contents_[entry.contents].level = level;
        contents_[entry.contents].page = page_;
    }
    pending_entries_.erase(pending_entries_.begin(), pending_entries_.begin() + long(done));
}

// The following height must fit on the page, else the list goes on on a new one. Held
// headings go with what follows: onto the next page when it does not fit below them, held
// still, so that a heading after them joins them and the chain moves as one; they are drawn
// when content follows, not for a reserve of space (content false) or another heading. Below
// headings that begin their page, what does not fit begins all the same where it runs on
// (lines, rows; a drawing is shrunk to the room before): a new page would leave them alone.
void List_Layout::need(double height, bool content, bool runs_on) {
    ensure_page();
    settle_table(height);
    bool under_heading = false;
    if (!held_.lines.empty()) {
        if (y_ + height > Area_Bottom + 1e-9 && !held_.alone) {
            double below = y_ - held_.top;
            Held held = std::move(held_);
            held_ = Held();
            const int from = page_;
            new_page();
            // Positions stored below the heading (blocks side by side after it) go with it.
            for (Slot &slot : slots_)
                if (slot.page == from && slot.y >= held.top - 1e-9)
                    slot = {page_, y_ + slot.y - held.top};
            held.top = y_;
            held.alone = true;
            held_ = std::move(held);
            y_ += below;
            lowest_ = std::max(lowest_, y_);
            page_used_ = true;
        }
        under_heading = held_.alone && runs_on;
        if (content)
            flush_held();
    }
    if (y_ + height > Area_Bottom + 1e-9 && page_used_ && !under_heading)
        new_page();
}

// The most height a block that is not split (a drawing) can have: a page's body, less what
// must stay on its page with it: held headings, or the caption after a reserve that began
// the page and reaches down to the block (the writer reserved it for both).
double List_Layout::room_for_block() const {
    if (!held_.lines.empty())
        return held_.alone ? Area_Bottom - y_ : Area_Bottom - Area_Top - (y_ - held_.top);
    if (reserve_.page == page_ && reserve_.fresh && y_ < reserve_.y + reserve_.height)
        return Area_Bottom - y_;
    return Area_Bottom - Area_Top;
}

// The ink of a text set, for the overlap check.
void List_Layout::note_text(int face, double size, double x, double baseline,
                            const std::string &text) {
    if (!text_boxes_)
        return;
    const cairo_text_extents_t ink = pdf_.ink(face, size, text);
    if (ink.width <= 0 || ink.height <= 0)
        return;
    Set_Box box;
    box.page = page_;
    box.x1 = x + ink.x_bearing;
    box.y1 = baseline + ink.y_bearing;
    box.x2 = box.x1 + ink.width;
    box.y2 = box.y1 + ink.height;
    box.owner = owner_;
    box.text = text;
    text_boxes_->push_back(std::move(box));
}

// The held heading drawn where it stands: nothing follows that could go with it.
void List_Layout::flush_held() {
    if (held_.lines.empty())
        return;
    Held held = std::move(held_);
    held_ = Held();
    draw_held(held, held.top);
}

// Held lines at their places below top: the moves between them kept.
void List_Layout::draw_held(const Held &held, double top) {
    const int owner = owner_;
    owner_ = 0; // held lines are running text, wherever they are set
    for (size_t i = 0; i < held.lines.size(); ++i) {
        const Laid_Line &line = held.lines[i];
        draw_line(line, top + held.offsets[i] + 0.78 * line.height);
    }
    owner_ = owner;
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
        const std::string all = std::move(f.text); // each part takes its own piece of it
        f.text.clear();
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
    // Each token is placed once: its parts move to the line.
    auto place = [&](Token &token) {
        for (Fragment &part : token.parts) {
            part.x += x;
            lines.back().fragments.push_back(std::move(part));
        }
        x += token.width;
    };
    // Words [from, to) with the blanks between them, as one piece that may not break inside;
    // where it is longer than a line, word by word.
    auto place_unit = [&](size_t from, size_t to, Token *blanks_before) {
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
    Token *pending_blanks = nullptr;
    for (size_t k = 0; k < tokens.size();) {
        Token &token = tokens[k];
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
    for (Laid_Line &line : lines) {
        _Merge_Fragments(line.fragments);
        line.serial = ++serial_;
    }
    return lines;
}

void List_Layout::draw_line(const Laid_Line &line, double baseline) {
    if (!pending_entries_.empty())
        resolve_entries(&line, baseline - 0.78 * line.height);
    if (text_boxes_) {
        last_heading_.clear();
        for (const Fragment &f : line.fragments)
            if (line.heading && f.kind == Text_Piece::Text)
                last_heading_ += f.text;
        legend_lines_apart_ +=
            line.serial >= legend_.first && line.serial <= legend_.last && page_ != legend_.page;
    }
    if (pdf_.counting())
        return;
    for (const Fragment &f : line.fragments) {
        if (f.kind == Text_Piece::Text) {
            note_text(f.face, f.size, f.x, baseline + f.shift, f.text);
            Set_Colour(cr_, f.colour, f.grey);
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
            Set_Colour(cr_, f.colour);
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
    if (run_.holding) {
        // A paragraph right after a table (its legend) goes with the table's last row.
        double total = 0;
        for (const Laid_Line &line : lines)
            total += line.height;
        settle_table(total <= (Area_Bottom - Area_Top) / 4 ? total : lines.front().height);
        legend_ = {lines.front().serial, lines.back().serial, page_};
    }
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
                // Joined to headings held before it: where it does not fit below them, they
                // go with it to the next page.
                need(height, false);
                if (held_.lines.empty()) {
                    held_.top = y_;
                    held_.alone = !page_used_;
                }
                for (size_t k = i; k < lines.size(); ++k) {
                    held_.offsets.push_back(y_ - held_.top);
                    held_.lines.push_back(lines[k]);
                    y_ += lines[k].height;
                }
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

// A heading: a line of the chapter headings' style, or one of the running text's style that
// begins emphasised or underlined (a sub-heading) and holds neither a tab nor a value
// ("Tragfähigkeit je Schraubenreihe (Zug)", not "Maximale Ausnutzung:  max U = 0.92"). The
// heading writers set their lines in these two styles (a heading wanted in another is set in
// the running text's); the notes and legends have styles of their own (the legend's
// "*) maximale Ausnutzung" begins emphasised and stays with its table).
static bool _Is_Heading(std::string_view text, const Paragraph_Format &format) {
    if (format.style == 5)
        return true;
    if (format.style != 4)
        return false;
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
    double size = Style_Size(format_.style);
    bool bold = format_.style == 5;
    std::vector<Laid_Line> lines;
    for (const std::string &text : pending_lines_) {
        std::vector<Laid_Line> laid = lay_text(text, format_, size, bold);
        const bool heading = _Is_Heading(text, format_);
        for (Laid_Line &line : laid) {
            line.heading = heading;
            line.style = format_.style;
        }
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
    std::vector<Laid_Line> lines = lay_text(text, format, Style_Size(5), true);
    emit_lines(lines, true);
    y_ += 0.15;
    outline_root_ = pdf_.add_outline(CAIRO_PDF_OUTLINE_ROOT, title_, link(y_), page_, y_ - 0.2,
                                     CAIRO_PDF_OUTLINE_FLAG_OPEN);
    outline_depth_ = 0;
    outline_levels_.clear();
    contents_.push_back({0, title_, page_});
}

void List_Layout::outline(int code, const std::string &text) {
    if (code == 17) {
        outline_depth_ = std::max(0, outline_depth_ - 1);
        return;
    }
    if (code != 0 && code != 16)
        return; // the companions of graphic headings and codes this layout does not use
    ensure_page();
    // A numbered heading's level is that of its number ("╬@1.4. ..." is one of level 2), as
    // the writers close their bookmark groups early.
    int numbered = 0;
    if (text.size() > 2 && (unsigned char)text[0] == 0xCE && text[1] == '@') {
        int dots = 0;
        size_t i = 2;
        for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'); ++i)
            dots += text[i] == '.';
        if (dots > 0 && text[i - 1] == '.')
            numbered = dots;
    }
    const int nesting = outline_depth_ + 1;
    contents_.push_back({numbered > 0 ? numbered : nesting, Plain_Text(text), page_});
    pending_entries_.push_back(
        {serial_ + 1, contents_.back().title, numbered, nesting, contents_.size() - 1});
    if (code == 16 && outline_depth_ < 64)
        ++outline_depth_;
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
            // Below everything on the page (after blocks set side by side), with the space
            // that follows a block.
            settle_table(0);
            flush_held();
            if (page_used_)
                y_ = std::max(y_, lowest_ + Space_Below_Everything);
        }
    } else if (name == "reserveSpaceCM") {
        const double height = std::clamp(arg(0), 0.0, Page_Height);
        need(height, false);
        reserve_ = {page_, y_, height, !page_used_ || (!held_.lines.empty() && held_.alone)};
    } else if (name == "storeYPosition") {
        int slot = int(arg(0));
        if (slot >= 0 && slot < 10) {
            // Blocks side by side begin here; a heading held above them goes with them.
            ensure_page();
            settle_table(0);
            slots_[slot] = {page_, y_};
        }
    } else if (name == "restoreYPosition") {
        int slot = int(arg(0));
        // A position on a page already finished cannot be returned to.
        settle_table(0);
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
    settle_table(0);
    struct Owner { // the table's titles and rows are its own
        int &owner, before;
        Owner(int &o, int id) : owner(o), before(o) { owner = id; }
        ~Owner() { owner = before; }
    } owner(owner_, ++blocks_);
    const double title_size = Style_Size(4);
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
    if (table.rows.empty()) {
        // A one-line block or a title line: the writers move up by its space to the next line.
        // Its titles stay held, so that a caption goes with the table written after it.
        if (table.has_body)
            y_ += Space_After_Table; // a caption's empty body
        else
            y_ += table.titles[0].empty() ? Space_After_Line_Block : Space_After_Title_Line;
        return;
    }
    size_t longest = 1;
    for (const std::string &row : table.rows)
        longest = std::max(longest, Printed_Length(row));
    double available = right() - left();
    Table_Run &r = run_;
    r = Table_Run();
    r.owner = owner_;
    r.pitch = std::min(Style_Size(4) * Mono_Advance_Em, available / double(longest));
    r.size = r.pitch / Mono_Advance_Em;
    r.row_height = r.size * 1.3;
    r.heads = std::min(table.rows.size(), size_t(std::max(0, table.head_rows)));
    const size_t units =
        std::min(table.rows.size() - r.heads, size_t(std::max(0, table.unit_rows)));
    r.head.assign(table.rows.begin(), table.rows.begin() + long(r.heads + units));
    r.columns = table.columns;
    r.ruled = !table.columns.empty() || r.heads > 0;
    r.x0 = left();
    r.width = std::min(available, r.pitch * (double(longest) + 0.5));

    need(r.row_height * double(std::min<size_t>(table.rows.size(), r.head.size() + 2)));
    table_head_rows();
    const bool free_text = !r.ruled && units == 0 && r.head.size() < table.rows.size();
    const double space = free_text ? Space_After_Free_Text : Space_After_Table;
    for (size_t i = r.head.size(); i < table.rows.size(); ++i) {
        if (y_ + r.row_height > Area_Bottom && page_used_) {
            close_table_frame();
            new_page();
            table_head_rows();
        }
        if (i + 1 < table.rows.size() || !r.ruled) {
            table_row(table.rows[i], false);
            continue;
        }
        // The last row of a ruled table is set with what follows it.
        r.holding = true;
        r.last = table.rows[i];
        r.last_top = y_;
        y_ += r.row_height;
        lowest_ = std::max(lowest_, y_);
        page_used_ = true;
    }
    if (!r.holding)
        close_table_frame();
    y_ += space;
}

// One row of the table at the writing position.
void List_Layout::table_row(const std::string &row, bool head) {
    const Table_Run &r = run_;
    need(r.row_height);
    if (!pending_entries_.empty())
        resolve_entries(nullptr, y_);
    last_heading_.clear();
    if (!pdf_.counting()) {
        double top = y_;
        if (head && r.ruled) {
            cairo_set_source_rgb(cr_, 0.92, 0.92, 0.92);
            cairo_rectangle(cr_, r.x0, top, r.width, r.row_height);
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
            Fragment f = fragment_of(piece, r.size, head, true);
            Set_Colour(cr_, f.colour, f.grey);
            double x = r.x0 + r.pitch * (double(column) + 0.25);
            pdf_.show(f.face, f.size, x, top + 0.8 * r.row_height + f.shift, f.text);
            note_text(f.face, f.size, x, top + 0.8 * r.row_height + f.shift, f.text);
            column += piece.printed;
        }
    }
    y_ += r.row_height;
    lowest_ = std::max(lowest_, y_);
    page_used_ = true;
}

void List_Layout::table_rule(double y, double weight) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, weight);
    cairo_move_to(cr_, run_.x0, y);
    cairo_rel_line_to(cr_, run_.width, 0);
    cairo_stroke(cr_);
}

// The frame of the rows from the top on this page to the writing position, and the column
// rules below the head rows (head cells may run over a boundary).
void List_Layout::close_table_frame() {
    const Table_Run &r = run_;
    if (areas_ && y_ > r.top)
        areas_->push_back({page_, r.x0, r.top, r.x0 + r.width, y_, r.owner, false, ""});
    if (!r.ruled || y_ <= r.top)
        return;
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, 0.02);
    cairo_rectangle(cr_, r.x0, r.top, r.width, y_ - r.top);
    cairo_stroke(cr_);
    if (y_ <= r.rules_top)
        return;
    cairo_set_line_width(cr_, 0.01);
    for (double boundary : r.columns) {
        double x = r.x0 + r.pitch * (boundary + 0.25);
        if (x <= r.x0 || x >= r.x0 + r.width)
            continue;
        cairo_move_to(cr_, x, r.rules_top);
        cairo_line_to(cr_, x, y_);
    }
    cairo_stroke(cr_);
}

// The head and unit rows, where the table begins and on every page it goes on to.
void List_Layout::table_head_rows() {
    Table_Run &r = run_;
    r.top = y_;
    for (size_t i = 0; i < r.head.size(); ++i) {
        table_row(r.head[i], i < r.heads);
        if (r.ruled && (i + 1 == r.heads || i + 1 == r.head.size()))
            table_rule(y_, 0.015);
        if (i + 1 == r.heads)
            r.rules_top = y_;
    }
    if (r.heads == 0)
        r.rules_top = r.top;
    r.body_top = y_;
}

// The table's last row set: where it stands, or on the next page (after the head rows again)
// with the following height when that does not fit below it, and rows are left above it.
// The writer's moves since the table keep their distance from it.
void List_Layout::settle_table(double following) {
    Table_Run &r = run_;
    if (!r.holding)
        return;
    r.holding = false;
    const int owner = owner_;
    owner_ = r.owner;
    const double after = y_ - (r.last_top + r.row_height);
    const double moved_height = double(r.head.size() + 1) * r.row_height + after + following;
    y_ = r.last_top;
    if (following > 0 && r.last_top + r.row_height + after + following > Area_Bottom + 1e-9 &&
        r.last_top > r.body_top + 1e-9 && moved_height <= Area_Bottom - Area_Top) {
        close_table_frame();
        new_page();
        table_head_rows();
    }
    table_row(r.last, false);
    close_table_frame();
    y_ += after;
    owner_ = owner;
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
        graphic_block(item.graphic);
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

// A graphic block, and the space after it. Its captions and texts are its own; its area on
// the page is the extent of its lines and texts as drawn.
void List_Layout::graphic_block(const Graphic_Block &block) {
    const int id = ++blocks_;
    if (text_boxes_ && !drawing_texts_)
        collect_drawing_texts(&own_drawing_texts_, &own_drawing_lines_);
    const size_t first_text = drawing_texts_ ? drawing_texts_->size() : 0;
    const size_t first_line = drawing_lines_ ? drawing_lines_->size() : 0;
    owner_ = id;
    const int page = page_;
    const double top = y_;
    graphic(block);
    owner_ = 0;
    last_heading_.clear();
    if (!pending_entries_.empty())
        resolve_entries(nullptr, page_ == page ? top : Area_Top);
    if (text_boxes_ && drawing_texts_ && drawing_lines_) {
        Set_Box area{page_, 1e9, 1e9, -1e9, -1e9, id, true, ""}; // label: a drawing's
        auto take = [&](double x1, double y1, double x2, double y2) {
            area.x1 = std::min({area.x1, x1, x2});
            area.y1 = std::min({area.y1, y1, y2});
            area.x2 = std::max({area.x2, x1, x2});
            area.y2 = std::max({area.y2, y1, y2});
        };
        for (size_t i = first_line; i < drawing_lines_->size(); ++i) {
            const Drawing_Line &l = (*drawing_lines_)[i];
            take(l.x1, l.y1, l.x2, l.y2);
        }
        for (size_t i = first_text; i < drawing_texts_->size(); ++i) {
            const Drawing_Text &t = (*drawing_texts_)[i];
            take(t.x1, t.y1, t.x2, t.y2);
            text_boxes_->push_back({t.page, t.x1, t.y1, t.x2, t.y2, id, true, t.text});
        }
        // What the clip cuts off is not on the page.
        area.x1 = std::max(area.x1, drawn_space_[0]);
        area.y1 = std::max(area.y1, drawn_space_[1]);
        area.x2 = std::min(area.x2, drawn_space_[2]);
        area.y2 = std::min(area.y2, drawn_space_[3]);
        if (areas_ && area.x2 > area.x1 && area.y2 > area.y1)
            areas_->push_back(area);
        if (drawing_texts_ == &own_drawing_texts_) { // only this block's were wanted
            own_drawing_texts_.clear();
            own_drawing_lines_.clear();
        }
    }
    y_ += Space_After_Graphic;
}

void List_Layout::finish() {
    flush_paragraph();
    ensure_page();
    settle_table(0);
    flush_held();
    last_heading_.clear(); // the list's end: nothing follows a heading that ends it
    resolve_entries(nullptr, y_);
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
    emit_lines(lay_text("Inhaltsverzeichnis", plain, Style_Size(5), true), false);
    y_ += 0.3;
    const double size = Style_Size(4);
    const double line_height = size * Line_Factor * 1.25;
    const double number_width = pdf_.width(Sans, size, "00000");
    for (const Contents_Entry &entry : contents_) {
        int face = entry.level <= 1 ? Sans_Bold : Sans;
        if (entry.level <= 1 && &entry != &contents_.front())
            y_ += 0.15; // a little air before each chapter
        need(line_height);
        if (!pdf_.counting()) {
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
            note_text(face, size, x, baseline, title);
            note_text(Sans, size, number_x, baseline, number);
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

// Only the fonts' measures are taken: nothing is drawn, no picture read. The widths measured
// go to widths when given.
static int _Count_Pages(List_Reader &reader, Layout_Result *result, Text_Widths *widths) {
    Layout_Result local;
    Layout_Result &r = result ? *result : local;
    r = Layout_Result();
    Pdf_Pages counting;
    if (widths)
        counting.share_widths(widths);
    if (!counting.open_counting()) {
        r.error = "cannot lay out the pages";
        return -1;
    }
    List_Layout layout(counting, 0, "");
    const int status = _Lay_Out_Items(reader, layout, r);
    counting.finish();
    return status == 0 ? 0 : -1;
}

int Count_List_Pages(List_Reader &reader, Layout_Result *result) {
    return _Count_Pages(reader, result, nullptr);
}

/*
 * The PDF goes through the safe save: written into a working file of a unique name beside it
 * (never one that exists or a link), every write checked, flushed to disk and renamed over
 * the old PDF only when whole. A damaged list, a full disk or a kill leaves the old PDF; two
 * layouts of one PDF at once each write their own file; a read-only PDF is not replaced.
 * The working files a killed layout left beside the PDF go first.
 */
// counted: the pages and the position of the same list, laid out once before (its widths
// measured in widths).
static int _Layout(List_Reader &reader, const std::string &pdf_path,
                   const std::string &picture_folder, const Layout_Result &counted,
                   Text_Widths *widths, Layout_Result *result) {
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
        r.system_error = save.error;
        return -1;
    }
    setvbuf(file, buffer.get(), _IOFBF, buffer_size);
    int status = 0;
    {
        Pdf_Pages pdf;
        pdf.share_widths(widths);
        if (!pdf.open(file)) {
            r.error = _Cannot_Write(pdf_path, save, pdf.status_text());
            status = -1;
        } else {
            _Describe_Pdf(pdf.surface(), counted.position);
            List_Layout layout(pdf, counted.pages, picture_folder);
            status = _Lay_Out_Items(reader, layout, r);
            r.label_placements = widths->placements;
            if (status == 0 && !pdf.finish()) {
                r.error = _Cannot_Write(pdf_path, save, pdf.status_text());
                status = -1;
            }
        }
    } // the surface is gone: nothing writes into the file any more
    if (status != 0) {
        r.system_error = save.error;
        Cancel_Safe_Save(&save);
        return -1;
    }
    if (Finish_Safe_Save(&save) != 0) {
        r.error = _Cannot_Write(pdf_path, save, nullptr);
        r.system_error = save.error;
        return -1;
    }
    r.folder_error = save.folder_error;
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

int Drawing_Texts_Of_List(std::string_view list, std::vector<Drawing_Text> *texts,
                          std::vector<Drawing_Line> *lines) {
    texts->clear();
    if (lines)
        lines->clear();
    List_Pages first_only(1);
    Pdf_Pages recording;
    if (!recording.open_recording(&first_only))
        return -1;
    List_Layout layout(recording, 0, "");
    layout.collect_drawing_texts(texts, lines);
    List_Reader reader(list);
    Layout_Result unused;
    const int status = _Lay_Out_Items(reader, layout, unused);
    recording.finish();
    return status == 0 ? 0 : -1;
}

// Whether two boxes cross by more than tolerance in both directions.
static bool _Boxes_Cross(const Set_Box &a, const Set_Box &b, double tol_x, double tol_y) {
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > tol_x &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > tol_y;
}

int Count_List_Overlaps(std::string_view list, Overlap_Count *count) {
    *count = Overlap_Count();
    std::vector<Set_Box> texts, areas;
    std::vector<Contents_Entry> contents;
    std::vector<Painted_Drawing> drawings;
    {
        List_Pages first_only(1);
        Pdf_Pages recording;
        if (!recording.open_recording(&first_only))
            return -1;
        List_Layout layout(recording, 0, "");
        layout.collect_boxes(&texts, &areas);
        layout.collect_painted_drawings(&drawings);
        List_Reader reader(list);
        Layout_Result laid;
        const int status = _Lay_Out_Items(reader, layout, laid);
        recording.finish();
        if (status != 0)
            return -1;
        count->pages = laid.pages;
        contents = layout.contents_entries();
        count->headings_at_page_foot = int(layout.headings_at_foot().size());
        for (const std::string &heading : layout.headings_at_foot())
            if (count->examples.size() < 12)
                count->examples.push_back(heading + " ends the page");
        count->legend_lines_apart = layout.legend_lines_apart();
    }
    for (const Painted_Drawing &d : drawings) {
        count->labels_outside += Labels_Outside(d);
        // Within a drawing as a reader sees them: texts that touch read as one.
        count->labels_over_labels += Labels_Covering(d);
    }
    const double tol_x = 0.02;
    auto example = [&](const Set_Box &a, const std::string &what) {
        if (count->examples.size() < 12)
            count->examples.push_back("page " + std::to_string(a.page) + ": \"" + a.text +
                                      "\" over " + what);
    };
    // Texts by page and top, each against those that begin above its bottom.
    std::sort(texts.begin(), texts.end(), [](const Set_Box &a, const Set_Box &b) {
        return a.page != b.page ? a.page < b.page : a.y1 < b.y1;
    });
    for (size_t i = 0; i < texts.size(); ++i) {
        const Set_Box &a = texts[i];
        for (size_t j = i + 1; j < texts.size() && texts[j].page == a.page && texts[j].y1 < a.y2;
             ++j) {
            const Set_Box &b = texts[j];
            const double tol_y = std::max(0.01, 0.2 * std::min(a.y2 - a.y1, b.y2 - b.y1));
            if (!_Boxes_Cross(a, b, tol_x, tol_y))
                continue;
            if (a.label && b.label) { // drawings may lie one on another
                if (a.owner == b.owner)
                    continue; // counted with its drawing's labels
                ++count->labels_over_labels;
                example(b, "the label \"" + a.text + "\"");
                continue;
            }
            ++(a.label || b.label ? count->text_over_drawing : count->text_over_text);
            example(b, "\"" + a.text + "\"");
        }
    }
    // The heading of an entry on its page: "5.3." or, unnumbered, its title's start.
    for (const Contents_Entry &entry : contents) {
        count->entries.emplace_back(entry.level, entry.title);
        if (entry.level < 1)
            continue;
        size_t end = entry.title.find_first_not_of("0123456789.");
        std::string number = end != std::string::npos && end > 0 && entry.title[end - 1] == '.'
                                 ? entry.title.substr(0, end)
                                 : "";
        std::string start = number.empty() ? entry.title : number;
        if (number.empty() && start.size() > 12)
            start.resize(12);
        // A title's words may be set in pieces of their styles ("Lk 1: " and "LK 1").
        const bool found = std::any_of(texts.begin(), texts.end(), [&](const Set_Box &t) {
            const size_t n = std::min(start.size(), t.text.size());
            return t.page == entry.page && !t.label && n >= std::min<size_t>(4, start.size()) &&
                   t.text.compare(0, n, start, 0, n) == 0;
        });
        if (!found) {
            ++count->entries_off_their_page;
            if (count->examples.size() < 12)
                count->examples.push_back("page " + std::to_string(entry.page) +
                                          ": no heading of the entry \"" + entry.title + "\"");
        }
    }
    for (const Set_Box &area : areas)
        for (const Set_Box &t : texts)
            if (t.page == area.page && t.owner != area.owner && !(t.label && area.label) &&
                _Boxes_Cross(t, area, tol_x, std::max(0.01, 0.2 * (t.y2 - t.y1)))) {
                ++(area.label ? count->text_over_drawing : count->text_over_table);
                example(t, area.label ? "a drawing" : "a table");
            }
    return 0;
}

int Layout_List_File(const std::string &list_path, const std::string &pdf_path,
                     Layout_Result *result) {
    FILE *file = OS_Open_Regular_File(list_path.c_str());
    if (!file) {
        if (result) {
            result->system_error = errno;
            result->error = "cannot read " + list_path + ": " + OS_Read_Error_Text(errno);
        }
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
    Text_Widths widths;
    List_Reader counting(file);
    int status = _Count_Pages(counting, &counted, &widths);
    if (status == 0 && fseek(file, 0, SEEK_SET) != 0) {
        counted.error = "cannot read " + list_path;
        status = -1;
    }
    if (status == 0) {
        List_Reader reader(file);
        status = _Layout(reader, pdf_path, List_Folder(list_path), counted, &widths, result);
    } else if (result) {
        *result = counted;
    }
    fclose(file);
    return status;
}

int Layout_List_Text(std::string_view list, const std::string &pdf_path, Layout_Result *result) {
    Layout_Result counted;
    Text_Widths widths;
    List_Reader counting(list);
    if (_Count_Pages(counting, &counted, &widths) != 0) {
        if (result)
            *result = counted;
        return -1;
    }
    List_Reader reader(list);
    return _Layout(reader, pdf_path, "", counted, &widths, result);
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
