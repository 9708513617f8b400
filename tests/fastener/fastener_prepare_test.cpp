/*
 * Runs Prepare_Fastener, which completes a fastener record in place, and the calculations that
 * build on a prepared record: the distance check, the tension resistance, the elongation length
 * and the preloads. Each case fills in a few inputs, then reads back the derived fields, the error
 * return, the text in the list and the message boxes. The base fixture resets the annex variant,
 * the refresh mode and the recorded platform calls around each test. Within one test that state
 * persists, and a record prepared again starts from what the previous run changed in it.
 */
#include "fastener/fastener_prepare.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "fastener_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

class FastenerPrepare : public Fastener_Fixture {
  protected:
    // Returns an unprepared record: diameters, areas and strengths are filled only by
    // Prepare_Fastener. Size and grade are table rows counted from 0, so size 6 is M20 and grade 5
    // is class 8.8.
    static Fastener Bolt(int size, int grade, int hv) {
        Fastener f;
        Init_Fastener(&f);
        f.kind = FASTENER_BOLT;
        f.size_index = size;
        f.grade_index = grade;
        f.hv = hv;
        return f;
    }
};

TEST_F(FastenerPrepare, StandardBoltTakesItsSizeFromTheTables) {
    Fastener f = Bolt(6, 5, 0);
    // Slip resistance needs a preloadable bolt. With hv 0 this one is not, so the preparation
    // clears the flag again instead of returning an error.
    f.slip_resistant = 1;
    EXPECT_EQ(0, Prepare_Fastener(&f, nullptr, 1));
    EXPECT_DOUBLE_EQ(20, f.d);
    EXPECT_DOUBLE_EQ(2, f.delta_d);
    EXPECT_DOUBLE_EQ(245, f.A_s);
    EXPECT_DOUBLE_EQ(30, f.d_s);
    EXPECT_DOUBLE_EQ(32.95, f.d_e);
    EXPECT_DOUBLE_EQ(12.5, f.t_k);
    EXPECT_DOUBLE_EQ(19.0, f.t_m);
    EXPECT_DOUBLE_EQ(3, f.t_p);
    EXPECT_DOUBLE_EQ(37, f.d_p);
    EXPECT_EQ(1, f.washers);
    EXPECT_EQ(0, f.preloadable);
    EXPECT_EQ(0, f.slip_resistant);
    EXPECT_DOUBLE_EQ(640, f.f_yb);
    EXPECT_DOUBLE_EQ(12, f.elongation);

    // The same record goes through again with only hv changed, so dimensions derived earlier must
    // be overwritten: width across flats 30 to 32, washer 3 to 4, nut 19 down to 16. The washer
    // count rises from 1 to 2.
    f.hv = 1;
    EXPECT_EQ(0, Prepare_Fastener(&f, nullptr, 1));
    EXPECT_DOUBLE_EQ(32, f.d_s);
    EXPECT_DOUBLE_EQ(35.03, f.d_e);
    EXPECT_DOUBLE_EQ(16, f.t_m);
    EXPECT_DOUBLE_EQ(4, f.t_p);
    EXPECT_EQ(1, f.preloadable);
    EXPECT_EQ(2, f.washers);
    EXPECT_EQ(0, Boxes());

    // Compare_Fastener leaves the washer count out, which is why it gets its own check after the
    // comparison.
    Fastener again = f;
    EXPECT_EQ(0, Prepare_Fastener(&again, nullptr, 0)); // idempotent
    EXPECT_TRUE(Compare_Fastener(&f, &again));
    EXPECT_EQ(f.washers, again.washers);
}

// A fitted M16 has a 17 mm shank that fills its hole, so the clearance is 0 and A is pi x 17² / 4
// = 226.98 mm². An oversize hole contradicts that and is turned back into a normal one.
TEST_F(FastenerPrepare, FittedBoltHasNoClearance) {
    Fastener f = Bolt(5, 5, 0);
    f.fitted = 1;
    f.hole_type = HOLE_OVERSIZE;
    Prepare_Fastener(&f, nullptr, 0);
    EXPECT_DOUBLE_EQ(17, f.d);
    EXPECT_DOUBLE_EQ(0, f.delta_d);
    EXPECT_NEAR(M_PI * 17 * 17 / 4, f.A, 1e-9);
    EXPECT_EQ(HOLE_NORMAL, f.hole_type);
}

