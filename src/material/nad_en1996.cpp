// EN 1996 block of the national-annex set.
#include "material/nad_en1996.h"

#include "base/text_stream.h"
#include "material/nad_internal.h"
#include "material/nad_section_out.h"

// Holds the masonry partial factors of the design situations: sets defaults, copies and compares
// them and stores them as a versioned text section. The writer puts version and variant first and,
// from version 1 on, the four factors after them; the reader expects the same order. The version
// read is not kept in the block, it merely decides whether factors follow.
static int _Equal(double a, double b) {
    return !_NAD_Differs(a, b);
}

EC6_Parameters *Init_EC6_Parameters(EC6_Parameters *b) {
    if (!b)
        return nullptr;
    b->variant = 0;
    b->gamma_M = 1.5;
    b->gamma_M_acc = 1.5;
    b->gamma_M_seis = 1.5;
    b->gamma_M_ser = 1.0;
    return b;
}

// The German values of the design situations.
void Init_EC6_Parameters_Variant_1(EC6_Parameters *b) {
    if (!b)
        return;
    b->variant = 1;
    b->gamma_M = 1.5;
    b->gamma_M_acc = 1.3;
    b->gamma_M_seis = 1.2;
    b->gamma_M_ser = 1.0;
}

// Leaves the factors alone: a default block switched to variant 1 here keeps 1.5 for gamma_M_acc,
// while Init_EC6_Parameters_Variant_1 sets 1.3.
void Set_EC6_Variant(EC6_Parameters *b, int variant) {
    if (b)
        b->variant = variant;
}

void Copy_EC6_Parameters(EC6_Parameters *d, const EC6_Parameters *s) {
    if (d && s)
        *d = *s;
}

// Gives 1 for equal blocks and 0 for different ones, the reverse of Compare_EC5_Parameters; a null
// argument gives 0.
int Compare_EC6_Parameters(const EC6_Parameters *a, const EC6_Parameters *b) {
    if (!a || !b)
        return 0;
    return a->variant == b->variant && _Equal(a->gamma_M, b->gamma_M) &&
           _Equal(a->gamma_M_acc, b->gamma_M_acc) && _Equal(a->gamma_M_seis, b->gamma_M_seis) &&
           _Equal(a->gamma_M_ser, b->gamma_M_ser);
}

// Version 0 (and below) carried no factors.
int Write_EC6_Section_To(Section_Out *out, const EC6_Parameters *b) {
    if (!out || !b)
        return 0;
    const int v = out->version == SECTION_CURRENT ? EC6_PARAMETERS_VERSION : out->version;
    int n = Section_Printf(out, " %d\n %d\n", v, b->variant);
    if (n >= 0 && v >= 1)
        n = Section_Printf(out, " %lf %lf %lf %lf\n", b->gamma_M, b->gamma_M_acc, b->gamma_M_seis,
                           b->gamma_M_ser);
    return n;
}

int Write_EC6_Parameters(FILE *f, const EC6_Parameters *b) {
    Section_Out out;
    out.file = f;
    return f ? Write_EC6_Section_To(&out, b) : 0;
}

// The block starts from zeros, not from its defaults: a section of version 0
// carries no factors and leaves them 0.
int Read_EC6_Parameters(FILE *f, EC6_Parameters *b) {
    if (!f || !b)
        return 1;
    b->variant = 0;
    b->gamma_M = b->gamma_M_acc = b->gamma_M_seis = b->gamma_M_ser = 0.0;
    int v;
    if (Read_Scanf_Int(f, &v) != 1 || Read_Scanf_Int(f, &b->variant) != 1)
        return 1;
    if (v < 1)
        return 0;
    // The array fixes the file order and must match the writer. When a read fails, the factors
    // before it keep the values read.
    double *fields[4] = {&b->gamma_M, &b->gamma_M_acc, &b->gamma_M_seis, &b->gamma_M_ser};
    for (double *field : fields)
        if (Read_Scanf_Double(f, field) != 1)
            return 1;
    return 0;
}
