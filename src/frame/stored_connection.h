// The connection a position file stores, held against the catalogue entry its id names: the
// list says in red which stored values differ and what is computed with, and the window says
// in a box which values its choice of connection replaces.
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
enum { STORED_VALUE_COUNT = 17, STORED_WORD_COUNT = 3 };

// What the computation does with a stored value.
enum Stored_Value_Use {
    VALUE_WORD,          // a word of the designation, taken as stored
    VALUE_TAKEN,         // a dimension the joint model takes as stored
    VALUE_DERIVED,       // a dimension the joint model derives from the others (its checks)
    VALUE_IF_THREE_ROWS, // the second vertical pitch: taken with three rows, else not used
    VALUE_IF_FOUR_BOLTS  // the pitch of the outer bolt: taken with four bolts a row, else not
};

// One value of a connection: its names, where an entry holds it, and its use.
struct Stored_Value {
    const char *name;                   // as the reader's reasons name it: "p_1,1"
    const char *box_name;               // as a box names it, in plain text: "p1,1"
    const char *list_name;              // in the list's subscript mark-up
    double Catalogue_Entry::*dimension; // null for the words
    Stored_Value_Use use;
    // The inputs of a derived value in the list's mark-up, by the connection type (null for
    // the values that are not derived).
    const char *(*derived_from)(const char *connection_type);
};

// The values in the order above: the words, then the dimensions in the record's order.
extern const Stored_Value Stored_Values[STORED_VALUE_COUNT];

struct Stored_Connection_Check {
    int state;                      // STORED_*
    Catalogue_Entry listed;         // the catalogue's entry of the stored id
    int count;                      // values that differ
    int values[STORED_VALUE_COUNT]; // their numbers, in the order above
};

// Compare: the state, with the differing values. REQUIRES: a stored entry.
int Check_Stored_Connection(const Catalogue_Entry *stored, Stored_Connection_Check *check);

// The standing the list speaks of: STORED_AS_LISTED where it says nothing (a connection that
// is the catalogue's, one without an id, or no catalogue ever read), else the state.
int Get_Stored_Connection_Standing(const Catalogue_Entry *stored);

// Print: the list's red lines under the literature it names, one for each value that differs
// from the entry or that the computation does not take as stored, saying what is computed
// with (computed: the values of Get_Computed_Connection, null when nothing is computed);
// nothing where the standing is STORED_AS_LISTED (the final result gives the reason then).
void Write_Stored_Connection_Note(FILE *list, const Catalogue_Entry *stored,
                                  const Catalogue_Entry *computed);

// Show: the window's box before the entry taken by its choice replaces the stored one, naming
// each value replaced (and the entry of the stored id value for value only where that is the
// entry taken). None when the entry taken is the stored connection (but for one whose id or
// designation the catalogue lacks: the box says that it is kept), when none is stored (no
// id, no profile) or when no catalogue is held. 1 when shown.
int Show_Stored_Connection_Box(const Catalogue_Entry *stored, const Catalogue_Entry *taken);

// The same for the entry that the window's choice takes for the stored connection
// (`Preview_Selected_Catalogue_Entry`): the window's opening of a position file.
int Tell_Stored_Connection(const Catalogue_Entry *stored);
