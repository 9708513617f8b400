// EN 1995 block of the national-annex set.
#include "material/nad_en1995.h"

#include <cstring>

#include "base/text_stream.h"
#include "material/nad_file.h"
#include "material/nad_internal.h"
#include "material/nad_section_out.h"

// Keeps the timber parameter block: fills it with defaults, copies and compares it, and moves it
// to and from a versioned text section. Writer and reader walk the same sequence of groups, each
// gated by the version number at the head of the section, so a new group has to go into both at
// the same place and under the same version test. Reading starts from the defaults, so what an
// older section lacks keeps its default or gets a value chosen by the variant. The table has
// load-duration classes as rows and service classes as columns.
static const double Default_k_mod[5][3] = {
    {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};

// Gives every field a value, which Read_EC5_Parameters relies on: groups that a section's version
// does not carry stay as set here. A field added to the struct needs its default here too. Returns
// the pointer it was given, null included.
EC5_Parameters *Init_EC5_Parameters(EC5_Parameters *b) {
    if (!b)
        return nullptr;
    b->variant = 0;
    b->version = EC5_PARAMETERS_VERSION;
    b->na1_load_duration = 0;
    b->na11_penetration = 0;
    b->gamma_M_lvl = 1.2;
    b->gamma_M_particle = 1.3;
    b->gamma_M_hard_fibre = 1.3;
    b->gamma_M_medium_fibre = 1.3;
    b->gamma_M_mdf = 1.3;
    b->gamma_M_soft_fibre = 1.3;
    b->gamma_M_connections = 1.3;
    b->gamma_M_nail_plates = 1.25;
    b->gamma_M_steel = 1.3;
    b->gamma_M_gypsum = 1.3;
    b->na4_kmod = 0;
    b->na15_nails = 0;
    b->threaded_rods = 0;
    b->ltb_na = 0;
    b->fasteners_simplified = 0;
    b->kmod_na1b = 0;
    b->fire_switch = 1;
    b->gamma_M_solid = 1.3;
    b->gamma_M_glulam = 1.3;
    b->gamma_M_acc = 1.0;
    b->gamma_M_fire = 1.0;
    memcpy(b->k_mod, Default_k_mod, sizeof b->k_mod);
    b->k_def[0] = 0.6;
    b->k_def[1] = 0.8;
    b->k_def[2] = 2.0;
    // The limits are divisors of the span, so a larger number is stricter: 300 allows 10 mm on
    // 3000 mm, the cantilever's 150 allows 20 mm.
    b->w_inst_limit = 300;
    b->w_inst_limit_cant = 150;
    b->w_fin_limit = 200;
    b->w_fin_limit_cant = 100;
    b->w_net_fin_limit = 300;
    b->w_net_fin_limit_cant = 150;
    b->k_cr_rule = 1;
    b->w_net_fin_rule = 1;
    b->k_cr_solid = 0.67;
    b->k_cr_other = 1.0;
    b->na20_reduction = 0;
    b->na21_increase = 0;
    b->na816_tension = 0;
    b->na7_hole = 0;
    b->k_shape_factor = 0.15;
    b->k_shape_max = 2.0;
    b->nci_633_factor = 1.0;
    b->gamma_M_clt = 1.3;
    return b;
}

// Changes the variant number alone; the switches and shape factors that Read_EC5_Parameters
// derives from the variant are not adjusted.
void Set_EC5_Variant(EC5_Parameters *b, int variant) {
    if (b)
        b->variant = variant;
}

void Copy_EC5_Parameters(EC5_Parameters *d, const EC5_Parameters *s) {
    if (!d || !s || d == s)
        return;
    // The destination keeps its own version. Compare_EC5_Parameters looks at it, so a block read
    // as version 5 still counts as equal to any other block after a copy into it.
    int version = d->version;
    *d = *s;
    d->version = version;
}

// Doubles compare exactly here. Blocks of a version below 10 count as equal.
int Compare_EC5_Parameters(const EC5_Parameters *a, const EC5_Parameters *b) {
    // A null block counts as different, even when both are null.
    if (!a || !b)
        return 1;
    if (a->version < 10 || b->version < 10)
        return 0;
    EC5_Parameters x = *a, y = *b;
    x.version = y.version = 0;
    x.fire_switch = y.fire_switch = 0;
    x.gamma_M_fire = y.gamma_M_fire = 0.0;
    // Both lists name the same fields in the same order, since the loop pairs them by index and
    // takes its bound from the first. A new field has to go into both at the same position. The
    // version and the two fire fields are in no list, so blocks that differ just there count as
    // equal.
    const int ints_x[] = {x.variant,       x.na1_load_duration,    x.na11_penetration,
                          x.na4_kmod,      x.na15_nails,           x.threaded_rods,
                          x.ltb_na,        x.fasteners_simplified, x.kmod_na1b,
                          x.k_cr_rule,     x.w_net_fin_rule,       x.na20_reduction,
                          x.na21_increase, x.na816_tension,        x.na7_hole};
    const int ints_y[] = {y.variant,       y.na1_load_duration,    y.na11_penetration,
                          y.na4_kmod,      y.na15_nails,           y.threaded_rods,
                          y.ltb_na,        y.fasteners_simplified, y.kmod_na1b,
                          y.k_cr_rule,     y.w_net_fin_rule,       y.na20_reduction,
                          y.na21_increase, y.na816_tension,        y.na7_hole};
    for (size_t i = 0; i < sizeof ints_x / sizeof ints_x[0]; i++)
        if (ints_x[i] != ints_y[i])
            return 1;
    const double dx[] = {
        x.gamma_M_lvl,      x.gamma_M_particle,   x.gamma_M_hard_fibre,   x.gamma_M_medium_fibre,
        x.gamma_M_mdf,      x.gamma_M_soft_fibre, x.gamma_M_connections,  x.gamma_M_nail_plates,
        x.gamma_M_steel,    x.gamma_M_gypsum,     x.gamma_M_solid,        x.gamma_M_glulam,
        x.gamma_M_acc,      x.w_inst_limit,       x.w_inst_limit_cant,    x.w_fin_limit,
        x.w_fin_limit_cant, x.w_net_fin_limit,    x.w_net_fin_limit_cant, x.k_cr_solid,
        x.k_cr_other,       x.k_shape_factor,     x.k_shape_max,          x.nci_633_factor,
        x.gamma_M_clt};
    const double dy[] = {
        y.gamma_M_lvl,      y.gamma_M_particle,   y.gamma_M_hard_fibre,   y.gamma_M_medium_fibre,
        y.gamma_M_mdf,      y.gamma_M_soft_fibre, y.gamma_M_connections,  y.gamma_M_nail_plates,
        y.gamma_M_steel,    y.gamma_M_gypsum,     y.gamma_M_solid,        y.gamma_M_glulam,
        y.gamma_M_acc,      y.w_inst_limit,       y.w_inst_limit_cant,    y.w_fin_limit,
        y.w_fin_limit_cant, y.w_net_fin_limit,    y.w_net_fin_limit_cant, y.k_cr_solid,
        y.k_cr_other,       y.k_shape_factor,     y.k_shape_max,          y.nci_633_factor,
        y.gamma_M_clt};
    for (size_t i = 0; i < sizeof dx / sizeof dx[0]; i++)
        if (dx[i] != dy[i])
            return 1;
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 3; j++)
            if (x.k_mod[i][j] != y.k_mod[i][j])
                return 1;
    for (int j = 0; j < 3; j++)
        if (x.k_def[j] != y.k_def[j])
            return 1;
    return 0;
}

