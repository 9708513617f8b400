// Multi-line text fields: wrapping, editing keys, selection, clipboard and the marks.
#include "widgets/multiline_field.h"

#include <cstring>
#include <string>

#include "tests/widgets/widget_fixture.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_internal.h"

namespace {

using widget_test::Called;
using widget_test::Queue;

// A field of font 0 at screen (110, 60)-(400, 170): 34 characters a line, 6 lines shown.
struct Multiline : widget_test::Sheet {
    int slot = -1;
    char buffer[64] = "";
    void Build(const char *text, int capacity) {
        slot = Create_Scrollable_View_Area(100, 50, 500, 350, 0, 0);
        strcpy(buffer, text);
        Add_Multiline_Field_to_View_Area(slot, 10, 10, 300, 120, buffer, capacity, 0, 0xFFFFFF, 1,
                                         nullptr);
        Set_Last_Multiline_Field_Font(slot, 0);
        Show_View_Area(slot);
    }
    Multiline_Edit_State *State() { return _View_Area_Slot(slot)->last->edit_state; }
    // Clicks at (x, y) in the field, runs the lines, leaves with a click outside.
    int Edit(int x, int y, std::initializer_list<const char *> lines) {
        char click[32];
        snprintf(click, sizeof click, "click %d %d", x, y);
        Queue({click});
        Queue(lines);
        Queue({"click 700 700"});
        int result = Edit_View_Area(slot);
        GetYRDMessage(YRD_LEFT_UP, nullptr); // the leaving click's release
        return result;
    }
    std::string Line(int i) {
        Multiline_Edit_State *s = State();
        return std::string(s->lines[i], (size_t)(s->lines[i + 1] - s->lines[i]));
    }
};

TEST_F(Multiline, WrapsAtTheLastBlankOrInsideALongWord) {
    Build("", 63);
    strcpy(buffer, "aaaa bbbb cccc dddd eeee ffff gggg hhhh\nx");
    Show_View_Area(slot);
    // 34 characters fit in 270 pixels; the 35th makes a line too wide.
    ASSERT_EQ(State()->line_count, 4);
    EXPECT_EQ(Line(0), "aaaa bbbb cccc dddd eeee ffff gggg "); // the blank one beyond counts
    EXPECT_EQ(Line(1), "hhhh\n");
    EXPECT_EQ(Line(2), "x");
    strcpy(buffer, "0123456789012345678901234567890123456789");
    Show_View_Area(slot);
    EXPECT_EQ(Line(0), "01234567890123456789012345678901234"); // broken after the 35th
    EXPECT_EQ(State()->lines[State()->line_count - 1], buffer + 40);
}

TEST_F(Multiline, TypingStopsAtCapacityAndReplacesASelection) {
    Build("abcde", 6);
    EXPECT_EQ(Edit(200, 75, {"key Ctrl+End", "type XYZ"}), 0);
    EXPECT_STREQ(buffer, "abcdXe"); // one more fits; the caret stands on the last character
    EXPECT_EQ(Edit(200, 75, {"key Ctrl+A", "type Q"}), 0);
    EXPECT_STREQ(buffer, "Qe");
}

TEST_F(Multiline, PasteTurnsCarriageReturnsIntoNewlines) {
    Build("", 63);
    YRDSetClipboardText("a\rb");
    Edit(200, 75, {"key Ctrl+V"});
    EXPECT_STREQ(buffer, "a\nb");
    Edit(200, 75, {"key Ctrl+A", "key Ctrl+X"});
    EXPECT_STREQ(buffer, "b");
    char copied[8];
    YRDGetClipboardText(copied, sizeof copied);
    EXPECT_STREQ(copied, "a\n");
}

TEST_F(Multiline, CaretKeysAtTheEdgesDoNothing) {
    Build("ab\ncd", 63);
    Edit(200, 75, {"key Ctrl+Home", "key Up", "key Backspace", "type 1"});
    EXPECT_STREQ(buffer, "1ab\ncd");
    Edit(200, 75, {"key Ctrl+End", "key Down", "key Delete", "type 2"});
    EXPECT_STREQ(buffer, "1ab\nc2d"); // Delete on the last character leaves it
    Edit(200, 75, {"key Ctrl+Home", "key Down", "type 3"});
    EXPECT_STREQ(buffer, "1ab\n3c2d");
    Edit(200, 75, {"key Ctrl+Home", "key End", "type 4"});
    EXPECT_STREQ(buffer, "1ab4\n3c2d");
}

// Down keeps the caret's column on the next line and leaves it where it is on the last line,
// wherever on that line it stands (the line list ends with the text's end, so the last line
// is the one before it). The click puts the caret before column 1 of the line in its row.
TEST_F(Multiline, DownStaysOnTheLastLine) {
    const struct Case {
        const char *text;
        int y; // row of the clicked line
        const char *after;
    } cases[] = {
        {"ab\ncdef", 60 + 8, "ab\ncXdef"},          // line 0 to line 1, column 1
        {"ab\ncdef", 60 + 22, "ab\ncXdef"},         // the last line: stays
        {"ab\ncd\nefgh", 60 + 22, "ab\ncd\neXfgh"}, // second-last to the last line
        {"ab\ncd\nefgh", 60 + 36, "ab\ncd\neXfgh"}, // the last of three lines: stays
        {"abcd", 60 + 8, "aXbcd"},                  // a single line: stays
    };
    for (const Case &c : cases) {
        Build(c.text, 63);
        Edit(110 + 7 + 10 + 1, c.y, {"key Down", "type X"});
        EXPECT_STREQ(buffer, c.after) << c.text << " " << c.y;
        Release_View_Area(slot);
    }
}

TEST_F(Multiline, ClickPlacesTheCaretAndDraggingSelects) {
    Build("0123456789", 63);
    // Column 4 starts 4 * 8 + 2 pixels after x1 + 7.
    Edit(110 + 7 + 34, 75, {"type X"});
    EXPECT_STREQ(buffer, "0123X456789");
    Edit(110 + 7 + 2, 75, {"press 119 75", "move 160 75", "release", "key Delete"});
    EXPECT_STREQ(buffer, "456789"); // 43 pixels in: five characters selected
}

// Scrolled down by the caret (lines 4 to 9 shown), a click in the field's top margin, above the
// first line shown, puts the caret on that line, not on the hidden one above it; a click on a
// line's own row puts it there.
TEST_F(Multiline, ClickInTheTopMarginTakesTheFirstLineShown) {
    struct Case {
        int y;
        const char *after;
    } cases[] = {
        {60 + 1, "1\n2\n3\nX4\n5\n6\n7\n8\n9\n10"},  // the margin, 1 pixel below the frame
        {60 + 6, "1\n2\n3\nX4\n5\n6\n7\n8\n9\n10"},  // its last pixel
        {60 + 7, "1\n2\n3\nX4\n5\n6\n7\n8\n9\n10"},  // the first line's row
        {60 + 21, "1\n2\n3\n4\nX5\n6\n7\n8\n9\n10"}, // the second line's row
    };
    for (const Case &c : cases) {
        Build("1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 63);
        char click[32];
        snprintf(click, sizeof click, "click 119 %d", c.y);
        Edit(200, 75, {"key Ctrl+End", click, "type X"});
        EXPECT_STREQ(buffer, c.after) << c.y;
        Release_View_Area(slot);
    }
}

TEST_F(Multiline, EmptyTextKeepsTheCaretInItsBuffer) {
    Build("", 0);
    Edit(300, 150,
         {"key Ctrl+End", "key Left", "key Backspace", "key Delete", "key Ctrl+A", "key Ctrl+X",
          "type a"});
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(State()->length, 0);
}

TEST_F(Multiline, SpecialCharacterFromTheContextMenu) {
    Build("ab", 63);
    Queue({"menu Sonderzeichen", "char 225"});
    Edit(200, 75, {"key Ctrl+End", "rclick 200 75"});
    EXPECT_STREQ(buffer, "a\xE1"
                         "b");
}

TEST_F(Multiline, LeavingShowsTheFirstLineAgain) {
    Build("1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 63);
    Edit(200, 75, {"key Ctrl+End"});
    EXPECT_EQ(State()->first, 0);
    EXPECT_EQ(State()->visible, 6);
    Clear_Platform_Calls();
    Show_View_Area(slot);
    EXPECT_TRUE(Called("pxText(117, 76, \"1\", 1)"));
}

TEST_F(Multiline, MarksNeedACapacityAndTwoLines) {
    Build("", 0);
    Edit(200, 75, {});
    // Nothing to fill or scroll: no bar is drawn, nothing divides by zero.
    EXPECT_FALSE(Called("Nearest_RGB_Color(255, 140, 140)"));
    EXPECT_FALSE(Called("Nearest_RGB_Color(88, 199, 143)"));
}

TEST_F(Multiline, FontZeroMeasuresEightPixelsACharacter) {
    Build("abcdefghij", 63);
    Edit(200, 75, {"key Ctrl+End"});
    // On the last character: nine characters before it, 8 * 9 - 3 = 69 pixels.
    EXPECT_TRUE(Called("pxLine(188, 66, 188, 80)"));
}

TEST_F(Multiline, FontZeroMeasuresTenCharactersAsSeventySevenPixels) {
    Build("abcdefghijk", 63);
    Edit(200, 75, {"key Ctrl+End"});
    // Ten characters before the caret: 77 pixels, the caret 2 further, from x1 + 7 = 117.
    EXPECT_TRUE(Called("pxLine(196, 66, 196, 80)"));
}

} // namespace
