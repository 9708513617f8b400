// Joint drawing: the two example joints against values derived by hand (window, scale,
// names, welds, bolts, label), the fixed scale with its label, the sketch file (title,
// percent sign, failures keep the old file), the profile fallback and angle edge cases.
#include "drawing/joint_drawing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/base_helpers.h"
#include "base/safe_save.h"
#include "drawing/joint_drawing_internal.h"
#include "joint/joint_text.h"
#include "oli/graphic_block.h"
#include "oli/graphic_value.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/sketch_palette.h"
#include "platform/drawing_labels.h"
#include "tests/support/plot_writer_fields.h"
#include "tests/support/test_files.h"

namespace {

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

bool Exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

int Entries(const std::string &folder) {
    int n = 0;
    if (DIR *d = opendir(folder.c_str())) {
        while (dirent *e = readdir(d))
            n += e->d_name[0] != '.' || (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."));
        closedir(d);
    }
    return n;
}

int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

void Set_Double_T(Profile_Record *p, const char *name, double h, double b, double t_w, double t_f,
                  double r) {
    Init_Profile_Record(p);
    p->kind = PROFILE_KIND_CATALOGUE;
    p->type = 5;
    p->h = h;
    p->t_w = t_w;
    p->b_fo = p->b_fu = b;
    p->t_fo = p->t_fu = t_f;
    p->rolled = 1;
    p->r = r;
    p->z_s = h / 2;
    memset(p->name, ' ', sizeof p->name - 1);
    p->name[sizeof p->name - 1] = 0;
    memcpy(p->name, name, strlen(name));
}

// End-plate side of the examples: overhangs 15/15, e_1' 0, two rows of one bolt line.
void Set_End_Plate_Side(Beam_Side_Data *s, const char *beam, double h, double b, double t_w,
                        double t_f, double r, double t_p, double b_p, double a_f, double a_w,
                        double e_o, double p) {
    Set_Double_T(&s->member.profile, beam, h, b, t_w, t_f, r);
    s->member.joint_profile = s->member.profile;
    s->connection_type = CONNECTION_END_PLATE;
    s->end_plate.t = t_p;
    s->end_plate.b = b_p;
    s->end_plate.l = h + 30;
    s->h_p_o = s->h_p_u = 15;
    s->top_weld.a = s->bottom_weld.a = a_f;
    s->web_weld.a = a_w;
    s->e_1_column = 0;
    s->e_o = e_o;
    s->bolt_rows = 2;
    s->bolts_per_row = 2;
    s->bolts_in_row[0] = s->bolts_in_row[1] = 2;
    s->p[0] = p;
    s->fastener.size_index = 6; // M20
}

class JointDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        memset(&joint, 0, sizeof joint);
        Init_Joint(&joint);
        Current_Position_Text = Position_Text{};
        strcpy(Current_Position_Text.position_number, "12a");
        strcpy(Current_Position_Text.position_title,
               "Rahmenecke Achse B: Riegel IPE 300 an HE 300 B");
    }
    void TearDown() override { Release_Joint(&joint); }

    void Column_Joint() {
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        Set_Double_T(&g->column.profile, "HE300B", 300, 300, 11, 19, 27);
        Set_End_Plate_Side(&g->side[0], "IPE300", 300, 150, 7.1, 10.7, 15, 20, 150, 6, 4, 61, 208);
        joint.uniform_steel = 1;
        joint.steel.grade = 0;               // S235
        g->side[0].fastener.grade_index = 6; // 10.9
        g->side[0].fastener.preloadable = 1;
    }
    void Beam_Splice() {
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = JOINT_SIDE_RIGHT;
        Set_End_Plate_Side(&g->side[0], "IPE400", 400, 180, 8.6, 13.5, 21, 20, 240, 7, 5, 70, 260);
        joint.uniform_steel = 1;
        joint.steel.grade = 2;               // S355
        g->side[0].fastener.grade_index = 5; // 8.8
        g->side[0].fastener.preloadable = 1;
    }
    std::string Draw(double *r, int selection, double scale, int sketch = 0, int load_kind = 0,
                     int detail = 0) {
        // Detail 0: the elevation alone, without the detail views under it.
        return test_files::Written([&](FILE *list) {
            *r = Draw_Joint_Sketch(&joint, selection, nullptr, scale, load_kind, list, detail,
                                   sketch);
        });
    }
    Joint_Record joint;
};

TEST_F(JointDrawing, ColumnJointAtTheAutomaticScale) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    EXPECT_NEAR(83.6, r, 1e-9);
    EXPECT_TRUE(Contains(list, "-0.400000 17.393301 9.335885 -0.600000")) << list;
    EXPECT_FALSE(Contains(list, "Ma\xe1stab"));
    EXPECT_TRUE(Contains(list, " 9 -0.150000 7.035885 -0.150000 7.035885 466 \xaeHE300B\xaf\n"));
    EXPECT_TRUE(Contains(list, " 9 7.416268 1.973684 7.416268 1.973684 228 \xaeIPE300\xaf\n"));
    EXPECT_TRUE(Contains(list, " 20  43\n"));
    EXPECT_EQ(4, Count(list, "\xae"
                             "a6\xaf"));
    EXPECT_EQ(1, Count(list, "\xae"
                             "a4\xaf"));
    EXPECT_TRUE(Contains(list, " 7 7\n 9 3.788517 8.735885 3.788517 8.735885 225 "
                               "\xaeS235,M20,10.9(HV)\xaf\n 7 9\n"))
        << list;
    EXPECT_FALSE(Contains(list, "nan"));
}

// Bolt side views: one per row at the levels 211 and 419 mm (165 - 15 + 61, + 208), the
// M20 shank (radius 10) from the plate face x 320 through the column flange (back at
// 300 - 19 = 281) and the 3 mm washer under the nut to x 278; r = 83.6.
TEST_F(JointDrawing, ColumnJointBoltRowsSpanPlateAndColumnFlange) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    const char *row_1 = " 24  3.325359 2.404306 3.827751 2.643541\n";
    const char *row_2 = " 24  3.325359 4.892344 3.827751 5.131579\n";
    EXPECT_EQ(1, Count(list, row_1)) << list;
    EXPECT_EQ(1, Count(list, row_2));
    joint.geometry.side[0].bolts_in_row[0] = 0; // a row without bolts still advances the level
    std::string one_row = Draw(&r, 0, 0);
    EXPECT_FALSE(Contains(one_row, row_1));
    EXPECT_TRUE(Contains(one_row, row_2));
}

TEST_F(JointDrawing, BeamSpliceDrawsBothHalvesFromSideZero) {
    Beam_Splice();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    EXPECT_NEAR(100.0, r, 1e-9);
    EXPECT_TRUE(Contains(list, "-0.400000 18.200000 6.100000 -0.600000")) << list;
    // The two end plates and the one in section A-A.
    EXPECT_EQ(3, Count(list, " 20  43\n"));
    EXPECT_TRUE(Contains(list, " 9 8.400000 0.150000 8.400000 0.150000 228 \xaeIPE400\xaf\n"));
    EXPECT_TRUE(Contains(list, " 9 0.000000 0.150000 0.000000 0.150000 225 \xaeIPE400\xaf\n"));
    EXPECT_EQ(8, Count(list, "\xae"
                             "a7\xaf"));
    EXPECT_EQ(2, Count(list, "\xae"
                             "a5\xaf"));
    // Both plates clamped: shank (radius 10) from the right plate's face x 440 through the
    // left plate (face 400) and the 3 mm washer to x 397, rows at 70 and 70 + 260 mm.
    EXPECT_EQ(1, Count(list, " 24  3.970000 0.600000 4.400000 0.800000\n"));
    EXPECT_EQ(1, Count(list, " 24  3.970000 3.200000 4.400000 3.400000\n"));
    EXPECT_TRUE(
        Contains(list, " 9 4.200000 5.500000 4.200000 5.500000 226 \xaeS355,M20,8.8(HV)\xaf\n"));
}

TEST_F(JointDrawing, FixedScaleIsLabelledInGreenAndReturned) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 20);
    EXPECT_DOUBLE_EQ(200.0, r);
    EXPECT_TRUE(Contains(list, "-0.400000 8.900000 4.950000 -0.600000")) << list;
    EXPECT_TRUE(Contains(list, "50 30 150 30\n 9 -0.400000 -0.400000 -0.400000 -0.400000 201 "
                               "\xaeMa\xe1stab 1:20.0\xaf\n50 0 0 0\n"))
        << list;
    // The calculation-model drawing repeats it at the same scale and window.
    std::string model = Draw(&r, 0, 20, 0, -1, 0);
    EXPECT_TRUE(Contains(model, "-0.400000 8.900000 4.950000 -0.600000"));
}

