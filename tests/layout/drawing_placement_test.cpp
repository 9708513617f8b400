// A drawing decides its scale on its labels placed as the layout will place them: the labels'
// ink in the layout's face (platform/label_widths) is the layout's ink measured with its
// fonts, and the drawing's placement of each block of the shipped examples is the layout's
// placement of the same block, box by box.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_mode.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "frame/catalogue.h"
#include "frame/position.h"
#include "jointcheck/calc_model.h"
#include "material/nad_active.h"
#include "oli/graphic_value.h"
#include "platform/drawing_labels.h"
#include "platform/label_widths.h"
#include "platform/layout/cp850.h"
#include "platform/layout/list_layout.h"
#include "platform/layout/list_reader.h"
#include "platform/layout/page_layout.h"
#include "platform/layout/page_render.h"
#include "tests/support/list_drawing.h"
#include "tests/support/refresh_run.h"
#include "tests/support/test_files.h"

namespace {

using namespace oli_layout;

struct Example {
    const char *folder, *stem;
    double scale; // the scale asked for: 0 as the example gives it
    int entry = 0; // another connection of the catalogue in its place: its id
};
const Example Examples[] = {
    {"ih-column-joint", "POS1", 0},  {"ih-column-joint", "POS1", 20},
    {"beam-splice", "POS2", 0},      {"beam-splice", "POS2", 10},
    {"ih-resistances", "POS3", 0},
};

std::string Name(const Example &e) {
    return std::string(e.folder) + (e.scale > 0 ? " at 1:" + std::to_string(int(e.scale)) : "");
}

class Drawing_Placement_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        test_files::Set_Shipped_Environment(directory.Path());
        Refresh_Mode = 1;
    }
    void TearDown() override {
        test_files::Clear_Shipped_Environment();
        Refresh_Mode = 0;
    }

    // The example's list, refreshed at its scale.
    std::string Refreshed_List(const Example &e) {
        Typified_Connection record = {};
        const std::string shipped = std::string(STAHL_SOURCE_DIR) + "/examples/" + e.folder +
                                    "/" + e.stem + "_01.INP";
        test_files::Text_Stream in(test_files::Read_File(shipped));
        EXPECT_EQ(Read_Typified_Connection(in.file, &record), 0) << shipped;
        EXPECT_EQ(Read_Old_EC2_NAD(in.file), 0);
        Read_Active_NAD_Name(in.file);
        if (e.scale > 0) {
            record.options.print_graphics = record.options.print_sketches = 1;
            record.options.graphics_scale = e.scale;
        }
        if (e.entry > 0) {
            EXPECT_EQ(Read_Connection_Catalogue(), 0);
            record.entry.id = e.entry;
            EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
        }
        const std::string input = test_files::Written([&](FILE *file) {
            EXPECT_EQ(Write_Typified_Connection(file, &record), 0);
            Save_Active_NAD_Name(file, 0);
        });
        Free_Typified_Connection(&record);
        return test_files::Refreshed_List_Of(directory.File(e.stem), input);
    }

    test_files::Temp_Directory directory;
};

// A block as the layout's reader gets it, as the drawing reads its blocks.
Graphic_Block_Value Value_Of(const Graphic_Block &graphic) {
    Graphic_Block_Value value;
    std::copy(graphic.window, graphic.window + 4, value.window);
    for (const Graphic_Record &r : graphic.records)
        Add_Graphic_Value_Record(&value, r.kind, r.values, r.text);
    return value;
}

// How near a text's ink as label_widths measures it comes to the layout's (cm): a hundredth of a
// millimetre for every twenty characters, the table rounding each character's advance to a
// thousandth of an em (a long scale line, "Maßstab 1:9.0 (gewählt 1:20.0, zu klein für die
// Beschriftung)", ends a hundredth of a millimetre and more away).
double Ink_Tolerance(std::string_view text) {
    return 0.001 * std::max(1.0, double(text.size()) / 20);
}

// The list's graphic blocks, each from its head to its end record.
std::vector<std::string> Graphic_Blocks(const std::string &list) {
    std::vector<std::string> blocks;
    for (size_t at = list.find("#SHOWGRAFIC\n"); at != std::string::npos;
         at = list.find("#SHOWGRAFIC\n", at + 1)) {
        const size_t end = list.find("\n -1\n", at);
        if (end == std::string::npos)
            break;
        blocks.push_back(list.substr(at, end + 5 - at));
    }
    return blocks;
}

