/*
 * Answers questions about steel grades by table index: the trimmed name, the strength family and
 * the matching id in the steel grade library. Names, id mapping and the limit lookup share one
 * range check that admits 0..25, so for the stainless rows 26..30 they give an empty name, -1 or
 * the caller's own value. The state that changes is a ring of name buffers and a matrix of library
 * names. The matrix is all zero until Fill_Grade_Name_Matrix has run, so that call must come
 * before any read of it.
 */
#include "material/ec3_grades.h"

#include <cstring>

#include "material/steel_grades.h"

// Names are padded with blanks to 15 characters, as the stored records expect.
// The cold-formed hollow sections 22..25 and the stainless steels have no
// 40-80 mm values in the standard (0 / 0).
// clang-format off
const EC3_Grade EC3_Grade_Table[EC3_GRADE_COUNT] = {
    // name               beta_w  fy_40 fu_40  fy_80 fu_80
    {"S235           ",  0.80,  235,  360,  215,  360}, // 0
    {"S275           ",  0.85,  275,  430,  255,  410}, // 1
    {"S355           ",  0.90,  355,  490,  335,  470}, // 2
    {"S450           ",  1.00,  440,  550,  410,  550}, // 3
    {"S275 N/NL      ",  0.85,  275,  390,  255,  370}, // 4
    {"S355 N/NL      ",  0.90,  355,  490,  335,  470}, // 5
    {"S420 N/NL      ",  1.00,  420,  520,  390,  520}, // 6
    {"S460 N/NL      ",  1.00,  460,  540,  430,  540}, // 7
    {"S275 M/ML      ",  0.85,  275,  370,  255,  360}, // 8
    {"S355 M/ML      ",  0.90,  355,  470,  335,  450}, // 9
    {"S420 M/ML      ",  1.00,  420,  520,  390,  500}, // 10
    {"S460 M/ML      ",  1.00,  460,  540,  430,  530}, // 11
    {"S235 W         ",  0.80,  235,  360,  215,  340}, // 12
    {"S355 W         ",  0.90,  355,  490,  335,  490}, // 13
    {"S460 Q/QL/QL1  ",  1.00,  460,  570,  440,  550}, // 14
    {"S235 H         ",  0.80,  235,  360,  215,  340}, // 15
    {"S275 H         ",  0.85,  275,  430,  255,  410}, // 16
    {"S355 H         ",  0.90,  355,  510,  335,  490}, // 17
    {"S275 NH/NLH    ",  0.85,  275,  390,  255,  370}, // 18
    {"S355 NH/NLH    ",  0.90,  355,  490,  335,  470}, // 19
    {"S420 NH/NLH    ",  1.00,  420,  540,  390,  520}, // 20
    {"S460 NH/NLH    ",  1.00,  460,  560,  430,  550}, // 21
    {"S275 MH/MLH    ",  0.85,  275,  360,  0,    0}, // 22
    {"S355 MH/MLH    ",  0.90,  355,  470,  0,    0}, // 23
    {"S420 MH/MLH    ",  1.00,  420,  500,  0,    0}, // 24
    {"S460 MH/MLH    ",  1.00,  460,  530,  0,    0}, // 25
    {"1.4301         ",  1.00,  210,  520,  0,    0}, // 26
    {"1.4401         ",  1.00,  220,  520,  0,    0}, // 27
    {"1.4571         ",  1.00,  200,  500,  0,    0}, // 28
    {"1.4003         ",  1.00,  240,  450,  0,    0}, // 29
    {"1.4462         ",  1.00,  450,  650,  0,    0}, // 30
};
// clang-format on

enum { NAME_BUFFER_COUNT = 10, NAME_BUFFER_SIZE = 20 };
// A slot takes the full 16 bytes of a table name, terminator included, so NAME_BUFFER_SIZE must
// not drop below EC3_GRADE_NAME_SIZE.
static char _name_buffers[NAME_BUFFER_COUNT][NAME_BUFFER_SIZE];
static int _name_counter = 0;

// Row and column order is that of kIds in Fill_Grade_Name_Matrix.
char Grade_Name_Matrix[3][4][EC3_GRADE_NAME_SIZE];
static int _matrix_filled = 0;

// The unsigned cast lets one comparison reject both ends: -1 turns into a huge value and fails
// just as 26 does.
static bool _Is_Structural(int index) {
    return static_cast<unsigned>(index) < static_cast<unsigned>(EC3_STRUCTURAL_GRADE_COUNT);
}

// count is passed by hand and must equal the length of list; adding an index to a family means
// raising it too.
static int _Is_One_Of(int index, const int *list, int count) {
    for (int i = 0; i < count; i++)
        if (list[i] == index)
            return 1;
    return 0;
}

