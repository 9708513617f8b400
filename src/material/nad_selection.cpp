// Selection of the active national annex in its sheet, the missing-set warning and the flags.
#include "material/nad_selection.h"

#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/small_services.h"
#include "material/nad_internal.h"
#include "material/nad_record.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

const char NAD_Editor_Program[] = "anhangeditor";

namespace {

// Both sheets use these numbers as what Edit_Prop_Sheet returns. The loops also treat a negative
// event as leaving the sheet, so new codes have to stay positive.
enum { List_Event = 1, Ok_Event = 2, Cancel_Event = 3, Header_Event = 4 };
// The flags lie one below the other in the bitmap, 19 rows each: flag 17 takes rows 323 to 341.
enum { Flag_Width = 26, Flag_Height = 19, Neutral_Flag = 17, Last_Flag = 19 };
// Names wider than this are shortened with "..." in the list.
constexpr int Name_Width = 180;
const char Buttons_File[] = "NAD\\Buttons.bmp";

struct Sheet_Place {
    int x, y; // centre; -1 before the first use
};
// Both places outlive their sheets, so a sheet opens again where the user left it.
Sheet_Place selection_place = {-1, -1};
Sheet_Place warning_place = {-1, -1};
// -1 stands for a colour not looked up yet. _Fix_Colours tests marked_colour alone, so the two are
// set and reset together.
int marked_colour = -1, builtin_colour = -1;
// The hot spots of the list get the address of this variable, which is why it lives outside the
// functions; Paint_NAD_List evaluates it and clears it.
int pending_entry = 0; // list index + 1 of the entry clicked last; 0 none

void _Place(Sheet_Place *place) {
    if (place->x < 0) {
        place->x = NPIXEL_X / 2;
        place->y = NPIXEL_Y / 2;
    }
}

void _Fix_Colours(void) {
    if (marked_colour != -1)
        return;
    marked_colour = Nearest_RGB_Color(255, 255, 255);
    builtin_colour = Nearest_RGB_Color(0, 100, 150);
}

// The text shown for a name: cut character by character, each time with "...", until it
// fits (an empty rest ends it, however narrow the column).
std::string _Fitting_Name(const char *name) {
    std::string shown = name;
    // The widths are measured between this call and Push_RFont, so no return may come between the
    // two.
    Pop_RFont(0x1000);
    if (Get_Text_Pixel_Width(shown.c_str()) > Name_Width) {
        std::string stem = shown;
        // "Deutschland" becomes "Deutschlan...", then "Deutschla..." and so on; the dots count
        // towards the width.
        while (!stem.empty()) {
            stem.pop_back();
            shown = stem + "...";
            if (Get_Text_Pixel_Width(shown.c_str()) <= Name_Width)
                break;
        }
    }
    Push_RFont();
    return shown;
}

// Starts the annex editor with the active set's name and waits for it.
void _Run_NAD_Editor(void) {
    char path[300];
    if (!Join_Path_Name(path, (int)sizeof path, YRDGetEnv("EXEC"), NAD_Editor_Program))
        return;
    const char *active = Get_NAD_List()->active_name;
    // A missing active name is passed as an empty string, because a null pointer here would end
    // the argument list early.
    const char *argv[] = {path, active ? active : "", nullptr};
    _NAD_Trace("\nEDIT: %s %s\n", path, argv[1]);
    YRDSpawnv(0, path, argv); // its exit status says nothing about the sets
}

// Remembers the sheet's centre, including the distance it was dragged. The +1 undoes the uneven
// halves of the frame: a centre of 400 gives 270 to 529 in the warning sheet, and (270 + 529 + 1)
// / 2 is 400 again. Without it the sheet would creep by a pixel at each opening.
void _Close_Sheet(Sheet_Place *place, int left, int top, int right, int bottom) {
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    place->x = (left + right + 1) / 2 + dx;
    place->y = (top + bottom + 1) / 2 + dy;
}

} // namespace