// Midway diameters take the smaller size: 21 lies between M20 and M22 and gives 6, 14.0 lies
// between M12 and M16 and gives 4. The diameters 4 and 40 end at the first and last index, 0 and
// 11.
TEST_F(FastenerPrepare, DerivedSizeAndClassOfUserValues) {
    const struct {
        double d;
        int size;
    } sizes[] = {{21, 6}, {25.5, 8}, {4, 0}, {40, 11}, {13.9, 4}, {14.0, 4}};
    for (const auto &c : sizes) {
        Fastener f = Bolt(0, 5, 0);
        f.non_standard = 1;
        f.d = c.d;
        // A bolt with its own dimensions loses the fitted flag. It is set here so that the 0
        // expected below shows the preparation cleared it.
        f.fitted = 1;
        Prepare_Fastener(&f, nullptr, 0);
        EXPECT_EQ(c.size, f.derived_size_index) << c.d;
        EXPECT_EQ(c.size, f.size_index) << c.d;
        EXPECT_DOUBLE_EQ(c.d, f.d); // its own dimensions stay
        EXPECT_EQ(0, f.fitted);
    }
    // The stored index picks the family that is searched: 0 to 6 are the carbon steel classes, 7
    // to 9 the stainless ones. The same 750 N/mm² therefore gives 5 (class 8.8, 800 being nearer
    // than 600) from a stored 0, but 8 (class 70) from a stored 7. A strength of 1200 stays at the
    // highest carbon class, 6.
    const struct {
        int stored;
        double f_ub;
        int grade;
    } grades[] = {{0, 750, 5}, {6, 450, 0}, {8, 700, 8}, {9, 600, 7}, {3, 1200, 6}, {7, 750, 8}};
    for (const auto &c : grades) {
        Fastener f = Bolt(6, c.stored, 0);
        f.user_strengths = 1;
        f.f_yb = 300;
        f.f_ub = c.f_ub;
        Prepare_Fastener(&f, nullptr, 0);
        EXPECT_EQ(c.grade, f.derived_grade_index) << c.f_ub;
        EXPECT_DOUBLE_EQ(c.f_ub, f.f_ub);
    }
}

TEST_F(FastenerPrepare, UserYieldAboveTensileStrength) {
    Fastener f = Bolt(6, 5, 0);
    f.user_strengths = 1;
    f.f_ub = 900;
    // An excess of 0.05 N/mm² is tolerated: the yield strength is cut to the tensile strength and
    // the return stays 0. The excess of 1 N/mm² further down is an error.
    f.f_yb = 900.05;
    EXPECT_EQ(0, Prepare_Fastener(&f, nullptr, 1));
    EXPECT_DOUBLE_EQ(900, f.f_yb);
    f.f_yb = 901;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(1, Prepare_Fastener(&f, list, 1)); });
    EXPECT_TRUE(Contains(text, "Streckgrenze > Zugfestigkeit " +
                                   std::string(Get_Red_Exclamation_Mark()) + "\n"));
    // Both calls asked for boxes, so a count of one also shows that the tolerated excess raised
    // none.
    EXPECT_EQ(1, Boxes());
    EXPECT_EQ("Eingabeprüfung|Streckgrenze > Zugfestigkeit", test_files::Last_Message_Box());
}

TEST_F(FastenerPrepare, GermanAnnexRefusesClasses48To68ButSetsTheirStrengths) {
    Set_Annex_Variant(1);
    // Indices 1, 3 and 4 are the classes 4.8, 5.8 and 6.8.
    for (int grade : {1, 3, 4}) {
        Fastener f = Bolt(6, grade, 0);
        std::string text = Listed([&](FILE *list) { EXPECT_EQ(1, Prepare_Fastener(&f, list, 0)); });
        EXPECT_TRUE(Contains(text, "NA-DE: Schraubenklasse " +
                                       std::string(Get_Bolt_Grade_Text(grade)) +
                                       " nicht zugelassen"));
        // The refusal does not end the preparation. A caller that ignores the return of 1 still
        // finds the table strengths in the record.
        EXPECT_DOUBLE_EQ(Bolt_Grade_Table.f_yb[grade], f.f_yb);
    }
    Fastener f = Bolt(6, 1, 0);
    Prepare_Fastener(&f, nullptr, 0);
    EXPECT_DOUBLE_EQ(320, f.f_yb);
    EXPECT_DOUBLE_EQ(400, f.f_ub);
    // The same record passes once the variant is back at 0: the refusal follows the annex in force
    // at the call and is not stored in the record.
    Set_Annex_Variant(0);
    EXPECT_EQ(0, Prepare_Fastener(&f, nullptr, 0));
}

