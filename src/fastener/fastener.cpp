// Fastener record, tables and text form.
//
// The tables hold the standard values the checks fall back on: a fastener copies the
// values of its standard size and class into its own fields (Prepare_Fastener), so a
// record stays computable when its size is the user's own. Indexes read from a file
// only ever select table rows through the accessors, which answer the given value
// outside a table.
#include "fastener/fastener.h"

#include <climits>

#include <cmath>
#include <cstring>

#include "fastener/fastener_prepare.h"
#include "oli/result_marks.h"

// Every row except the first, which holds the slip factors of classes A to D, has one column per
// bolt size from M5 to M36, so index 4 is M12 and index 6 is M20. The stress areas are in cm², all
// other dimensions in mm. The last six rows are the HV counterparts of the head, nut and washer
// rows; their first four columns are zero because they start at M12, and _Hv_Row keeps those zeros
// from being read.
const Bolt_Size_Tables Bolt_Size_Table = {
    {0.5, 0.4, 0.3, 0.2},
    {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36},
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3},
    {0.142, 0.201, 0.366, 0.58, 0.843, 1.57, 2.45, 3.03, 3.53, 4.59, 5.61, 8.17},
    {8, 10, 13, 16, 18, 24, 30, 34, 36, 41, 46, 55},
    {8.63, 10.89, 14.2, 18.72, 20.88, 26.17, 32.95, 35.72, 39.55, 45.2, 50.85, 60.74},
    {1.0, 1.6, 1.6, 2.0, 2.5, 3, 3, 3, 4, 4, 4, 5},
    {10, 12, 16, 20, 24, 30, 37, 39, 44, 50, 56, 66},
    {3.5, 4.0, 5.3, 6.4, 7.5, 10, 12.5, 14, 15, 17, 18.7, 22.5},
    {5.6, 6.1, 7.9, 9.5, 12.2, 15.9, 19.0, 20.2, 22.3, 24.7, 26.4, 31.5},
    {0, 0, 0, 0, 22, 27, 32, 36, 41, 46, 50, 60},
    {0, 0, 0, 0, 23.91, 29.56, 35.03, 39.55, 45.2, 50.85, 55.37, 66.44},
    {0, 0, 0, 0, 3, 4, 4, 4, 4, 5, 5, 6},
    {0, 0, 0, 0, 24, 30, 37, 39, 44, 50, 56, 66},
    {0, 0, 0, 0, 7.5, 10, 12.5, 14, 15, 17, 18.7, 22.5},
    {0, 0, 0, 0, 10, 13, 16, 18, 20, 22, 24, 29},
};

// One column per strength class; the last three, 50, 70 and 80, are stainless. Their elongation is
// entered as zero because Get_Bolt_Elongation works it out from the bolt length instead of reading
// it here.
const Bolt_Grade_Tables Bolt_Grade_Table = {
    {4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9, 50, 70, 80},
    {240, 320, 300, 400, 480, 640, 900, 210, 450, 600},
    {400, 400, 500, 500, 600, 800, 1000, 500, 700, 800},
    {22, 22, 20, 20, 20, 12, 9, 0, 0, 0},
};

const Fastener_Steel Rivet_Steel_Table[2] = {
    {"USt 36 ", 205, 330},
    {"RSt 38 ", 225, 370},
};

const Fastener_Steel Pin_Material_Table[2] = {
    {"Festigkeitsklasse 4.8", 340, 420},
    {"S235J2 + C450        ", 350, 450},
};

const char Fastener_Kind_Names[FASTENER_KIND_COUNT][FASTENER_KIND_NAME_SIZE] = {
    "Schraube", "Niet", "Injektionsschraube", "Bolzen"};

static bool _Size(int i) {
    return i >= 0 && i < BOLT_SIZE_COUNT;
}
static bool _Grade(int i) {
    return i >= 0 && i < BOLT_GRADE_COUNT;
}
// Sizes below M12 have no HV dimensions, so for them a set hv flag is ignored and the ordinary row
// applies. There is no upper bound here: the caller must have passed the index through _Size
// first.
static bool _Hv_Row(int i, int hv) {
    return hv && i >= 4;
}

// The text lives in a static buffer that the next call overwrites, so two results used in one
// printf would both show the last one; copy the text if it has to survive. An index outside the
// table gives an empty string. The other text getters below work the same way.
const char *Get_Bolt_Grade_Text(int grade_index) {
    static char text[16];
    text[0] = '\0';
    // Stainless classes are whole numbers and print as "70"; the others need their decimal, as in
    // "8.8" or "10.9".
    if (_Grade(grade_index))
        snprintf(text, sizeof text, grade_index < BOLT_GRADE_FIRST_STAINLESS ? "%.1lf" : "%.0lf",
                 Bolt_Grade_Table.value[grade_index]);
    return text;
}

