// Icon bar: drawing the buttons and following the mouse over them.
#include "widgets/icon_bar.h"

#include <cstdio>
#include <cstring>

#include "base/small_services.h"
#include "platform/ruvowin.h"

// Draws bars of picture buttons and tracks the mouse over them in a loop of its own. Run_Icon_Bar
// fetches messages while the pointer is inside the bar, finds the enabled button under it and
// hands it to _Follow_Button, which shows the hover image and a tooltip or pop-up bar and gives
// back a code or 0. A pop-up is itself a bar, run by a nested call of Run_Icon_Bar. Pixels under a
// tooltip or pop-up are saved first, and their handles sit in the shared state until the matching
// hide or close call restores them.
static Icon_Button main_buttons[7] = {
    {42, 37, 302, 51, 302, 89, 302, 127, 302, 165, -10, 6, 1, 8, "nationaler Anhang zum EC",
     nullptr},
    {42, 37, 259, 51, 259, 89, 259, 127, 259, 165, 45, 6, 1, 1, "Druckeinstellung", nullptr},
    {42, 37, 216, 51, 216, 89, 216, 127, 216, 165, 90, 6, 1, 2, "Vorschau", nullptr},
    {42, 37, 1, 51, 1, 89, 1, 127, 1, 165, 135, 6, 1, 3, "drucken", nullptr},
    {42, 37, 44, 51, 44, 89, 44, 127, 44, 165, 180, 6, 1, 4, "plotten", nullptr},
    {42, 37, 130, 51, 130, 89, 130, 127, 130, 165, 225, 6, 1, 6, "Hilfe", nullptr},
    {42, 37, 173, 51, 173, 89, 173, 127, 173, 165, 270, 6, 1, 7, "Ende", nullptr},
};

Icon_Bar Main_Icon_Bar = {7, 300, 3, 525, 42, "Buttons.bmp", main_buttons};

namespace {

// One slot each for tooltip and pop-up: a handle must be restored before the next save overwrites
// it.
struct Icon_Bar_State {
    int background_fill;
    int tooltip_saved; // screen handle under the tooltip, 0 none
    int popup_saved;   // screen handle under an open pop-up bar, 0 none
    int colours_known;
    int white, grey;
};

Icon_Bar_State state = {1, 0, 0, 0, 0, 0};

} // namespace

// The handles are set to 0 without restoring pixels, so an open tooltip or pop-up should be closed
// before this call.
void Reset_Icon_Bar(void) {
    state = Icon_Bar_State{1, 0, 0, 0, 0, 0};
    Main_Icon_Bar.x1 = 300;
    Main_Icon_Bar.y1 = 3;
    Main_Icon_Bar.x2 = 525;
    Main_Icon_Bar.y2 = 42;
    for (Icon_Button &b : main_buttons)
        b.enabled = 1;
}

static void _Know_Colours(void) {
    if (state.colours_known)
        return;
    state.white = Nearest_Color_Index(255, 255, 255);
    state.grey = Nearest_Color_Index(158, 158, 158);
    state.colours_known = 1;
}

void Set_Icon_Bar_Background_Fill(int flag) {
    state.background_fill = flag;
}

// A button that is not enabled gets its disabled image whatever state is asked for; a state
// without a branch here gets the normal one.
void Draw_Icon_Button(int x, int y, const Icon_Button *button, const char *bitmap, int state_) {
    if (!button)
        return;
    int sx = button->normal_x, sy = button->normal_y;
    if (button->enabled <= 0 || state_ == ICON_DISABLED) {
        sx = button->disabled_x;
        sy = button->disabled_y;
    } else if (state_ == ICON_HOVER) {
        sx = button->hover_x;
        sy = button->hover_y;
    } else if (state_ == ICON_PRESSED) {
        sx = button->pressed_x;
        sy = button->pressed_y;
    }
    // Both edges are inclusive, hence the - 1 below: x 300, offset 45 and width 42 cover 345 to
    // 386.
    int X = x + button->x_offset, Y = y + button->y_offset;
    // The image is drawn with transparency, so without the fill the previous state's image could
    // show through.
    if (state.background_fill) {
        pxFgc(GetYRDColor(-1));
        pxRect(X, Y, X + button->width - 1, Y + button->height - 1);
    }
    pxDrawPartialTransparentDIB(bitmap, sx, sy, sx + button->width - 1, sy + button->height - 1, X,
                                Y, X + button->width - 1, Y + button->height - 1, 201, -1, 192, 192,
                                192);
}

void Draw_Icon_Bar(const Icon_Bar *bar) {
    if (!bar)
        return;
    for (int i = 0; i < bar->count; i++)
        Draw_Icon_Button(bar->x1, bar->y1, &bar->buttons[i], bar->bitmap, ICON_NORMAL);
    pxFlush();
}

