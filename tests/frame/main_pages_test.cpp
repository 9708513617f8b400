// Main window pages: editor fields both ways, the edit after an event, the transfer export
// with its failures, and what pages 1, 2, 4 and 5 show.
#include "frame/main_pages.h"

#include "base/safe_save.h"
#include "frame/computation.h"
#include "frame/connection_selection.h"
#include "frame/program.h"
#include "frame/transfer_export.h"
#include "joint/joint_text.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "profile/profile_record.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/view_layout.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using frame_test::Frame_Test;

class Pages_Test : public Frame_Test {
  protected:
    void SetUp() override {
        Frame_Test::SetUp();
        Refresh_Mode = 0;
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        area = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 0);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        position = Get_Position_Record();
        frame_test::Fill_Record(position);
        position->entry.id = 433;
        Copy_Catalogue_Entry_By_Id(&position->entry);
        position->mirrored = 0;
    }
    void TearDown() override {
        free(position->options.remarks); // Fill_Record's own copy
        position->options.remarks = nullptr;
        Reset_Program_State();
        Frame_Test::TearDown();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
            if (i->kind == KIND_TEXT)
                texts.push_back(i->text ? i->text : "");
        return texts;
    }
    bool Shows(const std::string &text) const {
        std::vector<std::string> t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    int Count_Kind(unsigned kind) const {
        int n = 0;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
            n += i->kind == kind;
        return n;
    }
    void Build(int (*builder)(int, int, int, int, int)) {
        Clear_View_Area(area);
        builder(area, 0, 0, 1000, 700);
    }
    int area = -1;
    Typified_Connection *position = nullptr;
};

TEST_F(Pages_Test, EditorFieldsBothWays) {
    struct Case {
        int kind, bolt_class, steel_grade;
        int connection, bolt, steel;
    } cases[] = {
        {JOINT_BEAM_TO_COLUMN, 5, 0, 1, 0, 0},
        {JOINT_BEAM_SPLICE, 6, 2, 0, 1, 1},
        {JOINT_BEAM_TO_COLUMN, 6, 0, 1, 1, 0},
    };
    for (const Case &c : cases) {
        position->kind = c.kind;
        position->bolt_class = c.bolt_class;
        position->steel_grade = c.steel_grade;
        Load_Editor_Fields(position);
        EXPECT_EQ(Connection_Choice, c.connection);
        EXPECT_EQ(Bolt_Choice, c.bolt);
        EXPECT_EQ(Steel_Choice, c.steel);
        EXPECT_EQ(Selection.hit_count, 1);
        position->kind = position->bolt_class = position->steel_grade = -9;
        Store_Editor_Fields(position);
        EXPECT_EQ(position->kind, c.kind);
        EXPECT_EQ(position->bolt_class, c.bolt_class);
        EXPECT_EQ(position->steel_grade, c.steel_grade);
        EXPECT_EQ(position->entry.id, 433);
    }
}

// "Trägerstoß" takes away the column parts of page 1 and turns load kind 4 into 1.
TEST_F(Pages_Test, SpliceChoiceDropsColumnPartsAndKindFour) {
    position->loads.kind = LOAD_KIND_FACE_SYSTEM_STATIC;
    Load_Editor_Fields(position);
    Build(Build_System_Page);
    EXPECT_TRUE(Shows("Träger:"));
    EXPECT_TRUE(Shows("Stütze:"));
    EXPECT_TRUE(Shows("Q9-TV817"));
    Apply_Page_Edit(position);
    EXPECT_EQ(position->loads.kind, LOAD_KIND_FACE_SYSTEM_STATIC); // still a column joint

    Connection_Choice = 0;
    Apply_Page_Edit(position);
    EXPECT_EQ(position->loads.kind, LOAD_KIND_NODE);
    Build(Build_System_Page);
    EXPECT_FALSE(Shows("Träger:"));
    EXPECT_FALSE(Shows("Stütze:"));
    EXPECT_EQ(Count_Kind(KIND_PAINTER), 1);
}

TEST_F(Pages_Test, ImportRequestAnswersWithNotice) {
    Import_Request = 1;
    Apply_Page_Edit(position);
    EXPECT_EQ(Import_Request, 0);
    EXPECT_EQ(test_files::Last_Message_Box(),
              "Datenimport|In dieses Programm können keine Daten importiert werden!");
}

class Export_Test : public Pages_Test {
  protected:
    void SetUp() override {
        Pages_Test::SetUp();
        setenv("TEMP", temp.Path().c_str(), 1);
        Load_Editor_Fields(position);
    }
    std::string Transfer() const { return temp.File("Q9-MERTA#export.dat"); }
    // Exports through the request of page 1, as the button does; the box it showed, as the
    // message log holds it.
    std::string Press_Export() {
        test_files::Write_File(log, "");
        Export_Request = 1;
        Apply_Page_Edit(position);
        return test_files::Read_File(log);
    }
    test_files::Temp_Directory temp, logs;
    const std::string log = logs.File("messages.log");
    test_files::Environment_Variable message_log{"YRD_MESSAGE_LOG", log};
};

