// Choice of the typified connection by four drop-down lists (profile series, nominal height,
// connection type, bolt size): the designation of a catalogue entry turned into the list
// indices and back, kept inside what the catalogue offers, the list colours by availability,
// the matching catalogue entries and the two tables of the pages that show them.
#pragma once
#include "frame/catalogue.h"
#include "frame/position.h"

struct Drop_Down_Entry;

enum {
    SELECTION_SERIES_COUNT = 8,
    SELECTION_HEIGHT_COUNT = 25,
    SELECTION_TYPE_COUNT = 4,
    SELECTION_BOLT_COUNT = 6,
    SELECTION_MATCH_SLOTS = 100
};

// Process-wide selection state; the drop-downs bind to the four indices.
struct Connection_Selection {
    int series;       // 0 IPE, 1 IPEa, 2 IPEo, 3 IPEv, 4 HEAA, 5 HEA, 6 HEB, 7 HEM; -1 unknown
    int height;       // index into the nominal heights; -1 unknown
    int type;         // 0..3 for IH1.1..IH4.1
    int bolt;         // 0..5 for M16, M20, M22, M24, M27, M30
    int selected_hit; // chosen row among the matching entries
    int hit_count;    // matching entries filled
    int *hit_list;    // the last search result of the catalogue, or null
    Catalogue_Entry matches[SELECTION_MATCH_SLOTS];
};
extern Connection_Selection Selection;

// Tables of the lists.
extern const int Nominal_Heights[SELECTION_HEIGHT_COUNT];
extern const int Bolt_Diameters[SELECTION_BOLT_COUNT];
extern Drop_Down_Entry Series_Choices[SELECTION_SERIES_COUNT];
extern Drop_Down_Entry Height_Choices[SELECTION_HEIGHT_COUNT];
extern Drop_Down_Entry Type_Choices[SELECTION_TYPE_COUNT];
extern Drop_Down_Entry Bolt_Choices[SELECTION_BOLT_COUNT];

// The entry's designation into the indices; the matching entries gathered. Their number. A
// stored connection kept as stored (no catalogue, or one without the entry of its id or
// without its designation, whatever entry holds its id) is the one match.
int Decode_Connection_Designation(Catalogue_Entry *entry);
// The current choice, moved into what the series offers, into the entry's designation
// (id 0), the type and bolt lists recoloured, then decoded again.
void Update_Connection_Selection(Catalogue_Entry *entry);
// The selected matching entry into the record's entry (id 0 when there is none); a stored
// connection kept as stored stays until a choice moves the drop-downs (without a catalogue a
// choice is refused in a box).
void Load_Selected_Catalogue_Entry(Catalogue_Entry *entry);
// The entry that the first edit and store of the window take for a stored connection (its
// designation kept inside what the catalogue offers, then the first matching entry), found
// without changing the stored one; the selection is left decoded from the stored designation.
void Preview_Selected_Catalogue_Entry(const Catalogue_Entry *stored, Catalogue_Entry *taken);

// The type list as the joint kind offers it: for a beam-to-column joint IH2.1 and IH4.1 are
// marked as for beam splices only ("IH2.1 (Stoß)").
void Mark_Splice_Only_Types(int beam_to_column);

// The page tables; y moves below the last row.
void Draw_Catalogue_Table(int area, int x, int *y, int row_height, int line_height, int width,
                          int editable);
void Draw_Stiffness_Resistance_Table(const Typified_Connection *record, int area, int x, int *y,
                                     int row_height);

// Test support: the selection, the list tables and the page-2 arrays as at program start.
void Reset_Connection_Selection(void);
