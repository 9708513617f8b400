// Descriptions of a host's member check: the code selector of a check object, the stored
// check bits, and the lines of a section handed over through the hook: a welded I 30 x 15,
// t_w 1, t_f 1.5 cm on its centre-line model, by hand A = 2 x 15 x 1.5 + 28.5 x 1 = 73.5 cm2,
// I = 2 x 22.5 x 14.25^2 + 28.5^3 / 12 = 11,066.9 cm4.
#include "member/check_descriptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "member/check_data.h"
#include "member/check_selection.h"
#include "member/check_settings.h"
#include "member/member_check.h"
#include "profile/section_shape.h"

namespace {

// Packs two settings into one float as value = upper * 65536 + lower. Word(5, 2) is 5 * 65536 + 2
// = 327682, and the added 0.1 keeps a truncating conversion from landing one too low. A float
// holds 24 significant bits, so the fraction and small lower halves survive only for small upper
// halves: Word(0x300, 0) is 50331648, where neighbouring floats lie 4 apart.
float Word(int eurocode_value, int other_value) {
    return (float)(eurocode_value * 65536.0 + other_value + 0.1);
}

// Shared between the tests and the hook. A test may change them after SetUp, but must do so before
// the call that triggers the hook, which copies them as they stand at that moment.
Section_Check_Values _values;
Section_Shape _shape;

// Ignores the object and leaves the name record untouched, so the tests can pass null for the
// described object.
int Test_Hook(void *, Section_Shape *section, Section_Check_Values *values, Check_Name_Record *) {
    Copy_Section_Shape(section, &_shape);
    *values = _values;
    return 1;
}

// The welded I section of the header comment, S 235 (grade id 1), and an elastic check
// with sigma and von Mises for Eurocode, tau for DIN.
class Check_Descriptions : public ::testing::Test {
  protected:
    void SetUp() override {
        Init_Section_Shape(&_shape);
        Generic_Section_Dimensions g{};
        // Entries 0 to 3 are height, width, web and flange thickness in cm, matching h, s, b and t
        // in the text expected by Section_And_Material.
        g.g[0] = 30, g.g[1] = 15, g.g[2] = 1, g.g[3] = 1.5;
        g.g[4] = g.g[5] = 15, g.g[8] = g.g[9] = 1.5;
        Set_Section_Shape_Parametric(&_shape, 1, 0, 0, 0, &g, &g);
        _values = Section_Check_Values{};
        _values.method_word = Word(2, 2);
        _values.stress_word = Word(5, 2);
        Set_Section_Check_Hook(Test_Hook);
        // The memory stream updates buffer_ and size_ only on a flush or close, so both must
        // outlive it at a fixed address; hence they are members.
        stream_ = open_memstream(&buffer_, &size_);
        Set_Check_Description_Stream(stream_);
    }
    void TearDown() override {
        // Detach the stream before closing it, or the writers would keep a dangling FILE pointer.
        Set_Check_Description_Stream(nullptr);
        if (stream_)
            fclose(stream_);
        // Closing may still move the buffer, and the caller owns it, so it is freed last.
        free(buffer_);
    }
    std::string Text() {
        // Without the flush, buffer_ and size_ could be stale. Nothing is rewound, so each call
        // returns the whole text since SetUp.
        fflush(stream_);
        return std::string(buffer_, size_);
    }
    FILE *stream_ = nullptr;
    char *buffer_ = nullptr;
    size_t size_ = 0;
};

bool Has(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

TEST(Check_Code_Selector, By_Kind_And_Options) {
    int32_t options[3] = {0, 0, 0};
    Member_Check_Data d{};
    // The data only points at the array, so rewriting options in the loop is enough to change the
    // next case.
    d.options = options;
    struct Case {
        // In these rows the lower half is 1 for kinds 211 to 214, 2 for 261 and 264, and 0 for
        // 100. Options add upper bits 1, 2 and 4: kind 214 with 0, 1, 1 expects 1 + 2 + 4 = 7
        // although its first option is off, as 212 expects bit 1 without options.
        int kind, n, o0, o1, o2, first, second;
    } cases[] = {
        {211, 0, 0, 0, 0, 1, 0},       {211, 1, 1, 0, 0, 0x10001, 0},
        {212, 0, 0, 0, 0, 0x10001, 0}, {214, 3, 0, 1, 1, 0x70001, 0x10000},
        {261, 1, 0, 0, 0, 2, 0},       {261, 2, 1, 1, 0, 0x30002, 0},
        {264, 0, 0, 0, 0, 0x10002, 0}, {100, 3, 1, 1, 1, 0, 0},
        {213, 2, 0, 0, 1, 0x10001, 0}, // the third option needs a count above 2
    };
    for (const Case &c : cases) {
        d.kind = c.kind;
        d.n_options = c.n;
        options[0] = c.o0, options[1] = c.o1, options[2] = c.o2;
        EXPECT_EQ(Get_Check_Code_Selector(&d), c.first) << c.kind << " " << c.n;
        int32_t pair[2];
        Get_Check_Code_Selector_Pair(&d, pair);
        EXPECT_EQ(pair[0], c.first);
        EXPECT_EQ(pair[1], c.second);
    }
    EXPECT_EQ(Get_Check_Code_Selector(nullptr), 0);
}

// Upper half Eurocode, lower half other codes; a DIN plastification limit asks for all three.
TEST(Stored_Check_Bits, Halves_Of_The_Option_Words) {
    Section_Check_Values v{};
    v.stress_word = Word(5, 2);
    // The stored half appears shifted left by two: 5 gives 0x14 and 2 gives 0x8.
    EXPECT_EQ(Get_Stored_Elastic_Check_Bits(&v, 1), 0x14);
    EXPECT_EQ(Get_Stored_Elastic_Check_Bits(&v, 0), 0x8);
    // Only the lower half is set, so the Eurocode result stays 0x14, while the other becomes
    // 0x31C: 0x1C is all three stress bits (7 shifted by two), plus 0x300.
    v.limit_word = Word(0, 2);
    EXPECT_EQ(Get_Stored_Elastic_Check_Bits(&v, 1), 0x14);
    EXPECT_EQ(Get_Stored_Elastic_Check_Bits(&v, 0), 0x31C);
    EXPECT_EQ(Get_Stored_Elastic_Check_Bits(nullptr, 1), 0);
}

TEST_F(Check_Descriptions, Elastic_Headline_By_Kind) {
    double values[3] = {1.1, 0, 0};
    Member_Check_Data d{};
    d.values = values;
    d.n_values = 3;
    d.kind = 212;
    EXPECT_GT(Write_Elastic_Check_Headline(nullptr, &d), 0);
    d.kind = 262;
    Write_Elastic_Check_Headline(nullptr, &d);
    EXPECT_EQ(Write_Elastic_Check_Headline(nullptr, nullptr), 0);
    // Comparing the whole text also proves that the null call wrote nothing.
    EXPECT_EQ(Text(), "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0╬\\M╬r = 1.10,  "
                      "Ausnutzung aus \xCC, \xCC╬\\v╬r\n"
                      "   Elastischer Nachweis (El. 747):  \xC0╬\\M╬r = 1.10,  Ausnutzung aus "
                      "\xD6\n");
}

TEST_F(Check_Descriptions, Section_And_Material) {
    EXPECT_GT(Write_Check_Material(nullptr, nullptr, 0), 0);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "   Material (EN 1993):  Stahl ?????,  t╬\\max╬r = 15 mm,  f╬\\y,k╬r = "
                          "235 MN/m╬/2╬r\n"))
        << text;
    EXPECT_TRUE(Has(text, "   Querschnitts-Typ 1:  I-Querschnitt\n   Querschnittsgeometrie:  h = "
                          "30.0 cm,  s = 1.0 cm,  b = 15.0 cm,  t = 1.5 cm\n"))
        << text;
    // The web counts 28.5 cm between flange centre lines, not the clear 27 cm, so the area is 73.5
    // and not 72 cm2.
    EXPECT_TRUE(Has(text, "   Querschnittswerte:  A = 73.5 cm╬/2╬r,  I╬\\m╬r = 11066.9 cm╬/4╬r\n"))
        << text;
}

