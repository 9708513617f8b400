// Bolted connection sketch: the default distances, the size label on the first fastener only,
// nothing for a failed input check, the pin views, and a golden block of a connection with
// defaults.
#include "sketch/bolt_connection_sketch.h"

#include <string>

#include <gtest/gtest.h>

#include "oli/sketch_palette.h"
#include "sketch/fastener_pictures.h"
#include "tests/sketch/sketch_test_support.h"

namespace {

using namespace sketch_test;

// Two 10 mm plates, one shear plane, M20 HV; end distances and pitch not given.
void Lap_Joint(Bolted_Connection *c) {
    Init_Bolted_Connection(c);
    M20_Hv(&c->fastener);
    c->fastener.t_k = 12.5; // the head of the size table, which the input check puts in
    c->plate_1.t = 10;
    c->plate_2.t = 10;
    c->n = 1;
    c->e_2 = 40; // the check asks for one distance; the section along the force shows none
}

std::string Sketch(const Bolted_Connection &c, double scale) {
    return test_files::Written([&](FILE *list) { Draw_Bolt_Connection_Sketch(&c, list, scale); });
}

class BoltConnectionSketch : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

// e_1 = 2d and p_1 = 4d: the first fastener 3d = 60 from the left edge, plate 1's end 2d before
// it; at 1:10 the records carry hundredths of millimetres.
TEST_F(BoltConnectionSketch, Defaults) {
    Bolted_Connection c;
    Lap_Joint(&c);
    std::string list = Sketch(c, 10);
    ASSERT_EQ(1, Count(list, "#SHOWGRAFIC")) << list;
    // Width 1.5 (40 + 40) + 80 = 200, height 20 + 2 x 4 + 1.5 x 12.5 + 16 + 0.15 x 20 = 65.75:
    // the window from -s to 200 + s and up to 65.75 + 1.6 s; plate 1 from 12.5 + 4 up 10.
    EXPECT_TRUE(Contains(list, "-1.000000 3.000000 2.257500 -1.000000")) << list;
    EXPECT_TRUE(Contains(list, Line(0.2, 0.165, 0.2, 0.265))) << list;
    EXPECT_TRUE(Contains(list, "«80»")) << list;
    EXPECT_TRUE(Contains(list, "«Maßstab 1:10.0»"));
    // Only the first fastener carries the size label, and the switch is on again after it.
    EXPECT_EQ(1, Count(list, "«M20 »")) << list;
    EXPECT_EQ(1, Fastener_Emphasis);
    EXPECT_TRUE(Contains(list, " -1\n#OLI setYPositionCM 1 -0.500")) << list;
    Expect_Finite(list);
}

TEST_F(BoltConnectionSketch, FailedCheckWritesNothing) {
    Bolted_Connection c;
    Lap_Joint(&c);
    c.plate_1.t = 0;
    EXPECT_EQ("", Sketch(c, 10));
    EXPECT_EQ("", Sketch(c, 0));
}

TEST_F(BoltConnectionSketch, Variants) {
    Bolted_Connection c;
    Lap_Joint(&c);
    c.n = 2;
    c.packing = 1, c.t_p = 5;
    c.e_11 = 50, c.e_12 = 45, c.p_1 = 70;
    std::string double_shear = Sketch(c, 0);
    EXPECT_TRUE(Contains(double_shear, "«50»")) << double_shear;
    EXPECT_FALSE(Contains(double_shear, "Maßstab"));
    Expect_Finite(double_shear);
}

// A pin in a fork; with eye bars also the section A-A.
TEST_F(BoltConnectionSketch, Pins) {
    Bolted_Connection c;
    Init_Bolted_Connection(&c);
    c.fastener.kind = FASTENER_PIN;
    c.fastener.pin_d = 30;
    c.fastener.d0_rivet_pin = 31;
    c.fastener.d = 30;
    c.plate_1.t = 20;
    c.plate_2.t = 12;
    c.gap_c = 2;
    c.n = 2;
    c.e_11 = 60, c.e_2 = 50;
    std::string fork = Sketch(c, 0);
    ASSERT_EQ(1, Count(fork, "#SHOWGRAFIC")) << fork;
    EXPECT_FALSE(Contains(fork, "Schnitt A-A"));
    c.geometry_type = 1;
    std::string eye_bars = Sketch(c, 0);
    ASSERT_EQ(1, Count(eye_bars, "#SHOWGRAFIC")) << eye_bars;
    EXPECT_TRUE(Contains(eye_bars, "«Schnitt A-A»"));
    Expect_Finite(fork + eye_bars);
}

TEST_F(BoltConnectionSketch, Golden) {
    Bolted_Connection c;
    Lap_Joint(&c);
    std::string list = Sketch(c, 0);
    Expect_Finite(list);
    test_files::Expect_Golden("bolt_connection_sketch.oli", list);
}

} // namespace
