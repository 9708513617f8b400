// The example position's joint side worked through: catalogue entry 9 (IPE 300, IH1.1,
// M20 10.9, S235) on an HE 300 B column with web stiffeners at both beam flanges, the first
// load combination in the mirrored model. The hand values come from the worksheet
// tests/resistance/data/example_joint_worksheet.md (EN 1993-1-8 alone).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/run_memory.h"
#include "fastener/fastener.h"
#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "oli/paragraph.h"
#include "resistance/joint_resistance.h"
#include "resistance/joint_stiffness.h"
#include "resistance/kept_setups.h"
#include "resistance/lever_arm.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

int Bit(int component) {
    return 1 << (component - 1);
}

void Set_S235(Steel_Material *m) {
    m->fy = 235.0;
    m->fu = 360.0;
    m->E = 210000.0;
    m->beta_w = 0.8;
}

// A rolled I section with nominal dimensions and the section values the components read.
void Set_I_Section(Profile_Record *p, int type, double h, double b, double t_w, double t_f,
                   double r, double A, double A_vz, double I_y, double W_pl_y) {
    p->type = type;
    p->rolled = 1;
    p->h = h;
    p->b_fo = p->b_fu = b;
    p->t_w = t_w;
    p->t_fo = p->t_fu = t_f;
    p->r = r;
    p->d_w = h - 2.0 * t_f - 2.0 * r;
    p->c_fo = p->c_fu = (b - t_w - 2.0 * r) / 2.0;
    p->z_s = h / 2.0;
    p->A = A;
    p->A_vz = A_vz;
    p->I_y = I_y;
    p->W_pl_y = W_pl_y;
    p->symmetric = 1;
    Set_S235(&p->material);
}

class ExampleJoint : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        joint.reset(new Joint_Record());
        Init_Joint(joint.get());
        result.reset(new Load_Case_Result());
        Joint_Record *j = joint.get();
        j->manual_components = 1;
        j->component_set = Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(7) | Bit(8) | Bit(10) |
                           Bit(11) | Bit(12);
        j->factors.gamma_M0 = 1.0;
        j->factors.gamma_M1 = 1.1;
        j->factors.gamma_M2 = 1.25;
        Joint_Geometry *g = &j->geometry;
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        // HE 300 B, stiffeners 10 mm at both beam flanges, full depth.
        Column_Data *c = &g->column;
        Set_I_Section(&c->profile, 5, 300.0, 300.0, 11.0, 19.0, 27.0, 14910.0, 4743.0, 251.7e6,
                      1869e3);
        c->stiffeners = 1;
        c->stiffeners_at_all_flanges = 1;
        c->stiffener.t = 12.0;
        Set_S235(&c->stiffener.material);
        c->a_st_f = c->a_st_w = 4.0;
        c->full_depth_stiffener = 1;
        c->stiffener_level = 10.7 / 2.0;
        c->d_st = 300.0 - 10.7;
        // IPE 300 with the catalogue's end plate 20 x 150 x 330.
        Beam_Side_Data *sd = &g->side[0];
        sd->connection_type = CONNECTION_END_PLATE;
        sd->bolts_per_row = 2;
        sd->bolt_rows = 2;
        sd->end_plate.t = 20.0;
        sd->end_plate.b = 150.0;
        sd->end_plate.l = 330.0;
        Set_S235(&sd->end_plate.material);
        sd->h_p_o = sd->h_p_u = 15.0;
        sd->e_2 = 35.0;
        sd->e_o = 61.0;
        sd->p[0] = 208.0;
        sd->column_stiffeners = 3;
        Set_Default_Fastener(&sd->fastener);
        Side_Result *s = Side();
        s->mirrored = 1;
        Set_I_Section(&s->member.profile, 4, 300.0, 150.0, 7.1, 10.7, 15.0, 5381.0, 2568.0, 83.56e6,
                      628.4e3);
        s->member.joint_profile = s->member.profile;
        sd->member = s->member;
        s->n_rows_tension = s->n_rows_t = 1;
        s->n_shear_rows = 1;
        s->flange_offset_top = s->flange_offset_bottom = 15.0;
        s->edge_dist_top = s->edge_dist_bottom = 61.0;
        s->row_pitch[0] = 208.0;
        // Rows from the compression centre, the lower flange's middle (h_b + h_po - e - t_f/2).
        s->h_r[0] = 300.0 + 15.0 - 61.0 - 5.35;
        s->h_r[1] = 300.0 + 15.0 - 269.0 - 5.35;
        for (int i = 0; i < 2; ++i)
            s->row_bolts[i] = s->row_bolts_shear[i] = 2;
        s->welds[0].a = s->welds[2].a = 6.0; // flanges
        s->welds[1].a = 4.0;                 // web
        s->M_b = s->M_d = 85.4e6;
        s->V_d = -71.2e3;
        s->N_d = 0.0;
    }
    void TearDown() override { Release_Joint(joint.get()); }

    Side_Result *Side() { return &result->side[0]; }
    std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }

    std::unique_ptr<Joint_Record> joint;
    std::unique_ptr<Load_Case_Result> result;
};