// The list's first drawing at the user's scale: drawn at it where the page takes it and its
// labels read there, else at the nearest scale of the usual series that the page takes, the
// line naming both and why. This joint's block at 1:20 (above) is 9.3 cm wide: its content up
// to the right end X_r is 6.1 cm, 1220 mm with at most 0.6 r = 120 mm of reserve (W >= 1100
// mm). Its width on the page is X_r plus the margin and a first row of labels, 1.0 cm: 1:8
// takes (1220 + 80) / 80 = 16.25 cm, 1:7 at least (1100 + 42 + 70) / 70 = 17.3 cm, more than
// the 17 cm of the text width, and 1:5 more still; 1:10 takes 13.2 cm. Its labels read up to
// 1:30, where the 150 of the side view's bolt chain 75|150|75, too wide for its span there,
// stands condensed between its extension lines; 1:30 is the coarsest of the usual scales its
// labels are read at. Chosen coarser, it is drawn at 1:30, and the line says its labels were
// read up to 1:30.
TEST_F(JointDrawing, FittedScaleIsTheScaleChosenWhereThePageTakesIt) {
    const std::string Too_Large = "passt nicht auf die Seite",
                      Read_To_30 = "Beschriftung bis 1:30.0 gepr\x81" "ft";
    struct Case {
        double chosen, drawn;
        std::string reason;
    } cases[] = {{1, 10, Too_Large},   {2.5, 10, Too_Large},   {5, 10, Too_Large},
                 {7, 10, Too_Large},   {8, 8, ""},             {10, 10, ""},
                 {15, 15, ""},         {20, 20, ""},           {25, 25, ""},
                 {27, 27, ""},         {30, 30, ""},           {40, 30, Read_To_30},
                 {50, 30, Read_To_30}, {200, 30, Read_To_30}, {10000, 30, Read_To_30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        TearDown();
        SetUp();
        Column_Joint();
        double r = 0;
        const std::string list = test_files::Written([&](FILE *f) {
            r = Draw_Fitted_Joint_Sketch(&joint, 0, c.chosen, 0, f, 0, 0);
        });
        EXPECT_NEAR(r / 10, c.drawn, 1e-9 * c.drawn);
        char line[128];
        if (c.reason.empty()) {
            snprintf(line, sizeof line, "\xaeMa\xe1stab 1:%.1f\xaf", c.chosen);
            double r_exact = 0;
            EXPECT_EQ(list, Draw(&r_exact, 0, c.chosen));
        } else {
            snprintf(line, sizeof line, "\xaeMa\xe1stab 1:%.1f (gew\x84hlt 1:%.1f, %s)\xaf",
                     c.drawn, c.chosen, c.reason.c_str());
        }
        EXPECT_TRUE(Contains(list, line)) << line;
    }
}

// The beam splice drawn at 1:10 with the views under it: its block is wider than the text
// width only by its empty label rows, and the views stand side by side at the same scale.
TEST_F(JointDrawing, BeamSpliceAtOneToTenIsDrawnAtIt) {
    Beam_Splice();
    double r = 0;
    const std::string list = test_files::Written([&](FILE *f) {
        r = Draw_Fitted_Joint_Sketch(&joint, 0, 10, 0, f, 1, 0);
    });
    EXPECT_DOUBLE_EQ(100.0, r);
    EXPECT_TRUE(Contains(list, "\xaeMa\xe1stab 1:10.0\xaf"));
}

// A welded splice of two IPE400 asked for at 1:50, 1:100 or 1:200: the beam's name "IPE400",
// which the placer once set 4.6 mm left of the block into the page's margin (where the page
// has no text) and so sent the drawing to a finer scale, stands within the text, each block's
// labels within it, none crossed by a line not its own. Its labels read at every usual scale
// they are read at, up to 1:40 (four times its own scale, 1:10): 1:50, 1:100 and 1:200 are
// drawn at 1:40, the line saying how far they were read.
TEST_F(JointDrawing, NoLabelOfADrawingStandsInThePageMargin) {
    Joint_Record splice = {};
    Init_Joint(&splice);
    {
        test_files::Text_Stream stream(
            test_files::Read_File(std::string(STAHL_TEST_DATA) + "/welded_splice.joint"));
        ASSERT_EQ(0, Read_Joint_Record(stream.file, &splice));
    }
    for (double chosen : {50.0, 100.0, 200.0}) {
        SCOPED_TRACE(chosen);
        double r = 0;
        const std::string list = test_files::Written(
            [&](FILE *f) { r = Draw_Fitted_Joint_Sketch(&splice, 0, chosen, 0, f, 0, 0); });
        EXPECT_DOUBLE_EQ(400, r);
        char line[112];
        snprintf(line, sizeof line,
                 "\xaeMa\xe1stab 1:40.0 (gew\x84hlt 1:%.1f, Beschriftung bis 1:40.0 "
                 "gepr\x81" "ft)\xaf",
                 chosen);
        EXPECT_TRUE(Contains(list, line)) << line;
        int labels = 0;
        Graphic_Value_Sink sink;
        ASSERT_EQ(0, Open_Graphic_Value_Sink(&sink));
        Draw_Fitted_Joint_Sketch(&splice, 0, chosen, 0, sink.stream, 0, 0);
        Close_Graphic_Value_Sink(&sink);
        for (const Graphic_Block_Value &block : sink.blocks) {
            oli_layout::Painted_Drawing placed;
            const Drawing_Reading reading =
                _Read_Drawing_Block(block, oli_layout::Page_Text_Width, &placed);
            EXPECT_EQ(0, reading.outside);
            EXPECT_EQ(0, reading.crossed);
            for (const oli_layout::Painted_Label &l : placed.labels) {
                EXPECT_GE(l.box[0], -1e-9) << l.text;
                EXPECT_LE(l.box[2], oli_layout::Page_Text_Width + 1e-9) << l.text;
                ++labels;
            }
        }
        EXPECT_GE(labels, 8);
    }
    Release_Joint(&splice);
}

// The views under the elevation ("Details", detail 1) stand at the elevation's scale, the one
// its line states: an IPE500 at an HE600M at 1:100, and the column joint at 1:20 and 1:200,
// give the same list as the drawing at the scale drawn whose views take the elevation's scale
// by definition, but for the scale line where it is drawn finer than asked.
TEST_F(JointDrawing, ViewsUnderTheElevationAreDrawnAtItsScale) {
    struct Case {
        bool large;
        double scale;
    } cases[] = {{true, 100}, {false, 20}, {false, 200}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        TearDown();
        SetUp();
        Column_Joint();
        if (c.large) {
            Joint_Geometry *g = &joint.geometry;
            Set_Double_T(&g->column.profile, "HE600M", 620, 305, 21, 40, 27);
            Set_End_Plate_Side(&g->side[0], "IPE500", 500, 200, 10.2, 16, 21, 25, 220, 7, 5, 70,
                               360);
        }
        double r = 0;
        const std::string fitted = test_files::Written([&](FILE *f) {
            r = Draw_Fitted_Joint_Sketch(&joint, 0, c.scale, 0, f, 1, 0);
        });
        ASSERT_GT(r, 0);
        EXPECT_LE(r, 10 * c.scale);
        double r_exact = 0;
        std::string exact = Draw(&r_exact, 0, r / 10, 0, 0, 1);
        EXPECT_TRUE(Contains(exact, "Details"));
        // The same but for the scale line, which the fitted drawing words (and places) with
        // the scale asked for too.
        std::string lists[2] = {fitted, exact};
        for (std::string &list : lists) {
            const size_t at = list.find("\xaeMa\xe1stab 1:");
            ASSERT_NE(at, std::string::npos);
            const size_t start = list.rfind('\n', at) + 1;
            list.erase(start, list.find('\n', at) + 1 - start);
        }
        EXPECT_EQ(lists[0], lists[1]);
    }
}

// A block 10 cm wide and 5 cm high made by hand, its texts 0.21 cm high.
Graphic_Block_Value Hand_Block() {
    Graphic_Block_Value block;
    const double window[4] = {0, 10, 5, 0};
    std::copy(window, window + 4, block.window);
    Add_Graphic_Value_Record(&block, 13, std::vector<double>{0.21}, {});
    return block;
}

// Where a block's texts stand to their figures, on a block 10 cm wide and 5 cm high made by
// hand: a figure (a bracket) of one line and a number 0.21 cm high (ink from its baseline up),
// and a line of another figure above it. Its ink starts 1.5 mm over its own line; another
// figure's line 0.9 mm over its ink stands nearer than its own and nearer than a character
// (1.8 mm); 2.5 mm over it, farther than a character, it is not seen beside the number; nor
// is it nearer where the number stands 0.6 mm over its own line. A heading has no figure. A
// number 4 mm over its own line is led back to it by the placer, and so not off its figure;
// 2.5 mm over it, it needs no leader.
// A text reaching 1.7 mm or 0.2 mm left of a block at the text's edge would stand in the
// page's margin: it is placed within the text, however little it reaches out; a block indented
// 3 mm by its margin has that room, and the text stays.
TEST(DrawingReading, TextsNearAnotherFiguresLineOffTheirOwnOrInTheMarginAreCounted) {
    const struct {
        const char *name;
        double baseline, other; // the number's baseline and the other figure's line (cm)
        bool figure;            // the number in a bracket with its line at y 1
        double x;               // where its ink starts, its own line from x 1 to 5
        int nearer, off, outside;
        double room; // the page's text left of the block (cm)
    } cases[] = {
        {"another's line 0.9 mm over its ink", 1.15, 1.45, true, 2.9, 1, 0, 0, 0},
        {"another's line 2.5 mm over its ink", 1.15, 1.61, true, 2.9, 0, 0, 0, 0},
        {"its own line nearer", 1.06, 1.36, true, 2.9, 0, 0, 0, 0},
        {"a heading", 1.15, 1.45, false, 2.9, 0, 0, 0, 0},
        {"4 mm off its figure, led back", 1.4, 0, true, 2.9, 0, 0, 0, 0},
        {"2.5 mm off its figure", 1.25, 0, true, 2.9, 0, 0, 0, 0},
        {"1.7 mm into the margin", 1.15, 0, false, -0.2, 0, 0, 0, 0},
        {"0.2 mm into the margin", 1.15, 0, false, -0.05, 0, 0, 0, 0},
        {"1.7 mm left of an indented block", 1.15, 0, false, -0.2, 0, 0, 0, 0.3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        if (c.figure)
            record(30, {});
        record(1, {1, 1, 5, 1});
        record(9, {c.x, c.baseline, c.x, c.baseline, 201}, "12");
        if (c.figure)
            record(31, {});
        if (c.other > 0)
            record(1, {1, c.other, 5, c.other});
        oli_layout::Painted_Drawing placed;
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17, &placed, c.room);
        ASSERT_EQ(1u, placed.labels.size());
        // Its ink 1.7 mm left of the block where it stays, within the text where it moves.
        const double left = placed.labels[0].box[0];
        if (c.x < 0 && c.room > 0)
            EXPECT_NEAR(left, -0.17, 0.005);
        else
            EXPECT_GE(left, -1e-9);
        EXPECT_EQ(1, reading.labels);
        EXPECT_EQ(0, reading.crossed);
        EXPECT_EQ(c.nearer, reading.nearer_other);
        EXPECT_EQ(c.off, reading.off_figure);
        EXPECT_EQ(c.outside, reading.outside);
    }
}

// Four weld marks (a reference line 1 cm long with its throat "a6" over it) round a part drawn
// as a square: 3 mm a side, smaller than their throats together, the view is crowded (a reader
// cannot tell which throat names which weld) and does not read; 3 cm a side, it is not. Their
// throats' ink is the same wherever the placer sets them, so only the part's size decides.
TEST(DrawingReading, AViewWhoseFiguresTextsOutgrowItsPartsIsCrowded) {
    for (const double side : {0.3, 3.0}) {
        SCOPED_TRACE(side);
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        for (const double x : {0.5, 8.0})
            for (const double y : {0.5, 4.5}) {
                record(30, {});
                record(1, {x, y, x + 1, y});
                record(9, {x + 0.1, y - 0.05, x + 0.1, y - 0.05, 201}, "a6");
                record(31, {});
            }
        const double x = 5 - side / 2, y = 2.5 - side / 2;
        record(1, {x, y, x + side, y});
        record(1, {x + side, y, x + side, y + side});
        record(1, {x + side, y + side, x, y + side});
        record(1, {x, y + side, x, y});
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(4, reading.labels);
        EXPECT_EQ(side < 1 ? 1 : 0, reading.crowded);
        if (side < 1) {
            EXPECT_FALSE(_Reads(reading));
        }
    }
}

// A weld mark (its reference line 2 cm long) with its throat written over it: 2 mm over its
// line the throat reads as the mark's where it was written; 4 mm over it, it reads as no
// mark's, and the placer sets it by its mark or leads it back to it, so that it reads.
TEST(DrawingReading, AWeldsThroatFarOverItsMarkIsSetByItOrLedBack) {
    const struct {
        double over; // its ink's foot over the reference line (cm)
        bool stays;  // placed where it was written, without a leader
    } cases[] = {{0.2, true}, {0.4, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.over);
        Graphic_Block_Value block = Hand_Block();
        // The mark: a figure of its reference line and its throat.
        Add_Graphic_Value_Record(&block, 30, std::vector<double>{}, {});
        Add_Graphic_Value_Record(&block, 1, std::vector<double>{1, 1, 3, 1}, {});
        Add_Graphic_Value_Record(&block, 9,
                                 std::vector<double>{1.5, 1 + c.over, 1.5, 1 + c.over, 201}, "a6");
        Add_Graphic_Value_Record(&block, 31, std::vector<double>{}, {});
        oli_layout::Painted_Drawing placed;
        std::vector<oli_layout::Drawing_Segment> lines; // the mark's line, and a leader
        const Drawing_Reading reading =
            _Read_Drawing_Block(block, 17, &placed, 0, false, nullptr, &lines);
        ASSERT_EQ(1u, placed.labels.size());
        EXPECT_EQ(0, reading.off_figure);
        EXPECT_TRUE(_Reads(reading));
        // The block's top at 0 on the page: the line at 4 cm, the ink's foot over it.
        const double foot_over = 4 - placed.labels[0].box[3];
        const bool led = lines.size() == 2;
        if (c.stays) {
            EXPECT_NEAR(c.over, foot_over, 0.03);
            EXPECT_FALSE(led);
        } else {
            EXPECT_TRUE(led || foot_over <= oli_layout::Throat_Off) << foot_over;
        }
    }
}

// A chain's number set 5.5 mm over its span of 4 mm (its line at y 1 from x 1.9 to 2.5, its
// extension lines at x 2 and 2.4 reaching 4 mm over it), 1.5 mm over their ends: it stands by
// the ends of lines of the next spans too, and off its own. Led back to its line it is at its
// figure; where a note stands in its leader's way (between it and its line) it would have none
// and stand off its figure: the placer sets it elsewhere, where it reads. Both centred over
// x 2.2.
TEST(DrawingReading, AChainsNumberBesideItsExtensionLinesEndsIsLedBackOrSetWhereItReads) {
    for (const bool note : {false, true}) {
        SCOPED_TRACE(note ? "a note in the way" : "nothing in the way");
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        if (note)
            record(9, {2.2, 1.2, 2.2, 1.2, 202}, "--");
        record(30, {});
        record(1, {1.9, 1, 2.5, 1});
        record(1, {2, 0.8, 2, 1.4});
        record(1, {2.4, 0.8, 2.4, 1.4});
        record(9, {2.2, 1.55, 2.2, 1.55, 202}, "35");
        record(31, {});
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(reading.crossed, 0);
        EXPECT_EQ(reading.off_figure, 0);
        EXPECT_EQ(reading.number_off, 0);
        EXPECT_TRUE(_Reads(reading));
    }
}

// The same chain's number written 1.2 cm over its span and led back to it, and a weld mark
// after it whose throat "a6" is written across that leader's way (centred over x 2.2, 7 mm over
// the span): the leader, placed first, would run through the throat's characters. The throat is set off it, and the block
// reads.
TEST(DrawingReading, AThroatWrittenOnAnotherLabelsLeaderIsSetOffIt) {
    Graphic_Block_Value block = Hand_Block();
    auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
        Add_Graphic_Value_Record(&block, kind, values, text);
    };
    record(30, {});
    record(1, {1.9, 1, 2.5, 1});
    record(1, {2, 0.8, 2, 1.4});
    record(1, {2.4, 0.8, 2.4, 1.4});
    record(9, {2.2, 2.2, 2.2, 2.2, 202}, "35");
    record(31, {});
    record(30, {});
    record(1, {2.45, 1.7, 3.45, 1.7});
    record(9, {2.2, 1.7, 2.2, 1.7, 202}, "a6");
    record(31, {});
    oli_layout::Painted_Drawing placed;
    std::vector<oli_layout::Drawing_Segment> lines; // the figures' lines, then the leaders
    const Drawing_Reading reading =
        _Read_Drawing_Block(block, 17, &placed, 0, false, nullptr, &lines);
    ASSERT_EQ(2u, placed.labels.size());
    EXPECT_EQ(reading.leader_crossing, 0);
    EXPECT_EQ(reading.struck, 0);
    // The number led: a leader after the four lines of the figures.
    EXPECT_GE(lines.size(), 5u);
    EXPECT_TRUE(_Reads(reading));
}

