// Drawings' labels as a reader sees them: two texts that touch read as one, a number and its
// raised decimal are one; a drawing is laid out at its list's scale with its line as given.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/drawing_labels.h"
#include "platform/drawing_labels_internal.h"
#include "platform/label_widths.h"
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

// A random drawing for the placer: short lines about the page, long diagonals and lines across
// it from end to end (many cells each, their ends far from the texts they pass), lines along
// the axes, points, and texts at all angles that hold some of the lines as their own.
struct Random_Drawing {
    std::vector<Drawing_Segment> lines;
    std::vector<Drawing_Label> labels;
};

Random_Drawing Make_Random_Drawing(unsigned seed, int line_count, int label_count) {
    std::mt19937 random(seed);
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random);
    };
    Random_Drawing d;
    for (int n = 0; n < line_count; ++n) {
        const double x = uniform(0, 12), y = uniform(0, 8);
        switch (n % 6) {
        case 0: // across the drawing, corner to corner and beyond
            d.lines.push_back({uniform(-1, 1), uniform(-1, 1), uniform(11, 13), uniform(7, 9)});
            break;
        case 1: // along x or y, the whole way
            if (n % 12 == 1)
                d.lines.push_back({-0.5, y, 12.5, y});
            else
                d.lines.push_back({x, -0.5, x, 8.5});
            break;
        case 2: // a point
            d.lines.push_back({x, y, x, y});
            break;
        default:
            d.lines.push_back({x, y, x + uniform(-1, 1), y + uniform(-1, 1)});
        }
    }
    for (int k = 0; k < label_count; ++k) {
        Drawing_Label l;
        l.angle = k % 4 == 0 ? -90 : k % 7 == 0 ? uniform(-180, 180) : 0;
        const double width = uniform(0.2, 0.8);
        l.x1 = 0;
        l.y1 = -0.21;
        l.x2 = width;
        l.y2 = 0;
        l.x = uniform(0, 12);
        l.y = uniform(0, 8);
        l.text = std::to_string(100 + k % 5);
        l.character = 0.12;
        l.kind = k % 9 == 1 ? 3 : 2;
        if (k % 3 == 0) // a figure's text: a few lines of its own
            for (int m = 0; m < 3; ++m)
                l.own.push_back(int(random() % d.lines.size()));
        std::sort(l.own.begin(), l.own.end());
        l.own.erase(std::unique(l.own.begin(), l.own.end()), l.own.end());
        d.labels.push_back(l);
    }
    return d;
}

// The grid gives every line that comes within reach of a box, each once, whatever the cell:
// the long lines through many cells as the short ones, and a line with a coordinate beyond
// reason near every box.
TEST(Drawing_Labels, TheLinesNearABoxAreEveryLineThatReachesIt) {
    Random_Drawing d = Make_Random_Drawing(7, 300, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    d.lines.push_back({nan, 1, 2, 3});
    d.lines.push_back({1e9, 1, -1e9, 2});
    std::mt19937 random(11);
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random);
    };
    for (double cell : {0.1, 0.5, 3.0}) {
        Segment_Grid grid = Build_Segment_Grid(d.lines, cell);
        std::vector<int> near;
        for (int q = 0; q < 2000; ++q) {
            const double x = uniform(-2, 14), y = uniform(-2, 10);
            const double box[4] = {x, y, x + uniform(0, 1.5), y + uniform(0, 0.5)};
            const double reach = q % 3 == 0 ? 0 : uniform(0, 0.4);
            Segments_Near(grid, box, reach, &near);
            // The placer's walk over the same cells takes the same lines, in the same order, of
            // those it asks for (here: all but every third).
            std::vector<int> asked, walked;
            auto wanted = [](int n) { return n % 3 != 0; };
            std::copy_if(near.begin(), near.end(), std::back_inserter(asked), wanted);
            _Lines_Near(grid, box, reach, wanted, [&](int n) {
                walked.push_back(n);
                return true;
            });
            ASSERT_EQ(asked, walked) << cell;
            std::sort(near.begin(), near.end());
            ASSERT_TRUE(std::adjacent_find(near.begin(), near.end()) == near.end()) << cell;
            for (size_t n = 0; n < d.lines.size(); ++n) {
                const bool crosses = Segment_Crosses_Box(d.lines[n], box, -reach);
                const bool found = std::binary_search(near.begin(), near.end(), int(n));
                ASSERT_TRUE(found || !crosses)
                    << "cell " << cell << ": line " << n << " (" << d.lines[n].x1 << " "
                    << d.lines[n].y1 << " " << d.lines[n].x2 << " " << d.lines[n].y2
                    << ") runs through box " << box[0] << " " << box[1] << " " << box[2] << " "
                    << box[3] << " and is not near it";
            }
            ASSERT_TRUE(std::binary_search(near.begin(), near.end(), 300));
            ASSERT_TRUE(std::binary_search(near.begin(), near.end(), 301));
        }
    }
}

// The places the placer finds looking up the lines near each place are those it finds testing
// every place against every line (one cell wider than the drawing), exactly: random drawings
// crowded enough that texts move, go farther and take leaders. And a text on a long diagonal
// whose ends lie far from it moves off it.
TEST(Drawing_Labels, PlacesFoundByTheGridAreThoseOfAScanOverAllLines) {
    const double clip[4] = {-0.5, -0.5, 12.5, 8.5};
    int moved = 0, leaders = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        const Random_Drawing d = Make_Random_Drawing(seed, 240, 70);
        const std::vector<Page_Box> taken = {{{3, 3, 4, 3.4}}};
        const std::vector<Label_Place> all =
            Place_Drawing_Labels(d.labels, d.lines, clip, taken, 1e3);
        for (double cell : {0.2, Segment_Cell, 1.7}) {
            const std::vector<Label_Place> near =
                Place_Drawing_Labels(d.labels, d.lines, clip, taken, cell);
            ASSERT_EQ(near.size(), all.size());
            for (size_t k = 0; k < all.size(); ++k) {
                const Label_Place &a = all[k], &b = near[k];
                SCOPED_TRACE("seed " + std::to_string(seed) + " cell " + std::to_string(cell) +
                             " label " + std::to_string(k));
                EXPECT_EQ(a.dx, b.dx);
                EXPECT_EQ(a.dy, b.dy);
                EXPECT_EQ(a.squeeze, b.squeeze);
                EXPECT_EQ(a.group, b.group);
                EXPECT_EQ(a.twice, b.twice);
                EXPECT_EQ(a.leader, b.leader);
                for (int c = 0; c < 4; ++c)
                    EXPECT_EQ(a.box[c], b.box[c]);
                for (int c = 0; c < 2; ++c) {
                    EXPECT_EQ(a.leader_from[c], b.leader_from[c]);
                    EXPECT_EQ(a.leader_to[c], b.leader_to[c]);
                }
            }
        }
        for (const Label_Place &p : all) {
            moved += p.moved();
            leaders += p.leader;
        }
    }
    // Crowded enough to test the moves, not only the places where texts stay.
    EXPECT_GT(moved, 40);
    EXPECT_GT(leaders, 0);

    // A diagonal from (0, 0) to (10, 6) runs through "100" at (5, 3.1), 6 cm from its ends.
    Drawing_Label label;
    label.x1 = -0.3;
    label.y1 = -0.21;
    label.x2 = 0.3;
    label.y2 = 0;
    label.x = 5;
    label.y = 3.1;
    label.text = "100";
    label.character = 0.12;
    const std::vector<Drawing_Segment> diagonal = {{0, 0, 10, 6}};
    ASSERT_TRUE(Segment_Crosses_Box(diagonal[0], (const double[4]){4.7, 2.89, 5.3, 3.1}, 0));
    for (double cell : {0.2, Segment_Cell, 1e3}) {
        const std::vector<Label_Place> places =
            Place_Drawing_Labels({label}, diagonal, clip, {}, cell);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_TRUE(places[0].moved()) << cell;
        EXPECT_FALSE(Segment_Crosses_Box(diagonal[0], places[0].box, -0.03)) << cell;
    }
}

