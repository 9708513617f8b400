// Fuzz target: any bytes as the load table of an input file.
#include <cstdint>
#include <cstdio>

#include "base/memory.h"
#include "base/run_mode.h"
#include "joint/load_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    Load_Table table = {};
    Resize_Load_Table(&table, 0, LOAD_KIND_RESISTANCES_ONLY);
    if (Read_Load_Table(file, &table) == 0 &&
        (table.count < 1 || table.count > LOAD_TABLE_MAX_COUNT))
        __builtin_trap();
    fclose(file);
    Mem_Free(__FILE__, __LINE__, "load table", table.face_loads_system);
    Mem_Free(__FILE__, __LINE__, "load table", table.node_loads);
    Mem_Free(__FILE__, __LINE__, "load table", table.face_loads_ec3);
    return 0;
}