bool Ends_With(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(Export_Test, WritesJointAndAnnexAndReplacesTheFile) {
    // The box has its title and names the file it wrote.
    EXPECT_EQ(Press_Export(), "MESSAGE Datenexport\n"
                              "| Die Daten wurden exportiert.\n"
                              "| Datei: " +
                                  Transfer() + "\n= OK\n");
    EXPECT_EQ(Export_Request, 0);
    std::string first = test_files::Read_File(Transfer());
    EXPECT_TRUE(Ends_With(first, "\n\nACTIV_NADNAME\n«Deutschland»\n")) << first;

    test_files::Write_File(Transfer(), "old");
    Press_Export();
    EXPECT_EQ(test_files::Read_File(Transfer()), first);

    Joint_Record joint = {};
    FILE *file = fopen(Transfer().c_str(), "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Read_Joint_Record(file, &joint), 0);
    fclose(file);
    EXPECT_EQ(joint.loads.count, 3);
    EXPECT_EQ(joint.switch_8, 1);
    ASSERT_NE(joint.loads.face_loads_ec3, nullptr);
    EXPECT_DOUBLE_EQ(joint.loads.face_loads_ec3[1].values[M_b1], 2.0e8);
    Release_Joint(&joint);
}

TEST_F(Export_Test, ResistancesOnlyExportsNoCombinations) {
    position->loads.kind = LOAD_KIND_RESISTANCES_ONLY;
    Press_Export();
    Joint_Record joint = {};
    FILE *file = fopen(Transfer().c_str(), "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Read_Joint_Record(file, &joint), 0);
    fclose(file);
    EXPECT_EQ(joint.switch_8, 0);
    bool any = false;
    for (int i = 0; i < joint.loads.count && joint.loads.face_loads_ec3; i++)
        for (double v : joint.loads.face_loads_ec3[i].values)
            any = any || v != 0.0;
    EXPECT_FALSE(any);
    Release_Joint(&joint);
}

// The mirrored connection goes out already upside down: plate projections and edge distances
// of the top and bottom change places.
TEST_F(Export_Test, MirroredConnectionIsTurned) {
    test_files::Write_File(directory.File("EC3_TypV.dat"),
                           "1\n433 IPE300 IH3.1 M20 20 160 390 45 70 70 40 60 30 90 0 35 4 6\n");
    Reset_Catalogue();
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    Load_Editor_Fields(position);
    Beam_Side_Data sides[2];
    for (int mirrored : {0, 1}) {
        position->mirrored = mirrored;
        Press_Export();
        Joint_Record joint = {};
        FILE *file = fopen(Transfer().c_str(), "r");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Read_Joint_Record(file, &joint), 0);
        fclose(file);
        sides[mirrored] = joint.geometry.side[0];
        Release_Joint(&joint);
    }
    EXPECT_NE(sides[0].h_p_o, sides[0].h_p_u); // 60 above, 30 below
    EXPECT_DOUBLE_EQ(sides[1].h_p_o, sides[0].h_p_u);
    EXPECT_DOUBLE_EQ(sides[1].h_p_u, sides[0].h_p_o);
    EXPECT_DOUBLE_EQ(sides[1].e_o, sides[0].e_u);
    EXPECT_DOUBLE_EQ(sides[1].e_u, sides[0].e_o);
}

// Nothing written is never reported as exported; an old transfer file stays as it was. The
// box says why, in German as the other file boxes do: it named no reason ("Fehler bei der
// Dateiöffnung" for a disk that filled up too).
TEST_F(Export_Test, FailuresAreReported) {
    auto no_export = [](const std::string &why) {
        return "MESSAGE Datenexport\n| Die Daten können nicht exportiert werden!\n| " + why +
               "\n= OK\n";
    };
    auto not_written = [](const std::string &file, const std::string &why) {
        return "MESSAGE Datenexport\n| Die Daten können nicht exportiert werden!\n| Datei: " +
               file + "\n| " + why + "\n= OK\n";
    };
    test_files::Write_File(Transfer(), "old");
    struct Case {
        const char *what;
        std::string temp;
        long space;
        std::string message;
    } cases[] = {
        {"no TEMP", "", -1, no_export("Die Umgebungsvariable TEMP ist nicht gesetzt.")},
        {"TEMP too long", "/" + std::string(250, 'a'), -1,
         no_export("Der Ordner in TEMP hat einen zu langen Namen.")},
        {"missing folder", temp.File("missing"), -1,
         not_written(temp.File("missing") + "/Q9-MERTA#export.dat", "nicht vorhanden")},
        {"disk full", temp.Path(), 40,
         not_written(Transfer(), "kein Platz mehr auf dem Datenträger")},
    };
    for (const Case &c : cases) {
        if (c.temp.empty())
            unsetenv("TEMP");
        else
            setenv("TEMP", c.temp.c_str(), 1);
        Set_Safe_Save_Space(c.space);
        EXPECT_EQ(Press_Export(), c.message) << c.what;
        EXPECT_EQ(test_files::Read_File(Transfer()), "old") << c.what;
    }
    Set_Safe_Save_Space(-1);
}

TEST_F(Pages_Test, ConnectionPageShowsValuesOfTheChosenEntryOnly) {
    // A second entry of the same designation, so that there are two rows.
    test_files::Write_File(directory.File("EC3_TypV.dat"),
                           std::string("2\n") +
                               "433 IPE300 IH3.1 M20 20 160 380 40 70 70 40 40 40 90 0 35 4 6\n"
                               "434 IPE300 IH3.1 M20 25 160 380 40 70 70 40 40 40 90 0 35 4 6\n");
    Reset_Catalogue();
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    position->used_load_combinations = 0;
    position->checks_run = 1;
    position->S_j_ini = 37.5;
    position->M_j1_Rd = 120.25;
    position->M_j2_Rd = 98.0;
    position->V_j_Rd = 210.0;
    position->M_c_Rd = 147.7;
    Load_Editor_Fields(position);
    Build(Build_Connection_Page);
    EXPECT_TRUE(Shows("Rotationssteifigkeit und Tragfähigkeiten:"));
    EXPECT_TRUE(Shows("   37.50"));
    EXPECT_TRUE(Shows(" 120.2") || Shows(" 120.3"));
    EXPECT_TRUE(Shows(" 147.7"));
    std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("---------")), 1);
    // Read-only: no field of the page can be edited.
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->enabled) {
            EXPECT_EQ(*i->enabled, 0) << i->kind;
        }
    EXPECT_FALSE(Shows("Verstärkung des Profils durch Stegsteifen") &&
                 !position->column_stiffeners);
}

