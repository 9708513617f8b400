/*
 * Runs the resistance calculation of one joint side on a hand-filled end-plate joint and checks
 * both the stored numbers and the German text list. Before a test the fixture fills a joint record
 * (input) and a load case result (row data and forces in, resistances out). A test then changes a
 * few fields and calls Calc_Joint_Resistance, with a list file or with a null one. Stored values
 * are read back from the result's side 0, while headings, messages and sketches are searched in
 * the captured text. Paragraph state outlives a single call, so it is closed and reset before a
 * list is captured.
 */
#include "resistance/joint_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "fastener/fastener.h"
#include "oli/paragraph.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

// Component numbers count from 1, so component 1 is bit 0 and component 12 is 1 << 11 = 2048. The
// argument must be at least 1, since 0 would shift by a negative count.
int Bit(int component) {
    return 1 << (component - 1);
}

// Fills a rolled I-section with equal flanges in S235. The shear area A_vz is not set here, so
// callers assign it afterwards.
void Set_Profile(Profile_Record *p, double h, double b, double t_w, double t_f, double r) {
    p->type = 1;
    p->rolled = 1;
    p->h = h;
    p->b_fo = p->b_fu = b;
    p->t_w = t_w;
    p->t_fo = p->t_fu = t_f;
    p->r = r;
    // Straight part of the web between the root radii: the beam gives 300 - 21.4 - 30 = 248.6, the
    // column 300 - 38 - 54 = 208.
    p->d_w = h - 2.0 * t_f - 2.0 * r;
    // Mid-height is the centroid only because both flanges were given the same width and
    // thickness.
    p->z_s = h / 2.0;
    p->material.fy = 235.0;
    p->material.fu = 360.0;
    p->material.E = 210000.0;
    p->material.beta_w = 0.8;
}

// End plate 15 x 200 of an IPE 300 on an HE 300 B column (S235), M20 10.9, three rows: two
// in tension between the flanges, one in shear near the compression flange. The beam's
// section values are not derived here, so the components are chosen without component 7.
class JointResistance : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        // A paragraph left open by an earlier test would otherwise run into the first list of this
        // one.
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        joint.reset(new Joint_Record());
        Init_Joint(joint.get());
        result.reset(new Load_Case_Result());
        Joint_Record *j = joint.get();
        // With 1 the components come from component_set. With 0 the side picks them from its
        // connection, and with 2 it computes none.
        j->manual_components = 1;
        j->component_set =
            Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(8) | Bit(10) | Bit(11) | Bit(12);
        j->factors.gamma_M0 = 1.0;
        j->factors.gamma_M1 = 1.1;
        j->factors.gamma_M2 = 1.25;
        Joint_Geometry *g = &j->geometry;
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        Set_Profile(&g->column.profile, 300.0, 300.0, 11.0, 19.0, 27.0);
        g->column.profile.A_vz = 4743.0;
        Beam_Side_Data *sd = &g->side[0];
        sd->connection_type = CONNECTION_END_PLATE;
        sd->bolts_per_row = 2;
        sd->bolt_rows = 3;
        sd->end_plate.t = 15.0;
        sd->end_plate.b = 200.0;
        sd->end_plate.l = 340.0;
        sd->e_2 = 40.0;
        Set_Default_Fastener(&sd->fastener);
        Side_Result *s = Side();
        Set_Profile(&s->member.profile, 300.0, 150.0, 7.1, 10.7, 15.0);
        s->member.profile.A_vz = 2568.0;
        // Copy only after A_vz is set, so that the section at the joint carries it too. Without
        // haunch or inclination it equals the beam's own section.
        s->member.joint_profile = s->member.profile;
        // The input side gets its own copy of the finished member. Later changes through Side() do
        // not reach it.
        sd->member = s->member;
        sd->end_plate.material = s->member.profile.material;
        s->n_rows_tension = s->n_rows_t = 2;
        s->n_shear_rows = 2;
        s->flange_offset_top = s->flange_offset_bottom = 20.0;
        s->edge_dist_top = 70.0;
        s->edge_dist_bottom = 60.0;
        // The pitches must agree with the lever arms below: 244.65 - 80 = 164.65 and 164.65 - 130
        // = 34.65.
        sd->p[0] = s->row_pitch[0] = 80.0;
        sd->p[1] = s->row_pitch[1] = 130.0;
        // Lever arms from the centre of the lower flange. The plate is 340 high, so the first row
        // lies at 340 - 70 (top edge) - 20 (plate below the beam) - 5.35 (half the flange) =
        // 244.65. The last row confirms the bottom edge distance: 34.65 + 5.35 + 20 = 60.
        const double h[3] = {244.65, 164.65, 34.65};
        for (int i = 0; i < 3; ++i) {
            s->row_bolts[i] = s->row_bolts_shear[i] = 2;
            s->h_r[i] = h[i];
        }
        s->welds[0].a = s->welds[1].a = s->welds[2].a = 4.0;
        // Forces are in N and mm: 100e6 is 100 kNm, and the shear force below is 50 kN.
        s->M_b = s->M_d = 100e6;
        s->V_d = 50e3;
    }
    // Runs while the record still exists; the smart pointer deletes the record itself only
    // afterwards.
    void TearDown() override { Release_Joint(joint.get()); }

    Side_Result *Side() { return &result->side[0]; }
    // Returns what the callable writes to a list file. The callable runs exactly once, so
    // expectations and changes to the result inside it take effect as in a direct call.
    std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            // Ends a paragraph that is still open while the file is at hand, so its text is part
            // of the returned string.
            Close_Oli_Paragraph(list);
        });
    }
    static bool Contains(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }

    // Tests overwrite the contents of these records but do not replace the pointers, so addresses
    // from get() and Side() hold for the whole test.
    std::unique_ptr<Joint_Record> joint;
    std::unique_ptr<Load_Case_Result> result;
};

