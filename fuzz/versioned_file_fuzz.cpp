// Fuzz target: any bytes as a versioned data file holding concrete grades and
// reinforcing steels, then values of every kind in nested structures.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/memory.h"
#include "base/run_mode.h"
#include "base/versioned_file.h"
#include "material/concrete_grades.h"

// Opens the bytes as a data file and, once its version has been read, makes up to eight rounds of
// a concrete grade, a steel and one nested structure. The read calls take no stream of their own,
// so they depend on Read_Data_Version having been given it first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    if (Read_Data_Version(file, 2.0) == 0) {
        Concrete_Grade concrete = {};
        Reinforcing_Steel steel = {};
        char text[DATA_WORD_SIZE];
        char *long_text = nullptr;
        double number;
        int whole;
        for (int round = 0; round < 8 && !feof(file); round++) {
            Read_Concrete_Grade(&concrete);
            Read_Reinforcing_Steel(&steel);
            if (Read_Structure_Version(1.5) == 0) {
                Read_Versioned_Value(&number, 'd', 1.0, 2.5);
                Read_Versioned_Value(&whole, 'i', 0.0, 1.0);
                Read_Versioned_Value(text, 'c', 0.0, 0.0);
                Read_Versioned_Value(text, 's', 0.0, 0.0);
                Read_Versioned_Value(text, 't', 1.2, 0.0);
                Skip_Data_Value('s');
                Read_Versioned_Text(text, 1.1, "Vorgabe");
                Read_Versioned_Long_Text(&long_text, 1.0, "Vorgabe");
                Read_Versioned_Int(0.5, 3.0);
            }
            End_Structure_Version();
        }
        // The pointer starts null and is carried through all rounds, so it is released once, after
        // the last.
        Free_Double_Array(&long_text);
    }
    fclose(file);
    // Runs even when the version was refused, so that no reader state outlives the closed stream.
    Reset_Versioned_File();
    return 0;
}
