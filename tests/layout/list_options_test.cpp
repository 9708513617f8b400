// Every output option gives a list the layout reads and lays out with no text over another
// text or over a table: the shipped examples and the window's new positions (the program's
// default options, the sketches on), refreshed with the options as they are, with each switch
// on alone, all on and all off, with 1, 3 and 40 load combinations, with each result detail,
// the detailed combination, drawing scales from 1:2.5 to 1:100, a tolerance and remarks. A
// block written into an open paragraph either ends the layout ("a directive inside a
// paragraph") or stands in the paragraph as its text; both fail here. Every entry of the
// contents stands on its heading's page.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/memory.h"
#include "base/run_mode.h"
#include "drawing/joint_drawing.h"
#include "frame/catalogue.h"
#include "frame/computation.h"
#include "frame/joint_mapping.h"
#include "frame/position.h"
#include "joint/joint_record.h"
#include "material/nad_active.h"
#include "platform/drawing_labels.h"
#include "platform/layout/list_layout.h"
#include "platform/layout/list_reader.h"
#include "platform/layout/page_layout.h"
#include "platform/layout/page_render.h"
#include "tests/support/refresh_run.h"
#include "tests/support/test_files.h"

namespace {

struct Position_Case {
    const char *name;
    const char *folder, *stem; // the shipped example; none: the window's new position
    bool default_options;      // the options a new record gets (Init_Output_Options)
    int kind;                  // of a new position
};
const Position_Case Positions[] = {
    {"column joint", "ih-column-joint", "POS1", false, 0},
    {"beam splice", "beam-splice", "POS2", false, 0},
    {"resistances", "ih-resistances", "POS3", false, 0},
    {"new beam-to-column joint", nullptr, "POS4", true, JOINT_BEAM_TO_COLUMN},
    {"splice in default options", "beam-splice", "POS2", true, 0},
    {"column joint in default options", "ih-column-joint", "POS1", true, 0},
};

struct Switch {
    const char *name;
    int Output_Options::*field;
};
const Switch Switches[] = {
    {"graphics", &Output_Options::print_graphics},
    {"additional info", &Output_Options::print_additional_info},
    {"safety factors", &Output_Options::print_safety_factors},
    {"input parameters", &Output_Options::print_input_parameters},
    {"annex parameters", &Output_Options::print_annex_parameters},
    {"regulations", &Output_Options::print_regulations},
    {"design values", &Output_Options::print_design_values},
    {"intermediate results", &Output_Options::print_intermediate_results},
    {"sketches", &Output_Options::print_sketches},
    {"no numbering", &Output_Options::suppress_numbering},
};

// One refresh of the table: the switches all set to all (unless keep), then the one named on;
// combinations > 0 gives the position that many load combinations; edit changes the other
// fields. Every variant is laid out with its overlaps counted; the PDF is written for the
// fullest ones (as given, all on, 40 combinations), which keeps the table's time in bounds.
struct Variant {
    std::string name;
    bool keep = true;
    int all = 0;
    const Switch *on = nullptr;
    int combinations = 0;
    std::function<void(Output_Options &)> edit;
};

std::vector<Variant> Variants() {
    std::vector<Variant> variants = {{"as given", true, 0, nullptr, 0, {}},
                                     {"all off", false, 0, nullptr, 0, {}},
                                     {"all on", false, 1, nullptr, 0, {}}};
    for (const Switch &s : Switches)
        variants.push_back({std::string(s.name) + " alone", false, 0, &s, 0, {}});
    for (int count : {1, 3, 40})
        variants.push_back(
            {std::to_string(count) + " combinations", true, 0, nullptr, count, {}});
    for (int detail = 0; detail <= 4; ++detail)
        variants.push_back({"result detail " + std::to_string(detail), true, 0, nullptr,
                            detail == 3 ? 5 : 0,
                            [detail](Output_Options &o) { o.result_detail = detail; }});
    for (int combination : {0, -2})
        variants.push_back({"tabular, combination " + std::to_string(combination), true, 0,
                            nullptr, 5, [combination](Output_Options &o) {
                                o.result_detail = 3;
                                o.combination_detail = combination;
                            }});
    for (double scale : {1.0, 2.5, 10.0, 50.0, 100.0, 200.0})
        variants.push_back({"drawing scale 1:" + std::to_string(scale), true, 0, nullptr, 0,
                            [scale](Output_Options &o) {
                                o.print_graphics = o.print_sketches = 1;
                                o.graphics_scale = scale;
                            }});
    variants.push_back({"tolerance 5 %, detailed", true, 0, nullptr, 0, [](Output_Options &o) {
                            o.result_tolerance = 5.0;
                            o.result_detail = 2;
                        }});
    variants.push_back({"remarks, no numbering", true, 0, nullptr, 0, [](Output_Options &o) {
                            o.suppress_numbering = 1;
                            Mem_Free(__FILE__, __LINE__, "null", o.remarks);
                            o.remarks = Mem_Strdup(
                                __FILE__, __LINE__, "null",
                                "Vorbemerkung: Die Schnittgrößen sind der Statik "
                                "entnommen.\nDie Ausführung erfolgt nach DIN EN 1090-2, "
                                "EXC 2; alle Schrauben planmäßig vorgespannt.\n");
                        }});
    return variants;
}

// count combinations, each one of the position's own scaled by a factor of its own.
void Set_Combination_Count(Typified_Connection *record, int count) {
    const Load_Record *own = Load_Array_In_Force(&record->loads);
    ASSERT_NE(own, nullptr);
    const std::vector<Load_Record> given(own, own + record->loads.count);
    Resize_Load_Table(&record->loads, count, record->loads.kind);
    Load_Record *records = Load_Array_In_Force(&record->loads);
    for (int i = 0; i < count; ++i) {
        records[i] = given[(size_t)i % given.size()];
        const double factor = 0.5 + 0.1 * (i % 7);
        for (double &value : records[i].values)
            value *= factor;
        snprintf(records[i].name, sizeof records[i].name, "LK %d", i + 1);
    }
}

// What the layout's reader says against the list, or the first paragraph text line that is a
// block's directive; empty for a well-formed list.
std::string List_Complaint(const std::string &list) {
    oli_layout::List_Reader reader(list);
    oli_layout::List_Item item;
    int status;
    while ((status = reader.next(item)) == 1) {
        if (item.kind != oli_layout::List_Item::Text_Line)
            continue;
        for (const char *directive : {"#SHOW", "#END_OF_TEXT", "#CONTENTS"})
            if (item.text.rfind(directive, 0) == 0)
                return "line " + std::to_string(reader.line_number()) +
                       ": a block's line as paragraph text: " + item.text;
    }
    if (status < 0)
        return reader.error();
    return "";
}

class List_Options_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        test_files::Set_Shipped_Environment(directory.Path());
        Refresh_Mode = 1;
    }
    void TearDown() override {
        Free_Typified_Connection(&record);
        test_files::Clear_Shipped_Environment();
        Refresh_Mode = 0;
    }

    // The position's record: the example's input file read, or the window's new position
    // (the program's default connection) with the column example's loads.
    void Read_Position(const Position_Case &position) {
        const char *folder = position.folder ? position.folder : "ih-column-joint";
        const char *stem = position.folder ? position.stem : "POS1";
        const std::string shipped =
            std::string(STAHL_SOURCE_DIR) + "/examples/" + folder + "/" + stem + "_01.INP";
        test_files::Text_Stream in(test_files::Read_File(shipped));
        ASSERT_EQ(Read_Typified_Connection(in.file, &record), 0) << shipped;
        ASSERT_EQ(Read_Old_EC2_NAD(in.file), 0);
        Read_Active_NAD_Name(in.file);
        if (!position.folder) {
            const int kind = record.loads.kind;
            const Load_Record *own = Load_Array_In_Force(&record.loads);
            ASSERT_NE(own, nullptr);
            const std::vector<Load_Record> loads(own, own + record.loads.count);
            ASSERT_EQ(Read_Connection_Catalogue(), 0);
            Reset_Typified_Connection(&record);
            record.kind = position.kind;
            Resize_Load_Table(&record.loads, (int)loads.size(), kind);
            std::copy(loads.begin(), loads.end(), Load_Array_In_Force(&record.loads));
        }
        if (position.default_options)
            Init_Output_Options(&record.options);
    }

    // The list of one refresh of the record.
    std::string Refreshed_List(const Position_Case &position) {
        std::string input = test_files::Written([&](FILE *file) {
            EXPECT_EQ(Write_Typified_Connection(file, &record), 0);
            Save_Active_NAD_Name(file, 0);
        });
        return test_files::Refreshed_List_Of(directory.File(position.stem), input);
    }
    // The list of the position read afresh, its drawing's scale chosen at 1:scale.
    std::string List_At(const Position_Case &position, double scale) {
        Free_Typified_Connection(&record);
        Read_Position(position);
        record.options.graphics_scale = scale;
        return Refreshed_List(position);
    }

    test_files::Temp_Directory directory;
    Typified_Connection record = {};
};

