// Plate in tension, compression or shear (Gk 9), bolts in tension (Gk 10), bolts in shear
// (Gk 11) and plate in bearing (Gk 12).
#include "component/plate_bolt_components.h"

#include <cmath>
#include <cstring>

#include "base/run_mode.h"
#include "component/component_internal.h"
#include "component/result_memory.h"
#include "fastener/bolted_connection.h"
#include "fastener/fastener_prepare.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

namespace {

// Fills f with the steel partial factors. Callers pass nine zeroed doubles and pick by the digit
// in the factor's name: f[0] for gamma_M0, f[2] for gamma_M2, f[3] for gamma_M3 and f[7] for
// gamma_M7.
void Standard_Factors(double *f) {
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
}

// Indexed by section class minus one, so class 1 reads entry 0 and class 4 entry 3. The user of
// the table has to check the range first.
const char *const Class_Texts[4] = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität",
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    "örtliches Beulen vor Erreichen der Streckgrenze"};

// Ends the line that the caller has left open after the factor values: it adds the origin of the
// factors and the line break. Callers therefore print their factors without "\n".
void Factor_Suffix(FILE *list, int standard) {
    Write_Oli_Text(list, "%s\n", standard ? "  (genormt)" : "  (benutzerdefiniert)");
}

// The bolts and the connected plate, as the bolt components print them.
void Print_Fastener_And_Plate(const Fastener *fastener, const Steel_Plate *plate, FILE *list,
                              int detail) {
    Write_Oli_Text(list, "%sVerbindungsmittel:\n", "");
    _Indent_Up(list);
    Print_Fastener(fastener, -1, 5, list, detail);
    _Indent_Down(list);
    Write_Oli_Text(list, "%sAnschlussblech:\n", "");
    _Indent_Up(list);
    Print_Steel_Plate(plate, list, 65, 0, "");
    _Indent_Down(list);
}

} // namespace

// ---- Gk 9 ----

Plate_Tension_Compression_Record *
Reset_Plate_Tension_Compression_Result(Plate_Tension_Compression_Record *r) {
    // Only the results are cleared, the inputs stay. The record is handed back, so a null pointer
    // passes through as null.
    if (r)
        r->N_t_Rd = r->N_c_Rd = r->V_Rd = 0.0;
    return r;
}

void Init_Plate_Tension_Compression(Plate_Tension_Compression_Record *r) {
    if (!r)
        return;
    // The zeroing has to come first, because it would wipe whatever Init_Steel_Material sets. A
    // field not named below starts at 0, so all three load kinds are off in a fresh record.
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
}

// Overwrites the factors only while standard_factors is set. With the flag at 0 the user's own
// values stay as they are.
void Apply_Plate_Tension_Compression_Factors(Plate_Tension_Compression_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Standard_Factors(f);
    r->gamma_M0 = f[0];
    r->gamma_M2 = f[2];
}

// Builds on the fresh record: Init sets standard_factors to 1, and that is what lets the last call
// fill in the gammas. The length of 560 is twice the width of 280, the same ratio the input check
// uses for a missing length.
void Set_Plate_Tension_Compression_Defaults(Plate_Tension_Compression_Record *r) {
    if (!r)
        return;
    Init_Plate_Tension_Compression(r);
    Reset_Steel_Material(&r->material);
    r->tension = r->shear = 1;
    r->compression = 0;
    r->t = 8;
    r->b = 280;
    r->l = 560;
    r->b_net = 236;
    r->section_class = 1;
    Apply_Plate_Tension_Compression_Factors(r);
}

// Returns 0 for usable input and 1 otherwise, and may change the record on the way, since it fills
// in a missing length and prepares the material. A null record counts as nothing to object to. The
// tests do not stop at the first failure, so one call can report several messages.
int Check_Plate_Tension_Compression_Input(Plate_Tension_Compression_Record *r, FILE *list,
                                          int option, int show_box) {
    (void)option;
    if (!r)
        return 0;
    int status = r->t < 0.01 || r->b < 0.01;
    // A missing length becomes twice the width, for example 560 mm for b = 280 mm. This is a
    // repair and does not touch the status.
    if (r->l < 0.01)
        r->l = 2.0 * r->b;
    // The class matters only for compression, so a class of 0 passes when the plate is checked for
    // tension or shear alone.
    if (r->compression && (r->section_class < 1 || r->section_class > 4)) {
        if (list)
            Write_Oli_Text(list, "%sQuerschnittsklasse %d nicht zulässig !\n", "",
                           r->section_class);
        if (show_box)
            Show_Box_Message("Querschnittsklasse %d nicht zulässig!", r->section_class);
        status = 1;
    }
    // The 0.01 mm is a tolerance for rounding: with b = 280, a net width of 280.005 passes
    // (279.995 is not above 280), while 280.02 is rejected (280.01 is).
    if (r->tension && r->b_net - 0.01 > r->b) {
        if (list)
            Write_Oli_Text(list, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n",
                           "");
        if (show_box)
            Show_Box_Message("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
        status = 1;
    }
    // The thickness goes in with the material. The call runs even if a test above has failed, so
    // its messages are not lost.
    if (Prepare_Steel_Material(&r->material, r->t, list, show_box, ""))
        status = 1;
    return status;
}

// dst is set up before src is looked at, so a null src leaves a fresh record in dst. The two must
// be different records, as dst is wiped before src is read. Results are not carried over; the copy
// has to be calculated again.
void Copy_Plate_Tension_Compression(const Plate_Tension_Compression_Record *src,
                                    Plate_Tension_Compression_Record *dst) {
    if (!dst)
        return;
    Init_Plate_Tension_Compression(dst);
    if (!src)
        return;
    *dst = *src;
    // The assignment above has copied the struct as a whole; the material is then copied once more
    // through its own function, which has to come after the assignment or it would be overwritten.
    Copy_Steel_Material(&src->material, &dst->material);
    Reset_Plate_Tension_Compression_Result(dst);
}

// Writes the version number and then the inputs in the order in which
// Read_Plate_Tension_Compression takes them. The results are not stored. A new field belongs at
// the end, with a higher version and a matching test in the reader.
int Write_Plate_Tension_Compression(FILE *file, const Plate_Tension_Compression_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", PLATE_TENSION_COMPRESSION_VERSION) < 0 ||
        fprintf(file, " %d %d %d %d\n", r->tension, r->compression, r->shear, r->section_class) <
            0 ||
        fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->b_net, r->b, r->t, r->l, r->gamma_M0,
                r->gamma_M2) < 0 ||
        Write_Steel_Material(file, &r->material))
        return 1;
    return fprintf(file, " %d %lf\n", r->standard_factors, r->b_eff) < 0 ? 1 : 0;
}