// Every drawing label of the examples (each text of each block at its text height, as the
// drawing reads it) is as wide and as high in label_widths as in the layout's fonts, to a
// hundredth of a millimetre (a long text a little more: Ink_Tolerance): its advance (which
// centres and right-aligns it) and its ink.
TEST_F(Drawing_Placement_Test, TheLabelsInkIsTheLayoutsInk) {
    Pdf_Pages fonts;
    ASSERT_TRUE(fonts.open_counting());
    for (const Example &e : Examples) {
        SCOPED_TRACE(Name(e));
        const std::string list = Refreshed_List(e);
        int measured = 0;
        for (const std::string &block : Graphic_Blocks(list)) {
            List_Reader reader(block);
            List_Item item;
            ASSERT_EQ(reader.next(item), 1);
            ASSERT_EQ(item.kind, List_Item::Graphic);
            std::vector<Drawing_Record> records;
            for (const Graphic_Record &r : item.graphic.records)
                records.push_back({r.kind, r.values, r.text});
            // Each text measured both ways, in the order the reading asks for them.
            struct Measure {
                std::string text;
                double size, advance, ink[4];
            };
            std::vector<Measure> own, cairo;
            const Text_Ink own_ink = [&](std::string_view text, double size, double ink[4]) {
                const double advance = Label_Ink(text, size, ink);
                own.push_back({std::string(text), size, advance, {ink[0], ink[1], ink[2], ink[3]}});
                return advance;
            };
            const Text_Ink cairo_ink = [&](std::string_view text, double size, double ink[4]) {
                const cairo_text_extents_t x = fonts.extents(Sans, size, Cp850_To_Utf8(text));
                ink[0] = x.x_bearing;
                ink[1] = x.y_bearing;
                ink[2] = x.x_bearing + x.width;
                ink[3] = x.y_bearing + x.height;
                cairo.push_back({std::string(text), size, x.x_advance,
                                 {ink[0], ink[1], ink[2], ink[3]}});
                return x.x_advance;
            };
            Read_Drawing_Labels(records, item.graphic.window, 0, 0, 1, 1, own_ink);
            Read_Drawing_Labels(records, item.graphic.window, 0, 0, 1, 1, cairo_ink);
            ASSERT_EQ(own.size(), cairo.size());
            for (size_t i = 0; i < own.size(); ++i) {
                const Measure &a = own[i], &b = cairo[i];
                SCOPED_TRACE("\"" + Cp850_To_Utf8(a.text) + "\" at " + std::to_string(a.size));
                EXPECT_NEAR(a.advance, b.advance, Ink_Tolerance(a.text));
                for (int k = 0; k < 4; ++k)
                    EXPECT_NEAR(a.ink[k], b.ink[k], Ink_Tolerance(a.text)) << k;
                ++measured;
            }
        }
        EXPECT_GT(measured, 20);
    }
}

