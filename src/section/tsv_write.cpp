// List text of one result of the partial-internal-forces method: partial forces, stage
// utilisations, reduction factors, limits and the utilisation from load increase. The
// stored flags decide every line, so a stage that stopped the evaluation is the last shown.
#include <cstdio>

#include "section/tsv.h"

// Turns one filled TSV_Result into German list lines, each opened by the caller's prefix.
// Write_TSV_Result picks the layout from the shape flags: circle, rectangle, or plates for
// whatever is neither, and may then add a closing line for the load increase. The layouts only
// read the result; apart from the factor 0.01 on moments, numbers go out as stored.
static const char LE[] = "\xF3";      // less-or-equal sign of the list font
static const char GIVES[] = "\x88";   // between a quantity and its utilisation
static const char TAU[] = "\xD6";     // subscript of the shear utilisations
static const char SECTION[] = "\xCC"; // subscript of the section utilisation
static const char RHO[] = "\xC1";     // letter of the reduction factors

// Circle and rectangle share this line. It reads V_s and M_xp_s, the fields that Write_Plates
// prints for the web, so one-piece shapes must keep their shear force and torsion there.
static void Write_Shear_Line(FILE *f, const char *prefix, const TSV_Result *r) {
    // The factor 0.01 turns stored kNcm into kNm, so 250 prints as 2.50. The doubled backslash
    // stops the compiler from reading \xp as a hex escape and sends a single backslash to the
    // list.
    fprintf(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n",
            prefix, r->V_s, r->M_xp_s * 0.01, GIVES, TAU, r->U_tau);
}