TEST_F(Check_Descriptions, Spatial_Section_Values_And_Method) {
    _values.limit_word = Word(0x300, 0);
    // Lengths are stored in metres and printed in centimetres: 0.7 * 5 m gives 350 cm.
    _values.buckling_factor[0] = 1.0f, _values.buckling_factor[1] = 0.7f;
    _values.buckling_length[0] = 3.0f, _values.buckling_length[1] = 5.0f;
    // Copied after the changes above, so the argument and what the hook returns agree.
    Section_Check_Values v = _values;
    Write_Check_Section_Description(nullptr, nullptr, &_shape, &v, nullptr, 1);
    double gamma[1] = {1.0};
    Member_Check_Data d{};
    d.kind = 211; // without options: in-plane buckling too
    d.values = gamma;
    d.n_values = 1;
    Write_Check_Method(nullptr, &d, 0, 0, 0, 0);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "   Querschnitts-Typ S1:  I-Querschnitt\n")) << text;
    EXPECT_TRUE(Has(text, "   Querschnittswerte (Torsion):  I╬\\T╬r = ")) << text;
    EXPECT_TRUE(Has(text, "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0╬\\M╬r = 1.00,  "
                          "Ausnutzung aus \xCC, \xCC╬\\v╬r\n"))
        << text;
    EXPECT_TRUE(Has(text, "   keine Grenzwerte grenz (c/t)\n")) << text;
    EXPECT_TRUE(
        Has(text, "   Knicken in der Ebene:  L╬\\cr╬r = \xBB * L = 1.00 * 300 cm = 300 cm\n"))
        << text;
    EXPECT_TRUE(Has(text, "   Knicken aus der Ebene heraus:  L╬\\cr╬r = \xBB * L = 0.70 * 500 cm = "
                          "350 cm\n"))
        << text;
}

// Without a stream nothing is written; without a hook nothing is described.
TEST(Check_Descriptions_Silent, No_Stream_Or_No_Hook) {
    // Holds after the fixture tests too, because TearDown resets the stream to null.
    EXPECT_EQ(Get_Check_Description_Stream(), nullptr);
    EXPECT_EQ(Write_Check_Material(nullptr, nullptr, 0), 0);
    EXPECT_EQ(Write_Check_Material_Short(nullptr, nullptr), 0);
}

} // namespace