TEST_F(JointResistance, EndPlateSideAssembledWithAndWithoutAList) {
    // Copied before the first call, so that both runs start from the same input and differ only in
    // the list.
    Load_Case_Result quiet = *result;
    std::string text = Listed([&](FILE *list) {
        // Of the numbers after the list, the second switches the sketches and the third the
        // component chapters.
        EXPECT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 2, 0, 1, 0));
    });
    Joint_Record *j = joint.get();
    ASSERT_EQ(0, Calc_Joint_Resistance(j, 0, &quiet, nullptr, 2, 0, 1, 0));
    const Side_Result *s = Side(), *q = &quiet.side[0];
    EXPECT_EQ(1, s->any_component_flag);
    EXPECT_EQ(1, s->moment_component_flag);
    for (int n : {1, 2, 3, 4, 5, 8, 10, 11, 12})
        EXPECT_NE(0, s->status_flags & Bit(n)) << n << text;

    // Every row resistance lies at or below each computed component's value of that row, and
    // M_j,Rd is their sum times the lever arms.
    double M = 0.0;
    for (int r = 0; r < 2; r++) {
        EXPECT_GT(s->F_tr_Rd[r], 0.0) << r;
        // The small addend absorbs rounding where a row is governed by exactly this component.
        for (double component : {s->F_t_wc_Rd_row[r], s->F_t_fc_Rd_row[r], s->F_t_ep_Rd_row[r]})
            EXPECT_LE(s->F_tr_Rd[r], component + 1e-6) << r;
        M += s->F_tr_Rd[r] * s->h_r[r];
    }
    // The tolerance is relative to M. The check above that both row forces are positive keeps it
    // from shrinking to zero.
    EXPECT_NEAR(M, s->M_j_Rd, 1e-6 * M);
    EXPECT_GT(s->V_j_Rd, 0.0);

    // The list changes nothing that is stored.
    EXPECT_EQ(s->status_flags, q->status_flags);
    EXPECT_EQ(s->beta_j, q->beta_j);
    // Covers the unused rows as well, so a stray write beyond the two tension rows would show up.
    // The comparisons are exact because both runs must do the same arithmetic.
    for (int r = 0; r < SIDE_RESULT_ROWS; r++) {
        EXPECT_EQ(s->F_tr_Rd[r], q->F_tr_Rd[r]) << r;
        EXPECT_EQ(s->F_tr_Rd_tension[r], q->F_tr_Rd_tension[r]) << r;
        EXPECT_EQ(s->F_vr_Rd[r], q->F_vr_Rd[r]) << r;
        EXPECT_EQ(s->F_vr_Rd_unreduced[r], q->F_vr_Rd_unreduced[r]) << r;
    }
    EXPECT_EQ(s->M_j_Rd, q->M_j_Rd);
    EXPECT_EQ(s->V_j_Rd, q->V_j_Rd);
    EXPECT_EQ(s->V_ep_Rd, q->V_ep_Rd);
    EXPECT_EQ(s->V_pl_Rd, q->V_pl_Rd);
    EXPECT_EQ(s->V_wp_Rd_joint, q->V_wp_Rd_joint);
    EXPECT_EQ(s->F_c_Rd_bottom, q->F_c_Rd_bottom);
    EXPECT_EQ(s->F_c_Rd_top, q->F_c_Rd_top);

    for (const char *part :
         {"Grundkomponenten", "Anschlusstragfähigkeit", "Biegetragfähigkeit",
          "Tragfähigkeit je Schraubenreihe╬r (Biegung)", "Abscher-/Lochleibungstragfähigkeit",
          "Schubtragfähigkeit", "Gesamt", "Mögliches Versagen durch Grundkomponente"})
        EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
    // A number that failed to compute prints as nan or inf. The leading character and the word
    // boundary keep words such as "Einfluss" from matching.
    EXPECT_FALSE(std::regex_search(text, std::regex("[ =(-](nan|inf)\\b"))) << text;
}

