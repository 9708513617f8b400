// Sketch palette: the 30 colour slots by which every sketch of the output list names its
// colours, their initialisation and the routine that makes a slot the drawing colour of
// the open graphic block; with the two primitives the weld-group sketch draws with.
// The rest of the sketch subsystem (symbols, outlines, component sketches) is still to come.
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

// Slots 0 to 19 with their colours, 20 to 28 unset; slot 29 is left alone.
void Init_Sketch_Palette(void);
// Makes a set slot 0..29 the line colour of the open block; any other slot does nothing.
void Set_Sketch_Colour(int slot);

// One line in a slot's colour with a pen (line-width record); nothing when the slot or
// the pen is negative.
void Draw_Sketch_Line(double x1, double y1, double x2, double y2, int slot, int pen);
// A circle: filled in the fill slot's colour and pattern when the fill slot is 0 or more,
// then its outline, with the pen and the outline slot when they are 0 or more (else in
// the current pen and colour).
void Draw_Sketch_Circle(double x, double y, double radius, int fill_slot, int fill_pattern, int pen,
                        int outline_slot);

// Test support: the palette as at program start (all zero, named slots 0).
void Reset_Sketch_Palette(void);
