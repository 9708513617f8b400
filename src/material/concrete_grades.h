// Concrete and reinforcing-steel grade tables of the family's tool library: the old
// classes of DIN 1045 (7.88), the normal-weight and lightweight classes of DIN 1045-1
// with their stress-strain parameters, the reinforcing steels, and the formulas for
// moduli, tensile strengths, strength development and partial factors. Units of the
// library: stresses and moduli in kN/m², strains as plain numbers (negative in
// compression), density in kg/m³. Records are stored on the open versioned data file.
#pragma once

enum {
    DIN1045_CONCRETE_COUNT = 5, // B15 .. B55
    DIN1045_STEEL_COUNT = 3,    // BSt 220/340, BSt 420 S, BSt 500 S
    CONCRETE_CLASS_COUNT = 15,  // C12/15 .. C100/115 (LC12/13 .. LC60/66: 11 names)
    REINFORCING_STEEL_COUNT = 2 // BSt 500 (A), BSt 500 (B)
};

// One class of DIN 1045 (7.88); all values kN/m².
struct DIN1045_Concrete {
    char name[24];
    double beta_WN;          // nominal cube strength
    double beta_R;           // design compressive strength
    double tau_011, tau_012; // shear stress limits
    double tau_02;
    double tau_1_I, tau_1_II; // bond stresses, good and poor bond conditions
    double E_b;               // modulus of elasticity
};

// One reinforcing steel of DIN 1045 (7.88).
struct DIN1045_Steel {
    char name[24];
    double beta_S;    // yield strength, kN/m²
    double eps_limit; // strain limit
    double factor;    // a constant of the grade
    double E_s;       // kN/m²
};

// A concrete class after DIN 1045-1.
struct Concrete_Grade {
    char name[56];
    double f_ck;            // kN/m²
    double alpha;           // reduction of the design strength: 0.85 normal, 0.80 lightweight
    double eps_c1, eps_c1u; // peak and ultimate strain of the nonlinear curve
    double eps_c2, eps_c2u; // the same of the parabola-rectangle curve
    double n;               // exponent of the parabola
    int lightweight;        // 0 or 1
    double rho;             // density, kg/m³ (2200 for normal weight)
    int marker;             // 1 in every record the library creates
    double E_cm;            // kN/m²
};

// A reinforcing steel after DIN 1045-1.
struct Reinforcing_Steel {
    char name[56];
    double f_yk, f_tk; // kN/m²
    double eps_su;     // strain limit
    double E_s;        // kN/m²
};

// Old classes and steels of DIN 1045 (7.88).
int Init_DIN1045_Concrete(DIN1045_Concrete *record, int index);
int Define_Free_DIN1045_Concrete(DIN1045_Concrete *record);
void Init_DIN1045_Steel(DIN1045_Steel *record, int index);
int Define_Free_DIN1045_Steel(DIN1045_Steel *record);
int Check_DIN1045_Concrete(const DIN1045_Concrete *record);
int Check_DIN1045_Steel(const DIN1045_Steel *record);

// Classes of DIN 1045-1.
void Init_Concrete_Grade(Concrete_Grade *record, int index, int lightweight, double density);
void Copy_Concrete_Grade(Concrete_Grade *destination, const Concrete_Grade *source);
void Interpolate_Concrete_Strains(double f_ck, double *eps_c1, double *eps_c1u);
void Convert_DIN1045_Concrete(Concrete_Grade *record, int index);
void Convert_DIN1045_Steel(Reinforcing_Steel *record, int index);
const char *Init_Reinforcing_Steel(Reinforcing_Steel *record, int index);

// Records on the open versioned data file: 0 on success, 1 on failure.
int Write_Concrete_Grade(const Concrete_Grade *record);
int Read_Concrete_Grade(Concrete_Grade *record);
int Write_Reinforcing_Steel(const Reinforcing_Steel *record);
int Read_Reinforcing_Steel(Reinforcing_Steel *record);

// Formulas.
double Calc_Concrete_E_c0m(double f_ck);
double Calc_Concrete_E_cm(double f_ck);
double Calc_Lightweight_Eta1(double density);
double Calc_Concrete_f_lctm(double f_ck, double density);
double Calc_Concrete_f_lctk(double f_ck, double density);
double Calc_Concrete_Beta_cc(double age_days, int cement_class);
double Get_Concrete_Gamma_c(double f_ck, int situation);
double Get_Steel_Gamma_s(int situation);
double Calc_Negative_Ratio(double a, double b, double c);
