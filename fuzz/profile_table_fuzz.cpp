// Fuzz target: the bounded bisection over an older profile table of any bytes, for a
// few keys, searching the records the bytes hold.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "profile/profile_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    FILE *file = fmemopen((void *)data, size, "rb");
    if (!file)
        return 0;
    int count = (int)(size / 160);
    if (count > 2364)
        count = 2364;
    const char *keys[] = {"IPE300", "HE280A", "", "R88.9X5 extra", "~"};
    for (const char *k : keys) {
        char key[40];
        strncpy(key, k, sizeof key - 1);
        key[sizeof key - 1] = '\0';
        float values[35];
        char code[8];
        Search_Profile_Table(key, file, count, values, code);
        Search_Profile_Table(key, file, count + 1, values, code); // one record beyond the end
    }
    fclose(file);
    return 0;
}