TEST_F(ExampleJoint, AgreesWithTheWorksheet) {
    Joint_Record *j = joint.get();
    ASSERT_EQ(0, Calc_Joint_Resistance(j, 0, result.get(), nullptr, 2, 0, 1, 0));
    ASSERT_EQ(0, Calc_Rotational_Stiffness(j, 0, result.get(), nullptr, 0));
    const Side_Result *s = Side();
    for (int n : {1, 2, 3, 4, 5, 7, 8, 10, 11, 12})
        EXPECT_NE(0, s->status_flags & Bit(n)) << n;
    auto k = [&](int component) {
        return Calc_Stiffness_Coefficient(&j->geometry, 0, 0, component, s, nullptr, 0);
    };
    const struct {
        const char *what;
        double program, hand;
    } values[] = {
        {"V_wp,Rd (Gk 1)", s->V_wp_Rd, 640.05e3},
        {"F_c,wc,Rd lower (Gk 2)", s->F_c_wc_Rd, 769.09e3},
        {"F_c,wc,Rd upper (Gk 2)", s->F_c_wc_Rd_2, 769.09e3},
        {"F_t,fc,Rd (Gk 4)", s->F_t_fc_Rd_row[0], 352.80e3},
        {"F_t,wc,Rd (Gk 3)", s->F_t_wc_Rd_row[0], 204.87e3},
        {"F_t,ep,Rd (Gk 5)", s->F_t_ep_Rd_row[0], 316.76e3},
        {"F_c,fb,Rd (Gk 7)", s->F_c_fb_Rd, 510.45e3},
        {"F_t,wb,Rd (Gk 8)", s->F_t_wb_Rd_row[0], 317.85e3},
        {"F_t,Rd row (Gk 10)", s->F_t_Rd_bolts, 352.80e3},
        {"F_v,Rd row (Gk 11)", s->F_v_Rd_bolts, 301.59e3},
        {"F_b,Rd row 2 (Gk 12)", s->F_b_Rd_row[1], 547.20e3},
        {"F_t1,Rd", s->F_tr_Rd[0], 204.87e3},
        {"M_j,Rd", s->M_j_Rd, 50.94e6},
        {"V_j,Rd", s->V_j_Rd, 301.59e3},
        {"V_ep,Rd", s->V_ep_Rd, 413.36e3},
        {"V_pl,Rd (Gk 7)", s->V_pl_Rd, 348.42e3},
        {"z", Calc_Lever_Arm_By_Joint_Type(&j->geometry, 0, s, nullptr, nullptr, nullptr, 0),
         248.65},
        {"k_1", k(1), 7.249},
        {"k_3", k(3), 3.001},
        {"k_4", k(4), 233.08},
        {"k_5", k(5), 42.156},
        {"k_10", k(10), 6.400},
        {"S_j,ini", s->S_j_ini, 19807.3e6},
    };
    for (const auto &v : values)
        EXPECT_NEAR(v.hand, v.program, 0.001 * v.hand) << v.what;
    EXPECT_GE(k(2), 1e19); // stiffened web in compression
}

} // namespace

