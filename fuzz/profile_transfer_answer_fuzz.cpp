// Fuzz target: any bytes as the profile manager's answer file of the profile transfer; its
// first word becomes the chosen name, cut to 39 characters.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_files.h"
#include "pages/profile_transfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = Fuzz_Folder() + "/PROFIL";
    Fuzz_Write_File(path, data, size);
    Read_Profile_Transfer_Answer(path.c_str());
    if (!memchr(Chosen_Profile_Name, '\0', sizeof Chosen_Profile_Name))
        __builtin_trap();
    Reset_Profile_Transfer();
    return 0;
}
