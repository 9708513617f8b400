// Fuzz target: any bytes as the catalogue of typified connections in the private
// directory, read and then searched by id and by designation; a refused file has its reason.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/catalogue.h"
#include "fuzz_files.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = [] {
        setenv("YRD_PRIVAT_DATAPATH", Fuzz_Folder().c_str(), 1);
        return Fuzz_Folder() + "/EC3_TypV.dat";
    }();
    Fuzz_Write_File(path, data, size);
    if (Read_Connection_Catalogue() == 0) {
        Catalogue_Entry pattern = {};
        strcpy(pattern.profile_name, "IPE300");
        strcpy(pattern.connection_type, "IH1.1");
        strcpy(pattern.bolt_size, "M20");
        Find_Catalogue_Entries(&pattern, CATALOGUE_MATCH_TYPE | CATALOGUE_MATCH_BOLT);
        Find_Catalogue_Entries(&pattern, 0);
        Catalogue_Entry entry = {};
        entry.id = 1;
        Copy_Catalogue_Entry_By_Id(&entry);
    } else if (!Get_Catalogue_Read_Failure()[0]) {
        __builtin_trap(); // a file that is there and refused has its reason
    }
    Reset_Catalogue();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
