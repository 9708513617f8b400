// The page layer: drawing state, marked-text widths, page texts and fields, colours and the
// level ruler, number fields in engineering units with their registries.
#include "widgets/page.h"

#include <cmath>
#include <cstring>

#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "tests/widgets/page_fixture.h"
#include "widgets/factor_head.h"
#include "widgets/hints_page.h"
#include "widgets/page_colour.h"
#include "widgets/page_frame.h"
#include "widgets/page_units.h"

namespace {

using page_test::Dump_Items;
using page_test::Page;

// Drawing calls take the state by address: 1 is an enabled state, and 0 gives the grey form of a
// link. At namespace scope both outlive the items that are handed their addresses.
const int kOne = 1, kZero = 0;

TEST_F(Page, TextWidthsWithAndWithoutStyle) {
    EXPECT_EQ(Get_Text_Width_In_Font("", 4096), 0);
    // An empty text gets none of the 3 pixels added after "abc", yet a style still adds its 2.
    // Code that treats width 0 as "nothing to draw" therefore sees 2 here.
    EXPECT_EQ(Get_Text_Width_In_Font("", 4096 | 0x10000), 2);
    // "abc": three cells of 8 less the last space: 21, plus 3; a style adds 2.
    EXPECT_EQ(Get_Text_Width_In_Font("abc", 4096), 24);
    EXPECT_EQ(Get_Text_Width_In_Font("abc", 4096 | 0x20000), 26);
    // Three cells of 6 are 18; less the last space of 2 they measure 16, and the same 3 as in the
    // larger font follow.
    EXPECT_EQ(Get_Text_Width_In_Font("abc", 4098), 16 + 3); // cells of 6, 2 of space
}

// Each printed run is measured on its own and loses its own trailing space. The third case gives 5
// for "a", 29 for "wort" (4 x 8 - 3) and 5 for "x", together 39, where six letters in one run
// would give 45.
TEST_F(Page, MarkedTextWidthCountsOnlyThePrintedParts) {
    struct Case {
        // The literals are split after \xCE because a hex escape takes in every hex digit that
        // follows: "\xCEC" or "\xCEB" in one piece would be read as a single, longer escape
        // instead of the marker byte and its command letter.
        const char *text;
        int width;
    } cases[] = {
        {"", 0},
        {"ab", 13},
        // A letter and a colour group: the letter and the word after the blank.
        {"a\xCE"
         "Crot wort\xCE"
         "yx",
         5 + 29 + 5},
        {"a\xCE"
         "Crot wort\xCE",
         5 + 29},
        // Command B prints what follows the command byte when two characters follow.
        {"\xCE"
         "Bxy\xCE",
         13},
        {"\xCE"
         "Bx\xCE",
         0},
        // Other commands print nothing; the scan resumes two bytes after the closing byte.
        {"\xCE"
         "Z123\xCE"
         "_ab",
         13},
        // Open groups and a trailing 0xCE end the scan without reading past the text.
        {"ab\xCE", 13},
        {"ab\xCE"
         "C open",
         13 + 29},
        {"\xCE", 0},
    };
    // Get_Marked_Text_Width takes no font argument, so font 4096 has to be chosen around the call.
    // The expected widths hold for its 8-pixel cells, and each pass pairs the two font calls so
    // that nothing piles up over the table.
    for (const Case &c : cases) {
        Pop_RFont(4096);
        EXPECT_EQ(Get_Marked_Text_Width(c.text), c.width) << c.text;
        Push_RFont();
    }
}

TEST_F(Page, BeginPageTakesItsHoverArea) {
    int dx = 3, dy = 4;
    // With no hover area registered for it, the page starts with offsets of -1000 and escape area
    // -1. The second Begin_Page below finds the entry and takes over 100 and 2000.
    Begin_Page(area);
    EXPECT_EQ(Get_Page_State_Record()->offset_x, -1000);
    EXPECT_EQ(Get_Page_State_Record()->offset_y, -1000);
    EXPECT_EQ(Get_Page_State_Record()->escape_area, -1);
    Register_Hover_Area(2000, area, 100, 100, 700, 500, &dx, &dy);
    // A font other than the default is set here so that the later check for 4096 proves that
    // Begin_Page resets it.
    Set_Page_Font(4098);
    Begin_Page(area);
    const Page_State *s = Get_Page_State_Record();
    EXPECT_EQ(s->offset_x, 100);
    EXPECT_EQ(s->escape_area, 2000);
    // The state holds the caller's pointers, not the numbers 3 and 4, so dx and dy must live as
    // long as the registration is in use.
    EXPECT_EQ(s->displacement_x, &dx);
    EXPECT_EQ(s->font, 4096);
    EXPECT_EQ(s->text_colour, 0);
    EXPECT_EQ(s->fill_colour, 0xFFFFFF);
}

// An ended sheet must leave nothing behind that the hover handler could read.
TEST_F(Page, UnregisteringForgetsEscapeAreaAndDisplacement) {
    int dx = 3, dy = 4;
    Register_Hover_Area(2000, area, 100, 100, 700, 500, &dx, &dy);
    Begin_Page(area);
    // This second area has no hover entry. It becomes the current page, so the unregistering below
    // has to clear the state although another area's page was begun last.
    int other = Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0);
    Begin_Page(other); // no entry: keeps the escape area and displacement
    EXPECT_EQ(Get_Page_State_Record()->escape_area, 2000);
    Unregister_Hover_Area(area);
    EXPECT_EQ(Get_Hover_Area_Count(), 0);
    EXPECT_EQ(Get_Page_State_Record()->escape_area, -1);
    EXPECT_EQ(Get_Page_State_Record()->displacement_x, nullptr);
    EXPECT_EQ(Get_Page_State_Record()->displacement_y, nullptr);
}

