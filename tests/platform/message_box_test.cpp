// Message boxes and questions in a window: a stand-in presenter records what is drawn and
// hands the user's keys and clicks to the box, which waits for them once the script is used
// up and answers as headless while the script still runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/presenter.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace {

struct Drawn_Text {
    int x, y;
    std::string text;
};

std::deque<Input_Event> user;           // what the user does, in order
std::vector<Drawn_Text> texts;          // texts drawn since the last clear
std::vector<std::string> order;         // save, screenshot <file>, restore
int asked_for_input = 0;

int Open(int, int, const char *) {
    return 0;
}
void Close(void) {}
void Title(const char *) {}
int Next_Input(Input_Event *event, int) {
    asked_for_input++;
    if (user.empty()) {
        // The box must not wait for the user where it should not: stop it loudly.
        ADD_FAILURE() << "the box waited for input that never comes";
        Input_Event esc{INPUT_KEY, 0, 0, 27, "", 0};
        *event = esc;
        return 1;
    }
    *event = user.front();
    user.pop_front();
    return 1;
}
int Shot(const char *file) {
    order.push_back(std::string("screenshot ") + file);
    return 0;
}
void Clip(int, int, int, int) {}
void Rect(int, int, int, int, int) {}
void Line(int, int, int, int, int, int) {}
void Text(int x, int y, const char *text, int n, int, int, int) {
    texts.push_back({x, y, std::string(text, (size_t)n)});
}
void Mask(int, int, int, int, const unsigned char *, int, int) {}
void Bitmap(const char *, int, int, int, int, int, int, int, int, int) {}
void Buffer(int) {}
int Save(int, int, int, int) {
    order.push_back("save");
    return 7;
}
void Restore(int handle) {
    order.push_back("restore " + std::to_string(handle));
}
void Flush(void) {}

const Window_Presenter fake = {Open,  Close,   Title,   Next_Input, Shot,   Clip, Rect,
                               Line,  Text,    Mask,    Bitmap,     Buffer, Save, Restore,
                               Flush, nullptr, nullptr, nullptr,    nullptr};

Input_Event Key(int code) {
    return Input_Event{INPUT_KEY, 0, 0, code, "", 0};
}

class Message_Box : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/platform_box_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        log = dir + "/messages.log";
        setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
        setenv("DISPLAY", ":99", 1);
        setenv("YRD_GUI", "window", 1);
        Reset_Platform_State();
        Install_Window_Presenter(&fake);
        Init_Grafik_Mode();
        ASSERT_EQ(Active_Window_Presenter(), &fake);
        user.clear();
        texts.clear();
        order.clear();
        asked_for_input = 0;
        Log(); // the window's opening line
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        Install_Window_Presenter(nullptr);
        unsetenv("DISPLAY");
        unsetenv("YRD_MESSAGE_LOG");
        setenv("YRD_GUI", "headless", 1);
        Reset_Platform_State();
        remove(log.c_str());
        rmdir(dir.c_str());
    }
    std::string Log() {
        std::string text;
        FILE *file = fopen(log.c_str(), "r");
        if (!file)
            return text;
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        fclose(file);
        remove(log.c_str());
        return text;
    }
    // Where a text was drawn last; fails when it was not.
    static Drawn_Text Where(const std::string &text) {
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            if (it->text == text)
                return *it;
        ADD_FAILURE() << "\"" << text << "\" was not drawn";
        return Drawn_Text{-100, -100, text};
    }
    // A click in the middle of a drawn button label.
    static void Click(const std::string &label) {
        Drawn_Text at = Where(label);
        int x = at.x + 4 * (int)label.size(), y = at.y - 5;
        user.push_back(Input_Event{INPUT_MOVE, x, y, 0, "", 0});
        user.push_back(Input_Event{INPUT_PRESS, x, y, 0, "", 0});
        user.push_back(Input_Event{INPUT_RELEASE, x, y, 0, "", 0});
    }
    std::string dir, log;
};

// Builds the close question; what earlier boxes drew stays known (the same box stands at the
// same place).
void Ask_Close(void) {
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
}

