// Profile dialog: a catalogue profile taken from the fake profile manager (preselection and
// filter handed over, the answer filling the column), a name of another family (the notice
// once, the dimensions kept), the parametrised rows by type and field set, the type checks
// and their notice, and a page that is not editable.
#include "profile/profile_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../support/profile_tables.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_defaults.h"
#include "profile/profile_manager.h"
#include "profile/profile_record.h"
#include "tests/environment/tool_support.h"
#include "tests/support/field_edit.h"
#include "tests/support/message_boxes.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

const int I_Types[] = {4, 5, 7, 10, 13, -1};
const int All_Types[] = {0, -1};

struct ProfileDialog : ::testing::Test {
    tool_support::Tool_Environment env;
    test_files::Shipped_Profile_Tables tables;
    Profile_Record p{};
    int slot = -1;
    void SetUp() override {
        Init_Screen_Colours();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 1);
        Init_Profile_Record(&p);
    }
    void TearDown() override { Release_View_Area(slot); }
    // A number field's check, handed the field's number as the editor hands it, with its name.
    static void Check(View_Item *field) {
        const Number_Field_Edit edit = {field->number, field->field_name, nullptr};
        field->number_check(&edit);
    }
    int Build(const int *types, int editable = 1, int full = 0, int instance = 0) {
        Clear_View_Area(slot);
        int y = 10;
        Edit_Profile_Dialog(&p, slot, 0, &y, 22, 16, 950, editable, types, 0, instance, full, 26, 0,
                            nullptr);
        return y;
    }
    std::vector<View_Item *> Items(unsigned kind) {
        std::vector<View_Item *> found;
        for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next)
            if (i->kind == kind)
                found.push_back(i);
        return found;
    }
    bool Has_Text(const char *text) {
        for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next)
            if (i->text && strcmp(i->text, text) == 0)
                return true;
        return false;
    }
    bool Bound(const double *number) {
        for (View_Item *i : Items(KIND_NUMBER))
            if (i->number == number)
                return true;
        return false;
    }
    // The message box calls since the last clear.
    static std::vector<std::string> Message_Calls() {
        std::vector<std::string> calls;
        for (const std::string &call : Platform_Calls())
            if (call.find("_Message(") != std::string::npos)
                calls.push_back(call);
        return calls;
    }
    void Install_Manager(const char *answer) {
        std::string body = "printf '%s|' \"$@\" > \"" + env.exec + "/args\"\n";
        body += std::string("printf '%s' '") + answer + "' > \"$TEMP/PROFIL\"\n";
        env.Tool(Profile_Manager_Program, Profile_Manager_Title, body);
        Reset_Profile_Catalogue(); // the process decides again, now with the manager present
    }
};

TEST_F(ProfileDialog, ManagerChoiceFillsTheColumn) {
    Install_Manager("  HE300B  \n");
    // The handle keeps the last catalogue name, here a tube allowed by the open list.
    p.kind = PROFILE_KIND_CATALOGUE;
    snprintf(p.name, sizeof p.name, "%s", "R 88.9 x 5.0(w)");
    Pad_With_Blanks(p.name, PROFILE_NAME_SIZE);
    Build(All_Types);
    ASSERT_EQ(p.pm_available, 1);
    EXPECT_EQ(p.type, 9);

    *Profile_Manager_Request(0) = 1;
    Build(I_Types);
    EXPECT_EQ(test_files::Read_File(env.exec + "/args"),
              "TRANSFER|DEFAULT=R~88.9~x~5.0(w)|FILTER=D|");
    EXPECT_FALSE(std::filesystem::exists(env.temp + "/PROFIL"));
    EXPECT_EQ(*Profile_Manager_Request(0), 0);
    // HE 300 B as published: h 300, b 300, t_w 11, t_f 19, r 27.
    EXPECT_TRUE(Is_Profile_Type_In_Group(4, p.type));
    EXPECT_NEAR(p.h, 300.0, 1e-4);
    EXPECT_NEAR(p.b_fo, 300.0, 1e-4);
    EXPECT_NEAR(p.t_w, 11.0, 1e-4);
    EXPECT_NEAR(p.t_fo, 19.0, 1e-4);
    EXPECT_NEAR(p.r, 27.0, 1e-4);
    EXPECT_EQ(std::string(p.name, 6), "HE300B");
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 0);
    // The name field is read-only while the manager names the profile.
    for (View_Item *i : Items(KIND_TEXT_FIELD))
        EXPECT_EQ(*i->enabled, 0);
}