TEST_F(Pages_Test, InternalForcesPageWithoutTool) {
    Load_Editor_Fields(position);
    position->loads.kind = LOAD_KIND_NODE;
    Build(Build_Internal_Forces_Page);
    EXPECT_FALSE(Shows("Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen"));
    EXPECT_TRUE(Shows("Tabelle löschen"));
    EXPECT_FALSE(Shows("Schnittgrößen aus Text-Datei einlesen"));
    EXPECT_EQ(Count_Kind(KIND_RADIO), 3);
    // A splice in the static sign rule gets the red note on the beam's shear force.
    Connection_Choice = 0;
    Build(Build_Internal_Forces_Page);
    EXPECT_TRUE(
        Shows("Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren"));
    position->loads.kind = LOAD_KIND_RESISTANCES_ONLY;
    Build(Build_Internal_Forces_Page);
    EXPECT_FALSE(Shows("Tabelle löschen"));
}

TEST_F(Pages_Test, ResultsPage) {
    Clear_Typified_Connection_Results(position);
    ASSERT_EQ(position->result_count, 3);
    position->checks_run = 1;
    position->used_load_combinations = 1;
    Combination_Result *r = position->results;
    // 1: governing 0.5 (end-plate joint), bending 0.42, bolt shear 0.2 under bearing 0.3.
    r[0].u_beam_section = 0.1;
    r[0].u_column_section = 0.2;
    r[0].u_beam_beside_haunch = 0.0;
    r[0].u_end_plate_joint = 0.5;
    r[0].u_joint_components = 0.45;
    r[0].u_bending = 0.42;
    r[0].u_bolt_shear = 0.2;
    r[0].u_bearing = 0.3;
    r[0].S_j = 2.5e10;
    r[0].rotation = 0.001;
    // 2: every check -1: no percentage, only the bar.
    for (double *u : {&r[1].u_beam_section, &r[1].u_column_section, &r[1].u_beam_beside_haunch,
                      &r[1].u_end_plate_joint, &r[1].u_joint_components})
        *u = -1.0;
    // 3: a stiffness of 1e20 shows 0.
    r[2].u_end_plate_joint = 0.2;
    r[2].S_j = 1e20;
    position->governing_utilisation = 0.5;
    position->governing_stiffness = 2.5e10;
    position->governing_rotation = 0.001;
    Build(Build_Results_Page);
    for (const char *text : {"Lastkombination 1", "Lastkombination 2", "Lastkombination 3", " 50%",
                             " 42%", " 30%", "Biegung", "Abscheren/Lochleibung", "Stirnblechstoß",
                             "Querschnitt Stütze", "25000", "0.057°", "0", "Gesamt"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows(" -100%"));
    // The second combination was not computed: it says so, once, and has no bar.
    std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("nicht berechnet")), 1);
    EXPECT_FALSE(Shows("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"));

    struct Case {
        double governing, tolerance;
        int failure;
        bool warned;
    } cases[] = {{1.02, 0.0, 0, true},  {1.02, 3.0, 0, false}, {0.5, 0.0, 1, true},
                 {-0.01, 0.0, 0, true}, {NAN, 0.0, 0, true},   {1.0, 0.0, 0, false}};
    for (const Case &c : cases) {
        position->governing_utilisation = c.governing;
        position->options.result_tolerance = c.tolerance;
        position->failure_flag = c.failure;
        Build(Build_Results_Page);
        EXPECT_EQ(Shows("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), c.warned)
            << c.governing << " " << c.tolerance << " " << c.failure;
        EXPECT_FALSE(Shows(" nan%") || Shows(" -nan%"));
    }
}

// Where the computation gave no value (a refused connection, none chosen, the resistances
// alone), pages 2 and 5 say "nicht berechnet" instead of 0.00 resistances and 0 % bars.
TEST_F(Pages_Test, NothingComputedIsNotShownAsValues) {
    struct Case {
        const char *what;
        int checks_run, used_combinations;
        bool page5_rows_computed;
    } cases[] = {
        {"data check refused", 0, 0, false},
        {"resistances alone", 1, 0, false},
        {"combinations computed", 1, 1, true},
    };
    for (const Case &c : cases) {
        Clear_Typified_Connection_Results(position);
        position->checks_run = c.checks_run;
        position->used_load_combinations = c.used_combinations;
        if (c.checks_run) {
            for (int i = 0; i < position->result_count; i++)
                position->results[i].u_joint_components = 0.25;
            position->governing_utilisation = 0.25;
            position->S_j_ini = 37.5;
        }
        Build(Build_Results_Page);
        std::vector<std::string> texts = Texts();
        const long not_computed =
            std::count(texts.begin(), texts.end(), std::string("nicht berechnet"));
        if (c.page5_rows_computed) {
            EXPECT_EQ(not_computed, 0) << c.what;
            EXPECT_TRUE(Shows(" 25%")) << c.what;
        } else {
            EXPECT_EQ(not_computed, position->result_count + 1) << c.what; // and "Gesamt"
            EXPECT_FALSE(Shows(" 0%")) << c.what;
            EXPECT_EQ(Count_Kind(KIND_BOX), 0) << c.what; // no bar
        }
        Load_Editor_Fields(position);
        Build(Build_Connection_Page);
        EXPECT_EQ(Shows("nicht berechnet"), c.checks_run == 0) << c.what;
        EXPECT_EQ(Shows("    0.00"), false) << c.what;
    }
}

// A designation the catalogue does not hold (HEB260 IH4.1 M20 at a splice) is computed as
// nothing: page 5 says "nicht berechnet" in every row and, in the words of the list's final
// result, that nothing is verified and why.
TEST_F(Pages_Test, ConnectionWithoutCatalogueEntryIsWarnedOnTheResultsPage) {
    position->kind = JOINT_BEAM_SPLICE;
    Clear_Catalogue_Entry(&position->entry);
    strcpy(position->entry.profile_name, "HEB260");
    strcpy(position->entry.connection_type, "IH4.1");
    strcpy(position->entry.bolt_size, "M20");
    Calc_Typified_Connection(position, nullptr);
    EXPECT_EQ(position->failure_flag, 1);
    Build(Build_Results_Page);
    std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("nicht berechnet")),
              position->result_count + 1);
    EXPECT_FALSE(Shows("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"));
    // The list's words, and why, in lines below them within the page's table.
    const std::string verdict = "Nicht nachgewiesen: der Anschluss wurde nicht berechnet !!";
    ASSERT_TRUE(Shows(verdict));
    std::string reason;
    int lines = 0;
    bool below = false;
    for (const test_layout::Item_Box &b : test_layout::View_Item_Boxes(area)) {
        if (b.what == "text \"" + verdict + "\"")
            below = true;
        else if (below) {
            EXPECT_LE(b.x2, 770) << b.what;
            lines++;
        }
    }
    for (auto at = std::find(texts.begin(), texts.end(), verdict) + 1; at != texts.end(); ++at)
        reason += (reason.empty() ? "" : " ") + *at;
    EXPECT_EQ(reason, "Der Katalog der typisierten Anschlüsse enthält für das Trägerprofil HEB260, "
                      "den Anschlusstyp IH4.1 und die Schraubengröße M20 keinen Eintrag.");
    EXPECT_GE(lines, 2);
}

