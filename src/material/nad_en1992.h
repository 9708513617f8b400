// EN 1992 block of the national-annex set: partial factors of concrete and
// reinforcing steel per design situation for buildings and bridges, cover values,
// shear, torsion, joint, fatigue, crack, deflection and detailing coefficients,
// lightweight and plain concrete, fire (EN 1992-1-2) and bridges (EN 1992-2).
// A mode switch per parameter says whether its double is the value itself (1) or
// the coefficient of its clause's formula (2). Section "#EC2" of a national-annex
// file, in a versioned text form (current version 18).
#pragma once
#include <cstdio>

enum { EC2_PARAMETERS_VERSION = 18 };

// Design-situation arrays: persistent/transient, fatigue, earthquake, accidental.
enum { EC2_PERSISTENT = 0, EC2_FATIGUE = 1, EC2_EARTHQUAKE = 2, EC2_ACCIDENTAL = 3 };

struct EC2_Parameters {
    int variant;                      // 0 recommended rules, non-zero the German annex's
    int version;                      // text-form version as last read; 0 while incomplete
    char exposure_class_names[12][5]; // "---", "X0 ", "XC1" ... "XS3"
    char joint_surface_names[4][11];  // 6.2.5 surface categories
    char design_situation_names[4][21];
    double c_min_dur[12];         // 4.4.1.2(5) cm
    double delta_c_dur_gamma[12]; // 4.4.1.2(6) cm
    double gamma_c[4];            // 2.4.2.4(1) concrete, buildings
    double gamma_s[4];            // 2.4.2.4(1) steel, buildings
    double gamma_c_bridge[4];     // the same for bridges
    double gamma_s_bridge[4];
    double gamma_c_sls; // 2.4.2.4(2)
    double gamma_s_sls;
    double delta_c_dev;     // 4.4.1.3(1)P cm
    double delta_c_dur_st;  // 4.4.1.2(7) cm
    double delta_c_dur_add; // 4.4.1.2(8) cm
    double alpha_cc;        // 3.1.6(1)P
    double alpha_ct;        // 3.1.6(2)P
    double alpha_cc_pl;     // 12.3.1(1)
    double alpha_ct_pl;
    double alpha_lcc;           // 11.3.5(1)P
    double alpha_lct;           // 11.3.5(2)P
    double gamma_cE;            // 5.8.6(3)
    double as_min_beam;         // 9.2.1.1(1)
    double as_min_column;       // 9.5.2(2)
    double as_vmin_wall;        // 9.6.2(1)
    double as_min_beam_lower;   // lower bound of 9.2.1.1(1)
    double as_min_column_lower; // 9.5.2(2) lower bound
    double k_redistribution[6]; // 5.5(4) k1 to k6
    double extra_factor;        // carried, not interpreted
    double c_rd_c;              // 6.2.2(1)
    double v_min;               // 6.2.2(1)
    double k1_shear;            // 6.2.2(1)
    double nu_shear;            // 6.2.2(6)
    double nu_torsion;          // 6.3.2(4)
    double c_lrd_c;             // 11.6.1(1)
    double v_l_min;             // 11.6.1(1)
    double k_l1;                // 11.6.1(1)
    double nu_l_shear;          // 11.6.1(2)
    double nu_l_torsion;
    double cot_theta_min; // 6.2.3(2)
    double cot_theta_max;
    double nu_1;       // 6.2.3(3)
    double nu_1l;      // 11.6.2(1)
    double alpha_cw;   // 6.2.3(3)
    double k_flange;   // 6.2.4(6)
    double joint_c[4]; // 6.2.5(1)
    double joint_mu[4];
    double joint_nu[4];
    double rho_w_min;           // 9.2.2(5)
    double cot_theta_f_tension; // 6.2.4(4)
    double cot_theta_f_compression;
    double k_p;      // 12.6.3(2)
    double k3_crack; // 7.3.4(3)
    double k4_crack;
    double k1_fatigue;                       // 6.8.7(1)
    double gamma_F_fat;                      // 6.8.4(1)
    double K_system[5];                      // 7.4.2(2)
    double k1_bar_spacing;                   // 8.2(2)
    double beta_1;                           // 9.2.1.2(1)
    double beta_2;                           // 9.2.1.4(1)
    double theta_0_denominator;              // 5.2: theta_0 = 1/value
    double thermal_conductivity_coefficient; // EN 1992-1-2 3.3.3(1)
    double k_hsc_column;                     // EN 1992-1-2 6.4.2.1(3)
    double k_m_hsc;                          // EN 1992-1-2 6.4.2.2(2)
    double lambda_lim;                       // 5.8.3.1(1)
    double alpha_cc_bridge;                  // EN 1992-2 3.1.6(101)P
    double alpha_ct_bridge;                  // EN 1992-2 3.1.6(102)P
    double c_rd_c_bridge;                    // EN 1992-2 6.2.2(101)
    double v_min_bridge;
    double k1_shear_bridge;
    double cot_theta_min_bridge; // EN 1992-2 6.2.3
    double cot_theta_max_bridge;
    double alpha_cw_bridge; // EN 1992-2 6.2.3(103)
    double nu_1_bridge;
    double k1_fatigue_bridge;    // EN 1992-2 6.8.7(101)
    double k_stress[5];          // EN 1992-2 7.2 k1 to k5
    double as_min_column_bridge; // EN 1992-2 9.5.2(2)
    double as_min_column_lower_bridge;
    double r_sup[2]; // 5.10.9(1)P: immediate/unbonded, subsequent bond
    double r_inf[2];
    int as_min_beam_mode;
    int as_min_column_mode;
    int as_vmin_wall_mode;
    int k2_mode;
    int k4_mode;
    int v_min_mode;
    int nu_mode; // of nu_shear and nu_torsion
    int v_l_min_mode;
    int nu_l_mode; // of nu_l_shear and nu_l_torsion
    int nu_1_mode;
    int nu_1l_mode;
    int rho_w_min_mode;
    int thermal_conductivity_mode; // 1 limit value, 2 the formula
    int fire_steel_class;          // 0 class N, 1 class X
    int hsc_fire_class;            // 1, 2 or 3
    int lambda_lim_mode;
    int as_min_column_mode_bridge;
    int v_min_mode_bridge;
    int nu_1_mode_bridge;
    double extra_value_1; // carried by the text form only
    double extra_value_2;
    int extra_switch; // 0 to 2, carried
};

// Defaults.
void Init_EC2_Parameters(EC2_Parameters *block);
void Init_EC2_Parameters_For_Standard(int standard, EC2_Parameters *block);
void Load_Deutschland_EC2_Parameters(EC2_Parameters *block);
void Set_EC2_Variant(EC2_Parameters *block, int variant);

// Copy, compare (non-zero when different), check of the switches.
void Copy_EC2_Parameters(EC2_Parameters *destination, const EC2_Parameters *source);
int Compare_EC2_Parameters(const EC2_Parameters *a, const EC2_Parameters *b);
int Check_EC2_Switches(EC2_Parameters *block, int repair);

// Text form (0 after a complete read or write).
int Write_EC2_Parameters(FILE *file, const EC2_Parameters *block);
int Read_EC2_Parameters(FILE *file, EC2_Parameters *block);
