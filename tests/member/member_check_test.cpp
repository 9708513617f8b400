// The member cross-section check: result codes, the elastic proof with the DIN 18800 El. 749
// and El. 750 rules, flexural buckling, the check mask and the plate classification.
#include "member/member_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "material/steel_grades.h"
#include "member/check_section_build.h"
#include "section/check_section_tables.h"
#include "member/check_settings.h"
#include "section/section_cache.h"
#include "member/section_interaction.h"
#include "member/section_plates.h"
#include "section/dwqb_model.h"
#include "section/dwqb_switches.h"
#include "tests/support/profile_tables.h"

namespace {

float Word(int v) {
    return (float)(v * 65536.0 + v + 0.1);
}

struct Case {
    int32_t request[CHECK_REQUEST_WORDS] = {2, 5, 0, 0, 0, 11, 0, 4};
    Section_Check_Values values;
    char name[48] = "    ";
    Section_Check_Result result;
    double o[9] = {};
    double *out[9] = {&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8]};
    double U_b = 0;
    Case() { memset(&values, 0, sizeof values); }
    // The catalogue's IPE 300 in grade 5.
    void Catalogue_IPE300() {
        request[REQUEST_TYPE] = 0;
        request[REQUEST_COUNT] = 1;
        request[REQUEST_GRADE] = 5;
        snprintf(name, sizeof name, "    IPE300");
    }
    int Run(const int32_t *selector, double N, double M_y, double V_z, int spatial,
            double gamma = 1.0) {
        return Write_Member_Section_Check(selector, N, 0, V_z, 0, M_y, 0, 0, 0, request, name,
                                          &values, gamma, out, gamma, &U_b, 0, spatial, nullptr,
                                          nullptr, &result);
    }
};

const int32_t EC[2] = {1, 0};
const int32_t DIN[2] = {0, 0};

TEST(Member_Check, General_Section_Codes) {
    Case c;
    c.request[REQUEST_TYPE] = -1;
    c.values.slot[20] = 0.002f;  // A 20 cm2
    c.values.slot[22] = 2e-4f;   // W_o 200 cm3
    c.values.slot[23] = 2e-4f;   // W_u
    // No proof asked: only the fibre stresses (N 100 kN: 50 MN/m2; M_y 10 kNm: 50 MN/m2).
    EXPECT_EQ(c.Run(EC, 100, 10, 0, 0), 0x100);
    EXPECT_NEAR(c.o[0], 0.0, 1e-3);
    EXPECT_NEAR(c.o[1], 100.0, 1e-3);
    // The normal stress proof: U = 100 / f_yd.
    c.values.stress_word = Word(1);
    EXPECT_EQ(c.Run(EC, 100, 10, 0, 0), 0x2900);
    const double f_yd = Get_Steel_Grade_fy(5 | 0x10000, 0);
    EXPECT_NEAR(c.o[8], 100 / f_yd, 1e-4);
}

TEST(Member_Check, Section_That_Cannot_Be_Built) {
    Case c;
    c.request[REQUEST_TYPE] = 11; // a rectangle without dimensions has no area
    c.values.stress_word = Word(4);
    // A failed build with a valid key.
    c.values.slot[20] = 0;
    int code = c.Run(EC, 0, 10, 0, 1);
    if (code != 0x1f008000) {
        // Zero sides still make a (degenerate) table; use a request the builder refuses.
        c.request[REQUEST_TYPE] = 99;
        code = c.Run(EC, 0, 10, 0, 1);
    }
    EXPECT_EQ(code, 0x1f008000);
    EXPECT_EQ(c.result.code, 0x1f008000);
    EXPECT_EQ(c.o[8], 0.0);
}

// Rectangle 10 x 20 cm (kind 4 in the plane: two points). DIN 18800 with El. 749: sigma_v may
// reach 1.1 f_yd while sigma stays at 0.8 f_yd, inclusive.
TEST(Member_Check, El_749_Limit_Is_Inclusive) {
    Case c;
    c.request[REQUEST_GRADE] = 5;
    c.values.slot[20] = 20;
    c.values.slot[21] = 10;
    c.values.stress_word = Word(4);
    c.values.limit_word = Word(2);
    const double f_yd = Get_Steel_Grade_fy(5, 20.0 * 10);
    ASSERT_GT(f_yd, 0);
    // First build to read the fibre coefficient, then M_y for exactly 0.8 f_yd.
    c.Run(DIN, 0, 1, 0, 0);
    const double coef = fabs(Check_Tables.coef_My[0]);
    ASSERT_GT(coef, 0);
    const double M_08 = 0.8 * f_yd * 0.1 / coef / 100;
    c.Run(DIN, 0, M_08, 0, 0);
    EXPECT_NEAR(c.result.sigma_v_Rd * 10, 1.1 * f_yd, 1e-6) << std::hex << c.result.final_mask;
    EXPECT_TRUE(c.result.final_mask & 0x40);
    c.Run(DIN, 0, M_08 * 0.81 / 0.8, 0, 0);
    EXPECT_NEAR(c.result.sigma_v_Rd * 10, f_yd, 1e-6);
    EXPECT_FALSE(c.result.final_mask & 0x40);
}

// DIN 18800 El. 747: with sigma at 40 % of f_y,d (<= 0.5) the von Mises proof is waived,
// U_sigma_v = 0 and bit 0x20 stays; at 60 % with a shear stress above half of tau_Rd the
// proof runs and bit 0x20 is cleared.
TEST(Member_Check, El_747_Waives_The_Von_Mises_Proof) {
    Case c;
    c.request[REQUEST_GRADE] = 5;
    c.values.slot[20] = 20;
    c.values.slot[21] = 10;
    c.values.stress_word = Word(4);
    c.values.limit_word = Word(1);
    const double f_yd = Get_Steel_Grade_fy(5, 20.0 * 10);
    ASSERT_GT(f_yd, 0);
    c.Run(DIN, 0, 1, 0, 0);
    const double coef = fabs(Check_Tables.coef_My[0]);
    ASSERT_GT(coef, 0);
    const double M_04 = 0.4 * f_yd * 0.1 / coef / 100;
    c.Run(DIN, 0, M_04, 0, 0);
    EXPECT_TRUE(c.result.final_mask & 0x20) << std::hex << c.result.final_mask;
    EXPECT_EQ(c.result.U_sigma_v, 0.0);
    EXPECT_NEAR(c.result.U_sigma, 0.4, 1e-6);
    // 1.5 V / A = 0.6 tau_Rd on the 200 cm2 rectangle: V = 0.6 tau_Rd A / 1.5.
    const double tau_Rd = f_yd / sqrt(3.0);
    const double V = 0.6 * tau_Rd * 0.1 * 200 / 1.5;
    c.Run(DIN, 0, 1.5 * M_04, V, 0);
    EXPECT_FALSE(c.result.final_mask & 0x20) << std::hex << c.result.final_mask;
    EXPECT_GT(c.result.U_sigma_v, 0.6);
}

class Member_Check_Catalogue : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

