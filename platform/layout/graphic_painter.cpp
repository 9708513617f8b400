// A graphic block of a list drawn on the layout's page: its records (lines, polygons and
// rectangles, texts, symbols of the viewer's font folder, pictures, and the records that set
// the colour, line width, dashes, fill, text height and angle) in the block's window, at its
// scale (reduced only when wider than the text area), with its captions above and below.
//
// Design notes: the block is drawn record by record in its order, as the viewer draws it, but
// for its texts, which go on top of its lines and fills (a fill drawn after a text would hide
// it), on a white rim where their colour does not read on a fill under them; a record's values
// beyond 100 m on the sheet mark it as damaged and it draws nothing. The places of its texts
// are found first (label_placer.cpp), so that no two cover each other; a fill moves none:
// the drawing's own reading of the block, which decides its scale, places them as here.
// A symbol or a picture that cannot be had here is a framed box of its place with its name.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/drawing_frame.h"
#include "platform/drawing_labels.h"
#include "platform/label_widths.h"
#include "platform/layout/list_layout.h"
#include "platform/layout/list_reader.h"
#include "platform/layout/markup.h"
#include "platform/layout/symbol_drawings.h"

namespace oli_layout {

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

// How far a drawing's labels may stand off its window, in cm: the block takes their reach.
const double Label_Margin = Label_Room;
// A moved label's leader: a thin line, in cm.
const double Leader_Width = 0.01;
// How far a leader starts off the ink of its text, in cm: more than its half width.
const double Leader_Gap = Struck_Ink;
// The white rim around a label's glyphs over a fill they do not read on, in cm (half of it
// beyond their ink).
const double Halo_Width = 0.06;

// The sizes a drawing's labels are tried at, over the size the list gives them: first the
// drawing's own reduction, but not below Legible_Label_Factor, then smaller ones down to
// Least_Label_Factor (6 pt for the usual 0.21 cm capitals), until none covers another or
// leaves the drawing's space. A drawing shrunk to the text width keeps legible labels; the
// labels of a crowded drawing give way.
const double Legible_Label_Factor = Legible_Labels;
const double Least_Label_Factor = 0.7;

// The relative luminance of a colour 0xRRGGBB (0 black to 1 white, as the eye weighs sRGB).
double _Luminance(int colour) {
    auto linear = [](int c) {
        const double v = (c & 0xFF) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour >> 16) + 0.7152 * linear(colour >> 8) + 0.0722 * linear(colour);
}

// Whether a text or line in one of these colours does not read on a ground of another: their
// contrast below 3 to 1 (black reads on the light blue beam, 6 to 1, not on the dark plate;
// red reads on neither).
bool _Unread_On(const std::vector<int> &colours, int ground) {
    const double g = _Luminance(ground);
    return std::any_of(colours.begin(), colours.end(), [&](int c) {
        const double l = _Luminance(c == Default_Colour ? 0 : c);
        return (std::max(l, g) + 0.05) / (std::min(l, g) + 0.05) < 3;
    });
}

// Whether a block has a scale line ("Maßstab 1:20.0"): a drawing at a scale of its own.
bool _Has_Scale_Line(const Graphic_Block &block) {
    return std::any_of(block.records.begin(), block.records.end(), [](const Graphic_Record &r) {
        return r.text.rfind("Ma\xe1stab 1:", 0) == 0;
    });
}

} // namespace
// Draws the records of one block, placed on the page at (x0, y0) by scale.
class Graphic_Painter {
  public:
    Graphic_Painter(List_Layout &layout, const Graphic_Block &block, double x0, double y0,
                    double scale)
        : layout_(layout), pdf_(layout.pdf_), cr_(layout.cr_), block_(block), w_(block.window),
          x0_(x0), y0_(y0), scale_(scale),
          sx_(w_[1] >= w_[0] ? scale : -scale), // x1 stands left
          sy_(w_[2] >= w_[3] ? -scale : scale)  // y1 stands on top
    {}

    // The labels laid out at factor times the size the list gives them, kept apart within
    // the block's space: how many then cover another or lie outside it. With known places
    // (found for the same drawing before) the labels take them: 0.
    int place_texts(double factor, const std::vector<Label_Place> *known = nullptr);
    const std::vector<Label_Place> &places() const { return places_; }
    size_t taken() const { return taken_; }
    double label_factor() const { return label_factor_; }
    double scale() const { return scale_; }
    // How far the labels and lines reach above the window's top and below its bottom (0 or
    // more), within the space the block is drawn in.
    void reach(double *above, double *below) const;
    // The block's top put at y0 on the page (onto the next page, below its captions).
    void move_to(double y0);
    // The places found taken for the drawing, and given to the layout's collections.
    void keep_places();
    // The labels' space ends at right (cm on the page) instead of beyond the window.
    void limit_right(double right) { right_limit_ = right; }
    // How far the lines and the labels as placed reach to the right, on the page.
    double ink_right() const;
    void clip() const;
    // A record drawn, a text of the block kept for draw_texts.
    void draw(const Graphic_Record &r);
    // The block's texts and their leaders, drawn after its lines and fills: no fill the list
    // draws after a text hides it.
    void draw_texts();