TEST_F(List_Options_Test, EveryOptionGivesAListThatLaysOutWithoutOverlaps) {
    for (const Position_Case &position : Positions) {
        std::vector<int> numbered_levels;
        for (const Variant &variant : Variants()) {
            SCOPED_TRACE(std::string(position.name) + ", " + variant.name);
            Free_Typified_Connection(&record);
            Read_Position(position);
            if (!variant.keep) {
                for (const Switch &s : Switches)
                    record.options.*s.field = variant.all;
                if (variant.on)
                    record.options.*variant.on->field = 1;
            }
            if (variant.edit)
                variant.edit(record.options);
            if (variant.combinations > 0) {
                if (!Load_Array_In_Force(&record.loads))
                    continue; // resistances only: no combinations
                Set_Combination_Count(&record, variant.combinations);
            }
            const std::string list = Refreshed_List(position);
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(List_Complaint(list), "");
            if (variant.name == "as given" || variant.name == "all on" ||
                variant.combinations == 40) {
                oli_layout::Layout_Result result;
                EXPECT_EQ(oli_layout::Layout_List_Text(list, directory.File("list.pdf"), &result),
                          0)
                    << result.error;
                EXPECT_GT(result.pages, 0);
            }
            oli_layout::Overlap_Count overlaps;
            ASSERT_EQ(oli_layout::Count_List_Overlaps(list, &overlaps), 0);
            EXPECT_GT(overlaps.pages, 0);
            std::string examples;
            for (const std::string &example : overlaps.examples)
                examples += "\n  " + example;
            EXPECT_EQ(overlaps.text_over_text, 0) << examples;
            EXPECT_EQ(overlaps.text_over_table, 0) << examples;
            // A text after a drawing starts below its dimensions; a drawing laid over another
            // keeps its labels off the other's.
            EXPECT_EQ(overlaps.text_over_drawing, 0) << examples;
            EXPECT_EQ(overlaps.labels_over_labels, 0) << examples;
            EXPECT_EQ(overlaps.labels_outside, 0);
            EXPECT_EQ(overlaps.entries_off_their_page, 0) << examples;
            // Headings and captions go with their text, a legend stays with its table.
            EXPECT_EQ(overlaps.headings_at_page_foot, 0) << examples;
            EXPECT_EQ(overlaps.legend_lines_apart, 0) << examples;
            // Without numbers the contents nest as with them.
            std::vector<int> levels;
            for (const auto &entry : overlaps.entries)
                levels.push_back(entry.first);
            if (variant.name == "as given") {
                numbered_levels = levels;
            } else if (variant.name == "remarks, no numbering") {
                EXPECT_EQ(levels, numbered_levels);
            }
        }
    }
}

// The scale a drawing is printed at, from its scale line ("Maßstab 1:10.0 (gewählt 1:5.0,
// passt nicht auf die Seite)"), and the one asked for; 0 without a line.
void Printed_Scale(const std::vector<oli_layout::Drawing_Text> &texts, double *drawn,
                   double *chosen) {
    // The layout's texts are UTF-8, this file's literals code page 850.
    const char *Scale_Line = "Ma\xC3\x9Fstab 1:", *Chosen = "(gew\xC3\xA4hlt 1:";
    *drawn = *chosen = 0;
    for (const oli_layout::Drawing_Text &t : texts)
        if (t.text.rfind(Scale_Line, 0) == 0) {
            *drawn = *chosen = atof(t.text.c_str() + strlen(Scale_Line));
            const size_t at = t.text.find(Chosen);
            if (at != std::string::npos)
                *chosen = atof(t.text.c_str() + at + strlen(Chosen));
        }
}

// How long a dimension is drawn, in cm: its line (the longest of its own), which runs a
// millimetre beyond each of its ends.
double Drawn_Length(const oli_layout::Drawing_Text &dimension,
                    const std::vector<oli_layout::Drawing_Line> &lines) {
    double longest = 0;
    for (int i : dimension.own)
        longest = std::max(longest, std::hypot(lines[size_t(i)].x2 - lines[size_t(i)].x1,
                                               lines[size_t(i)].y2 - lines[size_t(i)].y1));
    return longest - 0.2;
}

// The labels that a line not their own runs through.
int Labels_On_Other_Lines(const std::vector<oli_layout::Drawing_Text> &texts,
                          const std::vector<oli_layout::Drawing_Line> &lines) {
    int crossed = 0;
    for (const oli_layout::Drawing_Text &t : texts) {
        const double box[4] = {t.x1, t.y1, t.x2, t.y2};
        for (size_t i = 0; i < lines.size(); ++i) {
            const oli_layout::Drawing_Line &l = lines[i];
            if (l.page != t.page || std::count(t.own.begin(), t.own.end(), int(i)) > 0)
                continue;
            if (oli_layout::Segment_Crosses_Box({l.x1, l.y1, l.x2, l.y2}, box, 0)) {
                ++crossed;
                break;
            }
        }
    }
    return crossed;
}

