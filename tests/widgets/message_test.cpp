#include "widgets/message.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "base/memory.h"
#include "base/run_mode.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"
#include "widgets/page.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

// Every test starts with the router as the program starts it: messages on,
// mode 0, no console fallback, all lists closed.
struct Router : testing::Test {
    test_files::Temp_Directory directory;
    void SetUp() override {
        // the boxes shown need no reader
        setenv("YRD_MESSAGE_LOG", directory.File("messages.log").c_str(), 1);
        Reset();
    }
    void TearDown() override {
        Reset();
        unsetenv("YRD_MESSAGE_LOG");
    }
    static void Reset() {
        Enable_Messages();
        Set_Message_Mode(MESSAGE_MODE_BOX);
        Set_Message_Console_Fallback(nullptr);
        for (int i = 0; i < MESSAGE_LIST_COUNT; i++)
            Close_Message_List(i);
    }
    // The entries of a list as the console display shows them, one per line.
    static std::string Console_Lines(int number) {
        testing::internal::CaptureStdout();
        Show_Message_List(number, MESSAGE_MODE_CONSOLE);
        return testing::internal::GetCapturedStdout();
    }
};

// Which texts a collecting list keeps: an entry that begins with the new text
// absorbs it, but texts of up to 2 characters are always stored.
TEST_F(Router, Collect_Mode_Stores_Texts_Without_Repeats) {
    struct Case {
        std::vector<const char *> routed;
        const char *want_lines;
    } cases[] = {
        {{"Wert zu groß", "Wert zu groß"}, "Wert zu groß\n"},
        {{"ab", "ab"}, "ab\nab\n"},
        {{"abc", "abc"}, "abc\n"},
        {{"Wert zu groß für Träger", "Wert zu groß"}, "Wert zu groß für Träger\n"},
        {{"Wert zu groß", "Wert zu groß für Träger"}, "Wert zu groß\nWert zu groß für Träger\n"},
        {{"Wert", "Wert zu groß", "Wer"}, "Wert\nWert zu groß\n"},
        {{"^bFEHLER: x!", "FEHLER: x!"}, "FEHLER: x!\nFEHLER: x!\n"}, // compared with prefixes
    };
    for (const Case &c : cases) {
        int number = Open_Message_List();
        ASSERT_EQ(number, 0);
        Set_Message_Mode(MESSAGE_MODE_COLLECT);
        for (const char *text : c.routed)
            Route_Message("%s", text);
        EXPECT_EQ(Console_Lines(number), c.want_lines) << c.routed[0];
        Close_Message_List(number);
    }
}

TEST_F(Router, List_Grows_Past_Ten_Entries_And_Keeps_Them_In_Order) {
    int before = Get_Allocation_Count();
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    std::string want;
    for (int i = 1; i <= 25; i++) {
        Route_Message("Meldung %d", i);
        want += "Meldung " + std::to_string(i) + "\n";
        if (i == 10) {
            EXPECT_EQ(Get_Message_List_Count(number), 10);
        }
    }
    EXPECT_EQ(Get_Message_List_Count(number), 25);
    EXPECT_EQ(Get_Current_Message_Count(), 25);
    EXPECT_EQ(Console_Lines(number), want);
    EXPECT_EQ(Get_Allocation_Count(), before + 1); // one slot block, grown in place
    Close_Message_List(number);
    EXPECT_EQ(Get_Allocation_Count(), before); // every router block given back
}

TEST_F(Router, Collect_Into_A_Closed_List_Drops_The_Message) {
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Route_Message("verloren");
    int number = Open_Message_List();
    EXPECT_EQ(Get_Message_List_Count(number), 0);
    EXPECT_EQ(Collect_Message("Wert %d", 7), 1);
    Close_Message_List(number);
    EXPECT_EQ(Collect_Message("nach dem Schließen"), 1);
    EXPECT_EQ(Get_Message_List_Count(number), 0);
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_COLLECT);
}

