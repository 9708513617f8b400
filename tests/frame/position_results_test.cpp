// Results of a computed position: the unit combinations of a resistances-only computation,
// the results taken from the joint checks, "Endergebnis", invalid joints, and whole
// computations of shipped catalogue connections against hand values.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "frame/catalogue.h"
#include "frame/computation.h"
#include "frame/computation_internal.h"
#include "joint/load_case_result.h"
#include "jointcheck/calc_model.h"
#include "material/steel_material.h"
#include "profile/profile_defaults.h"
#include "profile/profile_record.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/fresh_process.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using oli_test::List_Capture;
using test_files::Expect_Golden;

class Position_Results : public ::testing::Test {
  protected:
    void SetUp() override {
        Refresh_Mode = 1;
        memset(&record, 0, sizeof record);
        memset(&joint, 0, sizeof joint);
        Set_Typified_Connection_Defaults(&record);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
    }
    void TearDown() override {
        Free_Load_Case_Results(&joint);
        Release_Joint(&joint);
        Free_Typified_Connection(&record);
        Refresh_Mode = 0;
    }
    // Shipped entry id, S235, bolts 10.9, at an HE280A with stiffeners (beam to column).
    void Use_Entry(int id, int kind, int load_kind) {
        record.entry.id = id;
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0) << id;
        record.kind = kind;
        record.steel_grade = 0;
        record.bolt_class = 6;
        record.column_stiffeners = 1;
        Init_Profile_HE280A(&record.column);
        Resize_Load_Table(&record.loads, 1, load_kind);
    }
    std::string Compute() {
        oli_test::Reset_Paragraph_Writer();
        List_Capture capture;
        Calc_Typified_Connection(&record, capture.list);
        return capture.Text();
    }
    // A joint record holding the results of count combinations, as the checks leave it.
    Load_Case_Summary *Joint_With_Results(int count, int verified) {
        Init_Joint(&joint);
        Resize_Load_Table(&joint.loads, count, LOAD_KIND_FACE_EC3);
        joint.switch_8 = verified;
        return Renew_Load_Case_Results(&joint);
    }

    test_files::Environment_Variable private_data{"YRD_PRIVAT_DATAPATH",
                                                  STAHL_SOURCE_DIR "/data/private"};
    test_files::Shipped_Profile_Tables profile_tables;
    Typified_Connection record;
    Joint_Record joint;
};