static int _Inside_Bar(const Icon_Bar *bar) {
    return M_XPOS >= bar->x1 && M_XPOS <= bar->x2 && M_YPOS >= bar->y1 && M_YPOS <= bar->y2;
}

// Returns only once the left button is up, so a press already dealt with is not still down when
// the caller goes on.
static void _Wait_Left_Up(void) {
    Get_Mouse_Event();
    while (M_LEFT)
        GetYRDMessage(YRD_LEFT_UP, nullptr);
}

static void _Show_Tooltip(const char *text) {
    _Know_Colours();
    Pop_RFont(4096);
    int lines = 1, widest = 0;
    const char *start = text;
    for (const char *p = text;; p++) {
        // The terminator is handled like a newline before the loop ends, so the last line is
        // measured too: "ab\ncd" counts as 2 lines.
        if (*p == '\n' || *p == 0) {
            char line[512];
            snprintf(line, sizeof line, "%.*s", (int)(p - start), start);
            int w = Get_Text_Pixel_Width(line);
            if (w > widest)
                widest = w;
            if (*p == 0)
                break;
            lines++;
            start = p + 1;
        }
    }
    // The width includes 5 pixels on each side of the widest line: 100 pixels of text give a box
    // 110 wide.
    int w = widest + 10, h = lines * RFONT_HEIGHT + 5;
    int left = M_XPOS, top = M_YPOS + 20;
    // A box reaching the screen edge is moved back: with NPIXEL_X 1920 and w 110, left 1850
    // becomes 1805 and the right edge 1915. This must precede the save, which needs the final
    // position.
    if (left + w >= NPIXEL_X - 4)
        left = NPIXEL_X - 5 - w;
    if (top + h >= NPIXEL_Y - 4)
        top = NPIXEL_Y - 5 - h;
    state.tooltip_saved = Save_Screen_Rectangle(left, top, left + w, top + h);
    pxFgc(state.white);
    pxRect(left, top, left + w, top + h);
    pxFgc(BLACK_CI);
    pxLine(left, top, left + w, top);
    pxLine(left + w, top, left + w, top + h);
    pxLine(left + w, top + h, left, top + h);
    pxLine(left, top + h, left, top);
    start = text;
    int k = 1;
    for (const char *p = text;; p++) {
        if (*p == '\n' || *p == 0) {
            pxText(left + 5, top + k * RFONT_HEIGHT, start, (int)(p - start));
            if (*p == 0)
                break;
            k++;
            start = p + 1;
        }
    }
    Push_RFont();
    pxFlush();
}

static void _Hide_Tooltip(void) {
    if (!state.tooltip_saved)
        return;
    Restore_Screen_Rectangle(state.tooltip_saved);
    state.tooltip_saved = 0;
    pxFlush();
}

// Unrolls the pop-up bar below its button in four steps, then draws its buttons.
static void _Open_Popup_Bar(Icon_Bar *popup) {
    _Know_Colours();
    state.popup_saved =
        Save_Screen_Rectangle(popup->x1 - 7, popup->y1 - 2, popup->x2 + 7, popup->y2 + 2);
    int height = popup->y2 - popup->y1;
    for (int j = 1; j <= 4; j++) {
        // Multiplying before dividing makes the last step end exactly at y2: a height of 42 gives
        // 10, 21, 31 and 42. Each larger fill covers the bottom line of the step before.
        int bottom = popup->y1 + height * j / 4;
        pxFgc(GetYRDColor(-1));
        pxRect(popup->x1, popup->y1 + 1, popup->x2, bottom);
        pxFgc(-15);
        pxLine(popup->x1, popup->y1, popup->x2, popup->y1);
        pxFgc(-3);
        pxLine(popup->x2, popup->y1, popup->x2, bottom);
        pxLine(popup->x1, bottom, popup->x2, bottom);
        pxFgc(-2);
        pxLine(popup->x1, popup->y1, popup->x1, bottom);
        pxFgc(state.grey);
        pxLine(popup->x1 + 1, popup->y1 + 1, popup->x2 - 1, popup->y1 + 1);
        pxLine(popup->x1 + 1, popup->y1 + 2, popup->x2 - 1, popup->y1 + 2);
        pxFlush();
        Wait_Seconds(0.05);
    }
    Draw_Icon_Bar(popup);
    // Starts the second after which _Follow_Button may close the pop-up when the pointer is on
    // neither the button nor the pop-up.
    Start_Timeout(1.0);
}

static void _Close_Popup_Bar(void) {
    if (!state.popup_saved)
        return;
    Restore_Screen_Rectangle(state.popup_saved);
    state.popup_saved = 0;
    pxFlush();
}