namespace {

// The side as a list with the intermediate results at detail 2: the component chapters in
// the listing order, the assembly and the stiffness, with the worksheet's figures.
TEST_F(ExampleJoint, ListedWithIntermediateResults) {
    Load_Case_Result quiet = *result;
    const std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 2, 0, 1, 0));
        EXPECT_EQ(0, Calc_Rotational_Stiffness(joint.get(), 0, result.get(), list, 2));
    });
    test_files::Expect_Golden("example_joint_side.txt", text);
    EXPECT_FALSE(std::regex_search(text, std::regex("[ =(-](nan|inf)\\b"))) << text;

    std::vector<int> order;
    const std::regex heading("#OLI setBookmark [^\n]*Gk (\\d+): ");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading);
         it != std::sregex_iterator(); ++it)
        order.push_back(std::stoi((*it)[1]));
    EXPECT_EQ((std::vector<int>{1, 2, 4, 3, 5, 7, 8, 10, 11, 12}), order);
    size_t at = 0;
    for (const char *part :
         {"Grundkomponenten", "Gk 1: Stützenstegfeld mit Schubbeanspruchung",
          "Anschlusstragfähigkeit", "Tragfähigkeit je Schraubenreihe╬r (Biegung)",
          "M╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r╬/.╬rh╬\\r╬r) = 50.9 kNm",
          "V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 301.6 kN", "╬tSchubtragfähigkeit╬r", "╬tGesamt╬r",
          "Anfangsrotationssteifigkeit: S╬\\j,ini╬r = ", "= 19807."}) {
        const size_t found = text.find(part, at);
        EXPECT_NE(std::string::npos, found) << part;
        if (found != std::string::npos)
            at = found;
    }

    // Without a stream the side holds the same figures.
    ASSERT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, &quiet, nullptr, 2, 0, 1, 0));
    ASSERT_EQ(0, Calc_Rotational_Stiffness(joint.get(), 0, &quiet, nullptr, 2));
    const Side_Result *s = Side(), *q = &quiet.side[0];
    EXPECT_EQ(s->status_flags, q->status_flags);
    EXPECT_EQ(s->any_component_flag, q->any_component_flag);
    EXPECT_EQ(s->moment_component_flag, q->moment_component_flag);
    const double listed[] = {s->beta_j,        s->V_wp_Rd,       s->F_c_wc_Rd,    s->F_c_wc_Rd_2,
                             s->F_t_fc_Rd,     s->l_eff_fc,      s->F_t_ep_Rd,    s->l_eff_ep,
                             s->F_c_fb_Rd,     s->F_c_fb_Rd_2,   s->F_t_Rd_bolts, s->F_v_Rd_bolts,
                             s->M_j_Rd,        s->V_j_Rd,        s->V_ep_Rd,      s->V_pl_Rd,
                             s->V_wp_Rd_joint, s->F_c_Rd_bottom, s->F_c_Rd_top,   s->S_j_ini,
                             s->S_j,           s->phi_j};
    const double plain[] = {q->beta_j,        q->V_wp_Rd,       q->F_c_wc_Rd,    q->F_c_wc_Rd_2,
                            q->F_t_fc_Rd,     q->l_eff_fc,      q->F_t_ep_Rd,    q->l_eff_ep,
                            q->F_c_fb_Rd,     q->F_c_fb_Rd_2,   q->F_t_Rd_bolts, q->F_v_Rd_bolts,
                            q->M_j_Rd,        q->V_j_Rd,        q->V_ep_Rd,      q->V_pl_Rd,
                            q->V_wp_Rd_joint, q->F_c_Rd_bottom, q->F_c_Rd_top,   q->S_j_ini,
                            q->S_j,           q->phi_j};
    for (size_t i = 0; i < sizeof listed / sizeof listed[0]; ++i)
        EXPECT_EQ(listed[i], plain[i]) << i;
    for (int r = 0; r < SIDE_RESULT_ROWS; ++r) {
        SCOPED_TRACE(r);
        const double a[] = {s->F_t_wc_Rd_row[r], s->F_t_fc_Rd_row[r],  s->F_t_ep_Rd_row[r],
                            s->F_t_wb_Rd_row[r], s->b_eff_t_wc_row[r], s->l_eff_fc_row[r],
                            s->l_eff_ep_row[r],  s->F_b_Rd_row[r],     s->F_tr_Rd[r],
                            s->F_vr_Rd[r]};
        const double b[] = {q->F_t_wc_Rd_row[r], q->F_t_fc_Rd_row[r],  q->F_t_ep_Rd_row[r],
                            q->F_t_wb_Rd_row[r], q->b_eff_t_wc_row[r], q->l_eff_fc_row[r],
                            q->l_eff_ep_row[r],  q->F_b_Rd_row[r],     q->F_tr_Rd[r],
                            q->F_vr_Rd[r]};
        for (size_t i = 0; i < sizeof a / sizeof a[0]; ++i)
            EXPECT_EQ(a[i], b[i]) << i;
    }
}

