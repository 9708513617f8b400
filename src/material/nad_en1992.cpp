// EN 1992 block of the national-annex set: defaults, the translation of
// DIN 1045-1, the built-in German set, copy, compare and the switch check.
#include "material/nad_en1992.h"

#include <cstddef>
#include <cstring>

#include "material/nad_designations.h"
#include "material/nad_file.h"
#include "material/nad_internal.h"
#include "material/nad_record.h"

// The position is the index used in c_min_dur and delta_c_dur_gamma; entry 0 means no class. The
// order must therefore stay as it is.
static const char *const Exposure_Class_Names[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                                     "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// Same order as joint_c, joint_mu and joint_nu, from the indented to the very smooth surface.
static const char *const Joint_Surface_Names[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
// Same order as the four values of the gamma_c and gamma_s arrays, so index 3 is the accidental
// situation with its lower factors.
static const char *const Design_Situation_Names[4] = {"ständig/veränderlich", "Ermüdung",
                                                      "Erdbeben", "außergewöhnlich"};

static void _Set4(double *a, double v0, double v1, double v2, double v3) {
    a[0] = v0;
    a[1] = v1;
    a[2] = v2;
    a[3] = v3;
}

// The names are copied into arrays inside the block, so they travel with a plain structure copy.
// The size limit cuts off a name that is too long and still terminates it.
static void _Set_Names(EC2_Parameters *b) {
    for (int i = 0; i < 12; i++)
        snprintf(b->exposure_class_names[i], sizeof b->exposure_class_names[i], "%s",
                 Exposure_Class_Names[i]);
    for (int i = 0; i < 4; i++)
        snprintf(b->joint_surface_names[i], sizeof b->joint_surface_names[i], "%s",
                 Joint_Surface_Names[i]);
    for (int i = 0; i < 4; i++)
        snprintf(b->design_situation_names[i], sizeof b->design_situation_names[i], "%s",
                 Design_Situation_Names[i]);
}

void Init_EC2_Parameters(EC2_Parameters *b) {
    if (!b)
        return;
    // Fields not named below stay zero through this, delta_c_dur_gamma among them.
    memset(b, 0, sizeof *b);
    b->variant = 0;
    // Compare_EC2_Parameters takes a version of 0 or less as a block with nothing to compare, so
    // an initialised block needs a positive one.
    b->version = 1;
    _Set_Names(b);
    // Minimum covers in cm by exposure class: index 5, XC4, has 3.0, which is 30 mm.
    static const double c_min[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
    memcpy(b->c_min_dur, c_min, sizeof c_min);
    _Set4(b->gamma_c, 1.5, 1.5, 1.5, 1.2);
    _Set4(b->gamma_s, 1.15, 1.15, 1.15, 1.0);
    _Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, 1.2);
    _Set4(b->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
    b->gamma_c_sls = 1.0;
    b->gamma_s_sls = 1.0;
    b->delta_c_dev = 1.0;
    b->delta_c_dur_st = 0;
    b->delta_c_dur_add = 0;
    b->alpha_cc = 1.0;
    b->alpha_ct = 1.0;
    b->alpha_cc_pl = 0.8;
    b->alpha_ct_pl = 0.8;
    b->alpha_lcc = 0.85;
    b->alpha_lct = 0.85;
    b->gamma_cE = 1.2;
    // The beam minimum works as a factor with a floor, 0.26 with 0.0013, and the column minimum
    // likewise with 0.10 and 0.002. The DIN 1045-1 values further down set both floors to 0.
    b->as_min_beam = 0.26;
    b->as_min_column = 0.10;
    b->as_vmin_wall = 0.002;
    b->as_min_beam_lower = 0.0013;
    b->as_min_column_lower = 0.002;
    static const double k_red[6] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8};
    memcpy(b->k_redistribution, k_red, sizeof k_red);
    b->extra_factor = 0.7;
    b->c_rd_c = 0.18;
    // Given before division by gamma_c: 0.0525 / 1.5 = 0.035, the recommended coefficient. In the
    // same way v_l_min gives 0.042 / 1.5 = 0.028 for lightweight concrete.
    b->v_min = 0.0525;
    b->k1_shear = 0.15;
    b->nu_shear = 0.6;
    b->nu_torsion = 0.6;
    b->c_lrd_c = 0.15;
    b->v_l_min = 0.042;
    b->k_l1 = 0.15;
    b->nu_l_shear = 0.5;
    b->nu_l_torsion = 0.5;
    // Limits of the strut inclination as cotangents: 1.0 is 45 degrees and 2.5 about 21.8 degrees,
    // so the smaller cotangent is the steeper strut.
    b->cot_theta_min = 1.0;
    b->cot_theta_max = 2.5;
    b->nu_1 = 0.6;
    b->nu_1l = 0.5;
    b->alpha_cw = 1.0;
    b->k_flange = 0.4;
    _Set4(b->joint_c, 0.5, 0.4, 0.2, 0.05);
    _Set4(b->joint_mu, 0.9, 0.7, 0.6, 0.5);
    _Set4(b->joint_nu, 0.6, 0.6, 0.6, 0.6);
    b->rho_w_min = 0.08;
    b->cot_theta_f_tension = 1.0;
    b->cot_theta_f_compression = 1.2;
    b->k_p = 1.5;
    b->k3_crack = 3.4;
    b->k4_crack = 0.425;
    b->k1_fatigue = 0.85;
    b->gamma_F_fat = 1.0;
    static const double K[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    memcpy(b->K_system, K, sizeof K);
    b->k1_bar_spacing = 1.0;
    b->beta_1 = 0.15;
    b->beta_2 = 0.25;
    b->theta_0_denominator = 200;
    b->thermal_conductivity_coefficient = 0.5;
    b->k_hsc_column = 1.1;
    b->k_m_hsc = 0.95;
    // The product 20 * 0.7 * 1.1 * 0.7 = 10.78, which is the recommended slenderness limit with
    // the default values for A, B and C, before division by the root of the relative normal force.
    b->lambda_lim = 10.78;
    b->alpha_cc_bridge = 0.85;
    b->alpha_ct_bridge = 1.0;
    b->c_rd_c_bridge = 0.18;
    b->v_min_bridge = 0.0525;
    b->k1_shear_bridge = 0.15;
    b->cot_theta_min_bridge = 1.0;
    b->cot_theta_max_bridge = 2.5;
    b->alpha_cw_bridge = 1.0;
    b->nu_1_bridge = 0.6;
    b->k1_fatigue_bridge = 0.85;
    static const double k_stress[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
    memcpy(b->k_stress, k_stress, sizeof k_stress);
    b->as_min_column_bridge = 0.10;
    b->as_min_column_lower_bridge = 0.002;
    // Element 0 is the pair for pre-tensioning and unbonded tendons, element 1 the wider pair for
    // bonded post-tensioning.
    b->r_sup[0] = 1.05;
    b->r_sup[1] = 1.10;
    b->r_inf[0] = 0.95;
    b->r_inf[1] = 0.90;
    // The switches checked for 1 or 2 start at 2, which is also the value Check_EC2_Switches
    // repairs them to.
    b->as_min_beam_mode = 2;
    b->as_min_column_mode = 2;
    b->as_vmin_wall_mode = 2;
    b->k2_mode = 2;
    b->k4_mode = 2;
    b->v_min_mode = 2;
    b->nu_mode = 2;
    b->v_l_min_mode = 2;
    b->nu_l_mode = 2;
    b->nu_1_mode = 2;
    b->nu_1l_mode = 2;
    b->rho_w_min_mode = 2;
    b->thermal_conductivity_mode = 1;
    b->fire_steel_class = 0;
    b->hsc_fire_class = 1;
    b->lambda_lim_mode = 2;
    b->as_min_column_mode_bridge = 2;
    b->v_min_mode_bridge = 2;
    b->nu_1_mode_bridge = 2;
    b->extra_value_1 = 0;
    b->extra_value_2 = 0;
    b->extra_switch = 0;
}

// The defaults for the standard in force: EN 1992-1-1 (4) and EN 1992-2 (21)
// take the block's defaults; any other standard the values of DIN 1045-1 placed
// in the same fields. Fields the translation does not name keep their content.
void Init_EC2_Parameters_For_Standard(int standard, EC2_Parameters *b) {
    if (!b)
        return;
    if (standard == 4 || standard == 21) {
        Init_EC2_Parameters(b);
        return;
    }
    // There is no memset on this path. Fields such as k_stress, r_sup and r_inf come through as
    // the caller left them, so the block must have been initialised before.
    b->extra_switch = 0;
    b->variant = 0;
    b->extra_value_1 = 0;
    b->extra_value_2 = 0;
    b->version = 1;
    _Set_Names(b);

    _Set4(b->gamma_c, 1.5, 1.5, 1.5, 1.3);
    _Set4(b->gamma_s, 1.15, 1.15, 1.15, 1.0);
    _Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, 1.3);
    _Set4(b->gamma_s_bridge, 1.5, 1.5, 1.5, 1.3);
    b->gamma_c_sls = 1.0;
    b->gamma_s_sls = 1.0;
    static const double c_min[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    // Only the chloride classes have an addition: 1.0 for XD1 and XS1, 0.5 for XD2 and XS2, and 0
    // for XD3 and XS3.
    static const double dc_gamma[12] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
    memcpy(b->c_min_dur, c_min, sizeof c_min);
    memcpy(b->delta_c_dur_gamma, dc_gamma, sizeof dc_gamma);
    b->delta_c_dev = 1.5;
    b->delta_c_dur_st = 0;
    b->delta_c_dur_add = 0;
    b->alpha_cc = 0.85;
    b->alpha_ct = 1.0;
    b->alpha_cc_pl = 0.85;
    b->alpha_ct_pl = 1.0;
    b->alpha_lcc = 0.75;
    b->alpha_lct = 1.0;
    b->gamma_cE = 1.5;
    b->as_min_beam = 1.0;
    b->as_min_column = 0.15;
    b->as_vmin_wall = 0.0015;
    b->as_min_beam_lower = 0;
    b->as_min_column_lower = 0;
    static const double k_red[6] = {0.64, 0.8, 0.72, 0.8, 0.7, 0.85};
    memcpy(b->k_redistribution, k_red, sizeof k_red);
    b->extra_factor = 0.8;
    b->c_rd_c = 0.15;
    b->v_min = 0;
    b->k1_shear = 0.12;
    b->nu_shear = 0.75;
    b->nu_torsion = 0.75;
    b->c_lrd_c = 0.15;
    b->v_l_min = 0;
    b->k_l1 = 0.12;
    b->nu_l_shear = 0.75;
    b->nu_l_torsion = 0.75;
    // 0.5773503 is the cotangent of 60 degrees and 3.0 that of about 18.4 degrees, a wider range
    // than the 1.0 to 2.5 of the EN defaults.
    b->cot_theta_min = 0.5773503;
    b->cot_theta_max = 3.0;
    b->nu_1 = 0.75;
    b->nu_1l = 0.75;
    b->alpha_cw = 1.0;
    b->k_flange = 0;
    // The edition selector changes only the joint values. Selector 1 takes joint_nu from nu_shear,
    // so nu_shear must be set before this point; all four surfaces then get 0.75.
    if (Get_Standard_Edition_Selector() == 1) {
        _Set4(b->joint_c, 2.4, 2.0, 1.4, 0);
        _Set4(b->joint_mu, 1.0, 0.7, 0.6, 0.5);
        _Set4(b->joint_nu, b->nu_shear, b->nu_shear, b->nu_shear, b->nu_shear);
    } else {
        _Set4(b->joint_c, 0.5, 0.4, 0.2, 0);
        _Set4(b->joint_mu, 0.9, 0.7, 0.6, 0.5);
        _Set4(b->joint_nu, 0.7, 0.5, 0.2, 0);
    }
    b->rho_w_min = 0.16;
    b->cot_theta_f_tension = 1.0;
    b->cot_theta_f_compression = 1.2;
    b->k_p = 1.0;
    // With k3 at 0 the cover term drops out of the crack spacing, and k4 = 1 / 3.6, about 0.278,
    // brings in the divisor 3.6 of DIN 1045-1.
    b->k3_crack = 0;
    b->k4_crack = 1.0 / 3.6;
    b->k1_fatigue = 1.0;
    b->gamma_F_fat = 1.0;
    static const double K[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
    memcpy(b->K_system, K, sizeof K);
    b->k1_bar_spacing = 1.0;
    b->beta_1 = 0.25;
    b->beta_2 = 0.25;
    b->theta_0_denominator = 200;
    b->thermal_conductivity_coefficient = 0;
    b->k_hsc_column = 1.0;
    b->k_m_hsc = 1.0;
    b->lambda_lim = 16.0;
    // The bridge fields repeat the general ones, so these lines must stay below the assignments
    // they read from. A changed general value then reaches the bridges by itself.
    b->alpha_cc_bridge = b->alpha_cc;
    b->alpha_ct_bridge = b->alpha_ct;
    b->c_rd_c_bridge = b->c_rd_c;
    b->v_min_bridge = b->v_min;
    b->k1_shear_bridge = b->k1_shear;
    b->cot_theta_min_bridge = b->cot_theta_min;
    b->cot_theta_max_bridge = b->cot_theta_max;
    b->alpha_cw_bridge = b->alpha_cw;
    b->nu_1_bridge = b->nu_1;
    b->k1_fatigue_bridge = 1.0;
    b->as_min_column_bridge = b->as_min_column;
    b->as_min_column_lower_bridge = b->as_min_column_lower;
    // k2 and k4 are the two switches that differ from the EN defaults, where they are 2.
    b->k2_mode = 1;
    b->k4_mode = 1;
    b->as_min_beam_mode = 2;
    b->as_min_column_mode = 2;
    b->as_vmin_wall_mode = 2;
    b->v_min_mode = 2;
    b->nu_mode = 2;
    b->v_l_min_mode = 2;
    b->nu_l_mode = 2;
    b->nu_1_mode = 2;
    b->nu_1l_mode = 2;
    b->rho_w_min_mode = 2;
    b->lambda_lim_mode = 2;
    b->thermal_conductivity_mode = 1;
    b->fire_steel_class = 0;
    b->hsc_fire_class = 1;
    // Copied from the switches set just above, so the order matters here as well.
    b->as_min_column_mode_bridge = b->as_min_column_mode;
    b->v_min_mode_bridge = b->v_min_mode;
    b->nu_1_mode_bridge = b->nu_1_mode;
}

// Stores the number and leaves the factors alone. A non-zero variant takes effect in
// Check_EC2_Switches, and blocks of different variants compare as different.
void Set_EC2_Variant(EC2_Parameters *b, int variant) {
    if (b)
        b->variant = variant;
}

void Copy_EC2_Parameters(EC2_Parameters *d, const EC2_Parameters *s) {
    if (!d || !s || d == s)
        return;
    // These three belong to the destination and are saved because the assignment overwrites the
    // whole structure. A destination with version 0 therefore still has version 0 after the copy
    // and goes on counting as not filled.
    int version = d->version;
    double extra_1 = d->extra_value_1, extra_2 = d->extra_value_2;
    *d = *s;
    d->version = version;
    d->extra_value_1 = extra_1;
    d->extra_value_2 = extra_2;
}

// The doubles from c_min_dur to r_inf and the switches from as_min_beam_mode to
// nu_1_mode_bridge stand one after the other in the record.
int Compare_EC2_Parameters(const EC2_Parameters *a, const EC2_Parameters *b) {
    if (!a || !b)
        return 1;
    // A block that is not filled counts as equal to any other, whereas a null pointer above counts
    // as different.
    if (a->version <= 0 || b->version <= 0)
        return 0;
    if (a->variant != b->variant || a->extra_switch != b->extra_switch)
        return 1;
    // The span covers the last switch as well, hence the added sizeof(int). It depends on the
    // member order: a switch declared outside it is not compared unless it gets a test of its own,
    // as variant and extra_switch have.
    const size_t first_int = offsetof(EC2_Parameters, as_min_beam_mode);
    const size_t end_int = offsetof(EC2_Parameters, nu_1_mode_bridge) + sizeof(int);
    if (memcmp((const char *)a + first_int, (const char *)b + first_int, end_int - first_int) != 0)
        return 1;
    // x and y run on beyond the 12 elements of c_min_dur through the doubles that follow; x[12] is
    // the first one after that array. A member of another type inserted before r_inf would be read
    // as a double, so none may be placed there.
    const double *x = a->c_min_dur, *y = b->c_min_dur;
    const size_t n =
        (offsetof(EC2_Parameters, r_inf) + sizeof a->r_inf - offsetof(EC2_Parameters, c_min_dur)) /
        sizeof(double);
    // Doubles go through _NAD_Differs one by one instead of the byte comparison used for the
    // switches.
    for (size_t i = 0; i < n; i++)
        if (_NAD_Differs(x[i], y[i]))
            return 1;
    return 0;
}

// Both limits are allowed values. A value outside counts as 1 even when it is repaired: 3 in the
// range 1 to 2 becomes 2 and returns 1, and a second call returns 0.
static int _Check_Range(int *value, int low, int high, int repair_value, int repair) {
    if (*value >= low && *value <= high)
        return 0;
    if (repair)
        *value = repair_value;
    return 1;
}

// Counts the switches outside their ranges and, on request, repairs them. Under
// the German variant the two high-strength concrete fire factors are 1.0 always.
int Check_EC2_Switches(EC2_Parameters *b, int repair) {
    if (!b)
        return 0;
    // This happens whatever repair says and is not counted, so even a call that only checks can
    // change the block.
    if (b->variant != 0) {
        b->k_hsc_column = 1.0;
        b->k_m_hsc = 1.0;
    }
    // Pointers rather than values, so that the loop can repair the switches in place.
    int *modes[] = {&b->k2_mode,           &b->k4_mode,
                    &b->as_min_beam_mode,  &b->as_min_column_mode,
                    &b->as_vmin_wall_mode, &b->v_min_mode,
                    &b->nu_mode,           &b->v_l_min_mode,
                    &b->nu_l_mode,         &b->nu_1_mode,
                    &b->nu_1l_mode,        &b->rho_w_min_mode,
                    &b->lambda_lim_mode,   &b->as_min_column_mode_bridge,
                    &b->v_min_mode_bridge, &b->nu_1_mode_bridge};
    int count = 0;
    for (int *mode : modes)
        count += _Check_Range(mode, 1, 2, 2, repair);
    // These three have ranges and repair values of their own. For extra_switch the repair value is
    // 1, although the initialisers set it to 0; both lie in the range.
    count += _Check_Range(&b->fire_steel_class, 0, 1, 0, repair);
    count += _Check_Range(&b->extra_switch, 0, 2, 1, repair);
    count += _Check_Range(&b->hsc_fire_class, 1, 3, 1, repair);
    return count;
}

// The EN 1992 block of the built-in German set, read once per process into a
// private record. Its block starts from the defaults, so that a German file that
// cannot be read hands out the recommended factors, never zeros.
static NAD_Record German;
static int German_Loaded = 0;

void Load_Deutschland_EC2_Parameters(EC2_Parameters *block) {
    int &loaded = German_Loaded;
    if (!block)
        return;
    // The flag is set whatever Load_NAD returns, so a failed read is not tried again until
    // _Reset_German_EC2_Block clears it.
    if (!loaded) {
        Init_EC2_Parameters(block);
        // The record is initialised before loading, so entries the load does not fill keep their
        // initial content.
        Init_NAD_Record(&German);
        Load_NAD(0, "Deutschland", &German);
        loaded = 1;
    }
    // The copy leaves version and the two extra values of the caller's block alone. The first call
    // has just set them through Init_EC2_Parameters; on later calls they are what the caller
    // brought along.
    Copy_EC2_Parameters(block, &German.ec2);
}

// Clearing the flag together with the record makes the next load read the German set afresh;
// clearing the record alone would hand out its empty block.
void _Reset_German_EC2_Block(void) {
    German_Loaded = 0;
    German = NAD_Record{};
}
