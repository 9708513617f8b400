// EN 1999 block of the national-annex set.
#include "material/nad_en1999.h"

#include "base/text_stream.h"
#include "material/nad_internal.h"
#include "material/nad_section_out.h"

// Supplies the EN 1999 block's defaults, copy, comparison and text form. The reader first sets the
// defaults and then overwrites what the section's version carries, so factors that an older layout
// lacks keep their default values. The writer can produce those older layouts too, and the
// set-file check compares its words with the file's. The order of values and the version
// thresholds must therefore stay the same in reader and writer.
static int _Equal(double a, double b) {
    return !_NAD_Differs(a, b);
}

EC9_Parameters *Init_EC9_Parameters(EC9_Parameters *b) {
    if (!b)
        return nullptr;
    b->variant = 0;
    b->version = EC9_PARAMETERS_VERSION;
    b->gamma_M0 = 1.1;
    b->gamma_M1 = 1.1;
    b->gamma_M2 = 1.25;
    b->gamma_Mp = 1.25;
    b->gamma_Mw = 1.25;
    b->gamma_Ms_ser = 1.1;
    b->gamma_Ms_ult = 1.25;
    b->gamma_Ma = 3.0;
    b->gamma_Mp_ser = 1.0;
    b->C = 1.2;
    return b;
}

void Init_EC9_Parameters_Variant_1(EC9_Parameters *b) {
    if (Init_EC9_Parameters(b))
        b->variant = 1;
}

void Set_EC9_Variant(EC9_Parameters *b, int variant) {
    if (b)
        b->variant = variant;
}

void Copy_EC9_Parameters(EC9_Parameters *d, const EC9_Parameters *s) {
    if (!d || !s || d == s)
        return;
    // The destination keeps its own format version; only the variant and the values come from the
    // source.
    int version = d->version;
    *d = *s;
    d->version = version;
}

int Compare_EC9_Parameters(const EC9_Parameters *a, const EC9_Parameters *b) {
    if (!a || !b)
        return 0;
    // The version is left out, so blocks read from different layouts are equal when their variant
    // and values agree.
    return a->variant == b->variant && _Equal(a->gamma_M0, b->gamma_M0) &&
           _Equal(a->gamma_M1, b->gamma_M1) && _Equal(a->gamma_M2, b->gamma_M2) &&
           _Equal(a->gamma_Mp, b->gamma_Mp) && _Equal(a->gamma_Mw, b->gamma_Mw) &&
           _Equal(a->gamma_Ms_ser, b->gamma_Ms_ser) && _Equal(a->gamma_Ms_ult, b->gamma_Ms_ult) &&
           _Equal(a->gamma_Ma, b->gamma_Ma) && _Equal(a->gamma_Mp_ser, b->gamma_Mp_ser) &&
           _Equal(a->C, b->C);
}

// The layout of an older version as its reader takes it: version 0 (and below) carried no
// factors; versions 1 to 3 one factor for cross-sections and members (gamma_M0, gamma_M2,
// gamma_Mp), the joint factors from version 2 on, C from 3 on.
int Write_EC9_Section_To(Section_Out *out, const EC9_Parameters *b) {
    if (!out || !b)
        return 0;
    // The layout follows out alone; b->version, the version the block was read from, plays no
    // part.
    const int v = out->version == SECTION_CURRENT ? EC9_PARAMETERS_VERSION : out->version;
    int n = Section_Printf(out, " %d\n %d\n", v, b->variant);
    if (n < 0 || v <= 0)
        return n;
    if (v >= 4)
        n = Section_Printf(out, " %lf %lf %lf %lf", b->gamma_M0, b->gamma_M1, b->gamma_M2,
                           b->gamma_Mp);
    else
        n = Section_Printf(out, " %lf %lf %lf", b->gamma_M0, b->gamma_M2, b->gamma_Mp);
    // These five continue the line begun above: it holds 3 numbers in version 1, 8 in versions 2
    // and 3, and 9 in version 4. Testing n before each step keeps the first failure as the result.
    if (n >= 0 && v >= 2)
        n = Section_Printf(out, " %lf %lf %lf %lf %lf", b->gamma_Mw, b->gamma_Ms_ser,
                           b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser);
    if (n >= 0)
        n = Section_Printf(out, "\n");
    if (n >= 0 && v >= 3)
        n = Section_Printf(out, " %lf\n", b->C);
    return n;
}

int Write_EC9_Parameters(FILE *f, const EC9_Parameters *b) {
    Section_Out out;
    out.file = f;
    return f ? Write_EC9_Section_To(&out, b) : 0;
}

// Versions 1 to 3 carry one factor for cross-sections and members together
// (gamma_M1 takes gamma_M0); the joint factors come with version 2, C with 3.
int Read_EC9_Parameters(FILE *f, EC9_Parameters *b) {
    if (!f || !b)
        return 1;
    // Because the defaults go in before the first read, a failure part way leaves a mixture of
    // read and default values.
    Init_EC9_Parameters(b);
    int v, variant;
    // Read into locals, so a failure here leaves the default version and variant in place.
    if (Read_Scanf_Int(f, &v) != 1 || Read_Scanf_Int(f, &variant) != 1)
        return 1;
    b->version = v;
    b->variant = variant;
    // Such a section ends after its variant, so this is success with every factor at its default.
    if (v <= 0)
        return 0;
    if (v < 4) {
        if (Read_Scanf_Double(f, &b->gamma_M0) != 1)
            return 1;
        b->gamma_M1 = b->gamma_M0;
        if (Read_Scanf_Double(f, &b->gamma_M2) != 1)
            return 1;
    } else if (Read_Scanf_Double(f, &b->gamma_M0) != 1 || Read_Scanf_Double(f, &b->gamma_M1) != 1 ||
               Read_Scanf_Double(f, &b->gamma_M2) != 1) {
        return 1;
    }
    if (Read_Scanf_Double(f, &b->gamma_Mp) != 1)
        return 1;
    if (v >= 2) {
        // The order must match the writer's, since the numbers are told apart only by position.
        double *fields[5] = {&b->gamma_Mw, &b->gamma_Ms_ser, &b->gamma_Ms_ult, &b->gamma_Ma,
                             &b->gamma_Mp_ser};
        for (double *field : fields)
            if (Read_Scanf_Double(f, field) != 1)
                return 1;
    }
    if (v >= 3 && Read_Scanf_Double(f, &b->C) != 1)
        return 1;
    return 0;
}