// The column example with a first combination the joint cannot take (M = -1000 kNm,
// V = 500 kN: a basic component fails): page 5 says "nicht berechnet" for it and keeps the
// others' values (Lk 3's 1.914 of the reviewed example list); "Gesamt" shows no value and no
// bar, as the list's final result has no maximum, and the page gives the list's words.
TEST_F(Pages_Test, CombinationNotComputedIsNotShownAsAValue) {
    std::string input = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                              "/examples/ih-column-joint/POS1_01.INP");
    const std::string first = " 0.000000 -85400000.000000 71200.000000 ";
    int replaced = 0;
    for (size_t at; (at = input.find(first)) != std::string::npos; replaced++)
        input.replace(at, first.size(), " 0.000000 -1000000000.000000 500000.000000 ");
    ASSERT_EQ(replaced, 3);
    test_files::Text_Stream in(input);
    ASSERT_EQ(Read_Typified_Connection(in.file, position), 0);
    Refresh_Mode = 1;
    Calc_Typified_Connection(position, nullptr);
    Refresh_Mode = 0;
    ASSERT_EQ(position->result_count, 3);
    EXPECT_EQ(position->results[0].failed, 1);
    EXPECT_EQ(position->failure_flag, 1);
    Build(Build_Results_Page);
    const std::vector<std::string> texts = Texts();
    auto after = [&](const std::string &label) {
        auto at = std::find(texts.begin(), texts.end(), label);
        return at != texts.end() && at + 1 != texts.end() ? *(at + 1) : std::string();
    };
    EXPECT_EQ(after("Lastkombination 1"), "nicht berechnet");
    EXPECT_EQ(after("Lastkombination 3"), " 191%");
    EXPECT_EQ(after("Gesamt"), "nicht berechnet");
    EXPECT_FALSE(Shows(" 0%"));
    EXPECT_TRUE(Shows("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"));
    EXPECT_TRUE(Shows("Der Nachweis konnte nicht erbracht werden, s. Lk 1 !!"));
}

// A combination whose joint components could not be computed shows no stiffness and no
// resistance on page 2, only the section's own moment resistance.
TEST_F(Pages_Test, ConnectionPageCombinationNotComputed) {
    Clear_Typified_Connection_Results(position);
    position->checks_run = 1;
    position->used_load_combinations = 1;
    for (int i = 0; i < position->result_count; i++) {
        position->results[i].u_joint_components = -1.0;
        position->results[i].M_c_Rd = 1.477e8;
    }
    Load_Editor_Fields(position);
    Build(Build_Connection_Page);
    std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("nicht berechnet")), 3);
    std::vector<double> numbers;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_NUMBER)
            numbers.push_back(*i->number);
    EXPECT_EQ(numbers, (std::vector<double>{1, 147.7, 2, 147.7, 3, 147.7}));
}

// IH2.1 or IH4.1 chosen for a beam-to-column joint is refused in one box when it is chosen,
// with the two ways out; the computations after it (page changes, the list) stay silent, and
// the type list marks both types as for splices only.
TEST_F(Pages_Test, FourBoltsAtAColumnRefusedOnceWhenChosen) {
    test_files::Temp_Directory logs;
    const std::string log = logs.File("messages.log");
    test_files::Environment_Variable message_log{"YRD_MESSAGE_LOG", log};
    auto boxes = [&]() {
        std::string text = test_files::Read_File(log);
        size_t n = 0;
        for (size_t at = text.find("MESSAGE "); at != std::string::npos;
             at = text.find("MESSAGE ", at + 1))
            n++;
        return n;
    };
    test_files::Write_File(directory.File("EC3_TypV.dat"),
                           std::string("2\n") +
                               "11 IPE300 IH2.1 M20 15 200 330 56 218 0 56 15 15 60 45 25 4 6\n"
                               "433 IPE300 IH3.1 M20 20 160 380 40 70 70 40 40 40 90 0 35 4 6\n");
    Reset_Catalogue();
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    Load_Editor_Fields(position); // IPE300 IH3.1 M20 at a column
    Apply_Page_Edit(position);
    EXPECT_EQ(boxes(), 0u);
    Build(Build_System_Page);
    EXPECT_STREQ(Type_Choices[1].text, "IH2.1 (Stoß)");
    EXPECT_STREQ(Type_Choices[3].text, "IH4.1 (Stoß)");
    EXPECT_STREQ(Type_Choices[0].text, "IH1.1");

    Selection.type = 1; // the user picks IH2.1
    Apply_Page_Edit(position);
    ASSERT_EQ(std::string(position->entry.connection_type, 5), "IH2.1");
    EXPECT_EQ(test_files::Read_File(log),
              "MESSAGE Anschlusstyp IH2.1\n"
              "| 4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
              "nachgewiesen werden!\n"
              "| Der Anschluss wird so nicht berechnet. Bitte wählen Sie den Typ IH1.1 oder\n"
              "| IH3.1, oder als Verbindung den Trägerstoß.\n"
              "= OK\n");
    // Another edit, the computations of pages 2 and 5 and of the list: no further box.
    Apply_Page_Edit(position);
    Store_Editor_Fields(position);
    Calc_Typified_Connection(position, nullptr);
    Load_Editor_Fields(position);
    EXPECT_EQ(boxes(), 1u);
    EXPECT_EQ(position->failure_flag, 1);
    EXPECT_EQ(position->checks_run, 0);

    // Left for the splice, then chosen again at a column: said again.
    Connection_Choice = 0;
    Apply_Page_Edit(position);
    Build(Build_System_Page);
    EXPECT_STREQ(Type_Choices[1].text, "IH2.1");
    EXPECT_EQ(boxes(), 1u);
    Connection_Choice = 1;
    Apply_Page_Edit(position);
    EXPECT_EQ(boxes(), 2u);
}

} // namespace

