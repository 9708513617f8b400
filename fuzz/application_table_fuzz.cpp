// Fuzz target: any bytes as an application file APP1.DEF in a program folder below
// EXEC, read into the application table.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz_files.h"
#include "material/nad_application.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = [] {
        const std::string exec = Fuzz_Folder() + "/exec";
        std::filesystem::create_directories(exec + "/Q9-FUZZ");
        setenv("EXEC", exec.c_str(), 1);
        return exec + "/Q9-FUZZ/APP1.DEF";
    }();
    Fuzz_Write_File(path, data, size);
    Load_Application_Table();
    Reset_Application_Table();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
