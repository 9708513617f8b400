// The section check at a joint cut: closed forms of bars against hand values, the engine path
// of an IPE 300 against its published section moduli, refusals and the report.
#include "member/section_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "material/steel_material.h"
#include "member/check_section_build.h"
#include "section/check_section_tables.h"
#include "member/member_check.h"
#include "section/section_cache.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "section/dwqb_model.h"
#include "member/profile_handover.h"
#include "material/steel_grades.h"
#include "profile/profile_record.h"
#include "profile/section_shape.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

Profile_Record Bar(int type, double h, double t) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = type;
    p.h = h;
    p.t_w = t;
    Prepare_Profile(&p, nullptr, 0, "");
    Prepare_Steel_Material(&p.material, t, nullptr, 0, nullptr);
    return p;
}

Profile_Record IPE300(void) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_CATALOGUE;
    p.type = 4;
    snprintf(p.name, sizeof p.name, "%-39s", "IPE300");
    Prepare_Profile(&p, nullptr, 0, "");
    Prepare_Steel_Material(&p.material, 10.7, nullptr, 0, nullptr);
    return p;
}

struct Outputs {
    double U_gov = -1, U = -1, U_ct = -1, s_max = -1, s_min = -1, tau = -1, s_v = -1, M_gr = -1;
    double *ptr[8] = {&U_gov, &U, &U_ct, &s_max, &s_min, &tau, &s_v, &M_gr};
};

// Runs the check with a list in memory and returns the list's text.
template <class Fn> std::string List_Of(Fn fn) {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    fn(f);
    fclose(f);
    std::string text(buffer, size);
    free(buffer);
    return text;
}

class Section_Check_Catalogue : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

// Flat bar 30 x 10, S235, gamma_M0 1: A = 300 mm2, W_y = 10 * 30^2 / 6 = 1500 mm3.
// N 10 kN: 33.33; M_y 0.1 kNm: 66.67; so sigma 100.00 / -33.33; tau = 1.5 * 5000 / 300 = 25;
// sigma_v = max(100, sqrt3 * 25) = 100; U = 100 / 235 = 0.426.
TEST(Section_Check, Compact_Flat_Bar_In_Closed_Form) {
    Profile_Record p = Bar(1, 30, 10);
    ASSERT_NEAR(p.material.fy, 235, 0.01);
    Outputs o;
    o.ptr[2] = nullptr; // no c/t
    EXPECT_EQ(Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 10, 0.1, 0, 0, 5, 0, 0, 0, o.ptr, nullptr, 2),
              0x100);
    EXPECT_NEAR(o.s_max, 100.00, 0.005);
    EXPECT_NEAR(o.s_min, -33.33, 0.005);
    EXPECT_NEAR(o.tau, 25.00, 1e-9);
    EXPECT_NEAR(o.s_v, 100.00, 0.005);
    EXPECT_NEAR(o.U, 0.426, 0.0005);
    EXPECT_NEAR(o.U_gov, o.U, 1e-12);
    EXPECT_EQ(o.M_gr, 0.0);
}

// Round bar d 40: M = sqrt(3^2 + 4^2) = 5 kNm, sigma_M = 5e6 * 20 / (pi 20^4 / 4) = 795.77.
TEST(Section_Check, Round_Bar_Takes_The_Resultant_Moment) {
    Profile_Record p = Bar(2, 40, 0);
    Outputs o;
    std::string text = List_Of([&](FILE *f) {
        Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 0, 3, 4, 0, 0, 0, 0, 0, o.ptr, f, 2);
    });
    EXPECT_NEAR(o.s_max, 795.77, 0.005);
    EXPECT_NEAR(o.s_min, -795.77, 0.005);
    EXPECT_NE(text.find("M╬\\,Ed╬r = 5.00 kNm\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("M╬\\z"), std::string::npos) << text;
    EXPECT_GT(o.U, 1.0);
    EXPECT_NE(text.find(Get_Not_Ok_Mark()), std::string::npos);
}

// Six forces on the compact flat bar: four items on the first line, the fifth (V_y) opens a
// second line without a separator (the list's paragraph adds its own leading blank).
TEST(Section_Check, Closed_Form_Forces_Line_Breaks_After_Four_Items) {
    Profile_Record p = Bar(1, 30, 10);
    Outputs o;
    std::string text = List_Of([&](FILE *f) {
        Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 10, 0.1, 0.01, 2, 5, 0.01, 0, 0, o.ptr, f, 2);
    });
    EXPECT_NE(text.find("M╬\\z,Ed╬r = 0.01 kNm\n   V╬\\y,Ed╬r = 2.00 kN, T╬\\t,Ed╬r = 0.01 kNm\n"),
              std::string::npos)
        << text;
}