namespace {

// One matching entry shows no radio buttons; with two, the second row's button selects the
// second entry.
TEST_F(Pages_Test, CatalogueTableRowsAndTheirButtons) {
    Load_Editor_Fields(position);
    Build(Build_System_Page);
    // The column's profile dialog below the table has radio buttons of its own.
    const size_t dialog_radios = Count_Kind(KIND_RADIO);
    const int one_entry_numbers = Count_Kind(KIND_NUMBER);
    EXPECT_TRUE(Shows(" 433"));

    test_files::Write_File(directory.File("EC3_TypV.dat"),
                           std::string("2\n") +
                               "433 IPE300 IH3.1 M20 20 160 380 40 70 70 40 40 40 90 0 35 4 6\n"
                               "434 IPE300 IH3.1 M20 25 160 380 40 70 70 40 40 40 90 0 35 4 6\n");
    Reset_Catalogue();
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    Load_Editor_Fields(position);
    Build(Build_System_Page);
    std::vector<View_Item *> radios;
    int dimension_fields = 0;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next) {
        if (i->kind == KIND_RADIO)
            radios.push_back(i);
        if (i->kind == KIND_NUMBER)
            dimension_fields++;
    }
    ASSERT_EQ(radios.size(), dialog_radios + 2); // the table's come first
    EXPECT_EQ(dimension_fields - one_entry_numbers, 13); // a second row; p_2 = 0 is left out
    EXPECT_EQ(radios[1]->aux, 1);
    *radios[1]->value = radios[1]->aux; // the user picks the second row
    Store_Editor_Fields(position);
    EXPECT_EQ(position->entry.id, 434);
    EXPECT_DOUBLE_EQ(position->entry.t_p, 25.0);
}

// Pages 1 and 2: no picture, drop-down or field lies over a text, a value or another control,
// for a column joint and a splice, one catalogue row and two, with and without combinations.
TEST_F(Pages_Test, NothingOnPagesOneAndTwoLiesOverAnother) {
    struct Case {
        const char *what;
        int connection; // 1 beam-to-column, 0 splice
        bool two_rows;
        int (*builder)(int, int, int, int, int);
        int used_combinations;
    } cases[] = {
        {"page 1, column joint", 1, false, Build_System_Page, 0},
        {"page 1, splice", 0, false, Build_System_Page, 0},
        {"page 1, two rows", 1, true, Build_System_Page, 0},
        {"page 2, resistances", 1, true, Build_Connection_Page, 0},
        {"page 2, combinations", 1, false, Build_Connection_Page, 1},
    };
    for (const Case &c : cases) {
        if (c.two_rows)
            test_files::Write_File(
                directory.File("EC3_TypV.dat"),
                std::string("2\n") +
                    "433 IPE300 IH3.1 M20 20 160 380 40 70 70 40 40 40 90 0 35 4 6\n"
                    "434 IPE300 IH3.1 M20 25 160 380 40 70 70 40 40 40 90 0 35 4 6\n");
        Reset_Catalogue();
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        Clear_Typified_Connection_Results(position);
        position->used_load_combinations = c.used_combinations;
        position->results[0].u_joint_components = 0.6;
        position->results[0].S_j = 3.75e10;
        position->S_j_ini = 37.5;
        Load_Editor_Fields(position);
        Connection_Choice = c.connection;
        Build(c.builder);
        for (const std::string &overlap :
             test_layout::Overlapping_Items(test_layout::View_Item_Boxes(area)))
            ADD_FAILURE() << c.what << ": " << overlap;
    }
}

// No text of the pages in the small font, which is too small to read: the unit row and the
// symbols' subscripts of pages 1 and 2, the sign notes of page 4 (a splice's too), the
// crosses of page 5's overflow bar.
TEST_F(Pages_Test, NoPageTextInTheSmallFont) {
    Clear_Typified_Connection_Results(position);
    position->checks_run = 1;
    position->used_load_combinations = 1;
    for (int i = 0; i < position->result_count; i++)
        position->results[i].u_joint_components = 1.5; // over: the red bar with its crosses
    position->governing_utilisation = 1.5;
    struct Case {
        const char *what;
        int connection, load_kind;
        int (*builder)(int, int, int, int, int);
    } cases[] = {
        {"page 1", 1, LOAD_KIND_FACE_EC3, Build_System_Page},
        {"page 2", 1, LOAD_KIND_FACE_EC3, Build_Connection_Page},
        {"page 4, EC 3 rule", 1, LOAD_KIND_FACE_EC3, Build_Internal_Forces_Page},
        {"page 4, splice, static rule", 0, LOAD_KIND_NODE, Build_Internal_Forces_Page},
        {"page 5", 1, LOAD_KIND_FACE_EC3, Build_Results_Page},
    };
    for (const Case &c : cases) {
        Load_Editor_Fields(position);
        Connection_Choice = c.connection;
        position->loads.kind = c.load_kind;
        Build(c.builder);
        int texts = 0;
        for (const test_layout::Item_Box &b : test_layout::View_Item_Boxes(area)) {
            if (b.font < 0)
                continue;
            texts++;
            EXPECT_NE(b.font & 0xFFFF, Sheet_Style_D & 0xFFFF) << c.what << ": " << b.what;
        }
        EXPECT_GT(texts, 5) << c.what;
    }
    Build(Build_Results_Page);
    EXPECT_TRUE(Shows("xxxxxxxxxxxx")); // the overflow bar's crosses
}

