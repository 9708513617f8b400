// Sketch frame: the scale chosen for a drawing, the window and label of its block, the
// stored size and the note beside narrow sketches; an empty drawing writes nothing at all.
#include "drawing/sketch_frame.h"

#include <string>

#include <gtest/gtest.h>

#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_palette.h"
#include "tests/support/test_files.h"

namespace {

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

const char *const Note_1 = "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich";
const char *const Note_2 = "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.";

class SketchFrame : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(SketchFrame, FixedScaleThatFits) {
    for (int second : {0, 1}) {
        double r = 0;
        std::string list = test_files::Written([&](FILE *stream) {
            r = Begin_Sketch_At_Scale(second ? 0 : 100, second ? 100 : 0, 50, 0.6, 0.6, 0, 0, 10,
                                      stream);
            End_Sketch_With_Note(stream);
        });
        EXPECT_DOUBLE_EQ(100.0, r);
        EXPECT_TRUE(Contains(list, "-0.200000 2.400000 1.300000 -0.200000\n")) << list;
        EXPECT_TRUE(Contains(list, " 9 2.400000 -0.200000 2.400000 -0.200000 204 «M 1:10.0»\n"))
            << list;
        double w = 0, h = 0;
        Get_Sketch_Frame_Size(&w, &h);
        EXPECT_DOUBLE_EQ(2.6, w);
        EXPECT_DOUBLE_EQ(1.5, h);
        // The note to the right of the narrow sketch, 0.5 cm beside it.
        EXPECT_TRUE(Contains(list, Note_1)) << list;
        EXPECT_TRUE(Contains(list, Note_2)) << list;
        EXPECT_LT(list.find(" -1\n"), list.find(Note_1));
    }
}

TEST_F(SketchFrame, FixedScaleTooLargeFallsBackToAutomatic) {
    double r = 0;
    std::string list = test_files::Written([&](FILE *stream) {
        r = Begin_Sketch_At_Scale(100, 0, 50, 0.6, 0.6, 0, 0, 1, stream);
        End_Sketch_With_Note(stream);
    });
    // 1:1 would be 6 cm high; the height left, 5 - 0.4 - 0.6 = 4 cm, takes 50 mm at 1:12.5.
    EXPECT_DOUBLE_EQ(12.5, r);
    EXPECT_FALSE(Contains(list, "M 1:")) << list;
}

// The limits are inclusive: a drawing that makes the sketch exactly 16 cm wide (or exactly
// 5 cm high) at the wanted scale keeps it and its label; a tenth of a millimetre more does not.
TEST_F(SketchFrame, FixedScaleKeptUpToExactlyTheLimits) {
    struct Case {
        double w, h;
        bool kept;
    } cases[] = {
        {1560, 100, true},    // 0.4 + 15.6 = 16.0 cm wide
        {1561, 100, false},   // 16.01 cm
        {100, 460, true},     // 0.4 + 4.6 = 5.0 cm high
        {100, 461, false},    // 5.01 cm
    };
    for (const Case &c : cases) {
        double r = 0;
        std::string list = test_files::Written([&](FILE *stream) {
            r = Begin_Sketch_At_Scale(c.w, 0, c.h, 0, 0, 0, 0, 10, stream);
            End_Sketch_With_Note(stream);
        });
        EXPECT_EQ(c.kept, r == 100.0) << c.w << " x " << c.h << ": r " << r;
        EXPECT_EQ(c.kept, Contains(list, "M 1:10.0")) << c.w << " x " << c.h;
    }
}

TEST_F(SketchFrame, NoteOnlyBesideSketchesNarrowerThan10cm) {
    struct Case {
        double width_mm;
        bool note;
    } cases[] = {{9.9 - 0.4, true}, {10.0 - 0.4, false}};
    for (const Case &c : cases) {
        std::string list = test_files::Written([&](FILE *stream) {
            // At 1:10 a drawing of 100 mm is 1 cm on the sheet.
            Begin_Sketch_At_Scale(c.width_mm * 100, 0, 260, 0, 0, 0, 0, 10, stream);
            End_Sketch_With_Note(stream);
        });
        double w = 0, h = 0;
        Get_Sketch_Frame_Size(&w, &h);
        EXPECT_NEAR(c.width_mm + 0.4, w, 1e-9);
        EXPECT_NEAR(3.0, h, 1e-9);
        EXPECT_EQ(c.note, Contains(list, Note_1)) << c.width_mm << "\n" << list;
        if (c.note) {
            EXPECT_TRUE(Contains(list, "#OLI setMarginsCM 1 10.400 0.000")) << list;
        }
        EXPECT_TRUE(Contains(list, "#OLI setYPositionCM 1 -0.500")) << list;
    }
}

// An empty drawing opens no block: what the caller still draws and the End after it must
// not reach the list, not even through the stream of the sketch before.
TEST_F(SketchFrame, EmptyDrawingWritesNothing) {
    std::string list = test_files::Written([&](FILE *stream) {
        Begin_Sketch_At_Scale(100, 0, 50, 0.6, 0.6, 0, 0, 10, stream);
        End_Sketch_With_Note(stream);
    });
    double w0 = 0, h0 = 0;
    Get_Sketch_Frame_Size(&w0, &h0);
    std::string empty = test_files::Written([&](FILE *stream) {
        EXPECT_EQ(7.0, Begin_Sketch_At_Scale(0, 0, 50, 0.6, 0.6, 0, 0, 7, stream));
        EXPECT_FALSE(Sketch_Frame_Is_Open());
        Set_Sketch_Colour(4);
        Draw_Line(0, 0, 10, 10);
        End_Sketch_With_Note(stream);
        EXPECT_EQ(0.0, Begin_Sketch_At_Scale(100, 0, 0.0005, 0.6, 0.6, 0, 0, 0, stream));
        End_Sketch_With_Note(stream);
    });
    EXPECT_EQ("", empty);
    double w = 0, h = 0;
    Get_Sketch_Frame_Size(&w, &h);
    EXPECT_EQ(w0, w);
    EXPECT_EQ(h0, h);
}

TEST_F(SketchFrame, PenStateOfTheSketch) {
    std::string list = test_files::Written([&](FILE *stream) {
        Begin_Sketch_At_Scale(100, 0, 50, 0, 0, 0, 0, 0, stream);
        EXPECT_TRUE(Sketch_Frame_Is_Open());
        End_Sketch_With_Note(stream);
        EXPECT_FALSE(Sketch_Frame_Is_Open());
    });
    EXPECT_TRUE(Contains(list, " 8 6\n 7 9\n 4 1\n 38 0   0\n")) << list;
    EXPECT_TRUE(Contains(list, "\n50 0 0 0\n")) << list;
}

} // namespace
