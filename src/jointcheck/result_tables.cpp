// Result tables of the joint checks.
//
// The table lines go straight into the stream (the viewer reads "#SHOWTABLE" blocks as they
// stand); the heading and the legend go through the paragraph writer.
#include "jointcheck/result_tables.h"

#include <cmath>
#include <cstdio>

#include "joint/load_case_result.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/text_format.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"

namespace {

// Builds two plain-text tables with one row per load combination: the utilisations of one joint
// side, and the stiffnesses of both sides beside the joint's utilisation. Each table is made in
// two passes over the stored results: the first finds the columns with values and the governing
// maximum, the second writes the rows. The order of output is fixed: heading through the paragraph
// writer, raw block into the stream, Write_Table_End, then the legend. Cells are eight visible
// characters wide, and the column positions in the block's head are computed from that width, so
// headers, cells and positions must change together.
const double Rad_To_Deg = 57.29577951308232;

// The sides field is a code, not a count: 0 means right only, 1 left only and 2 both, so each side
// is ruled out by just one value.
int Side_Present(const Joint_Geometry *g, int side) {
    return side == 0 ? g->sides != 1 : g->sides != 0;
}

// The utilisation columns before U, in table order.
struct Column {
    // A pointer to member lets the scan, the header and the rows walk the same array, so a column
    // cannot end up under a foreign header.
    double Side_Summary::*field;
    const char *header;
    const char *legend;
};

// The first three entries of Columns are the stress utilisations; they are counted separately to
// place the division behind them.
enum { STRESS_COLUMNS = 3, UTILISATION_COLUMNS = 14 };

// The order matters beyond the layout: Print_Side_Table addresses entries 0, 2 and 3 by number to
// change their texts, and the stress columns must stay in front. The format marks in a header take
// no width, so each header must come to eight visible characters without them.
const Column Columns[UTILISATION_COLUMNS] = {
    {&Side_Summary::U_sigma_b, "  U╬\\╠,b╬r  ", "U╬\\╠,b╬r: Spannungsausnutzung am Träger"},
    {&Side_Summary::U_sigma_c, "  U╬\\╠,c╬r  ", "U╬\\╠,c╬r: Spannungsausnutzung an der Stütze"},
    {&Side_Summary::U_sigma_v, "  U╬\\╠,v╬r  ",
     "U╬\\╠,v╬r: Spannungsausnutzung am Träger (Voutenanschnitt)"},
    {&Side_Summary::U_MNV, "  U╬\\m╬r    ", "U╬\\m╬r: Ausnutzung aus Biegung"},
    {&Side_Summary::U_v, "  U╬\\v╬r    ", "U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung"},
    {&Side_Summary::U_v2, "  U╬\\v2╬r   ",
     "U╬\\v2╬r: Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)"},
    {&Side_Summary::U_wp, "  U╬\\wp╬r   ", "U╬\\wp╬r: Ausnutzung aus Schub im Stützensteg"},
    {&Side_Summary::U_pl, "  U╬\\pl╬r   ", "U╬\\pl╬r: Ausnutzung aus Schub (plastisch)"},
    {&Side_Summary::U_ep, "  U╬\\ep╬r   ", "U╬\\ep╬r: Ausnutzung aus Schub im Stirnblech"},
    {&Side_Summary::U_sb, "  U╬\\sb╬r   ", "U╬\\sb╬r: Ausnutzung aus Schweißnaht"},
    {&Side_Summary::U_ss, "  U╬\\ss╬r   ", "U╬\\ss╬r: Ausnutzung aus Steifen/Rippen"},
    {&Side_Summary::U_Gk, "  U╬\\Gk╬r   ", "U╬\\Gk╬r: Ausnutzung aus Teilschnittgrößen"},
    {&Side_Summary::U_sc, "  U╬\\sc╬r   ", "U╬\\sc╬r: Ausnutzung aus Beulen"},
    {&Side_Summary::U_sw, "  U╬\\sw╬r   ", "U╬\\sw╬r: Ausnutzung aus Schubfeld"},
};

// Kept apart from Columns because these two are printed after U and have their own red marking.
const Column Layer_Columns[2] = {
    {&Side_Summary::U_tt, "  U╬\\tt╬r   ", "U╬\\tt╬r: Auslastung der thermischen Trennschicht"},
    {&Side_Summary::U_ts, "  U╬\\ts╬r   ", "U╬\\ts╬r: Auslastung der Schrauben (Trennschicht)"},
};

// Three columns in 24 visible characters, matching the units below and the three cells of
// Write_Stiffness_Group.
const char *Stiffness_Header = "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   ";
const char *Stiffness_Units = "  MNm/rad MNm/rad  °    ";

// A stiffness cell: infinity from 1e20 Nmm/rad on.
void Write_Stiffness_Value(FILE *list, double value) {
    // The factor 1e-9 turns Nmm/rad into MNm/rad, so 5e10 prints as 50.0. Both branches write
    // eight characters.
    if (value >= 1e20)
        Print_List_Text(list, "   ý    ");
    else
        Print_List_Text(list, "%7.1lf ", value * 1e-9);
}

void Write_Stiffness_Group(FILE *list, const Side_Summary *s) {
    // A row without stiffness still writes 24 characters, because another load combination may
    // have opened the columns and whatever follows must stay aligned.
    if (s->S_j_ini < 0.1) {
        Print_List_Text(list, "    ---     ---     --- ");
        return;
    }
    Write_Stiffness_Value(list, s->S_j_ini);
    Write_Stiffness_Value(list, s->S_j);
    // The rotation is stored in radians and shown in degrees: 0.01 becomes 0.573.
    if (s->phi_j > 1e-8)
        Print_List_Text(list, "%7.3lf ", s->phi_j * Rad_To_Deg);
    else
        Print_List_Text(list, "   0    ");
}

// The cell of a governing utilisation: red above 1.001, blue at the maximum, then the mark.
void Write_Governing_Cell(FILE *list, double u, double maximum, int star) {
    // This also catches the negative value that marks a failed check, so -1.0 appears as dashes
    // and not as a number.
    if (u <= 0.001) {
        Print_List_Text(list, "  ---   ");
        return;
    }
    // The tolerance lets several rows count as the maximum when they differ by less than 0.0001.
    // With a maximum of -1.0 no printed value can match, which switches off both the blue colour
    // and the star.
    const int at_maximum = std::fabs(u - maximum) < 0.0001;
    if (u > 1.001)
        fputs(Get_Red_Colour_Mark(), list);
    else if (at_maximum)
        fputs(Get_Blue_Colour_Mark(), list);
    Print_List_Text(list, "%7.3lf", u);
    // The star goes before the exclamation mark: a maximum of 1.200 is red and carries the star if
    // stars are wanted, otherwise the exclamation mark. Some eighth character is always written to
    // keep the width.
    if (star && at_maximum)
        fputs("╬H*╬r", list);
    else if (u > 1.001)
        fputs("╬H!╬r", list);
    else
        fputs(" ", list);
    fputs(Get_Colour_Reset_Mark(), list);
}

// Ends the raw block before text goes through the paragraph writer again, then sets the style and
// line prefix for the legend. The callers set style 4 once the legend is written.
void Write_Table_End(FILE *list) {
    fputs("#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, 0x380);
    Set_Oli_Text_Style(3);
    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
}

void Print_Side_Table(const Joint_Record *joint, FILE *list, int side, const char *title) {
    const Joint_Geometry *g = &joint->geometry;
    const int count = joint->loads.count;
    const Load_Case_Summary *results = joint->results;
    const int two_sides = g->sides == 2;

    int present[UTILISATION_COLUMNS] = {}, layer[2] = {}, stiffness = 0;
    double maximum = 0.0;
    // One value above 0.001 in any load combination opens a column for the whole table. The first
    // row seeds the maximum, so it is right even if U is negative throughout.
    for (int i = 0; i < count; i++) {
        const Side_Summary *s = &results[i].side[side];
        for (int c = 0; c < UTILISATION_COLUMNS; c++)
            if (s->*Columns[c].field > 0.001)
                present[c] = 1;
        for (int c = 0; c < 2; c++)
            if (s->*Layer_Columns[c].field > 0.001)
                layer[c] = 1;
        if (s->S_j_ini > 0.001)
            stiffness = 1;
        if (i == 0 || s->U > maximum)
            maximum = s->U;
    }
    // With a failed check no row may be shown as governing; -1.0 matches no printed cell.
    if (joint->check_failed)
        maximum = -1.0;

    int n_sigma = 0, n_U = 0;
    for (int c = 0; c < UTILISATION_COLUMNS; c++)
        if (present[c]) {
            n_U++;
            if (c < STRESS_COLUMNS)
                n_sigma++;
        }
    // n_U counts the columns before U, n_T adds the separating-layer columns and n the three
    // stiffness columns. U itself is in none of them, hence the + 1 in the positions below.
    const int n_T = n_U + layer[0] + layer[1];
    const int n = n_T + (stiffness ? 3 : 0);
    // A table with U alone: drop every other column, the counts keep their positions.
    if (n == 1) {
        for (int &p : present)
            p = 0;
        layer[0] = layer[1] = 0;
        stiffness = 0;
    }
    // For an end plate with MNV interaction column 3 holds the interaction result, so its header
    // and legend are exchanged further down.
    const int mnv = g->side[side].connection_type == CONNECTION_END_PLATE && g->mnv_interaction;

    Write_Oli_Text(list, "%s╬HAusnutzung", Oli_Line_Prefix);
    if (stiffness)
        Write_Oli_Text(list, "/Rotation");
    if (two_sides)
        Write_Oli_Text(list, " je Anschlussseite (%s)", side == 0 ? "rechts" : "links");
    else if (title && title[0] && title[1])
        Write_Oli_Text(list, " %s", title);
    Write_Oli_Text(list, "\n");
    Close_Oli_Paragraph(list);

    // From here to Write_Table_End the lines bypass the paragraph writer, so the open paragraph
    // has to be ended first.
    OLI_setFlags(list, 0x280);
    End_Oli_Paragraph_Before_Block(list);
    fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 8", list);
    if (n + 1 > 9 || count > 20)
        Print_List_Text(list, " 0 0 0 0 0 0 0 %d", 2);
    // Positions are in characters, starting behind the five of the load case number. With two
    // stress columns, five columns before U and stiffness but no layer, n_T is 5 and n is 8,
    // giving 20.4 20.6 44.5 52.5 52.5 76.5.
    Print_List_Text(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", 8.0 * n_sigma + 4.4,
            8.0 * n_sigma + 4.6, 8.0 * n_U + 4.5, 8.0 * (n_U + 1) + 4.5, 8.0 * (n_T + 1) + 4.5,
            8.0 * (n + 1) + 4.5);

    fputs(" Lk  ", list);
    // The same order and the same conditions must hold here, in the units line and in the rows.
    for (int c = 0; c < UTILISATION_COLUMNS; c++)
        if (present[c])
            fputs(c == 3 && mnv ? "  U╬\\MNV╬r  " : Columns[c].header, list);
    fputs("   U    ", list);
    if (layer[0] || layer[1])
        for (const Column &c : Layer_Columns)
            fputs(c.header, list);
    if (stiffness)
        fputs(Stiffness_Header, list);
    fputs("\n --  ", list);
    for (int c = 0; c < UTILISATION_COLUMNS; c++)
        if (present[c])
            fputs("  ---   ", list);
    fputs("  ---   ", list);
    if (layer[0] || layer[1])
        fputs("  ---     ---   ", list);
    if (stiffness)
        fputs(Stiffness_Units, list);
    fputs("\n", list);

    for (int i = 0; i < count; i++) {
        const Side_Summary *s = &results[i].side[side];
        Print_List_Text(list, " %-4d", i + 1);
        for (int c = 0; c < UTILISATION_COLUMNS; c++)
            if (present[c])
                Write_Utilisation_Value(list, s->U, s->*Columns[c].field);
        // The star is only used for a one-sided joint, since its explanation below the legend is
        // only printed there.
        Write_Governing_Cell(list, s->U, maximum, !two_sides);
        if (layer[0] || layer[1])
            for (const Column &c : Layer_Columns) {
                const double v = s->*c.field;
                // The leading blank and the seven-character number make up the eight characters of
                // the cell; the colour marks add no width.
                if (v > 1.001)
                    Print_List_Text(list, "%s %7.3lf%s", Get_Red_Colour_Mark(), v, Get_Colour_Reset_Mark());
                else
                    Write_Utilisation_Value(list, s->U, v);
            }
        if (stiffness)
            Write_Stiffness_Group(list, s);
        fputs("\n", list);
    }
    Write_Table_End(list);

    int index = 0;
    for (int c = 0; c < UTILISATION_COLUMNS; c++) {
        if (!present[c])
            continue;
        // With a haunch column present there are two beam sections, so this legend names the cut
        // to tell them apart.
        if (c == 0 && present[2])
            Write_List_Item(list, index++, 3,
                            "U╬\\╠,b╬r: Spannungsausnutzung am Träger (Anschnitt)");
        else if (c == 3 && mnv)
            Write_List_Item(list, index++, 3, "U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion");
        else
            Write_List_Item(list, index++, 3, Columns[c].legend);
    }
    Write_List_Item(list, index++, 3,
                    two_sides ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
    for (int c = 0; c < 2; c++)
        if (layer[c])
            Write_List_Item(list, index++, 3, Layer_Columns[c].legend);
    if (stiffness) {
        const char *legend[3] = {"S╬\\j,ini╬r: Anfangsrotationssteifigkeit",
                                 "S╬\\j╬r: Rotationssteifigkeit", "┌╬\\j╬r: Verdrehung"};
        for (const char *l : legend)
            Write_List_Item(list, index++, 3, l);
    }
    Write_Oli_Text(list, "\n");
    if (!two_sides)
        Write_Oli_Text(list, "╬H*╬r) maximale Ausnutzung\n");
    Set_Oli_Text_Style(4);
    Add_Oli_Vertical_Space(0.3);
}

} // namespace

void Print_Utilisation_Table(const Joint_Record *joint, FILE *list, const char *title) {
    if (!list || !joint || !joint->results)
        return;
    // The right side comes first; a two-sided joint gets two separate tables, each with its own
    // columns and maximum.
    for (int side = 0; side < 2; side++)
        if (Side_Present(&joint->geometry, side))
            Print_Side_Table(joint, list, side, title);
}

// The record keeps no equilibrium-table switch, so the equilibrium group is never shown: a
// one-sided joint gets no table, a two-sided one the stiffnesses and the utilisation.
void Print_Stiffness_Table(const Joint_Record *joint, FILE *list) {
    if (!list || !joint || !joint->results)
        return;
    const Joint_Geometry *g = &joint->geometry;
    if (g->kind != JOINT_KIND_BEAM_TO_COLUMN && g->kind != JOINT_KIND_CORNER_HEAD)
        return;
    if (g->sides != 2)
        return;
    const int count = joint->loads.count;
    const Load_Case_Summary *results = joint->results;
    int r = 0, l = 0, j = 0;
    double maximum = 0.0;
    for (int i = 0; i < count; i++) {
        if (results[i].side[0].S_j_ini > 0.001)
            r = 1;
        if (results[i].side[1].S_j_ini > 0.001)
            l = 1;
        // The utilisation column also needs active checks, whereas the stiffness columns depend on
        // the stored values alone.
        if (joint->checks_active && results[i].U_max > 0.001)
            j = 1;
        if (i == 0 || results[i].U_max > maximum)
            maximum = results[i].U_max;
    }
    if (joint->check_failed)
        maximum = -1.0;
    // Leaves before anything is written, so no heading stands without a table; this also covers a
    // joint without load combinations.
    if (!r && !l && !j)
        return;

    Write_Oli_Text(list, "%s╬H", Oli_Line_Prefix);
    if (j && (r || l))
        Write_Oli_Text(list, "Ausnutzung/Rotation");
    else if (j)
        Write_Oli_Text(list, "Ausnutzung");
    else
        Write_Oli_Text(list, "Rotation");
    Write_Oli_Text(list, " der Verbindung\n");
    Close_Oli_Paragraph(list);

    OLI_setFlags(list, 0x280);
    End_Oli_Paragraph_Before_Block(list);
    Print_List_Text(list, "#SHOWTABLE\n0 0 0\n%d 1 -1 -1 5", 2);
    if (count > 20)
        Print_List_Text(list, " 0 0 0 0 0 0 0 %d", 2);
    const int rr = r ? 3 : 0, ll = l ? 3 : 0;
    // Each stiffness group is 24 characters wide and the utilisation 8. With both sides and the
    // utilisation this gives 28.5 52.5 60.5; a missing side adds no width.
    Print_List_Text(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8.0 * rr + 4.5, 8.0 * (rr + ll) + 4.5,
            8.0 * (rr + ll) + (j ? 12.5 : 4.5));
    // An extra header line names the side above each group; its texts are padded to the same 24
    // characters.
    fputs("     ", list);
    if (r)
        fputs("         rechts         ", list);
    if (l)
        fputs("          links         ", list);
    if (j)
        fputs("        ", list);
    fputs("\n Lk  ", list);
    if (r)
        fputs(Stiffness_Header, list);
    if (l)
        fputs(Stiffness_Header, list);
    if (j)
        fputs("   U╬\\j╬r   ", list);
    fputs("\n --  ", list);
    if (r)
        fputs(Stiffness_Units, list);
    if (l)
        fputs(Stiffness_Units, list);
    if (j)
        fputs("        ", list);
    fputs("\n", list);
    for (int i = 0; i < count; i++) {
        Print_List_Text(list, " %-4d", i + 1);
        if (r)
            Write_Stiffness_Group(list, &results[i].side[0]);
        if (l)
            Write_Stiffness_Group(list, &results[i].side[1]);
        // The star is always allowed here because the utilisation covers the whole joint, and its
        // explanation follows under the same condition j.
        if (j)
            Write_Governing_Cell(list, results[i].U_max, maximum, 1);
        fputs("\n", list);
    }
    Write_Table_End(list);

    int index = 0;
    // One set of stiffness entries serves both sides, as the two groups use the same symbols.
    if (r || l) {
        Write_List_Item(list, index++, 5, "S╬\\j,ini╬r: Anfangsrotationssteifigkeit");
        Write_List_Item(list, index++, 5, "S╬\\j╬r: Rotationssteifigkeit");
        Write_List_Item(list, index++, 5, "┌╬\\j╬r: Verdrehung");
    }
    if (j)
        Write_List_Item(list, index++, 5, "U╬\\j╬r: Ausnutzung der Verbindung");
    Write_Oli_Text(list, "\n");
    if (j)
        Write_Oli_Text(list, "╬H*╬r) maximale Ausnutzung\n");
    Set_Oli_Text_Style(4);
    Add_Oli_Vertical_Space(0.3);
}
