/*
 * Checks a weld's text form, comparison, governing plate, strengths, German list output and limit
 * checks. Tests on the first fixture build a weld or plates, call one function and compare its
 * result or the list text captured by Listed. Tests on the second share one weld that SetUp sets
 * to the default; they change it between calls, so each expectation depends on the lines before
 * it. The annex variant and Refresh_Mode are global state: a test that needs the German annex
 * switches it on before its first call.
 */
#include "fastener/weld.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "fastener_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

using test_files::Text_Stream;
using test_files::Written;

class WeldRecord : public Fastener_Fixture {
  protected:
    // Init_Steel_Plate runs first, so that fields not named here hold its values and the four
    // assignments survive. fu and fu_40 are separate strengths; tests give them different values
    // to show which one a function took.
    static Steel_Plate Plate(double t, double fu, double fu_40, double beta_w = 0.8) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        p.t = t;
        p.material.fu = fu;
        p.material.fu_40 = fu_40;
        p.material.beta_w = beta_w;
        return p;
    }
    // Returns what Print_Weld wrote to the list; an empty string means that the mode or the kind
    // suppressed the weld.
    std::string Printed(const Weld &w, int sides, int packing, int mode) {
        return Listed([&](FILE *list) { Print_Weld(&w, sides, packing, list, mode); });
    }
};

TEST_F(WeldRecord, DefaultWeldTextForm) {
    Weld w;
    Set_Default_Weld(&w);
    // The first line is the format version, 2. The values do not follow the member order of the
    // struct: theta is seventh, l_w eighth, full_length ninth, and e comes last.
    EXPECT_EQ(" 2\n 0 4.000000 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000\n",
              Written([&](FILE *f) { EXPECT_EQ(0, Write_Weld(f, &w)); }));
    EXPECT_EQ(nullptr, Init_Weld(nullptr));
    EXPECT_EQ(1, Write_Weld(nullptr, &w));
}

TEST_F(WeldRecord, TextFormRoundTripAndOlderVersions) {
    // The six measures differ from one another, so two of them exchanged on reading would fail the
    // comparison.
    Weld w{WELD_BUTT, 6.5, 1.25, 120.5, 60, 22, 40.5, 1, 1};
    std::string first = Written([&](FILE *f) { Write_Weld(f, &w); });
    Text_Stream in(first);
    Weld r;
    Init_Weld(&r);
    ASSERT_EQ(0, Read_Weld(in.file, &r));
    EXPECT_TRUE(Compare_Weld(&w, &r));
    // Compare_Weld forgives small differences; comparing the two texts does not, and so shows a
    // loss within its tolerance.
    EXPECT_EQ(first, Written([&](FILE *f) { Write_Weld(f, &r); }));

    // A version 0 line ends with theta. r still holds l_w 120.5, e 1.25 and full_length 1 from the
    // round trip, so the zeros below prove that the reader resets what the old form lacks.
    Text_Stream v0(" 0\n 0 5.0 0.0 0.0 0 0 90.0\n");
    ASSERT_EQ(0, Read_Weld(v0.file, &r));
    EXPECT_DOUBLE_EQ(0, r.l_w);
    EXPECT_DOUBLE_EQ(0, r.e);
    EXPECT_EQ(0, r.full_length);
    EXPECT_DOUBLE_EQ(5, r.a);
    Text_Stream v1(" 1\n 0 5.0 0.0 0.0 0 0 90.0 80.0 1\n");
    // The version 0 read left e at 0. Without a new value here, the check below could not tell a
    // reset from an untouched field.
    r.e = 3;
    ASSERT_EQ(0, Read_Weld(v1.file, &r));
    EXPECT_DOUBLE_EQ(80, r.l_w);
    EXPECT_DOUBLE_EQ(0, r.e);
    Refresh_Mode = 1;
    // In turn: a version above the one written, a line cut off in the middle, a version 2 line
    // without its last value e, and an empty file.
    for (const char *bad : {" 3\n 0 5.0 0.0 0.0 0 0 90.0 80.0 1 0.0\n", " 2\n 0 5.0 0.0",
                            " 2\n 0 5.0 0.0 0.0 0 0 90.0 80.0 1\n", ""}) {
        Text_Stream in_bad(bad);
        EXPECT_EQ(1, Read_Weld(in_bad.file, &r)) << bad;
    }
}

