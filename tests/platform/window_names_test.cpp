// Help topic and the file chooser, in a window: a stand-in presenter
// records what the window would show. The program's window module when it cannot be loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/presenter.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace {

std::string chooser_title, chooser_answer;
int chooser_writing = -1, shown_boxes = 0;

int Open(int, int, const char *) {
    return 0;
}
void Close(void) {}
void Title(const char *) {}
int Next_Input(Input_Event *, int) {
    return 0;
}
int Shot(const char *) {
    return 1;
}
void Clip(int, int, int, int) {}
void Rect(int, int, int, int, int) {}
void Line(int, int, int, int, int, int) {}
void Text(int, int, const char *, int, int, int, int) {}
void Mask(int, int, int, int, const unsigned char *, int, int) {}
void Bitmap(const char *, int, int, int, int, int, int, int, int, int) {}
void Buffer(int) {}
int Save(int, int, int, int) {
    return ++shown_boxes;
}
void Restore(int) {}
void Flush(void) {}
int Choose(const char *title, const char *, int writing, char *path, int size) {
    chooser_title = title;
    chooser_writing = writing;
    if (chooser_answer.empty() || (int)chooser_answer.size() >= size)
        return 1;
    snprintf(path, (size_t)size, "%s", chooser_answer.c_str());
    return 0;
}

const Window_Presenter fake = {Open,  Close,   Title,  Next_Input, Shot,   Clip, Rect,
                               Line,  Text,    Mask,   Bitmap,     Buffer, Save, Restore,
                               Flush, nullptr, Choose, nullptr,    nullptr};

class In_Window : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("DISPLAY", ":99", 1);
        setenv("YRD_GUI", "window", 1);
        Install_Window_Presenter(&fake);
        Init_Grafik_Mode();
        ASSERT_EQ(Active_Window_Presenter(), &fake);
        shown_boxes = 0;
        chooser_answer.clear();
        chooser_writing = -1;
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        Install_Window_Presenter(nullptr);
        unsetenv("DISPLAY");
        setenv("YRD_GUI", "headless", 1);
    }
};

// The help topic is named in a box that a click or a key closes.
TEST_F(In_Window, HelpTopicIsNamedInABox) {
    struct Case {
        void (*call)(void);
        const char *close, *named;
    } cases[] = {
        {[] { Helpview("tv817_register4"); }, "click 500 400", "tv817_register4"},
        {[] { Helpview("tv817_register2"); }, "key Enter", "tv817_register2"},
    };
    for (const Case &c : cases) {
        Clear_Platform_Calls();
        Push_Scripted_Line(c.close);
        Push_Scripted_Line("key Esc"); // must still be there afterwards
        c.call();
        EXPECT_EQ(Count_Platform_Calls("Show_Message"), 1) << c.named;
        EXPECT_EQ(Count_Platform_Calls("Quit_Message"), 1) << c.named;
        EXPECT_NE(Last_Platform_Call("Fill_Message").size(), 0u);
        bool named = false;
        for (const std::string &call : Platform_Calls())
            named |= call == std::string("Fill_Message(\"") + c.named + "\")";
        EXPECT_TRUE(named) << c.named;
        EXPECT_EQ(getkey(), 27) << c.named; // the closing input taken, no more
    }
}

// Without a scripted answer the window's chooser is asked: the reading or writing form, a
// path that fits, or cancelled.
TEST_F(In_Window, FileChooser) {
    char name[16] = "";
    YRD_File_Dialog dialog;
    InitYRDGetFileNameEx(&dialog, "Lastdatei", ".", "alle Dateien (*.*)", "*.*", name,
                         (int)sizeof name, 4105);
    chooser_answer = "/w/loads.txt";
    EXPECT_EQ(YRDGetFileNameEx(&dialog), 0);
    EXPECT_STREQ(name, "/w/loads.txt");
    EXPECT_EQ(chooser_title, "Lastdatei");
    EXPECT_EQ(chooser_writing, 0);

    dialog.flags = 8196;
    chooser_answer = "/a/path/much/too/long.txt";
    EXPECT_EQ(YRDGetFileNameEx(&dialog), 1);
    EXPECT_EQ(chooser_writing, 1);

    Push_Scripted_File("/s/scripted.txt"); // a script's answer comes first
    EXPECT_EQ(YRDGetFileNameEx(&dialog), 0);
    EXPECT_STREQ(name, "/s/scripted.txt");
}

// The window module is looked for only in the folder of the running binary, under a bare name:
// a missing module, or a name with a folder in it (never tried), leaves the run headless.
TEST(WindowModule, MissingOrNamedWithAFolderMeansHeadless) {
    setenv("DISPLAY", ":99", 1);
    setenv("YRD_GUI", "window", 1);
    const std::string beside =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "no_such_module.so")
            .string();
    const struct {
        const char *name;
        bool tried;
    } cases[] = {{"no_such_module.so", true},
                 {"/tmp/no_such_module.so", false},
                 {"../no_such_module.so", false},
                 {"", false}};
    for (const auto &c : cases) {
        Install_Window_Module(c.name);
        testing::internal::CaptureStderr();
        Init_Grafik_Mode();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Active_Window_Presenter(), nullptr) << c.name;
        EXPECT_NE(said.find("the window cannot be opened, running headless"), std::string::npos)
            << said;
        EXPECT_EQ(said.find(beside) != std::string::npos, c.tried) << c.name << ": " << said;
        EXPECT_EQ(said.find("/tmp/no_such_module.so"), std::string::npos) << said;
        Exit_Grafik_Mode();
    }
}

} // namespace
