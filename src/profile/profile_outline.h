// Profile outlines: the thin-walled midline model of a cross-section (nodes on the plate
// midlines, lines with thicknesses, end cuts, fillet radii and arcs) and the true outline
// points the section engine computes from it; the outlines of catalogue profiles by their
// family letter and of welded or built-up shapes by a few dimensions, and the shear areas
// of catalogue profiles by series.
#pragma once
#include <cstdint>

struct Catalogue_Profile;

struct Outline_Node {
    int32_t degree; // lines meeting at the node; 0: not part of the section
    double y, z;
};

struct Outline_Line {
    int32_t start, end; // node indices
    int32_t point_count;
    double t_start, t_end;
    double angle_start, angle_end; // end cuts, degrees
    double r_left_start, r_left_end, r_right_start, r_right_end;
    double sagitta; // 0 straight
    double *point_y, *point_z;
};

struct Profile_Outline {
    int32_t node_count, line_count;
    double y_min, y_max, z_min, z_max; // after Calc_Profile_Outline_Points
    Outline_Node *nodes;
    Outline_Line *lines;
};

Profile_Outline *New_Profile_Outline(int node_count, int line_count);
int Set_Outline_Node(Profile_Outline *outline, int index, double y, double z);
int Set_Outline_Line(Profile_Outline *outline, int index, int start, int end, double sagitta,
                     double t_start, double t_end, double angle_start, double angle_end,
                     double r_left_start, double r_left_end, double r_right_start,
                     double r_right_end);
// Loads the outline into the thin-walled engine's one model and computes it (the model then
// holds this section). 1 when the engine computed the section.
int Load_Outline_Into_Engine(const Profile_Outline *outline);
int Calc_Profile_Outline_Points(Profile_Outline *outline);
void Free_Profile_Outline(Profile_Outline *outline);

// Families D, E, F, K, L, R, T, U, Z; null for others and when memory runs out.
Profile_Outline *Build_Profile_Outline(const Catalogue_Profile *profile);
// Offsets c, r of the meeting points of the four arcs that replace an ellipse of half axes
// a (along the height) and b (across), and b - c and a - r.
void Calc_Oval_Tangent_Point(double a, double b, double *c, double *r, double *b_minus_c,
                             double *a_minus_r);
int Calc_Profile_Shear_Areas(const Catalogue_Profile *profile, double *web_area,
                             double *shear_area_y, double *shear_area_z);

// Welded and built-up shapes (plates with sharp edges; tubes with arcs).
Profile_Outline *Build_Box_Girder_Outline(double h, double b, double t_f, double t_w, double e);
Profile_Outline *Build_Twin_Web_Outline(double h, double b, double t_t, double t_b, double t_w,
                                        double f, double g, double w_b);
Profile_Outline *Build_Box_Section_Outline(double h, double b, double t_t, double t_b, double t_w,
                                           double f, double g);
Profile_Outline *Build_Welded_I_Outline(double h, double b_t, double b_b, double t_t, double t_b,
                                        double t_w);
Profile_Outline *Build_Welded_Box_Outline(double h, double b, double t_f, double t_w);
Profile_Outline *Build_Welded_Channel_Outline(double h, double b, double t_f, double t_w);
Profile_Outline *Build_Welded_Tee_Outline(double h, double b, double t_f, double t_w);
Profile_Outline *Build_Welded_Angle_Outline(double h, double b, double t_h, double t_v);
Profile_Outline *Build_Welded_Z_Outline(double h, double b, double t_f, double t_w);
Profile_Outline *Build_Tube_Outline(double h, double b, double t);
Profile_Outline *Build_Flat_Outline(double h, double b);
