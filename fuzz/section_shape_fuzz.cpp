// Fuzz target: the text form of a section shape from any bytes, written again when read.
#include <cstdint>
#include <cstdio>

#include "fuzz_files.h"
#include "profile/section_import.h"
#include "profile/section_shape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    FILE *file = fmemopen((void *)data, size, "rb");
    if (!file)
        return 0;
    New_Imported_Section(); // position 1 exists
    Section_Shape shape;
    Init_Section_Shape(&shape);
    if (Read_Section_Shape(file, &shape)) {
        if (FILE *out = Discarding_Stream()) {
            Write_Section_Shape(out, &shape);
            fclose(out);
        }
        Release_Section_Shape(&shape);
    }
    fclose(file);
    Reset_Section_Import();
    return 0;
}
