#include "oli/leaders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

class Leaders : public Drawing_Test {
  protected:
    void SetUp() override {
        Drawing_Test::SetUp();
        // Scales 0.1: th = 0.3 cm is 3 model units.
        Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 100, 50, 0.1, 0.1);
    }
    std::string Records() // after the second header
    {
        std::string r = Block_Records();
        return r.substr(r.find("5.000000\n") + 9);
    }
};

TEST_F(Leaders, Leader_Goes_To_The_Nearer_End) {
    Print_Leader_Text(0, 0, 10, 5, 0.3, "%s", "Platte");
    std::string r = Records();
    // Six characters: xs = 10 + 7 * 3 = 31; the leader ends at (10, 5).
    EXPECT_NE(r.find(" 1  0.000000 0.000000 1.000000 0.500000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  1.000000 0.500000 3.100000 0.500000\n"), std::string::npos);
    EXPECT_NE(r.find(" 10 1.180000 0.560000 1.180000 0.560000 225 "), std::string::npos);

    Memory_Stream far;
    Plot_Writer->block = far.stream;
    Print_Leader_Text(40, 0, 10, 5, 0.3, "abcde"); // xs = 28: the far end is nearer
    EXPECT_NE(far.Text().find(" 1  4.000000 0.000000 2.800000 0.500000\n"), std::string::npos);
    EXPECT_NE(far.Text().find(" 10 2.620000 0.560000 2.620000 0.560000 228 \xAE"
                              "abcde\xAF"),
              std::string::npos);
}

TEST_F(Leaders, Trailing_Blanks_Do_Not_Lengthen_The_Shelf) {
    Print_Leader_Text(0, 0, 10, 5, 0.3, "abc   ");
    EXPECT_NE(Records().find(" 1  1.000000 0.500000 2.200000 0.500000\n"), std::string::npos);
    EXPECT_NE(Records().find("\xAE"
                             "abc\xAF"),
              std::string::npos);
}

// The formatted note used to be formatted a second time: a "%s" or "%n"
// that reached it through the data read arguments that were never passed.
TEST_F(Leaders, Notes_Are_Formatted_Once) {
    Print_Leader_Text(0, 0, 10, 5, 0.3, "%s", "50% %s %n");
    Print_Flagged_Leader_Text(0, 0, 10, 5, 1, 0.3, "%d%%", 100);
    EXPECT_NE(Records().find("\xAE"
                             "50% %s %n\xAF"),
              std::string::npos);
    EXPECT_NE(Records().find("\xAE"
                             "100%\xAF"),
              std::string::npos);
}

TEST_F(Leaders, Flagged_Leader_Without_Flag) {
    Print_Flagged_Leader_Text(0, 0, 10, 5, 1, 0.3, "Nr. %d", 7);
    std::string r = Records();
    EXPECT_EQ(Count(r, " 1  "), 2); // leader and shelf only
    EXPECT_EQ(Count(r, " 18 "), 0);
    EXPECT_NE(r.find(" 20  1\n 4 2\n 31\n"), std::string::npos);
    Memory_Stream flag;
    Plot_Writer->block = flag.stream;
    Print_Flagged_Leader_Text(0, 0, 10, 5, 0, 0.3, "Nr. %d", 7);
    EXPECT_EQ(Count(flag.Text(), " 1  "), 5);
    EXPECT_EQ(Count(flag.Text(), " 18 3 "), 1);
}

TEST_F(Leaders, Hatched_Strip_Above_A_Horizontal_Line) {
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 10, 5, 1, 1);
    Draw_Hatched_Strip(0, 0, 10, 0, 1, 1);
    std::string r = Block_Records();
    EXPECT_NE(r.find(" 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 1.000000 "
                     "0.000000 1.000000 \n"),
              std::string::npos);
    std::string plot = Plot_Entities();
    EXPECT_EQ(Count(plot, "-line"), 11); // x = 0, 1, ... 10 on y = 0
    EXPECT_EQ(Count(r, " 18 4 "), 1);
    EXPECT_EQ(Count(plot, "-area"), 0); // the polygon goes to the list only
    EXPECT_NE(plot.find("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
                        "-point @2 -0.997021 0.997021\n"),
              std::string::npos);
    EXPECT_NE(plot.find("( @21 10.000000 0.000000 ) #22 0 0 1 0.0\n-point @22 9.002979 0.997021\n"),
              std::string::npos);
}

TEST_F(Leaders, Hatched_Strip_Without_Fills_Keeps_Its_Hatch) {
    Set_Fill_Switch(0);
    Draw_Hatched_Strip(0, 0, 10, 0, 1, 1);
    EXPECT_EQ(Count(Records(), " 18 "), 0);
    EXPECT_EQ(Count(Plot_Entities(), "-line"), 11);
}

// A side outside 0 to 3 or a width of 0 gave a hatch step of (0, 0) and the
// hatch walk never ended with a plot file open.
TEST_F(Leaders, Hatched_Strip_Without_Step_Ends) {
    Draw_Hatched_Strip(0, 0, 10, 0, 0, 1);
    Draw_Hatched_Strip(0, 0, 10, 0, 1, 5);
    Draw_Hatched_Strip(0, 0, 10, 0, 1, -1);
    EXPECT_EQ(Count(Plot_Entities(), "-line"), 0);
    EXPECT_EQ(Count(Records(), " 30\n"), 3);
    EXPECT_EQ(Count(Records(), " 31\n"), 3);
}

// A width far below the resolution of the coordinates gave a step that did not
// move the walk either.
TEST_F(Leaders, Hatched_Strip_With_A_Vanishing_Step_Ends) {
    Draw_Hatched_Strip(1e8, 1e8, 1e8 + 10, 1e8, 1e-9, 1);
    EXPECT_EQ(Count(Plot_Entities(), "-line"), 0);
}

TEST_F(Leaders, Drawing_Golden) {
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 10, 5, 1, 1);
    Set_Extended_Graphic_Mode(1);
    Print_Leader_Text(1, 1, 2, 2, 0.2, "Kopfplatte t = %d mm", 20);
    Print_Leader_Text(9, 1, 5, 2, 0.2, "%s", "Steife");
    Print_Flagged_Leader_Text(1, 3, 2, 4, 0, 0.2, "%s", "Schweissnaht");
    Draw_Hatched_Strip(6, 3, 9, 3, 0.5, 0);
    Draw_Hatched_Strip(6, 3.5, 6, 4.5, 0.5, 1);
    Open_Graphic_Block(Plot_Writer->block, 0, 5, 10, 0, 1, 1, 0, nullptr);
    Print_Flagged_Leader_Text(1, 1, 2, 2, 0, 0.2, "%s", "unten");
    Draw_Hatched_Strip(4, 2, 7, 2, 0.5, 2);
    Expect_Golden_Drawing("leaders_drawing");
}

} // namespace
