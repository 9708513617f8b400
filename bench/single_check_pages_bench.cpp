// One repaint cycle of each single-connection page on the headless recorder (release build):
// the page rebuilt and its preview painted, which stores the page form, runs the input check
// twice and loads the page form again; the example record of a first run.
//   bolted-connection page                                                 target < 5000 us
//   weld-connection page                                                   target < 5000 us
//   T-stub page                                                            target < 5000 us
//   base-plate page                                                        target < 5000 us
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/bench_timer.h"
#include "component/tstub_compression.h"
#include "pages/base_plate_page.h"
#include "pages/bolted_connection_page.h"
#include "pages/page_states.h"
#include "pages/single_check_record.h"
#include "pages/tstub_page.h"
#include "pages/weld_connection_page.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"

namespace {

// Times a full rebuild and repaint of four input pages that share one view area and one record.
// The timing helper empties the area and the field table, lets the build callback lay out the page
// from a fresh y, then calls the paint callback, and reports the mean over all cycles. The main
// function prepares the graphics, the sheet and the record first, since the callbacks work on the
// slot and on parts of that record. The clearing steps lie inside the measured span and count
// towards the result.
void Time(const char *name, int slot, const std::function<void(int *)> &build,
          const std::function<void()> &paint) {
    const int n = 2000;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; i++) {
        // Empties the recorded calls at i = 0, 100, up to 1900, so they do not pile up over 2000
        // cycles. The one at i = 0 also drops what the setup or the previous page recorded.
        if (i % 100 == 0)
            Clear_Platform_Calls();
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        // The build callback gets the address of y and may move it, so each cycle starts again at
        // 10 and the page does not drift downwards.
        int y = 10;
        build(&y);
        paint();
    }
    std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    double us = elapsed.count() / n;
    printf("%-58s %10.3f us   (target < 5000 us)%s\n", name, us,
           bench::Over_Mark(!(us < 5000)));
}

} // namespace

int main() {
    bench::Use_Private_Data_Folder();
    // Set ahead of Init_Grafik_Mode, the first graphics call; the final 1 replaces a value already
    // present in the environment.
    setenv("YRD_GUI", "headless", 1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_Screen_Colours();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Bench", 50, 1);
    int slot = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 1);

    static Single_Check_Record record{};
    // The length 4 covers the space, the minus sign, the 1 and the newline, without the
    // terminating null. The cast only satisfies the parameter type of fmemopen, as mode "r" does
    // not write to the literal.
    FILE *f = fmemopen(const_cast<char *>(" -1\n"), 4, "r");
    Read_Single_Check_Record(f, &record);
    fclose(f);
    Single_Check_Record &r = record;
    Link_Connection_Sheet_Data(&r);
    Link_Weld_Connection_Subrecord(&r);
    Link_Tstub_Subrecord(&r.tstub, &r.factors, r.material_given, r.loads);
    Link_Tstub_Compression_Subrecord(&r.compression, &r.factors, r.material_given, r.loads);
    Load_Bolted_Connection_Page_State(&r.bolted);
    Load_Weld_Connection_Page_State(&r.weld);
    Load_Tstub_Page_State(&r.tstub);
    Load_Base_Plate_Page_State(&r.compression);

    // The callbacks capture r and slot by reference, which holds because Time runs them to the end
    // before it returns. Build and paint must name the same part of the record, or the preview
    // would show other data than the page.
    Time(
        "bolted-connection page, one repaint cycle", slot,
        [&](int *y) { Build_Bolted_Connection_Page(&r.bolted, slot, 0, y, 22, 16, 950, 1); },
        [&] { Paint_Bolted_Connection_Preview(492, 400, 940, 600, &r.bolted); });
    Time(
        "weld-connection page, one repaint cycle", slot,
        [&](int *y) { Build_Weld_Connection_Page(&r.weld, slot, 0, y, 22, 16, 950, 1); },
        [&] { Paint_Weld_Connection_Preview(492, 250, 940, 450, &r.weld); });
    Time(
        "T-stub page, one repaint cycle", slot,
        [&](int *y) { Build_Tstub_Page(&r.tstub, slot, 0, y, 22, 16, 950, 1); },
        [&] { Paint_Tstub_Preview(492, 200, 940, 400, &r.tstub); });
    Time(
        "base-plate page, one repaint cycle", slot,
        [&](int *y) { Build_Base_Plate_Page(&r.compression, slot, 0, y, 22, 16, 950, 1); },
        [&] { Paint_Base_Plate_Preview(10, 10, 462, 170, &r.compression); });
    // All four measurements draw into this slot, so it is released only after the last one.
    Release_View_Area(slot);
    Free_Single_Check_Record(&record);
    return bench::Exit_Status();
}