// The column example drawn at a fixed scale, from 1:1 to 1:10,000: the scale printed is the
// scale drawn (its end plate's 330 mm and every 150 mm of the elevation and of the views
// beside one another measured on the page, where they are drawn half a centimetre or longer),
// and where the scale asked for is too large for the page, the line names both. Every label
// stays in its drawing's space, none covers or touches another, down to 1:25 lines run
// through no more of them than at the scale the program chooses itself, and each keeps a
// legible size (capitals of at least 1.4 mm: the list writes them 2.1 mm high).
TEST_F(List_Options_Test, DrawingLabelsStayLegibleApartAndInsideAtAnyScale) {
    for (double scale : {1.0, 2.5, 10.0, 50.0, 100.0, 200.0, 10000.0}) {
        SCOPED_TRACE("1:" + std::to_string(scale));
        Free_Typified_Connection(&record);
        Read_Position(Positions[0]);
        record.options.graphics_scale = scale;
        const std::string list = Refreshed_List(Positions[0]);
        std::vector<oli_layout::Drawing_Text> texts;
        std::vector<oli_layout::Drawing_Line> lines;
        ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts, &lines), 0);
        double drawn, chosen;
        Printed_Scale(texts, &drawn, &chosen);
        ASSERT_GT(drawn, 0);
        EXPECT_EQ(chosen, scale);
        int measured = 0;
        for (const oli_layout::Drawing_Text &t : texts)
            if ((t.text == "330" || t.text == "150") && atof(t.text.c_str()) / 10 / drawn >= 0.5) {
                EXPECT_NEAR(Drawn_Length(t, lines), atof(t.text.c_str()) / 10 / drawn, 0.02)
                    << t.text << " on page " << t.page;
                ++measured;
            }
        // Below half a centimetre a dimension's own ends outrun its line: not measured.
        if (150 / 10.0 / drawn >= 0.5) {
            EXPECT_GE(measured, 4); // the plate's height, its width and the flange's beside it
        } else if (330 / 10.0 / drawn >= 0.5) {
            EXPECT_GE(measured, 1);
        }
        if (drawn <= 25) {
            EXPECT_LE(Labels_On_Other_Lines(texts, lines), 2);
        }
        std::vector<oli_layout::Painted_Drawing> drawings;
        ASSERT_EQ(oli_layout::Painted_Drawings_Of_List(list, &drawings), 0);
        size_t labels = 0;
        for (const oli_layout::Painted_Drawing &d : drawings) {
            std::string texts;
            for (const oli_layout::Painted_Label &l : d.labels) {
                texts += " \"" + l.text + "\"";
                // The weld marks ("a6") and the profiles' names, written 2.1 mm high, upright
                // or turned.
                const bool weld = l.text.size() == 2 && l.text[0] == 'a' && isdigit(l.text[1]);
                if (weld || l.text.rfind("HE", 0) == 0 || l.text.rfind("IPE", 0) == 0) {
                    EXPECT_GE(std::min(l.box[2] - l.box[0], l.box[3] - l.box[1]), 0.14)
                        << l.text;
                }
            }
            EXPECT_EQ(oli_layout::Labels_Outside(d), 0) << "page " << d.page << texts;
            EXPECT_EQ(oli_layout::Labels_Covering(d), 0) << "page " << d.page << texts;
            labels += d.labels.size();
        }
        EXPECT_GE(labels, 50u);
    }
}

// The beam splice at 1:20: the bolts' end plate chain of its "Details" (30, 55, 70, 55, 30
// across 240) is tight, its numbers stand off the line in turn, and the plate's edge runs
// through two of them. Each "55" stands over its own span (between the extension lines of
// its dimension: the middle of its own longest level line, less the millimetre the line
// runs beyond each end), or has a leader of its own from its ink into that span; not
// beside the neighbouring "30", where it reads as another dimension.
TEST_F(List_Options_Test, TheSplicesChainNumbersStayOverTheirSpansAt1To20) {
    Read_Position(Positions[1]);
    record.options.graphics_scale = 20;
    const std::string list = Refreshed_List(Positions[1]);
    std::vector<oli_layout::Drawing_Text> texts;
    std::vector<oli_layout::Drawing_Line> lines;
    ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts, &lines), 0);
    int checked = 0;
    for (const oli_layout::Drawing_Text &t : texts) {
        if (t.text != "55" || t.own.empty())
            continue;
        const oli_layout::Drawing_Line *dimension = nullptr;
        for (int n : t.own) {
            const oli_layout::Drawing_Line &l = lines[size_t(n)];
            if (std::fabs(l.y2 - l.y1) < 1e-6 &&
                (!dimension || std::fabs(l.x2 - l.x1) > std::fabs(dimension->x2 - dimension->x1)))
                dimension = &l;
        }
        ASSERT_NE(dimension, nullptr);
        const double from = std::min(dimension->x1, dimension->x2) + 0.1,
                     to = std::max(dimension->x1, dimension->x2) - 0.1;
        const bool over = t.x2 > from && t.x1 < to;
        bool leader = false;
        for (int n : t.own) {
            const oli_layout::Drawing_Line &l = lines[size_t(n)];
            const bool from_ink = l.x1 >= t.x1 - 1e-6 && l.x1 <= t.x2 + 1e-6 &&
                                  l.y1 >= t.y1 - 1e-6 && l.y1 <= t.y2 + 1e-6;
            leader = leader || (from_ink && l.x2 > from && l.x2 < to);
        }
        EXPECT_TRUE(over || leader) << "\"55\" from " << t.x1 << " to " << t.x2 << " on page "
                                    << t.page << ", its span from " << from << " to " << to;
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

// The scale chosen is the scale drawn where the page takes the drawing: the column example at
// 1:9 (its threshold) and the beam splice at 1:10 (its block wider than the text width only by
// label rows it leaves empty) say it alone on their line, and every 150 mm and 330 mm of the
// elevation and of the views under it measure that on the page.
TEST_F(List_Options_Test, TheScaleChosenIsDrawnWhereThePageTakesIt) {
    const struct {
        const Position_Case &position;
        double scale;
        const char *line; // UTF-8
        std::string measure[2]; // dimensions of the elevation and the views
    } cases[] = {{Positions[0], 9, "Ma\xC3\x9Fstab 1:9.0", {"330", "150"}},
                 {Positions[1], 10, "Ma\xC3\x9Fstab 1:10.0", {"240", "400"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position.name);
        const std::string list = List_At(c.position, c.scale);
        std::vector<oli_layout::Drawing_Text> texts;
        std::vector<oli_layout::Drawing_Line> lines;
        ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts, &lines), 0);
        int scale_lines = 0, measured = 0;
        for (const oli_layout::Drawing_Text &t : texts) {
            if (t.text.rfind("Ma\xC3\x9Fstab", 0) == 0) {
                EXPECT_EQ(t.text, c.line);
                ++scale_lines;
            }
            if (t.text == c.measure[0] || t.text == c.measure[1]) {
                EXPECT_NEAR(Drawn_Length(t, lines), atof(t.text.c_str()) / 10 / c.scale, 0.02)
                    << t.text << " on page " << t.page;
                ++measured;
            }
        }
        EXPECT_GE(scale_lines, 1);
        EXPECT_GE(measured, 2);
    }
}

// The scale lines of a list as written (code page 850), in their order.
std::vector<std::string> Written_Scale_Lines(const std::string &list) {
    std::vector<std::string> found;
    for (size_t at = list.find("Ma\xe1stab 1:"); at != std::string::npos;
         at = list.find("Ma\xe1stab 1:", at + 1))
        found.push_back(list.substr(at, list.find('\xaf', at) - at));
    return found;
}

