// Fuzz target: any bytes as the answer file of the picture tool (name and size of a
// picture).
#include <cstdint>
#include <cstring>

#include "fuzz_files.h"
#include "oli/picture_info.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = Fuzz_Folder() + "/picture.inf";
    Fuzz_Write_File(path, data, size);
    Oli_Picture_Info info;
    Set_Oli_Picture_Info_Defaults(&info);
    Read_Picture_Info_File(path.c_str(), &info);
    if (strlen(info.name) > 20)
        __builtin_trap();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
