// Drawing a view area. Everything is drawn off-screen and shown at once, so that repainting
// after each key or click does not flicker; texts outside the area are skipped before any
// measuring.
#include "widgets/view_draw.h"

#include <cstdio>
#include <cstring>

#include "base/small_services.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"
#include "widgets/view_internal.h"

namespace {

// Colour indexes of the field colours, valid once known is set.
struct Fixed_Colours {
    int known;
    int white, black, grey;
};

Fixed_Colours colours;

struct Tooltip_Box {
    int handle; // saved screen under it, 0 when none is shown
};

// One record for the whole process, so at most one tooltip is shown at a time.
Tooltip_Box tooltip;

} // namespace

// The accessors below call this first, so drawing code needs no set-up step; after the first call
// it returns at once.
static void _Know_Colours(void) {
    if (colours.known)
        return;
    colours.white = Nearest_Color_Index(255, 255, 255);
    colours.black = Nearest_Color_Index(0, 0, 0);
    colours.grey = Nearest_Color_Index(190, 190, 190);
    colours.known = 1;
}

int _Field_White(void) {
    _Know_Colours();
    return colours.white;
}

int _Field_Black(void) {
    _Know_Colours();
    return colours.black;
}

int _Field_Grey(void) {
    _Know_Colours();
    return colours.grey;
}

// Forgets a shown tooltip without putting the screen under it back; Hide_Tooltip_Box does that and
// has to come first if the box should vanish.
void Reset_View_Drawing(void) {
    colours = Fixed_Colours{};
    tooltip = Tooltip_Box{};
}

static const unsigned char check_set[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0,
                                          0xD8, 0xD1, 0xD8, 0xDB, 0x98, 0xDF, 0x18, 0xCE, 0x18,
                                          0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
static const unsigned char check_clear[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0,
                                            0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18,
                                            0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
static const unsigned char radio_set[] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60,
                                          0xC6, 0x30, 0xCF, 0x30, 0xCF, 0x30, 0xC6, 0x30,
                                          0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
static const unsigned char radio_clear[] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60,
                                            0xC0, 0x30, 0xC0, 0x30, 0xC0, 0x30, 0xC0, 0x30,
                                            0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char view_arrow_mask[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                         0x08, 0xBF, 0xE8, 0x9F, 0xC8, 0x8F, 0x88, 0x87, 0x08,
                                         0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};

// No variable means enabled. The caller's variable is read at each drawing, so a change shows with
// the next repaint.
static int _Is_Enabled(const View_Item *item) {
    return !item->enabled || *item->enabled != 0;
}

// An odd width goes up by one: 31 becomes 32, while 32 stays.
static int _Even(int w) {
    return w % 2 ? w + 1 : w;
}

// The item's corners are put in order first, because a line may run right to left or upwards.
// Touching edges count as overlap, so an item ending exactly on x1 is still drawn.
static int _Overlaps(int ax1, int ay1, int ax2, int ay2, int x1, int y1, int x2, int y2) {
    int lx = ax1 < ax2 ? ax1 : ax2, hx = ax1 < ax2 ? ax2 : ax1;
    int ly = ay1 < ay2 ? ay1 : ay2, hy = ay1 < ay2 ? ay2 : ay1;
    return hx >= x1 && lx <= x2 && hy >= y1 && ly <= y2;
}

static void _Dotted_Frame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxSULn(0xAAAA);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    // Back to solid lines, or the next line drawn by another item would be dotted too. The
    // foreground colour stays changed; Draw_View_Area restores it at the end.
    pxSLn(0);
}

// Text drawn, and again one pixel right when bold.
static void _Text(int x, int y, const char *text, int n, int bold) {
    pxText(x, y, text, n);
    if (bold)
        pxText(x + 1, y, text, n);
}

// A shade mixed from the background and the item colour (each component truncated).
static int _Mix(int background, int colour, double share) {
    // share is the weight of the item's colour: a background component of 255 and a colour
    // component of 0 at 0.35 give 165.75, cut to 165.
    int br, bg, bb, r, g, b;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &r, &g, &b);
    return Nearest_RGB_Color((int)(br * (1 - share) + r * share),
                             (int)(bg * (1 - share) + g * share),
                             (int)(bb * (1 - share) + b * share));
}

