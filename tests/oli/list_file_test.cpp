#include "oli/list_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "base/safe_save.h"
#include "environment/user_remarks.h"
#include "oli/headings.h"
#include "oli/literature.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "paragraph_capture.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/message_boxes.h"

using oli_test::List_Capture;
using oli_test::Temp_Dir;
using test_files::Read_File;
using test_files::Write_File;

namespace {

// EXEC pointing at a directory with the program's VERSION file, restored afterwards.
struct Exec_Dir {
    Temp_Dir dir;
    std::string saved;
    bool had;
    explicit Exec_Dir(const char *version) {
        const char *old = getenv("EXEC");
        had = old != nullptr;
        if (had)
            saved = old;
        if (version) {
            std::filesystem::create_directory(dir.File("Q9-TV817"));
            Write_File(dir.File("Q9-TV817/VERSION"), version);
        }
        setenv("EXEC", dir.path.c_str(), 1);
    }
    ~Exec_Dir() {
        if (had)
            setenv("EXEC", saved.c_str(), 1);
        else
            unsetenv("EXEC");
    }
};

TEST(Position_Text, Layouts_And_Limits) {
    std::string title60(60, 't');
    std::string long_line = std::string(3000, 'n') + ":" + std::string(2000, 'T');
    struct Case {
        std::string bytes;
        int result;
        std::string number, title;
    } cases[] = {
        {"Kopf\n12a\nDachbinder\n", 0, "12a", "Dachbinder"},
        {"12a: Dachbinder\n", 0, "12a", " Dachbinder"},
        {"12a:Dachbinder", 0, "12a", "Dachbinder"},
        {"Kopf\n12345678\n" + title60 + "\n", 0, "123456", std::string(50, 't')},
        {"Kopf\n123456789012345\n", 1, "123456", ""},
        {"ABCDEFGHIJ\n", 0, "ABCDEF", ""},
        {"1234567:Titel\n", 0, "123456", "Titel"},
        {"Kopf\r\n12\r\nTitel\r\n", 0, "12", "Titel"},
        {long_line + "\n", 0, "nnnnnn", std::string(50, 'T')},
        {"", 1, "", ""},
    };
    Temp_Dir dir;
    for (const Case &c : cases) {
        Write_File(dir.File("P.TXT"), c.bytes);
        Position_Text text;
        strcpy(text.position_number, "old");
        EXPECT_EQ(Read_Position_Text_File(dir.File("P.TXT").c_str(), &text), c.result)
            << c.bytes.substr(0, 40);
        EXPECT_EQ(std::string(text.position_number), c.number) << c.bytes.substr(0, 40);
        EXPECT_EQ(std::string(text.position_title), c.title) << c.bytes.substr(0, 40);
    }
    Position_Text text;
    EXPECT_EQ(Read_Position_Text_File(dir.File("missing.TXT").c_str(), &text), 1);
    EXPECT_STREQ(text.position_number, "");
}

// Only the head of the file is read: a 300 MB line took 600 MB and 6 s. Whatever follows
// the first 4 KB is not looked at, so a huge first line is the one-line layout even when
// lines follow it.
TEST(Position_Text, Only_The_Head_Of_A_Huge_File_Is_Read) {
    Temp_Dir dir;
    std::string huge = "7:" + std::string(8 << 20, 'T') + "\nKopf\n2\nZweite\n";
    Write_File(dir.File("P.TXT"), huge);
    Position_Text text;
    EXPECT_EQ(Read_Position_Text_File(dir.File("P.TXT").c_str(), &text), 0);
    EXPECT_STREQ(text.position_number, "7");
    EXPECT_EQ(std::string(text.position_title), std::string(50, 'T'));
}

TEST(Position_Text, Named_By_Four_Characters_Of_The_Base_Name) {
    Temp_Dir dir;
    Set_Position_File_Number(3);
    Write_File(dir.File("ABCD_03.TXT"), "7:Stütze\n");
    EXPECT_EQ(Read_Position_Text((dir.path + "/ABCDEFG").c_str()), 0);
    EXPECT_STREQ(Current_Position_Text.position_number, "7");
    EXPECT_STREQ(Current_Position_Text.position_title, "Stütze");

    // A short base name is taken whole.
    Write_File(dir.File("AB_03.TXT"), "8:Riegel\n");
    EXPECT_EQ(Read_Position_Text((dir.path + "/AB").c_str()), 0);
    EXPECT_STREQ(Current_Position_Text.position_number, "8");

    // Missing file, and a name that would not fit a path buffer: empty fields.
    EXPECT_EQ(Read_Position_Text((dir.path + "/XYZW").c_str()), 1);
    EXPECT_STREQ(Current_Position_Text.position_title, "");
    std::string deep = dir.path + "/" + std::string(300, 'd') + "/ABCD";
    EXPECT_EQ(Read_Position_Text(deep.c_str()), 1);
    Set_Position_File_Number(0);
}

class List_Head : public ::testing::Test {
  protected:
    void SetUp() override {
        oli_test::Reset_Paragraph_Writer();
        Set_Component_Path((dir.path + "/POS").c_str());
        Set_Position_File_Number(1);
    }
    void TearDown() override {
        oli_test::Reset_Paragraph_Writer();
        Set_Position_File_Number(0);
    }
    std::string List_Path() const { return dir.File("POS_01.OLI"); }
    std::string List_Text() { return Read_File(List_Path()); }
    Temp_Dir dir;
};

TEST_F(List_Head, New_Page_Contents_And_Program_Label) {
    Exec_Dir exec("Q9-TV817  Version 2.4\n");
    FILE *list = Open_Output_List("12a", "Dachbinder", 0, 16.0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Close_Output_List(list), 0);
    EXPECT_EQ(List_Text(), "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n"
                           "#OLI reserveSpaceCM 16.000\n"
                           "#CONTENTS\n POS. 12a: Dachbinder\n"
                           "#OLI storeYPosition 1\n"
                           "#OLI setMarginsCM 1 13.000 0.000\n"
                           "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SQ9-TV8IH  Version 2.4\n#END_OF_TEXT\n"
                           "#OLI restoreYPosition 1\n"
                           "#OLI setMarginsCM 1 0.000 0.000\n");
}

TEST_F(List_Head, Without_Version_Text_The_Head_Ends_After_The_Contents) {
    Exec_Dir exec(nullptr);
    struct Case {
        const char *number, *title, *line;
    } cases[] = {
        {"", "Dachbinder", " Dachbinder"},
        {"", "", ""},
        {"7", "", " POS. 7: "},
        {"%s", "100%", " POS. %s: 100%"},
    };
    for (const Case &c : cases) {
        FILE *list = Open_Output_List(c.number, c.title, 1, 6.0, 0);
        ASSERT_NE(list, nullptr);
        Close_Output_List(list);
        EXPECT_EQ(List_Text(),
                  std::string("#OLI reserveSpaceCM 6.000\n#CONTENTS\n") + c.line + "\n")
            << c.title;
    }
    std::string long_title(400, 'x');
    FILE *list = Open_Output_List("1", long_title.c_str(), 1, 6.0, 0);
    Close_Output_List(list);
    EXPECT_EQ(List_Text().size(),
              std::string("#OLI reserveSpaceCM 6.000\n#CONTENTS\n").size() + 255 + 1);
}

TEST_F(List_Head, Numbering_Switch_And_Headings_Reset) {
    Exec_Dir exec(nullptr);
    FILE *list = Open_Output_List("1", "T", 1, 6.0, 0);
    Write_Chapter_Heading(list, 1, "Eingabe");
    Write_Chapter_Heading(list, 2, "Profil");
    EXPECT_STREQ(Get_Last_Heading_Number(), "1.1.");
    Close_Output_List(list);

    list = Open_Output_List("1", "T", 1, 6.0, 1); // numbering suppressed
    Write_Chapter_Heading(list, 1, "Eingabe");
    Close_Output_List(list);
    std::string text = List_Text();
    EXPECT_NE(text.find("#OLI setBookmark 16 «Eingabe»\n"), std::string::npos) << text;
    EXPECT_EQ(Get_Chapter_Number(1), 1);
}

// A complete small list: head, numbered headings, paragraphs with tab stops and mark-up, a
// coloured status line, a utilisation table and the literature list.
TEST_F(List_Head, Complete_Small_List_Golden) {
    Exec_Dir exec("Q9-TV817  Version 2.4\n");
    Clear_Literature_List();
    FILE *list = Open_Output_List("12a", "Dachbinder", 1, 16.0, 0);
    ASSERT_NE(list, nullptr);
    Write_Output_Remarks(list, "Bemessung nach EC 3\nmit NA Deutschland");
    Close_Oli_Paragraph(list);

    Write_Chapter_Heading(list, 1, "Eingabe");
    const double stops[] = {4.0, 8.0};
    Set_Oli_Tab_Stops(2, nullptr, stops, 2);
    Write_Oli_Text(list, "Schraube╬tM20╬t10.9\n");
    Write_Oli_Text(list, "f╬\\ub╬r╬t= %.0f N/mm╬/2╬r\n", 1000.0);
    Add_Oli_Vertical_Space(0.3);
    Close_Oli_Paragraph(list);

    Write_Chapter_Heading(list, 2, "Nachweise");
    Write_Oli_Text(list, "Zugtragfähigkeit  %s\n", Get_Ok_Mark());
    Write_Red_Warning_Line(list, "Randabstand zu klein");
    Close_Oli_Paragraph(list);

    fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n 10\n Lk        U\n --        -\n");
    const double values[] = {0.5, 1.002, 0.0, -1.0};
    for (int i = 0; i < 4; i++) {
        fprintf(list, " %2d", i + 1);
        Write_Utilisation_Value(list, 1.002, values[i]);
        fprintf(list, "\n");
    }
    fprintf(list, "#END_OF_TEXT\n");

    Write_Chapter_Heading(list, 1, "Literatur");
    Add_Literature_Entry("DIN EN 1993-1-8:2005 + AC:2009");
    Add_Literature_Entry("Typisierte Anschlüsse im Stahlhochbau");
    Write_Literature_List(list);
    EXPECT_EQ(Close_Output_List(list), 0);
    Clear_Literature_List();
    oli_test::Expect_Golden("list_file_complete.oli", List_Text());
}

TEST_F(List_Head, List_That_Cannot_Be_Opened) {
    Set_Component_Path((dir.path + "/missing/POS").c_str());
    EXPECT_EQ(Open_Output_List("1", "T", 1, 6.0, 0), nullptr);
    EXPECT_EQ(Close_Output_List(nullptr), 0);
}

TEST_F(List_Head, Older_Head) {
    FILE *list = Write_Oli_List_Head("3", "Stoß", 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Close_Output_List(list), 0);
    EXPECT_EQ(List_Text(), "#NEWPAGE\n#OLI setFlags 896\n#OLI setLayout 4115\n"
                           "#CONTENTS\n POS. 3: Stoß\n");
}

// A file saved while the list is open joins it and takes its place with the list; a
// failure of either keeps both old files and names the one that failed. A failed rename of
// the list itself (after the joined file's) puts the old joined file back; only where that
// cannot be done (not kept, or not put back) the joined file stays new, and is named, and an
// old joined file that was kept but not put back stays beside it as "<file>.old", named too.
// A folder whose new names cannot be written to disk leaves both files in place and is named.
TEST_F(List_Head, Joined_File_Takes_Its_Place_With_The_List) {
    Exec_Dir exec(nullptr);
    const std::string joined_path = dir.File("POS0001.SPF");
    struct Case {
        const char *what;
        Safe_Save_Step step;
        long count;
        long keep_fault; // the keeping of the old joined file (1) or its putting back (2)
        bool old_joined; // a joined file there before
        bool joined_new, list_new;
        std::string failed, new_joined;
        std::string old_kept = "";    // where the old joined file is kept
        std::string unsynced = "";    // the folder named as not on disk
    } cases[] = {
        {"no fault", SAFE_SAVE_WRITE, 0, 0, true, true, true, "", ""},
        {"no fault, no old joined file", SAFE_SAVE_WRITE, 0, 0, false, true, true, "", ""},
        {"joined file's write", SAFE_SAVE_WRITE, 1, 0, true, false, false, joined_path, ""},
        {"list's write", SAFE_SAVE_WRITE, 2, 0, true, false, false, List_Path(), ""},
        {"joined file's flush to disk", SAFE_SAVE_SYNC, 1, 0, true, false, false, joined_path,
         ""},
        {"list's close", SAFE_SAVE_CLOSE, 2, 0, true, false, false, List_Path(), ""},
        {"joined file's rename", SAFE_SAVE_RENAME, 1, 0, true, false, false, joined_path, ""},
        {"list's rename", SAFE_SAVE_RENAME, 2, 0, true, false, false, List_Path(), ""},
        {"list's rename, no old joined file", SAFE_SAVE_RENAME, 2, 0, false, false, false,
         List_Path(), ""},
        {"list's rename, old joined file not kept", SAFE_SAVE_RENAME, 2, 1, true, true, false,
         List_Path(), joined_path},
        {"list's rename, old joined file not put back", SAFE_SAVE_RENAME, 2, 2, true, true,
         false, List_Path(), joined_path, joined_path + ".old"},
        {"folder's flush to disk", SAFE_SAVE_FOLDER_SYNC, 1, 0, true, true, true, "", "", "",
         dir.path},
        {"no fault, old joined file not kept", SAFE_SAVE_WRITE, 0, 1, true, true, true, "", ""},
    };
    for (const Case &c : cases) {
        Write_File(List_Path(), "old list\n");
        remove(joined_path.c_str());
        if (c.old_joined)
            Write_File(joined_path, "old sketch\n");
        Reset_Safe_Save();
        Set_Safe_Save_Fault(c.step, c.count);
        Add_Safe_Save_Fault(SAFE_SAVE_KEEP, c.keep_fault);
        FILE *list = Open_Output_List("1", "T", 1, 6.0, 0);
        ASSERT_NE(list, nullptr);
        Safe_Save sketch;
        ASSERT_NE(Begin_Safe_Save(&sketch, joined_path.c_str()), nullptr);
        fputs("new sketch\n", sketch.file);
        EXPECT_EQ(Join_Output_List(&sketch), 0);
        EXPECT_EQ(Close_Output_List(list), c.failed.empty() ? 0 : 1) << c.what;
        const char *old_joined = c.old_joined ? "old sketch\n" : "";
        EXPECT_EQ(Read_File(joined_path), c.joined_new ? "new sketch\n" : old_joined)
            << c.what;
        EXPECT_EQ(List_Text() == "old list\n", !c.list_new) << c.what;
        EXPECT_EQ(Get_Output_List_Failed_File(), c.failed) << c.what;
        EXPECT_EQ(std::string(Get_Output_List_Failure_Reason()).empty(), c.failed.empty())
            << c.what;
        EXPECT_EQ(Get_Output_List_New_Joined_File(), c.new_joined) << c.what;
        EXPECT_EQ(Get_Output_List_Old_Joined_File(), c.old_kept) << c.what;
        if (!c.old_kept.empty()) {
            EXPECT_EQ(Read_File(c.old_kept), "old sketch\n") << c.what;
        }
        EXPECT_EQ(Get_Output_List_Unsynced_Folder(), c.unsynced) << c.what;
        EXPECT_EQ(std::string(Get_Output_List_Unsynced_Reason()).empty(), c.unsynced.empty())
            << c.what;
        const bool joined_there = c.old_joined || c.joined_new;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path),
                                std::filesystem::directory_iterator()),
                  (joined_there ? 2 : 1) + !c.old_kept.empty())
            << c.what; // no working file stays, nor the old joined file's second name
        remove(c.old_kept.c_str());
    }
    // Without an open list the caller finishes the save itself.
    Safe_Save alone;
    ASSERT_NE(Begin_Safe_Save(&alone, joined_path.c_str()), nullptr);
    EXPECT_EQ(Join_Output_List(&alone), 1);
    EXPECT_EQ(Finish_Safe_Save(&alone), 0);
}