// A scale too coarse for the drawing's labels: the column example asked for at 1:25, 1:30,
// 1:50, 1:100 and 1:200 (its 300 mm column 12, 10, 6, 3 and 1.5 mm wide under labels 2.1 mm
// high) is drawn at a finer scale of the usual series, its line naming both and why, and at
// that scale lines run through no more than two of its labels; at 1:20 and 1:9, and the beam
// splice at 1:10, it stays as asked. The drawing decides it when the list is written; the layout prints the line
// as written, and the 330 mm of the end plate measure the scale printed.
TEST_F(List_Options_Test, ADrawingTooCoarseForItsLabelsIsDrawnFinerAndSaysBothScales) {
    const struct {
        const Position_Case &position;
        double scale;
        bool finer;
    } cases[] = {{Positions[0], 30, true},  {Positions[0], 50, true},
                 {Positions[0], 100, true}, {Positions[0], 200, true},
                 {Positions[0], 25, true},  {Positions[0], 20, false},
                 {Positions[0], 9, false},
                 {Positions[1], 10, false}};
    const std::string series[] = {"9.0", "10.0", "15.0", "20.0", "25.0"};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.position.name) + " at 1:" + std::to_string(c.scale));
        const std::string list = List_At(c.position, c.scale);
        const std::vector<std::string> written = Written_Scale_Lines(list);
        ASSERT_GE(written.size(), 1u);
        char chosen[16];
        snprintf(chosen, sizeof chosen, "%.1f", c.scale);
        // 1:25 and 1:30 are usual scales and were read; 1:50, 1:100 and 1:200 lie beyond
        // those read (four times the program's own scale, 1:9), and the line names the one
        // next coarser than the one drawn at, 1:25.
        const std::string head = "Ma\xe1stab 1:",
                          tail = std::string(" (gew\x84hlt 1:") + chosen +
                                 (c.scale <= 30 ? ", " : ", bei 1:25.0 ") +
                                 "zu klein f\x81r die Beschriftung)";
        const std::string &line = written[0];
        double drawn = c.scale;
        if (c.finer) {
            ASSERT_GT(line.size(), head.size() + tail.size()) << line;
            EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
            const std::string n = line.substr(head.size(), line.size() - tail.size() - head.size());
            EXPECT_NE(std::find(std::begin(series), std::end(series), n), std::end(series))
                << line;
            drawn = atof(n.c_str());
        } else {
            EXPECT_EQ(line, head + chosen);
        }
        std::vector<oli_layout::Drawing_Text> texts;
        std::vector<oli_layout::Drawing_Line> lines;
        ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts, &lines), 0);
        // The layout prints each line as the list writes it.
        std::vector<std::string> printed;
        for (const oli_layout::Drawing_Text &t : texts)
            if (t.text.rfind("Ma\xC3\x9Fstab 1:", 0) == 0)
                printed.push_back(t.text);
        ASSERT_EQ(printed.size(), written.size());
        for (size_t i = 0; i < written.size(); ++i) {
            std::string utf8;
            for (char ch : written[i])
                utf8 += ch == '\xe1' ? "\xC3\x9F" : ch == '\x84' ? "\xC3\xA4"
                        : ch == '\x81' ? "\xC3\xBC" : std::string(1, ch);
            EXPECT_EQ(printed[i], utf8);
        }
        int measured = 0;
        for (const oli_layout::Drawing_Text &t : texts)
            if (t.text == "330" && c.position.stem == std::string("POS1")) {
                EXPECT_NEAR(Drawn_Length(t, lines), 33.0 / drawn, 0.02) << "page " << t.page;
                ++measured;
            }
        if (c.position.stem == std::string("POS1")) {
            EXPECT_GE(measured, 1);
            EXPECT_LE(Labels_On_Other_Lines(texts, lines), 2);
        }
    }
}

// The sketch file beside the list follows the scale drawn: the column example asked for at
// 1:100 and drawn at a finer scale for its labels writes the same sketch file as when asked
// for at that scale, but for its scale line, which names both scales and why.
TEST_F(List_Options_Test, TheSketchFileFollowsTheScaleDrawn) {
    std::string sketches[2];
    std::string drawn;
    for (int i = 0; i < 2; ++i) {
        Free_Typified_Connection(&record);
        Read_Position(Positions[0]);
        record.options.graphics_scale = i == 0 ? 100 : atof(drawn.c_str());
        const std::string list = Refreshed_List(Positions[0]);
        const std::vector<std::string> lines = Written_Scale_Lines(list);
        ASSERT_GE(lines.size(), 1u);
        if (i == 0) {
            const size_t from = strlen("Ma\xe1stab 1:");
            drawn = lines[0].substr(from, lines[0].find(" ", from) - from);
            ASSERT_LT(atof(drawn.c_str()), 100) << lines[0];
        }
        sketches[i] = test_files::Read_File(directory.File("POS10001.SPF"));
        ASSERT_FALSE(sketches[i].empty());
    }
    // The same but for the scale line's words, which name the scale asked for too.
    std::string lines[2];
    for (int i = 0; i < 2; ++i) {
        const size_t at = sketches[i].find("Ma\xe1stab 1:" + drawn);
        ASSERT_NE(at, std::string::npos);
        const size_t start = sketches[i].rfind("-text", at), end = sketches[i].find('\n', at);
        lines[i] = sketches[i].substr(start, end - start);
        sketches[i].erase(start, end - start);
    }
    EXPECT_TRUE(sketches[0] == sketches[1]) << "drawn at 1:" << drawn;
    EXPECT_NE(lines[0].find("(gew\x84hlt 1:100.0, bei 1:25.0 zu klein f\x81r die Beschriftung)"),
              std::string::npos)
        << lines[0];
}

// The PDF's layout counts the pages first and then draws them: each drawing's labels are
// placed once, in the count, and drawn where it put them.
TEST_F(List_Options_Test, EachDrawingsLabelsArePlacedOnce) {
    for (const Position_Case &position : {Positions[5], Positions[4]}) {
        SCOPED_TRACE(position.name);
        Free_Typified_Connection(&record);
        Read_Position(position);
        const std::string list = Refreshed_List(position);
        std::vector<oli_layout::Painted_Drawing> drawings;
        ASSERT_EQ(oli_layout::Painted_Drawings_Of_List(list, &drawings), 0);
        ASSERT_GE(drawings.size(), 2u);
        oli_layout::Layout_Result result;
        ASSERT_EQ(oli_layout::Layout_List_Text(list, directory.File("list.pdf"), &result), 0)
            << result.error;
        EXPECT_EQ(result.label_placements, int(drawings.size()));
    }
}

// A page drawn at dpi on white, one grey value a pixel (luminance).
std::vector<unsigned char> Page_In_Grey(oli_layout::List_Pages &pages, int page, double dpi,
                                        int *width, int *height) {
    *width = int(21.0 / 2.54 * dpi);
    *height = int(29.7 / 2.54 * dpi);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, *width, *height);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, dpi / 72.0, dpi / 72.0);
    EXPECT_EQ(pages.draw(page, cr), 0) << "page " << page;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<unsigned char> grey(size_t(*width) * size_t(*height));
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < *height; ++y)
        for (int x = 0; x < *width; ++x) {
            const uint32_t pixel = reinterpret_cast<const uint32_t *>(data + y * stride)[x];
            grey[size_t(y) * size_t(*width) + size_t(x)] = uint8_t(
                std::lround(0.299 * (pixel >> 16 & 0xFF) + 0.587 * (pixel >> 8 & 0xFF) +
                            0.114 * (pixel & 0xFF)));
        }
    cairo_surface_destroy(surface);
    return grey;
}

