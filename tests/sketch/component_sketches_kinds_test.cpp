// Every component sketch: a view kind it does not draw writes nothing, and a record without
// dimensions (the box opens no block and hands back scale 0) writes nothing into the list.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oli/sketch_palette.h"
#include "sketch/component_sketches.h"
#include "tests/sketch/sketch_test_support.h"

namespace {

using namespace sketch_test;

// Pairs two drawing calls for one component behind a common signature: list, scale and view kind.
// The record types differ from component to component, so erasing them here lets a single loop run
// over the whole table.
struct Gk_Sketch {
    // Used just to label failure messages; it selects nothing.
    int gk;
    std::function<void(FILE *, double, int)> draw; // an empty record of the component
    // The same call on a record with a few dimensions filled in, so that when nothing is drawn, an
    // empty record cannot be the reason.
    std::function<void(FILE *, double, int)> example;
};

// Record has to be named at each call. It occurs only in the type of fill, and neither nullptr nor
// a lambda lets the compiler deduce it; once it is given, a captureless lambda converts to the
// function pointer.
template <typename Record, typename Init, typename Draw>
std::function<void(FILE *, double, int)> Drawer(Init init, Draw draw, void (*fill)(Record *)) {
    // Captures by value, because the returned closure outlives the parameters of Drawer.
    return [=](FILE *list, double s, int kind) {
        // A fresh record for each call, so one view kind cannot leave anything behind for the
        // next.
        Record r;
        init(&r);
        // With a null fill the record stays exactly as its Init function left it.
        if (fill)
            fill(&r);
        // The position is fixed at 100, 0 because the tests compare whether anything is written,
        // not where.
        draw(&r, list, s, 100, 0, 0.6, 0.6, kind);
    };
}

// To add a component, give its Init and Draw functions twice: once with nullptr and once with a
// fill. Both tests then pick it up. Gk 4 and Gk 5 have their kinds checked in
// component_sketches_test.cpp.
std::vector<Gk_Sketch> All_Sketches() {
    return {
        {1,
         Drawer<Column_Web_Panel_Shear_Record>(Init_Column_Web_Panel_Shear, Draw_Sketch_Gk1,
                                               nullptr),
         Drawer<Column_Web_Panel_Shear_Record>(
             Init_Column_Web_Panel_Shear, Draw_Sketch_Gk1,
             [](Column_Web_Panel_Shear_Record *r) { r->d_c = 208, r->t_fc = 19, r->b_fc = 300; })},
        {2,
         Drawer<Column_Web_Compression_Record>(Init_Column_Web_Compression, Draw_Sketch_Gk2,
                                               nullptr),
         Drawer<Column_Web_Compression_Record>(Init_Column_Web_Compression, Draw_Sketch_Gk2,
                                               [](Column_Web_Compression_Record *r) {
                                                   // This kind is the record's own connection variant
                                                   // (2 draws angle cleats), not the view kind passed
                                                   // to the drawing call.
                                                   r->d_wc = 208, r->t_fc = 19, r->kind = 2,
                                                   r->t_fb = 10;
                                               })},
        {3, Drawer<Column_Web_Tension_Record>(Init_Column_Web_Tension, Draw_Sketch_Gk3, nullptr),
         Drawer<Column_Web_Tension_Record>(
             Init_Column_Web_Tension, Draw_Sketch_Gk3,
             [](Column_Web_Tension_Record *r) { r->d_wc = 208, r->t_fc = 19; })},
        {6,
         Drawer<Flange_Cleat_Bending_Record>(Init_Flange_Cleat_Bending, Draw_Sketch_Gk6, nullptr),
         Drawer<Flange_Cleat_Bending_Record>(Init_Flange_Cleat_Bending, Draw_Sketch_Gk6,
                                             [](Flange_Cleat_Bending_Record *r) {
                                                 r->b_a = 100, r->l_1a = 80, r->t_1a = r->t_2a = 10;
                                             })},
        {7,
         Drawer<Beam_Flange_Web_Compression_Record>(Init_Beam_Flange_Web_Compression,
                                                    Draw_Sketch_Gk7, nullptr),
         Drawer<Beam_Flange_Web_Compression_Record>(
             Init_Beam_Flange_Web_Compression, Draw_Sketch_Gk7,
             [](Beam_Flange_Web_Compression_Record *r) { r->h = 300, r->t_f = 10; })},
        {8, Drawer<Beam_Web_Tension_Record>(Init_Beam_Web_Tension, Draw_Sketch_Gk8, nullptr),
         Drawer<Beam_Web_Tension_Record>(
             Init_Beam_Web_Tension, Draw_Sketch_Gk8,
             [](Beam_Web_Tension_Record *r) { r->t_wb = 7, r->b_eff_t_wb = 200; })},
        {9,
         Drawer<Plate_Tension_Compression_Record>(Init_Plate_Tension_Compression, Draw_Sketch_Gk9,
                                                  nullptr),
         Drawer<Plate_Tension_Compression_Record>(
             Init_Plate_Tension_Compression, Draw_Sketch_Gk9,
             [](Plate_Tension_Compression_Record *r) { r->b = 100, r->l = 300, r->tension = 1; })},
        {10, Drawer<Bolts_Tension_Record>(Init_Bolts_Tension, Draw_Sketch_Gk10, nullptr),
         Drawer<Bolts_Tension_Record>(Init_Bolts_Tension, Draw_Sketch_Gk10,
                                      [](Bolts_Tension_Record *r) { M20_Hv(&r->fastener); })},
        {11, Drawer<Bolts_Shear_Record>(Init_Bolts_Shear, Draw_Sketch_Gk11, nullptr),
         Drawer<Bolts_Shear_Record>(Init_Bolts_Shear, Draw_Sketch_Gk11,
                                    [](Bolts_Shear_Record *r) { M20_Hv(&r->fastener); })},
        {12, Drawer<Plate_Bearing_Record>(Init_Plate_Bearing, Draw_Sketch_Gk12, nullptr),
         Drawer<Plate_Bearing_Record>(
             Init_Plate_Bearing, Draw_Sketch_Gk12,
             [](Plate_Bearing_Record *r) { M20_Hv(&r->fastener), r->plate.t = 10; })},
        {15, Drawer<Thermal_Layer_Record>(Init_Thermal_Layer, Draw_Sketch_Gk15, nullptr),
         Drawer<Thermal_Layer_Record>(
             Init_Thermal_Layer, Draw_Sketch_Gk15,
             [](Thermal_Layer_Record *r) { r->h_b = 300, r->layer.l = 400; })},
        {19, Drawer<Weld_Component_Record>(Init_Weld_Component, Draw_Sketch_Gk19, nullptr),
         Drawer<Weld_Component_Record>(Init_Weld_Component, Draw_Sketch_Gk19,
                                       [](Weld_Component_Record *r) {
                                           r->weld.a = 5, r->plate_1.t = 10, r->plate_2.t = 10;
                                       })},
        {20, Drawer<Haunched_Beam_Record>(Init_Haunched_Beam, Draw_Sketch_Gk20, nullptr),
         Drawer<Haunched_Beam_Record>(Init_Haunched_Beam, Draw_Sketch_Gk20,
                                      [](Haunched_Beam_Record *r) {
                                          r->h_b = 300, r->t_f_b = 10, r->L_v = 300,
                                          r->alpha_v = 10;
                                      })},
    };
}

class ComponentSketchKinds : public ::testing::Test {
  protected:
    // Runs before each test, so neither test depends on the other having set up the palette.
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(ComponentSketchKinds, OtherKindsDrawNothing) {
    // The reference is a block with a drawing callback that does nothing. Whatever In_Unit_Block
    // writes by itself is in both strings, so equality means the sketch added nothing.
    std::string empty = In_Unit_Block([](FILE *) {});
    // The kinds tried lie on both sides of the two view kinds, 1 and 2, and include a negative
    // one.
    for (const Gk_Sketch &g : All_Sketches())
        for (int kind : {0, 3, -1})
            EXPECT_EQ(empty, In_Unit_Block([&](FILE *list) { g.example(list, 10, kind); }))
                << "Gk " << g.gk << " kind " << kind;
}

// Nothing may land among the list's paragraphs when the box opened no block.
TEST_F(ComponentSketchKinds, NoBlockNoRecords) {
    for (const Gk_Sketch &g : All_Sketches()) {
        // Here the kinds are the valid ones, so the kind check cannot be what keeps the list
        // empty.
        for (int kind : {1, 2}) {
            std::string list = test_files::Written([&](FILE *stream) {
                // Zero width and height open no block. The returned scale goes straight into the
                // drawing calls, as a driver that skipped the frame check would do.
                double s = Begin_Sketch_At_Scale(0, 0, 0, 0.6, 0.6, 0, 0, 0, stream);
                // A failure here leaves just the lambda: the drawing calls are skipped, but the
                // comparison below and the remaining sketches still run.
                ASSERT_FALSE(Sketch_Frame_Is_Open());
                g.draw(stream, s, kind);
                // This record has dimensions, so the sketch must stay silent because no block is
                // open, not because it has nothing to draw.
                g.example(stream, s, kind);
                End_Sketch_With_Note(stream);
            });
            // Covers the closing call too: without a block, End_Sketch_With_Note must not write
            // its note either.
            EXPECT_EQ("", list) << "Gk " << g.gk << " kind " << kind;
        }
    }
}

} // namespace
