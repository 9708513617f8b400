// Aluminium alloy library: wrought aluminium alloys and tempers after EN 1999-1-1,
// addressed by a 16-bit alloy id: 97 built-in rows (sheet and plate, extrusions,
// forgings) and a process-wide list of user-defined alloys. Bit 0x8000 of an id
// marks a user alloy whose number is the low 15 bits; there is no table selection.
#pragma once

enum {
    ALU_GRADE_ROWS = 97,        // built-in rows 0..96
    ALU_GRADE_USER_BIT = 0x8000 // marks a user alloy
};

// One row. Texts of the built-in rows are in code page 850 (0xF3 is the output
// font's less-or-equal sign); user rows own heap copies of name, alloy and temper.
struct Alu_Grade {
    int id;                      // built-in: the row number; user: number | 0x8000
    const char *name;            // display name, e.g. "6082 T6 > 5"
    const char *alloy;           // alloy designation, e.g. "6082"
    const char *temper;          // temper (and thickness range or direction)
    double t_min, t_max;         // thickness range, mm
    double E;                    // elastic modulus, N/mm²
    double G;                    // shear modulus, N/mm²
    double nu;                   // Poisson's ratio
    double alpha_T;              // thermal expansion coefficient, 1/K
    double f_o;                  // 0.2 % proof strength, N/mm²
    double f_u;                  // tensile strength, N/mm²
    double A50;                  // elongation, %
    double f_o_haz, f_u_haz;     // strengths in the heat-affected zone, N/mm²
    double rho_o_haz, rho_u_haz; // HAZ softening factors
    const char *buckling_class;  // "A" or "B"
    double n_p;                  // exponent of the Ramberg-Osgood relation
};

// Look-up: never null; ids without a row give the fallback row (id 97, "?????").
const Alu_Grade *Get_Alu_Grade(int id);
const Alu_Grade *Get_Default_Alu_Grade(void);
double Get_Alu_Grade_t_min(int id);
double Get_Alu_Grade_t_max(int id);
double Get_Alu_Grade_f_o(int id);
double Get_Alu_Grade_f_u(int id);
double Get_Alu_Grade_E(int id, double *G);
const char *Get_Alu_Grade_Name(int id);
const char *Get_Alu_Grade_Alloy(int id);
const char *Get_Alu_Grade_Temper(int id);
int Is_Alu_Grade_Class_B(int id);

// User alloys.
int Add_User_Alu_Grade(const Alu_Grade *row);
int Delete_User_Alu_Grade(int id);
void Clear_User_Alu_Grades(void);
int Count_User_Alu_Grades(void);
const Alu_Grade *Get_User_Alu_Grade_At(int i);
