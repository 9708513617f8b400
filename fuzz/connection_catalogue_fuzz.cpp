// Fuzz target: any bytes as the catalogue of typified connections in the private
// directory, read and then searched by id and by designation; a refused file has its reason.
// Read again up to an entry sought (by id, then by designation), as a refresh reads it: the
// same result and reason as the whole read, and the entry the whole read holds for it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/catalogue.h"
#include "fuzz_files.h"
#include "platform/recording.h"

namespace {

bool Same_Entry(const Catalogue_Entry &a, const Catalogue_Entry &b) {
    const double *da = &a.t_p, *db = &b.t_p;
    for (int i = 0; i < 14; i++)
        if (memcmp(&da[i], &db[i], sizeof da[i]) != 0)
            return false;
    return a.id == b.id && strcmp(a.profile_name, b.profile_name) == 0 &&
           strcmp(a.connection_type, b.connection_type) == 0 &&
           strcmp(a.bolt_size, b.bolt_size) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = [] {
        setenv("YRD_PRIVAT_DATAPATH", Fuzz_Folder().c_str(), 1);
        return Fuzz_Folder() + "/EC3_TypV.dat";
    }();
    Fuzz_Write_File(path, data, size);
    // The entries sought: 9 by its id and by its designation, and the shipped file's last.
    Catalogue_Entry sought[3] = {};
    sought[0].id = 9;
    strcpy(sought[1].profile_name, "IPE300");
    strcpy(sought[1].connection_type, "IH1.1");
    strcpy(sought[1].bolt_size, "M20");
    sought[2].id = 249;
    Catalogue_Entry held[3] = {};
    int listed[3] = {1, 1, 1};
    const int whole = Read_Connection_Catalogue();
    const std::string reason = Get_Catalogue_Read_Failure();
    if (whole == 0) {
        Find_Catalogue_Entries(&sought[1], CATALOGUE_MATCH_TYPE | CATALOGUE_MATCH_BOLT);
        Find_Catalogue_Entries(&sought[1], 0);
        for (int k = 0; k < 3; k++) {
            held[k].id = sought[k].id ? sought[k].id : Find_Catalogue_Id(&sought[k]);
            listed[k] = Copy_Catalogue_Entry_By_Id(&held[k]);
        }
    } else if (reason.empty()) {
        __builtin_trap(); // a file that is there and refused has its reason
    }
    for (int k = 0; k < 3; k++) {
        Reset_Catalogue();
        if (Read_Connection_Catalogue_Until(&sought[k]) != whole ||
            reason != Get_Catalogue_Read_Failure())
            __builtin_trap(); // the read up to an entry judges the file as the whole read
        Catalogue_Entry entry = {};
        entry.id = held[k].id;
        if (Copy_Catalogue_Entry_By_Id(&entry) != listed[k] ||
            (listed[k] == 0 && !Same_Entry(entry, held[k])))
            __builtin_trap(); // and holds the entry the whole read holds
        Find_Catalogue_Id(&sought[k]);
    }
    Reset_Catalogue();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