// Follows one button under the mouse; the code taken, or 0.
static int _Follow_Button(Icon_Bar *bar, Icon_Button *b, int buffer[]) {
    int X = bar->x1 + b->x_offset, Y = bar->y1 + b->y_offset;
    Draw_Icon_Button(bar->x1, bar->y1, b, bar->bitmap, ICON_HOVER);
    pxFlush();
    // Standing still means the same position at two messages in a row.
    int shown = 0, held = 0, last_x = -100000, last_y = M_YPOS;
    int result = 0;
    if (b->popup)
        _Open_Popup_Bar(b->popup);
    for (;;) {
        // One pixel wider on each side than the strict test in Run_Icon_Bar: a button at 345 with
        // width 42 is entered from 346 to 385 but left only outside 345 to 386.
        int on =
            M_XPOS >= X && M_XPOS <= X + b->width - 1 && M_YPOS >= Y && M_YPOS <= Y + b->height - 1;
        if (b->popup) {
            Icon_Bar *p = b->popup;
            int in_popup = M_XPOS >= p->x1 && M_XPOS <= p->x2 && M_YPOS >= p->y1 && M_YPOS <= p->y2;
            if (in_popup) {
                // The nested run has the tooltip slot to itself, as this branch shows no tooltip.
                // Its 0 means nothing was chosen, and following goes on.
                int code = Run_Icon_Bar(p);
                if (code) {
                    result = code;
                    break;
                }
            } else if (!on && !held) {
                // Between button and pop-up the bar stays open while the pointer does not move up,
                // stays within 7 pixels of the pop-up's sides and the timeout has not passed.
                if (M_YPOS < last_y || M_XPOS < p->x1 - 7 || M_XPOS > p->x2 + 7 ||
                    Is_Timeout_Reached())
                    break;
            }
            // A press on the button pins the pop-up open; after that only a choice in it or a
            // press outside both ends the loop.
            if (M_LEFT && on)
                held = 1;
            else if (M_LEFT && held && !in_popup)
                break;
        } else {
            if (!on)
                break;
            if (M_LEFT) {
                // The tooltip can overlap the button, so it goes first; restored later, its saved
                // pixels would cover the pressed image.
                _Hide_Tooltip();
                result = b->code;
                Draw_Icon_Button(bar->x1, bar->y1, b, bar->bitmap, ICON_PRESSED);
                pxFlush();
                _Wait_Left_Up();
                return result;
            }
            // The start value of last_x matches no real position, so the first round never shows
            // the tooltip; a message must arrive with the pointer unmoved.
            if (b->tooltip && !shown && M_XPOS == last_x && M_YPOS == last_y) {
                _Show_Tooltip(b->tooltip);
                shown = 1;
            }
        }
        last_x = M_XPOS;
        last_y = M_YPOS;
        GetYRDMessage(0x40000022, buffer);
    }
    _Hide_Tooltip();
    _Close_Popup_Bar();
    if (!result) {
        Draw_Icon_Button(bar->x1, bar->y1, b, bar->bitmap, ICON_NORMAL);
        pxFlush();
    }
    return result;
}

int Run_Icon_Bar(Icon_Bar *bar) {
    if (!bar)
        return 0;
    // The former timer setting is put back on the way out, so a nested run leaves the outer bar's
    // setting as it was.
    int former = YRDSetTimer(1);
    int buffer[YRD_MESSAGE_INTS];
    InitYRDMessage(buffer);
    int result = 0;
    Icon_Button *pressed = nullptr;
    Get_Mouse_Event();
    for (;;) {
        if (!_Inside_Bar(bar)) {
            _Wait_Left_Up();
            break;
        }
        GetYRDMessage(0x40000022, buffer);
        Icon_Button *under = nullptr;
        for (int i = 0; i < bar->count && !under; i++) {
            Icon_Button *b = &bar->buttons[i];
            int X = bar->x1 + b->x_offset, Y = bar->y1 + b->y_offset;
            if (b->enabled > 0 && X < M_XPOS && M_XPOS < X + b->width - 1 && Y < M_YPOS &&
                M_YPOS < Y + b->height - 1)
                under = b;
        }
        // A press between the buttons ends the run with 0; without one the loop waits for the next
        // message.
        if (!under) {
            Get_Mouse_Event();
            if (M_LEFT) {
                _Wait_Left_Up();
                break;
            }
            continue;
        }
        result = _Follow_Button(bar, under, buffer);
        if (result) {
            pressed = under;
            break;
        }
    }
    // _Follow_Button leaves the button's image as it is when it returns a code, so the normal
    // image is drawn here.
    if (pressed) {
        Draw_Icon_Button(bar->x1, bar->y1, pressed, bar->bitmap, ICON_NORMAL);
        pxFlush();
    }
    YRDSetTimer(former);
    return result;
}