TEST_F(FastenerPrepare, CountersunkBoltCannotBePreloaded) {
    Fastener f = Bolt(6, 6, 1);
    f.countersunk = 1;
    f.hole_type = HOLE_OVERSIZE;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Prepare_Fastener(&f, list, 1)); });
    EXPECT_TRUE(Contains(text, "Senkschraube: Vorspannung der Schraube nicht möglich\n"));
    // Dropping the preload is a correction, not an error. The return is 0 and the text has no red
    // mark, yet the box still tells the user that hv was changed.
    EXPECT_FALSE(Contains(text, Get_Red_Exclamation_Mark()));
    EXPECT_EQ(0, f.hv);
    EXPECT_EQ(0, f.preloadable);
    EXPECT_EQ(HOLE_NORMAL, f.hole_type);
    EXPECT_EQ(1, Boxes());
}

TEST_F(FastenerPrepare, InjectionBoltRules) {
    Fastener f = Bolt(3, 5, 0);
    f.kind = FASTENER_INJECTION_BOLT;
    f.hole_type = HOLE_SHORT_SLOT_PARALLEL;
    EXPECT_EQ(1, Prepare_Fastener(&f, nullptr, 0)); // M10
    // Hole type and hv are corrected even in the call that refuses the size. Size and class are
    // only reported, never replaced, so going from M10 to M12 is enough for the next call to pass.
    EXPECT_EQ(HOLE_OVERSIZE, f.hole_type);
    EXPECT_EQ(1, f.hv);
    f.size_index = 4;
    EXPECT_EQ(0, Prepare_Fastener(&f, nullptr, 0));
    f.grade_index = 0;
    EXPECT_EQ(1, Prepare_Fastener(&f, nullptr, 0)); // only 8.8 and 10.9
}

TEST_F(FastenerPrepare, StainlessSizesAndLongSlots) {
    Fastener f = Bolt(7, 9, 1); // class 80, M22
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(1, Prepare_Fastener(&f, list, 0)); });
    EXPECT_TRUE(Contains(text, "Edelstahl FK 80: Schraubengröße M22 nicht zugelassen"));
    EXPECT_EQ(1, f.preloadable); // the preparation goes on
    // M20 is accepted in class 80 where M22 was refused, with nothing else changed in the record.
    f.size_index = 6;
    EXPECT_EQ(0, Prepare_Fastener(&f, nullptr, 0));

    Fastener g = Bolt(6, 5, 0);
    g.hole_type = HOLE_LONG_SLOT_PARALLEL;
    // A negative allowance leaves no extra slot length, so the long slot falls back to a short one
    // with allowance 0. The slot also raises the washer count to 2, where a normal hole with this
    // bolt has 1.
    g.hole_allowance = -3;
    Prepare_Fastener(&g, nullptr, 0);
    EXPECT_EQ(HOLE_SHORT_SLOT_PARALLEL, g.hole_type);
    EXPECT_DOUBLE_EQ(0, g.hole_allowance);
    EXPECT_EQ(2, g.washers);
    Fastener h = Bolt(6, 5, 0);
    h.hole_type = HOLE_OVERSIZE;
    h.hole_allowance = 1;
    Prepare_Fastener(&h, nullptr, 0);
    EXPECT_DOUBLE_EQ(2, h.hole_allowance); // never below the nominal clearance
}