// The question's answer from the keys: Enter takes the focused button, the focus starts on
// the preselected one and moves with the arrows and Tab (round the two buttons), Esc is Nein.
TEST_F(Message_Box, QuestionAnsweredWithKeys) {
    struct Case {
        int preselect;
        std::vector<int> keys;
        int yes;
    } cases[] = {
        {1, {13}, 1},           {0, {13}, 0},           {1, {333, 13}, 0},
        {0, {331, 13}, 1},      {1, {9, 9, 13}, 1},     {1, {336, 13}, 0},
        {0, {328, 13}, 1},      {1, {27}, 0},           {0, {'x', 27}, 0},
    };
    for (const Case &c : cases) {
        Ask_Close();
        for (int key : c.keys)
            user.push_back(Key(key));
        EXPECT_EQ(Answer_is_Yes(c.preselect), c.yes) << c.preselect << " " << c.keys[0];
        EXPECT_TRUE(user.empty()) << "every key was read, the box waited for them";
        EXPECT_EQ(Log(), std::string("QUESTION Frage\n| Aktuelle Bearbeitung abbrechen?\n= ") +
                             (c.yes ? "yes" : "no") + "\n");
    }
}

// The box shows its title, its line and both buttons, and gives the pixels back when answered.
TEST_F(Message_Box, QuestionDrawnAndRemoved) {
    Ask_Close();
    user.push_back(Key(13));
    Answer_is_Yes(1);
    for (const char *shown : {"Frage", "Aktuelle Bearbeitung abbrechen?", "Ja", "Nein"})
        Where(shown);
    Drawn_Text title = Where("Frage"), line = Where("Aktuelle Bearbeitung abbrechen?");
    Drawn_Text yes = Where("Ja"), no = Where("Nein");
    EXPECT_LT(title.y, line.y);
    EXPECT_LT(line.y, yes.y);
    EXPECT_EQ(yes.y, no.y);
    EXPECT_LT(yes.x + 16, no.x) << "Ja stands left of Nein";
    EXPECT_EQ(order, (std::vector<std::string>{"save", "restore 7"}));
}

// A click takes the button under it; a press that is released off the button takes nothing.
TEST_F(Message_Box, QuestionAnsweredWithTheMouse) {
    // The buttons' places are known once the box is drawn: draw it with a first answer.
    Ask_Close();
    user.push_back(Key(13));
    Answer_is_Yes(0);

    Ask_Close();
    Click("Ja");
    EXPECT_EQ(Answer_is_Yes(0), 1);

    Ask_Close();
    Click("Nein");
    EXPECT_EQ(Answer_is_Yes(1), 0);

    Ask_Close();
    Drawn_Text yes = Where("Ja");
    user.push_back(Input_Event{INPUT_PRESS, yes.x + 4, yes.y - 5, 0, "", 0});
    user.push_back(Input_Event{INPUT_RELEASE, 5, 5, 0, "", 0});      // released off it
    user.push_back(Input_Event{INPUT_PRESS, 5, 5, 0, "", 0});        // a click beside the box
    user.push_back(Input_Event{INPUT_RELEASE, 5, 5, 0, "", 0});
    user.push_back(Key(13));
    EXPECT_EQ(Answer_is_Yes(0), 0) << "Nein kept the focus";
    EXPECT_TRUE(user.empty());
    EXPECT_EQ(M_LEFT, 0) << "the release reached the program's mouse state";
}

// A message waits for OK (Enter, Esc or a click on it); what the user does next stays for the
// program. PrintMessage breaks its text into lines.
TEST_F(Message_Box, MessageWaitsForOk) {
    struct Case {
        const char *how;
    } cases[] = {{"enter"}, {"esc"}, {"click"}};
    for (const Case &c : cases) {
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Die Eingabedaten k\x94nnen nicht gelesen werden!");
        texts.clear();
        user.push_back(Key(9)); // one button: the focus stays on OK
        if (std::string(c.how) == "click") {
            // OK's place, from a box of the same size drawn before.
            user.push_back(Key(13));
            Draw_Message();
            Log();
            user.clear();
            Click("OK");
        } else {
            user.push_back(Key(std::string(c.how) == "enter" ? 13 : 27));
        }
        user.push_back(Key('a')); // the program's
        Draw_Message();
        EXPECT_EQ(user.size(), 1u) << c.how;
        user.clear();
        EXPECT_EQ(Log(), "MESSAGE Lesefehler\n| Die Eingabedaten k\x94nnen nicht gelesen "
                         "werden!\n= OK\n")
            << c.how;
    }
    texts.clear();
    user.push_back(Key(13));
    PrintMessage("Die Daten wurden exportiert.\nzweite Zeile\n");
    Where("Die Daten wurden exportiert.");
    Where("zweite Zeile");
    Where("OK");
    EXPECT_EQ(Log(), "MESSAGE \n| Die Daten wurden exportiert.\n| zweite Zeile\n= OK\n");
}