  private:
    // A text laid out along its baseline from its point, turned by its angle; the box of its
    // ink in that frame.
    struct Laid_Text {
        std::vector<Fragment> fragments;
        double dx = 0, dy = 0, angle = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool inked = false;
    };
    // Where a text of the block stands instead of its point, so that no two overlap: moved
    // on the page and squeezed along its baseline.
    struct Text_Move {
        double dx = 0, dy = 0, squeeze = 1;
        bool hidden = false; // the text drawn at its place before: not again
        bool leader = false; // a line from (from) to its figure (to), page cm
        double from[2] = {0, 0}, to[2] = {0, 0};
    };

    double page_x(double x) const { return x0_ + (x - w_[0]) * sx_; }
    double page_y(double y) const { return y0_ + (y - w_[2]) * sy_; }
    // The block's angle runs clockwise on the page.
    double page_angle() const { return std::fmod(state_.text_angle, 360.0); }
    void stroke();
    void fill_or_stroke();
    // The path just made, filled or outlined, and where it is filled, kept in fills_.
    void fill_or_stroke(const std::vector<double> &corners);
    // Whether a box or a line on the page in these colours lies over a fill drawn so far on
    // which one of them does not read: a text or a leader there is drawn on a rim of white.
    bool unread_over(const double box[4], const std::vector<int> &colours) const;
    bool unread_over(const Drawing_Segment &s, int colour) const;
    // A path stroked in white under what is drawn over it next.
    void rim(double width);
    double text_ink(std::string_view cp850, double size, double ink[4],
                    std::vector<Fragment> *fragments) const;
    Laid_Text lay_out_text(int code, double angle, double text_height, double factor,
                           const std::string &cp850) const;
    void space(double box[4]) const;
    Block_Setting setting() const;
    void keep_framed(Framed_Block &&framed);

    // The records by kind.
    void set_state(const Graphic_Record &r);
    void line(const std::vector<double> &v);
    void polygon(const std::vector<double> &v);
    void rectangle(const std::vector<double> &v);
    void node(const std::vector<double> &v);
    void text(double x, double y, int code, double angle, const std::string &cp850,
              const Graphic_Record *record);
    void record_text(const Graphic_Record &r); // a record of kind 2, 3, 9 or 10
    void symbol(double x, double y, const std::string &name);
    void picture(const Graphic_Record &r);
    void placeholder(double x, double y, double to_x, double to_y, const std::string &name);
    void far_corner(double x, double y, double &to_x, double &to_y) const;

    List_Layout &layout_;
    Pdf_Pages &pdf_;
    cairo_t *&cr_; // the layout's: a new page has a context of its own
    const Graphic_Block &block_;
    const double *w_; // the block's window
    double x0_, y0_, scale_, sx_, sy_;
    Drawing_State state_;
    std::map<const Graphic_Record *, Text_Move> moves_;
    // The labels as placed last, with the block's lines, and their size factor.
    std::vector<Drawing_Label> labels_;
    std::vector<Drawing_Segment> lines_;
    std::vector<Label_Place> places_;
    std::vector<Drawing_Fill> fills_; // the block's filled shapes as drawn, on the page
    // The block's texts as draw met them, each with the state it is drawn in.
    std::vector<std::pair<const Graphic_Record *, Drawing_State>> texts_;
    double label_factor_ = 1;
    double above_ = 0, below_ = 0; // the reach of the labels as placed last, and of the lines
    size_t taken_ = 0; // other drawings' labels in the block's space on its page
    bool in_symbol_ = false; // a symbol's texts are fitted with its drawing, not placed
    double right_limit_ = 1e9;
};

void Graphic_Painter::stroke() {
    Set_Colour(cr_, state_.line_colour);
    cairo_set_line_width(cr_, state_.line_width);
    if (state_.dashes.empty()) {
        cairo_set_dash(cr_, nullptr, 0, 0);
    } else {
        std::vector<double> d;
        for (double length : state_.dashes)
            d.push_back(std::max(0.001, length * scale_));
        cairo_set_dash(cr_, d.data(), int(d.size()), 0);
    }
    cairo_stroke(cr_);
}

void Graphic_Painter::fill_or_stroke() {
    if (state_.pattern < 0) {
        stroke();
    } else {
        if (state_.pattern == 0)
            cairo_set_source_rgb(cr_, 1, 1, 1);
        else
            Set_Colour(cr_, state_.fill_colour);
        cairo_fill(cr_);
    }
}

