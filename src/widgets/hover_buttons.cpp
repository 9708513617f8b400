// Hover buttons, image choices, tooltips and the standard load-page buttons.
#include "widgets/hover_buttons.h"

#include <cstdio>
#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/page.h"
#include "widgets/view_items.h"

// Draws buttons, image choices and the load-page buttons, and records in two fixed tables what the
// mouse handler needs for hover images and tooltips. The hover buttons and tooltips do nothing
// unless tracking is on, which follows the number of registered hover areas; the other items are
// drawn regardless. Items report their rectangle and state as the last page item, and
// Attach_Tooltip reads that record, so it has to be called directly after the item it describes.
// The tables are emptied by resetting their counts, and entries beyond the capacity are dropped.
static Hover_Button buttons[HOVER_TABLE_CAPACITY];
static int button_count = 0;
static Item_Tooltip tooltips[HOVER_TABLE_CAPACITY];
static int tooltip_count = 0;
static int tracking = 0;
static int locked = 0; // the constant disabled flag
// While this is null, Add_Import_From_Program_Button keeps its button locked.
static Selection_Tool_Check selection_tool_check = nullptr;

void Reset_Hover_Buttons(void) {
    button_count = tooltip_count = 0;
    tracking = 0;
    locked = 0;
}

int Is_Hover_Tracking_Active(void) {
    return tracking;
}

void Set_Hover_Tracking(int on) {
    // Does not change the tracking flag: the call function is switched on only if hover areas are
    // registered as well, and off otherwise.
    Activate_Call_Allways_Function(on && tracking ? 1 : 0);
}

void _Hover_Areas_Changed(int count) {
    tracking = count > 0;
}

void _Clear_Hover_Tables(void) {
    // The old entries stay in memory, but the getters return null for an index at or above the
    // count.
    button_count = tooltip_count = 0;
}

int Get_Hover_Button_Count(void) {
    return button_count;
}

const Hover_Button *Get_Hover_Button(int index) {
    return index >= 0 && index < button_count ? &buttons[index] : nullptr;
}

int Get_Item_Tooltip_Count(void) {
    return tooltip_count;
}

const Item_Tooltip *Get_Item_Tooltip(int index) {
    return index >= 0 && index < tooltip_count ? &tooltips[index] : nullptr;
}

// Turns an anchor point into the top left corner. Horizontally 1 means x is the right edge and 4
// the centre; vertically 2 means y is the bottom edge and 4 the middle; other values leave the
// coordinate alone. With width 51 and h_align 4, x moves left by 25.
static void _Place(int *x, int *y, int width, int height, int v_align, int h_align) {
    if (h_align == 1)
        *x -= width;
    else if (h_align == 4)
        *x -= width / 2;
    if (v_align == 2)
        *y -= height;
    else if (v_align == 4)
        *y -= height / 2;
}

// The entry at the count, filled with its defaults; the caller raises the count.
static Hover_Button *_Entry(int x1, int y1, int x2, int y2, int enabled) {
    static Hover_Button spare;
    // With a full table the caller gets the spare entry and can fill it in without a test of its
    // own; _Grow then leaves the count alone.
    Hover_Button *b = button_count < HOVER_TABLE_CAPACITY ? &buttons[button_count] : &spare;
    *b = {Get_Page_State_Record()->escape_area,
          nullptr,
          nullptr,
          x1,
          x2,
          y1,
          y2,
          WHITE_CI,
          nullptr,
          0,
          0,
          0,
          BLACK_CI};
    // Recorded even if the entry is never counted, so a tooltip can be attached to a button that
    // has no hover image.
    Set_Last_Page_Item(x1, x2, y1, y2, enabled);
    return b;
}

// Called only after the entry is filled. Without this call the next button reuses the same slot.
static void _Grow(void) {
    if (button_count < HOVER_TABLE_CAPACITY)
        button_count++;
}

// A null pointer counts as disabled, and any non-zero value, including -1, as enabled.
static int _On(const int *enabled) {
    return enabled && *enabled;
}

static void _Hot_Spot(int area, int x1, int y1, int x2, int y2, int value, int *variable) {
    Add_Hot_Spot_to_View_Area(area, x1, y1, x2, y2, value, variable);
    // Acts on the hot spot added last, so it must directly follow the line above.
    Set_Last_Hot_Spot_Mode(area, 18);
}

