// Shared state of the splice check of one beam, handed from the beam loop to the load
// sharing, the web checks and the governing check.
#pragma once
#include <cstdio>

#include "drawing/sketch_frame.h"
#include "joint/joint_options.h"
#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "oli/paragraph.h"
#include "profile/profile_record.h"
#include "sketch/component_sketches.h"

struct Splice_Beam_State {
    const Joint_Record *joint;
    const Joint_Geometry *geometry;
    int beam;                          // 1 right, 0 left
    const Profile_Record *profile;     // the beam's profile
    const Splice_Bolt_Group *bolts[3]; // the beam's bolt group of each set
    const Side_Result *forces;         // the beam's force block
    Side_Result *block;                // the block holding the beam's splice results
    double N_Ed, M_Ed, V_Ed;           // N, Nmm, N (splice signs)
    double stresses[3];                // net section: web ends, upper, lower flange (N/mm2)
    int upper_takes_part, lower_takes_part;
    int upper_by_contact, lower_by_contact;
    double gamma_M0, gamma_M2, gamma_M3;
    int utilisation; // 0: resistances only, no utilisations formed
    FILE *list;
    int detail;
    int texts, full_texts; // list with detail >= 1, >= 2
    int sketches;
    int point_section;
    int input_note;     // the first print option, handed to the input checks
    int message_boxes;  // handed to the plate component's input check only
    double M_web_bolts; // moment of the web bolts (Nmm), set by the web check
    int flat_bar;       // the left beam's profile is a flat bar
    char governing_name[64];
};

// Fills the web-force fields of the beam's splice area. 0 carried on, 1 not computable.
int _Share_Splice_Loads(Splice_Beam_State *state);

// Web plates and beam web, then the web bolts. 0 carried on, 1 not computable; the web
// check returns 2 when a component's input check failed (the bolts still follow).
int _Check_Splice_Web(Splice_Beam_State *state);
int _Check_Splice_Web_Bolts(Splice_Beam_State *state);

// Governing values of the positions and the beam, folded into the load case; the result
// lines. *splice_result becomes 1 once a beam is not computable.
void _Govern_Splice_Beam(Splice_Beam_State *state, Load_Case_Result *result, int not_computable,
                         int *splice_result, int single_side);
void _Write_Splice_Closing_Result(const Load_Case_Result *result, FILE *list, int load_case,
                                  int detail, int splice_result);

// A utilisation between 1.0 and 1.001 taken as 1.0.
double _Splice_Round_Utilisation(double u);

// Bolt positions of the web bolts of one beam (y across, z along the beam; mm) for the
// web-bolt check; returns the count or -1 for more than the table holds.
int _Splice_Web_Bolt_Positions(const Splice_Plate_Set *web, const Splice_Bolt_Group *group,
                               int beam, double y[], double z[], int capacity);

// The splice area of a beam (1 right, 0 left): in the block of the other connection.
Splice_Result *_Splice_Area(Load_Case_Result *result, int beam);

// Chapter level of the splice's headings (the joint checks' current level).
int _Splice_Chapter_Level(void);

// How a splice check frames the sketch of one basic component (plate Gk 9, bolts in shear
// Gk 11, bearing Gk 12) in a box of its own.
struct _Splice_Sketch_Frame {
    int kind;                   // 1: view 1, centred on w1/2; 2: view 2, left of w2 + x0_s r
    double side_band, top_band; // cm, handed to the box
    double x0_s;                // kind 2: reference point right of the drawing (sheet cm)
    double d5, d6;              // dimension-line step and caption distance (cm)
};
inline constexpr _Splice_Sketch_Frame Splice_Sketch_Plate = {1, 0.6, 0.0, 0.0, 0.6, 0.0};
inline constexpr _Splice_Sketch_Frame Splice_Sketch_Bolt_Shear = {1, 0.0, 0.0, 0.0, 0.0, 0.0};
inline constexpr _Splice_Sketch_Frame Splice_Sketch_Bearing = {2, 0.6, 0.6, 0.6, 0.6, 0.6};

// Closes the paragraph and draws the sketch of rec at the wanted scale 1:n (0 automatic; a
// scale too large for the box is replaced by an automatic one). Returns the model mm per
// sheet cm it was drawn at, 0 when there was nothing to draw; 0.1 times it is the n that
// keeps the next sketch at the same scale.
template <class R>
double _Draw_Splice_Sketch(FILE *list, const R *rec,
                           void (*extents)(const R *, double *, double *, double *),
                           void (*draw)(const R *, FILE *, double, double, double, double, double,
                                        int),
                           const _Splice_Sketch_Frame &frame, double scale) {
    if (!list)
        return 0.0;
    Close_Oli_Paragraph(list);
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    extents(rec, &w1, &w2, &h);
    if (frame.kind == 1)
        w2 = 0.0;
    else
        w1 = 0.0;
    const double r = Begin_Sketch_At_Scale(w1, w2, h, frame.side_band, frame.top_band, 0.0, 0.0,
                                           scale, list);
    const bool open = Sketch_Frame_Is_Open() != 0;
    if (open)
        draw(rec, list, r, frame.kind == 1 ? w1 / 2.0 : w2 + frame.x0_s * r, 0.0, frame.d5,
             frame.d6, frame.kind);
    End_Sketch_With_Note(list);
    return open ? r : 0.0;
}

// Options of the joint record read by the splice: the load sharing by the plates' stiffnesses
// (else by the profile's), the forming of utilisations, the section check at the cut.
inline bool _Splice_Shares_By_Plates(const Joint_Record *joint) {
    return Joint_Splice_Shares_By_Plates(joint);
}
inline bool _Splice_Forms_Utilisations(const Joint_Record *joint) {
    return Joint_Verifies_Load_Cases(joint);
}
inline bool _Splice_Checks_Cut(const Joint_Record *joint) {
    return Joint_Checks_Section_At_Cut(joint);
}