TEST_F(Page, TextsNeedAPageArea) {
    // Area -1 means that there is no page to draw on. The three calls then return 0 instead of a
    // width, so a caller that adds up widths does not move on.
    Begin_Page(-1);
    EXPECT_EQ(Add_Page_Text(10, 10, "abc", &kOne), 0);
    EXPECT_EQ(Add_Symbol_Text(10, 10, "a", "b", &kOne), 0);
    EXPECT_EQ(Add_Page_Text_Printf(10, 10, "%d", 12), 0);
    Begin_Page(area);
    EXPECT_EQ(Add_Page_Text(10, 10, "abc", &kOne), 24);
    EXPECT_EQ(Count(), 1);
}

// In these cases horizontal code 4 moves the text left by half its width, 1 by the whole width and
// 0 not at all. Vertical code 4 adds 5 to y, 0 adds 9 and 3 leaves y alone. The width used
// includes the closing 3 pixels: "ab" counts 16, not 13.
TEST_F(Page, AlignmentMovesByWidth) {
    struct Case {
        const char *text;
        int v_align, h_align, x, y;
    } cases[] = {
        {"ab", 4, 4, 100 - 8, 55}, // width 16: half is 8
        {"a", 0, 4, 100 - 4, 59},  // width 8: half 4
        {"abc", 3, 1, 100 - 24, 50},
        {"abc", 3, 0, 100, 50},
    };
    for (const Case &c : cases) {
        Add_Aligned_Page_Text(100, 50, c.text, c.v_align, c.h_align, &kOne);
        EXPECT_EQ(Last()->x, c.x) << c.text;
        EXPECT_EQ(Last()->y, c.y) << c.text;
    }
    // Width 11 (a shaded text of one letter is 5 + 5 wide; here a styled font): 6 to the left.
    Set_Page_Font(4096 | 0x10000);
    // Command B prints "xy", 13 wide; 3 and the style's 2 make 18, and half of that puts the text
    // at 91. The last 0xCE is the byte skipped after the closing one, so it opens no new group.
    EXPECT_EQ(Add_Aligned_Page_Text(100, 50,
                                    "\xCE"
                                    "Bxy\xCE"
                                    "\xCE",
                                    3, 4, &kOne),
              13 + 5);
    EXPECT_EQ(Last()->x, 100 - 9);
    Set_Page_Font(4096);
    EXPECT_EQ(Add_Aligned_Symbol_Text(100, 50, "x", "", 3, 4, &kOne), 8);
    Set_Page_Font(4098 | 0x10000);
    // Symbol "x" in a styled font: 5 + 5 = 10, index "y" 1 + (4 + 3 + 2) -> 20; half 10.
    EXPECT_EQ(Add_Aligned_Symbol_Text(100, 50, "x", "y", 3, 4, &kOne), 20);
    // Half of 20 moves the start to 90. The index stands one pixel behind the 10 pixels of the
    // symbol, at 101.
    EXPECT_EQ(Last()->x, 100 - 10 + 10 + 1); // the index item
}