// A raised decimal written beside its number is placed with it and read as one; written 2 cm
// from it (as a crowded chain's writer may leave it), it is placed apart and a reader sees
// two numbers ("12" and "7", not 12.7): the block does not read.
TEST(DrawingReading, ARaisedDecimalApartFromItsNumberKeepsTheBlockFromReading) {
    for (const double gap : {0.0, 2.0}) {
        SCOPED_TRACE(gap);
        Graphic_Block_Value block = Hand_Block();
        Add_Graphic_Value_Record(&block, 9, std::vector<double>{2, 1, 2, 1, 201}, "12");
        Add_Graphic_Value_Record(&block, 3, std::vector<double>{2.3 + gap, 1.1}, "7");
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(reading.labels, 2);
        EXPECT_EQ(reading.decimal_apart, gap > 0 ? 1 : 0);
        EXPECT_EQ(_Reads(reading), gap == 0);
    }
}

// A dimension's writer sets the raised decimal 0.4 text heights per digit past the middle of
// its number, a little past a two-digit number's last digit ("12⁷"): a line run through the
// number's ink moves it, and its decimal goes with it, read as one text.
TEST(DrawingReading, ARaisedDecimalWrittenPastItsNumberMovesWithIt) {
    Graphic_Block_Value block = Hand_Block();
    Add_Graphic_Value_Record(&block, 9, std::vector<double>{2, 1, 2, 1, 202}, "12");
    Add_Graphic_Value_Record(&block, 13, std::vector<double>{0.75 * 0.21}, {});
    Add_Graphic_Value_Record(&block, 3, std::vector<double>{2 + 0.4 * 2 * 0.21, 1 + 0.25 * 0.21},
                             "7");
    Add_Graphic_Value_Record(&block, 1, std::vector<double>{1.8, 1.08, 2.1, 1.08}, {});
    oli_layout::Painted_Drawing placed;
    const Drawing_Reading reading = _Read_Drawing_Block(block, 17, &placed);
    ASSERT_EQ(placed.labels.size(), 2u);
    EXPECT_EQ(placed.labels[0].group, placed.labels[1].group);
    EXPECT_EQ(reading.crossed, 0);
    EXPECT_EQ(reading.decimal_apart, 0);
    EXPECT_TRUE(_Reads(reading));
}

