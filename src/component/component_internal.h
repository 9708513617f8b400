// Internal helpers of the basic components: the message prefixes of the T-stub checks and the
// indent steps.
#pragma once
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/record_bytes.h"
#include "material/steel_plate.h"

// Message prefixes of the T-stub checks (box and list), rewritten by every check.
extern char _Tstub_Box_Prefix[96];
extern char _Tstub_List_Prefix[96];
void _Set_Tstub_Prefixes(const char *box, const char *list);

// One indent step (0.3 cm) up or down, only with a list.
void _Indent_Up(FILE *list);
void _Indent_Down(FILE *list);

// Figure 6.11: lambda1 on the curves alpha = 8, 7, 6.2832, 6, 5.5, 5, 4.75, 4.5, 4.45
// (columns) at lambda2 = 0.0, 0.1 .. 1.4 (rows); -1 where the figure gives no point.
extern const double _Alpha_Table[15][9];

// Spacings " p╬\\1-2╬r = v mm" of a print, four to a line; symbol opens the subscript.
void _Print_Spacings(FILE *list, const char *symbol, const double *p, int count);
// The bolts of each row of a four-bolt connection, four on the first line, three after.
void _Print_Four_Bolt_Rows(FILE *list, int n, const int *bolts, const int *kinds);

// The group and four-bolt lines of a bolted flange's input: automatic groups and what they
// count, the bolts of a row of four and the method.
void _Print_Group_Options(FILE *list, int n, int automatic_groups, int group_option, int four,
                          const int *row_bolts, const int *row_kind, int four_bolt_method);

// A failed input check: the line into the list, the text into a message box, failed set.
void _Check_Message(FILE *list, int show_box, int *failed, const char *line, const char *box);

// Every spacing of the n rows at least d_p (a message for each that is not); the spacings
// beyond the last row are cleared.
void _Check_Row_Spacings(double *p, int n, double d_p, FILE *list, int show_box, int *failed);

// The close of a T-stub check at detail L: the maximum utilisation (when there is one),
// passed or failed, and the EC 3 condition warning.
void _Print_Check_Summary(FILE *list, int L, double U_max, int failed);

// One line per computed group of rows: its resistance (under the end plate's symbol, for
// the column flange too), its effective length and, headed, its row count.
void _Print_Group_Resistances(FILE *list, int headed, const int *group_first, const int *group_last,
                              const double *F_group, const double *l_eff_group);

// "Widerstand < 0" / "= 0" (when a list is given): 1 for a resistance below 0.001, else 0.
int _Resistance_Status(FILE *list, double F);

// EN 1993-1-8 6.2.7.2: when the rows first .. last together exceed their group's
// resistance, the excess comes off the last row, a row below 0 passing its remainder to
// the row above, up to the first.
void _Reduce_Rows_By_Group(double *F_row, int first, int last, double F_group);

// The search method of alpha (beyond the curve alpha = 8): the step-by-step search and
// its fast equivalent; -1.0 without a value.
double _Alpha_By_Search_Linear(double lambda1, double lambda2);
double _Alpha_By_Search(double lambda1, double lambda2);

// omega of a web in transverse load with the shear area of its web plates, the shear area
// and the interaction printed from detail 2 on.
double _Calc_Web_Omega(double A_vc, int n_s, double b_s, double t_s, double t_wc, double b_eff,
                       double t_w, double beta, FILE *list, int detail);

// The web plates of a column web and their weld, in the input print.
void _Print_Web_Plates(FILE *list, int n_s, const Steel_Plate *web_plate, double a_s);

// A fresh record of a component: built once by Build, every later one a byte copy of it
// (padding included, so that fresh records stay equal keys of the result memories). Build
// reads no state that changes later; a profile's catalogue link is the caller's to ask anew.
template <class Record, void (*Build)(Record *)> void _Copy_Fresh_Record(Record *r) {
    static Record fresh;
    static const bool built = (Build(&fresh), true);
    (void)built;
    Copy_Record_Bytes(r, &fresh, sizeof *r);
}