TEST_F(Page, LinkOfDisabledStateIsGreyWithoutHotSpot) {
    int chosen = 0;
    // The disabled link returns the same 32 as the enabled one (4 x 8 - 3 + 3), so whatever
    // follows on the line keeps its place when the state changes.
    EXPECT_EQ(Add_Page_Link(20, 40, "mehr", 7, &chosen, &kZero), 32);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Last()->colour, 0xC6C3C6);
    EXPECT_EQ(Add_Page_Link(20, 40, "mehr", 7, &chosen, &kOne), 32);
    // The enabled link adds two items to the one already there: its text and then the hot spot,
    // which is why Last() is the hot spot. It runs from x = 20 to 20 + 32 = 52 and starts 10 above
    // the baseline of 40.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Last()->kind, (unsigned)KIND_HOT_SPOT);
    EXPECT_EQ(Last()->y, 30);
    EXPECT_EQ(Last()->style_or_x2, 52);
}

TEST_F(Page, SymbolLayouts) {
    // "M" 5, "Rd" 10 in the small font (6-pixel cells): r = 8, width 8 + 10 + 4 = 22.
    EXPECT_EQ(Add_Symbol_Text(10, 50, "M", "Rd", &kOne), 8 + 10 + 4);
    EXPECT_EQ(Last()->x, 10 + 8 + 1);
    EXPECT_EQ(Last()->font, 4098);
    EXPECT_EQ(Add_Bold_Symbol_Text(10, 50, "M", "Rd", &kOne), 2 + 5 + 3 + 2 + 10 + 4);
    // The index is set in font 4098, so the symbol functions have to put the page font back;
    // otherwise the next text would be measured and drawn in the small font.
    EXPECT_EQ(Get_Page_Font(), 4096);
    // Without an index only the symbol's own advance remains, 5 + 3, with none of the 4 pixels
    // that close an indexed symbol.
    EXPECT_EQ(Add_Symbol_Text(10, 50, "M", "", &kOne), 8);
    // Exponent after an index: r = 8 + (4 + 3) + 1 = 16, the exponent at 16 - 1, width
    // 16 + 4 + 3 - 1.
    EXPECT_EQ(Add_Symbol_With_Exponent(10, 50, "W", "y", "2", &kOne), 16 + 7 - 1);
    EXPECT_EQ(Last()->x, 10 + 15);
    EXPECT_EQ(Last()->y, 45);
}

TEST_F(Page, CentredTextUsesItsHoverArea) {
    Register_Hover_Area(2000, area, 100, 100, 700, 500, nullptr, nullptr);
    Begin_Page(area);
    EXPECT_EQ(Add_Centred_Page_Text(20, "abcd", &kOne), 32);
    // The centre is the middle of the registered area, (100 + 700) / 2 = 400, and half of the
    // text's width of 32 is taken off it.
    EXPECT_EQ(Last()->x, 400 - 16);
}

TEST_F(Page, TextFieldsAndLastItem) {
    char empty[4] = "";
    // A field of length 0 still has a frame 13 wide. From the baseline point (30, 60) it reaches
    // right to 43, up by 13 to 47 and down by 5 to 65, and its text begins 7 pixels inside the
    // left edge.
    EXPECT_EQ(Add_Page_Text_Field(30, 60, empty, 0, &kOne), 13);
    const Last_Page_Item *last = Get_Last_Page_Item();
    EXPECT_EQ(last->x1, 30);
    EXPECT_EQ(last->x2, 43);
    EXPECT_EQ(last->y1, 47);
    EXPECT_EQ(last->y2, 65);
    EXPECT_EQ(Last()->x, 37);
    char ab[7] = "ab";
    // Adding the field rewrites the caller's buffer at once: "ab" is filled with blanks to six
    // characters, and a longer text is cut to the given length. The buffer must be writable and
    // have room for the terminating zero.
    Add_Padded_Page_Text_Field(30, 60, ab, 6, &kOne);
    EXPECT_STREQ(ab, "ab    ");
    char cut[8] = "abcdefg";
    Add_Padded_Page_Text_Field(30, 60, cut, 3, &kOne);
    EXPECT_STREQ(cut, "abc");
}