// Each field added by a later version is read only from that version on. For an older file it
// keeps the value the record had before the call, so the caller should pass an initialised record.
// Returns 1 for a null argument, a rejected version or a short file.
int Read_Plate_Tension_Compression(FILE *file, Plate_Tension_Compression_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, PLATE_TENSION_COMPRESSION_VERSION, 0))
        return 1;
    if (v >= 1) {
        if (fscanf(file, "%d%d%d%d", &r->tension, &r->compression, &r->shear, &r->section_class) !=
                4 ||
            fscanf(file, "%lf%lf%lf%lf%lf", &r->b_net, &r->b, &r->t, &r->l, &r->gamma_M0) != 5)
            return 1;
        if (v >= 2 && fscanf(file, "%lf", &r->gamma_M2) != 1)
            return 1;
        if (Read_Steel_Material(file, &r->material))
            return 1;
        if (v >= 3 && fscanf(file, "%d", &r->standard_factors) != 1)
            return 1;
        if (v >= 4 && fscanf(file, "%lf", &r->b_eff) != 1)
            return 1;
    }
    if (r->l < 0.01)
        r->l = 2.0 * r->b;
    // Runs without list or message box and its status is not used, so a readable file loads even
    // if the material is questionable. The input check prepares the material again and does report
    // the status.
    Prepare_Steel_Material(&r->material, r->t, nullptr, 0, nullptr);
    return 0;
}

// Works through the requested load kinds one after the other, each with its own result field, and
// joins their statuses. r must not be null. Lengths are in mm and strengths in N/mm², so
// resistances come out in N; the factor 0.001 in the printing turns them into kN.
int Calc_Plate_Tension_Compression(Plate_Tension_Compression_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    // The headings go to out, which is null without a list or at detail 0; heading then prints
    // nothing and leaves the indent alone.
    FILE *out = list && L >= 1 ? list : nullptr;
    Reset_Plate_Tension_Compression_Result(r);
    int status = 0;
    double f_y = r->material.fy, f_u = r->material.fu;
    // Opens one section of the list and raises the indent. Each branch below closes its section
    // with its own _Indent_Down, so the two must stay paired.
    auto heading = [&](const char *title) {
        if (!out)
            return;
        Write_Oli_Text(out, "%s", "");
        if (L == 1)
            Write_Oli_Text(out, "%s:\n", title);
        else
            Write_Oli_Text(out, "╬H%s\n", title);
        _Indent_Up(out);
    };
    if (r->tension) {
        heading("Tragfähigkeit eines Blechs mit Zugbeanspruchung");
        r->N_t_Rd = Print_Plate_Tension_Resistance(f_y, f_u, r->t, r->b, r->b_net, r->gamma_M0,
                                                   r->gamma_M2, list, L);
        status |= _Resistance_Status(list, r->N_t_Rd);
        _Indent_Down(out);
    }
    if (r->compression) {
        heading("Tragfähigkeit eines Blechs mit Druckbeanspruchung");
        int c = r->section_class;
        // Turns false only for class 4 without an effective width. N_c_Rd then keeps the 0 from
        // the reset, and that zero is what goes to _Resistance_Status.
        bool found = true;
        // Classes up to 3 use the full section. With t = 8, b = 280, f_y = 235 and gamma_M0 = 1.0
        // this gives 526400 N, printed as 526.40 kN with A = 22.40 cm². Class 4 puts b_eff in
        // place of b; b_eff is an input here and is not worked out.
        if (c <= 3)
            r->N_c_Rd = r->t * r->b * f_y / r->gamma_M0;
        else if (r->b_eff > 0.01)
            r->N_c_Rd = r->b_eff * r->t * f_y / r->gamma_M0;
        else
            found = false;
        if (list) {
            if (!found && L >= 1) {
                Write_Oli_Text(
                    list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n",
                    "", c);
            } else {
                if (L >= 1)
                    Write_Oli_Text(list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d: ", "",
                                   c);
                else
                    Write_Oli_Text(list, "%sDrucktragfähigkeit ", "");
                if (found && c <= 3)
                    Write_Oli_Text(
                        list,
                        "N╬\\c,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN  mit A = b%st = %.2lf cm²",
                        D, r->N_c_Rd * 0.001, D, r->b * r->t * 0.01);
                else if (found)
                    Write_Oli_Text(
                        list,
                        "N╬\\c,Rd╬r = (A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN  mit A╬\\eff╬r = "
                        "b╬\\eff╬r%st = %.2lf cm²",
                        D, r->N_c_Rd * 0.001, D, r->b_eff * r->t * 0.01);
                Write_Oli_Text(list, "\n");
            }
        }
        status |= _Resistance_Status(list, r->N_c_Rd);
        _Indent_Down(out);
    }
    // The plate's b and b_net serve as its height and net height in this branch.
    if (r->shear) {
        heading("Tragfähigkeit eines Blechs mit Schubbeanspruchung");
        r->V_Rd = Print_Plate_Shear_Resistance(f_y, f_u, r->t, r->b, r->b_net, r->gamma_M0,
                                               r->gamma_M2, list, L, "b");
        status |= _Resistance_Status(list, r->V_Rd);
        _Indent_Down(out);
    }
    return status;
}