TEST_F(FastenerPrepare, RivetsAndPinsTakeTheirMaterialTable) {
    Fastener r;
    Init_Fastener(&r);
    r.kind = FASTENER_RIVET;
    r.material_index = 1;
    r.d0_rivet_pin = 21;
    // A hole type has no meaning for a rivet and is reset to 0 without an error.
    r.hole_type = 3;
    EXPECT_EQ(0, Prepare_Fastener(&r, nullptr, 0));
    EXPECT_DOUBLE_EQ(225, r.material.fy);
    EXPECT_DOUBLE_EQ(370, r.material.fu);
    EXPECT_EQ(0, r.hole_type);
    r.d0_rivet_pin = 0;
    EXPECT_EQ(1, Prepare_Fastener(&r, nullptr, 0));

    Fastener p;
    Init_Fastener(&p);
    p.kind = FASTENER_PIN;
    p.material_index = 0;
    p.pin_d = 30;
    // A hole smaller than its pin is widened to the pin diameter, 20 to 30, and the call still
    // returns 0. The rivet above has no such second diameter, so its zero hole is an error.
    p.d0_rivet_pin = 20;
    EXPECT_EQ(0, Prepare_Fastener(&p, nullptr, 0));
    EXPECT_DOUBLE_EQ(30, p.d0_rivet_pin);
    EXPECT_DOUBLE_EQ(340, p.material.fy);
    EXPECT_DOUBLE_EQ(420, p.material.fu);
}

// A rivet or pin of a steel grade of its own: the annex admits S235 rivets (f_ur taken as
// 400 N/mm²) and S235 or S355 pins; a table material outside the annex gets its note.
TEST_F(FastenerPrepare, RivetsAndPinsOfTheirOwnSteel) {
    // The error column is the expected return. A refused steel still gets its strength: the S355
    // rivet has 490 under either annex, and only the return changes.
    const struct {
        int kind, grade, annex, error;
        double f_u;
    } cases[] = {
        {FASTENER_RIVET, 0, 1, 0, 400}, // S235: f_ur 400 instead of 360
        {FASTENER_RIVET, 2, 1, 1, 490}, // S355 rivet: refused under the annex
        {FASTENER_RIVET, 2, 0, 0, 490}, {FASTENER_PIN, 2, 1, 0, 490}, // S355 pin: admitted
        {FASTENER_PIN, 7, 1, 1, 540},                                 // S460 N/NL pin: refused
        {FASTENER_PIN, 7, 0, 0, 540},
    };
    for (const auto &c : cases) {
        Set_Annex_Variant(c.annex);
        Fastener f;
        Init_Fastener(&f);
        f.kind = c.kind;
        // Index 2 is one past the two rows of the rivet and pin tables and selects a steel of its
        // own, whose strengths come from material.grade.
        f.material_index = 2;
        f.material.grade = c.grade;
        f.d0_rivet_pin = 21;
        f.pin_d = 20;
        std::string text =
            Listed([&](FILE *list) { EXPECT_EQ(c.error, Prepare_Fastener(&f, list, 0)); });
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(c.f_u, f.material.fu) << c.kind << " " << c.grade;
        // The red-marked refusal must appear exactly when the call returns 1, so text and return
        // cannot drift apart.
        EXPECT_EQ(c.error != 0,
                  Contains(text, "nicht zugelassen " + std::string(Get_Red_Exclamation_Mark())));
        EXPECT_FALSE(Contains(text, "entsprechend"));
    }
    // a table material outside the German annex is noted as the annex's material
    Set_Annex_Variant(0);
    Fastener r;
    Init_Fastener(&r);
    r.kind = FASTENER_RIVET;
    r.material_index = 0;
    r.d0_rivet_pin = 21;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Prepare_Fastener(&r, list, 0)); });
    EXPECT_TRUE(
        Contains(text, "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"));
    // Only the variant changes for the same record, so the vanished note depends on the annex
    // alone.
    Set_Annex_Variant(1);
    text = Listed([&](FILE *list) { Prepare_Fastener(&r, list, 0); });
    EXPECT_FALSE(Contains(text, "entsprechend"));
}

// Refresh mode suppresses the box only. The return of 1 and the text in the list stay, although
// the last argument asks for boxes.
TEST_F(FastenerPrepare, BoxesStaySilentDuringARefresh) {
    Refresh_Mode = 1;
    Fastener f = Bolt(6, 5, 0);
    f.user_strengths = 1;
    f.f_ub = 500;
    f.f_yb = 600;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(1, Prepare_Fastener(&f, list, 1)); });
    EXPECT_TRUE(Contains(text, "Streckgrenze > Zugfestigkeit"));
    EXPECT_EQ(0, Boxes());
}