// Within one run the component set-ups kept from a combination before come back only where
// every input they read is the same: a step changes one input of each kind (the joint's
// factors, column, end plate, switches and print options, the side's prepared block, a
// shared quantity through the forces, a value left over in a range a set-up writes and a later
// one reads) and then puts it back; each step's side result is the one computed without any
// memory, in every byte, and the repeated inputs are taken again.
TEST_F(ExampleJoint, KeptSetupsFollowEveryInputTheyRead) {
    Joint_Record *j = joint.get();
    // A run of several combinations (the joint resistance reads no load record): one alone has
    // no later combination to keep a set-up for.
    j->loads.count = 2;
    const Load_Case_Result given = *result;
    const std::function<void(Joint_Record *, Side_Result *, int)> steps[] = {
        [](Joint_Record *, Side_Result *, int) {},
        [](Joint_Record *r, Side_Result *, int on) { r->factors.gamma_M2 = on ? 1.3 : 1.25; },
        [](Joint_Record *r, Side_Result *, int on) {
            r->geometry.column.profile.t_fo = r->geometry.column.profile.t_fu = on ? 21.0 : 19.0;
        },
        [](Joint_Record *r, Side_Result *, int on) {
            r->geometry.side[0].end_plate.t = on ? 15.0 : 20.0;
        },
        [](Joint_Record *r, Side_Result *, int on) { r->geometry.tstub_alternative = on; },
        [](Joint_Record *r, Side_Result *, int on) { r->options.print_additional_info = on; },
        [](Joint_Record *, Side_Result *s, int on) { s->edge_dist_top = on ? 55.0 : 61.0; },
        [](Joint_Record *, Side_Result *s, int on) { s->welds[1].a = on ? 5.0 : 4.0; },
        [](Joint_Record *, Side_Result *s, int on) { s->V_d = on ? -271.2e3 : -71.2e3; },
        [](Joint_Record *, Side_Result *s, int on) { s->M_b = s->M_d = on ? 0.0 : 85.4e6; },
        // Left over from before the set-ups, beyond the rows they write: the column flange's
        // range (read by the column web in tension) and the end plate's (read by the beam web).
        [](Joint_Record *, Side_Result *s, int on) {
            s->m_fc_row[SIDE_RESULT_ROWS - 1] = on ? 1.0 : 0.0;
        },
        [](Joint_Record *, Side_Result *s, int on) {
            s->m_ep_row[SIDE_RESULT_ROWS - 1] = on ? 1.0 : 0.0;
        },
    };
    // The results of every step and its undoing, first without any memory, then all in one run
    // of the memory.
    std::vector<Load_Case_Result> plain, kept;
    for (int memory : {0, 1}) {
        Set_Component_Result_Memory(memory);
        Check_Kept_Setups(memory);
        std::vector<Load_Case_Result> *out = memory ? &kept : &plain;
        Load_Case_Result side_given = given;
        for (const auto &step : steps)
            for (int on : {1, 0}) {
                step(j, &side_given.side[0], on);
                *result = side_given;
                EXPECT_EQ(0, Calc_Joint_Resistance(j, 0, result.get(), nullptr, 2, 0, 1, 0));
                out->push_back(*result);
            }
    }
    EXPECT_GT(Kept_Setup_Hits(), 0u);
    EXPECT_EQ(0u, Kept_Setup_Differences());
    Check_Kept_Setups(0);
    ASSERT_EQ(plain.size(), kept.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        const unsigned char *a = reinterpret_cast<const unsigned char *>(&plain[i].side[0]);
        const unsigned char *b = reinterpret_cast<const unsigned char *>(&kept[i].side[0]);
        size_t at = 0;
        while (at < sizeof(Side_Result) && a[at] == b[at])
            at++;
        EXPECT_EQ(sizeof(Side_Result), at) << "step " << i / 2 << (i % 2 ? " undone" : "");
    }
    // Steps that change a resistance change it; the undone steps give the first result again.
    EXPECT_NE(plain[2].side[0].F_t_Rd_bolts, plain[1].side[0].F_t_Rd_bolts);         // gamma_M2
    EXPECT_NE(plain[6].side[0].F_t_ep_Rd_row[0], plain[1].side[0].F_t_ep_Rd_row[0]); // end plate
    // The left-over values stay where the set-ups write nothing.
    EXPECT_EQ(1.0, plain[20].side[0].m_fc_row[SIDE_RESULT_ROWS - 1]);
    EXPECT_EQ(1.0, plain[22].side[0].m_ep_row[SIDE_RESULT_ROWS - 1]);
    Set_Component_Result_Memory(1);
    Check_Kept_Setups(1);
    *result = given;
    EXPECT_EQ(0, Calc_Joint_Resistance(j, 0, result.get(), nullptr, 2, 0, 1, 0));
    *result = given;
    EXPECT_EQ(0, Calc_Joint_Resistance(j, 0, result.get(), nullptr, 2, 0, 1, 0));
    EXPECT_GT(Kept_Setup_Hits(), 0u);
    EXPECT_EQ(0u, Kept_Setup_Differences());
    Reset_Kept_Setups();
    Reset_Component_Result_Memory();
}

