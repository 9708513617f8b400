#include "material/alu_grades.h"

#include <array>
#include <cctype>
#include <cstring>

#include "base/memory.h"

// One built-in row without the constants shared by every row (E, G, nu, alpha_T).
struct _Source_Row {
    // Name, alloy and temper are string literals here, so the built-in rows own no heap text and
    // are never passed to the freeing helpers.
    const char *name, *alloy, *temper;
    // Thickness limits are in mm, strengths in N/mm². The two rho values are the HAZ strengths
    // relative to the base strengths: in row 0, 75 / 180 gives 0.42 and 155 / 220 gives 0.7. In
    // the forging rows a rho of 0 means that no factor is given, although HAZ strengths are
    // listed, so it must not be used as a reduction.
    double t_min, t_max, f_o, f_u, A50, f_o_haz, f_u_haz, rho_o_haz, rho_u_haz;
    const char *buckling_class;
    // The forging rows hold 0 here because they have no exponent; a caller that divides by it has
    // to test for that first.
    double n_p;
};

// Rows 0..50 sheet, strip and plate; 51..91 extrusions; 92..96 forgings (direction
// L or T; no exponent and no HAZ factors).
// clang-format off
static constexpr _Source_Row kSourceRows[ALU_GRADE_ROWS] = {
    // name, alloy, temper, t_min, t_max, f_o, f_u, A50, HAZ f_o, f_u, rho_o, rho_u, class, n_p
    {"3004 H14",             "3004",        "H14",                   0,       6,     180,  220,  1,   75,   155,  0.42,  0.7,   "B",  23}, // 0
    {"3004 H24/H34",         "3004",        "H24/H34",               0,       3,     170,  220,  3,   75,   155,  0.44,  0.7,   "B",  18}, // 1
    {"3004 H16",             "3004",        "H16",                   0,       4,     200,  240,  1,   75,   155,  0.38,  0.65,  "B",  25}, // 2
    {"3004 H26/H36",         "3004",        "H26/H36",               0,       3,     190,  240,  3,   75,   155,  0.39,  0.65,  "B",  20}, // 3
    {"3005 H14",             "3005",        "H14",                   0,       6,     150,  170,  1,   56,   115,  0.37,  0.68,  "B",  38}, // 4
    {"3005 H24",             "3005",        "H24",                   0,       3,     130,  170,  4,   56,   115,  0.43,  0.68,  "B",  18}, // 5
    {"3005 H16",             "3005",        "H16",                   0,       4,     175,  195,  1,   56,   115,  0.32,  0.59,  "B",  43}, // 6
    {"3005 H26",             "3005",        "H26",                   0,       3,     160,  195,  3,   56,   115,  0.35,  0.59,  "B",  24}, // 7
    {"3103 H14",             "3103",        "H14",                   0,       25,    120,  140,  2,   44,   90,   0.37,  0.64,  "B",  31}, // 8
    {"3103 H24",             "3103",        "H24",                   0,       12.5,  110,  140,  4,   44,   90,   0.4,   0.64,  "B",  20}, // 9
    {"3103 H16",             "3103",        "H16",                   0,       4,     145,  160,  1,   44,   90,   0.3,   0.56,  "B",  48}, // 10
    {"3103 H26",             "3103",        "H26",                   0,       4,     135,  160,  2,   44,   90,   0.33,  0.56,  "B",  28}, // 11
    {"5005 O/H111",          "5005",        "O/H111",                0,       50,    35,   100,  15,  35,   100,  1,     1,     "B",  5}, // 12
    {"5005 H12",             "5005/5005A",  "H12",                   0,       12.5,  95,   125,  2,   44,   100,  0.46,  0.8,   "B",  18}, // 13
    {"5005 H22/H32",         "5005/5005A",  "H22/H32",               0,       12.5,  80,   125,  4,   44,   100,  0.55,  0.8,   "B",  11}, // 14
    {"5005 H14",             "5005/5005A",  "H14",                   0,       12.5,  120,  145,  2,   44,   100,  0.37,  0.69,  "B",  25}, // 15
    {"5005 H24/H34",         "5005/5005A",  "H24/H34",               0,       12.5,  110,  145,  3,   44,   100,  0.4,   0.69,  "B",  17}, // 16
    {"5052 H12",             "5052",        "H12",                   0,       40,    160,  210,  4,   80,   170,  0.5,   0.81,  "B",  17}, // 17
    {"5052 H22/H32",         "5052",        "H22/H32",               0,       40,    130,  210,  5,   80,   170,  0.62,  0.81,  "B",  10}, // 18
    {"5052 H14",             "5052",        "H14",                   0,       25,    180,  230,  3,   80,   170,  0.44,  0.74,  "B",  19}, // 19
    {"5052 H24/H34",         "5052",        "H24/H34",               0,       25,    150,  230,  4,   80,   170,  0.53,  0.74,  "B",  11}, // 20
    {"5049 O/H111",          "5049",        "O/H111",                0,       100,   80,   190,  12,  80,   190,  1,     1,     "B",  6}, // 21
    {"5049 H14",             "5049",        "H14",                   0,       25,    190,  240,  3,   100,  190,  0.53,  0.79,  "B",  20}, // 22
    {"5049 H24/H34",         "5049",        "H24/H34",               0,       25,    160,  240,  6,   100,  190,  0.63,  0.79,  "B",  12}, // 23
    {"5454 O/H111",          "5454",        "O/H111",                0,       80,    85,   215,  12,  85,   215,  1,     1,     "B",  5}, // 24
    {"5454 H14",             "5454",        "H14",                   0,       25,    220,  270,  2,   105,  215,  0.48,  0.8,   "B",  22}, // 25
    {"5454 H24/H34",         "5454",        "H24/H34",               0,       25,    200,  270,  4,   105,  215,  0.53,  0.8,   "B",  15}, // 26
    {"5754 O/H111",          "5754",        "O/H111",                0,       100,   80,   190,  12,  80,   190,  1,     1,     "B",  6}, // 27
    {"5754 H14",             "5754",        "H14",                   0,       25,    190,  240,  3,   100,  190,  0.53,  0.79,  "B",  20}, // 28
    {"5754 H24/H34",         "5754",        "H24/H34",               0,       25,    160,  240,  6,   100,  190,  0.63,  0.79,  "B",  12}, // 29
    {"5083 O/H111 ¾ 50",     "5083",        "O/H111, t ¾ 50 mm",     0,       50,    125,  275,  11,  125,  275,  1,     1,     "B",  6}, // 30
    {"5083 O/H111 > 50",     "5083",        "O/H111, t > 50 mm",     50.001,  80,    115,  270,  14,  115,  270,  1,     1,     "B",  6}, // 31
    {"5083 H12",             "5083",        "H12",                   0,       40,    250,  305,  3,   155,  275,  0.62,  0.9,   "B",  22}, // 32
    {"5083 H22/H32",         "5083",        "H22/H32",               0,       40,    215,  305,  5,   155,  275,  0.72,  0.9,   "B",  14}, // 33
    {"5083 H14",             "5083",        "H14",                   0,       25,    280,  340,  2,   155,  275,  0.55,  0.81,  "A",  22}, // 34
    {"5083 H24/H34",         "5083",        "H24/H34",               0,       25,    250,  340,  4,   155,  275,  0.62,  0.81,  "A",  14}, // 35
    {"6061 T4/T451",         "6061",        "T4/T451",               0,       12.5,  110,  205,  12,  95,   150,  0.86,  0.73,  "B",  23}, // 36
    {"6061 T6/T651",         "6061",        "T6/T651",               0,       12.5,  240,  290,  6,   115,  175,  0.48,  0.6,   "A",  23}, // 37
    {"6061 T651",            "6061",        "T651",                  12.501,  80,    240,  290,  6,   115,  175,  0.48,  0.6,   "A",  23}, // 38
    {"6082 T4/T451",         "6082",        "T4/T451",               0,       12.5,  110,  205,  12,  100,  160,  0.91,  0.78,  "B",  8}, // 39
    {"6082 T61/T6151",       "6082",        "T61/T6151",             0,       12.5,  205,  280,  10,  125,  185,  0.61,  0.66,  "A",  15}, // 40
    {"6082 T6151",           "6082",        "T6151",                 12.501,  100,   200,  275,  12,  125,  185,  0.63,  0.67,  "A",  14}, // 41
    {"6082 T6/T651 ¾ 6",     "6082",        "T6/T651, t ¾ 6 mm",     0,       6,     260,  310,  6,   125,  185,  0.48,  0.6,   "A",  25}, // 42
    {"6082 T6/T651 > 6",     "6082",        "T6/T651, t > 6 mm",     6.001,   12.5,  255,  300,  9,   125,  185,  0.49,  0.62,  "A",  27}, // 43
    {"6082 T651",            "6082",        "T651",                  12.501,  100,   240,  295,  7,   125,  185,  0.52,  0.63,  "A",  21}, // 44
    {"7020 T6",              "7020",        "T6",                    0,       12.5,  280,  350,  7,   205,  280,  0.73,  0.8,   "A",  19}, // 45
    {"7020 T651",            "7020",        "T651",                  0,       40,    280,  350,  9,   205,  280,  0.73,  0.8,   "A",  19}, // 46
    {"8011A H14",            "8011A",       "H14",                   0,       12.5,  110,  125,  2,   37,   85,   0.34,  0.68,  "B",  37}, // 47
    {"8011A H24",            "8011A",       "H24",                   0,       12.5,  100,  125,  3,   37,   85,   0.37,  0.68,  "B",  22}, // 48
    {"8011A H16",            "8011A",       "H16",                   0,       4,     130,  145,  1,   37,   85,   0.28,  0.59,  "B",  33}, // 49
    {"8011A H26",            "8011A",       "H26",                   0,       4,     120,  145,  2,   37,   85,   0.31,  0.59,  "B",  33}, // 50
    {"5083 O/H111/F/H112",   "5083",        "O/H111/F/H112",         0,       200,   110,  270,  12,  110,  270,  1,     1,     "B",  5}, // 51
    {"5083 H12/22/32",       "5083",        "H12/22/32",             0,       10,    200,  280,  6,   135,  270,  0.68,  0.96,  "B",  14}, // 52
    {"5083 H14/24/34",       "5083",        "H14/24/34",             0,       5,     235,  300,  4,   135,  270,  0.57,  0.9,   "A",  18}, // 53
    {"5454 O/H111/F/H112",   "5454",        "O/H111/F/H112",         0,       25,    85,   200,  16,  85,   200,  1,     1,     "B",  5}, // 54
    {"5754 O/H111/F/H112",   "5754",        "O/H111/F/H112",         0,       25,    80,   180,  14,  80,   180,  1,     1,     "B",  6}, // 55
    {"5754 H14/24/H34",      "5754",        "H14/24/H34",            0,       10,    180,  240,  4,   100,  180,  0.56,  0.75,  "B",  16}, // 56
    {"6060 T5 ¾ 5",          "6060",        "T5, t ¾ 5 mm",          0,       5,     120,  160,  8,   50,   80,   0.42,  0.5,   "B",  17}, // 57
    {"6060 T5 > 5",          "6060",        "T5, t > 5 mm",          5.001,   25,    100,  140,  8,   50,   80,   0.5,   0.57,  "B",  14}, // 58
    {"6060 T6 ¾ 15",         "6060",        "T6, t ¾ 15 mm",         0,       15,    140,  170,  8,   60,   100,  0.43,  0.59,  "A",  24}, // 59
    {"6060 T6 ¾ 20",         "6060",        "T6, t ¾ 20 mm",         0,       20,    160,  215,  12,  60,   100,  0.38,  0.47,  "A",  16}, // 60
    {"6060 T64",             "6060",        "T64",                   0,       15,    120,  180,  12,  60,   100,  0.5,   0.56,  "A",  12}, // 61
    {"6060 T66 ¾ 3",         "6060",        "T66, t ¾ 3 mm",         0,       3,     160,  215,  8,   65,   110,  0.41,  0.51,  "A",  16}, // 62
    {"6060 T66 > 3",         "6060",        "T66, t > 3 mm",         3.001,   25,    150,  195,  8,   65,   110,  0.43,  0.56,  "A",  18}, // 63
    {"6061 T4 < 25",         "6061",        "T4, t < 25 mm",         0,       25,    110,  180,  15,  95,   150,  0.86,  0.83,  "B",  8}, // 64
    {"6061 T4 ¾ 20",         "6061",        "T4, t ¾ 20 mm",         0,       20,    110,  205,  16,  95,   150,  0.86,  0.73,  "B",  8}, // 65
    {"6061 T6 < 25",         "6061",        "T6, t < 25 mm",         0,       25,    240,  260,  8,   115,  175,  0.48,  0.67,  "A",  55}, // 66
    {"6061 T6 ¾ 20",         "6061",        "T6, t ¾ 20 mm",         0,       20,    240,  290,  10,  115,  175,  0.48,  0.6,   "A",  23}, // 67
    {"6063 T5 ¾ 3",          "6063",        "T5, t ¾ 3 mm",          0,       3,     130,  175,  8,   60,   100,  0.46,  0.57,  "B",  16}, // 68
    {"6063 T5 > 3",          "6063",        "T5, t > 3 mm",          3.001,   25,    110,  160,  7,   60,   100,  0.55,  0.63,  "B",  13}, // 69
    {"6063 T6 ¾ 25",         "6063",        "T6, t ¾ 25 mm",         0,       25,    160,  195,  8,   65,   110,  0.41,  0.56,  "A",  24}, // 70
    {"6063 T6 ¾ 20",         "6063",        "T6, t ¾ 20 mm",         0,       20,    190,  220,  10,  65,   110,  0.34,  0.5,   "A",  31}, // 71
    {"6063 T66 ¾ 10",        "6063",        "T66, t ¾ 10 mm",        0,       10,    200,  245,  8,   75,   130,  0.38,  0.53,  "A",  22}, // 72
    {"6063 T66 > 10",        "6063",        "T66, t > 10 mm",        10.001,  25,    180,  225,  8,   75,   130,  0.42,  0.53,  "A",  21}, // 73
    {"6063 T66 ¾ 20",        "6063",        "T66, t ¾ 20 mm",        0,       20,    195,  230,  10,  75,   130,  0.38,  0.57,  "A",  28}, // 74
    {"6005A T6 ¾ 5",         "6005A",       "T6, t ¾ 5 mm",          0,       5,     225,  270,  8,   115,  165,  0.51,  0.61,  "A",  25}, // 75
    {"6005A T6 ¾ 10",        "6005A",       "T6, t ¾ 10 mm",         5.001,   10,    215,  260,  8,   115,  165,  0.53,  0.63,  "A",  24}, // 76
    {"6005A T6 > 10",        "6005A",       "T6, t > 10 mm",         10.001,  25,    200,  250,  8,   115,  165,  0.58,  0.66,  "A",  20}, // 77
    {"6005A T6 ¾ 5",         "6005A",       "T6, t ¾ 5 mm",          0,       5,     215,  255,  8,   115,  165,  0.53,  0.65,  "A",  26}, // 78
    {"6005A T6 > 5",         "6005A",       "T6, t > 5 mm",          5.001,   10,    200,  250,  8,   115,  165,  0.58,  0.66,  "A",  20}, // 79
    {"6106 T6",              "6106",        "T6",                    0,       10,    200,  250,  8,   95,   160,  0.48,  0.64,  "A",  20}, // 80
    {"6082 T4",              "6082",        "T4",                    0,       25,    110,  205,  14,  100,  160,  0.91,  0.78,  "B",  8}, // 81
    {"6082 T5",              "6082",        "T5",                    0,       5,     230,  270,  8,   125,  185,  0.54,  0.69,  "B",  28}, // 82
    {"6082 T6 ¾ 5 (EP,ET)",  "6082",        "T6, t ¾ 5 mm (EP,ET)",  0,       5,     250,  290,  8,   125,  185,  0.5,   0.64,  "A",  32}, // 83
    {"6082 T6 > 5",          "6082",        "T6, t > 5 mm",          5.001,   15,    260,  310,  10,  125,  185,  0.48,  0.6,   "A",  25}, // 84
    {"6082 T6 ¾ 20",         "6082",        "T6, t ¾ 20 mm",         0,       20,    250,  295,  8,   125,  185,  0.5,   0.63,  "A",  27}, // 85
    {"6082 T6 > 20",         "6082",        "T6, t > 20 mm",         20.001,  150,   260,  310,  8,   125,  185,  0.48,  0.6,   "A",  25}, // 86
    {"6082 T6 ¾ 5 (DT)",     "6082",        "T6, t ¾ 5 mm (DT)",     0,       5,     255,  310,  8,   125,  185,  0.49,  0.6,   "A",  22}, // 87
    {"6082 T6 > 5 (DT)",     "6082",        "T6, t > 5 mm (DT)",     5.001,   20,    240,  310,  10,  125,  185,  0.52,  0.6,   "A",  17}, // 88
    {"7020 T6 ¾ 15",         "7020",        "T6, t ¾ 15 mm",         0,       15,    290,  350,  10,  205,  280,  0.71,  0.8,   "A",  23}, // 89
    {"7020 T6 ¾ 40",         "7020",        "T6, t ¾ 40 mm",         15.001,  40,    275,  350,  10,  205,  280,  0.75,  0.8,   "A",  19}, // 90
    {"7020 T6 ¾ 20",         "7020",        "T6, t ¾ 20 mm",         0,       20,    280,  350,  10,  205,  280,  0.73,  0.8,   "A",  18}, // 91
    {"5754 H112 (L)",        "5754",        "H112, längs",           0,       150,   80,   180,  15,  80,   180,  0,     0,     "B",  0}, // 92
    {"5083 H112 (L)",        "5083",        "H112, längs",           0,       150,   120,  270,  12,  120,  270,  0,     0,     "B",  0}, // 93
    {"5083 H112 (T)",        "5083",        "H112, transversal",     0,       150,   110,  260,  10,  110,  260,  0,     0,     "B",  0}, // 94
    {"6082 T6 (L)",          "6082",        "T6, längs",             0,       100,   260,  310,  6,   125,  185,  0,     0,     "A",  0}, // 95
    {"6082 T6 (T)",          "6082",        "T6, transversal",       0,       100,   250,  290,  5,   125,  185,  0,     0,     "A",  0}, // 96
};
// clang-format on