TEST_F(WeldRecord, CompareWithinTheTolerance) {
    Weld a, b;
    Set_Default_Weld(&a);
    b = a;
    b.a += 0.005;
    EXPECT_TRUE(Compare_Weld(&a, &b));
    // Set from a.a rather than added to b.a, which would give a difference of 0.016. The tolerance
    // thus lies between 0.005 and 0.011.
    b.a = a.a + 0.011;
    EXPECT_FALSE(Compare_Weld(&a, &b));
    // Restores the throat, so that only the flag can cause the mismatch.
    b = a;
    b.full_length = 0;
    EXPECT_FALSE(Compare_Weld(&a, &b));
    EXPECT_FALSE(Compare_Weld(&a, nullptr));
    Weld c;
    // A null source still fills the target: theta 90 and a 0, not the throat of 4 mm that
    // Set_Default_Weld gives.
    Copy_Weld(nullptr, &c);
    EXPECT_DOUBLE_EQ(90, c.theta);
    EXPECT_DOUBLE_EQ(0, c.a);
}

TEST_F(WeldRecord, GoverningPlate) {
    Set_Annex_Variant(1);
    // Only the thick plate has two different strengths, 470 and 490, so each result shows which
    // was used. The differing beta_w shows that the factor comes from the governing plate.
    Steel_Plate thick = Plate(50, 470, 490), thin = Plate(20, 480, 480, 0.85);
    double f_u, beta_w;
    Get_Weld_Governing_Plate(&thick, &thin, &f_u, &beta_w);
    EXPECT_DOUBLE_EQ(480, f_u); // 490 > 480: plate 2 governs
    EXPECT_DOUBLE_EQ(0.85, beta_w);
    Steel_Plate first = Plate(20, 480, 480);
    // Under this variant the order of the plates matters: with the thick plate second the result
    // is 490, though the other plate has 480.
    Get_Weld_Governing_Plate(&first, &thick, &f_u, &beta_w);
    EXPECT_DOUBLE_EQ(490, f_u); // compared with 470, then the band t <= 40 mm
    // Without the variant fu alone decides: 470 < 480, so the thick plate governs and brings its
    // own beta_w of 0.8.
    Set_Annex_Variant(0);
    Get_Weld_Governing_Plate(&thick, &thin, &f_u, &beta_w);
    EXPECT_DOUBLE_EQ(470, f_u);
    EXPECT_DOUBLE_EQ(0.8, beta_w);
}

TEST_F(WeldRecord, Strengths) {
    Steel_Plate p = Plate(10, 360, 360);
    // EN 1993-1-8 (4.4): 360 / sqrt 3 / (0.8 x 1.25) = 207.85 N/mm²
    double f = Calc_Weld_Shear_Strength_fvwd(&p, &p, 1.25, nullptr, 0);
    EXPECT_NEAR(207.85, f, 0.005);
    EXPECT_NEAR(831384, 1000 * f * 4, 1); // F_w,Rd of a = 4 mm, N/m
    // The same division without the root of 3: 360 / (0.8 x 1.25) = 360.
    EXPECT_NEAR(360.0, Calc_Weld_Strength_f1wd(&p, &p, 1.25, nullptr, 0), 1e-9);
    // A factor of 0 gives the result 0 and also keeps the strength out of the list, although a
    // list and mode 2 are given.
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Weld_Strength_f1wd(&p, &p, 0, list, 2)); });
    EXPECT_EQ(std::string::npos, text.find("f╬\\1w"));
    // no division by a missing factor: gamma_M2 or beta_w below 0.01
    EXPECT_EQ(0, Calc_Weld_Shear_Strength_fvwd(&p, &p, 0.0, nullptr, 0));
    Steel_Plate no_beta = Plate(10, 360, 360, 0.0);
    EXPECT_EQ(0, Calc_Weld_Shear_Strength_fvwd(&no_beta, &no_beta, 1.25, nullptr, 0));
    EXPECT_EQ(0, Calc_Weld_Strength_f1wd(&no_beta, &no_beta, 1.25, nullptr, 0));
    text = Listed([&](FILE *list) { Calc_Weld_Shear_Strength_fvwd(&p, &p, 1.25, list, 2); });
    EXPECT_TRUE(Contains(text, "= 207.8 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80\n"));
}

