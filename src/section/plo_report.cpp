// The plastic limit state in the output list. Strains and stresses are evaluated on the
// nodes of the outline triangulation with the limit plane and the shear-reduced mask that
// the computation left in the model.
#include "section/plo_report.h"

#include <cmath>

#include "section/dwqb_plastic.h"
#include "section/mask_integrate.h"

// Prints the plastic limit state as German text lines: zero line, twist, extreme strains and
// stresses, load factors and utilisation. Write_DWQB_PLO_Result chooses the parts by the result's
// flags and leaves the strains and stresses to a helper that triangulates the outlines. PLO_MinMax
// walks the nodes of that mesh for the whole section, one key or one line, and evaluates each node
// on the current strain iteration mask. The report therefore has to follow its calculation before
// another one changes that mask. Stresses are held in kN/cm^2 and multiplied by 10 when printed in
// MN/m^2.
static const char SIGMA[] = "\xCC", TAU[] = "\xD6", EPS[] = "\xBE", ALPHA[] = "\xBA",
                  TWIST[] = "\xCA", DELTA[] = "\xA3", PERMILLE[] = "\x89";
static const double DEGREES = 57.29577951308232;

// Combines the normal stress from the limit plane with the shear stress of the node's line. The
// triple holds sigma, tau and the equivalent stress. Either output may be null, and both are
// zeroed first, so a failing call leaves zeros behind.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(
    const Triangulation_Node *node, Cross_Section_Mask *mask, const Mask_Group *group,
    const PLO_Result *result, const PLO_Line_Result_List *lines, double *strain, double *triple) {
    if (strain)
        *strain = 0.0;
    if (triple)
        triple[0] = triple[1] = triple[2] = 0.0;
    if (!node || !mask || !group || !result || !lines)
        return 0;
    // Works on a copy, since the twist term is dropped where the search ran without warping; the
    // caller's result keeps its plane.
    Polar_Strain_Plane plane = result->plane;
    if (result->flags & PLO_WARPING_NOT_ITERATED)
        plane.w = 0.0;
    double eps = 0.0, stress = 0.0;
    // Node coordinates are in cm, while the mask works in m.
    if (!Calc_Group_Point_Stress(mask, group, &plane, node->y * 0.01, node->z * 0.01, &eps,
                                 &stress))
        return 0;
    // Converts kN/m^2 to kN/cm^2: 235000 becomes 23.5.
    const double sigma = 0.0001 * stress;
    // A line without an entry counts as free of shear, and its equivalent stress is the magnitude
    // of sigma.
    const PLO_Line_Result *entry = Find_PLO_Line_Result(lines, node->line);
    double tau = 0.0, sigma_v = std::fabs(sigma);
    if (entry) {
        // The table holds tau for the given forces, so the shear load factor raises it to the
        // limit state.
        tau = result->f_tau * entry->stress.tau;
        // Von Mises: sigma = 18.8 and tau = 8.14 give sqrt(198.8 + 353.4), about 23.5.
        sigma_v = std::sqrt(3.0 * tau * tau + sigma * sigma);
    }
    if (strain)
        *strain = eps;
    if (triple) {
        triple[0] = sigma;
        triple[1] = tau;
        triple[2] = sigma_v;
    }
    return 1;
}

// Supplies the current mask and the group of the node's line. A null node gives a null group, and
// the call returns 0 with zeroed outputs.
int Calc_DWQB_Node_PLO_Result(const Triangulation_Node *node, const PLO_Result *result,
                              const PLO_Line_Result_List *lines, double *strain, double *triple) {
    Cross_Section_Mask *mask = Get_Current_Strain_Iteration_Mask();
    const Mask_Group *group = node ? Find_Mask_Group_Of_Line(mask, node->line) : nullptr;
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, mask, group, result, lines, strain,
                                                           triple);
}