void Draw_NAD_Flag(int x0, int y0, int x1, int y1, int style, int number) {
    char path[300];
    if (!Join_Path_Name(path, (int)sizeof path, YRDGetEnv("DATA"), "NAD/EuroFlags.bmp"))
        return;
    // Keeps the rows cut from the bitmap between 0 and 379.
    if (number < 0 || number > Last_Flag)
        number = Neutral_Flag;
    int row = Flag_Height * number;
    pxDrawPartialTransparentDIB(path, 0, row, Flag_Width - 1, row + Flag_Height - 1, x0, y0, x1, y1,
                                style, -1, 255, 251, 240);
}

// Has the form of a painter for Add_Painter_to_View_Area. The flag keeps its size whatever
// rectangle is offered, so the lower right corner is ignored; without data nothing is drawn.
void Draw_List_Flag(int x1, int y1, int x2, int y2, const void *data) {
    (void)x2;
    (void)y2;
    if (data)
        Draw_NAD_Flag(x1, y1, x1 + 25, y1 + 19, 201, *(const int *)data);
}

void Draw_Active_NAD_Flag(int x, int y) {
    Draw_NAD_Flag(x, y, x + 25, y + 19, 201, Get_Active_NAD_Number());
}

void Paint_NAD_List(int slot) {
    _Fix_Colours();
    const NAD_List *list = Get_NAD_List();
    // A click on the third row leaves 3 here and selects entries[2]. The upper bound matters
    // because the list may have been loaded anew, with fewer sets, since the click.
    if (pending_entry > 0 && pending_entry <= list->count) {
        // The name is copied first, so the argument does not depend on list storage while the
        // active set changes.
        std::string name = list->entries[pending_entry - 1].name;
        Set_Active_NAD_Name(name.c_str());
    }
    // Cleared even when the number was out of range; otherwise the next repaint would apply the
    // old click again.
    pending_entry = 0;
    Clear_View_Area(slot);
    int marked = 0;
    for (int i = 0; i < list->count; i++) {
        const NAD_List_Entry &e = list->entries[i];
        // Rows are 25 pixels apart: entry 0 starts at 5, entry 3 at 80.
        int y = 5 + 25 * i;
        // The active set is recognised by its name, not its position, so the mark survives a
        // reload that reorders the list.
        if (list->active_name && e.name && strcmp(e.name, list->active_name) == 0) {
            Add_Box_to_View_Area(slot, 2, y - 1, 240, y + 23, marked_colour);
            Add_Line_to_View_Area(slot, 2, y - 1, 240, y - 1, BLACK_CI);
            Add_Line_to_View_Area(slot, 240, y - 1, 240, y + 23, BLACK_CI);
            Add_Line_to_View_Area(slot, 240, y + 23, 2, y + 23, BLACK_CI);
            Add_Line_to_View_Area(slot, 2, y + 23, 2, y - 1, BLACK_CI);
            marked = y + 25;
        }
        // The flag number goes over as an address inside the list entry, and Draw_List_Flag reads
        // it through that pointer.
        Add_Painter_to_View_Area(slot, 5, y + 2, 220, y + 27, &e.number, Draw_List_Flag);
        Add_Text_to_View_Area(slot, 37, y + 14, _Fitting_Name(e.name ? e.name : "").c_str(),
                              0x11000, e.file_number == 0 ? builtin_colour : BLACK_CI, 0);
        // The stored value is the index plus one, which leaves 0 free for "nothing clicked".
        Add_Hot_Spot_to_View_Area(slot, 2, y - 1, 220, y + 23, i + 1, &pending_entry);
    }
    // Brings the active row into view: for entry 4, y is 105 and marked 130, giving 95 to 165.
    // Without an active row marked is 0 and the list shows its top.
    Scroll_View_Area_To_Rectangle(slot, 0, marked - 35, 100, marked + 35);
    Show_View_Area(slot);
}