// width: the field's width in pixels at least (0: the text's).
static void _Draw_Field_Text(const View_Item *item, int X, int Y, const char *shown, int enabled,
                             int width = 0) {
    int w = Get_Text_Pixel_Width_In_Font(shown, item->font);
    // The width comes from the regular text even when second_text is drawn below, so the frame
    // keeps its size when the field is disabled.
    w = _Even(w > width ? w : width);
    // A disabled field gets no white ground and shows the area's background.
    if (enabled) {
        pxFgc(_Field_White());
        pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
    }
    pxFgc(item->colour);
    if (!enabled && item->second_text) {
        // Despite the names, Pop_RFont comes first to choose the font and Push_RFont ends its use;
        // the two calls must stay paired on each path.
        Pop_RFont(4096);
        _Text(X, Y, item->second_text, -1, item->style_or_x2 == 1);
        Push_RFont();
    } else {
        Pop_RFont(item->font);
        _Text(X, Y, shown, -1, item->style_or_x2 == 1);
        Push_RFont();
    }
    _Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5, enabled ? _Field_Black() : _Field_Grey());
}

// The bitmap is a grid of equal cells, one row per entry and one column per state; for this kind
// style_or_x2 and y2_or_turn hold the cell size. With cells of 40 by 20, row 2 and column 1 cover
// 40,40 to 79,59.
void _Draw_List_Box_Picture(const View_Item *item, int row, int column, int x, int y) {
    int w = item->style_or_x2, h = item->y2_or_turn;
    int sx = column * w, sy = row * h;
    pxDrawPartialTransparentDIB(item->text, sx, sy, sx + w - 1, sy + h - 1, x, y, x + w - 1,
                                y + h - 1, 201, -1, 255, 255, 255);
}