void Graphic_Painter::fill_or_stroke(const std::vector<double> &corners) {
    if (state_.pattern >= 0 && corners.size() >= 6) {
        Drawing_Fill f;
        f.corners = corners;
        f.box[0] = f.box[1] = 1e9;
        f.box[2] = f.box[3] = -1e9;
        for (size_t k = 0; k + 1 < corners.size(); k += 2) {
            f.box[0] = std::min(f.box[0], corners[k]);
            f.box[1] = std::min(f.box[1], corners[k + 1]);
            f.box[2] = std::max(f.box[2], corners[k]);
            f.box[3] = std::max(f.box[3], corners[k + 1]);
        }
        // White with pattern 0, else the fill colour.
        f.colour = state_.pattern == 0 ? 0xFFFFFF : state_.fill_colour;
        fills_.push_back(std::move(f));
    }
    fill_or_stroke();
}

bool Graphic_Painter::unread_over(const double box[4], const std::vector<int> &colours) const {
    return std::any_of(fills_.begin(), fills_.end(), [&](const Drawing_Fill &f) {
        return _Unread_On(colours, f.colour) && Box_Over_Fill(f, box);
    });
}

bool Graphic_Painter::unread_over(const Drawing_Segment &s, int colour) const {
    return std::any_of(fills_.begin(), fills_.end(), [&](const Drawing_Fill &f) {
        return _Unread_On({colour}, f.colour) && Segment_Over_Fill(f, s);
    });
}

void Graphic_Painter::rim(double width) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_stroke_preserve(cr_);
}

// A text's fragments at size along its baseline from its pen, and the box of their ink
// (Text_Ink's form): its advance.
double Graphic_Painter::text_ink(std::string_view cp850, double size, double ink[4],
                                 std::vector<Fragment> *fragments) const {
    std::fill(ink, ink + 4, 0.0);
    double total = 0;
    bool inked = false;
    for (const Text_Piece &piece : Parse_Markup(std::string(cp850))) {
        if (piece.kind != Text_Piece::Text)
            continue;
        Fragment f = layout_.fragment_of(piece, size, false, false);
        f.width = pdf_.width(f.face, f.size, f.text);
        f.x = total;
        total += f.width;
        cairo_text_extents_t e = pdf_.extents(f.face, f.size, f.text);
        if (e.width > 0 && e.height > 0) {
            const double x1 = f.x + e.x_bearing, y1 = f.shift + e.y_bearing;
            const double x2 = x1 + e.width, y2 = y1 + e.height;
            ink[0] = inked ? std::min(ink[0], x1) : x1;
            ink[1] = inked ? std::min(ink[1], y1) : y1;
            ink[2] = inked ? std::max(ink[2], x2) : x2;
            ink[3] = inked ? std::max(ink[3], y2) : y2;
            inked = true;
        }
        if (fragments)
            fragments->push_back(std::move(f));
    }
    return total;
}

// Texts: where they stand from their point by their code (Anchor_Text).
Graphic_Painter::Laid_Text Graphic_Painter::lay_out_text(int code, double angle,
                                                         double text_height, double factor,
                                                         const std::string &cp850) const {
    Laid_Text t;
    double size = text_height / 0.73 * factor; // the height is the capitals'
    if (size <= 0.001)
        return t;
    double ink[4];
    const double total = text_ink(cp850, size, ink, &t.fragments);
    t.angle = angle;
    Anchor_Text(code, size, total, &t.dx, &t.dy, &t.angle);
    t.inked = ink[2] > ink[0] && ink[3] > ink[1];
    if (t.inked) {
        t.x1 = t.dx + ink[0];
        t.y1 = t.dy + ink[1];
        t.x2 = t.dx + ink[2];
        t.y2 = t.dy + ink[3];
    }
    return t;
}

