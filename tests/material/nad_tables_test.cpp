// Prints of the national-annex blocks with the shipped "Deutschland" set: the tables of all
// blocks, the EN 1990 tables, the EN 1992 table and its relevance flags, EN 1996; values
// against the standards' tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/application_numbers.h"
#include "material/ec3_parameter_print.h"
#include "material/nad_application.h"
#include "material/nad_block_pages.h"
#include "material/nad_en1990_print.h"
#include "material/nad_en1992.h"
#include "material/nad_en1992_print.h"
#include "material/nad_en1995.h"
#include "material/nad_record.h"
#include "material/nad_tables.h"
#include "nad_test_env.h"

namespace {

// Fixture for the print tests. A test may first choose a running program with Run_As, or change a
// block directly, and then sends a print function through Print, which returns the written file as
// a string to be searched or compared with a golden file. Without Run_As no application is loaded.
class NadTables : public Nad_Environment {
  protected:
    void SetUp() override {
        Nad_Environment::SetUp();
        Install_Shipped_Sets();
        // Run_As writes its application file into this directory, so it has to exist beforehand.
        Make_Directory(root + "/EXEC/prog");
    }
    void TearDown() override {
        // The variable, the application table and the relevance flags are global to the process.
        // All three are put back, or the choice of one test would decide which rows the next one
        // prints.
        unsetenv("YRD_APPLICATION_NUMBER");
        Reset_Application_Table();
        Reset_EC2_Relevance_Flags();
        Nad_Environment::TearDown();
    }
    // The running program with an application file of ten option tokens (EN 1990 .. 1999).
    void Run_As(int number, const std::string &tokens) {
        char name[64];
        // The number is padded to four digits, so 70 becomes APP0070.DEF; the environment variable
        // below takes it without padding.
        snprintf(name, sizeof name, "EXEC/prog/APP%04d.DEF", number);
        Write_File(name, "#NADS -1\n" + tokens + "\n");
        setenv("YRD_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
        // A failed ASSERT leaves just this helper, which is why it returns void; the calling test
        // carries on.
        ASSERT_EQ(Load_Application_Table(), number);
    }
    // Takes any print function that accepts a FILE pointer and returns 0 on success. Failure calls
    // with a null file are made directly, outside this helper.
    template <typename Fn> static std::string Print(Fn print) {
        return test_files::Written([&](FILE *f) { EXPECT_EQ(print(f), 0); });
    }
    static std::vector<std::string> Lines(const std::string &text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        // getline drops the line ends and a final one adds no empty entry, while blank lines in
        // between are kept: "a\n\nb\n" gives "a", "" and "b".
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The lines holding every one of the texts, in order.
    static std::vector<std::string> Lines_With(const std::string &text, const std::string &part) {
        // The search is for a plain substring, so the dots and brackets in chapter numbers such as
        // 9.5.2(2) stand for themselves.
        std::vector<std::string> found;
        for (const std::string &line : Lines(text))
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }
};

TEST_F(NadTables, AllBlocksOfTheShippedSet) {
    std::string text = Print(Print_NAD_Tables);
    test_files::Expect_Golden("nad_tables_deutschland.oli", text);
    // EN 1992, 1993, 1995, 1999 are printed, EN 1996 never.
    EXPECT_NE(text.find(" DIN EN 1992-1-1"), std::string::npos);
    EXPECT_NE(text.find(" DIN EN 1993-1-8"), std::string::npos);
    EXPECT_NE(text.find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)"), std::string::npos);
    EXPECT_NE(text.find(" DIN EN 1999-1-1"), std::string::npos);
    // The bare number is searched for, so neither a heading nor a reference to EN 1996 may appear
    // anywhere in the text.
    EXPECT_EQ(text.find("1996"), std::string::npos);
    // Without a file the print returns 1, the opposite of the 0 that Print expects.
    EXPECT_EQ(Print_NAD_Tables(nullptr), 1);
}

TEST_F(NadTables, JointFactorsOfEn1993_1_8Table2_1) {
    std::string text = Print(Print_EC3_1_8_Parameters);
    // EN 1993-1-8 Table 2.1 (recommended values, kept by the German annex), in the order of
    // the table print.
    struct Row {
        const char *symbol, *value, *meaning;
    } rows[] = {{"M3", "1.25", "Gleitfestigkeit (Kat.C, GZT)"},
                {"M3,ser", "1.10", "Gleitfestigkeit (Kat.B, GZG)"},
                {"M4", "1.00", "Injektionsschrauben"},
                {"M6,ser", "1.00", "Bolzen (GZG)"},
                {"M7", "1.10", "Vorspannung hochfester Schrauben"},
                {"M5", "1.00", "Hohlprofile in Fachwerken"}};
    std::vector<std::string> lines = Lines_With(text, " = ");
    // The exact count catches additional factor rows and also protects the indexing in the loop
    // below.
    ASSERT_EQ(lines.size(), 6u) << text;
    for (int i = 0; i < 6; i++) {
        // The search includes the sequence that closes the subscript. Without it, M3 would also be
        // found in the line for M3,ser.
        EXPECT_NE(lines[i].find(std::string("\\") + rows[i].symbol + "\xCEr"), std::string::npos)
            << lines[i];
        EXPECT_NE(lines[i].find(std::string("= ") + rows[i].value), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(rows[i].meaning), std::string::npos) << lines[i];
    }
}

TEST_F(NadTables, En1990TablesWithTableA1_1) {
    std::string text = Print(Print_EC0_Table_If_Used);
    test_files::Expect_Golden("ec0_tables_deutschland.oli", text);
    // EN 1990 Table A1.1: psi0, psi1, psi2 of category A and E.
    std::vector<std::string> a = Lines_With(text, "Wohn-, Büroräume");
    // The text must occur in exactly one line, which also makes a[0] valid.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NE(a[0].find(" 0.70  0.50  0.30"), std::string::npos) << a[0];
    std::vector<std::string> e = Lines_With(text, "Lagerräume");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NE(e[0].find(" 1.00  0.90  0.80"), std::string::npos) << e[0];
    // The bridge row "Bauausführung" is only stored, never printed.
    for (const std::string &line : Lines(text))
        EXPECT_NE(line.rfind(" Bauausführung ", 0), 0u) << line;
    // No application is loaded here, so the bridge tables are printed as well;
    // En1990BuildingsOnlyWhenBridgesAreNotUsed covers the restricted case.
    EXPECT_NE(text.find("Lastfaktoren (Brückenbau)"), std::string::npos);
}

TEST_F(NadTables, En1990BuildingsOnlyWhenBridgesAreNotUsed) {
    Run_As(70, "1 0 0 1 0 0 0 0 0 0"); // EN 1990 option string "1": option 0 (buildings) only
    // The first argument counts the standards from EN 1990 as 0 and the second is the option
    // within it. The string "1" has no second digit, so option 1 counts as not used.
    EXPECT_EQ(Application_Uses_Option(0, 1), 0);
    std::string text = Print(Print_EC0_Parameters);
    EXPECT_NE(text.find("Lastfaktoren (Hochbau)"), std::string::npos);
    // This part of a word also occurs in "Brückenbau", so it rules out the bridge load factor
    // heading together with other mentions of bridges.
    EXPECT_EQ(text.find("Brücke"), std::string::npos);
    EXPECT_EQ(text.find("Nationale Anhänge zu den Eurocodes"), std::string::npos);
}

TEST_F(NadTables, En1992DefaultRows) {
    std::string text = Print(Print_EC2_Parameters);
    // 9.5.2(2): the coefficient in the N_Ed/f_yd form and the lower bound on a second line.
    std::vector<std::string> columns = Lines_With(text, "9.5.2(2)");
    ASSERT_EQ(columns.size(), 1u) << text;
    EXPECT_NE(columns[0].find("= 0.100 N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr"), std::string::npos);
    // The line is matched together with the line ends on both sides, so its indentation and the
    // gap between the columns are checked too.
    EXPECT_NE(
        text.find("\n                     \xF2 0.002 A\xCE\\c\xCEr             Mindestbewehrung "
                  "für Stützen [cm\xFD]\n"),
        std::string::npos)
        << text;
    std::vector<std::string> anchorage = Lines_With(text, "9.2.1.4(1)");
    ASSERT_EQ(anchorage.size(), 1u);
    EXPECT_NE(anchorage[0].find("= 0.25 "), std::string::npos) << anchorage[0];
    // Twelve exposure lines, the first with the placeholder "---".
    std::vector<std::string> lines = Lines(text);
    size_t head = 0;
    // Stops at the heading of the exposure table, or at the end of the text if there is none; in
    // that case the assertion below fails before anything is indexed.
    while (head < lines.size() && lines[head].find("4.4.1.2(5)") == std::string::npos)
        head++;
    ASSERT_LT(head + 13, lines.size());
    // The 19 characters are 16 blanks followed by the three dashes. The twelve lines run from head
    // + 1 to head + 12, so head + 13 must already be the next chapter row.
    EXPECT_EQ(lines[head + 1].substr(0, 19), "                ---");
    EXPECT_NE(lines[head + 12].find("XS3"), std::string::npos) << lines[head + 12];
    EXPECT_NE(lines[head + 13].find("4.4.1.2(7)"), std::string::npos);
}

TEST_F(NadTables, En1992FlagsOfAnOptionString) {
    // Only option 0 of EN 1992: the partial factors, and the buildings flag by the rule.
    Run_As(71, "0 0 1" + std::string(32, '0') + " 1 0 0 0 0 0 0 0");
    std::string text = Print(Print_EC2_Parameters);
    // The flags are read after the print, and the test makes no call to Set_EC2_Relevance_Flags
    // itself. The option string has 33 digits, a 1 and 32 zeros, yet a second flag is expected:
    // the one for buildings does not come from its digit.
    for (int k = 0; k < EC2_RELEVANCE_FLAG_COUNT; k++)
        EXPECT_EQ(Get_EC2_Relevance_Flag(k), k == 0 || k == EC2_FLAG_BUILDINGS) << k;
    std::vector<std::string> rows = Lines(text);
    ASSERT_GE(rows.size(), 4u);
    // Cuts off what stands before the column heading. If the heading were missing, substr would
    // throw and the test would fail.
    std::string table = text.substr(text.find(" Kapitel"));
    // The rest is compared as a whole, so a row let through by a wrong flag fails the test even if
    // the expected rows are all there.
    EXPECT_EQ(
        Lines(table),
        (std::vector<std::string>{
            " Kapitel      Wert                          Bedeutung",
            " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für "
            "Beton und Betonstahl",
            "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         ständige "
            "und vorübergehende Bemessungssituation",
            " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = 1.00   \xC0\xCE\\s\xCEr = 1.00         "
            "Grenzzustand der Gebrauchstauglichkeit",
            "#END_OF_TEXT"}));
}

TEST_F(NadTables, En1992SlendernessUnderTheAnnexVariant) {
    EC2_Parameters *block = Get_EC2_Parameters();
    ASSERT_NE(block, nullptr);
    // The reference to the annex needs both variant 1 and mode 2. Variant 1 with mode 1 prints a
    // value after the equals sign, and variant 0 with mode 2 prints the formula with the root of
    // n.
    struct Case {
        int variant, mode;
        const char *shown;
    } cases[] = {
        {1, 2, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE  "},
        {1, 1, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = "},
        {0, 2, " / n\xCE/1/2\xCEr"},
    };
    for (const Case &c : cases) {
        // The print reads the block returned by Get_EC2_Parameters, so changing it in place is
        // enough and nothing has to be loaded again.
        block->variant = c.variant;
        block->lambda_lim_mode = c.mode;
        std::string text = Print(Print_EC2_Parameters);
        EXPECT_NE(text.find(c.shown), std::string::npos) << c.variant << c.mode;
    }
}

TEST_F(NadTables, En1996Print) {
    // Print_NAD_Tables leaves EN 1996 out, so its table has to be compared through its own print
    // function.
    test_files::Expect_Golden("ec6_deutschland.oli", Print(Print_EC6_Parameters));
    EXPECT_EQ(Print_EC6_Parameters(nullptr), 1);
}

} // namespace

namespace {

// Programs whose application entry gives a plain mask: the rows come from their numbers.
class NadFixedRows : public NadTables {
  protected:
    // Counterpart of Run_As for an entry with one number in place of -1 and the ten tokens. Such
    // an entry names standards but no options within them, so the tests below can tie differences
    // between programs to their application numbers.
    void Run_With_Mask(int number) {
        char name[64];
        snprintf(name, sizeof name, "EXEC/prog/APP%04d.DEF", number);
        // Bit n stands for EN 199n: 2 + 4 + 8 + 32 + 64 + 512 = 622 sets bits 1, 2, 3, 5, 6 and 9.
        Write_File(name, "#NADS 622\n"); // EN 1991, 1992, 1993, 1995, 1996, 1999
        setenv("YRD_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
        ASSERT_EQ(Load_Application_Table(), number);
    }
};

TEST_F(NadFixedRows, En1995GroupsOfTheTimberPrograms) {
    struct Case {
        int application;
        const char *groups; // 0..8
    } cases[] = {
        {Timber_Joint_Application_Numbers[0], "000000010"},
        {Timber_Joint_Application_Numbers[3], "000000010"},
        {Timber_Member_Application_Number, "111111101"},
        {Timber_Roof_Application_Number, "111111100"},
        {Steel_Member_Application_Number, "111111111"},
    };
    for (const Case &c : cases) {
        // Each case drops the table of the one before, so the load that follows starts afresh with
        // the new number.
        Reset_Application_Table();
        Run_With_Mask(c.application);
        // The selection depends on the running program, so it has to come after the load.
        Select_EC5_Groups();
        std::string groups;
        // Group 0 is the leftmost digit. The joint programs thus have group 7 alone, the timber
        // member program all but 7, and the roof program all but 7 and 8.
        for (int g = 0; g < EC5_GROUP_COUNT; g++)
            groups += Get_EC5_Group(g) ? '1' : '0';
        EXPECT_EQ(groups, c.groups) << c.application;
    }
    // The heading, then only the chapter table.
    Reset_Application_Table();
    // Index 1 is a joint program that the cases above leave out.
    Run_With_Mask(Timber_Joint_Application_Numbers[1]);
    std::string text = Print(Print_EC5_Parameters);
    EXPECT_NE(text.find("Ausgewählte Nachweisparameter"), std::string::npos);
    EXPECT_EQ(text.find("Materialsicherheitsbeiwerte"), std::string::npos);
    // The pattern takes in the start of the following line, so it matches the word as the heading
    // of a table and not a mention of it elsewhere.
    EXPECT_EQ(text.find("Modifikationsbeiwerte\n2 0"), std::string::npos);
    EXPECT_NE(text.find(" 2.3.1.2(2)P  Tabelle NA.1 anwenden"), std::string::npos);
}

TEST_F(NadFixedRows, En1996AccidentalRowsOnlyForTheMasonryPrograms) {
    Run_With_Mask(Masonry_Application_Numbers[1]);
    EXPECT_NE(Print(Print_EC6_Parameters).find("Erdbeben-Bemessungssituation"), std::string::npos);
    Reset_Application_Table();
    // The mask is the same as for the masonry program, so the missing row is due to the
    // application number alone.
    Run_With_Mask(Timber_Roof_Application_Number);
    std::string text = Print(Print_EC6_Parameters);
    EXPECT_EQ(text.find("Erdbeben-Bemessungssituation"), std::string::npos);
    // The row for the ordinary design situations must remain, which shows that the print was not
    // simply empty.
    EXPECT_NE(text.find("- ständige und vorübergehende"), std::string::npos);
}

TEST_F(NadFixedRows, En1992FlagsOfTheConcretePrograms) {
    Run_With_Mask(Concrete_Bridge_Application_Number);
    Set_EC2_Relevance_Flags();
    EXPECT_EQ(Get_EC2_Relevance_Flag(EC2_FLAG_BUILDINGS), 0);
    EXPECT_EQ(Get_EC2_Relevance_Flag(EC2_FLAG_BRIDGES), 1);
    // The sum is 2 when both flags are set, each being 0 or 1.
    EXPECT_EQ(Get_EC2_Relevance_Flag(0) + Get_EC2_Relevance_Flag(2), 2);
    // Without the building flag the partial factors are the bridges'.
    EXPECT_NE(Print(Print_EC2_Parameters).find("\xC0\xCE\\c\xCEr = 1.50"), std::string::npos);
    Reset_Application_Table();
    Run_With_Mask(Steel_Member_Application_Number); // no concrete program: the three base flags
    Set_EC2_Relevance_Flags();
    std::string flags;
    for (int k = 0; k < EC2_RELEVANCE_FLAG_COUNT; k++)
        flags += Get_EC2_Relevance_Flag(k) ? '1' : '0';
    // Flag 0 is on the left; the three that are set are 0, 2 and the third from the end.
    EXPECT_EQ(flags, "101000000000000000000000000000100");
}

TEST_F(NadFixedRows, En1993RowsOfTheSteelPrograms) {
    struct Case {
        int application;
        const char *rows;
    } cases[] = {
        {Steel_Member_Application_Number, "1100110000"},
        {Steel_Column_Base_Application_Number, "1000100000"},
        {Timber_Roof_Application_Number, "0000000000"},
    };
    // Every case has EN 1993 in its mask, yet the roof program gets no row at all: here too the
    // number of the program decides. The steel member program gets rows 0, 1, 4 and 5, the column
    // base program 0 and 4.
    for (const Case &c : cases) {
        Reset_Application_Table();
        Run_With_Mask(c.application);
        Set_EC3_Print_Rows();
        std::string rows;
        for (int k = 0; k < EC3_PRINT_ROW_COUNT; k++)
            rows += Get_EC3_Print_Row(k) ? '1' : '0';
        EXPECT_EQ(rows, c.rows) << c.application;
    }
}

TEST_F(NadTables, En1999JointFactorsNeedTheMemberFactors) {
    // The digits of options stand for the member factors, the row for failure in tension and the
    // joint factors. In "011" the leading 0 suppresses the other two although their digits are
    // set; in "1" the missing digits count as not used.
    struct Case {
        const char *options;
        bool members, m2, joints;
    } cases[] = {
        {"111", true, true, true},
        {"101", true, false, true},
        {"011", false, false, false}, // joints without members: neither
        {"1", true, false, false},
    };
    for (const Case &c : cases) {
        Reset_Application_Table();
        // Nine zeros fill the places of EN 1990 to EN 1998, so the options land in the tenth, for
        // EN 1999.
        Run_As(72, std::string("0 0 0 0 0 0 0 0 0 ") + c.options);
        std::string text = Print(Print_EC9_Parameters);
        EXPECT_EQ(text.find(" 6.1.3(1)") != std::string::npos, c.members) << c.options;
        EXPECT_EQ(text.find("Bruchversagen infolge Zug") != std::string::npos, c.m2) << c.options;
        EXPECT_EQ(text.find(" 8.1.1(2)") != std::string::npos, c.joints) << c.options;
        // This text is expected in every case, even for "011" where all three groups of rows are
        // absent.
        EXPECT_NE(text.find("Konstante, ANMERKUNG 2"), std::string::npos) << c.options;
    }
}

} // namespace

namespace {

TEST_F(NadTables, En1995ChapterTableWithoutTheAnnexVariant) {
    EC5_Parameters *block = Get_EC5_Parameters();
    ASSERT_NE(block, nullptr);
    // The variant has to be changed before the print, which takes its rows from this block.
    block->variant = 0;
    std::string text = Print(Print_EC5_Parameters);
    // The recommended rules: no annex switches, the crack factors of rule 1 after the table.
    EXPECT_EQ(text.find("Stahl in Verbindungen"), std::string::npos);
    EXPECT_EQ(text.find("Tabelle NA.4"), std::string::npos);
    // The pattern runs from the last row of the chapter table across its end mark to the title of
    // the next table, so it checks the order and the blank lines between them as well.
    EXPECT_NE(text.find("Nagelplatten\n\n\n#END_OF_TEXT\n#SHOWTABLE\n0 1 2\n Rissfaktor\n"),
              std::string::npos);
    EXPECT_NE(text.find("0 0 -1 -1 0\n k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n"),
              std::string::npos);
    // The tail has 27 characters: twelve for each end mark and three line ends. Nothing may follow
    // the second mark.
    EXPECT_EQ(text.substr(text.size() - 27), "#END_OF_TEXT\n\n#END_OF_TEXT\n");
}

} // namespace
