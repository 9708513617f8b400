// Colour and font helpers of the page layer: lighter and darker variants of a colour in the
// HSL model, texts drawn in a given font and colour, the state colours of a text, the area of
// a one-line text field, text box widths and the level ruler that places and colours
// indented levels.
#pragma once

int Lighten_Colour(int colour, int percent);
void Adjust_RGB_Lightness(int *r, int *g, int *b, int percent);

void Draw_Font_Text(int x, int y, const char *text, int font, int colour);
// State -1: disabled grey (-6); state 0: black; any other: caption text (-9).
void Draw_State_Text(int x, int y, const char *text, int font, int state);
void Clear_Text_Field_Area(int x, int y, double n);
void Mark_Text_Field_Area(int x, int y, double n, int colour);
int Get_Text_Box_Width(const char *text, int font);

void Reset_Level_Ruler(void);
void Set_Level_Ruler_Base(double value);
void Set_Level_Ruler_Step(double value);
int Get_Level_Position(int level);
void Init_Level_Colours(void);
void Set_Level_Colour(int level, int colour);
void Set_Dark_Level_Colour(int level, int colour);
int Get_Level_Colour(int position);
int Get_Dark_Level_Colour(int position);

// Test support: ruler and level colours as at program start.
void Reset_Page_Colours(void);
