// Fastener record: one kind of fastener of a connection (bolt, rivet, injection bolt
// or pin) with its class or material, size, hole and the dimensions the checks need;
// the constant tables of standard bolt sizes, strength classes, rivet steels and pin
// materials with their accessors; the record's init, defaults, copy, compare, text
// form and print. Deriving and checking a record is in fastener_prepare.h.
#pragma once
#include <cstdio>

#include "material/steel_material.h"

enum {
    FASTENER_VERSION = 5,    // version of the text form written
    BOLT_SIZE_COUNT = 12,    // M5 .. M36
    BOLT_GRADE_COUNT = 10,   // 4.6 .. 10.9, stainless 50, 70, 80
    FASTENER_KIND_COUNT = 4, // bolt, rivet, injection bolt, pin
    HOLE_TYPE_COUNT = 6,     // normal, oversize, four slotted holes
    SLIP_CLASS_COUNT = 4,    // friction-surface classes A to D
    FASTENER_KIND_NAME_SIZE = 20
};

enum { FASTENER_BOLT = 0, FASTENER_RIVET = 1, FASTENER_INJECTION_BOLT = 2, FASTENER_PIN = 3 };

enum {
    HOLE_NORMAL = 0,
    HOLE_OVERSIZE = 1,
    HOLE_SHORT_SLOT_PERPENDICULAR = 2, // without the slip-resistant flag: slot horizontal
    HOLE_SHORT_SLOT_PARALLEL = 3,      // without the slip-resistant flag: slot vertical
    HOLE_LONG_SLOT_PERPENDICULAR = 4,
    HOLE_LONG_SLOT_PARALLEL = 5
};

// Stainless classes begin here; the last class of the German annex's carbon steels is 10.9.
enum { BOLT_GRADE_8_8 = 5, BOLT_GRADE_10_9 = 6, BOLT_GRADE_FIRST_STAINLESS = 7 };

// One kind of fastener. Lengths mm, stresses N/mm², forces N.
struct Fastener {
    int kind;                  // FASTENER_BOLT ..
    int size_index;            // 0..11 into the bolt size table
    int grade_index;           // 0..9 into the strength-class table
    int hole_type;             // HOLE_NORMAL ..
    double hole_allowance;     // oversize hole: its clearance; slot: extra slot length
    int hv;                    // 1: set with large width across flats (HV)
    int fitted;                // 1: fitted bolt (d + 1 mm, no clearance)
    int slip_resistant;        // 1: slip-resistant connection with controlled preload
    int countersunk;           // 1: countersunk bolt
    double t_ks;               // height of a countersunk head; 0: head not countersunk
    double t_ms;               // height of a countersunk nut; 0: ordinary nut
    double countersunk_head_d; // outer diameter of the countersunk head
    int material_index;        // rivet: rivet steel 0/1; pin: pin material 0/1; 2: material
    int pin_replaceable;       // pins: 1 replaceable
    Steel_Material material;   // rivet or pin material (derived f_y, f_u used)
    double d0_rivet_pin;       // rivet: hole diameter; pin: pin-hole diameter
    double pin_d;              // pin diameter
    double f_b_resin;          // bearing strength of the injection resin
    double F_pC_given;         // preload given by the user; 0: 0.7 f_ub A_s
    int user_strengths;        // 1: f_yb, f_ub are the user's
    double f_yb, f_ub;         // strengths of the bolt
    double elongation;         // elongation at fracture, %
    int non_standard;          // 1: the dimensions d .. t_m are the user's
    double d;                  // shank diameter
    double delta_d;            // nominal hole clearance
    double A;                  // gross shank area, mm²
    double A_s;                // tensile stress area, mm²
    double d_s;                // width across flats
    double d_e;                // width across corners
    double t_p;                // washer thickness
    double d_p;                // washer outer diameter
    double t_k;                // head height
    double t_m;                // nut height
    int washers;               // 1: one washer (under the nut), 2: both sides
    int derived_grade_index;   // after preparation (not stored, not compared)
    int derived_size_index;    // after preparation (not stored, not compared)
    int preloadable;           // 1: counts as preloaded (not stored, not compared)
};

