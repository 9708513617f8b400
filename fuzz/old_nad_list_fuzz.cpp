// Fuzz target: any bytes as the old annex list NADs-EC2.DEF, converted once into
// numbered annex files and read as the list of old sets; and as the old annex section
// of an input file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/run_mode.h"
#include "fuzz_files.h"
#include "material/nad_file.h"
#include "material/nad_old_list.h"
#include "material/nad_record.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string folder = [] {
        setenv("DRAM", Fuzz_Folder().c_str(), 1);
        return Fuzz_Folder();
    }();
    Refresh_Mode = 1;
    // The conversion writes one annex file per "#NAD" entry, and a few kilobytes of bare
    // "#NAD" lines made the run a file writer; every entry goes through the same reading,
    // so the list holds the input up to its fifth "#NAD" (the local section below reads
    // all of it).
    size_t list_size = size;
    for (size_t i = 0, entries = 0; i + 4 <= size; i++)
        if (memcmp(data + i, "#NAD", 4) == 0 && ++entries > 4) {
            list_size = i;
            break;
        }
    Fuzz_Write_File(folder + "/NADs-EC2.DEF", data, list_size);
    std::filesystem::remove_all(folder + "/NADS"); // not yet converted
    Safeguard_Proper_Version();
    Load_Old_NAD_List();
    FILE *file = fmemopen((void *)data, size, "r");
    if (file) {
        Read_Old_Local_NAD(file);
        fclose(file);
    }
    Reset_NAD_State();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