// A text written in a patch ruled every half millimetre (4 cm by 2.4 cm) goes off it, 2 cm
// and more: a member's name ("IPE300", "HEM300") then stands away from its member and the
// block does not read; a note ("unten Zug") or a section's letter names no member beside it.
TEST(DrawingReading, AMembersNameSetAwayFromItsMemberKeepsTheBlockFromReading) {
    const struct {
        const char *text;
        int away;
    } cases[] = {{"IPE300", 1}, {"HEM300", 1}, {"unten Zug", 0}, {"A", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Graphic_Block_Value block = Hand_Block();
        for (int i = 0; i <= 48; ++i) {
            const double y = std::round((0.05 * i) * 1e6) / 1e6;
            Add_Graphic_Value_Record(&block, 1, std::vector<double>{0.5, y, 4.5, y}, {});
        }
        Add_Graphic_Value_Record(&block, 9, std::vector<double>{2.5, 1.2, 2.5, 1.2, 202}, c.text);
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(reading.crossed, 0);
        EXPECT_EQ(reading.name_away, c.away);
        EXPECT_EQ(_Reads(reading), c.away == 0);
    }
}

// A number "35" written 9 mm over its dimension's line (y 1, from x 1 to 3) is led back to it;
// where another dimension's line ("80" on it) runs between the two, 1.5 mm or 6 mm over its
// own, its leader would cross that line and a reader could not tell which of the two it
// measures: the placer sets it where its leader crosses none, and the block reads. With the
// other line above it, the leader crosses nothing where it was written.
TEST(DrawingReading, ANumberIsNotLedAcrossAnotherDimensionsLine) {
    const struct {
        double other; // the other dimension's line (cm)
    } cases[] = {{1.15}, {1.6}, {2.3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        record(30, {});
        record(1, {1, 1, 3, 1});
        record(1, {1, 0.8, 1, 2.2});
        record(1, {3, 0.8, 3, 2.2});
        record(9, {2, 1.9, 2, 1.9, 202}, "35");
        record(31, {});
        record(30, {});
        record(1, {0.5, c.other, 3.5, c.other});
        record(9, {3.3, c.other + 0.05, 3.3, c.other + 0.05, 201}, "80");
        record(31, {});
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(reading.crossed, 0);
        EXPECT_EQ(reading.number_off, 0);
        EXPECT_EQ(reading.leader_across, 0);
        EXPECT_TRUE(_Reads(reading));
    }
}

// A reading told to stop where the block does not read stops placing its labels at the first
// group that keeps it from reading: four numbers far apart on a block ruled every half
// millimetre, each crossed wherever it stands. Stopped, it is cut short after the first, one
// crossed; read whole, all four are crossed.
TEST(DrawingReading, AReadingToldToStopWhereItDoesNotReadStopsAtTheFirstCrossedLabel) {
    Graphic_Block_Value block = Hand_Block();
    for (int i = 0; i <= 120; ++i) {
        const double y = std::round((-0.5 + 0.05 * i) * 1e6) / 1e6;
        Add_Graphic_Value_Record(&block, 1, std::vector<double>{-1, y, 11, y}, {});
    }
    const double at[4][2] = {{1, 1}, {4, 2}, {7, 3}, {2, 4}};
    for (const auto &p : at)
        Add_Graphic_Value_Record(&block, 9, std::vector<double>{p[0], p[1], p[0], p[1], 201},
                                 "12");
    const Drawing_Reading whole = _Read_Drawing_Block(block, 17);
    EXPECT_EQ(whole.labels, 4);
    EXPECT_EQ(whole.crossed, 4);
    EXPECT_FALSE(whole.cut);
    EXPECT_FALSE(_Reads(whole));
    const Drawing_Reading stopped = _Read_Drawing_Block(block, 17, nullptr, 0, true);
    EXPECT_TRUE(stopped.cut);
    EXPECT_EQ(stopped.crossed, 1);
    EXPECT_FALSE(_Reads(stopped));
}

// A block that cannot be within the text width (17 cm) wherever its labels stand: wider than
// it (reduced to it), or a line reaching beyond it. Told so, its reading stops before its
// labels are placed; within the width, it is read as whole, and its places say the same.
TEST(DrawingReading, ABlockBeyondTheTextIsToldSoBeforeItsLabelsArePlaced) {
    const struct {
        const char *name;
        double window_right, line_right;
        bool within;
    } cases[] = {{"within", 10, 9, true},
                 {"a line to the text's edge", 10, 17, true},
                 {"a line beyond the text", 10, 17.2, false},
                 {"wider than the text", 18, 9, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Graphic_Block_Value block = Hand_Block();
        block.window[1] = c.window_right;
        Add_Graphic_Value_Record(&block, 1, std::vector<double>{1, 1, c.line_right, 1}, {});
        Add_Graphic_Value_Record(&block, 9, std::vector<double>{2, 1.5, 2, 1.5, 201}, "35");
        const Drawing_Reading whole = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(whole.within_text, c.within);
        EXPECT_EQ(whole.labels, 1);
        EXPECT_FALSE(whole.beyond_text);
        const Drawing_Reading told =
            _Read_Drawing_Block(block, 17, nullptr, 0, true, nullptr, nullptr, nullptr, true);
        EXPECT_EQ(told.beyond_text, !c.within);
        EXPECT_EQ(told.cut, !c.within);
        EXPECT_EQ(told.within_text, c.within);
        EXPECT_EQ(told.labels, c.within ? 1 : 0);
    }
}

// A view's label in the room right of it, where the view set beside it after it draws a line
// (a weld mark's reference line reaching left of its window): the page places the label
// before that view is drawn, so the line moves it nowhere, and it runs through the label as
// any other figure's would. A line of the view beside that ends short of the label's ink
// leaves it as it is; one passing along its top within the thinnest pen's half width
// (0.05 mm) puts its ink on the glyphs' tops and crosses it too, one a millimetre above does
// not. The block 2.5 cm wide, its number "290" written 2 mm right of it.
TEST(DrawingReading, ALineOfTheViewBesideThroughALabelCrossesIt) {
    Graphic_Block_Value text;
    const double window[4] = {0, 2.5, 3, 0};
    std::copy(window, window + 4, text.window);
    Add_Graphic_Value_Record(&text, 13, std::vector<double>{0.21}, {});
    Add_Graphic_Value_Record(&text, 1, std::vector<double>{0, 1, 2.5, 1}, {});
    Add_Graphic_Value_Record(&text, 9, std::vector<double>{2.7, 1.5, 2.7, 1.5, 201}, "290");
    oli_layout::Painted_Drawing alone;
    const Drawing_Reading read_alone = _Read_Drawing_Block(text, 17, &alone);
    ASSERT_EQ(1u, alone.labels.size());
    const double *box = alone.labels[0].box;
    EXPECT_EQ(0, read_alone.crossed);
    const double y = (box[1] + box[3]) / 2;
    const struct {
        const char *name;
        oli_layout::Drawing_Segment line; // the line of the view beside
        int crossed;
    } cases[] = {
        {"through its ink", {(box[0] + box[2]) / 2, y, box[2] + 1.0, y}, 1},
        {"short of its ink", {box[2] + 0.05, y, box[2] + 1.0, y}, 0},
        {"along its top, its ink on the glyphs",
         {box[0] - 1.0, box[1] - 0.005, box[2] + 1.0, box[1] - 0.005}, 1},
        {"along its top a millimetre above", {box[0] - 1.0, box[1] - 0.1, box[2] + 1.0, box[1] - 0.1},
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<oli_layout::Drawing_Segment> beside = {c.line};
        oli_layout::Painted_Drawing placed;
        const Drawing_Reading reading = _Read_Drawing_Block(text, 17, &placed, 0, false, &beside);
        ASSERT_EQ(1u, placed.labels.size());
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(box[k], placed.labels[0].box[k]);
        EXPECT_EQ(c.crossed, reading.crossed);
    }
}

// A figure's own line through its text's characters strikes it as another figure's would: a
// weld mark's reference line run through the middle of its throat "a8" (whose ink is found by
// reading it alone). Where a place near by is free the placer moves it off (and it reads); on a
// hatch of its own figure's lines 0.4 mm apart over the whole block every place is struck, and
// it stays struck wherever it goes. So is a weld symbol's leg, upright a quarter of a character
// inside its last digit (a stroke through its ink, however near the edge), a line along it 0.4
// mm inside their top, and one along their foot (the reference line merges with the strokes it
// touches). A number ("38") stands on its line: one along the foot of its digits leaves them
// legible, and it stays.
TEST(DrawingReading, ALineOfItsOwnFigureThroughItsCharactersStrikesIt) {
    // y: a line along it at that height; x: an upright one through it at that x (block cm).
    auto block_with = [](double y, bool hatch, double x = 0, std::string_view text = "a8") {
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        record(30, {});
        record(1, {1, 1, 1.5, 1.5});
        if (y != 0)
            record(1, {1.5, y, 3.5, y});
        if (x != 0)
            record(1, {x, 1.2, x, 2.4});
        for (double h = 0.02; hatch && h < 5; h += 0.04)
            record(1, {0, h, 10, h});
        record(9, {2, 1.6, 2, 1.6, 201}, text);
        record(31, {});
        return block;
    };
    oli_layout::Painted_Drawing alone;
    const Drawing_Reading read_alone = _Read_Drawing_Block(block_with(0, false), 17, &alone);
    ASSERT_EQ(1u, alone.labels.size());
    EXPECT_EQ(0, read_alone.struck);
    // The page's y runs down, the block's up: the box's top is its highest ink.
    const double *box = alone.labels[0].box;
    const double top = 5 - box[1], foot = 5 - box[3];
    const double last_edge = box[2] - 0.25 * (box[2] - box[0]) / 2;
    const struct {
        const char *name;
        double y; // the line's height in the block (cm)
        bool hatch;
        int moved; // 1 moved, 0 where it was written, -1 either
        int struck;
        double x = 0; // an upright line's place in the block (cm)
        const char *text = "a8";
    } cases[] = {
        {"through its middle, room near by", (top + foot) / 2, false, 1, 0},
        {"through its middle, on a hatch", (top + foot) / 2, true, -1, 1},
        {"along its foot", foot + 0.005, false, 1, 0},
        {"a number, along its foot", foot + 0.005, false, -1, 0, 0, "38"},
        {"0.4 mm inside its top", top - 0.04, false, 1, 0},
        {"a leg a quarter of a character inside its last digit", 0, false, 1, 0, last_edge},
        {"a leg inside its last digit, on a hatch", 0, true, -1, 1, last_edge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        oli_layout::Painted_Drawing placed;
        const Drawing_Reading reading =
            _Read_Drawing_Block(block_with(c.y, c.hatch, c.x, c.text), 17, &placed);
        ASSERT_EQ(1u, placed.labels.size());
        double moved = 0;
        for (int k = 0; k < 4; ++k)
            moved = std::max(moved, std::fabs(box[k] - placed.labels[0].box[k]));
        if (c.moved >= 0) {
            EXPECT_EQ(c.moved == 1, moved > 1e-9) << moved;
        }
        EXPECT_EQ(0, reading.crossed);
        EXPECT_EQ(c.struck, reading.struck);
        EXPECT_EQ(c.struck == 0, _Reads(reading));
    }
}

// A number "35" written 9 mm over its dimension's line (y 1, from x 1 to 3) is led back to it
// across what lies between. Over a plate (its two faces 2 mm apart) or a weld mark's reference
// line the eye would lose the leader, or take it for the mark's: the placer sets the number
// elsewhere, where it reads. Across one edge (into a member, to a figure inside), across a
// flange drawn 0.5 mm thick (seen as one line), a dashed axis or the edges of a filled plate
// drawn without outline, it reads as led. Each block reads.
TEST(DrawingReading, ANumberIsNotLedOverAPlateOrAWeldMark) {
    const struct {
        const char *name;
    } cases[] = {{"a plate"},       {"a weld mark"},   {"one edge"},
                 {"a thin flange"}, {"a dashed axis"}, {"a filled plate"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        record(30, {});
        record(1, {1, 1, 3, 1});
        record(1, {1, 0.8, 1, 2.2});
        record(1, {3, 0.8, 3, 2.2});
        record(9, {2, 1.9, 2, 1.9, 202}, "35");
        record(31, {});
        if (name == "a plate") {
            record(1, {0.5, 1.3, 3.5, 1.3});
            record(1, {0.5, 1.5, 3.5, 1.5});
        } else if (name == "a weld mark") {
            record(30, {});
            record(1, {0.5, 1.4, 3.5, 1.4});
            record(9, {0.6, 1.45, 0.6, 1.45, 201}, "a6");
            record(31, {});
        } else if (name == "one edge") {
            record(1, {0.5, 1.4, 3.5, 1.4});
        } else if (name == "a thin flange") {
            record(1, {0.5, 1.4, 3.5, 1.4});
            record(1, {0.5, 1.45, 3.5, 1.45});
        } else if (name == "a dashed axis") {
            record(38, {2, 0.2, 0.1});
            record(1, {0.5, 1.3, 3.5, 1.3});
            record(1, {0.5, 1.5, 3.5, 1.5});
            record(38, {0});
        } else {
            record(20, {34});
            record(24, {0.5, 1.3, 3.5, 1.5});
        }
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(0, reading.crossed);
        EXPECT_EQ(0, reading.number_off);
        EXPECT_EQ(0, reading.leader_across);
        EXPECT_EQ(0, reading.leader_crossing);
        EXPECT_TRUE(_Reads(reading));
    }
}

// Two numbers written 9 mm over their dimensions' lines, each led back to the end of its line
// nearest it: "35" at x 1 to its line from x 2 to 3, "80" at x 3 to its line from x 0.5 to
// 1.5. Their leaders would cross, and a reader could not tell which goes where: the placer
// sets "80" where its leader crosses none. With "80"'s line from x 3.5 to 4.5 they run apart.
// Each block reads.
TEST(DrawingReading, NoLeaderIsPlacedAcrossAnother) {
    for (const bool cross : {true, false}) {
        SCOPED_TRACE(cross ? "crossing" : "apart");
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        record(30, {});
        record(1, {2, 1, 3, 1});
        record(9, {1, 1.9, 1, 1.9, 202}, "35");
        record(31, {});
        record(30, {});
        record(1,
               cross ? std::vector<double>{0.5, 1, 1.5, 1} : std::vector<double>{3.5, 1, 4.5, 1});
        record(9, {3, 1.9, 3, 1.9, 202}, "80");
        record(31, {});
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(0, reading.crossed);
        EXPECT_EQ(0, reading.leader_across);
        EXPECT_EQ(0, reading.leader_crossing);
        EXPECT_TRUE(_Reads(reading));
    }
}

// A number "35" written right of its span (its line at y 1 from x 1 to 2), on its line's height,
// led back to the span's end at x 2 across the extension lines of another dimension's spans
// (their line at y 2.5). A 4.5 mm leader across one of them reads: the eye follows it over the
// line. Led 8 mm, or across the extension lines of a whole span (2 mm wide), the number would
// stand by another span and read as that one's: the placer sets it nearer its own. Two
// extension lines 0.4 mm apart are seen as one. Each block reads.
TEST(DrawingReading, ANumberIsNotLedFromBesideAnotherSpan) {
    const struct {
        const char *name;
        double x;                    // where the number's ink begins
        std::vector<double> crossed; // the other spans' extension lines between it and its span
    } cases[] = {
        {"4.5 mm across one", 2.45, {2.2}},
        {"8 mm across one", 2.8, {2.2}},
        {"across a whole span", 2.45, {2.15, 2.35}},
        {"across two lines 0.4 mm apart", 2.45, {2.2, 2.24}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Graphic_Block_Value block = Hand_Block();
        auto record = [&](int kind, std::vector<double> values, std::string_view text = {}) {
            Add_Graphic_Value_Record(&block, kind, values, text);
        };
        record(30, {});
        record(1, {1, 1, 2, 1});
        record(1, {1, 0.8, 1, 1.2});
        record(1, {2, 0.8, 2, 1.2});
        record(9, {c.x, 1, c.x, 1, 201}, "35");
        record(31, {});
        record(30, {});
        record(1, {0.5, 2.5, 4, 2.5});
        for (const double x : c.crossed)
            record(1, {x, 0.5, x, 2.7});
        record(9, {3.2, 2.55, 3.2, 2.55, 201}, "80");
        record(31, {});
        const Drawing_Reading reading = _Read_Drawing_Block(block, 17);
        EXPECT_EQ(0, reading.crossed);
        EXPECT_EQ(0, reading.number_off);
        EXPECT_EQ(0, reading.leader_across);
        EXPECT_EQ(0, reading.leader_crossing);
        EXPECT_EQ(0, reading.leader_far);
        EXPECT_TRUE(_Reads(reading));
    }
}

// The views under the elevation decide the scale with it: an IPE300 at an HE160B with 8 mm
// flange welds asked for at 1:20. At 1:20 its throats find no place clear of every stroke of
// their marks and of other lines: with the Details view as without it, it is drawn at 1:15,
// and the line says that the scale chosen is too small for the labels.
TEST_F(JointDrawing, TheViewsUnderTheElevationTakePartInItsScale) {
    const char *too_small =
        "\xaeMa\xe1stab 1:15.0 (gew\x84hlt 1:20.0, zu klein f\x81r die Beschriftung)\xaf";
    const struct {
        int detail;
        double r;
        const char *line;
    } cases[] = {{0, 150.0, too_small}, {1, 150.0, too_small}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.detail);
        TearDown();
        SetUp();
        Column_Joint();
        Joint_Geometry *g = &joint.geometry;
        Set_Double_T(&g->column.profile, "HE160B", 160, 160, 8, 13, 15);
        Set_End_Plate_Side(&g->side[0], "IPE300", 300, 150, 7.1, 10.7, 15, 20, 170, 8, 6, 50,
                           200);
        double r = 0;
        const std::string list = test_files::Written([&](FILE *f) {
            r = Draw_Fitted_Joint_Sketch(&joint, 0, 20, 0, f, c.detail, 0);
        });
        EXPECT_DOUBLE_EQ(r, c.r);
        EXPECT_TRUE(Contains(list, c.line)) << c.line;
        EXPECT_EQ(Contains(list, "Details"), c.detail == 1);
    }
}

// The drawing tried in memory (the elevation and the views, which write their headings)
// leaves the list's state as it was: a paragraph open before the drawing goes on after it as
// it does after the drawing at the same scale not tried first. Asked for at 1:100, the joint
// with its views is read at the scales of the net and drawn at its threshold; the two lists
// differ in the scale line alone.
TEST_F(JointDrawing, ADrawingTriedInMemoryLeavesTheListAsItWas) {
    Column_Joint();
    std::string lists[2];
    double r = 0;
    for (int fitted = 1; fitted >= 0; --fitted) {
        Reset_Paragraph_Writer();
        lists[fitted] = test_files::Written([&](FILE *f) {
            Write_Oli_Text(f, "Vorher\n");
            if (fitted)
                r = Draw_Fitted_Joint_Sketch(&joint, 0, 100, 0, f, 1, 0);
            else
                EXPECT_DOUBLE_EQ(r, Draw_Joint_Sketch(&joint, 0, nullptr, r / 10, 0, f, 1, 0));
            Write_Oli_Text(f, "Nachher\n");
            Close_Oli_Paragraph(f);
        });
    }
    EXPECT_LT(r, 1000.0);
    EXPECT_TRUE(Contains(lists[1], "Details"));
    for (std::string &list : lists) {
        const size_t at = list.find("\xaeMa\xe1stab 1:");
        ASSERT_NE(at, std::string::npos);
        const size_t start = list.rfind('\n', at) + 1;
        list.erase(start, list.find('\n', at) + 1 - start);
    }
    EXPECT_EQ(lists[1], lists[0]);
}

// A whole joint drawn on a value sink, at a scale other than the list's block and with its
// views (their headings are paragraphs), writes none of the list's writer states: its drawing
// state is the same field by field while the sink is open and after, and a paragraph open
// before goes on as if nothing had been drawn.
TEST_F(JointDrawing, AJointDrawnOnAValueSinkWritesNoneOfTheListsWriterStates) {
    Column_Joint();
    std::string lists[2];
    for (int tried = 0; tried < 2; ++tried) {
        Reset_Plot_Writer();
        Reset_Paragraph_Writer();
        lists[tried] = test_files::Written([&](FILE *f) {
            Open_Graphic_Block(f, 0, 0, 10, 5, 0.5, 0.5, 0.0, nullptr);
            Set_Line_Colour(10, 20, 30);
            Set_Text_Angle(0.25);
            Print_To_Optional_File(f, " -1\n");
            Set_Oli_Left_Indent(1.5);
            Write_Oli_Text(f, "Vorher");
            const Plot_Writer_State list_state = *Plot_Writer;
            if (tried) {
                Graphic_Value_Sink sink;
                ASSERT_EQ(0, Open_Graphic_Value_Sink(&sink));
                EXPECT_DOUBLE_EQ(200.0,
                                 Draw_Joint_Sketch(&joint, 0, nullptr, 20, 0, sink.stream, 1, 0));
                EXPECT_TRUE(test_plot_writer::Same_Fields(List_Plot_Writer, list_state));
                Close_Graphic_Value_Sink(&sink);
                EXPECT_GE(sink.blocks.size(), 2u); // the elevation and its views
            }
            EXPECT_TRUE(test_plot_writer::Same_Fields(*Plot_Writer, list_state));
            Write_Oli_Text(f, " und nachher\n");
            Set_Oli_Left_Indent(0.0);
            Write_Oli_Text(f, "Am Rand\n");
            Close_Oli_Paragraph(f);
        });
    }
    EXPECT_EQ(lists[1], lists[0]);
}

TEST_F(JointDrawing, BothSidesPutTheScaleLabelInTheMiddleAndNoConnectionLabel) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = g->side[0];
    double r = 0;
    std::string list = Draw(&r, JOINT_SIDE_BOTH, 20);
    ASSERT_DOUBLE_EQ(200.0, r);
    // W: w 320 + h_c 300 + w 320 + R_0 150 + b_A 300 + R_1 150 + b_B 300 = 1840; R = 150 + 1.2 r.
    double X_r = 1840 + 150 + 240;
    char label[160];
    snprintf(label, sizeof label, " 9 %f %f %f %f 202 \xaeMa\xe1stab 1:20.0\xaf\n", 0.5 * X_r / 200,
             -0.4, 0.5 * X_r / 200, -0.4);
    EXPECT_TRUE(Contains(list, label)) << list;
    EXPECT_FALSE(Contains(list, "M20,10.9"));
    EXPECT_EQ(1, Count(list, "\xaeHE300B\xaf"));
}

TEST_F(JointDrawing, HollowColumnShowsTheBeamProfileInstead) {
    Column_Joint();
    joint.geometry.column.profile.type = 8; // rectangular hollow section
    Joint_Record before = joint;
    test_files::Temp_Directory dir;
    Set_Joint_Sketch_File_Name(dir.File("POS10001.SPF").c_str());
    for (int run = 0; run < 2; run++) {
        double r = 0;
        std::string list = Draw(&r, 0, 0, 1);
        EXPECT_TRUE(Contains(list, "Tr\x84gerprofil:")) << list;
        EXPECT_TRUE(Contains(list, " 20  34\n50 125 125 255\n") ||
                    Contains(list, "50 125 125 255\n 20  34\n"))
            << list; // fill of slot 5 in every run
        EXPECT_GT(r, 0.0);
    }
    EXPECT_FALSE(Exists(dir.File("POS10001.SPF")));
    EXPECT_EQ(5, joint.geometry.side[0].member.profile.type);
    EXPECT_EQ(before.geometry.column.profile.type, joint.geometry.column.profile.type);
}

TEST_F(JointDrawing, InclinationsNeverGiveNanOrInf) {
    struct Case {
        int inclined;
        double alpha_b, alpha_v;
        int haunched;
    } cases[] = {{1, 0, 0, 0},  {1, 0.05, 0, 0}, {1, -0.05, 0, 0}, {1, 45, 0, 0}, {1, 89.999, 0, 0},
                 {1, 90, 0, 0}, {1, -90, 0, 0},  {1, 10, 10, 1},   {1, 5, 20, 1}, {0, 90, 90, 0}};
    for (const Case &c : cases) {
        for (int kind : {JOINT_KIND_BEAM_TO_COLUMN, JOINT_KIND_BEAM_SPLICE}) {
            TearDown();
            SetUp();
            if (kind == JOINT_KIND_BEAM_SPLICE)
                Beam_Splice();
            else
                Column_Joint();
            Beam_Member_Data *m = &joint.geometry.side[0].member;
            m->inclined = c.inclined;
            m->alpha_b = c.alpha_b;
            m->alpha_v = c.alpha_v;
            m->haunched = c.haunched;
            m->L_v = 400;
            test_files::Temp_Directory dir;
            Set_Joint_Sketch_File_Name(dir.File("S.SPF").c_str());
            double r = 0;
            std::string list = Draw(&r, 0, 0, 1);
            std::string sketch =
                Exists(dir.File("S.SPF")) ? test_files::Read_File(dir.File("S.SPF")) : "";
            EXPECT_TRUE(std::isfinite(r));
            if (c.inclined && std::fabs(c.alpha_b) > 89.9) { // upright: nothing to draw
                EXPECT_EQ(0.0, r);
                EXPECT_EQ("", list);
                EXPECT_EQ("", sketch);
            }
            for (const char *bad : {"nan", "inf", "NAN", "INF"}) {
                EXPECT_FALSE(Contains(list, bad)) << c.alpha_b << " " << kind;
                EXPECT_FALSE(Contains(sketch, bad)) << c.alpha_b << " " << kind;
            }
        }
    }
}

// The sketch file holds the elevation alone, headed by the position's number and title; the
// list is the same with and without it.
TEST_F(JointDrawing, SketchFileHoldsTheElevationWithItsTitle) {
    Column_Joint();
    strcpy(Current_Position_Text.position_title, "Rahmenecke 100% Achse B");
    test_files::Temp_Directory dir;
    std::string path = dir.File("POS10001.SPF");
    Set_Joint_Sketch_File_Name(path.c_str());
    double r = 0;
    std::string without = Draw(&r, 0, 0, 0);
    EXPECT_FALSE(Exists(path));
    std::string with = Draw(&r, 0, 0, 1);
    EXPECT_EQ(without, with);
    ASSERT_TRUE(Exists(path));
    std::string sketch = test_files::Read_File(path);
    EXPECT_TRUE(Contains(sketch, "12a: Rahmenecke 100% Achse B")) << sketch;
    EXPECT_TRUE(Contains(sketch, "*EOI"));
    // A call without the flag leaves the file alone.
    test_files::Write_File(path, "old");
    Draw(&r, 0, 0, 0);
    EXPECT_EQ("old", test_files::Read_File(path));
    // No list: the drawing still goes into the sketch file.
    r = Draw_Joint_Sketch(&joint, 0, nullptr, 0, 0, nullptr, 1, 1);
    EXPECT_NEAR(83.6, r, 1e-9);
    EXPECT_EQ(sketch, test_files::Read_File(path)); // the same figures as with a list
    EXPECT_EQ(1, Entries(dir.Path()));              // no working file stays behind
}

TEST_F(JointDrawing, FailedSketchFileKeepsTheOldOneAndTheList) {
    Column_Joint();
    test_files::Temp_Directory dir;
    std::string path = dir.File("POS10001.SPF");
    Set_Joint_Sketch_File_Name(path.c_str());
    double r = 0;
    std::string plain = Draw(&r, 0, 0, 0);
    test_files::Write_File(path, "old sketch");
    Set_Safe_Save_Space(100); // the disk fills up while the sketch is written
    EXPECT_EQ(plain, Draw(&r, 0, 0, 1));
    EXPECT_EQ("old sketch", test_files::Read_File(path));
    EXPECT_EQ(1, Entries(dir.Path()));
    Set_Safe_Save_Space(-1);
    if (geteuid() != 0) { // root writes into read-only folders
        std::string locked = dir.File("locked");
        ASSERT_TRUE(test_files::Make_Directories(locked + "/"));
        chmod(locked.c_str(), 0555);
        Set_Joint_Sketch_File_Name((locked + "/POS10001.SPF").c_str());
        EXPECT_EQ(plain, Draw(&r, 0, 0, 1));
        EXPECT_FALSE(Exists(locked + "/POS10001.SPF"));
        chmod(locked.c_str(), 0755);
    }
}

TEST_F(JointDrawing, NothingToDrawWritesNothing) {
    Column_Joint();
    joint.geometry.sides = JOINT_SIDE_LEFT; // the left side exists but is empty
    memset(&joint.geometry.side[1], 0, sizeof joint.geometry.side[1]);
    joint.geometry.column.profile.h = 0;
    joint.geometry.kind = JOINT_KIND_BEAM_SPLICE;
    joint.geometry.side[1].member.profile.type = 5;
    test_files::Temp_Directory dir;
    std::string path = dir.File("POS10001.SPF");
    Set_Joint_Sketch_File_Name(path.c_str());
    double r = 1;
    std::string list = Draw(&r, 1, 0, 1);
    EXPECT_EQ(0.0, r);
    EXPECT_EQ("", list);
    EXPECT_FALSE(Exists(path));
}

// The derived geometry for the edge cases that decide the elevation's extents.
TEST_F(JointDrawing, InclinedFlagAloneDecidesTheAngle) {
    Column_Joint();
    Drawing_Geometry flat{}, stored{};
    int side = -1;
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, 0, &flat, &side));
    joint.geometry.side[0].member.alpha_b = 30; // flag clear: not inclined
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, 0, &stored, &side));
    EXPECT_EQ(0.0, stored.side[0].t_b);
    EXPECT_EQ(1.0, stored.side[0].c_b);
    EXPECT_EQ(flat.W, stored.W);
    EXPECT_EQ(flat.H, stored.H);
    EXPECT_EQ(1070.0, flat.W); // w 320 + h_c 300 + R_0 150 + b_A 300
    EXPECT_EQ(630.0, flat.H);  // e_top 165 + h_sec 315 + e_bot 150
}

TEST_F(JointDrawing, ColumnEndingAtTheJointSetsTheRoomAbove) {
    struct Case {
        int cs;
        double e_1, e_top;
    } cases[] = {
        {CONNECTION_END_PLATE, 100, 39},    // e_1' - e_o
        {CONNECTION_END_PLATE, 61, 0},      // the plate reaches the column end
        {CONNECTION_END_PLATE, 40, 0},      // and beyond it
        {CONNECTION_WELDED, 100, 100},      // welded: e_1' itself
        {CONNECTION_END_PLATE, 0.001, 150}, // not an end: h_c / 2
    };
    for (const Case &c : cases) {
        Column_Joint();
        Beam_Side_Data *s0 = &joint.geometry.side[0];
        s0->connection_type = c.cs;
        s0->e_1_column = c.e_1;
        s0->h_p_o = 0; // no overhang above the flange
        Drawing_Geometry geo{};
        int side = -1;
        ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, 0, &geo, &side));
        EXPECT_DOUBLE_EQ(c.e_top, geo.side[0].e_top) << c.cs << " " << c.e_1;
    }
}

