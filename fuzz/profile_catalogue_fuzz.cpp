// Fuzz target: catalogue records of any bytes read one after the other.
#include <cstdint>
#include <cstdio>

#include "base/memory.h"
#include "profile/profile_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    FILE *file = fmemopen((void *)data, size, "rb");
    if (!file)
        return 0;
    Catalogue_Profile record = {};
    while (Read_Catalogue_Record(file, &record)) {
    }
    fclose(file);
    Mem_Free(__FILE__, __LINE__, "fuzz", record.name);
    Mem_Free(__FILE__, __LINE__, "fuzz", record.alt_name);
    return 0;
}