TEST_F(JointResistance, FlagsStartAtZeroInEveryCall) {
    // A welded beam splice without haunch or inclination offers no component.
    joint->manual_components = 0;
    joint->geometry.kind = JOINT_KIND_BEAM_SPLICE;
    joint->geometry.side[0].connection_type = CONNECTION_WELDED;
    // Seeded with values the call must overwrite, whereas the 7.0 below must survive because no
    // resistance is assembled.
    Side()->any_component_flag = Side()->moment_component_flag = 1;
    Side()->M_j_Rd = 7.0;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 2, 0, 1, 0));
    });
    EXPECT_EQ(0, Side()->any_component_flag);
    EXPECT_EQ(0, Side()->moment_component_flag);
    EXPECT_EQ(7.0, Side()->M_j_Rd); // nothing assembled
    EXPECT_TRUE(Contains(text, "Es werden keine Grundkomponenten berechnet")) << text;
}

// Calculation mode 2: no basic component, no resistance; only the set-up quantities of the
// component method are cleared.
TEST_F(JointResistance, CalculationModeTwoComputesNothing) {
    joint->manual_components = 2;
    Side()->M_j_Rd = 7.0;
    Side()->F_tr_Rd[0] = 5.0;
    Side()->beta_j = 0.5;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 2, 0, 1, 0));
    });
    // Stays empty although component_set still holds the nine numbers from the fixture.
    EXPECT_EQ(0, Side()->status_flags);
    EXPECT_EQ(7.0, Side()->M_j_Rd);
    EXPECT_EQ(5.0, Side()->F_tr_Rd[0]);
    EXPECT_EQ(0.0, Side()->beta_j);
    EXPECT_FALSE(Contains(text, "Grundkomponenten")) << text;
    EXPECT_FALSE(Contains(text, "Anschlusstragfähigkeit")) << text;
}