static const char kUnknown[] = "?????";
// The two class strings are shared by the fallback row and all user rows. Rows point at them
// without owning them, which is why _Free_Row_Texts leaves buckling_class alone.
static const char kClassA[] = "A";
static const char kClassB[] = "B";
// The fallback sits one past the last built-in row. _Find_Row accepts only indices below
// ALU_GRADE_ROWS, so an id equal to this index counts as unknown, yet Get_Alu_Grade still ends up
// at this row.
static constexpr int kFallbackRow = ALU_GRADE_ROWS;

// One element more than the source rows, to make room for the fallback at the end.
typedef std::array<Alu_Grade, ALU_GRADE_ROWS + 1> _Alu_Table;

// Runs at compile time, so the finished table needs no start-up code and can be used from other
// static initialisers. Writing to std::array elements in a constant expression requires C++17 or
// later.
static constexpr _Alu_Table _Build_Table(void) {
    // The empty braces matter: before C++20 a constexpr function may not leave a local variable
    // uninitialised.
    _Alu_Table table{};
    for (int i = 0; i < ALU_GRADE_ROWS; i++) {
        const _Source_Row &r = kSourceRows[i];
        // The values are matched to the Alu_Grade members by position. Most neighbours are
        // doubles, so reordering the members there without reordering this list would still
        // compile and silently mix up values. The four constants after t_max are E, G, nu and
        // alpha_T, the same for each row, and the id is simply the row index.
        table[i] =
            Alu_Grade{i,       r.name,    r.alloy,   r.temper,    r.t_min,     r.t_max,
                      70000.0, 27000.0,   0.3,       2.3e-05,     r.f_o,       r.f_u,
                      r.A50,   r.f_o_haz, r.f_u_haz, r.rho_o_haz, r.rho_u_haz, r.buckling_class,
                      r.n_p};
    }
    // The fallback has the strengths and HAZ values of row 0 (f_o 180, f_u 220) but its own
    // thickness range, 0 to 10 instead of 0 to 6, and class A instead of B. Its texts are the
    // unknown marker, so a substituted grade can be recognised when it is shown.
    table[kFallbackRow] = Alu_Grade{
        kFallbackRow, kUnknown, kUnknown, kUnknown, 0.0,   10.0, 70000.0, 27000.0, 0.3, 2.3e-05,
        180.0,        220.0,    1.0,      75.0,     155.0, 0.42, 0.7,     kClassA, 23.0};
    return table;
}

