// Fuzz target: any bytes as the profile record of an input file; a record read holds
// only finite dimensions and material values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "base/run_mode.h"
#include "profile/profile_record.h"
#include "profile/profile_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    Profile_Record record;
    Init_Profile_Record(&record);
    if (Read_Profile_Record(file, &record) == 0) {
        const Profile_Record &r = record;
        const Steel_Material &m = r.material;
        for (double value : {r.h, r.t_w, r.b_fo, r.t_fo, r.b_fu, r.t_fu, r.r, r.a_o, r.a_u, r.r2,
                             r.b_uo, r.b_uu, m.E, m.G, m.nu, m.beta_w, m.fy_40, m.fu_40})
            if (!std::isfinite(value))
                __builtin_trap();
    }
    fclose(file);
    Reset_Profile_Text_Notices();
    return 0;
}
