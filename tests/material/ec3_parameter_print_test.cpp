// EN 1993 parameter tables: the rows the running program shows and the table texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/application_numbers.h"
#include "material/ec3_parameter_print.h"
#include "material/nad_application.h"
#include "material/nad_record.h"
#include "nad_test_env.h"

namespace {

// Lets the print functions run as a chosen program. Run_As writes an application file and names
// the program in the environment, Load_Application_Table reads the entry, and Set_EC3_Print_Rows
// derives the ten row switches from it. The steps must come in this order.
class Ec3ParameterPrint : public Nad_Environment {
  protected:
    void SetUp() override {
        // Comes first, because root is used below to create the directory.
        Nad_Environment::SetUp();
        Reset_EC3_Print_Rows();
        Make_Directory(root + "/EXEC/stahl");
    }
    void TearDown() override {
        // The variable belongs to the whole process; left set, it would give the next test a
        // running program.
        unsetenv("YRD_APPLICATION_NUMBER");
        Reset_EC3_Print_Rows();
        Nad_Environment::TearDown();
    }
    // The running program with an application file; options: the EN 1993 option string, or
    // empty for an entry that gives a number instead.
    void Run_As(int number, const std::string &options) {
        char name[64];
        // Number 40 gives APP0040.DEF, padded to four digits.
        snprintf(name, sizeof name, "EXEC/stahl/APP%04d.DEF", number);
        if (options.empty())
            Write_File(name, "#NADS 8\n");
        else
            Write_File(name, "#NADS -1\n1 0 1 " + options + " 0 0 0 0 0 0\n");
        setenv("YRD_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
        // A failed ASSERT leaves only Run_As, not the calling test, and it needs a function that
        // returns void.
        ASSERT_EQ(Load_Application_Table(), number);
    }
    // One character per row, row 0 first, so "1000001000" means that rows 0 and 6 are on.
    static std::string Rows() {
        Set_EC3_Print_Rows();
        std::string rows;
        for (int k = 0; k < EC3_PRINT_ROW_COUNT; k++)
            rows += Get_EC3_Print_Row(k) ? '1' : '0';
        return rows;
    }
    static std::string Print_1() {
        return test_files::Written([](FILE *f) { EXPECT_EQ(Print_EC3_1_Parameters(f), 0); });
    }
    static std::string Print_1_5() {
        return test_files::Written([](FILE *f) { EXPECT_EQ(Print_EC3_1_5_Parameters(f), 0); });
    }
};

TEST_F(Ec3ParameterPrint, RowsFromTheApplicationTable) {
    EXPECT_EQ(Load_Application_Table(), 0); // no entry for the running program
    EXPECT_EQ(Rows(), "1111111111");
    // Clears the loaded entry before the next Run_As loads that of another program.
    Reset_Application_Table();
    Run_As(40, "1000001"); // shorter than ten: the rows beyond its end are off
    EXPECT_EQ(Rows(), "1000001000");
    Reset_Application_Table();
    Run_As(Frame_Corner_Application_Number, ""); // fixed rows of the frame-corner program
    EXPECT_EQ(Rows(), "1110001000");
    Reset_Application_Table();
    Run_As(41, ""); // a program without fixed rows
    EXPECT_EQ(Rows(), "0000000000");
    // After a reset no row is on until the rows are set again, and an index outside 0 to 9 counts
    // as off.
    Reset_EC3_Print_Rows();
    EXPECT_EQ(Get_EC3_Print_Row(0), 0);
    EXPECT_EQ(Get_EC3_Print_Row(-1), 0);
    EXPECT_EQ(Get_EC3_Print_Row(10), 0);
}

TEST_F(Ec3ParameterPrint, AllRowsWithoutEntry) {
    EXPECT_EQ(Load_Application_Table(), 0);
    // Differs from the values printed for M0 and M2, so the 1.10 below shows that the table prints
    // the current parameter.
    Get_EC3_Parameters()->ec3_1.gamma_M1 = 1.1;
    // Rows was not called here, so the print function itself must fetch the rows from the
    // application table.
    std::string text = Print_1();
    const char *expected =
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
        " Kapitel      Wert                          Bedeutung\n"
        " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"
        "              └╬\\M0╬r     = 1.00                Querschnittsversagen";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("└╬\\M1╬r     = 1.10                Stabilitätsversagen"),
              std::string::npos);
    EXPECT_NE(text.find("└╬\\M2╬r     = 1.25                Bruchversagen infolge Zug"),
              std::string::npos);
    EXPECT_NE(text.find("Schweißnähten, Blechen auf Lochleibung\n"), std::string::npos);
    EXPECT_NE(text.find("außergewöhnliche Situation"), std::string::npos);
    EXPECT_NE(text.find(" 6.3.2.3(1)   ┼╬\\LT,0╬r = "), std::string::npos);
    // With start position 0, rfind can match only at the very beginning. The output opens with a
    // heading table marked 0 0 1, and the parameter table marked 0 0 0 comes after it.
    EXPECT_EQ(text.rfind("#SHOWTABLE\n0 0 1\n", 0), 0u) << text;
    EXPECT_NE(text.find(", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"), std::string::npos);
    // The fire table follows as a second table.
    EXPECT_NE(text.find(" 2.3(1)       Brandfall"), std::string::npos);
    EXPECT_NE(text.find("└╬\\M,fi╬r   = 1.00                mechanisches Versagen"),
              std::string::npos);

