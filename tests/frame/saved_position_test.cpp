// A position saved from the window: what a user types beyond what the file's readers take is
// held to it, so that the saved position opens again; opening and saving without an edit
// changes no byte of the input file; and the list written with the save is the list a refresh
// of the saved input writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "frame/catalogue.h"
#include "frame/main_pages.h"
#include "frame/position.h"
#include "frame/program.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/test_files.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

using frame_test::Fill_Record;
using test_files::Written;

// The annex section a save writes behind the record.
const char Annex_Section[] = "\n\nACTIV_NADNAME\n«Deutschland»\n";

class Saved_Position : public frame_test::Shipped_Data_Test {
  protected:
    std::string Stem() const { return directory.File("POS1"); }
    std::string Input() const { return Stem() + "_01.INP"; }
    std::string List() const { return Stem() + "_01.OLI"; }
    // The position's input file as a save writes it.
    void Write_Position(Typified_Connection *r) {
        test_files::Write_File(Input(), Written([&](FILE *f) {
                                            EXPECT_EQ(Write_Typified_Connection(f, r), 0);
                                        }) + Annex_Section);
    }
    int Run(bool refresh) {
        const std::string stem = Stem();
        const char *argv[] = {"stahl_ec3", stem.c_str(), "0", "1", "1", "-refresh", nullptr};
        if (refresh)
            Refresh_Mode = 1;
        const int status = Run_Stahl_Ec3(refresh ? 6 : 5, argv);
        Release_Program_State();
        Reset_Program_State();
        Refresh_Mode = 0;
        return status;
    }
    // "Ende", "speichern und beenden".
    static void Save_And_End() {
        Push_Scripted_Line("click 994 27");
        Push_Scripted_Event(2);
    }
    static int Titled(const char *title) {
        int n = 0;
        const std::string quoted = std::string("\"") + title + "\"";
        for (const std::string &call : Platform_Calls())
            if (call.rfind("Set_Message_Title(", 0) == 0 && call.find(quoted) != std::string::npos)
                n++;
        return n;
    }
};

// A beam-to-column joint of the shipped catalogue's entry 433 with a parametrised column (no
// name: the dialog keeps none for it), three combinations and every option away from its
// default.
void Fill_Position(Typified_Connection *r) {
    Fill_Record(r);
    EXPECT_EQ(Read_Connection_Catalogue(), 0);
    r->entry.id = 433;
    EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&r->entry), 0);
    memset(r->column.name, ' ', PROFILE_NAME_SIZE - 1);
    r->column.name[PROFILE_NAME_SIZE - 1] = '\0';
}

// Icon bar "Ausdrucksteuerung"; in the sheet (its area's content from (287, 134)): the drawing
// scale's field at (240, 69); "tabellarisch" at (55, 292), then "Lastkombination detailliert:
// Nr." at (75, 328) and its number at (340, 328). The sheet closed with OK.
const char *const Scale_Typed[] = {"click 770 27", "click 537 203", "wait 0", "type %s",
                                   "key Enter"};
const char *const Combination_Typed[] = {"click 770 27",  "click 352 427", "click 372 459",
                                         "click 637 462", "wait 0",        "type %s",
                                         "key Enter"};
// The tolerance's field at (230, 432) of the sheet, below the results' choices and switches.
const char *const Tolerance_Typed[] = {"click 770 27", "click 527 566", "wait 0", "type %s",
                                       "key Enter"};
// Page 4: the first combination's moment and shear; Enter goes on to the next field, which Esc
// leaves as it was.
const char *const Moment_Typed[] = {"10004",   "wait 0",    "click 100 231", "wait 0",
                                    "type %s", "key Enter", "key Esc"};
const char *const Shear_Typed[] = {"10004",   "wait 0",    "click 182 231", "wait 0",
                                   "type %s", "key Enter", "key Esc"};
// Page 1: the column's height at (230, 366) and web thickness at (230, 388) of the page area,
// which starts at (9, 55).
// Enter goes on to the next field, which Esc leaves as it was.
const char *const Height_Typed[] = {"click 249 421", "wait 0", "type %s", "key Enter", "key Esc"};
const char *const Web_Typed[] = {"click 249 443", "wait 0", "type %s", "key Enter", "key Esc"};

