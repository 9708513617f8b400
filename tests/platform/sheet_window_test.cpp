// What a sheet shows and does of its own: in a window a framed sheet draws its frame, title
// band and buttons and gives the pixels back when it goes; the help button shows its topic;
// keys bound to a sheet end its edit; the slider of a scrollable area and the scroll keys
// move the area (headless as in a window, as the script drives them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/presenter.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

namespace {

struct Drawn {
    std::string what; // "rect", "text <text>", "save", "restore"
    int x1, y1, x2, y2, colour;
};

std::vector<Drawn> drawn;

int Open(int, int, const char *) {
    return 0;
}
void Close(void) {}
void Title(const char *) {}
int Next_Input(Input_Event *, int) {
    ADD_FAILURE() << "the sheet waited for the user";
    return 0;
}
int Shot(const char *) {
    return 0;
}
void Clip(int, int, int, int) {}
void Rect(int x1, int y1, int x2, int y2, int colour) {
    drawn.push_back({"rect", x1, y1, x2, y2, colour});
}
void Line(int x1, int y1, int x2, int y2, int, int dotted) {
    drawn.push_back({"line " + std::to_string(dotted), x1, y1, x2, y2, 0});
}
void Text(int x, int y, const char *text, int n, int, int colour, int) {
    drawn.push_back({"text " + std::string(text, (size_t)n), x, y, x, y, colour});
}
void Mask(int, int, int, int, const unsigned char *, int, int) {}
void Bitmap(const char *, int, int, int, int, int, int, int, int, int) {}
void Buffer(int) {}
int Save(int x1, int y1, int x2, int y2) {
    drawn.push_back({"save", x1, y1, x2, y2, 0});
    return 5;
}
void Restore(int handle) {
    drawn.push_back({"restore", handle, 0, 0, 0, 0});
}
void Flush(void) {}

const Window_Presenter fake = {Open,  Close,   Title,   Next_Input, Shot,   Clip, Rect,
                               Line,  Text,    Mask,    Bitmap,     Buffer, Save, Restore,
                               Flush, nullptr, nullptr, nullptr,    nullptr};

int Count(const std::string &what) {
    int n = 0;
    for (const Drawn &d : drawn)
        n += d.what == what;
    return n;
}

// A filled rectangle drawn exactly over (x1, y1)-(x2, y2).
bool Filled(int x1, int y1, int x2, int y2) {
    for (const Drawn &d : drawn)
        if (d.what == "rect" && d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2)
            return true;
    return false;
}

class Sheet_In_Window : public ::testing::Test {
  protected:
    test_files::Temp_Directory directory;
    void SetUp() override {
        setenv("DISPLAY", ":99", 1);
        setenv("YRD_GUI", "window", 1);
        setenv("YRD_MESSAGE_LOG", directory.File("messages.log").c_str(), 1);
        Reset_Platform_State();
        Install_Window_Presenter(&fake);
        Init_Grafik_Mode();
        ASSERT_EQ(Active_Window_Presenter(), &fake);
        drawn.clear();
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        Install_Window_Presenter(nullptr);
        unsetenv("DISPLAY");
        unsetenv("YRD_MESSAGE_LOG");
        setenv("YRD_GUI", "headless", 1);
        Reset_Platform_State();
    }
};

// A framed dialog: the pixels under it kept, its title in the band at its top, each button a
// face of 32 x 21 at its place; undefined, the pixels come back. The main window's frameless
// sheet draws nothing of its own.
TEST_F(Sheet_In_Window, FramedSheetDrawsTitleFrameAndButtons) {
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, 1);
    EXPECT_TRUE(drawn.empty());
    Define_Prop_Sheet(300, 200, 600, 400, 1, 0, "BEARBEITUNG BEENDEN", 10, 1);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().what, "save");
    EXPECT_EQ(drawn.front().x1, 300);
    EXPECT_EQ(drawn.front().y2, 400);
    bool titled = false;
    for (const Drawn &d : drawn)
        if (d.what == "text BEARBEITUNG BEENDEN") {
            titled = true;
            EXPECT_GT(d.x1, 300);
            EXPECT_GT(d.y1, 200);
            EXPECT_LT(d.y1, 200 + 24) << "the title stands in the band";
            EXPECT_EQ(d.colour, 0xFFFFFF);
        }
    EXPECT_TRUE(titled);
    Add_Single_Button_to_PS(330, 372, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(550, 372, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(450, 372, "FINISH_BTN_000");
    Add_Text_Button_to_PS(400, 340, "Weiter", 3);
    EXPECT_TRUE(Filled(330, 372, 361, 392));
    EXPECT_TRUE(Filled(550, 372, 581, 392));
    EXPECT_TRUE(Filled(450, 372, 481, 392));
    EXPECT_TRUE(Filled(400, 340, 400 + 8 * 6 + 7, 360));
    EXPECT_EQ(Count("text ?"), 1);
    EXPECT_EQ(Count("text Weiter"), 1);
    drawn.clear();
    Undefine_Prop_Sheet();
    EXPECT_EQ(Count("restore"), 1);
    drawn.clear();
    Undefine_Prop_Sheet(); // the frameless sheet kept nothing
    EXPECT_EQ(Count("restore"), 0);
}

// The "more" face is square, 21 x 21: at (237, 113) of the annex dialog it ends left of its
// list's scroll bar (the area to 275, its bar the 17 pixels from 259), not under it.
TEST_F(Sheet_In_Window, MoreButtonLeavesTheListsScrollBarItsRoom) {
    Define_Prop_Sheet(0, 0, 290, 289, 1, 0, "Nationale Anwendungsdokumente", 20, 1);
    drawn.clear();
    Add_Single_Button_to_PS(237, 113, 1, 4, 0, SYMBOLIC_MORE_RASTER, 0);
    EXPECT_TRUE(Filled(237, 113, 257, 133));
    for (const Drawn &d : drawn)
        EXPECT_LT(std::max(d.x1, d.x2), 259) << d.what;
    Undefine_Prop_Sheet();
}

// A slider in the window: the bar right of its area, the thumb a raised face whose length is
// the visible share of the track (167 pixels between the arrows, 200 of 1000 shown: 33).
TEST_F(Sheet_In_Window, SliderDrawsItsThumbAtTheOffset) {
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, 1);
    int area = Add_Scrollable_Area_to_PS(100, 100, 400, 300, 1, 0, 10, 10, nullptr, nullptr, 1);
    int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 300, 1000);
    drawn.clear();
    Change_Activity_PS(slider, 1);
    EXPECT_TRUE(Filled(401, 100, 417, 300)) << "the bar";
    EXPECT_TRUE(Filled(401, 117, 417, 149)) << "the thumb at the top";
    drawn.clear();
    Set_Scrollable_Area_PS(area, 0, 800);
    EXPECT_TRUE(Filled(401, 251, 417, 283)) << "the thumb at the bottom";
    drawn.clear();
    Change_Activity_PS(slider, -1);
    EXPECT_FALSE(Filled(401, 251, 417, 283)) << "a grey slider has no thumb";
}

