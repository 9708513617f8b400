// Calculation model of frame corners and T-joints: the sub-models of the variant, the member
// ends whose forces the variant uses, the description "Berechnungsmodell" with its drawings,
// and the second model (the end-plate splice in the beam of a welded corner, or the column's
// half of a diagonal corner) that runs beside the joint's own model.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

enum {
    CORNER_SECOND_NONE = 0,
    CORNER_SECOND_BEAM_SPLICE = 1, // welded corner of variant 1: end-plate splice at L_p
    CORNER_SECOND_COLUMN = 2       // diagonal corner (variant 3): the column's half of the splice
};

// Sub-model flags of one run, from the calculation copy after its normalisation.
struct Corner_Model {
    int active;        // joint kind 2 or 3
    int kind, variant; // of the geometry
    int used_side;     // the beam side a one-sided corner computes (0 right, 1 left)
    // Member ends of the load records the variant reads (else cleared): beam 1, beam 2 (its
    // axial force separately: the cantilever of variants 1 and 2 carries none), column below,
    // column above.
    int beam_1, beam_2, beam_2_axial, column_below, column_above;
    int second;      // CORNER_SECOND_*
    int local_loads; // the intermediate plate is checked between the two models
};

// The work record of the second model's load case being computed.
extern Load_Case_Result Joint_Check_Work_Second;
// Clears that work record: a fresh-process state.
void Reset_Frame_Corner_Model(void);

// The flags of copy's kind and variant; m->active 0 for the other joint kinds.
void Set_Corner_Model(const Joint_Record *copy, Corner_Model *m);
// Clears, in every load record of the three arrays, the member ends the variant does not use.
void Clear_Corner_Loads(Joint_Record *copy, const Corner_Model *m);

// Heading of the second model in the list, or null without one.
const char *Get_Second_Model_Heading(const Joint_Record *copy, const Corner_Model *m);
// Heading of the joint's own model where a second one follows it ("geschweißter Anschluss"),
// or null.
const char *Get_First_Model_Heading(const Corner_Model *m);

// The description of the calculation model: "Berechnungsmodell" with the variant's text and,
// with "Grafik" and "Erläuterungsskizzen", the drawing of the model (its result is not used);
// the second model's heading and drawing, whose tenth becomes *drawing_scale. second may be
// null (no second model, or its data were refused). Nothing without a list.
void Write_Calculation_Model(const Joint_Record *copy, const Corner_Model *m,
                             const Joint_Record *second, FILE *list, double *drawing_scale);

// Builds the second model into second (a fresh copy with its own results array) and gives
// it, as forces perpendicular to its connection plane, the forces of copy's cut at the
// second model for every load case. Returns 0, or 1 when its data check refused it.
int Build_Second_Model(const Joint_Record *copy, const Corner_Model *m, Joint_Record *second);

// Folds the second model's governing utilisation of one load case (its work record) into the
// joint's work record first: its U_max and U_second of each side present in copy. -1 stays
// sticky as everywhere.
void Fold_Second_Model(const Joint_Record *copy, Load_Case_Result *first,
                       const Load_Case_Result *second);

// Diagonal corner, on the load cases' summaries: the column's section values of each load
// case, and the column's stiffness where it is the smaller (or cannot be computed), go into
// copy.
void Take_Over_Column_Sections(Joint_Record *copy, const Joint_Record *second);
void Take_Over_Column_Stiffness(Joint_Record *copy, const Joint_Record *second);
