// The page hover handler: tooltips and hover images of the page shown under the resting
// pointer, drawn straight to the screen and taken away when it leaves.
#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/hover_buttons.h"
#include "widgets/page.h"
#include "widgets/view_area.h"

// Compares the pointer with the page's tooltip and hover button tables and paints what belongs
// there over the screen. Before each drawing the covered pixels are saved; the handles and shown
// flags kept here let a later call of Track_Page_Hover put them back once the pointer has left.
// Table positions are page coordinates, which _Pointer relates to the screen through displacement,
// offset and scroll. Reset_Page_Hover drops this state without restoring pixels.
static int tooltip_handle = 0, tooltip_shown = 0;
static int image_handle = 0, image_shown = 0;
// Null or the address of remembered_copy, never a table entry, so it stays usable after the tables
// are emptied.
static const Hover_Button *remembered = nullptr;
static Hover_Button remembered_copy;
// Screen rectangle of the hover image, fixed when it appears, so the normal image later lands on
// the same pixels even if the page has scrolled since.
static int image_x1 = 0, image_y1 = 0, image_x2 = 0, image_y2 = 0;

void Reset_Page_Hover(void) {
    tooltip_handle = tooltip_shown = image_handle = image_shown = 0;
    remembered = nullptr;
}

struct Pointer {
    int mx, my; // pointer in page coordinates
    int ox, oy; // page point (0, 0) on the screen
};

static Pointer _Pointer(void) {
    const Page_State *s = Get_Page_State_Record();
    int sx = 0, sy = 0;
    if (s->page_area >= 0)
        Inquire_View_Area_Scroll(s->page_area, &sx, &sy);
    int dx = s->displacement_x ? *s->displacement_x : 0;
    int dy = s->displacement_y ? *s->displacement_y : 0;
    Pointer p;
    // With displacement 10, offset 20 and scroll 50 the page origin lies at screen x -20, so a
    // pointer at screen x 100 is at page x 120.
    p.ox = dx + s->offset_x - sx;
    p.oy = dy + s->offset_y - sy;
    p.mx = M_XPOS - p.ox;
    p.my = M_YPOS - p.oy;
    return p;
}

// Strictly inside: a pointer on the edge is outside.
static int _Inside(const Pointer &p, int x1, int x2, int y1, int y2) {
    return x1 < p.mx && p.mx < x2 && y1 < p.my && p.my < y2;
}

// An escape area of -1 (none, or the sheet has ended) never reacts.
static int _Active(int escape_area) {
    return escape_area >= 0 && ActivState_of_Button_PS(escape_area) == 1;
}

static void _Show_Tooltip(const Item_Tooltip *t, const Pointer &p) {
    // The box starts at the item's middle, or ends there for alignment 3: with p.ox 0, an item
    // from 100 to 140 and a width of 60 give 120 to 180, or 60 to 120.
    int left = (t->x1 + t->x2) / 2 + p.ox;
    if (t->alignment == 3)
        left -= t->width;
    // A gap of 5 pixels separates box and item: above an item with y1 200, a height of 30 gives
    // 165 to 195.
    int top = t->below ? t->y2 + 5 + p.oy : t->y1 - t->height - 5 + p.oy;
    int right = left + t->width, bottom = top + t->height;
    tooltip_handle = Save_Screen_Rectangle(left, top, right, bottom);
    int old = pxQFgc();
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    Set_RFont(4096);
    for (int k = 0; k < t->line_count; k++)
        pxText(left + 3, top + 12 * (k + 1), t->lines[k], (int)strlen(t->lines[k]));
    pxFgc(old);
    tooltip_shown = 1;
}

static void _Draw_Image(const char *image, int background) {
    int r = 0, g = 0, b = 0;
    pxQCR(background, &r, &g, &b);
    pxDrawPartialTransparentDIB(image, 0, 0, -1, -1, image_x1, image_y1, image_x2, image_y2, 201,
                                -1, r, g, b);
}

void Track_Page_Hover(void) {
    Pointer p = _Pointer();
    int over_tooltip = 0;
    for (int i = 0; i < Get_Item_Tooltip_Count(); i++) {
        const Item_Tooltip *t = Get_Item_Tooltip(i);
        if (!_Active(t->escape_area) || !_Inside(p, t->x1, t->x2, t->y1, t->y2))
            continue;
        over_tooltip = 1;
        // A tooltip already up is not drawn again: a second save would take the tooltip's own
        // pixels for the background and lose the first handle.
        if (!tooltip_shown)
            _Show_Tooltip(t, p);
        break;
    }
    if (!over_tooltip && tooltip_shown) {
        Restore_Screen_Rectangle(tooltip_handle);
        tooltip_handle = 0;
        tooltip_shown = 0;
    }
    const Hover_Button *found = nullptr;
    for (int i = 0; i < Get_Hover_Button_Count(); i++) {
        const Hover_Button *b = Get_Hover_Button(i);
        if (!_Active(b->escape_area) || !_Inside(p, b->x1, b->x2, b->y1, b->y2))
            continue;
        if (!image_shown) {
            image_x1 = b->x1 + p.ox;
            image_y1 = b->y1 + p.oy;
            image_x2 = b->x2 + p.ox;
            image_y2 = b->y2 + p.oy;
            image_handle = Save_Screen_Rectangle(image_x1, image_y1, image_x2, image_y2);
            image_shown = 1;
            if (b->hover_image)
                _Draw_Image(b->hover_image, b->background);
            if (b->caption) {
                int old = pxQFgc();
                // Bit 0x10000 is kept from the font call; it thickens the caption by drawing it a
                // second time one pixel to the right.
                Set_RFont(b->caption_style & ~0x10000);
                pxFgc(b->caption_colour);
                int n = (int)strlen(b->caption);
                pxText(b->caption_x + p.ox, b->caption_y + p.oy, b->caption, n);
                if (b->caption_style & 0x10000)
                    pxText(b->caption_x + p.ox + 1, b->caption_y + p.oy, b->caption, n);
                pxFgc(old);
            }
        }
        found = b;
    }
    if (found) {
        // The tables are emptied by the next page: keep what the button looked like.
        remembered_copy = *found;
        remembered = &remembered_copy;
    } else if (image_shown) {
        // The saved pixels go back; a button with a normal image is drawn over them again.
        Restore_Screen_Rectangle(image_handle);
        if (remembered && remembered->normal_image)
            _Draw_Image(remembered->normal_image, remembered->background);
        image_handle = 0;
        remembered = nullptr;
        image_shown = 0;
    }
}
