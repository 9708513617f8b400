// Single-check record: the text form with its new-record branch, the links, the resistances
// of the example connection against EN 1993-1-8 Table 3.4 by hand, the result part and the
// combined report.
#include "pages/single_check_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../support/test_files.h"

namespace {

// Exercises the record through its text form, its links, its check run and its result part. This
// holder pairs initialising with freeing, so a test that stops at a failed ASSERT still releases
// its record. Most tests read the example record from the text " -1", change some inputs, call
// Run_Single_Checks and look at the results left in the record or at the list text. Where only the
// numbers matter, the list is null. Reading and writing go through memory streams, so return codes
// and texts can be compared directly.
struct Record {
    Single_Check_Record r{};
    Record() { Init_Single_Check_Record(&r); }
    ~Record() { Free_Single_Check_Record(&r); }
};

// A non-zero code from the writer fails the running test, but the text is still returned for the
// caller's own comparison.
std::string Write_Text(const Single_Check_Record &r) {
    return test_files::Written([&](FILE *f) { EXPECT_EQ(Write_Single_Check_Record(f, &r), 0); });
}

// Hands the reader's code back unchecked, because some callers expect a refusal. The cast only
// satisfies fmemopen's signature; mode "r" does not write to the text.
int Read_Text(const std::string &text, Single_Check_Record *r) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    int rc = Read_Single_Check_Record(f, r);
    fclose(f);
    return rc;
}

bool Has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

TEST(SingleCheckRecord, InitialisedRecordRoundTripsByteForByte) {
    Record a, b;
    std::string first = Write_Text(a.r);
    EXPECT_EQ(first.rfind(" 0\n 1 1 1 1 0 0 1\n", 0), 0u) << first.substr(0, 40);
    ASSERT_EQ(Read_Text(first, &b.r), 0);
    EXPECT_EQ(Write_Text(b.r), first);
}

TEST(SingleCheckRecord, ReadsSwitchesAndFlagsInOrder) {
    Record a, b;
    // With weld_on and compression_on left at 1, the seven values are 0 1 0 1 7 1 0. Neighbours
    // differ everywhere, so a reader that exchanged two adjacent ones would be noticed.
    a.r.bolted_on = 0;
    a.r.tstub_on = 0;
    a.r.kept = 7;
    a.r.loads = 1;
    a.r.material_given = 0;
    ASSERT_EQ(Read_Text(Write_Text(a.r), &b.r), 0);
    EXPECT_EQ(b.r.bolted_on, 0);
    EXPECT_EQ(b.r.weld_on, 1);
    EXPECT_EQ(b.r.tstub_on, 0);
    EXPECT_EQ(b.r.compression_on, 1);
    EXPECT_EQ(b.r.kept, 7);
    EXPECT_EQ(b.r.loads, 1);
    EXPECT_EQ(b.r.material_given, 0);
}

TEST(SingleCheckRecord, RejectsNewerVersionsAndShortText) {
    Record a;
    std::string full = Write_Text(a.r);
    // In turn: a version above 0, no text at all, three of the seven switches and flags, and
    // something that is not a number.
    const char *const bad[] = {" 1\n", "", " 0\n 1 1 1\n", "x"};
    for (const char *text : bad) {
        // A fresh record for each text, so that nothing a refused read has left behind reaches the
        // next case.
        Record b;
        EXPECT_EQ(Read_Text(text, &b.r), 1) << text;
    }
    Record c;
    // The first half begins like a valid record and then breaks off, so the refusal has to come
    // from the missing rest.
    EXPECT_EQ(Read_Text(full.substr(0, full.size() / 2), &c.r), 1);
}