TEST_F(ProfileDialog, OpenManagerWindowIsReported) {
    Install_Manager("HE300B\n");
    p.kind = PROFILE_KIND_CATALOGUE;
    Init_Profile_HE280A(&p);
    Build(I_Types);
    Clear_Platform_Calls();
    Push_Scripted_Window(1);
    *Profile_Manager_Request(0) = 1;
    Build(I_Types);
    EXPECT_FALSE(std::filesystem::exists(env.exec + "/args"));
    EXPECT_TRUE(Has_Text("Profilname"));
    bool reported = false;
    for (const std::string &call : Platform_Calls())
        if (call == "Fill_Message(\"Der Verovididuvuv ist bereits aktiv.\")")
            reported = true;
    EXPECT_TRUE(reported);
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"), "Set_Message_Title(\"Verovididuvuv\")");
    EXPECT_NEAR(p.h, 270.0, 1e-4); // still HE 280 A
}

TEST_F(ProfileDialog, NameOfAnotherFamilyKeepsTheDimensions) {
    p.kind = PROFILE_KIND_CATALOGUE;
    Init_Profile_HE280A(&p);
    Build(I_Types);
    const double h = p.h, t_w = p.t_w;
    snprintf(p.name, sizeof p.name, "%s", "L100X10");
    Pad_With_Blanks(p.name, PROFILE_NAME_SIZE);
    Clear_Platform_Calls();
    Build(I_Types);
    Build(I_Types);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    bool library = false;
    for (const std::string &call : Platform_Calls())
        if (call == "Fill_Message(\"Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.\")")
            library = true;
    EXPECT_TRUE(library);
    EXPECT_EQ(p.h, h);
    EXPECT_EQ(p.t_w, t_w);
    EXPECT_EQ(std::string(p.name, 7), "L100X10"); // blanks removed
}

TEST_F(ProfileDialog, ParametrisedRowsByFieldSet) {
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    p.h = 300, p.t_w = 8, p.b_fo = 200, p.t_fo = 12, p.b_fu = 150, p.t_fu = 10;
    p.rolled = 0, p.a_o = 5, p.a_u = 3, p.butt_o = 0, p.butt_u = 2;
    Build(All_Types, 1, 0);
    EXPECT_EQ(p.b_fu, 200.0); // one flange width and thickness: the bottom follows
    EXPECT_EQ(p.t_fu, 12.0);
    EXPECT_EQ(p.a_u, 5.0);
    EXPECT_EQ(p.butt_u, 0);
    EXPECT_TRUE(Has_Text("Flanschbreite"));
    EXPECT_FALSE(Has_Text("Flanschbreite unten"));
    EXPECT_TRUE(Bound(&p.a_o));
    EXPECT_FALSE(Bound(&p.a_u));

    p.b_fu = 150, p.butt_u = 2;
    Build(All_Types, 1, 1);
    EXPECT_EQ(p.b_fu, 150.0);
    EXPECT_TRUE(Has_Text("Flanschbreite unten"));
    EXPECT_TRUE(Has_Text(" (unten durchgeschweißt)"));
    EXPECT_FALSE(Bound(&p.a_u)); // a butt weld has no throat field

    // A channel's one plate thickness sets flange and web.
    p.type = 12;
    p.t_fo = 7.0;
    Build(All_Types, 1, 0);
    EXPECT_EQ(p.t_w, 7.0);
    EXPECT_TRUE(Has_Text("Blechdicke"));

    // Rolled: an I section loses its toe radius, an angle keeps both.
    struct Case {
        int type;
        double r2;
    } cases[] = {{4, 0.0}, {3, 4.0}};
    for (const Case &c : cases) {
        p.type = c.type;
        p.rolled = 1;
        p.r = 10.0;
        p.r2 = 4.0;
        Build(All_Types);
        EXPECT_EQ(p.r2, c.r2) << c.type;
        EXPECT_EQ(Bound(&p.r2), c.r2 > 0.0) << c.type;
    }
}