// The buffer holds length + 1 bytes; a visible width above the length must not pad past it.
TEST_F(Page, LimitedTextFieldStaysInItsBuffer) {
    char long_text[41] = "Stahl";
    // The width follows the 20 visible characters (20 x 8 + 19 = 179), while the padding follows
    // the length of 40. The item keeps the visible count in y2_or_turn.
    EXPECT_EQ(Add_Limited_Page_Text_Field(30, 60, long_text, 40, 20, &kOne), 179);
    EXPECT_EQ(strlen(long_text), 40u);
    EXPECT_EQ(Last()->y2_or_turn, 20);
    char *small = (char *)malloc(5); // exactly length + 1 bytes: ASan sees any overrun
    strcpy(small, "ab");
    // The visible count stored in the item is limited to the length of 4, but the returned width
    // still follows the 10 asked for: 10 x 8 + 19 = 99.
    EXPECT_EQ(Add_Limited_Page_Text_Field(30, 60, small, 4, 10, &kOne), 99);
    EXPECT_STREQ(small, "ab  ");
    EXPECT_EQ(Last()->y2_or_turn, 4);
    free(small);
    int before = Count();
    char huge[300] = "x";
    // A length of 267 adds no item, yet the width is returned as usual, so the layout after the
    // field does not shift.
    EXPECT_EQ(Add_Limited_Page_Text_Field(30, 60, huge, 267, 10, &kOne), 99);
    EXPECT_EQ(Count(), before);
    Begin_Page(-1);
    // Unlike the plain texts, this field reports its width even when there is no page area.
    EXPECT_EQ(Add_Limited_Page_Text_Field(30, 60, long_text, 40, 20, &kOne), 179);
}

TEST_F(Page, RadioChoiceAndChoiceWidth) {
    int variable = 2, state = 1;
    // The label "S235" measures 29; 3 and 20 pixels are added to it. The variable equals this
    // choice's value 2, so the label is marked bold through the style and the font number stays
    // 4096.
    EXPECT_EQ(Add_Page_Radio_Choice(10, 40, "S235", 2, &variable, &state), 29 + 3 + 20);
    EXPECT_EQ(Last()->font, 4096);
    EXPECT_EQ(Last()->style_or_x2, 1); // bold: the chosen value
    EXPECT_EQ(Add_Page_Radio_Choice(10, 40, nullptr, 3, &variable, &state), 13);
    state = -1;
    Add_Page_Radio_Choice(10, 40, "x", 3, &variable, &state);
    EXPECT_EQ(Get_Last_Page_Item()->state, -1);
    const char texts[3][8] = {"a", "abcdef", "ab"};
    EXPECT_EQ(Get_Choice_Field_Width(&texts[0][0], 8, 3, 4096), 48 + 33); // 45 + 3 = 48
    // With a count of 0 no text is measured and only the fixed 33 pixels remain.
    EXPECT_EQ(Get_Choice_Field_Width(&texts[0][0], 8, 0, 4096), 33);
}

TEST_F(Page, ChoiceWidthForFifty) {
    // Seven letters measure 53, plus 3: 56 -> 56 + 33 = 89; six letters and a bold flag:
    // 45 + 3 + 2 = 50 -> 48 + 33 = 81.
    const char text[] = "abcdef";
    // With a single text the distance between entries is never needed, so 0 will do for it.
    EXPECT_EQ(Get_Choice_Field_Width(text, 0, 1, 4096 | 0x10000), 81);
}

TEST_F(Page, DensityFieldClampsToItsRange) {
    double densities[3] = {450.0, 2500.0, 1800.0};
    const double expected[3] = {500.0, 2200.0, 1800.0};
    // Range entries belong to the sheet level in force when the field is added. The level has to
    // be set first for Drop_Range_Registry_Level(1) to remove them together.
    _Set_Page_Sheet_Level(1);
    for (double &d : densities)
        EXPECT_EQ(Add_Density_Field(10, 40, &d, &kOne), 79);
    Add_Density_Field(10, 40, &densities[0], &kOne); // the same double: one entry
    EXPECT_EQ(Get_Range_Registry_Count(), 3);
    for (int i = 0; i < 3; i++) {
        // The double's address finds its range, here 500 to 2200: 450 is raised to 500, 2500 is
        // lowered to 2200 and 1800 stays as it is.
        Clamp_Range_Field_Value(0, &densities[i]);
        EXPECT_EQ(densities[i], expected[i]);
    }
    Drop_Range_Registry_Level(1);
    EXPECT_EQ(Get_Range_Registry_Count(), 0);
    double later = 100.0;
    // No field was added for this double, so it keeps 100.0 although that lies below the range's
    // lower end.
    Clamp_Range_Field_Value(0, &later);
    EXPECT_EQ(later, 100.0);
}

