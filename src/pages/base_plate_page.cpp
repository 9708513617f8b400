/*
 * Lays out the input page of a compressed T-stub and paints its section to scale. The builder
 * moves separate cursors down the left and right columns, binds the fields to members of the
 * record and hands the same record to the painter. Both treat a c_2 below 0.1 as a base plate and
 * anything else as a flange. They share Single_Check_Preview_Height: the painter sets it, and the
 * builder reads it to place the lower half below the drawing. The painter changes the record's
 * force unit while it works and must change it back before it returns.
 */
#include "pages/base_plate_page.h"

#include "base/run_mode.h"
#include "component/tstub_compression.h"
#include "pages/plate_pages.h"
#include "pages/single_check_pages.h"
#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Adds one field state and returns the address of its slot in the shared array. Fields given the
// same pointer are enabled or disabled together.
static int *_Entry(int state) {
    return &Sheet_Fields.state[Add_Sheet_Field(state)];
}

int Build_Base_Plate_Page(Tstub_Compression *c, int slot, int x, int *y, int step, int,
                          int right, int editable) {
    // Without a record nothing is added and the cursor stays where it was; without a cursor the
    // result is 0.
    if (!c || !y)
        return y ? *y : 0;
    const Screen_Colour_Set &sc = Screen_Colours;
    const int y0 = *y;
    int *enabled = _Entry(editable ? Field_Enabled : Field_Disabled);
    int text = editable ? sc.black : sc.grey;
    // With c_2 = 0 the page shows a base plate, with c_2 = 60 a flange. The c_2 field below edits
    // this very value, so an entry there changes the title, the plate flags and the number of rows
    // at the next build.
    int base_plate = c->c_2 < 0.1;

    Add_Painter_to_View_Area(slot, x + 10, y0, x + 462, y0 + 160, c, Paint_Base_Plate_Preview);

    Add_Text_to_View_Area(slot, x + 492, y0, base_plate ? "Fußplatte" : "T-Stummelflansch",
                          Sheet_Style_B, text, 0);
    int plate_y = y0 + step;
    int flags = base_plate ? 0x70 : 0x60;
    if (!c->owner_grade)
        flags |= 0x01;
    Edit_Plate_Page(&c->plate, slot, x + 492, &plate_y, step, 8, 0, editable, text, flags,
                    base_plate ? "p" : "f");

    // The lower half starts below the taller of the plate fields and the preview. With y0 = 100,
    // step = 20, plate_y = 180 and a preview height of 150, the candidates are 185 and 270, so the
    // line goes to 270. A preview height of 0 gives 120 and leaves the choice to the plate fields.
    int lower = plate_y + 5;
    if (y0 + Single_Check_Preview_Height + step > lower)
        lower = y0 + Single_Check_Preview_Height + step;
    if (y0 > lower)
        lower = y0;
    Add_Line_to_View_Area(slot, x + 472, y0 - step, x + 472, lower - step, sc.grey);
    Add_Line_to_View_Area(slot, x, lower, right - 10, lower, sc.grey);

    int left_y = lower + step;
    const int parameters_y = left_y;
    Add_Text_to_View_Area(slot, x, left_y, "Nachweisparameter", Sheet_Style_B, text, 0);
    // The loop below picks out rows 1, 4, 5 and 6 by index for a second subscript, two hints and
    // the base plate's extra row, so inserting or reordering rows means changing those numbers
    // too.
    struct Row {
        const char *label, *symbol, *sub;
        int sub_x;
        double *value;
        const char *format;
        View_Change_Fct check;
        const char *unit;
    } rows[] = {
        {"Anschlussbeiwert", "\xBB", "j", 228, &c->beta_j, "%6.4f", Clamp_Joint_Coefficient, ""},
        {"Lastausbreitungsfaktor", "A   /A", "c1", 230, &c->A_ratio, "%6.2f", Clamp_At_Least_One,
         ""},
        {"Beton-/Mörteldruckfestigkeit", "f", "ck", 228, &c->f_ck, "%6.1f", Clamp_Non_Negative,
         "N/mm\xFD"},
        {"zusätzliches Ausbreitungsmaß", "c", "1", 228, &c->c_1, "%6.1f", Clamp_Non_Negative, "mm"},
        {nullptr, "c", "2", 228, &c->c_2, "%6.1f", Clamp_Non_Negative, "mm"},
        {"Dicke des Stützenblechs", "t", "s", 228, &c->t_s, "%6.1f", Clamp_Non_Negative, "mm"},
        {"Breite des Stützenblechs", "b", "s", 228, &c->b_s, "%6.1f", Clamp_Non_Negative, "mm"},
    };
    for (int i = 0; i < 7; i++) {
        const Row &r = rows[i];
        // Leaving the loop is enough to drop the b_s row for a flange because it is the last one.
        if (i == 6 && !base_plate)
            break;
        left_y += step;
        if (r.label)
            Add_Text_to_View_Area(slot, x, left_y, r.label, Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + 220, left_y, r.symbol, Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + r.sub_x, left_y + 2, r.sub, Sheet_Style_D, text, 0);
        if (i == 1)
            Add_Text_to_View_Area(slot, x + 258, left_y + 2, "c0", Sheet_Style_D, text, 0);
        Add_Float_Field_to_View_Area(slot, x + 280, left_y, r.value, r.format, Sheet_Style_C, text,
                                     enabled);
        // The call names no field, so it has to follow the field it belongs to before another one
        // is added.
        Set_Last_Field_Callback(slot, r.check);
        Add_Text_to_View_Area(slot, x + 345, left_y, r.unit, Sheet_Style_C, sc.grey_160, 0);
        if (i == 4)
            Add_Text_to_View_Area(slot, x + 220, left_y + 14, "= 0: wird berechnet",
                                  Sheet_Style_D, text, 0);
        if (i == 5)
            Add_Text_to_View_Area(slot, x, left_y + 14, "= Stegdicke des T-Stummels",
                                  Sheet_Style_D, text, 0);
    }
    // With step = 20 the left column ends 160 below the heading for a base plate (seven rows) and
    // 140 below it for a flange (six rows).
    left_y += step;

    int right_y = parameters_y;
    if (c->check_flag) {
        int *loads = _Entry(editable ? Field_Enabled : Field_Disabled);
        Add_Text_to_View_Area(slot, x + 492, right_y, "Belastung", Sheet_Style_B, text, 0);
        right_y += step;
        Add_Text_to_View_Area(slot, x + 492, right_y, "Bemessungswert der Druckkraft",
                              Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + 692, right_y, "F", Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + 700, right_y + 2, "C,Ed", Sheet_Style_D, text, 0);
        Add_Float_Field_to_View_Area(slot, x + 742, right_y, &c->F_C_Ed, "%6.1f", Sheet_Style_C,
                                     text, loads);
        Set_Last_Field_Callback(slot, Take_Absolute_Value);
        Add_Text_to_View_Area(slot, x + 807, right_y, "kN", Sheet_Style_C, sc.grey_160, 0);
        // The utilisation line appears only on an editable page. With step = 20 the load block is
        // 97 high with it and 65 without it.
        if (editable) {
            Add_Line_to_View_Area(slot, x + 692, right_y + 17, x + 827, right_y + 17, text);
            right_y += step + 12;
            Add_Max_Utilisation_Line(slot, x + 492, x + 692, x + 702, x + 742, right_y,
                                     &c->U_max);
        }
        right_y += step + 5;
        Add_Line_to_View_Area(slot, x + 492, right_y, right - 10, right_y, sc.grey);
        right_y += step;
    }
    // The notes depend on the stored utilisation alone, so they can also appear without the load
    // block; they then start level with the parameters' heading.
    if (c->U_max > 0.01) {
        static const char *const notes[] = {
            "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung",
            "- einer Fußplatte mit Biegung aufgrund der Lagerpressung",
            "- von Beton und/oder Mörtelfüllung unter der Lagerpressung"};
        Add_Text_to_View_Area(slot, x + 492, right_y, notes[0], Sheet_Style_D, sc.blue, 0);
        Add_Text_to_View_Area(slot, x + 492, right_y + 14, notes[1], Sheet_Style_D, sc.blue, 0);
        Add_Text_to_View_Area(slot, x + 492, right_y + 26, notes[2], Sheet_Style_D, sc.blue, 0);
        right_y += 26 + step;
    }
    int end = left_y > right_y ? left_y : right_y;
    Add_Line_to_View_Area(slot, x + 472, parameters_y, x + 472, end - step, sc.grey);
    _Entry(editable ? Field_Enabled : Field_Disabled);
    *y = end;
    return end;
}

