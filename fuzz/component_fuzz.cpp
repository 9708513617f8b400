// Fuzz target of the component readers: the first byte chooses the reader.
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "component/tstub.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    if (size < 1)
        return 0;
    FILE *file = fmemopen(const_cast<uint8_t *>(data + 1), size - 1, "r");
    if (!file)
        return 0;
    switch (data[0] % 1) {
    default: {
        Tstub t;
        Init_Tstub(&t);
        if (Read_Tstub(file, &t) == 0)
            Check_Tstub_Input(&t, nullptr, 0, 0);
        break;
    }
    }
    fclose(file);
    return 0;
}