template <size_t n>
std::vector<std::string> Lines(const char *const (&lines)[n], const char *typed) {
    std::vector<std::string> out;
    for (const char *line : lines) {
        char text[64];
        snprintf(text, sizeof text, line, typed);
        out.push_back(text);
    }
    return out;
}

// Each field typed beyond what the reader of the input file takes, and the position saved:
// the field held it to the reader's range, the saved position opens again (no "Lesefehler",
// no defaults in its place) and a refresh lists it. Before, the saved file was refused and the
// window replaced the position by the defaults; "1e10" as the combination's number was
// converted to int out of its range.
TEST_F(Saved_Position, FieldsTypedBeyondTheReadersRangeAreHeldToIt) {
    struct Check {
        const char *what;
        std::vector<std::string> lines;
        bool sheet; // the print control's sheet, closed with OK
        double (*value)(const Typified_Connection &);
        double expected;
        const char *told; // the hint on the value held, "" none
    } cases[] = {
        {"scale 20000", Lines(Scale_Typed, "20000"), true,
         [](const Typified_Connection &r) { return r.options.graphics_scale; }, 10000,
         "Maßstab darf den Wert 10 000 nicht überschreiten"},
        {"scale inf", Lines(Scale_Typed, "inf"), true,
         [](const Typified_Connection &r) { return r.options.graphics_scale; }, 10000,
         "Maßstab darf den Wert 10 000 nicht überschreiten"},
        {"scale nan", Lines(Scale_Typed, "nan"), true,
         [](const Typified_Connection &r) { return r.options.graphics_scale; }, 0,
         "\\\"nan\\\" ist keine Zahl; Maßstab behält den Wert 0"},
        {"scale 250", Lines(Scale_Typed, "250"), true,
         [](const Typified_Connection &r) { return r.options.graphics_scale; }, 250, ""},
        {"combination 1e10", Lines(Combination_Typed, "1e10"), true,
         [](const Typified_Connection &r) { return (double)r.options.combination_detail; }, -10000,
         "Nummer der Lastkombination darf den Wert 10 000 nicht überschreiten"},
        {"combination 20000", Lines(Combination_Typed, "20000"), true,
         [](const Typified_Connection &r) { return (double)r.options.combination_detail; }, -10000,
         "Nummer der Lastkombination darf den Wert 10 000 nicht überschreiten"},
        {"combination -5", Lines(Combination_Typed, "-5"), true,
         [](const Typified_Connection &r) { return (double)r.options.combination_detail; }, -1,
         "Nummer der Lastkombination darf den Wert 1 nicht unterschreiten"},
        {"tolerance 50", Lines(Tolerance_Typed, "50"), true,
         [](const Typified_Connection &r) { return r.options.result_tolerance; }, 10,
         "Toleranz im Endergebnis darf den Wert 10.0 % nicht überschreiten"},
        {"tolerance -5", Lines(Tolerance_Typed, "-5"), true,
         [](const Typified_Connection &r) { return r.options.result_tolerance; }, 0,
         "Toleranz im Endergebnis darf den Wert 0.0 % nicht unterschreiten"},
        {"column height 20000", Lines(Height_Typed, "20000"), false,
         [](const Typified_Connection &r) { return r.column.h; }, 10000,
         "Profilhöhe darf den Wert 10 000.0 mm nicht überschreiten"},
        {"column web 1e300", Lines(Web_Typed, "1e300"), false,
         [](const Typified_Connection &r) { return r.column.t_w; }, 10000,
         "Stegdicke darf den Wert 10 000.0 mm nicht überschreiten"},
        {"column web -3", Lines(Web_Typed, "-3"), false,
         [](const Typified_Connection &r) { return r.column.t_w; }, 0,
         "Stegdicke darf den Wert 0.0 mm nicht unterschreiten"},
        // The loads in N and Nmm: the reader's largest force is 10^12 N (10^9 kN), its largest
        // moment 10^15 Nmm (10^9 kNm).
        {"moment 99999999999", Lines(Moment_Typed, "99999999999"), false,
         [](const Typified_Connection &r) { return r.loads.face_loads_ec3[0].values[M_b1]; }, 1e15,
         "Biegemoment darf den Wert 1 000 000 000 kNm nicht überschreiten"},
        {"moment -99999999999", Lines(Moment_Typed, "-99999999999"), false,
         [](const Typified_Connection &r) { return r.loads.face_loads_ec3[0].values[M_b1]; }, -1e15,
         "Biegemoment darf den Wert -1 000 000 000 kNm nicht unterschreiten"},
        {"moment -999999999.99", Lines(Moment_Typed, "-999999999.99"), false,
         [](const Typified_Connection &r) { return r.loads.face_loads_ec3[0].values[M_b1]; },
         -999999999.99e6, ""},
        {"shear 1e30", Lines(Shear_Typed, "1e30"), false,
         [](const Typified_Connection &r) { return r.loads.face_loads_ec3[0].values[V_b1]; }, 1e12,
         "Querkraft darf den Wert 1 000 000 000 kN nicht überschreiten"},
        {"shear -1e30", Lines(Shear_Typed, "-1e30"), false,
         [](const Typified_Connection &r) { return r.loads.face_loads_ec3[0].values[V_b1]; }, -1e12,
         "Querkraft darf den Wert -1 000 000 000 kN nicht unterschreiten"},
    };
    for (const Check &c : cases) {
        Typified_Connection r = {};
        Fill_Position(&r);
        Write_Position(&r);
        Free_Typified_Connection(&r);
        Reset_Platform_State();
        for (const std::string &line : c.lines)
            ASSERT_EQ(Push_Scripted_Line(line.c_str()), 0) << line;
        if (c.sheet)
            Push_Scripted_Event(8);
        Save_And_End();
        ASSERT_EQ(Run(false), 1) << c.what;
        EXPECT_EQ(Titled("Lesefehler"), 0) << c.what;
        int hints = 0;
        bool told = false;
        for (const std::string &call : Platform_Calls())
            if (call.find("HINWEIS") != std::string::npos) {
                hints++;
                told |= *c.told && call.find(c.told) != std::string::npos;
            }
        EXPECT_EQ(hints, *c.told ? 1 : 0) << c.what;
        EXPECT_EQ(told, *c.told != 0) << c.what;

        remove(List().c_str());
        Clear_Platform_Calls();
        ASSERT_EQ(Run(true), 1) << c.what;
        EXPECT_TRUE(test_files::Read_File(List()).find("Typisierter IH-Anschluss") !=
                    std::string::npos)
            << c.what << ": no list from the saved position";

        Refresh_Mode = 1;
        Typified_Connection saved = {};
        FILE *file = fopen(Input().c_str(), "r");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Read_Typified_Connection(file, &saved), 0)
            << c.what << ": " << Get_Position_Read_Failure();
        fclose(file);
        EXPECT_EQ(c.value(saved), c.expected) << c.what;
        EXPECT_EQ(saved.column.kind, PROFILE_KIND_PARAMETRISED) << c.what; // not the defaults
        Free_Typified_Connection(&saved);
        Refresh_Mode = 0;
    }
}