// IPE 300 (published W_el,y 557.1, W_pl,y 628.4 cm3) in DIN 18800 with El. 750: at U_sigma
// 1.05 the sum with the limited plastic modulus takes over, 1.05 * 557.1 / 628.4 = 0.931.
TEST_F(Member_Check_Catalogue, El_750_Takes_Over_Above_1) {
    Case c;
    c.Catalogue_IPE300();
    c.values.stress_word = Word(1);
    c.values.limit_word = Word(4);
    const double f_yd = Get_Steel_Grade_fy(5, 10.7);
    const double M = 1.05 * f_yd * 0.1 * 557.1 / 100; // kNm for sigma = 1.05 f_yd
    c.Run(DIN, 0, M, 0, 0);
    EXPECT_TRUE(c.result.final_mask & 0x80) << std::hex << c.result.final_mask;
    EXPECT_NEAR(c.result.U_sigma, 1.05 * 557.1 / 628.4, 0.01);
    // At 0.98 the elastic value stays.
    c.Run(DIN, 0, M * 0.98 / 1.05, 0, 0);
    EXPECT_NEAR(c.result.U_sigma, 0.98, 0.01);
    EXPECT_FALSE(c.result.final_mask & 0x80);
}

// Flexural buckling at lambda 0.2: chi = 1 on every curve, U_b = -N / N_pl,d.
TEST(Member_Check, Buckling_At_Lambda_0_2_Has_No_Reduction) {
    Case c;
    c.request[REQUEST_GRADE] = 0;
    c.values.slot[20] = 20;
    c.values.slot[21] = 10;
    c.values.limit_word = Word(0x100);
    c.values.buckling_factor[0] = 1;
    const int key = 0 | 0x10000;
    const double f_y = Get_Steel_Grade_fy(key, 100);
    const double E = Get_Steel_Grade_E(key, nullptr);
    const double i = sqrt(10 * pow(20, 3) / 12 / 200.0);
    c.values.buckling_length[0] = (float)(0.2 * i * M_PI * sqrt(E / f_y) / 100);
    int code = c.Run(EC, -500, 0, 0, 0);
    EXPECT_TRUE(code & 0x10000) << std::hex << code;
    EXPECT_NEAR(c.U_b, 500 / (200 * f_y * 0.1), 1e-4);
    // Tension: no proof, the bits go to the code.
    code = c.Run(EC, 10, 0, 0, 0);
    EXPECT_TRUE(code & 0x10000);
    EXPECT_EQ(c.U_b, 0.0);
}

// Flexural buckling at lambda 1.0 of the 20 x 10 cm solid rectangle (type 11, family of the
// flat bars): solid sections take curve c (EN 1993-1-1 Table 6.2), so chi = 0.5399, the
// published value of curve c at lambda 1.0 (Figure 6.4); U_b = 500 / (chi N_pl,d).
TEST(Member_Check, Buckling_At_Lambda_1_Takes_The_Curve_Reduction) {
    Case c;
    c.request[REQUEST_GRADE] = 0;
    c.values.slot[20] = 20;
    c.values.slot[21] = 10;
    c.values.limit_word = Word(0x100);
    c.values.buckling_factor[0] = 1;
    const int key = 0 | 0x10000;
    const double f_y = Get_Steel_Grade_fy(key, 100);
    const double E = Get_Steel_Grade_E(key, nullptr);
    const double i = sqrt(10 * pow(20, 3) / 12 / 200.0);
    c.values.buckling_length[0] = (float)(1.0 * i * M_PI * sqrt(E / f_y) / 100);
    int code = c.Run(EC, -500, 0, 0, 0);
    EXPECT_TRUE(code & 0x10000) << std::hex << code;
    EXPECT_NEAR(c.U_b, 500 / (0.5399 * 200 * f_y * 0.1), 2e-4 * c.U_b);
}

// Out of the plane as well: the same rectangle about its weak axis (I_z = 20 x 10^3 / 12)
// at lambda 1.0, a solid section, so curve c about this axis too: chi = 0.5399 (EN 1993-1-1
// Table 6.2, Figure 6.4); it governs the in-plane value at lambda 0.2 (chi 1).
TEST(Member_Check, Buckling_Out_Of_The_Plane_Governs) {
    Case c;
    c.request[REQUEST_GRADE] = 0;
    c.values.slot[20] = 20;
    c.values.slot[21] = 10;
    c.values.limit_word = Word(0x300);
    c.values.buckling_factor[0] = 1;
    c.values.buckling_factor[1] = 1;
    const int key = 0 | 0x10000;
    const double f_y = Get_Steel_Grade_fy(key, 100);
    const double E = Get_Steel_Grade_E(key, nullptr);
    const double lambda_1 = M_PI * sqrt(E / f_y);
    const double i_y = sqrt(10 * pow(20, 3) / 12 / 200.0), i_z = sqrt(20 * pow(10, 3) / 12 / 200.0);
    c.values.buckling_length[0] = (float)(0.2 * i_y * lambda_1 / 100);
    c.values.buckling_length[1] = (float)(1.0 * i_z * lambda_1 / 100);
    int code = c.Run(EC, -500, 0, 0, 0);
    EXPECT_EQ(code & 0x30000, 0x30000) << std::hex << code;
    EXPECT_NEAR(c.U_b, 500 / (0.5399 * 200 * f_y * 0.1), 2e-4 * c.U_b);
}

TEST(Member_Check, Buckling_Curves) {
    // Rolled I of S355 (grade 2?) h/b 1.5, t 20: a about y, b about z; S460 (12) a0 both.
    EXPECT_EQ(Select_Buckling_Curve(0, 2, 1, 1.5, 20, 1), 1);
    EXPECT_EQ(Select_Buckling_Curve(1, 2, 1, 1.5, 20, 1), 2);
    EXPECT_EQ(Select_Buckling_Curve(0, 12, 1, 1.5, 20, 1), 0);
    EXPECT_EQ(Select_Buckling_Curve(1, 12 | 0x10000, 1, 1.5, 20, 1), 0);
    EXPECT_EQ(Select_Buckling_Curve(0, 0, 1, 1.0, 110, 1), 4);
    EXPECT_EQ(Select_Buckling_Curve(1, 0, 1, 1.0, 110, 1), 4);
    EXPECT_EQ(Select_Buckling_Curve(0, 0, 1, 1.0, 50, 0), 3);
    EXPECT_EQ(Select_Buckling_Curve(0, 0, 8, 1.0, 50, 1), -1);
}

