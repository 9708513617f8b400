// Sketch palette and the two primitives of the weld-group sketch.
#include "sketch/sketch_palette.h"

#include "base/base_helpers.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"

// Holds the colour table of the sketches and the variables that name its slots, and turns a slot
// number into the line colour of the open block. Init_Sketch_Palette has to run first: before it
// the table and the names are all zero, so every name means slot 0 and every slot is black. The
// line and circle primitives go through Set_Sketch_Colour and wrap their records in a graphic
// group.
Sketch_Colour Sketch_Palette[SKETCH_PALETTE_SIZE];

int Sketch_Black, Sketch_White, Sketch_Grey, Sketch_Light_Red, Sketch_Red, Sketch_Light_Blue,
    Sketch_Blue, Sketch_Dark_Blue, Sketch_Light_Green, Sketch_Dark_Green, Sketch_Green,
    Sketch_Light_Yellow, Sketch_Yellow, Sketch_Brown, Sketch_Olive, Sketch_Light_Grey, Sketch_Slate,
    Sketch_Pale_Grey, Sketch_Violet, Sketch_Crimson;

static const Sketch_Colour Fixed_Colours[20] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {165, 75, 165},  {171, 12, 36}};

// Paired by position with Fixed_Colours: entry 4 is Sketch_Red here and {255, 50, 50} there. A
// reordering must change both lists.
static int *const Named_Slots[20] = {
    &Sketch_Black,       &Sketch_White,      &Sketch_Grey,   &Sketch_Light_Red,
    &Sketch_Red,         &Sketch_Light_Blue, &Sketch_Blue,   &Sketch_Dark_Blue,
    &Sketch_Light_Green, &Sketch_Dark_Green, &Sketch_Green,  &Sketch_Light_Yellow,
    &Sketch_Yellow,      &Sketch_Brown,      &Sketch_Olive,  &Sketch_Light_Grey,
    &Sketch_Slate,       &Sketch_Pale_Grey,  &Sketch_Violet, &Sketch_Crimson};

void Init_Sketch_Palette(void) {
    for (int i = 0; i < 20; ++i) {
        Sketch_Palette[i] = Fixed_Colours[i];
        *Named_Slots[i] = i;
    }
    // Zeros would make these slots black; -1 makes Set_Sketch_Colour pass over them.
    for (int i = 20; i < SKETCH_PALETTE_SIZE - 1; ++i)
        Sketch_Palette[i] = {-1, -1, -1};
}

void Set_Sketch_Colour(int slot) {
    if (slot < 0 || slot >= SKETCH_PALETTE_SIZE)
        return;
    const Sketch_Colour &c = Sketch_Palette[slot];
    // An unset slot leaves the previous colour in force.
    if (c.red < 0 || c.green < 0 || c.blue < 0)
        return;
    Set_Line_Colour(c.red, c.green, c.blue);
}

void Draw_Sketch_Line(double x1, double y1, double x2, double y2, int slot, int pen) {
    // Leaving before the group opens keeps an empty group out of the block.
    if (slot < 0 || pen < 0)
        return;
    Begin_Graphic_Group();
    Set_Sketch_Colour(slot);
    Print_To_Optional_File(Plot_Writer.block, " 4 %d\n", pen);
    Draw_Line(x1, y1, x2, y2);
    End_Graphic_Group();
}

void Draw_Sketch_Circle(double x, double y, double radius, int fill_slot, int fill_pattern, int pen,
                        int outline_slot) {
    Begin_Graphic_Group();
    if (fill_slot >= 0) {
        Set_Sketch_Colour(fill_slot);
        Set_Fill_Pattern(fill_pattern);
        Draw_Filled_Circle(x, y, 2.0 * radius);
    }
    if (pen >= 0)
        Print_To_Optional_File(Plot_Writer.block, " 4 %d\n", pen);
    // A negative outline slot is ignored by this call, so the outline keeps the fill colour set
    // above, if there was a fill.
    Set_Sketch_Colour(outline_slot);
    Draw_Arc(x, y, 2.0 * radius, 0.0, 360.0);
    End_Graphic_Group();
}

void Reset_Sketch_Palette(void) {
    for (auto &c : Sketch_Palette)
        c = {0, 0, 0};
    for (int *slot : Named_Slots)
        *slot = 0;
}
