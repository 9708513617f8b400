// Steel-grade page: the rows of a view area that choose the grade (or aluminium alloy) of one
// Steel_Material from a coloured list and, with the user's own values, enter its strengths
// (as one pair or for three thickness bands), E, the weld correlation factor and the
// thermal coefficient. The page only adds items bound to the record's fields.
#pragma once

struct Steel_Material;

// Option flags of the page.
enum {
    STEEL_PAGE_BETA_W = 0x02, // "Korrelationsbeiwert"
    STEEL_PAGE_E = 0x04,      // "E-Modul"
    STEEL_PAGE_ALPHA_T = 0x80 // "Temperaturkoeffizient"
};

// Adds the rows from (x, *y) down with the row step and the gap between thickness bands;
// stores the next free y through y and returns y. spare is not used.
int *Edit_Steel_Grade_Page(Steel_Material *material, int slot, int x, int *y, int step, int gap,
                           int spare, int editable, int colour, int flags);
// The same with the strengths entered for three ranges of plate thickness.
int *Edit_Steel_Grade_Page_With_Bands(Steel_Material *material, int slot, int x, int *y, int step,
                                      int gap, int spare, int editable, int colour, int flags);

// Non-zero while the page shows the three thickness bands (0 at start).
extern int Steel_Grade_Band_Switch;

// Band switch off and the choice lists empty, as at program start.
void Reset_Steel_Grade_Page(void);
