// Weld sketches: the weld triangles and sections by sides, kind and packing plate, the plate
// order of in-line joints, the single weld connection's sketch in its own block, and the weld
// component's sketch (Gk 19) with its extents.
#include "sketch/weld_sketches.h"

#include <string>

#include <gtest/gtest.h>

#include "oli/sketch_palette.h"
#include "sketch/component_sketches.h"
#include "tests/sketch/sketch_test_support.h"

namespace {

using namespace sketch_test;

template <typename Fn> std::string Body(Fn draw) {
    std::string empty = In_Unit_Block([](FILE *) {});
    std::string full = In_Unit_Block(draw);
    size_t head = empty.size() - 4;
    return full.substr(head, full.size() - head - 4);
}

// Weld triangles are the only three-cornered fills of a section.
int Triangles(const std::string &list) {
    return Count(list, "\n 18 3 ");
}

Weld Make_Weld(int kind, double a, double theta) {
    Weld w;
    Init_Weld(&w);
    w.kind = kind;
    w.a = a;
    w.theta = theta;
    return w;
}

void Weld_Record(Weld_Component_Record *r, int kind, double a, double theta, double t1, double t2) {
    Init_Weld_Component(r);
    r->weld = Make_Weld(kind, a, theta);
    r->plate_1.t = t1;
    r->plate_2.t = t2;
}

void Fillet_Connection(Weld_Connection *k) {
    Init_Weld_Connection(k);
    k->weld = Make_Weld(WELD_FILLET, 4, 90);
    k->weld.l_w = 100;
    k->plate_1.t = 10;
    k->plate_2.t = 10;
}

class WeldSketches : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(WeldSketches, ExtentsGk19) {
    struct Case {
        const char *what;
        int kind;
        double a, theta, t1, t2;
        int packing, full;
        double t_p;
        double w, h;
    } cases[] = {
        // In line: three times and once the thicker plate.
        {"butt in line", WELD_BUTT, 5, 0, 10, 15, 0, 0, 0, 45, 15},
        {"butt in line, thicker first", WELD_BUTT, 5, 0, 15, 10, 0, 1, 0, 45, 15},
        // D = 5 sqrt2: q = max(8.49, 15) = 15.
        {"fillet", WELD_FILLET, 5, 90, 10, 8, 0, 0, 0, 38, 25},
        // Packing 10 > D: t_1' = 20, q = 10 + 15.
        {"fillet, thick packing", WELD_FILLET, 5, 90, 10, 8, 1, 0, 10, 58, 45},
        // Packing 5 < D: t_1' = 15, q = 15.
        {"fillet, thin packing", WELD_FILLET, 5, 90, 10, 8, 1, 0, 5, 38, 30},
        {"fillet, packing switch alone", WELD_FILLET, 5, 90, 10, 8, 1, 0, 0, 38, 25},
        {"fillet, packing given, switch off", WELD_FILLET, 5, 90, 10, 8, 0, 0, 10, 38, 25},
        // q = max(1.2 a, 1.5 t_1); full: max(1.2 t_2, 1.5 t_1).
        {"butt partial", WELD_BUTT, 6, 90, 10, 12, 0, 0, 0, 42, 25},
        {"butt full", WELD_BUTT, 6, 60, 10, 20, 0, 1, 0, 68, 34},
        {"slot", WELD_SLOT, 10, 90, 10, 8, 0, 0, 0, 8 + 2 * 16.970562748477143,
         10 + 16.970562748477143},
        {"plug", WELD_PLUG, 5, 90, 10, 8, 0, 0, 0, 38, 25},
    };
    for (const Case &c : cases) {
        Weld_Component_Record r;
        Weld_Record(&r, c.kind, c.a, c.theta, c.t1, c.t2);
        r.packing = c.packing;
        r.t_p = c.t_p;
        r.weld.full_penetration = c.full;
        double w1 = 0, w2 = 0, h = 0;
        Calc_Sketch_Extents_Gk19(&r, &w1, &w2, &h);
        EXPECT_NEAR(c.w, w1, 1e-9) << c.what;
        EXPECT_NEAR(c.w, w2, 1e-9) << c.what;
        EXPECT_NEAR(c.h, h, 1e-9) << c.what;
        Calc_Sketch_Extents_Gk19(&r, nullptr, nullptr, nullptr);
    }
}

TEST_F(WeldSketches, SectionSides) {
    Weld w = Make_Weld(WELD_FILLET, 5, 90);
    struct Case {
        int sides;
        int triangles;
        int throat_labels;
    } cases[] = {{0, 2, 1}, {1, 1, 1}, {2, 1, 0}};
    for (const Case &c : cases) {
        std::string list =
            In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, c.sides, 0, 10); });
        EXPECT_EQ(c.triangles, Triangles(list)) << c.sides;
        EXPECT_EQ(c.throat_labels, Count(list, "«5»")) << c.sides << list;
    }
    // At another angle the right weld carries its own throat.
    w.theta = 60;
    std::string both = In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, 0, 0, 10); });
    EXPECT_EQ(2, Count(both, "«5»")) << both;
    // Slot and plug welds draw no weld in the section, while the plates stay a T-joint.
    for (int kind : {WELD_SLOT, WELD_PLUG}) {
        Weld other = Make_Weld(kind, 5, 90);
        std::string section =
            In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &other, 0, 0, 10); });
        EXPECT_EQ(0, Triangles(section)) << kind;
        std::string plates = In_Unit_Block(
            [&](FILE *) { Draw_Weld_Plates(0, 0, &other, 0, 0, 10, 8, 1, 2, -50, -50, 50); });
        // Plate 2 hangs below the line: its top edge from -4 to 4.
        EXPECT_TRUE(Contains(plates, Line(-4, 0, 4, 0))) << kind << plates;
    }
}

