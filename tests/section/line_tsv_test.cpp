// Line-section partial internal forces over the model's provider hook: without a solver
// nothing is computed; a recording solver sees the options and the warping decision.
#include <gtest/gtest.h>

#include <string>

#include "member/check_selection.h"
#include "member/plastic_check_settings.h"
#include "section/line_tsv.h"
#include "tests/section/section_fixture.h"
#include "tests/support/test_files.h"

namespace {

// One global serves the callbacks and the tests. Call overwrites options on each run, so a test
// sees only the options of the latest calculation.
struct Recorder {
    Line_TSV_Options options;
    int calls;
    int creates;
} recorded;

// The handle is the address of the global recorder: not null, and with static storage, so Release
// has nothing to free.
void *Create(const double *, void *) {
    recorded.creates++;
    return &recorded;
}
// Takes the place of the solver with fixed results. The options are copied by value so that a test
// can read them after the calculation has returned. LTSV_VALID is or-ed in, so bits set before the
// call survive; the check for LTSV_STARTED relies on this, as nothing here sets that bit.
int Call(void *, void *options, void *, void *, void *result, void *lines, void *) {
    recorded.options = *(Line_TSV_Options *)options;
    recorded.calls++;
    Line_TSV_Result *r = (Line_TSV_Result *)result;
    r->flags |= LTSV_VALID;
    r->f_pl = 2.0;
    r->U = 0.5;
    // lines is the address of the caller's list pointer, or null if no results per line are
    // wanted. Reserving may return another list, so the result is stored back through it before
    // the entries are filled.
    Line_TSV_Result_List **l = (Line_TSV_Result_List **)lines;
    if (l) {
        *l = Reserve_Line_TSV_Results(*l, 2);
        (*l)->count = 2;
        (*l)->entries[0] = Line_TSV_Line_Result{1, 0,   0.5, 1,  2,   300, 0.1, 1,   2,
                                                3, 1.5, 10,  50, 400, 500, 0.2, 0.3, -1};
        (*l)->entries[1] =
            Line_TSV_Line_Result{2, 1, 0, 0, 0, 0, 0.4, 0, 0, 0, 0.5, 5, 0, 0, 0, 0, 0.4, 1};
    }
    return 1;
}
void Release(void *, void *) {}

class Line_TSV : public Engine_Test {
  protected:
    // Clears the recorder for each test, so no options or counters carry over from the one before.
    void SetUp() override {
        Engine_Test::SetUp();
        recorded = Recorder{};
    }
};

TEST_F(Line_TSV, WithoutSolverNothingIsComputed) {
    Build_Square_Tube(20, 10, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Forces f = {10, 0, 0, 0, 0, 0, 0, 0};
    const double material[2] = {23.5, 23.5};
    // Not initialised here, so the U of -1.0 and the flags of 0 expected below must be written by
    // the call that returns 0.
    Line_TSV_Result r;
    EXPECT_EQ(Calc_Line_Section_TSV(&f, material, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.U, -1.0);
    EXPECT_EQ(r.flags, 0u);
    Line_TSV_Check_Record check = {};
    EXPECT_EQ(Calc_Line_Section_TSV_For_Check(&f, material, &check, &r, nullptr), 0);
    EXPECT_EQ(test_files::Written(
                  [](FILE *file) { EXPECT_EQ(Write_Section_Line_Table(file, 0, ""), 0); }),
              "");
    // With flags 0 the writer still returns 1 but prints nothing; it returns 0 for a null file.
    EXPECT_EQ(test_files::Written([&](FILE *file) {
                  EXPECT_EQ(Write_Line_Section_TSV_Result(file, 0, "", &f, &r, nullptr), 1);
              }),
              "");
    EXPECT_EQ(Write_Line_Section_TSV_Result(nullptr, 0, "", &f, &r, nullptr), 0);
}

TEST_F(Line_TSV, WarpingDecisionAndTexts) {
    DWQB_Provider_Ops ops = {Create, Call, Release, nullptr};
    Set_DWQB_Provider_Ops(&ops);
    // A square tube: St. Venant torsion dominates, so warping is not iterated.
    Build_Square_Tube(20, 20, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Forces f = {10, 0, 0, 0, 0, 0, 0, 20000};
    const double material[2] = {23.5, 23.5};
    Line_TSV_Result r;
    Line_TSV_Result_List *lines = nullptr;
    ASSERT_EQ(Calc_Line_Section_TSV(&f, material, nullptr, &r, &lines), 1);
    // Null options were passed, so the 0x1 and the length 100.0 are the defaults chosen for the
    // tube.
    EXPECT_EQ(recorded.options.flags, 0x1);
    EXPECT_EQ(recorded.options.L, 100.0);
    EXPECT_NE(r.flags & LTSV_STARTED, 0u);
    // Options given by the caller go through unchanged: 0x4 | 0x100 arrives as 0x104, without the
    // 0x1 of the default case.
    Line_TSV_Options o = {0x4 | 0x100, 0, 0, 0, 0, 0, 0, 100, 0};
    ASSERT_EQ(Calc_Line_Section_TSV(&f, material, &o, &r, nullptr), 1);
    EXPECT_EQ(recorded.options.flags, 0x104);
    // An open I: warping matters.
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    Line_TSV_Check_Record check = {};
    check.key = 0x1000000;
    ASSERT_EQ(Calc_Line_Section_TSV_For_Check(&f, material, &check, &r, nullptr), 1);
    EXPECT_EQ(recorded.options.flags, 0x1000000);

    // Call sets neither this flag nor B_pl, so both are set by hand to get the two warping lines
    // of the report. With 20000 as the last force the unbalance is 10000 kNcm^2, printed as 1.000
    // kNm^2.
    r.flags |= LTSV_NO_WARPING;
    r.B_pl = 30000;
    const std::string text = test_files::Written(
        [&](FILE *file) { Write_Line_Section_TSV_Result(file, 0, " ", &f, &r, lines); });
    // A hex escape takes in every hex digit that follows, so the literals are cut after \xE1
    // before "en" and after \xA3 before "B". Moments are printed in kNm: the 400 and 500 of the
    // first entry become 4.00 and 5.00.
    EXPECT_EQ(text,
              " Schnittgr\x94\xE1"
              "en bzgl. yz-Richtung in kN, m:  My = 0.00,  Mz = 0.00,  Vy = 0.00,  Vz = 0.00\n"
              " Teilschnittgr\x94\xE1"
              "en der Linien des Querschnitts in kN, m:\n"
              "   1:   N = 50.00,  My = 4.00,  Mz = 5.00,  Vy = 1.00,  Vz = 2.00,  T = 3.00\n"
              "   2b:  Schweissnaht:  Vy = 0.00,  Vz = 0.00,  T = 0.00\n"
              " Ausnutzungen der Linien des Querschnitts\n"
              "   1:   U\xCE\\\xCC\xCEr = 0.200,  U\xCE\\\xD6\xCEr = 0.100,  U = 0.300\n"
              "   2b:  Schweissnaht:  U\xCE\\\xD6\xCEr = U = 0.400\n"
              " max. Lastfaktor (plast.): f\xCE\\pl\xCEr = 2.000\n"
              " Verw\x94lbungsungleichgewicht im Grenzzustand:  \xA3"
              "B = 1.000 kNm\xCE/2\xCEr\n"
              " Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\pl\xCEr = 0.500\n");
    const std::string table = test_files::Written(
        [](FILE *file) { EXPECT_EQ(Write_Section_Line_Table(file, 0, ""), 1); });
    EXPECT_EQ(table.substr(0, 25), " Linien des Querschnitts:");
    EXPECT_NE(table.find("   1:   y\xCE\\s\xCEr = 1.00 cm"), std::string::npos) << table;
    // 0.5 rad * 180 / pi = 28.65 degrees, matching the 0.5 in the first entry filled by Call.
    EXPECT_NE(table.find("\xBA = 28.65 \xF8\n"), std::string::npos) << table;
    Free_Line_TSV_Results(lines);
    // Removes the hook again, since WithoutSolverNothingIsComputed needs a state with no provider.
    Set_DWQB_Provider_Ops(nullptr);
}

TEST_F(Line_TSV, SettingsAndLists) {
    Build_IPE_300();
    Check_Section_Descriptor section = {0, 1};
    Check_Name_Record name = {0, "X"};
    Line_TSV_Check_Record check = {};
    EXPECT_EQ(Init_Line_TSV_Check_Settings(nullptr, &section, &check, &name), 5);
    EXPECT_EQ(check.key, 0x1000000);
    EXPECT_EQ(check.settings[1], 1.0f);
    // Only the shape changes; the same call then returns 2 instead of 5 and sets settings[0] to 0.
    section.shape = 12;
    EXPECT_EQ(Init_Line_TSV_Check_Settings(nullptr, &section, &check, &name), 2);
    EXPECT_EQ(check.settings[0], 0.0f);
    Line_TSV_Result_List *list = Reserve_Line_TSV_Results(nullptr, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->capacity, 3);
    list->entries[0].number = 4;
    // Reserving provides capacity only; the caller sets count to the number of entries filled.
    list->count = 1;
    // A request for 2 fits the capacity of 3, so the same list comes back and its entry can still
    // be found.
    EXPECT_EQ(Reserve_Line_TSV_Results(list, 2), list);
    EXPECT_EQ(Find_Line_TSV_Result(list, 4), &list->entries[0]);
    EXPECT_EQ(Find_Line_TSV_Result(list, 5), nullptr);
    const int32_t words[3] = {1, 2, 3};
    EXPECT_TRUE(_Matches_Second_Word(words, 2));
    EXPECT_TRUE(_Matches_Third_Word(words, 3));
    // The value 2 is in the array, but as the second word, so position matters and not mere
    // presence.
    EXPECT_FALSE(_Matches_Third_Word(words, 2));
    Free_Line_TSV_Results(list);
}

} // namespace
