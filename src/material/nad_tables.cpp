/*
 * Prints the parameter tables of the block groups in use and runs the sheet on which the user
 * chooses between all rules and those of one application. The two print functions share the group
 * constants: one tests them singly, the other asks whether at least one is set. The sheet's radio
 * buttons work directly on the shared application state. After OK the number, the mask and the
 * all-rules flag are derived from the chosen row. The sheet's centre is kept from one opening to
 * the next.
 */
#include "material/nad_tables.h"

#include "material/ec3_parameter_print.h"
#include "material/nad_application.h"
#include "material/nad_block_pages.h"
#include "material/nad_en1990_print.h"
#include "material/nad_en1992_print.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

namespace {

// Which block groups of programs are in use in this system.
constexpr bool EC2_Group_Used = true;
constexpr bool EC3_Group_Used = true;
constexpr bool EC5_Group_Used = true;
// Switches off the EN 1996 tables in Print_NAD_Tables; the call stays in the code and is compiled.
constexpr bool EC6_Group_Used = false;
constexpr bool EC9_Group_Used = true;

// Centre of the display-options sheet; negative until first shown.
int centre_x = -1, centre_y = -1;

} // namespace

int Print_NAD_Tables(FILE *list) {
    if (!list)
        return 1;
    if (EC2_Group_Used)
        Print_EC2_NAD_Parameters(list);
    if (EC3_Group_Used)
        Print_EC3_Tables(list);
    if (EC5_Group_Used)
        Print_EC5_Parameters(list);
    if (EC6_Group_Used)
        Print_EC6_Parameters(list);
    if (EC9_Group_Used)
        Print_EC9_Parameters(list);
    return 0;
}

int Print_EC0_Table_If_Used(FILE *list) {
    if (!list)
        return 1;
    // With the constants as they stand this condition holds, so a missing list is the one case
    // without output.
    if (EC2_Group_Used || EC3_Group_Used || EC5_Group_Used || EC6_Group_Used || EC9_Group_Used)
        Print_EC0_Parameters(list);
    return 0;
}

// Five applications need 130 + 90 = 220 pixels. On a screen of 768 the limit is 709: forty
// applications would need 850, so the sheet takes the full 768 and the list scrolls.
int Display_Options_Height(int count, int screen_height) {
    int height = 130 + 18 * count;
    return height < screen_height - 59 ? height : screen_height;
}

int Edit_Display_Options(void) {
    Load_Application_Table();
    Application_State *state = Get_Application_State();
    int service_colour = Nearest_RGB_Color(150, 150, 150);
    int button_background = Nearest_RGB_Color(255, 251, 240);
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    int height = Display_Options_Height(state->count, NPIXEL_Y);
    int x1 = centre_x - 160, x2 = centre_x + 159;
    // Derived from y1 rather than from the centre, so that an odd height loses no row to the
    // division.
    int y1 = centre_y - height / 2, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 20, 1);

    int list_escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(list_escape, 1);
    int list = Create_Scrollable_View_Area(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
    int button_escape = Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 1, 2);
    Set_Escape_Area_to_MouseMoveEvent(button_escape, 1);
    int buttons = Create_Scrollable_View_Area(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
    Set_View_Area_Frame_Flag(buttons, 0);
    // Closing the window arrives as event 9, apart from 1 for the list and 2 for the buttons.
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();

    // Without applications there is nothing to optimise for, so the sheet starts on "alle Regeln
    // darstellen".
    if (state->count == 0)
        state->entry_found = 0;
    Clear_View_Area(list);
    // This button and the next share entry_found and write 0 or 1 into it.
    Add_Radio_Button_to_View_Area(list, 30, 20, "alle Regeln darstellen", 0x41003, BLACK_CI, 0,
                                  &state->entry_found, nullptr);
    Add_Radio_Button_to_View_Area(list, 30, 38, "Darstellung optimieren für", 0x41003, BLACK_CI, 1,
                                  &state->entry_found, nullptr);
    char service[80];
    for (int i = 0; i < state->count; i++) {
        int y = 58 + 18 * i;
        // The application rows form a second group, which writes the row number into
        // current_index. They also get the address of entry_found, which ties them to the choice
        // above.
        Add_Radio_Button_to_View_Area(list, 50, y, state->entries[i].name, 0x11000, BLACK_CI, i,
                                      &state->current_index, &state->entry_found);
        // A service name of more than 77 characters loses its end, the closing bracket included.
        snprintf(service, sizeof service, "(%s)", state->entries[i].service);
        Add_Text_to_View_Area(list, 120, y, service, 0x41003, service_colour, 0);
    }
    Show_View_Area(list);

    // 0 while no button is pressed, 1 for "abbrechen", 2 for "ok".
    int result = 0;
    Clear_View_Area(buttons);
    Add_Bitmap_Button_to_View_Area(buttons, 240, 1, 20, 20, "NAD\\Buttons.bmp", 435,
                                   button_background, 0, "abbrechen", 1, &result, nullptr);
    Add_Bitmap_Button_to_View_Area(buttons, 262, 1, 20, 21, "NAD\\Buttons.bmp", 458,
                                   button_background, 0, "ok", 2, &result, nullptr);
    Show_View_Area(buttons);

    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == 1) {
            Edit_View_Area(list);
        } else if (event == 2) {
            Edit_View_Area(buttons);
            if (result != 0)
                break;
        } else if (event == 9 || event < 0) {
            break;
        }
    }

    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    centre_x = (x1 + x2 + 1) / 2 + dx;
    centre_y = (y1 + y2 + 1) / 2 + dy;
    Release_View_Area(list);
    Release_View_Area(buttons);
    Undefine_Prop_Sheet();
    // Event 9 and negative events leave result at 0 and count as a cancel: mask, application
    // number and all_rules are not derived anew.
    if (result != 2)
        return 0;
    // An index outside the table, such as -1 with "Darstellung optimieren für" chosen, falls back
    // to all rules instead of reading past the entries.
    if (state->entry_found == 0 || state->current_index < 0 ||
        state->current_index >= state->count) {
        state->entry_found = 0;
        state->current_application = 0;
        state->current_mask = APPLICATION_ALL_BLOCKS_MASK;
    } else {
        const Application_Entry &entry = state->entries[state->current_index];
        state->current_mask = entry.mask;
        state->current_application = entry.application_number;
    }
    // Set last, because the fallback above may have changed entry_found.
    state->all_rules = state->entry_found == 0;
    return 1;
}

void Reset_Display_Options(void) {
    centre_x = centre_y = -1;
}