const char *Get_Bolt_Size_Text(int size_index) {
    static char text[16];
    text[0] = '\0';
    if (_Size(size_index))
        snprintf(text, sizeof text, "M%.0lf", Bolt_Size_Table.d[size_index]);
    return text;
}

const char *Get_Rivet_Steel_Name(int index) {
    static char text[24];
    text[0] = '\0';
    if (index == 0 || index == 1)
        snprintf(text, sizeof text, "%s", Rivet_Steel_Table[index].name);
    return text;
}

const char *Get_Pin_Steel_Name(int index) {
    static char text[24];
    text[0] = '\0';
    if (index == 0 || index == 1)
        snprintf(text, sizeof text, "%s", Pin_Material_Table[index].name);
    return text;
}

// Like the accessors that follow, this answers the table value for a valid index and otherwise
// hands back the caller's own value. That lets a record with user-defined data pass through the
// same calls: index 5 gives 8.8, index -1 gives whatever was passed in.
double Get_Bolt_Grade_Value(int grade_index, double value) {
    return _Grade(grade_index) ? Bolt_Grade_Table.value[grade_index] : value;
}
double Get_Bolt_Yield_Strength(int grade_index, double value) {
    return _Grade(grade_index) ? Bolt_Grade_Table.f_yb[grade_index] : value;
}
double Get_Bolt_Tensile_Strength(int grade_index, double value) {
    return _Grade(grade_index) ? Bolt_Grade_Table.f_ub[grade_index] : value;
}
double Get_Rivet_Yield_Strength(int index, double value) {
    return index == 0 || index == 1 ? Rivet_Steel_Table[index].f_y : value;
}
double Get_Rivet_Tensile_Strength(int index, double value) {
    return index == 0 || index == 1 ? Rivet_Steel_Table[index].f_u : value;
}
double Get_Pin_Yield_Strength(int index, double value) {
    return index == 0 || index == 1 ? Pin_Material_Table[index].f_y : value;
}
double Get_Pin_Tensile_Strength(int index, double value) {
    return index == 0 || index == 1 ? Pin_Material_Table[index].f_u : value;
}

// Stainless bolts: the elongation follows from the bolt's length (k d / L).
double Get_Bolt_Elongation(int grade_index, double d, double L, double value) {
    if (grade_index >= 0 && grade_index < BOLT_GRADE_FIRST_STAINLESS)
        return Bolt_Grade_Table.elongation[grade_index];
    // One factor for each stainless class, in the order 50, 70, 80. An M20 bolt of class 70 with L
    // = 100 mm gives 0.4 * 20 / 100 * 100 = 8 %.
    static const double k[3] = {0.6, 0.4, 0.3};
    // The length test prevents a division by zero; without a usable length the given value is
    // returned.
    if (_Grade(grade_index) && L > 0.001)
        return k[grade_index - BOLT_GRADE_FIRST_STAINLESS] * d / L * 100.0;
    return value;
}

double Get_Bolt_Diameter(int size_index, double value, int fitted) {
    if (!_Size(size_index))
        return value;
    // The shank of a fitted bolt is 1 mm thicker than the nominal size. With the zero clearance
    // from Get_Bolt_Hole_Clearance, a fitted M20 has d = 21 and a 21 mm hole, while a plain one
    // has 20 + 2 = 22 mm.
    return Bolt_Size_Table.d[size_index] + (fitted ? 1.0 : 0.0);
}
double Get_Bolt_Hole_Clearance(int size_index, double value, int fitted) {
    if (!_Size(size_index))
        return value;
    return fitted ? 0.0 : Bolt_Size_Table.delta_d[size_index];
}
double Get_Bolt_Shank_Area(int size_index, double value, int fitted) {
    if (!_Size(size_index))
        return value;
    // The fallback 0.0 is never returned, since the size was tested above. Going through the
    // diameter accessor carries the fitted allowance into the area: about 346 mm² instead of 314
    // mm² for M20.
    double d = Get_Bolt_Diameter(size_index, 0.0, fitted);
    return M_PI * d * d / 4.0;
}
double Get_Bolt_Stress_Area(int size_index, double value) {
    // Converts cm² to mm², so M20 gives 2.45 * 100 = 245. The threaded part does not depend on
    // whether the bolt is fitted.
    return _Size(size_index) ? Bolt_Size_Table.A_s_cm2[size_index] * 100.0 : value;
}

// Generates one accessor per dimension. The row argument names the ordinary table field and, with
// the prefix hv_, its HV twin, so both must exist under matching names. Width across flats for M20
// is 30, or 32 with hv set; for M10 it is 16 either way.
#define HV_ACCESSOR(name, row)                                                                     \
    double name(int size_index, double value, int hv) {                                            \
        if (!_Size(size_index))                                                                    \
            return value;                                                                          \
        return _Hv_Row(size_index, hv) ? Bolt_Size_Table.hv_##row[size_index]                      \
                                       : Bolt_Size_Table.row[size_index];                          \
    }