// Common loop of the three range functions below. A null match accepts all nodes; lo and hi need
// room for three values in the order of the triple. If no node matches, the ranges stay zero and
// the call still succeeds.
static int PLO_MinMax(const DWQB_Triangulation *t, int (*match)(const Triangulation_Node *, int),
                      int value, const PLO_Result *result, const PLO_Line_Result_List *lines,
                      double *eps_min, double *eps_max, double *lo, double *hi) {
    *eps_min = *eps_max = 0.0;
    for (int k = 0; k < 3; k++)
        lo[k] = hi[k] = 0.0;
    if (!t || !result || !lines)
        return 0;
    int ok = 1;
    bool first = true;
    for (int i = 0; i < t->n_nodes; i++) {
        const Triangulation_Node *n = &t->nodes[i];
        if (match && !match(n, value))
            continue;
        double eps, s[3];
        // A failing node is reported and left out, and the return value turns 0, but the ranges of
        // the other nodes are still completed.
        if (!Calc_DWQB_Node_PLO_Result(n, result, lines, &eps, s)) {
            printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result");
            ok = 0;
            continue;
        }
        // The first evaluated node sets both ends. Otherwise the zeros from above would act as
        // extremes: stresses of 10 and 12 would give a minimum of 0 instead of 10.
        if (first) {
            *eps_min = *eps_max = eps;
            for (int k = 0; k < 3; k++)
                lo[k] = hi[k] = s[k];
            first = false;
            continue;
        }
        if (eps < *eps_min)
            *eps_min = eps;
        else if (eps > *eps_max)
            *eps_max = eps;
        // The components are ranged independently, so the extremes of sigma and tau may come from
        // different nodes. The else is enough because a value below the minimum cannot exceed the
        // maximum.
        for (int k = 0; k < 3; k++) {
            if (s[k] < lo[k])
                lo[k] = s[k];
            else if (s[k] > hi[k])
                hi[k] = s[k];
        }
    }
    return ok;
}

// Range over the whole outline mesh, used for the section totals.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation *t,
                                                           const PLO_Result *result,
                                                           const PLO_Line_Result_List *lines,
                                                           double *eps_min, double *eps_max,
                                                           double *minima, double *maxima) {
    return PLO_MinMax(t, nullptr, 0, result, lines, eps_min, eps_max, minima, maxima);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_KEY_PLO_Result_MinMax(const DWQB_Triangulation *t, int key,
                                                          const PLO_Result *result,
                                                          const PLO_Line_Result_List *lines,
                                                          double *eps_min, double *eps_max,
                                                          double *minima, double *maxima) {
    return PLO_MinMax(t, _Node_Has_Key, key, result, lines, eps_min, eps_max, minima, maxima);
}

// Range over the nodes that match one line number, used for the list of lines.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation *t, int line,
                                                              const PLO_Result *result,
                                                              const PLO_Line_Result_List *lines,
                                                              double *eps_min, double *eps_max,
                                                              double *minima, double *maxima) {
    return PLO_MinMax(t, _Node_Has_Line_Number, line, result, lines, eps_min, eps_max, minima,
                      maxima);
}

