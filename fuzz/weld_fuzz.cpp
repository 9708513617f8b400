// Fuzz target of the weld reader.
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "fastener/weld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file)
        return 0;
    Weld w;
    Init_Weld(&w);
    if (Read_Weld(file, &w) == 0)
        Check_Weld_Limits(&w, 10, 10, 0, 0, nullptr, 0, "", 0);
    fclose(file);
    return 0;
}