// Each block of the examples, the elevation (whose labels decide the scale) first among
// them, placed by the drawing as it reads it before it writes the list and laid out alone
// by the layout: the same labels, each at the same place relative to the block's origin
// within a hundredth of a millimetre (Ink_Tolerance), at the size the layout sets them. A
// drawing at a scale asked for is read in memory without its scale line, which it words
// after, and which is no label of it where read from the list: its elevation is compared
// without that line too.
TEST_F(Drawing_Placement_Test, TheDrawingPlacesEachBlocksLabelsAsTheLayoutDoes) {
    for (const Example &e : Examples) {
        SCOPED_TRACE(Name(e));
        const std::string list = Refreshed_List(e);
        int compared = 0;
        std::vector<std::string> blocks = Graphic_Blocks(list);
        for (const std::string &block : Graphic_Blocks(list)) {
            const size_t line = block.find("\xae" "Ma\xe1stab 1:");
            if (line == std::string::npos)
                continue;
            const size_t start = block.rfind('\n', line) + 1;
            blocks.push_back(block.substr(0, start) + block.substr(block.find('\n', line) + 1));
        }
        for (const std::string &block : blocks) {
            // A symbol's texts are fitted with its drawing by the layout alone.
            List_Reader reader(block);
            List_Item item;
            ASSERT_EQ(reader.next(item), 1);
            if (std::any_of(item.graphic.records.begin(), item.graphic.records.end(),
                            [](const Graphic_Record &r) { return r.kind == 27 || r.kind == 34; }))
                continue;
            Painted_Drawing drawn;
            _Read_Drawing_Block(Value_Of(item.graphic), Area_Width, &drawn);
            // A text drawn twice at one place is painted once.
            std::vector<Painted_Label> once;
            for (const Painted_Label &l : drawn.labels) {
                const bool again =
                    !once.empty() && once.back().text == l.text &&
                    std::equal(l.box, l.box + 4, once.back().box,
                               [](double a, double b) { return std::fabs(a - b) < 1e-9; });
                if (!again)
                    once.push_back(l);
            }
            std::vector<Painted_Drawing> laid;
            ASSERT_EQ(Painted_Drawings_Of_List(block, &laid), 0);
            ASSERT_EQ(laid.size(), 1u);
            // The scale line is text about the drawing, which its reading leaves out.
            Painted_Drawing &layout = laid[0];
            std::erase_if(layout.labels, [](const Painted_Label &l) { return l.caption; });
            if (once.empty() && layout.labels.empty())
                continue;
            // The block named by its window.
            const size_t window = block.find("\n-1\n") + 4;
            SCOPED_TRACE(block.substr(window, block.find('\n', window) - window));
            EXPECT_NEAR(drawn.label_factor, layout.label_factor, 1e-9);
            // The block's origin: its space begins half a centimetre before it.
            const double x0 = layout.space[0] - drawn.space[0];
            const double y0 = layout.space[1] - drawn.space[1];
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(drawn.space[k] + (k % 2 ? y0 : x0), layout.space[k], 0.001)
                    << "space " << k;
            ASSERT_EQ(once.size(), layout.labels.size());
            int apart = 0;
            std::string first;
            for (size_t i = 0; i < once.size(); ++i) {
                const Painted_Label &a = once[i], &b = layout.labels[i];
                EXPECT_EQ(Cp850_To_Utf8(a.text), b.text) << i;
                double most = 0;
                for (int k = 0; k < 4; ++k)
                    most = std::max(most, std::fabs(a.box[k] + (k % 2 ? y0 : x0) - b.box[k]));
                if (most > Ink_Tolerance(a.text) && apart++ == 0)
                    first = "\"" + b.text + "\" " + std::to_string(most) + " cm apart";
                ++compared;
            }
            EXPECT_EQ(apart, 0) << "of " << once.size() << ", the first " << first;
        }
        EXPECT_GT(compared, 20);
    }
}

// The scale line is the drawing's caption and stands below its labels: the beam splice at
// 1:19, 1:20 and 1:25, where a weld's "a7" on a long leader and the left beam's "IPE400" a
// centimetre from its beam stood below it, laid out with no label's ink below the caption's
// top, the caption within the drawing's space.
TEST_F(Drawing_Placement_Test, TheScaleLineStandsBelowTheDrawingsLabels) {
    const std::string caption = Cp850_To_Utf8("Ma\xe1stab 1:");
    for (double scale : {19.0, 20.0, 25.0}) {
        const Example e = {"beam-splice", "POS2", scale};
        SCOPED_TRACE(Name(e));
        std::vector<Painted_Drawing> drawings;
        ASSERT_EQ(Painted_Drawings_Of_List(Refreshed_List(e), &drawings), 0);
        int captions = 0;
        for (const Painted_Drawing &d : drawings) {
            const auto line =
                std::find_if(d.labels.begin(), d.labels.end(),
                             [&](const Painted_Label &l) { return l.text.rfind(caption, 0) == 0; });
            if (line == d.labels.end())
                continue;
            ++captions;
            size_t above = 0;
            for (const Painted_Label &l : d.labels)
                if (&l != &*line) {
                    EXPECT_LE(l.box[3], line->box[1]) << "\"" << l.text << "\"";
                    ++above;
                }
            EXPECT_GT(above, 20u);
            EXPECT_EQ(Labels_Outside(d), 0);
        }
        EXPECT_EQ(captions, 1);
    }
}