// The constant tables.
struct Bolt_Size_Tables {
    double mu[SLIP_CLASS_COUNT]; // slip factors of the surface classes A to D
    double d[BOLT_SIZE_COUNT], delta_d[BOLT_SIZE_COUNT];
    double A_s_cm2[BOLT_SIZE_COUNT]; // stress area, cm²
    double d_s[BOLT_SIZE_COUNT], d_e[BOLT_SIZE_COUNT];
    double t_p[BOLT_SIZE_COUNT], d_p[BOLT_SIZE_COUNT];
    double t_k[BOLT_SIZE_COUNT], t_m[BOLT_SIZE_COUNT];
    // HV sets, from M12 (index 4); 0 below
    double hv_d_s[BOLT_SIZE_COUNT], hv_d_e[BOLT_SIZE_COUNT];
    double hv_t_p[BOLT_SIZE_COUNT], hv_d_p[BOLT_SIZE_COUNT];
    double hv_t_k[BOLT_SIZE_COUNT], hv_t_m[BOLT_SIZE_COUNT];
};
struct Bolt_Grade_Tables {
    double value[BOLT_GRADE_COUNT]; // the class as a number (8.8, 10.9, 50)
    double f_yb[BOLT_GRADE_COUNT], f_ub[BOLT_GRADE_COUNT];
    double elongation[BOLT_GRADE_COUNT]; // %, 0 for the stainless classes
};
struct Fastener_Steel {
    char name[24];
    double f_y, f_u;
};
extern const Bolt_Size_Tables Bolt_Size_Table;
extern const Bolt_Grade_Tables Bolt_Grade_Table;
extern const Fastener_Steel Rivet_Steel_Table[2];  // names in 7-character fields
extern const Fastener_Steel Pin_Material_Table[2]; // names in 22-character fields
extern const char Fastener_Kind_Names[FASTENER_KIND_COUNT][FASTENER_KIND_NAME_SIZE];

// Table accessors: outside the table the given value, or the empty text. Each text
// accessor returns its own static buffer, overwritten by its next call.
const char *Get_Bolt_Grade_Text(int grade_index);
const char *Get_Bolt_Size_Text(int size_index);
const char *Get_Rivet_Steel_Name(int index);
const char *Get_Pin_Steel_Name(int index);
double Get_Bolt_Grade_Value(int grade_index, double value);
double Get_Bolt_Yield_Strength(int grade_index, double value);
double Get_Bolt_Tensile_Strength(int grade_index, double value);
double Get_Rivet_Yield_Strength(int index, double value);
double Get_Rivet_Tensile_Strength(int index, double value);
double Get_Pin_Yield_Strength(int index, double value);
double Get_Pin_Tensile_Strength(int index, double value);
double Get_Bolt_Elongation(int grade_index, double d, double L, double value);
double Get_Bolt_Diameter(int size_index, double value, int fitted);
double Get_Bolt_Hole_Clearance(int size_index, double value, int fitted);
double Get_Bolt_Shank_Area(int size_index, double value, int fitted);
double Get_Bolt_Stress_Area(int size_index, double value);
double Get_Bolt_Width_Across_Flats(int size_index, double value, int hv);
double Get_Bolt_Width_Across_Corners(int size_index, double value, int hv);
double Get_Washer_Thickness(int size_index, double value, int hv);
double Get_Washer_Diameter(int size_index, double value, int hv);
double Get_Bolt_Head_Height(int size_index, double value, int hv);
double Get_Nut_Height(int size_index, double value, int hv);
// Slip factor mu of a surface class 0..3; the given value outside.
double Get_Slip_Factor(int slip_class, double value);

// Hole diameter d_0 of the spacing and bearing rules (rivets: the stored hole).
double Get_Fastener_Hole_Diameter(const Fastener *f);

// Init, defaults (HV M20 10.9), copy, compare (1 when equal).
int Init_Fastener(Fastener *f);
int Set_Default_Fastener(Fastener *f);
int Copy_Fastener(const Fastener *src, Fastener *dst);
int Compare_Fastener(const Fastener *a, const Fastener *b);

// Text form: 0 on success, 1 on failure (a kind or hole type outside the tables too).
int Write_Fastener(FILE *file, const Fastener *f);
int Read_Fastener(FILE *file, Fastener *f);

// Description in the output list. thread: 1 thread, 0 shank in the shear plane, negative
// no such line; flags 0 names the kind, bit 8 leaves out the width-across-flats clause.
void Print_Fastener(const Fastener *f, int thread, unsigned flags, FILE *list, int detail);
