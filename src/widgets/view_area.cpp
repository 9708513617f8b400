// Scrollable view areas: the slot table, an area's life, its scroll position and the
// process-wide short-key settings.
#include "widgets/view_area.h"

#include <cstdio>
#include <cstdlib>

#include "base/text_stream.h"
#include "platform/ruvowin.h"
#include "widgets/view_internal.h"

// The address of a record goes to the library as the callback's user pointer, so records stay in
// place and are reused. The field handle tells the state of a slot: VIEW_AREA_FREE,
// VIEW_AREA_RESERVED or the library's own handle.
static Scrollable_View_Area view_areas[VIEW_AREA_SLOTS];
static int default_background = 0;
static int background_known = 0;
// Zero until the first Create_Scrollable_View_Area reads the user's settings; a setting that is
// missing or not a number leaves its zero.
static int short_keys[4]; // Break, Ok, Help, Jump
static int short_keys_read = 0;

static const int SLIDER_WIDTH = 17;

// Drops the item pointers without freeing the items, so callers free the list first. The free mark
// is written last because the assignment above it overwrites handle too.
static void _Free_Slot_Record(Scrollable_View_Area *area) {
    *area = Scrollable_View_Area{};
    area->handle = VIEW_AREA_FREE;
}

// Frees the items directly instead of through Clear_View_Area, so no library call is made and
// slots in any state are handled. The generation is not carried over here, unlike in
// Release_View_Area.
void Reset_View_Areas(void) {
    for (Scrollable_View_Area &area : view_areas) {
        View_Item *item = area.first;
        while (item) {
            // The link lies inside the item, so it is read before the item is freed.
            View_Item *next = item->next;
            _Free_View_Item(item);
            item = next;
        }
        _Free_Slot_Record(&area);
    }
    default_background = 0;
    background_known = 0;
    for (int &key : short_keys)
        key = 0;
    short_keys_read = 0;
}

// A fresh process has every slot free: the table starts so without a reset call.
static const bool slots_start_free = [] {
    // Runs during static initialisation, after view_areas itself, because both are defined in this
    // file in that order.
    for (Scrollable_View_Area &area : view_areas)
        _Free_Slot_Record(&area);
    return true;
}();

// The gate from slot numbers to records. Functions that hand the handle to the library leave
// reserved_too out, or test for VIEW_AREA_RESERVED themselves, because a reserved slot has no
// library area behind its handle.
Scrollable_View_Area *_View_Area_Slot(int slot, int reserved_too) {
    (void)slots_start_free;
    if (slot < 0 || slot >= VIEW_AREA_SLOTS)
        return nullptr;
    Scrollable_View_Area *area = &view_areas[slot];
    // VIEW_AREA_RESERVED must not be negative, or this test would turn reserved slots away before
    // the next one is reached.
    if (area->handle < 0)
        return nullptr;
    if (area->handle == VIEW_AREA_RESERVED && !reserved_too)
        return nullptr;
    return area;
}

const int *_Short_Key_Settings(void) {
    return short_keys;
}

// The colour is looked up on first demand and then kept until Reset_View_Areas.
static int _Default_Background(void) {
    if (!background_known) {
        default_background = Nearest_Color_Index(255, 251, 240);
        background_known = 1;
    }
    return default_background;
}

// A setting counts when it exists and reads as one integer.
static void _Read_Short_Key_Settings(void) {
    static const char *const names[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey",
                                         "UseSheetHelpShortKey", "UseSheetJumpShortKey"};
    for (int i = 0; i < 4; i++) {
        char text[21];
        int value;
        char rest;
        // The trailing %c catches anything but white space after the number: "5" gives 1 and
        // counts, "5x" gives 2 and "abc" gives 0, and both are refused.
        if (YRDGetUserString(names[i], text, sizeof text) &&
            sscanf(text, "%d %c", &value, &rest) == 1)
            short_keys[i] = value;
    }
    // Set even when no setting was usable, so the settings are asked for once and not at each
    // creation.
    short_keys_read = 1;
}

