/*
 * Prints the national annex parameters of EN 1995, EN 1996 and EN 1999 as tables into a list file
 * and builds the pages on which they are edited. The print functions fetch the active block
 * themselves, while the edit functions are given one and pass the addresses of its fields to the
 * widgets, so the block must outlive the page. The application table decides which rows appear;
 * for EN 1995 its answer is kept in ec5_groups, which printing and editing both refresh before
 * they use it. Rows are stacked by passing y through helpers that return the y below what they
 * added. The open flags, the editable flag and the k_cr mirror are shared by later page builds.
 */
#include "material/nad_block_pages.h"

#include "base/application_numbers.h"
#include "material/nad_application.h"
#include "material/nad_designations.h"
#include "material/nad_en1995.h"
#include "material/nad_en1996.h"
#include "material/nad_en1999.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"
#include "widgets/view_items.h"

namespace {

// One flag for each EN 1995 group, 0 or 1. They stay 0 until Select_EC5_Groups has run, and
// afterwards show the answer for the program that was current at that call.
int ec5_groups[EC5_GROUP_COUNT];

// Open flags of the pages' collapsible panels: EN 1996 and the nine EN 1995 groups.
int ec6_open = 1;
// Indexed by group number, not by position on the page: there panel 8 comes between 5 and 6, and
// panel 0 after 6.
int ec5_open[EC5_GROUP_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
// The widgets receive the address of this variable, not its value, so it must have static storage.
// There is one for all three pages, and the latest Edit_ call sets it.
int page_editable = 0;

enum { Page_Font = 4096, Bold_Font = 4096 | VIEW_FONT_BOLD, Sub_Font = 4098 };

bool _Is_One_Of(int application, const int *numbers, int count) {
    for (int i = 0; i < count; i++)
        if (numbers[i] == application)
            return true;
    return false;
}

// EN 1996: the accidental and seismic rows.
bool _EC6_Rows_Shown(void) {
    // Position 0 of the EN 1996 option string governs the whole set of printed factors. An
    // application file that gave a plain number has no strings, and the factors are then shown.
    return Application_Has_Option_Strings() ? Application_Uses_Option(6, 0) != 0 : true;
}

// Needs position 0 as well as position 1: the string "10" prints the basic factors without the
// accidental and seismic ones, and so does "1", because a position past the end counts as off.
// Without strings the two masonry program numbers decide.
bool _EC6_Accidental_Shown(void) {
    if (Application_Has_Option_Strings())
        return Application_Uses_Option(6, 0) && Application_Uses_Option(6, 1);
    return _Is_One_Of(Get_Current_Application(), Masonry_Application_Numbers, 2);
}

// EN 1999 groups: A the member factors, the gamma_M2 row, C the joint factors (needs A).
struct EC9_Shown {
    bool a, m2, c;
};

// With the string "101" the member and joint factors are shown and the gamma_M2 row is not. With
// "011" nothing but C remains: the joint factors need position 0, and the callers test m2 inside
// the member section.
EC9_Shown _EC9_Groups(void) {
    if (!Application_Has_Option_Strings())
        return {true, true, true};
    EC9_Shown s;
    s.a = Application_Uses_Option(9, 0) != 0;
    s.m2 = Application_Uses_Option(9, 1) != 0;
    s.c = s.a && Application_Uses_Option(9, 2) != 0;
    return s;
}

void _Annex_Head(FILE *list) {
    std::fputs(" Ausgewählte Bemessungsparameter des nationalen Anhangs\n", list);
    std::fprintf(list, " %s\n", Get_Active_NAD_Name());
}

// Writes a complete table, closing #END_OF_TEXT included, so the caller has to open a new block
// for whatever follows. A paragraph still open in the list must be ended first.
void _Designation_Head(FILE *list, int standard) {
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 0 1\n", list);
    std::fprintf(list, " %s\n", Get_Standard_Designation(standard, 0, 0));
    std::fputs("0 0 -1 -1\n#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5f);
}

// Leaves the table open, unlike _Designation_Head: the caller adds its rows under the three
// columns and writes the closing #END_OF_TEXT.
void _Chapter_Table_Head(FILE *list) {
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n", list);
    std::fputs(" Kapitel      Wert                          Bedeutung\n", list);
}

} // namespace

// ---- EN 1999 ------------------------------------------------------------------------------

int Print_EC9_Parameters(FILE *list) {
    // A missing list is the error, reported as 1. A missing parameter block returns 0 with nothing
    // written, so a caller cannot tell it from a printed table by the result.
    if (!list)
        return 1;
    const EC9_Parameters *p = Get_EC9_Parameters();
    if (!p)
        return 0;
    EC9_Shown shown = _EC9_Groups();
    OLI_setFlags(list, 896);
    OLI_reserveSpaceCM(list, 6.0f);
    _Designation_Head(list, 29);
    _Chapter_Table_Head(list);
    // The precision in %-11.11s counts bytes: with one byte for a character, the symbol for Ms,ser
    // fills exactly 11 with its markup, and a longer one would lose the closing part.
    const char *row = "              %-11.11s = %-5.2lf               %-40s\n";
    if (shown.a) {
        std::fputs(" 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n", list);
        std::fprintf(list, row, "└╬\\M0╬r", p->gamma_M0, "Querschnittsversagen");
        std::fprintf(list, row, "└╬\\M1╬r", p->gamma_M1, "Stabilitätsversagen");
        if (shown.m2)
            std::fprintf(list, row, "└╬\\M2╬r", p->gamma_M2, "Bruchversagen infolge Zug");
    }
    // The constant C depends on no option, so the table has at least this row whatever the
    // application file says.
    std::fputs(" 6.2.1(5)     Beanspruchbark. d. Querschn.\n", list);
    std::fprintf(list, "              %-7.7s = %-5.2lf               %-40s\n", "C", p->C,
                 "Konstante, ANMERKUNG 2");
    if (shown.a && shown.c) {
        std::fputs(" 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n", list);
        std::fprintf(list, row, "└╬\\Mp╬r", p->gamma_Mp, "Bolzenverbindungen");
        std::fprintf(list, row, "└╬\\Mw╬r", p->gamma_Mw, "Schweißverbindungen");
        std::fprintf(list, row, "└╬\\Ms,ser╬r", p->gamma_Ms_ser,
                     "Gleitwiderstand im GZ d. Gebrauchst.");
        std::fprintf(list, row, "└╬\\Ms,ult╬r", p->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        std::fprintf(list, row, "└╬\\Ma╬r", p->gamma_Ma, "Geklebte Verbindungen");
        std::fprintf(list, row, "└╬\\Mp,ser╬r", p->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    // Closes the table that _Chapter_Table_Head opened; rows added to this function belong above
    // it.
    std::fputs("\n#END_OF_TEXT\n", list);
    return 0;
}

// ---- EN 1996 ------------------------------------------------------------------------------

int Print_EC6_Parameters(FILE *list) {
    if (!list)
        return 1;
    const EC6_Parameters *p = Get_EC6_Parameters();
    if (!p)
        return 0;
    OLI_setFlags(list, 896);
    OLI_reserveSpaceCM(list, 6.0f);
    End_Oli_Paragraph_Before_Block(list);
    // This print opens with a block of its own that names the active annex; the EN 1999 print
    // starts directly with the designation of the standard.
    std::fputs("#SHOWTABLE\n1 1 0\n", list);
    _Annex_Head(list);
    std::fputs("0 0 -1 -1\n#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5f);
    _Designation_Head(list, 22);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    _Chapter_Table_Head(list);
    // When the rows are switched off, the heads and the closing line are still written, so the
    // list keeps a well-formed, empty table.
    if (_EC6_Rows_Shown()) {
        std::fputs(" 2.4.3                                      Teilsicherheitsbeiwerte für "
                   "Mauerwerk\n",
                   list);
        std::fputs("                                            im Grenzzustand der Tragfähigkeit "
                   "für die\n",
                   list);
        std::fprintf(list,
                     "              └╬\\M╬r = %-5.2lf                    - ständige und "
                     "vorübergehende Bemessungssituation\n",
                     p->gamma_M);
        // The accidental and seismic factors go together under one condition. The serviceability
        // factor below stands outside it and follows the basic rows alone.
        if (_EC6_Accidental_Shown()) {
            std::fprintf(list,
                         "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche "
                         "Bemessungssituation\n",
                         p->gamma_M_acc);
            std::fprintf(list,
                         "              └╬\\M╬r = %-5.2lf                    - "
                         "Erdbeben-Bemessungssituation\n",
                         p->gamma_M_seis);
        }
        std::fprintf(list,
                     " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der "
                     "Gebrauchstauglichkeit\n",
                     p->gamma_M_ser);
    }
    std::fputs("#END_OF_TEXT\n", list);
    return 0;
}

// ---- EN 1995 ------------------------------------------------------------------------------

void Select_EC5_Groups(void) {
    // Starting from all groups on lets the branches below merely take groups away, and lets the
    // early return leave everything visible.
    for (int g = 0; g < EC5_GROUP_COUNT; g++)
        ec5_groups[g] = 1;
    // Group g is position g of the EN 1995 option string: "110000010" shows groups 0, 1 and 7, and
    // a short "11" shows 0 and 1, since missing positions count as off. Without an EN 1995 string
    // every group stays on.
    if (Application_Has_Option_Strings()) {
        for (int g = 0; g < EC5_GROUP_COUNT; g++)
            ec5_groups[g] = Application_Uses_Option(5, g) != 0;
        return;
    }
    // From here on the application file gave a plain number, so the group choice rests on the
    // program's number.
    int application = Get_Current_Application();
    if (application <= 0)
        return; // no current application known: all groups
    // The joint programs keep the chapter table, group 7, and nothing else.
    if (_Is_One_Of(application, Timber_Joint_Application_Numbers, 4)) {
        for (int g = 0; g < EC5_GROUP_COUNT; g++)
            ec5_groups[g] = g == 7;
    } else if (application == Timber_Member_Application_Number ||
               application == Timber_Roof_Application_Number) {
        // The member and roof programs are the counterpart of the joint programs: group 7 is
        // dropped. Group 8, the torsion reduction, stays for the member program and goes for the
        // roof program. Numbers not listed here keep all groups.
        ec5_groups[7] = 0;
        ec5_groups[8] = application == Timber_Member_Application_Number;
    }
}

int Get_EC5_Group(int group) {
    // Answers from the last Select_EC5_Groups and does not refresh it. A group number out of range
    // gives 0, the same as a group that is switched off.
    return group >= 0 && group < EC5_GROUP_COUNT ? ec5_groups[group] : 0;
}

namespace {

// Rule 2 prints factors that depend on the shear strength: with fv,k = 4.0 the softwood line means
// 2.0/4.0 = 0.50. Any other rule prints the two fixed factors. leading_blank has an effect on
// those two lines alone.
void _EC5_Crack_Table(FILE *list, int rule, int leading_blank) {
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 1 2\n Rissfaktor\n", list);
    std::fputs(" Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n", list);
    std::fputs(" bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n", list);
    if (rule == 2) {
        std::fputs(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n", list);
        std::fputs(" k╬\\cr╬r = 0.67       für Laubholz\n", list);
        std::fputs(" k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n", list);
        std::fputs(" k╬\\cr╬r = 1.0        sonst\n", list);
    } else {
        const char *blank = leading_blank ? " " : "";
        std::fprintf(list, "%sk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n", blank);
        std::fprintf(list, "%sk╬\\cr╬r = 1.00   sonst                         \n", blank);
    }
    std::fputs("#END_OF_TEXT\n", list);
}

// The format comes in as a variable, so the compiler may not check it: it must contain exactly one
// %s and no other conversion.
void _EC5_Switch(FILE *list, const char *format, int on, const char *yes, const char *no) {
    std::fprintf(list, format, on ? yes : no);
    std::fputs("\n", list);
}

// Prints the long table of group 7. Rows down to the nail plates are common to both kinds of
// block; variant 0 ends there, other variants go on with steel, gypsum and the annex switches.
void _EC5_Chapter_Table(FILE *list, const EC5_Parameters *p, bool crack_printed) {
    _Chapter_Table_Head(list);
    // The alternative texts here and in the switch rows are padded to 29 characters. With 14
    // characters of chapter before them and one blank after, the meaning column starts after 44
    // characters whichever text is chosen.
    std::fprintf(list,
                 " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der "
                 "Lasteinwirkungsdauer\n",
                 p->na1_load_duration ? "Tabelle NA.1 anwenden        "
                                      : "Tabelle NA.1 nicht anwenden  ");
    std::fputs("\n", list);
    std::fputs(" 2.4.1                                      Teilsicherheitsbeiwerte\n", list);
    std::fprintf(list, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n",
                 p->gamma_M_solid);
    // The values are copied out of the block into a local table, whose order is the printed order.
    // Vollholz stands above it because its line also carries the chapter reference.
    struct Row {
        const char *product;
        double value;
    } rows[] = {
        {"Brettschichtholz", p->gamma_M_glulam},
        {"Brettsperrholz", p->gamma_M_clt},
        {"LVL, Sperrholz, OSB", p->gamma_M_lvl},
        {"Spanplatten", p->gamma_M_particle},
        {"Harte Faserplatten", p->gamma_M_hard_fibre},
        {"Mittelharte Faserplatten", p->gamma_M_medium_fibre},
        {"MDF-Faserplatten", p->gamma_M_mdf},
        {"Weiche Faserplatten", p->gamma_M_soft_fibre},
        {"Verbindungen", p->gamma_M_connections},
        {"Nagelplatten", p->gamma_M_nail_plates},
    };
    const char *row = "              └╬\\M╬r = %.2lf                     %s\n";
    for (const Row &r : rows)
        std::fprintf(list, row, r.value, r.product);
    // The table has to be closed before the crack table, which opens a block of its own. A row
    // meant for all variants must be added above this test.
    if (p->variant == 0) {
        std::fputs("\n\n#END_OF_TEXT\n", list);
        _EC5_Crack_Table(list, 1, 1);
        std::fputs("\n#END_OF_TEXT\n", list);
        return;
    }
    std::fprintf(list, row, p->gamma_M_steel, "Stahl in Verbindungen");
    std::fprintf(list, row, p->gamma_M_gypsum, "Gipskarton, etc.");
    std::fputs("\n", list);
    _EC5_Switch(list, " 3.1.3        %s Modifikationsbeiwerte\n", p->na4_kmod,
                "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  ");
    _EC5_Switch(list, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n",
                p->na15_nails, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    _EC5_Switch(list, " 8.3.1.2      %s Einschlagtiefen > 4 d\n", p->na11_penetration,
                "NA.11 anwenden               ", "NA.11 nicht anwenden         ");
    _EC5_Switch(list, " 8.5.3 (2)    %s Gewindestangen zulassen\n", p->threaded_rods,
                "Gewindestangen nach NAD      ", "keine Gewindestangen         ");
    _EC5_Switch(list, " 6.3.3 (7)    %s Biegedrillknicknachweis\n", p->ltb_na,
                "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ");
    _EC5_Switch(list, " 8.2.4 (1)    %s Verbindungsmittel\n", p->fasteners_simplified,
                "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          ");
    std::fprintf(list, " 9.2.4.2      %s\n",
                 p->na20_reduction ? "Abminderung der Tragf.        bei hor. Stoß und kurzen "
                                     "Tafeln"
                                   : "Keine Abminderung der Tragf.");
    // The annex clause goes on a line of its own under the chapter number, as the chapter column
    // is too narrow for both.
    std::fputs(" (NA.20)  \n", list);
    std::fprintf(list, " 9.2.4.2      %s\n",
                 p->na21_increase ? "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"
                                  : "Keine Erhöhung der char. Tragf.");
    std::fputs(" (NA.21)  \n", list);
    std::fprintf(list, " 6.1          %s\n",
                 p->na816_tension
                     ? "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."
                     : "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.");
    std::fputs(" (NA.8.1.6)  \n", list);
    std::fprintf(list, " 8.6          %s\n",
                 p->na7_hole ? "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"
                             : "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen");
    std::fputs(" (NA.7)  \n", list);
    std::fputs("\n#END_OF_TEXT\n", list);
    // Group 5 is printed before group 7, so its crack table may already be in the list. For the
    // joint programs group 5 is off and the table is written here.
    if (!crack_printed)
        _EC5_Crack_Table(list, 2, 0);
    std::fputs("\n", list);
    std::fputs("\n#END_OF_TEXT\n", list);
}

// Opens a table with one column for each of the three service classes. The title must bring its
// own leading blank and line end, and the caller adds the rows and the closing #END_OF_TEXT.
void _EC5_Small_Table_Head(FILE *list, const char *title) {
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 1 0\n", list);
    std::fputs(title, list);
    std::fputs("2 0 -1 -1 1\n 10\n            Nutzungsklasse\n KLED        1     2     3\n", list);
}

} // namespace

int Print_EC5_Parameters(FILE *list) {
    if (!list)
        return 1;
    const EC5_Parameters *p = Get_EC5_Parameters();
    if (!p)
        return 0;
    // Refreshed here so that the print does not depend on whether a page was opened before, or for
    // which program.
    Select_EC5_Groups();
    const int *g = ec5_groups;
    OLI_setFlags(list, 896);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(list, 6.0f);
    bool any = false;
    // The joint programs have group 7 alone, and that is enough for the common title to be
    // printed.
    for (int i = 0; i <= 7; i++)
        any = any || g[i];
    if (any) {
        End_Oli_Paragraph_Before_Block(list);
        std::fputs("#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n",
                   list);
        std::fprintf(list, " %s\n", Get_Active_NAD_Name());
        std::fputs(" \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n", list);
        OLI_setYPositionCM(list, 1, -0.5f);
        // Remembers the height at which the first table starts. Group 0 also makes any true, so
        // position 4 has been stored whenever the restore after the material factors runs.
        if (g[0])
            OLI_storeYPosition(list, 4);
    }
    if (g[1]) {
        End_Oli_Paragraph_Before_Block(list);
        std::fputs("#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n", list);
        std::fputs(" Bemessungssituation         Holzart            Wert\n", list);
        std::fprintf(list, " ständig und vorübergehend   Vollholz           %.2f\n",
                     p->gamma_M_solid);
        std::fprintf(list, "                             Brettschichtholz   %.2f\n",
                     p->gamma_M_glulam);
        std::fprintf(list, " außergewöhnlich             alle Arten         %.2f\n",
                     p->gamma_M_acc);
        std::fprintf(list, " Brandschutz                 alle Arten         %.2f\n",
                     p->gamma_M_fire);
        std::fputs("#END_OF_TEXT\n", list);
        // Group 0 works as a layout switch too: with it the following tables get a left margin of
        // 11 cm and start at the stored height, without it they follow below at the normal margin.
        if (g[0]) {
            // The next tables stand beside the material factors.
            OLI_restoreYPosition(list, 4);
            OLI_setMarginsCM(list, 1, 11.0f, 0.0f);
        }
    }
    if (g[2]) {
        _EC5_Small_Table_Head(list, " Modifikationsbeiwerte\n");
        const char *names[5] = {" ständig    ", " lange      ", " mittel     ", " kurz       ",
                                " sehr kurz  "};
        // The first index is the load duration class from permanent to very short, the second the
        // service class less one: k_mod[2][0] is the value for medium duration in service class 1.
        for (int k = 0; k < 5; k++)
            std::fprintf(list, "%s%.2f  %.2f  %.2f\n", names[k], p->k_mod[k][0], p->k_mod[k][1],
                         p->k_mod[k][2]);
        std::fputs("#END_OF_TEXT\n", list);
    }
    if (g[3]) {
        _EC5_Small_Table_Head(list, " Verformungsbeiwerte\n");
        std::fprintf(list, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", p->k_def[0], p->k_def[1],
                     p->k_def[2]);
        std::fputs("#END_OF_TEXT\n", list);
    }
    if (g[4]) {
        End_Oli_Paragraph_Before_Block(list);
        std::fputs("#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n", list);
        std::fputs(" gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n1 0 -1 -1 1\n 10\n", list);
        std::fputs(" Nachweis     normal    Kragarm\n", list);
        // The block holds the divisor of the span, not a length: a stored 300 appears as l/300.
        // %3.0f rounds to a whole number, so a fraction in the block does not show. The second
        // column is for cantilevers.
        std::fprintf(list, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", p->w_inst_limit,
                     p->w_inst_limit_cant);
        std::fprintf(list, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", p->w_fin_limit,
                     p->w_fin_limit_cant);
        std::fprintf(list, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", p->w_net_fin_limit,
                     p->w_net_fin_limit_cant);
        std::fputs("#END_OF_TEXT\n", list);
        // Ends the side-by-side layout begun after the material factors: the margin returns from
        // 11 cm to 0 before the later tables, which are set at full width.
        if (g[0]) {
            OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(list, 1, -6.2f);
        }
    }
    if (g[5])
        _EC5_Crack_Table(list, p->k_cr_rule, 0);
    // Printed between groups 5 and 6, the same place as on the edit page. For example, with factor
    // 0.05 and maximum 1.30, h/b = 4 gives 1.20, while h/b = 8 would give 1.40 and is held at
    // 1.30.
    if (g[8]) {
        End_Oli_Paragraph_Before_Block(list);
        std::fputs("#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n",
                   list);
        std::fprintf(list, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", p->k_shape_factor,
                     p->k_shape_max);
        std::fputs("0 0 0 0 0\n", list);
    }
    if (g[6]) {
        End_Oli_Paragraph_Before_Block(list);
        std::fputs("#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n",
                   list);
        std::fputs(" w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n",
                   list);
        // 2 stands for the quasi-permanent combination; any other value prints the characteristic
        // one. The radio buttons of the edit page store 1 and 2 to match.
        if (p->w_net_fin_rule == 2)
            std::fputs(" quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n",
                       list);
        else
            std::fputs(" charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n", list);
        std::fputs("0 0 0 0 0\n", list);
    }
    // The table of group 0 itself comes this late, although the group has already shaped the
    // layout of the tables above.
    if (g[0]) {
        End_Oli_Paragraph_Before_Block(list);
        std::fputs("#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim "
                   "Biegedrillknicknachweis (nur für Brettschichtholz):\n",
                   list);
        std::fprintf(list, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", p->nci_633_factor);
        std::fputs("0 0 0 0 0\n", list);
    }
    // Passes on whether group 5 has written the crack table, so that the chapter table can leave
    // its own out.
    if (g[7])
        _EC5_Chapter_Table(list, p, g[5] != 0);
    return 0;
}

// ---- Edit pages ---------------------------------------------------------------------------

namespace {

enum { Text_Style = 0x1000, Head_Style = 0x11000, Index_Style = 0x1002 };

struct Page_Colours {
    int row, title, rule;
};

Page_Colours _Colours(void) {
    return {Nearest_RGB_Color(234, 255, 251), Nearest_RGB_Color(205, 254, 244),
            Nearest_RGB_Color(130, 130, 130)};
}

// Boxes under the chapter and explanation columns of a row of height h from y.
void _Row_Boxes(int area, int y, int h, const Page_Colours &c) {
    // Both boxes end at y + h - 1, so a row at 27 with height 18 covers 27 to 44 and the next one
    // starts at 45. The strip between x 62 and 202 stays free for the parameter text and its
    // field.
    Add_Box_to_View_Area(area, 4, y, 62, y + h - 1, c.row);
    Add_Box_to_View_Area(area, 202, y, 382, y + h - 1, c.row);
}

// The column heads and their rule; the y of the first row.
int _Column_Heads(int area, int y) {
    // The texts use the same x positions as the rows below: 10 for the chapter, 67 for the
    // parameter, 206 for the explanation. Starting at y 4, the first row comes at 27.
    Add_Text_to_View_Area(area, 10, y + 14, "Kapitel", Head_Style, 0, 0);
    Add_Text_to_View_Area(area, 67, y + 14, "Parameter", Head_Style, 0, 0);
    Add_Text_to_View_Area(area, 206, y + 14, "Erläuterung", Head_Style, 0, 0);
    Add_Line_to_View_Area(area, 4, y + 19, 382, y + 19, 0);
    return y + 23;
}

// A section row (a chapter and its title); the y after it.
int _Section_Row(int area, int y, const char *chapter, const char *title, const Page_Colours &c) {
    // The height given to the boxes and the step in the return value must stay equal, or rows
    // overlap or gape; the same holds for the 18 of the other row helpers.
    _Row_Boxes(area, y, 23, c);
    Add_Text_to_View_Area(area, 10, y + 16, chapter, Head_Style, 0, 0);
    Add_Text_to_View_Area(area, 206, y + 16, title, Head_Style, 0, 0);
    return y + 23;
}

// A text row: chapter, parameter and explanation texts (each may be null).
int _Text_Row(int area, int y, const char *chapter, const char *parameter, const char *explanation,
              const Page_Colours &c) {
    _Row_Boxes(area, y, 18, c);
    if (chapter)
        Add_Text_to_View_Area(area, 10, y + 13, chapter, Text_Style, 0, 0);
    if (parameter)
        Add_Text_to_View_Area(area, 67, y + 13, parameter, Text_Style, 0, 0);
    if (explanation)
        Add_Text_to_View_Area(area, 206, y + 13, explanation, Text_Style, 0, 0);
    return y + 18;
}

// A partial-factor row: gamma with its subscript, the field at x 136, the explanation.
int _Gamma_Row(int area, int y, const char *chapter, const char *subscript, double *value,
               const char *explanation, const Page_Colours &c) {
    // The field gets the address of the caller's value, so value must point into the block and not
    // at a temporary. The subscript is set two units lower than the symbol before it.
    _Row_Boxes(area, y, 18, c);
    if (chapter)
        Add_Text_to_View_Area(area, 10, y + 13, chapter, Text_Style, 0, 0);
    Add_Text_to_View_Area(area, 67, y + 13, "\xC0", Text_Style, 0, 0);
    Add_Text_to_View_Area(area, 75, y + 15, subscript, Index_Style, 0, 0);
    Add_Float_Field_to_View_Area(area, 136, y, value, "%5.2f", Text_Style, 0, &page_editable);
    if (explanation)
        Add_Text_to_View_Area(area, 206, y + 13, explanation, Text_Style, 0, 0);
    return y + 18;
}

// A collapsible title bar from x 4 to 382; the y below it.
int _Title_Bar(int area, int y, const char *title, int *open, const Page_Colours &c) {
    // The check box in the bar works on the panel's open flag. It is given no editable flag,
    // unlike the value fields. The bar is 20 high and the next row starts 24 below its top, which
    // leaves a small gap.
    Add_Box_to_View_Area(area, 4, y, 382, y + 19, c.title);
    Add_Check_Box_to_View_Area(area, 10, y + 14, title, Head_Style, 0, open, nullptr);
    return y + 24;
}

} // namespace

// Builds the page from the same _EC9_Groups answer as the print, so both show the same sections. A
// null block leaves the area cleared, and the function returns without showing it.
void Edit_EC9_Parameters(int area, EC9_Parameters *block, int editable) {
    page_editable = editable != 0;
    Clear_View_Area(area);
    if (!block)
        return;
    Page_Colours c = _Colours();
    EC9_Shown shown = _EC9_Groups();
    int y = _Column_Heads(area, 4);
    if (shown.a) {
        y = _Section_Row(area, y, "6.1.3", "Teilsicherheitsbeiwerte", c);
        y = _Text_Row(area, y, "(1)", "Teilsicherheitsbeiwerte für", "Querschnitte / Bauteile", c);
        y = _Gamma_Row(area, y, nullptr, "M0", &block->gamma_M0, "Querschnittsversagen", c);
        y = _Gamma_Row(area, y, nullptr, "M1", &block->gamma_M1, "Stabilitätsversagen", c);
        if (shown.m2)
            y = _Gamma_Row(area, y, nullptr, "M2", &block->gamma_M2, "Bruchversagen infolge Zug",
                           c);
    }
    // This row is laid out by hand because _Gamma_Row would put a gamma before the name. It is
    // shown whatever the options are, as in the print.
    y = _Section_Row(area, y, "6.2", "Beanspruchbarkeit der Querschnitte", c);
    _Row_Boxes(area, y, 18, c);
    Add_Text_to_View_Area(area, 10, y + 13, "(5)", Text_Style, 0, 0);
    Add_Text_to_View_Area(area, 67, y + 13, "C", Text_Style, 0, 0);
    Add_Float_Field_to_View_Area(area, 136, y, &block->C, "%5.2f", Text_Style, 0, &page_editable);
    Add_Text_to_View_Area(area, 206, y + 13, "Konstante C, Gleichnung 6.15", Text_Style, 0, 0);
    y += 18;
    if (shown.a && shown.c) {
        y = _Section_Row(area, y, "8", "Bemessung von Anschlüssen", c);
        y = _Section_Row(area, y, "8.1.1", "Einführung", c);
        y = _Text_Row(area, y, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse", c);
        y = _Gamma_Row(area, y, nullptr, "Mp", &block->gamma_Mp, "Bolzenverbindungen", c);
        y = _Gamma_Row(area, y, nullptr, "Mw", &block->gamma_Mw, "Schweißverbindungen", c);
        y = _Gamma_Row(area, y, nullptr, "Ms,ser", &block->gamma_Ms_ser,
                       "Gleitwiderstand im GZ d. Gebrauchst.", c);
        y = _Gamma_Row(area, y, nullptr, "Ms,ult", &block->gamma_Ms_ult,
                       "Gleitwiderstand im GZ d. Tragf.", c);
        y = _Gamma_Row(area, y, nullptr, "Ma", &block->gamma_Ma, "Geklebte Verbindungen", c);
        y = _Gamma_Row(area, y, nullptr, "Mp,ser", &block->gamma_Mp_ser,
                       "Bolzen im GZ d. Gebrauchst.", c);
    }
    // Comes last, after the rows have been added to the cleared area.
    Show_View_Area(area);
}

// Unlike the print, this page does not ask the option strings: an open panel offers every factor
// of the block. A closed panel leaves just the title bar, from which it can be opened again.
void Edit_EC6_Parameters(int area, EC6_Parameters *block, int editable) {
    page_editable = editable != 0;
    Clear_View_Area(area);
    if (!block)
        return;
    Page_Colours c = _Colours();
    int y = _Title_Bar(area, 4, "EN 1996-1-1 (Eurocode 6)", &ec6_open, c);
    if (ec6_open) {
        y = _Column_Heads(area, y);
        y = _Section_Row(area, y, "2.4.3", "Materialsicherheitsbeiwerte", c);
        y = _Text_Row(area, y, nullptr, nullptr, "im Grenzzustand der Tragfähigkeit", c);
        // The symbol stands once on a row without a field; the three design situations below it
        // carry the fields. They sit at x 106 instead of 136, which is why _Gamma_Row is not used.
        _Row_Boxes(area, y, 18, c);
        Add_Text_to_View_Area(area, 10, y + 13, "(1)", Text_Style, 0, 0);
        Add_Text_to_View_Area(area, 67, y + 13, "\xC0", Text_Style, 0, 0);
        Add_Text_to_View_Area(area, 75, y + 15, "M", Index_Style, 0, 0);
        Add_Text_to_View_Area(area, 206, y + 13, "Bemessungssituation:", Text_Style, 0, 0);
        Add_Line_to_View_Area(area, 206, y + 17, 382, y + 17, c.rule);
        y += 18;
        struct Row {
            const char *text;
            double *value;
        } rows[] = {{"ständig und vorübergehend", &block->gamma_M},
                    {"außergewöhnlich", &block->gamma_M_acc},
                    {"Erdbeben", &block->gamma_M_seis}};
        // The table is local, but the widgets receive just what it holds, addresses inside the
        // block and string literals, so nothing refers to it after the return.
        for (const Row &r : rows) {
            _Row_Boxes(area, y, 18, c);
            Add_Float_Field_to_View_Area(area, 106, y, r.value, "%5.2f", Text_Style, 0,
                                         &page_editable);
            Add_Text_to_View_Area(area, 206, y + 13, r.text, Text_Style, 0, 0);
            y += 18;
        }
        y = _Section_Row(area, y, "2.4.4", "Materialsicherheitsbeiwert", c);
        _Row_Boxes(area, y, 18, c);
        Add_Text_to_View_Area(area, 67, y + 13, "\xC0", Text_Style, 0, 0);
        Add_Text_to_View_Area(area, 75, y + 15, "M", Index_Style, 0, 0);
        Add_Float_Field_to_View_Area(area, 106, y, &block->gamma_M_ser, "%5.2f", Text_Style, 0,
                                     &page_editable);
        Add_Text_to_View_Area(area, 206, y + 13, "im Grenzzustand der Gebrauchstaugl.", Text_Style,
                              0, 0);
    }
    Show_View_Area(area);
}

// ---- EN 1995 page -------------------------------------------------------------------------

namespace {

// The nine explanatory pictures lie one below the other in one file.
struct EC5_Picture {
    // top is the first row of the picture within the common file; the picture covers the rows from
    // top to top + height - 1.
    int top, height, width;
};
const EC5_Picture EC5_Pictures[9] = {{0, 130, 368},   {142, 95, 368},  {244, 60, 368},
                                     {310, 105, 368}, {418, 123, 368}, {540, 157, 376},
                                     {700, 129, 376}, {832, 112, 376}, {940, 109, 376}};
// The painter keeps a pointer to its number until it draws, so the numbers need static storage;
// the address of a local n would be invalid by then.
const int EC5_Picture_Numbers[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

void _Draw_EC5_Picture(int x1, int y1, int x2, int y2, const void *data) {
    // Checked before use because n - 1 indexes the picture table; a number outside 1 to 9 draws
    // nothing.
    int n = *static_cast<const int *>(data);
    if (n < 1 || n > 9)
        return;
    const EC5_Picture &p = EC5_Pictures[n - 1];
    // The source rectangle is inclusive. Picture 2 is taken from columns 0 to 367 and rows 142 to
    // 236, as 142 + 95 - 1 = 236.
    pxDrawPartialTransparentDIB("NAD\\EC5FenukNads.bmp", 0, p.top, p.width - 1,
                                p.top + p.height - 1, x1, y1, x2, y2, 0, 0, 255, 251, 240);
}

// Picture n beside the panels at (400, y); the y below it.
int _EC5_Picture(int area, int y, int n) {
    // n must lie between 1 and 9, since the table is read here without a test. The returned y lets
    // a second picture be stacked directly below the first.
    const EC5_Picture &p = EC5_Pictures[n - 1];
    Add_Painter_to_View_Area(area, 400, y, 400 + p.width - 1, y + p.height - 1,
                             &EC5_Picture_Numbers[n - 1], _Draw_EC5_Picture);
    return y + p.height;
}

int _Max(int a, int b) {
    return a > b ? a : b;
}

// A field in a free position of a panel.
void _Field(int area, int x, int y, double *value, const char *format) {
    Add_Float_Field_to_View_Area(area, x, y, value, format, Text_Style, 0, &page_editable);
}

void _Text(int area, int x, int y, const char *text) {
    Add_Text_to_View_Area(area, x, y, text, Text_Style, 0, 0);
}

// The check box row of a switch in the chapter table.
int _Switch_Row(int area, int y, const char *chapter, const char *label, const char *explanation,
                int *value, const Page_Colours &c) {
    // value must point to an int that lives as long as the page. Chapter and explanation may be
    // null, and their columns then stay empty.
    _Row_Boxes(area, y, 18, c);
    if (chapter)
        _Text(area, 10, y + 13, chapter);
    Add_Check_Box_to_View_Area(area, 67, y + 13, label, Text_Style, 0, value, &page_editable);
    if (explanation)
        _Text(area, 206, y + 13, explanation);
    return y + 18;
}

// The k_cr switch of the chapter table stores 1 or 2; the check box works on this mirror.
int k_cr_box = 0;
// The block the k_cr check box writes to, namely the one whose chapter panel was built last. It
// has to stay valid as long as that page can call back.
EC5_Parameters *k_cr_block = nullptr;

// Turns the check box state into the rule numbers the rest of the code expects: ticked gives 2,
// cleared gives 1. Binding the box directly to k_cr_rule would store other values and show 1 as
// ticked.
void _K_Cr_Changed(int value, double *) {
    if (k_cr_block)
        k_cr_block->k_cr_rule = value ? 2 : 1;
}

int _EC5_Chapter_Panel(int area, int y, EC5_Parameters *b, const Page_Colours &c) {
    y = _Column_Heads(area, y);
    y = _Section_Row(area, y, "2.3.1.2", "Zuordnung von Einwirkungen zu", c);
    y = _Switch_Row(area, y, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer",
                    &b->na1_load_duration, c);
    y = _Section_Row(area, y, "2.4.1", "Teilsicherheitsbeiwerte", c);
    struct Row {
        const char *product;
        double *value;
    } rows[] = {{"Vollholz", &b->gamma_M_solid},
                {"Brettschichtholz", &b->gamma_M_glulam},
                {"Brettsperrholz", &b->gamma_M_clt},
                {"LVL, Sperrholz, OSB", &b->gamma_M_lvl},
                {"Spanplatten", &b->gamma_M_particle},
                {"Harte Faserplatten", &b->gamma_M_hard_fibre},
                {"Mittelharte Faserplatten", &b->gamma_M_medium_fibre},
                {"MDF-Faserplatten", &b->gamma_M_mdf},
                {"Weiche Faserplatten", &b->gamma_M_soft_fibre},
                {"Verbindungen", &b->gamma_M_connections},
                {"Nagelplatten", &b->gamma_M_nail_plates},
                {"Außergewöhnliche Kombinationen", &b->gamma_M_acc},
                {"Stahl in Verbindungen", &b->gamma_M_steel},
                {"Gipskarton, etc.", &b->gamma_M_gypsum}};
    // The last two rows, steel and gypsum, belong to blocks with a variant other than 0. New rows
    // for all blocks must go before them, and both counts must then be raised.
    int count = b->variant ? 14 : 12;
    for (int i = 0; i < count; i++)
        y = _Gamma_Row(area, y, i == 0 ? "Tab. 2.3" : nullptr, "M", rows[i].value, rows[i].product,
                       c);
    // Variant 0 offers the two crack factors as numbers, where the other variants offer a switch
    // between rules. It has none of the annex switches, so the panel ends here.
    if (b->variant == 0) {
        y = _Section_Row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen", c);
        _Row_Boxes(area, y, 18, c);
        _Text(area, 10, y + 13, "(2)");
        _Text(area, 67, y + 13, "k");
        Add_Text_to_View_Area(area, 75, y + 15, "cr", Index_Style, 0, 0);
        _Field(area, 136, y, &b->k_cr_solid, "%5.2f");
        _Text(area, 206, y + 13, "Voll- und Brettschichtholz");
        y += 18;
        _Row_Boxes(area, y, 18, c);
        _Field(area, 136, y, &b->k_cr_other, "%5.2f");
        _Text(area, 206, y + 13, "Andere");
        return y + 18;
    }
    y = _Section_Row(area, y, "3.1.3", "Modifikationsbeiwerte", c);
    y = _Switch_Row(area, y, nullptr, "Tabelle NA.4 anwenden", nullptr, &b->na4_kmod, c);
    y = _Section_Row(area, y, "8.3.2", "fax, fhead für profilierte Nägel", c);
    y = _Switch_Row(area, y, nullptr, "Tabelle NA.15 anwenden", nullptr, &b->na15_nails, c);
    y = _Section_Row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen", c);
    y = _Switch_Row(area, y, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d",
                    &b->na11_penetration, c);
    y = _Section_Row(area, y, "6.1.7", "GZT: Schub", c);
    // Both must be set before the row is built: the mirror would otherwise show the state of an
    // earlier block, and a click would write into that block.
    k_cr_block = b;
    k_cr_box = b->k_cr_rule == 2;
    y = _Switch_Row(area, y, "(2)", "k", nullptr, &k_cr_box, c);
    // Applies to the field added last, so it must directly follow the k_cr row; a field added
    // between the two would receive the callback instead.
    Set_Last_Field_Callback(area, _K_Cr_Changed);
    // y has already moved past the row by 18, so y - 3 is the row's y + 15, the height at which
    // the other subscripts stand. The text completes the single k of the check box label.
    Add_Text_to_View_Area(area, 89, y - 3, "   cr nach NA-DE anwenden", Index_Style, 0, 0);
    y = _Section_Row(area, y, "8.5.3", "Gewindestangen zulassen", c);
    y = _Switch_Row(area, y, "(2)", "Gewindestangen nach NA-DE", nullptr, &b->threaded_rods, c);
    y = _Section_Row(area, y, "6.3.3", "Biegedrillknicknachweis", c);
    y = _Switch_Row(area, y, "(7)", "Biegedrillknicken nach NA-DE", nullptr, &b->ltb_na, c);
    y = _Section_Row(area, y, "8.2.4", "Verbindungsmittel", c);
    y = _Switch_Row(area, y, "(1)", "Vereinfachtes Verfahren nach NA-DE", nullptr,
                    &b->fasteners_simplified, c);
    y = _Section_Row(area, y, "9.2.4.2", "Wandscheiben Verfahren A", c);
    y = _Switch_Row(area, y, nullptr, "NA.20 anwenden", "Abminderung d. Tragfähigkeit",
                    &b->na20_reduction, c);
    y = _Switch_Row(area, y, nullptr, "NA.21 anwenden", "Erhöhung d. Tragfähigkeit",
                    &b->na21_increase, c);
    y = _Switch_Row(area, y, nullptr, "NA.8.1.6 anwenden", "Zugverbindungen", &b->na816_tension, c);
    y = _Switch_Row(area, y, nullptr, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &b->na7_hole,
                    c);
    return y;
}

} // namespace

void Edit_EC5_Parameters(int area, EC5_Parameters *b, int editable) {
    page_editable = editable != 0;
    Clear_View_Area(area);
    if (!b)
        return;
    // Decides the visible panels anew for each build, so a change of the current program takes
    // effect the next time the page is built.
    Select_EC5_Groups();
    Page_Colours c = _Colours();
    const int *g = ec5_groups;
    int y = 4;
    // Group 0 supplies this heading at the top, while its own panel appears near the end of the
    // page.
    if (g[0]) {
        Add_Text_to_View_Area(area, 10, y + 16, "Parameter für alle ruvo-Stabwerksprogramme",
                              Head_Style, 0, 0);
        y += 25;
    }
    if (g[1]) {
        y = _Title_Bar(area, y, "Materialsicherheitsbeiwerte", &ec5_open[1], c);
        if (ec5_open[1]) {
            // The panels with pictures share one pattern: top keeps the start, the fields run down
            // the left side, the pictures start again at top on the right, and the next bar goes
            // below the longer side.
            int top = y;
            const char *texts[4] = {"ständig und vorübergehend: Vollholz",
                                    "ständig und vorübergehend: Brettschichtholz",
                                    "außergewöhnlich", "Brandschutz"};
            double *values[4] = {&b->gamma_M_solid, &b->gamma_M_glulam, &b->gamma_M_acc,
                                 &b->gamma_M_fire};
            for (int i = 0; i < 4; i++, y += 18) {
                _Text(area, 10, y + 13, texts[i]);
                _Field(area, 201, y, values[i], "%4.2f");
            }
            // Picture numbers follow the order in the bitmap, not the group numbers. Here the four
            // rows take 72 and the pictures 123 + 112 = 235, so the next title bar starts at top +
            // 241.
            int right = _EC5_Picture(area, top, 5);
            right = _EC5_Picture(area, right, 8);
            y = _Max(y, right) + 6;
        }
    }
    if (g[2]) {
        y = _Title_Bar(area, y, "Modifikationsbeiwerte", &ec5_open[2], c);
        if (ec5_open[2]) {
            int top = y;
            _Text(area, 10, y + 13, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
            y += 20;
            // One line for each load duration class, with the service classes at x 94, 148 and
            // 202. The pointers go to the same k_mod cells that the print reads.
            for (int k = 0; k < 5; k++, y += 18)
                for (int s = 0; s < 3; s++)
                    _Field(area, 94 + 54 * s, y, &b->k_mod[k][s], "%4.2f");
            _Text(area, 10, y + 13, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
            y += 18;
            Add_Check_Box_to_View_Area(area, 10, y + 13, "", Text_Style, 0, &b->kmod_na1b,
                                       &page_editable);
            y += 18;
            int right = _EC5_Picture(area, top, 1);
            right = _EC5_Picture(area, right, 2);
            y = _Max(y, right) + 6;
        }
    }
    if (g[3]) {
        y = _Title_Bar(area, y, "Verformungsbeiwerte", &ec5_open[3], c);
        if (ec5_open[3]) {
            int top = y;
            _Text(area, 10, y + 13, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
            y += 20;
            // The three service classes share one line, so y advances once after the loop and not
            // within it.
            for (int s = 0; s < 3; s++)
                _Field(area, 94 + 54 * s, y, &b->k_def[s], "%4.2f");
            y += 18;
            y = _Max(y, _EC5_Picture(area, top, 3)) + 6;
        }
    }
    if (g[4]) {
        y = _Title_Bar(area, y, "Verformungsgrenzwerte", &ec5_open[4], c);
        if (ec5_open[4]) {
            int top = y;
            _Text(area, 10, y + 13, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
            y += 20;
            // Rows are the three deflection checks, columns the normal span and the cantilever.
            // The array holds addresses of block fields, so it may go out of scope once the
            // widgets have been added.
            double *limits[3][2] = {{&b->w_inst_limit, &b->w_inst_limit_cant},
                                    {&b->w_fin_limit, &b->w_fin_limit_cant},
                                    {&b->w_net_fin_limit, &b->w_net_fin_limit_cant}};
            for (int r = 0; r < 3; r++, y += 21) {
                _Field(area, 106, y, limits[r][0], "%3.0f");
                _Field(area, 170, y, limits[r][1], "%3.0f");
            }
            y = _Max(y, _EC5_Picture(area, top, 4)) + 6;
        }
    }
    if (g[5]) {
        y = _Title_Bar(area, y, "Tragfähigkeit: Rissfaktor", &ec5_open[5], c);
        if (ec5_open[5]) {
            int top = y;
            // The two buttons share k_cr_rule and differ in the value they stand for, 1 or 2; the
            // crack table is printed according to the same field.
            Add_Radio_Button_to_View_Area(area, 10, y + 13, "k = 0.67 / 1.00", Text_Style, 0, 1,
                                          &b->k_cr_rule, &page_editable);
            y += 18;
            Add_Radio_Button_to_View_Area(area, 10, y + 13, "k nach NA-DE", Text_Style, 0, 2,
                                          &b->k_cr_rule, &page_editable);
            y += 18;
            y = _Max(y, _EC5_Picture(area, top, 6)) + 6;
        }
    }
    // Placed after group 5 because both concern load-bearing checks; the index of the open flag
    // stays 8 all the same.
    if (g[8]) {
        y = _Title_Bar(area, y, "Tragfähigkeit: Nachweis der Torsionsspannungen", &ec5_open[8], c);
        if (ec5_open[8]) {
            int top = y;
            _Text(area, 10, y + 13, "k = 1 + Faktor h/b");
            _Field(area, 290, y, &b->k_shape_factor, "%4.2f");
            y += 18;
            _Text(area, 10, y + 13, "jedoch maximal");
            _Field(area, 290, y, &b->k_shape_max, "%4.2f");
            y += 18;
            y = _Max(y, _EC5_Picture(area, top, 9)) + 6;
        }
    }
    if (g[6]) {
        y = _Title_Bar(area, y, "Gebrauchstauglichkeit: 3. Teilnachweis", &ec5_open[6], c);
        if (ec5_open[6]) {
            int top = y;
            // Works like the crack rule buttons: 1 or 2 goes straight into w_net_fin_rule, which
            // picks the combination named in the print.
            Add_Radio_Button_to_View_Area(area, 10, y + 13, "charakteristische Kombination",
                                          Text_Style, 0, 1, &b->w_net_fin_rule, &page_editable);
            y += 18;
            Add_Radio_Button_to_View_Area(area, 10, y + 13, "quasiständige Kombination (NA-DE)",
                                          Text_Style, 0, 2, &b->w_net_fin_rule, &page_editable);
            y += 18;
            y = _Max(y, _EC5_Picture(area, top, 7)) + 6;
        }
    }
    if (g[0]) {
        y = _Title_Bar(area, y, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
                       &ec5_open[0], c);
        // This panel has no picture, so y simply advances past its two lines and there is no
        // second column to compare with.
        if (ec5_open[0]) {
            _Text(area, 10, y + 13,
                  "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)");
            y += 18;
            _Text(area, 10, y + 13, "Faktor                   (nur für Brettschichtholz)");
            _Field(area, 136, y, &b->nci_633_factor, "%5.2f");
            y += 24;
        }
    }
    // The chapter panel also contains material factors of group 1, such as gamma_M_solid; both
    // panels then edit the same field of the block.
    if (g[7]) {
        y = _Title_Bar(area, y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &ec5_open[7], c);
        if (ec5_open[7])
            y = _EC5_Chapter_Panel(area, y, b, c);
    }
    Show_View_Area(area);
}

void Reset_NAD_Block_Pages(void) {
    // Puts the variables back to their values at program start: no groups chosen, panels open.
    // Select_EC5_Groups must run again before Get_EC5_Group gives a useful answer.
    for (int g = 0; g < EC5_GROUP_COUNT; g++) {
        ec5_groups[g] = 0;
        ec5_open[g] = 1;
    }
    ec6_open = 1;
    page_editable = 0;
    k_cr_box = 0;
    // Cleared so that a late call of _K_Cr_Changed finds no block and writes nothing.
    k_cr_block = nullptr;
}