// A placing told of each group as it is placed, and stopped after any of them, holds the
// places the whole placing gives those labels: a label placed is not moved by the ones after
// it (a reading that stops once too many of its labels are crossed counts them as they
// stay). Each time, the places so far end with a whole group.
TEST(Drawing_Labels, APlacingStoppedAfterAGroupHoldsTheWholePlacingsPlacesOfItsLabels) {
    const double clip[4] = {-0.5, -0.5, 12.5, 8.5};
    for (unsigned seed : {1u, 2u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random_Drawing d = Make_Random_Drawing(seed, 240, 70);
        // A few numbers with a raised decimal close behind: groups of two.
        for (size_t k = 60; k >= 10; k -= 10) {
            Drawing_Label decimal = d.labels[k];
            decimal.angle = 0;
            decimal.kind = 3;
            decimal.text = "5";
            decimal.x2 = 0.1;
            d.labels[k].angle = 0;
            decimal.x = d.labels[k].x + d.labels[k].x2;
            decimal.y = d.labels[k].y - 0.1;
            d.labels.insert(d.labels.begin() + long(k) + 1, decimal);
        }
        Segment_Grid grid = Build_Segment_Grid(d.lines);
        const std::vector<Label_Place> whole =
            Place_Drawing_Labels(d.labels, d.lines, {}, grid, clip);
        ASSERT_EQ(whole.size(), d.labels.size());
        std::vector<size_t> ends; // where each group ends in the whole placing
        for (size_t k = 1; k <= whole.size(); ++k)
            if (k == whole.size() || whole[k].group != whole[k - 1].group)
                ends.push_back(k);
        ASSERT_GT(ends.size(), 40u);
        ASSERT_LT(ends.size(), whole.size()); // some groups of a number and its decimal
        for (size_t stop : {size_t(0), size_t(1), ends.size() / 2, ends.size() - 2}) {
            std::vector<size_t> told;
            const std::vector<Label_Place> part = Place_Drawing_Labels(
                d.labels, d.lines, {}, grid, clip, {}, [&](const std::vector<Label_Place> &so_far) {
                    told.push_back(so_far.size());
                    return told.size() <= stop;
                });
            EXPECT_EQ(told, std::vector<size_t>(ends.begin(), ends.begin() + long(stop) + 1));
            ASSERT_EQ(part.size(), ends[stop]);
            for (size_t k = 0; k < part.size(); ++k) {
                SCOPED_TRACE("label " + std::to_string(k));
                EXPECT_EQ(part[k].dx, whole[k].dx);
                EXPECT_EQ(part[k].dy, whole[k].dy);
                EXPECT_EQ(part[k].squeeze, whole[k].squeeze);
                EXPECT_EQ(part[k].group, whole[k].group);
                EXPECT_EQ(part[k].leader, whole[k].leader);
                for (int c = 0; c < 4; ++c)
                    EXPECT_EQ(part[k].box[c], whole[k].box[c]);
            }
        }
    }
}

// A line that ends at the edge of a text's ink grown by the width of a line, or a hair inside
// it, lies on the text: the text moves off it. A tenth of a millimetre short of it, the text
// stays. (The lines far from a box are told apart from their extent without clipping them;
// one that touches must not be among them.) The text "12" from (3.75, 2.75) to (4.25, 3), the
// line on its baseline's height from the left; a second case the same from above.
TEST(Drawing_Labels, ALineEndingAtATextsEdgeLiesOnItAndOneJustShortDoesNot) {
    Drawing_Label label;
    label.x1 = -0.25;
    label.y1 = -0.25;
    label.x2 = 0.25;
    label.y2 = 0;
    label.x = 4;
    label.y = 3;
    label.text = "12";
    label.character = 0.12;
    const double clip[4] = {0, 0, 8, 6};
    const double Grown = 0.03; // the width of a line and a little
    const struct {
        const char *name;
        double short_of; // how far the line's end stays off the grown edge (cm)
        bool moves;
    } cases[] = {
        {"touching", 0, true}, {"a hair inside", -1e-7, true}, {"a tenth of a mm short", 0.01, false}};
    for (const auto &c : cases)
        for (bool from_above : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (from_above ? " from above" : " from the left"));
            // The grown edge as the placer computes it: the ink's edge less the growth.
            const Drawing_Segment line =
                from_above ? Drawing_Segment{3.9, 0, 3.9, (2.75 + -Grown) - c.short_of}
                           : Drawing_Segment{0, 2.9, (3.75 + -Grown) - c.short_of, 2.9};
            for (double cell : {Segment_Cell, 1e3}) {
                const std::vector<Label_Place> places =
                    Place_Drawing_Labels({label}, {line}, clip, {}, cell);
                ASSERT_EQ(places.size(), 1u);
                EXPECT_EQ(places[0].moved(), c.moves) << "cell " << cell;
            }
        }
}

// The layout changes no drawing's scale: the drawing decided it when its list was written,
// and its line says so. A block with the line "Maßstab 1:2.5" keeps the line as the list
// gives it, whether it fits, is wider than the text width only by label rows it leaves empty
// (then drawn at its scale), or is too large for the page (an earlier build's list; reduced
// to the page as any block). (The window: left, right, top, bottom; the line drawn: from,
// to.) The labels' room is within the text: none left of a block at its edge, and none
// right of one that reaches the text's right edge.
TEST(Drawing_Labels, TheLayoutKeepsAScaleLineAsTheListGivesIt) {
    struct Case {
        const char *window, *line_drawn;
        double space_width; // on the page: the block's and its labels' room of 0.5 cm right
                            // of it, to the text width's end
    } cases[] = {
        {"0 40 8 0", " 1  0 1 40 1\n", 17},
        {"0 8 40 0", " 1  0 1 8 40\n", 8 * 25.0 / 40 + 0.5},
        {"0 12 8 0", " 1  0 1 12 1\n", 12 + 0.5},
        {"0 40 8 0", " 1  0 1 12 1\n", 17},
    };
    for (const Case &c : cases) {
        const std::string list = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + c.window +
                                 "\n" + c.line_drawn + " 2 0.5 0.3 \xae" "Ma\xe1stab 1:2.5\xaf\n -1\n";
        std::vector<Drawing_Text> texts;
        ASSERT_EQ(Drawing_Texts_Of_List(list, &texts), 0);
        ASSERT_EQ(texts.size(), 1u) << c.window;
        EXPECT_EQ(texts[0].text, "Ma\xC3\x9Fstab 1:2.5") << c.window << c.line_drawn;
        std::vector<Painted_Drawing> drawings;
        ASSERT_EQ(Painted_Drawings_Of_List(list, &drawings), 0);
        ASSERT_EQ(drawings.size(), 1u);
        EXPECT_NEAR(drawings[0].space[2] - drawings[0].space[0], c.space_width, 1e-6)
            << c.window << c.line_drawn;
    }
}

