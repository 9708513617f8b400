// EC3 steel grade table: the structural steels of EN 1993-1-1 Table 3.1 and five
// stainless steels by material number, addressed by the EC grade index 0..30, with
// yield and tensile strengths for the two thickness bands and the weld correlation
// factor; predicates that group the indices into strength families; and the mapping
// to the ids of the steel grade library.
#pragma once

enum {
    EC3_GRADE_COUNT = 31,            // indices 0..30
    EC3_STRUCTURAL_GRADE_COUNT = 26, // indices 0..25; 26..30 are the stainless steels
    EC3_GRADE_NAME_SIZE = 16         // 15 characters and the terminator
};

// One row of the table. There is no t > 80 mm column: consumers use the 40-80 mm values.
struct EC3_Grade {
    char name[EC3_GRADE_NAME_SIZE]; // left-aligned, padded with blanks to 15 characters
    double beta_w;                  // weld correlation factor (EN 1993-1-8 Table 4.1)
    double fy_40, fu_40;            // f_y, f_u for t <= 40 mm, N/mm²
    double fy_80, fu_80; // f_y, f_u for 40 < t <= 80 mm, N/mm² (0 where the standard has none)
};

extern const EC3_Grade EC3_Grade_Table[EC3_GRADE_COUNT];

// Names: the next of ten rotating 20-character buffers, empty unless user_values is 0
// and index is 0..25; valid until ten further calls.
const char *Get_EC_Grade_Name(int user_values, int index);

// Strength families (0 for every other value, also negative ones and 26..30).
int Is_Grade_S235(int index);
int Is_Grade_S275(int index);
int Is_Grade_S355(int index);
int Is_Grade_S420(int index);
int Is_Grade_S450_S460(int index);
int Is_Weathering_Grade(int index);

// Mapping to and from the steel grade library (ids without the table-selection bit); -1 for none.
int Map_EC_Grade_To_Grade_Id(int index);
int Map_Grade_Id_To_EC_Grade(int id);

// Small entries.
double Get_EC_Grade_Limit(int user_values, int index, double value);
// Fills the 3 x 4 matrix of library grade names once per process.
void Fill_Grade_Name_Matrix(void);
extern char Grade_Name_Matrix[3][4][EC3_GRADE_NAME_SIZE];

// Test support: the name matrix and buffers as at program start.
void Reset_EC3_Grades(void);
