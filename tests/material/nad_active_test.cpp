// The active national annex of a position: its sections in the input file, the
// old list of sets, the selection by name and its fallback, and the small entries
// that ride on the active set (concrete factor cache, EN 1991 tables of DIN 1055).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "material/nad_active.h"
#include "material/nad_concrete_cache.h"
#include "material/nad_fallback.h"
#include "material/nad_old_list.h"
#include "material/nad_record.h"
#include "material/nad_small.h"
#include "nad_test_env.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"

namespace {

class NadActive : public Nad_Environment {
  protected:
    void SetUp() override {
        Nad_Environment::SetUp();
        Install_Shipped_Sets();
        Clear_Platform_Calls();
    }
};

// The body of an old entry or section: EN 1992, EN 1993, EN 1995 and load factors.
std::string Old_Body(double gamma_M1, int ec3_variant, double psi0 = 0.7) {
    static NAD_Record r;
    Init_NAD_Record(&r);
    r.ec3.ec3_1.gamma_M1 = gamma_M1;
    FILE *f = tmpfile();
    Write_EC2_Parameters(f, &r.ec2);
    fprintf(f, " EC3 Parameter\n %d\n", ec3_variant);
    Write_EC3_Parameters(f, &r.ec3);
    fprintf(f, " EC5 Parameter\n");
    Write_EC5_Parameters(f, &r.ec5);
    fprintf(f, " Lastfaktoren 1\n");
    Old_Load_Factors factors;
    Set_Old_Load_Factor_Defaults(&factors);
    factors.psi[0][0] = psi0;
    for (auto &group : factors.gamma)
        for (auto &row : group)
            fprintf(f, " %.2f %.2f\n", row[0], row[1]);
    for (auto &row : factors.psi)
        fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
    std::string text = Text_Of(f);
    fclose(f);
    return text;
}

std::string Old_Entry(int number, const std::string &name, double gamma_M1, int variant = 0) {
    return "#NAD\n " + std::to_string(number) + " \xAE" + name + "\xAF\n" +
           Old_Body(gamma_M1, variant);
}

TEST_F(NadActive, NoSectionGivesDeutschland) {
    FILE *f = Stream_Of("Positionsdaten\n 1 2 3\n");
    EXPECT_EQ(Read_Active_NAD_Name(f), 1);
    fclose(f);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.1);
}

TEST_F(NadActive, NamedSetIsActivatedAndWrittenBack) {
    FILE *f = Stream_Of("Positionsdaten\n\n\nACTIV_NADNAME\n\xAE"
                        "EC-Standardparameter\xAF\nRest\n");
    EXPECT_EQ(Read_Active_NAD_Name(f), 0);
    fclose(f);
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(Get_NAD_Variant(), 0);

    FILE *g = tmpfile();
    EXPECT_EQ(Save_Active_NAD_Name(g, 0), 0);
    EXPECT_EQ(Text_Of(g), "\n\nACTIV_NADNAME\n\xAE"
                          "EC-Standardparameter\xAF\n");
    fclose(g);
}

TEST_F(NadActive, WritingActivatesDeutschlandFirst) {
    FILE *g = tmpfile();
    EXPECT_EQ(Write_Active_NAD_Name(g), 0);
    EXPECT_EQ(Text_Of(g), "\n\nACTIV_NADNAME\n\xAE"
                          "Deutschland\xAF\n");
    fclose(g);
}

TEST_F(NadActive, UserSetIsTitled) {
    Write_User_Set(1, 1, "Testset");
    FILE *f = Stream_Of("ACTIV_NADNAME\n\xAE"
                        "Testset\xAF\n");
    EXPECT_EQ(Read_Active_NAD_Name(f), 0);
    fclose(f);
    EXPECT_STREQ(Get_Active_NAD_Title(), "Testset (benutzerdefiniert)");
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);
}

// A batch run must not stop at a message for a set that was deleted.
TEST_F(NadActive, MissingSetFallsBackSilentlyInRefresh) {
    Refresh_Mode = 1;
    FILE *f = Stream_Of("ACTIV_NADNAME\n\xAE"
                        "Geloescht\xAF\n");
    EXPECT_EQ(Read_Active_NAD_Name(f), 0);
    fclose(f);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.1);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);

    // Interactively the warning sheet tells (its texts: nad_selection_test).
    Refresh_Mode = 0;
    EXPECT_EQ(Select_Active_NAD("Geloescht"), 0);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);
    EXPECT_NE(Last_Platform_Call("Define_Prop_Sheet").find("Warnung"), std::string::npos);
}

TEST_F(NadActive, LocalDefinitionsAndEmptyNamesGiveDeutschland) {
    EXPECT_EQ(Select_Active_NAD("lokale Definitionen"), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Select_Active_NAD(""), 1);
    EXPECT_EQ(Select_Active_NAD(nullptr), 1);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);
    FILE *f = Stream_Of("ACTIV_NADNAME\n\xAE\xAF\n");
    EXPECT_EQ(Read_Active_NAD_Name(f), 1);
    fclose(f);
}