static void _Draw_Item(const View_Item *item, const Scrollable_View_Area *area, int sx, int sy,
                       int x1, int y1, int x2, int y2) {
    // From content to screen: with the area at x1 = 100 and scrolled by 30, an item at 50 lands on
    // 120.
    int X = x1 + item->x - sx, Y = y1 + item->y - sy;
    // X2 and Y2 make sense only for kinds that keep a second corner in these fields. Other kinds
    // store a text style, a cell size, a turn or a length there and must not use them.
    int X2 = x1 + item->style_or_x2 - sx, Y2 = y1 + item->y2_or_turn - sy;
    int enabled = _Is_Enabled(item);
    switch (item->kind) {
    case KIND_TEXT: {
        // A text starting up to 12 pixels below the area may still reach up into it. There is no
        // test on the left, because a long text starting outside can run into view.
        if (!(y1 <= Y && Y <= y2 + 12 && X <= x2))
            return;
        Pop_RFont(item->font);
        // Styles 2 and 3 put a shade one pixel to the right. It is drawn first so that the text
        // itself lies on top.
        if (item->style_or_x2 == 2 || item->style_or_x2 == 3) {
            pxFgc(_Mix(area->background, item->colour, item->style_or_x2 == 2 ? 0.35 : 0.1));
            pxText(X + 1, Y, item->text, -1);
        }
        pxFgc(item->colour);
        _Text(X, Y, item->text, -1, item->style_or_x2 == 1);
        Push_RFont();
        return;
    }
    case KIND_LINE:
    case KIND_MASK:
    case KIND_BOX:
    case KIND_TREE_IMAGE: {
        if (!_Overlaps(X, Y, X2, Y2, x1, y1, x2, y2))
            return;
        pxFgc(item->colour);
        if (item->kind == KIND_LINE) {
            pxLine(X, Y, X2, Y2);
        } else if (item->kind == KIND_MASK) {
            const View_Mask *mask = (const View_Mask *)item->data;
            pxMask(X, Y, X2, Y2, mask->bits, mask->bytes_per_row);
        } else if (item->kind == KIND_BOX) {
            pxRect(X, Y, X2, Y2);
        } else {
            // The image is centred on the midpoint of the rectangle: X = 100 and X2 = 120 give
            // 110.
            Draw_TreeViewImage((const TreeView_Image *)item->data2, (X + X2) / 2, (Y + Y2) / 2,
                               item->colour);
        }
        return;
    }
    case KIND_BITMAP: {
        int r, g, b;
        pxQCR(item->colour, &r, &g, &b);
        // With aux 1 the scroll offsets are left out, so the picture stays fixed in the area while
        // the content moves beneath or above it.
        if (item->aux == 1)
            pxDrawTransparentDIB(item->text, x1 + item->x, y1 + item->y, x1 + item->style_or_x2,
                                 y1 + item->y2_or_turn, 201, -1, r, g, b);
        else
            pxDrawTransparentDIB(item->text, X, Y, X2, Y2, 201, -1, r, g, b);
        return;
    }
    case KIND_PAINTER: {
        if (!item->painter)
            return;
        // A painter draws within its frame and the area's: a picture larger than its frame (a
        // dimension typed wrong) would cover the fields beside it. One without a frame of its
        // own (a point, the page polygons' origin) keeps the area's clip. A frame outside the
        // area clips everything away; the painter is still called, for what it keeps.
        int cx1, cy1, cx2, cy2;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        const bool framed = X2 > X && Y2 > Y;
        if (framed) {
            // The clip becomes the common part of both rectangles: an area from 100 to 300 and a
            // frame from 250 to 350 leave 250 to 300.
            const int fx1 = X > cx1 ? X : cx1, fy1 = Y > cy1 ? Y : cy1;
            const int fx2 = X2 < cx2 ? X2 : cx2, fy2 = Y2 < cy2 ? Y2 : cy2;
            if (fx1 <= fx2 && fy1 <= fy2)
                pxView(fx1, fy1, fx2, fy2);
            else
                pxView(-1, -1, -1, -1);
        }
        item->painter(X, Y, X2, Y2, item->data);
        // Without this the items after the painter would be cut to its frame.
        if (framed)
            pxView(cx1, cy1, cx2, cy2);
        return;
    }
    case KIND_TURNED: {
        int turn = item->y2_or_turn;
        int n = item->text ? (int)strlen(item->text) : 0;
        Pop_RFont(item->font);
        pxFgc(item->colour);
        pxBTxt(X, Y, X, Y, item->text, n, turn);
        if (item->style_or_x2 == 1) {
            // Bold repeats the text one pixel further in a direction that depends on the turn:
            // right for 0, left for 512, up for 256 and down for 1024.
            int bx = X + (turn == 0) - (turn == 512), by = Y - (turn == 256) + (turn == 1024);
            pxBTxt(bx, by, bx, by, item->text, n, turn);
        }
        Push_RFont();
        return;
    }
    case KIND_CHECK:
    case KIND_RADIO: {
        int colour = enabled ? item->colour : _Field_Grey();
        pxFgc(colour);
        if (item->text) {
            Pop_RFont(item->font);
            _Text(X, Y, item->text, -1, item->style_or_x2 == 1);
            Push_RFont();
        }
        // Without a variable the mark shows as clear. A check mark is set by a value other than
        // zero, a radio button by its own aux: of two buttons with aux 2 and 3 sharing a variable
        // that holds 2, the first is marked.
        int set = item->value &&
                  (item->kind == KIND_CHECK ? *item->value != 0 : *item->value == item->aux);
        // One image is enough to replace the built-in marks; data serves the set state and data2
        // the clear one.
        if (item->data || item->data2) {
            Draw_TreeViewImage((const TreeView_Image *)(set ? item->data : item->data2), X - 13,
                               Y - 3, colour);
        } else if (item->kind == KIND_CHECK) {
            // At two bytes per row, the 26 bytes of a check mask fill the 13 rows from Y - 10 to Y
            // + 2; the radio masks have 24 bytes for 12 rows, hence the smaller rectangle below.
            pxMask(X - 20, Y - 10, X - 8, Y + 2, set ? check_set : check_clear, 2);
        } else {
            pxMask(X - 20, Y - 10, X - 9, Y + 1, set ? radio_set : radio_clear, 2);
        }
        return;
    }
    case KIND_CHOICE: {
        // The font is chosen before the highlight, since Get_Text_Pixel_Width takes no font
        // argument.
        Pop_RFont(item->font);
        const int *variable = (const int *)item->target;
        // The bar in the colour extra is painted before the text, which would otherwise be
        // covered.
        if (variable && *variable == item->data2_value) {
            pxFgc(item->extra);
            pxRect(X - 2, Y - 10, X + Get_Text_Pixel_Width(item->text) + 4, Y + 2);
        }
        pxFgc(item->colour);
        _Text(X, Y, item->text, -1, item->style_or_x2 == 1);
        Push_RFont();
        return;
    }
    case KIND_NUMBER: {
        // Printed into a bounded buffer first, then cut to the field's characters.
        char printed[128];
        // item->text is the format and must hold one conversion for a double; without a variable
        // 0.0 is printed. With "%.3f", aux 4 and 3.14159, "3.142" is cut to "3.14".
        snprintf(printed, sizeof printed, item->text, item->number ? *item->number : 0.0);
        if (item->aux >= 0 && item->aux < (int)sizeof printed)
            printed[item->aux] = 0;
        _Draw_Field_Text(item, X, Y, printed, enabled);
        return;
    }
    case KIND_TEXT_FIELD: {
        char shown[512];
        // For this kind y2_or_turn is the field's length in characters, capped at 511 to leave
        // room for the closing zero. The precision in the format keeps the copy from reading past
        // that length.
        int n = item->y2_or_turn < (int)sizeof shown - 1 ? item->y2_or_turn : (int)sizeof shown - 1;
        snprintf(shown, sizeof shown, "%.*s", n > 0 ? n : 0, item->text);
        // As wide as it was made, also when an edit left a text shorter than the one it held
        // (a name without the blanks it was padded with).
        char blanks[sizeof shown];
        memset(blanks, ' ', (size_t)(n > 0 ? n : 0));
        blanks[n > 0 ? n : 0] = 0;
        _Draw_Field_Text(item, X, Y, shown, enabled,
                         Get_Text_Pixel_Width_In_Font(blanks, item->font));
        return;
    }
    case KIND_DROP_DOWN: {
        const Drop_Down_Entry *entries = (const Drop_Down_Entry *)item->target;
        int w = _Even(item->aux);
        if (enabled) {
            pxFgc(_Field_White());
            pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
        }
        // A value outside the table (changed after creation) shows no entry.
        int v = item->value ? *item->value : -1;
        if (entries && v >= 0 && v < item->extra) {
            int cx1, cy1, cx2, cy2;
            pxQVwp(&cx1, &cy1, &cx2, &cy2);
            // A long entry is cut before the arrow. With X = 100 and w = 80 the text may reach
            // 186, the arrow covers 190 to 202 and the frame ends at 205. If the field's end lies
            // beyond the area, the clip in force already cuts earlier.
            if (X + w + 6 < x2)
                pxView(cx1, cy1, X + w + 6, cy2);
            Pop_RFont(item->font);
            pxFgc(entries[v].colour);
            _Text(X, Y, entries[v].text, -1, item->style_or_x2 == 1);
            Push_RFont();
            // The arrow lies outside the narrowed clip, so the old one returns before it is drawn.
            pxView(cx1, cy1, cx2, cy2);
        }
        int frame = enabled ? _Field_Black() : _Field_Grey();
        _Dotted_Frame(X - 7, Y - 13, X + w + 25, Y + 5, frame);
        pxFgc(frame);
        pxMask(X + w + 10, Y - 10, X + w + 22, Y + 2, view_arrow_mask, 2);
        return;
    }
    case KIND_LIST_BOX: {
        // The extra 20 pixels make room for the arrow beside the picture: a cell of 41 by 20 gives
        // W = 42 + 20 = 62 and H = 21 + 5 = 26.
        int W = _Even(item->style_or_x2) + 20;
        int h = item->y2_or_turn, H = (h % 2 ? h : h + 1) + 5;
        if (!_Overlaps(X, Y, X + W, Y + H, x1, y1, x2, y2))
            return;
        if (enabled) {
            pxFgc(_Field_White());
            pxRect(X, Y, X + W, Y + H);
        }
        int frame = enabled ? _Field_Black() : _Field_Grey();
        _Dotted_Frame(X, Y, X + W, Y + H, frame);
        pxFgc(frame);
        pxMask(X + W - 15, Y + 3, X + W - 3, Y + 15, view_arrow_mask, 2);
        // Without a variable the first row is shown, whereas a drop-down without one shows no
        // entry.
        int v = item->value ? *item->value : 0;
        if (v >= 0 && v < item->extra)
            _Draw_List_Box_Picture(item, v, enabled ? 0 : 1, X + 3, Y + 3);
        return;
    }
    case KIND_BUTTON: {
        int r, g, b;
        pxQCR(item->extra, &r, &g, &b);
        int w = item->style_or_x2 - item->x, h = item->y2_or_turn - item->y;
        // Here column 1 is the enabled picture, the reverse of the list box, where column 1 is the
        // disabled one.
        int column = enabled ? 1 : 0;
        // aux is the button's first row in the bitmap. A button 60 wide takes columns 60 to 119
        // when enabled and 0 to 59 when disabled.
        pxDrawPartialTransparentDIB(item->text, column * w, item->aux, column * w + w - 1,
                                    item->aux + h - 1, X, Y, X2 - 1, Y2 - 1, 201, -1, r, g, b);
        return;
    }
    case KIND_MULTILINE:
        // aux switches the frame; the text inside is left to Draw_Multiline_Field, which takes an
        // item that is not const.
        if (item->aux)
            _Dotted_Frame(X, Y, X2, Y2, enabled ? _Field_Black() : _Field_Grey());
        Draw_Multiline_Field(const_cast<View_Item *>(item), X, Y, X2, Y2);
        return;
    default:
        return;
    }
}