TEST_F(Router, Collect_Message_Collects_Whatever_The_Mode) {
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Collect_Message("Profil %s fehlt", "HEA 200"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_CONSOLE);
    EXPECT_EQ(Console_Lines(number), "Profil HEA 200 fehlt\n");
}

TEST_F(Router, Console_Mode_Prints_One_Line_Without_Prefixes) {
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    Route_Message("^b^p^2Achse %d", 3);
    Route_Message("^");   // a lone caret is text, not a prefix
    Route_Message("^xy"); // unknown prefix letters are skipped too
    Route_Message("100%%");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Achse 3\n^\ny\n100%\n");
}

TEST_F(Router, Discard_Mode_And_Switched_Off_Router_Show_Nothing) {
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_DISCARD);
    testing::internal::CaptureStdout();
    Route_Message("weg");
    EXPECT_EQ(Route_Error_Message(MESSAGE_MODE_DISCARD, "weg"), 1);

    Disable_Messages();
    for (int mode : {MESSAGE_MODE_CONSOLE, MESSAGE_MODE_COLLECT}) {
        Set_Message_Mode(mode);
        Route_Message("aus");
        EXPECT_EQ(Route_Message_With_Mode(MESSAGE_MODE_CONSOLE, "aus"), 0);
        EXPECT_EQ(Collect_Message("aus"), 0);
        EXPECT_EQ(Route_Error_Message(MESSAGE_MODE_CONSOLE, "aus"), 0);
        EXPECT_EQ(Route_Warning_Message(-1, "aus"), 0);
        EXPECT_EQ(Route_Hint_Message(1, "aus"), 0);
        EXPECT_EQ(Report_Error_Message("aus"), 0);
        EXPECT_EQ(Report_Warning_Message("aus"), 0);
        EXPECT_EQ(Report_Hint_Message("aus"), 0);
    }
    EXPECT_EQ(Show_Message_List(number, MESSAGE_MODE_CONSOLE), 0);
    Enable_Messages();
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    Route_Message("%s", "");
    EXPECT_EQ(Route_Message_With_Mode(MESSAGE_MODE_CONSOLE, "%s", ""), 1);
    // An empty format is nothing to say; an empty text formatted is a line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\n");
    EXPECT_EQ(Get_Message_List_Count(number), 0);
}

TEST_F(Router, Empty_Format_Routes_Nothing) {
    const char *empty = "";
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    Route_Message(empty);
    Route_Message(nullptr);
    EXPECT_EQ(Route_Message_With_Mode(MESSAGE_MODE_CONSOLE, empty), 0);
    EXPECT_EQ(Collect_Message(empty), 0);
    EXPECT_EQ(Get_Message_List_Count(number), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Router, Reports_Wrap_The_Message_With_Their_Word) {
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Report_Error_Message("Datei %s fehlt", "x.dat"), 1);
    EXPECT_EQ(Report_Warning_Message("Blech %d mm", 12), 1);
    EXPECT_EQ(Report_Hint_Message("Schweißnaht prüfen"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FEHLER: Datei x.dat fehlt!\n"
                                                      "WARNUNG: Blech 12 mm!\n"
                                                      "HINWEIS: Schweißnaht prüfen.\n");

    // Collected, the entries keep their bold prefix.
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Report_Error_Message("Datei %s fehlt", "x.dat");
    Set_Message_Mode(MESSAGE_MODE_DISCARD);
    Route_Warning_Message(MESSAGE_MODE_COLLECT, "Blech");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_DISCARD);
    EXPECT_EQ(Get_Message_List_Count(number), 2);
}

// A message text is formatted once; percent signs in its arguments or in a
// stored entry are never read as directives later on.
TEST_F(Router, Percent_Signs_In_Texts_Stay_Literal) {
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    Report_Error_Message("Datei %s fehlt", "a%s%n%d.dat");
    Route_Hint_Message(MESSAGE_MODE_COLLECT, "%s", "100%d");
    Collect_Message("%s", "%s%s%s");
    Show_Message_List(number, MESSAGE_MODE_CONSOLE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FEHLER: Datei a%s%n%d.dat fehlt!\n"
                                                      "HINWEIS: 100%d.\n"
                                                      "%s%s%s\n");
}