// Class 10.9 with d_0 = 22 mm, A_s = 245 mm² and f_ub = 1000 N/mm², from which the expected
// numbers below follow. Kind and hv stay as Init_Fastener sets them.
Fastener M20() {
    Fastener f;
    Init_Fastener(&f);
    f.size_index = 6;
    f.grade_index = 6;
    Prepare_Fastener(&f, nullptr, 0);
    return f;
}

TEST_F(FastenerPrepare, EndDistanceMinimumWithTolerance) {
    Fastener f = M20(); // d_0 22: e_min 26.4
    std::string text = Listed([&](FILE *list) {
        // The minimum is 1.2 x 22 = 26.4 mm, so 26.3 returns 1. The 1 after the list allows the
        // message box that is read below.
        EXPECT_EQ(1, Check_Fastener_Spacing(&f, 10, 26.3, 0, 1, 0, nullptr, list, 1, 0, 0));
    });
    EXPECT_TRUE(Contains(
        text, "Randabstand: ╬te╬\\1╬r = 26.3 mm " + std::string(Get_Lower_Limit_Sign(26.3, 26.4)) +
                  " 1.2╬/.╬rd╬\\0╬r = 26.4 mm  " + std::string(Get_Red_Exclamation_Mark()) + "\n"));
    EXPECT_TRUE(Contains(Get_Lower_Limit_Sign(26.3, 26.4), "<"));
    EXPECT_EQ("Eingabeprüfung|Schraubenabstand e1 < 1.2*d0 = 26.4 mm",
              test_files::Last_Message_Box());
    EXPECT_EQ(0, Check_Fastener_Spacing(&f, 10, 26.4, 0, 1, 0, nullptr, nullptr, 0, 0, 0));
    // A shortfall of 0.0009 mm is within the tolerance and still passes.
    EXPECT_EQ(0, Check_Fastener_Spacing(&f, 10, 26.3991, 0, 1, 0, nullptr, nullptr, 0, 0, 0));
    // Distances as small as 0.01 mm count as not given. Otherwise both would miss their minimum
    // and return 1.
    EXPECT_EQ(0, Check_Fastener_Spacing(&f, 10, 0.01, 0.01, 1, 0, nullptr, nullptr, 0, 0, 0));
    // the caller's label stands before both distances; an empty one drops the index text
    text = Listed([&](FILE *list) {
        Check_Fastener_Spacing(&f, 10, 30, 50, 1, 0, "oben-unten:", list, 0, 1, 0);
    });
    EXPECT_TRUE(Contains(text, "oben-unten: ╬te╬\\1╬r = 30.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm\n"));
    EXPECT_TRUE(Contains(text, "oben-unten: ╬tp╬\\1╬r = 50.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm\n"));
    text =
        Listed([&](FILE *list) { Check_Fastener_Spacing(&f, 10, 30, 0, 1, 0, "", list, 0, 1, 0); });
    EXPECT_TRUE(Contains(text, "e╬\\╬r = 30.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm\n"));
    EXPECT_FALSE(Contains(text, "Randabstand"));
    // a met minimum writes nothing without the report-always flag
    EXPECT_EQ("", Listed([&](FILE *list) {
                  // The 100 mm clear the minimum but exceed the 80 mm edge maximum of a 10 mm
                  // plate. Without the flag neither is written.
                  Check_Fastener_Spacing(&f, 10, 100, 0, 1, 0, nullptr, list, 0, 0, 1);
              }));
}

