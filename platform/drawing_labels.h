// The texts of a graphic block kept apart: where a text would come closer to one placed before
// it than the width of a character, or lie on a line that is not its own, it is moved to the
// nearest free place (or squeezed along its baseline). A text of a figure (a dimension's
// number, a weld's throat) stays over its point along its baseline, or where it must go farther
// gets a leader back to it. The places are found before anything of the block is drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "leader_reading.h"
#include "segment_grid.h"

namespace oli_layout {

struct Graphic_Record;

// The page a drawing is laid out on, in cm, for the drawing that decides its scale by it and
// for the layout alike: the text's width and the height a drawing may take of it, the room
// its labels have around a block's window, and the least size a reduced drawing's labels are
// set at, over the size the list gives them.
inline constexpr double Page_Text_Width = 17.0;
inline constexpr double Page_Drawing_Height = 24.0;
inline constexpr double Label_Room = 0.5;
inline constexpr double Legible_Labels = 0.85;
// How far a line's ink (half its width) stands off its path, in cm.
inline constexpr double Line_Ink = 0.03;
// A line of a text's own figure whose ink comes into the box of the text's ink strikes through
// its characters: on the page a weld symbol's leg or triangle through a throat's digit reads
// as another character ("a|7"). Its ink: the thinnest pen's half width and the boxes'
// rounding (cm).
inline constexpr double Struck_Ink = 0.01;
// A number stands on its dimension's line (or hangs from it): a line along its baseline at its
// foot or over its top touches its outer strokes only, within this of the box's edge (cm; the
// line's width and a little), and leaves its digits legible. Another text (a weld's throat on
// its mark's reference line) keeps clear of every line of its figure: the line merges with
// the strokes it touches (the bar of a 7 with a reference line along its top).
inline constexpr double Struck_Edge = 0.03;

// The length of a vector on the page (cm). Its parts are never near overflow, so the plain
// root serves where hypot's care for extremes costs the placer and the reading a seventh of
// their time.
inline double Page_Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// A text of a drawing as laid out, on the page in cm.
struct Drawing_Label {
    const Graphic_Record *record = nullptr; // kind 3: a text turned by the block's angle
    double angle = 0;                       // degrees, clockwise on the page
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // its ink along its baseline, from its point
    double x = 0, y = 0;                    // its point
    std::string text;                       // UTF-8
    double character = 0;                   // one character's width at its size: the least gap
    std::vector<int> own;                   // its own lines (its dimension's, its leader)
    int kind = 0;                           // its record's: 3 a decimal raised by its number
    bool caption = false;                   // the drawing's scale line: below its other labels
};

// A line of the block on the page (a line, or an edge of a polygon or a rectangle), in cm.
struct Drawing_Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A filled shape of the block on the page (a polygon or a rectangle), in cm: its corners and
// the box around them. The layout draws the block's texts over it; where their colour does
// not read on it, on a rim of white.
struct Drawing_Fill {
    std::vector<double> corners; // x, y, x, y ...
    double box[4] = {0, 0, 0, 0};
    int colour = 0xFFFFFF; // 0xRRGGBB
};

// Whether the box (left, top, right, bottom) lies partly over the inside of the shape.
bool Box_Over_Fill(const Drawing_Fill &fill, const double box[4]);
// Whether the segment runs partly over the inside of the shape.
bool Segment_Over_Fill(const Drawing_Fill &fill, const Drawing_Segment &s);

// A record of a graphic block as its labels are read from it: its kind, its numbers and its
// text (code page 850, between the guillemets).
struct Drawing_Record {
    int kind = 0;
    std::span<const double> values;
    std::string_view text;
};

// A text's ink in the face it is set in, at size (its em, in cm): left, top, right and bottom
// from its pen on the baseline (top negative: above it; all 0 without ink); returns its
// advance. The layout measures with its fonts, a drawing with Label_Ink.
using Text_Ink = std::function<double(std::string_view cp850, double size, double ink[4])>;

// Where a text stands from its point (code 200 + horizontal: 1 left, 2 centre, 4 right, +
// vertical: 0 bottom, 8 middle, 24 top; plus 256 turned by 90 degrees): its pen's offset
// along its baseline (dx, dy) at size and advance, and its angle.
void Anchor_Text(int code, double size, double advance, double *dx, double *dy, double *angle);

// The labels and lines of a block, on the page in cm.
struct Drawing_Block_Labels {
    std::vector<Drawing_Label> labels;  // text: as the record gives it (code page 850)
    std::vector<size_t> records;        // each label's record, by its index
    std::vector<Drawing_Segment> lines; // lines, the edges of polygons and rectangles
    std::vector<size_t> line_records;   // each line's record, by its index
    std::vector<char> solid;            // each line's Line_Drawn (Solid_Drawing_Lines)
};

// The block's labels at factor times the size its records give them (the text height, 13,
// is the capitals'; the angle, 14, turns kinds 3 and 10), and its lines (1, 18, 24), with the
// window (x1 x2 y1 y2) placed at (x0, y0) on the page at scale. A text's own lines are those
// of the figure it belongs to: a dimension, a weld mark or a section mark is written as one
// bracket of saved state (records 30 to 31) holding its lines and its texts. A bracket that
// holds figures with texts (the whole view) is no figure: a text directly in it, or outside
// any, has no lines of its own. A record with a value beyond 100 m is damaged: left out.
// At another size than the drawing's, a raised decimal that stands close by its number at
// the drawing's size keeps its place beside it. The drawing's scale line ("Maßstab 1:20.0") is
// its caption, and comes after its other labels.
Drawing_Block_Labels Read_Drawing_Labels(std::span<const Drawing_Record> records,
                                         const double window[4], double x0, double y0,
                                         double scale, double factor, const Text_Ink &ink);

// Whether two labels at their points come so close that they read as one text (a number and
// its raised decimal).
bool Labels_Touch(const Drawing_Label &a, const Drawing_Label &b);

// The segment clipped to the box (left, top, right, bottom; Liang and Barsky): false where no
// part of it is left, else its part within from t0 to t1 of its length.
inline bool Clip_Parameters(const Drawing_Segment &s, double left, double top, double right,
                            double bottom, double *t0, double *t1) {
    *t0 = 0;
    *t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - left, right - s.x1, s.y1 - top, bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            *t0 = std::max(*t0, t);
        else
            *t1 = std::min(*t1, t);
        if (*t0 > *t1)
            return false;
    }
    return true;
}

