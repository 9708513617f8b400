// EN 1995 block of the national-annex set: the timber partial factors per wood
// product, modification and deformation factors, deflection limits, crack and
// torsion factors and the switches of the German annex's rules
// (section "#EC5" of a national-annex file and of the old annex list).
#pragma once
#include <cstdio>

enum { EC5_PARAMETERS_VERSION = 17 };

struct EC5_Parameters {
    int variant;                 // the annex's variant, set after loading
    int version;                 // format version (as read)
    int na1_load_duration;       // 2.3.1.2(2)P: load-duration classes by Table NA.1
    int na11_penetration;        // 8.3.1.2(2)P: NA.11 for penetration depths > 4 d
    double gamma_M_lvl;          // Table 2.3: LVL, plywood, OSB
    double gamma_M_particle;     // particleboards
    double gamma_M_hard_fibre;   // hard fibreboards
    double gamma_M_medium_fibre; // medium fibreboards
    double gamma_M_mdf;          // MDF fibreboards
    double gamma_M_soft_fibre;   // soft fibreboards
    double gamma_M_connections;  // connections
    double gamma_M_nail_plates;  // punched metal plate fasteners
    double gamma_M_steel;        // steel in connections
    double gamma_M_gypsum;       // gypsum boards and the like
    int na4_kmod;                // 3.1.3: k_mod by Table NA.4
    int na15_nails;              // 8.3.2: f_ax, f_head of profiled nails by Table NA.15
    int threaded_rods;           // 8.5.3(2): threaded rods allowed
    int ltb_na;                  // 6.3.3(7): lateral-torsional buckling by the German annex
    int fasteners_simplified;    // 8.2.4(1): simplified method for fasteners
    int kmod_na1b;               // k_mod after Table NA.1, index (b)
    int fire_switch;             // stored with the fire factor, not read here
    double gamma_M_solid;        // solid timber
    double gamma_M_glulam;       // glued laminated timber
    double gamma_M_acc;          // accidental combinations
    double gamma_M_fire;         // fire design
    double k_mod[5][3];          // 3.1.3 by load-duration class and service class 1..3
    double k_def[3];             // deformation factors, service classes 1..3
    double w_inst_limit, w_inst_limit_cant; // 7.2 span/limit, normal and cantilever
    double w_fin_limit, w_fin_limit_cant;
    double w_net_fin_limit, w_net_fin_limit_cant;
    int k_cr_rule;         // 6.1.7(2): 1 = 0.67 / 1.0, 2 = the German rule
    int w_net_fin_rule;    // 7.2: 1 characteristic, 2 quasi-permanent combination
    double k_cr_solid;     // k_cr for solid timber and glulam (rule 1)
    double k_cr_other;     // k_cr otherwise (rule 1)
    int na20_reduction;    // 9.2.4.2 NA.20
    int na21_increase;     // 9.2.4.2 NA.21
    int na816_tension;     // 6.1 NA.8.1.6
    int na7_hole;          // 8.6 NA.7
    double k_shape_factor; // k_shape = 1 + factor h/b
    double k_shape_max;    // upper limit of k_shape
    double nci_633_factor; // 6.3.3 NCI factor for the relative slenderness (glulam)
    double gamma_M_clt;    // cross-laminated timber
};

// Defaults.
EC5_Parameters *Init_EC5_Parameters(EC5_Parameters *block);
void Set_EC5_Variant(EC5_Parameters *block, int variant);

// Copy and compare (non-zero when different).
void Copy_EC5_Parameters(EC5_Parameters *destination, const EC5_Parameters *source);
int Compare_EC5_Parameters(const EC5_Parameters *a, const EC5_Parameters *b);

// Text form. With positioned 0 the reader first seeks " EC5 Parameter" before
// the next "#NAD" line. The reader gives 0 after a complete read.
int Write_EC5_Parameters(FILE *file, const EC5_Parameters *block);
int Read_EC5_Parameters(FILE *file, EC5_Parameters *block, int positioned);