// The texts' places, found before anything is drawn: the block framed, its labels and lines
// read and kept apart in its space (drawing_frame.cpp) as a drawing deciding its scale framed
// them when it read itself (src/drawing): in the block's own frame (its window's top left
// corner at the origin), the texts measured as it measured them (Label_Ink; a text with
// markup, which it does not write, by its fonts), and then set where the block stands on the
// page. So a drawing is painted as it was read.
int Graphic_Painter::place_texts(double factor, const std::vector<Label_Place> *known) {
    label_factor_ = factor;
    std::vector<Drawing_Record> records;
    records.reserve(block_.records.size());
    for (const Graphic_Record &r : block_.records)
        records.push_back({r.kind, r.values, r.text});
    const Text_Ink ink = [this](std::string_view cp850, double size, double box[4]) {
        if (cp850.find('\xce') == std::string_view::npos)
            return Label_Ink(cp850, size, box);
        return text_ink(cp850, size, box, nullptr);
    };
    // The labels and lines of the drawings on the page before it keep its labels off.
    Page_Neighbours beside;
    if (layout_.page_labels_page_ == layout_.page_)
        beside = {&layout_.page_labels_, &layout_.page_lines_};
    Framed_Block framed = Read_Framed_Block(records, setting(), factor, ink);
    Take_Neighbours(&framed, beside);
    for (size_t i = 0; i < framed.read.labels.size(); ++i) {
        Drawing_Label &label = framed.read.labels[i];
        label.record = &block_.records[framed.read.records[i]];
        label.text = Plain_Text(label.record->text);
    }
    taken_ = framed.taken.size();
    if (known && known->size() == framed.read.labels.size()) {
        Set_Framed_Places(&framed, *known);
        keep_framed(std::move(framed));
        return 0;
    }
    Place_Framed_Block(&framed);
    keep_framed(std::move(framed));
    // A caption standing out at the right of the text goes back left within it.
    for (size_t i = 0; i < places_.size(); ++i)
        if (labels_[i].caption && places_[i].box[2] > layout_.right()) {
            const double back = std::min(places_[i].box[2] - layout_.right(),
                                         std::max(places_[i].box[0] - layout_.left(), 0.0));
            places_[i].dx -= back;
            places_[i].box[0] -= back;
            places_[i].box[2] -= back;
        }
    // A caption is text about the drawing, not one of its labels: none of the faults.
    Painted_Drawing probe;
    space(probe.space);
    for (size_t i = 0; i < places_.size(); ++i) {
        if (labels_[i].caption)
            continue;
        probe.labels.push_back({{}, labels_[i].text, places_[i].group});
        std::copy(places_[i].box, places_[i].box + 4, probe.labels.back().box);
    }
    return Labels_Covering(probe) + Labels_Outside(probe);
}

// Where the block stands: at (x0, y0), within the page's text (the right limit, where set,
// within it too).
Block_Setting Graphic_Painter::setting() const {
    return {w_, scale_, x0_, y0_, Area_Left, std::min(right_limit_, layout_.right())};
}

// The framed block's labels, lines and places as the painter keeps them, and its reach.
void Graphic_Painter::keep_framed(Framed_Block &&framed) {
    labels_ = std::move(framed.read.labels);
    lines_ = std::move(framed.read.lines);
    places_ = std::move(framed.places);
    above_ = framed.above;
    below_ = framed.below;
}

// Where the block's labels may stand, on the page (Frame_Block).
void Graphic_Painter::space(double box[4]) const {
    const Block_Frame frame = Frame_Block(setting());
    std::copy(frame.space, frame.space + 4, box);
}

double Graphic_Painter::ink_right() const {
    double right = x0_;
    for (const Drawing_Segment &l : lines_)
        right = std::max({right, l.x1 + Line_Ink, l.x2 + Line_Ink});
    for (const Label_Place &p : places_)
        right = std::max(right, p.box[2]);
    return right;
}

void Graphic_Painter::reach(double *above, double *below) const {
    *above = above_;
    *below = below_;
}

void Graphic_Painter::move_to(double y0) {
    const double dy = y0 - y0_;
    y0_ = y0;
    for (Label_Place &p : places_) {
        p.box[1] += dy;
        p.box[3] += dy;
        p.leader_from[1] += dy;
        p.leader_to[1] += dy;
    }
    for (Drawing_Segment &l : lines_) {
        l.y1 += dy;
        l.y2 += dy;
    }
    for (Drawing_Label &l : labels_)
        l.y += dy;
}

void Graphic_Painter::keep_places() {
    const std::vector<Drawing_Label> &labels = labels_;
    const std::vector<Label_Place> &places = places_;
    const int first_line = layout_.drawing_lines_ ? int(layout_.drawing_lines_->size()) : 0;
    if (layout_.drawing_lines_)
        for (const Drawing_Segment &l : lines_)
            layout_.drawing_lines_->push_back({layout_.page_, l.x1, l.y1, l.x2, l.y2});
    space(layout_.drawn_space_);
    if (layout_.page_labels_page_ != layout_.page_) {
        layout_.page_labels_.clear();
        layout_.page_lines_.clear();
        layout_.page_labels_page_ = layout_.page_;
    }
    layout_.page_lines_.insert(layout_.page_lines_.end(), lines_.begin(), lines_.end());
    for (const Label_Place &p : places_) {
        layout_.page_labels_.push_back({});
        std::copy(p.box, p.box + 4, layout_.page_labels_.back().box);
    }
    if (layout_.painted_) {
        double box[4];
        space(box);
        layout_.painted_->push_back(Painted_Block(labels, places, box, label_factor_));
        layout_.painted_->back().page = layout_.page_;
    }
    for (size_t i = 0; i < places.size(); ++i) {
        const Label_Place &p = places[i];
        // Moved from the record's point: by its place, and where it follows its number at
        // another size, by that.
        const std::vector<double> &v = labels[i].record->values;
        const double dx = labels[i].x + p.dx - page_x(v[0]);
        const double dy = labels[i].y + p.dy - page_y(v[1]);
        if (dx != 0 || dy != 0 || p.squeeze != 1 || p.twice || p.leader)
            moves_[labels[i].record] = {dx,
                                        dy,
                                        p.squeeze,
                                        p.twice,
                                        p.leader,
                                        {p.leader_from[0], p.leader_from[1]},
                                        {p.leader_to[0], p.leader_to[1]}};
        if (p.twice)
            continue;
        // The leader is a line of the page as any other, and the label's own.
        int leader_line = -1;
        if (p.leader) {
            const Drawing_Segment l{p.leader_from[0], p.leader_from[1], p.leader_to[0],
                                    p.leader_to[1]};
            layout_.page_lines_.push_back(l);
            if (layout_.drawing_lines_) {
                leader_line = int(layout_.drawing_lines_->size());
                layout_.drawing_lines_->push_back({layout_.page_, l.x1, l.y1, l.x2, l.y2});
            }
        }
        if (layout_.drawing_texts_) {
            Drawing_Text t{layout_.page_,       p.box[0], p.box[1], p.box[2], p.box[3],
                           labels[i].text,      labels[i].character, {}};
            for (int n : labels[i].own)
                t.own.push_back(first_line + n);
            if (leader_line >= 0)
                t.own.push_back(leader_line);
            layout_.drawing_texts_->push_back(std::move(t));
        }
    }
}