    std::string plate = Print_1_5();
    EXPECT_NE(plate.find(" 3.1(1)       Anmerkung 3                   zur Berücksichtigung der "
                         "Schubverzerrungen\n"),
              std::string::npos)
        << plate;
    EXPECT_NE(plate.find(" 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des "
                         "Schubbeulens\n"),
              std::string::npos)
        << plate;
    EXPECT_EQ(Print_EC3_1_Parameters(nullptr), 1);
    EXPECT_EQ(Print_EC3_1_5_Parameters(nullptr), 1);
}

TEST_F(Ec3ParameterPrint, RowsLimitTheTables) {
    Run_As(40, "1000001");
    std::string text = Print_1();
    // With the other rows of 6.1 off, the situation stands in the heading line itself; with all
    // rows on, that column is blank there.
    EXPECT_NE(text.find(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für "
                        "Baustahl\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("M2"), std::string::npos);
    EXPECT_EQ(text.find("außergewöhnliche"), std::string::npos);
    EXPECT_EQ(text.find("6.3.2"), std::string::npos);
    EXPECT_EQ(text.find("Brandfall"), std::string::npos);
    // Row 6 brings in this text: with rows 0 and 1 alone, as for program 42 below, the plate table
    // is empty.
    EXPECT_NE(Print_1_5().find("Anmerkung"), std::string::npos);

    Reset_Application_Table();
    Run_As(42, "11");
    // No matching row means no output at all, not even a heading, and the call still returns 0.
    EXPECT_EQ(Print_1_5(), "");
}

TEST_F(Ec3ParameterPrint, BucklingRowsShowFOrKc) {
    // Switches on row 5 alone.
    Run_As(40, "000001");
    // Points at the live parameters, so each change below shows in the next print.
    EC3_1_Parameters *p = &Get_EC3_Parameters()->ec3_1;
    // A given f takes precedence: k_c is not printed although k_c_from_table is set as well.
    p->f_given = 1;
    p->f = 0.85;
    p->k_c_from_table = 1;
    std::string text = Print_1();
    EXPECT_NE(text.find(" 6.3.2.3(2)   Faktor f = 0.85 "), std::string::npos) << text;
    EXPECT_EQ(text.find("k╬\\c╬r"), std::string::npos);
    // Without f the line refers to the table, and only with k_c_from_table also at 0 does it show
    // the number, with three decimals: 0.94 becomes 0.940.
    p->f_given = 0;
    EXPECT_NE(Print_1().find("Beiwert k╬\\c╬r aus Tabelle 6.6"), std::string::npos);
    p->k_c_from_table = 0;
    p->k_c = 0.94;
    EXPECT_NE(Print_1().find("Beiwert k╬\\c╬r = 0.940 "), std::string::npos);
    p->modification_general = 1;
    EXPECT_NE(Print_1().find("von ╝╬\\LT╬r ansetzen "), std::string::npos);
}

} // namespace
