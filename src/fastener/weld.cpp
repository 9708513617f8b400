// Weld record, text form, print and strengths.
#include "fastener/weld.h"

#include <cmath>
#include <cstring>

#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Keeps a weld as a plain record: fills, copies and compares it, writes and reads it as versioned
// text, describes it in German and derives design strengths for it. Reading goes through
// Read_Weld, which checks the version number and hands over to Read_Weld_Values for the fields.
// The two strength functions take f_u and beta_w from Get_Weld_Governing_Plate and differ by the
// factor 1/sqrt(3). Nothing is kept between calls; printed lines begin with the shared
// Oli_Line_Prefix.
static const double Degree = M_PI / 180.0;

Weld *Init_Weld(Weld *w) {
    // A null w is handed back as null; otherwise the whole record is cleared first, so a field
    // added later starts at zero without a line here.
    if (!w)
        return nullptr;
    *w = Weld{};
    w->kind = WELD_FILLET;
    w->theta = 90.0;
    return w;
}

void Set_Default_Weld(Weld *w) {
    if (!w)
        return;
    // Starting from the initial state drops whatever an earlier use left in the record; theta
    // stays at 90.
    Init_Weld(w);
    w->a = 4.0;
    w->full_length = 1;
}

Weld *Copy_Weld(const Weld *src, Weld *dst) {
    if (!dst)
        return nullptr;
    // The source is saved before dst is reset: with src and dst the same record, Init_Weld would
    // otherwise wipe the values to be copied. Without a source, dst ends in the initial state.
    Weld copy{};
    if (src)
        copy = *src;
    Init_Weld(dst);
    if (src)
        *dst = copy;
    return dst;
}

int Compare_Weld(const Weld *a, const Weld *b) {
    // A null record equals nothing, not even another null one.
    if (!a || !b)
        return 0;
    if (a->kind != b->kind || a->full_penetration != b->full_penetration ||
        a->full_length != b->full_length)
        return 0;
    // The tolerance is absolute, in the unit of the field: throats of 4.0 and 4.005 mm count as
    // equal, 4.0 and 4.02 mm do not.
    const double pairs[][2] = {{a->a, b->a},         {a->e, b->e}, {a->l_w, b->l_w},
                               {a->theta, b->theta}, {a->d, b->d}, {a->l, b->l}};
    for (const auto &p : pairs)
        if (std::fabs(p[0] - p[1]) > 0.01)
            return 0;
    return 1;
}

int Write_Weld(FILE *file, const Weld *w) {
    if (!file || !w)
        return 1;
    if (fprintf(file, " %d\n", WELD_VERSION) < 0)
        return 1;
    // The constant 0 holds the sixth place, which Read_Weld_Values reads into dropped; without it
    // theta and the values after it would shift by one.
    if (fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", w->kind, w->a, w->d, w->l,
                w->full_penetration, 0, w->theta, w->l_w, w->full_length, w->e) < 0)
        return 1;
    return 0;
}

// Later versions append values: below 1 there are seven, version 1 adds l_w and full_length,
// version 2 adds e. Scanning goes straight into the record, so a failed read can leave it partly
// changed.
int Read_Weld_Values(FILE *file, Weld *w, int version) {
    int dropped;
    if (fscanf(file, "%d%lf%lf%lf%d%d%lf", &w->kind, &w->a, &w->d, &w->l, &w->full_penetration,
               &dropped, &w->theta) != 7)
        return 1;
    // The fields an older text lacks are set here, since w may still hold values from earlier use.
    if (version < 1) {
        w->l_w = 0.0;
        w->full_length = 0;
        w->e = 0.0;
        return 0;
    }
    if (fscanf(file, "%lf%d", &w->l_w, &w->full_length) != 2)
        return 1;
    if (version < 2) {
        w->e = 0.0;
        return 0;
    }
    return fscanf(file, "%lf", &w->e) == 1 ? 0 : 1;
}

int Read_Weld(FILE *file, Weld *w) {
    if (!file || !w)
        return 1;
    int version;
    if (fscanf(file, "%d", &version) != 1)
        return 1;
    // A refused version ends the read before a value is scanned, so w is untouched in that case.
    if (!Check_File_Version(version, WELD_VERSION, 0))
        return 1;
    return Read_Weld_Values(file, w, version);
}

static void _Sides_Clause(FILE *list, int sides, bool allowed) {
    // A negative code means the side was not stated, so the clause is left out rather than
    // guessed.
    if (!allowed || sides < 0)
        return;
    Write_Oli_Text(list, sides == 0 ? ", beidseitig" : ", einseitig");
}