// A flat bar 100 x 10 (h/t = 10) goes to the engine, 30 x 10 stays in the closed form.
TEST_F(Section_Check_Catalogue, Slender_Flat_Bar_Goes_To_The_Engine) {
    for (double h : {30.0, 100.0}) {
        Profile_Record p = Bar(1, h, 10);
        Outputs o;
        std::string text = List_Of([&](FILE *f) {
            Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 10, 0, 0, 0, 0, 0, 0, 0, o.ptr, f, 1);
        });
        // The closed form names the design forces, the engine's heading the plain forces.
        EXPECT_EQ(text.find("für  N╬\\Ed╬r = 10.00 kN") != std::string::npos, h < 50) << text;
        EXPECT_EQ(text.find("für  N = 10.00 kN") != std::string::npos, h > 50) << text;
        // N / A either way: 10 kN over 300 or 1000 mm2.
        EXPECT_NEAR(o.s_max, 10000 / (h * 10), 0.01) << text;
    }
}

// A tube under warping torsion: the note, and the check made as without it.
TEST_F(Section_Check_Catalogue, Tube_Ignores_Warping_Torsion_With_A_Note) {
    Profile_Record p = Bar(9, 168.3, 8);
    Outputs plain, warped;
    Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 0, 0, plain.ptr, nullptr, 1);
    std::string text = List_Of([&](FILE *f) {
        Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 0.5, 0, warped.ptr, f, 1);
    });
    EXPECT_NE(text.find("Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                        "berücksichtigt.\n"),
              std::string::npos)
        << text;
    EXPECT_GT(plain.U, 0.0);
    EXPECT_EQ(warped.U, plain.U);
    EXPECT_EQ(warped.s_max, plain.s_max);
}

// A plastic check of a rectangular hollow section: the partial internal forces of I sections
// do not apply, the check falls back to the elastic proofs, says so with the red mark, writes
// the elastic report and marks the result with 0x4000.
TEST_F(Section_Check_Catalogue, Plastic_Check_Without_A_Plastic_Method_Reports_The_Fallback) {
    Profile_Record u;
    Init_Profile_Record(&u);
    u.kind = PROFILE_KIND_PARAMETRISED;
    u.type = 8;
    u.h = 200, u.t_w = 10, u.b_fo = u.b_fu = 100, u.t_fo = u.t_fu = 10;
    Prepare_Profile(&u, nullptr, 0, "");
    Prepare_Steel_Material(&u.material, 10, nullptr, 0, nullptr);
    Outputs o;
    int code = 0;
    std::string text = List_Of([&](FILE *f) {
        code = Check_Member_Section(&u, 1.0, 0, 0, 1, 2, 0, 10, 0, 0, 20, 0, 0, 0, o.ptr, f, 2);
    });
    EXPECT_TRUE(code & 0x100) << std::hex << code;
    EXPECT_TRUE(code & 0x4000) << std::hex << code;
    EXPECT_NE(text.find(std::string("Der Querschnitt kann plastisch nicht nachgewiesen werden ") +
                        Get_Red_Exclamation_Mark() + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Vergleichsspannung"), std::string::npos) << text;
    EXPECT_GT(o.U, 0.0);
}

// A tube's c/t lines name no supported edges.
TEST_F(Section_Check_Catalogue, Tube_c_t_Lines_Have_No_Support_Words) {
    Profile_Record p = Bar(9, 168.3, 4);
    Outputs o;
    std::string text = List_Of([&](FILE *f) {
        Check_Member_Section(&p, 1.0, 0, 0, 1, 0, -100, 0, 0, 0, 0, 0, 0, 0, o.ptr, f, 2);
    });
    EXPECT_GT(o.U_ct, 0.01) << text;
    EXPECT_NE(text.find("Ausnutzung U╬\\c/t╬r"), std::string::npos) << text;
    EXPECT_EQ(text.find("gestützt"), std::string::npos) << text;
}

TEST(Section_Check, Vanishing_Forces_And_Thresholds) {
    Profile_Record p = Bar(1, 30, 10);
    Outputs o;
    std::string text = List_Of([&](FILE *f) {
        EXPECT_EQ(Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 0.0009, 0.0009, 0, 0, 0.0009, 0, 0,
                                       0.0000009, o.ptr, f, 1),
                  0);
    });
    EXPECT_NE(text.find("Schnittgrößen = 0: Nachweis nicht erforderlich"), std::string::npos);
    EXPECT_EQ(o.U, -1.0); // untouched
    // N 0.009 kN counts as 0: no stress; 0.01 is present.
    EXPECT_EQ(Check_Member_Section(&p, 1.0, 0, 0, 0, 0, 0.009, 0, 0, 0, 0, 0, 0, 0, o.ptr, nullptr, 0),
              0x100);
    EXPECT_EQ(o.s_max, 0.0);
    Check_Member_Section(&p, 1.0, 0, 0, 0, 0, 0.01, 0, 0, 0, 0, 0, 0, 0, o.ptr, nullptr, 0);
    EXPECT_NEAR(o.s_max, 10 / 300.0, 1e-9);
}

TEST(Section_Check, Bars_Without_Values_Are_Not_Checked) {
    Profile_Record p = Bar(2, 40, 0);
    p.I_y = 0;
    Outputs o;
    EXPECT_EQ(Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 10, 0, 0, 0, 0, 0, 0, 0, o.ptr, nullptr, 1), 0);
    EXPECT_EQ(o.U, -1.0);
}

