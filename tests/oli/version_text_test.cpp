// The version lines take the program version text from the reader registered at start-up.
#include "oli/version_text.h"

#include <gtest/gtest.h>

#include <string>

#include "oli/headings.h"
#include "oli/text_blocks.h"
#include "paragraph_capture.h"

namespace {

std::string asked;

const char *Fake_Reader(const char *directory, Version_File_Failure *) {
    asked = directory;
    return asked == "PROG" ? "Prog 9.9" : nullptr;
}

} // namespace

// The registered reader is asked with the program's directory name and its text is
// written; a text it does not find, or no reader at all, gives "<NAME> Version: ???".
TEST(Version_Text, Version_Lines_Take_The_Registered_Reader) {
    oli_test::Reset_Paragraph_Writer();
    Set_Text_Width(17.0);
    Set_Version_Text_Reader(Fake_Reader);
    EXPECT_STREQ(Read_Version_Text("PROG"), "Prog 9.9");
    oli_test::List_Capture out;
    Write_Version_Line(out.list, "PROG");
    std::string text = out.Text();
    EXPECT_NE(text.find(" Prog 9.9\n"), std::string::npos) << text;
    Write_Version_Line(out.list, "other");
    EXPECT_EQ(asked, "other");
    text = out.Text();
    EXPECT_NE(text.find(" OTHER Version: ???\n"), std::string::npos) << text;

    Set_Version_Text_Reader(nullptr);
    EXPECT_EQ(Read_Version_Text("PROG"), nullptr);
    oli_test::List_Capture bare;
    Write_Version_Line(bare.list, "PROG");
    text = bare.Text();
    EXPECT_NE(text.find(" PROG Version: ???\n"), std::string::npos) << text;
    oli_test::Reset_Paragraph_Writer();
}
