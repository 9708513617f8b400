// The program-hints page.
#include "widgets/hints_page.h"

#include <cstdio>
#include <cstring>

#include "base/base_helpers.h"
#include "platform/ruvowin.h"
#include "widgets/page.h"
#include "widgets/page_frame.h"
#include "widgets/view_items.h"

// Draws the page that counts the switched-off program hints and offers a button to switch them on
// again. The button stores its request in a static variable, and the next call of
// Draw_Program_Hints_Page carries it out before counting, so the page must be rebuilt after a
// click. The enabled flag is handed to the page items by address as well, which is why this state
// lives outside the function.
static int reactivation_request = 0;
static int page_enabled = 1;
static int locked = 0;

void Reset_Hints_Page(void) {
    reactivation_request = 0;
    page_enabled = 1;
    locked = 0;
}

int Get_Hint_Reactivation_Request(void) {
    return reactivation_request;
}

void Set_Hints_Page_Enabled(int flag) {
    page_enabled = flag;
}

// Halves and rounds away from zero, where integer division would cut off: 5 gives 3 and -5 gives
// -3.
static int _Half(int v) {
    return (int)(v < 0 ? v / 2.0 - 0.5 : v / 2.0 + 0.5);
}

// Measures in font 4096 and counts 3 extra pixels. On a page 400 wide a text of 97 starts at (400
// - 100) / 2 = 150.
static void _Centred(int page_width, int y, const char *text) {
    Pop_RFont(4096);
    int w = Get_Marked_Text_Width(text);
    Push_RFont();
    Add_Page_Text(_Half(page_width - (w + 3)), y, text, &page_enabled);
}

void Draw_Program_Hints_Page(int area, Program_Hint_Flags *hints, int page_width) {
    // Returning before the request is read keeps it pending for the next build that has hints.
    if (!hints)
        return;
    Begin_Page(area);
    // The flags are set before the count below, so after a click the page already reports none
    // switched off.
    if (reactivation_request == 1)
        for (int &flag : hints->shown)
            flag = 1;
    // Cleared on each build; otherwise hints switched off later would come straight back on.
    reactivation_request = 0;
    int n = 0;
    for (int flag : hints->shown)
        if (flag == 0)
            n++;
    Set_Page_Font(4096);
    Set_Page_Text_Colour(BLACK_CI);
    char line[200];
    snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s",
             Get_German_Count_Word(4), n <= 1 ? "ist" : "sind");
    _Centred(page_width, 50, line);
    int green = Nearest_RGB_Color(0, 95, 0);
    Set_Page_Text_Colour(green);
    Set_Page_Font(4096 | 0x20000);
    _Centred(page_width, 75, Get_German_Count_Word(n));
    Set_Page_Font(4096);
    Set_Page_Text_Colour(BLACK_CI);
    _Centred(page_width, 100, "deaktiviert.");

    char tooltip[80];
    snprintf(tooltip, sizeof tooltip, "%d %s wieder aktivieren", n, n > 1 ? "Hinweise" : "Hinweis");
    // The button gets the address of the request and the value 1 to put there. With no hint
    // switched off it is tied to the locked flag, which stays 0.
    Add_Bitmap_Button_to_View_Area(area, _Half(page_width - 212), 130, 212, 21,
                                   "but_hinweise_reaktivieren.bmp", 0,
                                   Nearest_RGB_Color(255, 251, 240), 18, tooltip, 1,
                                   &reactivation_request, n == 0 ? &locked : &page_enabled);

    int x0 = _Half(page_width - 365);
    Set_Page_Fill_Colour(Nearest_RGB_Color(240, 240, 240));
    Fill_Frame_Box(x0 - 3, 202, x0 + 362, 262);
    Set_Page_Text_Colour(green);
    Set_Frame_Line_Drawing(1);
    Draw_Frame_Rectangle(x0 - 3, 202, x0 + 362, 262);
    Pop_RFont(Get_Page_Font());
    int w = Get_Marked_Text_Width("Programmhinweise");
    Push_RFont();
    Set_Page_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
    // Painted after the frame, this box from y 193 to 210 covers part of the top line at 202, so
    // the heading interrupts the frame.
    Fill_Frame_Box(x0 + 2, 210, x0 + w + 8, 193);
    Set_Page_Font(4096 | 0x20000);
    Add_Page_Text(x0 + 5, 205, "Programmhinweise", &page_enabled);
    Set_Page_Font(4096 | 2);
    static const char *const kLines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
        "führen.",
    };
    // The rows stand at y 221, 231, 241 and 251, inside the frame that ends at 262; a fifth would
    // need a taller frame.
    for (int i = 0; i < 4; i++)
        Add_Page_Text(x0 + 5, 221 + 10 * i, kLines[i], &page_enabled);
    Set_Page_Font(4096);
    Set_Page_Text_Colour(BLACK_CI);
}
