#include "base/sorting.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "base/memory.h"

namespace {

TEST(IndexSort, ByValuesBothDirections) {
    const double v[] = {3.0, 1.0, 2.0};
    int index[3] = {-1, -1, -1};
    Sort_Index_By_Values(3, v, index, 1);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), std::vector<int>(index, index + 3));
    Sort_Index_By_Values(3, v, index, 0);
    EXPECT_EQ((std::vector<int>{0, 2, 1}), std::vector<int>(index, index + 3));
    Sort_Index_Ascending(v, index, 3);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), std::vector<int>(index, index + 3));
}

TEST(IndexSort, ValuesWithinToleranceCompareEqual) {
    // 1.000004 and 1.0 are equal for the sort: either may come first, but
    // both follow 0.5 and precede 2.
    const double v[] = {1.000004, 2.0, 1.0, 0.5};
    int index[4];
    Sort_Index_By_Values(4, v, index, 1);
    EXPECT_EQ(3, index[0]);
    EXPECT_EQ(1, index[3]);
    EXPECT_TRUE((index[1] == 0 && index[2] == 2) || (index[1] == 2 && index[2] == 0));
}

TEST(IndexSort, IntsWithExtremeValues) {
    const int v[] = {5, INT_MIN, INT_MAX, 0, -7};
    int index[5];
    Sort_Index_By_Ints(5, v, index, 1);
    EXPECT_EQ((std::vector<int>{1, 4, 3, 0, 2}), std::vector<int>(index, index + 5));
    Sort_Index_By_Ints(5, v, index, 0);
    EXPECT_EQ((std::vector<int>{2, 0, 3, 4, 1}), std::vector<int>(index, index + 5));
}

TEST(SortDoubles, MatchesStandardSortOnManyValues) {
    std::vector<double> values;
    unsigned seed = 12345;
    for (int i = 0; i < 2000; i++) {
        seed = seed * 1103515245u + 12345u;
        values.push_back(static_cast<double>((seed >> 8) % 500) * 0.25); // many duplicates
    }
    std::vector<double> expected = values;
    std::sort(expected.begin(), expected.end());
    std::vector<double> up = values;
    Sort_Doubles(static_cast<int>(up.size()), up.data(), 1);
    EXPECT_EQ(expected, up);
    std::vector<double> down = values;
    Sort_Doubles(static_cast<int>(down.size()), down.data(), 0);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(expected, down);
}