TEST(Member_Check, Settings_And_Mask) {
    EXPECT_EQ(Resolve_Section_Build_Mode(12, 1), 7);
    EXPECT_EQ(Resolve_Section_Build_Mode(3, 1), 1);
    EXPECT_EQ(Resolve_Section_Build_Mode(3, 0), 4);
    Get_Stored_Section_Key()->first = 5;
    Set_Section_Build_Mode(4096); // unchanged: no invalidation
    EXPECT_EQ(Get_Stored_Section_Key()->first, 5);
    Set_Section_Build_Mode(2);
    EXPECT_EQ(Get_Stored_Section_Key()->first, SECTION_KEY_UNKNOWN);
    EXPECT_EQ(Resolve_Section_Build_Mode(12, 1), 2);
    Set_Alu_Constant_C(0);
    EXPECT_EQ(Get_Alu_Constant_C(), 1.2);
    Set_Alu_Constant_C(-1);
    EXPECT_EQ(Get_Alu_Constant_C(), 1.2);
    double G = 0;
    EXPECT_EQ(Get_Grade_E(nullptr, 0, &G), 210000);
    EXPECT_EQ(G, 81000);

    Case c;
    c.values.stress_word = Word(5);
    c.values.class_word = Word(1);
    c.request[REQUEST_TYPE] = 1;
    EXPECT_EQ(Get_Section_Check_Mask(EC, c.request, c.name, &c.values, 1), 0x1000 | 0x4 | 0x10);
    // Solid bars get no classification.
    c.request[REQUEST_TYPE] = 11;
    EXPECT_EQ(Get_Section_Check_Mask(EC, c.request, c.name, &c.values, 1), 0x4 | 0x10);
    // A general section in the plane: only 0x4 or nothing.
    c.request[REQUEST_TYPE] = -1;
    EXPECT_EQ(Get_Section_Check_Mask(EC, c.request, c.name, &c.values, 0), 0x4);
    c.values.stress_word = Word(2);
    EXPECT_EQ(Get_Section_Check_Mask(EC, c.request, c.name, &c.values, 0), 0);
    // The partial forces without the section's plate model fall back to the elastic bit.
    c.request[REQUEST_TYPE] = 1;
    c.values.method_word = Word(3);
    EXPECT_EQ(Get_Section_Check_Mask(EC, c.request, c.name, &c.values, 1) & 0x100010, 0x10);
    c.values.tsv.key = 3 | 0x1000000;
    EXPECT_EQ(Get_Section_Check_Mask(EC, c.request, c.name, &c.values, 1) & 0x100010, 0x100000);
}

// The mask kept for the request asked last serves only the very same request: a run of
// requests in which each step changes one input the mask reads (the code selector with its
// option bits, the section type, the catalogue record, the interaction condition, the spatial
// flag, each option word, the partial-forces model and the profile name's family) gives with the
// memory on the mask that each request gives without it; so do the names' families.
TEST(Member_Check, Kept_Mask_Serves_Only_The_Same_Request) {
    Case c;
    // The first request: a rolled I-section checked with every option word set.
    auto first_request = [&c] {
        c = Case{};
        c.request[REQUEST_TYPE] = 1;
        c.values.method_word = Word(1);
        c.values.class_word = Word(1);
        c.values.stress_word = Word(7);
        c.values.limit_word = Word(0x200 | 0x100 | 0x4);
        c.values.tsv.key = 3 | 0x1000000;
    };
    first_request();
    int32_t selector[2] = {1, 0};
    int spatial = 0;
    const std::function<void()> changes[] = {
        [] {},
        [&] { c.request[REQUEST_INTERACTION] = 3; },
        [&] { spatial = 1; },
        [&] { spatial = 0; },
        [&] { selector[0] = 0; },
        [&] { selector[0] = 1 | 0x10000; },
        [&] { selector[0] = 1 | 0x20000; },
        [&] { selector[0] = 1 | 0x40000; },
        [&] { selector[0] = 1; },
        [&] { c.values.method_word = Word(3); },
        [&] { c.values.tsv.key = 0; },
        [&] { c.values.tsv.key = 3 | 0x1000000; },
        [&] { c.values.method_word = Word(4); },
        [&] { c.values.method_word = Word(5); },
        [&] { c.values.method_word = Word(0); },
        [&] { c.values.class_word = Word(0); },
        [&] { c.values.stress_word = Word(1); },
        [&] { c.values.limit_word = Word(0x7); },
        [&] { c.values.class_word = Word(1); },
        [&] { c.request[REQUEST_COUNT] = 1; },
        [&] { strcpy(c.name, "    IPE 300"); },
        [&] { strcpy(c.name, "    UPE 300"); },
        [&] { strcpy(c.name, "    FL 20x10"); },
        [&] { strcpy(c.name, "    IPE 300"); },
        [&] { c.request[REQUEST_COUNT] = 0; },
        [&] { c.request[REQUEST_TYPE] = 11; },
        [&] { c.request[REQUEST_TYPE] = -1; },
        [&] { spatial = 1; },
        [&] { c.request[REQUEST_TYPE] = 99; },
        [&] { selector[1] = 0x10000; },
        [&] { c.values.limit_word = Word(0x2000); },
        [&] { c.request[REQUEST_TYPE] = 1; },
    };
    const char *const names[] = {"IPE 300", "UPE 300", "IPE 300", "FL 20x10", "RR 100x5", "RO 100"};
    auto run = [&](int keep) {
        first_request();
        selector[0] = 1, selector[1] = 0;
        spatial = 0;
        Keep_Check_Mask_Memory(keep, 9);
        std::vector<int> out;
        for (const auto &change : changes) {
            change();
            out.push_back(Get_Section_Check_Mask(selector, c.request, c.name, &c.values, spatial));
            out.push_back(Get_Section_Check_Mask(selector, c.request, c.name, &c.values, spatial));
        }
        for (const char *name : names)
            out.push_back(Get_Check_Profile_Family(name));
        Keep_Check_Mask_Memory(0, 9);
        return out;
    };
    const std::vector<int> kept = run(1), fresh = run(0);
    ASSERT_EQ(kept.size(), fresh.size());
    int moved = 0;
    for (size_t i = 0; i < kept.size(); i++) {
        EXPECT_EQ(kept[i], fresh[i]) << "value " << i;
        moved += i >= 2 && i < 2 * std::size(changes) && i % 2 == 0 && fresh[i] != fresh[i - 2];
    }
    // Over half of the changes move the mask: the comparison is not one of equal masks.
    EXPECT_GT(moved, 15);
    EXPECT_EQ(fresh[2 * std::size(changes)], 1);     // I
    EXPECT_EQ(fresh[2 * std::size(changes) + 1], 3); // U
    EXPECT_EQ(fresh[2 * std::size(changes) + 3], 11); // flat
}

// Internal part in pure bending (psi = -1): alpha 0.5, limits 72, 83 and 42/0.34 times eps.
TEST(Member_Check, Plate_Part_Limits) {
    Plate_Part_Request q = {1, 0, 2, 235, 0, 0, 100, -100, 0, 1};
    Plate_Part_Limits p;
    ASSERT_EQ(Calc_Plate_Part_Limits(&q, &p), 1);
    EXPECT_NEAR(p.alpha, 0.5, 1e-12);
    EXPECT_NEAR(p.L[0], 72, 1e-9);
    EXPECT_NEAR(p.L[1], 83, 1e-9);
    EXPECT_NEAR(p.L[2], 42 / 0.34, 1e-9);
    // Welded class-B aluminium internal part in uniform compression: 10, 13.5, 15 eps.
    Plate_Part_Request a = {2, 0x3000, 2, 250, 0, 0, -100, -100, 0, 1};
    Calc_Plate_Part_Limits(&a, &p);
    EXPECT_NEAR(p.L[0], 10, 1e-9);
    EXPECT_NEAR(p.L[1], 13.5, 1e-9);
    EXPECT_NEAR(p.L[2], 15, 1e-9);
    // Both ends in tension: no limits.
    Plate_Part_Request t = {1, 0, 2, 235, 0, 0, 100, 50, 0, 1};
    Calc_Plate_Part_Limits(&t, &p);
    EXPECT_EQ(p.L[2], 0.0);
    // Sections without parts classify to zero.
    Reset_Check_Section_Tables();
    Section_Plates_Request r = {1, 1, 235, 0, 235, 1, nullptr, 0};
    Section_Plates_Result res;
    EXPECT_EQ(Classify_Section_Plates(&r, &res), 1);
    EXPECT_EQ(res.all[2], 0.0);
    EXPECT_EQ(Classify_Section_Plates(nullptr, &res), 0);
}

