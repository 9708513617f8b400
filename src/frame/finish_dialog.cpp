// Finish dialog and info box: modal property sheets with one scrollable content area.
#include "frame/finish_dialog.h"

#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

namespace {

// Centre of a dialog's last position; the first use centres it in the window.
struct Remembered_Centre {
    // False until _Centre has filled x and y, which hold no usable position before that.
    bool set;
    int x, y;
};
Remembered_Centre finish_centre = {}, info_centre = {};

// The codes are what Edit_Prop_Sheet returns to the two dialog loops; SLIDER is no code but the
// slider's width in pixels.
enum { BREAK_CODE = 1, OK_CODE = 2, ESCAPE_CODE = 20, UP_CODE = 21, DOWN_CODE = 22, SLIDER = 17 };
enum { KEY_UP = 256 + 72, KEY_DOWN = 256 + 80 };

// The arrow keys move the choice to the option above or below (no wrapping).
int _Step_Choice(int form, int choice, int step) {
    // Top to bottom as _Draw_Finish_Choices lists them. The result values run 1, 2, 0 on the
    // sheet, so stepping the value itself would pick the wrong option.
    static const int three[] = {FINISH_SAVE, FINISH_SAVE_NO_COMPUTE, FINISH_NO_SAVE};
    static const int two[] = {FINISH_SAVE, FINISH_NO_SAVE};
    const int *order = form == FINISH_THREE_CHOICES ? three : two;
    int count = form == FINISH_THREE_CHOICES ? 3 : 2;
    int at = 0;
    while (at < count && order[at] != choice)
        at++;
    // A choice the form does not offer starts again at its first option.
    if (at == count)
        return order[0];
    at += step;
    // Held at both ends: with three options, down from FINISH_SAVE_NO_COMPUTE (at 1) gives 2,
    // FINISH_NO_SAVE; another down gives 3 and is brought back to 2.
    return order[at < 0 ? 0 : at >= count ? count - 1 : at];
}

void _Centre(Remembered_Centre *centre) {
    if (!centre->set) {
        centre->set = true;
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
    }
}

// Adds the sheet's displacement to the centre it was opened with. Both dialogs call this before
// Undefine_Prop_Sheet, while the sheet is still defined.
void _Move_By_Displacement(Remembered_Centre *centre) {
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    centre->x += dx;
    centre->y += dy;
}

int _Buttons(int left, int right, int bottom, int with_ok, const char *help_key, int cursor_on_ok) {
    int y = bottom - 28;
    int stop = Add_Single_Button_to_PS(left + 30, y, 1, BREAK_CODE, 0, SYMBOLIC_BREAK_RASTER, 0);
    int ok =
        with_ok ? Add_Single_Button_to_PS(right - 50, y, 1, OK_CODE, 0, SYMBOLIC_OK_RASTER, 0) : -1;
    if (help_key)
        Add_Help_to_PS((left + right) / 2, y, help_key);
    Move_Mouse_Cursor_to_Button_of_PS(cursor_on_ok && ok >= 0 ? ok : stop, 10, 5);
    return ok;
}

// Rebuilds the area from empty on each call. The radio buttons get the address of choice, so the
// caller must keep that variable alive while the area is in use.
void _Draw_Finish_Choices(int area, int form, int *choice) {
    int black = Screen_Colours.black;
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 20, 20, "Bearbeitungszustand", Sheet_Style_B, black, 0);
    if (form == FINISH_THREE_CHOICES) {
        // Each choice's note in the body font on the line below it.
        Add_Radio_Button_to_View_Area(area, 40, 38, "berechnen und speichern", Sheet_Style_C, black,
                                      FINISH_SAVE, choice, nullptr);
        Add_Text_to_View_Area(area, 40, 56, "(Aktualisierung der Druckliste)", Sheet_Style_C, black,
                              0);
        Add_Radio_Button_to_View_Area(area, 40, 78, "speichern ohne zu rechnen", Sheet_Style_C,
                                      black, FINISH_SAVE_NO_COMPUTE, choice, nullptr);
        Add_Text_to_View_Area(area, 40, 96, "(Druckliste wird nicht neu erstellt)", Sheet_Style_C,
                              black, 0);
        Add_Radio_Button_to_View_Area(area, 40, 118, "nicht speichern", Sheet_Style_C, black,
                                      FINISH_NO_SAVE, choice, nullptr);
    } else {
        Add_Radio_Button_to_View_Area(area, 40, 38, "speichern und beenden", Sheet_Style_C, black,
                                      FINISH_SAVE, choice, nullptr);
        Add_Radio_Button_to_View_Area(area, 40, 56, "beenden ohne zu speichern", Sheet_Style_C,
                                      black, FINISH_NO_SAVE, choice, nullptr);
    }
    Show_View_Area(area);
}

} // namespace

