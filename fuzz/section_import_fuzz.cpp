// Fuzz target: any bytes as the answer file of the cross-section program, read into a
// record and walked by everything that reads a section's text: block and value access, the
// exchange file, the geometry caches, the three prints and the picture.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/component_files.h"
#include "fuzz_files.h"
#include "platform/recording.h"
#include "profile/import_geometry.h"
#include "profile/import_print.h"
#include "profile/section_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string folder = Fuzz_Folder();
    Set_Component_Path((folder + "/POS1").c_str());
    FILE *answer = fopen((folder + "/POS1XPRT.TMP").c_str(), "wb");
    if (!answer)
        return 0;
    fwrite(data, 1, size, answer);
    fclose(answer);
    Imported_Section *s = New_Imported_Section();
    Read_Imported_Section(s);
    double value;
    Get_Imported_Section_Value(s, ".A__", &value);
    Write_Exchange_File();
    Cache_Import_Geometry(s);
    Build_Import_Polygons(s);
    if (FILE *out = Discarding_Stream()) {
        Print_Imported_Section(out, s, 0);
        Print_Imported_Section(out, s, 1 | 2 | 8);
        Print_Thick_Walled_Import(out, s);
        fclose(out);
    }
    Draw_Imported_Section_Picture(s, 0, 0, 100, 100, 5, 3);
    Rename_Imported_Section(s, "Neuer Name");
    Reset_Import_Geometry();
    Reset_Section_Import();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
