// Screen colours: the GUI palette indices of the input sheets and screen pictures, computed
// once from RGB values, the sheets' text-style words and field states, and the sheet field
// table in which the page builders record each field's state.
#pragma once

struct Screen_Colour_Set {
    int black, white, grey, silver, grey_160, grey_180, light_grey, pale_grey, lavender;
    int brown, brown_2, blue, red, green, orange, dusky_red, pale_blue, light_blue;
    int pale_green, mid_green, faint_green, faint_green_2, pale_orange, pale_red, faint_red;
    int light_red, pale_yellow, beige, peach;
    int environment; // background of the sheets
};
extern Screen_Colour_Set Screen_Colours;

enum { Field_Disabled = 0, Field_Enabled = 1 };
enum {
    Sheet_Style_A = 0x11001,
    Sheet_Style_B = 0x11000,
    Sheet_Style_C = 0x1000,
    Sheet_Style_D = 0x1002
};

// Every entry from the GUI library's nearest palette colour; the environment from its
// colour number -21.
void Init_Screen_Colours(void);
void Set_Environment_Colour(int colour);

enum { SHEET_FIELD_COUNT = 1000 };
struct Sheet_Field_Table {
    int state[SHEET_FIELD_COUNT];
    int current; // -1: the next field lands in entry 0
};
extern Sheet_Field_Table Sheet_Fields;

// All entries 0, the index -1.
void Reset_Sheet_Field_Table(void);
// Advances the index (999 wraps to 0), stores the state there and returns the index.
int Add_Sheet_Field(int state);

// Test support: the colours and the field table as at program start.
void Reset_Screen_Colours(void);