TEST_F(WeldRecord, PrintOfADeepPenetrationFilletWeld) {
    Weld w{WELD_FILLET, 4, 2, 100, 60, 0, 0, 0, 1};
    std::string text = Printed(w, 0, 0, WELD_PRINT_ALL);
    EXPECT_TRUE(Contains(text, "Kehlnaht, beidseitig, wirks. Nahtdicke a = 4.0 mm, Nahtlänge "
                               "l╬\\w╬r = 100.0 mm (voll ausgeführt),\n Öffnungswinkel ┌ = 60° / "
                               "120°\n"));
    // a' = 4 - 2 cos 30° = 2.27, a'' = 4 - 2 cos 60° = 3.0
    EXPECT_TRUE(Contains(text, "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 2.3 mm "
                               "(links),  a'' = 3.0 mm (rechts)\n"));
    // Each face uses half its own angle. At 90° both give 4 - 2 cos 45° = 2.59, printed as 2.6, so
    // one value without "(links)" or "(rechts)" is enough.
    w.theta = 90;
    text = Printed(w, 0, 0, WELD_PRINT_ALL);
    EXPECT_TRUE(Contains(text, "Nahtdicke im Kontaktpunkt a' = 2.6 mm\n"));
    EXPECT_FALSE(Contains(text,
                          "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 2.6 mm "
                          "(links)"));
    // With packing set, the penetration line is left out although e is still 2 mm.
    EXPECT_FALSE(Contains(Printed(w, 0, 1, WELD_PRINT_ALL), "Einbrandtiefe"));
    w.theta = 60;
    // Side code 2 prints the right face alone; code 5 below names neither face, and the line ends
    // after "Kontaktpunkt".
    text = Printed(w, 2, 0, WELD_PRINT_ALL);
    EXPECT_TRUE(Contains(text, "Kontaktpunkt a'' = 3.0 mm\n"));
    text = Printed(w, 5, 0, WELD_PRINT_ALL);
    EXPECT_TRUE(Contains(text, "Kontaktpunkt\n"));
}

TEST_F(WeldRecord, PrintModesFilterTheKinds) {
    Weld slot{WELD_SLOT, 5, 0, 0, 90, 20, 60, 0, 0};
    EXPECT_EQ("", Printed(slot, 0, 0, WELD_PRINT_FILLET_BUTT));
    EXPECT_EQ("", Printed(slot, 0, 0, WELD_PRINT_PLAIN));
    EXPECT_TRUE(Contains(Printed(slot, 0, 0, WELD_PRINT_ALL),
                         "Schlitznaht, Schlitzdurchmesser d = 20.0 mm, Schlitzlänge l = 60.0 mm, "
                         "Nahtdicke a = 5.0 mm\n"));
    Weld butt{WELD_BUTT, 8, 0, 200, 90, 0, 0, 1, 0};
    EXPECT_EQ("", Printed(butt, 0, 0, WELD_PRINT_FILLET));
    EXPECT_TRUE(Contains(Printed(butt, 0, 0, WELD_PRINT_FILLET_BUTT),
                         "Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 200.0 mm\n"));
    // Without full penetration the throat becomes part of the text. The angle of 0.05° counts as
    // plates in line, which adds "Stoß", and side code 1 adds "einseitig".
    butt.full_penetration = 0;
    butt.theta = 0.05;
    EXPECT_TRUE(Contains(Printed(butt, 1, 0, WELD_PRINT_ALL),
                         "Stumpfnaht (nicht durchgeschweißt, einseitig), Nahtdicke a = 8.0 mm, "
                         "Nahtlänge l╬\\w╬r = 200.0 mm, Stoß\n"));
    Weld fillet;
    Set_Default_Weld(&fillet);
    EXPECT_TRUE(Contains(Printed(fillet, 0, 0, WELD_PRINT_FILLET), " Nahtdicke a = 4.0 mm\n"));
    EXPECT_EQ("", Listed([&](FILE *list) {
                  Weld bad = fillet;
                  // An unknown kind prints nothing, even in the mode that lets the known kinds
                  // through.
                  bad.kind = 9;
                  Print_Weld(&bad, 0, 0, list, WELD_PRINT_ALL);
              }));
}

class WeldLimits : public Fastener_Fixture {
  protected:
    Weld w{};
    // The base set-up runs first; then the shared weld is reset, so changes made by one test do
    // not reach the next.
    void SetUp() override {
        Fastener_Fixture::SetUp();
        Set_Default_Weld(&w);
    }
    // The expected return value is asserted inside the callback, and the list text is returned for
    // further checks. The check receives the shared weld by address and may change it.
    std::string Checked(double t1, double t2, int sides, int hollow, int verbose, int expected) {
        return Listed([&](FILE *list) {
            EXPECT_EQ(expected, Check_Weld_Limits(&w, t1, t2, sides, hollow, list, 1, "", verbose));
        });
    }
    static int Count(const std::string &text, const std::string &part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            n++;
        return n;
    }
};