// A web plate without thickness stops the column web in tension, a flange weld thicker
// than the end plate stops the end plate; the side names both and fails.
TEST_F(ExampleJoint, FailingComponentsAreNamedAndFailTheSide) {
    Joint_Record *j = joint.get();
    j->component_set &= ~(Bit(1) | Bit(2)); // they would fail on the web plate as well
    j->geometry.column.web_plates = 1;
    j->geometry.column.web_plate.t = 0.0;
    Side()->welds[0].a = 40.0;
    const std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Calc_Joint_Resistance(j, 0, result.get(), list, 0, 0, 1, 0));
    });
    EXPECT_NE(std::string::npos,
              text.find("Fehler bei der Berechnung der Grundkomponente(n) 3, 5 !!"))
        << text;
    EXPECT_EQ(std::string::npos, text.find("Anschlusstragfähigkeit")) << text;
}

// The first row 105 mm below the plate's upper edge puts the second 105 + 208 = 313 mm down
// the 330 mm plate: 17 mm from its lower edge, less than the bolt's 20 mm. The column flange
// and the end plate cannot be computed, and the end plate names that distance (not e1).
TEST_F(ExampleJoint, LastRowOffTheEndPlatesLowerEdgeFailsTheEndPlate) {
    Joint_Record *j = joint.get();
    Beam_Side_Data *sd = &j->geometry.side[0];
    sd->e_o = 105.0;
    Side()->edge_dist_top = 105.0;
    Side()->h_r[0] = 300.0 + 15.0 - 105.0 - 5.35;
    Side()->h_r[1] = 300.0 + 15.0 - 313.0 - 5.35;
    Side()->n_rows_tension = Side()->n_rows_t = 2; // both rows taken in tension
    const std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Calc_Joint_Resistance(j, 0, result.get(), list, 0, 0, 1, 0));
    });
    EXPECT_NE(std::string::npos,
              text.find("Fehler bei der Berechnung der Grundkomponente(n) 4, 5 !!"))
        << text;
    // 330 - (105 + 208) = 17 mm.
    EXPECT_NE(std::string::npos,
              text.find("befinden sich nicht am Stirnblech (e╬\\1╬r = 17.0 mm < d = 20.0 mm)"))
        << text;
}

} // namespace
