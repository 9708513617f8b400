// Fuzz target: any bytes as the definition file of the EN 1991 tables and as a values
// file (one file can hold "#TAB" definitions and "#NAD" records alike).
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "base/run_mode.h"
#include "fuzz_files.h"
#include "material/nad_en1991.h"
#include "material/nad_record.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string folder = [] {
        std::filesystem::create_directories(Fuzz_Folder() + "/NAD");
        setenv("DATA", Fuzz_Folder().c_str(), 1);
        return Fuzz_Folder();
    }();
    Refresh_Mode = 1;
    Fuzz_Write_File(folder + "/NAD/VEKS-Tabs.def", data, size);
    Fuzz_Write_File(folder + "/values.def", data, size);
    EC1_Tables block = {};
    Load_EC1_Table_Definitions(&block);
    Load_EC1_Values_From_File((folder + "/values.def").c_str(), "Deutschland", &block);
    Free_EC1_Tables(&block);
    Reset_NAD_State();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
