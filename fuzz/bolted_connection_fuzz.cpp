// Fuzz target of the bolted-connection reader; a record it accepts is checked too.
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "fastener/bolted_connection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file)
        return 0;
    Bolted_Connection c;
    Init_Bolted_Connection(&c);
    Partial_Factors factors;
    Init_Partial_Factors(&factors);
    factors.gamma_M0 = 1.0;
    factors.gamma_M2 = 1.25;
    if (Read_Bolted_Connection(file, &c, 0) == 0) {
        c.factors = &factors;
        Check_Bolted_Connection(&c, nullptr, 2);
    }
    fclose(file);
    return 0;
}
