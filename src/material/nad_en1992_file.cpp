// EN 1992 section of a national-annex file: the versioned text form of the block.
//
// The content has 30 lines. Lines 1 to 7 stand in every version; line 8 holds the
// version; every later line exists from a given version on. Version 12 was written
// with three positions that hold no numbers of these fields; the reader skips them.
#include <cstdio>
#include <cstring>

#include "base/text_stream.h"
#include "material/nad_en1992.h"
#include "material/nad_internal.h"
#include "material/nad_section_out.h"

// The layout of an older version is that of its writer as the reader takes it: lines 1 to 7,
// the version, and each later line from the version that added it on; version 12 holds no
// numbers of these fields at three places (any word stands there).
int Write_EC2_Section_To(Section_Out *out, const EC2_Parameters *b) {
    if (!out || !b)
        return 1;
    // With v = 18 every version condition below holds and the full layout is written; with v = 6
    // the output ends after k_p. Versions 13 and 14 add no values of their own: they differ from
    // 12 by real numbers where 12 has a placeholder word.
    const int v = out->version == SECTION_CURRENT ? EC2_PARAMETERS_VERSION : out->version;
    // n keeps the result of the last Section_Printf. Once it is negative, the tests on it skip
    // each later one, so the first error survives to the return. Order and number of the values
    // must match Read_EC2_Parameters, because the text carries no names that would reveal a shift.
    int n = Section_Printf(out, " %d %d %d %d %d %d %d %d %d %lf %lf %lf %lf %lf\n", b->k2_mode,
                           b->k4_mode, b->as_min_beam_mode, b->v_min_mode, b->nu_mode,
                           b->v_l_min_mode, b->nu_l_mode, b->nu_1_mode, b->rho_w_min_mode,
                           b->delta_c_dev, b->delta_c_dur_st, b->delta_c_dur_add, b->gamma_F_fat,
                           b->alpha_ct);
    const double *k = b->k_redistribution;
    if (n >= 0)
        n = Section_Printf(out, " %lf %lf %lf %lf %lf %lf %lf %lf\n", b->as_min_beam, b->rho_w_min,
                           b->cot_theta_f_tension, b->cot_theta_f_compression, k[0], k[1], k[2],
                           k[3]);
    if (n >= 0)
        n = Section_Printf(out, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", k[4], k[5],
                           b->nu_torsion, b->c_rd_c, b->v_min, b->k1_shear, b->nu_shear, b->c_lrd_c,
                           b->v_l_min, b->k_l1);
    if (n >= 0)
        n = Section_Printf(out, " %lf %lf %lf", b->nu_l_shear, b->cot_theta_min, b->cot_theta_max);
    // The word takes the place of extra_value_2, so the token count of the line is the same in all
    // versions. That lets the reader pass this point before it has seen the version number.
    if (n >= 0 && v == 12)
        Section_Any_Word(out);
    else if (n >= 0)
        n = Section_Printf(out, " %lf", b->extra_value_2);
    if (n >= 0)
        n = Section_Printf(out, " %lf %lf %lf %lf %lf %lf\n", b->nu_1, b->alpha_cw, b->k_flange,
                           b->k1_fatigue, b->k3_crack, b->k4_crack);
    for (int i = 0; i < 4 && n >= 0; i++)
        n = Section_Printf(out, " %lf %lf", b->joint_c[i], b->joint_mu[i]);
    if (n >= 0)
        n = Section_Printf(out, "\n");
    for (int i = 0; i < 12 && n >= 0; i++)
        n = Section_Printf(out, " %lf", b->c_min_dur[i]);
    if (n >= 0)
        n = Section_Printf(out, "\n");
    for (int i = 0; i < 12 && n >= 0; i++)
        n = Section_Printf(out, " %lf", b->delta_c_dur_gamma[i]);
    // The version comes only after the seven fixed lines. A new value must therefore go behind
    // this point under a higher version condition; put among the lines above, it would shift every
    // position in files already written.
    if (n >= 0)
        n = Section_Printf(out, "\n %d\n", v);
    if (n >= 0 && v >= 1) {
        n = Section_Printf(out, " %d %lf", b->nu_1l_mode, b->nu_1l);
        if (v == 12)
            Section_Any_Word(out);
        else if (n >= 0)
            n = Section_Printf(out, " %lf", b->extra_value_1);
        if (n >= 0)
            n = Section_Printf(out, "\n");
    }
    if (n >= 0 && v >= 2)
        n = Section_Printf(out, " %d %lf %d %lf\n", b->as_min_column_mode, b->as_min_column,
                           b->as_vmin_wall_mode, b->as_vmin_wall);
    if (n >= 0 && v >= 3)
        n = Section_Printf(out, " %d %lf %d\n", b->thermal_conductivity_mode,
                           b->thermal_conductivity_coefficient, b->fire_steel_class);
    for (int i = 0; i < 5 && n >= 0 && v >= 4; i++)
        n = Section_Printf(out, " %lf", b->K_system[i]);
    if (n >= 0 && v >= 4)
        n = Section_Printf(out, "\n");
    if (n >= 0 && v >= 5)
        n = Section_Printf(out, " %lf %lf %lf\n", b->alpha_cc, b->alpha_cc_pl, b->alpha_ct_pl);
    if (n >= 0 && v >= 6)
        n = Section_Printf(out, " %lf\n", b->k_p);
    if (n >= 0 && v >= 7) {
        // This condition covers several lines at once, from beta_1 to the lightweight factors
        // alpha_lcc and alpha_lct. Version 12 needs two placeholder words here, one for each
        // serviceability factor, to keep the following pairs aligned.
        n = Section_Printf(out, " %lf %lf %lf %lf", b->beta_1, b->nu_l_torsion, b->k1_bar_spacing,
                           b->beta_2);
        if (v == 12) {
            Section_Any_Word(out);
            Section_Any_Word(out);
        } else if (n >= 0) {
            n = Section_Printf(out, " %lf %lf", b->gamma_c_sls, b->gamma_s_sls);
        }
        if (n >= 0)
            n = Section_Printf(out, " %lf %lf\n", b->as_min_column_lower, b->as_min_beam_lower);
        for (int i = 0; i < 4 && n >= 0; i++)
            n = Section_Printf(out, " %lf %lf", b->gamma_c[i], b->gamma_s[i]);
        if (n >= 0)
            n = Section_Printf(out, "\n %d %d\n", b->extra_switch, b->variant);
        for (int i = 0; i < 4 && n >= 0; i++)
            n = Section_Printf(out, " %lf", b->joint_nu[i]);
        if (n >= 0)
            n = Section_Printf(out, "\n %lf %lf\n", b->alpha_lcc, b->alpha_lct);
    }
    if (n >= 0 && v >= 8)
        n = Section_Printf(out, " %d %lf\n", b->hsc_fire_class, b->k_hsc_column);
    if (n >= 0 && v >= 9)
        n = Section_Printf(out, " %lf\n", b->gamma_cE);
    if (n >= 0 && v >= 10)
        n = Section_Printf(out, " %lf\n", b->k_m_hsc);
    if (n >= 0 && v >= 11)
        n = Section_Printf(out, " %d %lf\n", b->lambda_lim_mode, b->lambda_lim);
    if (n >= 0 && v >= 12)
        n = Section_Printf(out, " %lf\n", b->extra_factor);
    if (n >= 0 && v >= 15) {
        n = Section_Printf(out, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n",
                           b->alpha_cc_bridge, b->alpha_ct_bridge, b->c_rd_c_bridge,
                           b->v_min_bridge, b->k1_shear_bridge, b->cot_theta_min_bridge,
                           b->cot_theta_max_bridge, b->alpha_cw_bridge, b->nu_1_bridge,
                           b->k1_fatigue_bridge, b->as_min_column_bridge,
                           b->as_min_column_lower_bridge);
        if (n >= 0)
            n = Section_Printf(out, " %d %d %d\n", b->as_min_column_mode_bridge,
                               b->v_min_mode_bridge, b->nu_1_mode_bridge);
    }
    if (n >= 0 && v >= 16)
        n = Section_Printf(out, " %lf  %lf  %lf  %lf %lf\n", b->k_stress[0], b->k_stress[1],
                           b->k_stress[2], b->k_stress[3], b->k_stress[4]);
    // n is not tested here but in front of each output inside, so an earlier failure still writes
    // nothing.
    if (v >= 17) {
        for (int i = 0; i < 4 && n >= 0; i++)
            n = Section_Printf(out, " %lf %lf", b->gamma_c_bridge[i], b->gamma_s_bridge[i]);
        if (n >= 0)
            n = Section_Printf(out, "\n %lf %lf %lf %lf\n", b->r_sup[0], b->r_inf[0], b->r_sup[1],
                               b->r_inf[1]);
    }
    if (n >= 0 && v >= 18)
        n = Section_Printf(out, " %lf\n", b->theta_0_denominator);
    // Turns the kept result into the return code: 1 after a negative result, 0 otherwise.
    return n < 0;
}

