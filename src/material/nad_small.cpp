// Small entries of the national-annex module.
#include "material/nad_small.h"

#include "material/nad_internal.h"
#include "material/nad_record.h"
#include "platform/ruvowin.h"

void NAD_Startup_Stub(int unused) {
    (void)unused;
}

int Load_EC1_Tables_DIN_1055(void) {
    EC1_Tables *tables = Get_EC1_Tables();
    const char *data = YRDGetEnv("DATA");
    char path[NAD_PATH_SIZE];
    // _NAD_Join_Path reports success with 0. A missing DATA directory and a path that cannot be
    // built both return 0, just like a record not found.
    if (!data || _NAD_Join_Path(path, data, "NAD", "VEKS-Tabs.val") != 0)
        return 0;
    return Load_EC1_Values_From_File(path, "DIN 1055-(4+5)", tables);
}
