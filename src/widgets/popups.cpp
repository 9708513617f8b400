// Drop-down and picture-list pop-ups: a list opened below or above the field in which the
// user picks an entry with the mouse, the wheel, a small scroll bar or Up, Down and Enter.
// The pop-up draws over the screen, confines the mouse to itself while open and puts back
// the screen, the mouse position and the clip rectangle when it closes.
//
// A pop-up always shows at least one row; where a screen edge leaves room for none, or the
// rows cannot be moved by whole pixels, there is no scroll bar to drag.
#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/view_internal.h"

namespace {

// Lets the user pick one entry from a list drawn over the screen and stores its index through the
// item's value pointer. The two entry points at the end check the item, choose the rectangle and
// the number of rows, and pass a filled Popup to _Run_Popup. _Open then derives the first row and
// the thumb from the stored value, and the event loop moves v and f and repaints through
// _Draw_Popup. The stored value changes on Enter or on a left click on a row, not while rows are
// merely being marked.
struct Popup {
    View_Item *item;
    int picture; // 1 picture list, 0 drop-down
    int x, y;    // field position (drop-down: text start and baseline)
    int left, top, right, bottom;
    int row_height;
    int count;
    int v, f, n, F; // marked entry, first row shown, rows shown, largest first row
    int scroll_bar; // 1 with a scroll bar
    // Pixels; thumb_pos counts from top + 16, where the track begins below the upper arrow.
    int thumb_size, thumb_pos;
    double per_row; // pixels per row of the thumb
};

} // namespace