// The slot found is not marked here. The caller has to write its handle before the next search, or
// the same slot is found again.
static int _Lowest_Free_Slot(void) {
    for (int slot = 0; slot < VIEW_AREA_SLOTS; slot++)
        if (view_areas[slot].handle == VIEW_AREA_FREE)
            return slot;
    printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    fflush(stdout);
    return -1;
}

// Passes the record pointer on unchecked; Draw_View_Area_Callback decides whether it still belongs
// to this handle.
static void _Draw_Callback(int handle, int sx, int sy, int x1, int y1, int x2, int y2, void *user) {
    Draw_View_Area_Callback(handle, sx, sy, x1, y1, x2, y2, user);
}

// The library area and the sliders of a slot; the rectangle loses 17 pixels per slider.
static void _Make_Library_Area(Scrollable_View_Area *area, int x1, int y1, int x2, int y2,
                               int horizontal_slider, int vertical_slider) {
    // The vertical slider takes its strip at the right, the horizontal one at the bottom. With x1
    // = 100, x2 = 400 and a vertical slider, x2 becomes 383. The reduced rectangle is the one
    // stored, and the scroll ranges are computed from it.
    if (vertical_slider)
        x2 -= SLIDER_WIDTH;
    if (horizontal_slider)
        y2 -= SLIDER_WIDTH;
    area->x1 = x1;
    area->y1 = y1;
    area->x2 = x2;
    area->y2 = y2;
    area->handle = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 1, 0, 10, 10, _Draw_Callback, area, 1);
    // Zero stands for "no slider"; the scroll and activity functions test for it before they touch
    // a slider.
    area->vslider = area->hslider = 0;
    if (vertical_slider) {
        area->vslider = Add_VSlider_to_Scrollable_Area(area->handle, 5, 10, -1, 0);
        Set_VSlider_Speed(area->vslider, 0.1, 0.0);
    }
    if (horizontal_slider) {
        area->hslider = Add_HSlider_to_Scrollable_Area(area->handle, 5, 10, -1, 0);
        Set_HSlider_Speed(area->hslider, 0.1, 0.0);
    }
    // Draw_View_Area_Callback draws only while active is 1, so this opens the area for painting.
    area->active = 1;
}

// Settings and background are fetched before the slot is searched; when no slot is free, the table
// is left as it was.
int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider,
                                int vertical_slider) {
    if (!short_keys_read)
        _Read_Short_Key_Settings();
    int background = _Default_Background();
    int slot = _Lowest_Free_Slot();
    if (slot < 0)
        return -1;
    Scrollable_View_Area *area = &view_areas[slot];
    // The counter is saved across the wipe and raised, so a new area differs from the one that
    // held the slot before. Cleared at 4 it becomes 5, release keeps 5, and the next creation
    // makes 6.
    unsigned generation = area->generation;
    *area = Scrollable_View_Area{};
    area->generation = generation + 1;
    area->background = background;
    area->frame_flag = 1;
    _Make_Library_Area(area, x1, y1, x2, y2, horizontal_slider, vertical_slider);
    return slot;
}

// Sets up the record as a creation does, but without rectangle and library area. Settings and
// other calls that accept reserved slots work on it from now on.
int Reserve_Scrollable_View_Area(void) {
    int background = _Default_Background();
    int slot = _Lowest_Free_Slot();
    if (slot < 0)
        return -1;
    Scrollable_View_Area *area = &view_areas[slot];
    unsigned generation = area->generation;
    *area = Scrollable_View_Area{};
    area->generation = generation + 1;
    area->handle = VIEW_AREA_RESERVED;
    area->background = background;
    area->frame_flag = 1;
    return slot;
}

// Works once per reservation: the library handle replaces the reserved mark, so a second call
// returns at the test. The record is not wiped, so settings and items given since the reservation
// stay.
void Define_Reserved_View_Area(int slot, int x1, int y1, int x2, int y2, int horizontal_slider,
                               int vertical_slider) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area || area->handle != VIEW_AREA_RESERVED)
        return;
    _Make_Library_Area(area, x1, y1, x2, y2, horizontal_slider, vertical_slider);
}