// Whether the segment runs through the box (left, top, right, bottom) shrunk by margin. Asked
// of thousands of lines for each place a label tries: inline.
inline bool Segment_Crosses_Box(const Drawing_Segment &s, const double box[4], double margin) {
    const double left = box[0] + margin, top = box[1] + margin;
    const double right = box[2] - margin, bottom = box[3] - margin;
    if (left >= right || top >= bottom)
        return false;
    // It crosses where some part of it is left within.
    double t0, t1;
    return Clip_Parameters(s, left, top, right, bottom, &t0, &t1);
}

// The part of the segment within the box (left, top, right, bottom): false where none.
bool Clip_Segment_To_Box(const Drawing_Segment &s, const double box[4], Drawing_Segment *within);

// How far the segment comes to the box (left, top, right, bottom), in cm: 0 through it.
double Distance_To_Box(const Drawing_Segment &s, const double box[4]);

// Whether a label's own line runs along its baseline (a dimension's line, a weld mark's
// reference line), not across it (an extension line, an arrow).
bool Runs_Along_Label(const Drawing_Label &label, const Drawing_Segment &s);

// Whether one of its own lines (own, of lines) strikes through a label's characters (see
// Struck_Ink), its ink at box (left, top, right, bottom); extents: the lines' (a grid's), by
// which the lines far from the box are passed by unclipped (none where they are not the
// lines').
bool Label_Struck(const std::vector<int> &own, const std::vector<Drawing_Segment> &lines,
                  const std::vector<Line_Extent> &extents, const double box[4],
                  const Drawing_Label &label);

// How far the box (left, top, right, bottom) stands from the figure of the label whose own
// lines are own: a number's from those along its baseline near its point (its dimension's
// line), another text's (or a number's with none such) from all of them. A chain's extension
// lines are the next spans' too and reach out beside the chain: a number near their ends may
// stand by another span, or off the chain on the figure.
double Distance_To_Figure(const Drawing_Label &label, const std::vector<int> &own,
                          const std::vector<Drawing_Segment> &lines, const double box[4]);
