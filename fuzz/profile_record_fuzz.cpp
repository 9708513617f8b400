// Fuzz target: any bytes as the profile record of an input file.
#include <cstdint>
#include <cstdio>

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
    Read_Profile_Record(file, &record);
    fclose(file);
    Reset_Profile_Text_Notices();
    return 0;
}