TEST_F(Router, Hint_With_Negative_Mode_Uses_The_Current_Mode) {
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Route_Hint_Message(-1, "Steife %s", "fehlt"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Get_Message_List_Count(number), 1);

    testing::internal::CaptureStdout();
    EXPECT_EQ(Route_Hint_Message(MESSAGE_MODE_CONSOLE, "Steife %s", "fehlt"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "HINWEIS: Steife fehlt.\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_COLLECT);
    EXPECT_EQ(Get_Message_List_Count(number), 1);
}

TEST_F(Router, Route_With_Mode_Restores_The_Previous_Mode) {
    for (int previous : {MESSAGE_MODE_COLLECT, MESSAGE_MODE_DISCARD, MESSAGE_MODE_WINDOW, 7}) {
        Set_Message_Mode(previous);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Route_Message_With_Mode(MESSAGE_MODE_CONSOLE, "Wert %.2f", 1.5), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wert 1.50\n");
        EXPECT_EQ(Get_Message_Mode(), previous);
    }
}

// A registered message window sends box and window messages to the console
// and leaves the router in console mode.
TEST_F(Router, Console_Fallback_Switches_Box_And_Window_Modes_To_Console) {
    int marker;
    EXPECT_EQ(Set_Message_Console_Fallback(&marker), &marker);
    for (int mode : {MESSAGE_MODE_BOX, MESSAGE_MODE_WINDOW}) {
        Set_Message_Mode(mode);
        testing::internal::CaptureStdout();
        Route_Message("^bModus %d", mode);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Modus " + std::to_string(mode) + "\n");
        EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_CONSOLE);
    }
    // Other modes keep their destination.
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Route_Message("gesammelt");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_COLLECT);
    EXPECT_EQ(Get_Message_List_Count(number), 1);
    // For one message only, the previous mode comes back.
    Set_Message_Mode(MESSAGE_MODE_BOX);
    testing::internal::CaptureStdout();
    Route_Message_With_Mode(MESSAGE_MODE_BOX, "einmal");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "einmal\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_BOX);
    EXPECT_EQ(Set_Message_Console_Fallback(nullptr), nullptr);
}

// Window messages are drawn into the current page, their prefixes made into the font; the
// message window shows a list and gives its sheet's result (0 after "Weiter").
TEST_F(Router, Window_Mode_Draws_Lines_Onto_The_Page) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
    int area = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    Begin_Page(area);
    Set_Message_Mode(MESSAGE_MODE_WINDOW);
    testing::internal::CaptureStdout();
    Report_Error_Message("Datei %s fehlt", "x.dat");
    Route_Message("^2halbe Zeile");
    Route_Message("n\xCE"
                  "C255 rot\xCE"
                  "_x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_WINDOW);
    std::vector<std::string> texts;
    std::vector<int> ys, fonts, colours;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next) {
        texts.push_back(i->text);
        ys.push_back(i->y);
        fonts.push_back(i->style_or_x2);
        colours.push_back(i->colour);
    }
    ASSERT_EQ(texts.size(), 5u); // "n", "rot" and what follows the byte after the group
    EXPECT_EQ(texts[0], "FEHLER: Datei x.dat fehlt!");
    EXPECT_EQ(fonts[0], 1); // bold
    EXPECT_EQ(ys[0], 20);
    EXPECT_EQ(ys[1], 36);
    EXPECT_EQ(ys[2], 44); // after a half line
    EXPECT_EQ(texts[3], "rot");
    EXPECT_EQ(colours[3], 255);
    EXPECT_EQ(texts[4], "x");
    EXPECT_EQ(colours[4], 0);

    int number = Open_Message_List();
    Collect_Message("eins");
    Collect_Message("zwei");
    EXPECT_EQ(Show_Message_List(number, MESSAGE_MODE_WINDOW), 0);
}

