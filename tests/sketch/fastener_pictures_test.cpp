// Fastener pictures: the size label and its emphasis switch, what a missing nut side,
// countersinks and single washers leave out, rivets, pins and the top view.
#include "sketch/fastener_pictures.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "oli/graphic_block.h"
#include "oli/sketch_palette.h"
#include "tests/support/test_files.h"

namespace {

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class FastenerPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        Init_Sketch_Palette();
        Init_Fastener(&f);
        f.kind = FASTENER_BOLT;
        for (int i = 0; i < BOLT_SIZE_COUNT; ++i)
            if (Bolt_Size_Table.d[i] == 20.0)
                f.size_index = i;
        f.d = 20, f.d_e = 35, f.t_k = 12.5, f.t_m = 16, f.t_p = 4, f.d_p = 37, f.washers = 2;
    }
    std::string Drawn(const std::function<void()> &draw) {
        std::string head = test_files::Written([](FILE *list) {
            Open_Graphic_Block(list, -100, 100, 100, -100, 0.1, 0.1, 0, nullptr);
            Plot_Writer->block = nullptr;
        });
        std::string all = test_files::Written([&](FILE *list) {
            Open_Graphic_Block(list, -100, 100, 100, -100, 0.1, 0.1, 0, nullptr);
            Set_Extended_Graphic_Mode(1);
            draw();
            Plot_Writer->block = nullptr;
        });
        return all.substr(head.size());
    }
    std::string Side(double t2 = 15) {
        return Drawn([&] { Draw_Fastener_Side_View(10, 0, 0, &f, 20, t2, 0, 0, 0); });
    }
    Fastener f;
};

TEST_F(FastenerPictures, SizeLabelAndEmphasis) {
    std::string on = Side();
    EXPECT_TRUE(Contains(on, " 7 7\n")) << on;
    EXPECT_TRUE(Contains(on, " 226 «M20 »\n 7 9\n")) << on;
    EXPECT_TRUE(Contains(on, " 4 2\n")) << on;
    EXPECT_EQ(2, Set_Fastener_Emphasis(2));
    Set_Fastener_Emphasis(0);
    std::string off = Side();
    EXPECT_FALSE(Contains(off, "«M20")) << off;
    EXPECT_FALSE(Contains(off, " 4 2\n")) << off;
    Set_Fastener_Emphasis(1);
    EXPECT_EQ(on, Side());
    // Sizes outside the table and non-standard sizes get no label.
    for (int index : {-1, (int)BOLT_SIZE_COUNT, 99}) {
        f.size_index = index;
        EXPECT_FALSE(Contains(Side(), " 7 7\n")) << index;
    }
    f.size_index = 0;
    f.non_standard = 1;
    EXPECT_FALSE(Contains(Side(), " 7 7\n"));
}

TEST_F(FastenerPictures, WhatIsLeftOut) {
    // Full bolt: shank, nut washer, head washer, nut and head bodies.
    std::string full = Side();
    EXPECT_EQ(2, Count(full, " 20  26\n")) << full; // both washers
    EXPECT_EQ(3, Count(full, " 20  34\n")) << full; // shank, nut, head
    // No nut side: head and head washer, no nut, no thread.
    std::string open = Side(0);
    EXPECT_EQ(1, Count(open, " 20  26\n")) << open;
    EXPECT_EQ(2, Count(open, " 20  34\n")) << open;
    EXPECT_FALSE(Contains(open, " 4 1\n 1  ")) << open; // no thin thread lines
    // One washer: only the nut's.
    f.washers = 1;
    EXPECT_EQ(1, Count(Side(), " 20  26\n"));
    std::string top = Drawn([&] { Draw_Fastener_Top_View(10, 0, 0, &f, 1); });
    EXPECT_FALSE(Contains(top, " 20  26\n")) << top;
    // Countersunk at both ends: no washer at all, two trapezoids and the shank.
    f.washers = 2;
    f.countersunk = 1;
    f.t_ks = 8;
    f.t_ms = 8;
    f.countersunk_head_d = 36;
    std::string sunk = Side();
    EXPECT_EQ(0, Count(sunk, " 20  26\n")) << sunk;
    EXPECT_EQ(3, Count(sunk, " 20  34\n")) << sunk;
}

