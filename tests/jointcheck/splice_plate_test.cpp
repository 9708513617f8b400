/*
 * Checks the plate set of a cover-plate splice as a plain record, without beams or a joint around
 * it. Sets are filled with the defaults of their position, then compared, copied, or sent through
 * their text form and back. The reader gets the format version as an argument, so older layouts
 * are produced here by cutting lines out of the current text.
 */
#include "joint/splice_plate.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_files.h"

namespace {

using test_files::Text_Stream;
using test_files::Written;

// A failed write is recorded as a test failure, yet the text written so far is still returned.
std::string Text_Of(const Splice_Plate_Set &set) {
    return Written([&](FILE *f) { EXPECT_EQ(0, Write_Splice_Plate_Set(f, &set)); });
}

TEST(SplicePlateSet, DefaultsOfTheThreePositions) {
    Splice_Plate_Set top, web, bottom;
    Init_Splice_Plate_Set(&top, SPLICE_UPPER_FLANGE);
    Init_Splice_Plate_Set(&web, SPLICE_WEB);
    Init_Splice_Plate_Set(&bottom, SPLICE_LOWER_FLANGE);
    // Comparison returns 1 for equal sets and 0 for different ones.
    EXPECT_EQ(1, Compare_Splice_Plate_Set(&top, &bottom));
    EXPECT_DOUBLE_EQ(260.0, top.outer_plate.b);
    EXPECT_DOUBLE_EQ(100.0, top.inner_plate.b);
    EXPECT_EQ(1, top.left_bolts.bolts_per_row);
    EXPECT_DOUBLE_EQ(50.0, top.left_bolts.e2);
    // The web plate holds three bolts across: 2 e2 + 2 p2.
    EXPECT_DOUBLE_EQ(190.0, web.outer_plate.b);
    // With e2 = 30 and p2 = 65 this is 60 + 130 = 190, so the default height and bolt distances
    // must change together.
    EXPECT_DOUBLE_EQ(2 * web.left_bolts.e2 + 2 * web.left_bolts.p2, web.outer_plate.b);
    EXPECT_EQ(3, web.right_bolts.bolts_per_row);
    EXPECT_EQ(3, web.right_bolts.row_count);
    EXPECT_EQ(0, Compare_Splice_Plate_Set(&top, &web));
    Clear_Splice_Plate_Set(&web);
    EXPECT_EQ(0, web.has_outer_plate);
    EXPECT_EQ(0, web.left_bolts.row_count);
}

TEST(SplicePlateSet, ComparisonToleratesOneHundredthOfAMillimetre) {
    Splice_Plate_Set a, b;
    Init_Splice_Plate_Set(&a, SPLICE_WEB);
    Init_Splice_Plate_Set(&b, SPLICE_WEB);
    b.left_bolts.p1 = a.left_bolts.p1 + 0.01;
    EXPECT_EQ(1, Compare_Splice_Bolt_Group(&a.left_bolts, &b.left_bolts));
    b.left_bolts.p1 = a.left_bolts.p1 + 0.011;
    EXPECT_EQ(0, Compare_Splice_Bolt_Group(&a.left_bolts, &b.left_bolts));
    EXPECT_EQ(0, Compare_Splice_Plate_Set(&a, &b));
    // With p1 restored, w1 is the only difference left.
    b.left_bolts.p1 = a.left_bolts.p1;
    b.w1 = 77.0; // derived, not compared
    EXPECT_EQ(1, Compare_Splice_Plate_Set(&a, &b));
}

TEST(SplicePlateSet, CopiesAreCompleteAndACopyOntoItselfKeepsTheSet) {
    Splice_Plate_Set a, b;
    Init_Splice_Plate_Set(&a, SPLICE_UPPER_FLANGE);
    // Comparison passes over derived values such as w1, so these two get values of their own and
    // are checked singly after the copy.
    a.left_bolts.e11 = 12.0;
    a.w2 = 3.0;
    Clear_Splice_Plate_Set(&b);
    Copy_Splice_Plate_Set(&a, &b);
    EXPECT_EQ(1, Compare_Splice_Plate_Set(&a, &b));
    EXPECT_DOUBLE_EQ(12.0, b.left_bolts.e11);
    EXPECT_DOUBLE_EQ(3.0, b.w2);
    Copy_Splice_Plate_Set(&a, &a);
    EXPECT_DOUBLE_EQ(260.0, a.outer_plate.b);
}

TEST(SplicePlateSet, TextFormByVersion) {
    Splice_Plate_Set set;
    Init_Splice_Plate_Set(&set, SPLICE_WEB);
    set.left_bolts.thread_in_shear_plane = 1;
    set.chamfered_edges = 1;
    const std::string text = Text_Of(set);
    {
        Splice_Plate_Set back;
        Clear_Splice_Plate_Set(&back);
        Text_Stream stream(text);
        ASSERT_EQ(0, Read_Splice_Plate_Set(stream.file, &back, 43));
        EXPECT_EQ(1, Compare_Splice_Plate_Set(&set, &back));
        // Equal bytes also catch differences that the comparison's tolerance would let through.
        EXPECT_EQ(text, Text_Of(back));
    }
    // Version 29 holds neither thread flags nor the chamfer flag; 30 and 31 the chamfer only.
    auto without = [&](bool chamfer) {
        std::string old;
        Splice_Plate_Set copy;
        Clear_Splice_Plate_Set(&copy);
        Copy_Splice_Plate_Set(&set, &copy);
        std::string t = Text_Of(copy);
        // Drop the two thread lines (" 1\n" and " 0\n" after the group lines) and the chamfer.
        size_t at = 0;
        for (int i = 0; i < 2; i++) {
            // The searched text is 10 characters long, so `at` lands on the line after a group's
            // distances. Erasing that line leaves `at` behind the first group, and the second pass
            // finds the other one.
            at = t.find("65.000000\n", at) + 10;
            t.erase(at, t.find('\n', at) + 1 - at);
        }
        // Erases from the last " 1" to the end, which relies on the chamfer flag closing the text.
        if (!chamfer)
            t.erase(t.rfind(" 1\n"));
        return t;
    };
    for (int version : {29, 30, 31}) {
        Splice_Plate_Set back;
        Clear_Splice_Plate_Set(&back);
        // 7 is no flag value, so finding it again shows that the reader left the field alone.
        back.left_bolts.thread_in_shear_plane = 7;
        back.chamfered_edges = 7;
        Text_Stream stream(without(version >= 30));
        ASSERT_EQ(0, Read_Splice_Plate_Set(stream.file, &back, version)) << version;
        EXPECT_EQ(7, back.left_bolts.thread_in_shear_plane);
        EXPECT_EQ(version >= 30 ? 1 : 7, back.chamfered_edges);
        // The right group follows the left one's dropped thread line; a reader still expecting
        // that line would be out of step here.
        EXPECT_EQ(3, back.right_bolts.bolts_per_row);
    }
    Text_Stream truncated(text.substr(0, text.size() / 2));
    Splice_Plate_Set back;
    Clear_Splice_Plate_Set(&back);
    EXPECT_EQ(1, Read_Splice_Plate_Set(truncated.file, &back, 43));
    EXPECT_EQ(1, Read_Splice_Plate_Set(nullptr, &back, 43));
    EXPECT_EQ(1, Write_Splice_Plate_Set(nullptr, &set));
}

} // namespace
