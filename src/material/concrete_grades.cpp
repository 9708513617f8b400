#include "material/concrete_grades.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "base/versioned_file.h"

// DIN 1045 (7.88) classes, kN/m².
// clang-format off
static const DIN1045_Concrete kDinConcretes[DIN1045_CONCRETE_COUNT] = {
    // name  beta_WN beta_R tau_011 tau_012 tau_02 tau_1_I tau_1_II E_b
    {"B15",  15000,  10500,  250,  350,  1200,  1400,  700,   26000000},
    {"B25",  25000,  17500,  350,  500,  1800,  1800,  900,   30000000},
    {"B35",  35000,  23000,  400,  600,  2400,  2200,  1100,  34000000},
    {"B45",  45000,  27000,  500,  700,  2700,  2600,  1300,  37000000},
    {"B55",  55000,  30000,  550,  800,  3000,  3000,  1500,  39000000},
};
// clang-format on

// DIN 1045 (7.88) steels.
// clang-format off
static const DIN1045_Steel kDinSteels[DIN1045_STEEL_COUNT] = {
    // name          beta_S  eps_limit factor E_s
    {"BSt 220/340",  220000,  0.005,  1.01,  210000000},
    {"BSt 420 S",    420000,  0.005,  1.30,  210000000},
    {"BSt 500 S",    500000,  0.005,  1.40,  210000000},
};
// clang-format on

// Tensile strengths of the three old steels, kN/m².
static const double kDinSteelTensile[DIN1045_STEEL_COUNT] = {340000, 420000, 500000};

// One row of the DIN 1045-1 class table (normal and lightweight share it).
struct _Class_Row {
    const char *name;       // normal-weight name
    const char *light_name; // lightweight name ("" for the four highest classes)
    double f_ck;            // kN/m²
    double eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// clang-format off
static const _Class_Row kClasses[CONCRETE_CLASS_COUNT] = {
    // name     light      f_ck    eps_c1   eps_c1u  eps_c2    eps_c2u  n
    {"C12/15",    "LC12/13",  12000,   -0.0018,   -0.0035,  -0.002,    -0.0035,  2}, // 0
    {"C16/20",    "LC16/18",  16000,   -0.0019,   -0.0035,  -0.002,    -0.0035,  2}, // 1
    {"C20/25",    "LC20/22",  20000,   -0.0021,   -0.0035,  -0.002,    -0.0035,  2}, // 2
    {"C25/30",    "LC25/28",  25000,   -0.0022,   -0.0035,  -0.002,    -0.0035,  2}, // 3
    {"C30/37",    "LC30/33",  30000,   -0.0023,   -0.0035,  -0.002,    -0.0035,  2}, // 4
    {"C35/45",    "LC35/38",  35000,   -0.0024,   -0.0035,  -0.002,    -0.0035,  2}, // 5
    {"C40/50",    "LC40/44",  40000,   -0.0025,   -0.0035,  -0.002,    -0.0035,  2}, // 6
    {"C45/55",    "LC45/50",  45000,   -0.00255,  -0.0035,  -0.002,    -0.0035,  2}, // 7
    {"C50/60",    "LC50/55",  50000,   -0.0026,   -0.0035,  -0.002,    -0.0035,  2}, // 8
    {"C55/67",    "LC55/60",  55000,   -0.00265,  -0.0034,  -0.00203,  -0.0031,  2}, // 9
    {"C60/75",    "LC60/66",  60000,   -0.0027,   -0.0033,  -0.00206,  -0.0027,  1.9}, // 10
    {"C70/85",    "",         70000,   -0.0028,   -0.0032,  -0.0021,   -0.0025,  1.8}, // 11
    {"C80/95",    "",         80000,   -0.0029,   -0.0031,  -0.00214,  -0.0024,  1.7}, // 12
    {"C90/105",   "",         90000,   -0.00295,  -0.003,   -0.00217,  -0.0023,  1.6}, // 13
    {"C100/115",  "",         100000,  -0.003,    -0.003,   -0.0022,   -0.0022,  1.55}, // 14
};
// clang-format on

static void _Copy_Name(char *dst, size_t size, const char *src) {
    std::snprintf(dst, size, "%s", src);
}

// Index within [0, count): negative values take the first row, larger ones the last.
static int _Clamp_Index(int index, int count) {
    if (index < 0)
        return 0;
    return index < count ? index : count - 1;
}

int Init_DIN1045_Concrete(DIN1045_Concrete *record, int index) {
    if (record)
        *record = kDinConcretes[_Clamp_Index(index, DIN1045_CONCRETE_COUNT)];
    return index + 5;
}

int Define_Free_DIN1045_Concrete(DIN1045_Concrete *record) {
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)",
                "B25");
    if (record)
        *record = kDinConcretes[1];
    return 1;
}