// The same where the label's dimension lines among own are known (Dimension_Lines).
double Distance_To_Figure(const std::vector<int> &own, const std::vector<int> &dimension,
                          const std::vector<Drawing_Segment> &lines, const double box[4]);

// A number's dimension lines: those of its own lines along its baseline near its point (none
// for another text, or a number with none such).
std::vector<int> Dimension_Lines(const Drawing_Label &label, const std::vector<int> &own,
                                 const std::vector<Drawing_Segment> &lines);

// A dimension's number farther than this (cm) from its dimension's line, without a leader, is
// read as no dimension's (or the next one's): the placer leaves a number a few millimetres off
// a crowded chain, where it still reads as that chain's.
inline constexpr double Number_Off = 0.5;
// A weld's throat farther than this (cm) from its mark's lines, without a leader, is read as
// no mark's, or the next one's: a mark crowded by others is named by its throat at it, or led.
inline constexpr double Throat_Off = 0.3;

// Whether a text is a weld's throat as its mark writes it ("a5").
bool Is_Throat(const Drawing_Label &label);

// How the page draws a line of a block: dashed, or not at all (the edge of a shape filled
// white); drawn solid; or the edge of a shape filled in ink, not stroked itself but seen as the
// fill's edge, dashes set or not (a section mark's arrow head).
enum Line_Drawn : char { Not_Solid = 0, Drawn_Solid = 1, Fill_Edge = 2 };

// How each of a block's lines (each by its record, line_records as Read_Drawing_Labels gives
// them) is drawn (Line_Drawn), as the page draws it: a line (1) solid while no dashes are set
// (38), the edge of a polygon or rectangle (18, 24) too while no fill pattern is; after one
// (20) the shapes are filled, white with pattern 0, and their edges are not drawn as lines.
std::vector<char> Solid_Drawing_Lines(std::span<const Drawing_Record> records,
                                      const std::vector<size_t> &line_records);

// Whose a line of a block is, as a leader across it reads: no label's (a plate's, a flange's,
// a bolt's, an axis), a dimension's (its line, its extension lines, its end marks), or another
// figure's with a text (a weld mark, a section's mark).
enum Line_Owner : char { Of_No_Label = 0, Of_Dimension = 1, Of_Other_Figure = 2 };

// The lines of a block as a leader meets them, by line: whose each is (Line_Owner), whether it
// is a number's dimension line (a dimension's others are its extension lines and end marks),
// and how it is drawn (Line_Drawn).
struct Drawing_Line_Classes {
    std::vector<char> owner, dimension_line, solid;
};

// The classes of a block's line_count lines, given its labels, each one's dimension lines
// (Dimension_Lines) and how the lines are drawn (by line, Line_Drawn: a line beyond them, of a
// view beside, is drawn solid and no label's).
Drawing_Line_Classes Classify_Drawing_Lines(const std::vector<Drawing_Label> &labels,
                                            const std::vector<std::vector<int>> &dimension,
                                            size_t line_count, const std::vector<char> &solid);

// Where a label stands instead of its point, and the box of its ink there.
struct Label_Place {
    double dx = 0, dy = 0, squeeze = 1;
    double box[4] = {0, 0, 0, 0}; // left, top, right, bottom
    int group = 0; // the first label of the ones placed as one text (a number, its decimal)
    // The same text as the one before it at its place: drawn once, by that one.
    bool twice = false;
    // Moved away from its figure's line: a leader from its ink to its figure (page cm): to the
    // nearest point of its own lines that a perpendicular from its point reaches (a dimension's
    // number to its dimension line), or to its point where that stands on its figure.
    bool leader = false;
    // Led instead to the nearest point of its dimension line: where no leader to its figure
    // reads, a number beyond the span's end on the line drawn on to it.
    bool to_line = false;
    // Led instead to the nearest point of its own lines: where the leader to its figure's point
    // would cross another mark or a part, a throat set by its mark on the free side.
    bool to_own = false;
    double leader_from[2] = {0, 0}, leader_to[2] = {0, 0};
    // Told while placing: a dimension's number left by another dimension's line, which a
    // second placing, after the others, places again (this place is not its last).
    bool placed_again = false;
    bool moved() const { return dx != 0 || dy != 0 || squeeze != 1; }
};

