// Sketch times per call (release build, memory stream):
//   the Gk 5 end-plate sketch (two rows of two M20 HV) in its box    target < 300 us
//   Draw_Sketch_Profile of an IPE300, embedded, no axes, no dimensions  target < 60 us
//   the ten sketches of a beam-to-column side (Gk 1-5, 7, 8, 10-12), each in its box with
//   its note                                                            target < 2000 us
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "drawing/sketch_frame.h"
#include "oli/graphic_block.h"
#include "oli/sketch_palette.h"
#include "profile/profile_sketch.h"
#include "sketch/component_sketches.h"
#include "bench/bench_timer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times sketch drawing into one memory stream: a single end-plate sketch, an embedded profile and
// a set of ten component sketches. Each measured call ends by rewinding the stream, so the next
// call writes over the same bytes and the buffer does not grow with the number of calls. A boxed
// sketch goes from extents through placement to a scale, is drawn with that scale and is then
// closed with its note. The profile instead draws into a block opened once before its timing
// starts. The records are filled outside the timed calls, so only drawing and its framing are
// measured.
template <typename Fn> double Microseconds_Per_Call(int n, Fn fn) {
    auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        fn();
    std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    return elapsed.count() / n;
}

// A component sketch as the joint resistance frames it.
template <typename Record, typename Extents, typename Draw>
void In_Box(int gk, const Record &r, Extents extents, Draw draw, FILE *list) {
    // Both widths start at 0, so one that the extents function leaves alone adds nothing. The
    // placement may then change them through their addresses, which is why the scale and the x
    // origin are taken from the widths only afterwards.
    double w1 = 0, w2 = 0, h = 0;
    extents(&r, &w1, &w2, &h);
    Sketch_Placement p;
    Get_Sketch_Placement(gk, 0, &p);
    Apply_Sketch_Placement(&p, &w1, &w2);
    double s = Begin_Sketch_At_Scale(w1, w2, h, p.mr, p.mt, p.mx, p.mb, 0, list);
    // Drawing depends on an open frame, but the closing call below runs in either case.
    if (Sketch_Frame_Is_Open())
        draw(&r, list, s, Get_Sketch_Placement_X0(&p, w1, w2, s), 0, 0.6, 0.6, p.kind);
    End_Sketch_With_Note(list);
}

// Init_Fastener comes first so that the values set here are the ones that stand.
void M20(Fastener *f) {
    Init_Fastener(f);
    f->size_index = 6, f->hv = 1, f->d = 20, f->d_e = 35, f->d_s = 32;
    f->t_k = 13, f->t_m = 16, f->t_p = 4, f->d_p = 37, f->washers = 2;
}

// The target is both printed and compared, so the text cannot disagree with the mark; a time equal
// to the target counts as over.
void Report(const char *what, double us, double target) {
    printf("%-58s %10.3f us   (target < %g us)%s\n", what, us, target,
           bench::Over_Mark(!(us < target)));
}

} // namespace