TEST_F(WeldLimits, FilletWeldUnderTheGermanAnnexVerbose) {
    Set_Annex_Variant(1);
    std::string text = Checked(10, 12, 0, 0, 1, 0);
    // Five passed checks: two plate thicknesses, the annex's minimum and maximum throat, and the
    // general minimum of 3 mm. They are listed only because verbose is 1.
    EXPECT_EQ(5, Count(text, Get_Ok_Mark()));
    EXPECT_TRUE(Contains(text, "Blechdicke t╬\\1╬r = 10.0 mm > 4 mm"));
    EXPECT_TRUE(Contains(text, "Blechdicke t╬\\2╬r = 12.0 mm > 4 mm"));
    // sqrt(12) - 0.5 = 2.96; 0.7 x 10 = 7.0
    EXPECT_TRUE(Contains(text, "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 2.96 mm"));
    EXPECT_TRUE(Contains(text, "a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm"));
    EXPECT_TRUE(Contains(text, "Nahtdicke a = 4.0 mm > a╬\\min╬r = 3 mm"));
    EXPECT_EQ(0, Ec3_Condition_Flag);
}

TEST_F(WeldLimits, ThinFilletWeldIsAnEc3Condition) {
    Set_Annex_Variant(1);
    // 2.5 mm misses both the annex's 2.96 mm and the general 3 mm: two marks and two boxes. The
    // return value stays 0; the flag carries the finding.
    w.a = 2.5;
    std::string text = Checked(10, 12, 0, 0, 0, 0);
    EXPECT_EQ(2, Count(text, Get_Ec3_Condition_Mark()));
    EXPECT_EQ(1, Ec3_Condition_Flag);
    EXPECT_EQ(2, Boxes());
}

TEST_F(WeldLimits, ThickPlatesNeedFiveMillimetres) {
    Set_Annex_Variant(1);
    // 4.5 mm passes the general 3 mm but not the fixed 5 mm for plates from 30 mm on; the root
    // formula would give sqrt(40) - 0.5 = 5.82. This shortfall does not set the Ec3 flag.
    w.a = 4.5;
    std::string text = Checked(40, 12, 0, 0, 0, 0);
    EXPECT_TRUE(Contains(text, "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.5 mm < "
                               "a╬\\min╬r = 5 mm  " +
                                   std::string(Get_Red_Exclamation_Mark())));
    EXPECT_FALSE(Contains(text, "a╬\\min╬r = 3 mm"));
    EXPECT_EQ(0, Ec3_Condition_Flag);
}

TEST_F(WeldLimits, WithoutTheGermanAnnexOnlyThreeMillimetres) {
    w.a = 2.0;
    std::string text = Checked(10, 12, 0, 0, 0, 0);
    EXPECT_FALSE(Contains(text, "NA-DE"));
    EXPECT_FALSE(Contains(text, "a╬\\max╬r"));
    EXPECT_TRUE(Contains(text, "Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm"));
}

TEST_F(WeldLimits, PlateThicknesses) {
    Checked(3, 10, 0, 0, 0, 1);
    EXPECT_EQ("Eingabeprüfung|Blechdicke t1 = 3.0 mm < 4 mm", test_files::Last_Message_Box());
    // A thickness of 2 mm counts as not given, so it passes where 3 mm was refused.
    Checked(2, 10, 0, 0, 0, 0);
    EXPECT_TRUE(
        Contains(Checked(3, 10, 0, 1, 1, 0), "Hohlprofil: Blechdicke t╬\\1╬r = 3.0 mm > 2.5 mm"));
    EXPECT_FALSE(Contains(Checked(3, 10, 0, 1, 0, 0), "Hohlprofil"));
    Set_Annex_Variant(1);
    w.a = 2.2; // t_min 3 (the 2 mm plate is not given): a_max = 2.1
    std::string text = Checked(3, 2, 0, 1, 0, 0);
    EXPECT_FALSE(Contains(text, "DIN 18800")); // hollow sections have no a_max rule
    // Without the hollow section the 3 mm plate fails its 4 mm minimum, hence the 1. The maximum
    // throat is 0.7 x 3 = 2.1 mm, below the 2.2 mm set.
    text = Checked(2, 3, 0, 0, 0, 1);
    EXPECT_TRUE(Contains(text, "= 2.1 mm (Schweisstechnik, s. DIN 18800)  " +
                                   std::string(Get_Blue_Exclamation_Mark())));
}