// The record must be one of the table's slots, in use and active, with this library handle:
// the library may repaint an area whose slot was released or taken by another area since.
void Draw_View_Area_Callback(int handle, int sx, int sy, int x1, int y1, int x2, int y2,
                             void *user) {
    for (int slot = 0; slot < VIEW_AREA_SLOTS; slot++) {
        Scrollable_View_Area *area = _View_Area_Slot(slot);
        // user is merely compared and not followed, so a pointer that matches no slot does no
        // harm. Values of active other than 1 draw nothing.
        if (area && area == user && area->handle == handle && area->active == 1) {
            Draw_View_Area(sx, sy, x1, y1, x2, y2, area);
            return;
        }
    }
}

// Colour, clip and buffer state are saved on entry and put back at the end, because the item code
// changes the first two freely.
void Draw_View_Area(int sx, int sy, int x1, int y1, int x2, int y2, Scrollable_View_Area *area) {
    if (!area)
        return;
    int colour = pxQFgc();
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    // The frame lies two pixels outside the rectangle, so it is drawn before the clip is narrowed
    // to the area.
    if (area->frame_flag)
        Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    int buffered = pxBuff(-1);
    pxFgc(area->background);
    pxRect(x1, y1, x2, y2);
    // List order is painting order: a later item covers an earlier one.
    for (const View_Item *item = area->first; item; item = item->next)
        _Draw_Item(item, area, sx, sy, x1, y1, x2, y2);
    // Ends the off-screen drawing by returning to the state pxBuff reported before; it has to
    // follow the last item.
    pxBuff(buffered);
    pxFgc(colour);
    pxView(cx1, cy1, cx2, cy2);
}

