// Fuzz target: any bytes as the position text file (number and title), and as a
// «»-quoted field.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_files.h"
#include "oli/list_file.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = Fuzz_Folder() + "/POS1_01.TXT";
    Fuzz_Write_File(path, data, size);
    Position_Text text;
    Read_Position_Text_File(path.c_str(), &text);
    if (strlen(text.position_number) > 6 || strlen(text.position_title) > 50)
        __builtin_trap();
    FILE *file = fmemopen((void *)data, size, "r");
    if (file) {
        char field[101];
        while (Read_Guillemet_Field(file, field) == 0)
            ;
        fclose(file);
    }
    Reset_List_File();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