// The screen pictures' calls in the window: a filled triangle by scanlines, a circle outline of
// 64 chords, a text placed at its point (18 centred, 34 right-aligned, both centred upright in
// the font pxSFnt chose), and the dash patterns of pxSLn handed to the line.
TEST_F(Sheet_In_Window, PictureCallsDrawTrianglesCirclesAndPlacedTexts) {
    pxFgc(0);
    pxTri(100, 100, 120, 100, 110, 110);
    int spans = 0;
    for (const Drawn &d : drawn)
        if (d.what == "line 0") {
            spans++;
            EXPECT_GE(d.x1, 100);
            EXPECT_LE(d.x2, 120);
            EXPECT_GE(d.y1, 100);
            EXPECT_LE(d.y1, 110);
        }
    EXPECT_GE(spans, 10);
    drawn.clear();
    pxCrcl(200, 200, 6);
    EXPECT_EQ(Count("line 0"), 64);
    for (const Drawn &d : drawn) {
        EXPECT_LE(std::abs(d.x1 - 200), 6);
        EXPECT_LE(std::abs(d.y1 - 200), 6);
    }
    drawn.clear();
    pxSFnt(4096);
    pxRTxt(300, 300, "12", 2, 18);  // 13 pixels wide, 14 high: from 294, baseline 305
    pxRTxt(300, 300, "12", 2, 34);  // right-aligned: from 287
    ASSERT_EQ(Count("text 12"), 2);
    EXPECT_EQ(drawn[0].x1, 294);
    EXPECT_EQ(drawn[0].y1, 305);
    EXPECT_EQ(drawn[1].x1, 287);
    drawn.clear();
    pxSLn(4);
    pxLine(0, 0, 10, 0);
    pxSLn(0);
    pxLine(0, 1, 10, 1);
    EXPECT_EQ(Count("line 4"), 1);
    EXPECT_EQ(Count("line 0"), 1);
}