// A click in the list changes the active set at once, through Paint_NAD_List. Leaving without OK
// therefore has to put the former name back, and both ways end in Activate_NAD.
int Edit_NAD_Selection(void) {
    Load_NAD_List();
    // Cancel puts back the set active before, however long its name.
    const char *before = Get_NAD_List()->active_name;
    // The name is copied because the list's pointer may change with each selection or reload.
    // had_name keeps "no active set" apart from an empty name.
    std::string kept = before ? before : "";
    bool had_name = before != nullptr;
    int button_colour = Nearest_RGB_Color(212, 208, 200);
    int buffered = pxBuff(-1);
    _Place(&selection_place);
    int left = selection_place.x - 145, right = selection_place.x + 145;
    int top = selection_place.y - 145, bottom = selection_place.y + 144;
    // May move the edges through the pointers, so positions on the sheet are derived from left and
    // top after this call.
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Nationale Anwendungsdokumente", 20, 1);
    int x = left, y = top;
    int cancel =
        Add_Single_Button_to_PS(x + 16, y + 261, 1, Cancel_Event, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 133, y + 261, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x + 250, y + 261, 1, Ok_Event, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x + 237, y + 113, 1, Header_Event, 0, SYMBOLIC_MORE_RASTER, 0);

    Add_Escape_Area_to_PS(x + 12, y + 60, x + 260, bottom - 37, 1, List_Event);
    int list_slot = Create_Scrollable_View_Area(x + 12, y + 60, x + 275, bottom - 37, 0, 1);
    int head = Add_Escape_Area_to_PS(x + 12, y + 35, x + 275, y + 50, 1, Header_Event);
    Set_Escape_Area_to_MouseMoveEvent(head, 1);
    int head_slot = Create_Scrollable_View_Area(x + 12, y + 35, x + 275, y + 50, 0, 0);
    Set_View_Area_Background(head_slot, GetYRDColor(-1));
    Set_View_Area_Frame_Flag(head_slot, 0);
    // The buttons receive the addresses of these variables, so they must live until head_slot is
    // released.
    int editor_pressed = 0, disabled = 0, enabled = 1;
    Add_Text_to_View_Area(head_slot, 3, 13, "Auswahl:", 0x11000, BLACK_CI, 0);
    Add_Bitmap_Button_to_View_Area(head_slot, 206, 6, 40, 10, Buttons_File, 577, button_colour, 0,
                                   nullptr, 0, nullptr, &disabled);
    Add_Bitmap_Button_to_View_Area(head_slot, 251, 7, 11, 11, Buttons_File, 587, button_colour, 18,
                                   "Anwendungs-\ndokumente\nbearbeiten", 1, &editor_pressed,
                                   &enabled);
    Show_View_Area(head_slot);

    Paint_NAD_List(list_slot);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Activate_Prop_Sheet();
    pxBuff(buffered);

    int event;
    for (;;) {
        event = Edit_Prop_Sheet();
        if (event == List_Event) {
            if (Edit_View_Area(list_slot))
                Paint_NAD_List(list_slot);
        } else if (event == Header_Event) {
            Edit_View_Area(head_slot);
            if (editor_pressed) {
                if (YRDGetEnv("EXEC"))
                    _Run_NAD_Editor();
                // Loaded again even if the editor could not be started. The repaint has to follow,
                // since the rows shown were built from the earlier list.
                Load_NAD_List();
                Paint_NAD_List(list_slot);
                // Without this the next event in the header would start the editor again.
                editor_pressed = 0;
            }
        } else if (event == Ok_Event || event == Cancel_Event || event < 0) {
            break;
        }
    }
    // The displacement is asked for while the sheet is still defined.
    _Close_Sheet(&selection_place, left, top, right, bottom);
    Release_View_Area(list_slot);
    Release_View_Area(head_slot);
    Undefine_Prop_Sheet();
    // Covers the cancel button and negative events alike.
    if (event != Ok_Event)
        Set_Active_NAD_Name(had_name ? kept.c_str() : nullptr);
    _NAD_Trace("\nSELECT: Preparing %s ...\n",
               Get_NAD_List()->active_name ? Get_NAD_List()->active_name : "");
    // Runs after a cancel too, so that the restored set is the one in force.
    return Activate_NAD();
}