// Being constexpr, the table is read-only and lives as long as the program, so pointers into it
// stay valid, unlike pointers into the user list.
static constexpr _Alu_Table kTable = _Build_Table();

// User list: grown in steps of 10 rows, never shrunk.
static Alu_Grade *_user_rows = nullptr;
// Rows 0 to _user_count - 1 are live and own their texts. Slots beyond that may still hold stale
// text pointers left by a deletion or a clear, and must not be read or freed.
static int _user_count = 0;
// Number of rows allocated, at least _user_count. Clearing the list leaves it unchanged so that
// the block can be reused.
static int _user_capacity = 0;
static int _last_hit = 0; // position of the last user row found

// Position of the user row with that number, or -1. The last hit is tried first.
static int _Find_User_Row(int number) {
    // Reduces the argument to 15 bits and sets the user bit, so a bare number and a full user id
    // find the same row. Numbers that differ by 32768 are the same row too: 5 and 32773 both
    // become number 5.
    int wanted = (number & 0x7fff) | ALU_GRADE_USER_BIT;
    // Callers tend to read several properties of one grade in turn, each with its own lookup, and
    // this test spares them the scan. The range check has to come first: it keeps an empty list,
    // whose pointer may be null, from being read.
    if (_last_hit < _user_count && _user_rows[_last_hit].id == wanted)
        return _last_hit;
    // The first match is the only one, because Add_User_Alu_Grade replaces a row of the same
    // number instead of adding a second.
    for (int i = 0; i < _user_count; i++) {
        if (_user_rows[i].id == wanted) {
            _last_hit = i;
            return i;
        }
    }
    return -1;
}

