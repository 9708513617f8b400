// How a leader and a dimension's number read among a block's lines (the records are those of
// drawing_labels.h, which includes this): what a leader crosses, and whether a number stands
// over another span or a text among another dimension's lines.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "segment_grid.h"

namespace oli_layout {

struct Drawing_Label;
struct Drawing_Segment;
struct Drawing_Line_Classes;
struct Label_Place;

// Whether two segments cross each other, not merely meet at an end.
bool Segments_Cross(const Drawing_Segment &a, const Drawing_Segment &b);

// Where the line crosses the leader, farther than 0.3 mm from the leader's ends (there it
// meets it: the leader ends on its figure, which other lines may reach, and begins at its
// text's ink): how far along the leader (cm); -1 where it does not cross it so.
double Leader_Crossed_At(const Drawing_Segment &leader, const Drawing_Segment &s);

// Whether the point lies on one of the lines (within 0.05 mm).
bool Point_On_Lines(double x, double y, std::span<const int> lines_of,
                    const std::vector<Drawing_Segment> &lines);

// What keeps a label's leader (its own lines own; a dimension's number where number) from reading,
// of the block's lines it crosses (grid: over lines; near: room for the lines it asks for).
// Crossing: a line of another figure with a text drawn solid or the edge of its shape filled in ink
// (a weld mark's strokes, a section mark's filled arrow head: it reads as that one's), or a part,
// drawn solid lines of no label at two places more than a millimetre apart (over a plate or a
// flange, where the eye loses it; led into a member across its outline to a weld inside, it reads).
// An axis, dashed, or a part's fill's edge it crosses clear (a filled part is outlined by lines of
// its own, or hatched), and so the edge of a white fill. Far: a dimension's number led across other
// spans' extension lines at two places, or at one on a leader longer than Number_Off (it reads as
// another span's; a short leader takes the eye over one line to its own), or on a leader longer
// than a centimetre. Where it crosses a line on one of its own lines (the next span's extension
// line at its own), it crosses its own. A number's dimension lines, where given: of its own lines,
// the extension lines of a dimension that meet none of them bound other spans of its chain, and
// count as other spans' where crossed off its dimension lines. crossing_ends: the reading ends at
// the first crossing found (far then as read so far).
struct Leader_Reading {
    bool crossing = false, far = false;
};
Leader_Reading Read_Leader(const Drawing_Segment &leader, const std::vector<int> &own, bool number,
                           const std::vector<Drawing_Segment> &lines,
                           const Drawing_Line_Classes &classes, Segment_Grid &grid,
                           std::vector<int> *near, bool crossing_ends = false,
                           std::span<const int> dimension = {});

// Whether the leader crosses the leader of one of the places (a text drawn twice at one place
// has none of its own): a reader cannot tell which goes where.
bool Leader_Crosses_Leaders(const Drawing_Segment &leader, std::span<const Label_Place> places);

// Whether the leader of a label (its own lines own, sorted; group: the lines of its group's
// texts, sorted, which it may cross) crosses another dimension's line (classes.dimension_line)
// other than on one of its own lines: its number reads as that dimension's.
bool Leader_Across_Dimensions(const Drawing_Segment &leader, std::span<const int> group,
                              const std::vector<int> &own,
                              const std::vector<Drawing_Segment> &lines,
                              const Drawing_Line_Classes &classes, Segment_Grid &grid,
                              std::vector<int> *near);

// Whether a dimension's number (dimension: its dimension lines, own: all its own lines, sorted)
// set unled at box stands over another span: the middle of its ink across from another
// dimension's line along its baseline (its foot a character or more inside that line's ends),
// within Number_Off of it, and not across from its own (between its ends, which reach a little
// beyond its extension lines). A reader takes it for that span's number (a short span's "12"
// set beside the long span next to it). It walks the grid's cells itself: near, room the
// other readings list lines in, it leaves as it is.
bool Over_Other_Span(const Drawing_Label &label, const std::vector<int> &dimension,
                     const std::vector<int> &own, const std::vector<Drawing_Segment> &lines,
                     const Drawing_Line_Classes &classes, Segment_Grid &grid,
                     std::vector<int> *near, const double box[4]);

// Whether the number of label k (dimension: each label's dimension lines) at box, and one of
// the numbers placed before it (placed: by label) within a character of it stand as one
// span's numbers: the one led over the other's span (as Over_Other_Span, led: whether k's
// place is). Led off a short span, a number set beside another span's own number reads as a
// second number of that span ("12 303 35" along one span), its leader notwithstanding.
bool Led_Among_Numbers(const std::vector<Drawing_Label> &labels,
                       const std::vector<std::vector<int>> &dimension,
                       std::span<const Label_Place> placed, size_t k, const double box[4],
                       bool led, const std::vector<Drawing_Segment> &lines);

// Whether a text of a figure that is no dimension's number (a weld's throat, a section's
// letter; own: its own lines, sorted) set unled at box stands nearer a line of a dimension
// not its own than its own figure's lines, within a character of its ink: a reader takes it
// among that dimension's texts and cannot tell whose it is (a throat set inside a chain's
// extension lines). As Over_Other_Span, it leaves near as it is.
bool Among_Dimension_Lines(const Drawing_Label &label, const std::vector<int> &own,
                           const std::vector<Drawing_Segment> &lines,
                           const Drawing_Line_Classes &classes, Segment_Grid &grid,
                           std::vector<int> *near, const double box[4]);

} // namespace oli_layout
