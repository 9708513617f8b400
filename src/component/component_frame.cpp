/*
 * Shared output and small calculations for the joint's basic components: German names, failure
 * lines, blocks of the input print, the row spacing check, the closing verdict and the reduction
 * of bolt rows by their group. Apart from the name buffer the code keeps no state of its own;
 * results go back through return values or the caller's arrays and flags. A failed spacing passes
 * through _Check_Message, which raises the caller's flag, and _Print_Check_Summary turns such a
 * flag into the verdict line. Rows are indexed from 0 and printed from 1.
 */
#include "component/component_frame.h"
#include "component/column_flange.h"
#include "component/component_internal.h"
#include "component/result_memory.h"
#include "component/tstub_compression.h"

#include <cstring>

#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

namespace {

struct Component_Name {
    int number;
    const char *short_form;
    const char *long_form;
};

// Found by searching for the number, not by index, so gaps in the numbering are harmless and the
// order is free. A longer name must still fit name_buffer with its terminator, or it is cut off.
const Component_Name Component_Names[] = {
    {1, "Stützenstegfeld mit Schub", "Stützenstegfeld mit Schubbeanspruchung"},
    {2, "Stützensteg mit Querdruck", "Stützensteg mit Querdruckbeanspruchung"},
    {3, "Stützensteg mit Querzug", "Stützensteg mit Querzugbeanspruchung"},
    {4, "Stützenflansch mit Biegung", "Stützenflansch mit Biegung"},
    {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
    {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
    {7, "Trägerflansch und -steg mit Druck", "Trägerflansch und -steg mit Druckbeanspruchung"},
    {8, "Trägersteg mit Zug", "Trägersteg mit Zugbeanspruchung"},
    {9, "Blech mit Zug, Druck oder Schub", "Blech mit Zug-, Druck- oder Schubbeanspruchung"},
    {10, "Schrauben mit Zug", "Schrauben mit Zugbeanspruchung"},
    {11, "Schrauben mit Abscheren", "Schrauben mit Abscherbeanspruchung"},
    {12, "Blech mit Lochleibung", "Blech mit Lochleibungsbeanspruchung"},
    {15, "Stirnblech mit Trennschicht", "Stirnblech mit thermischer Trennschicht"},
    {19, "Schweißnaht", "Schweißnaht"},
    {20, "Gevouteter Träger mit Druck", "Gevouteter Träger mit Druckbeanspruchung"},
};

// The longest name has 46 characters, the numbered fallback at most 27.
char name_buffer[64];

} // namespace

const char *Get_Component_Name(int number, int short_form) {
    for (const Component_Name &entry : Component_Names)
        if (entry.number == number) {
            snprintf(name_buffer, sizeof name_buffer, "%s",
                     short_form ? entry.short_form : entry.long_form);
            return name_buffer;
        }
    // Numbers without an entry still get a usable text: 13 gives "Grundkomponente 13".
    snprintf(name_buffer, sizeof name_buffer, "Grundkomponente %d", number);
    return name_buffer;
}

void Report_Tstub_Length_Failure(FILE *list) {
    if (list)
        Write_Oli_Text(list,
                       "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n", "",
                       Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
}

void Report_Tstub_Resistance_Failure(FILE *list) {
    if (list)
        Write_Oli_Text(list,
                       "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n", "",
                       Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
}

// names and values run in parallel and need count entries each. standard_factors only selects the
// closing word; the values are not compared with the standard ones.
void Print_Component_Factors(FILE *list, int count, const char *const *names, const double *values,
                             int standard_factors) {
    if (!list)
        return;
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwerte:", "");
    for (int i = 0; i < count; ++i)
        Write_Oli_Text(list, "%s └╬\\%s╬r = %.2lf", i ? ", " : " ", names[i], values[i]);
    Write_Oli_Text(list, "%s\n", standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}

// count is the number of spacings, one less than the rows they separate: p[0] is printed as 1-2.
// After every fourth entry a line break takes the place of the comma.
void _Print_Spacings(FILE *list, const char *symbol, const double *p, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (i % 4 == 0)
                Write_Oli_Text(list, "\n%s", "");
            else
                Write_Oli_Text(list, ",");
        }
        Write_Oli_Text(list, " %s%d-%d╬r = %.1lf mm", symbol, i + 1, i + 2, p[i]);
    }
    Write_Oli_Text(list, "\n");
}

void _Print_Four_Bolt_Rows(FILE *list, int n, const int *bolts, const int *kinds) {
    for (int i = 0; i < n && i < 20; ++i) {
        if (i > 0)
            Write_Oli_Text(list, i >= 4 && (i - 4) % 3 == 0 ? "\n" : ",  ");
        // The format supplies the rest of the word, "chrauben", so these stems give Schrauben,
        // Innenschrauben or Außenschrauben. A row of kind 2 is printed with 0 bolts, whatever
        // bolts holds.
        const char *word = bolts[i] == 4 || kinds[i] == 2 ? "S"
                           : kinds[i] == 1                ? "Innens"
                                                          : "Außens";
        Write_Oli_Text(list, "%sReihe %d: %d %schrauben", "", i + 1, kinds[i] == 2 ? 0 : bolts[i],
                       word);
    }
    Write_Oli_Text(list, "\n");
}

// The two blocks are independent: either, both or neither may be printed.
void _Print_Group_Options(FILE *list, int n, int automatic_groups, int group_option, int four,
                          const int *row_bolts, const int *row_kind, int four_bolt_method) {
    if (automatic_groups) {
        Write_Oli_Text(list, "%sSchraubengruppen automatisch bilden", "");
        if (four)
            Write_Oli_Text(list, " (nicht bei 4 Schrauben je Reihe)");
        Write_Oli_Text(list, ", Berücks. ");
        Write_Oli_Text(list, "%s", group_option == 0 ? "der maßgebenden Gruppe" : "aller Gruppen");
        Write_Oli_Text(list, "\n");
    }
    if (four) {
        // One row with other than 4 bolts makes the connection mixed; only then is 4 marked as a
        // maximum and the row-by-row list added.
        int mixed = 0;
        for (int i = 0; i < n && i < COMPONENT_MAX_ROWS; ++i)
            if (row_bolts[i] != 4)
                mixed = 1;
        Write_Oli_Text(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", "", 4);
        if (mixed)
            Write_Oli_Text(list, " (maximal)");
        Write_Oli_Text(list, "\n");
        if (mixed)
            _Print_Four_Bolt_Rows(list, n, row_bolts, row_kind);
        Write_Oli_Text(list, "%sBerechnungsmethode nach ", "");
        Write_Oli_Text(list, "%s", Get_Four_Bolt_Method_Text(four_bolt_method));
        Write_Oli_Text(list, "\n");
    }
}

// The flag is set even without list or box, so a quiet check still fails. It is never cleared
// here: the caller zeroes it once and can share it among several checks. Both texts are passed as
// arguments of "%s", so a percent sign in them is not read as a format.
void _Check_Message(FILE *list, int show_box, int *failed, const char *line, const char *box) {
    if (list)
        Write_Oli_Text(list, "%s", line);
    if (show_box)
        Show_Box_Message("%s", box);
    *failed = 1;
}

void _Check_Row_Spacings(double *p, int n, double d_p, FILE *list, int show_box, int *failed) {
    char line[400], box[400];
    // A spacing equal to d_p passes. Every row pair is tested, so one call can report several
    // failures.
    for (int i = 0; i < n - 1; ++i)
        if (p[i] < d_p) {
            snprintf(
                line, sizeof line,
                "%sAbstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf "
                "mm\n",
                "", i + 1, i + 2, p[i], d_p);
            snprintf(box, sizeof box,
                     "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm", i + 1,
                     i + 2, p[i], d_p);
            _Check_Message(list, show_box, failed, line, box);
        }
    // With n = 3, p[0] and p[1] stay and clearing starts at p[2]; with n = 0 it starts at p[0],
    // not at -1. The array must therefore hold COMPONENT_MAX_ROWS values, however few rows are
    // used.
    for (int i = n > 0 ? n - 1 : 0; i < COMPONENT_MAX_ROWS; ++i)
        p[i] = 0.0;
}

void _Print_Check_Summary(FILE *list, int L, double U_max, int failed) {
    // Outside this range no utilisation figure is printed, but the verdict below still follows.
    if (L >= 1 && U_max > 0.001 && U_max < 999.999) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s", "");
        Write_Oli_Text(list, L >= 2 ? "╬Hmaximale Ausnutzung U╬\\max╬r╬H"
                                    : "maximale Ausnutzung U╬\\max╬r");
        Write_Oli_Text(list, " = %.3lf  %s  1  %s\n", U_max, Get_Comparison_Sign(U_max, 1.0),
                       U_max <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    // A failure is reported at every detail level, a pass only from level 1 on. A U_max below
    // -0.001 counts as failed, while 0 without the flag passes.
    if (U_max < -0.001 || U_max > 1.0 || failed) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬B%s\n", "", Get_Check_Failed_Text());
    } else if (L >= 1) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬B%s\n", "", Get_Check_Passed_Text());
    }
    Write_Ec3_Condition_Warning(list);
}

void _Print_Group_Resistances(FILE *list, int headed, const int *group_first, const int *group_last,
                              const double *F_group, const double *l_eff_group) {
    for (int g = 0; g < COMPONENT_MAX_ROWS; ++g) {
        // A negative first row marks an empty slot. Slots are skipped one by one, so a later group
        // is still printed after a gap.
        if (group_first[g] < 0 || F_group[g] < 0.001)
            continue;
        // The resistances arrive in N and are printed in kN.
        Write_Oli_Text(list, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN", "", group_first[g] + 1,
                       group_last[g] + 1, F_group[g] * 0.001);
        if (l_eff_group[g] > 0.001)
            Write_Oli_Text(list, ",  ▓l╬\\eff╬r = %.1lf mm", l_eff_group[g]);
        if (headed)
            Write_Oli_Text(list, ",  %d Reihen", group_last[g] - group_first[g] + 1);
        Write_Oli_Text(list, "\n");
    }
}

// Values from -0.001 up to but not including 0.001 count as zero, which absorbs rounding. The
// status is the same with or without a list.
int _Resistance_Status(FILE *list, double F) {
    if (F < -0.001) {
        if (list)
            Write_Oli_Text(list, "%s╬HWiderstand < 0 %s\n", "", Get_Red_Exclamation_Mark());
        return 1;
    }
    if (F < 0.001) {
        if (list)
            Write_Oli_Text(list, "%s╬HWiderstand = 0 %s\n", "", Get_Blue_Exclamation_Mark());
        return 1;
    }
    return 0;
}

// Rows 100, 80, 60 with a group resistance of 150 exceed it by 90: the last row drops to 0 and
// passes on 30, the middle one becomes 50, the first stays 100, and the sum is 150.
void _Reduce_Rows_By_Group(double *F_row, int first, int last, double F_group) {
    double sum = 0.0;
    for (int i = first; i <= last; ++i)
        sum += F_row[i];
    // Zero or negative when the group can carry its rows; the loop then does not run, so rows are
    // never raised.
    double excess = sum - F_group;
    for (int i = last; i >= first && excess > 0.0; --i) {
        F_row[i] -= excess;
        if (F_row[i] < 0.0) {
            // The shortfall of this row, now positive, is what the row above still has to give up.
            excess = -F_row[i];
            F_row[i] = 0.0;
        } else {
            excess = 0.0;
        }
    }
}
