// Sketch palette: the 30 colour slots by which every sketch of the output list names its
// colours, the named slots and fill patterns, the style table with which the component
// sketches paint their element roles, and the routine that makes a slot the drawing colour
// of the open graphic block. The figures themselves are in sketch_primitives.h.
#pragma once

enum { SKETCH_PALETTE_SIZE = 30 };

// One slot: a component below 0 means the slot is unset and sets no colour.
struct Sketch_Colour {
    int red, green, blue;
};

extern Sketch_Colour Sketch_Palette[SKETCH_PALETTE_SIZE];

// Named slots, set by Init_Sketch_Palette.
extern int Sketch_Black, Sketch_White, Sketch_Grey, Sketch_Light_Red, Sketch_Red, Sketch_Light_Blue,
    Sketch_Blue, Sketch_Dark_Blue, Sketch_Light_Green, Sketch_Dark_Green, Sketch_Green,
    Sketch_Light_Yellow, Sketch_Yellow, Sketch_Brown, Sketch_Olive, Sketch_Light_Grey, Sketch_Slate,
    Sketch_Pale_Grey, Sketch_Violet, Sketch_Crimson;

// Fill-pattern numbers of the graphic block's fill record.
extern int Sketch_Fill_1, Sketch_Fill_2, Sketch_Fill_3, Sketch_Fill_4;
enum { SKETCH_MARK_FILL = 64 }; // small filled triangles and symbols

// Element roles of the component sketches: a fill pattern and a fill slot each.
struct Sketch_Style_Entry {
    int fill_pattern;
    int fill_slot;
};
enum { SKETCH_STYLE_SIZE = 8 };
extern Sketch_Style_Entry Sketch_Style[SKETCH_STYLE_SIZE];

// Slots 0 to 19 with their colours, 20 to 28 unset; slot 29 is left alone. Also sets the
// named slots, the fill patterns and the two default slots.
void Init_Sketch_Palette(void);
// Fills Sketch_Style; the component sketches call it right after Init_Sketch_Palette.
void Init_Sketch_Style(void);
// Makes a set slot 0..29 the line colour of the open block; any other slot does nothing.
void Set_Sketch_Colour(int slot);
// 0 and the slot's components for a set slot 0..29; 1 and zeros otherwise.
int Get_Sketch_Palette_Colour(int slot, int *red, int *green, int *blue);
// The two default slot numbers (0 and 1 after initialisation); no drawing reads them.
void Set_Sketch_Default_Slots(int first, int second);
void Get_Sketch_Default_Slots(int *first, int *second);

// Test support: the palette as at program start (all zero, named slots 0).
void Reset_Sketch_Palette(void);