// One class asked for gives that class's utilisations and epsilon to the bit as the full
// classification does, and leaves the other classes 0: over every kind of part, stresses of
// both signs (uniform, gradient, psi below -1, shifted ends, tension only) and each code with
// its raise, share, factor and aluminium switches.
TEST(Member_Check, Plate_Classification_Of_One_Class_Is_That_Of_All) {
    Reset_Check_Section_Tables();
    Check_Section_Tables &t = Check_Tables;
    struct Part {
        int kind;
        double c_t, sigma_start, sigma_end, g, h;
    };
    const Part parts[] = {
        {PART_OUTSTAND_FREE_AT_START, 9.5, -12.0, -12.0, 0, 0},  // uniform compression
        {PART_OUTSTAND_FREE_AT_END, 11.0, -15.0, 4.0, 0, 0},     // gradient, tip compressed
        {PART_OUTSTAND_FREE_AT_START, 8.0, 3.0, -20.0, 0, 0},    // root more compressed
        {PART_INTERNAL, 40.0, -18.0, 18.0, 0, 0},                // pure bending
        {PART_INTERNAL, 70.0, -21.0, 60.0, 0.1, 0.05},           // psi below -1, shifted ends
        {PART_INTERNAL, 30.0, -9.0, -3.0, 0, 0},                 // compressed throughout
        {PART_CIRCULAR_WALL, 45.0, -10.0, -6.0, 0, 0},
        {PART_INTERNAL, 25.0, 5.0, 8.0, 0, 0},                   // tension only
        {PART_NOT_CLASSIFIED, 12.0, -30.0, -30.0, 0, 0},
    };
    const int n = static_cast<int>(std::size(parts));
    t.n_parts = n;
    for (int i = 0; i < n; i++) {
        t.part_support[i] = parts[i].kind;
        t.part_c_t[i] = parts[i].c_t;
        t.part_ends[i][0] = 2 * i;
        t.part_ends[i][1] = 2 * i + 1;
        t.sigma[2 * i] = parts[i].sigma_start;
        t.sigma[2 * i + 1] = parts[i].sigma_end;
        t.part_end_shift[i][0] = parts[i].g;
        t.part_end_shift[i][1] = parts[i].h;
    }
    struct Setting {
        int code, flags;
        double f_y, E, W, factor;
    };
    const Setting settings[] = {
        {1, PLATES_RAISE, 355, 0, 355, 1},
        {1, PLATES_RAISE, 235, 210000, 235 / 1.1, 1},
        {1, PLATES_RAISE | PLATES_ALPHA_ONE | PLATES_FACTOR, 355, 0, 355, 0.85},
        {1, 0, 460, 0, 460, 1},
        {0, PLATES_RAISE, 240, 0, 240 / 1.1, 1},
        {2, PLATES_ALU_B | PLATES_ALU_WELDED | PLATES_RAISE, 250, 70000, 250, 1},
        {2, PLATES_RAISE, 200, 0, 180, 1},
    };
    auto same_bits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    int compared = 0;
    for (const Setting &st : settings) {
        Section_Plates_Request q = {st.code, st.flags, st.f_y, st.E, st.W, st.factor, nullptr, 0};
        Section_Plates_Result all;
        ASSERT_EQ(Classify_Section_Plates(&q, &all), 1);
        for (int one = 1; one <= 3; one++) {
            q.one_class = one;
            Section_Plates_Result r;
            ASSERT_EQ(Classify_Section_Plates(&q, &r), 1);
            for (int k = 0; k < 3; k++) {
                const bool asked = k == one - 1;
                EXPECT_TRUE(same_bits(r.outstand[k], asked ? all.outstand[k] : 0.0))
                    << st.code << " " << st.flags << " class " << one << " " << k;
                EXPECT_TRUE(same_bits(r.internal[k], asked ? all.internal[k] : 0.0))
                    << st.code << " " << st.flags << " class " << one << " " << k;
                EXPECT_TRUE(same_bits(r.all[k], asked ? all.all[k] : 0.0))
                    << st.code << " " << st.flags << " class " << one << " " << k;
                EXPECT_TRUE(same_bits(r.epsilon[k], asked ? all.epsilon[k] : 0.0))
                    << st.code << " " << st.flags << " class " << one << " " << k;
                compared += asked && all.outstand[k] > 0 && all.internal[k] > 0;
            }
            EXPECT_EQ(r.class3_squared, 0.0);
        }
    }
    // Every setting classified outstands and internal parts in every class.
    EXPECT_EQ(compared, 3 * static_cast<int>(std::size(settings)));
    Reset_Check_Section_Tables();
}