TEST_F(JointDrawing, TwoSidesWithAHeightOffsetShareTheRoomAbove) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = g->side[0];
    g->side[1].h_p_o = 40; // more room above on the left
    Drawing_Geometry level{}, offset{};
    int side = -1;
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, JOINT_SIDE_BOTH, &level, &side));
    g->side_offset = 0.005;
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, JOINT_SIDE_BOTH, &offset, &side));
    EXPECT_DOUBLE_EQ(190.0, level.side[0].e_top); // 150 + 40 of the left side
    EXPECT_DOUBLE_EQ(offset.side[0].e_top, offset.side[1].e_top);
    EXPECT_DOUBLE_EQ(level.H + 0.005, offset.H);
}

TEST_F(JointDrawing, SplicesAndCutHaunches) {
    Beam_Splice();
    Drawing_Geometry geo{};
    int side = -1;
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, 0, &geo, &side));
    EXPECT_DOUBLE_EQ(840.0, geo.side[0].w_s); // both halves: 2 (t_p 20 + l_s 400)
    EXPECT_DOUBLE_EQ(420.0, geo.x_0);
    EXPECT_DOUBLE_EQ(1280.0, geo.W);
    EXPECT_DOUBLE_EQ(430.0, geo.H);

    // A welded splice with a gap of 10 mm: half the gap on each side of the axis.
    Beam_Side_Data *s0 = &joint.geometry.side[0];
    s0->connection_type = CONNECTION_WELDED;
    joint.geometry.intermediate_plate.t = 10;
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, 0, &geo, &side));
    EXPECT_DOUBLE_EQ(10.0, geo.side[0].G);
    EXPECT_DOUBLE_EQ(5.0 + 400.0, geo.side[0].w); // G/2 + l_s

    // A haunch longer than twice the stub, no stiffener at its end: cut at 3 l_s.
    Column_Joint();
    Beam_Member_Data *m = &joint.geometry.side[0].member;
    m->haunched = 1;
    m->alpha_v = 10;
    m->L_v = 1000; // > 2 * 300, and L_v + h/2 = 1150 > 3 l_s
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, 0, &geo, &side));
    EXPECT_TRUE(geo.side[0].cut);
    EXPECT_DOUBLE_EQ(20.0 + 900.0, geo.side[0].w); // t_p + 3 l_s
    m->L_v = 500;                                  // not cut: X = L_v + h/2, reserve doubled
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, 0, &geo, &side));
    EXPECT_FALSE(geo.side[0].cut);
    EXPECT_DOUBLE_EQ(20.0 + 650.0, geo.side[0].w);
    EXPECT_DOUBLE_EQ(300.0, geo.side[0].R_s);
}