void Print_Plate_Tension_Compression_Input(Plate_Tension_Compression_Record *r, FILE *list,
                                           int detail) {
    if (!r || !list)
        return;
    Write_Oli_Text(list, "%sBlechdicke t = %.1lf mm", "", r->t);
    // The same two fields are printed as widths if tension or compression is requested, and as
    // heights if shear is the only load kind.
    if (r->tension || r->compression) {
        Write_Oli_Text(list, ",  Blechbreite b = %.1lf mm", r->b);
        if (r->tension)
            Write_Oli_Text(list, ",  Netto-Breite b╬\\net╬r = %.1lf mm", r->b_net);
        if (r->compression && r->section_class == 4)
            Write_Oli_Text(list, ",  wirksame Breite b╬\\eff╬r = %.1lf mm", r->b_eff);
    } else if (r->shear) {
        Write_Oli_Text(list, ",  Blechhöhe h = %.1lf mm", r->b);
        Write_Oli_Text(list, ",  Blechhöhe unter Lochabzug h╬\\net╬r = %.1lf mm", r->b_net);
    }
    if (r->tension || r->compression || r->shear) {
        Write_Oli_Text(list, "\n");
        if (r->compression) {
            int c = r->section_class;
            // The range test protects the table, since this function can also be given a record
            // whose class has not been checked. Such a class prints with an empty text.
            Write_Oli_Text(list, "%sQuerschnittsklasse %d ╬S(%s)", "", c,
                           c >= 1 && c <= 4 ? Class_Texts[c - 1] : "");
        }
    }
    Write_Oli_Text(list, "\n");
    Print_Material_Parameters(&r->material, list, 0, detail, "");
    Write_Oli_Text(list, "\n");
    // gamma_M2 is listed only with tension or shear, whose calculations receive it. Compression
    // alone uses gamma_M0. Neither line ends here, as Factor_Suffix finishes it.
    if (r->tension || r->shear)
        Write_Oli_Text(list, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf",
                       "", r->gamma_M0, r->gamma_M2);
    else
        Write_Oli_Text(list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", "", r->gamma_M0);
    Factor_Suffix(list, r->standard_factors);
}

// ---- Gk 10 ----

Bolts_Tension_Record *Reset_Bolts_Tension_Result(Bolts_Tension_Record *r) {
    if (r)
        r->F_tp_Rd = 0.0;
    return r;
}

namespace {

// Start values for a fresh record. The memset clears the padding between the fields as well, which
// matters because the result memory at the end of the file uses the record's bytes as its key:
// stray padding would make equal inputs look different.
void Build_Fresh_Bolts_Tension_Record(Bolts_Tension_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Fastener(&r->fastener);
    // The calculation multiplies by the bolt number, so a zero left here would turn the resistance
    // into zero.
    r->n_s = 1;
    Init_Steel_Plate(&r->plate);
    r->tension = r->punching = 1;
}

} // namespace

void Init_Bolts_Tension(Bolts_Tension_Record *r) {
    if (!r)
        return;
    // The contents come from the build function named as template argument. The start value of a
    // new field belongs there and not here.
    _Copy_Fresh_Record<Bolts_Tension_Record, Build_Fresh_Bolts_Tension_Record>(r);
}

// The bolts in tension need gamma_M2 and, for the preload, gamma_M7. User-defined factors are left
// alone.
void Apply_Bolts_Tension_Factors(Bolts_Tension_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Standard_Factors(f);
    r->gamma_M2 = f[2];
    r->gamma_M7 = f[7];
}

void Set_Bolts_Tension_Defaults(Bolts_Tension_Record *r) {
    if (!r)
        return;
    // Init has to come first: it clears the record and sets standard_factors, without which the
    // last call would leave both gammas at 0.
    Init_Bolts_Tension(r);
    Set_Default_Fastener(&r->fastener);
    r->plate.t = 20;
    Reset_Steel_Material(&r->plate.material);
    Apply_Bolts_Tension_Factors(r);
}

int Check_Bolts_Tension_Input(Bolts_Tension_Record *r, FILE *list, int option, int show_box) {
    (void)option;
    if (!r)
        return 0;
    // Less than one bolt is corrected to one without a message, so the record can differ from the
    // caller's input afterwards. The Quiet_ functions below have to allow for this.
    if (r->n_s < 1)
        r->n_s = 1;
    // Both parts are prepared before the results are joined. With the calls inside the ||
    // expression, a faulty fastener would skip the plate, which would then be neither prepared nor
    // reported.
    int fastener = Prepare_Fastener(&r->fastener, list, show_box);
    int plate = Prepare_Steel_Plate(&r->plate, list, show_box, 65, "Anschlussblech: ");
    return plate || fastener ? 1 : 0;
}

void Copy_Bolts_Tension(const Bolts_Tension_Record *src, Bolts_Tension_Record *dst) {
    if (!dst)
        return;
    // As with the plate record, dst is cleared first, so it must not be the same record as src,
    // and a null src yields a fresh dst.
    Init_Bolts_Tension(dst);
    if (!src)
        return;
    *dst = *src;
    Copy_Fastener(&src->fastener, &dst->fastener);
    Copy_Steel_Plate(&src->plate, &dst->plate);
    Reset_Bolts_Tension_Result(dst);
}

// The order follows the versions: whatever came later stands further back, with gamma_M7 last. The
// switches tension, punching and rupture are not in the file, so after reading they have the
// values of the record passed in.
int Write_Bolts_Tension(FILE *file, const Bolts_Tension_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", BOLTS_TENSION_VERSION) < 0 ||
        fprintf(file, " %lf\n", r->gamma_M2) < 0 || Write_Fastener(file, &r->fastener) ||
        fprintf(file, " %d", r->standard_factors) < 0 || fprintf(file, " %d\n", r->n_s) < 0 ||
        Write_Steel_Plate(file, &r->plate))
        return 1;
    return fprintf(file, " %lf\n", r->gamma_M7) < 0 ? 1 : 0;
}

int Read_Bolts_Tension(FILE *file, Bolts_Tension_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, BOLTS_TENSION_VERSION, 0))
        return 1;
    // Version 0 carries no data. The record stays as it was and the read counts as successful.
    if (v <= 0)
        return 0;
    if (fscanf(file, "%lf", &r->gamma_M2) != 1 || Read_Fastener(file, &r->fastener))
        return 1;
    // From here each test adds the field of one version. A version 3 file, for example, supplies
    // standard_factors and n_s but leaves plate and gamma_M7 untouched.
    if (v >= 2 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 3 && fscanf(file, "%d", &r->n_s) != 1)
        return 1;
    if (v >= 4 && Read_Steel_Plate(file, &r->plate))
        return 1;
    if (v >= 5 && fscanf(file, "%lf", &r->gamma_M7) != 1)
        return 1;
    return 0;
}

namespace {

// Prepares the factor set for the bolted connection. Callers pass 0.0 for a factor their
// calculation does not use, and gamma_M0 and gamma_M1 are always 0 here, so the set does not suit
// a calculation that divides by one of those.
void Bolt_Factors(Partial_Factors *f, double gamma_M2, double gamma_M3, double gamma_M7) {
    Init_Partial_Factors(f);
    f->gamma_M0 = f->gamma_M1 = f->gamma_M3 = f->gamma_M7 = 0.0;
    f->gamma_M2 = gamma_M2;
    f->gamma_M3 = gamma_M3;
    f->gamma_M7 = gamma_M7;
}

} // namespace