TEST(SingleCheckRecord, NegativeVersionGivesTheExampleRecord) {
    Record a;
    // The version line is the whole input: for a negative version the values come from the
    // program, not from the text.
    ASSERT_EQ(Read_Text(" -1\n", &a.r), 0);
    const Single_Check_Record &r = a.r;
    EXPECT_EQ(r.loads, 1);
    EXPECT_EQ(r.material_given, 1);
    // The sum stands for all four switches at once; with switches of 0 or 1 it is 4 only if each
    // is on.
    EXPECT_EQ(r.bolted_on + r.weld_on + r.tstub_on + r.compression_on, 4);
    EXPECT_DOUBLE_EQ(r.bolted.fastener.d, 20.0);
    EXPECT_DOUBLE_EQ(r.bolted.plate_1.t, 10.0);
    EXPECT_DOUBLE_EQ(r.bolted.plate_2.t, 16.0);
    EXPECT_DOUBLE_EQ(r.bolted.e_11, 50.0);
    EXPECT_DOUBLE_EQ(r.bolted.e_12, 50.0);
    EXPECT_DOUBLE_EQ(r.bolted.e_2, 40.0);
    EXPECT_DOUBLE_EQ(r.bolted.p_1, 70.0);
    EXPECT_DOUBLE_EQ(r.bolted.p_2, 80.0);
    // The default set has the large width across flats.
    EXPECT_EQ(r.bolted.fastener.hv, 1);
    EXPECT_EQ(r.bolted.tension_category, TENSION_CATEGORY_E);
    EXPECT_EQ(r.weld.sides, 0);
    EXPECT_DOUBLE_EQ(r.weld.weld.a, 4.0);
    EXPECT_DOUBLE_EQ(r.weld.plate_1.t, 10.0);
    EXPECT_DOUBLE_EQ(r.weld.plate_2.t, 16.0);
    EXPECT_EQ(r.weld.method, 0x28);
    EXPECT_EQ(r.tstub.single_row, 1);
    EXPECT_EQ(r.tstub.inner_row, 1);
    EXPECT_DOUBLE_EQ(r.tstub.e, 50.0);
    EXPECT_DOUBLE_EQ(r.tstub.m, 30.0);
    EXPECT_DOUBLE_EQ(r.tstub.e1, 60.0);
    EXPECT_DOUBLE_EQ(r.tstub.flange_plate.t, 20.0);
    EXPECT_DOUBLE_EQ(r.tstub.fastener.d, 20.0);
    EXPECT_DOUBLE_EQ(r.compression.plate.t, 20.0);
    EXPECT_DOUBLE_EQ(r.compression.plate.b, 250.0);
    EXPECT_DOUBLE_EQ(r.compression.plate.l, 400.0);
    EXPECT_DOUBLE_EQ(r.compression.c_1, 40.0);
    EXPECT_DOUBLE_EQ(r.compression.c_2, 0.0);
    EXPECT_DOUBLE_EQ(r.compression.t_s, 10.0);
    EXPECT_DOUBLE_EQ(r.compression.b_s, 250.0);
}

TEST(SingleCheckRecord, LinksHandTheRecordsFactorsMaterialAndLoads) {
    Record a;
    // Loads and strength are set before linking, so that the values found in the subrecords below
    // can be traced to this record.
    a.r.loads = 1;
    a.r.material.fu = 510.0;
    Link_Connection_Sheet_Data(&a.r);
    Link_Weld_Connection_Subrecord(&a.r);
    // The factors are linked by address, not copied. The subrecords therefore see later changes to
    // them, and the record must stay where it is while they are in use.
    EXPECT_EQ(a.r.bolted.factors, &a.r.factors);
    EXPECT_EQ(a.r.bolted.forces_given, 1);
    EXPECT_EQ(a.r.bolted.print_material_bands, 1);
    EXPECT_DOUBLE_EQ(a.r.bolted.plate_2.material.fu, 510.0);
    EXPECT_EQ(a.r.weld.factors, &a.r.factors);
    EXPECT_EQ(a.r.weld.checks, 1);
    EXPECT_DOUBLE_EQ(a.r.weld.plate_1.material.fu, 510.0);
    // Both link functions have to accept a null record; the test passes if the calls return.
    Link_Connection_Sheet_Data(nullptr);
    Link_Weld_Connection_Subrecord(nullptr);
}

