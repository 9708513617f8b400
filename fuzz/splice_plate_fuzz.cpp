// Fuzz target of the splice-set reader: any bytes at any joint version.
#include <cstdint>
#include <cstdio>

#include "joint/splice_plate.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    FILE *file = fmemopen((void *)(data + 1), size - 1, "r");
    if (!file)
        return 0;
    Splice_Plate_Set set;
    Clear_Splice_Plate_Set(&set);
    Read_Splice_Plate_Set(file, &set, 28 + data[0] % 16);
    fclose(file);
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