// Calculates the resistance of one bolt through the bolted connection and multiplies it by n_s.
// Returns 1 if a requested check fails, in which case F_tp_Rd stays 0 from the reset. The record
// should have passed the input check, which prepares fastener and plate.
int Calc_Bolts_Tension(Bolts_Tension_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    Reset_Bolts_Tension_Result(r);
    // Being static, K is shared by all calls of this function, so two calls must not overlap. It
    // is initialised on each call so that no setting or result of the previous one stays behind.
    static Bolted_Connection K;
    Init_Bolted_Connection(&K);
    Partial_Factors factors;
    Bolt_Factors(&factors, r->gamma_M2, 0.0, r->gamma_M7);
    // factors lives only as long as this call while K lives on. The pointer therefore has to be
    // set again in each call before K is used.
    K.factors = &factors;
    Copy_Fastener(&r->fastener, &K.fastener);
    // The record knows a single plate, and it stands for both connected plates, so both sides have
    // equal thickness and strength.
    Copy_Steel_Plate(&r->plate, &K.plate_1);
    Copy_Steel_Plate(&r->plate, &K.plate_2);
    K.tension_rupture = r->rupture;
    // Category E is the preloaded bolt and needs both properties of the fastener. If one of them
    // is missing, the bolt counts as category D.
    int E = r->fastener.preloadable && r->fastener.slip_resistant;
    K.tension_category = E ? TENSION_CATEGORY_E : TENSION_CATEGORY_D;
    if (list && L > 1)
        Write_Oli_Text(list, "%sSchraubenkategorie %s:\n", "", E ? "E" : "D");
    int failed = 0;
    // The two checks run independently. After a failed tension check the punching check still runs
    // and can write its own lines to the list.
    if (r->tension && Calc_Fastener_Tension_Resistance(&K, list, L))
        failed = 1;
    if (r->punching && Calc_Punching_Resistance(&K, list, L))
        failed = 1;
    if (failed) {
        if (list)
            Write_Oli_Text(list, "%s╬HWiderstand = 0 %s\n", "", Get_Blue_Exclamation_Mark());
        return 1;
    }
    double F_t = K.results.F_t_Rd, B_p = K.results.B_p_Rd, F;
    // With both checks requested the weaker one decides: F_t = 90 kN and B_p = 120 kN give 90 kN
    // per bolt, and 360 kN for four bolts. With a single check its value is taken as it is.
    if (r->tension && r->punching)
        F = F_t <= B_p ? F_t : B_p;
    else if (r->tension)
        F = F_t;
    else
        F = B_p;
    r->F_tp_Rd = r->n_s * F;
    if (list) {
        double v = r->F_tp_Rd * 0.001;
        if (L < 1) {
            if (r->tension && r->punching)
                Write_Oli_Text(list, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN\n", "",
                               v);
            else if (r->punching)
                Write_Oli_Text(list, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN\n", "", v);
            else
                Write_Oli_Text(list, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN\n", "", v);
        } else if (r->n_s == 1) {
            // For one bolt a closing line is needed only for the minimum of both values. With just
            // one check there is neither a minimum nor a sum to show.
            if (r->tension && r->punching)
                Write_Oli_Text(list,
                               "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, "
                               "B╬\\p,Rd╬r) = %.2lf kN\n",
                               "", v);
        } else if (r->tension && r->punching) {
            Write_Oli_Text(list,
                           "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ▓F╬\\tp,Rd╬r = "
                           "%d%smin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                           "", r->n_s, r->n_s, D, v);
        } else if (r->tension) {
            Write_Oli_Text(
                list,
                "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                "", r->n_s, r->n_s, D, v);
        } else {
            Write_Oli_Text(
                list,
                "%sDurchstanztragfähigkeit für %d Schrauben:  ▓B╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r = "
                "%.2lf kN\n",
                "", r->n_s, r->n_s, D, v);
        }
    }
    return _Resistance_Status(list, r->F_tp_Rd);
}

void Print_Bolts_Tension_Input(Bolts_Tension_Record *r, FILE *list, int detail) {
    if (!r || !list)
        return;
    Print_Fastener_And_Plate(&r->fastener, &r->plate, list, detail);
    if (r->n_s > 1)
        Write_Oli_Text(list, "%sAnzahl Schrauben n╬\\s╬r = %d\n", "", r->n_s);
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf", "",
                   r->gamma_M2, r->gamma_M7);
    Factor_Suffix(list, r->standard_factors);
}

// ---- Gk 11 ----

Bolts_Shear_Record *Reset_Bolts_Shear_Result(Bolts_Shear_Record *r) {
    if (r)
        r->F_v_Rd = r->F_t_Rd = 0.0;
    return r;
}

namespace {

// One shear plane and one bolt are the neutral start values, since the calculation uses both as
// factors. The whole record is zeroed first for the same reason as in Gk 10, its bytes being a
// key.
void Build_Fresh_Bolts_Shear_Record(Bolts_Shear_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Fastener(&r->fastener);
    r->m = 1;
    r->n_s = 1;
}

} // namespace

void Init_Bolts_Shear(Bolts_Shear_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<Bolts_Shear_Record, Build_Fresh_Bolts_Shear_Record>(r);
}

// gamma_M2 serves shear and tension of the bolt, gamma_M3 the slip resistance of category C.
void Apply_Bolts_Shear_Factors(Bolts_Shear_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Standard_Factors(f);
    r->gamma_M2 = f[2];
    r->gamma_M3 = f[3];
}

void Set_Bolts_Shear_Defaults(Bolts_Shear_Record *r) {
    if (!r)
        return;
    Init_Bolts_Shear(r);
    Set_Default_Fastener(&r->fastener);
    Apply_Bolts_Shear_Factors(r);
}

int Check_Bolts_Shear_Input(Bolts_Shear_Record *r, FILE *list, int option, int show_box) {
    (void)option;
    if (!r)
        return 0;
    if (r->n_s < 1)
        r->n_s = 1;
    int status = 0;
    // Either no option is set or bit 4 must be among them: 0, 4 and 6 pass, 2 does not. Bit 4 puts
    // the thread in the shear plane.
    if (r->options != 0 && !(r->options & 4))
        status = 1;
    if (Prepare_Fastener(&r->fastener, list, show_box))
        status = 1;
    // A fitted bolt carries shear with its shank, so it cannot be combined with the thread in the
    // shear plane.
    if (r->fastener.fitted && (r->options & 4))
        status = 1;
    return status;
}

void Copy_Bolts_Shear(const Bolts_Shear_Record *src, Bolts_Shear_Record *dst) {
    if (!dst)
        return;
    Init_Bolts_Shear(dst);
    if (!src)
        return;
    *dst = *src;
    Copy_Fastener(&src->fastener, &dst->fastener);
    Reset_Bolts_Shear_Result(dst);
}

int Write_Bolts_Shear(FILE *file, const Bolts_Shear_Record *r) {
    if (!file || !r)
        return 1;
    // The constant 0 holds a place that the reader still expects and skips. Dropping it would
    // shift the values behind it.
    if (fprintf(file, " %d\n", BOLTS_SHEAR_VERSION) < 0 ||
        fprintf(file, " %d %d %lf\n", 0, r->options, r->gamma_M2) < 0 ||
        Write_Fastener(file, &r->fastener) || fprintf(file, " %lf", r->t_p) < 0 ||
        fprintf(file, " %d", r->standard_factors) < 0 || fprintf(file, " %d\n", r->n_s) < 0)
        return 1;
    return fprintf(file, " %d %lf %d %d %lf\n", r->slip_class, r->gamma_M3, r->tension, r->m,
                   r->L_j) < 0
               ? 1
               : 0;
}

int Read_Bolts_Shear(FILE *file, Bolts_Shear_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0, ignored = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, BOLTS_SHEAR_VERSION, 0))
        return 1;
    if (v <= 0)
        return 0;
    if (fscanf(file, "%d%d%lf", &ignored, &r->options, &r->gamma_M2) != 3 ||
        Read_Fastener(file, &r->fastener))
        return 1;
    // Version 1 stored a complete plate here, of which only the thickness is kept. Later versions
    // store just that thickness.
    if (v == 1) {
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        if (Read_Steel_Plate(file, &plate))
            return 1;
        r->t_p = plate.t;
    } else if (fscanf(file, "%lf", &r->t_p) != 1) {
        return 1;
    }
    if (v >= 3 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 4 && fscanf(file, "%d", &r->n_s) != 1)
        return 1;
    if (v >= 5) {
        if (fscanf(file, "%d%lf", &r->slip_class, &r->gamma_M3) != 2)
            return 1;
        // The class indexes the four surface classes A to D.
        if (r->slip_class < 0 || r->slip_class > 3)
            return 1;
    }
    if (v >= 6 && fscanf(file, "%d", &r->tension) != 1)
        return 1;
    if (v >= 7 && fscanf(file, "%d", &r->m) != 1)
        return 1;
    if (v >= 8 && fscanf(file, "%lf", &r->L_j) != 1)
        return 1;
    return 0;
}

// First the shear resistance, by slip for category C or by bolt shear for category A, then on
// request the tension resistance of the same bolts. If the shear part fails, the function returns
// early and F_t_Rd stays 0.
int Calc_Bolts_Shear(Bolts_Shear_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    static const char *const classes[4] = {"A", "B", "C", "D"};
    Reset_Bolts_Shear_Result(r);
    static Bolted_Connection K;
    Init_Bolted_Connection(&K);
    Partial_Factors factors;
    Bolt_Factors(&factors, r->gamma_M2, r->gamma_M3, 0.0);
    K.factors = &factors;
    Copy_Fastener(&r->fastener, &K.fastener);
    // A packing plate counts only above 0.001 mm. Below that, K keeps its initial state without
    // packing.
    if (r->t_p > 0.001) {
        K.packing = 1;
        K.t_p = r->t_p;
    }
    if (r->options & 4)
        K.options |= BOLTED_THREAD_IN_SHEAR_PLANE;
    K.L_j = r->L_j;
    int status;
    int C = r->fastener.preloadable && r->fastener.slip_resistant;
    double one;
    if (C) {
        // The slip calculation is given the m friction faces through K.n, so its result is later
        // multiplied by the bolt number alone.
        K.n = r->m;
        K.shear_category = SHEAR_CATEGORY_C;
        // No tension force acts at the same time, so the slip resistance is found without a
        // reduction of the preload.
        K.F_t_Ed = 0.0;
        // The class is used as an index further down. The reader rejects values outside 0 to 3,
        // but a record filled in another way may still have one, and it then counts as class A.
        K.slip_class = r->slip_class >= 0 && r->slip_class <= 3 ? r->slip_class : 0;
        if (list && L > 0)
            Write_Oli_Text(list, "%sSchraubenkategorie C (Gleitflächenklasse %s):\n", "",
                           classes[K.slip_class]);
        status = Calc_Slip_Resistance(&K, list, L);
        one = K.results.F_s_Rd;
        if (one < 0.001) {
            // No shear resistance (an oversize hole, for instance) is no pass.
            if (list)
                Write_Oli_Text(list, "%s╬HWiderstand = 0 %s\n", "", Get_Blue_Exclamation_Mark());
            return 1;
        }
        // No factor m here, unlike category A, because m has already gone into the slip
        // calculation.
        r->F_v_Rd = r->n_s * one;
    } else {
        K.shear_category = SHEAR_CATEGORY_A;
        if (list && L > 1)
            Write_Oli_Text(list, "%sSchraubenkategorie A:\n", "");
        status = Calc_Bolt_Shear_Resistance(&K, list, L);
        one = K.results.F_v_Rd;
        // A value below 0.001 N is treated as no resistance, and the function stops with status 1
        // before the tension part.
        if (one < 0.001) {
            if (list)
                Write_Oli_Text(list, "%s╬HWiderstand = 0 %s\n", "", Get_Blue_Exclamation_Mark());
            return 1;
        }
        // The bolt shear value holds for one shear plane. With 60 kN per plane, two planes and
        // four bolts the result is 2 · 4 · 60 = 480 kN.
        r->F_v_Rd = r->m * r->n_s * one;
    }
    if (list) {
        if (L < 1) {
            Write_Oli_Text(list, "%sF╬\\v,Rd╬r = %.2lf kN\n", "", r->F_v_Rd * 0.001);
        } else {
            // Marks whether a summary line has been opened. One bolt with one shear plane gets
            // none, as its sum would equal the single value.
            bool begun = false;
            if (r->n_s == 1 && r->m >= 2) {
                Write_Oli_Text(
                    list, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = ", "",
                    r->m);
                begun = true;
            } else if (r->n_s >= 2) {
                Write_Oli_Text(
                    list,
                    "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = %d%s",
                    "", r->n_s, "n", r->m, r->n_s, D);
                begun = true;
            }
            if (begun) {
                // The opening text for several bolts already ends with the bolt number, so only
                // the shear planes are missing: four bolts with two planes print as 4 · 2 · F. The
                // factor 1 is left out.
                if (r->m > 1)
                    Write_Oli_Text(list, "%d%s", r->m, D);
                Write_Oli_Text(list, "F╬\\v,Rd╬r = %.2lf kN\n", r->F_v_Rd * 0.001);
            }
        }
    }
    status |= _Resistance_Status(list, r->F_v_Rd);
    if (!r->tension)
        return status;
    // K is set up anew for the tension part, so that options, packing and category of the shear
    // part do not reach it. This also clears K.factors, which is why it is set again below.
    Init_Bolted_Connection(&K);
    Bolt_Factors(&factors, r->gamma_M2, 0.0, 0.0);
    K.factors = &factors;
    Copy_Fastener(&r->fastener, &K.fastener);
    // The condition that gave category C in shear gives category E in tension; category A goes
    // with D.
    K.tension_category = C ? TENSION_CATEGORY_E : TENSION_CATEGORY_D;
    if (list && L > 1)
        Write_Oli_Text(list, "%sSchraubenkategorie %s:\n", "", C ? "E" : "D");
    if (Calc_Fastener_Tension_Resistance(&K, list, L)) {
        if (list)
            Write_Oli_Text(list, "%s╬HWiderstand = 0 %s\n", "", Get_Blue_Exclamation_Mark());
        return 1;
    }
    // Tension acts on the bolt as a whole, so only the number of bolts counts and not the number
    // of shear planes.
    r->F_t_Rd = r->n_s * K.results.F_t_Rd;
    if (list) {
        if (L < 1)
            Write_Oli_Text(list, "%sF╬\\t,Rd╬r = %.2lf kN\n", "", r->F_t_Rd * 0.001);
        else if (r->n_s > 1)
            Write_Oli_Text(
                list,
                "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                "", r->n_s, r->n_s, D, r->F_t_Rd * 0.001);
    }
    status |= _Resistance_Status(list, r->F_t_Rd);
    return status;
}

void Print_Bolts_Shear_Input(Bolts_Shear_Record *r, FILE *list, int detail) {
    if (!r || !list)
        return;
    static const char *const classes[4] = {"A", "B", "C", "D"};
    Print_Fastener(&r->fastener, (r->options & 4) ? 1 : 0, r->tension ? 1 : 2, list, detail);
    Write_Oli_Text(list, "%s%d-schnittige Verbindung", "", r->m);
    if (r->t_p > 0.001)
        Write_Oli_Text(list, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm", r->t_p);
    Write_Oli_Text(list, "\n");
    if (r->L_j > 0.001)
        Write_Oli_Text(list, "%sLanger Anschluss mit L╬\\j╬r = %.1lf mm\n", "", r->L_j);
    int C = r->fastener.preloadable && r->fastener.slip_resistant;
    // The test guards both table accesses. For a class outside 0 to 3 the line is left out,
    // whereas the calculation falls back to class A.
    if (C && r->slip_class >= 0 && r->slip_class <= 3)
        Write_Oli_Text(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", "",
                       classes[r->slip_class], Bolt_Size_Table.mu[r->slip_class]);
    if (r->n_s > 1)
        Write_Oli_Text(list, "%sAnzahl Schrauben n╬\\s╬r = %d\n", "", r->n_s);
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", "", r->gamma_M2);
    // gamma_M3 enters only the slip resistance, so it is shown for category C alone.
    if (C)
        Write_Oli_Text(list, ",  └╬\\M3╬r = %.2lf", r->gamma_M3);
    Factor_Suffix(list, r->standard_factors);
}

// ---- Gk 12 ----

Plate_Bearing_Record *Reset_Plate_Bearing_Result(Plate_Bearing_Record *r) {
    if (r)
        r->F_b_Rd = 0.0;
    return r;
}

namespace {

// A fresh record has one row with two bolts in it and one shear plane. As for the other bolt
// records, clearing it also clears the padding that belongs to the memory key.
void Build_Fresh_Plate_Bearing_Record(Plate_Bearing_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Fastener(&r->fastener);
    Init_Steel_Plate(&r->plate);
    r->n_s1 = 1;
    r->n_s2 = 2;
    r->m = 1;
    r->single_lap = 1;
}

} // namespace

void Init_Plate_Bearing(Plate_Bearing_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<Plate_Bearing_Record, Build_Fresh_Plate_Bearing_Record>(r);
}

void Apply_Plate_Bearing_Factors(Plate_Bearing_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Standard_Factors(f);
    r->gamma_M2 = f[2];
}

void Set_Plate_Bearing_Defaults(Plate_Bearing_Record *r) {
    if (!r)
        return;
    Init_Plate_Bearing(r);
    Set_Default_Fastener(&r->fastener);
    r->plate.t = 20;
    Reset_Steel_Material(&r->plate.material);
    // Two rows of two bolts. With more than one bolt in a direction the input check demands a
    // spacing, which p1 = 120 and p2 = 80 supply.
    r->n_s1 = r->n_s2 = 2;
    r->e1 = 40;
    r->e2 = 30;
    r->p1 = 120;
    r->p2 = 80;
    Apply_Plate_Bearing_Factors(r);
}

int Check_Plate_Bearing_Input(Plate_Bearing_Record *r, FILE *list, int option, int show_box) {
    (void)option;
    if (!r)
        return 0;
    if (r->n_s1 < 1)
        r->n_s1 = 1;
    if (r->n_s2 < 1)
        r->n_s2 = 1;
    int status = 0;
    if (Prepare_Fastener(&r->fastener, list, show_box))
        status = 1;
    if (Prepare_Steel_Plate(&r->plate, list, show_box, 65, "Anschlussblech: "))
        status = 1;
    // A spacing is required only in a direction with more than one bolt. A single row may leave p1
    // at 0, and a single bolt per row may leave p2 at 0.
    if ((r->n_s1 > 1 && r->p1 < 0.01) || (r->n_s2 > 1 && r->p2 < 0.01))
        status = 1;
    // The label is kept only for a single row of several bolts, for example 1x3. With 2x2 or a
    // single bolt it is set to 0, so the short result line prints no index.
    if (!(r->n_s1 == 1 && r->n_s2 > 1))
        r->label = 0;
    return status;
}

void Copy_Plate_Bearing(const Plate_Bearing_Record *src, Plate_Bearing_Record *dst) {
    if (!dst)
        return;
    Init_Plate_Bearing(dst);
    if (!src)
        return;
    *dst = *src;
    Copy_Fastener(&src->fastener, &dst->fastener);
    Copy_Steel_Plate(&src->plate, &dst->plate);
    Reset_Plate_Bearing_Result(dst);
}

// The field order is that of the reader, including the constant 0 it skips. label and slot_factor
// are not stored, so they have to be set again after reading.
int Write_Plate_Bearing(FILE *file, const Plate_Bearing_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", PLATE_BEARING_VERSION) < 0 ||
        fprintf(file, " %d %lf\n", 0, r->gamma_M2) < 0 ||
        fprintf(file, " %lf %lf %lf %lf\n", r->e1, r->e2, r->p1, r->p2) < 0 ||
        Write_Fastener(file, &r->fastener) || Write_Steel_Plate(file, &r->plate) ||
        fprintf(file, " %d", r->standard_factors) < 0 || fprintf(file, " %d", r->n_s2) < 0 ||
        fprintf(file, " %d %lf\n", r->single_lap, r->t_p) < 0)
        return 1;
    return fprintf(file, " %d %d\n", r->m, r->n_s1) < 0 ? 1 : 0;
}

int Read_Plate_Bearing(FILE *file, Plate_Bearing_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0, ignored = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, PLATE_BEARING_VERSION, 0))
        return 1;
    if (v >= 1) {
        if (fscanf(file, "%d%lf", &ignored, &r->gamma_M2) != 2 ||
            fscanf(file, "%lf%lf%lf%lf", &r->e1, &r->e2, &r->p1, &r->p2) != 4 ||
            Read_Fastener(file, &r->fastener) || Read_Steel_Plate(file, &r->plate))
            return 1;
        // Version 1 contained a second plate. It is read into a local record and dropped, since
        // this component works with one plate.
        if (v == 1) {
            Steel_Plate second;
            Init_Steel_Plate(&second);
            if (Read_Steel_Plate(file, &second))
                return 1;
        }
        if (v >= 3 && fscanf(file, "%d", &r->standard_factors) != 1)
            return 1;
        if (v >= 4 && fscanf(file, "%d", &r->n_s2) != 1)
            return 1;
        if (v >= 5) {
            if (fscanf(file, "%d%lf", &r->single_lap, &r->t_p) != 2)
                return 1;
            // In versions 5 and 6 the stored value is read to get past it but not used; such
            // connections count as single lap.
            if (v <= 6)
                r->single_lap = 1;
        }
        if (v >= 6) {
            // From version 6 on the number of rows is in the file, and reading ends here. The
            // lines below serve older files only.
            if (fscanf(file, "%d%d", &r->m, &r->n_s1) != 2)
                return 1;
            return 0;
        }
    }
    // Older files have no row number, so it is derived from the spacing: a p1 above 0.01 mm means
    // at least two rows. Two is an assumption, hence the message asking the user to check the
    // input; without a spacing it is one row.
    if (r->p1 > 0.01) {
        r->n_s1 = 2;
        Show_Box_Message(
            "Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und "
            "Querrichtung festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung.");
    } else {
        r->n_s1 = 1;
    }
    return 0;
}

