/*
 * Prints the parameter list of the example joint and searches the text for the German lines that a
 * joint kind, connection type or row count should bring up. The fixture fills one geometry before
 * a test, the test changes the few fields it is about, and Printed() turns the geometry into a
 * string. The paragraph functions take no handle, so their state is shared by successive prints
 * and has to be reset between them. Expected texts contain the control marks around subscripts
 * just as the printer emits them.
 */
#include "joint/joint_print.h"

#include <gtest/gtest.h>

#include <string>

#include "joint/joint_example.h"
#include "oli/paragraph.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

class JointPrint : public ::testing::Test {
  protected:
    // A member, so the tables exist before SetUp() builds the example geometry and stay until the
    // test has made its last print.
    test_files::Shipped_Profile_Tables tables;
    Joint_Geometry g = {};

    void SetUp() override { Set_Example_Joint_Geometry(&g); }

    std::string Printed(int *result = nullptr) {
        // Some tests print more than once. Starting from a closed paragraph and the default format
        // keeps one print from colouring the next.
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            int r = Print_Joint_Parameters(&g, list, 0);
            if (result)
                *result = r;
            // Closed on the same stream while it is still being written, so a paragraph left open
            // by the print also ends up in the returned text.
            Close_Oli_Paragraph(list);
        });
    }
    static bool Has(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(JointPrint, BeamToColumnJointWithEndPlate) {
    // Starts at a value other than the expected 0, which shows that the callback ran and stored
    // its result.
    int result = -1;
    const std::string text = Printed(&result);
    EXPECT_EQ(0, result);
    for (const char *line :
         {"╬HParameter der Stütze", "╬HParameter des Trägers", "╬HSchrauben",
          "╬HNachweisparameter", "geschraubter Stirnblechanschluss:", "Schrauben im Anschluss:",
          "3 Schraubenreihen mit je 2 Schrauben", "Schweißnähte im Anschluss:",
          "Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 90.0 mm,  p╬\\2-3╬r = "
          "170.0 mm\n"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    EXPECT_EQ(0, Print_Joint_Parameters(nullptr, stdout, 0));
}

// The share of the compression that the bottom flange passes by contact follows the welds, as
// the weld checks use it: 40 % as given, 90 % cut to 75 %, none without a share.
TEST_F(JointPrint, ContactShareFollowsTheWelds) {
    const struct {
        double share;
        const char *line;
    } cases[] = {{0.4, "40% der Druckspannung"}, {0.9, "75% der Druckspannung"}, {0.0, nullptr}};
    for (const auto &c : cases) {
        g.side[0].side_value_5 = c.share;
        const std::string text = Printed();
        if (c.line)
            EXPECT_TRUE(Has(text, std::string(c.line) + " wird über Kontakt abgetragen\n"))
                << c.share << "\n" << text;
        else
            EXPECT_FALSE(Has(text, "über Kontakt")) << text;
    }
}

TEST_F(JointPrint, BeamSpliceHasNoColumnPart) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    const std::string text = Printed();
    EXPECT_FALSE(Has(text, "Parameter der Stütze")) << text;
    EXPECT_TRUE(Has(text, "Parameter des Trägers")) << text;
}

TEST_F(JointPrint, RowListsBreakAfterTheFourthEntryThenEveryThird) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    Beam_Side_Data &s = g.side[0];
    s.bolts_per_row = 4;
    // A break needs a further entry behind it: 4 rows end with the fourth entry and have none, 6
    // rows break after the fourth, 8 rows after the fourth and the seventh.
    const struct {
        int rows;
        int breaks;
    } cases[] = {{4, 0}, {6, 1}, {8, 2}};
    for (const auto &c : cases) {
        s.bolt_rows = c.rows;
        for (int k = 0; k < c.rows; k++)
            s.bolts_in_row[k] = 4;
        const std::string text = Printed();
        const size_t from = text.find("Reihe 1:");
        ASSERT_NE(std::string::npos, from) << text;
        // Cut off before the spacing list, whose own line breaks must not be counted. Without
        // "Achsabstand" the length becomes huge and substr() takes the rest of the text.
        const std::string list = text.substr(from, text.find("Achsabstand", from) - from);
        int breaks = 0;
        for (size_t at = list.find(",  \n"); at != std::string::npos; at = list.find(",  \n", at + 1))
            breaks++;
        EXPECT_EQ(c.breaks, breaks) << c.rows << "\n" << list;
        if (c.rows == 8) {
            EXPECT_TRUE(Has(list, "Reihe 4: 4 Schrauben,  \n")) << list;
            EXPECT_TRUE(Has(list, "Reihe 7: 4 Schrauben,  \n")) << list;
        }
    }
}

TEST_F(JointPrint, SpacingListsBreakAfterTheThirdThenEverySixth) {
    Beam_Side_Data &s = g.side[0];
    s.bolt_rows = 11; // ten spacings: a break after the third and the ninth
    // p[k] lies between rows k+1 and k+2, so p[2] is printed as 3-4 and p[8] as 9-10.
    for (int k = 0; k < 10; k++)
        s.p[k] = 60.0;
    const std::string text = Printed();
    EXPECT_TRUE(Has(text, "p╬\\3-4╬r = 60.0 mm,\n")) << text;
    EXPECT_TRUE(Has(text, "p╬\\9-10╬r = 60.0 mm,\n")) << text;
    EXPECT_FALSE(Has(text, "p╬\\4-5╬r = 60.0 mm,\n")) << text;
}

TEST_F(JointPrint, CoverPlatesMergeEqualFlangeSets) {
    g.kind = JOINT_KIND_BEAM_SPLICE;
    g.side[0].connection_type = CONNECTION_COVER_PLATES;
    const std::string text = Printed();
    for (const char *line : {"geschraubter Laschenanschluss:", "Laschen am Ober- und Untergurt:",
                             "Außenlasche: ", "Innenlasche: ", "3 x 1 Schrauben je Gurthälfte",
                             "Laschen am Steg:", "2 Laschen: ", "3 x 3 Schrauben"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    EXPECT_FALSE(Has(text, "Laschen am Untergurt:")) << text;
    // One differing thickness is enough to give the bottom flange a heading of its own. The common
    // heading reads "Ober- und Untergurt" and so cannot match this search.
    g.splice[2].outer_plate.t = 10.0;
    EXPECT_TRUE(Has(Printed(), "Laschen am Untergurt:"));
}

} // namespace

namespace {

// The plate at the beam's tension flange is a "Zugblech" only in a frame corner; at a
// stiffened column it is the column stiffener, printed with the column.
TEST_F(JointPrint, TensionPlateOnlyInAFrameCorner) {
    g.side[0].connection_type = CONNECTION_WELDED;
    g.column.stiffeners = 1;
    g.column.stiffener.t = 10.0;
    std::string text = Printed();
    EXPECT_TRUE(Has(text, "geschweißter Anschluss:")) << text;
    EXPECT_FALSE(Has(text, "Zugblech")) << text;
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.corner_variant = 1;
    g.a_z_f = 5.0;
    g.a_z_w = 4.0;
    text = Printed();
    EXPECT_TRUE(Has(text, "Zugblech: ")) << text;
    EXPECT_TRUE(Has(text, "Schweißnähte a╬\\z,f╬r = 5.0 mm, a╬\\z,w╬r = 4.0 mm\n")) << text;
    g.corner_variant = 3;
    EXPECT_FALSE(Has(Printed(), "Zugblech")) << text;
}

// Column head of a T-joint between beams whose top edges are 30 mm apart on a 270 mm column:
// atan(30/270) = 6.34°.
TEST_F(JointPrint, ColumnHeadInclinationOfATJoint) {
    g.kind = JOINT_KIND_CORNER_HEAD;
    g.corner_variant = 1;
    g.sides = JOINT_SIDE_BOTH;
    // Both beams are alike, so the slope of the head comes from side_offset alone.
    g.side[1] = g.side[0];
    g.side[0].connection_type = g.side[1].connection_type = CONNECTION_WELDED;
    g.side_offset = 30.0;
    const std::string text = Printed();
    EXPECT_TRUE(Has(text, "Neigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = 6.3°"))
        << text;
}

} // namespace
