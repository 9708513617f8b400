#include "widgets/dialog_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

TEST(ValueChecks, CorrectOnlyWhatIsOutOfRange) {
    typedef void (*Check)(int, double *);
    struct Case {
        Check check;
        double in, out;
    } cases[] = {
        {Clamp_Non_Negative, -0.5, 0.0},    {Clamp_Non_Negative, 0.0, 0.0},
        {Clamp_Non_Negative, 235.0, 235.0}, {Clamp_At_Least_One, 0.0, 1.0},
        {Clamp_At_Least_One, -3.0, 1.0},    {Clamp_At_Least_One, 1.0, 1.0},
        {Clamp_At_Least_One, 7.0, 7.0},     {Clamp_To_Unit_Range, -0.1, 0.0},
        {Clamp_To_Unit_Range, 0.85, 0.85},  {Clamp_To_Unit_Range, 1.2, 1.0},
        {Take_Absolute_Value, -12.5, 12.5}, {Take_Absolute_Value, 12.5, 12.5},
        {Take_Absolute_Value, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        double value = c.in;
        c.check(3, &value);
        EXPECT_EQ(value, c.out) << c.in;
    }
}

TEST(ValueChecks, NullPointerAndInfinityAreSafe) {
    for (auto check :
         {Clamp_Non_Negative, Clamp_At_Least_One, Clamp_To_Unit_Range, Take_Absolute_Value})
        check(0, nullptr);
    double value = -std::numeric_limits<double>::infinity();
    Take_Absolute_Value(0, &value);
    EXPECT_TRUE(std::isinf(value) && value > 0);
    value = std::numeric_limits<double>::infinity();
    Clamp_To_Unit_Range(0, &value);
    EXPECT_EQ(value, 1.0);
}

// A typed value is held to its range as Hold_In_Range holds it, and a value held is told in
// one hint box titled with the field's name that names the limit as people read it; a value
// within the range is kept without a word. Before, the box had no title and the limit read
// "1000000000 kNm".
TEST(ValueChecks, TypedValueHeldToItsRangeIsTold) {
    test_files::Temp_Directory dir;
    const std::string log = dir.File("messages.log");
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    Init_Grafik_Mode();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double typed, minimum, maximum;
        const char *unit;
        int decimals;
        double kept;
        const char *hint; // "" none
    } cases[] = {
        {20000, 0, 10000, nullptr, 0, 10000,
         "HINWEIS: Feld darf den Wert 10 000 nicht überschreiten."},
        {-5, 1, 10000, nullptr, 0, 1, "HINWEIS: Feld darf den Wert 1 nicht unterschreiten."},
        {50, 0, 10, "%", 1, 10, "HINWEIS: Feld darf den Wert 10.0 % nicht überschreiten."},
        {99999999999, -1e9, 1e9, "kNm", 0, 1e9,
         "HINWEIS: Feld darf den Wert 1 000 000 000 kNm nicht überschreiten."},
        {-1e30, -1e9, 1e9, "kN", 0, -1e9,
         "HINWEIS: Feld darf den Wert -1 000 000 000 kN nicht unterschreiten."},
        {inf, 0, 10000, "mm", 1, 10000,
         "HINWEIS: Feld darf den Wert 10 000.0 mm nicht überschreiten."},
        {NAN, 0, 10000, "mm", 1, 0, "HINWEIS: Feld darf den Wert 0.0 mm nicht unterschreiten."},
        {10000, 0, 10000, "mm", 1, 10000, ""},
        {-1e9, -1e9, 1e9, "kN", 0, -1e9, ""},
        {2.5, 0, 10, "%", 1, 2.5, ""},
    };
    for (const Case &c : cases) {
        test_files::Write_File(log, "");
        double value = c.typed;
        EXPECT_EQ(
            Hold_Typed_Value(&value, c.minimum, c.maximum, "Feld", c.unit, c.decimals, nullptr),
            *c.hint ? 1 : 0)
            << c.typed;
        EXPECT_EQ(value, c.kept) << c.typed;
        const std::string written = test_files::Read_File(log);
        if (*c.hint)
            EXPECT_EQ(written, std::string("MESSAGE Feld\n| ") + c.hint + "\n= OK\n") << c.typed;
        else
            EXPECT_EQ(written, "") << c.typed;
    }
    EXPECT_EQ(Hold_Typed_Value(nullptr, 0, 1, "Feld", nullptr, 0, nullptr), 0);
    unsetenv("YRD_MESSAGE_LOG");
}

