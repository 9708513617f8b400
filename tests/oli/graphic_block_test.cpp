/*
 * Checks the block writer beneath the drawing modules: the header and window line, the turn and
 * scaling from model to sheet, text angles, drawing extents, attribute records, groups and
 * colours. Opening a block writes the header and derives the state in Plot_Writer that later calls
 * read, such as axis modes, angle sign and mirror sum. Many tests therefore open a block, or set
 * fields directly, before the call under test. Attribute calls write to the current block stream,
 * which tests replace or redirect to see one record at a time.
 */
#include "oli/graphic_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "base/transform.h"
#include "graphic_block_fixture.h"
#include "oli/graphic_private.h"
#include "oli/lines.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"
#include "widgets/message.h"

namespace {

// Unlike the fixture of the drawing tests it opens neither a block nor a plot file, so a test sees
// exactly what its own calls write. Plot_Writer is shared by all tests and is reset before and
// after each one.
class Graphic_Block : public ::testing::Test {
  protected:
    Memory_Stream list;
    void SetUp() override { Init_Plot_Writer_State(Plot_Writer); }
    void TearDown() override { Init_Plot_Writer_State(Plot_Writer); }
};

TEST_F(Graphic_Block, Header_Without_Captions) {
    int count = Open_Graphic_Block(list.stream, 0, 0, 10, 5, 1, 1, 0, nullptr);
    const char *expected = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                           "0.000000 10.000000 0.000000 5.000000\n";
    EXPECT_EQ(list.Text(), expected);
    // 8 + 9 + 8 + 8 characters for the numbers, three blanks and the line end make 37.
    EXPECT_EQ(count, 37); // the print count of the window line
}

TEST_F(Graphic_Block, Header_With_Captions) {
    Graphic_Caption_Set captions;
    memset(&captions, 0, sizeof captions);
    // A set with only empty captions gives the same header as none. The window is written in sheet
    // units: 10 * 2 = 20 and 5 * 0.5 = 2.5.
    Open_Graphic_Block(list.stream, 0, 0, 10, 5, 2, 0.5, 0, &captions);
    EXPECT_EQ(list.Text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                           "0.000000 20.000000 0.000000 2.500000\n");

    Memory_Stream second;
    // The captions form two rows of three. Indices 1 and 4 are the middle ones, so both rows get
    // the flags 0 1 0, followed by the text.
    strcpy(captions.caption[1], "Schnitt A-A");
    strcpy(captions.caption[4], "M 1:10 %d"); // data, not a format
    Open_Graphic_Block_Uniform(second.stream, 0, 5, 10, 0, 1, 0, &captions);
    EXPECT_EQ(second.Text(), "#SHOWGRAFIC\n 0 1 0\n Schnitt A-A\n 0 1 0\n M 1:10 %d\n-1\n"
                             "0.000000 10.000000 5.000000 0.000000\n");
}

TEST_F(Graphic_Block, Axis_Modes_And_Angle_Sign) {
    struct Case {
        double x1, y1, x2, y2;
        int x_mode, y_mode, reversed;
        double sign, mirror;
    };
    // A falling x gives x mode 3, a falling y gives y mode 2. One reversed axis makes the angle
    // sign -1; with both reversed the two cancel out to 1. The mirror sum is y1 + y2, so the flat
    // window gives 3 + 3 = 6.
    const Case cases[] =
        {
            {0, 0, 10, 5, 1, 0, 0, 1, 5},  {0, 5, 10, 0, 1, 2, 1, -1, 5},
            {10, 0, 0, 5, 3, 0, 0, -1, 5}, {10, 5, 0, 0, 3, 2, 1, 1, 5},
            {0, 3, 10, 3, 1, 2, 1, -1, 6}, // y2 not above y1 counts as reversed
        };
    for (const Case &c : cases) {
        // Values other than zero, so that the reset on opening can be seen.
        Plot_Writer->text_angle = 1;
        Plot_Writer->dimension_alternation = 1;
        // Without a stream nothing can be written, yet the state has to be set up in full.
        Open_Graphic_Block_Plain(nullptr, c.x1, c.y1, c.x2, c.y2, 1, 1);
        EXPECT_EQ(Plot_Writer->x_axis_mode, c.x_mode);
        EXPECT_EQ(Plot_Writer->y_axis_mode, c.y_mode);
        EXPECT_EQ(Plot_Writer->y_reversed, c.reversed);
        EXPECT_EQ(Plot_Writer->angle_sign, c.sign);
        EXPECT_EQ(Plot_Writer->y_mirror_sum, c.mirror);
        EXPECT_EQ(Plot_Writer->text_angle, 0.0);
        EXPECT_EQ(Plot_Writer->dimension_alternation, 0);
    }
}

TEST_F(Graphic_Block, Rotated_Window_Becomes_The_Range_Of_Its_Corners) {
    Open_Graphic_Block(list.stream, 0, 0, 10, 5, 1, 1, M_PI / 2, nullptr);
    // Turned by -90 degrees: x' = y, y' = -x.
    EXPECT_EQ(list.Text().substr(list.Text().rfind("-1\n") + 3),
              "0.000000 5.000000 -10.000000 0.000000\n");
    // The sum of the turned limits -10 and 0, not of the limits passed in.
    EXPECT_EQ(Plot_Writer->y_mirror_sum, -10.0);
    double sx, sy;
    Model_To_Sheet(10, 0, &sx, &sy);
    EXPECT_NEAR(sx, 0, 1e-12);
    EXPECT_NEAR(sy, -10, 1e-12);
}

TEST_F(Graphic_Block, Tiny_Rotation_Leaves_The_Window_But_Turns_Points) {
    // The turned corners would reach down to about -0.004 and show in the window line, but a
    // rotation this small leaves the window alone. Points still turn, so the state keeps the
    // angle.
    Open_Graphic_Block(list.stream, 0, 0, 10, 5, 1, 1, 0.0004, nullptr);
    EXPECT_NE(list.Text().find("0.000000 10.000000 0.000000 5.000000\n"), std::string::npos);
    double sx, sy;
    Model_To_Sheet(10, 0, &sx, &sy);
    EXPECT_NEAR(sy, -10 * sin(0.0004), 1e-12);
    Model_To_Sheet(10, 0, nullptr, nullptr); // both outputs optional
}

// An unturned block (rotation +0 or -0) turns points by the short form; it must give the
// general turn's bits, signed zeros included, and leave non-finite points to the general turn.
TEST_F(Graphic_Block, Unturned_Points_Keep_The_Bits_Of_The_General_Turn) {
    const double inf = std::numeric_limits<double>::infinity();
    // Signed zeros, a subnormal number, large values and infinities are the inputs on which a
    // shortened formula can part from the general one.
    const double values[] = {0.0, -0.0, 1.0, -2.5, 1e-310, -7.25e12, 0.1, inf, -inf};
    for (const double rotation : {0.0, -0.0}) {
        Open_Graphic_Block_Plain(nullptr, 0, 0, 10, 5, 1, 1);
        Plot_Writer->rotation = rotation;
        for (const double a : values)
            for (const double b : values) {
                // Both functions work in place, so each gets its own copy of the two points (a, b)
                // and (b, a).
                double x[2] = {a, b}, y[2] = {b, a};
                double gx[2] = {a, b}, gy[2] = {b, a};
                Turn_Model_Points(x, y, 2);
                Transform_Points_To_Frame(gx, gy, 2, 0.0, 0.0, rotation, 1.0);
                for (int i = 0; i < 2; i++) {
                    SCOPED_TRACE(testing::Message() << rotation << " " << a << " " << b);
                    // 0.0 == -0.0 holds, so the sign bit needs its own check. NaN, which infinity
                    // times zero gives, equals nothing and is tested separately below.
                    EXPECT_EQ(std::signbit(x[i]), std::signbit(gx[i]));
                    EXPECT_EQ(std::signbit(y[i]), std::signbit(gy[i]));
                    EXPECT_TRUE(x[i] == gx[i] || (std::isnan(x[i]) && std::isnan(gx[i])));
                    EXPECT_TRUE(y[i] == gy[i] || (std::isnan(y[i]) && std::isnan(gy[i])));
                }
            }
    }
}

TEST_F(Graphic_Block, Scales_And_Lengths) {
    Open_Graphic_Block_Plain(nullptr, 0, 0, 10, 5, 2, 4);
    EXPECT_EQ(Plot_Writer->max_scale, 4.0);
    double sx, sy, lx, ly;
    Model_To_Sheet(1.5, 2, &sx, &sy);
    EXPECT_EQ(sx, 3.0);
    EXPECT_EQ(sy, 8.0);
    // Lengths are converted by division: 1 / 2 and 1 / 4.
    Sheet_Length_To_Model(1, &lx, &ly);
    EXPECT_EQ(lx, 0.5);
    EXPECT_EQ(ly, 0.25);
}

TEST_F(Graphic_Block, Text_Angle_Normalisation) {
    struct Case {
        double sign, angle, stored;
    };
    // The angle is first multiplied by the sign and then reduced by whole turns if it exceeds
    // 2*pi: -7 with sign -1 becomes 7 and then 7 - 2*pi. The upper limit belongs to the range, so
    // 4*pi ends at 2*pi and not at 0. A result of -1 stays negative.
    const Case cases[] = {
        {1, 7.0, 7.0 - 2 * M_PI},
        {1, 13.0, 13.0 - 4 * M_PI},
        {1, -1.0, -1.0},
        {-1, -1.0, 1.0},
        {1, 2 * M_PI, 2 * M_PI},
        {1, 0.5, 0.5},
        {-1, -7.0, 7.0 - 2 * M_PI},
        {1, 4 * M_PI, 2 * M_PI},
    };
    for (const Case &c : cases) {
        Plot_Writer->angle_sign = c.sign;
        Set_Text_Angle(c.angle);
        EXPECT_DOUBLE_EQ(Get_Text_Angle(), c.stored) << c.angle;
    }
    // A huge angle is reduced at once (stepped down by 2*pi it never ended).
    Plot_Writer->angle_sign = 1;
    for (double angle : {1e300, 1e20, 12345678.9}) {
        Set_Text_Angle(angle);
        EXPECT_GT(Get_Text_Angle(), 0.0) << angle;
        EXPECT_LE(Get_Text_Angle(), 2 * M_PI) << angle;
    }
    // No finite number: refused, the angle as it was.
    Set_Text_Angle(0.5);
    for (double angle : {INFINITY, -INFINITY, NAN}) {
        Set_Text_Angle(angle);
        EXPECT_EQ(Get_Text_Angle(), 0.5) << angle;
    }
}

TEST_F(Graphic_Block, Extents_Widen_Until_Reset) {
    double x0, y0, x1, y1;
    Get_Drawing_Extents(&x0, &y0, &x1, &y1);
    // The empty extents are inverted, the minimum at 1e100 and the maximum at -1e100, so the first
    // point drawn replaces both.
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
    const double x[3] = {5, 9, 2}, y[3] = {7, 1, 4};
    Draw_Filled_Polygon(3, x, y);
    Open_Graphic_Block_Plain(nullptr, 0, 0, 1, 1, 1, 1); // opening keeps them
    Get_Drawing_Extents(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 2);
    EXPECT_EQ(y0, 1);
    EXPECT_EQ(x1, 9);
    EXPECT_EQ(y1, 7);
    // Each output may be left out on its own.
    Get_Drawing_Extents(nullptr, nullptr, nullptr, &y1);
    Reset_Drawing_Extents();
    Get_Drawing_Extents(&x0, &y0, &x1, &y1);
    EXPECT_EQ(y0, 1e100);
    EXPECT_EQ(y1, -1e100);
}

TEST_F(Graphic_Block, Attribute_Records) {
    struct Case {
        void (*write)(void);
        const char *expected;
    };
    // Dash pattern 5 is out of range and gives the same record as 0. Switching the fill off turns
    // pattern 12 into 0. The last two cases expect no text because the extended mode is off after
    // the reset.
    const Case cases[] = {
        {[] { Set_Dash_Pattern(0); }, " 38 0   0\n"},
        {[] { Set_Dash_Pattern(5); }, " 38 0   0\n"},
        {[] { Set_Dash_Pattern(1); }, " 38 2 0.1 0.1 0\n"},
        {[] { Set_Dash_Pattern(2); }, " 38 2 0.03 0.05 0\n"},
        {[] { Set_Dash_Pattern(3); }, " 38 4 0.28 0.05 0.04 0.05 0\n"},
        {[] { Set_Dash_Pattern(4); }, " 38 2 0.01 0.28 0\n"},
        {[] { Set_Fill_Pattern(12); }, " 20  12\n"},
        {[] { Set_Fill_Switch(0), Set_Fill_Pattern(12); }, " 20  0\n"},
        {[] { Clear_Fill_Pattern(); }, " 20  0\n"},
        {[] { Write_Graphic_Record_59(), Write_Record_62_Group(3, 4); }, ""},
        {[] { Set_Line_Colour(1, 2, 3), Set_Fill_Colour_Packed(0x030201); }, ""},
    };
    for (const Case &c : cases) {
        // Without the reset, the fill switch turned off in one case would still hold in the next.
        Init_Plot_Writer_State(Plot_Writer);
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        c.write();
        EXPECT_EQ(out.Text(), c.expected);
    }
    // Left over from the last case, as no reset follows the loop. The lowest byte of 0x030201 is
    // red, the highest blue.
    EXPECT_EQ(Plot_Writer->fill_red, 1); // stored though not written
    EXPECT_EQ(Plot_Writer->fill_blue, 3);
}

TEST_F(Graphic_Block, Extended_Records_Golden) {
    Open_Graphic_Block(list.stream, 0, 0, 10, 5, 1, 1, 0, nullptr);
    Set_Extended_Graphic_Mode(1);
    EXPECT_EQ(Get_Extended_Graphic_Mode(), 1);
    Begin_Graphic_Group();
    Set_Line_Colour(200, 100, 50);
    Set_Line_Lightness(20);
    // Out-of-range parts are clamped when packed, so this is the colour (255, 0, 128).
    Set_Fill_Colour_Packed(Pack_RGB(300, -4, 128));
    Set_Fill_Lightness(-50);
    Set_Line_Colour_Packed(0x00FF00);
    Write_Graphic_Record_61();
    Write_Graphic_Record_59();
    Write_Graphic_Record_60();
    Write_Record_62_Group(7, 33);
    // The same record group is written with the fill on and off, so that the golden file holds
    // both forms.
    Set_Fill_Switch(0);
    Write_Record_62_Group(7, 33);
    End_Graphic_Group();
    fputs(" -1\n", list.stream);
    Expect_Golden("graphic_block_extended.oli", list.Text());
}

TEST_F(Graphic_Block, Nested_Groups_Keep_One_Level) {
    Memory_Stream plot;
    // The plot pen takes part in saving and restoring only while a plot stream is set.
    Plot_Writer->plot = plot.stream;
    Plot_Writer->text_angle = 1;
    Plot_Writer->rotation = 0.1;
    Plot_Writer->plot_pen = 3;
    Begin_Graphic_Group();
    Plot_Writer->text_angle = 2;
    Plot_Writer->plot_pen = 5;
    // There is a single place for saved values, so this second begin replaces what the first one
    // saved.
    Begin_Graphic_Group();
    Plot_Writer->text_angle = 3;
    Plot_Writer->rotation = 0.3;
    Plot_Writer->plot_pen = 7;
    End_Graphic_Group();
    // Back to the state at the inner begin. The text angle 1 and pen 3 of the outer begin are gone
    // for good.
    EXPECT_EQ(Plot_Writer->text_angle, 2);
    EXPECT_EQ(Plot_Writer->rotation, 0.1);
    EXPECT_EQ(Plot_Writer->plot_pen, 5);
    Plot_Writer->text_angle = 4;
    End_Graphic_Group();
    EXPECT_EQ(Plot_Writer->text_angle, 2); // the second begin's values again
    EXPECT_EQ(Plot_Writer->plot_pen, 5);
    // Without a plot file the plot values are neither saved nor restored.
    Plot_Writer->plot = nullptr;
    Begin_Graphic_Group();
    Plot_Writer->plot_pen = 9;
    End_Graphic_Group();
    EXPECT_EQ(Plot_Writer->plot_pen, 9);
}

TEST_F(Graphic_Block, Redirect_And_Restore) {
    Memory_Stream other;
    Plot_Writer->block = list.stream;
    // The redirect has to remember the stream in use, because the restore below takes no argument.
    Redirect_Graphic_Stream(other.stream);
    Set_Fill_Pattern(1);
    Restore_Graphic_Stream();
    Set_Fill_Pattern(2);
    EXPECT_EQ(other.Text(), " 20  1\n");
    EXPECT_EQ(list.Text(), " 20  2\n");
}

TEST_F(Graphic_Block, Colour_Lightness) {
    struct Case {
        int r, g, b;
        double percent;
        int er, eg, eb;
    };
    // The percentage scales the lightness: 100 doubles 100 to 200, 50 raises the grey 128 to 192,
    // and -50 takes 255 to 127.5, stored as 128. Black stays black either way. The rows with 0
    // percent check that the conversion there and back loses nothing to rounding.
    const Case cases[] = {
        {0, 0, 0, 50, 0, 0, 0},
        {200, 100, 50, 0, 200, 100, 50},
        {255, 0, 0, 0, 255, 0, 0},
        {0, 255, 0, 0, 0, 255, 0},
        {0, 0, 255, 0, 0, 0, 255},
        {128, 128, 128, 0, 128, 128, 128},
        {100, 0, 0, 100, 200, 0, 0},
        {255, 0, 0, -50, 128, 0, 0},
        {12, 34, 56, 0, 12, 34, 56},
        {250, 10, 10, 0, 250, 10, 10},
        {128, 128, 128, 50, 192, 192, 192},
        {0, 0, 0, -100, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // The function changes its arguments in place; the copies keep the inputs for the failure
        // text.
        int r = c.r, g = c.g, b = c.b;
        Adjust_Colour_Lightness(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
}

TEST_F(Graphic_Block, Packed_Colours) {
    EXPECT_EQ(Pack_RGB(1, 2, 3), 0x030201);
    // -5 is clamped to 0 and 300 to 255. Without that, a part would spill into the bytes of its
    // neighbours.
    EXPECT_EQ(Pack_RGB(-5, 300, 255), 0xFFFF00);
    int r, g, b;
    Unpack_RGB(0x030201, &r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    Unpack_RGB(0x030201, nullptr, &g, nullptr);
    EXPECT_EQ(g, 2);
    // The stand-in palette gives the packed colour itself.
    EXPECT_EQ(Lighten_Palette_Colour(Pack_RGB(100, 0, 0), 100), Pack_RGB(200, 0, 0));
    // Darkening takes a positive percentage: 50 halves 100 to 50.
    EXPECT_EQ(Darken_Palette_Colour(Pack_RGB(100, 0, 0), 50), Pack_RGB(50, 0, 0));
}

TEST_F(Graphic_Block, Standard_Scale) {
    // ratio = min(b / (100 d), a / (100 c)).
    EXPECT_EQ(Choose_Standard_Scale(15, 100, 1, 1), 1); // 0.15: beyond 1/10, not 1/5
    // The ratio must lie strictly above a scale for it to fit. 20 / 100 equals 1/5 and therefore
    // falls to the next entry, index 1.
    EXPECT_EQ(Choose_Standard_Scale(20, 100, 1, 1), 1); // exactly 1/5 does not fit
    // A ratio of 1 is above the largest scale, and the search ends at the first entry.
    EXPECT_EQ(Choose_Standard_Scale(100, 100, 1, 1), 0);
    EXPECT_EQ(Choose_Standard_Scale(100, 0.1, 1, 1), 17);  // 1/1000: only 1:1500
    EXPECT_EQ(Choose_Standard_Scale(100, 0.05, 1, 1), -1); // 1/2000
}

// No standard scale fits: the router shows its message in the box, whatever mode it had.
TEST_F(Graphic_Block, Standard_Scale_Too_Small_Is_Reported) {
    Reset_Message_Router();
    // Discard mode would swallow the message, so a box that still appears shows that the mode was
    // switched.
    Set_Message_Mode(MESSAGE_MODE_DISCARD);
    Clear_Platform_Calls();
    // A scale that fits must not show anything; this also keeps the recorded calls empty for the
    // failing case.
    EXPECT_EQ(Choose_Standard_Scale(100, 100, 1, 1), 0);
    EXPECT_TRUE(Platform_Calls().empty());
    EXPECT_EQ(Choose_Standard_Scale(100, 0.05, 1, 1), -1);
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_BOX);
    EXPECT_EQ(test_files::Shown_Message_Boxes(),
              (std::vector<std::string>{"Meldung|Benötigter Maßstab für Darstellung in "
                                        "der Druckliste zu klein!|  -> Geometriedaten "
                                        "überprüfen und korrigieren."}));
    // The message mode was changed by the call and is not part of the writer state that the
    // fixture resets.
    Reset_Message_Router();
}

TEST_F(Graphic_Block, Format_Number) {
    // 338 is in force until a number is set; after that the getter returns the stored one.
    EXPECT_EQ(Get_Oli_Format_Number(), 338);
    Set_Oli_Format_Number(334);
    EXPECT_EQ(Get_Oli_Format_Number(), 334);
}

} // namespace