int Write_EC2_Parameters(FILE *f, const EC2_Parameters *b) {
    Section_Out out;
    out.file = f;
    // A null file ends here with 1, a null block in the called function with the same code. The
    // version is left as Section_Out sets it up.
    return f ? Write_EC2_Section_To(&out, b) : 1;
}

namespace {

// One value after the other, each as fscanf reads it (by the stream's own number reader,
// which a pair read by one fscanf gives too: the first value, then the second); a value
// that is not there fails the whole read, and nothing after it is read.
struct Scan {
    FILE *f;
    // Once false, it stays false: each method begins with ok && and so neither reads nor stores
    // anything more. The caller can list all reads without checks and test the flag where a
    // decision depends on it.
    bool ok = true;
    // The && fixes the order, first value before second. If the second is missing, the first has
    // already been stored.
    void dd(int *a, int *b) { ok = ok && Read_Scanf_Int(f, a) && Read_Scanf_Int(f, b); }
    void di(int *a, double *b) { ok = ok && Read_Scanf_Int(f, a) && Read_Scanf_Double(f, b); }
    void ff(double *a, double *b) {
        ok = ok && Read_Scanf_Double(f, a) && Read_Scanf_Double(f, b);
    }
    void f1(double *a) { ok = ok && Read_Scanf_Double(f, a); }
    void i1(int *a) { ok = ok && Read_Scanf_Int(f, a); }
    void fn(double *a, int n) {
        for (int i = 0; i < n; i++)
            f1(&a[i]);
    }
    // A position whose token is not a number in some files.
    void skip() {
        // The word is read only to move the stream past it; its text is dropped.
        char token[512];
        ok = ok && _NAD_Read_Word(f, token, sizeof token);
    }
};

void _Set4(double *a, double v0, double v1, double v2, double v3) {
    a[0] = v0;
    a[1] = v1;
    a[2] = v2;
    a[3] = v3;
}

// Lines 1 to 19 after the version: what the versions up to 12 added.
void _Read_Lines_9_To_24(Scan &s, EC2_Parameters *b, int v) {
    // The conditions mirror those of the writer and add up: version 9 passes through all blocks
    // from 1 to 9. Fields of skipped blocks keep what Init_EC2_Parameters gave them.
    if (v >= 1) {
        s.di(&b->nu_1l_mode, &b->nu_1l);
        if (v == 12)
            s.skip();
        else
            s.f1(&b->extra_value_1);
    }
    if (v >= 2) {
        s.di(&b->as_min_column_mode, &b->as_min_column);
        s.di(&b->as_vmin_wall_mode, &b->as_vmin_wall);
    }
    if (v >= 3) {
        s.di(&b->thermal_conductivity_mode, &b->thermal_conductivity_coefficient);
        s.i1(&b->fire_steel_class);
    }
    if (v >= 4)
        s.fn(b->K_system, 5);
    if (v >= 5) {
        s.ff(&b->alpha_cc, &b->alpha_cc_pl);
        s.f1(&b->alpha_ct_pl);
    }
    if (v >= 6)
        s.f1(&b->k_p);
    if (v <= 6) {
        // Older files held v_min for gamma_c = 1.0 and one nu for shear and torsion.
        if (s.ok) {
            // The present form divides the coefficient by gamma_c, so an old 0.035 becomes 0.035 *
            // 1.5 = 0.0525, and 0.0525 / 1.5 gives 0.035 again. The test of ok matters because
            // after a failed scan v_min may still be the default, which must not be scaled.
            b->v_min *= 1.5;
            b->nu_torsion = b->nu_shear;
            b->nu_l_torsion = b->nu_l_shear;
        }
    } else {
        s.ff(&b->beta_1, &b->nu_l_torsion);
        s.ff(&b->k1_bar_spacing, &b->beta_2);
        if (v == 12) {
            s.skip();
            s.skip();
        } else {
            s.ff(&b->gamma_c_sls, &b->gamma_s_sls);
        }
        s.ff(&b->as_min_column_lower, &b->as_min_beam_lower);
        for (int i = 0; i < 4; i++)
            s.ff(&b->gamma_c[i], &b->gamma_s[i]);
        // The variant read here decides later which bridge values fill the gap in files before
        // versions 15 and 17. For files up to version 6, which lack this line, the variant set by
        // the defaults decides.
        s.dd(&b->extra_switch, &b->variant);
        s.fn(b->joint_nu, 4);
        s.ff(&b->alpha_lcc, &b->alpha_lct);
    }
    if (v >= 8)
        s.di(&b->hsc_fire_class, &b->k_hsc_column);
    if (v >= 9)
        s.f1(&b->gamma_cE);
    if (v >= 10)
        s.f1(&b->k_m_hsc);
    if (v >= 11)
        s.di(&b->lambda_lim_mode, &b->lambda_lim);
    if (v >= 12)
        s.f1(&b->extra_factor);
}

} // namespace