TEST_F(Section_Check_Catalogue, Plastic_Methods_Refuse_Sections_They_Cannot_Take) {
    Profile_Record rhs;
    Init_Profile_Record(&rhs);
    rhs.kind = PROFILE_KIND_PARAMETRISED;
    rhs.type = 8;
    rhs.h = 200, rhs.t_w = 10, rhs.b_fo = 100, rhs.t_fo = 10, rhs.b_fu = 100, rhs.t_fu = 10;
    Prepare_Profile(&rhs, nullptr, 0, "");
    Prepare_Steel_Material(&rhs.material, 10, nullptr, 0, nullptr);
    Outputs o;
    std::string text = List_Of([&](FILE *f) {
        EXPECT_EQ(Check_Member_Section(&rhs, 1.0, 0, 0, 1, 1, 0, 50, 0, 0, 20, 0, 0, 0, o.ptr, f, 1), 0);
    });
    EXPECT_NE(text.find("plastischer Nachweis für dieses Profil nicht möglich"), std::string::npos);
    int code = Check_Member_Section(&rhs, 1.0, 0, 0, 1, 2, 0, 50, 0, 0, 20, 0, 0, 0, o.ptr, nullptr, 1);
    EXPECT_TRUE(code & 0x100) << std::hex << code;
    EXPECT_GT(o.U, 0.0);
    Profile_Record flat = Bar(1, 30, 10);
    EXPECT_EQ(Check_Member_Section(&flat, 1.0, 0, 0, 1, 2, 10, 0, 0, 0, 0, 0, 0, 0, o.ptr, nullptr, 1), 0);
    // A material whose f_y is not its grade's: 0x80000, nothing written.
    Profile_Record ipe = IPE300();
    ipe.material.fy = 300;
    std::string none = List_Of([&](FILE *f) {
        EXPECT_EQ(Check_Member_Section(&ipe, 1.0, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 0, 0, o.ptr, f, 2),
                  0x80000);
    });
    EXPECT_EQ(none, "");
}