TEST_F(FastenerPrepare, MaximaOfEdgeDistanceAndSpacing) {
    Fastener f = M20();
    std::string text = Listed([&](FILE *list) {
        // A return of 2 with a blue mark stands for an exceeded maximum, against 1 with a red mark
        // for a missed minimum. Callers that only test for non-zero treat both alike.
        EXPECT_EQ(2, Check_Fastener_Spacing(&f, 10, 100, 0, 1, 0, nullptr, list, 0, 1, 1));
    });
    EXPECT_TRUE(Contains(text, ",  ╬te╬\\1╬r = 100.0 mm > 4╬/.╬rt + 40 mm = 80.0 mm  " +
                                   std::string(Get_Blue_Exclamation_Mark()) + "\n"));
    // A 1 as sixth argument selects other maxima: 100 mm passes here although it exceeds 80 mm,
    // while further down a spacing of 176 mm fails on a 20 mm plate where 200 mm is allowed
    // without it.
    EXPECT_EQ(0, Check_Fastener_Spacing(&f, 10, 100, 0, 1, 1, nullptr, nullptr, 0, 1, 1));
    // The spacing maximum is the smaller of 14 t and 200 mm. At t = 20 the 200 governs over 280,
    // at t = 10 it is 140, which 141 exceeds.
    EXPECT_EQ(0, Check_Fastener_Spacing(&f, 20, 0, 200, 1, 0, nullptr, nullptr, 0, 1, 1));
    EXPECT_EQ(2, Check_Fastener_Spacing(&f, 20, 0, 200.01, 1, 0, nullptr, nullptr, 0, 1, 1));
    EXPECT_EQ(2, Check_Fastener_Spacing(&f, 10, 0, 141, 1, 0, nullptr, nullptr, 0, 1, 1));
    EXPECT_EQ(2, Check_Fastener_Spacing(&f, 20, 0, 176, 0, 1, nullptr, nullptr, 0, 1, 1));
    // A 0 as fifth argument checks the spacing across the load direction, with 2.4 x 22 = 52.8 mm
    // as minimum instead of 2.2 x 22 = 48.4 mm.
    EXPECT_EQ(1, Check_Fastener_Spacing(&f, 20, 0, 52.7, 0, 0, nullptr, nullptr, 0, 1, 1));
    EXPECT_EQ(0, Check_Fastener_Spacing(&f, 20, 0, 52.8, 0, 0, nullptr, nullptr, 0, 1, 1));
    // slotted hole: 1.5 d_0 and no edge maximum, but the spacing maximum
    f.hole_type = HOLE_SHORT_SLOT_PARALLEL;
    EXPECT_EQ(1, Check_Fastener_Spacing(&f, 10, 32.9, 0, 1, 0, nullptr, nullptr, 0, 1, 1));
    EXPECT_EQ(0, Check_Fastener_Spacing(&f, 10, 500, 0, 1, 0, nullptr, nullptr, 0, 1, 1));
    EXPECT_EQ(2, Check_Fastener_Spacing(&f, 10, 0, 141, 1, 0, nullptr, nullptr, 0, 1, 1));
    // Only this function follows the slotted hole, 1.5 x 22 = 33.0. The plain edge distance stays
    // at 1.2 x 22, and both spacings keep their factors as well.
    EXPECT_DOUBLE_EQ(33.0, Calc_Min_End_Distance(&f));
    EXPECT_DOUBLE_EQ(26.4, Calc_Min_Edge_Distance_Plain(&f));
    EXPECT_DOUBLE_EQ(48.4, Calc_Min_Spacing_P1(&f));
    EXPECT_DOUBLE_EQ(52.8, Calc_Min_Spacing_P2(&f));
}