// Largest x (sheet cm) of the line, rectangle and polygon records of a list.
double Largest_X(const std::string &list) {
    double largest = -1e9;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find('\n', at);
        std::string line = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? list.size() : end + 1;
        double v[40];
        int n = 0, kind = 0, count = 0, used = 0;
        const char *c = line.c_str();
        if (sscanf(c, " %d%n", &kind, &used) != 1 || (kind != 1 && kind != 18 && kind != 24))
            continue;
        c += used;
        if (kind == 18 && sscanf(c, " %d%n", &count, &used) == 1)
            c += used;
        while (n < 40 && sscanf(c, " %lf%n", &v[n], &used) == 1) {
            c += used;
            n++;
        }
        for (int i = 0; i < n; i += 2)
            largest = std::fmax(largest, v[i]);
    }
    return largest;
}

// A long haunch without an end stiffener is broken off at x_cut = x_j + w = 300 + 20 + 3 l_s:
// nothing lies beyond it, and the haunch depth is not dimensioned; a shorter one is whole.
TEST_F(JointDrawing, CutHaunchStopsAtTheBreakLine) {
    Column_Joint();
    Beam_Member_Data *m = &joint.geometry.side[0].member;
    m->haunched = 1;
    m->alpha_v = 10;
    m->t_f_v = 10;
    m->profile.rolled = 0; // welded: the haunch flange end is drawn too
    m->L_v = 1000;
    double r = 0;
    std::string cut = Draw(&r, 0, 0);
    ASSERT_GT(r, 0.0);
    const std::string elevation = cut.substr(0, cut.find("Schnitt A-A")); // the section stands beside
    EXPECT_LE(Largest_X(elevation), 1220.0 / r + 1e-6) << cut;
    EXPECT_GT(Largest_X(elevation), 1220.0 / r - 1e-6); // the stub reaches the break line
    // The haunch end's dimension (88) is cut away; the section axis and the dimensions of
    // the elevation write text records of their own.
    EXPECT_FALSE(Contains(cut, "\xae" "88\xaf"));
    m->L_v = 500;
    std::string whole = Draw(&r, 0, 0);
    EXPECT_TRUE(Contains(whole, "\xae" "88\xaf"));
    EXPECT_FALSE(Contains(whole, "nan"));
}

