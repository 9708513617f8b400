/*
 * Turns one block of EN 1990 factors into mark-up tables for the output list, and into rows of
 * number fields over bitmaps on a view area. Both paths pick their rows through index lists ending
 * in -1, and one index selects the label and the values together, so rows can be left out without
 * shifting the rest. Printing reads the active block and sets tables in pairs, which works only if
 * the top of a pair is stored before its second table is begun. Editing hands the addresses of the
 * block's elements to the fields while a running y carries the layout down the sheet. The panel
 * and editable flags are static because their addresses are passed on too.
 */
#include "material/nad_en1990_print.h"

#include "material/nad_application.h"
#include "material/nad_en1990.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"
#include "widgets/view_items.h"

namespace {

// The headings bring their own line breaks, since _Factor_Table writes them with fputs and adds
// none.
const char *const Heading_Persistent =
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden "
    "Bemessungssituation\n";
const char *const Heading_Accidental =
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n";
const char *const Heading_Seismic =
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n";
const char *const Heading_Sls = " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der "
                                "Gebrauchstauglichkeits- und Ermüdungsnachweise\n";

// One partial-factor table of the rows listed (terminated by -1); wide: the bridges' columns.
void _Factor_Table(FILE *list, const char *heading, const double (*rows)[2],
                   const char *const *labels, const int *shown, int wide) {
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 1 1\n", list);
    std::fputs(heading, list);
    if (wide) {
        // The two column figures follow from the row format: one blank and 37 label characters
        // make 38, and six more for " %5.2lf" make 44. The narrow form gives 34 and 40 in the same
        // way, so the label width and these figures must change together.
        std::fputs("1 0 -1 -1 2\n 38 44\n", list);
        std::fprintf(list, " %-37s  └╬\\Fsup╬r └╬\\Finf╬r\n", "Einwirkungsart");
    } else {
        std::fputs("1 0 -1 -1 2\n 34 40\n", list);
        std::fprintf(list, " %-33s  └╬\\Fsup╬r └╬\\Finf╬r\n", "Einwirkungsart");
    }
    // The index from the list addresses label and values alike, which keeps them matched where a
    // row is skipped. The list must end in a negative entry, or the loop runs past the array.
    for (const int *row = shown; *row >= 0; row++)
        std::fprintf(list, wide ? " %-37s %5.2lf %5.2lf\n" : " %-33s %5.2lf %5.2lf\n", labels[*row],
                     rows[*row][0], rows[*row][1]);
    std::fputs("#END_OF_TEXT\n", list);
}

// Two tables side by side: the first at the left margin from the stored top, the second
// from the same top at the given left margin; afterwards below both at the full width.
void _Beside(FILE *list, float left_cm) {
    // Works only after the top of the pair has been stored under the same number 4, by
    // _Annex_Heading for the first pair and by an explicit OLI_storeYPosition for later ones.
    OLI_restoreYPosition(list, 4);
    OLI_setMarginsCM(list, 65537, left_cm, 0.0f);
}

// Taking the left margin back to 0 matters as much as the position: otherwise whatever follows
// would still start at the margin of the right-hand table.
void _Below_Both(FILE *list) {
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(list, 4, 0.0f);
}

// Besides writing the title and the name of the active annex, this stores the top that the next
// _Beside returns to. The title must end in a line break of its own, because the annex name is
// written as the next line.
void _Annex_Heading(FILE *list, const char *title) {
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n1 1 0\n", list);
    std::fputs(title, list);
    std::fprintf(list, " %s\n", Get_Active_NAD_Name());
    std::fputs("0 0 -1 -1\n#END_OF_TEXT\n", list);
    // The shift comes before the store, so both tables of the first pair start from the shifted
    // position.
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_storeYPosition(list, 4);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
}

// Row indexes into the building labels and factors. Accidental adds row 5 and seismic row 6 to the
// common rows 0 to 4; the serviceability table reuses the persistent list. The edit sheet uses the
// same lists, so a change here alters the printout and the field layout together.
const int Building_Persistent[] = {0, 1, 2, 3, 4, -1};
const int Building_Accidental[] = {0, 1, 2, 3, 4, 5, -1};
const int Building_Seismic[] = {0, 1, 2, 3, 4, 6, -1};
// The printed bridge tables: rows 0 to 10 and "Temperatur"; "Bauausführung" is only stored.
const int Bridge_Printed[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};

// Prints persistent beside accidental, then seismic beside serviceability, then the combination
// factors at full width and a closing note. The block is only read.
void _Print_Buildings(FILE *list, const EC0_Parameters *p) {
    OLI_setFlags(list, 896);
    OLI_reserveSpaceCM(list, 6.0f);
    _Annex_Heading(list, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    _Factor_Table(list, Heading_Persistent, p->gamma_persistent, EC0_Building_Labels,
                  Building_Persistent, 0);
    _Beside(list, 9.5f);
    _Factor_Table(list, Heading_Accidental, p->gamma_accidental, EC0_Building_Labels,
                  Building_Accidental, 0);
    _Below_Both(list);
    OLI_reserveSpaceCM(list, 5.0f);
    // The second pair needs a top of its own; without this the serviceability table would go back
    // to the top of the first pair.
    OLI_storeYPosition(list, 4);
    _Factor_Table(list, Heading_Seismic, p->gamma_seismic, EC0_Building_Labels, Building_Seismic,
                  0);
    _Beside(list, 9.5f);
    _Factor_Table(list, Heading_Sls, p->gamma_sls, EC0_Building_Labels, Building_Persistent, 0);
    _Below_Both(list);
    OLI_reserveSpaceCM(list, 8.0f);
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 1 1\n ╬HKombinationsbeiwerte\n", list);
    std::fputs(" Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die "
               "Erdbebenbemessungssituation\n",
               list);
    std::fputs("1 0 -1 -1 4\n 30 41 47 53\n", list);
    std::fprintf(list, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung",
                 "Kategorie");
    // Column 3 holds the seismic values under the 2E heading, which the note above the table
    // explains; columns 0 to 2 are the ordinary combination factors.
    for (int i = 0; i < EC0_PSI_BUILDING_ROWS; i++)
        std::fprintf(list, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n",
                     EC0_Psi_Building_Labels[i], EC0_Psi_Building_Categories[i],
                     p->psi_building[i][0], p->psi_building[i][1], p->psi_building[i][2],
                     p->psi_building[i][3]);
    std::fputs("#END_OF_TEXT\n", list);
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", list);
    std::fputs(" ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie "
               "Baugrundsetzungen, sonstige Einwirkungen\n",
               list);
    std::fputs("            sind nicht Teil der EN 1990 (Eurocode).\n", list);
    std::fputs("#END_OF_TEXT\n", list);
    OLI_resetMaxMargin(list);
}

// Opens a table and leaves it open: the caller must write the rows and then "#END_OF_TEXT".
// label_width places the factor headings and is one less than the first figure in columns, for
// example 33 with "34 40 46" and 34 with "35 41 47".
void _Psi_Head(FILE *list, const char *title, const char *columns, int label_width) {
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 1 0\n", list);
    std::fputs(title, list);
    std::fputs(columns, list);
    std::fprintf(list, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", label_width, "Einwirkung");
}

void _Print_Bridges(FILE *list, const EC0_Parameters *p) {
    OLI_setFlags(list, 896);
    OLI_reserveSpaceCM(list, 6.0f);
    // The general title is written only when all_rules is not set; the annex heading below follows
    // in both cases.
    if (!Get_Application_State()->all_rules) {
        End_Oli_Paragraph_Before_Block(list);
        std::fputs("#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n"
                   "#END_OF_TEXT\n",
                   list);
    }
    _Annex_Heading(list, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n");
    _Factor_Table(list, Heading_Persistent, p->gamma_bridge_persistent, EC0_Bridge_Labels,
                  Bridge_Printed, 1);
    _Beside(list, 9.0f);
    _Factor_Table(list, Heading_Accidental, p->gamma_bridge_accidental, EC0_Bridge_Labels,
                  Bridge_Printed, 1);
    _Below_Both(list);
    OLI_reserveSpaceCM(list, 5.0f);
    OLI_storeYPosition(list, 4);
    _Factor_Table(list, Heading_Seismic, p->gamma_bridge_seismic, EC0_Bridge_Labels, Bridge_Printed,
                  1);
    _Beside(list, 9.0f);
    _Factor_Table(list, Heading_Sls, p->gamma_bridge_sls, EC0_Bridge_Labels, Bridge_Printed, 1);
    _Below_Both(list);

    OLI_storeYPosition(list, 4);
    OLI_reserveSpaceCM(list, 11.0f);
    _Psi_Head(list, " ╬HKombinationsbeiwerte Straßenbrücken\n", "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int i = 0; i < EC0_ROAD_BRIDGE_ROWS; i++)
        std::fprintf(list, " %-33s %5.2lf %5.2lf %5.2lf\n", EC0_Road_Bridge_Labels[i],
                     p->psi_road_bridge[i][0], p->psi_road_bridge[i][1], p->psi_road_bridge[i][2]);
    std::fputs("#END_OF_TEXT\n", list);
    _Beside(list, 9.0f);
    _Psi_Head(list, " ╬HKombinationsbeiwerte Fußgängerbrücken\n", "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int i = 0; i < EC0_FOOTBRIDGE_ROWS; i++)
        std::fprintf(list, " %-37s %5.2lf %5.2lf %5.2lf\n", EC0_Footbridge_Labels[i],
                     p->psi_footbridge[i][0], p->psi_footbridge[i][1], p->psi_footbridge[i][2]);
    std::fputs("#END_OF_TEXT\n", list);
    _Below_Both(list);
    OLI_reserveSpaceCM(list, 12.0f);

    _Psi_Head(list, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n", "1 0 -1 -1 3\n 35 41 47\n", 34);
    for (int i = 0; i < EC0_RAILWAY_BRIDGE_ROWS; i++) {
        const double *psi = p->psi_railway_bridge[i];
        const char *label = EC0_Railway_Bridge_Labels[i];
        // In rows 0, 1 and 8 the middle factor depends on the number of loaded tracks, so the
        // letter a is printed instead of psi[1] and resolved below the table. The edit sheet marks
        // the same three rows in alpha_rows; keep both in step. The label field is 34 wide up to
        // row 25, 40 for row 27, and 38 for row 26 and from row 28 on.
        if (i == 0 || i == 1 || i == 8)
            std::fprintf(list, " %-34s %5.2lf   a   %5.2lf\n", label, psi[0], psi[2]);
        else if (i <= 25)
            std::fprintf(list, " %-34s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
        else if (i == 27) // labels with mark-up get wider fields
            std::fprintf(list, " %-40s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
        else
            std::fprintf(list, " %-38s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
        // Two labels may run over to a second line, which is printed without numbers after the
        // row's factors. A null continuation prints nothing.
        if ((i == 8 || i == 25) && EC0_Railway_Bridge_Continuations[i])
            std::fprintf(list, " %-34s\n", EC0_Railway_Bridge_Continuations[i]);
    }
    std::fputs("#END_OF_TEXT\n", list);
    End_Oli_Paragraph_Before_Block(list);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", list);
    // Explains the a in the table above: element 0 is for one loaded track, 1 for two, 2 for three
    // or more.
    std::fprintf(list, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", p->alpha_tracks[0]);
    std::fprintf(list, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n",
                 p->alpha_tracks[1]);
    std::fprintf(list, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", p->alpha_tracks[2]);
    std::fputs("    belastet werden\n#END_OF_TEXT\n", list);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_resetMaxMargin(list);
}

} // namespace

int Print_EC0_Parameters(FILE *list) {
    if (!list)
        return 1;
    // A missing block counts as nothing to print and gives 0, unlike a missing list.
    const EC0_Parameters *p = Get_EC0_Parameters();
    if (!p)
        return 0;
    // The two options are tested independently, so an application using both gets the buildings
    // first and then the bridges. Edit_EC0_Parameters asks the same questions to choose its
    // panels.
    if (Application_Uses_Option(0, 0))
        _Print_Buildings(list, p);
    if (Application_Uses_Option(0, 1))
        _Print_Bridges(list, p);
    return 0;
}

// ---- Edit sheet ---------------------------------------------------------------------------

namespace {

enum { Sheet_Font = 4096, Title_Font = 4096 | VIEW_FONT_BOLD };

// Open flags of the two panels, kept for the life of the process.
int buildings_open = 1;
int bridges_open = 1;
// One flag serves the fields of both panels. They receive its address, so it must outlive the call
// that builds the sheet.
int sheet_editable = 0;

// A pair of partial-factor fields per row, 22 pixels apart, from y; the y after them.
int _Factor_Fields(int area, int y, double (*rows)[2], const int *shown) {
    // Fields are stacked by position in the list, not by row index. In Bridge_Printed index 12 is
    // the twelfth entry, so its fields stand at y + 11 * 22 = y + 242 although they write to
    // rows[12].
    for (const int *row = shown; *row >= 0; row++, y += 22) {
        Add_Float_Field_to_View_Area(area, 262, y, &rows[*row][0], "%5.2f", Sheet_Font, 0,
                                     &sheet_editable);
        Add_Float_Field_to_View_Area(area, 321, y, &rows[*row][1], "%5.2f", Sheet_Font, 0,
                                     &sheet_editable);
    }
    return y;
}

// psi fields at x 231, 281, 331 (and 381 for a fourth column); the y after them.
int _Psi_Fields(int area, int y, double *values, int columns, int stride, int count,
                const int *only_0_and_2) {
    for (int i = 0; i < count; i++, y += 22) {
        // The matrix is passed as a flat pointer, so stride must equal its real column count: with
        // stride 3, row 2 starts at element 6.
        double *row = values + i * stride;
        for (int k = 0; k < columns; k++) {
            // A marked row gets no field for column 1, but the others keep their places at x 231
            // and 331. A null list gives every row all its columns.
            if (only_0_and_2 && only_0_and_2[i] && k == 1)
                continue;
            Add_Float_Field_to_View_Area(area, 231 + 50 * k, y, &row[k], "%4.2f", Sheet_Font, 0,
                                         &sheet_editable);
        }
    }
    return y;
}

// The check box has a blank label, and the title is drawn over it in the bold font. The box works
// on *open, which Edit_EC0_Parameters reads while building, so a panel's content follows the flag
// at the next build. The returned y leaves 5 pixels below the 19-pixel bar.
int _Title_Bar(int area, int y, const char *title, int *open, int colour) {
    Add_Box_to_View_Area(area, 10, y, 350, y + 19, colour);
    Add_Check_Box_to_View_Area(area, 14, y + 14, "                         ", Sheet_Font, 0, open,
                               nullptr);
    Add_Text_to_View_Area(area, 36, y + 14, title, Title_Font, 0, 0);
    return y + 24;
}

// Rows 13 and 14 can be edited here, though the printed accidental and seismic tables leave them
// out. Row 11 is absent, as in Bridge_Printed.
const int Bridge_Accidental_Shown[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, -1};
const int Bridge_Seismic_Shown[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, -1};

// A picture of the given height (its file drawn unscaled); the fields stand over it.
void _Picture(int area, int y, const char *file, int width, int height) {
    // The corners are inclusive, hence the -1: a width of 381 runs from x 10 to 390.
    Add_Bitmap_to_View_Area(area, file, 10, y, 10 + width - 1, y + height - 1, -1);
}

int _Count(const int *shown) {
    int n = 0;
    while (shown[n] >= 0)
        n++;
    return n;
}

} // namespace

// Rebuilds the sheet from nothing on each call. The fields write straight into the block, so it
// must stay alive as long as the sheet shows them.
void Edit_EC0_Parameters(int area, EC0_Parameters *block, int editable) {
    sheet_editable = editable != 0;
    Clear_View_Area(area);
    // The area is already cleared here, so a null block leaves no fields that still point into an
    // earlier block.
    if (!block)
        return;
    int colour = Nearest_RGB_Color(83, 217, 190);
    int y = 4;
    if (Application_Uses_Option(0, 0)) {
        y = _Title_Bar(area, y, "Faktoren für den Hochbau", &buildings_open, colour);
        if (buildings_open) {
            // Four situations of partial factors, each under a heading row, then the psi rows
            // with an empty row after rows 2 and 5.
            int rows = 1 + _Count(Building_Persistent) * 2 + _Count(Building_Accidental) +
                       _Count(Building_Seismic) + 4 + EC0_PSI_BUILDING_ROWS + 2;
            // The height must match the steps of fy below. The lists have 5, 6, 6 and 5 rows,
            // which with five heading rows and two empty ones make 29, so the picture is 638
            // pixels high plus 22 for each combination row.
            _Picture(area, y, "NAD\\NAD-Kbws.bmp", 519, rows * 22);
            int fy = y + 22;
            // Each + 22 passes over a heading row that belongs to the picture.
            fy = _Factor_Fields(area, fy, block->gamma_persistent, Building_Persistent) + 22;
            fy = _Factor_Fields(area, fy, block->gamma_accidental, Building_Accidental) + 22;
            fy = _Factor_Fields(area, fy, block->gamma_seismic, Building_Seismic) + 22;
            fy = _Factor_Fields(area, fy, block->gamma_sls, Building_Persistent) + 22;
            // Written out instead of calling _Psi_Fields because of the gaps: row 2 stands 44
            // pixels below row 0, but row 3 stands 88 below it.
            for (int i = 0; i < EC0_PSI_BUILDING_ROWS; i++, fy += 22) {
                for (int k = 0; k < 4; k++)
                    Add_Float_Field_to_View_Area(area, 231 + 50 * k, fy, &block->psi_building[i][k],
                                                 "%4.2f", Sheet_Font, 0, &sheet_editable);
                if (i == 2 || i == 5)
                    fy += 22;
            }
            y = fy + 10;
        }
    }
    if (Application_Uses_Option(0, 1)) {
        y = _Title_Bar(area, y, "Faktoren für den Brückenbau", &bridges_open, colour);
        if (bridges_open) {
            struct Situation {
                const char *picture;
                double (*rows)[2];
                const int *shown;
            } situations[] = {
                {"NAD\\NAD_bridge_str_b.bmp", block->gamma_bridge_persistent, Bridge_Printed},
                {"NAD\\NAD_bridge_ausser.bmp", block->gamma_bridge_accidental,
                 Bridge_Accidental_Shown},
                {"NAD\\NAD_bridge_erdbeben.bmp", block->gamma_bridge_seismic, Bridge_Seismic_Shown},
                {"NAD\\NAD_bridge_gebrauch.bmp", block->gamma_bridge_sls, Bridge_Printed},
            };
            for (const Situation &s : situations) {
                // The extra row is the heading in the picture. With the 12 rows of Bridge_Printed
                // the picture is 13 * 22 = 286 pixels high, the fields end at the same y, and the
                // next picture starts 10 pixels lower.
                _Picture(area, y, s.picture, 381, (_Count(s.shown) + 1) * 22);
                int fy = _Factor_Fields(area, y + 22, s.rows, s.shown);
                y = fy + 10;
            }
            _Picture(area, y, "NAD\\NAD_bridge_str_psi.bmp", 381, (EC0_ROAD_BRIDGE_ROWS + 1) * 22);
            int fy = _Psi_Fields(area, y + 22, &block->psi_road_bridge[0][0], 3, 3,
                                 EC0_ROAD_BRIDGE_ROWS, nullptr);
            y = fy + 10;
            _Picture(area, y, "NAD\\NAD_bridge_fuss_psi.bmp", 381, (EC0_FOOTBRIDGE_ROWS + 1) * 22);
            fy = _Psi_Fields(area, y + 22, &block->psi_footbridge[0][0], 3, 3, EC0_FOOTBRIDGE_ROWS,
                             nullptr);
            y = fy + 10;
            // The four extra rows are the heading and the three track factors under the table.
            _Picture(area, y, "NAD\\NAD_bridge_bahn_psi.bmp", 381,
                     (EC0_RAILWAY_BRIDGE_ROWS + 4) * 22);
            int alpha_rows[EC0_RAILWAY_BRIDGE_ROWS] = {};
            // These rows take their middle factor from alpha_tracks, so they get no field for it
            // here; the printout shows the letter a in the same rows.
            alpha_rows[0] = alpha_rows[1] = alpha_rows[8] = 1;
            fy = _Psi_Fields(area, y + 22, &block->psi_railway_bridge[0][0], 3, 3,
                             EC0_RAILWAY_BRIDGE_ROWS, alpha_rows);
            // Placed at x 281, the column of the middle factor, because these values stand in for
            // it in the marked rows.
            for (int i = 0; i < 3; i++, fy += 22)
                Add_Float_Field_to_View_Area(area, 281, fy, &block->alpha_tracks[i], "%4.2f",
                                             Sheet_Font, 0, &sheet_editable);
            y = fy + 10;
        }
    }
    Show_View_Area(area);
}

void Reset_EC0_Sheet(void) {
    buildings_open = 1;
    bridges_open = 1;
    sheet_editable = 0;
}
