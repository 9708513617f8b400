// Fuzz target: any bytes as an annex file (a national annex set with its sections). A set
// that reads holds finite numbers only: a NaN or infinite partial factor would reach every
// resistance computed with it. A set refused has its reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "base/run_mode.h"
#include "material/nad_file.h"
#include "material/nad_record.h"
#include "platform/recording.h"

// An accepted set goes to _Expect_Finite_Record, which walks its parts through two overloads: this
// one takes doubles lying side by side, the other takes a braced list of single members and
// forwards to this one. A value that is not finite traps, so the fuzzer reports the input.
// Coverage is kept by hand: a double added to a record is checked only if it falls within a span
// or is named in a list.
static void _Expect_Finite(const double *values, size_t count) {
    for (size_t i = 0; i < count; i++)
        if (!std::isfinite(values[i]))
            __builtin_trap();
}

static void _Expect_Finite(std::initializer_list<double> values) {
    _Expect_Finite(values.begin(), values.size());
}

static void _Expect_Finite_Record(const NAD_Record &r) {
    // The span runs from gamma_persistent to the end of the struct, so all that follows that
    // member must be doubles; another type there would be misread as one.
    _Expect_Finite(&r.ec0.gamma_persistent[0][0],
                   (sizeof r.ec0 - offsetof(EC0_Parameters, gamma_persistent)) / sizeof(double));
    // Both end members are included. With offsets of 8 and 40 and an r_inf of 16 bytes, for
    // illustration, (40 + 16 - 8) / 8 gives 6 doubles.
    _Expect_Finite(r.ec2.c_min_dur, (offsetof(EC2_Parameters, r_inf) + sizeof r.ec2.r_inf -
                                     offsetof(EC2_Parameters, c_min_dur)) /
                                        sizeof(double));
    _Expect_Finite({r.ec2.extra_value_1, r.ec2.extra_value_2});
    const EC3_1_Parameters &a = r.ec3.ec3_1;
    const EC3_8_Parameters &b = r.ec3.ec3_8;
    _Expect_Finite({a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M0_acc, a.gamma_M1_acc,
                    a.gamma_M2_acc, a.gamma_M_fi});
    _Expect_Finite({a.lambda_LT_0, a.beta, a.f, a.k_c, b.gamma_M3, b.gamma_M4, b.gamma_M5});
    _Expect_Finite({b.gamma_M6_ser, b.gamma_M7, b.gamma_M3_ser, b.eta, b.gamma_Mf_dt_low,
                    b.gamma_Mf_sl_low, b.gamma_Mf_dt_high});
    _Expect_Finite({b.gamma_Mf_sl_high, b.gamma_M_ser});
    const EC5_Parameters &t = r.ec5;
    // The table is walked as one run; sizeof follows a change of its dimensions.
    _Expect_Finite(&t.k_mod[0][0], sizeof t.k_mod / sizeof(double));
    _Expect_Finite({t.gamma_M_lvl, t.gamma_M_particle, t.gamma_M_hard_fibre, t.gamma_M_medium_fibre,
                    t.gamma_M_mdf, t.gamma_M_soft_fibre, t.gamma_M_connections});
    _Expect_Finite({t.gamma_M_nail_plates, t.gamma_M_steel, t.gamma_M_gypsum, t.gamma_M_solid,
                    t.gamma_M_glulam, t.gamma_M_acc, t.gamma_M_fire});
    _Expect_Finite({t.k_def[0], t.k_def[1], t.k_def[2], t.w_inst_limit, t.w_inst_limit_cant,
                    t.w_fin_limit, t.w_fin_limit_cant});
    _Expect_Finite({t.w_net_fin_limit, t.w_net_fin_limit_cant, t.k_cr_solid, t.k_cr_other,
                    t.k_shape_factor, t.k_shape_max, t.nci_633_factor});
    _Expect_Finite({t.gamma_M_clt});
    const EC9_Parameters &u = r.ec9;
    _Expect_Finite({r.ec6.gamma_M, r.ec6.gamma_M_acc, r.ec6.gamma_M_seis, r.ec6.gamma_M_ser,
                    u.gamma_M0, u.gamma_M1, u.gamma_M2});
    _Expect_Finite(
        {u.gamma_Mp, u.gamma_Mw, u.gamma_Ms_ser, u.gamma_Ms_ult, u.gamma_Ma, u.gamma_Mp_ser, u.C});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    static NAD_Record record; // large: not on the stack
    // The static record outlives the input, so it is set anew before the read.
    Init_NAD_Record(&record);
    // Success is 1 here, not 0, and only then are the values examined.
    if (Read_NAD_File(file, &record) == 1)
        _Expect_Finite_Record(record);
    else if (!Get_NAD_Read_Failure()[0])
        __builtin_trap(); // a refused set is told with its reason
    fclose(file);
    Reset_NAD_State();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