// The drawing the page paints is the drawing whose reading decided its scale. The three
// examples chosen at 1:100, each drawn at its threshold with the long scale line ("zu klein für
// die Beschriftung"), and chosen at that threshold, drawn as chosen with the short one: the
// list's blocks of the drawing read as the drawing reads itself, and painted by the page, every
// label at the same place in its block and all at the size the list gives them (before, the long
// line shrank them to 85 % and moved them); and the drawing reads there (the third example's
// "IPE300" at its beam at 1:25, where the line's room had set it 2 cm off).
TEST_F(Drawing_Placement_Test, TheDrawingPrintedIsTheDrawingItsScaleWasDecidedOn) {
    const std::string too_small = "zu klein f\x81r die Beschriftung";
    for (const Example &own : {Example{"ih-column-joint", "POS1", 100},
                               Example{"beam-splice", "POS2", 100},
                               Example{"ih-resistances", "POS3", 100}}) {
        SCOPED_TRACE(Name(own));
        std::string list = Refreshed_List(own);
        // The drawing's blocks: its elevation and the views under it.
        const Joint_Record *joint = &Joint_Check_Copy;
        std::vector<Painted_Drawing> here;
        ASSERT_GE(Joint_Drawing_Reads_At(joint, joint->geometry.sides, 20, joint->loads.kind,
                                         joint->options.result_detail, nullptr, 0, &here),
                  0);
        ASSERT_FALSE(here.empty());
        std::vector<Graphic_Block_Value> blocks;
        std::string line;
        ASSERT_TRUE(list_drawing::Blocks_From_Elevation(list, here.size(), &blocks, &line));
        ASSERT_NE(line.find(too_small), std::string::npos) << line;
        const double threshold = atof(line.c_str() + strlen("Ma\xe1stab 1:"));
        for (double chosen : {100.0, threshold}) {
            SCOPED_TRACE("chosen 1:" + std::to_string(chosen));
            if (chosen != 100.0)
                list = Refreshed_List({own.folder, own.stem, chosen});
            ASSERT_TRUE(list_drawing::Blocks_From_Elevation(list, here.size(), &blocks, &line));
            char drawn[32];
            snprintf(drawn, sizeof drawn, "Ma\xe1stab 1:%.1f", threshold);
            EXPECT_EQ(line.rfind(drawn, 0), 0u) << line;
            EXPECT_EQ(line.find(too_small) != std::string::npos, chosen == 100.0) << line;
            std::vector<Painted_Drawing> read, painted;
            EXPECT_EQ(Read_Joint_Drawing_Blocks(blocks, &read), 1);
            ASSERT_TRUE(list_drawing::Painted_From_Elevation(list, blocks.size(), &painted));
            for (const Painted_Drawing &d : painted)
                EXPECT_EQ(d.label_factor, 1.0);
            const std::vector<list_drawing::Difference> differ =
                list_drawing::Differences(read, painted);
            EXPECT_TRUE(differ.empty()) << differ.size() << " labels differ, the first in block "
                                        << differ[0].block << ": \"" << differ[0].text << "\" "
                                        << differ[0].off << " cm off";
        }
    }
}