// Empties the list and the content extent but leaves the scroll offsets alone. Raising the
// generation marks the old items as gone for whoever remembered the previous value.
static void _Free_Items(Scrollable_View_Area *area) {
    View_Item *item = area->first;
    while (item) {
        View_Item *next = item->next;
        _Free_View_Item(item);
        item = next;
    }
    area->first = area->last = nullptr;
    area->content_width = area->content_height = 0;
    area->generation++;
}

void Clear_View_Area(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    // The offsets in force are fetched before the content goes, so that an area filled again and
    // shown returns to its old position. A reserved slot has no library area to ask, and an
    // inactive one keeps the offsets saved earlier.
    if (area->active && area->handle != VIEW_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
    _Free_Items(area);
}

// The generation outlives the release, so that the next creation in this slot continues counting
// from it.
void Release_View_Area(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    Clear_View_Area(slot);
    unsigned generation = area->generation;
    _Free_Slot_Record(area);
    area->generation = generation;
}

void Release_All_View_Areas(void) {
    for (int slot = 0; slot < VIEW_AREA_SLOTS; slot++)
        Release_View_Area(slot);
    for (Scrollable_View_Area &area : view_areas)
        area.handle = VIEW_AREA_FREE;
}

// Stores the colour index for the next drawing; nothing is repainted here.
void Set_View_Area_Background(int slot, int colour) {
    if (Scrollable_View_Area *area = _View_Area_Slot(slot, 1))
        area->background = colour;
}

int Get_View_Area_Background(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    return area ? area->background : -1;
}

// A reserved slot keeps the flag for its area to come (defining it leaves the flag as it is).
void Set_View_Area_Frame_Flag(int slot, int flag) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    // Draw_View_Area reads the stored flag to draw its own frame, so it is kept in addition to
    // being told to the library.
    area->frame_flag = flag;
    if (area->handle != VIEW_AREA_RESERVED)
        Set_Scrollable_Area_PS_Frameflag(area->handle, flag);
}

void Set_View_Area_Key_Exit(int slot, int flag) {
    if (Scrollable_View_Area *area = _View_Area_Slot(slot, 1))
        area->key_exit = flag;
}

void Set_View_Area_Right_Button_Exit(int slot, int flag) {
    if (Scrollable_View_Area *area = _View_Area_Slot(slot, 1))
        area->right_exit = flag;
}

// Keeps the address, not the value: the variable must live as long as the slot refers to it.
void Set_View_Area_Stop_Flag(int slot, int *flag) {
    if (Scrollable_View_Area *area = _View_Area_Slot(slot, 1))
        area->stop_flag = flag;
}

void Set_View_Area_Hover_Rectangle(int slot, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    area->hover_flag = 1;
    area->hover_x1 = x1;
    area->hover_y1 = y1;
    area->hover_x2 = x2;
    area->hover_y2 = y2;
}

void Track_View_Area_Hover(int slot) {
    Track_View_Area_Mouse(slot);
}

// Value and address are kept as a pair and nothing is written to *target here, so the target has
// to outlive the binding. The Ok and Help bindings work the same way.
void Bind_View_Area_Break_Key(int slot, int value, int *target) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    area->break_value = value;
    area->break_target = target;
}

void Bind_View_Area_Ok_Key(int slot, int value, int *target) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    area->ok_value = value;
    area->ok_target = target;
}

void Bind_View_Area_Help_Key(int slot, int value, int *target) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    area->help_value = value;
    area->help_target = target;
}

// Stored rectangles are relative to the sheet. The displacement is asked for at each call, so a
// moved sheet needs no update of the record: x1 = 40 with a displacement of 100 gives 140. All
// four pointers must be valid.
void _View_Area_Screen(const Scrollable_View_Area *area, int *x1, int *y1, int *x2, int *y2) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *x1 = area->x1 + dx;
    *y1 = area->y1 + dy;
    *x2 = area->x2 + dx;
    *y2 = area->y2 + dy;
}

