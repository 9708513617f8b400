/*
 * Puts shared items into a view area and draws directly with the platform's text calls; the one
 * state it keeps is the preview height, which the error drawing sets to 60 and the reset returns
 * to 0.
 */
#include "pages/single_check_pages.h"

#include <cstdio>
#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

int Single_Check_Preview_Height = 0;

void Reset_Single_Check_Pages(void) {
    Single_Check_Preview_Height = 0;
}

void Add_Max_Utilisation_Line(int slot, int label_x, int symbol_x, int max_x, int value_x, int y,
                              double *U_max) {
    if (!U_max)
        return;
    const Screen_Colour_Set &c = Screen_Colours;
    Add_Text_to_View_Area(slot, label_x, y, "maximale Ausnutzung", Sheet_Style_C, c.black, 0);
    Add_Text_to_View_Area(slot, symbol_x, y, "U      =", Sheet_Style_C, c.black, 0);
    Add_Text_to_View_Area(slot, max_x, y + 2, "max", Sheet_Style_D, c.black, 0);
    int *read_only = &Sheet_Fields.state[Add_Sheet_Field(Field_Disabled)];
    Add_Float_Field_to_View_Area(slot, value_x, y, U_max, "%6.3f", Sheet_Style_C, c.grey,
                                 read_only);
    char text[64];
    // The field holds six characters: 99.999 just fits, while 999.999 takes seven and is masked.
    if (snprintf(text, sizeof text, "%6.3f", *U_max) > 6)
        Set_Last_Field_Disabled_Text(slot, "XXXXXX");
}

void Clamp_Joint_Coefficient(int, double *number) {
    // The negated comparison also catches NaN: 0.005, -1 and NaN become 0.6667, while 0.01 itself
    // stays.
    if (number && !(*number >= 0.01))
        *number = 2.0 / 3.0;
}

void Draw_Preview_Input_Error(int x1, int y1) {
    pxSFnt(0x1001);
    pxFgc(Screen_Colours.red);
    pxText(x1 + 30, y1 + 30, "Fehler in den Eingabedaten", -1);
    pxText(x1 + 30, y1 + 50, "siehe Druckliste", -1);
    pxFgc(Screen_Colours.black);
    Single_Check_Preview_Height = 60;
}