// The result lives in one of ten buffers used in turn, so up to ten names can
// stand side by side in one formatted line. The stainless names are never
// handed out: their records print the user's name instead.
const char *Get_EC_Grade_Name(int user_values, int index) {
    // A slot is used up even when the result is empty, so empty names count towards the ten calls
    // after which a pointer's text is replaced.
    char *buffer = _name_buffers[_name_counter];
    _name_counter = (_name_counter + 1) % NAME_BUFFER_COUNT;
    buffer[0] = '\0';
    if (user_values == 0 && _Is_Structural(index)) {
        std::memcpy(buffer, EC3_Grade_Table[index].name, EC3_GRADE_NAME_SIZE);
        // Strips the padding from the end only, so inner blanks survive: index 4, "S275 N/NL" plus
        // six blanks, shrinks from 15 to 9 characters.
        int n = static_cast<int>(std::strlen(buffer));
        while (n > 0 && buffer[n - 1] == ' ')
            buffer[--n] = '\0';
    }
    return buffer;
}

// The five strength families split 0..25 without gap or overlap (3 + 6 + 7 + 4 + 6 = 26). A new
// structural index has to be entered in exactly one of them to keep that.
int Is_Grade_S235(int index) {
    static const int kList[] = {0, 12, 15};
    return _Is_One_Of(index, kList, 3);
}

int Is_Grade_S275(int index) {
    static const int kList[] = {1, 4, 8, 16, 18, 22};
    return _Is_One_Of(index, kList, 6);
}

int Is_Grade_S355(int index) {
    static const int kList[] = {2, 5, 9, 13, 17, 19, 23};
    return _Is_One_Of(index, kList, 7);
}

int Is_Grade_S420(int index) {
    static const int kList[] = {6, 10, 20, 24};
    return _Is_One_Of(index, kList, 4);
}

int Is_Grade_S450_S460(int index) {
    static const int kList[] = {3, 7, 11, 14, 21, 25};
    return _Is_One_Of(index, kList, 6);
}

// Cuts across the strength families: 12 also counts as S235 and 13 as S355.
int Is_Weathering_Grade(int index) {
    return index == 12 || index == 13 ? 1 : 0;
}

// The same or the nearest older steel of the library's built-in tables.
// clang-format off
static const int kGradeIdOfIndex[EC3_STRUCTURAL_GRADE_COUNT] = {
    5, 6, 7, 32, 8, 10, 33, 12, 9,  11, 34, 13, 5,  // 0..12
    7, 12, 5, 6, 7, 6,  7,  33, 12, 6,  7,  33, 12, // 13..25
};
// clang-format on

int Map_EC_Grade_To_Grade_Id(int index) {
    return _Is_Structural(index) ? kGradeIdOfIndex[index] : -1;
}

// Reverses the table above for indices 0..11 only. Several later indices share an id, so a round
// trip can change the index: 14 gives id 12, which comes back as 7.
int Map_Grade_Id_To_EC_Grade(int id) {
    switch (id) {
    case 5:
        return 0;
    case 6:
        return 1;
    case 7:
        return 2;
    case 8:
        return 4;
    case 9:
        return 8;
    case 10:
        return 5;
    case 11:
        return 9;
    case 12:
        return 7;
    case 13:
        return 11;
    case 32:
        return 3;
    case 33:
        return 6;
    case 34:
        return 10;
    default:
        return -1;
    }
}

// The fixed limit applies only to a structural grade without user values; otherwise the caller's
// value is returned unchanged.
double Get_EC_Grade_Limit(int user_values, int index, double value) {
    return user_values == 0 && _Is_Structural(index) ? 150.0 : value;
}

// strncpy writes no terminator when the text fills the cell, so the last byte is set by hand; a
// library name longer than 15 characters is cut.
static void _Copy_Matrix_Cell(int row, int col, const char *text) {
    std::strncpy(Grade_Name_Matrix[row][col], text, EC3_GRADE_NAME_SIZE);
    Grade_Name_Matrix[row][col][EC3_GRADE_NAME_SIZE - 1] = '\0';
}

void Fill_Grade_Name_Matrix(void) {
    if (_matrix_filled)
        return;
    // Ids of the steel grade library, not EC indices. -1 marks a cell shown as dashes, -2 one left
    // empty.
    static const int kIds[3][4] = {{5, 6, 7, -1}, {8, 10, 12, -1}, {9, 11, 13, -2}};
    for (int row = 0; row < 3; row++) {
        for (int col = 0; col < 4; col++) {
            int id = kIds[row][col];
            if (id >= 0)
                _Copy_Matrix_Cell(row, col, Get_Steel_Grade_Name(id));
            else if (id == -1)
                _Copy_Matrix_Cell(row, col, "---");
            else
                Grade_Name_Matrix[row][col][0] = '\0';
        }
    }
    // Later calls return at once, so library names that change afterwards reach the matrix only
    // after a reset.
    _matrix_filled = 1;
}

// Test support: the name matrix unfilled and the name buffers unused, as at program start.
void Reset_EC3_Grades(void) {
    // Name pointers handed out earlier stay valid addresses, but their text becomes empty here.
    std::memset(Grade_Name_Matrix, 0, sizeof Grade_Name_Matrix);
    _matrix_filled = 0;
    std::memset(_name_buffers, 0, sizeof _name_buffers);
    _name_counter = 0;
}