// The chosen set is left as it was, so the call itself has to drop 3, 4, 5, 8 and 10 for a side in
// compression.
TEST_F(JointResistance, CompressionJointLeavesTheTensionComponentsOut) {
    Side_Result *s = Side();
    s->load_state = 1;
    s->n_rows_tension = s->n_rows_t = 0;
    s->N_d = 200e3;
    std::string text = Listed(
        [&](FILE *list) { Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 1, 0, 1, 0); });
    // The closing line break is part of the check: no further number may follow 12.
    EXPECT_TRUE(Contains(text, "Normalkraftanschluss (Druck): 1, 2, 11, 12\n")) << text;
    EXPECT_EQ(1, s->any_component_flag);
    EXPECT_EQ(0, s->moment_component_flag);
    for (int n : {3, 4, 5, 8, 10})
        EXPECT_EQ(0, s->status_flags & Bit(n)) << n;
}

// Without a chosen set the side computes the components its connection offers, in the list's
// order (column web in tension after the column flange), less those its switches, its column
// and its load case leave out; each one computed opens with its heading.
TEST_F(JointResistance, ComponentsChosenByConnectionSwitchesAndLoadCase) {
    // One variation of the fixture: a label for failure messages, the change to make, and the
    // component numbers in the order their headings must appear.
    struct Case {
        const char *what;
        std::function<void(Joint_Record *, Side_Result *)> adapt;
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"end plate", [](Joint_Record *, Side_Result *) {}, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
        {"without the web panel", [](Joint_Record *j, Side_Result *) { j->column_web_panel = 0; },
         {2, 4, 3, 5, 7, 8, 10, 11, 12}},
        {"without bolts in shear and bearing",
         [](Joint_Record *j, Side_Result *) { j->bolts_shear_bearing = 0; },
         {1, 2, 4, 3, 5, 7, 8, 10}},
        {"welded on a stiffened column",
         [](Joint_Record *j, Side_Result *) {
             // Welding removes the plate and bolt components 5, 8, 10, 11 and 12; the stiffeners
             // then take away 4 as well, as the next case shows by contrast.
             j->geometry.side[0].connection_type = CONNECTION_WELDED;
             j->geometry.column.stiffeners = 1;
         },
         {1, 2, 3, 7}},
        {"welded", [](Joint_Record *j,
                      Side_Result *) { j->geometry.side[0].connection_type = CONNECTION_WELDED; },
         {1, 2, 4, 3, 7}},
        {"flange cleats",
         [](Joint_Record *j, Side_Result *) {
             // Component 6 takes the place of 5, and 7 and 8 drop out, while the bolt components
             // 10 to 12 remain.
             j->geometry.side[0].connection_type = CONNECTION_FLANGE_CLEATS;
         },
         {1, 2, 4, 3, 6, 10, 11, 12}},
        {"compression without tension rows",
         [](Joint_Record *, Side_Result *s) {
             s->load_state = 1;
             s->n_rows_tension = s->n_rows_t = 0;
             s->N_d = 200e3;
         },
         {1, 2, 7, 11, 12}},
        {"end-plate splice with a thermal layer",
         [](Joint_Record *j, Side_Result *) {
             // A splice has no column, so 1 to 4 disappear; the thermal layer adds 15.
             j->geometry.kind = JOINT_KIND_BEAM_SPLICE;
             j->geometry.side[0].thermal_layer = 1;
         },
         {5, 7, 8, 10, 11, 12, 15}},
    };
    const Joint_Record given = *joint;
    const Load_Case_Result given_result = *result;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        *joint = given;
        *result = given_result;
        // Set after the restore, which brings back the fixture's manual choice, and before adapt,
        // so that a case can still switch the web panel or the bolts off.
        joint->manual_components = 0;
        joint->column_web_panel = 1;
        joint->bolts_shear_bearing = 1;
        c.adapt(joint.get(), Side());
        const std::string text = Listed([&](FILE *list) {
            // The return value is left unchecked: this test is about which components are started,
            // not whether they succeed.
            Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 1, 0, 1, 0);
        });
        // The headings' lines, not their bookmarks.
        std::vector<int> headed;
        // A heading line begins with a space and a bookmark line with "#", so requiring the space
        // after the line break counts each component once.
        const std::regex heading("\n [^\n]*Gk ([0-9]+): ");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), heading);
             m != std::sregex_iterator(); ++m)
            headed.push_back(std::stoi((*m)[1]));
        EXPECT_EQ(c.chosen, headed) << text;
        EXPECT_EQ(1, Side()->any_component_flag);
        EXPECT_EQ(Side()->load_state == 1 ? 0 : 1, Side()->moment_component_flag);
    }
    *joint = given;
}

