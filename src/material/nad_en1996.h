// EN 1996 block of the national-annex set: the partial factors of masonry for
// the three ultimate-limit-state design situations and the serviceability limit
// state (section "#EC6" of a national-annex file).
#pragma once
#include <cstdio>

enum { EC6_PARAMETERS_VERSION = 1 };

struct EC6_Parameters {
    int variant;         // the annex's variant, set after loading
    double gamma_M;      // 2.4.3(1) persistent and transient
    double gamma_M_acc;  // 2.4.3(1) accidental
    double gamma_M_seis; // 2.4.3(1) seismic
    double gamma_M_ser;  // 2.4.4 serviceability
};

// Defaults.
EC6_Parameters *Init_EC6_Parameters(EC6_Parameters *block);
void Init_EC6_Parameters_Variant_1(EC6_Parameters *block);
void Set_EC6_Variant(EC6_Parameters *block, int variant);

// Copy and compare (this compare gives 1 when EQUAL, 0 when different or null).
void Copy_EC6_Parameters(EC6_Parameters *destination, const EC6_Parameters *source);
int Compare_EC6_Parameters(const EC6_Parameters *a, const EC6_Parameters *b);

// Text form: 0 on success for the reader; the writer returns the last print count.
int Write_EC6_Parameters(FILE *file, const EC6_Parameters *block);
int Read_EC6_Parameters(FILE *file, EC6_Parameters *block);
