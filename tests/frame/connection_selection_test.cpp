// Connection selection: decoding designations (also short and unknown ones), the heights each
// series offers, falling back to what the catalogue lists, and the matching entries.
#include "frame/connection_selection.h"

#include "frame/catalogue.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_items.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char Selection_Catalogue[] = "7\n"
                                   "11 IPE270 IH1.1 M16 15 150 300 40 70 0 40 0 0 90 0 30 4 6\n"
                                   "12 IPE270 IH3.1 M20 20 150 380 40 70 70 40 40 40 90 0 30 4 6\n"
                                   "13 IPE270 IH3.1 M24 20 150 380 40 70 70 40 40 40 90 0 30 4 6\n"
                                   "21 HEA260 IH2.1 M20 20 260 300 40 70 0 40 0 0 120 60 30 5 7\n"
                                   "31 IPE400 IH1.1 M20 20 180 430 40 70 0 40 0 0 100 0 40 5 7\n"
                                   "41 IPEA140 IH1.1 M16 15 90 170 40 70 0 40 0 0 50 0 20 3 4\n"
                                   "42 IPEA140 IH1.1 M16 18 90 170 40 70 0 40 0 0 50 0 20 3 4\n";

class Selection_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Connection_Selection();
        Reset_Catalogue();
        Init_Screen_Colours();
        test_files::Write_File(directory.File("EC3_TypV.dat"), Selection_Catalogue);
        setenv("YRD_PRIVAT_DATAPATH", directory.Path().c_str(), 1);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        Clear_Catalogue_Entry(&entry);
    }
    void TearDown() override {
        Reset_Connection_Selection();
        Reset_Catalogue();
        unsetenv("YRD_PRIVAT_DATAPATH");
    }
    void Designate(const char *profile, const char *type, const char *bolt) {
        snprintf(entry.profile_name, sizeof entry.profile_name, "%s", profile);
        snprintf(entry.connection_type, sizeof entry.connection_type, "%s", type);
        snprintf(entry.bolt_size, sizeof entry.bolt_size, "%s", bolt);
    }
    test_files::Temp_Directory directory;
    Catalogue_Entry entry;
};

TEST_F(Selection_Test, DecodesSeriesHeightTypeAndBolt) {
    struct Case {
        const char *profile, *type, *bolt;
        int series, height, type_index, bolt_index;
    } cases[] = {
        {"IPE300", "IH3.1", "M20", 0, 10, 2, 1},  {"IPEA140", "IH1.1", "M16", 1, 1, 0, 0},
        {"IPEo180", "IH2.1", "M22", 2, 3, 1, 2},  {"IPEV400", "IH4.1", "M24", 3, 15, 3, 3},
        {"HEAA300", "IH1.1", "M27", 4, 10, 0, 4}, {"HEA260", "IH2.1", "M30", 5, 7, 1, 5},
        {"HEB1000", "IH1.1", "M16", 6, 24, 0, 0}, {"hem 160", "ih3.1", "m20", 7, 2, 2, 1},
        {"IPE 300", "IH3.1", "M20", 0, 10, 2, 1}, {"IPE310", "IH3.1", "M20", 0, -1, 2, 1},
    };
    for (const Case &c : cases) {
        Designate(c.profile, c.type, c.bolt);
        Decode_Connection_Designation(&entry);
        EXPECT_EQ(Selection.series, c.series) << c.profile;
        EXPECT_EQ(Selection.height, c.height) << c.profile;
        EXPECT_EQ(Selection.type, c.type_index) << c.type;
        EXPECT_EQ(Selection.bolt, c.bolt_index) << c.bolt;
    }
}

// Short and unknown designations are read inside their text and leave what they cannot name.
TEST_F(Selection_Test, ShortOrUnknownDesignationsStayInside) {
    Designate("IPE300", "IH3.1", "M20");
    Decode_Connection_Designation(&entry);
    struct Case {
        const char *profile, *type, *bolt;
        int series, height;
    } cases[] = {
        {"", "", "", -1, -1},     {"H", "IH5.1", "M", 5, -1},   {"HE", "IH0.1", "M1", 5, -1},
        {"I", "I", "M99", 0, -1}, {"XYZ300", "IH", "", -1, -1}, {"HEAA", "IH9", "M", 4, -1},
    };
    for (const Case &c : cases) {
        Designate(c.profile, c.type, c.bolt);
        EXPECT_EQ(Decode_Connection_Designation(&entry), 0) << c.profile;
        EXPECT_EQ(Selection.series, c.series) << c.profile;
        EXPECT_EQ(Selection.height, c.height) << c.profile;
        EXPECT_EQ(Selection.type, 2) << c.type; // unchanged
        EXPECT_EQ(Selection.bolt, 1) << c.bolt; // unchanged
    }
}

