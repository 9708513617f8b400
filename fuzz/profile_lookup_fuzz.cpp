// Fuzz target: any bytes as the older profile table %DATA%/PROFIL, looked up by name through
// Lookup_Profile_Values' file wrapper (open, size, bisection, the look-up memory), the same
// name twice so that the remembered answer is taken too.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_files.h"
#include "platform/recording.h"
#include "profile/profile_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string folder = [] {
        setenv("DATA", Fuzz_Folder().c_str(), 1);
        unsetenv("EXEC"); // no profile manager: the table is read
        return Fuzz_Folder();
    }();
    Fuzz_Write_File(folder + "/PROFIL", data, size);
    // A name from the input's first record, as a hit, and fixed ones.
    std::string first(reinterpret_cast<const char *>(data), size < 15 ? size : 15);
    const char *names[] = {first.c_str(), "IPE300", "HE280A", "", "R88.9X5", "~~~", "IPE300"};
    for (const char *name : names) {
        float values[PROFILE_TABLE_VALUES];
        char code[8];
        int result = Lookup_Profile_Values(name, values, code);
        if (result < 0 || result > 2364 || strlen(code) > 7)
            __builtin_trap();
    }
    Reset_Profile_Table();
    Clear_Platform_Calls();
    return 0;
}
