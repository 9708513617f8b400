// Fuzz target of the fastener reader: any bytes as a stored fastener record.
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "fastener/fastener.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file)
        return 0;
    Fastener f;
    Init_Fastener(&f);
    if (Read_Fastener(file, &f) == 0)
        Print_Fastener(&f, 0, 0, nullptr, 0);
    fclose(file);
    return 0;
}
