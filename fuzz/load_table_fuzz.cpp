// Fuzz target: any bytes as the load table of an input file; a table read holds only
// finite forces of a known kind, and a refusal's reason is a whole text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/memory.h"
#include "base/run_mode.h"
#include "base/text_stream.h"
#include "joint/load_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    Load_Table table = {};
    Resize_Load_Table(&table, 0, LOAD_KIND_RESISTANCES_ONLY);
    // A table read has a known kind, its count within bounds and finite forces, and no
    // reason; the reason of a refusal is a terminated text within its room.
    Read_Reason reason;
    memset(&reason, 'Z', sizeof reason);
    const int result = Read_Load_Table_Reporting(file, &table, &reason);
    if (!memchr(reason.english, 0, sizeof reason.english) ||
        !memchr(reason.german, 0, sizeof reason.german) ||
        (result == 0 && (reason.english[0] || reason.german[0])) ||
        (result != 0 && !reason.english[0] != !reason.german[0]))
        __builtin_trap();
    if (result == 0) {
        if (table.count < 1 || table.count > LOAD_TABLE_MAX_COUNT ||
            table.kind < LOAD_KIND_FACE_SYSTEM || table.kind > LOAD_KIND_FACE_SYSTEM_STATIC)
            __builtin_trap();
        for (const Load_Record *array :
             {table.face_loads_system, table.node_loads, table.face_loads_ec3})
            for (int i = 0; i < table.count; i++)
                for (double value : array[i].values)
                    if (!std::isfinite(value))
                        __builtin_trap();
    }
    fclose(file);
    Mem_Free(__FILE__, __LINE__, "load table", table.face_loads_system);
    Mem_Free(__FILE__, __LINE__, "load table", table.node_loads);
    Mem_Free(__FILE__, __LINE__, "load table", table.face_loads_ec3);
    return 0;
}
