// One repaint cycle of the joint preview on the headless recorder (release build): the page
// state stored into the example joint (with its data check), the preview drawn, the state
// loaded again.
//   example joint, one repaint cycle                                       target < 20000 us
#include <cstdio>
#include <cstdlib>

#include "bench_timer.h"
#include "joint/joint_example.h"
#include "pages/joint_page_state.h"
#include "pages/joint_pictures.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"

int main() {
    bench::Use_Private_Data_Folder();
    setenv("YRD_GUI", "headless", 1);
    Init_Grafik_Mode();
    Init_Screen_Colours();
    static Joint_Record record{};
    Init_Joint(&record);
    Set_Example_Joint(&record);
    Joint_Geometry *g = &record.geometry;
    Load_Joint_Page_State(g);
    double us = bench::Microseconds_Per_Call(500, [&](int i) {
        if (i % 50 == 0)
            Clear_Platform_Calls();
        Paint_Joint_Preview(460, 10, 1010, 560, g);
    });
    bench::Report("joint preview, one repaint cycle", us, 20000);
    printf("(preview drawn %d px high)\n", Joint_Pages.preview_height);
    Store_Joint_Page_State(g);
    Release_Joint(&record);
    return bench::Exit_Status();
}
