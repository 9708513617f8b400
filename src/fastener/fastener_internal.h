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

struct Weld_Connection;
// The directional method's two conditions, without a list, for the stresses on the throat in
// k and the design strengths f_1w,d and f_2w,d: sets sigma_1,w,Ed, sigma_2,w,Ed and the
// utilisation as the weld connection's check does; 1 when a strength is missing or negative.
int _Weld_Directional_Conditions(Weld_Connection *k, double f_1w_d, double f_2w_d, bool missing);