// For a corner at (50, 100) and a leg of 6, the left form has its other corners at (50, 94) and
// (44, 100), the right form at (56, 100) and (50, 94). The legs are drawn in the fill colour so
// that only the hypotenuse stands out, and the caller's colour is put back at the end.
void Draw_Fillet_Weld_Triangle(int x, int y, int leg, int left, int colour) {
    int saved;
    pxQFgc(&saved);
    int x2 = left ? x : x + leg, y2 = left ? y - leg : y;
    int x3 = left ? x - leg : x, y3 = left ? y : y - leg;
    pxFgc(colour);
    pxTri(x, y, x2, y2, x3, y3);
    pxLine(x, y, x2, y2);
    pxLine(x, y, x3, y3);
    pxFgc(Screen_Colours.black);
    pxLine(x2, y2, x3, y3);
    pxFgc(saved);
}

void Paint_Base_Plate_Preview(int x1, int y1, int x2, int y2, const void *record) {
    Tstub_Compression *c = (Tstub_Compression *)record;
    if (!c)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    // The record is const only in the signature: the force goes from kN to N for the check, and
    // each return below this line has to scale it back, or the page would show a thousandfold
    // value.
    c->F_C_Ed *= 1000.0;
    int saved_refresh = Refresh_Mode;
    Refresh_Mode = 1; // the checks show no message boxes
    Check_Tstub_Compression_Input(c, nullptr, 0, 0);
    int failed = Check_Tstub_Compression_Input(c, nullptr, 0, 0);
    Refresh_Mode = saved_refresh;
    // Cleared first, so that a return without a drawing reserves no height on the page.
    Single_Check_Preview_Height = 0;
    if (failed) {
        pxSFnt(0x1001);
        pxFgc(sc.red);
        pxText(x1 + 30, y1 + 30, "Fehler in den Eingabedaten", -1);
        pxText(x1 + 30, y1 + 50, "siehe Druckliste", -1);
        pxFgc(sc.black);
        Single_Check_Preview_Height = 60;
        c->F_C_Ed *= 0.001;
        return;
    }
    double t_p = c->plate.t, l_p = c->plate.l, c_1 = c->c_1, t_s = c->t_s;
    int base_plate = c->c_2 < 0.1;
    // A base plate has no c_2 of its own, so the rest of its length is used: 300 - 50 - 10 = 240
    // for l_p = 300, c_1 = 50 and t_s = 10. The height adds 1.2 plate thicknesses above the plate
    // for the stub of the web.
    double c_2 = base_plate ? l_p - c_1 - t_s : c->c_2;
    double W = base_plate ? l_p : c_1 + t_s + c_2;
    double H = t_p + 1.2 * t_p;
    // A box of 20 px or less leaves no room: the scale would be 0 or negative.
    if (!(W >= 1.0 && H >= 1.0) || x2 - x1 <= 20 || y2 - y1 <= 20) {
        c->F_C_Ed *= 0.001;
        return;
    }
    // Ten pixels stay free on each side, and the smaller scale makes both directions fit. A 452 x
    // 160 box with W = 300 and H = 44 gives s_x = 1.44 and s_y = 3.18; the width governs, and the
    // box height shrinks from 160 to 83.
    double s_x = (x2 - x1 - 20) / W, s_y = (y2 - y1 - 20) / H;
    double s = s_x < s_y ? s_x : s_y;
    if (s_y <= s_x)
        x2 = (int)(x1 + 20 + W * s);
    else
        y2 = (int)(y1 + 20 + H * s);
    Single_Check_Preview_Height = y2 - y1;

    int T = Round_To_Pixel(t_p * s), C1 = Round_To_Pixel(c_1 * s), B = Round_To_Pixel(W * s);
    int C2 = Round_To_Pixel(c_2 * s), U = Round_To_Pixel(1.2 * t_p * s);
    int A = Round_To_Pixel(0.25 * t_p * s);
    int y_t = y1 + 10 + U, y_b = y_t + T;
    int x_c = x1 + 10 + B / 2;
    int left = x_c - B / 2, right = x_c + B / 2;
    // The web's faces are set from the two plate ends, so the web takes up the rounding
    // differences and the overhangs keep their own rounded widths.
    int column_left = left + C1, column_right = right - C2;

    // The order matters, as later shapes cover earlier ones: background, bed, welds, web and
    // finally the plate.
    Draw_Pixel_Box(x1, y1, x2, y2, -1, 1, sc.environment);
    Fill_Pixel_Rectangle(x1, y_b, x2, y2, sc.light_grey);
    Draw_Pixel_Line(x1, y_b, x2, y_b, sc.black, 1);
    Draw_Fillet_Weld_Triangle(column_left, y_t, A, 1, sc.light_grey);
    Draw_Fillet_Weld_Triangle(column_right, y_t, A, 0, sc.light_grey);
    Fill_Pixel_Rectangle(column_left, y1 + 10, column_right, y_t, sc.pale_blue);
    Draw_Pixel_Line(column_left, y1 + 10, column_left, y_t, sc.black, 1);
    Draw_Pixel_Line(column_right, y1 + 10, column_right, y_t, sc.black, 1);
    Draw_Pixel_Box(left, y_t, right, y_b, sc.light_blue, 1, sc.black);

    pxFgc(sc.black);
    pxSLn(3);
    pxLine(left, y_t - 5, left, y1 + 20);
    pxLine(right, y_t - 5, right, y1 + 20);
    pxSLn(0);
    if (base_plate) {
        Draw_Marked_Distance(x1 + 20, y_t, x1 + 20, y_b, "tp", 1);
        Draw_Marked_Distance(left, y1 + 25, column_left, y1 + 25, "c1", 0);
        // The web's thickness: its label beside the web where the web is narrower than it, not
        // crossed by the web's faces.
        if (column_right - column_left >= 16) {
            Draw_Marked_Distance(column_left, y1 + 25, column_right, y1 + 25, "ts", 0);
        } else {
            Draw_Marked_Distance(column_left, y1 + 25, column_right, y1 + 25, nullptr, 0);
            pxText(column_right + 4, y1 + 23, "ts", 2);
        }
        Draw_Marked_Distance(left, y1 + 13, right, y1 + 13, "lp", 0);
    } else {
        Draw_Marked_Distance(x1 + 20, y_t, x1 + 20, y_b, "tf", 1);
        Draw_Marked_Distance(left, y1 + 20, column_left, y1 + 20, "c1", 0);
        Draw_Marked_Distance(column_right, y1 + 20, right, y1 + 20, "c2", 0);
        Draw_Marked_Distance(column_left, y1 + 20, column_right, y1 + 20, "ts", 0);
    }
    c->F_C_Ed *= 0.001;
}
