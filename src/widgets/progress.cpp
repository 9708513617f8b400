// Progress and wait boxes.
#include "widgets/progress.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/busy_animation.h"
#include "widgets/message.h"
#include "widgets/page.h"
#include "widgets/page_colour.h"
#include "widgets/page_frame.h"
#include "widgets/view_area.h"

// Shows a sheet of progress bars and a separate wait box, both kept in file-wide variables.
// Open_Progress_Box takes over the caller's descriptor, clears the bar arrays and builds the
// sheet; the setters then change one bar and have Draw_Progress_Box build the whole page again.
// Opening wipes texts and values, so they have to be set afterwards. The wait box sits on the
// message box instead, and wait_shown tells whether it must be built or just given a new line of
// text.
static int progress_on = 1;
// Borrowed, not copied: the drawing reads labels and format flags from it, so the caller's array
// must live until the box is closed.
static Progress_Descriptor *in_use = nullptr;
// A maximum of 0 or less marks a bar as idle: it is drawn grey and the step functions leave it
// alone.
static int values[PROGRESS_BARS], maxima[PROGRESS_BARS];
static char texts[PROGRESS_BARS][100];
static int bar_colour = 0, background = 0, box_width = 0, bar_count = 0;
static int centre_x = 0, centre_y = 0, centre_set = 0;
static int box_area = -1;
static int wait_shown = 0;

void Reset_Progress_Boxes(void) {
    progress_on = 1;
    in_use = nullptr;
    memset(values, 0, sizeof values);
    memset(maxima, 0, sizeof maxima);
    memset(texts, 0, sizeof texts);
    bar_colour = background = box_width = bar_count = 0;
    centre_x = centre_y = centre_set = 0;
    box_area = -1;
    wait_shown = 0;
}

void Enable_Progress_Box(void) {
    progress_on = 1;
}

void Disable_Progress_Box(void) {
    progress_on = 0;
}

// The array needs n + 1 records, since the head takes index 0: three bars use records 0 to 3.
void Init_Progress_Descriptor(Progress_Descriptor *descriptor, int n) {
    if (!descriptor)
        return;
    memset(&descriptor[0], 0, sizeof descriptor[0]);
    descriptor[0].first = -1;
    descriptor[0].second = n;
    for (int i = 1; i <= n; i++)
        memset(&descriptor[i], 0, sizeof descriptor[i]);
}

int Is_Progress_Box_Open(void) {
    return in_use && progress_on;
}

int Get_Progress_Box_Area(void) {
    return in_use ? box_area : -1;
}

void Open_Progress_Box(Progress_Descriptor *descriptor) {
    if (!progress_on || !descriptor)
        return;
    in_use = descriptor;
    bar_colour = Nearest_Color_Index(0, 88, 176);
    background = Nearest_Color_Index(233, 240, 245);
    // The box has five bar slots; further bars of a descriptor are not shown.
    bar_count = descriptor[0].second;
    if (bar_count > PROGRESS_BARS)
        bar_count = PROGRESS_BARS;
    if (bar_count < 0)
        bar_count = 0;
    for (int i = 0; i < PROGRESS_BARS; i++) {
        values[i] = 0;
        texts[i][0] = 0;
        maxima[i] = i < bar_count ? descriptor[i + 1].first : 0;
    }
    // The centre outlives the box, so a later box opens where the last one was placed.
    if (!centre_set) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_set = 1;
    }
    int mode = pxBuff(-1);
    int W = descriptor[0].first;
    // The lower limit is applied last and wins on a narrow screen. The default width -1 also ends
    // up as 200 here.
    if (W > NPIXEL_X - 44)
        W = NPIXEL_X - 44;
    if (W < 200)
        W = 200;
    // Three bars give 175 pixels; the last one starts at y = 30 + 2 * 47 = 124 and its frame ends
    // at 146.
    int H = 48 * bar_count + 31;
    if (H > NPIXEL_Y - 87)
        H = NPIXEL_Y - 87;
    box_width = W;
    int x1 = centre_x - (W + 14) / 2, x2 = x1 + W + 13;
    int y1 = centre_y - (H + 42) / 2, y2 = y1 + H + 41;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Check_Prop_Sheet_Frames gets the corners by address and may move them, so the centre is
    // worked out again from the result.
    centre_x = x1 + (W + 14) / 2;
    centre_y = y1 + (H + 42) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, descriptor[0].text, 40, 1);
    box_area = Create_Scrollable_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    int dx, dy;
    Prop_Sheet_Displacement(&dx, &dy);
    pxBuff(mode);
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
static int _Round_Half_Away(double v) {
    return (int)(v < 0 ? v - 0.5 : v + 0.5);
}