TEST_F(ProfileDialog, TypeListRules) {
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 3;
    Build(I_Types);
    // Not allowed: the notice that it cannot be computed, and the first listed type.
    EXPECT_EQ(p.type, 4);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    ASSERT_EQ(Items(KIND_DROP_DOWN).size(), 1u);
    EXPECT_EQ(Items(KIND_DROP_DOWN)[0]->extra, 16);

    // A single type: no drop-down, the type forced and its caption on the band.
    const int angle_only[] = {3, -1};
    Build(angle_only);
    EXPECT_EQ(p.type, 3);
    EXPECT_TRUE(Items(KIND_DROP_DOWN).empty());
    EXPECT_TRUE(Has_Text("L-Profil"));
    EXPECT_EQ(Items(KIND_BOX).size(), 1u);

    // A list without its negative end is read to 18 entries.
    const int long_list[18] = {4, 5, 7, 10, 13, 4, 5, 7, 10, 13, 4, 5, 7, 10, 13, 4, 5, 7};
    p.type = 5;
    Build(long_list);
    EXPECT_EQ(p.type, 5);

    // An instance outside the ten slots adds nothing.
    Clear_View_Area(slot);
    int y = 10;
    Edit_Profile_Dialog(&p, slot, 0, &y, 22, 16, 950, 1, I_Types, 0, 10, 0, 26, 0, nullptr);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(_View_Area_Slot(slot)->first, nullptr);
}

TEST_F(ProfileDialog, ReadOnlyPageIsGrey) {
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    Reset_Sheet_Field_Table();
    Build(All_Types, 0);
    for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next) {
        if (i->kind == KIND_TEXT || i->kind == KIND_NUMBER || i->kind == KIND_RADIO) {
            EXPECT_EQ(i->colour, Screen_Colours.silver) << (i->text ? i->text : "");
        }
        if (i->enabled) {
            EXPECT_EQ(*i->enabled, 0) << (i->text ? i->text : "");
        }
    }
}

// A list that repeats 0 lists every family per entry: the line takes what fits. The box is
// titled by what it says.
TEST_F(ProfileDialog, NoticeLineTakesWhatFits) {
    const int zeros[] = {0, 0, 0, 0, -1};
    Show_Profile_Type_Notice(4, zeros, 1, "Stütze");
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Profiltyp nicht vorhanden\")");
    EXPECT_EQ(Profile_Notice_Flag, 1);
    const std::string last = Last_Platform_Call("Fill_Message");
    EXPECT_EQ(last.rfind("Fill_Message(\" 'I'  'H'  'D' ", 0), 0u) << last;
    EXPECT_LE(last.size(), strlen("Fill_Message(\"\")") + 199);
    EXPECT_EQ(Count_Platform_Calls("Fill_Message"), 4); // title, two lines, the list

    Clear_Platform_Calls();
    Show_Profile_Type_Notice(2, zeros, 0, "");
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Profiltyp nicht berechenbar\")");
    // Parametrised: the four plain types as lines of their own for each 0.
    EXPECT_EQ(Count_Platform_Calls("Fill_Message"), 2 + 8 + 1);
}

// The manager's button where the manager is not installed says so in a box (the tool's name);
// the profile stays as it was.
TEST_F(ProfileDialog, ManagerButtonWithoutTheManagerSaysSo) {
    p.kind = PROFILE_KIND_CATALOGUE;
    Init_Profile_HE280A(&p);
    Build(I_Types);
    ASSERT_EQ(p.pm_available, 0);
    Clear_Platform_Calls();
    *Profile_Manager_Request(0) = 1;
    Build(I_Types);
    EXPECT_EQ(*Profile_Manager_Request(0), 0);
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Installationsproblem\")");
    bool named = false;
    for (const std::string &call : Platform_Calls())
        named |= call == "Fill_Message(\"- Verovididuvuv -\")";
    EXPECT_TRUE(named);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    EXPECT_NEAR(p.h, 270.0, 1e-4); // still HE 280 A
    Clear_Platform_Calls();
    Build(I_Types); // the next build asks nothing
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 0);
}

