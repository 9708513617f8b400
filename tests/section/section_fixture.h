// Fixture and section builders shared by the engine's tests: every test starts
// from a fresh engine, and the profiles are built as the member check builds
// them (centimetres).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "section/dwqb_internal.h"
#include "section/dwqb_model.h"
#include "section/dwqb_results.h"
#include "section/dwqb_switches.h"
#include "section/section_cache.h"

class Engine_Test : public ::testing::Test {
  protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
    static void Reset_All() {
        Reset_DWQB_Engine();
        Reset_DWQB_Switches();
        Reset_Section_Cache();
    }
};

// Runs fn and returns what it printed on standard output.
template <class Fn> std::string Console_Of(Fn fn) {
    ::testing::internal::CaptureStdout();
    fn();
    fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

inline const double *Values() {
    return DWQB_Values.value;
}

// Rolled I section (h, b, t_w, t_f, r in cm) with the flange and web lines of the
// member check's model: flange halves from the tips to the web, the web last.
inline void Build_I_Section(double h, double b, double tw, double tf, double r) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, b / 2, tf / 2);
    Add_DWQB_Node(2, 0, tf / 2);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = tf;
    p.r_right_end = r;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    Add_DWQB_Node(3, -b / 2, tf / 2);
    p.r_right_end = 0;
    p.r_left_end = r;
    Add_DWQB_Line(2, 0, 3, 2, &p);
    Add_DWQB_Node(4, b / 2, h - tf / 2);
    Add_DWQB_Node(5, 0, h - tf / 2);
    Add_DWQB_Line(3, 0, 4, 5, &p);
    Add_DWQB_Node(6, -b / 2, h - tf / 2);
    p.r_left_end = 0;
    p.r_right_end = r;
    Add_DWQB_Line(4, 0, 6, 5, &p);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = tw;
    w.r_left_start = w.r_right_start = w.r_left_end = w.r_right_end = r;
    Add_DWQB_Line(5, 0, 2, 5, &w);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

inline void Build_IPE_300(void) {
    Build_I_Section(30, 15, 0.71, 1.07, 1.5);
}

// Rectangular hollow section as the member check models it: centre lines of
// the walls, corner nodes at (+-(b - t)/2, t/2) and (.., h - t/2).
inline void Build_Square_Tube(double h, double b, double t) {
    Reset_DWQB_Section();
    double yw = (b - t) / 2;
    Add_DWQB_Node(1, yw, t / 2);
    Add_DWQB_Node(2, -yw, t / 2);
    Add_DWQB_Line_Uniform(1, 1, 2, t);
    Add_DWQB_Node(3, yw, h - t / 2);
    Add_DWQB_Node(4, -yw, h - t / 2);
    Add_DWQB_Line_Uniform(2, 3, 4, t);
    Add_DWQB_Line_Uniform(3, 1, 3, t);
    Add_DWQB_Line_Uniform(4, 2, 4, t);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

// Flat plate of length b along y and thickness t, centred on the origin.
inline void Build_Flat_Plate(double b, double t) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -b / 2, 0);
    Add_DWQB_Node(2, b / 2, 0);
    Add_DWQB_Line_Uniform(1, 1, 2, t);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}
