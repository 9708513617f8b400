// The renderer of the window presenter on an image surface: exact rectangles and lines,
// masks, bitmaps with their transparent grey, saved rectangles, glyph cells and the glyph
// table; and the locale, which the window leaves at "C".
#include "platform/window/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "platform/window/gtk_window.h"

namespace {

const int WHITE = 0xFFFFFF, BLACK = 0, RED = 0x0000FF;

struct Renderer : ::testing::Test {
    void SetUp() override { ASSERT_EQ(Open_Pixel_Renderer(1024, 768), 0); }
    void TearDown() override { Close_Pixel_Renderer(); }
    // Pixels of colour in the rectangle and outside it around a margin.
    static int Count(int colour, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += Renderer_Pixel(x, y) == colour;
        return n;
    }
};

TEST_F(Renderer, RectFillsExactlyItsPixels) {
    Render_Rect(10, 20, 13, 22, RED);
    EXPECT_EQ(Count(RED, 0, 0, 40, 40), 12); // 4 x 3, both corners included
    EXPECT_EQ(Renderer_Pixel(10, 20), RED);
    EXPECT_EQ(Renderer_Pixel(13, 22), RED);
    EXPECT_EQ(Renderer_Pixel(14, 22), WHITE);
    EXPECT_EQ(Renderer_Pixel(13, 23), WHITE);
    Render_Rect(33, 32, 30, 30, BLACK); // corners in either order
    EXPECT_EQ(Count(BLACK, 0, 0, 40, 40), 12);
}

TEST_F(Renderer, ClipLimitsEveryCall) {
    Render_Set_Clip(5, 5, 9, 9);
    Render_Rect(0, 0, 20, 20, RED);
    Render_Line(0, 7, 20, 7, BLACK, 0);
    EXPECT_EQ(Count(RED, 0, 0, 30, 30) + Count(BLACK, 0, 0, 30, 30), 25);
    EXPECT_EQ(Count(BLACK, 0, 0, 30, 30), 5);
}

TEST_F(Renderer, LinesIncludeBothEndsAndDotsSkipEverySecond) {
    Render_Line(10, 10, 19, 10, BLACK, 0);
    EXPECT_EQ(Count(BLACK, 0, 0, 40, 40), 10);
    Render_Line(10, 20, 19, 20, RED, 1);
    EXPECT_EQ(Count(RED, 0, 0, 40, 40), 5);
    EXPECT_EQ(Renderer_Pixel(10, 20), RED);
    EXPECT_EQ(Renderer_Pixel(11, 20), WHITE);
}

// The dash patterns of pxSLn over 28 pixels: the hidden edges' 3 on 3 off, dash and dot 8 on,
// 2 off, 1 on, 3 off.
TEST_F(Renderer, LinePatternsDash) {
    Render_Line(10, 30, 37, 30, BLACK, 4);
    EXPECT_EQ(Count(BLACK, 0, 25, 50, 35), 15); // 5 dashes of 3 in 28 pixels (last one cut to 1)
    EXPECT_EQ(Renderer_Pixel(12, 30), BLACK);
    EXPECT_EQ(Renderer_Pixel(13, 30), WHITE);
    Render_Line(10, 40, 37, 40, BLACK, 5);
    EXPECT_EQ(Count(BLACK, 0, 38, 50, 42), 18);
    EXPECT_EQ(Renderer_Pixel(20, 40), BLACK);
    EXPECT_EQ(Renderer_Pixel(19, 40), WHITE);
}

TEST_F(Renderer, MaskSetsOnlyItsBits) {
    const unsigned char rows[] = {0xFF, 0xF8, 0xC0, 0x18};
    Render_Mask(100, 100, 112, 101, rows, 2, BLACK);
    EXPECT_EQ(Count(BLACK, 90, 90, 130, 110), 13 + 4);
    EXPECT_EQ(Renderer_Pixel(112, 100), BLACK);
    EXPECT_EQ(Renderer_Pixel(113, 100), WHITE);
    EXPECT_EQ(Renderer_Pixel(102, 101), WHITE);
}

TEST_F(Renderer, ButtonLandsOnItsTargetWithTheGreyTransparent) {
    setenv("YRD_BITMAP_DIR", STAHL_SOURCE_DIR "/data/exec/bitmaps", 1);
    Render_Rect(0, 0, 1023, 767, RED);
    // "Ende": column 173, row 51, on the bar at 973, 9.
    Render_Bitmap("Buttons.bmp", 173, 51, 214, 87, 973, 9, 1014, 45, 192 + 192 * 256 + 192 * 65536);
    EXPECT_EQ(Count(RED, 960, 0, 1023, 8), 64 * 9); // nothing above the target
    EXPECT_EQ(Count(RED, 1015, 9, 1023, 45), 9 * 37);
    // Inside the target: the picture's own colours, the strip's grey left out.
    int red = Count(RED, 973, 9, 1014, 45), grey = Count(0xC0C0C0, 973, 9, 1014, 45);
    EXPECT_GT(red, 0);
    EXPECT_EQ(grey, 0);
    EXPECT_LT(red, 42 * 37);
}

TEST_F(Renderer, BadOrMissingBitmapsDrawNothing) {
    setenv("YRD_BITMAP_DIR", "/nonexistent", 1);
    Render_Bitmap("Buttons.bmp", 0, 0, -1, -1, 0, 0, 100, 100, 0);
    Render_Bitmap("../etc/passwd", 0, 0, -1, -1, 0, 0, 100, 100, 0);
    EXPECT_EQ(Count(WHITE, 0, 0, 100, 100), 101 * 101);
}

TEST_F(Renderer, SavedRectanglesComeBack) {
    int handle = Render_Save_Rect(10, 10, 20, 20);
    Render_Rect(0, 0, 30, 30, BLACK);
    Render_Restore_Rect(handle);
    EXPECT_EQ(Count(WHITE, 10, 10, 20, 20), 121);
    EXPECT_EQ(Renderer_Pixel(9, 9), BLACK);
    Render_Restore_Rect(handle); // used up
    Render_Restore_Rect(0);
}

// Texts are drawn in DejaVu Sans and never wider than the fixed-pitch extent the pages are laid
// out by (8 pixels a character less 3, 6 less 2 in the small font): "WWW" is squeezed into 21
// pixels, "il" keeps its own narrow width; the ink stays within the measured width.
TEST_F(Renderer, TextKeepsWithinItsFixedPitchExtent) {
    struct Case {
        const char *text;
        int font;
        int widest; // the fixed-pitch extent
    } cases[] = {{"WWW", 4096, 21}, {"Schraubenfestigkeit", 4096, 149}, {"MMMM", 4098, 22},
                 {"il", 4096, 13}};
    for (const Case &c : cases) {
        Render_Rect(0, 0, 400, 200, WHITE);
        int width = Renderer_Text_Width(c.text, -1, c.font);
        EXPECT_GT(width, 0) << c.text;
        EXPECT_LE(width, c.widest) << c.text;
        Render_Text(100, 100, c.text, -1, c.font, BLACK, 0);
        int inked = 0;
        for (int y = 80; y <= 110; y++)
            for (int x = 90; x <= 300; x++)
                if (Renderer_Pixel(x, y) != WHITE) {
                    inked++;
                    EXPECT_GE(x, 99) << c.text;
                    EXPECT_LE(x, 100 + width) << c.text;
                }
        EXPECT_GT(inked, 10) << c.text;
    }
    // Proportional: "il" is narrower than its two cells, "Schraubenfestigkeit" than its 19.
    EXPECT_LT(Renderer_Text_Width("il", -1, 4096), 10);
    EXPECT_LT(Renderer_Text_Width("Schraubenfestigkeit", -1, 4096), 125);
    EXPECT_EQ(Renderer_Text_Width("abc", 0, 4096), 0);
}

// A text's width is the renderer's alone: the same after the renderer was closed and opened
// again, with texts of either face and size drawn in between. The faces of an earlier open
// once came back from cairo's caches for the new ones, and "Schraubenfestigkeit" measured 125
// instead of 111 after some orders of the tests; this order of steps did it every time.
TEST_F(Renderer, TextWidthHoldsAcrossReopening) {
    const int first = Renderer_Text_Width("Schraubenfestigkeit", -1, 4096);
    // 's' a small text, 'n' a normal one, 'g' graphic text, '-' nothing: each after a
    // reopening; 'm' measures.
    const char steps[] = "sm - gm n g g nm gm";
    int differ = 0, measured = 0;
    for (int round = 0; round < 5; round++)
        for (const char *step = steps; *step; step++) {
            if (*step == 'm') {
                measured++;
                differ += Renderer_Text_Width("Schraubenfestigkeit", -1, 4096) != first;
                continue;
            }
            if (*step == ' ')
                continue;
            Close_Pixel_Renderer();
            ASSERT_EQ(Open_Pixel_Renderer(1024, 768), 0);
            if (*step == 's')
                Render_Text(100, 100, "MMMM", -1, 4098, BLACK, 0);
            else if (*step == 'n')
                Render_Text(100, 100, "b_p 150", -1, 4096, BLACK, 0);
            else if (*step == 'g')
                Render_Graphic_Text(100, 200, "WWW", -1, 20.0, 1.0, 0.1, 0.0, BLACK);
        }
    EXPECT_EQ(differ, 0) << "of " << measured << " measured";
}

// The texts the window shows, by runs of words: a subscript in a gap of two blanks is a run
// of its own; a filled rectangle over a text's middle takes it away, over its end trims it
// (and counts as a cut when drawn under the same clip); saved pixels put back bring back the
// texts they held.
TEST_F(Renderer, ShownTextsFollowWhatCoversThem) {
    Render_Text(100, 100, "U  =", -1, 4096, BLACK, 0);
    Render_Text(300, 100, "Stahl", -1, 4096, BLACK, 0);
    std::vector<Shown_Text> shown = Renderer_Shown_Texts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "U");
    EXPECT_EQ(shown[1].text, "=");
    EXPECT_EQ(shown[2].text, "Stahl");
    EXPECT_GE(shown[2].x1, 300);
    EXPECT_LT(shown[2].y1, 100);
    EXPECT_GE(shown[2].y2, 99);
    int saved = Render_Save_Rect(290, 80, 400, 120);
    Render_Rect(320, 80, 400, 120, WHITE); // over the end of "Stahl"
    shown = Renderer_Shown_Texts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].x2, 319);
    EXPECT_GT(shown[2].cut, 0);
    Render_Rect(290, 80, 400, 120, WHITE); // over all of it
    EXPECT_EQ(Renderer_Shown_Texts().size(), 2u);
    Render_Restore_Rect(saved);
    shown = Renderer_Shown_Texts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "Stahl");
    EXPECT_EQ(shown[2].cut, 0);
    // Drawn again where it stands, a text is one text.
    Render_Text(300, 100, "Stahl", -1, 4096, BLACK, 0);
    EXPECT_EQ(Renderer_Shown_Texts().size(), 3u);
}