// A drawing tried at a scale is read from its blocks kept as values while it is drawn; the
// layout reads the same blocks from the list. The examples' joints (as their refresh draws
// them) at their own scale and at 1:10, 1:20, 1:50 and 1:100, the views under the elevation
// with it: block for block the same window and margins, record for record the same kind,
// numbers to the bit and text, and the same reading of their labels, count for count.
TEST_F(Drawing_Placement_Test, ABlockKeptAsValuesIsTheBlockTheListsReaderReads) {
    const Example own[] = {
        {"ih-column-joint", "POS1", 0}, {"beam-splice", "POS2", 0}, {"ih-resistances", "POS3", 0}};
    auto bits = [](double v) { return std::bit_cast<unsigned long long>(v); };
    for (const Example &e : own) {
        SCOPED_TRACE(Name(e));
        ASSERT_NE(Refreshed_List(e), "");
        const Joint_Record *joint = &Joint_Check_Copy;
        int records = 0;
        for (double scale : {0.0, 10.0, 20.0, 50.0, 100.0}) {
            SCOPED_TRACE("1:" + std::to_string(int(scale)));
            auto draw = [&](FILE *f) {
                Draw_Joint_Sketch(joint, joint->geometry.sides, nullptr, scale, joint->loads.kind,
                                  f, joint->options.result_detail, 0);
            };
            const std::string list = test_files::Written(draw);
            Graphic_Value_Sink sink;
            ASSERT_EQ(Open_Graphic_Value_Sink(&sink), 0);
            draw(sink.stream);
            Close_Graphic_Value_Sink(&sink);
            EXPECT_EQ(sink.stray_bytes, 0);
            // The list's blocks, each with the margins last set before it.
            List_Reader reader(list);
            List_Item item;
            std::vector<Graphic_Block> graphics;
            std::vector<std::array<double, 2>> margins;
            std::array<double, 2> set = {0, 0};
            int status;
            while ((status = reader.next(item)) == 1) {
                if (item.kind == List_Item::Directive && item.name == "setMarginsCM" &&
                    item.arguments.size() == 3 && item.arguments[0] == 1)
                    set = {item.arguments[1], item.arguments[2]};
                if (item.kind == List_Item::Graphic) {
                    graphics.push_back(item.graphic);
                    margins.push_back(set);
                }
            }
            ASSERT_EQ(status, 0) << reader.error();
            ASSERT_EQ(sink.blocks.size(), graphics.size());
            for (size_t b = 0; b < graphics.size(); ++b) {
                SCOPED_TRACE("block " + std::to_string(b));
                const Graphic_Block_Value &kept = sink.blocks[b];
                const Graphic_Block_Value read = Value_Of(graphics[b]);
                EXPECT_TRUE(kept.ended);
                for (int k = 0; k < 4; ++k)
                    EXPECT_EQ(bits(kept.window[k]), bits(read.window[k])) << "window " << k;
                EXPECT_EQ(kept.margins[0], margins[b][0]);
                EXPECT_EQ(kept.margins[1], margins[b][1]);
                ASSERT_EQ(kept.records.size(), read.records.size());
                int differing = 0;
                std::string first;
                for (size_t r = 0; r < read.records.size(); ++r) {
                    const Graphic_Value_Record &a = kept.records[r], &c = read.records[r];
                    const std::span<const double> x = Graphic_Value_Numbers(kept, a),
                                                  y = Graphic_Value_Numbers(read, c);
                    const bool same =
                        a.kind == c.kind &&
                        Graphic_Value_Text(kept, a) == Graphic_Value_Text(read, c) &&
                        std::equal(x.begin(), x.end(), y.begin(), y.end(),
                                   [&](double u, double v) { return bits(u) == bits(v); });
                    if (!same && differing++ == 0)
                        first =
                            "record " + std::to_string(r) + " of kind " + std::to_string(c.kind);
                    ++records;
                }
                EXPECT_EQ(differing, 0) << "the first: " << first;
                const double width = std::fmax(Page_Text_Width - std::fmax(kept.margins[0], 0.0) -
                                                   std::fmax(kept.margins[1], 0.0),
                                               0.0);
                const Drawing_Reading x =
                    _Read_Drawing_Block(kept, width, nullptr, kept.margins[0]);
                const Drawing_Reading y = _Read_Drawing_Block(read, width, nullptr, margins[b][0]);
                EXPECT_EQ(x.labels, y.labels);
                EXPECT_EQ(x.crossed, y.crossed);
                EXPECT_EQ(x.covering, y.covering);
                EXPECT_EQ(x.outside, y.outside);
                EXPECT_EQ(x.nearer_other, y.nearer_other);
                EXPECT_EQ(x.off_figure, y.off_figure);
                EXPECT_EQ(x.number_off, y.number_off);
                EXPECT_EQ(x.name_away, y.name_away);
                EXPECT_EQ(x.leader_across, y.leader_across);
                EXPECT_EQ(x.decimal_apart, y.decimal_apart);
                EXPECT_EQ(x.within_text, y.within_text);
            }
        }
        EXPECT_GT(records, 1000);
    }
}

// Every number of the beam splice's drawing chosen at 1:20 stands at its figure or on a leader
// to it, as the drawing reads its blocks: the plate's breadth chain in the Details writes its
// middle "70" 8 mm under the chain, for want of room on its span, and it is led back there.
TEST_F(Drawing_Placement_Test, EveryNumberOfTheSpliceStandsAtItsFigureOrIsLedToIt) {
    const std::string list = Refreshed_List({"beam-splice", "POS2", 20});
    int blocks = 0;
    List_Reader reader(list);
    List_Item item;
    int status;
    while ((status = reader.next(item)) == 1) {
        if (item.kind != List_Item::Graphic)
            continue;
        const Drawing_Reading reading = _Read_Drawing_Block(Value_Of(item.graphic), Area_Width);
        EXPECT_EQ(reading.off_figure, 0) << "block " << blocks;
        blocks += reading.labels > 0;
    }
    ASSERT_EQ(status, 0) << reader.error();
    EXPECT_GE(blocks, 3);
}

