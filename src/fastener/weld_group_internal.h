// Private working data of the weld-group check: the weld lines built from the record
// (geometry, section values, points and their stresses) and the steps shared by the
// check, its report and its sketch. Not for use outside src/fastener/.
#pragma once
#include <cstdio>

#include "fastener/weld_group.h"

struct Partial_Factors;
struct Weld_Connection;

// A straight line has its two end points, a round weld four (the directions of the largest
// bending and shear stresses).
enum { WELD_LINE_POINTS = 4 };

// What a slot of a profile type offers.
struct _Weld_Slot {
    int used;       // the type has this slot
    int number;     // standard number; 0 none
    double length;  // default length, full flange widths, mm
    int part;       // throat of an all-round weld: 0 top flange, 2 web, 3 bottom flange
    double t_part;  // thickness of the connected part, mm
    double t_check; // thickness for the construction rules, mm
    int vertical;   // runs vertically (else horizontally)
    int tip;        // flange tip or leg end: all-round only, no shear of its own
    int web;        // web or side face: carries V_z in the conventional distribution
};

struct _Weld_Line {
    int present;
    _Weld_Slot slot;
    double a, l, A;              // throat, final length (mm), area (mm²)
    double I_y0, I_z0, I_yz0;    // own moments of area, mm⁴
    double y, z;                 // middle relative to the profile's centroid (z downwards)
    double py[WELD_LINE_POINTS]; // points: y' relative to the centroid
    double pz[WELD_LINE_POINTS]; // z' from the top edge; -1 empty
    double sigma[WELD_LINE_POINTS], tau_y[WELD_LINE_POINTS], tau_z[WELD_LINE_POINTS];
    int contact[WELD_LINE_POINTS];
    double N, M_y, M_z, V_y, V_z; // line forces, N and Nmm
};

struct _Weld_Group_Work {
    int type;
    int round;     // round bar or tube
    int symmetric; // the symmetric simplification applies
    int line_mode;
    const char *word, *plural; // "Naht"/"Nähte" or "Linie"/"Linien"
    double A, A_wy, A_wz, S_y, S_z, I_y, I_z, I_yz, W_t, dy, dz, sum_l, a_min;
    double s_o, s_u, r2;
    double y_s, z_s; // the profile's centroid (Get_Weld_Group_Centroid)
    int order[WELD_GROUP_SLOTS], order_count; // the present slots in the order of their checks
    double cos_half, sin_half; // of half the opening angle the stresses are turned by
    // Lines kept for a run, checked by the directional method as fillet or butt welds: the
    // strengths of each line's points, which follow from the plates and gamma_M2 alone.
    int kept_strengths;
    double f_1w_d[WELD_GROUP_SLOTS], f_2w_d[WELD_GROUP_SLOTS];
    bool strengths_missing[WELD_GROUP_SLOTS];
    int line_count; // the slots up to the last present line; no line is present after them
    // The lines end the work, so that kept lines are taken with what precedes them at once.
    _Weld_Line line[WELD_GROUP_SLOTS];
};

// Groups whose lines were taken from a run's memory since the process started (tests).
unsigned _Weld_Group_Memory_Hits(void);

// The profile's centroid as the lines need it: y_s of the left reference edge and z_s
// below the top edge; symmetric sections take it from their symmetry where the profile's
// derivation leaves it open.
void _Get_Weld_Group_Centroid(const Profile_Record *p, double *y_s, double *z_s);

// Slot description of the profile's type (used 0 for slots the type does not have).
_Weld_Slot _Get_Weld_Slot(const Profile_Record *p, int slot, double s_o, double s_u, double r2,
                          double t_plate);
// The mirror partner of a slot in the symmetric case, -1 for none.
int _Weld_Mirror_Slot(int slot);
// Builds the lines and the section values about the profile's centroid (before the
// centroid shift); 1 when a construction check failed.
int _Build_Weld_Group(Weld_Group_Check *g, _Weld_Group_Work *w, FILE *list, int level,
                      int limits_report);
// The slot printed under a number 1..12, -1 for none.
int _Weld_Slot_Of_Number(const Weld_Group_Check *g, const _Weld_Group_Work *w, int number);
// The sketch with its line table (level 1 and more).
void _Draw_Weld_Group_Sketch(const Weld_Group_Check *g, const _Weld_Group_Work *w, FILE *list,
                             int level);
// The picture of the sketch at the scale s, model mm per sheet cm (s > 0.001).
void _Draw_Weld_Group_Picture(const Weld_Group_Check *g, const _Weld_Group_Work *w, FILE *list,
                              double s, double X, double Y);
// Pen of a weld line of throat a at the scale s: s a truncated, held in 2..5.
int _Weld_Line_Pen(double s, double a);
// A weld connection set up for the group's welds: kind, opening angle, penetration, end
// craters and gamma_M2 (through factors, which must outlive k), checked on one side.
void _Init_Group_Weld_Connection(const Weld_Group_Check *g, Weld_Connection *k,
                                 Partial_Factors *factors);
