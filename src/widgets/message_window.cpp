// The message window, hints and questions.
#include "widgets/message_window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/message.h"
#include "widgets/message_internal.h"
#include "widgets/page.h"
#include "widgets/page_units.h"
#include "widgets/prop_sheet.h"
#include "widgets/view_area.h"

// Shows a message list as a one-page sheet, with or without a check box under its lines, or asks
// it as a yes/no question in a message box. The sheet calls _Paint_Message_Window back with only
// an area and a table, so the list number, the window size and the check box reach the painter
// through the variables below. They must be set before Run_Multi_Page_Sheet starts. Painting sends
// the stored entries through the router in window mode, and check_value carries the user's tick
// back to the caller.
static Prop_Sheet_Page window_page;
static int page_initialised = 0;
static int shown_list = -1;
// -1 means no colour was chosen; the painter then falls back to its own light background.
static int window_colour = -1;
static int window_width = 0, window_height = 0;
static int hint_mode = 0;
// A non-null caption puts a check box under the lines and takes precedence over the wording used
// for hints.
static const char *check_caption = nullptr;
static int check_value = 0;
static int check_state = 1;

// Zeroing window_page and clearing page_initialised belong together: the flag makes the next
// window set the page up again.
void Reset_Message_Window(void) {
    memset(&window_page, 0, sizeof window_page);
    page_initialised = 0;
    shown_list = -1;
    window_colour = -1;
    window_width = window_height = 0;
    hint_mode = 0;
    check_caption = nullptr;
    check_value = 0;
    check_state = 1;
}

int Set_Message_Window_Colour(int colour) {
    return window_colour = colour;
}

int Get_Message_Window_Width(void) {
    return window_width;
}

int Get_Message_Window_Height(void) {
    return window_height;
}

// Steps over leading pairs of '^' and one character, so "^a^bText" gives "Text". A '^' that ends
// the text is kept, as it has no partner to skip.
static const char *_Skip(const char *text) {
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text;
}

// Never reads past the text: a line ending in the group byte or in an open group ends there.
void _Draw_Message_Line(int x, int y, const char *text) {
    static const int kOn = 1;
    if (!text)
        return;
    const char *at = text;
    for (;;) {
        const char *open = strchr(at, '\xCE');
        if (!open) {
            if (*at)
                Add_Page_Text(x, y, at, &kOn);
            return;
        }
        if (open > at) {
            char piece[600];
            snprintf(piece, sizeof piece, "%.*s", (int)(open - at), at);
            x += Add_Page_Text(x, y, piece, &kOn);
        }
        // A group is the group byte, a command letter and an argument up to the next group byte;
        // the one character after that closing byte is skipped as well. Writing # for the group
        // byte, "a#C4 red#Cb" draws "a", then "red" in colour 4, then "b" in the previous colour.
        char command = open[1];
        if (!command)
            return;
        const char *argument = open + 2;
        const char *close = strchr(argument, '\xCE');
        size_t length = close ? (size_t)(close - argument) : strlen(argument);
        char group[600];
        snprintf(group, sizeof group, "%.*s", (int)length, argument);
        if (command == 'C' || command == 'c') {
            char *end = nullptr;
            long colour = strtol(group, &end, 10);
            // strtol leaves end at the start when the argument has no number; such a group draws
            // nothing.
            if (end != group) {
                // The old colour is put back after the group, so a colour never runs on into the
                // rest of the line.
                int old = Get_Page_Text_Colour();
                Set_Page_Text_Colour((int)colour);
                const char *blank = strchr(group, ' ');
                if (blank && blank[1])
                    x += Add_Page_Text(x, y, blank + 1, &kOn);
                Set_Page_Text_Colour(old);
            }
        } else if ((command == 'B' || command == 'b') && group[0]) {
            x += Add_Shaded_Page_Text(x, y, group, &kOn);
        }
        if (!close || !close[1] || !close[2])
            return;
        at = close + 2;
    }
}

void _Paint_Message_Window(int area, int table) {
    (void)table;
    Begin_Page(area);
    int fill = Set_Page_Fill_Colour(window_colour == -1 ? Nearest_RGB_Color(255, 245, 220)
                                                        : window_colour);
    Set_View_Area_Background(area, fill);
    Set_Page_Text_Colour(BLACK_CI);
    // Each repaint starts again at the top; the lines routed below move on from this position, and
    // the check box is placed 25 under where they end.
    _Set_Window_Text_Position(15, 20);
    for (int i = 0; i < _Message_List_Entry_Count(shown_list); i++)
        Route_Message("%s", _Message_List_Entry(shown_list, i));
    if (!hint_mode && !check_caption)
        return;
    int x, y;
    _Get_Window_Text_Position(&x, &y);
    y += 25;
    // Centres a box taken as 245 wide and rounds halves away from zero: a width of 400 gives 77.5
    // and so 78.
    double half = (window_width - 245) / 2.0;
    x = (int)(half < 0 ? half - 0.5 : half + 0.5);
    const char *caption = check_caption;
    if (!caption) {
        caption = "Diesen Hinweis nicht nochmal anzeigen";
        Set_Page_Text_Colour(Nearest_RGB_Color(130, 130, 130));
    }
    Add_State_Check_Box(x, y, caption, &check_value, &check_state);
    Set_Page_Text_Colour(BLACK_CI);
}

