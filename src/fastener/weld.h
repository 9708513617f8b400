// Weld record: one weld of a connection (fillet, slot, butt or plug weld) with its throat,
// penetration, length, opening angle and slot or hole; its init, defaults, copy,
// compare, text form and print; the design strengths after EN 1993-1-8 4.5.3 from the
// weaker of the two joined plates; and the construction limits and effective length of
// EN 1993-1-8 4.1, 4.3 and 4.5 (weld_limits.cpp).
#pragma once
#include <cstdio>

#include "material/steel_plate.h"

enum { WELD_VERSION = 2 };

enum { WELD_FILLET = 0, WELD_SLOT = 1, WELD_BUTT = 2, WELD_PLUG = 3 };

// Print modes of Print_Weld: 0 every kind; 1 fillet welds without their name; 2 fillet
// and butt welds; 3 fillet and butt welds without sides clause.
enum {
    WELD_PRINT_ALL = 0,
    WELD_PRINT_FILLET = 1,
    WELD_PRINT_FILLET_BUTT = 2,
    WELD_PRINT_PLAIN = 3
};

// The sides code travels beside the record: negative not stated, 0 both faces, 1 one side
// in the angle theta (left), 2 one side in 180 - theta (right), other positive one side.
struct Weld {
    int kind;             // WELD_FILLET ..
    double a;             // throat thickness, mm (plug weld: thickness of the plug weld)
    double e;             // penetration depth of a deep-penetration fillet weld, mm
    double l_w;           // weld length, mm; 0 not given
    double theta;         // opening angle, degrees; below 0.1 plates in line
    double d;             // slot or hole diameter, mm
    double l;             // slot or hole length, mm; 0.001 or less not given
    int full_penetration; // butt weld: 1 through the thickness
    int full_length;      // fillet weld: 1 full size over the whole length (l_eff = l_w)
};

// Init (kind 0, theta 90, all else 0), defaults (fillet a 4 mm, full length), copy,
// compare (1 when equal within 0.01).
Weld *Init_Weld(Weld *w);
void Set_Default_Weld(Weld *w);
Weld *Copy_Weld(const Weld *src, Weld *dst);
int Compare_Weld(const Weld *a, const Weld *b);

// Text form: 0 on success, 1 on failure. The reader sets every field the form holds.
int Write_Weld(FILE *file, const Weld *w);
int Read_Weld(FILE *file, Weld *w);
// The values of a weld of the given version after its version number.
int Read_Weld_Values(FILE *file, Weld *w, int version);

// One descriptive line (a second one for a deep-penetration fillet weld without packing).
void Print_Weld(const Weld *w, int sides, int packing, FILE *list, int mode);

// Governing plate of two joined plates: its tensile strength f_u and beta_w.
void Get_Weld_Governing_Plate(const Steel_Plate *a, const Steel_Plate *b, double *f_u,
                              double *beta_w);

// Strengths, N/mm²: f_vw,d of the simplified method and f_1w,d of condition 1 of the
// directional method; 0 without text when gamma_M2 or beta_w is below 0.01.
double Calc_Weld_Shear_Strength_fvwd(const Steel_Plate *a, const Steel_Plate *b, double gamma_M2,
                                     FILE *list, int detail);
double Calc_Weld_Strength_f1wd(const Steel_Plate *a, const Steel_Plate *b, double gamma_M2,
                               FILE *list, int detail);

// Construction limits of one weld between plates of t1 and t2 mm (0 not given); changes
// the weld's angle and a plug weld's hole length. 1 when an input error was found.
int Check_Weld_Limits(Weld *w, double t1, double t2, int sides, int hollow, FILE *list,
                      int show_box, const char *prefix, int verbose);
// Effective length l_eff, mm, with its line when a list is given.
double Print_Weld_Effective_Length(const Weld *w, FILE *list);
// Minimum effective length (EN 1993-1-8 4.5.1(2)); 1 when statically not effective.
int Check_Weld_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE *list,
                                const char *prefix, int verbose);