// The lines the window shows, with when each was drawn among the texts (a dimension's lines
// come just before its label): a filled polygon's scanlines (flat lines of one colour on
// adjacent rows, from the third on) are an area, not lines; a filled rectangle over a line
// keeps what lies outside it of a flat or upright line and takes a slanted one it covers;
// a line in a box over the window is marked so; saved pixels put back bring back their lines.
TEST_F(Renderer, ShownLinesFollowWhatCoversThem) {
    Render_Line(100, 50, 200, 50, BLACK, 0); // a dimension line
    Render_Text(140, 48, "35", -1, 4096, BLACK, 0);
    std::vector<Shown_Line> lines = Renderer_Shown_Lines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(Renderer_Shown_Texts().size(), 1u);
    EXPECT_LT(lines[0].order, Renderer_Shown_Texts()[0].order);
    EXPECT_EQ(lines[0].over, 0);
    // A filled triangle's spans, and a thick line of two rows after it in another colour.
    for (int y = 300; y < 310; ++y)
        Render_Line(400 - (y - 300), y, 400 + (y - 300), y, RED, 0);
    Render_Line(100, 320, 200, 320, BLACK, 0);
    Render_Line(100, 321, 200, 321, BLACK, 0);
    lines = Renderer_Shown_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].y1, 320);
    EXPECT_EQ(lines[2].y1, 321);
    // Over the middle of the dimension line, and over the whole of a slanted line.
    Render_Line(500, 500, 520, 520, BLACK, 0);
    Render_Rect(130, 40, 160, 60, WHITE);
    Render_Rect(490, 490, 530, 530, WHITE);
    lines = Renderer_Shown_Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::min(lines[0].x1, lines[0].x2), 100);
    EXPECT_EQ(std::max(lines[0].x1, lines[0].x2), 129);
    EXPECT_EQ(std::min(lines[1].x1, lines[1].x2), 161);
    EXPECT_EQ(std::max(lines[1].x1, lines[1].x2), 200);
    // A box over the window: its frame is marked as over, and goes with it.
    int saved = Render_Save_Rect(600, 600, 700, 700);
    Render_Rect(600, 600, 700, 700, WHITE);
    Render_Line(600, 600, 700, 600, BLACK, 0);
    lines = Renderer_Shown_Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].over, 1);
    Render_Restore_Rect(saved);
    EXPECT_EQ(Renderer_Shown_Lines().size(), 4u);
}