// M20 10.9 in S235, t_1 = 10 mm, gamma_M2 = 1.25 (German annex), by hand from Table 3.4:
// F_v,Rd = 0.6 * 1000 * 314.16 / 1.25 = 150.80 kN (shank in the shear plane),
// F_b,Rd = 2.5 * (50 / 66) * 360 * 20 * 10 / 1.25 = 109.09 kN (end bolt, plate 1),
// F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.40 kN.
TEST(SingleCheckRecord, ExampleBoltResistancesMatchTable34ByHand) {
    Record a;
    ASSERT_EQ(Read_Text(" -1\n", &a.r), 0);
    // The null list runs the checks for their numbers only, without a report.
    Run_Single_Checks(&a.r, nullptr);
    EXPECT_NEAR(a.r.factors.gamma_M2, 1.25, 1e-9);
    // Results are in N, so dividing by 1000 gives kN. The tolerance of 0.01 covers the hand
    // values, which are rounded to two decimals.
    EXPECT_NEAR(a.r.bolted.results.F_v_Rd / 1000.0, 150.80, 0.01);
    EXPECT_NEAR(a.r.bolted.results.F_b_Rd_1 / 1000.0, 109.09, 0.01);
    EXPECT_NEAR(a.r.bolted.results.F_t_Rd / 1000.0, 176.40, 0.01);
}

// The extended part of an end plate (Table 6.6, end row outside the tension flange) takes
// b_p from the flange plate's length, whatever the record held before. By hand with
// b_p = 200, e = 50, w = b_p - 2e = 100, m_x = 40, e_x = 30:
// circular min(2 pi m_x, pi m_x + w, pi m_x + 2e) = 225.66 mm;
// non-circular min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p, 0.5 w + 2 m_x + 0.625 e_x)
// = min(197.5, 148.75, 100, 148.75) = 100 mm, so l_eff,1 = l_eff,2 = 100 mm.
TEST(SingleCheckRecord, ExtendedEndPlateTakesItsLengthFromTheFlangePlate) {
    Record a;
    ASSERT_EQ(Read_Text(" -1\n", &a.r), 0);
    // Only the T-stub stays switched on, so the other three checks play no part in this run.
    a.r.bolted_on = a.r.weld_on = a.r.compression_on = 0;
    Tstub &t = a.r.tstub;
    t.kind = TSTUB_EXTENSION;
    t.bolts_per_row = 2;
    t.n_rows = 1;
    t.leff_given = 0;
    t.e = 50.0;
    t.e1 = 30.0;
    t.m_x = 40.0;
    t.w = 0.0;
    t.flange_plate.l = 200.0;
    t.b_p = 0.0; // left from a column flange: no length
    Run_Single_Checks(&a.r, nullptr);
    EXPECT_DOUBLE_EQ(t.b_p, 200.0);
    EXPECT_NEAR(t.l_eff_1, 100.0, 1e-9);
    EXPECT_NEAR(t.l_eff_2, 100.0, 1e-9);
    // b_p still holds 200 from the first run, so 125 can come out only if it is taken from the
    // plate again. The circular pattern stays at pi * 40 + 2 * 50 = 225.66 and does not govern.
    t.flange_plate.l = 250.0; // 0.5 b_p = 125 governs
    Run_Single_Checks(&a.r, nullptr);
    EXPECT_NEAR(t.l_eff_1, 125.0, 1e-9);
    EXPECT_NEAR(t.l_eff_2, 125.0, 1e-9);
}

TEST(SingleCheckRecord, FactorMasks) {
    struct Case {
        int kind, category;
        // The kind gives one bit, and for bolts and injection bolts category B adds 0x80 and C
        // adds 0x100: injection bolt with C is 0x20 + 0x100 = 0x120. A rivet keeps 0x10 alone even
        // with category C.
        unsigned mask;
    } cases[] = {
        {FASTENER_BOLT, 0, 0x1},
        {FASTENER_BOLT, SHEAR_CATEGORY_A, 0x1},
        {FASTENER_BOLT, SHEAR_CATEGORY_B, 0x81},
        {FASTENER_BOLT, SHEAR_CATEGORY_C, 0x101},
        {FASTENER_INJECTION_BOLT, 0, 0x20},
        {FASTENER_INJECTION_BOLT, SHEAR_CATEGORY_B, 0xA0},
        {FASTENER_INJECTION_BOLT, SHEAR_CATEGORY_C, 0x120},
        {FASTENER_RIVET, SHEAR_CATEGORY_C, 0x10},
        {FASTENER_PIN, 0, 0x40},
    };
    for (const Case &c : cases) {
        Bolted_Connection b;
        Init_Bolted_Connection(&b);
        b.fastener.kind = c.kind;
        b.shear_category = c.category;
        EXPECT_EQ(Bolted_Connection_Factor_Mask(&b), c.mask) << c.kind << " " << c.category;
    }
}

