// EN 1993 block of the national-annex set.
#include "material/nad_en1993.h"

#include <cmath>
#include <cstring>

#include "base/text_stream.h"
#include "material/nad_file.h"
#include "material/nad_internal.h"
#include "material/nad_section_out.h"

// Holds the EN 1993 block of a national-annex set in memory and moves it to and from text files.
// The block is a variant number plus two records, one for EN 1993-1-1 and one for EN 1993-1-8,
// each with its own version that tells how many value groups its text form has. Readers first fill
// a record with defaults and then overwrite what the file supplies, so an older file yields a
// complete record. Writers and readers must agree on the order of the values, on the version at
// which each group starts and on the title lines, because the text carries no field names.
EC3_1_Parameters *Init_EC3_1_Parameters(EC3_1_Parameters *r) {
    if (!r)
        return nullptr;
    r->version = EC3_PARAMETERS_VERSION;
    r->gamma_M0 = 1.0;
    r->gamma_M1 = 1.0;
    r->gamma_M2 = 1.25;
    r->gamma_M0_acc = 1.0;
    r->gamma_M1_acc = 1.0;
    r->gamma_M2_acc = 1.25;
    r->modification_general = 0;
    r->gamma_M_fi = 1.0;
    r->lambda_LT_0 = 0.4;
    r->beta = 0.75;
    r->f_given = 0;
    r->f = 1.0;
    r->k_c_from_table = 1;
    r->k_c = 1.0;
    return r;
}

// Same scheme as for the EN 1993-1-1 record. Read_EC3_8_Parameters starts from these values, so a
// change here also changes what files older than version 4 yield for the values they lack.
EC3_8_Parameters *Init_EC3_8_Parameters(EC3_8_Parameters *r) {
    if (!r)
        return nullptr;
    r->version = EC3_PARAMETERS_VERSION;
    r->gamma_M3 = 1.25;
    r->gamma_M4 = 1.0;
    r->gamma_M5 = 1.0;
    r->gamma_M6_ser = 1.0;
    r->gamma_M7 = 1.1;
    r->gamma_M3_ser = 1.1;
    r->shear_lag_note = 3;
    r->eta = 1.2;
    r->gamma_Mf_dt_low = 1.0;
    r->gamma_Mf_sl_low = 1.15;
    r->gamma_Mf_dt_high = 1.15;
    r->gamma_Mf_sl_high = 1.35;
    r->gamma_M_ser = 1.0;
    return r;
}

// Resets the variant along with the values. Anything that sets a variant of its own must therefore
// do so after this call.
void Init_EC3_Parameters(EC3_Parameters *block) {
    if (!block)
        return;
    block->variant = 0;
    Init_EC3_1_Parameters(&block->ec3_1);
    Init_EC3_8_Parameters(&block->ec3_8);
}

// The second default set: the German rules of EN 1993-1-1.
void Init_EC3_Parameters_Variant_1(EC3_Parameters *block) {
    if (!block)
        return;
    // The common defaults come first because only the deviations are set below; the call also sets
    // the variant to 0, so the 1 has to follow it. gamma_M2 stays at 1.25 while its accidental
    // counterpart drops from 1.25 to 1.15.
    Init_EC3_Parameters(block);
    block->variant = 1;
    block->ec3_1.gamma_M1 = 1.1;
    block->ec3_1.gamma_M2_acc = 1.15;
    block->ec3_1.modification_general = 1;
}

// Changes the number alone; the factors stay as they are. The values that go with variant 1 come
// from Init_EC3_Parameters_Variant_1.
void Set_EC3_Variant(EC3_Parameters *block, int variant) {
    if (block)
        block->variant = variant;
}

void Copy_EC3_1_Parameters(EC3_1_Parameters *d, const EC3_1_Parameters *s) {
    if (!d || !s || d == s)
        return;
    // The version belongs to the destination record and survives the structure assignment. A
    // destination at version 4 stays at 4 even if the source was read as version 1.
    int version = d->version;
    *d = *s;
    d->version = version;
}

void Copy_EC3_8_Parameters(EC3_8_Parameters *d, const EC3_8_Parameters *s) {
    if (!d || !s || d == s)
        return;
    int version = d->version;
    *d = *s;
    d->version = version;
}

// Copies the values of both records but not the variant, so two blocks with different variants
// still compare as different afterwards. Copying a block onto itself is harmless, since both
// record copies return early.
void Copy_EC3_Parameters(EC3_Parameters *d, const EC3_Parameters *s) {
    if (!d || !s)
        return;
    Copy_EC3_1_Parameters(&d->ec3_1, &s->ec3_1);
    Copy_EC3_8_Parameters(&d->ec3_8, &s->ec3_8);
}