// A text under a picture or a control: a filled rectangle, an opaque bitmap or a mask drawn
// over it afterwards, or a mask it was drawn over, is noted with what lies over it; a fill of
// the whole clip (a page drawn anew) clears, and a box drawn inside saved pixels (a message
// box over the page) only hides.
TEST_F(Renderer, PicturesAndMarksOverTextsAreNoted) {
    setenv("YRD_BITMAP_DIR", STAHL_SOURCE_DIR "/data/exec/bitmaps", 1);
    static const unsigned char arrow[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xFF, 0xF8, 0xFF, 0xF8};
    enum Step { TEXT, FILL, BITMAP, MASK, CLEAR, BOX_IN_SAVED, CLIP_ABOVE_BASELINE, FILL_BELOW };
    struct Case {
        const char *what;
        std::vector<Step> steps;
        const char *by; // what the text is noted under, null: not noted
    } cases[] = {
        {"a fill over the text", {TEXT, FILL}, "fill"},
        {"an opaque picture over it", {TEXT, BITMAP}, "picture"},
        {"a mask over it", {TEXT, MASK}, "mark"},
        {"the text over a mask", {MASK, TEXT}, "mark"},
        {"a fill before the text (its field)", {FILL, TEXT}, nullptr},
        {"the page cleared after the fill", {TEXT, FILL, CLEAR}, nullptr},
        {"a box inside saved pixels", {TEXT, BOX_IN_SAVED}, nullptr},
        // A scroll bar below an area, over the part of a text the area's clip cuts off.
        {"a fill over the clipped-off part", {CLIP_ABOVE_BASELINE, TEXT, FILL_BELOW}, nullptr},
    };
    for (const Case &c : cases) {
        Close_Pixel_Renderer();
        ASSERT_EQ(Open_Pixel_Renderer(1024, 768), 0);
        Render_Set_Clip(10, 10, 500, 400);
        for (Step step : c.steps) {
            switch (step) {
            case TEXT:
                Render_Text(100, 100, "b_p 150", -1, 4096, BLACK, 0);
                break;
            case FILL:
                Render_Rect(90, 80, 300, 120, 0xC0C0C0);
                break;
            case BITMAP:
                Render_Bitmap("Buttons.bmp", 0, 0, 100, 40, 90, 80, 300, 120, -1);
                break;
            case MASK:
                Render_Mask(110, 92, 122, 95, arrow, 2, BLACK);
                break;
            case CLEAR:
                Render_Rect(10, 10, 500, 400, WHITE);
                break;
            case CLIP_ABOVE_BASELINE:
                Render_Set_Clip(10, 10, 500, 97);
                break;
            case FILL_BELOW:
                Render_Set_Clip(0, 0, 1023, 767);
                Render_Rect(90, 98, 300, 120, 0xC0C0C0);
                break;
            case BOX_IN_SAVED: {
                Render_Set_Clip(0, 0, 1023, 767);
                int saved = Render_Save_Rect(50, 50, 400, 200);
                Render_Rect(60, 60, 390, 190, 0xC0C0C0);
                EXPECT_TRUE(Renderer_Covered_Texts().empty()) << c.what;
                Render_Restore_Rect(saved);
                break;
            }
            }
        }
        std::vector<Covered_Text> covered = Renderer_Covered_Texts();
        if (!c.by) {
            EXPECT_TRUE(covered.empty()) << c.what;
            continue;
        }
        ASSERT_FALSE(covered.empty()) << c.what;
        EXPECT_STREQ(covered[0].by, c.by) << c.what;
        EXPECT_EQ(covered[0].text.text, "b_p 150") << c.what;
    }
}