TEST(SingleCheckRecord, ResultPart) {
    struct Case {
        // The tolerance is in percent and raises the limit of 1: with 3 the limit is 1.03, so 1.02
        // passes and 1.05 does not.
        double u, tolerance;
        // Index into the failed array. 1 names the weld and 3 the compression T-stub, and a failed
        // check outranks the utilisation: 0.5 with index 3 is still reported as not fulfilled.
        int failed_check; // -1 none
        // With 0 the utilisation is still printed, but the sentence that the check is fulfilled is
        // left out.
        int detail;
        const char *present[3];
        const char *absent[2];
    } cases[] = {
        {0.8, 0.0, -1, 1,
         {"U╬\\max╬r╬H = 0.800  <  1", "Nachweis erbracht", nullptr},
         {"nicht gewährleistet", "Toleranz"}},
        {0.8, 0.0, -1, 0, {"0.800", nullptr, nullptr}, {"Nachweis erbracht", nullptr}},
        {1.02, 3.0, -1, 1,
         {"Nachweis erbracht╬r  (3% Toleranz)", "1.020", nullptr},
         {"nicht gewährleistet", nullptr}},
        {1.05, 3.0, -1, 1, {"Tragfähigkeit nicht gewährleistet !!", nullptr, nullptr},
         {"Nachweis erbracht", nullptr}},
        {-1.0, 0.0, 1, 1,
         {"Fehler - Schweißverbindung", "Tragfähigkeit nicht gewährleistet !!", nullptr},
         {"Maximale Ausnutzung", "Nachweis erbracht"}},
        {0.5, 0.0, 3, 1,
         {"Fehler - T-Stummel unter Druckbelastung", "Tragfähigkeit nicht gewährleistet !!",
          nullptr},
         {"Nachweis erbracht", nullptr}},
    };
    for (const Case &c : cases) {
        Record a;
        // No check runs here: the maximum and the failure flags are set by hand, so each outcome
        // can be reached directly.
        a.r.U_max = c.u;
        a.r.options.result_tolerance = c.tolerance;
        a.r.options.result_detail = c.detail;
        int failed[4] = {};
        if (c.failed_check >= 0)
            failed[c.failed_check] = 1;
        std::string text =
            test_files::Written([&](FILE *list) { Write_Single_Check_Result(&a.r, list, failed); });
        EXPECT_TRUE(Has(text, "Ergebnis")) << c.u;
        for (const char *p : c.present)
            if (p) {
                EXPECT_TRUE(Has(text, p)) << c.u << ": " << p << "\n" << text;
            }
        for (const char *p : c.absent)
            if (p) {
                EXPECT_FALSE(Has(text, p)) << c.u << ": " << p << "\n" << text;
            }
    }
}

TEST(SingleCheckRecord, NoSwitchedOnCheckReturnsZeroAndWritesNoResult) {
    Record a;
    ASSERT_EQ(Read_Text(" -1\n", &a.r), 0);
    a.r.bolted_on = a.r.weld_on = a.r.tstub_on = a.r.compression_on = 0;
    std::string text =
        test_files::Written([&](FILE *list) { EXPECT_EQ(Run_Single_Checks(&a.r, list), 0); });
    // With nothing switched on there is no result part, and the maximum is 0 rather than the -1 of
    // a check that failed.
    EXPECT_FALSE(Has(text, "Ergebnis"));
    EXPECT_DOUBLE_EQ(a.r.U_max, 0.0);
}

TEST(SingleCheckRecord, OneCheckOrNoLoadsWritesNoResultPart) {
    // Two separate reasons to leave the part out: 0 keeps all four checks but has no loads, 1 has
    // loads but leaves only the bolted connection on.
    for (int loads : {0, 1}) {
        Record a;
        ASSERT_EQ(Read_Text(" -1\n", &a.r), 0);
        a.r.loads = loads;
        if (loads)
            a.r.weld_on = a.r.tstub_on = a.r.compression_on = 0;
        std::string text =
            test_files::Written([&](FILE *list) { Run_Single_Checks(&a.r, list); });
        // Shows that a report was written at all; otherwise the missing result part would prove
        // nothing.
        EXPECT_TRUE(Has(text, "Tragfähigkeit")) << loads;
        EXPECT_FALSE(Has(text, "Ergebnis")) << loads;
    }
}