TEST_F(Position_Results, ResistancesOnlyRunsTwoUnitCombinations) {
    Use_Entry(9, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
    record.options.result_detail = 3;
    record.options.print_design_values = 1;
    Calc_Typified_Connection(&record, nullptr);
    const Joint_Record *j = _Get_Computation_Joint();
    ASSERT_EQ(j->loads.count, 2);
    EXPECT_EQ(j->loads.kind, LOAD_KIND_FACE_EC3);
    const char *names[2] = {"pos. Biegemoment", "neg. Biegemoment"};
    const double moments[2] = {10000.0, -10000.0};
    for (int i = 0; i < 2; i++) {
        const Load_Record &c = j->loads.face_loads_ec3[i];
        EXPECT_STREQ(c.name, names[i]);
        for (int k = 0; k < 12; k++) {
            const double expected = k == M_b1 ? moments[i] : k == V_b1 ? 10.0 : 0.0;
            EXPECT_DOUBLE_EQ(c.values[k], expected) << i << " " << k;
        }
    }
    EXPECT_EQ(j->switch_8, 0);
    EXPECT_EQ(j->options.print_design_values, 0);
    EXPECT_EQ(j->options.result_detail, 0);
    EXPECT_EQ(record.used_load_combinations, 0);

    record.options.result_detail = 2; // other result forms stay
    Calc_Typified_Connection(&record, nullptr);
    EXPECT_EQ(_Get_Computation_Joint()->options.result_detail, 2);

    Resize_Load_Table(&record.loads, 1, LOAD_KIND_FACE_EC3);
    record.loads.face_loads_ec3[0].values[M_b1] = 50e6;
    Calc_Typified_Connection(&record, nullptr);
    EXPECT_EQ(record.used_load_combinations, 1);
    EXPECT_EQ(_Get_Computation_Joint()->switch_8, 1);
    EXPECT_DOUBLE_EQ(_Get_Computation_Joint()->loads.face_loads_ec3[0].values[M_b1], 50e6);
}

// Final values in the units of the list: S_j,ini 45 678 900 000 Nmm/rad = 45.7 MNm/rad,
// M_j,Rd 123 456 789 Nmm = 123.5 kNm, V_j,Rd = min(250 000, 312 000) N = 250.0 kN.
// The checks read the array in force alone, and the computation's copy holds no other:
// forces in the other two arrays change neither the list nor a result bit, for each kind
// with forces (both moment signs, axial tension and compression, shear, a zero combination).
TEST_F(Position_Results, ArraysNotInForceChangeNothing) {
    const double forces[][3] = {// N_b1 N, M_b1 Nmm, V_b1 N
                                {0, 60e6, 80e3},      {0, -45e6, 30e3}, {-10e3, 40e6, 50e3},
                                {15e3, -50e6, 120e3}, {0, 0, 0},        {0, 0.5e6, 150e3}};
    const int count = sizeof forces / sizeof forces[0];
    for (int kind : {LOAD_KIND_NODE, LOAD_KIND_FACE_EC3, LOAD_KIND_FACE_SYSTEM_STATIC}) {
        SCOPED_TRACE(kind);
        Use_Entry(433, JOINT_BEAM_TO_COLUMN, kind);
        record.options.result_detail = 3;
        Resize_Load_Table(&record.loads, count, kind);
        Load_Record *arrays[3] = {record.loads.face_loads_system, record.loads.node_loads,
                                  record.loads.face_loads_ec3};
        Load_Record *in_force = Load_Array_In_Force(&record.loads);
        for (int i = 0; i < count; i++) {
            snprintf(in_force[i].name, sizeof in_force[i].name, "Lk %d", i + 1);
            in_force[i].values[N_b1] = forces[i][0];
            in_force[i].values[M_b1] = forces[i][1];
            in_force[i].values[V_b1] = forces[i][2];
        }
        // Each computation as in a fresh process: the list's numbering goes on from run to run.
        auto fresh_compute = [this]() {
            test_support::Reset_Process_State();
            Refresh_Mode = 1;
            EXPECT_EQ(Read_Connection_Catalogue(), 0);
            return Compute();
        };
        const std::string list = fresh_compute();
        std::vector<Combination_Result> results(record.results, record.results + count);
        const double governing = record.governing_utilisation;
        const int governing_combination = record.governing_combination;
        const Load_Table *copy = &_Get_Computation_Joint()->loads;
        EXPECT_EQ(copy->count, count);
        for (const Load_Record *array :
             {copy->face_loads_system, copy->node_loads, copy->face_loads_ec3})
            EXPECT_EQ(array != nullptr, array == Load_Array_In_Force(copy));

        for (Load_Record *array : arrays)
            for (int i = 0; array != in_force && i < count; i++) {
                snprintf(array[i].name, sizeof array[i].name, "anders %d", i);
                for (int k = 0; k < LOAD_VALUE_COUNT; k++)
                    array[i].values[k] = (k % 3 == 1 ? 90e6 : 70e3) * (i % 2 ? -1 : 1);
            }
        EXPECT_EQ(fresh_compute(), list);
        EXPECT_EQ(memcmp(record.results, results.data(), count * sizeof results[0]), 0);
        EXPECT_EQ(record.governing_utilisation, governing);
        EXPECT_EQ(record.governing_combination, governing_combination);
        // The checks ran: combinations 3 and 4 carry axial forces this joint's bending
        // resistance is not computed for, and the others give the joint's utilisation.
        EXPECT_NE(list.find("Gesamt (ggf. aus Laststeigerung): max U = 0."), std::string::npos);
    }
}

TEST_F(Position_Results, FinalResultOfResistancesOnly) {
    Load_Case_Summary *r = Joint_With_Results(2, 0);
    r[0].side[0].S_j_ini = 45678900000.0;
    r[0].side[0].M_j_Rd = 123456789.0;
    r[0].side[0].V_j_Rd = 250000.0;
    r[0].side[0].V_pl_Rd = 312000.0;
    r[0].side[0].M_c_Rd = 147700000.0;
    r[1].side[0].M_j_Rd = 98765432.0;
    r[0].side[1].M_j_Rd = 1.0; // the left side is not read
    _Take_Joint_Results(&record, &joint);
    EXPECT_NEAR(record.S_j_ini, 45.6789, 1e-9);
    EXPECT_NEAR(record.M_j1_Rd, 123.456789, 1e-9);
    EXPECT_NEAR(record.M_j2_Rd, 98.765432, 1e-9);
    EXPECT_NEAR(record.V_j_Rd, 250.0, 1e-9);
    EXPECT_NEAR(record.M_c_Rd, 147.7, 1e-9);
    EXPECT_EQ(record.failure_flag, 0);

    record.options.result_detail = 1;
    List_Capture capture;
    oli_test::Reset_Paragraph_Writer();
    _Write_Final_Result(capture.list, &record);
    const std::string list = capture.Text();
    EXPECT_NE(list.find("S╬\\j,ini╬r ╬t= 45.7 MNm/rad\n"), std::string::npos) << list;
    EXPECT_NE(list.find("M╬\\j1,Rd╬r ╬t= 123.5 kNm\n"), std::string::npos);
    EXPECT_NE(list.find("M╬\\j2,Rd╬r ╬t= 98.8 kNm\n"), std::string::npos);
    EXPECT_NE(list.find("V╬\\j,Rd╬r ╬t= 250.0 kN\n"), std::string::npos);
    EXPECT_NE(list.find(" ╬HMomententragfähigkeit╬\n"), std::string::npos);
    Expect_Golden("final_result.oli", list);

    // The smaller shear resistance, from either; one combination gives no M_j2,Rd.
    r = Joint_With_Results(1, 0);
    r[0].side[0].V_j_Rd = 400000.0;
    r[0].side[0].V_pl_Rd = 312000.0;
    Clear_Typified_Connection_Results(&record);
    _Take_Joint_Results(&record, &joint);
    EXPECT_NEAR(record.V_j_Rd, 312.0, 1e-9);
    EXPECT_EQ(record.M_j2_Rd, 0.0);
}

TEST_F(Position_Results, FinalResultLeavesOutSmallValuesAndMarksLabelsByResultForm) {
    struct Case {
        double value;
        int result_detail;
        bool line, marked;
    } cases[] = {{-1.0, 1, false, false},
                 {0.001, 1, false, false},
                 {0.0011, 1, true, true},
                 {50.0, 0, true, false},
                 {50.0, 2, true, true}};
    for (const Case &c : cases) {
        Clear_Typified_Connection_Results(&record);
        record.M_j2_Rd = c.value;
        record.options.result_detail = c.result_detail;
        List_Capture capture;
        oli_test::Reset_Paragraph_Writer();
        _Write_Final_Result(capture.list, &record);
        const std::string list = capture.Text();
        EXPECT_NE(list.find("Endergebnis"), std::string::npos);
        EXPECT_EQ(list.find("M╬\\j2,Rd") != std::string::npos, c.line) << c.value;
        EXPECT_EQ(list.find("╬HMomententragfähigkeit (M-)") != std::string::npos,
                  c.line && c.marked)
            << c.value << " " << c.result_detail;
    }
}

// Each of the 23 values of a combination from its own field of the right side.
TEST_F(Position_Results, CombinationValuesFromTheRightSide) {
    Load_Case_Summary *r = Joint_With_Results(2, 1);
    double Side_Summary::*fields[] = {
        &Side_Summary::U_sigma_b, &Side_Summary::U_ct_b,    &Side_Summary::U_sigma_c,
        &Side_Summary::U_ct_c,    &Side_Summary::U_sigma_v, &Side_Summary::U_ct_v,
        &Side_Summary::M_j_Rd,    &Side_Summary::V_j_Rd,    &Side_Summary::M_c_Rd,
        &Side_Summary::U_MNV,     &Side_Summary::U_v,       &Side_Summary::U_v2,
        &Side_Summary::U_wp,      &Side_Summary::U_pl,      &Side_Summary::U_sb,
        &Side_Summary::U_ss,      &Side_Summary::U_Gk,      &Side_Summary::U_sc,
        &Side_Summary::U_sw,      &Side_Summary::U_second,  &Side_Summary::U,
        &Side_Summary::S_j,       &Side_Summary::phi_j};
    double Combination_Result::*targets[] = {&Combination_Result::u_beam_section,
                                             &Combination_Result::u_beam_ct,
                                             &Combination_Result::u_column_section,
                                             &Combination_Result::u_column_ct,
                                             &Combination_Result::u_beam_beside_haunch,
                                             &Combination_Result::u_beam_beside_haunch_ct,
                                             &Combination_Result::M_j_Rd,
                                             &Combination_Result::V_j_Rd,
                                             &Combination_Result::M_c_Rd,
                                             &Combination_Result::u_bending,
                                             &Combination_Result::u_bolt_shear,
                                             &Combination_Result::u_bearing,
                                             &Combination_Result::u_column_web_panel,
                                             &Combination_Result::u_beam_web_shear,
                                             &Combination_Result::u_beam_welds,
                                             &Combination_Result::u_web_stiffeners,
                                             &Combination_Result::u_partial_forces,
                                             &Combination_Result::u_plate_buckling,
                                             &Combination_Result::u_shear_panel,
                                             &Combination_Result::u_end_plate_joint,
                                             &Combination_Result::u_joint_components,
                                             &Combination_Result::S_j,
                                             &Combination_Result::rotation};
    static_assert(sizeof fields / sizeof fields[0] == 23);
    for (int lc = 0; lc < 2; lc++)
        for (int i = 0; i < 23; i++) {
            r[lc].side[0].*fields[i] = 100.0 * (lc + 1) + i + 1;
            r[lc].side[1].*fields[i] = -7.0;
        }
    r[0].side[0].V_pl_Rd = 1e9; // larger than V_j_Rd: V_j_Rd stays
    r[1].side[0].V_pl_Rd = 50.0;
    r[1].side[0].U_sigma_b = -1.0; // not possible: kept as it is
    joint.U_gov = 0.873;
    joint.S_j_min[0] = 3.5e10;
    joint.S_j_min[1] = 1.0;
    joint.phi_j_at_min[0] = 0.002;
    joint.governing_case = 2;
    joint.check_failed = 0;
    Resize_Load_Table(&record.loads, 2, LOAD_KIND_FACE_EC3);
    Clear_Typified_Connection_Results(&record);
    _Take_Joint_Results(&record, &joint);
    for (int lc = 0; lc < 2; lc++)
        for (int i = 0; i < 23; i++) {
            double expected = 100.0 * (lc + 1) + i + 1;
            if (lc == 1 && i == 0)
                expected = -1.0;
            if (lc == 1 && i == 7)
                expected = 50.0;
            EXPECT_DOUBLE_EQ(record.results[lc].*targets[i], expected) << lc << " " << i + 1;
        }
    EXPECT_DOUBLE_EQ(record.governing_utilisation, 0.873);
    EXPECT_DOUBLE_EQ(record.governing_stiffness, 3.5e10);
    EXPECT_DOUBLE_EQ(record.governing_rotation, 0.002);
    EXPECT_EQ(record.governing_combination, 2);
    EXPECT_EQ(record.failure_flag, 0);
    EXPECT_EQ(record.M_j1_Rd, 0.0); // final values only for resistances only
}

// A failed check is a failed position, also when only resistances were asked for.
TEST_F(Position_Results, FailedChecksSetTheFailureFlag) {
    for (int verified = 0; verified < 2; verified++) {
        Joint_With_Results(2, verified);
        joint.check_failed = 1;
        Resize_Load_Table(&record.loads, 2, LOAD_KIND_FACE_EC3);
        Clear_Typified_Connection_Results(&record);
        _Take_Joint_Results(&record, &joint);
        EXPECT_EQ(record.failure_flag, 1) << verified;
    }
}

// IH2.1 at a column in the refresh: the data check's finding reaches the list, no box is
// shown, nothing is computed, and the position is marked failed.
TEST_F(Position_Results, InvalidJointWritesItsReasonAndFails) {
    test_files::Temp_Directory directory;
    const std::string log = directory.File("messages.log");
    test_files::Environment_Variable message_log{"YRD_MESSAGE_LOG", log};
    int id = 0;
    for (int candidate = 1; candidate < 300 && !id; candidate++) {
        Catalogue_Entry e = {};
        e.id = candidate;
        if (Copy_Catalogue_Entry_By_Id(&e) == 0 && strcmp(e.connection_type, "IH2.1") == 0)
            id = candidate;
    }
    ASSERT_NE(id, 0);
    Use_Entry(id, JOINT_BEAM_TO_COLUMN, LOAD_KIND_FACE_EC3);
    record.loads.face_loads_ec3[0].values[M_b1] = 50e6;
    const std::string list = Compute();
    EXPECT_NE(list.find("4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                        "nachgewiesen werden!"),
              std::string::npos);
    // The final result says that nothing is verified, and why, in red.
    const size_t final_result = list.find("Endergebnis");
    ASSERT_NE(final_result, std::string::npos) << list;
    EXPECT_NE(list.find("╬{C 1 230 0 0}╬HNicht nachgewiesen: der Anschluss wurde nicht berechnet "
                        "!!╬{C 768}",
                        final_result),
              std::string::npos)
        << list.substr(final_result);
    EXPECT_NE(list.find("╬{C 1 230 0 0}Der Anschlusstyp IH2.1 (4 Schrauben je Reihe) kann nicht "
                        "als Träger-Stützenverbindung ausgeführt werden, nur als Trägerstoß.",
                        final_result),
              std::string::npos)
        << list.substr(final_result);
    EXPECT_EQ(test_files::Read_File(log), "");
    EXPECT_EQ(record.failure_flag, 1);
    EXPECT_EQ(record.governing_combination, -1);
    EXPECT_EQ(record.results[0].M_j_Rd, 0.0);
}

TEST_F(Position_Results, TypeOrSizeOutsideTheTablesComputesNothing) {
    struct Case {
        const char *type, *size;
    } cases[] = {{"IH5.1", "M20"}, {"IH3.1", "M36"}};
    for (const Case &c : cases) {
        Use_Entry(433, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
        snprintf(record.entry.connection_type, sizeof record.entry.connection_type, "%s", c.type);
        snprintf(record.entry.bolt_size, sizeof record.entry.bolt_size, "%s", c.size);
        record.mirrored = 1;
        const std::string list = Compute();
        EXPECT_NE(list.find(c.type), std::string::npos);
        const size_t final_result = list.find("Endergebnis");
        ASSERT_NE(final_result, std::string::npos) << c.type << c.size;
        EXPECT_NE(list.find(std::string("Anschlusstyp ") + c.type + " mit Schraubengröße " +
                                c.size + " ist unbekannt.",
                            final_result),
                  std::string::npos)
            << list.substr(final_result);
        EXPECT_EQ(record.failure_flag, 1);
        EXPECT_EQ(record.M_j1_Rd, 0.0);
    }
}

// The moment resistance for M+ and M- printed with one decimal, e.g. "146.5".
std::string Printed_Moment(const std::string &list, const char *symbol) {
    const size_t at = list.find(symbol);
    if (at == std::string::npos)
        return "";
    const size_t value = list.find("= ", at) + 2;
    return list.substr(value, list.find(" kNm", value) - value);
}

// Entry 433 as a splice: mirrored, the resistances for M+ and M- change places; IH1.1
// (entry 9) is symmetric and has equal ones.
TEST_F(Position_Results, MirroredConnectionExchangesTheMomentResistances) {
    Use_Entry(433, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
    std::string list = Compute();
    const std::string plus = Printed_Moment(list, "M╬\\j1,Rd"),
                      minus = Printed_Moment(list, "M╬\\j2,Rd");
    ASSERT_FALSE(plus.empty()) << list;
    ASSERT_FALSE(minus.empty());
    EXPECT_NE(plus, minus);
    EXPECT_EQ(record.failure_flag, 0);
    record.mirrored = 1;
    list = Compute();
    EXPECT_EQ(Printed_Moment(list, "M╬\\j1,Rd"), minus);
    EXPECT_EQ(Printed_Moment(list, "M╬\\j2,Rd"), plus);

    Use_Entry(9, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
    list = Compute();
    ASSERT_FALSE(Printed_Moment(list, "M╬\\j1,Rd").empty()) << list;
    EXPECT_EQ(Printed_Moment(list, "M╬\\j1,Rd"), Printed_Moment(list, "M╬\\j2,Rd"));
}

// IPE300 S235: V_pl,Rd = A_vz f_y / (sqrt(3) gamma_M0) = 2568 * 235 / 1.732 = 348.4 kN
// (A_vz 25.68 cm², gamma_M0 1.0); the joint's shear resistance cannot exceed it.
TEST_F(Position_Results, ShearResistanceBoundedByTheBeamWeb) {
    Use_Entry(433, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
    Calc_Typified_Connection(&record, nullptr);
    EXPECT_GT(record.V_j_Rd, 0.0);
    EXPECT_LE(record.V_j_Rd, 348.4 * 1.005);
}

// Entry 433 (IPE300 IH3.1 M20 10.9, S235) at an HE280A, resistances only, by hand after
// EN 1993-1-8 with the components' own values (lever arms 329.65 and 248.65 mm):
// - the column web in tension (189.9 kN) also limits row 1 in the end-plate projection
//   (end plate 242.4 kN), 6.2.7.2(6): with stiffeners row 2 keeps 189.9 kN (the panel's
//   418.4 - 189.9 does not govern), M_j1,Rd = 189.9 (0.32965 + 0.24865) = 109.8 kNm; without
//   stiffeners the web in compression (304.6 kN) leaves row 2 114.7 kN,
//   M_j1,Rd = 189.9 x 0.32965 + 114.7 x 0.24865 = 91.1 kNm;
// - shear: row 3 alone carries it, two bolts in shear 2 x 0.6 x 1000 x 314.2 / 1.25
//   = 301.6 kN; bearing on the 13 mm flange 2.5 x 360 x 20 x 13 / 1.25 = 187.2 kN per bolt
//   does not govern (no single-lap limit), and the beam web's V_pl,Rd = 2568 x 235 / sqrt(3)
//   = 348.4 kN neither: V_j,Rd = 301.6 kN.
TEST_F(Position_Results, ResistancesOfEntry433AtHE280A) {
    const struct {
        int stiffeners;
        double M_j1_Rd, V_j_Rd;
    } cases[] = {{1, 109.8, 301.6}, {0, 91.1, 301.6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stiffeners);
        Use_Entry(433, JOINT_BEAM_TO_COLUMN, LOAD_KIND_RESISTANCES_ONLY);
        record.column_stiffeners = c.stiffeners;
        Calc_Typified_Connection(&record, nullptr);
        EXPECT_NEAR(record.M_j1_Rd, c.M_j1_Rd, 0.05);
        EXPECT_NEAR(record.V_j_Rd, c.V_j_Rd, 0.05);
        if (c.stiffeners) {
            EXPECT_NEAR(record.M_j2_Rd, 47.2, 0.05); // the opposite moment keeps its value
        }
    }
}

// Extended end plates (IH3.1) on a column without stiffeners: rows 1 and 2 lie either side of
// the beam's tension flange but on the column flange only p apart, so they also yield as one
// group (EN 1993-1-8 6.2.7.2(8), Table 6.4), and row 2 keeps only what the group leaves it.
// By hand, S235, bolts M20 10.9 (F_t,Rd = 0.9 x 1000 x 245 / 1.25 = 176.4 kN):
// - entry 230 (HEM300, w = 160, p = 149, t_p 40) on HE340B (t_w 12, t_f 21.5, r 27):
//   m = (160 - 12)/2 - 0.8 x 27 = 52.4, e = (300 - 160)/2 = 70, n = min(e, 1.25m) = 65.5 mm;
//   row alone l_eff,nc = 4m + 1.25e = 297.1 mm, M_pl,2 = 0.25 x 297.1 x 21.5^2 x 235
//   = 8.068 kNm, mode 2 (2 x 8.068e6 + 65.5 x 352.8e3) / 117.9 = 332.87 kN;
//   group of rows 1-2 as end rows, l_eff,nc = 2 (2m + 0.625e + 0.5p) = 446.1 mm,
//   M_pl,2 = 12.115 kNm, mode 2 (2 x 12.115e6 + 65.5 x 705.6e3) / 117.9 = 597.5 kN;
//   row 2 = 597.5 - 332.87 = 264.6 kN, M_j1,Rd = 332.87 x 0.3755 + 264.64 x 0.2265
//   = 184.9 kNm (the rows taken alone gave 200.4);
// - entry 198 (HEB300, IH3.1 M20) on HE300B: group 543.27 kN, row 2 = 242.8 kN,
//   M_j1,Rd = 155.5 kNm (alone 158.4).
// With stiffeners at the beam flanges the stiffener parts the two rows on the column and no
// group forms: entry 230 keeps what it had, each row at its bolts' 2 x 176.4 = 352.8 kN, and
// since that exceeds 1.9 F_t,Rd = 335.2 kN (6.2.7.2(9)) row 2 gets 352.8 x 226.5 / 375.5
// = 212.8 kN: M_j1,Rd = 352.8 x 0.3755 + 212.8 x 0.2265 = 180.7 kNm.
TEST_F(Position_Results, RowGroupOfAnExtendedEndPlateOnAnUnstiffenedColumn) {
    const struct {
        int id;
        const char *column;
        int stiffeners;
        double M_j1_Rd;
        const char *row_2; // the final list's row 2
    } cases[] = {
        {230, "HE340B", 0, 184.9, "Reihe 2: ╬tF╬\\tr,Rd╬r = 264.6 kN"},
        {198, "HE300B", 0, 155.5, "Reihe 2: ╬tF╬\\tr,Rd╬r = 242.8 kN"},
        {230, "HE340B", 1, 180.7, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.column);
        Use_Entry(c.id, JOINT_BEAM_TO_COLUMN, LOAD_KIND_RESISTANCES_ONLY);
        Profile_Record column;
        Init_Profile_Record(&column);
        Copy_Steel_Material(&record.column.material, &column.material);
        ASSERT_EQ(Set_Profile_From_Name(&column, c.column), 0);
        Copy_Profile_Record(&column, &record.column);
        record.column_stiffeners = c.stiffeners;
        record.options.result_detail = 2; // with the components' detail lines
        record.options.print_intermediate_results = 1;
        const std::string list = Compute();
        EXPECT_NEAR(record.M_j1_Rd, c.M_j1_Rd, 0.05);
        const bool grouped = list.find("6.2.7.2(8) für Schraubenreihen als Teil einer Gruppe "
                                       "(Stütze)") != std::string::npos;
        if (!c.row_2)
            continue;
        EXPECT_TRUE(grouped);
        // The reduced value reaches the rows' final list of M+, the first unit combination.
        const size_t final_rows = list.find("╬HTragfähigkeit je Schraubenreihe╬r (Biegung)");
        ASSERT_NE(final_rows, std::string::npos);
        EXPECT_NE(list.find(c.row_2, final_rows), std::string::npos) << list.substr(final_rows);
    }
}

// The initial stiffness of the first unit combination is reported in MNm/rad.
TEST_F(Position_Results, InitialStiffnessOfEntry433) {
    Use_Entry(433, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
    const std::string list = Compute();
    EXPECT_GT(record.S_j_ini, 1.0);
    EXPECT_LT(record.S_j_ini, 1000.0); // a stiffness in Nmm/rad would be far above
    EXPECT_NE(list.find("Anfangssteifigkeit:"), std::string::npos);
}

// W_pl,y 628.4 cm³ * 235 N/mm² / 1.0 = 147.7 kNm; the plastic check may reduce it for the
// unit shear force.
TEST_F(Position_Results, SectionResistanceOfEntry433) {
    Use_Entry(433, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
    const std::string list = Compute();
    EXPECT_LE(record.M_c_Rd, 147.7 * 1.005);
    EXPECT_GE(record.M_c_Rd, 147.7 * 0.95);
    EXPECT_NE(list.find("des Trägerquerschnitts:"), std::string::npos);
}

// Entry 2 (IPE160 IH1.1 M20, end plate 130 x 20 mm, gauge w 70) as a splice, S235, bolts 10.9:
// the shear row's bolts bear on the 20 mm end plate at e_2 = (130 - 70)/2 = 30 mm from its
// edge, p_2 = 70 mm apart, with no plate edge along the force: no end distance and no spacing
// is taken there, alpha_b = min(1000/360, 1.0) = 1, and the list says just that, not an end
// bolt's e_1/(3 d_0) (the plate's e_1n of 53 mm would give 0.80). By hand, d_0 = 22:
// k_1 = min(2.8 x 30/22 - 1.7, 1.4 x 70/22 - 1.7, 2.5) = min(2.118, 2.755, 2.5) = 2.118, the edge
// term; F_b,Rd = 2.118 x 1 x 360 x 20 x 20 / 1.25 = 244.01 kN a bolt, 488.03 kN the row, above
// the bolts' shear 0.6 x 1000 x 314.16 / 1.25 = 150.80 kN each: the row keeps 301.6 kN.
TEST_F(Position_Results, BearingOfEntry2InTheSpliceEndPlateTakesTheEdgeTerm) {
    Use_Entry(2, JOINT_BEAM_SPLICE, LOAD_KIND_RESISTANCES_ONLY);
    record.options.result_detail = 2; // with the components' detail lines
    record.options.print_intermediate_results = 1;
    const std::string list = Compute();
    const size_t bearing = list.find("Gk 12: Blech mit Lochleibungsbeanspruchung");
    ASSERT_NE(bearing, std::string::npos);
    const std::string rows = list.substr(bearing, list.find("Gk", bearing + 10) - bearing);
    EXPECT_NE(rows.find("Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r"
                        "╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 244.01 kN,  f╬\\u╬r = 360.0 N/mm²,  "
                        "t = 20.0 mm"),
              std::string::npos)
        << rows;
    EXPECT_NE(rows.find("Lochleibungstragfähigkeit für 1x2 Schrauben:  ▓F╬\\b,Rd╬r = 488.03 kN\n"),
              std::string::npos)
        << rows;
    EXPECT_NE(rows.find("\n in Kraftrichtung wirkend:  ║╬\\b╬r = 1.00\n quer zur Kraftrichtung"),
              std::string::npos)
        << rows;
    EXPECT_EQ(rows.find("║╬\\d,a╬r"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("║╬\\d,i╬r"), std::string::npos) << rows;
    EXPECT_NE(list.find("V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 301.6 kN"), std::string::npos);
}

} // namespace