// The row of the id, or null when it has none.
static const Alu_Grade *_Find_Row(int id) {
    // The user bit decides before anything else, so a user id without a row gives null and is
    // never tried against the built-in table.
    if (id & ALU_GRADE_USER_BIT) {
        int pos = _Find_User_Row(id);
        return pos >= 0 ? &_user_rows[pos] : nullptr;
    }
    // The mask makes the index non-negative, so the upper bound is the only check needed. Higher
    // bits of the id are ignored.
    int row = id & 0xffff;
    return row < ALU_GRADE_ROWS ? &kTable[row] : nullptr;
}

// Never returns null. An unknown id gives the fallback row, so a caller that must tell a real
// grade from a substitute can compare the result with Get_Default_Alu_Grade().
const Alu_Grade *Get_Alu_Grade(int id) {
    const Alu_Grade *row = _Find_Row(id);
    return row ? row : &kTable[kFallbackRow];
}

const Alu_Grade *Get_Default_Alu_Grade(void) {
    return &kTable[kFallbackRow];
}

// This getter and the three after it inherit the fallback of Get_Alu_Grade: an unknown id yields 0
// for t_min, 10 for t_max, 180 for f_o and 220 for f_u, with no sign of an error.
double Get_Alu_Grade_t_min(int id) {
    return Get_Alu_Grade(id)->t_min;
}
double Get_Alu_Grade_t_max(int id) {
    return Get_Alu_Grade(id)->t_max;
}
double Get_Alu_Grade_f_o(int id) {
    return Get_Alu_Grade(id)->f_o;
}
double Get_Alu_Grade_f_u(int id) {
    return Get_Alu_Grade(id)->f_u;
}