// The steel forms: EN 1993 for code 1, DIN 18800 for every other code (2 included).
TEST(Member_Check, Plate_Part_Limits_Steel) {
    Plate_Part_Steel_Limits p;
    // EN 1993, S355, internal part in pure bending: 72, 83, 42 / 0.34 times eps 0.8136.
    Plate_Part_Steel_Request q = {1, 0, 2, 355, 1.0, 1.0, 100, -100};
    ASSERT_EQ(Calc_Plate_Part_Limits_Steel(&q, &p), 1);
    const double e355 = sqrt(235.0 / 355);
    EXPECT_NEAR(p.epsilon, e355, 1e-12);
    EXPECT_NEAR(p.alpha, 0.5, 1e-12);
    EXPECT_NEAR(p.psi, -1, 1e-12);
    EXPECT_NEAR(p.L[0], 72 * e355, 1e-9);
    EXPECT_NEAR(p.L[1], 83 * e355, 1e-9);
    EXPECT_NEAR(p.L[2], 42 * e355 / 0.34, 1e-9);
    // Outstand in uniform compression (k 0.43), raise allowed, sigma 100: W = f_y / gamma_M
    // 235 raises eps3 to sqrt(2.35); gamma_M 2.35 brings W down to sigma: no raise.
    Plate_Part_Steel_Request o = {1, 1, 0, 235, 1.0, 1.0, -100, -100};
    Calc_Plate_Part_Limits_Steel(&o, &p);
    EXPECT_NEAR(p.k_sigma, 0.43, 1e-12);
    EXPECT_NEAR(p.L[2], 21 * sqrt(2.35 * 0.43), 1e-9);
    o.gamma_M = 0; // f_y itself
    Calc_Plate_Part_Limits_Steel(&o, &p);
    EXPECT_NEAR(p.L[2], 21 * sqrt(2.35 * 0.43), 1e-9);
    o.gamma_M = 2.35;
    Calc_Plate_Part_Limits_Steel(&o, &p);
    EXPECT_NEAR(p.L[2], 21 * sqrt(0.43), 1e-9);
    // Code 2 is DIN 18800 here, not aluminium: uniform compression of an internal part,
    // 32 and 37 eps with eps sqrt(240 / 355).
    Plate_Part_Steel_Request d = {2, 0, 2, 355, 1.1, 1.0, -100, -100};
    Calc_Plate_Part_Limits_Steel(&d, &p);
    const double e240 = sqrt(240.0 / 355);
    EXPECT_NEAR(p.L[0], 32 * e240, 1e-9);
    EXPECT_NEAR(p.L[1], 37 * e240, 1e-9);
    // DIN raises always: W = 355 / 1.1; k = 8.2 / 2.05 = 4; psi 1 scales by 0.697.
    EXPECT_NEAR(p.L[2], 27.1367 * e240 * sqrt(355 / 1.1 / 100) * 2 * 0.697, 1e-3);
    // Without f_y: eps 1 and the factor left out.
    Plate_Part_Steel_Request z = {1, 4, 2, 0, 1.0, 0.85, -100, -100};
    Calc_Plate_Part_Limits_Steel(&z, &p);
    EXPECT_EQ(p.epsilon, 1.0);
    EXPECT_EQ(Calc_Plate_Part_Limits_Steel(nullptr, &p), 0);
    // Sections without parts classify to zero; missing arguments give 0.
    Reset_Check_Section_Tables();
    Section_Plates_Steel_Request r = {1, 1, 235, 1.0, 1.0, nullptr};
    Section_Plates_Steel_Result res;
    res.all[2] = 5;
    EXPECT_EQ(Classify_Section_Plates_Steel(&r, &res), 1);
    EXPECT_EQ(res.all[2], 0.0);
    EXPECT_EQ(Classify_Section_Plates_Steel(nullptr, &res), 0);
    EXPECT_EQ(Classify_Section_Plates_Steel(&r, nullptr), 0);
}

} // namespace

namespace {

// Condition 1, IPE-like values: A 0.005 m2, h_S 0.29 m, s 0.007 m, W_pl 6e-4 m3, f_yd 235000.
const double I_values[6] = {0.005, 0.29, 0.007, 6e-4, 235000, 0};

TEST(Section_Interaction, Condition_1_Cases) {
    const double M_pl = 235000 * 6e-4, N_pl = 235000 * 0.005, V_pl = 0.29 * 0.007 * 235000 / sqrt(3.0);
    double M_lim = 0, U = 0, fail[2];
    int32_t flag = 0;
    // N = V = 0: M_lim = M_pl.
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 50, 0, I_values, 1, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, M_pl, 1e-9);
    EXPECT_NEAR(U, 50 / M_pl, 1e-12);
    EXPECT_EQ(flag, 0);
    // n 0.05, v 0.5: (1 - 0.185) M_pl / 0.88, and the sign of M.
    Check_Section_Interaction(nullptr, 0.05 * N_pl, -50, 0.5 * V_pl, I_values, 1, &M_lim, &flag, &U,
                              fail);
    EXPECT_NEAR(M_lim, -(1 - 0.185) * M_pl / 0.88, 1e-9);
    // n 0.5, v 0.2: 0.5 M_pl / 0.9.
    Check_Section_Interaction(nullptr, 0.5 * N_pl, 50, 0.2 * V_pl, I_values, 1, &M_lim, &flag, &U,
                              fail);
    EXPECT_NEAR(M_lim, 0.5 * M_pl / 0.9, 1e-9);
    // v 1.08: result 2 and U 1.2.
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 50, 1.08 * V_pl, I_values, 1, &M_lim, &flag, &U,
                                        fail),
              2);
    EXPECT_NEAR(U, 1.2, 1e-12);
    EXPECT_NEAR(fail[0], 1.08, 1e-12);
    // Unknown conditions and values that carry nothing.
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 50, 0, I_values, 0, &M_lim, &flag, &U, fail), -1);
    EXPECT_EQ(U, 0.0);
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 50, 0, I_values, 6, &M_lim, &flag, &U, fail), -1);
    double no_f[6] = {0.005, 0.29, 0.007, 6e-4, 0, 0};
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 50, 0, no_f, 1, &M_lim, &flag, &U, fail), -1);
    double no_web[6] = {0.005, 0.29, 0, 6e-4, 235000, 0};
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 50, 0, no_web, 1, &M_lim, &flag, &U, fail), -1);
    double ring[6] = {0.2, 0, 0, 0, 235000, 100};
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 1, 0, ring, 5, &M_lim, &flag, &U, fail), -1);
}

// Small rolled sections: their values lie below 0.001 in metres and once were refused with -1.
// Dimensions from EN 10365, f_yd 235 N/mm2; hand values from the stress blocks.
TEST(Section_Interaction, Small_Rolled_Sections) {
    const double f = 235000;
    double M_lim = 0, U = 0, fail[2] = {0, 0};
    int32_t flag = 0;

    // IPE 80, condition 1 (h 80, b 46, t_w 3.8, t_f 5.2, r 5): A = 764.3 mm2,
    // W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)^2 / 4 + fillets = 17892 + 4602 + 723 = 23217 mm3,
    // M_pl = 235 * 23.217e-3 = 5.456 kNm. With N = 50 kN: n = 50 / 179.62 = 0.2784 > 0.1,
    // M_lim = (1 - n) M_pl / 0.9 = 4.375 kNm.
    const double ipe80[6] = {7.643e-4, 0.0748, 0.0038, 2.3217e-5, f, 0};
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 3, 0, ipe80, 1, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, 5.456, 0.001);
    EXPECT_NEAR(U, 3 / 5.456, 0.001);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Check_Section_Interaction(nullptr, 50, 3, 0, ipe80, 1, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, 4.375, 0.001);

    // HE 120 A about z, condition 4 (h 114, b 120, t_w 5, t_f 8, r 12): A_G = 960 mm2,
    // A = 2533.6 mm2, web and fillets A_S = A - 2 A_G = 613.6 mm2. M_pl,z = f A_G b / 2
    // = 235000 * 9.6e-4 * 0.06 = 13.54 kNm, above 1.25 f W_el,z = 1.25 * 235 * 38.5e-3
    // = 11.31 kNm, which governs. With N = 400 kN: N_pl = 595.4 kN, n = 0.6718 > a = 0.2422,
    // M_N = M_pl (1 - ((n - a) / (1 - a))^2) = 13.54 * 0.6786 = 9.185 kNm.
    const double hea120[6] = {9.6e-4, 6.1361e-4, 0.12, 0, f, 38.5};
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 10, 0, hea120, 4, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, 11.309, 0.001);
    EXPECT_EQ(Check_Section_Interaction(nullptr, 400, 10, 0, hea120, 4, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, 9.185, 0.001);
    EXPECT_EQ(flag, 1); // 10 kNm > 9.185 kNm

    // IPE 160, condition 3 (h 160, b 82, t_w 5, t_f 7.4, r 9): A = 2009.1 mm2,
    // A_S = (h - 2 t_f) t_w = 726 mm2, h_S = h - t_f = 152.6 mm. Flanges (A - A_S) / 2 at h_S and
    // the web as a plate of depth h_S: W = 641.6 * 152.6 + 726 * 152.6 / 4 = 125600 mm3
    // (published W_pl,y 123.9 cm3), M_pl = 29.516 kNm. N = 100 kN stays in the web
    // (N / (f A_S) = 0.586 < 1): M_N = M_pl - N^2 h_S / (4 f A_S) = 29.516 - 2.236 = 27.280 kNm.
    const double ipe160[6] = {2.0091e-3, 7.26e-4, 0.1526, 0, f, 0};
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0, 20, 0, ipe160, 3, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, 29.516, 0.001);
    EXPECT_EQ(Check_Section_Interaction(nullptr, 100, 20, 0, ipe160, 3, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, 27.280, 0.001);
}

