// Fuzz target: any bytes as the user-section file of the cross-section program, read by the
// member check's section builder behind the marker of one section.
#include <cstdint>
#include <cstdio>

#include "member/check_section_build.h"
#include "section/check_section_tables.h"
#include "section/dwqb_model.h"
#include "section/section_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *f = fmemopen((void *)data, size, "r");
    if (!f)
        return 0;
    const int32_t request[7] = {0, 0, 0, 0, 0, 99, 0};
    float values[28] = {};
    Build_Check_Section(nullptr, request, "    #Q000001", values, 2, f, nullptr);
    fclose(f);
    Calc_Check_Point_Stresses(1, 1, 1, 1, 1, 1, 1, 1);
    Reset_Section_Cache();
    Reset_DWQB_Engine();
    return 0;
}