HV_ACCESSOR(Get_Bolt_Width_Across_Flats, d_s)
HV_ACCESSOR(Get_Bolt_Width_Across_Corners, d_e)
HV_ACCESSOR(Get_Washer_Thickness, t_p)
HV_ACCESSOR(Get_Washer_Diameter, d_p)
HV_ACCESSOR(Get_Bolt_Head_Height, t_k)
HV_ACCESSOR(Get_Nut_Height, t_m)
#undef HV_ACCESSOR

double Get_Slip_Factor(int slip_class, double value) {
    return slip_class >= 0 && slip_class < SLIP_CLASS_COUNT ? Bolt_Size_Table.mu[slip_class]
                                                            : value;
}

double Get_Fastener_Hole_Diameter(const Fastener *f) {
    if (!f)
        return 0.0;
    // Rivets store their hole diameter directly; for the other kinds it is built from the diameter
    // plus a clearance.
    if (f->kind == FASTENER_RIVET)
        return f->d0_rivet_pin;
    // Oversize holes take their own allowance in place of the normal clearance; every other hole
    // type uses delta_d.
    return f->d + (f->hole_type == HOLE_OVERSIZE ? f->hole_allowance : f->delta_d);
}

int Init_Fastener(Fastener *f) {
    if (!f)
        return 0;
    // Clearing must come before the material is initialised, or it would wipe the material's
    // defaults. Zero is a valid table index: size_index 0 means M5 although d is still 0.
    std::memset(f, 0, sizeof *f);
    Init_Steel_Material(&f->material);
    return 0;
}

// Sets up an M20 HV bolt of class 10.9. The dimensions written out below equal the table's HV
// column for index 6, so a change to either has to be made in both places.
int Set_Default_Fastener(Fastener *f) {
    if (!f)
        return 0;
    Init_Fastener(f);
    f->kind = FASTENER_BOLT;
    f->size_index = 6;
    f->grade_index = BOLT_GRADE_10_9;
    f->hv = 1;
    f->hole_type = HOLE_NORMAL;
    f->f_b_resin = 150.0;
    f->d = 20.0;
    f->delta_d = 2.0;
    f->A = M_PI * 20.0 * 20.0 / 4.0;
    f->A_s = 245.0;
    f->d_s = 32.0;
    f->d_e = 35.03;
    f->t_p = 4.0;
    f->d_p = 37.0;
    f->t_k = 12.5;
    f->t_m = 16.0;
    // Has to come last, because it works from the kind, size and class set above; f_yb and f_ub
    // are still zero until this point.
    Prepare_Fastener(f, nullptr, 0);
    return 0;
}

int Copy_Fastener(const Fastener *src, Fastener *dst) {
    if (!src || !dst || src == dst)
        return 0;
    Steel_Material material;
    Copy_Steel_Material(&src->material, &material);
    *dst = *src;
    // The plain struct assignment has just overwritten the nested material byte for byte; this
    // puts back the version produced by the material's own copy routine.
    Copy_Steel_Material(&material, &dst->material);
    return 0;
}

static bool _Near(double a, double b) {
    // The tolerance is absolute and serves lengths, areas, strengths and forces alike. It is far
    // wider than the six decimals of the text form, so rounding when a record is written and read
    // back does not count as a difference.
    return std::fabs(a - b) <= 0.01;
}

// Returns 1 for equal and 0 for different, the reverse of strcmp. A null pointer counts as
// different, even when both are null.
int Compare_Fastener(const Fastener *a, const Fastener *b) {
    if (!a || !b)
        return 0;
    if (a->kind != b->kind || a->grade_index != b->grade_index ||
        a->slip_resistant != b->slip_resistant || a->hole_type != b->hole_type || a->hv != b->hv ||
        a->countersunk != b->countersunk || a->size_index != b->size_index ||
        a->user_strengths != b->user_strengths || a->non_standard != b->non_standard ||
        a->pin_replaceable != b->pin_replaceable || a->material_index != b->material_index ||
        a->fitted != b->fitted)
        return 0;
    // Floating-point fields are compared within the tolerance of _Near, unlike the flags and
    // indexes above, which must match exactly.
    const double pairs[][2] = {
        {a->t_ks, b->t_ks},
        {a->t_ms, b->t_ms},
        {a->countersunk_head_d, b->countersunk_head_d},
        {a->f_yb, b->f_yb},
        {a->f_ub, b->f_ub},
        {a->elongation, b->elongation},
        {a->d, b->d},
        {a->delta_d, b->delta_d},
        {a->d0_rivet_pin, b->d0_rivet_pin},
        {a->A, b->A},
        {a->A_s, b->A_s},
        {a->d_s, b->d_s},
        {a->d_e, b->d_e},
        {a->t_p, b->t_p},
        {a->d_p, b->d_p},
        {a->t_k, b->t_k},
        {a->t_m, b->t_m},
        {a->f_b_resin, b->f_b_resin},
        {a->hole_allowance, b->hole_allowance},
        {a->pin_d, b->pin_d},
        {a->F_pC_given, b->F_pC_given},
    };
    for (const auto &p : pairs)
        if (!_Near(p[0], p[1]))
            return 0;
    return Compare_Steel_Material(&a->material, &b->material) ? 1 : 0;
}