// A box on the page (left, top, right, bottom), in cm.
struct Page_Box {
    double box[4] = {0, 0, 0, 0};
};

// The labels' places, one for each in their order, within clip (left, top, right, bottom)
// where one must move; lines are the block's lines, which a label's own indexes name; taken
// are the labels other drawings set there before (a drawing laid over another), which stay.
// A caption (the reading puts it last) is text about the drawing: the others are placed as
// they are without it, and it after them, at its point where none of them reaches below its
// top, else below them, free of them and of the lines, below the clip where it must.
// The lines are looked up in cells of the given side (cm): a cell wider than the drawing
// tests every place against every line, and finds the same places. solid: by line, how each
// is drawn (Solid_Drawing_Lines; a line beyond them, of another drawing, solid): a leader
// crosses a dashed one clear (see Read_Leader).
std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const std::vector<Drawing_Segment> &lines,
                                              const double clip[4],
                                              const std::vector<Page_Box> &taken = {},
                                              double cell = Segment_Cell,
                                              const std::vector<char> &solid = {});
// Told each time the labels of a group are placed, with every place so far (a label placed
// stays where it is: the labels after it do not move it, but for one placed_again); false
// stops the placing there.
using Labels_Placed = std::function<bool(const std::vector<Label_Place> &places)>;
// What a caller that reads the block itself read of it before the placing, over the same
// labels and lines: each label's dimension lines (Dimension_Lines) and the lines' classes
// (Classify_Drawing_Lines, with the same solid). The placing takes them as they are; one left
// out (or not one for each label and line) it reads itself.
struct Block_Read_Before {
    const std::vector<std::vector<int>> *dimension = nullptr;
    const Drawing_Line_Classes *classes = nullptr;
};
// The same, with the lines' grid built over the same lines by the caller (who reads them too);
// placed, where given, told of each group as it is placed. Stopped, the places of the labels
// placed so far, as the whole placing places them.
std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const std::vector<Drawing_Segment> &lines,
                                              const std::vector<char> &solid,
                                              Segment_Grid &grid, const double clip[4],
                                              const std::vector<Page_Box> &taken = {},
                                              const Labels_Placed &placed = nullptr,
                                              const Block_Read_Before &before = {});

// A drawing as laid out on its page: the space its labels may take (the block's window on the
// page with a margin around it, within the page's text; the block stands as high as its
// labels reach) and its labels' boxes, for the checks that no label lies outside its drawing
// or covers another.
struct Painted_Label {
    double box[4] = {0, 0, 0, 0}; // left, top, right, bottom of its ink, in cm on the page
    std::string text;             // UTF-8
    int group = -1;               // labels of one group read as one text; -1 alone
    bool caption = false;         // the drawing's scale line: may stand below its space
};

// Less than this between two texts' ink (cm) and a reader takes them for one: "24" and "45"
// read "2445".
inline constexpr double Reader_Gap = 0.05;
struct Painted_Drawing {
    int page = 0;
    double space[4] = {0, 0, 0, 0}; // left, top, right, bottom, in cm on the page
    double label_factor = 1;        // the labels' size over the size the list gives them
    std::vector<Painted_Label> labels;
};

// The labels of a painted drawing that lie (partly) outside its space (its caption below it
// or beyond its right is none of them), and the pairs of its
// labels whose ink overlaps or comes closer than Reader_Gap (a text drawn twice at one place
// is one, and so are the labels of one group).
int Labels_Outside(const Painted_Drawing &drawing);
int Labels_Covering(const Painted_Drawing &drawing);
// One label's box outside the space (left, top, right, bottom), beyond the boxes' rounding;
// two labels' boxes covering each other (same_words: their texts are the same words, and at
// one place they are one text drawn twice).
bool Box_Outside(const double box[4], const double space[4]);
bool Boxes_Cover(const double a[4], const double b[4], bool same_words);

// The drawings of a list as the layout paints them: 0, or -1 when the list is damaged.
int Painted_Drawings_Of_List(std::string_view list, std::vector<Painted_Drawing> *drawings);

} // namespace oli_layout