// The share of a label's box (cm on the page) whose pixels stand off the box's commonest grey
// (what its glyphs are set on) by 96 of 255 or more (a contrast of about 3 to 1 and more): its
// glyphs as a reader sees them. A text under a fill drawn after it shows none; red (grey 111)
// or black on the dark plate (grey 75) none either; black on white or on the light beam (grey
// 142) a fifth or so.
double Ink_Share(const std::vector<unsigned char> &grey, int width, int height, double dpi,
                 const oli_layout::Drawing_Text &t) {
    const double k = dpi / 2.54;
    const int x1 = std::max(0, int(std::lround(t.x1 * k))),
              x2 = std::min(width, int(std::lround(t.x2 * k)));
    const int y1 = std::max(0, int(std::lround(t.y1 * k))),
              y2 = std::min(height, int(std::lround(t.y2 * k)));
    int histogram[16] = {};
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            ++histogram[grey[size_t(y) * size_t(width) + size_t(x)] / 16];
    const int background = 16 * int(std::max_element(histogram, histogram + 16) - histogram) + 8;
    int ink = 0, all = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            ++all;
            ink += std::abs(grey[size_t(y) * size_t(width) + size_t(x)] - background) >= 96;
        }
    return all > 0 ? double(ink) / all : 0;
}

struct Drawing_Case {
    const char *name;
    const Position_Case &position;
    double scale;
    int welds_on_lines;  // weld marks' throats with a line through their ink, at most (-1: any)
    int others_on_lines; // labels with another figure's line through their ink, at most
};
// The throats on lines as laid out when they kept to their marks' lines wherever nothing else
// was in the way: 8 of 17 in the splice, 11 of 17 in the column joint; the labels with another
// figure's line through them: 1 in the splice, none in the column joint.
const Drawing_Case Drawing_Cases[] = {
    {"splice at 1:20", Positions[1], 20, 6, 1},
    {"splice at 1:25", Positions[1], 25, -1, 1},
    {"column joint at 1:20", Positions[0], 20, 8, 0},
};

// Every label of the drawings can be seen on the page as drawn (at 300 dpi): a fill the list
// draws after a label does not hide it, and over a dark fill it stands on a rim of white. The
// splice's Details read "30 55 70 55 30" over the end plate at 1:20 and 1:25, its section's
// weld marks on the dark plate are read, and so is the red "unten Zug".
TEST_F(List_Options_Test, EveryDrawingLabelIsSeenOnWhatIsUnderIt) {
    const double dpi = 300;
    for (const Drawing_Case &c : Drawing_Cases) {
        SCOPED_TRACE(c.name);
        const std::string list = List_At(c.position, c.scale);
        std::vector<oli_layout::Drawing_Text> texts;
        ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts), 0);
        oli_layout::List_Pages pages;
        oli_layout::Layout_Result result;
        ASSERT_EQ(oli_layout::Layout_List_Text_Pages(list, &pages, &result), 0) << result.error;
        int page = 0, width = 0, height = 0, seen = 0;
        std::vector<unsigned char> grey;
        std::string unseen;
        for (const oli_layout::Drawing_Text &t : texts) {
            if (t.page != page) {
                page = t.page;
                grey = Page_In_Grey(pages, page, dpi, &width, &height);
            }
            const double share = Ink_Share(grey, width, height, dpi, t);
            if (share < 0.05)
                unseen += " \"" + t.text + "\" (" + std::to_string(share) + ")";
            else
                ++seen;
        }
        EXPECT_EQ(unseen, "");
        EXPECT_GE(seen, 50);
    }
}

// On a plate filled dark over the whole drawing, so that no text can move off it: the red
// "unten Zug" written on it and the black "60" written before a second plate drawn over it
// are both seen.
TEST_F(List_Options_Test, ATextOnADarkFillReadsInItsColour) {
    const std::string plate = " 20 1\n 51 70 70 120\n 24 0 0 10 5\n 20 -1\n";
    const std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 5 0\n" + plate +
                             "50 255 50 50\n 9 3 2.5 3 2.5 210 \xae" "unten Zug\xaf\n"
                             "50 0 0 0\n 9 7 2.5 7 2.5 210 \xae" "60\xaf\n" + plate + "-1\n";
    std::vector<oli_layout::Drawing_Text> texts;
    ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts), 0);
    ASSERT_EQ(texts.size(), 2u);
    oli_layout::List_Pages pages;
    oli_layout::Layout_Result result;
    ASSERT_EQ(oli_layout::Layout_List_Text_Pages(list, &pages, &result), 0) << result.error;
    int width, height;
    const std::vector<unsigned char> grey =
        Page_In_Grey(pages, texts[0].page, 300, &width, &height);
    for (const oli_layout::Drawing_Text &t : texts)
        EXPECT_GE(Ink_Share(grey, width, height, 300, t), 0.05) << t.text;
}

// A label moved off its figure has a leader a reader can follow: from its ink to a line of its
// own figure (a dimension's number to its dimension line, not to the point the list wrote it
// at below that line), not along a line of another figure (the end plate's edge).
TEST_F(List_Options_Test, ALeaderRunsFromItsLabelToItsOwnFigure) {
    int leaders = 0;
    for (const Drawing_Case &c : Drawing_Cases) {
        SCOPED_TRACE(c.name);
        const std::string list = List_At(c.position, c.scale);
        std::vector<oli_layout::Drawing_Text> texts;
        std::vector<oli_layout::Drawing_Line> lines;
        ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts, &lines), 0);
        auto distance = [](const oli_layout::Drawing_Line &l, double x, double y) {
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, d2 = dx * dx + dy * dy;
            const double t = d2 > 0 ? std::clamp(((x - l.x1) * dx + (y - l.y1) * dy) / d2, 0.0, 1.0)
                                    : 0.0;
            return std::hypot(x - l.x1 - t * dx, y - l.y1 - t * dy);
        };
        for (const oli_layout::Drawing_Text &t : texts)
            for (int n : t.own) {
                // A leader: a line of its own that starts on the edge of its ink.
                const oli_layout::Drawing_Line &l = lines[size_t(n)];
                const bool on_x = std::fabs(l.x1 - t.x1) < 1e-6 || std::fabs(l.x1 - t.x2) < 1e-6;
                const bool on_y = std::fabs(l.y1 - t.y1) < 1e-6 || std::fabs(l.y1 - t.y2) < 1e-6;
                const bool within = l.x1 >= t.x1 - 1e-6 && l.x1 <= t.x2 + 1e-6 &&
                                    l.y1 >= t.y1 - 1e-6 && l.y1 <= t.y2 + 1e-6;
                if (!within || !(on_x || on_y))
                    continue;
                ++leaders;
                double to_figure = 1e9;
                for (int m : t.own)
                    if (m != n)
                        to_figure = std::min(to_figure, distance(lines[size_t(m)], l.x2, l.y2));
                EXPECT_LT(to_figure, 0.01) << "\"" << t.text << "\" on page " << t.page
                                           << ": its leader ends " << to_figure
                                           << " cm off its figure";
                // Not along another figure's line: no line near parallel to it (within 10
                // degrees) by its middle (within their ink, 0.3 mm).
                const double ax = l.x2 - l.x1, ay = l.y2 - l.y1;
                for (size_t m = 0; m < lines.size(); ++m) {
                    const oli_layout::Drawing_Line &o = lines[m];
                    if (o.page != t.page || std::count(t.own.begin(), t.own.end(), int(m)))
                        continue;
                    const double bx = o.x2 - o.x1, by = o.y2 - o.y1;
                    const bool parallel = std::fabs(ax * by - ay * bx) <
                                          0.17 * std::hypot(ax, ay) * std::hypot(bx, by);
                    EXPECT_FALSE(parallel && distance(o, l.x1 + ax / 2, l.y1 + ay / 2) < 0.03)
                        << "\"" << t.text << "\" on page " << t.page
                        << ": its leader runs along another figure's line";
                }
            }
    }
    EXPECT_GE(leaders, 1);
}

