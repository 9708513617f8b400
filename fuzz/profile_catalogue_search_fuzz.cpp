// Fuzz target: any bytes as the profile catalogue file in DATA, searched by primary and
// alternative names (bisection, then a scan). The seed is fifteen records of the shipped
// catalogue in its order, the searched names among them: a search reads the file through, so
// a short catalogue keeps every path at a fraction of the cost of the whole one.
#include <cstdint>
#include <cstdlib>

#include "fuzz_files.h"
#include "platform/recording.h"
#include "profile/profile_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = [] {
        setenv("DATA", Fuzz_Folder().c_str(), 1);
        return Fuzz_Folder() + "/" + Profile_Catalogue_File;
    }();
    Fuzz_Write_File(path, data, size);
    for (const char *name : {"IPE300", "HE280A", "", "zzz", "L100X10"})
        Free_Catalogue_Profile(Read_Catalogue_Profile(name));
    Reset_Profile_Catalogue();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
