// Stiffening plates of a joint side: the extra compression resistance of a triangular rib
// at the compressed beam flange, the check of one web stiffener (rib pair or triangular
// rib: cross-section at flange and web, welds) and the check of the head or tension plate
// that closes a column end. Forces in N, lengths in mm; output into the list when given.
#pragma once
#include <cstdio>

#include "material/steel_plate.h"
#include "profile/profile_record.h"

// Kinds of stiffener of Calc_Rib_Dimensions_Forces.
enum {
    RIB_KIND_COMPRESSION = 0,
    RIB_KIND_TENSION = 1,
    RIB_KIND_DIAGONAL = 2,
    RIB_KIND_TRIANGULAR = 3
};

// Kinds of plate of Check_Head_Plate.
enum { HEAD_PLATE_TENSION = 0, HEAD_PLATE_COMPRESSION = 1 };

// Additional compression resistance dF_c,f,Rd (N) of a triangular rib: rib plate with t,
// legs b (along the column) and l (along the beam flange); c the unconnected corner cut-out,
// a the weld throat (0: no weld check). 0 when the rib does not act; never fails.
double Check_Triangular_Rib(const Steel_Plate *rib, FILE *stream, int level, double c, double a,
                            double gamma_M0, double gamma_M2);

// One stiffener of the section's web loaded by F (N, not negative) shared by n ribs.
// method 1 directional weld method, else simplified; s_c contact share (0..0.75); r_st the
// corner cut (< -0.001: none, <= 0.001: from the section's radius or weld). *U gets the
// largest utilisation, *web_share (may be null) the force left to the web.
// 0, or 1 when a check could not be carried out.
int Calc_Rib_Dimensions_Forces(const Profile_Record *section, int kind, int cross_section,
                               int method, double F, int n, const Steel_Plate *plate, double r_st,
                               double a_f, double a_w, double s_c, double gamma_M0, double gamma_M2,
                               double *U, double *web_share, FILE *stream, int level);

// Head plate in compression or tension plate closing a column end, loaded by F (N):
// cross-section, flange weld (butt_weld non-zero: full-penetration butt weld, else double
// fillet) and the web welds over the section's d_w. *U gets the largest utilisation.
// 0, or 1 when an input check or computation failed.
int Check_Head_Plate(const Profile_Record *section, int kind, int method, double F,
                     const Steel_Plate *plate, int butt_weld, double a_f, double a_w,
                     double gamma_M0, double gamma_M2, double *U, FILE *stream, int level);