// Starts from the saved offsets and then asks the library. The record stays unchanged, in contrast
// to Save_View_Area_Scroll.
void _View_Area_Library_Scroll(const Scrollable_View_Area *area, int *sx, int *sy) {
    *sx = area->scroll_x;
    *sy = area->scroll_y;
    Inquire_Scrollable_Area_PS(area->handle, sx, sy);
}

// Content extent and offsets to the library, the offsets in force read back, the sliders on
// where there is something to scroll and grey otherwise.
void _Apply_View_Area_Scroll(Scrollable_View_Area *area) {
    // The extent goes first, so that the offsets are set against the content they belong to.
    Resize_Origin_of_Scrollable_Area_PS(area->handle, area->content_width, area->content_height);
    Set_Scrollable_Area_PS(area->handle, area->scroll_x, area->scroll_y);
    Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
    // The slider works only when the content exceeds the visible height: with y1 = 100 and y2 =
    // 300, a content of 200 turns it grey and 201 turns it on.
    if (area->vslider)
        Change_Activity_PS(area->vslider, area->content_height > area->y2 - area->y1 ? 1 : -1);
    if (area->hslider)
        Change_Activity_PS(area->hslider, area->content_width > area->x2 - area->x1 ? 1 : -1);
}

// Brings content and offsets changed in the record to the library, then activates the area. The
// field active is left as it is; Set_View_Area_Activity changes it.
void Show_View_Area(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return;
    _Apply_View_Area_Scroll(area);
    Change_Activity_PS(area->handle, 1);
}

void Set_View_Area_Activity(int slot, int state) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area || area->active == state)
        return;
    // Set before the library calls, so that a repaint they cause is judged by the new state in
    // Draw_View_Area_Callback.
    area->active = state;
    if (area->vslider)
        Change_Activity_PS(area->vslider, state);
    if (area->hslider)
        Change_Activity_PS(area->hslider, state);
    Change_Activity_PS(area->handle, state);
}

void Reshape_View_Area(int slot, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return;
    // The library takes screen pixels while the record is relative to the sheet, so the
    // displacement is subtracted below, the reverse of _View_Area_Screen. The rectangle is used as
    // given, with no slider width taken off.
    Reshape_Scrollable_Area_PS(area->handle, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    area->x1 = x1 - dx;
    area->y1 = y1 - dy;
    area->x2 = x2 - dx;
    area->y2 = y2 - dy;
}

void Inquire_View_Area_Scroll(int slot, int *x, int *y) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (area)
        Inquire_Scrollable_Area_PS(area->handle, x, y);
}

void Save_View_Area_Scroll(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (area)
        Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
}

// Changes only the saved offsets; Show_View_Area puts them into force. A negative fraction or a
// missing slider leaves its axis alone, and a fraction above 1 counts as 1. With content height
// 1000 and visible height 200, fy = 0.25 gives 0.25 * 800 = 200.
void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    int range_x = area->content_width - (area->x2 - area->x1);
    int range_y = area->content_height - (area->y2 - area->y1);
    if (fx >= 0 && area->hslider)
        area->scroll_x = (int)((range_x > 0 ? range_x : 0) * (fx < 1 ? fx : 1));
    if (fy >= 0 && area->vslider)
        area->scroll_y = (int)((range_y > 0 ? range_y : 0) * (fy < 1 ? fy : 1));
}

// Works from the saved offsets, so call Save_View_Area_Scroll first if the user may have scrolled.
// An axis with nothing to scroll gives 0.0, which also avoids dividing by zero. Either pointer may
// be null.
void Get_View_Area_Scroll_Fraction(int slot, double *fx, double *fy) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    int range_x = area->content_width - (area->x2 - area->x1);
    int range_y = area->content_height - (area->y2 - area->y1);
    if (fx)
        *fx = area->hslider && range_x > 0 ? (double)area->scroll_x / range_x : 0.0;
    if (fy)
        *fy = area->vslider && range_y > 0 ? (double)area->scroll_y / range_y : 0.0;
}