void Graphic_Painter::clip() const {
    double box[4];
    space(box);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, box[0], box[1], box[2] - box[0], box[3] - box[1]);
    // A caption may stand below the space, or reach beyond it at its side.
    for (size_t i = 0; i < places_.size() && i < labels_.size(); ++i)
        if (labels_[i].caption) {
            const double *b = places_[i].box;
            cairo_rectangle(cr_, b[0] - Line_Ink, b[1] - Line_Ink, b[2] - b[0] + 2 * Line_Ink,
                            b[3] - b[1] + 2 * Line_Ink);
        }
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr_);
}

void Graphic_Painter::text(double x, double y, int code, double angle, const std::string &cp850,
                           const Graphic_Record *record) {
    Laid_Text t = lay_out_text(code, angle, state_.text_height,
                               in_symbol_ ? scale_ : label_factor_, cp850);
    if (t.fragments.empty())
        return;
    auto moved = moves_.find(record);
    Text_Move move = moved == moves_.end() ? Text_Move() : moved->second;
    if (move.hidden)
        return;
    if (move.leader) {
        cairo_save(cr_);
        cairo_new_path(cr_);
        // Started a hair off its text, so that its ink keeps off the glyphs it leads from.
        const double lx = move.to[0] - move.from[0], ly = move.to[1] - move.from[1];
        const double length = Page_Length(lx, ly);
        const double off = length > 2 * Leader_Gap ? Leader_Gap / length : 0;
        cairo_move_to(cr_, move.from[0] + off * lx, move.from[1] + off * ly);
        cairo_line_to(cr_, move.to[0], move.to[1]);
        // Over a fill it does not read on the thin line is seen on a rim of white.
        if (unread_over(Drawing_Segment{move.from[0], move.from[1], move.to[0], move.to[1]},
                        state_.line_colour))
            rim(Leader_Width + Halo_Width / 2);
        Set_Colour(cr_, state_.line_colour);
        cairo_set_line_width(cr_, Leader_Width);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        cairo_set_dash(cr_, nullptr, 0, 0);
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }
    cairo_save(cr_);
    const double px = page_x(x) + move.dx, py = page_y(y) + move.dy;
    cairo_translate(cr_, px, py);
    cairo_rotate(cr_, t.angle * M_PI / 180.0);
    cairo_scale(cr_, move.squeeze, 1);
    // The box of its ink on the page; over a fill its colour does not read on (the red "unten
    // Zug" on the dark plate) its glyphs stand on a rim of white.
    const double turn = t.angle * M_PI / 180.0, c = std::cos(turn), s = std::sin(turn);
    double box[4] = {1e9, 1e9, -1e9, -1e9};
    for (double u : {t.x1 * move.squeeze, t.x2 * move.squeeze})
        for (double w : {t.y1, t.y2}) {
            box[0] = std::min(box[0], px + u * c - w * s);
            box[1] = std::min(box[1], py + u * s + w * c);
            box[2] = std::max(box[2], px + u * c - w * s);
            box[3] = std::max(box[3], py + u * s + w * c);
        }
    std::vector<int> colours;
    for (const Fragment &f : t.fragments)
        colours.push_back(f.colour == Default_Colour ? state_.line_colour : f.colour);
    if (t.inked && unread_over(box, colours)) {
        cairo_new_path(cr_);
        for (const Fragment &f : t.fragments) {
            cairo_set_font_face(cr_, nullptr);
            cairo_set_scaled_font(cr_, pdf_.font(f.face, f.size));
            cairo_move_to(cr_, t.dx + f.x, t.dy + f.shift);
            cairo_text_path(cr_, f.text.c_str());
        }
        rim(Halo_Width);
        cairo_new_path(cr_);
    }
    for (const Fragment &f : t.fragments) {
        Set_Colour(cr_, f.colour == Default_Colour ? state_.line_colour : f.colour);
        cairo_set_font_face(cr_, nullptr);
        cairo_set_scaled_font(cr_, pdf_.font(f.face, f.size));
        cairo_move_to(cr_, t.dx + f.x, t.dy + f.shift);
        cairo_show_text(cr_, f.text.c_str());
    }
    cairo_restore(cr_);
}

