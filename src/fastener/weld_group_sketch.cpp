// Sketch of a weld group in the output list: the profile with its weld lines, end points
// and line numbers in a graphic block, and beside it the table of the lines.
#include <cmath>

#include "base/base_helpers.h"
#include "fastener/weld.h"
#include "fastener/weld_group_internal.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"
#include "profile/profile_sketch.h"

// Draws the welds of a group over its profile sketch and prints one table row for each weld line.
// _Draw_Weld_Group_Sketch stores a list position, has the profile drawn and receives the scale s,
// then _Draw_Weld_Group_Picture goes back to that position and puts the welds on top. s is profile
// millimetres per unit of paper, so sizes fixed on paper are multiplied by s and profile sizes are
// divided by it. The Y from _Extent also decides whether the table fits beside the picture. Check
// and work data are only read, so points, slots and numbers must be filled in beforehand.
static bool _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// An end point's dot is 0.2 s across; its index stands this far (times s) from its centre.
const double Point_Index_Offset = 0.15;

// Truncates s times a to a whole pen width from 2 to 5: s 2 and a 1.7 give 3.4 and so pen 3. The
// upper bound is tested before the cast, so a large product never reaches the int conversion.
int _Weld_Line_Pen(double s, double a) {
    double value = s * a;
    int pen = value >= 5.0 ? 5 : (int)value;
    return pen < 2 ? 2 : pen;
}

// Extent (X, Y) of the picture in mm.
static void _Extent(const Profile_Record *p, double *X, double *Y) {
    double h = p->h, bo = p->b_fo;
    switch (p->type) {
    case 3:
        *X = bo;
        *Y = h;
        return;
    case 6:
    case 12:
    case 14:
    case 11:
    case 15:
    case 8:
        *X = h;
        *Y = bo;
        return;
    case 1:
        *X = h;
        *Y = p->t_w;
        return;
    case 2:
    case 9:
        *X = *Y = h;
        return;
    default:
        // The wider of b_fo and b_fu counts, matching the x0 chosen for these types in the
        // picture. A type known to neither the cases nor _Is_I_Like gets an extent of 0 by 0.
        if (_Is_I_Like(p->type)) {
            *X = h;
            *Y = std::fmax(bo, p->b_fu);
        } else {
            *X = *Y = 0.0;
        }
    }
}

// Needs s above 0, because the block is scaled by 1/s, and a position stored under 1 before the
// profile was drawn.
void _Draw_Weld_Group_Picture(const Weld_Group_Check *g, const _Weld_Group_Work *w, FILE *list,
                              double s, double X, double Y) {
    const Profile_Record *p = &g->profile;
    int weld_colour = g->kind == WELD_FILLET ? Sketch_Blue : Sketch_Brown;
    OLI_restoreYPosition(list, 1);
    Open_Graphic_Block(list, -0.4 * s, X + 0.4 * s, Y + 0.4 * s, -0.4 * s, 1.0 / s, 1.0 / s, 0.0,
                       nullptr);
    Set_Extended_Graphic_Mode(1);
    double x0;
    // x0 is the place of y = 0; points are drawn at x0 - y, so y runs against x. For type 8 with
    // b_fo 200, x0 is 100 and y from 100 to -100 covers x from 0 to 200.
    switch (p->type) {
    case 1:
        x0 = p->t_w / 2.0;
        break;
    case 3:
        x0 = -w->z_s;
        break;
    case 6:
    case 12:
        x0 = -w->y_s;
        break;
    case 2:
    case 9:
        x0 = p->h / 2.0;
        break;
    case 14:
    case 11:
    case 15:
    case 8:
        x0 = p->b_fo / 2.0;
        break;
    default:
        x0 = std::fmax(p->b_fo, p->b_fu) / 2.0;
    }
    Begin_Graphic_Group();
    Set_Fill_Pattern(64);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 10);
    for (int slot = 0; slot < WELD_GROUP_SLOTS; ++slot) {
        const _Weld_Line *L = &w->line[slot];
        if (!L->present)
            continue;
        if (w->round) {
            Draw_Sketch_Circle(x0, p->h / 2.0, p->h / 2.0, -1, 0, 2, weld_colour);
        } else {
            // The number beside the middle of the line, on the profile's outer side.
            double ym = (L->py[0] + L->py[1]) / 2.0, zm = (L->pz[0] + L->pz[1]) / 2.0;
            double xm = x0 - ym;
            // Type 3 needs the same shift here as for its end points below; changing one alone
            // would part the number from its line.
            if (p->type == 3) {
                xm = x0 - (p->b_fo + w->y_s + ym);
                zm -= w->z_s + p->h;
            }
            // A vertical slot picks its side by x0 and any other slot by half of h, with 4 on the
            // remaining axis. With h 300, a horizontal line at zm 0 gets 0 and one at 300 gets 2.
            int horizontal = L->slot.vertical ? (xm < x0 ? 1 : 3) : 4;
            int vertical = L->slot.vertical ? 4 : (zm < p->h / 2.0 ? 0 : 2);
            Set_Sketch_Colour(Sketch_Red);
            Print_Aligned_Text(xm, zm, vertical, horizontal, "%d", g->numbers[slot]);
        }
        double first_x = 0.0, first_y = 0.0;
        int drawn = 0;
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            // A negative pz marks an unused point. It is tested on the stored value, since the
            // type 3 shift below changes z.
            if (L->pz[k] < 0.0)
                continue;
            double y = L->py[k], z = L->pz[k];
            if (p->type == 3) {
                y = p->b_fo + w->y_s + y;
                z = z - (w->z_s + p->h);
            }
            double x = x0 - y;
            Set_Sketch_Colour(weld_colour);
            Draw_Filled_Circle(x, z, 0.2 * s);
            Draw_Arc(x, z, 0.2 * s, 0.0, 360.0);
            // The index clear of its dot (radius 0.1 s), half a radius off its rim.
            const double off = Point_Index_Offset * s;
            Print_Aligned_Text(x < x0 ? x - off : x + off, z, 4, x < x0 ? 1 : 3, "%d", k);
            if (w->round)
                continue;
            if (drawn % 2 == 1)
                Draw_Sketch_Line(first_x, first_y, x, z, weld_colour, _Weld_Line_Pen(s, L->a));
            first_x = x;
            first_y = z;
            ++drawn;
        }
    }
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