// G is an optional output and may be null. Both moduli come from the same row, so they belong
// together even when the id is unknown.
double Get_Alu_Grade_E(int id, double *G) {
    const Alu_Grade *row = Get_Alu_Grade(id);
    if (G)
        *G = row->G;
    return row->E;
}

// The text getters do not return null: built-in rows hold literals, and user rows have missing
// texts replaced when they are added. For a user row the string belongs to the list and is freed
// when that row is replaced, deleted or cleared.
const char *Get_Alu_Grade_Name(int id) {
    const Alu_Grade *row = _Find_Row(id);
    return row ? row->name : kUnknown;
}

const char *Get_Alu_Grade_Alloy(int id) {
    const Alu_Grade *row = _Find_Row(id);
    return row ? row->alloy : kUnknown;
}

const char *Get_Alu_Grade_Temper(int id) {
    const Alu_Grade *row = _Find_Row(id);
    return row ? row->temper : kUnknown;
}

// An unknown id gives 0, which agrees with class A in the fallback row.
int Is_Alu_Grade_Class_B(int id) {
    const Alu_Grade *row = _Find_Row(id);
    if (!row || !row->buckling_class)
        return 0;
    // The cast is needed because std::toupper is undefined for negative values, which a plain char
    // can have. Only the first character counts.
    return std::toupper(static_cast<unsigned char>(row->buckling_class[0])) == 'B' ? 1 : 0;
}