void Draw_Progress_Box(void) {
    if (!Is_Progress_Box_Open() || box_area < 0)
        return;
    static const int kOn = 1;
    int W = box_width;
    Clear_View_Area(box_area);
    Begin_Page(box_area);
    Set_View_Area_Background(box_area, background);
    for (int i = 0; i < bar_count; i++) {
        int y = 30 + 47 * i;
        Set_Page_Text_Colour(maxima[i] > 0 ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
        Set_Page_Font(4096);
        Add_Page_Text(20, y, in_use[i + 1].text, &kOn);
        if (maxima[i] > 0) {
            if (texts[i][0]) {
                Set_Page_Font(4098);
                Add_Aligned_Page_Text(20 + _Round_Half_Away((W - 60) / 2.0), y, texts[i], 2, 4,
                                      &kOn);
            }
            Set_Page_Font(0);
            char count[64];
            snprintf(count, sizeof count,
                     in_use[i + 1].second == 1 ? "%d von maximal %d" : "%d von %d", values[i],
                     maxima[i]);
            Add_Aligned_Page_Text(W - 40, y, count, 2, 1, &kOn);
            Set_Page_Fill_Colour(Nearest_RGB_Color(255, 255, 225));
            Fill_Frame_Box(20, y + 7, W - 40, y + 22);
            Set_Page_Text_Colour(BLACK_CI);
            Draw_Frame_Rectangle(20, y + 7, W - 40, y + 22);
            // A value above the maximum fills the bar, no further.
            int value = values[i] < 0 ? 0 : values[i] > maxima[i] ? maxima[i] : values[i];
            // With W = 200 the bar has 136 pixels: 3 of 8 gives 51, drawn from x = 22 to 73. A
            // full bar ends at 158, two pixels inside the frame at W - 40 = 160.
            int P = _Round_Half_Away((double)(W - 64) * value / maxima[i]);
            int colour = bar_colour;
            // Seven boxes over one another make the gradient, each starting a pixel lower and
            // ending a pixel higher. The lightening runs from 20 to 70 and starts from bar_colour
            // each time, so the steps do not add up.
            for (int j = 0; j < 7; j++) {
                if (j > 0)
                    colour = Lighten_Colour(bar_colour, (j + 1) * 10);
                Set_Page_Fill_Colour(colour);
                Fill_Frame_Box(22, y + 9 + j, P + 22, y + 20 - j);
            }
        } else {
            Set_Page_Text_Colour(Nearest_RGB_Color(80, 80, 80));
            Draw_Frame_Rectangle(20, y + 7, W - 40, y + 22);
            Set_Page_Fill_Colour(Nearest_RGB_Color(225, 225, 225));
            Fill_Frame_Box(22, y + 9, W - 42, y + 20);
        }
    }
    Set_View_Area_Activity(box_area, 1);
    Show_View_Area(box_area);
}

// Bars outside the five slots are ignored.
static int _Bar(int bar) {
    return bar >= 0 && bar < PROGRESS_BARS;
}

// The text is cut to 99 characters. It is kept for an idle bar too, but appears once that bar has
// a positive maximum.
void Set_Progress_Text(int bar, const char *text) {
    if (!_Bar(bar) || !text)
        return;
    snprintf(texts[bar], sizeof texts[bar], "%s", text);
    Draw_Progress_Box();
}

void Set_Progress_Maximum(int bar, int maximum) {
    if (!_Bar(bar))
        return;
    maxima[bar] = maximum;
    values[bar] = 0;
    Draw_Progress_Box();
}

void Step_Progress(int bar) {
    if (!_Bar(bar) || maxima[bar] <= 0)
        return;
    // The count may pass the maximum: the bar then stays full while the figures show the real
    // count.
    values[bar]++;
    Draw_Progress_Box();
}

void Step_Progress_With_Text(int bar, const char *text) {
    if (!_Bar(bar))
        return;
    // A null text keeps the previous one. On an idle bar the new text is stored without a redraw.
    if (text)
        snprintf(texts[bar], sizeof texts[bar], "%s", text);
    if (maxima[bar] > 0) {
        values[bar]++;
        Draw_Progress_Box();
    }
}

void Set_Progress_Value(int bar, int value) {
    if (!_Bar(bar) || maxima[bar] <= 0)
        return;
    values[bar] = value;
    Draw_Progress_Box();
}

void Clear_Progress_Bar(int bar) {
    if (!_Bar(bar))
        return;
    values[bar] = 0;
    // Makes the bar idle; steps and values are ignored until Set_Progress_Maximum gives it a
    // positive maximum again.
    maxima[bar] = -1;
    Draw_Progress_Box();
}

void Close_Progress_Box(void) {
    if (Is_Progress_Box_Open()) {
        // The view area lies on the sheet and is released before it.
        Release_View_Area(box_area);
        Undefine_Prop_Sheet();
    }
    box_area = -1;
    in_use = nullptr;
}

// Wait box.

void Show_Wait_Box(const char *text) {
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The message box and the animation are set up on the first call; later calls replace the one
    // line of text below.
    if (!wait_shown) {
        Init_Message();
        Set_Message_Title("Bitte warten");
        for (int i = 0; i < 6; i++)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Busy_Animation(cx - 48, cy - 62);
    }
    int old = pxQFgc();
    pxFgc(GetYRDColor(-1));
    // Wipes the previous text, which would show through beside a shorter one.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    Pop_RFont(4098);
    const char *shown = text ? text : "";
    pxBTxt(cx, cy + 53, cx, cy + 53, shown, (int)strlen(shown), 210);
    Push_RFont();
    pxFgc(old);
    pxFlsh();
    wait_shown = 1;
}

static void _Wait_Printf(int only_shown, const char *format, va_list arguments) {
    // With only_shown set, an update never opens the box by itself.
    if (!Are_Messages_Enabled() || (only_shown && !wait_shown) || !format)
        return;
    char text[256];
    vsnprintf(text, sizeof text, format, arguments);
    Show_Wait_Box(text);
}

void Show_Wait_Box_Printf(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    _Wait_Printf(0, format, arguments);
    va_end(arguments);
}

void Update_Wait_Box_Printf(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    _Wait_Printf(1, format, arguments);
    va_end(arguments);
}

void Close_Wait_Box(void) {
    if (!Are_Messages_Enabled() || !wait_shown)
        return;
    // The animation draws on the message box, so it is stopped before the box goes away.
    Stop_Busy_Animation();
    Quit_Message();
    wait_shown = 0;
}