// IPE 300 under the face forces of the example: M_y 85.4 kNm, V_z -71.2 kN. Elastic: 85.4 kNm
// over the published W_el,y 557.1 cm3 gives 153.3 N/mm2 at the flanges.
TEST_F(Section_Check_Catalogue, IPE300_Elastic) {
    Profile_Record p = IPE300();
    Outputs o;
    int code = Check_Member_Section(&p, 1.0, 0, 0, 1, 0, 0, 85.4, 0, 0, -71.2, 0, 0, 0, o.ptr,
                                    nullptr, 2);
    EXPECT_TRUE(code & 0x100) << std::hex << code;
    EXPECT_NEAR(o.s_max, 153.3, 1.533);
    EXPECT_NEAR(o.s_min, -153.3, 1.533);
    EXPECT_GE(o.U, 0.652);
    EXPECT_LE(o.U, 0.67);
}

// Plastic: the partial internal forces of the I section; M_pl = W_pl,y f_y = 147.7 kNm.
TEST_F(Section_Check_Catalogue, IPE300_Plastic_Report) {
    Profile_Record p = IPE300();
    Outputs o;
    int code = 0;
    std::string text = List_Of([&](FILE *f) {
        code = Check_Member_Section(&p, 1.0, 0, 0, 1, 1, 0, 85.4, 0, 0, -71.2, 0, 0, 0, o.ptr, f, 2);
    });
    EXPECT_TRUE(code & 0x100) << std::hex << code;
    EXPECT_TRUE(code & 0x4000) << std::hex << code;
    EXPECT_GE(o.M_gr, 140);
    EXPECT_LE(o.M_gr, 148);
    EXPECT_GE(o.U_gov, 0.57);
    EXPECT_LE(o.U_gov, 0.63);
    test_files::Expect_Golden("section_check_ipe300_plastic.oli", text);
}

// Checks of one profile in a row serve its section from the cache: each gives the same
// results and list as the check on a freshly built section, for every method and load.
TEST_F(Section_Check_Catalogue, Repeated_Checks_Agree_With_A_Fresh_Build) {
    Profile_Record p = IPE300();
    struct Load {
        int method;
        double N, M_y, M_z, V_z;
    } loads[] = {{1, 0, 85.4, 0, -71.2},
                 {0, 300, 40, 5, -20},
                 {2, 100, 60, 0, 80},
                 {1, 200, 120, 2, -150},
                 {0, 0, 85.4, 0, -71.2}};
    for (const Load &l : loads) {
        SCOPED_TRACE(l.method);
        Outputs cached, fresh;
        int code_cached = 0, code_fresh = 0;
        // Each list starts without a paragraph left open by the one before.
        auto fresh_paragraph = [] {
            Close_Oli_Paragraph(nullptr);
            Reset_Oli_Paragraph_Format();
        };
        fresh_paragraph();
        std::string list_cached = List_Of([&](FILE *f) {
            code_cached = Check_Member_Section(&p, 1.0, 0, 0, 1, l.method, l.N, l.M_y, l.M_z, 0,
                                               l.V_z, 0, 0, 0, cached.ptr, f, 2);
        });
        Invalidate_Section_Cache();
        fresh_paragraph();
        std::string list_fresh = List_Of([&](FILE *f) {
            code_fresh = Check_Member_Section(&p, 1.0, 0, 0, 1, l.method, l.N, l.M_y, l.M_z, 0,
                                              l.V_z, 0, 0, 0, fresh.ptr, f, 2);
        });
        EXPECT_EQ(code_cached, code_fresh);
        for (int k = 0; k < 8; k++)
            EXPECT_EQ(*cached.ptr[k], *fresh.ptr[k]) << k;
        EXPECT_EQ(list_cached, list_fresh);
    }
}