// Where a symbol file or a picture cannot be had here, a framed box of its place: from its
// point to the window's farthest corner (a symbol block's window is the symbol's box), with
// its name.
void Graphic_Painter::placeholder(double x, double y, double to_x, double to_y,
                                  const std::string &name) {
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
}

void Graphic_Painter::far_corner(double x, double y, double &to_x, double &to_y) const {
    to_x = std::fabs(w_[0] - x) > std::fabs(w_[1] - x) ? w_[0] : w_[1];
    to_y = std::fabs(w_[2] - y) > std::fabs(w_[3] - y) ? w_[2] : w_[3];
}

// Record 27: a symbol file of the viewer's font folder. The diameter sign is a character of
// the font; the symbol drawings are our own, fitted into their place (from the point to the
// window's farthest corner), their records drawn as the block's.
void Graphic_Painter::symbol(double x, double y, const std::string &name) {
    const std::string stem = _Symbol_Stem(name);
    if (stem == "durchm") {
        double size = state_.text_height / 0.73 * scale_;
        if (size <= 0.001)
            return;
        Set_Colour(cr_, state_.line_colour);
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
    const double right = sx_ > 0 ? 1 : -1, up = sy_ > 0 ? -1 : 1;
    const double k = std::min(wide / drawing.width, high / drawing.height);
    const double du = (wide - drawing.width * k) / 2, dv = (high - drawing.height * k) / 2;
    auto at_x = [&](double u) { return left_x + right * (du + u * k); };
    auto at_y = [&](double v) { return bottom_y + up * (dv + v * k); };
    const Drawing_State outside = state_;
    const bool was_in_symbol = in_symbol_;
    in_symbol_ = true;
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
        draw(r);
    }
    in_symbol_ = was_in_symbol;
    state_ = outside;
}

// Record 75: flags, x, y, the resolution with flags 0x30, a pair with 0x1, the size in sheet
// cm with any of 0xE; the picture (a BMP) given in the list with 0x1000, else found by its
// name among the program's bitmaps. Its top left corner stands at the point.
void Graphic_Painter::picture(const Graphic_Record &r) {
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
        std::string file =
            Find_List_Picture_File(r.text.c_str(), layout_.picture_folder_.c_str());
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
    double to_x = x + (w_[1] >= w_[0] ? wide : -wide);
    double to_y = y + (w_[2] >= w_[3] ? -high : high); // downwards on the page
    if (!have) {
        placeholder(x, y, to_x, to_y, r.text);
        return;
    }
    cairo_surface_t *surface = _Picture_Surface(image);
    if (!surface)
        return;
    double left = std::min(page_x(x), page_x(to_x)), top = std::min(page_y(y), page_y(to_y));
    cairo_save(cr_);
    cairo_rectangle(cr_, left, top, wide * scale_, high * scale_);
    cairo_clip(cr_);
    cairo_translate(cr_, left, top);
    cairo_scale(cr_, wide * scale_ / image.width, high * scale_ / image.height);
    cairo_set_source_surface(cr_, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(surface);
}

// The records that set how the following ones are drawn: line width (4), text height (13)
// and angle (14), fill pattern (20), the angle kept (30) and taken back (31), dashes (38),
// colour (50) and fill colour (51).
void Graphic_Painter::set_state(const Graphic_Record &r) {
    const std::vector<double> &v = r.values;
    switch (r.kind) {
    case 4: {
        int width_class = v.empty() ? 1 : int(v[0]);
        state_.line_width = width_class >= 3 ? 0.05 : width_class == 2 ? 0.035 : 0.018;
        break;
    }
    case 13:
        if (!v.empty() && v[0] > 0 && v[0] < 100)
            state_.text_height = v[0];
        break;
    case 14:
        if (!v.empty())
            state_.text_angle = v[0];
        break;
    case 20:
        if (!v.empty())
            state_.pattern = std::max(0, int(v[0]));
        break;
    case 30:
        state_.saved_angle = state_.text_angle;
        break;
    case 31:
        state_.text_angle = state_.saved_angle;
        break;
    case 38: {
        state_.dashes.clear();
        size_t n = v.empty() ? 0 : size_t(std::clamp(v[0], 0.0, 16.0));
        bool drawn = false;
        for (size_t i = 0; i < n && 1 + i < v.size(); ++i) {
            state_.dashes.push_back(v[1 + i]);
            drawn = drawn || v[1 + i] > 0;
        }
        if (!drawn)
            state_.dashes.clear();
        break;
    }
    case 50:
        state_.line_colour = state_.fill_colour = _Packed(v);
        break;
    case 51:
        state_.fill_colour = _Packed(v);
        break;
    default:
        break;
    }
}

// Record 1: a line from one point to another.
void Graphic_Painter::line(const std::vector<double> &v) {
    if (v.size() < 4)
        return;
    cairo_move_to(cr_, page_x(v[0]), page_y(v[1]));
    cairo_line_to(cr_, page_x(v[2]), page_y(v[3]));
    stroke();
}

// Record 18: a closed polygon of n points, filled when a pattern is set.
void Graphic_Painter::polygon(const std::vector<double> &v) {
    size_t n = v.empty() ? 0 : size_t(v[0]);
    if (n < 2 || v.size() < 1 + 2 * n)
        return;
    cairo_move_to(cr_, page_x(v[1]), page_y(v[2]));
    for (size_t i = 1; i < n; ++i)
        cairo_line_to(cr_, page_x(v[1 + 2 * i]), page_y(v[2 + 2 * i]));
    cairo_close_path(cr_);
    std::vector<double> corners;
    for (size_t i = 0; i < n; ++i) {
        corners.push_back(page_x(v[1 + 2 * i]));
        corners.push_back(page_y(v[2 + 2 * i]));
    }
    fill_or_stroke(corners);
}

// Record 24: a rectangle between two corners, filled when a pattern is set.
void Graphic_Painter::rectangle(const std::vector<double> &v) {
    if (v.size() < 4)
        return;
    double xa = page_x(v[0]), ya = page_y(v[1]), xb = page_x(v[2]), yb = page_y(v[3]);
    cairo_rectangle(cr_, std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa),
                    std::fabs(yb - ya));
    fill_or_stroke({xa, ya, xb, ya, xb, yb, xa, yb});
}

