// Load import from the environment's export, with fake component and force-selection tools:
// the cuts asked for by layout, the rows taken into the grid, the protocol with a fixed local
// time, the geometry warning and the note on spatial forces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/memory.h"
#include "environment/export_objects.h"
#include "environment/force_selection.h"
#include "environment/load_import.h"
#include "joint/load_pages.h"
#include "platform/local_time.h"
#include "platform/ruvowin.h"
#include "tests/environment/tool_support.h"
#include "tests/support/test_files.h"
#include "widgets/screen_colours.h"
#include "widgets/table_grid.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

using test_files::Read_File;
using test_files::Write_File;
using tool_support::Tool_Environment;

// Drives the import through a real load grid, while scripts play the outside tools and C++
// functions play the message boxes and the protocol file. `Fake_Box` records each box as a
// `Box_Call` and answers from a queue, so a test can cancel a box and later check which ones
// appeared. The `Export` fixture builds the screen, installs these services and fixes the clock. A
// test then sets up a grid page, prepares the force script's answer, runs the import and compares
// grid rows, script arguments, boxes and protocol text. The recorders are globals, so SetUp has to
// clear them.
struct Box_Call {
    int kind, width, height;
    Info_Box_Text_Fct text;
    std::vector<int> flags; // of the geometry warning
};
std::vector<Box_Call> boxes;
// Answers are used up from the front. With none left, `Fake_Box` returns 1, which lets the import
// go on; a 0 cancels.
std::vector<int> box_answers;
// Global because the services are plain function pointers and cannot reach the fixture.
std::string info_path;

int Fake_Box(int kind, int width, int height, void *, void *parameters, Info_Box_Text_Fct text) {
    Box_Call call{kind, width, height, text, {}};
    // The three flags are copied now because the array belongs to the caller and may be gone when
    // the test looks at them. They are read only for the warning, since other boxes pass other
    // parameters.
    if (text == Draw_Joint_Geometry_Warning && parameters)
        call.flags.assign(static_cast<int *>(parameters), static_cast<int *>(parameters) + 3);
    boxes.push_back(call);
    if (box_answers.empty())
        return 1;
    int answer = box_answers.front();
    box_answers.erase(box_answers.begin());
    return answer;
}
// Deleting gives no stream back. Writing opens in append mode, so the lines of several calls, and
// of several imports in one test, add up in one file.
FILE *Fake_Info_File(int del, int read) {
    if (del) {
        remove(info_path.c_str());
        return nullptr;
    }
    return fopen(info_path.c_str(), read ? "r" : "a+");
}
int Fake_Info_Lines(void) {
    return 0;
}

// A member object at a cut: cut point, axes as rows x, y, z.
Export_Object *Member(const char *name, std::initializer_list<double> cut,
                      std::initializer_list<double> axes, double xi, double length) {
    Export_Object *o = Create_Export_Object(3, 1, 0, name, 1, nullptr);
    // Sixteen doubles are needed because the highest place filled below is 15.
    Resize_Param_List(&o->params, 3, 16, 0);
    std::vector<double> c(cut), a(axes);
    for (int i = 0; i < 3; i++)
        o->params.doubles[1 + i] = c[i];
    // The axes arrive row by row but are stored column by column. The first component of the z
    // axis, for example, is a[6] and goes to place 4 + 3 * 0 + 2 = 6, while its second, a[7], goes
    // to 4 + 3 * 1 + 2 = 9.
    for (int row = 0; row < 3; row++)
        for (int col = 0; col < 3; col++)
            o->params.doubles[4 + 3 * col + row] = a[3 * row + col];
    o->params.doubles[14] = xi;
    o->params.doubles[15] = length;
    return o;
}

// Takes over the object and frees it after writing, so callers must not use the pointer again.
std::string Member_Text(Export_Object *o) {
    std::string text = test_files::Written([&](FILE *f) { Write_Export_Object(f, o); });
    Free_Export_Object(o);
    return text;
}

