/*
 * Runs a modal sheet that turns bar counts per diameter into areas and returns their sum. The
 * counts and the sheet's centre live in file-level variables, so they outlast a call until the
 * reset function clears them. Each pass of the event loop recomputes the rows, redraws them with
 * the sum and then waits for input, so the sum returned is the one last shown.
 */
#include "material/rebar_dialog.h"

#include <cmath>
#include <cstdio>

#include "base/numeric.h"
#include "platform/ruvowin.h"
#include "widgets/page_colour.h"

namespace {

enum { Rows = 9, Width = 218, Height = 330 };

const double Quarter_Pi = 0.785398163397448279;
const int Diameters_mm[Rows] = {6, 8, 10, 12, 14, 16, 20, 25, 28};

double counts[Rows];
// A negative centre_x means not yet placed; the next call then takes the middle of the screen.
int centre_x = -1, centre_y = -1;

// Row layout inside the sheet: baseline of row i, the label, field and area columns.
int _Row_Y(int i) {
    return 55 + 25 * i;
}
const int Label_X = 15, Field_X = 70, Area_X = 118;

double _Row_Area(int i) {
    double d = Diameters_mm[i] / 1000.0;
    // Fractions of a bar are dropped. Six decimals in m² are 0.01 cm², the precision shown: 4 bars
    // of 12 mm give 0.000452, or 4.52 cm².
    return Round_To_Decimals(std::trunc(counts[i]) * Quarter_Pi * d * d, 6);
}

void _Show_Area(int x, int y, double area) {
    char text[32];
    snprintf(text, sizeof text, "%6.2f cm²", area * 10000.0);
    Clear_Text_Field_Area(x, y, 11);
    Draw_State_Text(x, y, text, 0, 0);
}

} // namespace

double Edit_Bar_Area(void) {
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    int x1 = centre_x - Width / 2, y1 = centre_y - Height / 2;
    int x2 = x1 + Width - 1, y2 = y1 + Height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    int buffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Bew.fläche Stabstahl", 40, 1);
    char label[16];
    for (int i = 0; i < Rows; i++) {
        int y = _Row_Y(i);
        snprintf(label, sizeof label, "\x8C%3d =", Diameters_mm[i]);
        Draw_Funny_Text_to_PS(Label_X, y, label, 0, 0);
        int field = Add_Float_to_PS(Field_X, y - 14, &counts[i], 2, "%2.0f", 1, 10 + i);
        Add_SingleStep_to_Float(field, 0.0, 99.0, 1.0);
    }
    int rule_y = _Row_Y(Rows - 1) + 10;
    Draw_Funny_Line_to_PS(Label_X, rule_y, Width - 15, rule_y, 0);
    int sum_y = rule_y + 20;
    Draw_Funny_Text_to_PS(Label_X, sum_y, "\xB2 =", 0, 0);
    int cancel = Add_Single_Button_to_PS(40, sum_y + 12, 0, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int accept = Add_Single_Button_to_PS(130, sum_y + 12, 0, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(accept, "übernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxBuff(buffer);

    double result = -1.0;
    for (;;) {
        double sum = 0.0;
        for (int i = 0; i < Rows; i++) {
            double area = _Row_Area(i);
            sum += area;
            // Needs the sheet's origin added, unlike the labels, which are placed relative to the
            // sheet.
            _Show_Area(x1 + Area_X, y1 + _Row_Y(i), area);
        }
        _Show_Area(x1 + Area_X, y1 + sum_y, sum);
        int event = Edit_Prop_Sheet();
        // Negative events end the dialog like the cancel button, leaving result at -1.
        if (event == 1 || event < 0)
            break;
        if (event == 2) {
            result = sum;
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // The + 1 makes up for x2 being x1 + Width - 1; without it the sheet could creep by a pixel
    // from call to call.
    centre_x = (x1 + x2 + 1) / 2 + dx;
    centre_y = (y1 + y2 + 1) / 2 + dy;
    Undefine_Prop_Sheet();
    return result;
}

void Reset_Bar_Area_Dialog(void) {
    for (double &count : counts)
        count = 0.0;
    centre_x = centre_y = -1;
}