// The hand-over repeated without its work only for the very profile handed over last, in the
// same variant, while the engine still holds its section; a new value, a value's sign of zero,
// a NaN, another profile handed over between, or a section dropped all need the full hand-over.
TEST_F(Section_Check_Catalogue, Repeated_Hand_Over_Only_Of_The_Unchanged_Section) {
    const Profile_Record p = IPE300();
    Section_Shape *shape = Set_Section_Engine_Profile(&p, 1);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 1), shape);
    EXPECT_EQ(Check_Tables.section_kind, 2);
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 0), nullptr);
    Profile_Record changed = p;
    changed.W_pl_y += 1;
    EXPECT_EQ(Repeat_Section_Engine_Profile(&changed, 1), nullptr);
    Profile_Record signed_zero = p;
    signed_zero.I_yz = -0.0;
    ASSERT_EQ(p.I_yz, 0.0);
    ASSERT_FALSE(std::signbit(p.I_yz));
    EXPECT_EQ(Repeat_Section_Engine_Profile(&signed_zero, 1), nullptr);
    Invalidate_Section_Cache();
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 1), nullptr);
    ASSERT_NE(Set_Section_Engine_Profile(&p, 1), nullptr);
    EXPECT_NE(Repeat_Section_Engine_Profile(&p, 1), nullptr);
    const Profile_Record other = Bar(9, 101.6, 5);
    ASSERT_NE(Set_Section_Engine_Profile(&other, 1), nullptr);
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 1), nullptr);
    Profile_Record with_nan = p;
    with_nan.alpha = std::nan("");
    ASSERT_NE(Set_Section_Engine_Profile(&with_nan, 1), nullptr);
    EXPECT_EQ(Repeat_Section_Engine_Profile(&with_nan, 1), nullptr);
    uint64_t stamp = 1;
    EXPECT_FALSE(Handed_Over_Profile_Is(&with_nan, &stamp));
    EXPECT_EQ(stamp, 1u);
}

// A stamp of the profile handed over spares the comparison only while no hand-over has come
// since: after another profile (or the same bytes handed over anew) the bytes are compared, so
// a stale stamp never lets a changed profile through; the other conditions hold as without one.
TEST_F(Section_Check_Catalogue, Repeated_Hand_Over_Under_A_Stamp) {
    const Profile_Record p = IPE300();
    Profile_Record changed = p;
    changed.W_pl_y += 1;
    Section_Shape *shape = Set_Section_Engine_Profile(&p, 1);
    ASSERT_NE(shape, nullptr);
    uint64_t stamp = 0;
    ASSERT_TRUE(Handed_Over_Profile_Is(&p, &stamp));
    ASSERT_NE(stamp, 0u);
    EXPECT_FALSE(Handed_Over_Profile_Is(&changed, nullptr));
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 1, stamp), shape);
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 0, stamp), nullptr);
    Invalidate_Section_Cache();
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 1, stamp), nullptr);
    // Another profile handed over: the old stamp is stale, the bytes decide.
    ASSERT_NE(Set_Section_Engine_Profile(&changed, 1), nullptr);
    EXPECT_EQ(Repeat_Section_Engine_Profile(&p, 1, stamp), nullptr);
    EXPECT_NE(Repeat_Section_Engine_Profile(&changed, 1, stamp), nullptr);
    // The first profile anew: a new stamp; the stale one still works through the bytes.
    ASSERT_NE(Set_Section_Engine_Profile(&p, 1), nullptr);
    uint64_t again = 0;
    ASSERT_TRUE(Handed_Over_Profile_Is(&p, &again));
    EXPECT_NE(again, stamp);
    EXPECT_EQ(Repeat_Section_Engine_Profile(&changed, 1, stamp), nullptr);
    EXPECT_NE(Repeat_Section_Engine_Profile(&p, 1, stamp), nullptr);
    EXPECT_NE(Repeat_Section_Engine_Profile(&p, 1, again), nullptr);
}