TEST_F(Page, FullRangeRegistryRegistersNothing) {
    _Set_Page_Sheet_Level(2);
    // Static storage keeps these addresses valid after the test returns, which matters because the
    // test itself does not drop the level 2 entries. The one extra element is the field that no
    // longer fits.
    static double values[PAGE_REGISTRY_CAPACITY + 1];
    for (double &v : values)
        Add_Density_Field(10, 40, &v, &kOne);
    EXPECT_EQ(Get_Range_Registry_Count(), PAGE_REGISTRY_CAPACITY);
    // 100 lies below the lower limit of 500, so finding it unchanged shows that the last field got
    // no entry, and also that it did not displace another double's range.
    values[PAGE_REGISTRY_CAPACITY] = 100.0;
    Clamp_Range_Field_Value(0, &values[PAGE_REGISTRY_CAPACITY]);
    EXPECT_EQ(values[PAGE_REGISTRY_CAPACITY], 100.0);
}

TEST_F(Page, GoldenItemsOfAPage) {
    char name[11] = "Stirnblech";
    double density = 785.0;
    int kind = 1, state_grey = 0, state_ro = -1, state_on = 1;
    int x = 10;
    // Each call returns its advance: "Name:" takes 5 x 8 = 40, so the field starts at x = 50. A
    // change in text widths therefore shows in the golden file as moved positions too.
    x += Add_Page_Text(x, 20, "Name:", &state_on);
    x += Add_Limited_Page_Text_Field(x, 20, name, 10, 8, &state_on);
    Add_Page_Radio_Choice(10, 45, "geschraubt", 1, &kind, &state_on);
    Add_Page_Radio_Choice(150, 45, "geschweißt", 2, &kind, &state_grey);
    Add_Symbol_Text(10, 70, "\xCC", "Rd", &state_ro);
    Add_Density_Field(60, 70, &density, &state_on);
    // The two arrays belong together by index, and the 3 passed below is their common length.
    // Another bound variable needs an entry in both and a higher count.
    const void *bound[] = {name, &density, &kind};
    const char *names[] = {"name", "density", "kind"};
    test_files::Expect_Golden("page_items.txt", Dump_Items(area, bound, names, 3));
}

// Colours.

struct Lightness_Case {
    // Small letters are the colour put in, capitals the one expected after the lightness has
    // changed by the given percentage.
    int r, g, b, percent, R, G, B;
};

// The percentage scales the lightness and keeps hue and saturation. For (0, 88, 176) the lightness
// is 88; 40 percent more gives 123.2 and so (0, 123, 246). At 70 percent it is 149.6, above the
// middle, so the largest component stops at 255 and the smallest rises to 2 x 149.6 - 255 = 44.
TEST(Page_Colour, LightnessAgreesWithStandardHls) {
    // Expected values from an independent HLS conversion (Python's colorsys).
    const Lightness_Case cases[] = {
        {128, 128, 128, 40, 179, 179, 179}, {0, 88, 176, 40, 0, 123, 246},
        {0, 88, 176, 70, 44, 150, 255},     {0, 0, 0, 40, 0, 0, 0},
        {0, 0, 0, -100, 0, 0, 0},           {200, 30, 90, -100, 0, 0, 0},
        {0, 88, 176, 10, 0, 97, 194},       {0, 88, 176, 20, 0, 106, 211},
        // Reds with equal green and blue lie at the end of the hue circle: they stay red.
        {255, 0, 0, 0, 255, 0, 0},          {255, 0, 0, 20, 255, 51, 51},
        {255, 0, 0, -50, 128, 0, 0},        {200, 100, 100, 10, 208, 122, 122},
    };
    for (const Lightness_Case &c : cases) {
        // The function changes its arguments in place, so it works on copies and the table row
        // stays intact for the messages.
        int r = c.r, g = c.g, b = c.b;
        Adjust_RGB_Lightness(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.R) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(g, c.G) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(b, c.B) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    }
}