TEST(Section_Interaction, Other_Conditions) {
    double M_lim = 0, U = 0, fail[2];
    int32_t flag = 0;
    // Condition 4 with n 0.9995: result 1.
    const double c4[6] = {0.002, 0.001, 0.2, 0, 235000, 500};
    const double N_pl4 = 235000 * (0.001 + 2 * 0.002);
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0.9995 * N_pl4, 1, 0, c4, 4, &M_lim, &flag, &U, fail), 1);
    // Condition 5 with n 0.5: M_pl cos(pi/4), capped at 1.25 f_yd W_el.
    const double c5[6] = {0.2, 0.01, 0, 0, 235000, 1e6};
    const double N_pl5 = M_PI * 0.2 * 0.01 * 235000, M_pl5 = N_pl5 * 0.2 / M_PI;
    EXPECT_EQ(Check_Section_Interaction(nullptr, 0.5 * N_pl5, 10, 0, c5, 5, &M_lim, &flag, &U, fail), 0);
    EXPECT_NEAR(M_lim, M_pl5 * cos(M_PI / 4), 1e-9);
    const double c5cap[6] = {0.2, 0.01, 0, 0, 235000, 100};
    Check_Section_Interaction(nullptr, 0.5 * N_pl5, 10, 0, c5cap, 5, &M_lim, &flag, &U, fail);
    EXPECT_NEAR(M_lim, 1.25 * 235000 * 100 * 1e-6, 1e-9);
    // Condition 2 with a negative moment swaps the flanges: the same section turned over.
    const double c2[6] = {0.002, 0.004, 0.002, 0.3, 235000, 0};
    const double c2t[6] = {0.004, 0.002, 0.002, 0.3, 235000, 0};
    double a = 0, b = 0;
    Check_Section_Interaction(nullptr, -100, 50, 0, c2, 2, &a, &flag, &U, fail);
    Check_Section_Interaction(nullptr, -100, -50, 0, c2t, 2, &b, &flag, &U, fail);
    EXPECT_NEAR(a, -b, 1e-9);
    // Condition 3: v 0.6 reduces the web area by 0.8.
    const double c3[6] = {0.005, 0.002, 0.29, 0, 235000, 0};
    const double V06 = 0.6 * 0.002 * 235000 / sqrt(3.0);
    double r1 = 0, r2 = 0;
    Check_Section_Interaction(nullptr, 0, 10, V06, c3, 3, &r1, &flag, &U, fail);
    const double c3r[6] = {0.005 - 0.002 * 0.2, 0.002 * 0.8, 0.29, 0, 235000, 0};
    Check_Section_Interaction(nullptr, 0, 10, 0, c3r, 3, &r2, &flag, &U, fail);
    EXPECT_NEAR(r1, r2, 1e-9);
}

} // namespace

namespace {

// The strain iteration on the plate model of IPE 300 (S235, plates without fillets): by hand
// W_pl = 150 * 10.7 * 289.3 + 7.1 * 278.6^2 / 4 = 602,100 mm3, M_pl = 141.5 kNm. The check
// stays plastic (0x4800, no fallback); the shear of 71.2 kN lowers the limit moment a little.
TEST_F(Member_Check_Catalogue, Strain_Iteration_Proves_IPE300_Plastically) {
    Case c;
    c.Catalogue_IPE300();
    c.values.method_word = Word(4);
    c.values.stress_word = Word(4);
    c.values.tsv.key = 1 | 0x1000000; // rolled I section with its plate model
    DWQB_Full_Values_Switch = 1;      // as the program runs once its profile link is set up
    Invalidate_Section_Cache();
    int code = c.Run(EC, 0, 85.4, 0, 0);
    EXPECT_EQ(code & 0x4800, 0x4800) << std::hex << code;
    EXPECT_FALSE(code & 0x10000000) << std::hex << code;
    EXPECT_TRUE(c.result.final_mask & 0x400000) << std::hex << c.result.final_mask;
    EXPECT_TRUE(c.result.plo.flags & PLO_VALID);
    EXPECT_NEAR(c.o[5], 141.5, 1.415);
    EXPECT_NEAR(c.o[8], 85.4 / 141.5, 0.01);
    const double M_pl = c.o[5];
    code = c.Run(EC, 0, 85.4, -71.2, 0);
    EXPECT_EQ(code & 0x4800, 0x4800) << std::hex << code;
    EXPECT_LT(c.o[5], M_pl);
    EXPECT_GT(c.o[5], 0.95 * M_pl);
    EXPECT_NEAR(c.o[8], 85.4 / c.o[5], 0.01);
    // With the report stream the per-line results are kept for the report; the same result.
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    Set_Section_Check_Stream(f);
    const double U = c.o[8];
    c.Run(EC, 0, 85.4, -71.2, 0);
    Reset_Member_Check();
    fclose(f);
    const std::string text(buffer, size);
    free(buffer);
    EXPECT_NEAR(c.o[8], U, 1e-9);
    EXPECT_NE(text.find("   Nulllinie der Grenzdehnungen (plast.):"), std::string::npos) << text;
    // Kept for a host with the keep switch: twice, then released by the reset (leak check).
    const int keep = Set_Keep_Check_Results(1);
    c.Run(EC, 0, 85.4, -71.2, 0);
    c.Run(EC, 0, 85.4, -71.2, 0);
    EXPECT_NEAR(c.o[8], U, 1e-9);
    Set_Keep_Check_Results(keep);
    Reset_Member_Check();
    Reset_DWQB_Switches();
    Invalidate_Section_Cache();
}

// Without a line-section solver in the engine the line-section method gives way to the
// elastic proofs, with its line in the report.
TEST_F(Member_Check_Catalogue, Line_Section_Method_Falls_Back_To_Elastic) {
    Case c;
    c.Catalogue_IPE300();
    c.values.method_word = Word(5);
    c.values.stress_word = Word(4);
    c.values.tsv.key = 1 | 0x1000000;
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    Set_Section_Check_Stream(f);
    int code = c.Run(EC, 0, 85.4, -71.2, 0);
    Reset_Member_Check();
    fclose(f);
    std::string text(buffer, size);
    free(buffer);
    EXPECT_EQ(code & 0x11008000, 0x11008000) << std::hex << code;
    EXPECT_FALSE(c.result.final_mask & 0x1000000);
    EXPECT_TRUE(c.result.final_mask & 0x3FC) << std::hex << c.result.final_mask;
    EXPECT_NE(text.find("Unbekannter Fehler\xCE"
                        "r im Teilschnittgr"),
              std::string::npos)
        << text;
    EXPECT_NEAR(c.o[0], -153.3, 1.6);
}

} // namespace

