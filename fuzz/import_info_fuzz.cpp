// Fuzz target: any bytes as a position's import-information file, counted and drawn into
// a view area; the drawing ends below as many lines as were counted.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/component_files.h"
#include "frame/import_info.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static std::string folder = [] {
        char pattern[] = "/tmp/import_info_fuzz_XXXXXX";
        return std::string(mkdtemp(pattern) ? pattern : "/tmp");
    }();
    static int area = [] {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Fuzz", 10, 1);
        return Create_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
    }();
    Set_Component_Path((folder + "/POS1").c_str());
    FILE *file = fopen((folder + "/POS1.EXP").c_str(), "wb");
    if (!file)
        return 0;
    fwrite(data, 1, size, file);
    fclose(file);
    int lines = Count_Import_Info_Lines();
    Clear_View_Area(area);
    int y = 20;
    if (Draw_Import_Info(area, 20, &y, nullptr) != 20 + 22 + 18 * lines)
        __builtin_trap();
    return 0;
}