// White lightened goes above 255 in every component; the packed colour must not carry over
// into the next channel.
TEST(Page_Colour, LightenedWhiteStaysWhite) {
    int r = 255, g = 255, b = 255;
    Adjust_RGB_Lightness(&r, &g, &b, 40);
    // Adjust_RGB_Lightness itself does not limit its result: 255 x 1.4 = 357. The limit is applied
    // when the colour is packed, so callers that use the components directly must expect values
    // above 255.
    EXPECT_EQ(r, 357);
    EXPECT_EQ(Lighten_Colour(0xFFFFFF, 40), 0xFFFFFF);
    EXPECT_EQ(Lighten_Colour(Nearest_RGB_Color(0, 88, 176), 70), Nearest_RGB_Color(44, 150, 255));
    // Each component is limited to 0..255 before packing: 300 becomes 0xFF in the lowest byte,
    // which is red, -5 becomes 0 for green, and 128 is 0x80 in the blue byte on top.
    EXPECT_EQ(Nearest_Color_Index(300, -5, 128), 0x800000 + 0xFF);
}

TEST(Page_Colour, LevelRulerAndColours) {
    EXPECT_EQ(Get_Level_Position(2), 50);
    // A colour holds from its level's position up to one pixel before the next: 29 is still black,
    // 30 to 49 share one colour and 50 begins the next.
    EXPECT_EQ(Get_Level_Colour(29), BLACK_CI);
    EXPECT_EQ(Get_Level_Colour(30), Nearest_Color_Index(132, 97, 66));
    EXPECT_EQ(Get_Level_Colour(49), Nearest_Color_Index(132, 97, 66));
    EXPECT_EQ(Get_Level_Colour(50), Nearest_Color_Index(64, 128, 192));
    EXPECT_EQ(Get_Dark_Level_Colour(50), Nearest_Color_Index(0, 0, 150));
    Set_Level_Colour(7, 0x123456);
    EXPECT_EQ(Get_Level_Colour(80), 0x123456);
    Set_Level_Ruler_Base(0);
    Set_Level_Ruler_Step(10.5);
    // Base 0 plus three steps of 10.5 is 31.5; the fraction is cut off, not rounded.
    EXPECT_EQ(Get_Level_Position(3), 31);
    // The ruler is shared state and this test runs without the Page fixture, so it puts base and
    // step back itself. Otherwise later positions would be computed from a step of 10.5.
    Reset_Level_Ruler();
    EXPECT_EQ(Get_Level_Position(1), 30);
    EXPECT_EQ(Get_Text_Box_Width("abc", 4096 | 0x10000), 21 + 3 + 2);
}

// Pairs a state with the colour number expected in the first pxFgc call of the drawing.
struct State_Text_Case {
    int state;
    int colour;
};

// State 0 is drawn on the page colour that Clear_Text_Field_Area has just filled: it must not
// be that colour.
TEST_F(Page, StateTextColours) {
    // 5 and 1 give the same colour, so an enabled state need not be exactly 1; 0 and -1 each have
    // a colour of their own.
    const State_Text_Case cases[] = {{-1, -6}, {0, 0}, {5, -9}, {1, -9}};
    for (const State_Text_Case &c : cases) {
        // The record is emptied for each case, since calls[0] would otherwise still be the colour
        // call of the first state.
        Clear_Platform_Calls();
        Draw_State_Text(10, 20, "Text", 4096, c.state);
        auto calls = widget_test::Calls_Of("pxFgc");
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0], "pxFgc(" + std::to_string(c.colour) + ")") << c.state;
    }
    Clear_Platform_Calls();
    Clear_Text_Field_Area(10, 20, 2.5);
    // The width counts in 8-pixel characters: 2.5 of them reach from x = 10 to 30. The rectangle
    // starts one pixel to the left and spans from 3 below the baseline of 20 to 10 above it.
    EXPECT_TRUE(widget_test::Called("pxRect(9, 23, 30, 10)"));
}

// Page frame.

TEST_F(Page, FrameLengthIgnoresTheAngle) {
    // Origin and angle must cancel out of a length, which leaves 5 times the scale of 2. The round
    // trip through both mappings checks that they are inverse to each other; the small tolerance
    // allows for rounding in the rotation.
    for (double angle : {0.0, 0.3, 1.2, -2.0}) {
        Set_Page_Frame(17.0, -4.0, angle, 2.0);
        EXPECT_NEAR(Page_Frame_Length(0, 0, 3, 4), 10.0, 1e-12) << angle;
        double x = 12.5, y = -3.25;
        Map_To_Page(&x, &y);
        Map_From_Page(&x, &y);
        EXPECT_NEAR(x, 12.5, 1e-12);
        EXPECT_NEAR(y, -3.25, 1e-12);
    }
    // A scale of 0 counts as 1.
    Set_Page_Frame(0, 0, 0, 0);
    EXPECT_EQ(Get_Page_Frame_Scale(), 1.0);
    EXPECT_NEAR(Page_Frame_Length(0, 0, 3, 4), 5.0, 1e-12);
}