// No label's ink in the page's margins, whatever the scale: each example at its own options
// and chosen at 1:10, 1:20 and 1:100, every label of every drawing as the layout places it
// within the text's left and right edges (the column's flange thickness left of the
// elevation stood 1.2 mm in the left margin). On the column example's pages as drawn, no
// ink in the left margin beside a drawing: the margin of the page is white.
TEST_F(Drawing_Placement_Test, NoLabelStandsInThePagesMargin) {
    const char *folders[][2] = {
        {"ih-column-joint", "POS1"}, {"beam-splice", "POS2"}, {"ih-resistances", "POS3"}};
    int checked = 0;
    for (const auto &folder : folders)
        for (double scale : {0.0, 10.0, 20.0, 100.0}) {
            const Example e = {folder[0], folder[1], scale};
            SCOPED_TRACE(Name(e));
            const std::string list = Refreshed_List(e);
            std::vector<Painted_Drawing> drawings;
            ASSERT_EQ(Painted_Drawings_Of_List(list, &drawings), 0);
            ASSERT_FALSE(drawings.empty());
            for (const Painted_Drawing &d : drawings)
                for (const Painted_Label &l : d.labels) {
                    EXPECT_GE(l.box[0], Area_Left - 1e-6) << "\"" << l.text << "\" page " << d.page;
                    EXPECT_LE(l.box[2], Area_Left + Area_Width + 1e-6)
                        << "\"" << l.text << "\" page " << d.page;
                    ++checked;
                }
            if (scale != 0 || std::string(folder[0]) != "ih-column-joint")
                continue;
            // The pages drawn at 150 dpi: left of the text's edge (less the half of a pixel
            // antialiasing spreads), beside each drawing's space, no pixel darker than white.
            List_Pages pages;
            Layout_Result laid;
            ASSERT_EQ(Layout_List_Text_Pages(list, &pages, &laid), 0);
            const double dpi = 150, pixel = 2.54 / dpi;
            const int width = int(std::ceil(Page_Width_Points * dpi / 72));
            const int height = int(std::ceil(Page_Height_Points * dpi / 72));
            for (const Painted_Drawing &d : drawings) {
                cairo_surface_t *surface =
                    cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
                cairo_t *cr = cairo_create(surface);
                cairo_scale(cr, dpi / 72, dpi / 72);
                ASSERT_EQ(pages.draw(d.page, cr), 0);
                cairo_destroy(cr);
                cairo_surface_flush(surface);
                const unsigned char *data = cairo_image_surface_get_data(surface);
                const int stride = cairo_image_surface_get_stride(surface);
                int inked = 0;
                for (int y = int(d.space[1] / pixel); y <= int(d.space[3] / pixel) && y < height;
                     ++y)
                    for (int x = 0; x < int(Area_Left / pixel) - 1; ++x) {
                        const uint32_t p = reinterpret_cast<const uint32_t *>(data + y * stride)[x];
                        inked += (p & 0xFFFFFF) != 0xFFFFFF;
                    }
                cairo_surface_destroy(surface);
                EXPECT_EQ(inked, 0) << "page " << d.page;
            }
        }
    EXPECT_GT(checked, 500);
}

} // namespace

