// EN 1993 block of the national-annex set: partial factors and options of
// EN 1993-1-1/-1-2 and the joint, plate-buckling, fatigue and crane-runway factors
// of EN 1993-1-8/-1-5/-1-9/-6, held as two versioned records so that files of
// older programs stay readable.
#pragma once
#include <cstdio>

enum { EC3_PARAMETERS_VERSION = 4 };

struct EC3_1_Parameters {
    int version;         // format version of the record
    double gamma_M0;     // 6.1(1) cross-sections
    double gamma_M1;     // 6.1(1) member instability
    double gamma_M2;     // 6.1(1) fracture in tension, bolts, welds, bearing
    double gamma_M0_acc; // the same three, accidental design situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int modification_general; // 6.3.2.2(2): 1 = f applied to chi_LT in the general case
    double gamma_M_fi;        // EN 1993-1-2 2.3(1) fire
    double lambda_LT_0;       // 6.3.2.3(1) plateau slenderness
    double beta;              // 6.3.2.3(1) correction factor
    int f_given;              // 6.3.2.3(2): 1 = f given directly
    double f;                 // the given f
    int k_c_from_table;       // 1 = k_c from Table 6.6, 0 = given
    double k_c;               // the given k_c
};

struct EC3_8_Parameters {
    int version;             // format version of the record
    double gamma_M3;         // EN 1993-1-8 2.2(2) slip, category C, ULS
    double gamma_M4;         // injection bolts
    double gamma_M5;         // hollow-section joints in lattice girders
    double gamma_M6_ser;     // pins at SLS
    double gamma_M7;         // preload of high-strength bolts
    double gamma_M3_ser;     // slip, category B, SLS
    int shear_lag_note;      // EN 1993-1-5 3.1(1): note 2 or 3
    double eta;              // EN 1993-1-5 5.1(2) shear buckling factor
    double gamma_Mf_dt_low;  // EN 1993-1-9 3(7): damage tolerant, low consequence
    double gamma_Mf_sl_low;  // safe life, low consequence
    double gamma_Mf_dt_high; // damage tolerant, high consequence
    double gamma_Mf_sl_high; // safe life, high consequence
    double gamma_M_ser;      // EN 1993-6 7.5(1) crane runways, SLS
};

struct EC3_Parameters {
    int variant; // the annex's variant, set after loading
    EC3_1_Parameters ec3_1;
    EC3_8_Parameters ec3_8;
};

// Defaults.
EC3_1_Parameters *Init_EC3_1_Parameters(EC3_1_Parameters *record);
EC3_8_Parameters *Init_EC3_8_Parameters(EC3_8_Parameters *record);
void Init_EC3_Parameters(EC3_Parameters *block);
void Init_EC3_Parameters_Variant_1(EC3_Parameters *block);
void Set_EC3_Variant(EC3_Parameters *block, int variant);

// Copy and compare (non-zero when different).
void Copy_EC3_1_Parameters(EC3_1_Parameters *destination, const EC3_1_Parameters *source);
void Copy_EC3_8_Parameters(EC3_8_Parameters *destination, const EC3_8_Parameters *source);
void Copy_EC3_Parameters(EC3_Parameters *destination, const EC3_Parameters *source);
int Compare_EC3_1_Parameters(const EC3_1_Parameters *a, const EC3_1_Parameters *b);
int Compare_EC3_8_Parameters(const EC3_8_Parameters *a, const EC3_8_Parameters *b);
int Compare_EC3_Parameters(const EC3_Parameters *a, const EC3_Parameters *b);

// Text form.
int Write_EC3_1_Parameters(FILE *file, const EC3_1_Parameters *record);
int Write_EC3_8_Parameters(FILE *file, const EC3_8_Parameters *record);
int Write_EC3_Parameters(FILE *file, const EC3_Parameters *block);
int Read_EC3_1_Parameters(FILE *file, EC3_1_Parameters *record);
int Read_EC3_8_Parameters(FILE *file, EC3_8_Parameters *record);
int Read_EC3_Parameters(FILE *file, EC3_Parameters *block, int nad_file);
