// The connection a position file stores, held against the catalogue entry its id names: the
// list says in red which stored values differ (they are computed as stored), and the window
// says the same in a box before its choice of connection replaces them.
#pragma once
#include <cstdio>

#include "frame/catalogue.h"

// How a stored connection stands to the catalogue.
enum {
    STORED_AS_LISTED = 0,  // the entry of its id, value for value; or no id (0)
    STORED_DIFFERS = 1,    // the entry of its id holds other values
    STORED_NOT_LISTED = 2, // the catalogue holds no entry of its id
    STORED_UNCHECKED = 3   // no catalogue to compare it with
};

// The values compared: profile, type, bolt size, then the 14 dimensions in the record's order.
enum { STORED_VALUE_COUNT = 17 };

struct Stored_Connection_Check {
    int state;                      // STORED_*
    Catalogue_Entry listed;         // the catalogue's entry of the stored id
    int count;                      // values that differ
    int values[STORED_VALUE_COUNT]; // their numbers, in the order above
};

// Compare: the state, with the differing values. REQUIRES: a stored entry.
int Check_Stored_Connection(const Catalogue_Entry *stored, Stored_Connection_Check *check);

// Print: the list's red lines under the literature it names; nothing for a connection that is
// the catalogue's, or that has no id (the final result gives the reason then).
void Write_Stored_Connection_Note(FILE *list, const Catalogue_Entry *stored);

// Show: the window's box before the entry taken by its choice replaces the stored one; none
// when the entry taken is the stored connection, when none is stored (no id, no profile) or
// when no catalogue is held. 1 when shown.
int Show_Stored_Connection_Box(const Catalogue_Entry *stored, const Catalogue_Entry *taken);

// The same for the entry that the window's choice takes for the stored connection
// (`Preview_Selected_Catalogue_Entry`): the window's opening of a position file.
int Tell_Stored_Connection(const Catalogue_Entry *stored);
