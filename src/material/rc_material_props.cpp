// Property formulas of the reinforced-concrete rule sets and their tables.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "material/nad_en1992.h"
#include "material/nad_record.h"
#include "material/rc_material.h"
#include "material/rc_material_internal.h"
#include "platform/ruvowin.h"

// Classes 5..19 of DIN 1045-1 and 20..29 of ÖNORM B 4700, N/mm² and ‰.
// clang-format off
static const RC_Class_Row kClasses[] = {
    // f_ck  eps_c1  eps_cu1 eps_c2  eps_cu2 eps_c3  n     f_ctm E_cm
    {12,    -1.8,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  1.6,  21800}, // 5  C12/15
    {16,    -1.9,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  1.9,  23400}, // 6  C16/20
    {20,    -2.1,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  2.2,  24900}, // 7  C20/25
    {25,    -2.2,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  2.6,  26700}, // 8  C25/30
    {30,    -2.3,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  2.9,  28300}, // 9  C30/37
    {35,    -2.4,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  3.2,  29900}, // 10 C35/45
    {40,    -2.5,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  3.5,  31400}, // 11 C40/50
    {45,    -2.55,  -3.5,   -2.0,   -3.5,   -1.35,  2.0,  3.8,  32800}, // 12 C45/55
    {50,    -2.6,   -3.5,   -2.0,   -3.5,   -1.35,  2.0,  4.1,  34300}, // 13 C50/60
    {55,    -2.65,  -3.4,   -2.03,  -3.1,   -1.35,  2.0,  4.2,  35700}, // 14 C55/67
    {60,    -2.7,   -3.3,   -2.06,  -2.7,   -1.4,   1.9,  4.4,  37000}, // 15 C60/75
    {70,    -2.8,   -3.2,   -2.1,   -2.5,   -1.5,   1.8,  4.6,  39700}, // 16 C70/85
    {80,    -2.9,   -3.1,   -2.14,  -2.4,   -1.6,   1.7,  4.8,  42300}, // 17 C80/95
    {90,    -2.95,  -3.0,   -2.17,  -2.3,   -1.65,  1.6,  5.0,  43800}, // 18 C90/105
    {100,   -3.0,   -3.0,   -2.2,   -2.2,   -1.7,   1.55, 5.2,  45200}, // 19 C100/115
    {11.3,  -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  1.6,  26000}, // 20 Ö-B15
    {15,    -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  1.9,  27500}, // 21 Ö-B20
    {18.8,  -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  2.2,  29000}, // 22 Ö-B25
    {22.5,  -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  2.6,  30500}, // 23 Ö-B30
    {27.8,  -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  2.9,  32000}, // 24 Ö-C30/37
    {30,    -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  3.0,  32500}, // 25 Ö-B40
    {33.8,  -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  3.3,  34000}, // 26 Ö-C35/45
    {37.5,  -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  3.5,  35000}, // 27 Ö-B50
    {41.3,  -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  3.8,  36000}, // 28 Ö-C45/55
    {45,    -2.0,   -3.5,   -2.0,   -3.5,   -2.0,   2.0,  4.1,  37000}, // 29 Ö-B60
};

// DIN 1045 (7.88) classes 0..4.
static const RC_Old_Class_Row kOldClasses[] = {
    // beta_WN beta_R E_b    f_ck under the newer codes
    {15,      10.5,  26000, 12}, // 0 B15
    {25,      17.5,  30000, 20}, // 1 B25
    {35,      23,    34000, 28}, // 2 B35
    {45,      27,    37000, 33}, // 3 B45
    {55,      30,    39000, 36}, // 4 B55
};