// Records of a version below 2 carry too little to be told apart: they count as equal.
int Compare_EC3_1_Parameters(const EC3_1_Parameters *a, const EC3_1_Parameters *b) {
    // A missing record counts as different, even when both are missing. The versions only decide
    // whether to compare at all; a difference between them is not reported.
    if (!a || !b)
        return 1;
    if (a->version < 2 || b->version < 2)
        return 0;
    return _NAD_Differs(a->gamma_M0, b->gamma_M0) || _NAD_Differs(a->gamma_M1, b->gamma_M1) ||
           _NAD_Differs(a->gamma_M2, b->gamma_M2) ||
           _NAD_Differs(a->gamma_M0_acc, b->gamma_M0_acc) ||
           _NAD_Differs(a->gamma_M1_acc, b->gamma_M1_acc) ||
           _NAD_Differs(a->gamma_M2_acc, b->gamma_M2_acc) ||
           a->modification_general != b->modification_general ||
           _NAD_Differs(a->gamma_M_fi, b->gamma_M_fi) ||
           _NAD_Differs(a->lambda_LT_0, b->lambda_LT_0) || _NAD_Differs(a->beta, b->beta) ||
           a->f_given != b->f_given || _NAD_Differs(a->f, b->f) ||
           a->k_c_from_table != b->k_c_from_table || _NAD_Differs(a->k_c, b->k_c);
}

// The threshold is lower than for EN 1993-1-1: only version 0 counts as equal to everything. A
// record has that version after a failed read and after the oldest file form, which has no version
// number for it.
int Compare_EC3_8_Parameters(const EC3_8_Parameters *a, const EC3_8_Parameters *b) {
    if (!a || !b)
        return 1;
    if (a->version < 1 || b->version < 1)
        return 0;
    return _NAD_Differs(a->gamma_M3, b->gamma_M3) || _NAD_Differs(a->gamma_M4, b->gamma_M4) ||
           _NAD_Differs(a->gamma_M5, b->gamma_M5) ||
           _NAD_Differs(a->gamma_M6_ser, b->gamma_M6_ser) ||
           _NAD_Differs(a->gamma_M7, b->gamma_M7) ||
           _NAD_Differs(a->gamma_M3_ser, b->gamma_M3_ser) ||
           a->shear_lag_note != b->shear_lag_note || _NAD_Differs(a->eta, b->eta) ||
           _NAD_Differs(a->gamma_Mf_dt_low, b->gamma_Mf_dt_low) ||
           _NAD_Differs(a->gamma_Mf_sl_low, b->gamma_Mf_sl_low) ||
           _NAD_Differs(a->gamma_Mf_dt_high, b->gamma_Mf_dt_high) ||
           _NAD_Differs(a->gamma_Mf_sl_high, b->gamma_Mf_sl_high) ||
           _NAD_Differs(a->gamma_M_ser, b->gamma_M_ser);
}

int Compare_EC3_Parameters(const EC3_Parameters *a, const EC3_Parameters *b) {
    if (!a || !b)
        return 1;
    return Compare_EC3_1_Parameters(&a->ec3_1, &b->ec3_1) || a->variant != b->variant ||
           Compare_EC3_8_Parameters(&a->ec3_8, &b->ec3_8);
}

// Writers: the current version always; the result is the last print count, or
// the first negative one.
// The records in the layout of a version as their readers take it (SECTION_CURRENT: the
// current one): version 0 of EN 1993-1-1 held gamma_M0 to gamma_M2, 1 the accidental ones
// too, 2 the modification switch, 3 gamma_M,fi, 4 the second line; of EN 1993-1-8 up to
// version 1 the first line, 2 the shear-lag line, 3 the fatigue line, 4 gamma_M,ser.
static int Write_EC3_1_To(Section_Out *out, const EC3_1_Parameters *r, int version) {
    // The version written is that of the requested layout, not r->version, so a record read from
    // an old file goes out in full with defaults in the values that file lacked. Each group is
    // added only if the prints before it succeeded. Version 2, for example, gives one line of
    // eight numbers: the version, six factors and the switch.
    if (!out || !r)
        return 0;
    const int v = version == SECTION_CURRENT ? EC3_PARAMETERS_VERSION : version;
    int n = Section_Printf(out, " %d %lf %lf %lf", v, r->gamma_M0, r->gamma_M1, r->gamma_M2);
    if (n >= 0 && v > 0)
        n = Section_Printf(out, " %lf %lf %lf", r->gamma_M0_acc, r->gamma_M1_acc, r->gamma_M2_acc);
    if (n >= 0 && v > 1)
        n = Section_Printf(out, " %d", r->modification_general);
    if (n >= 0 && v > 2)
        n = Section_Printf(out, " %lf", r->gamma_M_fi);
    // The groups above leave the line open, so it is closed here for every version. Up to version
    // 3 the record ends with it.
    if (n >= 0)
        n = Section_Printf(out, "\n");
    if (n < 0 || v <= 3)
        return n;
    return Section_Printf(out, " %lf %lf %d %lf %d %lf\n", r->lambda_LT_0, r->beta, r->f_given,
                          r->f, r->k_c_from_table, r->k_c);
}

