// Helpers of the sketch tests: text searches, an M20 HV set given by hand, a component sketch
// drawn in its box as the joint resistance frames it, and a drawing in a block at scale 1
// whose records carry model millimetres.
#pragma once
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "base/base_helpers.h"
#include "drawing/sketch_frame.h"
#include "fastener/fastener.h"
#include "oli/graphic_block.h"
#include "sketch/component_sketches.h"
#include "tests/support/test_files.h"

namespace sketch_test {

inline bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

inline int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

inline int M20_Index() {
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i)
        if (Bolt_Size_Table.d[i] == 20.0)
            return i;
    return -1;
}

// M20 HV: d 20, e 35, k 13, m 16, washers 4 x 37 on both sides.
inline void M20_Hv(Fastener *f) {
    Init_Fastener(f);
    f->size_index = M20_Index();
    f->hv = 1;
    f->d = 20;
    f->delta_d = 2;
    f->d_s = 32;
    f->d_e = 35.0;
    f->t_k = 13;
    f->t_m = 16;
    f->t_p = 4;
    f->d_p = 37;
    f->washers = 2;
}

// Gk n drawn as the joint resistance draws it: placement, extents, box, sketch, note. kind 0
// takes the placement's view kind.
template <typename Record, typename Extents, typename Draw>
std::string In_Box(int gk, const Record &r, Extents extents, Draw draw, int kind = 0,
                   double scale = 0) {
    return test_files::Written([&](FILE *list) {
        double w1 = 0, w2 = 0, h = 0;
        extents(&r, &w1, &w2, &h);
        Sketch_Placement p;
        EXPECT_EQ(0, Get_Sketch_Placement(gk, 0, &p));
        Apply_Sketch_Placement(&p, &w1, &w2);
        double s = Begin_Sketch_At_Scale(w1, w2, h, p.mr, p.mt, p.mx, p.mb, scale, list);
        if (Sketch_Frame_Is_Open())
            draw(&r, list, s, Get_Sketch_Placement_X0(&p, w1, w2, s), 0, 0.6, 0.6,
                 kind ? kind : p.kind);
        End_Sketch_With_Note(list);
    });
}

// A drawing into a flipped block (window top first) at 1 cm per mm: the line records carry
// model coordinates.
template <typename Fn> std::string In_Unit_Block(Fn draw) {
    return test_files::Written([&](FILE *list) {
        Open_Graphic_Block(list, -1000, 1000, 1000, -1000, 1.0, 1.0, 0, nullptr);
        Set_Extended_Graphic_Mode(1);
        draw(list);
        Print_To_Optional_File(Plot_Writer->block, " -1\n");
        Plot_Writer->block = nullptr;
    });
}

// The line record between two model points of a unit block.
inline std::string Line(double x1, double y1, double x2, double y2) {
    char text[160];
    snprintf(text, sizeof text, " 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
    return text;
}

// No "nan" or "inf" anywhere in a list.
inline void Expect_Finite(const std::string &list) {
    EXPECT_FALSE(Contains(list, "nan")) << list;
    EXPECT_FALSE(Contains(list, "inf")) << list;
}

} // namespace sketch_test