// Reinforcing steels 0..12; 0..2 are the steels of DIN 1045 (7.88).
static const RC_Grade_Row kGrades[] = {
    // name            f_yk  f_tk/f_yk eps_uk E_s     ductile
    {" BSt 220/340",   220,  1.0,      5,     210000, 0}, // 0
    {" BSt 420",       420,  1.0,      5,     210000, 0}, // 1
    {" BSt 500",       500,  1.0,      5,     210000, 0}, // 2
    {" B500A    ",     500,  1.05,     25,    200000, 0}, // 3
    {" B500B    ",     500,  1.08,     50,    200000, 1}, // 4
    {" ComBAR GFK",    580,  1.0,      6.1,   60000,  0}, // 5
    {" Gitterträger",  420,  1.0,      25,    200000, 0}, // 6
    {" B550A    ",     550,  1.05,     25,    200000, 0}, // 7
    {" B550B    ",     550,  1.08,     50,    200000, 1}, // 8
    {" B600A    ",     600,  1.05,     25,    200000, 0}, // 9
    {" B600B    ",     600,  1.08,     50,    200000, 1}, // 10
    {" Ö-BSt 550",     550,  1.0,      20,    200000, 0}, // 11
    {" Ö-BSt 600",     600,  1.0,      20,    200000, 0}, // 12
};
// clang-format on

static const char *const kClassNames[] = {
    " B15",      " B25",    " B35",      " B45",      " B55",      " C12/15", " C16/20", " C20/25",
    " C25/30",   " C30/37", " C35/45",   " C40/50",   " C45/55",   " C50/60", " C55/67", " C60/75",
    " C70/85",   " C80/95", " C90/105",  " C100/115", " Ö-B15",    " Ö-B20",  " Ö-B25",  " Ö-B30",
    " Ö-C30/37", " Ö-B40",  " Ö-C35/45", " Ö-B50",    " Ö-C45/55", " Ö-B60",  " frei"};

// Position i belongs to class i + 5, so class 9 gives " LC30/33".
static const char *const kLightweightNames[] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28",
                                                " LC30/33", " LC35/38", " LC40/44", " LC45/50",
                                                " LC50/55", " LC55/60", " LC60/66"};

// Classes 5..29 give the row at position class - 5; the old classes 0..4, the free class and
// everything outside give null.
const RC_Class_Row *_RC_Class(int class_index) {
    if (class_index < RC_FIRST_TABLE_CLASS || class_index >= RC_FREE_CLASS)
        return nullptr;
    return &kClasses[class_index - RC_FIRST_TABLE_CLASS];
}

// Non-null only for 0..4, so callers also use the result as the test for an old class.
const RC_Old_Class_Row *_RC_Old_Class(int class_index) {
    if (class_index < 0 || class_index >= RC_FIRST_TABLE_CLASS)
        return nullptr;
    return &kOldClasses[class_index];
}

// The free grade has no row and gives null, like an index out of range.
const RC_Grade_Row *_RC_Grade(int grade_index) {
    if (grade_index < 0 || grade_index >= RC_FREE_GRADE)
        return nullptr;
    return &kGrades[grade_index];
}

// Null above class 15, where the lightweight names end although the normal-weight classes go on.
const char *_RC_Lightweight_Name(int class_index) {
    if (class_index < RC_FIRST_TABLE_CLASS || class_index > 15)
        return nullptr;
    return kLightweightNames[class_index - RC_FIRST_TABLE_CLASS];
}

// Type 21 and negative types take the EN 1992 formulas wherever this test is used. Some functions,
// such as Get_RC_Alpha_i and Get_RC_Partial_Factors, compare the type directly and group the types
// differently.
bool _RC_Is_EN(int type) {
    return type == RC_TYPE_EN1992 || type == 21 || type < 0;
}

// Lightweight concrete is recognised by its density.
static bool _Is_Lightweight(double rho) {
    // A density of exactly 2000 still counts as lightweight.
    return rho < 2001.0;
}

// Factor on tensile strength and ultimate strain: 1 at a density of 2200, about 0.836 at 1600.
static double _Eta_1(double rho) {
    return 0.4 + 0.6 * rho / 2200.0;
}

// Factor on the modulus, about 0.529 at 1600. It is applied without asking _Is_Lightweight, so a
// density of 2200 is what leaves the modulus unchanged.
static double _Eta_E(double rho) {
    return (rho / 2200.0) * (rho / 2200.0);
}