int Show_Finish_Dialog(void) {
    return Show_Finish_Dialog(FINISH_TWO_CHOICES);
}

int Show_Finish_Dialog(int form) {
    _Centre(&finish_centre);
    bool three = form == FINISH_THREE_CHOICES;
    int area_height = three ? 130 : 70, sheet_height = three ? 215 : 155;
    int area_width = (NPIXEL_X < 280 ? NPIXEL_X : 280) - 40;
    int slider = 0;
    // A window too low for the full area gets a slider. With three choices this starts at NPIXEL_Y
    // 234: the area shrinks from 130 to 129, the sheet from 215 to 214. The slider's width comes
    // off the area, so the sheet stays equally wide.
    if (NPIXEL_Y - area_height <= 104) {
        slider = SLIDER;
        area_width -= SLIDER;
        area_height = NPIXEL_Y - 105;
        sheet_height = NPIXEL_Y - 20;
    }
    int sheet_width = area_width + slider + 20;
    int left = finish_centre.x - sheet_width / 2, right = left + sheet_width;
    int top = finish_centre.y - sheet_height / 2, bottom = top + sheet_height;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "BEARBEITUNG BEENDEN", 10, 1);
    _Buttons(left, right, bottom, 1, "FINISH_BTN_000", 1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    int x1 = left + 10, y1 = top + 40, x2 = x1 + area_width + slider, y2 = y1 + area_height;
    // Covers the same rectangle as the view area, so that events there come back as ESCAPE_CODE
    // and the loop can pass them to Edit_View_Area.
    int escape = Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, ESCAPE_CODE);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Create_Scrollable_View_Area(x1, y1, x2, y2, 0, slider);
    Set_Key_Event_to_PS(KEY_UP, UP_CODE);
    Set_Key_Event_to_PS(KEY_DOWN, DOWN_CODE);
    Activate_Prop_Sheet();

    int choice = FINISH_SAVE, result = FINISH_BACK;
    for (;;) {
        _Draw_Finish_Choices(area, form, &choice);
        int code = Edit_Prop_Sheet();
        if (code == ESCAPE_CODE) {
            Edit_View_Area(area);
            continue;
        }
        if (code == UP_CODE || code == DOWN_CODE) {
            choice = _Step_Choice(form, choice, code == UP_CODE ? -1 : 1);
            continue;
        }
        // Only OK hands out the choice; its values are the result values, so no translation is
        // needed.
        if (code == OK_CODE)
            result = choice;
        else if (code == BREAK_CODE || code < 0) // no sheet system: nothing to wait for
            result = FINISH_BACK;
        else
            continue; // another control: the sheet stays open
        break;
    }
    _Move_By_Displacement(&finish_centre);
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

int Show_Info_Box(int kind, int width, int height, const char *help_key, void *context,
                  Info_Box_Draw_Fct draw) {
    _Centre(&info_centre);
    if (width > NPIXEL_X - 40)
        width = NPIXEL_X - 40;
    int slider = 0;
    // Same limit as in the finish dialog: at NPIXEL_Y 300 a height of 200 is reduced to 195 and
    // gets a slider.
    if (NPIXEL_Y - height <= 104) {
        slider = SLIDER;
        width -= SLIDER;
        height = NPIXEL_Y - 105;
    }
    int sheet_width = width + slider + 20;
    int left = info_centre.x - sheet_width / 2, right = left + sheet_width;
    int top = info_centre.y - (height + 85) / 2, bottom = top + height + 84;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, kind < 0 ? "Info" : "Nachfrage", 10, 1);
    // Kinds other than 0 and 1 get no OK button, so a kind above 1 is a question that can only be
    // broken off.
    _Buttons(left, right, bottom, kind == 0 || kind == 1, help_key, kind == 1);
    int x1 = left + 10, y1 = top + 40, x2 = x1 + width + slider, y2 = y1 + height;
    int escape = Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, ESCAPE_CODE);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Create_Scrollable_View_Area(x1, y1, x2, y2, 0, slider);
    Activate_Prop_Sheet();

    int result = 0;
    for (;;) {
        Clear_View_Area(area);
        // Reset on each pass because draw moves y down; otherwise the content would sink with
        // every redraw.
        int y = 20;
        if (draw)
            draw(area, 20, &y, context);
        Show_View_Area(area);
        int code = Edit_Prop_Sheet();
        if (code == ESCAPE_CODE) {
            Edit_View_Area(area);
            continue;
        }
        if (code == OK_CODE && (kind == 0 || kind == 1))
            result = 1;
        else if (code == BREAK_CODE || code < 0) // no sheet system: nothing to wait for
            result = 0;
        else
            continue;
        break;
    }
    _Move_By_Displacement(&info_centre);
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

// Clears set as well, so the next opening centres from the window size in force then.
void Reset_Finish_Dialog(void) {
    finish_centre = Remembered_Centre{};
    info_centre = Remembered_Centre{};
}
