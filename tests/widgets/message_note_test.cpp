// The collected message list as a framed note of the output list.
#include <gtest/gtest.h>

#include <string>

#include "oli/literature.h"
#include "tests/support/test_files.h"
#include "widgets/message.h"

namespace {

struct Message_Note : testing::Test {
    void SetUp() override {
        ASSERT_EQ(Open_Message_List(), 0);
        Set_Message_Mode(MESSAGE_MODE_COLLECT);
    }
    static std::string Note() {
        return test_files::Written([](FILE *f) { Write_Message_List_Note(f); });
    }
};

// One bold line per entry, a percent sign printed as it stands.
TEST_F(Message_Note, OneBoldLinePerEntry) {
    for (const char *text : {"Wert zu groß für Träger", "Wert zu groß", "ab", "ab", "100 % belegt"})
        Route_Message("%s", text);
    EXPECT_EQ(Get_Current_Message_Count(), 4);
    test_files::Expect_Golden("message_note.txt", Note());
}

// An entry longer than a note line goes on over further lines, never split between ╬ and
// its letter.
TEST_F(Message_Note, LongEntryGoesOnOverFurtherLines) {
    std::string entry = std::string(296, 'a') + "╬r" + std::string(100, 'b');
    Route_Message("%s", entry.c_str());
    std::string note = Note();
    EXPECT_NE(note.find(" ╬b" + std::string(296, 'a') + "\n"), std::string::npos);
    EXPECT_NE(note.find(" ╬b╬r" + std::string(100, 'b') + "\n"), std::string::npos);
}

// Beyond the note's 99 lines the last line says the list goes on.
TEST_F(Message_Note, MoreThanTheNoteHoldsEndsWithAMark) {
    for (int i = 0; i < 120; i++)
        Route_Message("Eintrag %03d", i);
    std::string note = Note();
    EXPECT_NE(note.find(" ╬bEintrag 097\n ...\n"), std::string::npos);
    EXPECT_EQ(note.find("Eintrag 098"), std::string::npos);

    Close_Message_List(0);
    ASSERT_EQ(Open_Message_List(), 0);
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    for (int i = 0; i < 99; i++)
        Route_Message("Eintrag %03d", i);
    note = Note();
    EXPECT_NE(note.find(" ╬bEintrag 098\n"), std::string::npos); // exactly full: no mark
    EXPECT_EQ(note.find(" ...\n"), std::string::npos);
}

} // namespace