// Adds up the bearing resistances bolt by bolt, because edge and inner bolts differ and one value
// times the bolt number would not do. The record needs to have passed the input check: with n_s1
// or n_s2 at 0 the loops would run over no bolt and leave the sum at 0.
int Calc_Plate_Bearing(Plate_Bearing_Record *r, FILE *list, int detail) {
    const int L = detail;
    Reset_Plate_Bearing_Result(r);
    static Bolted_Connection K;
    Init_Bolted_Connection(&K);
    Partial_Factors factors;
    Bolt_Factors(&factors, r->gamma_M2, 0.0, 0.0);
    K.factors = &factors;
    Copy_Fastener(&r->fastener, &K.fastener);
    Copy_Steel_Plate(&r->plate, &K.plate_1);
    Copy_Steel_Plate(&r->plate, &K.plate_2);
    if (r->t_p > 0.001) {
        K.packing = 1;
        K.t_p = r->t_p;
    }
    K.n = r->m;
    K.e_2 = r->e2;
    K.p_1 = r->p1;
    K.p_2 = r->p2;
    K.slot_bearing_share = r->slot_factor;
    int rows = r->n_s1;
    // The rule for a single lap joint with one bolt row applies only if all four conditions hold.
    // A spacing left in p1 switches it off even when n_s1 is 1.
    if (r->single_lap && r->m == 1 && r->p1 < 0.01 && r->n_s1 == 1) {
        K.options = BOLTED_SINGLE_LAP_ONE_ROW;
        rows = 1;
    }
    int status = 0;
    for (int i = 1; i <= rows; ++i) {
        // Only the first row lies at the loaded end and gets e1. The value 0 in later rows leaves
        // the end distance out, so p1 is what remains for them.
        K.e_11 = K.e_12 = i == 1 ? r->e1 : 0.0;
        if (list && L > 1 && rows > 1)
            Write_Oli_Text(list, "%sSchraubenreihe %d:\n", "", i);
        for (int j = 1; j <= r->n_s2; ++j) {
            // The first and the last bolt of a row lie at an edge. With n_s2 = 4, bolts 1 and 4
            // get e2, and bolts 2 and 3 get 0; with one or two bolts each of them is an edge bolt.
            K.e_2 = j == 1 || j == r->n_s2 ? r->e2 : 0.0;
            if (list && L > 0 && r->n_s2 != 1) {
                Write_Oli_Text(list, "%sSchraube %d: ", "", j);
                if (L != 1)
                    Write_Oli_Text(list, "\n");
            }
            // The break leaves only the current row and the next one is still calculated. The sum
            // then lacks bolts, which status 1 tells the caller.
            if (Calc_Fastener_Bearing_Resistance(&K, list, L, 1)) {
                status = 1;
                break;
            }
            r->F_b_Rd += K.results.F_b_Rd_1;
        }
    }
    if (list) {
        int many = r->n_s1 * r->n_s2 > 1;
        if (L < 1) {
            Write_Oli_Text(list, "%s%sF╬\\b,Rd", "", many ? "▓" : "");
            // A positive label is appended to the symbol, so label 2 prints F_b,Rd,2. This happens
            // only in the short form at detail 0.
            if (r->label > 0)
                Write_Oli_Text(list, ",%d", r->label);
            Write_Oli_Text(list, "╬r = %.2lf kN\n", r->F_b_Rd * 0.001);
        } else if (many) {
            Write_Oli_Text(
                list, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n",
                "", r->n_s1, r->n_s2, r->F_b_Rd * 0.001);
        }
    }
    if (_Resistance_Status(list, r->F_b_Rd))
        return 1;
    return status;
}