// A packing plate thinner than V + 0.001 (V = 5 sqrt2 at 90 degrees) leaves the welds at
// plate 1; a thicker one moves them to its lower face and adds the two welds at its ends, 2a
// outside plate 2.
TEST_F(WeldSketches, PackingPlate) {
    Weld w = Make_Weld(WELD_FILLET, 5, 90);
    std::string thin = In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, 0, 7, 10); });
    EXPECT_EQ(2, Triangles(thin));
    // The left weld's leg c = 5 sqrt2 from its root at the plate face x_L = -5.
    EXPECT_TRUE(Contains(thin, Line(-12.071068, 0, -5, 0))) << thin;
    std::string thick = In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, 0, 10, 10); });
    EXPECT_EQ(4, Triangles(thick));
    EXPECT_TRUE(Contains(thick, Line(-12.071068, -10, -5, -10))) << thick;
    EXPECT_TRUE(Contains(thick, Line(-22.071068, 0, -15, 0))) << thick;
    EXPECT_TRUE(Contains(thick, Line(22.071068, 0, 15, 0))) << thick;
}

TEST_F(WeldSketches, ButtWelds) {
    // Two-sided partial weld with a so large that the root face would vanish: the root face
    // keeps 3 mm and the bevels run past the plate faces at +-5.
    Weld w = Make_Weld(WELD_BUTT, 6, 90);
    std::string partial = In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, 0, 0, 10); });
    EXPECT_TRUE(Contains(partial, Line(-7.5, 0, -1.5, 0))) << partial;
    EXPECT_TRUE(Contains(partial, Line(7.5, 0, 1.5, 0))) << partial;
    EXPECT_EQ(2, Count(partial, "«6»"));
    w.full_penetration = 1;
    std::string full = In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, 0, 0, 10); });
    EXPECT_EQ(2, Triangles(full));
    EXPECT_EQ(0, Count(full, "«"));
    // In line: both full welds rooted at mid-thickness, partial ones a from the faces.
    w.theta = 0;
    std::string in_line = In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, 0, 0, 10); });
    EXPECT_TRUE(Contains(in_line, Line(0, 0, 0, 5))) << in_line;
    EXPECT_TRUE(Contains(in_line, Line(0, 10, 0, 5))) << in_line;
    w.full_penetration = 0, w.a = 3;
    std::string in_line_partial =
        In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &w, 0, 0, 10); });
    EXPECT_EQ(2, Count(in_line_partial, "«3»"));
    // Between 0.001 and 0.1 degrees the plates are drawn in line, the welds as a T-joint's.
    Weld flat = Make_Weld(WELD_FILLET, 5, 0.05);
    std::string plates = In_Unit_Block(
        [&](FILE *) { Draw_Weld_Plates(0, 0, &flat, 0, 0, 10, 8, 1, 2, -50, -50, 50); });
    EXPECT_TRUE(Contains(plates, Line(0, 0, 0, 10))) << plates;
    std::string welds = In_Unit_Block([&](FILE *) { Draw_Weld_Section(10, 0, 0, &flat, 0, 0, 8); });
    EXPECT_EQ(2, Triangles(welds));
    Expect_Finite(partial + full + in_line + in_line_partial + plates + welds);
}