static void Write_Circle(FILE *f, const char *p, const TSV_Result *r) {
    Write_Shear_Line(f, p, r);
    // The shear line is already out, so a failed shear stage still shows the utilisation that
    // ended it.
    if (!(r->flags & TSV_SHEAR_OK))
        return;
    fprintf(f, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", p, RHO, TAU, r->rho_s);
    if (r->flags & TSV_FLANGES_OK)
        fprintf(f,
                "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = "
                "%.3f\n",
                p, r->N_min, LE, LE, r->N_max, r->N, GIVES, r->U_N);
    // The limits are scaled together with M; all three must keep the same factor or the printed
    // inequality makes no sense.
    if (r->flags & TSV_NORMAL_OK)
        fprintf(
            f,
            "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n",
            p, r->M_min * 0.01, LE, LE, r->M_max * 0.01, r->M * 0.01, GIVES, r->U_My);
    // Needs the normal-force, moment and utilisation flags together. Write_TSV_Result prints the
    // same U again for a circle under the load-increase label.
    if ((r->flags & TSV_NORMAL_OK) && (r->flags & TSV_MOMENT_DONE) && (r->flags & TSV_HAS_U))
        fprintf(f, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", p, SECTION,
                r->U);
}

// No stage flag is tested here, so a rectangle gets all four lines.
static void Write_Rectangle(FILE *f, const char *p, const TSV_Result *r) {
    Write_Shear_Line(f, p, r);
    fprintf(f,
            "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n",
            p, r->N, r->M * 0.01, GIVES, r->U_My);
    // For this shape M_Sa_u, printed as a lower flange moment by Write_Plates, carries the moment
    // about z. U_My from the line before is shown as the input and U_MS as the outcome.
    fprintf(f,
            "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = "
            "%.3f\n",
            p, r->M_Sa_u * 0.01, r->U_My, GIVES, r->U_MS);
    fprintf(f, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n", p, SECTION, r->U);
}

// The plate flags choose the entries within a line, while the stage flags end the output early.
// Each stage prints its combined utilisation before its flag is tested.
static void Write_Plates(FILE *f, const char *p, const TSV_Result *r) {
    const bool top = r->flags & TSV_TOP_FLANGE, bottom = r->flags & TSV_BOTTOM_FLANGE,
               web = r->flags & TSV_WEB;
    if (top)
        fprintf(f,
                "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  "
                "M╬\\Sa,o╬r = %.2f kNm\n",
                p, r->V_o, r->M_xp_o * 0.01, r->M_Sa_o * 0.01);
    if (bottom)
        fprintf(f,
                "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  "
                "M╬\\Sa,u╬r = %.2f kNm\n",
                p, r->V_u, r->M_xp_u * 0.01, r->M_Sa_u * 0.01);
    if (web)
        fprintf(f, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", p,
                r->V_s, r->M_xp_s * 0.01);
    fprintf(f,
            "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n",
            p, r->N, r->M_ys * 0.01);

    // The separator becomes a comma only after an entry was written, so a section with upper
    // flange and web but no lower flange gets one comma between its two entries. The comma
    // operator keeps print and assignment in one statement under the if.
    const char *sep = "";
    fprintf(f, "%sAusnutzung aus Schub:", p);
    if (top)
        fprintf(f, "%s  U╬\\%s,o╬r = %.3f", sep, TAU, r->U_tau_o), sep = ",";
    if (bottom)
        fprintf(f, "%s  U╬\\%s,u╬r = %.3f", sep, TAU, r->U_tau_u), sep = ",";
    if (web)
        fprintf(f, "%s  U╬\\%s,s╬r = %.3f", sep, TAU, r->U_tau_s);
    fprintf(f, "  %s  U╬\\%s╬r = %.3f\n", GIVES, TAU, r->U_tau);
    if (!(r->flags & TSV_SHEAR_OK))
        return;

    // Each joined line has to reset the separator, or it would open with the comma left by the
    // line before.
    sep = "";
    fprintf(f, "%sReduktionsfaktoren der Streckgrenzen: ", p);
    if (top)
        fprintf(f, "%s  %s╬\\y,%s,o╬r = %.3f", sep, RHO, TAU, r->rho_o), sep = ",";
    if (bottom)
        fprintf(f, "%s  %s╬\\y,%s,u╬r = %.3f", sep, RHO, TAU, r->rho_u), sep = ",";
    if (web)
        fprintf(f, "%s  %s╬\\y,%s,s╬r = %.3f", sep, RHO, TAU, r->rho_s);
    fprintf(f, "\n");

    sep = "";
    fprintf(f, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", p);
    if (top)
        fprintf(f, "%s  U╬\\MS,o╬r = %.3f", sep, r->U_MS_o), sep = ",";
    if (bottom)
        fprintf(f, "%s  U╬\\MS,u╬r = %.3f", sep, r->U_MS_u);
    fprintf(f, "  %s  U╬\\MS╬r = %.3f\n", GIVES, r->U_MS);
    // The normal-force limits below are printed only once the flange bending stage has passed.
    if (!(r->flags & TSV_FLANGES_OK))
        return;

    if (top)
        fprintf(f, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", p, r->N_o_min,
                LE, LE, r->N_o_max);
    if (bottom)
        fprintf(f, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", p,
                r->N_u_min, LE, LE, r->N_u_max);
    if (web)
        fprintf(f, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", p, r->N_s_min, LE,
                LE, r->N_s_max);
    fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n", p,
            r->N_min, LE, LE, r->N_max, GIVES, r->U_N);
    if (r->flags & TSV_NORMAL_OK)
        fprintf(f,
                "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  "
                "U╬\\My╬r = %.3f\n",
                p, r->M_s_min * 0.01, LE, LE, r->M_s_max * 0.01, GIVES, r->U_My);
}

// The unnamed int is ignored. Returns 0 without writing when file or result is null, otherwise 1,
// even if the flags lead to no line at all.
int Write_TSV_Result(FILE *f, int, const char *prefix, const TSV_Result *r) {
    if (!f || !r)
        return 0;
    const char *p = prefix ? prefix : "";
    if (r->flags & TSV_PARTIAL_FORCES) {
        // The circle is tested first and wins if both shape flags are set.
        if (r->flags & TSV_CIRCLE)
            Write_Circle(f, p, r);
        else if (r->flags & TSV_RECTANGLE)
            Write_Rectangle(f, p, r);
        else
            Write_Plates(f, p, r);
    }
    // Stands outside the partial-forces block, so a result with only TSV_HAS_U still gets this
    // line. The rectangle is left out because its layout has already printed U.
    if ((r->flags & TSV_HAS_U) && !(r->flags & TSV_RECTANGLE))
        fprintf(f, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n",
                p, SECTION, r->U);
    return 1;
}