void _Draw_Weld_Group_Sketch(const Weld_Group_Check *g, const _Weld_Group_Work *w, FILE *list,
                             int level) {
    const char *P = Oli_Line_Prefix;
    if (level >= 1) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 6.0f);
        Write_Oli_Text(list, "%s╬HBerechnungsquerschnitt:\n", P);
    }
    double X, Y;
    _Extent(&g->profile, &X, &Y);
    Init_Sketch_Palette();
    Close_Oli_Paragraph(list);
    // Must come before the profile is drawn, as the picture returns to this position to overlay
    // it.
    OLI_storeYPosition(list, 1);
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.profile = &g->profile;
    request.outline_slot = Sketch_Black;
    request.fill_slot = Sketch_Light_Blue;
    request.outline_pen = 1;
    double s = Draw_Sketch_Profile(&request, list, 0, 1, 0);
    // Without a picture (s 0.001 or less) nothing divides by s: the table goes below.
    bool beside = false;
    double q = 0.0;
    if (s > 0.001) {
        _Draw_Weld_Group_Picture(g, w, list, s, X, Y);
        // Y / s is the picture's width on paper and 1.2 the distance to the table. Y 300 at s 50
        // gives q 7.2, so the table stands beside with tabs at 7.2, 8.7 and 11.2; from 13 on it
        // goes below.
        q = Y / s + 1.2;
        beside = q < 13.0;
    }
    double tabs[3];
    if (beside) {
        tabs[0] = q;
        tabs[1] = q + 1.5;
        tabs[2] = q + 4.0;
    } else {
        OLI_setYPositionCM(list, 1, -0.4f);
        tabs[0] = 0.4;
        tabs[1] = 1.9;
        tabs[2] = 4.4;
    }
    OLI_setYPositionCM(list, 1,
                       g->all_round && Is_Profile_Type_In_Group(4, g->profile.type) ? 0.2f : 0.5f);
    Set_Oli_Tab_Stops(1, nullptr, tabs, 3);
    // Going by printed number rather than by slot puts the rows in ascending order. A round
    // profile has a single row, taken from slot 0.
    for (int n = 1; n <= (w->round ? 1 : 12); ++n) {
        int slot = w->round ? 0 : -1;
        if (!w->round)
            for (int i = 0; i < WELD_GROUP_SLOTS; ++i)
                if (w->line[i].slot.used && g->numbers[i] == n)
                    slot = i;
        if (slot < 0 || !w->line[slot].present)
            continue;
        Write_Oli_Text(list, "%s╬t%s %d: ", P, w->word, g->numbers[slot]);
        // In a symmetric group a line with a mirror slot only refers to that slot's number; a and
        // l are printed where the mirror function gives a negative slot.
        int mirror = w->symmetric ? _Weld_Mirror_Slot(slot) : -1;
        if (mirror >= 0)
            Write_Oli_Text(list, "╬tsiehe %s %d", w->word, g->numbers[mirror]);
        else
            Write_Oli_Text(list, "╬ta╬\\w╬r = %.1lf mm╬tl╬\\w╬r = %.1lf mm", w->line[slot].a,
                           w->line[slot].l);
        Write_Oli_Text(list, "\n");
    }
    Close_Oli_Paragraph(list);
    if (beside) {
        OLI_setYPositionCM(list, 4, 0.0f);
        OLI_setYPositionCM(list, 1, -0.5f);
    } else {
        OLI_setYPositionCM(list, 1, 0.2f);
    }
}
