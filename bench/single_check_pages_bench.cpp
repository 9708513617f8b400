// One repaint cycle of a single-connection page on the headless recorder (release build):
// the page rebuilt and its preview painted, which stores the page form, runs the input check
// twice and loads the page form again.
//   base-plate page with the first-run record                              target < 5000 us
// The bolted-connection, weld-connection and T-stub pages are not built yet.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "component/tstub_compression.h"
#include "pages/base_plate_page.h"
#include "pages/page_states.h"
#include "pages/single_check_record.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "sketch/screen_colours.h"
#include "widgets/view_area.h"

int main() {
    setenv("YRD_GUI", "headless", 1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_Screen_Colours();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Bench", 50, 1);
    int slot = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 1);

    static Single_Check_Record record{};
    FILE *f = fmemopen(const_cast<char *>(" -1\n"), 4, "r");
    Read_Single_Check_Record(f, &record);
    fclose(f);
    Tstub_Compression *c = &record.compression;
    Link_Tstub_Compression_Subrecord(c, &record.factors, record.material_given, record.loads);
    Load_Base_Plate_Page_State(c);

    const int n = 2000;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; i++) {
        if (i % 100 == 0)
            Clear_Platform_Calls();
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        int y = 10;
        Build_Base_Plate_Page(c, slot, 0, &y, 22, 16, 950, 1);
        Paint_Base_Plate_Preview(10, 10, 462, 170, c);
    }
    std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    double us = elapsed.count() / n;
    printf("%-58s %10.3f us   (target < 5000 us)%s\n", "base-plate page, one repaint cycle", us,
           us < 5000 ? "" : "   ** over target **");
    Release_View_Area(slot);
    Free_Single_Check_Record(&record);
    return 0;
}