// Graphic text of height 20: three cells of 0.6 x 20 + 2 pixels along the baseline, to the
// right at angle 0 and upward at a quarter turn.
TEST_F(Renderer, GraphicTextRunsAlongItsAngle) {
    struct Case {
        double angle;
        int x1, y1, x2, y2; // where its ink may lie
    } cases[] = {{0.0, 100, 178, 144, 205}, {1.5707963267948966, 78, 156, 105, 201}};
    for (const Case &c : cases) {
        Render_Rect(0, 0, 400, 400, WHITE);
        Render_Graphic_Text(100, 200, "WWW", -1, 20.0, 1.0, 0.1, c.angle, BLACK);
        int inked = 0;
        for (int y = 120; y <= 260; y++)
            for (int x = 50; x <= 200; x++)
                if (Renderer_Pixel(x, y) != WHITE) {
                    inked++;
                    EXPECT_TRUE(x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2)
                        << c.angle << ": " << x << ", " << y;
                }
        EXPECT_GT(inked, 30) << c.angle;
    }
}

TEST(ScreenGlyphs, ScreenBytesAndCodePage850) {
    EXPECT_EQ(Screen_Glyph(0xBA), U'\u03B1'); // alpha
    EXPECT_EQ(Screen_Glyph(0x86), U'\u2225'); // parallel
    EXPECT_EQ(Screen_Glyph(0xF3), U'\u2264'); // less or equal
    EXPECT_EQ(Screen_Glyph(0x89), U'\u2030'); // per mille
    EXPECT_EQ(Screen_Glyph(0x84), U'\u00E4'); // a umlaut, as in code page 850
    EXPECT_EQ(Screen_Glyph(0xE1), U'\u00DF'); // sharp s
    EXPECT_EQ(Screen_Glyph('A'), U'A');
    // The concrete annex sheet's signs: alpha, mu, nu, theta.
    EXPECT_EQ(Screen_Glyph(0xE0), U'\u03B1');
    EXPECT_EQ(Screen_Glyph(0xC6), U'\u03BC');
    EXPECT_EQ(Screen_Glyph(0xC7), U'\u03BD');
    EXPECT_EQ(Screen_Glyph(0xB0), U'\u03B8');
}

TEST(WindowLocale, NumbersKeepTheirDecimalPoint) {
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", (locale_t)0);
    if (!german)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    freelocale(german);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("YRD_GUI", "window", 1);
    setenv("DISPLAY", ":31999", 1); // no server there: the window cannot open
    Install_GTK_Window_Presenter();
    Init_Grafik_Mode();
    Exit_Grafik_Mode();
    Install_GTK_Window_Presenter();
    char text[16];
    snprintf(text, sizeof text, "%.2f", 1.5);
    EXPECT_STREQ(text, "1.50");
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
}

} // namespace
