// Fastener page of the joint library: the rows of one fastener (kind, material or class,
// size or own dimensions, width across flats with the preload notes, fitted bolt, slip
// resistance, hole, countersinking, pin data), the unit pair that brackets its editing and
// the note on T-stubs with four bolts per row.
#pragma once

struct Fastener;

// Option flags of the calling check.
enum {
    FASTENER_PAGE_NO_NUT_COUNTERSINK = 0x001,
    FASTENER_PAGE_NO_COUNTERSUNK = 0x002,
    FASTENER_PAGE_NO_SLIP = 0x004,
    FASTENER_PAGE_PRELOADED_ONLY = 0x008,
    FASTENER_PAGE_NO_WIDTH_CHOICE = 0x010,
    FASTENER_PAGE_NO_SIZE = 0x020,
    FASTENER_PAGE_ELONGATION = 0x040,
    FASTENER_PAGE_NO_FITTED = 0x080,
    FASTENER_PAGE_HOLE_CHOICE = 0x100,
    FASTENER_PAGE_UP_TO_10_9 = 0x200
};

// Total length of a slotted hole while its fastener is on the page, mm.
extern double Page_Slot_Length;

// Adds the rows from (x, *y) and stores the next free y (never above the given one).
int Edit_Fastener_Page(Fastener *f, int slot, int x, int *y, int step, int half, int spare,
                       int editable, int flags, int preload_choices);

// Areas to cm², the preload to kN, a slot to its total length; and back (then the fastener
// is prepared; its result is returned). A slot shorter than the hole keeps no clearance.
Fastener *Fastener_To_Page_Units(Fastener *f);
int Fastener_From_Page_Units(Fastener *f);

// The note on T-stubs with four bolts per row; stores and returns the next free y.
int Add_Four_Bolt_Row_Note(int slot, int x, int *y, int step, int colour);

// Slot length 0 and the choice lists empty, as at program start.
void Reset_Fastener_Page(void);
