// Fuzz target of the weld-connection reader; a record it accepts is checked too.
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "fastener/weld_connection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file)
        return 0;
    Weld_Connection k;
    Init_Weld_Connection(&k);
    Partial_Factors factors;
    Init_Partial_Factors(&factors);
    factors.gamma_M2 = 1.25;
    if (Read_Weld_Connection(file, &k) == 0) {
        k.factors = &factors;
        k.checks = 1;
        Check_Weld_Connection(&k, nullptr, 2, 0, "");
    }
    fclose(file);
    return 0;
}
