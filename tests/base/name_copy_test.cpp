/*
 * Pins down two name helpers: one strips outer blanks, the other pads or cuts to a width, and both
 * stop at 511 characters.
 */
#include "base/name_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameCopy, TrimKeepsInnerBlanks) {
    EXPECT_STREQ(Trim_Name_Copy("  HE 280 A  "), "HE 280 A");
    EXPECT_STREQ(Trim_Name_Copy("    "), "");
    EXPECT_STREQ(Trim_Name_Copy(nullptr), "");
    std::string longer(600, 'x');
    EXPECT_EQ(std::string(Trim_Name_Copy(longer.c_str())), std::string(511, 'x'));
}

TEST(NameCopy, PadFillsAndCuts) {
    // Six characters plus nine blanks make the asked width of 15.
    EXPECT_EQ(std::string(Pad_Name_Copy("IPE300", 15)), "IPE300         ");
    EXPECT_EQ(std::string(Pad_Name_Copy("L150X100X10XYZABC", 15)), "L150X100X10XYZA");
    EXPECT_EQ(std::string(Pad_Name_Copy("A", 600)).size(), 511u);
    EXPECT_STREQ(Pad_Name_Copy("A", 0), "");
}

} // namespace