// A crowded drawing (two dozen numbers on a block 2 cm by 1 cm) is laid out at the scale its
// list gives, whatever its line says: a list of this build at "Maßstab 1:5.0", and one of an
// earlier build whose line names the scale chosen and why ("Maßstab 1:5.0 (gewählt 1:2.5,
// passt nicht auf die Seite)"), keep their lines and their size. The views under it, under
// their heading and side by side by their margins, stand at their own list's scale, and the
// text after them follows as before. Left of a block at the text's edge its labels have no
// room (the page's margin); left of one indented by its margin, half a centimetre.
TEST(Drawing_Labels, ACrowdedDrawingKeepsItsListsScaleAndLine) {
    const char *lines[] = {"Ma\xe1stab 1:5.0",
                           "Ma\xe1stab 1:5.0 (gew\x84hlt 1:2.5, passt nicht auf die Seite)"};
    const char *printed[] = {
        "Ma\xC3\x9Fstab 1:5.0",
        "Ma\xC3\x9Fstab 1:5.0 (gew\xC3\xA4hlt 1:2.5, passt nicht auf die Seite)"};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(printed[n]);
        std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0.5 2 0.5\n";
        for (int i = 0; i < 24; ++i)
            list += " 2 " + std::to_string(0.2 + 0.05 * (i % 6)) + " " +
                    std::to_string(0.2 + 0.1 * (i / 6)) + " \xae" + std::to_string(1000 + i) +
                    "\xaf\n";
        list += std::string(" 2 0 -0.3 \xae") + lines[n] + "\xaf\n -1\n";
        std::vector<Drawing_Text> texts;
        ASSERT_EQ(Drawing_Texts_Of_List(list, &texts), 0);
        EXPECT_EQ(texts.back().text, printed[n]);
        std::vector<Painted_Drawing> drawings;
        ASSERT_EQ(Painted_Drawings_Of_List(list, &drawings), 0);
        ASSERT_EQ(drawings.size(), 1u);
        EXPECT_NEAR(drawings[0].space[2] - drawings[0].space[0], 2 + 0.5, 1e-6);
        EXPECT_NEAR(drawings[0].space[3] - drawings[0].space[1], 1 + 1.0, 1e-6);

        std::string views = list;
        views += "#SHOWPARA\n0x0\n4\n-1\n Details\n#END_OF_TEXT\n0x0\n-1\n";
        views += "#OLI storeYPosition 1\n";
        views += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0 2 1\n -1\n";
        views += "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 2.400 0.000\n";
        views += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0 2 1\n -1\n";
        views += "#OLI setMarginsCM 1 0.000 0.000\n";
        views += "#SHOWPARA\n0x0\n4\n-1\n Datencheck\n#END_OF_TEXT\n0x0\n-1\n";
        views += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 1 0\n 1  0 0 2 1\n -1\n";
        ASSERT_EQ(Painted_Drawings_Of_List(views, &drawings), 0);
        ASSERT_EQ(drawings.size(), 4u);
        for (size_t i : {1, 3})
            EXPECT_NEAR(drawings[i].space[2] - drawings[i].space[0], 2 + 0.5, 1e-6) << i;
        EXPECT_NEAR(drawings[2].space[2] - drawings[2].space[0], 2 + 1.0, 1e-6);
        EXPECT_NEAR(drawings[2].space[0] - drawings[1].space[0], 2.4 - 0.5, 1e-6);
    }
}

// A drawing's caption (its scale line, 2.4 cm by 2.5 mm, its top at 3.75 cm) is text about the
// drawing: it moves none of its labels, and stands below them: at its point where none reaches
// below its top (a weld's "a7" 2 cm right of it, above it or on its row a little higher), else
// straight under the lowest (the "a7" on its row a little lower), below the drawing's space
// where that one stands at its bottom. The "a7" stands where it stands without the caption.
TEST(Drawing_Labels, ACaptionStandsBelowTheOtherLabelsAndMovesNone) {
    const struct {
        const char *name;
        double y; // the "a7"'s baseline, cm (its point 5 cm across)
        bool caption_moves;
    } cases[] = {
        {"above it", 3.0, false},
        {"on its row, higher", 3.7, false},
        {"on its row, lower", 3.9, true},
        {"at the bottom of the space", 4.95, true},
    };
    const double clip[4] = {0, 0, 10, 5};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Drawing_Label weld;
        weld.x = 5.0;
        weld.y = c.y;
        weld.x1 = 0, weld.x2 = 0.35, weld.y1 = -0.21, weld.y2 = 0;
        weld.text = "a7";
        weld.character = 0.15;
        Drawing_Label caption = weld;
        caption.x = 0.5;
        caption.y = 4.0;
        caption.x2 = 2.4;
        caption.y1 = -0.25;
        caption.text = "Ma\xe1stab 1:20.0";
        caption.caption = true;
        const std::vector<Label_Place> alone = Place_Drawing_Labels({weld}, {}, clip);
        const std::vector<Label_Place> places = Place_Drawing_Labels({weld, caption}, {}, clip);
        ASSERT_EQ(places.size(), 2u);
        const Label_Place &a7 = places[0], &line = places[1];
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(a7.box[k], alone[0].box[k]);
        EXPECT_LE(a7.box[3], line.box[1]);
        EXPECT_EQ(line.dx, 0);
        EXPECT_EQ(line.dy > 0, c.caption_moves);
        EXPECT_GE(line.dy, 0);
        EXPECT_GE(line.box[0], clip[0]);
        EXPECT_GE(line.box[1], clip[1]);
    }
}

// A dimension's number its writer set well off its line (a chain too short for it: 8 mm under
// it, where the view's plate may be) is led back to its line where it stays; one by its line
// stays without a leader, and so does a section's letter beside its mark. The figure: its
// line from (1, 1) to (3, 1) cm; the text 3 mm wide and 2.1 mm high over its point.
TEST(Drawing_Labels, ANumberOffItsDimensionIsLedBackToIt) {
    const struct {
        const char *text;
        double y; // its point's baseline, cm (the line at 1)
        bool leader;
    } cases[] = {
        {"70", 1.8, true},
        {"70", 0.95, false},
        {"70", 1.25, false},
        {"A", 1.8, false},
    };
    const std::vector<Drawing_Segment> lines = {{1, 1, 3, 1}};
    const double clip[4] = {0, 0, 10, 10};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.y));
        Drawing_Label label;
        label.x = 2.2;
        label.y = c.y;
        label.x1 = -0.15, label.x2 = 0.15, label.y1 = -0.21, label.y2 = 0;
        label.text = c.text;
        label.character = 0.15;
        label.own = {0};
        const std::vector<Label_Place> places = Place_Drawing_Labels({label}, lines, clip);
        ASSERT_EQ(places.size(), 1u);
        const Label_Place &p = places[0];
        EXPECT_EQ(p.leader, c.leader);
        if (!c.leader)
            continue;
        // From its ink's edge nearest the line straight to its dimension line, over its point.
        EXPECT_NEAR(p.leader_to[0], 2.2, 1e-9);
        EXPECT_NEAR(p.leader_to[1], 1.0, 1e-9);
        EXPECT_NEAR(p.leader_from[0], 2.2, 1e-9);
        EXPECT_NEAR(p.leader_from[1], p.box[1], 1e-9);
        EXPECT_GT(p.box[1] - 1.0, 0.3);
    }
}

