// Sketch palette, named slots, fill patterns and the style table.
#include "oli/sketch_palette.h"

#include "oli/graphic_block.h"

// Keeps a palette of RGB colours, integer variables that hold slot numbers into it, four fill
// numbers and a style table pairing a fill with a colour slot. Init_Sketch_Palette must run before
// Init_Sketch_Style, which copies the slot and fill numbers as they stand at that moment. Lookups
// by slot number pass through one check, so an out-of-range or unset slot never reaches the line
// colour. All of this is shared global state without locking.
Sketch_Colour Sketch_Palette[SKETCH_PALETTE_SIZE];

int Sketch_Black, Sketch_White, Sketch_Grey, Sketch_Light_Red, Sketch_Red, Sketch_Light_Blue,
    Sketch_Blue, Sketch_Dark_Blue, Sketch_Light_Green, Sketch_Dark_Green, Sketch_Green,
    Sketch_Light_Yellow, Sketch_Yellow, Sketch_Brown, Sketch_Olive, Sketch_Light_Grey, Sketch_Slate,
    Sketch_Pale_Grey, Sketch_Violet, Sketch_Crimson;
int Sketch_Fill_1, Sketch_Fill_2, Sketch_Fill_3, Sketch_Fill_4;
Sketch_Style_Entry Sketch_Style[SKETCH_STYLE_SIZE];
static int Default_Slot_1, Default_Slot_2;

static const Sketch_Colour Fixed_Colours[20] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {165, 75, 165},  {171, 12, 36}};

// Runs parallel to Fixed_Colours: the position here is both the slot number stored in the variable
// and the row of its colour, so both lists must change together. Sketch_Red at position 4 gets
// slot 4, which is {255, 50, 50}.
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
    // A negative component marks a slot as unset, since black {0, 0, 0} is a valid colour.
    for (int i = 20; i < SKETCH_PALETTE_SIZE - 1; ++i)
        Sketch_Palette[i] = {-1, -1, -1};
    Sketch_Fill_1 = 34;
    Sketch_Fill_2 = 43;
    Sketch_Fill_3 = 26;
    Sketch_Fill_4 = 59;
    Default_Slot_1 = 0;
    Default_Slot_2 = 1;
}

void Init_Sketch_Style(void) {
    // Built from the variables' current values on each call, so later changes to them don't reach
    // the table. After Init_Sketch_Palette the first entry is {26, 13}.
    const Sketch_Style_Entry entries[SKETCH_STYLE_SIZE] = {
        {Sketch_Fill_3, Sketch_Brown},      {Sketch_Fill_2, Sketch_Light_Blue},
        {Sketch_Fill_1, Sketch_Blue},       {Sketch_Fill_4, Sketch_Grey},
        {Sketch_Fill_4, Sketch_Green},      {Sketch_Fill_2, Sketch_Slate},
        {Sketch_Fill_3, Sketch_Light_Grey}, {Sketch_Fill_1, Sketch_Blue}};
    for (int i = 0; i < SKETCH_STYLE_SIZE; ++i)
        Sketch_Style[i] = entries[i];
}

static int Slot_Is_Set(int slot) {
    // The range test comes first because callers pass slot numbers unchecked.
    if (slot < 0 || slot >= SKETCH_PALETTE_SIZE)
        return 0;
    const Sketch_Colour &c = Sketch_Palette[slot];
    return c.red >= 0 && c.green >= 0 && c.blue >= 0;
}

// Returns 0 for a set slot and 1 otherwise, when the outputs become black; null outputs are
// skipped.
int Get_Sketch_Palette_Colour(int slot, int *red, int *green, int *blue) {
    int r = 0, g = 0, b = 0, result = 1;
    if (Slot_Is_Set(slot)) {
        r = Sketch_Palette[slot].red;
        g = Sketch_Palette[slot].green;
        b = Sketch_Palette[slot].blue;
        result = 0;
    }
    if (red)
        *red = r;
    if (green)
        *green = g;
    if (blue)
        *blue = b;
    return result;
}

// Stored without a range check.
void Set_Sketch_Default_Slots(int first, int second) {
    Default_Slot_1 = first;
    Default_Slot_2 = second;
}

void Get_Sketch_Default_Slots(int *first, int *second) {
    if (first)
        *first = Default_Slot_1;
    if (second)
        *second = Default_Slot_2;
}

void Set_Sketch_Colour(int slot) {
    // An unset slot leaves the current line colour as it was.
    if (!Slot_Is_Set(slot))
        return;
    const Sketch_Colour &c = Sketch_Palette[slot];
    Set_Line_Colour(c.red, c.green, c.blue);
}

void Reset_Sketch_Palette(void) {
    // Zeros count as a set colour, so after this each slot reads as black, not as unset.
    for (auto &c : Sketch_Palette)
        c = {0, 0, 0};
    for (int *slot : Named_Slots)
        *slot = 0;
    Sketch_Fill_1 = Sketch_Fill_2 = Sketch_Fill_3 = Sketch_Fill_4 = 0;
    for (auto &e : Sketch_Style)
        e = {0, 0};
    Default_Slot_1 = Default_Slot_2 = 0;
}
