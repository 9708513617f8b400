// Results of the joint checks: the Load_Case_Result of the load combination being computed,
// holding a Side_Result block per joint side (right, then left) and the combination's governing
// utilisation, and per combination a Load_Case_Summary of what later steps read. Every step of
// a side's computation writes its values into its block; utilisations are folded into the
// side's U and the combination's U_max by one rule.
#pragma once
#include <cstdint>

#include "fastener/weld.h"
#include "joint/joint_record.h"

enum { SIDE_RESULT_ROWS = 20 };

// Results of the cover-plate splice of one beam. A beam's area lies in the block of the
// other connection (the right beam's in the left block, the left beam's in the right one).
// Utilisations dimensionless, -1.0 = not computable; forces N, moments Nmm.
struct Splice_Result {
    double M_cut;          // moment for the section check at the cut (M + V * ds / 2)
    double U_sigma_cut;    // section at the cut: stresses
    double U_ct_cut;       // section at the cut: c/t ratio
    double N_fo;           // upper flange: normal force
    double fo_U_sigma_x, fo_U_tau, fo_U_sigma_v, fo_U_stress_max;
    double fo_U_outer_plate, fo_U_inner_plates, fo_U_bolt_shear, fo_U_bearing;
    double fo_U_gov;       // governing value of the upper flange
    double N_w, M_y_w, V_z_w; // web forces
    double w_U_sigma_x, w_U_tau, w_U_sigma_v, w_U_stress_max;
    double w_U_plate, w_U_bolt_shear, w_U_bearing;
    double w_U_gov;        // governing value of the web
    double N_fu;           // lower flange: normal force
    double fu_U_sigma_x, fu_U_tau, fu_U_sigma_v, fu_U_stress_max;
    double fu_U_outer_plate, fu_U_inner_plates, fu_U_bolt_shear, fu_U_bearing;
    double fu_U_gov;       // governing value of the lower flange
    double U_sigma_cut_moved, U_ct_cut_moved; // section-at-cut utilisations as moved by the check
    double U_beam;         // governing utilisation of the beam
};