// A text the field's edit refused as no number leaves the value as it was, and the check run
// after the edit says so in the same box, with the value the field keeps. Before, "1,5", an
// emptied field and "nan" were kept (or taken as no number) without a word.
TEST(ValueChecks, TextRefusedByTheEditIsToldWithTheValueKept) {
    test_files::Temp_Directory dir;
    const std::string log = dir.File("messages.log");
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    struct Case {
        std::vector<const char *> keys;
        double before;
        const char *unit;
        double kept;
        const char *hint; // "" none
    } cases[] = {
        {{"type 1,5", "key Enter"},
         7,
         nullptr,
         7,
         "HINWEIS: \"1,5\" ist keine Zahl; Feld beh\x84lt den Wert 7."},
        {{"key Backspace", "key Enter"},
         7,
         nullptr,
         7,
         "HINWEIS: Das Feld ist leer; Feld beh\x84lt den Wert 7."},
        {{"type nan", "key Tab"},
         12.5,
         "kNm",
         12.5,
         "HINWEIS: \"nan\" ist keine Zahl; Feld beh\x84lt den Wert 12.5 kNm."},
        {{"type 12000,5", "click 900 700"},
         12000,
         "kN",
         12000,
         "HINWEIS: \"12000,5\" ist keine Zahl; Feld beh\x84lt den Wert 12 000 kN."},
        {{"type 8", "key Enter"}, 7, nullptr, 8, ""},
        {{"type 1,5", "key Esc"}, 7, nullptr, 7, ""},
    };
    for (const Case &c : cases) {
        Reset_Platform_State();
        Init_Grafik_Mode();
        for (const char *key : c.keys)
            ASSERT_EQ(Push_Scripted_Line(key), 0) << key;
        double value = c.before;
        Float_Edit_Text typed;
        Short_Edit_Float(10, 10, "%8.2f", &value, &typed);
        test_files::Write_File(log, "");
        EXPECT_EQ(Hold_Typed_Value(&value, -1e9, 1e9, "Feld", c.unit, 0,
                                   typed.refused ? typed.text : nullptr),
                  *c.hint ? 1 : 0)
            << c.keys[0];
        EXPECT_EQ(value, c.kept) << c.keys[0];
        const std::string written = test_files::Read_File(log);
        if (*c.hint)
            EXPECT_EQ(written, std::string("MESSAGE Feld\n| ") + c.hint + "\n= OK\n") << c.keys[0];
        else
            EXPECT_EQ(written, "") << c.keys[0];
    }
    unsetenv("YRD_MESSAGE_LOG");
}

// Numbers as people read them: the field's decimals, more where they would round the value,
// the thousands set apart from five digits on.
TEST(ValueChecks, ReadableNumbers) {
    struct Case {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {1e9, 0, "1 000 000 000"},
        {-1e9, 0, "-1 000 000 000"},
        {10000, 1, "10 000.0"},
        {10000, 0, "10 000"},
        {9999, 0, "9999"},
        {-1000, 0, "-1000"},
        {100000, 0, "100 000"},
        {123456.78, 2, "123 456.78"},
        {12.5, 0, "12.5"},
        {0, 1, "0.0"},
        {7, 0, "7"},
        {-0.25, 0, "-0.25"},
        {10, 1, "10.0"},
    };
    for (const Case &c : cases) {
        char text[64];
        Readable_Number(text, sizeof text, c.value, c.decimals);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

// A field's format is widened to the value it shows, so that the field draws it whole: the
// text printed reads as the value at the field's decimals. A field with room for only so many
// characters shows a longer value with fewer decimals, then by its leading digits. Before,
// 10000 showed as "1000" in four places and as "10000." in six, and a load cell showed 8
// characters of a longer value.
TEST(ValueChecks, FieldFormatShowsTheWholeValue) {
    struct Case {
        int width, decimals;
        double value;
        int room;
        const char *format, *shown;
        double read; // what the text shown reads as
    } cases[] = {
        {4, 0, 10000, 0, "%5.0f", "10000", 10000},
        {4, 0, 7, 0, "%4.0f", "   7", 7},
        {6, 1, 10000, 0, "%7.1f", "10000.0", 10000},
        {6, 1, 300, 0, "%6.1f", " 300.0", 300},
        {5, 1, 10000, 0, "%7.1f", "10000.0", 10000},
        {8, 2, 1e9, 0, "%13.2f", "1000000000.00", 1e9},
        // A load cell: nine characters.
        {8, 2, -85.4, 9, "%8.2f", "  -85.40", -85.4},
        {8, 2, 99999.99, 9, "%8.2f", "99999.99", 99999.99},
        {8, 2, -99999.99, 9, "%9.2f", "-99999.99", -99999.99},
        {8, 2, 123456.78, 9, "%9.2f", "123456.78", 123456.78},
        {8, 2, -123456.78, 9, "%9.1f", "-123456.8", -123456.8},
        {8, 2, 99999999.5, 9, "%9.0f", "100000000", 1e8},
        {8, 2, 123456789.12, 9, "%9.0f", "123456789", 123456789},
        {8, 2, 1e9, 9, "%8.9g", "   1e+09", 1e9},
        {8, 2, -1e9, 9, "%8.9g", "  -1e+09", -1e9},
        {8, 2, -999999999.99, 9, "%8.9g", "  -1e+09", -1e9},
        {8, 2, -123456789.12, 9, "%9.3g", "-1.23e+08", -1.23e8},
    };
    for (const Case &c : cases) {
        char format[16];
        Whole_Value_Format(format, sizeof format, c.width, c.decimals, c.value, c.room);
        EXPECT_STREQ(format, c.format) << c.value;
        char shown[64];
        snprintf(shown, sizeof shown, format, c.value);
        EXPECT_STREQ(shown, c.shown) << c.value;
        EXPECT_EQ(strtod(shown, nullptr), c.read) << c.value;
        if (c.room) {
            EXPECT_LE(strlen(shown), (size_t)c.room) << c.value;
        }
        // A field draws as many characters as its format gives 0: all of them.
        char zero[64];
        EXPECT_GE(snprintf(zero, sizeof zero, format, 0.0), (int)strlen(shown)) << c.value;
    }
}

// After an edit the field's format follows the value the edit left, widened or narrowed, in
// every area that shows the field; another field stays as it was. Before, the field kept the
// format chosen for the value it held when the page was built, and showed 10000 as "1000".
TEST(ValueChecks, FieldFormatFollowsTheEditedValue) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
    int slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 0);
    double number = 7, other = 7;
    Add_Float_Field_to_View_Area(slot, 100, 30, &number, "%4.0f", 4096, 0, nullptr);
    Add_Float_Field_to_View_Area(slot, 100, 60, &other, "%4.0f", 4096, 0, nullptr);
    View_Item *field = _View_Area_Slot(slot)->first, *second = field->next;
    auto drawn = [](const View_Item *item) {
        char printed[64];
        snprintf(printed, sizeof printed, item->text, *item->number);
        printed[item->aux < (int)sizeof printed ? item->aux : (int)sizeof printed - 1] = '\0';
        return std::string(printed);
    };
    struct Case {
        double value;
        int width, decimals, room;
        const char *shown;
    } cases[] = {{10000, 4, 0, 0, "10000"},
                 {7, 4, 0, 0, "   7"},
                 {-1e9, 8, 2, 9, "  -1e+09"},
                 {-123456789.12, 8, 2, 9, "-1.23e+08"},
                 {10000, 6, 1, 0, "10000.0"}};
    for (const Case &c : cases) {
        number = c.value;
        other = c.value;
        Fit_Number_Field_To_Value(&number, c.width, c.decimals, c.room);
        EXPECT_EQ(drawn(field), c.shown) << c.value;
    }
    EXPECT_STREQ(second->text, "%4.0f");
    Fit_Number_Field_To_Value(nullptr, 4, 0, 0);
    Release_View_Area(slot);
    Undefine_Prop_Sheet();
}

} // namespace