void Draw_Tooltip_Box(const char *text) {
    if (!text)
        return;
    // The old box goes first; otherwise its picture would be saved as the screen under the new one
    // and come back later.
    Hide_Tooltip_Box();
    Pop_RFont(4096);
    // The first pass counts lines and finds the widest. The closing zero ends a line as a newline
    // does: "ab\ncd" gives 2 lines, and an empty text gives one of width 0.
    int lines = 1, widest = 0;
    const char *start = text;
    for (const char *p = text;; p++) {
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
    Get_Mouse_Event();
    int left = M_XPOS, top = M_YPOS + 20;
    int right = left + widest + 10, bottom = top + lines * RFONT_HEIGHT + 5;
    // The box is moved, not shrunk: if NPIXEL_X is 800 and right is 850, left goes back by 59 and
    // right becomes 791. The bottom edge is treated alike.
    if (right >= NPIXEL_X - 8) {
        left -= right - (NPIXEL_X - 9);
        right = NPIXEL_X - 9;
    }
    if (bottom >= NPIXEL_Y - 8) {
        top -= bottom - (NPIXEL_Y - 9);
        bottom = NPIXEL_Y - 9;
    }
    // The saved rectangle is the one drawn below, edges included, and must be taken before the
    // first pixel of the box.
    tooltip.handle = Save_Screen_Rectangle(left, top, right, bottom);
    pxFgc(_Field_White());
    pxRect(left, top, right, bottom);
    pxFgc(_Field_Black());
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    start = text;
    int k = 1;
    // The second pass splits the text as the first did, so the lines drawn match the height
    // computed from their count.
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

void Hide_Tooltip_Box(void) {
    // Makes the call harmless when nothing is shown; clearing the handle below keeps the same
    // screen part from being restored twice.
    if (!tooltip.handle)
        return;
    Restore_Screen_Rectangle(tooltip.handle);
    tooltip.handle = 0;
}

// Paints frame, fill and caption in that order, so the caption ends on top. The colour -10000
// means none, for the fill and for the caption alike.
void Draw_Captioned_Area(int x1, int y1, int x2, int y2, const char *caption, int placement,
                         int frame_style, int font, int text_colour, int fill_colour) {
    int colour = pxQFgc();
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    pxView(x1, y1, x2, y2);
    int inset = 0;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
        // The inset keeps the fill off the frame. With style 4, x1 = 10 and x2 = 110, the fill
        // runs from 12 to 108 and the caption's box from 15 to 107.
        inset = frame_style <= 2 ? 1 : 2;
    }
    if (fill_colour != -10000) {
        pxFgc(fill_colour);
        pxRect(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (caption && text_colour != -10000) {
        // A negative font keeps the current one; the test is repeated below so that Push_RFont
        // runs only after a matching Pop_RFont.
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(text_colour);
        int left = frame_style > 0 ? x1 + inset + 3 : x1;
        int right = frame_style > 0 ? x2 - inset - 1 : x2;
        pxBTxt(left, y1, right, y2, caption, (int)strlen(caption), placement);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(colour);
    pxView(cx1, cy1, cx2, cy2);
    pxFlush();
}
