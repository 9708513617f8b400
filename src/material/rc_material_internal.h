// Private to the reinforced-concrete material files: the class and grade tables and
// the rule-set tests shared by the set operations, the property formulas and the print.
#pragma once

struct RC_Material_Set;

// One concrete class of the table (indexes 5..29), N/mm² and ‰.
struct RC_Class_Row {
    double f_ck;
    double eps_c1, eps_cu1, eps_c2, eps_cu2, eps_c3;
    double n;
    double f_ctm;
    double E_cm;
};

// One old class of DIN 1045 (7.88) (indexes 0..4), N/mm².
struct RC_Old_Class_Row {
    double beta_WN, beta_R, E_b;
    double newer_strength; // f_ck used under the newer codes
};

// One reinforcing steel (indexes 0..12).
struct RC_Grade_Row {
    const char *name;
    double f_yk;     // beta_S for 0..2
    double tk_ratio; // f_tk / f_yk
    double eps_uk;   // ‰
    double E_s;
    int ductile; // high ductility
};

// Table rows; null for an index outside the table.
const RC_Class_Row *_RC_Class(int class_index);
const RC_Old_Class_Row *_RC_Old_Class(int class_index);
const RC_Grade_Row *_RC_Grade(int grade_index);
// The lightweight name of classes 5..15 (" LC12/13" ...), else null.
const char *_RC_Lightweight_Name(int class_index);

// The rule set of a set (0, 1, 3 or 4) and the tests of a type.
int _RC_Type_Of(const RC_Material_Set *set);
bool _RC_Is_EN(int type);
