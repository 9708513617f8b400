// Cross-section classification after EN 1993-1-1 Table 5.2: one plate part by its c/t
// ratio under compression and bending, the stress distribution of the parts of a profile
// under N, M_y and M_z, the class of a whole profile, and the four conditions under which
// plate and shear buckling of webs and stiffeners need no further proof.
#pragma once
#include <cstdio>

struct Profile_Record;

// Plate_Part_Kind.
enum {
    PLATE_PART_INTERNAL = 0,
    PLATE_PART_OUTSTAND = 1,
    PLATE_PART_CIRCULAR = 2,
    PLATE_PART_ANGLE_H = 3, // outstand, class-3 limit 15 eps (angle, h/t)
    PLATE_PART_ANGLE_BH = 4 // outstand, class-3 limit 11.5 eps (angle, (b+h)/2t)
};

// alpha: compressed share (>= 1000 uniform compression; for outstands negative when the
// largest compression is at the supported edge). Returns the class 0 to 4.
int Classify_Plate_Part(int kind, int utilisation_class, double *utilisation, double c_t,
                        double f_y, double E, double alpha, double sigma_com, double gamma_M0,
                        FILE *list, int print_mode, const char *label);
// A part under uniform compression by its width, thickness and force (N).
int Check_Plate_c_t_Ratio(int kind, double c, double t, double f_y, double force, double gamma_M0,
                          FILE *list, int print_mode);
// alpha and the largest compressive stress (compression positive) of the top flange (A),
// bottom flange (B) and web (C) of a profile under N (compression positive), M_y, M_z.
void Calc_Psi_Elastic(const Profile_Record *profile, double *alpha_A, double *alpha_B, double N,
                      double M_y, double M_z, double *alpha_C, double *sigma_A, double *sigma_B,
                      double *sigma_C, FILE *list);

// The class of a profile (-1 for profile type 0) with the classes of its parts.
int Classify_Profile_Section(const Profile_Record *profile, double N, double M_y, double M_z,
                             double gamma_M0, int no_raise, int own_E, int *class_A, int *class_B,
                             int *class_C, int utilisation_class, double *utilisation, FILE *list,
                             int print_mode, const char *label);
double Calc_Profile_c_t_Utilisation(const Profile_Record *profile, int method, double N, double M_y,
                                    double M_z, double gamma_M0, int no_raise, int own_E,
                                    FILE *list, int print_mode);

// 1 when a more exact proof is needed (method 0 elastic-elastic, > 0 elastic-plastic).
int Check_Profile_Plate_Buckling(const Profile_Record *profile, int method, double N, double M_y,
                                 double M_z, double gamma_M0, FILE *list, int print_mode);
int Check_Web_Plate_Buckling(const Profile_Record *profile, int method, double N, double M_y,
                             double M_z, double gamma_M0, FILE *list, int print_mode);
int Check_Web_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE *list,
                             int print_mode);
// 1 when the stiffener (outstand c, thickness t) is class 4; the fourth value is unused.
int Check_Stiffener_Class(double c, double t, double f_y, double unused, double force,
                          double gamma_M0, FILE *list, int print_mode);