// One axis: the offset moved by *d, kept within 0 .. range; *d becomes the movement done.
static void _Scroll_Axis(int *offset, int *d, int range) {
    // With offset 80, *d = 50 and range 100, v is 130; the excess of 30 is taken off *d, leaving
    // 20, and the offset ends at 100.
    int v = *offset + *d;
    if (v < 0) {
        *d -= v;
        v = 0;
    }
    if (v > range) {
        *d -= v - range;
        v = range;
    }
    *offset = v;
}

void Scroll_View_Area_By(int slot, int *dx, int *dy) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area || !dx || !dy)
        return;
    // The user may have moved a slider since the last save, so the movement starts from the
    // library's offsets. The result is only saved; Show_View_Area applies it.
    Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
    if (area->hslider)
        _Scroll_Axis(&area->scroll_x, dx, area->content_width - (area->x2 - area->x1));
    if (area->vslider)
        _Scroll_Axis(&area->scroll_y, dy, area->content_height - (area->y2 - area->y1));
}

void Scroll_View_Area_To_Rectangle(int slot, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return;
    int w = area->x2 - area->x1, h = area->y2 - area->y1;
    // The rectangle is cut to the content before it is compared with the visible part.
    int tx = x1 > 0 ? x1 : 0, ty = y1 > 0 ? y1 : 0;
    int bx = x2 < area->content_width ? x2 : area->content_width;
    int by = y2 < area->content_height ? y2 : area->content_height;
    int sx = area->scroll_x, sy = area->scroll_y;
    int target_x;
    // A left edge hidden to the left is brought to the view's left border. Otherwise a rectangle
    // that fits gets its right edge at the right border (300 to 350 in a view 200 wide gives 150),
    // and a wider one shows its left edge.
    if (sx > tx)
        target_x = tx;
    else if (sx + w >= bx && sy <= ty && sy + h >= by)
        return; // visible already
    else
        target_x = bx - tx < w ? bx - w : tx;
    // The same choice vertically: 500 to 540 in a view 200 high, seen from offset 0, gives 340.
    int target_y = by - ty >= h || sy > ty ? ty : by - h;
    if (target_x < 0)
        target_x = 0;
    if (target_y < 0)
        target_y = 0;
    if (target_x > area->content_width - w)
        target_x = area->content_width - w;
    if (target_y > area->content_height - h)
        target_y = area->content_height - h;
    int dx = target_x - sx, dy = target_y - sy;
    // Steps are computed from the start values because _Apply_View_Area_Scroll overwrites the
    // saved offsets with those read back. Rounding does not add up either: dx = 25 gives 2, 5, 7
    // and so on, and k = 10 lands exactly on the target. The sleeps hold the caller for about 300
    // ms.
    for (int k = 1; k <= 10; k++) {
        area->scroll_x = sx + k * dx / 10;
        area->scroll_y = sy + k * dy / 10;
        _Apply_View_Area_Scroll(area);
        Change_Activity_PS(area->handle, 1);
        YRDSleep(30);
    }
}

void Get_View_Area_Origin(int slot, int *x, int *y) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = area->x1 + dx;
    if (y)
        *y = area->y1 + dy;
}

// The visible size without the slider strips; either pointer may be null.
void Get_View_Area_Size(int slot, int *w, int *h) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    if (w)
        *w = area->x2 - area->x1;
    if (h)
        *h = area->y2 - area->y1;
}

void Get_View_Area_Extent(int slot, int *w, int *h) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    if (w)
        *w = area->content_width;
    if (h)
        *h = area->content_height;
}

void Start_Sheet_Input_Services(void) {
    Set_GUI_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

void Init_Sheet_Input_Services(void) {
    Start_Sheet_Input_Services();
}

// Paints at once instead of waiting for the library's callback. It receives a record and not a
// slot number, so it repeats the tests for free and reserved slots itself.
void _Redraw_View_Area(Scrollable_View_Area *area) {
    if (!area->active || area->handle < 0 || area->handle == VIEW_AREA_RESERVED)
        return;
    int sx, sy, x1, y1, x2, y2;
    _View_Area_Library_Scroll(area, &sx, &sy);
    _View_Area_Screen(area, &x1, &y1, &x2, &y2);
    Draw_View_Area(sx, sy, x1, y1, x2, y2, area);
}
