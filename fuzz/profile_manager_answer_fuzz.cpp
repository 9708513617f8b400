// Fuzz target of the profile manager's answer file: any bytes; the name read fits the answer
// buffer and has no blank at either end.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "profile/profile_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Reset_Profile_Manager();
    FILE *file = fmemopen(size ? (void *)data : (void *)"", size ? size : 1, "r");
    if (!file)
        return 0;
    const char *name = Read_Profile_Manager_Answer(file);
    fclose(file);
    const size_t n = strlen(name);
    if (n > 100 || (n > 0 && (name[0] == ' ' || name[n - 1] == ' ')))
        __builtin_trap();
    return 0;
}
