// Drawings' labels as a reader sees them: two texts that touch read as one, a number and its
// raised decimal are one; a drawing reduced to the page's text width says the scale it is
// drawn at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/drawing_labels.h"
#include "platform/layout/page_layout.h"

namespace {

using namespace oli_layout;

TEST(Drawing_Labels, TextsThatTouchCountAsOneOverTheOther) {
    // Two dimension texts 3 mm wide and 2 mm high, the second gap cm right of the first.
    struct Case {
        const char *name;
        double gap;
        int group_a, group_b;
        const char *second;
        int pairs;
    } cases[] = {
        {"apart by a millimetre", 0.1, -1, -1, "45", 0},
        {"apart by half a millimetre", 0.05, -1, -1, "45", 0},
        {"touching: \"24\" \"45\" reads 2445", 0.0, -1, -1, "45", 1},
        {"a fifth of a millimetre between", 0.02, -1, -1, "45", 1},
        {"one over the other", -0.1, -1, -1, "45", 1},
        {"a number and its raised decimal", 0.0, 3, 3, "5", 0},
        {"of two groups", 0.0, 3, 4, "5", 1},
        {"the same text drawn twice at one place", -0.3, -1, -1, "24", 0},
    };
    for (const Case &c : cases) {
        Painted_Drawing drawing;
        drawing.space[2] = drawing.space[3] = 10;
        drawing.labels.push_back({{1.0, 1.0, 1.3, 1.2}, "24", c.group_a});
        drawing.labels.push_back({{1.3 + c.gap, 1.0, 1.6 + c.gap, 1.2}, c.second, c.group_b});
        EXPECT_EQ(Labels_Covering(drawing), c.pairs) << c.name;
    }
}

// A block with the scale line "Maßstab 1:2.5" 40 cm wide is drawn reduced to the text width of
// 17 cm: at 1:2.5 x 40 / 17 = 1:5.9, of the usual series 1:10; 40 cm high, to 25 cm: at 1:4.0,
// so 1:5; each line says the scale drawn, the one chosen and why. A block that fits keeps its
// line, and so does one wider than the text width whose lines and labels stand within it (its
// label rows empty). (The window: left, right, top, bottom; the line drawn: from, to.)
TEST(Drawing_Labels, AReducedDrawingSaysTheScaleItIsDrawnAt) {
    struct Case {
        const char *window, *line_drawn;
        const char *line; // UTF-8
    } cases[] = {
        {"0 40 8 0", " 1  0 1 40 1\n",
         "Ma\xC3\x9Fstab 1:10.0 (gew\xC3\xA4hlt 1:2.5, passt nicht auf die Seite)"},
        {"0 8 40 0", " 1  0 1 8 40\n",
         "Ma\xC3\x9Fstab 1:5.0 (gew\xC3\xA4hlt 1:2.5, passt nicht auf die Seite)"},
        {"0 12 8 0", " 1  0 1 12 1\n", "Ma\xC3\x9Fstab 1:2.5"},
        {"0 40 8 0", " 1  0 1 12 1\n", "Ma\xC3\x9Fstab 1:2.5"},
    };
    for (const Case &c : cases) {
        const std::string list = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + c.window +
                                 "\n" + c.line_drawn + " 2 0.5 0.3 \xae" "Ma\xe1stab 1:2.5\xaf\n -1\n";
        std::vector<Drawing_Text> texts;
        ASSERT_EQ(Drawing_Texts_Of_List(list, &texts), 0);
        ASSERT_EQ(texts.size(), 1u) << c.window;
        EXPECT_EQ(texts[0].text, c.line) << c.window << c.line_drawn;
    }
}


// A drawing at "Maßstab 1:5.0" whose labels cannot be placed apart in its space (two dozen
// numbers on a block 2 cm by 1 cm) is drawn larger, at the nearest scale of the usual series
// at which they can, and its line names both and why; the labels then cover none another.
TEST(Drawing_Labels, ADrawingTooSmallForItsLabelsIsDrawnLargerAndSaysWhy) {
    std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0.5 2 0.5\n";
    for (int i = 0; i < 24; ++i)
        list += " 2 " + std::to_string(0.2 + 0.05 * (i % 6)) + " " +
                std::to_string(0.2 + 0.1 * (i / 6)) + " \xae" + std::to_string(1000 + i) + "\xaf\n";
    list += " 2 0 -0.3 \xae" "Ma\xe1stab 1:5.0\xaf\n -1\n";
    std::vector<Drawing_Text> texts;
    ASSERT_EQ(Drawing_Texts_Of_List(list, &texts), 0);
    const std::string head = "Ma\xC3\x9Fstab 1:",
                      tail = " (gew\xC3\xA4hlt 1:5.0, zu klein f\xC3\xBCr die Beschriftung)";
    const std::string &line = texts.back().text;
    ASSERT_EQ(line.rfind(head, 0), 0u) << line;
    ASSERT_GT(line.size(), tail.size());
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    const std::string drawn = line.substr(head.size(), line.size() - tail.size() - head.size());
    EXPECT_TRUE(drawn == "1.0" || drawn == "2.0" || drawn == "2.5") << line;
    std::vector<Painted_Drawing> drawings;
    ASSERT_EQ(Painted_Drawings_Of_List(list, &drawings), 0);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(Labels_Covering(drawings[0]), 0);
    EXPECT_EQ(Labels_Outside(drawings[0]), 0);

    // The views under it, under their heading and side by side by their margins, follow it at
    // the scale its line states; the text after them is laid out as before.
    const double enlarged = 5.0 / atof(drawn.c_str());
    std::string views = list;
    views += "#SHOWPARA\n0x0\n4\n-1\n Details\n#END_OF_TEXT\n0x0\n-1\n";
    views += "#OLI storeYPosition 1\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0 2 1\n -1\n";
    views += "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 2.400 0.000\n";
    views += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0 2 1\n -1\n";
    views += "#OLI setMarginsCM 1 0.000 0.000\n";
    views += "#SHOWPARA\n0x0\n4\n-1\n Datencheck\n#END_OF_TEXT\n0x0\n-1\n";
    views += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0 2 1\n -1\n";
    ASSERT_EQ(Painted_Drawings_Of_List(views, &drawings), 0);
    ASSERT_EQ(drawings.size(), 4u);
    for (size_t i : {1, 2}) {
        EXPECT_NEAR(drawings[i].space[2] - drawings[i].space[0], 2 * enlarged + 1.0, 1e-6) << i;
    }
    EXPECT_NEAR(drawings[2].space[0] - drawings[1].space[0], 2.4 * enlarged, 1e-6);
    EXPECT_NEAR(drawings[3].space[2] - drawings[3].space[0], 2 + 1.0, 1e-6);
}

} // namespace