TEST_F(FastenerPrepare, TensionResistanceOfOneBolt) {
    // EN 1993-1-8 Table 3.4: F_t,Rd = k_2 f_ub A_s / gamma_M2
    Fastener f = M20();
    EXPECT_NEAR(176400, Calc_Bolt_Tension_Resistance(&f, 0, 1.25, 0, nullptr, 0), 0.01);
    f.countersunk = 1;
    // The countersunk head lowers k_2 from 0.9 to 0.63: 0.63 x 1000 x 245 / 1.25 = 123480 N.
    EXPECT_NEAR(123480, Calc_Bolt_Tension_Resistance(&f, 0, 1.25, 0, nullptr, 0), 0.01);
    // With 1 as second argument k_2 becomes 1.0 even for the countersunk bolt: 245000 / 1.25 =
    // 196000 N.
    EXPECT_NEAR(196000, Calc_Bolt_Tension_Resistance(&f, 1, 1.25, 0, nullptr, 0), 0.01);
    // A partial factor this close to zero gives a resistance of 0 instead of a huge quotient.
    EXPECT_DOUBLE_EQ(0, Calc_Bolt_Tension_Resistance(&f, 0, 0.0009, 0, nullptr, 0));
    f.countersunk = 0;
    // With a factor of 1.0 the text names the characteristic value F_t,Rk, 0.9 x 1000 x 245 =
    // 220.5 kN.
    std::string text =
        Listed([&](FILE *list) { Calc_Bolt_Tension_Resistance(&f, 0, 1.0, 0, list, 2); });
    EXPECT_TRUE(Contains(text, "F╬\\t,Rk╬r = k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 220.50 kN,  "
                               "k╬\\2╬r = 0.90,  f╬\\ub╬r = 1000.0 N/mm²"));

    // preloaded slip-resistant: the preload governs (0.7 x 1000 x 245 / 1.1 = 155.9 kN)
    Fastener hv = M20();
    hv.hv = 1;
    hv.slip_resistant = 1;
    // Needed after setting hv, because preloadable and the HV dimensions are derived here.
    Prepare_Fastener(&hv, nullptr, 0);
    ASSERT_EQ(1, hv.preloadable);
    EXPECT_NEAR(155909.09, Calc_Bolt_Tension_Resistance(&hv, 0, 1.25, 1.1, nullptr, 0), 0.01);
    // A given preload replaces 0.7 f_ub A_s and is divided by the same factor: 110000 / 1.1 =
    // 100000 N.
    hv.F_pC_given = 110000;
    EXPECT_NEAR(100000, Calc_Bolt_Tension_Resistance(&hv, 0, 1.25, 1.1, nullptr, 0), 0.01);

    Fastener rivet;
    Init_Fastener(&rivet);
    rivet.kind = FASTENER_RIVET;
    rivet.material_index = 0;
    rivet.d0_rivet_pin = 21;
    Prepare_Fastener(&rivet, nullptr, 0);
    // A rivet counts with the full area of its 21 mm hole and a factor of 0.6, here with the 330
    // N/mm² of table row 0.
    EXPECT_NEAR(0.6 * 330 * M_PI * 21 * 21 / 4 / 1.25,
                Calc_Bolt_Tension_Resistance(&rivet, 0, 1.25, 0, nullptr, 0), 1e-6);
}

TEST_F(FastenerPrepare, ElongationLength) {
    Fastener f = M20();
    f.hv = 1;
    Prepare_Fastener(&f, nullptr, 0);
    // EN 1993-1-8 Table 6.11: 30 + 2 x 4 + (12.5 + 16)/2
    EXPECT_NEAR(52.25, Calc_Bolt_Elongation_Length(&f, 30, nullptr, 0), 1e-9);
    // One washer less takes 4 mm off the length. The field is set directly, since another
    // preparation would put the count back to 2.
    f.washers = 1;
    EXPECT_NEAR(48.25, Calc_Bolt_Elongation_Length(&f, 30, nullptr, 0), 1e-9);
    // With a countersunk head neither half the head nor a washer below it counts, although washers
    // is 2: 30 + 4 + 16/2 = 42 mm. Prepare_Fastener must not run again here, as it would clear hv
    // and bring back the 19 mm nut.
    f.countersunk = 1;
    f.t_ks = 8;
    f.washers = 2;
    EXPECT_NEAR(30 + 16 / 2.0 + 4, Calc_Bolt_Elongation_Length(&f, 30, nullptr, 0), 1e-9);
    std::string text = Listed([&](FILE *list) { Calc_Bolt_Elongation_Length(&f, 30, list, 2); });
    EXPECT_TRUE(Contains(text, "Dehnlänge einer Senkschraube L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + "
                               "t╬\\m╬r/2 = 42.0 mm,  t╬\\ges╬r = 30.0 mm\n"));
}

TEST_F(FastenerPrepare, Preloads) {
    // A factor of 0 means the preload is not divided: 0.7 x 1000 x 245 = 171500 N. The starred
    // variants take the yield strength instead, 0.7 x 900 x 245 = 154350 N, and half of that.
    EXPECT_NEAR(171500, Calc_Preload_Fp_C(1000, 245, 0, nullptr, 0), 1e-6);
    EXPECT_NEAR(171500 / 1.1, Calc_Preload_Fp_C(1000, 245, 1.1, nullptr, 0), 1e-6);
    EXPECT_NEAR(154350, Calc_Preload_Fp_C_Star(900, 245, nullptr, 0), 1e-6);
    EXPECT_NEAR(77175, Calc_Half_Preload_Fp_C_Star(900, 245, nullptr, 0), 1e-6);
    std::string text = Listed([&](FILE *list) { Calc_Preload_Fp_C(1000, 245, 1.1, list, 2); });
    EXPECT_TRUE(Contains(text, "F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN,  "
                               "f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²"));
}

} // namespace
