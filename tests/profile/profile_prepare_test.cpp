/*
 * Runs profile records through Prepare_Profile and checks what comes back: the result (0 for done,
 * 1 for an error), the record as corrected in place, and the text written for the user. A test
 * fills a record by type, passes it to Derive, which captures the list output, and then compares
 * fields and text. The message box is seen through the platform's recorded calls, which are shared
 * by the whole program, so tests that inspect them clear them first. Several tests derive the same
 * record repeatedly and rely on the corrections kept from the call before.
 */
#include "profile/profile_prepare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/run_mode.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "profile/profile_defaults.h"
#include "tests/profile/profile_fixture.h"

namespace {

using profile_test::Text_Lines;

class ProfilePrepare : public ::testing::Test {
  protected:
    // The modules and the paragraph writer hold state outside the fixture, so they are reset
    // before each test; the modules are reset again afterwards for tests that do not use this
    // fixture.
    void SetUp() override {
        test_files::Reset_Profile_Modules();
        oli_test::Reset_Paragraph_Writer();
    }
    void TearDown() override { test_files::Reset_Profile_Modules(); }

    // Derives into a list and gives the result and the list's text lines.
    int Derive(Profile_Record *rec, std::string *text, int show = 0, const char *prefix = "") {
        oli_test::List_Capture capture;
        int result = Prepare_Profile(rec, capture.list, show, prefix);
        // The paragraph is closed before the text is read, so that the comparison sees finished
        // output. The record is not copied: corrections made by the call stay visible to the test.
        Close_Oli_Paragraph(capture.list);
        *text = Text_Lines(capture.Text());
        return result;
    }

