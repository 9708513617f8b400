#include "oli/graphic_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/base_helpers.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/paragraph.h"
#include "oli/plot_file.h"
#include "oli/record_format.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "tests/support/list_blocks.h"
#include "tests/support/plot_writer_fields.h"
#include "tests/support/test_files.h"

namespace {

// A number as a list holds it and a reader gets it back.
double Read(const char *text) {
    return strtod(text, nullptr);
}

struct Expected_Record {
    int kind;
    std::vector<double> values;
    std::string text;
};

// The records the writers put on an open block of a value sink, one case a row: the values
// are those a list's reader takes from the printed line (the numbers before the text up to
// the first word that is none, rounded as "%lf" prints them; the text between the
// guillemets), however the writers cut the record into calls and pieces.
TEST(Graphic_Values, TheWritersPiecesReadAsTheirPrintedRecords) {
    const struct {
        const char *name;
        std::function<void(FILE *)> write;
        std::vector<Expected_Record> records;
    } cases[] = {
        {"a line by its format",
         [](FILE *f) {
             Print_Graphic_Record(f, " 1  %lf %lf %lf %f\n", 1.0 / 3, -2.0, 0.0000005, 12.5);
         },
         {{1, {Read("0.333333"), -2, 0, 12.5}, ""}}},
        {"a line by its pieces",
         [](FILE *f) {
             Graphic_Record_Text r(f);
             r.Text(" 1  ").Number(2.0 / 3).Text(" ").Number(-0.0000004).Text(" ");
             r.Integer(-7).Text(" ").Number(1e-9).Text("\n");
             r.Write();
         },
         {{1, {Read("0.666667"), -0.0, -7, 0}, ""}}},
        {"a number against other characters",
         [](FILE *f) {
             Graphic_Record_Text r(f);
             r.Text(" 7 -").Number(2.25).Text(" 1").Number(0.5).Text(" ").Integer(3).Integer(4);
             r.Text("\n");
             r.Write();
         },
         {{7, {-2.25, 10.5, 34}, ""}}},
        {"a text with numbers in it",
         [](FILE *f) {
             Print_Graphic_Record(f, " 9 %lf %lf %d \xae%s %d/%lf\xaf %lf\n", 1.25, 2.5, 201, "HE",
                                  300, 1.0 / 7, 9.0);
         },
         {{9, {1.25, 2.5, 201}, "HE 300/0.142857"}}},
        {"a polygon over several calls",
         [](FILE *f) {
             Print_Graphic_Record(f, " 18 %d", 2);
             Print_Graphic_Record(f, " %lf %lf", 0.1, 0.2);
             Print_Graphic_Record(f, " %lf %lf", 1.0000004, 1.0000006);
             Print_Graphic_Record(f, "\n");
         },
         {{18, {2, 0.1, 0.2, 1, Read("1.000001")}, ""}}},
        {"records of one call, bytes and a record without numbers",
         [](FILE *f) {
             Write_Graphic_Bytes(f, " 30\n 52\n", 8);
             Write_Graphic_Bytes(f, "\n  \n", 4);
             Print_Graphic_Record(f, "\xae"
                                     "alone\xaf\n");
             Write_Graphic_Bytes(f, " 31\n", 4);
         },
         {{30, {}, ""}, {52, {}, ""}, {31, {}, ""}}},
        {"a format printed whole, words in a string",
         [](FILE *f) {
             Print_Graphic_Record(f, " 38 %d %.2f %s %d\n", 2, 0.125, "0.1 0.03", 0);
             Print_Graphic_Record(f, " 38 %d %s %d\n", 0, " ", 0);
         },
         {{38, {2, 0.12, 0.1, 0.03, 0}, ""}, {38, {0, 0}, ""}}},
        {"a word that is no number ends the numbers",
         [](FILE *f) { Print_Graphic_Record(f, " 27 %lf %lf %s %lf\n", 1.5, 2.5, "SYM", 3.5); },
         {{27, {1.5, 2.5}, ""}}},
        {"through the optional-file print",
         [](FILE *f) { Print_To_Optional_File(f, " 4 %d\n 13 %lf\n", 2, 0.35); },
         {{4, {2}, ""}, {13, {0.35}, ""}}},
        {"the block's end record ends it",
         [](FILE *f) {
             Print_Graphic_Record(f, " 8 %d\n -1\n", 6);
             Print_Graphic_Record(f, " 1  %lf %lf %lf %lf\n", 1.0, 1.0, 2.0, 2.0);
         },
         {{8, {6}, ""}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Graphic_Value_Sink sink;
        ASSERT_EQ(Open_Graphic_Value_Sink(&sink), 0);
        Open_Graphic_Block_Plain(sink.stream, 0, 0, 10, 5, 1, 1);
        c.write(sink.stream);
        Close_Graphic_Value_Sink(&sink);
        ASSERT_EQ(sink.blocks.size(), 1u);
        const Graphic_Block_Value &block = sink.blocks[0];
        EXPECT_EQ(sink.stray_bytes, 0);
        ASSERT_EQ(block.records.size(), c.records.size());
        for (size_t i = 0; i < c.records.size(); ++i) {
            SCOPED_TRACE(i);
            const Graphic_Value_Record &r = block.records[i];
            EXPECT_EQ(r.kind, c.records[i].kind);
            const std::span<const double> values = Graphic_Value_Numbers(block, r);
            ASSERT_EQ(values.size(), c.records[i].values.size());
            for (size_t k = 0; k < values.size(); ++k) {
                EXPECT_EQ(values[k], c.records[i].values[k]) << k;
                EXPECT_EQ(std::signbit(values[k]), std::signbit(c.records[i].values[k])) << k;
            }
            EXPECT_EQ(Graphic_Value_Text(block, r), c.records[i].text);
        }
    }
}

// Numbers at the edges of what "%lf" prints: signed zeros, values that print as zero with a
// sign or without, halves of a millionth (exact ties among them, printed to the even digit),
// thirds, values near 10^12 and beyond 2^53 millionths, huge and tiny ones, and the ones that
// are no number.
const double Edge_Values[] = {
    -0.0,        0.0,        4e-7,    -4e-7,        5e-7,     -5e-7,          1.5e-6,
    0.0078125,   -0.0234375, 1.0 / 3, -2.0 / 3,     0.1,      123456.7890125, 999999.9999995,
    8.5e9 + 0.1, 1e12 - 0.5, 1e12,    -1e15 - 0.25, 1e22,     -1e300,         DBL_MAX,
    DBL_MIN,     -5e-324,    NAN,     -NAN,         INFINITY, -INFINITY};

// Every writer that hands a value sink its records as the words of their lines, drawn into a
// list and onto a sink with the numbers above, texts with a line feed, a closing guillemet or
// code-page-850 letters in them, whole numbers at the ends of int, groups and colours in the
// extended mode and outside it, and after a record begun with pieces (then the writer's
// pieces are read): the sink keeps what the list's reader gets back, bit for bit.
TEST(Graphic_Values, EveryWritersRecordKeptAsTheListReadsItBack) {
    const int n = (int)(sizeof Edge_Values / sizeof Edge_Values[0]);
    std::vector<double> turned(Edge_Values, Edge_Values + n);
    std::reverse(turned.begin(), turned.end());
    const char *const texts[] = {"",
                                 "IPE300",
                                 "Ma\xe1stab 1:20.0 (gew\x84hlt 1:100.0)",
                                 "a\xaf"
                                 "b 7",
                                 "a\nb 7 8",
                                 "\xae 3 \xae",
                                 "%d %s"};
    const struct {
        const char *name;
        std::function<void()> draw;
    } cases[] = {
        {"lines and rectangles",
         [&] {
             for (int i = 0; i < n; ++i) {
                 Draw_Line(Edge_Values[i], turned[i], turned[i], Edge_Values[i]);
                 Draw_Rectangle(Edge_Values[i], 1.0, 2.5, turned[i]);
                 Draw_Rectangle_With_Hole(0, 0, 10, Edge_Values[i], 1, 1, 2, turned[i]);
             }
         }},
        {"polygons",
         [&] {
             Draw_Polygon(n, Edge_Values, turned.data());
             const int holes[2] = {3, 4};
             const double areas[2] = {Edge_Values[2], 2.0};
             Draw_Filled_Polygon_With_Holes(n, turned.data(), Edge_Values, 2, holes, Edge_Values,
                                            turned.data(), 2, Edge_Values + 10, turned.data(),
                                            areas);
         }},
        {"circles, rings, sectors and obrounds",
         [&] {
             for (int i = 0; i < n; ++i) {
                 Draw_Filled_Circle(Edge_Values[i], turned[i], 2.0);
                 Draw_Filled_Circle_Uniform(1.0, Edge_Values[i], turned[i]);
                 Draw_Filled_Ring(Edge_Values[i], 1.0, 3.0, 2.0);
                 Draw_Filled_Sector(turned[i], Edge_Values[i], 2.0, 30, 100);
                 Draw_Filled_Obround(Edge_Values[i], turned[i], 3.0, 1.0);
                 Draw_Filled_Obround(1.0, 2.0, 1.0, Edge_Values[i]);
             }
         }},
        {"arcs, and the sketch figures with their pens",
         [&] {
             const int pens[] = {0, 1, 7, INT_MAX, INT_MIN};
             for (int i = 0; i < n; ++i) {
                 Draw_Arc(Edge_Values[i], turned[i], 2.0, 30, 100);
                 Draw_Arc(1.0, Edge_Values[i], turned[i], 0, 360);
                 Write_Arc_Records(turned[i], 1.0, 3.0, -45, 200);
                 const int pen = pens[i % (sizeof pens / sizeof pens[0])];
                 Draw_Sketch_Line(Edge_Values[i], 1.0, turned[i], 2.0, 1, pen);
                 Draw_Sketch_Circle_Polygon(Edge_Values[i], turned[i], 2.0, 2, 3, pen, 1);
                 if (i % 4 == 0)
                     Print_Graphic_Record(Plot_Writer->block, " 5 %lf", Edge_Values[i]);
                 Draw_Sketch_Hexagon(1.0, Edge_Values[i], 2.0, 2, 3, pen, 1);
             }
         }},
        {"texts, straight and turned",
         [&] {
             for (int i = 0; i < n; ++i) {
                 const char *text = texts[i % (sizeof texts / sizeof texts[0])];
                 // Angles as drawings turn texts (the writer's own turns a huge one only
                 // slowly into a turn).
                 Set_Text_Angle(std::isfinite(Edge_Values[i]) && std::fabs(Edge_Values[i]) < 1e3
                                    ? Edge_Values[i]
                                    : 1.0 / 7);
                 Draw_Text(Edge_Values[i], turned[i], text);
                 Draw_Text_Centred(turned[i], Edge_Values[i], text);
                 Draw_Rotated_Text(Edge_Values[i], 1.0, text);
                 Draw_Aligned_Rotated_Text(1.0, turned[i], text);
                 Print_Aligned_Text(Edge_Values[i], 2.0, 2, 3, "%s %d", text, i);
                 Print_Aligned_Rotated_Text(2.0, turned[i], 4, 1, "%s", text);
             }
         }},
        {"groups, fill patterns and colours",
         [&] {
             for (int extended = 0; extended < 2; ++extended) {
                 Set_Extended_Graphic_Mode(extended);
                 for (int pattern : {0, 7, -1, INT_MIN, INT_MAX}) {
                     Begin_Graphic_Group();
                     Set_Fill_Switch(pattern != 7);
                     Set_Fill_Pattern(pattern);
                     Clear_Fill_Pattern();
                     Write_Record_62_Group(pattern, 3);
                     Set_Line_Colour(pattern, 0, 255);
                     Set_Fill_Colour(12, pattern, 300);
                     Set_Line_Lightness(40);
                     End_Graphic_Group();
                 }
             }
         }},
        {"records printed by their formats",
         [&] {
             FILE *block = Plot_Writer->block;
             for (int i = 0; i < n; ++i) {
                 const double v = Edge_Values[i], w = turned[i];
                 Print_Graphic_Record(block, " 13 %lf\n", v);
                 Print_Graphic_Record(block, " 24  %lf %lf %lf %lf\n", v, w, -v, 1.0);
                 Print_Graphic_Record(block, "%d %d %d %d\n", i, INT_MIN, INT_MAX, -i);
                 Print_Graphic_Record(block, " 14 %lf 0\n 62 %d\n", w, i);
                 Print_To_Optional_File(block, " 7 %d\n", i - 3);
                 Print_To_Optional_File(block, " 6 %f\n", v);
                 Print_Graphic_Record(block, " 18 %d", 2);
                 Print_Graphic_Record(block, " %lf %lf", v, w);
                 Print_Graphic_Record(block, " %lf %lf\n", w, v);
                 Print_Graphic_Record(block, "%d%d %lf\n", i, i, v);
                 Print_Graphic_Record(block, " 5 1%d 2\n", i);
                 Print_Graphic_Record(block, " 5 -%lf\n", v);
                 Print_Graphic_Record(block, " 1 %.2f %lf\n", v, w);
                 Print_Graphic_Record(block, " 27 %lf \xae%s\xaf %lf\n", v, "%lf", w);
             }
             for (const char *words : {" ", "", "0.28 0.05 0.04 0.05", "0.1 x", "1e3  -0 +2",
                                       "12345678901", "nan inf", "3\n 4 5", "\t7"}) {
                 Print_Graphic_Record(block, " 38 %d %s %d\n", 4, words, 0);
                 Print_To_Optional_File(block, "%s %d\n", words, 9);
             }
             Print_Graphic_Record(block, "20 0\n61\n");
             Print_Graphic_Record(block, " -2 %lf\n", 1.5);
         }},
        {"a writer's own record with any text",
         [&] {
             // The text writers take the closing guillemets out; a record handed as its words
             // may still hold one.
             for (int i = 0; i < n; ++i) {
                 const char *text =
                     i % 2 ? "a\xaf b 7 \xae" : texts[i % (sizeof texts / sizeof texts[0])];
                 FILE *block = Plot_Writer->block;
                 if (Graphic_Record_Values values{block})
                     values.Integer(3).Number(Edge_Values[i]).Integer(i).Text(text).End();
                 else
                     Print_Graphic_Record(block, " 3 %lf %d \xae%s\xaf\n", Edge_Values[i], i, text);
             }
         }},
        {"after a record begun with pieces",
         [&] {
             for (int i = 0; i < n; i += 3) {
                 Print_Graphic_Record(Plot_Writer->block, " 5 %lf", Edge_Values[i]);
                 Draw_Line(Edge_Values[i], 1.0, 2.0, turned[i]);
                 Print_Graphic_Record(Plot_Writer->block, " 5 ");
                 Draw_Text(1.0, Edge_Values[i], "x 1");
                 Print_Graphic_Record(Plot_Writer->block, " 6 7");
                 Begin_Graphic_Group();
                 Draw_Filled_Circle(Edge_Values[i], 1.0, 2.0);
                 Print_Graphic_Record(Plot_Writer->block, " \xae");
                 Draw_Polygon(3, Edge_Values + i, turned.data() + i);
                 Print_Graphic_Record(Plot_Writer->block, "\xaf\n");
             }
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto draw = [&](FILE *f) {
            Reset_Plot_Writer();
            Open_Graphic_Block_Plain(f, 0, 0, 10, 5, 1, 1);
            Set_Extended_Graphic_Mode(1);
            c.draw();
            Print_Graphic_Record(f, " -1\n");
        };
        const std::string list = test_files::Written(draw);
        Graphic_Value_Sink sink;
        ASSERT_EQ(Open_Graphic_Value_Sink(&sink), 0);
        draw(sink.stream);
        Close_Graphic_Value_Sink(&sink);
        EXPECT_EQ(sink.stray_bytes, 0);
        ASSERT_EQ(sink.blocks.size(), 1u);
        EXPECT_GT(sink.blocks[0].records.size(), 5u);
        EXPECT_TRUE(list_blocks::Same_Blocks(sink.blocks, list));
    }
}

// Blocks one after another on a sink: each with its window as printed and read, its captions,
// the margins last set on the stream before it (as the command writes them: three decimals),
// its records alone; what is written to the stream as plain text in a block is counted as lost
// to it, outside of one not; nothing reaches the writers' stream once the sink is closed.
TEST(Graphic_Values, BlocksKeepTheirWindowCaptionsAndMargins) {
    Graphic_Value_Sink sink;
    ASSERT_EQ(Open_Graphic_Value_Sink(&sink), 0);
    ASSERT_NE(Open_Graphic_Value_Sink(&sink), 0); // one at a time
    Graphic_Caption_Set captions;
    memset(&captions, 0, sizeof captions);
    strcpy(captions.caption[1], "Ansicht");
    memset(captions.caption[4], 'x', sizeof captions.caption[4] - 1);
    Open_Graphic_Block(sink.stream, -4, 10, 100, -6, 0.1 / 3, 0.05, 0.0, &captions);
    Write_Graphic_Bytes(sink.stream, " 4 1\n -1\n", 9);
    fputs("between the blocks\n", sink.stream);
    Set_List_Margins_CM(sink.stream, 1, 2.3456f, 0.5f);
    Set_List_Margins_CM(sink.stream, 2, 9.0f, 9.0f); // not the margins the page reads
    Open_Graphic_Block_Plain(sink.stream, 0, 0, 3, 2, 1, 1);
    Write_Graphic_Bytes(sink.stream, " 7 9\n", 5);
    fputs(" 1 0 0 1 1\n", sink.stream);
    Close_Graphic_Value_Sink(&sink);
    EXPECT_EQ(sink.stream, nullptr);
    ASSERT_EQ(sink.blocks.size(), 2u);
    const Graphic_Block_Value &first = sink.blocks[0], &second = sink.blocks[1];
    const double window[4] = {Read("-0.133333"), Read("3.333333"), 0.5, -0.3};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(first.window[k], window[k]) << k;
    EXPECT_EQ(first.caption_flags[0][1], 1);
    EXPECT_EQ(first.caption_flags[0][0] + first.caption_flags[0][2], 0);
    EXPECT_EQ(first.captions[1], "Ansicht");
    EXPECT_EQ(first.caption_flags[1][1], 1);
    EXPECT_EQ(first.captions[4].size(), 79u);
    EXPECT_EQ(first.margins[0], 0);
    EXPECT_EQ(first.records.size(), 1u);
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(second.margins[0], Read("2.346"));
    EXPECT_EQ(second.margins[1], 0.5);
    EXPECT_EQ(second.window[1], 3);
    ASSERT_EQ(second.records.size(), 1u);
    EXPECT_EQ(second.records[0].kind, 7);
    EXPECT_FALSE(second.ended);
    EXPECT_EQ(sink.stray_bytes, 11);
    // Closed, the stream is a stream again for the writers.
    EXPECT_EQ(Graphic_Values_Of(nullptr), nullptr);
}

// A drawing on a value sink writes on the sink's states, never on the list's: a list with a
// paragraph open, or a block open with its colours and text angle, goes on after the sink is
// closed as if nothing had been drawn in between, its drawing state unchanged field by field
// while the sink is open and after it.
TEST(Graphic_Values, ADrawingOnTheSinkLeavesTheListsWriterStatesAsTheyWere) {
    const struct {
        const char *name;
        std::function<void(FILE *)> before, after;
    } cases[] = {
        {"a paragraph open with its indent and tab stops",
         [](FILE *f) {
             const int kinds[2] = {2, 2};
             const double positions[2] = {3.0, 7.5};
             Set_Oli_Tab_Stops(2, kinds, positions, 2);
             Set_Oli_Left_Indent(1.5);
             Write_Oli_Text(f, "Vorher\t1");
         },
         [](FILE *f) {
             // Then the indent the drawing used: a change of the list's format.
             Write_Oli_Text(f, "\t2\n");
             Set_Oli_Left_Indent(4.0);
             Write_Oli_Text(f, "Nachher\t3\n");
             Close_Oli_Paragraph(f);
         }},
        {"a block open with its scale, colours and text angle",
         [](FILE *f) {
             Open_Graphic_Block(f, 0, 0, 10, 5, 0.5, 0.5, 0.0, nullptr);
             Set_Line_Colour(10, 20, 30);
             Set_Fill_Colour(40, 50, 60);
             Set_Text_Angle(0.25);
             Draw_Line(0, 0, 4, 2);
         },
         [](FILE *f) {
             Draw_Line(1, 1, 3, 2);
             Draw_Text(2, 2, "Nachher");
             Set_Line_Lightness(50);
             Set_Fill_Lightness(25);
             Begin_Graphic_Group();
             End_Graphic_Group();
             Print_To_Optional_File(f, " -1\n");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string lists[2];
        for (int tried = 0; tried < 2; ++tried) {
            Reset_Plot_Writer();
            Reset_Paragraph_Writer();
            lists[tried] = test_files::Written([&](FILE *f) {
                c.before(f);
                const Plot_Writer_State list_state = *Plot_Writer;
                if (tried) {
                    Graphic_Value_Sink sink;
                    ASSERT_EQ(Open_Graphic_Value_Sink(&sink), 0);
                    Open_Graphic_Block(sink.stream, -4, 10, 100, -6, 0.1 / 3, 0.05, 0.3, nullptr);
                    Set_Line_Colour(200, 0, 0);
                    Set_Fill_Colour(0, 200, 0);
                    Set_Text_Angle(1.0);
                    Set_Fill_Switch(1);
                    Set_Extended_Graphic_Mode(1);
                    Begin_Graphic_Group();
                    Draw_Line(0, 0, 50, 5);
                    Draw_Text(10, 1, "Im Speicher");
                    Print_To_Optional_File(sink.stream, " -1\n");
                    const int kinds[1] = {2};
                    const double positions[1] = {5.0};
                    Set_Oli_Tab_Stops(2, kinds, positions, 1);
                    Set_Oli_Left_Indent(4.0);
                    Write_Oli_Text(sink.stream, "Im Speicher\t4");
                    EXPECT_TRUE(test_plot_writer::Same_Fields(List_Plot_Writer, list_state));
                    Close_Graphic_Value_Sink(&sink);
                    ASSERT_EQ(sink.blocks.size(), 1u);
                    EXPECT_FALSE(sink.blocks[0].records.empty()); // the drawing reached it
                }
                EXPECT_TRUE(test_plot_writer::Same_Fields(*Plot_Writer, list_state));
                c.after(f);
            });
        }
        EXPECT_EQ(lists[1], lists[0]);
    }
}

// A sketch file open beside the list takes the list's drawing, never one on a value sink.
TEST(Graphic_Values, ADrawingOnTheSinkWritesNoSketchFile) {
    std::string sketch[2];
    for (int tried = 0; tried < 2; ++tried) {
        Reset_Plot_Writer();
        sketch[tried] = test_files::Written([&](FILE *plot) {
            ASSERT_EQ(Open_Plot_File(plot, 0, 0, 10, 5, 1.0, 0.0, "%s", "Skizze"), 0);
            if (tried) {
                Graphic_Value_Sink sink;
                ASSERT_EQ(Open_Graphic_Value_Sink(&sink), 0);
                Open_Graphic_Block(sink.stream, 0, 0, 10, 5, 0.5, 0.5, 0.0, nullptr);
                Draw_Line(0, 0, 4, 2);
                Draw_Text(1, 1, "Im Speicher");
                Print_To_Optional_File(sink.stream, " -1\n");
                Close_Graphic_Value_Sink(&sink);
            }
            Draw_Line(1, 1, 3, 2);
            End_Plot_File();
        });
    }
    const size_t entities = sketch[0].find("*ENTITIES");
    ASSERT_NE(entities, std::string::npos);
    EXPECT_EQ(sketch[1].substr(entities), sketch[0].substr(entities));
}

} // namespace
