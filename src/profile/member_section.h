// A member cross-section as the joint checks see it: the profile, holes and stiffener
// joints in its plates, and stress points on its plates; the thin-walled models of the
// profile types built from it (plates as chains broken by holes and joints); the stress
// points set up on the model and their stresses under six internal forces.
#pragma once
#include <cstdio>

#include "profile/profile_record.h"

struct Line_Plate_Data;

enum { STIFFENER_MAX_JOINTS = 20, PLATE_MAX_HOLES = 21, SECTION_MAX_POINTS = 50 };

// Stiffener joints along one plate (0 web or single plate, 1 top, 2 bottom flange).
struct Stiffener_Layout {
    int count; // < 0 no holes nor joints; 0 hole 0 only; n >= 1 joints 1..n, holes 0..n
    Profile_Record profile; // type 0 adds no stiffener lines
    double spare_value;
    double spacing[STIFFENER_MAX_JOINTS]; // L_1..L_20 (mm)
    int spare_ints[STIFFENER_MAX_JOINTS];
    int spare_int;
    int side; // web: 0 stiffeners on +y, 1 on -y, 2 both
};

// Holes of one plate: hole i lies in segment i; a diameter <= 0.001 is no hole.
struct Plate_Holes {
    double diameter[PLATE_MAX_HOLES];
    double position[PLATE_MAX_HOLES];
};

// Plate flags of a stress point.
enum {
    SP_TOP_FLANGE = 0x20,
    SP_BOTTOM_FLANGE = 0x40,
    SP_WEB = 0x80,
    SP_SECOND_WEB = 0x100,
};

struct Section_Stress_Point {
    int id;      // < 0 slot not in use
    int flags;   // SP_*
    int line_id; // model line the point lies on; 0 none
    double y, z; // mm
    double sigma, tau, sigma_v; // N/mm2, computed last
};

struct Member_Section_Record {
    Profile_Record profile;
    Stiffener_Layout layout[3];
    Plate_Holes holes[3];
    int mirror;
    int n_points;
    Section_Stress_Point point[SECTION_MAX_POINTS];
};

// N (N), M_y (Nmm), V_z (N), M_z (Nmm), V_y (N), T (Nmm).
struct Section_Forces {
    double N, M_y, V_z, M_z, V_y, T;
};

void Init_Member_Section_Record(Member_Section_Record *rec);
void Clear_Section_Forces(Section_Forces *forces);

// Without forces: sets up the stress points (computing the section values first); with
// forces: their stresses. 0 on success, 1 on failure.
int Calc_Section_Point_Stresses(Member_Section_Record *rec, const Section_Forces *forces,
                                FILE *out);

// Adds the model of the profile type to the engine's (cleared) model, in mm; layouts, holes
// and points may be null. Writes the line ids of the points it places.
void Build_Profile_Model(const Profile_Record *rec, const Stiffener_Layout *layouts,
                         const Plate_Holes *holes, int mirror, int n_points,
                         Section_Stress_Point *points);

// One line given in mm (all nine plate values scaled to cm), kind 0.
void Add_Profile_Line(int id, int start, int end, const Line_Plate_Data *plate_mm);

// Stiffener at a host node: see the module's source for the geometry of each type. The
// node and line ids are read and advanced; the scratch plate is left zero.
void Add_Stiffener_Lines(Line_Plate_Data *scratch, const Profile_Record *stiffener,
                         int *next_node, int *next_line, double t, int host_node, double y0,
                         double z0, double dir, int orientation);

// Offsets of a stiffener on a host plate of thickness t; results start at 0.
void Calc_Stiffener_Offsets(const Profile_Record *stiffener, double t, double *alpha,
                            double *t_wh, double *offset, double *half_gap);
void Calc_Trapezoid_Stiffener_Offsets(const Profile_Record *stiffener, double t, double *alpha,
                                      double *t_wh, double *offset, double *half_gap);
int Is_Two_Point_Stiffener(const Profile_Record *stiffener);
// Thickness where the stiffener meets the plate; 0 without a stiffener.
double Get_Stiffener_Contact_Thickness(const Profile_Record *stiffener);
// Width the stiffener covers on a plate of thickness t (mm); 0 without a stiffener.
double Calc_Stiffener_Foot_Width(const Profile_Record *stiffener, double t);
// Outer-face mode of the foot width, process-wide, on at start; returns the old mode.
int Set_Stiffener_Width_Mode(int on);
int Get_Stiffener_Width_Mode(void);

// Back to a fresh process (the stress-point table cleared); tests call it.
void Reset_Member_Section(void);