TEST_F(Page, ArcsAndCirclesCountTheirLines) {
    Draw_Frame_Arc(100, 100, 50, 0.0, 1.0); // 0..55 degrees: 12 points
    EXPECT_EQ(Count(), 11);
    // Clearing the area sets the item count back to 0, so each count below belongs to one shape.
    Clear_View_Area(area);
    Draw_Frame_Arc(100, 100, 50, 0.0, 4.0 * M_PI); // two turns: 144 points, nothing overrun
    EXPECT_EQ(Count(), 143);
    Clear_View_Area(area);
    Draw_Frame_Circle(100, 100, 50);
    EXPECT_EQ(Count(), 72);
    EXPECT_EQ(Last()->style_or_x2, 150); // back to the first point
    EXPECT_EQ(Last()->y2_or_turn, 100);
    Clear_View_Area(area);
    // The switch stops the circle and the line, but not the disc's boxes or the dimension, which
    // still adds three items after it.
    Set_Frame_Line_Drawing(0);
    Draw_Frame_Circle(100, 100, 50);
    Draw_Frame_Line(0, 0, 10, 10);
    EXPECT_EQ(Count(), 0);
    Fill_Frame_Disc(100, 100, 5); // pi/32 steps below pi/2: 16 boxes
    EXPECT_EQ(Count(), 16);
    Draw_Frame_Dimension(2, 0, 0, 100, 0, 20);
    EXPECT_EQ(Count(), 19);
}