void Print_Plate_Bearing_Input(Plate_Bearing_Record *r, FILE *list, int detail) {
    if (!r || !list)
        return;
    Print_Fastener_And_Plate(&r->fastener, &r->plate, list, detail);
    Write_Oli_Text(list, "%s%d-schnittige Verbindung", "", r->m);
    if (r->t_p != 0.0) {
        Write_Oli_Text(list, " mit Futterblech, Blechdicke");
        Write_Oli_Text(list, " t╬\\p╬r = %.1lf mm", r->t_p);
    }
    Write_Oli_Text(list, "\n");
    if (r->e1 > 0.001 || r->p1 > 0.001) {
        Write_Oli_Text(list, "%sLochleibung in Kraftrichtung", "");
        Write_Oli_Text(list, ":\n");
        _Indent_Up(list);
        if (r->n_s1 > 1)
            Write_Oli_Text(list, "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n", "", r->n_s1);
        Write_Oli_Text(list, "%s", "");
        if (r->e1 > 0.001)
            Write_Oli_Text(list, "Randabstand e╬\\1╬r = %.1lf mm", r->e1);
        if (r->e1 > 0.001 && r->p1 > 0.001)
            Write_Oli_Text(list, ",  ");
        if (r->p1 > 0.001)
            Write_Oli_Text(list, "Lochabstand p╬\\1╬r = %.1lf mm", r->p1);
        Write_Oli_Text(list, "\n");
        // The same conditions as in Calc_Plate_Bearing, so the list names the special case exactly
        // when the calculation applies it. Change both together.
        if (r->single_lap && r->m == 1 && r->n_s1 == 1 && r->p1 < 0.01)
            Write_Oli_Text(list, "%seinschnittige Verbindung mit einer Schraubenreihe\n", "");
        _Indent_Down(list);
    }
    if (r->e2 > 0.001 || r->p2 > 0.001) {
        Write_Oli_Text(list, "%sLochleibung quer zur Kraftrichtung", "");
        Write_Oli_Text(list, ":\n");
        _Indent_Up(list);
        if (r->n_s2 > 1)
            Write_Oli_Text(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n", "",
                           r->n_s2);
        Write_Oli_Text(list, "%s", "");
        if (r->e2 > 0.001)
            Write_Oli_Text(list, "Randabstand e╬\\2╬r = %.1lf mm", r->e2);
        if (r->e2 > 0.001 && r->p2 > 0.001)
            Write_Oli_Text(list, ",  ");
        if (r->p2 > 0.001)
            Write_Oli_Text(list, "Lochabstand p╬\\2╬r = %.1lf mm", r->p2);
        Write_Oli_Text(list, "\n");
        _Indent_Down(list);
    }
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", "", r->gamma_M2);
    Factor_Suffix(list, r->standard_factors);
}

