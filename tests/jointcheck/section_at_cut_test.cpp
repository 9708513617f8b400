#include "jointcheck/section_at_cut.h"

#include "jointcheck/section_at_cut_splice.h"

#include <cstring>

#include "section/check_section_tables.h"

#include "tests/jointcheck/side_check_fixture.h"

namespace {

using side_check_test::Catalogue;

// Elastic section moduli of the catalogue: IPE 300 557.1 cm3, HE 300 B 1678 cm3; S235, gamma 1.
constexpr double W_IPE300 = 557.1e3, W_HEB300 = 1678e3, f_y = 235.0;

class Section_At_Cut_Test : public side_check_test::Joint_Side_Test {
  protected:
    void SetUp() override {
        Joint_Side_Test::SetUp();
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        record->switch_23 = 1; // columns at the cut
        record->switch_9 = 0;  // elastic check
        g->column.profile = Catalogue(5, "HE300B", 19.0);
        Fresh_Result();
    }
    // A zero-filled load case whose side holds the IPE 300 member copy.
    void Fresh_Result() {
        *result = Load_Case_Result{};
        r->member.joint_profile = Catalogue(4, "IPE300", 10.7);
        r->member.profile = r->member.joint_profile;
    }
    int Run(FILE *list = nullptr, int detail = 1) {
        return Check_Section_At_Cut(record.get(), 0, result.get(), list, detail);
    }
    std::string Run_Listed(int detail, int *code) {
        return Listed([&](FILE *list) { *code = Run(list, detail); });
    }
};

TEST_F(Section_At_Cut_Test, BeamStressUtilisationIsFoldedIntoTheSideAndTheLoadCase) {
    r->M_d_face = 50e6; // sigma = 50e6 / 557.1e3 = 89.75 N/mm2
    r->M_d = 80e6;      // the moment at the connection plane is not the one at the cut
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_sigma_b, 50e6 / W_IPE300 / f_y, 0.002);
    EXPECT_GT(r->U_ct_b, 0.0);
    EXPECT_DOUBLE_EQ(r->U, r->U_sigma_b);
    EXPECT_DOUBLE_EQ(result->U_max, r->U_sigma_b);
    EXPECT_EQ(r->U_sigma_c, 0.0); // unloaded column
}

TEST_F(Section_At_Cut_Test, ColumnKeepsTheLargerOfBottomAndTop) {
    struct Case {
        double M_c, M_c2, expected_M; // Nmm; the governing column moment
    } cases[] = {
        {100e6, 60e6, 100e6},
        {60e6, 100e6, 100e6},
        {0.0, 100e6, 100e6}, // an unloaded bottom is skipped
    };
    for (const Case &c : cases) {
        Fresh_Result();
        r->M_c = c.M_c;
        r->M_c2 = c.M_c2;
        EXPECT_EQ(Run(), 0);
        EXPECT_NEAR(r->U_sigma_c, c.expected_M / W_HEB300 / f_y, 0.002) << c.M_c << " " << c.M_c2;
        EXPECT_DOUBLE_EQ(result->U_max, r->U_sigma_c);
    }
}

TEST_F(Section_At_Cut_Test, SectionsTakingPartAndTheirTitles) {
    r->M_c = 100e6;
    r->M_d_face = 50e6;
    int code = -1;
    std::string text = Run_Listed(0, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Contains(text, "Querschnittstragfähigkeit im Anschnitt"));
    EXPECT_TRUE(Contains(text, " Stütze unten:\n"));
    EXPECT_TRUE(Contains(text, " Träger:\n")); // a column section came before
    EXPECT_FALSE(Contains(text, "Stütze oben"));

    // A beam splice never verifies a column, even with the column switch on.
    Fresh_Result();
    r->M_c = 100e6;
    r->M_d_face = 50e6;
    g->kind = JOINT_KIND_BEAM_SPLICE;
    text = Run_Listed(2, &code);
    EXPECT_FALSE(Contains(text, "Stütze"));
    EXPECT_FALSE(Contains(text, "╬HTräger\n")); // the beam alone has no title
    EXPECT_EQ(r->U_sigma_c, 0.0);
    EXPECT_GT(r->U_sigma_b, 0.3);

    // The plain beam at a haunch's end, with the beam-web option.
    Fresh_Result();
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    record->haunch_check = 1;
    r->member.haunched = 1;
    r->M_d_face = 50e6;
    r->M_vd = 40e6;
    text = Run_Listed(2, &code);
    EXPECT_TRUE(Contains(text, "╬HTräger\n")) << text;
    EXPECT_TRUE(Contains(text, "╬HTräger am Anschnitt Voute-Träger\n"));
    EXPECT_NEAR(r->U_sigma_v, 40e6 / W_IPE300 / f_y, 0.002);
}

