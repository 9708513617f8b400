// Steel material record: the material of one part of a joint or member, a
// structural steel of the EC3 table, a steel of the grade library or an aluminium
// alloy, each with tabulated or user strengths for three thickness bands, and the
// yield and tensile strength derived for the part's thickness. Stored as a
// versioned text form in the position's input file and the joint record.
#pragma once
#include <cstdio>

enum {
    STEEL_MATERIAL_NAME_LENGTH = 25, // the name is kept padded with blanks to this length
    STEEL_MATERIAL_VERSION = 2       // version of the text form written
};

// What the grade field names.
enum {
    MATERIAL_KIND_EC3 = 0,      // EC grade index 0..30 of the EC3 table
    MATERIAL_KIND_LIBRARY = 1,  // EC grade index 0..10, mapped to the grade library
    MATERIAL_KIND_ALUMINIUM = 2 // alloy id of the aluminium library
};

struct Steel_Material {
    int grade;                                 // EC grade index or alloy id (see kind)
    char name[STEEL_MATERIAL_NAME_LENGTH + 1]; // free designation, padded with blanks
    int user_values;               // 1: band strengths, E, beta_w, alpha_T are the user's
    double fy_40, fu_40;           // f_y, f_u for t <= 40 mm, N/mm² (aluminium: f_o, f_u)
    double fy_80, fu_80;           // f_y, f_u for 40 < t <= 80 mm, N/mm²
    double fy_over_80, fu_over_80; // f_y, f_u for t > 80 mm, N/mm²
    double E;                      // elastic modulus, N/mm²
    double beta_w;                 // weld correlation factor
    int ec_grade;                  // EC grade index standing for this steel in family tests
    int kind;                      // MATERIAL_KIND_*; set by the owner, not stored
    double fy, fu;                 // strengths for the part's thickness, N/mm² (not stored)
    double G;                      // shear modulus, N/mm²
    double nu;                     // Poisson's ratio
    double alpha_T;                // thermal expansion coefficient, 10^-5 per K
};

// Init, defaults, copy.
int Init_Steel_Material(Steel_Material *m);
void Reset_Steel_Material(Steel_Material *m);
void Copy_Steel_Material(const Steel_Material *src, Steel_Material *dst);
void Set_Steel_Material_For_Thickness(const Steel_Material *src, Steel_Material *dst, double t);

// Compare: 1 when equal within 0.01.
int Compare_Steel_Material(const Steel_Material *a, const Steel_Material *b);

// Derive and check for a part of thickness t mm; 1 when a value was corrected or a
// check failed. Failed checks go to the output list (list may be null) and, with
// show_messages, to a message box; prefix (null for none) names the part.
int Prepare_Steel_Material(Steel_Material *m, double t, FILE *list, int show_messages,
                           const char *prefix);

// The largest values the reader takes: strengths and E in N/mm², alpha_T in 10^-5 per K.
// The material page's fields hold to them.
const double Steel_Strength_Max = 10000.0, Steel_Modulus_Max = 1.0e6, Steel_Alpha_T_Max = 1000.0;

// Text form: 0 on success.
int Write_Steel_Material(FILE *f, const Steel_Material *m);
int Read_Steel_Material(FILE *f, Steel_Material *m);
// The same, with why it failed in reason (may be null): the field, its text as written and its
// range; the stream stands on the field's line.
struct Read_Reason;
int Read_Steel_Material_Reporting(FILE *f, Steel_Material *m, Read_Reason *reason);