// The layout of an older version as its reader takes it: each version adds what it added
// where the current writer writes it; version 0 carried one number after the variant.
int Write_EC5_Section_To(Section_Out *out, const EC5_Parameters *b) {
    if (!out || !b)
        return 0;
    // The layout comes from the output, not from the block's own version: a block read from a
    // version 5 section is written as version 17 when SECTION_CURRENT is set.
    const int v = out->version == SECTION_CURRENT ? EC5_PARAMETERS_VERSION : out->version;
    int n = Section_Printf(out, " %d\n %d\n", v, b->variant);
    // A negative result ends the writing: the later steps test n >= 0 and the negative value
    // reaches the caller. On success the result is that of the last print, not a total.
    if (n < 0)
        return n;
    if (v == 0)
        return Section_Printf(out, " %lf\n", 0.0);
    n = Section_Printf(out, " %d\n", b->na1_load_duration);
    // The flag is 1 just for k_cr_rule 0, and k_cr_solid goes out twice. _Read_EC5_Body skips all
    // four numbers, so versions 1 to 7 read back with the default crack rule and factors; from
    // version 8 on these have their own group.
    if (n >= 0)
        n = Section_Printf(out, " %d %lf %lf %lf\n", b->k_cr_rule == 0 ? 1 : 0, b->k_cr_solid,
                           b->k_cr_solid, b->k_cr_other);
    if (n >= 0 && v >= 2)
        n = Section_Printf(out, " %d\n", b->na11_penetration);
    if (n >= 0 && v >= 3) {
        n = Section_Printf(out, " %lf %lf %lf %lf %lf %lf\n", b->gamma_M_solid, b->gamma_M_glulam,
                           b->gamma_M_lvl, b->gamma_M_particle, b->gamma_M_hard_fibre,
                           b->gamma_M_medium_fibre);
        if (n >= 0)
            n = Section_Printf(out, " %lf %lf %lf %lf %lf\n", b->gamma_M_mdf, b->gamma_M_soft_fibre,
                               b->gamma_M_connections, b->gamma_M_nail_plates, b->gamma_M_acc);
        if (n >= 0)
            n = Section_Printf(out, " %lf %lf\n", b->gamma_M_steel, b->gamma_M_gypsum);
        if (n >= 0)
            n = Section_Printf(out, " %d\n", b->na4_kmod);
    }
    if (n >= 0 && v >= 4)
        n = Section_Printf(out, " %d\n", b->na15_nails);
    if (n >= 0 && v >= 5)
        n = Section_Printf(out, " %d\n", b->threaded_rods);
    if (n >= 0 && v >= 6)
        n = Section_Printf(out, " %d %d\n", b->ltb_na, b->fasteners_simplified);
    if (n >= 0 && v >= 7) {
        // Two decimals here, against six in the version 3 group. The reader takes the three
        // repeated factors from this line, so this rounding counts: 1.234 is read back as 1.23.
        n = Section_Printf(out, " %d %.2f %.2f %.2f\n", b->kmod_na1b, b->gamma_M_solid,
                           b->gamma_M_glulam, b->gamma_M_acc);
        // The table goes out column by column, one line per service class. With the defaults the
        // first line is 0.60 0.70 0.80 0.90 1.10 and the third 0.50 0.55 0.65 0.70 0.90.
        for (int sc = 0; sc < 3 && n >= 0; sc++)
            n = Section_Printf(out, " %.2f %.2f %.2f %.2f %.2f\n", b->k_mod[0][sc],
                               b->k_mod[1][sc], b->k_mod[2][sc], b->k_mod[3][sc], b->k_mod[4][sc]);
        if (n >= 0)
            n = Section_Printf(out, " %.2f %.2f %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
        // The three normal limits come before the three cantilever limits, unlike the pairs in the
        // struct: the defaults give 300 200 300 150 100 150.
        if (n >= 0)
            n = Section_Printf(out, " %.0f %.0f %.0f", b->w_inst_limit, b->w_fin_limit,
                               b->w_net_fin_limit);
        if (n >= 0)
            n = Section_Printf(out, " %.0f %.0f %.0f", b->w_inst_limit_cant, b->w_fin_limit_cant,
                               b->w_net_fin_limit_cant);
        // The groups of versions 8, 9 and 10 continue the line begun by the limits; the line break
        // follows whichever was written last.
        if (n >= 0 && v >= 8)
            n = Section_Printf(out, " %d %.2f %.2f", b->k_cr_rule, b->k_cr_solid, b->k_cr_other);
        if (n >= 0 && v >= 9)
            n = Section_Printf(out, " %d", b->w_net_fin_rule);
        if (n >= 0 && v >= 10)
            n = Section_Printf(out, " %d %.2f", b->fire_switch, b->gamma_M_fire);
        if (n >= 0)
            n = Section_Printf(out, "\n");
    }
    // This is the file order, which differs from the struct: entry i belongs to version 11 + i, so
    // version 12 writes na21_increase and na20_reduction. The reader must keep the same order, or
    // the switches would trade values unnoticed.
    const int switches[4] = {b->na21_increase, b->na20_reduction, b->na816_tension, b->na7_hole};
    for (int i = 0; i < 4 && n >= 0; i++)
        if (v >= 11 + i)
            n = Section_Printf(out, " %d  \n", switches[i]);
    if (n >= 0 && v >= 15) {
        n = Section_Printf(out, " %f %f", b->k_shape_factor, b->k_shape_max);
        if (n >= 0 && v >= 16)
            n = Section_Printf(out, " %f", b->nci_633_factor);
        if (n >= 0)
            n = Section_Printf(out, "\n");
    }
    if (n >= 0 && v >= 17)
        n = Section_Printf(out, " %lf \n", b->gamma_M_clt);
    return n;
}

int Write_EC5_Parameters(FILE *f, const EC5_Parameters *b) {
    Section_Out out;
    out.file = f;
    return f ? Write_EC5_Section_To(&out, b) : 0;
}

// Reads the groups of the version found, one after the other; the first failed
// read ends the reading. The three factors that the writer repeats on line 13
// are taken from there only (from version 7 on).
static int _Read_EC5_Body(FILE *f, EC5_Parameters *b, int v) {
    // Takes numbers that are read just to move past them; without these reads the following groups
    // would start at the wrong number. Several pointers may aim at it because its value is not
    // used.
    double ignored;
    int ignored_int;
    if (v == 0)
        return Read_Scanf_Double(f, &ignored) == 1;
    {
        int *ints[] = {&b->na1_load_duration, &ignored_int};
        double *dbl[] = {&ignored, &ignored, &ignored};
        if (!_NAD_Read_Ints(f, ints, 2) || !_NAD_Read_Doubles(f, dbl, 3))
            return 0;
    }
    if (v >= 2 && Read_Scanf_Int(f, &b->na11_penetration) != 1)
        return 0;
    if (v >= 3) {
        // Entries one, two and eleven are the solid timber, glulam and accidental factors.
        // Versions 3 to 6 therefore leave these at their defaults 1.3, 1.3 and 1.0, whatever the
        // section contains.
        double *dbl[] = {&ignored,
                         &ignored,
                         &b->gamma_M_lvl,
                         &b->gamma_M_particle,
                         &b->gamma_M_hard_fibre,
                         &b->gamma_M_medium_fibre,
                         &b->gamma_M_mdf,
                         &b->gamma_M_soft_fibre,
                         &b->gamma_M_connections,
                         &b->gamma_M_nail_plates,
                         &ignored,
                         &b->gamma_M_steel,
                         &b->gamma_M_gypsum};
        if (!_NAD_Read_Doubles(f, dbl, 13) || Read_Scanf_Int(f, &b->na4_kmod) != 1)
            return 0;
    }
    if (v >= 4 && Read_Scanf_Int(f, &b->na15_nails) != 1)
        return 0;
    if (v >= 5 && Read_Scanf_Int(f, &b->threaded_rods) != 1)
        return 0;
    if (v >= 6) {
        int *ints[] = {&b->ltb_na, &b->fasteners_simplified};
        if (!_NAD_Read_Ints(f, ints, 2))
            return 0;
    }
    if (v >= 7) {
        if (Read_Scanf_Int(f, &b->kmod_na1b) != 1)
            return 0;
        double *dbl[] = {&b->gamma_M_solid, &b->gamma_M_glulam, &b->gamma_M_acc};
        if (!_NAD_Read_Doubles(f, dbl, 3))
            return 0;
        // The service class runs outside, as in the writer: the fourth number goes to k_mod[3][0],
        // the sixth to k_mod[0][1].
        for (int sc = 0; sc < 3; sc++)
            for (int ldc = 0; ldc < 5; ldc++)
                if (Read_Scanf_Double(f, &b->k_mod[ldc][sc]) != 1)
                    return 0;
        double *more[] = {&b->k_def[0],          &b->k_def[1],         &b->k_def[2],
                          &b->w_inst_limit,      &b->w_fin_limit,      &b->w_net_fin_limit,
                          &b->w_inst_limit_cant, &b->w_fin_limit_cant, &b->w_net_fin_limit_cant};
        if (!_NAD_Read_Doubles(f, more, 9))
            return 0;
    }
    if (v >= 8) {
        double *dbl[] = {&b->k_cr_solid, &b->k_cr_other};
        if (Read_Scanf_Int(f, &b->k_cr_rule) != 1 || !_NAD_Read_Doubles(f, dbl, 2))
            return 0;
    }
    if (v >= 9 && Read_Scanf_Int(f, &b->w_net_fin_rule) != 1)
        return 0;
    if (v >= 10 &&
        (Read_Scanf_Int(f, &b->fire_switch) != 1 || Read_Scanf_Double(f, &b->gamma_M_fire) != 1))
        return 0;
    if (v >= 11 && Read_Scanf_Int(f, &b->na21_increase) != 1)
        return 0;
    if (v >= 12 && Read_Scanf_Int(f, &b->na20_reduction) != 1)
        return 0;
    if (v >= 13 && Read_Scanf_Int(f, &b->na816_tension) != 1)
        return 0;
    if (v >= 14 && Read_Scanf_Int(f, &b->na7_hole) != 1)
        return 0;
    if (v >= 15) {
        double *dbl[] = {&b->k_shape_factor, &b->k_shape_max};
        if (!_NAD_Read_Doubles(f, dbl, 2))
            return 0;
    }
    // Sections before version 16 keep the default 1.0 here, those before version 17 keep 1.3 for
    // gamma_M_clt; the variant has no say in either.
    if (v >= 16 && Read_Scanf_Double(f, &b->nci_633_factor) != 1)
        return 0;
    if (v >= 17 && Read_Scanf_Double(f, &b->gamma_M_clt) != 1)
        return 0;
    return 1;
}

// With positioned non-zero the stream must already stand before the version number. If the heading
// is not found or the version or variant cannot be read, the block is left with its defaults.
int Read_EC5_Parameters(FILE *f, EC5_Parameters *b, int positioned) {
    if (!f || !b)
        return 1;
    Init_EC5_Parameters(b);
    if (!positioned && Find_Section_Line(f, " EC5 Parameter", "#NAD", nullptr) != 1)
        return 1;
    int v, variant;
    if (Read_Scanf_Int(f, &v) != 1 || Read_Scanf_Int(f, &variant) != 1) {
        _NAD_Trace(" EC5:              (failed)\n");
        return 1;
    }
    b->version = v;
    b->variant = variant;
    // The result is tested only after the fallbacks below, so a section that breaks off still gets
    // them. The block then mixes values read with defaults, and the caller gets 1.
    int ok = _Read_EC5_Body(f, b, v);
    // The German annex's switches that older files lack follow the variant.
    if (variant != 0) {
        // Version 12 with variant 1 takes na21_increase and na20_reduction from the file and gets
        // na816_tension and na7_hole set to 1. With variant 0 the missing switches keep their
        // default 0.
        if (v < 11)
            b->na21_increase = 1;
        if (v < 12)
            b->na20_reduction = 1;
        if (v < 13)
            b->na816_tension = 1;
        if (v < 14)
            b->na7_hole = 1;
    }
    if (v < 15) {
        // For variant 0 these repeat the defaults; any other variant gets the lower pair. From
        // version 15 on the file decides.
        b->k_shape_factor = variant != 0 ? 0.05 : 0.15;
        b->k_shape_max = variant != 0 ? 1.3 : 2.0;
    }
    if (!ok) {
        _NAD_Trace(" EC5:              (failed)\n");
        return 1;
    }
    _NAD_Trace(" EC5: version=%2d  (ok)\n", v);
    return 0;
}