// _Draw_Popup masks a square of 13 x 13 pixels with two bytes a row, so each arrow table needs 26
// bytes.
static const unsigned char arrow_up[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82,
                                         0x08, 0x87, 0x08, 0x8F, 0x88, 0x9F, 0xC8, 0xBF, 0xE8,
                                         0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
static const unsigned char arrow_down[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                           0x08, 0xBF, 0xE8, 0x9F, 0xC8, 0x8F, 0x88, 0x87, 0x08,
                                           0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
static const unsigned char open_marker[] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0,
                                            0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0,
                                            0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};

// Both bounds are inclusive and low is tested first. Callers keep low <= high: count is at least 1
// here, and F is at least 0 because n is clamped to count.
static int _Clamp(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}

static int _Screen_Height(void) {
    return NPIXEL_Y > 0 ? NPIXEL_Y : 768;
}

// Repaints the whole pop-up from the Popup's state, so v, f and thumb_pos must be up to date
// before the call. The buffer mode found on entry is given back at the end.
static void _Draw_Popup(Popup *p) {
    int buffered = pxBuff(-1);
    int background = Nearest_RGB_Color(235, 255, 255);
    int black = Nearest_RGB_Color(0, 0, 0);
    int chosen = Nearest_RGB_Color(0, 80, 150);
    pxFgc(background);
    pxRect(p->left, p->top, p->right, p->bottom);
    pxFgc(black);
    // The line pattern is meant for the four frame lines; pxSLn(0) ends it before the rows and the
    // thumb draw their own lines.
    pxSULn(0xAAAA);
    pxLine(p->left, p->top, p->right, p->top);
    pxLine(p->right, p->top, p->right, p->bottom);
    pxLine(p->right, p->bottom, p->left, p->bottom);
    pxLine(p->left, p->bottom, p->left, p->top);
    pxSLn(0);
    for (int i = 0; i < p->n && p->f + i < p->count; i++) {
        int row = p->f + i;
        if (!p->picture) {
            const Drop_Down_Entry *entries = (const Drop_Down_Entry *)p->item->target;
            // The mark of a row reaches 16 pixels below ry, 3 more than the row pitch. With 5 rows
            // the last mark ends at 4 * 13 + 16 = 68, inside the height 5 * 13 + 6 = 71.
            int ry = p->top + i * 13;
            // In this toolkit Pop_ sets a state and Push_ takes it back, the reverse of the usual
            // stack wording. The mouse restriction in _Run_Popup follows the same order.
            Pop_RFont(p->item->font);
            if (row == p->v) {
                pxFgc(chosen);
                pxRect(p->left + 2, ry + 2, p->right - 2, ry + 16);
                pxFgc(background);
            } else {
                pxFgc(entries[row].colour);
            }
            pxText(p->x, ry + 13, entries[row].text, -1);
            Push_RFont();
        } else {
            int ry = p->top + i * p->row_height;
            if (row == p->v) {
                pxFgc(Nearest_RGB_Color(255, 255, 255));
                // With a scroll bar the mark stops at right - 16, one pixel short of the bar's
                // columns.
                pxRect(p->left + 1, ry + 1, p->right - (p->scroll_bar ? 16 : 1),
                       ry + p->row_height + 1);
                pxFgc(chosen);
                pxLine(p->left + 1, ry + 1, p->right - (p->scroll_bar ? 16 : 1), ry + 1);
                pxLine(p->left + 1, ry + p->row_height + 1, p->right - (p->scroll_bar ? 16 : 1),
                       ry + p->row_height + 1);
                pxLine(p->left + 2, ry + 2, p->right - (p->scroll_bar ? 17 : 2), ry + 2);
                pxLine(p->left + 2, ry + p->row_height, p->right - (p->scroll_bar ? 17 : 2),
                       ry + p->row_height);
            }
            _Draw_List_Box_Picture(p->item, row, 0, p->left + 3, ry + 3);
        }
    }
    // The bar is painted after the rows because a drop-down's mark runs on to right - 2 and would
    // otherwise cover it.
    if (p->scroll_bar) {
        pxFgc(background);
        pxRect(p->right - 15, p->top + 1, p->right - 1, p->bottom - 1);
        pxFgc(black);
        pxMask(p->right - 15, p->top + 1, p->right - 3, p->top + 13, arrow_up, 2);
        pxMask(p->right - 15, p->bottom - 13, p->right - 3, p->bottom - 1, arrow_down, 2);
        pxFgc(Nearest_RGB_Color(201, 237, 237));
        pxRect(p->right - 13, p->top + 16, p->right - 5, p->bottom - 16);
        pxFgc(background);
        pxRect(p->right - 13, p->top + p->thumb_pos + 16, p->right - 5,
               p->top + p->thumb_pos + 16 + p->thumb_size);
        pxFgc(black);
        pxLine(p->right - 13, p->top + p->thumb_pos + 16, p->right - 5, p->top + p->thumb_pos + 16);
        pxLine(p->right - 13, p->top + p->thumb_pos + 16 + p->thumb_size, p->right - 5,
               p->top + p->thumb_pos + 16 + p->thumb_size);
    }
    pxBuff(buffered);
}

// Rounds to the nearest pixel. Call it after each change of f, before drawing.
static void _Update_Thumb(Popup *p) {
    if (p->scroll_bar)
        p->thumb_pos = (int)(p->per_row * p->f + 0.5);
}

// v moved by d; f follows when v leaves the rows shown.
static void _Step(Popup *p, int d) {
    p->v = _Clamp(p->v + d, 0, p->count - 1);
    // The list scrolls just far enough to keep the mark visible: with n = 5, f = 0 and v going
    // from 4 to 5, f becomes 1.
    if (p->v < p->f)
        p->f = p->v;
    if (p->v >= p->f + p->n)
        p->f = p->v - p->n + 1;
    p->f = _Clamp(p->f, 0, p->F);
    _Update_Thumb(p);
}

static void _Open(Popup *p) {
    int height = p->bottom - p->top;
    p->F = p->count - p->n;
    p->v = p->item->value ? _Clamp(*p->item->value, 0, p->count - 1) : 0;
    p->scroll_bar = 0;
    p->f = 0;
    // When all entries fit, f stays 0 and the thumb fields keep the zeros they were created with.
    if (p->n < p->count) {
        p->scroll_bar = 1;
        int track = height - 32;
        p->thumb_size = track * p->n / p->count;
        if (p->thumb_size < 6)
            p->thumb_size = 6;
        // Spreads the free track over the F possible scroll steps. 20 entries with 5 rows of 13
        // pixels: height 71, track 39, thumb 39 * 5 / 20 = 9, F = 15, so 30 / 15 = 2 pixels a row,
        // and at f = 15 the thumb ends exactly at 39. A track shorter than the thumb gives a
        // negative value, which the drag branch refuses.
        p->per_row = p->F > 0 ? (double)(track - p->thumb_size) / p->F : 0.0;
        // Puts the stored entry near the middle: v = 10 with n = 5 gives f = 8, so it appears as
        // the third row.
        p->f = _Clamp(p->v - p->n / 2, 0, p->F);
        _Update_Thumb(p);
    }
}

// The loop of both pop-ups; 1 when closed with Enter.
static int _Run_Popup(Popup *p) {
    int marker = Nearest_RGB_Color(255, 0, 0);
    // The dot has 11 rows: over the picture list's arrow it takes rows Y + 4 to Y + 14. What
    // it covers comes back at the close: a field the page does not draw again keeps no dot.
    int dot_top = p->picture ? p->y + 4 : p->y - 9;
    int under_dot = Save_Screen_Rectangle(p->right - 14, dot_top, p->right - 4, dot_top + 10);
    pxFgc(marker);
    pxMask(p->right - 14, dot_top, p->right - 4, dot_top + 10, open_marker, 2);
    _Open(p);
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(p->left, p->top, p->right, p->bottom);
    int saved = Save_Screen_Rectangle(p->left, p->top, p->right, p->bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p->left, p->top, p->right, p->bottom);
    // Sets the pointer on the marked row, so that the first mouse move does not change the mark.
    // For the third row of a drop-down this is top + 2 * 13 + 6 + 2 = top + 34, which the hit test
    // below turns back into (34 - 2) / 13 = 2.
    msStCu(p->x + 4, p->top + (p->v - p->f) * p->row_height + p->row_height / 2 + 2);
    _Draw_Popup(p);
    int result = 0;
    int buffer[YRD_MESSAGE_INTS];
    InitYRDMessage(buffer);
    for (;;) {
        int bit = GetYRDMessage(0x14022, buffer);
        int inside =
            M_XPOS >= p->left && M_XPOS <= p->right && M_YPOS >= p->top && M_YPOS <= p->bottom;
        // Keys are handled before the test for the pointer's place, so they work wherever it
        // stands. A key other than Up, Down and Enter closes the pop-up without storing anything.
        if (bit == YRD_KEY) {
            int key = getkey();
            if (key == 328 || key == 336) {
                _Step(p, key == 328 ? -1 : 1);
                _Draw_Popup(p);
                continue;
            }
            if (key == 13) {
                if (p->item->value)
                    *p->item->value = p->v;
                result = 1;
            }
            break;
        }
        if (!inside) {
            // A click outside closes without a change; elsewhere no row is marked.
            if (bit == YRD_LEFT_DOWN) {
                Get_Mouse_Event();
                // Waits for the release, so that the button is up again before the page beneath
                // gets control back.
                while (M_LEFT)
                    GetYRDMessage(YRD_LEFT_UP, buffer);
                break;
            }
            continue;
        }
        if (bit == YRD_WHEEL) {
            if (p->scroll_bar) {
                // f and v move together, so the mark stays on the same screen row while the
                // entries pass under it.
                if (M_SCROLL < 0 && p->f < p->F) {
                    p->f++;
                    p->v = _Clamp(p->v + 1, 0, p->count - 1);
                } else if (M_SCROLL > 0 && p->f > 0) {
                    p->f--;
                    p->v = _Clamp(p->v - 1, 0, p->count - 1);
                }
                _Update_Thumb(p);
                _Draw_Popup(p);
            }
            // The amount is cleared even without a scroll bar; otherwise a later pass could read
            // the old turn again.
            M_SCROLL = 0;
            continue;
        }
        if (p->scroll_bar && M_XPOS >= p->right - 15) {
            if (bit != YRD_LEFT_DOWN)
                continue;
            int thumb_top = p->top + p->thumb_pos + 16;
            if (M_YPOS <= p->top + 14 || (M_YPOS >= p->bottom - 14 && M_YPOS <= p->bottom - 3)) {
                int d = M_YPOS <= p->top + 14 ? -1 : 1;
                // Holding the button on an arrow repeats the step about every 100 ms. At either
                // end of the list the loop waits for the release instead of repainting an
                // unchanged list.
                do {
                    int f = _Clamp(p->f + d, 0, p->F);
                    p->v = _Clamp(p->v + (f - p->f), 0, p->count - 1);
                    p->f = f;
                    _Update_Thumb(p);
                    _Draw_Popup(p);
                    YRDSleep(100);
                    Get_Mouse_Event();
                    if (!M_LEFT)
                        break;
                    if ((d < 0 && p->f == 0) || (d > 0 && p->f == p->F))
                        GetYRDMessage(YRD_LEFT_UP, buffer);
                } while (M_LEFT);
            } else if (M_YPOS < thumb_top) {
                // A click beside the thumb jumps to the start or the end, not by a page. The mark
                // keeps its screen row: v = 12, f = 10 becomes v = 2, f = 0.
                p->v -= p->f;
                p->f = 0;
            } else if (M_YPOS > thumb_top + p->thumb_size) {
                p->v += p->F - p->f;
                p->f = p->F;
            } else if (p->per_row > 0) {
                // Remembers where the thumb was gripped, so that it does not jump to the pointer
                // when the drag starts.
                int grip = M_YPOS - thumb_top;
                while (GetYRDMessage(YRD_LEFT_UP | YRD_MOVE, buffer) == YRD_MOVE) {
                    // The reverse of _Update_Thumb: the wanted thumb position divided by per_row,
                    // rounded. At 2 pixels a row, 7 pixels give (int)(3.5 + 0.5) = 4.
                    int f =
                        _Clamp((int)((M_YPOS - grip - p->top - 16) / p->per_row + 0.5), 0, p->F);
                    p->v = _Clamp(p->v + (f - p->f), 0, p->count - 1);
                    p->f = f;
                    _Update_Thumb(p);
                    _Draw_Popup(p);
                }
            }
            p->v = _Clamp(p->v, 0, p->count - 1);
            _Update_Thumb(p);
            _Draw_Popup(p);
            continue;
        }
        // The 2 pixels are the offset at which a mark begins. With rows of 13 and f = 8, a pointer
        // 30 below the top gives 8 + 28 / 13 = entry 10.
        p->v = _Clamp(p->f + (M_YPOS - p->top - 2) / p->row_height, 0, p->count - 1);
        _Draw_Popup(p);
        if (bit == YRD_LEFT_DOWN) {
            if (p->item->value)
                *p->item->value = p->v;
            Get_Mouse_Event();
            while (M_LEFT)
                GetYRDMessage(YRD_LEFT_UP, buffer);
            break;
        }
    }
    // The restriction goes first, because the saved mouse position may lie outside the pop-up.
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    Restore_Screen_Rectangle(saved);
    Restore_Screen_Rectangle(under_dot);
    pxView(cx1, cy1, cx2, cy2);
    pxFlush();
    return result;
}

int _Run_Drop_Down_Popup(int x, int y, View_Item *item) {
    int count = item->extra;
    // Nothing to pick from, or a value outside the table: no pop-up.
    if (count <= 0 || !item->target || !item->value || *item->value < 0 || *item->value >= count)
        return 0;
    Popup p{};
    p.item = item;
    p.x = x;
    p.y = y;
    p.count = count;
    p.row_height = 13;
    int S = _Screen_Height();
    int rows = count;
    int below = 1;
    // Opens below if all rows fit there, else above if they fit there, else on the larger side
    // with fewer rows. S = 768, y = 400 and 40 entries need 526 pixels: 338 below and 370 above
    // are too few, so it opens above with (400 - 48) / 13 = 27 rows.
    if (count * 13 + 6 < S - y - 30) {
        below = 1;
    } else if (count * 13 + 6 < y - 30) {
        below = 0;
    } else if (y > S - y) {
        rows = (y - 48) / 13;
        below = 0;
    } else {
        rows = (S - y - 48) / 13;
    }
    p.n = _Clamp(rows, 1, count);
    int H = p.n * 13 + 6;
    // An odd width is rounded up to an even one: 151 becomes 152.
    int w = item->aux % 2 ? item->aux + 1 : item->aux;
    p.left = x - 7;
    p.right = p.left + w + 32;
    p.top = below ? y + 5 : y - H - 13;
    p.bottom = p.top + H;
    return _Run_Popup(&p);
}

int _Run_List_Box_Popup(int area_top, int area_bottom, int x, int y, View_Item *item) {
    int count = item->extra;
    int h = item->y2_or_turn;
    if (count <= 0 || h <= 0 || !item->value || *item->value < 0 || *item->value >= count)
        return 0;
    Popup p{};
    p.item = item;
    p.picture = 1;
    p.x = x;
    p.y = y;
    p.count = count;
    p.row_height = h + 4;
    // An even picture height counts as the next odd one, so h = 20 and h = 21 both give a field 26
    // pixels high.
    int field_height = (h % 2 ? h : h + 1) + 5;
    int room_below = area_bottom - (y + field_height);
    int room_above = y - area_top;
    int full = count * p.row_height + 6;
    int rows = count, below = 1;
    if (full + 7 <= room_below) {
        below = 1;
    } else if (full + 15 <= room_above) {
        below = 0;
    } else if (room_below < room_above - 8) {
        rows = (y - area_top - 33) / p.row_height;
        below = 0;
    } else {
        rows = (room_below - 25) / p.row_height;
    }
    int S = _Screen_Height();
    int screen_rows = (S - y - p.row_height - 10) / p.row_height;
    // When the page area would show less than a third of the entries, the list may run down past
    // the area to the screen's edge, with at most half the entries. 30 entries, rows = 5, S = 768,
    // y = 200, row height 24: the screen takes 534 / 24 = 22, so 15 rows are shown.
    if (rows * 3 < count && screen_rows > rows) {
        rows = screen_rows < count / 2 ? screen_rows : count / 2;
        below = 1;
    }
    p.n = _Clamp(rows, 1, count);
    int H = p.n * p.row_height + 6;
    int w = item->style_or_x2 % 2 ? item->style_or_x2 + 1 : item->style_or_x2;
    p.left = x;
    // The 20 extra pixels make room for the 15-pixel scroll bar and the border of the mark.
    p.right = x + w + 20;
    p.top = below ? y + field_height : y - H;
    p.bottom = p.top + H;
    return _Run_Popup(&p);
}