class Sheet_Script : public ::testing::Test {
  protected:
    test_files::Temp_Directory directory;
    void SetUp() override {
        setenv("YRD_GUI", "headless", 1);
        setenv("YRD_MESSAGE_LOG", directory.File("messages.log").c_str(), 1);
        Reset_Platform_State();
        draws.clear();
    }
    void TearDown() override {
        unsetenv("YRD_MESSAGE_LOG");
        Reset_Platform_State();
    }
    static std::vector<int> draws; // the offsets y the area was drawn at
    static void Draw(int, int, int sy, int, int, int, int, void *) { draws.push_back(sy); }
};

std::vector<int> Sheet_Script::draws;

// A press on the help button shows its topic and the sheet runs on to the next event.
TEST_F(Sheet_Script, HelpButtonShowsItsTopic) {
    Define_Prop_Sheet(300, 200, 600, 400, 1, 0, "Info", 10, 1);
    Add_Help_to_PS(450, 372, "tv817_register4");
    ASSERT_EQ(Push_Scripted_Line("click 460 380"), 0);
    Push_Scripted_Event(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Count_Platform_Calls("Helpview"), 1);
    EXPECT_EQ(Last_Platform_Call("Helpview"), "Helpview(\"tv817_register4\")");
}

// Keys bound to the sheet end its edit with their identifiers; Esc and Enter stay the break
// and OK buttons'; other keys pass.
TEST_F(Sheet_Script, BoundKeysEndTheEdit) {
    Define_Prop_Sheet(300, 200, 600, 400, 1, 0, "Wahl", 10, 1);
    Add_Single_Button_to_PS(330, 372, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Key_Event_to_PS(256 + 80, 22);
    Set_Key_Event_to_PS(256 + 72, 21);
    for (const char *line : {"key Left", "key Down", "key Up", "key Esc"})
        ASSERT_EQ(Push_Scripted_Line(line), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 22);
    EXPECT_EQ(Edit_Prop_Sheet(), 21);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
}

// The slider and the keys scroll the area (content 1000 high, 200 shown, step 10): an arrow
// moves two steps, the track beside the thumb a page (the height less a step), the thumb
// follows the pointer; Page Down, End, Home and Page Up; each move draws the area again.
TEST_F(Sheet_Script, SliderAndKeysScrollTheArea) {
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, 1);
    int area = Add_Scrollable_Area_to_PS(100, 100, 400, 300, 1, 0, 10, 10, Draw, nullptr, 1);
    int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 300, 1000);
    Change_Activity_PS(slider, 1);
    struct Step {
        std::vector<const char *> lines;
        int y;
    } steps[] = {
        {{"click 409 292"}, 20},  // down arrow
        {{"click 409 108"}, 0},   // up arrow
        {{"click 409 108"}, 0},   // at the top already: no move
        {{"click 409 250"}, 190}, // the track below the thumb
        {{"click 409 120"}, 0},   // the track above the thumb
        // The thumb (117-149) taken at 130 and moved 67 pixels down: 67 of the 134 pixels it
        // can travel, half of the 800 the offset can run.
        {{"press 409 130", "move 409 197", "release"}, 400},
        {{"key Home"}, 0},
        {{"key PgDn"}, 190},
        {{"key End"}, 800},
        {{"key PgUp"}, 610},
        {{"key Ctrl+Home"}, 0},
    };
    for (const Step &step : steps) {
        for (const char *line : step.lines)
            ASSERT_EQ(Push_Scripted_Line(line), 0);
        Push_Scripted_Event(9);
        draws.clear();
        EXPECT_EQ(Edit_Prop_Sheet(), 9) << step.lines[0];
        int x = -1, y = -1;
        Inquire_Scrollable_Area_PS(area, &x, &y);
        EXPECT_EQ(y, step.y) << step.lines[0];
        if (!draws.empty()) {
            EXPECT_EQ(draws.back(), step.y) << step.lines[0];
        }
    }
    // A grey slider takes no press and the keys find nothing to scroll.
    Change_Activity_PS(slider, -1);
    for (const char *line : {"click 409 292", "key End"})
        ASSERT_EQ(Push_Scripted_Line(line), 0);
    Push_Scripted_Event(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 0);
}

} // namespace