// The table row for a class of DIN 1045-1 or ÖNORM; any other class (the old
// classes, the free class) is looked up by its strength.
static const RC_Class_Row *_Table_Row(int class_index, double f_ck) {
    const RC_Class_Row *row = _RC_Class(class_index);
    // Never null: Find_RC_Class returns 0..24, which maps to classes 5..29. The callers
    // dereference the row without a test and rely on this.
    return row ? row : _RC_Class(Find_RC_Class(f_ck) + RC_FIRST_TABLE_CLASS);
}

// b of the DIN 1045-1 rules for high-strength concrete; a > 1.099 means "factors 1".
static double _High_Strength_Divisor(double f_ck, bool *unity) {
    // Up to f_ck 50 the divisor is 1, then it falls: f_ck 70 gives a = 0.14 and b = 0.96. The
    // unity flag keeps callers from dividing by a b near or below 0, since 1.1 - a vanishes at
    // f_ck 550.
    double a = 0.002 * f_ck;
    *unity = a > 1.099;
    return a < 0.1 ? 1.0 : 1.1 - a;
}

// EN 1992: the factors of the block per design situation (the recommended values
// without one); situation 2 leaves both as they are. DIN 1045 (7.88): 1. DIN 1045-1
// and ÖNORM raise gamma_c for high-strength concrete.
void Get_RC_Partial_Factors(int type, double f_ck, int situation, double *gamma_c, double *gamma_s,
                            const EC2_Parameters *block) {
    // Both pointers may be null. The incoming values matter only in situation 2, which keeps or
    // scales them, so the caller must set them beforehand in that case.
    double gc = gamma_c ? *gamma_c : 0.0;
    double gs = gamma_s ? *gamma_s : 0.0;
    if (type == RC_TYPE_EN1992 || type == 21) {
        if (situation == 0) {
            gc = block ? block->gamma_c[EC2_PERSISTENT] : 1.5;
            gs = block ? block->gamma_s[EC2_PERSISTENT] : 1.15;
        } else if (situation == 1) {
            gc = block ? block->gamma_c[EC2_ACCIDENTAL] : 1.2;
            gs = block ? block->gamma_s[EC2_ACCIDENTAL] : 1.0;
        } else if (situation != 2) {
            gc = block ? block->gamma_c_sls : 1.0;
            gs = block ? block->gamma_s_sls : 1.0;
        }
    } else if (type == RC_TYPE_DIN1045_88) {
        gc = gs = 1.0;
    } else {
        bool unity = false;
        double b = _High_Strength_Divisor(f_ck, &unity);
        if (unity) {
            gc = gs = 1.0;
        } else if (situation == 0) {
            // For f_ck 70 this is 1.5 / 0.96 = 1.5625; gamma_s does not depend on the strength.
            gc = 1.5 / b;
            gs = 1.15;
        } else if (situation == 1) {
            gc = 1.3 / b;
            gs = 1.0;
        } else if (situation == 2) {
            // Scales the caller's own gamma_c, which is then written back, so a second call on the
            // same variable divides by b again.
            gc = gc / b;
        } else {
            gc = gs = 1.0;
        }
    }
    if (gamma_c)
        *gamma_c = gc;
    if (gamma_s)
        *gamma_s = gs;
}

double Get_RC_Plain_Gamma_c(int situation, double f_ck, double value) {
    bool unity = false;
    double b = _High_Strength_Divisor(f_ck, &unity);
    if (unity)
        return value;
    if (situation == 0)
        return 1.8 / b;
    if (situation == 1)
        return 1.55 / b;
    if (situation == 2)
        return 1.2 * value;
    return 1.0;
}

// The limit is 0.45 while the first concrete is normal weight below C55, else 0.35;
// DIN 1045 (7.88) and an EN set under the recommended rules have none (0).
double Get_RC_Xi_Limit(const RC_Material_Set *set, double x) {
    double a = 0.35;
    if (set && set->concrete_count > 0 && set->concretes && set->concretes[0].f_ck < 54.9 &&
        !set->concretes[0].lightweight)
        a = 0.45;
    // Comes after the strength test because it overrides it: without a limit in the rules, or
    // without a set, the concrete does not matter.
    if (!set || set->code == 0 || ((set->ec2 || set->ec2_bridge) && Get_NAD_Variant() == 0))
        a = 0.0;
    // A requested x can only tighten the limit: with a = 0.45, 0.30 stays 0.30, while 0.60 and 0
    // both give 0.45. With a = 0 the result is 0 for each requested x.
    return x < 0.001 || x > a ? a : x;
}