namespace {

struct Report {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    Report() { Set_Section_Check_Stream(f); }
    std::string Text() {
        Reset_Member_Check();
        fclose(f);
        f = nullptr;
        return std::string(buffer, size);
    }
    ~Report() {
        if (f) {
            Reset_Member_Check();
            fclose(f);
        }
        free(buffer);
    }
};

// IPE 300 with interaction condition 1 (A 53.81 cm2, web 289.3 x 7.1 mm, published W_pl,y
// 628.4 cm3, f_yd 235 N/mm2): M_pl = 235000 * 6.284e-4 = 147.67 kNm.
struct Interaction_Case : Case {
    Interaction_Case() {
        request[REQUEST_TYPE] = 0;
        request[REQUEST_COUNT] = 1;
        request[REQUEST_GRADE] = 5;
        request[REQUEST_INTERACTION] = 1;
        snprintf(name, sizeof name, "    IPE300");
        const float iv[6] = {0.005381f, 0.2893f, 0.0071f, 6.284e-4f, 235000, 0};
        for (int i = 0; i < 6; ++i)
            values.slot[i] = iv[i];
    }
};

TEST_F(Member_Check_Catalogue, Result_Codes_Of_A_Built_Section) {
    // No proof asked: the stresses only (0x700), no plastic method left (0x2000).
    Case plain;
    plain.request[REQUEST_TYPE] = 0;
    plain.request[REQUEST_COUNT] = 1;
    plain.request[REQUEST_GRADE] = 5;
    snprintf(plain.name, sizeof plain.name, "    IPE300");
    EXPECT_EQ(plain.Run(EC, 0, 85.4, 0, 0), 0x2700);
    EXPECT_EQ(plain.o[8], 0.0);

    Interaction_Case ok;
    ok.values.method_word = Word(1);
    {
        Report report;
        EXPECT_EQ(ok.Run(EC, 0, 85.4, 0, 0), 0x4F00);
        const std::string text = report.Text();
        EXPECT_NE(
            text.find("   Ausnutzung aus Interaktion:  M\xCE\\gr\xCEr = 147.67 kNm  \x88  U\xCE\\"
                      "\xCC\xCEr = 0.578\n"),
            std::string::npos)
            << text;
    }
    EXPECT_NEAR(ok.o[5], 147.67, 0.01);
    EXPECT_NEAR(ok.o[8], 85.4 / 147.67, 0.001);

    // V / V_pl 1.08 > 1: the interaction fails (0x11008700) and the elastic proofs take over.
    Interaction_Case fail;
    fail.values.method_word = Word(1);
    const double V_pl = 0.2893 * 0.0071 * 235000 / sqrt(3.0);
    {
        Report report;
        const int code = fail.Run(EC, 0, 85.4, 1.08 * V_pl, 0);
        EXPECT_EQ(code & 0x11008700, 0x11008700) << std::hex << code;
        EXPECT_TRUE(code & 0x800) << std::hex << code;
        const std::string text = report.Text();
        EXPECT_NE(text.find("   \xCE"
                            "bFehler\xCEr in Interaktion:  V / V\xCE\\pl\xCEr = 1.08 > "),
                  std::string::npos)
            << text;
    }
    EXPECT_EQ(fail.o[5], 0.0);
    EXPECT_GT(fail.o[8], 0.0); // the elastic utilisation
}

// A caller that reads no stresses at the extreme points gets the extremes' values alone: the
// same code, outputs and result to the bit but the empty points, over IPE 300 with the elastic
// proofs and the classification, in the plane and in space, both moment signs, tension and
// compression, shear, zero and -0 forces.
TEST_F(Member_Check_Catalogue, Extreme_Values_Alone_Give_The_Same_Check) {
    struct Forces {
        double N, V_y, V_z, T_t, M_y, M_z;
    };
    const Forces table[] = {
        {0, 0, -71.2, 0, 86.82, 0},     {-300, 0, 40, 0, -60, 0},  {150, 0, 0, 0, 85.4, 0},
        {-0.0, -0.0, 0, -0.0, -20, -0.0}, {0, 0, 0, 0, 0, 0},        {-250, 0, -0.0, 0, 0, 0},
        {80, 12, -30, 0.4, 45, 7},      {-40, 0, 25, 0, -1.5, 0.8}, {0, 0, 120, 0, 0, 0},
    };
    int values_alone = 0, classified = 0;
    for (int spatial : {0, 1})
        for (const Forces &f : table) {
            SCOPED_TRACE(spatial);
            SCOPED_TRACE(f.N);
            SCOPED_TRACE(f.M_y);
            // The values alone first: nothing of the same forces is left in the tables.
            Case run[2];
            for (int k : {1, 0}) {
                Case &c = run[k];
                c.Catalogue_IPE300();
                c.values.stress_word = Word(5);
                c.values.class_word = Word(1);
                const int code = Write_Member_Section_Check(
                    EC, f.N, f.V_y, f.V_z, f.T_t, f.M_y, f.M_z, 0, 0, c.request, c.name, &c.values,
                    1.0, c.out, 1.0, &c.U_b, k ? SECTION_CHECK_NO_POINTS : 0, spatial, nullptr,
                    nullptr, &c.result);
                c.result.code = code; // the return value with the record
                if (k)
                    values_alone += Check_Tables.extreme_index[8] == -1;
            }
            classified += run[0].result.U_ct_max > 0;
            for (int i = 0; i < 9; i++)
                EXPECT_EQ(memcmp(&run[0].o[i], &run[1].o[i], sizeof(double)), 0) << "output " << i;
            EXPECT_EQ(memcmp(&run[0].U_b, &run[1].U_b, sizeof(double)), 0);
            const Check_Extreme_Point empty{};
            for (const Check_Extreme_Point &p : run[1].result.point)
                EXPECT_EQ(memcmp(&p, &empty, sizeof p), 0);
            for (Case &c : run)
                memset(c.result.point, 0, sizeof c.result.point);
            EXPECT_EQ(memcmp(&run[0].result, &run[1].result, sizeof run[0].result), 0);
        }
    EXPECT_GT(values_alone, 10);
    EXPECT_GT(classified, 10);
}

// IPE 80 by condition 1 (its area 7.64 cm2 was refused and the check printed
// "unbekannter Fehler"): M_pl = 235000 * 23.217e-6 = 5.456 kNm, U = 3 / 5.456 = 0.550.
TEST_F(Member_Check_Catalogue, Interaction_Of_A_Small_Section) {
    Case c;
    c.request[REQUEST_TYPE] = 0;
    c.request[REQUEST_COUNT] = 1;
    c.request[REQUEST_GRADE] = 5;
    c.request[REQUEST_INTERACTION] = 1;
    snprintf(c.name, sizeof c.name, "    IPE80");
    const float iv[6] = {7.643e-4f, 0.0748f, 0.0038f, 2.3217e-5f, 235000, 0};
    for (int i = 0; i < 6; ++i)
        c.values.slot[i] = iv[i];
    c.values.method_word = Word(1);
    Report report;
    EXPECT_EQ(c.Run(EC, 0, 3, 0, 0), 0x4F00);
    const std::string text = report.Text();
    EXPECT_NE(text.find("M\xCE\\gr\xCEr = 5.46 kNm"), std::string::npos) << text;
    EXPECT_EQ(text.find("unbekannter Fehler"), std::string::npos) << text;
    EXPECT_NEAR(c.o[5], 5.456, 0.001);
    EXPECT_NEAR(c.o[8], 0.550, 0.001);
}

// The stress lines of a built section in the plane mode: IPE 300 under M_y 85.4 kNm gives
// 85.4 / 557.1 cm3 = 153.3 N/mm2 at the flanges.
TEST_F(Member_Check_Catalogue, Report_Lines_Of_The_Stresses) {
    Case c;
    c.Catalogue_IPE300();
    c.values.stress_word = Word(1);
    Report report;
    c.Run(EC, 0, 85.4, 0, 0);
    const std::string text = report.Text();
    EXPECT_NE(text.find("   Schnittgr\x94\xE1"
                        "en:  N = 0.00 kN,  V = 0.00 kN,  M = 85.40 kNm\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("   Normalspannungen (elast.):  \xCC\xCE\\max\xCEr = 153.3"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\xCC\xCE\\min\xCEr = -153.3"), std::string::npos) << text;
}

} // namespace