// A check that cannot be computed leaves -1 as the maximum; no later check raises it.
TEST(SingleCheckRecord, AnUncomputableCheckKeepsTheMaximumAtMinusOne) {
    Record a;
    ASSERT_EQ(Read_Text(" -1\n", &a.r), 0);
    a.r.bolted.plate_1.t = 0.0; // refused by the bolted connection's input check
    // The other three checks get loads, so that there are utilisations which could replace the -1.
    a.r.bolted.F_v_Ed = 50000.0;
    a.r.weld.weld.l_w = 100.0;
    a.r.tstub.row_forces[0] = 50000.0;
    a.r.compression.F_C_Ed = 500000.0;
    std::string text = test_files::Written([&](FILE *list) { Run_Single_Checks(&a.r, list); });
    // An ASSERT, because without a failed first check the expectations below would say nothing
    // about keeping -1.
    ASSERT_LT(a.r.bolted.results.U_max, -0.001);
    EXPECT_GT(a.r.compression.U_max, 0.0); // a later check computed
    EXPECT_DOUBLE_EQ(a.r.U_max, -1.0);
    EXPECT_TRUE(Has(text, "Fehler - Schraubenverbindung"));
    EXPECT_TRUE(Has(text, "Tragfähigkeit nicht gewährleistet !!"));
}

TEST(SingleCheckRecord, ReportOfTheExampleRecord) {
    Record a;
    ASSERT_EQ(Read_Text(" -1\n", &a.r), 0);
    // In N and mm, the same inputs that the end-to-end test types into the pages as 50, 100, 50
    // and 500.
    a.r.bolted.F_v_Ed = 50000.0;
    a.r.weld.weld.l_w = 100.0;
    a.r.tstub.row_forces[0] = 50000.0;
    a.r.compression.F_C_Ed = 500000.0;
    a.r.options.print_annex_parameters = 1;
    std::string text = test_files::Written([&](FILE *list) { Run_Single_Checks(&a.r, list); });
    const char *const parts[] = {"Schraubenverbindung",
                                 "Schweißverbindung",
                                 "T-Stummel mit Zugbeanspruchung",
                                 "T-Stummel mit Druckbeanspruchung",
                                 "Eingabeprotokoll",
                                 "Materialsicherheitsbeiwerte",
                                 "Ergebnis",
                                 "Ausgewählte Bemessungsparameter des nationalen Anhangs",
                                 "DIN EN 1993-1-1",
                                 "DIN EN 1992-1-1",
                                 "Vorschriften"};
    size_t at = 0;
    for (const char *p : parts) {
        size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << p << "\n" << text;
        // These two parts must occur after the heading before them, but the search position does
        // not move to them, so their order against the headings that follow is left open.
        if (strcmp(p, "Eingabeprotokoll") && strcmp(p, "Materialsicherheitsbeiwerte"))
            at = found;
    }
    size_t na = 0, count = 0;
    while ((na = text.find("NA: ", na)) != std::string::npos) {
        count++;
        // Steps past the start of this match; otherwise find would return the same place for ever.
        na++;
    }
    EXPECT_GE(count, 4u);
    // A re-run starts its maximum afresh.
    double first = a.r.U_max;
    Run_Single_Checks(&a.r, nullptr);
    EXPECT_DOUBLE_EQ(a.r.U_max, first);
    // The edits survive the text form.
    Record b;
    // Written after two runs, so the text is taken from a record that already holds results as
    // well as the edited inputs.
    std::string written = Write_Text(a.r);
    ASSERT_EQ(Read_Text(written, &b.r), 0);
    EXPECT_EQ(Write_Text(b.r), written);
    // Without the compression check, no EN 1992 table.
    a.r.compression_on = 0;
    std::string without = test_files::Written([&](FILE *list) { Run_Single_Checks(&a.r, list); });
    EXPECT_FALSE(Has(without, "DIN EN 1992-1-1"));
    EXPECT_TRUE(Has(without, "DIN EN 1993-1-1"));
}

} // namespace