// ---- Results kept for a run ----
//
// Why the records' bytes are the key: see result_memory.h. The bolted connection the
// calculations fill is their own work record, set up afresh by every call and read by nobody
// else, so a result given from the memory leaves nothing unset that a later step reads.

namespace {

// One memory per function. Bearing has two because check and calculation are separate calls there:
// with option 0 and level 0 both would search under the same key, and a shared memory could give
// the result of one to the other.
Component_Result_Memory<Bolts_Tension_Record, 16> bolts_tension_memory;
Component_Result_Memory<Bolts_Shear_Record, 16> bolts_shear_memory;
Component_Result_Memory<Plate_Bearing_Record, 32> bearing_check_memory;
Component_Result_Memory<Plate_Bearing_Record, 32> bearing_memory;

} // namespace

// Check and calculation without output. A record already seen with the same option and level is
// answered from the memory. r must not be null. The return value is the status of the calculation
// only, so callers have to look at *input_status first.
int Quiet_Bolts_Tension(Bolts_Tension_Record *r, int option, int level, int *input_status) {
    if (const auto *s = bolts_tension_memory.Find(*r, option, level, 0)) {
        // Replaces the whole record, so the caller gets the results and also the corrections the
        // input check made at the time, just as after a full run.
        Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        *input_status = s->input_status;
        return s->calc_status;
    }
    Bolts_Tension_Record in;
    // The record is saved before the check, which may correct it, for example n_s from 0 to 1. The
    // next caller arrives with the uncorrected bytes, so those must be the key. memcpy takes the
    // padding along, which an assignment need not do.
    memcpy(static_cast<void *>(&in), r, sizeof in);
    *input_status = Check_Bolts_Tension_Input(r, nullptr, option, 0);
    // Faulty input returns 0 because nothing has been calculated; the fault is visible only in
    // *input_status. Nothing is stored.
    if (*input_status)
        return 0;
    const int status = Calc_Bolts_Tension(r, nullptr, level);
    // Only runs without a fault are stored, which is why both statuses go in as 0. A failing
    // record is calculated again each time.
    if (status == 0)
        bolts_tension_memory.Store(in, *r, option, level, 0, 0, 0);
    return status;
}

