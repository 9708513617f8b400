// Fuzz target: any bytes as the output options of an input file, the remarks printed
// at the head of a list.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "base/run_mode.h"
#include "environment/user_remarks.h"
#include "fuzz_files.h"
#include "oli/output_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static FILE *list = Discarding_Stream();
    Refresh_Mode = 1;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    Output_Options options = {};
    Init_Output_Options(&options);
    if (Read_Output_Options(file, &options) == 0) {
        if (!std::isfinite(options.graphics_scale) || !std::isfinite(options.result_tolerance))
            __builtin_trap();
        if (list)
            Write_Output_Remarks(list, options.remarks);
    }
    fclose(file);
    Init_Output_Options(&options); // gives back the remarks
    return 0;
}