struct Export : ::testing::Test {
    Tool_Environment env;
    std::string args;
    int area = -1;
    Load_Table table{};
    void SetUp() override {
        boxes.clear();
        box_answers.clear();
        info_path = env.dir.File("POS1.EXP");
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        area = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 0);
        Load_Page_Services services = {Fake_Box, Fake_Info_File, Fake_Info_Lines, nullptr, nullptr};
        Set_Load_Page_Services(&services);
        // The third field is the day of the week and the fourth the day, so this is the 5th of
        // March 2024, 09:07, which the protocol prints as 05.03.24 09:07.
        SYSTEMTIME when = {2024, 3, 2, 5, 9, 7, 30, 0};
        Fix_Local_Time(&when);
        args = env.temp + "/args";
        // The 0 at the end means no archive. The force tool is then given the component path
        // itself with .EX2 appended.
        env.Tool("bauteilauswahl", "YRD - Bauteilauswahl",
                 "printf '%s' '3 0 «Pos 1» «» «Berechnung» «" + env.temp + "/POS1» «» «» 0' > \"" +
                     env.temp + "/bauteilauswahl.tmp\"");
    }
    void TearDown() override {
        Free_Selected_Members();
        // The table's arrays are released here and the member objects through the selection that
        // holds them.
        for (Load_Record *a : {table.face_loads_system, table.node_loads, table.face_loads_ec3})
            Mem_Free(__FILE__, __LINE__, "test", a);
    }
    // The force tool records its arguments and answers with text.
    void Force_Tool(const std::string &text) {
        Write_File(env.temp + "/answer.src", text);
        // The script writes one argument per line, so a test can compare the whole argument list
        // as one text, and then copies the prepared answer to where the import expects its result.
        env.Tool("schnittgroessenauswahl",
                 "YRD - Schnittgr\xF6\xDF"
                 "enauswahl",
                 "for a in \"$@\"; do echo \"$a\"; done > \"" + args + "\"\ncp \"" + env.temp +
                     "/answer.src\" \"" + env.temp + "/schnittgroessenauswahl.res\"\n");
    }
    // Node grid of the layout with rows of (M_b1, V_b1).
    void Node_Page(const Load_Table_Layout &layout, std::vector<std::pair<double, double>> rows) {
        // The pairs are given in the grid's units and stored in the table's: {12, 3} becomes a
        // moment of 12e6 and a shear force of 3e3, which the grid shows as 12 and 3 again. The
        // table has to be filled before the page is built from it, and the grid must be active
        // before an import can find it.
        Resize_Load_Table(&table, (int)rows.size(), LOAD_KIND_NODE);
        for (size_t i = 0; i < rows.size(); i++) {
            table.node_loads[i].values[M_b1] = rows[i].first * 1e6;
            table.node_loads[i].values[V_b1] = rows[i].second * 1e3;
        }
        Build_Node_Load_Table_Page(&table, &layout, area, 0, 0);
        Activate_Node_Load_Table();
    }
    // Walks the grid that is active at the time of the call. Tests call it again after an import,
    // because rows may have been added.
    std::vector<Load_Grid_Row *> Rows() {
        std::vector<Load_Grid_Row *> rows;
        int grid = Active_Load_Grid();
        for (void *r = First_Table_Grid_Row(grid); r; r = Next_Table_Grid_Row(grid))
            rows.push_back(static_cast<Load_Grid_Row *>(r));
        return rows;
    }
    // Collects the text items of the area in the order of its item list and leaves out all other
    // kinds of items. Tests that look at one box clear the area first, or the page's own texts
    // would be included.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
            if (i->kind == KIND_TEXT)
                texts.push_back(i->text);
        return texts;
    }
    bool Has_Text(const std::string &text) {
        for (const std::string &t : Texts())
            if (t == text)
                return true;
        return false;
    }
};

// Row names in the grid are filled up with blanks to 40 characters, so a row without a name
// compares equal to 40 blanks.
std::string Name40(const std::string &text) {
    std::string name = text;
    name.resize(40, ' ');
    return name;
}