int Write_Fastener(FILE *file, const Fastener *f) {
    if (!file || !f)
        return 1;
    if (fprintf(file, " %d\n", FASTENER_VERSION) < 0)
        return 1;
    // The order is fixed by Read_Fastener: first the 28 values common to all versions, then the
    // later additions in the order in which versions 2 to 5 introduced them. A new field belongs
    // at the end, with a higher FASTENER_VERSION and a matching step in the reader.
    if (fprintf(file,
                " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                " %lf %lf %lf %lf %lf %d %d %d %lf %lf %lf %lf %d\n",
                f->kind, f->grade_index, f->slip_resistant, f->hole_type, f->t_ks, f->hv, f->fitted,
                f->size_index, f->user_strengths, f->non_standard, f->f_yb, f->f_ub, f->d,
                f->delta_d, f->d0_rivet_pin, f->A, f->A_s, f->d_s, f->d_e, f->t_p, f->d_p, f->t_k,
                f->t_m, f->f_b_resin, f->hole_allowance, f->pin_d, f->pin_replaceable,
                f->material_index, f->countersunk, f->t_ms, f->countersunk_head_d, f->elongation,
                f->F_pC_given, f->washers) < 0)
        return 1;
    return Write_Steel_Material(file, &f->material) ? 1 : 0;
}

// A kind or hole type outside its table would select rows that do not exist in every
// later check: such a record is refused like a damaged one.
int Read_Fastener(FILE *file, Fastener *f) {
    // On failure the record may be partly overwritten and should not be used. Fields that an older
    // version lacks are left untouched, so the caller should initialise the record beforehand.
    if (!file || !f)
        return 1;
    int version;
    if (fscanf(file, "%d", &version) != 1)
        return 1;
    if (!Check_File_Version(version, FASTENER_VERSION, 0))
        return 1;
    if (fscanf(file, "%d%d%d%d%lf%d%d%d%d%d %lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%d%d",
               &f->kind, &f->grade_index, &f->slip_resistant, &f->hole_type, &f->t_ks, &f->hv,
               &f->fitted, &f->size_index, &f->user_strengths, &f->non_standard, &f->f_yb, &f->f_ub,
               &f->d, &f->delta_d, &f->d0_rivet_pin, &f->A, &f->A_s, &f->d_s, &f->d_e, &f->t_p,
               &f->d_p, &f->t_k, &f->t_m, &f->f_b_resin, &f->hole_allowance, &f->pin_d,
               &f->pin_replaceable, &f->material_index) != 28)
        return 1;
    // Size and class indexes are deliberately not tested here, as the accessors cope with values
    // outside their tables.
    if (f->kind < 0 || f->kind >= FASTENER_KIND_COUNT || f->hole_type < 0 ||
        f->hole_type >= HOLE_TYPE_COUNT)
        return 1;
    if (version == 0) {
        // Adding 4 to a larger value would overflow a signed int, which is undefined behaviour.
        if (f->size_index > INT_MAX - 4)
            return 1;       // no size of a sound file
        // An old index 0 becomes 4, the M12 column of today's table.
        f->size_index += 4; // version 0 counted from M12
    }
    // Each block reads only what its version added, and the blocks accumulate: a version 3 file
    // supplies the countersunk values and the elongation but neither F_pC_given nor washers.
    if (version >= 2 &&
        fscanf(file, "%d%lf%lf", &f->countersunk, &f->t_ms, &f->countersunk_head_d) != 3)
        return 1;
    if (version >= 3 && fscanf(file, "%lf", &f->elongation) != 1)
        return 1;
    if (version >= 4 && fscanf(file, "%lf", &f->F_pC_given) != 1)
        return 1;
    if (version >= 5 && fscanf(file, "%d", &f->washers) != 1)
        return 1;
    // The material follows the fastener's own values in every version, so it can be read only
    // after all the version-dependent fields have been consumed.
    return Read_Steel_Material(file, &f->material) ? 1 : 0;
}
