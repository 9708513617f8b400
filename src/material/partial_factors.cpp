/*
 * Keeps a set of partial safety factors that either follows the active annex or holds the user's
 * own values, and copies, compares, stores and prints it. While use_nad is set, a refresh fetches
 * nine factors from the block that source names and the last two from the EN 1993 block. Reading a
 * record does not refresh it, and source is not part of the text form, so the owner has to set
 * source before refreshing. The refresh and the reader share one order of the nine factors, which
 * the writer repeats.
 */
#include "material/partial_factors.h"

#include <cmath>
#include <cstring>

#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// The nine factors that follow the annex as a whole, in the order of the text form.
static void _Nine_Slots(Partial_Factors *p, double *slots[9]) {
    // Slot i must be the factor that Get_Partial_Factors puts into f[i], and the order in which
    // Write_Partial_Factors prints. gamma_M3_ser comes last, not beside gamma_M3; another order
    // would read existing records into the wrong factors.
    slots[0] = &p->gamma_M0;
    slots[1] = &p->gamma_M1;
    slots[2] = &p->gamma_M2;
    slots[3] = &p->gamma_M3;
    slots[4] = &p->gamma_M4;
    slots[5] = &p->gamma_M5;
    slots[6] = &p->gamma_M6_ser;
    slots[7] = &p->gamma_M7;
    slots[8] = &p->gamma_M3_ser;
}

// Source 0: the nine EN 1993 factors. Source 2: only gamma_M0 and gamma_M1 of the
// EN 1999 block; the other seven stay. Any other source: nine zeros.
const void *Get_Partial_Factors(int source, double f[9]) {
    if (source == PARTIAL_FACTORS_STEEL) {
        const EC3_Parameters *block = Get_EC3_Parameters();
        // A caller may pass no array just to learn which block applies. Without a block the array
        // is left untouched, unlike the zeros for an unknown source.
        if (!block || !f)
            return block;
        // Cross-section, member and bolt factors come from the ec3_1 part of the block, the other
        // six from ec3_8.
        f[0] = block->ec3_1.gamma_M0;
        f[1] = block->ec3_1.gamma_M1;
        f[2] = block->ec3_1.gamma_M2;
        f[3] = block->ec3_8.gamma_M3;
        f[4] = block->ec3_8.gamma_M4;
        f[5] = block->ec3_8.gamma_M5;
        f[6] = block->ec3_8.gamma_M6_ser;
        f[7] = block->ec3_8.gamma_M7;
        f[8] = block->ec3_8.gamma_M3_ser;
        return block;
    }
    if (source == PARTIAL_FACTORS_ALUMINIUM) {
        const EC9_Parameters *block = Get_EC9_Parameters();
        // f[2] to f[8] are not written here, so the caller must have filled them beforehand.
        if (block && f) {
            f[0] = block->gamma_M0;
            f[1] = block->gamma_M1;
        }
        return block;
    }
    if (f)
        for (int i = 0; i < 9; i++)
            f[i] = 0.0;
    return nullptr;
}

// Gives 0 when there is no EN 1993 block, and a refresh then stores that 0. The fire factor below
// behaves the same way.
double Get_NAD_Gamma_M_ser(void) {
    const EC3_Parameters *block = Get_EC3_Parameters();
    return block ? block->ec3_8.gamma_M_ser : 0.0;
}

double Get_NAD_Gamma_M_fi(void) {
    const EC3_Parameters *block = Get_EC3_Parameters();
    return block ? block->ec3_1.gamma_M_fi : 0.0;
}

// Brings a set that follows the annex up to date. Serviceability and fire always
// come from the EN 1993 block, also for aluminium parts.
void Refresh_Partial_Factors(Partial_Factors *p) {
    if (!p || !p->use_nad)
        return;
    double f[9];
    double *slots[9];
    _Nine_Slots(p, slots);
    // Loads the present values first, because the source may fill a part of the array or nothing.
    // With aluminium, a gamma_M2 of 1.25 goes in here and comes back unchanged; without this step
    // it would be overwritten from uninitialised memory.
    for (int i = 0; i < 9; i++)
        f[i] = *slots[i];
    Get_Partial_Factors(p->source, f);
    for (int i = 0; i < 9; i++)
        *slots[i] = f[i];
    p->gamma_M_ser = Get_NAD_Gamma_M_ser();
    p->gamma_M_fi = Get_NAD_Gamma_M_fi();
}

int Init_Partial_Factors(Partial_Factors *p) {
    // All zero means use_nad 0 and the steel source. A refresh does nothing until the caller sets
    // use_nad.
    if (p)
        std::memset(p, 0, sizeof *p);
    return 0;
}

void Copy_Partial_Factors(const Partial_Factors *src, Partial_Factors *dst) {
    // The test for the same record comes first, since the initialisation below would wipe the
    // source. A missing source leaves the destination zeroed.
    if (!dst || src == dst)
        return;
    Init_Partial_Factors(dst);
    if (src)
        *dst = *src;
}

