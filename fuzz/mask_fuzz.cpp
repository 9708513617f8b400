// Reads arbitrary bytes as the text form of a cross-section mask, writes what was read.
#include "fuzz_files.h"
#include "section/mask_io.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *in = fmemopen((void *)data, size, "r");
    if (!in)
        return 0;
    Cross_Section_Mask *mask = Read_Mask(in);
    fclose(in);
    if (mask) {
        FILE *out = Discarding_Stream();
        if (out) {
            Write_Mask(out, mask);
            Dump_Mask(out, mask);
            fclose(out);
        }
        Delete_Mask(mask);
    }
    return 0;
}