// Every filled polygon keeps its own points and its own colour.
TEST_F(Page, FilledPolygonsKeepTheirOwnPointsAndColour) {
    const double xs1[3] = {10, 50, 10}, ys1[3] = {10, 10, 50};
    const double xs2[4] = {200, 260, 260, 200}, ys2[4] = {20, 20, 80, 80};
    Set_Page_Fill_Colour(0x0000FF);
    Fill_Frame_Polygon(3, xs1, ys1);
    Set_Page_Fill_Colour(0x00FF00);
    Fill_Frame_Polygon(4, xs2, ys2);
    // Adding a polygon only records it; the painting happens in Show_View_Area. With the page
    // colour set to white in between, the colours 255 and 65280 can only come from the items
    // themselves.
    Set_Page_Fill_Colour(0xFFFFFF);
    Clear_Platform_Calls();
    Show_View_Area(area);
    auto fills = widget_test::Calls_Of("pxFill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NE(fills[0], fills[1]);
    EXPECT_NE(fills[0].find("3"), std::string::npos);
    EXPECT_TRUE(widget_test::Called("pxFgc(255)"));
    EXPECT_TRUE(widget_test::Called("pxFgc(65280)"));
    Release_View_Area(area); // frees the points with the items (ASan checks)
}

TEST_F(Page, CaptionsReturnTheirWidths) {
    EXPECT_EQ(Add_Underlined_Text(10, 20, "abc", &kOne), 24 + 4);
    EXPECT_EQ(Add_Boxed_Text(10, 40, "abc", &kOne), 24 + 6);
    EXPECT_EQ(Add_Boxed_Caption(10, 60, "abc", &kOne), 21 + 11);
    // An empty caption still takes 8 pixels. With text, the box is built on the bare 21 pixels of
    // "abc", without the usual 3 after it.
    EXPECT_EQ(Add_Boxed_Caption(10, 60, "", &kOne), 8);
    EXPECT_EQ(Get_Page_Font(), 4096);
}

// Factor table headers.

TEST_F(Page, FactorColumnsSideBySide) {
    Factor_Column_List list;
    // Growing may move the column array, so list.columns has to be read afresh after appending, as
    // the checks below do. The list owns the array until Free_Factor_Column_List.
    Init_Factor_Column_List(&list, 1); // too small: appending grows it
    for (const char *symbol : {"\xC0", "\xC0", "\xC0"})
        Add_Factor_Column(&list, "Teilsicherheitsbeiwert", symbol, "M0", "-", 6, 63, 5);
    // Each column takes its width of 63 plus the gap of 5, and the first starts at 8: 8, 76, 144,
    // and a total of 144 + 68 = 212. The line under the head ends at 20 + 212 = 232.
    EXPECT_EQ(list.columns[0].x, 8);
    EXPECT_EQ(list.columns[1].x, 76);
    EXPECT_EQ(list.columns[2].x, 144);
    EXPECT_EQ(Factor_Table_Width(&list), 212);
    Draw_Factor_Table_Head(20, 100, &list);
    EXPECT_EQ(Last()->kind, (unsigned)KIND_LINE);
    EXPECT_EQ(Last()->x, 16);
    EXPECT_EQ(Last()->style_or_x2, 232);
    int before = Count();
    Draw_Factor_Columns_Head(20, 100, 0, 0, list.columns); // empty: nothing
    EXPECT_EQ(Count(), before);
    Free_Factor_Column_List(&list);
}

TEST_F(Page, FactorHeadWithoutUnitsHasOneLine) {
    Factor_Column_List list;
    Init_Factor_Column_List(&list, 4);
    Add_Factor_Column(&list, "", "k", "", "", 6, 63, 5);
    Draw_Factor_Table_Head(20, 100, &list);
    EXPECT_EQ(Count(), 2); // symbol and underline
    EXPECT_EQ(_View_Area_Slot(area)->first->y, 84);
    // Centred over the column: 20 - 4 + 8 + 63/2 (32) less half of "k" in bold (5 + 5): 51.
    EXPECT_EQ(_View_Area_Slot(area)->first->x, 51);
    // A column without a description gets no legend row, so the returned y is the one passed in
    // and the item count stays at 2.
    EXPECT_EQ(Draw_Factor_Table_Legend(20, 200, list.count, list.columns), 200);
    EXPECT_EQ(Count(), 2);
    Free_Factor_Column_List(&list);
}

// The program-hints page.

struct Hints_Case {
    Program_Hint_Flags flags;
    const char *verb, *count, *tooltip;
    // Set when no hint is switched off: the button then has nothing to do and must be disabled.
    int locked;
};

// A flag of 0 is a hint that is switched off. The German wording turns plural from two on; none
// and one share "ist" and "Hinweis".
TEST_F(Page, HintsPageCountsSwitchedOffHints) {
    const Hints_Case cases[] = {
        {{{1, 1, 1, 1}}, "ist", "keiner", "0 Hinweis wieder aktivieren", 1},
        {{{0, 1, 0, 1}}, "sind", "zwei", "2 Hinweise wieder aktivieren", 0},
        {{{1, 1, 1, 0}}, "ist", "einer", "1 Hinweis wieder aktivieren", 0},
    };
    for (const Hints_Case &c : cases) {
        Clear_View_Area(area);
        // Drawing the page can write to the flags, so it gets a copy and not the constant table
        // row.
        Program_Hint_Flags flags = c.flags;
        Draw_Program_Hints_Page(area, &flags, 500);
        // The checks walk the items in drawing order: the sentence, the count word, one more item,
        // then the button. An item inserted before the button breaks this walk and the one in the
        // next test.
        View_Item *first = _View_Area_Slot(area)->first;
        std::string line1 = first->text;
        EXPECT_EQ(line1, std::string("Von insgesamt vier möglichen Programmhinweisen ") + c.verb);
        EXPECT_STREQ(first->next->text, c.count);
        View_Item *button = first->next->next->next;
        ASSERT_EQ(button->kind, (unsigned)KIND_BUTTON);
        EXPECT_STREQ(button->second_text, c.tooltip);
        EXPECT_EQ(*button->enabled, c.locked ? 0 : 1) << c.count;
        EXPECT_EQ(button->x, 144);
    }
}

TEST_F(Page, HintsPageButtonSwitchesAllOn) {
    Program_Hint_Flags flags = {{0, 0, 1, 0}};
    Draw_Program_Hints_Page(area, &flags, 500);
    View_Item *button = _View_Area_Slot(area)->first->next->next->next;
    *button->value = button->font; // the press stores its value
    // The press only leaves a request. The next drawing carries it out before it counts, so the
    // flags are already 1 and the text says "keiner" in that same pass, and it then clears the
    // request so that it acts once.
    EXPECT_EQ(Get_Hint_Reactivation_Request(), 1);
    Clear_View_Area(area);
    Draw_Program_Hints_Page(area, &flags, 500);
    EXPECT_EQ(flags.shown[0] + flags.shown[1] + flags.shown[2] + flags.shown[3], 4);
    EXPECT_STREQ(_View_Area_Slot(area)->first->next->text, "keiner");
    EXPECT_EQ(Get_Hint_Reactivation_Request(), 0);
}

} // namespace