// source is not compared: the owner sets it.
int Compare_Partial_Factors(const Partial_Factors *a, const Partial_Factors *b) {
    // A missing record equals nothing, not even another missing one. Sets with different use_nad
    // differ even if their factors agree.
    if (!a || !b || a->use_nad != b->use_nad)
        return 0;
    const double pairs[11][2] = {
        {a->gamma_M0, b->gamma_M0},         {a->gamma_M1, b->gamma_M1},
        {a->gamma_M2, b->gamma_M2},         {a->gamma_M3, b->gamma_M3},
        {a->gamma_M4, b->gamma_M4},         {a->gamma_M5, b->gamma_M5},
        {a->gamma_M6_ser, b->gamma_M6_ser}, {a->gamma_M7, b->gamma_M7},
        {a->gamma_M3_ser, b->gamma_M3_ser}, {a->gamma_M_ser, b->gamma_M_ser},
        {a->gamma_M_fi, b->gamma_M_fi},
    };
    // 1.10 and 1.105 count as equal, 1.10 and 1.12 do not.
    for (const auto &pair : pairs)
        if (std::fabs(pair[0] - pair[1]) > 0.01)
            return 0;
    return 1;
}

// Version 2: the version, use_nad, the nine factors, gamma_M,ser and gamma_M,fi.
int Write_Partial_Factors(FILE *f, const Partial_Factors *p) {
    if (!f || !p)
        return 1;
    if (std::fprintf(f, " %d\n", PARTIAL_FACTORS_VERSION) < 0)
        return 1;
    if (std::fprintf(f, " %d\n", p->use_nad) < 0)
        return 1;
    // The reader takes the values by position, so new ones belong at the end, together with a
    // higher version. A failed write leaves the part already written in the file.
    const double values[11] = {p->gamma_M0,     p->gamma_M1,    p->gamma_M2,     p->gamma_M3,
                               p->gamma_M4,     p->gamma_M5,    p->gamma_M6_ser, p->gamma_M7,
                               p->gamma_M3_ser, p->gamma_M_ser, p->gamma_M_fi};
    for (double v : values)
        if (std::fprintf(f, " %lf", v) < 0)
            return 1;
    return std::fprintf(f, "\n") < 0 ? 1 : 0;
}

// gamma_M,ser exists from version 1 on, gamma_M,fi from version 2 on; an older
// record leaves them as the record held them before.
int Read_Partial_Factors(FILE *f, Partial_Factors *p) {
    if (!f || !p)
        return 1;
    int version = 0;
    if (std::fscanf(f, "%d", &version) != 1)
        return 1;
    if (!Check_File_Version(version, PARTIAL_FACTORS_VERSION, 0))
        return 1;
    // From here on the values go straight into the record, so a read that fails halfway leaves it
    // with a mixture of new and old factors.
    if (std::fscanf(f, "%d", &p->use_nad) != 1)
        return 1;
    double *slots[9];
    _Nine_Slots(p, slots);
    for (double *slot : slots)
        if (std::fscanf(f, "%lf", slot) != 1)
            return 1;
    // A version 1 record ends after this value; a version 0 record ends after the nine factors.
    if (version >= 1 && std::fscanf(f, "%lf", &p->gamma_M_ser) != 1)
        return 1;
    if (version >= 2 && std::fscanf(f, "%lf", &p->gamma_M_fi) != 1)
        return 1;
    return 0;
}

// Printed in this order; gamma_M5 only when asked for explicitly.
static const unsigned kGammaM5Bits = 0x1000;

void Print_Partial_Factors(const Partial_Factors *p, FILE *list, unsigned flags) {
    if (!p || !list)
        return;
    // A line is printed when flags shares at least one bit with its mask. 0x040 selects gamma_M0,
    // gamma_M2 and gamma_M6,ser; 0x020 selects gamma_M2 and gamma_M4. The array order is the
    // printing order.
    const struct {
        unsigned bits;
        double value;
        const char *format;
    } lines[] = {
        {0x154, p->gamma_M0, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n"},
        {0x008, p->gamma_M1,
         "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n"},
        {0x073, p->gamma_M2,
         "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung "
         "└╬\\M2╬r = %.2lf\n"},
        {0x100, p->gamma_M3, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n"},
        {0x080, p->gamma_M3_ser, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n"},
        {0x020, p->gamma_M4,
         "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n"},
        {0x040, p->gamma_M6_ser, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n"},
        {kGammaM5Bits, p->gamma_M5,
         "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n"},
        {0x200, p->gamma_M7, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n"},
        {0x400, p->gamma_M_ser, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n"},
        {0x800, p->gamma_M_fi,
         "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n"},
    };
    // Tells the reader of the list that the factors below are the user's own, whichever lines
    // flags selects.
    if (!p->use_nad)
        Write_Oli_Text(list, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n",
                       Oli_Line_Prefix);
    for (const auto &line : lines) {
        // The mask of gamma_M5 shares no bit with the others: 0x1000 alone prints that one line,
        // and 0 prints the rest.
        bool wanted = flags == 0 ? line.bits != kGammaM5Bits : (flags & line.bits) != 0;
        if (wanted)
            Write_Oli_Text(list, line.format, Oli_Line_Prefix, line.value);
    }
}