// Works like Quiet_Bolts_Tension, with a memory of its own. After a hit both F_v_Rd and F_t_Rd are
// set, as the whole record is restored.
int Quiet_Bolts_Shear(Bolts_Shear_Record *r, int option, int level, int *input_status) {
    if (const auto *s = bolts_shear_memory.Find(*r, option, level, 0)) {
        Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        *input_status = s->input_status;
        return s->calc_status;
    }
    Bolts_Shear_Record in;
    memcpy(static_cast<void *>(&in), r, sizeof in);
    *input_status = Check_Bolts_Shear_Input(r, nullptr, option, 0);
    if (*input_status)
        return 0;
    const int status = Calc_Bolts_Shear(r, nullptr, level);
    if (status == 0)
        bolts_shear_memory.Store(in, *r, option, level, 0, 0, 0);
    return status;
}

// Only the input check, whose corrections to n_s1, n_s2 and label are restored on a hit. The level
// plays no part in it and is 0 in the key.
int Quiet_Check_Plate_Bearing_Input(Plate_Bearing_Record *r, int option) {
    if (const auto *s = bearing_check_memory.Find(*r, option, 0, 0)) {
        Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        return s->input_status;
    }
    Plate_Bearing_Record in;
    // Taken before the check for the same reason as above: the key has to be the record as the
    // caller passed it.
    memcpy(static_cast<void *>(&in), r, sizeof in);
    const int status = Check_Plate_Bearing_Input(r, nullptr, option, 0);
    if (status == 0)
        bearing_check_memory.Store(in, *r, option, 0, 0, 0, 0);
    return status;
}

// Only the calculation, to be called after Quiet_Check_Plate_Bearing_Input has accepted the
// record. It corrects nothing itself, and the option is 0 in the key because the calculation does
// not receive one.
int Quiet_Calc_Plate_Bearing(Plate_Bearing_Record *r, int level) {
    if (const auto *s = bearing_memory.Find(*r, 0, level, 0)) {
        Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        return s->calc_status;
    }
    Plate_Bearing_Record in;
    // The calculation resets and fills F_b_Rd in r, so the key has to be saved beforehand. A
    // result from an earlier run still in r is part of the key, and the same inputs with another
    // old result are calculated again.
    memcpy(static_cast<void *>(&in), r, sizeof in);
    const int status = Calc_Plate_Bearing(r, nullptr, level);
    if (status == 0)
        bearing_memory.Store(in, *r, 0, level, 0, 0, 0);
    return status;
}