TEST_F(Export, SpliceTakesOneCutAndFillsTheEmptyRowsFirst) {
    // The second row has a shear force of only 0.001 and still counts as empty. The first two
    // combinations therefore fill rows one and two, the row with 12 and 3 stays as it is, and the
    // third combination is appended behind it.
    Node_Page(Typified_Load_Table_Layout(1), {{0, 0}, {0, 0.001}, {12, 3}});
    // The line "3 2" announces three rows of two values, shear force first and then moment. Each
    // row goes on with its number, a factor and two texts. Of the info lines at the end, the first
    // names the control point that the protocol shows.
    Force_Tool("V:1\n3 2\n45 120 1 1.0 «a» «»\n-30 -80 2 1.0 «b» «»\n5 6 3 1.0 «c» «»\n"
               "3 Info\n«P 12» «» «» «» «»\n«P 13» «» «» «» «»\n«P 14» «» «» «» «»\n");
    EXPECT_EQ(Import_Loads_From_Export(), 1);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, 1);
    EXPECT_EQ(boxes[0].width, 320);
    EXPECT_EQ(boxes[0].height, 150);
    // The export file, 10000 rows, value set 0x1014 (V, M), 1 and 58.
    EXPECT_EQ(Read_File(args), env.temp + "/POS1.EX2\n10000\n4116\n1\n58\n");
    std::vector<Load_Grid_Row *> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        std::string name;
        double v, m;
    } expect[] = {{Name40("Import Lk 1"), 45, 120},
                  {Name40("Import Lk 2"), -30, -80},
                  {Name40(""), 3, 12},
                  {Name40("Import Lk 3"), 5, 6}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(std::string(rows[i]->name), expect[i].name) << i;
        EXPECT_DOUBLE_EQ(rows[i]->values[V_b1], expect[i].v) << i;
        EXPECT_DOUBLE_EQ(rows[i]->values[M_b1], expect[i].m) << i;
        EXPECT_EQ(rows[i]->layout.splice_variant, 1);
    }
    EXPECT_EQ(Read_File(info_path), "YRD-Export-Bauteil: Pos 1 (letzte Aktion: Berechnung)\n"
                                    "Kontrollpunkt: P 12\n"
                                    "Import erfolgreich: 05.03.24 09:07\n"
                                    "----------------------\n");
    ASSERT_EQ(Apply_Load_Tables(&table), 1);
    // The appended row lands at index 3 of the table, and its moment of 6 is scaled back by 1e6.
    EXPECT_DOUBLE_EQ(table.face_loads_ec3[3].values[M_b1], 6e6);
}

TEST_F(Export, GridsThatTakeNoRowsAndCancels) {
    Force_Tool("V:1\n1 2\n45 120 1 1.0 «a» «»\n");
    // The face grid of kind 0 reads and protocols but takes nothing.
    Resize_Load_Table(&table, 1, 0);
    Load_Table_Layout splice = Typified_Load_Table_Layout(1);
    Build_Joint_Load_Table_Page(&table, &splice, 0, area, 0, 0);
    Activate_Joint_Load_Table(0);
    // The import reports success and writes its success line although this grid takes no row, so
    // the return value alone does not tell whether loads arrived.
    EXPECT_EQ(Import_Loads_From_Export(), 1);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_DOUBLE_EQ(Rows()[0]->values[M_b1], 0.0);
    EXPECT_NE(Read_File(info_path).find("Import erfolgreich: 05.03.24 09:07\n"), std::string::npos);

    // Cancelled help box: nothing is imported, nothing protocolled.
    remove(info_path.c_str());
    box_answers = {0};
    EXPECT_EQ(Import_Loads_From_Export(), 0);
    EXPECT_EQ(Read_File(info_path), "");
}

TEST_F(Export, LongRowsAreReadIntoTheSixtyValuesOfARow) {
    Node_Page(Typified_Load_Table_Layout(1), {{0, 0}});
    std::string values;
    // The values run from 7 to 66, so the first two, 7 and 8, can be told apart from a default and
    // from each other. Sixty is as many as a grid row holds.
    for (int i = 0; i < 60; i++)
        values += std::to_string(i + 7) + " ";
    Force_Tool("V:1\n1 60\n" + values + "1 1.0 «a» «»\n");
    EXPECT_EQ(Import_Loads_From_Export(), 1);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_DOUBLE_EQ(Rows()[0]->values[V_b1], 7.0);
    EXPECT_DOUBLE_EQ(Rows()[0]->values[M_b1], 8.0);
}

