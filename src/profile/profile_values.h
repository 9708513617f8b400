// Section values of parametrised profiles in closed form: free web depth and flange
// widths, area, perimeter, shear areas, centroid, second moments and product moment,
// built from rectangles, fillet spandrels and (for the trough) trapezoids; and two small
// geometric helpers of the section checks. Every function reads the record's corrected
// dimensions and, where said, section values stored before it (mm units).
#pragma once
#include "profile/profile_record.h"

// Values the derivation stores in this order. REQUIRES: a record.
double Calc_Profile_Web_Depth(const Profile_Record *rec);                // d_w
double Calc_Profile_Flange_Outstand(const Profile_Record *rec, int top); // c_fo, c_fu
double Calc_Profile_Area(const Profile_Record *rec);                     // A
double Calc_Profile_Perimeter(const Profile_Record *rec);                // U
double Calc_Profile_Shear_Area_z(const Profile_Record *rec);             // A_vz, reads A
double Calc_Profile_Shear_Area_y(const Profile_Record *rec);             // A_vy, reads A
// Centroid: 1 and the value in *value when the type has a formula and the moment and
// area come out above 0.001, else 0 (the stored value stays).
int Calc_Profile_Centroid_z(const Profile_Record *rec, double *value); // z_s
int Calc_Profile_Centroid_y(const Profile_Record *rec, double *value); // y_s
double Calc_Profile_I_y(const Profile_Record *rec);                    // reads z_s
double Calc_Profile_I_z(const Profile_Record *rec);                    // reads y_s
double Calc_Profile_I_yz(const Profile_Record *rec);                   // reads y_s and z_s

// Geometric helpers.
double Calc_Rect_Torsion_Constant(double a, double b, double *W_T);
double Calc_Trapezoid_Area(double a, double b, double c);