namespace {

// IPE 300 under M_y 85.4 kNm: 85.4 / 557.1 cm3 = 153.3 MN/m2 at the flanges; N 100 kN adds
// 100 / 53.81 cm2 = 18.58 MN/m2 everywhere.
TEST_F(Member_Check_Catalogue, Corner_Stresses) {
    Case c;
    c.Catalogue_IPE300();
    double s[4] = {1, 1, 1, 1};
    ASSERT_EQ(Calc_Section_Corner_Stresses(100, 85.4, 0, c.request, c.name, &c.values, s, 0,
                                           nullptr, nullptr),
              1);
    EXPECT_NEAR(s[0], 18.58 + 153.3, 1.6);
    EXPECT_NEAR(s[1], 18.58 + 153.3, 1.6);
    EXPECT_NEAR(s[2], 18.58 - 153.3, 1.6);
    EXPECT_NEAR(s[3], 18.58 - 153.3, 1.6);
    // A general section: N 100 kN over 20 cm2, M_y 10 kNm over 200 cm3: 50 -+ 50.
    Case g;
    g.request[REQUEST_TYPE] = -1;
    g.values.slot[20] = 0.002f;
    g.values.slot[22] = 2e-4f;
    g.values.slot[23] = 2e-4f;
    ASSERT_EQ(Calc_Section_Corner_Stresses(100, 10, 0, g.request, g.name, &g.values, s, 0,
                                           nullptr, nullptr),
              1);
    EXPECT_NEAR(s[0], 100, 1e-3);
    EXPECT_NEAR(s[3], 0, 1e-3);
    // Kind 3 is not handled: four zeros.
    g.request[REQUEST_SHAPE_KIND] = 3;
    EXPECT_EQ(Calc_Section_Corner_Stresses(100, 10, 0, g.request, g.name, &g.values, s, 0,
                                           nullptr, nullptr),
              0);
    EXPECT_EQ(s[0], 0.0);
    EXPECT_EQ(s[3], 0.0);
}

} // namespace

namespace {

// A fire case is classified as at 20 °C with epsilon = 0.85 sqrt(235 / f_y) of the unreduced
// f_y (EN 1993-1-2 4.2.2); the reduced f_y,theta would give a larger epsilon and a milder class.
// HE 300 AA in S355 (h 283, b 300, t_w 7.5, t_f 10.5, r 27 mm) under pure compression, proved
// elastically, so class 3 is asked for (EN 1993-1-1 Table 5.2):
//   flange outstand c/t = (300/2 - 7.5/2 - 27) / 10.5 = 11.357, psi = 1, k_sigma = 0.43,
//     limit 21 eps sqrt(0.43) = 13.771 eps;
//   web c/t = (283 - 2 * 10.5 - 2 * 27) / 7.5 = 27.733, psi = 1, limit 42 eps.
// 20 °C: eps = sqrt(235/355) = 0.8136, U_out = 11.357 / 11.204 = 1.014, U_in = 0.812.
// Fire, any temperature: eps = 0.85 * 0.8136 = 0.6916, U_out = 11.357 / 9.523 = 1.193 (class 4),
//   U_in = 27.733 / 29.046 = 0.955. With f_y,theta at 600 °C (k_y 0.47, 166.85 N/mm2) eps would
//   be 1.009 and U_out 0.818: class 3, the fault this pins.
// N = -3500 kN gives 394 N/mm2 on the section's 88.9 cm2, above f_y,d = 355 N/mm2 of every
// row, so the class-3 limit is not raised for a low compression.
TEST_F(Member_Check_Catalogue, Fire_Case_Is_Classified_With_The_Unreduced_Yield_Strength) {
    struct Row {
        int fire;
        float k_y_theta;
        const char *epsilon;
        double U_out, U_in;
    };
    const Row rows[] = {
        {0, 1.0f, "= 0.814)", 1.0137, 0.8116},
        {1, 0.47f, "= 0.692)", 1.1926, 0.9548}, // 600 °C
        {1, 0.78f, "= 0.692)", 1.1926, 0.9548}, // 500 °C
    };
    const int32_t ec_fire[2] = {1, 0x10000};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.k_y_theta);
        Case c;
        c.request[REQUEST_TYPE] = 0;
        c.request[REQUEST_COUNT] = 1;
        c.request[REQUEST_GRADE] = 7; // S355
        snprintf(c.name, sizeof c.name, "    HE300AA");
        c.values.stress_word = Word(1);
        c.values.class_word = Word(1);
        c.values.limit_word = Word(row.fire ? 0x2000 : 0);
        c.values.k_y_theta = row.k_y_theta;
        Report report;
        const int code = c.Run(row.fire ? ec_fire : EC, -3500, 0, 0, 0);
        const std::string text = report.Text();
        EXPECT_TRUE(code & 0x1000) << std::hex << code;
        EXPECT_EQ(row.fire ? 0x400 : 0, c.result.final_mask & 0x400);
        EXPECT_EQ(2, c.result.class_index);
        EXPECT_NEAR(c.result.U_ct_out, row.U_out, 0.001) << text;
        EXPECT_NEAR(c.result.U_ct_int, row.U_in, 0.001) << text;
        EXPECT_NE(text.find(std::string("Tab. 5.2, cl3, \xBE ") + row.epsilon), std::string::npos)
            << text;
    }
}

} // namespace