// A line wider than the window is wrapped, never cut, and the box stays within the window: a
// path of 200 characters is shown whole, broken after its '/', a sentence at its blanks, a
// short line as it is; the log keeps each line as it was filled. The box was as wide as the
// window and the path ran out of it: "/Revision_C_na" was the last the user saw.
TEST_F(Message_Box, LongLinesAreWrappedWhole) {
    std::string folder = "/home/ingenieur";
    for (const char *part :
         {"Projekte", "2026", "Hallenerweiterung_Nord_Bauabschnitt_2", "Tragwerksplanung",
          "Anschluesse_Stirnplatten_typisiert", "Revision_C_nach_Pruefung_durch_Pruefingenieur",
          "Positionen_Obergeschoss"})
        folder += std::string("/") + part;
    const std::string path = folder + "/POS1_01.OLI";
    ASSERT_GE(path.size(), 200u);
    const std::string sentence =
        "Die Liste kann nicht geschrieben werden, weil an ihrer Stelle eine FIFO steht, aus der "
        "kein Prozess liest; sie bleibt, wie sie war, und nichts wird ersetzt.";
    const std::vector<std::string> filled = {"Die Liste kann nicht geschrieben werden:", path,
                                             sentence, "Datei: " + path};
    Init_Message();
    Set_Message_Title("Vorschau");
    for (const std::string &line : filled)
        Fill_Message(line.c_str());
    texts.clear();
    user.push_back(Key(13));
    Draw_Message();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front().text, "Vorschau");
    EXPECT_EQ(texts.back().text, "OK");
    const std::vector<Drawn_Text> shown(texts.begin() + 1, texts.end() - 1);
    // Every line within the window, one below the other.
    for (size_t k = 0; k < shown.size(); k++) {
        EXPECT_GE(shown[k].x, 0) << shown[k].text;
        EXPECT_LE(shown[k].x + 8 * (int)shown[k].text.size(), 1024) << shown[k].text;
        if (k > 0) {
            EXPECT_GT(shown[k].y, shown[k - 1].y) << shown[k].text;
        }
    }
    // The whole text: each filled line is its parts in order, broken where it has blanks;
    // the path's parts end at a '/'.
    size_t k = 0;
    std::vector<std::vector<std::string>> parts;
    for (const std::string &line : filled) {
        parts.emplace_back();
        size_t at = 0;
        while (at < line.size() && k < shown.size()) {
            const std::string &part = shown[k++].text;
            EXPECT_EQ(line.compare(at, part.size(), part), 0) << part << " in " << line;
            parts.back().push_back(part);
            at += part.size();
            while (at < line.size() && line[at] == ' ')
                at++;
        }
        EXPECT_EQ(at, line.size()) << line;
    }
    EXPECT_EQ(k, shown.size());
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], std::vector<std::string>{filled[0]}) << "a short line as it is";
    EXPECT_GT(parts[1].size(), 1u);
    for (size_t i = 0; i + 1 < parts[1].size(); i++)
        EXPECT_EQ(parts[1][i].back(), '/') << parts[1][i];
    EXPECT_GT(parts[2].size(), 1u);
    EXPECT_EQ(parts[3].front(), "Datei:");
    std::string log = "MESSAGE Vorschau\n";
    for (const std::string &line : filled)
        log += "| " + line + "\n";
    EXPECT_EQ(Log(), log + "= OK\n");
}

