// Fuzz target: any bytes as the conversion file of a position, loaded into the list of
// imported sections and saved again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/component_files.h"
#include "fuzz_files.h"
#include "platform/recording.h"
#include "profile/section_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string folder = Fuzz_Folder();
    Set_Component_Path((folder + "/POS1").c_str());
    FILE *file = fopen((folder + "/POS1.FQZ").c_str(), "wb");
    if (!file)
        return 0;
    fwrite(data, 1, size, file);
    fclose(file);
    Load_Conversion_File(-1);
    Save_Conversion_File(1);
    Reset_Section_Import();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
