/*
 * Checks the text form of the output options: writing, reading back, older and newer versions,
 * malformed input and copying. Written turns a record into text through a temporary stream, and
 * Read_From feeds text to the reader from memory, so most tests are round trips or literal
 * records. The text starts with a version number, then come the values on one line, and the
 * remarks follow as a length and that many characters. The remarks belong to the record on the
 * heap, which is why the Options wrapper frees them and the tests assign them with strdup.
 */
#include "oli/output_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "oli/paragraph.h"
#include "paragraph_capture.h"

using oli_test::List_Capture;

namespace {

// A record that frees its remarks.
struct Options : Output_Options {
    // Zeroing first gives remarks a null value before the initialiser runs, so nothing rests on
    // what the memory held before.
    Options() {
        memset(static_cast<Output_Options *>(this), 0, sizeof(Output_Options));
        Init_Output_Options(this);
    }
    ~Options() { free(remarks); }
    // A copied record would share the remarks pointer, and both destructors would free it.
    Options(const Options &) = delete;
};

// The two real numbers are compared to 1e-6 because the text form holds six decimals. Null remarks
// are replaced by a marker text, so null and an empty text count as different.
void Expect_Equal(const Output_Options &a, const Output_Options &b) {
    EXPECT_EQ(a.print_graphics, b.print_graphics);
    EXPECT_EQ(a.print_additional_info, b.print_additional_info);
    EXPECT_EQ(a.print_safety_factors, b.print_safety_factors);
    EXPECT_EQ(a.print_input_parameters, b.print_input_parameters);
    EXPECT_EQ(a.print_annex_parameters, b.print_annex_parameters);
    EXPECT_EQ(a.print_regulations, b.print_regulations);
    EXPECT_EQ(a.print_design_values, b.print_design_values);
    EXPECT_EQ(a.print_intermediate_results, b.print_intermediate_results);
    EXPECT_EQ(a.print_sketches, b.print_sketches);
    EXPECT_EQ(a.result_detail, b.result_detail);
    EXPECT_EQ(a.combination_detail, b.combination_detail);
    EXPECT_EQ(a.suppress_numbering, b.suppress_numbering);
    EXPECT_EQ(a.extra_switch, b.extra_switch);
    EXPECT_NEAR(a.graphics_scale, b.graphics_scale, 1e-6);
    EXPECT_NEAR(a.result_tolerance, b.result_tolerance, 1e-6);
    EXPECT_STREQ(a.remarks ? a.remarks : "(none)", b.remarks ? b.remarks : "(none)");
}

std::string Written(const Output_Options &o) {
    List_Capture file;
    EXPECT_EQ(Write_Output_Options(file.list, &o), 0);
    return file.Text();
}

// Reads the record from a text; the result of the reader.
int Read_From(const std::string &text, Output_Options *o) {
    // The stream reads straight from the string's memory, so text must outlive it; mode "r" keeps
    // the cast from leading to a write.
    FILE *file = fmemopen((void *)text.data(), text.size(), "r");
    int result = Read_Output_Options(file, o);
    fclose(file);
    return result;
}

TEST(Output_Options, Defaults_In_Their_Text_Form) {
    Options o;
    // The leading 7 is the version. Null remarks are written as length 0 with no text after it.
    EXPECT_EQ(Written(o), " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
    EXPECT_EQ(o.remarks, nullptr);
}

TEST(Output_Options, Round_Trip_Of_A_Full_Record) {
    Options o;
    o.print_graphics = 0;
    o.print_additional_info = 1;
    o.print_safety_factors = 0;
    o.print_input_parameters = 0;
    o.print_annex_parameters = 1;
    o.print_regulations = 0;
    o.print_design_values = 0;
    o.print_intermediate_results = 0;
    o.print_sketches = 0;
    o.result_detail = 4;
    o.combination_detail = -7;
    o.suppress_numbering = 1;
    o.extra_switch = 1;
    o.graphics_scale = 12.5;
    o.result_tolerance = 3.5;
    o.remarks = strdup("Erste Zeile mit Blanks\n  zweite Zeile (Maße)");

    std::string text = Written(o);
    // The values do not follow the order of the assignments above: result_detail is fifth,
    // graphics_scale sixth, combination_detail twelfth and result_tolerance last. Blanks in the
    // remarks become tildes. The length 44 is 22 characters, one line feed and 21 characters, with
    // ß counted once.
    EXPECT_EQ(text, " 7\n 0 1 0 0 4 12.500000 1 0 0 0 0 -7 1 1 3.500000\n"
                    " 44 Erste~Zeile~mit~Blanks\n~~zweite~Zeile~(Maße)\n");
    Options back;
    ASSERT_EQ(Read_From(text, &back), 0);
    Expect_Equal(o, back);
    EXPECT_EQ(Written(back), text);
}

// Since a blank is stored as a tilde, a typed tilde can't be told apart from one on reading.
TEST(Output_Options, Tilde_Typed_By_The_User_Comes_Back_As_Blank) {
    Options o;
    o.remarks = strdup("a~b");
    Options back;
    ASSERT_EQ(Read_From(Written(o), &back), 0);
    EXPECT_STREQ(back.remarks, "a b");
}

// Remarks over several lines, the file's line ends CR LF: each line break one character of the
// stored length, read back as the line feed; the line after them is the next field's. A text
// holding a CR LF pair (pasted from elsewhere) is written as it reads back.
TEST(Output_Options, Crlf_Line_Breaks_Count_Once) {
    Options o;
    o.remarks = strdup("erste Zeile\n\nzweite");
    std::string text = Written(o);
    // 19 is 11 + 2 + 6: the first line, two line feeds, the last line.
    ASSERT_NE(text.find("\n 19 erste~Zeile\n\nzweite\n"), std::string::npos) << text;
    std::string crlf;
    // The added 0 plays the next field of the file. With CR LF the remarks take 21 bytes though
    // their length says 19; a reader counting bytes would stop two short and leave the rest in
    // front of that 0.
    for (char c : text + " 0\n")
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    FILE *file = fmemopen((void *)crlf.data(), crlf.size(), "r");
    Options back;
    ASSERT_EQ(Read_Output_Options(file, &back), 0);
    EXPECT_STREQ(back.remarks, "erste Zeile\n\nzweite");
    int next = -1;
    EXPECT_EQ(fscanf(file, "%d", &next), 1);
    EXPECT_EQ(next, 0);
    fclose(file);

    Options pasted;
    pasted.remarks = strdup("a\r\nb\rc");
    const std::string written = Written(pasted);
    // The pair CR LF shrinks to one line feed before the length is taken, which gives 5; the lone
    // CR stays and counts.
    EXPECT_NE(written.find(" 5 a\nb\rc\n"), std::string::npos) << written;
    Options again;
    ASSERT_EQ(Read_From(written, &again), 0);
    EXPECT_STREQ(again.remarks, "a\nb\rc");
}

// Each record is read into fields preset to 9 and "alt", so a value that the version lacks shows
// up as unchanged. Version 4 adds the numbering, 5 the remarks, 6 the extra switch and 7 the
// tolerance. The last two stand before the remarks, so the position of the remarks depends on the
// version.
TEST(Output_Options, Older_Versions_Keep_What_They_Lack) {
    struct Case {
        const char *text;
        int sketches, combination, numbering, extra;
        double tolerance;
        const char *remarks;
    } cases[] = {
        {" 0\n 1 0 1 1 2 0.0 0 1 1\n", 9, 9, 9, 9, 9.0, "alt"},
        {" 3\n 1 0 1 1 2 0.0 0 1 1 0 0 -2\n", 0, -2, 9, 9, 9.0, "alt"},
        {" 4\n 1 0 1 1 2 0.0 0 1 1 0 0 -2 1\n", 0, -2, 1, 9, 9.0, "alt"},
        {" 5\n 1 0 1 1 2 0.0 0 1 1 0 0 -2 1 3 neu\n", 0, -2, 1, 9, 9.0, "neu"},
        {" 6\n 1 0 1 1 2 0.0 0 1 1 0 0 -2 1 1 0\n", 0, -2, 1, 1, 9.0, "(none)"},
        {" 7\n 1 0 1 1 2 0.0 0 1 1 0 0 -2 1 1 2.5\n 2 x~\n", 0, -2, 1, 1, 2.5, "x "},
    };
    for (const Case &c : cases) {
        Options o;
        o.print_sketches = o.combination_detail = o.suppress_numbering = o.extra_switch = 9;
        o.result_tolerance = 9.0;
        o.remarks = strdup("alt");
        ASSERT_EQ(Read_From(c.text, &o), 0) << c.text;
        EXPECT_EQ(o.result_detail, 2);
        EXPECT_EQ(o.print_sketches, c.sketches) << c.text;
        EXPECT_EQ(o.combination_detail, c.combination) << c.text;
        EXPECT_EQ(o.suppress_numbering, c.numbering) << c.text;
        EXPECT_EQ(o.extra_switch, c.extra) << c.text;
        EXPECT_DOUBLE_EQ(o.result_tolerance, c.tolerance) << c.text;
        EXPECT_STREQ(o.remarks ? o.remarks : "(none)", c.remarks) << c.text;
    }
}

// A refused record must leave the old remarks in place, even when the fault is found only in the
// new remarks. The nan, inf and 1e999 cases matter because C number conversion accepts them, so
// the reader has to test the result itself.
TEST(Output_Options, Malformed_Records_Are_Read_Errors) {
    const char *texts[] = {
        "",
        " 7\n 1 0 1 1 3\n",                                        // short
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n",                // no remarks length
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 -5 abc\n",         // negative length
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 10 abc\n",         // ends early
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 2147483647 abc\n", // absurd length
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 1",                // no separator
        " 7\n 1 0 1 1 3 nan 0 1 1 1 1 1 0 0 0.0 0\n",              // scale not a number
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 inf 0\n",              // infinite tolerance
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 1e999 0\n",            // beyond a double
    };
    for (const char *text : texts) {
        Options o;
        o.remarks = strdup("kept");
        EXPECT_EQ(Read_From(text, &o), 1) << text;
        EXPECT_STREQ(o.remarks, "kept") << text;
    }
}

TEST(Output_Options, Newer_Version_Is_Not_Read) {
    int saved = Refresh_Mode;
    // Refresh_Mode is global, so the old value is put back for the tests that follow.
    Refresh_Mode = 1;
    Options o;
    EXPECT_EQ(Read_From(" 8\n 0 0 0 0 0 0.0 0 0 0 0 0 0 0 0 0.0 0\n", &o), 1);
    // Still the default 1, not the 0 of the record: the version is refused before any value is
    // stored.
    EXPECT_EQ(o.print_graphics, 1);
    Refresh_Mode = saved;
}

TEST(Output_Options, Failed_Write_Gives_1) {
    oli_test::Temp_Dir dir;
    std::string name = dir.File("opt.inp");
    // Mode "r" needs an existing file, so an empty one is created first; writing to the stream
    // opened for reading then fails.
    fclose(fopen(name.c_str(), "w"));
    FILE *read_only = fopen(name.c_str(), "r");
    Options o;
    EXPECT_EQ(Write_Output_Options(read_only, &o), 1);
    fclose(read_only);
    EXPECT_EQ(Write_Output_Options(nullptr, &o), 1);
}

TEST(Output_Options, Copy_Duplicates_The_Remarks) {
    Options source, target;
    source.result_detail = 0;
    source.graphics_scale = 20;
    source.remarks = strdup("Bemerkung");
    target.remarks = strdup("old");
    Copy_Output_Options(&source, &target);
    Expect_Equal(source, target);
    // The texts are equal but the pointers differ, so each record can free its own remarks.
    EXPECT_NE(source.remarks, target.remarks);

    free(source.remarks);
    source.remarks = strdup("");
    Copy_Output_Options(&source, &target);
    // Empty remarks are copied as null, and the target's earlier text is gone.
    EXPECT_EQ(target.remarks, nullptr);
    // A record copied onto itself must stay as it is: its empty remarks are not turned into null
    // as they are in a copy to another record.
    Copy_Output_Options(&source, &source);
    EXPECT_STREQ(source.remarks, "");
}

} // namespace