double Get_RC_Tau_d(int class_index, double f_ck) {
    static const double kOenorm[] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};
    // The Austrian classes read the table by position; the others, old and free classes included,
    // use the cube root, so f_ck 27 gives 0.27.
    if (class_index >= RC_FIRST_OENORM_CLASS && class_index < RC_FREE_CLASS)
        return kOenorm[class_index - RC_FIRST_OENORM_CLASS];
    return 0.09 * std::cbrt(f_ck);
}

// The flag matters only for the old classes: class 1 is 25 under DIN 1045 (7.88) and 20 under the
// newer codes. The free class gives 0, so its strength must come from the caller.
double Get_RC_Class_Strength(int newer_codes, int class_index) {
    if (const RC_Old_Class_Row *old = _RC_Old_Class(class_index))
        return newer_codes ? old->newer_strength : old->beta_WN;
    if (const RC_Class_Row *row = _RC_Class(class_index))
        return row->f_ck;
    return 0.0;
}

// Position 0..23 among the strengths of classes 5..28, 24 when none fits.
int Find_RC_Class(double f_ck) {
    const int count = 24;
    // Exact matches are sought in all 24 rows before rounding up. Otherwise 37.5 would stop at the
    // row for 40 (index 6) instead of its own (index 22). A strength found in both groups, such as
    // 30, gives the earlier DIN row.
    for (int i = 0; i < count; i++)
        if (std::fabs(kClasses[i].f_ck - f_ck) < 0.001)
            return i;
    // Rounds up to the next row with a tolerance of 0.1: 28 gives index 4 (f_ck 30). The first 15
    // rows ascend to 100 and must stay in that order for this to work.
    for (int i = 0; i < count; i++)
        if (kClasses[i].f_ck + 0.1 > f_ck)
            return i;
    return count;
}

// Rounds up to the next class: 30 is below 35.1 and gives class 2. From 45.1 on the result is
// class 4.
int Find_DIN1045_Class(double beta_WN) {
    static const double kLimits[] = {15.1, 25.1, 35.1, 45.1};
    for (int i = 0; i < 4; i++)
        if (std::fabs(beta_WN - kOldClasses[i].beta_WN) < 0.001 || beta_WN < kLimits[i])
            return i;
    return 4;
}

double Get_RC_Alpha_i(int type, double f_cm) {
    if (type == RC_TYPE_DIN1045_1) {
        // Rises with the strength and is held at 1 from f_cm 88 on; f_cm 38 gives about 0.886.
        double a = 0.8 + f_cm / 440.0;
        return a < 0.8 ? 0.8 : (a > 1.0 ? 1.0 : a);
    }
    if (type == RC_TYPE_EN1992 || type < 0) // a negative type is EN 1992 without tables
        return 1.0 / 1.05;
    return 1.0;
}

// Mean strength. For lightweight concrete of EN 1992 below LC20 the margin over
// f_ck grows smoothly from 5 N/mm² (f_ck 12) to the usual 8 N/mm² (f_ck 20).
double Calc_RC_f_cm(int type, double f_ck, double rho) {
    // Below 12 no rule set adds a margin, so Ö-B15 keeps 11.3 and the result jumps at 12.
    if (f_ck < 12.0)
        return f_ck;
    if (type == RC_TYPE_DIN1045_88)
        return f_ck + 5.0;
    if (_RC_Is_EN(type) && _Is_Lightweight(rho) && f_ck < 20.0) {
        // For f_ck 16, d is 4 and the result is 16 + 4 * (0.125 + 0.125) + 5 = 22.
        double d = f_ck - 12.0;
        return f_ck + d * (d / 32.0 + 1.0 / 8.0) + 5.0;
    }
    return f_ck + 8.0;
}