// A list closed without the file that goes with it (a list without a drawing) takes that
// file's old bytes away with it: the list and the joined file are both new (the joined file
// gone) or both old. A joined file that cannot be replaced (read-only, a folder) keeps the
// old list too; where the old joined file cannot be put back after the list's rename failed,
// the failure says it is gone and where it is kept. No working file stays.
TEST_F(List_Head, List_Without_Its_Joined_File_Takes_The_Old_One_Away) {
    Exec_Dir exec(nullptr);
    const std::string joined_path = dir.File("POS0001.SPF");
    struct Case {
        const char *what;
        bool old_joined;     // a joined file there before
        bool read_only;      // made read-only
        bool folder;         // a folder in its place
        Safe_Save_Step step; // the failing step (the taking away counts as a rename)
        long count;
        long keep_fault;
        bool joined_gone, list_new;
        std::string failed, reason, gone, old_kept = "";
    } cases[] = {
        {"taken away", true, false, false, SAFE_SAVE_WRITE, 0, 0, true, true, "", "", ""},
        {"none there", false, false, false, SAFE_SAVE_WRITE, 0, 0, true, true, "", "", ""},
        {"taking away fails", true, false, false, SAFE_SAVE_RENAME, 1, 0, false, false,
         joined_path, strerror(EIO), ""},
        {"list's rename fails", true, false, false, SAFE_SAVE_RENAME, 2, 0, false, false,
         List_Path(), strerror(EIO), ""},
        {"list's rename fails, old joined file not kept", true, false, false, SAFE_SAVE_RENAME,
         2, 1, true, false, List_Path(), strerror(EIO), joined_path},
        {"list's rename fails, old joined file not put back", true, false, false,
         SAFE_SAVE_RENAME, 2, 2, true, false, List_Path(), strerror(EIO), joined_path,
         joined_path + ".old"},
        {"read-only joined file", true, true, false, SAFE_SAVE_WRITE, 0, 0, false, false,
         joined_path, strerror(EACCES), ""},
        {"folder in its place", false, false, true, SAFE_SAVE_WRITE, 0, 0, false, false,
         joined_path, strerror(EISDIR), ""},
    };
    for (const Case &c : cases) {
        Write_File(List_Path(), "old list\n");
        remove(joined_path.c_str());
        if (c.old_joined)
            Write_File(joined_path, "old sketch\n");
        if (c.read_only)
            chmod(joined_path.c_str(), 0444);
        if (c.folder) {
            ASSERT_EQ(mkdir(joined_path.c_str(), 0755), 0);
        }
        Reset_Safe_Save();
        Set_Safe_Save_Fault(c.step, c.count);
        Add_Safe_Save_Fault(SAFE_SAVE_KEEP, c.keep_fault);
        Set_Output_List_Joined_File(joined_path.c_str());
        FILE *list = Open_Output_List("1", "T", 1, 6.0, 0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Close_Output_List(list), c.failed.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(List_Text() == "old list\n", !c.list_new) << c.what;
        if (c.folder) {
            EXPECT_TRUE(std::filesystem::is_directory(joined_path)) << c.what;
        } else if (c.joined_gone) {
            EXPECT_FALSE(std::filesystem::exists(joined_path)) << c.what;
        } else {
            EXPECT_EQ(Read_File(joined_path), "old sketch\n") << c.what;
        }
        EXPECT_EQ(Get_Output_List_Failed_File(), c.failed) << c.what;
        EXPECT_EQ(Get_Output_List_Failure_Reason(), c.reason) << c.what;
        EXPECT_EQ(Get_Output_List_New_Joined_File(), c.gone) << c.what;
        EXPECT_EQ(Get_Output_List_Joined_File_Gone(), !c.gone.empty()) << c.what;
        EXPECT_EQ(Get_Output_List_Old_Joined_File(), c.old_kept) << c.what;
        if (!c.old_kept.empty()) {
            EXPECT_EQ(Read_File(c.old_kept), "old sketch\n") << c.what;
        }
        const bool joined_there = c.folder || (c.old_joined && !c.joined_gone);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path),
                                std::filesystem::directory_iterator()),
                  1 + joined_there + !c.old_kept.empty())
            << c.what; // no working file stays, nor the old joined file's second name
        remove(c.old_kept.c_str());
        if (c.folder)
            rmdir(joined_path.c_str());
        else
            chmod(joined_path.c_str(), 0644);
    }
    Set_Output_List_Joined_File(nullptr);
    Write_File(joined_path, "old sketch\n");
    FILE *list = Open_Output_List("1", "T", 1, 6.0, 0);
    EXPECT_EQ(Close_Output_List(list), 0);
    EXPECT_EQ(Read_File(joined_path), "old sketch\n"); // none named: nothing goes
}