TEST_F(Export, ColumnJointAsksForBeamAndColumnBelow) {
    Node_Page(Typified_Load_Table_Layout(0), {{0, 0}});
    // The beam's cut lies at x = 300 and its axis runs along x; the column's cut lies at z = 2700
    // and its axis points up. Both axes lie in the plane y = 0 and meet at (0, 0, 3000).
    Export_Object *beam = Member("Riegel", {300, 0, 3000}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.05, 6000);
    Export_Object *column = Member("Stiel", {0, 0, 2700}, {0, 0, 1, 0, 1, 0, -1, 0, 0}, 0.9, 3000);
    // Two combinations, six values per cut: N, V_y, V_z, T, M_y, M_z.
    Force_Tool("MULTICUT\n2\n" + Member_Text(beam) + Member_Text(column) + "\nRESULTS\n2 0\n" +
               "10 0 45 0 120 0 -20 0 5 0 30 0 1 1.0 «a» «»\n" +
               "0 2 0 0 0 0 0 0 0 0 0 0 2 1.0 «b» «»\n");
    EXPECT_EQ(Import_Loads_From_Export(), 1);
    std::string sent = Read_File(args);
    // In contrast to the single cut of the splice, a 0 stands where that one sends 1, and the
    // number of cuts and a name for each cut follow at the end.
    EXPECT_EQ(sent, env.temp + "/POS1.EX2\n10000\n28735\n0\n58\n2\nTräger\nStütze (unten)\n");
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].height, 230);
    // The help box names the two cuts and two values.
    Clear_View_Area(area);
    int y = 0;
    int parameters[3] = {2, 2, 10000};
    // Calls the recorded text function again in a cleared area, with the number of cuts, the
    // values per row and the row limit as its parameters. This checks the text that belonged to
    // this box without a real box on the screen.
    boxes[0].text(area, 0, &y, parameters);
    EXPECT_TRUE(Has_Text("sind zwei Schnitte (Träger, Stütze) festzulegen."));
    EXPECT_TRUE(Has_Text("2 zugehörige Schnitte definiert sein,"));
    EXPECT_TRUE(Has_Text("mit je 2 Werten in die Tabelle übernommen werden."));
    // The note on ignored normal forces belongs to the splice layout, where only shear force and
    // moment are taken.
    EXPECT_FALSE(Has_Text("Normalkräfte werden ignoriert."));

    std::vector<Load_Grid_Row *> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[0]->name), Name40("Import Lk 1"));
    EXPECT_EQ(std::string(rows[1]->name), Name40("Import Lk 2"));
    // Both members lie in the joint's plane: the forces keep their sizes, the beam's in the
    // beam-1 group, the column's in the column-1 group.
    EXPECT_NEAR(std::fabs(rows[0]->values[N_b1]), 10, 1e-9);
    EXPECT_NEAR(std::fabs(rows[0]->values[V_b1]), 45, 1e-9);
    EXPECT_NEAR(std::fabs(rows[0]->values[M_b1]), 120, 1e-9);
    EXPECT_NEAR(std::fabs(rows[0]->values[N_c1]), 20, 1e-9);
    EXPECT_NEAR(std::fabs(rows[0]->values[V_c1]), 5, 1e-9);
    EXPECT_NEAR(std::fabs(rows[0]->values[M_c1]), 30, 1e-9);
    // The layout has no second beam and no upper column, so their groups must stay exactly zero.
    for (int k : {N_b2, M_b2, V_b2, N_c2, M_c2, V_c2})
        EXPECT_EQ(rows[0]->values[k], 0.0);
    // The second combination's V_y cannot act on a plane joint: the note, once; no warning.
    int notes = 0, warnings = 0;
    for (const Box_Call &b : boxes) {
        // The boxes are told apart by their text function, and each match adds 1.
        notes += b.text == Draw_Space_Frame_Import_Note;
        warnings += b.text == Draw_Joint_Geometry_Warning;
    }
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(warnings, 0);
    // With several cuts the heading is in the plural, and each cut gets a line with its name and
    // the name of the member object read for it.
    EXPECT_EQ(Read_File(info_path), "YRD-Export-Bauteil: Pos 1 (letzte Aktion: Berechnung)\n"
                                    "Kontrollpunkte:\n"
                                    "Träger: Riegel\n"
                                    "Stütze (unten): Stiel\n"
                                    "Import erfolgreich: 05.03.24 09:07\n"
                                    "----------------------\n");
}