// The set-up kept for the next check of the very same profile (as the combinations of a run
// check it) gives every result and every list line that the check gives on a section built
// afresh, to the bit: catalogue and parametrised profiles, the user's own steel, a flat bar
// whose forces choose its variant, a tube; every method; loads of both signs, tension and
// compression, shear and zero forces; every report level and no list. Between checks the
// engine serves another profile or drops its section, and a profile differing only in the sign
// of a zero comes: the memory must notice each.
TEST_F(Section_Check_Catalogue, Kept_Set_Up_Agrees_With_A_Fresh_Build) {
    Profile_Record welded;
    Init_Profile_Record(&welded);
    welded.kind = PROFILE_KIND_PARAMETRISED;
    welded.type = 4;
    welded.rolled = 0;
    welded.h = 400, welded.t_w = 8, welded.b_fo = 200, welded.t_fo = 15;
    welded.b_fu = 160, welded.t_fu = 12, welded.a_o = welded.a_u = 4;
    Prepare_Profile(&welded, nullptr, 0, "");
    Prepare_Steel_Material(&welded.material, 15, nullptr, 0, nullptr);
    Profile_Record own = IPE300();
    own.material.user_values = 1;
    own.material.fy = own.material.fy_40 = 300;
    Profile_Record signed_zero = IPE300();
    signed_zero.I_yz = -0.0 * signed_zero.I_yz;
    const Profile_Record profiles[] = {IPE300(), welded, own, Bar(1, 200, 10), Bar(9, 168.3, 4),
                                       signed_zero};
    ASSERT_NE(memcmp(&profiles[0], &profiles[5], sizeof profiles[0]), 0);
    struct Load {
        double N, M_y, M_z, V_z;
    } loads[] = {{0, 85.4, 0, -71.2}, {-300, -40, 0, 20}, {120, 60, 0, 80}, {0, 0, 0, 0},
                 {0, -150, 0, 0},     {0, 0, 0, 90},      {50, 40, 3, -20}, {0, 85.4, 0, -71.2}};
    enum Between { NOTHING, OTHER_PROFILE, DROPPED_SECTION };
    struct Step {
        int profile, method, load, level; // level -1: no list
        Between before;
    };
    std::vector<Step> steps;
    int k = 0;
    for (int p : {0, 1, 2, 3, 4, 0, 5, 0})
        for (int method = 0; method <= 2; method++)
            for (int l = 0; l < 8; l++, k++)
                steps.push_back({p, method, l, k % 4 - 1,
                                 k % 11 == 5 ? OTHER_PROFILE : k % 13 == 7 ? DROPPED_SECTION
                                                                            : NOTHING});
    struct Outcome {
        int code;
        Outputs o;
        std::string list;
    };
    auto run = [&](bool kept) {
        std::vector<Outcome> out;
        Keep_Section_Check_Setup(kept, 17);
        for (const Step &step : steps) {
            if (!kept || step.before == DROPPED_SECTION)
                Invalidate_Section_Cache();
            if (step.before == OTHER_PROFILE) {
                Profile_Record other = Bar(9, 101.6, 5);
                double o1, o2, o3, o4;
                Calc_Profile_Engine_Values(&other, 10, 5, 0, 0, 0, 0, 0, 0, &o1, &o2, &o3, &o4);
            }
            Profile_Record p = profiles[step.profile];
            const Load &l = loads[step.load];
            Outcome r;
            auto check = [&](FILE *f) {
                r.code = Check_Member_Section(&p, 1.0, 0, 0, 1, step.method, l.N, l.M_y, l.M_z, 0,
                                              l.V_z, 0, 0, 0, r.o.ptr, f, step.level);
            };
            Close_Oli_Paragraph(nullptr);
            Reset_Oli_Paragraph_Format();
            if (step.level < 0)
                check(nullptr);
            else
                r.list = List_Of(check);
            out.push_back(r);
        }
        Keep_Section_Check_Setup(0, 17);
        return out;
    };
    const unsigned hits = Section_Check_Setup_Hits();
    const std::vector<Outcome> kept = run(true);
    const unsigned kept_hits = Section_Check_Setup_Hits() - hits;
    const std::vector<Outcome> fresh = run(false);
    EXPECT_EQ(Section_Check_Setup_Hits() - hits, kept_hits); // none without the memory
    EXPECT_GT(kept_hits, steps.size() / 2);
    ASSERT_EQ(kept.size(), fresh.size());
    int checked = 0;
    for (size_t i = 0; i < steps.size(); i++) {
        SCOPED_TRACE(testing::Message() << "step " << i << ", profile " << steps[i].profile
                                        << ", method " << steps[i].method << ", load "
                                        << steps[i].load << ", level " << steps[i].level);
        EXPECT_EQ(kept[i].code, fresh[i].code);
        for (int j = 0; j < 8; j++)
            EXPECT_EQ(memcmp(kept[i].o.ptr[j], fresh[i].o.ptr[j], sizeof(double)), 0)
                << j << ": " << *kept[i].o.ptr[j] << " " << *fresh[i].o.ptr[j];
        EXPECT_EQ(kept[i].list, fresh[i].list);
        checked += (kept[i].code & 0x100) != 0;
    }
    // Most steps are checks made (the comparison is not one of refusals).
    EXPECT_GT(checked, static_cast<int>(steps.size()) / 2);
}

} // namespace
