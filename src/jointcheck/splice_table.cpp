// Table "Ausnutzungen" of a cover-plate splice: per load case the utilisation of the plates
// and bolts (U_l), of the stresses (U_sigma) and of the c/t ratios (U_c/t) at the cut of the
// left and the right beam, and the load case's U; the largest row is marked.
#include "jointcheck/splice_table.h"

#include <cmath>

#include "joint/load_case_result.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"

namespace {

// The remainder picks the field, so columns 0 and 3 both read U_beam. The caller picks the beam
// with column / 3, which keeps the two blocks in step.
double _Column_Value(const Splice_Result *a, int column) {
    switch (column % 3) {
    case 0:
        return a->U_beam;
    case 1:
        return a->U_sigma_cut_moved;
    default:
        return a->U_ct_cut_moved;
    }
}

// The splice area of a load case's side; zeros where the joint kept none (not a beam splice).
const Splice_Result *_Splice_Of(const Joint_Record *joint, int load_case, int side) {
    // One static all-zero result serves as the fallback, so the returned pointer stays valid after
    // the call and its columns read as empty.
    static const Splice_Result none{};
    // Results lie in pairs, one per side: load case 3, side 1 is element 7.
    return joint->splice_results ? &joint->splice_results[2 * load_case + side] : &none;
}

} // namespace

void Print_Splice_Utilisation_Table(const Joint_Record *joint, FILE *list) {
    if (!joint)
        return;
    const Joint_Geometry *g = &joint->geometry;
    // Equal profiles, no height offset and three equal pairs of bolt groups make both beams give
    // the same values, so one block of columns is enough.
    bool symmetric =
        Compare_Profile_Record(&g->side[0].member.profile, &g->side[1].member.profile) == 1 &&
        std::fabs(g->height_offset) <= 0.001;
    for (int k = 0; k < 3 && symmetric; k++)
        symmetric =
            Compare_Splice_Bolt_Group(&g->splice[k].left_bolts, &g->splice[k].right_bolts) == 1;
    if (!list)
        return;
    // Without results the count is zero, so the row loops below never touch the null pointer.
    const int cases = joint->results ? joint->loads.count : 0;
    const Load_Case_Summary *results = joint->results;

    // Columns 0..2 read the first block (left beam), 3..5 the second (right beam).
    bool shown[6] = {};
    // M is the largest utilisation of the joint, and -1 means not computable. Once negative it
    // stays so, because the loop skips further updates; no row can then match it and no star is
    // printed.
    double M = joint->check_failed ? -1.0 : 0.0;
    for (int i = 0; i < cases; i++) {
        // A symmetric joint starts at column 3, so columns 0 to 2 stay hidden and the second block
        // stands for both beams.
        for (int c = symmetric ? 3 : 0; c < 6; c++) {
            const double v = _Column_Value(_Splice_Of(joint, i, c / 3), c);
            if (v > 0.001)
                shown[c] = true;
            // The c/t columns can become visible but do not enter the maximum.
            if (c % 3 == 2 || M < -0.1)
                continue;
            if (v < -0.1)
                M = -1.0;
            else if (v > M)
                M = v;
        }
    }
    int g_count = 0, f_count = 0;
    for (int c = 0; c < 6; c++)
        if (shown[c]) {
            f_count++;
            if (c < 3)
                g_count++;
        }
    Write_Oli_Text(list, "%s╬HAusnutzungen", Oli_Line_Prefix);
    // With a single visible column its flag is cleared too, so the table and the legend keep just
    // the load case and U.
    if (f_count == 1) {
        for (bool &s : shown)
            s = false;
        g_count = f_count = 0;
    }
    if (!symmetric) {
        if (g_count > 1)
            Write_Oli_Text(list,
                           "\n%s                     Träger links                        Träger "
                           "rechts",
                           Oli_Line_Prefix);
        else
            Write_Oli_Text(list, "\n%s           links       rechts", Oli_Line_Prefix);
    }
    Write_Oli_Text(list, "\n");
    Close_Oli_Paragraph(list);
    OLI_setFlags(list, 640);
    End_Oli_Paragraph_Before_Block(list);
    fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 4);
    if (cases > 20)
        fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    // Both positions count 8 units per column plus 4.5: two left columns of four in total give
    // 20.5 and 36.5.
    fprintf(list, "\n4.4 4.6 %.1lf %.1lf\n", 8.0 * g_count + 4.5, 8.0 * f_count + 4.5);
    static const char *const headers[6] = {"   U╬\\l╬r   ", "   U╬\\╠╬r   ", "   U╬\\c/t╬r ",
                                           "   U╬\\l╬r   ", "   U╬\\╠╬r   ", "   U╬\\c/t╬r "};
    fprintf(list, " Lk  ");
    for (int c = 0; c < 6; c++)
        if (shown[c])
            fprintf(list, "%s", headers[c]);
    fprintf(list, "   U    \n");
    fprintf(list, " --  ");
    for (int c = 0; c < 6; c++)
        if (shown[c])
            fprintf(list, "   ---  ");
    fprintf(list, "  ---   \n");
    for (int i = 0; i < cases; i++) {
        const Load_Case_Summary *r = &results[i];
        // A flagged load case gets a message in place of its values, so its numbers are not read
        // as results.
        if (r->flags) {
            fprintf(list, " %s%-4d  Verfahren nicht anwendbar%s\n", Get_Red_Colour_Mark(), i + 1,
                    Get_Colour_Reset_Mark());
            continue;
        }
        fprintf(list, " %-4d", i + 1);
        const double U = r->U_max;
        for (int c = 0; c < 6; c++)
            if (shown[c])
                Write_Utilisation_Value(list, U, _Column_Value(_Splice_Of(joint, i, c / 3), c));
        if (U > 0.001) {
            // The tolerance lets several rows share the maximum. Red takes precedence over blue,
            // yet the star wins over the exclamation mark: a largest U of 1.2 is printed red with
            // a star.
            const bool maximum = std::fabs(U - M) < 0.0001;
            if (U > 1.001)
                fprintf(list, "%s", Get_Red_Colour_Mark());
            else if (maximum)
                fprintf(list, "%s", Get_Blue_Colour_Mark());
            fprintf(list, "%7.3lf", U);
            fprintf(list, "%s", maximum ? "╬H*╬r" : U > 1.001 ? "╬H!╬r" : " ");
            fprintf(list, "%s", Get_Colour_Reset_Mark());
        } else {
            fprintf(list, "  ---   ");
        }
        fprintf(list, "\n");
    }
    fprintf(list, "#END_OF_TEXT\n");

    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, 896);
    Set_Oli_Text_Style(3);
    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
    int item = 0;
    if (shown[0] || shown[3])
        Write_List_Item(list, item++, 3, "U╬\\l╬r: Ausnutzung der Laschen");
    if (shown[1] || shown[4])
        Write_List_Item(list, item++, 3, "U╬\\╠╬r: Spannungsausnutzung der Träger");
    if (shown[2] || shown[5])
        Write_List_Item(list, item++, 3, "U╬\\c/t╬r: c/t-Ausnutzung der Träger");
    Write_List_Item(list, item++, 3, "U: Ausnutzung der Verbindung");
    Write_List_Item(list, 0, 3, ", ╬H*╬r) maximale Ausnutzung");
    Write_Oli_Text(list, "\n");
    Set_Oli_Text_Style(4);
    Add_Oli_Vertical_Space(0.3);
}