int _Run_Message_Window(int number) {
    // Must come before the sheet runs, because the painter calls Route_Message, which goes by the
    // current mode.
    Set_Message_Mode(MESSAGE_MODE_WINDOW);
    Prop_Sheet_Descriptor descriptor;
    Init_Prop_Sheet_Descriptor(&descriptor);
    if (!page_initialised) {
        Init_Prop_Sheet_Pages(1, &window_page);
        page_initialised = 1;
    }
    descriptor.kind = 1;
    snprintf(descriptor.title, sizeof descriptor.title, "%s", _Message_List_Title(number));
    shown_list = number;
    int count = _Message_List_Entry_Count(number);
    // 16 per line plus a margin that is 20 larger when a check box follows: three lines give 98
    // without a box and 118 with one.
    window_height = 16 * count + (hint_mode || check_caption ? 70 : 50);
    int widest = 0;
    for (int i = 0; i < count; i++) {
        char line[600];
        // Measures a copy, so the leading '^' pairs and the final newline are left out of the
        // width while the stored entry stays as it is.
        snprintf(line, sizeof line, "%s", _Skip(_Message_List_Entry(number, i)));
        size_t length = strlen(line);
        if (length > 0 && line[length - 1] == '\n')
            line[length - 1] = 0;
        int w = Get_Text_Width_In_Font(line, 4096);
        if (w > widest)
            widest = w;
    }
    window_width = count > 0 ? widest + 40 : 40;
    // The widest line plus 40 is capped at 800, and the slider gives access to the rest: a widest
    // line of 790 makes 830, hence 800.
    if (window_width > 800) {
        window_width = 800;
        window_page.horizontal_slider = 1;
    }
    descriptor.page_height = window_height;
    descriptor.page_width = window_width;
    window_page.vertical_slider = 1;
    window_page.draw = _Paint_Message_Window;
    // Waits until the left button is up, so that a press still held from before does not run on
    // into the sheet.
    while (M_LEFT)
        Get_Mouse_Event();
    return Run_Multi_Page_Sheet(&descriptor, 1, &window_page);
}

static int _List_Ready(void) {
    return Are_Messages_Enabled() && _Is_Message_List_Open(_Current_Message_List());
}

int Show_Hint(void) {
    // With messages disabled or no list open nothing is shown, and the hint keeps counting as
    // wanted.
    if (!_List_Ready())
        return 1;
    // hint_mode is on only while the window runs, since both the height and the painter depend on
    // it.
    hint_mode = 1;
    check_value = 0;
    _Run_Message_Window(_Current_Message_List());
    hint_mode = 0;
    return check_value == 0 ? 1 : 0;
}

int Ask_Message_Check_Box(const char *caption) {
    if (!_List_Ready())
        return 0;
    check_value = 0;
    // Null becomes an empty caption, because a null check_caption would mean that there is no box
    // at all.
    check_caption = caption ? caption : "";
    _Run_Message_Window(_Current_Message_List());
    check_caption = nullptr;
    return check_value != 0;
}

static int _Ask(int preselect) {
    // Without an open list, or in console mode, no box appears and the answer is no.
    if (!_List_Ready() || Get_Message_Mode() == MESSAGE_MODE_CONSOLE)
        return 0;
    int number = _Current_Message_List();
    Init_Message();
    // Under the list's title, as its window is.
    const char *title = _Message_List_Title(number);
    Set_Message_Title(title[0] ? title : "Frage");
    for (int i = 0; i < _Message_List_Entry_Count(number); i++) {
        char *entry = _Message_List_Entry(number, i);
        size_t length = strlen(entry);
        // The newline is cut from the stored entry itself, so the list stays without it after the
        // question.
        if (length > 0 && entry[length - 1] == '\n')
            entry[length - 1] = '\0';
        Fill_Message(_Skip(entry));
    }
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(preselect);
}

int Ask_Yes_No(void) {
    return _Ask(1);
}

int Ask_Yes_No_0(void) {
    return _Ask(0);
}