// The user's click that ends a field's edit also does what it clicks: a box the edit brings
// (a refused text) still waits for the user, and the click, press and release, is the
// program's after it. Before, the edit took the click and the program waited for another;
// then the box took its release, and a wait for the release took the user's next click
// anywhere for it.
TEST_F(Message_Box, ClickThatEndsAnEditComesAfterTheBoxItBrings) {
    for (int code : {'7', 'x'})
        user.push_back(Key(code));
    user.push_back(Input_Event{INPUT_MOVE, 500, 400, 0, "", 0});
    user.push_back(Input_Event{INPUT_PRESS, 500, 400, 0, "", 0});
    user.push_back(Input_Event{INPUT_RELEASE, 500, 400, 0, "", 0});
    user.push_back(Key(13)); // the box's OK
    const std::deque<Input_Event> later = {Input_Event{INPUT_MOVE, 20, 30, 0, "", 0},
                                           Input_Event{INPUT_PRESS, 20, 30, 0, "", 0},
                                           Input_Event{INPUT_RELEASE, 20, 30, 0, "", 0}};
    double value = 2.5;
    EXPECT_EQ(Short_Edit_Float(10, 10, "%8.2f", &value), 0);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
    EXPECT_EQ(value, 2.5); // "7x" is no number
    // A click elsewhere after the box.
    user.insert(user.end(), later.begin(), later.end());
    PrintMessage("\"7x\" ist keine Zahl");
    EXPECT_EQ(user.size(), later.size()); // the box waited for its OK
    Log();
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN | YRD_KEY, nullptr), YRD_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 500);
    EXPECT_EQ(M_YPOS, 400);
    EXPECT_EQ(M_LEFT, 1);
    // Its release follows at once; the later click stays the user's next.
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_UP, nullptr), YRD_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_XPOS, 500);
    EXPECT_EQ(user.size(), later.size());
    user.clear();
}

// While the script still has input, or a question has its scripted answer, the box is drawn
// but does not wait: the answer is the headless one, and screenshots queued right behind it
// (with their waits) picture the box; other input stays for the program.
TEST_F(Message_Box, ScriptedRunDoesNotWait) {
    ASSERT_EQ(Push_Scripted_Line("wait 100"), 0);
    ASSERT_EQ(Push_Scripted_Line("screenshot box.png"), 0);
    ASSERT_EQ(Push_Scripted_Line("wait 100"), 0);
    ASSERT_EQ(Push_Scripted_Line("screenshot second.png"), 0);
    ASSERT_EQ(Push_Scripted_Line("key Enter"), 0);
    Init_Message();
    Fill_Message("Die Daten wurden exportiert.");
    Draw_Message();
    EXPECT_EQ(order, (std::vector<std::string>{"save", "screenshot box.png", "restore 7"}));
    order.clear();
    PrintMessage("Die Daten wurden exportiert.");
    EXPECT_EQ(order, (std::vector<std::string>{"save", "screenshot second.png", "restore 7"}))
        << "one screenshot for each box";
    EXPECT_EQ(asked_for_input, 0);
    EXPECT_EQ(hitkey(), 13) << "the script's key stays for the program";
    EXPECT_EQ(getkey(), 13);
    Log();

    order.clear();
    ASSERT_EQ(Push_Scripted_Line("click 500 400"), 0);
    Ask_Close();
    EXPECT_EQ(Answer_is_Yes(1), 0) << "the script runs: no, as headless";
    EXPECT_EQ(asked_for_input, 0);

    Reset_Platform_Script();
    Push_Scripted_Answer(1);
    Push_Scripted_Answer(0);
    ASSERT_EQ(Push_Scripted_Line("screenshot question.png"), 0);
    Ask_Close();
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_EQ(order.back(), "restore 7");
    EXPECT_EQ(order[order.size() - 2], "screenshot question.png");
    Ask_Close();
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(asked_for_input, 0);
    EXPECT_EQ(Log(), "QUESTION Frage\n| Aktuelle Bearbeitung abbrechen?\n= no\n"
                     "QUESTION Frage\n| Aktuelle Bearbeitung abbrechen?\n= yes\n"
                     "QUESTION Frage\n| Aktuelle Bearbeitung abbrechen?\n= no\n");
}

} // namespace