// The joined file's name a symbolic link to a file of the user's in another folder, and a
// list closed without the joined file: the link goes with the old sketch's place, the user's
// file stays byte for byte. Where the list's rename then fails, the link is made anew.
TEST_F(List_Head, List_Without_Its_Joined_File_Takes_A_Link_Away_Not_Its_File) {
    Exec_Dir exec(nullptr);
    Temp_Dir users;
    const std::string joined_path = dir.File("POS0001.SPF");
    const std::string file = users.File("drawing.dxf");
    const std::string bytes = "the user's own drawing\n\x81\xe1\n";
    for (long rename_fault : {0L, 2L}) {
        SCOPED_TRACE(rename_fault ? "list's rename fails" : "list written");
        Write_File(List_Path(), "old list\n");
        Write_File(file, bytes);
        remove(joined_path.c_str());
        ASSERT_EQ(symlink(file.c_str(), joined_path.c_str()), 0);
        Reset_Safe_Save();
        Set_Safe_Save_Fault(SAFE_SAVE_RENAME, rename_fault);
        Set_Output_List_Joined_File(joined_path.c_str());
        FILE *list = Open_Output_List("1", "T", 1, 6.0, 0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Close_Output_List(list), rename_fault ? 1 : 0);
        EXPECT_EQ(Read_File(file), bytes);
        EXPECT_EQ(std::filesystem::is_symlink(joined_path), rename_fault != 0);
        if (rename_fault) {
            EXPECT_EQ(std::filesystem::read_symlink(joined_path), file);
            EXPECT_EQ(List_Text(), "old list\n");
        }
        EXPECT_EQ(Get_Output_List_New_Joined_File(), std::string());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(users.path),
                                std::filesystem::directory_iterator()),
                  1);
    }
    Reset_Safe_Save();
    Set_Output_List_Joined_File(nullptr);
}