static void _Free_Text(const char *text) {
    if (text && text != kUnknown)
        Mem_Free(__FILE__, __LINE__, "null", const_cast<char *>(text));
}

// Gives the list its own copy, independent of the caller's string. A null text or a failed copy
// becomes the shared marker, so adding a row still succeeds when only a text could not be stored.
static const char *_Copy_Text(const char *text) {
    char *copy = text ? Mem_Strdup(__FILE__, __LINE__, "null", text) : nullptr;
    return copy ? copy : kUnknown;
}

static void _Free_Row_Texts(Alu_Grade *row) {
    _Free_Text(row->name);
    _Free_Text(row->alloy);
    _Free_Text(row->temper);
}

// Replaces the user row of the same number or appends one. The row is copied
// before the list may move, so a caller may pass a row of the list itself.
int Add_User_Alu_Grade(const Alu_Grade *row) {
    if (!row)
        return 0;
    // This copies the pointers but not the texts, so until the texts are duplicated below, copy
    // still refers to the caller's strings.
    Alu_Grade copy = *row;
    // Only the low 15 bits of the given id count, so the caller may pass a bare number or an id
    // returned earlier.
    int number = copy.id & 0x7fff;
    int pos = _Find_User_Row(number);
    if (pos < 0) {
        if (_user_count == _user_capacity) {
            // The first call starts from a null pointer and makes room for 10 rows; the eleventh
            // row raises that to 20. Pointer and capacity are updated only after success, so on
            // failure the count is unchanged and 0 is returned. The block may move, which
            // invalidates row pointers handed out before.
            void *grown = Mem_Realloc(__FILE__, __LINE__, "null", _user_rows,
                                      sizeof(Alu_Grade) * (_user_capacity + 10));
            if (!grown)
                return 0;
            _user_rows = static_cast<Alu_Grade *>(grown);
            _user_capacity += 10;
        }
        pos = _user_count++;
        // The slot may be fresh memory or hold pointers left by a deletion or a clear. Without
        // this reset, _Free_Row_Texts below would free garbage or a text that another row still
        // owns.
        _user_rows[pos].name = _user_rows[pos].alloy = _user_rows[pos].temper = nullptr;
    }
    // All three copies are made before the old texts are freed, because the caller may have passed
    // the very row being replaced, and its strings would otherwise be gone before they were read.
    const char *name = _Copy_Text(copy.name);
    const char *alloy = _Copy_Text(copy.alloy);
    const char *temper = _Copy_Text(copy.temper);
    // Only exactly "B" or "b" counts as class B; null, an empty string or "BC" gives class A. The
    // order of the tests keeps the second character from being read when the string is empty.
    bool class_b = copy.buckling_class &&
                   (copy.buckling_class[0] == 'B' || copy.buckling_class[0] == 'b') &&
                   copy.buckling_class[1] == '\0';
    _Free_Row_Texts(&_user_rows[pos]);
    copy.name = name;
    copy.alloy = alloy;
    copy.temper = temper;
    // The caller's class string is not kept; the row refers to one of the two static strings, so
    // there is nothing to free later.
    copy.buckling_class = class_b ? kClassB : kClassA;
    copy.id = number | ALU_GRADE_USER_BIT;
    // From here the list owns the three text copies. The returned id includes the user bit, which
    // sets it apart from the 0 returned on failure.
    _user_rows[pos] = copy;
    _last_hit = pos;
    return copy.id;
}

