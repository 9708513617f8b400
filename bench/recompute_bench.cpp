// One recompute of the window's road on the column example (release build, headless):
//   Store_Editor_Fields, Calc_Typified_Connection without a list, Load_Editor_Fields and the
//   rebuild of the results page                                          target < 100 ms
// The example is read from examples/ih-column-joint with the environment of scripts/run-example.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run_mode.h"
#include "bench/bench_timer.h"
#include "frame/computation.h"
#include "frame/main_pages.h"
#include "frame/program.h"
#include "material/nad_active.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"

// Sets up the program headless in its own process, loads one position into the editor fields, then
// times the same store, compute, load and redraw cycle 50 times on that one record. The
// environment is set before the Init calls and the file read. The mean is judged against the
// target; the best is only printed.
int main() {
    bench::Use_Private_Data_Folder();
    const std::string source = STAHL_SOURCE_DIR;
    setenv("YRD_GUI", "headless", 1);
    setenv("EXEC", (source + "/data/exec").c_str(), 1);
    setenv("DATA", (source + "/data").c_str(), 1);
    setenv("YRD_PRIVAT_DATAPATH", (source + "/data/private").c_str(), 1);
    // Without DRAM the message log's variable keeps whatever value the caller gave it.
    const char *folder = getenv("DRAM");
    if (folder)
        setenv("YRD_MESSAGE_LOG", (std::string(folder) + "/messages.log").c_str(), 1);
    Refresh_Mode = 0;
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_Screen_Colours();
    Typified_Connection *record = Get_Position_Record();
    FILE *file = fopen((source + "/examples/ih-column-joint/POS1_01.INP").c_str(), "r");
    if (!file || Read_Typified_Connection(file, record) != 0) {
        fprintf(stderr, "recompute_bench: the column example cannot be read\n");
        return 1;
    }
    // Continues on the same stream after the record, so it must come before the fclose.
    Read_Active_NAD_Name(file);
    fclose(file);
    // Each timed round begins by storing the fields into the record, so they are filled from it
    // once beforehand.
    Load_Editor_Fields(record);
    int area = Create_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);

    const int runs = 50;
    double best = 1e30, total = 0;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        Store_Editor_Fields(record);
        Calc_Typified_Connection(record, nullptr);
        Load_Editor_Fields(record);
        Clear_View_Area(area);
        Build_Results_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Show_View_Area(area);
        // Taken after Show_View_Area, so clearing and showing the area count towards the 100 ms
        // too.
        std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
        total += ms.count();
        if (ms.count() < best)
            best = ms.count();
    }
    double mean = total / runs;
    // The negated comparison also marks a mean of exactly 100 ms as over.
    printf("%-58s %8.2f ms mean, %8.2f ms best   (target < 100 ms)%s\n",
           "recompute of the column example with page 5's rebuild", mean, best,
           bench::Over_Mark(!(mean < 100)));
    Release_View_Area(area);
    Release_Program_State();
    return bench::Exit_Status();
}