// The weld marks' throats ("a6") move off their marks' lines at 1:20 where there is room
// near by that no other text stands at: fewer of them have a line through their ink, and no
// more labels than before have another figure's line through them.
TEST_F(List_Options_Test, WeldThroatsStandOffTheirMarksLinesAt1To20) {
    for (const Drawing_Case &c : Drawing_Cases) {
        if (c.welds_on_lines < 0)
            continue;
        SCOPED_TRACE(c.name);
        const std::string list = List_At(c.position, c.scale);
        std::vector<oli_layout::Drawing_Text> texts;
        std::vector<oli_layout::Drawing_Line> lines;
        ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts, &lines), 0);
        int welds = 0, crossed = 0;
        std::string on_lines;
        for (const oli_layout::Drawing_Text &t : texts) {
            if (t.text.size() != 2 || t.text[0] != 'a' || !isdigit(t.text[1]))
                continue;
            ++welds;
            const double box[4] = {t.x1, t.y1, t.x2, t.y2};
            for (const oli_layout::Drawing_Line &l : lines)
                if (l.page == t.page &&
                    oli_layout::Segment_Crosses_Box({l.x1, l.y1, l.x2, l.y2}, box, 0)) {
                    ++crossed;
                    on_lines += " \"" + t.text + "\" at " + std::to_string(t.x1) + " " +
                                std::to_string(t.y1);
                    break;
                }
        }
        EXPECT_GE(welds, 10);
        EXPECT_LE(crossed, c.welds_on_lines) << welds << " throats, on lines:" << on_lines;
        EXPECT_LE(Labels_On_Other_Lines(texts, lines), c.others_on_lines);
    }
}


// The scale a list's first drawing is drawn at, from its first scale line as written, and why
// it is not the one chosen: "" where it is, else the line's words after the scale chosen
// ("zu klein für die Beschriftung", code page 850). 0 without a line. crowded, where given:
// whether a drawing drawn as chosen says that its labels were read not to read there
// ("Beschriftung gedrängt, lesbar bei 1:15.0"), and the scale it names where they read (or
// -1 where it names none; 0 where it does not say so).
double First_Drawn_Scale(const std::string &list, std::string *reason,
                         double *crowded = nullptr) {
    reason->clear();
    if (crowded)
        *crowded = 0;
    const std::vector<std::string> lines = Written_Scale_Lines(list);
    if (lines.empty())
        return 0;
    const std::string &line = lines[0];
    const std::string Crowded = "(Beschriftung gedr\x84ngt", Reads_At = ", lesbar bei 1:";
    const size_t said = line.find(Crowded);
    if (said != std::string::npos) {
        const size_t at = line.find(Reads_At, said);
        if (crowded)
            *crowded = at == std::string::npos ? -1 : atof(line.c_str() + at + Reads_At.size());
    } else {
        const size_t comma = line.find(", ");
        if (comma != std::string::npos)
            *reason = line.substr(comma + 2, line.rfind(')') - comma - 2);
    }
    return atof(line.c_str() + strlen("Ma\xe1stab 1:"));
}

// Whether the reason of a drawing drawn finer than chosen (see First_Drawn_Scale) is its labels
// read too small: at the scale chosen ("zu klein für die Beschriftung"; *at 0), or, where that
// was not read (a scale between the usual ones, or beyond those read), at the usual scale next
// coarser than the one drawn ("bei 1:25.0 zu klein für die Beschriftung"; *at 25).
bool Too_Small_Reason(const std::string &reason, double *at) {
    const std::string Too_Small = "zu klein f\x81r die Beschriftung", At = "bei 1:";
    *at = 0;
    if (reason == Too_Small)
        return true;
    if (reason.rfind(At, 0) != 0 || reason.size() < Too_Small.size() + 1 ||
        reason.substr(reason.size() - Too_Small.size() - 1) != " " + Too_Small)
        return false;
    *at = atof(reason.c_str() + At.size());
    return *at > 0;
}

// Asked for at every whole scale from 1:11 to 1:25, no example is drawn finer "zu klein für
// die Beschriftung" where a coarser scale of it is drawn as chosen: that drawing's labels read,
// and disprove the words. (A weld's throat pushed off its mark by a dimension's number found
// no free place near by at 1:15, and stood on the end plate's edge, though at 1:20 it did.) A
// scale between the usual ones is not read: the line names the usual one read too small.
TEST_F(List_Options_Test, NoDrawingIsTooSmallForItsLabelsWhereACoarserOneReads) {
    for (const Position_Case *position : {&Positions[0], &Positions[1], &Positions[2]}) {
        SCOPED_TRACE(position->name);
        int coarsest_as_chosen = 0;
        std::vector<int> too_small;
        for (int scale = 11; scale <= 25; ++scale) {
            std::string reason;
            const double drawn = First_Drawn_Scale(List_At(*position, scale), &reason);
            if (reason.empty()) {
                EXPECT_EQ(drawn, scale);
                coarsest_as_chosen = scale;
            } else {
                double at = 0;
                EXPECT_TRUE(Too_Small_Reason(reason, &at)) << "1:" << scale << ": " << reason;
                EXPECT_TRUE(at == 0 || (at > drawn && at != scale)) << "1:" << scale;
                EXPECT_LT(drawn, scale);
                too_small.push_back(scale);
            }
        }
        for (int scale : too_small)
            EXPECT_GT(scale, coarsest_as_chosen)
                << "1:" << scale << " too small, 1:" << coarsest_as_chosen << " drawn as chosen";
    }
}

// Each example is drawn as chosen up to its threshold and at its threshold beyond it: the
// column example's is 1:20 (at 1:25 its throats, kept clear of every stroke of their marks,
// find room only on leaders across another span's line and each other), the beam splice's
// 1:30 (at 1:40 a number stands off its line and a leader crosses a part) and the third
// example's its own 1:8 (at 1:10 the section's "10.7" is led across the "35"'s leader, at 1:25
// the "208" 1.3 cm across the chain). Asked for at its threshold it says the scale alone; a
// whole scale coarser, and at 1:100 and 1:200, it is drawn at the threshold, the line naming
// both and the usual scale next coarser than the threshold, read too small for the labels
// (those chosen were not read: between the usual scales, or beyond those read). The beam
// splice at 1:29, drawn as chosen, does not read there (its plate view's "70" is led a
// centimetre over the plate): its line says so and names the threshold.
TEST_F(List_Options_Test, EachExampleIsDrawnAsChosenUpToItsThresholdAndAtItBeyond) {
    const std::string Too_Small = " zu klein f\x81r die Beschriftung)";
    const struct {
        const Position_Case &position;
        int threshold, refused, crowded;
    } cases[] = {{Positions[0], 20, 25, 0}, {Positions[1], 30, 40, 29}, {Positions[2], 8, 10, 0}};
    for (const auto &c : cases) {
        for (const int chosen : {c.threshold - 1, c.threshold, c.threshold + 1, 100, 200}) {
            SCOPED_TRACE(std::string(c.position.name) + " at 1:" + std::to_string(chosen));
            const std::vector<std::string> written =
                Written_Scale_Lines(List_At(c.position, chosen));
            ASSERT_GE(written.size(), 1u);
            char line[96];
            if (chosen == c.crowded)
                snprintf(line, sizeof line,
                         "Ma\xe1stab 1:%d.0 (Beschriftung gedr\x84ngt, lesbar bei 1:%d.0)", chosen,
                         c.threshold);
            else if (chosen <= c.threshold)
                snprintf(line, sizeof line, "Ma\xe1stab 1:%d.0", chosen);
            else
                snprintf(line, sizeof line, "Ma\xe1stab 1:%d.0 (gew\x84hlt 1:%d.0, bei 1:%d.0%s",
                         c.threshold, chosen, c.refused, Too_Small.c_str());
            if (chosen == c.refused)
                snprintf(line, sizeof line, "Ma\xe1stab 1:%d.0 (gew\x84hlt 1:%d.0,%s", c.threshold,
                         chosen, Too_Small.c_str());
            EXPECT_EQ(written[0], line);
        }
    }
}