// Plasticity number k of the nonlinear law: at least the elastic ratio e.
double Calc_RC_k(int type, double f_cm, double E, double eps_c1) {
    // E is taken as the return value of Calc_RC_E_cm, not its E_c0m: both branches below undo the
    // reduction made there, so passing E_c0m would count it twice.
    double e = 1.0;
    double E_eff = E;
    if (type == RC_TYPE_DIN1045_1) {
        double alpha_i = Get_RC_Alpha_i(type, f_cm);
        E_eff = E / alpha_i;
        e = f_cm < 0.0 ? 1.25 : 1.0 / alpha_i;
    } else if (type == RC_TYPE_EN1992 || type < 0) {
        E_eff = 1.05 * E;
        e = 1.05;
    }
    // eps_c1 is negative and in ‰, hence the sign and the 1000. EN 1992 with f_ck 30 and density
    // 2200 has f_cm 38, E about 32840 and eps_c1 about -2.16, which gives k of about 1.96.
    double k = -E_eff * eps_c1 / f_cm / 1000.0;
    return k > e ? k : e;
}

double Calc_RC_Eps_c1(int type, int class_index, double f_ck, double rho, double *eps_cu1) {
    // These start values stay in force for DIN 1045 (7.88) at normal weight.
    double c1 = -2.0, cu1 = -3.5;
    double f_cm = Calc_RC_f_cm(type, f_ck, rho);
    if (_RC_Is_EN(type)) {
        double p = 0.7 * std::pow(f_cm, 0.31);
        c1 = -(p < 2.8 ? p : 2.8);
        if (f_ck > 50.0) {
            double q = 2.8 + 27.0 * std::pow((98.0 - f_cm) / 100.0, 4);
            // Uses p without the cap of 2.8, so the ultimate strain is not smaller in magnitude
            // than c1: at f_ck 90, c1 is -2.8 and cu1 about -2.9.
            cu1 = -(q > p ? q : p);
        }
    } else if (type != RC_TYPE_DIN1045_88) {
        const RC_Class_Row *row = _Table_Row(class_index, f_ck);
        c1 = row->eps_c1;
        cu1 = row->eps_cu1;
    }
    // Must come last, since it replaces the values of each rule set: lightweight concrete is taken
    // as linear up to failure, with both strains equal to -f_cm / E.
    if (_Is_Lightweight(rho)) {
        // The class modulus of the rule set (the table values for ÖNORM).
        double E = Calc_RC_E_cm(type, class_index, f_ck, rho, nullptr);
        // E is 0 under DIN 1045 (7.88) for a class outside 0..4; the strains are then 0 instead of
        // a division by zero.
        c1 = cu1 = std::fabs(E) > 0.0 ? -1000.0 * f_cm / E : 0.0;
    }
    if (eps_cu1)
        *eps_cu1 = cu1;
    return c1;
}

double Calc_RC_Eps_c2(int type, int class_index, double f_ck, double rho, double *eps_cu2) {
    double c2 = -2.0, cu2 = -3.5;
    if (_RC_Is_EN(type)) {
        if (f_ck > 50.0) {
            // f_ck 70 gives c2 of about -2.42 and cu2 of about -2.66; at f_ck 90 both meet at
            // -2.6.
            double p = 2.0 + 0.085 * std::pow(f_ck - 50.0, 0.53);
            c2 = -(p < 2.6 ? p : 2.6);
            cu2 = -(2.6 + 35.0 * std::pow((90.0 - f_ck) / 100.0, 4));
        }
    } else if (type != RC_TYPE_DIN1045_88) {
        const RC_Class_Row *row = _Table_Row(class_index, f_ck);
        c2 = row->eps_c2;
        cu2 = row->eps_cu2;
    }
    if (_Is_Lightweight(rho)) {
        double eta_1 = _Eta_1(rho);
        if (_RC_Is_EN(type)) {
            cu2 *= eta_1;
            // Scaling can bring cu2 closer to zero than c2; the diagram would then end before its
            // peak strain.
            if (cu2 > c2)
                cu2 = c2;
        } else if (cu2 < -eta_1 * 3.5) {
            // The other rule sets limit the strain instead of scaling it: at density 1600 a -3.5
            // becomes about -2.93, while the -2.7 of C60/75 stays.
            cu2 = -eta_1 * 3.5;
        }
    }
    if (eps_cu2)
        *eps_cu2 = cu2;
    return c2;
}

