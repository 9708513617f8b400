// Fuzz target: any bytes as an annex file (a national annex set with its sections).
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "material/nad_file.h"
#include "material/nad_record.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    static NAD_Record record; // large: not on the stack
    Init_NAD_Record(&record);
    Read_NAD_File(file, &record);
    fclose(file);
    Reset_NAD_State();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