TEST_F(WeldSketches, Gk19PlateOrderAndCaption) {
    Weld_Component_Record r;
    Weld_Record(&r, WELD_BUTT, 5, 0, 10, 15);
    auto sketch = [&] {
        return Body([&](FILE *stream) { Draw_Sketch_Gk19(&r, stream, 10, 22.5, 0, 0.6, 0.6, 1); });
    };
    // W 45, H 15, Q = 22.5 + 6: the thicker plate 2 stands first, the section gets t_B = 10.
    std::string expected = Body([&](FILE *) {
        Draw_Weld_Plates(22.5, 0, &r.weld, 0, 0, 15, 10, 2, 1, 6, -6, 51);
        Draw_Weld_Section(10, 22.5, 0, &r.weld, 0, 0, 10);
    });
    EXPECT_EQ(expected, sketch());
    r.plate_1.t = 12, r.plate_2.t = 12; // W 36: X0 = 28.5 - 18, X1 = 28.5 + 18
    expected = Body([&](FILE *) {
        Draw_Weld_Plates(22.5, 0, &r.weld, 0, 0, 12, 12, 1, 2, 10.5, -6, 46.5);
        Draw_Weld_Section(10, 22.5, 0, &r.weld, 0, 0, 12);
    });
    EXPECT_EQ(expected, sketch());
    // The caption needs l_w above 0.1.
    r.weld.l_w = 0.1;
    EXPECT_FALSE(Contains(sketch(), "«lw = "));
    r.weld.l_w = 0.2;
    EXPECT_TRUE(Contains(sketch(), "«lw = 0.2 mm»"));
    // A fillet weld with the packing switch but no thickness is drawn without packing.
    Weld_Record(&r, WELD_FILLET, 5, 90, 10, 8);
    r.packing = 1, r.t_p = 0;
    std::string packed = sketch();
    r.packing = 0;
    EXPECT_EQ(sketch(), packed);
    EXPECT_EQ(In_Unit_Block([](FILE *) {}), In_Unit_Block([&](FILE *stream) {
                  Draw_Sketch_Gk19(&r, stream, 10, 22.5, 0, 0.6, 0.6, 2);
              }));
}

TEST_F(WeldSketches, ConnectionSketch) {
    Weld_Connection k;
    Fillet_Connection(&k);
    std::string automatic =
        test_files::Written([&](FILE *list) { Draw_Weld_Connection_Sketch(&k, list, 0); });
    std::string given =
        test_files::Written([&](FILE *list) { Draw_Weld_Connection_Sketch(&k, list, 20); });
    EXPECT_FALSE(Contains(automatic, "Maßstab")) << automatic;
    EXPECT_TRUE(Contains(given, "«Maßstab 1:20.0»")) << given;
    for (const std::string *list : {&automatic, &given}) {
        EXPECT_EQ(1, Count(*list, "#SHOWGRAFIC"));
        EXPECT_TRUE(Contains(*list, " -1\n#OLI setYPositionCM 1 -0.500")) << *list;
        Expect_Finite(*list);
    }
    // An input that fails its check writes nothing at all: a slot shorter than it is wide.
    k.weld.kind = WELD_SLOT, k.weld.d = 40, k.weld.l = 30;
    std::string failed =
        test_files::Written([&](FILE *list) { Draw_Weld_Connection_Sketch(&k, list, 20); });
    EXPECT_EQ("", failed);
    // Slot and plug welds: the plan of the lap joint with the throat as text.
    Fillet_Connection(&k);
    k.weld.kind = WELD_SLOT, k.weld.d = 40, k.weld.l = 100, k.weld.a = 5;
    k.plate_1.t = 10, k.plate_2.t = 10;
    std::string slot =
        test_files::Written([&](FILE *list) { Draw_Weld_Connection_Sketch(&k, list, 0); });
    EXPECT_TRUE(Contains(slot, "«a = 5.0 mm»")) << slot;
    Expect_Finite(slot);
}

TEST_F(WeldSketches, Golden) {
    Weld_Component_Record r;
    Weld_Record(&r, WELD_FILLET, 5, 90, 10, 8);
    r.packing = 1, r.t_p = 10, r.weld.l_w = 200;
    std::string fillet = In_Box(19, r, Calc_Sketch_Extents_Gk19, Draw_Sketch_Gk19);
    Weld_Record(&r, WELD_BUTT, 5, 0, 10, 15);
    std::string butt = In_Box(19, r, Calc_Sketch_Extents_Gk19, Draw_Sketch_Gk19);
    Weld_Connection k;
    Fillet_Connection(&k);
    std::string connection =
        test_files::Written([&](FILE *list) { Draw_Weld_Connection_Sketch(&k, list, 20); });
    std::string all = fillet + butt + connection;
    EXPECT_TRUE(Contains(fillet, "«lw = 200.0 mm»"));
    Expect_Finite(all);
    test_files::Expect_Golden("weld_sketches.oli", all);
}

} // namespace
