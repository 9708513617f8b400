// Export blocks from arbitrary bytes: objects, header objects and parameter objects.
#include <cstdint>
#include <cstdio>

#include "environment/export_blocks.h"

// The same bytes are run twice through one stream: first as a header object and four objects, each
// freed at once, then, after the rewind, as parameter objects until the reader returns zero.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    Free_Export_Object(Read_Export_Header_Object(file));
    for (int i = 0; i < 4; i++)
        Free_Export_Object(Read_Export_Object(file));
    Export_Param_Obj object;
    Init_Param_Obj(&object);
    rewind(file);
    while (Read_Param_Obj(file, nullptr, &object))
        Free_Param_Obj_List(&object);
    // Frees what the last, unsuccessful read may have left in the object.
    Free_Param_Obj_List(&object);
    fclose(file);
    return 0;
}