void Init_DIN1045_Steel(DIN1045_Steel *record, int index) {
    if (record)
        *record = kDinSteels[_Clamp_Index(index, DIN1045_STEEL_COUNT)];
}

int Define_Free_DIN1045_Steel(DIN1045_Steel *record) {
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)",
                "BSt 500 S");
    if (record)
        *record = kDinSteels[2];
    return 1;
}

int Check_DIN1045_Concrete(const DIN1045_Concrete *) {
    return 1;
}
int Check_DIN1045_Steel(const DIN1045_Steel *) {
    return 1;
}

// f_cm in N/mm² from f_ck in kN/m².
static double _Mean_Strength(double f_ck) {
    return f_ck / 1000.0 + 8.0;
}

// E_c0m in kN/m².
double Calc_Concrete_E_c0m(double f_ck) {
    return 9500000.0 * std::cbrt(_Mean_Strength(f_ck));
}

double Calc_Concrete_E_cm(double f_ck) {
    double f_cm = _Mean_Strength(f_ck);
    double alpha_i = f_cm / 440.0 < 0.2 ? 0.8 + f_cm / 440.0 : 1.0;
    return alpha_i * Calc_Concrete_E_c0m(f_ck);
}

// A class of the table. The lightweight peak strain follows from the mean
// strength and the initial modulus, both taken in N/mm²; the modulus is scaled
// with the square of the density ratio.
void Init_Concrete_Grade(Concrete_Grade *record, int index, int lightweight, double density) {
    if (!record)
        return;
    record->lightweight = lightweight;
    record->rho = lightweight ? density : 2200.0;
    if (index < 0 || index >= CONCRETE_CLASS_COUNT)
        return;
    const _Class_Row &row = kClasses[index];
    _Copy_Name(record->name, sizeof record->name, lightweight ? row.light_name : row.name);
    record->f_ck = row.f_ck;
    record->alpha = lightweight ? 0.80 : 0.85;
    if (!lightweight) {
        record->eps_c1 = row.eps_c1;
        record->eps_c1u = row.eps_c1u;
    }
    record->eps_c2 = row.eps_c2;
    record->eps_c2u = row.eps_c2u;
    record->n = row.n;
    record->marker = 1;
    record->E_cm = Calc_Concrete_E_cm(record->f_ck);
    if (lightweight) {
        double f_cm = _Mean_Strength(record->f_ck);
        double E_c0m = Calc_Concrete_E_c0m(record->f_ck) / 1000.0;
        double eps = std::fabs(E_c0m) < 0.00001 ? 0.0 : -1.2 * f_cm / E_c0m;
        record->eps_c1 = eps;
        record->eps_c1u = eps;
        record->E_cm *= (record->rho / 2200.0) * (record->rho / 2200.0);
    }
}

void Copy_Concrete_Grade(Concrete_Grade *destination, const Concrete_Grade *source) {
    if (!destination || !source || destination == source)
        return;
    *destination = *source;
    size_t n = strnlen(source->name, sizeof source->name);
    if (n > 49)
        n = 49; // the name is taken over with at most 49 characters
    std::memset(destination->name, 0, sizeof destination->name);
    std::memcpy(destination->name, source->name, n);
}

void Interpolate_Concrete_Strains(double f_ck, double *eps_c1, double *eps_c1u) {
    double e1, e1u;
    if (f_ck <= kClasses[0].f_ck) {
        e1 = -0.0018;
        e1u = -0.0035;
    } else if (f_ck > kClasses[CONCRETE_CLASS_COUNT - 1].f_ck) {
        e1 = -0.003;
        e1u = -0.003;
    } else {
        int k = 1;
        while (k < CONCRETE_CLASS_COUNT - 1 && f_ck > kClasses[k].f_ck)
            k++;
        const _Class_Row &a = kClasses[k - 1];
        const _Class_Row &b = kClasses[k];
        double s = (f_ck - a.f_ck) / (b.f_ck - a.f_ck);
        e1 = a.eps_c1 + s * (b.eps_c1 - a.eps_c1);
        e1u = a.eps_c1u + s * (b.eps_c1u - a.eps_c1u);
    }
    if (eps_c1)
        *eps_c1 = e1;
    if (eps_c1u)
        *eps_c1u = e1u;
}

void Convert_DIN1045_Concrete(Concrete_Grade *record, int index) {
    if (!record)
        return;
    const DIN1045_Concrete &old = kDinConcretes[_Clamp_Index(index, DIN1045_CONCRETE_COUNT)];
    std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", old.name);
    record->f_ck = 0.78125 * old.beta_WN;
    record->alpha = 0.85;
    Interpolate_Concrete_Strains(record->f_ck, &record->eps_c1, &record->eps_c1u);
    record->eps_c2 = -0.002;
    record->eps_c2u = -0.0035;
    record->n = 2.0;
    record->lightweight = 0;
    record->rho = 2200.0;
    record->marker = 1;
    record->E_cm = old.E_b;
}

