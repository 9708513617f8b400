// Screen colours and the sheet field table.
#include "widgets/screen_colours.h"

#include "platform/ruvowin.h"

// Fills a process-wide palette with colour values looked up once, and hands out slots of a shared
// field-state table in ring order. Init_Screen_Colours has to run before the palette is read, and
// again after Reset_Screen_Colours.
Screen_Colour_Set Screen_Colours;
Sheet_Field_Table Sheet_Fields;

void Init_Screen_Colours(void) {
    Screen_Colour_Set &c = Screen_Colours;
    c.black = Nearest_RGB_Color(0, 0, 0);
    c.white = Nearest_RGB_Color(255, 255, 255);
    c.grey = Nearest_RGB_Color(130, 130, 130);
    c.silver = Nearest_RGB_Color(192, 192, 192);
    c.grey_160 = Nearest_RGB_Color(160, 160, 160);
    c.grey_180 = Nearest_RGB_Color(180, 180, 180);
    c.light_grey = Nearest_RGB_Color(224, 224, 224);
    c.pale_grey = Nearest_RGB_Color(233, 233, 233);
    c.lavender = Nearest_RGB_Color(192, 192, 214);
    c.brown = Nearest_RGB_Color(128, 64, 0);
    c.brown_2 = Nearest_RGB_Color(128, 64, 0);
    c.blue = Nearest_RGB_Color(4, 2, 252);
    c.red = Nearest_RGB_Color(255, 0, 0);
    c.green = Nearest_RGB_Color(0, 128, 0);
    c.orange = Nearest_RGB_Color(255, 128, 0);
    c.dusky_red = Nearest_RGB_Color(177, 99, 99);
    c.pale_blue = Nearest_RGB_Color(213, 213, 255);
    c.light_blue = Nearest_RGB_Color(196, 196, 255);
    c.pale_green = Nearest_RGB_Color(196, 217, 196);
    c.mid_green = Nearest_RGB_Color(125, 172, 125);
    c.faint_green = Nearest_RGB_Color(219, 232, 219);
    c.faint_green_2 = Nearest_RGB_Color(230, 238, 230);
    c.pale_orange = Nearest_RGB_Color(255, 231, 206);
    c.pale_red = Nearest_RGB_Color(255, 196, 196);
    c.faint_red = Nearest_RGB_Color(255, 231, 231);
    c.light_red = Nearest_RGB_Color(255, 100, 100);
    c.pale_yellow = Nearest_RGB_Color(255, 255, 196);
    c.beige = Nearest_RGB_Color(228, 228, 196);
    c.peach = Nearest_RGB_Color(255, 219, 183);
    c.environment = GetYRDColor(-21);
}

// Overrides one palette entry; a later Init_Screen_Colours replaces it again, so call this
// afterwards.
void Set_Environment_Colour(int colour) {
    Screen_Colours.environment = colour;
}

void Reset_Sheet_Field_Table(void) {
    for (int &s : Sheet_Fields.state)
        s = 0;
    // -1 makes the next Add_Sheet_Field return slot 0, since it advances before storing.
    Sheet_Fields.current = -1;
}

// Stores the state in the slot after the current one and returns its index.
int Add_Sheet_Field(int state) {
    int next = Sheet_Fields.current + 1;
    // Past the last slot the ring restarts: from SHEET_FIELD_COUNT - 1 the next index is 0, and
    // that slot's earlier state is overwritten.
    if (next < 0 || next >= SHEET_FIELD_COUNT)
        next = 0;
    Sheet_Fields.current = next;
    Sheet_Fields.state[next] = state;
    return next;
}

// Clears the field table too, giving both globals their types' default values.
void Reset_Screen_Colours(void) {
    Screen_Colours = Screen_Colour_Set{};
    Sheet_Fields = Sheet_Field_Table{};
}
