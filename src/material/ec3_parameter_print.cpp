/*
 * Writes the national annex's EN 1993 values as table blocks into an output list. Ten row flags,
 * shared by all prints, decide which rows and tables the running application gets. Each table
 * print first recomputes these flags, then fetches the active parameter record, and returns 0
 * without output when there is no record. A table is written between _Open_Table and _Close_Table,
 * which must be paired because the opening leaves a text block unfinished. Print_EC3_Tables puts a
 * common heading in front and calls the five prints in turn.
 */
#include "material/ec3_parameter_print.h"

#include "base/application_numbers.h"
#include "material/nad_application.h"
#include "material/nad_designations.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "platform/ruvogrft.h"

// Holds the last decision of Set_EC3_Print_Rows. The parameter sheet reads the same flags through
// Get_EC3_Print_Row, so a print also refreshes what the sheet sees.
static int Print_Rows[EC3_PRINT_ROW_COUNT];

// Programs whose application entry gives a number instead of option strings: their rows
// are fixed. Only the programs of this family that print EN 1993 tables are listed; every
// other program prints no row.
struct Fixed_Row_Set {
    // Compared with Get_Current_Application; an application without an entry keeps all rows at 0
    // unless all_rules is set.
    int application;
    unsigned rows; // bit k: row k
};
// No set here goes beyond bit 6, so these programs get rows 7, 8 and 9 (fatigue, crane runways,
// fire) only through all_rules.
static const Fixed_Row_Set Fixed_Rows[] = {
    {Thermal_Layer_Application_Number, 0x0F},      // rows 0, 1, 2, 3
    {Frame_Corner_Application_Number, 0x47},       // rows 0, 1, 2, 6: web buckling
    {Cover_Plate_Application_Number, 0x07},        // rows 0, 1, 2
    {Cover_Plate_Single_Application_Number, 0x07}, // rows 0, 1, 2
    {Steel_Member_Application_Number, 0x33},       // rows 0, 1, 4, 5
    {Steel_Column_Base_Application_Number, 0x11},  // rows 0, 4
    {Steel_Purlin_Application_Number, 0x11},       // rows 0, 4
};

void Set_EC3_Print_Rows(void) {
    // Clearing first matters: the search below writes only on a match, so the rows of an earlier
    // application would otherwise remain.
    for (int &row : Print_Rows)
        row = 0;
    // Option strings take full precedence: the early return skips both the fixed sets and the
    // all_rules switch.
    if (Application_Has_Option_Strings() == 1) {
        for (int k = 0; k < EC3_PRINT_ROW_COUNT; k++)
            Print_Rows[k] = Application_Uses_Option(3, k) == 1;
        return;
    }
    int application = Get_Current_Application();
    for (const Fixed_Row_Set &set : Fixed_Rows)
        if (set.application == application)
            for (int k = 0; k < EC3_PRINT_ROW_COUNT; k++)
                Print_Rows[k] = (set.rows >> k) & 1u;
    // Runs after the search so that it overrides the fixed set and also serves applications that
    // have no entry.
    if (Get_Application_State()->all_rules)
        for (int &row : Print_Rows)
            row = 1;
}

int Get_EC3_Print_Row(int row) {
    return row >= 0 && row < EC3_PRINT_ROW_COUNT ? Print_Rows[row] : 0;
}

void Reset_EC3_Print_Rows(void) {
    for (int &row : Print_Rows)
        row = 0;
}

