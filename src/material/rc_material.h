// Reinforced-concrete material set of the family's concrete programs: concrete and
// reinforcing-steel entries with the rule set they follow (DIN 1045 (7.88),
// DIN 1045-1, ÖNORM B 4700, EN 1992-1-1 / EN 1992-2 with the national annex), the
// partial factors and the derived design values; the property formulas of those
// rule sets; and the print of the materials as output-list tables. Stresses in
// N/mm², strains in ‰ (negative in compression), densities in kg/m³.
#pragma once
#include <cstdio>

struct EC2_Parameters;

// Rule sets ("types") of the property operations; a negative type counts as
// EN 1992 without class tables, and type 21 as EN 1992 in the partial factors.
enum { RC_TYPE_DIN1045_88 = 0, RC_TYPE_DIN1045_1 = 1, RC_TYPE_OENORM = 3, RC_TYPE_EN1992 = 4 };

// Class and grade indexes.
enum {
    RC_FIRST_TABLE_CLASS = 5, // 0..4 DIN 1045 (7.88), 5..19 DIN 1045-1, 20..29 ÖNORM
    RC_FREE_CLASS = 30,       // a concrete given by the user
    RC_FIRST_OENORM_CLASS = 20,
    RC_GRADE_B500B = 4,
    RC_GRADE_COMBAR = 5,  // ComBAR GFK (glass-fibre reinforcement)
    RC_GRADE_LATTICE = 6, // Gitterträger
    RC_FREE_GRADE = 13    // a steel given by the user
};

struct RC_Concrete {
    int class_index;     // see RC_* class indexes
    int lightweight;     // 1 lightweight concrete
    double f_ck;         // characteristic strength
    double carried_1;    // carried and copied
    double eps_a, eps_b; // strain pair of the law in use (eps_c2/eps_cu2, or eps_c1/eps_cu1)
    double n;            // exponent of the parabola
    double E_cm;
    double rho; // density
    double f_ctm;
    double f_cm;
    double carried_2[3];
    double phi;    // creep coefficient
    double eps_cs; // shrinkage strain, ‰, negative
    int carried_int[3];
    double carried_3[6];
    char name[24];
    double f_cd;
    double eta_1;
    double f_ctk;
    double carried_4[2];
    double alpha_cc;
    int nonlinear_law; // 1: the entry carries the nonlinear law of DIN 1045-1
};

struct RC_Steel {
    int grade_index; // 0..2 DIN 1045 (7.88), 3..12 the grade table, 13 free
    double f_y0;     // lower yield value, <= f_yk
    double f_yk;
    double f_tk;
    double after_f_tk; // 0 after preparation
    double eps_uk;     // ‰
    double eps_ud;     // ‰
    double E_s;
    double carried;
    char name[24];
    double f_yd;
    double f_td;
};

struct RC_Material_Set {
    int code;                // 0 DIN 1045 (7.88); 1 the newer codes
    int newer_edition;       // newer editions of the German standards; no lightweight concrete
    int oenorm;              // ÖNORM B 4700
    int ec2;                 // EN 1992-1-1 with the national annex
    int ec2_bridge;          // EN 1992-2 (no lightweight concrete)
    int gfk_mode;            // 2 when ComBAR GFK reinforcement is used
    int option_1, option_2;  // carried and copied
    double gamma_c, gamma_s; // partial factors of the design values
    int option_3;            // carried and copied
    double value_1;          // carried; used by the deformation form of ÖNORM sets
    int concrete_count, steel_count;
    RC_Concrete *concretes;    // heap, owned by the set
    RC_Steel *steels;          // heap, owned by the set
    EC2_Parameters *ec2_block; // heap, owned by the set
    int nonlinear;             // the set serves a nonlinear analysis
    double xi_lim;             // limit of x/d; 0 = derive it
};

// Set life cycle.
void Clear_RC_Material_Set(RC_Material_Set *set);
void Reset_RC_Material_Set(RC_Material_Set *set);
void Free_RC_Material_Set(RC_Material_Set *set);
int Resize_RC_Material_Set(RC_Material_Set *set, int concrete_count, int steel_count);
int Copy_RC_Material_Set(const RC_Material_Set *source, RC_Material_Set *destination);
void Copy_RC_Steel(const RC_Steel *source, RC_Steel *destination);
void Set_RC_Material_Values(RC_Material_Set *set, int kind, int index, double a, double b, double c,
                            double d, double e, double g, double h);

// Check and preparation.
int Check_RC_Material_Set(RC_Material_Set *set);
int Prepare_RC_Material_Set(RC_Material_Set *set, int take_nad);
int Save_RC_Material_Values(RC_Material_Set *set, double gamma_c, double gamma_s, int situation);
int Restore_RC_Material_Set(RC_Material_Set *set);
// Test support: the values kept between save and restore as at program start (none).
void Reset_RC_Material_Store(void);

// Partial factors.
void Get_RC_Partial_Factors(int type, double f_ck, int situation, double *gamma_c, double *gamma_s,
                            const EC2_Parameters *block);
double Get_RC_Plain_Gamma_c(int situation, double f_ck, double value);

// Concrete properties.
double Get_RC_Xi_Limit(const RC_Material_Set *set, double x);
double Get_RC_Tau_d(int class_index, double f_ck);
double Get_RC_Class_Strength(int newer_codes, int class_index);
int Find_RC_Class(double f_ck);
int Find_DIN1045_Class(double beta_WN);
double Get_RC_Alpha_i(int type, double f_cm);
double Calc_RC_f_cm(int type, double f_ck, double rho);
double Calc_RC_k(int type, double f_cm, double E, double eps_c1);
double Calc_RC_Eps_c1(int type, int class_index, double f_ck, double rho, double *eps_cu1);
double Calc_RC_Eps_c2(int type, int class_index, double f_ck, double rho, double *eps_cu2);
double Calc_RC_Eps_c3(int type, int class_index, double f_ck, double rho, double *eps_cu3);
double Calc_RC_E_c0m(int type, int class_index, double f_ck, double rho);
double Calc_RC_E_cm(int type, int class_index, double f_ck, double rho, double *E_c0m);
double Calc_RC_f_ctm(int type, int class_index, double f_ck, double rho, double given);
double Calc_RC_Bond_Base(int type, int class_index, double f_ck, double rho, double given);
double Calc_RC_n(int type, int class_index, double f_ck);
double Get_RC_Constant(int flag_1, int flag_2);
int Calc_RC_Count(int flag_1, int flag_2, int x);

// Steel properties.
double Get_RC_Steel_f_yk(int grade_index);
double Get_RC_Steel_E_s(int grade_index);
double Get_RC_Steel_f_tk(int grade_index, double f_yk, double *eps_uk);
int Is_RC_Steel_Ductile(int grade_index);

// Print: the first concrete and the steels as two tables side by side, the concrete
// at margin_chars, the reinforcement at margin_cm; extra_grade (0..12) adds a table
// grade, two_layers the second steel, legend the explanation lines.
void Print_RC_Material_Set(FILE *stream, const RC_Material_Set *set, int extra_grade,
                           int two_layers, int nonlinear_columns, int legend, double margin_cm,
                           int margin_chars);

// Names and texts (static buffers overwritten by the next call).
const char *Get_RC_Concrete_Name(int class_index);
const char *Get_RC_Steel_Name(int grade_index, int bending_design);
const char *Format_RC_Exponent(double n);
