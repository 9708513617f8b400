// The lines of a block filed by the cells of the page they pass through, and the lines near a
// box found by its cells.
#include "segment_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing_labels_internal.h"

namespace oli_layout {

namespace {

// At most this many cells: a block spread wider takes larger ones.
const double Most_Cells = double(1 << 20);

// The rows of cells a line passes within Hair of, and where it lies within one row or stands
// upright, the columns of the box around it (box()): the cells it passes are those of the box.
// The grid's measures are handed as values (left, top, cell, columns, rows).
struct Line_Cells {
    int row_a, row_b, col_a = 0, col_b = -1; // col_b -1: no box
    bool box() const { return col_b >= 0; }
};
inline Line_Cells _Line_Cells(const Drawing_Segment &s, double left, double top, double cell,
                              int columns, int rows) {
    Line_Cells c;
    c.row_a = _Cell_Of(std::min(s.y1, s.y2) - Hair, top, cell, rows);
    c.row_b = _Cell_Of(std::max(s.y1, s.y2) + Hair, top, cell, rows);
    if (c.row_a == c.row_b || s.x2 - s.x1 == 0) {
        c.col_a = _Cell_Of(std::min(s.x1, s.x2) - Hair, left, cell, columns);
        c.col_b = _Cell_Of(std::max(s.x1, s.x2) + Hair, left, cell, columns);
        return c;
    }
    // A slanted line within one column of cells, with room for the roundings of where it
    // crosses each row's band: in each row the walk finds that column alone, the box's.
    const int col = _Cell_Of(std::min(s.x1, s.x2) - 2 * Hair, left, cell, columns);
    if (col == _Cell_Of(std::max(s.x1, s.x2) + 2 * Hair, left, cell, columns))
        c.col_a = c.col_b = col;
    return c;
}

// Each cell the line passes within Hair of, row by row: in each row of cells, the cells
// between where the line enters the row's band and where it leaves it.
template <typename Visit>
void _Cells_Of_Line(const Segment_Grid &g, const Drawing_Segment &s, Visit visit) {
    const Line_Cells c = _Line_Cells(s, g.left, g.top, g.cell, g.columns, g.rows);
    const int row_a = c.row_a, row_b = c.row_b;
    if (c.box()) {
        for (int row = row_a; row <= row_b; ++row)
            for (int col = c.col_a; col <= c.col_b; ++col)
                visit(size_t(row) * size_t(g.columns) + size_t(col));
        return;
    }
    for (int row = row_a; row <= row_b; ++row) {
        const double ya = g.top + row * g.cell - Hair, yb = ya + g.cell + 2 * Hair;
        double xa, xb;
        _Across_Band(s, ya, yb, &xa, &xb);
        const int col_a = _Cell_Of(xa - Hair, g.left, g.cell, g.columns);
        const int col_b = _Cell_Of(xb + Hair, g.left, g.cell, g.columns);
        for (int col = col_a; col <= col_b; ++col)
            visit(size_t(row) * size_t(g.columns) + size_t(col));
    }
}

} // namespace

Segment_Grid Build_Segment_Grid(const std::vector<Drawing_Segment> &lines, double cell) {
    Segment_Grid g;
    g.seen.assign(lines.size(), 0);
    const double all = std::numeric_limits<double>::infinity();
    g.extents.resize(lines.size());
    Extent *const extents = g.extents.data();
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Drawing_Segment &s = lines[n];
        if (!_Reasonable(s)) {
            extents[n] = {-all, -all, all, all};
            g.everywhere.push_back(int(n));
            continue;
        }
        const Extent e{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                       std::max(s.y1, s.y2)};
        extents[n] = e;
        left = std::min(left, e.left);
        top = std::min(top, e.top);
        right = std::max(right, e.right);
        bottom = std::max(bottom, e.bottom);
    }
    g.first.assign(1, 0);
    if (left > right)
        return g;
    if (!(cell > 0 && cell <= Far_Line))
        cell = Segment_Cell;
    const double width = right - left + 2 * Hair, height = bottom - top + 2 * Hair;
    while ((std::floor(width / cell) + 1) * (std::floor(height / cell) + 1) > Most_Cells)
        cell *= 2;
    g.cell = cell;
    g.left = left - Hair;
    g.top = top - Hair;
    g.columns = int(width / cell) + 1;
    g.rows = int(height / cell) + 1;
    // Each cell's lines counted, then filed from the last line back, each cell's from its end:
    // each cell's lines so rise. A line within one row, or upright, takes the cells of the box
    // around it, kept from the count for the filing; a slanted one's cells are walked twice.
    // Kept from one grid to the next, each line's written before it is read: not cleared.
    thread_local std::vector<Line_Cells> kept_cells;
    if (kept_cells.size() < lines.size())
        kept_cells.resize(lines.size());
    Line_Cells *const cells = kept_cells.data(); // boxes kept for the filing
    g.first.assign(size_t(g.columns) * size_t(g.rows) + 1, 0);
    int *const first = g.first.data();
    const size_t columns = size_t(g.columns);
    // The grid's measures apart from it: the counts written through first may not be taken
    // to change them.
    const double grid_left = g.left, grid_top = g.top, grid_cell = g.cell;
    const int grid_columns = g.columns, grid_rows = g.rows;
    for (size_t n = 0, apart = 0; n < lines.size(); ++n) {
        if (apart < g.everywhere.size() && g.everywhere[apart] == int(n)) {
            ++apart;
            cells[n] = Line_Cells{-1, -1};
            continue;
        }
        const Drawing_Segment &s = lines[n];
        const Line_Cells k =
            _Line_Cells(s, grid_left, grid_top, grid_cell, grid_columns, grid_rows);
        cells[n] = k.box() ? k : Line_Cells{-1, -1};
        if (k.box()) {
            if (k.row_a == k.row_b && k.col_a == k.col_b) {
                ++first[size_t(k.row_a) * columns + size_t(k.col_a)];
                continue;
            }
            for (int row = k.row_a; row <= k.row_b; ++row)
                for (int col = k.col_a; col <= k.col_b; ++col)
                    ++first[size_t(row) * columns + size_t(col)];
        } else {
            _Cells_Of_Line(g, s, [first](size_t c) { ++first[c]; });
        }
    }
    const size_t count = size_t(g.columns) * size_t(g.rows);
    for (size_t c = 1; c <= count; ++c)
        first[c] += first[c - 1];
    g.lines.resize(size_t(first[count]));
    int *const filed = g.lines.data();
    for (size_t n = lines.size(); n-- > 0;) {
        const Line_Cells &k = cells[n];
        if (k.box()) {
            if (k.row_a == k.row_b && k.col_a == k.col_b) {
                filed[--first[size_t(k.row_a) * columns + size_t(k.col_a)]] = int(n);
                continue;
            }
            for (int row = k.row_a; row <= k.row_b; ++row)
                for (int col = k.col_a; col <= k.col_b; ++col)
                    filed[--first[size_t(row) * columns + size_t(col)]] = int(n);
        } else if (_Reasonable(lines[n])) {
            _Cells_Of_Line(g, lines[n], [first, filed, n](size_t c) { filed[--first[c]] = int(n); });
        }
    }
    return g;
}