double Calc_RC_Eps_c3(int type, int class_index, double f_ck, double rho, double *eps_cu3) {
    double c3 = -1.35, cu3 = -3.5;
    if (_RC_Is_EN(type)) {
        c3 = -1.75;
        if (f_ck > 50.0) {
            double p = 1.75 + 0.55 * (f_ck - 50.0) / 40.0;
            c3 = -(p < 2.4 ? p : 2.4);
        }
        // Only the ultimate strain is wanted and the returned c2 is dropped. This way the
        // lightweight reduction is included as well.
        Calc_RC_Eps_c2(type, class_index, f_ck, rho, &cu3);
    } else if (type != RC_TYPE_DIN1045_88) {
        const RC_Class_Row *row = _Table_Row(class_index, f_ck);
        c3 = row->eps_c3;
        // The table has no eps_cu3 column; both laws share eps_cu2.
        cu3 = row->eps_cu2;
    }
    if (eps_cu3)
        *eps_cu3 = cu3;
    return c3;
}

double Calc_RC_E_c0m(int type, int class_index, double f_ck, double rho) {
    double f_cm = Calc_RC_f_cm(type, f_ck, rho);
    const RC_Old_Class_Row *old = _RC_Old_Class(class_index);
    // This rule set has no formula for the modulus, so a class outside 0..4 gives 0 and callers
    // must expect that.
    if (type == RC_TYPE_DIN1045_88)
        return old ? old->E_b : 0.0;
    if (type == RC_TYPE_OENORM) {
        if (old)
            return old->E_b;
        if (const RC_Class_Row *row = _RC_Class(class_index))
            return row->E_cm;
        // Reached only by the free class or an unknown index. The density is not used in the ÖNORM
        // branch.
        return 22000.0 * std::pow(f_cm / 10.0, 0.3);
    }
    if (_RC_Is_EN(type))
        return 23100.0 * std::pow(f_cm / 10.0, 0.3) * _Eta_E(rho);
    return 9500.0 * std::cbrt(f_cm) * _Eta_E(rho);
}

double Calc_RC_E_cm(int type, int class_index, double f_ck, double rho, double *E_c0m) {
    double f_cm = Calc_RC_f_cm(type, f_ck, rho);
    double E, E0;
    if (type == RC_TYPE_DIN1045_88 || type == RC_TYPE_OENORM) {
        E = E0 = Calc_RC_E_c0m(type, class_index, f_ck, rho);
    } else if (_RC_Is_EN(type)) {
        E = 22000.0 * std::pow(f_cm / 10.0, 0.3) * _Eta_E(rho);
        E0 = 1.05 * E;
    } else {
        E0 = 9500.0 * std::cbrt(f_cm) * _Eta_E(rho);
        // The type is named outright because each remaining rule set lands here, and
        // Get_RC_Alpha_i gives 1 for types it does not know. At density 2200, f_cm 38 gives about
        // 31940 * 0.886 = 28300, the table value of C30/37.
        E = Get_RC_Alpha_i(RC_TYPE_DIN1045_1, f_cm) * E0;
    }
    if (E_c0m)
        *E_c0m = E0;
    return E;
}