// The action button on a page that is rebuilt after every event.
namespace {

struct ActionButton : ::testing::Test {
    int slot = -1;
    void SetUp() override {
        Reset_Action_Buttons();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 0);
    }
    void TearDown() override {
        Release_View_Area(slot);
        Undefine_Prop_Sheet();
        Reset_Action_Buttons();
    }
    void Build(int *first, int *second) {
        Clear_View_Area(slot);
        Add_Action_Button(slot, 100, 50, first, "Profil wählen", 0);
        Add_Action_Button(slot, 100, 80, second, "Hinweis", 1);
    }
    std::vector<View_Item *> Items() {
        std::vector<View_Item *> items;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            items.push_back(item);
        return items;
    }
};

TEST_F(ActionButton, PictureRegionAndTooltip) {
    int a = 0, b = 0;
    Build(&a, &b);
    std::vector<View_Item *> items = Items();
    ASSERT_EQ(items.size(), 5u);
    // Labelled: picture, label and a region over both (6 pixels a character).
    EXPECT_EQ(items[0]->kind, (unsigned)KIND_BITMAP);
    EXPECT_STREQ(items[0]->text, "act_but.bmp");
    EXPECT_EQ(items[0]->x, 80);
    EXPECT_EQ(items[0]->y, 41);
    EXPECT_EQ(items[1]->kind, (unsigned)KIND_TEXT);
    EXPECT_EQ(items[2]->kind, (unsigned)KIND_HOT_SPOT);
    EXPECT_EQ(items[2]->style_or_x2, 100 + 6 * 13);
    EXPECT_EQ(items[2]->aux, 18);
    EXPECT_STREQ(items[2]->text, "Profil wählen");
    // Tooltip only: the region covers the picture alone.
    EXPECT_EQ(items[4]->kind, (unsigned)KIND_HOT_SPOT);
    EXPECT_EQ(items[4]->style_or_x2, 93);
    EXPECT_STREQ(items[4]->text, "Hinweis");
}

TEST_F(ActionButton, AClickShowsInTheNextBuild) {
    int a = 0, b = 0;
    Build(&a, &b);
    int x = 0, y = 0;
    Get_View_Area_Origin(slot, &x, &y);
    _Edit_View_Area_At(slot, x + 85, y + 75); // on the second button's picture
    EXPECT_EQ(a + b, 0);                      // nothing before the page is built again
    Build(&a, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    b = 0;
    Build(&a, &b); // the click is used up
    EXPECT_EQ(a + b, 0);
}

} // namespace