int Add_Hover_Image_Button(int area, int x, int y, int height, int width, int v_align, int h_align,
                           const char *image, const char *inactive_image, const char *hover_image,
                           const char *inactive_hover_image, int transparent, int value,
                           int *variable, int *enabled) {
    // Without tracking nothing is drawn, the last page item stays unchanged, and the width of 0
    // lets the caller close the gap.
    if (!tracking)
        return 0;
    _Place(&x, &y, width, height, v_align, h_align);
    Hover_Button *b = _Entry(x, y, x + width, y + height, enabled ? *enabled : 0);
    if (_On(enabled)) {
        if (image)
            Add_Bitmap_to_View_Area(area, image, x, y, x + width, y + height, transparent);
        _Hot_Spot(area, x, y, x + width, y + height, value, variable);
        b->normal_image = image;
        // The table keeps the name pointers, not copies, so the strings must live as long as the
        // entry. A disabled button takes its own pair of images below and gets no hot spot.
        b->hover_image = hover_image;
    } else {
        if (inactive_image)
            Add_Bitmap_to_View_Area(area, inactive_image, x, y, x + width, y + height, transparent);
        b->normal_image = inactive_image;
        b->hover_image = inactive_hover_image;
    }
    b->background = transparent;
    // Only a button with an image to switch to needs an entry in the table.
    if (b->hover_image)
        _Grow();
    return width;
}

static int _Caption_Button(int area, int x, int y, int width, int v_align, int h_align,
                           int text_colour, int frame_colour, const char *caption, int value,
                           int *variable, int *enabled, const char *background, const char *image,
                           const char *hover_image) {
    if (!tracking)
        return 0;
    // The frame lines run from x to x + w inclusive, so w is one less than the width asked for.
    int w = width - 1, h = 18;
    if (h_align == 1)
        x -= w;
    else if (h_align == 4)
        x -= w / 2;
    if (v_align == 2)
        y -= h;
    else if (v_align == 4)
        y -= 9;
    int on = _On(enabled);
    Hover_Button *b = _Entry(x, y, x + w, y + h, enabled ? *enabled : 0);
    if (background)
        Add_Bitmap_to_View_Area(area, background, x, y, x + w, y + h, WHITE_CI);
    if (on)
        _Hot_Spot(area, x, y, x + w, y + h, value, variable);
    // A disabled button ignores the colours passed in and uses two greys for frame and text.
    int frame = on ? frame_colour : Nearest_RGB_Color(196, 196, 196);
    int text = on ? text_colour : Nearest_RGB_Color(198, 195, 198);
    Add_Line_to_View_Area(area, x, y, x + w, y, frame);
    Add_Line_to_View_Area(area, x + w, y, x + w, y + h, frame);
    Add_Line_to_View_Area(area, x + w, y + h, x, y + h, frame);
    Add_Line_to_View_Area(area, x, y + h, x, y, frame);
    int cx = x + w / 2;
    if (caption && *caption) {
        int cw = Get_Text_Width_In_Font(caption, 0);
        // Centres by the measured width: with w = 100 and a caption of 40 pixels the text starts
        // at x + 30.
        cx = x + (w - cw) / 2;
        Add_Text_to_View_Area(area, cx, y + 14, caption, on ? 0x10000 : 0, text, 0);
    }
    b->normal_image = image;
    b->hover_image = hover_image;
    // Position, style and colour are stored with the caption so that it can be drawn again over a
    // changed image. The caption is kept by pointer and must outlive the entry.
    b->caption = caption;
    b->caption_style = on ? 0x10000 : 0;
    b->caption_x = cx;
    b->caption_y = y + 14;
    b->caption_colour = text;
    // A caption is enough for an entry, which is how framed buttons without images get into the
    // table.
    if (caption || hover_image)
        _Grow();
    return width;
}

int Add_Framed_Text_Button(int area, int x, int y, int width, int v_align, int h_align,
                           int text_colour, int frame_colour, int reserved, const char *caption,
                           int value, int *variable, int *enabled) {
    (void)reserved;
    return _Caption_Button(area, x, y, width, v_align, h_align, text_colour, frame_colour, caption,
                           value, variable, enabled, nullptr, nullptr, nullptr);
}