int Write_EC3_1_Parameters(FILE *f, const EC3_1_Parameters *r) {
    Section_Out out;
    out.file = f;
    return f ? Write_EC3_1_To(&out, r, SECTION_CURRENT) : 0;
}

// Unlike the EN 1993-1-1 record, each group closes its own line. Version 4 gives four lines with
// 7, 2, 4 and 1 numbers, 14 in all.
static int Write_EC3_8_To(Section_Out *out, const EC3_8_Parameters *r, int version) {
    if (!out || !r)
        return 0;
    const int v = version == SECTION_CURRENT ? EC3_PARAMETERS_VERSION : version;
    int n = Section_Printf(out, " %d %lf %lf %lf %lf %lf %lf\n", v, r->gamma_M3, r->gamma_M4,
                           r->gamma_M5, r->gamma_M6_ser, r->gamma_M7, r->gamma_M3_ser);
    if (n >= 0 && v > 1)
        n = Section_Printf(out, " %d %lf\n", r->shear_lag_note, r->eta);
    if (n >= 0 && v > 2)
        n = Section_Printf(out, " %lf %lf %lf %lf\n", r->gamma_Mf_dt_low, r->gamma_Mf_sl_low,
                           r->gamma_Mf_dt_high, r->gamma_Mf_sl_high);
    if (n >= 0 && v > 3)
        n = Section_Printf(out, " %lf\n", r->gamma_M_ser);
    return n;
}

int Write_EC3_8_Parameters(FILE *f, const EC3_8_Parameters *r) {
    Section_Out out;
    out.file = f;
    return f ? Write_EC3_8_To(&out, r, SECTION_CURRENT) : 0;
}

// The two records can be written in different layouts: out->version governs the first and
// out->version_2 the second. The title lines must match the strings Read_EC3_Parameters searches
// for. The variant is not written, and that reader sets it to 0, so it has to be kept elsewhere.
int Write_EC3_Section_To(Section_Out *out, const EC3_Parameters *block) {
    if (!out || !block)
        return 0;
    int n = Section_Printf(out, " EC3-1 Parameter\n");
    if (n >= 0)
        n = Write_EC3_1_To(out, &block->ec3_1, out->version);
    if (n >= 0)
        n = Section_Printf(out, " EC3-8 Parameter\n");
    if (n >= 0)
        n = Write_EC3_8_To(out, &block->ec3_8, out->version_2);
    return n;
}

int Write_EC3_Parameters(FILE *f, const EC3_Parameters *block) {
    Section_Out out;
    out.file = f;
    return f ? Write_EC3_Section_To(&out, block) : 0;
}

// Reads a record of any version; the values an older version lacks keep their
// defaults. The version stands first.
int Read_EC3_1_Parameters(FILE *f, EC3_1_Parameters *r) {
    // Returns 0 on success and 1 on failure. Values read before a failure stay in the record.
    if (!f || !r)
        return 1;
    Init_EC3_1_Parameters(r);
    // Replaces the current version set by the defaults, so that a record whose version number
    // cannot be read ends up with version 0.
    r->version = 0;
    int v;
    int ok = Read_Scanf_Int(f, &v) == 1;
    if (ok) {
        r->version = v;
        ok = Read_Scanf_Double(f, &r->gamma_M0) == 1 && Read_Scanf_Double(f, &r->gamma_M1) == 1 &&
             Read_Scanf_Double(f, &r->gamma_M2) == 1;
    }
    // The groups build on each other: version 1 takes 7 numbers, version 3 takes 9 and version 4
    // up to 15. A version above 4 is read like 4. A new group needs its own condition here and the
    // same one in Write_EC3_1_To.
    if (ok && v > 0)
        ok = Read_Scanf_Double(f, &r->gamma_M0_acc) == 1 &&
             Read_Scanf_Double(f, &r->gamma_M1_acc) == 1 &&
             Read_Scanf_Double(f, &r->gamma_M2_acc) == 1;
    if (ok && v > 1)
        ok = Read_Scanf_Int(f, &r->modification_general) == 1;
    if (ok && v > 2)
        ok = Read_Scanf_Double(f, &r->gamma_M_fi) == 1;
    // The last group is taken as far as it goes; only the end of the file fails it.
    if (ok && v > 3)
        ok = fscanf(f, "%lf%lf%d%lf%d%lf", &r->lambda_LT_0, &r->beta, &r->f_given, &r->f,
                    &r->k_c_from_table, &r->k_c) != EOF;
    if (!ok) {
        _NAD_Trace(" EC3_1:              (failed)\n");
        return 1;
    }
    _NAD_Trace(" EC3_1: version=%2d  (ok)\n", v);
    return 0;
}

