// Bolt group under eccentric shear and the material factor epsilon.
#include "fastener/bolt_group.h"

#include <cmath>

#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Spreads two shear forces and a torsional moment over a weighted group of points, reports the
// result to a list, and separately works out the material factor epsilon. The force calculation
// has the centroid routine fill this shared record, moves the loads to the centroid, and then adds
// a direct share and a moment share for each bolt. The report head reads the record too, so it
// must come after that step. Callers get a pointer to the same record, which the next calculation
// overwrites; a call without loads or bolts returns early and leaves the old values. Inputs are in
// N and mm, the list shows kN, kNm and cm².
static Bolt_Group_Centroid Centroid;

const Bolt_Group_Centroid *Get_Bolt_Group_Centroid(void) {
    return &Centroid;
}

void Reset_Bolt_Group_State(void) {
    Centroid = Bolt_Group_Centroid{};
}

// Works in two passes, because mode 0 needs the finished centroid as reference for the second
// moments. With n below 1 every requested output is set to zero. Points at y = 0 and 100, z = 0,
// without weights give y_s = 50, I_yy = 5000, I_zz = 0 and I_p = 5000.
void Calc_Point_Group_Centroid(int n, const double *y, const double *z, const double *w,
                               double *y_s, double *z_s, double *A, double *I_zz, double *I_yy,
                               double *I_p, int mode, double y_ref, double z_ref) {
    double sum_w = 0, sum_y = 0, sum_z = 0, izz = 0, iyy = 0, ys = 0, zs = 0;
    if (n >= 1) {
        for (int i = 0; i < n; i++) {
            double wi = w ? w[i] : 1.0;
            sum_w += wi;
            sum_y += wi * y[i];
            sum_z += wi * z[i];
        }
        // Avoids dividing by a weight sum near zero; the plain sums are then used in place of the
        // centroid.
        ys = sum_w > 0.001 ? sum_y / sum_w : sum_y;
        zs = sum_w > 0.001 ? sum_z / sum_w : sum_z;
        double yr = mode == 0 ? ys : mode == 1 ? 0.0 : y_ref;
        double zr = mode == 0 ? zs : mode == 1 ? 0.0 : z_ref;
        for (int i = 0; i < n; i++) {
            double wi = w ? w[i] : 1.0;
            // Mind the naming: izz is built from the z distances and iyy from the y distances, and
            // the choice by inertia_mode relies on this.
            izz += wi * (z[i] - zr) * (z[i] - zr);
            iyy += wi * (y[i] - yr) * (y[i] - yr);
        }
    }
    if (y_s)
        *y_s = ys;
    if (z_s)
        *z_s = zs;
    if (A)
        *A = sum_w;
    if (I_zz)
        *I_zz = izz;
    if (I_yy)
        *I_yy = iyy;
    if (I_p)
        *I_p = iyy + izz;
}

