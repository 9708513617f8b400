/*
 * Checks how load combinations become short text labels and how the printed table carries them.
 * Each test fills a Combinations list, passes it to Write_Load_Combination_Table and then reads
 * Get_Combination_Label or the captured stream. The table call builds the labels even when its
 * stream is null, and the next call replaces them, so labels are read right after the call for
 * their list.
 */
#include "oli/load_table_print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "paragraph_capture.h"

using oli_test::List_Capture;

namespace {

// A list freed at the end.
struct Combinations : Load_Combination_List {
    Combinations(int load_cases, int combinations) {
        Init_Load_Combination_List(load_cases, combinations, this);
    }
    ~Combinations() { Free_Load_Combination_List(this); }
    // Fills both factor rows of combination c from index 0. Neither list may hold more values than
    // the load cases given to the constructor.
    void Factors(int c, std::initializer_list<double> first, std::initializer_list<double> second) {
        int i = 0;
        for (double f : first)
            combinations[c].first_factors[i++] = f;
        i = 0;
        for (double f : second)
            combinations[c].second_factors[i++] = f;
    }
};

const char *Situation(int code) {
    return code == 1 ? "ständig" : "außergewöhnlich";
}
const char *Case_Name(int index) {
    return index == 0 ? "G" : "Q%s";
}

// Cases with the same pair of factors share one bracket, in the order in which the pairs first
// occur, and a factor of 1 is not written. In combination 2 the first factor 0 drops Lf2, and the
// other two give 1.35 and 0.9 before (Lf1+Lf3).
TEST(Load_Combination_Labels, Groups_Factors_And_Left_Out_Cases) {
    Combinations list(3, 6);
    EXPECT_EQ(list.no_names, 1);
    EXPECT_EQ(list.load_case_numbers[2], 3);
    list.Factors(0, {1.35, 1.35, 1.5}, {1, 1, 1});
    list.Factors(1, {1, 1, 1}, {1, 1, 1});
    list.Factors(2, {1.35, 0, 1.35}, {0.9, 1, 0.9});
    list.Factors(3, {1, 1.5, 1}, {1, 1, 1});
    list.Factors(4, {0, 0, 0}, {1, 1, 1});
    list.Factors(5, {1.35, 1.5, 1.5}, {1, 1, 1});
    Write_Load_Combination_Table(nullptr, &list);
    EXPECT_STREQ(Get_Combination_Label(0), "1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬rLf3");
    EXPECT_STREQ(Get_Combination_Label(1), "Lf1+Lf2+Lf3");
    EXPECT_STREQ(Get_Combination_Label(2), "1.35╬/.╬r0.9╬/.╬r(Lf1+Lf3)");
    EXPECT_STREQ(Get_Combination_Label(3), "Lf1+Lf3+1.5╬/.╬rLf2");
    EXPECT_STREQ(Get_Combination_Label(4), "");
    EXPECT_STREQ(Get_Combination_Label(5), "1.35╬/.╬rLf1+1.5╬/.╬r(Lf2+Lf3)");
    EXPECT_STREQ(Get_Combination_Label(6), "???");
    EXPECT_STREQ(Get_Combination_Label(-1), "???");

    list.load_case_numbers[1] = -1; // never in a label
    list.load_case_label = Case_Name;
    Write_Load_Combination_Table(nullptr, &list);
    // The callback gets the position counted from 0, not the load case number: the case numbered 1
    // comes out as G. The %s in the other name must reach the label unformatted.
    EXPECT_STREQ(Get_Combination_Label(0), "1.35╬/.╬rG+1.5╬/.╬rQ%s");
    EXPECT_STREQ(Get_Combination_Label(1), "G+Q%s");
}

TEST(Load_Combination_Labels, Long_Labels_Are_Cut_To_75) {
    Combinations list(30, 1);
    // Thirty different factors, 1.00 to 1.29, so no two cases can share a bracket and the label
    // outgrows its limit.
    for (int i = 0; i < 30; i++)
        list.combinations[0].first_factors[i] = 1.0 + i * 0.01;
    Write_Load_Combination_Table(nullptr, &list);
    EXPECT_EQ(strlen(Get_Combination_Label(0)), 75u);
}

TEST(Load_Combination_Table, Names_Situations_And_Labels) {
    oli_test::Reset_Paragraph_Writer();
    Combinations list(2, 2);
    list.no_names = 0;
    list.situation_text = Situation;
    list.combinations[0].name = strdup("Eigengewicht + Schnee");
    list.combinations[0].situation = 1;
    list.combinations[1].situation = 2;
    list.Factors(0, {1.35, 1.5}, {1, 1});
    list.Factors(1, {1, 1}, {1, 1});
    List_Capture out;
    Write_Load_Combination_Table(out.list, &list);
    oli_test::Expect_Golden("load_table_print.oli", out.Text());
}

TEST(Load_Combination_Table, Many_Combinations_Set_The_Long_Table_Flags) {
    Combinations list(1, 11);
    list.no_situations = 1;
    list.two_line_head = 1;
    List_Capture out;
    Write_Load_Combination_Table(out.list, &list);
    std::string text = out.Text();
    EXPECT_EQ(text.rfind("#OLI setFlags 640\n", 0), 0u);
    EXPECT_NE(text.find(" 1 0 -1 -1 1 0 0 0 0 0 0 0 2\n"), std::string::npos) << text;
    // 18 is the length of the closing setFlags line with its line feed.
    EXPECT_EQ(text.substr(text.size() - 18), "#OLI setFlags 896\n");
}

} // namespace