static void Write_Strains_And_Stresses(FILE *f, const char *p, const PLO_Result *r,
                                       const PLO_Line_Result_List *lines) {
    // The mesh belongs to this function, serves both the totals and the lines, and is freed at the
    // end. Without it nothing is printed here.
    DWQB_Triangulation *t = Triangulate_DWQB_Outlines(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    if (!t)
        return;
    double e_lo, e_hi, lo[3], hi[3];
    // A failure replaces the totals with a message, while the list of lines below is still
    // attempted.
    if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(t, r, lines, &e_lo, &e_hi, lo,
                                                                hi)) {
        fprintf(f, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
    } else {
        // Normal and shear ranges are dropped when their actions are absent; the equivalent stress
        // is printed in both cases.
        if (!(r->flags & PLO_NO_NORMAL)) {
            fprintf(f, "%sGrenzdehnungen des Querschnitts (plast.):", p);
            fprintf(f, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n", EPS, e_lo, PERMILLE, EPS,
                    e_hi, PERMILLE);
            fprintf(f, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
            fprintf(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n", SIGMA,
                    10 * lo[0], SIGMA, 10 * hi[0]);
        }
        if (!(r->flags & PLO_NO_SHEAR)) {
            fprintf(f, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
            fprintf(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n", TAU,
                    10 * lo[1], TAU, 10 * hi[1]);
        }
        fprintf(f, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
        fprintf(f, "  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n", SIGMA,
                10 * lo[2], SIGMA, 10 * hi[2]);
    }
    fprintf(f, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n", p);
    for (int i = 0; i < lines->count; i++) {
        const PLO_Line_Result &e = lines->entries[i];
        // For a weld, kind 1, only the shear stress is printed. It comes straight from the entry
        // and needs no nodes: f_tau = 1.5 and tau = 4 kN/cm^2 print as 60.00.
        if (e.kind == 1) {
            fprintf(f, "%s%3d:  ", p, e.number);
            fprintf(f, "Schweissnaht:  %s = %.2f\n", TAU, r->f_tau * 10 * e.stress.tau);
            continue;
        }
        // An error affects this one line; the loop goes on with the next.
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(t, e.number, r, lines, &e_lo,
                                                                       &e_hi, lo, hi)) {
            fprintf(
                f,
                "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n",
                p, e.number);
            continue;
        }
        fprintf(f, "%s%3d:  ", p, e.number);
        fprintf(f, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", SIGMA, 10 * lo[0], SIGMA, 10 * hi[0]);
        // The nodes of a line take tau from the same entry, so smallest and largest agree and one
        // number is enough.
        fprintf(f, ",  %s = %.2f", TAU, 10 * hi[1]);
        fprintf(f, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", SIGMA, 10 * lo[2], SIGMA,
                10 * hi[2]);
    }
    Free_DWQB_Triangulation(t);
}

// Returns 0 if the file or the result is null and 1 otherwise, even if no load factors are
// printed. A null prefix counts as empty, null lines skip the strains and stresses, and null
// forces count as a zero bimoment.
int Write_DWQB_PLO_Result(FILE *f, int, const char *prefix, const PLO_Forces *forces,
                          const PLO_Result *r, const PLO_Line_Result_List *lines) {
    if (!f || !r)
        return 0;
    const char *p = prefix ? prefix : "";
    if (r->flags & PLO_RAN) {
        if (!(r->flags & PLO_NO_NORMAL)) {
            fprintf(f, "%sNulllinie der Grenzdehnungen (plast.):", p);
            fprintf(f, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n", r->zero_y,
                    r->zero_z, ALPHA, r->zero_angle * DEGREES);
        }
        if (!(r->flags & PLO_WARPING_NOT_ITERATED)) {
            fprintf(f, "%sVerdrillungsableitung des Grenzzustands (plast.):", p);
            // The twist term is held per m^2, so 0.0001 brings it to per cm^2.
            fprintf(f, "  %s = %.3f %s/cm╬/2╬r\n", TWIST, 0.0001 * r->plane.w, PERMILLE);
        }
        if (lines)
            Write_Strains_And_Stresses(f, p, r, lines);
    }
    // PLO_VALID comes from a completed evaluation; without it there are no load factors to report.
    if (!(r->flags & PLO_VALID))
        return 1;
    // Without shear f_tau is a large placeholder, so a sentence takes its place. The factor of
    // absent normal stresses is treated likewise.
    if (r->flags & PLO_NO_SHEAR) {
        fprintf(f, "%sKeine Schubspannungen vorhanden.\n", p);
        if (r->flags & PLO_NO_NORMAL)
            fprintf(f, "%sKeine Normalspannungen vorhanden.\n", p);
        else
            fprintf(f, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p,
                    SIGMA, r->f_sigma);
    } else if (r->flags & PLO_NO_NORMAL) {
        fprintf(f, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, TAU,
                r->f_tau);
        fprintf(f, "%sKeine Normalspannungen vorhanden.\n", p);
    } else {
        fprintf(f, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, TAU,
                r->f_tau);
        fprintf(f, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p,
                SIGMA, r->f_sigma);
    }
    if (r->flags & PLO_WARPING_NOT_ITERATED) {
        const double B = forces ? forces->B : 0.0;
        // The imbalance is the applied bimoment at the limit load minus the one belonging to the
        // limit plane: B = 20000, f_sigma = 1.5 and B_pl = 10000 kNcm^2 leave 20000, printed as
        // 2.000 kNm^2.
        fprintf(f, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n", p, DELTA,
                0.0001 * (B * r->f_sigma - r->B_pl));
        fprintf(f, "%sAusnutzung", p);
        fprintf(f, " (");
        fprintf(f, "ohne Verwölbungsgleichgewicht");
        if (r->flags & PLO_SHEAR_NOT_ITERATED) {
            fprintf(f, ", ");
            fprintf(f, "ohne Iteration der Schubausnutzung");
        }
        fprintf(f, ")");
    } else {
        fprintf(f, "%sAusnutzung", p);
        if (r->flags & PLO_SHEAR_NOT_ITERATED)
            fprintf(f, " (ohne Iteration der Schubausnutzung)");
    }
    // Completes the line begun in either branch above. If shear was not iterated, U is the
    // combined utilisation and need not equal the reciprocal of a printed factor.
    fprintf(f, ":  U╬\\%s,pl╬r = %.3f\n", SIGMA, r->U);
    return 1;
}