// A position's section that names no set gives "Deutschland" and says why on standard error,
// in the note for the list and (in the window) in a box; a section missing is a loss only in
// a file whose version always ends with it.
TEST_F(NadActive, SectionNamingNoSetIsSaid) {
    Write_User_Set(1, 1, "Testset");
    struct Case {
        const char *what, *text;
        int written;
        const char *why; // the English reason; null: nothing said
    } cases[] = {
        {"the set named", "x\nACTIV_NADNAME\n\xAETestset\xAF\n", 1, nullptr},
        {"no section, older file", "x\n 1 2\n", 0, nullptr},
        {"no section, current file", "x\n 1 2\n", 1, "the section ACTIV_NADNAME is missing"},
        {"keyword damaged", "x\nACTIV_NADNAXE\n\xAETestset\xAF\n", 1,
         "the section ACTIV_NADNAME is missing"},
        {"empty name line", "x\nACTIV_NADNAME\n  \n", 0, "the name after ACTIV_NADNAME is empty"},
        {"empty guillemets", "ACTIV_NADNAME\n \xAE\xAF\n", 1,
         "the name after ACTIV_NADNAME is empty"},
        {"no guillemets", "ACTIV_NADNAME\n  Testset  \r\nRest\n", 0,
         "the name Testset after ACTIV_NADNAME is not within \xAE\xAF"},
    };
    for (const Case &c : cases) {
        Reset_NAD_State();
        Clear_Platform_Calls();
        FILE *f = Stream_Of(c.text);
        testing::internal::CaptureStderr();
        Read_Position_NAD_Name(f, c.written);
        const std::string err = testing::internal::GetCapturedStderr();
        fclose(f);
        const bool said = c.why != nullptr;
        EXPECT_STREQ(Get_Active_NAD_Name(), c.what == cases[0].what ? "Testset" : "Deutschland")
            << c.what;
        // The first line: the headless box is logged on standard error after it.
        EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                  said ? "national annex of the input file not named: " + std::string(c.why) +
                             "; Deutschland is used instead\n"
                       : "")
            << c.what;
        EXPECT_EQ(Get_NAD_Fallback_Note() != nullptr, said) << c.what;
        EXPECT_EQ(Count_Platform_Calls("Draw_Message"), said ? 1 : 0) << c.what;
    }
}

TEST_F(NadActive, OldListMakesTheGermanEntryCurrent) {
    Write_File("DRAM/NADs-EC2.DEF", Old_Entry(5, "Fünf", 1.05) +
                                        Old_Entry(18, "Deutschland alt", 1.1) +
                                        Old_Entry(7, std::string(30, 'x'), 1.2));
    Load_Old_NAD_List();
    const Old_NAD_List *list = Get_Old_NAD_List();
    ASSERT_EQ(list->count, 4);
    EXPECT_EQ(list->first->origin, 0);
    EXPECT_STREQ(list->current->name, "Deutschland alt");
    EXPECT_STREQ(list->last->name, std::string(25, 'x').c_str());
    EXPECT_DOUBLE_EQ(list->first->next->ec3.ec3_1.gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(list->last->ec3.ec3_1.gamma_M1, 1.2);
    EXPECT_STREQ(Get_Old_EC2_NAD_Name(), "Deutschland alt");
}

TEST_F(NadActive, OldSectionMatchesAListedSet) {
    Write_File("DRAM/NADs-EC2.DEF",
               Old_Entry(5, "Fünf", 1.05) + Old_Entry(18, "Deutschland alt", 1.1));
    // Both sections: the older one decides.
    FILE *f = Stream_Of("Position\nACTIV_NAD_EC2\n" + Old_Body(1.05, 0) +
                        "\n\nACTIV_NADNAME\n\xAE"
                        "EC-Standardparameter\xAF\n");
    ASSERT_EQ(Read_Old_EC2_NAD(f), 1);
    fclose(f);
    EXPECT_EQ(Get_Old_NAD_List()->count, 3);
    EXPECT_STREQ(Get_Old_EC2_NAD_Name(), "Fünf");
    // The old list was converted into user sets, so the name is found.
    EXPECT_EQ(Select_Active_NAD(Get_Old_EC2_NAD_Name()), 0);
    EXPECT_STREQ(Get_Active_NAD_Title(), "Fünf (benutzerdefiniert)");
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.05);
}