TEST_F(Export, MembersOutOfOnePlaneGiveTheWarningAndStillImport) {
    Node_Page(Typified_Load_Table_Layout(0), {{0, 0}});
    Export_Object *beam = Member("Riegel", {300, 0, 3000}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.05, 6000);
    // The column's axis passes 200 mm beside the beam's.
    Export_Object *column =
        Member("Stiel", {0, 200, 2700}, {0, 0, 1, 0, 1, 0, -1, 0, 0}, 0.9, 3000);
    // The forces equal the first combination of the test before, so only the shifted column can be
    // the cause of the warning.
    Force_Tool("MULTICUT\n2\n" + Member_Text(beam) + Member_Text(column) + "\nRESULTS\n1 0\n" +
               "10 0 45 0 120 0 -20 0 5 0 30 0 1 1.0 «a» «»\n");
    EXPECT_EQ(Import_Loads_From_Export(), 1);
    std::vector<Box_Call> warnings;
    for (const Box_Call &b : boxes)
        if (b.text == Draw_Joint_Geometry_Warning)
            warnings.push_back(b);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].width, 470);
    // A 1 means the condition holds. The axes are neither twisted nor out of parallel, but they
    // miss a common plane, so only the last flag is 0.
    EXPECT_EQ(warnings[0].flags, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(warnings[0].height, 80);
    EXPECT_EQ(Rows().size(), 1u);
    // The warning does not stop the import: the empty row is filled as usual.
    EXPECT_EQ(std::string(Rows()[0]->name), Name40("Import Lk 1"));
}

TEST_F(Export, HelpNamesTheCutsOfEachLayout) {
    // `layout` is filled by position. `extra` switches on a further cut in the beam: the third
    // case then expects 3 cuts, although its text first speaks of two.
    struct Case {
        Load_Table_Layout layout;
        int extra, cuts, n;
        std::vector<std::string> lines; // present in this order
    } cases[] = {
        {{2, 0, 0, 0, 0},
         0,
         4,
         12,
         {"sind vier Schnitte festzulegen", "(Träger rechts/links, Stütze unten/oben).",
          "4 zugehörige Schnitte definiert sein,",
          "mit je 12 Werten in die Tabelle übernommen werden."}},
        {{0, 0, 0, 1, 0},
         0,
         3,
         9,
         {"sind drei Schnitte festzulegen", "(Träger links/rechts, Stütze)."}},
        {{0, 1, 0, 0, 0},
         1,
         3,
         5,
         {"sind zwei Schnitte (Träger, Stütze) festzulegen.",
          "ist ein weiterer Schnitt im Träger auf der",
          "anderen Seite des Anschlussknotens erforderlich.",
          "Aktuell werden 3 Schnitte erwartet."}},
        {{1, 0, 0, 0, 0},
         0,
         3,
         9,
         {"sind drei Schnitte festzulegen", "(Träger, Stütze unten/oben)."}},
        {{0, 0, 1, 0, 0},
         0,
         1,
         3,
         {"ein Schnitt festgelegt sein.", "die auf die starke Achse bezogen sind."}},
    };
    Resize_Load_Table(&table, 1, LOAD_KIND_NODE);
    for (const Case &c : cases) {
        Build_Node_Load_Table_Page(&table, &c.layout, area, 0, 0);
        // The setting outlives the page, so it is set for each case, also to 0. The last case
        // leaves it switched off for the tests that follow.
        Set_Load_Import_Extra_Cut(c.extra);
        Clear_View_Area(area);
        int y = 0;
        int parameters[3] = {c.cuts, c.n, 10000};
        int bottom = Draw_Export_Import_Help(area, 0, &y, parameters);
        // The function returns the lower edge of its text and leaves the same value in y.
        EXPECT_EQ(bottom, y);
        std::vector<std::string> texts = Texts();
        size_t at = 0;
        for (const std::string &line : c.lines) {
            // The search never steps back, so the lines must appear in the given order, with other
            // lines allowed in between. Once a line is missing, `at` stays at the end and the
            // later lines of that case fail too.
            while (at < texts.size() && texts[at] != line)
                at++;
            EXPECT_LT(at, texts.size()) << line;
        }
        EXPECT_NE(texts.back(), "Normalkräfte werden ignoriert."); // catalogue mode 1 only
    }
}