// A list holding 0 hands the manager every family.
TEST_F(ProfileDialog, ListHoldingZeroFiltersEveryFamily) {
    Install_Manager("HE300B\n");
    p.kind = PROFILE_KIND_CATALOGUE;
    Init_Profile_HE280A(&p);
    Build(All_Types);
    *Profile_Manager_Request(0) = 1;
    Build(All_Types);
    EXPECT_EQ(test_files::Read_File(env.exec + "/args"), "TRANSFER|DEFAULT=HE280A|FILTER=ZKULTDR|");
    EXPECT_NEAR(p.h, 300.0, 1e-4); // HE 300 B
}

// Without the manager a typed name the catalogue does not know leaves the slot's handle with
// the previous name: the type trial runs on that, and the column returns to it, with a box
// naming the unknown name and the profile that stays. A known name and a build after the
// return show nothing; with no previous name the type notice comes instead.
TEST_F(ProfileDialog, UnknownTypedNameReturnsToThePreviousProfile) {
    p.kind = PROFILE_KIND_CATALOGUE;
    Init_Profile_HE280A(&p);
    ASSERT_EQ(p.pm_available, 0);
    Build(I_Types);
    auto type_name = [&](const char *name) {
        snprintf(p.name, sizeof p.name, "%s", name);
        Pad_With_Blanks(p.name, PROFILE_NAME_SIZE);
    };
    type_name("XYZ999");
    p.h = 1.0;
    Clear_Platform_Calls();
    Build(I_Types);
    EXPECT_EQ(Message_Calls(),
              (std::vector<std::string>{
                  "Init_Message()",
                  "Fill_Message(\"Profil 'XYZ999' ist in der Bibliothek nicht vorhanden.\")",
                  "Fill_Message(\"Das Profil 'HE280A' bleibt gewählt.\")", "Draw_Message()"}));
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Profil nicht vorhanden\")");
    EXPECT_EQ(std::string(p.name, 6), "HE280A");
    EXPECT_NEAR(p.h, 270.0, 1e-4);

    Clear_Platform_Calls();
    Build(I_Types); // the field shows HE280A again: nothing more to say
    type_name("HE300B");
    Build(I_Types);
    EXPECT_EQ(Count_Platform_Calls("Init_Message"), 0);
    EXPECT_NEAR(p.h, 300.0, 1e-4); // HE 300 B as published

    // A slot that never held a catalogue name has nothing to return to.
    Profile_Record q{};
    Init_Profile_Record(&q);
    q.kind = PROFILE_KIND_CATALOGUE;
    snprintf(q.name, sizeof q.name, "%s", "XYZ999");
    Pad_With_Blanks(q.name, PROFILE_NAME_SIZE);
    Clear_Platform_Calls();
    Clear_View_Area(slot);
    int y = 10;
    Edit_Profile_Dialog(&q, slot, 0, &y, 22, 16, 950, 1, I_Types, 0, 1, 0, 26, 0, nullptr);
    const std::vector<std::string> notice = Message_Calls();
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    ASSERT_GE(notice.size(), 2u);
    EXPECT_EQ(notice[1],
              "Fill_Message(\"Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.\")");
}