// A folder (or a read-only file) that takes the list's place while the list is written is
// found before anything is renamed: the joined file keeps its old text, the failure names
// the list and the system's reason.
TEST_F(List_Head, Target_That_Became_A_Folder_Keeps_The_Joined_File) {
    Exec_Dir exec(nullptr);
    const std::string joined_path = dir.File("POS0001.SPF");
    Write_File(List_Path(), "old list\n");
    Write_File(joined_path, "old sketch\n");
    FILE *list = Open_Output_List("1", "T", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(remove(List_Path().c_str()), 0);
    ASSERT_EQ(mkdir(List_Path().c_str(), 0755), 0);
    Safe_Save sketch;
    ASSERT_NE(Begin_Safe_Save(&sketch, joined_path.c_str()), nullptr);
    fputs("new sketch\n", sketch.file);
    EXPECT_EQ(Join_Output_List(&sketch), 0);
    EXPECT_EQ(Close_Output_List(list), 1);
    EXPECT_EQ(Read_File(joined_path), "old sketch\n");
    EXPECT_EQ(Get_Output_List_Failed_File(), List_Path());
    EXPECT_STREQ(Get_Output_List_Failure_Reason(), strerror(EISDIR));
    EXPECT_STREQ(Get_Output_List_New_Joined_File(), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path),
                            std::filesystem::directory_iterator()),
              2); // the folder and the old sketch file
    // A folder there from the start: the list is not even begun.
    EXPECT_EQ(Open_Output_List("1", "T", 1, 6.0, 0), nullptr);
    EXPECT_STREQ(Get_Output_List_Failure_Reason(), strerror(EISDIR));
    rmdir(List_Path().c_str());
}