// Reads the content of any version 0 to 18 from the current position; what an
// older version lacks keeps the defaults, some of them depending on the variant
// read from line 17. A failed scan stops at once with version 0.
int Read_EC2_Parameters(FILE *f, EC2_Parameters *b) {
    if (!f || !b)
        return 1;
    // The defaults must come first, since each field that the file does not hold keeps them. The
    // block is overwritten in place: after a failure it is a mix of defaults and values read so
    // far, marked by version 0.
    Init_EC2_Parameters(b);
    b->version = 0;

    Scan s{f};
    // Line ends count as blanks for these reads, so the pairs need not follow the lines of the
    // text. The nine switches are four pairs plus the integer of the following di call, which also
    // takes the first double.
    s.dd(&b->k2_mode, &b->k4_mode);
    s.dd(&b->as_min_beam_mode, &b->v_min_mode);
    s.dd(&b->nu_mode, &b->v_l_min_mode);
    s.dd(&b->nu_l_mode, &b->nu_1_mode);
    s.di(&b->rho_w_min_mode, &b->delta_c_dev);
    s.ff(&b->delta_c_dur_st, &b->delta_c_dur_add);
    s.ff(&b->gamma_F_fat, &b->alpha_ct);
    double *k = b->k_redistribution;
    s.ff(&b->as_min_beam, &b->rho_w_min);
    s.ff(&b->cot_theta_f_tension, &b->cot_theta_f_compression);
    s.ff(&k[0], &k[1]);
    s.ff(&k[2], &k[3]);
    s.ff(&k[4], &k[5]);
    s.ff(&b->nu_torsion, &b->c_rd_c);
    s.ff(&b->v_min, &b->k1_shear);
    s.ff(&b->nu_shear, &b->c_lrd_c);
    s.ff(&b->v_l_min, &b->k_l1);
    s.ff(&b->nu_l_shear, &b->cot_theta_min);
    // The position of extra_value_2 is kept as a word until the version is known.
    char token[512] = "";
    s.f1(&b->cot_theta_max);
    s.ok = s.ok && _NAD_Read_Word(f, token, sizeof token);
    s.ff(&b->nu_1, &b->alpha_cw);
    s.ff(&b->k_flange, &b->k1_fatigue);
    s.ff(&b->k3_crack, &b->k4_crack);
    for (int i = 0; i < 4; i++)
        s.ff(&b->joint_c[i], &b->joint_mu[i]);
    s.fn(b->c_min_dur, 12);
    s.fn(b->delta_c_dur_gamma, 12);
    int v = 0;
    s.i1(&v);
    // Now that the version is known, the stored word is converted. Outside version 12 it must
    // begin with a number, otherwise the whole read fails; in version 12 extra_value_2 keeps its
    // default.
    if (s.ok && v != 12)
        s.ok = sscanf(token, "%lf", &b->extra_value_2) == 1;
    // A file from a newer version is read as version 18: the known positions are taken, whatever
    // follows them stays unread, and the block reports 18.
    if (s.ok && v > EC2_PARAMETERS_VERSION)
        v = EC2_PARAMETERS_VERSION;

    if (s.ok)
        _Read_Lines_9_To_24(s, b, v);
    // Versions 7 to 11 and 13 do hold two numbers for these factors. They are read to keep the
    // position in the stream and then replaced by 1.0 here.
    if (s.ok && v <= 13) {
        b->gamma_c_sls = 1.0;
        b->gamma_s_sls = 1.0;
    }
    if (s.ok && v >= 15) {
        s.ff(&b->alpha_cc_bridge, &b->alpha_ct_bridge);
        s.ff(&b->c_rd_c_bridge, &b->v_min_bridge);
        s.ff(&b->k1_shear_bridge, &b->cot_theta_min_bridge);
        s.ff(&b->cot_theta_max_bridge, &b->alpha_cw_bridge);
        s.ff(&b->nu_1_bridge, &b->k1_fatigue_bridge);
        s.ff(&b->as_min_column_bridge, &b->as_min_column_lower_bridge);
        s.dd(&b->as_min_column_mode_bridge, &b->v_min_mode_bridge);
        s.i1(&b->nu_1_mode_bridge);
    } else if (s.ok && b->variant != 0) {
        // The German bridge values of the files before version 15.
        b->alpha_cc_bridge = 0.85;
        // With variant 0 no branch is taken and the bridge fields keep the defaults. Values and
        // modes belong together: v_min_bridge 0.0525 with mode 2 is a coefficient, nu_1_bridge
        // 0.75 with mode 1 is the value itself.
        b->alpha_ct_bridge = 1.0;
        b->c_rd_c_bridge = 0.15;
        b->v_min_bridge = 0.0525;
        b->k1_shear_bridge = 0.12;
        b->cot_theta_min_bridge = 1.0;
        b->cot_theta_max_bridge = 1.75;
        b->alpha_cw_bridge = 1.0;
        b->nu_1_bridge = 0.75;
        b->k1_fatigue_bridge = 1.0;
        b->as_min_column_bridge = 0.15;
        b->as_min_column_lower_bridge = 0.003;
        b->as_min_column_mode_bridge = 2;
        b->v_min_mode_bridge = 2;
        b->nu_1_mode_bridge = 1;
    }
    if (s.ok && v >= 16) {
        s.ff(&b->k_stress[0], &b->k_stress[1]);
        s.ff(&b->k_stress[2], &b->k_stress[3]);
        s.f1(&b->k_stress[4]);
    }
    if (s.ok && v >= 17) {
        for (int i = 0; i < 4; i++)
            s.ff(&b->gamma_c_bridge[i], &b->gamma_s_bridge[i]);
        // The text pairs upper and lower value per bond type, while the arrays are grouped by
        // upper and lower.
        s.ff(&b->r_sup[0], &b->r_inf[0]);
        s.ff(&b->r_sup[1], &b->r_inf[1]);
    } else if (s.ok && b->variant != 0) {
        // Unlike the block before, both variants are set explicitly here. They differ in the
        // accidental concrete factor, 1.3 against 1.2, and in the prestress scatter.
        _Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, 1.3);
        _Set4(b->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
        b->r_sup[0] = 1.05;
        b->r_sup[1] = 1.10;
        b->r_inf[0] = 0.95;
        b->r_inf[1] = 0.90;
    } else if (s.ok) {
        _Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, 1.2);
        _Set4(b->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
        // Factors of 1.0 leave the prestressing force unchanged, so no scatter is applied.
        b->r_sup[0] = b->r_sup[1] = b->r_inf[0] = b->r_inf[1] = 1.0;
    }
    if (s.ok && v >= 18)
        s.f1(&b->theta_0_denominator);

    if (!s.ok) {
        b->version = 0;
        _NAD_Trace(" EC2:              (failed)\n");
        return 1;
    }
    // A file of version 0 also leaves block->version at 0. Only the return value tells it from a
    // failed read.
    if (v != 0)
        b->version = v;
    // The result is not used, so a switch outside its range does not make the read fail.
    Check_EC2_Switches(b, 0);
    _NAD_Trace(" EC2: version=%2d  (ok)\n", v);
    return 0;
}
