// Fuzz target: any bytes as the VERSION file of a program folder below EXEC.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "fuzz_files.h"
#include "material/nad_designations.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = [] {
        const std::string exec = Fuzz_Folder() + "/exec";
        std::filesystem::create_directories(exec + "/Q9-FUZZ");
        setenv("EXEC", exec.c_str(), 1);
        return exec + "/Q9-FUZZ/VERSION";
    }();
    Fuzz_Write_File(path, data, size);
    const char *version = Read_Version_File("Q9-FUZZ");
    if (version && strlen(version) >= 256)
        __builtin_trap();
    Reset_Standard_Designations();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
