// Profile record: the cross-section of one member (a catalogue profile known by its
// name, or a parametrised profile of 18 types, rolled or welded) with its section
// values and its steel. Here the operations that need no derivation: initialise,
// copy, compare, align dimensions, normalise a catalogue name, type groups, weld
// legs, web inclination and plate thickness; fitting a type to a catalogue name.
#pragma once
#include "material/steel_material.h"

// Kinds of a record.
enum {
    PROFILE_KIND_PARAMETRISED = 0,
    PROFILE_KIND_CATALOGUE = 1,
    PROFILE_KIND_INERT = 2 // left alone by the derivation; compared by kind and material only
};

enum { PROFILE_TYPE_COUNT = 18, PROFILE_NAME_SIZE = 40 };

// Dimensions and section values in mm (areas mm², moments of area mm⁴, I_w mm⁶),
// alpha in degrees. What the eight dimension fields mean depends on the type.
struct Profile_Record {
    int kind;           // PROFILE_KIND_*
    int type;           // 0..17, index into Profile_Type_Names; 0 = no profile
    double h;           // first dimension: overall height, leg length or diameter
    double t_w;         // second: web or wall thickness
    double b_fo, t_fo;  // top flange width and thickness
    double b_fu, t_fu;  // bottom flange width and thickness
    double b_uo, b_uu;  // box: flange overhangs beyond the webs, top and bottom
    int rolled;         // 1 rolled (radii apply), 0 welded (throats and butt flags apply)
    double r;           // root radius; hollow rectangle: outer corner radius
    double r2;          // toe radius; hollow rectangle: inner corner radius
    double a_o, a_u;    // fillet weld throats web-top flange and web-bottom flange
    int butt_o, butt_u; // full-penetration butt weld at the top / bottom flange
    int hot_formed;     // hollow sections: 1 hot-formed, 0 cold-formed
    // Section values, derived from the input above.
    double d_w;        // web depth free of fillets and welds
    double c_fo, c_fu; // width of one flange part free of fillet or weld, top and bottom
    double A_vy, A_vz; // shear areas
    double A, U;       // area and perimeter
    double y_s, z_s;   // centroid: from the left outer edge (negative) and below the top edge
    double y_M, z_M;   // shear centre relative to the centroid
    double I_y, I_z, I_yz, I_T, I_w;
    double alpha; // angle of the principal axes, degrees
    double W_pl_y, W_pl_z;
    int symmetric;    // 1 when both flanges and their welds agree within 0.01
    int pm_available; // whether the profile manager was usable when initialised or read
    Steel_Material material;
    char name[PROFILE_NAME_SIZE]; // catalogue name, left-aligned, blank-filled to 39 characters
};

// Names of the profile types, ten characters filled with blanks.
extern const char Profile_Type_Names[PROFILE_TYPE_COUNT][11];

// Init and copy. A missing record is ignored.
void Init_Profile_Record(Profile_Record *rec);
void Copy_Profile_Record(const Profile_Record *src, Profile_Record *dst);

// Compare: 1 when both describe the same profile (values within 0.01), else 0.
int Compare_Profile_Record(const Profile_Record *a, const Profile_Record *b);

// Dimensions and names.
Profile_Record *Sync_Profile_Dimensions(Profile_Record *rec);
void Normalize_Profile_Name(char *name);

// Type groups: 4 I-like, 11 tee-like, 12 channel, 9 hollow, any other code itself.
int Is_Profile_Type_In_Group(int group, int type);

// Geometry helpers. REQUIRES: a record.
void Get_Profile_Weld_Legs(const Profile_Record *rec, double *top, double *bottom, double *r2_out);
double Calc_Web_Inclination(const Profile_Record *rec);
double Get_Profile_Max_Thickness(const Profile_Record *rec);
double Get_Profile_Min_Thickness(const Profile_Record *rec);

// Type of a looked-up catalogue name (profile/profile_catalogue.h): an unset type (0) is
// set from the name's shape class, 1; a set type is kept, 1 when it fits the class, else 0.
struct Profile_Handle;
int Fit_Profile_Type_To_Catalogue(const Profile_Handle *handle, int *type);

// The default column HE280A (the other default profiles: profile/profile_defaults.h).
int Init_Profile_HE280A(Profile_Record *rec);

// Whether the environment's profile manager is usable in this process (the decision of
// Init_Profile_Manager_Link).
int Profile_Manager_Available(void);