// Results of one joint side for one load combination. Forces N, moments Nmm, lengths mm,
// stresses N/mm2, angles degrees; per-row and per-group arrays hold SIDE_RESULT_ROWS entries.
struct Side_Result {
    // Design forces (EC 3 signs: N positive in compression, M positive with tension at top).
    double N_d, M_d, V_d;
    double N_c, M_c, V_c;    // lower column cut
    double N_c2, M_c2, V_c2; // upper column cut
    double N_d2, M_d2, V_d2; // opposite beam
    double M_d_face;         // moment at the face of end plate or cleats
    double N_vd, M_vd, V_vd; // haunch cut or beam end-plate splice
    double M_b, M_b2;        // beam moments at the cut before the shift to the connection plane
    double alpha_2;          // inclination of the opposite beam's connection plane
    double opp_val_1, opp_val_2, opp_val_3, opp_height;
    double N_bt, N_bc;       // flange forces: tension flange, compression flange
    double V_bt, V_bc, V_bw; // shear shares of tension flange, compression flange and web
    int32_t mirrored;        // 1: the model of this load case is the mirrored beam
    int32_t load_state;      // 0 bending, 1 compression joint, 2 tension joint
    Beam_Member_Data member; // the side's beam member data as computed in this load case
    double flange_offset_top, flange_offset_bottom;
    double edge_dist_top, edge_dist_bottom;
    double row_pitch[SIDE_RESULT_ROWS];
    double row_offset;
    double welded_flange_values[2];
    int32_t row_bolts_shear[SIDE_RESULT_ROWS];
    int32_t row_bolts[SIDE_RESULT_ROWS]; // 4, 2 or 0
    int32_t row_inner[SIDE_RESULT_ROWS]; // 1: four-bolt row taken with its inner bolts
    Weld welds[3];           // tension flange, web, compression flange
    int32_t rib_flag;
    int32_t n_rows_tension;
    int32_t n_shear_rows;
    int32_t n_rows_t;
    double h_r[SIDE_RESULT_ROWS];
    double row_dist[SIDE_RESULT_ROWS];
    // Sections at the cut: beam, column, haunch-beam cut.
    double U_sigma_b, U_ct_b, M_c_Rd;
    double U_sigma_c, U_ct_c, M_c_Rd_c;
    double U_sigma_v, U_ct_v, M_c_Rd_v;
    // Basic components.
    double V_wp_Rd;                       // 1
    double F_c_wc_Rd, F_c_wc_Rd_2;        // 2
    double b_eff_c_wc;                    // 2
    double F_t_wc_Rd;                     // 3
    double F_t_wc_Rd_row[SIDE_RESULT_ROWS], F_t_wc_Rd_group[SIDE_RESULT_ROWS];
    double b_eff_t_wc;                    // 3, welded side
    double F_t_fc_Rd, l_eff_fc;           // 4
    int32_t row_in_column_group[SIDE_RESULT_ROWS];
    double F_t_fc_Rd_row[SIDE_RESULT_ROWS];
    double b_eff_t_wc_row[SIDE_RESULT_ROWS];
    double l_eff_fc_row[SIDE_RESULT_ROWS], psi_F_fc_row[SIDE_RESULT_ROWS];
    double m2_fc_row[SIDE_RESULT_ROWS], m_fc_row[SIDE_RESULT_ROWS];
    double l_eff_fc_group[SIDE_RESULT_ROWS], F_t_fc_Rd_group[SIDE_RESULT_ROWS];
    int32_t column_group_first[SIDE_RESULT_ROWS], column_group_last[SIDE_RESULT_ROWS];
    double F_t_ep_Rd, l_eff_ep;           // 5
    int32_t row_in_plate_group[SIDE_RESULT_ROWS];
    double F_t_ep_Rd_row[SIDE_RESULT_ROWS];
    double b_eff_t_wb_row[SIDE_RESULT_ROWS];
    double l_eff_ep_row[SIDE_RESULT_ROWS], psi_F_ep_row[SIDE_RESULT_ROWS];
    double m2_ep_row[SIDE_RESULT_ROWS], m_ep_row[SIDE_RESULT_ROWS];
    int32_t row_bolts_flange[SIDE_RESULT_ROWS];
    double l_eff_ep_group[SIDE_RESULT_ROWS], F_t_ep_Rd_group[SIDE_RESULT_ROWS];
    int32_t plate_group_first[SIDE_RESULT_ROWS], plate_group_last[SIDE_RESULT_ROWS];
    double F_t_cleat_Rd;                  // 6
    double F_c_fb_Rd, F_c_fb_Rd_2;        // 7
    double V_pl_Rd_wb;                    // 7, beam web in shear; 0 when it had no shear force
    double F_t_wb_Rd;                     // 8
    double F_t_wb_Rd_row[SIDE_RESULT_ROWS], F_t_wb_Rd_group[SIDE_RESULT_ROWS];
    double F_plate_t_Rd, F_plate_c_Rd;    // 9
    double F_t_Rd_bolts;                  // 10
    double F_v_Rd_bolts;                  // 11
    // 12, cleats: the row at the column flange, and the rows at the beam flange together
    double F_b_Rd_column_row, F_b_Rd_beam_rows;
    // 12, per row; cleats: row 1 at the column flange, rows 2 .. at the beam flange
    double F_b_Rd_row[SIDE_RESULT_ROWS];
    double F_c_e_Rd;                      // 15
    double A_eff_layer;                   // 15, mm2
    double U_tt, U_ts;                    // 15
    double F_w_Rd_web;                    // stays 0: component 19 computes the flange welds
    double F_w_Rd_tension, F_w_Rd_compression; // 19
    double F_c_v_Rd, F_c_v_Rd_2;          // 20
    // Shared set-up quantities.
    double beta_j;
    double sigma_com_Ed_column, V_Ed_interaction, sigma_com_Ed_beam;
    int32_t beam_section_class, stiffeners_effective, beam_web_plate_flag;
    // Joint resistance.
    double F_t_Rd_welded, F_Rd_welded;
    double F_c_Rd_bottom, F_c_Rd_top;
    double F_tr_Rd[SIDE_RESULT_ROWS];
    double M_j_Rd;
    double N_j_t_Rd;
    double U_MNV;                         // -1.0 = not computable
    double F_tr_Rd_tension[SIDE_RESULT_ROWS];
    double F_vr_Rd[SIDE_RESULT_ROWS];
    double V_j_Rd, V_j_b_Rd;
    double U_v, U_v2;
    double N_j_c_Rd;
    double V_wp_Rd_joint, V_pl_Rd, V_ep_Rd;
    double U_wp, U_pl, U_ep, U_sb, U_ss, U_Gk, U_sc, U_sw;
    double U;                             // governing utilisation of the side; -1.0 = not computable
    double U_second;                      // second model of a frame corner
    double z_c, z_t, F_c_sum, F_t_sum;    // resultants of the N-M-V interaction
    double S_j, S_j_ini;                  // Nmm/rad
    double phi_j;                         // rad
    int32_t status_flags;                 // bit n-1: component n computed; 0x200000 rows limited
    Splice_Result splice;
    double U_splice;
    double U_local;
    double F_vr_Rd_unreduced[SIDE_RESULT_ROWS];
    int32_t n_rows_active;
    // Flags of the joint resistance for this side and load case, read by the side checks.
    int32_t any_component_flag;
    int32_t moment_component_flag;
};

