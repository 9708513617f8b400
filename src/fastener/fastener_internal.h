// Private helpers of the fastener and weld modules: the error and note lines of the
// input checks and the small tolerance tests. Not for use outside src/fastener/.
#pragma once
#include <cstdio>

// An input error: "<prefix><text> <red !!>\n" into the list and, with show_box, the
// box text in a message box. Returns 1 so callers can add it to their error count.
int _Fastener_Error(FILE *list, int show_box, const char *text);
// The same for a box text that differs from the list text.
int _Fastener_Error_Box(FILE *list, int show_box, const char *list_text, const char *box_text);
// A note: "<prefix><text> <blue !!>\n"; never an error.
void _Fastener_Note(FILE *list, const char *text);
// 1 when the partial factor is too small to divide by (below 0.001).
int _Factor_Missing(double gamma);
// Raises (or with a negative value lowers) the left indent of the next paragraph; the
// result is rounded to 0.001 cm so that pairs of shifts return exactly to the start.
void _Shift_Oli_Indent(double cm);

// The directional method's two conditions of n points, without a list: from the stresses on
// the throat and the design strengths of each point, sigma_1,w,Ed, sigma_2,w,Ed and the
// utilisation as the weld connection's check gives them (U -1 and failed 1 when a strength
// is missing or negative).
struct Weld_Throat_Points {
    enum { CAPACITY = 80 };
    int n;
    double sigma_perp[CAPACITY], tau_perp[CAPACITY], tau_par[CAPACITY];
    double f_1w_d[CAPACITY], f_2w_d[CAPACITY];
    bool missing[CAPACITY];
    // results
    double sigma_1[CAPACITY], sigma_2[CAPACITY], U[CAPACITY];
    int failed[CAPACITY];
};
void _Weld_Directional_Conditions(Weld_Throat_Points *p);