TEST_F(Pages_Test, ConnectionPageWithCombinations) {
    Clear_Typified_Connection_Results(position);
    position->used_load_combinations = 1;
    Combination_Result *r = position->results;
    r[0].u_joint_components = 0.6;
    r[0].S_j = 3.75e10; // Nmm/rad
    r[0].M_j_Rd = 1.2345e8;
    r[0].V_j_Rd = 2.1e5;
    r[0].M_c_Rd = 1.477e8;
    Load_Editor_Fields(position);
    Build(Build_Connection_Page);
    EXPECT_TRUE(Shows("Lk"));
    std::vector<double> numbers;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_NUMBER)
            numbers.push_back(*i->number);
    const std::vector<double> expected = {1, 37.5, 123.45, 210, 147.7, 2, 3};
    ASSERT_EQ(numbers.size(), expected.size());
    for (size_t k = 0; k < expected.size(); k++)
        EXPECT_NEAR(numbers[k], expected[k], 1e-9) << k;
    std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("---  keine Lastkombination ---")),
              2);
}

} // namespace

namespace {

// A flange thickness typed wrong (1900 mm at a parametrised column 300 mm high) makes the
// joint picture far larger than its frame. Page 1 draws it clipped to that frame, which no
// field of the page lies under: the column's fields stay visible, and a click opens them where
// they stand.
TEST_F(Pages_Test, PictureOfAMistypedColumnStaysInItsFrame) {
    position->column.h = 300.0;
    position->column.t_fo = position->column.t_fu = 1900.0;
    Load_Editor_Fields(position);
    Build(Build_System_Page);
    const std::vector<test_layout::Item_Box> boxes = test_layout::View_Item_Boxes(area);
    const test_layout::Item_Box *picture = nullptr;
    for (const test_layout::Item_Box &b : boxes)
        if (b.what == "picture" && b.x2 > b.x1)
            picture = &b;
    ASSERT_NE(picture, nullptr);
    for (const std::string &overlap : test_layout::Overlapping_Items(boxes))
        ADD_FAILURE() << overlap;
    int x1, y1, x2, y2;
    _View_Area_Screen(_View_Area_Slot(area), &x1, &y1, &x2, &y2);
    Clear_Platform_Calls();
    Show_View_Area(area);
    char frame[64];
    snprintf(frame, sizeof frame, "pxView(%d, %d, %d, %d)", x1 + picture->x1, y1 + picture->y1,
             x1 + picture->x2, y1 + picture->y2);
    // The picture's drawing follows its frame's clip, and the area's clip comes back after it
    // (the picture's own narrower clip within, given back to the frame's before).
    const std::vector<std::string> calls = Platform_Calls();
    const auto clipped = std::find(calls.begin(), calls.end(), std::string(frame));
    ASSERT_NE(clipped, calls.end()) << frame;
    const auto drawn = std::find_if(clipped, calls.end(), [](const std::string &call) {
        return call.rfind("pxRect(", 0) == 0 || call.rfind("pxLine(", 0) == 0;
    });
    char area_clip[64];
    snprintf(area_clip, sizeof area_clip, "pxView(%d, %d, %d, %d)", x1, y1, x2, y2);
    const auto back = std::find(clipped + 1, calls.end(), std::string(area_clip));
    EXPECT_LT(drawn, back);
    ASSERT_NE(back, calls.end());
    const auto before_back =
        std::find_if(std::make_reverse_iterator(back), std::make_reverse_iterator(clipped),
                     [](const std::string &call) { return call.rfind("pxView(", 0) == 0; });
    ASSERT_NE(before_back, std::make_reverse_iterator(clipped));
    EXPECT_EQ(*before_back, frame);
}

// The joint picture draws its grey frame as large as the model fits, often narrower or lower
// than the box page 1 gives it. A dimension typed wrong that the model's extents leave out (a
// column flange of 1900 mm at a column 300 mm high, a column 0 mm high) draws beyond that
// frame: every drawing after the frame stands under a clip within it, not the box's clip that
// reaches the page's edge.
TEST_F(Pages_Test, PictureStaysInsideTheFrameItDraws) {
    struct Case {
        const char *what;
        double h, t_f;
    } cases[] = {
        {"flange 1900 mm", 300.0, 1900.0},
        {"height 0", 0.0, 19.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        position->column.h = c.h;
        position->column.t_fo = position->column.t_fu = c.t_f;
        Load_Editor_Fields(position);
        Build(Build_System_Page);
        const test_layout::Item_Box *picture = nullptr;
        const std::vector<test_layout::Item_Box> boxes = test_layout::View_Item_Boxes(area);
        for (const test_layout::Item_Box &b : boxes)
            if (b.what == "picture" && b.x2 > b.x1)
                picture = &b;
        ASSERT_NE(picture, nullptr);
        int x1, y1, x2, y2;
        _View_Area_Screen(_View_Area_Slot(area), &x1, &y1, &x2, &y2);
        Clear_Platform_Calls();
        Show_View_Area(area);
        char box[64], area_clip[64];
        snprintf(box, sizeof box, "pxView(%d, %d, %d, %d)", x1 + picture->x1, y1 + picture->y1,
                 x1 + picture->x2, y1 + picture->y2);
        snprintf(area_clip, sizeof area_clip, "pxView(%d, %d, %d, %d)", x1, y1, x2, y2);
        const std::vector<std::string> calls = Platform_Calls();
        auto at = std::find(calls.begin(), calls.end(), std::string(box));
        ASSERT_NE(at, calls.end()) << box;
        const auto back = std::find(at, calls.end(), std::string(area_clip));
        ASSERT_NE(back, calls.end());
        const auto frame_call = std::find_if(at, back, [](const std::string &call) {
            return call.rfind("pxRect(", 0) == 0;
        });
        ASSERT_NE(frame_call, back);
        int frame[4], clip[4];
        ASSERT_EQ(sscanf(frame_call->c_str(), "pxRect(%d, %d, %d, %d)", &frame[0], &frame[1],
                         &frame[2], &frame[3]),
                  4);
        ASSERT_EQ(sscanf(box, "pxView(%d, %d, %d, %d)", &clip[0], &clip[1], &clip[2], &clip[3]),
                  4);
        // The case shows the fault only where the frame is smaller than the box.
        ASSERT_TRUE(frame[2] < clip[2] || frame[3] < clip[3]) << *frame_call << " in " << box;
        int drawn = 0;
        for (auto call = frame_call + 1; call != back; ++call) {
            if (call->rfind("pxView(", 0) == 0) {
                ASSERT_EQ(sscanf(call->c_str(), "pxView(%d, %d, %d, %d)", &clip[0], &clip[1],
                                 &clip[2], &clip[3]),
                          4);
                continue;
            }
            bool drawing = false;
            for (const char *name : {"pxLine(", "pxTkLn(", "pxFill(", "pxRect(", "pxBTxt(",
                                     "pxText(", "pxRTxt(", "pxMask(", "pxCrcl(", "pxTri("})
                drawing = drawing || call->rfind(name, 0) == 0;
            if (!drawing)
                continue;
            drawn++;
            const bool inside = clip[0] >= frame[0] && clip[1] >= frame[1] &&
                                clip[2] <= frame[2] && clip[3] <= frame[3];
            const bool nothing = clip[0] < 0 && clip[2] < 0;
            EXPECT_TRUE(inside || nothing) << *call << " under the clip " << clip[0] << ", "
                                           << clip[1] << ", " << clip[2] << ", " << clip[3]
                                           << " beside the frame " << *frame_call;
            if (!(inside || nothing))
                break;
        }
        EXPECT_GT(drawn, 0);
    }
}

// A column name typed on page 1 that the profile table does not know: the column stays the
// previous profile, and the box that says so names both (the message log of a headless run).
TEST_F(Pages_Test, UnknownColumnNameIsReportedAndTheColumnKept) {
    test_files::Temp_Directory logs;
    const std::string log = logs.File("messages.log");
    test_files::Environment_Variable message_log{"YRD_MESSAGE_LOG", log};
    Init_Profile_HE280A(&position->column);
    Load_Editor_Fields(position);
    Build(Build_System_Page);
    View_Item *field = nullptr;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_TEXT_FIELD && i->text == position->column.name)
            field = i;
    ASSERT_NE(field, nullptr);
    Show_View_Area(area);
    int x1, y1, x2, y2;
    _View_Area_Screen(_View_Area_Slot(area), &x1, &y1, &x2, &y2);
    char click[64];
    snprintf(click, sizeof click, "click %d %d", x1 + field->x + 10, y1 + field->y - 2);
    for (const char *line : {(const char *)click, "wait 0", "type XYZ12", "key Enter", "key Esc"})
        ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
    EXPECT_EQ(Edit_View_Area(area), 1);
    ASSERT_EQ(std::string(position->column.name, 5), "XYZ12");

    Build(Build_System_Page); // the page loop builds the page again after the edit
    EXPECT_EQ(test_files::Read_File(log),
              "MESSAGE Profil nicht vorhanden\n"
              "| Profil 'XYZ12' ist in der Bibliothek nicht vorhanden.\n"
              "| Das Profil 'HE280A' bleibt gewählt.\n"
              "= OK\n");
    EXPECT_EQ(std::string(position->column.name, 7), "HE280A ");
    EXPECT_EQ(position->column.kind, PROFILE_KIND_CATALOGUE);
    EXPECT_NEAR(position->column.h, 270.0, 1e-4); // HE 280 A as published
    EXPECT_NEAR(position->column.t_fo, 13.0, 1e-4);
}

// The picture takes the editor fields into the record before it maps the connection.
TEST_F(Pages_Test, PictureStoresTheEditorFields) {
    for (int mirrored : {0, 1}) {
        Load_Editor_Fields(position);
        Steel_Choice = 1;
        Bolt_Choice = 0;
        position->mirrored = mirrored;
        Draw_Connection_Picture(350, 100, 900, 400, position);
        EXPECT_EQ(position->steel_grade, 2);
        EXPECT_EQ(position->bolt_class, 5);
        EXPECT_EQ(position->entry.id, 433);
    }
    Draw_Connection_Picture(350, 100, 900, 400, nullptr); // nothing to draw
}

} // namespace

