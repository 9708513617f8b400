// EN 1991 wind and snow tables: definitions, values per annex, variant, compare
// and copy, and their activation with the national-annex set.
#include <gtest/gtest.h>

#include <string>

#include "material/nad_en1991.h"
#include "material/nad_record.h"
#include "nad_test_env.h"

namespace {

using NadEN1991 = Nad_Environment;

// Definitions that most tests here load first; value records are then read into the tables they
// create. Each section gives a title, a subtitle, two lines of four layout numbers, then columns,
// rows and a word. "#TAB3" lands in tables[2], one below its number. #TAB0 and #TAB11 bracket the
// accepted numbers, so of these five sections only three are kept.
const char *Definitions = "Kopf\n"
                          "#TAB0\nNull\nnull\n1 2 3 4\n5 6 7 8\n1 1 w\n"
                          "#TAB3\nSchnee\nZonen\n1 2 3 4\n11 22 7 8\n4 5 Wort\n"
                          "#TAB8\nAcht\nacht\n0 0 0 0\n0 0 0 0\n2 1 a\n"
                          "#TAB9\nNeun\nneun\n0 0 0 0\n0 0 0 0\n1 2 b\n"
                          "#TAB11\nElf\nelf\n0 0 0 0\n0 0 0 0\n1 1 c\n";

// Builds one annex record whose number counts match the sizes in Definitions: twenty values for
// the 4 by 5 #TAB3, one line of two for the 2 by 1 #TAB8, two lines of one for the 1 by 2 #TAB9.
// Change the sizes there and these must follow. With base 200 the #TAB3 values run from 200 to
// 219.
std::string Record_Of(const char *name, double base) {
    std::string text =
        std::string("#NAD\n") + name + "\n 1\n~DATA\n 1 5 6\n~TAB3\nWerte " + name + "\n";
    for (int i = 0; i < 20; i++) {
        text += ' ';
        text += std::to_string(base + i);
    }
    text += "\n~TAB8\nacht\n 1 2\n~TAB9\nneun\n 3\n 4\n~TAB99\n 3 0 7 8 9\n";
    return text;
}

TEST_F(NadEN1991, DefinitionsWithSizesAndLayout) {
    static EC1_Tables b;
    Write_File("DATA/NAD/VEKS-Tabs.def", Definitions);
    EXPECT_EQ(Load_EC1_Table_Definitions(&b), 3);
    EXPECT_EQ(b.tables[0], nullptr);
    ASSERT_NE(b.tables[2], nullptr);
    EXPECT_STREQ(b.tables[2]->title, "Schnee");
    EXPECT_STREQ(b.tables[2]->subtitle, "Zonen");
    EXPECT_STREQ(b.tables[2]->word, "Wort");
    EXPECT_EQ(b.tables[2]->columns, 4);
    EXPECT_EQ(b.tables[2]->rows, 5);
    // The second layout line is stored relative to the first: 11 - 1 = 10 and 22 - 2 = 20.
    EXPECT_EQ(b.tables[2]->layout[4], 10);
    EXPECT_EQ(b.tables[2]->layout[5], 20);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(b.tables[2]->values[i], 0.0);
    EXPECT_EQ(b.tables[2]->valid, 0);
    Free_EC1_Tables(&b);
    EXPECT_EQ(b.tables[2], nullptr);
}

// A size the definition file cannot mean ends the reading; no table of it is kept.
TEST_F(NadEN1991, BrokenSizesAreRejected) {
    static EC1_Tables b;
    Write_File("DATA/NAD/VEKS-Tabs.def", "#TAB1\nEins\neins\n0 0 0 0\n0 0 0 0\n2 2 a\n"
                                         "#TAB2\nZwei\nzwei\n0 0 0 0\n0 0 0 0\n-3 100000 b\n"
                                         "#TAB4\nVier\nvier\n0 0 0 0\n0 0 0 0\n1 1 c\n");
    // Only #TAB1 counts. The negative column count in #TAB2 stops the reading, so the well-formed
    // #TAB4 after it is not reached either.
    EXPECT_EQ(Load_EC1_Table_Definitions(&b), 1);
    EXPECT_NE(b.tables[0], nullptr);
    EXPECT_EQ(b.tables[1], nullptr);
    EXPECT_EQ(b.tables[3], nullptr);
    Free_EC1_Tables(&b);
    // A word of 150 characters is refused like a bad size, although the 2 by 2 size before it is
    // valid.
    Write_File("DATA/NAD/VEKS-Tabs.def",
               "#TAB1\nEins\neins\n0 0 0 0\n0 0 0 0\n2 2 " + std::string(150, 'w') + "\n");
    EXPECT_EQ(Load_EC1_Table_Definitions(&b), 0);
    EXPECT_EQ(b.tables[0], nullptr);
    // Layout pairs are kept as differences; one that overflows an int is a broken definition
    // (found by the fuzz target: 6 - -2147483648).
    for (const char *layout : {"-2147483648 0 0 0\n6 0 0 0\n", "0 -2 0 0\n0 2147483647 0 0\n"}) {
        // Both layouts exceed 2147483647 once subtracted: 6 - (-2147483648) = 2147483654 and
        // 2147483647 - (-2) = 2147483649. #TAB1 before them must survive.
        Write_File("DATA/NAD/VEKS-Tabs.def",
                   std::string("#TAB1\nEins\neins\n0 0 0 0\n0 0 0 0\n1 1 a\n#TAB2\nZwei\nzwei\n") +
                       layout + "1 1 b\n");
        EXPECT_EQ(Load_EC1_Table_Definitions(&b), 1) << layout;
        EXPECT_NE(b.tables[0], nullptr);
        EXPECT_EQ(b.tables[1], nullptr) << layout;
        Free_EC1_Tables(&b);
    }
}

TEST_F(NadEN1991, ValuesByPrefixChoicesAndVariant) {
    static EC1_Tables b;
    Write_File("DATA/NAD/VEKS-Tabs.def", Definitions);
    Load_EC1_Table_Definitions(&b);
    Write_File("DATA/NAD/VEKS-Tabs.val",
               Record_Of("EC-Standardparameter", 100) + Record_Of("Deutschland", 200) +
                   "#NAD\nNorwegen\n 2\n~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n");
    // The prefix "Deutsch" is enough to select "Deutschland". The standard record stands first in
    // the file with base 100, so 219 as the last value shows that the right record was read.
    Load_EC1_Values(0, "Deutsch", &b);
    EXPECT_EQ(b.tables[2]->valid, 1);
    EXPECT_STREQ(b.tables[2]->description, "Werte Deutschland");
    EXPECT_EQ(b.tables[2]->values[19], 219.0);
    EXPECT_EQ(b.data_1, 5);
    EXPECT_EQ(b.data_2, 6);
    // The ~TAB99 line "3 0 7 8 9" starts with its count; the choices follow the 0, so choices[2]
    // is 9.
    EXPECT_EQ(b.choices[2], 9);
    EXPECT_EQ(b.mode, 1);

    Load_EC1_Values(0, "Norwegen", &b);
    EXPECT_EQ(b.mode, 2);
    EXPECT_EQ(b.choices[9], 10); // ten of twelve

    // Variant 1 sets mode 2, keeps #TAB8 and drops #TAB9 with its description; variant 0 sets mode
    // 1 and drops #TAB8.
    Apply_EC1_Variant(&b, 1);
    EXPECT_EQ(b.mode, 2);
    EXPECT_EQ(b.tables[8]->valid, 0);
    EXPECT_EQ(b.tables[8]->description, nullptr);
    EXPECT_EQ(b.tables[7]->valid, 1);
    Apply_EC1_Variant(&b, 0);
    EXPECT_EQ(b.mode, 1);
    EXPECT_EQ(b.tables[7]->valid, 0);
    Free_EC1_Tables(&b);
}

// Tables of different sizes are never indexed past the smaller one.
TEST_F(NadEN1991, CompareAndCopyOnlyMatchingSizes) {
    static EC1_Tables a, b;
    Write_File("DATA/NAD/VEKS-Tabs.def", Definitions);
    Load_EC1_Table_Definitions(&a);
    Load_EC1_Table_Definitions(&b);
    Write_File("DATA/NAD/VEKS-Tabs.val", Record_Of("A", 1) + "#NAD\nx\n#NAD\nB\n 1\n~TAB3\nb\n");
    Load_EC1_Values(0, "A", &a);
    Load_EC1_Values(0, "A", &b);
    // 0 means equal here, whereas the EN 1996 and EN 1999 compare functions return 1 for equal.
    EXPECT_EQ(Compare_EC1_Tables(&a, &b), 0);
    b.tables[2]->values[7] += 0.001;
    EXPECT_EQ(Compare_EC1_Tables(&a, &b), 1);
    b.tables[2]->values[7] -= 0.001;
    b.choices[0] = 99;
    EXPECT_EQ(Compare_EC1_Tables(&a, &b), 1);
    EXPECT_EQ(Copy_EC1_Tables(&b, &a), 6);
    EXPECT_EQ(Compare_EC1_Tables(&a, &b), 0);
    // The copy carries its own description, yet the comparison above gave 0: descriptions do not
    // count as a difference.
    EXPECT_STREQ(b.tables[2]->description, "benutzerdefiniert, editierbar");

    // A table of another size is different and is not copied into.
    b.tables[2]->rows = 2;
    EXPECT_EQ(Compare_EC1_Tables(&a, &b), 1);
    Copy_EC1_Tables(&b, &a);
    // The refused copy also leaves the target table marked as not valid, so its old values no
    // longer count as filled.
    EXPECT_EQ(b.tables[2]->valid, 0);
    b.tables[2]->rows = 5;
    Free_EC1_Tables(&a);
    Free_EC1_Tables(&b);
}

TEST_F(NadEN1991, WrittenRecordReadsBack) {
    static EC1_Tables a, b;
    Write_File("DATA/NAD/VEKS-Tabs.def", Definitions);
    Load_EC1_Table_Definitions(&a);
    Load_EC1_Table_Definitions(&b);
    // The base 1.5 gives fractional values, so the round trip also covers decimals.
    Write_File("DATA/NAD/VEKS-Tabs.val", Record_Of("A", 1.5));
    Load_EC1_Values(0, "A", &a);
    EXPECT_EQ(Save_EC1_Values(0, "Meins", &a), 1);
    // Until this load b has definitions only, so its match with a has to come from the saved
    // record.
    Load_EC1_Values(1, "Meins", &b);
    EXPECT_EQ(Compare_EC1_Tables(&a, &b), 0);
    EXPECT_EQ(b.mode, a.mode);
    Free_EC1_Tables(&a);
    Free_EC1_Tables(&b);
}

// A table the new annex's record does not fill loses the previous annex's values.
TEST_F(NadEN1991, ActivationClearsTheValidFlags) {
    Install_Shipped_Sets();
    Write_File("DATA/NAD/VEKS-Tabs.def", Definitions);
    Write_File("DATA/NAD/VEKS-Tabs.val", "#NAD\nDeutschland\n 1\n~TAB3\nde\n" +
                                             std::string(20, '1') +
                                             "\n#NAD\nx\n#NAD\nEC-Standardparameter\n 1\n");
    EC1_Tables *t = Get_EC1_Tables();
    ASSERT_NE(t->tables[2], nullptr);
    // The flag must be seen set here, or the 0 after the activation would prove nothing.
    EXPECT_EQ(t->tables[2]->valid, 1);
    Load_NAD_List();
    // The name has to be in the list: an unknown one falls back to "Deutschland", whose record
    // carries #TAB3.
    Set_Active_NAD_Name("EC-Standardparameter");
    Activate_NAD();
    EXPECT_EQ(t->tables[2]->valid, 0);
    EXPECT_EQ(t->tables[2]->description, nullptr);
}

} // namespace
