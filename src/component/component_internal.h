// Internal helpers of the basic components: the message prefixes of the T-stub checks and the indent steps.
#pragma once
#include <cstdio>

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