void Convert_DIN1045_Steel(Reinforcing_Steel *record, int index) {
    if (!record)
        return;
    int i = _Clamp_Index(index, DIN1045_STEEL_COUNT);
    std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)",
                  kDinSteels[i].name);
    record->f_yk = kDinSteels[i].beta_S;
    record->f_tk = kDinSteelTensile[i];
    record->eps_su = 0.005;
    record->E_s = 210000000.0;
}

const char *Init_Reinforcing_Steel(Reinforcing_Steel *record, int index) {
    static const char *kNames[REINFORCING_STEEL_COUNT] = {"BSt 500 (A)", "BSt 500 (B)"};
    if (!record || index < 0 || index >= REINFORCING_STEEL_COUNT)
        return nullptr;
    _Copy_Name(record->name, sizeof record->name, kNames[index]);
    record->f_yk = 500000.0;
    record->f_tk = 1.05 * record->f_yk;
    record->eps_su = 0.025;
    record->E_s = 200000000.0;
    return record->name;
}

double Calc_Lightweight_Eta1(double density) {
    return 0.4 + 0.6 * density / 2200.0;
}

// Mean tensile strength in N/mm² rounded to one decimal, as the standard's table.
static double _Tensile_Table_Value(double f_ck) {
    double f = f_ck / 1000.0;
    double f_ctm = std::floor(f_ck + 0.5) < 55000.0 ? 0.30 * std::pow(f, 2.0 / 3.0)
                                                    : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    return Round_To_Decimals(f_ctm, 1);
}

double Calc_Concrete_f_lctm(double f_ck, double density) {
    return _Tensile_Table_Value(f_ck) * Calc_Lightweight_Eta1(density) * 1000.0;
}

double Calc_Concrete_f_lctk(double f_ck, double density) {
    return _Tensile_Table_Value(f_ck) * Calc_Lightweight_Eta1(density) * 700.0;
}

double Calc_Concrete_Beta_cc(double age_days, int cement_class) {
    double s = 0.21;
    if (cement_class == 1)
        s = 0.38;
    else if (cement_class == 2)
        s = 0.25;
    else if (cement_class == 3)
        s = 0.20;
    if (age_days <= 1.0)
        return 1.0;
    return std::exp(s * (1.0 - std::sqrt(28.0 / age_days)));
}

double Get_Concrete_Gamma_c(double f_ck, int situation) {
    double gamma = 1.5;
    if (situation == 1)
        gamma = 1.3;
    else if (situation == 4)
        gamma = 1.0;
    double factor = 1.0 / (1.1 - f_ck * 0.000002);
    return gamma * (factor > 1.0 ? factor : 1.0);
}

double Get_Steel_Gamma_s(int situation) {
    return situation == 1 ? 1.0 : 1.15;
}

double Calc_Negative_Ratio(double a, double b, double c) {
    return std::fabs(c) >= 0.00001 ? -a * b / c : 0.0;
}

// Structure versions of the two records.
static const double kConcreteVersion = 1.2;
static const double kSteelVersion = 1.0;

// Every value of a record is read through this, with the record's own version:
// a value the version predates gets its default, any other is read.
// (Only numbers take defaults here.)
static int _Read_Value(void *destination, char type, double since, double version,
                       double default_value) {
    if (since > version) {
        if (type == 'i')
            *static_cast<int *>(destination) = static_cast<int>(std::lround(default_value));
        else
            *static_cast<double *>(destination) = default_value;
        return 0;
    }
    return Read_Versioned_Value(destination, type, -HUGE_VAL, default_value);
}

// The name starts a record. Records written with a structure version begin with
// that number; older records begin with the name itself and count as version 0.
// A name longer than the record holds is a read error. On success the record's
// version is returned in *version and *pushed tells whether a structure was opened.
static int _Read_Record_Head(char *name, size_t size, double program_version, double *version,
                             bool *pushed) {
    *pushed = false;
    *version = 0.0;
    char word[DATA_WORD_SIZE];
    long start = Get_Data_File_Position();
    if (Read_Versioned_Value(word, 't', -HUGE_VAL, 0.0))
        return 1;
    if (std::isdigit(static_cast<unsigned char>(word[0]))) {
        Set_Data_File_Position(start);
        int result = Read_Structure_Version(program_version);
        *pushed = true;
        if (result != 0)
            return 1;
        *version = Get_Current_Data_Version();
        if (Read_Versioned_Value(word, 't', -HUGE_VAL, 0.0))
            return 1;
    }
    if (std::strlen(word) >= size)
        return 1;
    std::memcpy(name, word, std::strlen(word) + 1);
    return 0;
}