// A new position's unknown name gives -1 indices; the update takes them as the drop-downs'
// first entries instead of indexing before the tables.
TEST_F(Selection_Test, UnknownIndicesAreTakenAsFirstEntry) {
    Selection.series = -1;
    Selection.height = -1;
    Selection.type = 7;
    Selection.bolt = -1;
    Update_Connection_Selection(&entry);
    EXPECT_STREQ(entry.profile_name, "IPE120");
    EXPECT_STREQ(entry.connection_type, "IH1.1");
    EXPECT_STREQ(entry.bolt_size, "M16");
    EXPECT_EQ(entry.id, 0);
}

TEST_F(Selection_Test, HeightsMoveIntoWhatTheSeriesOffers) {
    struct Case {
        int series, height;
        const char *profile;
    } cases[] = {
        {0, 260, "IPE270"},   {0, 280, "IPE270"},  {0, 320, "IPE330"},  {0, 340, "IPE330"},
        {0, 700, "IPE600"},   {0, 300, "IPE300"},  {1, 120, "IPEA140"}, {1, 280, "IPEA270"},
        {2, 120, "IPEO180"},  {2, 160, "IPEO180"}, {2, 900, "IPEO600"}, {3, 300, "IPEV400"},
        {3, 360, "IPEV400"},  {3, 650, "IPEV600"}, {4, 270, "HEAA260"}, {5, 330, "HEA320"},
        {6, 1000, "HEB1000"}, {7, 140, "HEM160"},  {7, 270, "HEM260"},  {5, 120, "HEA120"},
    };
    for (const Case &c : cases) {
        Selection.series = c.series;
        for (int i = 0; i < SELECTION_HEIGHT_COUNT; i++)
            if (Nominal_Heights[i] == c.height)
                Selection.height = i;
        Update_Connection_Selection(&entry);
        EXPECT_STREQ(entry.profile_name, c.profile) << c.series << " " << c.height;
    }
}

// IPE with 260 shows 270; switching to HEA keeps 270 until the update moves it to 260.
TEST_F(Selection_Test, SeriesSwitchMovesHeightOnUpdate) {
    Designate("IPE300", "IH1.1", "M16");
    Decode_Connection_Designation(&entry);
    Selection.height = 7; // 260
    Update_Connection_Selection(&entry);
    EXPECT_STREQ(entry.profile_name, "IPE270");
    EXPECT_EQ(Nominal_Heights[Selection.height], 270);
    Selection.series = 5;
    EXPECT_EQ(Nominal_Heights[Selection.height], 270);
    Update_Connection_Selection(&entry);
    EXPECT_STREQ(entry.profile_name, "HEA260");
    EXPECT_EQ(Nominal_Heights[Selection.height], 260);
    // HEA260 lists only IH2.1 M20: both are taken from the catalogue.
    EXPECT_STREQ(entry.connection_type, "IH2.1");
    EXPECT_STREQ(entry.bolt_size, "M20");
    EXPECT_EQ(Selection.hit_count, 1);
    EXPECT_EQ(Selection.matches[0].id, 21);
}

TEST_F(Selection_Test, MissingTypeAndBoltFallBackAndColour) {
    Designate("IPE270", "IH4.1", "M30");
    Decode_Connection_Designation(&entry);
    Update_Connection_Selection(&entry);
    // IH4.1 is not listed for IPE270: the first entry's type IH1.1, then its first bolt M16.
    EXPECT_STREQ(entry.connection_type, "IH1.1");
    EXPECT_STREQ(entry.bolt_size, "M16");
    EXPECT_EQ(Type_Choices[0].colour, Screen_Colours.black);
    EXPECT_EQ(Type_Choices[1].colour, Screen_Colours.red);
    EXPECT_EQ(Type_Choices[2].colour, Screen_Colours.black);
    EXPECT_EQ(Type_Choices[3].colour, Screen_Colours.red);

    Selection.type = 2; // IH3.1 with M30: the bolt falls back to M20
    Selection.bolt = 5;
    Update_Connection_Selection(&entry);
    EXPECT_STREQ(entry.bolt_size, "M20");
    const int black_bolts[] = {1, 3};
    for (int i = 0; i < SELECTION_BOLT_COUNT; i++) {
        bool listed = i == black_bolts[0] || i == black_bolts[1];
        EXPECT_EQ(Bolt_Choices[i].colour, listed ? Screen_Colours.black : Screen_Colours.red) << i;
    }
}

TEST_F(Selection_Test, MatchingEntriesAndTheSelectedOne) {
    Designate("IPEA140", "IH1.1", "M16");
    EXPECT_EQ(Decode_Connection_Designation(&entry), 2);
    EXPECT_EQ(Selection.matches[0].id, 41);
    EXPECT_EQ(Selection.matches[1].id, 42);
    EXPECT_DOUBLE_EQ(Selection.matches[1].t_p, 18.0);
    Selection.selected_hit = 1;
    Load_Selected_Catalogue_Entry(&entry);
    EXPECT_EQ(entry.id, 42);
    EXPECT_DOUBLE_EQ(entry.t_p, 18.0);
    // A designation the catalogue does not hold, as the choice forms it (without an id): no
    // matches, id 0, the choice kept.
    Designate("IPE400", "IH3.1", "M16");
    entry.id = 0;
    EXPECT_EQ(Decode_Connection_Designation(&entry), 0);
    Load_Selected_Catalogue_Entry(&entry);
    EXPECT_EQ(entry.id, 0);
    EXPECT_STREQ(entry.profile_name, "IPE400");
    // Stored under the id of another entry (42, IPEA140 IH1.1 M16), it is no choice but a
    // stored connection the catalogue lacks: the one match, kept with its id.
    entry.id = 42;
    EXPECT_EQ(Decode_Connection_Designation(&entry), 1);
    EXPECT_EQ(Selection.matches[0].id, 42);
    EXPECT_STREQ(Selection.matches[0].profile_name, "IPE400");
    Load_Selected_Catalogue_Entry(&entry);
    EXPECT_EQ(entry.id, 42);
    EXPECT_STREQ(entry.profile_name, "IPE400");
}