// A name typed while the profile table cannot be read (a folder in its place): the type trial
// filled the column with nothing ("???", every dimension 0) without a word, or, in a slot
// without a previous name, the box called the type not in the library ("Profiltyp nicht
// vorhanden"). The column stays as it was, and one box names the table and why, as the list
// does, and what stays; once for the failure, and again after the table was read in between.
TEST_F(ProfileDialog, NameTheTableCannotBeReadForNamesTheTable) {
    p.kind = PROFILE_KIND_CATALOGUE;
    Init_Profile_HE280A(&p);
    Build(I_Types);
    test_files::Temp_Directory unreadable;
    ASSERT_TRUE(std::filesystem::create_directory(unreadable.File("PROFIL")));
    const std::string table_box = "Lesefehler|Die Profiltabelle kann nicht gelesen werden|(" +
                                  unreadable.File("PROFIL") + ": ein Verzeichnis):";
    auto type_name = [&](Profile_Record *r, const char *name) {
        snprintf(r->name, sizeof r->name, "%s", name);
        Pad_With_Blanks(r->name, PROFILE_NAME_SIZE);
    };
    {
        test_files::Environment_Variable data("DATA", unreadable.Path());
        type_name(&p, "HE300B");
        Clear_Platform_Calls();
        testing::internal::CaptureStderr();
        Build(I_Types);
        Build(I_Types);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(test_files::Shown_Message_Boxes(),
                  std::vector<std::string>{table_box +
                                           "|das Profil HE300B kann nicht gelesen "
                                           "werden.|Das Profil 'HE280A' bleibt gewählt."});
        EXPECT_EQ(std::string(p.name, 6), "HE280A");
        EXPECT_NEAR(p.h, 270.0, 1e-4);
    }
    // The table read again, then a slot that never held a name: told anew, without the type
    // notice, and the profile keeps its values.
    type_name(&p, "HE300B");
    Build(I_Types);
    EXPECT_NEAR(p.h, 300.0, 1e-4);
    test_files::Environment_Variable data("DATA", unreadable.Path());
    Profile_Record q{};
    Init_Profile_Record(&q);
    q.kind = PROFILE_KIND_CATALOGUE;
    q.h = 123.0;
    type_name(&q, "HE400B");
    Clear_Platform_Calls();
    Clear_View_Area(slot);
    int y = 10;
    testing::internal::CaptureStderr();
    Edit_Profile_Dialog(&q, slot, 0, &y, 22, 16, 950, 1, I_Types, 0, 1, 0, 26, 0, nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(test_files::Shown_Message_Boxes(),
              std::vector<std::string>{table_box + "|das Profil HE400B kann nicht gelesen "
                                                   "werden.|Das Profil behält seine Werte."});
    EXPECT_EQ(q.h, 123.0);
}

// The butt weld is the radio value 2 of butt_o and has no throat field; back to the fillet
// weld the field returns.
TEST_F(ProfileDialog, ButtWeldStoresTwoAndHidesTheThroat) {
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    p.h = 300, p.t_w = 8, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 12;
    p.rolled = 0, p.a_o = p.a_u = 5;
    Build(All_Types);
    int butt_value = -1;
    for (View_Item *i : Items(KIND_RADIO))
        if (i->value == &p.butt_o && i->text && std::string(i->text) == "Stumpfnaht")
            butt_value = i->aux;
    EXPECT_EQ(butt_value, 2);
    EXPECT_TRUE(Bound(&p.a_o));
    p.butt_o = 2;
    Build(All_Types);
    EXPECT_FALSE(Bound(&p.a_o));
    EXPECT_TRUE(Has_Text(" (durchgeschweißt)"));
    EXPECT_EQ(p.butt_u, 2); // one weld pair without the full field set
    p.butt_o = 0;
    Build(All_Types);
    EXPECT_TRUE(Bound(&p.a_o));
    EXPECT_FALSE(Has_Text(" (durchgeschweißt)"));
}

// A dimension typed beyond what the profile's reader takes is held to it and told; the largest
// is shown whole. Before, the hold went without a word and the field showed "10000.".
TEST_F(ProfileDialog, DimensionHeldToTheReaderIsToldAndShownWhole) {
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 5;
    p.h = 300;
    Build(I_Types);
    View_Item *height = nullptr;
    for (View_Item *i : Items(KIND_NUMBER))
        if (i->number == &p.h)
            height = i;
    ASSERT_NE(height, nullptr);
    ASSERT_NE(height->number_check, nullptr);
    struct Case {
        double typed, kept;
        const char *told; // "" none
    } cases[] = {{20000, 10000, "Profilhöhe darf den Wert 10 000.0 mm nicht überschreiten"},
                 {-3, 0, "Profilhöhe darf den Wert 0.0 mm nicht unterschreiten"},
                 {450, 450, ""}};
    for (const Case &c : cases) {
        Clear_Platform_Calls();
        p.h = c.typed;
        Check(height);
        EXPECT_EQ(p.h, c.kept) << c.typed;
        int hints = 0;
        for (const std::string &call : Platform_Calls())
            if (call.find("HINWEIS") != std::string::npos) {
                hints++;
                EXPECT_NE(call.find(c.told), std::string::npos) << call;
            }
        EXPECT_EQ(hints, *c.told ? 1 : 0) << c.typed;
    }
    p.h = 10000;
    Build(I_Types);
    for (View_Item *i : Items(KIND_NUMBER))
        if (i->number == &p.h) {
            char printed[64];
            snprintf(printed, sizeof printed, i->text, *i->number);
            printed[i->aux < (int)sizeof printed ? i->aux : (int)sizeof printed - 1] = '\0';
            EXPECT_STREQ(printed, "10000.0"); // what the field draws
        }
}

// A dimension typed through the window's editor: the field shows what it holds whole as soon as
// it is left, and a value held or a text that is no number is told in a box titled with the
// field's name, the text naming the field too. Before, 10000 showed as "10000." until the
// dialog was built again, every field's hint said "Abmessung", and "1,5" or an emptied field
// kept the value without a word.
TEST_F(ProfileDialog, TypedDimensionShownWholeAtOnceOrToldByItsName) {
    struct Case {
        const char *typed;
        double held;
        const char *drawn;
        const char *told; // "" none
    } cases[] = {
        {"type 10000", 10000, "10000.0", ""},
        {"type 20000", 10000, "10000.0",
         "Fill_Message(\"HINWEIS: Flanschdicke darf den Wert 10 000.0 mm nicht "
         "überschreiten.\")"},
        {"type 1,5", 20, "  20.0",
         "Fill_Message(\"HINWEIS: \\\"1,5\\\" ist keine Zahl; Flanschdicke beh\x84lt den "
         "Wert 20.0 mm.\")"},
        {"key Backspace", 20, "  20.0",
         "Fill_Message(\"HINWEIS: Das Feld ist leer; Flanschdicke beh\x84lt den Wert 20.0 "
         "mm.\")"},
    };
    for (const Case &c : cases) {
        p.kind = PROFILE_KIND_PARAMETRISED;
        p.type = 5;
        p.t_fo = 20;
        Build(I_Types);
        View_Item *flange = nullptr;
        for (View_Item *i : Items(KIND_NUMBER))
            if (i->number == &p.t_fo)
                flange = i;
        ASSERT_NE(flange, nullptr);
        char click[32];
        snprintf(click, sizeof click, "click %d %d", flange->x + 10, flange->y - 4);
        // Enter goes on to the next field, which Esc leaves as it was.
        for (const char *line : {(const char *)click, "wait 0", c.typed, "key Enter", "key Esc"})
            ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
        Clear_Platform_Calls();
        EXPECT_EQ(Edit_View_Area(slot), 1) << c.typed;
        EXPECT_EQ(p.t_fo, c.held) << c.typed;
        const std::vector<std::string> calls = Platform_Calls();
        EXPECT_EQ(test_field_edit::Drawn_After_The_Edit(calls), c.drawn) << c.typed;
        const std::vector<std::string> boxes = test_field_edit::Box_Texts(calls);
        if (*c.told)
            EXPECT_EQ(boxes,
                      (std::vector<std::string>{"Set_Message_Title(\"Flanschdicke\")", c.told}))
                << c.typed;
        else
            EXPECT_TRUE(boxes.empty()) << c.typed;
    }
}

// A page of many dialogs: a typed text the first dialog's field refuses is told by that field's
// name, whatever was built after it. Before, the names were kept in a table of 64 fields by their
// values' addresses, which started over when full: past 64 fields the first dialog's hints said
// "Abmessung".
TEST_F(ProfileDialog, FieldOfAFullPageIsToldByItsOwnName) {
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 5;
    p.t_fo = 20;
    Build(I_Types);
    std::vector<Profile_Record> others(14);
    int y = 200;
    for (Profile_Record &other : others) {
        Init_Profile_Record(&other);
        other.kind = PROFILE_KIND_PARAMETRISED;
        other.type = 4;
        Edit_Profile_Dialog(&other, slot, 0, &y, 22, 16, 950, 1, I_Types, 0, 0, 0, 26, 0, nullptr);
    }
    ASSERT_GT(Items(KIND_NUMBER).size(), 70u); // 15 dialogs of 5 fields
    View_Item *flange = nullptr;
    for (View_Item *i : Items(KIND_NUMBER))
        if (i->number == &p.t_fo)
            flange = i;
    ASSERT_NE(flange, nullptr);
    struct Case {
        const char *typed, *told;
    } cases[] = {
        {"type 1,5",
         "Fill_Message(\"HINWEIS: \\\"1,5\\\" ist keine Zahl; Flanschdicke beh\x84lt den "
         "Wert 20.0 mm.\")"},
        {"type 20000", "Fill_Message(\"HINWEIS: Flanschdicke darf den Wert 10 000.0 mm nicht "
                       "überschreiten.\")"},
    };
    for (const Case &c : cases) {
        p.t_fo = 20;
        char click[32];
        snprintf(click, sizeof click, "click %d %d", flange->x + 10, flange->y - 4);
        for (const char *line : {(const char *)click, "wait 0", c.typed, "key Enter", "key Esc"})
            ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
        Clear_Platform_Calls();
        EXPECT_EQ(Edit_View_Area(slot), 1) << c.typed;
        EXPECT_EQ(test_field_edit::Box_Texts(Platform_Calls()),
                  (std::vector<std::string>{"Set_Message_Title(\"Flanschdicke\")", c.told}))
            << c.typed;
    }
}

// Each field of the dialog is named in its hint by its row: the dimensions, the radii and the
// welds.
TEST_F(ProfileDialog, EveryFieldsHintNamesTheField) {
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 11; // a T: radii r and r2
    p.rolled = 1;
    Build(All_Types);
    struct Named {
        const double *value;
        const char *title;
    } named[] = {{&p.h, "Profilhöhe"},        {&p.t_w, "Stegdicke"},
                 {&p.b_fo, "Flanschbreite"},  {&p.t_fo, "Flanschdicke"},
                 {&p.r, "Ausrundungsradius"}, {&p.r2, "Ausrundungsradius r2"}};
    std::vector<View_Item *> fields = Items(KIND_NUMBER);
    for (const Named &n : named) {
        View_Item *field = nullptr;
        for (View_Item *i : fields)
            if (i->number == n.value)
                field = i;
        ASSERT_NE(field, nullptr) << n.title;
        Clear_Platform_Calls();
        *field->number = 1e6;
        Check(field);
        const std::vector<std::string> boxes = test_field_edit::Box_Texts(Platform_Calls());
        ASSERT_EQ(boxes.size(), 2u) << n.title;
        EXPECT_EQ(boxes[0], "Set_Message_Title(\"" + std::string(n.title) + "\")");
        EXPECT_EQ(boxes[1].find("Fill_Message(\"HINWEIS: " + std::string(n.title) + " darf "), 0u)
            << boxes[1];
    }
    p.rolled = 0;
    p.butt_o = 0;
    Build(All_Types);
    for (View_Item *i : Items(KIND_NUMBER))
        if (i->number == &p.a_o) {
            Clear_Platform_Calls();
            *i->number = 1e6;
            Check(i);
            const std::vector<std::string> boxes = test_field_edit::Box_Texts(Platform_Calls());
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[0], "Set_Message_Title(\"Kehlnahtdicke\")");
        }
}

} // namespace