// Version 1.2: name, f_ck, alpha, eps_c2, eps_c2u, n, lightweight, rho, a reserved
// 0, marker, E_cm. The peak strains eps_c1, eps_c1u are not stored.
int Write_Concrete_Grade(const Concrete_Grade *record) {
    if (!record)
        return 1;
    const double reserved = 0.0;
    if (Write_Structure_Version(kConcreteVersion) || Write_Typed_Value(record->name, 't') ||
        Write_Typed_Value(&record->f_ck, 'd') || Write_Typed_Value(&record->alpha, 'd') ||
        Write_Typed_Value(&record->eps_c2, 'd') || Write_Typed_Value(&record->eps_c2u, 'd') ||
        Write_Typed_Value(&record->n, 'd') || Write_Typed_Value(&record->lightweight, 'i') ||
        Write_Typed_Value(&record->rho, 'd') || Write_Typed_Value(&reserved, 'd') ||
        Write_Typed_Value(&record->marker, 'i') || Write_Typed_Value(&record->E_cm, 'd') ||
        Write_Value_Line_End())
        return 1;
    return 0;
}

// The marker exists from version 1.2 on (older records: 1), E_cm from 1.1 on
// (older records: computed from f_ck and the density).
static int _Read_Concrete_Body(Concrete_Grade *r, double version) {
    double reserved = 0.0;
    if (_Read_Value(&r->f_ck, 'd', 0.0, version, 0.0) ||
        _Read_Value(&r->alpha, 'd', 0.0, version, 0.0) ||
        _Read_Value(&r->eps_c2, 'd', 0.0, version, 0.0) ||
        _Read_Value(&r->eps_c2u, 'd', 0.0, version, 0.0) ||
        _Read_Value(&r->n, 'd', 0.0, version, 0.0) ||
        _Read_Value(&r->lightweight, 'i', 0.0, version, 0.0) ||
        _Read_Value(&r->rho, 'd', 0.0, version, 0.0))
        return 1;
    if (!r->lightweight)
        r->rho = 2200.0;
    if (_Read_Value(&reserved, 'd', 0.0, version, 0.0) ||
        _Read_Value(&r->marker, 'i', 1.2, version, 1.0))
        return 1;
    double E_cm = Calc_Concrete_E_cm(r->f_ck);
    if (r->lightweight)
        E_cm *= (r->rho / 2200.0) * (r->rho / 2200.0);
    return _Read_Value(&r->E_cm, 'd', 1.1, version, E_cm);
}

int Read_Concrete_Grade(Concrete_Grade *record) {
    if (!record)
        return 1;
    double version = 0.0;
    bool pushed = false;
    int result =
        _Read_Record_Head(record->name, sizeof record->name, kConcreteVersion, &version, &pushed);
    if (result == 0)
        result = _Read_Concrete_Body(record, version);
    if (pushed)
        End_Structure_Version();
    return result;
}

// Version 1.0: name, f_yk, f_tk, eps_su, E_s and a reserved 0.
int Write_Reinforcing_Steel(const Reinforcing_Steel *record) {
    if (!record)
        return 1;
    const double reserved = 0.0;
    if (Write_Structure_Version(kSteelVersion) || Write_Typed_Value(record->name, 't') ||
        Write_Typed_Value(&record->f_yk, 'd') || Write_Typed_Value(&record->f_tk, 'd') ||
        Write_Typed_Value(&record->eps_su, 'd') || Write_Typed_Value(&record->E_s, 'd') ||
        Write_Typed_Value(&reserved, 'd') || Write_Value_Line_End())
        return 1;
    return 0;
}

int Read_Reinforcing_Steel(Reinforcing_Steel *record) {
    if (!record)
        return 1;
    double version = 0.0;
    bool pushed = false;
    double reserved = 0.0;
    int result =
        _Read_Record_Head(record->name, sizeof record->name, kSteelVersion, &version, &pushed);
    if (result == 0 && (_Read_Value(&record->f_yk, 'd', 0.0, version, 0.0) ||
                        _Read_Value(&record->f_tk, 'd', 0.0, version, 0.0) ||
                        _Read_Value(&record->eps_su, 'd', 0.0, version, 0.0) ||
                        _Read_Value(&record->E_s, 'd', 0.0, version, 0.0) ||
                        _Read_Value(&reserved, 'd', 0.0, version, 0.0)))
        result = 1;
    if (pushed)
        End_Structure_Version();
    return result;
}