// Record 34: a node of a cross-section sketch, a small ring of the same size at any scale.
void Graphic_Painter::node(const std::vector<double> &v) {
    if (v.size() < 2)
        return;
    cairo_new_path(cr_);
    cairo_arc(cr_, page_x(v[0]), page_y(v[1]), 0.06, 0, 2 * M_PI);
    stroke();
}

void Graphic_Painter::record_text(const Graphic_Record &r) {
    const std::vector<double> &v = r.values;
    switch (r.kind) {
    case 2: // a text at its point, left on its baseline
    case 3: // the same turned by the block's angle
        if (v.size() >= 2)
            text(v[0], v[1], 201, r.kind == 3 ? page_angle() : 0, r.text, &r);
        break;
    case 9: // a text placed by its code
    case 10: // the same turned by the block's angle
        if (v.size() >= 5)
            text(v[0], v[1], int(v[4]), r.kind == 10 ? page_angle() : 0, r.text, &r);
        break;
    default:
        break;
    }
}

void Graphic_Painter::draw_texts() {
    const Drawing_State after = state_;
    for (const auto &[record, state] : texts_) {
        state_ = state;
        record_text(*record);
    }
    texts_.clear();
    state_ = after;
}

void Graphic_Painter::draw(const Graphic_Record &r) {
    const std::vector<double> &v = r.values;
    // A value beyond 100 m on the sheet is a damaged record: drawing it would only put cairo
    // into its error state.
    if (std::any_of(v.begin(), v.end(), [](double x) { return std::fabs(x) > 1e4; }))
        return;
    switch (r.kind) {
    case 1:
        line(v);
        break;
    case 2:
    case 3:
    case 9:
    case 10:
        // The block's texts go on top of its lines and fills; a symbol's are its drawing's.
        if (in_symbol_)
            record_text(r);
        else
            texts_.push_back({&r, state_});
        break;
    case 18:
        polygon(v);
        break;
    case 24:
        rectangle(v);
        break;
    case 27:
        if (v.size() >= 2)
            symbol(v[0], v[1], r.text);
        break;
    case 34:
        node(v);
        break;
    case 75:
        picture(r);
        break;
    case 4:
    case 13:
    case 14:
    case 20:
    case 30:
    case 31:
    case 38:
    case 50:
    case 51:
        set_state(r);
        break;
    default:
        break; // the viewer's own values draw nothing here
    }
}