TEST(SortDoubles, ChainOfNearValuesStaysInBounds) {
    // Neighbours 0.6e-5 apart are equal to the comparator, values further
    // apart are not: an intransitive order. The sort must still only permute.
    std::vector<double> values;
    for (int i = 0; i < 500; i++)
        values.push_back(((i * 37) % 500) * 0.6e-5);
    std::vector<double> sorted = values;
    Sort_Doubles(static_cast<int>(sorted.size()), sorted.data(), 1);
    std::vector<double> a = values, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST(SortUnique, KeepsValuesThatDifferToTheDecimals) {
    struct {
        std::vector<double> in;
        int ascending;
        int decimals;
        std::vector<double> kept;
    } cases[] = {
        {{1.0, 1.004, 2.0}, 1, 2, {1.0, 2.0}},
        {{2.0, 1.0, 1.004}, 0, 2, {2.0, 1.004}}, // descending: the larger of the pair is met first
        {{1.0, 1.004, 2.0}, 1, 3, {1.0, 1.004, 2.0}},
        // Each value is compared with its sorted neighbour, not with the last
        // kept one: a run of small steps keeps only its first value.
        {{1.009, 1.0, 1.006, 1.003}, 1, 2, {1.0}},
        {{4.0}, 1, 0, {4.0}},
    };
    for (auto &c : cases) {
        std::vector<double> v = c.in;
        int n = Sort_Unique_Doubles(static_cast<int>(v.size()), v.data(), c.ascending, c.decimals);
        ASSERT_EQ(static_cast<int>(c.kept.size()), n);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(c.kept[i], v[i]) << i;
    }
    EXPECT_EQ(0, Sort_Unique_Doubles(0, nullptr, 1, 2));
}

TEST(SortUnique, SlotsBehindKeepSortedValues) {
    double v[] = {3.0, 1.0, 3.0, 2.0};
    ASSERT_EQ(3, Sort_Unique_Doubles(4, v, 1, 2));
    EXPECT_EQ(1.0, v[0]);
    EXPECT_EQ(2.0, v[1]);
    EXPECT_EQ(3.0, v[2]);
    EXPECT_EQ(3.0, v[3]);
}

TEST(SortPairs, TiesOrderedByY) {
    int before = Get_Allocation_Count();
    double x[] = {2, 1, 2.000004};
    double y[] = {5, 9, 1};
    EXPECT_EQ(0, Sort_Pairs(3, x, 1, y, 1, 4));
    EXPECT_EQ(1, x[0]);
    EXPECT_EQ(9, y[0]);
    EXPECT_EQ(2.000004, x[1]);
    EXPECT_EQ(1, y[1]);
    EXPECT_EQ(2, x[2]);
    EXPECT_EQ(5, y[2]);
    EXPECT_EQ(before, Get_Allocation_Count()); // working copies given back
}

TEST(SortPairs, DescendingAndTieRunsAcrossDecimals) {
    // x 3.001 and 3.0 agree to 2 decimals: with the tie flag that run is
    // ordered by ascending y although x is sorted descending.
    double x[] = {1, 3.0, 5, 3.001};
    double y[] = {10, 8, 50, 2};
    Sort_Pairs(4, x, 0, y, 1, 2);
    EXPECT_EQ(5, x[0]);
    EXPECT_EQ(3.001, x[1]);
    EXPECT_EQ(2, y[1]);
    EXPECT_EQ(3.0, x[2]);
    EXPECT_EQ(8, y[2]);
    EXPECT_EQ(1, x[3]);
    EXPECT_EQ(10, y[3]);

    // Without the tie flag pairs stay together, ordered by x alone.
    double x2[] = {2, 1, 3};
    double y2[] = {20, 10, 30};
    Sort_Pairs(3, x2, 1, y2, 0, 2);
    EXPECT_EQ((std::vector<double>{1, 2, 3}), std::vector<double>(x2, x2 + 3));
    EXPECT_EQ((std::vector<double>{10, 20, 30}), std::vector<double>(y2, y2 + 3));
    EXPECT_EQ(0, Sort_Pairs(0, nullptr, 1, nullptr, 1, 2));
}

// Rows of (x, unused, y): x in column 0, y in column 2, stride 3.
const double kAscending[] = {0, -1, 0, 10, -1, 100, 20, -1, 300};
const double kDescending[] = {20, -1, 300, 10, -1, 100, 0, -1, 0};

TEST(TableColumn, InterpolatesClampsAndExtrapolates) {
    struct {
        const double *table;
        double x;
        int extrapolate;
        double expected;
    } cases[] = {
        {kAscending, 12, 0, 140},  {kAscending, 25, 0, 300},
        {kAscending, 25, 1, 400},  {kAscending, -5, 0, 0},
        {kAscending, -5, 1, -50},  {kAscending, 20.000005, 0, 300.0001}, // within 1e-5
        {kAscending, 0, 0, 0},     {kAscending, 10, 0, 100},
        {kDescending, 12, 0, 140}, {kDescending, 25, 0, 300},
        {kDescending, 25, 1, 400}, {kDescending, -5, 0, 0},
        {kDescending, -5, 1, -50},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(c.expected, Interpolate_Table_Column(c.table, 3, 3, c.x, 0, 2, c.extrapolate),
                    1e-9)
            << (c.table == kAscending ? "ascending" : "descending") << " x " << c.x
            << " extrapolate " << c.extrapolate;
    }
}

TEST(TableColumn, DegenerateTables) {
    // Two rows with the same x and different y: a vertical step.
    const double step[] = {5, 1, 5, 2};
    EXPECT_EQ(1e100, Interpolate_Table_Column(step, 2, 2, 5, 0, 1, 0));
    EXPECT_EQ(-1e100, Interpolate_Table_Column(step, 2, 2, -1, 0, 1, 1));
    // Same x, y equal within 1e-5: that y.
    const double flat[] = {5, 7, 5, 7.000001};
    EXPECT_EQ(7, Interpolate_Table_Column(flat, 2, 2, 5, 0, 1, 0));
    // One row has no interval: its y. No rows: 0.
    const double one[] = {3, 42};
    EXPECT_EQ(42, Interpolate_Table_Column(one, 1, 2, 100, 0, 1, 1));
    EXPECT_EQ(0, Interpolate_Table_Column(one, 0, 2, 3, 0, 1, 0));
}

// Header row with the column parameters 10, 20, 30; two data rows with the
// row parameters 1 and 2.
const double kTable2D[] = {0, 10, 20, 30, 1, 100, 200, 300, 2, 110, 220, 330};
const double kTable2DDescending[] = {0, 30, 20, 10, 1, 300, 200, 100, 2, 330, 220, 110};

TEST(Table2D, InterpolatesInBothParameters) {
    struct {
        const double *table;
        double r, c;
        int extrapolate;
        double expected;
    } cases[] = {
        {kTable2D, 1.5, 15, 0, 157.5},
        {kTable2D, 1, 10, 0, 100},
        {kTable2D, 2, 30, 0, 330},
        {kTable2D, 1.5, 35, 0, 315},   // column clamped to the last
        {kTable2D, 1.5, 35, 1, 367.5}, // extrapolated from columns 20 and 30
        {kTable2D, 3, 15, 0, 165},     // row clamped to the last
        {kTable2D, 3, 15, 1, 180},     // extrapolated rows
        {kTable2D, 1.5, 5, 0, 105},    // column clamped to the first
        {kTable2DDescending, 1.5, 15, 0, 157.5},
        {kTable2DDescending, 1.5, 35, 0, 315},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(c.expected, Interpolate_Table_2D(c.table, 2, 3, c.r, c.c, c.extrapolate), 1e-9)
            << "r " << c.r << " c " << c.c << " extrapolate " << c.extrapolate;
    }
    // A single column is interpolated by the rows alone.
    const double single[] = {0, 10, 1, 100, 2, 200};
    EXPECT_DOUBLE_EQ(150, Interpolate_Table_2D(single, 2, 1, 1.5, 99, 0));
    EXPECT_EQ(0, Interpolate_Table_2D(single, 0, 1, 1.5, 10, 0));
}

TEST(UnsortedTable, SortsThenInterpolates) {
    int before = Get_Allocation_Count();
    const double x[] = {3, 1, 2};
    const double y[] = {30, 10, 20};
    struct {
        double xq, expected;
    } cases[] = {{2.5, 25}, {0, 0}, {1, 10}, {4, 40}, {3, 30}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.expected, Interpolate_Unsorted_Table(3, x, y, c.xq)) << c.xq;
    EXPECT_EQ(before, Get_Allocation_Count());

    EXPECT_EQ(0, Interpolate_Unsorted_Table(0, x, y, 1));
    EXPECT_EQ(30, Interpolate_Unsorted_Table(1, x, y, 100));
}

TEST(UnsortedTable, EqualXKeepInputOrder) {
    // 2.00001 sorts after 2, but the two agree to 4 decimals and so go back
    // into input order (y 50 before y 20): the interval from x = 1 ends at y 50.
    const double x[] = {2.00001, 1, 2};
    const double y[] = {50, 10, 20};
    EXPECT_NEAR(30, Interpolate_Unsorted_Table(3, x, y, 1.5), 1e-3);
    // Two points only, same x, different y: a vertical step.
    const double xs[] = {1, 1};
    const double ys[] = {1, 2};
    EXPECT_EQ(1e100, Interpolate_Unsorted_Table(2, xs, ys, 1));
    EXPECT_EQ(-1e100, Interpolate_Unsorted_Table(2, xs, ys, -1));
    const double yf[] = {4, 4};
    EXPECT_EQ(4, Interpolate_Unsorted_Table(2, xs, yf, 1));
}

} // namespace