int Add_Text_Button(int area, int x, int y, int width, int v_align, int h_align,
                    const char *caption, int value, int *variable, int *enabled) {
    // The two branches differ in images and frame colour. The black frame passed for the disabled
    // case is never seen, since _Caption_Button replaces it with grey.
    if (_On(enabled))
        return _Caption_Button(area, x, y, width, v_align, h_align, BLACK_CI,
                               Nearest_RGB_Color(144, 144, 144), caption, value, variable, enabled,
                               "textbuttonbg.bmp", "TextButtonBg.bmp", "TextButtonBg_ro.bmp");
    return _Caption_Button(area, x, y, width, v_align, h_align, BLACK_CI, BLACK_CI, caption, value,
                           variable, enabled, "TextButtonBgInaktive.bmp",
                           "TextButtonBgInaktive.bmp", "TextButtonBgInaktive_ro.bmp");
}

void Attach_Tooltip(const char *text, int below, int alignment) {
    const Last_Page_Item *last = Get_Last_Page_Item();
    // An item with state 0 gets no tooltip, while a read-only one with -1 does.
    if (!tracking || !text || last->state == 0 || tooltip_count >= HOVER_TABLE_CAPACITY)
        return;
    Item_Tooltip *t = &tooltips[tooltip_count];
    memset(t, 0, sizeof *t);
    t->escape_area = Get_Page_State_Record()->escape_area;
    t->x1 = last->x1;
    t->x2 = last->x2;
    t->y1 = last->y1;
    t->y2 = last->y2;
    const char *at = text;
    int widest = 0;
    // Splits at line breaks into at most five lines and drops the rest. A run longer than 99 bytes
    // continues on the next line, and a line break at the very end adds an empty line.
    while (t->line_count < 5) {
        size_t n = strcspn(at, "\n");
        if (n > 99)
            n = 99;
        snprintf(t->lines[t->line_count], sizeof t->lines[0], "%.*s", (int)n, at);
        int w = Get_Text_Width_In_Font(t->lines[t->line_count], 4096);
        if (w > widest)
            widest = w;
        t->line_count++;
        at += n;
        if (*at == '\n')
            at++;
        else if (!*at)
            break;
    }
    t->width = widest + 6;
    // Each line takes 12 pixels plus 6 for the margins, so two lines give a height of 30.
    t->height = t->line_count * 12 + 6;
    t->below = below;
    t->alignment = alignment;
    tooltip_count++;
}

int Add_Image_Hot_Spot(int area, int x, int y, int height, int width, int v_align, int h_align,
                       const char *image, const char *inactive_image, int transparent, int value,
                       int *variable, int *enabled) {
    // This item works without hover tracking and makes no entry in the button table; only the last
    // page item is set.
    _Place(&x, &y, width, height, v_align, h_align);
    Set_Last_Page_Item(x, x + width, y, y + height, enabled ? *enabled : 0);
    if (_On(enabled)) {
        if (image)
            Add_Bitmap_to_View_Area(area, image, x, y, x + width, y + height, transparent);
        _Hot_Spot(area, x, y, x + width, y + height, value, variable);
    } else if (inactive_image) {
        Add_Bitmap_to_View_Area(area, inactive_image, x, y, x + width, y + height, transparent);
    }
    return width;
}

static void _Image_Choice(int area, int x, int y, int chosen, const char *on_image,
                          const char *off_image, const char *on_inactive, const char *off_inactive,
                          int *enabled) {
    int on = _On(enabled);
    // The image is picked from the value at the time of the call, so a changed choice shows only
    // once the page is built again.
    const char *image = chosen ? (on ? on_image : on_inactive) : (on ? off_image : off_inactive);
    if (image)
        Add_Bitmap_to_View_Area(area, image, x, y - 10, x + 12, y + 2, WHITE_CI);
    // Set after the control itself was added, so a tooltip attached next refers to the 12 by 12
    // image.
    Set_Last_Page_Item(x, x + 12, y - 10, y + 2, enabled ? *enabled : 0);
}