// A graphic block at its scale, with its captions above and below. Its labels keep a legible
// size whatever the scale, and the block stands as high as they reach: the text after it
// begins below its lowest label.
void List_Layout::graphic(const Graphic_Block &given) {
    ensure_page();
    const double *w = given.window;
    double width = std::fabs(w[1] - w[0]);
    double height = std::fabs(w[3] - w[2]);
    double available = right() - left();
    double scale = Block_Scale(w, available);
    if (height * scale > Area_Bottom - Area_Top)
        scale = (Area_Bottom - Area_Top - 1.0) / height;
    double caption_size = Style_Size(4);
    double caption_height = caption_size * Line_Factor *
                            double(given.captions[0].size() + given.captions[1].size());
    // Below what must stay on its page with it (headings, its caption after a reserve), a
    // block is shrunk to the room left there (its labels reach up to a margin beyond it), not
    // below half its size: on a new page they would stand alone.
    const double room = room_for_block() - caption_height - 2 * Label_Margin;
    if (room < Area_Bottom - Area_Top - 2 * Label_Margin && height * scale > room &&
        room >= 0.5 * height * scale)
        scale = room / height;
    // A drawing with a scale line (of an earlier build: this one's end within the text width)
    // whose block is wider than the text width only by label rows it leaves empty keeps its
    // scale, its labels within the text width. The line itself is drawn as the list gives it.
    double right_limit = 1e9;
    if (width > available && height <= Area_Bottom - Area_Top - 1.0 && _Has_Scale_Line(given)) {
        Graphic_Painter probe(*this, given, left(), y_, 1.0);
        probe.limit_right(right());
        if (probe.place_texts(1.0) == 0 && probe.ink_right() <= right() + 1e-9)
            scale = 1.0;
    }
    if (width * scale > available)
        right_limit = right();
    Text_Widths &shared = pdf_.shared_widths();
    const size_t number = drawings_++;
    if (shared.labels.size() <= number)
        shared.labels.resize(number + 1);
    Text_Widths::Kept_Labels &kept = shared.labels[number];
    // The labels at a size of the list's or smaller, the fewest faults first: how many remain.
    auto place = [&](Graphic_Painter &painter, double *best_factor) {
        const double first = Label_Factor(painter.scale());
        *best_factor = first;
        int fewest = -1;
        for (double factor : {first, Legible_Label_Factor, Least_Label_Factor}) {
            if (factor > first || (factor == first && fewest >= 0))
                continue;
            const int faults = painter.place_texts(factor);
            if (fewest < 0 || faults < fewest) {
                fewest = faults;
                *best_factor = factor;
            }
            if (faults == 0)
                break;
        }
        if (*best_factor != painter.label_factor())
            painter.place_texts(*best_factor);
        return fewest;
    };
    const bool here = kept.page == page_ && kept.x0 == left() && kept.y0 == y_;
    // The labels' places are found before the page is known: they move with the block. The
    // layout after the count finds the drawing where the count had it and keeps its places.
    const Graphic_Block &block = given;
    std::optional<Graphic_Painter> painter;
    double best_factor = 1;
    painter.emplace(*this, block, left(), y_, scale);
    painter->limit_right(right_limit);
    const bool same = here && kept.scale == scale &&
                      painter->place_texts(kept.factor, &kept.places) == 0 &&
                      painter->places().size() == kept.places.size() &&
                      painter->taken() == kept.taken;
    if (!same) {
        place(*painter, &best_factor);
        ++shared.placements;
        kept = {page_, left(), y_, scale, painter->taken(), best_factor, painter->places()};
    }
    double above, below;
    painter->reach(&above, &below);
    need(above + height * scale + below + caption_height, true, false);
    Paragraph_Format plain;
    for (const std::string &caption : block.captions[0])
        emit_lines(lay_text(caption, plain, caption_size, false), false);
    const double y0 = y_ + above;
    painter->move_to(y0);
    painter->keep_places();
    if (!pdf_.counting()) {
        cairo_save(cr_);
        painter->clip();
        for (const Graphic_Record &r : block.records)
            painter->draw(r);
        painter->draw_texts();
        cairo_restore(cr_);
        cairo_new_path(cr_);
    }
    y_ = y0 + height * scale + below;
    lowest_ = std::max(lowest_, y_);
    page_used_ = true;
    for (const std::string &caption : block.captions[1])
        emit_lines(lay_text(caption, plain, caption_size, false), false);
}

int Painted_Drawings_Of_List(std::string_view list, std::vector<Painted_Drawing> *drawings) {
    drawings->clear();
    List_Pages first_only(1);
    Pdf_Pages recording;
    if (!recording.open_recording(&first_only))
        return -1;
    List_Layout layout(recording, 0, "");
    layout.collect_painted_drawings(drawings);
    List_Reader reader(list);
    List_Item item;
    int status;
    while ((status = reader.next(item)) == 1)
        layout.item(item);
    if (status == 0)
        layout.finish();
    recording.finish();
    return status == 0 ? 0 : -1;
}

} // namespace oli_layout