// A HEB400 end-plate splice (IH1.1, its plate 300 mm wide and 450 mm high) asked for at 1:10
// is drawn at 1:10: with its labels as placed it stays within the text's 17 cm, though the
// room its frame keeps for labels beside a splice would reach beyond. Asked for at 1:5 it is
// 33 cm wide with them: drawn at 1:10, and the line says why. The plate's 300 mm measure the
// scale printed. The decision judges its labels at 1:10 by the page's reading there, made to
// see whether the page takes it: a reading made anew, outside any decision, reads too.
TEST_F(List_Options_Test, ASpliceIsDrawnAtTheScaleItsLabelsFitThePageAt) {
    const struct {
        double chosen;
        const char *line;
    } cases[] = {{10, "Ma\xe1stab 1:10.0"},
                 {5, "Ma\xe1stab 1:10.0 (gew\x84hlt 1:5.0, passt nicht auf die Seite)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        Free_Typified_Connection(&record);
        Read_Position(Positions[1]);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        record.entry.id = 202; // HEB400 IH1.1 M24
        Copy_Catalogue_Entry_By_Id(&record.entry);
        ASSERT_STREQ(record.entry.profile_name, "HEB400");
        ASSERT_STREQ(record.entry.connection_type, "IH1.1");
        record.options.graphics_scale = c.chosen;
        const std::string list = Refreshed_List(Positions[1]);
        const std::vector<std::string> written = Written_Scale_Lines(list);
        ASSERT_GE(written.size(), 1u);
        EXPECT_EQ(written[0], c.line);
        std::vector<oli_layout::Drawing_Text> texts;
        std::vector<oli_layout::Drawing_Line> lines;
        ASSERT_EQ(oli_layout::Drawing_Texts_Of_List(list, &texts, &lines), 0);
        int measured = 0;
        for (const oli_layout::Drawing_Text &t : texts)
            if (t.text == "300" && t.page == texts.front().page) {
                EXPECT_NEAR(Drawn_Length(t, lines), 3.0, 0.02);
                ++measured;
            }
        EXPECT_GE(measured, 1);
        const Joint_Record *drawn = Get_Drawn_Joint(&record);
        ASSERT_NE(drawn, nullptr);
        char counts[256];
        EXPECT_EQ(Joint_Drawing_Reads_At(drawn, drawn->geometry.sides, 10, drawn->loads.kind,
                                         drawn->options.result_detail, counts, sizeof counts),
                  1)
            << counts;
    }
}

// Entry 248 (HEM500 IH4.1 M27) as the beam splice: asked for at 1:5 it is too large for the
// page up to 1:11, and the first scale of the usual series the page takes is 1:20, where its
// labels read: the line gives the page's reason alone. Asked for at 1:12, the page takes it
// and its labels read: a plain line. Asked for at 1:16, its labels do not read there (a
// number led farther than it reads), but they do at 1:20, its threshold: it is drawn as
// chosen, the line saying that its labels are crowded and where they read. The joint read is
// the one the list draws (the computation's copy), and it reads at each scale drawn as the
// line says.
TEST_F(List_Options_Test, ADrawingTheDecisionFoundNotToReadIsNotPrintedAsIfItRead) {
    const struct {
        double chosen;
        const char *line;
        int reads; // at the scale drawn
    } cases[] = {{5, "Ma\xe1stab 1:20.0 (gew\x84hlt 1:5.0, passt nicht auf die Seite)", 1},
                 {12, "Ma\xe1stab 1:12.0", 1},
                 {16, "Ma\xe1stab 1:16.0 (Beschriftung gedr\x84ngt, lesbar bei 1:20.0)", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        Free_Typified_Connection(&record);
        Read_Position(Positions[1]);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        record.entry.id = 248;
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
        ASSERT_STREQ(record.entry.profile_name, "HEM500");
        record.options.graphics_scale = c.chosen;
        const std::vector<std::string> written = Written_Scale_Lines(Refreshed_List(Positions[1]));
        ASSERT_GE(written.size(), 1u);
        EXPECT_EQ(written[0], c.line);
        const Joint_Record *drawn = Get_Drawn_Joint(&record);
        ASSERT_NE(drawn, nullptr);
        const double at = atof(written[0].c_str() + strlen("Ma\xe1stab 1:"));
        EXPECT_EQ(Joint_Drawing_Reads_At(drawn, drawn->geometry.sides, at, drawn->loads.kind,
                                         drawn->options.result_detail, nullptr, 0),
                  c.reads);
    }
}

// How a drawing's labels read as the layout places them: those a line not their own runs
// through, the pairs covering one another, those outside the drawing's space or the text.
struct Label_Counts {
    int crossed = 0, covering = 0, outside = 0;
    bool no_worse_than(const Label_Counts &o) const {
        return crossed <= o.crossed && covering <= o.covering && outside <= o.outside;
    }
    std::string text() const {
        return std::to_string(crossed) + "/" + std::to_string(covering) + "/" +
               std::to_string(outside);
    }
};
Label_Counts Laid_Out_Counts(const std::string &blocks) {
    Label_Counts counts;
    std::vector<oli_layout::Drawing_Text> texts;
    std::vector<oli_layout::Drawing_Line> lines;
    EXPECT_EQ(oli_layout::Drawing_Texts_Of_List(blocks, &texts, &lines), 0);
    counts.crossed = Labels_On_Other_Lines(texts, lines);
    std::vector<oli_layout::Painted_Drawing> drawings;
    EXPECT_EQ(oli_layout::Painted_Drawings_Of_List(blocks, &drawings), 0);
    // Outside its space, or beyond the page's text into its margin on either side.
    for (const oli_layout::Painted_Drawing &d : drawings) {
        counts.covering += oli_layout::Labels_Covering(d);
        oli_layout::Painted_Drawing within = d;
        within.space[0] = std::max(d.space[0], oli_layout::Area_Left);
        within.space[2] = std::min(d.space[2], oli_layout::Area_Left + oli_layout::Area_Width);
        counts.outside += oli_layout::Labels_Outside(within);
    }
    return counts;
}

// Sixteen connections of the catalogue at the column example's HE300B asked for at 1:20 (an
// IPE220, IPE300, HEA240 and HEA300, types IH1.1 and IH3.1, two bolts of either size). Drawn
// finer "zu klein für die Beschriftung", the scale drawn is the threshold, at which the layout
// places its labels with none crossed by another figure's line, covering another or outside
// its space or the text; drawn as chosen, 1:20 or a coarser one of the usual scales reads.
TEST_F(List_Options_Test, ADrawingIsTooSmallForItsLabelsOnlyWhereACoarserOneDoesNotRead) {
    const int Ids[] = {5, 6, 7, 8, 9, 10, 433, 12, 148, 149, 152, 153, 156, 157, 160, 161};
    std::string table;
    for (int id : Ids) {
        Free_Typified_Connection(&record);
        Read_Position(Positions[0]);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        record.entry.id = id;
        Copy_Catalogue_Entry_By_Id(&record.entry);
        const std::string name = std::string(record.entry.profile_name) + " " +
                                 record.entry.connection_type + " " + record.entry.bolt_size;
        SCOPED_TRACE(name);
        Joint_Record joint = {};
        ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
        const int sides = joint.geometry.sides, detail = record.options.result_detail;
        double r = 0;
        std::string reason;
        const double drawn = First_Drawn_Scale(test_files::Written([&](FILE *f) {
            r = Draw_Fitted_Joint_Sketch(&joint, sides, 20, joint.loads.kind, f, detail, 0);
        }), &reason);
        EXPECT_NEAR(r, 10 * drawn, 1e-9);
        const double threshold =
            Joint_Drawing_Scale_Threshold(&joint, sides, joint.loads.kind, detail);
        table += "\n  " + name + ": drawn 1:" + std::to_string(int(drawn)) + ", threshold 1:" +
                 std::to_string(int(threshold));
        if (reason.empty()) {
            EXPECT_EQ(drawn, 20);
            int coarser_reads = 0;
            for (double n : {20.0, 25.0, 30.0, 40.0, 50.0})
                coarser_reads +=
                    Joint_Drawing_Reads_At(&joint, sides, n, joint.loads.kind, detail, nullptr, 0);
            EXPECT_GE(coarser_reads, 1) << table;
        } else {
            EXPECT_EQ(reason, "zu klein f\x81r die Beschriftung");
            EXPECT_EQ(drawn, threshold);
            EXPECT_EQ(0, Joint_Drawing_Reads_At(&joint, sides, 20, joint.loads.kind, detail,
                                                nullptr, 0));
            const Label_Counts at_drawn =
                Laid_Out_Counts(test_files::Written([&](FILE *f) {
                    Draw_Joint_Sketch(&joint, sides, nullptr, drawn, joint.loads.kind, f, detail,
                                      0);
                }));
            EXPECT_TRUE(at_drawn.no_worse_than(Label_Counts())) << table;
        }
        Release_Joint(&joint);
    }
    RecordProperty("scales", table);
}

// Connections of the catalogue whose scale once contradicted itself ("zu klein" where a
// coarser scale of the same joint was drawn as chosen): entries 1 (IPE160 IH1.1 M16), 30
// (IPE600 IH1.1 M27), 66 (IPEO220 IH3.1 M16), 223 (HEM200 IH3.1 M20), 227 (HEM300 IH1.1 M24)
// and 230 (HEM300 IH3.1 M20) at the column example's HE300B, and entry 145 (HEA160 IH3.1 M16)
// as the beam splice. At every scale asked for, the drawing is drawn as chosen up to its
// threshold and at the threshold beyond it (so no scale is "zu klein" finer than one drawn as
// chosen); at 1:20 it is drawn as chosen where its labels read there; entry 145 is drawn as
// chosen at its own scale 1:5 (from 1:6 to 1:8 its flange and web welds' throats stand struck
// through by their marks' symbols, at 1:10 they are led across other welds' marks).
// And splices whose end plate's thickness finds no place to be led to its figure from beside
// the flange welds' throats, and stands beyond its span on its line drawn on: entry 84
// (IPEO500 IH3.1 M27, its own 1:12) reads at 1:15 and is drawn as chosen from 1:11 up to it
// (at 1:20 its section's "45" is led 1.2 cm over the plate), entry 168 (HEA400 IH3.1 M20, its
// own 1:11) at 1:15, drawn as chosen from 1:9.
TEST_F(List_Options_Test, ACatalogueConnectionIsDrawnAsChosenUpToItsThreshold) {
    const struct {
        const Position_Case &position;
        int id;
        std::vector<double> scales;
        std::vector<double> as_chosen; // drawn as chosen at these
    } cases[] = {
        {Positions[0], 1, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, {}},
        {Positions[0], 30, {14, 15, 16}, {}},
        {Positions[0], 66, {20, 21, 22, 23}, {}},
        {Positions[0], 223, {20, 21, 22, 23}, {}},
        {Positions[0], 227, {16, 17, 18, 19, 20, 21, 22, 23}, {}},
        {Positions[0], 230, {20, 21, 22, 23}, {}},
        {Positions[1], 145, {5, 6, 8, 9, 10, 12, 15, 20, 50, 100, 200}, {5}},
        {Positions[1], 84, {11, 12, 13, 15, 20, 50}, {11, 12, 13, 15}},
        {Positions[1], 168, {9, 10, 11, 12, 15, 20}, {9, 10, 11, 12, 15}},
    };
    for (const auto &c : cases) {
        Free_Typified_Connection(&record);
        Read_Position(c.position);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        record.entry.id = c.id;
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
        SCOPED_TRACE(std::to_string(c.id) + " " + record.entry.profile_name + " " +
                     record.entry.connection_type + " " + record.entry.bolt_size);
        Joint_Record joint = {};
        ASSERT_EQ(Map_Connection_To_Joint(&record, &joint, 0), 0);
        const int sides = joint.geometry.sides, detail = record.options.result_detail;
        const double threshold =
            Joint_Drawing_Scale_Threshold(&joint, sides, joint.loads.kind, detail);
        ASSERT_GT(threshold, 0);
        EXPECT_EQ(
            Joint_Drawing_Reads_At(&joint, sides, threshold, joint.loads.kind, detail, nullptr, 0),
            1);
        for (double chosen : c.scales) {
            SCOPED_TRACE("chosen 1:" + std::to_string(int(chosen)) + ", threshold 1:" +
                         std::to_string(int(threshold)));
            std::string reason;
            double crowded = 0;
            const double drawn = First_Drawn_Scale(test_files::Written([&](FILE *f) {
                Draw_Fitted_Joint_Sketch(&joint, sides, chosen, joint.loads.kind, f, detail, 0);
            }), &reason, &crowded);
            if (chosen <= threshold) {
                EXPECT_EQ(reason, "");
                EXPECT_EQ(drawn, chosen);
                // A plain line where its labels read, else the line says they do not, and
                // where they read coarser.
                EXPECT_EQ(Joint_Drawing_Reads_At(&joint, sides, chosen, joint.loads.kind, detail,
                                                 nullptr, 0),
                          crowded == 0 ? 1 : 0);
                if (crowded > 0) {
                    EXPECT_GT(crowded, chosen);
                    EXPECT_EQ(Joint_Drawing_Reads_At(&joint, sides, crowded, joint.loads.kind,
                                                     detail, nullptr, 0),
                              1);
                }
            } else {
                // The line says what was read: the scale it names too small reads not.
                double at = 0;
                EXPECT_TRUE(Too_Small_Reason(reason, &at)) << reason;
                EXPECT_EQ(Joint_Drawing_Reads_At(&joint, sides, at > 0 ? at : chosen,
                                                 joint.loads.kind, detail, nullptr, 0),
                          0)
                    << reason;
                EXPECT_EQ(drawn, threshold);
            }
            if (chosen == 20 &&
                Joint_Drawing_Reads_At(&joint, sides, 20, joint.loads.kind, detail, nullptr, 0)) {
                EXPECT_EQ(drawn, 20);
            }
            if (std::count(c.as_chosen.begin(), c.as_chosen.end(), chosen)) {
                EXPECT_EQ(drawn, chosen);
            }
        }
        Release_Joint(&joint);
    }
}

} // namespace