void Print_Weld(const Weld *w, int sides, int packing, FILE *list, int mode) {
    if (!w || !list)
        return;
    const char *P = Oli_Line_Prefix;
    int kind = w->kind;
    bool fillet = kind == WELD_FILLET, butt = kind == WELD_BUTT;
    // A kind that the mode excludes prints nothing at all, not even a line end.
    if (mode == WELD_PRINT_FILLET && !fillet)
        return;
    if ((mode == WELD_PRINT_FILLET_BUTT || mode == WELD_PRINT_PLAIN) && !fillet && !butt)
        return;
    if (mode < WELD_PRINT_ALL || mode > WELD_PRINT_PLAIN || kind < WELD_FILLET || kind > WELD_PLUG)
        return;
    bool sides_clause = mode == WELD_PRINT_ALL || mode == WELD_PRINT_FILLET_BUTT;
    // With welds on both faces the second one sits in the supplementary angle, so the angle is
    // printed as a pair, such as 60° / 120°.
    bool second_angle = sides_clause && sides == 0;
    bool partial = butt && !w->full_penetration;
    // Slot and plug welds get this far in mode WELD_PRINT_ALL alone, and they return before weld
    // length and opening angle are printed.
    if (kind == WELD_SLOT || kind == WELD_PLUG) {
        bool slot = kind == WELD_SLOT;
        Write_Oli_Text(list, slot ? "%sSchlitznaht" : "%sLochschweißung", P);
        Write_Oli_Text(
            list, slot ? ", Schlitzdurchmesser d = %.1lf mm" : ", Lochdurchmesser d = %.1lf mm",
            w->d);
        if (w->l > 0.001)
            Write_Oli_Text(list, slot ? ", Schlitzlänge l = %.1lf mm" : ", Lochlänge l = %.1lf mm",
                           w->l);
        Write_Oli_Text(list, ", ");
        Write_Oli_Text(
            list, slot ? "Nahtdicke a = %.1lf mm" : "Dicke der Lochschweißung a = %.1lf mm", w->a);
        Write_Oli_Text(list, "\n");
        return;
    }
    if (fillet) {
        Write_Oli_Text(list, mode == WELD_PRINT_FILLET ? "%s" : "%sKehlnaht", P);
        _Sides_Clause(list, sides, sides_clause);
        if (mode != WELD_PRINT_FILLET)
            Write_Oli_Text(list, ", ");
        if (w->e > 0.1)
            Write_Oli_Text(list, "wirks. ");
        Write_Oli_Text(list, "Nahtdicke a = %.1lf mm", w->a);
    } else {
        Write_Oli_Text(list, "%sStumpfnaht (", P);
        if (!w->full_penetration)
            Write_Oli_Text(list, "nicht ");
        Write_Oli_Text(list, "durchgeschweißt");
        if (partial)
            _Sides_Clause(list, sides, sides_clause);
        Write_Oli_Text(list, ")");
        if (partial) {
            Write_Oli_Text(list, ", ");
            Write_Oli_Text(list, "Nahtdicke a = %.1lf mm", w->a);
        }
    }
    bool full_size = false;
    if (w->l_w > 0.1) {
        Write_Oli_Text(list, ", Nahtlänge l╬\\w╬r = %.1lf mm", w->l_w);
        if (fillet && w->full_length) {
            Write_Oli_Text(list, " (voll ausgeführt)");
            full_size = true;
        }
    }
    // Below 0.1 the plates are in line; within 0.1 of 90 nothing is said, as the right angle is
    // the normal case.
    if (w->theta < 0.1) {
        Write_Oli_Text(list, ", Stoß");
    } else if (std::fabs(w->theta - 90.0) > 0.1) {
        if (full_size || partial)
            Write_Oli_Text(list, ",\n%s", P);
        else
            Write_Oli_Text(list, ", ");
        Write_Oli_Text(list, "Öffnungswinkel ┌ = %.0lf°", w->theta);
        if (second_angle)
            Write_Oli_Text(list, " / %.0lf°", 180.0 - w->theta);
    }
    Write_Oli_Text(list, "\n");
    // A separate line gives the throat at the contact point; it is left out with packing.
    if (fillet && w->e > 0.1 && !packing) {
        bool right_angle = std::fabs(w->theta - 90.0) < 0.1;
        bool oblique = std::fabs(w->theta - 90.0) > 0.1;
        // Takes the share of the penetration along the throat off a, with half the opening angle
        // on each side. For a = 6, e = 2 and theta = 60: a' = 6 - 2 cos 30° = 4.3 mm and a'' = 6 -
        // 2 cos 60° = 5.0 mm. At 90° both are equal, so a' alone is printed.
        double a1 = w->a - w->e * std::cos(w->theta / 2.0 * Degree);
        double a2 = w->a - w->e * std::cos((180.0 - w->theta) / 2.0 * Degree);
        Write_Oli_Text(list, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt", P, w->e);
        if (right_angle || sides == 0 || sides == 1)
            Write_Oli_Text(list, " a' = %.1lf mm", a1);
        if (sides == 0 && oblique) {
            Write_Oli_Text(list, " (links), ");
            Write_Oli_Text(list, " a'' = %.1lf mm", a2);
            Write_Oli_Text(list, " (rechts)");
        } else if (oblique && (sides == 0 || sides == 2)) {
            Write_Oli_Text(list, " a'' = %.1lf mm", a2);
        }
        Write_Oli_Text(list, "\n");
    }
}

static int _German_Annex(void) {
    const EC3_Parameters *ec3 = Get_EC3_Parameters();
    // Without a parameter set the answer is no, and the plates keep their ordinary f_u.
    return ec3 && ec3->variant != 0;
}

// The band t <= 40 mm under the German annex for plates above 40 mm; the choice of the
// plate compares the derived values.
void Get_Weld_Governing_Plate(const Steel_Plate *a, const Steel_Plate *b, double *f_u,
                              double *beta_w) {
    // The annex is asked for only when a plate is thicker than 40 mm; the extra 0.001 keeps a
    // plate of exactly 40 mm in the lower band.
    bool german = (a && a->t > 40.001) || (b && b->t > 40.001) ? _German_Annex() != 0 : false;
    double fu = 0.0, beta = 0.0;
    if (a) {
        fu = german && a->t > 40.001 ? a->material.fu_40 : a->material.fu;
        beta = a->material.beta_w;
    }
    if (b && (!a || fu > b->material.fu)) {
        fu = german && b->t > 40.001 ? b->material.fu_40 : b->material.fu;
        beta = b->material.beta_w;
    }
    // Either output may be null. With no plate given both are 0, which the strength functions
    // treat as a missing factor.
    if (f_u)
        *f_u = fu;
    if (beta_w)
        *beta_w = beta;
}

double Calc_Weld_Shear_Strength_fvwd(const Steel_Plate *a, const Steel_Plate *b, double gamma_M2,
                                     FILE *list, int detail) {
    double f_u, beta_w;
    Get_Weld_Governing_Plate(a, b, &f_u, &beta_w);
    // Guards the division below; a strength of 0 is the sign for a missing factor, and no text is
    // written.
    if (gamma_M2 < 0.01 || beta_w < 0.01)
        return 0.0;
    // With f_u = 360, beta_w = 0.8 and gamma_M2 = 1.25 this is 360 / 1.732 / 1.0 = 207.8 N/mm².
    double f = f_u / std::sqrt(3.0) / (beta_w * gamma_M2);
    if (list && detail >= 1) {
        Write_Oli_Text(
            list,
            "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = "
            "%.1lf N/mm²",
            Oli_Line_Prefix, Oli_Multiplication_Dot, f);
        if (detail != 1)
            Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
        Write_Oli_Text(list, "\n");
    }
    return f;
}

double Calc_Weld_Strength_f1wd(const Steel_Plate *a, const Steel_Plate *b, double gamma_M2,
                               FILE *list, int detail) {
    double f_u, beta_w;
    Get_Weld_Governing_Plate(a, b, &f_u, &beta_w);
    if (gamma_M2 < 0.01 || beta_w < 0.01)
        return 0.0;
    // The same plate as above gives 360 / (0.8 * 1.25) = 360 N/mm², as the shear factor 1/sqrt(3)
    // does not enter here.
    double f = f_u / (beta_w * gamma_M2);
    if (list && detail >= 1) {
        Write_Oli_Text(list, "%sTragfähigkeit einer Schweißnaht (Bed.1):  ", Oli_Line_Prefix);
        Write_Oli_Text(list, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
                       Oli_Multiplication_Dot, f);
        if (detail != 1)
            Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
        Write_Oli_Text(list, "\n");
    }
    return f;
}