TEST_F(Router, Long_Texts_Are_Cut) {
    std::string long_text(600, 'x');
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    Route_Message("%s", long_text.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(500, 'x') + "\n");

    // The composed report keeps its end mark within the 500 characters.
    testing::internal::CaptureStdout();
    Report_Error_Message("%s", long_text.c_str());
    std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown.size(), 500u - 2u + 1u); // without "^b", with the line feed
    EXPECT_EQ(shown.substr(0, 8), "FEHLER: ");
    EXPECT_EQ(shown.substr(shown.size() - 4), "xx!\n");

    // A list entry holds 498 characters and its line feed; the same long
    // message again is recognised as a repeat.
    int number = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Route_Message("%s", long_text.c_str());
    Route_Message("%s", long_text.c_str());
    Route_Message("%s", std::string(499, 'x').c_str());
    EXPECT_EQ(Get_Message_List_Count(number), 1);
    EXPECT_EQ(Console_Lines(number), std::string(498, 'x') + "\n");
}

TEST_F(Router, Lists_Open_Lowest_Free_Number_First) {
    for (int i = 0; i < MESSAGE_LIST_COUNT; i++)
        EXPECT_EQ(Open_Message_List(), i);
    EXPECT_EQ(Open_Message_List(), -1);
    Close_Message_List(3);
    EXPECT_EQ(Open_Message_List(), 3);
    Close_Message_List(7);
    Close_Message_List(2);
    EXPECT_EQ(Open_Message_List(), 2);
    EXPECT_EQ(Open_Message_List(), 7);
    EXPECT_EQ(Open_Message_List(), -1);
    Close_Message_List(-1); // ignored
    Close_Message_List(10);
    Close_Message_List(3);
    Close_Message_List(3); // closing twice is harmless
    EXPECT_EQ(Open_Message_List(), 3);
}

TEST_F(Router, Reopened_List_Starts_Empty) {
    int number = Open_Message_List();
    Set_Message_List_Title(number, "Alt");
    Collect_Message("alte Meldung");
    Close_Message_List(number);
    EXPECT_EQ(Open_Message_List(), number);
    EXPECT_EQ(Get_Message_List_Count(number), 0);
    Collect_Message("neue Meldung");
    EXPECT_EQ(Console_Lines(number), "neue Meldung\n");
}

TEST_F(Router, Invalid_List_Numbers) {
    int open = Open_Message_List();
    ASSERT_EQ(open, 0);
    struct Case {
        int number, want;
    } cases[] = {{10, 2}, {-1, 2}, {99, 2}, {1, 1}, {9, 1}, {0, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(Select_Message_List(c.number), c.want) << c.number;
        EXPECT_EQ(Set_Message_List_Title(c.number, "Titel"), c.want) << c.number;
        EXPECT_EQ(Get_Message_List_Count(c.number), 0) << c.number;
        EXPECT_EQ(Show_Message_List(c.number, MESSAGE_MODE_CONSOLE), 0) << c.number;
    }
    EXPECT_EQ(Set_Message_List_Symbol(10, 3), 2);
    EXPECT_EQ(Set_Message_List_Symbol(-1, 3), 2);
    EXPECT_EQ(Set_Message_List_Symbol(0, 3), 0);
    EXPECT_EQ(_Show_Message_List_As(10, MESSAGE_MODE_CONSOLE), 0);
}

TEST_F(Router, Select_Decides_Which_List_Collects) {
    int first = Open_Message_List();
    int second = Open_Message_List(); // now current
    Collect_Message("in die zweite");
    EXPECT_EQ(Select_Message_List(first), 0);
    Collect_Message("in die erste");
    Collect_Message("noch in die erste");
    EXPECT_EQ(Get_Message_List_Count(first), 2);
    EXPECT_EQ(Get_Message_List_Count(second), 1);
    EXPECT_EQ(Get_Current_Message_Count(), 2);
    EXPECT_EQ(Select_Message_List(5), 1); // closed: the current list stays
    EXPECT_EQ(Get_Current_Message_Count(), 2);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Show_Current_Message_List(MESSAGE_MODE_CONSOLE), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "in die erste\nnoch in die erste\n");
}

