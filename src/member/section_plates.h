// c/t classification of the parts of a check section for EN 1993-1-1 Table 5.2, EN 1999-1-1
// Table 6.2 and DIN 18800-1: per part its stress ratio, compressed share, buckling factor and
// three class limits from its end stresses; per class the largest utilisations.
#pragma once

struct Check_Section_Tables;

// Flags of a request.
enum {
    PLATES_RAISE = 0x1,     // EN 1993: class-3 limit raised for low compression
    PLATES_ALPHA_ONE = 0x2, // compressed share 1 for every stress ratio
    PLATES_FACTOR = 0x4,    // epsilon times the factor
    PLATES_ALU_B = 0x1000,
    PLATES_ALU_WELDED = 0x2000,
};

struct Section_Plates_Request {
    int code; // low 16 bits: 0 DIN 18800, 1 EN 1993, 2 EN 1999
    int flags;
    double f_y, E, W, factor;
    const Check_Section_Tables *tables; // null: the check's own tables
    // 1 to 3: that class's utilisations and epsilon alone (the other classes' and the
    // class-3 square stay 0), each to the bit as among all; 0: every class.
    int one_class;
};

struct Section_Plates_Result {
    double outstand[3], internal[3], all[3]; // largest utilisations of classes 1, 2, 3
    double unused[2];
    double class3_squared;
    double epsilon[3];
};

struct Plate_Part_Request {
    int code, flags, kind;
    double f_y, E, W, sigma_1, sigma_2, unused, factor;
};

struct Plate_Part_Limits {
    double epsilon, epsilon3, alpha, psi, k_sigma, L[3];
};

// 0 when an argument is missing (a given result is cleared), else 1.
int Classify_Section_Plates(const Section_Plates_Request *request, Section_Plates_Result *result);
int Calc_Plate_Part_Limits(const Plate_Part_Request *request, Plate_Part_Limits *limits);

// Older steel forms (EN 1993 for code 1, DIN 18800 for any other code), without the modulus
// correction: the raise compares with W = f_y / gamma_M (f_y when gamma_M <= 0); with
// f_y <= 0 epsilon is 1 and the factor is not applied. Flags 1, 2 and 4 as above.
struct Section_Plates_Steel_Request {
    int code, flags;
    double f_y, gamma_M, factor;
    const Check_Section_Tables *tables; // null: the check's own tables
};
struct Section_Plates_Steel_Result {
    double outstand[3], internal[3], all[3];
};
struct Plate_Part_Steel_Request {
    int code, flags, kind;
    double f_y, gamma_M, factor, sigma_1, sigma_2;
};
struct Plate_Part_Steel_Limits {
    double epsilon, alpha, psi, k_sigma, L[3];
};
int Classify_Section_Plates_Steel(const Section_Plates_Steel_Request *request,
                                  Section_Plates_Steel_Result *result);
int Calc_Plate_Part_Limits_Steel(const Plate_Part_Steel_Request *request,
                                 Plate_Part_Steel_Limits *limits);