// Reads the forces' reference point and A' from Centroid, while the forces and the moment passed
// in must already refer to that centroid. The divisors turn mm² into cm², N into kN and N mm into
// kNm.
static void _Report_Head(FILE *list, const double *w, double V_y, double V_z, double M) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    Write_Oli_Text(list, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n",
                   P, Centroid.y_s, Centroid.z_s);
    Write_Oli_Text(list,
                   "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "
                   "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                   P, D, Centroid.A, Centroid.I_p / 100.0);
    Write_Oli_Text(list,
                   "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "
                   "M╬\\x╬r' = %.2lf kNm\n",
                   P, V_y / 1000.0, V_z / 1000.0, M / 1e6);
    // With weights, each bolt's share carries its factor, so the printed formula does as well.
    if (w)
        Write_Oli_Text(list,
                       "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - "
                       "M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + "
                       "M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = (T╬\\y,i╬r² + "
                       "T╬\\z,i╬r²)╬/1/2╬r\n",
                       P, D, D, D, D);
    else
        Write_Oli_Text(list,
                       "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                       "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = "
                       "(T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                       P, D, D);
}

double Calc_Bolt_Group_Eccentric_Shear(int n, const double *y, const double *z, const double *w,
                                       double V_y, double V_z, double M_x, double y_0, double z_0,
                                       int k, int inertia_mode, double *T_y_k, double *T_z_k,
                                       double *moment_not_taken, FILE *list, int detail) {
    // A single bolt is asked for only with both outputs and k >= 0; otherwise the loop looks for
    // the largest force.
    bool one = T_y_k && T_z_k && k >= 0;
    if (T_y_k && T_z_k)
        *T_y_k = *T_z_k = 0.0;
    if (moment_not_taken)
        *moment_not_taken = 0.0;
    if ((std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M_x) < 0.001) || n < 1)
        return 0.0;
    Bolt_Group_Centroid &c = Centroid;
    Calc_Point_Group_Centroid(n, y, z, w, &c.y_s, &c.z_s, &c.A, &c.I_zz, &c.I_yy, &c.I_p, 0, 0, 0);
    double I = inertia_mode == 1 ? c.I_yy : inertia_mode == 2 ? c.I_zz : c.I_p;
    // The moment of inertia in use replaces the polar one, so that readers of the record see the
    // value the torsion was divided by.
    c.I_p = I;
    // Moving the forces to the centroid adds their lever arms to the moment: V_z = 10000 N at y_0
    // = 150 with the centroid at y = 50 adds 1000000 N mm, or 1 kNm.
    double M = M_x + V_z * (y_0 - c.y_s) - V_y * (z_0 - c.z_s);
    // Without a moment of inertia the whole moment about the centroid is lost (also
    // when it acts at the centroid itself).
    double not_taken = 0.0;
    if (I <= 0.001 && std::fabs(M) > 0.001)
        not_taken = M;
    // The head prints formulas with the polar moment and both components, which fit inertia_mode 0
    // only.
    if (list && detail >= 1 && inertia_mode == 0)
        _Report_Head(list, w, V_y, V_z, M);
    double T_max = 0.0, T_y_max = 0.0, T_z_max = 0.0;
    int i_max = 0;
    // An index behind the last bolt is taken as the last bolt.
    if (one && k >= n)
        k = n - 1;
    // Two bolts at y = 0 and 100 under V_z = 10000 N and M = 1000000 N mm have I = 5000: each
    // takes 5000 N directly, and the moment adds -10000 and +10000 N, so T_z is -5000 and 15000 N
    // and the second bolt governs.
    for (int i = 0; i < n; i++) {
        double wi = w ? w[i] : 1.0;
        double T_y = 0.0, T_z = 0.0;
        if (c.A > 0.001) {
            T_y = wi * V_y / c.A;
            T_z = wi * V_z / c.A;
        }
        if (I > 0.001) {
            // The moment's force is at right angles to the lever arm: z distances give T_y, y
            // distances give T_z. Mode 1 therefore leaves out the first term, mode 2 the second.
            if (inertia_mode != 1)
                T_y -= wi * M * (z[i] - c.z_s) / I;
            if (inertia_mode != 2)
                T_z += wi * M * (y[i] - c.y_s) / I;
        }
        double T = std::sqrt(T_y * T_y + T_z * T_z);
        // For a single bolt T_max holds that bolt's force, not the group's largest, and the
        // remaining bolts are skipped.
        if (one && i == k) {
            T_max = T;
            T_y_max = T_y;
            T_z_max = T_z;
            i_max = i;
            break;
        }
        // The strict comparison keeps the first of several equally loaded bolts.
        if (!one && T > T_max) {
            T_max = T;
            i_max = i;
        }
    }
    if (one) {
        *T_y_k = T_y_max;
        *T_z_k = T_z_max;
    }
    if (moment_not_taken)
        *moment_not_taken = not_taken;
    if (list) {
        const char *P = Oli_Line_Prefix;
        if (!one) {
            if (T_max > 0.001)
                Write_Oli_Text(
                    list,
                    "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d "
                    "Schrauben\n",
                    P, i_max + 1, T_max / 1000.0, n);
            else
                Write_Oli_Text(list, "%sMaximale Beanspruchung nicht ermittelbar %s\n", P,
                               Get_Red_Exclamation_Mark());
        } else {
            // Bolts count from 0 in the arrays but from 1 in the list.
            int m = i_max + 1;
            Write_Oli_Text(list, "%s%s %d: ╬t", P, "Punkt", m);
            Write_Oli_Text(list, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", m,
                           y[i_max] - c.y_s, m, z[i_max] - c.z_s);
            // Without a moment and with only one shear force, the other component is zero and the
            // total equals the remaining one, so one value is printed instead of three.
            if (std::fabs(M) < 0.001 && std::fabs(V_y) < 0.001)
                Write_Oli_Text(list, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", m, m, T_max / 1000.0);
            else if (std::fabs(M) < 0.001 && std::fabs(V_z) < 0.001)
                Write_Oli_Text(list, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", m, m, T_max / 1000.0);
            else
                Write_Oli_Text(
                    list, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n",
                    m, T_y_max / 1000.0, m, T_z_max / 1000.0, m, T_max / 1000.0);
        }
        // The note follows the result in both cases, as the forces above then contain the direct
        // share only.
        if (std::fabs(not_taken) > 0.0) {
            char text[200];
            snprintf(text, sizeof text,
                     "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht "
                     "aufgenommen werden (n╬\\x╬r%sn╬\\z╬r < 2)",
                     not_taken / 1e6, Oli_Multiplication_Dot);
            Write_Violet_Note_Line(list, text);
        }
    }
    return T_max;
}

double Calc_Epsilon(double f_y, double E, FILE *list) {
    // Returns before anything is written, so the list gets no formula text for a missing yield
    // strength.
    if (f_y < 0.001)
        return 0.0;
    if (E < 0.001)
        E = 210000.0;
    // For f_y = 355 and E = 210000 the root of 235/355 = 0.662 is 0.814, and the list shows
    // 235/355 with that value.
    double epsilon = std::sqrt(235.0 / f_y * E / 210000.0);
    if (list) {
        // The E ratio appears in the text only if E differs from 210000 by more than 1; the value
        // itself is always calculated with E.
        bool own_E = std::fabs(E - 210000.0) > 1.0;
        Write_Oli_Text(list, "¥");
        if (235.0 / f_y > 0.1) {
            Write_Oli_Text(list, " = (");
            Write_Oli_Text(list, "235/%.0lf", f_y);
            if (own_E)
                Write_Oli_Text(list, "%s%.0lf/210000", Oli_Multiplication_Dot, E);
            Write_Oli_Text(list, ")╬/0.5╬r");
        } else if (own_E) {
            Write_Oli_Text(list, " = (");
            Write_Oli_Text(list, "%.0lf/210000", E);
            Write_Oli_Text(list, ")╬/0.5╬r");
        }
        Write_Oli_Text(list, " = %.3lf", epsilon);
    }
    return epsilon;
}
