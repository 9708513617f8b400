// Partial safety factors of a part: the set with which a joint, a connection or a
// basic component is verified. By default it follows the active national annex
// (steel: the EN 1993 block; the two member factors of aluminium: the EN 1999
// block); the user may fix his own values instead.
#pragma once
#include <cstdio>

enum { PARTIAL_FACTORS_VERSION = 2 };

// Where the factors come from while they follow the national annex.
enum { PARTIAL_FACTORS_STEEL = 0, PARTIAL_FACTORS_ALUMINIUM = 2 };

struct Partial_Factors {
    int use_nad;         // 1: follow the active national annex; 0: the user's own values
    double gamma_M0;     // resistance of cross-sections
    double gamma_M1;     // resistance of members to instability
    double gamma_M2;     // bolts, welds, plates in bearing, net sections
    double gamma_M3;     // slip resistance, category C
    double gamma_M4;     // bearing of injection bolts
    double gamma_M5;     // joints of hollow sections
    double gamma_M6_ser; // pins at serviceability
    double gamma_M7;     // preload of high-strength bolts
    double gamma_M3_ser; // slip resistance, category B, serviceability
    double gamma_M_ser;  // serviceability
    double gamma_M_fi;   // members in fire
    int source;          // PARTIAL_FACTORS_STEEL or _ALUMINIUM; other: no annex source
};

// National-annex values. Get_Partial_Factors fills the nine factors gamma_M0 ..
// gamma_M3_ser in that order and returns the block used (EC3_Parameters or
// EC9_Parameters), or null.
const void *Get_Partial_Factors(int source, double f[9]);
void Refresh_Partial_Factors(Partial_Factors *p);
double Get_NAD_Gamma_M_ser(void);
double Get_NAD_Gamma_M_fi(void);

// Init, copy, compare (1 when equal within 0.01).
int Init_Partial_Factors(Partial_Factors *p);
void Copy_Partial_Factors(const Partial_Factors *src, Partial_Factors *dst);
int Compare_Partial_Factors(const Partial_Factors *a, const Partial_Factors *b);

// Print into the output list: flags choose the lines (0: all but gamma_M5).
void Print_Partial_Factors(const Partial_Factors *p, FILE *list, unsigned flags);

// Text form: 0 on success.
int Write_Partial_Factors(FILE *f, const Partial_Factors *p);
int Read_Partial_Factors(FILE *f, Partial_Factors *p);