// Heading block with the standard and the annex, then the opening of the row block.
static void _Open_Table(FILE *list, int standard) {
    // Two blocks are written: the heading, which is closed here, and the row block, which stays
    // open for the caller's lines. Anything the caller prints before _Close_Table becomes part of
    // that second block.
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 0 1\n", list);
    std::fprintf(list, " %s", Get_Standard_Designation(standard, 0, 0));
    std::fprintf(list, ", NA %s\n", Get_Active_NAD_Name());
    std::fputs("0 0 -1 -1\n#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5f);
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n", list);
    std::fputs(" Kapitel      Wert                          Bedeutung\n", list);
}

static void _Close_Table(FILE *list) {
    std::fputs("#END_OF_TEXT\n", list);
}

static void _Value_Row(FILE *list, const char *label, double value, const char *meaning) {
    // The label is cut and padded to 11 bytes to keep the equals signs in line; "└╬\\M3,ser╬r" has
    // 11 characters and so leaves no spare room. A factor of 1.1 prints as "1.10" plus one blank,
    // filling the five places.
    std::fprintf(list, "              %-11.11s = %-5.2lf               %-40s\n", label, value,
                 meaning);
}

// gamma_M0, gamma_M1 and, with row 1, gamma_M2 of one design situation.
static void _Partial_Factor_Rows(FILE *list, double g0, double g1, double g2) {
    _Value_Row(list, "└╬\\M0╬r", g0, "Querschnittsversagen");
    _Value_Row(list, "└╬\\M1╬r", g1, "Stabilitätsversagen");
    // Row 2 is nested in row 1: the text on bolts, welds and bearing explains gamma_M2 and would
    // have nothing to refer to without it.
    if (Print_Rows[1]) {
        _Value_Row(list, "└╬\\M2╬r", g2, "Bruchversagen infolge Zug");
        if (Print_Rows[2]) {
            std::fputs("                                            bzw. Beanspruchbarkeit von "
                       "Schrauben,\n",
                       list);
            std::fputs("                                            Schweißnähten, Blechen auf "
                       "Lochleibung\n",
                       list);
        }
    }
}

int Print_EC3_1_Parameters(FILE *list) {
    if (!list)
        return 1;
    // Done before the record is fetched, so the flags are up to date even when the print ends
    // without a record.
    Set_EC3_Print_Rows();
    const EC3_Parameters *block = Get_EC3_Parameters();
    if (!block)
        return 0;
    const EC3_1_Parameters *p = &block->ec3_1;
    _Open_Table(list, 12);
    if (Print_Rows[0]) {
        // With row 2 on, the heading names no design situation. In Fixed_Rows, rows 2 and 4 never
        // occur together, so there the accidental block always follows a heading that names the
        // persistent and transient situation.
        if (Print_Rows[2])
            std::fputs(" 6.1(1)                                     Teilsicherheitsbeiwerte für "
                       "Baustahl\n",
                       list);
        else
            std::fputs(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für "
                       "Baustahl\n",
                       list);
        _Partial_Factor_Rows(list, p->gamma_M0, p->gamma_M1, p->gamma_M2);
        // Same helper and same row flags as above, so gamma_M2 for the accidental situation also
        // appears only with row 1.
        if (Print_Rows[4]) {
            std::fputs("              außergewöhnliche Situation    Teilsicherheitsbeiwerte für "
                       "Baustahl\n",
                       list);
            _Partial_Factor_Rows(list, p->gamma_M0_acc, p->gamma_M1_acc, p->gamma_M2_acc);
        }
    }
    if (Print_Rows[5]) {
        std::fputs(" 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n", list);
        if (p->modification_general == 1)
            std::fputs("              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n", list);
        else
            std::fputs("              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n", list);
        // The lateral torsional buckling values: lambda_LT_0 and beta are always printed with row
        // 5, followed by exactly one of three lines for f, table 6.6 or k_c. k_c has three
        // decimals, so 0.94 prints as "0.940".
        std::fprintf(list,
                     " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. "
                     "(6.57)\n",
                     p->lambda_LT_0);
        std::fprintf(list,
                     "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n",
                     p->beta);
        // A given f makes k_c irrelevant, whatever its switch says.
        if (p->f_given)
            std::fprintf(list,
                         " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des "
                         "Abminderungsfaktors ╝╬\\LT╬r\n",
                         p->f);
        else if (p->k_c_from_table)
            std::fputs(" 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des "
                       "Abminderungsfaktors ╝╬\\LT╬r\n",
                       list);
        else
            std::fprintf(list,
                         " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des "
                         "Abminderungsfaktor ╝╬\\LT╬r\n",
                         p->k_c);
    }
    _Close_Table(list);
    // The fire factor belongs to another standard and needs its own heading, so the first table
    // has to be closed before this one is opened. Its value still comes from the ec3_1 part of the
    // record.
    if (Print_Rows[9]) {
        _Open_Table(list, 31);
        std::fputs(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n",
                   list);
        _Value_Row(list, "└╬\\M,fi╬r", p->gamma_M_fi, "mechanisches Versagen");
        _Close_Table(list);
    }
    return 0;
}

int Print_EC3_1_5_Parameters(FILE *list) {
    if (!list)
        return 1;
    Set_EC3_Print_Rows();
    const EC3_Parameters *block = Get_EC3_Parameters();
    // Tested before _Open_Table, so with row 6 off not even a heading is written.
    if (!block || !Print_Rows[6])
        return 0;
    // The ec3_8 part of the record serves more than the joints: plate buckling, fatigue and crane
    // runway values are read from it too.
    const EC3_8_Parameters *p = &block->ec3_8;
    _Open_Table(list, 24);
    std::fprintf(list,
                 " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der "
                 "Schubverzerrungen\n",
                 p->shear_lag_note);
    std::fprintf(list,
                 " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des "
                 "Schubbeulens\n",
                 p->eta);
    _Close_Table(list);
    return 0;
}

int Print_EC3_1_8_Parameters(FILE *list) {
    if (!list)
        return 1;
    Set_EC3_Print_Rows();
    const EC3_Parameters *block = Get_EC3_Parameters();
    // Row 3 alone is not enough; the joint table needs row 0 as well. Of the fixed sets only 0x0F
    // satisfies both.
    if (!block || !Print_Rows[0] || !Print_Rows[3])
        return 0;
    const EC3_8_Parameters *p = &block->ec3_8;
    _Open_Table(list, 13);
    std::fputs(" 2.2(2)                                     Teilsicherheitsbeiwerte für "
               "Anschlüsse\n",
               list);
    _Value_Row(list, "└╬\\M3╬r", p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    _Value_Row(list, "└╬\\M3,ser╬r", p->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    _Value_Row(list, "└╬\\M4╬r", p->gamma_M4, "Injektionsschrauben");
    _Value_Row(list, "└╬\\M6,ser╬r", p->gamma_M6_ser, "Bolzen (GZG)");
    _Value_Row(list, "└╬\\M7╬r", p->gamma_M7, "Vorspannung hochfester Schrauben");
    _Value_Row(list, "└╬\\M5╬r", p->gamma_M5, "Hohlprofile in Fachwerken");
    _Close_Table(list);
    return 0;
}

int Print_EC3_1_9_Parameters(FILE *list) {
    if (!list)
        return 1;
    Set_EC3_Print_Rows();
    const EC3_Parameters *block = Get_EC3_Parameters();
    if (!block || !Print_Rows[7])
        return 0;
    const EC3_8_Parameters *p = &block->ec3_8;
    _Open_Table(list, 26);
    std::fputs(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n",
               list);
    std::fputs("              niedrig        hoch           \n", list);
    // Each line pairs the factors for low and high consequences, matching the two column heads
    // above. The first line is damage tolerance (dt), the second failure without warning (sl).
    std::fprintf(list,
                 "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
                 p->gamma_Mf_dt_low, p->gamma_Mf_dt_high);
    std::fprintf(list,
                 "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne "
                 "Vorankündigung\n",
                 p->gamma_Mf_sl_low, p->gamma_Mf_sl_high);
    _Close_Table(list);
    return 0;
}

int Print_EC3_6_Parameters(FILE *list) {
    if (!list)
        return 1;
    Set_EC3_Print_Rows();
    const EC3_Parameters *block = Get_EC3_Parameters();
    // Row 8 alone controls this table, which holds a single factor.
    if (!block || !Print_Rows[8])
        return 0;
    _Open_Table(list, 27);
    std::fprintf(
        list, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
        block->ec3_8.gamma_M_ser);
    _Close_Table(list);
    return 0;
}

int Print_EC3_Tables(FILE *list) {
    if (!list)
        return 1;
    // Checked before the first output, so that a missing record leaves no heading without tables
    // beneath it.
    if (!Get_EC3_Parameters())
        return 0;
    OLI_setFlags(list, 0x380);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(list, 6.0f);
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n",
               list);
    std::fprintf(list, " %s\n", Get_Active_NAD_Name());
    std::fputs("0 0 -1 -1\n#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5f);
    // The results can be ignored: the prints return 1 only for a null list, which is excluded
    // above. Each decides by itself whether its table is due, so the order here sets only the
    // sequence in the list.
    Print_EC3_1_Parameters(list);
    Print_EC3_1_8_Parameters(list);
    Print_EC3_1_5_Parameters(list);
    Print_EC3_1_9_Parameters(list);
    Print_EC3_6_Parameters(list);
    return 0;
}
