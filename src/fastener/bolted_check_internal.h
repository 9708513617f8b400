// Private helpers of the complete check of a bolted connection, shared by the bolt and
// the pin branch: the check line with its utilisation, status bits and U_max, and the
// headings by detail level. Not for use outside src/fastener/.
#pragma once
#include <cstdio>

#include "fastener/bolted_connection.h"

struct Bolted_Check {
    Bolted_Connection *c;
    FILE *list;
    int detail;
};

// How one check line prints its force and resistance.
struct Check_Line_Format {
    const char *E_label; // e.g. "F╬\\v,Ed╬r/2"
    const char *R_label; // the R-name, e.g. "F╬\\v,Rd╬r"
    const char *unit;    // "kN", "kNm" or "N/mm²"
    double scale;        // factor from N (N mm, N/mm²) to the unit
    int E_decimals, R_decimals;
};

// One check of E against R (section "check line"): error and zero lines, U with the
// snap of 1 < U < 1.001 to 1, the line with its marks, U_max and the status bits.
// failed: the resistance could not be determined. Returns 1 when the check failed.
int _Bolted_Check_Line(Bolted_Check *k, int failed, double R, double E,
                       const Check_Line_Format &format, int bits);

// Headings: level 0 "name: ", level 1 "╬_name\n" (with suffix before the line break),
// level 2 and more also raises the indent by 0.3 cm (restored by _Bolted_Check_End).
// emphasised: "╬H" instead of "╬_" at level 2 and more.
void _Bolted_Check_Heading(Bolted_Check *k, const char *name, const char *suffix, int emphasised);
void _Bolted_Check_End(Bolted_Check *k);

// The pin branch.
void _Check_Pin_Connection(Bolted_Check *k);