// Status bit of a side whose bolt rows were limited by the elastic tension zone.
constexpr int32_t SIDE_ROWS_LIMITED = 0x200000;

struct Load_Case_Result {
    Side_Result side[2]; // right, left
    double U_max;        // governing utilisation of the combination; -1.0 = not computable
    int32_t flags;       // OR of the sides' flags: method not applicable
};

// What the steps after a combination read of one side's results: the results tables, the final
// result's scans and the hand-back to the caller. Values as in Side_Result, except V_j_Rd: the
// handed-back value, limited by the end plate's shear resistance where that was computed.
struct Side_Summary {
    double U_sigma_b, U_ct_b, M_c_Rd;
    double U_sigma_c, U_ct_c, M_c_Rd_c;
    double U_sigma_v, U_ct_v, M_c_Rd_v;
    double U_tt, U_ts;
    double M_j_Rd, N_j_t_Rd, U_MNV;
    double U_v, U_v2;
    double N_j_c_Rd;
    double V_j_Rd, V_pl_Rd;
    double U_wp, U_pl, U_ep, U_sb, U_ss, U_Gk, U_sc, U_sw;
    double U, U_second;
    double S_j, S_j_ini; // Nmm/rad
    double phi_j;        // rad
    int32_t status_flags;
    double U_splice;
    double U_local;
};

// One load combination's summary: a few hundred bytes where its work record has many kB, so that
// ten thousand combinations fit in little memory.
struct Load_Case_Summary {
    Side_Summary side[2]; // right, left
    double U_max;
    int32_t flags;
    int32_t failed; // 1: a step of the combination could not be computed: it verifies nothing
};

// The summary of a computed combination; splice, when not null, takes the two sides' splice
// areas (kept apart: only beam splices have them, and they would double every summary).
void Summarise_Load_Case(const Load_Case_Result *work, Load_Case_Summary *summary,
                         Splice_Result *splice);

// Folds a new utilisation into a governing value: a value below -0.001 (not computable)
// is taken at once and then stays; otherwise the larger value wins. Inline: every check of a
// combination folds its values, many times over.
inline void Fold_Governing_Value(double *governing, double value) {
    if (!governing)
        return;
    if (value < -0.001) {
        *governing = value;
        return;
    }
    if (*governing >= -0.001 && value > *governing)
        *governing = value;
}
