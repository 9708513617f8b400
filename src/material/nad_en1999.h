// EN 1999 block of the national-annex set: the partial factors of aluminium
// members and joints and the constant C of the elastic section check
// (section "#EC9" of a national-annex file).
#pragma once
#include <cstdio>

enum { EC9_PARAMETERS_VERSION = 4 };

struct EC9_Parameters {
    int variant;         // the annex's variant, set after loading
    int version;         // format version (as read)
    double gamma_M0;     // 6.1.3(1) cross-sections
    double gamma_M1;     // 6.1.3(1) instability
    double gamma_M2;     // 6.1.3(1) tensile fracture
    double gamma_Mp;     // 8.1.1(2) pin connections
    double gamma_Mw;     // 8.1.1(2) welded connections
    double gamma_Ms_ser; // 8.1.1(2) slip, SLS
    double gamma_Ms_ult; // 8.1.1(2) slip, ULS
    double gamma_Ma;     // 8.1.1(2) adhesive joints
    double gamma_Mp_ser; // 8.1.1(2) pins, SLS
    double C;            // 6.2.1(5) constant of Eq. (6.15)
};

// Defaults.
EC9_Parameters *Init_EC9_Parameters(EC9_Parameters *block);
void Init_EC9_Parameters_Variant_1(EC9_Parameters *block);
void Set_EC9_Variant(EC9_Parameters *block, int variant);

// Copy and compare (this compare gives 1 when EQUAL, 0 when different or null).
void Copy_EC9_Parameters(EC9_Parameters *destination, const EC9_Parameters *source);
int Compare_EC9_Parameters(const EC9_Parameters *a, const EC9_Parameters *b);

// Text form: 0 on success for the reader; the writer returns the last print count.
int Write_EC9_Parameters(FILE *file, const EC9_Parameters *block);
int Read_EC9_Parameters(FILE *file, EC9_Parameters *block);