TEST_F(WeldLimits, PartialPenetrationButtWeld) {
    w.kind = WELD_BUTT;
    w.full_penetration = 0;
    w.a = 3.5; // both sides, 10/10, 90°: t = 10, delta t = 3, a_lim = 3.5
    EXPECT_TRUE(
        Contains(Checked(10, 10, 0, 0, 1, 0),
                 "nicht durchgeschweißt: Nahtdicke a = 3.5 mm ‗ (t-út)/2 = 3.5 mm, t = 10.0 "
                 "mm, út = 3.0 mm  " +
                     std::string(Get_Ok_Mark())));
    // An excess of 0.002 mm is already refused, so the tolerance on the limit is smaller than
    // that.
    w.a = 3.502;
    Checked(10, 10, 0, 0, 0, 1);
    w.a = 8.0; // one side: delta t = 2, a_lim = 8
    Checked(10, 10, 1, 0, 0, 0);
    w.a = 8.002;
    Checked(10, 10, 1, 0, 0, 1);
    // the right face (code 2) at 90°: the stem is t2 as on the left face, not infinite
    w.a = 8.0;
    Checked(10, 10, 2, 0, 0, 0);
    w.a = 8.002;
    Checked(10, 10, 2, 0, 0, 1);
    // plates in line: plate 1 of 20 mm, delta t = 4, a_lim = 8 for both faces
    w.theta = 0.05;
    w.a = 8.0;
    Checked(20, 10, 0, 0, 0, 0);
    w.a = 8.01;
    Checked(20, 10, 0, 0, 0, 1);
    // A throat of 0 skips the comparison and returns 0, with a remark in the list.
    w.a = 0;
    EXPECT_TRUE(Contains(Checked(20, 10, 0, 0, 0, 0), "Nahtdicke a = 0  ê  kein Check\n"));
}

TEST_F(WeldLimits, SlotAndPlugHoles) {
    w.kind = WELD_PLUG;
    w.d = 16;
    w.l = 10;
    w.theta = 0;
    // The check corrects the weld itself: the plug's length is raised to its diameter and the
    // angle 0 becomes 90, as the next lines read back from w.
    EXPECT_TRUE(Contains(Checked(10, 10, 0, 0, 0, 0),
                         "Lochlänge l = 10.0 mm < Lochdurchmesser d  ê  l = d\n"));
    EXPECT_DOUBLE_EQ(16, w.l);
    EXPECT_DOUBLE_EQ(90, w.theta);
    w.kind = WELD_SLOT;
    // A slot must be longer than its diameter of 16 mm, still set from above; equal length fails
    // and is not corrected.
    w.l = 16;
    Checked(10, 10, 0, 0, 0, 1);
    w.l = 16.01;
    Checked(10, 10, 0, 0, 0, 0);
}

TEST_F(WeldLimits, EffectiveLength) {
    std::string text = Listed([&](FILE *list) {
        // 24 mm meets six throats, 6 x 4 = 24, but not the minimum of 30 mm, so the remark appears
        // once. Below, 30 mm meets both limits exactly and earns two marks.
        EXPECT_EQ(1, Check_Weld_Effective_Length(WELD_FILLET, 0, 4, 24, list, "", 0));
    });
    EXPECT_EQ(1, Count(text, "statisch nicht wirksam"));
    text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Check_Weld_Effective_Length(WELD_FILLET, 0, 5, 30, list, "", 1));
    });
    EXPECT_EQ(2, Count(text, Get_Ok_Mark()));
    EXPECT_TRUE(Contains(text, "30.0 mm ¾ 30 mm"));
    EXPECT_EQ(0, Check_Weld_Effective_Length(WELD_BUTT, 1, 5, 10, nullptr, "", 0));
    Weld f{WELD_FILLET, 4, 0, 100, 90, 0, 0, 0, 0};
    // One throat is deducted at each end: 100 - 2 x 4 = 92. A weld of full size along its whole
    // length keeps its 100 mm.
    EXPECT_DOUBLE_EQ(92, Print_Weld_Effective_Length(&f, nullptr));
    f.full_length = 1;
    EXPECT_DOUBLE_EQ(100, Print_Weld_Effective_Length(&f, nullptr));
    Weld slot{WELD_SLOT, 4, 0, 0, 90, 50, 60, 0, 0};
    // The value equals twice the difference of length and diameter: 2 x (60 - 50) = 20.
    EXPECT_DOUBLE_EQ(20, Print_Weld_Effective_Length(&slot, nullptr));
}

} // namespace