TEST_F(Selection_Test, EmptyCatalogueColoursAllRedAndKeepsTheChoice) {
    Reset_Catalogue();
    Selection.series = 0;
    Selection.height = 10;
    Selection.type = 3;
    Selection.bolt = 5;
    Update_Connection_Selection(&entry);
    EXPECT_STREQ(entry.profile_name, "IPE300");
    EXPECT_STREQ(entry.connection_type, "IH4.1");
    EXPECT_STREQ(entry.bolt_size, "M30");
    for (const Drop_Down_Entry &e : Type_Choices)
        EXPECT_EQ(e.colour, Screen_Colours.red);
    for (const Drop_Down_Entry &e : Bolt_Choices)
        EXPECT_EQ(e.colour, Screen_Colours.red);
    EXPECT_EQ(Selection.hit_count, 0);
}

// The messages of the boxes shown since the platform's calls were cleared.
std::vector<std::string> Message_Lines() {
    std::vector<std::string> lines;
    for (const std::string &call : Platform_Calls())
        if (call.rfind("Set_Message_Title(\"", 0) == 0 || call.rfind("Fill_Message(\"", 0) == 0)
            lines.push_back(call.substr(call.find('"') + 1, call.size() - call.find('"') - 3));
    return lines;
}

// The page's first catalogue table keeps what the update at the window's start marked: the
// bolts the catalogue does not hold for IPE270 IH1.1 in red. Before, the first table drew them
// all black until the next update.
TEST_F(Selection_Test, TheFirstTableKeepsTheMarks) {
    Designate("IPE270", "IH1.1", "M16");
    Decode_Connection_Designation(&entry);
    Update_Connection_Selection(&entry);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
    const int area = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 0);
    int y = 0;
    Draw_Catalogue_Table(area, 0, &y, 22, 18, 960, 1);
    for (int i = 0; i < SELECTION_BOLT_COUNT; i++)
        EXPECT_EQ(Bolt_Choices[i].colour, i == 0 ? Screen_Colours.black : Screen_Colours.red)
            << Bolt_Diameters[i];
    for (int i = 0; i < SELECTION_TYPE_COUNT; i++)
        EXPECT_EQ(Type_Choices[i].colour, i % 2 == 0 ? Screen_Colours.black : Screen_Colours.red)
            << i;
    Release_View_Area(area);
    Undefine_Prop_Sheet();
}

// A type or bolt chosen that the catalogue does not hold for the profile (and type) goes back
// to what was chosen, and a box says why; a choice it holds, or one the update made itself,
// says nothing. Before, the choice went back without a word.
TEST_F(Selection_Test, AChoiceTheCatalogueLacksIsAnswered) {
    struct Case {
        const char *what;
        int type, bolt; // -1 as it was
        std::vector<std::string> box;
        const char *type_after, *bolt_after;
    } cases[] = {
        {"M 27",
         -1,
         4,
         {"Auswahl nicht möglich", "Der Katalog enthält für das Profil IPE270 mit dem Typ IH1.1",
          "keinen Anschluss mit der Schraube M 27.", "Die bisherige Auswahl bleibt bestehen."},
         "IH1.1",
         "M16"},
        {"IH4.1",
         3,
         -1,
         {"Auswahl nicht möglich", "Der Katalog enthält für das Profil IPE270",
          "keinen Anschluss des Typs IH4.1.", "Die bisherige Auswahl bleibt bestehen."},
         "IH1.1",
         "M16"},
        {"IH3.1, held; its bolt taken from the catalogue", 2, -1, {}, "IH3.1", "M20"},
    };
    for (const Case &c : cases) {
        Designate("IPE270", "IH1.1", "M16");
        Decode_Connection_Designation(&entry);
        Update_Connection_Selection(&entry);
        Clear_Platform_Calls();
        if (c.type >= 0)
            Selection.type = c.type;
        if (c.bolt >= 0)
            Selection.bolt = c.bolt;
        Update_Connection_Selection(&entry);
        EXPECT_EQ(Message_Lines(), c.box) << c.what;
        EXPECT_STREQ(entry.connection_type, c.type_after) << c.what;
        EXPECT_STREQ(entry.bolt_size, c.bolt_after) << c.what;
    }
}

} // namespace