TEST_F(NadActive, OldSectionWithoutMatchStaysLocal) {
    Write_File("DRAM/NADs-EC2.DEF", Old_Entry(5, "Fünf", 1.05));
    FILE *f = Stream_Of("ACTIV_NAD_EC2\n" + Old_Body(1.05, 0, 0.65));
    ASSERT_EQ(Read_Old_EC2_NAD(f), 1);
    fclose(f);
    EXPECT_EQ(Get_Old_NAD_List()->count, 3);
    EXPECT_STREQ(Get_Old_EC2_NAD_Name(), "lokale Definitionen");
    EXPECT_EQ(Select_Active_NAD(Get_Old_EC2_NAD_Name()), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);

    // A non-zero variant in both blocks counts as a match whatever the values.
    Write_File("DRAM/NADs-EC2.DEF", Old_Entry(5, "Fünf", 1.05) + Old_Entry(6, "Sechs", 1.3, 1));
    Free_Old_NAD_List();
    f = Stream_Of("ACTIV_NAD_EC2\n" + Old_Body(1.2, 1));
    ASSERT_EQ(Read_Old_EC2_NAD(f), 1);
    fclose(f);
    EXPECT_STREQ(Get_Old_EC2_NAD_Name(), "Sechs");

    f = Stream_Of("no old section\n");
    EXPECT_EQ(Read_Old_EC2_NAD(f), 0);
    fclose(f);
}

TEST_F(NadActive, ConcreteFactorCache) {
    Select_Active_NAD("EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Calc_Design_Concrete_Strength(30, 0), 20.0);
    EXPECT_DOUBLE_EQ(Calc_Design_Concrete_Strength(30, 1), 25.0);
    EXPECT_DOUBLE_EQ(Get_Cached_Gamma_C(4), Get_Cached_Gamma_C(1));
    EXPECT_DOUBLE_EQ(Get_Cached_Gamma_S(3), 1.15);
    EXPECT_EQ(Get_Cached_Gamma_C(5), 0.0);
    EXPECT_EQ(Calc_Design_Concrete_Strength(30, -1), 0.0);

    // The German set: alpha_cc 0.85 and gamma_c 1.3 for the accidental situation.
    Select_Active_NAD("Deutschland");
    EXPECT_NEAR(Calc_Design_Concrete_Strength(30, 1), 30 * 0.85 / 1.3, 1e-12);
    EXPECT_EQ(Get_EC2_Material_Factor_Cache()->variant, 1);
}

TEST_F(NadActive, GermanConcreteBlockFromItsFile) {
    EC2_Parameters b;
    Load_Deutschland_EC2_Parameters(&b);
    EXPECT_EQ(b.variant, 1);
    EXPECT_DOUBLE_EQ(b.gamma_c[EC2_ACCIDENTAL], 1.3);
    EXPECT_DOUBLE_EQ(b.k_hsc_column, 1.0);
}

// An unreadable German file must not hand out zero partial factors. The
// German block is read once per process: the check runs in a fresh process.
TEST(NadGermanConcrete, UnreadableFileGivesTheDefaults) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("DATA", "/nonexistent-nad-data", 1);
            EC2_Parameters b;
            memset(&b, 0, sizeof b);
            Load_Deutschland_EC2_Parameters(&b);
            exit(b.gamma_c[EC2_PERSISTENT] == 1.5 && b.gamma_s[EC2_ACCIDENTAL] == 1.0 &&
                         b.alpha_cc == 1.0
                     ? 0
                     : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(NadActive, SmallEntries) {
    NAD_Startup_Stub(4);
    Write_File("DATA/NAD/VEKS-Tabs.def", "#TAB2\nZwei\nzwei\n0 0 0 0\n0 0 0 0\n1 2 w\n");
    Write_File("DATA/NAD/VEKS-Tabs.val", "#NAD\nDIN 1055-(4+5)\n 1\n~TAB2\nalt\n 3 4\n");
    EXPECT_EQ(Load_EC1_Tables_DIN_1055(), 1);
    ASSERT_NE(Get_EC1_Tables()->tables[1], nullptr);
    EXPECT_DOUBLE_EQ(Get_EC1_Tables()->tables[1]->values[1], 4.0);
    EXPECT_STREQ(Get_EC1_Tables()->tables[1]->description, "alt");
}

} // namespace

TEST(Concrete_Factor_Cache, Ductility_Class_Names_The_Reinforcing_Steel)
{
    Reinforcing_Steel steel;
    Init_Reinforcing_Steel(&steel, 0);
    Init_Ductility_Class_Steel(&steel, 2);  // unknown class: untouched
    EXPECT_STREQ(steel.name, "BSt 500 (A)");
    Init_Ductility_Class_Steel(&steel, 1);
    EXPECT_STREQ(steel.name, "B500B");
    EXPECT_DOUBLE_EQ(steel.f_yk, 500000.0);
    EXPECT_DOUBLE_EQ(steel.f_tk, 525000.0);
    Init_Ductility_Class_Steel(&steel, 0);
    EXPECT_STREQ(steel.name, "B500A");
}