namespace {

// Without a readable catalogue the stored connection is kept (entry 433 here): page 1 shows
// its number and values as the table's one row, its type and bolt black, and a line saying
// why it stands alone; a choice in the drop-downs is refused in a box that names why the
// catalogue cannot be read, as the list does, and the connection and the drop-downs stay as
// they were. Before, the table was empty, type and bolt stood red without a word, and a choice
// was dropped silently.
TEST_F(Pages_Test, WithoutCatalogueThePageShowsTheKeptConnectionAndRefusesAChoice) {
    const Catalogue_Entry stored = position->entry;
    ASSERT_EQ(stored.id, 433);
    remove(directory.File("EC3_TypV.dat").c_str());
    Reset_Catalogue();
    ASSERT_NE(Read_Connection_Catalogue(), 0);
    Load_Editor_Fields(position);
    Build(Build_System_Page);
    EXPECT_TRUE(Shows(" 433"));
    EXPECT_TRUE(Shows("Wie gespeichert, ohne Vergleich: der Katalog kann nicht gelesen werden; "
                      "ein anderer Anschluss erst mit lesbarem Katalog."));
    ASSERT_EQ(Selection.hit_count, 1);
    EXPECT_EQ(Selection.matches[0].id, 433);
    EXPECT_EQ(Selection.matches[0].t_p, stored.t_p);
    EXPECT_EQ(Selection.matches[0].h_p, stored.h_p);
    EXPECT_EQ(Selection.matches[0].a_f, stored.a_f);
    // The row's 13 values (no outer bolt: p_2 is 0) are number fields of the row's entry.
    int values = 0;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        values += i->kind == KIND_NUMBER &&
                  (const void *)i->number >= (const void *)&Selection.matches[0] &&
                  (const void *)i->number < (const void *)(&Selection.matches[0] + 1);
    EXPECT_EQ(values, 13);
    EXPECT_EQ(Type_Choices[2].colour, Screen_Colours.black); // IH3.1
    EXPECT_EQ(Bolt_Choices[1].colour, Screen_Colours.black); // M20
    for (const std::string &overlap :
         test_layout::Overlapping_Items(test_layout::View_Item_Boxes(area)))
        ADD_FAILURE() << overlap;

    // A choice of series, height, type or bolt: refused with the reason.
    int *choices[] = {&Selection.series, &Selection.height, &Selection.type, &Selection.bolt};
    for (int *choice : choices) {
        const int series = Selection.series, height = Selection.height, type = Selection.type,
                  bolt = Selection.bolt;
        *choice = *choice == 1 ? 2 : 1;
        Clear_Platform_Calls();
        Apply_Page_Edit(position);
        const std::vector<std::string> calls = Platform_Calls();
        for (const char *line :
             {"Set_Message_Title(\"Auswahl nicht möglich\")",
              "Fill_Message(\"Der Katalog der typisierten Anschlüsse kann nicht gelesen werden "
              "(die Datei EC3_TypV.dat fehlt):\")",
              "Fill_Message(\"ein anderer Anschluss kann erst mit lesbarem Katalog gewählt "
              "werden.\")",
              "Fill_Message(\"Der gespeicherte Anschluss (Eintrag 433: IPE300, IH3.1, M20)\")",
              "Fill_Message(\"bleibt mit seinen Werten erhalten.\")", "Draw_Message()"})
            EXPECT_NE(std::find(calls.begin(), calls.end(), std::string(line)), calls.end())
                << line;
        EXPECT_EQ(Selection.series, series);
        EXPECT_EQ(Selection.height, height);
        EXPECT_EQ(Selection.type, type);
        EXPECT_EQ(Selection.bolt, bolt);
        Store_Editor_Fields(position);
        EXPECT_EQ(memcmp(&position->entry, &stored, sizeof stored), 0);
    }
    // Without a choice nothing is said.
    Clear_Platform_Calls();
    Apply_Page_Edit(position);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 0);
    Reset_Catalogue();
}

} // namespace