TEST_F(FastenerPictures, Golden) {
    std::string all = Side();
    f.kind = FASTENER_INJECTION_BOLT;
    all += Drawn([&] { Draw_Fastener_Side_View(10, 0, 0, &f, 20, 15, 5, 0, 1); });
    f.kind = FASTENER_RIVET;
    f.d0_rivet_pin = 21;
    all += Drawn([&] { Draw_Fastener_Side_View(10, 0, 0, &f, 20, 15, 0, 0, 0); });
    f.kind = FASTENER_PIN;
    f.pin_d = 40;
    f.d0_rivet_pin = 41;
    all += Drawn([&] { Draw_Fastener_Side_View(10, 0, 0, &f, 20, 15, 0, 0, 0); });
    f.kind = FASTENER_BOLT;
    all += Drawn([&] { Draw_Fastener_Top_View(10, 0, 0, &f, 1); });
    EXPECT_EQ("", Drawn([&] {
                  f.kind = 7;
                  Draw_Fastener_Side_View(10, 0, 0, &f, 20, 15, 0, 0, 0);
              }));
    test_files::Expect_Golden("fastener_pictures.oli", all);
}

} // namespace

#include "tests/sketch/sketch_test_support.h"

namespace {

using sketch_test::In_Unit_Block;
using sketch_test::Line;

// Side views at 1 cm per mm, M20 HV with plate 1 of 20 mm below the joint plane and an outer
// plate of 15 mm: the lengths of the pictured parts by hand.
TEST_F(FastenerPictures, SideViewLengthsByHand) {
    auto side = [&](double t2, double t3, double t4, int in_plate1) {
        return In_Unit_Block(
            [&](FILE *) { Draw_Fastener_Side_View(1, 0, 0, &f, 20, t2, t3, t4, in_plate1); });
    };
    // No nut side: the shank runs from the head washer (y_f = -20 - 4) to y + t3 = 5 and stays
    // open there; no nut, no thread.
    std::string open = side(0, 5, 0, 0);
    EXPECT_TRUE(Contains(open, Line(-10, -24, -10, 5))) << open;
    EXPECT_TRUE(Contains(open, Line(10, -24, 10, 5))) << open;
    EXPECT_FALSE(Contains(open, Line(-10, 5, 10, 5))) << open;
    EXPECT_FALSE(Contains(open, " 4 1\n 1  ")) << open;
    // Thread start: plate 1's middle (y - 10) when the thread reaches into it, the outer plate's
    // middle (5 + 7.5) otherwise; an injection bolt's always at the outer face (5 + 15).
    EXPECT_TRUE(Contains(side(15, 5, 0, 1), Line(-10, -10, 10, -10)));
    EXPECT_TRUE(Contains(side(15, 5, 0, 0), Line(-10, 12.5, 10, 12.5)));
    f.kind = FASTENER_INJECTION_BOLT;
    for (int in_plate1 : {0, 1}) {
        std::string injected = side(15, 5, 0, in_plate1);
        EXPECT_TRUE(Contains(injected, Line(-10, 20, 10, 20))) << in_plate1;
        EXPECT_FALSE(Contains(injected, Line(-10, -10, 10, -10))) << in_plate1;
    }
    // Countersunk at both ends: the shank ends flush with the outer face y + t3 + t2 = 15.
    f.kind = FASTENER_BOLT;
    f.countersunk = 1, f.t_ks = 8, f.t_ms = 8, f.countersunk_head_d = 36;
    std::string sunk = side(15, 0, 0, 0);
    EXPECT_TRUE(Contains(sunk, Line(-10, 15, 10, 15))) << sunk;
    // A pin of 40 mm through 20 mm between two 15 mm plates, no gaps: 20 + 2 * 15 + 40 = 90 mm
    // of straight shank (y -45 to 45) and chamfers of 0.15 * 40 = 6 mm at both ends.
    f.countersunk = 0;
    f.kind = FASTENER_PIN;
    f.pin_d = 40, f.d0_rivet_pin = 41;
    std::string pin = side(15, 0, 0, 0);
    EXPECT_TRUE(Contains(pin, Line(-20, -45, -20, 45))) << pin;
    EXPECT_TRUE(Contains(pin, Line(-20, 45, -14, 51))) << pin;
    EXPECT_TRUE(Contains(pin, Line(14, -51, -14, -51))) << pin;
}

} // namespace