// Every number of the dimension chains stands at its own span or on a leader to it, and no other
// dimension's line is nearer it than its own: the third example's section, whose inner chain
// writes its lower flange's thickness (10.7) 6 mm off the chain, on the column's fill beside its
// extension lines' ends, and whose span over it (35.3) went between the two chains nearer the
// outer one; and a splice of four bolts a row (IH4.1, 13.5 and 35 between its chains), at its
// own scale and at 1:20. A number's dimension line is its own line along its baseline; the
// distance from its ink to that line at most 3 mm, or a leader; another dimension's line, on
// whose side its numbers stand, no nearer its ink than that (by more than a tenth of a
// millimetre) within a character.
TEST_F(Drawing_Placement_Test, EveryChainsNumberStandsAtItsSpanOrIsLedToItNearerNoOtherChain) {
    const Example cases[] = {
        {"ih-resistances", "POS3", 0},
        {"beam-splice", "POS2", 0, 21},
        {"beam-splice", "POS2", 20, 21},
    };
    for (const Example &e : cases) {
        SCOPED_TRACE(Name(e) + (e.entry ? " IH4.1" : ""));
        const std::string list = Refreshed_List(e);
        List_Reader reader(list);
        List_Item item;
        int status, numbers = 0;
        while ((status = reader.next(item)) == 1) {
            if (item.kind != List_Item::Graphic)
                continue;
            const Graphic_Block_Value block = Value_Of(item.graphic);
            std::vector<Drawing_Record> records;
            for (const Graphic_Value_Record &r : block.records)
                records.push_back(
                    {r.kind, Graphic_Value_Numbers(block, r), Graphic_Value_Text(block, r)});
            const double *w = block.window;
            const double width = std::fabs(w[1] - w[0]), height = std::fabs(w[3] - w[2]);
            const double scale = width > Area_Width ? Area_Width / width : 1.0;
            const Drawing_Block_Labels read = Read_Drawing_Labels(
                records, w, 0, 0, scale, std::max(scale, Legible_Labels), Label_Ink);
            const double clip[4] = {0, -Label_Room, std::min(width * scale + Label_Room, Area_Width),
                                    height * scale + Label_Room};
            const std::vector<Label_Place> places = Place_Drawing_Labels(
                read.labels, read.lines, clip, {}, Segment_Cell, read.solid);
            ASSERT_EQ(places.size(), read.labels.size());
            // Each number's dimension line: its own line along its text, within 1 cm of it.
            auto dimension_lines = [&](const Drawing_Label &l) {
                std::vector<int> found;
                if (l.text.empty() || l.text[0] < '0' || l.text[0] > '9')
                    return found;
                const double a = l.angle * M_PI / 180;
                for (int n : l.own) {
                    const Drawing_Segment &s = read.lines[size_t(n)];
                    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length = std::hypot(dx, dy);
                    const double at[4] = {l.x, l.y, l.x, l.y};
                    if (length > 1e-6 &&
                        std::fabs(dx * std::sin(a) - dy * std::cos(a)) < 0.34 * length &&
                        Distance_To_Box(s, at) <= 1.0)
                        found.push_back(n);
                }
                return found;
            };
            // Each dimension line by the sides its numbers stand on as placed (1 left of its
            // direction, 2 right): a number beyond a line from that line's own number is not
            // read as that one's (the plate's "55" under the "240" line, its number over it).
            auto side = [&](const Drawing_Segment &s, const double b[4]) {
                const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
                return (s.x2 - s.x1) * (cy - s.y1) - (s.y2 - s.y1) * (cx - s.x1) > 0 ? 1 : 2;
            };
            std::vector<char> of_dimension(read.lines.size(), 0);
            for (size_t k = 0; k < read.labels.size(); ++k)
                for (int n : dimension_lines(read.labels[k]))
                    of_dimension[size_t(n)] |= char(side(read.lines[size_t(n)], places[k].box));
            for (size_t k = 0; k < places.size(); ++k) {
                // A number with its raised decimal, as one.
                if (k > 0 && places[k].group == places[k - 1].group)
                    continue;
                const Drawing_Label &l = read.labels[k];
                const std::vector<int> mine = dimension_lines(l);
                if (mine.empty() || places[k].twice)
                    continue;
                double box[4] = {places[k].box[0], places[k].box[1], places[k].box[2],
                                 places[k].box[3]};
                for (size_t m = k + 1; m < places.size() && places[m].group == places[k].group;
                     ++m)
                    for (int c = 0; c < 2; ++c) {
                        box[c] = std::min(box[c], places[m].box[c]);
                        box[c + 2] = std::max(box[c + 2], places[m].box[c + 2]);
                    }
                ++numbers;
                double own = 1e9, other = 1e9;
                for (int n : mine)
                    own = std::min(own, Distance_To_Box(read.lines[size_t(n)], box));
                for (size_t n = 0; n < read.lines.size(); ++n)
                    if ((of_dimension[n] & side(read.lines[n], box)) &&
                        std::count(l.own.begin(), l.own.end(), int(n)) == 0)
                        other = std::min(other, Distance_To_Box(read.lines[n], box));
                const std::string where = Cp850_To_Utf8(l.text) + " at " +
                                          std::to_string(box[0]) + ", " + std::to_string(box[1]);
                EXPECT_TRUE(places[k].leader || own <= 0.3) << where << ": " << own;
                EXPECT_FALSE(other < std::min(own, l.character) - 0.01)
                    << where << ": its own " << own << ", another's " << other;
            }
        }
        ASSERT_EQ(status, 0) << reader.error();
        EXPECT_GE(numbers, 10);
    }
}