namespace {

// A catalogue that gives the stored id to another connection (433 made IPE300 IH1.1 M20) and
// holds the stored designation (IPE300 IH3.1 M20) nowhere: page 1 shows the stored connection
// as the table's one row with a line saying why; edits that choose nothing keep it, id and
// values, and a choice in the drop-downs takes what the catalogue holds. Before, the first
// edit took entry 433 as the catalogue now has it, IH1.1.
TEST_F(Pages_Test, ThePageKeepsAStoredConnectionWhoseDesignationTheCatalogueLacks) {
    const Catalogue_Entry stored = position->entry;
    ASSERT_STREQ(stored.connection_type, "IH3.1");
    test_files::Write_File(directory.File("EC3_TypV.dat"),
                           "2\n"
                           "17 HEA200 IH1.1 M16 15 200 230 35 70 0 35 0 0 110 0 45 4 6\n"
                           "433 IPE300 IH1.1 M20 20 150 330 61 208 0 61 15 15 80 0 35 4 6\n");
    Reset_Catalogue();
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    Load_Editor_Fields(position);
    Build(Build_System_Page);
    EXPECT_TRUE(Shows(" 433"));
    EXPECT_TRUE(Shows("Wie gespeichert: der Katalog enthält keinen Anschluss IPE300 IH3.1 M20."));
    ASSERT_EQ(Selection.hit_count, 1);
    EXPECT_EQ(Selection.matches[0].id, 433);
    EXPECT_STREQ(Selection.matches[0].connection_type, "IH3.1");
    EXPECT_EQ(Selection.matches[0].p_12, stored.p_12);
    for (int edit = 0; edit < 2; edit++) {
        Apply_Page_Edit(position);
        Store_Editor_Fields(position);
        EXPECT_EQ(position->entry.id, 433);
        EXPECT_STREQ(position->entry.connection_type, "IH3.1");
        EXPECT_EQ(position->entry.b_p, stored.b_p);
        EXPECT_EQ(position->entry.p_12, stored.p_12);
    }
    // IH1.1 chosen: the catalogue's entry of it.
    Selection.type = 0;
    Apply_Page_Edit(position);
    Store_Editor_Fields(position);
    EXPECT_EQ(position->entry.id, 433);
    EXPECT_STREQ(position->entry.connection_type, "IH1.1");
    EXPECT_EQ(position->entry.b_p, 150.0);
    EXPECT_EQ(position->entry.p_12, 0.0);
}

} // namespace
