// A stored connection held against the catalogue entry its id names: the refresh computes it
// as stored and its list says in red which stored values differ; the window says the same in a
// box when it opens the file, before its choice of connection replaces anything.
#include "frame/stored_connection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "frame/computation.h"
#include "frame/computation_internal.h"
#include "frame/main_pages.h"
#include "frame/program.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "tests/frame/frame_fixture.h"
#include "tests/oli/paragraph_capture.h"

namespace {

bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// A red line of the list, as the house writes its red notes.
std::string Red_Line(const std::string &text) {
    return std::string(" ") + Get_Red_Colour_Mark() + text + Get_Colour_Reset_Mark() + "\n";
}

// The list from the frame's parameters on (the plate, the column, the checks, the result).
std::string From_Plate(const std::string &list) {
    const size_t at = list.find("╬tStirnplatte:");
    return at == std::string::npos ? std::string() : list.substr(at);
}

const char Header_9[] =
    "Die gespeicherten Werte des Anschlusses weichen vom Eintrag 9 des Katalogs ab";
const char Not_Literature[] =
    "Es gelten die gespeicherten Werte; sie sind nicht der Literatur entnommen.";

// The column example of the shipped data (catalogue entry 9, IPE300 IH1.1 M20) with the words
// of its connection's type and bolt replaced, run in process.
class Stored_Connection : public frame_test::Shipped_Data_Test {
  protected:
    std::string Stem() const { return directory.File("POS1"); }
    std::string Input() const { return Stem() + "_01.INP"; }
    void Write_Example(const std::string &type_and_bolt) {
        Write_Edited_Example("~ IH1.1 M20~\n", "~ " + type_and_bolt + "~\n");
    }
    // The example with the text shipped (one of its lines or part of one) replaced.
    void Write_Edited_Example(const std::string &shipped, const std::string &edited) {
        const std::string example =
            std::string(STAHL_SOURCE_DIR) + "/examples/ih-column-joint/POS1_01.";
        std::string input = test_files::Read_File(example + "INP");
        const size_t at = input.find(shipped);
        ASSERT_NE(at, std::string::npos);
        input.replace(at, shipped.size(), edited);
        test_files::Write_File(Input(), input);
        test_files::Write_File(Stem() + "_01.TXT", test_files::Read_File(example + "TXT"));
    }
    // The run's status; the program's file names stay for Read_Input_File.
    int Run(bool refresh) {
        Release_Program_State();
        Reset_Program_State();
        Refresh_Mode = refresh;
        const std::string stem = Stem();
        const char *argv[] = {"stahl_ec3", stem.c_str(), "0", "1", "1", "-refresh", nullptr};
        return Run_Stahl_Ec3(refresh ? 6 : 5, argv);
    }
    // The window with these clicks ("Vorschau" at 815 27, "speichern und beenden" at 994 27),
    // ended as the environment ends it; its status.
    int Run_Window(std::initializer_list<const char *> clicks) {
        for (const char *line : clicks)
            Push_Scripted_Line(line);
        Push_Scripted_Event(2);
        return Run(false);
    }
    std::string List() const { return test_files::Read_File(Stem() + "_01.OLI"); }
    // A line as the call log quotes it, as it was filled: a quote or backslash escaped, a line
    // feed "\n".
    static std::string Unquoted(const std::string &quoted) {
        std::string line;
        for (size_t i = 0; i < quoted.size(); i++) {
            if (quoted[i] == '\\' && i + 1 < quoted.size()) {
                i++;
                line += quoted[i] == 'n' ? '\n' : quoted[i];
                continue;
            }
            line += quoted[i];
        }
        return line;
    }
    // The lines of every box so titled, in order.
    static std::vector<std::string> Box(const char *title) {
        std::vector<std::string> lines;
        bool in_box = false;
        for (const std::string &call : Platform_Calls()) {
            if (call.rfind("Set_Message_Title(", 0) == 0)
                in_box = call == std::string("Set_Message_Title(\"") + title + "\")";
            else if (in_box && call.rfind("Fill_Message(\"", 0) == 0)
                lines.push_back(Unquoted(call.substr(14, call.size() - 16)));
        }
        return lines;
    }
};

// Two edited files: bolt M27, which the catalogue does not hold for IPE300 IH1.1, and
// IH2.1 M20 at a column, which it does not hold either. The refresh computes them as stored
// and says in red what differs from entry 9; the window keeps them (it took entry 9, and
// entry 11, IH2.1 M16, for them before), says why, and saves them as they were. As shipped,
// the file is entry 9 and neither road says a word.
TEST_F(Stored_Connection, BothRoadsSayWhichStoredValuesDifferFromTheEntry) {
    struct Case {
        const char *words;
        const char *type, *bolt; // stored
        const char *difference;  // "" as shipped
    } cases[] = {
        {"IH1.1 M27", "IH1.1", "M27", "Schraubengröße: gespeichert M27, im Katalog M20"},
        {"IH2.1 M20", "IH2.1", "M20", "Anschlusstyp: gespeichert IH2.1, im Katalog IH1.1"},
        {"IH1.1 M20", "IH1.1", "M20", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words);
        Write_Example(c.words);
        const std::string input = test_files::Read_File(Input());
        const bool differs = c.difference[0] != '\0';

        // The refresh computes the stored connection and says below the literature what
        // differs from entry 9.
        ASSERT_EQ(Run(true), 1);
        const std::string list = List();
        const std::string id_line = std::string("9: ╬tTrägerprofil IPE300,  Anschlusstyp ") +
                                    c.type + ",  Schraubengröße " + c.bolt + "\n";
        EXPECT_TRUE(Has(list, id_line)) << list.substr(0, 3000);
        const std::string note = std::string(" ") + Get_Red_Colour_Mark() + Header_9 + " !!" +
                                 Get_Colour_Reset_Mark() + "\n" + Red_Line(c.difference) +
                                 Red_Line(Not_Literature);
        const std::string literature = "protokolliert.\n";
        EXPECT_EQ(Has(list, literature + note), differs) << list.substr(0, 3000);
        EXPECT_EQ(Has(list, "gespeicherten Werte"), differs);

        // The window's opening: the box says that the stored connection is kept, since the
        // catalogue holds no connection of its designation; the edit and store keep it.
        Clear_Platform_Calls();
        Refresh_Mode = 0;
        ASSERT_EQ(Read_Input_File(), 0);
        Typified_Connection *record = Get_Position_Record();
        std::vector<std::string> expected;
        if (differs)
            expected = {std::string("Der Katalog der typisierten Anschlüsse enthält keinen "
                                    "Anschluss IPE300, ") +
                            c.type + ", " + c.bolt + ";",
                        "sein Eintrag 9 ist IPE300, IH1.1, M20.",
                        std::string("Der gespeicherte Anschluss (Eintrag 9: IPE300, ") + c.type +
                            ", " + c.bolt + ")",
                        "bleibt mit seinen Werten erhalten und wird mit ihnen berechnet,",
                        "bis im Fenster ein anderer Anschluss gewählt wird."};
        EXPECT_EQ(Box("Gespeicherter Anschluss"), expected);
        Apply_Page_Edit(record);
        Store_Editor_Fields(record);
        EXPECT_EQ(record->entry.id, 9);
        EXPECT_STREQ(record->entry.connection_type, c.type);
        EXPECT_STREQ(record->entry.bolt_size, c.bolt);

        // "speichern und beenden": the file as it was, and its list as the refresh's.
        ASSERT_EQ(Run_Window({"click 994 27"}), 1);
        EXPECT_EQ(test_files::Read_File(Input()), input);
        EXPECT_EQ(From_Plate(List()), From_Plate(list));
    }
}

// Hand-edited plates of the column example (entry 9: 20 150 330 61 208 0 61 15 15 80 0 35 4 6).
// The joint model derives h_p = u_1 + h + u_1n = 15 + 300 + 15 = 330 mm, e_1n = h_p - e_1 -
// p_1,1 = 330 - 61 - 208 = 61 mm and w = b_p - 2 e_2 = 150 - 70 = 80 mm whatever is stored: the
// list says so of each such value, prints the plate computed with, and computes the example's
// joint. A value the model takes (t_p) is computed as stored.
TEST_F(Stored_Connection, ListSaysOfEachStoredValueWhatIsComputedWith) {
    const std::string plate = " 20.000000 150.000000 330.000000 61.000000 208.000000 0.000000 "
                              "61.000000\n 15.000000 15.000000 80.000000 ";
    Write_Edited_Example(plate, plate);
    ASSERT_EQ(Run(true), 1);
    const std::string shipped = List();
    ASSERT_FALSE(From_Plate(shipped).empty());
    const std::string Literature =
        "und das Material sind der folgenden Literatur entnommen:\n";
    EXPECT_TRUE(Has(shipped, Literature));

    const char Derived_H_p[] = "h╬\\p╬r: gespeichert 400 mm, im Katalog 330 mm; gerechnet mit "
                               "330 mm, ermittelt aus u╬\\1╬r, u╬\\1n╬r und der Trägerhöhe";
    const char Derived_E_1n[] = "e╬\\1n╬r: gespeichert 100 mm, im Katalog 61 mm; gerechnet mit "
                                "61 mm, ermittelt aus h╬\\p╬r, e╬\\1╬r und p╬\\1,1╬r";
    const char Derived_W[] = "w: gespeichert 90 mm, im Katalog 80 mm; gerechnet mit 80 mm, "
                             "ermittelt aus b╬\\p╬r und e╬\\2╬r";
    const char Computed_As_Listed[] = "Gerechnet wird mit den Werten des Katalogs.";
    struct Case {
        const char *plate;
        std::vector<std::string> lines; // red, after the head
        bool as_shipped;                // the example's joint computed
    } cases[] = {
        {" 20.000000 150.000000 400.000000 61.000000 208.000000 0.000000 61.000000\n 15.000000 "
         "15.000000 80.000000 ",
         {Derived_H_p, Computed_As_Listed},
         true},
        {" 20.000000 150.000000 330.000000 61.000000 208.000000 0.000000 100.000000\n 15.000000 "
         "15.000000 90.000000 ",
         {Derived_E_1n, Derived_W, Computed_As_Listed},
         true},
        {" 25.000000 150.000000 400.000000 61.000000 208.000000 0.000000 61.000000\n 15.000000 "
         "15.000000 80.000000 ",
         {"t╬\\p╬r: gespeichert 25 mm, im Katalog 20 mm", Derived_H_p,
          "Wo nichts anderes gesagt ist, gelten die gespeicherten Werte; sie sind nicht der "
          "Literatur entnommen."},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plate);
        Write_Edited_Example(plate, c.plate);
        ASSERT_EQ(Run(true), 1);
        const std::string list = List();
        std::string note = std::string(" ") + Get_Red_Colour_Mark() + Header_9 + " !!" +
                           Get_Colour_Reset_Mark() + "\n";
        for (const std::string &line : c.lines)
            note += Red_Line(line);
        EXPECT_TRUE(Has(list, "protokolliert.\n" + note)) << list.substr(0, 3000);
        EXPECT_FALSE(Has(list, Not_Literature));
        // The plate printed is the plate computed with.
        EXPECT_TRUE(Has(list, "h╬\\p╬r = 330 mm,  e╬\\1╬r = 61 mm,  p╬\\1,1╬r = 208 mm,  "
                              "e╬\\1n╬r = 61 mm\n"))
            << list.substr(0, 3000);
        EXPECT_TRUE(Has(list, "w = 80 mm,  e╬\\2╬r = 35 mm\n"));
        EXPECT_EQ(From_Plate(list) == From_Plate(shipped), c.as_shipped);
        // The literature is not claimed for the values named in red.
        EXPECT_FALSE(Has(list, Literature));
        EXPECT_TRUE(Has(list, "und das Material sind der folgenden Literatur entnommen, bis auf "
                              "die unten rot genannten Werte:\n"));
    }
}

// A stored e_2 beyond what the washer leaves on the column example's plate (IPE300, t_w =
// 7.1 mm; M20, washer 37 mm; b_p = 150 mm): e_2 = (150 - 7.1 - 37) / 2 = 52.95 mm is computed
// with, and the gauge the list names is the one the checks take, 150 - 2 x 52.95 = 44.1 mm,
// not the 150 - 2 x 60 = 30 mm of the stored e_2. An e_2 within the rule (50 mm) is taken as
// stored: w = 150 - 100 = 50 mm.
TEST_F(Stored_Connection, GaugeListedIsTheOneOfTheEdgeDistanceComputedWith) {
    const std::string shipped = " 15.000000 15.000000 80.000000 0.000000 35.000000 ";
    struct Case {
        const char *e_2;
        const char *e_2_line, *w_line; // red, w first in the record's order
        const char *parameters;        // as rounded in the parameters
    } cases[] = {
        {"60.000000", "e╬\\2╬r: gespeichert 60 mm, im Katalog 35 mm; gerechnet mit 52.95 mm",
         "w: gespeichert 80 mm, im Katalog 80 mm; gerechnet mit 44.1 mm, ermittelt aus b╬\\p╬r "
         "und e╬\\2╬r",
         "w = 44 mm,  e╬\\2╬r = 53 mm\n"},
        {"50.000000", "e╬\\2╬r: gespeichert 50 mm, im Katalog 35 mm",
         "w: gespeichert 80 mm, im Katalog 80 mm; gerechnet mit 50 mm, ermittelt aus b╬\\p╬r "
         "und e╬\\2╬r",
         "w = 50 mm,  e╬\\2╬r = 50 mm\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.e_2);
        Write_Edited_Example(shipped, std::string(" 15.000000 15.000000 80.000000 0.000000 ") +
                                          c.e_2 + " ");
        ASSERT_EQ(Run(true), 1);
        const std::string list = List();
        EXPECT_TRUE(Has(list, Red_Line(c.w_line) + Red_Line(c.e_2_line))) << list.substr(0, 3000);
        EXPECT_TRUE(Has(list, c.parameters)) << list.substr(0, 3000);
    }
}

// The words of the designation in lower case are read as the catalogue's, in capitals: the
// list's header line and the drawing name them as the entry's, nothing differs, nothing is
// said, and the list is the example's; the window saves them as the catalogue writes them.
TEST_F(Stored_Connection, DesignationInAnyLetterCaseIsTheEntry) {
    Write_Example("IH1.1 M20");
    const std::string shipped_input = test_files::Read_File(Input());
    ASSERT_EQ(Run(true), 1);
    const std::string shipped = From_Plate(List());
    ASSERT_FALSE(shipped.empty());
    struct Case {
        const char *what, *stored;
    } cases[] = {
        {"the profile", " ipe300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ IH1.1 M20~"},
        {"every word", " ipe300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ ih1.1 m20~"},
        {"mixed", " Ipe300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ iH1.1 m20~"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_Edited_Example(" IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ IH1.1 M20~", c.stored);
        ASSERT_EQ(Run(true), 1);
        const std::string list = List();
        EXPECT_FALSE(Has(list, "gespeichert")) << list.substr(0, 3000);
        EXPECT_TRUE(Has(list, "und das Material sind der folgenden Literatur entnommen:\n"));
        EXPECT_TRUE(Has(list, "  9: ╬tTrägerprofil IPE300,  Anschlusstyp IH1.1,  "
                              "Schraubengröße M20\n"))
            << list.substr(0, 3000);
        // The drawing's label too: the list from the plate on is the example's.
        EXPECT_EQ(From_Plate(list), shipped);
        for (const char *lower : {"ipe300", "Ipe300", "ih1.1", "iH1.1", "m20"})
            EXPECT_FALSE(Has(list, lower)) << lower;
        // The window takes entry 9 for it: it replaces nothing, and the save writes the words
        // as the catalogue does.
        Clear_Platform_Calls();
        Refresh_Mode = 0;
        ASSERT_EQ(Read_Input_File(), 0);
        EXPECT_EQ(Box("Gespeicherter Anschluss"), std::vector<std::string>());
        ASSERT_EQ(Run_Window({"click 994 27"}), 1);
        EXPECT_EQ(test_files::Read_File(Input()), shipped_input);
    }
}

// The list frame against the sample catalogue (entry 433: IPE300 IH3.1 M20, 20 160 380 40 70
// 70 40 40 40 90 0 35 4 6): dimensions named with both values as the file holds them, a
// difference within the file's six decimals none, an id the catalogue lacks, and no catalogue.
class Stored_Connection_Frame : public frame_test::Frame_Test {
  protected:
    void SetUp() override {
        Frame_Test::SetUp();
        Set_Typified_Connection_Defaults(&record);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        record.entry.id = 433;
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
    }
    std::string Frame() {
        oli_test::Reset_Paragraph_Writer();
        oli_test::List_Capture capture;
        _Print_List_Frame(capture.list, &record);
        return capture.Text();
    }
};

TEST_F(Stored_Connection_Frame, ListNamesWhatDiffers) {
    EXPECT_FALSE(Has(Frame(), "!!"));

    record.entry.t_p = 20.0000004; // written " 20.000000"
    EXPECT_FALSE(Has(Frame(), "!!"));

    record.entry.t_p = 20.5;
    record.entry.a_f = 6.25;
    std::string frame = Frame();
    EXPECT_TRUE(Has(frame, "Eintrag 433 des Katalogs ab !!"));
    EXPECT_TRUE(Has(frame, Red_Line("t╬\\p╬r: gespeichert 20.5 mm, im Katalog 20 mm") +
                               Red_Line("a╬\\f╬r: gespeichert 6.25 mm, im Katalog 6 mm") +
                               Red_Line(Not_Literature)))
        << frame;

    record.entry.id = 999;
    frame = Frame();
    EXPECT_TRUE(Has(frame, "Der Katalog der typisierten Anschlüsse enthält keinen Eintrag 999 !!" +
                               std::string(Get_Colour_Reset_Mark()) + "\n" +
                               Red_Line(Not_Literature)))
        << frame;

    // The catalogue gone: the stored values cannot be compared, and the list says so.
    Reset_Catalogue();
    remove(directory.File("EC3_TypV.dat").c_str());
    ASSERT_NE(Read_Connection_Catalogue(), 0);
    record.entry.id = 433;
    frame = Frame();
    EXPECT_TRUE(Has(frame, "Der Katalog der typisierten Anschlüsse kann nicht gelesen werden "
                           "(die Datei EC3_TypV.dat fehlt): die gespeicherten Werte des "
                           "Anschlusses sind nicht mit ihm verglichen !!"))
        << frame;
    EXPECT_FALSE(Has(frame, Not_Literature));
}

// An entry whose beam height the profile table holds in single precision (38: IPEA200 IH1.1
// M16, h = 197 mm, so h_p = 15 + 197 + 15 = 227 mm and e_1n = 227 - 52 - 123 = 52 mm, computed
// 0.0000076 mm above them), with only t_p edited: t_p alone is named, and the stored values
// hold; the derived ones are not taken for others.
TEST_F(Stored_Connection, DerivedValuesWithinTheTablesPrecisionAreTheStoredOnes) {
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    Typified_Connection record;
    memset(&record, 0, sizeof record);
    Set_Typified_Connection_Defaults(&record);
    record.kind = JOINT_BEAM_SPLICE;
    record.entry.id = 38;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
    record.entry.t_p = 20;
    oli_test::Reset_Paragraph_Writer();
    oli_test::List_Capture capture;
    Calc_Typified_Connection(&record, capture.list);
    const std::string list = capture.Text();
    Free_Typified_Connection(&record);
    EXPECT_TRUE(Has(list, std::string("Eintrag 38 des Katalogs ab !!") + Get_Colour_Reset_Mark() +
                              "\n" + Red_Line("t╬\\p╬r: gespeichert 20 mm, im Katalog 15 mm") +
                              Red_Line(Not_Literature)))
        << list.substr(0, 3000);
    EXPECT_TRUE(Has(list, "h╬\\p╬r = 227 mm"));
}

// The refresh compares the stored connection with the entry of its id alone (9, on the
// file's tenth line), but an entry damaged behind it (on the last line) is a damaged
// catalogue as the window's whole read finds it: the list computes with the stored values
// as before and says that the catalogue cannot be read, so that they are not compared.
TEST_F(Stored_Connection, RefreshSeesADamageBehindItsEntry) {
    Write_Example("IH1.1 M20");
    ASSERT_EQ(Run(true), 1);
    const std::string shipped = List();
    std::string catalogue =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/private/EC3_TypV.dat");
    const size_t last = catalogue.rfind(" 20\n"); // a_f of the last entry, line 251
    ASSERT_NE(last, std::string::npos);
    ASSERT_GT(last, catalogue.find("\n9 IPE300 IH1.1 M20 "));
    catalogue.replace(last, 4, " x\n");
    const std::string private_data = directory.File("private");
    ASSERT_TRUE(test_files::Make_Directories(private_data));
    test_files::Write_File(private_data + "/EC3_TypV.dat", catalogue);
    setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
    Reset_Catalogue(); // as a refresh starts: none read before
    ASSERT_EQ(Run(true), 1);
    const std::string list = List();
    EXPECT_TRUE(Has(list, "Der Katalog der typisierten Anschlüsse kann nicht gelesen werden "
                          "(Zeile 251, a_f: \"x\" ist keine endliche Zahl): die gespeicherten "
                          "Werte des Anschlusses sind nicht mit ihm verglichen !!"))
        << list.substr(0, 3000);
    EXPECT_EQ(From_Plate(list), From_Plate(shipped));
    // The window reads it whole, and says that it cannot.
    Reset_Catalogue();
    EXPECT_EQ(Read_Connection_Catalogue(), 1);
}

// The literature sentence claims only what is the catalogue's: all of it for the entry as
// listed, all but the values named in red where they differ, and nothing where the entry
// cannot be found or the catalogue cannot be read.
TEST_F(Stored_Connection_Frame, LiteratureIsNotClaimedForStoredValuesThatDiffer) {
    const std::string all = "und das Material sind der folgenden Literatur entnommen:\n";
    const std::string but_red = "und das Material sind der folgenden Literatur entnommen, bis "
                                "auf die unten rot genannten Werte:\n";
    const std::string unknown = "und das Material sind gespeichert; ob sie der folgenden "
                                "Literatur entnommen sind, lässt sich nicht prüfen:\n";
    struct Case {
        const char *what;
        int id;
        double t_p;
        bool catalogue;
        const std::string &sentence;
    } cases[] = {
        {"as listed", 433, 20.0, true, all},
        {"another plate thickness", 433, 20.5, true, but_red},
        {"an id the catalogue lacks", 999, 20.0, true, unknown},
        {"no id", 0, 20.5, true, all},
        {"no catalogue", 433, 20.0, false, unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Catalogue();
        if (!c.catalogue)
            remove(directory.File("EC3_TypV.dat").c_str());
        EXPECT_EQ(Read_Connection_Catalogue(), c.catalogue ? 0 : 1);
        record.entry.id = c.id;
        record.entry.t_p = c.t_p;
        const std::string frame = Frame();
        for (const std::string *sentence : {&all, &but_red, &unknown})
            EXPECT_EQ(Has(frame, *sentence), sentence == &c.sentence) << frame;
        EXPECT_TRUE(Has(frame, "'Typisierte Anschlüsse im Stahlhochbau nach DIN EN 1993-1-8"));
    }
}

// Without an id and without a catalogue, the reason does not claim that the catalogue lacks
// the designation, and names why the catalogue cannot be read as the other lines do (it said
// only "kann nicht gelesen werden."): a missing file told from a folder or a damaged line.
TEST_F(Stored_Connection_Frame, ReasonWithoutIdWhenTheCatalogueCannotBeRead) {
    const std::string catalogue = directory.File("EC3_TypV.dat");
    const struct {
        const char *what;
        int kind; // 0 missing, 1 a folder, 2 the text
        const char *text, *reason;
    } cases[] = {
        {"missing", 0, "", "die Datei EC3_TypV.dat fehlt"},
        {"a folder", 1, "", "EC3_TypV.dat: ein Verzeichnis"},
        {"damaged", 2, "2\n17 hea200 ih1.1\n", "Zeile 2, Schraubengröße fehlt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        remove(catalogue.c_str());
        if (c.kind == 1)
            ASSERT_EQ(mkdir(catalogue.c_str(), 0755), 0);
        else if (c.kind == 2)
            test_files::Write_File(catalogue, c.text);
        Reset_Catalogue();
        ASSERT_NE(Read_Connection_Catalogue(), 0);
        record.entry.id = 0;
        oli_test::Reset_Paragraph_Writer();
        oli_test::List_Capture capture;
        Calc_Typified_Connection(&record, capture.list);
        const std::string list = capture.Text();
        EXPECT_TRUE(Has(list, Red_Line("Für das Trägerprofil IPE300, den Anschlusstyp IH3.1 und "
                                       "die Schraubengröße M20 ist kein Eintrag gewählt: der "
                                       "Katalog der typisierten Anschlüsse kann nicht gelesen "
                                       "werden (" +
                                       std::string(c.reason) + ").")))
            << list;
        rmdir(catalogue.c_str());
    }
}

} // namespace

namespace {

// The box against the sample catalogue for what the window's choice takes: none where nothing
// changes or nothing was stored; otherwise what is stored and what is taken.
TEST_F(Stored_Connection_Frame, BoxOnlyWhereTheChoiceReplacesAStoredConnection) {
    Catalogue_Entry listed = record.entry, none = {};
    Catalogue_Entry without_id = listed;
    without_id.id = 0;
    Catalogue_Entry thicker = listed;
    thicker.t_p = 25.0;
    Catalogue_Entry unlisted = listed;
    strcpy(unlisted.profile_name, "HEB260");
    unlisted.id = 0;
    struct Case {
        const char *what;
        const Catalogue_Entry &stored, &taken;
        std::vector<std::string> lines;
    } cases[] = {
        {"the entry itself", listed, listed, {}},
        {"nothing stored", none, none, {}},
        {"a designation without its id",
         without_id,
         listed,
         {"Die Eingabedatei nennt keinen Eintrag des Katalogs (laufende Nr. 0).",
          "Das Fenster übernimmt den Eintrag 433 des Katalogs: IPE300, IH3.1, M20.",
          "Die Eingabedatei bleibt unverändert, bis sie gespeichert wird."}},
        {"another plate thickness, a designation the catalogue lacks",
         thicker,
         unlisted,
         {"Die gespeicherten Werte des Anschlusses weichen vom Eintrag 433 des Katalogs ab:",
          "   tp: gespeichert 25 mm, im Katalog 20 mm",
          "Das Fenster findet HEB260, IH3.1, M20 nicht im Katalog: es wird nichts berechnet.",
          "Die Eingabedatei bleibt unverändert, bis sie gespeichert wird."}},
    };
    for (const Case &c : cases) {
        Clear_Platform_Calls();
        EXPECT_EQ(Show_Stored_Connection_Box(&c.stored, &c.taken), c.lines.empty() ? 0 : 1)
            << c.what;
        std::vector<std::string> lines;
        for (const std::string &call : Platform_Calls())
            if (call.rfind("Fill_Message(\"", 0) == 0)
                lines.push_back(call.substr(14, call.size() - 16));
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

} // namespace

namespace {

// The column example opened in the window while the catalogue cannot be read (missing, a
// folder or a FIFO in its place, empty, cut short after entry 9, damaged before entry 9 or
// behind it): one box says why, in the list's words, and that the stored connection is kept;
// "Vorschau" and "speichern und beenden" keep its id and values in the file, and the list
// computes them as the refresh does. The box named a damaged line's number alone, and of a
// file cut short, missing or not a file nothing.
TEST_F(Stored_Connection, WindowKeepsTheStoredConnectionWhenTheCatalogueCannotBeRead) {
    Write_Example("IH1.1 M20");
    const std::string shipped_input = test_files::Read_File(Input());
    ASSERT_EQ(Run(true), 1);
    const std::string shipped_plate = From_Plate(List());
    ASSERT_NE(shipped_plate.find("Endergebnis"), std::string::npos);
    const std::string sound =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/private/EC3_TypV.dat");
    const size_t entry_9 = sound.find("\n9 IPE300 IH1.1 M20 ");
    const size_t line_14 = [&] {
        size_t at = 0;
        for (int line = 1; line < 14; line++)
            at = sound.find('\n', at) + 1;
        return at;
    }();
    ASSERT_LT(entry_9, line_14);
    const std::string private_data = directory.File("private");
    const std::string catalogue = private_data + "/EC3_TypV.dat";
    struct Case {
        const char *what;
        int kind; // 0 missing, 1 a folder, 2 a FIFO, 3 the text below
        std::string text;
        const char *reason; // named in the box and in the list's line
    } cases[] = {
        {"missing", 0, "", "die Datei EC3_TypV.dat fehlt"},
        {"a folder", 1, "", "EC3_TypV.dat: ein Verzeichnis"},
        {"a FIFO", 2, "", "EC3_TypV.dat: keine gewöhnliche Datei"},
        {"empty", 3, "", "Zeile 1, Anzahl fehlt"},
        {"cut short after entry 9", 3, sound.substr(0, sound.find('\n', entry_9 + 1) + 1),
         "die Datei endet nach 9 ihrer 250 Einträge"},
        {"damaged before entry 9", 3, std::string(sound).replace(sound.find(" 190 "), 5, " x "),
         "Zeile 2, h_p: \"x\" ist keine endliche Zahl"},
        {"damaged at line 14", 3, std::string(sound).replace(line_14, 2, "x "),
         "Zeile 14, laufende Nr.: \"x\" ist keine ganze Zahl"},
        // The German line was the English one with its phrases replaced: "... ist schon die
        // laufende Nr. der Zeile 10 already".
        {"entry 12 given id 9", 3,
         std::string(sound).replace(sound.find("\n12 IPE300 IH3.1 M24 "), 4, "\n9 "),
         "Zeile 14, laufende Nr.: \"9\" ist schon die laufende Nr. der Zeile 10"},
    };
    ASSERT_TRUE(test_files::Make_Directories(private_data));
    setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_Example("IH1.1 M20");
        rmdir(catalogue.c_str());
        remove(catalogue.c_str());
        if (c.kind == 1)
            ASSERT_EQ(mkdir(catalogue.c_str(), 0755), 0);
        else if (c.kind == 2)
            ASSERT_EQ(mkfifo(catalogue.c_str(), 0644), 0);
        else if (c.kind == 3)
            test_files::Write_File(catalogue, c.text);
        Reset_Catalogue();
        Reset_Platform_State();
        ASSERT_EQ(Run_Window({"click 815 27", "click 994 27"}), 1);
        // One box: why, and what is kept.
        std::vector<std::string> expected = {
            "Die Daten der 'Typisierten Verbindungen nach EC 3'",
            "können nicht eingelesen werden.", "(" + std::string(c.reason) + ")"};
        for (const char *kept :
             {"Der gespeicherte Anschluss (Eintrag 9: IPE300, IH1.1, M20)",
              "bleibt mit seinen Werten erhalten und wird mit ihnen berechnet,",
              "ohne Vergleich mit dem Katalog; ein anderer Anschluss kann",
              "erst mit lesbarem Katalog gewählt werden."})
            expected.push_back(kept);
        EXPECT_EQ(Box("Lesefehler"), expected);
        EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
        // The file is saved as it was stored, id 9 and every value.
        EXPECT_EQ(test_files::Read_File(Input()), shipped_input);
        // The list computes the stored connection: the example's plate and results.
        const std::string list = List();
        EXPECT_EQ(From_Plate(list), shipped_plate) << list.substr(0, 3000);
        EXPECT_TRUE(Has(list, "  9: ╬tTrägerprofil IPE300,  Anschlusstyp IH1.1,  "
                              "Schraubengröße M20\n"));
        // The list names the reason, in the box's words: a missing file is told from a
        // damaged line.
        const std::string unread = "Der Katalog der typisierten Anschlüsse kann nicht gelesen "
                                   "werden (" +
                                   std::string(c.reason) +
                                   "): die gespeicherten Werte des Anschlusses sind nicht mit "
                                   "ihm verglichen";
        EXPECT_TRUE(Has(list, unread)) << list.substr(0, 3000);
        EXPECT_FALSE(Has(list, "Nicht nachgewiesen"));
        // The refresh says the same.
        Reset_Catalogue();
        ASSERT_EQ(Run(true), 1);
        EXPECT_TRUE(Has(List(), unread));
    }
    rmdir(catalogue.c_str());
    remove(catalogue.c_str());
}

// The default connection (entry 433 by its id alone) opened without a catalogue has nothing to
// keep: the box says that nothing can be computed, claims no connection kept, and the list
// computes none.
TEST_F(Stored_Connection, WindowWithoutCatalogueKeepsNoDefaultConnection) {
    Write_Example("IH1.1 M20");
    test_files::Write_File(Input(), " -1\n");
    const std::string private_data = directory.File("private");
    ASSERT_TRUE(test_files::Make_Directories(private_data));
    setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
    Reset_Catalogue();
    Reset_Platform_State();
    ASSERT_EQ(Run_Window({"click 994 27"}), 1);
    const std::vector<std::string> box = Box("Lesefehler");
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.back(), "Eine Berechnung ist nicht möglich!");
    for (const std::string &line : box)
        EXPECT_EQ(line.find("gespeicherte Anschluss"), std::string::npos) << line;
    EXPECT_TRUE(Has(List(), "Nicht nachgewiesen"));
    // No id is saved without the designation it names.
    const std::string saved = test_files::Read_File(Input());
    EXPECT_FALSE(Has(saved, "\n 433\n ~")) << saved;
}

} // namespace

namespace {

// A catalogue that reads but lacks the stored entry: its count line stops before it, or its
// line is gone (another edition). The window, as the refresh, keeps the stored connection,
// computes it and says why it is not compared; "Vorschau" and "speichern und beenden" without
// an edit write the input byte for byte. Before, the window computed nothing and saved id 0,
// or took entry 10 (IH1.1 M24) for entry 9, and entry 9 (IH1.1) for the third example's 433.
TEST_F(Stored_Connection, WindowKeepsAStoredConnectionTheCatalogueLacks) {
    const std::string examples = std::string(STAHL_SOURCE_DIR) + "/examples/";
    const std::string sound =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/private/EC3_TypV.dat");
    const std::string body = sound.substr(sound.find('\n'));
    const size_t entry_9 = sound.find("\n9 IPE300 IH1.1 M20 ");
    ASSERT_NE(entry_9, std::string::npos);
    std::string without_9 = sound;
    without_9.erase(entry_9, sound.find('\n', entry_9 + 1) - entry_9);
    without_9.replace(0, 3, "249");
    struct Case {
        const char *what;
        const char *example; // the input, as shipped
        std::string catalogue;
        int id;
        const char *designation; // in the box
    } cases[] = {
        {"count line 8", "ih-column-joint/POS1_01.INP", "8" + body, 9, "IPE300, IH1.1, M20"},
        {"entry 9 removed", "ih-column-joint/POS1_01.INP", without_9, 9, "IPE300, IH1.1, M20"},
        {"count line 11, the third example", "ih-resistances/POS3_01.INP", "11" + body, 433,
         "IPE300, IH3.1, M20"},
    };
    const std::string private_data = directory.File("private");
    ASSERT_TRUE(test_files::Make_Directories(private_data));
    const std::string catalogue = private_data + "/EC3_TypV.dat";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = test_files::Read_File(examples + c.example);
        // The list of the sound catalogue: what the stored connection computes to.
        setenv("YRD_PRIVAT_DATAPATH", (std::string(STAHL_SOURCE_DIR) + "/data/private").c_str(),
               1);
        Write_Example("IH1.1 M20");
        test_files::Write_File(Input(), input);
        Reset_Catalogue();
        ASSERT_EQ(Run(true), 1);
        const std::string plate = From_Plate(List());
        ASSERT_NE(plate.find("Endergebnis"), std::string::npos);

        setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
        test_files::Write_File(catalogue, c.catalogue);
        const std::string head = "Der Katalog der typisierten Anschlüsse enthält keinen Eintrag " +
                                 std::to_string(c.id);
        // The refresh: the stored connection, computed as stored.
        Reset_Catalogue();
        ASSERT_EQ(Run(true), 1);
        std::string list = List();
        EXPECT_EQ(From_Plate(list), plate);
        EXPECT_TRUE(Has(list, head)) << list.substr(0, 3000);

        // The window: the same, and the file saved as it was.
        Reset_Catalogue();
        Reset_Platform_State();
        ASSERT_EQ(Run_Window({"click 815 27", "click 994 27"}), 1);
        EXPECT_EQ(test_files::Read_File(Input()), input);
        list = List();
        EXPECT_EQ(From_Plate(list), plate) << list.substr(0, 3000);
        EXPECT_TRUE(Has(list, head));
        EXPECT_FALSE(Has(list, "Nicht nachgewiesen"));
        const std::vector<std::string> box = {
            head + ":",
            "die gespeicherten Werte des Anschlusses sind nicht mit ihm verglichen.",
            "Der gespeicherte Anschluss (Eintrag " + std::to_string(c.id) + ": " +
                c.designation + ")",
            "bleibt mit seinen Werten erhalten und wird mit ihnen berechnet,",
            "bis im Fenster ein anderer Anschluss gewählt wird."};
        EXPECT_EQ(Box("Gespeicherter Anschluss"), box);
        EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    }
    remove(catalogue.c_str());
}

} // namespace

namespace {

// The shipped catalogue with each of its lines named in `from` replaced by the one in `to`.
std::string Edited_Catalogue(std::initializer_list<std::pair<const char *, const char *>> edits) {
    std::string catalogue =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/private/EC3_TypV.dat");
    for (const auto &[from, to] : edits) {
        const size_t at = catalogue.find(std::string("\n") + from + "\n");
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            catalogue.replace(at + 1, strlen(from), to);
    }
    return catalogue;
}

const char Entry_9[] = "9 IPE300 IH1.1 M20  20 150 330  61 208 0 61  15 15  80 0 35  4 6";
const char Entry_10[] = "10 IPE300 IH1.1 M24  25 150 330  66 198 0 66  15 15  80 0 35  5 6";
const char Entry_433[] = "433 IPE300 IH3.1 M20  20 150 380  30 81 208 61  65 15  80 0 35  4 6";

// A catalogue that gives the stored id, or the place the window's choice finds the stored
// designation at, to another connection and holds the stored one nowhere: entry 9 made
// entry 10's IPE300 IH1.1 M24, entry 433 given entry 12's IPE300 IH3.1 M24, entry 9's type
// made IH3.1. The window keeps the stored connection, as where the id is missing: the box
// says why, "Vorschau" and "speichern und beenden" without an edit write the input byte for
// byte, and the list is the refresh's of the same files, the stored connection's (max U
// 1.914, the third example's S_j,ini 35.7). Before, the window took the other connection
// (M24: the plate 25 mm, max U 1.953; S_j,ini 37.3) or entry 10 for the IH3.1 one, and saved it.
TEST_F(Stored_Connection, WindowKeepsAStoredConnectionWhoseDesignationTheCatalogueLacks) {
    struct Case {
        const char *what;
        const char *example; // the input, as shipped
        std::string catalogue;
        const char *stored, *listed; // the designations in the box
        int id;
        const char *result; // a line of the stored connection's list
    } cases[] = {
        {"entry 9 made IPE300 IH1.1 M24", "ih-column-joint/POS1_01.INP",
         Edited_Catalogue(
             {{Entry_9, "9 IPE300 IH1.1 M24  25 150 330  66 198 0 66  15 15  80 0 35  5 6"}}),
         "IPE300, IH1.1, M20", "IPE300, IH1.1, M24", 9, "1.914"},
        {"entry 433 given entry 12's connection", "ih-resistances/POS3_01.INP",
         Edited_Catalogue(
             {{Entry_433, "433 IPE300 IH3.1 M24  25 150 390  35 91 198 66  75 15  80 0 35  5 6"}}),
         "IPE300, IH3.1, M20", "IPE300, IH3.1, M24", 433, "35.7"},
        {"entry 9's type made IH3.1", "ih-column-joint/POS1_01.INP",
         Edited_Catalogue(
             {{Entry_9, "9 IPE300 IH3.1 M20  20 150 330  61 208 0 61  15 15  80 0 35  4 6"}}),
         "IPE300, IH1.1, M20", "IPE300, IH3.1, M20", 9, "1.914"},
    };
    const std::string examples = std::string(STAHL_SOURCE_DIR) + "/examples/";
    const std::string private_data = directory.File("private");
    ASSERT_TRUE(test_files::Make_Directories(private_data));
    const std::string catalogue = private_data + "/EC3_TypV.dat";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = test_files::Read_File(examples + c.example);
        // The list of the sound catalogue: what the stored connection computes to.
        setenv("YRD_PRIVAT_DATAPATH", (std::string(STAHL_SOURCE_DIR) + "/data/private").c_str(), 1);
        Write_Example("IH1.1 M20");
        test_files::Write_File(Input(), input);
        Reset_Catalogue();
        ASSERT_EQ(Run(true), 1);
        const std::string plate = From_Plate(List());
        ASSERT_NE(plate.find(c.result), std::string::npos);

        setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
        test_files::Write_File(catalogue, c.catalogue);
        // The refresh: the stored connection, computed as stored.
        Reset_Catalogue();
        ASSERT_EQ(Run(true), 1);
        const std::string refreshed = List();
        EXPECT_EQ(From_Plate(refreshed), plate);

        // The window: the same, and the file saved as it was.
        Reset_Catalogue();
        Reset_Platform_State();
        ASSERT_EQ(Run_Window({"click 815 27", "click 994 27"}), 1);
        EXPECT_EQ(test_files::Read_File(Input()), input);
        const std::string list = List();
        EXPECT_EQ(From_Plate(list), plate) << list.substr(0, 3000);
        const std::string id = std::to_string(c.id);
        const std::vector<std::string> box = {
            std::string("Der Katalog der typisierten Anschlüsse enthält keinen Anschluss ") +
                c.stored + ";",
            "sein Eintrag " + id + " ist " + c.listed + ".",
            "Der gespeicherte Anschluss (Eintrag " + id + ": " + c.stored + ")",
            "bleibt mit seinen Werten erhalten und wird mit ihnen berechnet,",
            "bis im Fenster ein anderer Anschluss gewählt wird."};
        EXPECT_EQ(Box("Gespeicherter Anschluss"), box);
        EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    }
    remove(catalogue.c_str());
}

// A catalogue that holds the stored designation under another id (ids 9 and 10 swapped):
// the window takes that entry, and its box names only what it replaces, the id and any value
// of that entry (its t_p made 22 mm), not the values of the entry that now has the stored
// id, which it does not take. Before, it listed the six values in which entry 9 (now M24)
// "differs". The save writes the entry taken.
TEST_F(Stored_Connection, BoxNamesOnlyWhatTheEntryOfAnotherIdReplaces) {
    const char Swapped_9[] = "9 IPE300 IH1.1 M24  25 150 330  66 198 0 66  15 15  80 0 35  5 6";
    struct Case {
        const char *what;
        const char *entry_10;
        std::vector<std::string> replaced;
        const char *saved_plate; // the first line of the plate in the file saved
    } cases[] = {
        {"the same values",
         "10 IPE300 IH1.1 M20  20 150 330  61 208 0 61  15 15  80 0 35  4 6",
         {},
         " 20.000000 150.000000 330.000000 61.000000 208.000000 0.000000 61.000000\n"},
        {"another plate thickness",
         "10 IPE300 IH1.1 M20  22 150 330  61 208 0 61  15 15  80 0 35  4 6",
         {"   tp: gespeichert 20 mm, übernommen 22 mm"},
         " 22.000000 150.000000 330.000000 61.000000 208.000000 0.000000 61.000000\n"},
    };
    const std::string private_data = directory.File("private");
    ASSERT_TRUE(test_files::Make_Directories(private_data));
    setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_files::Write_File(private_data + "/EC3_TypV.dat",
                               Edited_Catalogue({{Entry_9, c.entry_10}, {Entry_10, Swapped_9}}));
        Write_Example("IH1.1 M20");
        const std::string input = test_files::Read_File(Input());
        Reset_Catalogue();
        Reset_Platform_State();
        ASSERT_EQ(Run_Window({"click 815 27", "click 994 27"}), 1);
        std::vector<std::string> box = {
            "Der gespeicherte Anschluss IPE300, IH1.1, M20 ist im Katalog der Eintrag 10;",
            "sein Eintrag 9 ist IPE300, IH1.1, M24.",
            std::string("Das Fenster übernimmt den Eintrag 10 des Katalogs: IPE300, IH1.1, M20") +
                (c.replaced.empty() ? "." : "; es ersetzt:")};
        box.insert(box.end(), c.replaced.begin(), c.replaced.end());
        box.push_back("Die Eingabedatei bleibt unverändert, bis sie gespeichert wird.");
        EXPECT_EQ(Box("Gespeicherter Anschluss"), box);
        // The file names entry 10 with its words and values, the rest as it was.
        std::string expected = input;
        const std::string stored = "\n 9\n IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ IH1.1 M20~\n"
                                   " 20.000000 150.000000 330.000000 61.000000 208.000000 "
                                   "0.000000 61.000000\n";
        const size_t at = expected.find(stored);
        ASSERT_NE(at, std::string::npos);
        expected.replace(
            at, stored.size(),
            std::string("\n 10\n IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ IH1.1 M20~\n") +
                c.saved_plate);
        EXPECT_EQ(test_files::Read_File(Input()), expected);
    }
}

} // namespace