// The connection label's text by the joint's flags and the side's bolts.
TEST_F(JointDrawing, ConnectionLabelText) {
    struct Case {
        int cs, uniform_steel, user_grade, user_strength, non_standard;
        const char *label; // null: no label at all
    } cases[] = {
        {CONNECTION_END_PLATE, 1, 0, 0, 0, "\xaeS235,M20,10.9(HV)\xaf"},
        {CONNECTION_WELDED, 0, 0, 0, 0, nullptr},
        {CONNECTION_WELDED, 1, 0, 0, 0, "\xaeS235\xaf"},
        {CONNECTION_END_PLATE, 1, 1, 0, 0, "\xaeM20,10.9(HV)\xaf"},
        {CONNECTION_END_PLATE, 1, 0, 1, 0, "\xaeS235,M20\xaf"},
        {CONNECTION_END_PLATE, 1, 0, 0, 1, "\xaeS235\xaf"},
        {CONNECTION_END_PLATE, 0, 0, 0, 1, nullptr},
    };
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        Column_Joint();
        Beam_Side_Data *s0 = &joint.geometry.side[0];
        s0->connection_type = c.cs;
        joint.uniform_steel = c.uniform_steel;
        joint.steel.user_values = c.user_grade;
        s0->fastener.user_strengths = c.user_strength;
        s0->fastener.non_standard = c.non_standard;
        double r = 0;
        std::string list = Draw(&r, 0, 0);
        // The label stands between the font records 7 and 9 (its place: the first test).
        size_t at = list.find(" 7 7\n 9 ");
        if (!c.label) {
            EXPECT_EQ(std::string::npos, at) << c.cs;
            continue;
        }
        ASSERT_NE(std::string::npos, at) << c.label;
        size_t end = list.find("\n 7 9\n", at);
        ASSERT_NE(std::string::npos, end);
        std::string line = list.substr(at, end - at);
        EXPECT_EQ(std::string(c.label), line.substr(line.size() - strlen(c.label))) << line;
    }
}

