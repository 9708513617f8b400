/*
 * Checks the text of a plot file and the state behind it in the global Plot_Writer. Opening on a
 * stream writes the head, the tables and the start of the entity section; drawing calls append
 * entities, and closing adds the end mark and clears the stream pointer. The same state holds the
 * unit factor, the counters and the current pen, filling, font and linetype, so the fixture resets
 * it around each test. Without a stream, opening sets state only, and drawing and layer calls
 * write nothing.
 */
#include "oli/plot_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"

namespace {

class Plot_File : public ::testing::Test {
  protected:
    void SetUp() override { Init_Plot_Writer_State(Plot_Writer); }
    void TearDown() override {
        // The stream belonged to a Memory_Stream local to the test body and may be gone by now, so
        // the pointer is dropped before the state is reset.
        Plot_Writer->plot = nullptr;
        Init_Plot_Writer_State(Plot_Writer);
    }
    // Opens a plot on a memory stream and closes it again: the whole file.
    static std::string Whole_File(double x1, double y1, double x2, double y2, double unit, int grey,
                                  void (*draw)(void) = nullptr) {
        Memory_Stream plot;
        if (grey)
            Open_Plot_File_Grey(plot.stream, x1, y1, x2, y2, unit, 0, "%s", "Pos. 1: Stirnplatte");
        else
            Open_Plot_File(plot.stream, x1, y1, x2, y2, unit, 0, "%s", "Pos. 1: Stirnplatte");
        if (draw)
            draw();
        // Hand_Over precedes Close_Plot_File wherever a plot is closed here. The buffer is read
        // only afterwards, since closing still writes the end mark.
        plot.Hand_Over();
        Close_Plot_File();
        return std::string(plot.buffer, plot.size);
    }
};

TEST_F(Plot_File, Head_And_Tables_Golden) {
    std::string file = Whole_File(-2, -1, 8, 4, 1, 0);
    EXPECT_EQ(file.substr(0, 20), "ruvo-Vistrel (1.0)A\n");
    // The extent runs from -2 to 8 and from -1 to 4, hence 10 by 5. The coordinate system below
    // carries the negated lower left corner, 2 and 1.
    EXPECT_NE(file.find("\n10.000000 5.000000\n0\n\n*TABLES\n"), std::string::npos);
    EXPECT_NE(file.find(" 0 «1:100» 100 0 2.000000 1.000000 0 0.0 0.0 0 0.0 0.0\n"),
              std::string::npos);
    const char *tables[] = {"-colors 5\n",    "-pens 42\n",       "-linetypes 4\n", "-fonts 12\n",
                            "-fillings 18\n", "-coordinates 1\n", "-layers 5\n"};
    size_t at = 0;
    for (const char *table : tables) {
        // Each search starts at the previous hit, which checks the order of the tables as well as
        // their presence. After a miss, at is npos and the remaining tables fail too.
        size_t found = file.find(table, at);
        EXPECT_NE(found, std::string::npos) << table;
        at = found;
    }
    // Rows are numbered from 0, so 42 pens end at 41 and 18 fillings at 17; the header of the next
    // table directly behind proves that the row is the last.
    EXPECT_NE(file.find(" 41  0.020000 5\n-linetypes"), std::string::npos); // the last pen
    EXPECT_NE(file.find(" 17 0.000000 1   0 0.010000 35 0\n-coordinates"), std::string::npos);
    const std::string tail = "*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n";
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
    Expect_Golden("plot_file_head.plt", file);
}

TEST_F(Plot_File, Grey_Head_Golden) {
    Plot_Writer->plot_colour_count = 7; // the grey head sets 5 itself
    Expect_Golden("plot_file_grey_head.plt", Whole_File(0, 0, 10, 5, 0.5, 1));
    // Closing does not put the 7 back.
    EXPECT_EQ(Plot_Writer->plot_colour_count, 5);
}

TEST_F(Plot_File, Unit_Factor_Names_The_Scale) {
    // Half a unit per model unit: 10 by 5 shrinks to 5 by 2.5, and the scale is 100 / 0.5 = 200.
    // The offsets print as -0.000000 because negating 0.0 gives a negative zero; computing 0 - x
    // instead would change the text.
    std::string file = Whole_File(0, 0, 10, 5, 0.5, 0);
    EXPECT_NE(file.find("\n5.000000 2.500000\n"), std::string::npos);
    EXPECT_NE(file.find(" 0 «1:200» 200 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0\n"),
              std::string::npos);
}

TEST_F(Plot_File, Title_Reaches_The_Head_Unchanged) {
    Memory_Stream plot;
    // The title contains percent signs of its own, so once formatted it must not serve as a format
    // again. The 40 characters compared are the first line (20), the title line (19) and the first
    // digit of the width.
    Open_Plot_File(plot.stream, 0, 0, 1, 1, 1, 0, "%s", "Pos 5%s: 100% Last");
    EXPECT_EQ(plot.Text().substr(0, 40), "ruvo-Vistrel (1.0)A\nPos 5%s: 100% Last\n1");
    plot.Hand_Over();
    Close_Plot_File();
}

TEST_F(Plot_File, Opening_Without_Stream_Sets_The_State_Only) {
    Plot_Writer->plot_point_counter = 7;
    // The result 6 is the length of the formatted title "abc-12"; with a stream the call returns
    // 0. The counter keeps its 7, as only an opening with a stream restarts it.
    EXPECT_EQ(Open_Plot_File(nullptr, 0, 0, 1, 1, 2.5, 0, "%s-%d", "abc", 12), 6);
    EXPECT_EQ(Plot_Writer->plot, nullptr);
    EXPECT_EQ(Plot_Writer->plot_unit_factor, 2.5);
    EXPECT_EQ(Plot_Writer->plot_point_counter, 7);
}

TEST_F(Plot_File, Opening_Resets_Counters_And_Current_Values) {
    Memory_Stream plot;
    // Values unlike the expected ones are planted so that each reset shows. The counters restart
    // at 1, the current values at 0.
    Plot_Writer->plot_point_counter = 9;
    Plot_Writer->plot_entity_counter = 9;
    Plot_Writer->plot_pen = 4;
    Plot_Writer->plot_filling = -1;
    Plot_Writer->plot_font = 3;
    Plot_Writer->plot_linetype = 2;
    EXPECT_EQ(Open_Plot_File(plot.stream, 0, 0, 1, 1, 1, 0, "%s", "t"), 0);
    EXPECT_EQ(Plot_Writer->plot_point_counter, 1);
    EXPECT_EQ(Plot_Writer->plot_entity_counter, 1);
    EXPECT_EQ(Plot_Writer->plot_pen, 0);
    EXPECT_EQ(Plot_Writer->plot_filling, 0);
    EXPECT_EQ(Plot_Writer->plot_font, 0);
    EXPECT_EQ(Plot_Writer->plot_linetype, 0);
    plot.Hand_Over();
    Close_Plot_File();
}

// A caller's head writer gets the origin offset in model units and the drawing's size on the
// sheet; the counters stay as that writer leaves them.
static void _Record_Head(FILE *stream, void *argument, double x_offset, double y_offset,
                         double width, double height) {
    fprintf(stream, "head %s %g %g %g %g\n", (const char *)argument, x_offset, y_offset, width,
            height);
}

TEST_F(Plot_File, Caller_Written_Head) {
    Memory_Stream plot;
    Plot_Writer->plot_point_counter = 9;
    Plot_Writer->plot_entity_counter = 8;
    Plot_Writer->plot_filling = -1;
    EXPECT_EQ(
        Open_Plot_File_With_Head(plot.stream, -2, -1, 8, 4, 0.5, 0, (void *)"Pos.1", _Record_Head),
        0);
    EXPECT_EQ(Plot_Writer->plot_point_counter, 9);
    EXPECT_EQ(Plot_Writer->plot_entity_counter, 8);
    EXPECT_EQ(Plot_Writer->plot_filling, 0);
    plot.Hand_Over();
    Close_Plot_File();
    // The offsets 2 and 1 are not scaled, while 10 by 5 becomes 5 by 2.5 at factor 0.5. The entity
    // section follows the caller's head directly, without the standard tables.
    EXPECT_EQ(std::string(plot.buffer, plot.size),
              "head Pos.1 2 1 5 2.5\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n");

    // Without a stream only the state is set.
    EXPECT_EQ(Open_Plot_File_With_Head(nullptr, 0, 0, 1, 1, 2, 0, nullptr, _Record_Head), 0);
    EXPECT_EQ(Plot_Writer->plot, nullptr);
    EXPECT_EQ(Plot_Writer->plot_unit_factor, 2.0);
}

TEST_F(Plot_File, Setters_Clamp) {
    struct Case {
        void (*set)(int);
        int value;
        int *field;
        int stored;
    };
    // The upper limits are the table sizes less one: 41 pens, 17 fillings, 3 linetypes, 11 fonts.
    // Filling alone goes down to -1. A change to a table's size has to be matched here.
    const Case cases[] = {
        {Set_Plot_Pen, 42, &Plot_Writer->plot_pen, 41},
        {Set_Plot_Pen, -3, &Plot_Writer->plot_pen, 0},
        {Set_Plot_Pen, 17, &Plot_Writer->plot_pen, 17},
        {Set_Plot_Filling, 20, &Plot_Writer->plot_filling, 17},
        {Set_Plot_Filling, -1, &Plot_Writer->plot_filling, -1},
        {Set_Plot_Filling, -9, &Plot_Writer->plot_filling, -1},
        {Set_Plot_Linetype, 4, &Plot_Writer->plot_linetype, 3},
        {Set_Plot_Linetype, -1, &Plot_Writer->plot_linetype, 0},
        {Set_Plot_Font, 12, &Plot_Writer->plot_font, 11},
        {Set_Plot_Font, -2, &Plot_Writer->plot_font, 0},
    };
    for (const Case &c : cases) {
        c.set(c.value);
        // Checked right after each call, because several cases share one field and the next call
        // overwrites it.
        EXPECT_EQ(*c.field, c.stored) << c.value;
    }
}

TEST_F(Plot_File, Layers_Are_Written_Only_With_A_Plot_File) {
    Set_Plot_Layer(2); // no plot file: nothing, no crash
    Memory_Stream plot;
    // Set directly instead of through Open_Plot_File, so the text holds nothing but the layer
    // lines. With five layers, 7 is clamped to 4 and -1 to 0.
    Plot_Writer->plot = plot.stream;
    Set_Plot_Layer(7);
    Set_Plot_Layer(-1);
    Set_Plot_Layer(3);
    EXPECT_EQ(plot.Text(), "-setlayer 4\n-setlayer 0\n-setlayer 3\n");
    Plot_Writer->plot = nullptr;
}

TEST_F(Plot_File, Closing) {
    // Closing with no plot open is allowed and reports success.
    EXPECT_EQ(Close_Plot_File(), 0);
    std::string file = Whole_File(0, 0, 1, 1, 1, 0, [] { Draw_Line(0, 0, 1, 1); });
    // The line defines its start point @1 in place and refers to its end point as #2, which is
    // written after it as @2. One line thus uses two point numbers but a single entity number.
    EXPECT_NE(file.find("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
                        "-point @2 1.000000 1.000000\n*EOI\n\n"),
              std::string::npos);
    EXPECT_EQ(Plot_Writer->plot, nullptr);
    Draw_Line(0, 0, 1, 1); // no plot file any more: nothing written
    // The counter went from 1 to 2 with the line inside the file; closing keeps it, and the later
    // call does not advance it.
    EXPECT_EQ(Plot_Writer->plot_entity_counter, 2);
}

TEST_F(Plot_File, Comparison_Functions) {
    double values[5] = {3, -1, 7, 3, 0};
    qsort(values, 5, sizeof(double), Compare_Double_Descending);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[4], -1);
    qsort(values, 5, sizeof(double), Compare_Double_Ascending);
    EXPECT_EQ(values[0], -1);
    EXPECT_EQ(values[4], 7);
    double pairs[3][2] = {{0, 5}, {1, -2}, {2, 9}};
    // The first column tags the rows, so finding 1 in front (second value -2) shows that whole
    // rows moved; descending brings 2 (second value 9) to the front.
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Ascending);
    EXPECT_EQ(pairs[0][0], 1);
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Descending);
    EXPECT_EQ(pairs[0][0], 2);
    double a = 1, b = 1;
    // Equal values must compare as 0, since qsort needs a consistent order; the arrays above hold
    // 3 twice.
    EXPECT_EQ(Compare_Double_Ascending(&a, &b), 0);
    EXPECT_EQ(Compare_Second_Descending(pairs[0], pairs[0]), 0);
}

} // namespace