double Calc_RC_f_ctm(int type, int class_index, double f_ck, double rho, double given) {
    double f_ctm;
    const RC_Old_Class_Row *old = _RC_Old_Class(class_index);
    const RC_Class_Row *row = _RC_Class(class_index);
    if ((type == RC_TYPE_DIN1045_88 || type == RC_TYPE_OENORM) && old) {
        f_ctm = 0.25 * std::pow(old->beta_WN, 2.0 / 3.0);
    } else if (type == RC_TYPE_DIN1045_88) {
        // The only use of given: DIN 1045 (7.88) with a class outside 0..4.
        f_ctm = given;
    } else if (type == RC_TYPE_OENORM && row) {
        f_ctm = row->f_ctm;
    } else if (f_ck < 54.9) {
        f_ctm = 0.30 * std::pow(f_ck, 2.0 / 3.0);
    } else {
        // For f_ck 60, f_cm is 68 and the result 2.12 * ln(7.8), about 4.35.
        f_ctm = 2.12 * std::log(1.0 + Calc_RC_f_cm(type, f_ck, rho) / 10.0);
    }
    // Applies after each branch, so table values and given are reduced too.
    if (_Is_Lightweight(rho))
        f_ctm *= _Eta_1(rho);
    return f_ctm;
}

double Calc_RC_Bond_Base(int type, int class_index, double f_ck, double rho, double given) {
    return 1.575 * Calc_RC_f_ctm(type, class_index, f_ck, rho, given);
}

double Calc_RC_n(int type, int class_index, double f_ck) {
    if (type == RC_TYPE_DIN1045_88)
        return 2.0;
    if (_RC_Is_EN(type))
        return f_ck > 50.0 ? 1.4 + 23.4 * std::pow((90.0 - f_ck) / 100.0, 4) : 2.0;
    return _Table_Row(class_index, f_ck)->n;
}

double Get_RC_Constant(int flag_1, int flag_2) {
    if (flag_1 == 0)
        return 2.6749687014126984;
    return flag_2 ? 2.5 : 3.0;
}

int Calc_RC_Count(int flag_1, int flag_2, int x) {
    // The division drops the remainder: x 2450 with flag_2 set gives 24, plus 1 when flag_1 is 0.
    // Without flag_2, x is ignored.
    return (flag_2 ? x / 100 : 24) + (flag_1 == 0 ? 1 : 0);
}

double Get_RC_Steel_f_yk(int grade_index) {
    const RC_Grade_Row *row = _RC_Grade(grade_index);
    // 0 also stands for the free grade, whose strength the caller must hold itself.
    return row ? row->f_yk : 0.0;
}

double Get_RC_Steel_E_s(int grade_index) {
    const RC_Grade_Row *row = _RC_Grade(grade_index);
    return row ? row->E_s : 0.0;
}

double Get_RC_Steel_f_tk(int grade_index, double f_yk, double *eps_uk) {
    const RC_Grade_Row *row = _RC_Grade(grade_index);
    // Without a row f_yk comes back unchanged and eps_uk is not written, so the caller must preset
    // it. With one, the ratio is applied to the f_yk passed in: grade 4 turns 500 into 540.
    if (!row)
        return f_yk;
    if (eps_uk)
        *eps_uk = row->eps_uk;
    return f_yk * row->tk_ratio;
}

int Is_RC_Steel_Ductile(int grade_index) {
    const RC_Grade_Row *row = _RC_Grade(grade_index);
    return row ? row->ductile : 0;
}

const char *Get_RC_Concrete_Name(int class_index) {
    // One buffer for all calls: the next call overwrites the text, so copy it before asking for a
    // second name. The function is not reentrant.
    static char buffer[24];
    const char *name =
        class_index >= 0 && class_index <= RC_FREE_CLASS ? kClassNames[class_index] : "";
    std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

const char *Get_RC_Steel_Name(int grade_index, int bending_design) {
    // Separate from the buffer of the concrete names, so one text of each kind can be held
    // together.
    static char buffer[24];
    const char *name = "";
    if (const RC_Grade_Row *row = _RC_Grade(grade_index))
        name = row->name;
    else if (grade_index == RC_FREE_GRADE)
        name = bending_design ? "Biegebemessung" : " frei";
    std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

const char *Format_RC_Exponent(double n) {
    static char buffer[16];
    // A negative n prints as dashes and one of 100 or more as a block; only values between are
    // formatted as numbers.
    if (n < 0.0)
        std::snprintf(buffer, sizeof buffer, "  --- ");
    else if (n >= 100.0)
        std::snprintf(buffer, sizeof buffer, " Block");
    else
        formatNumber(n, 0, 6, 0, 2, buffer);
    return buffer;
}
