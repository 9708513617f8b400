// Derivation and checks of one fastener: the kind rules, the values of a standard size
// and class, the preload state and the derived indexes (Prepare_Fastener); one edge
// distance and spacing against EN 1993-1-8 Table 3.3; the tension resistance, the
// elongation length and the three preloads of one bolt with their printed formulas.
#pragma once
#include <cstdio>

#include "fastener/fastener.h"

// Brings the record into a consistent state; 1 when an error was reported (list and,
// with show_box, a message box), else 0. The values are set also in the error case.
int Prepare_Fastener(Fastener *f, FILE *list, int show_box);

// One edge distance e and one spacing p (|value| <= 0.01 skipped) against the minima
// and, with check_maxima, the maxima; bit 1 a minimum not met, bit 2 a maximum exceeded.
// direction 1: e_1, p_1 in the direction of load transfer, 0: e_2, p_2.
int Check_Fastener_Spacing(const Fastener *f, double t, double e, double p, int direction,
                           int weathering, const char *label, FILE *list, int show_box,
                           int report_always, int check_maxima);

// Minimum distances.
double Calc_Min_End_Distance(const Fastener *f);
double Calc_Min_Edge_Distance(const Fastener *f);
double Calc_Min_Edge_Distance_Plain(const Fastener *f);
double Calc_Min_Spacing_P1(const Fastener *f);
double Calc_Min_Spacing_P2(const Fastener *f);

// Tension resistance F_t,Rd of one bolt or rivet, N (0 for gamma_M2 below 0.001). The
// formula text never ends the line.
double Calc_Bolt_Tension_Resistance(const Fastener *f, int rupture, double gamma_M2,
                                    double gamma_M7, FILE *list, int detail);

// Elongation length L_b (EN 1993-1-8 Table 6.11), mm.
double Calc_Bolt_Elongation_Length(const Fastener *f, double t_ges, FILE *list, int detail);

// Preloads, N: 0.7 f_ub A_s (divided by gamma_M7 above 0.001), 0.7 f_yb A_s and half of it.
double Calc_Preload_Fp_C(double f_ub, double A_s, double gamma_M7, FILE *list, int detail);
double Calc_Preload_Fp_C_Star(double f_yb, double A_s, FILE *list, int detail);
double Calc_Half_Preload_Fp_C_Star(double f_yb, double A_s, FILE *list, int detail);