void Add_Image_Radio_Button(int area, int x, int y, int value, int *variable, const char *on_image,
                            const char *off_image, const char *on_inactive_image,
                            const char *off_inactive_image, int *enabled) {
    // The real radio button sits 20 pixels to the right with an empty text and handles the value;
    // the image at x only shows its state.
    Add_Radio_Button_to_View_Area(area, x + 20, y, "", 0, WHITE_CI, value, variable, enabled);
    _Image_Choice(area, x, y, variable && *variable == value, on_image, off_image,
                  on_inactive_image, off_inactive_image, enabled);
}

void Add_Image_Check_Box(int area, int x, int y, int *variable, const char *on_image,
                         const char *off_image, const char *on_inactive_image,
                         const char *off_inactive_image, int *enabled) {
    // Built like the radio button, except that any non-zero value counts as chosen. A null
    // variable shows the unchosen image.
    Add_Check_Box_to_View_Area(area, x + 20, y, "", 0, WHITE_CI, variable, enabled);
    _Image_Choice(area, x, y, variable && *variable, on_image, off_image, on_inactive_image,
                  off_inactive_image, enabled);
}

void Add_Delete_All_Loads_Button(int x, int y, const char *tooltip, int value, int *variable,
                                 int *enabled) {
    int area = Get_Page_Area();
    Add_Bitmap_Button_to_View_Area(area, x, y, 51, 36, "SniGrImportButton.bmp", 36,
                                   Nearest_RGB_Color(198, 222, 228), 18, tooltip, value, variable,
                                   enabled);
    // The label starts at the right edge of the 51 pixel wide image and follows the same enabled
    // flag.
    Add_Page_Text(x + 51, y + 12, ".... alle Lastkollektive löschen", enabled);
}

void Set_Selection_Tool_Check(Selection_Tool_Check check) {
    selection_tool_check = check;
}

// Without the selection tool the button is locked, whatever the caller offers.
int Add_Import_From_Program_Button(int x, int y, const char *caption, int value, int *variable,
                                   const int *offered) {
    int area = Get_Page_Area();
    const bool tool = selection_tool_check && selection_tool_check();
    // With the tool present the items follow the caller's flag by address; otherwise they point to
    // the flag that stays 0. The cast only fits the parameter type.
    int *enable = tool && offered ? const_cast<int *>(offered) : &locked;
    const char *text = caption ? caption : "Lagergrößen importieren aus ";
    // Add_Page_Text returns the width it used, and each following part is placed from that sum.
    int e = x + Add_Page_Text(x, y, text, enable);
    if (offered && *offered)
        Add_Bitmap_to_View_Area(area, "SniQ9.bmp", e, y - 12, e + 55, y + 2, WHITE_CI);
    else
        Add_Page_Text(e, y, "Q9-", enable);
    int end = e + 21 + Add_Page_Text(e + 21, y, "Programmen ...", enable);
    Add_Bitmap_Button_to_View_Area(area, end + 3, y - 23, 51, 33, "SniGrImportButton.bmp", 0,
                                   WHITE_CI, 18, "Werte aus YRD-Bauteil\nimportieren", value,
                                   variable, enable);
    // 54 is the gap of 3 plus the button's 51. With x = 10 and end = 261 the button reaches from
    // 264 to 315, and the result is 305.
    return end - x + 54;
}

int Add_Import_From_File_Button(int x, int y, const char *caption, int value, int *variable,
                                int *enabled) {
    int area = Get_Page_Area();
    char text[200];
    // The word for the file is appended to a caller's caption too, so a caption should not contain
    // it. A text beyond 199 bytes is cut.
    snprintf(text, sizeof text, "%s Datei ...",
             caption ? caption : "Lastkollektive importieren aus");
    int w = Add_Page_Text(x, y, text, enabled);
    Add_Bitmap_Button_to_View_Area(area, x + w + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76,
                                   WHITE_CI, 18, "Werte aus ASCII-Datei\nimportieren", value,
                                   variable, enabled);
    return w + 54;
}

void Add_File_Search_Button(int x, int y, int value, int *variable, int *enabled) {
    // Draws no label and returns no width; the caller has to leave 38 pixels in both directions.
    Add_Bitmap_Button_to_View_Area(Get_Page_Area(), x, y, 38, 38, "deskbuts.bmp", 250,
                                   Nearest_RGB_Color(255, 251, 240), 18,
                                   "Aufruf Eplorer um Datei zu finden", value, variable, enabled);
}