// Returns 1 when a row was removed and 0 when none matched. The id is always taken as a user
// number: 5 deletes user row 5 if there is one, although the getters read 5 as a built-in row.
// Built-in rows cannot be deleted.
int Delete_User_Alu_Grade(int id) {
    int pos = _user_count > 0 ? _Find_User_Row(id) : -1;
    if (pos < 0)
        return 0;
    _Free_Row_Texts(&_user_rows[pos]);
    // Closing the gap keeps the order of the remaining rows but lowers their positions by one, so
    // a pointer to a later row now shows its successor. Text ownership moves along with the rows;
    // the duplicate pointers left in the last slot are deliberately not freed.
    for (int i = pos + 1; i < _user_count; i++)
        _user_rows[i - 1] = _user_rows[i];
    _user_count--;
    // The remembered position may now hold another row or lie past the end. Zero is always
    // acceptable, since the lookup checks both range and id.
    _last_hit = 0;
    return 1;
}

// Frees the texts but keeps the row block and its capacity, so a refill needs no new allocation
// until the earlier size is exceeded.
void Clear_User_Alu_Grades(void) {
    for (int i = 0; i < _user_count; i++)
        _Free_Row_Texts(&_user_rows[i]);
    _user_count = 0;
    _last_hit = 0;
}

int Count_User_Alu_Grades(void) {
    return _user_count;
}

// Takes a position from 0 to Count_User_Alu_Grades() - 1, not an id; anything else gives the
// fallback row instead of null. Positions shift on deletion, so a loop that deletes as it goes
// should run from the last position down: after removing position 2, the former row 3 is at 2.
const Alu_Grade *Get_User_Alu_Grade_At(int i) {
    if (i < 0 || i >= _user_count)
        return &kTable[kFallbackRow];
    return &_user_rows[i];
}