// Opened in the window and saved without an edit, every position keeps its input file byte
// for byte: every profile kind and I-type of the column, rolled and welded, unequal flanges
// and welds, user steel values, a beam splice, and every option away from its default.
// Before, the welded column with unequal flanges was saved with the top flange and weld as
// the bottom ones too.
TEST_F(Saved_Position, SavingWithoutAnEditKeepsEveryByte) {
    struct Case {
        const char *what;
        void (*change)(Typified_Connection *);
    } cases[] = {
        {"rolled column, type 5", [](Typified_Connection *) {}},
        {"welded column with unequal flanges",
         [](Typified_Connection *r) {
             Profile_Record &c = r->column;
             c.type = 4;
             c.rolled = 0;
             c.r = 0;
             c.b_fo = 300, c.t_fo = 20, c.b_fu = 200, c.t_fu = 15;
             c.a_o = 5, c.a_u = 4;
         }},
        {"welded column, butt weld at the top only",
         [](Typified_Connection *r) {
             Profile_Record &c = r->column;
             c.type = 13;
             c.rolled = 0;
             c.r = 0;
             c.butt_o = 2, c.butt_u = 0;
             c.a_o = 4, c.a_u = 6; // a butt weld counts as half the web's thickness
         }},
        {"welded column, equal flanges and welds",
         [](Typified_Connection *r) {
             Profile_Record &c = r->column;
             c.type = 10;
             c.rolled = 0;
             c.r = 0;
             c.a_o = c.a_u = 5;
         }},
        {"rolled column, type 7, flanges of their own",
         [](Typified_Connection *r) {
             Profile_Record &c = r->column;
             c.type = 7;
             c.t_fu = 14;
         }},
        {"column of user steel values",
         [](Typified_Connection *r) {
             Steel_Material &m = r->column.material;
             m.user_values = 1;
             m.fy_40 = m.fy_80 = m.fy_over_80 = 250;
             m.fu_40 = m.fu_80 = m.fu_over_80 = 370;
             m.E = 200000;
             m.G = m.E / 2.6; // as the material derives it with nu = 0.3
             m.alpha_T = 1.1;
             snprintf(m.name, sizeof m.name, "%-25s", "Sonderstahl");
         }},
        {"beam splice",
         [](Typified_Connection *r) {
             r->kind = JOINT_BEAM_SPLICE;
             r->column_stiffeners = 0;
             r->loads.kind = LOAD_KIND_FACE_EC3;
         }},
        // The catalogue's HE340B has t_f = 2.15 cm at single precision, 21.500000954 mm: the
        // column page took it in place of the 21.5 mm stored and saved 21.500001.
        {"catalogue column HE340B under entry 230",
         [](Typified_Connection *r) {
             Profile_Record &c = r->column;
             c.kind = PROFILE_KIND_CATALOGUE;
             snprintf(c.name, sizeof c.name, "%-39s", "HE340B");
             c.h = 340, c.t_w = 12, c.b_fo = c.b_fu = 300, c.t_fo = c.t_fu = 21.5, c.r = 27;
             r->column_stiffeners = 0;
             r->entry.id = 230;
             EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&r->entry), 0);
         }},
        {"every option",
         [](Typified_Connection *r) {
             Output_Options &o = r->options;
             o.print_graphics = 0;
             o.print_additional_info = o.print_annex_parameters = 1;
             o.print_safety_factors = o.print_input_parameters = o.print_regulations = 0;
             o.print_design_values = o.print_intermediate_results = o.print_sketches = 0;
             o.result_detail = 3;
             o.combination_detail = -2;
             o.suppress_numbering = o.extra_switch = 1;
             o.graphics_scale = 25;
             o.result_tolerance = 2.5;
         }},
    };
    for (const Case &c : cases) {
        Typified_Connection r = {};
        Fill_Position(&r);
        c.change(&r);
        Write_Position(&r);
        Free_Typified_Connection(&r);
        const std::string before = test_files::Read_File(Input());
        Reset_Platform_State();
        Save_And_End();
        ASSERT_EQ(Run(false), 1) << c.what;
        EXPECT_EQ(test_files::Read_File(Input()), before) << c.what;
    }
    // The shipped example's column is a profile of the catalogue.
    test_files::Write_File(Input(), test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                          "/examples/ih-column-joint/POS1_01.INP"));
    const std::string shipped = test_files::Read_File(Input());
    Reset_Platform_State();
    Save_And_End();
    ASSERT_EQ(Run(false), 1);
    EXPECT_EQ(test_files::Read_File(Input()), shipped);
}

