// Fuzz target of the single-check record's text reader: any bytes; a record that reads
// writes again, reads back from what it wrote and is computed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/run_mode.h"
#include "pages/single_check_record.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    FILE *in = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!in)
        return 0;
    Single_Check_Record r{};
    int rc = Read_Single_Check_Record(in, &r);
    fclose(in);
    if (rc == 0) {
        char *text = nullptr;
        size_t length = 0;
        FILE *out = open_memstream(&text, &length);
        if (Write_Single_Check_Record(out, &r))
            __builtin_trap();
        fclose(out);
        Single_Check_Record again{};
        FILE *back = fmemopen(text, length, "r");
        if (back && Read_Single_Check_Record(back, &again))
            __builtin_trap();
        if (back)
            fclose(back);
        Free_Single_Check_Record(&again);
        free(text);
        Run_Single_Checks(&r, nullptr);
    }
    Free_Single_Check_Record(&r);
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