int Read_EC3_8_Parameters(FILE *f, EC3_8_Parameters *r) {
    if (!f || !r)
        return 1;
    Init_EC3_8_Parameters(r);
    r->version = 0;
    int v;
    int ok = Read_Scanf_Int(f, &v) == 1;
    // The order of the pointers is the order of the numbers in the file, and these six are present
    // in every version.
    double *factors[] = {&r->gamma_M3,     &r->gamma_M4, &r->gamma_M5,
                         &r->gamma_M6_ser, &r->gamma_M7, &r->gamma_M3_ser};
    if (ok)
        ok = _NAD_Read_Doubles(f, factors, 6);
    if (ok && v > 1)
        ok = Read_Scanf_Int(f, &r->shear_lag_note) == 1 && Read_Scanf_Double(f, &r->eta) == 1;
    double *fatigue[] = {&r->gamma_Mf_dt_low, &r->gamma_Mf_sl_low, &r->gamma_Mf_dt_high,
                         &r->gamma_Mf_sl_high};
    if (ok && v > 2)
        ok = _NAD_Read_Doubles(f, fatigue, 4);
    if (ok && v > 3)
        ok = Read_Scanf_Double(f, &r->gamma_M_ser) == 1;
    if (!ok) {
        _NAD_Trace(" EC3_8:              (failed)\n");
        return 1;
    }
    // Set only after all groups have been read, so a failed record keeps version 0. The EN
    // 1993-1-1 reader takes over the version as soon as it has read it.
    r->version = v;
    _NAD_Trace(" EC3_8: version=%2d  (ok)\n", v);
    return 0;
}

// The variant of an older data file: on the title line itself or as the next number.
static int _Read_Title_Variant(FILE *f, int found_on_line, int value) {
    if (found_on_line)
        return value;
    int v = 0;
    if (Read_Scanf_Int(f, &v) != 1)
        v = 0;
    return v;
}

// Reads the block from the current position. Inside a national-annex file the
// two records follow their title lines; in older data files (the old annex list,
// old position records) the block may begin with " EC3 Parameter" and the
// variant, or be the oldest form " EC3-8 Parameter", variant, the EN 1993-1-1
// record and six EN 1993-1-8 factors.
int Read_EC3_Parameters(FILE *f, EC3_Parameters *block, int nad_file) {
    if (!f || !block)
        return nad_file;
    // Both records get defaults and version 0 before any search, so each way out of this function
    // leaves a defined block behind.
    block->variant = 0;
    Init_EC3_1_Parameters(&block->ec3_1);
    block->ec3_1.version = 0;
    Init_EC3_8_Parameters(&block->ec3_8);
    block->ec3_8.version = 0;

    if (!nad_file) {
        // A marker for "no number on the title line"; a variant of this value could not be told
        // from a missing one.
        int value = -99999;
        // This title is tried first because " EC3-8 Parameter" also occurs inside the newer form,
        // as the title of its second record.
        int found = Find_Section_Line(f, " EC3 Parameter", "#NAD", &value);
        if (found == 1) {
            block->variant = _Read_Title_Variant(f, value != -99999, value);
        } else {
            // Set again so that nothing left by the first search can pass for a variant.
            value = -99999;
            found = Find_Section_Line(f, " EC3-8 Parameter", "#NAD", &value);
            if (found != 1)
                return found;
            block->variant = _Read_Title_Variant(f, value != -99999, value);
            // Here the EN 1993-1-1 record follows the EC3-8 title and variant directly, with no
            // title of its own. The six factors after it have no version number, so ec3_8.version
            // stays 0 and the shear-lag, fatigue and serviceability values keep their defaults.
            Read_EC3_1_Parameters(f, &block->ec3_1);
            EC3_8_Parameters *r = &block->ec3_8;
            double *fields[6] = {&r->gamma_M3,     &r->gamma_M4, &r->gamma_M5,
                                 &r->gamma_M6_ser, &r->gamma_M7, &r->gamma_M3_ser};
            _NAD_Read_Doubles(f, fields, 6);
            return 1;
        }
    }
    // Reached for annex files and for older files that began with " EC3 Parameter". The order is
    // fixed: if the first record is missing or fails, the second is not looked for and keeps its
    // defaults.
    if (Find_Section_Line(f, " EC3-1 Parameter", "#NAD", nullptr) != 1 ||
        Read_EC3_1_Parameters(f, &block->ec3_1) != 0)
        return 1;
    if (Find_Section_Line(f, " EC3-8 Parameter", "#NAD", nullptr) != 1 ||
        Read_EC3_8_Parameters(f, &block->ec3_8) != 0)
        return 1;
    return 0;
}