// A read-only list is not opened; the failure names it and says why.
TEST_F(List_Head, Read_Only_List_Is_Kept) {
    Write_File(List_Path(), "old list\n");
    std::filesystem::permissions(List_Path(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read);
    EXPECT_EQ(Open_Output_List("1", "T", 1, 6.0, 0), nullptr);
    EXPECT_EQ(Get_Output_List_Failed_File(), List_Path());
    EXPECT_STREQ(Get_Output_List_Failure_Reason(), strerror(EACCES));
    EXPECT_EQ(List_Text(), "old list\n");
    std::filesystem::permissions(List_Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST(Utilisation_Cells, Values_Marks_And_Errors) {
    const std::string red = "╬{C 1 230 0 0}", reset = "╬{C 768}";
    struct Case {
        double governing, value;
        std::string cell, ratio;
    } cases[] = {
        {0.8, 0.8, " ╬u  0.800╬r", " ╬u   0.80╬r"},
        {0.8, 0.5, "   0.500", "    0.50"},
        {1.0005, 1.0005, " ╬u  1.000╬r", " ╬u   1.00╬r"}, // 1.0005 is not red
        {2.0, 1.002, " " + red + "  1.002" + reset, "    1.00"},
        {1.002, 1.002, " " + red + "╬u  1.002╬r" + reset, " ╬u   1.00╬r"},
        {0.8, 0.0, "   ---  ", "    --- "},
        {0.8, -0.00005, "   ---  ", "    --- "},
        {0.8, -0.5, red + "  Fehler" + reset, red + "  Fehler" + reset},
        {-2.0, 0.5, "   0.500", "    0.50"}, // marking off
        {-2.0, 0.0, "   0.000", "    0.00"},
    };
    for (const Case &c : cases) {
        List_Capture cell, ratio;
        Write_Utilisation_Value(cell.list, c.governing, c.value);
        Write_Ratio_Value(ratio.list, c.governing, c.value);
        EXPECT_EQ(cell.Text(), c.cell) << c.governing << " " << c.value;
        EXPECT_EQ(ratio.Text(), c.ratio) << c.governing << " " << c.value;
    }
    Write_Utilisation_Value(nullptr, 1.0, 1.0);
}

TEST(Value_Cells, Marked_And_Plain) {
    List_Capture out;
    Write_Marked_Value_2(out.list, 3.0, 5.0, 3.0005);
    Write_Marked_Value_2(out.list, 4.0, 3.0, 5.0);
    Write_Marked_Value_3(out.list, 5.00005, 3.0, 5.0);
    Write_Marked_Value_3(out.list, 5.0002, 3.0, 5.0);
    Write_Value_6_1(out.list, 1.25);
    Write_Value_4_1(out.list, 1.0);
    Write_Value_7_1(out.list, -3.0);
    Write_Value_9_2(out.list, 12.346);
    Write_Value_9_2(nullptr, 1.0);
    EXPECT_EQ(out.Text(), " ╬u    3.00╬r     4.00 ╬u   5.000╬r    5.000    1.2  1.0    -3.0"
                          "     12.35");
}

TEST(List_Items, Run_On_With_Line_Breaks) {
    oli_test::Reset_Paragraph_Writer();
    List_Capture out;
    const char *items[] = {"A", "B", "100%s", "D"};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Write_List_Item(out.list, i, 3, items[i]), 0);
    EXPECT_EQ(Write_List_Item(nullptr, 7, 3, "x"), 7);
    Write_List_Item(out.list, 4, 0, "E"); // below 1 counts 3
    Close_Oli_Paragraph(out.list);
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n A;  B;  100%s\n D;  E\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(Font_Symbol, Graphic_Block_And_Its_Limits) {
    List_Capture out;
    Write_Font_Symbol_Graphic(out.list, "schnittgr_ec3", 3.5, 3.5);
    EXPECT_EQ(out.Text(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.500000 0 3.500000\n"
                          "27 0 3.500000 %FONT%\\schnittgr_ec3.ocm\n-1\n");
    List_Capture none;
    Write_Font_Symbol_Graphic(none.list, "x", 3.0, 0.4);
    Write_Font_Symbol_Graphic(none.list, "x", 0.9, 2.5);
    Write_Font_Symbol_Graphic(none.list, "", 3.0, 2.5);
    Write_Font_Symbol_Graphic(none.list, nullptr, 3.0, 2.5);
    EXPECT_EQ(none.Text(), "");
}

// Each box under the title of its kind.
TEST(Message_Boxes, Error_Texts_And_Codes) {
    Clear_Platform_Calls();
    EXPECT_EQ(Show_Read_Error(), 101);
    EXPECT_EQ(Show_Write_Error(), 102);
    EXPECT_EQ(Show_Data_Error(), 103);
    Show_Message_Text("Eine Meldung");
    EXPECT_EQ(
        test_files::Shown_Message_Boxes(),
        (std::vector<std::string>{"Lesefehler|Lesefehler !!!", "Schreibfehler|Schreibfehler !!!",
                                  "Datenfehler|Datenfehler !!!", "Meldung|Eine Meldung"}));
}

TEST(Error_List, Shown_In_A_Sheet_And_Copied_Into_The_List) {
    Temp_Dir dir;
    Set_Component_Path((dir.path + "/POS").c_str());
    FILE *errors = Open_Error_List(".ERR");
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(Add_Error_List_Line(errors, "Profil fehlt", 7), 7);
    EXPECT_EQ(Add_Error_List_Line(errors, "50% zu viel", 8), 8);
    Clear_Platform_Calls();
    Show_Error_List(errors);
    EXPECT_EQ(Count_Platform_Calls("OLITablePropSheet"), 1);
    EXPECT_NE(Last_Platform_Call("OLITablePropSheet").find("Fehlermeldungen"), std::string::npos);
    EXPECT_EQ(Count_Platform_Calls("setOLITableColours"), 1);

    List_Capture out;
    Write_Check_Failed_Block(out.list, errors);
    fclose(errors);
    EXPECT_EQ(out.Text(), " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"
                          "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Profil fehlt\n 50% zu viel\n"
                          "#END_OF_TEXT\n#END_OF_TEXT\n");
    EXPECT_EQ(Copy_Error_List(nullptr, out.list), 1);

    Set_Component_Path((dir.path + "/none/POS").c_str());
    EXPECT_EQ(Open_Error_List(".ERR"), nullptr);
}

TEST(File_Helpers, Guillemets_Folder_And_Copy) {
    Temp_Dir dir;
    FILE *file = fopen(dir.File("g.txt").c_str(), "w+");
    EXPECT_EQ(Write_Guillemet_Line(file, "Deutschland"), 0);
    EXPECT_EQ(Write_Guillemet_Line(file, std::string(150, 'x').c_str()), 0);
    rewind(file);
    char buffer[101];
    EXPECT_EQ(Read_Guillemet_Field(file, buffer), 0);
    EXPECT_STREQ(buffer, "Deutschland");
    EXPECT_EQ(Read_Guillemet_Field(file, buffer), 0);
    EXPECT_EQ(strlen(buffer), 100u);
    fclose(file);
    EXPECT_EQ(Write_Guillemet_Line(nullptr, "x"), 1);

    EXPECT_EQ(std::string(Get_Path_Folder((dir.path + "/a/../b.txt").c_str())), dir.path + "/");
    EXPECT_STREQ(Get_Path_Folder(""), "");
    EXPECT_STREQ(Get_Path_Folder(("/" + std::string(300, 'p')).c_str()), "");

    Write_File(dir.File("from.txt"), "Zeile 1\nZeile ä\n");
    EXPECT_EQ(Copy_Text_File(dir.File("from.txt").c_str(), dir.File("to.txt").c_str()), 0);
    EXPECT_EQ(Read_File(dir.File("to.txt")), "Zeile 1\nZeile ä\n");
    EXPECT_EQ(Copy_Text_File(dir.File("none.txt").c_str(), dir.File("to2.txt").c_str()), 1);
    EXPECT_EQ(Copy_Text_File(dir.File("from.txt").c_str(), dir.File("x/to.txt").c_str()), 1);
}

} // namespace

namespace {

// The drawing calls of the log (colour lookups and environment reads left out).
std::vector<std::string> Drawing_Calls() {
    std::vector<std::string> drawn;
    for (const std::string &call : Platform_Calls())
        if (call.rfind("px", 0) == 0 || call.rfind("Draw_RPC_File", 0) == 0)
            drawn.push_back(call);
    return drawn;
}

// YRD_PRIVAT_DATAPATH pointing at a fresh directory, restored afterwards.
struct Private_Data_Dir {
    Temp_Dir dir;
    std::string saved;
    bool had;
    Private_Data_Dir() {
        const char *old = getenv("YRD_PRIVAT_DATAPATH");
        had = old != nullptr;
        if (had)
            saved = old;
        setenv("YRD_PRIVAT_DATAPATH", dir.path.c_str(), 1);
    }
    ~Private_Data_Dir() {
        if (had)
            setenv("YRD_PRIVAT_DATAPATH", saved.c_str(), 1);
        else
            unsetenv("YRD_PRIVAT_DATAPATH");
    }
};

TEST(Position_Picture, Bitmap_Of_The_Private_Data_Directory) {
    Private_Data_Dir data;
    Write_File(data.dir.File("Stirnplatte.BMP"), "BM");
    Init_Grafik_Mode();
    Clear_Platform_Calls();
    Draw_Position_Picture("Stirnplatte", 30, 60);
    std::vector<std::string> expected = {
        "pxFgc(" + std::to_string(235 + 256 * 245 + 65536 * 225) + ")",
        "pxRect(7, 42, 1016, 760)",
        "pxDrawTransparentDIB(\"Stirnplatte.BMP\", 5, 40, 1018, 762, 201, -1, 210, 210, 210)",
        "pxFgc(" + std::to_string(170 + 256 * 170 + 65536 * 170) + ")",
        "pxText(953, 758, \"Stirnplatte\", -1)",
    };
    EXPECT_EQ(Drawing_Calls(), expected);
}

TEST(Position_Picture, Picture_File_Drawn_By_The_Environment_Without_A_Bitmap) {
    Private_Data_Dir data;
    std::filesystem::create_directory(data.dir.File("Riegel.BMP")); // a directory is no bitmap
    Init_Grafik_Mode();
    Clear_Platform_Calls();
    Draw_Position_Picture("Riegel", 30, 60);
    std::vector<std::string> drawn = Drawing_Calls();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[1], "pxRect(7, 42, 1016, 760)");
    EXPECT_EQ(drawn[2], "Draw_RPC_File(\"Riegel.RPC\", 30, 60)");
    EXPECT_EQ(drawn[4], "pxText(953, 758, \"Riegel\", -1)");

    // Without a private data directory, and with a name too long for a path: no bitmap.
    unsetenv("YRD_PRIVAT_DATAPATH");
    Clear_Platform_Calls();
    Draw_Position_Picture("Riegel", 0, 0);
    EXPECT_EQ(Count_Platform_Calls("Draw_RPC_File"), 1);
    Clear_Platform_Calls();
    std::string long_name(257, 'r');
    Draw_Position_Picture(long_name.c_str(), 0, 0);
    EXPECT_EQ(Count_Platform_Calls("Draw_RPC_File"), 0);
    EXPECT_EQ(Count_Platform_Calls("pxDrawTransparentDIB"), 0);
    EXPECT_EQ(Count_Platform_Calls("pxText"), 1);
    Clear_Platform_Calls();
    Draw_Position_Picture(nullptr, 0, 0);
    EXPECT_TRUE(Drawing_Calls().empty());
}

} // namespace
