// Cover-plate splice records: the plates and the two bolt groups (left and right beam)
// of one splice position (upper flange, web or lower flange); their defaults, clearing,
// copies, comparison and text form inside the joint record's.
#pragma once
#include <cstdio>

#include "fastener/fastener.h"
#include "material/steel_plate.h"

// Position of a set in the joint.
enum { SPLICE_UPPER_FLANGE = 0, SPLICE_WEB = 1, SPLICE_LOWER_FLANGE = 2 };

// Most bolts of a group the splice checks hold in their fixed tables: of one beam's web group
// (the bearing minima per bolt), of one flange half (the bearing table) and of a row (its
// holes across one plate of the net section, the member section's PLATE_MAX_HOLES). The
// joint's data check refuses larger groups.
enum { SPLICE_WEB_MAX_BOLTS = 49, SPLICE_FLANGE_HALF_MAX_BOLTS = 49, SPLICE_ROW_MAX_BOLTS = 21 };

struct Splice_Bolt_Group {
    int row_count;             // rows along the force
    int bolts_per_row;         // bolts across the force (in a flange: per flange half)
    int thread_in_shear_plane; // 1 thread, 0 shank
    Fastener fastener;
    double e1, p1, e2, p2; // end distance, row spacing, edge distance, bolt spacing
    double e11;            // derived: innermost row to the beam end at the gap
    double e22;            // derived: last bolt of a row to the opposite plate edge
};

struct Splice_Plate_Set {
    int has_outer_plate;  // 0: the position has no splice plates
    int has_inner_plates; // flanges: the two inner plates are present
    Steel_Plate outer_plate;
    Steel_Plate inner_plate;
    Splice_Bolt_Group left_bolts;
    Splice_Bolt_Group right_bolts;
    int chamfered_edges;
    // Derived by the plate check, not stored.
    double face_offset_outer, face_offset_inner;
    double w1, w2;
};

// Defaults of a position (SPLICE_*), and an empty set.
void Init_Splice_Plate_Set(Splice_Plate_Set *set, int kind);
void Clear_Splice_Plate_Set(Splice_Plate_Set *set);

// Copies of every field (source first); a copy onto itself changes nothing.
void Copy_Splice_Plate_Set(const Splice_Plate_Set *source, Splice_Plate_Set *target);
void Copy_Splice_Bolt_Group(const Splice_Bolt_Group *source, Splice_Bolt_Group *target);

// 1 when equal (distances within 0.01 mm; the set's derived values not compared).
int Compare_Splice_Plate_Set(const Splice_Plate_Set *a, const Splice_Plate_Set *b);
int Compare_Splice_Bolt_Group(const Splice_Bolt_Group *a, const Splice_Bolt_Group *b);

// Text form: 0 on success, 1 on failure. version: the joint text form's geometry version;
// items that version does not carry keep their values.
int Write_Splice_Plate_Set(FILE *file, const Splice_Plate_Set *set);
int Read_Splice_Plate_Set(FILE *file, Splice_Plate_Set *set, int version);