TEST_F(Export, MissingMemberObjectImportsNothing) {
    // The row is already filled, so a combination taken by mistake would have to be appended and
    // the row count checked below would become 2.
    Node_Page(Typified_Load_Table_Layout(0), {{1, 1}});
    Export_Object *beam = Member("Riegel", {300, 0, 3000}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.05, 6000);
    // The answer announces two members, but the text in the second one's place cannot be read as
    // an object.
    Force_Tool("MULTICUT\n2\n" + Member_Text(beam) + "not an object\nRESULTS\n1 0\n" +
               "10 0 45 0 120 0 -20 0 5 0 30 0 1 1.0 «a» «»\n");
    EXPECT_EQ(Import_Loads_From_Export(), 0);
    EXPECT_EQ(Rows().size(), 1u);
    // What was protocolled before the failure stays; no success line.
    std::string protocol = Read_File(info_path);
    EXPECT_NE(protocol.find("Kontrollpunkte:\n"), std::string::npos);
    EXPECT_EQ(protocol.find("Import erfolgreich"), std::string::npos);
}

TEST_F(Export, BoxTexts) {
    struct Case {
        const char *what;
        // A flag of 1 keeps its line out of the box and a 0 brings it in.
        std::vector<int> flags; // not twisted, parallel, in one plane
        std::vector<std::string> lines;
    } cases[] = {
        {"twisted",
         {0, 1, 1},
         {"Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.",
          "Die Systemachsen sind zueinander verdreht.",
          "Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann."}},
        {"all three",
         {0, 0, 0},
         {"Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.",
          "Die Systemachsen sind zueinander verdreht.",
          "Die Systemachsen liegen nicht in einer Ebene.", "Die Systemachsen sind nicht parallel.",
          "Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann."}},
    };
    for (const Case &c : cases) {
        Clear_View_Area(area);
        int y = 0;
        // The drawing function takes its parameters through a non-const pointer, so it is given a
        // copy of the constant case.
        std::vector<int> flags = c.flags;
        Draw_Joint_Geometry_Warning(area, 0, &y, flags.data());
        // The whole list is compared, so an additional line would fail as well as a missing one.
        EXPECT_EQ(Texts(), c.lines) << c.what;
    }
    Clear_View_Area(area);
    int y = 0;
    Draw_Space_Frame_Import_Note(area, 0, &y, nullptr);
    EXPECT_EQ(Texts().back(), "Nicht verwertbare Schnittgrößen werden ignoriert !");

    // One cut of a catalogue splice: the single-cut help with the note on normal forces.
    Resize_Load_Table(&table, 1, LOAD_KIND_NODE);
    Load_Table_Layout splice = Typified_Load_Table_Layout(1);
    Build_Node_Load_Table_Page(&table, &splice, area, 0, 0);
    Clear_View_Area(area);
    y = 0;
    // One cut and two values per row are what the splice import itself works with. The order is
    // the same as above: cuts, values, row limit.
    int parameters[3] = {1, 2, 10000};
    Draw_Export_Import_Help(area, 0, &y, parameters);
    std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Im exportierenden Q9-Programm muss mindestens");
    EXPECT_EQ(texts.back(), "Normalkräfte werden ignoriert.");
}

} // namespace