int main() {
    char *buffer = nullptr;
    size_t size = 0;
    // The stream allocates and enlarges the buffer itself and brings both variables up to date on
    // a flush or close, so the pointer is not used before then.
    FILE *list = open_memstream(&buffer, &size);
    if (!list)
        return 1;

    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    // The plate overhangs the beam by 15 at each end: 300 + 2 * 15 = 330.
    r.end_plate.t = 20, r.end_plate.b = 150, r.end_plate.l = 330;
    r.b_fc = 300, r.t_fc = 19, r.h_b = 300, r.h_pu = 15;
    r.t_fb = r.t_fb2 = 10.7, r.t_wb = 7.1, r.b_fb = 150;
    r.a_f = r.a_f2 = 6, r.a_w = 4;
    // The two rows sit symmetrically on the plate: 61 + 208 + 61 = 330.
    r.n = 2, r.e1 = 61, r.p[0] = 208, r.bolts_per_row = 2;
    r.row_bolts[0] = r.row_bolts[1] = 2;
    r.fastener.size_index = 6, r.fastener.hv = 1, r.fastener.d = 20, r.fastener.d_e = 35;
    r.fastener.t_k = 12.5, r.fastener.t_m = 16, r.fastener.t_p = 4, r.fastener.d_p = 37;
    double gk5 = Microseconds_Per_Call(2000, [&] {
        double w1 = 0, h = 0;
        // This sketch is measured with one width only, so no second one is asked for and the frame
        // gets 0 in its place; half of w1 puts the origin in the middle.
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
    // The centroid is entered by hand at half the width and half the depth, 150 / 2 = 75 with a
    // negative sign and 300 / 2 = 150.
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
    // Takes the profile's block away from the writer before the boxed sketches reuse the stream.
    Plot_Writer->block = nullptr;
    rewind(list);

    // HE300B column, IPE300 beam on an end plate with two rows of two M20 HV.
    Column_Web_Panel_Shear_Record gk1;
    Init_Column_Web_Panel_Shear(&gk1);
    // The clear web depth follows from the column: 300 - 2 * 19 - 2 * 27 = 208. The 208 in p[0]
    // further down is the distance of the bolt rows and only happens to be equal.
    gk1.d_c = 208, gk1.t_wc = 11, gk1.t_fc = 19, gk1.b_fc = 300, gk1.s = 27;
    Column_Web_Compression_Record gk2;
    Init_Column_Web_Compression(&gk2);
    gk2.d_wc = 208, gk2.t_wc = 11, gk2.t_fc = 19, gk2.s_c = 27, gk2.kind = 1, gk2.t_fb = 10.7;
    gk2.a = 6, gk2.s_p = 40;
    Column_Web_Tension_Record gk3;
    Init_Column_Web_Tension(&gk3);
    gk3.d_wc = 208, gk3.t_wc = 11, gk3.t_fc = 19, gk3.s_c = 27, gk3.bolted = 1, gk3.t_fb = 10.7;
    gk3.a_b = 6, gk3.b_eff_t = 250;
    Column_Flange_Bending_Record gk4;
    Init_Column_Flange_Bending(&gk4);
    gk4.column_flange.t = 19, gk4.column_flange.b = 300, gk4.t_wc = 11, gk4.s_c = 27;
    gk4.beam_flange.t = 10.7, gk4.beam_flange.b = 150, gk4.bolted = 1, gk4.a = 5;
    gk4.n = 2, gk4.p[0] = 208, gk4.t_ep = 20, gk4.b_ep = 150, gk4.e2s = 60;
    gk4.bolts_per_row = 2, gk4.row_bolts[0] = gk4.row_bolts[1] = 2;
    M20(&gk4.fastener);
    // Replaces the bolt values entered for the first measurement, which is already finished; t_k,
    // for example, goes from 12.5 to 13.
    M20(&r.fastener);
    Beam_Flange_Web_Compression_Record gk7;
    Init_Beam_Flange_Web_Compression(&gk7);
    gk7.h = 300, gk7.t_f = 10.7, gk7.V_Ed = 50000;
    Beam_Web_Tension_Record gk8;
    Init_Beam_Web_Tension(&gk8);
    gk8.t_wb = 7.1, gk8.b_eff_t_wb = 250;
    Bolts_Tension_Record gk10;
    Init_Bolts_Tension(&gk10);
    M20(&gk10.fastener);
    Bolts_Shear_Record gk11;
    Init_Bolts_Shear(&gk11);
    M20(&gk11.fastener);
    Plate_Bearing_Record gk12;
    Init_Plate_Bearing(&gk12);
    M20(&gk12.fastener);
    // Two bolts across the plate width: 35 + 80 + 35 = 150.
    gk12.plate.t = 20, gk12.n_s1 = 1, gk12.n_s2 = 2, gk12.e1 = 61, gk12.e2 = 35, gk12.p2 = 80;
    // One call draws the whole set, so the reported time is for ten sketches together. The
    // compiler checks that each record fits its two functions, but nothing checks the number in
    // front, which selects the placement.
    double side = Microseconds_Per_Call(500, [&] {
        In_Box(1, gk1, Calc_Sketch_Extents_Gk1, Draw_Sketch_Gk1, list);
        In_Box(2, gk2, Calc_Sketch_Extents_Gk2, Draw_Sketch_Gk2, list);
        In_Box(3, gk3, Calc_Sketch_Extents_Gk3, Draw_Sketch_Gk3, list);
        In_Box(4, gk4, Calc_Sketch_Extents_Gk4, Draw_Sketch_Gk4, list);
        In_Box(5, r, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5, list);
        In_Box(7, gk7, Calc_Sketch_Extents_Gk7, Draw_Sketch_Gk7, list);
        In_Box(8, gk8, Calc_Sketch_Extents_Gk8, Draw_Sketch_Gk8, list);
        In_Box(10, gk10, Calc_Sketch_Extents_Gk10, Draw_Sketch_Gk10, list);
        In_Box(11, gk11, Calc_Sketch_Extents_Gk11, Draw_Sketch_Gk11, list);
        In_Box(12, gk12, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12, list);
        rewind(list);
    });
    Report("ten sketches of a beam-to-column side in their boxes", side, 2000);
    Plot_Writer->block = nullptr;
    // Closing writes the final buffer address, and the buffer then belongs to the caller, so free
    // has to come after fclose.
    fclose(list);
    free(buffer);
    return bench::Exit_Status();
}