// A label with another figure's line through it wherever it may stand near its point (upright
// lines 2 mm apart through it, up to 2 cm or 3.5 cm each side of it) goes farther off to a
// free place: a view's note with no figure of its own (1 cm by 2 mm) to the first one beside
// the lines, as it is, for it names no point; a dimension's number (its line 0.5 mm under
// it) likewise, with a leader back to its line. Past twice the reach near its point only a
// label still crossed goes three times as far, and from there on a leader of at most 1.5
// cm: the number's free places 4 cm off are too far to be led from, and it stays near its
// point, at the place with the fewest lines. The point at (10, 10) cm.
TEST(Drawing_Labels, ALabelCrossedWhereverItStandsNearByGoesFartherOff) {
    const struct {
        const char *name;
        bool figure;  // a dimension's number on its own line, not a note
        double hatch; // how far the lines reach each side of its point (cm)
        bool moved, leader;
    } cases[] = {
        {"a note, lines 2 cm each side", false, 2.0, true, false},
        {"a note, lines 3.5 cm each side", false, 3.5, true, false},
        {"a number, lines 2 cm each side", true, 2.0, true, true},
        {"a number, lines 3.5 cm each side", true, 3.5, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Drawing_Segment> lines;
        if (c.figure)
            lines.push_back({9.0, 10.05, 11.0, 10.05});
        for (double x = 10 - c.hatch; x <= 10 + c.hatch + 1e-9; x += 0.2)
            lines.push_back({x, 7.0, x, 13.0});
        Drawing_Label label;
        label.x = 10;
        label.y = 10;
        label.x1 = -0.5, label.x2 = 0.5, label.y1 = -0.2, label.y2 = 0;
        label.text = c.figure ? "1250" : "unten Zug";
        label.character = 0.15;
        if (c.figure)
            label.own = {0};
        const double clip[4] = {0, 0, 20, 20};
        const std::vector<Label_Place> places = Place_Drawing_Labels({label}, lines, clip);
        ASSERT_EQ(places.size(), 1u);
        const Label_Place &p = places[0];
        int crossed = 0;
        for (size_t n = c.figure ? 1 : 0; n < lines.size(); ++n)
            crossed += Segment_Crosses_Box(lines[n], p.box, 0);
        EXPECT_EQ(crossed == 0, c.moved) << crossed << " lines through it at " << p.box[0];
        EXPECT_EQ(p.leader, c.leader);
        // Moved past the lines; or left near its point.
        const double off = std::fabs((p.box[0] + p.box[2]) / 2 - 10);
        if (c.moved)
            EXPECT_GT(off, c.hatch);
        else
            EXPECT_LT(off, 1.5 + 1e-9);
        // Led to its point, half a millimetre over its line.
        if (c.leader) {
            EXPECT_NEAR(p.leader_to[0], 10, 1e-9);
            EXPECT_NEAR(p.leader_to[1], 10, 1e-9);
        }
    }
}

// A chain's number for a span of 4 mm (its line at y 2 cm from x 1.9 to 2.5, its extension
// lines at x 2 and 2.4 reaching 4 mm over it), its text 3 mm wide and 2.1 mm high over its
// point at x 2.2. Set 5.5 mm over its line, 1.5 mm over its extension lines' ends (as a short
// span's number is staggered, onto a plate), it is led back to its line; by its line it stays
// as it is. Where the next chain's line runs 5.5 mm over its own (another dimension's, its
// number under it, between the two, far along) and the number stands between them, nearer
// that line than its own, it goes to a place nearer its own line than the other's; set a
// little nearer its own, it stays, and so it does where the other line's number stands over
// that line (the number under it is not read as that one's).
TEST(Drawing_Labels, AChainsNumberStandsAtItsOwnLineNotByTheNextChainsOrIsLedToIt) {
    const struct {
        const char *name;
        double y;        // its point's baseline (cm)
        int next_chain; // a chain's line at y 1.45: its number 0 none, 1 under it, 2 over it
        bool leader, stays;
    } cases[] = {
        {"5.5 mm off its line, past its extension lines", 1.45, 0, true, true},
        {"by its line", 1.95, 0, false, true},
        {"between two chains, nearer the next one's line", 1.78, 1, false, false},
        {"between two chains, nearer its own line", 1.87, 1, false, true},
        {"under the next line, whose number is over it", 1.78, 2, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Drawing_Segment> lines = {
            {1.9, 2.0, 2.5, 2.0}, {2.0, 1.6, 2.0, 2.2}, {2.4, 1.6, 2.4, 2.2}};
        std::vector<Drawing_Label> labels(1);
        Drawing_Label &number = labels[0];
        number.x = 2.2;
        number.y = c.y;
        number.x1 = -0.15, number.x2 = 0.15, number.y1 = -0.21, number.y2 = 0;
        number.text = "35";
        number.character = 0.15;
        number.own = {0, 1, 2};
        if (c.next_chain) {
            lines.push_back({0.5, 1.45, 4.0, 1.45});
            Drawing_Label next = number;
            next.x = 3.5;
            next.y = c.next_chain == 1 ? 1.71 : 1.4;
            next.text = "300";
            next.own = {3};
            labels.push_back(next);
        }
        const double clip[4] = {0, 0, 10, 10};
        const std::vector<Label_Place> places = Place_Drawing_Labels(labels, lines, clip);
        ASSERT_EQ(places.size(), labels.size());
        const Label_Place &p = places[0];
        EXPECT_EQ(p.leader, c.leader);
        EXPECT_EQ(!p.moved(), c.stays);
        for (const Drawing_Segment &l : lines)
            EXPECT_FALSE(Segment_Crosses_Box(l, p.box, 0));
        if (c.next_chain == 1) {
            EXPECT_LT(Distance_To_Box(lines[0], p.box), Distance_To_Box(lines[3], p.box));
        }
        if (c.leader) {
            EXPECT_NEAR(p.leader_to[0], 2.2, 1e-9);
            EXPECT_NEAR(p.leader_to[1], 2.0, 1e-9);
        }
    }
}

// A dimension's figure of three lines (its line first, then its two extension lines) and the
// lines a leader from its number meets, as Read_Leader takes them: each line's class.
struct Leader_Fixture {
    std::vector<Drawing_Segment> lines;
    Drawing_Line_Classes classes;
    explicit Leader_Fixture(std::vector<Drawing_Segment> own) : lines(std::move(own)) {
        classes.owner.assign(lines.size(), Of_Dimension);
        classes.dimension_line.assign(lines.size(), 0);
        classes.dimension_line[0] = 1;
        classes.solid.assign(lines.size(), 1);
    }
    void add(const Drawing_Segment &s, char owner, char solid) {
        lines.push_back(s);
        classes.owner.push_back(owner);
        classes.dimension_line.push_back(0);
        classes.solid.push_back(solid);
    }
    Leader_Reading read(const Drawing_Segment &leader, bool number) {
        Segment_Grid grid = Build_Segment_Grid(lines);
        std::vector<int> near;
        return Read_Leader(leader, {0, 1, 2}, number, lines, classes, grid, &near);
    }
};

// What a leader crosses, read as an engineer reads it: a number "35" 9 mm over its dimension's
// line (y 1, from x 1 to 3), its leader straight down to it. Over a plate (two faces 2 mm
// apart) or a weld mark's line the eye loses it or takes it for the mark's; across one edge
// (into a member, to a figure inside), a flange drawn 0.5 mm thick (seen as one line), a
// dashed axis or a filled plate's undrawn edges, it reads.
TEST(Drawing_Labels, ALeaderOverAPlateOrAWeldMarkIsLostAndOneOverAnEdgeReads) {
    const struct {
        const char *name;
        std::vector<double> across; // heights of the lines it crosses
        char owner, solid;
        bool crossing;
    } cases[] = {
        {"a plate", {1.3, 1.5}, Of_No_Label, 1, true},
        {"a weld mark", {1.4}, Of_Other_Figure, 1, true},
        {"one edge", {1.4}, Of_No_Label, 1, false},
        {"a thin flange", {1.4, 1.45}, Of_No_Label, 1, false},
        {"a dashed axis", {1.3, 1.5}, Of_No_Label, 0, false},
        {"a dashed weld mark", {1.4}, Of_Other_Figure, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Leader_Fixture f({{1, 1, 3, 1}, {1, 0.8, 1, 2.2}, {3, 0.8, 3, 2.2}});
        for (const double y : c.across)
            f.add({0.5, y, 3.5, y}, c.owner, c.solid);
        const Leader_Reading read = f.read({2, 1.85, 2, 1}, true);
        EXPECT_EQ(c.crossing, read.crossing);
        EXPECT_FALSE(read.far);
    }
}

// A leader down beside its number's left extension line (x 1) crosses a weld mark's line (y 1.4)
// where that line meets its own: within half a millimetre of its own line the crossing is its
// own figure's, and reads; 0.6 mm off it, or 1.2 mm, the leader crosses the mark.
TEST(Drawing_Labels, ALeaderCrossingAMarkOnItsOwnLineCrossesItsOwn) {
    const struct {
        double off; // the leader's distance from its own extension line
        bool crossing;
    } cases[] = {{0, false}, {0.004, false}, {-0.004, false}, {0.006, true}, {0.012, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.off);
        Leader_Fixture f({{1, 1, 3, 1}, {1, 0.8, 1, 2.2}, {3, 0.8, 3, 2.2}});
        f.add({0.5, 1.4, 3.5, 1.4}, Of_Other_Figure, 1);
        const Leader_Reading read = f.read({1 + c.off, 1.85, 1 + c.off, 1.05}, true);
        EXPECT_EQ(c.crossing, read.crossing);
    }
}

// A throat "a4" of a weld mark (its reference line on the sheet at y 5 from x 2 to 4) led 1.6
// cm from the right to the line's end, over the tip of an arrow head 3 mm long (pointing left,
// its tip at x 5, y 4.98), read from the records as the page draws them. A section mark's arrow
// head filled in ink is seen over its whole area, its edges not drawn as lines: a leader over
// it reads as the mark's, as over one outlined, and a fill drawn with dashes set is no less
// filled. An arrow head outlined dashed, or filled white, is not seen there. A part's filled
// shape is crossed clear (where it is drawn outlined, its outline is lines of its own), one
// outlined at two places 2.5 mm apart not.
TEST(Drawing_Labels, ALeaderOverAnotherMarksFilledArrowHeadReadsAsThatMarks) {
    const struct {
        const char *name;
        std::vector<std::vector<double>> styles; // records 20 (fill) and 38 (dashes) before it
        bool of_mark;                            // in a section mark's figure, with its "A"
        bool crossing;
    } cases[] = {
        {"a section mark's arrow filled in ink", {{20, 64}}, true, true},
        {"filled in ink, dashes set", {{38, 2, 0.1, 0.05}, {20, 64}}, true, true},
        {"outlined", {}, true, true},
        {"outlined dashed", {{38, 2, 0.1, 0.05}}, true, false},
        {"filled white", {{20, 0}}, true, false},
        {"a part's shape filled in ink", {{20, 64}}, false, false},
        {"a part's shape outlined", {}, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, std::vector<double>>> values = {
            {30, {}}, {1, {2, 5, 4, 5}}, {2, {2.1, 5.05}}, {31, {}}};
        if (c.of_mark)
            values.push_back({30, {}});
        for (const std::vector<double> &style : c.styles)
            values.push_back({int(style[0]), {style.begin() + 1, style.end()}});
        values.push_back({18, {3, 5, 4.98, 5.3, 5.1, 5.3, 4.86}});
        if (c.of_mark)
            values.insert(values.end(), {{2, {5.4, 5.2}}, {31, {}}});
        std::vector<Drawing_Record> records;
        for (const auto &[kind, v] : values)
            records.push_back({kind, v, kind == 2 ? (records.size() < 4 ? "a4" : "A") : ""});
        const double window[4] = {0, 10, 10, 0}; // on the page y runs down from 10 at its top
        const Drawing_Block_Labels read =
            Read_Drawing_Labels(records, window, 0, 0, 1, 1, Label_Ink);
        ASSERT_EQ(read.labels.size(), c.of_mark ? 2u : 1u);
        ASSERT_EQ(read.lines.size(), 4u);
        EXPECT_EQ(read.solid, Solid_Drawing_Lines(records, read.line_records));
        std::vector<std::vector<int>> dimension;
        for (const Drawing_Label &l : read.labels)
            dimension.push_back(Dimension_Lines(l, l.own, read.lines));
        const Drawing_Line_Classes classes =
            Classify_Drawing_Lines(read.labels, dimension, read.lines.size(), read.solid);
        Segment_Grid grid = Build_Segment_Grid(read.lines);
        std::vector<int> near;
        const Drawing_Segment leader{5.6, 5.0, 4.0, 5.0};
        const Leader_Reading r =
            Read_Leader(leader, read.labels[0].own, false, read.lines, classes, grid, &near);
        EXPECT_EQ(r.crossing, c.crossing);
        EXPECT_FALSE(r.far);
    }
}

// A block of few records drawing many lines: a hexagon and a rectangle with a number "7" in
// one figure, then a triangle filled in ink. Each edge is a line on the page (y runs down from
// 10 at its top), with its record and how it is drawn; the number's own lines are the
// figure's ten edges.
TEST(Drawing_Labels, APolygonsAndARectanglesEdgesAreReadAsLinesOfTheirRecords) {
    const std::vector<double> hexagon = {6, 0, 0, 2, 0, 3, 1, 2, 2, 0, 2, -1, 1},
                              rectangle = {4, 4, 6, 5}, text = {1, 1}, fill = {64},
                              triangle = {3, 7, 7, 8, 7, 7, 8};
    const std::vector<Drawing_Record> records = {{30, {}, ""},        {18, hexagon, ""},
                                                 {24, rectangle, ""}, {2, text, "7"},
                                                 {31, {}, ""},        {20, fill, ""},
                                                 {18, triangle, ""}};
    const double window[4] = {0, 10, 10, 0};
    const Drawing_Block_Labels read = Read_Drawing_Labels(records, window, 0, 0, 1, 1, Label_Ink);
    const std::vector<std::array<double, 4>> lines = {
        {0, 10, 2, 10}, {2, 10, 3, 9},  {3, 9, 2, 8},  {2, 8, 0, 8},  {0, 8, -1, 9},
        {-1, 9, 0, 10}, {4, 6, 6, 6},   {6, 6, 6, 5},  {6, 5, 4, 5},  {4, 5, 4, 6},
        {7, 3, 8, 3},   {8, 3, 7, 2},   {7, 2, 7, 3}};
    ASSERT_EQ(read.lines.size(), lines.size());
    for (size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(n);
        const Drawing_Segment &s = read.lines[n];
        EXPECT_EQ((std::array<double, 4>{s.x1, s.y1, s.x2, s.y2}), lines[n]);
    }
    EXPECT_EQ(read.line_records,
              (std::vector<size_t>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 6}));
    EXPECT_EQ(read.solid, (std::vector<char>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2}));
    ASSERT_EQ(read.labels.size(), 1u);
    EXPECT_EQ(read.labels[0].own, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A number "35" right of its span (its line at y 1 from x 1 to 2), led back to the span's end
// at x 2 across the extension lines of another dimension's spans. A 4.5 mm leader across one
// of them reads: the eye follows it over the line. Led 8 mm, or across the extension lines of
// a whole span (2 mm wide), it stands by another span and reads as that one's. Two lines 0.4
// mm apart are seen as one; a dimension's end mark (1 mm) is no extension line; a text that is
// no number is led anywhere.
TEST(Drawing_Labels, ANumberLedOverAnotherSpanReadsAsThatOnes) {
    const struct {
        const char *name;
        double from;                 // where the leader begins
        std::vector<double> crossed; // the other spans' extension lines it crosses
        double length;               // theirs (cm)
        bool number, far;
    } cases[] = {
        {"4.5 mm across one", 2.45, {2.2}, 2.2, true, false},
        {"8 mm across one", 2.8, {2.2}, 2.2, true, true},
        {"across a whole span", 2.45, {2.15, 2.35}, 2.2, true, true},
        {"across two lines 0.4 mm apart", 2.45, {2.2, 2.24}, 2.2, true, false},
        {"8 mm across an end mark", 2.8, {2.2}, 0.08, true, false},
        {"not a number, 8 mm across a whole span", 2.8, {2.15, 2.35}, 2.2, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Leader_Fixture f({{1, 1, 2, 1}, {1, 0.8, 1, 1.2}, {2, 0.8, 2, 1.2}});
        for (const double x : c.crossed)
            f.add({x, 1.1 - c.length / 2, x, 1.1 + c.length / 2}, Of_Dimension, 1);
        const Leader_Reading read = f.read({c.from, 1.1, 2, 1.1}, c.number);
        EXPECT_EQ(c.far, read.far);
        EXPECT_FALSE(read.crossing);
    }
}

// A chain drawn as one figure (its lines all its numbers' own): "28"'s span from x 1 to 1.5
// on the line at y 1, the next spans' from 1.5 to 1.7 and 1.7 to 1.9, each extension line
// from y 0.8 to 1.2. Led back to its span from right of the chain, 9.5 mm across the two
// other spans' extension lines, it reads as theirs; led 3 mm across only its own span's end,
// it reads. Led 1.2 mm farther than a centimetre, a number stands away from its span whatever
// it crosses; a weld's throat (no number) may be.
TEST(Drawing_Labels, ANumberLedAcrossItsChainsOtherSpansOrFarReadsAsAnothers) {
    const struct {
        const char *name;
        Drawing_Segment leader;
        bool number, far;
    } cases[] = {
        {"across the chain's other spans", {2.2, 1.1, 1.25, 1.1}, true, true},
        {"across its own span's end", {1.6, 1.1, 1.3, 1.1}, true, false},
        {"farther than a centimetre", {1.25, 2.3, 1.25, 1.0}, true, true},
        {"a throat, as far", {1.25, 2.3, 1.25, 1.0}, false, false},
    };
    std::vector<Drawing_Segment> lines = {{1, 1, 1.5, 1},   {1.5, 1, 1.7, 1}, {1.7, 1, 1.9, 1},
                                          {1, 0.8, 1, 1.2}, {1.5, 0.8, 1.5, 1.2},
                                          {1.7, 0.8, 1.7, 1.2}, {1.9, 0.8, 1.9, 1.2}};
    Drawing_Line_Classes classes;
    classes.owner.assign(lines.size(), Of_Dimension);
    classes.dimension_line = {1, 1, 1, 0, 0, 0, 0};
    classes.solid.assign(lines.size(), 1);
    const std::vector<int> own = {0, 1, 2, 3, 4, 5, 6}, dimension = {0};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Segment_Grid grid = Build_Segment_Grid(lines);
        std::vector<int> near;
        const Leader_Reading read = Read_Leader(c.leader, own, c.number, lines, classes, grid,
                                                &near, false, c.number ? dimension : std::vector<int>{});
        EXPECT_EQ(c.far, read.far);
        EXPECT_FALSE(read.crossing);
    }
}

// Two dimensions on one line at y 1, each its own figure: "303" of the span from x 1 to 4 and
// "12" of the short span from 4 to 4.12 (its line drawn on 0.1 past its extension lines, as a
// chain's are), texts 0.18 cm a character. Set unled over the long span, 2 mm off it, "12"
// reads as its number; over its own span's end, past the chain's end, or 8 mm off, it does
// not. Led over the long span beside "303" (either placed first) it reads as a second number
// of that span; led 5 mm from "303", or unled beside it (counted as over the span instead),
// not as that.
TEST(Drawing_Labels, ANumberOverAnotherSpanOrLedBesideItsNumberReadsAsThatSpans) {
    const std::vector<Drawing_Segment> lines = {{1, 1, 4, 1},      {1, 0.8, 1, 1.2},
                                                {4, 0.8, 4, 1.2},  {3.9, 1, 4.22, 1},
                                                {4.12, 0.8, 4.12, 1.2}};
    Drawing_Line_Classes classes;
    classes.owner.assign(lines.size(), Of_Dimension);
    classes.dimension_line = {1, 0, 0, 1, 0};
    classes.solid.assign(lines.size(), 1);
    auto number = [](const char *text, double x, std::vector<int> own) {
        Drawing_Label l;
        l.text = text;
        l.x = x;
        l.y = 1;
        l.character = 0.18;
        l.own = std::move(own);
        return l;
    };
    const std::vector<Drawing_Label> labels = {number("303", 2.5, {0, 1, 2}),
                                               number("12", 4.06, {3, 4})};
    const std::vector<std::vector<int>> dimension = {{0}, {3}};
    auto box = [](double left, double top) {
        return std::array<double, 4>{left, top, left + 0.3, top + 0.2};
    };
    const struct {
        const char *name;
        std::array<double, 4> at;
        bool over;
    } unled[] = {
        {"2 mm over the long span", box(2.4, 0.6), true},
        {"over its own span's end", box(3.95, 0.6), false},
        {"past the chain's end", box(4.3, 0.6), false},
        {"8 mm over the long span", box(2.4, 0), false},
    };
    for (const auto &c : unled) {
        SCOPED_TRACE(c.name);
        Segment_Grid grid = Build_Segment_Grid(lines);
        std::vector<int> near;
        EXPECT_EQ(c.over, Over_Other_Span(labels[1], dimension[1], labels[1].own, lines, classes,
                                          grid, &near, c.at.data()));
    }
    auto place = [](std::array<double, 4> at, bool leader) {
        Label_Place q;
        std::copy(at.begin(), at.end(), q.box);
        q.leader = leader;
        return q;
    };
    const std::array<double, 4> number_303 = box(2.3, 0.6);
    const struct {
        const char *name;
        std::array<double, 4> at;
        bool led, among;
    } beside[] = {
        {"led beside it", box(2.65, 0.6), true, true},
        {"led 5 mm from it", box(3.1, 0.6), true, false},
        {"unled beside it", box(2.65, 0.6), false, false},
    };
    for (const auto &c : beside) {
        SCOPED_TRACE(c.name);
        // "303" placed first, "12" read against it.
        const std::vector<Label_Place> first = {place(number_303, false)};
        EXPECT_EQ(c.among,
                  Led_Among_Numbers(labels, dimension, first, 1, c.at.data(), c.led, lines));
        // "12" placed first: "303" read against it, at its own place.
        const std::vector<Drawing_Label> turned = {labels[1], labels[0]};
        const std::vector<std::vector<int>> turned_dimension = {dimension[1], dimension[0]};
        const std::vector<Label_Place> twelve = {place(c.at, c.led)};
        EXPECT_EQ(c.among, Led_Among_Numbers(turned, turned_dimension, twelve, 1,
                                             number_303.data(), false, lines));
    }
}

// A weld's throat "a6" (its mark's reference line at y 2 from x 1 to 2) by the extension line
// of a dimension at x 2.1 (y 1 to 3): 0.2 mm from that line and 1 mm from its own, it stands
// among the dimension's lines; 7 mm from it, or nearer its own reference line than to it, it
// reads as the weld's.
TEST(Drawing_Labels, AThroatNearerADimensionsLinesThanItsOwnStandsAmongThem) {
    const std::vector<Drawing_Segment> lines = {{1, 2, 2, 2}, {2.1, 1, 2.1, 3}};
    Drawing_Line_Classes classes;
    classes.owner = {Of_Other_Figure, Of_Dimension};
    classes.dimension_line = {0, 0};
    classes.solid = {1, 1};
    Drawing_Label throat;
    throat.text = "a6";
    throat.x = 1.8;
    throat.y = 1.95;
    throat.character = 0.18;
    throat.own = {0};
    const struct {
        const char *name;
        double box[4];
        bool among;
    } cases[] = {
        {"by the extension line", {1.9, 1.7, 2.08, 1.9}, true},
        {"7 mm from it", {1.2, 1.7, 1.38, 1.9}, false},
        {"nearer its own line", {1.95, 1.8, 2.05, 1.995}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Segment_Grid grid = Build_Segment_Grid(lines);
        std::vector<int> near;
        EXPECT_EQ(c.among,
                  Among_Dimension_Lines(throat, throat.own, lines, classes, grid, &near, c.box));
    }
}

// Two leaders crossing each other: a reader cannot tell which goes where. Leaders running
// apart, meeting only at an end, or the leader of a text drawn twice (it has none of its own)
// do not count.
TEST(Drawing_Labels, LeadersCrossingEachOtherAreCounted) {
    auto placed = [](double x1, double y1, double x2, double y2, bool twice) {
        Label_Place q;
        q.leader = true;
        q.twice = twice;
        q.leader_from[0] = x1;
        q.leader_from[1] = y1;
        q.leader_to[0] = x2;
        q.leader_to[1] = y2;
        return q;
    };
    const Drawing_Segment leader = {1, 1.9, 2, 1};
    const struct {
        const char *name;
        Label_Place other;
        bool crossing;
    } cases[] = {
        {"crossing", placed(3, 1.9, 1.5, 1, false), true},
        {"apart", placed(3, 1.9, 3.5, 1, false), false},
        {"meeting at its end", placed(3, 1.9, 2, 1, false), false},
        {"drawn twice", placed(3, 1.9, 1.5, 1, true), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Label_Place> places = {c.other};
        EXPECT_EQ(c.crossing, Leader_Crosses_Leaders(leader, places));
    }
}

// A short span's number (its dimension line at y 10 from x 10 to 10.3, drawn 1 mm past its
// extension lines at x 10.1 and 10.2), set beside the span under its line where other
// drawings' texts stand round it: weld throats left of the span over the line's level and
// right of it under the line, a material line 2 mm over the line as wide as the throats, a
// row of texts under them. Every place it can be led to its figure from leads across a throat
// or stands within a character of another text; on its line drawn on, beyond the right
// throat, it reads: led there, its leader runs on along its line from the line's end. Where
// the right throat stands 2 cm off, the number stays at its point, as before.
TEST(Drawing_Labels, AShortSpansNumberWithNoPlaceToBeLedToItsFigureFromIsLedAlongItsLine) {
    const struct {
        const char *name;
        double right_throat; // the right throat's left edge (cm)
        bool to_line;
    } cases[] = {
        {"the right throat at the span", 10.22, true},
        {"the right throat 2 cm off", 12.2, false},
    };
    const std::vector<Drawing_Segment> lines = {
        {10.0, 10.0, 10.3, 10.0}, {10.1, 9.8, 10.1, 11.0}, {10.2, 9.8, 10.2, 11.0}};
    const double clip[4] = {0, 0, 20, 20};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Page_Box> taken = {
            {{9.2, 9.95, 9.95, 10.55}},
            {{c.right_throat, 10.04, c.right_throat + 0.8, 10.55}},
            {{9.0, 9.4, 10.9, 9.82}},
            {{9.0, 10.7, 13.5, 11.0}}};
        Drawing_Label label;
        label.x = 10.4;
        label.y = 10.36;
        label.x1 = -0.16, label.x2 = 0.16, label.y1 = -0.21, label.y2 = 0;
        label.text = "20";
        label.character = 0.15;
        label.own = {0, 1, 2};
        const std::vector<Label_Place> places = Place_Drawing_Labels({label}, lines, clip, taken);
        ASSERT_EQ(places.size(), 1u);
        const Label_Place &p = places[0];
        EXPECT_EQ(p.to_line, c.to_line);
        for (const Page_Box &t : taken)
            EXPECT_FALSE(Boxes_Cover(p.box, t.box, false));
        if (!c.to_line) {
            EXPECT_FALSE(p.moved());
            continue;
        }
        // From the line's end straight on to the number's ink, which the line runs into,
        // across no other text.
        ASSERT_TRUE(p.leader);
        const Drawing_Segment leader{p.leader_from[0], p.leader_from[1], p.leader_to[0],
                                     p.leader_to[1]};
        for (const Page_Box &t : taken)
            EXPECT_FALSE(Segment_Crosses_Box(leader, t.box, 0));
        EXPECT_NEAR(p.leader_to[0], 10.3, 1e-9);
        EXPECT_NEAR(p.leader_to[1], 10.0, 1e-9);
        EXPECT_NEAR(p.leader_from[0], p.box[0], 1e-9);
        EXPECT_NEAR(p.leader_from[1], 10.0, 1e-9);
        EXPECT_LT(p.box[1], 10.0);
        EXPECT_GT(p.box[3], 10.0);
    }
}

// A weld's throat "a8" written at its mark's knee (its reference line from x 9 to 9.6 at y 10,
// its arrow down from the knee), where another mark's reference line (y 9.9, from x 9.3 on)
// runs through it, with other drawings' texts round the marks. The places clear of lines and
// texts lie left of its knee; where the other mark's arrow (x 9.4, down from its reference
// line) stands between them and the knee, each leader to the knee crosses that mark: the
// throat is led instead to the nearest point of its own reference line, a short leader
// crossing nothing. Where the other mark has no arrow there, it stands under its
// own reference line by its knee, unled, as before.
TEST(Drawing_Labels, AThroatWhoseLeaderToItsKneeCrossesAnotherMarkIsLedToItsOwnLine) {
    const struct {
        const char *name;
        bool other_arrow;
        bool to_own;
    } cases[] = {
        {"the other mark's arrow by its knee", true, true},
        {"no arrow by its knee", false, false},
    };
    const double clip[4] = {0, 0, 20, 20};
    const std::vector<Page_Box> taken = {{{9.45, 9.3, 9.95, 9.84}}, {{9.75, 10.02, 11.0, 10.8}},
                                         {{8.5, 10.45, 11.0, 10.8}}, {{8.3, 9.95, 8.8, 10.4}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Drawing_Segment> lines = {
            {9.0, 10.0, 9.6, 10.0}, {9.6, 10.0, 9.8, 10.4}, {9.3, 9.9, 10.5, 9.9}};
        if (c.other_arrow)
            lines.push_back({9.4, 9.9, 9.4, 10.3});
        auto throat = [](const char *text, double x, double y, std::vector<int> own) {
            Drawing_Label l;
            l.x = x;
            l.y = y;
            l.x1 = -0.32, l.x2 = 0, l.y1 = -0.21, l.y2 = 0;
            l.text = text;
            l.character = 0.15;
            l.own = std::move(own);
            return l;
        };
        std::vector<int> other_own = {2};
        if (c.other_arrow)
            other_own.push_back(3);
        const std::vector<Drawing_Label> labels = {throat("a6", 10.5, 9.86, other_own),
                                                   throat("a8", 9.6, 9.97, {0, 1})};
        const std::vector<Label_Place> places = Place_Drawing_Labels(labels, lines, clip, taken);
        ASSERT_EQ(places.size(), 2u);
        EXPECT_FALSE(places[0].moved());
        const Label_Place &p = places[1];
        EXPECT_EQ(p.to_own, c.to_own);
        if (c.to_own) {
            // A short leader across none of the other mark's lines, ending on its own reference
            // line short of the other mark's arrow.
            ASSERT_TRUE(p.leader);
            const Drawing_Segment leader{p.leader_from[0], p.leader_from[1], p.leader_to[0],
                                         p.leader_to[1]};
            for (size_t n = 2; n < lines.size(); ++n)
                EXPECT_FALSE(Segments_Cross(leader, lines[n])) << n;
            EXPECT_NEAR(p.leader_to[1], 10.0, 1e-9);
            EXPECT_GE(p.leader_to[0], 9.0);
            EXPECT_LT(p.leader_to[0], 9.4);
            EXPECT_LT(Page_Length(leader.x2 - leader.x1, leader.y2 - leader.y1), 0.3);
        } else {
            // Under its reference line by its knee, where its mark names it.
            EXPECT_FALSE(p.leader);
            EXPECT_LE(Distance_To_Box(lines[0], p.box), Throat_Off);
            EXPECT_GT(p.box[2], 9.45);
        }
        for (const Page_Box &t : taken)
            EXPECT_FALSE(Boxes_Cover(p.box, t.box, false));
        for (const Drawing_Segment &s : lines)
            EXPECT_FALSE(Segment_Crosses_Box(s, p.box, 0));
    }
}

// A chain's middle span's number "70" written 8 mm under its span (its dimension line at y 10
// from x 10 to the span's end, its extension lines down to 10.6, where the neighbouring spans'
// extension lines stand too, and theirs 2.75 mm apart beside), under a row of bolts' texts
// (8 mm under the line) and other texts over the chain. Its first free place, under the
// bolts, is led back more than a centimetre; beside the chain it is led across the
// neighbours' extension lines. The span, 3.5 mm, is too narrow for its 3.2 mm at its width
// (within a grazing line of the extension lines): condensed to four fifths it stands under
// its line between them, unled. Where the span is 4.5 mm wide it stands there at its width.
TEST(Drawing_Labels, AShortSpansNumberWithNoPlaceThatReadsIsCondensedBetweenItsExtensionLines) {
    const struct {
        const char *name;
        double end; // the span's right end (cm)
        double squeeze;
    } cases[] = {
        {"a span of 3.5 mm", 10.35, 0.8},
        {"a span of 4.5 mm", 10.45, 1.0},
    };
    const double clip[4] = {0, 0, 20, 20};
    const std::vector<Page_Box> taken = {{{8.5, 9.2, 11.8, 9.8}}, {{9.0, 10.62, 11.35, 10.85}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Drawing_Segment> lines = {
            {10.0, 10.0, c.end, 10.0},  {10.0, 9.85, 10.0, 10.6}, {c.end, 9.85, c.end, 10.6},
            {10.0, 9.85, 10.0, 10.6}, {c.end, 9.85, c.end, 10.6},
            {9.725, 9.85, 9.725, 10.6}, {c.end + 0.275, 9.85, c.end + 0.275, 10.6},
            {9.45, 9.85, 9.45, 10.6},   {c.end + 0.55, 9.85, c.end + 0.55, 10.6}};
        Drawing_Label label;
        label.x = 0.5 * (10.0 + c.end);
        label.y = 10.8;
        label.x1 = -0.16, label.x2 = 0.163, label.y1 = -0.218, label.y2 = 0;
        label.text = "70";
        label.character = 0.15;
        label.own = {0, 1, 2};
        const std::vector<Label_Place> places = Place_Drawing_Labels({label}, lines, clip, taken);
        ASSERT_EQ(places.size(), 1u);
        const Label_Place &p = places[0];
        EXPECT_DOUBLE_EQ(p.squeeze, c.squeeze);
        EXPECT_FALSE(p.leader);
        // Under its line, clear of every line and text.
        EXPECT_GE(p.box[1], 10.0);
        EXPECT_LE(Distance_To_Box(lines[0], p.box), Number_Off);
        for (const Drawing_Segment &s : lines)
            EXPECT_GT(Distance_To_Box(s, p.box), 0.0);
        for (const Page_Box &t : taken)
            EXPECT_FALSE(Boxes_Cover(p.box, t.box, false));
    }
}

} // namespace
