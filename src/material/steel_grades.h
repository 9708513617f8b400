// Steel grade library: the family's general table of steels by a 16-bit grade id.
// Two built-in tables of 44 rows (the older German steel standard and the Eurocode)
// and a process-wide list of user-defined grades. Bit 0x8000 of an id marks a user
// grade (its number is the low 15 bits); an id whose value shifted right by 16 is
// exactly 1 reads the Eurocode table, every other id the old-standard table.
#pragma once

enum {
    STEEL_GRADE_ROWS = 44,         // built-in rows 0..43 of each table
    STEEL_GRADE_USER_BIT = 0x8000, // marks a user grade
    STEEL_GRADE_EC_TABLE = 0x10000 // selects the Eurocode table
};

// One row of a table.
struct Steel_Grade {
    int id;             // built-in: the row number; user: number | 0x8000
    const char *name;   // "?????" in the fallback rows; user rows own a heap copy
    double E;           // elastic modulus, N/mm²
    double G;           // shear modulus, N/mm²
    double nu;          // Poisson's ratio
    double alpha_T;     // thermal expansion coefficient, 1/K
    double fy_1;        // yield strength for t <= t_lim, N/mm²
    double fy_2;        // yield strength for t > t_lim, N/mm²
    double t_lim;       // thickness limit between fy_1 and fy_2, mm
    double t_max;       // largest thickness the row is meant for, mm (not used here)
    double f_u;         // tensile strength, N/mm²
    double weld_factor; // weld factor of the old standard (0.95, 0.8 or 0.6)
};

// Look-up: never null; ids without a row give the fallback row of their table.
const Steel_Grade *Get_Steel_Grade(int id);
const Steel_Grade *Get_Default_Grade_Record(int table);
double Get_Steel_Grade_fy(int id, double t);
double Get_Steel_Grade_E(int id, double *G);
const char *Get_Steel_Grade_Name(int id);

// Appends the name of every id to a property-sheet string list; the position of
// the last id equal to selected (0 when none matches, ids is null or count < 1).
int Fill_Grade_List(int list, const int *ids, int count, int selected);

// Design stresses f_y/gamma, f_y/gamma, f_y/(gamma·√3), f_y/gamma for thickness t.
int Calc_Steel_Design_Stresses(int id, double t, double gamma, double out[4]);

// User grades.
int Add_User_Steel_Grade(const Steel_Grade *row);
int Delete_User_Steel_Grade(int id);
void Clear_User_Steel_Grades(void);
int Count_User_Steel_Grades(void);
const Steel_Grade *Get_User_Steel_Grade_At(int i);

// Id lists of the choice fields.
int Get_Grade_Id_At(int i, const int *ids, int count);