TEST_F(Section_At_Cut_Test, NoForcesWritesOnlyTheHeading) {
    r->U = 0.4;
    result->U_max = 0.5;
    int code = -1;
    const std::string text = Run_Listed(2, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Contains(text, "Querschnittstragfähigkeit im Anschnitt"));
    EXPECT_FALSE(Contains(text, "Träger"));
    EXPECT_DOUBLE_EQ(r->U, 0.4);
    EXPECT_DOUBLE_EQ(result->U_max, 0.5);
}

TEST_F(Section_At_Cut_Test, ChecksInactiveWritesButRaisesNothing) {
    record->checks_active = 0;
    r->M_d_face = 50e6;
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(r->U_sigma_b, 0.0);
    EXPECT_EQ(r->U, 0.0);
    EXPECT_EQ(result->U_max, 0.0);
    EXPECT_TRUE(Contains(text, "Querschnittstragfähigkeit im Anschnitt"));
}

TEST_F(Section_At_Cut_Test, UtilisationJustAboveOneIsTakenAsOne) {
    r->M_d_face = 50e6;
    ASSERT_EQ(Run(), 0);
    const double per_moment = r->U_sigma_b / 50e6;
    struct Case {
        double U_wanted, expected;
    } cases[] = {{1.0008, 1.0}, {1.002, 1.002}};
    for (const Case &c : cases) {
        Fresh_Result();
        r->M_d_face = c.U_wanted / per_moment;
        Run();
        EXPECT_NEAR(r->U_sigma_b, c.expected, 1e-4) << c.U_wanted;
        EXPECT_NEAR(result->U_max, c.expected, 1e-4);
    }
}

TEST_F(Section_At_Cut_Test, SectionThatCannotBeVerifiedMakesTheSideNotComputable) {
    Init_Profile_Record(&r->member.joint_profile); // no section values
    r->M_d_face = 50e6;
    r->M_c = 100e6;
    result->U_max = 0.7;
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(Contains(text, "Der Nachweis kann nicht geführt werden")) << text;
    EXPECT_EQ(r->U, -1.0);
    EXPECT_EQ(result->U_max, -1.0);
    // The column was still verified and reported.
    EXPECT_NEAR(r->U_sigma_c, 100e6 / W_HEB300 / f_y, 0.002);
}

// Without a list the check takes the extremes' values of the point stresses alone; with the
// two-point road it takes every point's stresses (that road's values are the full sums, to the
// bit). Both give the same side result in every byte and the same governing value, by every
// method, for the beam and the column under moments of both signs, tension and compression,
// shear, zero and -0 forces.
TEST_F(Section_At_Cut_Test, ExtremeValuesAloneGiveTheSameSide) {
    struct Forces {
        double M, N, V, M_c, N_c, V_c; // Nmm, N
    } table[] = {
        {50e6, 0, 40e3, 0, 0, 0},           {-86.82e6, 0, -71.2e3, 0, 0, 0},
        {120e6, -300e3, 90e3, 0, 0, 0},     {-45e6, 250e3, 0, 100e6, -400e3, 60e3},
        {0, 0, 150e3, -60e6, 0, -0.0},      {-0.0, -0.0, 20e3, 0, 300e3, 0},
        {200e6, 0, 300e3, 150e6, 0, 250e3}, {1e3, -0.0, -0.0, 0, 0, 0},
        {0, 500e3, 0, 0, 0, 0},             {-150e6, -60e3, 10e3, -80e6, 50e3, -40e3},
    };
    int compared = 0;
    for (int method : {0, 1, 2})
        for (const Forces &f : table) {
            SCOPED_TRACE(method);
            SCOPED_TRACE(f.M);
            record->switch_9 = method;
            Side_Result side[2];
            double U_max[2];
            for (int wide : {1, 0}) {
                Fresh_Result();
                r->M_d_face = f.M, r->N_d = f.N, r->V_d = f.V;
                r->M_c = r->M_c2 = f.M_c, r->N_c = r->N_c2 = f.N_c, r->V_c = r->V_c2 = f.V_c;
                Use_Wide_Point_Stresses(wide);
                Run();
                Use_Wide_Point_Stresses(1);
                side[wide] = *r;
                U_max[wide] = result->U_max;
            }
            EXPECT_EQ(memcmp(&side[0], &side[1], sizeof side[0]), 0);
            EXPECT_EQ(memcmp(&U_max[0], &U_max[1], sizeof U_max[0]), 0);
            compared += side[1].U_sigma_b > 0.05 || side[1].U_sigma_c > 0.05;
        }
    EXPECT_GT(compared, 15);
}

TEST_F(Section_At_Cut_Test, AnIntegerSideReachesTheSideFormOnly) {
    r->M_d_face = 50e6;
    EXPECT_EQ(Check_Section_At_Cut(record.get(), 0, result.get(), nullptr, 0), 0);
    EXPECT_GT(r->U_sigma_b, 0.3);
    EXPECT_EQ(result->side[1].splice.U_sigma_cut, 0.0);
}

} // namespace