// Welds of the end plate: a missing throat leaves its marks and labels out; a plate ending
// inside the upper flange moves the outer mark to the plate end and has no inner root there
// when it ends before the flange's inner face.
TEST_F(JointDrawing, EndPlateWeldsFollowThroatsAndOverhangs) {
    struct Case {
        double a_f, a_w, h_po;
        int one_sided, two_sided;
    } cases[] = {
        {6, 4, 15, 4, 1},    {0, 4, 15, 0, 1},
        {6, 0, 15, 4, 0},    {6, 4, -0.001, 4, 1}, // ends within the flange: outer and inner labels
        {6, 4, -10.7, 3, 1}, // at the flange's inner face: no inner root at the top
        {6, 4, -12, 3, 1},
    };
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        Column_Joint();
        Beam_Side_Data *s0 = &joint.geometry.side[0];
        s0->top_weld.a = s0->bottom_weld.a = c.a_f;
        s0->web_weld.a = c.a_w;
        s0->h_p_o = c.h_po;
        double r = 0;
        std::string list = Draw(&r, 0, 0);
        EXPECT_EQ(c.one_sided, Count(list, "\xae"
                                           "a6\xaf"))
            << c.a_f << " " << c.h_po;
        EXPECT_EQ(c.two_sided, Count(list, "\xae"
                                           "a4\xaf"))
            << c.a_w;
    }
}

// Fixtures in the joint's text form: the drawing of a record read back from its text is the
// drawing of the record itself, so the text carries everything the drawing reads.
TEST_F(JointDrawing, FixturesReadFromTheTextFormDrawTheSame) {
    struct Case {
        const char *file;
        int two_sides, hollow, selection;
        double scale;
        const char *expect;
    } cases[] = {
        {"column_joint_two_sides.joint", 1, 0, JOINT_SIDE_BOTH, 20,
         " 202 \xaeMa\xe1stab 1:20.0\xaf"},
        {"hollow_column.joint", 0, 1, 0, 0, "Tr\x84gerprofil:"},
    };
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        Column_Joint();
        if (c.two_sides) {
            joint.geometry.sides = JOINT_SIDE_BOTH;
            joint.geometry.side[1] = joint.geometry.side[0];
        }
        if (c.hollow)
            joint.geometry.column.profile.type = 8;
        const std::string text =
            test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Joint_Record(f, &joint)); });
        test_files::Expect_Golden(c.file, text);
        Joint_Record back = {};
        Init_Joint(&back);
        {
            test_files::Text_Stream stream(
                test_files::Read_File(std::string(STAHL_TEST_DATA) + "/" + c.file));
            ASSERT_EQ(0, Read_Joint_Record(stream.file, &back)) << c.file;
        }
        double r = 0, r_back = 0;
        std::string own = Draw(&r, c.selection, c.scale);
        std::string read = test_files::Written([&](FILE *list) {
            r_back = Draw_Joint_Sketch(&back, c.selection, nullptr, c.scale, 0, list, 1, 0);
        });
        EXPECT_TRUE(Contains(read, c.expect)) << c.file << read;
        EXPECT_FALSE(Contains(read, "nan"));
        if (!c.hollow) {
            EXPECT_EQ(own, read) << c.file;
            EXPECT_DOUBLE_EQ(r, r_back);
        }
        Release_Joint(&back);
    }
}

// The column's end at the joint: placed by e_1' (y_e = e_top - e_1' + e_o - h_po), drawn as
// a black edge only when e_1' exceeds 0.1, else only as the thin line in the body colour.
// W stays 1070 mm, so r = 83.6 and the column spans x 0 .. 3.588517 cm.
TEST_F(JointDrawing, ColumnEndIsBlackOnlyWhenTheColumnEnds) {
    struct Case {
        double e_1;
        const char *y; // y_e in sheet cm
        bool black;
    } cases[] = {
        {0, "0.000000", false},    // runs on: the body starts at y = 0
        {0.05, "0.729067", false}, // e_top 15: y_e = 15 - 0.05 + 61 - 15 = 60.95 mm
        {100, "0.000000", true},   // e_top 54: y_e = 0
    };
    for (const Case &c : cases) {
        Column_Joint();
        joint.geometry.side[0].e_1_column = c.e_1;
        double r = 0;
        std::string list = Draw(&r, 0, 0);
        ASSERT_NEAR(83.6, r, 1e-9);
        std::string end = std::string(" 1  3.588517 ") + c.y + " 0.000000 " + c.y + "\n";
        EXPECT_TRUE(Contains(list, "50 125 125 255\n 4 1\n" + end)) << c.e_1 << list;
        EXPECT_EQ(c.black, Contains(list, "50 0 0 0\n 4 2\n" + end)) << c.e_1;
    }
}

// Side 1 drawn alone: the column stands right of the face, its first flange at the face.
TEST_F(JointDrawing, LeftSideAloneMirrorsTheColumn) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_LEFT;
    g->side[1] = g->side[0];
    Drawing_Geometry geo{};
    int side = -1;
    ASSERT_EQ(0, _Derive_Joint_Drawing(&joint, JOINT_SIDE_LEFT, &geo, &side));
    // Section B-B (300) and its reserve (150) on the left, then the stub w 320: face at 770.
    EXPECT_DOUBLE_EQ(770.0, geo.x_0);
    EXPECT_DOUBLE_EQ(1070.0, geo.W);
    double r = 0;
    std::string list = Draw(&r, JOINT_SIDE_LEFT, 0);
    ASSERT_NEAR(83.6, r, 1e-9);
    // The column body from the face x 770 to x 1070 (9.210526 .. 12.799043 cm).
    EXPECT_TRUE(Contains(list, " 18 4 9.210526 0.000000 9.210526 7.535885 12.799043 7.535885 "
                               "12.799043 0.000000 \n"))
        << list;
    EXPECT_EQ(1, Count(list, "\xaeHE300B\xaf"));
}

// Side 1 alone with unequal column flanges (t_f 19, t_fu 30): the first flange (19) lies at
// the face x 770, its inner face at 789; the second's inner face at 770 + 300 - 30 = 1040;
// both from the run-on end y 0 to H. A parametrised column profile is not named.
TEST_F(JointDrawing, LeftSideAloneFirstFlangeAtTheFaceAndNoNameWithoutCatalogue) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_LEFT;
    g->side[1] = g->side[0];
    g->column.profile.t_fu = 30;
    g->column.profile.kind = PROFILE_KIND_PARAMETRISED;
    double r = 0;
    std::string list = Draw(&r, JOINT_SIDE_LEFT, 0);
    ASSERT_NEAR(83.6, r, 1e-9);
    for (double x : {789.0, 1040.0}) {
        char line[96];
        snprintf(line, sizeof line, "50 0 0 0\n 4 2\n 1  %f 0.000000 %f 7.535885\n", x / r, x / r);
        EXPECT_TRUE(Contains(list, line)) << x << list;
    }
    EXPECT_EQ(0, Count(list, "\xaeHE300B\xaf"));
}

// A welded splice with a gap of 10 mm: both beam ends drawn from side 0, their faces 5 mm
// either side of the axis x_0 = 405 (G/2 + l_s).
TEST_F(JointDrawing, WeldedSpliceGapPutsTheFacesEitherSideOfTheAxis) {
    Beam_Splice();
    joint.geometry.side[0].connection_type = CONNECTION_WELDED;
    joint.geometry.intermediate_plate.t = 10;
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    ASSERT_GT(r, 0.0);
    for (double face : {410.0, 400.0}) {
        char body[120];
        snprintf(body, sizeof body, " 18 4 %f 0.000000 %f %f ", face / r, face / r, 400 / r);
        EXPECT_EQ(1, Count(list, body)) << face << list;
    }
}

} // namespace

// A reading told to stop where a block does not read (as the scale's decision reads) tells
// whether each block reads as the whole reading does: the blocks of the column joint and of
// the beam splice, with their views, drawn at every whole scale from 1:10 to 1:40. Read whole,
// a block that reads is never cut short.
TEST_F(JointDrawing, AReadingStoppedWhereABlockDoesNotReadDecidesAsTheWholeReading) {
    int read = 0, unread = 0;
    for (const bool splice : {false, true}) {
        TearDown();
        SetUp();
        if (splice)
            Beam_Splice();
        else
            Column_Joint();
        for (int n = 10; n <= 40; ++n) {
            SCOPED_TRACE((splice ? "splice at 1:" : "column joint at 1:") + std::to_string(n));
            Graphic_Value_Sink sink;
            ASSERT_EQ(0, Open_Graphic_Value_Sink(&sink));
            Draw_Joint_Sketch(&joint, 0, nullptr, n, 0, sink.stream, 1, 0);
            Close_Graphic_Value_Sink(&sink);
            for (const Graphic_Block_Value &block : sink.blocks) {
                const double width = oli_layout::Page_Text_Width - std::fmax(block.margins[0], 0.0);
                const Drawing_Reading whole =
                    _Read_Drawing_Block(block, width, nullptr, block.margins[0]);
                const Drawing_Reading stopped =
                    _Read_Drawing_Block(block, width, nullptr, block.margins[0], true);
                EXPECT_EQ(_Reads(whole), _Reads(stopped));
                EXPECT_EQ(stopped.cut, !_Reads(whole) && stopped.cut);
                (_Reads(whole) ? read : unread) += 1;
            }
        }
    }
    // Both kinds among them.
    EXPECT_GE(read, 20);
    EXPECT_GE(unread, 5);
}