TEST_F(Router, Showing_A_List_Leaves_The_Display_Mode_Set) {
    int number = Open_Message_List();
    Collect_Message("^bEins");
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    EXPECT_EQ(Console_Lines(number), "Eins\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_CONSOLE);
    EXPECT_EQ(Get_Message_List_Count(number), 1); // showing does not empty the list
}

// Mode 0, and any value the router does not know, shows each message in a message box,
// without its prefixes, titled by its report's kind ("Meldung" for a plain message).
TEST_F(Router, Box_Mode_Shows_The_Text_Without_Prefixes) {
    for (int mode : {MESSAGE_MODE_BOX, 5, -2}) {
        Set_Message_Mode(mode);
        Clear_Platform_Calls();
        Report_Error_Message("Datei %s fehlt", "x.dat");
        Route_Message("^2Zeile 1\nZeile 2");
        Report_Warning_Message("%d Lastfälle", 3);
        Report_Hint_Message("Werte begrenzt");
        EXPECT_EQ(test_files::Shown_Message_Boxes(),
                  (std::vector<std::string>{
                      "Fehler|FEHLER: Datei x.dat fehlt!", "Meldung|Zeile 1|Zeile 2",
                      "Warnung|WARNUNG: 3 Lastfälle!", "Hinweis|HINWEIS: Werte begrenzt."}))
            << "mode " << mode;
        EXPECT_EQ(Get_Message_Mode(), mode);
    }
    Disable_Messages();
    Clear_Platform_Calls();
    Report_Error_Message("aus");
    EXPECT_TRUE(Platform_Calls().empty());
}

// The box of an input check shows its text under its title, also one with a percent sign
// from a value, and stays silent while the program runs its refresh.
TEST_F(Router, Box_Message_Of_An_Input_Check_Is_Silent_During_A_Refresh) {
    Clear_Platform_Calls();
    Refresh_Mode = 0;
    Show_Box_Message("Blechdicke t%d = %.1lf mm < 4 mm", 1, 3.0);
    Show_Box_Message("%s", "100% verschraubt");
    Refresh_Mode = 1;
    Show_Box_Message("Blechdicke t%d = %.1lf mm < 4 mm", 2, 3.0);
    Refresh_Mode = 0;
    EXPECT_EQ(test_files::Shown_Message_Boxes(),
              (std::vector<std::string>{"Eingabeprüfung|Blechdicke t1 = 3.0 mm < 4 mm",
                                        "Eingabeprüfung|100% verschraubt"}));
}

// Any display mode but 1 and 4 puts the whole list into one message box under the list's
// title; the entries lose their line feed for good, not their place in the list.
TEST_F(Router, Box_Display_Shows_All_Entries_In_One_Box) {
    int number = Open_Message_List();
    Set_Message_List_Title(number, "Stützenstoß");
    Set_Message_List_Symbol(number, 3);
    Report_Warning_Message("nichts"); // mode 0: a box of its own
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Report_Warning_Message("Blech %d mm", 12);
    Collect_Message("^p%s", "zweite Zeile");
    for (int display : {MESSAGE_MODE_BOX, MESSAGE_MODE_DISCARD}) {
        Clear_Platform_Calls();
        EXPECT_EQ(Show_Message_List(number, display), 0);
        EXPECT_EQ(Platform_Calls(),
                  (std::vector<std::string>{"Init_Message()", "Set_Message_Title(\"Stützenstoß\")",
                                            "Fill_Message(\"WARNUNG: Blech 12 mm!\")",
                                            "Fill_Message(\"zweite Zeile\")",
                                            "Set_Message_Symbol(3, 1, 0, 0)", "Draw_Message()"}))
            << "display " << display;
        EXPECT_EQ(Get_Message_Mode(), display);
    }
    EXPECT_EQ(Get_Message_List_Count(number), 2);
    EXPECT_EQ(Console_Lines(number), "WARNUNG: Blech 12 mm!\nzweite Zeile\n");
    // Still recognised as repeats without their line feed.
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Collect_Message("^p%s", "zweite Zeile");
    EXPECT_EQ(Get_Message_List_Count(number), 2);

    // A symbol of 0 or below shows none.
    Set_Message_List_Symbol(number, 0);
    Clear_Platform_Calls();
    Show_Message_List(number, MESSAGE_MODE_BOX);
    EXPECT_EQ(Count_Platform_Calls("Set_Message_Symbol"), 0);

    // An empty list without a title still shows an (empty) box, titled as messages are.
    Close_Message_List(number);
    Open_Message_List();
    Clear_Platform_Calls();
    Show_Current_Message_List(MESSAGE_MODE_BOX);
    EXPECT_EQ(Platform_Calls(),
              (std::vector<std::string>{"Init_Message()", "Set_Message_Title(\"Meldungen\")",
                                        "Draw_Message()"}));
}

// Every text block the router takes from the tracked layer goes back.
TEST(Router_Memory, Router_Blocks_Are_Given_Back) {
    int before = Get_Allocation_Count();
    Set_Message_Mode(MESSAGE_MODE_DISCARD);
    Route_Message("x");
    Route_Message_With_Mode(MESSAGE_MODE_DISCARD, "x");
    Report_Error_Message("x");
    Route_Warning_Message(MESSAGE_MODE_DISCARD, "x");
    EXPECT_EQ(Get_Allocation_Count(), before);
    Set_Message_Mode(MESSAGE_MODE_BOX);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// When the router's own memory runs out, the tracked layer's report comes back
// into the router; the program then ends quietly with status 0 instead of
// going round again or printing a message it has no memory for. The child
// process is started afresh with an allocator that refuses blocks above 1 MB,
// and a surcharge pushes the router's blocks past that: the text block itself,
// or (surcharge just under 1 MB) only the slots of a list growing past 10.
TEST(Router_Memory_Death, Exhausted_Memory_Ends_Quietly_With_Status_0) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char *old = getenv("ASAN_OPTIONS");
    std::string saved = old ? old : "";
    std::string options =
        saved + (saved.empty() ? "" : ":") + "allocator_may_return_null=1:max_allocation_size_mb=1";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    struct Case {
        int mode, entries_before, surcharge;
    } cases[] = {
        {MESSAGE_MODE_CONSOLE, 1, 2 << 20},
        {MESSAGE_MODE_COLLECT, 1, 2 << 20},
        {MESSAGE_MODE_COLLECT, 10, (1 << 20) - 1000},
    };
    for (const Case &c : cases) {
        EXPECT_EXIT(
            {
                dup2(2, 1);                // the console output becomes visible to the matcher
                Register_Message_Router(); // as main does: the memory end reaches the router
                Open_Message_List();
                Set_Message_Mode(c.mode);
                for (int i = 0; i < c.entries_before; i++)
                    Route_Message("vorher %d", i);
                Set_Allocation_Surcharge(c.surcharge);
                Route_Message("Meldung");
                fprintf(stderr, "still running\n");
                exit(1);
            },
            testing::ExitedWithCode(0),
            testing::AllOf(testing::Not(testing::HasSubstr("Speicher")),
                           testing::Not(testing::HasSubstr("still running"))))
            << "mode " << c.mode << ", " << c.entries_before << " entries before";
    }
    if (old)
        setenv("ASAN_OPTIONS", saved.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
}
#endif