    // Gives a record with just its type chosen. Whatever a test does not set keeps the value from
    // Init_Profile_Record.
    static Profile_Record Make(int type) {
        Profile_Record rec;
        Init_Profile_Record(&rec);
        rec.type = type;
        return rec;
    }
};

TEST_F(ProfilePrepare, BoxWebInclinationLimit) {
    Profile_Record box = Make(16);
    box.h = 500.0;
    box.t_w = 10.0;
    box.b_fo = 300.0;
    box.b_fu = 480.0;
    box.t_fo = box.t_fu = 20.0;
    std::string text;
    EXPECT_EQ(Derive(&box, &text, 0, "Träger: "), 1); // 3 * 180 = 540 > 500
    EXPECT_EQ(text, std::string("Träger: Fehler bei der Querschnittsbeschreibung: 3·|b╬\\fo╬r - "
                                "b╬\\fu╬r| = 540 mm > h = 500 mm ") +
                        Get_Red_Exclamation_Mark() + "\n");
    EXPECT_EQ(box.A, 0.0); // no section values

    // The rule is a strict one: 3·180 = 540 equals the new height and passes.
    box.h = 540.0;
    EXPECT_EQ(Derive(&box, &text), 0);
    EXPECT_EQ(text, "");

    box.b_uo = 151.0; // overhang beyond half the flange
    // Equal flanges make the webs vertical, so the inclination rule cannot be what fails here; the
    // overhang limit is 300 / 2 = 150.
    box.b_fu = 300.0;
    EXPECT_EQ(Derive(&box, &text), 1);
}

TEST_F(ProfilePrepare, ErrorsGoIntoTheListAndOnRequestIntoABox) {
    Profile_Record none = Make(18);
    none.h = 100.0;
    std::string text;
    Clear_Platform_Calls();
    EXPECT_EQ(Derive(&none, &text, 1, "Stütze: "), 1);
    EXPECT_EQ(text.rfind("Stütze: Fehler bei der Querschnittsbeschreibung: unbekannter Profiltyp "
                         "18 ",
                         0),
              0u)
        << text;
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"), "Set_Message_Title(\"Querschnitt\")");
    EXPECT_EQ(Last_Platform_Call("Fill_Message"), "Fill_Message(\"unbekannter Profiltyp 18\")");

    Profile_Record short_name = Make(5);
    short_name.kind = PROFILE_KIND_CATALOGUE;
    // Names are padded with blanks to 39 characters. Without the outer blanks this one is "H E",
    // and it is refused as a wrong selection and not as a wrong section.
    snprintf(short_name.name, sizeof short_name.name, "%-39s", " H E");
    EXPECT_EQ(Derive(&short_name, &text), 1);
    EXPECT_EQ(text,
              std::string("Fehler bei der Profilauswahl ") + Get_Red_Exclamation_Mark() + "\n");
    // A library profile without a name (the dialog empties it for a parametrised profile): the
    // box is titled as the section's errors are. Before, it had no title.
    Profile_Record no_name = Make(5);
    no_name.kind = PROFILE_KIND_CATALOGUE;
    snprintf(no_name.name, sizeof no_name.name, "%-39s", "");
    Clear_Platform_Calls();
    EXPECT_EQ(Derive(&no_name, &text, 1, "Stütze: "), 1);
    EXPECT_EQ(text, std::string("Stütze: Fehler bei der Profilauswahl ") +
                        Get_Red_Exclamation_Mark() + "\n");
    // The complete call list is compared, so an additional call, a second box or another order
    // fails too.
    EXPECT_EQ(Platform_Calls(),
              (std::vector<std::string>{"Init_Message()", "Set_Message_Title(\"Querschnitt\")",
                                        "Fill_Message(\"Stütze: Fehler bei der Profilauswahl\")",
                                        "Draw_Message()"}));
}

// The section's error says which rule its dimensions break, with the values: in a titled box
// (plain text, a subscript after its letter as the dialog shows it) and in the list (the
// subscript marked). Before, box and list said only "Fehler bei der Querschnittsbeschreibung".
TEST_F(ProfilePrepare, SectionErrorNamesTheRuleWithTheValues) {
    struct Case {
        int type;
        // One set of fields serves all types: h is also the tube diameter, t_w the wall or leg
        // thickness, b_fo the second leg of an angle or the channel's leg length. A 0 in a row is
        // either a field the type does not use or, as for type 4, the missing value under test.
        double h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo;
        const char *box, *list;
    } cases[] = {
        // One flange thickness of 10000 mm on a 300 mm high I: 10000 > 300 / 2 = 150.
        {5, 300, 8, 150, 10000, 150, 10000, 0, "tf = 10000 mm > h/2 = 150 mm",
         "t╬\\f╬r = 10000 mm > h/2 = 150 mm"},
        // Unequal flanges: 200 + 120.5 = 320.5 > 300.
        {5, 300, 8, 150, 200, 150, 120.5, 0, "tfo + tfu = 320.5 mm > h = 300 mm",
         "t╬\\fo╬r + t╬\\fu╬r = 320.5 mm > h = 300 mm"},
        {4, 300, 0, 150, 12, 150, 12, 0, "tw = 0 mm (fehlt)", "t╬\\w╬r = 0 mm (fehlt)"},
        {4, 300, 8, 150, 0, 150, 0, 0, "tf = 0 mm (fehlt)", "t╬\\f╬r = 0 mm (fehlt)"},
        // An angle's second leg shorter than its thickness.
        {3, 100, 10, 8, 10, 0, 0, 0, "l2 = 8 mm < t = 10 mm", "l╬\\2╬r = 8 mm < t = 10 mm"},
        // A tube's wall beyond half its diameter: 60 > 100 / 2.
        {9, 100, 60, 0, 0, 0, 0, 0, "t = 60 mm > d/2 = 50 mm", "t = 60 mm > d/2 = 50 mm"},
        // A channel's web thicker than its legs are long.
        {12, 100, 12, 10, 5, 0, 0, 0, "tw = 12 mm > l = 10 mm", "t╬\\w╬r = 12 mm > l = 10 mm"},
        // A box's overhang beyond half its flange: 151 > 300 / 2.
        {16, 540, 10, 300, 20, 300, 20, 151, "büo = 151 mm > bfo/2 = 150 mm",
         "b╬\\üo╬r = 151 mm > b╬\\fo╬r/2 = 150 mm"},
        // A tee's flange thicker than it is high.
        {11, 20, 8, 100, 25, 0, 0, 0, "tf = 25 mm > h = 20 mm", "t╬\\f╬r = 25 mm > h = 20 mm"},
    };
    for (const Case &c : cases) {
        Profile_Record rec = Make(c.type);
        rec.h = c.h;
        rec.t_w = c.t_w;
        rec.b_fo = c.b_fo;
        rec.t_fo = c.t_fo;
        rec.b_fu = c.b_fu;
        rec.t_fu = c.t_fu;
        rec.b_uo = c.b_uo;
        std::string text;
        Clear_Platform_Calls();
        EXPECT_EQ(Derive(&rec, &text, 1, "Stütze: "), 1) << c.box;
        EXPECT_EQ(text, std::string("Stütze: Fehler bei der Querschnittsbeschreibung: ") + c.list +
                            " " + Get_Red_Exclamation_Mark() + "\n");
        const std::vector<std::string> calls = Platform_Calls();
        std::vector<std::string> box;
        // Keeps just the title and the lines, in their order, so the calls that open and draw the
        // box do not matter to the comparison; drawing is counted separately.
        for (const std::string &call : calls)
            if (call.rfind("Set_Message_Title", 0) == 0 || call.rfind("Fill_Message", 0) == 0)
                box.push_back(call);
        const std::vector<std::string> expected = {
            "Set_Message_Title(\"Querschnitt\")",
            "Fill_Message(\"Stütze: Fehler bei der Querschnittsbeschreibung:\")",
            std::string("Fill_Message(\"") + c.box + "\")"};
        EXPECT_EQ(box, expected);
        EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    }
}

TEST_F(ProfilePrepare, TroughFlangeWidenedToTheWebs) {
    Profile_Record trough = Make(17);
    trough.h = 150.0;
    trough.t_w = 12.0;
    trough.t_fo = 8.0;
    trough.b_fo = 10.0;
    trough.b_fu = 200.0;
    std::string text;
    ASSERT_EQ(Derive(&trough, &text), 0);
    // The limit b_fo + h uses the width as entered, 10, and not the widened one; otherwise it
    // would be about 169.
    EXPECT_DOUBLE_EQ(trough.b_fu, 160.0); // 10 + 150
    // The needed width depends on the web slope, which depends on the width again. At 18.9986 the
    // slope is (160 - 18.9986) / 300 = 0.4700, and 2·12·sqrt(1 + 0.47²) - 2·8·0.47 gives 18.9986
    // back. With 8 mm webs and a slope of 0.5 the same sum is 9.9, below the entered 10.
    EXPECT_NEAR(trough.b_fo, 18.9986, 0.0001);

    Profile_Record thin = Make(17);
    thin.h = 150.0;
    thin.t_w = 8.0;
    thin.t_fo = 8.0;
    thin.b_fo = 10.0;
    thin.b_fu = 200.0;
    ASSERT_EQ(Derive(&thin, &text), 0);
    EXPECT_DOUBLE_EQ(thin.b_fo, 10.0); // the webs need 9.9 mm
}

TEST_F(ProfilePrepare, CorrectionsAndWeldMinimum) {
    Profile_Record i = Make(4);
    i.h = 300.0;
    i.t_w = 8.0;
    i.b_fo = 5.0;
    i.b_fu = 200.0;
    i.t_fu = 12.0;
    // Marks the section as welded, so the throat thicknesses below count. Each value set here
    // triggers one correction or just misses it.
    i.rolled = 0;
    i.a_o = 2.5;
    i.a_u = 0.01;
    std::string text;
    ASSERT_EQ(Derive(&i, &text), 0);
    EXPECT_EQ(i.b_fo, 8.0);  // at least the web
    EXPECT_EQ(i.t_fo, 12.0); // the missing flange thickness
    EXPECT_EQ(i.a_o, 3.0);
    EXPECT_EQ(i.a_u, 0.01); // no weld
    EXPECT_EQ(text, "wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt.\n");

    // The upper weld was raised to 3.0 by the derivation before, so just the lower one is reported
    // now.
    i.a_u = 2.0;
    ASSERT_EQ(Derive(&i, &text), 0);
    EXPECT_EQ(text, "wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt\n");

    // For this butt weld the entered throat gives way to half the web, 10 / 2 = 5, and no fillet
    // leg remains on the outside: the upper leg is 0.
    i.butt_o = 2;
    i.t_w = 10.0;
    ASSERT_EQ(Derive(&i, &text), 0);
    EXPECT_EQ(i.a_o, 5.0);
    double top;
    Get_Profile_Weld_Legs(&i, &top, nullptr, nullptr);
    EXPECT_EQ(top, 0.0);

    // One missing flange thickness is taken from the other flange; with both missing there is
    // nothing to take, and the derivation fails.
    i.t_fo = i.t_fu = 0.0;
    EXPECT_EQ(Derive(&i, &text), 1);

    Profile_Record tee = Make(11);
    tee.h = 100.0;
    tee.t_w = 10.0;
    tee.b_fo = 100.0;
    tee.t_fo = 10.0;
    tee.a_o = 4.0;
    ASSERT_EQ(Derive(&tee, &text), 0);
    // A tee has one weld throat to enter, and the derivation copies it to the lower field.
    EXPECT_EQ(tee.a_u, 4.0);
}

TEST_F(ProfilePrepare, EarlyExitsAndHotFormedTubes) {
    Profile_Record none = Make(0);
    // An impossible height shows that type 0 leaves before any check or correction: result 0 and
    // the value untouched.
    none.h = -1.0;
    std::string text;
    EXPECT_EQ(Derive(&none, &text), 0);
    EXPECT_EQ(none.h, -1.0);
    Profile_Record inert = Make(4);
    inert.kind = PROFILE_KIND_INERT;
    EXPECT_EQ(Derive(&inert, &text), 0);
    EXPECT_EQ(inert.A, 0.0);
    EXPECT_EQ(Prepare_Profile(nullptr, nullptr, 0, nullptr), 0);

    Profile_Record tube = Make(9);
    tube.kind = PROFILE_KIND_CATALOGUE;
    tube.h = 88.9;
    tube.t_w = 5.0;
    snprintf(tube.name, sizeof tube.name, "%-39s", "R 88.9 x 5.0(w)");
    ASSERT_EQ(Derive(&tube, &text), 0);
    EXPECT_EQ(tube.hot_formed, 1);
    // The same record is used again with its flag still 1, so the derivation must clear the flag
    // for (k) as well as set it for (w).
    snprintf(tube.name, sizeof tube.name, "%-39s", "R 88.9 x 5.0(k)");
    ASSERT_EQ(Derive(&tube, &text), 0);
    EXPECT_EQ(tube.hot_formed, 0);
}

TEST_F(ProfilePrepare, SecondDerivationChangesNothing) {
    test_files::Shipped_Profile_Tables tables;
    Profile_Record column;
    ASSERT_EQ(Init_Profile_HE280A(&column), 0);
    EXPECT_EQ(column.I_w, 0.0);
    EXPECT_EQ(column.symmetric, 1);
    Profile_Record again;
    Copy_Profile_Record(&column, &again);
    ASSERT_EQ(Prepare_Profile(&again, nullptr, 0, ""), 0);
    EXPECT_TRUE(Compare_Profile_Record(&column, &again));
    // Compared exactly and not within a tolerance: deriving a finished record again must not shift
    // its values even by rounding.
    EXPECT_EQ(again.A, column.A);
    EXPECT_EQ(again.I_y, column.I_y);
}

} // namespace
