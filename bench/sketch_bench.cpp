// Sketch times per call (release build, memory stream):
//   the Gk 5 end-plate sketch (two rows of two M20 HV) in its box    target < 300 us
//   Draw_Sketch_Profile of an IPE300, embedded, no axes, no dimensions  target < 60 us
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "drawing/sketch_frame.h"
#include "oli/graphic_block.h"
#include "sketch/component_sketches.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_palette.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Fn> double Microseconds_Per_Call(int n, Fn fn) {
    auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        fn();
    std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    return elapsed.count() / n;
}

void Report(const char *what, double us, double target) {
    printf("%-58s %10.3f us   (target < %g us)%s\n", what, us, target,
           us < target ? "" : "   ** over target **");
}

} // namespace

int main() {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *list = open_memstream(&buffer, &size);
    if (!list)
        return 1;

    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    r.end_plate.t = 20, r.end_plate.b = 150, r.end_plate.l = 330;
    r.b_fc = 300, r.t_fc = 19, r.h_b = 300, r.h_pu = 15;
    r.t_fb = r.t_fb2 = 10.7, r.t_wb = 7.1, r.b_fb = 150;
    r.a_f = r.a_f2 = 6, r.a_w = 4;
    r.n = 2, r.e1 = 61, r.p[0] = 208, r.bolts_per_row = 2;
    r.row_bolts[0] = r.row_bolts[1] = 2;
    r.fastener.size_index = 6, r.fastener.hv = 1, r.fastener.d = 20, r.fastener.d_e = 35;
    r.fastener.t_k = 12.5, r.fastener.t_m = 16, r.fastener.t_p = 4, r.fastener.d_p = 37;
    double gk5 = Microseconds_Per_Call(2000, [&] {
        double w1 = 0, h = 0;
        Calc_Sketch_Extents_Gk5(&r, &w1, nullptr, &h);
        double s = Begin_Sketch_At_Scale(w1, 0, h, 0.6, 0.6, 0, 0, 0, list);
        if (Sketch_Frame_Is_Open())
            Draw_Sketch_Gk5(&r, list, s, w1 / 2, 0, 0.6, 0.6, 1);
        End_Sketch_With_Note(list);
        rewind(list);
    });
    Report("Gk 5 end-plate sketch in its box", gk5, 300);

    Profile_Record ipe;
    Init_Profile_Record(&ipe);
    ipe.kind = PROFILE_KIND_CATALOGUE, ipe.type = 4, ipe.rolled = 1;
    ipe.h = 300, ipe.t_w = 7.1, ipe.b_fo = ipe.b_fu = 150, ipe.t_fo = ipe.t_fu = 10.7;
    ipe.r = 15, ipe.y_s = -75, ipe.z_s = 150;
    Init_Sketch_Palette();
    Open_Graphic_Block(list, -200, 400, 400, -200, 0.01, 0.01, 0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Profile_Sketch_Request rq;
    Clear_Profile_Sketch_Request(&rq);
    rq.profile = &ipe, rq.scale = 100, rq.fill_slot = 6, rq.outline_pen = 1;
    double profile = Microseconds_Per_Call(5000, [&] {
        Draw_Sketch_Profile(&rq, list, 0, 0, 0);
        rewind(list);
    });
    Report("Draw_Sketch_Profile IPE300 embedded", profile, 60);
    Plot_Writer.block = nullptr;
    fclose(list);
    free(buffer);
    return 0;
}
