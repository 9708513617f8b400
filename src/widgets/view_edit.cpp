// Editing a view area: hover tracking, one click on an item or a bound short key, field
// editing with keyboard travel.
//
// Item hits use screen coordinates: with the library's scroll offsets (sx, sy) an item point
// (x, y) is at X = area left + x - sx, Y = area top + y - sy. A change function may rebuild
// the area (clear and refill it): the slot's generation then differs, no item of the old list
// is touched again and the edit ends with 1.
#include "widgets/view_edit.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/small_services.h"
#include "platform/ruvowin.h"
#include "widgets/view_internal.h"

static int _Is_Enabled(const View_Item *item) {
    return !item->enabled || *item->enabled != 0;
}

static int _In(int x, int y, int x1, int y1, int x2, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

static void _Wait_Left_Up(void) {
    Get_Mouse_Event();
    while (M_LEFT)
        GetYRDMessage(YRD_LEFT_UP, nullptr);
}

static int _Even(int w) {
    return w % 2 ? w + 1 : w;
}

// Screen geometry of an area: its rectangle and the library's offsets.
struct Area_View {
    int x1, y1, x2, y2, sx, sy;
};

static Area_View _Area_View(const Scrollable_View_Area *area) {
    Area_View v;
    _View_Area_Screen(area, &v.x1, &v.y1, &v.x2, &v.y2);
    _View_Area_Library_Scroll(area, &v.sx, &v.sy);
    return v;
}

static int _Printed_Width(const View_Item *item) {
    char printed[128];
    snprintf(printed, sizeof printed, item->text, item->number ? *item->number : 0.0);
    return Get_Text_Pixel_Width_In_Font(printed, item->font);
}

// Width of a text field: visible characters of the width of "X" plus one.
static int _Text_Field_Width(const View_Item *item) {
    return item->y2_or_turn * (Get_Text_Pixel_Width_In_Font("X", item->font) + 1);
}

// Bitmap button image of a column (0 disabled, 1 normal, 2 under the mouse, 3 pressed) over
// its rectangle less one pixel, clipped to the area.
static void _Draw_Button_Image(const View_Item *item, const Area_View &v, int column) {
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(v.x1, v.y1, v.x2, v.y2);
    int w = item->style_or_x2 - item->x, h = item->y2_or_turn - item->y;
    int X = v.x1 + item->x - v.sx, Y = v.y1 + item->y - v.sy;
    int r, g, b;
    pxQCR(item->extra, &r, &g, &b);
    pxDrawPartialTransparentDIB(item->text, column * w, item->aux, column * w + w - 1,
                                item->aux + h - 1, X, Y, X + w - 1, Y + h - 1, 201, -1, r, g, b);
    pxView(cx1, cy1, cx2, cy2);
    pxFlush();
}

// The wheel over the visible rectangle scrolls the area, three 10-pixel steps a notch (a
// negative value scrolls down): tracking takes the message, so the sheet never sees it.
static void _Wheel_Scroll(Scrollable_View_Area *area, const Area_View &v) {
    if (M_SCROLL == 0 || !_In(M_XPOS, M_YPOS, v.x1, v.y1, v.x2, v.y2))
        return;
    Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
    area->scroll_y -= M_SCROLL * 30;
    if (area->scroll_y < 0)
        area->scroll_y = 0;
    _Apply_View_Area_Scroll(area);
    _Redraw_View_Area(area);
}

void Track_View_Area_Mouse(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return;
    const int *keys = _Short_Key_Settings();
    int any_key = keys[0] || keys[1] || keys[2] || keys[3];
    int buffer[YRD_MESSAGE_INTS];
    InitYRDMessage(buffer);
    if (area->stop_flag)
        buffer[6] = 100;
    int mask = 0x84022;
    if (area->key_exit || any_key)
        mask |= YRD_KEY;
    if (area->right_exit)
        mask |= YRD_RIGHT_DOWN;
    if (area->stop_flag)
        mask |= YRD_TIMER_TICK;
    unsigned generation = area->generation;

    // One end condition of the wait; bit is the message just delivered.
    auto ends = [&](int bit, const Area_View &v, int tx1, int ty1, int tx2, int ty2) {
        if (area->stop_flag && *area->stop_flag)
            return 1;
        if (M_LEFT || !_In(M_XPOS, M_YPOS, tx1, ty1, tx2, ty2) || bit == YRD_WHEEL ||
            getkeymask() == 1)
            return 1;
        int key = hitkey();
        if (key >= 0 && area->key_exit)
            return 1;
        if (M_RIGHT && area->right_exit)
            return 1;
        if ((key == 27 && keys[0]) || (key == 13 && keys[1]) || (key == 315 && keys[2]))
            return 1;
        (void)v;
        return 0;
    };

    for (;;) {
        if (area->stop_flag && *area->stop_flag)
            return;
        Area_View v = _Area_View(area);
        int tx1 = v.x1, ty1 = v.y1, tx2 = v.x2, ty2 = v.y2;
        if (area->hover_flag) {
            tx1 = v.x1 + area->hover_x1 - v.sx;
            ty1 = v.y1 + area->hover_y1 - v.sy;
            tx2 = v.x1 + area->hover_x2 - v.sx;
            ty2 = v.y1 + area->hover_y2 - v.sy;
        }
        int bit = GetYRDMessage(mask, buffer);
        if (bit == YRD_WHEEL)
            _Wheel_Scroll(area, v);
        if (ends(bit, v, tx1, ty1, tx2, ty2) || generation != area->generation)
            return;
        v = _Area_View(area);
        for (View_Item *item = area->first; item; item = item->next) {
            int X1 = v.x1 + item->x - v.sx, Y1 = v.y1 + item->y - v.sy;
            int X2 = v.x1 + item->style_or_x2 - v.sx, Y2 = v.y1 + item->y2_or_turn - v.sy;
            if (!_In(M_XPOS, M_YPOS, X1, Y1, X2, Y2))
                continue;
            const char *tip = nullptr;
            int cursor = 0;
            if (item->kind == KIND_BUTTON && _Is_Enabled(item)) {
                _Draw_Button_Image(item, v, 2);
                cursor = item->colour;
                tip = item->second_text;
            } else if (item->kind == KIND_HOT_SPOT && (item->aux || item->text)) {
                cursor = item->aux;
                tip = item->text;
            } else {
                continue;
            }
            if (cursor)
                setMouseCursor(cursor);
            if (tip)
                Draw_Tooltip_Box(tip);
            int last = 0;
            do {
                last = GetYRDMessage(mask, buffer);
            } while (_In(M_XPOS, M_YPOS, X1, Y1, X2, Y2) &&
                     _In(M_XPOS, M_YPOS, v.x1, v.y1, v.x2, v.y2) &&
                     !ends(last, v, tx1, ty1, tx2, ty2) && generation == area->generation);
            Hide_Tooltip_Box();
            if (generation != area->generation)
                return;
            if (last == YRD_WHEEL)
                _Wheel_Scroll(area, v);
            if (item->kind == KIND_BUTTON)
                _Draw_Button_Image(item, v, 1);
            if (cursor)
                setMouseCursor(0);
            // What ended following the item ends tracking too: waiting again would take the
            // click or key that ended it.
            if (last == YRD_WHEEL || getkeymask() == 1 || ends(last, v, tx1, ty1, tx2, ty2))
                return;
        }
    }
}

// Short keys with the left button up; 1 when a bound one was taken.
static int _Short_Key(Scrollable_View_Area *area) {
    const int *keys = _Short_Key_Settings();
    if (!(keys[0] || keys[1] || keys[2] || keys[3]))
        return 0;
    int k = hitkey();
    if (k < 0)
        return 0;
    int *target = nullptr, value = 0;
    if (k == 27 && keys[0] && area->break_target) {
        target = area->break_target;
        value = area->break_value;
    } else if (k == 13 && keys[1] && area->ok_target) {
        target = area->ok_target;
        value = area->ok_value;
    } else if (k == 315 && keys[2] && area->help_target) {
        target = area->help_target;
        value = area->help_value;
    }
    if (!target)
        return 0; // the key stays for the sheet
    *target = value;
    getkey();
    return 1;
}

// Discards the keys that wait at the head of the queue.
static void _Discard_Waiting_Keys(void) {
    while (hitkey() >= 0)
        getkey();
}

// Runs the editor of a field at (X, Y); its result (non-zero: a key that moves on). *rebuilt
// is set when the change function rebuilt the area.
static int _Run_Field_Editor(Scrollable_View_Area *area, View_Item *item, const Area_View &v,
                             int *rebuilt) {
    int X = v.x1 + item->x - v.sx, Y = v.y1 + item->y - v.sy;
    unsigned generation = area->generation;
    int result = 0;
    Float_Edit_Text typed{};
    switch (item->kind) {
    case KIND_LIST_BOX:
        result = _Run_List_Box_Popup(v.y1, v.y2, X, Y, item);
        break;
    case KIND_DROP_DOWN:
        result = _Run_Drop_Down_Popup(X, Y, item);
        break;
    case KIND_NUMBER:
        result =
            item->number ? Short_Edit_Float(X - 8, Y - 14, item->text, item->number, &typed) : 0;
        break;
    case KIND_TEXT_FIELD: {
        // The work buffer holds the maximum length and its terminator.
        int max = item->aux;
        char *work =
            (char *)Require_Block(Mem_Calloc(__FILE__, __LINE__, "text field", (size_t)max + 1, 1));
        memcpy(work, item->text, strnlen(item->text, (size_t)max));
        int visible = item->y2_or_turn;
        if (visible < max)
            Set_Short_Edit_Text_Scrollmode(max);
        result = Short_Edit_Text(X - 8, Y - 14, work, visible, 0);
        memcpy(item->text, work, (size_t)max + 1);
        Mem_Free(__FILE__, __LINE__, "text field", work);
        break;
    }
    default:
        return 0;
    }
    if (item->kind == KIND_NUMBER && item->number_check) {
        // The check gets the field's own name and text; a copy, as a check may rebuild the area.
        std::string name = item->field_name ? item->field_name : "";
        const Number_Field_Edit edit = {item->number, item->field_name ? name.c_str() : nullptr,
                                        typed.refused ? typed.text : nullptr};
        item->number_check(&edit);
    }
    if (generation == area->generation && item->on_change) {
        if (item->kind == KIND_NUMBER)
            item->on_change(0, item->number);
        else if (item->kind == KIND_DROP_DOWN || item->kind == KIND_LIST_BOX)
            item->on_change(item->value ? *item->value : 0, nullptr);
    }
    if (generation != area->generation) {
        *rebuilt = 1;
        return 0;
    }
    msStCu(X, Y - 8);
    return result;
}

static int _Is_Field(const View_Item *item) {
    return item->kind == KIND_NUMBER || item->kind == KIND_TEXT_FIELD ||
           item->kind == KIND_DROP_DOWN || item->kind == KIND_LIST_BOX;
}

// Keyboard travel: the following enabled fields are opened in turn while the editors end
// with a key that moves on.
static void _Travel(Scrollable_View_Area *area, View_Item *from, int result) {
    _Redraw_View_Area(area);
    View_Item *item = from;
    while (result) {
        item = item->next;
        while (item && !(_Is_Field(item) && _Is_Enabled(item)))
            item = item->next;
        if (!item)
            break;
        int w;
        switch (item->kind) {
        case KIND_DROP_DOWN:
            w = item->aux + 18;
            break;
        case KIND_LIST_BOX:
            w = item->style_or_x2 + 20;
            break;
        case KIND_TEXT_FIELD:
            w = _Text_Field_Width(item);
            break;
        default:
            w = _Even(_Printed_Width(item) + 2);
            break;
        }
        Area_View v = _Area_View(area);
        int sx = v.sx, sy = v.sy;
        if (item->x - sx <= 8)
            sx = item->x - 9;
        if (item->y - sy <= 12)
            sy = item->y - 13;
        if (v.x1 + item->x - sx + w + 5 >= v.x2)
            sx = v.x1 + item->x + w + 6 - v.x2;
        if (v.y1 + item->y - sy + 4 >= v.y2)
            sy = v.y1 + item->y + 5 - v.y2;
        if (sx < 0)
            sx = 0;
        if (sy < 0)
            sy = 0;
        if (sx != v.sx || sy != v.sy) {
            area->scroll_x = sx;
            area->scroll_y = sy;
            _Apply_View_Area_Scroll(area);
        }
        _Redraw_View_Area(area);
        int rebuilt = 0;
        result = _Run_Field_Editor(area, item, _Area_View(area), &rebuilt);
        if (rebuilt)
            return;
    }
    _Redraw_View_Area(area);
}

int Edit_View_Area(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return 0;
    Get_Mouse_Event();
    if (!M_LEFT)
        Track_View_Area_Mouse(slot);
    area = _View_Area_Slot(slot);
    if (!area)
        return 0;
    if (getkeymask() == 1)
        return 0;
    Get_Mouse_Event();
    if (!M_LEFT)
        return _Short_Key(area);
    return _Edit_View_Area_At(slot, M_XPOS, M_YPOS);
}

// The click at (mx, my) on the screen, whatever the mouse does now: a table grid repeats a
// click one row higher or lower after the cursor keys.
int _Edit_View_Area_At(int slot, int mx, int my) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return 0;
    Area_View v = _Area_View(area);
    unsigned generation = area->generation;
    int reset_choice = 0;
    for (View_Item *item = area->first; item; item = item->next) {
        int *variable = (int *)item->target;
        if (item->kind == KIND_CHOICE && variable && *variable) {
            *variable = 0;
            reset_choice = 1;
        }
    }
    for (View_Item *item = area->first; item; item = item->next) {
        int X = v.x1 + item->x - v.sx, Y = v.y1 + item->y - v.sy;
        int X2 = v.x1 + item->style_or_x2 - v.sx, Y2 = v.y1 + item->y2_or_turn - v.sy;
        int enabled = _Is_Enabled(item);
        int changed = 0;
        switch (item->kind) {
        case KIND_CHECK:
        case KIND_RADIO: {
            if (!enabled)
                break;
            int w = item->text ? Get_Text_Pixel_Width_In_Font(item->text, item->font) : 0;
            if (w == 0)
                w = -9;
            if (!_In(mx, my, X - 20, Y - 10, X + w, Y + 2))
                break;
            int new_value =
                item->kind == KIND_CHECK ? (item->value && *item->value == 0 ? 1 : 0) : item->aux;
            if (item->value)
                *item->value = new_value;
            if (item->on_change)
                item->on_change(new_value, nullptr);
            changed = 1;
            break;
        }
        case KIND_CHOICE: {
            int w = Get_Text_Pixel_Width_In_Font(item->text, item->font);
            if (!_In(mx, my, X - 2, Y - 9, X + w + 2, Y + 2))
                break;
            if (item->target)
                *(int *)item->target = item->data2_value;
            changed = 1;
            break;
        }
        case KIND_HOT_SPOT:
            if (!_In(mx, my, X, Y, X2, Y2))
                break;
            if (item->target)
                *(int *)item->target = item->data2_value;
            changed = 1;
            break;
        case KIND_BUTTON:
            if (!enabled || !_In(mx, my, X, Y, X2, Y2))
                break;
            _Draw_Button_Image(item, v, 3);
            _Wait_Left_Up();
            _Draw_Button_Image(item, v, 1);
            if (item->value)
                *item->value = item->font;
            changed = 1;
            break;
        case KIND_MULTILINE:
            if (!_In(mx, my, X, Y, X2, Y2))
                break;
            _Edit_Multiline_Field(item, v.x1, v.y1, v.x2, v.y2, X, Y, X2, Y2);
            return 0;
        case KIND_NUMBER:
        case KIND_TEXT_FIELD:
        case KIND_DROP_DOWN: {
            if (!enabled)
                break;
            int w = item->kind == KIND_DROP_DOWN    ? item->aux + 18
                    : item->kind == KIND_TEXT_FIELD ? _Text_Field_Width(item)
                                                    : _Printed_Width(item);
            if (!_In(mx, my, X - 6, Y - 13, X + w + 6, Y + 5))
                break;
            if (!(item->y - v.sy >= 12 && Y + 2 < v.y2))
                break;
            changed = 2;
            break;
        }
        case KIND_LIST_BOX:
            if (!enabled ||
                !_In(mx, my, X, Y, X + item->style_or_x2 + 20, Y + item->y2_or_turn + 5))
                break;
            changed = 2;
            break;
        default:
            break;
        }
        if (generation != area->generation) {
            _Wait_Left_Up();
            return 1; // rebuilt by a change function
        }
        if (changed == 1) {
            _Redraw_View_Area(area);
            _Wait_Left_Up();
            return 1;
        }
        if (changed == 2) {
            _Wait_Left_Up();
            _Discard_Waiting_Keys();
            int rebuilt = 0;
            int result = _Run_Field_Editor(area, item, v, &rebuilt);
            if (!rebuilt)
                _Travel(area, item, result);
            return 1;
        }
    }
    if (reset_choice)
        _Redraw_View_Area(area);
    _Wait_Left_Up();
    return reset_choice;
}