TEST_F(JointResistance, MirroredHaunchSwapsTheChosenFlangeComponent) {
    Joint_Record *j = joint.get();
    j->manual_components = 1;
    j->component_set = Bit(5) | Bit(20);
    Side()->member.haunched = 1;
    Side()->mirrored = 1;
    Calc_Joint_Resistance(j, 0, result.get(), nullptr, 1, 0, 0, 0);
    // Component 20 became 19, and 7 was added. The changed set is written back to the joint, so
    // the next call starts from it and not from 5 and 20.
    EXPECT_EQ(Bit(5) | Bit(7) | Bit(19), j->component_set);
    // Without a haunch the weld component is dropped again.
    Side()->member.haunched = 0;
    Calc_Joint_Resistance(j, 0, result.get(), nullptr, 1, 0, 0, 0);
    EXPECT_EQ(0, j->component_set & Bit(19));
}

TEST_F(JointResistance, FailedComponentsAreNamed) {
    // No end plate and no bolts: the plate and bolt components cannot be computed.
    Beam_Side_Data *sd = &joint->geometry.side[0];
    sd->end_plate.t = 0.0;
    sd->end_plate.b = 0.0;
    std::string text = Listed([&](FILE *list) {
        // A failed component makes the call return 1. The message must appear even though the
        // component chapters are switched off, and no side resistance may follow it.
        EXPECT_EQ(1, Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 1, 0, 0, 0));
    });
    EXPECT_TRUE(Contains(text, "der Grundkomponente(n) ")) << text;
    EXPECT_FALSE(Contains(text, "Anschlusstragfähigkeit")) << text;
}

TEST_F(JointResistance, FailedInteractionFallsBackToTheRowResistances) {
    // No row lies in the elastic tension zone, so the interaction finds no multiple of the
    // moment; the side is computed without it and still reports the failure.
    Joint_Record *j = joint.get();
    j->geometry.mnv_interaction = 1;
    // Only the elastic count is cleared. n_rows_tension stays 2, so the fallback still has two
    // rows to form a moment resistance from.
    Side()->n_rows_t = 0;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Calc_Joint_Resistance(j, 0, result.get(), list, 1, 0, 0, 0));
    });
    EXPECT_EQ(0.0, Side()->U_MNV);
    EXPECT_GT(Side()->F_tr_Rd[0], 0.0);
    // The moment is rebuilt from the two tension rows with the fixture's lever arms; the third row
    // must not contribute.
    EXPECT_NEAR(Side()->F_tr_Rd[0] * 244.65 + Side()->F_tr_Rd[1] * 164.65, Side()->M_j_Rd, 1e-3);
    EXPECT_EQ(1, j->geometry.mnv_interaction); // the calculation copy keeps its option
    EXPECT_TRUE(Contains(text, "MNV-Interaktion nicht erfolgreich")) << text;
    EXPECT_TRUE(Contains(text, "Tragfähigkeit je Schraubenreihe╬r (Biegung)")) << text;
    EXPECT_TRUE(Contains(text, "der Biegetragfähigkeit")) << text;
}

