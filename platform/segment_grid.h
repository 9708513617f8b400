// The lines of a block by where they run on the page, for the labels' placer and a drawing's
// reading of its labels: a box or a leader is tested only against the lines near it.
#pragma once

#include <vector>

namespace oli_layout {

struct Drawing_Segment;

// The lines of a block by where they run on the page: square cells of the given side (cm),
// each holding the lines that pass through it, so that a box is tested only against the lines
// near it and not against all of a drawing's thousands. A line with a coordinate beyond
// reason (not finite, or farther than 10 km) is held apart and near every box. Cells of
// 1.2 mm: a text's box meets a dozen or so, each with a few of the lines of a crowded detail
// (a bolt's circle is drawn of short lines; cells of 2 mm hand a text some seventy lines).
inline constexpr double Segment_Cell = 0.12;
// A line's extent on the page: its least and most x and y.
struct Line_Extent {
    double left, top, right, bottom;
};
struct Segment_Grid {
    double left = 0, top = 0, cell = Segment_Cell;
    int columns = 0, rows = 0;
    std::vector<int> first;      // each cell's first entry in lines, row by row, and the end
    std::vector<int> lines;      // the lines' indexes, cell by cell, rising in each
    std::vector<int> everywhere; // the lines held apart, rising
    std::vector<unsigned> seen;  // by line: the query that last took it
    unsigned query = 0;
    // By line: its extent, all of the plane for one held apart (it misses no box so).
    std::vector<Line_Extent> extents;
};

Segment_Grid Build_Segment_Grid(const std::vector<Drawing_Segment> &lines,
                                double cell = Segment_Cell);

// The indexes of the lines that may come within reach (cm) of the box (left, top, right,
// bottom), each once, in no order: every line that does is among them.
void Segments_Near(Segment_Grid &grid, const double box[4], double reach, std::vector<int> *near);

} // namespace oli_layout
