// Fuzz target: any bytes as the catalogue of typified connections in the private
// directory, read and then searched by id and by designation; a refused file has its reason.
// Read again up to an entry sought (by id, then by designation), as a refresh reads it.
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
    Catalogue_Entry sought = {};
    sought.id = 9;
    for (int by_designation = 0; by_designation < 2; by_designation++) {
        if (Read_Connection_Catalogue_Until(&sought) == 0) {
            Catalogue_Entry entry = {};
            entry.id = sought.id;
            Copy_Catalogue_Entry_By_Id(&entry);
            Find_Catalogue_Id(&sought);
        } else if (!Get_Catalogue_Read_Failure()[0]) {
            __builtin_trap();
        }
        Reset_Catalogue();
        sought.id = 0;
        strcpy(sought.profile_name, "IPE300");
        strcpy(sought.connection_type, "IH1.1");
        strcpy(sought.bolt_size, "M20");
    }
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
