// Weld page of the joint library: the rows of one weld (kind, penetration, hole, length,
// throat, penetration depth, opening angle) in the modes the calling checks offer. Its unit
// pair and input checks are in page_states.h.
#pragma once

struct Weld;

// Modes: 0 every kind; 1 fillet throat only; 2 fillet or butt with length and angle; 3 fillet
// or butt without length; 4 as 3 with partially penetrated butt welds; below 0 mode 1 compact.
// Stores the next free y through y and returns it.
int Edit_Weld_Page(Weld *w, int slot, int x, int *y, int step, int radio_step, int spare,
                   int editable, int mode);