void Segments_Near(Segment_Grid &g, const double box[4], double reach,
                   std::vector<int> *near) {
    reach = std::fabs(reach) + Hair;
    const double left = box[0] - reach, top = box[1] - reach, right = box[2] + reach,
                 bottom = box[3] + reach;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        near->clear();
        for (size_t n = 0; n < g.seen.size(); ++n)
            near->push_back(int(n));
        return;
    }
    Cell_Range r;
    if (!_Cells_Of_Box(g, left, top, right, bottom, &r)) {
        near->clear();
    } else {
        if (r.col_a == r.col_b && r.row_a == r.row_b) {
            // One cell: its lines are each there once.
            const size_t c = size_t(r.row_a) * size_t(g.columns) + size_t(r.col_a);
            near->assign(g.lines.begin() + g.first[c], g.lines.begin() + g.first[c + 1]);
        } else {
            const unsigned query = _New_Query(g);
            // Room for every entry of the cells, then each line taken the first time it comes.
            // The room of the query before is written over, not cleared first.
            size_t entries = 0;
            for (int row = r.row_a; row <= r.row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                entries +=
                    size_t(g.first[c + size_t(r.col_b) + 1] - g.first[c + size_t(r.col_a)]);
            }
            if (near->size() < entries)
                near->resize(entries);
            int *out = near->data();
            unsigned *seen = g.seen.data();
            for (int row = r.row_a; row <= r.row_b; ++row) {
                const size_t c = size_t(row) * size_t(g.columns);
                const int *k = g.lines.data() + g.first[c + size_t(r.col_a)];
                const int *const last = g.lines.data() + g.first[c + size_t(r.col_b) + 1];
                for (; k < last; ++k)
                    if (seen[size_t(*k)] != query) {
                        seen[size_t(*k)] = query;
                        *out++ = *k;
                    }
            }
            near->resize(size_t(out - near->data()));
        }
    }
    near->insert(near->end(), g.everywhere.begin(), g.everywhere.end());
}

} // namespace oli_layout