// Unlike the failed interaction above, a side with no moment, axial or shear force is no error:
// the call returns 0 and leaves the resistance at zero.
TEST_F(JointResistance, InteractionWithoutForcesFormsNoResistances) {
    Joint_Record *j = joint.get();
    j->geometry.mnv_interaction = 1;
    Side()->M_d = Side()->N_d = Side()->V_d = 0.0;
    EXPECT_EQ(0, Calc_Joint_Resistance(j, 0, result.get(), nullptr, 1, 0, 0, 0));
    EXPECT_EQ(0.0, Side()->M_j_Rd);
    EXPECT_EQ(0.0, Side()->U_MNV);
}

} // namespace

namespace {

// The component chapters of a list: the text from each "Gk n: " bookmark to the next.
std::vector<std::pair<int, std::string>> Component_Chapters(const std::string &text) {
    std::vector<std::pair<int, std::string>> chapters;
    const std::regex heading("#OLI setBookmark [^\n]*Gk (\\d+): ");
    // All starts are gathered first, because a chapter ends where the next one begins. Text before
    // the first bookmark belongs to no chapter.
    std::vector<std::pair<size_t, int>> starts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading);
         it != std::sregex_iterator(); ++it)
        starts.emplace_back(static_cast<size_t>(it->position(0)), std::stoi((*it)[1]));
    for (size_t i = 0; i < starts.size(); ++i) {
        // The last chapter runs to the end of the text. Bookmarks at 120 and 900 in a text of 2000
        // characters give lengths of 780 and 1100.
        const size_t end = i + 1 < starts.size() ? starts[i + 1].first : text.size();
        chapters.emplace_back(starts[i].second,
                              text.substr(starts[i].first, end - starts[i].first));
    }
    return chapters;
}

size_t Count(const std::string &text, const std::string &part) {
    size_t n = 0;
    // The search resumes one character further on, so overlapping matches count too: "aa" occurs
    // twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(JointResistance, ComponentSketchesOnlyWithTheirSwitch) {
    // Copied before any call, so that the runs with and without sketches start from equal input
    // and their resistances can be compared exactly.
    Load_Case_Result plain = *result;
    const std::string without = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, &plain, list, 2, 0, 1, 0));
    });
    // The list without sketches is the one the side always wrote.
    test_files::Expect_Golden("end_plate_side_components.txt", without);
    EXPECT_EQ(0u, Count(without, "#SHOWGRAFIC")) << without;

    const std::string with = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 2, 1, 1, 0));
    });
    const auto chapters = Component_Chapters(with);
    std::vector<int> numbers;
    for (const auto &[n, chapter] : chapters) {
        numbers.push_back(n);
        // Exactly one sketch per chapter. As the last chapter includes the rest of the list, a
        // sketch printed after the components would be counted there and fail the test.
        EXPECT_EQ(1u, Count(chapter, "#SHOWGRAFIC")) << "Gk " << n << "\n" << chapter;
    }
    EXPECT_EQ((std::vector<int>{1, 2, 4, 3, 5, 8, 10, 11, 12}), numbers) << with;
    EXPECT_EQ(result->side[0].M_j_Rd, plain.side[0].M_j_Rd);
    EXPECT_EQ(result->side[0].V_j_Rd, plain.side[0].V_j_Rd);

    // Sketches belong to the component chapters: without them nothing is drawn.
    const std::string quiet = Listed([&](FILE *list) {
        // The sketch switch stays on and only the chapters are off. This run reuses the result
        // already filled by the one before.
        EXPECT_EQ(0, Calc_Joint_Resistance(joint.get(), 0, result.get(), list, 2, 1, 0, 0));
    });
    EXPECT_EQ(0u, Count(quiet, "#SHOWGRAFIC")) << quiet;
}

} // namespace