int Run_NAD_Selection(void) { return Edit_NAD_Selection(); }

int Show_Missing_NAD_Warning(const char *requested, const char *active) {
    _Place(&warning_place);
    int left = warning_place.x - 130, right = warning_place.x + 129;
    int top = warning_place.y - 112, bottom = warning_place.y + 111;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Warnung", 10, 1);
    // The warning has no OK button of its own among its widgets; this gives the window's button
    // the event the loop waits for.
    Set_Windows_OK_Button(Ok_Event);
    Add_Escape_Area_to_PS(left + 10, top + 40, right - 10, bottom - 10, 1, List_Event);
    int slot = Create_Scrollable_View_Area(left + 10, top + 40, right - 10, bottom - 10, 0, 0);
    // The small raster font: the lines fit the sheet's 240 pixels in our fixed-pitch fonts.
    const int style = 0x41002, name_style = 0x11003;
    int box = Nearest_RGB_Color(232, 232, 0);
    Add_Text_to_View_Area(slot, 10, 20, "Das mit dem Programm verknüpfte NAD", style, BLACK_CI, 0);
    Add_Box_to_View_Area(slot, 10, 27, 230, 42, box);
    Add_Text_to_View_Area(slot, 14, 38, requested ? requested : "", name_style, BLACK_CI, 0);
    static const char *const middle[] = {"kann nicht gefunden werden.",
                                         "Um die Stabilität des Programms zu",
                                         "gewährleisten, wird auf das NAD"};
    static const int middle_y[] = {56, 79, 95};
    for (int i = 0; i < 3; i++)
        Add_Text_to_View_Area(slot, 10, middle_y[i], middle[i], style, BLACK_CI, 0);
    Add_Box_to_View_Area(slot, 10, 102, 230, 117, box);
    Add_Text_to_View_Area(slot, 14, 113, active ? active : "", name_style, BLACK_CI, 0);
    static const char *const tail[] = {"umgeschaltet. Wenn Sie dies", "nicht wünschen, wählen Sie",
                                       "bitte ein anderes NAD aus."};
    static const int tail_y[] = {131, 147, 163};
    for (int i = 0; i < 3; i++)
        Add_Text_to_View_Area(slot, 10, tail_y[i], tail[i], style, BLACK_CI, 0);
    // Set by the button in the text area. It ends the loop, and its value decides after the
    // clean-up whether the selection sheet follows.
    int choose = 0;
    Add_Bitmap_Button_to_View_Area(slot, 173, 124, 40, 41, Buttons_File, 598,
                                   Nearest_RGB_Color(212, 208, 200), 18,
                                   "Anwendungs-\ndokument\nauswählen", 1, &choose, nullptr);
    Activate_Prop_Sheet();
    Show_View_Area(slot);
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == List_Event) {
            Edit_View_Area(slot);
            if (choose)
                break;
        } else if (event == Ok_Event || event < 0) {
            break;
        }
    }
    _Close_Sheet(&warning_place, left, top, right, bottom);
    Release_View_Area(slot);
    Undefine_Prop_Sheet();
    // The selection opens after the warning is undefined, so the two sheets do not overlap in
    // time.
    return choose ? Edit_NAD_Selection() : 0;
}

void Reset_NAD_Selection(void) {
    selection_place = {-1, -1};
    warning_place = {-1, -1};
    marked_colour = builtin_colour = -1;
    pending_entry = 0;
}
