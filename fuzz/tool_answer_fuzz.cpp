// Answer files of the environment's tools from arbitrary bytes: the component selection's
// record keeps its terminated fields, the force selection's rows stay within their counts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "environment/component_selection.h"
#include "environment/force_selection.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    // One answer file in the private folder in memory, written anew for each input.
    static const std::string path = Fuzz_Folder() + "/ANSWER.TMP";
    Fuzz_Write_File(path, data, size);
    Component_Selection s;
    if (Read_Component_Answer(path.c_str(), &s) &&
        (strlen(s.name) >= sizeof s.name || strlen(s.archive_path) >= sizeof s.archive_path))
        __builtin_trap();
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    if (Read_Single_Section_Answer(file)) {
        float values[FORCE_SELECTION_MAX_VALUES];
        for (int row = 0; Get_Selected_Result_Values(row, values); row++)
            Get_Selected_Result_Info5(row);
    }
    Free_Selected_Members();
    for (int n = 1; n <= 3; n++) {
        rewind(file);
        Read_Multi_Section_Answer(file, n);
        Free_Selected_Members();
    }
    fclose(file);
    return 0;
}