// The list and the sketch file written with "speichern und beenden" are those a refresh of the
// saved input writes, byte for byte, also where the window held a value with more places than
// the file keeps (a drawing scale of 1 : 10.00000049, saved as 10.000000). Before, the list
// was computed from the window's values before they were rounded as stored.
TEST_F(Saved_Position, TheListOfASaveIsTheRefreshOfTheSavedInput) {
    test_files::Write_File(Input(), test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                          "/examples/ih-column-joint/POS1_01.INP"));
    for (const std::string &line : Lines(Scale_Typed, "10.00000049"))
        ASSERT_EQ(Push_Scripted_Line(line.c_str()), 0) << line;
    Push_Scripted_Event(8);
    Save_And_End();
    ASSERT_EQ(Run(false), 1);
    const std::string sketch = Stem() + "0001.SPF";
    const std::string list = test_files::Read_File(List());
    const std::string drawing = test_files::Read_File(sketch);
    ASSERT_NE(test_files::Read_File(Input()).find(" 10.000000 "), std::string::npos);
    ASSERT_FALSE(drawing.empty());

    ASSERT_EQ(Run(true), 1);
    EXPECT_TRUE(test_files::Read_File(List()) == list) << "the list differs";
    EXPECT_TRUE(test_files::Read_File(sketch) == drawing) << "the sketch file differs";
}

} // namespace
